// Builds the window's controls: names, captions, places, fonts, tab order.

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "window/frm_principal.hpp"
#include "window/twips.hpp"
#include "window/wrapping_push_button.hpp"

// The artwork is compiled into this static library; without an explicit
// call the linker would leave its registration out of the program.
static void InitWindowArtwork() { Q_INIT_RESOURCE(window_artwork); }

namespace calvetor {

namespace {

const QString kWindowCaption = QStringLiteral(" MENU PRINCIPAL - Varnelo - 2020");
constexpr QSize kInnerSize(10755 / kTwipsPerPixel, 7530 / kTwipsPerPixel);

QFont BoldArial(qreal points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

template <typename Control>
Control* Place(Control* control, const char* name, const QRect& geometry) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry) {
  return Place(new QPushButton(caption, parent), name, geometry);
}

QLineEdit* PathBox(QWidget* parent, const char* name) {
  auto* box = Place(new QLineEdit(parent), name, FromTwips(1560, 360, 8895, 375));
  // Filled by the open-file dialog only, yet it still takes the focus.
  box->setReadOnly(true);
  return box;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption,
                 const QRect& geometry) {
  return Place(new QGroupBox(caption, parent), name, geometry);
}

}  // namespace

void FrmPrincipal::BuildControls() {
  InitWindowArtwork();
  setWindowTitle(kWindowCaption);
  setWindowIcon(QIcon(QStringLiteral(":/calvetor/icon.png")));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kInnerSize);
  setFont(BoldArial(9.75));

  Image1 = Place(new QLabel(this), "Image1", FromTwips(0, 0, 10800, 1155));
  Image1->setPixmap(QPixmap(QStringLiteral(":/calvetor/banner.png")));
  Image1->setScaledContents(true);

  Frame1 = Frame(this, "Frame1", QStringLiteral("1 - Arquivo Origem:"),
                 FromTwips(0, 1680, 10695, 975));
  CmdProcurar1 = Button(Frame1, "CmdProcurar1", QStringLiteral("Procurar"),
                        FromTwips(120, 360, 1215, 375));
  TxtCaminho1 = PathBox(Frame1, "TxtCaminho1");

  Frame2 = Frame(this, "Frame2", QStringLiteral("2 - Arquivo Secundário:"),
                 FromTwips(0, 2880, 10695, 1335));
  CmdProcurar2 = Button(Frame2, "CmdProcurar2", QStringLiteral("Procurar"),
                        FromTwips(120, 360, 1215, 375));
  TxtCaminho2 = PathBox(Frame2, "TxtCaminho2");
  CboExceto = Place(new QComboBox(Frame2), "CboExceto",
                    FromTwips(9120, 840, 1335, 360));
  Label1 = Place(
      new QLabel(QStringLiteral(
                     "Agrupar todos registros, com exceção do Registro :"),
                     Frame2),
      "Label1", FromTwips(4080, 960, 4860, 240));
  // Sized to its text, its right end kept beside the list whatever the font.
  const int label1Right = Label1->geometry().right();
  Label1->adjustSize();
  Label1->move(label1Right - Label1->width() + 1, Label1->y());

  Frame3 = Frame(this, "Frame3", QStringLiteral("3 - Arquivo Destino:"),
                 FromTwips(0, 4440, 10695, 975));
  TxtNomeArqDestino = Place(new QLineEdit(Frame3), "TxtNomeArqDestino",
                            FromTwips(120, 360, 10335, 375));

  // Its caption is wider than the button and takes two lines.
  CmdExcluir = Place(
      new WrappingPushButton(QStringLiteral("Excluir Registro 51"), this),
      "CmdExcluir", FromTwips(120, 6720, 1215, 735));
  Label2 = Place(new QLabel(QStringLiteral("Atualizado em 05/11/2020"), this),
                 "Label2", FromTwips(3720, 7080, 2610, 270));
  Label2->setFont(BoldArial(11.25));
  QPalette red = Label2->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  Label2->setPalette(red);
  Label2->adjustSize();
  CmdExecutar = Button(this, "CmdExecutar", QStringLiteral("&Executar"),
                       FromTwips(6600, 6720, 1215, 735));
  CmdNovo = Button(this, "CmdNovo", QStringLiteral("&Novo"),
                   FromTwips(8040, 6720, 1215, 735));
  CmdFechar = Button(this, "CmdFechar", QStringLiteral("&Fechar"),
                     FromTwips(9480, 6720, 1215, 735));
}

// The tab order, and every control's keys seen by the window first.
void FrmPrincipal::SetUpKeyboard() {
  const QList<QWidget*> order = {
      CmdProcurar1, CmdProcurar2, CboExceto,   TxtNomeArqDestino,
      CmdExecutar,  CmdNovo,      CmdFechar,   TxtCaminho1,
      TxtCaminho2,  CmdExcluir};
  for (qsizetype i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);
  for (QWidget* control : order) control->installEventFilter(this);
}

void FrmPrincipal::CentreOnScreen() {
  // The frame, title bar included, is what stands centred.
  if (const QScreen* screen = this->screen())
    move(pos() + screen->availableGeometry().center() -
         frameGeometry().center());
}

void FrmPrincipal::showEvent(QShowEvent* event) {
  // The frame's size is known only once the window exists on screen.
  if (!event->spontaneous()) CentreOnScreen();
  QWidget::showEvent(event);
}

}  // namespace calvetor
