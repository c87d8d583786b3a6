// The templates of the yearly tax screens' report groups: the Lampiran 2
// and Lampiran B audit appendices and e-Data Praisi of its three layouts,
// each a listing of the year's employees with the figures the authority
// asks of them, and PCB 2(II), the statement of each employee.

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
    <text x="0" y="0" w="150" h="6" size="7">Printed on {Report.Date} by the payroll from the year's processed pay.</text>
    <text x="150" y="0" w="36" h="6" size="7" align="right">Page {Report.Page}</text>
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
    <text x="122" y="0" w="40" h="5.5" field="Main.Department" code="true"/>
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

// PCB 2(II): the statement handed to each employee, one page each: the
// employer, the employee, and a line a month of the PCB and the CP38
// deducted with the receipt (number and date) each was remitted under, the
// year's totals, and the PCB deducted this year on earlier years' bonuses
// and fees.
QString TaxPCB2Template()
{
    return QStringLiteral(R"xml(<report name="Income Tax PCB 2(II)" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main" pagePerRecord="true"
        batchName="PCB2 {Parameter.Year}">
  <band kind="master" height="160">
    <text x="0" y="0" w="140" h="7" size="13" bold="true">PCB 2(II)</text>
    <text x="140" y="0" w="46" h="7" align="right" bold="true">Year {Parameter.Year}</text>
    <text x="0" y="7" w="186" h="5" bold="true">STATEMENT OF MONTHLY TAX DEDUCTIONS (PCB) AND CP38 DEDUCTIONS</text>
    <line x1="0" y1="13" x2="186" y2="13"/>
    <text x="0" y="15" w="40" h="5">Employer</text>
    <text x="40" y="15" w="146" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="40" y="20" w="146" h="5">{Profile.Address1}, {Profile.Address2}, {Profile.PostCode} {Profile.City}, {Profile.State}</text>
    <text x="0" y="25" w="40" h="5">Employer No. E</text>
    <text x="40" y="25" w="146" h="5" field="Profile.Tax_EmployerNo"/>
    <text x="0" y="32" w="40" h="5">Employee</text>
    <text x="40" y="32" w="146" h="5" bold="true" field="Employee.Name"/>
    <text x="0" y="37" w="40" h="5">IC / Passport No.</text>
    <text x="40" y="37" w="60" h="5">{Employee.NewIC|Employee.Passport}</text>
    <text x="100" y="37" w="30" h="5">Staff No.</text>
    <text x="130" y="37" w="56" h="5" field="Employee.Code"/>
    <text x="0" y="42" w="40" h="5">Income Tax No.</text>
    <text x="40" y="42" w="146" h="5" field="Employee.TaxNo"/>
    <line x1="0" y1="48.5" x2="186" y2="48.5"/>
    <text x="30" y="49" w="86" h="4" bold="true" align="center">PCB</text>
    <text x="118" y="49" w="68" h="4" bold="true" align="center">CP38</text>
    <text x="0" y="53" w="30" h="5" bold="true">Month</text>
    <text x="30" y="53" w="26" h="5" bold="true" align="right">Amount (RM)</text>
    <text x="60" y="53" w="34" h="5" bold="true">Receipt No.</text>
    <text x="94" y="53" w="22" h="5" bold="true">Date</text>
    <text x="118" y="53" w="22" h="5" bold="true" align="right">Amount (RM)</text>
    <text x="143" y="53" w="22" h="5" bold="true">Receipt No.</text>
    <text x="165" y="53" w="21" h="5" bold="true">Date</text>
    <line x1="0" y1="58" x2="186" y2="58"/>
%1    <text x="0" y="131" w="30" h="6" bold="true">Total</text>
    <text x="30" y="131" w="26" h="6" bold="true" align="right" field="Main.TotalPCB" pattern=",0.00"/>
    <text x="118" y="131" w="22" h="6" bold="true" align="right" field="Main.TotalCP38" pattern=",0.00"/>
    <line x1="0" y1="137.5" x2="186" y2="137.5"/>
    <text x="0" y="141" w="186" h="5">Printed on {Parameter.PrintingDate}. The amounts above were deducted from the employee's remuneration</text>
    <text x="0" y="146" w="186" h="5">and remitted to the Inland Revenue Board under the receipts shown.</text>
    <text x="0" y="154" w="186" h="5" bold="true">PCB on earlier years' bonuses and fees paid this year, if any:</text>
  </band>
  <band kind="detail" dataset="Arrears" height="5.5">
    <text x="0" y="0" w="30" h="5.5" field="Arrears.PayYear"/>
    <text x="30" y="0" w="60" h="5.5" field="Arrears.PIType"/>
    <text x="90" y="0" w="26" h="5.5" align="right" field="Arrears.PCBAmount" pattern=",0.00"/>
  </band>
</report>)xml")
        .arg(QStringLiteral(R"(    <text x="0" y="58.0" w="30" h="6">January</text>
    <text x="30" y="58.0" w="26" h="6" align="right" field="Main.m1_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="58.0" w="34" h="6" field="Main.m1_PCB_DocNo"/>
    <text x="94" y="58.0" w="22" h="6" field="Main.m1_PCB_DocDate"/>
    <text x="118" y="58.0" w="22" h="6" align="right" field="Main.m1_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="58.0" w="22" h="6" field="Main.m1_CP38_DocNo"/>
    <text x="165" y="58.0" w="21" h="6" field="Main.m1_CP38_DocDate"/>
    <line x1="0" y1="64.0" x2="186" y2="64.0"/>
    <text x="0" y="64.0" w="30" h="6">February</text>
    <text x="30" y="64.0" w="26" h="6" align="right" field="Main.m2_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="64.0" w="34" h="6" field="Main.m2_PCB_DocNo"/>
    <text x="94" y="64.0" w="22" h="6" field="Main.m2_PCB_DocDate"/>
    <text x="118" y="64.0" w="22" h="6" align="right" field="Main.m2_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="64.0" w="22" h="6" field="Main.m2_CP38_DocNo"/>
    <text x="165" y="64.0" w="21" h="6" field="Main.m2_CP38_DocDate"/>
    <line x1="0" y1="70.0" x2="186" y2="70.0"/>
    <text x="0" y="70.0" w="30" h="6">March</text>
    <text x="30" y="70.0" w="26" h="6" align="right" field="Main.m3_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="70.0" w="34" h="6" field="Main.m3_PCB_DocNo"/>
    <text x="94" y="70.0" w="22" h="6" field="Main.m3_PCB_DocDate"/>
    <text x="118" y="70.0" w="22" h="6" align="right" field="Main.m3_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="70.0" w="22" h="6" field="Main.m3_CP38_DocNo"/>
    <text x="165" y="70.0" w="21" h="6" field="Main.m3_CP38_DocDate"/>
    <line x1="0" y1="76.0" x2="186" y2="76.0"/>
    <text x="0" y="76.0" w="30" h="6">April</text>
    <text x="30" y="76.0" w="26" h="6" align="right" field="Main.m4_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="76.0" w="34" h="6" field="Main.m4_PCB_DocNo"/>
    <text x="94" y="76.0" w="22" h="6" field="Main.m4_PCB_DocDate"/>
    <text x="118" y="76.0" w="22" h="6" align="right" field="Main.m4_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="76.0" w="22" h="6" field="Main.m4_CP38_DocNo"/>
    <text x="165" y="76.0" w="21" h="6" field="Main.m4_CP38_DocDate"/>
    <line x1="0" y1="82.0" x2="186" y2="82.0"/>
    <text x="0" y="82.0" w="30" h="6">May</text>
    <text x="30" y="82.0" w="26" h="6" align="right" field="Main.m5_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="82.0" w="34" h="6" field="Main.m5_PCB_DocNo"/>
    <text x="94" y="82.0" w="22" h="6" field="Main.m5_PCB_DocDate"/>
    <text x="118" y="82.0" w="22" h="6" align="right" field="Main.m5_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="82.0" w="22" h="6" field="Main.m5_CP38_DocNo"/>
    <text x="165" y="82.0" w="21" h="6" field="Main.m5_CP38_DocDate"/>
    <line x1="0" y1="88.0" x2="186" y2="88.0"/>
    <text x="0" y="88.0" w="30" h="6">June</text>
    <text x="30" y="88.0" w="26" h="6" align="right" field="Main.m6_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="88.0" w="34" h="6" field="Main.m6_PCB_DocNo"/>
    <text x="94" y="88.0" w="22" h="6" field="Main.m6_PCB_DocDate"/>
    <text x="118" y="88.0" w="22" h="6" align="right" field="Main.m6_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="88.0" w="22" h="6" field="Main.m6_CP38_DocNo"/>
    <text x="165" y="88.0" w="21" h="6" field="Main.m6_CP38_DocDate"/>
    <line x1="0" y1="94.0" x2="186" y2="94.0"/>
    <text x="0" y="94.0" w="30" h="6">July</text>
    <text x="30" y="94.0" w="26" h="6" align="right" field="Main.m7_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="94.0" w="34" h="6" field="Main.m7_PCB_DocNo"/>
    <text x="94" y="94.0" w="22" h="6" field="Main.m7_PCB_DocDate"/>
    <text x="118" y="94.0" w="22" h="6" align="right" field="Main.m7_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="94.0" w="22" h="6" field="Main.m7_CP38_DocNo"/>
    <text x="165" y="94.0" w="21" h="6" field="Main.m7_CP38_DocDate"/>
    <line x1="0" y1="100.0" x2="186" y2="100.0"/>
    <text x="0" y="100.0" w="30" h="6">August</text>
    <text x="30" y="100.0" w="26" h="6" align="right" field="Main.m8_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="100.0" w="34" h="6" field="Main.m8_PCB_DocNo"/>
    <text x="94" y="100.0" w="22" h="6" field="Main.m8_PCB_DocDate"/>
    <text x="118" y="100.0" w="22" h="6" align="right" field="Main.m8_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="100.0" w="22" h="6" field="Main.m8_CP38_DocNo"/>
    <text x="165" y="100.0" w="21" h="6" field="Main.m8_CP38_DocDate"/>
    <line x1="0" y1="106.0" x2="186" y2="106.0"/>
    <text x="0" y="106.0" w="30" h="6">September</text>
    <text x="30" y="106.0" w="26" h="6" align="right" field="Main.m9_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="106.0" w="34" h="6" field="Main.m9_PCB_DocNo"/>
    <text x="94" y="106.0" w="22" h="6" field="Main.m9_PCB_DocDate"/>
    <text x="118" y="106.0" w="22" h="6" align="right" field="Main.m9_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="106.0" w="22" h="6" field="Main.m9_CP38_DocNo"/>
    <text x="165" y="106.0" w="21" h="6" field="Main.m9_CP38_DocDate"/>
    <line x1="0" y1="112.0" x2="186" y2="112.0"/>
    <text x="0" y="112.0" w="30" h="6">October</text>
    <text x="30" y="112.0" w="26" h="6" align="right" field="Main.m10_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="112.0" w="34" h="6" field="Main.m10_PCB_DocNo"/>
    <text x="94" y="112.0" w="22" h="6" field="Main.m10_PCB_DocDate"/>
    <text x="118" y="112.0" w="22" h="6" align="right" field="Main.m10_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="112.0" w="22" h="6" field="Main.m10_CP38_DocNo"/>
    <text x="165" y="112.0" w="21" h="6" field="Main.m10_CP38_DocDate"/>
    <line x1="0" y1="118.0" x2="186" y2="118.0"/>
    <text x="0" y="118.0" w="30" h="6">November</text>
    <text x="30" y="118.0" w="26" h="6" align="right" field="Main.m11_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="118.0" w="34" h="6" field="Main.m11_PCB_DocNo"/>
    <text x="94" y="118.0" w="22" h="6" field="Main.m11_PCB_DocDate"/>
    <text x="118" y="118.0" w="22" h="6" align="right" field="Main.m11_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="118.0" w="22" h="6" field="Main.m11_CP38_DocNo"/>
    <text x="165" y="118.0" w="21" h="6" field="Main.m11_CP38_DocDate"/>
    <line x1="0" y1="124.0" x2="186" y2="124.0"/>
    <text x="0" y="124.0" w="30" h="6">December</text>
    <text x="30" y="124.0" w="26" h="6" align="right" field="Main.m12_PCB" pattern=",0.00;-,0.00; "/>
    <text x="60" y="124.0" w="34" h="6" field="Main.m12_PCB_DocNo"/>
    <text x="94" y="124.0" w="22" h="6" field="Main.m12_PCB_DocDate"/>
    <text x="118" y="124.0" w="22" h="6" align="right" field="Main.m12_CP38" pattern=",0.00;-,0.00; "/>
    <text x="143" y="124.0" w="22" h="6" field="Main.m12_CP38_DocNo"/>
    <text x="165" y="124.0" w="21" h="6" field="Main.m12_CP38_DocDate"/>
    <line x1="0" y1="130.0" x2="186" y2="130.0"/>
)"));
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
