// The installation content laid out into a fresh data root: every name of its table exists and
// decodes, nothing the practitioner has is replaced, the main window finds its pictures in every
// edition, and the pictures say what they stand for. NVT_GRAB_DIR=/some/folder keeps the main
// window and sheets of the bar and overview pictures for a look.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "content.h"
#include "qt/toolkit.h"
#include "setup.h"
#include "sys/paths.h"
#include "sys/temp_root.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/headless.h"
#include "window_checks.h"

namespace {

// One laid-out installation shared by the tests that only read it: drawing it all takes a while
// under the sanitizers.
class LaidOut {
 public:
  // The function-local static is built on the first call and shared by every later test in the
  // process.
  static LaidOut& get() {
    static LaidOut once;
    return once;
  }
  std::filesystem::path root;
  install::LayOutReport report;
  std::vector<install::Item> items;

 private:
  LaidOut() {
    // The process id keeps parallel runs apart, and remove_all clears what an earlier run left
    // under the same name.
    root = std::filesystem::temp_directory_path() / ("nvt-install-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // The data root is switched only while the content is laid out, then restored, so other tests'
    // own roots are not affected.
    const auto previous = sys::dataRoot();
    sys::setDataRoot(root);
    standIn = root.parent_path() / ("nvt-install-test-standin-" + std::to_string(::getpid()));
    std::ofstream(standIn) << "#!/bin/sh\n";
    items = install::contentItems(standIn);
    report = install::layOut(items);
    sys::setDataRoot(previous);
    // Cleanup runs at process exit, through get(), which returns the same instance that created
    // the files.
    std::atexit([] {
      std::filesystem::remove_all(get().root);
      std::filesystem::remove(get().standIn);
    });
  }
  std::filesystem::path standIn;
};

std::filesystem::path hostOf(const std::string& windowsPath) {
  const sys::WindowsPath parsed = sys::parseWindowsPath(windowsPath);
  // The drive letter becomes the first folder under the laid-out root: C:\WinNVT\a.ico maps to
  // root/C/WinNVT/a.ico.
  std::filesystem::path host = LaidOut::get().root / std::string(1, parsed.drive);
  for (const auto& part : parsed.parts) host /= part;
  return host;
}

struct Row {
  std::string path, format;
  int width = 0, height = 0;
};

// The table of install-content/README.md.
std::vector<Row> readmeTable() {
  std::ifstream in(NVT_INSTALL_README);
  std::vector<Row> rows;
  // Matches a table row of a backticked path, a format, an optional size and at least one more
  // column.
  const QRegularExpression row(R"(^\| `([^`]+)` \| ([^|]+) \| ([^|]*) \| .* \|$)");
  for (std::string line; std::getline(in, line);) {
    const auto m = row.match(QString::fromStdString(line));
    if (!m.hasMatch()) continue;
    Row r{m.captured(1).toStdString(), m.captured(2).trimmed().toStdString()};
    const QStringList size = m.captured(3).trimmed().split(QStringLiteral(" × "));
    // A size is read only as "width × height"; otherwise both stay 0.
    if (size.size() == 2) r.width = size[0].toInt(), r.height = size[1].toInt();
    rows.push_back(r);
  }
  return rows;
}

// The page count of a PDF's page tree, or -1 when the file is no PDF.
int pdfPages(const QByteArray& pdf) {
  // A file counts as a PDF only if it starts with "%PDF-", ends with "%%EOF" after trimming, and
  // has a trailer.
  if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF") || !pdf.contains("trailer")) return -1;
  const QRegularExpression pages(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))",
                                 QRegularExpression::DotMatchesEverythingOption);
  // Latin-1 maps each byte to one character, so the regular expression sees the raw bytes
  // unchanged.
  const auto m = pages.match(QString::fromLatin1(pdf));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST(InstallContentTest, LaysOutEveryItemOnAFreshRoot) {
  const LaidOut& laid = LaidOut::get();
  EXPECT_EQ(laid.report.failures, std::vector<std::string>{});
  // On a fresh root nothing exists yet, so nothing may be kept and every item must be written.
  EXPECT_EQ(laid.report.kept, 0);
  EXPECT_EQ(laid.report.written, int(laid.items.size()));
}

TEST(InstallContentTest, TheReadmeTableIsTheContent) {
  std::vector<std::string> table;
  for (const auto& row : install::tableRows(LaidOut::get().items)) table.push_back(row);
  std::ifstream in(NVT_INSTALL_README);
  std::set<std::string> readme;
  for (std::string line; std::getline(in, line);) readme.insert(line);
  // Each generated row must appear verbatim as a README line, and the counts must match, so
  // neither side holds more than the other.
  for (const auto& row : table) EXPECT_TRUE(readme.count(row)) << "missing in README.md: " << row;
  EXPECT_EQ(readmeTable().size(), table.size()) << "README.md names more than is laid out";
}

TEST(InstallContentTest, EveryPictureAndDocumentOfTheTableDecodes) {
  int pictures = 0, documents = 0;
  for (const Row& row : readmeTable()) {
    // unfold expands one table path into the names it stands for; each must exist as a regular
    // file.
    for (const std::string& name : install::unfold(row.path)) {
      const auto host = hostOf(name);
      ASSERT_TRUE(std::filesystem::is_regular_file(host)) << name;
      const QString file = QString::fromStdString(host.string());
      if (row.format == "JPEG" || row.format == "PNG") {
        QImageReader reader(file);
        EXPECT_EQ(QString::fromLatin1(reader.format()).toUpper(), row.format == "JPEG" ? "JPEG" : "PNG")
            << name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(row.width, row.height)) << name;
        ++pictures;
      } else if (row.format == "ICO") {
        QImageReader reader(file, "ico");
        EXPECT_GE(reader.imageCount(), 1) << name;
        bool found = false;
        for (int i = 0; i < reader.imageCount(); ++i) {
          reader.jumpToImage(i);
          const QImage image = reader.read();
          ASSERT_FALSE(image.isNull()) << name << " image " << i;
          found = found || image.size() == QSize(row.width, row.height);
        }
        EXPECT_TRUE(found) << name << " has no " << row.width << " pixel image";
        ++pictures;
      } else if (row.format == "PDF") {
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name;
        EXPECT_GE(pdfPages(pdf.readAll()), 1) << name;
        ++documents;
      } else {
        // For every other format, the only check is that the file is not empty.
        EXPECT_GT(std::filesystem::file_size(host), 0u) << name;
      }
    }
  }
  EXPECT_GT(pictures, 0);
  EXPECT_GT(documents, 0);
}

TEST(InstallContentTest, ProgramFilesAreBatchGroupsAndTheStandInsCanBeStarted) {
  const auto lines = [](const std::string& name) {
    std::ifstream in(hostOf(name));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const auto immunity = lines("C:\\WooFqDaz9\\PfromFQ\\Imunity.txt");
  ASSERT_GE(immunity.size(), 2u);
  // std::getline strips only the newline, so the carriage return of each CRLF line stays at its
  // end.
  EXPECT_EQ(immunity[0], "[Imunity]\r");
  EXPECT_TRUE(QRegularExpression(R"(^Imunity1\t\t *\d+\.\d{3}\t0\t(kHz|Hz)\t0\t\d+\t0\r$)")
                  .match(QString::fromStdString(immunity[1]))
                  .hasMatch())
      << immunity[1];
  EXPECT_EQ(lines("C:\\WooFqDaz9\\PfromFQ\\Imunita.txt").size(), immunity.size());
  EXPECT_EQ(lines("C:\\WooFqDaz9\\PfromFQ\\QQJoyE.txt")[0], "[QQJoyE]\r");
  for (const char* program : {"C:\\FQ_Tool\\FQ Tool.exe", "C:\\WinNVT\\FQT GENER.exe",
                              "C:\\WinNVT\\Nelvo Timing.exe", "C:\\WinNVT\\Prekladdat.exe"}) {
    const auto perms = std::filesystem::status(hostOf(program)).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none) << program;
  }
}

// The three files are put before layOut runs, so they must be kept, and only the other selected
// items written.
TEST(InstallContentTest, NothingThePractitionerHasIsReplaced) {
  sys::TempDataRoot root;
  root.put("C/WooFqDaz9/PicWnvt/FrFscan03.jpg", "my own bar");
  root.put("C/WooFqDaz9/Patgn0.txt", "Own pathogen\r\n");
  root.put("C/WinNVT/Nelvo Koruvela.ico", "my icon");
  std::vector<install::Item> some;
  for (const auto& item : LaidOut::get().items)
    if (item.path.find("FrFscan") != std::string::npos || item.path.ends_with("Patgn0.txt") ||
        item.path.ends_with(".ico"))
      some.push_back(item);
  const auto report = install::layOut(some);
  EXPECT_EQ(report.failures, std::vector<std::string>{});
  EXPECT_EQ(report.kept, 3);
  EXPECT_EQ(report.written, int(some.size()) - 3);
  EXPECT_EQ(root.get("C/WooFqDaz9/PicWnvt/FrFscan03.jpg"), "my own bar");
  EXPECT_EQ(root.get("C/WooFqDaz9/Patgn0.txt"), "Own pathogen\r\n");
  EXPECT_EQ(root.get("C/WinNVT/Nelvo Koruvela.ico"), "my icon");
  // An item that was absent, like FrFscan04.jpg, is still written next to the kept ones.
  EXPECT_FALSE(root.get("C/WooFqDaz9/PicWnvt/FrFscan04.jpg").empty());
}

TEST(InstallContentTest, TheEditionSwitchSetsOnlyTheMarkers) {
  sys::TempDataRoot root;
  root.put("C/WooFqDaz9/datC.dat", "P");
  const struct {
    install::Edition edition;
    bool koruvela, mirt;
  } cases[] = {{install::Edition::Mirt, false, true},
               {install::Edition::Koruvela, true, false},
               {install::Edition::Standard, false, false}};
  for (const auto& c : cases) {
    // The cases run in sequence on one root, so each switch must also remove the other edition's
    // marker.
    install::switchEdition(c.edition);
    EXPECT_EQ(std::filesystem::exists(root.host("C/WooFqDaz9/VtrNVTopen.DLL")), c.koruvela);
    EXPECT_EQ(std::filesystem::exists(root.host("C/WooFqDaz9/VVnvt.DLL")), c.mirt);
    EXPECT_EQ(root.get("C/WooFqDaz9/datC.dat"), "P");
  }
  EXPECT_EQ(install::editionNamed("mirt"), install::Edition::Mirt);
  // Edition names match exactly; a capital letter gives std::nullopt.
  EXPECT_EQ(install::editionNamed("Mirt"), std::nullopt);
}

TEST(InstallContentTest, TheDesktopEntryQuotesThePathsAndNamesTheDataRoot) {
  const std::string entry = install::desktopEntry("/opt/my progs/$nvt/nvt", "/data/100% nvt");
  // In the Exec line the percent sign is doubled and the dollar sign escaped with backslashes,
  // each path quoted.
  EXPECT_NE(entry.find("\nExec=env \"NVT_ROOT=/data/100%% nvt\" \"/opt/my progs/\\\\$nvt/nvt\"\n"),
            std::string::npos)
      << entry;
  // With an empty data root, no env prefix is written.
  EXPECT_NE(install::desktopEntry("/usr/bin/nvt", "").find("\nExec=\"/usr/bin/nvt\"\n"), std::string::npos);

  sys::TempDataRoot home;
  const auto program = home.host("nvt");
  std::ofstream(program) << "x";
  // XDG_DATA_HOME is pointed at the temporary home only for addToDesktop, then restored or unset
  // as it was before.
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string kept = before ? before : "";
  setenv("XDG_DATA_HOME", home.host("share").c_str(), 1);
  const auto written = install::addToDesktop(program);
  if (before)
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(std::filesystem::exists(home.host("share/applications/nvt.desktop")));
  const QImage icon(QString::fromStdString(home.host("share/icons/hicolor/48x48/apps/nvt.png").string()));
  EXPECT_EQ(icon.size(), QSize(48, 48));
  EXPECT_EQ(written.size(), 7u);
}

// How far up a bar reaches: the topmost row with a strongly coloured pixel in its middle.
int barReach(const QImage& bar) {
  for (int y = 0; y < bar.height(); ++y) {
    const QColor c = bar.pixelColor(bar.width() / 2, y);
    // Rows are scanned from the top; the first strongly coloured middle pixel gives the reach. On
    // a 100 px bar, a first hit at row 30 gives 70, and no hit gives 0.
    if (c.saturation() > 80) return bar.height() - y;
  }
  return 0;
}

QImage pictureAt(const std::string& name) {
  return QImage(QString::fromStdString(hostOf(name).string()));
}

// Pictures side by side, each enlarged so that a small one can be looked at.
QImage sheet(const std::vector<std::string>& names, int scale) {
  // The sheet starts with an 8 px margin, and each picture adds its scaled width plus an 8 px gap.
  int width = 8, height = 0;
  for (const auto& n : names) {
    const QImage p = pictureAt(n);
    width += p.width() * scale + 8;
    height = std::max(height, p.height() * scale);
  }
  // The extra 16 px are the 8 px margins above and below the tallest scaled picture.
  QImage out(width, height + 16, QImage::Format_RGB32);
  out.fill(QColor(200, 200, 200));
  QPainter painter(&out);
  int x = 8;
  for (const auto& n : names) {
    const QImage p = pictureAt(n);
    painter.drawImage(QRect(x, 8, p.width() * scale, p.height() * scale), p);
    x += p.width() * scale + 8;
  }
  return out;
}

void keep(const QImage& image, const QString& name) {
  if (const char* dir = std::getenv("NVT_GRAB_DIR")) image.save(QString(dir) + "/" + name + ".png");
}

TEST(InstallContentTest, BarsShowTheirRankAndTheSetsCanBeLookedAt) {
  std::vector<std::string> bars;
  for (int n = 0; n <= 10; ++n)
    bars.push_back("C:\\WooFqDaz9\\PicWnvt\\FrFscan" + std::string(n < 10 ? "0" : "") + std::to_string(n) +
                   ".jpg");
  // Rank 0 must have no coloured pixel in its middle column.
  EXPECT_EQ(barReach(pictureAt(bars[0])), 0);
  // From rank 2 on, each bar must reach lower than the rank before it; rank 1 is compared only
  // with rank 2.
  for (int n = 2; n <= 10; ++n)
    EXPECT_LT(barReach(pictureAt(bars[std::size_t(n)])), barReach(pictureAt(bars[std::size_t(n - 1)])))
        << "rank " << n << " reaches as high as rank " << n - 1;
  keep(sheet(bars, 3), "install-bars");

  std::vector<std::string> chakras, levels, bodies, states;
  for (const char* c :
       {"0uNULA", "1uRED", "2uORANGE", "3uYELLOW", "4uGREEN", "5uBLUE", "6uVIOLET", "7uPURPLE"})
    chakras.push_back(std::string("C:\\WooFqDaz9\\PicWnvt\\") + c + ".jpg");
  for (int n = 0; n <= 6; ++n)
    levels.push_back("C:\\WooFqDaz9\\PicWnvt\\PocetAAA" + std::to_string(n) + ".jpg");
  for (int n = 0; n <= 6; ++n)
    levels.push_back("C:\\WooFqDaz9\\PicWnvt\\FreqPic" + std::to_string(n) + ".jpg");
  for (const char* b : {"1RED", "4GREEN", "7PURPLE"})
    bodies.push_back(std::string("C:\\WooFqDaz9\\PicWnvt\\") + b + ".jpg");
  for (const char* s : {"pict00", "pict01", "pict04", "pict07"})
    states.push_back(std::string("C:\\WooFqDaz9\\PicWnvt\\") + s + ".jpg");
  keep(sheet(chakras, 2), "install-overview-chakras");
  keep(sheet(levels, 2), "install-overview-levels");
  keep(sheet(bodies, 1), "install-overview-bodies");
  keep(sheet(states, 1), "install-overview-states");
  std::vector<std::string> others;
  for (const char* o :
       {"barvyp00.png", "barvyp05.png", "barvyp09.png", "TherapyL0.png", "TherapyL7.png", "TherapyL20.png"})
    others.push_back(std::string("C:\\WooFqDaz9\\PicWnvt\\") + o);
  keep(sheet(others, 1), "install-side-bars");
  keep(sheet({"C:\\WooFqDaz9\\PicWnvt\\Prefrence1.jpg", "C:\\WooFqDaz9\\PicWnvt\\Prefrence20.jpg"}, 1),
       "install-relevance");
  keep(pictureAt("C:\\WooFqDaz9\\PicWnvt\\Q_DropsEN.jpg"), "install-q-drops");
}

// The main window with the installation, in each edition: no picture error, the edition's icon.
class InstalledMainWindowTest : public ::testing::TestWithParam<const char*> {};

TEST_P(InstalledMainWindowTest, StartsWithoutAPictureError) {
  const std::string edition = GetParam();
  sys::TempDataRoot root;
  // The shared installation is copied into a root of its own, so switching the edition changes
  // only the copy.
  std::filesystem::copy(LaidOut::get().root, root.path(), std::filesystem::copy_options::recursive);
  install::switchEdition(*install::editionNamed(edition));
  window_checks::QtProgram qt;
  ui::ScriptedDialogs& dialogs = qt.dialogs;
  qtbind::QtToolkit& toolkit = qt.toolkit;
  app::Program& program = qt.program;
  ASSERT_TRUE(toolkit.application().dispatch([&program] { program.start(); }));
  EXPECT_EQ(dialogs.takeLog(), std::vector<std::string>{});
  ui::Form* main = toolkit.application().mainForm();
  ASSERT_NE(main, nullptr);
  // Only mirt and koruvela have an icon; the standard edition's main window must have none.
  const std::string icon = edition == "mirt"       ? "C:\\WinNVT\\Nelvo TherapyVV.ico"
                           : edition == "koruvela" ? "C:\\WinNVT\\Nelvo Koruvela.ico"
                                                   : "";
  EXPECT_EQ(main->Icon(), icon);
  // Every picture a window names is there and is a picture.
  for (ui::Form* form : toolkit.application().forms()) {
    if (!form->Icon().empty()) {
      EXPECT_NO_THROW(ui::checkedPicture(form->Icon())) << form->Name();
    }
    for (const ui::Control* c : form->controls()) {
      const auto* image = dynamic_cast<const ui::Image*>(c);
      if (image && !image->Picture().empty()) {
        EXPECT_NO_THROW(ui::checkedPicture(image->Picture())) << form->Name() << "." << c->Name();
      }
    }
  }
  QWidget* window = toolkit.window(*main);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  keep(window->grab().toImage(), QString::fromStdString("install-main-" + edition));
}

INSTANTIATE_TEST_SUITE_P(Editions, InstalledMainWindowTest,
                         ::testing::Values("standard", "mirt", "koruvela"));

}  // namespace
