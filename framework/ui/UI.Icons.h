#pragma once
// The icons of the images the screens name ("HomeScreen.Print.Payslip",
// "File.Print.16"): taken at run time from the freedesktop icon theme of the
// system, Breeze (a freely licensed theme Debian packages; scripts/deps.sh
// installs it), by what the image means, never copied into the tree. One
// table gives each image name the theme's names for it, the first the theme
// has winning; a size at the end of a name (".16", ".48") is no part of its
// meaning. Where the theme is absent, or the table lacks the name, the icon
// is a plain badge with the caption's initials, so no screen ever shows a
// placeholder.

#include <QtCore/QStringList>
#include <QtGui/QIcon>

class TUIIcons {
public:
    // The theme's names for an image name, best first; none for a name the
    // table lacks. Names compare without case.
    static QStringList ThemeNames(const QString& imageName);
    // The image names of the table (without their sizes), upper case.
    static QStringList Names();

    // The theme's icon of the image, or nothing when the theme has none.
    static QIcon ThemeIcon(const QString& imageName);
    // The theme's icon, else the caption's badge.
    static QIcon Icon(const QString& imageName, const QString& caption);
    // A rounded square in a colour of the caption with its initials.
    static QIcon Badge(const QString& caption, int size = 48);

    // Makes the icon theme the program draws with Breeze when it is
    // installed and the platform names no theme of its own; else keeps the
    // platform's with Breeze behind it. Answers whether Breeze was found.
    static bool UseTheme();
};
