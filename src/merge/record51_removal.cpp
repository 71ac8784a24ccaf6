/*
 * Copies a merged file line by line, leaving out its type-51 and type-90 lines, and ends the copy
 * with totals rebuilt from the lines kept. CopyWithout51 does the work and reports trouble by
 * throwing; Record51Removal turns that into a RemovalOutcome. The totals depend on counts gathered
 * during the copying, so they can be built only after the last kept line is written.
 */
#include "merge/record51_removal.hpp"

#include <optional>
#include <system_error>

#include "records/run_progress.hpp"
#include "records/copy_path.hpp"
#include "records/line_reader.hpp"
#include "records/line_run_copier.hpp"
#include "records/output_file.hpp"
#include "records/totals_record.hpp"

namespace calvetor {
namespace {

// A file the merge would not take as its origin is no merged file either:
// its first line, or its second after a first one that is not, must be
// the company record.
class HeaderCheck {
 public:
  void see(const LineReader& input, LineClass lineClass) {
    if (found_ || input.lineNumber() > 2) return;
    if (lineClass == LineClass::Header10) {
      found_ = true;
    } else if (input.lineNumber() == 2) {
      Fail(FailureKind::MissingHeader, input.role(), input.path());
    }
  }
  // Catches the files too short for see() to refuse: no line at all, or a single line that is not
  // a record 10.
  void atEnd(const LineReader& input) const {
    if (found_) return;
    Fail(input.lineNumber() == 0 ? FailureKind::EmptyFile
                                 : FailureKind::MissingHeader,
         input.role(), input.path());
  }

 private:
  bool found_ = false;
};

void CopyWithout51(const std::filesystem::path& merged,
                   const RunControl& control, RemovalOutcome& outcome) {
  // The merged file first: a missing one, a folder or a pipe is reported
  // as what it is before anything is created.
  LineReader input(FileRole::Merged, merged);
  input.open();
  const std::uint64_t inputBytes = input.stampAtOpen().size;
  RunProgress progress(control, inputBytes, FileRole::Record51Copy,
                       outcome.copyPath);
  input.setMeter(&progress);
  progress.startPass(inputBytes, inputBytes);
  std::error_code error;
  if (std::filesystem::is_directory(outcome.copyPath, error)) {
    Fail(FailureKind::IsDirectory, FileRole::Record51Copy, outcome.copyPath);
  }
  OutputFile copy(FileRole::Record51Copy, outcome.copyPath,
                  OutputFile::Placement::ReplaceExisting);
  copy.create(control.outputTap);
  LineWriter& writer = copy.writer();
  LineRunCopier kept(input, writer);

  std::optional<std::string> key;
  WrittenCounts& written = outcome.written;
  HeaderCheck header;
  std::string_view line;
  while (input.next(line)) {
    const LineRoute route = RouteOf(line);
    // Looks at each line before any is dropped, so the position counts lines of the input: a
    // type-51 line followed by a record 10 is accepted.
    header.see(input, route.lineClass);
    if (route.lineClass == LineClass::Totals90) {
      ++outcome.replacedTotalsLines;
      continue;
    }
    if (route.lineClass == LineClass::Section && route.section == kSection51) {
      ++outcome.removed51Lines;
      continue;
    }
    // The first record 10 gives the key; a later one is still copied and counted as a header line.
    if (route.lineClass == LineClass::Header10 && !key) {
      key = CaptureCompanyKey(line);
    }
    kept.take(line);
    if (route.lineClass == LineClass::Section) {
      ++written.sectionLines[route.section];
    } else if (route.lineClass == LineClass::Header10 ||
               route.lineClass == LineClass::Header11) {
      ++written.headerLines;
    } else {
      ++written.otherLines;
    }
  }
  // The kept lines must reach the writer before its count is read and before the totals lines are
  // added behind them.
  kept.flush();
  header.atEnd(input);

  // The key is set here, as atEnd() throws unless a record 10 was seen. The count passed excludes
  // the totals lines themselves: of 10 lines read, with two of type 51 and one of type 90, it is
  // 7.
  const auto totals =
      BuildTotalsRecord(*key, written.sectionLines, writer.linesWritten());
  if (!totals) {
    Fail(FailureKind::CountTooLarge, FileRole::Record51Copy, outcome.copyPath);
  }
  for (const std::string& totalsLine : *totals) writer.writeLine(totalsLine);
  written.totalsLines = totals->size();
  written.totalLines = writer.linesWritten();
  // Checked before finish(), so that an input altered during the run ends in a failure and not in
  // a finished copy.
  input.checkUnchanged();
  copy.finish(control);
  progress.finish();
}

}  // namespace

std::filesystem::path Record51CopyPath(const std::filesystem::path& merged) {
  return CopyPathBeside(merged, " Sem Registro 51.txt");
}

RemovalOutcome Record51Removal(const std::filesystem::path& merged,
                               const RunControl& control) {
  RemovalOutcome outcome;
  outcome.copyPath = Record51CopyPath(merged);
  outcome.failure =
      CaptureFailure([&] { CopyWithout51(merged, control, outcome); },
                     FileRole::Merged, merged);
  // The counts may stem from a run that broke off halfway, so a failure resets them; the path
  // stays, having been set before the run.
  if (outcome.failure) outcome.written = WrittenCounts{};
  return outcome;
}

}  // namespace calvetor
