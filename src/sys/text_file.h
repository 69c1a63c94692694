// Text files in the ANSI code page with CR LF line ends, as the Windows program writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The lines of a text file, decoded to UTF-8. Lines end with CR LF or LF (a lone CR stays in its
// line); a final line end adds no empty line; a last line without a line end is kept. A file that
// starts with a UTF-8 byte-order mark is read as UTF-8 whatever the code page. Throws IoError as
// readFile (2 when the file is missing).
std::vector<std::string> readLines(const std::string& path);
// The first line of a text file; empty for an empty file.
std::string readFirstLine(const std::string& path);
// Replaces the file by the lines encoded in the code page, each ended with CR LF.
void writeLines(const std::string& path, const std::vector<std::string>& lines);
// The bytes writeLines writes.
std::string encodeLines(const std::vector<std::string>& lines);

// The lines of a text already in memory (UTF-8), split as readLines does.
std::vector<std::string> splitLines(std::string_view text);
// The lines each followed by CR LF, as the toolkit's TStrings.Text.
std::string joinLines(const std::vector<std::string>& lines);

// Decodes the bytes of a text file: UTF-8 after a byte-order mark, else the code page.
std::string decodeTextFile(std::string_view bytes);

}  // namespace sys
