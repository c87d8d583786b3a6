/*
 * Serves the scripts built into the program as Qt resources, by name and without regard to letter
 * case. The folder listing and the parsed XML index are each built once, on first use, and kept.
 * Load joins the two: the listing gives the text, the index the units to add before the script is
 * set.
 */
#include "Script.Resource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <map>

#include "Errors.h"
#include "Script.Scripter.h"

namespace {

const QString kFolder = QStringLiteral(":/scripts/");
const QString kIndexName = QStringLiteral("APP.INDEX");

QString ReadResource(const QString& path)
{
    QFile f(path);
    TESSALY_ASSERT(f.open(QIODevice::ReadOnly), "shipped script resource cannot be read");
    return QString::fromUtf8(f.readAll());
}

// Lower-case name -> resource path, for every shipped script.
const std::map<QString, QString>& Scripts()
{
    static const std::map<QString, QString> scripts = [] {
        std::map<QString, QString> r;
        // The index file is left out, so Text, Exists and Names do not treat it as a script.
        for (const QString& name : QDir(kFolder).entryList(QDir::Files, QDir::Name))
            if (name.compare(kIndexName, Qt::CaseInsensitive) != 0)
                r.emplace(name.toLower(), kFolder + name);
        return r;
    }();
    return scripts;
}

// Flattens the XML: a variable or import belongs to the latest script element read, and one that
// comes before any script is ignored.
std::vector<TScriptTemplateInfo> ParseIndex(const QString& text)
{
    std::vector<TScriptTemplateInfo> r;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("script"))
            r.push_back({a.value(QLatin1String("guid")).toString(), a.value(QLatin1String("scripttype")).toString(),
                a.value(QLatin1String("name")).toString(), a.value(QLatin1String("description")).toString(), {}, {}});
        else if (xml.name() == QLatin1String("variable") && !r.empty())
            r.back().Variables << a.value(QLatin1String("name")).toString();
        else if (xml.name() == QLatin1String("import") && !r.empty())
            r.back().Imports.push_back({a.value(QLatin1String("name")).toString(), a.value(QLatin1String("value")).toString()});
    }
    // A syntax error also ends the loop, so without this check a broken index would pass as a
    // shorter one.
    TESSALY_ASSERT(!xml.hasError(), "shipped script index is not well-formed");
    return r;
}

} // namespace

QString TScriptResource::Text(const QString& name)
{
    const auto it = Scripts().find(name.trimmed().toLower());
    if (it == Scripts().end())
        throw EScriptResourceNotFound(QStringLiteral("Script resource %1 not found").arg(name));
    return ReadResource(it->second);
}

bool TScriptResource::Exists(const QString& name)
{
    return Scripts().count(name.trimmed().toLower()) != 0;
}

QStringList TScriptResource::Names()
{
    QStringList r;
    // Order follows the lower-case keys, but the names keep their shipped case: the 10-character
    // folder prefix is cut from the path.
    for (const auto& [key, path] : Scripts())
        r << path.mid(kFolder.size());
    return r;
}

QString TScriptResource::IndexText()
{
    return ReadResource(kFolder + kIndexName);
}

const std::vector<TScriptTemplateInfo>& TScriptResource::Index()
{
    static const std::vector<TScriptTemplateInfo> index = ParseIndex(IndexText());
    return index;
}

// The pointer refers into the cached index, so the caller must not delete it; null means no match.
const TScriptTemplateInfo* TScriptResource::FindByGuid(const QString& guid)
{
    for (const auto& t : Index())
        if (t.Guid.compare(guid, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const TScriptTemplateInfo* TScriptResource::FindByName(const QString& name)
{
    for (const auto& t : Index())
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

void TScriptResource::Load(TScripter& scripter, const QString& name)
{
    // Fetched first, so an unknown name throws before the scripter is touched.
    const QString text = Text(name);
    if (const TScriptTemplateInfo* info = FindByName(name))
        for (const TScriptImport& unit : info->Imports)
            scripter.AddUnit(unit.Name, Text(unit.Value));
    scripter.SetScript(text, name);
}
