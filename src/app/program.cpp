/*
 * Owns the shared session and every window of the program, and evaluates named functions for the
 * script driver. start builds the registry's first row, the main window, and runs its created hook
 * at once. It then hands the platform layer its texts in the session language, builds the
 * remaining windows, and queues each of their created hooks through the application's dispatch.
 * callFunction tries the fixed text helpers, then a unit's module value on a created form, then
 * the three catalogue modules, and the first match answers. Its language is the one given to
 * setLanguage, else the session's.
 */
#include "app/program.h"

#include <stdexcept>
#include <utility>

#include "app/main_window/main_window.h"
#include "app/window_registry.h"
#include "catalogues/findings_catalogues.h"
#include "catalogues/product_catalogues.h"
#include "catalogues/result_names.h"
#include "core/catalogue.h"
#include "core/text_helpers.h"
#include "sys/numbers.h"
#include "ui/form.h"
#include "ui/services.h"

namespace app {

namespace {

// Parses argument i of function name through sys::TryStrToInt; the message counts from 1, so i = 1
// with a single argument reports "needs 2 argument(s)".
int intArgument(const std::string& name, const std::vector<std::string>& args, std::size_t i) {
  if (args.size() <= i)
    throw std::invalid_argument(name + " needs " + std::to_string(i + 1) + " argument(s)");
  long long value = 0;
  if (!sys::TryStrToInt(args[i], value)) throw std::invalid_argument(name + ": not a number: " + args[i]);
  return static_cast<int>(value);
}

// Returns a reference into args, so the result lives only as long as the caller's vector; the
// count check and message match intArgument.
const std::string& textArgument(const std::string& name, const std::vector<std::string>& args,
                                std::size_t i) {
  if (args.size() <= i)
    throw std::invalid_argument(name + " needs " + std::to_string(i + 1) + " argument(s)");
  return args[i];
}

}  // namespace

Program::Program(ui::Application& app) : app_(app) {}

Program::~Program() {
  // The later windows go first: they may still refer to the main one as they close.
  while (!windows_.empty()) windows_.pop_back();
}

TForm1* Program::mainWindow() const {
  // The static_cast relies on the front window being made by the registry's first row, which
  // builds a TForm1.
  return windows_.empty() ? nullptr : static_cast<TForm1*>(windows_.front().get());
}

void Program::start() {
  // The non-empty list marks a started program; a second start would create every window again.
  if (!windows_.empty()) throw std::logic_error("the program is already started");
  const auto rows = windowRegistry();
  // The main window's creation is the start-up, which the other windows' creation reads.
  const WindowRow& mainRow = rows.front();
  // Made before any other window, because the result-window makers look the main window up by the
  // name "Form1" and throw when it is absent.
  windows_.push_back(mainRow.make(app_, session_));
  // Called directly rather than dispatched, so it has run before the session language is read
  // below.
  mainRow.created(*windows_.front(), session_);
  // The platform layer's own messages follow the program's language; they stay readable (English)
  // where a damaged language file selects none.
  const int language = session_.Languagem;
  // A Languagem of 7 or -1 falls back to core::kEnglish; the clamped value also indexes
  // kLanguageCodes, which keeps that index inside the array.
  const int lang = language >= 0 && language < core::kLanguageCount ? language : core::kEnglish;
  constexpr const char* kLanguageCodes[core::kLanguageCount] = {"cs", "en", "de", "sv", "ru"};
  const auto text = [lang](int number) { return core::FATisk("Platform", number, lang); };
  ui::PlatformTexts texts;
  texts.fileOutsideDataRoot = text(9001);
  texts.noApplicationForDocument = text(9002);
  texts.cannotStartProgram = text(9003);
  texts.writeFault = text(9004);
  texts.readFault = text(9005);
  texts.language = kLanguageCodes[lang];
  texts.changeLeftUnfinished = text(9450);
  texts.heldBack = text(9451);
  texts.changedBySettling = text(9452);
  ui::setPlatformTexts(std::move(texts));
  // subspan(1) skips the main window, which is already built. A row without a created hook (plain
  // and dialog rows, Form21) queues nothing. The queued lambda holds row and form by reference:
  // row points into the registry's static vector, and form is the object behind a unique_ptr,
  // which later push_backs do not move.
  for (const WindowRow& row : rows.subspan(1)) {
    windows_.push_back(row.make(app_, session_));
    ui::Form& form = *windows_.back();
    if (row.created) app_.dispatch([&row, &form, this] { row.created(form, session_); });
  }
  windows_.front()->Show();
}

int Program::language() const {
  // An explicit language wins even outside 0..4 and is passed to the catalogues as it is.
  if (language_) return *language_;
  return session_.Languagem;
}

std::string Program::callFunction(const std::string& name, const std::vector<std::string>& args) const {
  if (name == "FATisk") {
    const std::string& module = textArgument(name, args, 0);
    return core::FATisk(module, intArgument(name, args, 1), language());
  }
  if (name == "Toprocet") return std::to_string(core::Toprocet(intArgument(name, args, 0)));
  if (name == "FABarvaPrevod") return std::to_string(core::FABarvaPrevod(textArgument(name, args, 0)));
  if (name == "FaMezera") return core::FaMezera(textArgument(name, args, 0));
  if (name == "FAZmenaFormat") return core::FAZmenaFormat(textArgument(name, args, 0));
  if (name == "bezdiakr") return core::bezdiakr(textArgument(name, args, 0));
  if (name == "bezdiakrPrepis") return core::bezdiakrPrepis(textArgument(name, args, 0));
  // Only a unit name reaches a module value: findWindowRow also matches "Form2", but row->unit ==
  // name rejects it, so "Form2" falls through to the catalogues. Rows without a module value stop
  // before unit is compared. The form is looked up by the row's window name, so "Unit2" reads from
  // "Form2".
  if (const WindowRow* row = findWindowRow(name); row && row->moduleValue && row->unit == name) {
    if (windows_.empty()) throw std::invalid_argument("the program is not started");
    const ui::Form* form = app_.findForm(row->name);
    if (!form) throw std::invalid_argument(std::string(row->name) + " is not created");
    return row->moduleValue(*form, textArgument(name, args, 0));
  }
  // The catalogues take numbers only.
  std::vector<int> numbers;
  // Every argument must parse as a number here, so a text argument throws even for a name that no
  // catalogue knows, ahead of the unknown-function error.
  for (std::size_t i = 0; i < args.size(); ++i) numbers.push_back(intArgument(name, args, i));
  // Each module returns nullopt for a name it does not own. A known name with the wrong count
  // throws there, and the next module is not tried.
  if (auto text = catalogues::callFindingsFunction(name, numbers, language())) return *text;
  if (auto text = catalogues::callProductFunction(name, numbers, language())) return *text;
  if (auto text = catalogues::callResultNameFunction(name, numbers, language())) return *text;
  throw std::invalid_argument("unknown function " + name);
}

void Program::setLanguage(int language) {
  language_ = language;
}

}  // namespace app
