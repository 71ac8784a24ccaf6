#pragma once

#include <QRect>

namespace calvetor {

// The window's places and sizes are kept in twips, the unit its layout was
// drawn in: 15 twips make one pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

constexpr QRect FromTwips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel,
               width / kTwipsPerPixel, height / kTwipsPerPixel);
}

}  // namespace calvetor
