// Exceptions of the file and text layer, with the texts the Windows toolkit shows for them.
#pragma once

#include <stdexcept>
#include <string>

namespace sys {

// The toolkit's text for an I/O error code: 2 "File not found", 3 "Invalid filename",
// 5 "File access denied", 100 "Read beyond end of file", 101 "Disk full", 103 "File not open",
// 106 "Invalid numeric input", any other "I/O error N".
std::string ioErrorText(int code);

// A failed file operation. what() is the toolkit's text, followed by " (detail)" when a detail
// (usually the Windows path) is given.
class IoError : public std::runtime_error {
 public:
  explicit IoError(int code, std::string detail = {});
  int code() const { return code_; }
  const std::string& detail() const { return detail_; }

 private:
  int code_;
  std::string detail_;
};

// A text that is not a valid number or date, e.g. "'abc' is not a valid integer value".
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An invalid floating point operation, e.g. rounding a value outside the range of an integer.
class MathError : public std::runtime_error {
 public:
  MathError() : std::runtime_error("Invalid floating point operation") {}
};

}  // namespace sys
