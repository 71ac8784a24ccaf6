#include "window/frm_principal.hpp"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "window/select_all_on_focus.hpp"
#include "window/window_messages.hpp"

namespace calvetor {

FrmPrincipal::FrmPrincipal(MessageSink& messages, FilePicker& picker,
                           const QString& dialogFolder, QWidget* parent)
    : QWidget(parent),
      messages_(messages),
      Dialog1(picker, QStringLiteral("Selecione o Arquivo de Texto Origem"),
              dialogFolder),
      Dialog2(picker, QStringLiteral("Selecione o Arquivo de Texto Secundário"),
              dialogFolder) {
  BuildControls();
  SetUpKeyboard();
  new SelectAllOnFocus(TxtNomeArqDestino);
  ConnectHandlers();
  CmdProcurar1->setFocus();
}

void FrmPrincipal::ConnectHandlers() {
  connect(CmdProcurar1, &QPushButton::clicked, this,
          [this] { PickFile(Dialog1, TxtCaminho1); });
  connect(CmdProcurar2, &QPushButton::clicked, this,
          [this] { PickFile(Dialog2, TxtCaminho2); });
  connect(CmdExecutar, &QPushButton::clicked, this,
          &FrmPrincipal::RunMergeRequest);
  connect(CmdExcluir, &QPushButton::clicked, this,
          &FrmPrincipal::RemoveRecord51);
  connect(CmdNovo, &QPushButton::clicked, this, &FrmPrincipal::ResetWindow);
  connect(CmdFechar, &QPushButton::clicked, this, &QWidget::close);
}

bool FrmPrincipal::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Swallowed, so Enter never clicks a button or starts anything.
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FrmPrincipal::PickFile(OpenFileDialog& dialog, QLineEdit* pathBox) {
  dialog.Show(this);
  // On cancel the dialog still holds the file picked last, or nothing.
  pathBox->setText(dialog.FileName());
}

void FrmPrincipal::ResetWindow() {
  runState_ = {};
  CmdNovo->setEnabled(true);
  CmdFechar->setEnabled(true);
  CmdExecutar->setEnabled(true);
  CmdExcluir->hide();
  Dialog1.ClearFileName();
  Dialog2.ClearFileName();
  TxtCaminho1->clear();
  TxtCaminho2->clear();
  TxtNomeArqDestino->clear();
  CboExceto->setCurrentIndex(kChoiceAfterReset);
  CmdProcurar1->setFocus();
}

bool FrmPrincipal::CheckRequiredInputs() {
  const struct {
    QLineEdit* box;
    const QString& message;
  } required[] = {
      {TxtCaminho1, kOriginMissingMessage},
      {TxtCaminho2, kSecondaryMissingMessage},
      {TxtNomeArqDestino, kDestinationNameMissingMessage},
  };
  // Only the first missing input is reported; blanks count as input.
  for (const auto& [box, message] : required) {
    if (box->text().isEmpty()) {
      messages_.Show(message, MessageStyle::Information);
      box->setFocus();
      SetDefaultPointer();
      return false;
    }
  }
  return true;
}

void FrmPrincipal::SetBusyPointer() { setCursor(Qt::WaitCursor); }

void FrmPrincipal::SetDefaultPointer() { unsetCursor(); }

}  // namespace calvetor
