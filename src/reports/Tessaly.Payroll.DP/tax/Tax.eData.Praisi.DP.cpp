/*
 * Turns a year's pay lines into the numbered columns of two layouts, the 2017 one and the one up
 * to 2016. Each Process pumps the lines by box rules, pivots them to a row per employee, opens
 * allowances and reliefs on that pivot and fills "Main" from it. CompleteRow supplies the columns
 * no pay line gives, so it depends on those details being open. PublishListed comes last, because
 * it drops employees by the finished gross.
 */
#include "Tax.eData.Praisi.DP.h"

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

namespace PraisiCol {

namespace {
std::vector<const char*> PraisiBenefitsInKind() { return { c_Tax_BIK.begin(), c_Tax_BIK.end() }; }
} // namespace

const TTaxFormBoxRule C8 { "C8", { "WA", "AL", "OT", "CO", "PL", "DT", "BO", "UL", "TB" }, {}, kTaxFormTaxBits };
// Three rules carry the name C8, so ordinary pay, non-zakat deductions and RC lines meet in one
// column while each keeps its own filter.
const TTaxFormBoxRule C8_PIType_DE { "C8", { "DE" }, {}, kTaxFormTaxBits, false, kTaxFormDeductionNotZakat };
const TTaxFormBoxRule C8_PIType_RC { "C8", { "RC" } };
// C9, C10 and C11 pick out TB lines by code, and the C8 rule takes TB lines without naming codes.
// Such a line therefore shows in its own column and in the gross, and these columns must not be
// added to C8.
const TTaxFormBoxRule C9 { "C9", { "TB" }, PraisiBenefitsInKind(), kTaxFormTaxBits };
const TTaxFormBoxRule C10 { "C10", { "TB" }, { "TB.5500" }, kTaxFormTaxBits };
const TTaxFormBoxRule C11 { "C11", { "TB" }, { "TB.6000" }, kTaxFormTaxBits };
const TTaxFormBoxRule C12_PIType_XC { "C12", { "XC" }, {}, 0, true };
const TTaxFormBoxRule C14 { "C14", { "TD" }, { "ZAKAT" } };
// This takes the place of C14 and is not used beside it, since ZAKAT is in both; Rules accepts
// just one of them as its zakat argument.
const TTaxFormBoxRule C14_2020 { "C14", { "TD" }, { "ZAKAT", "DEPARTURE.LEVY" } };
const TTaxFormBoxRule C15 { "C15", { "EW", "EA" } };
const TTaxFormBoxRule C16 { "C16", { "DE" }, {}, 0, false, kTaxFormDeductionZakat };
const TTaxFormBoxRule C17 { "C17", { "PC", "PA" } };
const TTaxFormBoxRule C18 { "C18", { "TP" } };
const TTaxFormBoxRule C20 { "C20", { "SE" } };
const TTaxFormBoxRule C20_2022 { "C20", { "SE", "IE" } };

} // namespace PraisiCol

namespace {

// A rule of the 2017 layout under the column number of the 2016 layout.
TTaxFormBoxRule PraisiAs(const char* column, TTaxFormBoxRule rule)
{
    // The rule came in by value, so the constant keeps its own column. PraisiAs("C6", C17) puts PC
    // and PA lines under C6.
    rule.Box = column;
    return rule;
}

Currency PraisiAmount(const IMemDataSetPtr& main, const char* field) { return main->FieldByName(QLatin1String(field))->AsCurrency(); }

} // namespace

// ---- What the layouts share ----------------------------------------------

void TDP_Tax_eData_Praisi_Layout::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

void TDP_Tax_eData_Praisi_Layout::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::DefineTables(broker, connection);
    DefineEmployeeTable(connection);
    DefineBoxTable(connection);
}

void TDP_Tax_eData_Praisi_Layout::PumpYear(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules)
{
    // No condition on dates is passed; employees without pay to declare fall away later, in
    // PublishListed.
    SelectEmployees(connection);
    Pump(connection, year, rules);
}

IMemDataSetPtr TDP_Tax_eData_Praisi_Layout::NewMain(const IDS& pivot, const QStringList& columns, const QStringList& counts)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const QString& name : { QStringLiteral("Employee"), QStringLiteral("Name") }) {
        TFieldDef d = pivot.FieldByName(name)->Def();
        d.Required = false;
        main->AddField(d);
    }
    for (const QString& c : columns) {
        // Columns named in counts hold whole numbers, in the 2017 layout the category and the
        // number of children. The others are amounts with two decimals.
        if (counts.contains(c)) {
            main->AddField(NewFieldDef(c, TFieldType::Integer));
            continue;
        }
        TFieldDef d = NewFieldDef(c, TFieldType::Decimal, 0, 2);
        d.Precision = 18;
        main->AddField(d);
    }
    return main;
}

void TDP_Tax_eData_Praisi_Layout::MoveExemptAllowances(const IMemDataSetPtr& main, const char* gross, const char* grossWhole, const char* exempt)
{
    // With a gross of 50,000.75, exempt pay of 300 and allowances of 2,400, the gross becomes
    // 47,600.75, its whole part 47,600 and the exempt column 2,700. The method reads the fields it
    // overwrites, so a second call on the same row would take the allowances off twice.
    const Currency allowed = SumOf(Exemptions(), QStringLiteral("TotalAllowable"));
    const Currency remuneration = PraisiAmount(main, gross) - allowed;
    main->SetValue(QLatin1String(gross), TVariant(remuneration));
    // The cents are cut off, not rounded: 47,600.75 and 47,600.20 both give 47,600.
    main->SetValue(QLatin1String(grossWhole), TVariant(Currency::FromUnits(Exact(remuneration).ToInt64(TRoundingMode::TowardZero))));
    main->SetValue(QLatin1String(exempt), TVariant(PraisiAmount(main, exempt) + allowed));
}

Currency TDP_Tax_eData_Praisi_Layout::ReliefsClaimed(const QString& code)
{
    // The factor gives the claimed amount the sign that tax deductions carry in payroll.
    return SumOf(Reliefs(), QStringLiteral("TotalClaimable"), code) * TPI_Tax_Deduction::GetSign();
}

void TDP_Tax_eData_Praisi_Layout::PublishListed(const IDBConnectionPtr& connection, const IMemDataSetPtr& main, const char* gross)
{
    // Only those with remuneration to declare are listed.
    for (main->First(); !main->Eof();) {
        // Deleting puts the cursor on the following row, so only a kept row is stepped over;
        // calling Next in both cases would skip the row after each deletion. The gross is already
        // net of exempt allowances here: 2,000 of pay with 2,000 exempt leaves 0, and the employee
        // is not listed.
        if (PraisiAmount(main, gross) <= Currency())
            main->Delete();
        else
            main->Next();
    }
    main->First();
    PublishForm(connection, main);
}

// ---- The 2017 layout ------------------------------------------------------

TTaxFormBoxRules TDP_Tax_eData_Praisi::Rules(const TTaxFormBoxRule& zakat, bool withC20)
{
    using namespace PraisiCol;
    TTaxFormBoxRules rules { C8, C8_PIType_DE, C8_PIType_RC, C9, C10, C11, C12_PIType_XC, zakat, C15, C16, C17, C18 };
    if (withC20)
        rules.push_back(C20);
    return rules;
}

void TDP_Tax_eData_Praisi::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_eData_Praisi_Layout::BeforeProcess(broker, connection);
    // This has to come before Process, whose CompleteRow asks for the category of the year.
    RunTaxCategory(broker, GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_Tax_eData_Praisi::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_eData_Praisi_Layout::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    PumpYear(connection, year, BoxRules());

    // C20 is asked for whether or not the year's rules feed it, because "Main" has that column in
    // every year of this layout.
    IMemDataSetPtr pivot = Pivot(connection, { "C8", "C9", "C10", "C11", "C12", "C14", "C15", "C16", "C17", "C18", "C20" });
    IDataSourcePtr source = TDataSourceFactory::New(pivot);

    // First, as the allowances' and reliefs' working set of every employee
    // is then gone before the others are read.
    OpenAllowancesAndReliefs(connection, year, source);
    OpenCategoryDetails(connection, source);

    QStringList columns { "C4", "C6", "C7", "C8", "C8_1", "C9", "C10", "C11", "C12", "C13", "C14", "C15", "C16", "C17", "C18", "C19", "C20" };
    if (HasDonation())
        columns << QStringLiteral("C21");
    const IMemDataSetPtr main = NewMain(*pivot, columns, { "C4", "C6" });
    // The year's statute plug-in, once for the run, and only when someone
    // was paid in it.
    if (!pivot->IsEmpty())
        FChildRelief = NewPayrollProcessorFactory_MY(year)->NewTaxParams()->GetChildRelief();
    // With an empty pivot FChildRelief was not fetched, but then there is no row whose relief
    // would need it.
    FillMain(main, *pivot);
    // Only what the form prints is held while it is printed.
    source.reset();
    // "Main" holds its own values by now. The source refers to the pivot, so both have to be let
    // go before the pivot's rows can be freed.
    pivot.reset();
    PublishListed(connection, main, "C8");
}

void TDP_Tax_eData_Praisi::CompleteRow(const IMemDataSetPtr& main)
{
    // The category of the year's latest run with one, and the children that
    // run counted; none counts as the first category without children.
    const auto [category, children] = CategoryOfYear();
    main->SetValue(QStringLiteral("C4"), TVariant(TPCBCategory::TaxCategoryOf(category)));
    main->SetValue(QStringLiteral("C6"), TVariant(children));
    // The relief is reckoned from the children the category stands for, not from the count shown
    // in C6. Three children at 2,000 each make 6,000, which C7 shows as -6,000.
    const Currency relief = (Exact(TPCBCategory::ChildrenOf(category)) * Exact(FChildRelief)).ToCurrency(4, TRoundingMode::HalfEven);
    main->SetValue(QStringLiteral("C7"), TVariant(-relief));

    MoveExemptAllowances(main, "C8", "C8_1", "C12");
    main->SetValue(QStringLiteral("C13"), TVariant(ReliefsClaimed()));
    main->SetValue(QStringLiteral("C19"), TVariant(ReliefsClaimed(QStringLiteral("TD.6500"))));
}

TTaxFormBoxRules TDP_Tax_eData_Praisi_2021::BoxRules() const
{
    TTaxFormBoxRules rules = TDP_Tax_eData_Praisi_2021Base::BoxRules();
    rules.push_back(PraisiCol::C20);
    return rules;
}

TTaxFormBoxRules TDP_Tax_eData_Praisi_2022::BoxRules() const
{
    // It builds on the common base and not on the 2021 class, whose C20 rule would bring in SE a
    // second time beside C20_2022.
    TTaxFormBoxRules rules = TDP_Tax_eData_Praisi_2021Base::BoxRules();
    rules.push_back(PraisiCol::C20_2022);
    return rules;
}

// ---- The layout up to 2016 ------------------------------------------------

void TDP_Tax_eData_Praisi_2016::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_eData_Praisi_Layout::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    using namespace PraisiCol;
    // Benefits in kind are not split out here: they count in the gross only.
    PumpYear(connection, year,
        { PraisiAs("C4", C8), PraisiAs("C4", C8_PIType_DE), PraisiAs("C4", C8_PIType_RC), PraisiAs("C5", C12_PIType_XC), PraisiAs("C6", C17),
            PraisiAs("C7", C18), PraisiAs("C8", C16), PraisiAs("C9", C15), PraisiAs("C11", C20) });

    // C4_1 and C10 are absent because CompleteRow works them out. The numbers do not mean what
    // they do in the 2017 layout: the gross is C4 here, and C8 is zakat deducted.
    IMemDataSetPtr pivot = Pivot(connection, { "C4", "C5", "C6", "C7", "C8", "C9", "C11" });
    OpenAllowancesAndReliefs(connection, year, TDataSourceFactory::New(pivot));
    const IMemDataSetPtr main = NewMain(*pivot, { "C4", "C4_1", "C5", "C6", "C7", "C8", "C9", "C10", "C11" });
    FillMain(main, *pivot);
    pivot.reset();
    PublishListed(connection, main, "C4");
}

void TDP_Tax_eData_Praisi_2016::CompleteRow(const IMemDataSetPtr& main)
{
    // C5 already holds the XC lines; the exempt allowances are added to them and taken off C4.
    MoveExemptAllowances(main, "C4", "C4_1", "C5");
    main->SetValue(QStringLiteral("C10"), TVariant(ReliefsClaimed()));
}
