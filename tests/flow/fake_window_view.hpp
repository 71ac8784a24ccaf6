#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "flow/window_view.hpp"

namespace calvetor::testing {

struct ShownMessage {
  std::string text;
  MessageStyle style;
  std::string rowWhileShown;   // FakeWindowView::Row() as the box came up
  std::string menuWhileShown;  // FakeWindowView::menuRow() likewise
};

struct PickRequest {
  std::string title;
  std::filesystem::path nearby;
};

// A window that keeps what it is told instead of drawing it. Tasks posted
// to the window's thread wait until the test runs them, and delays pass
// when the test says so: no test waits on a clock.
class FakeWindowView : public WindowView {
 public:
  void showMessage(const std::string& text, MessageStyle style) override;
  void showMonthWindow(ReportActionsFor actionsFor) override {
    monthWindows.push_back(std::move(actionsFor));
  }
  std::vector<ReportActionsFor> monthWindows;
  bool showMessageOfferingReport(const std::string& text,
                                 MessageStyle style) override;
  void showReport(std::shared_ptr<const FileReport> report,
                  ReportActions actions) override {
    reports.push_back({std::move(report), std::move(actions)});
  }
  bool askYesNo(const std::string& question) override {
    questions.push_back(question);
    return answerYes;
  }
  void setBusyPointer(bool busy) override { busyPointer = busy; }
  void holdReport(const std::filesystem::path& reportFile, bool held) override;
  void enableControl(Control control, bool on) override {
    enabled[control] = on;
  }
  void showControl(Control control, bool on) override { shown[control] = on; }
  void focusControl(Control control) override { focus = control; }
  std::string boxText(Control control) override { return text[control]; }
  void setBoxText(Control control, const std::string& value) override;
  void selectAllInBox(Control box) override { selectedAll = box; }
  void setListEntries(Control list, const std::vector<std::string>& entries,
                      std::size_t chosen) override;
  std::optional<std::filesystem::path> pickFile(
      const std::string& title, const std::filesystem::path& nearby) override;
  void rememberDialogFolder(const std::filesystem::path& folder) override {
    rememberedFolders.push_back(folder);
  }
  void postToUiThread(std::function<void()> task) override;
  void runLater(std::chrono::milliseconds delay,
                std::function<void()> task) override;
  void showProgress(const std::string& text, int percent) override;
  void hideProgress() override { progressShown = false; }
  void enableMenuEntry(MenuCommand command, bool on) override {
    menuEnabled[command] = on;
  }
  std::filesystem::path programFolder() override { return programPlace; }
  bool openInBrowser(const std::filesystem::path& file) override {
    browsed.push_back(file);
    return browserOpens;
  }

  // The pointer and the controls that take clicks, as one readable line:
  // "arrow, Executar on, Novo on, Fechar on, Excluir hidden, inputs on".
  std::string row() const;
  bool isEnabled(Control control) const;

  // Runs the tasks posted so far and those they post, in order; returns
  // how many ran.
  std::size_t runPosted();
  // Blocks until a task is posted from another thread; false when none
  // comes within a minute, which only a broken run takes.
  bool waitForPosted();
  // Lets every pending delay pass, running its task.
  void fireTimers();
  std::set<std::thread::id> postingThreads();

  bool busyPointer = false;
  std::map<Control, bool> enabled;  // a control not named is enabled
  std::map<Control, bool> shown;    // a control not named is shown
  std::optional<Control> focus;
  std::map<Control, std::string> text;
  std::optional<Control> selectedAll;  // whose whole text is selected
  std::vector<std::string> listEntries;
  std::vector<ShownMessage> messages;
  // Which messages came with "Ver relatório", by their place in messages.
  std::set<std::size_t> offeredReport;
  bool answerOpenReport = false;  // what the user picks in such a box
  struct OpenedReport {
    std::shared_ptr<const FileReport> report;
    ReportActions actions;
  };
  std::vector<OpenedReport> reports;
  std::vector<std::string> questions;
  bool answerYes = false;  // what the user answers every question

  std::deque<std::optional<std::filesystem::path>> pickAnswers;  // none: cancel
  std::vector<PickRequest> pickRequests;
  std::vector<std::filesystem::path> rememberedFolders;

  bool progressShown = false;
  std::string progressText;
  int progressPercent = -1;
  int progressShowCalls = 0;
  // The report windows held, and the one the box stood over when last
  // shown (empty: the main window).
  std::set<std::filesystem::path> heldReports;
  std::filesystem::path progressOver;
  std::vector<std::chrono::milliseconds> timerDelays;

  // The menu's entries as last told; an entry never told takes no clicks.
  std::map<MenuCommand, bool> menuEnabled;
  // The entries that take clicks, by their captions less their & letters:
  // "Verificar arquivo…, Corrigir arquivo…, Sair, Manual do Calvetor, ...".
  std::string menuRow() const;
  std::filesystem::path programPlace;
  std::vector<std::filesystem::path> browsed;  // what the browser opened
  bool browserOpens = true;

 private:
  std::vector<std::function<void()>> timers_;
  std::mutex mutex_;
  std::condition_variable postedChanged_;
  std::deque<std::function<void()>> posted_;
  std::set<std::thread::id> postingThreads_;
};

}  // namespace calvetor::testing
