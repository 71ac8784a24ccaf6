#pragma once

#include <QString>

#include "merge/merge_request.hpp"
#include "records/failure.hpp"

namespace calvetor {

// The fixed texts users know these messages by; blanks at either end are
// part of them.
inline const QString kOriginMissingMessage = QStringLiteral(
    " Para agrupar arquivos TXT você deve selecionar um arquivo ORIGEM!! ");
inline const QString kSecondaryMissingMessage = QStringLiteral(
    " Para agrupar arquivos TXT você deve selecionar um arquivo "
    "SECUNDARIO!! ");
inline const QString kDestinationNameMissingMessage = QStringLiteral(
    " Para agrupar arquivos TXT você deve digitar um nome para o arquivo "
    "DESTINO!! ");
inline const QString kDestinationExistsMessage = QStringLiteral(
    "Arquivo de DESTINO já existente, favor digitar um nome diferente para o "
    "arquivo. ");
inline const QString kMergeSucceededMessage =
    QStringLiteral("Arquivo texto agrupado com sucesso !! ");
inline const QString kMergedFileMissingMessage =
    QStringLiteral(" Arquivo não encontrado ! ");
inline const QString kRecord51RemovedMessage =
    QStringLiteral(" Registro 51 excluido com sucesso ! ");
inline const QString kAlreadyRunningMessage =
    QStringLiteral(" O Programa já está em execução! ");

// The success message; when lines of an unknown record type were left out,
// a paragraph per file tells how many, so that no line goes missing unseen.
QString MergeSucceededText(const MergeOutcome& outcome);

// The engine's sentence for a failure: which file, which line, why.
QString FailureText(const Failure& failure);

}  // namespace calvetor
