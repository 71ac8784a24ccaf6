// State registrations judged by the rules of the state that issued them:
// numbers each state issues, and numbers with a wrong check digit, length
// or leading digits; then how the 14 columns of the field are read.
#include "check/state_registration.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace calvetor::check {

// Names the verdicts in the messages of failed expectations.
void PrintTo(RegistrationVerdict verdict, std::ostream* out) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "Valid",       "Exempt",          "Malformed",   "WrongLength",
      "WrongPrefix", "WrongCheckDigit", "UnknownState"};
  *out << kNames[static_cast<std::size_t>(verdict)];
}

namespace {

using namespace std::literals;
using enum RegistrationVerdict;

constexpr std::size_t kFieldWidth = 14;

// Numbers of one state, by the verdict each must get.
struct StateNumbers {
  std::string_view uf;
  std::vector<std::string_view> valid = {};
  std::vector<std::string_view> wrong_check_digit = {};
  std::vector<std::string_view> wrong_length = {};
  std::vector<std::string_view> wrong_prefix = {};
};

const std::vector<StateNumbers>& AllStates() {
  static const std::vector<StateNumbers> states = {
      // Acre: 13 digits starting 01, two check digits.
      {.uf = "AC",
       .valid = {"0100482300112", "0108368143106", "0134954147457",
                 "0100826700108"},
       .wrong_check_digit = {"0100482300113", "0108368143116"},
       .wrong_length = {"01083681431060", "010048230011"},
       .wrong_prefix = {"0208368143106"}},
      // Alagoas: the type of company in the third digit is not checked
      // (241000009).
      {.uf = "AL",
       .valid = {"240000048", "248659758", "247424170", "245008403",
                 "241000009"},
       .wrong_check_digit = {"240000049"},
       .wrong_length = {"2486597584", "24000004"},
       .wrong_prefix = {"250000048"}},
      // Amapá: the constants of the sum follow the range of the number; the
      // base 03000000 lies outside every range (030000009).
      {.uf = "AP",
       .valid = {"030123459", "030000080", "030000160", "030170011",
                 "030170020", "030170071", "030190231", "036029572",
                 "030000009"},
       .wrong_check_digit = {"030170072", "030170070"},
       .wrong_length = {"0301700712"},
       .wrong_prefix = {"040123459"}},
      // Amazonas: no fixed digits; a sum below 11 follows the same rule.
      {.uf = "AM",
       .valid = {"999999990", "049009761", "041502728", "784546770",
                 "000000019"},
       .wrong_check_digit = {"049009762"},
       .wrong_length = {"7845467701", "04900976"}},
      // Bahia: 8 or 9 digits, modulus 10 or 11 by one digit, the last check
      // digit computed first.
      {.uf = "BA",
       .valid = {"12345663", "61234557", "100000306", "123456748", "74219145",
                 "778514741", "160000300", "04772253"},
       .wrong_check_digit = {"12345664", "12345653", "778514740", "62345663"},
       .wrong_length = {"0012345636", "1234563"}},
      // Ceará: no fixed digits.
      {.uf = "CE",
       .valid = {"060000015", "068632592", "063059509", "177509740"},
       .wrong_check_digit = {"060000016"},
       .wrong_length = {"0853511942", "06000015"}},
      // Distrito Federal: numbers starting 08 as well as 07.
      {.uf = "DF",
       .valid = {"0730000100109", "0754002000176", "0754002000508",
                 "0765644303076", "0800207300101", "0842163500190"},
       .wrong_check_digit = {"0730000100108", "0754002000186"},
       .wrong_length = {"07008368143094"},
       .wrong_prefix = {"0108368143017"}},
      // Espírito Santo.
      {.uf = "ES",
       .valid = {"999999990", "082223548", "639191444", "000002976"},
       .wrong_check_digit = {"999999991"},
       .wrong_length = {"0639191444", "99999999"}},
      // Goiás: prefixes old and new; a remainder of 1 in the range 10103105
      // to 10119997 accepts 1 (the older rule) and 0 (the current one), so
      // 101031050 is valid; 11094402 takes 0 or 1.
      {.uf = "GO",
       .valid = {"109876547", "109161793", "102773807", "101031051",
                 "101031191", "100000070", "110944020", "110944021",
                 "159876540", "200000004", "101031050"},
       .wrong_check_digit = {"109876548", "100000071"},
       .wrong_length = {"1091617930"},
       .wrong_prefix = {"121031131"}},
      // Maranhão: 12.
      {.uf = "MA",
       .valid = {"120000385", "126486298", "122052161", "126001049"},
       .wrong_check_digit = {"120000386"},
       .wrong_length = {"1264862980"},
       .wrong_prefix = {"130000385"}},
      // Mato Grosso: 11 digits, or 9 without the two leading zeros.
      {.uf = "MT",
       .valid = {"00130000019", "00131441582", "03667403692", "60474120469",
                 "130000019", "131661388"},
       .wrong_check_digit = {"00130000018"},
       .wrong_length = {"003667403692", "0130000019"}},
      // Mato Grosso do Sul: 28 or 50.
      {.uf = "MS",
       .valid = {"283037598", "287972666", "282909575", "280000030",
                 "500000000"},
       .wrong_check_digit = {"282909576"},
       .wrong_length = {"2879726660"},
       .wrong_prefix = {"292909575"}},
      // Minas Gerais: the first check digit adds the digits of the products.
      {.uf = "MG",
       .valid = {"0623079040081", "4466174458972", "4333908330410",
                 "4333908332560", "5030582370015"},
       .wrong_check_digit = {"0623079040071", "0623079040082"},
       .wrong_length = {"062307904008", "04333908330177"}},
      // Pará: 15 or 75 to 79.
      {.uf = "PA",
       .valid = {"159999995", "750000023", "151774323", "158309782"},
       .wrong_check_digit = {"159999994"},
       .wrong_length = {"0150000006"},
       .wrong_prefix = {"169999995"}},
      // Paraíba: no fixed digits.
      {.uf = "PB",
       .valid = {"060000015", "169993515", "160000017", "334849721"},
       .wrong_check_digit = {"060000016"},
       .wrong_length = {"3348497210", "06000015"}},
      // Paraná: two check digits over 8 digits.
      {.uf = "PR",
       .valid = {"1234567850", "0990224188", "1017957992", "9700050804"},
       .wrong_check_digit = {"1234567851", "1234567860"},
       .wrong_length = {"123456785", "04447953604"}},
      // Pernambuco: 9 digits, or the older 14 whatever their first digits.
      {.uf = "PE",
       .valid = {"032141840", "025009907", "916550648", "123456797",
                 "18100100000049", "18119003256336", "18115003378427",
                 "27100100000048", "18000100000041"},
       .wrong_check_digit = {"032141841", "032141830", "18100100000048"},
       .wrong_length = {"0925870110", "1810010000004"}},
      // Piauí: no fixed digits.
      {.uf = "PI",
       .valid = {"012345679", "194155722", "193016567", "781451892"},
       .wrong_check_digit = {"012345678"},
       .wrong_length = {"0781451892", "01234567"}},
      // Rio de Janeiro: 8 digits.
      {.uf = "RJ",
       .valid = {"99999993", "78045302", "91018039", "62545470"},
       .wrong_check_digit = {"99999994", "91018038"},
       .wrong_length = {"182510350"}},
      // Rio Grande do Norte: 9 or 10 digits starting 20.
      {.uf = "RN",
       .valid = {"200400401", "2000400400", "203009363", "2007693232",
                 "203569881"},
       .wrong_check_digit = {"200400402", "2000400403"},
       .wrong_length = {"20356988104"},
       .wrong_prefix = {"210400401"}},
      // Rio Grande do Sul: no municipality code refused.
      {.uf = "RS",
       .valid = {"2243658792", "0305169149", "1202762660", "9000000802"},
       .wrong_check_digit = {"2243658793"},
       .wrong_length = {"55780132320", "224365879"}},
      // Rondônia: 14 digits, or the older 9 whose municipality starts at 1.
      {.uf = "RO",
       .valid = {"00000000625213", "101625213", "00000000255637",
                 "01078042249629", "01078042249751"},
       .wrong_check_digit = {"00000000625214", "101123456"},
       .wrong_length = {"0000000062521", "001078042249627"},
       .wrong_prefix = {"001625213"}},
      // Roraima: modulus 9.
      {.uf = "RR",
       .valid = {"240061536", "240066281", "240034290", "240021534"},
       .wrong_check_digit = {"240066282"},
       .wrong_length = {"2400615366"},
       .wrong_prefix = {"250066281"}},
      // Santa Catarina.
      {.uf = "SC",
       .valid = {"251040852", "252085442", "917832442", "330430572"},
       .wrong_check_digit = {"251040853"},
       .wrong_length = {"0917832442", "25104085"}},
      // São Paulo: 12 digits, or a rural producer's P, 0 and 11 digits whose
      // last three no check covers.
      {.uf = "SP",
       .valid = {"110042490114", "310035324119", "108354656114", "142270790110",
                 "P011004243002", "P011004243999"},
       .wrong_check_digit = {"110042490115", "110042491114", "P011004244002"},
       .wrong_length = {"11004249011", "1100424901145", "P01100424300"},
       .wrong_prefix = {"P111004244002"}},
      // Sergipe.
      {.uf = "SE",
       .valid = {"271234563", "270779957", "553998498", "017682606"},
       .wrong_check_digit = {"271234564"},
       .wrong_length = {"0553998498", "27123453"}},
      // Tocantins: 9 digits, or the older 11 with category 01, 02, 03 or 99.
      {.uf = "TO",
       .valid = {"29010227836", "29990227836", "01027737427", "290227836",
                 "294467696", "290887780"},
       .wrong_check_digit = {"290227837", "29010227837"},
       .wrong_length = {"2944676960"},
       .wrong_prefix = {"29040227836"}},
  };
  return states;
}

std::string InField(std::string_view number) {
  std::string field(number);
  if (field.size() < kFieldWidth) field.resize(kFieldWidth, ' ');
  return field;
}

void ExpectVerdict(std::string_view uf,
                   const std::vector<std::string_view>& numbers,
                   RegistrationVerdict verdict) {
  for (const std::string_view number : numbers) {
    SCOPED_TRACE(std::string(uf) + " " + std::string(number));
    EXPECT_EQ(JudgeStateRegistration(uf, InField(number)), verdict);
    // Without its padding the number reads the same.
    EXPECT_EQ(JudgeStateRegistration(uf, number), verdict);
  }
}

TEST(StateRegistration, EachStateJudgesItsNumbers) {
  for (const StateNumbers& state : AllStates()) {
    ExpectVerdict(state.uf, state.valid, Valid);
    ExpectVerdict(state.uf, state.wrong_check_digit, WrongCheckDigit);
    ExpectVerdict(state.uf, state.wrong_length, WrongLength);
    ExpectVerdict(state.uf, state.wrong_prefix, WrongPrefix);
  }
}

TEST(StateRegistration, EveryStateHasNumbersOfItsOwn) {
  std::set<std::string_view> covered;
  for (const StateNumbers& state : AllStates()) {
    EXPECT_FALSE(state.valid.empty()) << state.uf;
    EXPECT_FALSE(state.wrong_check_digit.empty()) << state.uf;
    EXPECT_FALSE(state.wrong_length.empty()) << state.uf;
    covered.insert(state.uf);
  }
  EXPECT_EQ(covered.size(), 27u);
}

// How the 14 columns are read, whatever the state.
struct FieldCase {
  std::string_view what;
  std::string_view uf;
  std::string_view field;
  RegistrationVerdict verdict;
};

TEST(StateRegistration, ReadsTheFieldLeftAligned) {
  const FieldCase cases[] = {
      {"ISENTO", "SP", "ISENTO        ", Exempt},
      {"ISENTO in any state", "MG", "ISENTO        ", Exempt},
      {"ISENTO from abroad", "EX", "ISENTO        ", Exempt},
      {"isento in small letters", "SP", "isento        ", Malformed},
      {"ISENTA", "SP", "ISENTA        ", Malformed},
      {"ISENTO led by a blank", "SP", " ISENTO       ", Malformed},
      {"ISENTO and more", "SP", "ISENTO 1      ", Malformed},
      {"9 digits and blanks", "AL", "240000048     ", Valid},
      {"MT's 9 digits and blanks", "MT", "130000019     ", Valid},
      {"BA's 8 digits and blanks", "BA", "12345663      ", Valid},
      {"SP's producer and a blank", "SP", "P011004243002 ", Valid},
      {"14 digits fill the field", "RO", "00000000625213", Valid},
      {"led by a blank", "AL", " 240000048    ", Malformed},
      {"blank inside", "AL", "24000 0048    ", Malformed},
      {"dots and a dash", "AL", "24.000.004-8  ", Malformed},
      {"all blank", "AL", "              ", Malformed},
      {"empty", "AL", "", Malformed},
      {"a letter", "AL", "24000004A     ", Malformed},
      {"a tab", "AL", "240000048\t    ", Malformed},
      {"a NUL", "AL", "240000048\0    "sv, Malformed},
      {"producer's p in small letters", "SP", "p011004243002 ", Malformed},
      {"producer's P outside SP", "MG", "P011004243002 ", Malformed},
      {"two Ps", "SP", "PP11004243002 ", Malformed},
      {"a P alone", "SP", "P             ", WrongLength},
      {"foreign party with digits", "EX", "240000048     ", UnknownState},
      {"blank state", "  ", "240000048     ", UnknownState},
      {"state in small letters", "al", "240000048     ", UnknownState},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JudgeStateRegistration(c.uf, c.field), c.verdict);
  }
}

TEST(StateRegistration, DescribesWhatEachStateIssues) {
  for (const StateNumbers& state : AllStates()) {
    const std::string_view shape = RegistrationShape(state.uf);
    SCOPED_TRACE(state.uf);
    EXPECT_NE(shape.find("dígitos"), std::string_view::npos);
    EXPECT_LE(shape.size(), 60u);
  }
  EXPECT_EQ(RegistrationShape("BA"), "8 ou 9 dígitos");
  EXPECT_EQ(RegistrationShape("AC"), "13 dígitos, começando por 01");
  EXPECT_EQ(RegistrationShape("EX"), "");
  EXPECT_EQ(RegistrationShape(""), "");
}

}  // namespace
}  // namespace calvetor::check
