#pragma once
// The program's settings: one file, `Tessaly.ini` in the user's
// configuration folder (`~/.config/Tessaly/Tessaly.ini`, under
// $XDG_CONFIG_HOME when it is set), ini format. Every setting the program
// keeps on the computer is read and written through TAppSettings::Open and
// nowhere else (a check of the tree holds every other QSettings out).
//
// The file may hold the company account's password and the drive share's
// key, so it is its owner's alone: made with mode 0600, and put back to it
// after every write through Open.
//
// Earlier builds kept some settings in two other files (the native
// `~/.config/Tessaly/Tessaly.conf` and `~/.config/Unknown
// Organization/tessaly.conf`): the first time the program's file is opened,
// each of their keys the file lacks is carried over, and the file records
// that it was done, so a key removed later is not brought back.

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

class TAppSettings {
public:
    // The program's settings file: the documented one, or the one a test
    // named with SetFile.
    static QString FilePath();
    // Names another file for this process (tests, tools); empty gives the
    // documented one back.
    static void SetFile(const QString& path);

    // The settings of the file named (empty: the program's own, with the
    // older files' keys carried over the first time). Written back, with
    // the file's mode put back to 0600, when the object goes.
    static std::unique_ptr<QSettings> Open(const QString& file = QString());

    // The older files whose keys the program's file takes over once, in
    // the order they are read (the first one that has a key gives it).
    static QStringList OlderFiles();
    // The key of the program's file that records the carrying over.
    static constexpr const char* CarriedOverKey = "Settings/CarriedOver";
};
