// The window designs are measured in twips: 15 twips are one pixel at 96 dpi.
#pragma once

#include <QRect>
#include <cmath>

namespace kelvor::app {

inline int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
inline int Twips(int pixels) { return pixels * 15; }
inline QRect TwipRect(double left, double top, double width, double height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace kelvor::app
