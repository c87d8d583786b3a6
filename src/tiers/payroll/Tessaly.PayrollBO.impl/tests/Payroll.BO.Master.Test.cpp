// The rules of the payroll master data as a screen meets them: through the
// bindings of a throwaway company, saved and read back where the database
// has a say.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "Host.Names.h"
#include "Options.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.Seed.h"

namespace {

// Puts the process's options back as they were.
class TOptionsRestore {
public:
    TOptionsRestore() : FPrevious(TAppOptions::Current()) { TAppOptions::SetCurrent(TAppOptions::New()); }
    ~TOptionsRestore() { TAppOptions::SetCurrent(FPrevious); }

private:
    IAppOptionsPtr FPrevious;
};

class PayrollMasterBOTest : public ::testing::Test {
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
    static IBOBindingPtr Binding(const QString& key)
    {
        auto b = TBOBinding::New(TPersistenceClass::Multi, Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    static QString Row(const QString& sql)
    {
        QStringList out;
        auto r = Company->Db->Open(sql);
        for (int i = 0; !r->Eof() && i < r->FieldCount(); ++i)
            out << r->Field(i)->AsString();
        return out.join(u',');
    }
    // The message a call refuses with (empty: it was accepted).
    template <class F>
    static std::string Refusal(F&& call)
    {
        try {
            call();
        } catch (const EUserError& e) {
            return e.Message().toStdString();
        }
        return std::string();
    }
    // The eight switches as "EPF SOCSO PCB PA EA HRDF OT EIS" of 1s and 0s.
    static QString Switches(const IBOPtr& bo, const QString& prefix = QString())
    {
        QString out;
        for (const char* s : { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" })
            out += bo->GetFieldValue(prefix + QLatin1String(s)).AsBoolean() ? u'1' : u'0';
        return out;
    }

    // A new profile on rows of its own: the company's profile is served by
    // the system's data, outside the payroll bindings.
    static IBO_PR_ProfilePtr NewProfile()
    {
        auto rows = TMemDataSet::New("Main");
        for (const auto& [name, type] : std::vector<std::pair<QString, TFieldType>> { { "MultiApproval", TFieldType::Boolean },
                 { "EmailNotif_Ombrel", TFieldType::Boolean }, { "Officer_Name", TFieldType::String }, { "TimeZone", TFieldType::String },
                 { "TimeZoneBias", TFieldType::Integer } }) {
            TFieldDef f;
            f.Name = name;
            f.DataType = type;
            f.Size = type == TFieldType::String ? 60 : 0;
            rows->AddField(f);
        }
        auto profile = IntfCast<IBO_PR_Profile>(TBOFactory::New("Payroll.Profile.BO", TDataStore::New(rows)));
        IntfCast<IDataStoreController>(profile)->Append();
        return profile;
    }

    static inline TPayrollSeed* Company = nullptr;
    static inline IDataSnapBrokerPtr Broker;
};

// A new setting: statutory rates, the computerised method, 26 days of 8
// hours and each group's switches, read back from the database the same.
TEST_F(PayrollMasterBOTest, ANewContributionSettingHasTheStatutoryDefaults)
{
    auto binding = Binding("Payroll.Contribution.OPF");
    auto c = IntfCast<IBO_PR_Contribution>(binding->Append());
    EXPECT_EQ(c->GetAutoKey(), 0);
    EXPECT_TRUE(c->GetIsActive());
    EXPECT_FALSE(c->GetIsDefault());
    EXPECT_EQ(c->GetSTD2009(), 3);
    EXPECT_EQ(c->GetWorkingDayPerMonth(), 26_cur);
    EXPECT_EQ(c->GetWorkingHourPerDay(), 8_cur);
    EXPECT_EQ(c->GetEE_EPFRate(), "A");
    EXPECT_EQ(c->GetER_EPFRate(), "A");
    EXPECT_TRUE(c->GetWagesAsOTContrib());
    EXPECT_FALSE(c->GetPensionPublicSector() || c->GetCalcAutoTaxDeductionSOCSO() || c->GetEmployeeSOCSOBorneByEmployer()
        || c->GetEmployeeEISBorneByEmployer() || c->GetCalcAutoTaxDeductionEIS());
    const std::pair<const char*, const char*> groups[] = { { "BO_", "10011000" }, { "DT_", "00011000" }, { "PL_", "11101101" }, { "UL_", "11101101" } };
    for (const auto& [prefix, expected] : groups)
        EXPECT_EQ(Switches(c, prefix), expected) << prefix;
    c->SetCode("DEFAULTS");
    binding->Save();
    // The bit sets behind the switches: EPF 1, SOCSO 2, PCB 4, EA 8, HRDF 16,
    // OT 32, PA 64, EIS 128.
    EXPECT_EQ(Row("SELECT STD2009, WorkingDayPerMonth, WorkingHourPerDay, EE_EPFRate, ER_EPFRate, BO_Contrib, DT_Contrib, PL_Contrib, "
                  "UL_Contrib, Attr FROM PR_CONTRIB WHERE Code = 'DEFAULTS'"),
        "3,26,8,A,A,73,72,159,159,0");
}

// Ticking one of the two tax flags of a group clears the other, in every
// group and either way; unticking leaves the partner alone.
TEST_F(PayrollMasterBOTest, NormalAndAdditionalPCBExcludeEachOther)
{
    auto binding = Binding("Payroll.Contribution.OPF");
    auto c = binding->Append();
    for (const char* prefix : { "BO_", "DT_", "PL_", "UL_" }) {
        SCOPED_TRACE(prefix);
        const QString pcb = QLatin1String(prefix) + "PCB", pa = QLatin1String(prefix) + "PA";
        c->SetFieldValue(pa, TVariant(true));
        c->SetFieldValue(pcb, TVariant(true));
        EXPECT_TRUE(c->GetFieldValue(pcb).AsBoolean());
        EXPECT_FALSE(c->GetFieldValue(pa).AsBoolean());
        c->SetFieldValue(pa, TVariant(true));
        EXPECT_FALSE(c->GetFieldValue(pcb).AsBoolean());
        EXPECT_TRUE(c->GetFieldValue(pa).AsBoolean());
        c->SetFieldValue(pa, TVariant(false));
        EXPECT_FALSE(c->GetFieldValue(pcb).AsBoolean());
        c->SetFieldValue(pcb, TVariant(true));
        c->SetFieldValue(pcb, TVariant(false));
        EXPECT_FALSE(c->GetFieldValue(pa).AsBoolean());
    }
    // The same pair on a pay-item code.
    auto allowance = IntfCast<IBO_PR_Allowance>(Binding("Payroll.Allowance.OPF")->Append());
    EXPECT_TRUE(allowance->GetPCB());
    allowance->SetPA(true);
    EXPECT_FALSE(allowance->GetPCB());
    allowance->SetPCB(true);
    EXPECT_FALSE(allowance->GetPA());
}

// The bit sets change only through their switches; a refused change keeps
// the value the record had.
TEST_F(PayrollMasterBOTest, TheBitSetsAreLockedInTheObjects)
{
    auto c = Binding("Payroll.Contribution.OPF")->Append();
    for (const char* field : { "BO_Contrib", "DT_Contrib", "PL_Contrib", "UL_Contrib", "Attr" }) {
        const TVariant before = c->GetFieldValue(field);
        EXPECT_EQ(Refusal([&] { c->SetFieldValue(field, TVariant(255)); }), std::string("You are not allowed to change ") + field);
        EXPECT_EQ(c->GetFieldValue(field).AsInteger(), before.AsInteger()) << field;
    }
    for (const char* key : { "Payroll.Wages.OPF", "Payroll.Allowance.OPF", "Payroll.Deduction.OPF", "Payroll.Overtime.OPF", "Payroll.Commission.OPF" }) {
        auto code = Binding(key)->Append();
        const int before = code->GetFieldValue("ContribAttr").AsInteger();
        EXPECT_EQ(Refusal([&] { code->SetFieldValue("ContribAttr", TVariant(0)); }), "You are not allowed to change ContribAttr") << key;
        EXPECT_EQ(code->GetFieldValue("ContribAttr").AsInteger(), before) << key;
    }
}

// New codes of each kind: the shared switches, then the kind's own.
TEST_F(PayrollMasterBOTest, NewCodesTakeTheirKindsDefaults)
{
    const struct {
        const char* Key;
        const char* Switches; // EPF SOCSO PCB PA EA HRDF OT EIS
        bool ServerKey;
    } cases[] = {
        { "Payroll.Wages.OPF", "11101111", false },
        { "Payroll.Allowance.OPF", "11101111", false },
        { "Payroll.Deduction.OPF", "11101001", false },
        { "Payroll.Overtime.OPF", "01101001", false },
        // A commission is additional pay: PA, which clears PCB.
        { "Payroll.Commission.OPF", "11011001", false },
    };
    for (const auto& t : cases) {
        auto bo = Binding(t.Key)->Append();
        EXPECT_EQ(Switches(bo), t.Switches) << t.Key;
        EXPECT_TRUE(TAutoKey::IsProvisional(bo->GetFieldValue("AutoKey").AsInt64())) << t.Key;
        EXPECT_TRUE(bo->GetFieldValue("IsActive").AsBoolean()) << t.Key;
        EXPECT_FALSE(bo->GetFieldValue("IsDefault").AsBoolean()) << t.Key;
    }
    auto allowance = IntfCast<IBO_PR_Allowance>(Binding("Payroll.Allowance.OPF")->Append());
    EXPECT_EQ(allowance->GetAllowanceType(), at_General);
    EXPECT_TRUE(allowance->GetRate().IsZero());
    auto deduction = IntfCast<IBO_PR_Deduction>(Binding("Payroll.Deduction.OPF")->Append());
    EXPECT_EQ(deduction->GetDeductionType(), dt_General);
    EXPECT_EQ(deduction->GetDeductionAttr(), da_None);
    EXPECT_EQ(IntfCast<IBO_PR_Overtime>(Binding("Payroll.Overtime.OPF")->Append())->GetUnitType(), "H");
    auto commission = IntfCast<IBO_PR_Commission>(Binding("Payroll.Commission.OPF")->Append());
    commission->SetPCB(true);
    EXPECT_FALSE(commission->GetPA());

    auto claim = IntfCast<IBO_PR_Claim>(Binding("Payroll.Claim.OPF")->Append());
    EXPECT_EQ(claim->GetAutoKey(), 0);
    EXPECT_TRUE(claim->GetIsActive());
    EXPECT_TRUE(claim->GetMonthlyUnlimited() && claim->GetYearlyUnlimited());
    auto method = IntfCast<IBO_PR_PaymentMethod>(Binding("Payroll.PaymentMethod.OPF")->Append());
    EXPECT_EQ(method->GetAutoKey(), 0);
    EXPECT_EQ(method->GetPayType(), 1); // cash
    EXPECT_EQ(method->GetBankCharge(), 0_cur);
    EXPECT_FALSE(method->IsNull("BankCharge"));
}

// A SOCSO or EIS allowance counts for PCB and EA only and, while unnamed,
// takes the name of its type; a named code keeps its name.
TEST_F(PayrollMasterBOTest, AStatutoryAllowanceTypeSetsItsSwitchesAndCode)
{
    auto binding = Binding("Payroll.Allowance.OPF");
    const struct {
        int Type;
        const char* Code; // before the change
        const char* CodeAfter;
        const char* Switches;
    } cases[] = {
        { at_EIS, "", "EIS", "00101000" },
        { at_SOCSO, "", "SOCSO", "00101000" },
        { at_EIS, "REFUND", "REFUND", "00101000" },
        { at_General, "", "", "11101111" },
    };
    for (const auto& t : cases) {
        auto a = IntfCast<IBO_PR_Allowance>(binding->Append());
        a->SetCode(t.Code);
        a->SetAllowanceType(t.Type);
        EXPECT_EQ(a->GetCode(), t.CodeAfter) << t.Type << t.Code;
        EXPECT_EQ(Switches(a), t.Switches) << t.Type << t.Code;
        IntfCast<IDataStoreController>(a)->Cancel();
    }
    auto a = IntfCast<IBO_PR_Allowance>(binding->Append());
    a->SetAllowanceType(at_EIS);
    a->SetDescription("EIS paid by the employer");
    binding->Save();
    EXPECT_EQ(Row("SELECT AllowanceType, ContribAttr FROM PR_AL WHERE Code = 'EIS'"), "3,12"); // PCB 4 + EA 8
}

// Only a general deduction counts for the statutory amounts; zakat is
// income-related; an unnamed code takes its type's name.
TEST_F(PayrollMasterBOTest, ADeductionsTypeDecidesItsSwitchesAttributeAndCode)
{
    auto binding = Binding("Payroll.Deduction.OPF");
    const struct {
        int Type;
        int Attr;
        const char* Code;
        const char* Switches;
    } cases[] = {
        { dt_PTPTN, da_None, "PTPTN", "00000000" },
        { dt_Zakat, da_Pendapatan, "ZAKAT", "00000000" },
        { dt_TabungHaji, da_None, "TH", "00000000" },
        { dt_General, da_None, "", "11101001" },
    };
    for (const auto& t : cases) {
        auto d = IntfCast<IBO_PR_Deduction>(binding->Append());
        d->SetDeductionType(t.Type);
        EXPECT_EQ(d->GetDeductionAttr(), t.Attr) << t.Type;
        EXPECT_EQ(d->GetCode(), t.Code) << t.Type;
        EXPECT_EQ(Switches(d), t.Switches) << t.Type;
        IntfCast<IDataStoreController>(d)->Cancel();
    }
    // Back to general: the switches stay off, the attribute goes.
    auto d = IntfCast<IBO_PR_Deduction>(binding->Append());
    d->SetDeductionType(dt_Zakat);
    d->SetDeductionType(dt_General);
    EXPECT_EQ(d->GetDeductionAttr(), da_None);
    EXPECT_EQ(d->GetCode(), "ZAKAT");
    EXPECT_EQ(Switches(d), "00000000");
}

// A rate is kept at the company's precision (a power of ten: -2 keeps two
// decimals) and shown in the rate format.
TEST_F(PayrollMasterBOTest, RatesAreRoundedToTheCompanysPrecision)
{
    TOptionsRestore restore;
    const struct {
        int Precision;
        const char* Typed;
        const char* Kept;
    } cases[] = {
        { -2, "12.3456", "12.35" },
        { -2, "12.345", "12.35" }, // half away from zero
        { -2, "-12.345", "-12.35" },
        { -4, "12.3456", "12.3456" },
        { -8, "12.34567891", "12.34567891" },
        { 0, "12.5", "13" },
    };
    for (const char* key : { "Payroll.Allowance.OPF", "Payroll.Deduction.OPF", "Payroll.Overtime.OPF", "Payroll.Commission.OPF" })
        for (const auto& t : cases) {
            TAppOptions::Current()->SetRoundingPrecision("Rate.RoundingPrecision", t.Precision);
            auto bo = Binding(key)->Append();
            bo->SetFieldValue("Rate", TVariant(TBcd::Parse(QString::fromLatin1(t.Typed))));
            EXPECT_EQ(bo->GetFieldValue("Rate").AsBcd().Normalized().ToString(), t.Kept) << key << " " << t.Typed << " at " << t.Precision;
        }
    TAppOptions::Current()->SetRoundingPrecision("Rate.RoundingPrecision", -2);
    TAppOptions::Current()->SetDisplayFormat("RateDisplayFormat", ",0.00");
    auto allowance = Binding("Payroll.Allowance.OPF")->Append();
    allowance->SetFieldValue("Rate", TVariant(TBcd::Parse(u"1234.5")));
    EXPECT_EQ(allowance->GetDisplayText("Rate"), "1,234.50");
}

// Display texts: a bank code as the bank's name, an allowance's tax code as
// this year's item, an empty claim limit as "Unlimited".
TEST_F(PayrollMasterBOTest, CodesAreShownByTheirNames)
{
    auto method = Binding("Payroll.PaymentMethod.OPF")->Append();
    for (const auto& [code, shown] : std::vector<std::pair<QString, QString>> { { "EOBBMY", "EON Bank" }, { "XXXXMY", "XXXXMY" }, { "", "" } }) {
        method->SetFieldValue("Bank", TVariant(code));
        EXPECT_EQ(method->GetDisplayText("Bank"), shown) << code.toStdString();
        EXPECT_EQ(method->GetFieldValue("Bank").AsString(), code);
    }

    const TAppClockOverride clock(TDateTime::EncodeDateTime(2024, 3, 1, 9, 0, 0));
    const auto items = TMY_Payroll_TaxItem::GetTaxAllowanceXML(2024);
    ASSERT_GT(items->Count(), 0);
    const auto first = items->Get_Taxitem(0);
    auto allowance = Binding("Payroll.Allowance.OPF")->Append();
    allowance->SetFieldValue("TaxCode", TVariant(first->Get_Id()));
    EXPECT_EQ(allowance->GetDisplayText("TaxCode"), first->Get_Alias());
    EXPECT_NE(first->Get_Alias(), first->Get_Id());
    allowance->SetFieldValue("TaxCode", TVariant("TA.NONE"));
    EXPECT_EQ(allowance->GetDisplayText("TaxCode"), "TA.NONE");

    auto claim = IntfCast<IBO_PR_Claim>(Binding("Payroll.Claim.OPF")->Append());
    claim->SetYearlyLimit(1200_cur);
    claim->SetMonthlyLimit(0_cur);
    EXPECT_FALSE(claim->GetYearlyUnlimited());
    EXPECT_FALSE(claim->GetMonthlyUnlimited()); // 0 is a limit
    EXPECT_NE(claim->GetDisplayText("MonthlyLimit"), "Unlimited");
    claim->SetValues("YearlyLimit", nullptr);
    EXPECT_TRUE(claim->GetYearlyUnlimited());
    EXPECT_EQ(claim->GetDisplayText("YearlyLimit"), "Unlimited");
}

// A new profile: no multi-level approval, e-mail notification on.
TEST_F(PayrollMasterBOTest, ANewProfileNotifiesByMailWithoutMultiLevelApproval)
{
    auto profile = NewProfile();
    EXPECT_FALSE(profile->GetMultiApproval());
    EXPECT_TRUE(profile->GetEmailNotif_Ombrel());
    EXPECT_TRUE(profile->IsNull("Officer_Name"));
    EXPECT_TRUE(profile->IsNull("TimeZone"));
}

// The profile's time zone gives its offset in minutes as in force at the
// moment of the change; an unknown zone is refused and the offset stays.
TEST_F(PayrollMasterBOTest, TheTimeZoneGivesItsOffsetInMinutes)
{
    auto profile = NewProfile();
    const struct {
        const char* Zone;
        TDateTime At;
        int Bias;
    } cases[] = {
        { "Asia/Kuala_Lumpur", TDateTime::EncodeDateTime(2024, 7, 15, 12, 0, 0), 480 },
        { "Asia/Kolkata", TDateTime::EncodeDateTime(2024, 1, 15, 12, 0, 0), 330 },
        { "Asia/Kathmandu", TDateTime::EncodeDateTime(2024, 1, 15, 12, 0, 0), 345 },
        { "America/St_Johns", TDateTime::EncodeDateTime(2024, 1, 15, 12, 0, 0), -210 },
        // Summer time in force at the change, not the standard offset.
        { "Europe/London", TDateTime::EncodeDateTime(2024, 7, 15, 12, 0, 0), 60 },
        { "Europe/London", TDateTime::EncodeDateTime(2024, 1, 15, 12, 0, 0), 0 },
        { "America/St_Johns", TDateTime::EncodeDateTime(2024, 7, 15, 12, 0, 0), -150 },
        { "Asia/Kuala_Lumpur", TDateTime::EncodeDateTime(2024, 7, 15, 12, 0, 0), 480 },
    };
    for (const auto& t : cases) {
        const TAppClockOverride clock(t.At);
        profile->SetTimeZone(t.Zone);
        EXPECT_EQ(profile->GetTimeZoneBias(), t.Bias) << t.Zone;
    }
    EXPECT_FALSE(Refusal([&] { profile->SetTimeZone("Asia/Nowhere"); }).empty());
    EXPECT_EQ(profile->GetTimeZone(), "Asia/Kuala_Lumpur");
    EXPECT_EQ(profile->GetTimeZoneBias(), 480);
}

} // namespace
