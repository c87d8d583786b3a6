// A public-sector pension: the employer pays its rate times the wages to the
// nearest sen, 17.5 % when the contribution names no rate, with no schedule
// steps; the pay sheet's wages changed and saved are charged the same way.

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP51Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P51 : public TTestCase_PaySheet2012Steps {
protected:
    // An empty rate leaves the contribution's employer rate as created.
    void PensionScenario(const char* employerRate, const char* onRun, const char* onEdited)
    {
        ChangeContribution(FContribution, [&](IBO_PR_Contribution& c) {
            c.SetPensionPublicSector(true);
            if (*employerRate)
                c.SetER_EPFRate(QString::fromLatin1(employerRate));
        });
        ChangeOwnEmployee([](IBO_HR_EMP& e) {
            e.SetWages(Dec("5609.86"));
            e.SetMaritalStatus(QStringLiteral("M"));
        });
        const int64_t key = MonthEnd2012(1);
        {
            const TOpenSheet s = Sheet2012(key);
            ASSERT_PRED_FORMAT2(AmountNear, Cur(onRun), s.Sheet->GetEPF_Employer());
            IntfCast<IBO_PayrollItem>(s.Detail("D_Wages"))->SetAmount(Cur("9065.68"));
            s.Binding->Save();
        }
        ASSERT_PRED_FORMAT2(AmountNear, Cur(onEdited), Sheet2012(key).Sheet->GetEPF_Employer());
    }
};

TEST_F(TTestCase_PaySheet_P51, Test_PensionPublicSector_Case1)
{
    // 981.7255 and 1,586.494: the nearest sen, neither up nor to the ringgit.
    PensionScenario("", "981.73", "1586.49");
}

TEST_F(TTestCase_PaySheet_P51, Test_PensionPublicSector_Case2)
{
    PensionScenario("15.5%", "869.53", "1405.18");
}

} // namespace
