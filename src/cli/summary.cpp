/*
 * Builds the closing reports of a merge and of a removal from the counts in their outcomes. Small
 * helpers each return a block of rows, and an empty block tells the caller that there was nothing
 * to report. Both reports share WrittenRows for the lines written.
 */
#include "cli/summary.hpp"

#include <string>

#include "records/people_numbers.hpp"

namespace calvetor::cli {
namespace {

std::string Row(const std::string& label, std::uint64_t count) {
  return "  " + label + ": " + CountForPeople(count) + "\n";
}

// Kinds without lines are skipped, but the rows for type 90 and for the total appear even at zero.
std::string WrittenRows(const WrittenCounts& written) {
  std::string text;
  if (written.headerLines > 0) {
    text += Row("registros 10 e 11", written.headerLines);
  }
  if (written.otherLines > 0) text += Row("outras linhas", written.otherLines);
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    // sectionLines and kSectionTypes are read with the same index, so both must keep the same
    // order of types.
    if (written.sectionLines[i] == 0) continue;
    text += Row("registro " + std::string(kSectionTypes[i]),
                written.sectionLines[i]);
  }
  text += Row("registro 90", written.totalsLines);
  text += Row("total", written.totalLines);
  return text;
}

// Each row carries the file's name, as in "ORIGEM, linha vazia: 3", because the rows of both files
// stand under one heading. When every count is zero the result is empty, which MergeSummary relies
// on.
std::string LeftOutRows(const std::string& fileName,
                        const LeftOutTally& tally) {
  std::string text;
  const auto add = [&](const char* reason, std::uint64_t count) {
    if (count > 0) text += Row(fileName + ", " + reason, count);
  };
  add("tipo de registro desconhecido", tally.unknownType);
  add("linha de assinatura EAD", tally.signature);
  add("registro 10 ou 11 (o agrupado leva os do início do ORIGEM)",
      tally.companyRecords);
  add("registro 90 (refeito com os totais do agrupado)", tally.totals);
  add("linha vazia", tally.empty);
  add("linha antes do registro 10", tally.beforeHeader);
  add("tipo excluído", tally.excludedType);
  add("registro 75 já presente na origem", tally.duplicateProductCode);
  add("registro 88 \"Sem\"", tally.type88Sem);
  return text;
}

// A heading and a row per type, for the types that have lines.
std::string PerTypeRows(
    const std::string& heading,
    const std::array<std::uint64_t, kSectionCount>& counts) {
  // The rows are gathered first because the heading above them carries their sum: counts of 2, 0
  // and 3 give a heading with 5 and two rows.
  std::string rows;
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    if (counts[i] == 0) continue;
    rows += Row("registro " + std::string(kSectionTypes[i]), counts[i]);
    total += counts[i];
  }
  // Without lines the heading goes too, so SharedRows can join its three groups without testing
  // them.
  if (total == 0) return {};
  return heading + ": " + CountForPeople(total) + "\n" + rows;
}

std::string SharedRows(const SharedDocuments& shared) {
  return PerTypeRows(
             "Linhas do SECUNDÁRIO iguais a linhas do ORIGEM, gravadas uma vez",
             shared.sameLineLeftOut) +
         PerTypeRows(
             "Linhas do SECUNDÁRIO com o mesmo documento de uma linha "
             "do ORIGEM e outros valores, gravadas as duas (R08)",
             shared.otherValues) +
         PerTypeRows(
             "Totais por produto (60R, 61R) e inventário (74) do "
             "SECUNDÁRIO iguais aos do ORIGEM, gravados os dois (R08)",
             shared.sameLineKept);
}

}  // namespace

std::string MergeSummary(const MergeRequest& request,
                         const MergeOutcome& outcome) {
  std::string text = "Arquivo agrupado: " + PathText(request.destinationPath) +
                     "\nLinhas gravadas por tipo de registro:\n";
  text += WrittenRows(outcome.written);
  const std::string leftOut =
      LeftOutRows("ORIGEM", outcome.originLeftOut) +
      LeftOutRows("SECUNDÁRIO", outcome.secondaryLeftOut);
  // The two files' rows are joined before the test, so the sentence about nothing left out appears
  // only when neither file has any.
  text += leftOut.empty() ? "Nenhuma linha deixada de fora.\n"
                          : "Linhas deixadas de fora:\n" + leftOut;
  text += SharedRows(outcome.secondaryShared);
  return text;
}

std::string RemovalSummary(const RemovalOutcome& outcome) {
  std::string text =
      PathText(outcome.copyPath) + "\nLinhas gravadas por tipo de registro:\n";
  text += WrittenRows(outcome.written);
  text += "Linhas retiradas:\n";
  // Unlike the reasons in a merge, these two rows are printed even when their count is zero.
  text += Row("registro 51", outcome.removed51Lines);
  text += Row("registro 90 substituído", outcome.replacedTotalsLines);
  return text;
}

}  // namespace calvetor::cli
