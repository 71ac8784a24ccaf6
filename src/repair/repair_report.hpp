#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_summary.hpp"
#include "check/rules.hpp"

namespace calvetor::repair {

// Each kind of change the repair makes, and one it could not make. Every
// change answers a rule of the checker (AnsweredRule).
enum class RepairKind : std::uint8_t {
  LineBreak,         // LF, CR or no break at the end -> CR LF
  ByteOrderMark,     // the UTF-8 mark at the start of the file dropped
  Utf8Text,          // a line in UTF-8 -> Windows-1252
  Utf16Text,         // the file in UTF-16 -> Windows-1252
  LetterUnaccented,  // a letter Windows-1252 lacks -> the same without accent
  TrailingBlanks,    // blanks past column 126 cut
  BlankFieldFilled,  // a short line's missing trailing blank field filled
  LeadingBlanks,     // a numeric field's leading blanks -> zeros
  AbsentZeros,       // a blank number the layout writes as zeros -> zeros
  AfterTotals,       // a line after the last type-90 line dropped
  LineMoved,         // a line put in its place among the types and inside one
  Repeated75,        // a type-75 line identical to an earlier one dropped
  RepeatedLine,      // a line identical to an earlier one of its type dropped
  Unused75,          // a type-75 line whose code no line uses dropped
  TotalsRebuilt,     // a type-90 line written anew from the lines written
  NoSuchCharacter,   // not mended: a character Windows-1252 lacks, now '?'
  FieldsOutOfShape,  // not mended: the line mended would have a field
                     // out of its shape, so it stays as it is
};
inline constexpr std::size_t kRepairKindCount =
    static_cast<std::size_t>(RepairKind::FieldsOutOfShape) + 1;

// Whether the kind is a change made, not a defect left.
constexpr bool IsChange(RepairKind kind) {
  return kind != RepairKind::NoSuchCharacter &&
         kind != RepairKind::FieldsOutOfShape;
}

// The rule of the checker that a kind of repair answers.
check::Rule AnsweredRule(RepairKind kind);

// Whether a finding of this rule is always mended by the repair, whatever
// the line: what a merge's summary may promise of it.
bool AlwaysMended(check::Rule rule);

// Whether the repair may mend this finding: one of a rule AlwaysMended,
// or one that a kind of change answers on a line like its own.
bool MayMend(const check::Finding& finding);

// How many of the errors counted the repair mends whatever the line. When
// that is every error counted, it is the number of errors the repair
// removes; otherwise the repair may remove more (a repeated line dropped
// takes its repeated document with it, a line's encoding mended its
// fields' errors), and only the copy's check tells how many.
std::uint64_t MendableErrors(const check::FindingTally& tally);

// One field of a type-90 line written anew that differs from what the
// file's own line held, and what it is taken from: the company of record
// 10, or the lines written.
struct TotalsChange {
  enum class Part : std::uint8_t {
    Cnpj,          // of record 10
    Registration,  // of record 10
    TypeCount,     // the lines of `type` written
    GrandTotal,    // every line written, type 99
    LineCount,     // column 126: the type-90 lines written
  };
  Part part = Part::TypeCount;
  std::string type;    // TypeCount: the type counted
  std::string before;  // empty: the file's lines had none
  std::string after;   // empty: none any more

  bool operator==(const TotalsChange&) const = default;
};

// One change, or one defect left, at one place of the file repaired.
struct Repair {
  RepairKind kind = RepairKind::LineBreak;
  std::uint64_t line = 0;  // 1-based, in the file read; 0: the whole file
  std::string recordType;  // "54", "60M"; empty when none applies
  std::string_view field;  // the field's name; empty: the whole line
  std::uint16_t firstColumn = 0;
  std::uint16_t lastColumn = 0;
  // What stood there and what stands now: Windows-1252 bytes of the line,
  // except for a UTF-8 line's text before, kept as read; for a line break,
  // the break's bytes; for a line moved, the line it followed, and for a
  // line repeated, the line it repeats (numbers);
  // for a line left out of shape, its length before and the field's value
  // after.
  std::string before;
  std::string after;
  // TotalsRebuilt: what differs from the line it replaces.
  std::vector<TotalsChange> totals;
};

// The changes of one repair, by kind: the count of each, and the first
// ones in full, so that a file with a million repaired lines keeps memory
// flat.
class RepairReport {
 public:
  static constexpr std::size_t kKeptPerKind = 1000;

  void add(Repair repair);
  // Adds the other report's changes, in their order, after these.
  void append(const RepairReport& other);
  void clear();

  std::uint64_t count(RepairKind kind) const {
    return counts_[static_cast<std::size_t>(kind)];
  }
  // Changes made, the defects left (IsChange false) not counted.
  std::uint64_t changes() const;
  // The changes kept, in the order they were made within each kind.
  const std::vector<Repair>& kept() const { return kept_; }

 private:
  std::array<std::uint64_t, kRepairKindCount> counts_{};
  std::vector<Repair> kept_;
};

}  // namespace calvetor::repair
