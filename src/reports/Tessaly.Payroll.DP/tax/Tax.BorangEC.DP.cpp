/*
 * Holds the EC box rules, the steps shared by the EC forms, and the full run for the 2016 and 2021
 * layouts. A run checks the layout, sums the pay lines into boxes, pivots them per employee, opens
 * the side data against the pivot and lets CompleteRow finish each row while the main set is
 * filled. Exempt allowances are taken out of B_1_a and listed line by line, with compensation for
 * loss of employment on a line after them. FPivot, FRoles, FResolver and the other members carry
 * the state from Process to CompleteRow, so they must be ready before FillMain.
 */
#include "Tax.BorangEC.DP.h"

#include "DB.FieldDefs.h"
#include "Exact.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.MY.TaxCodes.h"
#include "Payroll.Tax.BorangEC.h"

namespace ECBox {

// Director's fees and bonuses (DT, BO) count here without regard to the year they belong to.
const TTaxFormBoxRule B_1_a { "B_1_a", { "WA", "AL", "OT", "CO", "PL", "DT", "BO", "UL" }, {}, kTaxFormTaxBits };
// DT and BO are left out because the 2009 form adds them through rules of its own that test the
// year; listing them here as well would count them twice.
const TTaxFormBoxRule B_1_a_2009 { "B_1_a", { "WA", "AL", "OT", "CO", "PL", "UL" }, {}, kTaxFormTaxBits };
// These amounts are negative and share the box, so they lower it: 5,000 of pay and a deduction of
// -200 give 4,800.
const TTaxFormBoxRule B_1_a_PIType_DE { "B_1_a", { "DE" }, {}, kTaxFormTaxBits, false, kTaxFormDeductionNotZakat };
const TTaxFormBoxRule B_1_a_PIType_RC { "B_1_a", { "RC" } };
const TTaxFormBoxRule B_1_a_PIType_TB { "B_1_a", { "TB" }, { "TB.6000" }, kTaxFormTaxBits };
const TTaxFormBoxRule B_2_2 { "B_2_2", { "TB" }, { c_Tax_EC_BIK.begin(), c_Tax_EC_BIK.end() }, kTaxFormTaxBits };
const TTaxFormBoxRule B_3 { "B_3", { "TB" }, { "TB.4000" }, kTaxFormTaxBits };
// Takes the same code as B_3 under the box name of the 2009 layout.
const TTaxFormBoxRule B_3_1 { "B_3_1", { "TB" }, { "TB.4000" }, kTaxFormTaxBits };
const TTaxFormBoxRule C_1 { "C_1", { "PC", "PA" } };
const TTaxFormBoxRule C_2 { "C_2", { "TP" } };
// With a mask of 0, zakat is counted whatever the entry's tax marks are.
const TTaxFormBoxRule C_3 { "C_3", { "DE" }, {}, 0, false, kTaxFormDeductionZakat };
const TTaxFormBoxRule C_4_b { "C_4_b", { "TD" }, { "ZAKAT" } };
const TTaxFormBoxRule C_4_b_2020 { "C_4_b", { "TD" }, { "ZAKAT", "DEPARTURE.LEVY" } };
// Same codes as C_4_b_2020 under the 2021 box name, which has to agree with the zakat name in
// RolesOf.
const TTaxFormBoxRule C_5_b { "C_5_b", { "TD" }, { "ZAKAT", "DEPARTURE.LEVY" } };
const TTaxFormBoxRule D_1 { "D_1", { "EW", "EA" } };
const TTaxFormBoxRule D_2 { "D_2", { "SE" } };
const TTaxFormBoxRule D_2_2022 { "D_2", { "SE", "IE" } };
// E_XC and F_XC sum the same lines. The pivot column is named after the lines the layout lists
// compensation on, E since 2016 and F before.
const TTaxFormBoxRule E_PIType_XC { "E_XC", { "XC" }, {}, 0, true };
const TTaxFormBoxRule F_PIType_XC { "F_XC", { "XC" }, {}, 0, true };

TTaxFormBoxRules Form2016(const TTaxFormBoxRule& zakat)
{
    return { B_1_a, B_1_a_PIType_DE, B_1_a_PIType_RC, B_1_a_PIType_TB, B_2_2, B_3, C_1, C_2, C_3, zakat, D_1, D_2, E_PIType_XC };
}

// D_2 is missing on purpose: each year appends its own rule, and a second rule with SE in it would
// count SOCSO twice.
TTaxFormBoxRules Form2021() { return { B_1_a, B_1_a_PIType_DE, B_1_a_PIType_RC, B_1_a_PIType_TB, B_2_2, B_3, C_1, C_2, C_3, C_5_b, D_1, E_PIType_XC }; }

} // namespace ECBox

// --- Every EC form ---------------------------------------------------------------------

TDBReach TDP_Tax_BorangEC::Reach() const
{
    // PT_EC holds the stored entries of the form, and PT_TB the benefits whose names go into
    // B_2_1.
    return TDP_TaxForm::Reach().Reads({ QStringLiteral("PT_EC"), QStringLiteral("PT_TB") });
}

const QString TDP_Tax_BorangEC::CompensationLine = QStringLiteral("Employment Loss Compensation");

void TDP_Tax_BorangEC::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    // The year picks the layout, the pay lines and the list of exempt allowances, so the whole run
    // depends on this one value.
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    AddSelectionParams(params);
}

void TDP_Tax_BorangEC::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::DefineTables(broker, connection);
    // Process fills these tables; a form that needs more of them, such as the 2009 one, extends
    // this method and calls it first.
    DefineKeyTables(connection);
    DefineEmployeeTable(connection);
    DefineBoxTable(connection);
}

// Each Process calls this before it pumps any boxes. A year such as 2014 has the 2009 layout and
// is refused by a form whose LayoutYear is 2016.
void TDP_Tax_BorangEC::CheckLayout(int year) const
{
    const int layout = TBorangECFactory::New(year)->GetYear();
    if (layout != LayoutYear())
        throw EDataProcessorError(QStringLiteral("The EC form of %1 has the layout of %2, not of %3").arg(year).arg(layout).arg(LayoutYear()));
}

Currency TDP_Tax_BorangEC::FillExemptLines(const IMemDataSetPtr& main, IDS& exemptions, const char* prefix, Currency compensation)
{
    const QString line = QStringLiteral("%1_%2_%3").arg(QLatin1String(prefix));
    int n = 0;
    Currency total;
    for (exemptions.First(); !exemptions.Eof(); exemptions.Next()) {
        const Currency allowable = exemptions.FieldByName(QStringLiteral("TotalAllowable"))->AsCurrency();
        // Allowances beyond the last line are not listed but still count in the total, so B_1_a is
        // lowered by the full exempt amount.
        if (n < MaxExemptLines) {
            ++n;
            main->SetValue(line.arg(n).arg(1), TVariant(exemptions.FieldByName(QStringLiteral("Code"))->AsString()));
            main->SetValue(line.arg(n).arg(2), TVariant(allowable));
        }
        total += allowable;
    }
    if (!compensation.IsZero()) {
        ++n;
        main->SetValue(line.arg(n).arg(1), TVariant(CompensationLine));
        main->SetValue(line.arg(n).arg(2), TVariant(compensation));
    }
    // Compensation is not part of the result, because the callers subtract it from B_1_a, which
    // never held it: the example above returns 3,000.
    return total;
}

// The list depends on the year alone, not on the chosen employees. Values are set by position, so
// the order of the AddField calls must match the indexes 0 to 2 below.
IMemDataSetPtr TDP_Tax_BorangEC::NewExemptedAllowance(int year)
{
    const IMemDataSetPtr ds = TMemDataSet::New(QStringLiteral("ExemptedAllowance"));
    ds->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 20));
    ds->AddField(NewFieldDef(QStringLiteral("Alias"), TFieldType::String, 60));
    ds->AddField(NewFieldDef(QStringLiteral("MaxValue"), TFieldType::Decimal, 0, 2));
    const IXMLTaxitemsTypePtr items = TMY_Payroll_TaxItem::GetTaxAllowanceXML(year);
    for (int i = 0; i < items->Count(); ++i) {
        const IXMLTaxitemTypePtr item = items->Get_Taxitem(i);
        ds->Append();
        ds->SetValue(0, TVariant(item->Get_Id()));
        ds->SetValue(1, TVariant(item->Get_Alias()));
        ds->SetValue(2, TVariant(item->Get_Maxvalue()));
        ds->Post();
    }
    ds->First();
    return ds;
}

const TTaxFormParticulars& TDP_Tax_BorangEC::Particulars(int layout)
{
    using TFrom = TTaxFormParticular::TFrom;
    // The two lists below start from copies of this one. It must stay above them, as static locals
    // are built in the order the code reaches them.
    static const TTaxFormParticulars heading {
        { "HD_1", TFrom::Employee, "EASerialNo" },
        { "HD_2", TFrom::Profile, "TAX_EmployerNo" },
        { "HD_3", TFrom::Employee, "TaxNo" },
        { "HD_4", TFrom::Employee, "TaxBranch" },
        { "A_1", TFrom::Employee, "Name" },
        { "A_2", TFrom::Department },
        { "A_3", TFrom::Employee, "JobTitle" },
        { "A_4", TFrom::Employee, "Code" },
    };
    static const TTaxFormParticulars form2009 = [] {
        TTaxFormParticulars p = heading;
        p.insert(p.end(), { { "A_5", TFrom::Employee, "NewIC" }, { "A_6", TFrom::Employee, "OldIC" }, { "A_7", TFrom::Employee, "EPFNo" },
                              { "A_8_a", TFrom::Joined }, { "A_8_b", TFrom::Left } });
        return p;
    }();
    static const TTaxFormParticulars form2016 = [] {
        TTaxFormParticulars p = heading;
        // A_5 has two sources, the identity card and the passport. A_8 is left out because
        // CompleteRow writes the number of children there, while the 2009 list uses A_8_a and
        // A_8_b for dates.
        p.insert(p.end(), { { "A_5", TFrom::Employee, "NewIC" }, { "A_5", TFrom::Employee, "Passport" }, { "A_6", TFrom::Employee, "EPFNo" },
                              { "A_7", TFrom::Employee, "SOCSONo" }, { "A_9_a", TFrom::Joined }, { "A_9_b", TFrom::Left } });
        return p;
    }();
    // Any layout but 2009 gets the second list, so 2016 and 2021 share it.
    return layout == 2009 ? form2009 : form2016;
}

// --- The 2016 and 2021 layouts ---------------------------------------------------------

void TDP_Tax_BorangEC_Since2016::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_BorangEC::BeforeProcess(broker, connection);
    // Only the forms since 2016 run this: their CompleteRow takes the children and the child
    // relief from the category, so it has to be ready before Process.
    RunTaxCategory(broker, GetParams().AsInteger(QStringLiteral("Year")));
}

TDP_Tax_BorangEC_Since2016::TRoles TDP_Tax_BorangEC_Since2016::RolesOf(int layout)
{
    if (layout >= 2021)
        return { "C_5_b", "C_5_a", "C_6" };
    return { "C_4_b", "C_4_a", "C_5" };
}

void TDP_Tax_BorangEC_Since2016::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_BorangEC::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    CheckLayout(year);
    // After CheckLayout, LayoutYear is also the layout of the year. The roles are needed from here
    // on, first for the zakat column of the pivot.
    FRoles = RolesOf(LayoutYear());

    SelectEmployees(connection);
    Pump(connection, year, BoxRules());
    // This adds employees who have an EC record but no pay lines in the year.
    PumpStoredFormEmployees(connection, year, QStringLiteral("PT_EC"), QStringLiteral("ECYear"));

    // D_2 is listed although Form2021 has no rule for it; the years' own rules fill it. E_XC is
    // there for CompleteRow, not as a box to print.
    FPivot = Pivot(connection, { "B_1_a", "B_2_2", "B_3", "C_1", "C_2", "C_3", QString::fromLatin1(FRoles.Zakat), "D_1", "D_2", "E_XC" });
    const IDataSourcePtr source = TDataSourceFactory::New(FPivot);
    // First, as the allowances' and reliefs' working set of every employee
    // is then gone before the others are read.
    OpenExemptionsAndReliefs(connection, year, source);
    OpenCategoryDetails(connection, source);
    OpenParticulars(connection, source);
    FYear = year;
    FStoredForms = OpenStoredForms(connection, year, TPayrollFormCatalog::EC, QStringLiteral("PT_EC"), source);
    FBenefits = OpenDescriptions(connection, year, ECBox::B_2_2, "PT_TB", false, source);

    const IMemDataSetPtr main = NewLayoutMain(*FPivot, TPayrollFormCatalog::EC, year);
    // The year's calculators, once for the run; a year without its statute
    // plug-in stops here, before anything is published.
    FResolver.emplace(year);
    FChildRelief = NewPayrollProcessorFactory_MY(year)->NewTaxParams()->GetChildRelief();
    FillMain(main, *FPivot, { QStringLiteral("E_XC") });
    // The pivot is kept until the rows are filled, since CompleteRow reads E_XC from it; only then
    // can it go.
    FPivot.reset();
    FStoredForms.reset();
    FBenefits.reset();
    const IMemDataSetPtr allowances = NewExemptedAllowance(year);

    PublishForm(connection, main);
    // Added after PublishForm, so this list follows the items published there, unlike in the 2009
    // form.
    GetDataItems().Add(QStringLiteral("ExemptedAllowance"), allowances);
}

// Runs for one employee at a time, with the details following the pivot's current row. The stored
// entries must stay the last step, as they replace calculated fields.
void TDP_Tax_BorangEC_Since2016::CompleteRow(const IMemDataSetPtr& main)
{
    const QString employee = main->FieldByName(QStringLiteral("Employee"))->AsString();

    const auto [category, children] = CurrentCategory(*FResolver);
    main->SetValue(QStringLiteral("A_8"), TVariant(Currency::FromUnits(children)));
    // Without a category the relief is zero. Two children at 2,000 each give 4,000, written as
    // -4,000; the product is exact and rounded once, to four decimals.
    const Currency relief = category.isEmpty() ? Currency()
                                               : (Exact(TPCBCategory::ChildrenOf(category)) * Exact(FChildRelief)).ToCurrency(4, TRoundingMode::HalfEven);
    main->SetValue(QLatin1String(FRoles.ChildRelief), TVariant(-relief));

    // The exempt allowances are listed on the E lines and leave B_1_a.
    const Currency exempt = FillExemptLines(main, Exemptions(), "E", FPivot->FieldByName(QStringLiteral("E_XC"))->AsCurrency());
    // Only the allowances are subtracted: 60,000 with 3,000 exempt leaves 57,000, whatever
    // compensation was listed.
    main->SetValue(QStringLiteral("B_1_a"), TVariant(main->FieldByName(QStringLiteral("B_1_a"))->AsCurrency() - exempt));

    const Currency claimed = SumOf(Reliefs(), QStringLiteral("TotalClaimable"));
    // The positive total of the claims takes the sign of tax deductions, so 1,500 is written as
    // -1,500.
    main->SetValue(QLatin1String(FRoles.ReliefClaims), TVariant(claimed * TPI_Tax_Deduction::GetSign()));

    FillParticulars(main, Particulars(LayoutYear()), FYear);
    // B_2_1 names the benefits in kind B_2_2 holds.
    NameItems(main, "B_2_1", *FBenefits, [](IDS& items) { return items.FieldByName(QStringLiteral("Amount"))->AsCurrency() != Currency(); });
    FStoredForms->First();
    ApplyStoredForm(main, *FStoredForms, TPayrollFormCatalog::EC, employee);
}
