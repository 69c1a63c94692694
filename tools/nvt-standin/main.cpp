// The stand-in of the outside programs. It plays the part its file is named for ("FQ Tool.exe",
// "FQT GENER.exe", "Nelvo Timing.exe", "Prekladdat.exe"), or the one given as
//   nvt-standin --role frequency-tool|generator|timing|converter
#include <QApplication>
#include <QFileInfo>
#include <iostream>

#include "standin.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  std::optional<standin::Role> role = standin::roleOfFile(QFileInfo(args.value(0)).fileName());
  const qsizetype given = args.indexOf(QStringLiteral("--role"));
  if (given >= 0) role = standin::roleNamed(args.value(given + 1));
  if (!role) {
    std::cerr
        << "usage: nvt-standin --role frequency-tool|generator|timing|converter\n"
           "(or installed as \"FQ Tool.exe\", \"FQT GENER.exe\", \"Nelvo Timing.exe\", \"Prekladdat.exe\")\n";
    return 2;
  }
  auto window = standin::makeWindow(*role);
  window->show();
  return app.exec();
}
