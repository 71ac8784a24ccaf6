/*
 * Checks how the destination's path is made from the origin's folder and the name typed by the
 * user. The `_data` slot fills a table, and QTest runs the slot of the same name without the
 * suffix once for each row. The separator is an argument of the function, so Windows and Unix
 * paths are both checked on whatever system runs the test.
 */
#include <QTest>

#include "window/destination_path.hpp"

using calvetor::DeriveDestinationPath;

class DestinationPathTest : public QObject {
  Q_OBJECT

 private slots:
  void derivesFromOriginFolderAndTypedName_data();
  void derivesFromOriginFolderAndTypedName();
};

void DestinationPathTest::derivesFromOriginFolderAndTypedName_data() {
  QTest::addColumn<QString>("origin");
  QTest::addColumn<QString>("typedName");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("destination");

  const QChar back = u'\\';
  const QChar slash = u'/';
  QTest::newRow("adds .txt") << R"(C:\Dados\Loja1.txt)" << "Agrupado" << back
                             << R"(C:\Dados\Agrupado.txt)";
  QTest::newRow("keeps .txt") << R"(C:\Dados\Loja1.txt)" << "Agrupado.txt"
                              << back << R"(C:\Dados\Agrupado.txt)";
  // The ending is compared with its case, so `.TXT` counts as part of the name and gets `.txt`
  // after it.
  QTest::newRow(".TXT is not .txt")
      << R"(C:\Dados\Loja1.txt)" << "Agrupado.TXT" << back
      << R"(C:\Dados\Agrupado.TXT.txt)";
  // Two characters against an ending of four: the comparison must cope with a name too short to
  // hold it.
  QTest::newRow("shorter than the ending") << R"(C:\Dados\Loja1.txt)" << "ab"
                                           << back << R"(C:\Dados\ab.txt)";
  QTest::newRow("only the ending") << R"(C:\Dados\Loja1.txt)" << ".txt"
                                   << back << R"(C:\Dados\.txt)";
  // Blanks are neither trimmed nor taken for an empty name.
  QTest::newRow("blanks kept") << R"(C:\Dados\Loja1.txt)" << "   " << back
                               << R"(C:\Dados\   .txt)";
  QTest::newRow("into a subfolder") << R"(C:\Dados\Loja1.txt)"
                                    << R"(Sub\Agrupado)" << back
                                    << R"(C:\Dados\Sub\Agrupado.txt)";
  QTest::newRow("network share") << R"(\\servidor\fiscal\out\Loja1.txt)"
                                 << "Agrupado" << back
                                 << R"(\\servidor\fiscal\out\Agrupado.txt)";
  // The folder ends at the last separator, not at an earlier one.
  QTest::newRow("deepest folder") << "/home/ana/2020/10/loja1.txt"
                                  << "Agrupado" << slash
                                  << "/home/ana/2020/10/Agrupado.txt";
  // The separator stays with the folder: "/" and "Agrupado.txt" give "/Agrupado.txt".
  QTest::newRow("root folder") << "/loja1.txt" << "Agrupado" << slash
                               << "/Agrupado.txt";
  QTest::newRow("slash subfolder") << "/dados/loja1.txt" << "Sub/Agrupado"
                                   << slash << "/dados/Sub/Agrupado.txt";
  // With "/" as separator, the backslash belongs to the folder's name `a\b` and does not cut it.
  QTest::newRow("other separator is a character")
      << "/dados/a\\b/loja1.txt" << "Agrupado" << slash
      << "/dados/a\\b/Agrupado.txt";
  QTest::newRow("accented name") << "/dados/loja1.txt" << "Março"
                                 << slash << "/dados/Março.txt";
}

void DestinationPathTest::derivesFromOriginFolderAndTypedName() {
  // These names and types must match the columns added above.
  QFETCH(QString, origin);
  QFETCH(QString, typedName);
  QFETCH(QChar, separator);
  QFETCH(QString, destination);
  QCOMPARE(DeriveDestinationPath(origin, typedName, separator), destination);
}

// Only strings are handled, so no application object is made.
QTEST_APPLESS_MAIN(DestinationPathTest)
#include "destination_path_test.moc"
