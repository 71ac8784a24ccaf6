#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace calvetor::check {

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
  Codes,            // one of FieldLayout::codes
};

struct FieldLayout {
  std::string_view name;
  std::uint8_t first;  // 1-based column
  std::uint8_t width;
  FieldKind kind;
  std::string_view codes = {};  // Codes: the values allowed, '|' between them

  std::uint16_t last() const { return static_cast<std::uint16_t>(first + width - 1); }
  std::string_view of(std::string_view line) const {
    return line.substr(first - 1, width);
  }
};

struct RecordLayout {
  std::string_view label;  // "50", "60M", "88SME"
  std::span<const FieldLayout> fields;
};

// The layout a line of 126 columns or more follows, chosen by its type and
// subtype; null for the totals record, unknown types and the state subtypes
// of 88 without a national layout.
const RecordLayout* LayoutOf(std::string_view line);

// The record type as users name it: "54", "60M", "61R", "88STES"; the first
// two characters, made printable, for an unknown type.
std::string RecordLabel(std::string_view line);

// The layouts by group, each defined in its own file.
const RecordLayout* CompanyLayoutOf(std::string_view line);     // 10, 11
const RecordLayout* DocumentLayoutOf(std::string_view line);    // 50 to 57, 70, 71, 76, 77
const RecordLayout* ItemisedLayoutOf(std::string_view line);    // 60, 61, 74, 75, 85, 86, 88

}  // namespace calvetor::check
