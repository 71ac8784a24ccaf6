#include "window/open_file_dialog.hpp"

#include <utility>

namespace calvetor {

OpenFileDialog::OpenFileDialog(FilePicker& picker, QString title,
                               QString initialFolder)
    : picker_(picker),
      title_(std::move(title)),
      initialFolder_(std::move(initialFolder)) {}

void OpenFileDialog::Show(QWidget* parent) {
  // A file picked before takes the user back to its folder.
  const QString startAt = fileName_.isEmpty() ? initialFolder_ : fileName_;
  const QString chosen =
      picker_.ChooseFileToOpen(parent, {title_, startAt, kTextFileFilter});
  if (!chosen.isEmpty()) fileName_ = chosen;
}

}  // namespace calvetor
