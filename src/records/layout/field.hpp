#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace calvetor::layout {

// What a field may hold, beyond its width.
enum class FieldKind : std::uint8_t {
  Digits,           // N: digits only, zero-padded
  Date,             // AAAAMMDD, a day of the calendar
  DateOrZero,       // a date, or zeros where the layout allows none
  MonthYear,        // MMAAAA
  Text,             // X: anything
  Required,         // X that must not be blank
  Blank,            // reserved positions
  Cnpj,             // N: a CNPJ, or zeros for a foreign or unknown party
  CnpjOrCpf,        // N: a CNPJ or a zero-padded CPF, or zeros
  CompanyCnpj,      // record 10: a CNPJ or a zero-padded CPF, never zeros
  Ie,               // digits from the left, or ISENTO
  IeOrBlank,        // as Ie, or blank (record 74, possession by the informant)
  IeOrInexistente,  // as Ie, or INEXISTENTE (record 55)
  Uf,               // one of the 27 state codes
  UfOrEx,           // a state code or EX (foreign)
  UfOrExOrBlank,    // as UfOrEx, or blank
  Cfop,             // 4 digits, first one 1, 2, 3, 5, 6 or 7
  Codes,            // one of Field::codes
  RateOrSituation,  // X(4): a rate of four digits, or one of Field::codes
                    // written from the left and blank-padded
};

// A field of a record: where it stands in a line and what it may hold.
// Code reads a line's columns only through these, so each column number
// is written once, in the record's own header.
struct Field {
  std::string_view name;  // as users read it in a finding
  std::uint8_t first;     // 1-based column
  std::uint8_t width;
  FieldKind kind;
  // Codes, RateOrSituation: the values allowed, '|' between them.
  std::string_view codes = {};

  constexpr std::uint16_t last() const {
    return static_cast<std::uint16_t>(first + width - 1);
  }

  // The field's columns that the line holds: all of them when the line
  // reaches the field's last column, the ones before the line's end when
  // it stops inside the field, none when it stops before the field. It
  // never fails, so a short line is the caller's to judge.
  constexpr std::string_view of(std::string_view line) const {
    return first <= line.size() + 1 ? line.substr(first - 1, width)
                                    : std::string_view{};
  }

  // True when the line reaches the field's last column.
  constexpr bool isWhollyIn(std::string_view line) const {
    return last() <= line.size();
  }

  // The same columns under another name, for a rule that speaks of a
  // field of several records as one thing.
  constexpr Field named(std::string_view other) const {
    Field renamed = *this;
    renamed.name = other;
    return renamed;
  }
};

// Fields taken in order, as a key or a record's whole layout. The lists
// in the headers are `constexpr` without `inline`, a copy in each file:
// MinGW's GCC gives an inline array of addresses a different section in
// different files, and its linker then takes the two for two definitions.
using FieldList = std::span<const Field* const>;

// One field over the columns of neighbouring fields, for a key whose
// parts stand side by side and are read as one. Fails to compile unless
// each field starts right after the one before it.
template <std::size_t N>
consteval Field Joined(std::string_view name,
                       const std::array<const Field*, N>& fields) {
  static_assert(N > 0);
  int width = 0;
  for (const Field* field : fields) {
    if (field->first != fields[0]->first + width) {
      throw std::logic_error("the fields do not stand side by side");
    }
    width += field->width;
  }
  return {name, fields[0]->first, static_cast<std::uint8_t>(width),
          FieldKind::Text};
}

// Part of a field's columns, for a field made of parts read apart (the
// month and year of MMAAAA).
consteval Field PartOf(const Field& whole, std::string_view name, int offset,
                       int width) {
  if (offset < 0 || width <= 0 || offset + width > whole.width) {
    throw std::logic_error("the part does not lie inside the field");
  }
  return {name, static_cast<std::uint8_t>(whole.first + offset),
          static_cast<std::uint8_t>(width), whole.kind};
}

// The width of every national record, the totals record's included.
inline constexpr std::size_t kRecordWidth = 126;

// Columns 1 and 2 of every record: its type.
inline constexpr Field kType{"Tipo", 1, 2, FieldKind::Text};
// Column 3 of the records whose subtype is one letter: 60M, 60R, 61R...
inline constexpr Field kSubtype{"Subtipo", 3, 1, FieldKind::Text};

// A CNPJ's digits, 8 of the company, 4 of the branch and 2 check digits; a
// CPF is written in as many, zeros on the left.
inline constexpr std::size_t kCnpjWidth = 14;

}  // namespace calvetor::layout
