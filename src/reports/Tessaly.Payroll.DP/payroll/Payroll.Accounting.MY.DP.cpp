/*
 * Adds the Malaysian item types and the HRDF levy to the general posting read. WriteSteps computes
 * the pending levy before anything is read, and Lines replaces the plain line table with an
 * expression that also covers levy still pending in the months of the runs. GetPIType decides
 * which lines are posted, in what order and with what sign, and TextSources adds the one further
 * entry table.
 */
#include "Payroll.Accounting.MY.DP.h"

#include "Payroll.DP.HRDFLevy.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Reach.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.WorkTables.h"

TDBReach TDP_Payroll_Accounting_MY::Reach() const
{
    return TDP_Payroll_Accounting::Reach().Reads({ QStringLiteral("PT_HRDF") }).Add(PayrollHRDFLevyReach());
}

// T_Levy is taken here because Lines passes it on during Process.
void TDP_Payroll_Accounting_MY::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Payroll_Accounting::DefineTables(broker, connection);
    T_Levy = TempTable().Take(connection, PayrollWork::LevyLines);
}

void TDP_Payroll_Accounting_MY::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Payroll_Accounting::WriteSteps(broker, connection);
    // A write the reads must see: committed before their snapshot begins.
    RunPendingHRDFLevy(connection, [](THRDFProcessor& hrdf, const IDBConnectionPtr& c) { hrdf.ProcessAll(c); });
}

// Called from Process after T_Process is filled; before that it would find no months.
QString TDP_Payroll_Accounting_MY::Lines(const IDBConnectionPtr& connection)
{
    // Year and month become one number that sorts by time: December 2023 gives 202312 and January
    // 2024 gives 202401. Months between the two ends are covered even if no chosen run falls in
    // them.
    const IDSPtr range = connection->Open(QStringLiteral("SELECT MIN(A.PayYear * 100 + A.PayMonth), MAX(A.PayYear * 100 + A.PayMonth) "
                                                         "FROM PT_PROCESS A JOIN %1 B ON A.PRKey = B.PRKey")
                                              .arg(T_Process));
    // MIN and MAX over no rows still return one row, of NULLs, so the null test is what catches a
    // choice without runs.
    if (range->Eof() || range->Field(0)->IsNull())
        return TDP_Payroll_Accounting::Lines(connection);
    return PayrollLinesWithPendingLevy(connection, T_Levy, range->Field(0)->AsInteger(), range->Field(1)->AsInteger());
}

// The sequence numbers order an employee's lines. The types posted as PE stand side by side, so
// their joined line takes the place of the first one present. An ER amount stored as -110.00 is
// posted as 110.00, while HR keeps its stored sign.
std::vector<TPIType> TDP_Payroll_Accounting_MY::GetPIType() const
{
    const auto t = [](int seq, const char* type, const char* posted, const TResStr& desc, bool employee, int sign) {
        return TPIType(seq, QLatin1String(type), QLatin1String(posted), LoadResString(desc), employee, sign);
    };
    // The employer's EPF, SOCSO and EIS are stored as the employee's
    // deductions are (negative); posted as costs they change sign.
    return {
        t(1, "WA", "WA", rc_Wages, true, 1),
        t(2, "AL", "AL", rc_Allowance, true, 1),
        t(3, "OT", "OT", rc_Overtime, true, 1),
        t(4, "CO", "CO", rc_Commission, true, 1),
        t(5, "CL", "CL", rc_Claim, true, 1),
        t(6, "PL", "PL", rc_PaidLeave, true, 1),
        t(7, "DT", "DT", rc_DirectorFees, true, 1),
        t(8, "BO", "BO", rc_Bonus, true, 1),
        t(9, "AA", "AA", rc_AdvancePaid, true, 1),
        t(10, "CP", "CP", rc_Compensation, true, 1),
        t(11, "LO", "LO", rc_Loan, true, 1),
        t(12, "DE", "DE", rc_Deduction, true, 1),
        t(13, "TP", "TP", rc_CP38, true, 1),
        t(14, "UL", "UL", rc_UnpaidLeave, true, 1),
        t(15, "AD", "AD", rc_AdvanceDeduct, true, 1),
        t(16, "AJ", "AJ", rc_Adjustment, true, 1),
        t(17, "EE", "EE", rc_EPF, true, 1),
        t(18, "SE", "SE", rc_SOCSO, true, 1),
        t(19, "PC", "PE", rc_PCB, true, 1),
        t(20, "PA", "PE", rc_PCB, true, 1),
        t(21, "PB", "PE", rc_PCB, true, 1),
        t(22, "PD", "PE", rc_PCB, true, 1),
        t(23, "IE", "IE", rc_EIS, true, 1),
        t(24, "ER", "ER", rc_EPF, false, -1),
        t(25, "SR", "SR", rc_SOCSO, false, -1),
        t(26, "IR", "IR", rc_EIS, false, -1),
        t(27, "HR", "HR", rc_HRDF, false, 1),
    };
}

std::vector<TAccountingTexts> TDP_Payroll_Accounting_MY::TextSources() const
{
    std::vector<TAccountingTexts> texts = TDP_Payroll_Accounting::TextSources();
    // TP has no setup table, so its lines carry just the text typed on the entry.
    texts.push_back({ QStringLiteral("TP"), QStringLiteral("PT_TP"), QString() });
    return texts;
}
