// Internal tables of the ANSI code pages (see codepage_tables.cpp).
#pragma once

#include <cstddef>

namespace sys::detail {

extern const char16_t kCp1250High[128];
extern const char16_t kCp1251High[128];
extern const char16_t kCp1252High[128];

struct BestFit {
  char16_t codePoint;
  char ascii;
};
extern const BestFit kBestFit[];
extern const std::size_t kBestFitCount;

}  // namespace sys::detail
