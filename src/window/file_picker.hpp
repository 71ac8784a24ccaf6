#pragma once

#include <QString>

class QWidget;

namespace calvetor {

struct OpenFileRequest {
  QString title;
  QString startAt;  // a folder, or a file to preselect
  QString filter;   // in QFileDialog's notation
};

// Asks the user for an existing file. Kept behind an interface so that the
// window's handlers run in tests without a modal dialog.
class FilePicker {
 public:
  virtual ~FilePicker() = default;

  // The chosen file's full path with native separators; empty on cancel.
  virtual QString chooseFileToOpen(QWidget* parent,
                                   const OpenFileRequest& request) = 0;
};

}  // namespace calvetor
