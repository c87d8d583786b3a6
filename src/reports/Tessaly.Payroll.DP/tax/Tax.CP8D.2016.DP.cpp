/*
 * Turns a year's pay lines into the CP8D rows from 2016 on, each layout supplying only its box
 * rules and extra boxes. Process pumps the rules' sums into a box table, pivots them to one row
 * per employee and has FillMain carry them into "Main". CompleteRow works out what no rule can
 * sum: category, children, reliefs and the shift of exempt allowances from C_I to C_M. Rows left
 * without remuneration are then dropped, and the head counts are set before the form is published.
 * The box table outlives the pivot because the head counts still query it.
 */
#include "Tax.CP8D.2016.DP.h"

#include "DB.FieldDefs.h"
#include "Exact.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.MY.TaxCodes.h"

namespace CP8DBox {

namespace {
std::vector<const char*> CP8DBenefitsInKind() { return { c_Tax_BIK.begin(), c_Tax_BIK.end() }; }
} // namespace

// The three C_I rules add up in one box. "TB" lines are listed here as well as under C_J, C_K and
// C_L, so those boxes show parts of C_I, not amounts beside it. The header's extern declarations
// give these constants external linkage, which the 2022 layout needs to use them.
const TTaxFormBoxRule I { "C_I", { "WA", "AL", "OT", "CO", "PL", "DT", "BO", "UL", "TB" }, {}, kTaxFormTaxBits, false, {}, true };
const TTaxFormBoxRule I_PIType_DE { "C_I", { "DE" }, {}, kTaxFormTaxBits, false, kTaxFormDeductionNotZakat, true };
const TTaxFormBoxRule I_PIType_RC { "C_I", { "RC" } };
const TTaxFormBoxRule J { "C_J", { "TB" }, CP8DBenefitsInKind(), kTaxFormTaxBits, false, {}, true };
const TTaxFormBoxRule K { "C_K", { "TB" }, { "TB.5500" }, kTaxFormTaxBits, false, {}, true };
const TTaxFormBoxRule L { "C_L", { "TB" }, { "TB.6000" }, kTaxFormTaxBits, false, {}, true };
const TTaxFormBoxRule M_PIType_XC { "C_M", { "XC" }, {}, 0, true };
const TTaxFormBoxRule O { "C_O", { "TD" }, { "ZAKAT" }, 0, false, {}, true };
const TTaxFormBoxRule O_2020 { "C_O", { "TD" }, { "ZAKAT", "DEPARTURE.LEVY" }, 0, false, {}, true };
const TTaxFormBoxRule P { "C_P", { "EW", "EA" }, {}, 0, false, {}, true };
const TTaxFormBoxRule Q { "C_Q", { "DE" }, {}, 0, false, kTaxFormDeductionZakat, true };
// Bonus and director's-fee tax (PB, PD) is no part of C_R.
const TTaxFormBoxRule R { "C_R", { "PC", "PA" }, {}, 0, false, {}, true };
const TTaxFormBoxRule S { "C_S", { "TP" }, {}, 0, false, {}, true };
const TTaxFormBoxRule U { "C_U", { "SE", "IE" }, {}, 0, false, {}, true };

// Either zakat rule fills C_O, so the list of boxes stays the same whichever is passed. The vector
// is returned by value and a caller may extend its own copy.
TTaxFormBoxRules Form2016(const TTaxFormBoxRule& zakat) { return { I, I_PIType_DE, I_PIType_RC, J, K, L, M_PIType_XC, zakat, P, Q, R, S }; }

} // namespace CP8DBox

namespace {

// Only boxes that rules sum belong here; C_E, C_G, C_H, C_I_1 and C_N are set in CompleteRow.
const QStringList kCP8D2016Boxes { "C_I", "C_J", "C_K", "C_L", "C_M", "C_O", "C_P", "C_Q", "C_R", "C_S" };

// A field of "Main": an integer, or a decimal of 18 digits with its places.
TFieldDef CP8DField(const QString& name, int scale = 2)
{
    if (scale < 0)
        return NewFieldDef(name, TFieldType::Integer);
    TFieldDef d = NewFieldDef(name, TFieldType::Decimal, 0, scale);
    d.Precision = 18;
    return d;
}

} // namespace

void TDP_Tax_CP8D_2016Base::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

void TDP_Tax_CP8D_2016Base::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::DefineTables(broker, connection);
    // Besides the employees this form keeps a table of box sums, which Pump fills and the head
    // counts read again at the end.
    DefineEmployeeTable(connection, true, true);
    DefineBoxTable(connection);
}

void TDP_Tax_CP8D_2016Base::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::BeforeProcess(broker, connection);
    RunTaxCategory(broker, GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_Tax_CP8D_2016Base::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    SelectEmployees(connection);
    Pump(connection, year, BoxRules());

    // The same MoreBoxes give the pivot its columns here and "Main" its fields below, so a layout
    // names an extra box once.
    const QStringList boxes = kCP8D2016Boxes + MoreBoxes();
    IMemDataSetPtr pivot = Pivot(connection, boxes);
    IDataSourcePtr source = TDataSourceFactory::New(pivot);
    // First, as the allowances' and reliefs' working set of every employee
    // is then gone before the others are read.
    OpenExemptionsAndReliefs(connection, year, source);
    OpenCategoryDetails(connection, source);
    // The year's calculators, also when nobody was paid: a year without its
    // statute plug-in stops here, before anything is published.
    FResolver.emplace(year);
    FChildRelief = NewPayrollProcessorFactory_MY(year)->NewTaxParams()->GetChildRelief();

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const QString& name : { QStringLiteral("Employee"), QStringLiteral("Name") }) {
        TFieldDef d = pivot->FieldByName(name)->Def();
        d.Required = false;
        main->AddField(d);
    }
    main->AddField(CP8DField(QStringLiteral("C_E"), -1));
    main->AddField(CP8DField(QStringLiteral("C_G"), 1));
    for (const char* name : { "C_H", "C_I", "C_I_1", "C_J", "C_K", "C_L", "C_M", "C_N", "C_O", "C_P", "C_Q", "C_R", "C_S" })
        main->AddField(CP8DField(QString::fromLatin1(name)));
    for (const QString& box : MoreBoxes())
        main->AddField(CP8DField(box));
    // Must run while the pivot and its source are held, as the exemptions, reliefs and category
    // details were opened on that source. FResolver and FChildRelief must be set by now too, since
    // CompleteRow uses both.
    FillMain(main, *pivot);
    // Only what the form prints is held while it is printed.
    source.reset();
    pivot.reset();

    // Whoever has no remuneration left after the exempt allowances is not
    // reported.
    main->First();
    // Delete leaves the following row current, so Next is called only for a row that stays;
    // otherwise the row after a deleted one would go untested. The test is on C_I, not C_I_1: an
    // income of 0.40 stays, though C_I_1 shows 0.
    while (!main->Eof()) {
        if (main->FieldByName(QStringLiteral("C_I"))->AsCurrency() <= Currency())
            main->Delete();
        else
            main->Next();
    }

    // The condition for A2 is written for the alias A, which CP8DHeadCounts gives the box table.
    // As C_R leaves out PB and PD, an employee taxed only on a bonus is not counted in A2.
    CP8DHeadCounts(GetParams(), connection, T_Emp, T_Trans, year,
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>("A.Col", TValueString::New(QStringLiteral("C_R"))),
            std::make_shared<TSQLNotEqualsPredicate>("A.Amount", TValueInteger::New(0)) }));
    PublishForm(connection, main, true);
}

// Expects the row's C_I and C_M to hold their box sums already. It changes both in place, so a
// second call on the same row would take the exempt part off twice.
void TDP_Tax_CP8D_2016Base::CompleteRow(const IMemDataSetPtr& main)
{
    const QString employee = main->FieldByName(QStringLiteral("Employee"))->AsString();
    // A category the model cannot read (no digit after "C", children that
    // are no number) stops the run naming whose it is.
    QString category;
    // Declared outside the try so that the handler can name the category; it is still empty there
    // if CurrentCategory itself throws.
    int children = 0, number = 1;
    Currency childUnits;
    try {
        std::tie(category, children) = CurrentCategory(*FResolver);
        number = TPCBCategory::TaxCategoryOf(category);
        // C_H is reckoned from these units: 3 units at a relief of 2000 give -6000.00.
        childUnits = TPCBCategory::ChildrenOf(category);
    } catch (const Exception& e) {
        throw EDataProcessorError(QStringLiteral("The tax category %1 of employee %2 cannot be read (%3)").arg(category, employee, e.Message()));
    }
    main->SetValue(QStringLiteral("C_E"), TVariant(number));
    main->SetValue(QStringLiteral("C_G"), TVariant(Currency::FromUnits(children)));
    // The relief follows the category's children, also where C_G counted
    // the run's children; held to the sen the field keeps.
    main->SetValue(QStringLiteral("C_H"), TVariant(-(Exact(childUnits) * Exact(FChildRelief)).ToCurrency(2, TRoundingMode::HalfEven)));

    // The exempt part moves between boxes and their total stays the same: with C_I 60000.80, C_M 0
    // and 2400 exempt, C_I becomes 57600.80, C_I_1 57600 and C_M 2400.
    const Currency exempt = SumOf(Exemptions(), QStringLiteral("TotalAllowable"));
    const Currency income = main->FieldByName(QStringLiteral("C_I"))->AsCurrency() - exempt;
    main->SetValue(QStringLiteral("C_I"), TVariant(income));
    // Cents are cut off, not rounded, so 57600.80 does not become 57601.
    main->SetValue(QStringLiteral("C_I_1"), TVariant(Exact(income).ToCurrency(0, TRoundingMode::TowardZero)));
    main->SetValue(QStringLiteral("C_M"), TVariant(main->FieldByName(QStringLiteral("C_M"))->AsCurrency() + exempt));
    // The claimed total is multiplied by the sign of tax deductions, so that C_N reads the same
    // way as the deductions in C_O.
    main->SetValue(QStringLiteral("C_N"), TVariant(SumOf(Reliefs(), QStringLiteral("TotalClaimable")) * TPI_Tax_Deduction::GetSign()));
}

TTaxFormBoxRules TDP_Tax_CP8D_2016::BoxRules() const { return CP8DBox::Form2016(CP8DBox::O); }

TTaxFormBoxRules TDP_Tax_CP8D_2019::BoxRules() const { return CP8DBox::Form2016(CP8DBox::O); }

TTaxFormBoxRules TDP_Tax_CP8D_2020::BoxRules() const { return CP8DBox::Form2016(CP8DBox::O_2020); }
