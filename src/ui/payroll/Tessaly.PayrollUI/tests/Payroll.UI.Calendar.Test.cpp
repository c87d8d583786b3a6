// The calendar sources over a throwaway company: the days of pending wages
// in May 2024 (one taken by a run, one hidden only by a row of another
// kind, one on the first of June) and the runs of each month of a year.

#include <gtest/gtest.h>

#include <QtWidgets/QTreeWidget>

#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"
#include "Payroll.UI.Calendar.h"

namespace {

// Both tests read one company that is built once for the suite: employee K01 with five wage rows
// (TransKey 501 to 505) and three runs of 2023 (PRKey 71 to 73). A change to these rows moves the
// dates, counts and keys expected below.
class PayrollCalendars : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt needs its application object before the first widget, and both tests build one.
        TOffscreenKit::App();
        Company = new TPayrollSeed();
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("K01");
        Company->Employee(e);
        int64_t key = 500;
        // The second of each pair is the PIType of the PT_TRANS row written for that day's wage.
        // 17 May gets a WA row and so must drop out of the pending days; 20 May gets an AL row,
        // which must not hide it.
        for (const auto& [day, taken] : { std::pair { TDateTime::EncodeDate(2024, 5, 3), "" }, std::pair { TDateTime::EncodeDate(2024, 5, 17), "WA" },
                 std::pair { TDateTime::EncodeDate(2024, 5, 20), "AL" }, std::pair { TDateTime::EncodeDate(2024, 5, 31), "" },
                 std::pair { TDateTime::EncodeDate(2024, 6, 1), "" } }) {
            Company->Db->Execute(QStringLiteral("INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                                                "VALUES (?, ?, ?, ?, 0, 'K01', '----', '----', '----', '----')"),
                { TVariant(++key), TVariant(day), TVariant(day), TVariant(day) });
            // The row points at its wage through TransKey and has an AutoKey 9000 higher, so wage
            // 502 gets 9502.
            if (*taken)
                Company->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) "
                                                    "VALUES (?, 0, ?, ?, 'K01', '----', '----', '----', 0)"),
                    { TVariant(key + 9000), TVariant(key), TVariant(QLatin1String(taken)) });
        }
        // Two runs fall in March and one in July, which covers a month with several runs, a month
        // with one and empty months. This key hides the wage counter above.
        for (const auto& [key, month, day] : { std::tuple { 71, 3, 15 }, std::tuple { 72, 3, 31 }, std::tuple { 73, 7, 31 } })
            Company->Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, PayYear, PayMonth, ProcDate, DateFrom, DateTo, IsMonthEnd, Description1) "
                                                "VALUES (?, 2023, ?, ?, ?, ?, 0, 'Run')"),
                { TVariant(int64_t(key)), TVariant(month), TVariant(TDateTime::EncodeDate(2023, month, day)), TVariant(TDateTime::EncodeDate(2023, month, 1)),
                    TVariant(TDateTime::EncodeDate(2023, month, day)) });
    }
    static void TearDownTestSuite()
    {
        delete Company;
        Company = nullptr;
    }
    // The company's first user, who may do everything.
    static IDataSnapBrokerPtr Broker()
    {
        // Each call makes a fresh session and broker, so the tests share the database but no
        // session.
        return TDataSnapBroker::New(Company->Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    }
    static inline TPayrollSeed* Company = nullptr;
};

TEST_F(PayrollCalendars, TheDaysOfPendingItemsAreMarkedWithTheCaption)
{
    TDailyFactory_PayrollProcess wages(QStringLiteral("WA"), QStringLiteral("PT_WA"), QStringLiteral("Wages"), Broker());
    // 31 May and 1 June stand on either side of the month's end: the list must take the last day
    // and leave out the next.
    wages.SetMonth(2024, 5);
    QStringList days;
    for (const TDateTime d : wages.GetList())
        days << d.ToDate().toString(Qt::ISODate);
    EXPECT_EQ(days, QStringList({ "2024-05-03", "2024-05-20", "2024-05-31" }));

    TGridMonthCalendar calendar;
    TGridCellStyle style;
    style.Background = QColor(255, 221, 153);
    style.Bold = true;
    // The marks follow the same pending days as the list, so the taken 17 May stays unmarked. The
    // hint is the caption given to the constructor.
    wages.Mark(calendar, style);
    EXPECT_TRUE(calendar.MarkOf(TDateTime::EncodeDate(2024, 5, 31)));
    EXPECT_FALSE(calendar.MarkOf(TDateTime::EncodeDate(2024, 5, 17)));
    EXPECT_EQ(calendar.HintOf(TDateTime::EncodeDate(2024, 5, 3)), "Wages");
    calendar.resize(420, 300);
    calendar.show();
    TOffscreenKit::SavePng(&calendar, QStringLiteral("Payroll.Calendar.Daily.Wages"), calendar.size());
    // Only a kind's own table is taken.
    EXPECT_THROW(TDailyFactory_PayrollProcess(QStringLiteral("WA"), QStringLiteral("PT_AL"), QStringLiteral("Wages")), EUserError);
}

TEST_F(PayrollCalendars, EachMonthListsItsRunsInOrder)
{
    TMonthlyFactory_PayrollProcess runs(Broker());
    // The key can be read before a year is set, and is 0 then.
    EXPECT_EQ(runs.GetKey()->AsVariant().AsInt64(), 0);
    runs.SetYear(2022);
    // A month without runs is an empty optional, not an empty list.
    runs.Recalculate();
    for (const auto& m : runs.Months())
        EXPECT_FALSE(m.has_value());
    runs.SetYear(2023);
    runs.Recalculate();
    int filled = 0;
    // A bool adds 0 or 1, so March and July give 2 although March holds two runs.
    for (const auto& m : runs.Months())
        filled += m.has_value();
    EXPECT_EQ(filled, 2);
    // Months are indexed from 0, so 2 is March. The assertion has to end the test on failure,
    // since the next line dereferences the optional.
    ASSERT_TRUE(runs.Months()[2]);
    const TMonthlyItems& march = *runs.Months()[2];
    ASSERT_EQ(march.size(), 2u);
    // Each item pairs the run's date, as day/month/year, with its PRKey; the earlier run comes
    // first.
    EXPECT_EQ(march[0].first, "15/03/2023");
    EXPECT_EQ(march[0].second->AsVariant().AsInt64(), 71);
    EXPECT_EQ(march[1].first, "31/03/2023");

    // As the monthly lookup lists it.
    QTreeWidget view;
    view.setHeaderLabels({ QStringLiteral("Month / Process Date"), QStringLiteral("Payroll Key") });
    const char* const names[] = { "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December" };
    // All twelve months get a node, with children only where the optional holds runs: two under
    // March, one under July. Items belong to their parent, so the view frees them.
    for (int i = 0; i < 12; ++i) {
        auto* month = new QTreeWidgetItem(&view, { QLatin1String(names[i]) });
        if (const auto& items = runs.Months()[size_t(i)])
            for (const auto& [caption, key] : *items)
                new QTreeWidgetItem(month, { caption, QString::number(key->AsVariant().AsInt64()) });
    }
    view.expandAll();
    view.setColumnWidth(0, 220);
    view.resize(420, 250);
    view.show();
    TOffscreenKit::SavePng(&view, QStringLiteral("Payroll.Calendar.Monthly.2023"), view.size());
}

} // namespace
