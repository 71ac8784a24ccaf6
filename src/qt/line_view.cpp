/*
 * Draws one line of a file, a character per column, under a ruler of its columns. The constructor
 * derives the measures from the font; showLine then stores the text and the marked columns and
 * asks for a new size and a repaint, and painting works from that stored state. The size, bands,
 * ruler and characters all take their horizontal places from columnLeft, which keeps them aligned.
 * When the line is not known, the cells hold a note, drawn below an unmarked ruler.
 */
#include "qt/line_view.hpp"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>

#include "flow/line_ruler.hpp"

namespace calvetor {

namespace {

constexpr int kMargin = 8;
constexpr int kTickRowHeight = 8;

const QColor kBandShade(0, 0, 0, 12);
const QColor kFieldEdge(196, 120, 0);

}  // namespace

LineView::LineView(QWidget* parent) : QWidget(parent) {
  QFont lineFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // A font sized in pixels reports -1 points, so the floor of 10 also keeps the ruler's size
  // positive.
  lineFont.setPointSizeF(std::max(lineFont.pointSizeF(), 10.0));
  setFont(lineFont);
  rulerFont_ = lineFont;
  rulerFont_.setPointSizeF(lineFont.pointSizeF() * 0.8);

  const QFontMetrics lineMetrics(lineFont);
  columnWidth_ = std::max(lineMetrics.horizontalAdvance(QLatin1Char('0')),
                          lineMetrics.horizontalAdvance(QLatin1Char('W')));
  rulerHeight_ = QFontMetrics(rulerFont_).height() + kTickRowHeight;
  lineTop_ = kMargin + rulerHeight_;
  lineHeight_ = lineMetrics.height() + 8;
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void LineView::showLine(const LineDisplay& line) {
  cells_ = QString::fromUtf8(line.cells.data(),
                             static_cast<qsizetype>(line.cells.size()));
  known_ = line.known;
  // No field is marked on a note.
  firstColumn_ = known_ ? line.firstColumn : 0;
  lastColumn_ = known_ ? line.lastColumn : 0;
  updateGeometry();
  update();
}

// A note's length does not count: its ruler has the columns of a full record.
int LineView::columns() const {
  return known_ ? LineRuler::columns(static_cast<int>(cells_.size()))
                : LineRuler::kRecordColumns;
}

// Columns count from 1: at a width of 10, column 1 starts at 8 and column 3 at 28.
int LineView::columnLeft(int column) const {
  return kMargin + (column - 1) * columnWidth_;
}

QRect LineView::columnRect(int column) const {
  return QRect(columnLeft(column), lineTop_, columnWidth_, lineHeight_);
}

QSize LineView::sizeHint() const {
  // The left edge of the column after the last is the right edge of the last.
  return QSize(columnLeft(columns() + 1) + kMargin,
               lineTop_ + lineHeight_ + kMargin);
}

void LineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Painted from back to front: bands, then the marked field, then ticks and characters, which
  // would otherwise be covered.
  for (int column = 1; column <= columns(); ++column) {
    if (!LineRuler::bandStartsAt(column)) continue;
    painter.fillRect(QRect(columnLeft(column), kMargin,
                           LineRuler::kBandColumns * columnWidth_,
                           rulerHeight_ + lineHeight_),
                     kBandShade);
  }
  if (firstColumn_ > 0 && lastColumn_ >= firstColumn_) {
    // Both end columns belong to the field, so columns 3 to 5 are three widths. It starts at the
    // tick row and leaves the numbers above it clear.
    const QRect field(columnLeft(firstColumn_),
                      kMargin + rulerHeight_ - kTickRowHeight,
                      (lastColumn_ - firstColumn_ + 1) * columnWidth_,
                      kTickRowHeight + lineHeight_);
    painter.fillRect(field, kFieldHighlight);
    painter.setPen(kFieldEdge);
    // An outline is drawn one pixel beyond its rectangle at the right and bottom, hence the -1.
    painter.drawRect(field.adjusted(0, 0, -1, -1));
  }
  paintRuler(painter);
  paintLine(painter);
}

void LineView::paintRuler(QPainter& painter) const {
  painter.setPen(palette().color(QPalette::Text));
  painter.setFont(rulerFont_);
  const int tickBottom = kMargin + rulerHeight_ - 1;
  for (int column = 1; column <= columns(); ++column) {
    const int centre = columnLeft(column) + columnWidth_ / 2;
    const LineRuler::Tick tick = LineRuler::tickAt(column);
    // With a tick row of 8, the lengths are 7, 5 and 2 pixels.
    const int length = tick == LineRuler::Tick::Tenth   ? kTickRowHeight - 1
                       : tick == LineRuler::Tick::Fifth ? kTickRowHeight / 2 + 1
                                                        : 2;
    // Both end points are drawn, so the +1 makes the tick exactly its length.
    painter.drawLine(centre, tickBottom - length + 1, centre, tickBottom);
    if (!LineRuler::numbered(column)) continue;
    // The number stands centred over its column's tick.
    const QRect label(centre - 2 * columnWidth_, kMargin, 4 * columnWidth_,
                      rulerHeight_ - kTickRowHeight);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(column));
  }
}

void LineView::paintLine(QPainter& painter) const {
  painter.setFont(font());
  if (!known_) {
    // A note, not the line: said in the window's own font, in grey.
    QFont note = parentWidget() ? parentWidget()->font() : font();
    note.setItalic(true);
    painter.setFont(note);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(
        QRect(kMargin, lineTop_, width() - 2 * kMargin, lineHeight_),
        Qt::AlignLeft | Qt::AlignVCenter, cells_);
    return;
  }
  painter.setPen(palette().color(QPalette::Text));
  for (int column = 1; column <= static_cast<int>(cells_.size()); ++column) {
    painter.drawText(columnRect(column), Qt::AlignCenter,
                     QString(cells_[column - 1]));
  }
}

}  // namespace calvetor
