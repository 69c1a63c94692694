// The installer: lays out the installation content under the data root, adds the program to the
// desktop's menu, and switches an installation's edition.
//
//   nvt-install install-content [--stand-in FILE]
//   nvt-install table
//   nvt-install desktop [--program FILE]
//   nvt-install edition standard|mirt|koruvela
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "content.h"
#include "setup.h"
#include "sys/paths.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage: nvt-install install-content [--stand-in FILE]\n"
               "       nvt-install table\n"
               "       nvt-install desktop [--program FILE]\n"
               "       nvt-install edition standard|mirt|koruvela\n";
  return 2;
}

// A file built beside the installer: the path CMake knew, else the same place next to this
// program's own folder (a copied build tree).
fs::path besideInstaller(const char* built, const std::string& folderAndName) {
  std::error_code ec;
  if (fs::is_regular_file(built, ec)) return built;
  const fs::path self = fs::path(QCoreApplication::applicationFilePath().toStdString()).parent_path();
  return self.parent_path() / folderAndName;
}

// The value of `--name VALUE` among args, or fallback.
std::string option(const std::vector<std::string>& args, const std::string& name,
                   const std::string& fallback) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  // Pictures, documents and icons are drawn off screen: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  try {
    if (command == "install-content") {
      const fs::path standIn =
          option(args, "--stand-in", besideInstaller(NVT_STANDIN_PATH, "nvt-standin/nvt-standin"));
      const auto report = install::layOut(install::contentItems(standIn));
      std::cout << "nvt-install: " << report.written << " files laid out, " << report.kept
                << " already there and kept, under " << sys::dataRoot().string() << '\n';
      for (const auto& failure : report.failures) std::cerr << "nvt-install: " << failure << '\n';
      return report.failures.empty() ? 0 : 1;
    }
    if (command == "table") {  // the rows of install-content/README.md
      for (const auto& row : install::tableRows(install::contentItems({}))) std::cout << row << '\n';
      return 0;
    }
    if (command == "desktop") {
      const fs::path program = option(args, "--program", besideInstaller(NVT_PROGRAM_PATH, "nvt/nvt"));
      const auto written = install::addToDesktop(program);
      for (const auto& file : written) std::cout << "nvt-install: wrote " << file.string() << '\n';
      return 0;
    }
    if (command == "edition") {
      if (args.size() != 1) return usage();
      const auto edition = install::editionNamed(args[0]);
      if (!edition) return usage();
      install::switchEdition(*edition);
      std::cout << "nvt-install: edition " << args[0] << " under " << sys::dataRoot().string() << '\n';
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "nvt-install: " << e.what() << '\n';
    return 1;
  }
  return usage();
}
