#include "app/program.h"

#include <stdexcept>

#include "app/catalogue.h"
#include "app/main_window.h"
#include "app/settings_files.h"
#include "app/text_helpers.h"
#include "app/wait_helper.h"
#include "clients/client_editor.h"
#include "preparations/findings_catalogues.h"
#include "preparations/product_catalogues.h"
#include "sys/numbers.h"
#include "ui/form.h"
#include "ui/services.h"
#include "views/result_names.h"

namespace app {

namespace {

// The windows after the main one, in the order the program creates them.
constexpr const char* kCreationOrder[] = {
    "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",  "Form9",  "Form10", "Form11",
    "Form12", "Form13", "Form14", "Form15", "Form16", "Form17", "Form20", "Form24", "Form25", "Form19",
    "Form21", "Form22", "Form26", "Form27", "Form28", "Form29", "Form30", "Form31", "Form32", "Form33"};

bool hasWaitHelper(const std::string& name) {
  for (const char* n : {"Form2", "Form3", "Form4", "Form5", "Form6", "Form17", "Form26"})
    if (name == n) return true;
  return false;
}

int intArgument(const std::string& name, const std::vector<std::string>& args, std::size_t i) {
  if (args.size() <= i)
    throw std::invalid_argument(name + " needs " + std::to_string(i + 1) + " argument(s)");
  long long value = 0;
  if (!sys::TryStrToInt(args[i], value)) throw std::invalid_argument(name + ": not a number: " + args[i]);
  return static_cast<int>(value);
}

const std::string& textArgument(const std::string& name, const std::vector<std::string>& args,
                                std::size_t i) {
  if (args.size() <= i)
    throw std::invalid_argument(name + " needs " + std::to_string(i + 1) + " argument(s)");
  return args[i];
}

}  // namespace

struct Program::Windows {
  explicit Windows(ui::Application& app) : main(app) {}
  TForm1 main;
  std::vector<std::unique_ptr<ui::Form>> others;
};

Program::Program(ui::Application& app) : app_(app) {}

Program::~Program() = default;

TForm1* Program::mainWindow() const {
  return windows_ ? &windows_->main : nullptr;
}

void Program::start() {
  if (windows_) throw std::logic_error("the program is already started");
  windows_ = std::make_unique<Windows>(app_);
  TForm1& main = windows_->main;
  main.FormCreate();
  // The platform layer's own messages follow the program's language; they stay readable (English)
  // where a damaged language file selects none.
  const int lang = main.Languagem >= 0 && main.Languagem < kLanguageCount ? main.Languagem : kEnglish;
  ui::setPlatformTexts({app::FATisk("Platform", 9001, lang), app::FATisk("Platform", 9002, lang),
                        app::FATisk("Platform", 9003, lang), app::FATisk("Platform", 9004, lang),
                        app::FATisk("Platform", 9005, lang)});
  for (const char* name : kCreationOrder) {
    const std::string_view n = name;
    if (n == "Form2") {
      auto editor = std::make_unique<clients::TForm2>(app_, main);
      clients::TForm2* created = editor.get();
      windows_->others.push_back(std::move(editor));
      app_.dispatch([created] { created->FormCreate(); });
      continue;
    }
    auto form = std::make_unique<ui::Form>(app_, name);
    if (hasWaitHelper(name)) addWaitHelper(*form);
    windows_->others.push_back(std::move(form));
    // The results editor reads the font size again as it is created, with its own default; the
    // value in force after start-up is its.
    if (n == "Form17") app_.dispatch([&main] { main.rereadFontSizes(8); });
  }
  if (ui::Form* settingsWindow = app_.findForm("Form8")) {
    auto& fill = settingsWindow->add<ui::Button>("vyplnset");
    fill.SetVisible(false);
  }
  main.Show();
}

int Program::language() const {
  if (language_) return *language_;
  return windows_ ? windows_->main.Languagem : 0;
}

std::string Program::callFunction(const std::string& name, const std::vector<std::string>& args) const {
  if (name == "FATisk") {
    const std::string& module = textArgument(name, args, 0);
    return app::FATisk(module, intArgument(name, args, 1), language());
  }
  if (name == "Toprocet") return std::to_string(Toprocet(intArgument(name, args, 0)));
  if (name == "FABarvaPrevod") return std::to_string(FABarvaPrevod(textArgument(name, args, 0)));
  if (name == "FaMezera") return FaMezera(textArgument(name, args, 0));
  if (name == "FAZmenaFormat") return FAZmenaFormat(textArgument(name, args, 0));
  if (name == "bezdiakr") return bezdiakr(textArgument(name, args, 0));
  if (name == "bezdiakrPrepis") return bezdiakrPrepis(textArgument(name, args, 0));
  if (name == "Unit1") {
    if (!windows_) throw std::invalid_argument("the program is not started");
    return windows_->main.moduleValue(textArgument(name, args, 0));
  }
  if (name == "Unit2") {
    if (!windows_) throw std::invalid_argument("the program is not started");
    auto* editor = dynamic_cast<clients::TForm2*>(app_.findForm("Form2"));
    if (!editor) throw std::invalid_argument("the client editor is not created");
    return editor->moduleValue(textArgument(name, args, 0));
  }
  // The catalogues take numbers only.
  std::vector<int> numbers;
  for (std::size_t i = 0; i < args.size(); ++i) numbers.push_back(intArgument(name, args, i));
  if (auto text = preparations::callFindingsFunction(name, numbers, language())) return *text;
  if (auto text = preparations::callProductFunction(name, numbers, language())) return *text;
  if (auto text = views::callResultNameFunction(name, numbers, language())) return *text;
  throw std::invalid_argument("unknown function " + name);
}

void Program::setLanguage(int language) {
  language_ = language;
}

}  // namespace app
