#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "records/layout/field.hpp"

namespace calvetor::check {

// Tests of single field values, shared by the rules of every record type.

bool AllDigits(std::string_view text);
bool AllBlank(std::string_view text);
bool AllZeros(std::string_view text);

// AAAAMMDD naming a day of the calendar.
bool IsCalendarDate(std::string_view text);
// MMAAAA with a month from 01 to 12.
bool IsMonthYear(std::string_view text);
// The same two, for a value known to hold only digits: most fields have
// had theirs tested with every column of the line at once.
bool IsCalendarDateOfDigits(std::string_view digits8);
bool IsMonthYearOfDigits(std::string_view digits6);
// The last day of the month of a calendar date AAAAMMDD.
int LastDayOfMonth(int year, int month);

// 14 digits whose two last ones are the CNPJ's check digits.
bool IsValidCnpj(std::string_view digits14);
// Twelve digits and capital letters, at least one letter, then two
// digits: the shape of the CNPJs issued from July 2026.
bool IsAlphanumericCnpj(std::string_view text14);
// The two last characters of a CNPJ of either shape are its check digits.
bool HasCnpjCheckDigits(std::string_view text14);
// 11 digits whose two last ones are the CPF's check digits.
bool IsValidCpf(std::string_view digits11);
// 14 digits holding a CNPJ, or a CPF padded with zeros on the left.
bool IsValidCnpjOrCpf(std::string_view digits14);
// The same, for a value known to hold only digits.
bool IsCnpjOrCpfOfDigits(std::string_view digits14);

// The last CNPJ or CPF of 14 digits whose check digits passed, for the
// lines after it: a document's items repeat its CNPJ line after line, and
// the same digits pass again without working their check digits out.
class PassedCnpj {
 public:
  bool holds(std::string_view digits14) const {
    return held_ && digits14.size() == kDigits &&
           std::memcmp(digits_.data(), digits14.data(), kDigits) == 0;
  }
  void keep(std::string_view digits14) {
    if (digits14.size() != kDigits) return;
    std::memcpy(digits_.data(), digits14.data(), kDigits);
    held_ = true;
  }

 private:
  static constexpr std::size_t kDigits = layout::kCnpjWidth;
  std::array<char, kDigits> digits_{};
  bool held_ = false;
};

// Whether a CFOP's first digit names one of its groups: 1, 2 and 3 for
// entries, 5, 6 and 7 for exits. A bit per digit: every document line has
// a CFOP.
inline bool IsCfopGroup(char first) {
  const unsigned digit = static_cast<unsigned char>(first) - unsigned{'0'};
  return digit < 8 && ((0b11101110u >> digit) & 1u) != 0;
}

// One of the 27 state codes, in capitals.
bool IsStateCode(std::string_view text);
// A state field's value: one of the 27 codes, or EX where the kind allows
// a foreign party, or blanks where it allows none (Uf, UfOrEx,
// UfOrExOrBlank).
bool IsStateFieldValue(layout::FieldKind kind, std::string_view value);

// Whether `value` is one of `codes`, a list separated by '|'.
bool IsOneOf(std::string_view value, std::string_view codes);

// Four digits, a rate with two decimals (17% = 1700), or one of `codes`
// written from the left with blanks after it (`F   `, `ISS `).
bool IsRateOrSituation(std::string_view value, std::string_view codes);

}  // namespace calvetor::check
