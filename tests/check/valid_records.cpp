/*
 * Builds a small file of fixed-width lines that the check accepts, and lets a test alter a copy of
 * it. RecordLine starts a blank line and With writes text at a column counted from 1; ValidBody
 * puts such lines together, without any 90 line. The order of the steps matters: alter the body
 * first, then let WithTotals count it and append the 90 lines, then join the lines with FileBytes.
 * Changed takes that whole path for a single field. No state is kept between calls, so a test may
 * freely alter what it gets.
 */
#include "check/valid_records.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "records/totals_record.hpp"

namespace calvetor::testing {
namespace {

// Lies inside the period 20240301 to 20240331 that record 10 declares. A change to that period has
// to move this date and the others written out in ValidBody.
constexpr std::string_view kDate = "20240305";
// Sixteen zeros suit the widest field filled from here. A greater width would still give only
// sixteen, because substr stops at the end of the text, so a wider field needs a longer constant.
constexpr std::string_view kZeros = "0000000000000000";

std::string Zeros(std::size_t width) {
  return std::string(kZeros.substr(0, width));
}

}  // namespace

// The type may be longer than two characters, as in 60M or 88EAN13, and covers as many of the 126
// blanks. Columns that no later call fills stay blank.
RecordLine::RecordLine(std::string_view type) : line_(126, ' ') {
  line_.replace(0, type.size(), type);
}

// Copied over, not replaced: GCC 12 warns wrongly (-Wrestrict) on
// std::string::replace once inlined.
std::string With(std::string line, std::size_t column, std::string_view text) {
  // The column must be at least 1, since 1 is taken from an unsigned number. A text that runs past
  // the end makes the line longer, filled with blanks, and a line is never cut.
  if (line.size() < column - 1 + text.size())
    line.resize(column - 1 + text.size(), ' ');
  // Exactly the length of the text is overwritten, and what follows stays. Writing P1 over P400
  // therefore leaves P100, so a shorter value needs its own trailing blanks.
  std::copy(text.begin(), text.end(),
            line.begin() + static_cast<std::ptrdiff_t>(column - 1));
  return line;
}

// Returns the line itself so that calls can be chained. Where two calls cover the same column, the
// later one wins.
RecordLine& RecordLine::at(std::size_t column, std::string_view text) {
  line_ = With(std::move(line_), column, text);
  return *this;
}

std::vector<std::string> ValidBody() {
  // Each name tells the width in columns. In record 50 a z13 at column 57 fills 57 to 69, so the
  // next field starts at 70.
  const std::string z13 = Zeros(13), z12 = Zeros(12), z14 = Zeros(14),
                    z16 = Zeros(16);
  // Numbers with a check digit must keep it right when edited. In 88EAN13 the first twelve digits
  // of 7891234567895 give 36 in the odd places and 33 in the even ones; 36 + 3 x 33 = 135, which
  // is 5 short of 140, hence the final 5.
  return {
      RecordLine("10")
          .at(3, kCompanyCnpj)
          .at(17, "110042490114")
          .at(31, "EMPRESA TESTE LTDA")
          .at(66, "SAO PAULO")
          .at(96, "SP")
          .at(98, Zeros(10))
          .at(108, "20240301")
          .at(116, "20240331")
          .at(124, "331"),
      RecordLine("11")
          .at(3, "RUA UM")
          .at(37, "00010")
          .at(64, "CENTRO")
          .at(79, "01001000")
          .at(87, "FULANO")
          .at(115, "001133334444"),
      RecordLine("50")
          .at(3, kPartnerCnpj)
          .at(17, "ISENTO")
          .at(31, kDate)
          .at(39, "SP")
          .at(41, "01")
          .at(43, "1")
          .at(46, "000123")
          .at(52, "5102")
          .at(56, "P")
          .at(57, z13)
          .at(70, z13)
          .at(83, z13)
          .at(96, z13)
          .at(109, z13)
          .at(122, "1800N"),
      RecordLine("51")
          .at(3, kPartnerCnpj)
          .at(17, "ISENTO")
          .at(31, kDate)
          .at(39, "SP")
          .at(41, "1")
          .at(44, "000123")
          .at(50, "5102")
          .at(54, z13)
          .at(67, z13)
          .at(80, z13)
          .at(93, z13)
          .at(126, "N"),
      RecordLine("53")
          .at(3, kPartnerCnpj)
          .at(17, "ISENTO")
          .at(31, kDate)
          .at(39, "SP")
          .at(41, "01")
          .at(43, "1")
          .at(46, "000123")
          .at(52, "5102")
          .at(56, "P")
          .at(57, z13)
          .at(70, z13)
          .at(83, z13)
          .at(96, "N"),
      RecordLine("54")
          .at(3, kPartnerCnpj)
          .at(17, "01")
          .at(19, "1")
          .at(22, "000123")
          .at(28, "5102")
          .at(32, "000001")
          .at(38, "P1")
          .at(52, Zeros(11))
          .at(63, z12)
          .at(75, z12)
          .at(87, z12)
          .at(99, z12)
          .at(111, z12)
          .at(123, "1800"),
      RecordLine("55")
          .at(3, kPartnerCnpj)
          .at(17, "78045302")
          .at(31, "20240310")
          .at(39, "SPRJ")
          .at(43, "0011234")
          .at(50, "GNRE1")
          .at(70, z13)
          .at(83, "20240315")
          .at(91, "032024"),
      RecordLine("56")
          .at(3, kPartnerCnpj)
          .at(17, "01")
          .at(19, "1")
          .at(22, "000123")
          .at(28, "5102")
          .at(32, "000001")
          .at(38, "P1")
          .at(52, "3")
          .at(53, z14)
          .at(67, "0000")
          .at(71, "9BWZZZ377VT004251"),
      RecordLine("57")
          .at(3, kPartnerCnpj)
          .at(17, "ISENTO")
          .at(31, "01")
          .at(33, "1")
          .at(36, "000123")
          .at(42, "5102")
          .at(46, "000001")
          .at(52, "P1")
          .at(66, "L1"),
      RecordLine("60M")
          .at(4, kDate)
          .at(12, "ECF001")
          .at(32, "0012D")
          .at(37, "000001000010")
          .at(49, "000001001")
          .at(58, z16)
          .at(74, z16),
      RecordLine("60A")
          .at(4, kDate)
          .at(12, "ECF001")
          .at(32, "1800")
          .at(36, z12),
      RecordLine("60D")
          .at(4, kDate)
          .at(12, "ECF001")
          .at(32, "P1")
          .at(46, z13)
          .at(59, z16)
          .at(75, z16)
          .at(91, "1800")
          .at(95, z13),
      RecordLine("60I")
          .at(4, kDate)
          .at(12, "ECF001")
          .at(32, "2D000001001")
          .at(43, "P1")
          .at(57, z13)
          .at(70, z13)
          .at(83, z12)
          .at(95, "1800")
          .at(99, z12),
      RecordLine("60R")
          .at(4, "032024")
          .at(10, "P1")
          .at(24, z13)
          .at(37, z16)
          .at(53, z16)
          .at(69, "1800"),
      RecordLine("61")
          .at(31, "20240306")
          .at(39, "02D")
          .at(46, "000001000005")
          .at(58, z13)
          .at(71, z13)
          .at(84, z12)
          .at(96, z13)
          .at(109, z13)
          .at(122, "1800"),
      RecordLine("61R")
          .at(4, "032024")
          .at(10, "P1")
          .at(24, z13)
          .at(37, z16)
          .at(53, z16)
          .at(69, "1800"),
      RecordLine("70")
          .at(3, kPartnerCnpj)
          .at(17, "ISENTO")
          .at(31, "20240307")
          .at(39, "SP")
          .at(41, "081")
          .at(46, "000050")
          .at(52, "1352")
          .at(56, z13)
          .at(69, z14)
          .at(83, z14)
          .at(97, z14)
          .at(111, z14)
          .at(125, "1N"),
      RecordLine("71")
          .at(3, kPartnerCnpj)
          .at(17, "ISENTO")
          .at(31, "20240307")
          .at(39, "SP")
          .at(41, "081")
          .at(46, "000050")
          .at(52, "SP")
          .at(54, kPartnerCnpj)
          .at(68, "ISENTO")
          .at(82, "2024030601")
          .at(92, "1")
          .at(95, "000123")
          .at(101, z14),
      RecordLine("74")
          .at(3, "20231231")
          .at(11, "P1")
          .at(25, z13)
          .at(38, z13)
          .at(51, "1")
          .at(52, z14),
      RecordLine("75")
          .at(3, "2024030120240331")
          .at(19, "P1")
          .at(33, "12345678")
          .at(41, "PRODUTO UM")
          .at(94, "UN")
          .at(100, "00000")
          .at(105, "1800")
          .at(109, "00000")
          .at(114, z13),
      RecordLine("76")
          .at(3, kPartnerCnpj)
          .at(17, "ISENTO")
          .at(31, "21")
          .at(33, "1")
          .at(37, "0000000001")
          .at(47, "53071")
          .at(52, "20240308")
          .at(60, "SP")
          .at(62, z13)
          .at(75, z13)
          .at(88, z12)
          .at(100, z12)
          .at(112, z12)
          .at(124, "18N"),
      RecordLine("77")
          .at(3, kPartnerCnpj)
          .at(17, "21")
          .at(19, "1")
          .at(23, "0000000001")
          .at(33, "53071001")
          .at(41, "P1")
          .at(52, z13)
          .at(65, z12)
          .at(77, z12)
          .at(89, z12)
          .at(101, "18")
          .at(103, z14)
          .at(117, "1133334444"),
      RecordLine("85")
          .at(3, "12345678901")
          .at(14, "202403101")
          .at(23, "123456789012")
          .at(35, "20240310")
          .at(43, "BL123")
          .at(59, "2024031101")
          .at(69, "0249")
          .at(73, "00000000")
          .at(81, "20240312")
          .at(89, "000123")
          .at(95, "2024030901001"),
      RecordLine("86")
          .at(3, "123456789012")
          .at(15, "20240310")
          .at(23, kPartnerCnpj)
          .at(37, "ISENTO")
          .at(51, "SP000123")
          .at(59, "2024030901")
          .at(69, "1")
          .at(72, "P1")
          .at(86, Zeros(11))
          .at(97, z12)
          .at(109, z12)
          .at(121, "0"),
      RecordLine("88EAN13")
          .at(8, "P1")
          .at(22, "PRODUTO UM")
          .at(75, "UN")
          .at(81, "7891234567895"),
  };
}

// Takes a body without 90 lines, with record 10 first, and returns a copy with the totals
// appended. An empty body throws at body.at(0). The totals tests write their pairs by hand
// instead, so that they can also be wrong.
std::vector<std::string> WithTotals(const std::vector<std::string>& body) {
  std::array<std::uint64_t, kSectionCount> counts{};
  for (const std::string& line : body) {
    const LineRoute route = RouteOf(line);
    // A line of another class raises no count of its own, yet it is still part of body.size(),
    // which is passed on as the number of lines before the totals.
    if (route.lineClass == LineClass::Section) ++counts[route.section];
  }
  std::vector<std::string> lines = body;
  const auto totals =
      BuildTotalsRecord(CaptureCompanyKey(body.at(0)), counts, body.size());
  lines.insert(lines.end(), totals->begin(), totals->end());
  return lines;
}

// The last line ends in CR LF too, so a line of 126 columns adds 128 bytes and the size of a body
// is the offset of whatever follows it. An empty list gives an empty text.
std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::size_t IndexOf(const std::vector<std::string>& lines,
                    std::string_view label) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // A label of two characters must not stop at a subtype, which has a capital letter in column
    // 3: 61 passes over 61R and finds the plain 61 line. A longer label such as 60M only has to
    // match the start. The first match is returned, and lines need at least three characters.
    if (line.starts_with(label) &&
        (label.size() > 2 || line.substr(0, 3) == std::string(label) + " " ||
         !(line[2] >= 'A' && line[2] <= 'Z'))) {
      return i;
    }
  }
  // An unknown label ends the test with an exception instead of letting it alter the wrong line.
  // The bare label 60 ends here with ValidBody, whose 60 lines are all subtypes.
  throw std::out_of_range("no line of type " + std::string(label));
}

// Alters the first line with this label and overwrites only as many columns as the text has.
std::string Changed(std::string_view label, std::size_t column,
                    std::string_view text) {
  std::vector<std::string> body = ValidBody();
  std::string& line = body[IndexOf(body, label)];
  line = With(line, column, text);
  // The totals are built after the change, so they fit the altered body. If the change is to the
  // company in record 10, the 90 lines take the new one, and the two still agree.
  return FileBytes(WithTotals(body));
}

}  // namespace calvetor::testing
