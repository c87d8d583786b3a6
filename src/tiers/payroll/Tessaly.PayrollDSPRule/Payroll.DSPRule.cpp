/*
 * Supplies rules that act on payroll rows as they are read or written. Checks before a write raise
 * an error to refuse the row; steps after an update carry a changed Code into related tables or
 * raise the row versions of the runs and employees that use it. These steps query by the new code,
 * so they depend on the dependent rows having been moved to it first. A computed attachment count
 * is added on read and kept out of the write, and the analysis-code rules build the set of codes a
 * field may hold.
 */
#include "Payroll.DSPRule.h"

#include "Country.Catalog.h"
#include "DataSnap.StdRules.h"
#include "Payroll.Bank.h"
#include "Payroll.MY.TaxCodes.h"
#include "Payroll.ResStr.Trans.h"
#include "SQL.Clauses.h"

namespace {

const QString kCodeField = QStringLiteral("Code");

// The column name becomes SQL text, so callers pass fixed names; the value travels as a parameter.
ISQLClausePtr RuleEquals(const QString& column, const TVariant& value)
{
    return std::make_shared<TSQLEqualsPredicate>(column, SQLParam(value));
}

// A contribution switch of the row: its Boolean field where the delta
// carries one, else its bit of ContribAttr.
bool ContribSwitch(const TDSPDelta& delta, const QString& field, int bit)
{
    // A Boolean field that is present decides alone: null counts as off, and ContribAttr is not
    // consulted.
    if (delta.HasField(field)) {
        const TVariant v = delta.Value(field);
        return !v.IsNull() && v.AsBoolean();
    }
    // A delta without ContribAttr reads as null, which is off. With ContribAttr 5 (4 + 1), the
    // test for bit 4 gives true and the test for bit 8 gives false.
    const TVariant attr = delta.HasField(QStringLiteral("ContribAttr")) ? delta.Value(QStringLiteral("ContribAttr")) : TVariant();
    return !attr.IsNull() && (attr.AsInteger() & bit) != 0;
}

template <size_t N>
void AddCodes(QSet<QString>& items, const std::array<const char*, N>& codes)
{
    for (const char* c : codes)
        items.insert(QLatin1String(c));
}

} // namespace

IDSPRulesPtr TDSPRule_Payroll::NewContribServices(const QString& id)
{
    auto rules = TDSPRules::New();
    // The bits for PCB (4), EA (8) and PA (64) are repeated in TDSPRule_Allowance_CheckTaxCode, so
    // a change here must be made there too.
    const std::pair<const char*, int> bits[] = { { "EPF", 1 }, { "SOCSO", 2 }, { "PCB", 4 }, { "OT", 32 }, { "EA", 8 }, { "HRDF", 16 }, { "PA", 64 },
        { "EIS", 128 } };
    for (const auto& [field, bit] : bits)
        rules->Add(std::make_shared<TDSPRule_IntegerOptions>(id, QStringLiteral("ContribAttr"), QLatin1String(field), bit));
    return rules;
}

// TDSPRule is a virtual base, so the most derived class has to pass it the id; the id given to
// TDSPRule_Write does not initialise it. The other constructors here follow the same pattern.
TDSPRule_Update_Payroll_Trans::TDSPRule_Update_Payroll_Trans(const QString& id, const QString& piType)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FPIType(piType)
{
}

void TDSPRule_Update_Payroll_Trans::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    if (!delta.IsChanged(kCodeField))
        return;
    auto u = std::make_shared<TSQLUpdateClause>(QStringLiteral("PT_TRANS"));
    u->AddValue(QStringLiteral("PICode"), SQLParam(delta.NewValue(kCodeField)));
    // The old code finds the rows and the new one replaces it: for a change from A1 to A2, rows
    // with PICode A1 get A2. The PIType condition keeps rows of another type that share the code
    // as they are.
    u->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        RuleEquals(QStringLiteral("PIType"), TVariant(FPIType)),
        RuleEquals(QStringLiteral("PICode"), delta.OldValue(kCodeField)),
    }));
    broker->Execute(u);
}

TDSPRule_Allowance_CheckTaxCode::TDSPRule_Allowance_CheckTaxCode(const QString& id, const QString& allowanceField)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FAllowanceField(allowanceField)
{
}

// A row with a tax code must contribute to PCB or PA, and also to EA. Judged by ContribAttr alone,
// 12 (4 + 8) and 72 (64 + 8) pass, 8 fails the first test and 4 fails the second. A null or empty
// tax code demands nothing.
void TDSPRule_Allowance_CheckTaxCode::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    if (!delta.HasField(QStringLiteral("TaxCode")))
        return;
    const TVariant taxCode = GetFieldValue(delta, QStringLiteral("TaxCode"));
    if (taxCode.IsNull() || taxCode.AsString().isEmpty())
        return;
    const QString allowance = GetFieldValue(delta, FAllowanceField).AsString();
    // PA is accepted in place of PCB, but the message names PCB when both are off.
    if (!ContribSwitch(delta, QStringLiteral("PCB"), 4) && !ContribSwitch(delta, QStringLiteral("PA"), 64))
        RaiseResString(rc_AllowanceMustContributeToPCBTaxCodeSelected, { allowance, QStringLiteral("PCB") });
    if (!ContribSwitch(delta, QStringLiteral("EA"), 8))
        RaiseResString(rc_AllowanceMustContributeToPCBTaxCodeSelected, { allowance, QStringLiteral("EA") });
}

void TDSPRule_Allowance_CheckTaxCode::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    // The check runs on each update that reaches this rule, not only when the tax code itself
    // changed.
    DoBeforeInsert(broker, delta, applied, options);
}

TDSPRule_PI_IncProcessRowVer::TDSPRule_PI_IncProcessRowVer(const QString& id, const QString& piType)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FPIType(piType)
{
}

// Looks for transactions under the new code, so it finds the runs only once PT_TRANS carries that
// code. TDSPRule_Update_Payroll_Trans must therefore have done its work before this rule executes.
void TDSPRule_PI_IncProcessRowVer::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    if (!delta.IsChanged(kCodeField))
        return;
    auto runs = TSQLSelectClause::New();
    runs->AddField("PRKey").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS")));
    runs->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        RuleEquals(QStringLiteral("PIType"), TVariant(FPIType)),
        RuleEquals(QStringLiteral("PICode"), delta.NewValue(kCodeField)),
    }));
    auto u = std::make_shared<TSQLUpdateClause>(QStringLiteral("PT_PROCESS"));
    // A run stored without a version starts at 1, like a new one.
    u->AddExpr(QStringLiteral("RowVer"), QStringLiteral("COALESCE(RowVer, 0) + 1"));
    // A run with several matching transactions appears several times in the subquery, yet IN
    // updates its row once, so its version rises by one.
    u->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("PRKey"), ISQLClausePtr(runs)));
    broker->Execute(u);
}

TDSPRule_PI_IncEmployeeRowVer::TDSPRule_PI_IncEmployeeRowVer(const QString& id, const QString& employeePITable)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FEmployeePITable(CheckSQLIdentifier(employeePITable))
{
}

void TDSPRule_PI_IncEmployeeRowVer::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    if (!delta.IsChanged(kCodeField))
        return;
    auto holders = TSQLSelectClause::New();
    // Code in this table is the employee's, matched to HR_EMP.Code below, while kCodeField in the
    // delta is the pay item's. Rows are matched by PICode alone, with no PIType condition, and
    // must already hold the new code.
    holders->AddField("Code").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s"), QStringList { FEmployeePITable }));
    holders->SetWhere(RuleEquals(QStringLiteral("PICode"), delta.NewValue(kCodeField)));
    auto u = std::make_shared<TSQLUpdateClause>(QStringLiteral("HR_EMP"));
    // A null version counts as 0 and becomes 1; a stored 7 becomes 8.
    u->AddExpr(QStringLiteral("RowVer"), QStringLiteral("COALESCE(RowVer, 0) + 1"));
    u->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), ISQLClausePtr(holders)));
    broker->Execute(u);
}

TDSPRule_Claim_CheckLimit::TDSPRule_Claim_CheckLimit(const QString& id, const QString& codeField)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FCodeField(codeField)
{
}

void TDSPRule_Claim_CheckLimit::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    if (!delta.HasField(QStringLiteral("YearlyLimit")) || !delta.HasField(QStringLiteral("MonthlyLimit")))
        return;
    const TVariant yearly = GetFieldValue(delta, QStringLiteral("YearlyLimit"));
    const TVariant monthly = GetFieldValue(delta, QStringLiteral("MonthlyLimit"));
    // A null limit on either side leaves nothing to compare. Zero is a real limit: yearly 0 with
    // monthly 100 is refused.
    if (yearly.IsNull() || monthly.IsNull())
        return;
    // Equal limits pass: yearly 100 with monthly 100 is accepted, yearly 50 with monthly 100 is
    // not.
    if (yearly.AsCurrency() < monthly.AsCurrency())
        RaiseResString(rc_ClaimYearlyLimitMustGreaterThanEqualToMonthlyLimit, { GetFieldValue(delta, FCodeField).AsString() });
}

void TDSPRule_Claim_CheckLimit::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    DoBeforeInsert(broker, delta, applied, options);
}

// Both rules need the same attachmentField, since each derives the count's name from it; the write
// rule must strip exactly the field the read rule added.
IDSPRulesPtr TDSPRule_ZevodavIviri_AttachmentCount::New(const QString& id, const QString& attachmentField)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_ZevodavIviri_AttachmentCount_Read>(id, attachmentField));
    rules->Add(std::make_shared<TDSPRule_ZevodavIviri_AttachmentCount_Write>(id, attachmentField));
    return rules;
}

// Drops one final s of either case before adding the suffix: "Attachments" gives
// "AttachmentCount", "Photo" gives "PhotoCount".
QString TDSPRule_ZevodavIviri_AttachmentCount::CountFieldName(const QString& attachmentField)
{
    QString name = attachmentField;
    if (name.toLower().endsWith(u's'))
        name.chop(1);
    return name + QStringLiteral("Count");
}

int TDSPRule_ZevodavIviri_AttachmentCount::LineCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // CR LF, LF and a lone CR each end a line.
    int lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            ++lines;
            // Skipping the LF after a CR keeps the pair from counting twice: "a\r\nb" has one line
            // end and gives 2 in the end.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (text[i] == u'\n') {
            ++lines;
        }
    }
    // The text is not empty here, so back() is valid. A closing line end opens no further line:
    // "a\nb\n" gives 2, as "a\nb" does. Blank lines between others do count, so "a\n\nb" gives 3.
    const QChar last = text.back();
    return last == u'\n' || last == u'\r' ? lines : lines + 1;
}

TDSPRule_ZevodavIviri_AttachmentCount_Read::TDSPRule_ZevodavIviri_AttachmentCount_Read(const QString& id, const QString& attachmentField)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , FAttachmentField(attachmentField)
    , FFieldName(TDSPRule_ZevodavIviri_AttachmentCount::CountFieldName(attachmentField))
{
}

void TDSPRule_ZevodavIviri_AttachmentCount_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    TFieldDef count;
    count.Name = FFieldName;
    count.DataType = TFieldType::Integer;
    fields.push_back(count);
}

void TDSPRule_ZevodavIviri_AttachmentCount_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto f = source.FindField(FAttachmentField);
    // A source without the attachment field and a null attachment both give 0, so the count is
    // never null.
    const int count = !f || f->IsNull() ? 0 : TDSPRule_ZevodavIviri_AttachmentCount::LineCount(f->AsVariant().AsString());
    dest.SetValue(FFieldName, TVariant(count));
}

TDSPRule_ZevodavIviri_AttachmentCount_Write::TDSPRule_ZevodavIviri_AttachmentCount_Write(const QString& id, const QString& attachmentField)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FAttachmentField(attachmentField)
    , FFieldName(TDSPRule_ZevodavIviri_AttachmentCount::CountFieldName(attachmentField))
{
}

void TDSPRule_ZevodavIviri_AttachmentCount_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // The count has no column behind it; without provider flags it stays out of the SQL that
    // writes the row.
    delta.ClearProviderFlags(FFieldName);
}

TDSPRule_CheckAnalysisCode_Table::TDSPRule_CheckAnalysisCode_Table(const QString& id, const QString& field, const QString& table)
    : TDSPRule(id)
    , TDSPRule_CheckAnalysisCode_DS(id, field)
    , FTable(CheckSQLIdentifier(table))
{
}

TDSPRule_CheckAnalysisCode_List::TDSPRule_CheckAnalysisCode_List(const QString& id, const QString& field, bool allowEmpty)
    : TDSPRule(id)
    , TDSPRule_CheckAnalysisCode(id, field)
    , FAllowEmpty(allowEmpty)
{
}

// The base call comes first and the catalogue's codes join the same set, so what the base puts
// there stays accepted. The CreateItems overrides below work alike.
void TDSPRule_CheckAnalysisCode_Bank::CreateItems(QSet<QString>& items)
{
    TDSPRule_CheckAnalysisCode_List::CreateItems(items);
    TBankCatalog::ForEach([&](const QString& code, const QString&, const QString&) { items.insert(code); }, false);
}

void TDSPRule_CheckAnalysisCode_Country::CreateItems(QSet<QString>& items)
{
    TDSPRule_CheckAnalysisCode_List::CreateItems(items);
    for (const TCountry& c : TCountryCatalog::GetInstance().ToArray())
        items.insert(c.Code);
}

// This rule and the three tax rules below differ only in their table, so a code added to a table
// is accepted without a change here.
void TDSPRule_CheckAnalysisCode_TaxChild::CreateItems(QSet<QString>& items)
{
    TDSPRule_CheckAnalysisCode_List::CreateItems(items);
    AddCodes(items, c_TaxChildren);
}

void TDSPRule_CheckAnalysisCode_TaxAllowance::CreateItems(QSet<QString>& items)
{
    TDSPRule_CheckAnalysisCode_List::CreateItems(items);
    AddCodes(items, c_TaxAllowances);
}

void TDSPRule_CheckAnalysisCode_TaxBenefit::CreateItems(QSet<QString>& items)
{
    TDSPRule_CheckAnalysisCode_List::CreateItems(items);
    AddCodes(items, c_TaxBenefits);
}

void TDSPRule_CheckAnalysisCode_TaxDeduction::CreateItems(QSet<QString>& items)
{
    TDSPRule_CheckAnalysisCode_List::CreateItems(items);
    AddCodes(items, c_TaxDeductions);
}

// Accepts a code the base class knows, or else one that LV_TYPE holds as an unpaid leave type.
bool TDSPRule_CheckAnalysisCode_LeaveType_IsUnpaid::ContainsAnalysisCode(const IDBConnectionPtr& broker, const QString& code)
{
    if (TDSPRule_CheckAnalysisCode::ContainsAnalysisCode(broker, code))
        return true;
    // The code is bound: whatever it holds is compared, never run.
    auto s = TSQLSelectClause::New();
    s->AddField("Code").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE")));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        RuleEquals(kCodeField, TVariant(code)),
        RuleEquals(QStringLiteral("IsUnpaid"), TVariant(1)),
    }));
    const IDSPtr found = broker->Open(s);
    // No row means that the code is absent or that its leave type is not marked unpaid; the caller
    // gets the same answer for both.
    if (found->Eof())
        return false;
    // The spelling stored in LV_TYPE is remembered, which may differ from the caller's where the
    // database compares codes loosely.
    GetItems().insert(found->FieldByName(kCodeField)->AsString());
    return true;
}
