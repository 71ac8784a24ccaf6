/*
 * Checks that BuildMessageBox gives each message style its icon, with the same title, text, button
 * and parent; the box is built but not shown, so the test does not wait for a user.
 */
#include <QTest>

#include "window/qt_message_sink.hpp"

using namespace calvetor;

// Lets the style be stored in a QVariant, as the data table requires.
Q_DECLARE_METATYPE(calvetor::MessageStyle)

class QtMessageSinkTest : public QObject {
  Q_OBJECT

 private slots:
  void boxCarriesTitleIconAndOkOnly_data();
  void boxCarriesTitleIconAndOkOnly();
};

void QtMessageSinkTest::boxCarriesTitleIconAndOkOnly_data() {
  QTest::addColumn<MessageStyle>("style");
  QTest::addColumn<QMessageBox::Icon>("icon");
  QTest::newRow("plain") << MessageStyle::Plain << QMessageBox::NoIcon;
  QTest::newRow("critical") << MessageStyle::Critical << QMessageBox::Critical;
  QTest::newRow("information")
      << MessageStyle::Information << QMessageBox::Information;
}

void QtMessageSinkTest::boxCarriesTitleIconAndOkOnly() {
  QFETCH(MessageStyle, style);
  QFETCH(QMessageBox::Icon, icon);

  QWidget owner;
  // The blanks at both ends must reach the box untrimmed.
  const QString text = QStringLiteral(" Arquivo não encontrado ! ");
  const auto box = BuildMessageBox(text, style, &owner);
  QCOMPARE(box->windowTitle(), "Calvetor");
  QCOMPARE(box->text(), text);
  QCOMPARE(box->icon(), icon);
  QCOMPARE(box->standardButtons(), QMessageBox::Ok);
  QCOMPARE(box->parentWidget(), &owner);
}

QTEST_MAIN(QtMessageSinkTest)
#include "qt_message_sink_test.moc"
