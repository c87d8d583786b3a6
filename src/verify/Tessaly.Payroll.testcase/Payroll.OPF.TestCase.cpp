// The payroll master data written through the data tiers into the program's
// company and read back by code: every field written, and the defaults a
// new record takes; what the save must refuse (a period's day range, a
// claim whose monthly limit passes its yearly one, a contribution without
// an EPF rate); which texts a contribution takes as an EPF rate; and an
// employee's fixed allowances and deductions taking their masters' rates.
//
// The round trips keep what they save under fixed codes of their own; the
// refusals use codes of 20 hexadecimal digits, a different one each.

#include <QtCore/QLocale>

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.MY.h"
#include "Payroll.TestCase.Database.h"
#include "Payroll.TestCase.Frame.h"
#include "Values.h"

namespace {

TTestCompany& kOPFCompany [[maybe_unused]] = AddTestCompany();

// The rate of a record as decimal text, whatever its scale.
QString RateText(const TBcd& rate)
{
    return rate.ToString(true);
}
QString RateText(const QString& text)
{
    return TBcd::Parse(text).ToString(true);
}

// The six flags a scenario compares, in the order EPF, SOCSO, PCB, OT, EA,
// HRDF.
struct TSixFlags {
    bool EPF, SOCSO, PCB, OT, EA, HRDF;
};
template <class I>
void CheckFlags(const std::shared_ptr<I>& bo, const TSixFlags& f)
{
    EXPECT_EQ(bo->GetEPF(), f.EPF);
    EXPECT_EQ(bo->GetSOCSO(), f.SOCSO);
    EXPECT_EQ(bo->GetPCB(), f.PCB);
    EXPECT_EQ(bo->GetOT(), f.OT);
    EXPECT_EQ(bo->GetEA(), f.EA);
    EXPECT_EQ(bo->GetHRDF(), f.HRDF);
}

struct TItemRow {
    const char* Code;
    const char* Description;
    const char* Rate;
};

// --- Allowance, deduction (commission shares their base) ------------------

// The three masters whose records are a code, a description and a rate with
// the contribution flags; the scenarios differ in their rows and in the
// flags the new-record rule gives.
template <class I>
class TTestCase_OPF_RateMaster : public TTestCase_OPF {
protected:
    virtual QString Key() const = 0;
    virtual TSixFlags Expected() const = 0;
    // What the scenario sets besides code, description and rate.
    virtual void SetBesides(const std::shared_ptr<I>&) {}

    void Append(const IBOBindingPtr& binding, const TItemRow& row)
    {
        auto bo = IntfCast<I>(binding->Append());
        bo->SetCode(QString::fromLatin1(row.Code));
        bo->SetDescription(QString::fromLatin1(row.Description));
        bo->SetValues("Rate", TValueBCD::New(TBcd::Parse(QString::fromLatin1(row.Rate))));
        SetBesides(bo);
    }
    void DoCheckOPF(const TItemRow& row)
    {
        SCOPED_TRACE(row.Code);
        auto bo = IntfCast<I>(OpenByCode(NewBinding(Key()), QString::fromLatin1(row.Code)));
        EXPECT_EQ(bo->GetCode(), QString::fromLatin1(row.Code));
        EXPECT_EQ(bo->GetDescription(), QString::fromLatin1(row.Description));
        EXPECT_EQ(RateText(bo->GetFieldValue("Rate").AsBcd()), RateText(QString::fromLatin1(row.Rate)));
        CheckFlags(bo, Expected());
    }
    // Appends the rows on one multi binding, saves once, reads each back.
    void DoTestSave(std::initializer_list<TItemRow> rows)
    {
        auto binding = NewMultiBinding(Key());
        for (const auto& row : rows)
            Append(binding, row);
        binding->Save();
        for (const auto& row : rows)
            DoCheckOPF(row);
    }
    // One record with a rate of eight decimals through a single binding.
    void DoTestSaveRate8(const TItemRow& row)
    {
        auto binding = NewBinding(Key());
        Append(binding, row);
        binding->Save();
        DoCheckOPF(row);
    }
};

class TTestCase_OPF_PR_Allowance : public TTestCase_OPF_RateMaster<IBO_PR_Allowance> {
protected:
    QString Key() const override { return QStringLiteral("Payroll.Allowance.OPF"); }
    TSixFlags Expected() const override { return { true, true, true, true, true, true }; }
};

TEST_F(TTestCase_OPF_PR_Allowance, Test_Save)
{
    DoTestSave({ { "A01", "Allowance 01", "100" }, { "A02", "Allowance 02", "200" }, { "A03", "Allowance 03", "300" },
        { "A04", "Allowance 04", "400" }, { "A05", "Allowance 05", "500" } });
}
TEST_F(TTestCase_OPF_PR_Allowance, Test_Save_Rate8) { DoTestSaveRate8({ "A06", "Allowance 06", "321.12345678" }); }

class TTestCase_OPF_PR_Deduction : public TTestCase_OPF_RateMaster<IBO_PR_Deduction> {
protected:
    QString Key() const override { return QStringLiteral("Payroll.Deduction.OPF"); }
    TSixFlags Expected() const override { return { true, true, true, false, true, false }; }
};

TEST_F(TTestCase_OPF_PR_Deduction, Test_Save)
{
    DoTestSave({ { "D01", "Deduction 01", "10" }, { "D02", "Deduction 02", "20" }, { "D03", "Deduction 03", "30" },
        { "D04", "Deduction 04", "40" }, { "D05", "Deduction 05", "50" } });
}
TEST_F(TTestCase_OPF_PR_Deduction, Test_Save_Rate8) { DoTestSaveRate8({ "D06", "Deduction 06", "30.74185293" }); }

// --- Overtime -------------------------------------------------------------

class TTestCase_OPF_PR_Overtime : public TTestCase_OPF {
protected:
    struct TRow {
        TItemRow Item;
        const char* UnitType;
    };
    static void Append(const IBOBindingPtr& binding, const TRow& row)
    {
        auto bo = IntfCast<IBO_PR_Overtime>(binding->Append());
        bo->SetCode(QString::fromLatin1(row.Item.Code));
        bo->SetDescription(QString::fromLatin1(row.Item.Description));
        bo->SetRate(TBcd::Parse(QString::fromLatin1(row.Item.Rate)));
        bo->SetUnitType(QString::fromLatin1(row.UnitType));
        bo->SetEPF(true);
        bo->SetPCB(true);
    }
    static void DoCheckOPF(const TRow& row)
    {
        SCOPED_TRACE(row.Item.Code);
        auto bo = IntfCast<IBO_PR_Overtime>(OpenByCode(NewBinding("Payroll.Overtime.OPF"), QString::fromLatin1(row.Item.Code)));
        EXPECT_EQ(bo->GetCode(), QString::fromLatin1(row.Item.Code));
        EXPECT_EQ(bo->GetDescription(), QString::fromLatin1(row.Item.Description));
        EXPECT_EQ(RateText(bo->GetRate()), RateText(QString::fromLatin1(row.Item.Rate)));
        EXPECT_EQ(bo->GetUnitType(), QString::fromLatin1(row.UnitType));
        EXPECT_TRUE(bo->GetEPF());
        EXPECT_TRUE(bo->GetSOCSO());
        EXPECT_TRUE(bo->GetPCB());
        EXPECT_TRUE(bo->GetEA());
        EXPECT_FALSE(bo->GetHRDF());
    }
};

TEST_F(TTestCase_OPF_PR_Overtime, Test_Save)
{
    const TRow rows[] = { { { "OT01", "Overtime 01", "1.5" }, "D" }, { { "OT02", "Overtime 02", "2" }, "D" },
        { { "OT03", "Overtime 03", "1.5" }, "H" }, { { "OT04", "Overtime 04", "2" }, "H" }, { { "OT05", "Overtime 05", "1" }, "H" } };
    auto binding = NewMultiBinding("Payroll.Overtime.OPF");
    for (const auto& row : rows)
        Append(binding, row);
    binding->Save();
    for (const auto& row : rows)
        DoCheckOPF(row);
}

TEST_F(TTestCase_OPF_PR_Overtime, Test_Save_Rate8)
{
    const TRow row { { "OT06", "Overtime 06", "2.87654321" }, "D" };
    auto binding = NewBinding("Payroll.Overtime.OPF");
    Append(binding, row);
    binding->Save();
    DoCheckOPF(row);
}

// --- Claim ----------------------------------------------------------------

class TTestCase_OPF_PR_Claim : public TTestCase_OPF {
protected:
    static void DoCheckOPF(const QString& code, const QString& description, Currency yearlyLimit)
    {
        SCOPED_TRACE(code.toStdString());
        auto bo = IntfCast<IBO_PR_Claim>(OpenByCode(NewBinding("Payroll.Claim.OPF"), code));
        EXPECT_EQ(bo->GetCode(), code);
        EXPECT_EQ(bo->GetDescription(), description);
        EXPECT_EQ(bo->GetYearlyLimit(), yearlyLimit);
    }
    static void AppendClaim(const IBOBindingPtr& binding, const QString& code, Currency yearly, std::optional<Currency> monthly = {})
    {
        auto bo = IntfCast<IBO_PR_Claim>(binding->Append());
        bo->SetCode(code);
        bo->SetDescription(code);
        bo->SetYearlyLimit(yearly);
        if (monthly)
            bo->SetMonthlyLimit(*monthly);
    }
};

TEST_F(TTestCase_OPF_PR_Claim, Test_Save)
{
    const std::tuple<const char*, const char*, Currency> rows[] = { { "CL01", "Claim 01", 300_cur }, { "CL02", "Claim 02", 400_cur },
        { "CL03", "Claim 03", 500_cur } };
    auto binding = NewMultiBinding("Payroll.Claim.OPF");
    for (const auto& [code, description, limit] : rows) {
        auto bo = IntfCast<IBO_PR_Claim>(binding->Append());
        bo->SetCode(code);
        bo->SetDescription(description);
        bo->SetYearlyLimit(limit);
    }
    binding->Save();
    for (const auto& [code, description, limit] : rows)
        DoCheckOPF(code, description, limit);
}

// A monthly limit above the yearly one is refused on save; equal limits are
// taken.
TEST_F(TTestCase_OPF_PR_Claim, Test_Bug_5461)
{
    auto binding = NewBinding("Payroll.Claim.OPF");
    AppendClaim(binding, "5A1C0E7D93B24F6A8C21", 100_cur, 200_cur);
    EXPECT_TRUE(Raises([&] { binding->Save(); }));
    auto equal = NewBinding("Payroll.Claim.OPF");
    AppendClaim(equal, "5A1C0E7D93B24F6A8C22", 150_cur, 150_cur);
    equal->Save();
    DoCheckOPF("5A1C0E7D93B24F6A8C22", "5A1C0E7D93B24F6A8C22", 150_cur);
    EXPECT_TRUE(Raises([] { OpenByCode(NewBinding("Payroll.Claim.OPF"), "5A1C0E7D93B24F6A8C21"); }));
}

// --- Commission -----------------------------------------------------------

class TTestCase_OPF_PR_Commission : public TTestCase_OPF_RateMaster<IBO_PR_Commission> {
protected:
    QString Key() const override { return QStringLiteral("Payroll.Commission.OPF"); }
    TSixFlags Expected() const override { return { true, true, true, false, true, false }; }
    void SetBesides(const IBO_PR_CommissionPtr& bo) override { bo->SetPCB(true); }
};

TEST_F(TTestCase_OPF_PR_Commission, Test_Save)
{
    DoTestSave({ { "C01", "Commission 01", "200" }, { "C02", "Commission 02", "400" }, { "C03", "Commission 03", "600" },
        { "C04", "Commission 04", "800" }, { "C05", "Commission 05", "1000" } });
}
TEST_F(TTestCase_OPF_PR_Commission, Test_Save_Rate8) { DoTestSaveRate8({ "C06", "Commission 06", "452.36987241" }); }

// --- Contribution -------------------------------------------------------------

// A side's EPF rate field left without a value on a contribution of the code.
struct TEPFRateNullCase {
    const char* Name;
    const char* Field;
    const char* Code;
};

class TTestCase_OPF_PR_Contribution : public TTestCase_OPF {
protected:
    // An EPF rate given no value through generic field access.
    static void DoTestEPFRateNull(const char* field, const QString& code)
    {
        auto binding = NewBinding("Payroll.Contribution.OPF");
        IBOPtr bo = binding->Append();
        bo->SetValues("Code", TValueString::New(code));
        bo->SetValues(field, TValueNull::New());
        binding->Save();
    }
    void Run(const TEPFRateNullCase& c)
    {
        EXPECT_TRUE(Raises([&] { DoTestEPFRateNull(c.Field, QString::fromLatin1(c.Code)); }));
    }
};

TEST_F(TTestCase_OPF_PR_Contribution, Test_Save)
{
    // Bonus, director fee, paid leave, unpaid leave; EPF, SOCSO, PCB, EA,
    // HRDF, OT within each.
    const bool groups[4][6] = { { true, true, true, false, false, false }, { true, true, true, false, false, false },
        { false, false, false, false, false, false }, { true, true, true, false, false, false } };
    const char* const prefixes[] = { "BO_", "DT_", "PL_", "UL_" };
    const char* const flags[] = { "EPF", "SOCSO", "PCB", "EA", "HRDF", "OT" };

    auto binding = NewBinding("Payroll.Contribution.OPF");
    auto bo = IntfCast<IBO_PR_Contribution>(binding->Append());
    bo->SetCode("Contrib.01");
    bo->SetDescription("Contribution 01");
    bo->SetEE_EPFRate("10%");
    bo->SetER_EPFRate("11%");
    bo->SetWorkingDayPerMonth(26_cur);
    bo->SetWorkingHourPerDay(9_cur);
    for (int g = 0; g < 4; ++g)
        for (int f = 0; f < 6; ++f)
            bo->SetFieldValue(QString::fromLatin1(prefixes[g]) + QLatin1String(flags[f]), TVariant(groups[g][f]));
    binding->Save();

    auto back = IntfCast<IBO_PR_Contribution>(OpenByCode(binding, "Contrib.01"));
    EXPECT_EQ(back->GetCode(), "Contrib.01");
    EXPECT_EQ(back->GetDescription(), "Contribution 01");
    EXPECT_EQ(back->GetEE_EPFRate(), "10%");
    EXPECT_EQ(back->GetER_EPFRate(), "11%");
    EXPECT_EQ(back->GetWorkingDayPerMonth(), 26_cur);
    EXPECT_EQ(back->GetWorkingHourPerDay(), 9_cur);
    EXPECT_TRUE(back->GetWagesAsOTContrib()); // the new-record default
    const std::function<bool()> read[4][6] = {
        { [&] { return back->GetBO_EPF(); }, [&] { return back->GetBO_SOCSO(); }, [&] { return back->GetBO_PCB(); }, [&] { return back->GetBO_EA(); },
            [&] { return back->GetBO_HRDF(); }, [&] { return back->GetBO_OT(); } },
        { [&] { return back->GetDT_EPF(); }, [&] { return back->GetDT_SOCSO(); }, [&] { return back->GetDT_PCB(); }, [&] { return back->GetDT_EA(); },
            [&] { return back->GetDT_HRDF(); }, [&] { return back->GetDT_OT(); } },
        { [&] { return back->GetPL_EPF(); }, [&] { return back->GetPL_SOCSO(); }, [&] { return back->GetPL_PCB(); }, [&] { return back->GetPL_EA(); },
            [&] { return back->GetPL_HRDF(); }, [&] { return back->GetPL_OT(); } },
        { [&] { return back->GetUL_EPF(); }, [&] { return back->GetUL_SOCSO(); }, [&] { return back->GetUL_PCB(); }, [&] { return back->GetUL_EA(); },
            [&] { return back->GetUL_HRDF(); }, [&] { return back->GetUL_OT(); } },
    };
    for (int g = 0; g < 4; ++g)
        for (int f = 0; f < 6; ++f)
            EXPECT_EQ(read[g][f](), groups[g][f]) << prefixes[g] << flags[f];
}

// A contribution whose EPF rate is left without a value is refused, like an
// empty text, on either side.
const TEPFRateNullCase kEPFRateNullCases[] = {
    { "Test_BU_00260_1", "EE_EPFRate", "3C9D2E7A1B5F40C68E11" },
    { "Test_BU_00260_2", "ER_EPFRate", "3C9D2E7A1B5F40C68E12" },
};

const bool kContributionCases [[maybe_unused]] = RegisterCases<TTestCase_OPF_PR_Contribution>("TTestCase_OPF_PR_Contribution", kEPFRateNullCases);

// --- Frequency --------------------------------------------------------------

// A frequency saved with one period's days: refused with the message.
struct TFrequencyRefusal {
    const char* Name;
    const char* Code;
    int DayFrom, DayTo;
};

class TTestCase_OPF_PR_Frequency : public TTestCase_OPF {
protected:
    // A frequency of the code with one period of sequence 1; the day range
    // is set where given.
    static IBOBindingPtr AppendFrequency(const QString& code, std::optional<int> dayFrom, int dayTo, std::optional<Currency> utd = {})
    {
        auto binding = NewBinding("Payroll.Frequency.OPF");
        auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
        frequency->SetCode(code);
        frequency->SetDescription(code == "FR.01" ? QStringLiteral("Frequency 01") : code);
        IBOPtr detail = frequency->Find("FrequencyDetail");
        RowsOf(detail)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(detail);
        period->SetSeq(1);
        if (dayFrom)
            period->SetDayFrom(*dayFrom);
        period->SetDayTo(dayTo);
        if (utd)
            period->SetUTDContrib(*utd);
        return binding;
    }
    void Run(const TFrequencyRefusal& c)
    {
        EXPECT_TRUE(
            Raises([&] { AppendFrequency(QString::fromLatin1(c.Code), c.DayFrom, c.DayTo)->Save(); }, "Seq 1: Day from must be between 1 and 31"));
    }
};

TEST_F(TTestCase_OPF_PR_Frequency, Test_Save)
{
    AppendFrequency("FR.01", 1, 15, 50_cur)->Save();
    auto frequency = IntfCast<IBO_PR_Frequency>(OpenByCode(NewBinding("Payroll.Frequency.OPF"), "FR.01"));
    EXPECT_EQ(frequency->GetCode(), "FR.01");
    EXPECT_EQ(frequency->GetDescription(), "Frequency 01");
    IBOPtr detail = frequency->Find("FrequencyDetail");
    RowsOf(detail)->First();
    ASSERT_FALSE(RowsOf(detail)->Eof());
    auto period = IntfCast<IBO_PR_Frequency_Detail>(detail);
    EXPECT_EQ(period->GetSeq(), 1);
    EXPECT_EQ(period->GetDayFrom(), 1);
    EXPECT_EQ(period->GetDayTo(), 15);
    EXPECT_EQ(period->GetUTDContrib(), 50_cur);
    EXPECT_EQ(RowsOf(detail)->RecordCount(), 1);
}

// Day from 0 is refused, and checked before day to. Day to 99 (the month's
// last day, as the shipped "----" frequency has it) is taken.
const TFrequencyRefusal kFrequencyRefusals[] = {
    { "Test_DayFromTo_Case1", "7E2B9C4D1A0F3E5B6C81", 0, 15 },
    { "Test_DayFromTo_Case3", "7E2B9C4D1A0F3E5B6C83", 0, 99 },
};

const bool kFrequencyCases [[maybe_unused]] = RegisterCases<TTestCase_OPF_PR_Frequency>("TTestCase_OPF_PR_Frequency", kFrequencyRefusals);

TEST_F(TTestCase_OPF_PR_Frequency, Test_DayFromTo_Case2)
{
    AppendFrequency("7E2B9C4D1A0F3E5B6C82", std::nullopt, 99)->Save();
    auto frequency = OpenByCode(NewBinding("Payroll.Frequency.OPF"), "7E2B9C4D1A0F3E5B6C82");
    auto period = IntfCast<IBO_PR_Frequency_Detail>(frequency->Find("FrequencyDetail"));
    RowsOf(period)->First();
    EXPECT_EQ(period->GetDayFrom(), 1);
    EXPECT_EQ(period->GetDayTo(), 99);
}
// --- Payment methods ------------------------------------------------------

class TTestCase_OPF_PR_PaymentMethod : public TTestCase_OPF {};

TEST_F(TTestCase_OPF_PR_PaymentMethod, Test_Save)
{
    auto binding = NewBinding("Payroll.PaymentMethod.OPF");
    auto bo = IntfCast<IBO_PR_PaymentMethod>(binding->Append());
    bo->SetCode("PM.01");
    bo->SetDescription("Payment Method 01");
    bo->SetBankAccNo("112045878999");
    bo->SetNextChequeNumber("96385");
    bo->SetPayType(2); // cheque
    binding->Save();
    auto back = IntfCast<IBO_PR_PaymentMethod>(OpenByCode(binding, "PM.01"));
    EXPECT_EQ(back->GetCode(), "PM.01");
    EXPECT_EQ(back->GetDescription(), "Payment Method 01");
    EXPECT_EQ(back->GetBankAccNo(), "112045878999");
    EXPECT_EQ(back->GetNextChequeNumber(), "96385");
    EXPECT_EQ(back->GetPayType(), 2);
}

// --- An employee's fixed allowances and deductions -------------------------

// Rows given only their item code take rate and contribution flags from the
// item master when the employee is saved, and come back in the order added.
template <class IMaster, class IRow>
class TTestCase_OPF_HR_EMP_Item : public TTestCase_OPF {
protected:
    void DoTestSave(const QString& masterKey, const QString& detail, const QString& employee, std::initializer_list<const char*> rates,
        const TSixFlags& flags)
    {
        auto masters = NewMultiBinding(masterKey);
        QStringList codes, rateTexts;
        int n = 0;
        for (const char* rate : rates) {
            auto item = IntfCast<IMaster>(masters->Append());
            const QString code = QStringLiteral("T%1").arg(++n, 2, 10, QLatin1Char('0'));
            item->SetCode(code);
            item->SetDescription(code);
            item->SetValues("Rate", TValueBCD::New(TBcd::Parse(QString::fromLatin1(rate))));
            codes << item->GetCode();
            rateTexts << RateText(item->GetFieldValue("Rate").AsBcd());
        }
        masters->Save();

        auto employees = NewMultiBinding("HR.Employee.OPF");
        auto e = IntfCast<IBO_HR_EMP>(employees->Append());
        e->SetCode(employee);
        e->SetName(employee);
        e->SetGender("F");
        auto rows = e->Find(detail);
        for (const QString& code : codes) {
            RowsOf(rows)->Append();
            IntfCast<IBO_HR_EMP_PI>(rows)->SetPICode(code);
            RowsOf(rows)->Post();
        }
        employees->Save();

        auto back = OpenByCode(NewBinding("HR.Employee.OPF"), employee);
        auto items = IntfCast<IRow>(back->Find(detail));
        auto walk = RowsOf(items);
        ASSERT_EQ(walk->RecordCount(), codes.size());
        int i = 0;
        for (walk->First(); !walk->Eof(); walk->Next(), ++i) {
            SCOPED_TRACE(codes[i].toStdString());
            EXPECT_EQ(items->GetCode(), employee);
            EXPECT_EQ(items->GetPICode(), codes[i]);
            EXPECT_EQ(RateText(items->GetRate()), rateTexts[i]);
            CheckFlags(items, flags);
        }
    }
};

class TTestCase_OPF_HR_EMP_AL : public TTestCase_OPF_HR_EMP_Item<IBO_PR_Allowance, IBO_HR_EMP_AL> {};

TEST_F(TTestCase_OPF_HR_EMP_AL, Test_Save)
{
    DoTestSave("Payroll.Allowance.OPF", "Allowance", "EE01", { "550", "700" }, { true, true, true, true, true, true });
}

class TTestCase_OPF_HR_EMP_DE : public TTestCase_OPF_HR_EMP_Item<IBO_PR_Deduction, IBO_HR_EMP_DE> {};

TEST_F(TTestCase_OPF_HR_EMP_DE, Test_Save)
{
    DoTestSave("Payroll.Deduction.OPF", "Deduction", "EE02", { "7.19", "381.87" }, { true, true, true, false, true, false });
}

// --- Wages ----------------------------------------------------------------

class TTestCase_OPF_PR_Wages : public TTestCase_OPF {};

TEST_F(TTestCase_OPF_PR_Wages, Test_Save)
{
    auto binding = NewBinding("Payroll.Wages.OPF");
    auto bo = IntfCast<IBO_PR_Wages>(binding->Append());
    bo->SetCode("WA.01");
    bo->SetDescription("Piece Rate");
    binding->Save();
    auto back = IntfCast<IBO_PR_Wages>(OpenByCode(binding, "WA.01"));
    EXPECT_EQ(back->GetCode(), "WA.01");
    EXPECT_EQ(back->GetDescription(), "Piece Rate");
    CheckFlags(back, { true, true, true, true, true, true });
}

// --- EPF rates ------------------------------------------------------------------

// Which texts a contribution setting takes as its employee's and employer's
// EPF rate: each check writes one text into a saved setting and saves again.
// Whatever is accepted must read the same in the pay run, whatever the
// user's locale.
struct TEPFRateCase {
    const char* Name;
    const char* Rate;
    bool Employee;
    bool MustFail;
};

class TTestCase_Contribution_EPFRate : public TTestCase_OPF {
protected:
    // A saved setting with every default, both rates "A".
    void SetUp() override
    {
        auto binding = NewBinding("Payroll.Contribution.OPF");
        IntfCast<IBO_PR_Contribution>(binding->Append())->SetCode(FCode);
        binding->Save();
    }
    void TearDown() override
    {
        auto binding = NewBinding("Payroll.Contribution.OPF");
        OpenByCode(binding, FCode);
        binding->Delete();
        binding->Save();
        EXPECT_EQ(GetDb()->Open("SELECT COUNT(*) FROM PR_CONTRIB WHERE Code = ?", { FCode })->Field(0)->AsInt64(), 0);
    }
    // The setting this suite saved, loaded.
    IBOBindingPtr Opened(IBOPtr& bo) const
    {
        auto binding = NewBinding("Payroll.Contribution.OPF");
        bo = OpenByCode(binding, FCode);
        return binding;
    }
    QString Stored(bool employee) const
    {
        return GetDb()
            ->Open(QStringLiteral("SELECT %1 FROM PR_CONTRIB WHERE Code = ?").arg(employee ? "EE_EPFRate" : "ER_EPFRate"), { FCode })
            ->Field(0)
            ->AsString();
    }

    // Writes the text as the rate of one side and saves. A refusal may come
    // from the field or from the save; the stored rate must stay as it was.
    void Run(const TEPFRateCase& c) { DoTestEPFRate(QString::fromLatin1(c.Rate), c.Employee, c.MustFail); }
    void DoTestEPFRate(const QString& rate, bool employee, bool mustFail)
    {
        static const char* const kFields[] = { "ER_EPFRate", "EE_EPFRate" };
        IBOPtr bo;
        auto binding = Opened(bo);
        const QString before = Stored(employee);
        try {
            bo->SetValues(kFields[employee], TValueString::New(rate));
            binding->Save();
        } catch (const Exception& e) {
            EXPECT_TRUE(mustFail) << "refused " << rate.toStdString() << ": " << e.Message().toStdString();
            EXPECT_EQ(Stored(employee), before);
            return;
        }
        EXPECT_FALSE(mustFail) << "accepted " << rate.toStdString();
        EXPECT_EQ(Stored(employee), rate);
    }

    const QString FCode = QStringLiteral("0C1E9A7B25D34F6E8A10");
};

const TEPFRateCase kEPFRateCases[] = {
    { "Test_Employee_EPFRate_Case1", "%", true, true },
    { "Test_Employee_EPFRate_Case2", "A", true, false },
    { "Test_Employee_EPFRate_Case3", "1A%", true, true },
    { "Test_Employee_EPFRate_Case4", "1A", true, true },
    { "Test_Employee_EPFRate_Case5", ".%", true, true },
    { "Test_Employee_EPFRate_Case6", ".", true, true },
    { "Test_Employer_EPFRate_Case1", "%", false, true },
    { "Test_Employer_EPFRate_Case2", "A", false, false },
    { "Test_Employer_EPFRate_Case3", "1A%", false, true },
    { "Test_Employer_EPFRate_Case4", "1A", false, true },
    { "Test_Employer_EPFRate_Case5", ".%", false, true },
    { "Test_Employer_EPFRate_Case6", ".", false, true },
};

const bool kEPFRateRegistered [[maybe_unused]] = RegisterCases<TTestCase_Contribution_EPFRate>("TTestCase_Contribution_EPFRate", kEPFRateCases);

// The rest of the matrix, on both sides: the message names the side and the
// text as entered; a lone "%" is an invalid number, not a blank rate.
TEST_F(TTestCase_Contribution_EPFRate, TheValidationMatrix)
{
    const struct {
        const char* Rate;
        const char* Refusal; // nullptr: accepted; "%1" stands for the side
    } cases[] = {
        { "10%", nullptr },
        { "11", nullptr },
        { "12.5%", nullptr },
        { "1,250.50", nullptr }, // an amount may group its thousands
        { "0.25", nullptr },
        { "", "%1 EPF rate cannot leave blank" },
        { "   ", "%1 EPF rate cannot leave blank" },
        { "%", "%1 EPF rate (%) is invalid" },
        { "a", "%1 EPF rate (a) is invalid" },
        { " A", "%1 EPF rate ( A) is invalid" },
        { "10%%", "%1 EPF rate (10%%) is invalid" },
        { "ten", "%1 EPF rate (ten) is invalid" },
        { "10,5", "%1 EPF rate (10,5) is invalid" },
        { "1,000%", "%1 EPF rate (1,000%) is invalid" },
        { "10,50", "%1 EPF rate (10,50) is invalid" },
        { "1.2.3", "%1 EPF rate (1.2.3) is invalid" },
        { "12.34567", "%1 EPF rate (12.34567) is invalid" },
    };
    for (bool employee : { true, false }) {
        IBOPtr bo;
        auto binding = Opened(bo);
        const char* field = employee ? "EE_EPFRate" : "ER_EPFRate";
        for (const auto& t : cases) { // the last accepted is saved
            const QString rate = QString::fromUtf8(t.Rate);
            SCOPED_TRACE(std::string(field) + " " + t.Rate);
            try {
                bo->SetValues(field, TValueString::New(rate));
                EXPECT_EQ(t.Refusal, nullptr);
                EXPECT_EQ(bo->GetFieldValue(field).AsString(), rate); // kept as entered
            } catch (const EUserError& e) {
                ASSERT_NE(t.Refusal, nullptr) << e.Message().toStdString();
                EXPECT_EQ(e.Message(), QString::fromUtf8(t.Refusal).arg(employee ? "Employee" : "Employer"));
            }
        }
        binding->Save();
        EXPECT_EQ(Stored(employee), "0.25");
    }
}

// A decimal comma means nothing in any locale, and every accepted number
// reads in the pay run as the number the user sees.
TEST_F(TTestCase_Contribution_EPFRate, TheRateIsReadWithoutTheUsersLocale)
{
    const QLocale previous;
    for (const char* locale : { "C", "de_DE", "fr_FR", "ms_MY", "id_ID" }) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        IBOPtr bo;
        auto binding = Opened(bo);
        EXPECT_THROW(bo->SetValues("EE_EPFRate", TValueString::New("10,5")), EUserError);
        EXPECT_THROW(bo->SetValues("ER_EPFRate", TValueString::New("10,5%")), EUserError);
        EXPECT_THROW(TMY_Payroll::GetEPFValue("10,5%"), EConvertError);
        EXPECT_THROW(TMY_Payroll::GetEPFValue("10,5"), EConvertError);
        EXPECT_THROW(TMY_Payroll::GetEPFValue("1,000%"), EConvertError);
        bo->SetValues("EE_EPFRate", TValueString::New("10.5%"));
        bo->SetValues("ER_EPFRate", TValueString::New("13.25"));
        binding->Save();
        const auto employee = Supports<IValuePercent>(TMY_Payroll::GetEPFValue(Stored(true)));
        ASSERT_TRUE(employee);
        EXPECT_EQ(employee->GetValue(), 10.5_cur);
        const auto employer = Supports<IValueCurrency>(TMY_Payroll::GetEPFValue(Stored(false)));
        ASSERT_TRUE(employer);
        EXPECT_EQ(employer->GetValue(), 13.25_cur);
    }
    QLocale::setDefault(previous);
}

} // namespace
