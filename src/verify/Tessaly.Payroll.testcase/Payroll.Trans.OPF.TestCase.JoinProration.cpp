// Wages of an employee who joins during September 2011, paid by the two
// periods of a frequency (days 1 to 10 and 11 to 20, 30 % each) and the
// month end. A period pays its percentage of the monthly wages, less the
// share of its days before the join date, computed from the unrounded
// share and rounded once (2036.793 x 6 / 10 = 1222.08); a period that ends
// before the join date pays nothing. The month end pays the wages prorated
// over the calendar days from the join date less what the periods paid, so
// the three add up to the prorated month.

#include "Bcd.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.OPF.TestCase.Frequency.h"
#include "Payroll.TestCase.Frame.h"

namespace {

TTestCompany& kJoinProrationCompany [[maybe_unused]] = AddTestCompany();

struct TJoinCase {
    const char* Name;
    int JoinDay;
    const char* Wages;
    bool Periods; // whether the two frequency runs are made
    Currency Period1, Period2, MonthEnd;
};

// The worked examples, one a scenario.
const TJoinCase kJoinCases[] = {
    { "Test_Bug_1842_Case1", 1, "6000", true, 1800_cur, 1800_cur, 2400_cur },
    { "Test_Bug_1842_Case2", 5, "6000", true, 1080_cur, 1800_cur, 2320_cur },
    { "Test_Bug_1842_Case3", 15, "6000", true, 0_cur, 1080_cur, 2120_cur },
    { "Test_Bug_1842_Case4", 25, "6000", true, 0_cur, 0_cur, 1200_cur },
    { "Test_Bug_1842_Case5", 5, "6789.31", true, 1222.08_cur, 2036.79_cur, 2625.20_cur },
    { "Test_Bug_1842_Case6", 1, "6789.31", true, 2036.79_cur, 2036.79_cur, 2715.73_cur },
    { "Test_Bug_1842_Case7", 5, "6789.31", false, 0_cur, 0_cur, 5884.07_cur },
    { "Test_Bug_1842_Case8", 1, "6789.31", false, 0_cur, 0_cur, 6789.31_cur },
};

class TTestCase_PaySheet_P34 : public TTestCase_FrequencyPaySheet {
protected:
    void SetUp() override
    {
        TTestCase_FrequencyPaySheet::SetUp();
        FFreq = NewFrequency({ { 1, 1, 10, 30_cur }, { 2, 11, 20, 30_cur } });
    }
    void TearDown() override
    {
        TTestCase_FrequencyPaySheet::TearDown();
        DeleteScenarioEmployee();
        DeleteFrequency(FFreq);
    }

    // A run of the frequency's period aSeq, its days and percentage taken
    // from the frequency; the request names no frequency.
    int64_t ProcessFreq(int aYear, int aMonth, int aSeq)
    {
        IBOPtr detail = OpenByCode(NewBinding("Payroll.Frequency.OPF"), FFreq)->Find("FrequencyDetail");
        auto period = IntfCast<IBO_PR_Frequency_Detail>(detail);
        for (RowsOf(detail)->First(); !RowsOf(detail)->Eof() && period->GetSeq() != aSeq;)
            RowsOf(detail)->Next();
        if (RowsOf(detail)->Eof())
            throw EUserError(QStringLiteral("The frequency has no period %1").arg(aSeq));

        auto binding = NewBinding("Payroll.Processor.OPF");
        auto request = IntfCast<IBO_PayrollProcessor>(binding->Append());
        request->SetFreqCalcDateFrom(TDateTime::EncodeDate(aYear, aMonth, period->GetDayFrom()));
        request->SetFreqCalcDateTo(TDateTime::EncodeDate(aYear, aMonth, period->GetDayTo()));
        request->SetFreqProcessDate(request->GetFreqCalcDateTo());
        request->SetFreqUTDContrib(period->GetUTDContrib());
        request->SetFreqSeq(aSeq);
        request->SetFreqIsMonthEnd(false);
        request->SetPayrollMonth(aMonth);
        request->SetPayrollYear(aYear);
        request->SetEmployeeList({ FCode });
        request->SetAutoCalc(true);
        binding->Save();
        AddPRKey(request->GetPRKey(), { FCode });
        return request->GetPRKey();
    }
    void CheckWages(int64_t aPRKey, Currency aWages)
    {
        auto binding = NewBinding("Payroll.PaySheet.2009.OPF");
        binding->Params().Set("PRKey", TVariant(aPRKey));
        binding->Params().Set("Code", TVariant(FCode));
        EXPECT_PRED_FORMAT2(AmountNear, aWages, IntfCast<IBO_PS>(binding->Load())->GetWages());
    }

    // The join date, wages and frequency of the case; the runs it makes
    // and the wages each pays.
    void Run(const TJoinCase& c)
    {
        ChangeScenarioEmployee([&](IBO_HR_EMP& e) {
            e.SetJoinDate(TDateTime::EncodeDate(2011, 9, c.JoinDay));
            e.SetWages(TBcd::Parse(QString::fromLatin1(c.Wages)));
            e.SetFrequency(FFreq);
        });
        if (c.Periods) {
            CheckWages(ProcessFreq(2011, 9, 1), c.Period1);
            CheckWages(ProcessFreq(2011, 9, 2), c.Period2);
        }
        CheckWages(ProcessMonthEnd(TDateTime::EncodeDate(2011, 9, 30), { FCode }), c.MonthEnd);
    }

    QString FFreq;
};

const bool kPaySheetP34Registered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P34>("TTestCase_PaySheet_P34", kJoinCases);

} // namespace
