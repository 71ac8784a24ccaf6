/*
 * Drives the main window as a user would, with mouse and key events sent to widgets found by
 * object name. Messages and file dialogs go to a recording sink and a scripted picker. A pick sets
 * the picker's answer and then clicks. Click also waits for the run to end, while StartClick
 * returns at once so that a test can look at the window during the run.
 */
#include "window_harness.hpp"

#include <QApplication>
#include <QTest>
#include <utility>

#include "support/engine_without_check.hpp"

namespace calvetor::testing {

// Puts the row into words, so that a failed QCOMPARE prints the states that differ.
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

WindowHarness::WindowHarness(const QString& dialogFolder, RunSetup setup)
    : window(messages, picker, dialogFolder, WithoutCheck(std::move(setup))) {
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window))
    qFatal("the main window did not become active");
}

QPushButton* WindowHarness::Button(const char* name) const {
  auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
  // A wrong name ends the program here with that name, instead of a crash on null later.
  if (!button) qFatal("no button %s", name);
  return button;
}

QLineEdit* WindowHarness::Box(const char* name) const {
  auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
  if (!box) qFatal("no text box %s", name);
  return box;
}

QComboBox* WindowHarness::List() const {
  auto* list = window.findChild<QComboBox*>(QStringLiteral("CboExceto"));
  if (!list) qFatal("no list CboExceto");
  return list;
}

void WindowHarness::PickOrigin(const QString& path) {
  // Replaces the list of answers, so none left from an earlier pick can be used.
  picker.answers = {path};
  Click("CmdProcurar1");
}

void WindowHarness::PickSecondary(const QString& path) {
  picker.answers = {path};
  Click("CmdProcurar2");
}

void WindowHarness::TypeDestinationName(const QString& name) {
  QLineEdit* box = Box("TxtNomeArqDestino");
  box->setFocus();
  // Clears the box by key, so that the new name does not join the old one.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, name);
}

void WindowHarness::Click(const char* buttonName) {
  StartClick(buttonName);
  if (!WaitForRunEnd()) qFatal("the run started by %s did not end", buttonName);
}

void WindowHarness::StartClick(const char* buttonName) {
  QTest::mouseClick(Button(buttonName), Qt::LeftButton);
}

bool WindowHarness::WaitForRunEnd() {
  // Keeps handling events while it waits, for up to 60000 ms, and returns false after that.
  return QTest::qWaitFor([this] { return !window.RunInProgress(); }, 60000);
}

WindowRow WindowHarness::Row() const {
  // The attribute tells whether the window has a cursor set on itself, as cursor() also returns
  // one that was never set.
  return {window.testAttribute(Qt::WA_SetCursor) &&
              window.cursor().shape() == Qt::WaitCursor,
          Button("CmdExecutar")->isEnabled(), Button("CmdNovo")->isEnabled(),
          Button("CmdFechar")->isEnabled(),
          Button("CmdExcluir")->isVisibleTo(&window)};
}

QString WindowHarness::FocusName() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(none)");
}

}  // namespace calvetor::testing
