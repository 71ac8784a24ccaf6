#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jobs/jobs.hpp"
#include "flow/message_style.hpp"
#include "records/run_control.hpp"

namespace calvetor {

// The fixed texts users know these messages by (UTF-8); blanks at either
// end are part of them.
inline constexpr std::string_view kOriginMissingMessage =
    " Para agrupar arquivos TXT você deve selecionar um arquivo ORIGEM!! ";
inline constexpr std::string_view kSecondaryMissingMessage =
    " Para agrupar arquivos TXT você deve selecionar um arquivo "
    "SECUNDARIO!! ";
inline constexpr std::string_view kDestinationNameMissingMessage =
    " Para agrupar arquivos TXT você deve digitar um nome para o arquivo "
    "DESTINO!! ";
inline constexpr std::string_view kDestinationExistsMessage =
    "Arquivo de DESTINO já existente, favor digitar um nome diferente para o "
    "arquivo. ";
inline constexpr std::string_view kMergeSucceededMessage =
    "Arquivo texto agrupado com sucesso !! ";
inline constexpr std::string_view kMergedFileMissingMessage =
    " Arquivo não encontrado ! ";
inline constexpr std::string_view kRecord51RemovedMessage =
    " Registro 51 excluido com sucesso ! ";
inline constexpr std::string_view kRunCancelledMessage =
    " Processamento cancelado. Nenhum arquivo foi gravado. ";
// A stop asked for once the file had its name ends only its check.
inline constexpr std::string_view kMergeCheckCancelledMessage =
    "Arquivo agrupado gravado; verificação cancelada";
inline constexpr std::string_view kRemovalCheckCancelledMessage =
    "Cópia sem registro 51 gravada; verificação cancelada";
// Written, but with errors the state's validator refuses.
inline constexpr std::string_view kMergeRejectedMessage =
    "Arquivo texto agrupado gravado, mas o validador do SINTEGRA vai "
    "recusá-lo.";
inline constexpr std::string_view kRemovalRejectedMessage =
    "Cópia sem registro 51 gravada, mas o validador do SINTEGRA vai "
    "recusá-la.";
inline constexpr std::string_view kAlreadyRunningMessage =
    " O Programa já está em execução! ";

// The question before merging two files whose records 10 differ, given
// what differs ("CNPJ 123 na ORIGEM e 456 no SECUNDÁRIO; ...").
std::string DifferentHeaderQuestion(const std::string& differences);

// What the window says once a run has written its file.
struct WrittenMessage {
  std::string text;
  MessageStyle style;
};
// Success with the check's paragraph; when the check found errors, that
// the file was written but will be refused, with the warning icon; when the
// check was stopped, that it was.
// Without a check, the success alone.
WrittenMessage MergeWrittenMessage(
    const MergeOutcome& outcome,
    const std::optional<check::Verification>& verification);
WrittenMessage RemovalWrittenMessage(
    const std::optional<check::Verification>& verification);

// The titles of the two open-file dialogs.
inline constexpr std::string_view kOriginDialogTitle =
    "Selecione o Arquivo de Texto Origem";
inline constexpr std::string_view kSecondaryDialogTitle =
    "Selecione o Arquivo de Texto Secundário";

// The success message; when lines of an unknown record type were left out,
// a paragraph per file tells how many, so that no line goes missing unseen;
// a line tells how many of the secondary's documents the origin had too.
std::string MergeSucceededText(const MergeOutcome& outcome);

// The runs long enough to need a progress box.
using RunKind = jobs::JobKind;

// What the progress box says: what is being done and, but while the file
// is forced to disk, how far, in percent.
std::string ProgressText(RunKind kind, RunStage stage, int percent);

}  // namespace calvetor
