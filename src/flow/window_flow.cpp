// The clicks: opening, picking files, "&Executar", "Excluir Registro 51"
// and "&Novo", and what each outcome shows.

#include "flow/window_flow.hpp"

#include <utility>
#include <vector>

#include "flow/destination_path.hpp"
#include "flow/dialog_start.hpp"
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
      steps_(std::move(setup.steps)),
      progressDelay_(setup.progressDelay),
      runner_(std::move(setup.runner)) {}

WindowFlow::~WindowFlow() {
  cancelRequested_ = true;
  cancelRequested_.notify_all();
  runner_.reset();
}

void WindowFlow::open() {
  const std::vector<std::string> entries(kWindowExcludedTypes.begin(),
                                         kWindowExcludedTypes.end());
  view_.setListEntries(Control::CboExceto, entries, kChoiceOnOpen);
  enter(WindowState::Ready);
  view_.focusControl(Control::CmdProcurar1);
}

void WindowFlow::enter(WindowState state) {
  state_ = state;
  ApplyRow(view_, RowOf(state));
  applyMenu();
}

void WindowFlow::pickOrigin() { pick(kOrigin); }

void WindowFlow::pickSecondary() { pick(kSecondary); }

void WindowFlow::pick(Input input) {
  if (running_) return;
  const auto chosen = view_.pickFile(
      Text(input == kOrigin ? kOriginDialogTitle : kSecondaryDialogTitle),
      DialogStartNear(picked_[input], input == kSecondary
                                          ? picked_[kOrigin]
                                          : std::filesystem::path{}));
  // On cancel the dialog still holds the file picked last, or nothing.
  if (chosen) {
    picked_[input] = *chosen;
    view_.rememberDialogFolder(chosen->parent_path());
  }
  view_.setBoxText(
      input == kOrigin ? Control::TxtCaminho1 : Control::TxtCaminho2,
      PathText(picked_[input]));
}

void WindowFlow::reset() {
  if (running_) return;
  runState_ = {};
  enter(WindowState::Ready);
  picked_ = {};
  view_.setBoxText(Control::TxtCaminho1, {});
  view_.setBoxText(Control::TxtCaminho2, {});
  view_.setBoxText(Control::TxtNomeArqDestino, {});
  view_.setBoxText(Control::CboExceto,
                   Text(kWindowExcludedTypes[kChoiceAfterReset]));
  view_.focusControl(Control::CmdProcurar1);
}

bool WindowFlow::checkRequiredInputs(WindowState whenMissing) {
  const struct {
    bool missing;
    std::string_view message;
    Control box;
  } required[] = {
      {picked_[kOrigin].empty(), kOriginMissingMessage, Control::TxtCaminho1},
      {picked_[kSecondary].empty(), kSecondaryMissingMessage,
       Control::TxtCaminho2},
      {view_.boxText(Control::TxtNomeArqDestino).empty(),
       kDestinationNameMissingMessage, Control::TxtNomeArqDestino},
  };
  // Only the first missing input is reported; blanks count as input.
  for (const auto& [missing, message, box] : required) {
    if (missing) {
      view_.showMessage(Text(message), MessageStyle::Information);
      enter(whenMissing);
      view_.focusControl(box);
      return false;
    }
  }
  return true;
}

void WindowFlow::execute() {
  if (running_) return;
  // Every message of the click comes while the window is seen busy.
  enter(WindowState::Checking);
  if (!checkRequiredInputs(WindowState::Ready)) return;
  if (!confirmDifferentHeaders()) return;

  const std::string typedName = view_.boxText(Control::TxtNomeArqDestino);
  runState_ = {picked_[kOrigin], picked_[kSecondary],
               DeriveDestinationPath(picked_[kOrigin], typedName)};
  if (HoldsStrayColon(typedName)) {
    refuseDestination(Failure(FailureKind::BadFileName, FileRole::Destination,
                              runState_.destinationPath));
    return;
  }
  if (const auto taken = steps_.destinationRefusal(runState_.destinationPath)) {
    refuseDestination(*taken);
    return;
  }
  view_.setBoxText(Control::TxtNomeArqDestino,
                   PathText(runState_.destinationPath));

  jobs::MergeJobRequest request;
  request.merge.originPath = runState_.originPath;
  request.merge.secondaryPath = runState_.secondaryPath;
  request.merge.destinationPath = runState_.destinationPath;
  // The list takes no typing: its text is always one of its entries.
  request.merge.excludedType =
      ParseExcludedType(view_.boxText(Control::CboExceto))
          .value_or(ExcludedType{});
  // The user has been asked about different records 10 by now.
  request.mergeAnyway = true;
  enter(WindowState::Merging);
  startRun(RunKind::Merge,
           [this, request, typedName](const RunControl& control) mutable {
             request.merge.control = control;
             jobs::MergeJobOutcome outcome = jobs::RunMergeJob(request, steps_);
             return std::function<void()>(
                 [this, outcome = std::move(outcome), typedName] {
                   finishMerge(outcome, typedName);
                 });
           });
}

bool WindowFlow::confirmDifferentHeaders() {
  const auto differences =
      steps_.headerDifferences(picked_[kOrigin], picked_[kSecondary]);
  if (differences.empty()) return true;
  if (view_.askYesNo(DifferentHeaderQuestion(DifferencesText(differences))))
    return true;
  // Most often the wrong secondary file was picked.
  enter(WindowState::Ready);
  view_.focusControl(Control::CmdProcurar2);
  return false;
}

void WindowFlow::finishMerge(const jobs::MergeJobOutcome& outcome,
                             const std::string& typedName) {
  if (outcome.succeeded()) {
    const bool reportWanted =
        showWritten(MergeWrittenMessage(outcome.merge, outcome.verification),
                    outcome.verification);
    enter(WindowState::Merged);
    if (reportWanted) startCheck(runState_.destinationPath);
    return;
  }
  const Failure& failure = *outcome.merge.failure;
  if (failure.kind == FailureKind::Cancelled) {
    // Nothing was written: the request may be made again as it was typed.
    view_.setBoxText(Control::TxtNomeArqDestino, typedName);
    view_.showMessage(Text(kRunCancelledMessage), MessageStyle::Information);
    enter(WindowState::Ready);
    return;
  }
  if (IsDestinationNameFault(failure)) {
    // Nothing was written; give the user back the name to correct.
    view_.setBoxText(Control::TxtNomeArqDestino, typedName);
    refuseDestination(failure);
    return;
  }
  view_.showMessage(DescribeFailure(failure), MessageStyle::Plain);
  enter(WindowState::Failed);
}

void WindowFlow::refuseDestination(const Failure& refusal) {
  view_.showMessage(refusal.kind == FailureKind::AlreadyExists
                        ? Text(kDestinationExistsMessage)
                        : DescribeFailure(refusal),
                    MessageStyle::Information);
  enter(WindowState::DestinationRefused);
  view_.focusControl(Control::TxtNomeArqDestino);
  // The focus may already be in the box; the name is selected either way.
  view_.selectAllInBox(Control::TxtNomeArqDestino);
}

void WindowFlow::removeRecord51() {
  if (running_) return;
  if (!checkRequiredInputs(state_)) return;
  enter(WindowState::Removing);
  startRun(RunKind::Record51Removal, [this, merged = runState_.destinationPath](
                                         const RunControl& control) {
    jobs::RemovalJobOutcome outcome =
        jobs::RunRemovalJob(merged, control, steps_);
    return std::function<void()>(
        [this, outcome = std::move(outcome)] { finishRemoval(outcome); });
  });
}

void WindowFlow::finishRemoval(const jobs::RemovalJobOutcome& outcome) {
  const std::optional<Failure>& failure = outcome.removal.failure;
  if (outcome.succeeded()) {
    const bool reportWanted = showWritten(
        RemovalWrittenMessage(outcome.verification), outcome.verification);
    enter(WindowState::Merged);
    view_.focusControl(Control::CmdExcluir);
    if (reportWanted) startCheck(outcome.removal.copyPath);
    return;
  }
  if (failure->kind == FailureKind::Cancelled) {
    view_.showMessage(Text(kRunCancelledMessage), MessageStyle::Information);
  } else if (IsMergedFileMissing(*failure)) {
    view_.showMessage(Text(kMergedFileMissingMessage),
                      MessageStyle::Information);
  } else {
    view_.showMessage(DescribeFailure(*failure), MessageStyle::Plain);
  }
  enter(WindowState::Merged);
  // Where the click left it; the run took it away with the button.
  view_.focusControl(Control::CmdExcluir);
}

}  // namespace calvetor
