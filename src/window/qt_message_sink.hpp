#pragma once

#include <QPointer>
#include <QWidget>

#include "window/message_sink.hpp"

namespace calvetor {

// The title every message box carries, whatever it says.
inline const QString kApplicationTitle = QStringLiteral("Calvetor");

// Shows each message in a modal QMessageBox over the given window.
class QtMessageSink : public MessageSink {
 public:
  explicit QtMessageSink(QWidget* owner = nullptr);

  void SetOwner(QWidget* owner);
  void Show(const QString& text, MessageStyle style) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace calvetor
