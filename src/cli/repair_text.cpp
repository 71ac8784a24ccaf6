/*
 * Turns the outcome of a repair run into Portuguese text for the terminal. RepairReportText passes
 * each kept entry to RepairLine, which writes the place and then picks a wording by kind, since
 * what before and after hold depends on the kind. Entries that changed the copy and entries left
 * alone go to separate lists, followed by counts per kind. MendableErrorsHint stands apart: it
 * words a suggestion from a verification's tally.
 */
#include "cli/repair_text.hpp"

#include "records/display_text.hpp"
#include "records/layout/field.hpp"
#include "records/people_numbers.hpp"
namespace calvetor::cli {
namespace {

using repair::Repair;
using repair::RepairKind;

// What each kind of change is, in words.
std::string_view KindWords(RepairKind kind) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point at a
  // kind added without words. Such a kind would otherwise fall through to the empty text below.
  switch (kind) {
    case RepairKind::LineBreak:
      return "quebra de linha trocada por CR LF";
    case RepairKind::ByteOrderMark:
      return "marca BOM do UTF-8 retirada do início do arquivo";
    case RepairKind::Utf8Text:
      return "texto em UTF-8 convertido para Windows-1252";
    case RepairKind::Utf16Text:
      return "arquivo em UTF-16 convertido para Windows-1252";
    case RepairKind::LetterUnaccented:
      return "letra que o Windows-1252 não tem trocada pela mesma sem acento";
    case RepairKind::TrailingBlanks:
      return "brancos depois da coluna 126 retirados";
    case RepairKind::BlankFieldFilled:
      return "linha curta completada com os brancos do seu último campo";
    case RepairKind::LeadingBlanks:
      return "brancos à esquerda de um número trocados por zeros";
    case RepairKind::AbsentZeros:
      return "número em branco preenchido com zeros, como o leiaute o "
             "escreve quando não há valor";
    case RepairKind::AfterTotals:
      return "linha depois do último registro 90 retirada";
    case RepairKind::LineMoved:
      return "linha posta no lugar do seu tipo, na ordem do leiaute";
    case RepairKind::Repeated75:
      return "registro 75 idêntico a um anterior retirado";
    case RepairKind::RepeatedLine:
      return "linha idêntica a uma anterior do mesmo tipo retirada";
    case RepairKind::Unused75:
      return "registro 75 cujo código nenhum registro usa retirado";
    case RepairKind::TotalsRebuilt:
      return "registro 90 refeito com os totais das linhas gravadas";
    case RepairKind::NoSuchCharacter:
      return "caractere que o Windows-1252 não tem, gravado como \"?\"";
    case RepairKind::FieldsOutOfShape:
      return "linha deixada como está: corrigida, teria um campo fora do "
             "seu formato";
  }
  return {};
}

// Why a line was left as it is: its fields shifted when its length is
// not the layout's, else one field that the mend would not put right.
std::string LeftWords(const Repair& repair) {
  // For this kind the pair is not old and new text: before is the line's length in decimal, after
  // is what the field holds.
  const std::string value =
      "; o campo tem \"" + DisplayText(repair.after) + "\"";
  // The length is compared as text, so before must be plain digits, without padding or separators.
  if (repair.before != std::to_string(layout::kRecordWidth)) {
    return "campos deslocados: a linha tem " + repair.before + " colunas" +
           value;
  }
  return "campo fora do seu formato, a linha fica como está" + value;
}

// What stood or stands at the place, as the user reads it.
std::string Shown(const Repair& repair, const std::string& bytes, bool before) {
  // The flag before tells which side bytes came from. An empty result makes RepairLine leave out
  // that side's "era" or "ficou" part.
  switch (repair.kind) {
    case RepairKind::LineBreak:
      if (!before) return "CR LF";
      // No bytes before means the last line ended with the file, without any break.
      return bytes.empty() ? "nenhuma, no fim do arquivo" : "LF ou CR sozinho";
    case RepairKind::ByteOrderMark:
      return before ? "EF BB BF" : "";
    case RepairKind::TrailingBlanks:
    case RepairKind::BlankFieldFilled:
      // Here bytes already is a column count written as text, so it goes out without quotes.
      return bytes + " colunas";
    case RepairKind::Utf8Text:
      // The same letters either way: what changes is the columns.
      return before ? std::to_string(bytes.size()) + " bytes em UTF-8"
                    : std::to_string(bytes.size()) + " colunas em Windows-1252";
    case RepairKind::AfterTotals:
      if (!before) return "";
      return bytes.empty() ? "linha vazia" : '"' + DisplayText(bytes) + '"';
    case RepairKind::LetterUnaccented:
    case RepairKind::NoSuchCharacter:
      // The text before is UTF-8 as read.
      return '"' + (before ? bytes : DisplayText(bytes)) + '"';
    default:
      return bytes.empty() ? "" : '"' + DisplayText(bytes) + '"';
  }
}

void AppendPlace(std::string& text, const Repair& repair) {
  text += repair.line == 0 ? "arquivo" : "linha " + std::to_string(repair.line);
  if (!repair.recordType.empty()) {
    text += ", registro " + DisplayText(repair.recordType);
  }
  if (!repair.field.empty()) (text += ", campo ") += repair.field;
  if (repair.firstColumn != 0) {
    text +=
        repair.firstColumn == repair.lastColumn ? " (coluna " : " (colunas ";
    text += std::to_string(repair.firstColumn);
    if (repair.firstColumn != repair.lastColumn) {
      text += '-' + std::to_string(repair.lastColumn);
    }
    text += ")";
  }
}

std::string Was(const std::string& value) {
  return value.empty() ? "em branco" : DisplayText(value);
}

// One field of a type-90 line written anew: what it held, what it holds,
// and where that comes from.
std::string TotalsChangeWords(const repair::TotalsChange& change) {
  using Part = repair::TotalsChange::Part;
  // Shared by the cases that return inside the switch, where an empty value reads as a blank
  // field. A type's total does not use it, because there an empty value means that the total is
  // absent.
  const std::string now = " era " + Was(change.before) + "; agora ";
  const std::string type = DisplayText(change.type);
  switch (change.part) {
    case Part::Cnpj:
      return "CNPJ do registro 90" + now + Was(change.after) +
             ", o do registro 10";
    case Part::Registration:
      return "inscrição estadual do registro 90" + now + Was(change.after) +
             ", a do registro 10";
    case Part::LineCount:
      return "número de registros 90 (coluna 126)" + now + Was(change.after) +
             ", os registros 90 gravados";
    case Part::GrandTotal:
      return "total geral (tipo 99)" + now + Was(change.after) +
             ", todas as linhas gravadas";
    case Part::TypeCount:
      break;
  }
  const std::string total = "total do tipo " + type;
  // Tested first, so the last return can rely on a new total being present. With type 50, before
  // empty and after "12", that return gives "total do tipo 50 faltava; agora 12, as linhas 50
  // gravadas".
  if (change.after.empty()) {
    return total + " era " + change.before + "; agora nenhum: nenhuma linha " +
           type + " foi gravada";
  }
  return total +
         (change.before.empty() ? " faltava" : " era " + change.before) +
         "; agora " + change.after + ", as linhas " + type + " gravadas";
}

// An empty before means a type-90 line was added, an empty after that one was dropped. Only when
// both are present does the list of totals decide whether the sentence must explain the rewrite
// itself or can leave it to the indented lines below. The text is taken by value because it is
// extended and returned.
std::string TotalsLine(std::string text, const Repair& repair) {
  if (repair.before.empty()) {
    text += ": registro 90 acrescentado com os totais das linhas gravadas";
  } else if (repair.after.empty()) {
    text +=
        ": registro 90 retirado, os totais das linhas gravadas cabem em "
        "menos registros";
  } else if (repair.totals.empty()) {
    text += ": registro 90 refeito com os totais das linhas gravadas";
  } else {
    text += ": registro 90 refeito";
  }
  text += "\n";
  for (const repair::TotalsChange& change : repair.totals) {
    text += "    " + TotalsChangeWords(change) + "\n";
  }
  return text;
}

std::string RepairLine(const Repair& repair) {
  std::string text = "  ";
  AppendPlace(text, repair);
  // Three kinds leave before the general wording, because their before and after are not simply
  // the old and new bytes to show. For RepeatedLine, for instance, before is the number of the
  // identical line that stays.
  if (repair.kind == RepairKind::FieldsOutOfShape) {
    return text + ": " + LeftWords(repair) + "\n";
  }
  if (repair.kind == RepairKind::TotalsRebuilt) return TotalsLine(text, repair);
  if (repair.kind == RepairKind::RepeatedLine) {
    return text + ": linha idêntica à linha " + repair.before +
           " retirada; fica a primeira\n";
  }
  (text += ": ") += KindWords(repair.kind);
  const std::string was = Shown(repair, repair.before, true);
  const std::string now = Shown(repair, repair.after, false);
  if (!was.empty()) text += "; era: " + was;
  if (!now.empty()) text += "; ficou: " + now;
  return text + "\n";
}

}  // namespace

std::string RepairReportText(const repair::RepairOutcome& outcome,
                             bool dryRun) {
  const std::string path = PathText(outcome.copyPath);
  std::string text =
      dryRun ? "Simulação: nada foi gravado; a cópia corrigida seria \"" +
                   path + "\"\n"
             : "Cópia corrigida: \"" + path + "\"\n";
  const repair::RepairReport& report = outcome.report;
  std::string changes;
  std::string left;
  // One pass fills both lists, so each keeps the order of kept().
  for (const Repair& repair : report.kept()) {
    (repair::IsChange(repair.kind) ? changes : left) += RepairLine(repair);
  }
  // Even without changes there may be entries in left, so that list is appended after either
  // branch.
  if (report.changes() == 0) {
    text +=
        "Nenhuma correção: o arquivo não tem defeito que a correção "
        "resolva.\n";
  } else {
    text += "Correções (números de linha do arquivo original):\n" + changes +
            "Correções por tipo:\n";
    // The cast needs the values of RepairKind to run from 0 to kRepairKindCount - 1 without gaps.
    for (std::size_t index = 0; index < repair::kRepairKindCount; ++index) {
      const auto kind = static_cast<RepairKind>(index);
      if (!repair::IsChange(kind) || report.count(kind) == 0) {
        continue;
      }
      text += "  " + std::string(KindWords(kind)) + ": " +
              CountForPeople(report.count(kind));
      // The count covers every occurrence, while the list above details only the first ones of a
      // kind, so the difference is explained here.
      if (report.count(kind) > repair::RepairReport::kKeptPerKind) {
        text += " (mostradas as " +
                CountForPeople(repair::RepairReport::kKeptPerKind) +
                " primeiras)";
      }
      text += "\n";
    }
  }
  if (!left.empty()) {
    text += "Não corrigido (números de linha do arquivo original):\n" + left;
  }
  // The text ends on a heading with nothing under it, so the result of the copy's verification has
  // to be printed right after.
  text += "Verificação da cópia (números de linha da cópia):\n";
  return text;
}

std::string MendableErrorsHint(const check::Verification& verification,
                               const std::filesystem::path& merged) {
  const std::uint64_t mendable = repair::MendableErrors(verification.tally);
  if (mendable == 0) return {};
  // A count only when it is what fix removes: every error one it mends.
  const std::uint64_t errors = verification.tally.errors();
  // The partial case comes first: 1 mendable of 5 errors gives "alguns desses erros", 1 of 1 "esse
  // erro", 3 of 3 "esses 3 erros".
  const std::string which =
      mendable < errors ? "alguns desses erros"
      : mendable == 1   ? "esse erro"
                        : "esses " + CountForPeople(mendable) + " erros";
  // The path is quoted so that a name with spaces stays one argument when the command is pasted.
  return "O comando fix corrige " + which + ": calvetor-cli fix \"" +
         PathText(merged) + "\"\n";
}

}  // namespace calvetor::cli
