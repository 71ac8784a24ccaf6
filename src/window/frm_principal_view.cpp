// The flow's calls, carried out with Qt's widgets. UTF-8 texts and paths
// become QString here and nowhere else.

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>

#include "window/frm_principal.hpp"
#include "window/open_file_dialog.hpp"
#include "window/path_conversion.hpp"
#include "window/progress_box.hpp"

namespace calvetor {

void FrmPrincipal::ShowMessage(const std::string& text, MessageStyle style) {
  messages_.Show(QString::fromUtf8(text), style);
}

bool FrmPrincipal::AskYesNo(const std::string& text) {
  return messages_.Ask(QString::fromUtf8(text));
}

void FrmPrincipal::SetBusyPointer(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

void FrmPrincipal::EnableControl(Control control, bool enabled) {
  Widget(control)->setEnabled(enabled);
}

void FrmPrincipal::ShowControl(Control control, bool shown) {
  Widget(control)->setVisible(shown);
}

void FrmPrincipal::FocusControl(Control control) {
  Widget(control)->setFocus();
}

// Reads either kind of control: a list gives its current entry, anything else must be a QLineEdit,
// as the cast's result is used unchecked.
std::string FrmPrincipal::BoxText(Control control) {
  QWidget* widget = Widget(control);
  if (auto* list = qobject_cast<QComboBox*>(widget))
    return list->currentText().toStdString();
  return qobject_cast<QLineEdit*>(widget)->text().toStdString();
}

// In a list that cannot be edited, setCurrentText selects the matching entry and changes nothing
// when there is none.
void FrmPrincipal::SetBoxText(Control control, const std::string& text) {
  QWidget* widget = Widget(control);
  if (auto* list = qobject_cast<QComboBox*>(widget))
    list->setCurrentText(QString::fromUtf8(text));
  else
    qobject_cast<QLineEdit*>(widget)->setText(QString::fromUtf8(text));
}

void FrmPrincipal::SelectAllInBox(Control box) {
  qobject_cast<QLineEdit*>(Widget(box))->selectAll();
}

// Replaces whatever the list held. `chosen` counts from zero in `entries`, so 1 selects the
// second; it is applied last because the entries must exist before one can be selected.
void FrmPrincipal::SetListEntries(Control list,
                                  const std::vector<std::string>& entries,
                                  std::size_t chosen) {
  auto* box = qobject_cast<QComboBox*>(Widget(list));
  box->clear();
  for (const std::string& entry : entries)
    box->addItem(QString::fromUtf8(entry));
  box->setCurrentIndex(static_cast<int>(chosen));
}

// Gives nullopt when the user cancels, so a caller can tell that from a chosen path.
// `pickedBefore` and dialogFolder_ both go into the request, which settles where the dialog
// starts.
std::optional<std::filesystem::path> FrmPrincipal::PickFile(
    const std::string& title, const std::filesystem::path& pickedBefore) {
  const QString chosen = picker_.ChooseFileToOpen(
      this, OpenFileRequestFor(QString::fromUtf8(title),
                               ToQString(pickedBefore), dialogFolder_));
  if (chosen.isEmpty()) return std::nullopt;
  return ToFsPath(chosen);
}

// May be called from a worker thread: the task runs later, in the thread the window belongs to,
// and never inside this call.
void FrmPrincipal::PostToUiThread(std::function<void()> task) {
  // Queued in the window's own event loop; dropped if the window is gone.
  QMetaObject::invokeMethod(
      this, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

void FrmPrincipal::RunLater(std::chrono::milliseconds delay,
                            std::function<void()> task) {
  // With the window as context, the timer does not fire the task once the window is destroyed.
  QTimer::singleShot(delay, this, [task = std::move(task)] { task(); });
}

void FrmPrincipal::ShowProgress(const std::string& text, int percent) {
  // The box is made at the first progress report and reused afterwards. Connecting inside this
  // branch keeps it to one connection; otherwise every report would add another, and one cancel
  // would call CancelRun many times. flow_ must be set by then, as its pointer is captured here.
  if (!progress_) {
    progress_ = new ProgressBox(this);
    WindowFlow* flow = flow_.get();
    connect(progress_, &ProgressBox::cancelRequested, this,
            [flow] { flow->CancelRun(); });
  }
  progress_->ShowProgress(QString::fromUtf8(text), percent);
}

void FrmPrincipal::HideProgress() {
  // Only hidden, so the next run finds the box and its connection in place; without an earlier
  // report there is nothing to hide.
  if (progress_) progress_->hide();
}

}  // namespace calvetor
