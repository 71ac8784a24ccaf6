#include "window/qt_message_sink.hpp"

#include <QMessageBox>

namespace calvetor {

namespace {

QMessageBox::Icon IconOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Critical:
      return QMessageBox::Critical;
    case MessageStyle::Information:
      return QMessageBox::Information;
    case MessageStyle::Plain:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QtMessageSink::QtMessageSink(QWidget* owner) : owner_(owner) {}

void QtMessageSink::SetOwner(QWidget* owner) { owner_ = owner; }

void QtMessageSink::Show(const QString& text, MessageStyle style) {
  QMessageBox box(IconOf(style), kApplicationTitle, text, QMessageBox::Ok,
                  owner_);
  box.exec();
}

}  // namespace calvetor
