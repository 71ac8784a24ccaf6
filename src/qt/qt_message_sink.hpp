#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "qt/message_sink.hpp"

namespace calvetor {

// The title every message box carries, whatever it says.
inline const QString kApplicationTitle = QStringLiteral("Calvetor");

// The box for one message: the program's title, the style's icon, OK only.
// Long paths in the text wrap within the box (see WithBreaksInLongRuns).
std::unique_ptr<QMessageBox> BuildMessageBox(const QString& text,
                                             MessageStyle style,
                                             QWidget* owner);

// The box for one question: the program's title, "Sim" and "Não", "Não"
// the default, so that Enter never says yes by accident.
std::unique_ptr<QMessageBox> BuildQuestionBox(const QString& question,
                                              QWidget* owner);

// The box of a written file whose check found problems: as
// BuildMessageBox's, with "Ver relatório" (`reportButton`) beside "OK",
// "OK" the default and the answer to Esc.
std::unique_ptr<QMessageBox> BuildReportOfferBox(
    const QString& text, MessageStyle style, QWidget* owner,
    QAbstractButton** reportButton);

// Shows each message in a modal QMessageBox over the given window.
class QtMessageSink : public MessageSink {
 public:
  explicit QtMessageSink(QWidget* owner = nullptr);

  void setOwner(QWidget* owner);
  void show(const QString& text, MessageStyle style) override;
  bool ask(const QString& question) override;
  bool offerReport(const QString& text, MessageStyle style) override;
  void showOver(QWidget* window, const QString& text,
                MessageStyle style) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace calvetor
