// The payroll summary and the work-unit summary over pay runs of 2024,
// with items added to the runs as a run would write them (an item-table
// row and its PT_TRANS row under one key). Every cell is held to a plain
// grouped select of the same rows.

#include <gtest/gtest.h>
#include <malloc.h>

#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Host.Names.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

// An empty list gives a list value without entries, which the summaries take as no restriction:
// the titles test passes one for "PRKey" and gets all three runs.
IValuePtr SummaryCodes(const QStringList& codes)
{
    const auto list = TValueList::New();
    for (const auto& c : codes)
        list->Add(TValueString::New(c));
    return list;
}

// A group column the summary was not grouped by is null. Writing it as the text "null" lets it
// equal the SQL literal 'null' that the expected select uses as its group.
QString SummaryCell(const IDSField& f)
{
    return f.IsNull() ? QStringLiteral("null") : f.AsString();
}

} // namespace

// The fixture writes one database that all tests of the suite share. A test executes a processor
// through Run, Table flattens its "Main" into text lines, and Expected builds the same lines from
// PT_TRANS by SQL, so one comparison covers groups, columns, order and amounts. Rows a test adds
// stay for the tests after it unless it deletes them.
class PayrollSummaries : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Owned by the suite, not by a single test: it is made once here and deleted in
        // TearDownTestSuite.
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        for (const char* code : { "KL", "PG" })
            s.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { s.Db->NextValue("HR_BRANCH"), code, code });
        for (const char* code : { "P1", "P2" })
            s.Db->Execute("INSERT INTO HR_PROJECT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { s.Db->NextValue("HR_PROJECT"), code, code });
        for (const char* code : { "A", "B", "C" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            s.Employee(e);
        }
        // A and C are in KL and B alone in PG, so the case restricted to branch PG has exactly one
        // employee to find.
        s.Db->Execute("UPDATE HR_EMP SET Name = 'Name ' || Code, Branch = CASE Code WHEN 'B' THEN 'PG' ELSE 'KL' END");
        // Returns the key of the run, which the tests use as PRKey. The description matters too: a
        // summary of a single run carries it as its title.
        const auto run = [&](int month, const QStringList& who, const QString& description) {
            TDirectRun r;
            r.Year = 2024;
            r.Month = month;
            r.Employees = who;
            r.Description = description;
            return DirectRunPay(s.Db, r);
        };
        // Different employees per run make a wrongly chosen run visible: C is missing from April,
        // and May holds C alone.
        March = run(3, { "A", "B", "C" }, "March");
        April = run(4, { "A", "B" }, "April");
        Capped = run(5, { "C" }, "May");
        // Only A has pay type 1, in every run, which is why the case with "PayType" 1 can be
        // expected as the rows of employee A.
        s.Db->Execute("UPDATE PT_INFO SET PayType = CASE Employee WHEN 'A' THEN 1 ELSE 3 END");

        // Work units of wages and allowances, some booked to projects; a
        // deduction; an adjustment.
        Item(March, "WA", "PT_WA", "A", "W1", "P1", "2.5", 100);
        // The same item code as the row above under another project. Grouped by project the two
        // stay apart (100 and 50); otherwise they fall into one cell, 150 of amount and 3.75 work
        // units.
        Item(March, "WA", "PT_WA", "A", "W1", "P2", "1.25", 50);
        Item(March, "WA", "PT_WA", "B", "W2", "P1", "3", 120);
        Item(April, "AL", "PT_AL", "A", "MEAL", "P1", "1", 10);
        // Deductions are stored negative, so totals are formed by adding them.
        Item(March, "DE", "PT_DE", "A", "D1", "P1", "1", -30);
        // An adjustment counts in net pay but not in gross pay or gross net pay. Of the rows added
        // here P2 has 50 of wages and this 5: gross net pay 50, net pay 55.
        Trans(March, "AJ", "", "A", "P2", 5);
        // A wages row of a run whose item-table row is gone: the work-unit
        // summary cannot see its units.
        Trans(April, "WA", "W9", "B", "----", 70);
    }
    static void TearDownTestSuite()
    {
        delete Seed;
    }

    // A PT_TRANS row of the run.
    static int64_t Trans(int64_t run, const char* type, const QString& code, const char* employee, const char* project, int amount,
        int64_t key = 0)
    {
        // Zero asks for a new key. Items of every type draw from this one sequence, whichever
        // table their entry goes to, so keys made here do not collide.
        if (key == 0)
            key = Seed->Db->NextValue("PT_WA");
        Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, '----', '----', ?)",
            { Seed->Db->NextValue("PT_TRANS"), run, key, type, code, employee, project, Currency::FromUnits(amount) });
        // Item needs the key to write the entry row that belongs to this line; without that row
        // the line has an amount but no work units.
        return key;
    }
    // An item the run took: its item-table row with its work units and its
    // PT_TRANS row.
    static void Item(int64_t run, const char* type, const char* table, const char* employee, const QString& code, const char* project,
        const char* units, int amount)
    {
        // The PT_TRANS row goes first because it supplies the key; the entry row below then takes
        // the same TransKey, the only link between the two besides the type.
        const int64_t key = Trans(run, type, code, employee, project, amount);
        // One date serves the items of every run, April's and May's too: the expected figures
        // choose rows by PRKey and never by date.
        const TDateTime d = TDateTime::EncodeDate(2024, 3, 1);
        // The table name cannot be a bound parameter, and the units go in as a decimal literal
        // such as 2.5, so both are put into the text. A table passed here must have all the
        // columns named, AutoPost included.
        Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                         "WorkUnit, Amount) VALUES (?, ?, ?, ?, 1, ?, ?, '----', '----', ?, %2, ?)")
                              .arg(QLatin1String(table), QLatin1String(units)),
            { key, d, d, d, employee, project, code, Currency::FromUnits(amount) });
    }

    // A run for a user holding the rights given (every right without any).
    static IDataProcessorPtr Run(const QString& key, const std::map<QString, IValuePtr>& params = {}, TDataProcessorBroker::TRights rights = nullptr)
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        // Names the key in the failure instead of going on with a null processor.
        if (!dp)
            throw EDataProcessorError("no processor " + key);
        // Parameters have to be in place before Execute. The results are read afterwards from the
        // processor returned, so the caller must keep it while it uses the datasets.
        for (const auto& [name, value] : params)
            dp->GetParams().Set(name, value);
        dp->Execute(TDataProcessorBroker::New(Seed->Db, QString(), std::move(rights)));
        return dp;
    }

    // "Main" as lines "group fields: TYPE/CODE=value ..." through the
    // one-row datasets that name each column; cells without a value left out.
    static QStringList Table(const IDataProcessorPtr& dp, const QStringList& groups, const QString& prefix = "C")
    {
        const TDataItems& items = dp->GetDataItems();
        const auto main = items.Get("Main"), types = items.Get("PIType"), codes = items.Get("PICode");
        // The datasets that name the columns have a single row. It is made current once here and
        // read again for each cell, while only "Main" moves.
        types->First();
        codes->First();
        QStringList lines;
        for (main->First(); !main->Eof(); main->Next()) {
            QStringList g, cells;
            // The fields are joined by a blank in the order given, so the group expression of the
            // expected select must concatenate the same fields in that order with ' ' between
            // them.
            for (const auto& f : groups)
                g << SummaryCell(*main->FieldByName(f));
            // Columns are numbered from 1 without gaps, and the first number with no field ends
            // the loop: with 800 columns the search for C801 finds nothing.
            for (int i = 1; main->FindField(prefix + QString::number(i)); ++i) {
                const auto f = main->FieldByName(prefix + QString::number(i));
                // Null means the group has no such item, and the database's grouping gives no row
                // for it either. A zero is kept and compared.
                if (f->IsNull())
                    continue;
                // Type and code come from the field of the same name in the naming datasets, so a
                // value put in the wrong column shows up as a wrong label. The type is trimmed on
                // both sides of the comparison.
                cells << QStringLiteral("%1/%2=%3")
                             .arg(types->FieldByName(prefix + QString::number(i))->AsString().trimmed(),
                                 codes->FieldByName(prefix + QString::number(i))->AsString(), f->AsString());
            }
            lines << g.join(' ') + ": " + cells.join(' ');
        }
        // Sorting the lines leaves the order of rows out of the comparison; the order of cells
        // within a line still counts.
        lines.sort();
        return lines;
    }

    // The same from the database: sums per group expression and item, of the
    // runs and types given, in the summary's column order.
    static QStringList Expected(const QString& groupSQL, const QString& where, const QString& join = QString(), const QString& value = "SUM(A.Amount)")
    {
        // Grouping by position lets the group be any expression, even a constant such as 'null',
        // which gives one line for everything. COALESCE puts null and empty item codes into one
        // group.
        const QString sql = QStringLiteral("SELECT %1 AS G, A.PIType, COALESCE(A.PICode, ''), %2 FROM PT_TRANS A JOIN HR_EMP D ON A.Employee = D.Code "
                                           "%3 WHERE %4 GROUP BY 1, 2, 3")
                                .arg(groupSQL, value, join, where);
        // Each cell is kept as rank of its type, item code and finished text, under its group.
        std::map<QString, std::vector<std::tuple<int, QString, QString>>> rows;
        // The column order of the summary. A type missing from this list gets rank -1 and would
        // sort before WA, so a new type has to be entered at its place.
        static const QStringList order { "WA", "AL", "OT", "CO", "CL", "DT", "BO", "PL", "CP", "AA", "GP", "LO", "DE", "TP", "UL", "AD", "EE",
            "SE", "IE", "PC", "PA", "PB", "PD", "GD", "GN", "AJ", "NP", "TB", "TD", "TX", "ZA", "ER", "SR", "IR", "WH", "HR" };
        for (const IDSPtr ds = Seed->Db->Open(sql); !ds->Eof(); ds->Next()) {
            const QString type = ds->Field(1)->AsString().trimmed();
            rows[ds->Field(0)->AsString()].emplace_back(int(order.indexOf(type)), ds->Field(2)->AsString(),
                type + "/" + ds->Field(2)->AsString() + "=" + ds->Field(3)->AsString());
        }
        QStringList lines;
        for (auto& [group, cells] : rows) {
            // Tuples compare by rank first, then by code: WA/W1, WA/W2, AL/MEAL, although AL
            // precedes WA in the alphabet.
            std::sort(cells.begin(), cells.end());
            QStringList texts;
            for (const auto& c : cells)
                texts << std::get<2>(c);
            lines << group + ": " + texts.join(' ');
        }
        lines.sort();
        return lines;
    }

    // Types that occur in a run but have no column in the payroll summary, so the expected sums
    // must leave them out as well. The last count in ItemsBeyondTheColumnsAreNamed spells out the
    // same list; change both together.
    static QString Excluded() { return "A.PIType NOT IN ('WF','BF','DF','AF','WS','WP','AP','WI','EW','EB','ED','EA','XC','RC')"; }

    static TPayrollSeed* Seed;
    // Keys of the runs of March, April and May. Tests that need an odd type or too many items add
    // them to Capped, the May run.
    static int64_t March, April, Capped;
};
TPayrollSeed* PayrollSummaries::Seed = nullptr;
int64_t PayrollSummaries::March = 0;
int64_t PayrollSummaries::April = 0;
int64_t PayrollSummaries::Capped = 0;

// Without a grouping one row holds the totals of every run; by employee
// one row each, with the name; the runs, pay types and members choose what
// is summed. Each cell is the database's own sum of the same rows.
TEST_F(PayrollSummaries, SummaryCellsAreTheSumsOfTheirItems)
{
    const QString runs = QStringLiteral("A.PRKey IN (%1, %2)").arg(March).arg(April);
    // Fields and Group describe the same line prefix, once as columns of "Main" and once as SQL.
    // With no fields the prefix is empty, which '' matches.
    const struct {
        const char* Name;
        const char* Key;
        std::map<QString, IValuePtr> Params;
        QStringList Fields;
        QString Group;
        QString Where;
    } cases[] = {
        { "all, one row", "Payroll.Summary2.DP", { { "PRKey", SummaryCodes({ QString::number(March), QString::number(April) }) } }, { "Employee" },
            "'null'", runs + " AND " + Excluded() },
        { "by employee", "Payroll.Summary2.DP", { { "GroupBy", TValueString::New("Employee") } }, { "Employee", "Name" }, "D.Code || ' ' || D.Name",
            Excluded() },
        { "by branch, then employee", "Payroll.Summary2.DP", { { "GroupBy", TValueString::New("Branch;Employee") } }, { "Branch", "Employee", "Name" },
            "D.Branch || ' ' || D.Code || ' ' || D.Name", Excluded() },
        { "by branch, cash only", "Payroll.Summary2.DP", { { "GroupBy", TValueString::New("Branch") }, { "PayType", SummaryCodes({ "1" }) } },
            { "Branch" }, "D.Branch", Excluded() + " AND A.Employee = 'A'" },
        { "wages of March", "Payroll.Summary2.Wages.DP", { { "PRKey", SummaryCodes({ QString::number(March) }) } }, {}, "''",
            QStringLiteral("A.PIType = 'WA' AND A.PRKey = %1").arg(March) },
        { "contributions of PG", "Payroll.Summary2.Contribution.DP", { { "Branch", SummaryCodes({ "PG" }) } }, {}, "''",
            "A.PIType IN ('EE','ER','SE','SR','IE','IR','PC','PA','PB','PD','WH','HR') AND D.Branch = 'PG'" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto dp = Run(c.Key, c.Params);
        EXPECT_EQ(Table(dp, c.Fields), Expected(c.Group, c.Where));
        // An empty warning shows that every item found a column, so no cell is missing for want of
        // room.
        EXPECT_EQ(dp->GetParams().AsString("Warning"), "");
    }
}

// Grouped by project the stored totals cannot be split: gross pay, gross
// deduction, gross net pay and net pay come from each project's items.
TEST_F(PayrollSummaries, ProjectsRecomputeTheTotals)
{
    const auto dp = Run("Payroll.Summary2.DP", { { "GroupBy", TValueString::New("Project") } });
    const auto main = dp->GetDataItems().Get("Main");
    const auto types = dp->GetDataItems().Get("PIType");
    types->First();
    // Gives the first column of a type. With several item codes that would be only the first code,
    // so it is asked here for the total types alone.
    const auto column = [&](const QString& type) {
        for (int i = 1; i <= 800; ++i)
            if (types->FieldByName(QStringLiteral("C%1").arg(i))->AsString() == type)
                return QStringLiteral("C%1").arg(i);
        return QString();
    };
    // Sums over all runs, as the processor is given no "PRKey". Inside this lambda "types" is the
    // SQL list, not the dataset outside. COALESCE makes a project without such items 0.
    const auto sum = [&](const QString& project, const QString& types) {
        return Seed->Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE Project = ? AND PIType IN (%1)").arg(types), { project })
            .AsCurrency();
    };
    const QString pay = "'WA','AL','OT','CO','CL','DT','BO','PL','CP','AA'", deduct = "'LO','DE','TP','UL','AD','EE','SE','IE','PC','PA','PB','PD'";
    int seen = 0;
    for (main->First(); !main->Eof(); main->Next()) {
        const QString project = main->FieldByName("Project")->AsString();
        SCOPED_TRACE(project.toStdString());
        const Currency gp = sum(project, pay), gd = sum(project, deduct), aj = sum(project, "'AJ'");
        const auto cell = [&](const char* type) {
            const auto f = main->FieldByName(column(type));
            // A project without deductions may have no value in the total's cell; it counts as
            // zero, to equal the zero of the select.
            return f->IsNull() ? Currency() : f->AsCurrency();
        };
        EXPECT_EQ(cell("GP"), gp);
        EXPECT_EQ(cell("GD"), gd);
        // Added, not subtracted, since deductions are negative: for P1 230 + (-30) = 200.
        EXPECT_EQ(cell("GN"), gp + gd);
        EXPECT_EQ(cell("NP"), gp + gd + aj);
        ++seen;
        // Fixed figures beside the computed ones: wages of 100 and 120 and the meal allowance of
        // 10 make 230, and the one deduction is -30.
        if (project == "P1") {
            EXPECT_EQ(gp, Currency::FromUnits(230));
            EXPECT_EQ(gd, Currency::FromUnits(-30));
        }
    }
    // Without this count an empty "Main" would pass, as the loop would check nothing.
    EXPECT_EQ(seen, 3); // ----, P1, P2
    const auto header = dp->GetDataItems().Get("Header");
    header->First();
    EXPECT_EQ(header->FieldByName(column("GP"))->AsString(), "Gross Pay");
    EXPECT_EQ(header->FieldByName(column("NP"))->AsString(), "Net Pay");
    // WA is the first type in column order and "----" sorts before W1, so the first column is the
    // wages item the runs wrote themselves.
    EXPECT_EQ(header->FieldByName("C1")->AsString(), "----");
}

// Titles, and the heading of what a summary covers (every run, one, two);
// the datasets offered; a type the summary does not know stops it.
TEST_F(PayrollSummaries, SummaryTitlesDatasetsAndUnknownTypes)
{
    const struct {
        QStringList Runs;
        QString Title, Period, Covered;
    } titles[] = { { {}, "All process selected", "March 2024 to May 2024", "3 payrolls" }, { { QString::number(April) }, "April", "April 2024", "April" },
        { { QString::number(March), QString::number(April) }, "2 process selected", "March 2024 to April 2024", "2 payrolls" } };
    for (const char* key : { "Payroll.Summary2.DP", "WorkUnit.Summary.DP" })
        for (const auto& t : titles) {
            SCOPED_TRACE(key + (" " + t.Title).toStdString());
            const auto dp = Run(QLatin1String(key), { { "PRKey", SummaryCodes(t.Runs) } });
            EXPECT_EQ(dp->GetTitle(), t.Title);
            // "Process" has a row for each run covered, all three when none is chosen.
            EXPECT_EQ(dp->GetDataItems().Get("Process")->RecordCount(), t.Runs.isEmpty() ? 3 : t.Runs.size());
            const auto parameter = dp->GetDataItems().Get("Parameter");
            EXPECT_EQ(parameter->FieldByName("Period")->AsString(), t.Period);
            EXPECT_EQ(parameter->FieldByName("Runs")->AsString(), t.Covered);
        }
    const auto dp = Run("Payroll.Summary2.DP", { { "GroupBy", TValueString::New("Employee") }, { "SortBy", TValueString::New("Name") } });
    // Names and order are both compared, so a dataset added, removed or moved in the processor
    // must be changed here too.
    EXPECT_EQ(dp->GetDataItems().Names(),
        (QStringList { "Main", "Header", "PIType", "PICode", "PICodeDescription", "Parameter", "Main2", "Header2", "PIType2", "PICode2", "Employee",
            "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Process", "Profile" }));
    // Each tax item once, however many years.
    const auto descriptions = dp->GetDataItems().Get("PICodeDescription");
    QSet<QString> seen;
    for (descriptions->First(); !descriptions->Eof(); descriptions->Next()) {
        const QString key = descriptions->FieldByName("PIType")->AsString() + "/" + descriptions->FieldByName("PICode")->AsString();
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
    }
    // Makes sure tax items were among those read; otherwise the check for duplicates would say
    // nothing about them.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const QString& k) { return k.startsWith("TD/"); }));

    // The key is kept so that exactly this row can be deleted again.
    const int64_t odd = Seed->Db->NextValue("PT_TRANS");
    Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                      "VALUES (?, ?, ?, 'QQ', '', 'C', '----', '----', '----', 1)",
        { odd, Capped, Seed->Db->NextValue("PT_WA") });
    QString message;
    // The message is caught rather than only the throw expected, so the row can be removed before
    // the check. If nothing is thrown the message stays empty and the comparison fails.
    try {
        Run("Payroll.Summary2.DP", { { "PRKey", SummaryCodes({ QString::number(Capped) }) } });
    } catch (const EDataProcessorError& e) {
        message = e.Message();
    }
    // Left in place, the QQ row would stop every later payroll summary that covers the May run.
    Seed->Db->Execute("DELETE FROM PT_TRANS WHERE AutoKey = ?", { odd });
    EXPECT_EQ(message, "PISeq (QQ) not found.");
    // One unknown name refuses the whole grouping, even beside a valid one.
    EXPECT_THROW(Run("Payroll.Summary2.DP", { { "GroupBy", TValueString::New("Employee;Nope") } }), EDataProcessorError);
}

// The work units of each item code taken by the runs, per group; amounts
// only when asked (else zero where there are units); an item whose entry
// row is gone is not counted; a member keeps its own type.
TEST_F(PayrollSummaries, WorkUnitsPerItem)
{
    // The inner join drops lines without an entry, such as W9, and types that have no work units.
    // The type is matched along with the key, so an entry of another table under an equal key
    // would not be counted.
    const QString join = "JOIN (SELECT TransKey, 'WA' AS T, WorkUnit FROM PT_WA UNION ALL SELECT TransKey, 'AL', WorkUnit FROM PT_AL UNION ALL "
                         "SELECT TransKey, 'OT', WorkUnit FROM PT_OT UNION ALL SELECT TransKey, 'CO', WorkUnit FROM PT_CO UNION ALL "
                         "SELECT TransKey, 'DE', WorkUnit FROM PT_DE) B ON A.TransKey = B.TransKey AND A.PIType = B.T";
    // Prefix chooses the half of the layout to read, C for work units and A for amounts, and Value
    // is the SQL that must give the same text. The zero is cast to two decimals so that it prints
    // as an amount does. "GroupBy" is given both as plain text and as a list.
    const struct {
        const char* Name;
        const char* Key;
        std::map<QString, IValuePtr> Params;
        QStringList Fields;
        QString Group;
        QString Where;
        QString Prefix;
        QString Value;
    } cases[] = {
        { "units, one row", "WorkUnit.Summary.DP", {}, { "Employee" }, "'null'", "1 = 1", "C", "COALESCE(SUM(B.WorkUnit), 0)" },
        { "amounts shown", "WorkUnit.Summary.DP", { { "ShowAmount", TValueBoolean::New(true) } }, { "Employee" }, "'null'", "1 = 1", "A",
            "SUM(A.Amount)" },
        { "amounts not shown", "WorkUnit.Summary.DP", {}, { "Employee" }, "'null'", "1 = 1", "A", "CAST(0 AS DECIMAL(18, 2))" },
        { "by employee, March", "WorkUnit.Summary.DP",
            { { "GroupBy", SummaryCodes({ "Employee" }) }, { "PRKey", SummaryCodes({ QString::number(March) }) } }, { "Employee", "Name" },
            "D.Code || ' ' || D.Name", QStringLiteral("A.PRKey = %1").arg(March), "C", "COALESCE(SUM(B.WorkUnit), 0)" },
        { "by project, then employee", "WorkUnit.Summary.DP", { { "GroupBy", SummaryCodes({ "Project;Employee" }) } },
            { "Project", "Employee", "Name" }, "A.Project || ' ' || D.Code || ' ' || D.Name", "1 = 1", "C", "COALESCE(SUM(B.WorkUnit), 0)" },
        { "allowances by project", "WorkUnit.Summary.Allowance.DP", { { "GroupBy", TValueString::New("Project") } }, { "Project" }, "A.Project",
            "A.PIType = 'AL'", "C", "COALESCE(SUM(B.WorkUnit), 0)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto dp = Run(c.Key, c.Params);
        EXPECT_EQ(Table(dp, c.Fields, c.Prefix), Expected(c.Group, c.Where, join, c.Value));
        EXPECT_EQ(dp->GetParams().AsString("Warning"), "");
    }
    // Asked for the amounts, a user who may not see them gets none.
    {
        SCOPED_TRACE("amounts asked by a user who may not see them");
        // This user is refused every right, yet the summary must still run: the amounts come out
        // as zeros instead of the request failing.
        const auto dp = Run("WorkUnit.Summary.DP", { { "ShowAmount", TValueBoolean::New(true) } }, [](const QString&) { return false; });
        EXPECT_EQ(Table(dp, { "Employee" }, "A"), Expected("'null'", "1 = 1", join, "CAST(0 AS DECIMAL(18, 2))"));
    }
    const auto dp = Run("WorkUnit.Summary.Wages.DP");
    EXPECT_EQ(dp->GetTitle(), "All process selected");
    const auto codes = dp->GetDataItems().Get("PICode");
    codes->First();
    // C1 and A1 are the work units and the amount of one item, so both must carry its code.
    EXPECT_EQ(codes->FieldByName("C1")->AsString(), codes->FieldByName("A1")->AsString());
    // W9 has a line in April but no entry row, so it must not appear at all.
    EXPECT_FALSE(Table(dp, {}).join(' ').contains("W9"));
    // The work-unit summary does not accept "Name" as a group on its own.
    EXPECT_THROW(Run("WorkUnit.Summary.DP", { { "GroupBy", SummaryCodes({ "Name" }) } }), EDataProcessorError);
}

// Beyond the layout's columns (800 items in the summary, 400 in the
// work-unit summary) the last items in column order are left out, and the
// parameter "Warning" names them.
TEST_F(PayrollSummaries, ItemsBeyondTheColumnsAreNamed)
{
    // With the run's own wages ("----"), 401 wages items; 801 allowances.
    {
        // One transaction holds the two rows of each of the 1201 items, 2402 in all, and commits
        // them together. They are not deleted afterwards, so tests that read every run and expect
        // no warning have to come before this one.
        const IDBTransactionPtr tx = Seed->Db->StartTransaction();
        // Wages take X0001 to X0400 and allowances X0401 to X1201. Padding to four digits makes
        // text order follow the numbers; unpadded, X1000 would sort before X401.
        for (int i = 1; i <= 1201; ++i)
            Item(Capped, i <= 400 ? "WA" : "AL", i <= 400 ? "PT_WA" : "PT_AL", "C", QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0')), "----", "1", 1);
        tx->Commit();
    }
    const auto may = SummaryCodes({ QString::number(Capped) });

    const auto units = Run("WorkUnit.Summary.Wages.DP", { { "PRKey", may } });
    const auto main = units->GetDataItems().Get("Main");
    main->First();
    const auto codes = units->GetDataItems().Get("PICode");
    codes->First();
    // The run's own wages row ("----") comes first.
    EXPECT_EQ(codes->FieldByName("C400")->AsString(), "X0399");
    // With "----" in column 1, X0001 is in column 2 and X0399 in column 400, which leaves X0400
    // without one.
    EXPECT_EQ(codes->FieldByName("A400")->AsString(), "X0399");
    EXPECT_EQ(main->FieldByName("C400")->AsString(), "1");
    EXPECT_EQ(units->GetParams().AsString("Warning"), "1 pay items do not fit the 400 columns and are not shown: WA/X0400");

    const auto allowances = Run("Payroll.Summary2.Allowance.DP", { { "PRKey", may } });
    const auto piCodes = allowances->GetDataItems().Get("PICode");
    piCodes->First();
    // No "----" allowance comes first here: X0401 is column 1, X1200 is column 800, and X1201 is
    // the one too many.
    EXPECT_EQ(piCodes->FieldByName("C800")->AsString(), "X1200");
    EXPECT_EQ(allowances->GetParams().AsString("Warning"), "1 pay items do not fit the 800 columns and are not shown: AL/X1201");

    // Everything of the run: whatever is beyond the 800th column is named.
    const auto summary = Run("Payroll.Summary2.DP", { { "PRKey", may } });
    // Counts every item that wants a column, not just those that get one; the 800 are taken off
    // below. COALESCE is needed because a null code would make the whole text null, and COUNT
    // skips nulls.
    const int shown = int(Seed->Count(QStringLiteral("SELECT COUNT(DISTINCT PIType || '/' || COALESCE(PICode, '')) FROM PT_TRANS WHERE PRKey = %1 AND "
                                                     "PIType NOT IN ('WF','BF','DF','AF','WS','WP','AP','WI','EW','EB','ED','EA','XC','RC')")
                                          .arg(Capped)));
    const QString warning = summary->GetParams().AsString("Warning");
    EXPECT_TRUE(warning.startsWith(QStringLiteral("%1 pay items do not fit the 800 columns").arg(shown - 800))) << warning.toStdString();
    // The 401 wages leave 399 columns for allowances, up to X0799, so X1201 is among those named.
    // The comma after it shows that items of later types follow in the list.
    EXPECT_TRUE(warning.contains("AL/X1201, ")) << warning.toStdString();
}

// A summary prints the employee listing beside its rows but none of the
// listing's details: twenty thousand fixed allowances of one employee add
// nothing to what an executed summary holds (they were some 10 MB).
TEST_F(PayrollSummaries, SummariesHoldNoEmployeeDetails)
{
    // Measures the bytes in use in the C library's heap with the executed processor still alive:
    // it is destroyed only after the second reading, so what it holds is counted. Both readings
    // become double before the subtraction, because unsigned values would wrap if use had fallen.
    const auto heldBy = [](const char* key) {
        const size_t before = mallinfo2().uordblks;
        const auto dp = Run(key, { { "GroupBy", TValueString::New("Employee") } });
        return double(mallinfo2().uordblks) - double(before);
    };
    for (const char* key : { "Payroll.Summary2.DP", "WorkUnit.Summary.DP" }) {
        SCOPED_TRACE(key);
        // Measured before the allowances exist, so that anything a first run sets up for good
        // counts here and not in the second figure.
        const double plain = heldBy(key);
        // The system table joined with itself is only a source of rows: it needs at least 142 rows
        // to give 20000, as 142 * 142 = 20164.
        Seed->Db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Description, AllowanceType, WorkUnit, Rate, ContribAttr) "
                          "SELECT FIRST 20000 GEN_ID(HR_EMP_AL, 1), 'C', 'MANY', 'Many allowances of one employee', 1, 1, 1, 0 "
                          "FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B");
        // Were fewer rows inserted, the comparison below would pass without having tried the load.
        ASSERT_EQ(Seed->Count("SELECT COUNT(*) FROM HR_EMP_AL WHERE PICode = 'MANY'"), 20000);
        const double many = heldBy(key);
        // Removed before the next processor is measured, so that its own first figure is taken
        // without them.
        Seed->Db->Execute("DELETE FROM HR_EMP_AL WHERE PICode = 'MANY'");
        // One megabyte over 20000 allowances is about 52 bytes each: enough for ordinary variation
        // between two runs, too little to keep a record of every allowance.
        EXPECT_LT(many - plain, 1024.0 * 1024.0) << plain << " bytes held without the allowances, " << many << " with them";
    }
}
