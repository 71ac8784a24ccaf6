// The registrations each of the 27 states issues. Where states' own texts
// and the validator's tables disagree on the digits a number starts with,
// every set still in use is accepted: a number the state really issued
// must not be reported.
#include <algorithm>
#include <array>

#include "check/state_registration_forms.hpp"

namespace calvetor::check::registration {
namespace {

using enum DigitRule;

// Weights, left to right.
constexpr std::uint8_t k8To2[] = {8, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t k10To2[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kThirteenFirst[] = {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kThirteenSecond[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kMatoGrosso[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kMinasSecond[] = {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kParanaFirst[] = {3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kParanaSecond[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kPernambucoOld[] = {5, 4, 3, 2, 1, 9, 8,
                                           7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kRio[] = {2, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kRioGrandeDoSul[] = {2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::uint8_t kRondonia[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
// Rondônia's older numbers leave the municipality, their first three
// digits, out of the sum.
constexpr std::uint8_t kRondoniaOld[] = {0, 0, 0, 6, 5, 4, 3, 2};
constexpr std::uint8_t kRoraima[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::uint8_t kSaoPauloFirst[] = {1, 3, 4, 5, 6, 7, 8, 10};
constexpr std::uint8_t kSaoPauloSecond[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};
// Tocantins' older numbers leave the category, digits 3 and 4, out.
constexpr std::uint8_t kTocantinsOld[] = {9, 8, 0, 0, 7, 6, 5, 4, 3, 2};

constexpr CheckDigit k9To2Eleven = {k9To2, kEleven};

// Nine digits, a fixed start, one check digit over the eight before it:
// the form most states issue.
constexpr RegistrationForm NineDigits(std::string_view fixed = {}) {
  return {.length = 9, .fixed = fixed, .check_digits = {k9To2Eleven}};
}

constexpr RegistrationForm kAcre[] = {
    {.length = 13,
     .fixed = "01",
     .check_digits = {{{kThirteenFirst}, {kThirteenSecond}}}}};
// The type of company in the third digit is not checked: numbers with
// types outside the published list are in use.
constexpr RegistrationForm kAlagoas[] = {NineDigits("24")};
constexpr RegistrationForm kAmapa[] = {
    {.length = 9, .fixed = "03", .special = AmapaCheckHolds}};
constexpr RegistrationForm kNineDigits[] = {NineDigits()};
constexpr RegistrationForm kBahia[] = {
    {.length = 8, .special = BahiaCheckHolds},
    {.length = 9, .special = BahiaCheckHolds}};
// 08 came into use once the numbers starting with 07 ran out.
constexpr RegistrationForm kDistritoFederal[] = {
    {.length = 13,
     .fixed = "07|08",
     .check_digits = {{{kThirteenFirst}, {kThirteenSecond}}}}};
constexpr RegistrationForm kGoias[] = {
    {.length = 9,
     .fixed = "10|11|15|20|21|22|23|24|25|26|27|28|29",
     .special = GoiasCheckHolds}};
constexpr RegistrationForm kMaranhao[] = {NineDigits("12")};
// Nine digits are the eleven without their two leading zeros, which add
// nothing to the sum.
constexpr RegistrationForm kMatoGrossoForms[] = {
    NineDigits(), {.length = 11, .check_digits = {{{kMatoGrosso}}}}};
constexpr RegistrationForm kMatoGrossoDoSul[] = {NineDigits("28|50")};
constexpr RegistrationForm kMinasGerais[] = {
    {.length = 13,
     .check_digits = {{{kMinasSecond}}},
     .special = MinasFirstCheckHolds}};
constexpr RegistrationForm kPara[] = {NineDigits("15|75|76|77|78|79")};
constexpr RegistrationForm kParana[] = {
    {.length = 10, .check_digits = {{{kParanaFirst}, {kParanaSecond}}}}};
// The nine-digit numbers replaced the fourteen-digit ones, still found in
// older records.
constexpr RegistrationForm kPernambuco[] = {
    {.length = 9, .check_digits = {{{k8To2}, {k9To2}}}},
    {.length = 14, .check_digits = {{{kPernambucoOld, kElevenUnits}}}}};
constexpr RegistrationForm kRioDeJaneiro[] = {
    {.length = 8, .check_digits = {{{kRio}}}}};
constexpr RegistrationForm kRioGrandeDoNorte[] = {
    NineDigits("20"),
    {.length = 10, .fixed = "20", .check_digits = {{{k10To2}}}}};
// The first three digits name a municipality; the codes in use are not
// published, so none is refused.
constexpr RegistrationForm kRioGrandeDoSulForms[] = {
    {.length = 10, .check_digits = {{{kRioGrandeDoSul}}}}};
// Municipality codes, the start of the older form, begin at 1.
constexpr RegistrationForm kRondoniaForms[] = {
    {.length = 9,
     .fixed = "1|2|3|4|5|6|7|8|9",
     .check_digits = {{{kRondoniaOld, kElevenUnits}}}},
    {.length = 14, .check_digits = {{{kRondonia, kElevenUnits}}}}};
constexpr RegistrationForm kRoraimaForms[] = {
    {.length = 9,
     .fixed = "24",
     .check_digits = {{{kRoraima, kRemainderOfNine}}}}};
// A rural producer's number: P, 0, eight digits weighted like the first
// check digit of the other form, the check digit, and three digits that
// no check covers.
constexpr RegistrationForm kSaoPaulo[] = {
    {.length = 12,
     .check_digits = {{{kSaoPauloFirst, kRemainderUnits},
                       {kSaoPauloSecond, kRemainderUnits}}}},
    {.length = 12,
     .producer = true,
     .fixed = "0",
     .check_digits = {{{kSaoPauloFirst, kRemainderUnits}}}}};
// The older form holds its category in digits 3 and 4.
constexpr RegistrationForm kTocantins[] = {
    NineDigits(),
    {.length = 11,
     .fixed_at = 2,
     .fixed = "01|02|03|99",
     .check_digits = {{{kTocantinsOld}}}}};

constexpr std::array<StateRule, 27> kStates = {{
    {"AC", "13 dígitos, começando por 01", kAcre},
    {"AL", "9 dígitos, começando por 24", kAlagoas},
    {"AM", "9 dígitos", kNineDigits},
    {"AP", "9 dígitos, começando por 03", kAmapa},
    {"BA", "8 ou 9 dígitos", kBahia},
    {"CE", "9 dígitos", kNineDigits},
    {"DF", "13 dígitos, começando por 07 ou 08", kDistritoFederal},
    {"ES", "9 dígitos", kNineDigits},
    {"GO", "9 dígitos, começando por 10, 11, 15 ou 20 a 29", kGoias},
    {"MA", "9 dígitos, começando por 12", kMaranhao},
    {"MG", "13 dígitos", kMinasGerais},
    {"MS", "9 dígitos, começando por 28 ou 50", kMatoGrossoDoSul},
    {"MT", "9 ou 11 dígitos", kMatoGrossoForms},
    {"PA", "9 dígitos, começando por 15 ou 75 a 79", kPara},
    {"PB", "9 dígitos", kNineDigits},
    {"PE", "9 ou 14 dígitos", kPernambuco},
    {"PI", "9 dígitos", kNineDigits},
    {"PR", "10 dígitos", kParana},
    {"RJ", "8 dígitos", kRioDeJaneiro},
    {"RN", "9 ou 10 dígitos, começando por 20", kRioGrandeDoNorte},
    {"RO", "14 dígitos, ou 9 sem começar por 0", kRondoniaForms},
    {"RR", "9 dígitos, começando por 24", kRoraimaForms},
    {"RS", "10 dígitos", kRioGrandeDoSulForms},
    {"SC", "9 dígitos", kNineDigits},
    {"SE", "9 dígitos", kNineDigits},
    {"SP", "12 dígitos, ou P e 12 dígitos começando por 0", kSaoPaulo},
    {"TO", "9 dígitos, ou 11 com 01, 02, 03 ou 99 no 3º e 4º", kTocantins},
}};

}  // namespace

const StateRule* FindStateRule(std::string_view uf) {
  const auto found =
      std::find_if(kStates.begin(), kStates.end(),
                   [uf](const StateRule& rule) { return rule.uf == uf; });
  return found == kStates.end() ? nullptr : &*found;
}

}  // namespace calvetor::check::registration
