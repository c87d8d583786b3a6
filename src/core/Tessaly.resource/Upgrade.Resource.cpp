/*
 * Reads the steps of the upgrade chain from the program's resources, scripts as text and code
 * steps as JSON filed under the decimal version number; a resource that is absent gives nothing,
 * which is how a caller tells the two kinds apart.
 */
#include "Upgrade.Resource.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "App.Resource.h"
#include "DB.Script.h"
#include "Errors.h"

std::optional<QString> TUpgradeResource::Script(const QString& name)
{
    const auto bytes = TAppResource::Find(AppResourceType::DefinitionFirebird, name);
    if (!bytes)
        return std::nullopt;
    return TDBScript::FromUtf8(*bytes);
}

std::optional<TUpgradeCodeStep> TUpgradeResource::CodeStep(int n)
{
    const auto bytes = TAppResource::Find(AppResourceType::DefinitionApp, QString::number(n));
    if (!bytes)
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(*bytes).object();
    TUpgradeCodeStep step { o.value(QStringLiteral("package")).toString(), o.value(QStringLiteral("method")).toString(), {} };
    for (const QJsonValue& v : o.value(QStringLiteral("params")).toArray())
        step.Params << v.toString();
    // JSON that does not parse gives an empty object and so empty strings, which this check meets
    // too; absent params only leave the list empty.
    TESSALY_ASSERT(!step.Package.isEmpty() && !step.Method.isEmpty(), "A code step of the upgrade chain names no package or routine");
    return step;
}
