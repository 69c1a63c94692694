// Lays out the installation content (pictures, icons, information files) under the data root.
// Files the practitioner already has are never overwritten.
#include <filesystem>
#include <iostream>

#include "sys/paths.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: nvt-install CONTENT_DIR\n";
    return 2;
  }
  fs::path content = argv[1];
  if (!fs::is_directory(content)) {
    std::cerr << "nvt-install: no content folder " << content << '\n';
    return 1;
  }
  fs::path root = sys::dataRoot();
  std::error_code ec;
  int copied = 0;
  for (auto it = fs::recursive_directory_iterator(content, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::path target = root / fs::relative(it->path(), content);
    if (it->is_directory()) {
      fs::create_directories(target, ec);
    } else if (it->is_regular_file() && !fs::exists(target)) {
      fs::create_directories(target.parent_path(), ec);
      fs::copy_file(it->path(), target, ec);
      if (ec) {
        std::cerr << "nvt-install: cannot copy " << it->path() << ": " << ec.message() << '\n';
        return 1;
      }
      ++copied;
    }
  }
  if (ec) {
    std::cerr << "nvt-install: " << ec.message() << '\n';
    return 1;
  }
  std::cout << "nvt-install: " << copied << " files laid out under " << root.string() << '\n';
  return 0;
}
