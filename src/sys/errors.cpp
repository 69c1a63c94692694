/*
 * Builds the texts of the I/O exceptions: each code maps to the toolkit's fixed wording, and
 * IoError adds the optional detail in parentheses before handing the whole text to
 * std::runtime_error.
 */
#include "sys/errors.h"

namespace sys {

std::string ioErrorText(int code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 5:
      return "File access denied";
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    case 103:
      return "File not open";
    case 106:
      return "Invalid numeric input";
    // Any unlisted code keeps its number, e.g. 29 gives "I/O error 29".
    default:
      return "I/O error " + std::to_string(code);
  }
}

namespace {
std::string message(int code, const std::string& detail) {
  std::string text = ioErrorText(code);
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}
}  // namespace

// The base is initialized before detail_, so message() reads detail before it is moved from.
IoError::IoError(int code, std::string detail)
    : std::runtime_error(message(code, detail)), code_(code), detail_(std::move(detail)) {}

}  // namespace sys
