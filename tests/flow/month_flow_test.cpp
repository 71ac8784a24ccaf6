// The "Agrupar pastas" window's flow on the sample files in temporary
// folders: the pairs before anything is written, the run, its cancelling,
// a merged file's report and the table saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "fake_month_view.hpp"
#include "flow/excluded_type_choices.hpp"
#include "flow/month_flow.hpp"
#include "flow_harness.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {
namespace {

// CALVETOR_SAMPLES comes from the build and must be the samples' folder as a string literal.
const std::filesystem::path kSamples(CALVETOR_SAMPLES);
constexpr const char* kCompany = "Comércio de Alimentos São João Ltda";

// A month of one company: the samples in "origens" and "secundarios", the
// destination "destino" not yet made.
class MonthFlowTest : public ::testing::Test {
 protected:
  // The folders and files must be in place before the window is opened. The members, flow
  // included, are already built when this body runs. A missing sample makes copy_file throw, which
  // fails the test at once.
  MonthFlowTest() {
    std::filesystem::create_directories(origins);
    std::filesystem::create_directories(secondaries);
    std::filesystem::copy_file(kSamples / "origem.txt", origins / "origem.txt");
    std::filesystem::copy_file(kSamples / "secundario.txt",
                               secondaries / "secundario.txt");
    flow.open();
  }

  // Fills the boxes in the order origins, secondaries, destination. The fake view does not report
  // a change by itself, so the flow is told afterwards.
  void setFolders() {
    view.folders = {PathText(origins), PathText(secondaries),
                    PathText(destination)};
    flow.folderChanged();
  }
  // Loops until the queue is empty instead of running one job, because what a job posts to the
  // window may queue another. Without runPosted() the window would never learn what the job did.
  void runToTheEnd() {
    while (!runner->jobs.empty()) {
      runner->runNext();
      view.runPosted();
    }
  }
  // A 50 dated 32 November: the merge takes it, its check does not.
  void breakOrigin() {
    std::string bytes = ReadBytes(origins / "origem.txt");
    // The search finds the line break before the first record of type 50, and the 2 steps over its
    // two characters to the record's own start.
    const std::size_t line = bytes.find("\r\n50") + 2;
    // The date is eight characters at offset 30, year first. The new one is as long as the old, so
    // the record's length and the rest of the file stay as they were.
    bytes.replace(line + 30, 8, "20261132");
    WriteBytes(origins / "origem.txt", bytes);
  }
  // The situation is the last of a row's six cells. at() throws for a row that is not there, so a
  // missing row fails the test cleanly.
  std::string situation(std::size_t row) const { return view.rows.at(row)[5]; }

  // The order of these members matters: the three paths are built from dir, and flow is given the
  // view and the runner, so each has to be declared before what uses it.
  TempDir dir;
  std::filesystem::path origins = dir / "origens";
  std::filesystem::path secondaries = dir / "secundarios";
  std::filesystem::path destination = dir / "destino";
  FakeMonthView view;
  // Shared, so that the flow can run jobs through it while the test keeps a hold on it to let them
  // go one at a time.
  std::shared_ptr<ManualJobRunner> runner = std::make_shared<ManualJobRunner>();
  std::vector<std::string> reportsAskedFor;
  // Stands for the main window's part: it notes which report was asked about and offers no actions
  // for it.
  MonthFlow flow{view,
                 [this](const FileReport& report) {
                   reportsAskedFor.push_back(PathText(report.path));
                   return ReportActions{};
                 },
                 RunSetup{jobs::RealSteps(), runner}};
};

TEST_F(MonthFlowTest, OpensWithTheListAndNoRows) {
  EXPECT_EQ(view.entries.size(), kWindowExcludedTypes.size());
  EXPECT_EQ(view.excluded, "NENHUM");
  EXPECT_TRUE(view.rows.empty());
  EXPECT_TRUE(view.enabled[MonthControl::Execute]);
  // There is no table to save yet and no row chosen whose report could be shown.
  EXPECT_FALSE(view.enabled[MonthControl::SaveReport]);
  EXPECT_FALSE(view.enabled[MonthControl::ShowReport]);
}

TEST_F(MonthFlowTest, FoldersSetShowTheirPairBeforeAnythingIsWritten) {
  setFolders();
  ASSERT_EQ(view.rows.size(), 1u);
  const MonthCells expected = {
      kCompany,     "12.345.678/0001-95", "01/11/2026 a 30/11/2026",
      "origem.txt", "secundario.txt",     "pronto"};
  EXPECT_EQ(view.rows[0], expected);
  EXPECT_EQ(view.summary, "1 par pronto para agrupar.");
  // Looking for pairs must not create the destination folder either.
  EXPECT_FALSE(std::filesystem::exists(destination));
}

TEST_F(MonthFlowTest, EachSituationOfAFileBeforeTheRun) {
  // Only the start of the situation is compared, as the reason after it depends on the reader.
  WriteBytes(origins / "leia-me.txt", "nada de SINTEGRA aqui\r\n");
  setFolders();
  ASSERT_EQ(view.rows.size(), 2u);
  EXPECT_EQ(situation(0), "pronto");
  EXPECT_EQ(view.rows[1][3], "leia-me.txt");
  EXPECT_TRUE(situation(1).starts_with("ilegível: ")) << situation(1);

  std::filesystem::create_directories(destination);
  // The merged file takes the origin's file name, so this is the file that stands in the way of
  // the pair.
  WriteBytes(destination / "origem.txt", "já estava aqui");
  flow.folderChanged();
  EXPECT_EQ(situation(0), "destino já existe");
  EXPECT_EQ(view.summary, "0 pares prontos para agrupar.");

  // A copy has the same company and period as the first origin, so neither can be paired for
  // certain. The file in the destination is still there: "repetido" comes before "destino já
  // existe".
  std::filesystem::copy_file(origins / "origem.txt", origins / "outra.txt");
  flow.folderChanged();
  EXPECT_EQ(situation(0), "repetido");

  // The copy goes first, or the row would still be a repeated one. "sem par" too is told although
  // the destination's file remains.
  std::filesystem::remove(origins / "outra.txt");
  std::filesystem::remove(secondaries / "secundario.txt");
  flow.folderChanged();
  EXPECT_EQ(situation(0), "sem par");
}

TEST_F(MonthFlowTest, ProcurarFillsTheBoxAndTheTable) {
  // Used up in this order, one for each dialog.
  view.folderAnswers = {origins, secondaries};
  flow.browse(MonthFolderBox::Origins);
  EXPECT_TRUE(view.rows.empty());
  flow.browse(MonthFolderBox::Secondaries);
  // The secondaries' dialog starts in the origins' folder.
  EXPECT_EQ(view.folderStarts.at(1), origins);
  EXPECT_EQ(view.folders[1], PathText(secondaries));
  ASSERT_EQ(view.rows.size(), 1u);
  EXPECT_EQ(situation(0), "pronto");
}

// The boxes are filled without telling the flow, so execute() has to read them itself. It stops at
// the destination, the one left blank, and queues nothing.
TEST_F(MonthFlowTest, ExecutarAsksForEveryFolder) {
  view.folders[0] = PathText(origins);
  view.folders[1] = PathText(secondaries);
  flow.execute();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], " Escolha a pasta de destino. ");
  EXPECT_TRUE(runner->jobs.empty());
}

TEST_F(MonthFlowTest, ExecutarMergesOnTheWorkerAndShowsTheOutcomes) {
  setFolders();
  view.record51Copy = true;
  flow.execute();
  // The job waits in the runner, so the checks up to runToTheEnd() see the window as it is during
  // a run.
  ASSERT_EQ(runner->jobs.size(), 1u);
  EXPECT_TRUE(flow.runInProgress());
  EXPECT_TRUE(view.busy);
  EXPECT_TRUE(view.progressShown);
  EXPECT_FALSE(view.enabled[MonthControl::Execute]);
  EXPECT_FALSE(view.enabled[MonthControl::Close]);
  EXPECT_FALSE(view.enabled[MonthControl::BrowseOrigins]);
  // Called directly, past the disabled button: the flow must refuse to close while its run goes
  // on.
  flow.close();
  EXPECT_FALSE(view.closed);

  runToTheEnd();
  EXPECT_FALSE(flow.runInProgress());
  EXPECT_FALSE(view.busy);
  EXPECT_FALSE(view.progressShown);
  EXPECT_TRUE(view.enabled[MonthControl::Execute]);
  EXPECT_TRUE(view.enabled[MonthControl::SaveReport]);
  // The view keeps every progress text, so the full bar is searched for among them instead of
  // being expected last.
  EXPECT_NE(std::find(view.progress.begin(), view.progress.end(),
                      "Agrupando 1 de 1… 100%"),
            view.progress.end());
  ASSERT_EQ(view.rows.size(), 1u);
  EXPECT_EQ(situation(0), "agrupado");
  EXPECT_EQ(view.summary, "1 de 1 par agrupado.");
  EXPECT_TRUE(view.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(destination / "origem.txt"));
  // The copy without type 51 beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destination),
                          std::filesystem::directory_iterator()),
            2);

  // Nothing has findings: no report to open.
  flow.chooseRow(0);
  // Choosing a row is not enough to enable the button; the row's file must also have findings.
  EXPECT_FALSE(view.enabled[MonthControl::ShowReport]);
  flow.close();
  EXPECT_TRUE(view.closed);
}

TEST_F(MonthFlowTest, CancelledBeforeAPairLeavesNothing) {
  setFolders();
  flow.execute();
  // The cancel comes while the job still waits, so the run finds it before its first pair and the
  // row is told as not done.
  flow.cancelRun();
  runToTheEnd();
  ASSERT_EQ(view.rows.size(), 1u);
  EXPECT_EQ(situation(0), "não feito: interrompido");
  EXPECT_EQ(view.summary, "0 de 1 par agrupado. Interrompido pelo usuário.");
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_TRUE(view.messages[0].starts_with(" Processamento cancelado."));
  EXPECT_FALSE(std::filesystem::exists(destination / "origem.txt"));
}

TEST_F(MonthFlowTest, ARowWhoseCheckFoundProblemsOpensItsReport) {
  // Has to come before the folders are set, since that is when the files are read.
  breakOrigin();
  setFolders();
  flow.execute();
  runToTheEnd();
  ASSERT_EQ(view.rows.size(), 1u);
  // The merge itself succeeded and its file stays; only the check of the result failed.
  EXPECT_EQ(situation(0), "agrupado, recusado pelo validador");
  EXPECT_FALSE(view.enabled[MonthControl::ShowReport]);
  flow.chooseRow(0);
  EXPECT_TRUE(view.enabled[MonthControl::ShowReport]);

  // The report is made by a job as well, so the progress shows until the runner has worked it off.
  flow.showReport();
  EXPECT_TRUE(view.progressShown);
  runToTheEnd();
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.reports[0]->path, destination / "origem.txt");
  EXPECT_GT(view.reports[0]->tally.errors(), 0u);
  // The function given to the flow was asked once for the actions of this report's window.
  ASSERT_EQ(reportsAskedFor.size(), 1u);
}

TEST_F(MonthFlowTest, SalvarRelatorioWritesTheTableAsCsv) {
  setFolders();
  flow.execute();
  runToTheEnd();
  const std::filesystem::path csv = dir / "mês.csv";
  view.saveAnswers = {csv};
  flow.saveReport();
  // The suggestion lies in the destination folder, but the file goes where the answer says.
  EXPECT_EQ(view.saveSuggested, destination / "agrupamento.csv");
  EXPECT_TRUE(view.messages.empty());
  const std::vector<std::string> lines = SplitCrLf(ReadBytes(csv));
  ASSERT_EQ(lines.size(), 2u);
  // Each accented letter is a single byte, such as \xED for í, so the file is in the Latin-1 range
  // and not in UTF-8 like the window's texts. That is why kCompany cannot be reused for the row
  // below.
  EXPECT_EQ(lines[0],
            "Empresa;CNPJ;Per\xEDodo;Origem;Secund\xE1rio;Situa\xE7\xE3o");
  EXPECT_EQ(lines[1],
            "Com\xE9rcio de Alimentos S\xE3o Jo\xE3o Ltda;12.345.678/0001-95;"
            "01/11/2026 a 30/11/2026;origem.txt;secundario.txt;agrupado");
}

}  // namespace
}  // namespace calvetor::testing
