// The handlers that hand work to the engine: the merge and the removal.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "merge/merge_request.hpp"
#include "merge/record51_removal.hpp"
#include "window/destination_path.hpp"
#include "window/frm_principal.hpp"
#include "window/path_conversion.hpp"
#include "window/window_messages.hpp"

namespace calvetor {

namespace {

// The window answers a merged file that is not there with its own short
// message; anything else about it gets the full sentence.
bool IsMergedFileMissing(const Failure& failure) {
  return failure.role == FileRole::Merged &&
         (failure.kind == FailureKind::FileNotFound ||
          failure.kind == FailureKind::PathNotFound);
}

// Failures that a different typed name can cure: the window lets the user
// correct the name instead of ending the request.
bool IsDestinationNameFault(const Failure& failure) {
  if (failure.role != FileRole::Destination) return false;
  switch (failure.kind) {
    case FailureKind::AlreadyExists:
    case FailureKind::IsDirectory:
    case FailureKind::NotRegularFile:
    case FailureKind::BadFileName:
    case FailureKind::PathNotFound:
      return true;
    default:
      return false;
  }
}

}  // namespace

void FrmPrincipal::RunMergeRequest() {
  SetBusyPointer();
  CmdNovo->setEnabled(false);
  CmdFechar->setEnabled(false);
  CmdExecutar->setEnabled(false);

  if (!CheckRequiredInputs()) {
    CmdExecutar->setEnabled(true);
    CmdNovo->setEnabled(true);
    CmdFechar->setEnabled(true);
    CmdExcluir->hide();
    return;
  }

  const QString typedName = TxtNomeArqDestino->text();
  runState_.originPath = TxtCaminho1->text();
  runState_.secondaryPath = TxtCaminho2->text();
  runState_.destinationPath =
      DeriveDestinationPath(runState_.originPath, typedName);

  if (const auto taken =
          CheckDestinationFree(ToFsPath(runState_.destinationPath))) {
    RefuseDestination(*taken);
    return;
  }
  TxtNomeArqDestino->setText(runState_.destinationPath);

  MergeRequest request;
  request.originPath = ToFsPath(runState_.originPath);
  request.secondaryPath = ToFsPath(runState_.secondaryPath);
  request.destinationPath = ToFsPath(runState_.destinationPath);
  request.excludedType = CboExceto->currentText().toStdString();
  const MergeOutcome outcome = RunMerge(request);

  if (outcome.succeeded()) {
    messages_.Show(MergeSucceededText(outcome), MessageStyle::Information);
    SetDefaultPointer();
    CmdNovo->setEnabled(true);
    CmdFechar->setEnabled(true);
    CmdExcluir->show();
    return;
  }
  if (IsDestinationNameFault(*outcome.failure)) {
    // Nothing was written; give the user back the name to correct.
    TxtNomeArqDestino->setText(typedName);
    RefuseDestination(*outcome.failure);
    return;
  }
  messages_.Show(FailureText(*outcome.failure), MessageStyle::Plain);
  SetDefaultPointer();
  CmdNovo->setEnabled(true);
  CmdFechar->setEnabled(true);
}

void FrmPrincipal::RefuseDestination(const Failure& refusal) {
  const QString text = refusal.kind == FailureKind::AlreadyExists
                           ? kDestinationExistsMessage
                           : FailureText(refusal);
  messages_.Show(text, MessageStyle::Information);
  TxtNomeArqDestino->setFocus();
  // The focus may already be in the box; the name is selected either way.
  TxtNomeArqDestino->selectAll();
  CmdExecutar->setEnabled(true);
  SetDefaultPointer();
}

void FrmPrincipal::RemoveRecord51() {
  if (!CheckRequiredInputs()) return;
  const RemovalOutcome outcome =
      Record51Removal(ToFsPath(runState_.destinationPath));
  if (outcome.succeeded()) {
    messages_.Show(kRecord51RemovedMessage, MessageStyle::Information);
  } else if (IsMergedFileMissing(*outcome.failure)) {
    messages_.Show(kMergedFileMissingMessage, MessageStyle::Information);
  } else {
    messages_.Show(FailureText(*outcome.failure), MessageStyle::Plain);
  }
}

}  // namespace calvetor
