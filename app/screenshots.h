// A tour of the windows that saves a picture of each into a folder, for
// reviewing the layout without clicking through the program.
#pragma once

#include <QString>

namespace kelvor::app {

class Form1;

// Arranges the tour; it starts once the event loop runs and quits the program
// at its end. Message boxes are answered by themselves during the tour.
void StartScreenshotTour(Form1& main, const QString& folder);

}  // namespace kelvor::app
