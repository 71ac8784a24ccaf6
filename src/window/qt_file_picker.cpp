#include "window/qt_file_picker.hpp"

#include <QDir>

namespace calvetor {

std::unique_ptr<QFileDialog> BuildOpenFileDialog(
    QWidget* parent, const OpenFileRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(parent, request.title,
                                              request.startAt, request.filter);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  return dialog;
}

QString QtFilePicker::chooseFileToOpen(QWidget* parent,
                                       const OpenFileRequest& request) {
  const auto dialog = BuildOpenFileDialog(parent, request);
  if (dialog->exec() != QDialog::Accepted) return {};
  // QFileDialog answers with "/" everywhere; the destination is derived
  // from the path with the platform's own separator.
  return QDir::toNativeSeparators(dialog->selectedFiles().value(0));
}

}  // namespace calvetor
