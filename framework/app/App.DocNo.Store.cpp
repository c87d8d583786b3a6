/*
 * Defines the server module, client module and persistence object for document-number sets, a
 * master table with nested detail rows. On the server, the module describes the two tables,
 * declares who may read and write them, and lists the rules an apply goes through. Those rules
 * check rights by document type, fill in missing values on insert and remove the details of a
 * deleted set. The tiers and rules refer to the detail through the same name, SystemDocNo::Detail,
 * while an empty name stands for the master.
 */
#include "App.DocNo.Store.h"

#include <QtCore/QUuid>

#include "App.DocType.h"
#include "DataAccess.Items.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ProfileRules.h"
#include "DataSnap.StdRules.h"

IDataItemPtr TDSM_System_DocNo::NewDataItem()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("SY_DOCNO"), QStringLiteral("DocKey"), QString(), TFieldType::BigInt);
    item->SetKeyOptional(true);
    item->SetOrderBy({ QStringLiteral("DocKey") });
    // Detail rows belong to a set when their ParentKey equals its DocKey.
    auto detail = std::make_shared<TDataTable>(
        SystemDocNo::Detail, QStringLiteral("SY_DOCNO_DTL"), QStringLiteral("ParentKey"), QStringLiteral("DocKey"), TFieldType::BigInt);
    // AutoKey settles the order of rows that start on the same date.
    detail->SetOrderBy({ QStringLiteral("DateFrom"), QStringLiteral("AutoKey") });
    item->Add(detail);
    return item;
}

TDSPAccess TDSM_System_DocNo::Access() const
{
    QStringList writers;
    // Document types may share a right, so each right is listed once.
    for (const TDocumentType& type : TDocumentType_Provider::Items())
        if (const QString right = TDSPRule_DocNo_Right::RightOf(type.Code); !writers.contains(right))
            writers << right;
    // Added only if no document type has brought this right in already.
    if (!writers.contains(QString::fromUtf16(ar_Maintain_Company_Profile)))
        writers << QString::fromUtf16(ar_Maintain_Company_Profile);
    return TDSPAccess::ReadByEveryUser(QStringLiteral("the numbering sets the entries preview their next numbers by"), writers)
        .NoEmployeeRows(QStringLiteral("formats and next numbers of the company's documents"));
}

void TDSM_System_DocNo::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DocNo_Right>());
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("DocKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("SY_DOCNO"), QStringLiteral("DocKey")));
    rules.Add(std::make_shared<TDSPRule_DocNo_New>());
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("DocKey"), QStringLiteral("SY_DOCNO")));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(SystemDocNo::Detail, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(SystemDocNo::Detail, QStringLiteral("SY_DOCNO_DTL"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_DocNo_Detail_New>());
    rules.Add(std::make_shared<TDSPRule_RowVersion>(SystemDocNo::Detail, QStringLiteral("AutoKey"), QStringLiteral("SY_DOCNO_DTL")));
}

TDSPRule_DocNo_Right::TDSPRule_DocNo_Right()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

QString TDSPRule_DocNo_Right::RightOf(const QString& docType)
{
    return TDocumentType_Provider::RightOf(docType);
}

// Checks each row against the right of its own document type, since the module's access list names
// the rights of all types together.
void TDSPRule_DocNo_Right::DoBeforeApplyUpdates(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // The apply's session, unowned: it outlives the check.
    const TDataSnapSessionPtr session(const_cast<TDataSnapSession*>(delta.Session()), [](TDataSnapSession*) {});
    const QString field = QStringLiteral("DocType");
    if (!delta.HasField(field))
        return;
    // An insert is checked by its new type and a delete by its old one. An update is checked by
    // both: moving a set from type A to type B needs the right of A as well as that of B, so a set
    // cannot be taken from a type the user may not maintain. A missing session counts as having no
    // right.
    delta.EachRow([&] {
        QStringList types;
        if (delta.Kind() != TUpdateKind::Insert)
            types << delta.OldValue(field).AsString();
        if (delta.Kind() != TUpdateKind::Delete)
            types << delta.Value(field).AsString();
        for (const QString& type : types)
            if (const QString right = RightOf(type); !session || !TAccessRight(session).HasRight(right))
                RaiseAccessDenied(right);
    });
}

TDSPRule_DocNo_New::TDSPRule_DocNo_New()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_DocNo_New::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int& options)
{
    // A GUID the caller supplies is kept; one that is empty or only blanks is replaced by a new
    // one in braces and upper case.
    if (delta.NewValue(QStringLiteral("GUID")).AsString().trimmed().isEmpty())
        delta.SetNewValue(QStringLiteral("GUID"), TVariant(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()));
    // Only nulls are filled, so a StateSet sent as 0 stays 0 and does not become 1.
    const std::pair<const char*, int> defaults[] = { { "System", 0 }, { "IsFork", 0 }, { "StateSet", 1 } };
    for (const auto& [field, value] : defaults)
        if (delta.NewValue(QString::fromLatin1(field)).IsNull())
            delta.SetNewValue(QString::fromLatin1(field), TVariant(value));
    // Set on every insert, even when all the values were supplied.
    options |= kDSPPropagateChanges;
}

void TDSPRule_DocNo_New::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    // The details go before their master row, straight from the table, so rows the client never
    // loaded are removed too. The key is the old value, as a deleted row has no new one.
    broker->Execute(QStringLiteral("DELETE FROM SY_DOCNO_DTL WHERE ParentKey = ?"), { delta.OldValue(QStringLiteral("DocKey")) });
}

TDSPRule_DocNo_Detail_New::TDSPRule_DocNo_Detail_New()
    : TDSPRule(SystemDocNo::Detail)
    , TDSPRule_Write(SystemDocNo::Detail)
{
}

void TDSPRule_DocNo_Detail_New::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int& options)
{
    // A set may start at a number of its own: 500 is kept, and only a null becomes 1. The option
    // is then set only when the rule changed the row.
    if (delta.NewValue(QStringLiteral("NextNumber")).IsNull()) {
        delta.SetNewValue(QStringLiteral("NextNumber"), TVariant(int64_t(1)));
        options |= kDSPPropagateChanges;
    }
}

void TDSC_System_DocNo::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    // Kept for SetupNestedDataSet, which uses the pointer unchecked, so this method has to run
    // first.
    FDetail = AddDataSet(SystemDocNo::Detail);
}

void TDSC_System_DocNo::SetupNestedDataSet()
{
    FDetail->SetDataSetField(GetMainDataSet(), SystemDocNo::Detail);
}

IBOPFPtr TOPF_System_DocNo::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker)
{
    auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, QStringLiteral("System.DocNo.BO"), SystemDocNo::DSC);
    // The detail gets its own business object key, apart from the master's.
    pf->RegisterDetail(SystemDocNo::Detail, QStringLiteral("System.DocNo.Detail.BO"));
    return pf;
}
