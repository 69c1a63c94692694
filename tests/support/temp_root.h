// A fresh data root in a temporary folder for the duration of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "sys/paths.h"

namespace testing_support {

class TempRoot {
 public:
  TempRoot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "nvt-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
    sys::setDataRoot(path_);
  }
  ~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
