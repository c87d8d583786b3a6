#include "Lookup.DocNo.h"

#include "SQL.Clauses.h"
#include "Values.h"

ISQLSelectClausePtr TLP_SY_DocNo::NewSQLClause()
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("DocKey")).AddField(QStringLiteral("Description")).AddField(QStringLiteral("Format"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("SY_DOCNO")));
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

TLF_SY_DocNo::TLF_SY_DocNo(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Document Number"),
          { { QStringLiteral("Description"), QStringLiteral("Description") }, { QStringLiteral("Format"), QStringLiteral("Format") },
              { QStringLiteral("DocKey"), QStringLiteral("Key"), false } })
{
}
