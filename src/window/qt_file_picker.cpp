#include "window/qt_file_picker.hpp"

#include <QDir>
#include <QFileDialog>

namespace calvetor {

QString QtFilePicker::ChooseFileToOpen(QWidget* parent,
                                       const OpenFileRequest& request) {
  const QString chosen = QFileDialog::getOpenFileName(
      parent, request.title, request.startAt, request.filter);
  // QFileDialog answers with "/" everywhere; the destination is derived
  // from the path with the platform's own separator.
  return QDir::toNativeSeparators(chosen);
}

}  // namespace calvetor
