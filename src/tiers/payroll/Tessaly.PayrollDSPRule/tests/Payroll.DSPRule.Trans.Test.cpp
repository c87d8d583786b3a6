// The date checks, pay-sheet writers, summary postings and loan rules on a
// company made by TPayrollDB::Create, each rule run as a module runs it:
// over a delta row, through a module that composes it where the framework's
// writing matters.

#include <gtest/gtest.h>

#include "DB.TempTable.h"
#include "DataSnap.Module.h"
#include "DataSnap.StdRules.h"
#include "Payroll.DSPRule.Advance.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.DSPRule.Trans.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

// Texts printed as text when a comparison fails.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

TDateTime RuleDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// A module over one table with the rules a test gives, written by them.
class TTransRuleModule : public TDSPModule {
public:
    // The rights name the same test module in both lists, and NoEmployeeRows takes the reason as
    // text.
    TDSPAccess Access() const override { return TDSPAccess::Rights({ QStringLiteral("{TEST-MODULE}") }, { QStringLiteral("{TEST-MODULE}") }).NoEmployeeRows("a test's rows"); }
    TTransRuleModule(QString table, std::function<void(IDSPRules&)> compose)
        : FTable(std::move(table))
        , FCompose(std::move(compose))
    {
    }
    QString GetDataAccessName() const override { return QStringLiteral("Test.") + FTable + QStringLiteral(".DI"); }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDataTable>(QString(), FTable); }
    // The rules land in the list in the order in which the test's function adds them.
    void DoCreateServices(IDSPRules& rules) override { FCompose(rules); }

private:
    QString FTable;
    std::function<void(IDSPRules&)> FCompose;
};

// googletest builds a new fixture object for each test, so S and Broker are made afresh and fixed
// keys such as run 7 can be used again from one test to the next.
class PayrollTransRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The broker works on S.Db, the same connection Rows reads, so what a module writes
        // through ApplyUpdates can be checked with plain SQL straight after.
        Broker = TDataSnapBroker::New(S.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> {}, true));
    }
    // Gives a query's result as one text: fields joined by commas, rows by semicolons, as in
    // "1,0;2,1". A null field prints as nothing, so "104," is a key followed by a null, and a
    // query without rows gives an empty text. Rows come in the order the query returns them, so a
    // check over several rows needs an ORDER BY.
    QString Rows(const QString& sql) const
    {
        QStringList out;
        for (auto r = S.Db->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    // A delta of one row with the named fields (types from the table).
    TDSPDeltaPtr RowOf(const QString& table, TUpdateKind kind, const std::vector<std::pair<QString, TVariant>>& oldValues,
        const std::vector<std::pair<QString, TVariant>>& newValues, TFieldDefs extra = {})
    {
        // The extra fields go after the table's own. They let a delta carry values the table has
        // no column for, such as the run key of an item row or a GUID made on reading.
        TFieldDefs defs = S.Db->GetFieldDefs(table);
        for (auto& e : extra)
            defs.push_back(e);
        auto d = TDSPDelta::New(QString(), defs);
        // Append comes first: the old and new values set after it belong to the row it adds.
        d->Append(kind);
        for (const auto& [f, v] : oldValues)
            d->SetOldValue(f, v);
        for (const auto& [f, v] : newValues)
            d->SetNewValue(f, v);
        return d;
    }
    // Turns the outcome of a step into a text that can be compared: the message of an EUserError,
    // or "(accepted)" when nothing is thrown. Any other exception passes through and fails the
    // test, so a database error is never taken for a refusal.
    static QString Refusal(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QStringLiteral("(accepted)");
    }
    // Declared before Broker, so it is destroyed after it: the broker goes first, then the seed
    // whose connection it was given.
    TPayrollSeed S;
    IDataSnapBrokerPtr Broker;
};

// The date range of a pay-run request: from not after to, and to inside the
// pay month of its cut-off day, the refusals naming the bound in the fixed
// short form. Only the date-to is held against the month.
TEST_F(PayrollTransRules, PayRunRequestDateRange)
{
    // The fields are listed by hand instead of being read from a table with RowOf, and the delta
    // goes straight to the rule without a module.
    TFieldDefs defs { { "FreqCalcDateFrom", TFieldType::Date }, { "FreqCalcDateTo", TFieldType::Date }, { "PayrollYear", TFieldType::Integer },
        { "PayrollMonth", TFieldType::Integer }, { "CutOffDay", TFieldType::Integer } };
    // The pay month ends on the cut-off day and starts the day after the previous month's cut-off.
    // Cut-off 25 for March 2024 gives 26/02 to 25/03. A cut-off past the end of a month falls on
    // its last day: 30 for February 2024 gives 31/01 to 29/02. Cut-off 0 leaves the upper bound at
    // the zero date of TDateTime, 30/12/1899, so every real date-to is too late. A null refusal
    // means the request is accepted.
    const struct {
        int year, month, cutOff;
        TDateTime from, to;
        const char* refusal;
    } cases[] = {
        { 2024, 3, 31, RuleDay(2024, 3, 1), RuleDay(2024, 3, 31), nullptr },
        { 2024, 3, 31, RuleDay(2024, 3, 15), RuleDay(2024, 3, 15), nullptr }, // equal days
        { 2024, 3, 31, RuleDay(2024, 3, 16), RuleDay(2024, 3, 15), "Date from must be earlier than date to" },
        { 2024, 3, 31, RuleDay(2024, 2, 1), RuleDay(2024, 2, 29), "Date to cannot be earlier than 01/03/2024" },
        { 2024, 3, 31, RuleDay(2024, 3, 1), RuleDay(2024, 4, 1), "Date to cannot be greater than 31/03/2024" },
        { 2024, 3, 25, RuleDay(2024, 2, 26), RuleDay(2024, 3, 25), nullptr },
        { 2024, 3, 25, RuleDay(2024, 2, 26), RuleDay(2024, 3, 26), "Date to cannot be greater than 25/03/2024" },
        { 2024, 3, 25, RuleDay(2024, 2, 25), RuleDay(2024, 2, 25), "Date to cannot be earlier than 26/02/2024" },
        { 2024, 3, 25, RuleDay(2024, 1, 1), RuleDay(2024, 3, 1), nullptr }, // the date-from is not held to the month
        { 2024, 2, 30, RuleDay(2024, 1, 31), RuleDay(2024, 2, 29), nullptr },
        { 2024, 2, 30, RuleDay(2024, 1, 30), RuleDay(2024, 1, 30), "Date to cannot be earlier than 31/01/2024" },
        { 2024, 3, 0, RuleDay(2024, 3, 1), RuleDay(2024, 3, 31), "Date to cannot be greater than 30/12/1899" },
    };
    TDSPRule_PayrollProcessor_CheckDateFromTo rule;
    for (const auto& k : cases) {
        // Names the date-to in a failure message, since all the cases share one EXPECT_EQ.
        SCOPED_TRACE(k.to.ToString().toStdString());
        TDSPDelta d(QString(), defs);
        d.Append(TUpdateKind::Insert);
        d.SetNewValue("FreqCalcDateFrom", k.from);
        d.SetNewValue("FreqCalcDateTo", k.to);
        d.SetNewValue("PayrollYear", k.year);
        d.SetNewValue("PayrollMonth", k.month);
        d.SetNewValue("CutOffDay", k.cutOff);
        bool applied = false;
        int options = 0;
        EXPECT_EQ(Refusal([&] { rule.DoBeforeInsert(S.Db, d, applied, options); }), k.refusal ? QString::fromUtf8(k.refusal) : QStringLiteral("(accepted)"));
    }
}

// A pay-run request whose dates fall outside every acceptable range is
// refused; the allowed-date check of a deleted run reads its old dates.
TEST_F(PayrollTransRules, AllowedDatesOfRequestsAndDeletedRuns)
{
    // March 2024 is the acceptable range for both halves of this test: the requests and the
    // deleted run.
    S.Db->Execute("INSERT INTO SY_ALLOWDATE (AutoKey, DateFrom, DateTo, RowVer) VALUES (1, '2024-03-01', '2024-03-31', 1)");
    TFieldDefs defs { { "FreqCalcDateFrom", TFieldType::Date }, { "FreqCalcDateTo", TFieldType::Date } };
    TDSPRule_PayrollProcessor_CheckAllowDate request;
    // Only the first entry names std::tuple; the braced ones after it take their type from it. The
    // two refused cases each break one bound alone, so the date-from and the date-to are both
    // shown to count.
    for (const auto& [from, to, ok] : { std::tuple { RuleDay(2024, 3, 1), RuleDay(2024, 3, 31), true }, { RuleDay(2024, 2, 28), RuleDay(2024, 3, 31), false },
             { RuleDay(2024, 3, 1), RuleDay(2024, 4, 1), false } }) {
        TDSPDelta d(QString(), defs);
        d.Append(TUpdateKind::Insert);
        d.SetNewValue("FreqCalcDateFrom", from);
        d.SetNewValue("FreqCalcDateTo", to);
        bool applied = false;
        int options = 0;
        EXPECT_EQ(Refusal([&] { request.DoBeforeInsert(S.Db, d, applied, options); }),
            ok ? QStringLiteral("(accepted)") : QStringLiteral("Date from and date to can't fall outside acceptable transaction date."));
    }
    TDSPRule_Delete_Payroll_CheckAllowDate run;
    // A delete carries old values and no new ones, so the dates of the run can only come from
    // there. The run of April lies wholly outside the March range.
    auto d = RowOf("PT_PROCESS", TUpdateKind::Delete, { { "PRKey", int64_t(5) }, { "DateFrom", RuleDay(2024, 4, 1) }, { "DateTo", RuleDay(2024, 4, 30) } }, {});
    bool applied = false;
    int options = 0;
    EXPECT_EQ(Refusal([&] { run.DoBeforeDelete(S.Db, *d, applied, options); }),
        "The payroll falls outside acceptable transaction date, delete is not allowed.");
}

// The pay-sheet writers write the entry row and its posting themselves:
// flags as 0 or 1, the posting replaced on every edit; a deleted claim line
// keeps its PT_CL row (it goes back to pending), other lines go.
TEST_F(PayrollTransRules, PaySheetWritersOfItemRows)
{
    // Builds a module around one writer: the key rule first, then the writer, then
    // TDSPRule_ManualApplied. The inner lambda holds the writer by shared pointer, so it outlives
    // this call and stays the same object through all the updates of its module.
    const auto module = [](QString table, std::shared_ptr<TDSPRule_PI_Update> writer) {
        return TTransRuleModule(table, [writer](IDSPRules& r) {
            r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("TransKey"));
            r.Add(writer);
            r.Add(std::make_shared<TDSPRule_ManualApplied>());
        });
    };
    // The run key is handed over as an extra field of the delta; the writer puts it in the PRKey
    // of the posting, as the check on PT_TRANS below shows.
    const TFieldDefs prKey { { "PRKey", TFieldType::BigInt } };
    // TransKey has to stay the first entry: the bonus and claim rows below are copies that change
    // their key through element 0.
    const std::vector<std::pair<QString, TVariant>> common { { "TransKey", int64_t(11) }, { "PRKey", int64_t(7) }, { "EntryDate", RuleDay(2024, 3, 5) },
        { "TransDate", RuleDay(2024, 3, 5) }, { "PostDate", RuleDay(2024, 3, 5) }, { "Employee", "E001" }, { "Project", "----" }, { "Job", "----" },
        { "Task", "----" }, { "Code", "----" }, { "Amount", 300_cur }, { "ContribAttr", 3 }, { "RowVer", 1 } };

    auto wages = module("PT_WA", std::make_shared<TDSPRule_WA_Update>(QString()));
    auto values = common;
    values.emplace_back("AutoPost", true);
    wages.ApplyUpdates(*Broker, *RowOf("PT_WA", TUpdateKind::Insert, {}, values, prKey));
    EXPECT_EQ(Rows("SELECT TransKey, AutoPost, Amount FROM PT_WA"), "11,1,300");
    // The posting takes its type from the writer and its PICode from the row's Code, here the
    // blank mark "----".
    EXPECT_EQ(Rows("SELECT PRKey, TransKey, PIType, PICode, Employee, Amount, ContribAttr FROM PT_TRANS"), "7,11,WA,----,E001,300,3");

    // Only the amount is a new value. The employee, project and other fields of the new posting
    // have to come from the old values.
    auto edit = RowOf("PT_WA", TUpdateKind::Update, values, { { "Amount", 350_cur } }, prKey);
    edit->SetOldValue("PRKey", int64_t(7));
    wages.ApplyUpdates(*Broker, *edit);
    EXPECT_EQ(Rows("SELECT Amount FROM PT_WA"), "350");
    // The count and the sum together show a replacement: had the first posting stayed, they would
    // be 2 and 650.
    EXPECT_EQ(Rows("SELECT COUNT(*), SUM(Amount) FROM PT_TRANS WHERE PIType = 'WA'"), "1,350");

    auto bonus = module("PT_BO", std::make_shared<TDSPRule_BO_Update>(QString()));
    auto bo = common;
    bo[0].second = int64_t(12);
    // The bonus row goes in without a Code and gains fields of its own. remove_if only moves the
    // kept entries forward; the erase around it cuts off the leftover tail.
    bo.erase(std::remove_if(bo.begin(), bo.end(), [](const auto& p) { return p.first == "Code"; }), bo.end());
    for (const auto& extra : std::vector<std::pair<QString, TVariant>> { { "PayYear", 2024 }, { "Arrear", true }, { "TaxCategory", "C1" }, { "EE_EPFRate", "11%" },
             { "Wages", 3000_cur } })
        bo.push_back(extra);
    bonus.ApplyUpdates(*Broker, *RowOf("PT_BO", TUpdateKind::Insert, {}, bo, prKey));
    auto unarrear = RowOf("PT_BO", TUpdateKind::Update, bo, { { "Arrear", false } }, prKey);
    bonus.ApplyUpdates(*Broker, *unarrear);
    // A cleared flag has to be stored as 0; a null would print as an empty text here and fail.
    EXPECT_EQ(Rows("SELECT Arrear FROM PT_BO"), "0");

    auto claims = module("PT_CL", std::make_shared<TDSPRule_CL_Update>(QString()));
    auto cl = common;
    cl[0].second = int64_t(13);
    // The claim row is given no ContribAttr.
    cl.erase(std::remove_if(cl.begin(), cl.end(), [](const auto& p) { return p.first == "ContribAttr"; }), cl.end());
    claims.ApplyUpdates(*Broker, *RowOf("PT_CL", TUpdateKind::Insert, {}, cl, prKey));
    claims.ApplyUpdates(*Broker, *RowOf("PT_CL", TUpdateKind::Delete, cl, {}, prKey));
    EXPECT_EQ(Rows("SELECT TransKey FROM PT_CL"), "13");
    // The line as it stands, in its run.
    auto gone = RowOf("PT_WA", TUpdateKind::Delete, values, {}, prKey);
    gone->SetOldValue("PRKey", int64_t(7));
    // The edit above moved the amount from 300 to 350, while the values list still holds 300, so
    // the old amount is set to what the table now has.
    gone->SetOldValue("Amount", 350_cur);
    wages.ApplyUpdates(*Broker, *gone);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_WA"), "0");
    // Just the bonus posting is left. The wage posting went with its line, and the claim's posting
    // went too, although its PT_CL row was kept.
    EXPECT_EQ(Rows("SELECT PIType FROM PT_TRANS ORDER BY PIType"), "BO");
}

// An edited pay sheet replaces its employee's summary postings in the run,
// the gross deduction negated, and marks the month's HRDF levy for
// recomputation.
TEST_F(PayrollTransRules, PaySheetSummaryPostings)
{
    S.Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, RowVer) VALUES (7, '2024-03-31', 2024, 3, 1)");
    // The levy row shares the run's year and month, which is how an edit in run 7 can find it. It
    // starts at status 0, so the 1 checked at the end can only come from the rule.
    S.Db->Execute("INSERT INTO PT_HRDF (AutoKey, PayYear, PayMonth, Status) VALUES (1, 2024, 3, 0)");
    // One old posting of 1 for each summary type: any that the rule failed to replace would show
    // up with that amount. The keys are drawn with NextValue, so later draws from the same
    // sequences do not meet them.
    for (const char* type : { "GP", "GD", "NP", "GN", "AJ" })
        S.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (?, 7, ?, ?, 'E001', '----', '----', '----', 1)",
            { S.Db->NextValue("PT_TRANS"), S.Db->NextValue("PT_TRANS_" + QString::fromLatin1(type)), QString::fromLatin1(type) });
    // A second employee in the same run. This posting must keep its 9 and its null ContribAttr,
    // which proves the rule deletes by employee and not by run.
    S.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (?, 7, ?, 'GP', 'E002', '----', '----', '----', 9)",
        { S.Db->NextValue("PT_TRANS"), S.Db->NextValue("PT_TRANS_GP") });
    TFieldDefs defs { { "PRKey", TFieldType::BigInt }, { "Employee", TFieldType::String, 30 }, { "Project", TFieldType::String, 20 }, { "Job", TFieldType::String, 20 },
        { "Task", TFieldType::String, 20 } };
    for (const char* type : { "GP", "GD", "NP", "GN", "AJ" })
        defs.push_back({ QLatin1String(type), TFieldType::Decimal, 0, 18, 2 });
    TDSPDelta d(QString(), defs);
    d.Append(TUpdateKind::Update);
    // The old values are the sheet as it was read: 3000 gross less 400 deducted gives 2600 net.
    // The adjustment is null until the edit below sets it.
    for (const auto& [f, v] : std::vector<std::pair<QString, TVariant>> { { "PRKey", int64_t(7) }, { "Employee", "E001" }, { "Project", "----" }, { "Job", "----" },
             { "Task", "----" }, { "GP", 3000_cur }, { "GD", 400_cur }, { "NP", 2600_cur }, { "GN", 2600_cur }, { "AJ", TVariant() } })
        d.SetOldValue(f, v);
    // Only the adjustment changes, yet all five postings are expected anew: the amounts not edited
    // are taken from the old values.
    d.SetNewValue("AJ", TVariant(0.05_cur));
    TDSPRule_PaySheet_Common_Update rule;
    bool applied = false;
    int options = 0;
    // Both steps get the same rule object and delta, in the order of a real update; the results
    // are checked only after the second.
    rule.DoBeforeUpdate(S.Db, d, applied, options);
    rule.DoAfterUpdate(S.Db, d, options);
    // The deduction of 400 is posted as -400 while the other types keep their sign. Written
    // postings carry ContribAttr 0, the untouched one of E002 a null.
    EXPECT_EQ(Rows("SELECT Employee, PIType, Amount, ContribAttr FROM PT_TRANS WHERE PRKey = 7 ORDER BY Employee, PIType"),
        "E001,AJ,0.05,0;E001,GD,-400,0;E001,GN,2600,0;E001,GP,3000,0;E001,NP,2600,0;E002,GP,9,");
    EXPECT_EQ(Rows("SELECT Status FROM PT_HRDF"), "1");
}

// A run's schedule repayments reversed: postings, PT_LO rows and ledger
// entries gone, instalments unpaid, each loan reactivated by one statement;
// repayments keyed by hand and other employees' stay.
TEST_F(PayrollTransRules, LoanRepaymentsReversedWithTheirRun)
{
    auto& db = S.Db;
    // Both loans start inactive, so a 1 in IsActive later on shows that a reversal reached that
    // loan.
    db->Execute("INSERT INTO HR_LO (AutoKey, DocNo, Code, DocDate, IsActive, RowVer) VALUES (1, 'L1', 'E001', '2024-01-01', 0, 1)");
    db->Execute("INSERT INTO HR_LO (AutoKey, DocNo, Code, DocDate, IsActive, RowVer) VALUES (2, 'L2', 'E002', '2024-01-01', 0, 1)");
    int64_t key = 100;
    // Adds one repayment to run 7, using a single number as the key of its instalment, ledger
    // entry, PT_LO row and posting. A repayment keyed by hand gets no instalment or ledger entry,
    // and its HR_LO_TransNo stays null; that null is what tells the two kinds apart.
    const auto repayment = [&](int64_t loan, const char* employee, bool fromSchedule) {
        ++key;
        if (fromSchedule) {
            db->Execute("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid) VALUES (?, ?, '2024-03-31', 100, 1)", { key, loan });
            db->Execute("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, HR_LO_ScheduleNo, TransDate, TransType, CR) VALUES (?, ?, ?, '2024-03-31', 'RP', 100)", { key, loan, key });
        }
        db->Execute("INSERT INTO PT_LO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, HR_LO_TransNo) "
                    "VALUES (?, '2024-03-31', '2024-03-31', '2024-03-31', ?, '----', '----', '----', 100, ?)",
            { key, QString::fromLatin1(employee), fromSchedule ? TVariant(key) : TVariant() });
        db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (?, 7, ?, 'LO', ?, '----', '----', '----', -100)",
            { key, key, QString::fromLatin1(employee) });
    };
    // The keys come out as 101 to 103 for the scheduled repayments of E001, 104 for the one keyed
    // by hand, and 105 for E002.
    for (int i = 0; i < 3; ++i)
        repayment(1, "E001", true);
    repayment(1, "E001", false);
    repayment(2, "E002", true);

    TDSPRule_Delete_Loan_Repayment_Single_Employee_Write one;
    // The single-employee rule runs on the delete of a PT_INFO row and needs both the run and the
    // employee from its old values.
    auto info = RowOf("PT_INFO", TUpdateKind::Delete, { { "PRKey", int64_t(7) }, { "Employee", "E002" } }, {});
    bool applied = false;
    int options = 0;
    one.DoBeforeDelete(db, *info, applied, options);
    // Four rows stay, 101 to 104: the employee's own row 105 is gone and nothing of E001 was
    // touched. Loan 1 therefore has to be still inactive below.
    EXPECT_EQ(Rows("SELECT Employee FROM PT_LO ORDER BY TransKey"), "E001;E001;E001;E001");
    EXPECT_EQ(Rows("SELECT AutoKey, IsActive FROM HR_LO ORDER BY AutoKey"), "1,0;2,1");

    TDSPRule_Delete_Loan_Repayment_Multi_Employee_Write all;
    // The rule for a whole run gets the run key alone, so it has to find the employees and loans
    // itself.
    auto run = RowOf("PT_PROCESS", TUpdateKind::Delete, { { "PRKey", int64_t(7) } }, {});
    all.DoBeforeDelete(db, *run, applied, options);
    // Row 104 has no ledger entry behind it, so both it and its posting outlive the run's
    // reversal.
    EXPECT_EQ(Rows("SELECT TransKey, HR_LO_TransNo FROM PT_LO"), "104,");
    EXPECT_EQ(Rows("SELECT TransKey FROM PT_TRANS"), "104");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO_TRANS"), "0");
    // DISTINCT folds the four instalments into one value: a single "0" means that none is still
    // paid, and also that the instalments themselves were not deleted.
    EXPECT_EQ(Rows("SELECT DISTINCT IsPaid FROM HR_LO_SCHEDULE"), "0");
    EXPECT_EQ(Rows("SELECT AutoKey, IsActive FROM HR_LO ORDER BY AutoKey"), "1,1;2,1");
}

// A pay-sheet loan row the schedule posted: its edit reaches the ledger
// entry, its delete removes it and makes the instalment unpaid; a row whose
// entry is missing refuses the delete.
TEST_F(PayrollTransRules, PaySheetLoanRowKeepsTheLedger)
{
    auto& db = S.Db;
    // The instalment is 5, the ledger entry 9 and the pay-sheet row 1, so a lookup with the wrong
    // key finds nothing. No PT_LO row is inserted: the rule is called directly and works from the
    // delta.
    db->Execute("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid) VALUES (5, 1, '2024-03-31', 100, 1)");
    db->Execute("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, HR_LO_ScheduleNo, TransDate, TransType, CR) VALUES (9, 1, 5, '2024-03-31', 'RP', 100)");
    TDSPRule_Loan_Posting rule;
    bool applied = false;
    int options = 0;
    const std::vector<std::pair<QString, TVariant>> row { { "TransKey", int64_t(1) }, { "HR_LO_TransNo", int64_t(9) }, { "Amount", 100_cur }, { "Ref1", "A" } };
    auto edit = RowOf("PT_LO", TUpdateKind::Update, row, { { "Amount", 120_cur }, { "Ref1", "A" } });
    rule.DoBeforeUpdate(db, *edit, applied, options);
    // The new Ref1 equals the old one, so it is no change, and the entry's own Ref1 stays null.
    // The amount did change and arrives as CR 120.
    EXPECT_EQ(Rows("SELECT CR, Ref1 FROM HR_LO_TRANS"), "120,");
    rule.DoBeforeDelete(db, *RowOf("PT_LO", TUpdateKind::Delete, row, {}), applied, options);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO_TRANS"), "0");
    EXPECT_EQ(Rows("SELECT IsPaid FROM HR_LO_SCHEDULE"), "0");
    // The first delete removed entry 9, so the same delta now points at nothing. Any exception
    // type will do here.
    EXPECT_ANY_THROW(rule.DoBeforeDelete(db, *RowOf("PT_LO", TUpdateKind::Delete, row, {}), applied, options));
}

// The month-end run of a month of 2024 over the seeded employees; its key.
int64_t TransRulesRunMonth(const IDBConnectionPtr& db, int month)
{
    // Only the month and the description are set; the rest of the run keeps the defaults of
    // TDirectRun.
    TDirectRun run;
    run.Month = month;
    run.Description.clear();
    return DirectRunPay(db, run);
}

// A processed repayment edited in its grid on a computed run: the posting
// follows the row every time; only a change of the amount or the employee
// computes employees again (both, when it moves); a move to an employee the
// run does not hold is refused before anything is written.
TEST_F(PayrollTransRules, ProcessedLoanEditRecomputesItsEmployees)
{
    for (const char* code : { "E001", "E002" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(code);
        e.Wages = Currency::FromUnits(3000);
        S.Employee(e);
    }
    // The repayment has to be there before the run is computed, so that the run itself makes the
    // posting of -100 the edits start from.
    S.Db->Execute("INSERT INTO PT_LO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount) "
                  "VALUES (500, '2024-03-10', '2024-03-10', '2024-03-10', 'E001', '----', '----', '----', 'Keyed', 100)");
    const int64_t run = TransRulesRunMonth(S.Db, 3);
    // An ASSERT, because every later step edits this posting and would mean nothing without it.
    ASSERT_EQ(Rows(QStringLiteral("SELECT Employee, Amount FROM PT_TRANS WHERE PIType = 'LO'")), "E001,-100");
    TTransRuleModule loans("PT_LO", [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("TransKey"));
        r.Add(std::make_shared<TDSPRule_SingleType_MultiEmp_Write>(QString(), QStringList { "Amount" }, TPayrollTransPosting::Converter("LO")));
    });
    // The row as the table currently holds it. It supplies the old values of every edit, so apply
    // keeps it up to date.
    std::vector<std::pair<QString, TVariant>> row { { "TransKey", int64_t(500) }, { "EntryDate", RuleDay(2024, 3, 10) }, { "TransDate", RuleDay(2024, 3, 10) },
        { "PostDate", RuleDay(2024, 3, 10) }, { "Employee", "E001" }, { "Project", "----" }, { "Job", "----" }, { "Task", "----" }, { "Description", "Keyed" },
        { "Amount", 100_cur } };
    const auto apply = [&](const std::vector<std::pair<QString, TVariant>>& changes) {
        auto d = RowOf("PT_LO", TUpdateKind::Update, row, changes);
        // The run goes along as an optional parameter of the delta, not as a field of the row.
        d->OptionalParams().Set("PRKey", run);
        loans.ApplyUpdates(*Broker, *d);
        // Reached only when the update went through. If ApplyUpdates throws, the row keeps its old
        // values and still matches the table.
        for (const auto& [f, v] : changes)
            for (auto& r : row)
                if (r.first == f)
                    r.second = v;
    };
    // A net pay nobody computed shows who is computed again.
    const auto spoil = [&] { S.Db->Execute("UPDATE PT_TRANS SET Amount = 1 WHERE PIType = 'NP'"); };
    const QString net = "SELECT Employee, Amount FROM PT_TRANS WHERE PIType = 'NP' ORDER BY Employee";
    const QString posting = "SELECT Employee, Amount FROM PT_TRANS WHERE PIType = 'LO'";
    const QString loanKey = "SELECT AutoKey FROM PT_TRANS WHERE PIType = 'LO'";

    // Every net pay is now 1. An employee who is computed again gets a real figure back; one who
    // is not keeps the 1.
    spoil();
    const QString before = Rows(loanKey);
    apply({ { "Description", "Changed" } });
    // The posting's key differs after a mere change of description, so it was written anew, while
    // both net pays below are still the spoiled 1.
    EXPECT_NE(Rows(loanKey), before);
    EXPECT_EQ(Rows(net), "E001,1;E002,1");

    apply({ { "Amount", 150_cur } });
    EXPECT_EQ(Rows(posting), "E001,-150");
    const QString e001 = Rows("SELECT Amount FROM PT_TRANS WHERE PIType = 'NP' AND Employee = 'E001'");
    // The exact net pay does not matter here, only that it is no longer 1. E002 has no part in
    // this edit and must keep the spoiled figure.
    EXPECT_NE(e001, "1");
    EXPECT_EQ(Rows("SELECT Amount FROM PT_TRANS WHERE PIType = 'NP' AND Employee = 'E002'"), "1");

    // E001 has a real net pay again after the last edit, so it is spoiled once more before the
    // move; otherwise its check would pass without a new computation.
    spoil();
    apply({ { "Employee", "E002" }, { "Amount", 200_cur } });
    EXPECT_EQ(Rows(posting), "E002,-200");
    EXPECT_NE(Rows("SELECT Amount FROM PT_TRANS WHERE PIType = 'NP' AND Employee = 'E001'"), "1");
    EXPECT_NE(Rows("SELECT Amount FROM PT_TRANS WHERE PIType = 'NP' AND Employee = 'E002'"), "1");

    // The keys are part of the snapshot, so even postings deleted and written back with equal
    // amounts would show as a difference.
    const QString all = Rows("SELECT AutoKey, PIType, Employee, Amount FROM PT_TRANS ORDER BY AutoKey");
    EXPECT_EQ(Refusal([&] { apply({ { "Employee", "E009" } }); }), "Employee \"E009\" not found in current payroll.");
    EXPECT_EQ(Rows("SELECT AutoKey, PIType, Employee, Amount FROM PT_TRANS ORDER BY AutoKey"), all);
    EXPECT_EQ(Rows("SELECT Employee FROM PT_LO"), "E002");
}

// Item rows get a fresh GUID on every read, never written; the pay sheet
// is handed the user's name in Base64.
TEST_F(PayrollTransRules, ReadSideFieldsOfPaySheets)
{
    S.Db->Execute("INSERT INTO PT_CP (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount) "
                  "VALUES (1, '2024-03-01', '2024-03-01', '2024-03-01', 'E001', '----', '----', '----', 10)");
    TTransRuleModule rows("PT_CP", [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("TransKey"));
        r.Add(TDSPRule_GUID::New(QString()));
        r.Add(std::make_shared<TDSPRule_PaySheet_GetProperties>());
    });
    TDBParams params;
    params.Set("UserName", "Ali");
    std::vector<TDSPProperty> properties;
    // The properties are asked for in the first read only; the second leaves the argument out.
    const QString first = rows.GetRecords(*Broker, params, &properties)->FieldByName("GUID")->AsString();
    const QString second = rows.GetRecords(*Broker, params)->FieldByName("GUID")->AsString();
    // 36 characters of GUID and the two braces around it.
    EXPECT_EQ(first.size(), 38);
    EXPECT_NE(first, second);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].Name, "UserName");
    // The three bytes of "Ali" make exactly four Base64 characters, so there is no padding.
    EXPECT_EQ(properties[0].Value.AsString(), "QWxp");

    // GUID is an extra field of the delta, as the one read from the module would be. The update
    // must save the amount and leave the GUID out of its statement.
    auto d = RowOf("PT_CP", TUpdateKind::Update, { { "TransKey", int64_t(1) }, { "Amount", 10_cur } }, { { "Amount", 12_cur } },
        { { "GUID", TFieldType::String, 38 } });
    d->SetNewValue("GUID", first);
    rows.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT Amount FROM PT_CP"), "12");
}

} // namespace
