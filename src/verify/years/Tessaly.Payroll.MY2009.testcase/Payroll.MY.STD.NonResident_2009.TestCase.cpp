// The 2009 monthly tax deduction of a non-resident: the flat rate of 27 % on
// the month's remuneration less its exempt allowances, less the levy, raised
// to the next multiple of 5 sen.

#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.TestCase.Frame.h"

namespace {

class TTest_STDCalculator_NonResident_2009 : public ::testing::Test {
protected:
    void SetUp() override { C = TMY_STDCalculator_Factory::NewNonResident(2009); }

    // The month with no additional remuneration and no additional allowances.
    IXMLStdTypePtr Calculate(int month, Currency remuneration, Currency levy)
    {
        IXMLStdTypePtr ws;
        C->Calculate(month, TEA, remuneration, Currency(), levy, TEA1, nullptr, ws);
        return ws;
    }

    ISTDCalculator_NonResidentPtr C;
    ITaxItemsPtr TEA = TTaxItems::New();
    ITaxItemsPtr TEA1 = TTaxItems::New();
};

TEST_F(TTest_STDCalculator_NonResident_2009, Test_Case_Trial_Computerized_Contoh9)
{
    // 1,000.00 of duty allowance every month stays within its yearly cap.
    TEA1->Add(QStringLiteral("TA.1500"), 1000_cur);
    for (int month = 3; month <= 8; ++month) {
        EXPECT_EQ(Calculate(month, 8000_cur, 0_cur)->Get_Stdnet(), 1890_cur) << "month " << month;
        TEA->Add(QStringLiteral("TA.1500"), 1000_cur);
    }
}

TEST_F(TTest_STDCalculator_NonResident_2009, Test_Example1)
{
    const IXMLStdTypePtr ws = Calculate(1, 5000_cur, 123_cur);
    EXPECT_EQ(ws->Get_Stdadjustment(), 0_cur);
    EXPECT_EQ(ws->Get_Stdnet(), 1227_cur);
}

TEST_F(TTest_STDCalculator_NonResident_2009, Test_Example2)
{
    const IXMLStdTypePtr ws = Calculate(1, 5001_cur, 123_cur);
    EXPECT_EQ(ws->Get_Stdnormalnet(), 1227.27_cur);
    EXPECT_EQ(ws->Get_Stdadjustment(), 0.03_cur);
    EXPECT_EQ(ws->Get_Stdnet(), 1227.30_cur);
}

} // namespace
