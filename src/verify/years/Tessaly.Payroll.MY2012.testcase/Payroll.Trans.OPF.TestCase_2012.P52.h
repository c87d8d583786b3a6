#pragma once
// An employer EPF given as the fixed amount "100" over the runs of January
// 2012. The month owes 100.00 once anything subject to EPF is paid in it,
// whatever its size, and nothing otherwise; a frequency run charges its share
// of the month (its UTD contribution) once something subject to EPF has been
// paid in the month up to it, without catching up on an earlier run that
// charged nothing; the final run charges the rest, also when its own items
// are not subject to EPF.
//
// Every scenario of the family is a row of its member's table and runs the
// same body: its wage items of the month, its frequency runs (as many as the
// row has figures before the final one) and the final run, each run's
// employer EPF compared exactly.

#include <vector>

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

// One pending wage item of January 2012.
struct TFixedEPFItem {
    int Day;
    const char* Amount;
    bool EPF;
};

struct TFixedEPFCase {
    const char* Name;
    std::vector<TFixedEPFItem> Items;
    // The employer EPF of each frequency run of the month in order, then of
    // the final run.
    std::vector<const char*> EmployerEPF;
};

// The base of the family: the contribution's employer rate "100", the
// employee without monthly wages (married), paid only by the items.
class TTestCase_PaySheet_P52 : public TTestCase_PaySheet2012Steps {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet2012Steps::SetUp();
        ChangeContribution(FContribution, [](IBO_PR_Contribution& c) { c.SetER_EPFRate(QStringLiteral("100")); });
        ChangeOwnEmployee([](IBO_HR_EMP& e) {
            e.SetWages(TBcd(0));
            e.SetMaritalStatus(QStringLiteral("M"));
        });
    }

    void DoAppend(TDateTime postDate, Currency amount, bool epf) const
    {
        AddPending2012("Wages", Day(2012, 1, 1), Day(2012, 1, 31), { { postDate, [amount, epf](const IBOPtr& row) {
                                                                         IntfCast<IBO_PayrollItem>(row)->SetAmount(amount);
                                                                         IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetEPF(epf);
                                                                     } } });
    }

    ::testing::AssertionResult CheckResult(int64_t prKey, Currency expected) const
    {
        const Currency actual = Sheet2012(prKey).Sheet->GetEPF_Employer();
        if (actual == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "EPF_Employer: expected " << expected.ToString().toStdString() << ", the sheet has "
                                             << actual.ToString().toStdString();
    }

    // The frequency the employee is paid by, for the rows with frequency
    // runs; empty for the final run alone.
    virtual QString Frequency() const { return QString(); }

    // The row of the running case and its runs.
    void Run(const TFixedEPFCase& row)
    {
        for (const TFixedEPFItem& item : row.Items)
            DoAppend(Day(2012, 1, item.Day), Cur(item.Amount), item.EPF);
        const size_t frequencyRuns = row.EmployerEPF.size() - 1;
        ASSERT_TRUE(frequencyRuns == 0 || !Frequency().isEmpty()) << "frequency runs without a frequency";
        for (size_t seq = 1; seq <= frequencyRuns; ++seq) {
            const int64_t key = ProcessFrequency(2012, 1, Frequency(), static_cast<int>(seq), { FCode });
            ASSERT_TRUE(CheckResult(key, Cur(row.EmployerEPF[seq - 1]))) << "frequency run " << seq;
        }
        ASSERT_TRUE(CheckResult(MonthEnd2012(1), Cur(row.EmployerEPF.back()))) << "final run";
    }
};

// A member paid by a frequency of its own: periods of (day from, day to,
// UTD contribution), made before each scenario and removed after it with
// the employee.
class TTestCase_PaySheet_P52_Frequency : public TTestCase_PaySheet_P52 {
protected:
    struct TPeriod {
        int DayFrom, DayTo;
        const char* UTDContrib;
    };
    virtual std::vector<TPeriod> Periods() const = 0;

    void SetUp() override
    {
        TTestCase_PaySheet_P52::SetUp();
        FFreq = TUniqueID_Provider::New(20);
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        const IBOPtr frequency = binding->Append();
        frequency->SetValues(QStringLiteral("Code"), TValueString::New(FFreq));
        const IBOPtr lines = frequency->Find(QStringLiteral("FrequencyDetail"));
        int seq = 0;
        for (const TPeriod& p : Periods()) {
            RowsOf(lines)->Append();
            auto line = IntfCast<IBO_PR_Frequency_Detail>(lines);
            line->SetSeq(++seq);
            line->SetDayFrom(p.DayFrom);
            line->SetDayTo(p.DayTo);
            line->SetUTDContrib(Cur(p.UTDContrib));
            RowsOf(lines)->Post();
        }
        binding->Save();
        auto employee = NewBinding(QStringLiteral("HR.Employee.OPF"));
        OpenByCode(employee, FCode)->SetValues(QStringLiteral("Frequency"), TValueString::New(FFreq));
        employee->Save();
    }
    void TearDown() override
    {
        TTestCase_PaySheet_P52::TearDown();
        DeleteByCode("HR.Employee.OPF", FCode);
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        RowsOf(OpenByCode(binding, FFreq)->Find(QStringLiteral("FrequencyDetail")))->DeleteAll();
        binding->Save();
        binding->Delete();
        binding->Save();
    }
    QString Frequency() const override { return FFreq; }

    QString FFreq;
};
