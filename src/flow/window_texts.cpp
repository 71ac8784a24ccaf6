/*
 * Composes the Portuguese messages that depend on a run's result or progress. The merge and
 * removal messages both go through Written, which picks the opening sentence and icon from the
 * check's result, then adds the details and the check's own text. The functions keep no state and
 * only return text, so showing it is left to the caller.
 */
#include "flow/window_texts.hpp"

#include "jobs/jobs.hpp"

namespace calvetor {

namespace {

// The singular is a sentence of its own because verb and participle change with the number, not
// only the noun. Callers skip a count of 0.
std::string UnknownTypeLine(std::uint64_t count, FileRole role) {
  if (count == 1) {
    return "1 linha de tipo de registro desconhecido do arquivo " +
           RoleName(role) + " foi deixada de fora.";
  }
  return std::to_string(count) +
         " linhas de tipo de registro desconhecido do arquivo " +
         RoleName(role) + " foram deixadas de fora.";
}

// A pair that holds the same documents twice doubles their taxes.
std::string RepeatedDocumentsLine(std::uint64_t count) {
  if (count == 1) {
    return "1 linha de documento do arquivo SECUNDÁRIO já estava no arquivo "
           "ORIGEM e ficou duas vezes no arquivo agrupado.";
  }
  return std::to_string(count) +
         " linhas de documentos do arquivo SECUNDÁRIO já estavam no arquivo "
         "ORIGEM e ficaram duas vezes no arquivo agrupado.";
}

// The paragraph that follows the first sentence of a merge's message.
std::string MergeDetails(const MergeOutcome& outcome) {
  // Stays empty when nothing was left out or repeated, so it can be appended to any opening
  // sentence.
  std::string text;
  // The first line written opens the paragraph with a blank line and later ones follow directly.
  // With 2 unknown lines in the origin, 0 in the secondary and 1 repeated document, the text is
  // "\n\n", the origin's line, "\n", then the repeated line.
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
  if (outcome.secondaryDocumentsInOrigin > 0) {
    text +=
        separator + RepeatedDocumentsLine(outcome.secondaryDocumentsInOrigin);
  }
  return text;
}

WrittenMessage Written(std::string_view succeeded, std::string_view rejected,
                       std::string_view cancelled, const std::string& details,
                       const std::optional<check::Verification>& verification) {
  if (!verification)
    return {std::string(succeeded) + details, MessageStyle::Information};
  // Tested before the tally, so errors counted before the stop do not turn the message into a
  // refusal.
  if (verification->cancelled)
    return {std::string(cancelled) + details, MessageStyle::Information};
  // Only errors change the sentence and the icon. With 0 errors and 3 warnings the success text
  // stays, and the warnings are left to the check's paragraph; 1 error gives the rejected text
  // with the warning icon.
  const bool refused = verification->tally.errors() > 0;
  return {std::string(refused ? rejected : succeeded) + details + "\n\n" +
              check::VerificationText(*verification),
          refused ? MessageStyle::Warning : MessageStyle::Information};
}

}  // namespace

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
  // A removal has no details of its own, hence the empty text.
  return Written(kRecord51RemovedMessage, kRemovalRejectedMessage,
                 kRemovalCheckCancelledMessage, "", verification);
}

std::string DifferentHeaderQuestion(const std::string& differences) {
  // The differences land between a colon and a full stop, so they must come without a closing
  // stop.
  return "Os arquivos ORIGEM e SECUNDÁRIO não são da mesma empresa ou do "
         "mesmo período: " +
         differences +
         ".\n\nO arquivo agrupado seria recusado pelo validador. Agrupar "
         "mesmo assim?";
}

std::string ProgressText(RunKind kind, RunStage stage, int percent) {
  // Returns before the percentage is added, since this stage shows none.
  if (stage == RunStage::Syncing) return std::string(jobs::StageWords(stage));
  // The checking words are the starting value, so they serve both the Verifying stage of any run
  // and a Check run, whose stage is still Writing after startRun. A merge at 42 reads "Agrupando…
  // 42%" while writing and changes to the checking words once it verifies.
  std::string_view doing = jobs::StageWords(RunStage::Verifying);
  if (stage != RunStage::Verifying) {
    switch (kind) {
      case RunKind::Merge:
        doing = "Agrupando…";
        break;
      case RunKind::Record51Removal:
        doing = "Gravando cópia sem registro 51…";
        break;
      case RunKind::Check:
        break;
      case RunKind::Repair:
        doing = "Corrigindo…";
        break;
    }
  }
  return std::string(doing) + " " + std::to_string(percent) + "%";
}

}  // namespace calvetor
