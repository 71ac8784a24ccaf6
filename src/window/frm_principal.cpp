/*
 * Sets up the window and passes what the user does on to a WindowFlow. The constructor builds the
 * controls, looks them up by name into a table indexed by Control, and only then creates the flow,
 * which works on the window through the reference it gets. Button clicks become calls on the flow,
 * while closing the window first asks it whether a run is in progress.
 */
#include "window/frm_principal.hpp"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "window/select_all_on_focus.hpp"

namespace calvetor {

FrmPrincipal::FrmPrincipal(MessageSink& messages, FilePicker& picker,
                           const QString& dialogFolder, RunSetup setup,
                           QWidget* parent)
    : QWidget(parent),
      messages_(messages),
      picker_(picker),
      dialogFolder_(dialogFolder) {
  buildControls();
  // kControlNames must list the names in the order of the Control values, since widget() indexes
  // controls_ by that value.
  for (std::size_t i = 0; i < kControlNames.size(); ++i) {
    controls_[i] = findChild<QWidget*>(QString::fromLatin1(kControlNames[i]));
    Q_ASSERT(controls_[i]);
  }
  setUpKeyboard();
  new SelectAllOnFocus(
      static_cast<QLineEdit*>(widget(Control::TxtNomeArqDestino)));
  flow_ = std::make_unique<WindowFlow>(*this, std::move(setup));
  // After flow_ is set, because the handlers capture its raw pointer; before open(), so the
  // buttons already work when the flow starts.
  connectHandlers();
  flow_->open();
}

// The flow holds a reference to this window, so it goes first, while the members and child widgets
// still exist.
FrmPrincipal::~FrmPrincipal() { flow_.reset(); }

void FrmPrincipal::connectHandlers() {
  WindowFlow* flow = flow_.get();
  connect(button(Control::CmdProcurar1), &QAbstractButton::clicked, this,
          [flow] { flow->pickOrigin(); });
  connect(button(Control::CmdProcurar2), &QAbstractButton::clicked, this,
          [flow] { flow->pickSecondary(); });
  connect(button(Control::CmdExecutar), &QAbstractButton::clicked, this,
          [flow] { flow->execute(); });
  connect(button(Control::CmdExcluir), &QAbstractButton::clicked, this,
          [flow] { flow->removeRecord51(); });
  connect(button(Control::CmdNovo), &QAbstractButton::clicked, this,
          [flow] { flow->reset(); });
  // Goes through close(), so closeEvent can refuse this button just as it refuses the title bar's.
  connect(button(Control::CmdFechar), &QAbstractButton::clicked, this,
          &QWidget::close);
}

bool FrmPrincipal::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Swallowed, so Enter never clicks a button or starts anything.
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FrmPrincipal::closeEvent(QCloseEvent* event) {
  if (flow_ && flow_->runInProgress()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

QWidget* FrmPrincipal::widget(Control control) const {
  return controls_[static_cast<std::size_t>(control)];
}

QAbstractButton* FrmPrincipal::button(Control button) const {
  return static_cast<QAbstractButton*>(widget(button));
}

}  // namespace calvetor
