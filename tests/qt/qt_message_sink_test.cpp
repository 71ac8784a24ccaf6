/*
 * Checks the program's message boxes in two ways. Most tests build a box without running it and
 * read its texts, buttons, size or place; the last one runs boxes through QtMessageSink, whose
 * calls block until the box is closed. There a timer set before the call looks at the box from
 * inside its own event loop, keeps its parent and frame in a shared record and closes it, and the
 * comparison follows once the call has returned. Places are judged by the centres of window
 * frames, so the owner must be on the screen before its box is shown.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "qt/breakable_text.hpp"
#include "qt/qt_message_sink.hpp"

using namespace calvetor;

// Needed for the test's data column, and placed at global scope, where the macro has to stand;
// hence the full name of the type.
Q_DECLARE_METATYPE(calvetor::MessageStyle)

class QtMessageSinkTest : public QObject {
  Q_OBJECT

 private slots:
  void boxCarriesTitleIconAndOkOnly_data();
  void boxCarriesTitleIconAndOkOnly();
  void longPathShownWholeWithinScreen_data();
  void longPathShownWholeWithinScreen();
  void questionHasSimAndNaoWithNaoTheDefault();
  void reportOfferHasOkTheDefaultAndVerRelatorio();
  void boxStandsCentredOverItsOwner();
  void eachBoxOfTheSinkStandsOverItsWindow();
};

void QtMessageSinkTest::reportOfferHasOkTheDefaultAndVerRelatorio() {
  QWidget owner;
  const QString text = QStringLiteral("Arquivo agrupado gravado.");
  // Filled in by the builder. It starts null, so the check below shows that the button was really
  // handed out.
  QAbstractButton* report = nullptr;
  const auto box =
      BuildReportOfferBox(text, MessageStyle::Warning, &owner, &report);
  QCOMPARE(box->windowTitle(), "Calvetor");
  QCOMPARE(box->text(), text);
  QCOMPARE(box->icon(), QMessageBox::Warning);
  QCOMPARE(box->buttons().size(), 2);
  QVERIFY(report);
  QCOMPARE(report->text(), "Ver relatório");
  QCOMPARE(box->buttonRole(report), QMessageBox::ActionRole);
  QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
  // Enter and Esc both end on OK, so the report opens only when its own button is chosen.
  QCOMPARE(box->escapeButton(), box->button(QMessageBox::Ok));
}

void QtMessageSinkTest::questionHasSimAndNaoWithNaoTheDefault() {
  // Declared before the box and so destroyed after it. In the other order the owner would delete
  // its child, and the box's smart pointer would delete it a second time.
  QWidget owner;
  const QString question = QStringLiteral("Agrupar mesmo assim?");
  const auto box = BuildQuestionBox(question, &owner);
  QCOMPARE(box->windowTitle(), "Calvetor");
  QCOMPARE(box->text(), question);
  QCOMPARE(box->buttons().size(), 2);
  // No translation is installed in this test, so "Sim" and "Não" have to come from the builder.
  QCOMPARE(box->button(QMessageBox::Yes)->text(), "Sim");
  QCOMPARE(box->button(QMessageBox::No)->text(), "Não");
  // Enter and Esc both answer "Não": going on takes a deliberate choice.
  QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
  QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
}

void QtMessageSinkTest::boxCarriesTitleIconAndOkOnly_data() {
  QTest::addColumn<MessageStyle>("style");
  QTest::addColumn<QMessageBox::Icon>("icon");
  QTest::newRow("plain") << MessageStyle::Plain << QMessageBox::NoIcon;
  QTest::newRow("critical") << MessageStyle::Critical << QMessageBox::Critical;
  QTest::newRow("warning") << MessageStyle::Warning << QMessageBox::Warning;
  QTest::newRow("information")
      << MessageStyle::Information << QMessageBox::Information;
}

void QtMessageSinkTest::boxCarriesTitleIconAndOkOnly() {
  QFETCH(MessageStyle, style);
  QFETCH(QMessageBox::Icon, icon);

  QWidget owner;
  // The blanks at both ends are part of the check: the box must show the text untrimmed.
  const QString text = QStringLiteral(" Arquivo não encontrado ! ");
  const auto box = BuildMessageBox(text, style, &owner);
  QCOMPARE(box->windowTitle(), "Calvetor");
  QCOMPARE(box->text(), text);
  QCOMPARE(box->icon(), icon);
  QCOMPARE(box->standardButtons(), QMessageBox::Ok);
  QCOMPARE(box->parentWidget(), &owner);
}

namespace {

// A name with no blank in it, as long as the file system allows.
QString LongName(int length) {
  // The pattern has 29 characters and the division rounds down, so one more repeat makes sure
  // there is enough to cut. For 256: 256 / 29 is 8, 9 repeats give 261, cut to 256.
  return QStringLiteral("Agrupado_Loja_Centro_2020-10_")
      .repeated(length / 29 + 1)
      .left(length);
}

QString FailureAbout(const QString& path) {
  return QStringLiteral(
             "Erro no arquivo ORIGEM \"%1\": arquivo não encontrado.")
      .arg(path);
}

}  // namespace

void QtMessageSinkTest::longPathShownWholeWithinScreen_data() {
  QTest::addColumn<QString>("text");

  // 256 characters and ".txt" make the 260 of the row's name.
  QTest::newRow("260-character file name")
      << FailureAbout("/srv/sintegra/" + LongName(256) + ".txt");
  QTest::newRow("170-character folder in the origin's path")
      << FailureAbout("/home/ana/" + LongName(170) + "/loja1.txt");
  // The raw string keeps its backslashes as they are, the last one included; the ordinary "\\"
  // further on is a single one.
  QTest::newRow("Windows share")
      << FailureAbout(R"(\\servidor\sintegra\)" + LongName(170) + "\\" +
                      LongName(200) + ".txt");
}

void QtMessageSinkTest::longPathShownWholeWithinScreen() {
  QFETCH(QString, text);

  const auto box = BuildMessageBox(text, MessageStyle::Plain, nullptr);
  // Shown, not run: the box takes its size on showing.
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  const QRect screen = box->screen()->availableGeometry();
  QVERIFY2(box->frameGeometry().width() <= screen.width(),
           qPrintable(QStringLiteral("box %1 wide, screen %2")
                          .arg(box->frameGeometry().width())
                          .arg(screen.width())));
  QVERIFY(box->frameGeometry().height() <= screen.height());

  // This is the name Qt itself gives the label inside a QMessageBox. If Qt changed it, the search
  // would give null and the next check would say so.
  const auto* label =
      box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  QVERIFY(label);
  // The same text to read...
  QString read = label->text();
  // The box's text carries extra characters that let a long path wrap. Taking them out must give
  // back exactly the text passed in.
  read.remove(QChar(kBreakOpportunity));
  QCOMPARE(read, text);
  // ...whose widest piece that cannot be broken fits the label, which is
  // tall enough for every line the path takes.
  QVERIFY2(label->minimumSizeHint().width() <= label->contentsRect().width(),
           qPrintable(QStringLiteral("widest piece %1, label %2")
                          .arg(label->minimumSizeHint().width())
                          .arg(label->contentsRect().width())));
  QVERIFY(label->height() >= label->heightForWidth(label->width()));
  // A label that didn't wrap could still pass the height check above; these texts are long enough
  // to need at least three lines.
  QVERIFY(label->height() >= 3 * label->fontMetrics().lineSpacing());
}

namespace {

// A window away from the middle of the screen, as the main window often
// is, and a report window elsewhere.
void PlaceAway(QWidget& window, QPoint at) {
  window.setGeometry(QRect(at, QSize(320, 240)));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void CompareCentres(const QWidget& box, const QWidget& over) {
  const QPoint boxCentre = box.frameGeometry().center();
  const QPoint overCentre = over.frameGeometry().center();
  // Whole-pixel centres round, so a box and a window of odd and even sizes can differ by a pixel
  // each way, which adds up to 2.
  QVERIFY2((boxCentre - overCentre).manhattanLength() <= 2,
           qPrintable(QStringLiteral("box centred at %1,%2, window at %3,%4")
                          .arg(boxCentre.x())
                          .arg(boxCentre.y())
                          .arg(overCentre.x())
                          .arg(overCentre.y())));
  // Else the box would pass where the system puts a box without a parent.
  const QPoint screenCentre = over.screen()->availableGeometry().center();
  // Say the screen is 800 by 800 and the window, without a frame, is 320 by 240 at 40,60: the
  // centres are 399,399 and 199,179, so the distance is 200 + 220 = 420.
  QVERIFY((screenCentre - overCentre).manhattanLength() > 100);
}

}  // namespace

void QtMessageSinkTest::boxStandsCentredOverItsOwner() {
  QWidget owner;
  PlaceAway(owner, {40, 60});
  const auto box = BuildMessageBox(QStringLiteral("Arquivo agrupado gravado."),
                                   MessageStyle::Information, &owner);
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  CompareCentres(*box, owner);
}

// Each box is run as the program runs it; the event loop it runs notes
// where it stands and closes it, before anything is compared, so that a
// test that fails never leaves a box waiting.
void QtMessageSinkTest::eachBoxOfTheSinkStandsOverItsWindow() {
  QWidget main;
  PlaceAway(main, {40, 60});
  QWidget report;
  // Far from the main window, so that a box centred over the wrong one of the two can't pass.
  PlaceAway(report, {440, 520});
  QtMessageSink sink(&main);
  // What the timer saw of the last box. It is emptied before each call, so a box that didn't come
  // up leaves a null parent and fails the comparison, instead of passing on the one before.
  struct Seen {
    QWidget* parent = nullptr;
    QRect frame;
  } seen;
  const auto noteAndClose = [&seen] {
    seen = {};
    // Must be set before the sink is called: the call doesn't return while its box is open, and
    // the timer fires inside the box's event loop.
    QTimer::singleShot(0, [&seen] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        // Copied before the closing, as the box may be gone once the sink's call returns.
        seen = {box->parentWidget(), box->frameGeometry()};
        box->close();
      }
    });
  };
  const auto compareOver = [&seen](QWidget* window) {
    QCOMPARE(seen.parent, window);
    const QPoint boxCentre = seen.frame.center();
    const QPoint overCentre = window->frameGeometry().center();
    QVERIFY2((boxCentre - overCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 over %3,%4")
                            .arg(boxCentre.x())
                            .arg(boxCentre.y())
                            .arg(overCentre.x())
                            .arg(overCentre.y())));
  };
  const QString text = QStringLiteral("Relatório salvo.");
  noteAndClose();
  sink.show(text, MessageStyle::Plain);
  compareOver(&main);
  noteAndClose();
  sink.offerReport(text, MessageStyle::Warning);
  compareOver(&main);
  noteAndClose();
  sink.showOver(&report, text, MessageStyle::Information);
  compareOver(&report);
  noteAndClose();
  // Without a window of its own to stand over, the box falls back to the sink's main window.
  sink.showOver(nullptr, text, MessageStyle::Information);
  compareOver(&main);
}

QTEST_MAIN(QtMessageSinkTest)
#include "qt_message_sink_test.moc"
