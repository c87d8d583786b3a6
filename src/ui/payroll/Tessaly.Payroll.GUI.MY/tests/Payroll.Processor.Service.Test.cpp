// The gate of the pay runs started from the screens, over the verification
// programs' throwaway company signed in as its first user: every request is
// a new "Payroll.Processor.OPF" record, visited by the service of its kind
// and, where the service lets it through, applied (the real pay run).
// Questions and dialogs are answered by script; the cloud service is a
// stand-in that says what it was asked.

#include <gtest/gtest.h>

#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Binding.h"
#include "Claim.WF.h"
#include "Cloud.Pending.Claim.Preview.fm.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Processor.CloudClaims.h"
#include "Payroll.Processor.UI.Service.h"
#include "Payroll.TestCase.Database.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']'; }

namespace {

TTestCompany& kPayRunGateCompany [[maybe_unused]] = AddTestCompany();

TDateTime ServiceDate(int year, int month, int day) { return TDateTime::EncodeDate(year, month, day); }

// The cloud service as the tests want it: linked or not, failing a number
// of times with a message, answering claims; posting writes the pending
// claims the desktop's binding would.
class TServiceCloud : public TInterfacedObject, public virtual IPayrollCloudClaims {
public:
    bool Linked(const IDataSnapBroker&) override
    {
        Calls << QStringLiteral("Linked");
        return IsLinked;
    }
    void MarkPendingCommit(TDateTime, TDateTime, const QStringList& employees) override
    {
        Calls << QStringLiteral("Mark ") + employees.join(u',');
        if (Failures > 0) {
            --Failures;
            throw EUserError(Failure);
        }
    }
    TClaimTrans Fetch(const IDataSnapBroker&, TDateTime, TDateTime, const QStringList&, QStringList&) override
    {
        Calls << QStringLiteral("Fetch");
        return Claims;
    }
    QStringList Post(const IDataSnapBrokerPtr& broker, TClaimTrans& claims) override
    {
        Calls << QStringLiteral("Post %1").arg(claims.size());
        QStringList refused;
        for (const auto& c : claims)
            if (Refused.contains(c.AutoKey))
                refused << QStringLiteral("Claim %1 of the cloud service was not taken: %2").arg(c.AutoKey).arg(Refused.value(c.AutoKey));
            else
                TDataSnapConnections::Of(*broker)->Execute(
                QStringLiteral("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Description, "
                               "Amount, Cloud_AutoKey) VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, ?, ?, ?)"),
                { TVariant(c.AutoKey + 7000000), TVariant(c.PostDate), TVariant(c.PostDate), TVariant(c.PostDate), TVariant(c.Employee), c.PICode,
                    c.Description, TVariant(c.Amount), TVariant(c.AutoKey) });
        return refused;
    }

    bool IsLinked = false;
    // The claims the posting refuses, with why.
    QHash<int64_t, QString> Refused;
    int Failures = 0;
    QString Failure;
    TClaimTrans Claims;
    QStringList Calls;
};

class PayRunGate : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        // Once for the program: the suites below derive from this one.
        static bool seeded = false;
        if (std::exchange(seeded, true))
            return;
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        for (const char* code : { "G01", "G02" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            seed.Employee(e);
        }
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Siti Rahmah binti Ali' WHERE Code = 'G01'"));
        seed.Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, IsActive, MonthlyLimit) VALUES (?, 'MEDICAL', 'Medical', 1, 300)"),
            { TVariant(seed.Db->NextValue(QStringLiteral("PR_CL"))) });
        seed.Frequency(QStringLiteral("SPLIT"), { { 1, 1, 15, 50 }, { 2, 16, 99, 100 } });
        if (!TAppSignIn::HasUsers(Db()))
            TAppSignIn::CreateAdministrator(Db(), QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
    }
    void SetUp() override
    {
        const auto session = TAppSignIn::SignIn(Db(), QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        TAppSession::SetCurrent(session);
        Broker = TDataSnapBroker::New(Db(), session);
        TAppSession::SetBroker(Broker);
        TPayrollCloudClaims::SetCurrent(Cloud);
    }
    void TearDown() override
    {
        TPayrollCloudClaims::SetCurrent(nullptr);
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    static int64_t Count(const QString& sql) { return Db()->Open(sql)->Field(0)->AsInt64(); }

    // A new month-end request for the month's whole period, cut-off 31,
    // claims off unless asked for.
    IBO_PayrollProcessorPtr Request(int year, int month, const QStringList& employees = { "G01", "G02" })
    {
        Binding = TBOBinding::New(TPersistenceClass::Multi, Broker, QStringLiteral("Payroll.Processor.OPF"));
        auto request = IntfCast<IBO_PayrollProcessor>(Binding->Append());
        const TDateTime from = ServiceDate(year, month, 1);
        const TDateTime to = TDateTime::EndOfMonth(year, month);
        request->SetFreqProcessDate(to);
        request->SetFreqCalcDateFrom(from);
        request->SetFreqCalcDateTo(to);
        request->SetFreqDayFrom(1);
        request->SetFreqDayTo(to.Day());
        request->SetPayrollYear(year);
        request->SetPayrollMonth(month);
        request->SetCutOffDay(31);
        request->SetEmployeeList(employees);
        request->SetFreqCalcClaim(false);
        return request;
    }
    // The service visits the request; the refusal's text, "" when it let
    // the request through, "abort" for a silent abort.
    static std::string Gate(TPayrollProcessorService& service, const IBO_PayrollProcessorPtr& request)
    {
        try {
            service.VisitBO(*IntfCast<IBO>(request));
            return "";
        } catch (const EAbort&) {
            return "abort";
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    IDataSnapBrokerPtr Broker;
    IBOBindingPtr Binding;
    std::shared_ptr<TServiceCloud> Cloud = std::make_shared<TServiceCloud>();
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

// No payroll yet: the last cut-off day is 31, January asks nothing about a
// previous month, claims off never reach the cloud; the request then runs.
// A later March run without February's final payroll asks about February,
// and No writes no run.
TEST_F(PayRunGate, AMonthEndRunAsksAboutTheMissingFinalPayrollOfTheMonthBefore)
{
    TPayrollProcessorService_MonthEnd service;
    auto january = Request(2021, 1);
    ASSERT_EQ(Gate(service, january), "");
    EXPECT_TRUE(Dialogs->Asked().empty());
    EXPECT_TRUE(Cloud->Calls.isEmpty());
    Binding->Save();
    const int64_t runs = Count(QStringLiteral("SELECT COUNT(*) FROM PT_PROCESS"));
    ASSERT_GT(runs, 0);

    Dialogs->Answer(qb_No);
    EXPECT_EQ(Gate(service, Request(2021, 3)), "abort");
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().front(), "You haven't processed Feb 2021 Final payroll.\r\nDo you still want to continue?");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PT_PROCESS")), runs);

    // January with earlier payrolls looks for December of the year before.
    Dialogs->Answer(qb_No);
    EXPECT_EQ(Gate(service, Request(2022, 1)), "abort");
    EXPECT_EQ(Dialogs->Texts().back(), "You haven't processed Dec 2021 Final payroll.\r\nDo you still want to continue?");
    // February after January's final payroll asks nothing.
    const size_t asked = Dialogs->Asked().size();
    EXPECT_EQ(Gate(service, Request(2021, 2)), "");
    EXPECT_EQ(Dialogs->Asked().size(), asked);
}

// A company never linked to the cloud runs with its claims on where no cloud
// address is set at all: the service's claims are not asked for.
TEST_F(PayRunGate, AnUnlinkedCompanyRunsWithItsClaimsWhereNoCloudAddressIsSet)
{
    qunsetenv("TESSALY_CLOUD_SERVICE");
    TPayrollCloudClaims::SetCurrent(nullptr);
    TPayrollProcessorService_MonthEnd service;
    auto request = Request(2021, 1);
    request->SetFreqCalcClaim(true);
    EXPECT_EQ(Gate(service, request), "");
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
}

// A cut-off day other than the last run's is asked about, naming it.
TEST_F(PayRunGate, ACutOffDayOtherThanTheLastRunsIsConfirmed)
{
    TPayrollProcessorService_AdHoc service;
    auto request = Request(2020, 6);
    request->SetCutOffDay(25);
    Dialogs->Answer(qb_No);
    EXPECT_EQ(Gate(service, request), "abort");
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().front(), "The current cut-off day is different from previous payroll cut-off day (31).\r\nDo you still want to continue?");
    EXPECT_EQ(Dialogs->Asked().front().Buttons, qb_Yes | qb_No);
}

// Pending overtime that the run would price from an overtime base of
// nothing (a wages type that counts no overtime) is listed before the
// run, with the reason and where to set the base: No writes nothing, Yes
// lets the run go, which leaves that overtime pending. Overtime already
// priced, or of an employee whose wages count for overtime, is not listed.
TEST_F(PayRunGate, OvertimeFromABaseOfNothingIsListedBeforeTheRun)
{
    auto& db = *Db();
    // G02's wages count for overtime (the company's default), G01's not.
    db.Execute(QStringLiteral("INSERT INTO HR_WA (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, RowVer) VALUES (?, 'NOOT', 'No overtime', 0, 1, 159, 0)"),
        { TVariant(db.NextValue(QStringLiteral("HR_WA"))) });
    db.Execute(QStringLiteral("UPDATE HR_EMP SET WagesType = 'NOOT' WHERE Code = 'G01'"));
    db.Execute(QStringLiteral("INSERT INTO PR_OT (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, Rate, UnitType, PayRate, RowVer) "
                              "VALUES (?, 'OTZ', 'Overtime 1.5', 0, 1, 143, 1.5, 'H', NULL, 0)"),
        { TVariant(db.NextValue(QStringLiteral("PR_OT"))) });
    const auto overtime = [&](const char* employee, int day, const char* hours, const char* amount) {
        db.Execute(QStringLiteral("INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, WorkUnit, UnitType, "
                                  "Rate, PayRate, Amount, ContribAttr) VALUES (?, ?, ?, ?, ?, '----', '----', '----', 'OTZ', ?, 'H', 1.5, 0, ?, 143)"),
            { TVariant(db.NextValue(QStringLiteral("PT_OT"))), ServiceDate(2019, 1, day), ServiceDate(2019, 1, day), ServiceDate(2019, 1, day),
                QString::fromLatin1(employee), TBcd::Parse(QString::fromLatin1(hours)), TVariant(Currency::Parse(QString::fromLatin1(amount))) });
    };
    overtime("G01", 11, "3", "0");
    overtime("G01", 10, "4", "0");
    overtime("G01", 12, "1", "20"); // priced already
    overtime("G02", 10, "2", "0");
    TPayrollProcessorService_MonthEnd service;
    const QString listed = QStringLiteral(
        "This overtime would be paid 0.00, because the overtime base of its employees is 0.00: neither their wages type nor a fixed allowance counts "
        "for overtime.\r\nG01 Siti Rahmah binti Ali: OTZ 4.00 hours on 10/01/2019, OTZ 3.00 hours on 11/01/2019\r\nTo pay it, tick OT on the "
        "employee's wages type (Maintain Wages) or fixed allowance, then process again.\r\nProcess now and leave this overtime pending?");
    Dialogs->Answer(qb_No);
    EXPECT_EQ(Gate(service, Request(2019, 1)), "abort");
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().front(), listed);
    EXPECT_EQ(Dialogs->Asked().front().Buttons, qb_Yes | qb_No);
    Dialogs->Answer(qb_Yes);
    EXPECT_EQ(Gate(service, Request(2019, 1)), "");
    // Every amount recalculated: the priced row is listed too.
    Dialogs->Answer(qb_Yes);
    auto all = Request(2019, 1);
    all->SetFreqCalcOTAmount(true);
    EXPECT_EQ(Gate(service, all), "");
    EXPECT_TRUE(Dialogs->Texts().back().contains(QStringLiteral("OTZ 1.00 hours on 12/01/2019"))) << Dialogs->Texts().back().toStdString();
    // Overtime not in the run's employees or period is not listed.
    const size_t asked = Dialogs->Asked().size();
    EXPECT_EQ(Gate(service, Request(2019, 1, { "G02" })), "");
    EXPECT_EQ(Dialogs->Asked().size(), asked);
    db.Execute(QStringLiteral("DELETE FROM PT_OT WHERE Code = 'OTZ'"));
    db.Execute(QStringLiteral("UPDATE HR_EMP SET WagesType = '----' WHERE Code = 'G01'"));
}

// A month end asks about each leaver of the month who still owes on an
// active loan, and about employees with an attendance reward and days of
// attendance but no reward pending; No writes nothing. Paid-up loans,
// leavers of another month and a posted reward ask nothing.
TEST_F(PayRunGate, AMonthEndAsksAboutALeaversLoanAndRewardsNotPosted)
{
    auto& db = *Db();
    db.Execute(QStringLiteral("UPDATE HR_EMP SET ResignDate = ? WHERE Code = 'G01'"), { ServiceDate(2018, 1, 20) });
    const auto loan = [&](int64_t key, const char* employee, int lent, int repaid) {
        db.Execute(QStringLiteral("INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, IsActive) VALUES (?, ?, ?, ?, 1)"),
            { TVariant(key), TVariant(QStringLiteral("LO-%1").arg(key)), ServiceDate(2018, 1, 1), TVariant(QLatin1String(employee)) });
        db.Execute(QStringLiteral("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, DR, CR) VALUES (?, ?, ?, 'LA', ?, 0)"),
            { TVariant(key * 10), TVariant(key), ServiceDate(2018, 1, 31), TVariant(Currency::FromUnits(lent)) });
        db.Execute(QStringLiteral("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, DR, CR) VALUES (?, ?, ?, 'PR', 0, ?)"),
            { TVariant(key * 10 + 1), TVariant(key), ServiceDate(2018, 2, 28), TVariant(Currency::FromUnits(repaid)) });
    };
    // Told as money, the thousands apart.
    loan(8801, "G01", 3000, 300);
    loan(8802, "G02", 500, 500);
    TPayrollProcessorService_MonthEnd service;
    // January of the first year paid: no month before to ask about.
    Dialogs->Answer(qb_No);
    EXPECT_EQ(Gate(service, Request(2018, 1)), "abort");
    EXPECT_EQ(Dialogs->Texts(), QStringList { "Employee [G01] still has loan balance 2,700.00.\r\nDo you still want to continue?" });
    Dialogs->Answer(qb_Yes);
    EXPECT_EQ(Gate(service, Request(2018, 1)), "");
    db.Execute(QStringLiteral("UPDATE HR_EMP SET ResignDate = ? WHERE Code = 'G01'"), { ServiceDate(2018, 2, 20) });
    const qsizetype asked = Dialogs->Texts().size();
    EXPECT_EQ(Gate(service, Request(2018, 1)), "") << "she leaves in February";
    EXPECT_EQ(Dialogs->Texts().size(), asked);

    // G02's reward and January's attendance, his allowance of the reward
    // not posted, then posted.
    db.Execute(QStringLiteral("UPDATE HR_EMP SET AttendanceReward = '{1383812B-3E30-4178-80F2-F557084B96E3}' WHERE Code = 'G02'"));
    db.Execute(QStringLiteral("INSERT INTO TA_SUMMARY (AutoKey, CalKey, TransDate, Employee, TotalWork) VALUES (?, 1, ?, 'G02', 480)"),
        { TVariant(db.NextValue(QStringLiteral("TA_SUMMARY"))), ServiceDate(2018, 1, 8) });
    Dialogs->Answer(qb_No);
    EXPECT_EQ(Gate(service, Request(2018, 1)), "abort");
    EXPECT_TRUE(Dialogs->Texts().back().startsWith(QStringLiteral("No attendance reward of Jan 2018 is pending for these employees"))) << Dialogs->Texts().back().toStdString();
    EXPECT_TRUE(Dialogs->Texts().back().contains(QStringLiteral("\r\nG02 "))) << Dialogs->Texts().back().toStdString();
    db.Execute(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Amount, ContribAttr) "
                              "VALUES (?, ?, ?, ?, 0, 'G02', '----', '----', '----', '----', 20, 0)"),
        { TVariant(db.NextValue(QStringLiteral("PT_TRANS")) + 8800000), ServiceDate(2018, 1, 8), ServiceDate(2018, 1, 8), ServiceDate(2018, 1, 8) });
    const qsizetype before = Dialogs->Texts().size();
    EXPECT_EQ(Gate(service, Request(2018, 1)), "");
    EXPECT_EQ(Dialogs->Texts().size(), before) << Dialogs->Texts().join(u'|').toStdString();

    db.Execute(QStringLiteral("DELETE FROM PT_AL WHERE Employee = 'G02' AND PostDate = ?"), { ServiceDate(2018, 1, 8) });
    db.Execute(QStringLiteral("DELETE FROM TA_SUMMARY WHERE Employee = 'G02'"));
    db.Execute(QStringLiteral("UPDATE HR_EMP SET AttendanceReward = NULL WHERE Code = 'G02'"));
    db.Execute(QStringLiteral("DELETE FROM HR_LO_TRANS WHERE ParentKey IN (8801, 8802)"));
    db.Execute(QStringLiteral("DELETE FROM HR_LO WHERE AutoKey IN (8801, 8802)"));
    db.Execute(QStringLiteral("UPDATE HR_EMP SET ResignDate = NULL WHERE Code = 'G01'"));
}

struct TRefusalCase {
    const char* Checks;
    int Kind; // 0 month end, 1 frequency, 2 ad hoc
    std::function<void(IBO_PayrollProcessor&)> Adjust;
    const char* Refusal;
};
void PrintTo(const TRefusalCase& c, std::ostream* os) { *os << c.Checks; }

class PayRunGateRefusals : public PayRunGate, public ::testing::WithParamInterface<TRefusalCase> {};

TEST_P(PayRunGateRefusals, TheRequestIsRefusedBeforeAnythingIsWritten)
{
    const TRefusalCase& c = GetParam();
    TPayrollProcessorService_MonthEnd monthEnd;
    TPayrollProcessorService_Frequency frequency;
    TPayrollProcessorService_AdHoc adHoc;
    TPayrollProcessorService* services[] = { &monthEnd, &frequency, &adHoc };
    auto request = Request(2020, 1);
    c.Adjust(*request);
    EXPECT_EQ(Gate(*services[c.Kind], request), c.Refusal);
    EXPECT_TRUE(Dialogs->Asked().empty());
}

void AdHocOnly(IBO_PayrollProcessor& r, std::initializer_list<void (IBO_PayrollProcessor::*)(bool)> on)
{
    for (auto set : { &IBO_PayrollProcessor::SetFreqCalcFixedWages, &IBO_PayrollProcessor::SetFreqCalcFixedAllowance,
             &IBO_PayrollProcessor::SetFreqCalcFixedDeduction, &IBO_PayrollProcessor::SetFreqCalcWages, &IBO_PayrollProcessor::SetFreqCalcAllowance,
             &IBO_PayrollProcessor::SetFreqCalcDeduction, &IBO_PayrollProcessor::SetFreqCalcOT, &IBO_PayrollProcessor::SetFreqCalcCommission,
             &IBO_PayrollProcessor::SetFreqCalcClaim, &IBO_PayrollProcessor::SetFreqCalcPaidLeave, &IBO_PayrollProcessor::SetFreqCalcBonus,
             &IBO_PayrollProcessor::SetFreqCalcDirector, &IBO_PayrollProcessor::SetFreqCalcCompensation, &IBO_PayrollProcessor::SetFreqCalcAdvancePaid,
             &IBO_PayrollProcessor::SetFreqCalcLoan, &IBO_PayrollProcessor::SetFreqCalcUnpaidLeave, &IBO_PayrollProcessor::SetFreqCalcTaxCP38,
             &IBO_PayrollProcessor::SetFreqCalcAdvanceDeduct })
        (r.*set)(false);
    for (auto set : on)
        (r.*set)(true);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PayRunGateRefusals,
    ::testing::Values(TRefusalCase { "a month-end run without employees", 0, [](IBO_PayrollProcessor& r) { r.SetEmployeeList({}); },
                          "Please select employee" },
        TRefusalCase { "a frequency run without employees", 1, [](IBO_PayrollProcessor& r) { r.SetEmployeeList({}); }, "Please select employee" },
        TRefusalCase { "a frequency sequence the frequency lacks", 1,
            [](IBO_PayrollProcessor& r) {
                r.SetFreqCode(QStringLiteral("SPLIT"));
                r.SetFreqSeq(3);
            },
            "Please select a frequency" },
        TRefusalCase { "no sequence ticked (0)", 1,
            [](IBO_PayrollProcessor& r) {
                r.SetFreqCode(QStringLiteral("SPLIT"));
                r.SetFreqSeq(0);
            },
            "Please select a frequency" },
        TRefusalCase { "a frequency sequence of the frequency passes", 1,
            [](IBO_PayrollProcessor& r) {
                r.SetFreqCode(QStringLiteral("SPLIT"));
                r.SetFreqSeq(2);
            },
            "" },
        TRefusalCase { "an ad hoc run of tax benefits and deductions only", 2,
            [](IBO_PayrollProcessor& r) {
                AdHocOnly(r, {});
                r.SetFreqCalcTaxBenefit(true);
                r.SetFreqCalcTaxDeduction(true);
                r.SetFreqCalcFixedTaxBenefit(true);
            },
            "You must choose at least one payroll transaction type" },
        TRefusalCase { "an ad hoc run of loans alone passes", 2, [](IBO_PayrollProcessor& r) { AdHocOnly(r, { &IBO_PayrollProcessor::SetFreqCalcLoan }); },
            "" }));

// The claims of a run: the cloud's reserved and fetched (a failure offered
// for retry), previewed, posted; every pending claim checked against its
// limits; the runs are ad hoc runs of claims. G01 was paid 200.00 of MEDICAL by an earlier run of August 2023;
// the cloud has 80.00 and 50.00 more.
class PayRunGateClaims : public PayRunGate {
protected:
    static void SetUpTestSuite()
    {
        PayRunGate::SetUpTestSuite();
        TDirectRun run;
        run.Year = 2023;
        run.Month = 8;
        run.MonthEnd = false;
        run.DayTo = 10;
        run.Employees = { QStringLiteral("G01") };
        const int64_t early = DirectRunPay(Db(), run);
        Db()->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                                     "VALUES (?, ?, 6100001, 'CL', 'MEDICAL', 'G01', '----', '----', '----', 200, 0)"),
            { TVariant(Db()->NextValue(QStringLiteral("PT_TRANS"))), TVariant(early) });
    }
    void SetUp() override
    {
        PayRunGate::SetUp();
        Db()->Execute(QStringLiteral("DELETE FROM PT_CL WHERE Employee = 'G01'"));
        Cloud->IsLinked = true;
        for (auto [key, amount, day] : { std::tuple { 501, "80.00", 12 }, std::tuple { 502, "50.00", 14 } }) {
            TClaimTran c;
            c.AutoKey = key;
            c.Employee = QStringLiteral("G01");
            c.PICode = TVariant(QStringLiteral("MEDICAL"));
            c.Description = TVariant(key == 501 ? QStringLiteral("Clinic visit, fever") : QStringLiteral("Pharmacy"));
            c.Amount = Currency::Parse(QString::fromLatin1(amount));
            c.PostDate = ServiceDate(2023, 8, day);
            c.Status = 5;
            Cloud->Claims.push_back(c);
        }
    }
    IBO_PayrollProcessorPtr ClaimRequest()
    {
        auto r = Request(2023, 8, { "G01" });
        r->SetFreqCalcClaim(true);
        r->SetCutOffDay(31);
        return r;
    }
    static int64_t Pending() { return Count(QStringLiteral("SELECT COUNT(*) FROM PT_CL WHERE Employee = 'G01'")); }
};

// The cloud fails once: Retry asks both calls again. The preview comes
// with both reserved claims ticked and is accepted; the month's claims
// then pass the monthly limit, and the dialog shows 330.00 and 30.00,
// after unticking 50.00 280.00 and 0.00. Cancelling it aborts the run and
// leaves the claims posted from the preview pending.
TEST_F(PayRunGateClaims, APreviewedClaimOverItsLimitIsConfirmedAndCancelLeavesThePostedClaimsPending)
{
    Cloud->Failures = 1;
    Cloud->Failure = QStringLiteral("Connection refused");
    Dialogs->Answer(qb_Retry);
    int previewRows = -1;
    Dialogs->OnDialog(QStringLiteral("fmCloudPendingClaimPreview"), [&](QDialog& d) {
        auto& preview = dynamic_cast<TfmCloudPendingClaimPreview&>(d);
        previewRows = preview.Model()->RowCount();
        return true;
    });
    QStringList figures;
    Dialogs->OnDialog(QStringLiteral("WF_Claim"), [&](QDialog& d) {
        auto& dialog = dynamic_cast<TWF_Claim&>(d);
        figures << dialog.TranCaption() << dialog.TotalText() << dialog.MonthlyExceedText();
        d.show();
        TOffscreenKit::SavePng(&d, QStringLiteral("Claims.Exceed.Limit.330"), d.size());
        for (int i = 0; i < dialog.TranModel()->RowCount(); ++i)
            if (dialog.TranModel()->Value(i, QStringLiteral("Amount")).AsCurrency() == 50_cur)
                dialog.SetTranSelected(dialog.TranModel()->SourceRow(i), false);
        figures << dialog.TotalText() << dialog.MonthlyExceedText();
        TOffscreenKit::SavePng(&d, QStringLiteral("Claims.Exceed.Limit.280"), d.size());
        return false;
    });
    auto request = ClaimRequest();
    EXPECT_EQ(Gate(*std::make_shared<TPayrollProcessorService_AdHoc>(), request), "abort");
    ASSERT_GE(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().front(), "Unable to sync pending claim. Connection refused.");
    EXPECT_EQ(Dialogs->Asked().front().Buttons, qb_Retry | qb_Ignore);
    EXPECT_EQ(Cloud->Calls, QStringList({ "Linked", "Mark G01", "Mark G01", "Fetch", "Post 2" }));
    EXPECT_EQ(previewRows, 2);
    EXPECT_EQ(figures, QStringList({ "Siti Rahmah binti Ali - Medical", "330.00", "30.00", "280.00", "0.00" }));
    EXPECT_EQ(Pending(), 2);
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "fmCloudPendingClaimPreview", "WF_Claim" }));
}

// The posting refuses a claim (its month closed): the clerk is told which
// and why, once, and the run goes on with the claim posted.
TEST_F(PayRunGateClaims, AClaimThePostingRefusesIsToldByName)
{
    Cloud->Refused.insert(502, QStringLiteral("Employee [G01] payroll (Aug 2023) already closed, insert is not allowed"));
    Dialogs->OnDialog(QStringLiteral("fmCloudPendingClaimPreview"), [](QDialog&) { return true; });
    auto request = ClaimRequest();
    EXPECT_EQ(Gate(*std::make_shared<TPayrollProcessorService_AdHoc>(), request), "");
    EXPECT_EQ(Cloud->Calls, QStringList({ "Linked", "Mark G01", "Fetch", "Post 2" }));
    EXPECT_EQ(Dialogs->Texts(), QStringList { "These claims of the cloud service were not posted:\nClaim 502 of the cloud service was not taken: "
                                              "Employee [G01] payroll (Aug 2023) already closed, insert is not allowed" });
    EXPECT_EQ(Dialogs->Asked().back().Kind, TQuestionKind::Warning);
    EXPECT_EQ(Pending(), 1);
}

// Ignore goes on without the cloud's claims (a message ending with "." gets
// no second one); the claims already pending are still checked, and OK
// stores every claim of the run in the request.
TEST_F(PayRunGateClaims, IgnoreGoesOnWithThePendingClaimsAlone)
{
    Cloud->Failures = 1;
    Cloud->Failure = QStringLiteral("Service unavailable.");
    Dialogs->Answer(qb_Ignore);
    Db()->Execute(QStringLiteral("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Amount) "
                                 "VALUES (7100001, ?, ?, ?, 'G01', '----', '----', '----', 'MEDICAL', 40)"),
        { TVariant(ServiceDate(2023, 8, 5)), TVariant(ServiceDate(2023, 8, 5)), TVariant(ServiceDate(2023, 8, 5)) });
    auto request = ClaimRequest();
    EXPECT_EQ(Gate(*std::make_shared<TPayrollProcessorService_AdHoc>(), request), "");
    EXPECT_EQ(Dialogs->Texts().front(), "Unable to sync pending claim. Service unavailable.");
    EXPECT_EQ(Cloud->Calls, QStringList({ "Linked", "Mark G01" }));
    EXPECT_TRUE(Dialogs->DialogsShown().isEmpty());
    // Closing the box without a choice aborts.
    Cloud->Failures = 1;
    EXPECT_EQ(Gate(*std::make_shared<TPayrollProcessorService_AdHoc>(), ClaimRequest()), "abort");
}

// A run whose list names G02 beside G01, asked for by a user restricted to
// G01, asks the service for G01's claims only.
TEST_F(PayRunGateClaims, ARestrictedUsersRunAsksForHisEmployeesClaimsOnly)
{
    Db()->ExecuteDDL(QStringLiteral("CREATE OR ALTER VIEW V_GATE_G01 AS SELECT * FROM HR_EMP WHERE Code = 'G01'"));
    auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
    TSQLRelationMap views;
    views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_GATE_G01"));
    clerk->SetViews(views);
    Broker = TDataSnapBroker::New(Db(), clerk);
    Cloud->Failures = 1;
    Cloud->Failure = QStringLiteral("Service unavailable.");
    Dialogs->Answer(qb_Ignore);
    auto request = Request(2023, 8, { "G01", "G02" });
    request->SetFreqCalcClaim(true);
    EXPECT_EQ(Gate(*std::make_shared<TPayrollProcessorService_AdHoc>(), request), "") << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Cloud->Calls, QStringList({ "Linked", "Mark G01" }));
}

} // namespace
