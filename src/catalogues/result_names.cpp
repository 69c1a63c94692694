/*
 * Looks up the results panel's names and program-file paths in the shared name tables by table
 * name, number and language. The plain catalogues return the table text unchanged. The three path
 * catalogues go through programFile, which puts a non-empty name under one fixed folder.
 * callResultNameFunction maps a script's function name to one of these calls.
 */
#include "catalogues/result_names.h"

#include <stdexcept>

#include "catalogues/name_tables.h"
#include "core/settings_files.h"

namespace catalogues {

namespace {

constexpr const char* kProgramFiles = "C:\\WooFqDaz9\\PfromFQ\\";

// An empty table text stays empty, so a number without a file yields "" rather than the bare
// folder. Otherwise the prefix goes directly before the name: prefix "QQ" and name N give the
// folder followed by "QQN".
std::string programFile(std::string_view table, int volba, int languagem, const char* prefix = "") {
  const std::string name = catalogues::nameText(table, volba, languagem);
  return name.empty() ? "" : kProgramFiles + (prefix + name);
}

}  // namespace

std::string FADetail(int volba, int languagem) {
  return catalogues::nameText("FADetail", volba, languagem);
}

std::string FAZnacka(int volba) {
  // The language is fixed at 0, so the mark has one text whatever language the window uses.
  return catalogues::nameText("FAZnacka", volba, 0);
}

std::string FAPrgNelvo(int volba, int languagem) {
  return catalogues::nameText("FAPrgNelvo", volba, languagem);
}

std::string FAPrgPw(int volba, int languagem) {
  return catalogues::nameText("FAPrgPw", volba, languagem);
}

std::string FAPrgPwR(int volba, int languagem) {
  return catalogues::nameText("FAPrgPwR", volba, languagem);
}

std::string FACestPW(int volba, int languagem) {
  return programFile("FACestPW", volba, languagem);
}

std::string FACestRoz(int volba, int languagem) {
  return programFile("FACestRoz", volba, languagem);
}

std::string FACestNvt(int volba, int languagem, bool newFirmware) {
  return programFile("FACestNvt", volba, languagem, newFirmware ? "QQ" : "");
}

std::string FACestNvt(int volba, int languagem) {
  // The settings marker is read on every call, so creating or removing it takes effect at the next
  // lookup.
  return FACestNvt(volba, languagem, core::settings::exists("datNewVesion.dat"));
}

std::optional<std::string> callResultNameFunction(std::string_view name, const std::vector<int>& args,
                                                  int language) {
  using Args = const std::vector<int>&;
  struct Function {
    std::string_view name;
    std::string (*call)(Args, int language);
  };
  // Each entry adapts one catalogue to a common signature. The lambdas read only a[0], which the
  // count check below guarantees exists. FACestNvt is bound to its two-argument overload, so the
  // marker decides the firmware here.
  static constexpr Function kFunctions[] = {
      {"FADetail", [](Args a, int l) { return FADetail(a[0], l); }},
      {"FAZnacka", [](Args a, int) { return FAZnacka(a[0]); }},
      {"FAPrgNelvo", [](Args a, int l) { return FAPrgNelvo(a[0], l); }},
      {"FAPrgPw", [](Args a, int l) { return FAPrgPw(a[0], l); }},
      {"FAPrgPwR", [](Args a, int l) { return FAPrgPwR(a[0], l); }},
      {"FACestPW", [](Args a, int l) { return FACestPW(a[0], l); }},
      {"FACestRoz", [](Args a, int l) { return FACestRoz(a[0], l); }},
      {"FACestNvt", [](Args a, int l) { return FACestNvt(a[0], l); }},
  };
  for (const Function& f : kFunctions) {
    if (f.name != name) continue;
    // The count is checked only after the name matches, so an unknown name yields nullopt whatever
    // the argument count.
    if (args.size() != 1)
      throw std::invalid_argument(std::string(name) + " takes 1 number, not " + std::to_string(args.size()));
    return f.call(args, language);
  }
  return std::nullopt;
}

}  // namespace catalogues
