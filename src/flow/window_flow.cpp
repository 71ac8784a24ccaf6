// The clicks: opening, picking files, "&Executar", "Excluir Registro 51"
// and "&Novo", and what each outcome shows.

#include "flow/window_flow.hpp"

#include <utility>
#include <vector>

#include "flow/destination_path.hpp"
#include "flow/excluded_type_choices.hpp"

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

std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

WindowFlow::WindowFlow(WindowView& view, RunSetup setup)
    : view_(view),
      engine_(std::move(setup.engine)),
      progressDelay_(setup.progressDelay),
      runner_(std::move(setup.runner)) {}

WindowFlow::~WindowFlow() {
  cancelRequested_ = true;
  cancelRequested_.notify_all();
  runner_.reset();
}

void WindowFlow::Open() {
  const std::vector<std::string> entries(kWindowExcludedTypes.begin(),
                                         kWindowExcludedTypes.end());
  view_.SetListEntries(Control::CboExceto, entries, kChoiceOnOpen);
  Enter(WindowState::Ready);
  view_.FocusControl(Control::CmdProcurar1);
}

void WindowFlow::Enter(WindowState state) {
  state_ = state;
  ApplyRow(view_, RowOf(state));
}

void WindowFlow::PickOrigin() { Pick(kOrigin); }

void WindowFlow::PickSecondary() { Pick(kSecondary); }

void WindowFlow::Pick(Input input) {
  if (running_) return;
  const auto chosen = view_.PickFile(
      Text(input == kOrigin ? kOriginDialogTitle : kSecondaryDialogTitle),
      picked_[input]);
  // On cancel the dialog still holds the file picked last, or nothing.
  if (chosen) picked_[input] = *chosen;
  view_.SetBoxText(
      input == kOrigin ? Control::TxtCaminho1 : Control::TxtCaminho2,
      PathText(picked_[input]));
}

void WindowFlow::Reset() {
  if (running_) return;
  runState_ = {};
  Enter(WindowState::Ready);
  picked_ = {};
  view_.SetBoxText(Control::TxtCaminho1, {});
  view_.SetBoxText(Control::TxtCaminho2, {});
  view_.SetBoxText(Control::TxtNomeArqDestino, {});
  view_.SetBoxText(Control::CboExceto,
                   Text(kWindowExcludedTypes[kChoiceAfterReset]));
  view_.FocusControl(Control::CmdProcurar1);
}

bool WindowFlow::CheckRequiredInputs(WindowState whenMissing) {
  const struct {
    bool missing;
    std::string_view message;
    Control box;
  } required[] = {
      {picked_[kOrigin].empty(), kOriginMissingMessage, Control::TxtCaminho1},
      {picked_[kSecondary].empty(), kSecondaryMissingMessage,
       Control::TxtCaminho2},
      {view_.BoxText(Control::TxtNomeArqDestino).empty(),
       kDestinationNameMissingMessage, Control::TxtNomeArqDestino},
  };
  // Only the first missing input is reported; blanks count as input.
  for (const auto& [missing, message, box] : required) {
    if (missing) {
      view_.ShowMessage(Text(message), MessageStyle::Information);
      Enter(whenMissing);
      view_.FocusControl(box);
      return false;
    }
  }
  return true;
}

void WindowFlow::Execute() {
  if (running_) return;
  // Every message of the click comes while the window is seen busy.
  Enter(WindowState::Checking);
  if (!CheckRequiredInputs(WindowState::Ready)) return;
  if (!ConfirmDifferentHeaders()) return;

  const std::string typedName = view_.BoxText(Control::TxtNomeArqDestino);
  runState_ = {picked_[kOrigin], picked_[kSecondary],
               DeriveDestinationPath(picked_[kOrigin], typedName)};
  if (const auto taken =
          engine_.checkDestinationFree(runState_.destinationPath)) {
    RefuseDestination(*taken);
    return;
  }
  view_.SetBoxText(Control::TxtNomeArqDestino,
                   PathText(runState_.destinationPath));

  jobs::MergeJobRequest request;
  request.merge.originPath = runState_.originPath;
  request.merge.secondaryPath = runState_.secondaryPath;
  request.merge.destinationPath = runState_.destinationPath;
  // The list takes no typing: its text is always one of its entries.
  request.merge.excludedType =
      ParseExcludedType(view_.BoxText(Control::CboExceto))
          .value_or(ExcludedType{});
  // The user has been asked about different records 10 by now.
  request.mergeAnyway = true;
  Enter(WindowState::Merging);
  StartRun(RunKind::Merge, [this, request,
                            typedName](const RunControl& control) mutable {
    request.merge.control = control;
    jobs::MergeJobOutcome outcome = jobs::RunMergeJob(request, engine_.steps);
    return std::function<void()>(
        [this, outcome = std::move(outcome), typedName] {
          FinishMerge(outcome, typedName);
        });
  });
}

bool WindowFlow::ConfirmDifferentHeaders() {
  const auto differences =
      engine_.headerDifferences(picked_[kOrigin], picked_[kSecondary]);
  if (differences.empty()) return true;
  if (view_.AskYesNo(DifferentHeaderQuestion(DifferencesText(differences))))
    return true;
  // Most often the wrong secondary file was picked.
  Enter(WindowState::Ready);
  view_.FocusControl(Control::CmdProcurar2);
  return false;
}

void WindowFlow::FinishMerge(const jobs::MergeJobOutcome& outcome,
                             const std::string& typedName) {
  if (outcome.succeeded()) {
    view_.ShowMessage(WithVerification(MergeSucceededText(outcome.merge),
                                       outcome.verification),
                      MessageStyle::Information);
    Enter(WindowState::Merged);
    return;
  }
  const Failure& failure = *outcome.merge.failure;
  if (failure.kind == FailureKind::Cancelled) {
    // Nothing was written: the request may be made again as it was typed.
    view_.SetBoxText(Control::TxtNomeArqDestino, typedName);
    view_.ShowMessage(Text(kRunCancelledMessage), MessageStyle::Information);
    Enter(WindowState::Ready);
    return;
  }
  if (IsDestinationNameFault(failure)) {
    // Nothing was written; give the user back the name to correct.
    view_.SetBoxText(Control::TxtNomeArqDestino, typedName);
    RefuseDestination(failure);
    return;
  }
  view_.ShowMessage(DescribeFailure(failure), MessageStyle::Plain);
  Enter(WindowState::Failed);
}

void WindowFlow::RefuseDestination(const Failure& refusal) {
  view_.ShowMessage(refusal.kind == FailureKind::AlreadyExists
                        ? Text(kDestinationExistsMessage)
                        : DescribeFailure(refusal),
                    MessageStyle::Information);
  Enter(WindowState::DestinationRefused);
  view_.FocusControl(Control::TxtNomeArqDestino);
  // The focus may already be in the box; the name is selected either way.
  view_.SelectAllInBox(Control::TxtNomeArqDestino);
}

void WindowFlow::RemoveRecord51() {
  if (running_) return;
  if (!CheckRequiredInputs(state_)) return;
  Enter(WindowState::Removing);
  StartRun(RunKind::Record51Removal, [this, merged = runState_.destinationPath](
                                         const RunControl& control) {
    jobs::RemovalJobOutcome outcome =
        jobs::RunRemovalJob(merged, control, engine_.steps);
    return std::function<void()>(
        [this, outcome = std::move(outcome)] { FinishRemoval(outcome); });
  });
}

void WindowFlow::FinishRemoval(const jobs::RemovalJobOutcome& outcome) {
  const std::optional<Failure>& failure = outcome.removal.failure;
  if (outcome.succeeded()) {
    view_.ShowMessage(
        WithVerification(Text(kRecord51RemovedMessage), outcome.verification),
        MessageStyle::Information);
  } else if (failure->kind == FailureKind::Cancelled) {
    view_.ShowMessage(Text(kRunCancelledMessage), MessageStyle::Information);
  } else if (IsMergedFileMissing(*failure)) {
    view_.ShowMessage(Text(kMergedFileMissingMessage),
                      MessageStyle::Information);
  } else {
    view_.ShowMessage(DescribeFailure(*failure), MessageStyle::Plain);
  }
  Enter(WindowState::Merged);
  // Where the click left it; the run took it away with the button.
  view_.FocusControl(Control::CmdExcluir);
}

}  // namespace calvetor
