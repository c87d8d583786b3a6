/*
 * Adds computed columns to employee and child rows as they are read, and runs checks and follow-up
 * SQL around the insert, update or delete of a row. The computed columns come from rule pairs: the
 * read half declares the column and may fill it, the write half takes it out of the statements.
 * Checks raise in the lock or before steps, ahead of the row's own statement; follow-ups run in
 * the after steps and look rows up by the new code. The helpers at the top are shared, so the
 * rules that use them judge a row alike.
 */
#include "HR.Employee.DSPRule.h"

#include "App.Clock.h"
#include "App.DocNo.h"
#include "DataSnap.Session.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.HR.h"

namespace {

const QString kEmployeeCodeField = QStringLiteral("Code");

// Builds a column definition for the read rules. Size matters to text; a Decimal gets 18 digits
// with 4 after the point, which leaves 14 before it, whatever the caller passes.
TFieldDef EmployeeRuleField(const QString& name, TFieldType type, int size = 0)
{
    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    def.Size = size;
    if (type == TFieldType::Decimal) {
        def.Precision = 18;
        def.Scale = 4;
    }
    return def;
}

// A field computed on read takes no part in any statement.
void EmployeeRuleNotWritten(TDSPDelta& delta, const QString& field)
{
    if (delta.HasField(field))
        delta.ClearProviderFlags(field);
}

// Whether the row brings a value for the field: every field of an inserted
// row, a changed one of an updated row.
bool EmployeeRuleCarries(const TDSPDelta& delta, const QString& field)
{
    // A delta need not hold every column, so a missing one counts as not brought instead of being
    // asked for.
    if (!delta.HasField(field))
        return false;
    // An insert has no earlier value to differ from, so assignment decides there. An insert that
    // assigns neither date carries neither; an update of another column carries neither as well.
    return delta.Kind() == TUpdateKind::Insert ? delta.IsAssigned(field) : delta.IsChanged(field);
}

// The working date of the session that saves: numbering and the entitlement
// year follow it, never a date the client sent.
TDateTime EmployeeRuleWorkingDate(const TDSPDelta& delta)
{
    // A delta applied without a session falls back to the clock's current date.
    return delta.Session() ? delta.Session()->WorkingDate() : TAppClock::Today();
}

// Accepts both dates or none and raises for a lone one: DateTo without DateFrom reports the blank
// DateFrom, and the reverse reports the blank DateTo. A date whose field is absent from the delta
// counts as blank.
void EmployeeRuleCheckDates(const TDSPDelta& delta)
{
    const QString from = QStringLiteral("DateFrom"), to = QStringLiteral("DateTo");
    // Rows whose dates are untouched leave here, so a change of some other column is not held up
    // by the dates the row already has.
    if (!EmployeeRuleCarries(delta, from) && !EmployeeRuleCarries(delta, to))
        return;
    const bool hasFrom = delta.HasField(from) && !delta.Value(from).IsNull();
    const bool hasTo = delta.HasField(to) && !delta.Value(to).IsNull();
    if (!hasFrom && hasTo)
        RaiseResString(rc_DateFromCannotLeaveBlank);
    if (hasFrom && !hasTo)
        RaiseResString(rc_DateToCannotLeaveBlank);
}

} // namespace

QString EmployeeEnglishShortMonth(int month)
{
    static const char* const names[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    // The range is tested before the index is formed: month 3 reads names[2], "Mar", while 0 or 13
    // gives an empty string instead of reading outside the table.
    return month >= 1 && month <= 12 ? QLatin1String(names[month - 1]) : QString();
}

// --- Code from a number set ------------------------------------------------

IDSPRulesPtr TDSPRule_Employee_Code::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_Employee_Code_Read>(id));
    rules->Add(std::make_shared<TDSPRule_Employee_Code_Write>(id));
    return rules;
}

// TDSPRule is not a direct base here, and C++ lets a constructor name such a base only when it is
// virtual. The most derived class constructs a virtual base, so the id must be handed over here;
// the one the middle class passes on does not reach it. The other rule constructors name TDSPRule
// for the same reason.
TDSPRule_Employee_Code_Read::TDSPRule_Employee_Code_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_DocNoSetKey_Read(id)
{
}

// The second argument names the field that receives the drawn number, here the employee's code.
TDSPRule_Employee_Code_Write::TDSPRule_Employee_Code_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_DocNoSetKey_Write(id, kEmployeeCodeField)
{
}

// --- Tax category ----------------------------------------------------------

IDSPRulesPtr TDSPRule_OverrideTaxCategory::New(const QString& id)
{
    // Both halves get the same id, so they serve the same dataset; the column must be added and
    // kept out of the statements together.
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_OverrideCategory_Read>(id));
    rules->Add(std::make_shared<TDSPRule_OverrideTaxCategory_Write>(id));
    return rules;
}

TDSPRule_OverrideCategory_Read::TDSPRule_OverrideCategory_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_OverrideCategory_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    fields.push_back(EmployeeRuleField(QStringLiteral("OverrideTaxCategory"), TFieldType::Boolean));
}

void TDSPRule_OverrideCategory_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto category = source.FindField(QStringLiteral("TaxCategory"));
    // A missing column, a null and an empty text all give false. The text is not trimmed, so a
    // category of blanks would still give true.
    dest.SetValue(QStringLiteral("OverrideTaxCategory"), TVariant(category && !category->IsNull() && !category->AsString().isEmpty()));
}

TDSPRule_OverrideTaxCategory_Write::TDSPRule_OverrideTaxCategory_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_OverrideTaxCategory_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // The flag is derived from TaxCategory at each read, so setting the flag by itself stores
    // nothing; what is saved is TaxCategory.
    EmployeeRuleNotWritten(delta, QStringLiteral("OverrideTaxCategory"));
}

IDSPRulesPtr TDSPRule_SysCalcTaxCategory::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_SysCalcTaxCategory_Read>(id));
    rules->Add(std::make_shared<TDSPRule_SysCalcTaxCategory_Write>(id));
    return rules;
}

TDSPRule_SysCalcTaxCategory_Read::TDSPRule_SysCalcTaxCategory_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

// Only the column is declared. This class has no OnRead, so no value is set for it here.
void TDSPRule_SysCalcTaxCategory_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    fields.push_back(EmployeeRuleField(QStringLiteral("SysCalcTaxCategory"), TFieldType::String, 10));
}

TDSPRule_SysCalcTaxCategory_Write::TDSPRule_SysCalcTaxCategory_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_SysCalcTaxCategory_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    EmployeeRuleNotWritten(delta, QStringLiteral("SysCalcTaxCategory"));
}

// --- Relief count of a child -----------------------------------------------

namespace HRDSM {

IDSPRulesPtr TDSPRule_NumOfChildren::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_NumOfChildren_Read>(id));
    rules->Add(std::make_shared<TDSPRule_NumOfChildren_Write>(id));
    return rules;
}

TDSPRule_NumOfChildren_Read::TDSPRule_NumOfChildren_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_NumOfChildren_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    fields.push_back(EmployeeRuleField(QStringLiteral("NumOfChildren"), TFieldType::Decimal));
}

// Turns one child row into a TChild and asks the year's calculator what it counts for.
void TDSPRule_NumOfChildren_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    // Today's year, not a pay year: the count a screen shows beside the
    // child is what the child is worth under this year's rules.
    const int year = TAppClock::Today().Year();
    // The calculator is fetched on the first row and again when the year differs from the one
    // kept, so a rule object still in use after New Year does not go on counting by the old year.
    if (!FCalculator || FYear != year) {
        FCalculator = NewPayrollProcessorFactory_MY(year)->NewTaxDeductChild_Calculator(year);
        FYear = year;
    }
    const auto dob = source.FindField(QStringLiteral("DOB"));
    const auto taxCode = source.FindField(QStringLiteral("TaxCode"));
    const auto rate = source.FindField(QStringLiteral("Rate"));
    // Blank columns become neutral values: no DOB gives a default date, no TaxCode an empty text,
    // no Rate a zero amount. The row is still counted, and the calculator decides what such a
    // child is worth.
    const IChildPtr child = TChild::New(dob && !dob->IsNull() ? dob->AsDate() : TDateTime(), taxCode ? taxCode->AsString() : QString(),
        rate && !rate->IsNull() ? rate->AsCurrency() : Currency(), 0);
    // The list holds this child alone, so the result is the row's own share and not a total over
    // the employee's children.
    dest.SetValue(QStringLiteral("NumOfChildren"), TVariant(FCalculator->GetNumberOfChildren({ child })));
}

TDSPRule_NumOfChildren_Write::TDSPRule_NumOfChildren_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_NumOfChildren_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    EmployeeRuleNotWritten(delta, QStringLiteral("NumOfChildren"));
}

} // namespace HRDSM

// --- Fixed pay items -------------------------------------------------------

TDSPRule_FixedPayrollItem_CheckDate::TDSPRule_FixedPayrollItem_CheckDate(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_FixedPayrollItem_CheckDate::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    EmployeeRuleCheckDates(delta);
}

void TDSPRule_FixedPayrollItem_CheckDate::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    EmployeeRuleCheckDates(delta);
}

// --- Delete checks ---------------------------------------------------------

TDSPRule_Employee_Child_CheckPayroll::TDSPRule_Employee_Child_CheckPayroll(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// Looks for pay runs that list the child by its stored key. The year sorts ahead of the month, so
// January 2024 comes before December 2023, and within one month a month-end run comes first. The
// first row is therefore the run to name in the refusal.
void TDSPRule_Employee_Child_CheckPayroll::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    auto runs = broker->Open(QStringLiteral("SELECT A.PayMonth, A.PayYear FROM PT_PROCESS A INNER JOIN PT_INFO_CHILD B ON A.PRKey = B.PRKey "
                                            "WHERE B.RefKey = ? ORDER BY A.PayYear DESC, A.PayMonth DESC, A.IsMonthEnd DESC"),
        { delta.OldValue(QStringLiteral("AutoKey")) });
    if (runs->Eof())
        return;
    RaiseResString(rc_ThereIsARecordAssociatedWithChild_DeleteIsNotAllowed,
        { EmployeeEnglishShortMonth(runs->FieldByName(QStringLiteral("PayMonth"))->AsInteger()), runs->FieldByName(QStringLiteral("PayYear"))->AsInteger(),
            delta.OldValue(QStringLiteral("Name")).AsString() });
}

TDSPRule_Employee_Write::TDSPRule_Employee_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// The refusal must come before the first DELETE, as the attendance rows are removed by statements
// of their own.
void TDSPRule_Employee_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    const TVariant employee = delta.Value(kEmployeeCodeField);
    // Either table is enough to refuse: the UNION only needs to return one row. The code is passed
    // twice because each question mark takes its own value.
    auto linked = broker->Open(QStringLiteral("SELECT TransKey AS AutoKey FROM PT_OT WHERE Employee = ? AND SourceKey IS NOT NULL "
                                              "UNION SELECT DocKey AS AutoKey FROM LV_APP WHERE Code = ? AND SourceKey IS NOT NULL"),
        { employee, employee });
    if (!linked->Eof())
        RaiseResString(rc_ThereAreTransactionAssociateWithPayrollModule_DeleteIsNotAllowed);
    // A table name cannot be a statement parameter, so it is put into the text from this fixed
    // list; the employee's code is bound.
    for (const char* table : { "TA_TRANS", "TA_SUMMARY", "TA_LOG_PAIR", "TA_CALENDAR" })
        broker->Execute(QStringLiteral("DELETE FROM %1 WHERE Employee = ?").arg(QLatin1String(table)), { employee });
}

// --- A restricted user's new employee ----------------------------------------

TDSPRule_Employee_RestrictedAddsNone::TDSPRule_Employee_RestrictedAddsNone(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_Employee_RestrictedAddsNone::DoLock(const IDBConnectionPtr&, TDSPDelta& delta, TDSPLocks&)
{
    // Updates and deletes pass through, and so does an insert applied without a session, since
    // there is then no user whose restriction could be asked for.
    if (delta.Kind() == TUpdateKind::Insert && delta.Session() && delta.Session()->IsRestricted())
        RaiseResString(rc_RestrictedUserAddsNoEmployee);
}

// --- After a code change ---------------------------------------------------

TDSPRule_Employee_IncProcessRowVer::TDSPRule_Employee_IncProcessRowVer(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// The runs are found through the new code, so PT_Info must have been renamed by the time this
// executes. Before that the subquery would match nothing and no version would move.
void TDSPRule_Employee_IncProcessRowVer::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    if (!delta.IsChanged(kEmployeeCodeField))
        return;
    // A run stored without a version starts at 1, like a new one.
    broker->Execute(QStringLiteral("UPDATE PT_PROCESS SET RowVer = COALESCE(RowVer, 0) + 1 WHERE PRKey IN (SELECT PRKey FROM PT_Info WHERE Employee = ?)"),
        { delta.NewValue(kEmployeeCodeField) });
}

TDSPRule_Employee_ClearLeaveAppCloudAutoKey::TDSPRule_Employee_ClearLeaveAppCloudAutoKey(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// Like the row versions, this searches by the new code and depends on LV_APP having been renamed
// already. Saves that leave the code alone keep the cloud keys.
void TDSPRule_Employee_ClearLeaveAppCloudAutoKey::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    if (!delta.IsChanged(kEmployeeCodeField))
        return;
    broker->Execute(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey = NULL WHERE Code = ?"), { delta.NewValue(kEmployeeCodeField) });
}

// --- Leave-entitlement queue -----------------------------------------------

TDSPRule_Employee_PostPendingLVEntitle::TDSPRule_Employee_PostPendingLVEntitle(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// Queues one row for the employee and year. An insert is queued even without any of the three
// dates; an update needs at least one of them changed.
void TDSPRule_Employee_PostPendingLVEntitle::Post(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    if (!EmployeeRuleCarries(delta, QStringLiteral("JoinDate")) && !EmployeeRuleCarries(delta, QStringLiteral("ConfirmDate"))
        && !EmployeeRuleCarries(delta, QStringLiteral("ResignDate")) && delta.Kind() != TUpdateKind::Insert)
        return;
    const TVariant employee = delta.Value(kEmployeeCodeField);
    // A save under the working date 31 December 2024 queues 2024, and one under 1 January 2025
    // queues 2025. The DELETE is limited to the same year, so the two rows stand side by side.
    const int year = EmployeeRuleWorkingDate(delta).Year();
    // The row is replaced, never kept: an entitlement run removes exactly the
    // queue rows it read when it started, so a row it read while this change
    // was being saved must not stand for the change.
    broker->Execute(QStringLiteral("DELETE FROM LV_ENTITLE_CALC WHERE Employee = ? AND EntitleYear = ?"), { employee, year });
    // The row gets a freshly drawn AutoKey, which sets it apart from the row just deleted even
    // though employee and year are the same.
    broker->Execute(QStringLiteral("INSERT INTO LV_ENTITLE_CALC (AutoKey, Employee, EntitleYear) VALUES (?, ?, ?)"),
        { broker->NextValue(QStringLiteral("LV_ENTITLE_CALC")), employee, year });
}

void TDSPRule_Employee_PostPendingLVEntitle::DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    Post(broker, delta);
}

void TDSPRule_Employee_PostPendingLVEntitle::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    Post(broker, delta);
}
