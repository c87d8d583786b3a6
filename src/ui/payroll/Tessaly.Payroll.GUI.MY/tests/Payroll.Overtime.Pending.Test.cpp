// The pending overtime grid over the screen tests' company with an employee
// of its own: 3,000.00 on a wages type that counts for overtime, in a group
// of 26 days of 8 hours; his hourly overtime priced at the system rate and,
// when the user says so, that rate copied into the rows' own pay rate.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolTip>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Item.Pages.MY.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Screen.Company.Fixture.h"
#include "Values.h"

namespace {

class PendingOvertime : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite()
    {
        SetUpCompany();
        const IDBConnectionPtr db = Seed->Db;
        Seed->Contribution(QStringLiteral("OTG"), 0);
        db->Execute("UPDATE PR_Contrib SET WorkingDayPerMonth = 26, WorkingHourPerDay = 8, WagesAsOTContrib = 1 WHERE Code = 'OTG'");
        db->Execute("INSERT INTO HR_WA (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, RowVer) VALUES (?, 'OTW', 'OT wages', 0, 1, 32, 0)",
            { db->NextValue("HR_WA") });
        for (const auto& [code, unit] : { std::pair { "OTH", "H" }, std::pair { "OTD", "D" } })
            db->Execute("INSERT INTO PR_OT (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, Rate, UnitType, PayRate, RowVer) "
                        "VALUES (?, ?, ?, 0, 1, 13, 1.5, ?, NULL, 0)",
                { TVariant(db->NextValue("PR_OT")), TVariant(QLatin1String(code)), TVariant(QStringLiteral("Overtime ") + QLatin1String(code)),
                    TVariant(QLatin1String(unit)) });
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("OT1");
        e.Contrib = QStringLiteral("OTG");
        e.WagesType = QStringLiteral("OTW");
        Seed->Employee(e);
        for (const char* code : { "OTH", "OTD" })
            db->Execute("INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Description, UnitType, WorkUnit, "
                        "Rate, PayRate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 'OT1', '----', '----', '----', ?, 'Overtime', ?, 2, 1.5, 1, 3, 13)",
                { TVariant(db->NextValue("PT_TRANS") + 9000000), TVariant(D(2024, 4, 10)), TVariant(D(2024, 4, 10)), TVariant(D(2024, 4, 10)),
                    TVariant(QLatin1String(code)), TVariant(QLatin1String(code[2] == 'H' ? "H" : "D")) });
    }
    std::unique_ptr<TGridFormSet> OpenSet()
    {
        auto set = std::make_unique<TGridFormSet>(TSetup_Trans::NewPendingOvertime(), Broker);
        set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(D(2024, 4, 1)) }, { QStringLiteral("DateTo"), TValueDate::New(D(2024, 4, 30)) } });
        return set;
    }
    static int RowOf(const TGridModel& model, const char* code)
    {
        for (int r = 0; r < model.RowCount(); ++r)
            if (model.Value(r, QStringLiteral("CODE")).AsString() == QLatin1String(code))
                return r;
        return -1;
    }
    static QString Rates(const TGridModel& model, const char* field)
    {
        QStringList out;
        for (const char* code : { "OTH", "OTD" })
            out << TBcd(model.Value(RowOf(model, code), QLatin1String(field)).AsBcd()).ToString();
        return out.join(u',');
    }
};

TEST_F(PendingOvertime, TheSystemPayRateIsWorkedOutAndCopiedWhenTheUserSaysSo)
{
    auto set = OpenSet();
    auto* page = dynamic_cast<TOvertime_Payroll_Pending_MY_fm*>(set->MainForm());
    ASSERT_TRUE(page);
    TGridView& grid = *page->FormSetGrid();
    TGridModel& model = *grid.Model();
    ASSERT_GE(RowOf(model, "OTH"), 0);
    ASSERT_GE(RowOf(model, "OTD"), 0);
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("lbRestDay")));

    // Browsing: nothing to work out.
    grid.SelectRows({ RowOf(model, "OTH"), RowOf(model, "OTD") });
    {
        QMenu menu;
        page->FillPopupMenu(menu);
        ASSERT_EQ(menu.actions().size(), 1);
        EXPECT_EQ(menu.actions().front()->text(), "Calc System Pay Rate");
        EXPECT_FALSE(menu.actions().front()->isEnabled());
    }
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Edit")));
    grid.SelectRows({ RowOf(model, "OTH"), RowOf(model, "OTD") });
    {
        QMenu menu;
        page->FillPopupMenu(menu);
        EXPECT_TRUE(menu.actions().front()->isEnabled());
    }

    // No: the system rate shown, the rows' own rate left alone.
    Dialogs->Answer(qb_No);
    page->CalcSystemPayRate();
    EXPECT_EQ(Dialogs->Texts().value(0), "System pay rate calculation is done.\r\nDo you want to copy the system pay rate into pay rate?");
    EXPECT_EQ(Rates(model, "Calc_PayRate"), "14.42307692,115.38461538"); // 3,000 / 26 / 8 and 3,000 / 26
    EXPECT_EQ(Rates(model, "PayRate"), "1.00000000,1.00000000");

    // Yes: copied, and saved with the grid.
    Dialogs->Answer(qb_Yes);
    page->CalcSystemPayRate();
    EXPECT_EQ(Rates(model, "PayRate"), "14.42307692,115.38461538");
    // Both rates shown, as the user shows them from the column chooser.
    for (const char* field : { "PayRate", "Calc_PayRate" })
        model.SetColumnVisible(model.ColumnOf(QLatin1String(field)), true);
    TOffscreenKit::SavePng(set.get(), QStringLiteral("payroll-pending-overtime-system-rate"));
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Save")));
    EXPECT_EQ(Rows("SELECT Code, PayRate FROM PT_OT WHERE Employee = 'OT1' ORDER BY Code"), "OTD,115.38461538;OTH,14.42307692");
}

// Overtime is keyed before the run: the grid shows the unit of the code
// beside the hours or days typed, the code's rate, the pay rate and the
// amount the row will be paid. 3.5 hours at 1.5 of 14.42307692 (3,000 / 26
// / 8) are 75.72; the same row moved to the daily code keeps its 3.5, now
// days of 115.38461538 (3,000 / 26): 605.77; back to hours, 75.72 again.
TEST_F(PendingOvertime, OvertimeIsKeyedByItsHoursAndShowsWhatItPays)
{
    auto set = OpenSet();
    TGridView& grid = *set->Grid();
    TGridModel& model = *grid.Model();
    QStringList shown;
    for (const auto& c : model.Columns())
        if (c.Visible)
            shown << c.Title();
    EXPECT_EQ(shown, QStringList({ "Trans Date", "Post Date", "Employee", "Code", "Description", "UOM", "Work Unit", "Rate", "Pay Rate", "Amount" }));

    // A new row: the employee and code picked, the hours typed into their
    // cell, then saved.
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Insert")));
    const int row = model.RowCount() - 1;
    for (const auto& [field, text] : { std::pair { "PostDate", "20/04/2024" }, std::pair { "TransDate", "20/04/2024" }, std::pair { "EMPLOYEE", "OT1" },
             std::pair { "CODE", "OTH" } })
        ASSERT_TRUE(model.setData(model.index(row, model.ColumnOf(QLatin1String(field))), QLatin1String(text), Qt::EditRole)) << field;
    set->resize(TOffscreenKit::CaptureSize);
    set->show();
    TOffscreenKit::ProcessEvents();
    QTableView* table = grid.Table();
    table->setCurrentIndex(model.index(row, model.ColumnOf(QStringLiteral("WorkUnit"))));
    QTest::keyClicks(table, QStringLiteral("3"));
    ASSERT_TRUE(grid.Editing());
    QWidget* editor = QApplication::focusWidget() && table->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget()
                                                                                                      : table->indexWidget(table->currentIndex());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral(".5"));
    grid.PostEditor();
    const auto cells = [&] {
        QStringList out;
        for (const char* field : { "UnitType", "WorkUnit", "RATE", "PayRate", "AMOUNT", "TimeInMinute" })
            out << model.DisplayText(row, model.ColumnOf(QLatin1String(field)));
        return out.join(u' ');
    };
    const struct {
        const char* Code;
        const char* Shown;
    } codes[] = { { nullptr, "Hourly 3.50 1.50 14.42 75.72 3:30" }, { "OTD", "Daily 3.50 1.50 115.38 605.77 28:00" },
        { "OTH", "Hourly 3.50 1.50 14.42 75.72 3:30" } };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.Code ? c.Code : "typed");
        if (c.Code) {
            ASSERT_TRUE(model.setData(model.index(row, model.ColumnOf(QStringLiteral("CODE"))), QLatin1String(c.Code), Qt::EditRole));
        }
        EXPECT_EQ(cells(), QLatin1String(c.Shown));
    }
    TOffscreenKit::SavePng(set.get(), QStringLiteral("payroll-pending-overtime-keyed"));
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Save")));
    EXPECT_EQ(Rows("SELECT Code, WorkUnit, Rate, PayRate, Amount, TimeInMinute FROM PT_OT WHERE Employee = 'OT1' AND PostDate = '2024-04-20'"),
        "OTH,3.5,1.5,14.42307692,75.72,210");
}

// A new row's Trans Date typed into its cell: its Post Date, the same day
// till then, follows it, so the overtime is paid in the month of the day
// worked; a Post Date typed of its own then stays whatever Trans Date
// follows.
TEST_F(PendingOvertime, ThePostDateFollowsATypedTransDateTillItIsTypedItself)
{
    auto set = OpenSet();
    TGridView& grid = *set->Grid();
    TGridModel& model = *grid.Model();
    set->resize(TOffscreenKit::CaptureSize);
    set->show();
    TOffscreenKit::ProcessEvents();
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Insert")));
    const int row = model.RowCount() - 1;
    const auto type = [&](const char* field, const char* text) {
        QTableView* table = grid.Table();
        table->setFocus();
        table->setCurrentIndex(model.index(row, model.ColumnOf(QLatin1String(field))));
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        if (auto* line = editor ? editor->findChild<QLineEdit*>() : nullptr)
            line->selectAll();
        QTest::keyClicks(editor, QLatin1String(text));
        QTest::keyClick(editor, Qt::Key_Tab);
        TOffscreenKit::ProcessEvents();
    };
    const auto dates = [&] {
        return model.DisplayText(row, model.ColumnOf(QStringLiteral("TransDate"))) + u' ' + model.DisplayText(row, model.ColumnOf(QStringLiteral("PostDate")));
    };
    const struct {
        const char* Field;
        const char* Typed;
        const char* Shown;
    } steps[] = {
        { "TransDate", "18/04/2024", "18/04/2024 18/04/2024" },
        { "TransDate", "19/04/2024", "19/04/2024 19/04/2024" },
        { "PostDate", "30/04/2024", "19/04/2024 30/04/2024" },
        { "TransDate", "22/04/2024", "22/04/2024 30/04/2024" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.Field) + " " + step.Typed);
        type(step.Field, step.Typed);
        EXPECT_EQ(dates(), QLatin1String(step.Shown));
    }
    TOffscreenKit::SavePng(set.get(), QStringLiteral("payroll-pending-overtime-dates-typed"));
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Cancel")));
}

// A row's code typed over, as a clerk types it into the cell of the rows he
// browses (no Edit pressed), then leaves it by each way a clerk leaves a
// cell, Save pressed with the cell open among them: the code typed is the
// row's, the set is in Edit, and the row follows the code (its unit);
// saved, the stored rows have the codes typed.
TEST_F(PendingOvertime, ACodeTypedOverARowsCodeIsTheRowsCode)
{
    const QString stored = Rows("SELECT Code FROM PT_OT WHERE Employee = 'OT1' ORDER BY Code");
    auto set = OpenSet();
    TGridView& grid = *set->Grid();
    TGridModel& model = *grid.Model();
    set->resize(TOffscreenKit::CaptureSize);
    set->show();
    TOffscreenKit::ProcessEvents();
    const int row = RowOf(model, "OTH");
    ASSERT_GE(row, 0);
    QTableView* table = grid.Table();
    const struct {
        const char* Checks;
        const char* Typed;
        const char* Code;
        const char* Unit;
    } ways[] = {
        { "typed, Tab", "OTD", "OTD", "Daily" },
        { "typed in small letters, Enter", "oth", "OTH", "Hourly" },
        { "F2 first, typed, Tab", "OTD", "OTD", "Daily" },
        { "typed, another cell clicked", "OTH", "OTH", "Hourly" },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(ways[way].Checks);
        table->setFocus();
        table->setCurrentIndex(model.index(row, model.ColumnOf(QStringLiteral("CODE"))));
        if (way == 2)
            QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(ways[way].Typed));
        EXPECT_EQ(set->Mode(), TFormSetMode::Edit);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && grid.Editing());
        if (way == 1)
            QTest::keyClick(editor, Qt::Key_Return);
        else if (way == 3)
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model.index(row, model.ColumnOf(QStringLiteral("DESCRIPTION")))).center());
        else
            QTest::keyClick(editor, Qt::Key_Tab);
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(model.Value(row, QStringLiteral("CODE")).AsString(), QLatin1String(ways[way].Code));
        EXPECT_EQ(model.DisplayText(row, model.ColumnOf(QStringLiteral("UnitType"))), QLatin1String(ways[way].Unit));
        if (way == 0)
            TOffscreenKit::SavePng(set.get(), QStringLiteral("payroll-pending-overtime-code-typed"));
    }
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Cancel")));
    EXPECT_EQ(Rows("SELECT Code FROM PT_OT WHERE Employee = 'OT1' ORDER BY Code"), stored) << "Cancel writes nothing";

    // Typed, then Save pressed with the cell still open: saved as typed;
    // and typed back the same way.
    for (const auto& [from, to] : { std::pair { "OTH", "OTD" }, std::pair { "OTD", "OTH" } }) {
        SCOPED_TRACE(std::string("typed, Save pressed: ") + to);
        const QString before = Rows("SELECT Code FROM PT_OT WHERE Employee = 'OT1' ORDER BY Code");
        TGridModel& shown = *grid.Model();
        const int at = RowOf(shown, from);
        ASSERT_GE(at, 0);
        table->setFocus();
        table->setCurrentIndex(shown.index(at, shown.ColumnOf(QStringLiteral("CODE"))));
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(to));
        ASSERT_TRUE(grid.Editing());
        ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Save"))) << Dialogs->Texts().join(u'|').toStdString();
        QStringList expected = before.split(u';');
        expected[expected.indexOf(QLatin1String(from))] = QLatin1String(to);
        expected.sort();
        EXPECT_EQ(Rows("SELECT Code FROM PT_OT WHERE Employee = 'OT1' ORDER BY Code"), expected.join(u';')) << "the code typed is saved";
    }
}

} // namespace

namespace {

// A director's fee keyed before the run: his group's fees bear no EPF, so
// the row shows no EPF rate, whatever rate his group would deduct at; his
// fee switched to bear EPF shows it.
TEST_F(PendingOvertime, ADirectorsFeeThatBearsNoEPFShowsNoEPFRate)
{
    auto set = std::make_unique<TGridFormSet>(TSetup_Trans::NewPendingDirector(), Broker);
    set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(D(2024, 4, 1)) }, { QStringLiteral("DateTo"), TValueDate::New(D(2024, 4, 30)) } });
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Insert")));
    TGridModel& model = *set->Model();
    const int row = model.RowCount() - 1;
    for (const auto& [field, text] : { std::pair { "PostDate", "20/04/2024" }, std::pair { "EMPLOYEE", "OT1" }, std::pair { "DESCRIPTION", "Director's fee" },
             std::pair { "AMOUNT", "5000" } })
        ASSERT_TRUE(model.setData(model.index(row, model.ColumnOf(QLatin1String(field))), QLatin1String(text), Qt::EditRole)) << field;
    const int rate = model.ColumnOf(QStringLiteral("EE_EPFRate"));
    ASSERT_GE(rate, 0);
    EXPECT_EQ(model.Value(row, QStringLiteral("EE_EPFRate")).AsString(), "11%") << "the group's rate is kept for the run";
    EXPECT_FALSE(model.Value(row, QStringLiteral("EPF")).AsBoolean());
    EXPECT_EQ(model.DisplayText(row, rate), "");
    set->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(set.get(), QStringLiteral("payroll-pending-director-fee"));
    ASSERT_TRUE(model.setData(model.index(row, model.ColumnOf(QStringLiteral("EPF"))), QStringLiteral("1"), Qt::EditRole));
    EXPECT_EQ(model.DisplayText(row, rate), "11%");
}

} // namespace

namespace {

// A pending bonus keyed by its amount, beside wages the bonus is not one
// month of: the rate shown is what the amount is of the wages (10,000.00
// of 11,800.00: 0.84745763), the wages stay, and the row saves so.
TEST_F(PendingOvertime, ABonusKeyedByItsAmountShowsTheRateItIsOfTheWages)
{
    auto set = std::make_unique<TGridFormSet>(TSetup_Trans::NewPendingBonus(), Broker);
    set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(D(2024, 4, 1)) }, { QStringLiteral("DateTo"), TValueDate::New(D(2024, 4, 30)) } });
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Insert")));
    TGridModel& model = *set->Model();
    const int row = model.RowCount() - 1;
    for (const auto& [field, text] : { std::pair { "PostDate", "20/04/2024" }, std::pair { "EMPLOYEE", "OT1" }, std::pair { "DESCRIPTION", "Annual bonus" },
             std::pair { "WAGES", "11800" } })
        ASSERT_TRUE(model.setData(model.index(row, model.ColumnOf(QLatin1String(field))), QLatin1String(text), Qt::EditRole)) << field;
    const int wages = model.ColumnOf(QStringLiteral("Wages")), rate = model.ColumnOf(QStringLiteral("Rate")), amount = model.ColumnOf(QStringLiteral("Amount"));
    ASSERT_GE(rate, 0);
    EXPECT_EQ(model.DisplayText(row, amount), "11,800.00") << "a month of the wages";
    ASSERT_TRUE(model.setData(model.index(row, amount), QStringLiteral("10000"), Qt::EditRole));
    EXPECT_EQ(model.DisplayText(row, wages), "11,800.00");
    EXPECT_EQ(model.DisplayText(row, amount), "10,000.00");
    EXPECT_EQ(model.Value(row, QStringLiteral("Rate")).AsBcd(), TBcd::Parse(u"0.84745763"));
    EXPECT_NE(model.DisplayText(row, rate), "1.00");
    set->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(set.get(), QStringLiteral("payroll-pending-bonus-amount-typed"));
    ASSERT_TRUE(set->Execute(QStringLiteral("Entry.Save"))) << Dialogs->Texts().join(u'|').toStdString();
    const auto saved = Seed->Db->Open("SELECT Wages, Rate, Amount FROM PT_BO WHERE Employee = 'OT1' AND Description = 'Annual bonus'");
    EXPECT_EQ(saved->Field(0)->AsCurrency(), Currency::FromUnits(11800));
    EXPECT_EQ(saved->Field(1)->AsBcd(), TBcd::Parse(u"0.84745763"));
    EXPECT_EQ(saved->Field(2)->AsCurrency(), Currency::FromUnits(10000));
}

} // namespace

// A pending tax benefit's references take no more than their columns hold
// (20 characters): a longer one typed is cut where its cell ends, so the
// row is never refused with the database's message, and the cell says so
// as the key past them is typed.
TEST_F(PendingOvertime, ATaxBenefitsReferencesTakeNoMoreThanTheirColumns)
{
    TGridFormSet set(TSetup_Trans::NewPendingTaxBenefit(), Broker);
    set.Open({ { QStringLiteral("DateFrom"), TValueDate::New(D(2024, 4, 1)) }, { QStringLiteral("DateTo"), TValueDate::New(D(2024, 4, 30)) } });
    TGridView& grid = *set.Grid();
    TGridModel& model = *grid.Model();
    set.resize(TOffscreenKit::CaptureSize);
    set.show();
    ASSERT_TRUE(set.Execute(QStringLiteral("Entry.Insert")));
    for (const char* field : { "Ref1", "Ref2" }) {
        const int column = model.ColumnOf(QLatin1String(field));
        ASSERT_GE(column, 0) << field;
        EXPECT_EQ(model.TextLength(column), 20) << field;
        model.SetColumnVisible(column, true);
        const QModelIndex cell = model.index(model.RowCount() - 1, column);
        grid.Table()->setCurrentIndex(cell);
        grid.Table()->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid.Table()->indexWidget(cell));
        ASSERT_TRUE(editor) << field;
        QTest::keyClicks(editor, QStringLiteral("CP38 instalment 2024/12345"));
        EXPECT_EQ(editor->text(), QStringLiteral("CP38 instalment 2024")) << field;
        const QString said = QStringLiteral("%1 holds at most 20 characters: what is typed past them is not taken.").arg(model.Column(column).Title());
        EXPECT_EQ(editor->toolTip(), said) << field;
        EXPECT_EQ(QToolTip::text(), said) << field << ": told as the key past them is typed";
        TOffscreenKit::SavePng(&set, QStringLiteral("payroll-pending-taxbenefit-ref-full"));
        grid.PostEditor();
    }
    EXPECT_TRUE(set.Execute(QStringLiteral("Entry.Cancel")));
}
