// Two seven-day runs of January 2008 that compute only wages and the
// statutory shares, then the month end, over four weekly pending wages of
// 300.00: each part run pays the weeks of its own days, the month end the
// two weeks left. SOCSO of a part run is looked up on what the month has
// paid so far, so the second week's share differs from the first's.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kP08Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P08_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {};

TEST_F(TTestCase_PaySheet_P08_2008, Test_BU_00147)
{
    const QString employee = NewBareEmployee({});
    std::vector<TFill> weeks;
    for (int day : { 7, 14, 21, 28 })
        weeks.push_back([day](const IBOPtr& row) {
            auto item = IntfCast<IBO_PayrollItem>(row);
            item->SetAmount(Cur("300"));
            item->SetTransDate(Day(2008, 1, day));
            item->SetPostDate(item->GetTransDate());
        });
    AddPendingRows("Wages", Day(2008, 1, 1), Day(2008, 1, 31), Day(2008, 1, 1), employee, weeks);

    const auto wagesAndShares = [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcSOCSO(true);
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcWages(true);
    };
    struct TRun {
        int DayFrom, DayTo; // 0: the month end
        const char *Wages, *EPF_Employee, *EPF_Employer, *SOCSO_Employee, *SOCSO_Employer;
    };
    const TRun runs[] = {
        { 1, 7, "300", "33", "36", "1.25", "4.35" },
        { 8, 14, "300", "33", "36", "1.50", "5.30" },
        { 0, 0, "600", "66", "72", "3.00", "10.50" },
    };
    for (const TRun& r : runs) {
        SCOPED_TRACE(r.DayFrom ? "days " + std::to_string(r.DayFrom) + " to " + std::to_string(r.DayTo) : std::string("month end"));
        const int64_t key = r.DayFrom ? ProcessPayroll(Day(2008, 1, r.DayFrom), Day(2008, 1, r.DayTo), { employee }, wagesAndShares)
                                      : ProcessMonthEnd(Day(2008, 1, 31), { employee });
        CheckTotals(OpenSheet("Payroll.PaySheet.2008.OPF", key, employee).Sheet,
            { { "Wages", r.Wages }, { "EPF_Employee", r.EPF_Employee }, { "EPF_Employer", r.EPF_Employer }, { "SOCSO_Employee", r.SOCSO_Employee },
                { "SOCSO_Employer", r.SOCSO_Employer }, { "PCB", "0" } });
    }
}

} // namespace
