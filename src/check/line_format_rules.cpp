#include "check/line_format_rules.hpp"

#include <cstring>
#include <string>

#include "check/display_text.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// Length of the UTF-8 sequence that starts at `at`, or 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if (next < 0x80 || next > 0xBF) return 0;
  }
  return length;
}

// Eight bytes at a time: every line passes here.
bool HasHighBytes(std::string_view line) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t at = 0;
  for (; at + 8 <= line.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + at, sizeof word);
    if ((word & kHighBits) != 0) return true;
  }
  for (; at < line.size(); ++at) {
    if (static_cast<unsigned char>(line[at]) >= 0x80) return true;
  }
  return false;
}

// The Windows-1252 byte of a character; '?' for one it does not have.
char Windows1252Byte(std::uint32_t code) {
  if (code >= 0xA0 && code <= 0xFF) return static_cast<char>(code);
  for (unsigned byte = 0x80; byte < 0xA0; ++byte) {
    if (Windows1252Character(static_cast<unsigned char>(byte)) == code) {
      return static_cast<char>(byte);
    }
  }
  return '?';
}

bool LooksUtf16(std::string_view line) {
  return line.starts_with(kUtf16LittleMark) ||
         line.starts_with(kUtf16BigMark) ||
         line.find('\0') != std::string_view::npos;
}

}  // namespace

bool Utf8AsWindows1252(std::string_view line, std::string& out) {
  out.clear();
  bool multiByte = false;
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    if (lead < 0x80) {
      out += line[at++];
      continue;
    }
    const std::size_t length = SequenceLength(line, at);
    if (length == 0) return false;
    std::uint32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      code = (code << 6) | (static_cast<unsigned char>(line[at + i]) & 0x3F);
    }
    out += Windows1252Byte(code);
    multiByte = true;
    at += length;
  }
  return multiByte;
}

bool LineFormatRules::checkStart(CheckedLine& line, Reporter& reporter) {
  if (LooksUtf16(line.text)) {
    reporter.line(line, Rule::Encoding, "texto em UTF-16",
                  "texto Windows-1252, um byte por caractere",
                  "o arquivo está em UTF-16 (Unicode) e não pode ser lido "
                  "como arquivo SINTEGRA");
    return true;
  }
  if (line.text.starts_with(kUtf8Mark)) {
    line.text.remove_prefix(kUtf8Mark.size());
    reporter.line(line, Rule::Encoding, "marca BOM do UTF-8 no início",
                  "texto Windows-1252 sem BOM",
                  "o arquivo começa com a marca BOM do UTF-8, que o validador "
                  "não aceita");
  }
  return false;
}

void LineFormatRules::checkLine(CheckedLine& line, std::string& decoded,
                                Reporter& reporter) {
  if (line.lineBreak != LineBreak::CrLf) {
    if (otherBreaks_++ == 0) firstOtherBreak_ = line.number;
    if (line.lineBreak == LineBreak::None) lastLineUnended_ = true;
  }
  if (HasHighBytes(line.text) && Utf8AsWindows1252(line.text, decoded)) {
    if (!utf8Said_) {
      utf8Said_ = true;
      reporter.line(line, Rule::Encoding, "texto em UTF-8",
                    "texto Windows-1252, um byte por caractere",
                    "o arquivo está em UTF-8: cada letra acentuada ocupa dois "
                    "bytes e alonga a linha");
    }
    line.text = decoded;
  }
  const std::size_t size = line.text.size();
  if (size == kRecordWidth) return;
  const bool longState88 = line.type() == "88" && size > kRecordWidth;
  reporter.line(line, longState88 ? Rule::LongType88 : Rule::LineLength,
                std::to_string(size) + " colunas",
                std::to_string(kRecordWidth) + " colunas");
}

void LineFormatRules::finish(Reporter& reporter) {
  if (otherBreaks_ == 0) return;
  std::string message = "quebra de linha diferente de CR LF";
  if (otherBreaks_ > 1) {
    message +=
        " nesta e em mais " + std::to_string(otherBreaks_ - 1) + " linha(s)";
  }
  if (lastLineUnended_) message += "; a última linha não termina com CR LF";
  reporter.earlier(firstOtherBreak_, "", Rule::LineBreak, {},
                   otherBreaks_ == 1 && lastLineUnended_
                       ? "fim do arquivo sem CR LF"
                       : "LF ou CR sozinho",
                   "CR LF", message);
}

}  // namespace calvetor::check
