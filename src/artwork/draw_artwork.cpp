// Draws the window's banner and icon, and the installer's pictures from
// them. Run once when the artwork changes and commit the files it writes:
//   calvetor_draw_artwork <folder>
// icon.png is the window's 32-pixel icon; icon-<size>.png are the sizes
// the desktop's icon theme takes. installer-header.bmp (150 x 57) and
// installer-welcome.bmp (164 x 314) are the sizes the Windows installer's
// pages show unscaled at 100%, as the 24-bit bitmaps it reads.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

const QColor kDeepBlue(11, 61, 107);
const QColor kBrightBlue(31, 111, 178);
const QColor kPaper(250, 250, 245);
const QColor kInk(40, 60, 90);

// A sheet with ruled lines: the record file the program works on.
void DrawSheet(QPainter& painter, const QRectF& sheet, const QColor& paper,
               int lines) {
  painter.setPen(QPen(kInk, sheet.width() / 16.0));
  painter.setBrush(paper);
  painter.drawRect(sheet);
  painter.setPen(QPen(kInk, sheet.height() / 20.0));
  const qreal step = sheet.height() / (lines + 1);
  for (int i = 1; i <= lines; ++i) {
    const qreal y = sheet.top() + i * step;
    painter.drawLine(QPointF(sheet.left() + sheet.width() * 0.2, y),
                     QPointF(sheet.right() - sheet.width() * 0.2, y));
  }
}

// Two sheets, the second overlapping the first: two files become one.
void DrawMergedSheets(QPainter& painter, const QRectF& area) {
  const QSizeF sheet(area.width() * 0.62, area.height() * 0.78);
  DrawSheet(painter, QRectF(area.topLeft(), sheet), QColor(200, 220, 240), 3);
  DrawSheet(painter,
            QRectF(area.bottomRight() - QPointF(sheet.width(), sheet.height()),
                   sheet),
            kPaper, 3);
}

// The sky of every picture: deep blue to bright, along `sky`'s line.
void FillSky(QPainter& painter, const QRect& area, QLinearGradient sky) {
  sky.setColorAt(0, kDeepBlue);
  sky.setColorAt(1, kBrightBlue);
  painter.fillRect(area, sky);
}

// "Calvetor" in white, bold Arial of `pixels`.
void DrawTitle(QPainter& painter, const QRect& place, int pixels, int flags) {
  QFont title(QStringLiteral("Arial"));
  title.setPixelSize(pixels);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(place, flags, QStringLiteral("Calvetor"));
}

void DrawSubtitle(QPainter& painter, const QRect& place, int flags) {
  QFont subtitle(QStringLiteral("Arial"));
  subtitle.setPixelSize(13);
  painter.setFont(subtitle);
  painter.setPen(QColor(210, 230, 250));
  painter.drawText(place, flags,
                   QStringLiteral("Agrupador de arquivos SINTEGRA"));
}

QImage DrawBanner() {
  QImage banner(448, 77, QImage::Format_RGB888);
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  FillSky(painter, banner.rect(), QLinearGradient(0, 0, banner.width(), 0));
  DrawTitle(painter, QRect(18, 4, 300, 46), 38,
            Qt::AlignLeft | Qt::AlignVCenter);
  DrawSubtitle(painter, QRect(20, 50, 320, 20),
               Qt::AlignLeft | Qt::AlignVCenter);
  DrawMergedSheets(painter, QRectF(370, 10, 56, 57));
  return banner;
}

// The banner's sky, title and sheets in the corner of the installer's pages.
QImage DrawInstallerHeader() {
  QImage header(150, 57, QImage::Format_RGB888);
  QPainter painter(&header);
  painter.setRenderHint(QPainter::Antialiasing);
  FillSky(painter, header.rect(), QLinearGradient(0, 0, header.width(), 0));
  DrawTitle(painter, QRect(8, 0, 104, 57), 22,
            Qt::AlignLeft | Qt::AlignVCenter);
  DrawMergedSheets(painter, QRectF(110, 11, 34, 35));
  return header;
}

// The same, upright, beside the welcome and finish pages' text.
QImage DrawInstallerWelcome() {
  QImage welcome(164, 314, QImage::Format_RGB888);
  QPainter painter(&welcome);
  painter.setRenderHint(QPainter::Antialiasing);
  FillSky(painter, welcome.rect(), QLinearGradient(0, 0, 0, welcome.height()));
  DrawMergedSheets(painter, QRectF(42, 40, 80, 82));
  DrawTitle(painter, QRect(0, 140, 164, 40), 30, Qt::AlignCenter);
  DrawSubtitle(painter, QRect(12, 184, 140, 40),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
  return welcome;
}

// Drawn on a 32-pixel grid and scaled, so that every size is the same icon.
QImage DrawIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);
  QPainterPath tile;
  tile.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
  painter.fillPath(tile, kBrightBlue);
  DrawMergedSheets(painter, QRectF(5, 4, 22, 24));
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool saved = DrawBanner().save(folder + QStringLiteral("/banner.png")) &&
               DrawIcon(32).save(folder + QStringLiteral("/icon.png"));
  for (const int size : {16, 48, 64, 128, 256})
    saved = saved && DrawIcon(size).save(
                         folder + QStringLiteral("/icon-%1.png").arg(size));
  saved = saved &&
          DrawInstallerHeader().save(
              folder + QStringLiteral("/installer-header.bmp"), "BMP") &&
          DrawInstallerWelcome().save(
              folder + QStringLiteral("/installer-welcome.bmp"), "BMP");
  return saved ? 0 : 1;
}
