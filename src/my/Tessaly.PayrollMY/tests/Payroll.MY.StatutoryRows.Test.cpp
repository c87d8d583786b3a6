// Deleting a run's statutory rows on a seeded company: which PT_TRANS rows
// go for each rule year, the entry rows they mirror, and the rows of other
// employees and runs that stay.

#include <gtest/gtest.h>

#include <functional>

#include "Errors.h"
#include "Payroll.DBBroker.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.Seed.h"
#include "SQL.Clauses.h"

namespace {

const QStringList kStatutory2009 { "EE", "EW", "EA", "EB", "ED", "ER", "SE", "SR", "PC", "PA", "PB", "PD", "ZA", "TX", "XC", "RC", "IE",
    "IR", "WF", "AF", "BF", "DF", "WS", "WP", "AP", "WI" };
const QStringList kOwnItems { "WA", "AL", "DE", "GP", "GD", "GN", "AJ", "NP" };

// Run 9 pays E1 (every statutory type, the EE and ER rows of one EPF
// entry, the SE and SR rows of one SOCSO entry, a PCB entry, and his own
// items) and E2 (an EPF entry
// and wages); run 10 pays E1 an EPF entry. E3 has nothing.
class StatutoryRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        int64_t key = 100;
        for (const QString& type : kStatutory2009 + kOwnItems) {
            const int64_t transKey = type == u"ER" ? 1 : type == u"EE" ? 1 : type == u"PC" ? 2 : (type == u"SE" || type == u"SR") ? 3 : ++key;
            Trans(9, "E1", type, transKey);
        }
        Entry("PT_EP", 1, "E1");
        Entry("PT_PC", 2, "E1");
        Entry("PT_SO", 3, "E1");
        Trans(9, "E2", QStringLiteral("EE"), 5);
        Trans(9, "E2", QStringLiteral("WA"), 50);
        Entry("PT_EP", 5, "E2");
        Trans(10, "E1", QStringLiteral("EE"), 6);
        Entry("PT_EP", 6, "E1");
    }

    void Trans(int64_t prKey, const char* employee, const QString& type, int64_t transKey)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) "
                                        "VALUES (?, ?, ?, ?, ?, 'PR', 'JB', 'TK', 1)"),
            { Seed.Db->NextValue(QStringLiteral("PT_TRANS")), prKey, transKey, type, QString::fromLatin1(employee) });
    }
    void Entry(const char* table, int64_t transKey, const char* employee)
    {
        const TDateTime d = TDateTime::EncodeDate(2009, 3, 31);
        const bool coded = QLatin1String(table) != QLatin1String("PT_PC");
        Seed.Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task%2) "
                                        "VALUES (?, ?, ?, ?, 1, ?, 'PR', 'JB', 'TK'%3)")
                             .arg(QLatin1String(table), coded ? QStringLiteral(", Code") : QString(), coded ? QStringLiteral(", 'XX'") : QString()),
            { transKey, d, d, d, QString::fromLatin1(employee) });
    }

    // The item types left in a run for an employee, sorted.
    QStringList Left(int64_t prKey, const char* employee) const
    {
        QStringList types;
        for (const IDSPtr ds = Seed.Db->Open(QStringLiteral("SELECT PIType FROM PT_TRANS WHERE PRKey = ? AND Employee = ? ORDER BY PIType"),
                 { prKey, QString::fromLatin1(employee) });
             !ds->Eof(); ds->Next())
            types << ds->FieldByName(QStringLiteral("PIType"))->AsString().trimmed();
        return types;
    }
    // The entry keys left, as "table:key".
    QStringList Entries() const
    {
        QStringList out;
        for (const char* table : { "PT_EP", "PT_PC", "PT_SO" })
            for (const IDSPtr ds = Seed.Db->Open(QStringLiteral("SELECT TransKey FROM %1 ORDER BY TransKey").arg(QLatin1String(table))); !ds->Eof();
                 ds->Next())
                out << QStringLiteral("%1:%2").arg(QLatin1String(table)).arg(ds->FieldByName(QStringLiteral("TransKey"))->AsInt64());
        return out;
    }

    static QStringList Sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    TPayrollSeed Seed;
};

TEST_F(StatutoryRows, DeletesTheYearsTypesAndTheirEntriesOnly)
{
    const QStringList kept2008 { "EA", "PA", "PB", "PD", "ZA", "TX", "XC", "RC", "AF", "AP" };
    const QStringList all9E2 { "EE", "WA" };
    struct TCase {
        const char* Name;
        std::function<ISQL_Delete_TransPtr(IDBBrokerPtr)> Make;
        QStringList E1In9, E2In9, Entries;
    } cases[] = {
        { "one employee, 2009", [](IDBBrokerPtr b) { return std::make_shared<TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009>(b, 9, QStringLiteral("E1")); },
            kOwnItems, all9E2, { "PT_EP:5", "PT_EP:6" } },
        { "one employee, 2008", [](IDBBrokerPtr b) { return std::make_shared<TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2008>(b, 9, QStringLiteral("E1")); },
            kOwnItems + kept2008, all9E2, { "PT_EP:5", "PT_EP:6" } },
        { "whole run, 2009", [](IDBBrokerPtr b) { return std::make_shared<TSQL_Delete_EPF_SOCSO_PCB_2009>(b, 9); }, kOwnItems, { "WA" },
            { "PT_EP:6" } },
        { "whole run, 2008", [](IDBBrokerPtr b) { return std::make_shared<TSQL_Delete_EPF_SOCSO_PCB_2008>(b, 9); }, kOwnItems + kept2008,
            { "WA" }, { "PT_EP:6" } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the seeded rows.
        const IDBTransactionPtr tx = Seed.Db->StartTransaction();
        const auto broker = std::make_shared<TDBBroker>(Seed.Db);
        broker->Execute(c.Make(broker)->GetSQLs());
        EXPECT_EQ(Left(9, "E1"), Sorted(c.E1In9));
        EXPECT_EQ(Left(9, "E2"), Sorted(c.E2In9));
        EXPECT_EQ(Left(10, "E1"), QStringList { "EE" }); // another run
        EXPECT_EQ(Entries(), c.Entries);
        tx->Rollback();
    }
}

// The entries are found before anything runs: the two rows of one EPF or
// SOCSO entry give two deletes of it, and the PT_TRANS delete comes last.
TEST_F(StatutoryRows, EntryDeletesPrecedeTheTransactionDelete)
{
    const auto broker = std::make_shared<TDBBroker>(Seed.Db);
    const ISQLClausesPtr list = TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009(broker, 9, QStringLiteral("E1")).GetSQLs();
    QStringList tables;
    for (int i = 0; i < list->Count(); ++i)
        tables << RenderSQL(list->Get(i)).Text.section(u' ', 2, 2);
    EXPECT_EQ(Sorted(tables.mid(0, 5)), (QStringList { "PT_EP", "PT_EP", "PT_PC", "PT_SO", "PT_SO" }));
    EXPECT_EQ(tables.mid(5), QStringList { "PT_TRANS" });

    const ISQLClausesPtr none = TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2008(broker, 9, QStringLiteral("E3")).GetSQLs();
    ASSERT_EQ(none->Count(), 1);
    EXPECT_TRUE(RenderSQL(none->Get(0)).Text.startsWith(QStringLiteral("DELETE FROM PT_TRANS")));

    // A blank code would take every employee of the run.
    EXPECT_THROW(TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009(broker, 9, QStringLiteral("  ")), EUserError);
    EXPECT_THROW(TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2008(broker, 9, QString()), EUserError);
}

} // namespace
