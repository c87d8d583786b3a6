// Writes what the X display shows to a PNG, for the smoke test of the real
// program: Screen.Grab <file.png>. Fails when nothing is drawn yet (a
// single colour) or the file cannot be written.

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 3;
    const QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    bool blank = true;
    for (int y = 0; blank && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                blank = false;
                break;
            }
    if (image.isNull() || blank) {
        std::fprintf(stderr, "The screen shows nothing yet\n");
        return 1;
    }
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 4;
}
