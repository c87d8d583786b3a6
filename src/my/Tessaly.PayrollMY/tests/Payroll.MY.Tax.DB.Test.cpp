// Tax categories, reliefs and tax-exempt allowances of a year read from a
// throwaway company database, computed by the real statute-year plug-ins.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "DB.TempTable.h"
#include "Payroll.DB.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.WorkTables.h"
#include "SQL.Clauses.h"

namespace {

class TaxOfAYear : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        C = TPayrollDB::Create(FDir.filePath(QStringLiteral("company.fdb")));
    }
    void TearDown() override
    {
        if (C)
            C->Close();
    }

    // A pay run and its employees' information rows (all in one tax category).
    void Run(int64_t prKey, int year, int month, int contribAttr, bool monthEnd, const QStringList& employees, const QString& category,
        int attr = 0)
    {
        C->Execute(QStringLiteral("INSERT INTO PT_Process (PRKey, ProcDate, PayYear, PayMonth, ContribAttr, IsMonthEnd, Attr) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { prKey, TDateTime::EncodeDate(year, month, 28), year, month, contribAttr, monthEnd ? 1 : 0, attr });
        for (const QString& e : employees)
            C->Execute(QStringLiteral("INSERT INTO PT_Info (AutoKey, PRKey, Employee, TaxCategory, PaymentMethod, PayType) VALUES (?, ?, ?, ?, '----', 0)"),
                { ++FKey, prKey, e, category });
    }
    // A result line of a run; deductions are negative.
    void Trans(int64_t prKey, const QString& employee, const char* type, const QString& code, Currency amount, int contribAttr = 0,
        int64_t transKey = 0)
    {
        C->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                                  "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)"),
            { ++FKey, prKey, transKey ? transKey : ++FKey, QString::fromLatin1(type), code, employee, amount, contribAttr });
    }
    // An allowance paid by a run: its entry row with the tax code and its
    // result line; answers the transaction key.
    int64_t Allowance(int64_t prKey, const QString& employee, const TVariant& taxCode, Currency amount, int contribAttr)
    {
        const int64_t transKey = ++FKey;
        const TDateTime date = TDateTime::EncodeDate(2024, 1, 1);
        C->Execute(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Amount, TaxCode) "
                                  "VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', 'AL', ?, ?)"),
            { transKey, date, date, date, employee, amount, taxCode });
        Trans(prKey, employee, "AL", QStringLiteral("AL"), amount, contribAttr, transKey);
        return transKey;
    }
    void Opening(int year, const QString& employee, const char* type, const QString& code, Currency amount)
    {
        C->Execute(QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, ?, ?, ?, ?, ?)"),
            { ++FKey, year, employee, QString::fromLatin1(type), code, amount });
    }
    // A run's work table of employee codes.
    QString Employees(const QStringList& codes)
    {
        const QString name = FTemp.Take(C, PayrollWork::CodeKeys);
        for (const QString& code : codes) {
            auto insert = std::make_shared<TSQLInsertClause>(name);
            insert->AddValue(QStringLiteral("Code"), TValueString::New(code));
            C->Execute(insert);
        }
        return name;
    }

    QTemporaryDir FDir;
    IDBConnectionPtr C;
    TTempTable FTemp;
    int64_t FKey = 1000;
};

TEST_F(TaxOfAYear, TaxCategoryOfEachMonth)
{
    // March 2024: the month-end run wins over a later run; February: the
    // highest key; March 2023 lies outside the window, April 2023 inside.
    Run(10, 2024, 3, 4, true, { "E1" }, "C2.K");
    Run(12, 2024, 3, 4, false, { "E1" }, "C3.K");
    Run(20, 2024, 2, 4, false, { "E1", "E2" }, "C1");
    Run(25, 2024, 2, 4, false, { "E1" }, "C3.KA2");
    Run(5, 2023, 3, 4, true, { "E3" }, "C1");
    Run(6, 2023, 4, 4, true, { "E2" }, "C3.K");

    TTaxCategoryDataList data = TTaxCategoryDB::Get(C, 2024, 3);
    ASSERT_EQ(data.size(), 2u);
    TTaxCategoryData& e1 = data[0]->Employee() == u"E1" ? *data[0] : *data[1];
    TTaxCategoryData& e2 = data[0]->Employee() == u"E1" ? *data[1] : *data[0];
    EXPECT_EQ(e1.GetData(1).Month(), 202403);
    EXPECT_EQ(e1.GetData(12).Month(), 202304);
    EXPECT_EQ(e1.GetData(1).TaxCategory(), QStringLiteral("C2.K"));
    EXPECT_EQ(e1.GetData(1).PRKey(), 10);
    EXPECT_TRUE(e1.GetData(1).IsMonthEnd());
    EXPECT_EQ(e1.GetData(2).TaxCategory(), QStringLiteral("C3.KA2"));
    EXPECT_EQ(e1.GetData(2).PRKey(), 25);
    EXPECT_FALSE(e1.GetData(2).IsMonthEnd());
    // A month without a run.
    EXPECT_EQ(e1.GetData(3).TaxCategory(), QString());
    EXPECT_EQ(e1.GetData(3).PRKey(), 0);
    EXPECT_EQ(e2.GetData(2).TaxCategory(), QStringLiteral("C1"));
    EXPECT_EQ(e2.DataOf(202304)->TaxCategory(), QStringLiteral("C3.K"));

    // Only the employees of the temporary table.
    data = TTaxCategoryDB::Get(C, 2024, 3, Employees({ "E2" }));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0]->Employee(), QStringLiteral("E2"));
    EXPECT_TRUE(TTaxCategoryDB::Get(C, 2024, 3, Employees({})).empty());
}

// Every month of every employee chosen and written by the database holds
// the same rows as Get's choice, over the cases where the choice matters.
TEST_F(TaxOfAYear, TaxCategoryOfEveryMonthWrittenByTheDatabase)
{
    const auto process = [&](int64_t prKey, int year, int month, const TVariant& monthEnd) {
        C->Execute(QStringLiteral("INSERT INTO PT_Process (PRKey, ProcDate, PayYear, PayMonth, ContribAttr, IsMonthEnd, Attr) VALUES (?, ?, ?, ?, 4, ?, 0)"),
            { prKey, TDateTime::EncodeDate(year, std::min(month, 12), 28), year, month, monthEnd });
    };
    const auto info = [&](int64_t prKey, const QString& employee, const TVariant& category) {
        C->Execute(QStringLiteral("INSERT INTO PT_Info (AutoKey, PRKey, Employee, TaxCategory, PaymentMethod, PayType) VALUES (?, ?, ?, ?, '----', 0)"),
            { ++FKey, prKey, employee, category });
    };
    // March 2024: the month end over a later run.
    Run(10, 2024, 3, 4, true, { "E1", "E2" }, "C2.K");
    Run(12, 2024, 3, 4, false, { "E1" }, "C3.K");
    // February: the later of two runs that are no month ends; E2 only in the earlier one.
    Run(20, 2024, 2, 4, false, { "E1", "E2" }, "C1");
    Run(25, 2024, 2, 4, false, { "E1" }, "C3.KA2");
    // January: two month ends, the later key wins; E2 only in the earlier.
    Run(30, 2024, 1, 4, true, { "E1", "E2" }, "C1");
    Run(31, 2024, 1, 4, true, { "E1" }, "C2");
    // December 2023: the month end's empty category (E1) or null (E2)
    // leaves the month without one, over a later run's; a blank counts.
    process(40, 2023, 12, 1);
    info(40, "E1", QString());
    info(40, "E2", TVariant());
    info(40, "E4", QStringLiteral(" "));
    Run(41, 2023, 12, 4, false, { "E1", "E2" }, "C3");
    // November: a code with a trailing blank is another employee.
    Run(50, 2023, 11, 4, true, { "E3" }, "C1");
    Run(51, 2023, 11, 4, false, { "E3 " }, "C2");
    // October: a run that is no month end under key 0 or less is never
    // chosen; a null IsMonthEnd is no month end; September: a month end
    // under a negative key is.
    Run(-5, 2023, 10, 4, false, { "E1" }, "C1");
    process(55, 2023, 10, TVariant());
    info(55, "E2", QStringLiteral("C3.KA1"));
    Run(-6, 2023, 9, 4, true, { "E1" }, "C2.KA2");
    // A pay month 13 inside the window's periods, and months outside the window.
    process(60, 2023, 13, 1);
    info(60, "E1", QStringLiteral("C1"));
    Run(5, 2023, 3, 4, true, { "E3" }, "C1");
    Run(6, 2023, 4, 4, true, { "E2" }, "C3.K");
    Run(70, 2024, 4, 4, true, { "E1" }, "C1");

    QStringList chosen;
    for (const auto& data : TTaxCategoryDB::Get(C, 2024, 3))
        for (int i = 1; i <= 12; ++i)
            if (const TTaxCategoryItem& item = data->GetData(i); !item.TaxCategory().isEmpty())
                chosen << QStringLiteral("[%1] %2 %3 %4").arg(data->Employee()).arg(item.Month()).arg(item.PRKey()).arg(item.TaxCategory());
    chosen.sort();
    const QStringList expected { "[E1] 202309 -6 C2.KA2", "[E1] 202401 31 C2", "[E1] 202402 25 C3.KA2", "[E1] 202403 10 C2.K", "[E2] 202304 6 C3.K",
        "[E2] 202310 55 C3.KA1", "[E2] 202401 30 C1", "[E2] 202402 20 C1", "[E2] 202403 10 C2.K", "[E3 ] 202311 51 C2", "[E3] 202311 50 C1",
        "[E4] 202312 40  " };
    EXPECT_EQ(chosen.join(u'\n'), expected.join(u'\n'));

    const auto written = [&](const std::function<void(const QString&)>& insert) {
        TTempTable run;
        const QString table = run.Take(C, PayrollWork::TaxCategories);
        insert(table);
        QStringList rows;
        for (const IDSPtr ds = C->Open(QStringLiteral("SELECT Employee, PayMonth, PRKey, TaxCategory FROM %1").arg(table)); !ds->Eof(); ds->Next())
            rows << QStringLiteral("[%1] %2 %3 %4").arg(ds->Field(0)->AsString()).arg(ds->Field(1)->AsInteger()).arg(ds->Field(2)->AsInt64()).arg(ds->Field(3)->AsString());
        rows.sort();
        return rows.join(u'\n');
    };
    EXPECT_EQ(written([&](const QString& t) { TTaxCategoryDB::InsertAllMonths(C, t, 2024, 3); }), expected.join(u'\n'));

    // The latest month of each employee: the first of Get's months (from
    // the window's last) with a category, one row an employee.
    QStringList latest;
    for (const auto& data : TTaxCategoryDB::Get(C, 2024, 3))
        for (int i = 1; i <= 12; ++i)
            if (const TTaxCategoryItem& item = data->GetData(i); !item.TaxCategory().isEmpty()) {
                latest << QStringLiteral("[%1] %2 %3 %4").arg(data->Employee()).arg(item.Month()).arg(item.PRKey()).arg(item.TaxCategory());
                break;
            }
    latest.sort();
    const QStringList expectedLatest { "[E1] 202403 10 C2.K", "[E2] 202403 10 C2.K", "[E3 ] 202311 51 C2", "[E3] 202311 50 C1", "[E4] 202312 40  " };
    EXPECT_EQ(latest.join(u'\n'), expectedLatest.join(u'\n'));
    EXPECT_EQ(written([&](const QString& t) { TTaxCategoryDB::InsertLatestMonth(C, t, 2024, 3); }), expectedLatest.join(u'\n'));
    // Earlier in the window: February is E1's and E2's latest month, the
    // later of its two runs that are no month ends for E1.
    EXPECT_EQ(written([&](const QString& t) { TTaxCategoryDB::InsertLatestMonth(C, t, 2024, 2); }),
        QStringLiteral("[E1] 202402 25 C3.KA2\n[E2] 202402 20 C1\n[E3 ] 202311 51 C2\n[E3] 202311 50 C1\n[E4] 202312 40  "));

    // Of some employees (a batch of a printed report): exactly their rows of
    // the choice among everyone's, the codes the database takes as theirs
    // ("E3 ") included.
    const QString e2e3 = Employees({ "E2", "E3" });
    EXPECT_EQ(written([&](const QString& t) { TTaxCategoryDB::InsertAllMonths(C, t, 2024, 3, e2e3); }),
        QStringLiteral("[E2] 202304 6 C3.K\n[E2] 202310 55 C3.KA1\n[E2] 202401 30 C1\n[E2] 202402 20 C1\n[E2] 202403 10 C2.K\n"
                       "[E3 ] 202311 51 C2\n[E3] 202311 50 C1"));
    EXPECT_EQ(written([&](const QString& t) { TTaxCategoryDB::InsertAllMonths(C, t, 2024, 3, Employees({ "E1" })); }),
        QStringLiteral("[E1] 202309 -6 C2.KA2\n[E1] 202401 31 C2\n[E1] 202402 25 C3.KA2\n[E1] 202403 10 C2.K"));
    EXPECT_EQ(written([&](const QString& t) { TTaxCategoryDB::InsertLatestMonth(C, t, 2024, 3, e2e3); }),
        QStringLiteral("[E2] 202403 10 C2.K\n[E3 ] 202311 51 C2\n[E3] 202311 50 C1"));
}

// The row of an employee and a code of a dataset, or nothing.
bool Locate(const IMemDataSetPtr& ds, const QString& employee, const QString& code)
{
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName("Employee")->AsString() == employee && ds->FieldByName("Code")->AsString() == code)
            return true;
    return false;
}

Currency Amount(const IMemDataSetPtr& ds, const QString& field)
{
    return ds->FieldByName(field)->AsCurrency();
}

TEST_F(TaxOfAYear, ReliefsOfAYear)
{
    // E1, married with a spouse without income (category 2).
    Opening(2024, "E1", "TD", "TD.1000", 300_cur);
    Opening(2024, "E1", "EW", QString(), 1000_cur);
    Opening(2024, "E1", "EA", QString(), 200_cur);
    for (const char* none : { "ZAKAT", "LEVY", "DEPARTURE.LEVY" })
        Opening(2024, "E1", "TD", QString::fromLatin1(none), 100_cur);
    // January computes the tax deduction: medical expenses of parents and
    // their examination, EPF (not the bonus's), zakat, alimony.
    Run(1, 2024, 1, 4, true, { "E1" }, "C2.K");
    Trans(1, "E1", "TD", "TD.1000", -500_cur);
    Trans(1, "E1", "TD", "TD.1003", -350_cur);
    Trans(1, "E1", "EW", QString(), -400_cur);
    Trans(1, "E1", "EB", QString(), -100_cur);
    Trans(1, "E1", "TD", "ZAKAT", -50_cur);
    Trans(1, "E1", "TD", "TD.5500", -1000_cur);
    // February computes none: its relief waits for March, whose normal and
    // additional runs add up.
    Run(2, 2024, 2, 0, true, { "E1" }, "C2.K");
    Trans(2, "E1", "TD", "TD.1000", -1000_cur);
    Run(3, 2024, 3, 4, true, { "E1" }, "C2.K");
    Trans(3, "E1", "TD", "TD.1000", -200_cur);
    Run(4, 2024, 3, 64, false, { "E1" }, "C2.K");
    Trans(4, "E1", "TD", "TD.1000", -300_cur);
    // E2 has only an opening balance.
    Opening(2024, "E2", "TD", "TD.2500", 700_cur);
    // Another year is not read.
    Opening(2023, "E1", "TD", "TD.1000", 999_cur);

    const IMemDataSetPtr ds = TTaxReliefDB::GetAsMemDS(C, 2024);
    EXPECT_EQ(ds->FieldCount(), 54);
    EXPECT_EQ(ds->FieldByName("Employee")->Def().Size, 30);
    EXPECT_EQ(ds->FieldByName("M12LastAccumAdj")->Def().Scale, 2);
    // TD.1000 and TD.1003 of E1, its alimony and E2's serious diseases: no
    // EPF, zakat or levy row.
    EXPECT_EQ(ds->RecordCount(), 4);

    ASSERT_TRUE(Locate(ds, "E1", "TD.1000"));
    EXPECT_EQ(Amount(ds, "BF"), 300_cur);
    EXPECT_EQ(Amount(ds, "ClaimableBF"), 300_cur);
    EXPECT_EQ(Amount(ds, "M1Claimable"), 500_cur);
    EXPECT_EQ(Amount(ds, "M2Value"), 1000_cur);
    EXPECT_EQ(Amount(ds, "M2Claimable"), 0_cur);
    EXPECT_EQ(Amount(ds, "M2LastAccum"), 800_cur);
    EXPECT_EQ(Amount(ds, "M3Value"), 500_cur);
    EXPECT_EQ(Amount(ds, "M3LastAccumAdj"), 1000_cur);
    EXPECT_EQ(Amount(ds, "M3Claimable"), 500_cur);
    EXPECT_EQ(Amount(ds, "M12LastAccum"), 2300_cur);
    EXPECT_EQ(Amount(ds, "TotalValue"), 2000_cur);
    EXPECT_EQ(Amount(ds, "TotalClaimable"), 2000_cur);

    ASSERT_TRUE(Locate(ds, "E1", "TD.1003"));
    EXPECT_EQ(Amount(ds, "M1Claimable"), 350_cur);
    // No alimony in a month of category 2.
    ASSERT_TRUE(Locate(ds, "E1", "TD.5500"));
    EXPECT_EQ(Amount(ds, "TotalValue"), 1000_cur);
    EXPECT_EQ(Amount(ds, "TotalClaimable"), 0_cur);
    // Opening balances only: nothing of a month is claimable.
    ASSERT_TRUE(Locate(ds, "E2", "TD.2500"));
    EXPECT_EQ(Amount(ds, "BF"), 700_cur);
    EXPECT_EQ(Amount(ds, "ClaimableBF"), 700_cur);
    EXPECT_EQ(Amount(ds, "TotalClaimable"), 0_cur);

    // The EPF counts as relief inside the voluntary EPF relation.
    const TTaxReliefRels rels = TTaxReliefDB::Get(C, 2024);
    bool epfSeen = false;
    for (const auto& rel : rels) {
        if (auto* voluntary = dynamic_cast<TTaxReliefRel_6002*>(rel.get())) {
            epfSeen = true;
            EXPECT_EQ(voluntary->Employee(), QStringLiteral("E1"));
            EXPECT_EQ(voluntary->EPF().BF(), 1200_cur);
            EXPECT_EQ(voluntary->EPF().GetItems(1).Value(), 400_cur);
            EXPECT_EQ(voluntary->EPF().YearlyLimit(), 4000_cur);
            EXPECT_EQ(voluntary->EPF().GetItems(1).Claimable(), 400_cur);
            EXPECT_TRUE(voluntary->GetCalcTax(3));
            EXPECT_FALSE(voluntary->GetCalcTax(2));
        }
        if (auto* alimony = dynamic_cast<TTaxReliefRel_5500*>(rel.get()); alimony && alimony->Employee() == u"E1") {
            EXPECT_EQ(alimony->Tax().GetItems(1).Value(), 2_cur);
            // A month without a run reads as category 1.
            EXPECT_EQ(alimony->Tax().GetItems(4).Value(), 1_cur);
        }
    }
    EXPECT_TRUE(epfSeen);

    // The employees of a temporary table only.
    const IMemDataSetPtr e2 = TTaxReliefDB::GetAsMemDS(C, 2024, Employees({ "E2" }));
    EXPECT_EQ(e2->RecordCount(), 1);
    EXPECT_EQ(TTaxReliefDB::GetAsMemDS(C, 2024, Employees({}))->RecordCount(), 0);
    EXPECT_EQ(TTaxReliefDB::GetAsMemDS(C, 2022)->RecordCount(), 0);
}

TEST_F(TaxOfAYear, ReliefsAreHandedOverEmployeeByEmployeeWithAllTheirMonths)
{
    // E2 comes first in January, E1's months are spread over the year, and
    // "E1 " differs from E1 only by a trailing blank: the database sorts the
    // two together, yet each keeps his own relations.
    Run(1, 2024, 1, 4, true, { "E2", "E1" }, "C1");
    Trans(1, "E2", "TD", "TD.1003", -350_cur);
    // February computes no tax: E1's relief of February is claimed in March.
    Run(2, 2024, 2, 0, true, { "E1" }, "C1");
    Trans(2, "E1", "TD", "TD.1000", -1000_cur);
    Run(3, 2024, 3, 4, true, { "E1" }, "C2.K");
    Trans(3, "E1", "TD", "TD.1000", -200_cur);
    Trans(3, "E1", "TD", "TD.5500", -400_cur);
    Opening(2024, "E1 ", "TD", "TD.2500", 700_cur);

    QStringList calls;
    TTaxReliefDB::ForEachEmployee(C, 2024, QString(), [&](TTaxReliefRels& rels) {
        QStringList call;
        for (const auto& rel : rels)
            for (const TTaxReliefData* data : rel->DataArray())
                if (!data->Code().isEmpty()) {
                    Currency claimed = data->ClaimableBF();
                    for (int m = 1; m <= 12; ++m)
                        claimed += data->GetItems(m).Claimable() + data->GetItems(m).LastAccumAdj();
                    call << QStringLiteral("[%1] %2 %3 (March %4)")
                                .arg(rel->Employee(), data->Code(), claimed.ToString(2), data->GetItems(3).Claimable().ToString(2));
                }
        calls << call.join(QStringLiteral(", "));
        rels.clear();
    });
    // March's alimony is not claimed: E1 is of category 2 in March, which
    // only his own runs' rows tell.
    EXPECT_EQ(calls.join(u'\n').toStdString(), "[E1 ] TD.2500 700.00 (March 0.00), [E1] TD.1000 1200.00 (March 200.00), "
                                               "[E1] TD.5500 0.00 (March 0.00)\n"
                                               "[E2] TD.1003 350.00 (March 0.00)");
}

TEST_F(TaxOfAYear, ReliefsHandOverTheCategoriesTheRunsGive)
{
    // Each month's choice as TTaxCategoryDB makes it from its own read:
    // March's month-end run over a later one, February's highest key, "E1 "
    // apart from E1 though read in one group, E3 with runs and no relief,
    // E4 with a run of December 2023 only.
    Run(10, 2024, 3, 4, true, { "E1" }, "C2.K");
    Run(12, 2024, 3, 4, false, { "E1", "E3" }, "C3.K");
    Run(14, 2024, 3, 4, false, { "E1 " }, "C3.K");
    Run(25, 2024, 2, 4, false, { "E1" }, "C3.KA2");
    Run(20, 2024, 2, 4, false, { "E1", "E2" }, "C1");
    Run(5, 2023, 12, 4, true, { "E4" }, "C1");
    Trans(10, "E1", "TD", "TD.1000", -100_cur);
    Opening(2024, "E2", "TD", "TD.1003", 50_cur);

    const auto months = [](const TTaxCategoryData& data) {
        QStringList items;
        for (int i = 12; i >= 1; --i) {
            const TTaxCategoryItem& item = data.GetData(i);
            if (!item.TaxCategory().isEmpty())
                items << QStringLiteral("%1 %2 run %3%4").arg(item.Month()).arg(item.TaxCategory()).arg(item.PRKey()).arg(item.IsMonthEnd() ? "*" : "");
        }
        return QStringLiteral("[%1] %2").arg(data.Employee(), items.join(QStringLiteral(", ")));
    };
    QStringList handed, latest;
    TTaxReliefDB::ForEachEmployee(
        C, 2024, QString(), [](TTaxReliefRels&) {},
        [&](const TTaxCategoryData& data) {
            handed << months(data);
            latest << QStringLiteral("%1 %2").arg(data.Employee(), data.Latest() ? data.Latest()->TaxCategory() : QStringLiteral("none"));
        });
    QStringList chosen;
    for (const auto& data : TTaxCategoryDB::Get(C, 2024, 12))
        chosen << months(*data);
    handed.sort();
    chosen.sort();
    EXPECT_EQ(handed.join(u'\n').toStdString(), chosen.join(u'\n').toStdString());
    EXPECT_EQ(handed.join(u'\n').toStdString(), "[E1 ] 202403 C3.K run 14\n"
                                                "[E1] 202402 C3.KA2 run 25, 202403 C2.K run 10*\n"
                                                "[E2] 202402 C1 run 20\n"
                                                "[E3] 202403 C3.K run 12");
    latest.sort();
    EXPECT_EQ(latest.join(u',').toStdString(), "E1  C3.K,E1 C2.K,E2 C1,E3 C3.K");

    // Of two employees absent from most runs: theirs alone.
    handed.clear();
    TTaxReliefDB::ForEachEmployee(
        C, 2024, Employees({ "E2", "E3" }), [](TTaxReliefRels&) {}, [&](const TTaxCategoryData& data) { handed << months(data); });
    handed.sort();
    EXPECT_EQ(handed.join(u'\n').toStdString(), "[E2] 202402 C1 run 20\n[E3] 202403 C3.K run 12");
}

TEST_F(TaxOfAYear, AnEmployeesAllowancesAreCappedTogetherWhateverComesBetween)
{
    // E2's childcare of January and February with E1's paid between: his
    // year reaches the cap of 3,000 only if both months are his one relation.
    Run(1, 2024, 1, 4, true, { "E2" }, "C1");
    Allowance(1, "E2", "TA.3000", 700_cur, 4);
    Run(2, 2024, 2, 4, true, { "E1", "E2" }, "C1");
    Allowance(2, "E1", "TA.3000", 100_cur, 4);
    Allowance(2, "E2", "TA.3000", 2600_cur, 4);

    QStringList calls;
    TTaxExemptionDB::ForEachEmployee(C, 2024, QString(), [&](TTaxExemptionRels& rels) {
        QStringList call;
        for (const auto& rel : rels) {
            Currency exempt;
            for (int m = 1; m <= 12; ++m)
                exempt += rel->Data().GetItems(m).Allowable();
            call << QStringLiteral("%1 %2 %3").arg(rel->Employee(), rel->Data().Code(), exempt.ToString(2));
        }
        calls << call.join(QStringLiteral(", "));
    });
    EXPECT_EQ(calls.join(u'\n').toStdString(), "E1 TA.3000 100.00\nE2 TA.3000 3000.00");
}

TEST_F(TaxOfAYear, ReliefsOfTheFirstStatuteYear)
{
    // The 2008 rules have no tax parameters to cap the EPF relief with: a
    // clear refusal rather than wrong figures.
    Opening(2008, "E1", "TD", "TD.1000", 300_cur);
    EXPECT_EQ(TTaxReliefDB::GetAsMemDS(C, 2008)->RecordCount(), 1);
    Opening(2008, "E1", "EW", QString(), 1000_cur);
    Opening(2005, "E1", "EW", QString(), 1000_cur);
    for (int year : { 2008, 2005 }) {
        try {
            TTaxReliefDB::Get(C, year);
            ADD_FAILURE() << year << " read its EPF relief without a cap";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tax reliefs of %1 cannot be computed: the statute year has no tax parameters").arg(year));
        }
    }
}

TEST_F(TaxOfAYear, ExemptAllowancesOfAYear)
{
    // Two opening rows of one code are both brought forward; one without a
    // tax code is no exempt allowance.
    Opening(2024, "E1", "AL", "TA.3000", 1000_cur);
    Opening(2024, "E1", "AL", "TA.3000", 500_cur);
    Opening(2024, "E1", "AL", QString(), 700_cur);
    Run(1, 2024, 1, 4, true, { "E1" }, "C1");
    Allowance(1, "E1", "TA.3000", 300_cur, 4);  // with normal remuneration
    Allowance(1, "E1", "TA.3000", 200_cur, 64); // with additional remuneration
    Allowance(1, "E1", "TA.2000", 100_cur, 4);  // two equal allowances: both count
    Allowance(1, "E1", "TA.2000", 100_cur, 4);
    Allowance(1, "E1", "", 80_cur, 4);        // no tax code
    Allowance(1, "E1", TVariant(), 80_cur, 4); // no tax code
    Allowance(1, "E1", "TA.2000", 90_cur, 1); // counts for none of PCB, additional PCB, EA
    // February: the run's process flag makes every allowance normal.
    Run(2, 2024, 2, 4, true, { "E1" }, "C1", 1);
    Allowance(2, "E1", "TA.3000", 100_cur, 64);
    // March reaches the childcare cap of 3,000; an allowance that counts for
    // the EA form only is additional.
    Run(3, 2024, 3, 4, true, { "E1" }, "C1");
    Allowance(3, "E1", "TA.2000", 50_cur, 8);
    const int64_t march = Allowance(3, "E1", "TA.3000", 1500_cur, 4);
    // A result line of another type with the same key is no allowance.
    Trans(3, "E1", "EW", QString(), -165_cur, 0, march);

    const IMemDataSetPtr ds = TTaxExemptionDB::GetAsMemDS(C, 2024);
    EXPECT_EQ(ds->FieldCount(), 66);
    EXPECT_EQ(ds->FieldByName("Code")->Def().Size, 20);
    EXPECT_EQ(ds->RecordCount(), 2);

    ASSERT_TRUE(Locate(ds, "E1", "TA.3000"));
    EXPECT_EQ(Amount(ds, "BF"), 1500_cur);
    EXPECT_EQ(Amount(ds, "AllowableBF"), 1500_cur);
    EXPECT_EQ(Amount(ds, "M1ValueN"), 300_cur);
    EXPECT_EQ(Amount(ds, "M1ValueA"), 200_cur);
    EXPECT_EQ(Amount(ds, "M1LastAccum"), 1500_cur);
    EXPECT_EQ(Amount(ds, "M2ValueN"), 100_cur);
    EXPECT_EQ(Amount(ds, "M2ValueA"), 0_cur);
    EXPECT_EQ(Amount(ds, "M3ValueN"), 1500_cur);
    EXPECT_EQ(Amount(ds, "M3AllowableN"), 900_cur);
    EXPECT_EQ(Amount(ds, "M4LastAccum"), 3000_cur);
    EXPECT_EQ(Amount(ds, "TotalValue"), 2100_cur);
    EXPECT_EQ(Amount(ds, "TotalAllowable"), 1500_cur);

    ASSERT_TRUE(Locate(ds, "E1", "TA.2000"));
    EXPECT_EQ(Amount(ds, "M1ValueN"), 200_cur);
    EXPECT_EQ(Amount(ds, "M3ValueA"), 50_cur);
    EXPECT_EQ(Amount(ds, "TotalAllowable"), 250_cur);

    EXPECT_EQ(TTaxExemptionDB::GetAsMemDS(C, 2024, Employees({ "E2" }))->RecordCount(), 0);
    EXPECT_EQ(TTaxExemptionDB::Get(C, 2024, Employees({ "E1" })).size(), 2u);
}

TEST_F(TaxOfAYear, YearlyTotalsAreThoseOfTheMonthsEmployeeByEmployee)
{
    // Two employees with allowances and reliefs in one read, a third with
    // neither; what was brought forward is not the year's.
    Opening(2024, "E1", "AL", "TA.3000", 1000_cur);
    Opening(2024, "E1", "TD", "TD.1000", 300_cur);
    Run(1, 2024, 1, 4, true, { "E1", "E2", "E3" }, "C1");
    Allowance(1, "E1", "TA.3000", 400_cur, 4);
    Allowance(1, "E1", "TA.2000", 100_cur, 4);
    Allowance(1, "E2", "TA.3000", 700_cur, 64);
    Trans(1, "E1", "TD", "TD.1000", -500_cur);
    Trans(1, "E2", "TD", "TD.1003", -350_cur);
    Trans(1, "E3", "WA", "WA", 2000_cur, 4);
    Run(2, 2024, 2, 4, true, { "E1", "E2" }, "C1");
    Allowance(2, "E2", "TA.3000", 2600_cur, 4); // the childcare cap of 3,000 reached
    const QString employees = Employees({ "E1", "E2", "E3" });

    // Every row, in the dataset's order: employee, code, yearly total.
    const auto rows = [](const IMemDataSetPtr& ds, const char* total) {
        QStringList list;
        for (ds->First(); !ds->Eof(); ds->Next())
            list << QStringLiteral("%1 %2 %3").arg(ds->FieldByName("Employee")->AsString(), ds->FieldByName("Code")->AsString(),
                        ds->FieldByName(QLatin1String(total))->AsCurrency().ToString(2));
        return list;
    };
    const auto sorted = [](QStringList list) {
        list.sort();
        return list.join(u'\n');
    };
    const IMemDataSetPtr exemptions = TTaxExemptionDB::GetTotalsAsMemDS(C, 2024, employees);
    EXPECT_EQ(exemptions->FieldCount(), 3);
    EXPECT_EQ(sorted(rows(exemptions, "TotalAllowable")), QStringLiteral("E1 TA.2000 100.00\nE1 TA.3000 400.00\nE2 TA.3000 3000.00"));
    const IMemDataSetPtr reliefs = TTaxReliefDB::GetTotalsAsMemDS(C, 2024, employees);
    EXPECT_EQ(reliefs->FieldCount(), 3);
    EXPECT_EQ(sorted(rows(reliefs, "TotalClaimable")), QStringLiteral("E1 TD.1000 500.00\nE2 TD.1003 350.00"));

    // The rows and their order are those of the full datasets.
    EXPECT_EQ(rows(exemptions, "TotalAllowable"), rows(TTaxExemptionDB::GetAsMemDS(C, 2024, employees), "TotalAllowable"));
    EXPECT_EQ(rows(reliefs, "TotalClaimable"), rows(TTaxReliefDB::GetAsMemDS(C, 2024, employees), "TotalClaimable"));
}

} // namespace
