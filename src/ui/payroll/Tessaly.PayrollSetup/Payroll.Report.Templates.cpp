#include "Payroll.Report.Templates.h"

#include "Package.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Template.h"

// One A4 page per employee, what a clerk hands out: the employer (name,
// registration number, address), the employee (IC or passport, EPF, SOCSO
// and income-tax numbers, department and branch by name, the bank account
// masked but for its last four digits), the pay period and the payment
// date; earnings beside deductions with their totals level, the net pay,
// the employer's own EPF, SOCSO and EIS apart from what the employee pays,
// the month and year to date, the leave of each entitled type (entitled,
// brought forward, taken in the month and in the year to its end, the
// balance they leave) and the company's message.
// The employer's registration number is the new one, the old where the
// profile holds no other. An allowance, a claim or a deduction is a line
// per item, named by the item's description (the item rows keep a
// deduction's amount as it was entered). The year to date is of the
// months of the pay year up to this run: gross pay sums the months' gross
// pay (every earning, fixed allowances included), income tax every kind of
// PCB (normal and additional), EPF, SOCSO and EIS the employee's own.
// Deductions are kept negative and printed as amounts. Amounts are written
// in the company's payroll display format. A batch export names each file
// by the employee's code and the run ("E001 2024-03 March month end.pdf").
QString PayslipTemplateText()
{
    return QStringLiteral(R"xml(<report name="Payslip" page="A4" margin="12" font="DejaVu Sans" size="9" master="Main" pagePerRecord="true"
    batchName="{Process.PayYear}-{Process.PayMonth:00} {Process.Description1}">
  <band kind="page" height="31">
    <text x="0" y="0" w="130" h="7" size="13" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="7" w="130" h="4.5" size="8">Registration No. {Profile.BRN2|Profile.BRN}</text>
    <text x="0" y="11.5" w="130" h="4.5" size="8">{Profile.Address1}, {Profile.Address2}, {Profile.Address3}, {Profile.Address4}</text>
    <text x="0" y="16" w="130" h="4.5" size="8">{Profile.PostCode} {Profile.City}, {Profile.State}</text>
    <text x="0" y="20.5" w="130" h="4.5" size="8">Tel. {Profile.Phone1}</text>
    <text x="120" y="0" w="66" h="9" size="16" bold="true" align="right">PAYSLIP</text>
    <text x="120" y="9" w="66" h="6" size="11" align="right">{Process.PayMonth:MMMM} {Process.PayYear}</text>
    <line x1="0" y1="27" x2="186" y2="27"/>
  </band>
  <band kind="master" height="47">
    <box x="0" y="0" w="186" h="43"/>
    <text x="3" y="2" w="32" h="5.5">Name</text>
    <text x="35" y="2" w="58" h="5.5" bold="true" field="Employee.Name"/>
    <text x="3" y="7.5" w="32" h="5.5">Employee No.</text>
    <text x="35" y="7.5" w="58" h="5.5" field="Main.Employee"/>
    <text x="3" y="13" w="32" h="5.5">IC / Passport No.</text>
    <text x="35" y="13" w="58" h="5.5">{Employee.NewIC|Employee.Passport}</text>
    <text x="3" y="18.5" w="32" h="5.5">Position</text>
    <text x="35" y="18.5" w="58" h="5.5" field="Employee.JobTitle"/>
    <text x="3" y="24" w="32" h="5.5">Department</text>
    <text x="35" y="24" w="58" h="5.5" field="Main.DepartmentName"/>
    <text x="3" y="29.5" w="32" h="5.5">Branch</text>
    <text x="35" y="29.5" w="58" h="5.5" field="Main.BranchName"/>
    <text x="3" y="35" w="32" h="5.5">Pay Run</text>
    <text x="35" y="35" w="58" h="5.5" field="Process.Description1"/>
    <text x="97" y="2" w="32" h="5.5">Pay Period</text>
    <text x="129" y="2" w="55" h="5.5" bold="true">{Process.PayMonth:MMMM} {Process.PayYear}</text>
    <text x="97" y="7.5" w="32" h="5.5">Payment Date</text>
    <text x="129" y="7.5" w="55" h="5.5">{PTInfo.ChequeDate|Process.ProcDate}</text>
    <text x="97" y="13" w="32" h="5.5">EPF No.</text>
    <text x="129" y="13" w="55" h="5.5" field="Employee.EPFNo"/>
    <text x="97" y="18.5" w="32" h="5.5">SOCSO No.</text>
    <text x="129" y="18.5" w="55" h="5.5" field="Employee.SOCSONo"/>
    <text x="97" y="24" w="32" h="5.5">Income Tax No.</text>
    <text x="129" y="24" w="55" h="5.5" field="Employee.TaxNo"/>
    <text x="97" y="29.5" w="32" h="5.5">Bank</text>
    <text x="129" y="29.5" w="55" h="5.5" field="Bank.Name"/>
    <text x="97" y="35" w="32" h="5.5">Account No.</text>
    <text x="129" y="35" w="55" h="5.5" field="Employee.BankAccNo" mask="4"/>
  </band>
  <band kind="master" height="9">
    <text x="0" y="1" w="60" h="6" bold="true">EARNINGS</text>
    <text x="60" y="1" w="30" h="6" bold="true" align="right">RM</text>
    <text x="96" y="1" w="60" h="6" bold="true">DEDUCTIONS</text>
    <text x="156" y="1" w="30" h="6" bold="true" align="right">RM</text>
    <line x1="0" y1="7.5" x2="90" y2="7.5"/>
    <line x1="96" y1="7.5" x2="186" y2="7.5"/>
  </band>
  <band kind="lists" height="5.5" skipZero="true" display="PayrollValueDisplayFormat">
    <list x="0" w="90">
      <pair caption="Basic Wages" field="Main.Wages" skipZero="false"/>
      <rows dataset="Allowance" captionField="Allowance.Description" caption="Allowance" field="Allowance.Amount"/>
      <pair caption="Overtime" field="Main.Overtime"/>
      <pair caption="Commission" field="Main.Commission"/>
      <rows dataset="Claim" captionField="Claim.Description" caption="Claim" field="Claim.Amount"/>
      <pair caption="Paid Leave" field="Main.PaidLeave"/>
      <rows dataset="Director" captionField="Director.Description" caption="Director Fee" field="Director.Amount"/>
      <rows dataset="Bonus" captionField="Bonus.Description" caption="Bonus" field="Bonus.Amount"/>
      <pair caption="Advance Paid" field="Main.AdvancePaid"/>
      <pair caption="Employment Loss Compensation" field="Main.Compensation"/>
      <total caption="Gross Pay" field="Main.GrossPay"/>
    </list>
    <list x="96" w="90" negate="true">
      <pair caption="EPF" field="Main.EmployeeEPF" skipZero="false"/>
      <pair caption="SOCSO" field="Main.EmployeeSOCSO" skipZero="false"/>
      <pair caption="EIS" field="Main.EmployeeEIS" skipZero="false"/>
      <pair caption="Income Tax (PCB)" field="Main.PCB" skipZero="false"/>
      <pair caption="CP38" field="Main.CP38"/>
      <pair caption="Loan" field="Main.Loan"/>
      <rows dataset="Deduction" captionField="Deduction.Description" caption="Deduction" field="Deduction.Amount" negate="false"/>
      <pair caption="Unpaid Leave" field="Main.UnpaidLeave"/>
      <pair caption="Advance Deducted" field="Main.AdvanceDeduct"/>
      <total caption="Total Deductions" field="Main.GrossDeduction"/>
    </list>
  </band>
  <band kind="lists" height="5.5" skipZero="true" display="PayrollValueDisplayFormat">
    <list x="96" w="90">
      <pair caption="Adjustment" field="Main.Adjustment"/>
    </list>
  </band>
  <band kind="master" height="14">
    <box x="96" y="2" w="90" h="10"/>
    <text x="99" y="2" w="40" h="10" size="12" bold="true">NET PAY</text>
    <text x="130" y="2" w="53" h="10" size="12" bold="true" align="right" display="PayrollValueDisplayFormat">RM {Main.NetPay}</text>
  </band>
  <band kind="master" height="9">
    <text x="0" y="1" w="186" h="6" bold="true">EMPLOYER'S CONTRIBUTIONS</text>
    <line x1="0" y1="7.5" x2="186" y2="7.5"/>
  </band>
  <band kind="pairs" height="5.5" columns="3" negate="true" display="PayrollValueDisplayFormat">
    <pair caption="EPF" field="Main.EmployerEPF"/>
    <pair caption="SOCSO" field="Main.EmployerSOCSO"/>
    <pair caption="EIS" field="Main.EmployerEIS"/>
  </band>
  <band kind="master" height="10">
    <text x="0" y="2" w="186" h="6" bold="true">MONTH TO DATE</text>
    <line x1="0" y1="8.5" x2="186" y2="8.5"/>
  </band>
  <band kind="pairs" height="5.5" columns="3" display="PayrollValueDisplayFormat">
    <pair caption="Gross Pay" field="MTD.MTDGrossPay"/>
    <pair caption="Deductions" field="MTD.MTDGrossDeduct" negate="true"/>
    <pair caption="Net Pay" field="MTD.MTDNetPay"/>
  </band>
  <band kind="master" height="10">
    <text x="0" y="2" w="186" h="6" bold="true">YEAR TO DATE</text>
    <line x1="0" y1="8.5" x2="186" y2="8.5"/>
  </band>
  <band kind="pairs" height="5.5" columns="3" negate="true" display="PayrollValueDisplayFormat">
    <pair caption="Gross Pay" field="YTD.YTDGrossPay" negate="false"/>
    <pair caption="EPF" field="YTD.YTDEmployeeEPF"/>
    <pair caption="SOCSO" field="YTD.YTDEmployeeSOCSO"/>
    <pair caption="EIS" field="YTD.YTDEmployeeEIS"/>
    <pair caption="Income Tax (PCB)" field="YTD.YTDTotalPCB"/>
    <pair caption="Employer EPF" field="YTD.YTDEmployerEPF"/>
  </band>
  <band kind="master" height="15">
    <text x="0" y="4" w="56" h="6" bold="true">LEAVE</text>
    <text x="56" y="4" w="26" h="5" bold="true" align="right">Entitled</text>
    <text x="82" y="4" w="26" h="5" bold="true" align="right">Brought</text>
    <text x="82" y="8.5" w="26" h="5" bold="true" align="right">Forward</text>
    <text x="108" y="4" w="26" h="5" bold="true" align="right">Taken in</text>
    <text x="108" y="8.5" w="26" h="5" bold="true" align="right">the Month</text>
    <text x="134" y="4" w="26" h="5" bold="true" align="right">Taken in</text>
    <text x="134" y="8.5" w="26" h="5" bold="true" align="right">the Year</text>
    <text x="160" y="4" w="26" h="5" bold="true" align="right">Balance</text>
    <line x1="0" y1="14.5" x2="186" y2="14.5"/>
  </band>
  <band kind="detail" dataset="Leave" height="5">
    <text x="0" y="0" w="56" h="5">{Leave.Description|Leave.LeaveType}</text>
    <text x="56" y="0" w="26" h="5" align="right" field="Leave.Entitle" pattern="0.00"/>
    <text x="82" y="0" w="26" h="5" align="right" field="Leave.BFDays" pattern="0.00"/>
    <text x="108" y="0" w="26" h="5" align="right" field="Leave.Taken" pattern="0.00"/>
    <text x="134" y="0" w="26" h="5" align="right" field="Leave.YTD" pattern="0.00"/>
    <text x="160" y="0" w="26" h="5" align="right" field="Leave.Balance" pattern="0.00"/>
  </band>
  <band kind="master" height="10">
    <text x="0" y="3" w="186" h="6" field="Parameter.Message"/>
  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="186" h="6" size="7" align="center">This payslip is computer generated and needs no signature.</text>
  </band>
</report>)xml");
}

// One page per employee: the pay year, the employee, then each amount of
// the thirty columns with the caption the year's header gives it; a column
// the year has no item for (no caption) is not drawn.
QString OpeningTemplateText()
{
    QString rows;
    for (int i = 1; i <= 30; ++i)
        rows += QStringLiteral("    <text x=\"0\" y=\"%1\" w=\"140\" h=\"5\" field=\"Header.C%2\"/>\n"
                               "    <text x=\"140\" y=\"%1\" w=\"46\" h=\"5\" align=\"right\" field=\"Main.C%2\" display=\"PayrollValueDisplayFormat\"/>\n")
                    .arg(30 + 5.5 * (i - 1))
                    .arg(i);
    return QStringLiteral(R"xml(<report name="Opening Balances" page="A4" margin="12" font="DejaVu Sans" size="9" master="Main" pagePerRecord="true">
  <band kind="page" height="16">
    <text x="0" y="0" w="186" h="8" size="14" bold="true">Opening Balances {Parameter.PayYear}</text>
    <line x1="0" y1="12" x2="186" y2="12"/>
  </band>
  <band kind="master" height="200">
    <text x="0" y="0" w="40" h="6">Employee</text>
    <text x="40" y="0" w="40" h="6" bold="true" field="Main.Employee"/>
    <text x="80" y="0" w="106" h="6" field="Employee.Name"/>
    <text x="140" y="22" w="46" h="5" bold="true" align="right">YTD AMOUNT</text>
)xml") + rows
        + QStringLiteral(R"xml(  </band>
</report>)xml");
}

namespace {
// The employer, the run and the payment method in words on every page of a
// payment listing.
QString PaymentListing(const char* name, const char* title, const char* orientation, qreal width, const char* extra, const char* heads,
    const char* row, const char* totals)
{
    return QStringLiteral(R"xml(<report name="%1" page="A4" orientation="%3" margin="12" font="DejaVu Sans" size="8.5" master="Main" %5>
  <band kind="page" height="27">
    <text x="0" y="0" w="%4" h="7" size="13" bold="true">%2</text>
    <text x="0" y="7" w="140" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="12" w="140" h="5">{Process.Description1}</text>
    <text x="0" y="17" w="140" h="5">Payment Method: {PaymentMethod.Description} ({Parameter.PaymentMethod})</text>
    <text x="140" y="7" w="%6" h="5" align="right">{Process.PayMonth:MMMM} {Process.PayYear}</text>
    <line x1="0" y1="26" x2="%4" y2="26"/>
  </band>
  %7
  %8
  %9
  <band kind="footer" height="6">
    <text x="0" y="0" w="%4" h="6" size="7" align="center">Printed by the payroll from the run's processed pay.</text>
  </band>
</report>)xml")
        .arg(QLatin1String(name), QLatin1String(title), QLatin1String(orientation))
        .arg(width)
        .arg(QLatin1String(extra))
        .arg(width - 140)
        .arg(QLatin1String(heads), QLatin1String(row), QLatin1String(totals));
}
} // namespace

// A row per employee paid by cheque: his code, name, IC (a foreign worker's
// passport), the cheque's date and the two references; the count and the
// total under the last.
QString ChequeTemplateText()
{
    return PaymentListing("Cheque Listing", "CHEQUE LISTING", "portrait", 186, "",
        R"(<band kind="page" height="8">
    <text x="0" y="1" w="22" h="5" bold="true">Employee</text>
    <text x="22" y="1" w="58" h="5" bold="true">Name</text>
    <text x="80" y="1" w="28" h="5" bold="true">IC / Passport</text>
    <text x="108" y="1" w="27" h="5" bold="true">Cheque Date</text>
    <text x="137" y="1" w="19" h="5" bold="true">Ref1</text>
    <text x="156" y="1" w="30" h="5" bold="true" align="right">Net Pay</text>
    <line x1="0" y1="7" x2="186" y2="7"/>
  </band>)",
        R"(<band kind="master" height="5.5">
    <text x="0" y="0" w="22" h="5.5" field="Main.Employee"/>
    <text x="22" y="0" w="58" h="5.5" field="Main.Name"/>
    <text x="80" y="0" w="28" h="5.5" field="Main.NewIC"/>
    <text x="108" y="0" w="27" h="5.5" field="Main.ChequeDate"/>
    <text x="137" y="0" w="19" h="5.5" field="Main.Ref1"/>
    <text x="156" y="0" w="30" h="5.5" align="right" field="Main.NetPay" display="PayrollValueDisplayFormat"/>
  </band>)",
        R"(<band kind="summary" height="9">
    <line x1="0" y1="1" x2="186" y2="1"/>
    <text x="0" y="2" w="22" h="6" bold="true">Total</text>
    <text x="22" y="2" w="62" h="6" bold="true" field="Main.Employee" aggregate="count"/>
    <text x="136" y="2" w="50" h="6" bold="true" align="right" field="Main.NetPay" aggregate="sum" display="PayrollValueDisplayFormat"/>
  </band>)");
}

// A row per employee paid in cash: his net pay and how many of each note
// and coin pay it; the columns are captioned as the coinage screen shows
// them, and totalled under the last row.
QString CoinageTemplateText()
{
    return PaymentListing("Coinage", "COINAGE REPORT", "landscape", 273,
        R"(columns="C" columnHeader="Header" columnX="103" columnWidth="17")",
        R"(<band kind="columnHeader" height="9">
    <text x="0" y="1.5" w="22" h="6" bold="true">Employee</text>
    <text x="22" y="1.5" w="55" h="6" bold="true">Name</text>
    <text x="77" y="1.5" w="25" h="6" bold="true" align="right">Net Pay</text>
    <line x1="0" y1="8" x2="273" y2="8"/>
  </band>)",
        R"(<band kind="columns" height="5.5">
    <text x="0" y="0" w="22" h="5.5" field="Main.Employee"/>
    <text x="22" y="0" w="55" h="5.5" field="Main.Name"/>
    <text x="77" y="0" w="25" h="5.5" align="right" field="Main.NetPay" display="PayrollValueDisplayFormat"/>
  </band>)",
        R"(<band kind="summary" height="9">
    <line x1="0" y1="1" x2="273" y2="1"/>
    <text x="0" y="2" w="22" h="6" bold="true">Total</text>
    <text x="22" y="2" w="55" h="6" bold="true" field="Main.Employee" aggregate="count"/>
    <text x="67" y="2" w="35" h="6" bold="true" align="right" field="Main.NetPay" aggregate="sum" display="PayrollValueDisplayFormat"/>
  </band>)");
}

// A row per employee credited by the bank: IC, account and net pay; the
// count, the total and the bank's charge over the listing, and the note of
// the run's employees it leaves out.
QString CreditBankTemplateText()
{
    // A run of nobody listed says whom the run paid otherwise, and how.
    return PaymentListing("Credit Bank", "BANK CREDIT LISTING", "portrait", 186, R"(empty="{Parameter.NotListed} {Parameter.Offer}")",
        R"(<band kind="page" height="13">
    <text x="0" y="0" w="186" h="5">Paying account: {PaymentMethod.BankAccNo} {PaymentMethodBank.Name}</text>
    <text x="0" y="6" w="22" h="5" bold="true">Employee</text>
    <text x="22" y="6" w="66" h="5" bold="true">Name</text>
    <text x="88" y="6" w="30" h="5" bold="true">IC / Passport</text>
    <text x="118" y="6" w="38" h="5" bold="true">Account No</text>
    <text x="156" y="6" w="30" h="5" bold="true" align="right">Net Pay</text>
    <line x1="0" y1="12" x2="186" y2="12"/>
  </band>)",
        R"(<band kind="master" height="5.5">
    <text x="0" y="0" w="22" h="5.5" field="Main.Employee"/>
    <text x="22" y="0" w="66" h="5.5" field="Main.Name"/>
    <text x="88" y="0" w="30" h="5.5" field="Main.NRIC"/>
    <text x="118" y="0" w="38" h="5.5" field="Main.AccountNo"/>
    <text x="156" y="0" w="30" h="5.5" align="right" field="Main.NetPay" display="PayrollValueDisplayFormat"/>
  </band>)",
        R"(<band kind="summary" height="40">
    <line x1="0" y1="1" x2="186" y2="1"/>
    <text x="0" y="2" w="22" h="6" bold="true">Total</text>
    <text x="22" y="2" w="62" h="6" bold="true" field="Main.Employee" aggregate="count"/>
    <text x="136" y="2" w="50" h="6" bold="true" align="right" field="Main.NetPay" aggregate="sum" display="PayrollValueDisplayFormat"/>
    <text x="0" y="8" w="100" h="6">Bank charge</text>
    <text x="136" y="8" w="50" h="6" align="right" field="Parameter.TotalBankCharge" display="PayrollValueDisplayFormat"/>
    <text x="0" y="15" w="186" h="24" wrap="true" field="Parameter.NotListed"/>
  </band>)");
}

namespace {
// A summary across pages of columns, headed by the runs and months it
// covers: the groups of the row at the left of every page, the columns the data form shows (C1 .. Cn, as its print
// visitor numbered them), their totals under the last row.
QString SummaryTemplate(const char* name)
{
    return QStringLiteral(R"xml(<report name="%1" page="A4" orientation="landscape" margin="12" font="DejaVu Sans" size="8" master="Main"
    columns="C" columnHeader="Header" columnX="62" columnWidth="23" columnDisplay="PayrollValueDisplayFormat">
  <band kind="page" height="21">
    <text x="0" y="0" w="200" h="7" size="13" bold="true">{Parameter.ReportType}</text>
    <text x="0" y="7" w="200" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="12" w="200" h="5">{Parameter.Runs}</text>
    <text x="200" y="7" w="73" h="5" align="right">{Parameter.Period}</text>
    <text x="200" y="12" w="73" h="5" align="right">Columns {Columns.First} to {Columns.Last}</text>
  </band>
  <band kind="columnHeader" height="10">
    <line x1="0" y1="0" x2="273" y2="0"/>
    <line x1="0" y1="9.5" x2="273" y2="9.5"/>
  </band>
  <band kind="columns" height="5">
    <text x="0" y="0" w="61" h="5" code="true">{Main.Name} / {Main.Branch} / {Main.Department} / {Main.HRGroup} / {Main.Category} / {Main.Project} / {Main.Job} / {Main.Task}</text>
  </band>
  <band kind="summary" height="8">
    <line x1="0" y1="1" x2="273" y2="1"/>
    <text x="0" y="1" w="40" h="6" bold="true">Total</text>
  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="273" h="6" size="7" align="center">Printed by the payroll from the runs' processed pay.</text>
  </band>
</report>)xml")
        .arg(QLatin1String(name));
}
} // namespace

QString PayrollSummaryTemplateText()
{
    return SummaryTemplate("Payroll Summary");
}

QString WorkUnitSummaryTemplateText()
{
    return SummaryTemplate("Work Unit Summary");
}

namespace {
const TRegistrationUnit kPayrollReportTemplatesUnit(
    [] {
        TReportTemplates::SetCodeText(ShownCode);
        TReportTemplates::Register(QLatin1String(rg_Payroll_PaySlip), PayslipTemplateText());
        TReportTemplates::Register(QLatin1String(rg_Payroll_Trans_Opening), OpeningTemplateText());
        TReportTemplates::Register(TSetup_Payroll::NewReport_Payroll_Cheque()->ReportID(), ChequeTemplateText());
        TReportTemplates::Register(TSetup_Payroll::NewReport_Payroll_Coinage()->ReportID(), CoinageTemplateText());
        TReportTemplates::Register(TSetup_Payroll::NewReport_Payroll_CreditBank()->ReportID(), CreditBankTemplateText());
        TReportTemplates::Register(QString::fromUtf16(kPayrollSummaryReportGroup), PayrollSummaryTemplateText());
        TReportTemplates::Register(QString::fromUtf16(kWorkUnitSummaryReportGroup), WorkUnitSummaryTemplateText());
    },
    [] {
        TReportTemplates::UnRegister(QString::fromUtf16(kWorkUnitSummaryReportGroup));
        TReportTemplates::UnRegister(QString::fromUtf16(kPayrollSummaryReportGroup));
        TReportTemplates::UnRegister(TSetup_Payroll::NewReport_Payroll_CreditBank()->ReportID());
        TReportTemplates::UnRegister(TSetup_Payroll::NewReport_Payroll_Coinage()->ReportID());
        TReportTemplates::UnRegister(TSetup_Payroll::NewReport_Payroll_Cheque()->ReportID());
        TReportTemplates::UnRegister(QLatin1String(rg_Payroll_Trans_Opening));
        TReportTemplates::UnRegister(QLatin1String(rg_Payroll_PaySlip));
    });
} // namespace
