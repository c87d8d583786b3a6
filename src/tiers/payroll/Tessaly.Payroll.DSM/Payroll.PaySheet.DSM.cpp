/*
 * Builds the rule chains that read and save an employee's pay sheet, and holds the rules for its
 * main row. The 2008, 2009 and 2016 modules each add the main chain through SheetMain and then the
 * detail chains through SheetDetails, where a layout value picks what differs. On a save, the
 * version check first claims the employee's PT_INFO row, the update rules then replace postings of
 * the run, and the stored version is read back afterwards. Rules that walk the delta share its
 * current row, so they put it back when they finish.
 */
#include "Payroll.PaySheet.DSM.h"

#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.DSPRule.Advance.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.DSPRule.RunInfo.h"
#include "Payroll.DSPRule.UnpaidLeave.h"
#include "Payroll.DSPRule.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.Trans.DSM.h"

namespace {

// A null key becomes 0, so the conditions and postings built from it carry a number and not a
// null.
int64_t SheetKey(const TVariant& v) { return v.IsNull() ? 0 : v.AsInt64(); }

// The employee's remuneration-base rows of the run, all of them: the bases
// are posted again together.
void SheetDeleteRemuneration(const IDBConnectionPtr& broker, int64_t run, const QString& employee)
{
    const IDBBrokerPtr b = TDBBroker::New(broker);
    // The deletion may take several statements. They run in the order given, on the caller's
    // connection, and an exception from one leaves the rest unrun.
    const ISQLClausesPtr statements = TSQL_Delete_Single_Emp_Remuneration(b, run, employee).GetSQLs();
    for (int i = 0; i < statements->Count(); ++i)
        broker->Execute(statements->Get(i));
}

// One posting to make again. The type serves both as the name of the delta field that tells
// whether the edit carries it and as the type handed to DoPosting with the sign.
struct TSheetPosting {
    const char* Type;
    int Sign;
};

} // namespace

// ---- Main row --------------------------------------------------------------

void TDSPRule_PaySheet_MY2008_Read::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    // The data set's own PayYear wins over the one in the call's parameters. The property is added
    // even when neither has it, with a null value, so a reader finds the name in either case.
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    const TVariant* year = dataSet ? dataSet->Params().Find(QStringLiteral("PayYear")) : nullptr;
    if (!year)
        year = params.Find(QStringLiteral("PayYear"));
    properties.push_back({ QStringLiteral("PayYear"), year ? *year : TVariant(), true });
}

// Refuses a sheet that was read before somebody else's save, using one conditional UPDATE and its
// row count. Say two clients read version 4: the first update matches RowVer 4 and moves it to 5,
// the second still asks for 4, matches no row and is refused. Testing and claiming the row in one
// statement leaves no gap between a read and a write for another save to slip into.
void TDSPRule_PaySheet_CheckInfoVersion::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // Remembers the current row, since the loop moves it and later rules use the same delta. An
    // empty delta has no row to ask for, hence the count test here and at the end.
    const int current = delta.RowCount() > 0 ? delta.Row() : 0;
    for (int r = 0; r < delta.RowCount(); ++r) {
        delta.SetRow(r);
        // Only updated main rows are checked; inserted and deleted ones pass through this rule
        // untouched.
        if (delta.Kind() != TUpdateKind::Update)
            continue;
        const QString employee = delta.OldValue(QStringLiteral("Employee")).AsString();
        // The version the client read, when the sheet sends its run row: that
        // row's own update then moves the version.
        bool versioned = false, infoWritten = false;
        // The flag is kept apart from the value because a version that was read as null is still a
        // version to compare, unlike one the sheet did not send.
        TVariant read;
        if (const auto group = delta.Detail(QStringLiteral("D_Info2")))
            for (int g = 0; g < group->RowCount(); ++g) {
                group->SetRow(g);
                const auto info = group->Detail(QStringLiteral("D_PT_Info"));
                for (int i = 0; info && i < info->RowCount(); ++i) {
                    info->SetRow(i);
                    // An unchanged run row in the detail does not count. Only one being updated
                    // has an update of its own that moves the version.
                    if (info->Kind() == TUpdateKind::Update && info->HasField(QStringLiteral("RowVer"))) {
                        versioned = infoWritten = true;
                        read = info->OldValue(QStringLiteral("RowVer"));
                    }
                }
            }
        // Else the version the sheet carries beside its rows; and the key of
        // the row it was read with, which a run computing the employee again
        // replaces.
        const TDBParams& carried = delta.OptionalParams();
        // The version from the run row has precedence; the carried one is looked at only when the
        // loop above found none.
        if (const TVariant* ver = carried.Find(QStringLiteral("PT_InfoRowVer")); !versioned && ver) {
            versioned = true;
            read = *ver;
        }
        const TVariant* key = carried.Find(QStringLiteral("PT_InfoKey"));
        // When the run row is itself being written, RowVer is set to its own value: the statement
        // still tests and claims the row, but the number stays as that row's later update expects
        // it. In the other case a null version counts as 0 and becomes 1.
        auto take = std::make_shared<TSQLUpdateClause>(QStringLiteral("PT_INFO"));
        // A save that changed only other rows of the sheet moves the version
        // here, so that a sheet read before it is refused as well.
        take->AddExpr(QStringLiteral("RowVer"), infoWritten ? QStringLiteral("RowVer") : QStringLiteral("COALESCE(RowVer, 0) + 1"));
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), SQLParam(TVariant(SheetKey(delta.OldValue(QStringLiteral("PRKey")))))));
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), SQLParam(TVariant(employee))));
        // A run computed again can hold a new row for the same run and employee. With the key in
        // the condition, the old sheet does not match that new row.
        if (key && !key->IsNull())
            where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("AutoKey"), SQLParam(*key)));
        // Without any version the condition asks only that the row exists, with the carried key
        // where there is one.
        if (versioned) {
            // In SQL a comparison with null is not true even for a null column, so a version read
            // as null needs the IS NULL test to match.
            if (read.IsNull())
                where->Add(std::make_shared<TSQLNullPredicate>(QStringLiteral("RowVer")));
            else
                where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("RowVer"), SQLParam(read)));
        }
        take->SetWhere(where);
        const auto refuse = [&] { TPayrollLocks::RefuseSheetChanged(broker, SheetKey(delta.OldValue(QStringLiteral("PRKey"))), employee); };
        int64_t taken = 0;
        try {
            taken = broker->Execute(take);
        } catch (const EDBError& e) {
            // A lock conflict means another transaction is holding the row at this moment, so the
            // user gets the same refusal as for a sheet already changed. Other database errors go
            // on unchanged.
            if (e.IsLockConflict())
                refuse();
            throw;
        }
        // No row at all: another client removed the run or the employee from
        // it since the sheet was read; writing the sheet's rows now would
        // leave postings of a run that is gone.
        if (taken == 0)
            refuse();
    }
    if (delta.RowCount() > 0)
        delta.SetRow(current);
}

// Reads the version back after the save and puts it under the name OnUpdateData looks for. After a
// save that moved 4 to 5, the delta carries 5, and a next save made with it is not refused because
// of its own predecessor.
void TDSPRule_PaySheet_CheckInfoVersion::DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoAfterApplyUpdates(broker, delta);
    const int current = delta.RowCount() > 0 ? delta.Row() : 0;
    for (int r = 0; r < delta.RowCount(); ++r) {
        delta.SetRow(r);
        if (delta.Kind() != TUpdateKind::Update)
            continue;
        auto version = TSQLSelectClause::New();
        version->AddField(QStringLiteral("RowVer")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO")));
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), SQLParam(TVariant(SheetKey(delta.OldValue(QStringLiteral("PRKey")))))));
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), SQLParam(delta.OldValue(QStringLiteral("Employee")))));
        // Narrows the lookup by the same key as the check before the save; without a key, run and
        // employee find the row.
        if (const TVariant* key = delta.OptionalParams().Find(QStringLiteral("PT_InfoKey")); key && !key->IsNull())
            where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("AutoKey"), SQLParam(*key)));
        version->SetWhere(where);
        // If no row is found, the parameter keeps what it held before.
        if (const IDSPtr row = broker->Open(version); !row->Eof())
            delta.OptionalParams().Set(QStringLiteral("PT_InfoRowVer"), row->Field(0)->AsVariant());
    }
    if (delta.RowCount() > 0)
        delta.SetRow(current);
}

// Posts two groups again in different ways. The remuneration bases are removed in one go and all
// six are posted anew; the contributions are replaced one by one, and only those the edit carries.
void TDSPRule_PaySheet_MY2008_Update::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_PaySheet_Update::DoBeforeUpdate(broker, delta, applied, options);
    const int64_t run = SheetKey(delta.OldValue(QStringLiteral("PRKey")));
    const QString employee = delta.OldValue(QStringLiteral("Employee")).AsString();
    // Must come before the postings below, because run after them it would remove the new rows as
    // well.
    SheetDeleteRemuneration(broker, run, employee);
    for (const char* type : { "WF", "BF", "DF", "WS", "WP", "WI" })
        DoPosting(broker, delta, QLatin1String(type), 1);
    const TSheetPosting carried[] = { { "EW", TPI_EPF_Normal::GetSign() }, { "EB", TPI_EPF_Bonus::GetSign() }, { "ED", TPI_EPF_Director::GetSign() },
        { "IE", TPI_EIS::GetSign() }, { "IR", TPI_EIS::GetSign() } };
    // A type the edit did not assign keeps its stored posting. If only "EW" was changed, "EW" is
    // deleted and posted again while "EB", "ED", "IE" and "IR" stay as they are. Deleting first
    // keeps the old amount from standing beside the new one.
    for (const auto& p : carried)
        if (delta.IsAssigned(QLatin1String(p.Type))) {
            DoDelete(broker, run, employee, QLatin1String(p.Type));
            DoPosting(broker, delta, QLatin1String(p.Type), p.Sign);
        }
}

// Works as the 2008 rule does, with other types: "AF" and "AP" join the bases, "BF" and "DF" are
// gone, and more of the contributions can be carried by the edit.
void TDSPRule_PaySheet_MY2009_Update::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_PaySheet_Update::DoBeforeUpdate(broker, delta, applied, options);
    const int64_t run = SheetKey(delta.OldValue(QStringLiteral("PRKey")));
    const QString employee = delta.OldValue(QStringLiteral("Employee")).AsString();
    SheetDeleteRemuneration(broker, run, employee);
    for (const char* type : { "WF", "AF", "WS", "WP", "AP", "WI" })
        DoPosting(broker, delta, QLatin1String(type), 1);
    // Shared by the two loops below, which lie on either side of the unconditional posting. It
    // captures by reference, which holds because it is used only within this call.
    const auto ifCarried = [&](const TSheetPosting& p) {
        if (!delta.IsAssigned(QLatin1String(p.Type)))
            return;
        DoDelete(broker, run, employee, QLatin1String(p.Type));
        DoPosting(broker, delta, QLatin1String(p.Type), p.Sign);
    };
    for (const auto& p : { TSheetPosting { "EW", TPI_EPF_Normal::GetSign() }, TSheetPosting { "EA", TPI_EPF_Additional::GetSign() },
             TSheetPosting { "PA", TPI_PCB_Additional::GetSign() } })
        ifCarried(p);
    // The zakat is posted again whatever the edit carries.
    DoDelete(broker, run, employee, QStringLiteral("ZA"));
    DoPosting(broker, delta, QStringLiteral("ZA"), TPI_Zakat::GetSign());
    for (const auto& p : { TSheetPosting { "TX", TPI_Tax_Exempted_Allowance::GetSign() }, TSheetPosting { "XC", TPI_Tax_Exempted_Compensation::GetSign() },
             TSheetPosting { "RC", 1 }, TSheetPosting { "IE", TPI_EIS::GetSign() }, TSheetPosting { "IR", TPI_EIS::GetSign() } })
        ifCarried(p);
}

// ---- Bonus and director-fee contributions -----------------------------------

void TDSPRule_Payment_Contrib_Update::InsertStep(const IDBConnectionPtr& broker, TDSPDelta& delta, const QString& aPIType)
{
    // The converter is called with 0 merely to obtain an item that can name its amount field; the
    // item actually posted is made further down from the delta.
    const TD2P_Class converter = TPayrollTransPosting::Converter(aPIType);
    const TVariant amount = GetFieldValue(delta, converter(0)->GetAmountField());
    // A null or zero amount leaves no posting at all, so a missing row stands for zero.
    if (amount.IsNull() || amount.AsCurrency() == Currency())
        return;
    const int64_t run = SheetKey(GetFieldValue(delta, QStringLiteral("PRKey")));
    TPayrollTransPosting::Insert(broker, TPayrollTransPosting::Of(converter, run, delta));
}

// Unlike InsertStep it does not look at the amount. When an amount goes from 50 to 0, the row for
// 50 still has to go although nothing replaces it.
void TDSPRule_Payment_Contrib_Update::DeleteStep(const IDBConnectionPtr& broker, TDSPDelta& delta, const QString& aPIType)
{
    const int64_t run = SheetKey(GetFieldValue(delta, QStringLiteral("PRKey")));
    TPayrollTransPosting::Delete(broker, TPayrollTransPosting::Of(TPayrollTransPosting::Converter(aPIType), run, delta));
}

void TDSPRule_Payment_Contrib_Update::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    for (const auto& type : PITypes())
        InsertStep(broker, delta, type);
}

void TDSPRule_Payment_Contrib_Update::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // Each type is deleted and then inserted. The other way round, the delete could take the row
    // just written.
    for (const auto& type : PITypes()) {
        DeleteStep(broker, delta, type);
        InsertStep(broker, delta, type);
    }
}

void TDSPRule_Payment_Contrib_Update::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    for (const auto& type : PITypes())
        DeleteStep(broker, delta, type);
}

// ---- Benefits in kind and reliefs ------------------------------------------

TDSPRule_TB_Update::TDSPRule_TB_Update(const QString& id)
    : TDSPRule(id)
    , TDSPRule_PI_UpdateMember(
          id, QStringLiteral("TB"), QStringLiteral("PT_TB"), { "AutoPost", "Code", "Ref1", "Ref2", "ContribAttr" }, { "Code", "Ref1", "Ref2", "ContribAttr" })
{
}

// AutoPost and Attr stand in the first list only; the other four fields are in both. TDSPRule is a
// virtual base, so this constructor has to pass the id to it directly as well as to the member
// rule.
TDSPRule_TD_Update::TDSPRule_TD_Update(const QString& id)
    : TDSPRule(id)
    , TDSPRule_PI_UpdateMember(id, QStringLiteral("TD"), QStringLiteral("PT_TD"), { "AutoPost", "Code", "Ref1", "Ref2", "DeductionAttr", "Attr" },
          { "Code", "Ref1", "Ref2", "DeductionAttr" })
{
}

// ---- Show-only BCD fields ----------------------------------------------------

IDSPRulesPtr TDSPRule_BcdField::New(const QString& id, const QString& field)
{
    // The two rules belong together: one makes the field appear in what is read, the other deals
    // with it when the same data set comes back in a save.
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_BcdField_Read>(id, field));
    rules->Add(std::make_shared<TDSPRule_BcdField_Write>(id, field));
    return rules;
}

// Defines the field as a decimal with 18 digits, 2 of them after the point. A field of the same
// name, whatever its case, is replaced in its place, so the name does not occur twice and the
// order of the fields holds.
void TDSPRule_BcdField_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    TFieldDef f;
    f.Name = FField;
    f.DataType = TFieldType::Decimal;
    f.Precision = 18;
    f.Scale = 2;
    const auto same = std::find_if(fields.begin(), fields.end(), [&](const TFieldDef& d) { return d.Name.compare(FField, Qt::CaseInsensitive) == 0; });
    if (same == fields.end())
        fields.push_back(f);
    else
        *same = f;
}

void TDSPRule_BcdField_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // The field is there to be looked at, so its provider flags are cleared for the save and the
    // value sent back is not treated as a column to write.
    delta.ClearProviderFlags(FField);
}

// ---- Modules -------------------------------------------------------------------

namespace {

// Names the points where detail chains part. MY2008 lacks the details added from 2009 on, and
// MY2016 differs from MY2009 in the director and bonus rows.
enum class TSheetLayout { MY2008, MY2009, MY2016 };

// Makes a rule with the data set's id as its first argument and appends it, so the order of the
// calls is the order of the rules in the chain.
template <class T, class... A> void SheetAdd(IDSPRules& rules, const QString& id, A&&... args) { rules.Add(std::make_shared<T>(id, std::forward<A>(args)...)); }

// Every row a sheet writes is of its employee and its run: a line or a run
// row of another's is refused, a new one takes the sheet's.
const QStringList kSheetOwnFields { QStringLiteral("Employee"), QStringLiteral("PRKey") };

// The chain of an item detail: its key from the table's generator, what
// lies between, then the manual-applied rule and the row's GUID; the
// GUID-dependent rules after it.
void SheetItemChain(IDSPRules& rules, const char* dataSet, const char* table, const std::function<void(IDSPRules&, const QString&)>& between,
    const std::function<void(IDSPRules&, const QString&)>& after = nullptr)
{
    const QString id = QLatin1String(dataSet);
    SheetAdd<TDSPRule_DSPKeyField>(rules, id, QStringLiteral("TransKey"));
    SheetAdd<TDSPRule_MasterFields>(rules, id, kSheetOwnFields);
    SheetAdd<TDSPRule_RequiredStringField_QC100619>(rules, id, QLatin1String(table));
    SheetAdd<TDSPRule_AutoInc>(rules, id, QLatin1String(table), QStringLiteral("TransKey"));
    // The callback is run at once and not kept, which is why callers may capture their local
    // variables by reference.
    between(rules, id);
    SheetAdd<TDSPRule_ManualApplied>(rules, id);
    rules.Add(TDSPRule_GUID::New(id));
    if (after)
        after(rules, id);
}

// For item tables, whose key is TransKey. The run-info tables are keyed by AutoKey and add the
// version rule themselves.
void SheetRowVer(IDSPRules& rules, const QString& id, const char* table)
{
    SheetAdd<TDSPRule_RowVersion>(rules, id, QStringLiteral("TransKey"), QLatin1String(table));
}

void SheetZero(IDSPRules& rules, const QString& id, QStringList fields) { SheetAdd<TDSPRule_NullToZero>(rules, id, std::move(fields)); }

// Boolean AutoPost (or Arrear), status, contribution switches, zeros and the
// row version, in the order most chains take them.
template <class TWriter>
void SheetPayItem(IDSPRules& rules, const char* dataSet, const char* table, const char* flag, bool status, bool contrib, const QStringList& zero)
{
    // A null flag or an empty zero list leaves its rule out instead of adding one without a field.
    // "D_CP38", for example, passes no flag and no contributions, and "D_EE" passes no fields to
    // zero.
    SheetItemChain(rules, dataSet, table, [=](IDSPRules& r, const QString& id) {
        if (flag)
            SheetAdd<TDSPRule_SmallIntToBool>(r, id, QLatin1String(flag));
        if (status)
            SheetAdd<TDSPRule_UpdateStatus>(r, id);
        if (contrib)
            r.Add(TDSPRule_Payroll::NewContribServices(id));
        if (!zero.isEmpty())
            SheetZero(r, id, zero);
        SheetRowVer(r, id, table);
        SheetAdd<TWriter>(r, id);
    });
}

// A sheet's save rewrites the month's HRDF mark: the month's row is taken
// ahead of the employee, as a run takes them.
template <class TRead, class TUpdate> void SheetMain(IDSPRules& rules)
{
    const QString id;
    SheetAdd<TDSPRule_LockPayMonth>(rules, id);
    rules.Add(TPayrollLocks::Employee(id));
    SheetAdd<TDSPRule_PaySheet_GetProperties>(rules, id);
    SheetAdd<TDSPRule_AllowDate_Read>(rules, id);
    SheetAdd<TDSPRule_PaySheet_CheckAllowDate>(rules, id);
    // Placed ahead of the update rules that delete and post, so that a stale sheet is turned away
    // before its postings replace newer ones.
    SheetAdd<TDSPRule_PaySheet_CheckInfoVersion>(rules, id);
    SheetAdd<TDSPRule_PaySheet_Common_Update>(rules, id);
    SheetAdd<TRead>(rules, id);
    SheetAdd<TUpdate>(rules, id);
    rules.Add(TDSPRule_PaySheet_MakeDirty::New(id));
    SheetAdd<TDSPRule_ManualApplied>(rules, id);
}

void SheetRunInfo(IDSPRules& rules, TSheetLayout layout)
{
    {
        const QString id = QStringLiteral("D_PT_Info");
        SheetAdd<TDSPRule_DSPKeyField>(rules, id, QStringLiteral("AutoKey"));
        SheetAdd<TDSPRule_MasterFields>(rules, id, kSheetOwnFields);
        // The options are single bits of StateSet. In the later layouts a value of 129 is 128 + 1,
        // that is Finalize with OverrideEW. The 2008 layout offers Finalize alone, on the same
        // bit, so stored values mean the same in each. A new option needs a bit not in this list.
        if (layout == TSheetLayout::MY2008)
            SheetAdd<TDSPRule_IntegerOptions>(rules, id, QStringLiteral("StateSet"), QStringLiteral("Finalize"), 128);
        else
            for (const auto& [option, bit] : { std::pair { "OverrideEW", 1 }, { "OverrideEA", 2 }, { "OverrideER", 4 }, { "OverrideSE", 8 },
                     { "OverrideSR", 16 }, { "OverridePC", 32 }, { "OverridePA", 64 }, { "Finalize", 128 }, { "OverrideIE", 256 }, { "OverrideIR", 512 } })
                SheetAdd<TDSPRule_IntegerOptions>(rules, id, QStringLiteral("StateSet"), QLatin1String(option), bit);
        SheetAdd<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), QStringLiteral("PT_INFO"));
        SheetAdd<TDSPRule_PT_Info_Update>(rules, id);
        SheetAdd<TDSPRule_ManualApplied>(rules, id);
    }
    {
        const QString id = QStringLiteral("D_PT_Info_Child");
        SheetAdd<TDSPRule_DSPKeyField>(rules, id, QStringLiteral("AutoKey"));
        SheetAdd<TDSPRule_MasterFields>(rules, id, kSheetOwnFields);
        SheetAdd<TDSPRule_RequiredStringField_QC100619>(rules, id, QStringLiteral("PT_INFO_CHILD"));
        // Child rows take a key from the table's generator; the run row above has no such rule in
        // its chain.
        SheetAdd<TDSPRule_AutoInc>(rules, id, QStringLiteral("PT_INFO_CHILD"), QStringLiteral("AutoKey"));
        SheetAdd<TDSPRule_SmallIntToBool>(rules, id, QStringLiteral("AutoPost"));
        SheetAdd<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), QStringLiteral("PT_INFO_CHILD"));
        rules.Add(TDSPRule_ChildName::New(id));
        rules.Add(TDSPRule_NumOfChildren::New(id));
        SheetAdd<TDSPRule_UpdateStatus>(rules, id);
        SheetAdd<TDSPRule_PT_Info_Child_Write>(rules, id);
        SheetAdd<TDSPRule_ManualApplied>(rules, id);
    }
}

void SheetProcessInfo(IDSPRules& rules)
{
    // Only PRKey ties this row to the sheet, since the header belongs to the run and not to one
    // employee.
    const QString id = QStringLiteral("D_ProcessInfo");
    // The header is the sheet's own run, which a sheet neither adds nor
    // removes.
    SheetAdd<TDSPRule_MasterFields>(rules, id, QStringList { QStringLiteral("PRKey") });
    SheetAdd<TDSPRule_DisableInserts>(rules, id);
    SheetAdd<TDSPRule_DisableDeletes>(rules, id);
    SheetAdd<TDSPRule_MakeDirty>(rules, id);
    SheetAdd<TDSPRule_PT_Process_Write>(rules, id);
    SheetAdd<TDSPRule_ManualApplied>(rules, id);
}

// The detail chains of a layout, in the order the module adds them.
void SheetDetails(IDSPRules& rules, TSheetLayout layout)
{
    // True for 2009 and 2016 alike; the details and checks behind it are absent from a 2008 sheet.
    const bool from2009 = layout != TSheetLayout::MY2008;
    const QStringList workUnit { "WorkUnit", "Rate", "Amount" };
    const QStringList amount { "Amount" };
    SheetPayItem<TDSPRule_WA_Update>(rules, "D_Wages", "PT_WA", "AutoPost", true, true, workUnit);
    SheetItemChain(rules, "D_Allowance", "PT_AL", [&](IDSPRules& r, const QString& id) {
        SheetAdd<TDSPRule_SmallIntToBool>(r, id, QStringLiteral("AutoPost"));
        SheetAdd<TDSPRule_UpdateStatus>(r, id);
        r.Add(TDSPRule_Payroll::NewContribServices(id));
        SheetZero(r, id, workUnit);
        SheetRowVer(r, id, "PT_AL");
        // Added before the writer. A 2008 sheet takes its allowance codes without this rule.
        if (from2009)
            SheetAdd<TDSPRule_Allowance_CheckTaxCode>(r, id, QStringLiteral("Code"));
        SheetAdd<TDSPRule_AL_Update>(r, id);
    });
    SheetItemChain(
        rules, "D_Overtime", "PT_OT",
        [&](IDSPRules& r, const QString& id) {
            SheetAdd<TDSPRule_UpdateStatus>(r, id);
            r.Add(TDSPRule_Payroll::NewContribServices(id));
            SheetZero(r, id, { "WorkUnit", "Rate", "PayRate", "Amount" });
            SheetRowVer(r, id, "PT_OT");
            SheetAdd<TDSPRule_OT_Update>(r, id);
        },
        [](IDSPRules& r, const QString& id) { r.Add(TDSPRule_DayType::New(id, true)); });
    // From here on chains without contributions, such as the claims below, are written out or pass
    // false, so that no contribution switches are offered on them.
    SheetPayItem<TDSPRule_CO_Update>(rules, "D_Commission", "PT_CO", "AutoPost", true, true, workUnit);
    SheetItemChain(rules, "D_Claim", "PT_CL", [&](IDSPRules& r, const QString& id) {
        SheetAdd<TDSPRule_UpdateStatus>(r, id);
        SheetZero(r, id, amount);
        SheetRowVer(r, id, "PT_CL");
        SheetAdd<TDSPRule_CL_Update>(r, id);
        SheetAdd<TDSPRule_Claim_RowVersion>(r, id);
        r.Add(TDSPRule_ZevodavIviri_AttachmentCount::New(id, QStringLiteral("Attachments")));
    });
    // Counts leave days where the wages count work units, and has no flag to turn into a boolean.
    SheetPayItem<TDSPRule_PL_Update>(rules, "D_PaidLeave", "PT_PL", nullptr, true, true, { "LeaveDay", "Rate", "Amount" });
    // Director fees and bonuses share one chain and differ only in table and writer. Their flag is
    // Arrear, where most other items have AutoPost.
    for (const auto& [dataSet, table] : { std::pair { "D_Director", "PT_DT" }, { "D_Bonus", "PT_BO" } }) {
        // Compares the text through QLatin1String; comparing the two char pointers would depend on
        // where the literals are stored.
        const bool director = QLatin1String(dataSet) == QLatin1String("D_Director");
        SheetItemChain(
            rules, dataSet, table,
            [&](IDSPRules& r, const QString& id) {
                SheetAdd<TDSPRule_SmallIntToBool>(r, id, QStringLiteral("Arrear"));
                SheetAdd<TDSPRule_UpdateStatus>(r, id);
                r.Add(TDSPRule_Payroll::NewContribServices(id));
                SheetZero(r, id, amount);
                SheetRowVer(r, id, table);
                if (director)
                    SheetAdd<TDSPRule_DT_Update>(r, id);
                else
                    SheetAdd<TDSPRule_BO_Update>(r, id);
                // The 2008 and 2009 layouts add a second rule after the writer, of their own kind.
                // 2016 has an empty case on purpose of the layout: its two contribution fields are
                // added below for display instead.
                switch (layout) {
                case TSheetLayout::MY2008:
                    if (director)
                        SheetAdd<TDSPRule_DT_MY2008_Update>(r, id);
                    else
                        SheetAdd<TDSPRule_BO_MY2008_Update>(r, id);
                    break;
                case TSheetLayout::MY2009:
                    if (director)
                        SheetAdd<TDSPRule_DT_MY2009_Update>(r, id);
                    else
                        SheetAdd<TDSPRule_BO_MY2009_Update>(r, id);
                    break;
                case TSheetLayout::MY2016:
                    break;
                }
            },
            [&](IDSPRules& r, const QString& id) {
                // 2016 shows the payment's contributions for reference only.
                if (layout == TSheetLayout::MY2016) {
                    r.Add(TDSPRule_BcdField::New(id, QStringLiteral("EPFAmount")));
                    r.Add(TDSPRule_BcdField::New(id, QStringLiteral("PCBAmount")));
                }
            });
    }
    if (from2009) {
        SheetItemChain(rules, "D_AdvancePaid", "PT_AD", [](IDSPRules& r, const QString& id) {
            // A second generated number beside TransKey: the group number comes from its own
            // generator, so it runs independently of the row keys.
            SheetAdd<TDSPRule_AutoInc>(r, id, QStringLiteral("PT_AD_GROUPNO"), QStringLiteral("GroupNo"));
            SheetAdd<TDSPRule_UpdateStatus>(r, id);
            SheetZero(r, id, { "Amount" });
            SheetRowVer(r, id, "PT_AD");
            // The three checks stand ahead of the posting and the writer, so an advance with a
            // wrong date or sign is met by them first.
            SheetAdd<TDSPRule_AdvancePaid_CheckMonthEnd>(r, id, true);
            SheetAdd<TDSPRule_AdvancePaid_CheckPostDate>(r, id);
            SheetAdd<TDSPRule_AdvancePaid_CheckSign>(r, id);
            SheetAdd<TDSPRule_AdvancePaid_Posting>(r, id);
            SheetAdd<TDSPRule_AA_Update>(r, id);
        });
        SheetItemChain(rules, "D_Compensation", "PT_CP", [](IDSPRules& r, const QString& id) {
            SheetAdd<TDSPRule_UpdateStatus>(r, id);
            // Each option is one bit of ContribAttr: 131 is 1 + 2 + 128, so EPF, SOCSO and EIS are
            // on. Bits 4, 8 and 32 have no option on this data set.
            for (const auto& [option, bit] : { std::pair { "EPF", 1 }, { "SOCSO", 2 }, { "HRDF", 16 }, { "PA", 64 }, { "EIS", 128 } })
                SheetAdd<TDSPRule_IntegerOptions>(r, id, QStringLiteral("ContribAttr"), QLatin1String(option), bit);
            SheetZero(r, id, { "Amount" });
            SheetRowVer(r, id, "PT_CP");
            SheetAdd<TDSPRule_CP_Update>(r, id);
        });
    }
    // Uses the same table as "D_Allowance", so both draw keys and versions from PT_AL, but it has
    // a writer of its own and no status rule.
    SheetItemChain(rules, "D_BorneAllowance", "PT_AL", [&](IDSPRules& r, const QString& id) {
        SheetAdd<TDSPRule_SmallIntToBool>(r, id, QStringLiteral("AutoPost"));
        r.Add(TDSPRule_Payroll::NewContribServices(id));
        SheetZero(r, id, workUnit);
        SheetRowVer(r, id, "PT_AL");
        SheetAdd<TDSPRule_BorneAllowance_Update>(r, id);
    });
    SheetItemChain(rules, "D_Loan", "PT_LO", [&](IDSPRules& r, const QString& id) {
        SheetAdd<TDSPRule_UpdateStatus>(r, id);
        SheetZero(r, id, amount);
        SheetRowVer(r, id, "PT_LO");
        SheetAdd<TDSPRule_Loan_Posting>(r, id);
        SheetAdd<TDSPRule_LO_Update>(r, id);
    });
    SheetItemChain(rules, "D_Deduction", "PT_DE", [&](IDSPRules& r, const QString& id) {
        SheetAdd<TDSPRule_UpdateStatus>(r, id);
        SheetAdd<TDSPRule_SmallIntToBool>(r, id, QStringLiteral("AutoPost"));
        r.Add(TDSPRule_Payroll::NewContribServices(id));
        SheetZero(r, id, workUnit);
        SheetRowVer(r, id, "PT_DE");
        SheetAdd<TDSPRule_DE_Update>(r, id);
    });
    SheetItemChain(
        rules, "D_UnpaidLeave", "PT_UL",
        [](IDSPRules& r, const QString& id) {
            SheetAdd<TDSPRule_UpdateStatus>(r, id);
            r.Add(TDSPRule_Payroll::NewContribServices(id));
            // LeaveDay is not among the zeroed fields, as it is in paid leave; the leave-day rule
            // below deals with it.
            SheetZero(r, id, { "Rate", "Amount" });
            SheetRowVer(r, id, "PT_UL");
            SheetAdd<TDSPRule_UnpaidLeave_CheckCode>(r, id);
            SheetAdd<TDSPRule_UnpaidLeave_CheckLeaveDay>(r, id);
            SheetAdd<TDSPRule_UL_Update>(r, id);
        },
        [](IDSPRules& r, const QString& id) { SheetAdd<TDSPRule_UnpaidLeave_Posting>(r, id); });
    SheetPayItem<TDSPRule_TP_Update>(rules, "D_CP38", "PT_TP", nullptr, true, false, amount);
    // These rows can be seen but not changed: inserts, edits and deletes are all disabled, so the
    // chain needs no key generator, row version or writer.
    if (from2009) {
        const QString id = QStringLiteral("D_AdvanceDeduct");
        SheetAdd<TDSPRule_UpdateStatus>(rules, id);
        SheetAdd<TDSPRule_Amount_Read>(rules, id);
        SheetAdd<TDSPRule_DisableInserts>(rules, id);
        SheetAdd<TDSPRule_DisableEdits>(rules, id);
        SheetAdd<TDSPRule_DisableDeletes>(rules, id);
        SheetAdd<TDSPRule_ManualApplied>(rules, id);
        rules.Add(TDSPRule_GUID::New(id));
    }
    // "D_EE" and "D_ER" are two views of PT_EP, and "D_SE" and "D_SR" of PT_SO. Each pair shares
    // its table's key generator and version handling and differs only in the writer.
    SheetPayItem<TDSPRule_EE_Update>(rules, "D_EE", "PT_EP", "AutoPost", true, false, {});
    SheetPayItem<TDSPRule_ER_Update>(rules, "D_ER", "PT_EP", "AutoPost", true, false, {});
    SheetPayItem<TDSPRule_SE_Update>(rules, "D_SE", "PT_SO", "AutoPost", true, false, {});
    SheetPayItem<TDSPRule_SR_Update>(rules, "D_SR", "PT_SO", "AutoPost", true, false, {});
    SheetPayItem<TDSPRule_PC_Update>(rules, "D_PC", "PT_PC", "AutoPost", true, false, {});
    SheetRunInfo(rules, layout);
    if (from2009) {
        SheetItemChain(rules, "D_TaxBenefit", "PT_TB", [](IDSPRules& r, const QString& id) {
            SheetAdd<TDSPRule_SmallIntToBool>(r, id, QStringLiteral("AutoPost"));
            SheetAdd<TDSPRule_UpdateStatus>(r, id);
            // The only contribution switch of a tax benefit, on bit 4 of ContribAttr.
            SheetAdd<TDSPRule_IntegerOptions>(r, id, QStringLiteral("ContribAttr"), QStringLiteral("PCB"), 4);
            SheetRowVer(r, id, "PT_TB");
            SheetAdd<TDSPRule_TB_Update>(r, id);
        });
        SheetItemChain(rules, "D_TaxDeduction", "PT_TD", [](IDSPRules& r, const QString& id) {
            SheetAdd<TDSPRule_SmallIntToBool>(r, id, QStringLiteral("AutoPost"));
            SheetAdd<TDSPRule_UpdateStatus>(r, id);
            SheetZero(r, id, { "Attr" });
            SheetRowVer(r, id, "PT_TD");
            SheetAdd<TDSPRule_TD_Update>(r, id);
        });
    }
    SheetProcessInfo(rules);
}

} // namespace

void TDSM_PaySheet_MY2008::DoCreateServices(IDSPRules& rules)
{
    SheetMain<TDSPRule_PaySheet_MY2008_Read, TDSPRule_PaySheet_MY2008_Update>(rules);
    SheetDetails(rules, TSheetLayout::MY2008);
}

void TDSM_PaySheet_MY2009::DoCreateServices(IDSPRules& rules)
{
    SheetMain<TDSPRule_PaySheet_MY2009_Read, TDSPRule_PaySheet_MY2009_Update>(rules);
    SheetDetails(rules, TSheetLayout::MY2009);
}

// Takes the same main-row rules as 2009, so a change to those reaches both sheets. What sets 2016
// apart lies in the layout passed to SheetDetails.
void TDSM_PaySheet_MY2016::DoCreateServices(IDSPRules& rules)
{
    SheetMain<TDSPRule_PaySheet_MY2009_Read, TDSPRule_PaySheet_MY2009_Update>(rules);
    SheetDetails(rules, TSheetLayout::MY2016);
}

// A sheet is read and written with the right to open a payroll, as the
// processed items of the run are.
TDSPAccess TDSM_PaySheet_MY2008::Access() const
{
    return PayrollProcessedItemAccess();
}

TDSPAccess TDSM_PaySheet_MY2009::Access() const
{
    return PayrollProcessedItemAccess();
}

TDSPAccess TDSM_PaySheet_MY2016::Access() const
{
    return PayrollProcessedItemAccess();
}
