/*
 * Supplies the rows of the payroll lookups and the grid columns that show them. The TLP classes
 * either describe a database table (fields, conditions, sort order) or build an in-memory dataset
 * from catalogs, parameters, tax tables or code. The TLF classes give a form its caption and
 * columns. The two sides meet through field names alone, as plain strings, so renaming a field in
 * a dataset or table description means renaming it in the matching form too. Tax item rows are
 * kept in a shared cache by kind and year, and callers receive copies.
 */
#include "Payroll.Lookup.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <map>

#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Accounting.h"
#include "Payroll.Bank.h"
#include "Payroll.Common.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.MY.Tax.Items.XML.h"

// --- Master-data codes ---------------------------------------------------------

TLP_PR_Code::TLP_PR_Code(const TSetup& setup)
    : FSetup(setup)
{
}

// An empty name stands for a code table without a default flag. It follows the same HasDefault
// switch as TableRows(), so the field named here is also among the fields read.
QString TLP_PR_Code::DefaultField() const { return FSetup.HasDefault ? QStringLiteral("IsDefault") : QString(); }

ILookupNewEntryPtr TLP_PR_Code::EntryAction()
{
    // Both strings are read up to their terminating zero, the right as UTF-16 and the setup name
    // as Latin-1, so FSetup must point at terminated text that outlives this object's use of it.
    return TAction_Lookup_NewEntry::New(QString::fromUtf16(FSetup.RightID), QString::fromLatin1(FSetup.Setup));
}

QString TLP_PR_Code::View() const { return QString::fromLatin1(FSetup.View); }

// Describes the query for a plain code table from FSetup and two hooks, Conditions() and
// ExtraFields(). For TLP_PR_Contrib the table is PR_Contrib and the fields start Code,
// Description, IsDefault; for TLP_PR_CL, built without the flag, IsDefault is left out.
TLookupTableRows TLP_PR_Code::TableRows() const
{
    TLookupTableRows rows { QString::fromLatin1(FSetup.Table), { QStringLiteral("Code"), QStringLiteral("Description") }, Conditions() };
    if (FSetup.HasDefault)
        rows.Fields << QStringLiteral("IsDefault");
    // Fields a particular table needs beyond the common ones come in through this hook and are
    // placed last.
    rows.Fields << ExtraFields();
    // Added after the conditions of the derived class, so overriding Conditions() cannot bring
    // inactive codes back into the list. For TLP_PR_AL the result asks for AllowanceType = 1 as
    // well as IsActive = 1.
    rows.Equal.emplace_back(QStringLiteral("IsActive"), 1);
    return rows;
}

TLP_PR_AL::TLP_PR_AL()
    : TLP_PR_Code({ "PR_AL", "Allowance.LF", ar_Maintain_Allowance, "NewAllowance" })
{
}
TLookupFlags TLP_PR_AL::Conditions() const { return { { QStringLiteral("AllowanceType"), 1 } }; }

TLP_PR_CL::TLP_PR_CL() : TLP_PR_Code({ "PR_CL", "Claim.LF", ar_Maintain_Claim, "NewClaim" }) {}
TLP_PR_CO::TLP_PR_CO() : TLP_PR_Code({ "PR_CO", "Commission.LF", ar_Maintain_Commission, "NewCommission" }) {}
// The trailing true sets HasDefault. Use it just for a table that has an IsDefault column, since
// the field is then requested by name, and give the matching form LookupCodeColumns().
TLP_PR_Contrib::TLP_PR_Contrib() : TLP_PR_Code({ "PR_Contrib", "Contribution.LF", ar_Maintain_Contribution, "NewContribution", true }) {}
TLP_PR_DE::TLP_PR_DE() : TLP_PR_Code({ "PR_DE", "Deduction.LF", ar_Maintain_Deduction, "NewDeduction" }) {}
TLP_PR_FR::TLP_PR_FR() : TLP_PR_Code({ "PR_FR", "Frequency.LF", ar_Maintain_Frequency, "NewFrequency", true }) {}
TLP_PR_OT::TLP_PR_OT() : TLP_PR_Code({ "PR_OT", "Overtime.LF", ar_Maintain_Overtime, "NewOvertime" }) {}
// Wages are read from HR_WA, unlike the other code tables here, whose names start with PR_.
TLP_PR_Wages::TLP_PR_Wages() : TLP_PR_Code({ "HR_WA", "Wages.LF", ar_Maintain_Wages, "NewWages", true }) {}
TLP_PR_PM::TLP_PR_PM() : TLP_PR_Code({ "PR_PM", "PaymentMethod.LF", ar_Maintain_Payment_Method, "NewPaymentMethod", true }) {}

TLookupFlags TLP_PR_PM::Conditions() const
{
    // A negative pay type means no narrowing: the list then holds the active payment methods of
    // all pay types. Zero and above are real values and become a PayType condition beside IsActive
    // = 1, as the cash, cheque and transfer variants below intend.
    if (GetPayType() < 0)
        return {};
    return { { QStringLiteral("PayType"), GetPayType() } };
}
int TLP_PR_PM_XF::GetPayType() const { return pt_Transfer; }
int TLP_PR_PM_Cheque::GetPayType() const { return pt_Cheque; }
int TLP_PR_PM_Cash::GetPayType() const { return pt_Cash; }

TLookupTableRows TLP_PT_Process::TableRows() const
{
    // Newest runs come first: 2024 month 12, then 2024 month 11, then 2023 month 12, with the
    // later process date first inside one month. There is no IsActive condition here, as this
    // description does not go through TLP_PR_Code.
    TLookupTableRows rows { QStringLiteral("PT_PROCESS"), {}, {}, { QStringLiteral("PayYear DESC"), QStringLiteral("PayMonth DESC"), QStringLiteral("ProcDate DESC") } };
    // The columns of TLF_PT_Process use exactly these names, hidden ones included, so a field
    // dropped here leaves a column there without data.
    for (const char* f : { "PRKey", "Description1", "Description2", "Ref1", "Ref2", "Frequency", "ProcDate", "DateFrom", "DateTo", "PayYear", "PayMonth" })
        rows.Fields << QString::fromLatin1(f);
    return rows;
}

// --- Banks ------------------------------------------------------------------------

IMemDataSetPtr TLP_Bank::DS(const IDataSnapBrokerPtr&)
{
    // The rows come from the bank catalog in the program, so the broker argument is not used and
    // the dataset is built afresh on each call.
    auto rows = TMemDataSet::New(QStringLiteral("Bank"));
    rows->AddField(TextField(QStringLiteral("Code"), 6));
    rows->AddField(TextField(QStringLiteral("Alias"), 60));
    rows->AddField(TextField(QStringLiteral("Name"), 160));
    TBankCatalog::ForEach(
        [&](const QString& code, const QString& alias, const QString& name) {
            // The one point where a derived lookup narrows the list. It is asked before Append(),
            // so a refused bank leaves no half-filled row behind.
            if (!IsAllow(code))
                return;
            rows->Append();
            rows->SetValue(QStringLiteral("Code"), code);
            rows->SetValue(QStringLiteral("Alias"), alias);
            rows->SetValue(QStringLiteral("Name"), name);
            rows->Post();
        },
        false);
    // Sorted once after filling, by the field TLF_Bank shows first; the order in which the catalog
    // hands out banks therefore does not matter.
    rows->Sort(QStringLiteral("Alias"));
    return rows;
}

namespace {
// One two-digit division and the letter of the section it belongs to. Code is text because a
// number would lose the leading zero of "01".
struct TMSICDivision {
    const char* Section;
    const char* Code;
    const char* Description;
};
// Kept in ascending code order, which is the order the user sees, because TLP_MSIC::DS() does not
// sort. The gaps, such as 04, 34 and 40, belong to the classification. Texts are read as Latin-1
// and have to fit the field widths declared in DS(): one character for the section and 160 for the
// description.
const TMSICDivision kMSICDivisions[] = {
    { "A", "01", "Crop and animal production, hunting and related service activities" },
    { "A", "02", "Forestry and logging" },
    { "A", "03", "Fishing and aquaculture" },
    { "B", "05", "Mining of coal and lignite" },
    { "B", "06", "Extraction of crude petroleum and natural gas" },
    { "B", "07", "Mining of metal ores" },
    { "B", "08", "Other mining and quarrying" },
    { "B", "09", "Mining support service activities" },
    { "C", "10", "Manufacture of food products" },
    { "C", "11", "Manufacture of beverages" },
    { "C", "12", "Manufacture of tobacco products" },
    { "C", "13", "Manufacture of textiles" },
    { "C", "14", "Manufacture of wearing apparel" },
    { "C", "15", "Manufacture of leather and related products" },
    { "C", "16", "Manufacture of wood and of products of wood and cork, except furniture" },
    { "C", "17", "Manufacture of paper and paper products" },
    { "C", "18", "Printing and reproduction of recorded media" },
    { "C", "19", "Manufacture of coke and refined petroleum products" },
    { "C", "20", "Manufacture of chemicals and chemical products" },
    { "C", "21", "Manufacture of basic pharmaceutical products and pharmaceutical preparations" },
    { "C", "22", "Manufacture of rubber and plastics products" },
    { "C", "23", "Manufacture of other non-metallic mineral products" },
    { "C", "24", "Manufacture of basic metals" },
    { "C", "25", "Manufacture of fabricated metal products, except machinery and equipment" },
    { "C", "26", "Manufacture of computer, electronic and optical products" },
    { "C", "27", "Manufacture of electrical equipment" },
    { "C", "28", "Manufacture of machinery and equipment n.e.c." },
    { "C", "29", "Manufacture of motor vehicles, trailers and semi-trailers" },
    { "C", "30", "Manufacture of other transport equipment" },
    { "C", "31", "Manufacture of furniture" },
    { "C", "32", "Other manufacturing" },
    { "C", "33", "Repair and installation of machinery and equipment" },
    { "D", "35", "Electricity, gas, steam and air conditioning supply" },
    { "E", "36", "Water collection, treatment and supply" },
    { "E", "37", "Sewerage" },
    { "E", "38", "Waste collection, treatment and disposal activities; materials recovery" },
    { "E", "39", "Remediation activities and other waste management services" },
    { "F", "41", "Construction of buildings" },
    { "F", "42", "Civil engineering" },
    { "F", "43", "Specialized construction activities" },
    { "G", "45", "Wholesale and retail trade and repair of motor vehicles and motorcycles" },
    { "G", "46", "Wholesale trade, except of motor vehicles and motorcycles" },
    { "G", "47", "Retail trade, except of motor vehicles and motorcycles" },
    { "H", "49", "Land transport and transport via pipelines" },
    { "H", "50", "Water transport" },
    { "H", "51", "Air transport" },
    { "H", "52", "Warehousing and support activities for transportation" },
    { "H", "53", "Postal and courier activities" },
    { "I", "55", "Accommodation" },
    { "I", "56", "Food and beverage service activities" },
    { "J", "58", "Publishing activities" },
    { "J", "59", "Motion picture, video and television programme production, sound recording and music publishing activities" },
    { "J", "60", "Programming and broadcasting activities" },
    { "J", "61", "Telecommunications" },
    { "J", "62", "Computer programming, consultancy and related activities" },
    { "J", "63", "Information service activities" },
    { "K", "64", "Financial service activities, except insurance/takaful and pension funding" },
    { "K", "65", "Insurance/takaful, reinsurance/retakaful and pension funding, except compulsory social security" },
    { "K", "66", "Activities auxiliary to financial service and insurance/takaful activities" },
    { "L", "68", "Real estate activities" },
    { "M", "69", "Legal and accounting activities" },
    { "M", "70", "Activities of head offices; management consultancy activities" },
    { "M", "71", "Architectural and engineering activities; technical testing and analysis" },
    { "M", "72", "Scientific research and development" },
    { "M", "73", "Advertising and market research" },
    { "M", "74", "Other professional, scientific and technical activities" },
    { "M", "75", "Veterinary activities" },
    { "N", "77", "Rental and leasing activities" },
    { "N", "78", "Employment activities" },
    { "N", "79", "Travel agency, tour operator, reservation service and related activities" },
    { "N", "80", "Security and investigation activities" },
    { "N", "81", "Services to buildings and landscape activities" },
    { "N", "82", "Office administrative, office support and other business support activities" },
    { "O", "84", "Public administration and defence; compulsory social security" },
    { "P", "85", "Education" },
    { "Q", "86", "Human health activities" },
    { "Q", "87", "Residential care activities" },
    { "Q", "88", "Social work activities without accommodation" },
    { "R", "90", "Creative, arts and entertainment activities" },
    { "R", "91", "Libraries, archives, museums and other cultural activities" },
    { "R", "92", "Gambling and betting activities" },
    { "R", "93", "Sports activities and amusement and recreation activities" },
    { "S", "94", "Activities of membership organisations" },
    { "S", "95", "Repair of computers and personal and household goods" },
    { "S", "96", "Other personal service activities" },
    { "T", "97", "Activities of households as employers of domestic personnel" },
    { "T", "98", "Undifferentiated goods- and services-producing activities of private households for own use" },
    { "U", "99", "Activities of extraterritorial organisations and bodies" },
};
} // namespace

// Turns the constant table into rows, one per division, each repeating its section letter: 10 to
// 33 all carry "C". No parameter or broker is involved, so the list is the same on each call.
IMemDataSetPtr TLP_MSIC::DS(const IDataSnapBrokerPtr&)
{
    auto rows = TMemDataSet::New(QStringLiteral("MSIC"));
    rows->AddField(TextField(QStringLiteral("Code"), 10));
    rows->AddField(TextField(QStringLiteral("Description"), 160));
    rows->AddField(TextField(QStringLiteral("Section"), 1));
    for (const auto& d : kMSICDivisions) {
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), QString::fromLatin1(d.Code));
        rows->SetValue(QStringLiteral("Description"), QString::fromLatin1(d.Description));
        rows->SetValue(QStringLiteral("Section"), QString::fromLatin1(d.Section));
        rows->Post();
    }
    return rows;
}

// TLP_Bank::DS() asks this for each bank it walks through, so the giro lookup lists the banks
// found in both catalogs. A giro code that the bank catalog lacks does not appear.
bool TLP_Bank_Giro::IsAllow(const QString& bankCode) const { return TBankGiroCatalog::Contains(bankCode); }

IMemDataSetPtr TLP_GL_Account::DS(const IDataSnapBrokerPtr&)
{
    auto rows = TMemDataSet::New(QStringLiteral("GLAccount"));
    rows->AddField(TextField(QStringLiteral("Code"), 20));
    rows->AddField(TextField(QStringLiteral("Description"), 200));
    // The caller passes the chart of accounts itself as serialized bytes in the first parameter;
    // nothing is fetched here.
    const TVariant chart = Param(0);
    // A null parameter or one of another kind gives an empty dataset rather than an error. The
    // fields are added before this test so that the columns of TLF_GL_Account still find them.
    if (chart.GetKind() != TVariant::Kind::Bytes)
        return rows;
    // Accounts keep the order they have in the decoded chart; no sorting or filtering is applied.
    for (const Accounting::TAccount& a : Accounting::TGL_ACC::FromBytes(chart.AsBytes()).Accounts) {
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), a.Code);
        rows->SetValue(QStringLiteral("Description"), a.Description);
        rows->Post();
    }
    return rows;
}

// --- Tax items of a year ---------------------------------------------------------

namespace {
// The rows of each kind and year read so far. Lookups run on the screen's
// thread only.
std::map<std::pair<int, int>, IMemDataSetPtr>& TaxItemLookupCache()
{
    // Lives until the program ends, and nothing here removes an entry, so tax items of a year are
    // read once per run. Access is not locked, which is why the one-thread rule above must hold.
    static std::map<std::pair<int, int>, IMemDataSetPtr> cache;
    return cache;
}
} // namespace

// Serves benefits, deductions and allowances alike, with Kind() choosing the source and the
// fields. The first call for a kind and year reads the items into the cache; later calls just copy
// them.
IMemDataSetPtr TLP_PR_TaxItem::DS(const IDataSnapBrokerPtr&)
{
    // A missing year becomes 0 and is looked up and cached under 0 like any other year.
    const int year = Param(0).IsNull() ? 0 : Param(0).AsInteger();
    // Kind is part of the key because the same year has different items, and even different
    // fields, per kind: benefits and deductions of 2024 are two separate entries.
    const auto key = std::make_pair(int(Kind()), year);
    // Indexing creates an empty entry when the key is new. The reference stays valid because a
    // std::map does not move its elements.
    IMemDataSetPtr& cached = TaxItemLookupCache()[key];
    if (!cached) {
        auto rows = TMemDataSet::New(QStringLiteral("TaxItem"));
        rows->AddField(TextField(QStringLiteral("Code"), 20));
        rows->AddField(TextField(QStringLiteral("Alias"), 50));
        rows->AddField(TextField(QStringLiteral("Description"), 1024));
        // Benefits carry no upper limit, so their rows have no MaxValue field. The same flag
        // guards the SetValue() below, and TLF_PR_TB accordingly has no such column.
        const bool capped = Kind() != TKind::Benefit;
        if (capped)
            rows->AddField(DecimalField(QStringLiteral("MaxValue"), 4));
        // Anything that is neither Benefit nor Deduction is read as an allowance, so a new kind
        // needs its own branch here.
        const IXMLTaxitemsTypePtr items = Kind() == TKind::Benefit ? TMY_Payroll_TaxItem::GetTaxBenefitXML(year)
            : Kind() == TKind::Deduction                          ? TMY_Payroll_TaxItem::GetTaxDeductionXML(year)
                                                                  : TMY_Payroll_TaxItem::GetTaxAllowanceXML(year);
        for (int i = 0; i < items->Count(); ++i) {
            const auto item = items->Get_Taxitem(i);
            rows->Append();
            rows->SetValue(QStringLiteral("Code"), item->Get_Id());
            rows->SetValue(QStringLiteral("Alias"), item->Get_Alias());
            rows->SetValue(QStringLiteral("Description"), item->Get_Text());
            if (capped)
                rows->SetValue(QStringLiteral("MaxValue"), item->Get_Maxvalue());
            rows->Post();
        }
        // Stored only when all rows are in. If reading throws, the entry stays empty and the next
        // call tries again instead of serving a partial list.
        cached = rows;
    }
    // The caller owns what it is given: a copy of the year's rows.
    auto copy = TMemDataSet::New(QStringLiteral("TaxItem"));
    // Copied on the first call too, so the cached dataset itself never leaves this method. A
    // caller can move its cursor, sort or edit without disturbing other lookups of that year.
    copy->CopyFrom(*cached);
    copy->First();
    return copy;
}

// --- Child relief of a year ------------------------------------------------------

IMemDataSetPtr TLP_PR_TaxDeductChild::DS(const IDataSnapBrokerPtr&)
{
    // As with the tax items, a missing year is passed on as 0. Unlike them, these rows are worked
    // out anew on each call.
    const int year = Param(0).IsNull() ? 0 : Param(0).AsInteger();
    auto rows = TMemDataSet::New(QStringLiteral("TaxDeductChild"));
    rows->AddField(TextField(QStringLiteral("Code"), 20));
    rows->AddField(TextField(QStringLiteral("Description"), 250));
    rows->AddField(DecimalField(QStringLiteral("Deduction"), 2));
    // The factory for the year is asked for its Malaysian interface; the result is null when it
    // does not offer one, and the list is then empty but has its fields.
    const auto factory = Supports<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(year));
    if (!factory) // no statute-year plug-in at all: no categories to offer
        return rows;
    const auto calculator = factory->NewTaxDeductChild_Calculator(year);
    factory->NewTaxDeductChild_Provider()->ForEach([&](const TTaxDeductChild& category) {
        // Each category is tried out with an array of a single child that carries its tax code, so
        // the figure shown comes from the calculator for that year and is not a second table to
        // maintain.
        const TChildArray one { TChild::New(TDateTime(), category.TaxCode, Currency::FromUnits(1), 0) };
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), category.TaxCode);
        rows->SetValue(QStringLiteral("Description"), category.Description);
        // Despite the method's name the result is stored as a decimal with two places in
        // Deduction, the value the form shows for the category.
        rows->SetValue(QStringLiteral("Deduction"), calculator->GetNumberOfChildren(one));
        rows->Post();
    });
    rows->First();
    return rows;
}

// --- Forms --------------------------------------------------------------------------

namespace {
// The field name must match one in the rows the form is given. A column with visible set to false
// is still part of the form but starts hidden, as Code does in the bank and tax item forms.
TLookupColumn PRColumn(const char* field, const char* caption, bool visible = true)
{
    TLookupColumn c { QString::fromLatin1(field), QString::fromLatin1(caption) };
    c.Visible = visible;
    return c;
}
// For the two tax item kinds whose rows have a MaxValue field, deductions and allowances. Right
// alignment keeps the figures under each other.
TLookupColumn PRMaxValue()
{
    TLookupColumn c = PRColumn("MaxValue", "Max Value");
    c.DisplayFormat = TDisplayFormat::AmountInBracketsOrDash();
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}
// For lists without a default flag. The four code tables set up with HasDefault (contribution,
// frequency, payment method and wages) take LookupCodeColumns() instead, so changing the flag on
// one side calls for changing the columns on the other.
TLookupColumns PRCodeDescription() { return { PRColumn("Code", "Code"), PRColumn("Description", "Description") }; }
// A date column wide enough for "31/12/2024" whole.
TLookupColumn PRDate(const char* field, const char* caption, bool visible = true)
{
    TLookupColumn c = PRColumn(field, caption, visible);
    // Measured in the application's font instead of fixed, so it follows font size; zeros stand in
    // for the digits and 24 pixels are added as margin. The QApplication must exist already, which
    // holds while a form is being constructed.
    c.Width = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("00/00/0000")) + 24;
    return c;
}
} // namespace

TLF_PR_AL::TLF_PR_AL(QWidget* owner) : TLookupForm(owner, QStringLiteral("Allowance"), PRCodeDescription()) {}
// Users see alias and name; the code stays available in the row as a hidden column. Alias comes
// first to agree with the sort order of TLP_Bank.
TLF_Bank::TLF_Bank(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Bank"), { PRColumn("Alias", "Alias"), PRColumn("Name", "Name"), PRColumn("Code", "Code", false) })
{
}
TLF_MSIC::TLF_MSIC(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Industry Code"), { PRColumn("Code", "Code"), PRColumn("Description", "Description"), PRColumn("Section", "Section") })
{
}
TLF_PR_CL::TLF_PR_CL(QWidget* owner) : TLookupForm(owner, QStringLiteral("Claim"), PRCodeDescription()) {}
TLF_PR_CO::TLF_PR_CO(QWidget* owner) : TLookupForm(owner, QStringLiteral("Commission"), PRCodeDescription()) {}
TLF_PR_Contrib::TLF_PR_Contrib(QWidget* owner) : TLookupForm(owner, QStringLiteral("Contribution"), LookupCodeColumns()) {}
TLF_PR_DE::TLF_PR_DE(QWidget* owner) : TLookupForm(owner, QStringLiteral("Deduction"), PRCodeDescription()) {}
TLF_PR_FR::TLF_PR_FR(QWidget* owner) : TLookupForm(owner, QStringLiteral("Frequency"), LookupCodeColumns()) {}
TLF_PR_OT::TLF_PR_OT(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Overtime"), [] {
        // The lambda is called on the spot because the base constructor needs the finished column
        // list. Rate is not among the common fields of TLP_PR_Code, so the overtime lookup has to
        // supply it as an extra field.
        TLookupColumns c = PRCodeDescription();
        // "1.50 x": the times of the hourly rate the code pays.
        TLookupColumn rate = PRColumn("Rate", "Rate");
        rate.DisplayFormat = QStringLiteral("0.00 x");
        rate.Alignment = Qt::AlignRight | Qt::AlignVCenter;
        c.push_back(rate);
        return c;
    }())
{
}
TLF_PR_PM::TLF_PR_PM(QWidget* owner) : TLookupForm(owner, QStringLiteral("Payment Method"), LookupCodeColumns()) {}
TLF_PR_Wages::TLF_PR_Wages(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Wages"), [] {
        TLookupColumns c = LookupCodeColumns();
        // Puts the unit in third place, behind the first two common columns and before whatever
        // follows them. LookupCodeColumns() must return at least two columns, or this position
        // lies past the end. UOM, like the overtime rate, has to come from the extra fields.
        c.insert(c.begin() + 2, PRColumn("UOM", "UOM"));
        return c;
    }())
{
}
// A run of no frequency (the month end's) pays employees of every
// frequency; a year and a key read as numbers of their own, not amounts.
TLF_PT_Process::TLF_PT_Process(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Process"), [] {
        TLookupColumn frequency = PRColumn("Frequency", "Frequency");
        frequency.NullText = QStringLiteral("All");
        TLookupColumn year = PRColumn("PayYear", "Year");
        // Plain digits, so a year shows as 2024 and not as 2,024.00.
        year.DisplayFormat = QStringLiteral("0");
        TLookupColumn key = PRColumn("PRKey", "PRKey", false);
        key.DisplayFormat = QStringLiteral("0");
        // Five of the eleven columns start hidden: the key, the second description, both
        // references and the process date. The rows are still sorted by process date within a
        // month, so two runs of one month can appear in an order that the visible columns do not
        // explain.
        return TLookupColumns { PRColumn("Description1", "Description"), frequency, PRDate("DateFrom", "Date From"), PRDate("DateTo", "Date To"), year,
            PRColumn("PayMonth", "Month"), key, PRColumn("Description2", "Description 2", false), PRColumn("Ref1", "Ref 1", false),
            PRColumn("Ref2", "Ref 2", false), PRDate("ProcDate", "Process Date", false) };
    }())
{
}
// Has no Max Value column because TLP_PR_TaxItem leaves that field out for benefits.
TLF_PR_TB::TLF_PR_TB(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Tax Benefit"), { PRColumn("Alias", "Alias"), PRColumn("Description", "Description"), PRColumn("Code", "Code", false) })
{
}
// Shows deduction rows, which do have MaxValue. The item's identifier is kept in the hidden Code
// column, while the user reads the alias.
TLF_PR_TD::TLF_PR_TD(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Optional Tax Relief"),
          { PRColumn("Alias", "Alias"), PRColumn("Description", "Description"), PRMaxValue(), PRColumn("Code", "Code", false) })
{
}
TLF_PR_TA::TLF_PR_TA(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Tax Exempted Allowance"),
          { PRColumn("Alias", "Alias"), PRColumn("Description", "Description"), PRMaxValue(), PRColumn("Code", "Code", false) })
{
}
// Deduction shows what TLP_PR_TaxDeductChild worked out for one child of the category.
TLF_PR_TaxDeductChild::TLF_PR_TaxDeductChild(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Tax Deduct Child"), { PRColumn("Code", "Code"), PRColumn("Description", "Description"), PRColumn("Deduction", "Deduction") })
{
}
// Code and Description are the two fields TLP_GL_Account defines even when no chart was passed, so
// the form then opens with an empty grid.
TLF_GL_Account::TLF_GL_Account(QWidget* owner) : TLookupForm(owner, QStringLiteral("GL Account"), PRCodeDescription()) {}
