// Kelvor Tolmen, the English-Finnish translator.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/form1.h"
#include "app/screenshots.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kelvor"));
  kelvor::app::Folders folders;
  // The dictionaries lie beside the program; the user's own databases in the
  // user's data folder.
  folders.program = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
  folders.user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  kelvor::app::Form1 main_window(folders);
  // A review tour of the windows: KELVOR_SCREENSHOT_DIR names the folder
  // that receives a picture of each window.
  const QString screenshots = qEnvironmentVariable("KELVOR_SCREENSHOT_DIR");
  if (!screenshots.isEmpty()) kelvor::app::StartScreenshotTour(main_window, screenshots);
  main_window.show();
  return QApplication::exec();
}
