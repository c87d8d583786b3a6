// Keys numbered into a run's statement lists from one block, the deletes of
// a run's rows, the broker over a company database, and the visitors that
// fill a payroll from the run's datasets.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "DB.MemDataSet.h"
#include "DB.TestDatabase.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DB.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY.SQL.h"
#include "Payroll.MY.Visitor.h"
#include "SQL.Clauses.h"

namespace {

// Joins the rendered SQL and its bound values into one string, so a single comparison covers both
// the text and the parameters in binding order. A null parameter shows as <null>, which keeps it
// apart from an empty string. Deleting run 9 from PT_PROCESS gives "DELETE FROM PT_PROCESS WHERE
// PRKey = ? | 9".
std::string Dump(const ISQLClausePtr& clause)
{
    const TSQLStatement s = RenderSQL(clause);
    QStringList values;
    for (const TVariant& v : s.Params)
        values << (v.IsNull() ? QStringLiteral("<null>") : v.AsString());
    return (s.Text + QStringLiteral(" | ") + values.join(QStringLiteral(", "))).toStdString();
}

// A broker that hands out keys from given blocks and answers every select
// with one prepared dataset.
class TStubBroker : public TInterfacedObject, public virtual IDBBroker {
public:
    // The next key to hand out. Each reservation moves it on by the full count, so blocks follow
    // each other without gaps: three keys from 1001 leave it at 1004.
    int64_t First = 1001;
    int Short = 0; // keys the block lacks
    // Must be set before Open is called, because Open dereferences it. Every select gets this same
    // object and not a copy, so readers share its cursor.
    IMemDataSetPtr Answer;
    // The selects in call order, already rendered by Dump. Its size also serves to prove that a
    // piece of code ran no query.
    std::vector<std::string> Opened;
    std::vector<std::pair<QString, int>> Reserved;

    IDBConnectionPtr GetConnection() const override { return nullptr; }
    int64_t Execute(const ISQLClausePtr&) override { return 0; }
    void Execute(const ISQLClausesPtr&) override {}
    IDSPtr Open(const ISQLClausePtr& select, const TDBParams&) override
    {
        Opened.push_back(Dump(select));
        // The cursor may still stand on the last appended row or where an earlier reader stopped,
        // so it is rewound before the dataset is handed out.
        Answer->First();
        return Answer;
    }
    TFieldDefs GetFieldDefs(const QString&) override { return {}; }
    int64_t NextValue(const QString& series) override { return Reserve(series, 1); }
    // Records the call before handing out keys, so a reservation for zero keys would also show up
    // in Reserved.
    int64_t Reserve(const QString& series, int count) override
    {
        Reserved.emplace_back(series, count);
        const int64_t first = First;
        First += count;
        return first;
    }
    TKeyBlock ReserveBlock(const QString& series, int count) override
    {
        const int64_t first = Reserve(series, count);
        // The second value is the last usable key, inclusive, hence the minus one. Three keys from
        // 1001 give 1001 to 1003; with Short at 1 the block ends at 1002, although First has
        // already moved on by three.
        return { first, first + count - 1 - Short };
    }
};

// Builds n inserts whose AutoKey is 0, a placeholder for the key visitors to overwrite, and whose
// TransKey runs from 500. The different ranges make it visible if a visitor writes to the wrong
// key column.
ISQLClausesPtr TransRows(int n)
{
    const ISQLClausesPtr list = TSQLClauses::New();
    for (int i = 0; i < n; ++i)
        list->Add(TMYPayroll_SQL::NewPayrollTrans_Insert(0, 9, 500 + i, QStringLiteral("WA"), QStringLiteral("WAGES"), QStringLiteral("E001"),
            QStringLiteral("P"), QStringLiteral("J"), QStringLiteral("T"), 100_cur, 1));
    return list;
}

// Reads back the value bound to one column. It works for insert clauses whose column holds a
// 64-bit integer value, which is what both key columns of TransRows hold.
int64_t KeyOf(const ISQLClausePtr& clause, const char* column)
{
    return IntfCast<IValueInt64>(IntfCast<ISQLInsertClause>(clause)->GetValue(QLatin1String(column)))->GetValue();
}

} // namespace

// ---- Keys ----

TEST(RunStatementKeys, ListTakesConsecutiveKeysFromOneBlockInPlace)
{
    auto broker = std::make_shared<TStubBroker>();
    const ISQLClausesPtr list = TransRows(3);
    // Taken before numbering and compared afterwards: the key must replace the value of the
    // existing AutoKey column. Adding the column a second time, or moving it, would change this
    // list.
    const QStringList columnsBefore = IntfCast<ISQLInsertClause>(list->Get(0))->Columns();
    list->Accept(std::make_shared<TSQL_AutoKey_Range>(broker, QStringLiteral("AutoKey"), QStringLiteral("PT_TRANS")));
    ASSERT_EQ(broker->Reserved.size(), 1u);
    // One reservation covers the whole list, with the number of statements as its count, instead
    // of one call for each row.
    EXPECT_EQ(broker->Reserved[0], std::make_pair(QStringLiteral("PT_TRANS"), 3));
    EXPECT_EQ(KeyOf(list->Get(0), "AutoKey"), 1001);
    EXPECT_EQ(KeyOf(list->Get(1), "AutoKey"), 1002);
    EXPECT_EQ(KeyOf(list->Get(2), "AutoKey"), 1003);
    EXPECT_EQ(KeyOf(list->Get(2), "TransKey"), 502); // the other key untouched
    EXPECT_EQ(IntfCast<ISQLInsertClause>(list->Get(0))->Columns(), columnsBefore);

    // An empty list takes no keys.
    TSQLClauses::New()->Accept(std::make_shared<TSQL_AutoKey_Range>(broker, QStringLiteral("AutoKey"), QStringLiteral("PT_TRANS")));
    // Still the one reservation from above. The stub would have recorded a request for zero keys
    // too, so the visitor did not call the broker at all.
    EXPECT_EQ(broker->Reserved.size(), 1u);

    // One statement, one key.
    const ISQLClausePtr one = TransRows(1)->Get(0);
    one->Accept(std::make_shared<TSQL_AutoKey>(broker, QStringLiteral("AutoKey"), QStringLiteral("PT_TRANS")));
    // The list used up 1001 to 1003, so the single statement gets the next key of the same series.
    EXPECT_EQ(KeyOf(one, "AutoKey"), 1004);
}

// The broker returns 1001 to 1002 for three statements. The first two are numbered before the
// third runs past the end and raises the error, so after a failure the list is left partly
// numbered and is not rolled back.
TEST(RunStatementKeys, ShortBlockNumbersWhatItCanAndStops)
{
    auto broker = std::make_shared<TStubBroker>();
    broker->Short = 1;
    const ISQLClausesPtr list = TransRows(3);
    try {
        list->Accept(std::make_shared<TSQL_AutoKey_Range>(broker, QStringLiteral("AutoKey"), QStringLiteral("PT_TRANS")));
        // Reached when no exception came. FAIL returns from the test, so the key checks below are
        // then skipped.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AutoKey out of bound."));
    }
    EXPECT_EQ(KeyOf(list->Get(1), "AutoKey"), 1002);
    // The third statement keeps the placeholder 0 that TransRows gave it, since the error comes
    // before its key is written.
    EXPECT_EQ(KeyOf(list->Get(2), "AutoKey"), 0);
}

// ---- Deletes of a run's rows ----

namespace {
// Makes the answer to the deleters' lookup, with the three columns their select names. PICode is
// left null in each row; the type and the TransKey are what the expected statements are built
// from.
IMemDataSetPtr SourceRows(std::initializer_list<std::tuple<const char*, int64_t>> rows)
{
    auto ds = TMemDataSet::New();
    ds->AddFields({ { QStringLiteral("PIType"), TFieldType::String, 2 }, { QStringLiteral("PICode"), TFieldType::String, 20 },
        { QStringLiteral("TransKey"), TFieldType::BigInt } });
    for (const auto& [type, key] : rows) {
        ds->Append();
        ds->SetValue(QStringLiteral("PIType"), QString::fromLatin1(type));
        ds->SetValue(QStringLiteral("TransKey"), key);
    }
    return ds;
}

// Keeps the list's order, so comparing with an expected vector also checks the order in which the
// statements would run.
std::vector<std::string> Dumps(const ISQLClausesPtr& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->Count(); ++i)
        out.push_back(Dump(list->Get(i)));
    return out;
}
} // namespace

TEST(RunRowDeletes, FamiliesDeleteTheirTypesAndSourceRows)
{
    auto broker = std::make_shared<TStubBroker>();
    broker->Answer = SourceRows({ { "AL", 71 }, { "SE", 72 } });
    // The row's type decides the table and its TransKey the record: AL with 71 goes to PT_AL,
    // while SE with 72 goes to PT_SO, so the table name can't be derived from the type code. The
    // PT_TRANS rows, from which those keys were looked up, are deleted last.
    EXPECT_EQ(Dumps(TSQL_Delete_Multi_Emp_PIType_All(broker, 9).GetSQLs()),
        (std::vector<std::string> { "DELETE FROM PT_AL WHERE (TransKey = ? AND AutoPost = ?) | 71, 1",
            "DELETE FROM PT_SO WHERE (TransKey = ? AND AutoPost = ?) | 72, 1", "DELETE FROM PT_TRANS WHERE PRKey = ? | 9" }));
    // The lookup names eleven types and binds each as a parameter after the run key, so the
    // placeholders and the values must stay in step when a type is added.
    EXPECT_EQ(broker->Opened.back(),
        "SELECT PIType, PICode, TransKey FROM PT_TRANS WHERE (PRKey = ? AND PIType IN (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)) | 9, WA, AL, DE, CO, PC, "
        "EE, ER, SE, SR, TB, TD");

    broker->Answer = SourceRows({ { "WA", 70 } });
    // This variant deletes the source row by TransKey alone, without the AutoPost condition. The
    // employee code narrows the PT_TRANS delete; the PT_WA delete needs no code because its key
    // came from the lookup.
    EXPECT_EQ(Dumps(TSQL_Delete_Single_Emp_Wages_All(broker, 9, QStringLiteral("E001")).GetSQLs()),
        (std::vector<std::string> { "DELETE FROM PT_WA WHERE TransKey = ? | 70",
            "DELETE FROM PT_TRANS WHERE (PRKey = ? AND Employee = ? AND PIType IN (?)) | 9, E001, WA" }));
    // The AutoPost variant adds AutoPost = 1 to the source delete, so a PT_WA row with another
    // AutoPost value stays. The first statement is enough to show the difference.
    EXPECT_EQ(Dumps(TSQL_Delete_Multi_Emp_Wages_AutoPost(broker, 9).GetSQLs()).front(),
        "DELETE FROM PT_WA WHERE (TransKey = ? AND AutoPost = ?) | 70, 1");

    // Holds the deleters through their common interface, so families for one and for many
    // employees run through the same loop. Each is expected to give exactly one statement.
    struct TCase {
        std::shared_ptr<ISQL_Delete_Trans> Deleter;
        std::string Expected;
    } cases[] = {
        { std::make_shared<TSQL_Delete_Multi_Emp_GP_GD_NP>(broker, 9), "DELETE FROM PT_TRANS WHERE (PRKey = ? AND PIType IN (?, ?, ?)) | 9, GP, GD, NP" },
        { std::make_shared<TSQL_Delete_Single_Emp_GN_AJ>(broker, 9, QStringLiteral("E002")),
            "DELETE FROM PT_TRANS WHERE (PRKey = ? AND Employee = ? AND PIType IN (?, ?)) | 9, E002, GN, AJ" },
        { std::make_shared<TSQL_Delete_Multi_Emp_Remuneration>(broker, 9),
            "DELETE FROM PT_TRANS WHERE (PRKey = ? AND PIType IN (?, ?, ?, ?, ?, ?, ?, ?)) | 9, WF, AF, BF, DF, WS, WP, AP, WI" },
    };
    // Earlier deleters in this test have already opened selects, so the count is compared with
    // this starting point and not with zero.
    const size_t opened = broker->Opened.size();
    for (const TCase& c : cases)
        EXPECT_EQ(Dumps(c.Deleter->GetSQLs()), std::vector<std::string> { c.Expected });
    EXPECT_EQ(broker->Opened.size(), opened); // no source rows to look up
}

// A blank code would select every employee of the run: refused.
TEST(RunRowDeletes, OneEmployeeDeletersRefuseABlankCode)
{
    auto broker = std::make_shared<TStubBroker>();
    // The refusal comes from the constructor, so no deleter with a blank code ever exists to be
    // asked for SQL. Spaces count as blank just as an empty string does.
    EXPECT_THROW(TSQL_Delete_Single_Emp_PIType_All(broker, 9, QStringLiteral("  ")), EUserError);
    EXPECT_THROW(TSQL_Delete_Single_Emp_Remuneration(broker, 9, QString()), EUserError);
    EXPECT_THROW(TSQL_Delete_PT_Info_SingleEmp(9, QStringLiteral(" ")), EUserError);
    EXPECT_THROW(TSQL_Delete_PT_Info_Child_SingleEmp(9, QString()), EUserError);
    EXPECT_EQ(Dump(TSQL_Delete_PT_Info_Child_SingleEmp(9, QStringLiteral("E001")).GetSQL()),
        "DELETE FROM PT_INFO_CHILD WHERE (PRKey = ? AND Employee = ?) | 9, E001");
    EXPECT_EQ(Dump(TSQL_Delete_PT_Info_MultiEmp(9).GetSQL()), "DELETE FROM PT_INFO WHERE PRKey = ? | 9");
    EXPECT_EQ(Dump(TSQL_Delete_PT_Process(9).GetSQL()), "DELETE FROM PT_PROCESS WHERE PRKey = ? | 9");
}

// ---- Filling a payroll from the run's datasets ----

namespace {
// Size matters for strings and scale for decimals. Decimals get a fixed precision of 18, so a
// scale of 8 leaves ten digits before the point.
TFieldDef Def(const char* name, TFieldType type, int size = 0, int scale = 0)
{
    return TFieldDef { QLatin1String(name), type, size, type == TFieldType::Decimal ? 18 : 0, scale };
}

IMY_PayrollFrequencyItemPtr RunOf(int year, int month)
{
    const auto run = TMY_PayrollFrequencyItem::New();
    run->SetPayrollYear(year);
    run->SetPayrollMonth(month);
    run->SetCalcDateFrom(TDateTime::EncodeDate(year, month, 1));
    // DateOnly drops any time of day, so the last calculation date is a plain date like the
    // validity dates it is compared with. For March 2024 the run goes from 1 to 31 March.
    run->SetCalcDateTo(TDateTime::EndOfMonth(year, month).DateOnly());
    return run;
}

// Makes a payroll with the least an employee needs here. The factory is chosen by the run's year,
// so the year passed to RunOf decides which year's rules apply. The tax category is left unset,
// which the child visitor's test relies on.
IPayrollPtr PayrollOf(const QString& employee, const IMY_PayrollFrequencyItemPtr& run)
{
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetEmployee(employee);
    attribute->SetGender(QStringLiteral("M"));
    attribute->SetMaritalStatus(QStringLiteral("M"));
    return NewPayrollProcessorFactory_MY(run->GetPayrollYear())->NewPayroll(attribute, run);
}
} // namespace

// Fixed allowances of two employees in one dataset: the employee's rows
// only, rate times work units, and the validity dates against the run's
// first and last calculation date (an open end reaches every date).
TEST(RunDatasetVisitors, FixedAllowancesOfTheEmployeeWithinTheirDates)
{
    auto ds = TMemDataSet::New();
    ds->AddFields({ Def("Code", TFieldType::String, 30), Def("Rate", TFieldType::Decimal, 0, 8), Def("WorkUnit", TFieldType::Decimal, 0, 8),
        Def("ContribAttr", TFieldType::Integer), Def("PICode", TFieldType::String, 20), Def("Description", TFieldType::String, 160),
        Def("AllowanceType", TFieldType::Integer), Def("TaxCode", TFieldType::String, 20), Def("DateFrom", TFieldType::Date),
        Def("DateTo", TFieldType::Date) });
    // A null From or To means that the date field is never set on the row, which stands for an
    // open end on that side.
    struct TRow {
        const char* Code;
        const char* PICode;
        const char* Rate;
        const char* From;
        const char* To;
    } rows[] = {
        { "E001", "MEAL", "150", nullptr, nullptr },
        { "E001", "LATE", "10", "2024-03-16", "2024-03-31" },
        { "E002", "MEAL", "99", nullptr, nullptr },
        { "e001", "OLD", "10", "2024-01-01", "2024-02-29" },
        { "E001", "OPEN", "5", "2024-03-20", nullptr },
        { "E001", "GONE", "5", nullptr, "2024-02-29" },
    };
    for (const TRow& r : rows) {
        ds->Append();
        ds->SetValue("Code", QString::fromLatin1(r.Code));
        ds->SetValue("PICode", QString::fromLatin1(r.PICode));
        ds->SetValue("Rate", TBcd::Parse(QString::fromLatin1(r.Rate)));
        // Two units in each row make the multiplication visible: a rate of 150 must arrive as 300.
        ds->SetValue("WorkUnit", TBcd(2));
        ds->SetValue("ContribAttr", 5);
        ds->SetValue("AllowanceType", 1);
        if (r.From)
            ds->SetValue("DateFrom", TDateTime::Parse(QString::fromLatin1(r.From)));
        if (r.To)
            ds->SetValue("DateTo", TDateTime::Parse(QString::fromLatin1(r.To)));
    }
    // Against 1 to 31 March, LATE (16 to 31 March) and OPEN (from 20 March) overlap the run and
    // are kept. OLD and GONE end on 29 February, a day before it starts, and the E002 row belongs
    // to someone else.
    const IPayrollPtr payroll = PayrollOf(QStringLiteral("E001"), RunOf(2024, 3));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedAllowance>(ds));
    const IPayrollItemsPtr fixed = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr())->GetFixedAllowance();
    QStringList loaded;
    for (int i = 0; i < fixed->Count(); ++i)
        loaded << IntfCast<IPICode>(fixed->GetItem(i))->GetCode() + u'=' + fixed->GetItem(i)->GetValue().ToString();
    // The items keep the order of the dataset's rows. LATE and OPEN start in mid-month and still
    // count in full, 10 x 2 and 5 x 2, so the dates select a row but do not prorate it.
    EXPECT_EQ(loaded, QStringList({ "MEAL=300", "LATE=20", "OPEN=10" }));
    EXPECT_EQ(IntfCast<IMY_PayrollItemAttributes>(fixed->GetItem(0)->GetAttributes())->GetContribAttr(), 5);
}

// A fixed allowance or deduction is worth its work units at its rate to the
// nearest sen, half up, not cut to the sen as a pay item's own value is.
TEST(RunDatasetVisitors, FixedRowsArePricedToTheNearestSen)
{
    // Rates and units are kept as text and parsed to TBcd, so the eight decimals and the exact tie
    // at 0.005 are not blurred by binary floating point.
    struct TCase {
        const char* Rate;
        const char* WorkUnit;
        Currency Amount;
    } cases[] = {
        { "223.45678912", "1", 223.46_cur },
        { "23.65498712", "2", 47.31_cur },  // 47.30997424
        { "72.32165849", "1", 72.32_cur },
        { "0.005", "1", 0.01_cur },         // a tie goes up
        { "400.96314752", "2", 801.93_cur }, // 801.92629504
    };
    // Each call builds its own dataset and payroll, so no item from an earlier case is counted
    // again. The dataset has just four columns: the visitors must cope without the date,
    // contribution and description columns.
    const auto load = [](const char* detail, const TCase& c) {
        auto ds = TMemDataSet::New();
        ds->AddFields({ Def("Code", TFieldType::String, 30), Def("Rate", TFieldType::Decimal, 0, 8), Def("WorkUnit", TFieldType::Decimal, 0, 8),
            Def("PICode", TFieldType::String, 20) });
        ds->Append();
        ds->SetValue("Code", QStringLiteral("E001"));
        ds->SetValue("PICode", QStringLiteral("FIXED"));
        ds->SetValue("Rate", TBcd::Parse(QString::fromLatin1(c.Rate)));
        ds->SetValue("WorkUnit", TBcd::Parse(QString::fromLatin1(c.WorkUnit)));
        const IPayrollPtr payroll = PayrollOf(QStringLiteral("E001"), RunOf(2024, 3));
        const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
        if (qstrcmp(detail, "Allowance") == 0) {
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedAllowance>(ds));
            return attribute->GetFixedAllowance();
        }
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedDeduction>(ds));
        return attribute->GetFixedDeduction();
    };
    // The product is rounded, not the rate. For 23.65498712 x 2 the product 47.30997424 gives
    // 47.31, while rounding the rate first to 23.65, or cutting the product, would give 47.30.
    for (const TCase& c : cases)
        for (const char* detail : { "Allowance", "Deduction" }) {
            const IPayrollItemsPtr fixed = load(detail, c);
            ASSERT_EQ(fixed->Count(), 1) << detail;
            EXPECT_EQ(fixed->GetItem(0)->GetValue(), c.Amount) << detail << " " << c.Rate << " x " << c.WorkUnit;
        }
}

// The master row becomes the attribute, with the employer-borne and
// automatic-relief settings decoded from the contribution set's bits and the
// number of children from the tax category; the wages item carries its code,
// rate and contribution bits.
TEST(RunDatasetVisitors, EmployeeRowBecomesTheAttribute)
{
    auto ds = TMemDataSet::New();
    ds->AddFields({ Def("Employee", TFieldType::String, 30), Def("Wages", TFieldType::Decimal, 0, 4), Def("Gender", TFieldType::String, 1),
        Def("TaxCategory", TFieldType::String, 10), Def("Attr", TFieldType::Integer), Def("SOCSOType", TFieldType::Integer),
        Def("STD2009", TFieldType::SmallInt), Def("SpouseWorking", TFieldType::SmallInt), Def("WagesType", TFieldType::String, 20),
        Def("WA_Contrib", TFieldType::Integer), Def("EE_EPFRate", TFieldType::String, 10), Def("JoinDate", TFieldType::Date) });
    ds->Append();
    ds->SetValue("Employee", QStringLiteral("E001"));
    ds->SetValue("Wages", 3250.5_cur);
    ds->SetValue("Gender", QStringLiteral("F"));
    ds->SetValue("TaxCategory", QStringLiteral("C3.KA2"));
    // Three bits are set, and three of the five flags checked below come out true. The two false
    // ones show that a set bit does not spill over into a neighbouring setting.
    ds->SetValue("Attr", 2 | 4 | 8);
    ds->SetValue("SOCSOType", 2);
    ds->SetValue("STD2009", int(std_Computerized));
    ds->SetValue("SpouseWorking", 1);
    ds->SetValue("WagesType", QStringLiteral("MONTHLY"));
    ds->SetValue("WA_Contrib", 199);
    ds->SetValue("EE_EPFRate", QStringLiteral("A"));
    ds->SetValue("JoinDate", TDateTime::EncodeDate(2020, 1, 6));
    // Puts the cursor on the row to load before the visitor runs.
    ds->First();
    // The placeholder code is overwritten with E001 from the row. This visitor takes the row it is
    // given and does not look for one that matches the payroll's employee, unlike the fixed
    // allowance visitor.
    const IPayrollPtr payroll = PayrollOf(QStringLiteral("?"), RunOf(2024, 3));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(ds));
    const auto a = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    EXPECT_EQ(a->GetEmployee(), QStringLiteral("E001"));
    EXPECT_TRUE(a->GetCalcAutoTaxDeductionSOCSO());
    EXPECT_TRUE(a->GetEmployeeSOCSOBorneByEmployer());
    EXPECT_TRUE(a->GetEmployeeEISBorneByEmployer());
    EXPECT_FALSE(a->GetCalcAutoTaxDeductionEIS());
    EXPECT_FALSE(a->GetPensionPublicSector());
    EXPECT_TRUE(a->GetWifeWorking());
    EXPECT_EQ(a->GetSOCSOCategory(), 2);
    // The 2 comes from the end of C3.KA2; the dataset has no column with the number of children.
    EXPECT_EQ(a->GetChildren(), 2_cur);
    EXPECT_EQ(a->GetSTD2009(), std_Computerized);
    EXPECT_EQ(a->GetDefaultEmployeeEPFRate(), QStringLiteral("A"));
    EXPECT_EQ(a->GetJoinDate(), TDateTime::EncodeDate(2020, 1, 6));
    EXPECT_EQ(a->GetWages()->GetValue(), 3250.5_cur);
    EXPECT_EQ(IntfCast<IPICode>(a->GetWages())->GetCode(), QStringLiteral("MONTHLY"));
    EXPECT_EQ(IntfCast<IMY_PayrollItemAttributes>(a->GetWages()->GetAttributes())->GetContribAttr(), 199);
}

// Without a tax category the year's child-relief rule picks the children
// and the category follows; with one, children are generated from it.
TEST(RunDatasetVisitors, ChildrenDecideTheTaxCategoryWhenItIsEmpty)
{
    auto ds = TMemDataSet::New();
    ds->AddFields({ Def("AutoKey", TFieldType::BigInt), Def("Code", TFieldType::String, 30), Def("DOB", TFieldType::Date),
        Def("Rate", TFieldType::Decimal, 0, 1), Def("TaxCode", TFieldType::String, 20) });
    // Two children with keys 40 and 41, born in April 2015 and April 2016, so they are 8 and 7
    // years old in the run's month.
    for (int i = 0; i < 2; ++i) {
        ds->Append();
        ds->SetValue("AutoKey", int64_t(40 + i));
        ds->SetValue("Code", QStringLiteral("E001"));
        ds->SetValue("DOB", TDateTime::EncodeDate(2015 + i, 4, 1));
        ds->SetValue("Rate", TBcd(1));
        ds->SetValue("TaxCode", QStringLiteral("TC.1000"));
    }
    const IPayrollPtr open = PayrollOf(QStringLiteral("E001"), RunOf(2024, 3));
    open->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Child>(ds));
    const auto a = IntfCast<IMY_PayrollAttribute>(open->GetPayrollAttr());
    // Both children qualify, and their number becomes the KA2 at the end of the category.
    EXPECT_EQ(a->GetTaxCategory(), QStringLiteral("C2.KA2"));
    ASSERT_EQ(a->GetQualifyChildren().size(), 2u);
    // RefKey carries the AutoKey of the child's row, so a qualifying child can be traced back to
    // it. The children keep the row order: 40, then 41.
    EXPECT_EQ(a->GetQualifyChildren()[1]->GetRefKey(), 41);

    // A new payroll, so nothing is left over from the first one. The dataset is the same and is
    // not rewound here, so the visitor can't depend on where the previous one left the cursor.
    const IPayrollPtr set = PayrollOf(QStringLiteral("E001"), RunOf(2024, 3));
    const auto b = IntfCast<IMY_PayrollAttribute>(set->GetPayrollAttr());
    b->SetTaxCategory(QStringLiteral("C2.KA3"));
    b->SetChildren(3_cur);
    set->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Child>(ds));
    // Three children although the dataset holds two rows: with a category set, its count wins over
    // the rows.
    EXPECT_EQ(b->GetQualifyChildren().size(), 3u);
}

// ---- The broker over a company database ----

TEST(RunBroker, SelectsAreReadIntoMemoryAndListsRunInOrder)
{
    // Declared first and so destroyed last: the directory is removed after the connection and the
    // broker are gone.
    QTemporaryDir dir;
    const IDBConnectionPtr db = TPayrollDB::Create(TTestServer::DatabaseName(dir.filePath(QStringLiteral("broker.fdb"))));
    const IDBBrokerPtr broker = TDBBroker::New(db);
    const ISQLClausesPtr list = TSQLClauses::New();
    // Inserted with key 2 before key 1, so the ORDER BY has something to do, and with the employee
    // code in two spellings for the lookup below.
    for (int key : { 2, 1 })
        list->Add(TMYPayroll_SQL::NewPayrollTrans_Insert(key, 9, key, QStringLiteral("WA"), QString(), key == 1 ? QStringLiteral("E001") : QStringLiteral("e001"),
            QStringLiteral("P"), QStringLiteral("J"), QStringLiteral("T"), 10_cur, 1));
    broker->Execute(list);
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("AutoKey")).AddField(QStringLiteral("Employee")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS")));
    select->AddOrderBy(QStringLiteral("AutoKey"));
    const IDSPtr ds = broker->Open(select);
    const auto mem = Supports<IMemDataSet>(ds);
    ASSERT_TRUE(mem);
    EXPECT_EQ(mem->RecordCount(), 2);
    // Bucket ignores case: the rows hold E001 and e001, and both are found under E001.
    EXPECT_EQ(mem->Bucket(QStringLiteral("Employee"), QStringLiteral("E001")).size(), 2u);
    EXPECT_EQ(broker->GetFieldDefs(QStringLiteral("HR_EMP")).at(1).Size, 30);
    const int64_t first = broker->Reserve(QStringLiteral("PT_TRANS"), 3);
    // Reserve returns the first key of its block, so a block of three covers first to first + 2
    // and the next single value is first + 3. The check is relative because the starting value of
    // the series is not assumed.
    EXPECT_EQ(broker->NextValue(QStringLiteral("PT_TRANS")), first + 3);
    // Closes the database file before the temporary directory that holds it is deleted.
    db->Close();
}
