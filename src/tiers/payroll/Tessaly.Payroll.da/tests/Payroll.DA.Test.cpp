// The master-data and pay-item transaction items against a company made by
// TPayrollDB::Create: every name answers an item whose statement the schema
// accepts, the tree of pay-item types with the seeded "----" codes and with
// empty code tables, pending and processed rows at their edges, and the
// pay-run request record.

#include <gtest/gtest.h>

#include <set>

#include "DB.MemDataSet.h"
#include "DataAccess.Catalog.h"
#include "Payroll.DA.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.DA.h"
#include "Payroll.Trans.DA.PaySheet.h"

namespace {

IDataItemPtr ItemOf(const QString& name)
{
    const IDataItemFactoryPtr f = TDataItemFactoryCatalog::Get(name);
    if (!f)
        return nullptr;
    return f->New();
}

IMemDataSetPtr TypeTree(const IDBConnectionPtr& db)
{
    return TDataAccess::Fill(db, IntfCast<IDataItem_DataSet>(ItemOf(QStringLiteral("Payroll.Type.MY.DI"))));
}

struct TTreeRow {
    int64_t Key, Parent;
    QString Type, Code;
};

// The rows, each checked to hang under an earlier type row of its own type.
std::vector<TTreeRow> TreeRows(const IMemDataSetPtr& ds)
{
    std::vector<TTreeRow> rows;
    for (ds->First(); !ds->Eof(); ds->Next())
        rows.push_back({ ds->FieldByName("AutoKey")->AsInt64(), ds->FieldByName("ParentKey")->AsInt64(), ds->FieldByName("Type")->AsString(),
            ds->FieldByName("Code")->AsString() });
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Key, int64_t(i + 1)) << "AutoKey runs without gaps";
        if (rows[i].Parent != 0) {
            if (rows[i].Parent < 1 || rows[i].Parent >= rows[i].Key) {
                ADD_FAILURE() << "row " << rows[i].Key << " hangs under " << rows[i].Parent;
                continue;
            }
            const TTreeRow& parent = rows[size_t(rows[i].Parent - 1)];
            EXPECT_EQ(parent.Parent, 0);
            EXPECT_EQ(parent.Type, rows[i].Type);
            EXPECT_FALSE(rows[i].Code.isEmpty());
        } else {
            EXPECT_TRUE(rows[i].Code.isEmpty());
        }
    }
    return rows;
}

// The codes listed under each type, as "WA:----" texts in dataset order.
QStringList CodesOf(const std::vector<TTreeRow>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        if (r.Parent != 0)
            out << r.Type + u':' + r.Code;
    return out;
}

} // namespace

TEST(PayrollDataItems, EveryNameIsServedOnceWithAnItemTheSchemaAccepts)
{
    TPayrollSeed s;
    std::set<QString> seen;
    std::vector<QString> all;
    for (const auto* list : { &PayrollDataItemNames(), &PaySheetDataItemNames() })
        all.insert(all.end(), list->begin(), list->end());
    for (const QString& name : all) {
        EXPECT_TRUE(seen.insert(name.toUpper()).second) << "served twice: " << name.toStdString();
        const IDataItemPtr item = ItemOf(name);
        ASSERT_TRUE(item) << name.toStdString();
        EXPECT_TRUE(item->GetName().isEmpty()) << name.toStdString();
        EXPECT_NE(item.get(), ItemOf(name).get()) << "a fresh description on each call: " << name.toStdString();
        // Opening proves every table, view and column the item names exists.
        if (auto table = Supports<IDataTable>(item)) {
            EXPECT_NO_THROW(TDataAccess::Open(s.Db, table, table->GetLinkField().isEmpty() ? TVariant() : TVariant(int64_t(1))))
                << name.toStdString();
            for (int i = 0; i < item->Count(); ++i)
                EXPECT_NO_THROW(TDataAccess::Open(s.Db, IntfCast<IDataTable>(item->GetItem(i)), TVariant(QStringLiteral("----"))));
        } else if (auto query = Supports<IDataQuery>(item)) {
            const TDBParams params = TDBParams()
                                         .Set("PRKey", int64_t(1))
                                         .Set("Code", QStringLiteral("E001"))
                                         .Set("DateFrom", TDateTime::EncodeDate(2024, 3, 1))
                                         .Set("DateTo", TDateTime::EncodeDate(2024, 3, 31));
            TDBParams used;
            // Only the marks the statement has.
            const QString sql = RenderSQL(query->GetSelect()).Text;
            for (const auto& n : params.Names())
                if (sql.contains(u':' + n))
                    used.Set(n, *params.Find(n));
            EXPECT_NO_THROW(TDataAccess::Open(s.Db, query, used)) << name.toStdString();
        } else {
            EXPECT_TRUE(Supports<IDataItem_DataSet>(item)) << name.toStdString();
        }
    }
}

TEST(PayrollDataItems, MasterTablesAndTheFrequencyDetail)
{
    const struct {
        const char* name;
        const char* table;
    } cases[] = {
        { "Payroll.Frequency.DI", "PR_FR" }, { "Payroll.Contribution.DI", "PR_CONTRIB" }, { "Payroll.Wages.DI", "HR_WA" },
        { "Payroll.Allowance.DI", "PR_AL" }, { "Payroll.Deduction.DI", "PR_DE" }, { "Payroll.Overtime.DI", "PR_OT" },
        { "Payroll.PaymentMethod.DI", "PR_PM" }, { "Payroll.Claim.DI", "PR_CL" }, { "Payroll.Commission.DI", "PR_CO" },
        { "Payroll.Trans.DI", "PT_TRANS" }, { "Payroll.EA.DI", "PT_EA" }, { "Payroll.EC.DI", "PT_EC" },
        { "Payroll.Process.Default.DI", "PT_PROCESS" }, { "Payroll.Info.DI", "PT_INFO" }, { "Payroll.HRDF.DI", "PT_HRDF" },
        { "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DI", "PT_UL" },
    };
    for (const auto& c : cases) {
        const auto t = Supports<IDataTable>(ItemOf(QLatin1String(c.name)));
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->GetTableName(), QLatin1String(c.table)) << c.name;
        EXPECT_TRUE(t->GetLinkField().isEmpty()) << c.name;
        EXPECT_EQ(t->Count(), QLatin1String(c.name) == QLatin1String("Payroll.Frequency.DI") ? 1 : 0) << c.name;
    }
    const auto freq = ItemOf(QStringLiteral("Payroll.Frequency.DI"));
    const auto detail = Supports<IDataTable>(freq->Find(QStringLiteral("frequencydetail")));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->GetName(), QStringLiteral("FrequencyDetail"));
    EXPECT_EQ(detail->GetTableName(), QStringLiteral("PR_FR_DTL"));
    EXPECT_EQ(detail->GetLinkField(), QStringLiteral("Code"));
    EXPECT_EQ(detail->GetMasterField(), QStringLiteral("Code"));
    EXPECT_EQ(detail->GetLinkFieldType(), TFieldType::String);

    // One run header by its key.
    const auto process = Supports<IDataTable>(ItemOf(QStringLiteral("Payroll.Process.DI")));
    ASSERT_TRUE(process);
    EXPECT_EQ(process->GetTableName(), QStringLiteral("PT_PROCESS"));
    EXPECT_EQ(process->GetLinkField(), QStringLiteral("PRKEY"));
    EXPECT_TRUE(process->GetMasterField().isEmpty());
    EXPECT_EQ(process->GetLinkFieldType(), TFieldType::BigInt);
}

// A new company's tree: the 26 types, one "----" code under each of the
// seven code tables and the "----" contribution set under each of the seven
// contribution types, 40 rows. Inactive codes never appear; with every code
// table empty the tree holds the 26 types alone.
TEST(PayrollDataItems, TypeTreeOfSeededAndEmptyCompanies)
{
    TPayrollSeed s;
    IMemDataSetPtr tree = TypeTree(s.Db);

    TFieldDefs defs = tree->FieldDefs();
    ASSERT_EQ(defs.size(), 5u);
    const QStringList names { "AutoKey", "ParentKey", "Type", "Code", "Description" };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(defs[size_t(i)].Name, names[i]);
    EXPECT_EQ(defs[0].DataType, TFieldType::BigInt);
    EXPECT_EQ(defs[2].Size, 2);
    for (const auto& col : s.Db->GetFieldDefs(QStringLiteral("HR_WA")))
        for (int i : { 3, 4 }) {
            if (col.Name.compare(names[i], Qt::CaseInsensitive) == 0) {
                EXPECT_EQ(defs[size_t(i)].Size, col.Size) << names[i].toStdString();
            }
        }

    std::vector<TTreeRow> rows = TreeRows(tree);
    ASSERT_EQ(rows.size(), 40u);
    QStringList types;
    for (const auto& r : rows)
        if (r.Parent == 0)
            types << r.Type;
    EXPECT_EQ(types.join(u' '), QStringLiteral("WA AL OT CO CL PL DT BO AA CP LO DE TP UL AD EE ER SE SR PE IE IR AJ HA HR PM"));
    EXPECT_EQ(CodesOf(rows).join(u' '),
        QStringLiteral("WA:---- AL:---- OT:---- CO:---- CL:---- DE:---- EE:---- ER:---- SE:---- SR:---- PE:---- IE:---- IR:---- PM:----"));
    // Captions from the message table.
    ASSERT_TRUE(tree->Locate(QStringLiteral("Type;ParentKey"), { TVariant(QStringLiteral("CP")), TVariant(int64_t(0)) }));
    EXPECT_EQ(tree->FieldByName("Description")->AsString(), QStringLiteral("Employment Loss Compensation"));
    ASSERT_TRUE(tree->Locate(QStringLiteral("Type;Code"), { TVariant(QStringLiteral("AL")), TVariant(QStringLiteral("----")) }));
    EXPECT_EQ(tree->FieldByName("Description")->AsString(), QStringLiteral("Default Allowance"));

    // Only codes whose IsActive is 1; a second contribution set appears under
    // every contribution type.
    for (const auto& [code, active] : { std::pair { "A-ON", "1" }, { "A-OFF", "0" }, { "A-NULL", "NULL" } })
        s.Db->Execute(QStringLiteral("INSERT INTO PR_AL (AutoKey, Code, Description, IsActive, RowVer) VALUES (?, ?, 'x', %1, 0)").arg(QLatin1String(active)),
            { s.Db->NextValue(QStringLiteral("PR_AL")), QString::fromLatin1(code) });
    s.Contribution(QStringLiteral("C2"), 0);
    rows = TreeRows(TypeTree(s.Db));
    ASSERT_EQ(rows.size(), 48u);
    const QStringList codes = CodesOf(rows);
    EXPECT_TRUE(codes.contains(QStringLiteral("AL:A-ON")));
    EXPECT_FALSE(codes.contains(QStringLiteral("AL:A-OFF")));
    EXPECT_FALSE(codes.contains(QStringLiteral("AL:A-NULL")));
    for (const char* t : { "EE", "ER", "SE", "SR", "PE", "IE", "IR" })
        EXPECT_TRUE(codes.contains(QLatin1String(t) + QStringLiteral(":C2"))) << t;

    // Every code table empty: the types alone, keyed 1 to 26.
    for (const char* table : { "HR_WA", "PR_AL", "PR_OT", "PR_CO", "PR_CL", "PR_DE", "PR_PM", "PR_CONTRIB" })
        s.Db->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    rows = TreeRows(TypeTree(s.Db));
    EXPECT_EQ(rows.size(), 26u);
    EXPECT_TRUE(CodesOf(rows).isEmpty());
}

namespace {

// A company with pay-item rows of March 2024 and two runs (keys 1 and 2).
class PendingAndProcessed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        S = new TPayrollSeed();
        for (int64_t run : { 1, 2 })
            S->Db->Execute(QStringLiteral("INSERT INTO PT_Process (PRKey, ProcDate, PayYear, PayMonth) VALUES (?, ?, 2024, 3)"),
                { run, TDateTime::EncodeDate(2024, 3, 28) });
    }
    static void TearDownTestSuite()
    {
        delete S;
        S = nullptr;
    }

    static void Wages(int64_t transKey, TDateTime postDate)
    {
        S->Db->Execute(QStringLiteral("INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                                      "VALUES (?, ?, ?, ?, 0, 'E001', '----', '----', '----', '----')"),
            { transKey, postDate, postDate, postDate });
    }
    static void Advance(int64_t transKey, const QString& sign)
    {
        const TDateTime d = TDateTime::EncodeDate(2024, 3, 15);
        S->Db->Execute(QStringLiteral("INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Sign) "
                                      "VALUES (?, ?, ?, ?, 'E001', '----', '----', '----', %1)")
                           .arg(sign),
            { transKey, d, d, d });
    }
    static void Posted(int64_t run, int64_t transKey, const char* type)
    {
        S->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                                      "VALUES (?, ?, ?, ?, '----', 'E001', '----', '----', '----', 1)"),
            { ++NextAutoKey, run, transKey, QString::fromLatin1(type) });
    }

    // The TransKeys an item lists, in key order.
    static std::vector<int64_t> Keys(const char* name, const TDBParams& params)
    {
        const auto q = IntfCast<IDataQuery>(ItemOf(QLatin1String(name)));
        std::vector<int64_t> keys;
        const IDSPtr ds = TDataAccess::Open(S->Db, q, params);
        for (; !ds->Eof(); ds->Next())
            keys.push_back(ds->FieldByName("TransKey")->AsInt64());
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    static TDBParams March()
    {
        return TDBParams().Set("DateFrom", TDateTime::EncodeDate(2024, 3, 1)).Set("DateTo", TDateTime::EncodeDate(2024, 3, 31));
    }
    static TDBParams Run(int64_t key) { return TDBParams().Set("PRKey", key); }

    static TPayrollSeed* S;
    static inline int64_t NextAutoKey = 0;
};
TPayrollSeed* PendingAndProcessed::S = nullptr;

// Pending: dated from DateFrom to DateTo, both days included, and not
// posted under the item's own code in any run; a posting under another code
// with the same TransKey does not hide the row. Processed: only the rows the
// asked run posted under the item's code.
TEST_F(PendingAndProcessed, WagesAtTheEdgesOfTheRangeAndOfTheRuns)
{
    Wages(10, TDateTime::EncodeDate(2024, 2, 29)); // a day early
    Wages(11, TDateTime::EncodeDate(2024, 3, 1));  // first day
    Wages(12, TDateTime::EncodeDate(2024, 3, 31)); // last day
    Wages(13, TDateTime::EncodeDate(2024, 4, 1));  // a day late
    Wages(14, TDateTime::EncodeDate(2024, 3, 15)); // posted in run 1
    Wages(15, TDateTime::EncodeDate(2024, 3, 15)); // posted in run 2
    Wages(16, TDateTime::EncodeDate(2024, 3, 15)); // only an allowance line shares its key
    Posted(1, 14, "WA");
    Posted(2, 15, "WA");
    Posted(1, 16, "AL");

    EXPECT_EQ(Keys("Payroll.Trans.Wages.Pending.DI", March()), (std::vector<int64_t> { 11, 12, 16 }));
    EXPECT_EQ(Keys("Payroll.Trans.Wages.DI", Run(1)), (std::vector<int64_t> { 14 }));
    EXPECT_EQ(Keys("Payroll.Trans.Wages.DI", Run(2)), (std::vector<int64_t> { 15 }));
    EXPECT_TRUE(Keys("Payroll.Trans.Wages.DI", Run(3)).empty());

    // Without an add-on condition the processed select has no WHERE: the run
    // and the item code are conditions of the join.
    for (const char* name : { "Payroll.Trans.Wages.DI", "Payroll.Trans.Claim.DI", "Payroll.Trans.AdvancePaid.DI" })
        EXPECT_FALSE(IntfCast<IDataQuery>(ItemOf(QLatin1String(name)))->GetSelect()->GetWhere()) << name;
    // The item code is bound, never pasted.
    const auto sql = RenderSQL(IntfCast<IDataQuery>(ItemOf(QStringLiteral("Payroll.Trans.Wages.Pending.DI")))->GetSelect());
    EXPECT_FALSE(sql.Text.contains(QStringLiteral("'WA'"))) << sql.Text.toStdString();
}

// PT_AD holds both kinds of advance: Sign 1 is an advance paid, -1 an
// advance deducted, anything else (0, empty) neither while pending; once
// posted, the item code of the posting decides.
TEST_F(PendingAndProcessed, AdvancesSplitBySignWhilePendingAndByItemCodeOncePosted)
{
    Advance(20, QStringLiteral("1"));
    Advance(21, QStringLiteral("-1"));
    Advance(22, QStringLiteral("0"));
    Advance(23, QStringLiteral("NULL"));
    Advance(24, QStringLiteral("1"));
    Advance(25, QStringLiteral("-1"));
    Posted(1, 24, "AA");
    Posted(1, 25, "AD");

    EXPECT_EQ(Keys("Payroll.Trans.AdvancePaid.Pending.DI", March()), (std::vector<int64_t> { 20 }));
    EXPECT_EQ(Keys("Payroll.Trans.AdvanceDeduct.Pending.DI", March()), (std::vector<int64_t> { 21 }));
    EXPECT_EQ(Keys("Payroll.Trans.AdvancePaid.DI", Run(1)), (std::vector<int64_t> { 24 }));
    EXPECT_EQ(Keys("Payroll.Trans.AdvanceDeduct.DI", Run(1)), (std::vector<int64_t> { 25 }));
}

} // namespace

TEST(PayrollDataItems, PayRunRequestHasEachFieldOnceAndNoRows)
{
    TPayrollSeed s;
    const auto item = IntfCast<IDataItem_DataSet>(ItemOf(QStringLiteral("Payroll.Processor.DI")));
    const IMemDataSetPtr ds = TDataAccess::Fill(s.Db, item);
    EXPECT_EQ(ds->RecordCount(), 0);
    const TFieldDefs defs = ds->FieldDefs();
    ASSERT_EQ(defs.size(), 56u);
    std::set<QString> names;
    for (const auto& d : defs) {
        EXPECT_TRUE(names.insert(d.Name.toUpper()).second) << d.Name.toStdString();
        EXPECT_FALSE(d.Required) << d.Name.toStdString();
    }
    EXPECT_EQ(defs.front().Name, QStringLiteral("PRKey"));
    EXPECT_EQ(defs.front().DataType, TFieldType::BigInt);
    EXPECT_EQ(defs.back().Name, QStringLiteral("Attr"));
    const auto find = [&](const char* name) {
        for (const auto& d : defs)
            if (d.Name == QLatin1String(name))
                return d;
        ADD_FAILURE() << name;
        return TFieldDef();
    };
    EXPECT_EQ(find("Description1").Size, 160);
    EXPECT_EQ(find("FreqCode").Size, 20);
    EXPECT_EQ(find("EmployeeList").DataType, TFieldType::Blob);
    EXPECT_EQ(find("FreqClaimTrans").DataType, TFieldType::Blob);
    EXPECT_EQ(find("FreqCalcDateFrom").DataType, TFieldType::Date);
    EXPECT_EQ(find("FreqUTDContrib").DataType, TFieldType::Decimal);
    EXPECT_EQ(find("FreqUTDContrib").Scale, 4);
    EXPECT_EQ(find("FreqCalcTaxDeduction").DataType, TFieldType::Boolean);
    EXPECT_EQ(find("CutOffDay").DataType, TFieldType::Integer);
}

// The plug-in itself serves the names once a host names it for them: the
// first request loads it, and its own catalog answers.
TEST(PayrollDataItems, ThePlugInServesTheNamesAHostGivesIt)
{
    const std::vector<QString>& names = PayrollDataItemNames();
    TDataAccessFactory::Register(names, QStringLiteral("Tessaly.Payroll.da.bpl"));
    for (const QString& name : names)
        EXPECT_TRUE(TDataAccessFactory::NewDataItem(name)) << name.toStdString();
    EXPECT_TRUE(Supports<IDataItem_DataSet>(TDataAccessFactory::NewDataItem(QStringLiteral("Payroll.Type.MY.DI"))));
    TDataAccessFactory::UnRegister(names);
    EXPECT_FALSE(TDataAccessFactory::NewDataItem(QStringLiteral("Payroll.Type.MY.DI")));
}
