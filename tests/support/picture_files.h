// The pictures the result windows load, as the smallest whole picture files: enough for the
// program's picture check and for a Qt image reader. Header only; the installer lays out the real
// ones.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "catalogues/findings_catalogues.h"
#include "sys/files.h"

namespace testing_fixtures {

// A PNG of one transparent pixel.
inline constexpr unsigned char kOnePixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
    0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Every picture of the overview and ZK windows under C:\WooFqDaz9\PicWnvt: chakras, bodies,
// burden-level and program-count columns, state dials, level cells.
inline void writeResultPictures() {
  const std::string picture(reinterpret_cast<const char*>(kOnePixelPng), sizeof kOnePixelPng);
  const std::string folder = "C:\\WooFqDaz9\\PicWnvt\\";
  sys::ForceDirectories("C:\\WooFqDaz9\\PicWnvt");
  auto put = [&](const std::string& path) { sys::replaceFile(path, picture); };
  for (int chakra = 0; chakra <= 7; ++chakra) put(catalogues::FACakraSOub(chakra));
  // Every step of both column pictures.
  std::set<std::string> columns;
  for (int value = 0; value <= 255; ++value)
    columns.insert({catalogues::FAAApoc(value), catalogues::FAFRpoc(value)});
  for (const std::string& column : columns) put(column);
  for (std::string_view body : {"1RED", "2ORANGE", "3YELLOW", "4GREEN", "5BLUE", "6VIOLET", "7PURPLE"})
    put(folder + std::string(body) + ".jpg");
  for (std::string_view dial : {"00", "01", "02", "04", "05", "06", "07"})
    put(folder + "pict" + std::string(dial) + ".jpg");
  for (int cell = 0; cell <= 9; ++cell) put(folder + "barvyp0" + std::to_string(cell) + ".png");
}

}  // namespace testing_fixtures
