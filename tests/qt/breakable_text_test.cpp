// Where a long path may end a line in a message box.

#include <QTest>

#include "qt/breakable_text.hpp"

using namespace calvetor;

// Pins down where WithBreaksInLongRuns lets a message wrap, with one table row for each shape of
// text. Each row's text goes through the function, its invisible breaks become visible bars, and
// the whole string is compared, so a missing, extra or misplaced break fails the row.
class BreakableTextTest : public QObject {
  Q_OBJECT

 private slots:
  void breaksOnlyLongRuns_data();
  void breaksOnlyLongRuns();
};

void BreakableTextTest::breaksOnlyLongRuns_data() {
  QTest::addColumn<QString>("text");
  // "|" stands for the invisible break opportunity.
  QTest::addColumn<QString>("expected");

  QTest::newRow("short words") << " Arquivo não encontrado ! "
                               << " Arquivo não encontrado ! ";
  // The count restarts after a separator. "sintegra" has exactly eight letters, yet the break
  // waits for its slash; "lojacentromatriz" has sixteen and breaks after the eighth and again
  // before ".txt".
  QTest::newRow("path: after separators and every eight characters")
      << "/srv/sintegra/2020-10/lojacentromatriz.txt"
      << "/|srv/|sintegra/|2020-10/|lojacent|romatriz|.txt";
  QTest::newRow("Windows share") << R"(\\servidor\sintegra\loja.txt)"
                                 << R"(\\|servidor\|sintegra\|loja.txt)";
  QTest::newRow("path inside a sentence")
      << "Erro no arquivo ORIGEM \"/srv/x/lojacentromatrizfilial.txt\": "
         "arquivo não encontrado."
      << "Erro no arquivo ORIGEM \"/|srv/|x/|lojacent|romatriz|filial.t|"
         "xt\": arquivo não encontrado.";
  // The eighth letter carries a combining accent, so the break comes after the accent.
  QTest::newRow("accent stays with its letter")
      << QStringLiteral("aaaaaaae\u0301bbbbbbbbbbbbbbbbbbbb")
      << QStringLiteral("aaaaaaae\u0301|bbbbbbbb|bbbbbbbb|bbbb");
}

void BreakableTextTest::breaksOnlyLongRuns() {
  QFETCH(QString, text);
  QFETCH(QString, expected);

  QString shown = WithBreaksInLongRuns(text);
  shown.replace(QChar(kBreakOpportunity), u'|');
  QCOMPARE(shown, expected);
}

QTEST_MAIN(BreakableTextTest)
#include "breakable_text_test.moc"
