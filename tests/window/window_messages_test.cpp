/*
 * Checks the text shown after a successful merge against whole expected messages. Each data row
 * gives three counts and a message; the test puts the counts into an outcome, builds the text and
 * compares.
 */
#include <QTest>

#include "window/window_messages.hpp"

using namespace calvetor;

class WindowMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void successTellsOfUnknownLinesLeftOut_data();
  void successTellsOfUnknownLinesLeftOut();
};

void WindowMessagesTest::successTellsOfUnknownLinesLeftOut_data() {
  QTest::addColumn<quint64>("originUnknown");
  QTest::addColumn<quint64>("secondaryUnknown");
  QTest::addColumn<quint64>("secondaryExcluded");
  QTest::addColumn<QString>("message");

  const QString fixed = kMergeSucceededMessage;
  // A row's values must have exactly the column types, hence the `ull` suffix for quint64 and the
  // QString copy of the fixed message.
  QTest::newRow("nothing unknown") << 0ull << 0ull << 0ull << fixed;
  // Seven lines left out for their excluded type add nothing: the text stays the fixed message.
  QTest::newRow("other reasons are not told") << 0ull << 0ull << 7ull << fixed;
  QTest::newRow("one origin line")
      << 1ull << 0ull << 0ull
      << fixed + "\n\n1 linha de tipo de registro desconhecido do arquivo "
                 "ORIGEM foi deixada de fora.";
  // Counts above one take the plural. The blank line comes once, before the first sentence, and a
  // single break parts the two files.
  QTest::newRow("lines of both files")
      << 3ull << 2ull << 0ull
      << fixed +
             "\n\n3 linhas de tipo de registro desconhecido do arquivo ORIGEM "
             "foram deixadas de fora.\n2 linhas de tipo de registro "
             "desconhecido do arquivo SECUNDÁRIO foram deixadas de fora.";
}

void WindowMessagesTest::successTellsOfUnknownLinesLeftOut() {
  QFETCH(quint64, originUnknown);
  QFETCH(quint64, secondaryUnknown);
  QFETCH(quint64, secondaryExcluded);
  QFETCH(QString, message);

  MergeOutcome outcome;
  outcome.originLeftOut.unknownType = originUnknown;
  outcome.secondaryLeftOut.unknownType = secondaryUnknown;
  outcome.secondaryLeftOut.excludedType = secondaryExcluded;
  QCOMPARE(MergeSucceededText(outcome), message);
}

QTEST_APPLESS_MAIN(WindowMessagesTest)
#include "window_messages_test.moc"
