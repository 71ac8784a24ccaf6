// The check digits that depend on more than a list of weights: on the
// range of the number (Amapá, Goiás), on one of its digits (Bahia), or on
// the digits of the products (Minas Gerais).
#include "check/state_registration_forms.hpp"

namespace calvetor::check::registration {

// Amapá adds a constant to the sum, and gives a constant for a sum that
// leaves no remainder, both set by the range of the first eight digits.
bool AmapaCheckHolds(std::string_view digits) {
  const int number = LeadingNumber(digits, 8);
  int added = 0;
  int for_no_remainder = 0;
  if (number >= 3000001 && number <= 3017000) {
    added = 5;
  } else if (number >= 3017001 && number <= 3019022) {
    added = 9;
    for_no_remainder = 1;
  }
  const int remainder = (added + WeightedSum(digits, k9To2)) % 11;
  const int digit = remainder == 0   ? for_no_remainder
                    : remainder == 1 ? 0
                                     : 11 - remainder;
  return digit == DigitAt(digits, 8);
}

// Bahia writes its check digits in the reverse of the order it computes
// them: the last one first, over the digits before the pair, then the
// other over those digits and the last one. The digit that picks the
// modulus is the first of eight digits, the second of nine.
bool BahiaCheckHolds(std::string_view digits) {
  const std::size_t base = digits.size() - 2;
  const int selector = DigitAt(digits, digits.size() - 8);
  const bool modulus_eleven = selector == 6 || selector == 7 || selector == 9;
  const DigitRule rule = modulus_eleven ? DigitRule::kEleven : DigitRule::kTen;
  const std::span<const std::uint8_t> weights(k9To2);

  const int last = DigitFromSum(rule, WeightedSum(digits, weights.last(base)));
  if (last != DigitAt(digits, base + 1)) return false;
  const int sum = WeightedSum(digits, weights.last(base + 1).first(base));
  return DigitFromSum(rule, sum + last * 2) == DigitAt(digits, base);
}

// Goiás: a remainder of 1 gives 1 for the numbers from 10103105 to
// 10119997 under the older rule and 0 under the current one, so both are
// accepted there; elsewhere it gives 0. 11094402 was issued with either
// check digit.
bool GoiasCheckHolds(std::string_view digits) {
  const int number = LeadingNumber(digits, 8);
  const int check = DigitAt(digits, 8);
  if (number == 11094402) return check == 0 || check == 1;
  const int remainder = WeightedSum(digits, k9To2) % 11;
  if (remainder == 1 && number >= 10103105 && number <= 10119997) {
    return check == 0 || check == 1;
  }
  return check == (remainder < 2 ? 0 : 11 - remainder);
}

// Minas Gerais' first check digit: a 0 goes in after the third digit,
// the twelve digits are weighted 1, 2, 1, 2, ..., and the digits of the
// products are added; the check digit takes the sum up to a multiple of
// ten.
bool MinasFirstCheckHolds(std::string_view digits) {
  int sum = 0;
  for (std::size_t i = 0; i < 12; ++i) {
    const int digit = i < 3    ? DigitAt(digits, i)
                      : i == 3 ? 0
                               : DigitAt(digits, i - 1);
    const int product = digit * (i % 2 == 0 ? 1 : 2);
    sum += product / 10 + product % 10;
  }
  return (10 - sum % 10) % 10 == DigitAt(digits, 11);
}

}  // namespace calvetor::check::registration
