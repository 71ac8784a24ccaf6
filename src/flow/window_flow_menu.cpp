// The menu bar's entries: the checks and repairs of any file, the manual
// and what the program is.

#include "flow/about_text.hpp"
#include "flow/manual_places.hpp"
#include "flow/menu_entries.hpp"
#include "flow/report_texts.hpp"
#include "flow/window_flow.hpp"

namespace calvetor {

void WindowFlow::applyMenu() { ApplyMenu(view_, RowOf(state_), running_); }

void WindowFlow::choose(MenuCommand command) {
  // The key of an entry comes even when the entry takes no clicks.
  if (running_ || RowOf(state_).busyPointer) return;
  switch (command) {
    case MenuCommand::CheckFile:
      checkFile();
      break;
    case MenuCommand::RepairFile:
      repairPickedFile();
      break;
    case MenuCommand::MergeMonth:
      openMonthWindow();
      break;
    case MenuCommand::Manual:
      openManual();
      break;
    case MenuCommand::About:
      showAbout();
      break;
    case MenuCommand::Quit:
      break;
  }
}

void WindowFlow::repairPickedFile() {
  // The file checked last is the one most often to be repaired next.
  const auto chosen =
      view_.pickFile(std::string(kRepairFileTitle), pickedToCheck_);
  if (!chosen) return;
  pickedToCheck_ = *chosen;
  // No report counted its errors: the copy's report tells its own.
  repairFile(*chosen, 0);
}

void WindowFlow::openMonthWindow() {
  const std::weak_ptr<WindowFlow*> alive = alive_;
  view_.showMonthWindow([this, alive](const FileReport& report) {
    return alive.lock() ? reportActions(report) : ReportActions{};
  });
}

void WindowFlow::openManual() {
  const auto places = ManualPlaces(kManualHome, view_.programFolder());
  const auto manual = FindManual(places);
  if (!manual) {
    view_.showMessage(ManualMissingMessage(places), MessageStyle::Information);
    return;
  }
  if (!view_.openInBrowser(*manual))
    view_.showMessage(ManualNotOpenedMessage(*manual), MessageStyle::Warning);
}

void WindowFlow::showAbout() {
  const auto places = ManualPlaces(kManualHome, view_.programFolder());
  view_.showMessage(AboutText(FindManual(places), places),
                    MessageStyle::Information);
}

}  // namespace calvetor
