/*
 * Shows a run's text and percentage in a dialog that never closes itself. The button and reject()
 * both end in cancelRequested, and whoever owns the run decides when to hide the box.
 */
#include "qt/progress_box.hpp"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_message_sink.hpp"

namespace calvetor {

ProgressBox::ProgressBox(QWidget* owner)
    : QDialog(owner), text_(new QLabel(this)), bar_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("ProgressBox"));
  setWindowTitle(kApplicationTitle);
  // Blocks only the owner window and its parents, and show() still returns at once.
  setWindowModality(Qt::WindowModal);
  text_->setObjectName(QStringLiteral("LblProgresso"));
  text_->setMinimumWidth(320);
  bar_->setObjectName(QStringLiteral("BarProgresso"));
  bar_->setRange(0, 100);
  // The label already gives the figure.
  bar_->setTextVisible(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
  cancel->setObjectName(QStringLiteral("CmdCancelar"));
  connect(cancel, &QPushButton::clicked, this, &ProgressBox::cancelRequested);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->addWidget(cancel, 0, Qt::AlignRight);
}

void ProgressBox::showProgress(const QString& text, int percent) {
  text_->setText(text);
  bar_->setValue(percent);
  if (!isVisible()) show();
}

// The base reject() is deliberately not called, as it would hide the box while the run is still
// stopping.
void ProgressBox::reject() { emit cancelRequested(); }

}  // namespace calvetor
