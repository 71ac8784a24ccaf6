#include "flow/report_texts.hpp"

#include "records/display_text.hpp"
#include "flow/report_table.hpp"
#include "records/counted_text.hpp"

namespace calvetor {

namespace {

// Thousands grouped as Brazilians read them: 200.000.
std::string Grouped(std::uint64_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

std::string GroupedCount(std::uint64_t count, const char* one,
                         const char* many) {
  return Grouped(count) + " " + (count == 1 ? one : many);
}

std::string CountsText(const check::FindingTally& tally) {
  return GroupedCount(tally.errors(), "erro", "erros") + " e " +
         GroupedCount(tally.warnings(), "aviso", "avisos");
}

std::string RepairText(const FileReport& report) {
  if (report.mendableErrors > 0) {
    return report.mendableErrors == 1
               ? " \"Corrigir\" corrige 1 dos erros."
               : " \"Corrigir\" corrige " + Grouped(report.mendableErrors) +
                     " dos erros.";
  }
  if (report.repairable) return " \"Corrigir\" pode corrigir parte deles.";
  if (report.tally.errors() > 0) {
    return " Nenhum deles pode ser corrigido aqui: os dados certos estão no "
           "sistema que gerou o arquivo.";
  }
  return {};
}

}  // namespace

std::string ReportTitle(const std::filesystem::path& path) {
  return "Verificação - " + PathText(path.filename());
}

std::string ReportSummary(const FileReport& report) {
  std::string text;
  if (!report.repairedFrom.empty()) {
    text = "Cópia corrigida gravada em " + PathText(report.path) + ", com " +
           Counted(report.repairs, "mudança", "mudanças") + ". ";
  }
  if (report.findingCount() == 0) {
    return text + "Nenhum problema encontrado.";
  }
  text += CountsText(report.tally) + ".";
  if (report.findingCount() > report.findings.size()) {
    text += " A tabela mostra os primeiros " + Grouped(report.findings.size()) +
            ".";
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
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const std::string shown = DisplayText(std::string_view(&byte, 1));
    // DisplayText writes a byte without a character as "<1A>".
    text += shown.size() > 1 && shown.front() == '<' ? "\u00B7" : shown;
  }
  return text;
}

std::filesystem::path SuggestedReportPath(const std::filesystem::path& path) {
  // The file's own spelling is kept (UTF-16 on Windows, bytes elsewhere).
  using Char = std::filesystem::path::value_type;
  auto name = path.filename().native();
  if (name.size() >= 4) {
    auto ending = name.substr(name.size() - 4);
    for (auto& c : ending) {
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
                               std::uint64_t repairs) {
  return "Cópia corrigida gravada em " + PathText(copy) + ", com " +
         Counted(repairs, "mudança", "mudanças") +
         ".\n\nVerificação: nenhum erro.";
}

}  // namespace calvetor
