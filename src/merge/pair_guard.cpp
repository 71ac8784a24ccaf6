#include "merge/pair_guard.hpp"

#include "records/layout/company_records.hpp"
#include "records/layout/date_parts.hpp"
#include "records/line_reader.hpp"
#include "records/record_lines.hpp"
#include "records/record_types.hpp"

namespace calvetor {
namespace {

namespace k10 = layout::k10;

std::string Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(
      text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string DateText(std::string_view date) {
  return layout::DateForPeople(date);
}

std::string PeriodText(std::string_view line) {
  return DateText(k10::periodStart.of(line)) + " a " +
         DateText(k10::periodEnd.of(line));
}

// The start of a file as the guard needs it: whether it has any byte, and
// its first line as written.
struct FileStart {
  bool empty = false;  // opened, and no byte in it
  std::string firstLine;
};

// Nothing is known of a file that cannot be read: the merge says why.
FileStart StartOf(const std::filesystem::path& file, FileRole role) {
  FileStart start;
  CaptureFailure(
      [&] {
        LineReader reader(role, file);
        reader.open();
        start.empty = reader.stampAtOpen().size == 0;
        std::string_view line;
        if (reader.next(line)) start.firstLine = line;
      },
      role, file);
  return start;
}

HeaderComparison Compare(const FileStart& origin, const FileStart& secondary) {
  const DecodedLine origin10 = DecodeFirstLine(origin.firstLine);
  const DecodedLine secondary10 = DecodeFirstLine(secondary.firstLine);
  return {CompareHeaders(origin10.text, secondary10.text), origin10.encoding,
          secondary10.encoding};
}

// A secondary that cannot be read is left to the merge to name.
RecordLines SecondaryLines(const std::filesystem::path& secondary) {
  RecordLines lines = RecordLines::Records;
  CaptureFailure([&] { lines = RecordLinesOf(secondary, FileRole::Secondary); },
                 FileRole::Secondary, secondary);
  return lines;
}

}  // namespace

std::vector<HeaderDifference> CompareHeaders(std::string_view origin10,
                                             std::string_view secondary10) {
  std::vector<HeaderDifference> differences;
  if (!origin10.starts_with(kCompanyType) ||
      !secondary10.starts_with(kCompanyType))
    return differences;
  const auto compare = [&](std::string_view what, std::string origin,
                           std::string secondary) {
    if (origin != secondary) differences.push_back({what, origin, secondary});
  };
  compare("CNPJ", Trimmed(k10::cnpj.of(origin10)),
          Trimmed(k10::cnpj.of(secondary10)));
  compare("Inscrição Estadual", Trimmed(k10::ie.of(origin10)),
          Trimmed(k10::ie.of(secondary10)));
  compare("período", PeriodText(origin10), PeriodText(secondary10));
  return differences;
}

HeaderComparison HeaderDifferences(const std::filesystem::path& origin,
                                   const std::filesystem::path& secondary) {
  return Compare(StartOf(origin, FileRole::Origin),
                 StartOf(secondary, FileRole::Secondary));
}

std::string DifferencesText(const std::vector<HeaderDifference>& differences) {
  std::string text;
  for (const HeaderDifference& difference : differences) {
    if (!text.empty()) text += "; ";
    text += std::string(difference.what) + " " + difference.origin +
            " na ORIGEM e " + difference.secondary + " no SECUNDÁRIO";
  }
  return text;
}

std::string DifferencesText(const HeaderComparison& comparison) {
  std::string note =
      EncodingNote(FileRole::Origin, comparison.originEncoding,
                   FileRole::Secondary, comparison.secondaryEncoding);
  if (!note.empty()) note += "; ";
  return note + DifferencesText(comparison.differences);
}

std::optional<Failure> MergePairRefusal(const std::filesystem::path& origin,
                                        const std::filesystem::path& secondary,
                                        bool allowDifferentHeader) {
  const FileStart originStart = StartOf(origin, FileRole::Origin);
  const FileStart secondaryStart = StartOf(secondary, FileRole::Secondary);
  // Neither the records 10 nor any other line of UTF-16 text can be read.
  if (LooksUtf16(originStart.firstLine)) {
    return Failure(FailureKind::Utf16Text, FileRole::Origin, origin);
  }
  if (LooksUtf16(secondaryStart.firstLine)) {
    return Failure(FailureKind::Utf16Text, FileRole::Secondary, secondary);
  }
  if (LooksBinary(originStart.firstLine)) {
    return Failure(FailureKind::BinaryData, FileRole::Origin, origin);
  }
  if (LooksBinary(secondaryStart.firstLine)) {
    return Failure(FailureKind::BinaryData, FileRole::Secondary, secondary);
  }
  // Merged, it would give a copy of the origin under a new name.
  if (secondaryStart.empty) {
    return Failure(FailureKind::EmptyFile, FileRole::Secondary, secondary);
  }
  if (!allowDifferentHeader) {
    const HeaderComparison comparison = Compare(originStart, secondaryStart);
    if (!comparison.empty()) {
      Failure failure(FailureKind::DifferentCompany, FileRole::Origin, origin);
      failure.otherRole = FileRole::Secondary;
      failure.otherPath = secondary;
      failure.detail = DifferencesText(comparison.differences);
      failure.encoding = comparison.originEncoding;
      failure.otherEncoding = comparison.secondaryEncoding;
      return failure;
    }
  }
  switch (SecondaryLines(secondary)) {
    case RecordLines::NoRecords:
      return Failure(FailureKind::NotRecordFile, FileRole::Secondary,
                     secondary);
    case RecordLines::Binary:
      return Failure(FailureKind::BinaryData, FileRole::Secondary, secondary);
    default:
      return std::nullopt;
  }
}

}  // namespace calvetor
