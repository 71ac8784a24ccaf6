/*
 * Builds record files by hand as fixed-width lines and writes them to disk. Each record passes
 * through `Record`, which brings it to 126 characters, so the literals can stop at their last
 * filled field.
 */
#include "sintegra_files.hpp"

#include <QFile>
#include <stdexcept>

namespace calvetor::testing {

namespace {

constexpr int kRecordWidth = 126;

QByteArray Record(const QByteArray& fields) {
  // The last argument also cuts fields that are too long, so a slip in a literal shifts nothing
  // after it but loses its end.
  return fields.leftJustified(kRecordWidth, ' ', true);
}

QByteArray TotalsRecord(const QByteArray& blocks) {
  // Padded to 126, cut to 125, then closed with "1", which so always stands in the last column.
  return Record("901234567800019512345678901  " + blocks)
             .left(kRecordWidth - 1) +
         '1';
}

}  // namespace

QByteArrayList OriginRecords() {
  return {
      Record("10123456780001951234567890    LOJA EXEMPLO LTDA                  "
             "SAO PAULO                     SP0000000000202010012020103133"),
      Record("11RUA DAS FLORES                     00100                      "
             "CENTRO         01001000JOANA SILVA                 001133334444"),
      Record("50123456780001951234567890    20201005SP01  "
             "0000010005P000000010000"),
      Record("50123456780001951234567890    20201007SP01  "
             "0000010006P000000020000"),
      Record(
          "51123456780001951234567890    20201005SP0010000010005000000010000"),
      TotalsRecord("50000000025100000001990000000006"),
  };
}

// In the totals each block is a type and an eight-digit count: one 50, one 51, one 54, and 99 with
// all 6 lines, the totals line included. They are literals, so adding a record means changing them
// too.
QByteArrayList SecondaryRecords() {
  return {
      Record("10123456780001951234567890    LOJA EXEMPLO LTDA                  "
             "SAO PAULO                     SP0000000000202010012020103133"),
      Record("11RUA DAS FLORES                     00100                      "
             "CENTRO         01001000JOANA SILVA                 001133334444"),
      Record("50123456780001951234567890    20201012SP01  "
             "0000020001P000000030000"),
      Record(
          "51123456780001951234567890    20201012SP0010000020001000000030000"),
      Record(
          "54123456780001951234567890    01  0000020001101  001PROD0001     "),
      TotalsRecord("5000000001510000000154000000019900000006"),
  };
}

QByteArrayList HeaderlessRecords() {
  const QByteArrayList origin = OriginRecords();
  // Indexes 2 to 4 are the two type-50 lines and the 51; reordering `OriginRecords` would change
  // this list.
  return {origin[2], origin[3], origin[4]};
}

QByteArray UnknownTypeRecord() { return Record("ZZ linha que nao e registro"); }

void WriteRecordFile(const QString& path, const QByteArrayList& records) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    throw std::runtime_error("cannot write " + path.toStdString());
  for (const QByteArray& record : records) file.write(record + "\r\n");
}

}  // namespace calvetor::testing
