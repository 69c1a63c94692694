/*
 * Installs the program for a user. switchEdition creates or removes two empty marker files, so
 * that after it succeeds at most one of them exists, matching the chosen Edition. addToDesktop
 * renders the program icon into six hicolor PNG sizes and writes a desktop entry under
 * userDataHome(). desktopEntry builds that entry's text, quoting each Exec argument through
 * execArgument and adding env NVT_ROOT=... in front when a data root is given. Every file goes
 * through save, which creates the parent folders, writes through QSaveFile and throws
 * std::runtime_error on any failure.
 */
#include "setup.h"

#include <QBuffer>
#include <QIcon>
#include <QPixmap>
#include <QSaveFile>
#include <QString>
#include <cstdlib>
#include <stdexcept>

#include "qt/resources/built_in_pictures.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace install {

namespace {

constexpr const char* kKoruvela = "C:\\WooFqDaz9\\VtrNVTopen.DLL";
constexpr const char* kMirt = "C:\\WooFqDaz9\\VVnvt.DLL";

// Makes the file at path exist when on is true, creating it empty only if it is absent, and
// removes it when on is false. A false result from sys::DeleteFile throws, so a removal that fails
// is reported rather than ignored.
void mark(const char* path, bool on) {
  if (on) {
    if (!sys::FileExists(path)) sys::replaceFile(path, "");
  } else if (sys::FileExists(path) && !sys::DeleteFile(path)) {
    throw std::runtime_error(std::string("cannot remove ") + path);
  }
}

// One argument of the Exec key: quoted, with the characters the quoting reserves escaped, and
// then escaped once more as a string value of the entry.
std::string execArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    // A percent is doubled so the entry reads it as a literal percent and not as a field code such
    // as %f.
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  // The second pass doubles every backslash, including the ones just added. For example, the
  // argument a"b% becomes "a\"b%%" after the first pass and "a\\"b%%" in the entry.
  for (char c : quoted) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

void save(const std::filesystem::path& file, const QByteArray& bytes) {
  std::filesystem::create_directories(file.parent_path());
  QSaveFile out(QString::fromStdString(file.string()));
  // A short write or a failed commit also throws. Without a commit, QSaveFile discards its
  // temporary file and the old file is kept.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    throw std::runtime_error("cannot write " + file.string() + ": " + out.errorString().toStdString());
}

}  // namespace

// Only these exact lower-case names match; any other spelling, including a different case, gives
// nullopt.
std::optional<Edition> editionNamed(const std::string& name) {
  if (name == "standard") return Edition::Standard;
  if (name == "mirt") return Edition::Mirt;
  if (name == "koruvela") return Edition::Koruvela;
  return std::nullopt;
}

// The folder is made first so that mark can create a marker inside it. Standard removes both
// markers.
void switchEdition(Edition edition) {
  sys::ForceDirectories("C:\\WooFqDaz9");
  mark(kKoruvela, edition == Edition::Koruvela);
  mark(kMirt, edition == Edition::Mirt);
}

std::filesystem::path userDataHome() {
  // XDG_DATA_HOME counts only when it is an absolute path starting with '/'; a relative or empty
  // value falls back to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
  return std::filesystem::path(home) / ".local" / "share";
}

std::string desktopEntry(const std::filesystem::path& program, const std::string& dataRoot) {
  std::string exec;
  // With a data root, Exec reads env "NVT_ROOT=..." "program"; with an empty one it holds only the
  // quoted program path.
  if (!dataRoot.empty()) exec = "env " + execArgument("NVT_ROOT=" + dataRoot) + " ";
  exec += execArgument(program.string());
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.5\n"
         "Name=Nelvo Therapy\n"
         "GenericName=Client register and frequency programs\n"
         "GenericName[cs]=Kartotéka klientů a frekvenční programy\n"
         "GenericName[de]=Klientenkartei und Frequenzprogramme\n"
         "GenericName[sv]=Klientregister och frekvensprogram\n"
         "GenericName[ru]=Картотека клиентов и частотные программы\n"
         "Comment=Client cards, scans, results and export of frequency programs\n"
         "Comment[cs]=Karty klientů, detekce, výsledky a export frekvenčních programů\n"
         "Comment[de]=Klientenkarten, Messungen, Ergebnisse und Export der Frequenzprogramme\n"
         "Comment[sv]=Klientkort, mätningar, resultat och export av frekvensprogram\n"
         "Comment[ru]=Карточки клиентов, измерения, результаты и экспорт частотных программ\n"
         "Exec=" +
         exec +
         "\n"
         "Icon=nvt\n"
         "Terminal=false\n"
         "Categories=Office;\n"
         "StartupNotify=true\n";
}

std::vector<std::filesystem::path> addToDesktop(const std::filesystem::path& program) {
  std::error_code ec;
  // The error_code overload keeps an inaccessible path from throwing a filesystem error; such a
  // path is reported as missing instead.
  if (!std::filesystem::is_regular_file(program, ec))
    throw std::runtime_error("the program " + program.string() + " is missing (build the target nvt first)");
  const std::filesystem::path home = userDataHome();
  std::vector<std::filesystem::path> written;
  const QIcon icon = qtbind::programIcon();
  // Each size gets its own file, for example 48 gives icons/hicolor/48x48/apps/nvt.png, which
  // matches the name in the entry's Icon=nvt line.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const auto file =
        home / "icons" / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "nvt.png";
    QByteArray bytes;
    {
      // The buffer lives only in this scope and writes straight into bytes, so bytes holds the PNG
      // once the scope ends.
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      icon.pixmap(size, size).toImage().save(&buffer, "PNG");
    }
    save(file, bytes);
    written.push_back(file);
  }
  // The data root goes into the entry only when it is not the one the program finds by itself.
  const char* root = std::getenv("NVT_ROOT");
  // The value written is the resolved sys::dataRoot(), not the raw text of NVT_ROOT.
  const std::string dataRoot = root && *root ? sys::dataRoot().string() : std::string();
  const auto entry = home / "applications" / "nvt.desktop";
  // An absolute path keeps Exec independent of the working folder the desktop starts the program
  // from.
  save(entry, QByteArray::fromStdString(desktopEntry(std::filesystem::absolute(program), dataRoot)));
  written.push_back(entry);
  return written;
}

}  // namespace install
