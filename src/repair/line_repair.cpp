/*
 * Mends one line at a time: UTF-8 is converted, the length fitted to the record width, blanks in
 * numbers turned to zeros, and the fields' shapes checked last. Each step takes a view and returns
 * either that same view, when it changed nothing, or a view of the mended text. That text may
 * stand in buffers the object reuses, so a result must be used before the next call. Reporting is
 * optional and must not affect the text, since a second reading repairs the lines again without a
 * report.
 */
#include "repair/line_repair.hpp"

#include <algorithm>

#include "records/layout/absent_zeros.hpp"
#include "records/layout/record_layout.hpp"
#include "records/record_types.hpp"
#include "records/text_encoding.hpp"

namespace calvetor::repair {
namespace {

using layout::Field;
using layout::FieldKind;
using layout::kRecordWidth;

bool AllBlank(std::string_view text) {
  // Empty text counts as blank too; fitLength relies on this for a line that ends just before its
  // blank last field.
  return text.find_first_not_of(' ') == std::string_view::npos;
}

bool IsRecordLine(std::string_view text) {
  const LineClass kind = RouteOf(text).lineClass;
  return kind != LineClass::Empty && kind != LineClass::Unknown;
}

// Fields whose digits stand for a number: blanks before them are zeros
// written as blanks, and so are all of them in a field the layout writes
// as zeros when absent. Dates, codes and registrations are left alone.
bool IsNumber(FieldKind kind) {
  return kind == FieldKind::Digits || kind == FieldKind::Cnpj ||
         kind == FieldKind::CnpjOrCpf || kind == FieldKind::CompanyCnpj;
}

// Blanks, then digits only, at least one of them.
bool IsBlankLedNumber(std::string_view value) {
  // "  12" passes. "12" fails because nothing leads it, "    " because it has no digit, and " 1 2"
  // because a blank follows a digit.
  const std::size_t digits = value.find_first_not_of(' ');
  if (digits == 0 || digits == std::string_view::npos) return false;
  return std::all_of(value.begin() + static_cast<std::ptrdiff_t>(digits),
                     value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Repair LineChange(RepairKind kind, std::uint64_t number, std::string_view text,
                  std::string before, std::string after) {
  // The values are given by position, so they must follow the order of Repair's members. Callers
  // fill in the field and columns afterwards where a change has them.
  return {kind,
          number,
          std::string(layout::RecordLabel(text)),
          {},
          0,
          0,
          std::move(before),
          std::move(after),
          {}};
}

}  // namespace

std::string& LineRepair::own(std::string_view text) {
  // Compares addresses, not contents: a view that starts at mended_ is already the working copy,
  // and assigning again would be wasted. Such a view must cover all of mended_, as the string is
  // returned whole. Other text is copied first, so the source line is never edited.
  if (text.data() != mended_.data()) mended_.assign(text);
  return mended_;
}

void LineRepair::tellSwaps(const std::vector<CharacterSwap>& swaps,
                           std::string_view text, std::uint64_t number,
                           RepairReport& report) const {
  for (const CharacterSwap& swap : swaps) {
    const RepairKind kind = swap.written == '?' ? RepairKind::NoSuchCharacter
                                                : RepairKind::LetterUnaccented;
    Repair repair = LineChange(kind, number, text, Utf8Of(swap.character),
                               std::string(1, swap.written));
    // Columns are 16-bit in a report, so a swap further along a very long line is told at 65535
    // instead of wrapping round to a small column.
    repair.firstColumn = repair.lastColumn =
        static_cast<std::uint16_t>(std::min<std::size_t>(swap.column, 0xFFFF));
    report.add(std::move(repair));
  }
}

std::string_view LineRepair::convert(const SourceLine& line,
                                     RepairReport* report) {
  std::string_view text = line.text;
  if (!HasHighBytes(text)) return text;
  bool converted = false;
  // A text converted twice over (UTF-8 of UTF-8) reads as UTF-8 again:
  // it is converted until it no longer does, as the checker would see it.
  while (HasHighBytes(text) && Utf8ToWindows1252(text, other_, swaps_)) {
    // After the first pass `text` is a view of buffer_, so the next pass must write into other_
    // rather than over what it reads. `text` is set anew right after the swap, because the old
    // view no longer names the current result.
    std::swap(buffer_, other_);
    text = buffer_;
    converted = true;
    if (report != nullptr) tellSwaps(swaps_, text, line.number, *report);
  }
  if (converted && report != nullptr) {
    // One report covers all passes, from the line as read to the final text; the swaps are told
    // pass by pass above.
    report->add(LineChange(RepairKind::Utf8Text, line.number, text,
                           std::string(line.text), std::string(text)));
  }
  return text;
}

std::string_view LineRepair::fitLength(std::string_view text,
                                       std::uint64_t number) {
  if (text.size() > kRecordWidth) {
    // Only blanks are ever cut. A line of 130 characters whose last four are blank becomes 126 and
    // is told as columns 127 to 130; with anything else there it stays whole.
    if (!AllBlank(text.substr(kRecordWidth))) return text;
    if (tell_) {
      Repair repair =
          LineChange(RepairKind::TrailingBlanks, number, text,
                     std::to_string(text.size()), std::to_string(kRecordWidth));
      repair.firstColumn = kRecordWidth + 1;
      repair.lastColumn = static_cast<std::uint16_t>(
          std::min<std::size_t>(text.size(), 0xFFFF));
      changes_.push_back(std::move(repair));
    }
    return text.substr(0, kRecordWidth);
  }
  if (text.size() == kRecordWidth) return text;
  const layout::RecordLayout* record = layout::LayoutOf(text);
  if (record == nullptr || record->fields.empty()) return text;
  const Field& last = *record->fields.back();
  // Filling is allowed only where the missing end lies wholly in a blank last field. If that field
  // starts at column 121, a line of 120 characters is filled, but one of 119 is left alone, since
  // a character of the field before is missing.
  if (last.kind != FieldKind::Blank || text.size() + 1 < last.first ||
      !AllBlank(last.of(text))) {
    return text;
  }
  if (tell_) {
    Repair repair =
        LineChange(RepairKind::BlankFieldFilled, number, text,
                   std::to_string(text.size()), std::to_string(kRecordWidth));
    repair.field = last.name;
    repair.firstColumn = static_cast<std::uint16_t>(text.size() + 1);
    repair.lastColumn = kRecordWidth;
    changes_.push_back(std::move(repair));
  }
  std::string& filled = own(text);
  filled.resize(kRecordWidth, ' ');
  return filled;
}

std::string_view LineRepair::zeroFill(std::string_view text,
                                      std::uint64_t number) {
  // Fields are read by column below, which needs a line of full width; a line fitLength could not
  // fit is left as it is.
  if (text.size() != kRecordWidth) return text;
  const layout::RecordLayout* record = layout::LayoutOf(text);
  if (record == nullptr) return text;
  // The set of columns where numbers start is kept between calls and rebuilt when the layout
  // changes, so a run of lines of one type builds it once.
  if (record != numbersLayout_) {
    numbersLayout_ = record;
    numberStarts_ = {};
    for (const Field* field : record->fields) {
      if (IsNumber(field->kind)) numberStarts_.addRange(field->first, 1);
    }
  }
  // Most lines: no number starts with a blank, told by one look at the
  // line's blanks.
  const check::ColumnSet blanks = check::ClassesOf(text).blanks;
  if ((blanks.low & numberStarts_.low) == 0 &&
      (blanks.high & numberStarts_.high) == 0) {
    return text;
  }
  for (const Field* field : record->fields) {
    // A blank in its first column is what a blank-led number starts with,
    // and a blank number too.
    if (!IsNumber(field->kind) || text[field->first - 1] != ' ') continue;
    const std::string_view value = field->of(text);
    RepairKind kind = RepairKind::LeadingBlanks;
    if (AllBlank(value) && layout::IsZeroWhenAbsent(*field)) {
      kind = RepairKind::AbsentZeros;
    } else if (!IsBlankLedNumber(value)) {
      continue;
    }
    std::string& owned = own(text);
    // Copied before the fill, which overwrites these very characters in the working copy.
    const std::string before(field->of(owned));
    // "  123" has two leading blanks and becomes "00123". In an all-blank field the search finds
    // nothing and gives npos, so the minimum takes the field's width and every column becomes
    // zero.
    const std::size_t leading =
        std::min<std::size_t>(before.find_first_not_of(' '), field->width);
    std::fill_n(owned.begin() + field->first - 1, leading, '0');
    // From here on `text` is the working copy, so the next field's own() keeps the zeros already
    // written.
    text = owned;
    if (tell_) {
      Repair repair =
          LineChange(kind, number, text, before, std::string(field->of(text)));
      repair.field = field->name;
      repair.firstColumn = field->first;
      repair.lastColumn = field->last();
      changes_.push_back(std::move(repair));
    }
  }
  return text;
}

std::string_view LineRepair::mend(std::string_view text, std::uint64_t number,
                                  RepairReport* report) {
  tell_ = report != nullptr;
  // Changes wait here until the mended line passes the shape check, so a mending that is thrown
  // away is never reported as done.
  changes_.clear();
  const std::string_view mended = zeroFill(fitLength(text, number), number);
  // Both steps hand back the same view when they change nothing, so address and size tell without
  // comparing characters. Size is needed too: cutting trailing blanks keeps the address.
  if (mended.data() == text.data() && mended.size() == text.size()) {
    return text;
  }
  // Whatever was mended, the line now holds the layout's width. A line of
  // a type or subtype without a national layout (a state's 88) has no
  // fields to read: only its blanks were touched.
  const layout::RecordLayout* record = layout::LayoutOf(mended);
  const Field* misplaced = record == nullptr
                               ? nullptr
                               : check::FirstFieldOutOfShape(mended, *record);
  // All or nothing: the mended line is kept when its fields have their shapes, or when there is no
  // layout to check.
  if (misplaced == nullptr) {
    if (report != nullptr) {
      for (Repair& change : changes_) report->add(std::move(change));
    }
    return mended;
  }
  // The mending is dropped and the text returned as it came in, with one report naming the first
  // field out of shape. Length and value are taken from `text`, which is what the copy will hold.
  if (report != nullptr) {
    Repair left = LineChange(RepairKind::FieldsOutOfShape, number, text,
                             std::to_string(text.size()),
                             std::string(misplaced->of(text)));
    left.field = misplaced->name;
    left.firstColumn = misplaced->first;
    left.lastColumn = misplaced->last();
    report->add(std::move(left));
  }
  return text;
}

std::string_view LineRepair::repair(const SourceLine& line,
                                    const std::vector<CharacterSwap>& swaps,
                                    RepairReport* report) {
  if (report != nullptr) tellSwaps(swaps, line.text, line.number, *report);
  const std::string_view text = convert(line, report);
  // A line of no record type keeps its conversion from UTF-8 but is not mended. The test comes
  // after the conversion, so it judges the converted text.
  if (!IsRecordLine(text)) return text;
  return mend(text, line.number, report);
}

}  // namespace calvetor::repair
