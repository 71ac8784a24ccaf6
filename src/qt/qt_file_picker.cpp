#include "qt/qt_file_picker.hpp"

#include <QDir>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QTreeView>

namespace calvetor {

namespace {

// "csv" of "Planilha CSV (*.csv)"; empty when the filter names no single
// extension.
QString SuffixOf(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral(R"(\(\*\.(\w+)\))"));
  return pattern.match(filter).captured(1);
}

// Qt's own dialog rather than the desktop's: it alone speaks Portuguese
// through Qt's translations on a system in another language, and lets its
// columns be sized. Each folder's list, once read, shows every file's name
// and every column's title whole: SINTEGRA files are named by system, company
// and month, longer than the column Qt starts with.
void ShowInFull(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!files || !model) return;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [files] {
    for (int column = 0; column < files->model()->columnCount(); ++column)
      files->resizeColumnToContents(column);
  });
}

}  // namespace

std::unique_ptr<QFileDialog> BuildOpenFileDialog(
    QWidget* parent, const OpenFileRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(parent, request.title,
                                              request.startAt, request.filter);
  ShowInFull(*dialog);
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

std::unique_ptr<QFileDialog> BuildSaveFileDialog(
    QWidget* parent, const SaveFileRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(
      parent, request.title, request.suggested, request.filter);
  ShowInFull(*dialog);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->selectFile(request.suggested);
  QFileDialog* shown = dialog.get();
  shown->setDefaultSuffix(SuffixOf(shown->selectedNameFilter()));
  QObject::connect(shown, &QFileDialog::filterSelected, shown,
                   [shown](const QString& filter) {
                     shown->setDefaultSuffix(SuffixOf(filter));
                   });
  return dialog;
}

QString QtFilePicker::chooseFileToSave(QWidget* parent,
                                       const SaveFileRequest& request) {
  const auto dialog = BuildSaveFileDialog(parent, request);
  if (dialog->exec() != QDialog::Accepted) return {};
  return QDir::toNativeSeparators(dialog->selectedFiles().value(0));
}

QString QtFilePicker::chooseFolder(QWidget* parent, const QString& title,
                                   const QString& startAt) {
  QFileDialog dialog(parent, title, startAt);
  ShowInFull(dialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted) return {};
  return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
}

}  // namespace calvetor
