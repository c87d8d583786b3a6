/*
 * Runs both cessation forms through one Process: TDP_Tax_CP22A_2015 and TDP_Tax_CP22B supply only
 * their box rules and box names. The leavers are selected, their pay lines pumped into the box
 * table and pivoted, and FillMain carries the pivot into "Main". CompleteRow then adds the child
 * relief and lowers B_6 by the exempt allowances. It relies on FChildren and FExemptions following
 * the pivot's current employee, and on FResolver and FChildRelief being set before FillMain.
 */
#include "Tax.CP22A_2015.DP.h"

#include "Country.Catalog.h"
#include "DB.FieldDefs.h"
#include "Exact.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Params.h"
#include "Tax.CP22B.DP.h"

namespace {

// The employer's country: the catalog's country of SY_PROFILE.Country, or
// the code alone when the catalog does not know it; no row without one.
IMemDataSetPtr CessationCompanyCountry(const IDBConnectionPtr& connection)
{
    const IMemDataSetPtr country = TMemDataSet::New(QStringLiteral("CompanyCountry"));
    country->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 2));
    country->AddField(NewFieldDef(QStringLiteral("A3"), TFieldType::String, 3));
    country->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100));
    const IDSPtr profile = connection->Open(QStringLiteral("SELECT Country FROM V_SY_PROFILE"));
    // Stray blanks and lower case are evened out before the lookup, so " my" is looked up as "MY".
    // A missing profile row and a blank country both end as an empty code and leave the dataset
    // without a row.
    const QString code = profile->Eof() ? QString() : profile->Field(0)->AsString().trimmed().toUpper();
    if (!code.isEmpty()) {
        TCountry c;
        if (!TCountryCatalog::GetInstance().Get(code, c))
            c.Code = code;
        country->Append();
        country->SetValue(0, c.Code);
        country->SetValue(1, c.A3);
        country->SetValue(2, c.Name);
        country->Post();
    }
    country->First();
    return country;
}

} // namespace

void TDP_Tax_Cessation::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxNotification::CreateParams(params);
    AddNotificationParams(params, false);
}

void TDP_Tax_Cessation::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::DefineTables(broker, connection);
    DefineKeyTables(connection);
    DefineEmployeeTable(connection);
    DefineBoxTable(connection);
}

void TDP_Tax_Cessation::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::Process(broker, connection);
    const int year = Year();
    // The false leaves out those who leave the country; CP21 passes true and reports them instead.
    SelectInMonth(connection, QStringLiteral("ResignDate"), false);
    Pump(connection, year, BoxRules(), Month());
    // Gives leavers without any pay line a row as well. It has to come before Pivot, which reads
    // what has been pumped so far.
    PumpEveryEmployee(connection);

    const IMemDataSetPtr pivot = Pivot(connection, Boxes());
    const IDataSourcePtr source = TDataSourceFactory::New(pivot);
    FChildren = OpenChildren(connection, source);
    FExemptions = TTaxExemptionDB::GetAsMemDS(connection, year, T_Emp);
    // CompleteRow adds up whatever exemption rows it finds, so this link alone keeps one
    // employee's exemptions out of another's B_6.
    LinkDetail(FExemptions, source, QStringLiteral("Employee"), QStringLiteral("Employee"));

    // The relief amount borrows the definition of the first box and changes only the name, so
    // Boxes() must not be empty and should begin with an amount field.
    TFieldDef relief = pivot->FieldByName(Boxes().front())->Def();
    relief.Name = QStringLiteral("9_B");
    const IMemDataSetPtr main = NewNotificationMain(*pivot, { NewFieldDef(QStringLiteral("9_A"), TFieldType::Integer), relief }, Boxes());
    // The year's rules, once for the run; a year without its statute
    // plug-in stops here, before anything is published.
    FResolver.emplace(year);
    FChildRelief = NewPayrollProcessorFactory_MY(year)->NewTaxParams()->GetChildRelief();
    FillMain(main, *pivot);
    // Only the datasets tied to this run's pivot are dropped; FResolver and FChildRelief are set
    // anew by the next run.
    FChildren.reset();
    FExemptions.reset();

    PublishForm(connection, main, true);
    GetDataItems().Add(QStringLiteral("CompanyCountry"), CessationCompanyCountry(connection));
}

void TDP_Tax_Cessation::CompleteRow(const IMemDataSetPtr& main)
{
    const TChildRelief children = ChildReliefOf(*FResolver, *FChildren);
    main->SetValue(QStringLiteral("9_A"), TVariant(children.Count));
    // Uses the units, not the count shown in 9_A: 5 units at a relief of 2,000 give 10,000,
    // however many children they stand for.
    main->SetValue(QStringLiteral("9_B"), TVariant((Exact(children.Units) * Exact(FChildRelief)).ToCurrency(4, TRoundingMode::HalfEven)));

    // The exempt part of the allowances of the months up to the month; what
    // was brought forward is not the form's.
    const int month = Month();
    Currency exempt;
    // Each row holds a pair of fields per month. For month 3 the loop adds six amounts a row, M1
    // to M3, and leaves the later months out. Without rows the sum stays zero and B_6 is
    // unchanged.
    for (FExemptions->First(); !FExemptions->Eof(); FExemptions->Next())
        for (int m = 1; m <= month; ++m)
            exempt += FExemptions->FieldByName(QStringLiteral("M%1AllowableN").arg(m))->AsCurrency()
                + FExemptions->FieldByName(QStringLiteral("M%1AllowableA").arg(m))->AsCurrency();
    main->SetValue(QStringLiteral("B_6"), TVariant(main->FieldByName(QStringLiteral("B_6"))->AsCurrency() - exempt));
}

// --- CP22A of 2015 ------------------------------------------------------------------

const TTaxFormBoxRules& TDP_Tax_CP22A_2015::BoxRules() const
{
    using namespace NotifyBox;
    // The eleven benefit codes are the same as on CP22B, but the boxes are not: B_9 is TB.5500
    // here and TB.3000 with TB.3500 there. Rules cannot be carried from one form to the other by
    // box number.
    static const TTaxFormBoxRules rules { B_1, B_1_PIType_DE, B_2, B_3, B_3_PIType_DT, B_3_PIType_BO, B_5, B_6,
        Benefits("B_8", { "TB.2000", "TB.2500", "TB.4000", "TB.4500", "TB.5000" }), Benefits("B_9", { "TB.5500" }),
        Benefits("B_10", { "TB.3000", "TB.3500" }), Benefits("B_11", { "TB.1000", "TB.1500" }), Benefits("B_13", { "TB.6000" }), D_2, D_3, D_4 };
    return rules;
}

const QStringList& TDP_Tax_CP22A_2015::Boxes() const
{
    // Has to name each box the rules above fill. Process takes the definition of 9_B from the
    // first entry, and CompleteRow needs B_6.
    static const QStringList boxes { "B_1", "B_2", "B_3", "B_5", "B_6", "B_8", "B_9", "B_10", "B_11", "B_13", "D_2", "D_3", "D_4" };
    return boxes;
}

// --- CP22B ----------------------------------------------------------------------------

const TTaxFormBoxRules& TDP_Tax_CP22B::BoxRules() const
{
    using namespace NotifyBox;
    // TB.5500 and TB.6000, which have boxes of their own on CP22A, are counted in B_8 here.
    static const TTaxFormBoxRules rules { B_1, B_1_PIType_DE, B_2, B_3, B_3_PIType_DT, B_3_PIType_BO, B_5, B_6,
        Benefits("B_8", { "TB.2000", "TB.2500", "TB.4000", "TB.4500", "TB.5000", "TB.5500", "TB.6000" }),
        Benefits("B_9", { "TB.3000", "TB.3500" }), Benefits("B_10", { "TB.1000", "TB.1500" }), D_2, D_3, D_4 };
    return rules;
}

const QStringList& TDP_Tax_CP22B::Boxes() const
{
    // Ends its benefit boxes at B_10, in step with the rules above; B_11 and B_13 exist on CP22A
    // only.
    static const QStringList boxes { "B_1", "B_2", "B_3", "B_5", "B_6", "B_8", "B_9", "B_10", "D_2", "D_3", "D_4" };
    return boxes;
}
