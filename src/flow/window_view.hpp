#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/controls.hpp"
#include "flow/menu_command.hpp"
#include "flow/message_style.hpp"
#include "flow/report_flow.hpp"

namespace calvetor {

// What the flow needs of a window, whatever draws it. Each call is a few
// lines of the toolkit's own; texts are UTF-8, paths are paths. Every call
// but PostToUiThread comes from the thread that draws the window.
class WindowView {
 public:
  virtual ~WindowView() = default;

  // A modal box with one OK button; returns once it is dismissed.
  virtual void showMessage(const std::string& text, MessageStyle style) = 0;

  // The same box for a written file whose check found problems, with a
  // second button, "Ver relatório", beside "OK"; true when the user chose
  // it.
  virtual bool showMessageOfferingReport(const std::string& text,
                                         MessageStyle style) = 0;

  // Opens a report window, modeless, that a ReportFlow of `report` and
  // `actions` drives. A window of the same file already open shows the new
  // report instead and comes to the front.
  virtual void showReport(std::shared_ptr<const FileReport> report,
                          ReportActions actions) = 0;

  // Opens the "Agrupar pastas" window, modeless, that a MonthFlow drives
  // with `actionsFor` for the reports it opens; one already open comes to
  // the front.
  virtual void showMonthWindow(ReportActionsFor actionsFor) = 0;

  // A modal question with the buttons "Sim" and "Não", "Não" the default;
  // true when the user answers "Sim".
  virtual bool askYesNo(const std::string& text) = 0;

  // The hourglass over the window, or the arrow.
  virtual void setBusyPointer(bool busy) = 0;
  // The report window of `reportFile` while a run it asked for works
  // ("Corrigir"): held, it shows the hourglass, its "Corrigir" and
  // "Salvar relatório…" take no clicks, and the run's progress box stands
  // modal over it instead of over the main window, where the user looks.
  // A report window no longer open is left alone.
  virtual void holdReport(const std::filesystem::path& reportFile,
                          bool held) = 0;
  virtual void enableControl(Control control, bool enabled) = 0;
  virtual void showControl(Control control, bool shown) = 0;
  virtual void focusControl(Control control) = 0;

  // A text box's text, or the list's chosen entry.
  virtual std::string boxText(Control control) = 0;
  // Sets a text box's text, or chooses the list's entry of that text.
  virtual void setBoxText(Control control, const std::string& text) = 0;
  virtual void selectAllInBox(Control box) = 0;
  virtual void setListEntries(Control list,
                              const std::vector<std::string>& entries,
                              std::size_t chosen) = 0;

  // The modal open-file dialog for one ".txt" file, starting where
  // DialogStartAt says of `nearby` (DialogStartNear's) and the window's
  // starting folder; nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> pickFile(
      const std::string& title, const std::filesystem::path& nearby) = 0;
  // Keeps the folder of a file just picked in a dialog, as the last folder
  // that the dialogs of the program's next start go to.
  virtual void rememberDialogFolder(const std::filesystem::path& folder) = 0;

  // Runs `task` on the window's thread once that thread is free. Called
  // from the job's thread; the only call that may come from there.
  virtual void postToUiThread(std::function<void()> task) = 0;
  // Runs `task` on the window's thread once `delay` has passed.
  virtual void runLater(std::chrono::milliseconds delay,
                        std::function<void()> task) = 0;

  // A small box, modal over the window and never waited on, that says
  // what is being done and how far, with a "Cancelar" button that calls
  // WindowFlow::CancelRun. Called again to update it.
  virtual void showProgress(const std::string& text, int percent) = 0;
  virtual void hideProgress() = 0;

  // The menu's entry of `command` takes clicks and its key, or neither.
  virtual void enableMenuEntry(MenuCommand command, bool enabled) = 0;
  // The folder of the running program's file.
  virtual std::filesystem::path programFolder() = 0;
  // Opens the file in the system's browser, never waited on; false when
  // the system found no way to.
  virtual bool openInBrowser(const std::filesystem::path& file) = 0;
};

}  // namespace calvetor
