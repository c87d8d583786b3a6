#include <gtest/gtest.h>

#include "Payroll.GroupBy.h"
#include "SQL.Clauses.h"

namespace {

TGroupBy GroupsOf(const QString& text, QChar delimiter = u';')
{
    TGroupBy g;
    g.SetDelimiter(delimiter);
    g.SetItems(text);
    return g;
}

} // namespace

TEST(GroupBy, ParsesTheChosenGroups)
{
    struct Case {
        const char* text;
        char delimiter;
        const char* items;
    } cases[] = {
        { "Name;Branch", ';', "Name|Employee|Branch" },
        { "Employee;Name", ';', "Employee|Name" },
        { "name;Branch", ';', "name|Employee|Branch" },
        { "Branch Department", ';', "Branch|Department" },
        { "\"Cost Centre\";Job", ';', "Cost Centre|Job" },
        { "Branch,Name", ',', "Branch|Name|Employee" },
        { "", ';', "" },
        { "Branch;;Job;", ';', "Branch|Job" },
    };
    for (const Case& c : cases) {
        const TGroupBy g = GroupsOf(QString::fromUtf8(c.text), QChar::fromLatin1(c.delimiter));
        EXPECT_EQ(g.Items().join(u'|').toStdString(), c.items) << c.text;
    }
}

TEST(GroupBy, TextFormRoundTripsAndContainsIgnoresCase)
{
    const TGroupBy g = GroupsOf(QStringLiteral("Name;\"Cost Centre\";Branch"));
    EXPECT_EQ(g.GetItems().toStdString(), "Name;Employee;\"Cost Centre\";Branch");
    EXPECT_EQ(GroupsOf(g.GetItems()).Items(), g.Items());
    EXPECT_TRUE(g.Contains(QStringLiteral("branch")));
    EXPECT_TRUE(g.Contains(QStringLiteral("EMPLOYEE")));
    EXPECT_FALSE(g.Contains(QStringLiteral("Project")));
}

// A chosen group is selected and grouped by its column; one not chosen is a
// NULL of the group's name, so the columns are the same whatever the choice.
TEST(GroupBy, AppliesTheChoiceToASelect)
{
    const TGroupBy g = GroupsOf(QStringLiteral("Branch;Name"));
    auto s = TSQLSelectClause::New();
    TPayroll_SQL_GroupBy sql(*s, g);
    sql.Select("Employee", "A.Employee").GroupBy("Employee", "A.Employee");
    sql.Select("Branch", "C.Branch").GroupBy("Branch", "C.Branch");
    sql.Select("Project", "B.Project").GroupBy("Project", "B.Project");
    s->AddField(std::make_shared<TSQLField_Aggregate_Sum>("B.Amount"), "Amount");
    s->AddFrom(std::make_shared<TSQLTableClause>("PT_TRANS B"));
    EXPECT_EQ(RenderSQL(s).Text.toStdString(),
        "SELECT A.Employee, C.Branch, NULL AS Project, SUM(B.Amount) AS Amount FROM PT_TRANS B "
        "GROUP BY A.Employee, C.Branch");
}
