#pragma once

#include <QString>

class QWidget;

namespace calvetor {

struct OpenFileRequest {
  QString title;
  QString startAt;  // a folder, or a file to preselect
  QString filter;   // in QFileDialog's notation
};

struct SaveFileRequest {
  QString title;
  QString suggested;  // the full path proposed
  QString filter;     // in QFileDialog's notation; the first is chosen
};

// Asks the user for an existing file, or where to save one. Kept behind an
// interface so that the window's handlers run in tests without a modal dialog.
class FilePicker {
 public:
  virtual ~FilePicker() = default;

  // The chosen file's full path with native separators; empty on cancel.
  virtual QString chooseFileToOpen(QWidget* parent,
                                   const OpenFileRequest& request) = 0;
  // The path to write, with native separators; empty on cancel. A
  // name typed without an extension takes the chosen filter's.
  virtual QString chooseFileToSave(QWidget* parent,
                                   const SaveFileRequest& request) = 0;
  // An existing folder, with native separators; empty on cancel.
  virtual QString chooseFolder(QWidget* parent, const QString& title,
                               const QString& startAt) = 0;
};

}  // namespace calvetor
