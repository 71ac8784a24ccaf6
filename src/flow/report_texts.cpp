/*
 * Turns a report, a finding or a path into the Portuguese text that windows and messages show.
 * ReportSummary puts its parts in order: for a repaired copy the sentence on where it went, then
 * the counts, then what "Corrigir" can do. RepairCleanMessage opens with that same copy sentence,
 * so both count the errors gone alike. The column text of a finding's place comes from
 * FindingCellText, as the table's cell does. No function here keeps state between calls.
 */
#include "flow/report_texts.hpp"

#include "records/display_text.hpp"
#include "flow/report_table.hpp"
#include "records/counted_text.hpp"
#include "records/people_numbers.hpp"

namespace calvetor {

namespace {

std::string CountsText(const check::FindingTally& tally) {
  return Counted(tally.errors(), "erro", "erros") + " e " +
         Counted(tally.warnings(), "aviso", "avisos");
}

// What "Corrigir" will remove: a count only when every error is one it
// mends whatever the line, for then it removes exactly those; else the
// message after the repair tells how many went.
std::string RepairText(const FileReport& report) {
  // With 3 errors and 3 mendable the text promises "os 3 erros"; with 2 mendable it says only
  // "alguns dos erros". Each sentence starts with a space because ReportSummary appends it
  // straight after a full stop.
  const std::uint64_t errors = report.tally.errors();
  if (errors > 0 && report.mendableErrors == errors) {
    return errors == 1 ? " \"Corrigir\" corrige o erro."
                       : " \"Corrigir\" corrige os " + CountForPeople(errors) +
                             " erros.";
  }
  if (report.mendableErrors > 0 || report.repairable) {
    if (errors == 0) return " \"Corrigir\" pode corrigir avisos.";
    return errors == 1 ? " \"Corrigir\" pode corrigir o erro; depois da "
                         "correção, a mensagem diz se corrigiu."
                       : " \"Corrigir\" corrige alguns dos erros; depois da "
                         "correção, a mensagem diz quantos.";
  }
  // Reached only when nothing is mendable or repairable. Without errors the result is empty and
  // the summary ends at its counts.
  if (errors > 0) {
    return " Nenhum deles pode ser corrigido aqui: os dados certos estão no "
           "sistema que gerou o arquivo.";
  }
  return {};
}

// The copy's first sentence: where it went, its changes, and how many of
// the file's errors are gone (the file's count less the copy's).
std::string CopyWrittenText(const std::filesystem::path& copy,
                            std::uint64_t repairs, std::uint64_t before,
                            std::uint64_t after) {
  std::string text = "Cópia corrigida gravada em " + PathText(copy) + ", com " +
                     Counted(repairs, "mudança", "mudanças");
  // Zero also comes from a repair started without a report, so nothing is said of errors gone.
  if (before == 0) return text + ".";
  // The counts are unsigned: a copy with more errors than before (2, then 3) would wrap around, so
  // it counts as none gone.
  const std::uint64_t gone = before > after ? before - after : 0;
  if (gone == before) {
    return text + (before == 1 ? "; o erro foi corrigido."
                               : "; os " + CountForPeople(before) +
                                     " erros foram corrigidos.");
  }
  if (gone == 0) return text + "; nenhum erro foi corrigido.";
  // From 5 errors to 2 this gives "3 dos 5 erros foram corrigidos", from 5 to 4 "1 dos 5 erros foi
  // corrigido". The verb follows the errors gone; the noun can stay plural, since a total of 1 has
  // already returned above.
  return text + "; " + CountForPeople(gone) + " dos " + CountForPeople(before) +
         (gone == 1 ? " erros foi corrigido." : " erros foram corrigidos.");
}

}  // namespace

std::string ReportTitle(const std::filesystem::path& path) {
  return "Verificação - " + PathText(path.filename());
}

std::string ReportSummary(const FileReport& report) {
  std::string text;
  if (!report.repairedFrom.empty()) {
    text = CopyWrittenText(report.path, report.repairs, report.errorsBefore,
                           report.tally.errors()) +
           " ";
  }
  if (report.findingCount() == 0) {
    return text + "Nenhum problema encontrado.";
  }
  text += CountsText(report.tally) + ".";
  // findingCount() can exceed the findings kept for the table; the counts cover them all, the rows
  // do not.
  if (report.findingCount() > report.findings.size()) {
    text += " A tabela mostra os primeiros " +
            CountForPeople(report.findings.size()) + ".";
  }
  return text + RepairText(report);
}

std::string FindingPlaceText(const check::Finding& finding) {
  std::string text = finding.line == 0
                         ? std::string("Arquivo")
                         : "Linha " + std::to_string(finding.line);
  if (!finding.recordType.empty()) {
    text += ", registro " + finding.recordType;
  }
  if (!finding.field.empty()) (text += ", campo ") += finding.field;
  if (finding.firstColumn != 0) {
    text +=
        finding.firstColumn == finding.lastColumn ? ", coluna " : ", colunas ";
    text += FindingCellText(finding, ReportColumn::Columns);
  }
  return text;
}

std::string LineCellsText(std::string_view bytes) {
  std::string text;
  // Only a first guess at the size: an accented letter takes two bytes in UTF-8, and the string
  // grows if more are needed.
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    // Converted byte by byte, so each column gives one character. The size test lets a lone "<"
    // through as itself.
    const std::string shown = DisplayText(std::string_view(&byte, 1));
    // DisplayText writes a byte without a character as "<1A>".
    text += shown.size() > 1 && shown.front() == '<' ? "\u00B7" : shown;
  }
  return text;
}

std::filesystem::path SuggestedReportPath(const std::filesystem::path& path) {
  // The file's own spelling is kept (UTF-16 on Windows, bytes elsewhere).
  using Char = std::filesystem::path::value_type;
  // A copy, not a reference: the path returned by filename() is a temporary, and the name is
  // changed below.
  auto name = path.filename().native();
  // A shorter name would make size() - 4 wrap and substr throw.
  if (name.size() >= 4) {
    auto ending = name.substr(name.size() - 4);
    for (auto& c : ending) {
      // Only ASCII letters are folded, and only in the copied ending: "NOTA.TXT" becomes "NOTA
      // Verificação.csv", while "nota.csv" keeps its ending before the suffix.
      if (c >= 'A' && c <= 'Z') c = static_cast<Char>(c - 'A' + 'a');
    }
    if (ending == std::filesystem::path(".txt").native()) {
      name.resize(name.size() - 4);
    }
  }
  name += std::filesystem::path(u8" Verificação.csv").native();
  return path.parent_path() / name;
}

std::string ReportSavedMessage(const std::filesystem::path& path) {
  return "Relatório gravado em " + PathText(path) + ".";
}

std::string RepairUncheckedMessage(const std::filesystem::path& copy,
                                   std::uint64_t repairs,
                                   const std::string& why) {
  return "Cópia corrigida gravada em " + PathText(copy) + ", com " +
         Counted(repairs, "mudança", "mudanças") + ".\n\n" + why;
}

std::string RepairCleanMessage(const std::filesystem::path& copy,
                               std::uint64_t repairs,
                               std::uint64_t errorsBefore) {
  // The 0 is the copy's error count, so this holds only for a copy whose check found nothing.
  return CopyWrittenText(copy, repairs, errorsBefore, 0) +
         "\n\nVerificação: nenhum erro.";
}

}  // namespace calvetor
