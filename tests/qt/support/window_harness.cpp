/*
 * Drives the main window as a user would, with real clicks and keys, while scripted answers and a
 * recording sink stand in for the dialogs. A click may start a run that goes on after the click
 * returns, so `click` waits for its end and `startClick` leaves the run going, for tests that look
 * at the window meanwhile.
 */
#include "window_harness.hpp"

#include <QApplication>
#include <QTest>
#include <utility>

#include "support/engine_without_check.hpp"

namespace calvetor::testing {

QString Describe(const WindowRow& row) {
  auto flag = [](bool on, const char* yes, const char* no) {
    return QString::fromLatin1(on ? yes : no);
  };
  return QStringList{
      flag(row.busyPointer, "hourglass", "arrow"),
      flag(row.executarEnabled, "Executar on", "Executar off"),
      flag(row.novoEnabled, "Novo on", "Novo off"),
      flag(row.fecharEnabled, "Fechar on", "Fechar off"),
      flag(row.excluirVisible, "Excluir shown", "Excluir hidden")}
      .join(QStringLiteral(", "));
}

// Only the chosen branch is evaluated, so `setup` is moved from once.
WindowHarness::WindowHarness(const QString& dialogFolder, RunSetup setup,
                             bool checkWritten)
    : window(messages, picker, dialogFolder,
             checkWritten ? std::move(setup) : WithoutCheck(std::move(setup))) {
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window))
    qFatal("the main window did not become active");
}

QPushButton* WindowHarness::button(const char* name) const {
  auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
  if (!button) qFatal("no button %s", name);
  return button;
}

QLineEdit* WindowHarness::box(const char* name) const {
  auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
  if (!box) qFatal("no text box %s", name);
  return box;
}

QComboBox* WindowHarness::list() const {
  auto* list = window.findChild<QComboBox*>(QStringLiteral("CboExceto"));
  if (!list) qFatal("no list CboExceto");
  return list;
}

void WindowHarness::pickOrigin(const QString& path) {
  // Replaces any answers left over, so this path is the next one given. It must be set before the
  // click that asks for it.
  picker.answers = {path};
  click("CmdProcurar1");
}

void WindowHarness::pickSecondary(const QString& path) {
  picker.answers = {path};
  click("CmdProcurar2");
}

void WindowHarness::typeDestinationName(const QString& name) {
  QLineEdit* nameBox = box("TxtNomeArqDestino");
  nameBox->setFocus();
  // Selecting and deleting with a key goes through the box's own editing, as typing does. An empty
  // name leaves the box empty.
  nameBox->selectAll();
  QTest::keyClick(nameBox, Qt::Key_Delete);
  QTest::keyClicks(nameBox, name);
}

void WindowHarness::click(const char* buttonName) {
  startClick(buttonName);
  if (!waitForRunEnd()) qFatal("the run started by %s did not end", buttonName);
}

void WindowHarness::startClick(const char* buttonName) {
  QTest::mouseClick(button(buttonName), Qt::LeftButton);
}

bool WindowHarness::waitForRunEnd() {
  // Returns at once when no run is working, so it also suits clicks that start none.
  return QTest::qWaitFor([this] { return !window.runInProgress(); }, 60000);
}

WindowRow WindowHarness::row() const {
  // Both tests are needed: the attribute tells that the window has a cursor of its own, the shape
  // that it is the hourglass.
  return {window.testAttribute(Qt::WA_SetCursor) &&
              window.cursor().shape() == Qt::WaitCursor,
          button("CmdExecutar")->isEnabled(), button("CmdNovo")->isEnabled(),
          button("CmdFechar")->isEnabled(),
          button("CmdExcluir")->isVisibleTo(&window)};
}

QString WindowHarness::focusName() const {
  // Null when no widget of the program has the focus.
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(none)");
}

}  // namespace calvetor::testing
