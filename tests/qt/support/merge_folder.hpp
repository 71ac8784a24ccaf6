#pragma once

#include <QByteArrayList>
#include <QStringList>
#include <QTemporaryDir>

namespace calvetor::testing {

// A temporary folder holding an origin "Loja1.txt" and a secondary
// "Loja2.txt", as the user would pick them.
class MergeFolder {
 public:
  MergeFolder();

  // An absolute path is kept as it is.
  QString path(const QString& relative) const;
  QString originPath() const { return path(QStringLiteral("Loja1.txt")); }
  QString secondaryPath() const { return path(QStringLiteral("Loja2.txt")); }

  // Every file and folder below, as relative paths, hidden ones included.
  QStringList entries() const;
  // The file's lines, without their breaks.
  QByteArrayList lines(const QString& relative) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace calvetor::testing
