#include "Leave.Report.Templates.h"

#include "Leave.Setup.h"
#include "Report.Template.h"

QString LeaveReportTemplates::CalendarEntryText()
{
    // A4 with 186 mm between the margins; the picture keeps the navigator's
    // shape (714 by 563), the days run on under it and over the pages.
    return QStringLiteral(R"(<report name="Public Holiday Calendar" page="A4" margin="12" font="DejaVu Sans" size="9" master="Main">
  <band kind="page" height="14">
    <text x="0" y="0" w="186" h="8" size="13" bold="true">Public Holiday Calendar</text>
    <line x1="0" y1="11" x2="186" y2="11"/>
  </band>
  <band kind="master" height="174">
    <text x="0" y="0" w="25" h="6" bold="true">Code</text>
    <text x="25" y="0" w="70" h="6" field="Main.Code"/>
    <text x="130" y="0" w="20" h="6" bold="true">Year</text>
    <text x="150" y="0" w="36" h="6">{Parameter.Year}</text>
    <text x="0" y="6" w="25" h="6" bold="true">Description</text>
    <text x="25" y="6" w="161" h="6" field="Main.Description"/>
    <image x="0" y="14" w="186" h="147" field="Main.Calendar"/>
    <text x="0" y="166" w="30" h="6" bold="true">Date</text>
    <text x="30" y="166" w="30" h="6" bold="true">Day</text>
    <text x="60" y="166" w="126" h="6" bold="true">Description</text>
    <line x1="0" y1="172.5" x2="186" y2="172.5"/>
  </band>
  <band kind="detail" dataset="Detail" height="5.5">
    <text x="0" y="0" w="30" h="5.5" field="Detail.CalDay"/>
    <text x="30" y="0" w="30" h="5.5" field="Detail.CalDay" pattern="dddd"/>
    <text x="60" y="0" w="126" h="5.5" field="Detail.Description"/>
  </band>
</report>)");
}

void LeaveReportTemplates::Register()
{
    TReportTemplates::Register(TSetup_LV::NewPHCalendar().ReportGroup, CalendarEntryText());
}

void LeaveReportTemplates::UnRegister()
{
    TReportTemplates::UnRegister(TSetup_LV::NewPHCalendar().ReportGroup);
}
