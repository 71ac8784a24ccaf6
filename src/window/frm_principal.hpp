#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "window/file_picker.hpp"
#include "window/message_sink.hpp"
#include "window/open_file_dialog.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace calvetor {

struct Failure;

// The record types the user may leave out of the secondary file.
inline const QStringList kExcludedTypeChoices = {
    QStringLiteral("50"),    QStringLiteral("51"), QStringLiteral("54"),
    QStringLiteral("60"),    QStringLiteral("70"), QStringLiteral("75"),
    QStringLiteral("88"),    QStringLiteral("88SME"), QStringLiteral("90"),
    QStringLiteral("NENHUM")};
inline constexpr int kChoiceOnOpen = 9;      // "NENHUM"
inline constexpr int kChoiceAfterReset = 8;  // "90": leaves nothing out either

// The paths of the last merge request; the record-51 removal works on the
// destination the last run wrote, whatever the boxes show by then.
struct MergeRunState {
  QString originPath;
  QString secondaryPath;
  QString destinationPath;
};

// The program's one window: the user picks an origin and a secondary
// SINTEGRA file, names the merged file and runs the merge. All file and
// record work is the engine's; the window checks inputs, names the
// destination, and shows outcomes.
class FrmPrincipal : public QWidget {
  Q_OBJECT

 public:
  FrmPrincipal(MessageSink& messages, FilePicker& picker,
               const QString& dialogFolder, QWidget* parent = nullptr);

  const MergeRunState& RunState() const { return runState_; }

 protected:
  // Sees each key before the control with the focus: Enter moves on like Tab.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void SetUpKeyboard();
  void CentreOnScreen();
  void ConnectHandlers();

  void PickFile(OpenFileDialog& dialog, QLineEdit* pathBox);
  void ResetWindow();
  bool CheckRequiredInputs();
  void RunMergeRequest();
  void RefuseDestination(const Failure& refusal);
  void RemoveRecord51();

  void SetBusyPointer();
  void SetDefaultPointer();

  MessageSink& messages_;
  MergeRunState runState_;

  OpenFileDialog Dialog1;
  OpenFileDialog Dialog2;

  QLabel* Image1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QPushButton* CmdProcurar1 = nullptr;
  QPushButton* CmdProcurar2 = nullptr;
  QLineEdit* TxtCaminho1 = nullptr;
  QLineEdit* TxtCaminho2 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* CboExceto = nullptr;
  QLineEdit* TxtNomeArqDestino = nullptr;
  QPushButton* CmdExcluir = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* CmdExecutar = nullptr;
  QPushButton* CmdNovo = nullptr;
  QPushButton* CmdFechar = nullptr;
};

}  // namespace calvetor
