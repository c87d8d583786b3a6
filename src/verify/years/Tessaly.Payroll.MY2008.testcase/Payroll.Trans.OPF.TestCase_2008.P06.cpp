// The PCB of one bonus or director-fee row of a single employee, as the
// wages given with the row and the row's EPF switch change: with the wages
// of 3,600.00 beside it, 31,000.00 carries 3,768.00 whether or not it counts
// for EPF; alone, it carries nothing when it counts for EPF and 252.00 when
// it does not. A row keyed in starts with the switches the employee's
// contribution setting gives its kind.

#include "Payroll.Trans.OPF.TestCase_2008.h"

namespace {

class TTestCase_PaySheet_P06_2008 : public TTestCase_PaySheet_2008 {
protected:
    struct TStep {
        const char* Wages;
        bool EPF;
        const char* PCBAmount;
    };

    // The row's starting switches as the setting gives them (a new setting
    // counts a bonus for EPF and a director fee not, neither for SOCSO),
    // then the steps, each saved and read back.
    template <class Row>
    void Run(const char* detail, bool startsWithEPF, bool switchOn)
    {
        ChangeOwnEmployee([](IBO_HR_EMP& e) { e.SetMaritalStatus(QStringLiteral("S")); });
        const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
        const TOpenSheet s = OpenSheet2008(key);
        s.Edit();
        AddRow<Row>(s, detail, [&](Row& r) {
            EXPECT_EQ(r.GetEPF(), startsWithEPF);
            EXPECT_FALSE(r.GetSOCSO());
            EXPECT_TRUE(r.GetPCB());
            r.SetWages(Cur("3600.00"));
            r.SetAmount(Cur("31000.00"));
            if (switchOn) {
                r.SetEPF(true);
                r.SetPCB(true);
            }
        });
        s.Binding->Save();
        const IBOPtr rows = s.Detail(detail);
        ASSERT_EQ(s.RowCount(detail), 1);
        RowsOf(rows)->First();
        EXPECT_EQ(IntfCast<Row>(rows)->GetPCBAmount(), Cur("3768.00"));

        const TStep steps[] = {
            { "3600.00", false, "3768.00" },
            { "0.00", true, "0.00" },
            { "0.00", false, "252.00" },
        };
        for (const TStep& step : steps) {
            SCOPED_TRACE(testing::Message() << "wages " << step.Wages << ", EPF " << step.EPF);
            s.Edit();
            RowsOf(rows)->First();
            RowsOf(rows)->Edit();
            auto row = IntfCast<Row>(rows);
            row->SetWages(Cur(step.Wages));
            row->SetAmount(Cur("31000.00"));
            row->SetEPF(step.EPF);
            RowsOf(rows)->Post();
            s.Binding->Save();
            RowsOf(rows)->First();
            EXPECT_EQ(IntfCast<Row>(rows)->GetPCBAmount(), Cur(step.PCBAmount));
        }
    }
};

TEST_F(TTestCase_PaySheet_P06_2008, Test_Bonus) { Run<IBO_Bonus>("D_Bonus", true, false); }

TEST_F(TTestCase_PaySheet_P06_2008, Test_Director) { Run<IBO_Director>("D_Director", false, true); }

} // namespace
