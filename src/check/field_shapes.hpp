#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "records/layout/record_layout.hpp"

namespace calvetor::check {

// Columns 1 to 128 of a line, one bit each.
struct ColumnSet {
  std::uint64_t low = 0;   // columns 1 to 64
  std::uint64_t high = 0;  // columns 65 to 128

  void addRange(unsigned first, unsigned width);
  bool holds(const ColumnSet& other) const {
    return (low & other.low) == other.low && (high & other.high) == other.high;
  }
};

// Which of a line's first 126 columns hold digits, and which blanks.
struct ColumnClasses {
  ColumnSet digits;
  ColumnSet blanks;
};
// `line` holds 126 columns at least.
ColumnClasses ClassesOf(std::string_view line);

// A layout's fields as one look at the whole line judges most of them:
// the columns that must be digits (numbers, dates, CNPJs, CFOPs), those
// that must be blank, and the fields that still need a look of their own
// (calendar, check digits, codes, states, registrations). Most lines pass
// every field, and each field costs nothing more than its bits then.
class FieldShape {
 public:
  explicit FieldShape(const layout::RecordLayout& record);

  // False when the layout has a field past column 126.
  bool usable() const { return usable_; }
  // Whether the digit and blank fields of a line of 126 columns or more
  // pass; the other fields are still to be judged.
  bool passesAtAGlance(const ColumnClasses& classes) const {
    return classes.digits.holds(digits_) && classes.blanks.holds(blanks_);
  }
  std::span<const layout::Field* const> others() const { return others_; }

 private:
  ColumnSet digits_;
  ColumnSet blanks_;
  std::vector<const layout::Field*> others_;
  bool usable_ = true;
};

// The shape of a layout LayoutOf gives, made once; null for any other.
const FieldShape* ShapeOf(const layout::RecordLayout& record);

// The first field of a line of 126 columns or more that is out of its
// shape, or null when none is: digits where a number, a date, a CNPJ or a
// CFOP stands, days of the calendar, codes and states of their lists,
// blanks where the layout reserves them. What a line's own bytes cannot
// show to be misplaced is left to the checker: check digits, the form of
// a registration, a text left blank.
const layout::Field* FirstFieldOutOfShape(std::string_view line,
                                          const layout::RecordLayout& record);

}  // namespace calvetor::check
