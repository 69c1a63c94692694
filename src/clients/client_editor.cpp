/*
 * TForm2 is the client editor window. It builds its controls and event wiring in the constructor
 * and fills them from a card file (nactiClick), from a blank state (NovyClick) or from the
 * previous version's converter (ImportClick, then TimerImportTimer). The date, telephone and
 * e-mail fields are checked as they are left, and SaveClick writes the card back. Editedit marks a
 * loaded card being edited, and EditJm marks that its identity fields differ from the snapshot
 * takeSnapshot keeps, which makes SaveClick form new names. The card's names travel between
 * loading and saving in AdresaAkt, PodadrJm, ExportFr and SoubAdrdat, and the main window is
 * reached only through its named controls.
 */
#include "clients/client_editor.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "clients/card_fields.h"
#include "core/catalogue.h"
#include "core/settings_files.h"
#include "core/text_helpers.h"
#include "core/wait_helper.h"
#include "core/window_look.h"
#include "records/client_card.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/text_file.h"
#include "sys/unicode.h"
#include "ui/application.h"
#include "ui/form_builder.h"
#include "ui/form_tables.h"
#include "ui/services.h"
#include "ui/window_links.h"

namespace clients {

namespace {

// The fields that make up a card's name and folder. Editing any of them enables Save, and a
// difference from the snapshot in any of them makes SaveClick rename the card.
constexpr const char* kIdentityFields[] = {"Jmeno",           "Prijmeni",          "JmenoFix",
                                           "Datum_naroz_den", "Datum_naroz_mesic", "Datum_naroz_rok"};
// Every edit on the form: these get the field font size, and their values are saved by ImportClick
// and put back when an import is cancelled.
constexpr const char* kAllFields[] = {
    "Jmeno",     "Prijmeni",  "JmenoFix",  "Datum_naroz_den", "Datum_naroz_mesic", "Datum_naroz_rok",
    "Bydliste1", "Bydliste2", "Poznamka1", "Poznamka2",       "Telefon",           "Email"};
constexpr const char* kLabels[] = {"PersonL",       "PersonL2",    "Narozeni_popis", "Den_popis",
                                   "Mesic_popis",   "Rok_popis",   "Bydliste_popis", "Poznamka_popis",
                                   "Telefon_popis", "Email_Popis", "ImportCekani"};
constexpr const char* kButtons[] = {"Save", "Novy", "Edit", "Konec", "Import", "Zvire", "ImportZrusit"};

// The Import button is offered only while this folder exists.
constexpr const char* kOldDatabase = "C:\\NelvoTherapy\\QDatabase";
constexpr const char* kConverter = "c:\\WinNVT\\Prekladdat.exe";
// The settings file the converter writes; its appearance ends the import wait.
constexpr const char* kImportFile = "DatQData.txt";

// The refused characters for a message: control characters by their code, as they have no glyph.
std::string describeCharacters(const std::string& chars) {
  // Walks the string one code point at a time, so a multibyte character is copied whole; a tab
  // followed by a newline gives "#9 #10".
  std::string out;
  std::size_t pos = 0;
  while (pos < chars.size()) {
    const std::size_t start = pos;
    const char32_t c = sys::nextCodePoint(chars, pos);
    if (!out.empty()) out += ' ';
    if (c < 0x20 || c == 0x7F) {
      out += '#';
      out += std::to_string(static_cast<unsigned>(c));
    } else
      out += chars.substr(start, pos - start);
  }
  return out;
}

// Places every control at fixed coordinates in a 560 by 380 client area; labels share the 204-wide
// column at x 12.
void buildControls(TForm2& f) {
  f.SetClientSize(560, 380);
  ui::FormBuilder b(f);
  // The label column is as wide as the longest label, the animal's species in English at the
  // largest font setting.
  b.label("PersonL", {12, 16, 204, 21});
  b.add<ui::Edit>("Jmeno", {220, 12, 226, 24});
  b.label("PersonL2", {12, 48, 204, 21});
  b.add<ui::Edit>("Prijmeni", {220, 44, 226, 24});
  b.add<ui::Edit>("JmenoFix", {454, 44, 30, 24});
  b.glass("Zvire", {500, 12, 40, 56}).SetCaption("A");

  b.label("Narozeni_popis", {12, 84, 204, 21});
  b.label("Den_popis", {220, 84, 56, 21});
  b.add<ui::Edit>("Datum_naroz_den", {278, 80, 36, 24});
  b.label("Mesic_popis", {318, 84, 64, 21});
  b.add<ui::Edit>("Datum_naroz_mesic", {384, 80, 36, 24});
  b.label("Rok_popis", {424, 84, 56, 21});
  b.add<ui::Edit>("Datum_naroz_rok", {482, 80, 56, 24});

  b.label("Bydliste_popis", {12, 120, 204, 21});
  b.add<ui::Edit>("Bydliste1", {220, 116, 320, 24});
  b.add<ui::Edit>("Bydliste2", {220, 146, 320, 24});
  b.label("Poznamka_popis", {12, 184, 204, 21});
  b.add<ui::Edit>("Poznamka1", {220, 180, 320, 24});
  b.add<ui::Edit>("Poznamka2", {220, 210, 320, 24});
  b.label("Telefon_popis", {12, 250, 204, 21});
  b.add<ui::Edit>("Telefon", {220, 246, 180, 24});
  b.label("Email_Popis", {12, 282, 204, 21});
  b.add<ui::Edit>("Email", {220, 278, 320, 24});

  b.glass("Save", {12, 322, 122, 40});
  b.glass("Novy", {146, 322, 122, 40});
  b.glass("Edit", {280, 322, 122, 40}).SetCaption("Edit");
  // Closing never saves, so a wrong value in the field being left must not swallow the click.
  b.glass("Konec", {414, 322, 126, 40}).SetTakesFocusOnClick(false);
  // Import shares the telephone row; FormCreate, NovyClick and showTaskButtons decide whether it
  // shows.
  b.glass("Import", {410, 244, 130, 28});

  // The import's wait for the converter: a note and a way out.
  b.label("ImportCekani", {12, 322, 390, 21}).Hide();
  // ImportZrusit covers the same rectangle as Konec. ImportClick hides Konec before showing it,
  // and finishImport does the reverse, so only one of the two is seen at a time.
  b.glass("ImportZrusit", {414, 322, 126, 40}).Hide();

  // These buttons are never shown and serve only as handlers to be clicked from code; nacti is
  // clicked here to load the card named in AdresaAkt.
  for (const char* name : {"Language", "nacti", "BtDelete", "DeleteJenData"}) b.hidden<ui::Button>(name);
  // Timer1's handler counts a tick in timerc_ and then disables itself; SaveClick passes both to
  // core::pauseTicks.
  b.timer("Timer1", 100);
  b.timer("TimerImport", 100);
  core::addWaitHelper(f);
}

}  // namespace

// values_ exposes the named state members to moduleValue by name.
TForm2::TForm2(ui::Application& app, core::Session& session)
    : ui::Form(app, "Form2"),
      session_(session),
      values_{
          ui::valueRow("Editedit", Editedit),     ui::valueRow("EditJm", EditJm),
          ui::valueRow("AdresaAkt", AdresaAkt),   ui::valueRow("AdresaAktPom", AdresaAktPom),
          ui::valueRow("SoubAdrdat", SoubAdrdat), ui::valueRow("PodadrJm", PodadrJm),
          ui::valueRow("ExportFr", ExportFr),     ui::valueRow("AnmimalNE", AnmimalNE),
          ui::valueRow("Languagem", Languagem),
      } {
  buildControls(*this);
  ui::wire(*this, {
                      {"Language", &TForm2::LanguageClick},
                      {"nacti", &TForm2::nactiClick},
                      {"Novy", &TForm2::NovyClick},
                      {"Edit", &TForm2::EeditClick},
                      {"Zvire", &TForm2::ZvireClick},
                      {"Save", &TForm2::SaveClick},
                      {"Konec", &TForm2::KonecClick},
                      {"BtDelete", &TForm2::BtDeleteClick},
                      {"DeleteJenData", &TForm2::DeleteJenDataClick},
                      {"Import", &TForm2::ImportClick},
                      {"ImportZrusit", &TForm2::ImportZrusitClick},
                      {"Timer1", &TForm2::Timer1Timer},
                      {"TimerImport", &TForm2::TimerImportTimer},
                      {"Datum_naroz_den", &TForm2::Datum_naroz_denExit, ui::Event::Exit},
                      {"Datum_naroz_mesic", &TForm2::Datum_naroz_mesicExit, ui::Event::Exit},
                      {"Datum_naroz_rok", &TForm2::Datum_naroz_rokExit, ui::Event::Exit},
                      {"Telefon", &TForm2::TelefonExit, ui::Event::Exit},
                      {"Email", &TForm2::EmailExit, ui::Event::Exit},
                  });

  // Any change to an identity field enables Save, which NovyClick and LanguageClick switch off for
  // a blank form.
  for (const char* name : kIdentityFields)
    get<ui::Edit>(name).OnChange = [this] { get("Save").SetEnabled(true); };

  // Enter moves on through the form in reading order, the e-mail to the Save button.
  const std::vector<std::pair<const char*, const char*>> enterOrder = {
      {"Jmeno", "Prijmeni"},
      {"Prijmeni", "JmenoFix"},
      {"JmenoFix", "Datum_naroz_den"},
      {"Datum_naroz_den", "Datum_naroz_mesic"},
      {"Datum_naroz_mesic", "Datum_naroz_rok"},
      {"Datum_naroz_rok", "Bydliste1"},
      {"Bydliste1", "Bydliste2"},
      {"Bydliste2", "Poznamka1"},
      {"Poznamka1", "Poznamka2"},
      {"Poznamka2", "Telefon"},
      {"Telefon", "Email"},
      {"Email", "Save"}};
  for (const auto& [from, to] : enterOrder) {
    const std::string next = to;
    // Each handler captures its own copy of the target name.
    get<ui::Edit>(from).OnEnterKey = [this, next] { get(next).SetFocus(); };
  }
  OnClose = [this] {
    // Closing during an import cancels it and puts back the fields that were there before it
    // started.
    if (get<ui::Timer>("TimerImport").Enabled()) finishImport(true);
    // Closing saves nothing, so a value still waiting in a field is not checked: the practitioner
    // is not held in a window they are leaving, nor greeted by its message when it opens again.
    uncheckedLeave_ = true;
    // The guard clears the flag however the handler ends, exceptions included, so field checks
    // work again the next time the window is used; any Exit handler fired while focus is dropped
    // sees the flag and returns at once.
    struct Restore {
      bool& flag;
      ~Restore() { flag = false; }
    } restore{uncheckedLeave_};
    SetFocusTo(nullptr);
  };
}

std::string TForm2::FATisk(int volba) const {
  // Texts come from the "Unit2" section of the text catalogue in the window's language Languagem.
  return core::FATisk("Unit2", volba, Languagem);
}

std::string TForm2::text(const std::string& name) const {
  return get<ui::Edit>(name).Text();
}

void TForm2::setText(const std::string& name, const std::string& value) {
  get<ui::Edit>(name).SetText(value);
}

// The card folder is the text of the main window's PRSAdresaDBZ edit. Card names are appended to
// it directly, so it must end with its separator.
std::string TForm2::cardDirectory() const {
  return mainControl<ui::Edit>("PRSAdresaDBZ").Text();
}

void TForm2::clearFields() {
  clearCardFields(*this);
}

// SaveClick compares the fields against these six values to detect an identity change. Every load,
// clear and import takes them again, so only edits made afterwards count.
void TForm2::takeSnapshot() {
  JmenoPom = text("Jmeno");
  PrijmeniPom = text("Prijmeni");
  Datum_naroz_denPom = text("Datum_naroz_den");
  Datum_naroz_mesicPom = text("Datum_naroz_mesic");
  Datum_naroz_rokPom = text("Datum_naroz_rok");
  JmenoFixPom = text("JmenoFix");
}

void TForm2::setPersonLabels(bool animal) {
  // Texts 29 and 58 are the person captions, 30 and 59 the animal ones.
  get<ui::Label>("PersonL").SetCaption(FATisk(animal ? 30 : 29));
  get<ui::Label>("PersonL2").SetCaption(FATisk(animal ? 59 : 58));
}

void TForm2::showTaskButtons(bool visible) {
  for (const char* name : {"Save", "Edit", "Novy", "Konec"}) get(name).SetVisible(visible);
  get("Import").SetVisible(visible && sys::DirectoryExists(kOldDatabase));
}

void TForm2::Timer1Timer() {
  ++timerc_;
  get<ui::Timer>("Timer1").SetEnabled(false);
}

void TForm2::FormCreate() {
  Languagem = session_.Languagem;
  // Buttons and labels take the session's text scale, and fields are capped at 10. With
  // ScaleWindows.dat present, buttons are capped at 10 and fields fixed at 8. For example, scale
  // 14 gives buttons 14 and fields 10 without the marker, and 10 and 8 with it.
  session_.rereadFontSizes(8);
  int buttons = session_.ScaleFontTXT;
  int fields = std::min(session_.ScaleFontTXT, 10);
  if (core::settings::exists("ScaleWindows.dat")) {
    buttons = std::min(buttons, 10);
    fields = 8;
  }
  for (const char* name : kButtons) get(name).SetFontSize(buttons);
  for (const char* name : kLabels) get(name).SetFontSize(buttons);
  for (const char* name : kAllFields) get(name).SetFontSize(fields);

  for (const char* name : kIdentityFields) get(name).SetEnabled(true);
  clearFields();
  EditJm = false;
  Editedit = false;
  takeSnapshot();

  SetCaption(FATisk(2001) + " / Edit");
  static const ui::TextTable texts = {
      {"Narozeni_popis", 150}, {"Den_popis", 151},      {"Mesic_popis", 152},    {"Rok_popis", 153},
      {"Bydliste_popis", 154}, {"Poznamka_popis", 155}, {"Telefon_popis", 2006}, {"Email_Popis", 2007},
      {"ImportCekani", 9013},  {"Konec", 2002},         {"Novy", 201},           {"Save", 2003},
      {"Import", 2004},        {"DeleteJenData", 2009}, {"ImportZrusit", 9014}};
  ui::applyTexts(*this, texts, [this](int n) { return FATisk(n); });
  get("Import").SetVisible(sys::DirectoryExists(kOldDatabase));
  // A fresh form starts as a person: the animal marker is removed and the person captions are
  // shown.
  core::settings::remove("datAnimal.dat");
  setPersonLabels(false);
}

// If the main window has a card open, the editor loads it and lands on the first note with Save
// enabled. Otherwise it stays blank at the first name with Save off until an identity field
// changes.
void TForm2::LanguageClick() {
  AdresaAkt.clear();
  core::applyWindowLook(*this, session_, {"Save", "Novy", "Edit", "Konec"});
  const std::string open = mainControl<ui::Edit>("PRSAdresaAkt").Text();
  if (!open.empty()) {
    AdresaAkt = open;
    core::waitOnce(*this);
    get<ui::Button>("nacti").Click();
    get("Poznamka1").SetFocus();
    get("Save").SetEnabled(true);
  } else {
    get("Jmeno").SetFocus();
    get("Save").SetEnabled(false);
  }
  CentreOnScreen();
}

// Reads the card at the path in AdresaAkt, then overwrites AdresaAkt with the card's own name
// line. Afterwards it holds the stored name rather than the chosen path, and AdresaAktPom keeps
// that name so SaveClick can tell a rename.
void TForm2::nactiClick() {
  Editedit = true;
  EditJm = false;
  clearFields();
  takeSnapshot();
  const records::ClientCard card = records::parseCard(sys::readLines(AdresaAkt));
  showCardFields(*this, card);
  // AnmimalNE holds the negation of the card's animal flag.
  AnmimalNE = !card.animal;
  AdresaAkt = card.AdresaAkt;
  PodadrJm = card.PodadrJm;
  ExportFr = card.ExportFr;
  SoubAdrdat = card.SoubAdrdat;
  core::waitOnce(*this);
  AdresaAktPom = AdresaAkt;
  takeSnapshot();
  // The card's animal flag is mirrored into the datAnimal.dat marker, which ZvireClick toggles and
  // SaveClick writes back into the card.
  core::settings::setMarker("datAnimal.dat", !AnmimalNE);
  core::waitOnce(*this);
  setPersonLabels(!AnmimalNE);
}

void TForm2::NovyClick() {
  AdresaAkt.clear();
  for (const char* name : kIdentityFields) get(name).SetEnabled(true);
  Editedit = false;
  EditJm = false;
  clearFields();
  takeSnapshot();
  get("Import").SetVisible(sys::DirectoryExists(kOldDatabase));
  core::settings::remove("datAnimal.dat");
  setPersonLabels(false);
  get("Jmeno").SetFocus();
  get("Save").SetEnabled(false);
}

std::optional<std::string> TForm2::chooseCard() {
  // The file dialog opens in the card folder and shows only .txt files; cancelling yields no card.
  return app().dialogs().openFile("", cardDirectory(), "*.txt|*.txt");
}

void TForm2::EeditClick() {
  auto& button = get("Edit");
  // Edit stays hidden while the dialog and the load run, so it cannot be clicked twice. A
  // cancelled choice leaves AdresaAkt empty.
  button.Hide();
  AdresaAkt.clear();
  const std::optional<std::string> chosen = chooseCard();
  if (chosen) {
    AdresaAkt = *chosen;
    core::waitOnce(*this);
    get<ui::Button>("nacti").Click();
  }
  button.Show();
}

void TForm2::ZvireClick() {
  const bool animal = !core::settings::exists("datAnimal.dat");
  core::settings::setMarker("datAnimal.dat", animal);
  // The captions are set from the marker as read back after the change, so they follow what the
  // marker actually holds.
  setPersonLabels(core::settings::exists("datAnimal.dat"));
}

void TForm2::refuseField(const std::string& field, int message, const std::string& reset) {
  app().dialogs().message(FATisk(message));
  setText(field, reset);
  get(field).SetFocus();
}

// check returns the normalised text, which replaces the field, or nothing, in which case the
// message is shown and the field is reset to the no-date placeholder.
void TForm2::checkDateField(const std::string& field, std::string_view none,
                            std::optional<std::string> (*check)(const std::string&), int message) {
  // Skips every check while the window is closing.
  if (uncheckedLeave_) return;
  const std::string value = text(field);
  // No date given passes: the placeholder a refusal puts back must not hold the practitioner in
  // the field.
  if (value == none) return;
  if (const auto normalised = check(value))
    setText(field, *normalised);
  else
    refuseField(field, message, std::string(none));
}

void TForm2::Datum_naroz_denExit() {
  checkDateField("Datum_naroz_den", kNoDay, records::checkDay, 118);
}

void TForm2::Datum_naroz_mesicExit() {
  checkDateField("Datum_naroz_mesic", kNoMonth, records::checkMonth, 119);
}

void TForm2::Datum_naroz_rokExit() {
  checkDateField("Datum_naroz_rok", kNoYear, records::checkYear, 120);
}

void TForm2::TelefonExit() {
  // A refused telephone number or e-mail is emptied rather than replaced by a placeholder.
  if (!uncheckedLeave_ && !records::checkTelephone(text("Telefon"))) refuseField("Telefon", 123, "");
}

void TForm2::EmailExit() {
  if (!uncheckedLeave_ && !records::checkEmail(text("Email"))) refuseField("Email", 124, "");
}

// Normalises the names, decides whether the card needs new names, writes it in one commit, then
// points the main window at it, closes and makes the main window reload.
void TForm2::SaveClick() {
  auto& save = get("Save");
  save.Hide();
  // The button comes back however the save ends, also when a write fails.
  struct ShowAgain {
    ui::Control& button;
    ~ShowAgain() { button.Show(); }
  } showAgain{save};
  setText("JmenoFix", records::normalizeMark(text("JmenoFix")));
  setText("Prijmeni", records::normalizeName(text("Prijmeni")));
  setText("Jmeno", records::normalizeName(text("Jmeno")));

  // EditJm is only ever set for a loaded card; a new card takes the naming path anyway because
  // Editedit is false.
  EditJm = Editedit && (text("Jmeno") != JmenoPom || text("Prijmeni") != PrijmeniPom ||
                        text("Datum_naroz_den") != Datum_naroz_denPom ||
                        text("Datum_naroz_mesic") != Datum_naroz_mesicPom ||
                        text("Datum_naroz_rok") != Datum_naroz_rokPom || text("JmenoFix") != JmenoFixPom);
  // A damaged card (a name line that cannot be a file name, no usable ident) gets its names
  // formed afresh from its fields when it is saved.
  if (Editedit && !EditJm &&
      (AdresaAkt.empty() || !records::refusedNameCharacters(AdresaAkt).empty() ||
       !records::validIdent(SoubAdrdat)))
    EditJm = true;
  const bool withoutDiacritics = core::settings::exists("datBezDiakrit.dat");
  const std::string dir = cardDirectory();

  // New cards and renamed cards go through the character check, the folder check, a new ident
  // where needed, and freshly formed names.
  if (!Editedit || EditJm) {
    // A name becomes a file and folder name: characters the file system reads as folders,
    // devices or wildcards would put the card elsewhere, so the card is not saved.
    for (const char* field : {"Prijmeni", "Jmeno", "JmenoFix"}) {
      const std::string refused = records::refusedNameCharacters(text(field));
      if (refused.empty()) continue;
      app().dialogs().message(ui::fillIn(FATisk(9010), {describeCharacters(refused)}));
      get(field).SetFocus();
      return;
    }
    if (!sys::DirectoryExists(dir)) {
      app().dialogs().message(ui::fillIn(FATisk(9011), {dir}));
      return;
    }
    // A damaged card without a usable ident gets one, so that it can be opened again.
    if (!Editedit || !records::validIdent(SoubAdrdat))
      SoubAdrdat = records::newResultsIdent(
          text("Datum_naroz_rok") + text("Datum_naroz_mesic") + text("Datum_naroz_den"), records::identTaken);
    const records::CardNames names =
        records::formCardNames(text("Prijmeni"), text("Jmeno"), text("JmenoFix"), text("Datum_naroz_den"),
                               text("Datum_naroz_mesic"), text("Datum_naroz_rok"), withoutDiacritics);
    AdresaAkt = names.cardName;
    PodadrJm = names.subdir;
    ExportFr = names.prefix;
  } else if (!sys::DirectoryExists(dir)) {
    app().dialogs().message(ui::fillIn(FATisk(9011), {dir}));
    return;
  }
  // If a card already exists under the name without diacritics, that name is kept, so the stored
  // card is overwritten rather than joined by a second file.
  if (sys::FileExists(dir + core::bezdiakr(AdresaAkt) + ".txt")) AdresaAkt = core::bezdiakr(AdresaAkt);

  const std::string cardPath = dir + AdresaAkt + ".txt";

  // Writing is skipped only for a new card whose file already exists: that card stays as it is,
  // and the main window is still pointed at it.
  if (!sys::FileExists(cardPath) || Editedit || EditJm) {
    records::ClientCard card;
    card.Prijmeni = core::bezdiakrPrepis(text("Prijmeni"));
    card.Jmeno = core::bezdiakrPrepis(text("Jmeno"));
    card.day = text("Datum_naroz_den");
    card.month = text("Datum_naroz_mesic");
    card.year = text("Datum_naroz_rok");
    card.Bydliste1 = core::bezdiakrPrepis(text("Bydliste1"));
    card.Bydliste2 = core::bezdiakrPrepis(text("Bydliste2"));
    card.Poznamka1 = core::bezdiakrPrepis(text("Poznamka1"));
    card.Poznamka2 = core::bezdiakrPrepis(text("Poznamka2"));
    // The animal flag is taken from the marker, which may have been toggled since the card was
    // loaded.
    card.animal = core::settings::exists("datAnimal.dat");
    card.writtenDate = sys::DateToStr(app().clock().now());
    card.JmenoFix = text("JmenoFix");
    card.AdresaAkt = AdresaAkt;
    card.PodadrJm = PodadrJm;
    card.ExportFr = ExportFr;
    card.SoubAdrdat = SoubAdrdat;
    card.Telefon = text("Telefon");
    card.Email = text("Email");
    // A card saved under a new name replaces the old one in one commit: a crash never leaves two
    // cards naming the same results. A rename that changes only letter case is the same file.
    sys::FileCommit commit;
    commit.write(cardPath, sys::encodeLines(records::cardLines(card)));
    // The old card is removed only when an edited card changed its name beyond letter case, and
    // only when that old name is usable and its file exists.
    if (Editedit && !sys::sameTextIgnoreCase(AdresaAktPom, AdresaAkt)) {
      const std::string oldPath = dir + AdresaAktPom + ".txt";
      if (!AdresaAktPom.empty() && records::refusedNameCharacters(AdresaAktPom).empty() &&
          sys::FileExists(oldPath))
        commit.remove(oldPath);
    }
    try {
      commit.run();
    } catch (const sys::FolderNotWritable& e) {
      // The refusal says what was not saved: a new client, a card under its new name, a card.
      const int text = !Editedit ? 9446 : AdresaAktPom != AdresaAkt ? 9025 : 9445;
      app().dialogs().message(ui::fillIn(FATisk(text), {e.detail()}));
      return;
    }
    core::waitForFile(*this, cardPath);
  }
  // The main window is pointed at the card only once it is saved: a refused save must leave it
  // with the client it shows, or its next "New" or "Edit" would start from a card that is not
  // there.
  mainControl<ui::Edit>("PRSAdresaAkt").SetText(cardPath);
  mainControl<ui::Edit>("PRSAdresaData").Clear();
  mainControl<ui::Edit>("PRSKamKoukam").SetText("1");
  core::pauseTicks(get<ui::Timer>("Timer1"), timerc_, 1);
  save.Show();
  Close();
  // The load button is clicked after Close so the main window reads the card its PRSAdresaAkt edit
  // now names.
  mainControl<ui::Button>("Nactiklient").Click();
}

void TForm2::KonecClick() {
  Close();
}

void TForm2::BtDeleteClick() {
  const std::optional<std::string> chosen = chooseCard();
  // The card the main window has open cannot be deleted; choosing it only shows message 56.
  if (chosen && *chosen != mainControl<ui::Edit>("PRSAdresaAkt").Text()) {
    AdresaAkt = *chosen;
    get<ui::Button>("nacti").Click();
    core::waitOnce(*this);
    if (app().dialogs().question(text("Prijmeni") + " " + text("Jmeno") + " - " + FATisk(440) + "?")) {
      // The card's own name line decides which card goes; a card whose lines are damaged is
      // removed where it was chosen, and only a sound ident names results files.
      const std::string named = cardDirectory() + AdresaAkt + ".txt";
      const bool nameUsable = !AdresaAkt.empty() && records::refusedNameCharacters(AdresaAkt).empty();
      // The results go first and the card last, in one commit: a crash or a folder that cannot
      // be changed never leaves a card without its results or results without a card.
      sys::FileCommit commit;
      if (records::validIdent(SoubAdrdat))
        for (const char* ext : {".dat", ".dtt", ".Scp"})
          commit.remove(records::kResultsDir + SoubAdrdat + ext);
      // The file removed is the one the card's name line names when that file exists, otherwise
      // the file that was chosen.
      commit.remove(nameUsable && sys::FileExists(named) ? named : *chosen);
      try {
        commit.run();
      } catch (const sys::FolderNotWritable& e) {
        app().dialogs().message(ui::fillIn(FATisk(9022), {e.detail()}));
      }
    }
  } else if (chosen) {
    app().dialogs().message(FATisk(56));
  }
  Close();
}

void TForm2::DeleteJenDataClick() {
  const std::optional<std::string> chosen = chooseCard();
  if (chosen) {
    AdresaAkt = *chosen;
    get<ui::Button>("nacti").Click();
    core::waitOnce(*this);
    // Without a valid ident there is no results file to reset, so the chosen path is reported
    // instead.
    if (!records::validIdent(SoubAdrdat)) {
      app().dialogs().message(ui::fillIn(FATisk(9012), {*chosen}));
    } else if (app().dialogs().question(text("Prijmeni") + " " + text("Jmeno") + " - " + FATisk(2009) +
                                        "?")) {
      // The emptied results and pathogen files replace the old ones in one commit.
      const std::string base = records::kResultsDir + SoubAdrdat;
      auto empty = std::make_unique<records::Vysledkyklient>();
      records::clearResults(*empty, app().clock().now());
      sys::FileCommit commit;
      commit.write(base + ".dat", std::string(records::recordView(*empty)));
      if (core::settings::exists("DBlockPtg.dat") || core::settings::exists("Preparat.txt"))
        commit.write(base + ".dtt", std::string(sizeof(records::Vysledkyklientpatog), '\0'));
      else
        commit.remove(base + ".dtt");
      commit.remove(base + ".Scp");
      try {
        commit.run();
      } catch (const sys::FolderNotWritable& e) {
        app().dialogs().message(ui::fillIn(FATisk(9023), {e.detail()}));
        Close();
        return;
      }
      core::waitForFile(*this, base + ".dat");
      mainControl<ui::Button>("Nactiklient").Click();
    }
  }
  Close();
}

// The converter of the previous version writes the client it converted into DatQData.txt. The
// editor waits for it with a timer, so the window stays responsive and the wait can be cancelled.
void TForm2::ImportClick() {
  for (const char* name : {"Import", "Save", "Edit", "Novy", "Konec"}) get(name).Hide();
  fieldsBeforeImport_.clear();
  // The current values are saved so that a cancelled or failed import can restore them.
  for (const char* name : kAllFields) fieldsBeforeImport_.emplace_back(name, text(name));
  clearFields();
  takeSnapshot();
  // The old import file is removed first, so that only a file the converter writes now ends the
  // wait.
  core::settings::remove(kImportFile);
  get("ImportCekani").Show();
  get("ImportZrusit").Show();
  importStarted_ = app().clock().now();
  get<ui::Timer>("TimerImport").SetEnabled(true);
  // If the converter cannot be started, the wait is undone and the fields restored before the
  // exception passes on.
  try {
    app().shell().startProgram(kConverter, {});
  } catch (...) {
    finishImport(true);
    throw;
  }
}

void TForm2::ImportZrusitClick() {
  finishImport(true);
}

void TForm2::TimerImportTimer() {
  if (!core::settings::exists(kImportFile)) {
    // The time limit is counted from importStarted_ on the application clock; past it the wait
    // ends with the fields restored and message 9015.
    if (app().clock().now() - importStarted_ >= kImportLimitDays) {
      finishImport(true);
      app().dialogs().message(FATisk(9015));
    }
    return;
  }
  // The timer is stopped before reading, so a slow read cannot be re-entered by the next tick.
  get<ui::Timer>("TimerImport").SetEnabled(false);
  core::waitOnce(*this);
  std::vector<std::string> lines;
  try {
    lines = sys::readLines(core::settings::path(kImportFile));
  } catch (...) {
    finishImport(true);
    throw;
  }
  // Padding to at least ten lines lets a short file be indexed from 0 to 9, with missing lines
  // read as empty.
  lines.resize(std::max<std::size_t>(lines.size(), 10));
  std::string surname = lines[0];
  // A fixed marker string at the start of the file is dropped from the surname.
  if (surname.starts_with("ď»ż")) surname.erase(0, std::string("ď»ż").size());
  setText("Prijmeni", surname);
  setText("Jmeno", lines[1]);
  // The birth date is read by character position: day from 1, month from 4 and year from 7, which
  // fits a line such as "01.02.1990".
  setText("Datum_naroz_den", records::copyChars(lines[2], 1, 2));
  setText("Datum_naroz_mesic", records::copyChars(lines[2], 4, 2));
  setText("Datum_naroz_rok", records::copyChars(lines[2], 7, 4));
  setText("Bydliste1", lines[3]);
  setText("Bydliste2", lines[4]);
  setText("Poznamka1", lines[5]);
  setText("Poznamka2", lines[6]);
  const bool animal = lines[7].starts_with("A");
  // The mark comes from the tenth line only when that line has more than one character and starts
  // with ")"; its second character is taken.
  if (records::charCount(lines[9]) > 1 && lines[9].starts_with(")"))
    setText("JmenoFix", records::copyChars(lines[9], 2, 1));
  takeSnapshot();
  core::settings::setMarker("datAnimal.dat", animal);
  core::waitOnce(*this);
  setPersonLabels(animal);
  // The imported client counts as new, so a save forms fresh names and a new ident.
  // finishImport(false) keeps the imported values.
  EditJm = false;
  Editedit = false;
  finishImport(false);
}

// Stops the wait. On cancel or failure it puts back the fields saved by ImportClick and retakes
// the snapshot, then hides the wait controls and shows the task buttons again.
void TForm2::finishImport(bool restoreFields) {
  get<ui::Timer>("TimerImport").SetEnabled(false);
  if (restoreFields) {
    for (const auto& [name, value] : fieldsBeforeImport_) setText(name, value);
    takeSnapshot();
  }
  get("ImportCekani").Hide();
  get("ImportZrusit").Hide();
  showTaskButtons(true);
}

std::string TForm2::moduleValue(const std::string& name) const {
  // Answers a name registered in values_ with that member's current value.
  return values_.lookup(name);
}

}  // namespace clients
