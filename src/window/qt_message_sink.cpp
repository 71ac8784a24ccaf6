/*
 * Shows a message and waits for the user: the style picks the icon, the box gets the application's
 * fixed title and a single Ok button, and Show() returns once it is closed.
 */
#include "window/qt_message_sink.hpp"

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

std::unique_ptr<QMessageBox> BuildMessageBox(const QString& text,
                                             MessageStyle style,
                                             QWidget* owner) {
  return std::make_unique<QMessageBox>(IconOf(style), kApplicationTitle, text,
                                       QMessageBox::Ok, owner);
}

QtMessageSink::QtMessageSink(QWidget* owner) : owner_(owner) {}

void QtMessageSink::SetOwner(QWidget* owner) { owner_ = owner; }

void QtMessageSink::Show(const QString& text, MessageStyle style) {
  // The temporary box lives until this statement ends. If the owner window is gone, the QPointer
  // is null and the box opens without a parent.
  BuildMessageBox(text, style, owner_)->exec();
}

}  // namespace calvetor
