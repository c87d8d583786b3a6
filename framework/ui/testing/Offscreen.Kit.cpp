/*
 * Gives tests one process-wide QApplication, turns widgets into images and works screens through
 * their named widgets. SavePng goes through Capture, which gets the application, shows the widget,
 * lets its events run and then grabs it; the image must pass IsBlank before it is written. Type
 * and Click find a widget by its object name and set off its own signals, so the slots connected
 * to it react.
 */
#include "Offscreen.Kit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include "Errors.h"
#include "UI.ResStr.h"

QApplication& TOffscreenKit::App()
{
    if (auto app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    TESSALY_ASSERT(!QCoreApplication::instance(), "A QCoreApplication already exists: widgets need a QApplication");
    // Qt picks its platform while the QApplication is being constructed, so the variable has to be
    // set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "tessaly-offscreen";
    static char* argv[] = { name, nullptr };
    // Never destroyed: at exit, a static QApplication would be torn down
    // after statics of Qt's own that it still uses.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

QString TOffscreenKit::ScreenshotDirectory()
{
    QString dir = qEnvironmentVariable("TESSALY_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots")).absolutePath();
    QDir().mkpath(dir);
    return dir;
}

void TOffscreenKit::ProcessEvents()
{
    // Handling one event may post others, as a layout pass queues a paint, so one round could stop
    // too early. Deferred deletes are sent by name because processEvents may leave them waiting.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

QImage TOffscreenKit::Capture(QWidget* widget, QSize size)
{
    App();
    if (widget->isWindow())
        widget->resize(size);
    widget->show();
    ProcessEvents();
    return widget->grab().toImage();
}

bool TOffscreenKit::IsBlank(const QImage& image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return true;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y) {
        auto line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

QString TOffscreenKit::SavePng(QWidget* widget, const QString& name, QSize size)
{
    const QImage image = Capture(widget, size);
    const QString path = ScreenshotDirectory() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (IsBlank(image))
        RaiseResString(rc_ScreenshotIsBlank, { path });
    if (!image.save(path, "PNG"))
        throw Exception(QStringLiteral("Cannot write %1").arg(path));
    return path;
}

bool TOffscreenKit::Type(QWidget* screen, const char* name, const QString& text)
{
    auto* edit = Child<QLineEdit>(screen, name);
    if (!edit)
        return false;
    edit->setText(text);
    // setText emits textChanged but not textEdited, so slots that listen for typing would miss the
    // change.
    emit edit->textEdited(text);
    return true;
}

bool TOffscreenKit::Click(QWidget* screen, const char* name)
{
    auto* button = Child<QPushButton>(screen, name);
    if (button)
        button->click();
    ProcessEvents();
    // Tells whether the button was found, not whether it acted: click() does nothing on a disabled
    // button.
    return button;
}
