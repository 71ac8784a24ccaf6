/*
 * Connects the window's controls, dropped files and closing to the WindowFlow that decides what
 * happens. The constructor builds the controls, looks them up by name into a table indexed by
 * Control, and only then creates and opens the flow, which calls back into the window. Clicks go
 * straight to the flow, while drags over a filtered control are first redirected to the window's
 * own drop handlers. Closing depends on whether this flow or the month window's is running.
 */
#include "qt/main_window.hpp"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "qt/month_window.hpp"
#include "qt/path_conversion.hpp"
#include "qt/report_window.hpp"
#include "qt/select_all_on_focus.hpp"

namespace calvetor {

namespace {

// The file a drag carries: one local file, else none.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  return QDir::toNativeSeparators(urls.front().toLocalFile());
}

}  // namespace

MainWindow::MainWindow(MessageSink& messages, FilePicker& picker,
                       const QString& dialogFolder, RunSetup setup,
                       QWidget* parent)
    : QWidget(parent),
      messages_(messages),
      picker_(picker),
      dialogFolder_(dialogFolder),
      monthSteps_(setup.steps) {
  buildControls();
  // Needs the object names given in buildControls; the position in kControlNames must match the
  // value of Control, since widget() indexes by it.
  for (std::size_t i = 0; i < kControlNames.size(); ++i) {
    controls_[i] = findChild<QWidget*>(QString::fromLatin1(kControlNames[i]));
    Q_ASSERT(controls_[i]);
  }
  setUpKeyboard();
  setAcceptDrops(true);
  new SelectAllOnFocus(
      static_cast<QLineEdit*>(widget(Control::TxtNomeArqDestino)));
  flow_ = std::make_unique<WindowFlow>(*this, std::move(setup));
  // The handlers copy the flow's raw pointer, so the flow must exist by now and must not be
  // replaced later.
  connectHandlers();
  flow_->open();
}

// Child controls are deleted later, in QWidget's destructor, so the flow ends while they still
// exist.
MainWindow::~MainWindow() { flow_.reset(); }

void MainWindow::connectHandlers() {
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
  connect(button(Control::CmdFechar), &QAbstractButton::clicked, this,
          &QWidget::close);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The destination box would take a dropped file as text; a file is
  // the window's, wherever it lands.
  const QEvent::Type type = event->type();
  // The three drag events share QDropEvent as a base, which makes the cast valid for each of them.
  if ((type == QEvent::DragEnter || type == QEvent::DragMove ||
       type == QEvent::Drop) &&
      !DraggedFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) {
    // Runs the window's own drag and drop handlers; returning true then keeps the event from the
    // control.
    QWidget::event(event);
    return true;
  }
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

MonthWindow* MainWindow::monthWindow() const { return month_; }

void MainWindow::closeEvent(QCloseEvent* event) {
  // Both runs are checked before anything is closed, so a refused close leaves the other windows
  // open.
  if ((flow_ && flow_->runInProgress()) ||
      (month_ && month_->flow().runInProgress())) {
    event->ignore();
    return;
  }
  if (month_) month_->close();
  for (const QPointer<ReportWindow>& report : std::as_const(reports_)) {
    // The pointer turns null when its report window is deleted, so entries may outlive their
    // windows.
    if (report) report->close();
  }
  QWidget::closeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // A drag not accepted here brings no drop to the window.
  if (DraggedFile(event->mimeData()).isEmpty()) return;
  event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString file = DraggedFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  flow_->checkDroppedFile(ToFsPath(file));
}

QWidget* MainWindow::widget(Control control) const {
  return controls_[static_cast<std::size_t>(control)];
}

QAbstractButton* MainWindow::button(Control button) const {
  // Unchecked cast: pass only controls that are buttons.
  return static_cast<QAbstractButton*>(widget(button));
}

}  // namespace calvetor
