/*
 * Collects the files an installation lays out (pictures, icons, PDFs, texts, program lists and
 * outside programs) as items, each holding a target path, a format, a size, a note on which window
 * uses it and a make function that produces its bytes only when called. contentItems builds the
 * whole list in a fixed order, and every embedded text it draws on comes from the Qt resources
 * through source. layOut then writes each item whose file is absent and leaves present ones
 * untouched. tableRows folds runs of consecutively numbered items into one table row such as
 * "barvyp{00..09}.png", and unfold turns such a path back into the single names.
 */
#include "content.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "catalogues/findings_catalogues.h"
#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "documents.h"
#include "pictures.h"
#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace install {

namespace {

// Each folder ends in a backslash, so file names are appended to it directly.
constexpr const char* kPictures = "C:\\WooFqDaz9\\PicWnvt\\";
constexpr const char* kData = "C:\\WooFqDaz9\\";
constexpr const char* kPrograms = "C:\\WooFqDaz9\\PfromFQ\\";

// Pads to at least two digits: 3 gives "03", while 10 stays "10".
std::string two(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Drops every CR and then writes one before each LF, so "a\nb" and "a\r\nb" both become "a\r\nb";
// a CR with no LF after it is lost.
QByteArray crlf(const QByteArray& text) {
  QByteArray out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The sections of a text kept in several languages: "== cs ==" starts the Czech one.
std::map<QString, QString> sections(const QByteArray& text) {
  std::map<QString, QString> found;
  QString current;
  for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QStringLiteral("== ")) && trimmed.endsWith(QStringLiteral(" =="))) {
      // For "== cs ==" the size is 8, so mid(3, 2) gives "cs"; lines before the first heading are
      // dropped, and a repeated heading appends to the same section.
      current = trimmed.mid(3, trimmed.size() - 6);
      continue;
    }
    if (!current.isEmpty()) found[current] += line + QLatin1Char('\n');
  }
  return found;
}

// The index is the language number used in this file: 0 Czech, 1 English, 2 German, 3 Swedish, 4
// Russian.
const char* kLanguageCodes[] = {"cs", "en", "de", "sv", "ru"};

// Returns the text of the first line beginning "# " and empty if there is none; "## " lines do not
// match because their second character is '#'.
QString firstHeading(const QByteArray& markdown) {
  for (const QString& line : QString::fromUtf8(markdown).split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("# "))) return line.mid(2).trimmed();
  return {};
}

// The encoder follows the path: ".png" gives PNG and any other ending JPEG; draw runs only when
// the item's make is called.
void picture(std::vector<Item>& items, std::string path, QSize size, std::string user,
             std::function<QImage()> draw) {
  const bool png = path.ends_with(".png");
  items.push_back({std::move(path), png ? "PNG" : "JPEG", size, std::move(user),
                   [draw = std::move(draw), png] { return png ? encodePng(draw()) : encodeJpeg(draw()); }});
}

void document(std::vector<Item>& items, std::string path, QString source_, std::string user) {
  // The markdown is read inside make, so a missing resource shows up as a failure of this item in
  // layOut rather than while the list is built.
  items.push_back({std::move(path), "PDF", {}, std::move(user), [source_] {
                     const QByteArray text = source(source_);
                     return pdfFromMarkdown(QString::fromUtf8(text), firstHeading(text));
                   }});
}

// The device's program files: each a group of programs in the export's batch layout, the lines
// that the export appends to its own.
std::map<QString, QStringList> programTable() {
  // Each line that is not blank and not a comment must have exactly four tab-separated fields,
  // else the whole table throws with the line; rows of one program accumulate in file order.
  std::map<QString, QStringList> table;
  for (const QString& line : QString::fromUtf8(source(QStringLiteral("lists/programs.tsv"))).split('\n')) {
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split('\t');
    if (fields.size() != 4) throw std::runtime_error("programs.tsv: " + line.toStdString());
    table[fields[0]] << fields[1] + '\t' + fields[2] + '\t' + fields[3];
  }
  return table;
}

QByteArray programFile(const std::string& path, const QStringList& rows) {
  // The file name without its last four characters, e.g. a name ending ".dll" loses that ending;
  // it heads the section and prefixes each numbered row.
  const QString stem = QString::fromStdString(sys::windowsFileName(path)).chopped(4);
  QString text = QLatin1Char('[') + stem + QStringLiteral("]\n");
  int e = 0;
  for (const QString& row : rows) {
    const QStringList f = row.split('\t');  // frequency, unit, minutes
    const double frequency = f[0].toDouble();
    // A row is the stem with a 1-based count, two tabs, the frequency to three decimals (1.1 gives
    // "1.100"), then 0, the unit, 0, the minutes and 0.
    text += stem + QString::number(++e) + QStringLiteral("\t\t") + QString::asprintf("%4.3f", frequency) +
            QStringLiteral("\t0\t") + f[1] + QStringLiteral("\t0\t") + f[2] + QStringLiteral("\t0\n");
  }
  return crlf(text.toLatin1());
}

void programFiles(std::vector<Item>& items) {
  // Each file by the program it holds, named by the file's name in the other languages.
  std::map<std::string, QString> files;
  auto stem = [](const std::string& path) {
    QString name = QString::fromStdString(sys::windowsFileName(path));
    return name.chopped(4);
  };
  // Both language variants of a file share the key built from the language-1 name, so one table
  // entry serves both.
  for (int n = 1; n <= 12; ++n)
    for (int language : {0, 1}) files[catalogues::FACestPW(n, language)] = stem(catalogues::FACestPW(n, 1));
  for (int n = 1; n <= 9; ++n)
    for (int language : {0, 1}) files[catalogues::FACestRoz(n, language)] = stem(catalogues::FACestRoz(n, 1));
  for (int n = 1; n <= 18; ++n)
    for (bool newFirmware : {false, true})
      for (int language : {0, 1}) {
        // All four variants of an Nvt file share the key of the language-1, old-firmware name with
        // its last character removed.
        QString key = stem(catalogues::FACestNvt(n, 1, false));
        key.chop(1);  // the "E" of the other languages' names
        files[catalogues::FACestNvt(n, language, newFirmware)] = key;
      }
  const auto table = programTable();
  // Being a map, files collapses variants that share a path and yields items in path order; a key
  // absent from programs.tsv throws before anything is written.
  for (const auto& [path, key] : files) {
    const auto rows = table.find(key);
    if (rows == table.end()) throw std::runtime_error("programs.tsv has no program " + key.toStdString());
    items.push_back(
        {path, "program list", {}, "export (appended with DatAddFile.dat)", [path, rows = rows->second] {
           return programFile(path, rows);
         }});
  }
}

// The information files of the product lines, from one text in every language.
QByteArray productLineText(const QString& name, const std::function<QString(int)>& localName) {
  // All five language sections must be present; each is trimmed, {line} is replaced by
  // localName(language) when given and by name otherwise, and sections are joined by a blank line.
  const auto parts = sections(source(QStringLiteral("info/product_line.md")));
  QString text;
  for (int language = 0; language < 5; ++language) {
    const auto part = parts.find(QString::fromLatin1(kLanguageCodes[language]));
    if (part == parts.end()) throw std::runtime_error("product_line.md lacks a language");
    QString section = part->second.trimmed();
    section.replace(QStringLiteral("{line}"), localName ? localName(language) : name);
    text += section + QStringLiteral("\n\n");
  }
  // The text is prefixed with the UTF-8 byte order mark and given CRLF line ends.
  return "\xEF\xBB\xBF" + crlf(text.toUtf8());
}

QString catalogueName(int number, int language) {
  // Trims the catalogue text and removes one trailing colon.
  QString name = QString::fromStdString(core::FATisk("Unit1", number, language)).trimmed();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

}  // namespace

// Reads the named file under ":/content/" afresh on every call and throws when it cannot be
// opened.
QByteArray source(const QString& name) {
  QFile file(QStringLiteral(":/content/") + name);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no installation text " + name.toStdString());
  return file.readAll();
}

std::vector<Item> contentItems(const std::filesystem::path& standIn) {
  std::vector<Item> items;
  const std::string overview = "overview windows (Form26, Form4)";

  // Pictures the selectors of the overview windows name, each name taken from the selector.
  std::set<std::string> seen;
  // Different numbers may give the same path; seen keeps only the first, and numbers outside 1..7
  // draw badge 0.
  for (int n = 0; n <= 8; ++n) {
    const std::string path = catalogues::FACakraSOub(n);
    if (seen.insert(path).second)
      picture(items, path, {48, 48}, overview + ": chakras, Q Informatika colour", [n] {
        return chakraBadge(n >= 1 && n <= 7 ? n : 0, {48, 48});
      });
  }
  const char* bodies[] = {"1RED", "2ORANGE", "3YELLOW", "4GREEN", "5BLUE", "6VIOLET", "7PURPLE"};
  // bodies is indexed from 0, so k = 1 takes "1RED" and k = 7 "7PURPLE".
  for (int k = 1; k <= 7; ++k)
    picture(items, kPictures + std::string(bodies[k - 1]) + ".jpg", {120, 240},
            overview + ": body with the most burdened chakra", [k] {
              return chakraBody(k, {120, 240});
            });
  // The level pictures step down as the number rises: picture 1 is the highest step.
  for (bool programs : {false, true}) {
    std::set<std::string> paths;
    // The set drops duplicate paths among the 46 numbers and orders the rest.
    for (int n = 0; n <= 45; ++n) paths.insert(programs ? catalogues::FAFRpoc(n) : catalogues::FAAApoc(n));
    for (const std::string& path : paths) {
      // The digit sits five characters from the end, just before a four-character extension; digit
      // 1 fills 6 steps, digit 6 fills 1, and digit 0 fills none.
      const int number = path[path.size() - 5] - '0';
      const int filled = number == 0 ? 0 : 7 - number;
      picture(items, path, {40, 64}, overview + (programs ? ": number of programs" : ": burden level"),
              [filled, programs] {
                return levelColumn(filled, programs, {40, 64});
              });
    }
  }
  // Number 3 is not in the list, so no pict03.jpg is made.
  for (int n : {0, 1, 2, 4, 5, 6, 7})
    picture(items, kPictures + std::string("pict") + two(n) + ".jpg", {96, 96},
            overview + ": state before and after", [n] {
              return stateDial(n, {96, 96});
            });
  // barvyp00 gets 10 cells and barvyp09 one, matching the ZK window's levelPicture, which picks
  // barvyp00 for the largest generated counts and barvyp09 for the smallest.
  for (int n = 0; n <= 9; ++n)
    picture(items, kPictures + std::string("barvyp") + two(n) + ".png", {40, 240}, "ZK window (Form3): level",
            [n] {
              return levelCells(10 - n, {40, 240});
            });
  for (int n = 0; n <= 10; ++n)
    picture(items, kPictures + std::string("FrFscan") + two(n) + ".jpg", {12, 180},
            "graph (Form6): bar of a band", [n] {
              return spectrumBar(n, {12, 180});
            });
  // Unlike the pictures above, Prefrence and TherapyL names carry unpadded numbers.
  for (int n = 0; n <= 35; ++n)
    picture(items, kPictures + std::string("Prefrence") + std::to_string(n) + ".jpg", {586, 17},
            "results editor (Form17): relevance", [n] {
              return relevanceRow(n, {586, 17});
            });
  for (int n = 0; n <= 28; ++n)
    picture(items, kPictures + std::string("TherapyL") + std::to_string(n) + ".png", {15, 630},
            "therapy player (Form7): side bars", [n] {
              return therapyBar(n, {15, 630});
            });
  // The language numbers select the Czech, Swedish and English sections of q_drops.md.
  const std::pair<const char*, int> sheets[] = {
      {"Q_Drops.jpg", 0}, {"Q_DropsSE.jpg", 3}, {"Q_DropsEN.jpg", 1}};
  for (const auto& [name, language] : sheets)
    picture(items, kPictures + std::string(name), {900, 640}, "settings (Form8): i button IQInformatika",
            [language] {
              // at throws if the language section is absent; its first line is the title, its
              // second the subtitle and every further line one meaning.
              const auto part = sections(source(QStringLiteral("documents/q_drops.md")))
                                    .at(QString::fromLatin1(kLanguageCodes[language]));
              QStringList lines = part.trimmed().split(QLatin1Char('\n'));
              std::vector<QString> names, meanings;
              for (int k = 1; k <= 7; ++k) {
                // The colour word alone: the line's name stands in the title.
                const QString name = QString::fromStdString(catalogues::FAQInf(k, language)).trimmed();
                // The text after the last double blank is kept, so a name "X  Red" gives "Red"; a
                // name without one is used whole.
                const qsizetype gap = name.lastIndexOf(QStringLiteral("  "));
                names.push_back(gap < 0 ? name : name.mid(gap).trimmed());
              }
              for (int i = 2; i < lines.size(); ++i) meanings.push_back(lines[i].trimmed());
              return colourSheet(lines.value(0), lines.value(1), names, meanings, {900, 640});
            });

  // Edition icons.
  auto icon = [&items](std::string path, QColor top, QColor bottom, QChar letter, std::string user) {
    items.push_back({std::move(path), "ICO", {48, 48}, std::move(user), [=] {
                       std::vector<QImage> sizes;
                       for (int s : {16, 24, 32, 48, 64, 128})
                         sizes.push_back(editionBadge(top, bottom, letter, s));
                       return encodeIco(sizes);
                     }});
  };
  icon("C:\\WinNVT\\Nelvo TherapyVV.ico", QColor(24, 118, 122), QColor(58, 76, 92), QLatin1Char('M'),
       "every window's icon in the Mirt edition (VVnvt.DLL)");
  icon("C:\\WinNVT\\Nelvo Koruvela.ico", QColor(58, 128, 86), QColor(22, 78, 74), QLatin1Char('K'),
       "every window's icon in the Koruvela edition (VtrNVTopen.DLL)");

  // Documents.
  document(items, kData + std::string("Nelvo Therapy.pdf"), "documents/manual.cs.md",
           "language window (Form9): manual put on the desktop, Czech");
  document(items, kData + std::string("Nelvo Therapy EN.pdf"), "documents/manual.en.md",
           "language window (Form9): manual, English, Swedish and Russian");
  document(items, kData + std::string("Nelvo Therapy DE.pdf"), "documents/manual.de.md",
           "language window (Form9): manual, German");
  document(items, kPictures + std::string("ZatezP.pdf"), "documents/burdens.cs.md",
           "overview and preparations windows: i button IZateze, Czech");
  document(items, kPictures + std::string("ZatezPSE.pdf"), "documents/burdens.sv.md",
           "overview and preparations windows: i button IZateze, Swedish");
  document(items, kPictures + std::string("ZatezPEN.pdf"), "documents/burdens.en.md",
           "overview and preparations windows: i button IZateze, other languages");
  document(items, kPictures + std::string("PreparatP.pdf"), "documents/preparations.md",
           "overview, preparations and settings windows: i button IPrepPrep");
  document(items, kData + std::string("Patgn0.pdf"), "documents/pathogens.md",
           "preparations window (Form5): i button IPatogeny");
  document(items, kData + std::string("HealthDetox1.pdf"), "documents/health_detox1.md",
           "product-line dialog (Form24): Info1");
  document(items, kData + std::string("HealthDetox2.pdf"), "documents/health_detox2.md",
           "product-line dialog (Form24): Info2");
  document(items, kPictures + std::string("HebalExtracts.pdf"), "documents/herbal_extracts.md",
           "settings (Form8): i button IBenedictus");
  // One settings PDF per language number, each built from the markdown named by that language's
  // code.
  for (int language = 0; language < 5; ++language)
    document(items, kPictures + std::string("SettingInf") + std::to_string(language) + ".pdf",
             QStringLiteral("documents/settings.%1.md").arg(QLatin1String(kLanguageCodes[language])),
             "settings (Form8): SettingInfo, in language 0..4");
  // A null name means the product line's name comes from the catalogue in each language instead of
  // one fixed text.
  const std::pair<const char*, const char*> lines[] = {
      {"Joalis.txt", "Joalis"},    {"Energy.txt", "Energy"},    {"Diochi.txt", "Diochi"},
      {"DoTerra.txt", "doTERRA"},  {"Nadeje.txt", "Naděje"},    {"Bioligo.txt", "Bioligo"},
      {"Bachovy.txt", "Dr. Bach"}, {"Australske.txt", nullptr}, {"Schussler.txt", nullptr}};
  for (const auto& [file, name] : lines) {
    std::function<QString(int)> local;
    if (!name) {
      // Australske takes catalogue entry 5 and Schussler entry 4.
      const int number = std::string(file) == "Australske.txt" ? 5 : 4;
      local = [number](int language) { return catalogueName(number, language); };
    }
    const QString fixed = name ? QString::fromUtf8(name) : QString();
    items.push_back({kPictures + std::string(file),
                     "text",
                     {},
                     "settings (Form8): i button of the product line",
                     [fixed, local] { return productLineText(fixed, local); }});
  }

  // Name lists and the numbers the scan reads when present.
  items.push_back({kData + std::string("Patgn0.txt"),
                   "text",
                   {},
                   "scan, preparations window, protocol (with DBlockPtg.dat)",
                   [] { return crlf(source(QStringLiteral("lists/Patgn0.txt"))); }});
  // Each of these files holds just its number and a CRLF.
  const std::pair<const char*, const char*> numbers[] = {
      {"zPocHOD.dll", "2"}, {"zPocHODV.dll", "24"}, {"zPocEntr.dll", "10"}};
  for (const auto& [file, value] : numbers)
    items.push_back(
        {kData + std::string(file), "text", {}, "scan: hours between detections, detections kept", [value] {
           return QByteArray(value) + "\r\n";
         }});
  // The program lists follow every other item.
  programFiles(items);

  // The outside programs, all played by one stand-in that takes its part from its name.
  const std::pair<const char*, const char*> outside[] = {
      {"C:\\FQ_Tool\\FQ Tool.exe", "main window: FQ Tool"},
      {"C:\\WinNVT\\FQT GENER.exe", "main window: FQT GENER"},
      {"C:\\WinNVT\\Nelvo Timing.exe", "main window: Nelvo Time"},
      {"C:\\WinNVT\\Prekladdat.exe", "client editor (Form2): Import"}};
  // Every outside program is filled with the bytes of the file at standIn; the trailing true marks
  // it executable for layOut.
  for (const auto& [path, user] : outside)
    items.push_back({path,
                     "program",
                     {},
                     user,
                     [standIn] {
                       QFile file(QString::fromStdString(standIn.string()));
                       if (!file.open(QIODevice::ReadOnly))
                         throw std::runtime_error("the stand-in program " + standIn.string() + " is missing");
                       return file.readAll();
                     },
                     true});
  return items;
}

namespace {

// A name split around its last number: "FrFscan", "03", ".jpg".
struct Numbered {
  // head ends where the digits begin and tail starts right after them.
  std::string head, digits, tail;
};

// Finds the last run of digits; nullopt when the path has none or the run lies in a folder name,
// shown by a later backslash.
std::optional<Numbered> splitNumber(const std::string& path) {
  const std::size_t end = path.find_last_of("0123456789");
  if (end == std::string::npos || path.find('\\', end) != std::string::npos) return std::nullopt;
  std::size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(path[begin - 1]))) --begin;
  return Numbered{path.substr(0, begin), path.substr(begin, end + 1 - begin), path.substr(end + 1)};
}

// Items without a size get an empty size cell.
std::string sizeText(const Item& item) {
  if (item.size.isEmpty()) return "";
  return std::to_string(item.size.width()) + " × " + std::to_string(item.size.height());
}

}  // namespace

// Items join one run while head, tail, format, size and user all match and each number is one more
// than the last; the row shows the first item's fields.
std::vector<std::string> tableRows(const std::vector<Item>& items) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < items.size();) {
    std::size_t j = i + 1;
    std::string path = items[i].path;
    if (const auto first = splitNumber(items[i].path)) {
      int last = std::stoi(first->digits);
      while (j < items.size()) {
        const auto next = splitNumber(items[j].path);
        // A gap such as 4 after 2 ends the run, so pict00..02 and pict04..07 become separate rows.
        if (!next || next->head != first->head || next->tail != first->tail ||
            std::stoi(next->digits) != last + 1 || items[j].format != items[i].format ||
            items[j].size != items[i].size || items[j].user != items[i].user)
          break;
        last = std::stoi(next->digits);
        ++j;
      }
      // A lone item keeps its plain path without braces.
      if (j > i + 1) {
        std::string to = std::to_string(last);
        // The last number is padded to the first's width: "00" to 9 gives "{00..09}".
        if (first->digits.size() > to.size()) to.insert(0, first->digits.size() - to.size(), '0');
        path = first->head + "{" + first->digits + ".." + to + "}" + first->tail;
      }
    }
    rows.push_back("| `" + path + "` | " + items[i].format + " | " + sizeText(items[i]) + " | " +
                   items[i].user + " |");
    i = j;
  }
  return rows;
}

// Expands the first "{from..to}" into one name per number, padded to the width of from; a path
// without such a range comes back alone.
std::vector<std::string> unfold(const std::string& tablePath) {
  const std::size_t open = tablePath.find('{'), dots = tablePath.find("..", open),
                    close = tablePath.find('}', open);
  if (open == std::string::npos || dots == std::string::npos || close == std::string::npos)
    return {tablePath};
  const std::string from = tablePath.substr(open + 1, dots - open - 1),
                    to = tablePath.substr(dots + 2, close - dots - 2);
  std::vector<std::string> names;
  for (int n = std::stoi(from); n <= std::stoi(to); ++n) {
    std::string digits = std::to_string(n);
    if (from.size() > digits.size()) digits.insert(0, from.size() - digits.size(), '0');
    names.push_back(tablePath.substr(0, open) + digits + tablePath.substr(close + 1));
  }
  return names;
}

// Existing files count as kept and are never rewritten; any exception is caught per item, so one
// failure does not stop the others.
LayOutReport layOut(const std::vector<Item>& items) {
  LayOutReport report;
  for (const Item& item : items) {
    try {
      if (sys::FileExists(item.path)) {
        ++report.kept;
        continue;
      }
      // The folder is created before make runs, so a failing make can leave an empty folder
      // behind.
      sys::ForceDirectories(sys::windowsDirOf(item.path));
      const QByteArray bytes = item.make();
      // An empty result counts as a failure and no file is written for it.
      if (bytes.isEmpty()) throw std::runtime_error("nothing was drawn");
      sys::replaceFile(item.path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
      if (item.executable) {
        namespace fs = std::filesystem;
        // Execute bits are added to whatever permissions the written file already has.
        fs::permissions(sys::toHost(item.path),
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add);
      }
      ++report.written;
    } catch (const std::exception& e) {
      report.failures.push_back(item.path + ": " + e.what());
    }
  }
  // Waits for the pending file writes to finish before the report is returned.
  sys::waitForCommits();
  return report;
}

}  // namespace install
