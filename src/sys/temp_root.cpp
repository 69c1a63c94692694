/*
 * Gives tests a throwaway data root. The constructor makes a fresh folder and switches the root to
 * it, the destructor switches back and deletes the folder, and put and get touch files below it
 * directly.
 */
#include "sys/temp_root.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "sys/paths.h"

namespace fs = std::filesystem;

namespace sys {

// previous_ is taken in the initialiser list, before the root changes, so the destructor can
// restore it.
TempDataRoot::TempDataRoot() : previous_(dataRoot()) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "nvt-root-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data root");
  path_ = pattern;
  setDataRoot(path_);
}

TempDataRoot::~TempDataRoot() {
  setDataRoot(previous_);
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

void TempDataRoot::put(std::string_view relative, std::string_view bytes) const {
  const fs::path target = host(relative);
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + target.string());
}

std::string TempDataRoot::get(std::string_view relative) const {
  std::ifstream in(host(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace sys
