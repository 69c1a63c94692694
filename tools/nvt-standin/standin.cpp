/*
 * Builds a window for each Role. ProgramsWindow reads a program file named in a settings hand-off
 * file and lists its entries with a total. TimingWindow counts chosen minutes down with a
 * one-second QTimer. ConverterWindow lists card files from a fixed folder and writes the chosen
 * card's lines to DatQData.txt. roleOfFile and roleNamed choose the Role from a file name or a
 * role word, and makeWindow turns it into a widget. Every visible text comes from the program's
 * catalogue in the language read from settings.
 */
#include "standin.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/settings_files.h"
#include "sys/files.h"
#include "sys/text_file.h"

namespace standin {

namespace {

constexpr const char* kOldCards = "C:\\NelvoTherapy\\QDatabase";

int language() {
  try {
    // A read failure or a value outside 0..kLanguageCount-1 gives language 0. text calls this
    // function every time, so the settings file is read once per text.
    const int l = core::settings::readInt32("dLangv.dat", 0);
    return l >= 0 && l < core::kLanguageCount ? l : 0;
  } catch (...) {
    return 0;
  }
}

// A stand-in's own text (numbers 9300..9399 of the program's catalogue).
QString text(int number) {
  const auto& texts = core::catalogue().texts();
  const auto found = texts.find(number);
  // An unknown number gives an empty string. A missing translation falls back to the entry for
  // language 1, and then to an empty string.
  if (found == texts.end()) return {};
  const auto& t = found->second[language()];
  return QString::fromStdString(t.value_or(found->second[1].value_or("")));
}

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// The notice every stand-in shows at its top.
QLabel* notice(const QString& what) {
  // The label is created without a parent; adding it to a layout puts it under the window that
  // owns that layout.
  auto* label = new QLabel(what);
  label->setObjectName("notice");
  label->setWordWrap(true);
  label->setMargin(10);
  label->setStyleSheet(
      "QLabel { background: #FFF4D6; color: #2B3A4A; border: 1px solid #E6C77A; border-radius: 4px; }");
  return label;
}

QPushButton* closeButton(QWidget* window) {
  auto* close = new QPushButton(text(9311));
  close->setObjectName("close");
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  return close;
}

// Any exception while reading gives no lines. With a non-null error the message is kept there, so
// callers can tell an empty file from a failed read.
std::vector<std::string> readLinesOrEmpty(const std::string& path, QString* error) {
  try {
    return sys::readLines(path);
  } catch (const std::exception& e) {
    if (error) *error = q(e.what());
    return {};
  }
}

// Shows the program file the program handed over, with its client.
class ProgramsWindow : public QWidget {
 public:
  explicit ProgramsWindow(Role role) {
    // FrequencyTool gets one catalogue title and Generator the other; the rest of the window is
    // the same for both.
    setWindowTitle(text(role == Role::FrequencyTool ? 9323 : 9324));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice(text(9300)));
    auto* client = new QLabel;
    client->setObjectName("client");
    auto* file = new QLabel;
    file->setObjectName("file");
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(client);
    layout->addWidget(file);
    auto* table = new QTableWidget(0, 5);
    table->setObjectName("programs");
    table->setHorizontalHeaderLabels({text(9303), text(9304), text(9305), text(9306), text(9307)});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);
    auto* total = new QLabel;
    total->setObjectName("total");
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    auto* row = new QHBoxLayout;
    row->addWidget(total, 1);
    row->addWidget(closeButton(this));
    layout->addLayout(row);

    // The client: the card named by the second hand-off file.
    QString who = QStringLiteral("–");
    // The client is shown as the first two lines of the card named in AdresaAktFQT.txt. If that
    // card has fewer than two lines or cannot be read, the card path itself is shown, and with no
    // name at all the default dash stays.
    if (const auto card = core::settings::readFirstLine("AdresaAktFQT.txt"); card && !card->empty()) {
      const auto lines = readLinesOrEmpty(*card, nullptr);
      who = lines.size() >= 2 ? q(lines[0]) + QLatin1Char(' ') + q(lines[1]) : q(*card);
    }
    client->setText(text(9301) + QLatin1Char(' ') + who);

    const auto handed = core::settings::readFirstLine("AdresaAktFQ.txt");
    // With no program file named, the table stays empty and the total is blank.
    if (!handed || handed->empty()) {
      file->setText(text(9309));
      total->clear();
    } else {
      file->setText(text(9302) + QLatin1Char(' ') + q(*handed));
      QString error;
      const auto lines = readLinesOrEmpty(*handed, &error);
      // On a read error the total shows that error, and the total set below is skipped so the
      // message stays.
      if (!error.isEmpty()) total->setText(text(9310).arg(q(*handed), error));
      const auto programs = parsePrograms(lines);
      double minutes = 0;
      table->setRowCount(int(programs.size()));
      for (int r = 0; r < int(programs.size()); ++r) {
        const Program& p = programs[std::size_t(r)];
        // The frequency is shown with three decimals, for example 7.83 as 7.830; the frequency and
        // minutes columns are right-aligned.
        const QString cells[] = {p.group, p.name, QString::number(p.frequency, 'f', 3), p.unit,
                                 QString::number(p.minutes)};
        for (int c = 0; c < 5; ++c) {
          auto* item = new QTableWidgetItem(cells[c]);
          if (c == 2 || c == 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
          table->setItem(r, c, item);
        }
        minutes += p.minutes;
      }
      // The total gets the program count and the sum of minutes, for example programs of 3, 5 and
      // 2 minutes give 3 and 10.
      if (error.isEmpty()) total->setText(text(9308).arg(programs.size()).arg(minutes));
      table->resizeColumnsToContents();
    }
    resize(640, 520);
  }
};

// Counts a chosen time down.
class TimingWindow : public QWidget {
 public:
  TimingWindow() {
    setWindowTitle(text(9325));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice(text(9321)));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(text(9312)));
    minutes_ = new QSpinBox;
    minutes_->setObjectName("minutes");
    // The countdown length is 1 to 180 minutes and starts at 10.
    minutes_->setRange(1, 180);
    minutes_->setValue(10);
    row->addWidget(minutes_);
    row->addStretch(1);
    layout->addLayout(row);
    display_ = new QLabel;
    display_->setObjectName("remaining");
    display_->setAlignment(Qt::AlignCenter);
    QFont big = display_->font();
    big.setPointSize(40);
    big.setBold(true);
    display_->setFont(big);
    layout->addWidget(display_, 1);
    progress_ = new QProgressBar;
    progress_->setTextVisible(false);
    layout->addWidget(progress_);
    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton(text(9313));
    start_->setObjectName("start");
    auto* reset = new QPushButton(text(9315));
    reset->setObjectName("reset");
    buttons->addWidget(start_);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(closeButton(this));
    layout->addLayout(buttons);
    tick_.setInterval(1000);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] { step(); });
    QObject::connect(start_, &QPushButton::clicked, this, [this] { toggle(); });
    QObject::connect(reset, &QPushButton::clicked, this, [this] { resetTime(); });
    // Changing the minutes resets the countdown only while it is not running; the spin box is also
    // disabled while the countdown runs.
    QObject::connect(minutes_, &QSpinBox::valueChanged, this, [this] {
      if (!tick_.isActive()) resetTime();
    });
    // The display and bar are filled before the window is first shown.
    resetTime();
    resize(420, 300);
  }

 private:
  void resetTime() {
    tick_.stop();
    // For example, 10 minutes gives 600 seconds and a bar range of 0..600; show(600) leaves the
    // bar at 0.
    remaining_ = minutes_->value() * 60;
    progress_->setRange(0, remaining_);
    start_->setText(text(9313));
    minutes_->setEnabled(true);
    show(remaining_);
  }
  void toggle() {
    // A press while running pauses and keeps remaining_, and the next press resumes from there.
    // After a countdown has finished, a press starts a fresh one from the spin box value.
    if (tick_.isActive()) {
      tick_.stop();
      start_->setText(text(9313));
      return;
    }
    if (remaining_ <= 0) resetTime();
    minutes_->setEnabled(false);
    start_->setText(text(9314));
    tick_.start();
  }
  void step() {
    // Each tick removes one second and moves the bar, for example 600 to 599 shows 09:59 with the
    // bar at 1. At 0 the timer stops, the finished text replaces the time and a beep sounds.
    show(--remaining_);
    if (remaining_ > 0) return;
    tick_.stop();
    start_->setText(text(9313));
    minutes_->setEnabled(true);
    display_->setText(text(9316));
    QApplication::beep();
  }
  void show(int seconds) {
    // Minutes are not capped at two digits, so 180 minutes show as 180:00.
    display_->setText(QString::asprintf("%02d:%02d", seconds / 60, seconds % 60));
    progress_->setValue(progress_->maximum() - seconds);
  }

  QSpinBox* minutes_;
  QLabel* display_;
  QProgressBar* progress_;
  QPushButton* start_;
  QTimer tick_;
  int remaining_ = 0;
};

// Hands one card of the previous version over to the client editor.
class ConverterWindow : public QWidget {
 public:
  ConverterWindow() {
    setWindowTitle(text(9326));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice(text(9322)));
    auto* heading = new QLabel;
    heading->setWordWrap(true);
    layout->addWidget(heading);
    list_ = new QListWidget;
    list_->setObjectName("cards");
    layout->addWidget(list_, 1);
    auto* problem = new QLabel;
    problem->setObjectName("problem");
    problem->setWordWrap(true);
    layout->addWidget(problem);
    auto* buttons = new QHBoxLayout;
    auto* convert = new QPushButton(text(9318));
    convert->setObjectName("convert");
    auto* cancel = new QPushButton(text(9319));
    cancel->setObjectName("cancel");
    buttons->addStretch(1);
    buttons->addWidget(convert);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    // A missing or unreadable folder leaves the list empty; the heading then uses the empty-folder
    // text and convert is disabled.
    try {
      for (const std::string& name : sys::listFiles(kOldCards, "*.txt")) cards_.push_back(name);
    } catch (...) {
    }
    std::sort(cards_.begin(), cards_.end());
    heading->setText((cards_.empty() ? text(9320) : text(9317)).arg(q(kOldCards)));
    // chopped(4) removes the .txt ending that the filter requires, leaving the card name.
    for (const std::string& name : cards_) list_->addItem(q(name).chopped(4));
    if (!cards_.empty()) list_->setCurrentRow(0);
    convert->setEnabled(!cards_.empty());
    // Shared by the button and a double click. It reads the selected card, converts it with
    // importLines, writes the result to DatQData.txt and closes the window. Any failure keeps the
    // window open and shows the card name with the error message.
    auto hand = [this, problem] {
      const int row = list_->currentRow();
      if (row < 0) return;
      const std::string card = std::string(kOldCards) + "\\" + cards_[std::size_t(row)];
      try {
        core::settings::writeLines("DatQData.txt", importLines(sys::readLines(card)));
        close();
      } catch (const std::exception& e) {
        problem->setText(text(9327).arg(q(cards_[std::size_t(row)]), q(e.what())));
      }
    };
    QObject::connect(convert, &QPushButton::clicked, this, hand);
    QObject::connect(list_, &QListWidget::itemDoubleClicked, this, hand);
    resize(460, 420);
  }

 private:
  QListWidget* list_;
  std::vector<std::string> cards_;
};

}  // namespace

std::optional<Role> roleOfFile(const QString& fileName) {
  // The match is by prefix in lower case, so any letter case and anything after the prefix, such
  // as an extension, still match.
  const QString name = fileName.toLower();
  if (name.startsWith(QStringLiteral("fq tool"))) return Role::FrequencyTool;
  if (name.startsWith(QStringLiteral("fqt gener"))) return Role::Generator;
  if (name.startsWith(QStringLiteral("nelvo timing"))) return Role::Timing;
  if (name.startsWith(QStringLiteral("prekladdat"))) return Role::Converter;
  return std::nullopt;
}

std::optional<Role> roleNamed(const QString& name) {
  // Exact, case-sensitive words only; any other word, including an empty one, gives nullopt.
  if (name == QStringLiteral("frequency-tool")) return Role::FrequencyTool;
  if (name == QStringLiteral("generator")) return Role::Generator;
  if (name == QStringLiteral("timing")) return Role::Timing;
  if (name == QStringLiteral("converter")) return Role::Converter;
  return std::nullopt;
}

// A line in brackets starts a group that applies to the program lines after it. A program line
// needs at least seven tab-separated fields, numbers in fields 2 and 6 and a non-empty unit in
// field 4; any other line is skipped.
std::vector<Program> parsePrograms(const std::vector<std::string>& lines) {
  std::vector<Program> programs;
  QString group;
  for (const std::string& raw : lines) {
    const QString line = q(raw).trimmed();
    // Group lines are detected on the trimmed line, but the fields come from the raw line and are
    // trimmed one by one.
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      group = line.mid(1, line.size() - 2);
      continue;
    }
    // name, (empty), frequency, 0, unit, 0, time, 0
    const QStringList f = q(raw).split(QLatin1Char('\t'));
    if (f.size() < 7) continue;
    bool frequencyOk = false, timeOk = false;
    Program p{group, f[0].trimmed(), f[2].trimmed().toDouble(&frequencyOk), f[4].trimmed(),
              f[6].trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&timeOk)};
    if (!frequencyOk || !timeOk || p.unit.isEmpty()) continue;
    // The edited list gives its times in seconds.
    if (group.endsWith(QStringLiteral("EDIT"))) p.minutes = std::round(p.minutes / 6.0) / 10.0;
    programs.push_back(p);
  }
  return programs;
}

std::vector<std::string> importLines(std::vector<std::string> cardLines) {
  // Short cards are padded with empty lines to ten so that indexes 0..9 exist, and lines after the
  // tenth are dropped.
  cardLines.resize(std::max<std::size_t>(cardLines.size(), 10));
  std::vector<std::string> out(cardLines.begin(), cardLines.begin() + 9);
  // The mark goes over as ")" and its letter.
  out.push_back(cardLines[9].empty() ? std::string() : ")" + cardLines[9]);
  return out;
}

std::unique_ptr<QWidget> makeWindow(Role role) {
  switch (role) {
    // FrequencyTool and Generator share one window type, which picks its title by role. The final
    // return is reached only for a value outside the enum.
    case Role::FrequencyTool:
    case Role::Generator:
      return std::make_unique<ProgramsWindow>(role);
    case Role::Timing:
      return std::make_unique<TimingWindow>();
    case Role::Converter:
      return std::make_unique<ConverterWindow>();
  }
  return nullptr;
}

}  // namespace standin
