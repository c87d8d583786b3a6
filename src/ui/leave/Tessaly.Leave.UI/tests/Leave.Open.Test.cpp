// The Open Leave page over the company: the working year's tile, the other
// years of entitlements or applications once each, the days of leave told
// as "1 day of leave" or "2.5 days of leave", and the commands of a tile opening
// the year's window, batch grid and entitlement grid as documents.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

#include "App.Command.h"
#include "Leave.MVP.h"
#include "Leave.BO.Intf.h"
#include "Leave.Open.fm.h"
#include "Leave.Setup.h"
#include "Report.FormSet.Screens.h"

namespace {

class LeaveOpen : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate < ?", { D(2023, 1, 1) });
        Seed->Db->Execute("DELETE FROM LV_ENTITLE WHERE EntitleYear IN (2020, 2021, 2022)");
        // 2022: two days of leave (a third of an employee the company no
        // longer has, not counted) and entitlements; 2021: a day and a half
        // day; 2020: entitlements only.
        for (const auto& [code, date, day] : std::vector<std::tuple<const char*, TDateTime, const char*>> { { "E1", D(2022, 4, 4), "1" },
                 { "E2", D(2022, 4, 5), "1" }, { "GONE", D(2022, 4, 6), "1" }, { "E1", D(2021, 8, 2), "1" }, { "E1", D(2021, 8, 3), "0.5" } })
            Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, RowVer) "
                              "VALUES (?, ?, ?, ?, 'Annual Leave', 'AL', ?, 480, 1)",
                { Seed->Db->NextValue("LV_APP"), QString::fromLatin1(code), date, date, TBcd::Parse(QString::fromLatin1(day)) });
        for (int year : { 2022, 2020 })
            Seed->Db->Execute("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (?, ?, 'E1', 'AL', 0, 12, 1)",
                { Seed->Db->NextValue("LV_ENTITLE"), year });
        TCommandRegistry::Application().Clear();
        TCommandRegistry::Application().Add(
            std::make_shared<TCommand_Action>(QStringLiteral("{5A67A968-2D93-4D32-802E-2BB3385C19B3}"), [this](TCommandCall&) { ++Recalculated; }));
        TCommandRegistry::Application().Add(
            std::make_shared<TCommand_Action>(QStringLiteral("{0C3487D3-3F47-4DDF-9279-94A4B52BED6E}"), [this](TCommandCall&) { ++NewApplication; }));
        Page = std::make_unique<TfmOpenLeave>();
        Page->resize(TOffscreenKit::CaptureSize);
    }
    void TearDown() override
    {
        Page.reset();
        TCommandRegistry::Application().Clear();
        Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate < ?", { D(2023, 1, 1) });
        Seed->Db->Execute("DELETE FROM LV_ENTITLE WHERE EntitleYear IN (2020, 2021, 2022)");
        LeaveScreens::TearDown();
    }
    // "caption|entries shown" of a group's tiles.
    QStringList Tiles(int group) const
    {
        QStringList out;
        for (const auto& item : Page->Tiles()->Groups().at(size_t(group)).Items) {
            QStringList shown;
            for (const auto& i : item.Info)
                if (i.Flag == 1)
                    shown << i.Name + u'=' + i.Text;
            out << item.Caption + u'|' + shown.join(u',');
        }
        return out;
    }
    int TileOf(int group, const QString& caption) const
    {
        const auto& items = Page->Tiles()->Groups().at(size_t(group)).Items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Caption == caption)
                return int(i);
        return -1;
    }
    int Recalculated = 0;
    int NewApplication = 0;
    std::unique_ptr<TfmOpenLeave> Page;
};

// The working year first, the other years once each (entitlements first),
// the leave days of employees the company has counted.
TEST_F(LeaveOpen, TheYearsAreTilesWithTheirLeaveDays)
{
    ASSERT_EQ(Page->Tiles()->Groups().size(), 2u);
    EXPECT_EQ(Page->Tiles()->GroupCaption(0)->text(), "Current Leave");
    EXPECT_EQ(Page->Tiles()->GroupCaption(1)->text(), "Other Leave");
    ASSERT_EQ(Tiles(0).size(), 1);
    EXPECT_TRUE(Tiles(0).front().startsWith(u"Year: 2024|Leave")) << Tiles(0).front().toStdString();
    const QStringList others = Tiles(1);
    EXPECT_TRUE(others.contains("Year: 2020|Leave=No leave applied")) << others.join(u'|').toStdString();
    EXPECT_TRUE(others.contains("Year: 2021|Leave=1.5 days of leave")) << others.join(u'|').toStdString();
    EXPECT_TRUE(others.contains("Year: 2022|Leave=2 days of leave")) << others.join(u'|').toStdString();
    EXPECT_EQ(others.filter(QStringLiteral("Year: 2022")).size(), 1);
    EXPECT_LT(others.indexOf("Year: 2022|Leave=2 days of leave"), others.indexOf("Year: 2021|Leave=1.5 days of leave"));
    EXPECT_EQ(Page->Tiles()->GroupList(1)->count(), others.size());
    EXPECT_EQ(Page->Tiles()->Groups()[1].Items[size_t(TileOf(1, "Year: 2021"))].InfoText("Year"), "2021");
    EXPECT_FALSE(Page->InquiryLink()->isEnabled());
    TOffscreenKit::SavePng(Page.get(), QStringLiteral("Leave.Open"));
}

// Leave saved on another screen while the page stands: the page shows it
// when it is shown again, without being opened anew.
TEST_F(LeaveOpen, LeaveSavedElsewhereShowsWhenThePageIsShownAgain)
{
    Page->show();
    TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(Tiles(1).contains("Year: 2020|Leave=No leave applied")) << Tiles(1).join(u'|').toStdString();
    const IBOBindingPtr apps = TSetup_LV::NewLeaveAppBatch().NewBinding(Broker);
    apps->Params().Set(QStringLiteral("DateFrom"), TVariant(D(2020, 1, 1))).Set(QStringLiteral("DateTo"), TVariant(D(2020, 12, 31)));
    apps->Load();
    const auto app = IntfCast<IBO_LV_App_Batch>(apps->Append());
    app->SetCode(QStringLiteral("E1"));
    app->SetLeaveDate(D(2020, 3, 2));
    app->SetLeaveType(QStringLiteral("AL"));
    apps->Save();
    Page->hide();
    Page->show();
    TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(Tiles(1).contains("Year: 2020|Leave=1 day of leave")) << Tiles(1).join(u'|').toStdString();
}

// A tile tells the days of leave, never applications it does not count.
TEST(LeaveOpenEntries, TheDaysOfLeaveInWords)
{
    for (const auto& [days, text] : { std::pair { "0", "No leave applied" }, std::pair { "0.5", "0.5 day of leave" }, std::pair { "1", "1 day of leave" },
             std::pair { "1.5", "1.5 days of leave" }, std::pair { "8", "8 days of leave" } }) {
        const TGroupInfoItem e = TLeave_GroupsCreator::LeaveDaysEntry(TBcd::Parse(QString::fromLatin1(days)));
        EXPECT_EQ(e.Name, QStringLiteral("Leave"));
        EXPECT_EQ(e.Text, QLatin1String(text)) << days;
        EXPECT_EQ(e.Flag, 1);
    }
}

// One tile selected: the inquiry link is offered and the menu holds the
// tile's commands; two: no menu and no inquiry.
TEST_F(LeaveOpen, OneTileOffersItsMenuAndTheInquiryTwoOfferNothing)
{
    Page->Tiles()->Select(1, TileOf(1, "Year: 2022"));
    EXPECT_TRUE(Page->InquiryLink()->isEnabled());
    QMenu menu;
    EXPECT_TRUE(Page->Tiles()->PopupMenu(menu));
    QStringList captions;
    for (QAction* a : menu.actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, QStringList({ "Open...", "-", "Batch Leave Application...", "Open Leave Entitlement...", "-", "Print Leave Application Report..." }));
    Page->Tiles()->Select(1, TileOf(1, "Year: 2021"), true);
    EXPECT_FALSE(Page->InquiryLink()->isEnabled());
    QMenu none;
    EXPECT_FALSE(Page->Tiles()->PopupMenu(none));
    EXPECT_EQ(Page->Controller()->CurrentItem(), nullptr);
}

// Opening a tile opens its year's leave window; the batch grid reads the
// year's applications; the entitlement grid runs the recalculation first.
TEST_F(LeaveOpen, ATilesCommandsOpenTheYearsScreens)
{
    Page->Tiles()->Open(1, TileOf(1, "Year: 2022"));
    std::unique_ptr<QWidget> window(Page->Controller()->LastOpened());
    ASSERT_TRUE(window);
    ASSERT_TRUE(TLeavePresenter::Of(window.get()));
    EXPECT_EQ(TLeavePresenter::Of(window.get())->Year(), 2022);
    EXPECT_EQ(window->windowTitle(), "2022 Leave");

    Page->Controller()->OnShowAll();
    std::unique_ptr<QWidget> batch(Page->Controller()->LastOpened());
    auto* set = qobject_cast<TGridFormSet*>(batch.get());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->windowTitle(), "Leave Application - 2022");
    // The applications of the year of employees the company has.
    EXPECT_EQ(set->Model()->RowCount(), 2);

    Page->Controller()->OnLeaveEntitle();
    EXPECT_EQ(Recalculated, 1);
    std::unique_ptr<QWidget> entitle(Page->Controller()->LastOpened());
    auto* grid = qobject_cast<TGridFormSet*>(entitle.get());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->windowTitle(), "Leave Entitlement - 2022");

    EXPECT_TRUE(Page->NewLeaveLink()->isEnabled());
    emit Page->NewLeaveLink()->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(NewApplication, 1);
}

} // namespace
