// Stand-ins for the outside programs the practitioner's devices come with: the frequency tool,
// the generator program, the timing program and the import converter. One program plays each
// part by the name it is installed under; each window says plainly that it is a stand-in.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

enum class Role { FrequencyTool, Generator, Timing, Converter };

// The part of the program file `fileName` ("FQ Tool.exe", "Prekladdat.exe"); nullopt for an
// unknown name.
std::optional<Role> roleOfFile(const QString& fileName);
// The part named on the command line: "frequency-tool", "generator", "timing", "converter".
std::optional<Role> roleNamed(const QString& name);

// One line of a program batch file.
struct Program {
  QString group;  // the "[...]" line above it, without the brackets
  QString name;
  double frequency = 0;
  QString unit;  // "kHz" or "Hz"
  double minutes = 0;
};

// The programs of a batch file's lines; lines that are not programs are skipped.
std::vector<Program> parsePrograms(const std::vector<std::string>& lines);

// The import converter's hand-over: the card `cardLines` of the previous version as the lines of
// DatQData.txt.
std::vector<std::string> importLines(std::vector<std::string> cardLines);

// The window of a part, in the language of the data directory.
std::unique_ptr<QWidget> makeWindow(Role role);

}  // namespace standin
