// The payroll screens' business objects over the real bindings of a
// throwaway company: each binding opened with the screen's key in place of
// the plain one, as the setups name them, and the questions answered by
// script. The claim row runs on the pay sheet of a real month-end run.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "BO.Question.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "Host.Names.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.BO.Intf.Records.h"

namespace {

// A binding of the key with the screen's business objects: the main one
// and those of the named details replaced.
IBOBindingPtr ScreenBinding(const IDataSnapBrokerPtr& broker, const QString& key, const QString& mainBO, const TOPFDetails& replaced = {})
{
    const IBOPFPtr plain = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, key);
    TOPFDetails details = plain->Details();
    for (auto& d : details)
        for (const auto& r : replaced)
            if (d.first == r.first)
                d.second = r.second;
    return std::make_shared<TBOBinding>(
        TKeyedDataSnapOPF::Make(TPersistenceClass::Multi, broker, mainBO.isEmpty() ? plain->BOKey() : mainBO, plain->DSCKey(), details));
}

class PayrollBOUITest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        Broker = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, "ADMIN"));
    }
    static void TearDownTestSuite()
    {
        Broker.reset();
        delete Company;
        Company = nullptr;
    }
    void SetUp() override { Questions = std::make_shared<TScriptedQuestions>(); }

    static TPayrollSeed* Company;
    static IDataSnapBrokerPtr Broker;
    std::shared_ptr<TScriptedQuestions> Questions;
};
TPayrollSeed* PayrollBOUITest::Company = nullptr;
IDataSnapBrokerPtr PayrollBOUITest::Broker;

TEST_F(PayrollBOUITest, ThePackageServesTheFiveKeysTheProgramNames)
{
    EXPECT_EQ(PayrollBOUINames(), std::vector<QString>({ "Payroll.Profile.DCF.BO", "Payroll.Frequency.Detail.UI.BO", "Payroll.Contribution.UI.BO",
                                      "Payroll.PaySheet.Claim.UI.BO", "Payroll.Trans.Opening.UI.BO" }));
    const auto rows = TMemDataSet::New();
    for (const QString& key : PayrollBOUINames())
        EXPECT_TRUE(TBOFactory::New(key, TDataStore::New(rows))) << key.toStdString();
    EXPECT_TRUE(Supports<IBO_PSD_Claim>(TBOFactory::New("Payroll.PaySheet.Claim.UI.BO", TDataStore::New(rows))));
}

// The profile screen's object keeps the plain profile's time-zone rule: the
// offset follows the name; a name the time-zone data lacks is refused,
// naming it, and the offset stays.
TEST_F(PayrollBOUITest, TheProfileTakesTheTimeZonesOffset)
{
    auto binding = ScreenBinding(Broker, "Payroll.Profile.OPF", "Payroll.Profile.DCF.BO");
    const auto profile = IntfCast<IBO_PR_Profile_DCF>(binding->Load());
    auto cursor = IntfCast<IDataStoreController>(profile);
    if (cursor->Eof())
        cursor->Append();
    else
        cursor->Edit();
    profile->SetTimeZone(QStringLiteral("Asia/Kuala_Lumpur"));
    EXPECT_EQ(profile->GetTimeZoneBias(), 480);
    try {
        profile->SetTimeZone(QStringLiteral("Asia/Nowhere"));
        FAIL() << "an unknown zone was taken";
    } catch (const EUserError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Asia/Nowhere"))) << e.what();
    }
    EXPECT_EQ(profile->GetTimeZoneBias(), 480);
    cursor->Cancel();
}

// 100 percent is asked about and No halves it; other values ask nothing.
TEST_F(PayrollBOUITest, AWholeMonthsContributionInAFrequencyRunIsQuestioned)
{
    TQuestionsOverride scope(Questions);
    auto binding = ScreenBinding(Broker, "Payroll.Frequency.OPF", QString(), { { "FrequencyDetail", "Payroll.Frequency.Detail.UI.BO" } });
    const IBOPtr frequency = binding->Append();
    frequency->SetFieldValue("Code", TVariant(QStringLiteral("WEEK")));
    const auto period = IntfCast<IBO_PR_Frequency_Detail>(frequency->Find("FrequencyDetail"));
    IntfCast<IDataStoreController>(period)->Append();
    period->SetSeq(1);

    struct TCase {
        const char* Typed;
        int Answer;
        const char* Kept;
        bool Asked;
    };
    for (const TCase& c : { TCase { "99.99", qb_None, "99.99", false }, TCase { "100", qb_No, "50", true }, TCase { "100", qb_Yes, "100", true } }) {
        SCOPED_TRACE(c.Typed);
        const size_t before = Questions->Asked().size();
        if (c.Answer != qb_None)
            Questions->Answer(c.Answer);
        period->SetUTDContrib(Currency::Parse(QString::fromLatin1(c.Typed)));
        EXPECT_EQ(period->GetUTDContrib(), Currency::Parse(QString::fromLatin1(c.Kept)));
        ASSERT_EQ(Questions->Asked().size() - before, c.Asked ? 1u : 0u);
        if (c.Asked) {
            EXPECT_TRUE(Questions->Asked().back().Text.startsWith(QStringLiteral("You are not encourage to enter 100% for UTD contrib.")));
        }
    }
    // Above 100 the plain period's own rule refuses, and nothing is asked.
    const size_t before = Questions->Asked().size();
    EXPECT_THROW(period->SetUTDContrib(Currency::Parse(u"100.01")), EUserError);
    EXPECT_EQ(Questions->Asked().size(), before);
}

// Against the statutory rates of today's month (11% and 12% in June 2024):
// below them the user is asked and No puts back "A". The rows say what each
// checks.
struct TEPFCase {
    const char* Checks;
    const char* Field;
    const char* Typed;
    int Answer; // qb_None: nothing may be asked
    const char* Kept;
    const char* Asked = "";
};

void PrintTo(const TEPFCase& c, std::ostream* os) { *os << c.Checks; }

class PayrollBOUIEPFRate : public PayrollBOUITest, public ::testing::WithParamInterface<TEPFCase> {};

TEST_P(PayrollBOUIEPFRate, ARateBelowTheStatutoryRateIsKeptOnlyOnYes)
{
    const TEPFCase& c = GetParam();
    TAppClockOverride today(TDateTime::EncodeDate(2024, 6, 14));
    TQuestionsOverride scope(Questions);
    auto binding = ScreenBinding(Broker, "Payroll.Contribution.OPF", "Payroll.Contribution.UI.BO");
    const IBOPtr setting = binding->Append();
    setting->SetFieldValue("Code", TVariant(QStringLiteral("LOWER")));
    if (c.Answer != qb_None)
        Questions->Answer(c.Answer);
    setting->SetFieldValue(QLatin1String(c.Field), TVariant(QLatin1String(c.Typed)));
    EXPECT_EQ(setting->GetFieldValue(QLatin1String(c.Field)).AsString(), QLatin1String(c.Kept));
    if (c.Answer == qb_None) {
        EXPECT_TRUE(Questions->Asked().empty());
    } else {
        ASSERT_EQ(Questions->Texts().size(), 1);
        EXPECT_EQ(Questions->Texts().front(), QLatin1String(c.Asked));
    }
}

const char* const kEmployeeBelow = "Employee EPF rate is below statutory contribution rate (11%). Do you want to continue at your own risk?";
const char* const kEmployerBelow = "Employer EPF rate is below statutory contribution rate (12%). Do you want to continue at your own risk?";

INSTANTIATE_TEST_SUITE_P(Rates, PayrollBOUIEPFRate,
    ::testing::Values(TEPFCase { "a lower employee rate answered No goes back to A", "EE_EPFRate", "9%", qb_No, "A", kEmployeeBelow },
        TEPFCase { "a lower employer rate answered Yes stays", "ER_EPFRate", "10%", qb_Yes, "10%", kEmployerBelow },
        TEPFCase { "the statutory rate itself asks nothing", "EE_EPFRate", "11%", qb_None, "11%" },
        TEPFCase { "a higher rate asks nothing", "EE_EPFRate", "12.5%", qb_None, "12.5%" },
        TEPFCase { "automatic asks nothing", "ER_EPFRate", "A", qb_None, "A" },
        TEPFCase { "a plain amount counts as 0 against a percentage", "EE_EPFRate", "500", qb_No, "A", kEmployeeBelow }));

// Opening balances of a year a run processed for the employee ask before
// the save; No saves nothing. Another year asks nothing.
TEST_F(PayrollBOUITest, OpeningBalancesOfAProcessedYearAreConfirmed)
{
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("OB1");
    Company->Employee(e);
    TDirectRun run;
    run.Year = 2024;
    run.Month = 2;
    run.Employees = { QStringLiteral("OB1") };
    DirectRunPay(Company->Db, run);
    TQuestionsOverride scope(Questions);
    const QString stored = QStringLiteral("SELECT COUNT(*) FROM PT_TRANS_OB WHERE Employee = 'OB1'");

    for (int year : { 2024, 2023 }) {
        SCOPED_TRACE(year);
        auto binding = ScreenBinding(Broker, "Payroll.Trans.Opening.OPF", "Payroll.Trans.Opening.UI.BO");
        binding->Params().Set("PayYear", TVariant(year));
        binding->Params().Set("Employee", TVariant(QStringLiteral("OB1")));
        const auto ob = IntfCast<IBO_OpeningPayrollTrans>(binding->Load());
        const size_t before = Questions->Asked().size();
        Questions->Answer(qb_No);
        ob->SetPCB_Normal(Currency::FromUnits(120));
        if (year == 2024) {
            EXPECT_THROW(binding->Save(), EAbort);
            EXPECT_EQ(Company->Count(stored), 0);
            ASSERT_EQ(Questions->Asked().size(), before + 1);
            EXPECT_EQ(Questions->Asked().back().Kind, TQuestionKind::Warning);
            EXPECT_TRUE(Questions->Asked().back().Text.startsWith(QStringLiteral("Payroll for employee (OB1) of year (2024) has been processed.")));
        } else {
            binding->Save();
            EXPECT_EQ(Questions->Asked().size(), before);
            EXPECT_EQ(Company->Count(stored), 1);
        }
    }
    Company->Db->Execute(QStringLiteral("DELETE FROM PT_TRANS_OB WHERE Employee = 'OB1'"));
}

// The claim row on the pay sheet of a month-end run of March 2024. CL1 may
// claim MEDICAL 300.00 a month and 1,000.00 a year; February paid him
// 600.00 and an earlier run of March 200.00.
class PayrollBOUIClaimTest : public PayrollBOUITest {
protected:
    static void SetUpTestSuite()
    {
        PayrollBOUITest::SetUpTestSuite();
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("CL1");
        Company->Employee(e);
        Company->Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, YearlyLimit, MonthlyLimit) VALUES (901, 'MEDICAL', 'Medical', 1000, 300)"));
        TDirectRun run;
        run.Year = 2024;
        run.Employees = { QStringLiteral("CL1") };
        run.Month = 2;
        PaidClaim(DirectRunPay(Company->Db, run), 600_cur);
        run.Month = 3;
        run.MonthEnd = false;
        run.DayTo = 15;
        PaidClaim(DirectRunPay(Company->Db, run), 200_cur);
        run.MonthEnd = true;
        run.DayTo = 31;
        MonthEnd = DirectRunPay(Company->Db, run);
    }
    static void PaidClaim(int64_t prKey, Currency amount)
    {
        Company->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                                            "VALUES (?, ?, ?, 'CL', 'MEDICAL', 'CL1', '----', '----', '----', ?, 0)"),
            { Company->Db->NextValue("PT_TRANS"), prKey, Company->Db->NextValue("PT_TRANS"), amount });
    }
    void SetUp() override
    {
        PayrollBOUITest::SetUp();
        Binding = ScreenBinding(Broker, "Payroll.PaySheet.2022.OPF", QString(), { { "D_Claim", "Payroll.PaySheet.Claim.UI.BO" } });
        Binding->Params().Set("PRKey", TVariant(MonthEnd));
        Binding->Params().Set("Code", TVariant(QStringLiteral("CL1")));
        Sheet = Supports<IBO_PS>(Binding->Load());
        ASSERT_TRUE(Sheet && Sheet->IsFilled());
        IntfCast<IDataStoreController>(Sheet)->Edit();
        Claims = Sheet->Find("D_Claim");
        ASSERT_TRUE(Supports<IBO_PSD_Claim>(Claims));
    }
    // A new claim row of the code and amount, posted.
    void Claim(const char* amount)
    {
        auto rows = IntfCast<IDataStoreController>(Claims);
        rows->Append();
        Claims->SetFieldValue("Code", TVariant(QStringLiteral("MEDICAL")));
        Claims->SetFieldValue("Amount", TVariant(Currency::Parse(QString::fromLatin1(amount))));
        rows->Post();
    }

    static int64_t MonthEnd;
    IBOBindingPtr Binding;
    IBO_PSPtr Sheet;
    IBOPtr Claims;
};
int64_t PayrollBOUIClaimTest::MonthEnd = 0;

// Up to the limit nothing is asked (a total equal to it does not exceed);
// past it the month's message names the totals, "Not Allow" sets the amount
// to 0 and is not asked again. The sheet's other rows of the code count
// through its cache, the earlier run of March from the database.
TEST_F(PayrollBOUIClaimTest, PastTheMonthlyLimitTheUserAllowsTheClaimOrItBecomesZero)
{
    TQuestionsOverride scope(Questions);
    Claim("50");
    Claim("50");
    EXPECT_TRUE(Questions->Asked().empty());
    Questions->Answer(1);
    Claim("30");
    ASSERT_EQ(Questions->Texts().size(), 1);
    EXPECT_EQ(Questions->Texts().front(), "Total claim amount (MEDICAL, 330.00) of the month (Mar, 2024) already exceed limit (300.00).");
    ASSERT_EQ(Questions->Choices().size(), 1u);
    EXPECT_EQ(Questions->Choices().front(), QStringList({ "Allow", "Not Allow" }));
    EXPECT_EQ(Claims->GetFieldValue("Amount").AsCurrency(), Currency());
    EXPECT_EQ(Questions->Texts().size(), 1);
    IntfCast<IDataStoreController>(Sheet)->Cancel();
}

// The employee's own limits replace the type's; with both exceeded only the
// year's message is shown, and "Allow" keeps the amount.
TEST_F(PayrollBOUIClaimTest, TheEmployeesOwnLimitsReplaceTheTypesAndTheYearIsToldFirst)
{
    Company->Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CL (AutoKey, Code, PICode, YearlyLimit, MonthlyLimit) VALUES (1, 'CL1', 'MEDICAL', 850, 250)"));
    TQuestionsOverride scope(Questions);
    Questions->Answer(0);
    Claim("60");
    Company->Db->Execute(QStringLiteral("DELETE FROM HR_EMP_CL"));
    ASSERT_EQ(Questions->Texts().size(), 1);
    EXPECT_EQ(Questions->Texts().front(), "Total claim amount (MEDICAL, 860.00) of the year (2024) already exceed limit (850.00).");
    EXPECT_EQ(Claims->GetFieldValue("Amount").AsCurrency(), 60_cur);
    IntfCast<IDataStoreController>(Sheet)->Cancel();
}

} // namespace
