// What every pay item shares, on rows of a throwaway company: new-item
// defaults and remembered dates, the employee's project, job and task, the
// quantity kept in step with its minutes, and the allowance tax code's
// display.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "Host.Names.h"
#include "Payroll.Item.BO.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.Seed.h"

namespace {

// Puts a pay item object over an in-memory table and checks what its rules write back into the
// current row. NewItemRows makes the columns, TTestItem registers the rules under test, and
// NewItem joins both to a data store that holds the fixture's broker over the seeded company. A
// test then appends a row, sets the fields a rule depends on before the field that fires it, and
// reads the results. Company, session and broker are shared by the whole suite, while the rows are
// new for each NewItem call unless the test passes its own.
TFieldDef ItemField(const char* name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Scale = scale;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = type == TFieldType::String ? 40 : 0;
    return d;
}

// The fields of a quantity item (wages, overtime) in an empty list.
IMemDataSetPtr NewItemRows()
{
    using F = TFieldType;
    auto rows = TMemDataSet::New("Main");
    // Quantity and minutes both carry scale 8, which fixes where a repeating fraction ends: 100
    // minutes of a 480-minute day are stored as 0.20833333.
    rows->AddFields({ ItemField("TransKey", F::BigInt), ItemField("EntryDate", F::Date), ItemField("TransDate", F::Date), ItemField("PostDate", F::Date),
        ItemField("Employee", F::String), ItemField("Project", F::String), ItemField("Job", F::String), ItemField("Task", F::String),
        ItemField("Code", F::String), ItemField("Description", F::String), ItemField("GUID", F::String), ItemField("Amount", F::Decimal, 4),
        ItemField("EPF", F::Boolean), ItemField("SOCSO", F::Boolean), ItemField("PCB", F::Boolean), ItemField("PA", F::Boolean),
        ItemField("EA", F::Boolean), ItemField("HRDF", F::Boolean), ItemField("OT", F::Boolean), ItemField("EIS", F::Boolean),
        ItemField("UnitType", F::String), ItemField("WorkUnit", F::Decimal, 8), ItemField("TimeInMinute", F::Decimal, 8),
        ItemField("WorkUnitAsTime", F::Time), ItemField("TaxCode", F::String) });
    // Switched on while the list is still empty, so the log covers the rows a test appends from
    // the first one on.
    rows->SetLogChanges(true);
    return rows;
}

// A test kind over the shared rules: a pending item (aPS False) or a pay-sheet
// row, counting in days (wages) or as overtime.
class TTestItem : public TBO_PayrollItem_Contrib_MY {
public:
    // C++ builds the base before the two flags, so CreateRules, which reads both, must not be
    // needed until construction is over.
    TTestItem(IDataStorePtr store, bool paySheet, bool overtime)
        : TBO_PayrollItem_Contrib_MY(std::move(store))
        , FPaySheet(paySheet)
        , FOvertime(overtime)
    {
    }

protected:
    // The base version is not called, so the rules listed here are the ones this override
    // supplies. Those added without a name belong to the record as a whole, the others to the
    // field they are added under.
    void CreateRules(IRules& rules) override
    {
        rules.Add(std::make_shared<TBO_PayrollItem_Rule>(FPaySheet));
        rules.Add(std::make_shared<TBO_PayrollItem_Contrib_MY_Rule>());
        rules.Add(QStringLiteral("Employee"), std::make_shared<TBO_PayrollItem_Rule_Employee>());
        // Quantity and minutes each have a rule that writes the other field, so the two must be
        // chosen as a pair: mixing the overtime rule with the wages one would convert there and
        // back by different hours.
        if (FOvertime) {
            rules.Add(QStringLiteral("WorkUnit"), std::make_shared<TBO_Overtime_Rule_Bcd2TimeMinute>());
            rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Overtime_Rule_TimeMinute2Bcd>());
        } else {
            rules.Add(QStringLiteral("WorkUnit"), std::make_shared<TBO_Wages_Rule_Bcd2TimeMinute>());
            rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Wages_Rule_TimeMinute2Bcd>());
        }
        // This rule only has to reach the minutes; the rule on TimeInMinute then carries them on
        // to WorkUnit, as 7:30 gives 450 minutes and then 7.5 hours.
        rules.Add(QStringLiteral("WorkUnitAsTime"), std::make_shared<TBO_PayrollItem_Rule_Time2TimeMinute>());
        rules.Add(QStringLiteral("TaxCode"), std::make_shared<TBO_Allowance_Pending_Rule_TaxCode_DisplayText>());
    }

private:
    bool FPaySheet, FOvertime;
};

TPayrollSeed::TEmployee EmployeeOfGroup(const char* code, const char* contrib)
{
    TPayrollSeed::TEmployee e;
    e.Code = QLatin1String(code);
    e.Contrib = QLatin1String(contrib);
    return e;
}

// Seeding a company is done once for the suite, so a test must not change the seeded records; its
// own rows live in memory and go with it.
class PayrollItemBaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        // The group is created before the employee that names it. NOGROUP names a group that is
        // not set up here, which gives the tests an employee with no hours per day.
        Company->Contribution("G8", 0);
        Company->Employee(EmployeeOfGroup("E1", "G8"));
        Company->Employee(EmployeeOfGroup("NOGROUP", "NONE"));
        Session = TDataSnapSession::Open(Company->Db, "ADMIN");
        Broker = TDataSnapBroker::New(Company->Db, Session);
    }
    static void TearDownTestSuite()
    {
        // Broker and session were both opened on the company's database, so they are let go before
        // the company that owns it is deleted.
        Broker.reset();
        Session.reset();
        delete Company;
        Company = nullptr;
    }
    // The session outlives each test, so the working date is set again every time; the date checks
    // on new items count on 15 March 2024.
    void SetUp() override { Session->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 15)); }

    // The default argument is evaluated at each call, so every plain call gets an empty list of
    // its own. Passing the rows of another item puts a second object on the same records.
    static std::shared_ptr<TTestItem> NewItem(bool paySheet = false, bool overtime = false, IMemDataSetPtr rows = NewItemRows())
    {
        auto store = TDataStore::New(rows);
        // The broker is attached before AfterOpen, so whatever the item looks up from then on has
        // a company to ask.
        store->SetBroker(Broker);
        auto item = std::make_shared<TTestItem>(store, paySheet, overtime);
        item->AfterOpen();
        return item;
    }

    static inline TPayrollSeed* Company = nullptr;
    static inline TDataSnapSessionPtr Session;
    static inline IDataSnapBrokerPtr Broker;
};

TEST_F(PayrollItemBaseTest, ANewItemTakesTheWorkingDateThenTheDatesOfTheLastRecordPosted)
{
    auto item = NewItem();
    item->Append();
    const TDateTime working = TDateTime::EncodeDate(2024, 3, 15);
    EXPECT_EQ(item->GetEntryDate(), working);
    EXPECT_EQ(item->GetTransDate(), working);
    EXPECT_EQ(item->GetPostDate(), working);
    EXPECT_LT(item->GetTransKey(), 0) << "a provisional key until the server numbers it";
    EXPECT_EQ(item->GetAmount(), Currency());

    item->SetEntryDate(TDateTime::EncodeDate(2024, 4, 1));
    item->SetTransDate(TDateTime::EncodeDate(2024, 4, 2));
    item->SetPostDate(TDateTime::EncodeDate(2024, 4, 30));
    // Kept before the post so that the next new row can be shown to get a different provisional
    // key.
    const int64_t first = item->GetTransKey();
    item->Post();
    item->Append();
    EXPECT_EQ(item->GetEntryDate(), TDateTime::EncodeDate(2024, 4, 1));
    EXPECT_EQ(item->GetTransDate(), TDateTime::EncodeDate(2024, 4, 2));
    EXPECT_EQ(item->GetPostDate(), TDateTime::EncodeDate(2024, 4, 30));
    EXPECT_NE(item->GetTransKey(), first);
    // Drops the second row, leaving the posted one as the last record for the reopened list below
    // to start from.
    item->Cancel();

    // A list opened with records starts from the last one's dates.
    auto rows = item->DataStore()->Rows();
    auto reopened = NewItem(false, false, rows);
    reopened->Append();
    EXPECT_EQ(reopened->GetPostDate(), TDateTime::EncodeDate(2024, 4, 30));
}

TEST_F(PayrollItemBaseTest, APendingItemTakesTheDefaultCodesAndAPaySheetRowNone)
{
    // The same append is run with both values of the pay-sheet flag: a pending item gets the code
    // "----", while a pay-sheet row must stay null, not merely hold an empty text.
    auto pending = NewItem(false);
    pending->Append();
    EXPECT_EQ(pending->GetProject(), "----");
    EXPECT_EQ(pending->GetJob(), "----");
    EXPECT_EQ(pending->GetTask(), "----");

    auto row = NewItem(true);
    row->Append();
    EXPECT_TRUE(row->IsNull("Project"));
    EXPECT_TRUE(row->IsNull("Job"));
    EXPECT_TRUE(row->IsNull("Task"));

    // Every switch on but additional PCB.
    const std::pair<bool (TTestItem::*)(), bool> switches[] = { { &TTestItem::GetEPF, true }, { &TTestItem::GetSOCSO, true },
        { &TTestItem::GetPCB, true }, { &TTestItem::GetPA, false }, { &TTestItem::GetEA, true }, { &TTestItem::GetHRDF, true },
        { &TTestItem::GetOT, true }, { &TTestItem::GetEIS, true } };
    // The table holds pointers to the getters, so one loop can call each of them on the same row
    // and compare it with its expected default.
    for (const auto& [get, on] : switches)
        EXPECT_EQ(((*row).*get)(), on);
}

TEST_F(PayrollItemBaseTest, TheEmployeeGivesProjectJobAndTaskUnlessUnknown)
{
    auto item = NewItem();
    item->Append();
    // A value other than the default goes in first. Without it, neither the unknown employee
    // leaving the fields alone nor E1 replacing them with "----" could be told from a rule that
    // did nothing.
    for (const char* f : { "Project", "Job", "Task" })
        item->SetFieldValue(f, TVariant("X"));
    item->SetEmployee("NOBODY");
    EXPECT_EQ(item->GetProject(), "X");
    item->SetEmployee("E1");
    EXPECT_EQ(item->GetProject(), "----");
    EXPECT_EQ(item->GetJob(), "----");
    EXPECT_EQ(item->GetTask(), "----");
}

// Wages count days of the group's 8 hours, overtime hours unless its unit
// type is "D"; an employee without a group gives 0, never a division by 0.
TEST_F(PayrollItemBaseTest, TheQuantityAndItsMinutesStayInStep)
{
    // Typed goes into Field and both columns are then compared. With 8 hours a day, 0.333 days are
    // 0.333 x 480 = 159.84 minutes; overtime of 1.5 is 90 minutes in hours but 720 in days.
    // Without a group the typed side is kept and the other becomes 0, except for overtime in
    // hours, which needs no group.
    const struct {
        const char* Employee;
        bool Overtime;
        const char* UnitType;
        const char* Field;
        const char* Typed;
        const char* WorkUnit;
        const char* Minutes;
    } cases[] = {
        { "E1", false, "", "WorkUnit", "2", "2", "960" },
        { "E1", false, "", "TimeInMinute", "480", "1", "480" },
        { "E1", false, "", "TimeInMinute", "100", "0.20833333", "100" },
        { "E1", false, "", "WorkUnit", "0.333", "0.333", "159.84" },
        { "E1", true, "H", "WorkUnit", "1.5", "1.5", "90" },
        { "E1", true, "H", "TimeInMinute", "45", "0.75", "45" },
        { "E1", true, "D", "WorkUnit", "1.5", "1.5", "720" },
        { "NOGROUP", false, "", "WorkUnit", "2", "2", "0" },
        { "NOGROUP", false, "", "TimeInMinute", "480", "0", "480" },
        { "NOGROUP", true, "H", "WorkUnit", "1.5", "1.5", "90" },
        { "NOGROUP", true, "D", "TimeInMinute", "480", "0", "480" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3=%4").arg(c.Employee, c.UnitType, c.Field, c.Typed).toStdString());
        auto item = NewItem(false, c.Overtime);
        item->Append();
        // Employee and unit type come before the quantity because the conversion depends on both
        // when the quantity is set.
        item->SetEmployee(c.Employee);
        item->SetString("UnitType", c.UnitType);
        item->SetBcd(c.Field, TBcd::Parse(QString::fromLatin1(c.Typed)));
        EXPECT_EQ(item->GetBcd("WorkUnit"), TBcd::Parse(QString::fromLatin1(c.WorkUnit)));
        EXPECT_EQ(item->GetBcd("TimeInMinute"), TBcd::Parse(QString::fromLatin1(c.Minutes)));
        // The two rules write each other's field, so this checks that no update is left open once
        // they have settled.
        EXPECT_FALSE(item->IsUpdating());
    }
}

// A list of items holds many employees' rows, each counted in its own
// employee's hours, in either direction, however often one comes back.
TEST_F(PayrollItemBaseTest, EachRowOfAListCountsInItsOwnEmployeesHours)
{
    // One item serves all the rows, unlike the test above. Hours remembered from the previous
    // employee would therefore show up as a wrong figure in the next row, and E1 comes back twice
    // to prove it.
    auto item = NewItem();
    const struct {
        const char* Employee;
        const char* Field;
        const char* WorkUnit;
        const char* Minutes;
    } rows[] = {
        { "E1", "WorkUnit", "2", "960" },
        { "NOGROUP", "WorkUnit", "2", "0" },
        { "E1", "TimeInMinute", "1", "480" },
        { "NOGROUP", "TimeInMinute", "0", "480" },
        { "E1", "WorkUnit", "0.5", "240" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(r.Employee, r.Field).toStdString());
        item->Append();
        item->SetEmployee(r.Employee);
        // The figure of the named field is typed in and the other one is left for the rule to work
        // out, so each row of the table serves as both input and expectation.
        item->SetBcd(r.Field, TBcd::Parse(QString::fromLatin1(QLatin1String(r.Field) == QLatin1String("WorkUnit") ? r.WorkUnit : r.Minutes)));
        EXPECT_EQ(item->GetBcd("WorkUnit"), TBcd::Parse(QString::fromLatin1(r.WorkUnit)));
        EXPECT_EQ(item->GetBcd("TimeInMinute"), TBcd::Parse(QString::fromLatin1(r.Minutes)));
    }
}

TEST_F(PayrollItemBaseTest, ATimeOfDayCountsItsMinutesAndSetsTheQuantity)
{
    auto item = NewItem(false, true);
    item->Append();
    item->SetEmployee("E1");
    item->SetString("UnitType", "H");
    // 30 December 1899 is day zero of a TDateTime, so the value is a bare time of day: 7 x 60 + 30
    // = 450 minutes, or 7.5 hours.
    item->SetDateTime("WorkUnitAsTime", TDateTime::EncodeDateTime(1899, 12, 30, 7, 30, 0));
    EXPECT_EQ(item->GetBcd("TimeInMinute"), TBcd(450));
    EXPECT_EQ(item->GetBcd("WorkUnit"), TBcd::Parse(u"7.5"));
}

// The alias of the post date's year; a code the year lacks, or an item with
// no post date, shows the code.
TEST_F(PayrollItemBaseTest, AnAllowanceTaxCodeShowsTheAliasOfItsYear)
{
    const auto list = TMY_Payroll_TaxItem::GetTaxAllowanceXML(2024);
    // An assertion that stops the test here, because the next line takes the first entry of the
    // list.
    ASSERT_GT(list->Count(), 0);
    const QString id = list->Get_Taxitem(0)->Get_Id();
    auto item = NewItem();
    item->Append();
    // The post date picks the year whose list is searched, so it has to fall in 2024, the year the
    // expected alias was read from.
    item->SetPostDate(TDateTime::EncodeDate(2024, 6, 1));
    item->SetString("TaxCode", id);
    EXPECT_EQ(item->GetDisplayText("TaxCode"), list->Get_Taxitem(0)->Get_Alias());
    // The match is by exact case: the same code in lower case finds no alias and is shown as it
    // was typed.
    item->SetString("TaxCode", id.toLower());
    EXPECT_EQ(item->GetDisplayText("TaxCode"), id.toLower());
    item->SetString("TaxCode", "TA.NOSUCH");
    EXPECT_EQ(item->GetDisplayText("TaxCode"), "TA.NOSUCH");
}

} // namespace
