#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "jobs/jobs.hpp"

namespace calvetor {

// Runs a job away from the thread that draws the window, so that the
// window keeps painting while a merge reads and writes hundreds of
// megabytes. The job tells the window of its end itself (through
// WindowView::PostToUiThread).
class JobRunner {
 public:
  virtual ~JobRunner() = default;

  virtual void start(std::function<void()> job) = 0;
};

// Each job on a thread of its own. The window runs one job at a time; a
// new one first waits for the last to be wholly over, and the runner waits
// for its job before it goes.
class ThreadJobRunner final : public JobRunner {
 public:
  void start(std::function<void()> job) override;

 private:
  std::jthread worker_;
};

// A run shorter than this ends before any progress box could be read; the
// box shows only for longer runs.
inline constexpr std::chrono::milliseconds kProgressDelay{1000};

// What the flow's runs are made of. The defaults are the program's; tests
// hold a run at a chosen point or put a scripted engine in. The flow waits
// for a job still working when it goes by letting go of the runner, so a
// ThreadJobRunner must be the flow's alone.
struct RunSetup {
  jobs::JobSteps steps = jobs::RealSteps();
  std::shared_ptr<JobRunner> runner = std::make_shared<ThreadJobRunner>();
  std::chrono::milliseconds progressDelay = kProgressDelay;
};

}  // namespace calvetor
