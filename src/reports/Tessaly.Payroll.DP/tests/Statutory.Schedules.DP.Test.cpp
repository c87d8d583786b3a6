// The contribution and PCB tables of the statute years as the schedule
// reports print them, and the parameter-only companions of a submission.

#include <gtest/gtest.h>

#include "DP.Catalog.h"
#include "Statutory.Fixture.h"

namespace {

// Takes values of any type, where the company's own Run takes only a year, a month and lists of
// codes. Parameters left out of params keep the processor's defaults. The first call also builds
// the whole company, since the processor runs on its database.
IDataProcessorPtr ScheduleRun(const QString& key, const std::vector<std::pair<QString, IValuePtr>>& params)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
    for (const auto& [name, value] : params)
        dp->GetParams().Set(name, value);
    dp->Execute(TDataProcessorBroker::New(TStatutoryCompany::Get().Seed.Db));
    return dp;
}

// The rate parameters are passed as lists, so a single rate is wrapped as a list of one: 11
// becomes a list holding 11 %.
IValuePtr ScheduleRate(Currency percent)
{
    const auto list = TValueList::New();
    list->Add(TValuePercent::New(percent));
    return list;
}

// Reads the current row, so the caller positions the dataset first. Two fixed decimals let amounts
// be compared as text, such as "650.00".
QString ScheduleMoney(const IMemDataSetPtr& ds, const char* field)
{
    return ds->FieldByName(QLatin1String(field))->AsCurrency().ToString(2);
}

// Every row's amounts as one text, to compare two tables.
QStringList ScheduleRows(const IMemDataSetPtr& ds)
{
    // The separator keeps neighbouring cells apart: 1 and 23 give "1|23", while 12 and 3 give
    // "12|3". The walk starts with First, so the cursor may stand anywhere before the call, and it
    // is at the end afterwards.
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList r;
        for (int i = 0; i < ds->FieldCount(); ++i)
            r << ds->Field(i)->AsString();
        rows << r.join(u'|');
    }
    return rows;
}

} // namespace

// The EPF table: 401 contiguous bands from 0.01 to 20,000.00 at the year's
// amounts, the employer's column the employer's share (13 % up to 5,000.00
// with the automatic rate).
TEST(StatutorySchedules, EPFTable)
{
    // The employer's rate is given as 12 % together with the automatic flag, so the 13 % share
    // expected below can only come from the flag taking precedence over the given rate.
    const auto dp = ScheduleRun("EPF.DP", { { "Year", TValueInteger::New(2024) }, { "EmployeeRate", ScheduleRate(11_cur) },
                                              { "EmployerRate", ScheduleRate(12_cur) }, { "EmployerRateAuto", TValueBoolean::New(true) } });
    const auto main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(main->FieldNames(), (QStringList { "StartWith", "EndWith", "EmployerEPF", "EmployeeEPF" }));
    // An assertion rather than an expectation, because the fixed record numbers used below need
    // all the rows to be there.
    ASSERT_EQ(main->RecordCount(), 401);
    main->First();
    EXPECT_EQ(ScheduleMoney(main, "StartWith") + "-" + ScheduleMoney(main, "EndWith"), "0.01-10.00");
    // Starts at zero, so the first band must begin at 0.00 + 0.01 = 0.01 and the next, after an
    // end of 10.00, at 10.01. A gap or an overlap of one sen fails.
    Currency previousEnd;
    for (main->First(); !main->Eof(); main->Next()) {
        EXPECT_EQ(main->FieldByName("StartWith")->AsCurrency(), previousEnd + Currency::FromSen(1)) << main->RecNo();
        previousEnd = main->FieldByName("EndWith")->AsCurrency();
    }
    // Record numbers count from 0, so this is the 251st band, the last one at the higher
    // employer's share: 13 % of 5,000.00 is 650.00, where 12 % would give 600.00. The employee's
    // 11 % gives 550.00.
    main->SetRecNo(250);
    EXPECT_EQ(ScheduleMoney(main, "EndWith"), "5000.00");
    EXPECT_EQ(ScheduleMoney(main, "EmployerEPF"), "650.00");
    EXPECT_EQ(ScheduleMoney(main, "EmployeeEPF"), "550.00");
    // The last of the 401 rows, again counting from 0.
    main->SetRecNo(400);
    EXPECT_EQ(ScheduleMoney(main, "StartWith") + "-" + ScheduleMoney(main, "EndWith"), "19900.01-20000.00");
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Profile" }));
}

// SOCSO and EIS: the same year before and after the rule changed in
// September 2022 gives other amounts; the totals are both shares.
TEST(StatutorySchedules, SOCSOAndEISAcrossTheSwitchMonth)
{
    const struct {
        const char* key;
        const char* employee;
        const char* employer;
    } tables[] = { { "SOCSO.DP", "EmployeeShare", "EmployerShare" }, { "EIS.DP", "EmployeeEIS", "EmployerEIS" } };
    for (const auto& t : tables) {
        QStringList months[2];
        // i = 0 asks for August and i = 1 for September of the same year, so the month is the only
        // parameter that differs between the two tables.
        for (int i = 0; i < 2; ++i) {
            const auto main =
                ScheduleRun(QString::fromLatin1(t.key), { { "Year", TValueInteger::New(2022) }, { "Month", TValueInteger::New(8 + i) } })->GetDataItems().Get("Main");
            // Without a minimum number of rows, the loop below would pass on an empty table
            // without checking anything.
            ASSERT_GT(main->RecordCount(), 30) << t.key;
            for (main->First(); !main->Eof(); main->Next()) {
                EXPECT_EQ(main->FieldByName("Total")->AsCurrency(),
                    main->FieldByName(QLatin1String(t.employee))->AsCurrency() + main->FieldByName(QLatin1String(t.employer))->AsCurrency())
                    << t.key;
                EXPECT_LE(main->FieldByName("StartWith")->AsCurrency(), main->FieldByName("EndWith")->AsCurrency()) << t.key;
            }
            // The loop above has left the cursor at the end; ScheduleRows goes back to the first
            // row itself.
            months[i] = ScheduleRows(main);
        }
        // One differing cell or row is enough to pass. This shows that the month is taken into
        // account, not which amounts are right.
        EXPECT_NE(months[0], months[1]) << t.key;
    }
}

// PCB: 45 columns; a custom range gives one band per whole ringgit of it,
// the standard page the year's own bands.
TEST(StatutorySchedules, PCBTable)
{
    // Both ends of the range are included, so 6000 to 6010 gives 11 rows.
    const auto custom = ScheduleRun("PCB.DP", { { "Year", TValueInteger::New(2024) }, { "Month", TValueInteger::New(3) },
                                                  { "CustomRemuneration", TValueBoolean::New(true) }, { "RemunerationFrom", TValueInteger::New(6000) },
                                                  { "RemunerationTo", TValueInteger::New(6010) } });
    const auto main = custom->GetDataItems().Get("Main");
    // StartWith, EndWith and C1B make 3 columns; C2K and C3K, each followed by its A1 to A20, make
    // 2 x 21 = 42 more.
    ASSERT_EQ(main->FieldCount(), 45);
    EXPECT_EQ(main->FieldNames().mid(0, 5), (QStringList { "StartWith", "EndWith", "C1B", "C2K", "C2KA1" }));
    // C2K stands at index 3, so C2KA20 is at 3 + 20 = 23 and C3K follows at 24. The slice checks
    // the seam between the two groups.
    EXPECT_EQ(main->FieldNames().mid(23, 4), (QStringList { "C2KA20", "C3K", "C3KA1", "C3KA2" }));
    EXPECT_EQ(main->FieldNames().last(), "C3KA20");
    EXPECT_EQ(StatutoryColumn(main, "StartWith"), (QStringList { "6000", "6001", "6002", "6003", "6004", "6005", "6006", "6007", "6008", "6009", "6010" }));
    // StatutoryColumn has run the cursor to the end, so it must return to the 6000 row before
    // amounts are read.
    main->First();
    // More children, less tax; category 1 pays at least category 2's.
    EXPECT_GT(main->FieldByName("C1B")->AsCurrency(), Currency());
    // Equality is allowed here, while the comparison by children below must be strict.
    EXPECT_GE(main->FieldByName("C1B")->AsCurrency(), main->FieldByName("C2K")->AsCurrency());
    EXPECT_GT(main->FieldByName("C2K")->AsCurrency(), main->FieldByName("C2KA5")->AsCurrency());
    EXPECT_EQ(custom->GetDataItems().Names(), (QStringList { "Main", "Parameter", "Profile" }));

    const auto standard = ScheduleRun("PCB.DP", { { "Year", TValueInteger::New(2024) }, { "Month", TValueInteger::New(3) } })->GetDataItems().Get("Main");
    ASSERT_GT(standard->RecordCount(), 20);
    // Starts below zero so that a first band starting at 0 passes; from then on each start must be
    // greater than the one before, which also rules out duplicates.
    int previous = -1;
    for (standard->First(); !standard->Eof(); standard->Next()) {
        EXPECT_GT(standard->FieldByName("StartWith")->AsInteger(), previous);
        previous = standard->FieldByName("StartWith")->AsInteger();
    }
}

// The companions print their parameters: the defaults unset, a value set
// by the caller as it stands.
TEST(StatutorySchedules, SubmissionCompanionsPrintTheirParameters)
{
    const struct {
        const char* key;
        QStringList fields;
    } cases[] = {
        { "EPF.BorangA.DiscLabel.DP", { "EmployerName", "EmployerEPFRef", "LabelTitle", "EmployeeCount", "Name", "Phone" } },
        { "EPF.BorangBBCD.DP", { "Month", "Year", "ContributionAmt", "PaymentMethod", "Ref", "Name", "NRIC", "Position", "Phone" } },
        { "SOCSO.Borang8A.DiscLabel.DP", { "EmployerName", "EmployerSOCSORef", "Month", "Year", "ContributionAmt", "Name", "Phone" } },
        { "SOCSO.LampiranA.DP", { "Month", "Year", "SubmissionDate", "TotalEmployees", "ContributionAmt", "PaymentMethod", "Ref", "Name", "Phone" } },
    };
    for (const auto& c : cases) {
        const auto unset = ScheduleRun(QString::fromLatin1(c.key), {})->GetDataItems().Get("Parameter");
        // Compares the names and their order, so adding, dropping or moving a parameter fails
        // here.
        EXPECT_EQ(unset->FieldNames(), c.fields) << c.key;
        ASSERT_EQ(unset->RecordCount(), 1);
        unset->First();
        // An unset field may read as empty text, "0" or a zero amount, depending on its type. The
        // tests run in that order, so the currency reading is reached only by text such as "0.00".
        for (const QString& f : c.fields)
            EXPECT_TRUE(unset->FieldByName(f)->AsString().isEmpty() || unset->FieldByName(f)->AsString() == "0" ||
                unset->FieldByName(f)->AsCurrency() == Currency())
                << c.key << " " << f.toStdString();
        // Name and Phone are the text fields that all four cases share, so one pair of values
        // serves them all. The dash and the space in the phone number must come through unchanged.
        const auto set = ScheduleRun(QString::fromLatin1(c.key), { { "Name", TValueString::New("Siti") }, { "Phone", TValueString::New("03-1234 5678") } })
                             ->GetDataItems()
                             .Get("Parameter");
        set->First();
        EXPECT_EQ(set->FieldByName("Name")->AsString(), "Siti") << c.key;
        EXPECT_EQ(set->FieldByName("Phone")->AsString(), "03-1234 5678") << c.key;
    }
    // Covers a typed amount as well as text: the sen of 1234.56 must survive the way from
    // parameter to dataset.
    const auto amount = ScheduleRun("SOCSO.LampiranA.DP", { { "ContributionAmt", TValueCurrency::New(1234.56_cur) } })->GetDataItems().Get("Parameter");
    amount->First();
    EXPECT_EQ(amount->FieldByName("ContributionAmt")->AsCurrency(), 1234.56_cur);
}
