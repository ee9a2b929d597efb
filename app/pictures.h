// The program's pictures, drawn at run time: the two flags, the banner, the
// window icon and the small buttons of the dictionary and user-database
// windows.
#pragma once

#include <QCursor>
#include <QPixmap>

namespace kelvor::app {

QPixmap UnitedKingdomFlag(QSize size);
QPixmap FinlandFlag(QSize size);
// The band across the top of the main and help windows.
QPixmap Banner(QSize size);
// The window icon: the two flags overlapping.
QPixmap ProgramIcon(int side);
// The pointer over the clickable labels and pictures (the program icon).
QCursor ProgramCursor();
// Search button of the dictionary window: a blue arrow.
QPixmap SearchArrow(QSize size);
// Light button face behind the search arrow.
QPixmap ButtonFace(QSize size);
// Save button of the user-database window: a floppy disk.
QPixmap FloppyDisk(QSize size);
// A small arrow between the dictionary window's two flags.
QPixmap DirectionArrow(QSize size);

}  // namespace kelvor::app
