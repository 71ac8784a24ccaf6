#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace calvetor::testing {

// The window's settings, QSettings as the program opens them, kept in a
// folder of the test's own for as long as this lives, and never the user's.
class TestSettings {
 public:
  TestSettings() {
    QCoreApplication::setOrganizationName(QStringLiteral("CalvetorTestes"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvetor"));
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, folder_.path());
  }

  QString folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

}  // namespace calvetor::testing
