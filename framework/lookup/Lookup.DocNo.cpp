/*
 * Lets a user pick a document-number set: the query returns the sets of the one document type held
 * in the lookup's first parameter, and the columns show each set's format as sample numbers.
 */
#include "Lookup.DocNo.h"

#include "Format.h"
#include "SQL.Clauses.h"
#include "Values.h"

ISQLSelectClausePtr TLP_SY_DocNo::NewSQLClause()
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("DocKey")).AddField(QStringLiteral("Description")).AddField(QStringLiteral("Format"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("SY_DOCNO")));
    // A null parameter is compared as an empty string, so the predicate is still built.
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("DocType"), TValueString::New(Param(0).IsNull() ? QString() : Param(0).AsString())));
    select->AddOrderBy(QStringLiteral("DocKey"));
    return select;
}

ILookupPropPtr TLP_SY_DocNo::New(const QString& docType)
{
    auto prop = std::make_shared<TLP_SY_DocNo>();
    prop->Params() = { TVariant(docType) };
    return prop;
}

namespace {
// A set's format shown by the numbers it makes ("%.5d": "00001, 00002, ..."),
// never as the conversion itself.
TLookupColumns DocNoColumns()
{
    TLookupColumn format(QStringLiteral("Format"), QStringLiteral("Numbers Like"));
    format.Text = [](const TVariant& value) {
        const QString pattern = value.AsString();
        // A pattern that Format throws on is shown as stored.
        try {
            return Format(pattern, { 1 }) + QStringLiteral(", ") + Format(pattern, { 2 }) + QStringLiteral(", ...");
        } catch (const std::exception&) {
            return pattern;
        }
    };
    // The key is listed but hidden, so an editor holding a key no row has reads as not listed.
    return { { QStringLiteral("Description"), QStringLiteral("Description") }, format, { QStringLiteral("DocKey"), QStringLiteral("Key"), false } };
}
} // namespace

TLF_SY_DocNo::TLF_SY_DocNo(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Document Number"), DocNoColumns())
{
}
