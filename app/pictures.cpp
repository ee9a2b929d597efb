#include "app/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kelvor::app {

namespace {

const QColor kFinnishBlue(0, 47, 108);
const QColor kUnionBlue(1, 33, 105);
const QColor kUnionRed(200, 16, 46);

QPixmap Blank(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QPixmap UnitedKingdomFlag(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 60 x 30 field and scaled to the requested size.
  p.scale(size.width() / 60.0, size.height() / 30.0);
  p.fillRect(QRectF(0, 0, 60, 30), kUnionBlue);
  p.setPen(QPen(Qt::white, 6));
  p.drawLine(QPointF(0, 0), QPointF(60, 30));
  p.drawLine(QPointF(60, 0), QPointF(0, 30));
  p.setPen(QPen(kUnionRed, 2));
  p.drawLine(QPointF(0, 0), QPointF(60, 30));
  p.drawLine(QPointF(60, 0), QPointF(0, 30));
  p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
  p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
  p.fillRect(QRectF(27, 0, 6, 30), kUnionRed);
  p.fillRect(QRectF(0, 12, 60, 6), kUnionRed);
  return pixmap;
}

QPixmap FinlandFlag(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  // The cross of an 18 x 11 field: 5 + 3 + 10 across, 4 + 3 + 4 down.
  p.scale(size.width() / 18.0, size.height() / 11.0);
  p.fillRect(QRectF(0, 0, 18, 11), Qt::white);
  p.fillRect(QRectF(5, 0, 3, 11), kFinnishBlue);
  p.fillRect(QRectF(0, 4, 18, 3), kFinnishBlue);
  return pixmap;
}

QPixmap Banner(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0.0, QColor(0, 96, 112));
  sky.setColorAt(1.0, QColor(0, 150, 160));
  p.fillRect(pixmap.rect(), sky);
  // Two soft waves along the lower edge.
  const double w = size.width();
  const double h = size.height();
  QPainterPath wave;
  wave.moveTo(0, h * 0.78);
  wave.cubicTo(w * 0.3, h * 0.62, w * 0.6, h * 0.95, w, h * 0.72);
  wave.lineTo(w, h);
  wave.lineTo(0, h);
  wave.closeSubpath();
  p.fillPath(wave, QColor(255, 255, 255, 60));
  QPainterPath wave2;
  wave2.moveTo(0, h * 0.9);
  wave2.cubicTo(w * 0.35, h * 0.8, w * 0.7, h * 1.0, w, h * 0.86);
  wave2.lineTo(w, h);
  wave2.lineTo(0, h);
  wave2.closeSubpath();
  p.fillPath(wave2, QColor(224, 224, 224));
  return pixmap;
}

QPixmap ProgramIcon(int side) {
  QPixmap pixmap = Blank(QSize(side, side));
  QPainter p(&pixmap);
  const int fw = side * 3 / 4;
  const int fh = side / 2;
  p.drawPixmap(0, 0, UnitedKingdomFlag(QSize(fw, fh)));
  p.setPen(QPen(Qt::white, 1));
  p.drawPixmap(side - fw, side - fh, FinlandFlag(QSize(fw, fh)));
  p.drawRect(side - fw, side - fh, fw - 1, fh - 1);
  return pixmap;
}

QCursor ProgramCursor() { return QCursor(ProgramIcon(24), 0, 0); }

QPixmap SearchArrow(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width();
  const double h = size.height();
  QPolygonF arrow;
  arrow << QPointF(0.05 * w, 0.35 * h) << QPointF(0.55 * w, 0.35 * h) << QPointF(0.55 * w, 0.1 * h)
        << QPointF(0.95 * w, 0.5 * h) << QPointF(0.55 * w, 0.9 * h) << QPointF(0.55 * w, 0.65 * h)
        << QPointF(0.05 * w, 0.65 * h);
  p.setPen(QPen(QColor(0, 40, 140), 1));
  p.setBrush(QColor(30, 90, 220));
  p.drawPolygon(arrow);
  return pixmap;
}

QPixmap ButtonFace(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(0, 0, 0, size.height());
  face.setColorAt(0.0, QColor(250, 250, 250));
  face.setColorAt(1.0, QColor(205, 210, 215));
  p.setPen(QColor(150, 150, 150));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
  return pixmap;
}

QPixmap FloppyDisk(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / 16.0, size.height() / 16.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 60, 120));
  QPolygonF body;
  body << QPointF(1, 1) << QPointF(13, 1) << QPointF(15, 3) << QPointF(15, 15) << QPointF(1, 15);
  p.drawPolygon(body);
  p.fillRect(QRectF(4, 1, 8, 5), QColor(200, 205, 215));
  p.fillRect(QRectF(9, 2, 2, 3), QColor(40, 60, 120));
  p.fillRect(QRectF(3, 9, 10, 6), Qt::white);
  p.fillRect(QRectF(4, 11, 8, 1), QColor(160, 160, 160));
  p.fillRect(QRectF(4, 13, 8, 1), QColor(160, 160, 160));
  return pixmap;
}

QPixmap DirectionArrow(QSize size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width();
  const double h = size.height();
  p.setPen(QPen(Qt::white, std::max(1.0, h / 8)));
  p.drawLine(QPointF(0.15 * w, 0.5 * h), QPointF(0.85 * w, 0.5 * h));
  p.drawLine(QPointF(0.6 * w, 0.25 * h), QPointF(0.85 * w, 0.5 * h));
  p.drawLine(QPointF(0.6 * w, 0.75 * h), QPointF(0.85 * w, 0.5 * h));
  return pixmap;
}

}  // namespace kelvor::app
