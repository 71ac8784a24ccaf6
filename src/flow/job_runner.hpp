#pragma once

#include <functional>
#include <thread>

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

}  // namespace calvetor
