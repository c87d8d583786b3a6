/*
 * Builds the XML page layouts of the leave reports as strings and registers them with
 * TReportTemplates. The application, attendance and yearly reports are described as column lists,
 * which one shared builder turns into a portrait listing; the balance report and the holiday
 * calendar are fixed texts. Templates() pairs the four report texts with their report IDs, and
 * Register() and UnRegister() both walk that list. The calendar is keyed by a report group
 * instead, so both methods handle it on its own. Braced names such as {Parameter.Year} are left in
 * the texts as placeholders.
 */
#include "Leave.Report.Templates.h"

#include "Leave.Setup.h"
#include "Report.Template.h"

namespace {
// One column of a listing; its place in the vector sets its place on the page. Widths are in
// millimetres, like the page's other measures.
struct TLeaveTemplateColumn {
    QString Caption; // a literal, which may name a field ("{Header.C1}")
    // Goes into the markup unescaped behind "Main.", so it must be a plain field name.
    QString Field;
    qreal Width;
    // Right-aligns both the caption and the value, and gives the value the DayDisplayFormat
    // display. Text and date columns leave it out.
    bool Days = false;
};

// Makes a text fit for an element's content and for a double-quoted attribute; the report title is
// used as both. Braces pass through untouched, so a caption like {Header.C1} still works as a
// placeholder.
QString LeaveTemplateEscaped(const QString& text)
{
    // The ampersand has to go first: done later, it would turn the "&lt;" just made from "<" into
    // "&amp;lt;".
    return QString(text).replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'"', QStringLiteral("&quot;"));
}

// A listing of the main rows on A4: the title, the company, the period and
// the day it is printed, and the column captions on every page, one line
// per row.
QString LeaveListingTemplate(const QString& title, const QString& period, const std::vector<TLeaveTemplateColumn>& columns)
{
    // Two runs of markup grow side by side, captions for the page band and fields for the master
    // band. They share x and width, so each value stands under its caption.
    QString page, master;
    qreal x = 0;
    for (const auto& c : columns) {
        const QString align = c.Days ? QStringLiteral(" align=\"right\"") : QString();
        const QString display = c.Days ? QStringLiteral(" display=\"DayDisplayFormat\"") : QString();
        // The last two values go in through one arg() call, which does not look for markers inside
        // what it inserts, so a caption holding a percent sign and a digit stays as written.
        page += QStringLiteral("    <text x=\"%1\" y=\"17\" w=\"%2\" h=\"5\" bold=\"true\"%3>%4</text>\n").arg(x).arg(c.Width).arg(align, LeaveTemplateEscaped(c.Caption));
        master += QStringLiteral("    <text x=\"%1\" y=\"0\" w=\"%2\" h=\"5\"%3%4 field=\"Main.%5\"/>\n").arg(x).arg(c.Width).arg(align, display, c.Field);
        // Leaves a 1 mm gap between columns: widths 18 and 45 put the second column at 19 and the
        // third at 65. Nothing here checks the total, so the caller must keep widths plus gaps
        // within the 190 mm that A4 leaves between 10 mm margins.
        x += c.Width + 1;
    }
    // All four values are filled in one pass, so text inside the page and master runs is not
    // searched for markers. Those runs are finished markup and must not be escaped again; only the
    // title and period are.
    return QStringLiteral("<report name=\"%1\" page=\"A4\" margin=\"10\" font=\"DejaVu Sans\" size=\"8\" master=\"Main\">\n"
                          "  <band kind=\"page\" height=\"24\">\n"
                          "    <text x=\"0\" y=\"0\" w=\"130\" h=\"8\" size=\"13\" bold=\"true\">%1</text>\n"
                          "    <text x=\"130\" y=\"0\" w=\"60\" h=\"8\" bold=\"true\" align=\"right\">%4</text>\n"
                          "    <text x=\"0\" y=\"8\" w=\"130\" h=\"5\" bold=\"true\" field=\"Profile.CompanyName\"/>\n"
                          "    <text x=\"130\" y=\"8\" w=\"60\" h=\"5\" align=\"right\">Printed on {Report.Date}</text>\n"
                          "%2"
                          "    <line x1=\"0\" y1=\"22.5\" x2=\"190\" y2=\"22.5\"/>\n"
                          "  </band>\n"
                          "  <band kind=\"master\" height=\"5\">\n"
                          "%3"
                          "  </band>\n"
                          "  <band kind=\"footer\" height=\"6\">\n"
                          "    <text x=\"150\" y=\"0\" w=\"40\" h=\"6\" size=\"7\" align=\"right\">Page {Report.Page}</text>\n"
                          "  </band>\n"
                          "</report>")
        .arg(LeaveTemplateEscaped(title), page, master, LeaveTemplateEscaped(period));
}

// The leave balance: each employee's four figures of every leave type
// reported, captioned by the type's description and the figure ("Annual
// Leave Entitled"), as many columns to a page as fit and the rest on the
// pages after; the company, the year and the day printed on every page.
// The captions' band holds four lines above its rule: a caption centres in
// the band's height ("Medical Leave / Brought / Forward" is three).
QString LeaveBalanceTemplate()
{
    // Landscape A4 leaves 277 mm between the margins. The repeated columns start at 82, just past
    // Employee (18) and Name (63), and are 24 wide, so eight fit a page (82 + 8 x 24 = 274): two
    // leave types of four figures. Widening the fixed columns means moving columnX as well.
    return QStringLiteral(R"(<report name="Leave Balance Report" page="A4" orientation="landscape" margin="10" font="DejaVu Sans" size="8" master="Main"
        columns="C" columnHeader="Caption" columnX="82" columnWidth="24" columnDisplay="DayDisplayFormat">
  <band kind="page" height="14">
    <text x="0" y="0" w="180" h="8" size="13" bold="true">Leave Balance Report</text>
    <text x="180" y="0" w="97" h="8" bold="true" align="right">Year {Parameter.Year}</text>
    <text x="0" y="8" w="180" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="180" y="8" w="97" h="5" align="right">Printed on {Report.Date}</text>
  </band>
  <band kind="columnHeader" height="16">
    <text x="0" y="0" w="18" h="16" bold="true">Employee</text>
    <text x="18" y="0" w="63" h="16" bold="true">Name</text>
    <line x1="0" y1="15.5" x2="277" y2="15.5"/>
  </band>
  <band kind="columns" height="5">
    <text x="0" y="0" w="18" h="5" field="Main.Employee"/>
    <text x="18" y="0" w="63" h="5" field="Main.Name"/>
  </band>
  <band kind="footer" height="6">
    <text x="237" y="0" w="40" h="6" size="7" align="right">Page {Report.Page}</text>
  </band>
</report>)");
}

// Columns whose captions are known only when the report runs: number i takes its caption from
// Header.C{i} and its value from the prefix plus i. Prefix "C" gives caption {Header.C1} over
// field Main.C1. Numbering starts at 1.
std::vector<TLeaveTemplateColumn> LeaveHeaderColumns(const char* prefix, int count, qreal width)
{
    std::vector<TLeaveTemplateColumn> columns;
    for (int i = 1; i <= count; ++i)
        columns.push_back({ QStringLiteral("{Header.C%1}").arg(i), QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i), width, true });
    return columns;
}
} // namespace

// The master band stacks the entry, the picture (14 to 161) and the day list's headings (166 to
// 172) within its 174 mm. A taller picture would need the headings, the rule and the band height
// moved too. CalDay is printed twice, the second time with a pattern that gives the weekday's
// name.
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

// Builds the list afresh on each call, texts included. The calendar is not in it.
std::vector<std::pair<QString, QString>> LeaveReportTemplates::Templates()
{
    std::vector<std::pair<QString, QString>> all;
    // The seven widths come to 183, and six gaps make 189 of the 190 mm available.
    all.emplace_back(TSetup_LV::NewReport_LeaveApplication()->ReportID(),
        LeaveListingTemplate(QStringLiteral("Leave Application Listing"), QStringLiteral("{Parameter.DateFrom} to {Parameter.DateTo}"),
            { { QStringLiteral("Employee"), QStringLiteral("Employee"), 18 }, { QStringLiteral("Name"), QStringLiteral("Name"), 45 },
                { QStringLiteral("Leave Date"), QStringLiteral("LeaveDate"), 20 }, { QStringLiteral("Post Date"), QStringLiteral("PostDate"), 20 },
                { QStringLiteral("Leave Type"), QStringLiteral("LeaveType"), 21 }, { QStringLiteral("Description"), QStringLiteral("Description"), 41 },
                { QStringLiteral("Leave Day"), QStringLiteral("LeaveDay"), 18, true } }));
    // Thirteen columns take 178 mm and their twelve gaps 12, which fills the 190 mm exactly. Any
    // further column, such as a seventh leave type, needs width taken from the others.
    std::vector<TLeaveTemplateColumn> attendance { { QStringLiteral("Employee"), QStringLiteral("Employee"), 16 }, { QStringLiteral("Name"), QStringLiteral("Name"), 32 },
        { QStringLiteral("PH"), QStringLiteral("PH"), 11, true }, { QStringLiteral("RD"), QStringLiteral("RD"), 11, true } };
    for (auto& c : LeaveHeaderColumns("C", 6, 11))
        attendance.push_back(c);
    // Each std::pair deduces two const char pointers whatever the literals' lengths, which lets
    // the pairs share one initializer list.
    for (const auto& [caption, field] : { std::pair { "Working", "WD" }, std::pair { "Attended", "Attended" }, std::pair { "Rate(%)", "Rate" } })
        attendance.push_back({ QLatin1String(caption), QLatin1String(field), 14, true });
    all.emplace_back(TSetup_LV::NewReport_Leave_Attendance()->ReportID(), LeaveListingTemplate(QStringLiteral("Attendance Listing Report"), QStringLiteral("{Parameter.DateFrom} to {Parameter.DateTo}"), attendance));
    all.emplace_back(TSetup_LV::NewReport_Leave_Balance()->ReportID(), LeaveBalanceTemplate());
    // Eighteen columns at 173 mm plus seventeen gaps again use the full 190 mm, which is why the
    // months are only 7.5 wide.
    std::vector<TLeaveTemplateColumn> yearly { { QStringLiteral("Employee"), QStringLiteral("Employee"), 14 }, { QStringLiteral("Name"), QStringLiteral("Name"), 29 },
        { QStringLiteral("Entitle"), QStringLiteral("Entitle"), 10, true }, { QStringLiteral("B.Fwd"), QStringLiteral("BFDays"), 10, true } };
    static const char* const months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    // Months count from 1 to match the fields m1 to m12, while the caption array counts from 0: m
    // = 3 pairs "Mar" with m3.
    for (int m = 1; m <= 12; ++m)
        yearly.push_back({ QLatin1String(months[m - 1]), QStringLiteral("m%1").arg(m), 7.5, true });
    yearly.push_back({ QStringLiteral("Total"), QStringLiteral("Total"), 10, true });
    yearly.push_back({ QStringLiteral("Balance"), QStringLiteral("Balance"), 10, true });
    all.emplace_back(TSetup_LV::NewReport_Leave_Yearly()->ReportID(), LeaveListingTemplate(QStringLiteral("Leave Yearly Report"), QStringLiteral("Year {Parameter.Year}"), yearly));
    return all;
}

void LeaveReportTemplates::Register()
{
    // Filed under the report group rather than a report ID, so UnRegister() must remove it by the
    // same key.
    TReportTemplates::Register(TSetup_LV::NewPHCalendar().ReportGroup, CalendarEntryText());
    for (const auto& [id, text] : Templates())
        TReportTemplates::Register(id, text);
}

void LeaveReportTemplates::UnRegister()
{
    // Only the IDs matter here; the texts are built again and dropped. Going through the same list
    // as Register() means a report added to Templates() is removed as well.
    for (const auto& [id, text] : Templates())
        TReportTemplates::UnRegister(id);
    TReportTemplates::UnRegister(TSetup_LV::NewPHCalendar().ReportGroup);
}
