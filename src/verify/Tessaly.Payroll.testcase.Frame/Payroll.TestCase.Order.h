#pragma once
// A verification package's check of its own order. GoogleTest runs suites
// in the order they register (the order of the sources), and each package
// holds what registered to its table of suites.

#include <QtCore/QMap>
#include <QtCore/QStringList>

// The names of a table of suite names; a null or empty entry is a table's
// placeholder for "none" and is skipped.
template <class TNames>
QStringList SuiteNames(const TNames& names)
{
    QStringList out;
    for (const char* name : names)
        if (name && *name)
            out << QString::fromLatin1(name);
    return out;
}

// What the program registered, walked once. A table of cases counts under the
// last part of its instantiation's name.
struct TRegisteredSuites {
    QStringList Ordered; // the suites of the order, as they registered
    QStringList Stray;   // suites in neither the order nor the list apart
    QStringList Twice;   // suites of the order registered more than once
    QMap<QString, QStringList> Routines; // each ordered suite's routines, in order
};
TRegisteredSuites RegisteredSuites(const QStringList& order, const QStringList& apart);

// The order without the suites not yet written (kept out of the build until
// they pass); a name there that is no suite of the order fails the check.
QStringList WrittenSuites(const QStringList& order, const QStringList& notYetWritten);
