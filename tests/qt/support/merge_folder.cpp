/*
 * Sets up two small record files in a temporary folder and reads back what a merge left there, in
 * forms easy to compare.
 */
#include "merge_folder.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "sintegra_files.hpp"

namespace calvetor::testing {

MergeFolder::MergeFolder() {
  if (!dir_.isValid()) qFatal("no temporary folder");
  WriteRecordFile(originPath(), OriginRecords());
  WriteRecordFile(secondaryPath(), SecondaryRecords());
}

QString MergeFolder::path(const QString& relative) const {
  return QDir(dir_.path()).filePath(relative);
}

QStringList MergeFolder::entries() const {
  QStringList entries;
  QDirIterator it(dir_.path(),
                  QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  const QDir root(dir_.path());
  while (it.hasNext()) entries << root.relativeFilePath(it.next());
  // A directory is walked in no fixed order; sorted, the list can be compared whole.
  entries.sort();
  return entries;
}

QByteArrayList MergeFolder::lines(const QString& relative) const {
  QFile file(path(relative));
  // A file that cannot be opened gives the same empty list as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArrayList lines = file.readAll().split('\n');
  // "a\r\nb\r\n" splits into three pieces, the last one empty.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray& line : lines) line.chop(line.endsWith('\r') ? 1 : 0);
  return lines;
}

}  // namespace calvetor::testing
