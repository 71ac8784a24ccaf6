#pragma once

#include <QList>
#include <QStringList>

#include "qt/file_picker.hpp"

namespace calvetor::testing {

// Answers each request, to open or to save, with the next scripted path; an
// empty answer, or none left, is the user cancelling.
class ScriptedFilePicker : public FilePicker {
 public:
  QString chooseFileToOpen(QWidget*, const OpenFileRequest& request) override {
    requests.push_back(request);
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }

  QString chooseFileToSave(QWidget*, const SaveFileRequest& request) override {
    saveRequests.push_back(request);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
  }

  QString chooseFolder(QWidget*, const QString&, const QString&) override {
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
  }

  QStringList answers;
  QStringList folderAnswers;
  QList<OpenFileRequest> requests;
  QStringList saveAnswers;
  QList<SaveFileRequest> saveRequests;
};

}  // namespace calvetor::testing
