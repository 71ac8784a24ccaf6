#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_window_view.hpp"
#include "flow/window_flow.hpp"
#include "support/engine_without_check.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {

// Holds each job until the test runs it, on the test's own thread: what
// the window's thread sees between a job's start and its end is then
// whatever the test makes happen there.
class ManualJobRunner : public JobRunner {
 public:
  void start(std::function<void()> job) override {
    jobs.push_back(std::move(job));
  }
  void runNext() {
    auto job = std::move(jobs.front());
    jobs.pop_front();
    job();
  }

  std::deque<std::function<void()>> jobs;
};

// Small SINTEGRA files of one made-up company, one line per string.
std::vector<std::string> OriginLines();  // 10, 11, two 50, one 51, 90
std::vector<std::string>
SecondaryLines();  // 10, 11, one 50, one 51, one 54, 90
std::vector<std::string> HeaderlessLines();  // starts with two type-50 lines
std::string UnknownTypeLine();               // a type the layout does not know
void WriteLines(const std::filesystem::path& path,
                const std::vector<std::string>& lines);

// The flow of a window that has just opened, on a fake view, with a folder
// holding an origin "Loja1.txt" and a secondary "Loja2.txt". Jobs wait for
// the test unless another runner is given.
class FlowHarness {
 public:
  explicit FlowHarness(jobs::JobSteps engine = EngineWithoutCheck(),
                       std::shared_ptr<JobRunner> otherRunner = nullptr);

  // Clicks a "Procurar"; the dialog answers with `path`, or is cancelled
  // when `path` is empty.
  void pickOrigin(const std::filesystem::path& path);
  void pickSecondary(const std::filesystem::path& path);
  void pickBoth() {
    pickOrigin(origin);
    pickSecondary(secondary);
  }
  // Types into the destination box, replacing what it held.
  void type(const std::string& name);
  // Lets every started job work to its end, and the window take the
  // outcome, and so for the runs those outcomes start.
  void finishRuns();
  // Picks both files and merges them into "Agrupado.txt".
  void mergeIntoAgrupado();

  // Every file and folder below the folder, relative, with "/".
  std::vector<std::string> entries() const;
  // The folder's path as the window shows it, with a final separator.
  std::string folderText() const;

  TempDir dir;
  std::filesystem::path origin = dir / "Loja1.txt";
  std::filesystem::path secondary = dir / "Loja2.txt";
  FakeWindowView view;
  std::shared_ptr<ManualJobRunner> runner = std::make_shared<ManualJobRunner>();
  WindowFlow flow;
};

}  // namespace calvetor::testing
