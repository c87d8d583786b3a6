/*
 * Builds the band template of the attendance summary and files it with TReportTemplates under the
 * report's id. SummaryText holds the whole page as XML, and Register and UnRegister are the pair
 * that adds the template and takes it away again.
 */
#include "TA.Report.Templates.h"

#include "Payroll.DefaultCode.h"
#include "Report.Template.h"
#include "TA.Setup.h"

// A column's x and w are written twice, in the page band's heading and in the master or detail
// band under it, so moving a column means changing both. "In 2", for instance, stands at x 178, w
// 29 in the heading and again at Detail.In2. The last column ends at 238 + 35 = 273, which is 297
// less two margins of 12.
QString TAReportTemplates::SummaryText()
{
    // A4 across, 273 mm between the margins. The day's line, then one line
    // per clock-pair row of the day (its sessions' ins and outs with their
    // remarks, its leave).
    return QStringLiteral(R"(<report name="Time Attendance Summary" page="A4" orientation="landscape" margin="12" font="DejaVu Sans" size="8" master="Main">
  <band kind="page" height="20">
    <text x="0" y="0" w="180" h="8" size="13" bold="true">Time Attendance Summary</text>
    <text x="0" y="13" w="18" h="5" bold="true">Date</text>
    <text x="19" y="13" w="16" h="5" bold="true">Employee</text>
    <text x="36" y="13" w="32" h="5" bold="true">Name</text>
    <text x="69" y="13" w="33" h="5" bold="true">Clock Status</text>
    <text x="103" y="13" w="14" h="5" bold="true">Session</text>
    <text x="118" y="13" w="29" h="5" bold="true">In 1</text>
    <text x="148" y="13" w="29" h="5" bold="true">Out 1</text>
    <text x="178" y="13" w="29" h="5" bold="true">In 2</text>
    <text x="208" y="13" w="29" h="5" bold="true">Out 2</text>
    <text x="238" y="13" w="35" h="5" bold="true">Leave</text>
    <line x1="0" y1="18.5" x2="273" y2="18.5"/>
  </band>
  <band kind="master" height="5">
    <text x="0" y="0" w="18" h="5" field="Main.TransDate"/>
    <text x="19" y="0" w="16" h="5" field="Main.Employee"/>
    <text x="36" y="0" w="32" h="5" field="Employee.Name"/>
    <text x="69" y="0" w="33" h="5" field="Main.ClockStatus"/>
    <text x="103" y="0" w="14" h="5" field="Main.Session" code="true"/>
  </band>
  <band kind="detail" dataset="Detail" height="4.5">
    <text x="118" y="0" w="29" h="4.5" size="7" field="Detail.In1"/>
    <text x="148" y="0" w="29" h="4.5" size="7" field="Detail.Out1"/>
    <text x="178" y="0" w="29" h="4.5" size="7" field="Detail.In2"/>
    <text x="208" y="0" w="29" h="4.5" size="7" field="Detail.Out2"/>
    <text x="238" y="0" w="35" h="4.5" size="7">{Detail.Leave} {Detail.LeaveDesc}</text>
  </band>
</report>)");
}

void TAReportTemplates::Register()
{
    TReportTemplates::SetCodeText(ShownCode);
    TReportTemplates::Register(TSetup_TA::NewReport_TASummary()->ReportID(), SummaryText());
}

// Asks a new report object for its id just as Register does, so the two agree without the id being
// kept here. Only the template is withdrawn; the code text function stays set.
void TAReportTemplates::UnRegister()
{
    TReportTemplates::UnRegister(TSetup_TA::NewReport_TASummary()->ReportID());
}
