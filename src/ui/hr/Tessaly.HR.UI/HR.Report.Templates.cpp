#include "HR.Report.Templates.h"

#include "Report.Template.h"

namespace {
std::vector<HRReportTemplates::TColumn> HRCodeTableColumns()
{
    return { { "Code", "Code", 40 }, { "Description", "Description", 120 }, { "IsActive", "Active", 20 } };
}

QString HRTemplateEscaped(const QString& text)
{
    return QString(text).replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'"', QStringLiteral("&quot;"));
}
} // namespace

const std::vector<HRReportTemplates::TGroup>& HRReportTemplates::Groups()
{
    static const std::vector<TGroup> groups {
        { "{4D7FDBE6-7C04-4A39-A425-25726901BE92}", "Branch Listing", HRCodeTableColumns() },
        { "{1ACB1594-1B3F-4904-843B-90319906A87A}", "Category Listing", HRCodeTableColumns() },
        { "{6B8A03BE-631E-475D-BF65-76DB281CC942}", "Department Listing", HRCodeTableColumns() },
        { "{114685A7-6CE8-4D5F-9025-D486F17D4F33}", "Employee Listing",
            { { "Code", "Code", 25 }, { "Name", "Name", 65 }, { "NewIC", "New IC", 30 }, { "Department", "Department", 25 }, { "JoinDate", "Join Date", 25 } } },
        { "{67DAE3D9-C7FC-4F65-B887-6AA4551EAA6A}", "Group Listing", HRCodeTableColumns() },
        { "{4A0B30EE-691B-483D-9484-23556D22ABA6}", "History Type Listing", HRCodeTableColumns() },
        { "{428FDC09-4D12-46CF-8943-FF347959EB02}", "Job Listing", HRCodeTableColumns() },
        { "{E612EFA5-E676-4046-A8DA-6D735073AD52}", "Loan Listing",
            { { "DocNo", "Doc No.", 30 }, { "DocDate", "Date", 25 }, { "Code", "Employee", 25 }, { "Description", "Description", 90 } } },
        { "{CA68CEAB-6328-4E98-81F9-70D8D95BCE69}", "Project Listing", HRCodeTableColumns() },
        { "{E15438B7-E26C-4482-BE07-1473395DA44C}", "Race Listing", HRCodeTableColumns() },
        { "{348FA3F9-2EC7-43B0-878E-BBCC61F64E0C}", "Task Listing", HRCodeTableColumns() },
        { "{9CC62D45-85A1-4150-8154-AB1C787CE5C4}", "History Listing",
            { { "Employee", "Employee", 22 }, { "Name", "Name", 45 }, { "PostDate", "Post Date", 22 }, { "HistoryType", "Type", 22 },
                { "Description", "Description", 75 } } },
        { "{5D8D6DA3-E4D0-4FA3-8F11-0CD1C7DC1556}", "Loan Repayment History",
            { { "DocNo", "Doc No.", 22 }, { "DocDate", "Date", 22 }, { "Code", "Employee", 20 }, { "Description", "Description", 56 },
                { "SchBal", "Schedule Balance", 33, true }, { "ActualBal", "Actual Balance", 33, true } } },
    };
    return groups;
}

QString HRReportTemplates::TemplateText(const TGroup& group)
{
    QString page, master;
    qreal x = 0;
    for (const auto& c : group.Columns) {
        const QString align = c.Right ? QStringLiteral(" align=\"right\"") : QString();
        const QString pattern = c.Right ? QStringLiteral(" pattern=\",0.00\"") : QString();
        page += QStringLiteral("    <text x=\"%1\" y=\"10\" w=\"%2\" h=\"6\" bold=\"true\"%3>%4</text>\n").arg(x).arg(c.Width).arg(align, HRTemplateEscaped(QLatin1String(c.Caption)));
        master += QStringLiteral("    <text x=\"%1\" y=\"0\" w=\"%2\" h=\"5.5\"%3%4 field=\"Main.%5\"/>\n").arg(x).arg(c.Width).arg(align, pattern, QLatin1String(c.Field));
        x += c.Width;
    }
    return QStringLiteral("<report name=\"%1\" page=\"A4\" margin=\"12\" font=\"DejaVu Sans\" size=\"9\" master=\"Main\">\n"
                          "  <band kind=\"page\" height=\"18\">\n"
                          "    <text x=\"0\" y=\"0\" w=\"186\" h=\"8\" size=\"13\" bold=\"true\">%1</text>\n"
                          "%2"
                          "    <line x1=\"0\" y1=\"16.5\" x2=\"186\" y2=\"16.5\"/>\n"
                          "  </band>\n"
                          "  <band kind=\"master\" height=\"5.5\">\n"
                          "%3"
                          "  </band>\n"
                          "</report>")
        .arg(HRTemplateEscaped(QLatin1String(group.Title)), page, master);
}

void HRReportTemplates::Register()
{
    for (const auto& g : Groups())
        TReportTemplates::Register(QLatin1String(g.ReportID), TemplateText(g));
}

void HRReportTemplates::UnRegister()
{
    for (const auto& g : Groups())
        TReportTemplates::UnRegister(QLatin1String(g.ReportID));
}
