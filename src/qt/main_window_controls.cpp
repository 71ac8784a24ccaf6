// Builds the window's controls from the form: names, captions, places,
// fonts, tab order.

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "flow/form_layout.hpp"
#include "qt/main_window.hpp"
#include "qt/twips.hpp"
#include "qt/wrapping_push_button.hpp"

// The artwork is compiled into this static library; without an explicit
// call the linker would leave its registration out of the program.
static void InitWindowArtwork() { Q_INIT_RESOURCE(window_artwork); }

namespace calvetor {

namespace {

QFont BoldArial(qreal points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

QFont FontOf(FontRole role) {
  return BoldArial(role == FontRole::Notice ? 11.25 : 9.75);
}

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QRect Pixels(const TwipRect& place) {
  return FromTwips(place.left, place.top, place.width, place.height);
}

QWidget* Make(const FormItem& item, QWidget* parent) {
  const QString caption = Text(item.caption);
  switch (item.kind) {
    case FormItemKind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setPixmap(QPixmap(QStringLiteral(":/calvetor/banner.png")));
      picture->setScaledContents(true);
      return picture;
    }
    case FormItemKind::Frame:
      return new QGroupBox(caption, parent);
    case FormItemKind::Button:
      if (item.wrapsCaption) return new WrappingPushButton(caption, parent);
      return new QPushButton(caption, parent);
    case FormItemKind::TextBox: {
      auto* box = new QLineEdit(parent);
      box->setReadOnly(item.readOnly);
      return box;
    }
    case FormItemKind::List:
      return new QComboBox(parent);
    case FormItemKind::Label:
      return new QLabel(caption, parent);
  }
  return nullptr;
}

void Colour(QWidget* control, ColourRole role) {
  if (role != ColourRole::Red) return;
  QPalette red = control->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  control->setPalette(red);
}

// Sized to its text, whatever the font.
void FitToText(QWidget* label, LabelFit fit) {
  if (fit == LabelFit::None) return;
  const int right = label->geometry().right();
  label->adjustSize();
  if (fit == LabelFit::KeepRight)
    label->move(right - label->width() + 1, label->y());
}

}  // namespace

void MainWindow::buildControls() {
  InitWindowArtwork();
  setWindowTitle(Text(kFormCaption));
  setWindowIcon(QIcon(QStringLiteral(":/calvetor/icon.png")));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(FontOf(FontRole::Controls));

  // The form keeps its places and sizes below the menu; the window grows
  // by the menu's height.
  buildMenu();
  form_ = new QWidget(this);
  const QSize formSize =
      FromTwips(0, 0, kFormWidthTwips, kFormHeightTwips).size();
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, formSize.width(), menuHeight);
  form_->setGeometry(0, menuHeight, formSize.width(), formSize.height());
  setFixedSize(formSize.width(), formSize.height() + menuHeight);

  for (const FormItem& item : kFormItems) {
    QWidget* parent =
        item.frame.empty() ? form_ : findChild<QWidget*>(Text(item.frame));
    QWidget* control = Make(item, parent);
    control->setObjectName(Text(item.name));
    control->setGeometry(Pixels(item.place));
    if (item.font != FontRole::Controls) control->setFont(FontOf(item.font));
    Colour(control, item.colour);
    FitToText(control, item.fit);
  }
}

// The tab order, and every control's keys seen by the window first.
void MainWindow::setUpKeyboard() {
  QWidget* previous = nullptr;
  for (const FormItem* item : TabOrder()) {
    QWidget* control = findChild<QWidget*>(Text(item->name));
    if (previous) setTabOrder(previous, control);
    control->installEventFilter(this);
    previous = control;
  }
}

void MainWindow::centreOnScreen() {
  // The frame, title bar included, is what stands centred.
  if (const QScreen* screen = this->screen())
    move(pos() + screen->availableGeometry().center() -
         frameGeometry().center());
}

void MainWindow::showEvent(QShowEvent* event) {
  // The frame's size is known only once the window exists on screen.
  if (!event->spontaneous()) centreOnScreen();
  QWidget::showEvent(event);
}

}  // namespace calvetor
