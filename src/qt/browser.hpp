#pragma once

#include <QString>

namespace calvetor {

// Where the window opens a page in the system's browser, so that tests can
// read what would be opened instead of starting one.
class Browser {
 public:
  virtual ~Browser() = default;

  // Opens the local file, never waited on; false when the system has no
  // way to.
  virtual bool open(const QString& file) = 0;
};

// The desktop's own choice of browser.
class DesktopBrowser final : public Browser {
 public:
  bool open(const QString& file) override;
};

}  // namespace calvetor
