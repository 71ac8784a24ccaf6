// The menu bar above the form, built from the flow's table, and the calls
// of the flow that its entries need.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include "flow/menu_entries.hpp"
#include "qt/main_window.hpp"
#include "qt/path_conversion.hpp"

namespace calvetor {

namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QKeySequence KeyOf(MenuKey key) {
  switch (key) {
    case MenuKey::CtrlK:
      return QKeySequence(Qt::CTRL | Qt::Key_K);
    case MenuKey::F1:
      return QKeySequence(Qt::Key_F1);
    case MenuKey::None:
      break;
  }
  return {};
}

}  // namespace

bool DesktopBrowser::open(const QString& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void MainWindow::buildMenu() {
  menuBar_ = new QMenuBar(this);
  // In the window whatever the desktop: the form's places count from it.
  menuBar_->setNativeMenuBar(false);
  // The system's menu font, not the form's.
  menuBar_->setFont(QApplication::font(menuBar_));
  for (const MenuOfBar& bar : kMenuBar) {
    QMenu* menu = menuBar_->addMenu(Text(bar.caption));
    for (const MenuEntry& entry : bar.entries) {
      if (entry.separator()) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(Text(entry.caption));
      action->setShortcut(KeyOf(entry.key));
      const MenuCommand command = entry.command;
      connect(action, &QAction::triggered, this,
              [this, command] { chooseFromMenu(command); });
      menuActions_[command] = action;
    }
  }
}

void MainWindow::chooseFromMenu(MenuCommand command) {
  if (command == MenuCommand::Quit)
    close();
  else
    flow_->choose(command);
}

QAction* MainWindow::menuAction(MenuCommand command) const {
  return menuActions_.at(command);
}

void MainWindow::enableMenuEntry(MenuCommand command, bool enabled) {
  menuAction(command)->setEnabled(enabled);
}

std::filesystem::path MainWindow::programFolder() {
  return ToFsPath(QCoreApplication::applicationDirPath());
}

bool MainWindow::openInBrowser(const std::filesystem::path& file) {
  return browser_->open(ToQString(file));
}

}  // namespace calvetor
