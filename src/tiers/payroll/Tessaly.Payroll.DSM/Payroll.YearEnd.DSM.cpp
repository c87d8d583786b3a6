/*
 * Builds the rule lists of the year-end and pay-run modules and states who may use each of them.
 * Tax receipts and opening balances are saved by their own write rules, because a row on the
 * screen is not a row of the table: a month's row holds two receipts, and an employee's row holds
 * many balances. For both, a read rule sends the year, and for balances the employee, as dataset
 * properties, and the write rule looks for the same names among the delta's optional parameters.
 * Each write compares what the client read with what is stored before it changes anything, and
 * then marks the row as applied.
 */
#include "Payroll.YearEnd.DSM.h"

#include "DataSnap.Errors.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.Locks.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DBBroker.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.MY.OpeningBalance.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.ResStr.PayRun.h"
#include "SQL.Clauses.h"
#include "Payroll.Reach.h"

namespace {

// A parameter that is absent and one that is null both come back as an empty text.
QString YearEndParamText(const TDBParams& params, const char* name)
{
    const TVariant* v = params.Find(QLatin1String(name));
    return v && !v->IsNull() ? v->AsString() : QString();
}

// For values a save can't do without: absent or null, the parameter stops the save with an error
// that names it, so callers may use the result without a null test.
TVariant YearEndOptional(const TDSPDelta& delta, const char* name)
{
    const TVariant* v = delta.OptionalParams().Find(QLatin1String(name));
    if (!v || v->IsNull())
        throw EUserError(QStringLiteral("Parameter %1 not found").arg(QLatin1String(name)));
    return *v;
}

// Base64 over UTF-8 leaves only ASCII characters, whatever letters the text holds. "A1", for
// instance, becomes "QTE=".
QString YearEndBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// The exact reverse of YearEndBase64; the two must change together, or the employee's code sent
// out by the read rule no longer matches when it returns.
QString YearEndFromBase64(const TVariant& value)
{
    return QString::fromUtf8(QByteArray::fromBase64(value.AsString().toLatin1()));
}

// Zero and no value are both an empty balance.
bool YearEndEmpty(const TVariant& v)
{
    // The null test comes first, so the amount is converted only when there is one.
    return v.IsNull() || v.AsCurrency() == Currency();
}

QString PayrollRightOf(const char16_t* id)
{
    return QString::fromUtf16(id);
}

} // namespace

// The client may only edit the month rows. Receipts are still created and removed in TAX_RECEIPT,
// but by the write rule, out of an edit of the month they belong to.
void TDSM_Tax_Receipt::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_UpdateStatus>());
    rules.Add(std::make_shared<TDSPRule_DisableInserts>());
    rules.Add(std::make_shared<TDSPRule_DisableDeletes>());
    rules.Add(std::make_shared<TDSPRule_Tax_Receipt_GetProperties>());
    rules.Add(std::make_shared<TDSPRule_Tax_Receipt_Write>());
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
}

void TDSPRule_Tax_Receipt_GetProperties::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    const TVariant* year = params.Find(QStringLiteral("Year"));
    // Without a Year parameter the property is still sent, as null; a save that brings that null
    // back is refused by YearEndOptional.
    properties.push_back({ QStringLiteral("Year"), year ? *year : TVariant(), true });
}

namespace {
// The stored and the read value of a receipt's field are the same.
bool TaxReceiptSame(const TVariant& stored, const TVariant& read)
{
    // Two nulls are equal and a null differs from any value, an empty text included; otherwise the
    // texts are compared.
    return stored.IsNull() || read.IsNull() ? stored.IsNull() == read.IsNull() : stored.AsString() == read.AsString();
}
} // namespace

// Treats one month's row as two separate receipts, one pass of the loop for each kind. Each pass
// compares the stored receipt with the one read, then inserts, deletes or updates it.
void TDSPRule_Tax_Receipt_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // The position in this array is what is stored as DocType, 0 for PCB and 1 for CP38, and the
    // names are the prefixes of the dataset's fields. Reordering them would attach receipts to the
    // wrong kind.
    const char* const kinds[] = { "PCB", "CP38" };
    const TVariant year = YearEndOptional(delta, "Year"), month = delta.OldValue(QStringLiteral("PayMonth"));
    for (int type = 0; type < 2; ++type) {
        const QString k = QLatin1String(kinds[type]);
        const QString autoKey = k + QStringLiteral("_AutoKey"), docNo = k + QStringLiteral("_DocNo"), docDate = k + QStringLiteral("_DocDate"),
                      amount = k + QStringLiteral("_Amount");
        // A kind with none of its three fields touched is neither compared nor written, so an edit
        // of the PCB receipt isn't refused because someone changed the CP38 one.
        if (!delta.IsAssigned(docNo) && !delta.IsAssigned(docDate) && !delta.IsAssigned(amount))
            continue;
        // A null key means the client saw no receipt of this kind in the month; it decides both
        // the comparison and the statement below.
        const TVariant oldKey = delta.OldValue(autoKey);
        // The month's receipt of the kind as stored, taken, of the kinds as
        // the year's list reads them (no kind: PCB): the one the client read,
        // by its key, as read; or, where it read none, none at all.
        const QString ofKind = type == 0 ? QStringLiteral("COALESCE(DocType, 0) = 0") : QStringLiteral("COALESCE(DocType, 0) <> 0");
        bool same = true;
        if (oldKey.IsNull()) {
            // Any row found here was added after the client read the month, so the save is refused
            // instead of adding a second receipt.
            same = broker->Open(QStringLiteral("SELECT AutoKey FROM TAX_RECEIPT WHERE PayYear = ? AND PayMonth = ? AND %1 WITH LOCK").arg(ofKind), { year, month })->Eof();
        } else {
            // The key must still belong to the same year, month and kind. A receipt deleted
            // meanwhile gives no row, which counts as changed, and the fields are then not read.
            const IDSPtr stored = broker->Open(
                QStringLiteral("SELECT DocNo, DocDate, Amount FROM TAX_RECEIPT WHERE AutoKey = ? AND PayYear = ? AND PayMonth = ? AND %1 WITH LOCK").arg(ofKind),
                { oldKey, year, month });
            same = !stored->Eof() && TaxReceiptSame(stored->Field(0)->AsVariant(), delta.OldValue(docNo))
                && TaxReceiptSame(stored->Field(1)->AsVariant(), delta.OldValue(docDate)) && TaxReceiptSame(stored->Field(2)->AsVariant(), delta.OldValue(amount));
        }
        if (!same)
            throw ERecordChanged(FormatResString(rc_RowChangedByAnotherUser, { FormatResString(rc_TaxReceiptWords, { k, month.AsString(), year.AsString() }) }),
                QStringLiteral("TAX_RECEIPT"), oldKey.AsString());
        if (oldKey.IsNull()) {
            // The new key is also put into the delta, so the month's row carries it and a later
            // edit finds the receipt by key.
            const int64_t key = broker->NextValue(QStringLiteral("TAX_RECEIPT"));
            delta.SetNewValue(autoKey, TVariant(key));
            broker->Execute(QStringLiteral("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, DocDate, Amount) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { key, year, month, type, delta.Value(docNo), delta.Value(docDate), delta.Value(amount) });
        } else if (delta.Value(docDate).IsNull() && delta.Value(amount).IsNull() && delta.Value(docNo).AsString().isEmpty()) {
            // Clearing number, date and amount removes the receipt, and the key is set to null to
            // match. An amount of 0 is not null, so it keeps the receipt.
            broker->Execute(QStringLiteral("DELETE FROM TAX_RECEIPT WHERE AutoKey = ?"), { oldKey });
            delta.SetNewValue(autoKey, TVariant());
        } else {
            auto update = std::make_shared<TSQLUpdateClause>(QStringLiteral("TAX_RECEIPT"));
            // Only the columns the client assigned are written; the others were found unchanged
            // above and stay as they are.
            for (const auto& [field, column] : { std::pair { docNo, "DocNo" }, std::pair { docDate, "DocDate" }, std::pair { amount, "Amount" } })
                if (delta.IsAssigned(field))
                    update->AddValue(QLatin1String(column), SQLParam(delta.NewValue(field)));
            update->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("AutoKey"), SQLParam(oldKey)));
            broker->Execute(update);
        }
    }
    // Asks for the delta's changed values, such as a new or cleared key, to be passed on. The flag
    // is added with OR so options set earlier remain.
    options |= kDSPPropagateChanges;
    // The row is already written, and its fields, with PCB_ and CP38_ in front, are not columns of
    // the table.
    applied = true;
}

void TDSM_OpeningPayrollTrans::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_OpeningPayrollTrans_Read>());
    rules.Add(std::make_shared<TDSPRule_OpeningPayrollTrans_Write>());
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
    rules.Add(std::make_shared<TDSPRule_OpeningPayrollTrans_LifeInsurance>());
}

// Sends the employee in Base64, which both DoLock and DoBeforeUpdate of the write rule decode.
void TDSPRule_OpeningPayrollTrans_Read::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    const TVariant* year = params.Find(QStringLiteral("PayYear"));
    properties.push_back({ QStringLiteral("PayYear"), year ? *year : TVariant(), true });
    properties.push_back({ QStringLiteral("Employee"), TVariant(YearEndBase64(YearEndParamText(params, "Employee"))), true });
    // The lists as the data item made them for the year asked.
    const int y = year && !year->IsNull() ? year->AsInteger() : 0;
    // With no year the lists are made for year 0. The write rule builds the same lists again from
    // PayYear, so the year sent and the columns sent have to agree.
    properties.push_back({ QStringLiteral("TA_Fields"), TVariant(YearEndBase64(TOpeningBalanceColumns::Text(TOpeningBalanceColumns::TaxAllowances(y)))), true });
    properties.push_back({ QStringLiteral("TD_Fields"), TVariant(YearEndBase64(TOpeningBalanceColumns::Text(TOpeningBalanceColumns::TaxDeductions(y)))), true });
}

// Names the employee's HR_EMP row as the one to lock, which the comparison in DoBeforeUpdate
// relies on. If the parameter is absent no lock is added here, and DoBeforeUpdate then refuses the
// save.
void TDSPRule_OpeningPayrollTrans_Write::DoLock(const IDBConnectionPtr&, TDSPDelta& delta, TDSPLocks& locks)
{
    if (const TVariant* employee = delta.OptionalParams().Find(QStringLiteral("Employee")); employee && !employee->IsNull())
        locks.Add(QStringLiteral("HR_EMP"), QStringLiteral("Code"), TVariant(YearEndFromBase64(*employee)));
}

// Saves by replacement: every balance is compared with the stored one, then the employee's rows of
// the year are deleted and those with an amount inserted again. The comparison must be finished
// before the delete, since it is what keeps another user's figures from being lost.
void TDSPRule_OpeningPayrollTrans_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const int year = YearEndOptional(delta, "PayYear").AsInteger();
    const QString employee = YearEndFromBase64(YearEndOptional(delta, "Employee"));
    // A blank code is caught before the query; a code without an HR_EMP row is refused the same
    // way.
    if (employee.trimmed().isEmpty() || broker->Open(QStringLiteral("SELECT 1 FROM HR_EMP WHERE Code = ?"), { employee })->Eof())
        RaiseResString(rc_PayRunEmployeeNotFound, { employee });

    // The balances as stored now, by kind and code. The employee's row is
    // locked, so two saves of his balances follow each other: the second
    // finds what the first wrote, not what its user read, and is refused
    // rather than overwrite it.
    std::map<QString, Currency> stored;
    // Rows of the same kind and code are added up, as the screen has one field for them: 100 and
    // 50 under one code are compared as 150. The map key is kind, bar, code, and check must build
    // it the same way.
    for (auto rows = broker->Open(QStringLiteral("SELECT PIType, PICode, Amount FROM PT_TRANS_OB WHERE PayYear = ? AND Employee = ?"), { year, employee });
         !rows->Eof(); rows->Next())
        stored[rows->Field(0)->AsString() + u'|' + rows->Field(1)->AsString()] += rows->Field(2)->AsCurrency();
    // Compares one field as the client read it with the stored sum, and throws if they differ. A
    // field the delta doesn't have is passed over.
    const auto check = [&](const QString& field, const QString& type, const QString& code) {
        if (!delta.HasField(field))
            return;
        const TVariant read = delta.OldValue(field);
        const auto it = stored.find(type + u'|' + code);
        // No stored row counts as zero, and so does a null that was read: null against no row
        // passes, while 200 read against 250 stored is refused.
        const Currency now = it != stored.end() ? it->second : Currency();
        if ((read.IsNull() ? Currency() : read.AsCurrency()) == now)
            return;
        // Said as the clerk knows it: the employee's opening balances.
        const IDSPtr person = broker->Open(QStringLiteral("SELECT Name FROM HR_EMP WHERE Code = ?"), { employee });
        const QString whose = employee.trimmed(), name = person->Eof() || person->Field(0)->IsNull() ? QString() : person->Field(0)->AsString().trimmed();
        // The message shows code and name, or the code alone when the name is empty or merely
        // repeats it.
        const QString who = name.isEmpty() || name == whose ? whose : whose + u' ' + name;
        throw ERecordChanged(FormatResString(rc_RowChangedByAnotherUser, { LoadResString(rc_OpeningBalancesWords) + FormatResString(rc_RowOfEmployee, { who }) }),
            QStringLiteral("PT_TRANS_OB"), employee);
    };
    // For these balances the field's name is also the PIType, and there is no code.
    for (const QString& balance : TOpeningBalanceColumns::Balances())
        check(balance, balance, QString());
    for (const auto& c : TOpeningBalanceColumns::TaxAllowances(year))
        check(c.Field, QStringLiteral("AL"), c.ItemID);
    // ZAKAT is listed among the deductions but stored under its own kind, ZA, without a code. The
    // inserting loop further down makes the same exception; if the two differed, the next save
    // would compare the field with the wrong row.
    for (const auto& c : TOpeningBalanceColumns::TaxDeductions(year))
        if (c.ItemID.compare(QStringLiteral("ZAKAT"), Qt::CaseInsensitive) == 0)
            check(c.Field, QStringLiteral("ZA"), QString());
        else
            check(c.Field, QStringLiteral("TD"), c.ItemID);

    // Reached only when every comparison has passed. From here the delta is the only source of the
    // amounts.
    broker->Execute(QStringLiteral("DELETE FROM PT_TRANS_OB WHERE PayYear = ? AND Employee = ?"), { year, employee });

    const ISQLClausesPtr inserts = TSQLClauses::New();
    const auto add = [&](const QString& field, const QString& type, const QString& code) {
        if (!delta.HasField(field))
            return;
        // A field the user left alone still needs its old value, because its row has just been
        // deleted: 300 read and not edited is inserted again as 300.
        const TVariant amount = delta.IsAssigned(field) ? delta.NewValue(field) : delta.OldValue(field);
        // Zero and null leave no row, which the next save's comparison reads as zero again.
        if (YearEndEmpty(amount))
            return;
        auto insert = std::make_shared<TSQLInsertClause>(QStringLiteral("PT_TRANS_OB"));
        // The 0 only holds the place of the key; the inserts are collected first and numbered
        // together before they run.
        insert->AddValue(QStringLiteral("AutoKey"), TValueInt64::New(0));
        insert->AddValue(QStringLiteral("PayYear"), TValueInteger::New(year));
        insert->AddValue(QStringLiteral("Employee"), TValueString::New(employee));
        insert->AddValue(QStringLiteral("PIType"), TValueString::New(type));
        // A balance without a code is stored with a null PICode, not an empty text.
        insert->AddValue(QStringLiteral("PICode"), code.isEmpty() ? SQLParam(TVariant()) : TValueString::New(code));
        insert->AddValue(QStringLiteral("Amount"), TValueCurrency::New(amount.AsCurrency()));
        inserts->Add(insert);
    };
    for (const QString& balance : TOpeningBalanceColumns::Balances())
        add(balance, balance, QString());
    for (const auto& c : TOpeningBalanceColumns::TaxAllowances(year))
        add(c.Field, QStringLiteral("AL"), c.ItemID);
    for (const auto& c : TOpeningBalanceColumns::TaxDeductions(year))
        if (c.ItemID.compare(QStringLiteral("ZAKAT"), Qt::CaseInsensitive) == 0)
            add(c.Field, QStringLiteral("ZA"), QString());
        else
            add(c.Field, QStringLiteral("TD"), c.ItemID);
    // Built on the connection that ran the delete, so the inserts go through that same connection.
    const IDBBrokerPtr runBroker = TDBBroker::New(broker);
    // Goes over the collected inserts to fill AutoKey for PT_TRANS_OB, so it has to come after the
    // last add and before Execute.
    inserts->Accept(std::make_shared<TSQL_AutoKey_Range>(runBroker, QStringLiteral("AutoKey"), QStringLiteral("PT_TRANS_OB")));
    runBroker->Execute(inserts);
    applied = true;
}

// Refuses two combinations of amounts: TD_6000 with TD_6001, and TD_6001 with EW or EA. It writes
// nothing itself.
void TDSPRule_OpeningPayrollTrans_LifeInsurance::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // An amount counts as given only if the field is there and is neither null nor zero. With
    // TD_6001 at 100, an EW of 0 passes and an EW of 50 is refused.
    const auto given = [&](const char* field) { return delta.HasField(QLatin1String(field)) && !YearEndEmpty(delta.Value(QLatin1String(field))); };
    if (delta.HasField(QStringLiteral("TD_6000")) && delta.HasField(QStringLiteral("TD_6001")) && given("TD_6000") && given("TD_6001"))
        RaiseResString(rc_YouCannotEnterBothReliefLifeInsuranceAndRetiredCivilServantLifeInsurance);
    if (given("TD_6001") && (given("EW") || given("EA")))
        RaiseResString(rc_YouCannotEnterBothReliefRetiredCivilServantLifeInsuranceAndEPF);
}

void TDSM_Payroll_Trans::DoCreateServices(IDSPRules& rules)
{
    // A payment line is the employee's pay: his row first.
    rules.Add(TPayrollLocks::Employee(QString()));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    // Numbers AutoKey for PT_TRANS, the field the key rule above names as well.
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("PT_TRANS"), QStringLiteral("AutoKey")));
}

void TDSM_LastProcess::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
}

void TDSM_PayrollList::DoCreateServices(IDSPRules& rules)
{
    // A change sent to a list is refused in words rather than taken as
    // saved while nothing is written.
    rules.Add(std::make_shared<TDSPRule_DisableInserts>());
    // Inserts, edits and deletes each have a rule of their own, so all three are needed for the
    // list to be read-only.
    rules.Add(std::make_shared<TDSPRule_DisableEdits>());
    rules.Add(std::make_shared<TDSPRule_DisableDeletes>());
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
}

void TDSM_HRDF::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    // The row version is kept by the same AutoKey that the key rule names, on PT_HRDF.
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), QStringLiteral("PT_HRDF")));
}

// --- What the modules guard ----------------------------------------------------

namespace {
const QString kYearEndRunHeaders = QStringLiteral("pay runs' headers and counts, which the pay-run, report and calendar screens choose runs by");

// Shared by the modules that list runs. It is open to every user on the ground that it holds no
// employee's pay; a column with pay in such a list would make both reasons given here untrue.
TDSPAccess YearEndRunLists()
{
    return TDSPAccess::ReadByEveryUser(kYearEndRunHeaders, { PayrollRightOf(ar_Open_Payroll) })
        .NoEmployeeRows(QStringLiteral("a run's dates and counts, no employee's pay"));
}

// The starting point for modules that need the right to open payroll, which stands in both lists
// of rights. Callers then add whose rows are concerned, and that differs from module to module.
TDSPAccess YearEndOpenPayroll()
{
    const QString right = PayrollRightOf(ar_Open_Payroll);
    return TDSPAccess::Rights({ right }, { right });
}
} // namespace

TDSPAccess TDSM_Tax_Receipt::Access() const
{
    return YearEndOpenPayroll().NoEmployeeRows(QStringLiteral("the company's monthly tax remitted, its receipt numbers and totals"));
}

// The employee is taken from the request's Employee parameter, not from a column of the rows, as
// one request is about one person's balances.
TDSPAccess TDSM_OpeningPayrollTrans::Access() const
{
    return YearEndOpenPayroll().EmployeeOfRequest(QStringLiteral("Employee"));
}

// Here the rows themselves name the employee, in the Employee column; the employee lists below use
// Code instead.
TDSPAccess TDSM_Payroll_Trans::Access() const
{
    return YearEndOpenPayroll().EmployeeRows(QString(), QStringLiteral("Employee"));
}

TDSPAccess TDSM_LastProcess::Access() const
{
    return YearEndRunLists();
}

// The employees of a run, by its summaries and lines.
TDSPAccess TDSM_ProcessEmployee::Access() const
{
    // The run's tables are declared as read too, since the rows are employees while the choice of
    // them comes from PT_INFO and PT_TRANS.
    return YearEndOpenPayroll().EmployeeRows(QString(), QStringLiteral("Code")).ReadsToo(TDBReach().Reads({ QStringLiteral("PT_INFO"), QStringLiteral("PT_TRANS") }));
}

// The employees by their opening balances.
TDSPAccess TDSM_OpeningEmployee::Access() const
{
    return YearEndOpenPayroll().EmployeeRows(QString(), QStringLiteral("Code")).ReadsToo(TDBReach().Reads({ QStringLiteral("PT_TRANS_OB") }));
}

TDSPAccess TDSM_PendingCount::Access() const
{
    const QString right = PayrollRightOf(ar_Open_Pending_Payroll);
    // The right to make a new payroll is added to the first list only; the second keeps the
    // pending right alone. PendingDay, otherwise alike, doesn't accept it.
    return TDSPAccess::Rights({ right, PayrollRightOf(ar_New_Payroll) }, { right })
        .EmployeesByRules(QStringLiteral("counts the pending items of the employees the user may work with"))
        .ReadsToo(PayrollPendingReach().Reads({ QStringLiteral("PT_TRANS") }));
}

TDSPAccess TDSM_PendingDay::Access() const
{
    const QString right = PayrollRightOf(ar_Open_Pending_Payroll);
    return TDSPAccess::Rights({ right }, { right })
        .EmployeesByRules(QStringLiteral("the days of the pending items of the employees the user may work with"))
        .ReadsToo(PayrollPendingReach().Reads({ QStringLiteral("PT_TRANS") }));
}

TDSPAccess TDSM_ProcessorEmployee::Access() const
{
    // The right to make a new payroll stands in both lists, the right to open payroll in the first
    // only.
    return TDSPAccess::Rights({ PayrollRightOf(ar_New_Payroll), PayrollRightOf(ar_Open_Payroll) }, { PayrollRightOf(ar_New_Payroll) })
        .EmployeeRows(QString(), QStringLiteral("Code"))
        .ReadsToo(TDBReach().Reads({ QStringLiteral("PT_INFO"), QStringLiteral("PT_PROCESS") }));
}

TDSPAccess TDSM_ProcessBefore::Access() const
{
    return YearEndRunLists();
}

TDSPAccess TDSM_ProcessYear::Access() const
{
    return YearEndRunLists();
}

TDSPAccess TDSM_ProcessPeriod::Access() const
{
    return YearEndRunLists();
}

TDSPAccess TDSM_YearCount::Access() const
{
    // The years' tiles of Open Payroll: the opening balances it counts are
    // pay, so not every user's to read.
    return YearEndOpenPayroll()
        .NoEmployeeRows(QStringLiteral("the years' counts of runs and of employees with opening balances"))
        .ReadsToo(TDBReach().Reads({ QStringLiteral("PT_TRANS_OB") }));
}

TDSPAccess TDSM_HRDF::Access() const
{
    // Either HRDF right appears in the first list only; the second asks for the right to open
    // payroll.
    return TDSPAccess::Rights({ PayrollRightOf(ar_Open_Payroll), PayrollRightOf(ar_HRDF_Summary), PayrollRightOf(ar_Print_HRDF) }, { PayrollRightOf(ar_Open_Payroll) })
        .NoEmployeeRows(QStringLiteral("the company's levy of a pay month"));
}
