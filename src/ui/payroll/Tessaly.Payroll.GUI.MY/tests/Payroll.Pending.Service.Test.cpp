// The pending counts over the program's throwaway company: in 2019 each of
// the seventeen kinds has its own number of pending entries (kind i: i + 1,
// one of them in June, the others in May), one more taken by a run under
// its own type (not counted) and one whose TransKey a PT_TRANS row of
// another type carries (counted). Nothing else of the program posts in
// 2019, so the counts of the year are those of these rows alone.

#include <gtest/gtest.h>

#include "Payroll.Pending.Rows.h"
#include "Payroll.Pending.Service.h"
#include "Payroll.PendingKinds.h"
#include "Payroll.TestCase.Database.h"

namespace {

class PendingCounts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool seeded = false;
        if (std::exchange(seeded, true))
            return;
        const IDBConnectionPtr db = Db();
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("PN1");
        TTestCompany::Current().Seed().Employee(e);
        int64_t key = 8800000;
        int i = 0;
        for (const auto& kind : TPendingKinds::All()) {
            ++i;
            const int pending = i + 1;
            for (int n = 0; n < pending + 2; ++n) {
                const TDateTime posted = TDateTime::EncodeDate(2019, n == 0 ? 6 : 5, 10);
                InsertPendingRow(db, kind, ++key, QStringLiteral("PN1"), posted);
                if (n == pending) // taken by a run under its own type
                    Taken(db, key, QLatin1String(kind.PIType));
                if (n == pending + 1) // a row of another type keeps it pending
                    Taken(db, key, QStringLiteral("ZZ"));
            }
            Expected.push_back(pending + 1);
        }
    }
    // A row of the kind's table: every required column filled, the kind's
    // sign where the table is shared.
    static void Taken(const IDBConnectionPtr& db, int64_t key, const QString& type)
    {
        db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                                   "VALUES (?, 0, ?, ?, 'PN1', '----', '----', '----', 0, 0)"),
            { TVariant(db->NextValue(QStringLiteral("PT_TRANS"))), TVariant(key), TVariant(type) });
    }
    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    static std::map<QString, int> ByKey(const IMemDataSetPtr& ds)
    {
        std::map<QString, int> out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out[ds->Field(0)->AsString()] += ds->Field(1)->AsInteger();
        return out;
    }
    static inline std::vector<int> Expected;
};

TEST_F(PendingCounts, EveryKindCountsItsOwnPendingEntries)
{
    const auto may = ByKey(TPendingPayroll_MonthYear_Service(TTestCompany::Current().Broker(), 5, 2019).GetMemDS());
    const auto june = ByKey(TPendingPayroll_MonthYear_Service(TTestCompany::Current().Broker(), 6, 2019).GetMemDS());
    ASSERT_EQ(may.size(), 17u);
    int total = 0;
    for (size_t i = 0; i < TPendingKinds::All().size(); ++i) {
        const QString code = QLatin1String(TPendingKinds::All()[i].PIType);
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(may.at(code) + june.at(code), Expected[i]);
        EXPECT_EQ(june.at(code), 1);
        const auto months = ByKey(TPendingPayroll_PIType_Year_Service(TTestCompany::Current().Broker(), code, 2019).GetMemDS());
        EXPECT_EQ(months.size(), 12u);
        EXPECT_EQ(months.at(QStringLiteral("5")), Expected[i] - 1);
        EXPECT_EQ(months.at(QStringLiteral("1")), 0);
        EXPECT_EQ(ByKey(TPendingPayroll_PIType_All_Service(TTestCompany::Current().Broker(), code).GetMemDS()).at(QStringLiteral("2019")), Expected[i]);
        total += Expected[i];
    }
    // The kinds together: twelve months, and one row a year.
    const auto year = ByKey(TPendingPayroll_Year_Service(TTestCompany::Current().Broker(), 2019).GetMemDS());
    EXPECT_EQ(year.size(), 12u);
    EXPECT_EQ(year.at(QStringLiteral("6")), 17);
    EXPECT_EQ(year.at(QStringLiteral("5")), total - 17);
    EXPECT_EQ(year.at(QStringLiteral("12")), 0);
    EXPECT_EQ(ByKey(TPendingPayroll_All_Service(TTestCompany::Current().Broker()).GetMemDS()).at(QStringLiteral("2019")), total);
    // Whenever posted: at least this year's.
    const auto all = ByKey(TPendingPayroll_PIType_Service(TTestCompany::Current().Broker()).GetMemDS());
    ASSERT_EQ(all.size(), 17u);
    EXPECT_GE(all.at(QStringLiteral("AD")), Expected[14]);
}

TEST_F(PendingCounts, AnUnknownKindIsRefusedAndTheTablesAreTheSeventeen)
{
    EXPECT_THROW(TPendingPayroll_PIType_Year_Service(TTestCompany::Current().Broker(), QStringLiteral("XX"), 2019).GetMemDS(), EUserError);
    EXPECT_THROW(TPendingPayroll_PIType_All_Service(TTestCompany::Current().Broker(), QStringLiteral("XX")).GetMemDS(), EUserError);
    const auto tables = TPendingPayroll_Service::PayrollTables();
    EXPECT_EQ(tables.size(), 17);
    EXPECT_EQ(tables.value(QStringLiteral("CL")), "V_PT_CL");
    EXPECT_EQ(tables.value(QStringLiteral("AA")), "PT_AD");
    EXPECT_EQ(tables.value(QStringLiteral("AD")), "PT_AD");
    // Codes are found without regard to case.
    EXPECT_EQ(ByKey(TPendingPayroll_PIType_All_Service(TTestCompany::Current().Broker(), QStringLiteral("wa")).GetMemDS()).at(QStringLiteral("2019")), Expected[0]);
}

} // namespace
