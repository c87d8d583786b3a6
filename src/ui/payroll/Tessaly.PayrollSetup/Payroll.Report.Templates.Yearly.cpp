// The templates of the yearly and listing reports: the yearly report's
// thirty figures (one group), the yearly transaction listings (each filed
// under its kind's group, which the kind's transaction grid prints with
// too), the pending payroll listing, the yearly individual report and the
// contribution information. A listing ends with the totals of its rows.

#include "Package.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Template.h"

namespace {
// The month columns of a landscape listing: captions from "Header", an
// amount per row and their sums under the last row.
struct TYearlyTemplateMonths {
    QString Captions, Row, Sums;
};

TYearlyTemplateMonths YearlyTemplateMonths(qreal x, qreal w, const QString& dataset, const char* total, const QString& negate = QString())
{
    TYearlyTemplateMonths out;
    for (int i = 1; i <= 13; ++i) {
        const qreal left = x + (i - 1) * w;
        const QString field = i <= 12 ? QStringLiteral("m%1").arg(i) : QLatin1String(total);
        out.Captions += i <= 12 ? QStringLiteral("    <text x=\"%1\" y=\"21\" w=\"%2\" h=\"5\" bold=\"true\" align=\"right\" field=\"Header.%3\"/>\n")
                                      .arg(left)
                                      .arg(w)
                                      .arg(field)
                                : QStringLiteral("    <text x=\"%1\" y=\"21\" w=\"%2\" h=\"5\" bold=\"true\" align=\"right\">Total</text>\n").arg(left).arg(w);
        out.Row += QStringLiteral("    <text x=\"%1\" y=\"0\" w=\"%2\" h=\"5\" align=\"right\" field=\"%3.%4\" pattern=\"Amount\"%5/>\n")
                       .arg(left)
                       .arg(w)
                       .arg(dataset, field, negate);
        out.Sums += QStringLiteral("    <text x=\"%1\" y=\"1\" w=\"%2\" h=\"5\" bold=\"true\" align=\"right\" field=\"%3.%4\" aggregate=\"sum\" pattern=\"Amount\"%5/>\n")
                        .arg(left)
                        .arg(w)
                        .arg(dataset, field, negate);
    }
    return out;
}

// The yearly report: one row per employee or group, twelve months and the
// total, the grand totals under the last row. A group's row is named by its
// description (the lookups follow Main), so the default department's row,
// whose code prints as none, still says what it is.
QString YearlyTemplateText()
{
    // A listing of deductions states them as amounts.
    const TYearlyTemplateMonths months = YearlyTemplateMonths(65, 16, QStringLiteral("Main"), "Total", QStringLiteral(R"( negate="@Header.Deduction")"));
    return QStringLiteral(R"xml(<report name="Payroll Yearly Report" page="A4" orientation="landscape" margin="10" font="DejaVu Sans" size="7" master="Main">
  <band kind="page" height="28">
    <text x="0" y="0" w="180" h="7" size="12" bold="true" field="Parameter.ReportType"/>
    <text x="180" y="0" w="97" h="7" align="right" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="8" w="180" h="5">{Header.m1} till {Header.m12}</text>
    <text x="180" y="8" w="97" h="5" align="right">Printed on {Report.Date}</text>
    <text x="0" y="21" w="20" h="5" bold="true">Code</text>
    <text x="20" y="21" w="45" h="5" bold="true">Name</text>
)xml") + months.Captions
        + QStringLiteral(R"xml(    <line x1="0" y1="27" x2="277" y2="27"/>
  </band>
  <band kind="master" height="5">
    <text x="0" y="0" w="20" h="5" code="true">{Main.Employee|Main.Branch|Main.Department|Main.HRGroup|Main.Category|Main.Project|Main.Job|Main.Task}</text>
    <text x="20" y="0" w="45" h="5">{Main.Name|Branch.Description|Department.Description|HRGroup.Description|Category.Description|Project.Description|Job.Description|Task.Description}</text>
)xml") + months.Row
        + QStringLiteral(R"xml(  </band>
  <band kind="summary" height="8">
    <line x1="0" y1="0.5" x2="277" y2="0.5"/>
    <text x="0" y="1" w="65" h="5" bold="true">Total</text>
)xml") + months.Sums
        + QStringLiteral(R"xml(  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="277" h="6" size="6.5" align="center">Printed from the processed pay of the year.</text>
  </band>
</report>)xml");
}

// A yearly (or monthly) transaction listing of one kind: every item with
// its employee, date, code and amount, the total under the last.
QString TransListingTemplateText(const QString& title)
{
    return QStringLiteral(R"xml(<report name="%1" page="A4" margin="12" font="DejaVu Sans" size="8" master="Main">
  <band kind="page" height="22">
    <text x="0" y="0" w="120" h="7" size="12" bold="true">%1</text>
    <text x="120" y="0" w="66" h="7" align="right" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="15" w="58" h="5" bold="true">Employee</text>
    <text x="58" y="15" w="22" h="5" bold="true">Post Date</text>
    <text x="80" y="15" w="22" h="5" bold="true">Code</text>
    <text x="102" y="15" w="56" h="5" bold="true">Description</text>
    <text x="158" y="15" w="28" h="5" bold="true" align="right">Amount</text>
    <line x1="0" y1="21" x2="186" y2="21"/>
  </band>
  <band kind="master" height="5">
    <text x="0" y="0" w="58" h="5">{Employee.Name|Main.Employee}</text>
    <text x="58" y="0" w="22" h="5" field="Main.PostDate"/>
    <text x="80" y="0" w="22" h="5" field="Main.Code" code="true"/>
    <text x="102" y="0" w="56" h="5" field="Main.Description"/>
    <text x="158" y="0" w="28" h="5" align="right" field="Main.Amount" pattern="Amount"/>
  </band>
  <band kind="summary" height="8">
    <line x1="0" y1="0.5" x2="186" y2="0.5"/>
    <text x="0" y="1" w="100" h="6" bold="true">Total</text>
    <text x="158" y="1" w="28" h="6" bold="true" align="right" field="Main.Amount" aggregate="sum" pattern="Amount"/>
  </band>
</report>)xml")
        .arg(title);
}

// Pending items of a date range: kind, date, employee, code and amount.
QString PendingListingTemplateText()
{
    return QStringLiteral(R"xml(<report name="Pending Payroll Listing" page="A4" margin="12" font="DejaVu Sans" size="8" master="Main">
  <band kind="page" height="22">
    <text x="0" y="0" w="120" h="7" size="12" bold="true" field="Parameter.ReportType"/>
    <text x="120" y="0" w="66" h="7" align="right" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="7" w="120" h="5">{Parameter.DateFrom} to {Parameter.DateTo}</text>
    <text x="0" y="15" w="10" h="5" bold="true">Type</text>
    <text x="10" y="15" w="22" h="5" bold="true">Post Date</text>
    <text x="32" y="15" w="60" h="5" bold="true">Employee</text>
    <text x="92" y="15" w="22" h="5" bold="true">Code</text>
    <text x="114" y="15" w="44" h="5" bold="true">Description</text>
    <text x="158" y="15" w="28" h="5" bold="true" align="right">Amount</text>
    <line x1="0" y1="21" x2="186" y2="21"/>
  </band>
  <band kind="master" height="5">
    <text x="0" y="0" w="10" h="5" field="Main.PIType"/>
    <text x="10" y="0" w="22" h="5" field="Main.PostDate"/>
    <text x="32" y="0" w="60" h="5">{Main.Employee} {Main.Name}</text>
    <text x="92" y="0" w="22" h="5" field="Main.Code" code="true"/>
    <text x="114" y="0" w="44" h="5" field="Main.Description"/>
    <text x="158" y="0" w="28" h="5" align="right" field="Main.Amount" pattern="Amount"/>
  </band>
  <band kind="summary" height="8">
    <line x1="0" y1="0.5" x2="186" y2="0.5"/>
    <text x="0" y="1" w="100" h="6" bold="true">Total</text>
    <text x="158" y="1" w="28" h="6" bold="true" align="right" field="Main.Amount" aggregate="sum" pattern="Amount"/>
  </band>
</report>)xml");
}

// A page per employee (one for the merged report): his lines of the twelve
// months, in the order of their groups, deductions and the employer's
// shares as amounts.
QString IndividualTemplateText()
{
    const TYearlyTemplateMonths months = YearlyTemplateMonths(65, 16, QStringLiteral("Detail"), "Total", QStringLiteral(R"( negate="@Sign.Deduction")"));
    return QStringLiteral(R"xml(<report name="Payroll Yearly Individual" page="A4" orientation="landscape" margin="10" font="DejaVu Sans" size="7" master="Main" pagePerRecord="true">
  <band kind="page" height="28">
    <text x="0" y="0" w="180" h="7" size="12" bold="true">Payroll Yearly Individual Pay</text>
    <text x="180" y="0" w="97" h="7" align="right" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="8" w="180" h="5">{Header.m1} till {Header.m12}</text>
    <text x="180" y="8" w="97" h="5" align="right">Printed on {Report.Date}</text>
    <text x="0" y="21" w="65" h="5" bold="true">Description</text>
)xml") + months.Captions
        + QStringLiteral(R"xml(    <line x1="0" y1="27" x2="277" y2="27"/>
  </band>
  <band kind="master" height="8">
    <text x="0" y="1" w="30" h="6" bold="true" size="9" field="Main.Code"/>
    <text x="30" y="1" w="150" h="6" bold="true" size="9" field="Main.Name"/>
  </band>
  <band kind="detail" dataset="Detail" height="5">
    <text x="0" y="0" w="65" h="5" field="Detail.Description"/>
)xml") + months.Row
        + QStringLiteral(R"xml(  </band>
</report>)xml");
}

// Per employee the totals of the fifteen kinds, the grand totals under the
// last.
QString ContribInfoTemplateText()
{
    const char* const fields[] = { "Wages", "Allowance", "Overtime", "Commission", "Claim", "PaidLeave", "Director", "Bonus", "AdvancePaid",
        "Compensation", "Loan", "Deduction", "CP38", "UnpaidLeave", "AdvanceDeduct" };
    const char* const captions[] = { "Wages", "Allowance", "Overtime", "Commission", "Claim", "Paid Leave", "Director", "Bonus", "Adv. Paid",
        "Compens.", "Loan", "Deduction", "CP38", "Unpaid Lv", "Adv. Deduct" };
    QString heads, row, sums;
    for (int i = 0; i < 15; ++i) {
        const qreal x = 37 + i * 16;
        heads += QStringLiteral("    <text x=\"%1\" y=\"15\" w=\"16\" h=\"5\" size=\"5.5\" bold=\"true\" align=\"right\">%2</text>\n").arg(x).arg(QLatin1String(captions[i]));
        row += QStringLiteral("    <text x=\"%1\" y=\"0\" w=\"16\" h=\"5\" align=\"right\" field=\"Main.%2\" pattern=\"Amount\"/>\n").arg(x).arg(QLatin1String(fields[i]));
        sums += QStringLiteral("    <text x=\"%1\" y=\"1\" w=\"16\" h=\"5\" bold=\"true\" align=\"right\" field=\"Main.%2\" aggregate=\"sum\" pattern=\"Amount\"/>\n")
                    .arg(x)
                    .arg(QLatin1String(fields[i]));
    }
    return QStringLiteral(R"xml(<report name="Contribution Info" page="A4" orientation="landscape" margin="10" font="DejaVu Sans" size="6.5" master="Main">
  <band kind="page" height="22">
    <text x="0" y="0" w="180" h="7" size="12" bold="true">Contribution Info</text>
    <text x="180" y="0" w="97" h="7" align="right" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="7" w="180" h="5" field="Process.Description1"/>
    <text x="0" y="15" w="37" h="5" bold="true">Employee</text>
)xml") + heads
        + QStringLiteral(R"xml(    <line x1="0" y1="21" x2="277" y2="21"/>
  </band>
  <band kind="master" height="5">
    <text x="0" y="0" w="37" h="5">{Main.Employee} {Main.Name}</text>
)xml") + row
        + QStringLiteral(R"xml(  </band>
  <band kind="summary" height="8">
    <line x1="0" y1="0.5" x2="277" y2="0.5"/>
    <text x="0" y="1" w="37" h="5" bold="true">Total</text>
)xml") + sums
        + QStringLiteral(R"xml(  </band>
</report>)xml");
}

// The transaction listings by kind: the setup of the yearly one (its
// group is the kind's) and the listing's title.
struct TTransListingTemplate {
    IReportSetupPtr (*Setup)();
    const char* Title;
};
const TTransListingTemplate kTransListingTemplates[] = {
    { &TSetup_Payroll::NewReport_YearlyWages, "Wages" },
    { &TSetup_Payroll::NewReport_YearlyAllowance, "Allowance" },
    { &TSetup_Payroll::NewReport_YearlyOvertime, "Overtime" },
    { &TSetup_Payroll::NewReport_YearlyCommission, "Commission" },
    { &TSetup_Payroll::NewReport_YearlyClaim, "Claim" },
    { &TSetup_Payroll::NewReport_YearlyPaidLeave, "Paid Leave" },
    { &TSetup_Payroll::NewReport_YearlyDirector, "Director Fees" },
    { &TSetup_Payroll::NewReport_YearlyBonus, "Bonus" },
    { &TSetup_Payroll::NewReport_YearlyAdvancePaid, "Advance Paid" },
    { &TSetup_Payroll::NewReport_YearlyLoan, "Loan" },
    { &TSetup_Payroll::NewReport_YearlyDeduction, "Deduction" },
    { &TSetup_Payroll::NewReport_YearlyCP38, "CP38" },
    { &TSetup_Payroll::NewReport_YearlyUnpaidLeave, "Unpaid Leave" },
    { &TSetup_Payroll::NewReport_YearlyAdvanceDeduct, "Advance Deduct" },
    { &TSetup_Payroll::NewReport_YearlyTaxBenefit, "Tax Benefit" },
    { &TSetup_Payroll::NewReport_YearlyTaxDeduction, "Optional Tax Relief" },
    { &TSetup_Payroll::NewReport_YearlyCompensation, "Employment Loss Compensation" },
};

// Every group and its text, in one list for both halves of the unit.
std::vector<std::pair<QString, QString>> YearlyReportTemplates()
{
    std::vector<std::pair<QString, QString>> out {
        { QLatin1String(rg_Payroll_Yearly), YearlyTemplateText() },
        { QLatin1String(rg_PendingPayrollListing), PendingListingTemplateText() },
        { TSetup_Payroll::NewReport_Payroll_Yearly_Individual()->ReportID(), IndividualTemplateText() },
        { TSetup_Payroll::NewReport_Payroll_ContribInfo()->ReportID(), ContribInfoTemplateText() },
    };
    for (const auto& t : kTransListingTemplates)
        out.emplace_back(t.Setup()->ReportID(), TransListingTemplateText(QLatin1String(t.Title)));
    return out;
}

const TRegistrationUnit kPayrollYearlyTemplatesUnit(
    [] {
        for (const auto& [group, text] : YearlyReportTemplates())
            TReportTemplates::Register(group, text);
    },
    [] {
        for (const auto& [group, text] : YearlyReportTemplates())
            TReportTemplates::UnRegister(group);
    });
} // namespace
