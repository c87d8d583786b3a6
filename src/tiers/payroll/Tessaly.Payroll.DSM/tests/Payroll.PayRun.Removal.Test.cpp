// Removing pay runs through their bindings: a whole run, one employee, one
// employee of a month-end run computed again; the closed month that keeps an
// advance run; a removal refused after the loans were given back, and a
// computation that fails, leave everything as it was.

#include <gtest/gtest.h>

#include "App.Shell.ResStr.h"
#include "Password.h"
#include "App.SignIn.h"
#include "App.Users.h"
#include "BO.Binding.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Delete.DSM.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {

TDateTime March(int day)
{
    return TDateTime::EncodeDate(2024, 3, day);
}

// A company of three employees on plain contributions: E001 with a fixed
// meal allowance, a travel allowance he keyed in and a loan repaid on 10
// March; frequency MONTHLY.
class PayRunRemoval : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
        Seed.Contribution(QStringLiteral("PLAIN"), 0);
        Seed.StatutoryAllowanceTypes();
        Seed.Allowance(QStringLiteral("TRAVEL"), 1, 1 | 2 | 4);
        Seed.Frequency(QStringLiteral("MONTHLY"), { {} });
        for (const char* code : { "E001", "E002", "E003" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.FixedAllowance(QStringLiteral("E001"), QStringLiteral("MEAL"), Currency::FromUnits(200), 1 | 2 | 4);
        Travel = Seed.PendingAllowance(QStringLiteral("E001"), QStringLiteral("TRAVEL"), Currency::FromUnits(80), March(5), 1 | 2 | 4);
        Seed.Loan(QStringLiteral("E001"), Currency::FromUnits(500), { { March(10), Currency::FromUnits(100) } });
    }

    IBOBindingPtr Binding(const QString& key)
    {
        auto b = TBOBinding::New(TPersistenceClass::Multi, Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    // A run of March: the month end, or the advance run of 1 to 15 March.
    int64_t Run(const QStringList& employees, bool monthEnd = true)
    {
        auto b = Binding(QStringLiteral("Payroll.Processor.OPF"));
        auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
        const int to = monthEnd ? 31 : 15;
        r->SetPayrollYear(2024);
        r->SetPayrollMonth(3);
        r->SetFreqCode(QStringLiteral("MONTHLY"));
        r->SetFreqSeq(1);
        r->SetFreqCalcDateFrom(March(1));
        r->SetFreqCalcDateTo(March(to));
        r->SetFreqProcessDate(March(to));
        r->SetFreqDayFrom(1);
        r->SetFreqDayTo(to);
        r->SetFreqIsMonthEnd(monthEnd);
        r->SetFreqUTDContrib(Currency::FromUnits(monthEnd ? 100 : 50));
        r->SetEmployeeList(employees);
        r->SetDescription1(monthEnd ? QStringLiteral("Month end") : QStringLiteral("Advance"));
        r->SetRef1(QStringLiteral("R1"));
        b->Save();
        return r->GetPRKey();
    }
    // Deletes, through a removal binding, the row of the run (and employee).
    void Remove(const QString& binding, int64_t prKey, const QString& employee = QString())
    {
        auto b = Binding(binding);
        if (employee.isEmpty())
            b->Params().Set(QStringLiteral("PRKEY"), TVariant(prKey));
        const IBOPtr bo = b->Load();
        const auto rows = IntfCast<IDataStoreController>(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (bo->GetFieldValue("PRKey").AsInt64() == prKey && (employee.isEmpty() || bo->GetFieldValue("Employee").AsString() == employee))
                break;
        ASSERT_FALSE(rows->Eof()) << prKey << " " << employee.toStdString();
        b->Delete();
        b->Save();
    }
    QString Refusal(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QString();
    }
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    QString Everything()
    {
        QStringList parts;
        for (const char* sql : { "SELECT PRKey, RowVer FROM PT_PROCESS ORDER BY PRKey", "SELECT AutoKey, PRKey, TransKey, PIType, Amount FROM PT_TRANS ORDER BY AutoKey",
                 "SELECT AutoKey, PRKey, Employee FROM PT_INFO ORDER BY AutoKey", "SELECT TransKey, AutoPost FROM PT_WA ORDER BY TransKey",
                 "SELECT TransKey, AutoPost, Amount FROM PT_AL ORDER BY TransKey", "SELECT TransKey, Amount FROM PT_LO ORDER BY TransKey",
                 "SELECT AutoKey, IsPaid FROM HR_LO_SCHEDULE ORDER BY AutoKey", "SELECT AutoKey, TransType, DR, CR FROM HR_LO_TRANS ORDER BY AutoKey" })
            parts << Rows(QLatin1String(sql));
        return parts.join(u'\n');
    }
    // The employee's computed rows of a run, keys included.
    QString RowsOf(int64_t prKey, const char* employee)
    {
        return Rows(QStringLiteral("SELECT AutoKey, TransKey, PIType, PICode, Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = ? ORDER BY AutoKey"),
                   { prKey, QString::fromLatin1(employee) })
            + u'|'
            + Rows(QStringLiteral("SELECT AutoKey FROM PT_INFO WHERE PRKey = ? AND Employee = ?"), { prKey, QString::fromLatin1(employee) });
    }

    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
    int64_t Travel = 0;
};

// A run goes only on an administrator's word, checked by the module whoever
// sends the removal: without one, with a clerk's own password, or with a
// wrong one, nothing goes; with the administrator's, the run goes.
TEST_F(PayRunRemoval, ARunGoesOnlyOnAnAdministratorsWord)
{
    const int64_t run = Run({ "E001", "E002" });
    TAppSignIn::CreateAdministrator(Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
    Db->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, 'CLERK', 'Clerk', ?, 1)"),
        { TVariant(Db->NextValue(QStringLiteral("SY_USER"))), TVariant(TPasswordHash::Make(QStringLiteral("kerani-456"))) });
    Broker = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"),
        QHash<QString, int> { { QString::fromUtf16(ar_Open_Payroll), kAccessActionBasic } }));
    const QString before = Everything();
    const auto remove = [&](const char* code, const char* password) {
        return Refusal([&] {
            auto b = Binding(QStringLiteral("Payroll.Delete.OPF"));
            b->Params().Set(QStringLiteral("PRKEY"), TVariant(run));
            b->Load();
            b->Delete();
            if (code)
                b->Persistence()->Client()->SetOptionalParam(TDSPRule_Delete_Payroll_Confirmed::CodeParam, TVariant(QLatin1String(code)));
            if (password)
                b->Persistence()->Client()->SetOptionalParam(TDSPRule_Delete_Payroll_Confirmed::PasswordParam, TVariant(QLatin1String(password)));
            b->Save();
        });
    };
    EXPECT_EQ(remove(nullptr, nullptr), LoadResString(rc_PayRunRemovalNeedsAdministrator));
    EXPECT_EQ(remove("CLERK", "kerani-456"), FormatResString(rc_UsersNotAdministrator, { QStringLiteral("CLERK"),
        TAccessRightItem_Repository::Instance().CaptionOf(TAppUsers::MaintainRight()) }));
    EXPECT_FALSE(remove("ADMIN", "wrong-password").isEmpty());
    EXPECT_EQ(Everything().toStdString(), before.toStdString());
    EXPECT_EQ(remove("ADMIN", "rahsia-123"), QString());
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM PT_PROCESS WHERE PRKey = ?"), { run }), "0");
}

// Deleting a run: the travel allowance he keyed in is pending again (its entry
// row stays, no PT_TRANS row holds its key); the wages and the meal allowance
// the run made from fixed items go; nothing of the run is left.
TEST_F(PayRunRemoval, DeletedRunGivesUserItemsBackAndTakesItsOwnRows)
{
    const int64_t run = Run({ "E001", "E002" });
    ASSERT_EQ(Rows("SELECT PIType, Amount FROM PT_TRANS WHERE TransKey = ? AND PIType = 'AL'", { Travel }), "AL,80");
    ASSERT_EQ(Rows("SELECT COUNT(*) FROM PT_WA WHERE AutoPost = 1"), "2");
    ASSERT_EQ(Rows("SELECT Code FROM PT_AL WHERE AutoPost = 1"), "MEAL");

    Remove(QStringLiteral("Payroll.Delete.OPF"), run);
    for (const char* table : { "PT_PROCESS", "PT_TRANS", "PT_INFO", "PT_INFO_CHILD" })
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRKey = ?").arg(QLatin1String(table)), { run }), "0") << table;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_WA"), "0");
    EXPECT_EQ(Rows("SELECT TransKey, AutoPost, Code FROM PT_AL"), QStringLiteral("%1,0,TRAVEL").arg(Travel));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_TRANS"), "0");
}

// A module composed with a stand-in of the loan reversal another package
// adds: it gives the run's repayments back before the removal rule looks at
// the month.
int gLoanReversals = 0;
class TStandInLoanReversal : public TDSPRule_Write {
public:
    TStandInLoanReversal()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override
    {
        TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
        ++gLoanReversals;
        broker->Execute(QStringLiteral("UPDATE HR_LO_SCHEDULE SET IsPaid = 0"));
        broker->Execute(QStringLiteral("DELETE FROM HR_LO_TRANS WHERE TransType <> 'LO'"));
        broker->Execute(QStringLiteral("DELETE FROM PT_LO"));
    }
};
class TDeleteWithLoanReversal : public TDSM_Delete_Payroll {
protected:
    void AddLoanReversal(IDSPRules& rules) override { rules.Add(std::make_shared<TStandInLoanReversal>()); }
};
class TDeleteWithLoanReversalClient : public TDataSnapClient {
protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Delete.DSM"); }
    TDSPModulePtr NewServerModule() const override { return std::make_shared<TDeleteWithLoanReversal>(); }
};

// An advance run of a month whose month-end run holds the employee is not
// removed, by the whole run or by the employee, naming him, the month and
// the year; the loans given back before the refusal are as they were, since
// the apply is one transaction. The month-end run itself goes, leaving the
// advance run; then the month is open again and the advance run goes too.
TEST_F(PayRunRemoval, AdvanceRunOfAClosedMonthStays)
{
    const int64_t advance = Run({ "E001", "E002" }, false);
    ASSERT_EQ(Rows("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND PIType = 'LO'", { advance }), "1");
    const int64_t monthEnd = Run({ "E001" });
    const QString before = Everything();
    const QString closed = "Employee [E001] payroll (Mar 2024) already closed, delete is not allowed";

    const auto client = std::make_shared<TDeleteWithLoanReversalClient>();
    client->SetBroker(Broker);
    TDBParams byKey;
    byKey.Set(QStringLiteral("PRKEY"), TVariant(advance));
    client->Open(byKey);
    client->GetMainDataSet()->Delete();
    gLoanReversals = 0;
    EXPECT_EQ(Refusal([&] { client->ApplyUpdates(); }), closed);
    EXPECT_EQ(gLoanReversals, 1);
    EXPECT_EQ(Everything(), before);

    EXPECT_EQ(Refusal([&] { Remove(QStringLiteral("Payroll.Delete.Single.Employee.OPF"), advance, QStringLiteral("E001")); }), closed);
    EXPECT_EQ(Everything(), before);

    Remove(QStringLiteral("Payroll.Delete.OPF"), monthEnd);
    EXPECT_EQ(Rows("SELECT PRKey FROM PT_PROCESS"), QString::number(advance));
    Remove(QStringLiteral("Payroll.Delete.OPF"), advance);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS"), "0");
}

// One employee out of a run: the run stays, one version on, while it has
// employees; its last employee takes it along.
TEST_F(PayRunRemoval, LastEmployeeTakesTheRunAlong)
{
    const int64_t run = Run({ "E001", "E002" });
    const QString e002 = RowsOf(run, "E002");
    const int version = Rows("SELECT RowVer FROM PT_PROCESS").toInt();
    Remove(QStringLiteral("Payroll.Delete.Single.Employee.OPF"), run, QStringLiteral("E001"));
    EXPECT_EQ(RowsOf(run, "E001"), "|");
    EXPECT_EQ(RowsOf(run, "E002"), e002);
    EXPECT_EQ(Rows("SELECT RowVer FROM PT_PROCESS"), QString::number(version + 1));
    EXPECT_EQ(Rows("SELECT TransKey, Code FROM PT_AL"), QStringLiteral("%1,TRAVEL").arg(Travel));
    Remove(QStringLiteral("Payroll.Delete.Single.Employee.OPF"), run, QStringLiteral("E002"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_TRANS"), "0");
}

// Computing one employee of a month-end run again: an item he keyed in since
// the run is paid, under the run's own key, with the run's dates,
// descriptions and references; the other employee's rows keep their keys. An
// advance run is not computed again.
TEST_F(PayRunRemoval, ResetComputesOneEmployeeAgainIntoTheRun)
{
    const int64_t run = Run({ "E001", "E002" });
    const QString header = "SELECT PRKey, PayYear, PayMonth, DateFrom, DateTo, ProcDate, Description1, Ref1, IsMonthEnd FROM PT_PROCESS";
    const QString before = Rows(header);
    const QString e002 = RowsOf(run, "E002");
    const int64_t later = Seed.PendingAllowance(QStringLiteral("E001"), QStringLiteral("TRAVEL"), Currency::FromUnits(25), March(20), 1 | 2 | 4);

    Remove(QStringLiteral("Payroll.Reset.Single.Employee.OPF"), run, QStringLiteral("E001"));
    EXPECT_EQ(Rows(header), before);
    EXPECT_EQ(RowsOf(run, "E002"), e002);
    EXPECT_EQ(Rows("SELECT PRKey, Amount FROM PT_TRANS WHERE TransKey = ? AND PIType = 'AL'", { later }), QStringLiteral("%1,25").arg(run));
    EXPECT_EQ(Rows("SELECT PRKey, Amount FROM PT_TRANS WHERE TransKey = ? AND PIType = 'AL'", { Travel }), QStringLiteral("%1,80").arg(run));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_AL WHERE Code = 'MEAL'"), "1");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?", { run }), "2");

    const int64_t advance = [&] {
        Remove(QStringLiteral("Payroll.Delete.OPF"), run);
        return Run({ "E003" }, false);
    }();
    const QString state = Everything();
    EXPECT_EQ(Refusal([&] { Remove(QStringLiteral("Payroll.Reset.Single.Employee.OPF"), advance, QStringLiteral("E003")); }),
        "Only month end payroll can reset");
    EXPECT_EQ(Everything(), state);
}

// A computation that fails (his net-pay script no longer runs) ends the reset
// with its own message and leaves the employee's rows of the run as they were.
TEST_F(PayRunRemoval, ResetFailingInItsComputationLeavesEverything)
{
    const int64_t run = Run({ "E001", "E002" });
    const QString before = Everything();
    Seed.PaymentMethod(QStringLiteral("BROKEN"), Seed.Script(QStringLiteral("Broken"), QStringLiteral("begin Amount := ; end."), "PR_ROUNDING"));
    Db->Execute("UPDATE HR_EMP SET PaymentMethod = 'BROKEN' WHERE Code = 'E001'");
    EXPECT_FALSE(Refusal([&] { Remove(QStringLiteral("Payroll.Reset.Single.Employee.OPF"), run, QStringLiteral("E001")); }).isEmpty());
    EXPECT_EQ(Everything(), before);
}

// Whether a code of the employee's run holds both an item he keyed in and one
// the run made: only then does the computation again take the run's own
// items beside his.
TEST_F(PayRunRemoval, AutomaticItemsBesideUserItems)
{
    struct TCase {
        const char* Name;
        std::vector<std::pair<const char*, int>> Items; // code, AutoPost
        bool Expected;
    };
    const TCase cases[] = {
        { "run's own only", { { "MEAL", 1 } }, false },
        { "keyed in only", { { "MEAL", 0 } }, false },
        { "both, one code", { { "MEAL", 1 }, { "MEAL", 0 } }, true },
        { "both, two codes", { { "MEAL", 1 }, { "TRAVEL", 0 } }, false },
    };
    int64_t key = 9000;
    for (const TCase& c : cases) {
        Db->Execute("DELETE FROM PT_TRANS");
        Db->Execute("DELETE FROM PT_AL");
        for (const auto& [code, autoPost] : c.Items) {
            ++key;
            Db->Execute(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                                       "VALUES (?, '2024-03-01', '2024-03-01', '2024-03-01', ?, 'E001', '----', '----', '----', ?)"),
                { key, autoPost, QString::fromLatin1(code) });
            Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                                       "VALUES (?, 7, ?, 'AL', ?, 'E001', '----', '----', '----', 1)"),
                { key, key, QString::fromLatin1(code) });
        }
        EXPECT_EQ(TDSPRule_Reset_Single_Employee::HasAutoTrans(Db, 7, QStringLiteral("E001")), c.Expected) << c.Name;
        EXPECT_FALSE(TDSPRule_Reset_Single_Employee::HasAutoTrans(Db, 7, QStringLiteral("E002"))) << c.Name;
    }
}

} // namespace
