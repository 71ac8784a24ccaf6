/*
 * Records what the flow does to its window and holds back posted tasks and delays until the test
 * releases them. Tasks may be posted from other threads, so mutex_ guards the posted queue and the
 * set of posting threads; the other fields have no lock and must stay on the test's thread. row()
 * and menuRow() turn the recorded state into text, and each message keeps a copy of both.
 */
#include "fake_window_view.hpp"

#include <utility>

#include "flow/menu_entries.hpp"

namespace calvetor::testing {

void FakeWindowView::showMessage(const std::string& message,
                                 MessageStyle style) {
  messages.push_back({message, style, row(), menuRow()});
}

bool FakeWindowView::showMessageOfferingReport(const std::string& message,
                                               MessageStyle style) {
  // The size before the push is the place the message is about to take: with two messages held, 2
  // is inserted and the message becomes messages[2]. After the push it would be one too high.
  offeredReport.insert(messages.size());
  messages.push_back({message, style, row(), menuRow()});
  return answerOpenReport;
}

void FakeWindowView::setBoxText(Control control, const std::string& value) {
  text[control] = value;
  // New text ends the selection only in the box that had it; a selection elsewhere stays.
  if (selectedAll == control) selectedAll.reset();
}

void FakeWindowView::setListEntries(Control list,
                                    const std::vector<std::string>& entries,
                                    std::size_t chosen) {
  listEntries = entries;
  text[list] = entries.at(chosen);
}

std::optional<std::filesystem::path> FakeWindowView::pickFile(
    const std::string& title, const std::filesystem::path& nearby) {
  pickRequests.push_back({title, nearby});
  if (pickAnswers.empty()) return std::nullopt;
  auto answer = pickAnswers.front();
  pickAnswers.pop_front();
  return answer;
}

void FakeWindowView::postToUiThread(std::function<void()> task) {
  {
    // The inner block lets go of the mutex before the notify, so the woken thread can take it at
    // once.
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(task));
    postingThreads_.insert(std::this_thread::get_id());
  }
  postedChanged_.notify_all();
}

void FakeWindowView::runLater(std::chrono::milliseconds delay,
                              std::function<void()> task) {
  // The delay is only noted. fireTimers() runs the tasks in the order they came, whatever their
  // delays.
  timerDelays.push_back(delay);
  timers_.push_back(std::move(task));
}

void FakeWindowView::holdReport(const std::filesystem::path& reportFile,
                                bool held) {
  if (held)
    heldReports.insert(reportFile);
  else
    heldReports.erase(reportFile);
}

void FakeWindowView::showProgress(const std::string& message, int percent) {
  // With several reports held, the set's first path in sort order is used. The value is fixed at
  // this call, so a later holdReport() does not move it until progress is shown again.
  progressOver =
      heldReports.empty() ? std::filesystem::path() : *heldReports.begin();
  progressShown = true;
  progressText = message;
  progressPercent = percent;
  ++progressShowCalls;
}

std::string FakeWindowView::menuRow() const {
  std::string row;
  for (const MenuOfBar& menu : kMenuBar) {
    for (const MenuEntry& entry : menu.entries) {
      // An entry never told is left out here, the reverse of isEnabled(), where a control never
      // told counts as on.
      const auto found = menuEnabled.find(entry.command);
      if (entry.separator() || found == menuEnabled.end() || !found->second)
        continue;
      if (!row.empty()) row += ", ";
      for (char c : entry.caption) {
        if (c != '&') row += c;
      }
    }
  }
  return row;
}

bool FakeWindowView::isEnabled(Control control) const {
  const auto found = enabled.find(control);
  return found == enabled.end() || found->second;
}

std::string FakeWindowView::row() const {
  auto state = [this](Control control) {
    // Cuts the three-letter prefix, so CmdExecutar reads "Executar on".
    return std::string(ControlName(control).substr(3)) +
           (isEnabled(control) ? " on" : " off");
  };
  std::string row = busyPointer ? "busy" : "arrow";
  for (Control button :
       {Control::CmdExecutar, Control::CmdNovo, Control::CmdFechar})
    row += ", " + state(button);
  const auto excluir = shown.find(Control::CmdExcluir);
  if (excluir != shown.end() && !excluir->second)
    row += ", Excluir hidden";
  else
    row += isEnabled(Control::CmdExcluir) ? ", Excluir shown"
                                          : ", Excluir shown off";
  int inputsOn = 0;
  for (Control input : {Control::CmdProcurar1, Control::CmdProcurar2,
                        Control::CboExceto, Control::TxtNomeArqDestino})
    inputsOn += isEnabled(input) ? 1 : 0;
  // One to three inputs on reads "partly on", so a state applied to only some of them matches
  // neither of the other two texts.
  row += inputsOn == 4   ? ", inputs on"
         : inputsOn == 0 ? ", inputs off"
                         : ", inputs partly on";
  return row;
}

std::size_t FakeWindowView::runPosted() {
  std::size_t ran = 0;
  for (;;) {
    std::function<void()> task;
    {
      // The lock covers only taking the task out. The task runs unlocked because it may call
      // postToUiThread(), which locks the same non-recursive mutex and would hang.
      const std::lock_guard lock(mutex_);
      if (posted_.empty()) return ran;
      task = std::move(posted_.front());
      posted_.pop_front();
    }
    task();
    ++ran;
  }
}

bool FakeWindowView::waitForPosted() {
  std::unique_lock lock(mutex_);
  // The predicate is checked before waiting, so a task posted earlier returns true at once, and a
  // spurious wake-up goes back to waiting.
  return postedChanged_.wait_for(lock, std::chrono::minutes(1),
                                 [this] { return !posted_.empty(); });
}

void FakeWindowView::fireTimers() {
  // The tasks are moved out first, so one that calls runLater() adds to a fresh list instead of
  // the one being walked, and its task waits for the next fireTimers().
  auto due = std::move(timers_);
  timers_.clear();
  for (auto& task : due) task();
}

std::set<std::thread::id> FakeWindowView::postingThreads() {
  const std::lock_guard lock(mutex_);
  return postingThreads_;
}

}  // namespace calvetor::testing
