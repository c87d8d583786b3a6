/*
 * Serves the script templates out of a Qt resource folder. Listing and lookup read the directory
 * afresh on each call, and both reading a text and testing for one settle the name through the
 * same lookup.
 */
#include "Script.Resource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

const QString kFolder = QStringLiteral(":/scripts");

// The shipped file name of name, or an empty string.
QString FileOf(const QString& name)
{
    const QStringList files = QDir(kFolder).entryList(QDir::Files, QDir::Name);
    // The asked name is trimmed before the compare, so " payroll.rounding.PAS " finds
    // Payroll.Rounding.pas.
    for (const QString& f : files)
        if (f.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return f;
    return QString();
}

} // namespace

QString TScriptResource::Text(const QString& name)
{
    const QString file = FileOf(name);
    QFile f(kFolder + u'/' + file);
    // With no match the path is just the folder, so the empty name is tested first and open is not
    // tried.
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw EScriptResourceNotFound(QStringLiteral("Script resource %1 not found").arg(name));
    return QString::fromUtf8(f.readAll());
}

bool TScriptResource::Exists(const QString& name)
{
    return !FileOf(name).isEmpty();
}

QStringList TScriptResource::Names()
{
    return QDir(kFolder).entryList(QDir::Files, QDir::Name);
}
