#pragma once
// Screens under test, without a display: a QApplication on the offscreen
// platform (made once per program), captures at a fixed size, a check that a
// capture is not blank, and PNGs written under build/screenshots.

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

class QApplication;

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

    // A screen worked through its widgets, by name, as the user works it.
    // The named child of a screen, or nothing.
    template <class T>
    static T* Child(QWidget* screen, const char* name)
    {
        return screen ? screen->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    // Types the text into the named line edit (the text set and textEdited
    // emitted, as a keyboard does); false when the screen has none.
    static bool Type(QWidget* screen, const char* name, const QString& text);
    // Clicks the named button and lets what it posts run; false when the
    // screen has none.
    static bool Click(QWidget* screen, const char* name);
};
