#pragma once

#include <QByteArrayList>
#include <QString>

namespace calvetor::testing {

// Small SINTEGRA files of one made-up company, written for the tests.
QByteArrayList OriginRecords();      // 10, 11, two 50, one 51, 90
QByteArrayList SecondaryRecords();   // 10, 11, one 50, one 51, one 54, 90
QByteArrayList HeaderlessRecords();  // starts with two type-50 lines

// A line of an unknown record type, which the merge leaves out.
QByteArray UnknownTypeRecord();

// Writes the lines, each ended by CR LF.
void WriteRecordFile(const QString& path, const QByteArrayList& records);

}  // namespace calvetor::testing
