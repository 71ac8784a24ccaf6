#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include "flow/report_view.hpp"

namespace calvetor {

// The background of the columns of the field at fault.
inline const QColor kFieldHighlight(255, 208, 80);

// One line of a file as the layout counts it: a ruler of its columns, a
// tick for each and its number every ten, over the line in a fixed-width
// font, one character per column, the field at fault on a coloured
// background. Its width is the whole line's: a scroll area shows the rest.
class LineView : public QWidget {
  Q_OBJECT

 public:
  explicit LineView(QWidget* parent = nullptr);

  void showLine(const LineDisplay& line);

  const QString& cells() const { return cells_; }
  // The columns marked; 0 when none.
  int firstColumn() const { return firstColumn_; }
  int lastColumn() const { return lastColumn_; }
  // Where column `column` (1-based) of the line is drawn.
  QRect columnRect(int column) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int columns() const;
  int columnLeft(int column) const;
  void paintRuler(class QPainter& painter) const;
  void paintLine(class QPainter& painter) const;

  QFont rulerFont_;
  int columnWidth_ = 0;
  int rulerHeight_ = 0;  // numbers and ticks
  int lineTop_ = 0;
  int lineHeight_ = 0;

  QString cells_;
  bool known_ = false;
  int firstColumn_ = 0;
  int lastColumn_ = 0;
};

}  // namespace calvetor
