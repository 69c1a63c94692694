// A temporary data root for tests of any layer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sys {

// Creates a new empty folder under $TMPDIR (or /tmp) and makes it the data root for the life of
// the object; afterwards the previous root is set again and the folder is removed.
class TempDataRoot {
 public:
  TempDataRoot();
  ~TempDataRoot();
  TempDataRoot(const TempDataRoot&) = delete;
  TempDataRoot& operator=(const TempDataRoot&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The host path of a path relative to the root, e.g. host("C/WooFqDaz9/x.dat").
  std::filesystem::path host(std::string_view relative) const { return path_ / std::string(relative); }
  // Writes bytes to a host file below the root (creating folders), bypassing the file layer.
  void put(std::string_view relative, std::string_view bytes) const;
  // The bytes of a host file below the root ("" when missing), bypassing the file layer.
  std::string get(std::string_view relative) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace sys
