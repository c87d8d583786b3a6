// The database harness of the verification suites: the program's throwaway
// company with the rows the suites assume, its date pinned, the options and
// exception helpers, and a scenario that leaves the company as it found it.

#include <QtCore/QRegularExpression>

#include "DIY.Scripts.h"
#include "Payroll.BO.Intf.h"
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
    // EPF, SOCSO, PCB, EA, HRDF, OT and EIS.
    EXPECT_EQ(Rows("SELECT ContribAttr FROM HR_WA WHERE Code = '----'"), "191");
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

// What the scenarios rely on of the bindings and business objects: a key
// no catalog serves raises; a value set by name through a value object reads
// back unchanged after a save and a new load; a detail's rows are walked in
// the order written and edited, deleted one by one or all at once; a refused
// save raises and writes nothing; a loaded record is deleted.
class TTestCase_Persistence : public TTestCase_Harness {};

TEST_F(TTestCase_Persistence, Test_UnknownKeyRaises)
{
    EXPECT_TRUE(Raises<EUserError>([] { NewBinding("Payroll.NoSuch.OPF"); }, "No binding is registered under Payroll.NoSuch.OPF"));
    EXPECT_TRUE(Raises<EUserError>([] { NewMultiBinding("HR.NoSuch.OPF"); }));
    EXPECT_TRUE(Raises<EUserError>([] { OpenByCode(NewBinding("Payroll.PaymentMethod.OPF"), "NO-SUCH-CODE"); }, "No record of the code NO-SUCH-CODE"));
}

TEST_F(TTestCase_Persistence, Test_ValuesReadBackUnchanged)
{
    auto binding = NewBinding("Payroll.PaymentMethod.OPF");
    IBOPtr bo = binding->Append();
    bo->SetValues("Code", TValueString::New("PERSIST.01"));
    bo->SetValues("Description", TValueString::New(QString::fromUtf8("Bayaran tunai — 现金")));
    bo->SetValues("BankCharge", TValueCurrency::New(1.25_cur));
    bo->SetValues("PayType", TValueInteger::New(3));
    binding->Save();
    IBOPtr back = OpenByCode(NewBinding("Payroll.PaymentMethod.OPF"), "PERSIST.01");
    EXPECT_EQ(back->GetValues("Description")->AsString(), QString::fromUtf8("Bayaran tunai — 现金"));
    EXPECT_EQ(back->GetFieldValue("BankCharge").AsCurrency(), 1.25_cur);
    EXPECT_EQ(IntfCast<IBO_PR_PaymentMethod>(back)->GetPayType(), 3);

    // A blob, on the company's one profile record.
    auto profile = NewBinding("Payroll.Profile.OPF");
    IBOPtr company = profile->Load();
    ASSERT_EQ(RowsOf(company)->RecordCount(), 1);
    const QByteArray logo("\x89PNG\r\n\x1a\n\0\xff", 10);
    const TVariant previous = company->GetFieldValue("Logo");
    company->SetValues("Logo", TValueBlob::New(logo));
    profile->Save();
    EXPECT_EQ(NewBinding("Payroll.Profile.OPF")->Load()->GetFieldValue("Logo").AsBytes(), logo);
    company->SetFieldValue("Logo", previous);
    profile->Save();

    // Removed again: the record goes with its binding's delete.
    auto remove = NewBinding("Payroll.PaymentMethod.OPF");
    OpenByCode(remove, "PERSIST.01");
    remove->Delete();
    remove->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_PM WHERE Code = 'PERSIST.01'"), "0");
}

TEST_F(TTestCase_Persistence, Test_DetailRows)
{
    const QString code = "PERSIST.FR";
    auto binding = NewBinding("Payroll.Frequency.OPF");
    auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
    frequency->SetCode(code);
    frequency->SetDescription("Weekly");
    IBOPtr detail = frequency->Find("FrequencyDetail");
    const int ranges[][2] = { { 1, 7 }, { 8, 14 }, { 15, 21 }, { 22, 99 } };
    for (int i = 0; i < 4; ++i) {
        RowsOf(detail)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(detail);
        period->SetSeq(i + 1);
        period->SetDayFrom(ranges[i][0]);
        period->SetDayTo(ranges[i][1]);
    }
    binding->Save();

    const auto periods = [&] {
        auto loaded = OpenByCode(NewBinding("Payroll.Frequency.OPF"), code);
        IBOPtr rows = loaded->Find("FrequencyDetail");
        QStringList out;
        for (RowsOf(rows)->First(); !RowsOf(rows)->Eof(); RowsOf(rows)->Next())
            out << QStringLiteral("%1:%2-%3").arg(rows->GetFieldValue("Seq").AsInteger()).arg(rows->GetFieldValue("DayFrom").AsInteger()).arg(
                rows->GetFieldValue("DayTo").AsInteger());
        return out.join(u' ');
    };
    EXPECT_EQ(periods(), "1:1-7 2:8-14 3:15-21 4:22-99");

    // Edited, one row deleted, then all.
    auto editing = NewBinding("Payroll.Frequency.OPF");
    IBOPtr loaded = OpenByCode(editing, code);
    IBOPtr rows = loaded->Find("FrequencyDetail");
    EXPECT_EQ(RowsOf(rows)->RecordCount(), 4);
    RowsOf(rows)->First();
    RowsOf(rows)->Edit();
    rows->SetValues("DayTo", TValueInteger::New(6));
    RowsOf(rows)->Next();
    RowsOf(rows)->Delete();
    editing->Save();
    EXPECT_EQ(periods(), "1:1-6 3:15-21 4:22-99");

    auto clearing = NewBinding("Payroll.Frequency.OPF");
    IBOPtr all = OpenByCode(clearing, code)->Find("FrequencyDetail");
    RowsOf(all)->DeleteAll();
    EXPECT_EQ(RowsOf(all)->RecordCount(), 0);
    clearing->Save();
    EXPECT_EQ(periods(), "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR_DTL WHERE Code = ?", { code }), "0");
}

// A user script through its binding's business object: the text in "Data",
// and once saved its GUID, which the one reader of scripts finds; deleted
// through the same binding.
TEST_F(TTestCase_Persistence, Test_ScriptThroughItsBinding)
{
    const QString text = "begin Amount := Value; end.";
    auto binding = NewBinding("System.DIY.Script.OPF");
    IBOPtr script = binding->Append();
    script->SetValues("Description", TValueString::New("Pass through"));
    script->SetValues("Data", TValueBlob::New(text.toUtf8()));
    binding->Save();
    const QString guid = script->GetFieldValue("GUID").AsString().trimmed();
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(guid).hasMatch()) << guid.toStdString();
    EXPECT_EQ(TScriptProvider::Get(*GetDb(), guid).Text, text);

    auto remove = NewBinding("System.DIY.Script.OPF");
    remove->Params().Set("GUID", TVariant(guid));
    IBOPtr loaded = remove->Load();
    ASSERT_TRUE(loaded->IsFilled());
    EXPECT_EQ(loaded->GetFieldValue("Description").AsString(), "Pass through");
    remove->Delete();
    remove->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?", { guid }), "0");
}

// A save the server refuses raises and leaves the company as it was.
TEST_F(TTestCase_Persistence, Test_RefusedSaveWritesNothing)
{
    auto binding = NewMultiBinding("Payroll.Claim.OPF");
    auto fine = IntfCast<IBO_PR_Claim>(binding->Append());
    fine->SetCode("PERSIST.CL1");
    fine->SetDescription("Fine");
    auto refused = IntfCast<IBO_PR_Claim>(binding->Append());
    refused->SetCode("PERSIST.CL2");
    refused->SetDescription("Monthly above yearly");
    refused->SetYearlyLimit(100_cur);
    refused->SetMonthlyLimit(200_cur);
    EXPECT_TRUE(Raises<EUserError>([&] { binding->Save(); }, "Claim (PERSIST.CL2) yearly limit must be greater than or equal to monthly limit"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_CL WHERE Code LIKE 'PERSIST.%'"), "0");
}

TEST_F(TTestCase_Harness_Smoke, Test_LeavesEveryRowCount)
{
    ASSERT_EQ(FBefore.count("SY_DIY") + FBefore.count("SY_DIY_OBJECT") + FBefore.count("PR_FR_DTL"), 3u);
    const QString guid = TDIYScripts::Create(GetBroker(), "PR_BO_WAGES", "Bonus wages", "begin Wages := 0; end.");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?", { guid }), "1");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), "1");
    EXPECT_TRUE(TDIYScripts::Delete(GetBroker(), guid));
}

} // namespace
