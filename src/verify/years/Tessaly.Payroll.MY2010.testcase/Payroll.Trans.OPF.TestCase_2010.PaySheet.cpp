// Pay sheets of January to March 2010 on the scenario's own employee:
// arrears of the year before paid with the wages, a bonus paid by an ad hoc
// run before the month end, the PCB worksheet the 2010 computation fills
// month by month, and an exempt fixed allowance on half a month.

#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Logic2010.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2009.h"

namespace {

TTestCompany& kPaySheet2010Company [[maybe_unused]] = AddTestCompany();

class TPaySheetScenario_2010 : public TTestCase_PaySheet_2009 {
protected:
    // The pending rows of a kind for the scenario's employee, on a binding
    // of January 2010.
    void AddJanuaryRows(const char* kind, const std::vector<std::pair<TDateTime, TRowFill>>& rows)
    {
        AddPendingRows(kind, Day(2010, 1, 1), Day(2010, 1, 31), FCode, rows);
    }
    ::testing::AssertionResult SheetMatches(int64_t key, const std::vector<TSheetValue2009>& columns, const TSheetRow2009& row)
    {
        return Matches(Sheet2009(key, FCode).Sheet, columns, row);
    }
};

// A bonus and a director fee, both arrears of 2009, paid with January's
// wages: each is taxed apart, nothing is additional.
class TTestCase_PaySheet_P23 : public TPaySheetScenario_2010 {};

TEST_F(TTestCase_PaySheet_P23, Test_BU_00814)
{
    const QString contribution = NewContribution2009(std_Computerized);
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("6000"));
        e.SetContrib(contribution);
    });
    // Both rows keep a new row's flags.
    AddJanuaryRows("Bonus", { { Day(2010, 1, 31), [](const IBOPtr& row) {
                                   auto bonus = IntfCast<IBO_Bonus>(row);
                                   bonus->SetPayYear(2009);
                                   bonus->SetArrear(true);
                                   bonus->SetAmount(Currency::FromUnits(60000));
                               } } });
    AddJanuaryRows("Director", { { Day(2010, 1, 31), [](const IBOPtr& row) {
                                      auto fee = IntfCast<IBO_Director>(row);
                                      fee->SetPayYear(2009);
                                      fee->SetArrear(true);
                                      fee->SetAmount(Currency::FromUnits(60000));
                                  } } });

    const TSheet2009 s = Sheet2009(ProcessMonthEnd(Day(2010, 1, 31), { FCode }), FCode);
    const std::pair<const char*, Currency (*)(IBO_PS_2009&)> getters[] = {
        { "6000", [](IBO_PS_2009& p) { return p.GetWages(); } },
        { "60000", [](IBO_PS_2009& p) { return p.GetBonus(); } },
        { "60000", [](IBO_PS_2009& p) { return p.GetDirector(); } },
        { "126000", [](IBO_PS_2009& p) { return p.GetGrossPay(); } },
        { "7260", [](IBO_PS_2009& p) { return p.GetEPF_Employee(); } },
        { "14.75", [](IBO_PS_2009& p) { return p.GetSOCSO_Employee(); } },
        { "387.95", [](IBO_PS_2009& p) { return p.GetPCB(); } },
        { "0", [](IBO_PS_2009& p) { return p.GetPCB_Additional(); } },
        { "3705", [](IBO_PS_2009& p) { return p.GetPCB_Bonus(); } },
        { "3705", [](IBO_PS_2009& p) { return p.GetPCB_Director(); } },
        { "7797.95", [](IBO_PS_2009& p) { return p.GetTotalPCB(); } },
        { "15072.70", [](IBO_PS_2009& p) { return p.GetGrossDeduct(); } },
        { "110927.30", [](IBO_PS_2009& p) { return p.GetNetPay(); } },
    };
    int i = 0;
    for (const auto& [expected, get] : getters) {
        ASSERT_PRED_FORMAT2(AmountNear, Cur(expected), get(*s.Sheet)) << "figure " << i;
        ++i;
    }
}

// A bonus paid by an ad hoc run in the middle of January carries only its
// own EPF; the month end carries only the wages' EPF, and the allowance
// without EPF adds none.
class TTestCase_PaySheet_P24 : public TPaySheetScenario_2010 {};

TEST_F(TTestCase_PaySheet_P24, Test_BU_00820)
{
    // Only the EPF flag is set on the allowance; the others keep a new
    // master's defaults.
    QString allowance;
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Allowance.OPF"));
        auto master = IntfCast<IBO_PR_Allowance>(binding->Append());
        allowance = TUniqueID_Provider::New(20);
        master->SetCode(allowance);
        master->SetDescription(master->GetCode());
        master->SetEPF(false);
        binding->Save();
    }
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContribution))->SetSTD2009(std_Computerized);
        binding->Save();
    }
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetWages(Dec("3000"));
        const IBOPtr children = e.Find(QStringLiteral("Child"));
        RowsOf(children)->Append();
        IntfCast<IBO_HR_EMP_Child>(children)->SetDOB(Day(2009, 1, 1));
        RowsOf(children)->Post();
        const IBOPtr rows = e.Find(QStringLiteral("Allowance"));
        RowsOf(rows)->Append();
        auto fixed = IntfCast<IBO_HR_EMP_AL>(rows);
        fixed->SetPICode(allowance);
        fixed->SetRate(Dec("500"));
        fixed->SetTaxCode(QStringLiteral("TA.1000"));
        RowsOf(rows)->Post();
    });
    AddJanuaryRows("Bonus", { { Day(2010, 1, 15), [](const IBOPtr& row) {
                                   IntfCast<IBO_Bonus>(row)->SetPayYear(2010);
                                   IntfCast<IBO_Bonus>(row)->SetAmount(Cur("3500"));
                               } } });

    const int64_t bonusRun = ProcessPayroll(Day(2010, 1, 15), Day(2010, 1, 15), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(Currency());
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcBonus(true);
    });
    ASSERT_TRUE(SheetMatches(bonusRun, { kBonus2009, kEPFAdditional2009, kEPF2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 },
        Row2009({ "3500", "385", "385", "0", "0", "0" })));
    const int64_t monthEnd = ProcessMonthEnd(Day(2010, 1, 31), { FCode });
    EXPECT_TRUE(SheetMatches(monthEnd, { kWages2009, kAllowance2009, kEPFNormal2009, kEPF2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 },
        Row2009({ "3000", "500", "330", "330", "0", "0", "0" })));
}

// The PCB worksheet of the computerised method, recomputed on the pay sheet
// of each month end by the 2010 computation: the months before add up in Y,
// K and the accumulated reliefs, the month's own figures start again.
class TTestCase_PaySheet_P25 : public TPaySheetScenario_2010 {
protected:
    // The ten worksheet figures in the order Y, K, AccK, AccTD3500,
    // AccTD6000, Y1, K1, EPF, TD3500, TD6000.
    void CheckResult(TDateTime date, const std::array<const char*, 10>& expected)
    {
        const int64_t key = ProcessMonthEnd(date, { FCode });
        const TOpenSheet sheet = OpenSheet("Payroll.PaySheet.2009.OPF", key, FCode);
        sheet.Edit(); // recomputed in place, never saved
        const auto payroll = IntfCast<IMY_Payroll_2009>(sheet.Sheet->GetPayroll());
        const auto frequency = IntfCast<IPayrollFrequencyItem>(payroll->GetFrequency());
        const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
        payroll->Accept(
            TPayroll_PCB_Visitor_Factory_2010::New(attribute->GetSTD2009(), attribute->GetTaxResident(), frequency->GetIsMonthEnd(), false));
        const IXMLStdTypePtr worksheet = payroll->GetSTDInfo();
        ASSERT_TRUE(worksheet) << "no worksheet";
        const std::pair<const char*, Currency> actual[] = {
            { "Y", worksheet->Get_Y() },
            { "K", worksheet->Get_K() },
            { "AccK", worksheet->Get_AccK() },
            { "AccTD3500", worksheet->Get_AccTD3500() },
            { "AccTD6000", worksheet->Get_AccTD6000() },
            { "Y1", worksheet->Get_Y1() },
            { "K1", worksheet->Get_K1() },
            { "EPF", worksheet->Get_EPF() },
            { "TD3500", worksheet->Get_TD3500() },
            { "TD6000", worksheet->Get_TD6000() },
        };
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_PRED_FORMAT2(AmountNear, Cur(expected[i]), actual[i].second) << actual[i].first << ", " << date.ToString().toStdString();
    }
};

TEST_F(TTestCase_PaySheet_P25, Test_BU_00837)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("3000"));
    });
    AddJanuaryRows("TaxDeduction",
        { { Day(2010, 1, 31), CodeOfAmount("TD.6000", Cur("500")) }, { Day(2010, 1, 31), CodeOfAmount("TD.3500", Cur("123")) } });
    CheckResult(Day(2010, 1, 31), { "0", "0", "0", "0", "0", "3000", "830", "330", "123", "500" });
    if (HasFatalFailure())
        return;
    CheckResult(Day(2010, 2, 28), { "3000", "830", "330", "123", "500", "3000", "330", "330", "0", "0" });
    if (HasFatalFailure())
        return;
    CheckResult(Day(2010, 3, 31), { "6000", "1160", "660", "123", "500", "3000", "330", "330", "0", "0" });
}

// A fixed allowance of 500.00 under the exempt code "TA.1000" without an
// allowance code: half of it exempt on a frequency run of half the month's
// contributions, and the month end shows the same, resident or not.
class TTestCase_PaySheet_P28 : public TPaySheetScenario_2010 {
protected:
    virtual bool IsResident() const = 0;

    void Test_BU_01078()
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        frequency->SetCode(code);
        frequency->SetDescription(frequency->GetCode());
        const IBOPtr periods = frequency->Find(QStringLiteral("FrequencyDetail"));
        RowsOf(periods)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(periods);
        period->SetSeq(1);
        period->SetDayFrom(1);
        period->SetDayTo(15);
        period->SetUTDContrib(Currency::FromUnits(50));
        period->SetCalcEPF(true);
        period->SetCalcSOCSO(true);
        period->SetCalcPCB(true);
        period->SetCalcAllowance(true);
        period->SetCalcDeduction(true);
        RowsOf(periods)->Post();
        binding->Save();

        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetWages(Dec("5000"));
            e.SetMaritalStatus(QStringLiteral("S"));
            e.SetTaxResident(IsResident());
            const IBOPtr rows = e.Find(QStringLiteral("Allowance"));
            RowsOf(rows)->Append();
            auto fixed = IntfCast<IBO_HR_EMP_AL>(rows);
            fixed->SetRate(Dec("500"));
            fixed->SetTaxCode(QStringLiteral("TA.1000"));
            RowsOf(rows)->Post();
        });

        ASSERT_TRUE(SheetMatches(ProcessFrequency(2010, 1, code, 1, { FCode }), { kTaxExemptedAllowance2009 }, Row2009({ "250" })))
            << "days 1 to 15";
        EXPECT_TRUE(SheetMatches(ProcessMonthEnd(Day(2010, 1, 31), { FCode }), { kTaxExemptedAllowance2009 }, Row2009({ "250" })))
            << "month end";
    }
};

class TTestCase_PaySheet_P28_Resident : public TTestCase_PaySheet_P28 {
protected:
    bool IsResident() const override { return true; }
};

TEST_F(TTestCase_PaySheet_P28_Resident, Test_BU_01078)
{
    TTestCase_PaySheet_P28::Test_BU_01078();
}

class TTestCase_PaySheet_P28_Non_Resident : public TTestCase_PaySheet_P28 {
protected:
    bool IsResident() const override { return false; }
};

TEST_F(TTestCase_PaySheet_P28_Non_Resident, Test_BU_01078)
{
    TTestCase_PaySheet_P28::Test_BU_01078();
}

} // namespace
