/*
 * Generates the band templates of the HR reports from column descriptions instead of keeping them
 * as files. Groups builds the list of reports once, TemplateText turns one entry into the
 * template's XML, and Register and UnRegister walk the same list. Adding a report or changing a
 * width is therefore done in Groups alone, where the widths of a row should not add up to more
 * than 186, the printable width the template uses.
 */
#include "HR.Report.Templates.h"

#include "HR.Setup.h"
#include "Payroll.DefaultCode.h"
#include "Report.Template.h"

namespace {
// The columns for a document without a layout of its own; the widths add up to 180.
std::vector<HRReportTemplates::TColumn> HRCodeTableColumns()
{
    return { { "Code", "Code", 40 }, { "Description", "Description", 120 }, { "IsActive", "Active", 20 } };
}

QString HRTemplateEscaped(const QString& text)
{
    // The ampersand has to be replaced first; done later, it would escape again the ampersands
    // that the other two replacements insert.
    return QString(text).replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'"', QStringLiteral("&quot;"));
}
} // namespace

const std::vector<HRReportTemplates::TGroup>& HRReportTemplates::Groups()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TGroup> groups = [] {
        std::vector<TGroup> all;
        // Each document's listing, filed under its data map.
        for (const auto& d : TSetup_HR::Documents()) {
            TGroup g { QLatin1String(d.DataMap), QStringLiteral("%1 Listing").arg(QLatin1String(d.Caption)), HRCodeTableColumns() };
            // Employee and loan documents replace the general code table columns with their own;
            // both layouts add up to 170.
            if (qstrcmp(d.Kind, "Employee") == 0)
                g.Columns = { { "Code", "Code", 25 }, { "Name", "Name", 65 }, { "NewIC", "New IC", 30 }, { "Department", "Department", 25, false, true },
                    { "JoinDate", "Join Date", 25 } };
            else if (qstrcmp(d.Kind, "Loan") == 0)
                g.Columns = { { "DocNo", "Doc No.", 30 }, { "DocDate", "Date", 25 }, { "Code", "Employee", 25 }, { "Description", "Description", 90 } };
            all.push_back(std::move(g));
        }
        all.push_back({ QString::fromUtf16(kHistoryListingReportGroup), QStringLiteral("History Listing"),
            { { "Employee", "Employee", 22 }, { "Name", "Name", 45 }, { "PostDate", "Post Date", 22 }, { "HistoryType", "Type", 22, false, true },
                { "Description", "Description", 75 } } });
        all.push_back({ QString::fromUtf16(kLoanRepaymentHistoryReportGroup), QStringLiteral("Loan Repayment History"),
            { { "DocNo", "Doc No.", 22 }, { "DocDate", "Date", 22 }, { "Code", "Employee", 20 }, { "Description", "Description", 56 },
                { "SchBal", "Schedule Balance", 33, true }, { "ActualBal", "Actual Balance", 33, true } } });
        return all;
    }();
    return groups;
}

// Writes a heading and a data cell for each column at the same x, so headings stand above their
// values.
QString HRReportTemplates::TemplateText(const TGroup& group)
{
    QString page, master;
    qreal x = 0;
    for (const auto& c : group.Columns) {
        // A right-aligned column also gets the amount pattern, so that flag suits money columns
        // only.
        const QString align = c.Right ? QStringLiteral(" align=\"right\"") : QString();
        const QString pattern = c.Right ? QStringLiteral(" pattern=\"Amount\"") : QString();
        const QString code = c.Code ? QStringLiteral(" code=\"true\"") : QString();
        // The texts go in through one arg call, so a percent sign in a caption is not taken for a
        // placeholder.
        page += QStringLiteral("    <text x=\"%1\" y=\"10\" w=\"%2\" h=\"6\" bold=\"true\"%3>%4</text>\n").arg(x).arg(c.Width).arg(align, HRTemplateEscaped(QLatin1String(c.Caption)));
        master += QStringLiteral("    <text x=\"%1\" y=\"0\" w=\"%2\" h=\"5.5\"%3%4%5 field=\"Main.%6\"/>\n").arg(x).arg(c.Width).arg(align, pattern, code, QLatin1String(c.Field));
        // Each column starts where the previous one ends: widths 40, 120 and 20 give x = 0, 40 and
        // 160.
        x += c.Width;
    }
    // The title fills both places marked %1. Page and master are inserted in the same call, so
    // their content is not searched for placeholders.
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
        .arg(HRTemplateEscaped(group.Title), page, master);
}

void HRReportTemplates::Register()
{
    // Installs the function for code texts before the first template is registered.
    TReportTemplates::SetCodeText(ShownCode);
    for (const auto& g : Groups())
        TReportTemplates::Register(g.ReportID, TemplateText(g));
}

// Goes through the same static list as Register, so it removes exactly the report IDs added there.
void HRReportTemplates::UnRegister()
{
    for (const auto& g : Groups())
        TReportTemplates::UnRegister(g.ReportID);
}
