// The database harness of the verification suites: the program's throwaway
// company with the rows the suites assume, its date pinned, the options and
// exception helpers, and a scenario that leaves the company as it found it.

#include "DIY.Scripts.h"
#include "Payroll.TestCase.Database.h"
#include "Script.Provider.h"
#include "Script.Resource.h"

namespace {

TTestCompany& kCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_Harness : public TTestCase_OPF {
protected:
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = GetDb()->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
};

// What the suites assume of every company, and what the harness adds.
TEST_F(TTestCase_Harness, Test_SeedRows)
{
    EXPECT_EQ(Rows("SELECT STD2009, WorkingDayPerMonth, WorkingHourPerDay FROM PR_CONTRIB WHERE Code = '----'"), "3,26,8");
    EXPECT_EQ(Rows("SELECT Format FROM SY_DOCNO WHERE DocType = 'EE'"), "%.5d");
    EXPECT_EQ(Rows("SELECT Code, AllowanceType FROM PR_AL WHERE Code IN ('SOCSO', 'EIS') ORDER BY AllowanceType"), "SOCSO,2;EIS,3");
    EXPECT_EQ(Rows("SELECT Seq, DayFrom, DayTo, UTDContrib FROM PR_FR_DTL WHERE Code = 'HALF'"), "1,1,15,50");
    EXPECT_EQ(Rows("SELECT IsDefault FROM LV_TYPE WHERE Code = 'AL'"), "1");
    EXPECT_EQ(Rows("SELECT LeaveType, GetEntitlePolicy, CalcEntitle, CalcAmount FROM LV_GROUP_DTL WHERE Code = '----' "
                   "AND LeaveType IN ('AL', 'MC', 'UL') ORDER BY LeaveType"),
        QStringLiteral("AL,%1,%3,;MC,%2,%3,;UL,,,%4")
            .arg(TTestCompany::AnnualLeavePolicy, TTestCompany::MedicalLeavePolicy, TTestCompany::EntitlementProcessor,
                TTestCompany::LeaveAmountScript));
    // Every script those rows and the rounding name is the shipped text,
    // filed under its kind, read through the one reader the hooks use.
    for (const char* guid : { TTestCompany::RoundingScript, TTestCompany::AnnualLeavePolicy, TTestCompany::MedicalLeavePolicy,
             TTestCompany::EntitlementProcessor, TTestCompany::LeaveAmountScript }) {
        SCOPED_TRACE(guid);
        const TScriptTemplateInfo* info = TScriptResource::FindByGuid(QString::fromLatin1(guid));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(TScriptProvider::Get(*GetDb(), QString::fromLatin1(guid)).Text, TScriptResource::Text(info->Name));
        EXPECT_EQ(Rows("SELECT ObjectID FROM SY_DIY_OBJECT WHERE GUID = ?", { QString::fromLatin1(guid) }), info->ScriptType);
    }
    EXPECT_EQ(TScriptResource::FindByGuid(TTestCompany::RoundingScript)->Name, "Payroll.Rounding.pas");
}

// The program's company is a throwaway one; a company made any other way is
// refused to the suites that remove rows they did not write.
TEST_F(TTestCase_Harness, Test_OnlyTheThrowawayCompany)
{
    EXPECT_NO_THROW(TTestCompany::RequireThrowaway(GetDb()));
    EXPECT_TRUE(TTestCompany::Current().DatabaseName().endsWith("testcase.fdb"));
    TPayrollSeed other(QStringLiteral("other.fdb"));
    EXPECT_TRUE(Raises<EUserError>([&] { TTestCompany::RequireThrowaway(other.Db); },
        other.Db->DatabaseName() + " is not a throwaway test company: the suites do not change it"));
}

// Today and the working date are pinned for the program, and a scope that
// pins another date gives both back; changed options come back too.
TEST_F(TTestCase_Harness, Test_PinnedDateAndOptionsComeBack)
{
    const TDateTime today = TDateTime::EncodeDate(2024, 3, 15);
    EXPECT_EQ(TAppClock::Today(), today);
    EXPECT_EQ(GetBroker()->GetSession()->WorkingDate(), today);
    {
        TPinnedDate pinned(GetBroker()->GetSession(), TDateTime::EncodeDate(2013, 12, 31));
        EXPECT_EQ(TAppClock::Today(), TDateTime::EncodeDate(2013, 12, 31));
        EXPECT_EQ(GetBroker()->GetSession()->WorkingDate(), TDateTime::EncodeDate(2013, 12, 31));
    }
    EXPECT_EQ(TAppClock::Today(), today);
    EXPECT_EQ(GetBroker()->GetSession()->WorkingDate(), today);

    const auto options = TAppOptions::Current();
    const int precision = options->GetRoundingPrecision("Rate.RoundingPrecision");
    const QString format = options->GetDisplayFormat("RateDisplayFormat");
    {
        TOptionsOverride changed;
        changed.SetRoundingPrecision("Rate.RoundingPrecision", -2);
        changed.SetDisplayFormat("RateDisplayFormat", "0.00");
        changed.SetRoundingPrecision("Rate.RoundingPrecision", -4);
        EXPECT_EQ(options->GetRoundingPrecision("Rate.RoundingPrecision"), -4);
        EXPECT_EQ(options->GetDisplayFormat("RateDisplayFormat"), "0.00");
    }
    EXPECT_EQ(options->GetRoundingPrecision("Rate.RoundingPrecision"), precision);
    EXPECT_EQ(options->GetDisplayFormat("RateDisplayFormat"), format);
}

// The expected-exception helper passes only the class and message asked for.
TEST_F(TTestCase_Harness, Test_ExpectedException)
{
    EXPECT_TRUE(Raises<EUserError>([] { throw EUserError("Seq 2: DayTo must be between 1 and 31"); }));
    EXPECT_TRUE(Raises<EUserError>([] { throw EUserError("refused"); }, "refused"));
    EXPECT_TRUE(Raises([] { throw EUserError("refused"); }, "refused")); // any exception of the system
    EXPECT_FALSE(Raises<EUserError>([] {}));
    EXPECT_FALSE(Raises<EUserError>([] { throw EUserError("refused"); }, "another text"));
    EXPECT_FALSE(Raises<EUserError>([] { throw std::runtime_error("not ours"); }));
    EXPECT_FALSE(Raises<EScriptNotFound>([] { throw EUserError("refused"); }));
}

// A scenario that writes through the bindings and removes what it wrote
// leaves every table of the company with the rows it had.
class TTestCase_Harness_Smoke : public TTestCase_Harness {
protected:
    void SetUp() override { FBefore = TTestCompany::RowCounts(GetDb()); }
    void TearDown() override
    {
        const auto after = TTestCompany::RowCounts(GetDb());
        for (const auto& [table, count] : FBefore)
            EXPECT_EQ(after.at(table), count) << table.toStdString();
    }
    std::map<QString, int64_t> FBefore;
};

TEST_F(TTestCase_Harness_Smoke, Test_LeavesEveryRowCount)
{
    ASSERT_EQ(FBefore.count("SY_DIY") + FBefore.count("SY_DIY_OBJECT") + FBefore.count("PR_FR_DTL"), 3u);
    const QString guid = TDIYScripts::Create(GetBroker(), "PR_BO_WAGES", "Bonus wages", "begin Wages := 0; end.");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?", { guid }), "1");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), "1");
    EXPECT_TRUE(TDIYScripts::Delete(GetBroker(), guid));
}

} // namespace
