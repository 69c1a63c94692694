// Exceptions of the file and text layer, with the texts the Windows toolkit shows for them.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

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

// A change of several files whose step failed and that could be neither finished nor put back:
// some of its files are new, others old. Until it is settled, writes of its files are refused
// (HeldBack). detail() names the file whose step failed; code() says how it failed.
class ChangeLeftUnfinished : public IoError {
 public:
  using IoError::IoError;
};

// A write refused because a change that names the file is still unfinished (I/O error 29).
class HeldBack : public IoError {
 public:
  explicit HeldBack(std::string file) : IoError(29, std::move(file)) {}
};

// A write refused because settling an unfinished change has just changed the file, whose new
// content may have been made from what it held before (I/O error 29).
class ChangedBySettling : public IoError {
 public:
  explicit ChangedBySettling(std::string file) : IoError(29, std::move(file)) {}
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
