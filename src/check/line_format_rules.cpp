/*
 * Checks how the lines of a file are written: their encoding, width and line breaks. checkStart is
 * for the first line and checkLine for each line; both may replace line.text, so that what reads
 * the line after them sees it without a byte-order mark and in Windows-1252. UTF-8 and wrong
 * breaks are remembered in members and told once for the file, the breaks by finish, while a wrong
 * width is told at each line that has it.
 */
#include "check/line_format_rules.hpp"

#include <string>

#include "records/text_encoding.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {

Finding NotSintegraFinding(RecordLines lines) {
  Finding finding;
  finding.line = 1;
  finding.rule = Rule::NotSintegra;
  finding.expected = "registros do leiaute SINTEGRA, texto Windows-1252";
  if (lines == RecordLines::Binary) {
    finding.found = "arquivo binário, com bytes nulos";
    finding.message =
        "o arquivo é binário (tem bytes nulos), não um arquivo texto "
        "SINTEGRA";
  } else {
    finding.found = "nenhuma linha de um tipo de registro";
    finding.message =
        "nenhuma linha é de um tipo de registro SINTEGRA: não é um arquivo "
        "SINTEGRA";
  }
  return finding;
}

bool LineFormatRules::checkStart(CheckedLine& line, Reporter& reporter) {
  // Plain letters in UTF-16 carry a null byte each, so this test comes before the one for binary
  // files, whose finding speaks of null bytes.
  if (LooksUtf16(line.text)) {
    reporter.line(line, Rule::Encoding, "texto em UTF-16",
                  "texto Windows-1252, um byte por caractere",
                  "o arquivo está em UTF-16 (Unicode) e não pode ser lido "
                  "como arquivo SINTEGRA");
    return true;
  }
  if (LooksBinary(line.text)) {
    reporter.add(NotSintegraFinding(RecordLines::Binary));
    return true;
  }
  if (line.text.starts_with(kUtf8Mark)) {
    // The mark takes three bytes and would make a line of 126 columns measure 129 in checkLine.
    line.text.remove_prefix(kUtf8Mark.size());
    // The mark says UTF-8 for the whole file: its accented lines are then
    // converted without a word more.
    utf8Said_ = true;
    reporter.line(line, Rule::Encoding, "texto em UTF-8, com a marca BOM",
                  "texto Windows-1252 sem BOM",
                  "o arquivo está em UTF-8 e começa com a marca BOM, que o "
                  "validador não aceita; cada letra acentuada ocupa dois "
                  "bytes e alonga a linha");
  }
  return false;
}

void LineFormatRules::checkLine(CheckedLine& line, std::string& decoded,
                                Reporter& reporter, bool mayBeUtf8) {
  if (line.lineBreak != LineBreak::CrLf) {
    if (otherBreaks_++ == 0) firstOtherBreak_ = line.number;
    if (line.lineBreak == LineBreak::None) lastLineUnended_ = true;
  }
  // Bytes below 0x80 mean the same in both encodings, so only lines with higher ones are worth
  // converting.
  if (mayBeUtf8 && HasHighBytes(line.text) &&
      Utf8AsWindows1252(line.text, decoded)) {
    if (!utf8Said_) {
      utf8Said_ = true;
      reporter.line(line, Rule::Encoding, "texto em UTF-8",
                    "texto Windows-1252, um byte por caractere",
                    "o arquivo está em UTF-8: cada letra acentuada ocupa dois "
                    "bytes e alonga a linha");
    }
    // From here the line points into `decoded`, which must stay unchanged while the line is in
    // use. The width below is that of the converted text: 126 characters, two of them accented
    // letters of two bytes, are 128 bytes in the file and still pass.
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
  // The missing end is named as what was found only when it is the sole fault. With three wrong
  // breaks, the finding stands at the first, counts 2 more, and leaves an unended last line to the
  // message.
  reporter.earlier(firstOtherBreak_, "", Rule::LineBreak, {},
                   otherBreaks_ == 1 && lastLineUnended_
                       ? "fim do arquivo sem CR LF"
                       : "LF ou CR sozinho",
                   "CR LF", message);
}

}  // namespace calvetor::check
