/*
 * Parses JSON text into a vector of countries plus a hash from two-letter code to position in that
 * vector, and serves one shared instance read from an embedded resource. A lookup goes from code
 * to index to a copy of the entry, so vector and hash have to grow in step. Any failed check
 * raises, so no partly filled catalog is returned.
 */
#include "Country.Catalog.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "Errors.h"

TCountryCatalog TCountryCatalog::FromJSON(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw EConvertError(QStringLiteral("Country list: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    // A root that is not an object gives an empty object here, so the array check below rejects
    // that text too.
    const QJsonValue list = doc.object().value(QStringLiteral("3166-1"));
    if (!list.isArray())
        throw EConvertError(QStringLiteral("Country list: no ISO 3166-1 list"));
    TCountryCatalog catalog;
    for (const QJsonValue& v : list.toArray()) {
        const QJsonObject o = v.toObject();
        TCountry c { o.value(QStringLiteral("alpha_2")).toString(), o.value(QStringLiteral("alpha_3")).toString(),
            o.value(QStringLiteral("name")).toString() };
        // Count() holds the entries accepted so far, so a bad third entry is reported as 3.
        if (c.Code.size() != 2 || c.A3.size() != 3 || c.Name.isEmpty())
            throw EConvertError(QStringLiteral("Country list: entry %1 lacks its codes or name").arg(catalog.Count() + 1));
        // Must come before the push_back: Count() is still the slot the country will fill, and c
        // has not been moved from yet.
        catalog.FByCode.insert(c.Code, catalog.Count());
        catalog.FCountries.push_back(std::move(c));
    }
    return catalog;
}

const TCountryCatalog& TCountryCatalog::GetInstance()
{
    // Built on the first call; if reading raises, the next call tries again.
    static const TCountryCatalog instance = [] {
        QFile f(QStringLiteral(":/countries/iso_3166-1.json"));
        if (!f.open(QIODevice::ReadOnly))
            throw EConvertError(QStringLiteral("Country list missing from the build"));
        return FromJSON(f.readAll());
    }();
    return instance;
}

bool TCountryCatalog::Get(const QString& code, TCountry& country) const
{
    const auto it = FByCode.constFind(code);
    if (it == FByCode.constEnd())
        return false;
    country = FCountries[size_t(it.value())];
    return true;
}
