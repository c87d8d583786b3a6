#include "Tax.CP22A.DP.h"

#include "DB.FieldDefs.h"

namespace {

// The boxes of the year (to the month) and of the year before (whole).
// A bonus or director's fee counts by the year of its own box: an arrear
// of the year before paid in that year is of that year.
const TTaxFormBoxRules& CP22AYearRules()
{
    using namespace NotifyBox;
    static const TTaxFormBoxRules rules { Renamed(B_1, "B1"), Renamed(B_1_PIType_DE, "B1"), Renamed(B_2, "B2"), Renamed(B_3_PIType_BO, "B3"),
        Renamed(B_3_PIType_DT, "B3"), Renamed(B_3, "B3"), { "B5", { "CP" }, {}, 64 }, Renamed(B_6, "B6"), Benefits("B8", { "TB.5500" }),
        Benefits("B9", { "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4000", "TB.4500", "TB.5000" }), Benefits("B10", { "TB.1000", "TB.1500" }),
        Benefits("B11", { "TB.6000" }), Renamed(D_2, "C3"), Renamed(D_4, "C4") };
    return rules;
}

const TTaxFormBoxRules& CP22APastYearRules()
{
    static const TTaxFormBoxRules rules = [] {
        // Every box of the year but B11, C3 and C4, under its twin's name.
        static const char* const names[] = { "B1_PastYear", "B1_PastYear", "B2_PastYear", "B3_PastYear", "B3_PastYear", "B3_PastYear",
            "B5_PastYear", "B6_PastYear", "B8_PastYear", "B9_PastYear", "B10_PastYear" };
        TTaxFormBoxRules past;
        for (size_t i = 0; i < std::size(names); ++i)
            past.push_back(NotifyBox::Renamed(CP22AYearRules()[i], names[i]));
        return past;
    }();
    return rules;
}

const QStringList kCP22ABoxes { "B1_PastYear", "B1", "B2_PastYear", "B2", "B3_PastYear", "B3", "B5_PastYear", "B5", "B6_PastYear", "B6",
    "B8_PastYear", "B8", "B9_PastYear", "B9", "B10_PastYear", "B10", "B11", "C3", "C4" };

} // namespace

void TDP_Tax_CP22A::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxNotification::CreateParams(params);
    AddNotificationParams(params, true);
}

void TDP_Tax_CP22A::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::DefineTables(broker, connection);
    DefineKeyTables(connection);
    DefineEmployeeTable(connection);
    DefineBoxTable(connection);
}

void TDP_Tax_CP22A::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::Process(broker, connection);
    const int year = Year();
    SelectInMonth(connection, QStringLiteral("ResignDate"), false);
    Pump(connection, year - 1, CP22APastYearRules());
    Pump(connection, year, CP22AYearRules(), Month());
    PumpEveryEmployee(connection);

    const IMemDataSetPtr pivot = Pivot(connection, kCP22ABoxes);
    FChildren = OpenChildren(connection, TDataSourceFactory::New(pivot), { "TC.1000", "TC.3000" });
    const IMemDataSetPtr main = NewNotificationMain(*pivot, { NewFieldDef(QStringLiteral("A14"), TFieldType::Integer) }, kCP22ABoxes);
    FResolver.emplace(year);
    FillMain(main, *pivot);
    FChildren.reset();

    PublishForm(connection, main, true);
}

void TDP_Tax_CP22A::CompleteRow(const IMemDataSetPtr& main)
{
    main->SetValue(QStringLiteral("A14"), TVariant(ChildReliefOf(*FResolver, *FChildren).Count));
}
