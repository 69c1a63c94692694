/*
 * Returns true only when the file exists with exactly the expected size. Otherwise it shows one
 * message naming what differs and returns false.
 */
#include "core/file_guard.h"

#include <cstdint>

#include "sys/files.h"
#include "sys/numbers.h"
#include "ui/application.h"
#include "ui/services.h"

namespace core {

bool stillWritable(ui::Application& app, const std::string& path, std::size_t size,
                   const std::string& missingText, const std::string& wrongSizeText) {
  // An empty path counts as a missing file, and the message then shows an empty %1.
  if (path.empty() || !sys::FileExists(path)) {
    app.dialogs().message(ui::fillIn(missingText, {path}));
    return false;
  }
  const std::int64_t actual = sys::FileSize(path);
  if (actual != static_cast<std::int64_t>(size)) {
    app.dialogs().message(ui::fillIn(
        wrongSizeText, {path, sys::IntToStr(actual), sys::IntToStr(static_cast<long long>(size))}));
    return false;
  }
  return true;
}

}  // namespace core
