/*
 * Puts together the Portuguese texts for the end of a merge or of a type-51 removal, for the
 * question about differing headers and for the progress box. A merge's message grows in order: a
 * fixed first sentence, the paragraph of counts drawn from its outcome, then the check's own text
 * if a check ran to its end. Merge and removal share one rule for choosing first sentence and
 * icon, and differ only in the fixed sentences and details they hand to it. Nothing is kept
 * between calls, so each text depends on its arguments alone.
 */
#include "flow/window_texts.hpp"

#include "jobs/jobs.hpp"
#include "records/people_numbers.hpp"

namespace calvetor {

namespace {

std::string UnknownTypeLine(std::uint64_t count, FileRole role) {
  // One line has a sentence of its own because verb and participle change with the number. Zero
  // would read as a plural, so MergeDetails skips it before calling.
  if (count == 1) {
    return "1 linha de tipo de registro desconhecido do arquivo " +
           RoleName(role) + " foi deixada de fora.";
  }
  return CountForPeople(count) +
         " linhas de tipo de registro desconhecido do arquivo " +
         RoleName(role) + " foram deixadas de fora.";
}

// "registro 50: 3, registro 54: 10", and the total of the counts.
std::string PerType(const std::array<std::uint64_t, kSectionCount>& counts,
                    std::uint64_t& total) {
  std::string text;
  // Whatever the caller left in total is dropped, so the sum covers this array alone.
  total = 0;
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    if (counts[i] == 0) continue;
    if (!text.empty()) text += ", ";
    // kSectionTypes runs parallel to the counts: entry i names the record type that counts[i]
    // belongs to.
    text += "registro " + std::string(kSectionTypes[i]) + ": " +
            CountForPeople(counts[i]);
    total += counts[i];
  }
  return text;
}

// A pair that holds the same documents twice would double their taxes:
// each shared line, and what became of it.
std::string SharedDocumentsLines(const SharedDocuments& shared) {
  // One sentence pair per way a shared line was treated. The counts are a reference into the
  // caller's SharedDocuments, so a Told must not outlive it. The singular text carries its own
  // "1", while the plural starts with a blank because the number goes in front.
  struct Told {
    const std::array<std::uint64_t, kSectionCount>& counts;
    const char* one;
    const char* many;
  };
  const Told told[] = {
      {shared.sameLineLeftOut,
       "1 linha do arquivo SECUNDÁRIO era igual a uma linha do ORIGEM e foi "
       "gravada uma vez",
       " linhas do arquivo SECUNDÁRIO eram iguais a linhas do ORIGEM e foram "
       "gravadas uma vez"},
      {shared.otherValues,
       "1 linha do arquivo SECUNDÁRIO tem o mesmo documento de uma linha do "
       "ORIGEM com outros valores; as duas foram gravadas",
       " linhas do arquivo SECUNDÁRIO têm o mesmo documento de linhas do "
       "ORIGEM com outros valores; todas foram gravadas"},
      {shared.sameLineKept,
       "1 total por produto ou inventário do arquivo SECUNDÁRIO é igual a um "
       "do ORIGEM; os dois foram gravados",
       " totais por produto ou inventário do arquivo SECUNDÁRIO são iguais a "
       "totais do ORIGEM; todos foram gravados"},
  };
  std::string text;
  for (const Told& line : told) {
    std::uint64_t total = 0;
    const std::string types = PerType(line.counts, total);
    // Without this, a group with nothing counted would still leave a sentence with empty
    // parentheses.
    if (total == 0) continue;
    if (!text.empty()) text += "\n";
    // Counts of 2 and 3 give a total of 5, so the plural text follows "5" and both types are
    // listed in the parentheses; a lone count of 1 takes the singular.
    text +=
        total == 1 ? std::string(line.one) : CountForPeople(total) + line.many;
    text += " (" + types + ").";
  }
  return text;
}

// The paragraph that follows the first sentence of a merge's message.
std::string MergeDetails(const MergeOutcome& outcome) {
  std::string text;
  // The first line written, whichever it is, stands a blank line below the opening sentence; after
  // an unknown-type line the separator shrinks to a single break, so the rest stays in one
  // paragraph.
  const char* separator = "\n\n";
  const std::pair<std::uint64_t, FileRole> unknown[] = {
      {outcome.originLeftOut.unknownType, FileRole::Origin},
      {outcome.secondaryLeftOut.unknownType, FileRole::Secondary},
  };
  for (const auto& [count, role] : unknown) {
    if (count == 0) continue;
    text += separator + UnknownTypeLine(count, role);
    separator = "\n";
  }
  const std::string shared = SharedDocumentsLines(outcome.secondaryShared);
  if (!shared.empty()) text += separator + shared;
  return text;
}

WrittenMessage Written(std::string_view succeeded, std::string_view rejected,
                       std::string_view cancelled, const std::string& details,
                       const std::optional<check::Verification>& verification) {
  if (!verification)
    return {std::string(succeeded) + details, MessageStyle::Information};
  // Asked before the tally: a stopped check is told as stopped even if it had already counted
  // errors.
  if (verification->cancelled)
    return {std::string(cancelled) + details, MessageStyle::Information};
  // Only errors change the sentence and the icon; anything else the check has to tell appears in
  // its text below the success sentence.
  const bool refused = verification->tally.errors() > 0;
  return {std::string(refused ? rejected : succeeded) + details + "\n\n" +
              check::VerificationText(*verification),
          refused ? MessageStyle::Warning : MessageStyle::Information};
}

}  // namespace

// The same text MergeWrittenMessage gives when there is no verification.
std::string MergeSucceededText(const MergeOutcome& outcome) {
  return std::string(kMergeSucceededMessage) + MergeDetails(outcome);
}

WrittenMessage MergeWrittenMessage(
    const MergeOutcome& outcome,
    const std::optional<check::Verification>& verification) {
  return Written(kMergeSucceededMessage, kMergeRejectedMessage,
                 kMergeCheckCancelledMessage, MergeDetails(outcome),
                 verification);
}

WrittenMessage RemovalWrittenMessage(
    const std::optional<check::Verification>& verification) {
  return Written(kRecord51RemovedMessage, kRemovalRejectedMessage,
                 kRemovalCheckCancelledMessage, "", verification);
}

// The differences land between a colon and a full stop, so they should come without a full stop of
// their own.
std::string DifferentHeaderQuestion(const std::string& differences) {
  return "Os arquivos ORIGEM e SECUNDÁRIO não são da mesma empresa ou do "
         "mesmo período: " +
         differences +
         ".\n\nO arquivo agrupado seria recusado pelo validador. Agrupar "
         "mesmo assim?";
}

// A merge being written at 40 gives "Agrupando… 40%". The percent is printed as given, without a
// range check.
std::string ProgressText(RunKind kind, RunStage stage, int percent) {
  const std::string doing(jobs::StageWords(kind, stage));
  if (stage == RunStage::Syncing) return doing;
  return doing + " " + std::to_string(percent) + "%";
}

}  // namespace calvetor
