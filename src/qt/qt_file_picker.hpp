#pragma once

#include <QFileDialog>
#include <memory>

#include "qt/file_picker.hpp"

namespace calvetor {

// The dialog for one request, as getOpenFileName would build it: one
// existing file, starting at the request's folder, or at its file's folder
// with that file's name typed in. Qt's own dialog on every desktop, in
// Portuguese, its columns as wide as the names and titles they show.
std::unique_ptr<QFileDialog> BuildOpenFileDialog(
    QWidget* parent, const OpenFileRequest& request);

// The save dialog for one request, as getSaveFileName would build it,
// asking before it replaces a file; a name typed without an extension
// takes the one of the filter chosen.
std::unique_ptr<QFileDialog> BuildSaveFileDialog(
    QWidget* parent, const SaveFileRequest& request);

// Opens the dialogs above, modal, and answers with the chosen file.
class QtFilePicker : public FilePicker {
 public:
  QString chooseFileToOpen(QWidget* parent,
                           const OpenFileRequest& request) override;
  QString chooseFileToSave(QWidget* parent,
                           const SaveFileRequest& request) override;
  QString chooseFolder(QWidget* parent, const QString& title,
                       const QString& startAt) override;
};

}  // namespace calvetor
