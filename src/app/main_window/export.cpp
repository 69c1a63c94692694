// The Export button: the shown detection of the open client turned into the program files of the
// outside devices, the hand-off files naming them and the client's two reports.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "catalogues/result_names.h"
#include "core/settings_files.h"
#include "core/text_helpers.h"
#include "core/wait_helper.h"
#include "output/export_names.h"
#include "output/export_numbers.h"
#include "output/program_files.h"
#include "output/protocols.h"
#include "records/results_store.h"
#include "sys/datetime.h"
#include "sys/file_commit.h"
#include "sys/files.h"
#include "sys/numbers.h"
#include "sys/scope_exit.h"
#include "sys/text_file.h"
#include "ui/application.h"
#include "ui/services.h"

namespace app {

namespace {

// Only the presence of this file is checked. When it exists, each trace step of the export shows a
// message dialog, so the steps can be followed one by one.
constexpr const char* kTraceMarker = "C:\\NelvoTherapy\\CKontrol.txt";
// Read into the report inputs as ownPreparationNames; when the file is absent the reports get no
// list.
constexpr const char* kOwnPreparations = "C:\\WooFqDaz9\\Preparat.txt";
// Read only when DBlockPtg.dat exists in the settings, and an absent file becomes an empty list
// there.
constexpr const char* kPathogenNames = "C:\\WooFqDaz9\\Patgn0.txt";

// Returns nothing for an empty path or a missing file, so callers can tell "no file" apart from a
// file with no lines.
std::optional<std::vector<std::string>> linesIfPresent(const std::string& path) {
  if (path.empty() || !sys::FileExists(path)) return std::nullopt;
  return sys::readLines(path);
}

}  // namespace

// Forwards to the Export button, so both buttons run the one handler, including the disabling of
// both while it runs.
void TForm1::Export1Click() {
  get<ui::Button>("Export").Click();
}

void TForm1::ExportClick() {
  ui::Application& application = app();
  // Checked once per export, so creating or deleting the marker takes effect on the next click.
  const bool tracing = sys::FileExists(kTraceMarker);
  auto trace = [&](const std::string& text) {
    if (tracing) application.dialogs().message(text);
  };
  records::ResultsStore& s = store();
  const int language = session_.Languagem;

  // Step 1. However the export ends, the buttons come back: a failed export leaves nothing half
  // written, so it may simply be tried again.
  for (const char* name : {"Export", "Export1"}) get(name).SetEnabled(false);
  // The guard re-enables both buttons on every way out: the early returns for an empty path, a
  // missing results file or a bad folder, and the normal end.
  const sys::ScopeExit enableAgain([this] {
    for (const char* name : {"Export", "Export1"}) get(name).SetEnabled(true);
  });
  // With 0cestaEx.txt the export goes to the folder named in it; otherwise the default program and
  // protocol folders are forced into being first, so the later writes have somewhere to land.
  const bool ownFolder = core::settings::exists("0cestaEx.txt");
  if (!ownFolder)
    for (std::string_view folder : {output::kDefaultProgramFolder, output::kDefaultProtocolFolder})
      sys::ForceDirectories(std::string(folder));
  const std::string resultsPath = get<ui::Edit>("PRSAdresaData").Text();
  // An empty path means no results file is chosen, and nothing is written.
  if (resultsPath.empty()) return;
  session_.SoubAdrdat = resultsPath;
  // The one day text goes into the stems and the protocol name, so all files of one export carry
  // the same day; YearFirs.dat chooses its form.
  const std::string day = output::dayText(application.clock().now(), core::settings::exists("YearFirs.dat"));
  session_.SoubAdrdatpatog = records::pathogenPath(resultsPath);
  const bool posF = core::settings::exists("PosF.dat");
  const bool posF2 = core::settings::exists("PosF2.dat");
  const output::NameStems stems = output::nameStems(session_.ExportFr, day, posF);
  // This check comes after the session fields are set, so SoubAdrdat and SoubAdrdatpatog keep the
  // new path even when the file is missing.
  if (!sys::FileExists(resultsPath)) return;
  // The stored state of the detection chosen in the results record, whatever the panel shows.
  s.Aktz = static_cast<std::uint8_t>(std::clamp<int>(s.Klientdata.AKTt[0][1], 1, records::kSlots));
  records::fillWorkingCopies(s);
  const int slot = s.Aktz - 1;

  // Step 2: the folders. A folder that is not there is told before anything is written.
  std::optional<std::string> exportFolder;
  if (ownFolder) {
    // An unreadable settings file counts as an empty line; when no folder comes out of the line,
    // the export stops with the message below.
    exportFolder = output::exportFolderFromLine(core::settings::readFirstLine("0cestaEx.txt").value_or(""));
    if (!exportFolder) {
      // The message names the settings file that holds the line, so the user knows which file to
      // correct.
      application.dialogs().message(ui::fillIn(FATisk(9491), {core::settings::path("0cestaEx.txt")}));
      return;
    }
    if (!sys::DirectoryExists(*exportFolder)) {
      application.dialogs().message(ui::fillIn(FATisk(9490), {*exportFolder}));
      return;
    }
    core::waitOnce(*this);
  }
  const bool subFolders = core::settings::exists("0podadr.txt");
  const output::ExportFolders folders = output::exportFolders(exportFolder, session_.PodadrJm, subFolders);
  // Folders are created here only for an own export folder, the client folder before the program
  // and protocol folders, which are made only with 0podadr.txt.
  if (exportFolder) {
    sys::CreateDir(folders.clientFolder);
    if (subFolders)
      for (const std::string& folder : {folders.program, folders.protocol}) sys::CreateDir(folder);
  }
  // Each program file lands in the program folder, named from the stems, its kind, its variant
  // letter and the two PosF flags.
  auto programFile = [&](output::FileKind kind, output::NameVariant variant) {
    return folders.program + output::exportFileName(stems, kind, variant, posF, posF2);
  };
  const std::string protocolPath = folders.protocol + output::protocolFileName(session_.AdresaAkt, day);
  // Unlike the protocol, the summary name has no day, so one summary per client builds up across
  // exports.
  const std::string summaryPath = folders.protocol + output::summaryFileName(session_.AdresaAkt);

  // Every file of the export lands together: a failure leaves each of them as it was.
  sys::FileCommit commit;
  // Writes are only staged in the commit; nothing reaches the disk before commit.run near the end.
  auto write = [&](const std::string& path, const std::vector<std::string>& lines) {
    commit.write(path, sys::encodeLines(lines));
  };

  // Step 3: the hand-off files.
  const std::string batchF = programFile(output::FileKind::Batch, output::NameVariant::F);
  // The hand-off file holds one line, the path of the F batch file, and is written even when the
  // program files are skipped below.
  write(core::settings::path("AdresaAktFQ.txt"), {batchF});
  // With an empty identity field no AdresaAktFQT.txt is staged, so the file on disk is not
  // changed.
  if (const std::string identity = get<ui::Edit>("PRSAdresaAkt").Text(); !identity.empty())
    write(core::settings::path("AdresaAktFQT.txt"), {identity});
  trace("E1 Save Name SoubEx");

  const int detail = output::detailChoice(s.vysledky[slot]);
  // A detail choice of zero or less gives an empty detail name.
  std::string detailName = detail > 0 ? catalogues::FADetail(detail, language) : std::string();
  const int groupingIndex = get<ui::RadioGroup>("detail_samost3").ItemIndex();
  // Index 1 gives Bracket and 2 gives Sigma; any other index, including no choice, gives X.
  const auto grouping = groupingIndex == 1   ? output::Grouping::Bracket
                        : groupingIndex == 2 ? output::Grouping::Sigma
                                             : output::Grouping::X;
  // These flags tell the protocol which extra formats were written.
  bool elzapWritten = false, csvWritten = false;
  std::vector<std::string> tooHigh;  // told once, after the export

  // With koruvelaLG set, no program files are written; only the hand-off files and the reports.
  if (!koruvelaLG()) {
    output::ProgramOptions options;
    options.grouping = grouping;
    // The positions pass through Toprocet as for the value labels, so the files use the
    // percentages shown.
    options.pricistPercent = core::Toprocet(get<ui::ScrollBar>("pricist").Position());
    options.plusRifePercent = core::Toprocet(get<ui::ScrollBar>("PlusRife").Position());
    options.detailName = detailName;
    options.dayText = day;
    const auto& programs = s.vysledky[slot];
    const bool withMax = core::settings::exists("DetekMaxToDo.dat");
    const bool withIdeal = withMax && output::variantIWritten(programs);
    struct Shown {
      output::Variant variant;
      output::NameVariant name;
      bool written;
    };
    const Shown variants[] = {{output::Variant::F, output::NameVariant::F, true},
                              {output::Variant::M, output::NameVariant::M, withMax},
                              {output::Variant::I, output::NameVariant::I, withIdeal}};
    // Each value an Elzap file skipped is kept once as text, with its unit when one exists at the
    // same index: two skipped values with one unit give the first with its unit and the second
    // bare.
    auto keepElzap = [&](const std::string& path, const output::ElzapFile& file) {
      write(path, file.lines);
      for (std::size_t k = 0; k < file.skipped.size(); ++k) {
        std::string value = output::generalText(file.skipped[k]);
        if (k < file.skippedUnits.size()) value += " " + file.skippedUnits[k];
        if (std::find(tooHigh.begin(), tooHigh.end(), value) == tooHigh.end()) tooHigh.push_back(value);
      }
    };

    // Step 4: the batch files, with the program files of the outside tool appended.
    output::AppendedFiles appended;
    if (core::settings::exists("DatAddFile.dat")) {
      // state[1] chooses the power file and state[0] the follow-up file, with zero or less meaning
      // none; a missing file leaves that part out.
      const auto& state = s.VVZAT[slot][2][51];
      if (state[1] > 0) appended.power = linesIfPresent(catalogues::FACestPW(state[1], language));
      if (const int extension = get<ui::RadioGroup>("Rozsirene").ItemIndex(); extension > 0)
        appended.extension = linesIfPresent(catalogues::FACestRoz(extension, language));
      if (state[0] > 0) appended.followUp = linesIfPresent(catalogues::FACestNvt(state[0], language));
    }
    for (const Shown& v : variants) {
      if (!v.written) continue;
      write(programFile(output::FileKind::Batch, v.name),
            output::batchFile(programs, v.variant, options, appended));
      trace("E2 Save Fxxxxxx");
    }
    // Step 5: Elzap.
    if (core::settings::exists("datPrgElz.dat")) {
      // Set whenever the setting exists, since the F variant is always written.
      elzapWritten = true;
      for (const Shown& v : variants) {
        if (!v.written) continue;
        keepElzap(programFile(output::FileKind::Elzap, v.name),
                  output::elzapFile(programs, v.variant, options));
        trace("E3 Save Elzxxxxx");
      }
    }
    // Step 6: CSV.
    if (core::settings::exists("datPrgRav.dat")) {
      csvWritten = true;
      for (const Shown& v : variants)
        if (v.written)
          write(programFile(output::FileKind::Csv, v.name), output::csvFile(programs, v.variant, options));
    }
    // Step 7: the list edited in the results editor, exported once.
    if (core::settings::exists("qFqEdit.dat")) {
      const std::string edited = core::settings::path("qFqEdit.dat");
      // The edited list is read into Polevysledkyexport and exported as the L variant in each
      // enabled format.
      records::readExport(edited, s.Polevysledkyexport);
      core::waitOnce(*this);
      write(programFile(output::FileKind::Batch, output::NameVariant::L),
            output::editedBatchFile(s.Polevysledkyexport, options));
      if (core::settings::exists("datPrgElz.dat")) {
        keepElzap(programFile(output::FileKind::Elzap, output::NameVariant::L),
                  output::editedElzapFile(s.Polevysledkyexport, options));
        trace("E4 Save Elzxxxxx");
      }
      if (core::settings::exists("datPrgRav.dat")) {
        write(programFile(output::FileKind::Csv, output::NameVariant::L),
              output::editedCsvFile(s.Polevysledkyexport, options));
        trace("E4 Save CSVxxxxx");
      }
      // The removal is staged with the writes, so the edited list goes only together with the
      // files made from it.
      commit.remove(edited);
    }
  }

  // Step 8: the reports.
  auto in = std::make_unique<output::ProtocolInputs>();
  // The detection's data is taken first; the lines after add the client's fields from the form.
  output::takeDetection(*in, s, s.Aktz);
  auto text = [this](const char* name) { return get<ui::Edit>(name).Text(); };
  in->Jmeno = text("Jmeno");
  in->Prijmeni = text("Prijmeni");
  in->JmenoFix = text("JmenoFix");
  in->birthDay = text("Datum_naroz_den");
  in->birthMonth = text("Datum_naroz_mesic");
  in->birthYear = text("Datum_naroz_rok");
  in->Bydliste1 = text("Bydliste1");
  in->Bydliste2 = text("Bydliste2");
  in->Poznamka1 = text("Poznamka1");
  in->Poznamka2 = text("Poznamka2");
  in->Telefon = text("Telefon");
  in->Email = text("Email");
  in->date = DatumKleint;
  // Both maxima turn no selection into 0.
  in->extension = std::max(0, get<ui::RadioGroup>("Rozsirene").ItemIndex());
  in->qInformatika = std::max(0, get<ui::RadioGroup>("QInformVyber").ItemIndex());
  in->qInformPurple = get<ui::CheckBox>("QInformPurple").Checked();
  in->limit = session_.Limit;
  in->detailName = output::protocolDetailName(detailName, grouping, elzapWritten, csvWritten);
  in->language = language;
  in->koruvela = koruvelaLG();
  // Only whether the pathogen file exists is passed to the reports.
  in->pathogenFileExists = sys::FileExists(session_.SoubAdrdatpatog);
  in->ownPreparationNames = linesIfPresent(kOwnPreparations);
  if (core::settings::exists("DBlockPtg.dat"))
    in->pathogenNames = linesIfPresent(kPathogenNames).value_or(std::vector<std::string>{});
  if (core::settings::exists("datvegeTXT.dat")) {
    const std::string dir = get<ui::Edit>("PRSAdresaVegeTXT").Text();
    // No separator is added, so the folder text must end with one: Aktz 3 gives the folder
    // followed by DatVT3.dll.
    if (!dir.empty()) in->vegetotestNames = linesIfPresent(dir + "DatVT" + sys::IntToStr(s.Aktz) + ".dll");
  }

  // Each detection is added to the summary once, however often it is exported.
  if (core::settings::exists("ProtokolSUMA.dat") && !get<ui::CheckBox>("UlozenoOK").Checked()) {
    // The current summary, or none if it is absent, is extended with this detection and the
    // protocol path, and the same lines go to both places.
    const std::vector<std::string> summary =
        output::summaryLines(linesIfPresent(summaryPath), *in, protocolPath);
    write(std::string(output::kSummaryCopyPath), summary);
    write(summaryPath, summary);
  }
  const output::Protocol protocol = output::protocolLines(*in);
  write(protocolPath, protocol.lines);

  // Every staged write and the removal land here together.
  commit.run();
  core::waitOnce(*this);
  // The detection takes the protocol's values only after the files are committed.
  output::applyToDetection(protocol, s, s.Aktz);
  trace("E5 Save Protokol");
  if (!tooHigh.empty()) {
    std::string values;
    // Values are joined with ", ": two values a and b give "a, b".
    for (const std::string& value : tooHigh) values += (values.empty() ? "" : ", ") + value;
    application.dialogs().message(ui::fillIn(FATisk(9492), {values}));
  }
  // Set last, so the summary guard above skips this detection on the next export.
  get<ui::CheckBox>("UlozenoOK").SetChecked(true);
}

}  // namespace app
