/*
 * Sets up a flow with two small files on disk and moves it along at the test's pace. A pick queues
 * the dialog's answer in the view and then clicks; a started job waits in the runner, and its
 * outcome waits in the view's posted tasks. finishRuns() works through both queues, so a test can
 * look at the window before, between and after.
 */
#include "flow_harness.hpp"

#include <algorithm>

#include "support/record_lines.hpp"

namespace calvetor::testing {

namespace {

std::string TotalsLine(std::string_view blocks) {
  std::string line = Rec("901234567800019512345678901  " + std::string(blocks));
  // Overwrites the last column of the finished line, where the layout keeps the number of type-90
  // lines.
  line.back() = '1';
  return line;
}

}  // namespace

// HeaderlessLines() picks from these by position, so adding or moving a line here changes that
// file too.
std::vector<std::string> OriginLines() {
  return {
      Rec("10123456780001951234567890    LOJA EXEMPLO LTDA                  "
          "SAO PAULO                     SP0000000000202010012020103133"),
      Rec("11RUA DAS FLORES                     00100                      "
          "CENTRO         01001000JOANA SILVA                 001133334444"),
      Rec("50123456780001951234567890    20201005SP01  "
          "0000010005P000000010000"),
      Rec("50123456780001951234567890    20201007SP01  "
          "0000010006P000000020000"),
      Rec("51123456780001951234567890    20201005SP0010000010005000000010000"),
      TotalsLine("50000000025100000001990000000006"),
  };
}

// The first two lines match the origin's, giving the same company and month, while the invoice is
// another one. The totals count one line each of types 50, 51 and 54, and six in all.
std::vector<std::string> SecondaryLines() {
  return {
      Rec("10123456780001951234567890    LOJA EXEMPLO LTDA                  "
          "SAO PAULO                     SP0000000000202010012020103133"),
      Rec("11RUA DAS FLORES                     00100                      "
          "CENTRO         01001000JOANA SILVA                 001133334444"),
      Rec("50123456780001951234567890    20201012SP01  "
          "0000020001P000000030000"),
      Rec("51123456780001951234567890    20201012SP0010000020001000000030000"),
      Rec("54123456780001951234567890    01  0000020001101  001PROD0001     "),
      TotalsLine("5000000001510000000154000000019900000006"),
  };
}

std::vector<std::string> HeaderlessLines() {
  const auto origin = OriginLines();
  return {origin[2], origin[3], origin[4]};
}

std::string UnknownTypeLine() { return Rec("ZZ linha que nao e registro"); }

void WriteLines(const std::filesystem::path& path,
                const std::vector<std::string>& lines) {
  WriteBytes(path, CrLf(lines));
}

// `flow` is built from `view` and `runner`, so it must stay declared after them in the class. When
// another runner is given, `runner` never receives a job, and finishRuns() runs only what has been
// posted by then, without waiting for that runner.
FlowHarness::FlowHarness(jobs::JobSteps engine,
                         std::shared_ptr<JobRunner> otherRunner)
    : flow(view,
           {std::move(engine), otherRunner ? std::move(otherRunner) : runner,
            kProgressDelay}) {
  WriteLines(origin, OriginLines());
  WriteLines(secondary, SecondaryLines());
  flow.open();
}

void FlowHarness::pickOrigin(const std::filesystem::path& path) {
  // Assigning replaces the whole queue, so an answer left over from an earlier dialog cannot be
  // taken by this one.
  view.pickAnswers = {path.empty() ? std::nullopt : std::optional(path)};
  flow.pickOrigin();
}

void FlowHarness::pickSecondary(const std::filesystem::path& path) {
  view.pickAnswers = {path.empty() ? std::nullopt : std::optional(path)};
  flow.pickSecondary();
}

void FlowHarness::type(const std::string& name) {
  view.text[Control::TxtNomeArqDestino] = name;
  view.selectedAll.reset();
}

void FlowHarness::finishRuns() {
  // An outcome may start the next run (the report asked for in a message).
  do {
    while (!runner->jobs.empty()) runner->runNext();
  } while (view.runPosted() > 0 && !runner->jobs.empty());
}

void FlowHarness::mergeIntoAgrupado() {
  pickBoth();
  type("Agrupado");
  flow.execute();
  finishRuns();
}

std::vector<std::string> FlowHarness::entries() const {
  std::vector<std::string> entries;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(dir.path()))
    entries.push_back(
        entry.path().lexically_relative(dir.path()).generic_string());
  // Directory iteration has no set order, so sorting is what lets tests compare with a fixed list.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string FlowHarness::folderText() const {
  return PathText(dir.path()) + "/";
}

}  // namespace calvetor::testing
