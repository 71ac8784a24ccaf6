/*
 * Judges a registration in steps, any of which may settle the verdict: blanks, the exempt word,
 * the state, then the digits by length, fixed part and check digits. The first failure is the one
 * returned, so later steps rely on earlier ones, above all on the length being right before digits
 * are indexed. Nothing is kept between calls.
 */
#include "check/state_registration.hpp"

#include "check/field_values.hpp"
#include "check/state_registration_forms.hpp"

namespace calvetor::check {
namespace {

using registration::CheckDigit;
using registration::RegistrationForm;
using registration::StateRule;

constexpr std::string_view kExempt = "ISENTO";
constexpr char kProducerLetter = 'P';

// Whether the digits at `form.fixed_at` are one of the alternatives.
bool FixedDigitsHold(const RegistrationForm& form, std::string_view digits) {
  if (form.fixed.empty()) return true;
  // Alternatives share one width, so the first gives it: "07|08" gives 2, and a list without a bar
  // its whole size.
  const std::size_t width = form.fixed.substr(0, form.fixed.find('|')).size();
  return IsOneOf(digits.substr(form.fixed_at, width), form.fixed);
}

bool CheckDigitsHold(const RegistrationForm& form, std::string_view digits) {
  for (const CheckDigit& check : form.check_digits) {
    if (check.weights.empty()) continue;
    const int sum = registration::WeightedSum(digits, check.weights);
    // The check digit sits right after its weighted digits. For 240000048 with weights 9 to 2 the
    // sum is 18 + 32 + 8 = 58, 58 mod 11 is 3, and 11 - 3 = 8 is the ninth digit.
    if (registration::DigitFromSum(check.rule, sum) !=
        registration::DigitAt(digits, check.weights.size())) {
      return false;
    }
  }
  return form.special == nullptr || form.special(digits);
}

RegistrationVerdict JudgeDigits(const StateRule& state, bool producer,
                                std::string_view digits) {
  for (const RegistrationForm& form : state.forms) {
    // The first form of this length and kind decides, so a state must not list two; SP's two
    // twelve-digit forms differ by the producer flag.
    if (form.producer != producer || form.length != digits.size()) continue;
    if (!FixedDigitsHold(form, digits)) return RegistrationVerdict::WrongPrefix;
    return CheckDigitsHold(form, digits) ? RegistrationVerdict::Valid
                                         : RegistrationVerdict::WrongCheckDigit;
  }
  return RegistrationVerdict::WrongLength;
}

bool IssuesProducerForm(const StateRule& state) {
  for (const RegistrationForm& form : state.forms) {
    if (form.producer) return true;
  }
  return false;
}

}  // namespace

RegistrationVerdict JudgeStateRegistration(std::string_view uf,
                                           std::string_view field) {
  // The field is left-aligned: only the blanks on the right are padding.
  const std::size_t end = field.find_last_not_of(' ');
  if (end == std::string_view::npos) return RegistrationVerdict::Malformed;
  std::string_view value = field.substr(0, end + 1);
  if (value.find(' ') != std::string_view::npos) {
    return RegistrationVerdict::Malformed;
  }
  if (value == kExempt) return RegistrationVerdict::Exempt;

  const StateRule* state = registration::FindStateRule(uf);
  if (state == nullptr) return RegistrationVerdict::UnknownState;
  // In a state with no producer form a leading P stays in the value, which then fails the digit
  // test as Malformed.
  const bool producer =
      value.front() == kProducerLetter && IssuesProducerForm(*state);
  if (producer) value.remove_prefix(1);
  if (!AllDigits(value)) return RegistrationVerdict::Malformed;
  return JudgeDigits(*state, producer, value);
}

std::string_view RegistrationShape(std::string_view uf) {
  const StateRule* state = registration::FindStateRule(uf);
  return state == nullptr ? std::string_view() : state->shape;
}

}  // namespace calvetor::check
