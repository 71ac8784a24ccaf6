#pragma once

#include "window/file_picker.hpp"

namespace calvetor {

// The platform's own open-file dialog.
class QtFilePicker : public FilePicker {
 public:
  QString ChooseFileToOpen(QWidget* parent,
                           const OpenFileRequest& request) override;
};

}  // namespace calvetor
