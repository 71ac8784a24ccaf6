// A run's life: started on the runner's thread, followed by the progress
// box once it lasts, stopped on request, ended on the window's thread.

#include <cstdint>
#include <utility>

#include "flow/window_flow.hpp"
#include "records/progress_percent.hpp"

namespace calvetor {

namespace {

// Nothing counted yet shows as none of the run done.
int Percent(std::uint64_t done, std::uint64_t total) {
  return total == 0 ? 0 : ProgressPercent(done, total);
}

}  // namespace

void WindowFlow::startRun(RunKind kind, RunWork work) {
  const unsigned run = ++runNumber_;
  running_ = true;
  applyMenu();
  runKind_ = kind;
  stage_ = RunStage::Writing;
  percent_ = 0;
  progressShown_ = false;
  cancelRequested_ = false;
  const std::weak_ptr<WindowFlow*> alive = alive_;

  view_.runLater(progressDelay_, [this, alive, run] {
    if (alive.lock()) onProgressDelayOver(run);
  });
  runner_->start([this, alive, run, work = std::move(work)] {
    // The engine reports about every megabyte; the window hears of each
    // whole percent once.
    int lastPosted = -1;
    RunControl control;
    control.cancelRequested = &cancelRequested_;
    control.onStage = [&](RunStage stage) {
      lastPosted = -1;
      view_.postToUiThread([this, alive, run, stage] {
        if (alive.lock()) onStage(run, stage);
      });
    };
    control.onProgress = [&](std::uint64_t done, std::uint64_t total) {
      const int percent = Percent(done, total);
      if (percent == lastPosted) return;
      lastPosted = percent;
      view_.postToUiThread([this, alive, run, percent] {
        if (alive.lock()) onProgress(run, percent);
      });
    };
    std::function<void()> finish = work(control);
    view_.postToUiThread([this, alive, finish = std::move(finish)] {
      if (!alive.lock()) return;
      endRun();
      finish();
    });
  });
}

void WindowFlow::endRun() {
  running_ = false;
  applyMenu();
  if (progressShown_) view_.hideProgress();
  progressShown_ = false;
  // After the box, which gives the report back its clicks as it goes.
  if (!heldReport_.empty()) view_.holdReport(heldReport_, false);
  heldReport_.clear();
}

void WindowFlow::cancelRun() {
  if (!running_) return;
  cancelRequested_ = true;
  // An engine may block on the flag rather than look at it now and then.
  cancelRequested_.notify_all();
}

void WindowFlow::onProgress(unsigned run, int percent) {
  if (!running_ || run != runNumber_) return;
  percent_ = percent;
  if (progressShown_)
    view_.showProgress(ProgressText(runKind_, stage_, percent_), percent_);
}

void WindowFlow::onStage(unsigned run, RunStage stage) {
  if (!running_ || run != runNumber_) return;
  stage_ = stage;
  // The bar stays full while the file goes to disk; the check counts anew.
  if (stage == RunStage::Verifying) percent_ = 0;
  if (progressShown_)
    view_.showProgress(ProgressText(runKind_, stage_, percent_), percent_);
}

void WindowFlow::onProgressDelayOver(unsigned run) {
  // The timer of a run that ended early may fire during a later one.
  if (!running_ || run != runNumber_) return;
  progressShown_ = true;
  view_.showProgress(ProgressText(runKind_, stage_, percent_), percent_);
}

}  // namespace calvetor
