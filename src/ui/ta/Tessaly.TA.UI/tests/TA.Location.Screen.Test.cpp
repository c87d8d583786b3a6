// A traveller's places as a clerk gives them, from the built screen package
// over the real bindings: the location page the calendar screen docks for
// one employee and year (days selected on its navigator get the place
// picked on the map, from today on; "Map" on a row moves the row's place,
// never a past day's; a save makes the baseline a cancel returns to), the
// map dialog over the shared map object, and the traveller location wizard.

#include "TA.UI.Fixture.h"

#include "Payroll.ResStr.TA.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>

#include "Entry.FormSet.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Map.Place.Pane.h"
#include "Map.View.h"
#include "Progress.Window.h"
#include "Report.FormSet.Screens.h"
#include "TA.Calendar.Employee.fm.h"
#include "TA.Calendar.MVP.h"
#include "TA.Location.Map.fm.h"
#include "TA.Location.Wizard.fm.h"
#include "TA.Location.fm.h"
#include "TA.Map.h"
#include "TA.Schedule.Patterns.h"

namespace {

// Knows one address; without a service it finds nothing.
class TLocationTestGeocoder : public IGeocoder {
public:
    void SetAPIKey(const QString&) override {}
    QString Coordinate(const QString& address) override
    {
        return Up && address.contains(QLatin1String("KLCC")) ? QStringLiteral("3.157800,101.711900") : QString();
    }
    QString Address(double latitude, double) override { return Up && latitude > 1 ? QStringLiteral("Jalan Ampang, Kuala Lumpur") : QString(); }
    bool Up = true;
};

class LocationScreens : public TACalendarScreens {
protected:
    void SetUp() override
    {
        TAScreens::SetUp();
        Seed->Db->Execute("DELETE FROM TA_LOCATION");
        Seed->Db->Execute("UPDATE HR_EMP SET IsTraveller = 1 WHERE Code IN ('E1', 'E2')");
        Geocoder = std::make_shared<TLocationTestGeocoder>();
        TGeocoders::SetCurrent(Geocoder);
        OpenCalendarScreen(QChar(u'L'));
    }
    void TearDown() override
    {
        TGeocoders::SetCurrent(nullptr);
        Seed->Db->Execute("DELETE FROM TA_LOCATION");
        Seed->Db->Execute("UPDATE HR_EMP SET IsTraveller = 0");
        TACalendarScreens::TearDown();
    }
    static void Place(const char* employee, TDateTime day, const char* description)
    {
        Seed->Db->Execute("INSERT INTO TA_LOCATION (AutoKey, CalDate, Employee, Description, GeoLat, GeoLong, Radius, RowVer) "
                          "VALUES (?, ?, ?, ?, 3.139003, 101.686855, 60, 1)",
            { Seed->Db->NextValue("TA_LOCATION"), day, QString::fromLatin1(employee), QString::fromLatin1(description) });
    }
    static QString Places(const char* employee)
    {
        return Rows("SELECT CalDate, Description, GeoLat, GeoLong, Radius FROM TA_LOCATION WHERE Employee = ? ORDER BY CalDate, Description",
            { QString::fromLatin1(employee) });
    }
    // The map dialog answered: worked by the handler, then Confirm.
    void AnswerMap(std::function<void(TfmLocation&)> fill)
    {
        Dialogs->OnDialog(QStringLiteral("fmLocation"), [fill](QDialog& d) {
            auto& map = static_cast<TfmLocation&>(d);
            fill(map);
            d.findChild<QPushButton*>("btnConfirm")->click();
            return d.result() == QDialog::Accepted;
        });
    }
    // E1's location page of 2024, docked by "View Location".
    TCalendarHostForm* OpenPage()
    {
        Screen->View(QStringLiteral("E1"));
        return static_cast<TCalendarHostForm*>(Screen->DockSite()->Find(QStringLiteral("E1 - 2024")));
    }
    static TfmLocationNew* FormOf(TCalendarHostForm* host) { return static_cast<TfmLocationNew*>(host->findChild<QWidget*>("fmLocationNew")); }
    static TGridFormSet* SetOf(TCalendarHostForm* host) { return static_cast<TGridFormSet*>(host->findChild<QWidget*>("LocationFormSet")); }

    std::shared_ptr<TLocationTestGeocoder> Geocoder;
};

TEST_F(LocationScreens, SelectedDaysGetThePlacePickedFromTodayOnAndASaveWritesThem)
{
    TCalendarHostForm* host = OpenPage();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->windowTitle(), "E1 - 2024");
    TfmLocationNew* page = FormOf(host);
    ASSERT_TRUE(page);
    TGridFormSet* set = SetOf(host);
    // Yesterday, today and tomorrow: yesterday's place would be a past one.
    page->Navigator()->SelectDays({ D(2024, 3, 14), D(2024, 3, 15), D(2024, 3, 16) });
    AnswerMap([](TfmLocation& map) {
        map.SetGPSType(1);
        map.Pane()->PickPoint(3.1578, 101.7119);
        map.SetDescription(QStringLiteral("Client"));
        map.SetRadius(150);
    });
    page->CalNavClick();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Progress->Texts.last(), "Generating location for employee (E1)");
    EXPECT_EQ(set->Model()->RowCount(), 2);
    EXPECT_TRUE(page->Navigator()->SelectedDays().empty());
    EXPECT_EQ(Places("E1"), "") << "nothing is written before the page is saved";
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("TA.Location.Page"));
    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(Places("E1"), "2024-03-15,Client,3.1578,101.7119,150;2024-03-16,Client,3.1578,101.7119,150");
    // The saved rows are the baseline a later cancel returns to.
    EXPECT_EQ(page->BO()->GetOldItems().size(), 2u);

    // In a past year selecting days does nothing, not even the dialog.
    const int shown = Dialogs->DialogsShown().size();
    page->SetYear(2023);
    TfmLocationNew past;
    past.SetYear(2023);
    past.SetCode(QStringLiteral("E1"));
    past.SetBO(page->BO());
    past.Navigator()->SelectDays({ D(2023, 6, 1) });
    past.CalNavClick();
    EXPECT_EQ(Dialogs->DialogsShown().size(), shown);
}

TEST_F(LocationScreens, MapOnARowMovesItsPlaceButNeverAPastDaysAndCancelRestoresTheBaseline)
{
    Place("E1", D(2024, 3, 1), "Past");
    Place("E1", D(2024, 4, 1), "Site");
    TCalendarHostForm* host = OpenPage();
    TfmLocationNew* page = FormOf(host);
    TGridFormSet* set = SetOf(host);
    ASSERT_EQ(set->Model()->RowCount(), 2);
    // The description left as it was, the point moved all the same.
    set->Grid()->SetCurrentRow(1);
    AnswerMap([](TfmLocation& map) { map.Pane()->PickPoint(2.5, 102.25); });
    page->ShowCoordinate();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(set->Model()->Value(1, QStringLiteral("GeoCoordinate")).AsString().remove(u' '), "2.500000,102.250000");
    EXPECT_EQ(set->Model()->Value(1, QStringLiteral("Description")).AsString(), "Site");

    // A past day's place is refused once, by the page's object.
    set->Grid()->SetCurrentRow(0);
    page->ShowCoordinate();
    EXPECT_EQ(Dialogs->Texts(), QStringList { "Cannot set or modify location for past dates." });
    EXPECT_EQ(set->Model()->Value(0, QStringLiteral("GeoCoordinate")).AsString().remove(u' '), "3.139003,101.686855");

    // Cancel: nothing written, the items (and the navigator) back to the rows.
    ASSERT_TRUE(set->Execute(QLatin1String(TEntryFormSet::Cancel)));
    EXPECT_EQ(Places("E1"), "2024-03-01,Past,3.139003,101.686855,60;2024-04-01,Site,3.139003,101.686855,60");
    ASSERT_EQ(page->BO()->GetItems().size(), 2u);
    for (const auto& [guid, item] : page->BO()->GetItems())
        EXPECT_EQ(item->GetCoordinate().remove(u' '), "3.139003,101.686855");
    EXPECT_TRUE(page->LookOf(D(2024, 4, 1)).Banded);
    EXPECT_FALSE(page->LookOf(D(2024, 4, 2)).Banded);
}

// A band's ends: rounded where the run of located days starts or stops, at
// the month's edges and at the week's (Monday to Sunday).
TEST_F(LocationScreens, ABandIsRoundedWhereItsRunStops)
{
    const std::set<int64_t> located { D(2024, 4, 3).Days(), D(2024, 4, 4).Days(), D(2024, 4, 7).Days(), D(2024, 4, 8).Days(),
        D(2024, 4, 30).Days(), D(2024, 5, 1).Days() };
    const auto has = [&located](TDateTime d) { return located.count(d.Days()) > 0; };
    const struct {
        TDateTime Day;
        bool Start, End;
    } cases[] = {
        { D(2024, 4, 3), true, false }, // Wednesday after a free day
        { D(2024, 4, 4), false, true }, // before a free day
        { D(2024, 4, 7), true, true }, // Sunday ends its week
        { D(2024, 4, 8), true, true }, // Monday starts one
        { D(2024, 4, 30), true, true }, // the month's last day
        { D(2024, 5, 1), true, true }, // the next month's first
    };
    for (const auto& c : cases) {
        bool start = false, end = false;
        TfmLocationNew::BandEnds(c.Day, has, start, end);
        EXPECT_EQ(start, c.Start) << c.Day.ToDate().toString().toStdString();
        EXPECT_EQ(end, c.End) << c.Day.ToDate().toString().toStdString();
    }
}

TEST_F(LocationScreens, TheMapDialogPicksABranchAnAddressOrAPoint)
{
    Seed->Db->Execute("UPDATE HR_BRANCH SET Description = 'Head Office', GeoLat = 3.1390, GeoLong = 101.6869, Radius = 80");
    const QString branch = Rows("SELECT FIRST 1 Code FROM HR_BRANCH");
    auto map = std::make_shared<TMap>(Broker, Geocoder);
    TfmLocation dialog;
    dialog.SetDescription(QStringLiteral("Mine"));
    dialog.SetRadius(10);
    dialog.SetMap(map);
    // No place yet: said so, the map over the country without a pin.
    EXPECT_EQ(dialog.Pane()->CoordinateLabel()->text(), LoadResString(rc_MapNoPlaceYet));
    EXPECT_FALSE(dialog.Pane()->Placed());
    EXPECT_NEAR(dialog.Pane()->MapView()->CentreLatitude(), TMapPlacePane::kNoPlaceLatitude, 1e-6);
    dialog.resize(900, 680);
    TOffscreenKit::SavePng(&dialog, QStringLiteral("TA.Location.Map.NoPlace"), dialog.size());
    EXPECT_EQ(dialog.Radius(), 10);
    EXPECT_FALSE(dialog.Pane()->AddressBox()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.Branch()->isVisibleTo(&dialog));

    // A branch replaces what the caller set.
    dialog.ChooseBranch(branch);
    EXPECT_EQ(dialog.Description(), "Head Office");
    EXPECT_EQ(dialog.Radius(), 80);
    EXPECT_EQ(dialog.Pane()->CoordinateLabel()->text(), "3.139000, 101.686900");
    EXPECT_EQ(dialog.Pane()->MapView()->Radius(), 80);

    // Custom: an empty search is told to type one, an address is looked up.
    dialog.SetGPSType(1);
    EXPECT_TRUE(dialog.Pane()->AddressBox()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Branch()->isVisibleTo(&dialog));
    dialog.Pane()->Search();
    EXPECT_EQ(Dialogs->Texts().last(), "Type the address to look for first.");
    EXPECT_EQ(dialog.Pane()->CoordinateLabel()->text(), "3.139000, 101.686900");
    dialog.Pane()->AddressBox()->setPlainText(QStringLiteral("KLCC"));
    dialog.Pane()->Search();
    EXPECT_EQ(dialog.Coordinate(), "3.157800,101.711900");
    EXPECT_EQ(dialog.Pane()->AddressLabel()->text(), "Jalan Ampang, Kuala Lumpur");
    dialog.resize(900, 680);
    dialog.SetRadius(250);
    TOffscreenKit::SavePng(&dialog, QStringLiteral("TA.Location.Map"), dialog.size());

    // The service down: a click still sets the point, the label says so,
    // and Confirm without a persister changes nothing outside the dialog.
    Geocoder->Up = false;
    dialog.Pane()->PickPoint(2.0, 103.0);
    EXPECT_EQ(dialog.Coordinate(), "2.000000,103.000000");
    EXPECT_EQ(dialog.Pane()->AddressLabel()->text(), "(the address lookup is unavailable)");
    dialog.Confirm();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // With a persister Confirm writes the point; Cancel writes nothing.
    std::vector<std::pair<double, double>> written;
    TfmLocation second;
    second.SetMap(map);
    second.SetCoordinatePersist([&written](double lat, double lon) { written.emplace_back(lat, lon); });
    second.Pane()->PickPoint(1.5, 104.0);
    second.reject();
    EXPECT_TRUE(written.empty());
    second.Confirm();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_DOUBLE_EQ(written[0].first, 1.5);
    EXPECT_DOUBLE_EQ(written[0].second, 104.0);
}

TEST_F(LocationScreens, TheWizardGivesTheLastFridaysOfEveryMonthFromToday)
{
    Screen->CheckEmployees({ QStringLiteral("E2"), QStringLiteral("E1") });
    Dialogs->OnDialog(QStringLiteral("fmLocationWizard"), [this](QDialog& d) {
        auto& w = static_cast<TfmLocationWizard&>(d);
        EXPECT_EQ(w.Employees(), (QStringList { "E1", "E2" }));
        w.SetOption(0);
        TTAScheduleList* weeks = w.Patterns()->List(QStringLiteral("wsWeeks"));
        weeks->SetChecked(0, false);
        weeks->SetChecked(6, true); // "Last"
        TTAScheduleList* days = w.Patterns()->List(QStringLiteral("wsDays"));
        days->SetChecked(0, false);
        days->SetChecked(5, true); // Friday
        EXPECT_EQ(weeks->SummaryLabel()->text(), "1 Selected");
        // Two places, the second never put on the map.
        w.AddPlace(QStringLiteral("3.139003,101.686855"), QStringLiteral("Office"), 60);
        w.AddPlace(QString(), QStringLiteral("Anywhere"));
        TOffscreenKit::SavePng(&w, QStringLiteral("TA.Location.Wizard"), w.size());
        // A third place picked on the map: its point, description and
        // radius go into the row.
        w.AddPlace();
        AnswerMap([](TfmLocation& map) {
            map.SetGPSType(1);
            map.Pane()->PickPoint(1.5, 103.75);
            map.SetDescription(QStringLiteral("Johor"));
            map.SetRadius(500);
        });
        w.ShowCoordinate();
        d.findChild<QPushButton*>("btnProcess")->click();
        return d.result() == QDialog::Accepted;
    });
    Screen->Wizard();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
    const QString fridays = Rows("SELECT DISTINCT CalDate FROM TA_LOCATION WHERE Employee = 'E1' ORDER BY CalDate");
    EXPECT_EQ(fridays, "2024-03-29;2024-04-26;2024-05-31;2024-06-28;2024-07-26;2024-08-30;2024-09-27;2024-10-25;2024-11-29;2024-12-27");
    EXPECT_EQ(Rows("SELECT Description, GeoLat, GeoLong, Radius FROM TA_LOCATION WHERE Employee = 'E2' AND CalDate = ? ORDER BY Description",
                  { D(2024, 3, 29) }),
        "Anywhere,0,0,60;Johor,1.5,103.75,500;Office,3.139003,101.686855,60");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_LOCATION"), 60);
    EXPECT_EQ(Progress->Texts.last(), "Generating location for employee (E2)");

    // Without a place row nothing is generated.
    Dialogs->OnDialog(QStringLiteral("fmLocationWizard"), [](QDialog& d) {
        d.findChild<QPushButton*>("btnProcess")->click();
        return false;
    });
    Screen->Wizard();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_LOCATION"), 60);
}

} // namespace
