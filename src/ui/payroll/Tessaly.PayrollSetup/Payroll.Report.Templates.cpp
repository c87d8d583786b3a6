#include "Payroll.Report.Templates.h"

#include "Package.h"
#include "Report.Template.h"

// One A4 page per employee: the run and the employee, the run's amounts by
// kind (kinds without an amount left out), the statutory contributions, net
// pay, the month-to-date and year-to-date figures, the leave balances and
// the company's message. Amounts are written in the company's payroll
// display format.
QString PayslipTemplateText()
{
    return QStringLiteral(R"(<report name="Payslip" page="A4" margin="12" font="DejaVu Sans" size="9" master="Main" pagePerRecord="true">
  <band kind="page" height="22">
    <text x="0" y="0" w="186" h="8" size="13" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="8" w="90" h="6" size="11" bold="true">PAYSLIP</text>
    <text x="90" y="8" w="96" h="6" align="right" field="Process.Description1"/>
    <line x1="0" y1="16" x2="186" y2="16"/>
  </band>
  <band kind="master" height="26">
    <text x="0" y="0" w="30" h="6">Employee</text>
    <text x="30" y="0" w="60" h="6" field="Main.Employee"/>
    <text x="95" y="0" w="30" h="6">Pay Period</text>
    <text x="125" y="0" w="8" h="6" field="Process.PayMonth" pattern="00"/>
    <text x="133" y="0" w="4" h="6">/</text>
    <text x="137" y="0" w="20" h="6" field="Process.PayYear" pattern="0000"/>
    <text x="0" y="6" w="30" h="6">Name</text>
    <text x="30" y="6" w="156" h="6" size="11" bold="true" field="Employee.Name"/>
    <text x="0" y="12" w="30" h="6">Department</text>
    <text x="30" y="12" w="60" h="6" field="Main.Department"/>
    <text x="95" y="12" w="30" h="6">Branch</text>
    <text x="125" y="12" w="61" h="6" field="Main.Branch"/>
    <line x1="0" y1="22" x2="186" y2="22"/>
  </band>
  <band kind="master" height="7"><text x="0" y="0" w="186" h="7" bold="true">Earnings and Deductions</text></band>
  <band kind="pairs" height="5.5" columns="2" skipZero="true" display="PayrollValueDisplayFormat">
    <pair caption="Wages" field="Main.Wages"/>
    <pair caption="Allowance" field="Main.Allowance"/>
    <pair caption="Overtime" field="Main.Overtime"/>
    <pair caption="Commission" field="Main.Commission"/>
    <pair caption="Claim" field="Main.Claim"/>
    <pair caption="Paid Leave" field="Main.PaidLeave"/>
    <pair caption="Director Fee" field="Main.Director"/>
    <pair caption="Bonus" field="Main.Bonus"/>
    <pair caption="Advance Paid" field="Main.AdvancePaid"/>
    <pair caption="Employment Loss Compensation" field="Main.Compensation"/>
    <pair caption="Loan" field="Main.Loan"/>
    <pair caption="Deduction" field="Main.Deduction"/>
    <pair caption="CP38" field="Main.CP38"/>
    <pair caption="Unpaid Leave" field="Main.UnpaidLeave"/>
    <pair caption="Advance Deduct" field="Main.AdvanceDeduct"/>
    <pair caption="Adjustment" field="Main.Adjustment"/>
  </band>
  <band kind="master" height="7"><text x="0" y="0" w="186" h="7" bold="true">Statutory Contributions</text></band>
  <band kind="pairs" height="5.5" columns="2" display="PayrollValueDisplayFormat">
    <pair caption="Employee EPF" field="Main.EmployeeEPF"/>
    <pair caption="Employer EPF" field="Main.EmployerEPF"/>
    <pair caption="Employee SOCSO" field="Main.EmployeeSOCSO"/>
    <pair caption="Employer SOCSO" field="Main.EmployerSOCSO"/>
    <pair caption="Employee EIS" field="Main.EmployeeEIS"/>
    <pair caption="Employer EIS" field="Main.EmployerEIS"/>
    <pair caption="PCB" field="Main.PCB"/>
  </band>
  <band kind="master" height="14">
    <line x1="0" y1="2" x2="186" y2="2"/>
    <text x="0" y="3" w="40" h="5">Gross Pay</text>
    <text x="40" y="3" w="50" h="5" align="right" field="Main.GrossPay" display="PayrollValueDisplayFormat"/>
    <text x="95" y="3" w="40" h="5">Gross Deduction</text>
    <text x="136" y="3" w="50" h="5" align="right" field="Main.GrossDeduction" display="PayrollValueDisplayFormat"/>
    <text x="0" y="8" w="40" h="6" size="11" bold="true">Net Pay</text>
    <text x="40" y="8" w="50" h="6" size="11" bold="true" align="right" field="Main.NetPay" display="PayrollValueDisplayFormat"/>
  </band>
  <band kind="master" height="7"><text x="0" y="0" w="186" h="7" bold="true">Month To Date</text></band>
  <band kind="pairs" height="5.5" columns="2" display="PayrollValueDisplayFormat">
    <pair caption="MTD Gross Pay" field="MTD.MTDGrossPay"/>
    <pair caption="MTD Net Pay" field="MTD.MTDNetPay"/>
    <pair caption="MTD Employee EPF" field="MTD.MTDEmployeeEPF"/>
    <pair caption="MTD PCB" field="MTD.MTDPCB"/>
  </band>
  <band kind="master" height="7"><text x="0" y="0" w="186" h="7" bold="true">Year To Date</text></band>
  <band kind="pairs" height="5.5" columns="2" display="PayrollValueDisplayFormat">
    <pair caption="YTD Wages" field="YTD.YTDWages"/>
    <pair caption="YTD Employee EPF" field="YTD.YTDEmployeeEPF"/>
    <pair caption="YTD Employee SOCSO" field="YTD.YTDEmployeeSOCSO"/>
    <pair caption="YTD Employee EIS" field="YTD.YTDEmployeeEIS"/>
    <pair caption="YTD PCB" field="YTD.YTDPCB"/>
    <pair caption="YTD Employer EPF" field="YTD.YTDEmployerEPF"/>
  </band>
  <band kind="master" height="9">
    <text x="0" y="2" w="60" h="7" bold="true">Leave</text>
    <text x="60" y="2" w="30" h="7" bold="true" align="right">Entitle</text>
    <text x="90" y="2" w="30" h="7" bold="true" align="right">Taken</text>
    <text x="120" y="2" w="30" h="7" bold="true" align="right">Balance</text>
  </band>
  <band kind="detail" dataset="Leave" height="5">
    <text x="0" y="0" w="60" h="5" field="Leave.LeaveType"/>
    <text x="60" y="0" w="30" h="5" align="right" field="Leave.Entitle" pattern="0.00"/>
    <text x="90" y="0" w="30" h="5" align="right" field="Leave.Taken" pattern="0.00"/>
    <text x="120" y="0" w="30" h="5" align="right" field="Leave.Balance" pattern="0.00"/>
  </band>
  <band kind="master" height="10">
    <text x="0" y="3" w="186" h="6" field="Parameter.Message"/>
  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="186" h="6" size="7" align="center">This payslip is computer generated.</text>
  </band>
</report>)");
}

namespace {
const TRegistrationUnit kPayrollReportTemplatesUnit([] { TReportTemplates::Register(QString::fromUtf16(kPayslipReportGroup), PayslipTemplateText()); },
    [] { TReportTemplates::UnRegister(QString::fromUtf16(kPayslipReportGroup)); });
} // namespace
