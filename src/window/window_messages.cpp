/*
 * Turns a merge's outcome or a failure into the Portuguese text shown to the user, adding to the
 * success message one sentence per file that had lines of unknown type.
 */
#include "window/window_messages.hpp"

#include <QStringList>

namespace calvetor {

namespace {

QString UnknownTypeLine(std::uint64_t count, FileRole role) {
  const QString file = QString::fromStdString(RoleName(role));
  if (count == 1) {
    return QStringLiteral(
               "1 linha de tipo de registro desconhecido do arquivo %1 foi "
               "deixada de fora.")
        .arg(file);
  }
  // Each arg() fills the lowest-numbered marker left, so the count must come before the file name.
  return QStringLiteral(
             "%1 linhas de tipo de registro desconhecido do arquivo %2 foram "
             "deixadas de fora.")
      .arg(count)
      .arg(file);
}

}  // namespace

QString MergeSucceededText(const MergeOutcome& outcome) {
  QStringList leftOut;
  if (outcome.originLeftOut.unknownType > 0)
    leftOut << UnknownTypeLine(outcome.originLeftOut.unknownType,
                               FileRole::Origin);
  if (outcome.secondaryLeftOut.unknownType > 0)
    leftOut << UnknownTypeLine(outcome.secondaryLeftOut.unknownType,
                               FileRole::Secondary);
  // With nothing left out the fixed message is returned unchanged; otherwise a blank line
  // separates it from the sentences, Origin before Secondary.
  if (leftOut.isEmpty()) return kMergeSucceededMessage;
  return kMergeSucceededMessage + QStringLiteral("\n\n") +
         leftOut.join(QLatin1Char('\n'));
}

QString FailureText(const Failure& failure) {
  return QString::fromStdString(DescribeFailure(failure));
}

}  // namespace calvetor
