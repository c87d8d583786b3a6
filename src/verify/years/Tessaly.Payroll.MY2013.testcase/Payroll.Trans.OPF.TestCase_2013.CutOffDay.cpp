// A pay month whose cut-off day is the 15th: January 2013 runs from 16
// December 2012 to 15 January 2013, paid in up to four runs of pay month
// 2013-01: an ad hoc run that pays a pending allowance, two frequency runs of
// 30 % each, and the final run. Every run deducts what the month owes to date
// less what its earlier runs deducted, so the final run may refund PCB; an
// employee who joins and resigns inside the window is paid by days.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2013.h"

namespace {

TTestCompany& kCutOffDayCompany [[maybe_unused]] = AddTestCompany();

// The runs of a cut-off-day scenario, in the order they are started.
enum class TCutOffRun { AdHoc, Freq1, Freq2, Final };

// One run and the figures of its sheet: wages, allowance, employee EPF,
// employee SOCSO, PCB, additional PCB.
struct TCutOffStep {
    TCutOffRun Run;
    const char* Figures[6];
};

// A case: the day of the ad hoc run (none: all zero) and up to four runs in
// the order they are started; a run without figures ends the list.
struct TCutOffCase {
    const char* Name;
    TCaseDay AdHocDay;
    TCutOffStep Steps[4];
};

class TTestCase_CutOffDay : public TTestCase_PaySheet_2013 {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2013::SetUp();
        FFreq = NewFrequency2013({ { 1, 16, 26, "30" }, { 2, 27, 5, "30" } });
        ChangeEmployee(FCode, [this](IBO_HR_EMP& e) {
            e.SetWages(TBcd(10000));
            e.SetSpouseWorking(true);
            e.SetFrequency(FFreq);
        });
    }
    // A pending allowance counted as additional remuneration.
    static void Append_PendingAllowance(TDateTime date, const QString& employee, Currency amount)
    {
        AddPending("Allowance", Day(1900, 1, 1), Day(2100, 12, 31), date, employee, [amount](const IBOPtr& row) {
            auto allowance = IntfCast<IBO_Allowance>(row);
            allowance->SetAmount(amount);
            allowance->SetPA(true);
        });
    }
    // Is the employee to resign before the final run (the second group).
    virtual bool ResignsBeforeFinal() const { return false; }

    int64_t Start(TCutOffRun run, TDateTime adHocDay)
    {
        switch (run) {
        case TCutOffRun::AdHoc:
            return ProcessPayrollPeriod(2013, 1, adHocDay, adHocDay, adHocDay, 15, { FCode }, [](IBO_PayrollProcessor& r) {
                r.SetFreqCalcEPF(true);
                r.SetFreqCalcPCB(true);
                r.SetFreqCalcAllowance(true);
            });
        case TCutOffRun::Freq1:
            return ProcessFrequencyPeriod(2013, 1, Day(2012, 12, 16), Day(2012, 12, 26), Day(2012, 12, 26), 15, FFreq, 1, Cur("30"), { FCode });
        case TCutOffRun::Freq2:
            return ProcessFrequencyPeriod(2013, 1, Day(2012, 12, 27), Day(2013, 1, 5), Day(2013, 1, 5), 15, FFreq, 2, Cur("30"), { FCode });
        case TCutOffRun::Final:
            if (ResignsBeforeFinal())
                ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetResignDate(TDateTime::EncodeDate(2013, 1, 11)); });
            return ProcessMonthEndPeriod(2013, 1, Day(2012, 12, 16), Day(2013, 1, 15), Day(2013, 1, 15), 15, { FCode });
        }
        return 0;
    }
    // Starts the runs in order, the allowance first entered for the day of
    // the ad hoc run when there is one, and compares each sheet.
    void Check(const TCutOffCase& c)
    {
        const TDateTime adHocDay = c.AdHocDay.Year ? Day(c.AdHocDay) : TDateTime();
        if (!adHocDay.IsNull())
            Append_PendingAllowance(adHocDay, FCode, Cur("200"));
        const TSheetColumns2013 columns { kWages2013, kAllowance2013, kEPF2013, kSOCSO2013, kPCB2013, kPCBAdditional2013 };
        int n = 0;
        for (const TCutOffStep& step : c.Steps) {
            if (!step.Figures[0])
                break;
            ++n;
            ASSERT_TRUE(Matches(Sheet2013(Start(step.Run, adHocDay)), columns, Row2013(std::begin(step.Figures), std::end(step.Figures))))
                << "run " << n;
        }
    }
    QString FFreq;
};

// Employed the whole window at 10,000.00 a month.
class TTestCase_CutOffDay_1 : public TTestCase_CutOffDay {
public:
    void Run(const TCutOffCase& row) { Check(row); }
};

const TCutOffCase kCutOffDay1Cases[] = {
    { "Test_Final", {},
        {
            { TCutOffRun::Final, { "10000", "0", "1100", "14.75", "1262.50", "0" } },
        } },
    { "Test_AdHoc_Final", { 2012, 12, 16 },
        {
            { TCutOffRun::AdHoc, { "0", "200", "22", "0", "0", "52.01" } },
            { TCutOffRun::Final, { "10000", "0", "1100", "14.75", "1262.54", "0" } },
        } },
    { "Test_Freq_Freq_Final", {},
        {
            { TCutOffRun::Freq1, { "3000", "0", "330", "14.75", "378.75", "0" } },
            { TCutOffRun::Freq2, { "3000", "0", "330", "0", "378.75", "0" } },
            { TCutOffRun::Final, { "4000", "0", "440", "0", "505.00", "0" } },
        } },
    { "Test_AdHoc_Freq_Freq_Final", { 2012, 12, 16 },
        {
            { TCutOffRun::AdHoc, { "0", "200", "22", "0", "0", "52.01" } },
            { TCutOffRun::Freq1, { "3000", "0", "330", "14.75", "378.75", "0" } },
            { TCutOffRun::Freq2, { "3000", "0", "330", "0", "378.75", "0" } },
            { TCutOffRun::Final, { "4000", "0", "440", "0", "505.04", "0" } },
        } },
    { "Test_Freq_AdHoc_Freq_Final", { 2012, 12, 27 },
        {
            { TCutOffRun::Freq1, { "3000", "0", "330", "14.75", "378.75", "0" } },
            { TCutOffRun::AdHoc, { "0", "200", "22", "0", "0", "52.01" } },
            { TCutOffRun::Freq2, { "3000", "0", "330", "0", "378.75", "0" } },
            { TCutOffRun::Final, { "4000", "0", "440", "0", "505.04", "0" } },
        } },
    { "Test_Freq_Freq_AdHoc_Final", { 2013, 1, 6 },
        {
            { TCutOffRun::Freq1, { "3000", "0", "330", "14.75", "378.75", "0" } },
            { TCutOffRun::Freq2, { "3000", "0", "330", "0", "378.75", "0" } },
            { TCutOffRun::AdHoc, { "0", "200", "22", "0", "0", "52.01" } },
            { TCutOffRun::Final, { "4000", "0", "440", "0", "505.04", "0" } },
        } },
};

const bool kCutOffDay1CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_CutOffDay_1>("TTestCase_CutOffDay_1", kCutOffDay1Cases);

// Joins on 2012-12-20 and resigns on 2013-01-11, before the final run: paid
// for 23 of the window's 31 days; the frequency runs still deduct 30 % of the
// month's PCB on the full wages, so the final run refunds.
class TTestCase_CutOffDay_2 : public TTestCase_CutOffDay {
public:
    void Run(const TCutOffCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        TTestCase_CutOffDay::SetUp();
        ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetJoinDate(TDateTime::EncodeDate(2012, 12, 20)); });
    }
    bool ResignsBeforeFinal() const override { return true; }
};

const TCutOffCase kCutOffDay2Cases[] = {
    { "Test_Final", {},
        {
            { TCutOffRun::Final, { "7419.35", "0", "825", "14.75", "634.85", "0" } },
        } },
    { "Test_AdHoc_Final", { 2013, 1, 1 },
        {
            { TCutOffRun::AdHoc, { "0", "200", "22", "0", "0", "52.01" } },
            { TCutOffRun::Final, { "7419.35", "0", "825", "14.75", "634.83", "-3.99" } },
        } },
    { "Test_Freq_Freq_Final", {},
        {
            { TCutOffRun::Freq1, { "1909.09", "0", "212", "9.75", "378.75", "0" } },
            { TCutOffRun::Freq2, { "3000", "0", "330", "5", "378.75", "0" } },
            { TCutOffRun::Final, { "2510.26", "0", "283", "0", "-122.65", "0" } },
        } },
    { "Test_AdHoc_Freq_Freq_Final", { 2012, 12, 21 },
        {
            { TCutOffRun::AdHoc, { "0", "200", "22", "0", "0", "52.01" } },
            { TCutOffRun::Freq1, { "1909.09", "0", "212", "10.75", "378.75", "0" } },
            { TCutOffRun::Freq2, { "3000", "0", "338", "4", "378.75", "0.01" } },
            { TCutOffRun::Final, { "2510.26", "0", "275", "0", "-122.67", "-4.00" } },
        } },
    { "Test_Freq_AdHoc_Freq_Final", { 2012, 12, 27 },
        {
            { TCutOffRun::Freq1, { "1909.09", "0", "212", "9.75", "378.75", "0" } },
            { TCutOffRun::AdHoc, { "0", "200", "22", "0", "0", "52.01" } },
            { TCutOffRun::Freq2, { "3000", "0", "338", "5", "378.75", "0.01" } },
            { TCutOffRun::Final, { "2510.26", "0", "275", "0", "-122.67", "-4.00" } },
        } },
    { "Test_Freq_Freq_AdHoc_Final", { 2013, 1, 6 },
        {
            { TCutOffRun::Freq1, { "1909.09", "0", "212", "9.75", "378.75", "0" } },
            { TCutOffRun::Freq2, { "3000", "0", "330", "5", "378.75", "0" } },
            { TCutOffRun::AdHoc, { "0", "200", "30", "0", "0", "52.02" } },
            { TCutOffRun::Final, { "2510.26", "0", "275", "0", "-122.67", "-4.00" } },
        } },
};

const bool kCutOffDay2CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_CutOffDay_2>("TTestCase_CutOffDay_2", kCutOffDay2Cases);

} // namespace
