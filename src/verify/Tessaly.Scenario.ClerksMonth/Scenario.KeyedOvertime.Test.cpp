// Overtime a clerk keys in the pending overtime grid of a company the
// program made, June 2024: one employee of RM 4,100 in the default group
// (26 working days of 8 hours), two overtime codes of 1.5, one by the day
// and one by the hour, and the company's default, by the hour. The clerk
// picks the daily code by mistake and types "10", meaning hours: the row
// shows its unit, pay rate and amount; he changes the code to the hourly
// one, and the 10 stays 10, now hours, priced at the hourly rate. Worked
// by hand:
//
// - A day's pay 4,100 / 26 = 157.69230769, an hour's 4,100 / 208 =
//   19.71153846. Ten days at 1.5: 2,365.38; ten hours at 1.5: 295.67
//   (295.6730769).
// - EPF on the wages alone (overtime bears none), 4,100, a band's upper
//   end: 11 % 451.00, 13 % 533.00.
// - SOCSO and EIS on the wages with the overtime, 4,395.67, the band of
//   4,300.01 to 4,400.00 at its middle 4,350: employee 0.5 % 21.75,
//   employer 1.75 % 76.125, its sen cut to the ten sen and 5 sen on,
//   76.15; EIS 0.2 % 8.70 each.
// - PCB, June (n = 6), nothing paid before: P = (4,395.67 - 451) x 7 -
//   9,000 = 18,612.69: 1 % of 13,612.69 less the 400 rebate, 0.00.
// - Net pay 4,100 + 295.67 - 451 - 21.75 - 8.70 = 3,914.22.
// The hours are then put right on the pay sheet, which follows at once.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"
#include "Values.h"

namespace {

Currency KeyedCur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

// The cells of a row a clerk reads: unit, work unit, rate, pay rate,
// amount and the time the units stand for.
QString KeyedCells(const TGridModel& model, int row)
{
    QStringList out;
    for (const char* field : { "UnitType", "WorkUnit", "RATE", "PayRate", "AMOUNT", "TimeInMinute" })
        out << model.DisplayText(row, model.ColumnOf(QLatin1String(field)));
    return out.join(u' ');
}

TEST(KeyedOvertime, HoursTypedArePaidAsHoursAtTheRateOfTheirCode)
{
    TScenarioCompany::TFirstStart start;
    start.Today = TDateTime::EncodeDate(2024, 6, 3);
    TScenarioCompany company(start);
    TScenarioEmployee e;
    e.Name = QStringLiteral("Nurul Aina binti Hassan");
    e.NewIC = QStringLiteral("940115105678");
    e.DOB = TDateTime::EncodeDate(1994, 1, 15);
    e.MaritalStatus = QStringLiteral("S");
    e.JoinDate = TDateTime::EncodeDate(2020, 1, 6);
    e.Wages = KeyedCur("4100");
    const QString code = TScenarioHR::AddEmployee(e);
    for (const auto& [ot, description, unit] : { std::tuple { "OTD", "Overtime by the day", "D" }, std::tuple { "OTN", "Overtime by the hour", "H" } })
        TScenarioRecords::New(TSetup_PR::NewOvertime(), { { QStringLiteral("Code"), TVariant(QLatin1String(ot)) },
                                                            { QStringLiteral("Description"), TVariant(QLatin1String(description)) },
                                                            { QStringLiteral("Rate"), TVariant(TBcd::Parse(u"1.5")) },
                                                            { QStringLiteral("UnitType"), TVariant(QLatin1String(unit)) } });

    // June's pending overtime, as its tile of the pending payroll opens it.
    auto owned = std::make_unique<TGridFormSet>(TSetup_Trans::NewPendingOvertime(), company.Broker());
    TGridFormSet* set = owned.get();
    set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(2024, 6, 1)) },
        { QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDate(2024, 6, 30)) } });
    set->resize(TOffscreenKit::CaptureSize);
    set->show();
    TOffscreenKit::ProcessEvents();
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Insert")));
    TGridModel& model = *set->Model();
    const int row = model.RowCount() - 1;
    // A new row takes the company's default overtime, by the hour.
    EXPECT_EQ(model.DisplayText(row, model.ColumnOf(QStringLiteral("UnitType"))), QStringLiteral("Hourly"));
    for (const auto& [field, text] : { std::pair { "TransDate", "14/06/2024" }, std::pair { "PostDate", "14/06/2024" }, std::pair { "EMPLOYEE", "" },
             std::pair { "CODE", "OTD" } })
        ASSERT_TRUE(model.setData(model.index(row, model.ColumnOf(QLatin1String(field))), *field == 'E' ? code : QString::fromLatin1(text),
            Qt::EditRole))
            << field;
    QTableView* table = set->Grid()->Table();
    table->setCurrentIndex(model.index(row, model.ColumnOf(QStringLiteral("WorkUnit"))));
    QTest::keyClicks(table, QStringLiteral("1"));
    ASSERT_TRUE(set->Grid()->Editing());
    QWidget* editor = QApplication::focusWidget() && table->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget()
                                                                                                      : table->indexWidget(table->currentIndex());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("0"));
    set->Grid()->PostEditor();
    // What the row would pay is in front of him: ten days.
    EXPECT_EQ(KeyedCells(model, row), QStringLiteral("Daily 10.00 1.50 157.69 2,365.38 80:00"));
    TOffscreenKit::SavePng(set, QStringLiteral("Clerk.Overtime.Keyed.Days"));
    ASSERT_TRUE(model.setData(model.index(row, model.ColumnOf(QStringLiteral("CODE"))), QStringLiteral("OTN"), Qt::EditRole));
    EXPECT_EQ(KeyedCells(model, row), QStringLiteral("Hourly 10.00 1.50 19.71 295.67 10:00"));
    TOffscreenKit::SavePng(set, QStringLiteral("Clerk.Overtime.Keyed.Hours"));
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Save"))) << company.Dialogs().Texts().join(u'|').toStdString();

    company.Dialogs().Answer(qb_Yes); // no final payroll of May
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 6);
    const auto paid = [&](const char* type) {
        return company.Db()
            ->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                { TVariant(run), TVariant(code), TVariant(QLatin1String(type)) })
            ->Field(0)
            ->AsCurrency();
    };
    EXPECT_EQ(paid("OT"), KeyedCur("295.67"));
    const auto sheet = TScenarioPayroll::OpenPaySheet(2024, run, code);
    const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
    const std::pair<const char*, const char*> figures[] = { { "EE", "451" }, { "ER", "533" }, { "SE", "21.75" }, { "SR", "76.15" },
        { "IE", "8.70" }, { "IR", "8.70" }, { "TotalPCB", "0" }, { "NP", "3914.22" } };
    for (const auto& [field, amount] : figures)
        EXPECT_EQ(figure(field), KeyedCur(amount)) << field;

    // The clerk finds she worked 12 hours, and puts it right on the pay
    // sheet's overtime page: 12 hours at 1.5 of 19.71153846, 354.81; the
    // sheet's figures follow before the save: SOCSO and EIS on 4,454.81,
    // the band of 4,400.01 to 4,500.00 at 4,450 now: 22.25 / 77.85 (77.875,
    // its sen cut to the ten sen and 5 sen on), EIS 8.90; net pay 4,100 +
    // 354.81 - 451 - 22.25 - 8.90 = 3,972.66.
    QWidget* window = sheet->Window();
    const auto action = [&](const char* bar, const char* name) -> QAction* {
        for (auto* tb : window->findChildren<QToolBar*>(QLatin1String(bar)))
            for (QAction* a : tb->actions())
                if (a->objectName() == QLatin1String(name))
                    return a;
        return nullptr;
    };
    QAction* edit = action("tbFormSet", "Entry.Edit");
    QAction* save = action("tbFormSet", "Entry.Save");
    ASSERT_TRUE(edit && save);
    edit->trigger();
    sheet->Presenter()->FindCommand(QStringLiteral("OT"))->Execute();
    TOffscreenKit::ProcessEvents();
    TGridModel* rows = nullptr;
    for (TGridView* g : window->findChildren<TGridView*>())
        if (g->isVisible() && g->Model() && g->Model()->ColumnOf(QStringLiteral("WorkUnit")) >= 0 && g->Model()->RowCount() == 1)
            rows = g->Model();
    ASSERT_TRUE(rows);
    // The sheet's row shows its unit beside the units, as the pending grid
    // did.
    const int unit = rows->ColumnOf(QStringLiteral("UnitType"));
    ASSERT_GE(unit, 0);
    EXPECT_TRUE(rows->Column(unit).Visible);
    EXPECT_EQ(rows->DisplayText(0, unit), QStringLiteral("Hourly"));
    ASSERT_TRUE(rows->SetEditText(0, rows->ColumnOf(QStringLiteral("WorkUnit")), QStringLiteral("12")));
    ASSERT_TRUE(rows->PostEdit());
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(rows->DisplayText(0, rows->ColumnOf(QStringLiteral("AMOUNT"))), QStringLiteral("354.81"));
    const std::pair<const char*, const char*> corrected[] = { { "EE", "451" }, { "SE", "22.25" }, { "SR", "77.85" }, { "IE", "8.90" },
        { "NP", "3972.66" } };
    for (const auto& [field, amount] : corrected)
        EXPECT_EQ(figure(field), KeyedCur(amount)) << field << " before the save";
    TOffscreenKit::SavePng(window, QStringLiteral("Clerk.Overtime.PaySheet.Corrected"));
    save->trigger();
    EXPECT_FALSE(save->isEnabled()) << company.Dialogs().Texts().join(u'|').toStdString();
    EXPECT_EQ(paid("OT"), KeyedCur("354.81"));
}

} // namespace
