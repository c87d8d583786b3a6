// The pending payroll listing, the transaction listings and the
// opening-balance listing over a company whose pay data come from a real
// pay run and entries keyed in after it.

#include <gtest/gtest.h>

#include "DB.FieldDefs.h"
#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.Pivot.h"
#include "Payroll.Seed.h"

namespace {

// Wraps plain codes in the list value that the "Branch", "Employee", "Project" and "Group"
// parameters are given.
IValuePtr ListingCodes(const QStringList& codes)
{
    const auto list = TValueList::New();
    for (const auto& c : codes)
        list->Add(TValueString::New(c));
    return list;
}

// Reads one column of the rows now visible. A null is spelled "null", so that it cannot pass for
// empty text in a comparison.
QStringList ListingColumn(const IMemDataSetPtr& ds, const QString& field)
{
    QStringList r;
    for (ds->First(); !ds->Eof(); ds->Next())
        r << (ds->FieldByName(field)->IsNull() ? QStringLiteral("null") : ds->FieldByName(field)->AsString());
    return r;
}

// One entry of each kind: its table, type and whether it has a code.
struct TListingKind {
    // PT_AD stands in two rows of the list, once for advances paid and once for those deducted;
    // Sign tells them apart in the table.
    const char* Table;
    // The type as the listing shows it in PIType; Entry also builds the code and the description
    // from it.
    const char* PIType;
    // The part of the processor's key that names the kind, as in "PendingPayrollListing.Wages.DP".
    const char* Key;
    // Paid leave is where this differs from CodeColumn: its table has a Code, yet the listing
    // shows null.
    bool HasCode;   // the table's Code is listed
    bool CodeColumn; // the table has a Code to fill
    // Whether the table has an AutoPost column, which Entry then fills with 0.
    bool AutoPost;
};
// The order matters: it is the order of PISeq in the full listing, counted from 1, and it sets
// each entry's amount. The fixture also picks the allowance by index 1 and the commission by index
// 3, so a new kind must not go in before those.
constexpr TListingKind kListingKinds[] = {
    { "PT_WA", "WA", "Wages", true, true, true },
    { "PT_AL", "AL", "Allowance", true, true, true },
    { "PT_OT", "OT", "Overtime", true, true, false },
    { "PT_CO", "CO", "Commission", true, true, true },
    { "PT_CL", "CL", "Claim", true, true, false },
    { "PT_PL", "PL", "PaidLeave", false, true, false },
    { "PT_DT", "DT", "Director", false, false, false },
    { "PT_BO", "BO", "Bonus", false, false, false },
    { "PT_AD", "AA", "AdvancePaid", false, false, false },
    { "PT_CP", "CP", "Compensation", false, false, false },
    { "PT_LO", "LO", "Loan", false, false, false },
    { "PT_DE", "DE", "Deduction", true, true, true },
    { "PT_TP", "TP", "CP38", false, false, false },
    { "PT_UL", "UL", "UnpaidLeave", true, true, false },
    { "PT_AD", "AD", "AdvanceDeduct", false, false, false },
    { "PT_TB", "TB", "TaxBenefit", true, true, true },
    { "PT_TD", "TD", "TaxDeduction", true, true, true },
};

// The kinds whose tables keep a contribution attribute.
bool ListingHasContribAttr(const char* piType)
{
    // Kinds not named here have no ContribAttr column, so Entry must leave it out of the INSERT;
    // the listing shows 0 for them.
    return QStringList { "WA", "AL", "OT", "CO", "PL", "DT", "BO", "CP", "DE", "UL", "TB" }.contains(QLatin1String(piType));
}

// Every row of a detail, whatever its master's row.
QStringList ListingAllRows(const IMemDataSetPtr& detail, const QString& field)
{
    // Taking the link off is lasting: the data set no longer follows its master afterwards. Read
    // the linked rows first, as the pending test does with "Branch".
    detail->SetMasterLink(nullptr, QString(), QString());
    return ListingColumn(detail, field);
}

} // namespace

// The suite makes one March run and then keys in entries that no run has taken, which gives each
// listing both sorts of rows to tell apart. Run sets the parameters, executes the processor and
// hands it back for its data sets and title. The database is shared, and the yearly and
// opening-balance tests add rows to it that stay.
class PayrollListings : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        // KL will be A's branch and PG will be B's, so that choosing a branch chooses an employee.
        for (const char* code : { "KL", "PG" })
            s.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { s.Db->NextValue("HR_BRANCH"), code, code });
        s.Db->Execute("INSERT INTO HR_PROJECT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'P1', 'P1', 0, 1, 0)",
            { s.Db->NextValue("HR_PROJECT") });
        s.Allowance("MEAL", 1, 0);
        for (const char* code : { "A", "B" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            s.Employee(e);
        }
        // A and B differ in branch and in nationality. "ZZ" is meant to match no country, which
        // the yearly test checks.
        s.Db->Execute("UPDATE HR_EMP SET Name = 'Name ' || Code, Branch = CASE Code WHEN 'B' THEN 'PG' ELSE 'KL' END, "
                      "Nationality = CASE Code WHEN 'B' THEN 'ZZ' ELSE 'MY' END");
        // The March run takes A's meal allowance and both wages.
        Taken = s.PendingAllowance("A", "MEAL", Currency::FromUnits(100), TDateTime::EncodeDate(2024, 3, 10), 0);
        // The meal allowance above is dated 10 March and is entered before this run, so the run
        // takes it. Its TransKey is kept in Taken.
        TDirectRun r;
        r.Year = 2024;
        r.Month = 3;
        r.Employees = { "A", "B" };
        DirectRunPay(s.Db, r);

        // After it, one entry of each kind for A, an allowance for B on
        // project P1, and a commission that shares the taken allowance's
        // TransKey.
        int seq = 0;
        // The amounts tell the kinds apart: 10 for wages, 20 for the allowance and so on up to 170
        // for the tax deduction. Keys for all tables are drawn from the one PT_WA sequence, so
        // that no two of these entries share a TransKey.
        for (const auto& k : kListingKinds)
            Entry(k, "A", "----", TDateTime::EncodeDate(2024, 4, 5), Currency::FromUnits(10 * ++seq), s.Db->NextValue("PT_WA"));
        // The only entry here for B, on its own project and the only one posted after April; the
        // selection test relies on both.
        Entry(kListingKinds[1], "B", "P1", TDateTime::EncodeDate(2024, 12, 20), Currency::FromUnits(7), s.Db->NextValue("PT_WA"));
        // The same number as a key in PT_AL, where the run took it, and in PT_CO, where nothing
        // did. This commission must still be listed as pending, so a match by TransKey alone would
        // lose it.
        Entry(kListingKinds[3], "A", "----", TDateTime::EncodeDate(2024, 4, 6), Currency::FromUnits(3), Taken);
    }
    static void TearDownTestSuite() { delete Seed; }

    // Inserts one row into the kind's table. The tables differ in their optional columns, so the
    // column list and the parameters grow side by side; each branch must add to both, in the same
    // order.
    static void Entry(const TListingKind& k, const char* employee, const char* project, TDateTime posted, Currency amount, int64_t key)
    {
        QString columns = "TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount";
        // One date serves as entry, transaction and posting date.
        TDBParams params { key, posted, posted, posted, employee, project, "----", "----", QString::fromLatin1(k.PIType) + " entry", amount };
        if (k.CodeColumn) {
            columns += ", Code";
            // MEAL is the allowance set up above; another kind gets a code made from its type,
            // such as "C-WA".
            params.Add(k.PIType == QLatin1String("AL") ? QStringLiteral("MEAL") : QStringLiteral("C-") + QLatin1String(k.PIType));
        }
        if (k.AutoPost) {
            columns += ", AutoPost";
            params.Add(0);
        }
        if (ListingHasContribAttr(k.PIType)) {
            columns += ", ContribAttr";
            params.Add(1);
        }
        if (QLatin1String(k.Table) == QLatin1String("PT_AD")) {
            columns += ", Sign";
            // The amount itself is stored positive for both kinds. The sign is what makes the
            // deducted advance come out as -150.00 in the listing.
            params.Add(QLatin1String(k.PIType) == QLatin1String("AA") ? 1 : -1);
        }
        QStringList marks;
        // One question mark for each parameter: the ten fixed ones, and 13 in all for wages, which
        // add Code, AutoPost and ContribAttr.
        for (size_t i = 0; i < params.Positional().size(); ++i)
            marks << "?";
        Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(k.Table), columns, marks.join(", ")), params);
    }

    // Unlike a list of codes, the values may be of any kind here: text, dates, numbers or a whole
    // data set. An unknown key raises an exception before anything is set.
    static IDataProcessorPtr Run(const QString& key, const std::map<QString, IValuePtr>& params = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError("no processor " + key);
        for (const auto& [name, value] : params)
            dp->GetParams().Set(name, value);
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }

    static TPayrollSeed* Seed;
    // TransKey of A's meal allowance, the one the March run took.
    static int64_t Taken;
};
TPayrollSeed* PayrollListings::Seed = nullptr;
int64_t PayrollListings::Taken = 0;

// Every kind's entry keyed in after the run is pending, in the kinds'
// order; what the run took is not, unless only another kind of row shares
// its TransKey.
TEST_F(PayrollListings, PendingEntriesOfEveryKind)
{
    // Three sort fields, parted by semicolons, fix the order of the rows fully, so that they can
    // be compared as one list.
    const auto dp = Run("PendingPayrollListing.DP", { { "SortBy", TValueString::New("PISeq;Employee;Amount") } });
    const auto main = dp->GetDataItems().Get("Main");
    QStringList rows;
    for (main->First(); !main->Eof(); main->Next())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(main->FieldByName("PIType")->AsString(), main->FieldByName("PISeq")->AsString(), main->FieldByName("Employee")->AsString(),
                        main->FieldByName("Name")->AsString(), main->FieldByName("Code")->IsNull() ? "null" : main->FieldByName("Code")->AsString(),
                        main->FieldByName("Amount")->AsCurrency().ToString(2), main->FieldByName("ContribAttr")->AsString());
    QStringList expected;
    int seq = 0;
    for (const auto& k : kListingKinds) {
        ++seq;
        const QString type = QLatin1String(k.PIType);
        const QString code = !k.HasCode ? "null" : type == "AL" ? "MEAL" : "C-" + type;
        // A kind without the column is expected as 0, not as null.
        const QString attr = ListingHasContribAttr(k.PIType) ? "1" : "0";
        // An advance deducted is listed as what it takes off.
        const QString amount = Currency::FromUnits(type == "AD" ? -10 * seq : 10 * seq).ToString(2);
        // Two kinds have two rows. For the allowance the employee decides, so A's 20.00 comes
        // before B's 7.00; both commissions are A's, so the amount decides and 3.00 comes before
        // 40.00. That makes 19 rows, 18 of them for A.
        if (type == "AL")
            expected << QStringLiteral("AL 2 A Name A MEAL 20.00 1") << QStringLiteral("AL 2 B Name B MEAL 7.00 1");
        else if (type == "CO")
            expected << QStringLiteral("CO 4 A Name A C-CO 3.00 1") << QStringLiteral("CO 4 A Name A C-CO 40.00 1");
        else
            expected << QStringLiteral("%1 %2 A Name A %3 %4 %5").arg(type).arg(seq).arg(code, amount, attr);
    }
    EXPECT_EQ(rows, expected);
    // Employee follows "Main"; the branch table is there whole.
    main->First();
    // The first row is A's, so the linked data sets show A and A's branch only.
    EXPECT_EQ(ListingColumn(dp->GetDataItems().Get("Employee"), "Code"), (QStringList { "A" }));
    EXPECT_EQ(ListingColumn(dp->GetDataItems().Get("Branch"), "Code"), (QStringList { "KL" }));
    // With the link taken off, "Branch" must have as many rows as the table, not just the branches
    // that occur in the listing.
    EXPECT_EQ(ListingAllRows(dp->GetDataItems().Get("Branch"), "Code").size(), Seed->Count("SELECT COUNT(*) FROM HR_BRANCH"));
    // Only the first three names are fixed here; further items may follow them.
    EXPECT_EQ(dp->GetDataItems().Names().mid(0, 3), (QStringList { "Main", "Parameter", "Employee" }));
    EXPECT_EQ(dp->GetTitle(), "");
}

// A member lists its own kind only, numbered 1.
TEST_F(PayrollListings, PendingMemberListsItsKind)
{
    for (const auto& k : kListingKinds) {
        SCOPED_TRACE(k.Key);
        const auto main = Run(QStringLiteral("PendingPayrollListing.%1.DP").arg(QLatin1String(k.Key)))->GetDataItems().Get("Main");
        // The allowance has a row each for A and B, the commission two for A; the other kinds have
        // the one entry.
        const int expected = QLatin1String(k.PIType) == QLatin1String("AL") || QLatin1String(k.PIType) == QLatin1String("CO") ? 2 : 1;
        EXPECT_EQ(ListingColumn(main, "PIType"), QStringList(expected, QLatin1String(k.PIType)));
        // The number counts the kinds listed, not the place in the full list: a commission is 4
        // there and 1 here.
        EXPECT_EQ(ListingColumn(main, "PISeq"), QStringList(expected, "1"));
    }
}

// The lists choose employees or entries; the dates bound the posting date
// only when asked, and the title says so.
TEST_F(PayrollListings, PendingSelection)
{
    const TDateTime may = TDateTime::EncodeDate(2024, 5, 1);
    // With 19 pending rows, the only one from May on is B's of 20 December, and the 18 of April
    // are all A's. A bound that is not given leaves that side open, and the title prints it as
    // 30/12/1899. Without "SelectDate" a date is ignored, and the title stays empty.
    const struct {
        const char* Name;
        std::map<QString, IValuePtr> Params;
        QStringList Employees;
        QString Title;
    } cases[] = {
        { "branch", { { "Branch", ListingCodes({ "PG" }) } }, { "B" }, "" },
        { "employee", { { "Employee", ListingCodes({ "B" }) } }, { "B" }, "" },
        { "project", { { "Project", ListingCodes({ "P1" }) } }, { "B" }, "" },
        { "nobody", { { "Group", ListingCodes({ "NONE" }) } }, {}, "" },
        { "from May", { { "SelectDate", TValueBoolean::New(true) }, { "DateFrom", TValueDate::New(may) } }, { "B" }, "01/05/2024 till 30/12/1899" },
        { "till April", { { "SelectDate", TValueBoolean::New(true) }, { "DateTo", TValueDate::New(may) } }, QStringList(18, "A"),
            "30/12/1899 till 01/05/2024" },
        { "dates not asked", { { "DateFrom", TValueDate::New(may) } }, QStringList(18, "A") << "B", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto params = c.Params;
        // Sorting by employee puts A's rows before B's, as the expected lists have them.
        params["SortBy"] = TValueString::New("Employee");
        const auto dp = Run("PendingPayrollListing.DP", params);
        EXPECT_EQ(ListingColumn(dp->GetDataItems().Get("Main"), "Employee"), c.Employees);
        EXPECT_EQ(dp->GetTitle(), c.Title);
    }
    // One good field does not save the sort: a name that is no field of the listing raises an
    // error and is not skipped.
    EXPECT_THROW(Run("PendingPayrollListing.DP", { { "SortBy", TValueString::New("Amount;Nope") } }), EDataProcessorError);
}

// The monthly listing prints the grid's rows and leaves the grid where it
// was; only the employees of those rows come along.
TEST_F(PayrollListings, MonthlyListingPrintsTheGridsRows)
{
    const IMemDataSetPtr grid = TMemDataSet::New("Grid");
    // The grid needs the table's fields before rows can be copied into it.
    grid->AddFields(Seed->Db->GetFieldDefs("PT_WA"));
    {
        const IDSPtr rows = Seed->Db->Open("SELECT * FROM PT_WA WHERE Employee = 'A'");
        for (; !rows->Eof(); rows->Next())
            grid->AppendFrom(*rows);
        const IDSPtr b = Seed->Db->Open("SELECT * FROM PT_WA WHERE Employee = 'B'");
        // No loop here, so only B's first wage row is taken, however many runs have paid B by
        // then.
        grid->AppendFrom(*b);
    }
    // A has the March wage and the one keyed in for April, and B adds one more.
    ASSERT_GE(grid->RecordCount(), 3);
    // Record numbers count from 0, so this is the second row of three or more. A listing that
    // walked the grid and left it at either end would be noticed.
    grid->SetRecNo(1);
    const int count = grid->RecordCount();

    // The same wage rows are handed to each key, since a monthly listing prints the rows it is
    // given. Master is the setup table that goes along with the kind, null where there is none.
    const struct {
        const char* Key;
        const char* Master;
    } cases[] = { { "PT.Wages.DP", "Wages" }, { "PT.Bonus.DP", nullptr }, { "PT.Deduction.DP", "Deduction" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        const auto dp = Run(c.Key, { { "MainDataItem", TValueDataSet::New(grid) } });
        const TDataItems& items = dp->GetDataItems();
        EXPECT_EQ(items.Get("Main")->RecordCount(), count);
        // Printing must not move the grid, or the user would lose the current row.
        EXPECT_EQ(grid->RecNo(), 1);
        EXPECT_EQ(ListingAllRows(items.Get("Employee"), "Code"), (QStringList { "A", "B" }));
        // The setup table, where there is one, comes right after these six.
        QStringList names { "Main", "Employee", "Project", "Job", "Task", "Nationality" };
        if (c.Master)
            names << c.Master;
        EXPECT_EQ(items.Names().mid(0, names.size()), names);
        EXPECT_EQ(items.Names().size(), names.size() + 1) << items.Names().join(',').toStdString(); // and "Profile"
    }
    // There is nothing to fall back on: without "MainDataItem" the listing fails instead of coming
    // out empty.
    EXPECT_THROW(Run("PT.Wages.DP"), EDataProcessorError);
}

// A yearly listing takes the year's rows of its own type only; an advance
// paid is not an advance deducted; a year without runs lists nothing but
// keeps its details.
TEST_F(PayrollListings, YearlyListingsTakeTheirOwnType)
{
    // An advance paid, taken by a run of June.
    const TDateTime june = TDateTime::EncodeDate(2024, 6, 10);
    // Sign 1 makes this an advance paid. It is dated 10 June and entered before the June run,
    // which takes it.
    Seed->Db->Execute("INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Sign) "
                      "VALUES (?, ?, ?, ?, 'B', '----', '----', '----', 500, 1)",
        { Seed->Db->NextValue("PT_WA"), june, june, june });
    TDirectRun r;
    r.Year = 2024;
    r.Month = 6;
    r.Employees = { "B" };
    DirectRunPay(Seed->Db, r);

    // Only rows taken by a run count. Wages are A's and B's of March and B's of June, 3 in all,
    // while A's April wage is still pending. The June advance shows under AdvancePaid, and
    // AdvanceDeduct stays at 0 although both kinds share PT_AD.
    const struct {
        const char* Key;
        int Rows;
        const char* Master;
    } cases[] = {
        { "PT.Yearly.Wages.DP", 3, "Wages" },
        { "PT.Yearly.Allowance.DP", 1, "Allowance" },
        { "PT.Yearly.AdvancePaid.DP", 1, nullptr },
        { "PT.Yearly.AdvanceDeduct.DP", 0, nullptr },
        { "PT.Yearly.Claim.DP", 0, "Claim" },
        { "PT.Yearly.TaxDeduction.DP", 0, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        const auto dp = Run(c.Key, { { "Year", TValueInteger::New(2024) } });
        const TDataItems& items = dp->GetDataItems();
        EXPECT_EQ(items.Get("Main")->RecordCount(), c.Rows);
        // "Wages" must be there for the wage listing and be absent from the others, so no listing
        // brings a setup table that is not its own. A null Master equals no name.
        EXPECT_EQ(items.Contains("Wages"), QLatin1String(c.Master) == QLatin1String("Wages"));
        if (c.Master) {
            EXPECT_TRUE(items.Contains(c.Master));
        }
        EXPECT_EQ(dp->GetTitle(), "2024");
    }
    const auto wages = Run("PT.Yearly.Wages.DP", { { "Year", TValueInteger::New(2024) } })->GetDataItems().Get("Main");
    EXPECT_EQ(ListingColumn(wages, "Employee"), (QStringList { "A", "B", "B" }));

    // No run falls in 2020, so "Main" is empty, but the employees are still there for a report to
    // open.
    const auto none = Run("PT.Yearly.Wages.DP", { { "Year", TValueInteger::New(2020) } });
    EXPECT_TRUE(none->GetDataItems().Get("Main")->IsEmpty());
    const auto employee = none->GetDataItems().Get("Employee");
    EXPECT_EQ(ListingAllRows(employee, "Code"), (QStringList { "A", "B" }));

    // A's country is known, B's "ZZ" is not.
    const auto dp = Run("PT.Yearly.Wages.DP", { { "Year", TValueInteger::New(2024) } });
    const auto main = dp->GetDataItems().Get("Main");
    const auto nationality = dp->GetDataItems().Get("Nationality");
    main->First();
    EXPECT_EQ(ListingColumn(nationality, "A3"), (QStringList { "MYS" }));
    // Row 1, counted from 0, is B's March wage. B's code has no country, so the linked data set
    // shows no row and not the one left from A.
    main->SetRecNo(1);
    EXPECT_TRUE(nationality->IsEmpty());
}

// The opening balances of a year: the six fixed columns, one per
// tax-deduction item of the year (zakat summing its own rows), constants
// after them; every key of the listing makes the same class.
TEST_F(PayrollListings, OpeningBalances)
{
    const IXMLTaxitemsTypePtr items2009 = TMY_Payroll_TaxItem::GetTaxDeductionXML(2009);
    // The header checks below count on this number: 14 items after six fixed columns fill C7 to
    // C20.
    ASSERT_EQ(items2009->Count(), 14);
    // The list is searched for the zakat item and for the first other item, whose Id then serves
    // as the code of an ordinary deduction. Nothing here depends on where the year's list places
    // them.
    int zakat = -1;
    QString relief;
    for (int i = 0; i < items2009->Count(); ++i) {
        if (items2009->Get_Taxitem(i)->Get_Id().compare("ZAKAT", Qt::CaseInsensitive) == 0)
            zakat = i;
        else if (relief.isEmpty())
            relief = items2009->Get_Taxitem(i)->Get_Id();
    }
    ASSERT_GE(zakat, 0);
    // Turns the item's index into its column number, counted from 1: item 0 is C7, the first after
    // the six fixed ones.
    const int reliefColumn = [&] {
        for (int i = 0; i < items2009->Count(); ++i)
            if (items2009->Get_Taxitem(i)->Get_Id() == relief)
                return i + 7;
        return -1;
    }();
    // Year, type, code and amount. A null code is stored as null, and the empty one is replaced by
    // the relief found above. The row of 99 has a code that is no item of the year and the last
    // row is of another year, so neither may appear in any column.
    const std::tuple<int, const char*, const char*, int> rows[] = { { 2009, "WP", nullptr, 1000 }, { 2009, "WP", nullptr, 500 },
        { 2009, "EW", nullptr, 165 }, { 2009, "ZA", nullptr, 50 }, { 2009, "TD", "", 30 }, { 2009, "TD", "NOT-AN-ITEM", 99 },
        { 2010, "WP", nullptr, 7 } };
    for (const auto& [year, type, code, amount] : rows)
        Seed->Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, ?, 'A', ?, ?, ?)",
            { Seed->Db->NextValue("PT_TRANS_OB"), year, type, code ? (*code ? QString::fromLatin1(code) : relief) : TVariant(),
                Currency::FromUnits(amount) });

    // The year in a key does not choose the year listed: all three are asked for 2009 through
    // "PayYear" and must give the same result.
    for (const char* key : { "Payroll.Trans.Opening.2009.DP", "Payroll.Trans.Opening.2014.DP", "Payroll.Trans.Opening.DP" }) {
        SCOPED_TRACE(key);
        const auto dp = Run(key, { { "PayYear", TValueInteger::New(2009) } });
        const auto main = dp->GetDataItems().Get("Main");
        ASSERT_EQ(main->RecordCount(), 1);
        main->First();
        QStringList values;
        // C1 to C30 are the six fixed columns and 24 for items.
        for (int i = 1; i <= 30; ++i)
            values << main->FieldByName(QStringLiteral("C%1").arg(i))->AsCurrency().ToString(2);
        QStringList expected(30, "0.00");
        // The two WP rows are added up, 1000 + 500. The list counts from 0, so index 0 is C1 and
        // index 2 is C3.
        expected[0] = "1500.00";
        expected[2] = "165.00";
        // Column C(zakat + 7) is index zakat + 6. The ZA row has no code and gets here by its type
        // alone.
        expected[zakat + 6] = "50.00";
        expected[reliefColumn - 1] = "30.00";
        EXPECT_EQ(values, expected);

        const auto header = dp->GetDataItems().Get("Header");
        header->First();
        EXPECT_EQ(header->FieldByName("C1")->AsString(), "Normal Remuneration");
        EXPECT_EQ(header->FieldByName("C6")->AsString(), "Additional PCB");
        EXPECT_EQ(header->FieldByName("C7")->AsString(), items2009->Get_Taxitem(0)->Get_Alias());
        // Item 13 is the last of the 14 and sits in C20; from C21 on the headings are empty.
        EXPECT_EQ(header->FieldByName("C20")->AsString(), items2009->Get_Taxitem(13)->Get_Alias());
        EXPECT_EQ(header->FieldByName("C21")->AsString(), "");
        // B has no balance but is among the employees.
        EXPECT_EQ(ListingAllRows(dp->GetDataItems().Get("Employee"), "Code"), (QStringList { "A", "B" }));
        // A warning is given only when items do not fit, and 14 are well within 24.
        EXPECT_EQ(dp->GetParams().AsString("Warning"), "");
    }
    // B is an employee but has no opening balance, so asking for B alone gives no row, not a row
    // of zeros.
    const auto onlyB = Run("Payroll.Trans.Opening.DP", { { "PayYear", TValueInteger::New(2009) }, { "Employee", ListingCodes({ "B" }) } });
    EXPECT_TRUE(onlyB->GetDataItems().Get("Main")->IsEmpty());

    // 2024's list fills every item column.
    const auto full = Run("Payroll.Trans.Opening.DP", { { "PayYear", TValueInteger::New(2024) } });
    const auto header = full->GetDataItems().Get("Header");
    header->First();
    // C30 is the last item column, so a heading there means at least 24 items. As there is no
    // warning either, none was dropped, and the year has exactly 24.
    EXPECT_FALSE(header->FieldByName("C30")->AsString().isEmpty());
    EXPECT_EQ(full->GetParams().AsString("Warning"), "");
}

// A year with more deduction items than the layout's 24 item columns shows
// the first 24 and names the rest.
TEST(OpeningBalanceLayout, ItemsBeyondTheLayoutAreNamed)
{
    // 25 items are one more than the layout holds. No database is needed, as the columns are
    // worked out from the list alone.
    std::vector<TOpeningItem> items;
    for (int i = 1; i <= 25; ++i)
        items.push_back({ QStringLiteral("TD.%1").arg(i), QStringLiteral("Item %1").arg(i) });
    const TOpeningItemColumns fit = OpeningItemColumns(items);
    ASSERT_EQ(fit.Shown.size(), 24u);
    // The items keep their order and the surplus is cut from the end, so TD.24 is the last shown
    // and TD.25 the one dropped.
    EXPECT_EQ(fit.Shown.back().Id, "TD.24");
    EXPECT_EQ(fit.Dropped, (QStringList { "TD.25" }));
    // The text gives the number dropped, what they are, the limit and their Ids.
    EXPECT_EQ(PivotCapWarning(fit.Dropped, 24, "tax deduction items"), "1 tax deduction items do not fit the 24 columns and are not shown: TD.25");
    // With one item less the list has exactly 24, the largest number that fits without a drop.
    items.pop_back();
    EXPECT_TRUE(OpeningItemColumns(items).Dropped.isEmpty());
}
