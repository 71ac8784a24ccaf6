/*
 * Lets a test drive the month window's logic without a screen: what the window is told lands in
 * public fields, and what it is asked is answered from fields the test sets first. Dialogs take
 * one queued answer per opening. Posted tasks share a queue that has no lock, so posting and
 * runPosted() must not overlap on different threads.
 */
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flow/month_view.hpp"

namespace calvetor::testing {

// An "Agrupar pastas" window that keeps what it is told instead of drawing
// it. Tasks posted to the window's thread wait until the test runs them.
class FakeMonthView : public MonthView {
 public:
  std::string folderText(MonthFolderBox box) override {
    // The enum's value is the index and is not checked, so the values of MonthFolderBox must stay
    // within the three entries of `folders`.
    return folders[static_cast<std::size_t>(box)];
  }
  void setFolderText(MonthFolderBox box, const std::string& text) override {
    folders[static_cast<std::size_t>(box)] = text;
  }
  void setExcludedEntries(const std::vector<std::string>& shown,
                          std::size_t chosen) override {
    entries = shown;
    // at() throws when `chosen` is past the end, as it is for any index into an empty list. By
    // then `entries` has already been replaced.
    excluded = shown.at(chosen);
  }
  std::string excludedEntry() override { return excluded; }
  bool record51CopyWanted() override { return record51Copy; }
  void enableControl(MonthControl control, bool on) override {
    enabled[control] = on;
  }
  void setBusyPointer(bool on) override { busy = on; }
  void showRows(const std::vector<MonthCells>& shown) override { rows = shown; }
  void setSummary(const std::string& text) override { summary = text; }
  std::optional<std::filesystem::path> pickFolder(
      const std::string&, const std::filesystem::path& start) override {
    // Recorded before the answer is taken, so a cancelled dialog leaves its start here too.
    folderStarts.push_back(start);
    return Next(folderAnswers);
  }
  std::optional<std::filesystem::path> pickSaveFile(
      const std::string&, const std::filesystem::path& suggested) override {
    // Holds the latest suggestion only, while folderStarts keeps one for each dialog.
    saveSuggested = suggested;
    return Next(saveAnswers);
  }
  void showMessage(const std::string& text, MessageStyle) override {
    messages.push_back(text);
  }
  void showReport(std::shared_ptr<const FileReport> report,
                  ReportActions) override {
    reports.push_back(std::move(report));
  }
  void showProgress(const std::string& text, int) override {
    progress.push_back(text);
    progressShown = true;
  }
  // Lowers the flag only; the texts stay in `progress` for the test to read afterwards.
  void hideProgress() override { progressShown = false; }
  void postToUiThread(std::function<void()> task) override {
    posted.push_back(std::move(task));
  }
  void closeMonth() override { closed = true; }

  // Runs what the job posted, in order.
  void runPosted() {
    while (!posted.empty()) {
      // The task leaves the queue before it runs, so it may post more. Those run in this same
      // call, and a task that kept posting itself would never let the loop end.
      auto task = std::move(posted.front());
      posted.pop_front();
      task();
    }
  }

  std::array<std::string, 3> folders;
  std::vector<std::string> entries;
  std::string excluded;
  bool record51Copy = false;
  // A control the window was never told about has no entry; reading it with [] would add one as
  // false.
  std::map<MonthControl, bool> enabled;
  bool busy = false;
  std::vector<MonthCells> rows;
  std::string summary;
  std::deque<std::optional<std::filesystem::path>> folderAnswers;
  std::vector<std::filesystem::path> folderStarts;
  std::deque<std::optional<std::filesystem::path>> saveAnswers;
  std::filesystem::path saveSuggested;
  std::vector<std::string> messages;
  std::vector<std::shared_ptr<const FileReport>> reports;
  std::vector<std::string> progress;
  bool progressShown = false;
  std::deque<std::function<void()>> posted;
  bool closed = false;

 private:
  static std::optional<std::filesystem::path> Next(
      std::deque<std::optional<std::filesystem::path>>& answers) {
    // No answer queued means the same as a queued nullopt: the user cancelled.
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace calvetor::testing
