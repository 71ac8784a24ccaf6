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
  QString Path(const QString& relative) const;
  QString OriginPath() const { return Path(QStringLiteral("Loja1.txt")); }
  QString SecondaryPath() const { return Path(QStringLiteral("Loja2.txt")); }

  // Every file and folder below, as relative paths, hidden ones included.
  QStringList Entries() const;
  // The file's lines, without their breaks.
  QByteArrayList Lines(const QString& relative) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace calvetor::testing
