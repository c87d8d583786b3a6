/*
 * Puts together the XML of the four claim listings from shared pieces and registers them under one
 * report group. ClaimPrintTemplate sets the order of the pieces: page heading, group headers,
 * claim row, group footers, grand total and page footer. The heading, the row and the totals each
 * write their own column positions, so a column that is moved or resized has to be changed in all
 * of them.
 */
#include "Cloud.PendingClaim.Report.h"

#include "Package.h"
#include "Payroll.DefaultCode.h"
#include "Report.Template.h"

namespace {

// The page heading of the claim listings: the columns of a row, the limits
// where the listing shows them.
QString ClaimPrintHeading(const QString& title, bool limits)
{
    // A landscape A4 page is 297 mm wide; less a margin of 10 on either side that leaves 277,
    // where the last column ends (256 + 21). The title is escaped because it becomes part of the
    // XML.
    QString heading = QStringLiteral(R"xml(  <band kind="page" height="24">
    <text x="0" y="0" w="180" h="7" size="13" bold="true">%1</text>
    <text x="180" y="0" w="97" h="7" align="right" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="17" w="22" h="5" bold="true">Branch</text>
    <text x="22" y="17" w="22" h="5" bold="true">Department</text>
    <text x="44" y="17" w="18" h="5" bold="true">Employee</text>
    <text x="62" y="17" w="40" h="5" bold="true">Name</text>
    <text x="102" y="17" w="16" h="5" bold="true">Claim</text>
    <text x="118" y="17" w="20" h="5" bold="true">Post Date</text>
    <text x="138" y="17" w="55" h="5" bold="true">Description</text>
    <text x="193" y="17" w="20" h="5" bold="true">Ref1</text>
    <text x="213" y="17" w="22" h="5" align="right" bold="true">Amount</text>
)xml")
                          .arg(title.toHtmlEscaped());
    // Without the limits the columns end at 235 and the rest of the line stays blank.
    if (limits)
        heading += QStringLiteral(R"xml(    <text x="235" y="17" w="21" h="5" align="right" bold="true">Mthly Limit</text>
    <text x="256" y="17" w="21" h="5" align="right" bold="true">Yearly Limit</text>
)xml");
    // The band is closed here and not in the first piece, since the limit captions must lie inside
    // it.
    return heading + QStringLiteral("    <line x1=\"0\" y1=\"23\" x2=\"277\" y2=\"23\"/>\n  </band>\n");
}

// Each x and w repeats that of the heading's caption, so that the figures stand under their
// titles.
QString ClaimPrintRow(bool limits)
{
    QString row = QStringLiteral(R"xml(  <band kind="master" height="6">
    <text x="0" y="0.5" w="22" h="5" field="Main.Branch"/>
    <text x="22" y="0.5" w="22" h="5" field="Main.Department"/>
    <text x="44" y="0.5" w="18" h="5" field="Main.Employee"/>
    <text x="62" y="0.5" w="40" h="5" field="Main.EmployeeName"/>
    <text x="102" y="0.5" w="16" h="5" field="Main.Code" code="true"/>
    <text x="118" y="0.5" w="20" h="5" field="Main.PostDate"/>
    <text x="138" y="0.5" w="55" h="5" field="Main.Description"/>
    <text x="193" y="0.5" w="20" h="5" field="Main.Ref1"/>
    <text x="213" y="0.5" w="22" h="5" align="right" field="Main.Amount" display="PayrollValueDisplayFormat"/>
)xml");
    if (limits)
        row += QStringLiteral(R"xml(    <text x="235" y="0.5" w="21" h="5" align="right" field="Main.MonthlyLimit" display="PayrollValueDisplayFormat"/>
    <text x="256" y="0.5" w="21" h="5" align="right" field="Main.YearlyLimit" display="PayrollValueDisplayFormat"/>
)xml");
    // The detail band prints a claim's attachment addresses below it, from the left edge of the
    // description (138) to the right edge of the page (138 + 139 = 277).
    return row + QStringLiteral(R"xml(  </band>
  <band kind="detail" dataset="Attachment" height="4.5">
    <text x="138" y="0" w="139" h="4.5" size="7">{Attachment.URL}</text>
  </band>
)xml");
}

// A group's heading and its footer with the claims counted and summed,
// outer groups first (the renderer closes the inner ones first).
// A group is captioned by its shown field, never empty (a branch or
// department the employees lack reads as such).
struct TClaimPrintGroup {
    // Named by both bands of the group, which ties the footer to its header.
    const char* Field;
    const char* Caption;
    const char* Shown;
};

// Returns the group's header and appends its footer to footers, so one pass over the groups yields
// both parts. For the branch group the header reads "Branch: {Main.BranchGroup}" and the footer
// "Total Branch {Main.BranchGroup}". The three texts enter the XML unescaped and so must hold no
// markup characters.
QString ClaimPrintGroup(const TClaimPrintGroup& group, QString& footers)
{
    footers.append(QStringLiteral(R"xml(  <band kind="groupFooter" field="Main.%1" height="6">
    <text x="102" y="0.5" w="91" h="5" bold="true">Total %2 {Main.%3}</text>
    <text x="193" y="0.5" w="20" h="5" align="right" field="Main.Employee" aggregate="count"/>
    <text x="213" y="0.5" w="22" h="5" align="right" bold="true" field="Main.Amount" aggregate="sum" display="PayrollValueDisplayFormat"/>
  </band>
)xml")
                        .arg(QLatin1String(group.Field), QLatin1String(group.Caption), QLatin1String(group.Shown)));
    return QStringLiteral(R"xml(  <band kind="groupHeader" field="Main.%1" height="6">
    <text x="0" y="0.5" w="180" h="5" bold="true">%2: {Main.%3}</text>
  </band>
)xml")
        .arg(QLatin1String(group.Field), QLatin1String(group.Caption), QLatin1String(group.Shown));
}

// Registration is handed only the group and this text, so the template's name and caption have to
// be written into the XML itself.
QString ClaimPrintTemplate(const QString& name, const QString& title, bool limits, const std::vector<TClaimPrintGroup>& groups)
{
    QString xml = QStringLiteral(
        "<report name=\"%1\" caption=\"%2\" page=\"A4\" orientation=\"landscape\" margin=\"10\" font=\"DejaVu Sans\" size=\"8\" master=\"Main\">\n")
                      .arg(name.toHtmlEscaped(), title.toHtmlEscaped());
    xml += ClaimPrintHeading(title, limits);
    QString footers;
    for (const TClaimPrintGroup& group : groups)
        xml += ClaimPrintGroup(group, footers);
    xml += ClaimPrintRow(limits) + footers;
    // Only grouped listings end with a grand total; the plain one and the one with limits have no
    // sums at all.
    if (!groups.empty())
        xml += QStringLiteral(R"xml(  <band kind="summary" height="7">
    <line x1="0" y1="0.5" x2="277" y2="0.5"/>
    <text x="102" y="1" w="91" h="5" bold="true">Grand Total</text>
    <text x="213" y="1" w="22" h="5" align="right" bold="true" field="Main.Amount" aggregate="sum" display="PayrollValueDisplayFormat"/>
  </band>
)xml");
    xml += QStringLiteral(R"xml(  <band kind="footer" height="8">
    <line x1="0" y1="1" x2="277" y2="1"/>
    <text x="0" y="2" w="180" h="5" size="7">Printed by {User.Code}</text>
  </band>
</report>)xml");
    return xml;
}

} // namespace

QString CloudClaimPrintTemplateText()
{
    return ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report"), QStringLiteral("Pending Claim"), false, {});
}

// The plain listing must stay first: the registration below treats the first text as the group's
// main template and the others as additions. The page also asks TCloudClaimPrint::SortOf for the
// row order by template name, so the names are more than labels.
std::vector<QString> CloudClaimPrintTemplateTexts()
{
    return { CloudClaimPrintTemplateText(),
        ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report With Limit Info"), QStringLiteral("Pending Claim With Limit Info"), true, {}),
        ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report By Branch N Dept"), QStringLiteral("Pending Claim By Branch and Department"), false,
            { { "Branch", "Branch", "BranchGroup" }, { "Department", "Department", "DepartmentGroup" } }),
        ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report By Branch N Dept by Claim Code"),
            QStringLiteral("Pending Claim By Branch, Department and Claim"), false,
            { { "Branch", "Branch", "BranchGroup" }, { "Department", "Department", "DepartmentGroup" }, { "Code", "Claim", "Code" } }) };
}

namespace {
// The first function registers the templates and the second takes the whole group out again.
const TRegistrationUnit kCloudClaimPrintUnit(
    [] {
        TReportTemplates::SetCodeText(ShownCode);
        const std::vector<QString> texts = CloudClaimPrintTemplateTexts();
        TReportTemplates::Register(QString::fromUtf16(kCloudClaimReportGroup), texts.front());
        // Starts at 1, as the first text has been registered just above.
        for (size_t i = 1; i < texts.size(); ++i)
            TReportTemplates::RegisterMore(QString::fromUtf16(kCloudClaimReportGroup), texts[i]);
    },
    [] { TReportTemplates::UnRegister(QString::fromUtf16(kCloudClaimReportGroup)); });
} // namespace
