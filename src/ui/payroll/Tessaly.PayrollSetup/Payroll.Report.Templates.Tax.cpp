// The templates of the yearly tax screens' report groups: the Lampiran 2
// and Lampiran B audit appendices, e-Data Praisi of its three layouts and
// PCB 2(II), each a listing of the year's employees with the figures the
// authority asks of them.

#include "Package.h"
#include "Report.Template.h"

namespace {
// A yearly listing: the employer and the year on every page, a heading row
// and a row per employee of "Main".
QString TaxYearListing(const char* name, const char* title, const QString& columns, const QString& row)
{
    return QStringLiteral(R"xml(<report name="%1" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main">
  <band kind="page" height="26">
    <text x="0" y="0" w="186" h="7" size="13" bold="true">%2</text>
    <text x="0" y="7" w="120" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="12" w="120" h="5">Employer Tax No. {Profile.Tax_EmployerNo}</text>
    <text x="120" y="7" w="66" h="5" align="right">Year {Parameter.Year}</text>
    %3
    <line x1="0" y1="25" x2="186" y2="25"/>
  </band>
  <band kind="master" height="5.5">
    %4
  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="186" h="6" size="7" align="center">Printed by the payroll from the year's processed pay.</text>
  </band>
</report>)xml")
        .arg(QLatin1String(name), QLatin1String(title), columns, row);
}

// The employee's name and number, then amount columns sharing the rest.
QString TaxYearAmounts(const char* name, const char* title, const char* nameField, const char* numberCaption, const char* numberField,
    const std::vector<std::pair<const char*, const char*>>& amounts)
{
    QString captions = QStringLiteral(R"(<text x="0" y="19" w="62" h="5" bold="true">Employee</text>
    <text x="62" y="19" w="30" h="5" bold="true">%1</text>)")
                           .arg(QLatin1String(numberCaption));
    QString row = QStringLiteral(R"(<text x="0" y="0" w="62" h="5.5" field="%1"/>
    <text x="62" y="0" w="30" h="5.5" field="%2"/>)")
                      .arg(QLatin1String(nameField), QLatin1String(numberField));
    const qreal width = 94.0 / qreal(amounts.size());
    qreal x = 92;
    for (const auto& [caption, field] : amounts) {
        captions += QStringLiteral(R"(<text x="%1" y="19" w="%2" h="5" bold="true" align="right">%3</text>)").arg(x).arg(width).arg(QLatin1String(caption));
        row += QStringLiteral(R"(<text x="%1" y="0" w="%2" h="5.5" align="right" field="Main.%3" pattern=",0.00"/>)").arg(x).arg(width).arg(QLatin1String(field));
        x += width;
    }
    return TaxYearListing(name, title, captions, row);
}

QString TaxLampiran2Template()
{
    return TaxYearListing("Income Tax Lampiran 2", "INCOME TAX LAMPIRAN 2",
        QStringLiteral(R"(<text x="0" y="19" w="24" h="5" bold="true">Code</text>
    <text x="24" y="19" w="66" h="5" bold="true">Name</text>
    <text x="90" y="19" w="32" h="5" bold="true">IC / Passport</text>
    <text x="122" y="19" w="40" h="5" bold="true">Department</text>
    <text x="162" y="19" w="24" h="5" bold="true">Join Date</text>)"),
        QStringLiteral(R"(<text x="0" y="0" w="24" h="5.5" field="Main.Code"/>
    <text x="24" y="0" w="66" h="5.5" field="Main.Name"/>
    <text x="90" y="0" w="32" h="5.5" field="Main.ICNo"/>
    <text x="122" y="0" w="40" h="5.5" field="Main.Department"/>
    <text x="162" y="0" w="24" h="5.5" field="Main.JoinDate" pattern="dd/MM/yyyy"/>)"));
}

QString TaxLampiranBTemplate()
{
    return TaxYearListing("Income Tax Lampiran B", "INCOME TAX LAMPIRAN B",
        QStringLiteral(R"(<text x="0" y="19" w="24" h="5" bold="true">Code</text>
    <text x="24" y="19" w="70" h="5" bold="true">Name</text>
    <text x="94" y="19" w="34" h="5" bold="true">IC / Passport</text>
    <text x="128" y="19" w="34" h="5" bold="true">Tax No.</text>
    <text x="162" y="19" w="24" h="5" bold="true">Join Date</text>)"),
        QStringLiteral(R"(<text x="0" y="0" w="24" h="5.5" field="Main.Code"/>
    <text x="24" y="0" w="70" h="5.5" field="Main.Name"/>
    <text x="94" y="0" w="34" h="5.5" field="Main.ICNo"/>
    <text x="128" y="0" w="34" h="5.5" field="Main.TaxNo"/>
    <text x="162" y="0" w="24" h="5.5" field="Main.JoinDate" pattern="dd/MM/yyyy"/>)"));
}

QString TaxPraisi2016Template()
{
    return TaxYearAmounts("Income Tax e-Data Praisi 2016", "INCOME TAX E-DATA PRAISI", "Employee.Name", "Tax No.", "Employee.TaxNo",
        { { "Gross", "C4" }, { "PCB", "C6" }, { "CP38", "C7" }, { "EPF", "C9" } });
}

QString TaxPraisi2017Template()
{
    return TaxYearAmounts("Income Tax e-Data Praisi 2017", "INCOME TAX E-DATA PRAISI", "Employee.Name", "Tax No.", "Employee.TaxNo",
        { { "Gross", "C8" }, { "EPF", "C15" }, { "PCB", "C17" }, { "CP38", "C18" } });
}

QString TaxPraisi2021Template()
{
    return TaxYearAmounts("Income Tax e-Data Praisi 2021", "INCOME TAX E-DATA PRAISI", "Employee.Name", "Tax No.", "Employee.TaxNo",
        { { "Gross", "C8" }, { "EPF", "C15" }, { "PCB", "C17" }, { "CP38", "C18" }, { "Donation", "C21" } });
}

QString TaxPCB2Template()
{
    return TaxYearAmounts("Income Tax PCB 2(II)", "INCOME TAX PCB 2(II)", "Employee.Name", "Tax No.", "Employee.TaxNo",
        { { "Total PCB", "TotalPCB" }, { "Total CP38", "TotalCP38" } });
}

struct TTaxYearTemplate {
    const char* ReportID;
    QString (*Text)();
};
const TTaxYearTemplate kTaxYearTemplates[] = {
    { "{0F313864-3F33-41D7-A992-861A0F89B52C}", &TaxLampiran2Template },
    { "{31D07EB1-EBB6-4365-9419-ECD1CEBA9DDA}", &TaxLampiranBTemplate },
    { "{7D5EEBBA-4F85-4DEA-B118-ADBCF65B5010}", &TaxPraisi2016Template },
    { "{D1CF43F6-B182-4CAC-986A-DCA56135523F}", &TaxPraisi2017Template },
    { "{638E566E-EA91-42F2-B299-300C93338B86}", &TaxPraisi2021Template },
    { "{C59F8A4A-5912-4E3D-B9B3-F1687A95451B}", &TaxPCB2Template },
};

const TRegistrationUnit kTaxYearReportTemplatesUnit(
    [] {
        for (const auto& t : kTaxYearTemplates)
            TReportTemplates::Register(QLatin1String(t.ReportID), t.Text());
    },
    [] {
        for (const auto& t : kTaxYearTemplates)
            TReportTemplates::UnRegister(QLatin1String(t.ReportID));
    });
} // namespace
