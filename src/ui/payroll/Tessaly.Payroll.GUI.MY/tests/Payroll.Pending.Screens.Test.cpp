// The pending payroll overview over the screen tests' company (a real March
// 2024 run; today 15 March 2024) with pending entries of its own: three
// allowances and two claims posted in April 2024, a wage in November 2022
// and an advance paid in January 2025. The month, year and all-years
// screens opened through the built plug-in, their tiles, menus and links;
// the day navigator switching kinds within a month.

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "App.Command.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.MonthCalendar.h"
#include "Payroll.Pending.Rows.h"
#include "Payroll.Pending.fm.h"
#include "Payroll.PendingKinds.h"
#include "Payroll.TestCase.Database.h"
#include "Report.FormSet.Screens.h"
#include "Screen.Company.Fixture.h"

namespace {

// Documents backend for tests that open screens without a main window: forms opened by id are
// built through the form catalog, forms handed in ready made are adopted, and both end up in
// Forms, where a test checks what a tile, link or day click has opened.
class TPendingDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString& formId) override
    {
        // Created without a parent, so the list is the form's sole owner. The raw pointer returned
        // stays valid when the list grows, since growth moves the owning pointers and not the
        // widgets.
        Forms.emplace_back(TFormFactoryCatalog::New(formId, nullptr));
        return Forms.back().get();
    }
    QWidget* AddDocument(const QString&, QWidget* form) override
    {
        // Takes ownership of the form passed in; the caller must not delete it or keep it in a
        // smart pointer of its own.
        Forms.emplace_back(form);
        return form;
    }
    // In order of opening, so back() is the latest form. The fixture makes a new instance for each
    // test, which is why tests can expect a size of exactly 1 after their first open.
    std::vector<std::unique_ptr<QWidget>> Forms;
};

// The pending rows are inserted once and shared by the tests of the suite, while the documents
// object is new for each test. A test that saves a row should pick a period whose counts no other
// test checks, as the overtime saved in June 2024 does.
class PendingScreens : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite()
    {
        // Must run first: the next line takes the database from Seed.
        SetUpCompany();
        const IDBConnectionPtr db = Seed->Db;
        const auto insert = [&db](const char* code, TDateTime posted) {
            // Each call draws a new sequence number, so even two rows of the same kind and day get
            // different keys: a drawn 120 becomes key 7000120. The code must be one of
            // TPendingKinds, as the result of Find is dereferenced at once.
            InsertPendingRow(db, *TPendingKinds::Find(QLatin1String(code)), db->NextValue(QStringLiteral("PT_TRANS")) + 7000000, QStringLiteral("E1"), posted);
        };
        // Two of the three share 2 April, so a screen that counted days instead of entries would
        // show 2 and fail.
        for (int day : { 2, 2, 17 })
            insert("AL", D(2024, 4, day));
        // The navigator test relies on these exact days: 9 and 23 April are marked for claims, and
        // 10 April has to stay empty.
        for (int day : { 9, 23 })
            insert("CL", D(2024, 4, day));
        // This row and the next set the first and last year of the all-years screen, whose caption
        // is expected to read 2022 - 2025.
        insert("WA", D(2022, 11, 30));
        insert("AA", D(2025, 1, 6));
    }
    void SetUp() override
    {
        TScreenCompanyTest::SetUp();
        TAppDocuments::SetCurrent(Documents);
    }
    void TearDown() override
    {
        // The current documents are program-wide, so they are reset before the base class tears
        // down and this test's object goes away.
        TAppDocuments::SetCurrent(nullptr);
        TScreenCompanyTest::TearDown();
    }
    // Builds a form by its catalog id and returns it as T, or null when the id gives a form of
    // another type; callers assert on the result before using it.
    template <class T>
    static std::unique_ptr<T> Open(const char* formId)
    {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(formId), nullptr));
        auto* typed = dynamic_cast<T*>(form.get());
        // Ownership is given up only after the cast succeeds. On a mismatch the first pointer
        // still owns the widget and deletes it, and the caller gets null.
        if (typed)
            form.release();
        return std::unique_ptr<T>(typed);
    }
    // "caption|count" of a group's tiles.
    static QStringList Tiles(const TGroupArrangeView& view, int group)
    {
        // A tile without a count text ends in a bare bar, as in "Wages|", which is how the tests
        // recognise a kind with nothing pending. A group index that does not exist throws from
        // at().
        QStringList out;
        for (const auto& item : view.Groups().at(size_t(group)).Items)
            out << item.Caption + u'|' + item.InfoText(QStringLiteral("TransCount"));
        return out;
    }
    // Position of the first tile with exactly this caption inside its group, the index that Select
    // and Open take, or -1 when the group has no such tile.
    static int TileOf(const TGroupArrangeView& view, int group, const QString& caption)
    {
        const auto& items = view.Groups().at(size_t(group)).Items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Caption == caption)
                return int(i);
        return -1;
    }
    // Texts of the menu offered for the current selection, with "-" for a separator. An empty list
    // means the view offered no menu.
    static QStringList Menu(TGroupArrangeView& view)
    {
        QMenu menu;
        QStringList out;
        if (!view.PopupMenu(menu))
            return out;
        for (QAction* a : menu.actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    // Catalog values that tell a screen its period. A month of 0 is left out altogether:
    // Period(2022) carries just Year, Period(2024, 4) carries Year and Month.
    static TCatalog_ValuesPtr Period(int year, int month = 0)
    {
        auto values = TCatalog_Values::New();
        values->Add(QStringLiteral("Year"), TValueInteger::New(year));
        if (month)
            values->Add(QStringLiteral("Month"), TValueInteger::New(month));
        return values;
    }
    std::shared_ptr<TPendingDocuments> Documents = std::make_shared<TPendingDocuments>();
};

TEST_F(PendingScreens, TheMonthScreenCountsEachKindAndOpensItsGrid)
{
    auto form = Open<TfmPendingPayroll>("Payroll.Pending.Form");
    ASSERT_TRUE(form);
    // Until told otherwise, the working month.
    EXPECT_EQ(form->windowTitle(), "Pending Payroll (03.2024) [Period: 3 / 2024]");
    // The titles follow the new period at once; the tile groups are read only after Fill.
    form->VisitCatalogIntf(Period(2024, 4));
    EXPECT_EQ(form->windowTitle(), "Pending Payroll (04.2024) [Period: 4 / 2024]");
    EXPECT_EQ(form->Title()->text(), " Pending Payroll - Apr 2024");
    EXPECT_TRUE(form->YearLink()->text().contains(QLatin1String("Pending 2024")));
    form->Fill();
    TGroupArrangeView& view = *form->View();
    ASSERT_EQ(view.Groups().size(), 2u);
    EXPECT_EQ(view.Groups()[0].Caption, "With Transactions");
    EXPECT_EQ(Tiles(view, 0), QStringList({ "Allowance|3 transactions", "Claims|2 transactions" }));
    // Seventeen kinds less the two with entries in April leaves 15.
    EXPECT_EQ(view.Groups()[1].Items.size(), 15u);
    EXPECT_TRUE(Tiles(view, 1).contains("Wages|"));
    EXPECT_TRUE(Tiles(view, 1).contains("Employment Loss Compensation|"));
    TOffscreenKit::SavePng(form.get(), "payroll-pending-month");

    // A menu only for one tile.
    EXPECT_TRUE(Menu(view).isEmpty());
    view.Select(0, TileOf(view, 0, "Allowance"));
    EXPECT_EQ(Menu(view), QStringList({ "Open", "-", "Open Pending Navigator" }));
    // The third argument adds to the selection instead of replacing it, so Allowance and Claims
    // are now both selected.
    view.Select(0, TileOf(view, 0, "Claims"), true);
    EXPECT_TRUE(Menu(view).isEmpty());

    // The allowance tile opens April's pending allowances, titled with the month.
    view.Open(0, TileOf(view, 0, "Allowance"));
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    ASSERT_EQ(Documents->Forms.size(), 1u);
    auto* grid = dynamic_cast<TGridFormSet*>(Documents->Forms.back().get());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Model()->rowCount(), 3);
    EXPECT_TRUE(grid->windowTitle().endsWith(QLatin1String(" 2024"))) << grid->windowTitle().toStdString();
    EXPECT_TRUE(grid->windowTitle().startsWith(QLatin1String("Pending Allowance - "))) << grid->windowTitle().toStdString();

    // "Pending 2024" opens the year's screen with its year.
    QWidget* year = form->OpenYear();
    ASSERT_TRUE(dynamic_cast<TfmPendingPayrollYear*>(year));
    EXPECT_EQ(year->windowTitle(), "Pending Payroll - 2024");
}

// The month screen and a kind's grid as documents of the program's window:
// an item saved in the grid, the screen brought to the front counts it,
// its tile among those with transactions.
TEST_F(PendingScreens, TheMonthScreenCountsAnItemSavedInAnotherWindow)
{
    QMdiArea area;
    area.setViewMode(QMdiArea::TabbedView);
    area.resize(TOffscreenKit::CaptureSize);
    area.show();
    TMDIDocumentHost host(&area);
    // Replaces the fixture's documents for this test, so a tile opens its grid as a subwindow of
    // the area above.
    TAppDocuments::SetCurrent(std::make_shared<TAppDocuments_MDI>(host));
    auto* form = dynamic_cast<TfmPendingPayroll*>(host.Open(QStringLiteral("Payroll.Pending.Form")));
    ASSERT_TRUE(form);
    // No seeded row falls in June 2024, so every kind starts in the second group and the first is
    // present but empty.
    form->VisitCatalogIntf(Period(2024, 6));
    form->Fill();
    TOffscreenKit::ProcessEvents();
    TGroupArrangeView& view = *form->View();
    ASSERT_EQ(view.Groups().size(), 2u);
    EXPECT_TRUE(Tiles(view, 0).isEmpty());
    ASSERT_GE(TileOf(view, 1, "Overtime"), 0);
    view.Open(1, TileOf(view, 1, "Overtime"));
    TOffscreenKit::ProcessEvents();
    auto* grid = dynamic_cast<TGridFormSet*>(area.activeSubWindow()->widget());
    ASSERT_TRUE(grid) << Dialogs->Texts().join(u'\n').toStdString();
    // The month given after the screen was first shown is the tiles' too.
    EXPECT_EQ(grid->windowTitle(), "Pending Overtime - Jun 2024");
    ASSERT_TRUE(grid->Execute(QStringLiteral("Entry.Insert")));
    TGridModel& rows = *grid->Model();
    // The inserted row is expected at the end of the grid, so its index is the row count less one.
    const int row = rows.RowCount() - 1;
    // Values go in as text through the edit role, as if typed. Dates are read day first:
    // 10/06/2024 is 10 June, which is why the entry counts in the June screen.
    for (const auto& [field, text] : { std::pair { "PostDate", "10/06/2024" }, std::pair { "TransDate", "10/06/2024" }, std::pair { "EMPLOYEE", "E1" },
             std::pair { "WorkUnit", "2" } })
        ASSERT_TRUE(rows.setData(rows.index(row, rows.ColumnOf(QLatin1String(field))), QLatin1String(text), Qt::EditRole)) << field;
    ASSERT_TRUE(grid->Execute(QStringLiteral("Entry.Save"))) << Dialogs->Texts().join(u'\n').toStdString();

    // The grid is the active window now, so the month screen's subwindow has to be found by the
    // widget it holds.
    QMdiSubWindow* month = nullptr;
    for (QMdiSubWindow* w : area.subWindowList())
        if (w->widget() == form)
            month = w;
    ASSERT_TRUE(month);
    // Fill is deliberately not called again: activating the window must itself refresh the counts.
    area.setActiveSubWindow(month);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Tiles(*form->View(), 0), QStringList { "Overtime|1 transaction" });
    // The tile must have moved between the groups, not been shown in both.
    EXPECT_FALSE(Tiles(*form->View(), 1).contains("Overtime|"));
    TOffscreenKit::SavePng(&area, "payroll-pending-month-after-save");
    // host and area are locals destroyed at the closing brace, before TearDown runs, so the
    // documents that use them are withdrawn here.
    TAppDocuments::SetCurrent(nullptr);
}

TEST_F(PendingScreens, TheYearScreenCountsMonthsAndOpensAMonth)
{
    auto form = Open<TfmPendingPayrollYear>("Payroll.Pending.Year.Form");
    ASSERT_TRUE(form);
    form->VisitCatalogIntf(Period(2022));
    EXPECT_EQ(form->windowTitle(), "Pending Payroll - 2022");
    EXPECT_EQ(form->Title()->text(), " Pending Payroll - 2022");
    form->Fill();
    TGroupArrangeView& view = *form->View();
    EXPECT_EQ(Tiles(view, 0), QStringList({ "Nov 2022|1 transaction" }));
    // Twelve months less November, which has the wage. January therefore leads this group.
    EXPECT_EQ(view.Groups()[1].Items.size(), 11u);
    EXPECT_EQ(view.Groups()[1].Items.front().Caption, "Jan 2022");
    EXPECT_EQ(view.Groups()[1].Items.front().Picture, "Payroll.Pending.Month1.48");
    TOffscreenKit::SavePng(form.get(), "payroll-pending-year");

    // November is the only tile of the first group, so its index is 0. The month screen it opens
    // must receive both the year and the month.
    view.Open(0, 0);
    ASSERT_EQ(Documents->Forms.size(), 1u);
    EXPECT_EQ(Documents->Forms.back()->windowTitle(), "Pending Payroll (11.2022) [Period: 11 / 2022]");
}

TEST_F(PendingScreens, TheAllYearsScreenSpansTheYearsAndOpensAKindsYear)
{
    auto form = Open<TfmPendingPayrollAll>("Payroll.Pending.All.Form");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Title()->text(), " Pending Payroll - All");
    form->Fill();
    TGroupArrangeView& view = *form->View();
    ASSERT_EQ(view.Groups().size(), 1u);
    EXPECT_EQ(view.Groups()[0].Caption, "Pending Payroll From 2022 - 2025");
    EXPECT_TRUE(Tiles(view, 0).contains("2022|1 transaction")) << Tiles(view, 0).join(", ").toStdString();
    EXPECT_TRUE(Tiles(view, 0).contains("2025|1 transaction"));
    TOffscreenKit::SavePng(form.get(), "payroll-pending-all");

    view.Select(0, TileOf(view, 0, "2025"));
    const QStringList menu = Menu(view);
    // Positions include the separators: "Open..." is 0, the separator 1, the first kind 2. A new
    // entry or separator shifts the fixed index 10 and the total of 21.
    ASSERT_EQ(menu.size(), 21);
    EXPECT_EQ(menu.mid(0, 3), QStringList({ "Open...", "-", "Open Pending Wages..." }));
    EXPECT_EQ(menu[10], "Open Pending Employment Loss Compensation...");
    EXPECT_EQ(menu.last(), "Open Pending Optional Tax Relief...");
    // Menu returns texts only and its actions are gone by then, so a second menu is kept alive
    // here to trigger one of them.
    QMenu popup;
    view.PopupMenu(popup);
    for (QAction* a : popup.actions())
        if (a->text() == "Open Pending Advance Paid...")
            a->trigger();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    ASSERT_EQ(Documents->Forms.size(), 1u);
    auto* grid = dynamic_cast<TGridFormSet*>(Documents->Forms.back().get());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->windowTitle(), "Pending Advance Paid - 2025");
    // The grid covers the selected tile's whole year, and 2025 has just the advance of 6 January.
    EXPECT_EQ(grid->Model()->rowCount(), 1);
}

// Needs no company or database, hence a plain TEST. The lower-case "dt" shows that codes are
// matched without regard to case, and an unknown code gives an empty caption.
TEST(PendingTiles, CaptionsOfTheKinds)
{
    EXPECT_EQ(TPS_GroupsCreator::FindCaption(QStringLiteral("TD")), "Optional Tax Relief");
    EXPECT_EQ(TPS_GroupsCreator::FindCaption(QStringLiteral("dt")), "Director Fees");
    EXPECT_EQ(TPS_GroupsCreator::FindCaption(QStringLiteral("CP")), "Employment Loss Compensation");
    EXPECT_TRUE(TPS_GroupsCreator::FindCaption(QStringLiteral("ZZ")).isEmpty());
    // Every kind of the pending rule has its screen row, and no other.
    EXPECT_EQ(TPendingScreenKinds::All().size(), TPendingKinds::All().size());
    // Together with the equal sizes above, finding each rule kind among the screen rows leaves no
    // room for an extra row, as long as no code is repeated.
    for (const auto& k : TPendingKinds::All())
        EXPECT_TRUE(TPendingScreenKinds::Find(QLatin1String(k.PIType))) << k.PIType;
}

TEST_F(PendingScreens, TheNavigatorKeepsTheMonthAcrossKindsAndOpensADay)
{
    auto form = Open<TfmDayNav_Pending_Payroll_MY>("Payroll.Pending.DayNavigator.Form");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Kind().Code, std::string("WA"));
    EXPECT_EQ(form->findChildren<QPushButton*>().size(), 17);
    EXPECT_EQ(form->findChild<QSpinBox*>(QStringLiteral("edYear"))->value(), 2024);
    form->ShowMonth(2024, 4);
    TGridMonthCalendar& calendar = *form->Calendar();
    // 9 April has a claim but no wage, and the navigator starts on wages, so the day is unmarked
    // until the kind changes.
    EXPECT_FALSE(calendar.MarkOf(D(2024, 4, 9)));

    form->findChild<QPushButton*>(QStringLiteral("edClaims"))->click();
    EXPECT_EQ(form->Kind().Code, std::string("CL"));
    // The month box counts from 0, so index 3 is April: switching the kind must not reset the
    // month.
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("edMonth"))->currentIndex(), 3);
    EXPECT_TRUE(calendar.MarkOf(D(2024, 4, 9)));
    EXPECT_TRUE(calendar.MarkOf(D(2024, 4, 23)));
    // 2 April has allowances only; a mark here would mean the calendar mixes kinds.
    EXPECT_FALSE(calendar.MarkOf(D(2024, 4, 2)));
    EXPECT_EQ(calendar.HintOf(D(2024, 4, 9)), "Claims");
    form->resize(700, 520);
    TOffscreenKit::SavePng(form.get(), "payroll-pending-navigator-claims");

    // A day opens that day's grid, empty or not.
    TGridFormSet* day = form->OpenDay(D(2024, 4, 9));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->Model()->rowCount(), 1);
    TGridFormSet* none = form->OpenDay(D(2024, 4, 10));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Model()->rowCount(), 0);
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();

    // April 2024 picked, then a kind and a day clicked as the clerk
    // clicks them: the kind clicked opens, on the day clicked, and New
    // dates its row that day, not the working date (15 March).
    const struct {
        // Object name of the kind's button on the form, by which findChild looks it up.
        const char* Button;
        const char* Caption;
    } clicks[] = { { "edClaims", "Pending Claim" }, { "edAdvancePaid", "Pending Advance Paid" } };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.Button);
        form->findChild<QComboBox*>(QStringLiteral("edMonth"))->setCurrentIndex(3);
        form->findChild<QPushButton*>(QLatin1String(c.Button))->click();
        // The list may already hold forms from earlier steps, so the check is for exactly one more
        // and not for a fixed size.
        const size_t before = Documents->Forms.size();
        // Emits the calendar's own signal, which runs the form's handler without needing a mouse
        // position.
        emit calendar.clicked(QDate(2024, 4, 18));
        ASSERT_EQ(Documents->Forms.size(), before + 1);
        auto* opened = dynamic_cast<TGridFormSet*>(Documents->Forms.back().get());
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->Setup().Caption, QLatin1String(c.Caption));
        ASSERT_TRUE(opened->Execute(TEntryFormSet::Insert));
        for (const char* field : { "TransDate", "PostDate" })
            EXPECT_EQ(opened->BO()->GetFieldValue(QLatin1String(field)).AsDateTime(), D(2024, 4, 18)) << field;
        // Backs out of the new row unsaved, so the shared tables keep the counts that other tests
        // expect.
        EXPECT_TRUE(opened->Execute(TEntryFormSet::Cancel));
    }

    // The year picker moves the kind's month.
    form->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2023);
    // With 2023 shown, the claim of April 2024 must no longer be marked; marks left over from the
    // previous year would fail here.
    EXPECT_FALSE(calendar.MarkOf(D(2024, 4, 9)));
    EXPECT_EQ(calendar.yearShown(), 2023);
}

} // namespace
