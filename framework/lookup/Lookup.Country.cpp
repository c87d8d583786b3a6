/*
 * Builds the country list from Qt's territory table and makes the few lookups the framework serves
 * without a package. Serves tells whether a key belongs here, whichever kind it is, while NewLP
 * and NewLF each make just their own kind and return null for the rest. The caller must therefore
 * test the pointer even after Serves has said yes.
 */
#include "Lookup.Country.h"

#include <QtCore/QLocale>
#include <map>

#include "Lookup.DocNo.h"

IMemDataSetPtr TLP_Country::DS(const IDataSnapBrokerPtr&)
{
    // Territories by name; a code Qt gives that is not two letters (a
    // region such as "419") is no country of a passport.
    std::map<QString, QString> byName;
    // AnyTerritory is Qt's wildcard, not a place, so the loop starts one past it; LastTerritory is
    // itself included.
    for (int t = int(QLocale::AnyTerritory) + 1; t <= int(QLocale::LastTerritory); ++t) {
        const auto territory = QLocale::Territory(t);
        const QString code = QLocale::territoryToCode(territory);
        // The length is tested first, which keeps both index reads within the string.
        if (code.size() != 2 || !code[0].isLetter() || !code[1].isLetter())
            continue;
        // The map's order becomes the order of the rows. emplace keeps the first code if two
        // territories share a name.
        byName.emplace(QLocale::territoryToString(territory), code);
    }
    auto rows = TMemDataSet::New(QStringLiteral("Lookup"));
    rows->AddField(TextField(QStringLiteral("Code"), 2));
    rows->AddField(TextField(QStringLiteral("Description"), 80));
    for (const auto& [name, code] : byName) {
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), code);
        rows->SetValue(QStringLiteral("Description"), name);
        rows->Post();
    }
    rows->First();
    return rows;
}

// The field names must be the ones DS creates; the second text of each pair is the heading, so
// Description appears under "Country".
TLF_Country::TLF_Country(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Country"), { { QStringLiteral("Code"), QStringLiteral("Code") }, { QStringLiteral("Description"), QStringLiteral("Country") } })
{
}

namespace {
const QString kCountryLP = QStringLiteral("Country.LP"), kCountryLF = QStringLiteral("Country.LF");
const QString kDocNoLP = QStringLiteral("System.DocNo.LP"), kDocNoLF = QStringLiteral("System.DocNo.LF");
} // namespace

bool FrameworkLookups::Serves(const QString& key)
{
    return key == kCountryLP || key == kCountryLF || key == kDocNoLP || key == kDocNoLF;
}

ILookupPropPtr FrameworkLookups::NewLP(const QString& key)
{
    if (key == kCountryLP)
        return std::make_shared<TLP_Country>();
    if (key == kDocNoLP)
        return std::make_shared<TLP_SY_DocNo>();
    // Reached for the two form keys as well as for unknown ones.
    return nullptr;
}

TLookupForm* FrameworkLookups::NewLF(const QString& key, QWidget* owner)
{
    if (key == kCountryLF)
        return new TLF_Country(owner);
    if (key == kDocNoLF)
        return new TLF_SY_DocNo(owner);
    return nullptr;
}
