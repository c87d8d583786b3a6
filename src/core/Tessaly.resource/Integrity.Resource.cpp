#include "Integrity.Resource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QXmlStreamReader>
#include <map>

namespace {

const QString kIntegrityFolder = QStringLiteral(":/integrity/");
const QString kMasterCatalogName = QStringLiteral("MASTER");

// The documents are compiled into the program and never change while it
// runs, and every server module that guards a master table asks for one each
// time it is made: the folder is listed once, and each document parsed once.

// The resource path of a name, whatever its case; empty when none.
QString IntegrityResourcePath(const QString& name)
{
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> r;
        for (const QString& file : QDir(kIntegrityFolder).entryList(QDir::Files))
            r.insert(file.toUpper(), kIntegrityFolder + file);
        return r;
    }();
    return paths.value(name.trimmed().toUpper());
}

} // namespace

QString TIntegrityResource::Text(const QString& name)
{
    const QString path = IntegrityResourcePath(name);
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw EIntegrityResourceNotFound(QStringLiteral("No integrity document %1").arg(name));
    return QString::fromLatin1(f.readAll());
}

bool TIntegrityResource::Exists(const QString& name)
{
    return !IntegrityResourcePath(name).isEmpty();
}

QStringList TIntegrityResource::Names()
{
    return QDir(kIntegrityFolder).entryList(QDir::Files, QDir::Name);
}

TIntegrityDocument TIntegrityResource::Document(const QString& name)
{
    static QMutex lock;
    static std::map<QString, TIntegrityDocument> parsed;
    const QString path = IntegrityResourcePath(name);
    {
        const QMutexLocker hold(&lock);
        if (const auto it = parsed.find(path); it != parsed.end() && !path.isEmpty())
            return it->second;
    }
    // Parsed under the name it is stored as: the document names itself so.
    TIntegrityDocument document = TIntegrityDocument::Parse(path.mid(kIntegrityFolder.size()), Text(name));
    const QMutexLocker hold(&lock);
    return parsed.emplace(path, std::move(document)).first->second;
}

std::vector<TIntegrityMaster> TIntegrityResource::Masters()
{
    std::vector<TIntegrityMaster> r;
    QXmlStreamReader xml(Text(kMasterCatalogName));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("item")) {
            const auto a = xml.attributes();
            r.push_back({ a.value(QLatin1String("name")).toString(), a.value(QLatin1String("value")).toString() });
        }
    TESSALY_ASSERT(!xml.hasError(), "shipped master catalogue is not well-formed");
    return r;
}

QString TIntegrityResource::MasterField(const QString& table)
{
    for (const auto& m : Masters())
        if (m.Table.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
            return m.Field;
    return {};
}
