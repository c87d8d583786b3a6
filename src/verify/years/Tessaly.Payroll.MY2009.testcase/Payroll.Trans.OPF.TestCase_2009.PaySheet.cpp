// The 2009 pay sheet of a month-end run: what a user types into it stays
// when it is saved and recalculated, and benefits in kind entered for every
// month count in each month's tax deduction alike.

#include "Payroll.Trans.OPF.TestCase_2009.h"

namespace {

TTestCompany& kPaySheetCompany [[maybe_unused]] = AddTestCompany();

class TMonthEndSheetScenario : public TTestCase_PaySheet_2009 {
protected:
    QString NewWageEarner(const char* wages)
    {
        return NewEmployee2009([&](IBO_HR_EMP& e) { e.SetWages(Dec(wages)); });
    }
};

// A deduction typed by hand is not calculated again on save.
class TTestCase_PaySheet_P20 : public TMonthEndSheetScenario {};

TEST_F(TTestCase_PaySheet_P20, Test_Case_BU_00590)
{
    const QString employee = NewWageEarner("5000");
    const TSheet2009 s = Sheet2009(ProcessMonthEnd(Day(2009, 1, 31), { employee }), employee);
    s.Sheet->SetPCB(Cur("50"));
    s.Binding->Save();
    EXPECT_PRED_FORMAT2(AmountNear, Cur("50"), s.Sheet->GetPCB());
}

// An additional employee EPF typed by hand adds to the calculated normal
// part, which stays.
class TTestCase_PaySheet_P21 : public TMonthEndSheetScenario {};

TEST_F(TTestCase_PaySheet_P21, Test_Case_BU_00651)
{
    const QString employee = NewWageEarner("5000");
    const int64_t key = ProcessMonthEnd(Day(2009, 1, 31), { employee });
    const std::vector<TSheetValue2009> columns { kEPFNormal2009, kEPFAdditional2009, kEPF2009 };
    {
        const TSheet2009 s = Sheet2009(key, employee);
        ASSERT_TRUE(Matches(s.Sheet, columns, Row2009({ "550", "0", "550" })));
        s.Binding->Params() = TDBParams(); // the binding is done with
    }
    const TSheet2009 s = Sheet2009(key, employee);
    s.Sheet->SetEPF_Employee_Additional(Cur("1"));
    s.Binding->Save();
    EXPECT_TRUE(Matches(s.Sheet, columns, Row2009({ "550", "1", "551" })));
}

// 2,800.00 of benefits in kind in every month of 2009 on 3,000.00 of wages:
// every month-end run deducts 398.05, none of it additional, and the
// benefits leave the EPF alone.
class TTestCase_PaySheet_P22 : public TMonthEndSheetScenario {};

TEST_F(TTestCase_PaySheet_P22, Test_Case_TaxBenefit)
{
    const QString employee = NewWageEarner("3000");
    std::vector<std::pair<TDateTime, TRowFill>> rows;
    for (int m = 1; m <= 12; ++m) {
        for (const auto& [code, amount] : { std::pair { "TB.1000", "200" }, std::pair { "TB.1500", "600" }, std::pair { "TB.5500", "2000" } }) {
            rows.emplace_back(TDateTime::EndOfMonth(2009, m), [code, amount](const IBOPtr& row) {
                CodeOfAmount(code, Cur(amount))(row);
                IntfCast<IBO_Tax_Benefit>(row)->SetPCB(true);
            });
        }
    }
    AddPendingRows("TaxBenefit", Day(2009, 1, 1), Day(2009, 12, 31), employee, rows);

    const std::vector<TSheetValue2009> columns { kWages2009, kEPFNormal2009, kEPFAdditional2009, kEPF2009, kPCB2009, kPCBAdditional2009,
        kTotalPCB2009 };
    const TSheetRow2009 expected = Row2009({ "3000", "330", "0", "330", "398.05", "0", "398.05" });
    for (int m = 1; m <= 12; ++m) {
        const TSheet2009 s = Sheet2009(ProcessMonthEnd(Day(2009, m, 1), { employee }), employee);
        ASSERT_TRUE(Matches(s.Sheet, columns, expected)) << "month " << m;
    }
}

} // namespace
