#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace calvetor {

// The small box of a long run: what is being done and how far, and
// "Cancelar". Modal over its window but only ever shown, never run: the
// window's thread stays free to take the run's reports.
class ProgressBox : public QDialog {
  Q_OBJECT

 public:
  explicit ProgressBox(QWidget* owner);

  // Shows the box, or updates it when shown.
  void showProgress(const QString& text, int percent);

 signals:
  // "Cancelar", Esc, or the title bar's close button.
  void cancelRequested();

 protected:
  // The box goes when the run ends, not before.
  void reject() override;

 private:
  QLabel* text_;
  QProgressBar* bar_;
};

}  // namespace calvetor
