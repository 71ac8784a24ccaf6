/*
 * Builds the program's message boxes and runs them modally, turning the button pressed into a
 * plain answer. The Build functions only assemble a box, so it can be examined without being
 * shown; the QtMessageSink methods add the owner and call exec(), which returns once the box is
 * dismissed. Texts pass through WithBreaksInLongRuns and are shown as plain text.
 */
#include "qt/qt_message_sink.hpp"

#include <QPushButton>

#include "flow/report_texts.hpp"
#include "qt/breakable_text.hpp"

namespace calvetor {

namespace {

QMessageBox::Icon IconOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Critical:
      return QMessageBox::Critical;
    case MessageStyle::Warning:
      return QMessageBox::Warning;
    case MessageStyle::Information:
      return QMessageBox::Information;
    case MessageStyle::Plain:
      break;
  }
  // Plain leaves the switch and ends here, with no icon.
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const QString& text,
                                             MessageStyle style,
                                             QWidget* owner) {
  // A path names the file at fault; the box must show all of it, however
  // long, within the screen.
  auto box = std::make_unique<QMessageBox>(IconOf(style), kApplicationTitle,
                                           WithBreaksInLongRuns(text),
                                           QMessageBox::Ok, owner);
  // A file name may hold "<" and ">", which must not be read as markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}

std::unique_ptr<QMessageBox> BuildQuestionBox(const QString& question,
                                              QWidget* owner) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Question, kApplicationTitle, WithBreaksInLongRuns(question),
      QMessageBox::Yes | QMessageBox::No, owner);
  box->setTextFormat(Qt::PlainText);
  box->button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
  box->button(QMessageBox::No)->setText(QStringLiteral("Não"));
  box->setDefaultButton(QMessageBox::No);
  // Esc and the title bar's close button count as "Não", so dismissing the question never agrees
  // to it.
  box->setEscapeButton(QMessageBox::No);
  return box;
}

std::unique_ptr<QMessageBox> BuildReportOfferBox(
    const QString& text, MessageStyle style, QWidget* owner,
    QAbstractButton** reportButton) {
  auto box = BuildMessageBox(text, style, owner);
  QAbstractButton* report = box->addButton(
      QString::fromUtf8(kOpenReportButton.data(),
                        static_cast<qsizetype>(kOpenReportButton.size())),
      QMessageBox::ActionRole);
  // Enter and Esc leave the report closed: it opens only when asked for.
  box->setDefaultButton(QMessageBox::Ok);
  // With two buttons and neither in a reject or no role, Qt would pick no escape button itself,
  // and Esc would do nothing.
  box->setEscapeButton(QMessageBox::Ok);
  // The box owns the button, so the pointer handed out is valid only while the box lives. Callers
  // that don't need it may pass null.
  if (reportButton) *reportButton = report;
  return box;
}

QtMessageSink::QtMessageSink(QWidget* owner) : owner_(owner) {}

void QtMessageSink::setOwner(QWidget* owner) { owner_ = owner; }

void QtMessageSink::show(const QString& text, MessageStyle style) {
  BuildMessageBox(text, style, owner_)->exec();
}

bool QtMessageSink::ask(const QString& question) {
  return BuildQuestionBox(question, owner_)->exec() == QMessageBox::Yes;
}

bool QtMessageSink::offerReport(const QString& text, MessageStyle style) {
  QAbstractButton* report = nullptr;
  const auto box = BuildReportOfferBox(text, style, owner_, &report);
  box->exec();
  // A button added by text has no standard code for exec() to return, so the clicked button is
  // compared by pointer. That is why the box is kept in a variable until after this line.
  return box->clickedButton() == report;
}

void QtMessageSink::showOver(QWidget* window, const QString& text,
                             MessageStyle style) {
  // A null window falls back to the sink's owner. That pointer turns null if the owner is
  // destroyed, and the box then opens without a parent.
  BuildMessageBox(text, style, window ? window : owner_.data())->exec();
}

}  // namespace calvetor
