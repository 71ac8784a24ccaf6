#include "qt/wrapping_push_button.hpp"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace calvetor {

void WrappingPushButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // The style draws the button without its caption; the caption follows,
  // wrapped within the button's contents.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect contents =
      style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(
      contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
      option.palette, isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace calvetor
