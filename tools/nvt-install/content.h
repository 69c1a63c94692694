// Everything the installation lays out under the data root: pictures, documents, name lists, the
// device's program files and the stand-ins of the outside programs, each with the window that
// uses it. Files the practitioner already has are never replaced.
#pragma once

#include <QByteArray>
#include <QSize>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace install {

struct Item {
  std::string path;    // as the program names it: "C:\WooFqDaz9\PicWnvt\FrFscan03.jpg"
  std::string format;  // "JPEG", "PNG", "ICO", "PDF", "text", "program list", "program"
  QSize size;          // pictures: their size in pixels
  std::string user;    // the window (or outside program) that uses it
  std::function<QByteArray()> make;
  bool executable = false;
};

// The whole content; `standIn` is the stand-in program copied to the outside programs' places.
std::vector<Item> contentItems(const std::filesystem::path& standIn);

struct LayOutReport {
  int written = 0;
  int kept = 0;  // already there, left as they were
  std::vector<std::string> failures;
};

// Lays the content out under sys::dataRoot(), writing only what is missing.
LayOutReport layOut(const std::vector<Item>& items);

// The rows of the content table (install-content/README.md): path, format, size, user; numbered
// series of one kind folded into one row, "FrFscan{00..10}.jpg".
std::vector<std::string> tableRows(const std::vector<Item>& items);
// The names a path of the table stands for, its series unfolded.
std::vector<std::string> unfold(const std::string& tablePath);

// The text source `name` kept with the installer (":/content/<name>"), as UTF-8; throws when
// it is missing.
QByteArray source(const QString& name);

}  // namespace install
