/*
 * Tests single field values: digits, blanks, dates, check digits, state codes and code lists, with
 * no state kept between calls. The functions ending in OfDigits, and those for check digits, take
 * it that the characters were tested already; their counterparts check length and characters first
 * and then call them. AllDigits, AllBlank and AllZeros are true of an empty value, so a caller
 * that needs a length must test it too.
 */
#include "check/field_values.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "records/layout/date_parts.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace calvetor::check {
namespace {

int Digit(char c) { return c - '0'; }

// Copied, since a field may start at any address; `at` + 8 must not pass the end of the text.
std::uint64_t Word(std::string_view text, std::size_t at) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + at, sizeof word);
  return word;
}

bool AllOf(std::string_view text, char c) {
  // The multiplication puts the character in all eight bytes: a blank gives 0x2020202020202020.
  const std::uint64_t repeated =
      0x0101010101010101 * static_cast<unsigned char>(c);
  const std::size_t size = text.size();
  if (size < 8) {
    // Bytes the short text does not overwrite already match, so only its own can make the
    // comparison fail; an empty text passes.
    std::uint64_t word = repeated;
    if (size > 0) std::memcpy(&word, text.data(), size);
    return word == repeated;
  }
  // The last eight bytes are left to the final look: a text of 14 is read at 0 and then at 6, one
  // of 8 only once.
  for (std::size_t at = 0; at + 8 < size; at += 8) {
    if (Word(text, at) != repeated) return false;
  }
  return Word(text, size - 8) == repeated;
}

// Neither digits nor overflow are tested, so it suits only short values such as a year, a month or
// a day.
int Number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + Digit(c);
  return value;
}

// Mod-11 check digit of `digits` under `weights`, as both the CNPJ and
// the CPF use it: a remainder below 2 gives 0.
template <std::size_t N>
int CheckDigit(std::string_view digits, const std::array<int, N>& weights) {
  int sum = 0;
  for (std::size_t i = 0; i < N; ++i) sum += Digit(digits[i]) * weights[i];
  // A sum of 162 leaves 8 and gives 3; a sum of 23 leaves 1 and gives 0, since 11 - 1 would not be
  // a single digit.
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

// IsStateCode builds its table from this list, so each entry must be two capital letters; their
// order does not matter.
constexpr std::array<std::string_view, 27> kStates = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
    "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
    "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

}  // namespace

// Every field of every line is tested: eight bytes are looked at a time,
// the last eight overlapping those before, and a field shorter than eight
// filled out with digits.
bool AllDigits(std::string_view text) {
  constexpr std::uint64_t kZeros = 0x3030303030303030;
  const auto digits = [](std::uint64_t word) {
    // Both looks are needed: ':' is 0x3A, in the row of digits, but adding 6 makes it 0x40 and
    // takes it out. The sum is only tested when all bytes are in that row, so no carry reaches a
    // neighbour.
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t kSix = 0x0606060606060606;
    // 0x30 to 0x39: in the row of digits, and still there when 6 is added.
    return (word & kHighNibbles) == kZeros &&
           ((word + kSix) & kHighNibbles) == kZeros;
  };
  const std::size_t size = text.size();
  if (size < 8) {
    std::uint64_t word = kZeros;
    if (size > 0) std::memcpy(&word, text.data(), size);
    return digits(word);
  }
  for (std::size_t at = 0; at + 8 < size; at += 8) {
    if (!digits(Word(text, at))) return false;
  }
  return digits(Word(text, size - 8));
}

bool AllBlank(std::string_view text) { return AllOf(text, ' '); }

bool AllZeros(std::string_view text) { return AllOf(text, '0'); }

// `month` must be 1 to 12, as it indexes the table. February has 28 days in 1900 and 29 in 2000.
int LastDayOfMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30,
                                  31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsCalendarDate(std::string_view text) {
  return text.size() == layout::kDateWidth && AllDigits(text) &&
         IsCalendarDateOfDigits(text);
}

bool IsCalendarDateOfDigits(std::string_view text) {
  if (text.size() != layout::kDateWidth) return false;
  const int year = Number(layout::YearOf(text));
  const int month = Number(layout::MonthOf(text));
  const int day = Number(layout::DayOf(text));
  // The month is tested before LastDayOfMonth uses it. Year 0 fails, so a date of zeros has to be
  // allowed by the caller.
  return year > 0 && month >= 1 && month <= 12 && day >= 1 &&
         day <= LastDayOfMonth(year, month);
}

bool IsMonthYear(std::string_view text) {
  return text.size() == 6 && AllDigits(text) && IsMonthYearOfDigits(text);
}

bool IsMonthYearOfDigits(std::string_view text) {
  if (text.size() != 6) return false;
  const int month = Number(text.substr(0, 2));
  // The month comes first: "072026" is month 7 of 2026.
  return month >= 1 && month <= 12 && Number(text.substr(2, 4)) > 0;
}

// A character weighs its code minus that of '0': a digit its value, a
// letter of an alphanumeric CNPJ 17 for A to 42 for Z. The first check
// digit weighs the twelve characters 5 4 3 2 9 8 7 6 5 4 3 2, the second
// the thirteen 6 5 4 3 2 9 8 7 6 5 4 3 2.
bool HasCnpjCheckDigits(std::string_view text) {
#if defined(__SSE2__)
  // Both sums eight characters a step: every line of a file holds a CNPJ
  // or two.
  char padded[16] = {};
  // Reads 14 characters whatever the size of the text, so callers test the length before. The two
  // spare bytes have weight 0 in both sums.
  std::memcpy(padded, text.data(), 14);
  const __m128i values =
      _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(padded)),
                   _mm_set1_epi8('0'));
  // The values are widened to 16 bits by pairing each byte with its sign: 0 for digits and capital
  // letters, all ones for a negative value such as the padding.
  const __m128i sign = _mm_cmpgt_epi8(_mm_setzero_si128(), values);
  const __m128i low = _mm_unpacklo_epi8(values, sign);
  const __m128i high = _mm_unpackhi_epi8(values, sign);
  const auto checkDigit = [&](__m128i lowWeights, __m128i highWeights) {
    __m128i sum = _mm_add_epi32(_mm_madd_epi16(low, lowWeights),
                                _mm_madd_epi16(high, highWeights));
    // Four partial sums are folded into the lowest one: first the two halves are added, then the
    // neighbours.
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    const int remainder = _mm_cvtsi128_si32(sum) % 11;
    return remainder < 2 ? 0 : 11 - remainder;
  };
  // The zero weights keep both check digits out of the first sum, and the second check digit out
  // of its own.
  return checkDigit(_mm_setr_epi16(5, 4, 3, 2, 9, 8, 7, 6),
                    _mm_setr_epi16(5, 4, 3, 2, 0, 0, 0, 0)) ==
             Digit(text[12]) &&
         checkDigit(_mm_setr_epi16(6, 5, 4, 3, 2, 9, 8, 7),
                    _mm_setr_epi16(6, 5, 4, 3, 2, 0, 0, 0)) == Digit(text[13]);
#else
  static constexpr std::array<int, 12> kFirst = {5, 4, 3, 2, 9, 8,
                                                 7, 6, 5, 4, 3, 2};
  static constexpr std::array<int, 13> kSecond = {6, 5, 4, 3, 2, 9, 8,
                                                  7, 6, 5, 4, 3, 2};
  return CheckDigit(text, kFirst) == Digit(text[12]) &&
         CheckDigit(text, kSecond) == Digit(text[13]);
#endif
}

// The length must come first, as the check digits are read at fixed places. Fourteen zeros pass,
// both sums being 0; a caller that refuses them tests AllZeros.
bool IsValidCnpj(std::string_view digits) {
  return digits.size() == 14 && AllDigits(digits) && HasCnpjCheckDigits(digits);
}

// Judges the form only, not the check digits. The last two characters must be digits, and at least
// one of the others a capital letter: a CNPJ of digits alone gives false.
bool IsAlphanumericCnpj(std::string_view text) {
  if (text.size() != 14 || !AllDigits(text.substr(12))) return false;
  bool letter = false;
  for (const char c : text.substr(0, 12)) {
    if (c >= 'A' && c <= 'Z') {
      letter = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return letter;
}

namespace {

bool HasCpfCheckDigits(std::string_view digits) {
  static constexpr std::array<int, 9> kFirst = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr std::array<int, 10> kSecond = {11, 10, 9, 8, 7,
                                                  6,  5,  4, 3, 2};
  return CheckDigit(digits, kFirst) == Digit(digits[9]) &&
         CheckDigit(digits, kSecond) == Digit(digits[10]);
}

}  // namespace

bool IsValidCpf(std::string_view digits) {
  return digits.size() == 11 && AllDigits(digits) && HasCpfCheckDigits(digits);
}

bool IsValidCnpjOrCpf(std::string_view digits) {
  return digits.size() == 14 && AllDigits(digits) &&
         IsCnpjOrCpfOfDigits(digits);
}

bool IsCnpjOrCpfOfDigits(std::string_view digits) {
  if (digits.size() != 14) return false;
  // A CPF stands in the last 11 of the 14 columns behind three zeros; it is tried only when the
  // whole is no CNPJ.
  return HasCnpjCheckDigits(digits) ||
         (digits.substr(0, 3) == "000" && HasCpfCheckDigits(digits.substr(3)));
}

bool IsStateCode(std::string_view text) {
  // For each first letter, a bit for each second letter of a state: one
  // look instead of up to 27 comparisons, on most lines of a file.
  static constexpr std::array<std::uint32_t, 26> kSecondLetters = [] {
    std::array<std::uint32_t, 26> letters{};
    for (const std::string_view state : kStates) {
      // The entry for 'A' gets bits 2, 11, 12 and 15, for AC, AL, AM and AP.
      letters[static_cast<std::size_t>(state[0] - 'A')] |= std::uint32_t{1}
                                                           << (state[1] - 'A');
    }
    return letters;
  }();
  if (text.size() != 2) return false;
  // A character below 'A' wraps round to a huge number, so the one comparison with 26 refuses both
  // sides and guards the index and the shift.
  const unsigned first = static_cast<unsigned char>(text[0]) - unsigned{'A'};
  const unsigned second = static_cast<unsigned char>(text[1]) - unsigned{'A'};
  return first < 26 && second < 26 && ((kSecondLetters[first] >> second) & 1);
}

bool IsOneOf(std::string_view value, std::string_view codes) {
  while (!codes.empty()) {
    const std::size_t bar = codes.find('|');
    // Whole codes are compared, so "1" does not match "10|20". For the last code `bar` is npos,
    // and substr takes all that is left.
    if (codes.substr(0, bar) == value) return true;
    if (bar == std::string_view::npos) break;
    codes.remove_prefix(bar + 1);
  }
  return false;
}

bool IsRateOrSituation(std::string_view value, std::string_view codes) {
  if (value.size() != 4) return false;
  if (AllDigits(value)) return true;
  // A shorter code is filled out with blanks on the right: "F   " is looked up as "F". A leading
  // blank is refused, as is anything after the first blank; without a blank, all four characters
  // are the code.
  const std::size_t end = value.find(' ');
  return end != 0 && AllBlank(value.substr(std::min(end, value.size()))) &&
         IsOneOf(value.substr(0, end), codes);
}

bool IsStateFieldValue(layout::FieldKind kind, std::string_view value) {
  if (IsStateCode(value)) return true;
  switch (kind) {
    case layout::FieldKind::UfOrEx:
      return value == "EX";
    case layout::FieldKind::UfOrExOrBlank:
      return value == "EX" || AllBlank(value);
    default:
      return false;
  }
}

}  // namespace calvetor::check
