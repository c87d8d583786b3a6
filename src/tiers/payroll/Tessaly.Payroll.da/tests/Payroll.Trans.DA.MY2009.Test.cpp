// The year-to-date and to-date queries on a company whose runs are written
// row by row. Runs of 2024: January (10), February (20, and a bonus run 21),
// March (30, 31, the shown run 32 and a later one 33); December 2023 (5).
// E001 has rows in every run; E002 only in March's run 30.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "DataAccess.Catalog.h"
#include "Host.Names.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.DA.MY2009.h"
#include "Payroll.Trans.DA.MY2016.h"

namespace {

class YTDItems : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        S = new TPayrollSeed();
        for (const char* code : { "E001", "E002" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            S->Employee(e);
        }
        for (const auto& [key, year, month] : { std::tuple { 5, 2023, 12 }, { 10, 2024, 1 }, { 20, 2024, 2 }, { 21, 2024, 2 }, { 30, 2024, 3 },
                 { 31, 2024, 3 }, { 32, 2024, 3 }, { 33, 2024, 3 } })
            S->Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd) VALUES (?, ?, ?, ?, 0)"),
                { int64_t(key), TDateTime::EncodeDate(year, month, 28), year, month });
        // Every year-to-date type in every run of E001, the run's key as its
        // amount, so a sum tells which runs it took.
        for (int run : { 5, 10, 20, 21, 30, 31, 32, 33 }) {
            for (const char* type : { "WP", "AP", "EW", "EA", "PC", "PA", "ZA", "TX", "XC", "EB", "PB" })
                Trans(run, type, "", "E001", Currency::FromUnits(run));
            Trans(run, "TD", "TD.1000", "E001", Currency::FromUnits(run));
            Trans(run, "TD", "ZAKAT", "E001", Currency::FromUnits(run));
        }
        Trans(30, "WP", "", "E002", 1000_cur);
        for (const auto& [year, type, amount] : { std::tuple { 2024, "WP", "5000.00" }, { 2024, "PC", "120.00" }, { 2023, "WP", "9.00" } })
            S->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, Amount) VALUES (?, ?, 'E001', ?, ?)"),
                { ++NextKey, year, QString::fromLatin1(type), Currency::Parse(QString::fromLatin1(amount)) });
        // Allowances: the PT_AL amount is what counts, a tax code is needed.
        for (const auto& [run, taxCode, amount] : { std::tuple { 10, "ET.1", 100 }, { 20, "ET.1", 50 }, { 20, "ET.2", 7 }, { 20, "", 1 },
                 { 20, (const char*)nullptr, 2 }, { 30, "ET.1", 11 }, { 31, "ET.1", 11 }, { 32, "ET.1", 500 }, { 33, "ET.1", 600 } }) {
            const int64_t key = Trans(run, "AL", "MEAL", "E001", Currency::FromUnits(amount * 10), 3);
            Entry("PT_AL", key, ", AutoPost, Code, Amount, TaxCode", { 0, QStringLiteral("MEAL"), Currency::FromUnits(amount),
                                                                          taxCode ? TVariant(QString::fromLatin1(taxCode)) : TVariant() });
        }
        // The same wage line in the two earlier runs of March, a bonus of
        // 2023 and a director's fee in one of them.
        Trans(30, "WA", "----", "E001", 1500_cur, 1);
        Trans(31, "WA", "----", "E001", 1500_cur, 1);
        Trans(33, "WA", "----", "E001", 1500_cur, 1);
        Entry("PT_BO", Trans(31, "BO", "B1", "E001", 800_cur, 8), ", PayYear, Amount", { 2023, 800_cur });
        Entry("PT_DT", Trans(30, "DT", "D1", "E001", 900_cur), ", PayYear, Amount", { 2024, 900_cur });
        // Reliefs of March: posted by a run (AutoPost 1) or keyed in.
        for (const auto& [run, autoPost, amount] : { std::tuple { 30, 1, 13 }, { 31, 0, 17 }, { 31, 1, 19 }, { 33, 1, 23 } }) {
            const int64_t key = Trans(run, "TD", "TD.8000", "E001", Currency::FromUnits(-amount));
            Entry("PT_TD", key, ", AutoPost, Code, Amount, Attr", { autoPost, QStringLiteral("TD.8000"), Currency::FromUnits(amount), 2 });
        }
    }
    static void TearDownTestSuite()
    {
        delete S;
        S = nullptr;
    }

    static int64_t Trans(int run, const char* type, const char* code, const char* employee, Currency amount, int contribAttr = 0)
    {
        const int64_t key = ++NextKey;
        S->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                                      "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)"),
            { key, int64_t(run), key, QString::fromLatin1(type), QString::fromLatin1(code), QString::fromLatin1(employee), amount, contribAttr });
        return key;
    }
    static void Entry(const char* table, int64_t transKey, const QString& columns, std::vector<TVariant> values)
    {
        const TDateTime d = TDateTime::EncodeDate(2024, 3, 10);
        QString marks;
        TDBParams params { transKey, d, d, d };
        for (TVariant& v : values) {
            marks += QStringLiteral(", ?");
            params.Add(std::move(v));
        }
        S->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task%2) "
                                      "VALUES (?, ?, ?, ?, 'E001', '----', '----', '----'%3)")
                           .arg(QLatin1String(table), columns, marks),
            params);
    }

    static IDSPtr Query(const char* name, const TDBParams& params)
    {
        const IDataItemFactoryPtr f = TDataItemFactoryCatalog::Get(QLatin1String(name));
        EXPECT_TRUE(f) << name;
        return S->Db->Open(IntfCast<IDataQuery>(f->New())->GetSelect(), params);
    }
    static TDBParams Window(const char* employee, int month)
    {
        return TDBParams().Set("PayYear", 2024).Set("PayMonth", month).Set("Code", QString::fromLatin1(employee));
    }
    static TDBParams Run(const char* employee, int64_t run) { return TDBParams().Set("Code", QString::fromLatin1(employee)).Set("PRKey", run); }
    // "key=amount" of every row, a key made of the named columns, sorted.
    static QStringList Rows(const IDSPtr& ds, std::initializer_list<const char*> keys, const char* amount = "Amount")
    {
        QStringList rows;
        for (; !ds->Eof(); ds->Next()) {
            QStringList k;
            for (const char* c : keys)
                k << (ds->FieldByName(QLatin1String(c))->IsNull() ? QStringLiteral("null") : ds->FieldByName(QLatin1String(c))->AsString().trimmed());
            rows << k.join(u'/') + u'=' + ds->FieldByName(QLatin1String(amount))->AsCurrency().ToString();
        }
        rows.sort();
        return rows;
    }

    static TPayrollSeed* S;
    static inline int64_t NextKey = 0;
};
TPayrollSeed* YTDItems::S = nullptr;

// The nine figures of the earlier months of the year: every run of an
// earlier month counts, no run of the month itself nor of another year.
TEST_F(YTDItems, YearToDateTaxSumsTheEarlierMonthsOfTheYear)
{
    const struct {
        int month;
        const char* employee;
        int rows;
        Currency each; // every one of the nine columns
    } cases[] = {
        { 1, "E001", 0, {} }, // January: no earlier month
        { 2, "E001", 1, 10_cur },
        { 3, "E001", 1, 51_cur }, // 10 + 20 + 21
        { 12, "E001", 1, 177_cur }, // every run of 2024
        { 4, "E002", 1, {} }, // only WP
    };
    for (const auto& c : cases) {
        const IDSPtr ds = Query("Payroll.LoadInfo.YTD.Tax", Window(c.employee, c.month));
        int rows = 0;
        for (; !ds->Eof(); ds->Next(), ++rows) {
            ASSERT_EQ(ds->FieldCount(), 10);
            EXPECT_EQ(ds->FieldByName("Employee")->AsString(), QLatin1String(c.employee));
            for (const char* column : { "YTD_Remun_Additional", "YTD_EPF_Normal", "YTD_EPF_Additional", "YTD_PCB_Normal", "YTD_PCB_Additional",
                     "YTD_Zakat", "YTD_Tax_Exempted_Allowance", "YTD_Tax_Exempted_Compensation" })
                EXPECT_EQ(ds->FieldByName(QLatin1String(column))->AsCurrency(), c.each) << column << " month " << c.month;
        }
        EXPECT_EQ(rows, c.rows) << c.month;
    }
    const IDSPtr e2 = Query("Payroll.LoadInfo.YTD.Tax", Window("E002", 4));
    EXPECT_EQ(e2->FieldByName("YTD_Remun_Normal")->AsCurrency(), 1000_cur);
}

// Reliefs by code without zakat; opening balances of the year whatever the
// month; allowances by tax code with the allowance row's amount.
TEST_F(YTDItems, YearToDateReliefsOpeningBalancesAndAllowances)
{
    EXPECT_EQ(Rows(Query("Payroll.LoadInfo.YTD.TaxDeduction", Window("E001", 3)), { "PICode" }), QStringList { "TD.1000=51" });
    EXPECT_TRUE(Rows(Query("Payroll.LoadInfo.YTD.TaxDeduction", Window("E001", 1)), { "PICode" }).isEmpty());
    // The March reliefs a run posted itself are not in March's window, but in April's.
    EXPECT_EQ(Rows(Query("Payroll.LoadInfo.YTD.TaxDeduction", Window("E001", 4)), { "PICode" }),
        (QStringList { "TD.1000=177", "TD.8000=-72" }));

    for (int month : { 1, 12 })
        EXPECT_EQ(Rows(Query("Payroll.LoadInfo.YTD.Opening.Balance", Window("E001", month)), { "PIType" }), (QStringList { "PC=120", "WP=5000" }));
    EXPECT_TRUE(Rows(Query("Payroll.LoadInfo.YTD.Opening.Balance", Window("E002", 3)), { "PIType" }).isEmpty());

    EXPECT_EQ(Rows(Query("Payroll.LoadInfo.YTD.Allowance.TaxCode", Window("E001", 3)), { "TaxCode" }), (QStringList { "ET.1=150", "ET.2=7" }));
    EXPECT_EQ(Rows(Query("Payroll.LoadInfo.YTD.Allowance.TaxCode", Window("E001", 2)), { "TaxCode" }), QStringList { "ET.1=100" });
}

// The month's runs with a smaller key, never the run itself nor a later run
// of the month: allowances one row each, remuneration lines with every
// repeat kept, and the reliefs a run posted itself.
TEST_F(YTDItems, ToDateTakesTheMonthsEarlierRunsOnly)
{
    EXPECT_EQ(Rows(Query("Payroll.LoadInfo.ToDate.Allowance.TaxCode", Run("E001", 32)), { "TaxCode", "ContribAttr" }),
        (QStringList { "ET.1/3=110", "ET.1/3=110" }));
    EXPECT_TRUE(Rows(Query("Payroll.LoadInfo.ToDate.Allowance.TaxCode", Run("E001", 30)), { "TaxCode" }).isEmpty());
    EXPECT_TRUE(Rows(Query("Payroll.LoadInfo.ToDate.Allowance.TaxCode", Run("E001", 99)), { "TaxCode" }).isEmpty()); // no such run

    const QStringList remuneration = Rows(Query("Payroll.LoadInfo.ToDate.Remuneration", Run("E001", 32)),
        { "PIType", "PICode", "Employee", "ContribAttr", "PayYear" });
    EXPECT_EQ(remuneration, (QStringList { "AL/MEAL/E001/3/null=110", "AL/MEAL/E001/3/null=110", "BO/B1/E001/8/2023=800",
                                "DT/D1/E001/0/2024=900", "WA/----/E001/1/null=1500", "WA/----/E001/1/null=1500" }));
    EXPECT_EQ(Rows(Query("Payroll.LoadInfo.ToDate.Remuneration", Run("E001", 31)), { "PIType", "PayYear" }),
        (QStringList { "AL/null=110", "DT/2024=900", "WA/null=1500" }));
    EXPECT_TRUE(Rows(Query("Payroll.LoadInfo.ToDate.Remuneration", Run("E002", 32)), { "PIType" }).isEmpty());

    EXPECT_EQ(Rows(Query("Payroll.LoadInfo.ToDate.AutoTrans.TaxDeduction", Run("E001", 32)), { "PICode", "Attr" }),
        (QStringList { "TD.8000/2=-13", "TD.8000/2=-19" }));
    EXPECT_TRUE(Rows(Query("Payroll.LoadInfo.ToDate.AutoTrans.TaxDeduction", Run("E001", 30)), { "PICode" }).isEmpty());
}

// The pay sheet's details run the same statements for the sheet's run and
// employee; the year and month come from the run, a missing run gives none.
TEST_F(YTDItems, PaySheetDetailsRunTheSameStatements)
{
    const auto fill = [](const IDataItem_DataSetPtr& item, int64_t run) {
        return TDataAccess::Fill(S->Db, item, TDBParams().Set("PRKey", run).Set("Code", QStringLiteral("E001")));
    };
    const struct {
        IDataItem_DataSetPtr item;
        const char* name;
        TDBParams params;
    } cases[] = {
        { std::make_shared<TDI_PaySheet_YTD_Tax>(), "Payroll.LoadInfo.YTD.Tax", Window("E001", 3) },
        { std::make_shared<TDI_PaySheet_YTD_Tax_Deduction>(), "Payroll.LoadInfo.YTD.TaxDeduction", Window("E001", 3) },
        { std::make_shared<TDI_PaySheet_YTD_Opening_Balance>(), "Payroll.LoadInfo.YTD.Opening.Balance", Window("E001", 3) },
        { std::make_shared<TDI_PaySheet_YTD_Allowance_TaxCode>(), "Payroll.LoadInfo.YTD.Allowance.TaxCode", Window("E001", 3) },
        { std::make_shared<TDI_PaySheet_ToDate_Allowance_TaxCode>(), "Payroll.LoadInfo.ToDate.Allowance.TaxCode", Run("E001", 32) },
        { std::make_shared<TDI_PaySheet_ToDate_Remuneration>(), "Payroll.LoadInfo.ToDate.Remuneration", Run("E001", 32) },
        { std::make_shared<TDI_PaySheet_ToDate_AutoTrans_TaxDeduction>(), "Payroll.LoadInfo.ToDate.AutoTrans.TaxDeduction", Run("E001", 32) },
    };
    for (const auto& c : cases) {
        const IMemDataSetPtr sheet = fill(c.item, 32);
        const IDSPtr query = Query(c.name, c.params);
        ASSERT_EQ(sheet->FieldCount(), query->FieldCount()) << c.name;
        int rows = 0;
        for (; !query->Eof(); query->Next())
            ++rows;
        EXPECT_GT(rows, 0) << c.name;
        EXPECT_EQ(sheet->RecordCount(), rows) << c.name;
    }
    EXPECT_EQ(fill(std::make_shared<TDI_PaySheet_YTD_Tax>(), 99)->RecordCount(), 0);
    EXPECT_EQ(fill(std::make_shared<TDI_PaySheet_YTD_Opening_Balance>(), 99)->RecordCount(), 0);
}

// The package serves every name the program names for it, each a query.
TEST(YTDNames, ThePackageServesWhatTheProgramNames)
{
    for (const QString& name : PayrollYTDDataItemNames())
        EXPECT_TRUE(Supports<IDataQuery>(TDataAccessFactory::NewDataItem(name))) << name.toStdString();
}

} // namespace
