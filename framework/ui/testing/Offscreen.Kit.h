#pragma once
// Screens under test, without a display: a QApplication on the offscreen
// platform (made once per program), captures at a fixed size, a check that a
// capture is not blank, and PNGs written under build/screenshots.

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

class QApplication;
class QWidget;

class TOffscreenKit {
public:
    // The size every capture is made at, so captures compare across runs.
    static constexpr QSize CaptureSize { 1280, 800 };

    // The program's QApplication, made on the offscreen platform unless
    // QT_QPA_PLATFORM names another.
    static QApplication& App();
    // Where captures go: $TESSALY_SCREENSHOT_DIR, else "screenshots" in the
    // build folder (beside the program's bin folder).
    static QString ScreenshotDirectory();
    // Lets pending events (layout, paint, deferred deletes) run.
    static void ProcessEvents();

    // The widget shown at the capture size (a top-level widget is resized;
    // a child is captured at its own size) and drawn into an image.
    static QImage Capture(QWidget* widget, QSize size = CaptureSize);
    // True when the image holds a single colour: the window drew nothing.
    static bool IsBlank(const QImage& image);
    // Captures the widget and writes <name>.png into the screenshot
    // directory; raises when the capture is blank or cannot be written.
    // Answers the file's path.
    static QString SavePng(QWidget* widget, const QString& name, QSize size = CaptureSize);
};
