/*
 * Judges, before a merge, whether two input files belong together, and words how their type-10
 * lines differ. ReadFirstLine fetches one line from each file, Compare decodes both, and
 * CompareHeaders cuts the fields out and lists those that differ, for DifferencesText to turn into
 * a sentence. MergePairRefusal runs the whole chain among its other checks and returns the first
 * refusal that applies, while HeaderDifferences only compares. The functions share no state: each
 * hands its result on by value.
 */
#include "merge/pair_guard.hpp"

#include "records/layout/company_records.hpp"
#include "records/layout/date_parts.hpp"
#include "records/line_reader.hpp"
#include "records/record_lines.hpp"
#include "records/record_types.hpp"

namespace calvetor {
namespace {

namespace k10 = layout::k10;

// Cuts blanks at the end only, so "123  " gives "123". A field of nothing but blanks gives an
// empty string, as find_last_not_of then returns npos.
std::string Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(
      text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string DateText(std::string_view date) {
  return layout::DateForPeople(date);
}

// Both dates go into one string, so a change in either of them, or in both, counts as a single
// difference of period.
std::string PeriodText(std::string_view line) {
  return DateText(k10::periodStart.of(line)) + " a " +
         DateText(k10::periodEnd.of(line));
}

HeaderComparison Compare(const FirstLine& origin, const FirstLine& secondary) {
  // Fields are cut by position, so the decoding has to come first: an accented letter takes two
  // bytes in UTF-8 and would shift the columns after it.
  const DecodedLine origin10 = DecodeFirstLine(origin.text);
  const DecodedLine secondary10 = DecodeFirstLine(secondary.text);
  return {CompareHeaders(origin10.text, secondary10.text), origin10.encoding,
          secondary10.encoding};
}

// A secondary that cannot be read is left to the merge to name.
RecordLines SecondaryLines(const std::filesystem::path& secondary) {
  // This starting value is what remains when RecordLinesOf fails, since the captured failure is
  // dropped. MergePairRefusal then takes its default case and refuses nothing.
  RecordLines lines = RecordLines::Records;
  CaptureFailure([&] { lines = RecordLinesOf(secondary, FileRole::Secondary); },
                 FileRole::Secondary, secondary);
  return lines;
}

}  // namespace

std::optional<CompanyPeriod> CompanyPeriodOf(std::string_view line10) {
  if (!line10.starts_with(kCompanyType)) return std::nullopt;
  return CompanyPeriod{Trimmed(k10::cnpj.of(line10)),
                       Trimmed(k10::ie.of(line10)), PeriodText(line10)};
}

FirstLine ReadFirstLine(const std::filesystem::path& file, FileRole role) {
  FirstLine first;
  // The lambda fills `first` by reference. A failure on opening leaves `empty` false and `text`
  // empty, so an unreadable file is not mistaken for one without bytes.
  first.failure = CaptureFailure(
      [&] {
        LineReader reader(role, file);
        reader.open();
        // Taken from the size, not from the line: a file that begins with a blank line also has an
        // empty `text`, yet is not empty.
        first.empty = reader.stampAtOpen().size == 0;
        std::string_view line;
        // Copied into the string, because the reader behind the view ends with this block.
        if (reader.next(line)) first.text = line;
      },
      role, file);
  return first;
}

std::vector<HeaderDifference> CompareHeaders(std::string_view origin10,
                                             std::string_view secondary10) {
  std::vector<HeaderDifference> differences;
  const std::optional<CompanyPeriod> origin = CompanyPeriodOf(origin10);
  const std::optional<CompanyPeriod> secondary = CompanyPeriodOf(secondary10);
  // A missing record 10 on either side gives the same empty list as two that agree, so
  // MergePairRefusal goes on to its later checks.
  if (!origin || !secondary) return differences;
  const auto compare = [&](std::string_view what, const std::string& one,
                           const std::string& other) {
    // HeaderDifference keeps `what` as a view, so the names passed below must be literals or other
    // text that outlives the list.
    if (one != other) differences.push_back({what, one, other});
  };
  compare("CNPJ", origin->cnpj, secondary->cnpj);
  compare("Inscrição Estadual", origin->stateRegistration,
          secondary->stateRegistration);
  compare("período", origin->period, secondary->period);
  return differences;
}

// Nothing is known of a file that cannot be read: the merge says why.
HeaderComparison HeaderDifferences(const std::filesystem::path& origin,
                                   const std::filesystem::path& secondary) {
  return Compare(ReadFirstLine(origin, FileRole::Origin),
                 ReadFirstLine(secondary, FileRole::Secondary));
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

// The order of the checks decides which refusal is given when several apply. UTF-16 is tested on
// both files before binary data, so a file that would pass for both is not reported as binary.
std::optional<Failure> MergePairRefusal(const std::filesystem::path& origin,
                                        const std::filesystem::path& secondary,
                                        bool allowDifferentHeader) {
  const FirstLine originStart = ReadFirstLine(origin, FileRole::Origin);
  const FirstLine secondaryStart =
      ReadFirstLine(secondary, FileRole::Secondary);
  // Neither the records 10 nor any other line of UTF-16 text can be read.
  if (LooksUtf16(originStart.text)) {
    return Failure(FailureKind::Utf16Text, FileRole::Origin, origin);
  }
  if (LooksUtf16(secondaryStart.text)) {
    return Failure(FailureKind::Utf16Text, FileRole::Secondary, secondary);
  }
  if (LooksBinary(originStart.text)) {
    return Failure(FailureKind::BinaryData, FileRole::Origin, origin);
  }
  if (LooksBinary(secondaryStart.text)) {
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
      // The detail holds the differences alone; the two encodings travel in fields of their own,
      // without the note that the other DifferencesText puts in front.
      failure.detail = DifferencesText(comparison.differences);
      failure.encoding = comparison.originEncoding;
      failure.otherEncoding = comparison.secondaryEncoding;
      return failure;
    }
  }
  // Comes last because it goes back to the file itself, where the checks above needed only the two
  // first lines. Binary data can therefore still turn up here after the first line has passed.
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
