// The printed EA and EC forms, one A4 page per employee of the
// processor's "Main": the form's heading, then its sections and boxes in
// the printed form's order (Payroll.Tax.Borang.Lines.h), amounts in boxes
// on the right, texts beside their captions. The deductions and
// contributions are printed as the form states them, as amounts (the
// processor keeps the payroll's negative sign); a box without an amount is
// left empty, as the form leaves it. The particulars (numbers, dates, the
// employer's name and address) are the processor's. Each layout's template is
// filed under the report group of that layout's setups, so every form year
// of one layout prints (and is published) from one template; Batch Export
// splits it by "Employee", one file per employee.

#include <QtCore/QString>
#include <algorithm>
#include <functional>
#include <map>

#include "Options.h"
#include "Package.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.Tax.Borang.Lines.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"
#include "Report.Template.h"

namespace {
QString TaxFormTemplate(const TBorangPrintedForm& form)
{
    std::map<QString, TBorangField> fields;
    const std::shared_ptr<IBorangLayout> layout = form.PublicSector ? std::shared_ptr<IBorangLayout>(TBorangECFactory::New(form.LayoutYear))
                                                                    : std::shared_ptr<IBorangLayout>(TBorangEAFactory::New(form.LayoutYear));
    layout->ForEach([&](const TBorangField& f) { fields.emplace(f.Name.toUpper(), f); });
    const auto esc = [](const char* text) { return QString::fromUtf8(text).toHtmlEscaped(); };
    constexpr qreal row = 3.4;
    // An empty box stays empty: zero prints nothing.
    const QString money = TDisplayFormat::AmountOrBlank();
    // The number of children is whole unless a half is shared with a spouse.
    const QString count = QStringLiteral("0.#;-0.#; ");
    // A caption longer than its column's line takes the lines it needs
    // (about 1.3 mm a letter at the form's size).
    const auto rows = [](const char* caption, qreal width) {
        const int letters = int(QString::fromUtf8(caption).size());
        return std::max(1, int((letters * 1.32 + width - 1) / width));
    };
    QString body;
    qreal y = 30;
    for (const TBorangLine& line : form.Lines) {
        if (!line.Box) {
            y += 0.6;
            const qreal h = row * rows(line.Caption, 170);
            body += QStringLiteral(R"(    <box x="0" y="%1" w="186" h="%2"/>
    <text x="1.5" y="%1" w="184" h="%2" bold="true" wrap="true">%3   %4</text>
)")
                        .arg(y)
                        .arg(h)
                        .arg(esc(line.Number), esc(line.Caption));
            y += h + 0.4;
            continue;
        }
        const QString box = QLatin1String(line.Box);
        const auto it = fields.find(box.toUpper());
        if (it == fields.end())
            continue;
        const TBorangField& f = it->second;
        const bool amount = f.DataType == TFieldType::Decimal;
        // The employer's address has two lines of its box.
        const bool address = f.Name == (form.LayoutYear < 2016 && !form.PublicSector ? QLatin1String("FT_3") : QLatin1String("FT_4_2"));
        const int lines = address ? 2 : 1;
        const qreal h = std::max(row * rows(line.Caption, amount ? 126 : 78), row * lines);
        body += QStringLiteral(R"(    <text x="1" y="%1" w="11" h="%2" bold="true">%3</text>
)")
                    .arg(y)
                    .arg(row)
                    .arg(esc(line.Number));
        if (amount) {
            body += QStringLiteral(R"(    <text x="12" y="%1" w="126" h="%6" wrap="true">%3</text>
    <box x="140" y="%1" w="46" h="%2"/>
    <text x="141" y="%1" w="44" h="%2" align="right" field="Main.%4" pattern="%5"%7/>
)")
                        .arg(y)
                        .arg(row)
                        .arg(esc(line.Caption), f.Name, f.Size == 1 ? count : money)
                        .arg(h)
                        .arg(form.IsDeduction(f.Name) ? QStringLiteral(R"( negate="true")") : QString());
        } else {
            body += QStringLiteral(R"(    <text x="12" y="%1" w="78" h="%5" wrap="true">%3</text>
    <box x="92" y="%1" w="94" h="%2"/>
    <text x="93" y="%1" w="92" h="%2" field="Main.%4"%6/>
)")
                        .arg(y)
                        .arg(row * lines)
                        .arg(esc(line.Caption), f.Name)
                        .arg(h)
                        .arg(lines > 1 ? QStringLiteral(R"( wrap="true")") : QString());
        }
        y += h + 0.25;
    }
    const QString title = form.Malay ? QStringLiteral("CUKAI PENDAPATAN") : QStringLiteral("INCOME TAX");
    const QString statement = form.Malay ? QStringLiteral("PENYATA SARAAN DARIPADA PENGGAJIAN") : QStringLiteral("STATEMENT OF REMUNERATION FROM EMPLOYMENT");
    const QString yearLine = form.Malay ? QStringLiteral("BAGI TAHUN BERAKHIR 31 DISEMBER") : QStringLiteral("FOR THE YEAR ENDED 31 DECEMBER");
    return QStringLiteral(R"xml(<report name="Borang %1 %2" page="A4" margin="12" font="DejaVu Sans" size="6.8" master="Main" pagePerRecord="true"
        batchName="%1 {Parameter.Year}">
  <band kind="master" height="%3">
    <text x="0" y="0" w="60" h="4">%4</text>
    <text x="40" y="0" w="106" h="5" size="10" bold="true" align="center">MALAYSIA</text>
    <text x="40" y="5" w="106" h="5" size="10" bold="true" align="center">%5</text>
    <text x="40" y="10" w="106" h="5" size="9" bold="true" align="center">%6</text>
    <text x="40" y="15" w="106" h="5" bold="true" align="center">%7 {Parameter.Year}</text>
    <text x="150" y="0" w="36" h="12" size="24" bold="true" align="right">%1</text>
    <text x="126" y="14" w="60" h="5" bold="true" align="right">%8</text>
    <line x1="0" y1="22" x2="186" y2="22"/>
    <text x="0" y="23.5" w="186" h="5" size="9" bold="true">{Main.Name}</text>
%9  </band>
</report>)xml")
        .arg(QLatin1String(form.Letters), QString::number(form.LayoutYear))
        .arg(y + 2)
        .arg(esc(form.FormCode), title, statement, yearLine, esc(form.Banner).trimmed(), body);
}

// The EA detail: each employee's boxes month by month, across the page.
QString TaxEADetailTemplate()
{
    QString heads, cells;
    static const char* const months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Total" };
    for (int m = 0; m < 13; ++m) {
        const qreal x = 25 + m * 19;
        heads += QStringLiteral(R"(    <text x="%1" y="11" w="19" h="4" bold="true" align="right">%2</text>
)")
                     .arg(x)
                     .arg(QLatin1String(months[m]));
        cells += QStringLiteral(R"(    <text x="%1" y="0" w="19" h="4.5" align="right" field="Detail1.%2" pattern="Amount"/>
)")
                     .arg(x)
                     .arg(m < 12 ? QStringLiteral("M%1").arg(m + 1) : QStringLiteral("Total"));
    }
    return QStringLiteral(R"xml(<report name="Income Tax EA Detail" page="A4" orientation="landscape" margin="10" font="DejaVu Sans" size="7" master="Main">
  <band kind="page" height="17">
    <text x="0" y="0" w="180" h="6" size="12" bold="true">INCOME TAX EA DETAIL {Parameter.Year}</text>
    <text x="0" y="6" w="180" h="5" field="Profile.CompanyName"/>
    <text x="0" y="11" w="25" h="4" bold="true">Box</text>
%1    <line x1="0" y1="16" x2="277" y2="16"/>
  </band>
  <band kind="master" height="6">
    <text x="0" y="1" w="180" h="5" bold="true" field="Main.Name"/>
  </band>
  <band kind="detail" dataset="Detail1" height="4.5">
    <text x="2" y="0" w="23" h="4.5" field="Detail1.Col"/>
%2  </band>
</report>)xml")
        .arg(heads, cells);
}

struct TTaxFormGroup {
    const char* ReportID;
    std::function<const TBorangPrintedForm&()> Form;
};
const TTaxFormGroup kTaxFormGroups[] = {
    { rg_Tax_BorangEA_2005, []() -> const TBorangPrintedForm& { return TBorangPrintedForm::EA(2005); } },
    { rg_Tax_BorangEA_2008, []() -> const TBorangPrintedForm& { return TBorangPrintedForm::EA(2008); } },
    { rg_Tax_BorangEA_2016, []() -> const TBorangPrintedForm& { return TBorangPrintedForm::EA(2016); } },
    { rg_Tax_BorangEA_2021, []() -> const TBorangPrintedForm& { return TBorangPrintedForm::EA(2021); } },
    { rg_Tax_BorangEC_2009, []() -> const TBorangPrintedForm& { return TBorangPrintedForm::EC(2009); } },
    { rg_Tax_BorangEC_2016, []() -> const TBorangPrintedForm& { return TBorangPrintedForm::EC(2016); } },
    { rg_Tax_BorangEC_2021, []() -> const TBorangPrintedForm& { return TBorangPrintedForm::EC(2021); } },
};


const TRegistrationUnit kTaxFormTemplatesUnit(
    [] {
        for (const auto& g : kTaxFormGroups)
            TReportTemplates::Register(QLatin1String(g.ReportID), TaxFormTemplate(g.Form()));
        TReportTemplates::Register(QLatin1String(rg_Tax_EADtl_2021), TaxEADetailTemplate());
    },
    [] {
        for (const auto& g : kTaxFormGroups)
            TReportTemplates::UnRegister(QLatin1String(g.ReportID));
        TReportTemplates::UnRegister(QLatin1String(rg_Tax_EADtl_2021));
    });
} // namespace
