/*
 * The vegetotest input window for the open client. StartNactiClick is wired to the hidden
 * StartNacti button and sets the window up. It captures folder_, loads any input file into the
 * memo and chooses which buttons show. Save, LikeLast and Delete each begin with stillSameClient,
 * which compares folder_ with a fresh read of the main window, so a later client's folder is never
 * written. Save checks every line against the code page, copies the non-empty lines into the
 * hidden MemoNONE and writes them. LikeLast writes the newest detection's items together with a
 * marker file in one commit, and Delete removes the input and runs StartNactiClick again.
 */
#include "views/vegetotest_window.h"

#include "core/catalogue.h"
#include "core/session.h"
#include "core/settings_files.h"
#include "core/window_look.h"
#include "sys/codepage.h"
#include "sys/errors.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/text_file.h"
#include "ui/application.h"
#include "ui/form_builder.h"
#include "ui/window_links.h"
#include "views/vegetotest_lines.h"

namespace views {

namespace {

constexpr const char* kModule = "Unit21";
constexpr const char* kLikeLastMarker = "LikeLast1.dat";

// Texts of the window's own numbers.
constexpr int kUnstorableCharacter = 9480;
constexpr int kOtherClient = 9481;
constexpr int kNoClient = 9482;

// The memo as designed, with one row of buttons under it: taking over and deleting on the left,
// saving and closing on the right.
constexpr int kMemoWidth = 585, kMemoHeight = 464, kMargin = 8;
constexpr int kButtonWidth = 112, kButtonHeight = 28;
// Buttons start 8 pixels under the memo, at 8 + 464 + 8 = 480, which makes the client area 585 +
// 16 = 601 wide and 480 + 28 + 8 = 516 high.
constexpr int kButtonTop = kMargin + kMemoHeight + 8;
constexpr int kClientWidth = kMemoWidth + 2 * kMargin;
constexpr int kClientHeight = kButtonTop + kButtonHeight + kMargin;

void buildControls(ui::Form& f) {
  f.SetClientSize(kClientWidth, kClientHeight);
  ui::FormBuilder b(f);
  b.add<ui::Memo>("MemoZobraz", {kMargin, kMargin, kMemoWidth, kMemoHeight});
  const int right = kMargin + kMemoWidth;
  b.add<ui::Button>("LikeLastBt", {kMargin, kButtonTop, kButtonWidth, kButtonHeight});
  b.add<ui::Button>("DeleteBt", {kMargin + kButtonWidth + 8, kButtonTop, kButtonWidth, kButtonHeight});
  // With right = 593, Save starts at 593 - 224 - 8 = 361 and Konec at 481, leaving 8 pixels
  // between them.
  b.add<ui::Button>("Save", {right - 2 * kButtonWidth - 8, kButtonTop, kButtonWidth, kButtonHeight});
  b.add<ui::Button>("Konec", {right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight});
  // MemoNONE holds the lines that SaveClick writes, and LikeLastBtClick loads the newest file into
  // it. StartNacti is wired to StartNactiClick, which sets the window up.
  b.hidden<ui::Memo>("MemoNONE");
  b.hidden<ui::Button>("StartNacti");
}

std::string codePageName(int cp) {
  // 65001 is the UTF-8 code page; any other page is named by its number.
  return cp == 65001 ? "UTF-8" : sys::IntToStr(cp);
}

}  // namespace

TForm21::TForm21(ui::Application& app, core::Session& session)
    : ui::Form(app, "Form21"), session_(session), values_{ui::valueRow("Languagem", Languagem)} {
  buildControls(*this);
  ui::wire(*this, {
                      {"StartNacti", &TForm21::StartNactiClick},
                      {"Save", &TForm21::SaveClick},
                      {"LikeLastBt", &TForm21::LikeLastBtClick},
                      {"DeleteBt", &TForm21::DeleteBtClick},
                      {"Konec", &TForm21::KonecClick},
                  });
}

std::string TForm21::FATisk(int volba) const {
  return core::FATisk(kModule, volba, Languagem);
}

std::string TForm21::moduleValue(const std::string& name) const {
  return values_.lookup(name);
}

std::string TForm21::currentFolder() const {
  const std::string folder = ui::control<ui::Edit>(app(), "Form1", "PRSAdresaVegeTXT").Text();
  // The field is set only while the vegetotest is switched on, and kept otherwise: a client opened
  // with it switched off would find the folder of the one before.
  const std::string own = "\\" + session_.SoubAdrdatIdent + "\\";
  if (session_.SoubAdrdatIdent.empty() || !folder.ends_with(own)) return {};
  return folder;
}

bool TForm21::stillSameClient() const {
  // An empty folder_ means StartNactiClick found no client. The check after it is exact string
  // equality.
  if (folder_.empty()) {
    app().dialogs().message(FATisk(kNoClient));
    return false;
  }
  if (currentFolder() == folder_) return true;
  app().dialogs().message(ui::fillIn(FATisk(kOtherClient), {folder_}));
  return false;
}

bool TForm21::storable(const std::vector<std::string>& input) const {
  // The page is read once, so the check and the message name the same page.
  const int cp = sys::codePage();
  const auto bad = vegetotest::firstUnstorable(input, cp);
  if (!bad) return true;
  app().dialogs().message(ui::fillIn(FATisk(kUnstorableCharacter),
                                     {sys::IntToStr(bad->line), bad->character,
                                      vegetotest::codePointText(bad->codePoint), codePageName(cp)}));
  return false;
}

void TForm21::StartNactiClick() {
  core::loadEditionIcon(*this, session_.koruvelaLG());
  if (core::settings::exists("GlobalSetting.dll")) {
    if (session_.WindowsColorT != 0) SetColor(session_.WindowsColorT);
    if (session_.FrekvencyColor1T != 0) get("MemoZobraz").SetColor(session_.FrekvencyColor1T);
  }
  Languagem = session_.Languagem;
  auto& memo = get<ui::Memo>("MemoZobraz");
  memo.Clear();
  get<ui::Memo>("MemoNONE").Clear();
  SetCaption("InsertTest");
  static const ui::TextTable texts = {{"LikeLastBt", 439}, {"DeleteBt", 440}, {"Save", 418}, {"Konec", 419}};
  ui::applyTexts(*this, texts, [this](int n) { return FATisk(n); });

  // Every later button compares against this snapshot in stillSameClient.
  folder_ = currentFolder();
  if (folder_.empty()) {
    // Without the client's folder the files would land beside the program, for no client.
    app().dialogs().message(FATisk(kNoClient));
    Close();
    return;
  }
  const std::string input = vegetotest::inputFile(folder_);
  bool entered = false;
  // A non-empty input is a test entered and not yet scanned, so it shows read-only with Delete
  // instead of Save. An empty input is removed and the memo stays editable.
  if (sys::FileExists(input)) {
    memo.LoadFromFile(input);
    // A scan leaves the input empty.
    if (memo.Count() == 0)
      sys::DeleteFile(input);
    else
      entered = true;
  }
  memo.SetReadOnly(entered);
  get("Save").SetVisible(!entered);
  get("DeleteBt").SetVisible(entered);
  get("LikeLastBt").SetVisible(sys::FileExists(vegetotest::newestFile(folder_)));
  if (!entered) memo.SetFocus();
}

void TForm21::SaveClick() {
  if (!stillSameClient()) return;
  // Lines keeps the empty lines, so the line number firstUnstorable reports matches the memo.
  // storedLines drops them only after the check passes.
  const std::vector<std::string>& typed = get<ui::Memo>("MemoZobraz").Lines();
  if (!storable(typed)) return;
  auto& buffer = get<ui::Memo>("MemoNONE");
  // Only non-empty lines reach the buffer, so input made only of empty lines writes no file, and
  // the window still closes.
  buffer.SetLines(vegetotest::storedLines(typed));
  // A failed write throws before the window closes: the typed lines stay for another try.
  if (buffer.Count() > 0) buffer.SaveToFile(vegetotest::inputFile(folder_));
  Close();
}

void TForm21::LikeLastBtClick() {
  if (!stillSameClient()) return;
  const std::string newest = vegetotest::newestFile(folder_);
  if (!sys::FileExists(newest)) return;
  auto& buffer = get<ui::Memo>("MemoNONE");
  // The newest file goes through the buffer's lines and sys::encodeLines before it becomes the
  // input.
  buffer.LoadFromFile(newest);
  // The items and the marker that the next scan walks their values land together.
  sys::FileCommit commit;
  commit.write(vegetotest::inputFile(folder_), sys::encodeLines(buffer.Lines()));
  // The marker goes to the settings folder, not the client's, and has empty content.
  commit.write(core::settings::path(kLikeLastMarker), "");
  commit.run();
  Close();
}

void TForm21::DeleteBtClick() {
  if (!stillSameClient()) return;
  const std::string input = vegetotest::inputFile(folder_);
  // A delete counts as failed only while the file is still there, so an input that is already gone
  // passes. StartNactiClick then shows the editable state again.
  if (!sys::DeleteFile(input) && sys::FileExists(input)) throw sys::IoError(5, input);
  StartNactiClick();
}

void TForm21::KonecClick() {
  Close();
}

}  // namespace views
