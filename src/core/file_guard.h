// Before a window writes a client's file back: is it still the file that was read when the
// client was opened? A file deleted or replaced by one of another size since then (another copy
// of the program, a restore, a damaged disk) must not be overwritten with the window's record.
#pragma once

#include <cstddef>
#include <string>

namespace ui {
class Application;
}

namespace core {

// True when `path` exists with `size` bytes. Otherwise shows the practitioner `missingText`
// (%1: the path) or `wrongSizeText` (%1: the path, %2: its size, %3: `size`), both already in
// their language, and returns false.
bool stillWritable(ui::Application& app, const std::string& path, std::size_t size,
                   const std::string& missingText, const std::string& wrongSizeText);

}  // namespace core
