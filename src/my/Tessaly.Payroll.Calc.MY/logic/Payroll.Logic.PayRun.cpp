#include "Payroll.Logic.PayRun.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "DataSnap.Connections.h"
#include "DB.LaidOut.h"
#include "DB.MemDataSet.h"
#include "DB.Relay.h"
#include "DB.RowLock.h"
#include "Options.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Loan.DB.h"
#include "Payroll.Logic2008.h"
#include "Payroll.Logic2009.h"
#include "Payroll.Logic2012.h"
#include "Payroll.Logic2013.h"
#include "Payroll.Logic2016.h"
#include "Payroll.Logic2018.h"
#include "Payroll.Logic2019.h"
#include "Payroll.Logic2020.h"
#include "Payroll.Logic2022.h"
#include "Payroll.Logic2023.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY.Script.h"
#include "Payroll.MY.Trans.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.PayRun.Hooks.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.WorkTables.h"
#include "SQL.Clauses.h"

namespace {

const QString kLoader = QStringLiteral("Payroll.Loader.SQL.MY.");

// A bound text in a select list, cast so the database knows its type.
class TSQLBoundText final : public TSQLClause {
public:
    TSQLBoundText(QString value, int length)
        : FValue(std::move(value))
        , FLength(length)
    {
    }
    void Render(TSQLWriter& w) const override
    {
        w.Text(QStringLiteral("CAST("));
        w.Param(TVariant(FValue));
        w.Text(QStringLiteral(" AS VARCHAR(%1))").arg(FLength));
    }

private:
    QString FValue;
    int FLength;
};

IMY_PayrollFrequencyItemPtr RunItemOf(const IPayrollProcessorPtr& processor)
{
    return IntfCast<IMY_PayrollFrequencyItem>(processor->GetFrequency()->FindItem(processor->GetFrequencySeq()));
}

QString TextOf(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

// ---- The loader ----

void TMY_Payroll_Loader_2016::DefineTables()
{
    TPayroll_Loader::DefineTables();
    const IDBConnectionPtr c = FBroker->GetConnection();
    T_Pending_Trans = FTempTables->Take(c, HasPendingTaxColumns() ? PayrollWork::PayRunPending : PayrollWork::PayRunPending2008);
    T_Batch = FTempTables->Take(c, PayrollWork::CodeKeys);
}

void TMY_Payroll_Loader_2016::Load()
{
    TPayroll_Loader::Load();
    const IMY_PayrollFrequencyItemPtr item = RunItemOf(FProcessor);
    LoadPendingTrans(item->GetCalcDateFrom(), item->GetCalcDateTo());
    FDS.clear();
    Open(false, FDS);
    // How many employees the batches will give, for the run's progress: the
    // employee loader's joins counted without its columns and its order
    // (counted as a derived table, every row was sorted whole first).
    const ISQLClausePtr loaded = GetSQL(kLoader + QStringLiteral("Employee"), { TVariant(T_Employee) });
    ISQLClausePtr counted;
    if (const auto select = Supports<ISQLSelectClause>(loaded); select && !select->GetDistinct() && !select->GetHaving()) {
        const ISQLSelectClausePtr count = TSQLSelectClause::New();
        count->AddField(QStringLiteral("COUNT(*)"));
        for (int i = 0; i < select->FromCount(); ++i)
            count->AddFrom(select->GetFrom(i));
        count->SetWhere(select->GetWhere());
        counted = count;
    } else {
        const auto derived = std::make_shared<TSQLTextClauses>();
        derived->Add(QStringLiteral("SELECT COUNT(*) FROM ("));
        derived->Add(loaded);
        derived->Add(QStringLiteral(") L"));
        counted = derived;
    }
    FEmployeesLoading = FBroker->Open(counted)->Field(0)->AsInteger();
    FEmployeesNotLoaded.clear();
    FLastOfBatch.reset();
}

TMY_Payroll_BatchPtr TMY_Payroll_Loader_2016::LoadBatch(int aEmployees)
{
    const IDBConnectionPtr c = FBroker->GetConnection();
    // The batch's codes are written in a savepoint of the run's transaction
    // that is undone once the batch is read, so that the table is empty again
    // and holds nothing of the batches before: deleted, their rows would stay
    // (as versions the run's transaction keeps) and every later batch would
    // read through them. Nothing else is written before the undo.
    const IDBTransactionPtr savepoint = c->StartTransaction();
    // Table names are the run's own temporary tables; the codes are bound.
    const QString next = QStringLiteral("INSERT INTO %1 (Code) SELECT FIRST (?) Code FROM %2 %3 ORDER BY Code")
                             .arg(T_Batch, T_Employee, FLastOfBatch ? QStringLiteral("WHERE Code > ?") : QString());
    TDBParams params { aEmployees };
    if (FLastOfBatch)
        params.Add(*FLastOfBatch);
    if (c->Execute(next, params) == 0) {
        savepoint->Rollback();
        return nullptr;
    }
    // Each batch joins the wage types, contribution groups and payment
    // methods afresh: a run whose later batches would see another user's
    // change to them would pay its employees by two sets of rules.
    if (!FMasterRules)
        FMasterRules = MasterRules();
    auto batch = std::make_shared<TMY_Payroll_Batch>();
    Open(true, batch->FDS);
    if (MasterRules() != *FMasterRules)
        RaiseResString(rc_PayRunMasterChangedByAnotherUser);

    // The employee loader joins master data: a requested employee without it
    // gives no row. Such employees are reported, never dropped unseen.
    auto requested = TSQLSelectClause::New();
    requested->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s"), QStringList { T_Batch }));
    requested->AddOrderBy(QStringLiteral("Code"));
    const auto employees = IntfCast<IMemDataSet>(batch->FDS[QStringLiteral("EmployeeDS")]);
    for (const IDSPtr ds = FBroker->Open(requested); !ds->Eof(); ds->Next()) {
        const QString code = ds->Field(0)->AsString();
        if (employees->IsEmpty() || employees->Bucket(QStringLiteral("Employee"), code).empty())
            FEmployeesNotLoaded << code;
        FLastOfBatch = code;
    }
    savepoint->Rollback();
    ShareRunRows(*batch);
    employees->First();
    return batch;
}

void TMY_Payroll_Loader_2016::ShareRunRows(TMY_Payroll_Batch& aBatch) const
{
    // The records of the batch's employees, in the order the run read them.
    for (const char* property : { "OvertimeDS", "UnpaidLeaveDS", "PaidLeaveDS" }) {
        const auto all = Supports<IMemDataSet>(DS(QLatin1String(property)));
        if (!all)
            continue;
        const IMemDataSetPtr own = TMemDataSet::New(all->Name());
        own->AddFields(all->FieldDefs());
        const IDSPtr employees = aBatch.DS(QStringLiteral("EmployeeDS"));
        const IDSFieldPtr code = employees->FieldByName(QStringLiteral("Employee"));
        for (employees->First(); !all->IsEmpty() && !employees->Eof(); employees->Next())
            for (const int row : all->Bucket(QStringLiteral("Employee"), code->AsString())) {
                all->SetRecNo(row);
                own->AppendFrom(*all);
            }
        own->First();
        aBatch.FDS[QLatin1String(property)] = own;
    }
    // The scripts and the allowance master, whole (a few rows).
    for (const char* property : { "OvertimeScriptDS", "UnpaidLeaveScriptDS", "PaidLeaveScriptDS", "AllowanceMasterDS" }) {
        const IDSPtr all = DS(QLatin1String(property));
        if (!all)
            continue;
        const IMemDataSetPtr own = TMemDataSet::New(Supports<IMemDataSet>(all) ? Supports<IMemDataSet>(all)->Name() : QString());
        own->AddFields(all->FieldDefs());
        for (all->First(); !all->Eof(); all->Next())
            own->AppendFrom(*all);
        own->First();
        aBatch.FDS[QLatin1String(property)] = own;
    }
}

IDSPtr TMY_Payroll_Batch::DS(const QString& aName) const
{
    const auto it = FDS.find(aName);
    return it == FDS.end() ? nullptr : it->second;
}

QByteArray TMY_Payroll_Loader_2016::MasterRules() const
{
    // The columns the employee loader takes from each, by key.
    static const char* const reads[] = {
        "SELECT Code, Description, ContribAttr, UOM FROM HR_WA ORDER BY Code",
        "SELECT Code, EE_EPFRate, ER_EPFRate, STD2009, WorkingDayPerMonth, WorkingHourPerDay, WagesAsOTContrib, Attr FROM PR_Contrib ORDER BY Code",
        "SELECT Code, PayType, NetPay FROM PR_PM ORDER BY Code",
    };
    QByteArray rules;
    for (const char* sql : reads) {
        for (const IDSPtr ds = FBroker->GetConnection()->Open(QLatin1String(sql)); !ds->Eof(); ds->Next()) {
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const IDSFieldPtr f = ds->Field(i);
                rules += f->IsNull() ? QByteArray("\x01") : f->AsString().toUtf8();
                rules += '\0';
            }
            rules += '\n';
        }
        rules += '\f';
    }
    return rules;
}

void TMY_Payroll_Loader_2016::Open(bool aEmployeeRows, std::map<QString, IDSPtr>& aInto)
{
    const IMY_PayrollFrequencyItemPtr item = RunItemOf(FProcessor);
    const TVariant T(aEmployeeRows ? T_Batch : T_Employee), y(FProcessor->GetPayrollYear()), m(FProcessor->GetPayrollMonth()),
        d1(item->GetCalcDateFrom()), d2(item->GetCalcDateTo());
    const TVariant key(FProcessor->GetPRKey());
    struct TOpen {
        const char* Property;
        const char* Loader;
        TLoaderArgs Args;
        bool EmployeeRows;
    };
    // The refusals read every employee of the run before any is computed;
    // the scripts and allowance types name none. The month's overtime and
    // leave records are found by reading through every record of their kind,
    // so they are read once for the run, not once a batch.
    const TOpen opens[] {
        { "EmployeeDS", "Employee", { T }, true },
        { "AllowanceDS", "Allowance", { T }, true },
        { "DeductionDS", "Deduction", { T }, true },
        { "TaxBenefitDS", "TaxBenefit", { T }, true },
        { "ChildDS", "Child", { T }, true },
        { "PendingDS", "Pending", { TVariant(T_Pending_Trans), T }, true },
        { "PrevTransDS", "Previous.Trans", { T, y, m }, true },
        { "OvertimeDS", "Overtime", { T, d1, d2 }, false },
        { "OvertimeScriptDS", "Overtime.Script", {}, false },
        { "UnpaidLeaveDS", "UnpaidLeave", { T, d1, d2 }, false },
        { "UnpaidLeaveScriptDS", "UnpaidLeave.Script", {}, false },
        { "YTD_RemunerationDS", "YTD.Tax", { T, y, m }, true },
        { "YTD_Tax_DeductionDS", "YTD.Tax.Deduction", { T, y, m }, true },
        { "OpeningBalanceDS", "Opening.Balance", { T, y }, true },
        { "YTD_Allowance_TaxCodeDS", "YTD.Allowance.TaxCode", { T, y, m }, true },
        { "PreviousTransAllowanceTaxCodeDS", "Previous.Trans.Allowance.TaxCode", { T, y, m }, true },
        { "PreviousAutoTransTaxDeductionDS", "Previous.AutoTrans.TaxDeduction", { T, y, m }, true },
        { "EmployeeMonthEndDS", "Employee.MonthEnd", { T, y, m }, false },
        { "PaidLeaveDS", "PaidLeave", { T, d1, d2 }, false },
        { "PaidLeaveScriptDS", "PaidLeave.Script", {}, false },
        { "AllowanceMasterDS", "Allowance.Master", {}, false },
        { "EmployeeSameMonthProcessDS", "Employee.SameMonthProcess", { T, y, m, key }, false },
        { "ToDateRemunerationDS", "ToDate.Remuneration", { T, y, m }, true },
        { "TMSErrorRecordsDS", "TMS.ErrorRecords", { T, d1, d2 }, false },
    };
    for (const TOpen& o : opens) {
        const QString property = QLatin1String(o.Property);
        if (o.EmployeeRows != aEmployeeRows || !Opens(property))
            continue;
        aInto[property] = FBroker->Open(GetSQL(kLoader + QLatin1String(o.Loader), o.Args));
    }
}

bool TMY_Payroll_Loader_2016::Opens(const QString&) const
{
    return true;
}

bool TMY_Payroll_Loader_2016::TakesPending(const QString&) const
{
    return true;
}

bool TMY_Payroll_Loader_2012::Opens(const QString& aProperty) const
{
    return aProperty != u"PreviousAutoTransTaxDeductionDS" && aProperty != u"TMSErrorRecordsDS";
}

bool TMY_Payroll_Loader_2008::Opens(const QString& aProperty) const
{
    static const QStringList opened { "EmployeeDS", "AllowanceDS", "DeductionDS", "ChildDS", "PendingDS", "PrevTransDS", "OvertimeDS",
        "OvertimeScriptDS", "UnpaidLeaveDS", "UnpaidLeaveScriptDS", "EmployeeMonthEndDS", "PaidLeaveDS", "PaidLeaveScriptDS",
        "AllowanceMasterDS", "EmployeeSameMonthProcessDS" };
    return opened.contains(aProperty);
}

bool TMY_Payroll_Loader_2008::TakesPending(const QString& aPIType) const
{
    static const QStringList taken { "WA", "BO", "CO", "AL", "DE", "LO", "DT", "TP" };
    return taken.contains(aPIType);
}

IDSPtr TMY_Payroll_Loader_2016::DS(const QString& aName) const
{
    const auto it = FDS.find(aName);
    return it == FDS.end() ? nullptr : it->second;
}

void TMY_Payroll_Loader_2016::LoadPendingTrans(TDateTime aFrom, TDateTime aTo)
{
    const IMY_PayrollFrequencyItemPtr i = RunItemOf(FProcessor);
    struct TRow {
        bool On;
        const char* PIType;
        const char* Table;
        bool Code, ContribAttr, TaxCode, DeductionType;
        QStringList Codes;
    };
    // Source tables are named here, never taken from outside.
    const TRow rows[] = {
        { i->GetCalcWages(), "WA", "PT_WA", true, true, false, false, {} },
        { i->GetCalcBonus(), "BO", "PT_BO", false, true, false, false, {} },
        { i->GetCalcCommission(), "CO", "PT_CO", true, true, false, false, {} },
        { i->GetCalcAllowance(), "AL", "PT_AL", true, true, true, false, i->GetAllowances() },
        { i->GetCalcDeduction(), "DE", "PT_DE", true, true, false, true, i->GetDeductions() },
        { i->GetCalcAdvancePaid(), "AA", "PT_AD", false, false, false, false, {} },
        { i->GetCalcAdvanceDeduct(), "AD", "PT_AD", false, false, false, false, {} },
        { i->GetCalcLoan(), "LO", "PT_LO", false, false, false, false, {} },
        { i->GetCalcDirector(), "DT", "PT_DT", false, true, false, false, {} },
        { i->GetCalcTaxCP38(), "TP", "PT_TP", false, false, false, false, {} },
        { i->GetCalcCompensation(), "CP", "PT_CP", false, true, false, false, {} },
        { i->GetCalcTaxBenefit(), "TB", "PT_TB", true, true, false, false, {} },
        { i->GetCalcTaxDeduction(), "TD", "PT_TD", true, false, false, false, {} },
    };
    // Every kind taken over in one statement, its selects joined by UNION
    // ALL: the run's fixed work before its first employee, where each kind
    // was a statement of its own to prepare and run.
    const auto selects = std::make_shared<TSQLTextClauses>();
    for (const TRow& r : rows) {
        if (!r.On || !TakesPending(QLatin1String(r.PIType)))
            continue;
        if (selects->Count() > 0)
            selects->Add(QStringLiteral("UNION ALL"));
        selects->Add(PendingTransOf(QLatin1String(r.PIType), QLatin1String(r.Table), aFrom, aTo, r.Code, r.ContribAttr, r.TaxCode,
            r.DeductionType, r.Codes));
    }
    if (selects->Count() == 0)
        return;
    const bool taxColumns = HasPendingTaxColumns();
    auto insert = std::make_shared<TSQLInsertClause>(T_Pending_Trans);
    for (const char* column : { "TransKey", "Employee", "Project", "Job", "Task", "Code", "Amount", "ContribAttr", "TaxCode", "DeductionType",
             "PIType", "Wages", "EE_EPFRate", "TaxCategory", "PayYear", "Arrear" }) {
        const QString name = QLatin1String(column);
        if (taxColumns || (name != u"TaxCode" && name != u"DeductionType" && name != u"Arrear"))
            insert->AddColumn(name);
    }
    insert->SetSelect(selects);
    FBroker->Execute(insert);
}

ISQLSelectClausePtr TMY_Payroll_Loader_2016::PendingTransOf(const QString& aPIType, const QString& aTable, TDateTime aFrom, TDateTime aTo,
    bool aCode, bool aContribAttr, bool aTaxCode, bool aDeductionType, const QStringList& aCodes) const
{
    const bool remuneration = aPIType.compare(u"BO", Qt::CaseInsensitive) == 0 || aPIType.compare(u"DT", Qt::CaseInsensitive) == 0;
    auto s = TSQLSelectClause::New();
    for (const char* column : { "A.TransKey", "A.Employee", "A.Project", "A.Job", "A.Task" })
        s->AddField(QLatin1String(column));
    s->AddField(aCode ? QStringLiteral("A.Code") : QStringLiteral("NULL"), QStringLiteral("Code"));
    s->AddField(aPIType == u"AD" ? QStringLiteral("A.Amount * -1") : QStringLiteral("A.Amount"), QStringLiteral("Amount"));
    s->AddField(aContribAttr ? QStringLiteral("A.ContribAttr") : QStringLiteral("0"), QStringLiteral("ContribAttr"));
    const bool taxColumns = HasPendingTaxColumns();
    if (taxColumns) {
        s->AddField(aTaxCode ? QStringLiteral("A.TaxCode") : QStringLiteral("NULL"), QStringLiteral("TaxCode"));
        s->AddField(aDeductionType ? QStringLiteral("A.DeductionType") : QStringLiteral("0"), QStringLiteral("DeductionType"));
    }
    s->AddField(std::make_shared<TSQLBoundText>(aPIType, 2), QStringLiteral("PIType"));
    QStringList remunerationColumns { "Wages", "EE_EPFRate", "TaxCategory", "PayYear" };
    if (taxColumns)
        remunerationColumns << QStringLiteral("Arrear");
    for (const QString& column : remunerationColumns)
        s->AddField(remuneration ? QStringLiteral("A.") + column : QStringLiteral("NULL"), column);
    s->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { aTable }),
            std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Employee }),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), "B.Code")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS C")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.TransKey"), "C.TransKey"),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.PIType"), TValueString::New(aPIType)) })));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.PostDate"), TValueDate::New(aFrom), TValueDate::New(aTo)));
    where->Add(std::make_shared<TSQLNullPredicate>(QStringLiteral("C.TransKey")));
    if (aPIType == u"AA")
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Sign"), TValueInteger::New(1)));
    if (aPIType == u"AD")
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Sign"), TValueInteger::New(-1)));
    if (aCode && !aCodes.isEmpty())
        where->Add(std::make_shared<TSQLINPredicate>(QStringLiteral("A.Code"), aCodes));
    s->SetWhere(where);
    return s;
}

// ---- The processor ----

TMY_PayrollProcessor_Run::TMY_PayrollProcessor_Run(const IPayrollFrequencyPtr& aFrequency, IDBBrokerPtr aBroker, const TTempTable& aTempTables)
    : TPayrollProcessor(aFrequency)
    , FBroker(std::move(aBroker))
    , FTempTables(std::make_unique<TTempTable>(aTempTables))
{
}

TMY_PayrollProcessor_Run::~TMY_PayrollProcessor_Run() = default;

void TMY_PayrollProcessor_Run::Execute()
{
    const IDBConnectionPtr connection = FBroker->GetConnection();
    const IPayrollProcessorPtr self = Self<IPayrollProcessor>(this);
    // The run's work tables go back as it ends, however it ends; emptied in
    // a transaction of the caller's, they are empty once that one ends too.
    struct TReleaseTables {
        TTempTable& Tables;
        ~TReleaseTables()
        {
            try {
                Tables.ReleaseAll();
            } catch (...) {
                // The next run on the connection empties what it takes.
            }
        }
    } releaseTables { *FTempTables };
    const std::unique_ptr<TMY_Payroll_Loader_2016> loader = NewLoader(*FTempTables, self);
    loader->DefineTables();
    // A transaction of the caller's makes this one a savepoint inside it;
    // then the caller decides, and a run that had to wait is not retried.
    const bool own = !connection->InTransaction();

    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        const IDBTransactionPtr transaction = connection->StartTransaction();
        try {
            TakeMonth();
        } catch (const EDBError& e) {
            transaction->Rollback();
            if (own && attempt < kAttempts && (e.IsLockConflict() || e.IsUniqueViolation()))
                continue;
            throw;
        }
        RunInTransaction(*loader);
        transaction->Commit();
        if (own)
            MeasureTransIndexes(connection);
        return;
    }
}

// A run adds the most rows, so it measures the PT_TRANS indexes again once
// it has committed (a run inside a caller's transaction leaves that to the
// caller, who commits).
void TMY_PayrollProcessor_Run::MeasureTransIndexes(const IDBConnectionPtr& connection)
{
    MeasurePayRunIndexes(connection);
}

// The pay month's PT_HRDF row, taken first: another run of the month waits
// here until this one ends. A month without one gets it now (Status 1, the
// company's rate), as the HRDF step would make it.
void TMY_PayrollProcessor_Run::TakeMonth()
{
    const IDBConnectionPtr c = FBroker->GetConnection();
    const TDBParams month { GetPayrollMonth(), GetPayrollYear() };
    if (c->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = Status WHERE PayMonth = ? AND PayYear = ?"), month) > 0)
        return;
    const IDSPtr profile = c->Open(QStringLiteral("SELECT HRDFRate FROM V_SY_PROFILE"));
    const Currency rate = profile->Eof() ? Currency() : profile->Field(0)->AsCurrency();
    c->Execute(QStringLiteral("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (?, ?, ?, ?, 1)"),
        { c->NextValue(QStringLiteral("PT_HRDF")), GetPayrollMonth(), GetPayrollYear(), rate });
}

// The employees the run may pay, after its month: its list, or every
// employee. A write of an employee's pay takes his row first too, so it waits
// here for the run, and the run for a write that came first, whose rows the
// loading then reads.
void TMY_PayrollProcessor_Run::TakeEmployees()
{
    const IDBConnectionPtr c = FBroker->GetConnection();
    if (!HasEmployees()) {
        TDBRowLock::TakeAll(c, QStringLiteral("HR_EMP"), QStringLiteral("Code"));
        return;
    }
    std::vector<TVariant> codes;
    for (const QString& e : GetEmployees())
        codes.emplace_back(e);
    TDBRowLock::Take(c, QStringLiteral("HR_EMP"), QStringLiteral("Code"), std::move(codes));
}

void TMY_PayrollProcessor_Run::RunInTransaction(TMY_Payroll_Loader_2016& aLoader)
{
    TakeEmployees();
    const IMY_PayrollFrequencyItemPtr item = RunItemOf(Self<IPayrollProcessor>(this));
    if (item->GetCalcLoan())
        TLoanRepaymentProcessor(item->GetCalcDateFrom(), item->GetCalcDateTo(), GetDescription1(),
            HasEmployees() ? std::optional<QStringList>(GetEmployees()) : std::nullopt)
            .Process(FBroker->GetConnection());
    if (GetAppendPendingTrans())
        AppendPendingTrans();
    aLoader.Load();
    Refuse(aLoader);
    TPayRunHooks::AfterLoad(GetPRKey());
    const ISQLClausesPtr list = TSQLClauses::New();
    Accept(NewRunVisitor(aLoader, list));
    FEmployeesNotLoaded = aLoader.EmployeesNotLoaded();
    FBroker->Execute(list);
}

// The zero rows of every kind the run computes, written before it loads its
// pending items, on the run's connection inside its transaction, for the user
// who asked for the run (without a request, the run's user).
void TMY_PayrollProcessor_Run::AppendPendingTrans()
{
    const IMY_PayrollFrequencyItemPtr item = RunItemOf(Self<IPayrollProcessor>(this));
    const IDBConnectionPtr connection = FBroker->GetConnection();
    const IDataSnapBrokerPtr broker = FRequester && TDataSnapConnections::Of(*FRequester) == connection
        ? FRequester
        : TDataSnapBroker::New(connection, TDataSnapSession::Open(connection, TPayRunSession::UserName()));
    TPendingTransGenerator()
        .SetPostDate(item->GetCalcDateTo())
        .SetWage(item->GetCalcWages())
        .SetAllowance(item->GetCalcAllowance())
        .SetAllowanceList(item->GetAllowances())
        .SetOvertime(item->GetCalcOT())
        .SetCommission(item->GetCalcCommission())
        .SetDirectorFee(item->GetCalcDirector())
        .SetBonus(item->GetCalcBonus())
        .SetPaidLeave(item->GetCalcPaidLeave())
        .SetCompensation(item->GetCalcCompensation())
        .SetLoan(item->GetCalcLoan())
        .SetDeduction(item->GetCalcDeduction())
        .SetDeductionList(item->GetDeductions())
        .SetTaxCP38(item->GetCalcTaxCP38())
        .SetUnpaidLeave(item->GetCalcUnpaidLeave())
        .SetEmployees(GetEmployees())
        .Execute(broker);
}

void TMY_PayrollProcessor_Run::Refuse(TMY_Payroll_Loader_2016& aLoader) const
{
    if (const IDSPtr ds = aLoader.DS(QStringLiteral("EmployeeMonthEndDS")); ds && !ds->IsEmpty()) {
        ds->First();
        const int month = ds->FieldByName(QStringLiteral("PayMonth"))->AsInteger();
        RaiseResString(rc_UnableToProcessPayroll_EmployeePayrollAlreadyClosed,
            { TextOf(*ds, "Code"), QLocale(QLocale::English).monthName(month, QLocale::ShortFormat),
                ds->FieldByName(QStringLiteral("PayYear"))->AsInteger() });
    }
    if (const IDSPtr ds = aLoader.DS(QStringLiteral("EmployeeSameMonthProcessDS")); ds && !ds->IsEmpty()) {
        ds->First();
        RaiseResString(rc_UnableToProcessPayroll_EmployeeExistsInPayrollNewerThanCurrent, { TextOf(*ds, "Employee"), TextOf(*ds, "Description1") });
    }
    if (!RefusesTMSErrorRecords())
        return;
    if (const IDSPtr ds = aLoader.DS(QStringLiteral("TMSErrorRecordsDS")); ds && !ds->IsEmpty()) {
        ds->First();
        RaiseResString(rc_UnableToProcessPayroll_TMSErrorRecords,
            { TextOf(*ds, "Employee"), ds->FieldByName(QStringLiteral("TransDate"))->AsDate().ToDate().toString(TDisplayFormat::Date()) });
    }
}

// ---- The run visitor ----

struct TVisitor_MY_PayrollProcessor_Run::TLists {
    ISQLClausesPtr PT_WA = TSQLClauses::New(), PT_AL = TSQLClauses::New(), PT_DE = TSQLClauses::New(), PT_TB = TSQLClauses::New(),
                   PT_TD = TSQLClauses::New(), PT_EP = TSQLClauses::New(), PT_SO = TSQLClauses::New(), PT_PC = TSQLClauses::New(),
                   PT_INFO = TSQLClauses::New(), PT_INFO_CHILD = TSQLClauses::New(), PT_TRANS = TSQLClauses::New();
    // The computed PT_TRANS rows by item type, in the order they are
    // appended, and whether the run keys them.
    struct TComputed {
        QString Type;
        ISQLClausesPtr List;
        bool Keyed;
    };
    std::vector<TComputed> Computed;
    // The tables whose rows get a PT_TRANS mirror, by their index in kEntries.
    ISQLClausesPtr Entry(size_t k) const
    {
        const ISQLClausesPtr lists[] = { PT_WA, PT_AL, PT_DE, PT_TB, PT_TD, PT_EP, PT_SO, PT_PC };
        return lists[k];
    }
    ISQLClausesPtr operator[](const char* type) const
    {
        for (const TComputed& c : Computed)
            if (c.Type == QLatin1String(type))
                return c.List;
        throw EUserError(QStringLiteral("No list %1").arg(QLatin1String(type)));
    }
    explicit TLists(const std::vector<TComputedList>& computed)
    {
        for (const TComputedList& c : computed)
            Computed.push_back({ QLatin1String(c.Type), TSQLClauses::New(), c.Keyed });
    }
    // Appends each of another's lists (of the same computed lists) to this
    // one's.
    void Take(const TLists& other)
    {
        for (const auto& [to, from] : { std::pair { PT_WA, other.PT_WA }, { PT_AL, other.PT_AL }, { PT_DE, other.PT_DE }, { PT_TB, other.PT_TB },
                 { PT_TD, other.PT_TD }, { PT_EP, other.PT_EP }, { PT_SO, other.PT_SO }, { PT_PC, other.PT_PC }, { PT_INFO, other.PT_INFO },
                 { PT_INFO_CHILD, other.PT_INFO_CHILD }, { PT_TRANS, other.PT_TRANS } })
            to->AddList(from);
        for (size_t i = 0; i < Computed.size(); ++i)
            Computed[i].List->AddList(other.Computed[i].List);
    }
};

namespace {

// The tables whose rows get a PT_TRANS mirror, in the order they are keyed
// and written, and their mirrors' codes.
struct TEntryTable {
    const char* Table;
    const char* Code;
};
constexpr TEntryTable kEntries[] = { { "PT_WA", "WA" }, { "PT_AL", "AL" }, { "PT_DE", "DE" }, { "PT_TB", "TB" }, { "PT_TD", "TD" },
    { "PT_EP", "EE" }, { "PT_SO", "SE" }, { "PT_PC", "PC" } };
constexpr int kEntryCount = int(std::size(kEntries));

// A layout of the run's rows and the marks of its two key columns (-1 where
// it has none).
struct TRowLayout {
    IDBInsertLayoutPtr Layout;
    int TransKey = -1;
    int AutoKey = -1;
};

} // namespace

// An employee's rows in the messages of their inserts, list by list: the
// entry tables (kEntries), PT_INFO, PT_INFO_CHILD, the computed lists, the
// rows put on PT_TRANS directly, then the entry tables' mirrors, each mirror
// at the index of its entry.
struct TVisitor_MY_PayrollProcessor_Run::TLaidOut {
    static constexpr int64_t kNoKey = INT64_MIN;
    struct TRow {
        const TRowLayout* Layout;
        size_t At;
        // The keys handed out for it, once they are.
        int64_t TransKey = kNoKey, AutoKey = kNoKey;
    };
    // The packed rows.
    std::vector<unsigned char> Bytes;
    std::vector<TRow> Rows;
    // List i holds Rows[Starts[i]] to Rows[Starts[i + 1]].
    std::vector<uint32_t> Starts;
    size_t Count(int list) const { return Starts[size_t(list) + 1] - Starts[size_t(list)]; }
    TRow* Begin(int list) { return Rows.data() + Starts[size_t(list)]; }
};

// The run's layouts by statement text, made on the run's thread when a
// worker first meets a text; a text without one is kept as such.
class TVisitor_MY_PayrollProcessor_Run::TLayouts {
public:
    TLayouts(TDBRelay& relay, IDBLaidOutInsertsPtr connection)
        : FRelay(relay)
        , FConnection(std::move(connection))
    {
    }
    const TRowLayout* Get(const TSQLStatement& row)
    {
        {
            const std::lock_guard<std::mutex> lock(FLock);
            if (const auto it = FByText.find(row.Text); it != FByText.end())
                return it->second.get();
        }
        IDBInsertLayoutPtr made;
        FRelay.Call([&] { made = FConnection->InsertLayout(row); });
        const std::lock_guard<std::mutex> lock(FLock);
        auto [it, inserted] = FByText.try_emplace(row.Text);
        if (inserted && made)
            it->second = std::make_unique<TRowLayout>(
                TRowLayout { made, made->Mark(QStringLiteral("TransKey")), made->Mark(QStringLiteral("AutoKey")) });
        return it->second.get();
    }

private:
    TDBRelay& FRelay;
    IDBLaidOutInsertsPtr FConnection;
    std::mutex FLock;
    std::unordered_map<QString, std::unique_ptr<TRowLayout>> FByText;
};

// The layouts a thread met last, by the text they hold: the rows of a shape
// share its text, so most are found by where their text lies, without a
// lock or a hash.
struct TVisitor_MY_PayrollProcessor_Run::TLayoutCache {
    const TRowLayout* Get(TLayouts& layouts, const TSQLStatement& row)
    {
        for (const auto& [text, layout] : Met)
            if (text.constData() == row.Text.constData())
                return layout;
        const TRowLayout* layout = layouts.Get(row);
        if (Met.size() < 64)
            Met.emplace_back(row.Text, layout);
        return layout;
    }
    // Each text held, so that its place stays its own.
    std::vector<std::pair<QString, const TRowLayout*>> Met;
};

// An employee computed and not yet written: his rows laid out, else his
// lists (and, once his entries are keyed, their mirrors).
struct TVisitor_MY_PayrollProcessor_Run::TPendingEmployee {
    std::unique_ptr<TLists> Lists;
    std::unique_ptr<TLaidOut> Rows;
    std::vector<ISQLClausesPtr> Mirrors;
};

// A batch on its way: its datasets, and each employee's lists once he is
// computed (or why he could not be).
struct TVisitor_MY_PayrollProcessor_Run::TBatchWork {
    TMY_Payroll_BatchPtr Batch;
    // Why the batch could not be read; raised when its turn comes.
    std::exception_ptr ReadFailure;
    struct TEmployee {
        std::unique_ptr<TLists> Lists;
        std::unique_ptr<TLaidOut> Rows; // his lists laid out, when they are let go of
        ISQLClausesPtr SQLList = TSQLClauses::New(); // what he adds to the run's list
        std::exception_ptr Failure;
    };
    std::vector<TEmployee> Employees;
    // How many are computed: changed and read under the relay's lock.
    int Done = 0;
};

// The threads computing a run's batches, each batch on one of them, in the
// order handed over. Going, they stop: a worker leaves its batch at the next
// employee, and a read it waits for is refused.
class TVisitor_MY_PayrollProcessor_Run::TWorkers {
public:
    using TCompute = std::function<void(TBatchWork&, const IDBBrokerPtr&, const std::function<bool()>& stopped)>;
    TWorkers(int count, TDBRelay& relay, TCompute compute)
        : FRelay(relay)
        , FCompute(std::move(compute))
    {
        for (int i = 0; i < count; ++i)
            FThreads.emplace_back([this] { Work(); });
    }
    ~TWorkers()
    {
        {
            const std::lock_guard<std::mutex> lock(FLock);
            FStopped = true;
        }
        FQueued.notify_all();
        FRelay.Close();
        for (std::thread& t : FThreads)
            t.join();
    }
    TWorkers(const TWorkers&) = delete;
    TWorkers& operator=(const TWorkers&) = delete;

    void Hand(std::shared_ptr<TBatchWork> work)
    {
        {
            const std::lock_guard<std::mutex> lock(FLock);
            FQueue.push_back(std::move(work));
        }
        FQueued.notify_one();
    }

private:
    void Work()
    {
        // Each worker reads through a broker of its own (the broker keeps
        // the columns it read).
        const IDBBrokerPtr broker = TDBBroker::New(FRelay.Connection());
        const std::function<bool()> stopped = [this] { return FStopped.load(); };
        for (;;) {
            std::shared_ptr<TBatchWork> work;
            {
                std::unique_lock<std::mutex> lock(FLock);
                FQueued.wait(lock, [this] { return FStopped || !FQueue.empty(); });
                if (FStopped)
                    return;
                work = std::move(FQueue.front());
                FQueue.pop_front();
            }
            FCompute(*work, broker, stopped);
        }
    }

    TDBRelay& FRelay;
    TCompute FCompute;
    std::mutex FLock;
    std::condition_variable FQueued;
    std::deque<std::shared_ptr<TBatchWork>> FQueue;
    std::atomic<bool> FStopped { false };
    std::vector<std::thread> FThreads;
};

std::vector<TVisitor_MY_PayrollProcessor_Run::TComputedList> TVisitor_MY_PayrollProcessor_Run::ComputedLists() const
{
    std::vector<TComputedList> lists;
    for (const char* type : { "EW", "EA", "PA", "ZA", "TX", "XC", "RC", "IE", "IR", "WF", "AF", "WS", "WP", "AP", "WI", "GP", "GD", "GN", "AJ",
             "NP" })
        if (HasEIS() || (QLatin1String(type) != u"IE" && QLatin1String(type) != u"IR"))
            lists.push_back({ type, true });
    return lists;
}

bool IsEmployedWithinPeriod(TDateTime aJoin, TDateTime aResign, TDateTime aFrom, TDateTime aTo)
{
    const int64_t j = aJoin.Days(), r = aResign.Days(), f = aFrom.Days(), t = aTo.Days();
    return (j < f && (aResign.IsNull() || r > t)) || (f <= j && j <= t) || (!aResign.IsNull() && f <= r && r <= t);
}

TVisitor_MY_PayrollProcessor_Run::TVisitor_MY_PayrollProcessor_Run(IDBBrokerPtr aBroker, TMY_Payroll_Loader_2016* aLoader, ISQLClausesPtr aSQLList)
    : FBroker(std::move(aBroker))
    , FLoader(aLoader)
    , FSQLList(std::move(aSQLList))
{
}

void TVisitor_MY_PayrollProcessor_Run::VisitPayrollProcessor(const IPayrollProcessorPtr& aProcessor)
{
    const int64_t prKey = aProcessor->GetPRKey();
    const IMY_PayrollFrequencyItemPtr item = RunItemOf(aProcessor);
    // The workers read the run's request as it stands: its process date,
    // when the request leaves it open, is made today's now.
    item->GetProcessDate();
    // A pay year without rules fails each employee's step, the first
    // one's ending the run as any failure of his would.
    FStatuteYear = nullptr;
    FStatuteYearFailure = nullptr;
    try {
        FStatuteYear = NewPayrollProcessorFactory_MY(aProcessor->GetPayrollYear());
    } catch (...) {
        FStatuteYearFailure = std::current_exception();
    }
    FComputedLists = ComputedLists();
    FClaims = TPayroll_Sub_Processor_Claim::ByEmployee(item->GetClaimTrans());

    TDBRelay relay(FBroker->GetConnection());
    // Rows are laid out where the connection lays them out.
    const IDBLaidOutInsertsPtr laidOut = FBroker->LaidOutInserts();
    std::optional<TLayouts> layouts;
    if (laidOut)
        layouts.emplace(relay, laidOut);
    FLayouts = layouts ? &*layouts : nullptr;
    FRelay = &relay;
    struct TForget {
        TLayouts*& Layouts;
        TDBRelay*& Relay;
        ~TForget()
        {
            Layouts = nullptr;
            Relay = nullptr;
        }
    } forget { FLayouts, FRelay };
    const int workerCount = TPayRunHooks::Workers();
    std::optional<TWorkers> workers;
    if (workerCount > 0)
        workers.emplace(workerCount, relay, [&](TBatchWork& work, const IDBBrokerPtr& broker, const std::function<bool()>& stopped) {
            ComputeBatch(aProcessor, work, broker, [&](int done) { relay.Publish([&] { work.Done = done; }); }, stopped);
        });

    // The batch being written, and with workers the next one, read ahead
    // while the first is written so that its employees are computed
    // meanwhile. A batch that could not be read fails the run when its
    // turn comes, as it would have failed it read then.
    std::deque<std::shared_ptr<TBatchWork>> batches;
    bool more = true;
    int read = 0;
    // The rows go to the database a batch of employees at a time, so that
    // what a run holds does not grow with the company; they stay in the
    // run's transaction all the same. The first employees go sooner, so that
    // the run writes while the workers compute the next ones.
    constexpr int kFirstEmployees = 100, kEmployeesPerWrite = 500;
    auto readNext = [&] {
        if (!more)
            return;
        auto work = std::make_shared<TBatchWork>();
        try {
            // The first batch is small, so that the workers start and the
            // first rows are written while the next batch is read.
            const int perLoad = TPayRunHooks::EmployeesPerLoad();
            work->Batch = FLoader->LoadBatch(read++ == 0 ? std::min(perLoad, kFirstEmployees) : perLoad);
            if (!work->Batch) {
                more = false;
                return;
            }
            work->Employees.resize(size_t(IntfCast<IMemDataSet>(work->Batch->DS(QStringLiteral("EmployeeDS")))->RecordCount()));
        } catch (...) {
            work->ReadFailure = std::current_exception();
            more = false;
        }
        batches.push_back(work);
        if (workers && work->Batch)
            workers->Hand(work);
    };

    std::vector<TPendingEmployee> pending;
    pending.reserve(kEmployeesPerWrite);
    int computed = 0;
    const int total = FLoader->EmployeesLoading();
    readNext();
    if (workers)
        readNext();
    while (!batches.empty()) {
        const std::shared_ptr<TBatchWork> work = batches.front();
        if (work->ReadFailure)
            std::rethrow_exception(work->ReadFailure);
        for (size_t i = 0; i < work->Employees.size(); ++i) {
            if (workers)
                relay.ServeUntil([&] { return work->Done > int(i); });
            else
                ComputeBatch(aProcessor, *work, FBroker, [&](int done) { work->Done = done; }, [&] { return work->Done > int(i); });
            TBatchWork::TEmployee employee = std::move(work->Employees[i]);
            if (employee.Failure)
                std::rethrow_exception(employee.Failure);
            FSQLList->AddList(employee.SQLList);
            pending.push_back({ std::move(employee.Lists), std::move(employee.Rows), {} });
            if (++computed % kEmployeesPerWrite == 0 || computed == kFirstEmployees)
                WriteComputed(prKey, pending);
            TPayRunHooks::Progress(computed, total);
        }
        batches.pop_front();
        readNext();
    }
    WriteComputed(prKey, pending);
    workers.reset();
    aProcessor->Accept(std::make_shared<TPayroll_Process_PT_Process>(FBroker, prKey, TPayRunSession::UserName(), FSQLList));
    aProcessor->Accept(std::make_shared<TPayroll_HRDF>(FBroker));
}

// From the first employee not yet computed, until stopped() holds: the run's
// own thread asks for one employee at a time, a worker for the whole batch.
void TVisitor_MY_PayrollProcessor_Run::ComputeBatch(const IPayrollProcessorPtr& aProcessor, TBatchWork& aWork, const IDBBrokerPtr& aBroker,
    const std::function<void(int)>& aDone, const std::function<bool()>& aStopped) const
{
    const IMY_PayrollFrequencyItemPtr item = RunItemOf(aProcessor);
    const auto employees = IntfCast<IMemDataSet>(aWork.Batch->DS(QStringLiteral("EmployeeDS")));
    TLayoutCache layouts;
    for (int i = aWork.Done; i < int(aWork.Employees.size()) && !aStopped(); ++i) {
        TBatchWork::TEmployee& employee = aWork.Employees[size_t(i)];
        employee.Lists = std::make_unique<TLists>(FComputedLists);
        employees->SetRecNo(i);
        try {
            ProcessEmployee(aProcessor, item, *aWork.Batch, *employee.Lists, employee.SQLList, aBroker);
            if (FLayouts) {
                employee.Rows = LayOut(aProcessor->GetPRKey(), *employee.Lists, layouts);
                if (employee.Rows)
                    employee.Lists.reset();
            }
        } catch (...) {
            employee.Failure = std::current_exception();
        }
        aDone(i + 1);
        if (employee.Failure)
            return;
    }
}

std::unique_ptr<TVisitor_MY_PayrollProcessor_Run::TLaidOut> TVisitor_MY_PayrollProcessor_Run::LayOut(int64_t prKey, const TLists& l,
    TLayoutCache& aCache) const
{
    auto out = std::make_unique<TLaidOut>();
    auto add = [&](const ISQLClausePtr& clause, bool transKey, bool autoKey) {
        const TSQLStatement row = RenderSQL(clause);
        const TRowLayout* layout = aCache.Get(*FLayouts, row);
        if (!layout || (transKey && layout->TransKey < 0) || (autoKey && layout->AutoKey < 0))
            return false;
        out->Rows.push_back({ layout, out->Bytes.size() });
        return layout->Layout->Encode(row.Params, out->Bytes);
    };
    auto list = [&](const ISQLClausesPtr& rows, bool transKey, bool autoKey) {
        out->Starts.push_back(uint32_t(out->Rows.size()));
        for (int i = 0; i < rows->Count(); ++i)
            if (!add(rows->Get(i), transKey, autoKey))
                return false;
        return true;
    };
    // What cannot be laid out here is left to the lists, where it fails as
    // it failed.
    try {
        for (int k = 0; k < kEntryCount; ++k)
            if (!list(l.Entry(size_t(k)), true, false))
                return nullptr;
        if (!list(l.PT_INFO, false, true) || !list(l.PT_INFO_CHILD, false, true))
            return nullptr;
        for (const TLists::TComputed& c : l.Computed)
            if (!list(c.List, c.Keyed, true))
                return nullptr;
        if (!list(l.PT_TRANS, false, true))
            return nullptr;
        for (int k = 0; k < kEntryCount; ++k) {
            const ISQLClausesPtr mirrors = TSQLClauses::New();
            AppendPayrollTrans(QLatin1String(kEntries[k].Code), prKey, l.Entry(size_t(k)), mirrors);
            if (!list(mirrors, true, true))
                return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
    out->Starts.push_back(uint32_t(out->Rows.size()));
    return out;
}

// Keys the rows of the employees computed since the last write, each list
// from one block of keys of its series, in the order of a run that lists
// them all (WriteListed), and writes them with what the sub-processors wrote
// to the run's list, in that run's order: an employee laid out by patching
// his messages, the others through their lists.
void TVisitor_MY_PayrollProcessor_Run::WriteComputed(int64_t prKey, std::vector<TPendingEmployee>& employees)
{
    if (std::none_of(employees.begin(), employees.end(), [](const TPendingEmployee& e) { return bool(e.Rows); })) {
        TLists l(FComputedLists);
        for (TPendingEmployee& e : employees)
            l.Take(*e.Lists);
        employees.clear();
        WriteListed(prKey, l);
        return;
    }
    const int computedCount = int(FComputedLists.size());
    const int info = kEntryCount, infoChild = kEntryCount + 1, computed = kEntryCount + 2, direct = computed + computedCount,
              mirrors = direct + 1;
    auto clausesOf = [&](TPendingEmployee& e, int list) {
        const TLists& l = *e.Lists;
        if (list < kEntryCount)
            return l.Entry(size_t(list));
        if (list == info)
            return l.PT_INFO;
        if (list == infoChild)
            return l.PT_INFO_CHILD;
        if (list < direct)
            return l.Computed[size_t(list - computed)].List;
        if (list == direct)
            return l.PT_TRANS;
        return e.Mirrors[size_t(list - mirrors)];
    };
    auto count = [&](TPendingEmployee& e, int list) { return e.Rows ? int(e.Rows->Count(list)) : clausesOf(e, list)->Count(); };
    struct TSeries {
        QString Name, Field;
        std::vector<int> Lists;
    };
    auto give = [&](const TSeries& s, const IDBBroker::TKeyBlock& block) {
        const QString& field = s.Field;
        const std::vector<int>& lists = s.Lists;
        const bool transKey = field == u"TransKey";
        int64_t next = block.First;
        auto take = [&] {
            if (next > block.Last)
                throw Exception(QStringLiteral("%1 out of bound.").arg(field));
            return next++;
        };
        for (const int list : lists)
            for (TPendingEmployee& e : employees) {
                if (!e.Rows) {
                    const ISQLClausesPtr c = clausesOf(e, list);
                    for (int i = 0; i < c->Count(); ++i)
                        IntfCast<ISQLInsertClause>(c->Get(i))->SetKey(field, take());
                    continue;
                }
                TLaidOut& r = *e.Rows;
                for (size_t i = 0; i < r.Count(list); ++i) {
                    const int64_t key = take();
                    TLaidOut::TRow& row = r.Begin(list)[i];
                    (transKey ? row.TransKey : row.AutoKey) = key;
                    if (list < kEntryCount)
                        r.Begin(mirrors + list)[i].TransKey = key;
                }
            }
    };
    // The keys of every series a batch writes, reserved at once (through a
    // server one round trip instead of one a series).
    auto assign = [&](const std::vector<TSeries>& series) {
        std::vector<std::pair<QString, int>> asked;
        std::vector<const TSeries*> of;
        for (const TSeries& s : series) {
            int n = 0;
            for (const int list : s.Lists)
                for (TPendingEmployee& e : employees)
                    n += count(e, list);
            if (n == 0)
                continue;
            asked.emplace_back(s.Name, n);
            of.push_back(&s);
        }
        if (asked.empty())
            return;
        const std::vector<IDBBroker::TKeyBlock> blocks = FBroker->ReserveBlocks(asked);
        for (size_t i = 0; i < of.size(); ++i)
            give(*of[i], blocks.at(i));
    };
    std::vector<TSeries> keyed;
    for (int k = 0; k < kEntryCount; ++k)
        keyed.push_back({ QLatin1String(kEntries[k].Table), QStringLiteral("TransKey"), { k } });
    keyed.push_back({ QStringLiteral("PT_INFO"), QStringLiteral("AutoKey"), { info } });
    keyed.push_back({ QStringLiteral("PT_INFO_CHILD"), QStringLiteral("AutoKey"), { infoChild } });
    for (int c = 0; c < computedCount; ++c)
        if (FComputedLists[size_t(c)].Keyed)
            keyed.push_back({ QStringLiteral("PT_TRANS_") + QLatin1String(FComputedLists[size_t(c)].Type), QStringLiteral("TransKey"), { computed + c } });
    std::vector<int> transOrder { direct };
    for (int k = 0; k < kEntryCount; ++k)
        transOrder.push_back(mirrors + k);
    for (int c = 0; c < computedCount; ++c)
        transOrder.push_back(computed + c);
    // Laid-out rows carry their mirrors already; listed ones get them once
    // their entries are keyed, so PT_TRANS is counted after that.
    const TSeries trans { QStringLiteral("PT_TRANS"), QStringLiteral("AutoKey"), transOrder };
    const bool laidOut = std::all_of(employees.begin(), employees.end(), [](const TPendingEmployee& e) { return e.Rows != nullptr; });
    if (laidOut)
        keyed.push_back(trans);
    assign(keyed);
    for (TPendingEmployee& e : employees)
        if (!e.Rows)
            for (int k = 0; k < kEntryCount; ++k) {
                e.Mirrors.push_back(TSQLClauses::New());
                AppendPayrollTrans(QLatin1String(kEntries[k].Code), prKey, e.Lists->Entry(size_t(k)), e.Mirrors.back());
            }
    if (!laidOut)
        assign({ trans });

    // In the order of the run's list: what the sub-processors wrote to it,
    // the entry tables, PT_TRANS, PT_INFO, PT_INFO_CHILD.
    const ISQLClausesPtr listed = TSQLClauses::New();
    listed->AddList(FSQLList);
    FSQLList->Clear();
    // A run of rows of one layout, unpacked and keyed: through a server
    // it goes in blocks, which a long run fills (a wide row's block takes
    // fewer than 64 rows).
    constexpr size_t kRunRows = 256;
    std::vector<uint64_t> messages;
    std::vector<const unsigned char*> run;
    const TRowLayout* runLayout = nullptr;
    size_t words = 0;
    auto flushRun = [&] {
        if (!run.empty()) {
            FBroker->ExecuteLaidOut(*runLayout->Layout, run.data(), run.size());
            if (FRelay)
                FRelay->Serve();
        }
        run.clear();
    };
    auto flushListed = [&] {
        if (listed->Count() > 0)
            FBroker->Execute(listed);
        listed->Clear();
    };
    std::vector<int> order;
    for (int k = 0; k < kEntryCount; ++k)
        order.push_back(k);
    order.insert(order.end(), transOrder.begin(), transOrder.end());
    order.push_back(info);
    order.push_back(infoChild);
    for (const int list : order)
        for (TPendingEmployee& e : employees) {
            if (!e.Rows) {
                flushRun();
                listed->AddList(clausesOf(e, list));
                continue;
            }
            flushListed();
            TLaidOut& r = *e.Rows;
            for (size_t i = 0; i < r.Count(list); ++i) {
                const TLaidOut::TRow& row = r.Begin(list)[i];
                if (row.Layout != runLayout || run.size() == kRunRows) {
                    flushRun();
                    runLayout = row.Layout;
                    words = runLayout->Layout->Length() / sizeof(uint64_t);
                    if (messages.size() < words * kRunRows)
                        messages.resize(words * kRunRows);
                }
                auto* message = reinterpret_cast<unsigned char*>(messages.data() + words * run.size());
                const IDBInsertLayout& layout = *runLayout->Layout;
                layout.Unpack(r.Bytes.data() + row.At, message);
                if (row.TransKey != TLaidOut::kNoKey)
                    layout.SetKey(message, runLayout->TransKey, row.TransKey);
                if (row.AutoKey != TLaidOut::kNoKey)
                    layout.SetKey(message, runLayout->AutoKey, row.AutoKey);
                run.push_back(message);
            }
        }
    flushListed();
    flushRun();
    employees.clear();
}

// Keys the listed rows, each list from one block of keys of its series, adds
// the PT_TRANS mirrors and writes them all with what the sub-processors
// wrote to the run's list, in the run's order.
void TVisitor_MY_PayrollProcessor_Run::WriteListed(int64_t prKey, TLists& l)
{
    for (int k = 0; k < kEntryCount; ++k)
        AssignAutoKeys(QLatin1String(kEntries[k].Table), QStringLiteral("TransKey"), l.Entry(size_t(k)));
    AssignAutoKeys(QStringLiteral("PT_INFO"), QStringLiteral("AutoKey"), l.PT_INFO);
    AssignAutoKeys(QStringLiteral("PT_INFO_CHILD"), QStringLiteral("AutoKey"), l.PT_INFO_CHILD);
    for (const TLists::TComputed& c : l.Computed)
        if (c.Keyed)
            AssignAutoKeys(QStringLiteral("PT_TRANS_") + c.Type, QStringLiteral("TransKey"), c.List);

    for (int k = 0; k < kEntryCount; ++k)
        AppendPayrollTrans(QLatin1String(kEntries[k].Code), prKey, l.Entry(size_t(k)), l.PT_TRANS);
    for (const TLists::TComputed& c : l.Computed)
        l.PT_TRANS->AddList(c.List);
    AssignAutoKeys(QStringLiteral("PT_TRANS"), QStringLiteral("AutoKey"), l.PT_TRANS);

    for (const ISQLClausesPtr& list : { l.PT_WA, l.PT_AL, l.PT_DE, l.PT_TB, l.PT_TD, l.PT_EP, l.PT_SO, l.PT_PC, l.PT_TRANS, l.PT_INFO, l.PT_INFO_CHILD }) {
        FSQLList->AddList(list);
        list->Clear();
    }
    for (const TLists::TComputed& c : l.Computed)
        c.List->Clear();
    FBroker->Execute(FSQLList);
    FSQLList->Clear();
}

void TVisitor_MY_PayrollProcessor_Run::ProcessEmployee(const IPayrollProcessorPtr& aProcessor, const IMY_PayrollFrequencyItemPtr& aItem,
    const TMY_Payroll_Batch& aBatch, TLists& l, const ISQLClausesPtr& aSQLList, const IDBBrokerPtr& aBroker) const
{
    const IDSPtr employees = aBatch.DS(QStringLiteral("EmployeeDS"));
    TPendingCodes pending;
    QString code;
    try {
        code = TextOf(*employees, "Employee");
        const int64_t prKey = aProcessor->GetPRKey();
        // Raised inside the employee's step, so that a pay year without
        // rules fails like any other step of his.
        if (FStatuteYearFailure)
            std::rethrow_exception(FStatuteYearFailure);
        const IMY_PayrollPtr payroll = FStatuteYear->NewPayroll(nullptr, aItem);
        auto ds = [&aBatch](const char* name) { return aBatch.DS(QLatin1String(name)); };
        auto notEmpty = [](const IDSPtr& d) { return d && !d->IsEmpty(); };
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(employees));
        if (notEmpty(ds("AllowanceDS")))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedAllowance>(ds("AllowanceDS")));
        if (notEmpty(ds("DeductionDS")))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedDeduction>(ds("DeductionDS")));
        if (notEmpty(ds("TaxBenefitDS")))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedTaxBenefit>(ds("TaxBenefitDS")));
        if (ds("ChildDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Child>(ds("ChildDS")));
        if (notEmpty(ds("PendingDS")))
            payroll->Accept(NewPending(ds("PendingDS"), prKey, l, pending));
        if (notEmpty(ds("PrevTransDS")))
            payroll->Accept(NewToDateContrib(ds("PrevTransDS")));
        if (ds("PreviousTransAllowanceTaxCodeDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDate_Allowance_TaxCode>(ds("PreviousTransAllowanceTaxCodeDS")));
        if (ds("PreviousAutoTransTaxDeductionDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDate_AutoTrans_TaxDeduction>(ds("PreviousAutoTransTaxDeductionDS")));
        if (ds("ToDateRemunerationDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDate_Remuneration>(ds("ToDateRemunerationDS")));
        if (ds("OpeningBalanceDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Opening_Balance>(ds("OpeningBalanceDS")));
        if (ds("YTD_RemunerationDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Remuneration>(ds("YTD_RemunerationDS")));
        if (ds("YTD_Tax_DeductionDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Tax_Deduction>(ds("YTD_Tax_DeductionDS")));
        if (ds("YTD_Allowance_TaxCodeDS"))
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Allowance_TaxCode>(ds("YTD_Allowance_TaxCodeDS")));

        const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
        if (IsEmployedWithinPeriod(attribute->GetJoinDate(), attribute->GetResignDate(), aItem->GetCalcDateFrom(), aItem->GetCalcDateTo())) {
            if (aItem->GetCalcFixedWages())
                payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Wages>(aProcessor, l.PT_WA, pending.Wages));
            if (aItem->GetCalcFixedAllowance())
                payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Allowance>(aProcessor, l.PT_AL, pending.Allowances));
            if (aItem->GetCalcFixedDeduction())
                payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Deduction>(aProcessor, l.PT_DE, pending.Deductions));
            if (HasFixedTaxBenefit() && aItem->GetCalcFixedTaxBenefit())
                payroll->Accept(std::make_shared<TPayroll_Sub_Processor_TaxBenefit>(aProcessor, l.PT_TB, pending.Benefits));
        }
        if (aItem->GetCalcPaidLeave())
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PaidLeave>(aBroker, prKey, ds("PaidLeaveDS"), ds("PaidLeaveScriptDS"), aSQLList,
                l.PT_TRANS));
        if (aItem->GetCalcUnpaidLeave())
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_UnpaidLeave>(aBroker, prKey, ds("UnpaidLeaveDS"), ds("UnpaidLeaveScriptDS"),
                aSQLList, l.PT_TRANS));
        if (aItem->GetCalcOT())
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Overtime>(aBroker, prKey, ds("OvertimeDS"), ds("OvertimeScriptDS"),
                aProcessor->GetPayrollYear(), aProcessor->GetPayrollMonth(), aItem->GetCutOffDay(), aSQLList, l.PT_TRANS));
        if (aItem->GetCalcClaim())
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Claim>(prKey, FClaims, aSQLList, l.PT_TRANS));

        if (payroll->GetPayrollItems()->Count() == 0)
            return;
        payroll->Accept(NewContributionRules());
        if (aItem->GetCalcEPF())
            payroll->Accept(NewEPF(prKey, l));
        if (aItem->GetCalcSOCSO())
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_SOCSO>(aBroker, ds("AllowanceMasterDS"), l.PT_SO, l.PT_AL));
        if (HasEIS() && aItem->GetCalcEIS())
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_EIS_2018>(aBroker, prKey, ds("AllowanceMasterDS"), l["IE"], l["IR"], l.PT_AL));
        if (HasZakat())
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Zakat>(prKey, l["ZA"]));
        if (aItem->GetCalcPCB()) {
            if (HasSOCSOTaxDeduction())
                payroll->Accept(std::make_shared<TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016>(aProcessor, l.PT_TD));
            if (HasEISTaxDeduction())
                payroll->Accept(std::make_shared<TPayroll_Sub_Processor_TaxDeduction_EIS_2022>(aProcessor, l.PT_TD));
            payroll->Accept(NewPCB(std::make_shared<TDSFactory_DBBroker>(aBroker), prKey, l, aItem->GetIsMonthEnd()));
        }
        const QString netPay = TextOf(*employees, "NetPay");
        if (!netPay.trimmed().isEmpty()) {
            const Currency grossNet = payroll->GetGrossNetPay();
            const Currency target = TMY_Payroll_CalcNetPay::GetAmount(aBroker->GetConnection(), netPay, grossNet);
            payroll->GetAdjustment()->SetValue(target - grossNet);
        }
        payroll->Accept(NewRemuneration(prKey, l));
        const IDSFieldPtr payType = employees->FindField(QStringLiteral("PayType"));
        payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PT_Info>(prKey, l.PT_INFO, TextOf(*employees, "PaymentMethod"),
            payType && !payType->IsNull() ? payType->AsInteger() : 0, aItem->GetProcessDate()));
        payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PT_Info_Child>(prKey, l.PT_INFO_CHILD));
    } catch (const Exception& e) {
        RaiseResString(rc_UnableToProcessEmployee, { code, e.Message() });
    } catch (const std::exception& e) {
        RaiseResString(rc_UnableToProcessEmployee, { code, QString::fromUtf8(e.what()) });
    }
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_Run::NewPending(const IDSPtr& aDS, int64_t aPRKey, const TLists& l, TPendingCodes& c) const
{
    return std::make_shared<TPayroll_Sub_Processor_Pending_2009>(aDS, aPRKey, l.PT_TRANS, &c.Wages, &c.Allowances, &c.Deductions, &c.Benefits);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_Run::NewToDateContrib(const IDSPtr& aDS) const
{
    return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2009>(aDS);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_Run::NewEPF(int64_t aPRKey, const TLists& l) const
{
    return std::make_shared<TPayroll_Sub_Processor_EPF_2016>(aPRKey, l.PT_EP, l["EW"], l["EA"]);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_Run::NewRemuneration(int64_t aPRKey, const TLists& l) const
{
    return std::make_shared<TPayroll_Sub_Processor_Remuneration_2009>(aPRKey, l["WF"], l["AF"], l["WS"], l["WP"], l["AP"], l["WI"], l["GP"],
        l["GD"], l["GN"], l["AJ"], l["NP"]);
}

void TVisitor_MY_PayrollProcessor_Run::AssignAutoKeys(const QString& aAutoKeyID, const QString& aField, const ISQLClausesPtr& aList) const
{
    aList->Accept(std::make_shared<TSQL_AutoKey_Range>(FBroker, aField, aAutoKeyID));
}

void TVisitor_MY_PayrollProcessor_Run::AppendPayrollTrans(const QString& aCode, int64_t aPRKey, const ISQLClausesPtr& aSource,
    const ISQLClausesPtr& aPT_Trans) const
{
    for (int i = 0; i < aSource->Count(); ++i)
        aPT_Trans->Add(PostEntrySQL(aCode, aPRKey, aSource->Get(i)));
}

// ---- The members ----

namespace {

// The past-year PCB visitor of the run's statute year, made with the run's
// dataset factory for each employee.
TPCBPastYearVisitorFactory PastYearOf(IPayrollProcessorFactory_MYPtr statuteYear)
{
    return [statuteYear = std::move(statuteYear)](const IDSFactoryPtr& f) { return statuteYear->NewPayrollCalculator_PCB_PastYear(f); };
}

template <class TPCB>
IVisitor_PayrollPtr ArrearPCBOf(const IDSFactoryPtr& f, int64_t prKey, const TVisitor_MY_PayrollProcessor_Run::TLists& l, bool monthEnd,
    const IPayrollProcessorFactory_MYPtr& statuteYear)
{
    return std::make_shared<TPCB>(f, prKey, l.PT_PC, l["PA"], l["PB"], l["PD"], l["TX"], l["XC"], l["RC"], monthEnd, PastYearOf(statuteYear));
}

template <class TPCB>
IVisitor_PayrollPtr PCBOf(const IDSFactoryPtr& f, int64_t prKey, const TVisitor_MY_PayrollProcessor_Run::TLists& l, bool monthEnd)
{
    return std::make_shared<TPCB>(f, prKey, l.PT_PC, l["PA"], l["TX"], l["XC"], l["RC"], monthEnd);
}
} // namespace

IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2016::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2013>();
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2016::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return PCBOf<TPayroll_Sub_Processor_PCB_2016>(f, k, l, m);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2018::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2018>();
}
IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2018::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return PCBOf<TPayroll_Sub_Processor_PCB_2016>(f, k, l, m);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2019::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>();
}
IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2019::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return PCBOf<TPayroll_Sub_Processor_PCB_2016>(f, k, l, m);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2020::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>();
}
IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2020::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return PCBOf<TPayroll_Sub_Processor_PCB_2020>(f, k, l, m);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2022::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>();
}
IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2022::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return PCBOf<TPayroll_Sub_Processor_PCB_2020>(f, k, l, m);
}

IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2023::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>();
}
IVisitor_PayrollPtr TVisitor_MY_PayrollProcessor_2023::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return PCBOf<TPayroll_Sub_Processor_PCB_2023>(f, k, l, m);
}

// 2008

IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2008::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2008>();
}
std::vector<TVisitor_MY_PayrollProcessor_Run::TComputedList> TVisitor_MY_Processor_ProcessPayroll_2008::ComputedLists() const
{
    std::vector<TComputedList> lists;
    for (const char* type : { "EW", "EB", "ED", "WF", "BF", "DF", "WS", "WP", "WI", "GP", "GD", "GN", "AJ", "NP" })
        lists.push_back({ type, true });
    return lists;
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2008::NewPending(const IDSPtr& aDS, int64_t aPRKey, const TLists& l,
    TPendingCodes& c) const
{
    return std::make_shared<TPayroll_Sub_Processor_Pending_2008>(aDS, aPRKey, l.PT_TRANS, &c.Wages, &c.Allowances, &c.Deductions);
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2008::NewToDateContrib(const IDSPtr& aDS) const
{
    return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2008>(aDS);
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2008::NewEPF(int64_t aPRKey, const TLists& l) const
{
    return std::make_shared<TPayroll_Sub_Processor_EPF_2008>(aPRKey, l.PT_EP, l["EW"], l["EB"], l["ED"]);
}
// The 2008 PCB sub-processor writes its bonus and fee rows to the PT_TRANS
// list itself; it takes no dataset factory and no month-end flag.
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2008::NewPCB(const IDSFactoryPtr&, int64_t aPRKey, const TLists& l, bool) const
{
    return std::make_shared<TPayroll_Sub_Processor_PCB_2008>(l.PT_PC, l.PT_TRANS, aPRKey);
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2008::NewRemuneration(int64_t aPRKey, const TLists& l) const
{
    return std::make_shared<TPayroll_Sub_Processor_Remuneration_2008>(aPRKey, l["WF"], l["BF"], l["DF"], l["WS"], l["WP"], l["WI"], l["GP"],
        l["GD"], l["GN"], l["AJ"], l["NP"]);
}

// 2009 to 2015

std::vector<TVisitor_MY_PayrollProcessor_Run::TComputedList> TVisitor_MY_PayrollProcessor_Arrears::ComputedLists() const
{
    std::vector<TComputedList> lists;
    for (const char* type : { "EW", "EA", "EB", "ED", "PA", "PB", "PD", "ZA", "TX", "XC", "RC", "WF", "AF", "WS", "WP", "AP", "WI", "GP", "GD",
             "GN", "AJ", "NP" }) {
        const QLatin1String t(type);
        lists.push_back({ type, t != u"EB" && t != u"ED" && t != u"PB" && t != u"PD" });
    }
    return lists;
}

IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2009::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2009>();
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2009::NewEPF(int64_t aPRKey, const TLists& l) const
{
    return std::make_shared<TPayroll_Sub_Processor_EPF_2009>(aPRKey, l.PT_EP, l["EW"], l["EA"], l["EB"], l["ED"]);
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2009::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return ArrearPCBOf<TPayroll_Sub_Processor_PCB_2009>(f, k, l, m, StatuteYear());
}

IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2012::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2012>();
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2012::NewEPF(int64_t aPRKey, const TLists& l) const
{
    return std::make_shared<TPayroll_Sub_Processor_EPF_2012>(aPRKey, l.PT_EP, l["EW"], l["EA"], l["EB"], l["ED"]);
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2012::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return ArrearPCBOf<TPayroll_Sub_Processor_PCB_2012>(f, k, l, m, StatuteYear());
}

IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2013::NewContributionRules() const
{
    return std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2013>();
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2013::NewEPF(int64_t aPRKey, const TLists& l) const
{
    return std::make_shared<TPayroll_Sub_Processor_EPF_2012>(aPRKey, l.PT_EP, l["EW"], l["EA"], l["EB"], l["ED"]);
}
IVisitor_PayrollPtr TVisitor_MY_Processor_ProcessPayroll_2013::NewPCB(const IDSFactoryPtr& f, int64_t k, const TLists& l, bool m) const
{
    return ArrearPCBOf<TPayroll_Sub_Processor_PCB_2013>(f, k, l, m, StatuteYear());
}
