/*
 * Checks what the SQL clause builder renders and what it refuses. A test puts together a tree of
 * clauses, hands it to RenderSQL, and compares the text and the bound values of the resulting
 * TSQLStatement with written-out expectations; the text rewriting of SQLTextWithRelations is
 * checked the same way, from text to text. Nothing here is executed against a database. Clauses
 * and value objects are held by shared pointers, and several tests rest on that sharing: a value
 * changed after the clause was built, or numbered by a visitor, must show in the next rendering.
 * Faulty input must end in ESQLError, some of it when a part is added and some only when the
 * statement renders.
 */
#include <gtest/gtest.h>

#include "SQL.Clauses.h"

namespace {

using std::make_shared;

// Makes a clause of type T and returns it as the general clause pointer, so that clauses nest in
// one expression. The concrete type is lost on the way, which is why tests that go on to call
// AddValue, Add or SetWhere use make_shared or New instead.
template <class T, class... A>
ISQLClausePtr C(A&&... a)
{
    return make_shared<T>(std::forward<A>(a)...);
}

// Flattens the bound values into one string, joined by a bar in the order of their marks, so 7, GP
// and -1.25 read "7|GP|-1.25". A null shows as <null>. One empty text and no values at all both
// give an empty string; only the marks in the statement's text tell the two apart.
std::string Params(const TSQLStatement& s)
{
    QStringList out;
    for (const auto& p : s.Params)
        out << (p.IsNull() ? QStringLiteral("<null>") : p.AsString());
    return out.join(u'|').toStdString();
}

// One row of the rendering table: how to make the clause, and the text and values it must give.
struct Case {
    const char* name;
    // A function and not a finished clause, so each clause is made inside the loop, right before
    // it is rendered.
    std::function<ISQLClausePtr()> build;
    const char* text;
    // The expected result of Params. It is empty for a clause that binds nothing, and also for the
    // "not equals" row, which binds one empty text.
    const char* params;
};

// Every clause kind with its exact rendering: the text a statement carries and
// the values bound to its marks.
TEST(SQLBuilder, RendersEachClauseKind)
{
    // A plain string handed in as an operand goes into the text as it stands (":PRKey", "'GP'",
    // "0"), while a value object or SQLParam becomes a mark and a bound value. The empty groups
    // and lists have fixed renderings: an AND of nothing and a NOT IN of nothing hold for every
    // row (1 = 1), an OR of nothing and an IN of nothing for none (1 = 0).
    const Case cases[] = {
        { "table literal", [] { return C<TSQLTableClause>("HR_EMP B"); }, "HR_EMP B", "" },
        { "table pattern", [] { return C<TSQLTableClause>("%s A", QStringList { "T_RUN_7" }); }, "T_RUN_7 A", "" },
        { "view pattern", [] { return C<TSQLViewClause>("%s V", QStringList { "V_PT_CL" }); }, "V_PT_CL V", "" },
        { "equals column", [] { return C<TSQLEqualsPredicate>("A.Code", "B.Code"); }, "A.Code = B.Code", "" },
        { "equals value", [] { return C<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(2024)); }, "A.PayYear = ?", "2024" },
        { "not equals", [] { return C<TSQLNotEqualsPredicate>("C.TaxCode", TValueString::New("")); }, "C.TaxCode <> ?", "" },
        { "less than", [] { return C<TSQLLessThanPredicate>("A.PRKey", ":PRKey"); }, "A.PRKey < :PRKey", "" },
        { "less or equal", [] { return C<TSQLLessThanOrEqualsPredicate>("A.PayMonth", TValueInt64::New(12)); }, "A.PayMonth <= ?", "12" },
        { "greater than", [] { return C<TSQLGreaterThanPredicate>("B.Amount", SQLParam(12.5_cur)); }, "B.Amount > ?", "12.5" },
        { "greater or equal", [] { return C<TSQLGreaterThanOrEqualsPredicate>("B.PostDate", TValueDate::New(TDateTime::EncodeDate(2024, 1, 31))); },
            "B.PostDate >= ?", "2024-01-31" },
        { "between", [] { return C<TSQLBetweenPredicate>("A.PostDate", TValueDate::New(TDateTime::EncodeDate(2024, 1, 1)), TValueDate::New(TDateTime::EncodeDate(2024, 1, 31))); },
            "A.PostDate BETWEEN ? AND ?", "2024-01-01|2024-01-31" },
        { "not between", [] { return C<TSQLBetweenPredicate>("A.X", TValueInteger::New(1), TValueInteger::New(2), true); }, "A.X NOT BETWEEN ? AND ?", "1|2" },
        { "is null", [] { return C<TSQLNullPredicate>("B.ResignDate"); }, "B.ResignDate IS NULL", "" },
        { "is not null", [] { return C<TSQLNullPredicate>("C.TaxCode", true); }, "C.TaxCode IS NOT NULL", "" },
        { "in texts", [] { return C<TSQLINPredicate>("B.PIType", QStringList { "WA", "AL", "OT" }); }, "B.PIType IN (?, ?, ?)", "WA|AL|OT" },
        { "not in numbers", [] { return C<TSQLINPredicate>("A.PRKey", std::vector<int64_t> { 3, 5 }, true); }, "A.PRKey NOT IN (?, ?)", "3|5" },
        { "in nothing", [] { return C<TSQLINPredicate>("A.X", QStringList {}); }, "1 = 0", "" },
        { "not in nothing", [] { return C<TSQLINPredicate>("A.X", QStringList {}, true); }, "1 = 1", "" },
        { "bit on", [] { return TSQLClauseFactory::NewPredicate_IsBitOn("A.ContribAttr", 128); }, "BIN_AND(A.ContribAttr, ?) <> 0", "128" },
        { "and", [] { return C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { C<TSQLEqualsPredicate>("A.X", TValueInteger::New(1)), C<TSQLNullPredicate>("A.Y") }); },
            "(A.X = ? AND A.Y IS NULL)", "1" },
        { "or of one", [] { return C<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { C<TSQLNullPredicate>("A.Y") }); }, "A.Y IS NULL", "" },
        { "empty and", [] { return C<TSQLAndBooleanExpr>(); }, "1 = 1", "" },
        { "empty or", [] { return C<TSQLOrBooleanExpr>(); }, "1 = 0", "" },
        { "not", [] { return C<TSQLNotBooleanExpr>(C<TSQLNullPredicate>("A.Y")); }, "NOT (A.Y IS NULL)", "" },
        { "sum of text", [] { return C<TSQLField_Aggregate_Sum>("B.Amount"); }, "SUM(B.Amount)", "" },
        { "max of clause", [] { return C<TSQLField_Aggregate_Max>(C<TSQLSimpleCaseClause>("B.PIType", "'GP'", "B.Amount", "0")); },
            "MAX(CASE B.PIType WHEN 'GP' THEN B.Amount ELSE 0 END)", "" },
        { "case without else", [] { return C<TSQLSimpleCaseClause>("A.X", "1", "A.Y", ""); }, "CASE A.X WHEN 1 THEN A.Y END", "" },
        { "text", [] { return C<TSQLTextClause>("UNION"); }, "UNION", "" },
        { "inner join chain nests left",
            [] {
                // The finished join becomes the left side of the next one, and a left side is
                // written without parentheses. A join on the right side does get them, as
                // RelationsAreReadThroughTheMap expects.
                auto j1 = C<TSQLInnerJoinClause>(C<TSQLTableClause>("PT_PROCESS A"), C<TSQLTableClause>("PT_TRANS B"), C<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
                auto j2 = C<TSQLLeftOuterJoinClause>(j1, C<TSQLTableClause>("PT_TD C"),
                    C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { C<TSQLEqualsPredicate>("B.TransKey", "C.TransKey"), C<TSQLEqualsPredicate>("B.PIType", TValueString::New("TD")) }));
                // The name for %s is formatted into the text and binds nothing, so "TD" from the
                // second join stays the only value.
                return C<TSQLInnerJoinClause>(j2, C<TSQLTableClause>("%s D", QStringList { "T_EMP" }), C<TSQLEqualsPredicate>("B.Employee", "D.Code"));
            },
            "PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey LEFT OUTER JOIN PT_TD C ON (B.TransKey = C.TransKey AND B.PIType = ?) "
            "INNER JOIN T_EMP D ON B.Employee = D.Code",
            "TD" },
        { "insert",
            [] {
                auto i = make_shared<TSQLInsertClause>("PT_TRANS");
                // AddExpr puts its text straight into VALUES. Four columns therefore give three
                // marks and three values, with the 0 written out at the end.
                i->AddValue("AutoKey", TValueInt64::New(7)).AddValue("PIType", TValueString::New("GP")).AddValue("Amount", SQLParam(-1.25_cur)).AddExpr("RowVer", "0");
                return ISQLClausePtr(i);
            },
            "INSERT INTO PT_TRANS (AutoKey, PIType, Amount, RowVer) VALUES (?, ?, ?, 0)", "7|GP|-1.25" },
        { "insert select",
            [] {
                auto s = TSQLSelectClause::New();
                s->AddField("Code").AddFrom(C<TSQLTableClause>("HR_EMP"));
                s->SetWhere(C<TSQLEqualsPredicate>("IsActive", TValueInteger::New(1)));
                auto i = make_shared<TSQLInsertClause>("T_EMP");
                // Naming the column is what brings the "(Code)" list into the text; the last row
                // of the table leaves this call out and gets no list.
                i->AddColumn("Code");
                i->SetSelect(s);
                return ISQLClausePtr(i);
            },
            "INSERT INTO T_EMP (Code) SELECT Code FROM HR_EMP WHERE IsActive = ?", "1" },
        { "update",
            [] {
                auto u = make_shared<TSQLUpdateClause>("HR_EMP");
                // The assignments keep the order in which they were added, and their values come
                // before those of the condition, hence "Siti|E1".
                u->AddExpr("RowVer", "RowVer + 1").AddValue("Name", TValueString::New("Siti"));
                u->SetWhere(C<TSQLEqualsPredicate>("Code", TValueString::New("E1")));
                return ISQLClausePtr(u);
            },
            "UPDATE HR_EMP SET RowVer = RowVer + 1, Name = ? WHERE Code = ?", "Siti|E1" },
        { "delete without condition", [] { return C<TSQLDeleteClause>("T_EMP"); }, "DELETE FROM T_EMP", "" },
        { "delete",
            [] {
                auto d = make_shared<TSQLDeleteClause>("PT_TRANS");
                d->SetWhere(C<TSQLEqualsPredicate>("PRKey", TValueInt64::New(9)));
                return ISQLClausePtr(d);
            },
            "DELETE FROM PT_TRANS WHERE PRKey = ?", "9" },
        { "count", [] { return C<TSQLField_Aggregate_Count>("*"); }, "COUNT(*)", "" },
        { "count distinct", [] { return C<TSQLField_Aggregate_Count>("B.Employee", true); }, "COUNT(DISTINCT B.Employee)", "" },
        { "min", [] { return C<TSQLField_Aggregate_Min>("A.PRKey"); }, "MIN(A.PRKey)", "" },
        { "searched case with texts",
            [] { return C<TSQLSimpleCaseClause>(C<TSQLEqualsPredicate>("B.PIType", TValueString::New("WA")), "B.Amount", "0"); },
            "CASE WHEN B.PIType = ? THEN B.Amount ELSE 0 END", "WA" },
        { "searched case without else, bound result",
            [] { return C<TSQLSimpleCaseClause>(C<TSQLNullPredicate>("A.Bank"), TValueString::New("-")); }, "CASE WHEN A.Bank IS NULL THEN ? END", "-" },
        { "aggregate compared in HAVING", [] { return C<TSQLGreaterThanPredicate>(C<TSQLField_Aggregate_Sum>("B.Amount"), TValueCurrency::New(Currency::FromUnits(100))); },
            "SUM(B.Amount) > ?", "100" },
        { "insert-select in the table's column order",
            [] {
                auto s = TSQLSelectClause::New();
                s->AddField("Code").AddFrom(C<TSQLTableClause>("HR_EMP"));
                auto i = make_shared<TSQLInsertClause>("T_EMP_1");
                // With a select and no columns named, the insert has no column list, so the select
                // has to deliver its fields in the order of the table's own columns.
                i->SetSelect(s);
                return ISQLClausePtr(i);
            },
            "INSERT INTO T_EMP_1 SELECT Code FROM HR_EMP", "" },
    };
    for (const auto& c : cases) {
        // Building and rendering happen once per row, and both checks below read the same result.
        // They are EXPECT and carry the row's name, so one failing row does not hide the others.
        const TSQLStatement s = RenderSQL(c.build());
        EXPECT_EQ(s.Text.toStdString(), c.text) << c.name;
        EXPECT_EQ(Params(s), c.params) << c.name;
    }
}

// A list longer than the engine takes in one IN is written as lists of at
// most that many, each value bound once, in order.
TEST(SQLBuilder, LongInListsAreSplitAtTheEnginesLimit)
{
    // Gives n marks as they stand inside the parentheses: marks(3) is "?, ?, ?".
    const auto marks = [](size_t n) { return QStringList(qsizetype(n), QStringLiteral("?")).join(QStringLiteral(", ")).toStdString(); };
    // Taken from the predicate itself, so the rows below stay at the edge of a list if the limit
    // changes.
    constexpr size_t max = TSQLINPredicate::kMaxValues;
    // The rows sit on both sides of the limit. With 2 * max + 2 values there are two full lists
    // and a third of two. Split lists are joined by OR for IN and by AND for NOT IN, since a value
    // must be missing from every list to be in none, and the parentheses keep the group whole
    // inside a larger condition.
    const struct {
        const char* checks;
        size_t values;
        bool negate;
        std::string text;
    } cases[] = {
        { "as many as one list takes: one list", max, false, "A.X IN (" + marks(max) + ")" },
        { "one more: a second list, either matching", max + 1, false, "(A.X IN (" + marks(max) + ") OR A.X IN (?))" },
        { "not in one more: neither matching", max + 1, true, "(A.X NOT IN (" + marks(max) + ") AND A.X NOT IN (?))" },
        { "three lists, the last one short", 2 * max + 2, false,
            "(A.X IN (" + marks(max) + ") OR A.X IN (" + marks(max) + ") OR A.X IN (?, ?))" },
    };
    for (const auto& c : cases) {
        std::vector<int64_t> numbers(c.values);
        QStringList bound;
        // The values are 1 to n, all different, so a value lost, doubled or moved at the border
        // between two lists changes the joined string. With max + 1 values the second list must
        // bind exactly the number max + 1.
        for (size_t i = 0; i < c.values; ++i) {
            numbers[i] = int64_t(i) + 1;
            bound << QString::number(i + 1);
        }
        const TSQLStatement s = RenderSQL(C<TSQLINPredicate>("A.X", numbers, c.negate));
        EXPECT_EQ(s.Text.toStdString(), c.text) << c.checks;
        EXPECT_EQ(Params(s), bound.join(u'|').toStdString()) << c.checks;
    }
}

// A select with every part, a sub-select on the right of a comparison and in
// the select list, and parameters in the order of their marks.
TEST(SQLBuilder, SelectWithAllParts)
{
    // This one object is used twice below, as a field and as the right side of a comparison. It
    // renders in full at each place and binds its 42 each time.
    auto sub = TSQLSelectClause::New();
    sub->AddField("PayYear * 100 + PayMonth").AddFrom(C<TSQLTableClause>("PT_PROCESS"));
    sub->SetWhere(C<TSQLEqualsPredicate>("PRKey", TValueInt64::New(42)));

    auto s = TSQLSelectClause::New();
    s->SetDistinct(true);
    s->AddField("B.Employee").AddField(C<TSQLField_Aggregate_Sum>("B.Amount"), "Amount").AddField(sub, "Period");
    s->AddFrom(C<TSQLInnerJoinClause>(C<TSQLTableClause>("PT_Process A"), C<TSQLTableClause>("PT_Trans B"), C<TSQLEqualsPredicate>("A.PRKey", "B.PRKey")));
    // Held by its concrete type because Add is called on it; the members are written in the order
    // they were added.
    auto where = make_shared<TSQLAndBooleanExpr>();
    where->Add(C<TSQLEqualsPredicate>("A.PayYear * 100 + A.PayMonth", sub));
    where->Add(C<TSQLEqualsPredicate>("B.Employee", ":Code"));
    where->Add(C<TSQLINPredicate>("B.PIType", QStringList { "WA", "AL" }));
    s->SetWhere(where);
    s->AddGroupBy("B.Employee").AddOrderBy("B.Employee");

    const TSQLStatement r = RenderSQL(s);
    EXPECT_EQ(r.Text.toStdString(),
        "SELECT DISTINCT B.Employee, SUM(B.Amount) AS Amount, (SELECT PayYear * 100 + PayMonth FROM PT_PROCESS WHERE PRKey = ?) AS Period "
        "FROM PT_Process A INNER JOIN PT_Trans B ON A.PRKey = B.PRKey "
        "WHERE (A.PayYear * 100 + A.PayMonth = (SELECT PayYear * 100 + PayMonth FROM PT_PROCESS WHERE PRKey = ?) AND B.Employee = :Code AND B.PIType IN (?, ?)) "
        "GROUP BY B.Employee ORDER BY B.Employee");
    // The values follow the marks from left to right through the text: 42 from the select list, 42
    // from the condition, then the two of the IN list. ":Code" is plain text here and binds
    // nothing, so it leaves no gap in the list.
    EXPECT_EQ(Params(r), "42|42|WA|AL");
}

// Groups kept by a condition on an aggregate whose value is bound, and named
// queries ahead of the statement that reads them.
TEST(SQLBuilder, HavingAndWith)
{
    auto grouped = TSQLSelectClause::New();
    grouped->AddField("Employee").AddField(C<TSQLField_Aggregate_Count>("PRKey", true), "Runs").AddFrom(C<TSQLTableClause>("PT_INFO"));
    grouped->AddGroupBy("Employee");
    // The aggregate is built a second time for the condition. It is not referred to by its alias
    // Runs, and the text repeats COUNT(DISTINCT PRKey).
    grouped->SetHaving(C<TSQLGreaterThanOrEqualsPredicate>(C<TSQLField_Aggregate_Count>("PRKey", true), TValueInteger::New(2)));
    auto main = TSQLSelectClause::New();
    main->AddField("R.Employee").AddFrom(C<TSQLTableClause>("RUNS R"));
    main->SetWhere(C<TSQLLessThanPredicate>("R.Runs", TValueInteger::New(12)));
    // The main statement is given first and the named query is added afterwards, yet the text
    // starts with the named query. The order of the values depends on that: 2 from the HAVING
    // comes before 12 from the main WHERE.
    auto with = make_shared<TSQLWithClause>(main);
    with->Add("RUNS", grouped);
    const TSQLStatement r = RenderSQL(with);
    EXPECT_EQ(r.Text.toStdString(),
        "WITH RUNS AS (SELECT Employee, COUNT(DISTINCT PRKey) AS Runs FROM PT_INFO GROUP BY Employee HAVING COUNT(DISTINCT PRKey) >= ?) "
        "SELECT R.Employee FROM RUNS R WHERE R.Runs < ?");
    EXPECT_EQ(Params(r), "2|12");

    // A condition on groups without groups, a WITH without its statement and
    // a name that is not an identifier are the caller's faults.
    auto ungrouped = TSQLSelectClause::New();
    ungrouped->AddField("Employee").AddFrom(C<TSQLTableClause>("PT_INFO"));
    // Setting the condition is accepted, since a GROUP BY could still be added later. The missing
    // groups are noticed when the select renders.
    ungrouped->SetHaving(C<TSQLGreaterThanPredicate>(C<TSQLField_Aggregate_Count>("*"), TValueInteger::New(1)));
    EXPECT_THROW(RenderSQL(ungrouped), ESQLError);
    EXPECT_THROW(RenderSQL(make_shared<TSQLWithClause>()), ESQLError);
    // The name is checked in Add itself, so the error comes without any rendering.
    EXPECT_THROW(TSQLWithClause(main).Add("R; DROP TABLE HR_EMP", grouped), ESQLError);
}

// A user's views read in place of the tables they restrict: every relation
// that names a mapped table, with or without its alias, in joins and
// sub-selects; other tables, literal texts and the statement itself (its
// values, and its rendering without the map) stay as they are.
TEST(SQLBuilder, RelationsAreReadThroughTheMap)
{
    // Maps the name of a table to the view read in its place. The names are added in mixed case on
    // purpose: Tables gives them back in upper case, and "hr_emp" must still be found for a
    // relation written HR_EMP.
    TSQLRelationMap views;
    views.Add("hr_emp", "V_0123456789ABCDEF");
    views.Add("V_PT_CL", "V_FEDCBA9876543210");
    EXPECT_EQ(views.Tables(), (QStringList { "HR_EMP", "V_PT_CL" }));
    EXPECT_THROW(views.Add("HR_EMP; DROP TABLE HR_EMP", "V_1"), ESQLError);
    // The view's name ends up in the statement text just as the table's does, so it must be a bare
    // identifier too.
    EXPECT_THROW(views.Add("HR_EMP", "V_1 WHERE 1 = 1"), ESQLError);

    auto mine = TSQLSelectClause::New();
    mine->AddField("Code").AddFrom(C<TSQLTableClause>("HR_EMP"));
    auto s = TSQLSelectClause::New();
    // A field that uses the table's name as its qualifier. It stays valid only if the view put in
    // place of HR_EMP takes HR_EMP as its alias, which is what the expected FROM shows.
    s->AddField("A.*").AddField("HR_EMP.Name");
    // Three ways for a relation to get into the FROM: a name formatted into a pattern with an
    // alias, a table without an alias, and a table absent from the map. The second join is the
    // right side of the first, so it is written in parentheses.
    s->AddFrom(C<TSQLInnerJoinClause>(C<TSQLViewClause>("%s A", QStringList { "V_PT_CL" }),
        C<TSQLLeftOuterJoinClause>(C<TSQLTableClause>("HR_EMP"), C<TSQLTableClause>("PT_TRANS B"), C<TSQLEqualsPredicate>("HR_EMP.Code", "B.Employee")),
        C<TSQLEqualsPredicate>("A.Employee", "HR_EMP.Code")));
    auto where = make_shared<TSQLAndBooleanExpr>();
    where->Add(C<TSQLINPredicate>("A.Employee", mine));
    where->Add(C<TSQLTextClause>("NOT EXISTS (SELECT 1 FROM HR_EMP X WHERE X.Code = A.Employee)"));
    where->Add(C<TSQLEqualsPredicate>("A.Code", TValueString::New("MEAL")));
    s->SetWhere(where);

    // The same statement rendered without the map. It is compared last, after the mapped
    // rendering, to show that SQLWithRelations left the clauses of s untouched.
    const std::string plain = "SELECT A.*, HR_EMP.Name FROM V_PT_CL A INNER JOIN (HR_EMP LEFT OUTER JOIN PT_TRANS B ON HR_EMP.Code = B.Employee) "
                              "ON A.Employee = HR_EMP.Code WHERE (A.Employee IN (SELECT Code FROM HR_EMP) "
                              "AND NOT EXISTS (SELECT 1 FROM HR_EMP X WHERE X.Code = A.Employee) AND A.Code = ?)";
    // SQLWithRelations gives a clause to render in place of s. V_PT_CL A keeps its alias A, HR_EMP
    // without an alias becomes "V_0123456789ABCDEF HR_EMP", and the text clause with its own FROM
    // HR_EMP is left alone, because the map works on relation clauses here and not on text.
    const TSQLStatement r = RenderSQL(SQLWithRelations(s, views));
    EXPECT_EQ(r.Text.toStdString(),
        "SELECT A.*, HR_EMP.Name FROM V_FEDCBA9876543210 A INNER JOIN (V_0123456789ABCDEF HR_EMP LEFT OUTER JOIN PT_TRANS B ON HR_EMP.Code = B.Employee) "
        "ON A.Employee = HR_EMP.Code WHERE (A.Employee IN (SELECT Code FROM V_0123456789ABCDEF HR_EMP) "
        "AND NOT EXISTS (SELECT 1 FROM HR_EMP X WHERE X.Code = A.Employee) AND A.Code = ?)");
    EXPECT_EQ(Params(r), "MEAL");
    EXPECT_EQ(RenderSQL(s).Text.toStdString(), plain);
    // No map, or an empty one: the statement itself.
    EXPECT_EQ(SQLWithRelations(s, TSQLRelationMap()), s);
    // HR_EMP_AL begins with a mapped name but is another table: names are compared whole. The line
    // after this one asks for the same result with the map applied.
    EXPECT_EQ(RenderSQL(C<TSQLTableClause>("HR_EMP_AL A")).Text, "HR_EMP_AL A");
    EXPECT_EQ(RenderSQL(SQLWithRelations(C<TSQLTableClause>("HR_EMP_AL A"), views)).Text, "HR_EMP_AL A");
}

// A statement text read through the map as a built one is: the tables it
// reads, whatever the statement around them; never a table it writes, a
// qualifier, an alias a view already took, nor a name in a literal, a quoted
// name or a comment.
TEST(SQLBuilder, StatementTextsAreReadThroughTheMap)
{
    TSQLRelationMap views;
    views.Add("HR_EMP", "V_0123456789ABCDEF");
    views.Add("PT_TRANS", "V_1111111111111111");
    views.Add("V_LV_APP", "V_2222222222222222");
    // Text and Read differ only where a relation's name was replaced. Spacing, line breaks,
    // comments and the case of the keywords must come through unchanged, as in the row that starts
    // with a lower-case select. In the row already read through the map, HR_EMP follows a view and
    // is therefore its alias, so rewriting that text again changes nothing.
    const struct {
        const char* Checks;
        const char* Text;
        const char* Read;
    } cases[] = {
        { "an alias kept, another table as it stands", "SELECT A.Code, B.Name FROM HR_EMP A JOIN HR_BRANCH B ON A.Branch = B.Code",
            "SELECT A.Code, B.Name FROM V_0123456789ABCDEF A JOIN HR_BRANCH B ON A.Branch = B.Code" },
        { "no alias: the table's name becomes it, qualifiers hold", "SELECT HR_EMP.Code FROM HR_EMP WHERE HR_EMP.IsActive = 1",
            "SELECT HR_EMP.Code FROM V_0123456789ABCDEF HR_EMP WHERE HR_EMP.IsActive = 1" },
        { "AS before the alias, any case", "select a.Code from hr_emp as a", "select a.Code from V_0123456789ABCDEF as a" },
        { "a list of relations and a join without alias",
            "SELECT 1 FROM PT_PROCESS A, PT_TRANS B LEFT JOIN HR_EMP ON HR_EMP.Code = B.Employee WHERE A.PRKey = B.PRKey",
            "SELECT 1 FROM PT_PROCESS A, V_1111111111111111 B LEFT JOIN V_0123456789ABCDEF HR_EMP ON HR_EMP.Code = B.Employee WHERE A.PRKey = B.PRKey" },
        { "sub-selects and a relation closed by a parenthesis",
            "SELECT COUNT(*) FROM PT_TRANS A WHERE A.Employee IN (SELECT Code FROM HR_EMP) AND NOT EXISTS (SELECT 1 FROM V_LV_APP X WHERE X.Code = A.Employee)",
            "SELECT COUNT(*) FROM V_1111111111111111 A WHERE A.Employee IN (SELECT Code FROM V_0123456789ABCDEF HR_EMP) AND NOT EXISTS "
            "(SELECT 1 FROM V_2222222222222222 X WHERE X.Code = A.Employee)" },
        { "the table written stays, the tables read go through the map",
            "INSERT INTO PT_TRANS (Employee) SELECT A.Code FROM HR_EMP A; UPDATE PT_TRANS SET Amount = 0 WHERE Employee IN (SELECT Code FROM HR_EMP); "
            "DELETE FROM PT_TRANS WHERE Employee = ?; UPDATE OR INSERT INTO PT_TRANS (AutoKey) VALUES (1) MATCHING (AutoKey)",
            "INSERT INTO PT_TRANS (Employee) SELECT A.Code FROM V_0123456789ABCDEF A; UPDATE PT_TRANS SET Amount = 0 WHERE Employee IN "
            "(SELECT Code FROM V_0123456789ABCDEF HR_EMP); DELETE FROM PT_TRANS WHERE Employee = ?; UPDATE OR INSERT INTO PT_TRANS (AutoKey) VALUES (1) "
            "MATCHING (AutoKey)" },
        { "already read through the map: as it stands", "SELECT Code FROM V_0123456789ABCDEF HR_EMP WHERE HR_EMP.Code = ?",
            "SELECT Code FROM V_0123456789ABCDEF HR_EMP WHERE HR_EMP.Code = ?" },
        { "literals, quoted names, comments and longer names", "SELECT 'HR_EMP', \"HR_EMP\" FROM HR_EMP_AL A /* FROM HR_EMP */ -- FROM PT_TRANS\n WHERE A.Code = 'it''s HR_EMP'",
            "SELECT 'HR_EMP', \"HR_EMP\" FROM HR_EMP_AL A /* FROM HR_EMP */ -- FROM PT_TRANS\n WHERE A.Code = 'it''s HR_EMP'" },
        { "EXTRACT's FROM is no relation", "SELECT EXTRACT(YEAR FROM A.PostDate) FROM V_LV_APP A", "SELECT EXTRACT(YEAR FROM A.PostDate) FROM V_2222222222222222 A" },
    };
    // The texts go in as they would from a caller, as one string, which may hold several
    // statements separated by semicolons.
    for (const auto& c : cases)
        EXPECT_EQ(SQLTextWithRelations(QString::fromUtf8(c.Text), views).toStdString(), c.Read) << c.Checks;
    // No map: the text itself.
    EXPECT_EQ(SQLTextWithRelations(QStringLiteral("SELECT Code FROM HR_EMP"), TSQLRelationMap()).toStdString(), "SELECT Code FROM HR_EMP");
}

// Written through the map as well: the tables a statement writes reach the
// views in place of the tables, an update's and a delete's table keeping
// its name as the alias (its qualifiers hold), an insert's plainly.
TEST(SQLBuilder, StatementTextsWriteThroughTheMapWhenAsked)
{
    TSQLRelationMap views;
    views.Add("HR_EMP", "V_0123456789ABCDEF");
    views.Add("PT_TRANS", "V_1111111111111111");
    // HR_EMP is only read in these rows and PT_TRANS is only written, so each row shows which of
    // the two rules was at work. The update with an alias of its own keeps t and does not get the
    // table's name as well.
    const struct {
        const char* Checks;
        const char* Text;
        const char* Written;
    } cases[] = {
        { "an update and its qualifiers", "UPDATE PT_TRANS SET Amount = 0 WHERE PT_TRANS.Employee IN (SELECT Code FROM HR_EMP)",
            "UPDATE V_1111111111111111 PT_TRANS SET Amount = 0 WHERE PT_TRANS.Employee IN (SELECT Code FROM V_0123456789ABCDEF HR_EMP)" },
        { "an update with an alias of its own", "update pt_trans t set t.Amount = 0", "update V_1111111111111111 t set t.Amount = 0" },
        { "a delete", "DELETE FROM PT_TRANS WHERE Employee = ?", "DELETE FROM V_1111111111111111 PT_TRANS WHERE Employee = ?" },
        { "an insert of values and of a select", "INSERT INTO PT_TRANS (Employee) SELECT A.Code FROM HR_EMP A",
            "INSERT INTO V_1111111111111111 (Employee) SELECT A.Code FROM V_0123456789ABCDEF A" },
        { "an update or insert", "UPDATE OR INSERT INTO PT_TRANS (AutoKey) VALUES (1) MATCHING (AutoKey)",
            "UPDATE OR INSERT INTO V_1111111111111111 (AutoKey) VALUES (1) MATCHING (AutoKey)" },
        { "a table of no view stays", "UPDATE PT_PROCESS SET Locked = 1 WHERE PRKey = ?", "UPDATE PT_PROCESS SET Locked = 1 WHERE PRKey = ?" },
    };
    for (const auto& c : cases) {
        // The last argument asks for the written tables too; left out, they stay. PT_TRANS appears
        // in these texts only as the table written or as a qualifier, so in the second check its
        // view must be missing even where HR_EMP was replaced.
        EXPECT_EQ(SQLTextWithRelations(QString::fromUtf8(c.Text), views, true).toStdString(), c.Written) << c.Checks;
        // Asked to read only, the table written stays.
        EXPECT_EQ(SQLTextWithRelations(QString::fromUtf8(c.Text), views).contains(QLatin1String("V_1111111111111111")), false) << c.Checks;
    }
}

// The WITH statement of the to-date remuneration: texts and statements in order.
TEST(SQLBuilder, TextClausesRenderInOrder)
{
    auto r = TSQLSelectClause::New();
    // A union needs the same number of columns on both sides. The first select has no PayYear of
    // its own, so it supplies NULL under that name.
    r->AddField("B.PIType").AddField("NULL", "PayYear").AddFrom(C<TSQLTableClause>("PT_TRANS B"));
    r->SetWhere(C<TSQLEqualsPredicate>("B.PRKey", TValueInt64::New(1)));
    auto x = TSQLSelectClause::New();
    x->AddField("B.PIType").AddField("C.PayYear").AddFrom(C<TSQLTableClause>("PT_BO C"));
    auto outer = TSQLSelectClause::New();
    outer->AddAllFields().AddFrom(C<TSQLTableClause>("T_RESULT")).AddOrderBy("Employee");

    // Pieces of text and whole statements are joined by a single blank, which is why the expected
    // text has "( SELECT" and "PT_BO C )". A select added here gets no parentheses of its own; the
    // ones around the union are part of the texts.
    auto t = make_shared<TSQLTextClauses>();
    t->Add("WITH T_RESULT AS (").Add(r).Add("UNION").Add(x).Add(")").Add(outer);
    const TSQLStatement s = RenderSQL(t);
    EXPECT_EQ(s.Text.toStdString(),
        "WITH T_RESULT AS ( SELECT B.PIType, NULL AS PayYear FROM PT_TRANS B WHERE B.PRKey = ? UNION "
        "SELECT B.PIType, C.PayYear FROM PT_BO C ) SELECT * FROM T_RESULT ORDER BY Employee");
    EXPECT_EQ(Params(s), "1");
}

// Typed values are bound, never pasted: hostile text stays a parameter and the
// statement text is the same whatever the value.
TEST(SQLBuilder, ValuesNeverEnterTheText)
{
    // A quote, a semicolon and a comment mark: pasted into the text, any of them would change how
    // the statement reads.
    const QString hostile = QStringLiteral("x'; DROP TABLE HR_EMP; --");
    auto p = C<TSQLEqualsPredicate>("Code", TValueString::New(hostile));
    const TSQLStatement s = RenderSQL(p);
    EXPECT_EQ(s.Text, QStringLiteral("Code = ?"));
    // An ASSERT, because the next line indexes the list and must not run if it is empty.
    ASSERT_EQ(s.Params.size(), 1u);
    EXPECT_EQ(s.Params[0].AsString(), hostile);
}

// A value object is read when the statement renders, so a holder that changes
// it changes the next statement.
TEST(SQLBuilder, ValueObjectsAreReadAtRenderTime)
{
    auto year = TValueInteger::New(2023);
    auto p = C<TSQLEqualsPredicate>("A.PayYear", year);
    // The predicate was built while the year was 2023. It keeps the shared object and not a copy
    // of the number, so the rendering below must give 2024.
    year->SetValue(2024);
    EXPECT_EQ(RenderSQL(p).Params.at(0).AsInteger(), 2024);
}

// Names cannot be bound as parameters, so they are checked before they go into the text. The
// clauses here throw from the constructor or from the adding call, before anything is rendered.
TEST(SQLBuilder, NamesFormattedIntoPatternsMustBeIdentifiers)
{
    // Each entry breaks the form in its own way: more than one word, a digit in front, nothing at
    // all, a hyphen, quotes, and a name of 32 letters, which is already too long.
    const QString bad[] = { "T_X A; DROP TABLE HR_EMP", "1ABC", "", "A-B", "\"HR_EMP\"", QString(32, u'A') };
    for (const auto& b : bad) {
        EXPECT_THROW(TSQLTableClause("%s A", QStringList { b }), ESQLError) << b.toStdString();
        // The braces matter: TSQLInsertClause(b) as a statement would declare a new variable named
        // b instead of making a clause from the name. The table clause above has two arguments and
        // cannot be read that way.
        EXPECT_THROW(TSQLInsertClause { b }, ESQLError) << b.toStdString();
        EXPECT_THROW(TSQLDeleteClause { b }, ESQLError) << b.toStdString();
    }
    // A literal relation is checked as well: a name and an alias are accepted, as in "HR_EMP B",
    // but not a condition after them.
    EXPECT_THROW(TSQLTableClause("HR_EMP B WHERE 1=1"), ESQLError);
    // The number of names must match the number of %s marks. This pattern has two marks and one
    // name; the next has one mark and two names.
    EXPECT_THROW(TSQLTableClause("%s A %s", QStringList { "T1" }), ESQLError);
    EXPECT_THROW(TSQLTableClause("%s A", QStringList { "T1", "T2" }), ESQLError);
    EXPECT_THROW(TSQLSelectClause().AddField("A.X", "bad alias"), ESQLError);
    // The column given to AddValue goes into the text as a name, so it may not carry an assignment
    // of its own.
    EXPECT_THROW(TSQLUpdateClause("HR_EMP").AddValue("Name = 'x', Code", TValueString::New("y")), ESQLError);
    // An underscore, a dollar sign and digits after the first letter are all allowed in a name.
    EXPECT_NO_THROW(TSQLTableClause("%s A", QStringList { "T_RUN$1" }));
}

// Parts may be added in any order, so a statement is judged complete only when it renders. Refused
// are a select without fields, a select without a relation, an insert with a column but neither a
// value nor a select, and an update without assignments.
TEST(SQLBuilder, IncompleteStatementsAreRefused)
{
    EXPECT_THROW(RenderSQL(TSQLSelectClause::New()), ESQLError);
    auto noFrom = TSQLSelectClause::New();
    noFrom->AddField("X");
    EXPECT_THROW(RenderSQL(noFrom), ESQLError);
    auto ins = make_shared<TSQLInsertClause>("T");
    ins->AddColumn("A");
    EXPECT_THROW(RenderSQL(ins), ESQLError);
    EXPECT_THROW(RenderSQL(make_shared<TSQLUpdateClause>("T")), ESQLError);
}

// A visitor that adds a condition to a select, in the way callers filter a
// statement they did not build: no condition, a single one, or a group.
class TAddCondition : public TInterfacedObject, public virtual IVisitor_SQLClause {
public:
    void VisitSQLClause(const ISQLClausePtr& clause) override
    {
        // Supports gives null for a clause that is not a select, so the visitor can be handed any
        // clause and leaves the others unchanged.
        auto s = Supports<ISQLSelectClause>(clause);
        if (!s)
            return;
        auto extra = C<TSQLNullPredicate>("B.ResignDate");
        // The three cases need different handling: without a condition the new one becomes the
        // WHERE; a group takes it as one more member; a single predicate is wrapped with it in a
        // new AND. A member joins its group by the group's own word, so in an OR group it is
        // written as another alternative, as the third row of the test expects.
        auto where = s->GetWhere();
        if (!where)
            s->SetWhere(extra);
        else if (auto g = Supports<ISQLBooleanExpr>(where))
            g->Add(extra);
        else
            s->SetWhere(C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { where, extra }));
    }
};

TEST(SQLBuilder, VisitorChangesTheVisitedClause)
{
    // One visitor serves all the rows; it keeps no state between visits.
    auto visitor = make_shared<TAddCondition>();
    // Makes a fresh select for each use, since the visitor changes the clause it visits. A null
    // where stands for a select on which SetWhere was never called.
    const auto select = [](ISQLClausePtr where) {
        auto s = TSQLSelectClause::New();
        s->AddField("B.Code").AddFrom(C<TSQLTableClause>("HR_EMP B"));
        if (where)
            s->SetWhere(where);
        return s;
    };
    struct {
        ISQLClausePtr where;
        const char* text;
    } cases[] = {
        { nullptr, "SELECT B.Code FROM HR_EMP B WHERE B.ResignDate IS NULL" },
        { C<TSQLEqualsPredicate>("B.X", "1"), "SELECT B.Code FROM HR_EMP B WHERE (B.X = 1 AND B.ResignDate IS NULL)" },
        { C<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { C<TSQLEqualsPredicate>("B.X", "1"), C<TSQLEqualsPredicate>("B.X", "2") }),
            "SELECT B.Code FROM HR_EMP B WHERE (B.X = 1 OR B.X = 2 OR B.ResignDate IS NULL)" },
    };
    for (const auto& c : cases) {
        auto s = select(c.where);
        s->Accept(visitor);
        EXPECT_EQ(RenderSQL(s).Text.toStdString(), c.text);
    }
    // A clause that is not a select is left alone.
    auto table = C<TSQLTableClause>("HR_EMP B");
    // Accept must come back without an error although the visitor has nothing to do for a table.
    table->Accept(visitor);
    EXPECT_EQ(RenderSQL(table).Text, QStringLiteral("HR_EMP B"));
    // An empty AND group as the condition leaves the WHERE out.
    auto s = select(C<TSQLAndBooleanExpr>());
    // On its own an empty AND renders as 1 = 1; as the condition of a select it says nothing and
    // is dropped together with the word WHERE.
    EXPECT_EQ(RenderSQL(s).Text, QStringLiteral("SELECT B.Code FROM HR_EMP B"));
}

} // namespace

namespace {

// A key numberer of the kind a pay run uses: it writes consecutive keys into
// one column of every statement it meets, in place.
class TNumberer : public TInterfacedObject, public virtual IVisitor_SQLClause {
public:
    // GetValue returns the very object the insert will read, so setting it is enough and nothing
    // is put back into the statement. The clause has to be an insert whose TransKey holds an Int64
    // value; there is no branch for anything else.
    void VisitSQLClause(const ISQLClausePtr& clause) override
    {
        IntfCast<IValueInt64>(IntfCast<ISQLInsertClause>(clause)->GetValue("TransKey"))->SetValue(FNext++);
    }
    // The next key to hand out. It lives in the visitor, so numbering runs on from one statement
    // to the next: 1001, 1002, 1003 for a list of three.
    int64_t FNext = 1001;
};

// A row whose TransKey is 0 until it is numbered, with a bound code to recognise it by and an
// expression column that binds nothing. Its Params therefore read "0|B" before numbering and, for
// example, "1003|B" after.
ISQLInsertClausePtr NewRow(const QString& code)
{
    auto insert = make_shared<TSQLInsertClause>("PT_WA");
    insert->AddValue("TransKey", TValueInt64::New(0)).AddValue("Code", TValueString::New(code)).AddExpr("RowVer", "0");
    return insert;
}

} // namespace

// An insert's values are read and replaced by column, whatever the case of
// the name; a replaced value keeps its column's place, and an expression or an
// absent column reads as nothing.
TEST(SQLBuilder, InsertValuesAreReadAndReplacedByColumn)
{
    const auto insert = NewRow("BASIC");
    const IValuePtr key = insert->GetValue("transkey");
    // The calls below work on this object, so the test stops here if the column was not found
    // under its lower-case name.
    ASSERT_TRUE(key);
    IntfCast<IValueInt64>(key)->SetValue(7);
    insert->SetValue("CODE", TValueString::New("OT1"));
    const TSQLStatement s = RenderSQL(insert);
    EXPECT_EQ(s.Text.toStdString(), "INSERT INTO PT_WA (TransKey, Code, RowVer) VALUES (?, ?, 0)");
    EXPECT_EQ(Params(s), "7|OT1");
    EXPECT_FALSE(insert->GetValue("RowVer"));
    EXPECT_FALSE(insert->GetValue("Amount"));
    // SetValue only replaces. It does not add a column that the insert lacks, so a misspelt name
    // is noticed.
    EXPECT_THROW(insert->SetValue("Amount", TValueInt64::New(1)), ESQLError);
    // The list holds the expression column too, and keeps the spelling used when the columns were
    // added, not that of the later lookups.
    EXPECT_EQ(insert->Columns(), (QStringList { "TransKey", "Code", "RowVer" }));

    // A key goes into the bound object (which its readers share), into an
    // inline value in place, and into an expression column as a parameter;
    // an absent column is refused.
    insert->SetKey("TRANSKEY", 8);
    // key was fetched before SetKey and still sees the new number: the object was written to, not
    // exchanged for another.
    EXPECT_EQ(IntfCast<IValueInt64>(key)->GetValue(), 8);
    // The two other forms a key can meet: AutoKey is bound inline without an object, and TransKey
    // is the expression "0". After SetKey the expression is gone and its place in VALUES holds a
    // mark, so the text has three marks where two were bound before.
    auto shaped = make_shared<TSQLInsertClause>("PT_TRANS");
    shaped->AddParam("AutoKey", int64_t(0)).AddParam("Employee", QStringLiteral("E001"));
    shaped->AddExpr("TransKey", "0");
    shaped->SetKey("autokey", 9002);
    shaped->SetKey("TransKey", 17);
    const TSQLStatement keyed = RenderSQL(shaped);
    EXPECT_EQ(keyed.Text.toStdString(), "INSERT INTO PT_TRANS (AutoKey, Employee, TransKey) VALUES (?, ?, ?)");
    EXPECT_EQ(Params(keyed), "9002|E001|17");
    // Writing the key keeps the value an Int64, as it was when AddParam bound it.
    EXPECT_EQ(keyed.Params[0].GetKind(), TVariant::Kind::Int64);
    EXPECT_THROW(shaped->SetKey("Amount", 1), ESQLError);
}

// A list keeps its statements in the order added (another list appended in
// its own order), hands itself to a list visitor, and hands each statement
// in order to a statement visitor.
TEST(SQLBuilder, StatementListsKeepOrderAndAcceptBothVisitors)
{
    const ISQLClausesPtr first = TSQLClauses::New();
    first->Add(NewRow("A")).Add(NewRow("B"));
    const ISQLClausesPtr list = TSQLClauses::New();
    // Z is added first and the other list's A and B follow, so the order is Z, A, B and index 2 is
    // B.
    list->Add(NewRow("Z")).AddList(first);
    // An ASSERT, since the next line takes the third statement.
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(Params(RenderSQL(list->Get(2))), "0|B");

    // The list hands its statements over one by one, so the numbers follow the list's order and
    // not the order in which the rows were made: Z was created last and gets 1001.
    list->Accept(make_shared<TNumberer>());
    QStringList keys;
    for (int i = 0; i < list->Count(); ++i)
        keys << Params(RenderSQL(list->Get(i))).c_str();
    EXPECT_EQ(keys, (QStringList { "1001|Z", "1002|A", "1003|B" }));
    // The appended list shares the statement objects.
    EXPECT_EQ(Params(RenderSQL(first->Get(0))), "1002|A");

    // Takes the list as a whole, where TNumberer takes single statements. The count starts at -1,
    // so a visit that never came cannot be mistaken for an empty list.
    class TCounter : public TInterfacedObject, public virtual IVisitor_SQLClauses {
    public:
        void VisitSQLClauses(const ISQLClausesPtr& l) override { FCount = l->Count(); }
        int FCount = -1;
    };
    const auto counter = make_shared<TCounter>();
    list->Accept(counter);
    EXPECT_EQ(counter->FCount, 3);
    // An object of neither visitor kind is refused with an error and not silently passed over.
    static int notAVisitor = 0;
    EXPECT_THROW(list->Accept(make_shared<TElement<int>>(notAVisitor)), EIntfCastError);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

// A value bound inline renders as a parameter like a value object and gets an
// object of its own kind only when asked, the same object at every ask, which
// the statement then reads: a key numbered through it is the key written.
TEST(SQLBuilder, InlineValuesGetTheirObjectWhenAsked)
{
    const TDateTime date = TDateTime::EncodeDate(2024, 6, 28);
    auto insert = make_shared<TSQLInsertClause>("PT_TRANS");
    // AddParam takes the kind of the value from the C++ type of its argument, hence the explicit
    // int64_t for the key against the plain int of ContribAttr. Each kind appears once, with a
    // second quantity that is negative, long and ends in a zero.
    insert->AddParam("AutoKey", int64_t(0))
        .AddParam("Employee", QStringLiteral("E001"))
        .AddParam("Amount", Currency::FromSen(-15050))
        .AddParam("EntryDate", date)
        .AddParam("WorkUnit", TBcd::Parse(u"1.5"))
        .AddParam("Rate", TBcd::Parse(u"-12345678901234567890.12340"))
        .AddParam("ContribAttr", 7)
        .AddParam("Posted", true);
    insert->AddExpr("RowVer", "0");
    const TSQLStatement s = RenderSQL(insert);
    EXPECT_EQ(s.Text.toStdString(),
        "INSERT INTO PT_TRANS (AutoKey, Employee, Amount, EntryDate, WorkUnit, Rate, ContribAttr, Posted, RowVer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)");
    // The values as text: -15050 sen is -150.5, and the final zero of the Rate does not show. That
    // zero is still part of the value, which the scale of 5 checked below confirms.
    EXPECT_EQ(Params(s), "0|E001|-150.5|2024-06-28|1.5|-12345678901234567890.1234|7|True");
    // Get gives a pointer, null if the value is of another kind; the next line reads through it.
    ASSERT_TRUE(s.Params[5].Get<TBcd>());
    EXPECT_EQ(s.Params[5].Get<TBcd>()->Scale(), 5); // a quantity keeps its scale: the data layer checks it against the column

    // Each cast names the kind of object the column must supply, so these lines check the kind
    // along with the value.
    EXPECT_EQ(IntfCast<IValueString>(insert->GetValue("employee"))->GetValue(), "E001");
    EXPECT_EQ(IntfCast<IValueCurrency>(insert->GetValue("Amount"))->GetValue(), Currency::FromSen(-15050));
    EXPECT_EQ(IntfCast<IValueDate>(insert->GetValue("EntryDate"))->GetValue(), date);
    EXPECT_EQ(IntfCast<IValueBCD>(insert->GetValue("WorkUnit"))->GetValue(), TBcd::Parse(u"1.5"));
    EXPECT_EQ(IntfCast<IValueInteger>(insert->GetValue("ContribAttr"))->GetValue(), 7);
    EXPECT_TRUE(IntfCast<IValueBoolean>(insert->GetValue("Posted"))->GetValue());
    const IValuePtr key = insert->GetValue("AutoKey");
    // The pointers are compared, not the numbers: a second object would leave the key set on the
    // first one out of the statement.
    EXPECT_EQ(insert->GetValue("AUTOKEY"), key);
    IntfCast<IValueInt64>(key)->SetValue(9001);
    // Only the first value differs from the earlier rendering. Asking the other columns for their
    // objects changed neither their values nor their order.
    EXPECT_EQ(Params(RenderSQL(insert)), "9001|E001|-150.5|2024-06-28|1.5|-12345678901234567890.1234|7|True");
    EXPECT_FALSE(insert->GetValue("RowVer"));

    // An empty variant and a byte array are refused as inline values, and so is a column name that
    // is not an identifier.
    EXPECT_THROW(insert->AddParam("Note", TVariant()), ESQLError);
    EXPECT_THROW(insert->AddParam("Data", QByteArray("x")), ESQLError);
    EXPECT_THROW(insert->AddParam("Bad Name", 1), ESQLError);
    EXPECT_THROW(insert->AddParam(1), ESQLError); // no shape to take the column from
}

// Inserts of a shape render the text an insert built column by column renders,
// each with its own values. Whatever leaves the shape (a column added, an
// expression, another table) leaves its text aside; a replaced value keeps it.
TEST(SQLBuilder, InsertsOfAShapeRenderAsBuiltByColumn)
{
    // Holds the table, the columns and the finished text once for many inserts. It is shared as
    // const, so no insert made from it can change it for the others.
    const auto shape = make_shared<const TSQLInsertShape>("PT_WA", QStringList { "TransKey", "Code", "Amount" });
    EXPECT_EQ(shape->GetText().toStdString(), "INSERT INTO PT_WA (TransKey, Code, Amount) VALUES (?, ?, ?)");
    // Values are given by position, without names: the first goes to TransKey, the second to Code,
    // the third to Amount. The shape supplies the columns.
    auto ofShape = [&](const char* code) {
        auto insert = make_shared<TSQLInsertClause>(shape);
        insert->AddParam(int64_t(0)).AddParam(QString::fromLatin1(code)).AddParam(Currency::FromUnits(10));
        return insert;
    };
    // The yardstick: the same insert with every column named and bound as a value object. Text and
    // values must agree with the insert of the shape.
    auto byColumn = make_shared<TSQLInsertClause>("PT_WA");
    byColumn->AddValue("TransKey", TValueInt64::New(0)).AddValue("Code", TValueString::New("A")).AddValue("Amount", TValueCurrency::New(Currency::FromUnits(10)));
    const auto a = ofShape("A"), b = ofShape("B");
    EXPECT_EQ(RenderSQL(a).Text, RenderSQL(byColumn).Text);
    EXPECT_EQ(Params(RenderSQL(a)), Params(RenderSQL(byColumn)));
    // b shares its shape with a, but not its values.
    EXPECT_EQ(Params(RenderSQL(b)), "0|B|10");
    EXPECT_EQ(b->Columns(), shape->GetColumns());
    EXPECT_EQ(b->GetTable(), "PT_WA");

    b->SetValue("code", TValueString::New("C"));
    // A replaced value does not alter the columns or the marks, so the shape's text still fits.
    EXPECT_EQ(RenderSQL(b).Text, shape->GetText());
    EXPECT_EQ(Params(RenderSQL(b)), "0|C|10");
    b->AddExpr("RowVer", "0");
    // The fourth column is not in the shape, so the text is put together from the insert's own
    // columns; the three values already given keep their places.
    EXPECT_EQ(RenderSQL(b).Text.toStdString(), "INSERT INTO PT_WA (TransKey, Code, Amount, RowVer) VALUES (?, ?, ?, 0)");
    // b gained a column, the shape did not; inserts still using it are unaffected.
    EXPECT_EQ(shape->GetColumns().size(), 3);
    // The text in the shape names PT_WA, so another table also means building the text anew, with
    // the columns unchanged.
    a->SetTable("PT_AL");
    EXPECT_EQ(RenderSQL(a).Text.toStdString(), "INSERT INTO PT_AL (TransKey, Code, Amount) VALUES (?, ?, ?)");

    EXPECT_THROW(ofShape("D")->AddParam(1), ESQLError); // one value too many
    // Too few values can only be noticed at rendering, since more could still be added; one too
    // many, as above, is refused at once. The underscore is there because short is a keyword.
    auto short_ = make_shared<TSQLInsertClause>(shape);
    short_->AddParam(int64_t(0));
    EXPECT_THROW(RenderSQL(short_), ESQLError);
    // A shape checks its names when it is made: each column and the table must be an identifier,
    // and there must be at least one column.
    EXPECT_THROW(TSQLInsertShape("PT_WA", QStringList { "Code", "1Amount" }), ESQLError);
    EXPECT_THROW(TSQLInsertShape("PT WA", QStringList { "Code" }), ESQLError);
    EXPECT_THROW(TSQLInsertShape("PT_WA", QStringList()), ESQLError);
}
