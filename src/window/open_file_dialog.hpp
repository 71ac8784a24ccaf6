#pragma once

#include <QString>

#include "window/file_picker.hpp"

namespace calvetor {

// Lists the ".txt" files of a folder, as SINTEGRA files are named.
inline const QString kTextFileFilter = QStringLiteral("Textos (*.txt)");

// One of the window's two open-file dialogs. It remembers the file picked
// last, so that cancelling hands back that file instead of nothing. It
// starts at that file, else at the initial folder, else, when neither's
// folder exists any more, at the user's home folder.
class OpenFileDialog {
 public:
  OpenFileDialog(FilePicker& picker, QString title, QString initialFolder);

  // Lets the user pick a file; FileName() keeps its value on cancel.
  void Show(QWidget* parent);

  const QString& FileName() const { return fileName_; }
  void ClearFileName() { fileName_.clear(); }
  const QString& Title() const { return title_; }

 private:
  QString StartAt() const;

  FilePicker& picker_;
  QString title_;
  QString initialFolder_;
  QString fileName_;
};

}  // namespace calvetor
