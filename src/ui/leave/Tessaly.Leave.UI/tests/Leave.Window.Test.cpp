// The leave window of a year over the company, as the Open Leave page opens
// it: the employees of the year in the navigator (the resigned and inactive
// left out, those with leave in the year marked), the welcome page docked
// first, one sheet per employee opened after the queued entitlements are
// worked off, and the window's close asking each sheet.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QTableView>

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

#include "App.Command.h"
#include "Grid.DataBinder.h"
#include "Grid.FieldReload.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.BO.Intf.h"
#include "Leave.MVP.h"
#include "Report.FormSet.Screens.h"
#include "App.ResStr.h"

namespace {

class LeaveWindow : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        static bool seeded = false;
        if (!seeded) {
            seeded = true;
            const struct {
                const char* Code;
                TDateTime Resigned;
                bool Active;
            } people[] = {
                { "R1", D(2023, 12, 31), true },
                { "R2", D(2024, 1, 1), true },
                { "R3", D(2024, 1, 2), true },
                { "I1", TDateTime(), false },
            };
            for (const auto& p : people) {
                TPayrollSeed::TEmployee e;
                e.Code = QLatin1String(p.Code);
                e.ResignDate = p.Resigned;
                e.Active = p.Active;
                Seed->Employee(e);
                Seed->Db->Execute("UPDATE HR_EMP SET Name = ? WHERE Code = ?", { QStringLiteral("Person %1").arg(e.Code), e.Code });
            }
            for (const auto& [code, date] : std::vector<std::pair<const char*, TDateTime>> { { "E2", D(2024, 2, 5) }, { "E3", D(2023, 6, 1) } })
                Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, RowVer) "
                                  "VALUES (?, ?, ?, ?, 'Annual Leave', 'AL', 1, 480, 1)",
                    { Seed->Db->NextValue("LV_APP"), QString::fromLatin1(code), date, date });
        }
        TCommandRegistry::Application().Clear();
        TCommandRegistry::Application().Add(
            std::make_shared<TCommand_Action>(QStringLiteral("{5A67A968-2D93-4D32-802E-2BB3385C19B3}"), [this](TCommandCall&) { ++Recalculated; }));
        Host = std::make_unique<QWidget>();
        Presenter = new TLeavePresenter(Host.get(), 2024);
    }
    void TearDown() override
    {
        Host.reset();
        TCommandRegistry::Application().Clear();
        LeaveScreens::TearDown();
    }
    // "code:attr" of the navigator's rows.
    QString Listed() const
    {
        QStringList out;
        auto* model = Presenter->NavigatorBinder()->Model();
        for (int r = 0; r < model->RowCount(); ++r)
            out << model->Value(r, QStringLiteral("Code")).AsString() + QLatin1Char(':') + model->Value(r, QStringLiteral("Attr")).AsString();
        return out.join(u',');
    }
    void Open(const char* code)
    {
        auto* model = Presenter->NavigatorBinder()->Model();
        for (int r = 0; r < model->RowCount(); ++r)
            if (model->Value(r, QStringLiteral("Code")).AsString() == QLatin1String(code)) {
                Presenter->NavigatorBinder()->OpenRow(r);
                return;
            }
        ADD_FAILURE() << "not listed: " << code;
    }
    int Recalculated = 0;
    std::unique_ptr<QWidget> Host;
    TLeavePresenter* Presenter = nullptr;
};

// The window of the year: caption, navigator, splitter and dock site with
// the welcome page of the year first.
TEST_F(LeaveWindow, TheWindowShowsTheYearsEmployeesAndItsWelcomePage)
{
    EXPECT_EQ(Host->windowTitle(), "2024 Leave");
    EXPECT_EQ(TLeavePresenter::Of(Host.get()), Presenter);
    // Resigned before 2 January, or inactive: not listed; leave in the year
    // marks E2, E3's leave of 2023 does not mark him.
    EXPECT_EQ(Listed(), "E1:0,E2:1,E3:0,R3:0");
    // The HR package's navigator: its own columns, over rows that read only
    // what it shows, and read again with a column the user shows.
    auto* grid = Presenter->Navigator()->findChild<TGridView*>();
    ASSERT_TRUE(grid && TGridFieldReload::Of(grid));
    TGridModel* model = Presenter->NavigatorBinder()->Model();
    const int joined = model->ColumnOf(QStringLiteral("JoinDate"));
    ASSERT_GE(joined, 0);
    EXPECT_FALSE(model->Column(joined).Visible);
    EXPECT_TRUE(model->Value(0, QStringLiteral("JoinDate")).IsNull()) << "not read while hidden";
    EXPECT_FALSE(Presenter->NavigatorBinder()->SQL().contains(QStringLiteral("JOINDATE"), Qt::CaseInsensitive));
    ASSERT_TRUE(grid->ChooseColumn(joined, true));
    model = Presenter->NavigatorBinder()->Model();
    EXPECT_TRUE(model->Column(model->ColumnOf(QStringLiteral("JoinDate"))).Visible) << "the column stays shown";
    EXPECT_FALSE(model->Value(0, QStringLiteral("JoinDate")).IsNull());
    EXPECT_EQ(Listed(), "E1:0,E2:1,E3:0,R3:0");
    ASSERT_TRUE(grid->ChooseColumn(model->ColumnOf(QStringLiteral("JoinDate")), false));
    EXPECT_EQ(Presenter->DockSite()->Pages(), QStringList({ QString() }));
    QWidget* welcome = Presenter->Pages()->widget(0);
    ASSERT_TRUE(welcome);
    EXPECT_STREQ(welcome->metaObject()->className(), "TLeaveWelcome_fm");
    EXPECT_EQ(welcome->property("Year").toInt(), 2024);
    EXPECT_EQ(welcome->findChild<QLabel*>(QStringLiteral("cxLabel1"))->text(), "2024 Leave");
    EXPECT_EQ(Presenter->Pages()->tabText(0), "Welcome");
    TOffscreenKit::SavePng(Host.get(), QStringLiteral("Leave.Window"));
    // A full name is read whole beside its code.
    const int name = grid->Model()->ColumnOf(QStringLiteral("Name"));
    ASSERT_GE(name, 0);
    EXPECT_GE(grid->Table()->columnWidth(name), grid->fontMetrics().horizontalAdvance(QStringLiteral("Aminah binti Abdul Rahman")) + 8);
    TOffscreenKit::SavePng(Host.get(), QStringLiteral("Leave.Window.1920"), QSize(1920, 1080));
}

// An employee opened twice has one sheet; the recalculation runs on every
// open, a row without a code opening nothing after it.
TEST_F(LeaveWindow, AnEmployeeHasOneSheetAndEachOpenRecalculatesFirst)
{
    Open("E2");
    EXPECT_EQ(Recalculated, 1);
    EXPECT_EQ(Presenter->DockSite()->Pages(), QStringList({ QString(), "E2" }));
    TLeaveSheetPresenter* sheet = Presenter->Sheet(QStringLiteral("E2"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->FormSet()->Setup().FormID, "Leave.Application.Employee");
    EXPECT_EQ(sheet->FormSet()->Model()->RowCount(), 1);
    EXPECT_EQ(sheet->PrintParams()->AsString(QStringLiteral("SortBy")), "Employee");
    EXPECT_EQ(sheet->PrintParams()->AsString(QStringLiteral("Employee")), "E2");
    TOffscreenKit::SavePng(Host.get(), QStringLiteral("Leave.Window.Sheet"));
    Open("E1");
    Open("E2");
    EXPECT_EQ(Recalculated, 3);
    EXPECT_EQ(Presenter->DockSite()->Pages(), QStringList({ QString(), "E2", "E1" }));
    EXPECT_EQ(Presenter->DockSite()->ActivePage(), "E2");
    auto none = TCatalog_Values::New();
    Presenter->DoOpenLeaveSheet(none);
    EXPECT_EQ(Recalculated, 4);
    EXPECT_EQ(Presenter->DockSite()->Pages().size(), 3);
}

// The sheet keeps the application's lists of days in step with its grid:
// after a save the days as read are the days saved, after a cancel the days
// as they are go back to those read.
TEST_F(LeaveWindow, TheSheetsListsOfDaysFollowItsSavesAndCancels)
{
    Open("E2");
    TGridFormSet* set = Presenter->Sheet(QStringLiteral("E2"))->FormSet();
    const auto app = [&] { return IntfCast<IBO_LV_App>(set->BO()); };
    ASSERT_EQ(app()->GetOldItems().size(), 1u);
    ASSERT_EQ(app()->GetItems().size(), 1u);

    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Edit)));
    app()->GetOldItems().clear();
    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(app()->GetOldItems().size(), 1u);

    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Edit)));
    app()->GetItems().clear();
    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Cancel)));
    EXPECT_EQ(app()->GetItems().size(), 1u);
    EXPECT_EQ(app()->GetItems().begin()->second->GetDate(), D(2024, 2, 5));

    // A revert undoes the row's typing, stays in Edit, and the days as they
    // are are read again from the rows.
    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Edit)));
    const int description = set->Model()->ColumnOf(QStringLiteral("Description"));
    ASSERT_GE(description, 0);
    const QString before = set->Model()->Value(0, QStringLiteral("Description")).AsString();
    ASSERT_TRUE(set->Model()->setData(set->Model()->index(0, description), QStringLiteral("typed, then taken back")));
    app()->GetItems().clear();
    auto* revert = set->ToolBar()->findChild<QAction*>(QLatin1String(TGridFormSet::Revert));
    ASSERT_TRUE(revert);
    EXPECT_TRUE(revert->isEnabled());
    revert->trigger();
    EXPECT_EQ(set->Mode(), TFormSetMode::Edit);
    EXPECT_EQ(set->Model()->Value(0, QStringLiteral("Description")).AsString(), before);
    EXPECT_EQ(app()->GetItems().size(), 1u);
    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Cancel)));
    EXPECT_FALSE(revert->isEnabled()); // nothing to take back in Browse
}

// A sheet with changes not saved is asked about; Cancel keeps the window
// open and later sheets are not asked; No drops the changes and closes.
TEST_F(LeaveWindow, ClosingTheWindowAsksEachSheet)
{
    Open("E1");
    Open("E2");
    ASSERT_TRUE(Presenter->Sheet(QStringLiteral("E1"))->FormSet()->Execute(QLatin1String(TEntryFormSet::Edit)));
    ASSERT_TRUE(Presenter->Sheet(QStringLiteral("E2"))->FormSet()->Execute(QLatin1String(TEntryFormSet::Edit)));
    Host->show();
    Dialogs->Answer(qb_Cancel);
    EXPECT_FALSE(Host->close());
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LoadResString(rc_DoYouWantToSaveChanges) }));
    Dialogs->Answer(qb_No);
    Dialogs->Answer(qb_No);
    EXPECT_TRUE(Host->close());
    EXPECT_EQ(Dialogs->Texts().size(), 3);
}

} // namespace
