// The program's views of the tables of employees' rows: one a table for
// every restricted reader (and one a shape for readers kept from some
// columns), each holding the rows of the employees the company holds its
// reader to, made over the company's own schema; the schema marking every
// table of employees' rows.

#include <gtest/gtest.h>

#include "App.EmployeeViews.h"
#include "App.UserEmployeeRestriction.h"
#include "DB.TestDatabase.h"
#include "DataSnap.Connections.h"
#include "Integrity.Resource.h"
#include "Payroll.Schema.h"
#include "Payroll.Seed.h"
#include "Payroll.View.Map.h"
#include "SQL.Clauses.h"

namespace {

class PayrollViewMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* id : { "E1", "E2", "E3" }) {
            const QString code = QString::fromLatin1(id);
            TPayrollSeed::TEmployee e;
            e.Code = code;
            Seed.Employee(e);
            Seed.Db->Execute(QStringLiteral("INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                                            "VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', '----')"),
                { Seed.Db->NextValue("PT_WA"), TDateTime::EncodeDate(2024, 1, 31), TDateTime::EncodeDate(2024, 1, 31),
                    TDateTime::EncodeDate(2024, 1, 31), code });
        }
        Seed.Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, 'o''neil', 'x', 1)", { TVariant(Seed.Db->NextValue("SY_USER")) });
    }

    TPayrollSeed Seed;
};

// Every table of employees' rows of the schema has the restricted user's
// view, made as the program makes it over the company as it stands; he
// reads his employees' rows of each and no other's, an employee added to
// him is a row and no definition.
TEST_F(PayrollViewMap, ARestrictedReaderReadsHisEmployeesRowsOfEveryTable)
{
    TUserEmployeeRestriction::Set(Seed.Db, "o'neil", QStringList { "E2" });
    const IDBConnectionPtr reader = Seed.Connect();
    const auto session = TDataSnapSession::Open(reader, "o'neil");
    ASSERT_TRUE(session->IsRestricted());
    QStringList tables { "HR_EMP" };
    for (const QString& t : TPayroll_AutoCreateView::FilteredTables())
        tables << t;
    for (const QString& table : tables) {
        const QString view = session->Views().Find(table);
        EXPECT_EQ(view, TEmployeeViews::Name(table, {}, "O'NEIL")) << table.toStdString();
        EXPECT_EQ(reader->GetFieldDefs(view).size(), reader->GetFieldDefs(table).size()) << table.toStdString();
    }
    const IDBConnectionPtr through = DataSnapReadConnection(*TDataSnapBroker::New(reader, session));
    const auto employees = [&] {
        QStringList out;
        for (IDSPtr ds = through->Open("SELECT Employee FROM PT_WA ORDER BY 1"); !ds->Eof(); ds->Next())
            out << ds->Field(0)->AsString().trimmed();
        return out.join(u',');
    };
    EXPECT_EQ(employees(), "E2");
    const int definitions = Seed.Count("SELECT COUNT(*) FROM RDB$RELATIONS");
    TUserEmployeeRestriction::Set(Seed.Db, "o'neil", QStringList { "E2", "E3" });
    EXPECT_EQ(employees(), "E2,E3");
    EXPECT_EQ(Seed.Count("SELECT COUNT(*) FROM RDB$RELATIONS"), definitions);
    reader->Close();
}

// Every table the employee's code is held in has its view, which filters
// it by the column that holds the code.
TEST(PayrollViewMapTables, EveryTableOfEmployeesRowsHasItsView)
{
    for (const TIntegrityReference& ref : TIntegrityResource::Document(QStringLiteral("D_HR_EMPLOYEE")).References) {
        if (ref.IsMaster)
            continue;
        EXPECT_TRUE(TPayroll_AutoCreateView::FilteredTables().contains(ref.Table.toUpper())) << ref.Table.toStdString();
        EXPECT_EQ(TPayroll_AutoCreateView::EmployeeColumn(ref.Table).toUpper(), ref.Field.toUpper()) << ref.Table.toStdString();
    }
}

// The schema says whose rows each table holds, and the list of tables of
// employees' rows is what it says: a table with an employee's column, one
// of the employee's record (HR_EMP_, a code of his), and the lines of such
// a table (a column of its master's key, named after it) are each marked,
// and a table added to the schema unmarked fails here.
TEST(PayrollViewMapTables, TheSchemaMarksEveryTableOfEmployeesRows)
{
    const TSchema& schema = TPayrollSchema::Schema();
    QStringList marked;
    for (const TSchemaTable& t : schema.Tables)
        if (!t.EmployeeColumn.isEmpty())
            marked << t.Name.toUpper();
    for (const TSchemaTable& t : schema.Tables) {
        if (t.Name.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) == 0)
            continue;
        const QString name = t.Name.toUpper();
        const bool listed = TPayroll_AutoCreateView::FilteredTables().contains(name);
        if (t.FindColumn(QStringLiteral("Employee")) || name.startsWith(QLatin1String("HR_EMP_"))) {
            EXPECT_TRUE(!t.EmployeeColumn.isEmpty() && listed) << name.toStdString() << " holds an employee's rows";
        }
        for (const QString& master : marked)
            if (name.startsWith(master + u'_') && t.FindColumn(QStringLiteral("ParentKey")) && t.EmployeeColumn.isEmpty()) {
                EXPECT_TRUE(t.MasterTable.compare(master, Qt::CaseInsensitive) == 0 && listed) << name.toStdString() << " holds lines of " << master.toStdString();
            }
        if (!t.EmployeeColumn.isEmpty() || !t.MasterTable.isEmpty()) {
            EXPECT_TRUE(listed) << name.toStdString();
        }
    }
    for (const QString& table : TPayroll_AutoCreateView::FilteredTables())
        EXPECT_TRUE(schema.FindTable(table) || std::any_of(schema.Views.begin(), schema.Views.end(), [&](const TSchemaView& v) { return v.Name == table; }))
            << table.toStdString();
}

TEST(UniqueName, TellsItsOwnNames)
{
    struct Case {
        QString Name;
        bool Unique;
    };
    const Case cases[] = {
        { TUniqueName::New("V_"), true },
        { "V_0123456789ABCDEF", true },
        { "V_0123456789abcdef", false },
        { "V_0123456789ABCDE", false },
        { "V_0123456789ABCDEF0", false },
        { "V_LV_APP", false },
        { "V_PT_CL", false },
        { "X_0123456789ABCDEF", false },
        { "HR_EMP", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TUniqueName::IsUnique(c.Name, "V_"), c.Unique) << c.Name.toStdString();
}

} // namespace
