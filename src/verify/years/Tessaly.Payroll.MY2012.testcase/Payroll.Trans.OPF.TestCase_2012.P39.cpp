// January 2012 paid in two frequency runs of 30 % each and the month-end
// run of the rest: the automatic employer EPF rate follows the monthly
// wages, not the part a run pays.

#include "Payroll.Trans.OPF.TestCase_2012.h"

namespace {

TTestCompany& kP39Company [[maybe_unused]] = AddTestCompany();

struct TP39Run {
    const char* Wages;
    const char* EmployerEPF;
    const char* Rate;
};

struct TP39Case {
    const char* Name;
    const char* MonthlyWages;
    TP39Run Runs[3]; // frequency period 1, period 2, month end
};

const TP39Case kP39Cases[] = {
    { "Test_Remuneration_EPF_Freq_Case1", "4000",
        { { "1200.00", "156.00", "13%" }, { "1200.00", "156.00", "13%" }, { "1600.00", "208.00", "13%" } } },
    { "Test_Remuneration_EPF_Freq_Case2", "8000",
        { { "2400.00", "288.00", "12%" }, { "2400.00", "288.00", "12%" }, { "3200.00", "384.00", "12%" } } },
    { "Test_Remuneration_EPF_Freq_Case3", "20000",
        { { "6000.00", "720.00", "12%" }, { "6000.00", "720.00", "12%" }, { "8000.00", "960.00", "12%" } } },
};

class TTestCase_PaySheet_P39 : public TTestCase_PaySheet_2012 {
public:
    void Run(const TP39Case& row);

protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2012::SetUp();
        FFreq = NewFrequency2012();
    }
    void TearDown() override
    {
        TTestCase_PaySheet_2012::TearDown();
        DeleteEmployee2012(FCode);
        DeleteFrequency2012(FFreq);
    }

    void CheckResult(int64_t key, const TP39Run& run) const
    {
        const TOpenSheet s = Sheet2012(key);
        ASSERT_PRED_FORMAT2(AmountNear, Cur(run.Wages), s.Sheet->GetWages());
        ASSERT_TRUE(EmployerEPFIs(s, Cur(run.EmployerEPF), run.Rate));
    }

    QString FFreq;
};

// The row's monthly wages paid by the two frequency runs and the month end.
void TTestCase_PaySheet_P39::Run(const TP39Case& row)
{
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec(row.MonthlyWages));
        e.SetFrequency(FFreq);
    });
    for (int seq : { 1, 2 }) {
        SCOPED_TRACE(seq);
        ASSERT_NO_FATAL_FAILURE(CheckResult(ProcessFrequency(2012, 1, FFreq, seq, { FCode }), row.Runs[seq - 1]));
    }
    SCOPED_TRACE("month end");
    CheckResult(ProcessMonthEnd(Jan2012(31), { FCode }), row.Runs[2]);
}

const bool kP39CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P39>("TTestCase_PaySheet_P39", kP39Cases);

} // namespace
