#include "window/open_file_dialog.hpp"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace calvetor {

OpenFileDialog::OpenFileDialog(FilePicker& picker, QString title,
                               QString initialFolder)
    : picker_(picker),
      title_(std::move(title)),
      initialFolder_(std::move(initialFolder)) {}

QString OpenFileDialog::StartAt() const {
  // A file picked before takes the user back to its folder.
  if (!fileName_.isEmpty() && QFileInfo(fileName_).dir().exists())
    return fileName_;
  // A folder that is gone (a share taken down, a month's folder removed)
  // would have the dialog open wherever the program was started, with the
  // folder's name typed in as a file name.
  if (QFileInfo(initialFolder_).isDir()) return initialFolder_;
  return QDir::homePath();
}

void OpenFileDialog::Show(QWidget* parent) {
  const QString chosen =
      picker_.ChooseFileToOpen(parent, {title_, StartAt(), kTextFileFilter});
  if (!chosen.isEmpty()) fileName_ = chosen;
}

}  // namespace calvetor
