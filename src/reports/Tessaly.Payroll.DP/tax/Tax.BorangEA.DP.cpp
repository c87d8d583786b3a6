/*
 * Works out the EA rows in two stages: box rules turn the year's pay lines into sums per employee,
 * then each row is completed with figures that no single pay line gives. Process selects the
 * employees, pumps and pivots the boxes, opens the side data against that pivot and fills the main
 * set, during which CompleteRow reads the members Process has prepared. Those members therefore
 * have to be set before FillMain and may be released only after it. The box names that move
 * between layouts are kept in FRoles, so the same code serves 2016 and 2021.
 */
#include "Tax.BorangEA.DP.h"

#include "DB.FieldDefs.h"
#include "Exact.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.MY.TaxCodes.h"
#include "Payroll.Tax.BorangEA.h"

namespace EABox {

namespace {
std::vector<const char*> BenefitsInKind() { return { c_Tax_BIK.begin(), c_Tax_BIK.end() }; }
} // namespace

// Rules naming the same box add up in it. Wages of 5,000 under this rule and a taxable deduction
// of -200 under the next give a B_1_a of 4,800.
const TTaxFormBoxRule B_1_a { "B_1_a", { "WA", "PL", "OT", "UL" }, {}, kTaxFormTaxBits };
const TTaxFormBoxRule B_1_a_PIType_DE { "B_1_a", { "DE" }, {}, kTaxFormTaxBits, false, kTaxFormDeductionNotZakat };
const TTaxFormBoxRule B_1_b { "B_1_b", { "DT", "CO", "BO" }, {}, kTaxFormTaxBits };
const TTaxFormBoxRule B_1_c_2 { "B_1_c_2", { "AL" }, {}, kTaxFormTaxBits };
const TTaxFormBoxRule B_1_e { "B_1_e", { "TB" }, { "TB.6000" }, kTaxFormTaxBits };
const TTaxFormBoxRule B_3_2 { "B_3_2", { "TB" }, BenefitsInKind(), kTaxFormTaxBits };
const TTaxFormBoxRule B_4_2 { "B_4_2", { "TB" }, { "TB.5500" }, kTaxFormTaxBits };
const TTaxFormBoxRule B_6 { "B_6", { "RC" } };
const TTaxFormBoxRule D_1 { "D_1", { "PC", "PA" } };
const TTaxFormBoxRule D_2 { "D_2", { "TP" } };
// The mask is 0 here, so zakat counts whether or not the entry is marked for tax; the zakat filter
// keeps these lines apart from those that lower B_1_a.
const TTaxFormBoxRule D_3 { "D_3", { "DE" }, {}, 0, false, kTaxFormDeductionZakat };
const TTaxFormBoxRule D_4_b { "D_4_b", { "TD" }, { "ZAKAT" } };
const TTaxFormBoxRule D_4_b_2020 { "D_4_b", { "TD" }, { "ZAKAT", "DEPARTURE.LEVY" } };
// Takes the same codes as D_4_b_2020; only the box name differs, and it must match the zakat name
// RolesOf gives for the layout.
const TTaxFormBoxRule D_5_b { "D_5_b", { "TD" }, { "ZAKAT", "DEPARTURE.LEVY" } };
const TTaxFormBoxRule E_1_2 { "E_1_2", { "EW", "EA" } };
const TTaxFormBoxRule E_2 { "E_2", { "SE" } };
const TTaxFormBoxRule E_2_2022 { "E_2", { "SE", "IE" } };
const TTaxFormBoxRule F_1_PIType_XC { "F_1", { "XC" }, {}, 0, true };

using TFrom = TTaxFormParticular::TFrom;
// A_8 is absent because CompleteRow writes it from the tax category. FT_5 appears twice, with two
// profile fields as its sources.
const TTaxFormParticulars Particulars2016 {
    { "HD_1", TFrom::Employee, "EASerialNo" },
    { "HD_2", TFrom::Profile, "TAX_EmployerNo" },
    { "HD_3", TFrom::Employee, "TaxNo" },
    { "HD_4", TFrom::Employee, "TaxBranch" },
    { "A_1", TFrom::Employee, "Name" },
    { "A_2", TFrom::Employee, "JobTitle" },
    { "A_3", TFrom::Employee, "Code" },
    { "A_4", TFrom::Employee, "NewIC" },
    { "A_5", TFrom::Employee, "Passport" },
    { "A_6", TFrom::Employee, "EPFNo" },
    { "A_7", TFrom::Employee, "SOCSONo" },
    { "A_9_a", TFrom::Joined },
    { "A_9_b", TFrom::Left },
    { "E_1_1", TFrom::Fund, "E_1_2" },
    { "FT_1", TFrom::Today },
    { "FT_2", TFrom::Profile, "Officer_Name" },
    { "FT_3", TFrom::Profile, "Officer_JobTitle" },
    { "FT_4_1", TFrom::Profile, "CompanyName" },
    { "FT_4_2", TFrom::EmployerAddress },
    { "FT_5", TFrom::Profile, "Phone1" },
    { "FT_5", TFrom::Profile, "Officer_Phone" },
};

// A form with its own E_2 rule must pass withE2 as false. With both rules in the list SOCSO would
// be summed twice: -20 SOCSO and -8 EIS would give -48 instead of -28.
TTaxFormBoxRules Form2016(const TTaxFormBoxRule& zakat, bool withE2)
{
    TTaxFormBoxRules rules { B_1_a, B_1_a_PIType_DE, B_1_b, B_1_c_2, B_1_e, B_3_2, B_4_2, B_6, D_1, D_2, D_3, zakat, E_1_2 };
    if (withE2)
        rules.push_back(E_2);
    rules.push_back(F_1_PIType_XC);
    return rules;
}

} // namespace EABox

TDBReach TDP_Tax_BorangEA::Reach() const
{
    // PT_EA supplies the stored entries and the employees known only by them; PT_TB supplies the
    // wording of the benefits in B_3_1.
    return TDP_TaxForm::Reach().Reads({ QStringLiteral("PT_EA"), QStringLiteral("PT_TB") });
}

void TDP_Tax_BorangEA::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    // BeforeProcess and Process both read this value, the first for the tax category and the
    // second for the layout and the lines.
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    AddSelectionParams(params);
}

void TDP_Tax_BorangEA::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::DefineTables(broker, connection);
    // These working tables have to exist before Process selects employees and pumps boxes into
    // them.
    DefineKeyTables(connection);
    DefineEmployeeTable(connection);
    DefineBoxTable(connection);
}

void TDP_Tax_BorangEA::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::BeforeProcess(broker, connection);
    // The category has to be worked out before Process, as the number of children and the child
    // relief in CompleteRow are taken from it.
    RunTaxCategory(broker, GetParams().AsInteger(QStringLiteral("Year")));
}

// The members are filled by position and are all plain strings, so a swapped pair would still
// compile and put amounts in the wrong boxes. The order is zakat, child relief, relief claims: for
// 2016 that is D_4_b, D_5, D_4_a.
TDP_Tax_BorangEA::TRoles TDP_Tax_BorangEA::RolesOf(int layout)
{
    if (layout >= 2021)
        return { "D_5_b", "D_6", "D_5_a" };
    return { "D_4_b", "D_5", "D_4_a" };
}

void TDP_Tax_BorangEA::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    // The boxes of one layout do not fit another: a zakat box the layout
    // lacks would be dropped without a word.
    const int layout = TBorangEAFactory::New(year)->GetYear();
    // For example, 2022 has the 2021 layout, so a processor whose LayoutYear is 2016 stops here
    // before it reads any pay lines.
    if (layout != LayoutYear())
        throw EDataProcessorError(QStringLiteral("The EA form of %1 has the layout of %2, not of %3").arg(year).arg(layout).arg(LayoutYear()));
    FRoles = RolesOf(layout);
    FYear = year;

    SelectEmployees(connection);
    Pump(connection, year, BoxRules());
    // Employees with an EA record but no pay lines are added after the pump, so that they get a
    // row too.
    PumpStoredFormEmployees(connection, year, QStringLiteral("PT_EA"), QStringLiteral("EAYear"));

    // A box that a new rule sums into must be named here as well to become a column of the pivot.
    // The zakat name comes from FRoles, so FRoles has to be set first.
    const QStringList boxes { "B_1_a", "B_1_b", "B_1_c_2", "B_1_e", "B_3_2", "B_4_2", "B_6", "D_1", "D_2", "D_3", QString::fromLatin1(FRoles.Zakat),
        "E_1_2", "E_2", "F_1" };
    IMemDataSetPtr pivot = Pivot(connection, boxes);
    OpenSideData(connection, year, TDataSourceFactory::New(pivot));

    const IMemDataSetPtr main = NewLayoutMain(*pivot, TPayrollFormCatalog::EA, year);
    // The year's calculators, once for the run; a year without its statute
    // plug-in stops here, before anything is published.
    FResolver.emplace(year);
    // This is the relief for one child; CompleteRow multiplies it by the count in the employee's
    // category.
    FChildRelief = NewPayrollProcessorFactory_MY(year)->NewTaxParams()->GetChildRelief();
    // CompleteRow needs the resolver, the child relief and the side data, so this call stands
    // after all of them and before the resets.
    FillMain(main, *pivot);
    // Only what the form prints is held while it is printed.
    pivot.reset();
    FStoredForms.reset();
    FAllowances.reset();
    FBenefits.reset();
    PublishForm(connection, main);
}

// Everything opened here takes the pivot as its master, which is how CompleteRow can sum and read
// the current employee's rows without filtering by employee.
void TDP_Tax_BorangEA::OpenSideData(const IDBConnectionPtr& connection, int year, const IDataSourcePtr& pivot)
{
    // The year's allowances and reliefs first: only their yearly totals are
    // held, the working set of each employee going once he is worked out.
    OpenExemptionsAndReliefs(connection, year, pivot);
    OpenCategoryDetails(connection, pivot);
    OpenParticulars(connection, pivot);

    FStoredForms = OpenStoredForms(connection, year, TPayrollFormCatalog::EA, QStringLiteral("PT_EA"), pivot);
    // The descriptions are opened with the rule of the box they explain, so that the names and the
    // amount come from the same kind of lines.
    FAllowances = OpenDescriptions(connection, year, EABox::B_1_c_2, "PT_AL", true, pivot);
    FBenefits = OpenDescriptions(connection, year, EABox::B_3_2, "PT_TB", false, pivot);
}

void TDP_Tax_BorangEA::FillDescriptions(const IMemDataSetPtr& main)
{
    // An allowance is named where some of it is taxable: one without an
    // exemption, or one paid beyond its exempt amount.
    NameItems(main, "B_1_c_1", *FAllowances, [&](IDS& items) {
        const QString code = items.FieldByName(QStringLiteral("TaxCode"))->AsString().trimmed();
        const Currency paid = items.FieldByName(QStringLiteral("Amount"))->AsCurrency();
        // With 2,400 exempt under a code, 3,000 paid is named and 2,400 paid is not. An entry
        // without a code is named as soon as its amount is positive.
        return paid > Currency() && (code.isEmpty() || paid > SumOf(Exemptions(), QStringLiteral("TotalAllowable"), code));
    });
    // The test is for a non-zero amount, so a negative benefit is named too.
    NameItems(main, "B_3_1", *FBenefits, [](IDS& items) { return items.FieldByName(QStringLiteral("Amount"))->AsCurrency() != Currency(); });
}

// Calculated figures come first, then particulars and descriptions, and the stored entries last.
// Any step placed after ApplyStoredForm could overwrite what was entered by hand.
void TDP_Tax_BorangEA::CompleteRow(const IMemDataSetPtr& main)
{
    const QString employee = main->FieldByName(QStringLiteral("Employee"))->AsString();

    const auto [category, children] = CurrentCategory(*FResolver);
    main->SetValue(QStringLiteral("A_8"), TVariant(Currency::FromUnits(children)));

    // The count comes from the category, not from the A_8 figure, and an empty category gives no
    // relief. Three children at 2,000 each give 6,000, written as -6,000.
    const Currency relief = category.isEmpty() ? Currency()
                                               : (Exact(TPCBCategory::ChildrenOf(category)) * Exact(FChildRelief)).ToCurrency(4, TRoundingMode::HalfEven);
    main->SetValue(QLatin1String(FRoles.ChildRelief), TVariant(-relief));

    // Exempt allowances leave the allowances' box for the exempt amounts.
    const Currency exempt = SumOf(Exemptions(), QStringLiteral("TotalAllowable"));
    // The amount moves between two boxes and their sum stays the same: allowances of 3,000 with
    // 2,400 exempt leave 600 here, and an F_1 of 10,000 becomes 12,400.
    main->SetValue(QStringLiteral("B_1_c_2"), TVariant(main->FieldByName(QStringLiteral("B_1_c_2"))->AsCurrency() - exempt));
    main->SetValue(QStringLiteral("F_1"), TVariant(main->FieldByName(QStringLiteral("F_1"))->AsCurrency() + exempt));

    const Currency claimed = SumOf(Reliefs(), QStringLiteral("TotalClaimable"));
    // The claims are summed as positive amounts and take the sign of tax deductions, so 1,500
    // claimed is shown as -1,500.
    main->SetValue(QLatin1String(FRoles.ReliefClaims), TVariant(claimed * TPI_Tax_Deduction::GetSign()));

    FillParticulars(main, EABox::Particulars2016, FYear);
    FillDescriptions(main);
    FStoredForms->First();
    ApplyStoredForm(main, *FStoredForms, TPayrollFormCatalog::EA, employee);
}
