// Several runs of one pay month in 2010, final, frequency and ad hoc, with
// process dates in and out of order: the process date of a run need not
// follow those of the runs before it, not within one month nor one kind of
// run, and a final run may carry a process date earlier than the other
// runs of its month. Every run is accepted and keeps the process date it
// was given.

#include "Bcd.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.Frequency.h"
#include "Payroll.TestCase.Frame.h"

namespace {

TTestCompany& kRunOrderCompany [[maybe_unused]] = AddTestCompany();

TDateTime RunOrderDay(int m, int d)
{
    return TDateTime::EncodeDate(2010, m, d);
}

// The runs of a case differ in the process date of the last one (a day of
// 2010) and, where the ad hoc run comes first, the last day it pays.
struct TRunOrderCase {
    const char* Name;
    int LastMonth, LastDay;
    int AdHocTo = 0;
};

// The pay-sheet employee on wages of 3,000.00, removed when the scenario
// ends.
class TTestCase_RQ_00118 : public TTestCase_FrequencyPaySheet {
protected:
    void SetUp() override
    {
        TTestCase_FrequencyPaySheet::SetUp();
        ChangeScenarioEmployee([](IBO_HR_EMP& e) { e.SetValues("Wages", TValueBCD::New(TBcd::Parse(u"3000"))); });
    }
    void TearDown() override
    {
        TTestCase_FrequencyPaySheet::TearDown();
        DeleteScenarioEmployee();
    }

    // An ad hoc run of the dates paying bonuses.
    void DoProcessAdHoc(TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate)
    {
        Record(ProcessPayroll(aDateFrom, aDateTo, { FCode }, [&](IBO_PayrollProcessor& r) {
            r.SetFreqProcessDate(aProcessDate);
            r.SetFreqCalcBonus(true);
        }),
            aProcessDate, false);
    }
    // The final run of the month: its last day, the fixed wages, month end.
    void DoProcessFinal(int aYear, int aMonth, TDateTime aProcessDate)
    {
        const TDateTime last = TDateTime::EndOfMonth(aYear, aMonth);
        Record(ProcessPayroll(last, last, { FCode }, [&](IBO_PayrollProcessor& r) {
            r.SetFreqProcessDate(aProcessDate);
            r.SetFreqCalcFixedWages(true);
            r.SetFreqIsMonthEnd(true);
        }),
            aProcessDate, true);
    }
    // A run of a period of the frequency at half the contributions.
    void DoProcessFreq(TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate, const QString& aFreqCode, int aSeq)
    {
        Record(ProcessPayroll(aDateFrom, aDateTo, { FCode }, [&](IBO_PayrollProcessor& r) {
            r.SetFreqProcessDate(aProcessDate);
            r.SetFreqCode(aFreqCode);
            r.SetFreqUTDContrib(50_cur);
            r.SetFreqCalcFixedWages(true);
            r.SetFreqDayFrom(r.GetFreqCalcDateFrom().Day());
            r.SetFreqDayTo(r.GetFreqCalcDateTo().Day());
            r.SetFreqSeq(aSeq);
        }),
            aProcessDate, false);
    }

    // Each run of the scenario is stored with the process date and the kind
    // it was asked for, whatever the runs before it carried.
    void CheckRuns()
    {
        ASSERT_EQ(FRuns.size(), PRKeys().size());
        for (size_t i = 0; i < FRuns.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const auto row = GetDb()->Open(QStringLiteral("SELECT ProcDate, IsMonthEnd FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(PRKeys()[i]) });
            ASSERT_FALSE(row->Eof());
            EXPECT_EQ(row->Field(0)->AsVariant().AsDateTime().DateOnly(), FRuns[i].ProcessDate);
            EXPECT_EQ(row->Field(1)->AsVariant().AsInteger() != 0, FRuns[i].MonthEnd);
        }
    }
    static TDateTime LastProcessDate(const TRunOrderCase& c) { return RunOrderDay(c.LastMonth, c.LastDay); }

private:
    struct TRun {
        TDateTime ProcessDate;
        bool MonthEnd;
    };
    void Record(int64_t, TDateTime aProcessDate, bool aMonthEnd) { FRuns.push_back({ aProcessDate, aMonthEnd }); }
    std::vector<TRun> FRuns;
};

// January's final run processed on the 28th, then February's.
class TTestCase_RQ_00118_Final : public TTestCase_RQ_00118 {
protected:
    void Run(const TRunOrderCase& c)
    {
        DoProcessFinal(2010, 1, RunOrderDay(1, 28));
        DoProcessFinal(2010, 2, LastProcessDate(c));
        CheckRuns();
    }
};

const TRunOrderCase kFinalCases[] = {
    { "Test_Final_Final_01", 2, 28 },
    { "Test_Final_Final_02", 1, 28 },
    { "Test_Final_Final_03", 1, 15 },
};

const bool kRQ00118FinalCases [[maybe_unused]] = RegisterCases<TTestCase_RQ_00118_Final>("TTestCase_RQ_00118_Final", kFinalCases);

// The frequency's two periods: 1 to 10 and 11 to 20, 30 % each.
class TTestCase_RQ_00118_Freq : public TTestCase_RQ_00118 {
protected:
    void SetUp() override
    {
        TTestCase_RQ_00118::SetUp();
        FFreq = NewFrequency({ { 1, 1, 10, 30_cur }, { 2, 11, 20, 30_cur } });
        ChangeScenarioEmployee([&](IBO_HR_EMP& e) { e.SetValues("Frequency", TValueString::New(FFreq)); });
    }
    void TearDown() override
    {
        TTestCase_RQ_00118::TearDown();
        DeleteFrequency(FFreq);
    }
    // The first period, then the second processed on the case's day.
    void Run(const TRunOrderCase& c)
    {
        DoProcessFreq(RunOrderDay(1, 1), RunOrderDay(1, 10), RunOrderDay(1, 10), FFreq, 1);
        DoProcessFreq(RunOrderDay(1, 11), RunOrderDay(1, 20), LastProcessDate(c), FFreq, 2);
        CheckRuns();
    }
    QString FFreq;
};

// The second run on the last day of its period, on the first one's and a
// day before the first one's.
const TRunOrderCase kFreqCases[] = {
    { "Test_Freq_Freq_01", 1, 20 },
    { "Test_Freq_Freq_02", 1, 10 },
    { "Test_Freq_Freq_03", 1, 9 },
};

const bool kRQ00118FreqCases [[maybe_unused]] = RegisterCases<TTestCase_RQ_00118_Freq>("TTestCase_RQ_00118_Freq", kFreqCases);

class TTestCase_RQ_00118_AdHoc : public TTestCase_RQ_00118 {
protected:
    void Run(const TRunOrderCase& c)
    {
        DoProcessAdHoc(RunOrderDay(1, 1), RunOrderDay(1, 10), RunOrderDay(1, 10));
        DoProcessAdHoc(RunOrderDay(1, 11), RunOrderDay(1, 20), LastProcessDate(c));
        CheckRuns();
    }
};

const TRunOrderCase kAdHocCases[] = {
    { "Test_AdHoc_AdHoc_01", 1, 20 },
    { "Test_AdHoc_AdHoc_02", 1, 10 },
    { "Test_AdHoc_AdHoc_03", 1, 9 },
};

const bool kRQ00118AdHocCases [[maybe_unused]] = RegisterCases<TTestCase_RQ_00118_AdHoc>("TTestCase_RQ_00118_AdHoc", kAdHocCases);

// An ad hoc run of 1 January to the case's day, processed on the 5th, the
// frequency's one period (1 to 15, 50 %) and the final run of January.
class TTestCase_RQ_00118_Mixed : public TTestCase_RQ_00118 {
protected:
    void SetUp() override
    {
        TTestCase_RQ_00118::SetUp();
        FFreq = NewFrequency({ { 1, 1, 15, 50_cur } });
        ChangeScenarioEmployee([&](IBO_HR_EMP& e) { e.SetValues("Frequency", TValueString::New(FFreq)); });
    }
    void TearDown() override
    {
        TTestCase_RQ_00118::TearDown();
        DeleteFrequency(FFreq);
    }
    void Run(const TRunOrderCase& c)
    {
        DoProcessAdHoc(RunOrderDay(1, 1), RunOrderDay(1, c.AdHocTo), RunOrderDay(1, 5));
        DoProcessFreq(RunOrderDay(1, 1), RunOrderDay(1, 15), RunOrderDay(1, 15), FFreq, 1);
        DoProcessFinal(2010, 1, LastProcessDate(c));
        CheckRuns();
    }
    QString FFreq;
};

const TRunOrderCase kMixedCases[] = {
    { "Test_AdHoc_Freq_Final_01", 1, 31, 2 },
    { "Test_AdHoc_Freq_Final_02", 1, 2, 3 },
    { "Test_AdHoc_Freq_Final_03", 1, 12, 3 },
};

const bool kRQ00118MixedCases [[maybe_unused]] = RegisterCases<TTestCase_RQ_00118_Mixed>("TTestCase_RQ_00118_Mixed", kMixedCases);

} // namespace
