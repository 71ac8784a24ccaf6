#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The forms of registration each state issues, and the arithmetic their
// check digits share. Internal to the state registration check.
namespace calvetor::check::registration {

// How the weighted sum S of the digits becomes a check digit.
enum class DigitRule : std::uint8_t {
  kEleven,           // 11 - S mod 11, where 10 and 11 give 0
  kElevenUnits,      // 11 - S mod 11, where 10 gives 0 and 11 gives 1
  kRemainderUnits,   // the units digit of S mod 11
  kTen,              // 10 - S mod 10, where 10 gives 0
  kRemainderOfNine,  // S mod 9
};

// One check digit: the digits weighted from the left of the number, one
// weight each (a weight of 0 leaves a digit out); the check digit is the
// one right after them.
struct CheckDigit {
  std::span<const std::uint8_t> weights;
  DigitRule rule = DigitRule::kEleven;
};

// Check digits that no table of weights describes; `digits` holds the
// form's length in digits.
using SpecialCheck = bool (*)(std::string_view digits);

// One form of registration: its length, the digits fixed in it and its
// check digits. All of them must hold.
struct RegistrationForm {
  std::uint8_t length = 0;  // in digits; SP's letter P is not counted
  bool producer = false;    // SP's rural producer form, led by a P
  std::uint8_t fixed_at = 0;
  // The digits allowed from `fixed_at` on, alternatives of equal width
  // separated by '|'; empty when none are fixed.
  std::string_view fixed = {};
  std::array<CheckDigit, 2> check_digits = {};  // unused ones have no weights
  SpecialCheck special = nullptr;
};

struct StateRule {
  std::string_view uf;
  std::string_view shape;  // what the "esperado" column says
  std::span<const RegistrationForm> forms;
};

// The weights of the nine-digit form most states issue.
inline constexpr std::uint8_t k9To2[] = {9, 8, 7, 6, 5, 4, 3, 2};

// The rule of `uf`, or nullptr for a code that is not a state.
const StateRule* FindStateRule(std::string_view uf);

constexpr int DigitAt(std::string_view digits, std::size_t index) {
  return digits[index] - '0';
}

constexpr int WeightedSum(std::string_view digits,
                          std::span<const std::uint8_t> weights) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += DigitAt(digits, i) * weights[i];
  }
  return sum;
}

constexpr int DigitFromSum(DigitRule rule, int sum) {
  switch (rule) {
    case DigitRule::kEleven:
      return sum % 11 < 2 ? 0 : 11 - sum % 11;
    case DigitRule::kElevenUnits:
      return (11 - sum % 11) % 10;
    case DigitRule::kRemainderUnits:
      return sum % 11 % 10;
    case DigitRule::kTen:
      return (10 - sum % 10) % 10;
    case DigitRule::kRemainderOfNine:
      return sum % 9;
  }
  return -1;
}

// The value of the first `count` digits, for the states whose rules turn
// on ranges of numbers.
constexpr int LeadingNumber(std::string_view digits, std::size_t count) {
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    value = value * 10 + DigitAt(digits, i);
  }
  return value;
}

// The check digits of Amapá, Bahia, Goiás and Minas Gerais.
bool AmapaCheckHolds(std::string_view digits);
bool BahiaCheckHolds(std::string_view digits);
bool GoiasCheckHolds(std::string_view digits);
bool MinasFirstCheckHolds(std::string_view digits);

}  // namespace calvetor::check::registration
