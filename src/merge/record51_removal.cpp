#include "merge/record51_removal.hpp"

#include <optional>
#include <system_error>

#include "records/line_reader.hpp"
#include "records/line_run_copier.hpp"
#include "records/output_file.hpp"
#include "records/totals_record.hpp"

namespace calvetor {
namespace {

using NativeString = std::filesystem::path::string_type;

bool EndsWithTxt(const NativeString& text) {
  if (text.size() < 4) return false;
  const auto lower = [](auto c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<decltype(c)>(c - 'A' + 'a') : c;
  };
  const std::size_t start = text.size() - 4;
  return text[start] == '.' && lower(text[start + 1]) == 't' &&
         lower(text[start + 2]) == 'x' && lower(text[start + 3]) == 't';
}

void CopyWithout51(const std::filesystem::path& merged,
                   RemovalOutcome& outcome) {
  std::error_code error;
  const auto status = std::filesystem::status(merged, error);
  // Only an ordinary file counts as the merged file; one that cannot even
  // be looked at is reported by the open below with the system's reason.
  if (status.type() != std::filesystem::file_type::regular &&
      status.type() != std::filesystem::file_type::none) {
    Fail(FailureKind::MergedFileMissing, FileRole::Merged, merged);
  }
  if (std::filesystem::is_directory(outcome.copyPath, error)) {
    Fail(FailureKind::IsDirectory, FileRole::Record51Copy, outcome.copyPath);
  }
  LineReader input(FileRole::Merged, merged);
  input.open();
  OutputFile copy(FileRole::Record51Copy, outcome.copyPath,
                  OutputFile::Placement::ReplaceExisting);
  copy.create();
  LineWriter& writer = copy.writer();
  LineRunCopier kept(input, writer);

  std::optional<std::string> keyFrom10;
  std::optional<std::string> keyFrom90;
  WrittenCounts& written = outcome.written;
  std::string_view line;
  while (input.next(line)) {
    const LineRoute route = RouteOf(line);
    if (route.lineClass == LineClass::Totals90) {
      if (!keyFrom90) keyFrom90 = CaptureCompanyKey(line);
      ++outcome.replacedTotalsLines;
      continue;
    }
    if (route.lineClass == LineClass::Section && route.section == kSection51) {
      ++outcome.removed51Lines;
      continue;
    }
    if (route.lineClass == LineClass::Header10 && !keyFrom10) {
      keyFrom10 = CaptureCompanyKey(line);
    }
    kept.take(line);
    if (route.lineClass == LineClass::Section) {
      ++written.sectionLines[route.section];
    } else {
      ++written.headerLines;
    }
  }
  kept.flush();

  const std::string key = keyFrom10 ? *keyFrom10 : keyFrom90 ? *keyFrom90 : "";
  const auto totals =
      BuildTotalsRecord(key, written.sectionLines, writer.linesWritten());
  if (!totals) {
    Fail(FailureKind::CountTooLarge, FileRole::Record51Copy, outcome.copyPath);
  }
  for (const std::string& totalsLine : *totals) writer.writeLine(totalsLine);
  written.totalsLines = totals->size();
  written.totalLines = writer.linesWritten();
  copy.commit();
}

}  // namespace

std::filesystem::path Record51CopyPath(const std::filesystem::path& merged) {
  NativeString text = merged.native();
  if (EndsWithTxt(text)) text.resize(text.size() - 4);
  std::filesystem::path copy(text);
  copy += " Sem Registro 51.txt";
  return copy;
}

RemovalOutcome Record51Removal(const std::filesystem::path& merged) {
  RemovalOutcome outcome;
  outcome.copyPath = Record51CopyPath(merged);
  outcome.failure = CaptureFailure([&] { CopyWithout51(merged, outcome); },
                                   FileRole::Merged, merged);
  if (outcome.failure) outcome.written = WrittenCounts{};
  return outcome;
}

}  // namespace calvetor
