// An HR officer's month on a company the program made: April 2024 of two
// employees, through the screens' bindings and the screens themselves,
// offscreen: the public holidays, the work schedule, the year's
// entitlement computed out of the box, leave applications (one over the
// month's limit, allowed; half a day of medical leave on a day worked the
// other half), the overtime rules of work days, rest days and public
// holidays, each at its own rate, a synchronisation made before the phones
// upload April, then the clock records brought in from the cloud (a
// stand-in service that sends every record twice, whatever period was
// asked), their review (a missing clock out completed in the log dialog,
// the overtime chosen in the grid's drop-down and "Update Payroll" pressed
// with it still open, an absence taken as unpaid leave), a second
// synchronisation after the month end that changes nothing (its review
// showing April's overtime as paid, not to be changed again), the completed
// clock out coming back from the service taken without a word, April
// fetched again storing nothing twice, and the month end itself: unpaid
// leave, overtime at its rate and each net pay against figures worked by
// hand. A clock pair the service sends again under other keys is paired
// and paid once, and a day given to payroll that later clock records add
// overtime to is decided again as a whole and paid once. A claim the
// service sends twice for a month end is paid once, a half day it sends
// again after a resync is deducted once, and the days two attendance
// exports both hold are paid once.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QMenu>
#include <QtGui/QAction>
#include <chrono>
#include <optional>

#include "App.Session.h"
#include "Cloud.StandIn.h"
#include "DIY.Scripts.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HR.Setup.h"
#include "Leave.BO.Intf.h"
#include "Leave.Setup.h"
#include "Lookup.Edit.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"
#include "TA.OTRule.h"
#include "TA.Session.h"
#include "TA.Setup.h"
#include "Script.Resource.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

Currency Cur(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

TDateTime April(int day, int hour = 0, int minute = 0)
{
    return TDateTime::EncodeDateTime(2024, 4, day, hour, minute, 0);
}

// A box of a screen by its name.
template <class T>
T* Child(QWidget& screen, const char* name)
{
    auto* found = screen.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The row of a grid's employee and day.
int RowOf(TGridView* grid, const QString& employee, TDateTime day)
{
    TGridModel* m = grid->Model();
    for (int r = 0; r < m->RowCount(); ++r)
        if (m->Value(r, QStringLiteral("Employee")).AsString() == employee && m->Value(r, QStringLiteral("TransDate")).AsDateTime().DateOnly() == day)
            return r;
    return -1;
}

// The clock records a phone sends in a month of 2024: the service keeps
// them in UTC (the company is 8 hours ahead), each under its key, the next
// of the phone's unless one is given (a record the service sends again
// under another). Each answers its key.
class TScenarioClock {
public:
    TScenarioClock(TCloudStandIn& standIn, int64_t companyID, int month = 4)
        : FStandIn(standIn)
        , FCompany(companyID)
        , FMonth(month)
    {
    }
    int64_t In(const QString& employee, TDateTime at, int64_t key = 0) { return Put(employee, at, 1, false, key); }
    int64_t Out(const QString& employee, TDateTime at, bool overtime = false, int64_t key = 0) { return Put(employee, at, 2, overtime, key); }
    void Day(const QString& employee, int day, int inHour = 9, int inMinute = 0, int outHour = 18)
    {
        In(employee, TDateTime::EncodeDateTime(2024, FMonth, day, inHour, inMinute, 0));
        Out(employee, TDateTime::EncodeDateTime(2024, FMonth, day, outHour, 0, 0));
    }

private:
    int64_t Put(const QString& employee, TDateTime at, int type, bool overtime, int64_t key)
    {
        const QString utc = TDateTime::FromMs(at.Ms() - 8 * 3600000).ToDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z"));
        key = key ? key : ++FKey;
        FStandIn.Put(TCloudStandIn::TKind::ClockLog, FCompany,
            QStringLiteral(R"({"autokey":%1,"employee":"%2","transdate":"%3","adjtransdate":"%3","breaktime":0,"transtype":%4,"geolat":3.139,)"
                           R"("geolong":101.6869,"isot":%5,"bymanager":0,"isrealtime":true,"remark":"","stateattr":0,"attachments":null})")
                .arg(key)
                .arg(employee, utc)
                .arg(type)
                .arg(overtime ? 1 : 0)
                .toUtf8());
        return key;
    }
    TCloudStandIn& FStandIn;
    int64_t FCompany;
    int FMonth;
    int64_t FKey = 7000;
};

// The work schedule of 2024 from the working date, by the wizard: rest days
// on Saturdays and Sundays, the default work session (09:00 to 18:00, an
// hour's break after four) on the other days.
void ScenarioWorkSchedule(const QStringList& codes, const char* png = nullptr)
{
    std::unique_ptr<QWidget> wizard(TFormFactoryCatalog::New(QStringLiteral("TA.WorkSchedule.Wizard"), nullptr));
    ASSERT_TRUE(wizard);
    QMetaObject::invokeMethod(wizard.get(), "SetYear", Q_ARG(int, 2024));
    QMetaObject::invokeMethod(wizard.get(), "SetEmployees", Q_ARG(QStringList, codes));
    Child<QComboBox>(*wizard, "edRestSchedule")->setCurrentIndex(1);
    auto* days = Child<QListWidget>(*wizard, "rdDays");
    days->item(0)->setCheckState(Qt::Unchecked);
    for (int d = 1; d < days->count(); ++d)
        days->item(d)->setCheckState(d >= 6 ? Qt::Checked : Qt::Unchecked);
    Child<QComboBox>(*wizard, "edWorkSchedule")->setCurrentIndex(1);
    ASSERT_TRUE(Child<TLookupEdit>(*wizard, "edSession")->SetValue(QStringLiteral("----")));
    wizard->resize(TOffscreenKit::CaptureSize);
    wizard->show();
    if (png)
        TOffscreenKit::SavePng(wizard.get(), QLatin1String(png));
    Child<QPushButton>(*wizard, "btnProcess")->click();
}

// An overtime rule of tiers, made the company's own: overtime from the hour
// given, up to the minutes given.
QString ScenarioTierRule(TScenarioCompany& company, int fromHour, int maxMinutes, const char* name)
{
    const auto tier = std::make_shared<TScriptParams_OTRule_Tier>();
    tier->SetOTStart(TASession::TimeOfDay(fromHour, 0));
    tier->SetMaxOT1(maxMinutes);
    tier->SetAllowAdHoc(true);
    tier->SetOTRuleOption(or_Tier);
    return TDIYScripts::Create(company.Broker(), QStringLiteral("TA_OT_RULE"), QLatin1String(name), TWorkOTRule_Script::GetScript(IScriptParams_OTRule_TierPtr(tier)));
}

// The cloud screen's synchronisation of everything ("Update Payroll" while
// the review holds changes), or the menu's action given, run to its end.
void ScenarioSync(QWidget& cloud, QAction* action = nullptr)
{
    if (action)
        action->trigger();
    else if (QToolButton* update = Child<QToolButton>(cloud, "btnUpdate"); update->isVisible())
        update->click();
    else
        Child<QToolButton>(cloud, "btnSync")->click();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    TOffscreenKit::ProcessEvents();
    while (!Child<QToolButton>(cloud, "btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 3; ++i)
        TOffscreenKit::ProcessEvents();
}

// The clerk's choice in the Action drop-down of a review grid's row of the
// employee and day, confirmed with Enter or left open.
void ScenarioChoose(TGridView* grid, const QString& employee, TDateTime day, const char* choice, bool confirm = true)
{
    const int row = RowOf(grid, employee, day);
    ASSERT_GE(row, 0) << employee.toStdString() << " " << day.ToString().toStdString();
    const QModelIndex cell = grid->Model()->index(row, grid->Model()->ColumnOf(QStringLiteral("Action")));
    grid->Table()->setCurrentIndex(cell);
    grid->Table()->edit(cell);
    auto* combo = qobject_cast<QComboBox*>(grid->Table()->indexWidget(cell));
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(combo->findText(QLatin1String(choice)));
    if (confirm) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(combo, &enter);
        TOffscreenKit::ProcessEvents();
    }
}

// Shows the tab of the cloud screen's page, or of the review, by caption.
void ScenarioShowTab(QTabWidget* tabs, const char* caption)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QLatin1String(caption))
            tabs->setCurrentIndex(i);
    TOffscreenKit::ProcessEvents();
}

// The cloud service the company works with: a stand-in on this machine,
// the program's secret key kept in a folder of the test's own; both
// settings go with it.
struct TScenarioCloud {
    QTemporaryDir Keys;
    TCloudStandIn StandIn;
    TScenarioCloud()
    {
        qputenv("TESSALY_SECRET_KEY_FILE", QString(Keys.path() + QStringLiteral("/secret.key")).toUtf8());
        qputenv("TESSALY_CLOUD_SERVICE", StandIn.Address().toUtf8());
    }
    ~TScenarioCloud()
    {
        qunsetenv("TESSALY_CLOUD_SERVICE");
        qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
};

// The company's profile, 8 hours ahead of UTC, and its one employee,
// Aminah, on the wages given: her code.
QString ScenarioAminahsCompany(const char* wages)
{
    TScenarioProfile profile;
    profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
    profile.RegistrationNo = QStringLiteral("202001012345");
    profile.More = { { QStringLiteral("TimeZoneBias"), TVariant(480) } };
    TScenarioPayroll::SaveProfile(profile);
    TScenarioEmployee e;
    e.Name = QStringLiteral("Aminah binti Yusof");
    e.NewIC = QStringLiteral("940115105678");
    e.MaritalStatus = QStringLiteral("S");
    e.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
    e.Wages = Cur(wages);
    return TScenarioHR::AddEmployee(e);
}

QString ScenarioRows(const IDBConnectionPtr& db, const QString& sql)
{
    QStringList out;
    for (const IDSPtr ds = db->Open(sql); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (int f = 0; f < ds->FieldCount(); ++f)
            row << ds->Field(f)->AsString();
        out << row.join(u',');
    }
    return out.join(u';');
}

} // namespace

// Worked by hand (April 2024: 30 days; 26 working days of 8 hours a month,
// the company's default contribution group; the 2024 rules as the March
// scenario of the fixture states them):
// - Overtime: the hourly rate is the month's wages over 26 days of 8
//   hours, 2,600 / 208 = 12.50 and 2,080 / 208 = 10.00. Aminah: 3 and 2
//   hours after work at 1.5, 56.25 and 37.50, and 5 hours of Hari Raya at
//   3.0, 187.50: 281.25. Tan: 2 hours after work at 1.5, 30.00, and 4 hours
//   of a Saturday at 2.0, 80.00: 110.00.
// - Unpaid leave, the shipped amount of a day: the month's wages over its
//   30 days, 86.67 (Aminah's unpaid 22 April) and 69.33 (Tan's absence of
//   23 April).
// - EPF on the wages less unpaid leave (overtime bears no EPF), by bands of
//   RM 20 at the band's upper end, raised to the ringgit: Aminah 2,513.33
//   (band to 2,520): 11% 277.20 -> 278.00, 13% 327.60 -> 328.00; Tan
//   2,010.67 (band to 2,020): 222.20 -> 223.00, 262.60 -> 263.00.
// - SOCSO and EIS on the wages with overtime, less unpaid leave, by the
//   First Schedule's bands of RM 100, 0.5% / 1.75% and 0.2% of the band's
//   middle, up to 5 sen: Aminah 2,794.58 (2,700.01 to 2,800.00): 13.75 /
//   48.15, EIS 5.50; Tan 2,120.67 (2,100.01 to 2,200.00): 10.75 / 37.65,
//   EIS 4.30.
// - Aminah's half day of medical leave on 18 April (240 of her 480
//   minutes) is paid: the morning she was away is neither time off nor
//   unpaid leave, and her pay is the same.
// - PCB: P = (Y1 - K1) x 9 - 9,000 stays under the first band (at most
//   2,516.58 x 9 - 9,000 = 13,649.22): 0.00.
// - Net pay: 2,600 + 281.25 - 86.67 - 278 - 13.75 - 5.50 = 2,497.33;
//   2,080 + 110 - 69.33 - 223 - 10.75 - 4.30 = 1,882.62.
namespace {

// Whether the first row's cell of the field lines up at the right; none
// when the grid has no such column or no row.
std::optional<bool> ScenarioAlignedRight(const TGridModel& model, const char* field)
{
    const int column = model.ColumnOf(QLatin1String(field));
    if (column < 0 || model.RowCount() == 0)
        return std::nullopt;
    return (model.data(model.index(0, column), Qt::TextAlignmentRole).toInt() & Qt::AlignRight) != 0;
}

} // namespace

TEST(ScenarioHROfficer, AprilIsReviewedAndPaidAsWorkedByHand)
{
    TOffscreenKit::App();
    // The officer's settings (the allowance rewards are paid under) are
    // this run's own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    TScenarioCloud service;
    TCloudStandIn& standIn = service.StandIn;
    TScenarioCompany::TFirstStart start;
    start.Today = April(1);
    TScenarioCompany company(start);
    const IDBConnectionPtr db = company.Db();

    TScenarioProfile profile;
    profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
    profile.RegistrationNo = QStringLiteral("202001012345");
    profile.EPFEmployerNo = QStringLiteral("012345678");
    profile.SOCSOEmployerNo = QStringLiteral("E1234567890Z");
    profile.TaxEmployerNo = QStringLiteral("E 1234567890");
    profile.More = { { QStringLiteral("TimeZoneBias"), TVariant(480) } };
    TScenarioPayroll::SaveProfile(profile);

    // Two employees on the company's default wages, work session, work OT
    // and holiday calendar.
    const struct {
        const char* Name;
        const char* NewIC;
        const char* Wages;
        const char* EMail;
        TDateTime Joined;
    } people[] = {
        { "Aminah binti Yusof", "940115105678", "2600", "aminah@contoh.test", TDateTime::EncodeDate(2020, 1, 2) },
        { "Tan Chee Keong", "940115145671", "2080", "tan@contoh.test", TDateTime::EncodeDate(2024, 1, 2) },
    };
    QStringList codes;
    for (const auto& p : people) {
        TScenarioEmployee e;
        e.Name = QLatin1String(p.Name);
        e.NewIC = QLatin1String(p.NewIC);
        e.DOB = TDateTime::EncodeDate(1994, 1, 15);
        e.MaritalStatus = QStringLiteral("S");
        e.JoinDate = p.Joined;
        e.Wages = Cur(p.Wages);
        e.EPFNo = QStringLiteral("1234567%1").arg(codes.size());
        e.SOCSONo = QLatin1String(p.NewIC);
        e.More = { { QStringLiteral("EMail"), TVariant(QLatin1String(p.EMail)) } };
        codes << TScenarioHR::AddEmployee(e);
    }
    const QString aminah = codes[0], tan = codes[1];

    // Hari Raya Aidilfitri on 10 and 11 April and Labour Day on 1 May on the
    // holiday calendar.
    TScenarioRecords::Change(TSetup_LV::NewPHCalendar(), QStringLiteral("----"), {}, [](IBO& calendar) {
        for (const auto& [day, name] : { std::pair { April(10), "Hari Raya Aidilfitri" }, std::pair { April(11), "Hari Raya Aidilfitri" },
                 std::pair { TDateTime::EncodeDate(2024, 5, 1), "Labour Day" } })
            TScenarioRecords::AddDetailRow(calendar, QStringLiteral("CalendarDays"),
                { { QStringLiteral("CalDay"), TVariant(day) }, { QStringLiteral("DayType"), TVariant(2) },
                    { QStringLiteral("Description"), TVariant(QLatin1String(name)) } });
    });
    // The work schedule of 2024 from today, 1 April, by the wizard.
    ScenarioWorkSchedule(codes, "Scenario.HROfficer.WorkSchedule");
    // 1 April to 31 December: 275 days, 78 of them weekend days, and 3
    // holidays on weekdays: 194 work days each.
    EXPECT_EQ(company.Dialogs().Texts().filter(QStringLiteral("work schedule")),
        QStringList { QStringLiteral("The work schedule of 2024 (the default session) is written.\r\nEmployees: 2\r\nDays given the session: 388\r\n"
                                     "Days before 01/04/2024, the working date, were not given the session: a schedule never rewrites past "
                                     "days. To prepare an earlier month, set File > Working Date to its first day and run the wizard again.\r\n"
                                     "Rest days kept as they were (Skip Rest Day): 156\r\nPublic holidays kept: 6") });
    // Overtime by the hour at one and a half, two and three times the
    // hourly rate, and the work OT rules: on a work day, overtime after work
    // from 18:00, up to four hours, at 1.5; on a rest day every hour worked,
    // up to twelve, at 2.0; on a public holiday the same at 3.0; each at
    // least half an hour.
    for (const auto& [code, description, rate] : { std::tuple { "OT15", "Overtime 1.5", u"1.5" }, std::tuple { "OT20", "Rest day 2.0", u"2" },
             std::tuple { "OT30", "Public holiday 3.0", u"3" } })
        TScenarioRecords::New(TSetup_PR::NewOvertime(), { { QStringLiteral("Code"), TVariant(QString::fromLatin1(code)) },
                                                            { QStringLiteral("Description"), TVariant(QLatin1String(description)) },
                                                            { QStringLiteral("Rate"), TVariant(TBcd::Parse(rate)) },
                                                            { QStringLiteral("UnitType"), TVariant(QStringLiteral("H")) } });
    {
        const QString afterWork = ScenarioTierRule(company, 18, 240, "After work from 18:00"),
                      wholeDay = ScenarioTierRule(company, 0, 720, "Every hour of the day");
        TScenarioRecords::Change(TSetup_TA::NewWorkOT(), QStringLiteral("----"), {}, [&](IBO& workOT) {
            TScenarioRecords::AddDetailRow(workOT, QStringLiteral("WorkOTDetail"),
                { { QStringLiteral("DayType"), TVariant(3) }, { QStringLiteral("OTPeriod"), TVariant(3) },
                    { QStringLiteral("Session"), TVariant(QStringLiteral("----")) }, { QStringLiteral("OT1"), TVariant(QStringLiteral("OT15")) },
                    { QStringLiteral("MinOT"), TVariant(30) }, { QStringLiteral("OTRule"), TVariant(afterWork) } });
            for (const auto& [dayType, code] : { std::pair { 1, "OT20" }, std::pair { 2, "OT30" } })
                TScenarioRecords::AddDetailRow(workOT, QStringLiteral("WorkOTDetail"),
                    { { QStringLiteral("DayType"), TVariant(dayType) }, { QStringLiteral("OTPeriod"), TVariant(1) },
                        { QStringLiteral("OT1"), TVariant(QLatin1String(code)) }, { QStringLiteral("MinOT"), TVariant(30) },
                        { QStringLiteral("OTRule"), TVariant(wholeDay) } });
        });
    }

    // The year's entitlement, computed out of the box by the entitlement
    // processor: the shipped annual-leave policy gives 8 days in the first
    // two years of service, 12 in the next two, 16 from the fifth; medical
    // leave 14, 18 and 22; each part of the year in proportion to its days
    // (366 in 2024), to one decimal place. Aminah, joined 2 January 2020:
    // 1 day of her fourth year and 365 of her fifth, AL (12 + 365 x 16) /
    // 366 = 15.99 -> 16.0, MC (18 + 365 x 22) / 366 = 21.99 -> 22.0. Tan,
    // joined 2 January 2024: 365 days of his first year, AL 8 x 365 / 366 =
    // 7.98 -> 8.0, MC 14 x 365 / 366 = 13.96 -> 14.0.
    {
        QWidget* processor = TScenarioScreens::Run(company, QStringLiteral("{05F5CF26-30B6-4262-88A8-3AE252F40287}"));
        ASSERT_TRUE(processor);
        processor->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2024);
        processor->findChild<QPushButton*>(QStringLiteral("btnProcess"))->click();
        TOffscreenKit::ProcessEvents();
        TGridFormSet* entitlement = nullptr;
        for (QWidget* document : company.Documents())
            if (auto* set = qobject_cast<TGridFormSet*>(document))
                entitlement = set;
        ASSERT_TRUE(entitlement);
        TGridModel* m = entitlement->Model();
        QStringList shown;
        // Each row's AL, BF and MC columns, as shown.
        for (int r = 0; r < m->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->Column(c).Visible && m->Column(c).FieldName != QLatin1String("Code") && m->Column(c).FieldName != QLatin1String("Name"))
                    cells << m->DisplayText(r, c);
            shown << m->Value(r, QStringLiteral("Code")).AsString() + u' ' + cells.join(u'/');
        }
        EXPECT_EQ(shown, QStringList({ "00001 16.00/0.00/22.00", "00002 8.00/0.00/14.00" }));
        TOffscreenKit::SavePng(entitlement, QStringLiteral("Scenario.HROfficer.Entitlement"));
    }
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT Code, LeaveType, Days FROM LV_ENTITLE WHERE EntitleYear = 2024 AND LeaveType IN ('AL', 'MC') "
                                              "ORDER BY Code, LeaveType")),
        QStringLiteral("00001,AL,16;00001,MC,22;00002,AL,8;00002,MC,14"));

    // Leave through the batch application screen: annual leave, medical
    // leave, unpaid leave, and half a day of medical leave for Aminah on
    // Thursday 18 April (she works the afternoon).
    {
        const IBOBindingPtr apps = TSetup_LV::NewLeaveAppBatch().NewBinding(company.Broker());
        apps->Params().Set(QStringLiteral("DateFrom"), TVariant(April(1))).Set(QStringLiteral("DateTo"), TVariant(April(30)));
        apps->Load();
        const struct {
            QString Employee;
            const char* Type;
            int Day;
            const char* Days;
        } leave[] = { { aminah, "AL", 15, "1" }, { tan, "MC", 16, "1" }, { aminah, "UL", 22, "1" }, { aminah, "MC", 18, "0.5" } };
        for (const auto& l : leave) {
            const IBOPtr row = apps->Append();
            TScenarioRecords::Set(*row, { { QStringLiteral("Code"), TVariant(l.Employee) }, { QStringLiteral("LeaveDate"), TVariant(April(l.Day)) },
                                            { QStringLiteral("LeaveType"), TVariant(QLatin1String(l.Type)) },
                                            { QStringLiteral("LeaveDay"), TVariant(TBcd::Parse(QString::fromLatin1(l.Days))) } });
        }
        apps->Save();
    }
    // Half a day of her eight working hours: 240 minutes.
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT LeaveDay, TimeInMinute FROM LV_APP WHERE Code = '00001' AND LeaveDate = '2024-04-18'")),
        QStringLiteral("0.5,240"));
    // Tan's annual leave of 24 to 26 April on his leave sheet, the days
    // entered as the sheet enters a picked day: the third is over his
    // limit by April, 8 x 4 / 12 = 2.67 days, and the officer allows it.
    {
        const IBOBindingPtr sheet = TSetup_LV::NewLeaveApplication().NewBinding(company.Broker());
        sheet->Params()
            .Set(QStringLiteral("Code"), TVariant(tan))
            .Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2024, 1, 1)))
            .Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2024, 12, 31)));
        const auto app = IntfCast<IBO_LV_App_GUI>(sheet->Load());
        const auto cursor = IntfCast<IDataStoreController>(app);
        const qsizetype asked = company.Dialogs().Texts().size();
        company.Dialogs().Answer(0); // Allow
        for (const int day : { 24, 25, 26 }) {
            app->SetAutoPost(false);
            {
                TBOUpdateHold hold(*app);
                cursor->Append();
                app->SetLeaveDate(April(day));
                app->SetLeaveType(QStringLiteral("AL"));
            }
            app->Calculate();
            cursor->Post();
            app->SetAutoPost(true);
        }
        EXPECT_EQ(company.Dialogs().Texts().mid(asked), QStringList { QStringLiteral("You've taken 3 days of Annual Leave, but Annual Leave limit for April, 2024 is 2.7 days.") });
        EXPECT_EQ(company.Dialogs().Choices().back(), QStringList({ "Allow", "Not Allow", "Transfer to Unpaid Leave" }));
        sheet->Save();
    }
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT Code, LeaveDate, LeaveType, LeaveDay FROM LV_APP ORDER BY LeaveDate")),
        QStringLiteral("00001,2024-04-15,AL,1;00002,2024-04-16,MC,1;00001,2024-04-18,MC,0.5;00001,2024-04-22,UL,1;00002,2024-04-24,AL,1;"
                       "00002,2024-04-25,AL,1;00002,2024-04-26,AL,1"));
    // The cloud screen, as the menu opens it: a first synchronisation
    // registers the company with the service.
    auto* cloud = TScenarioScreens::Open(QStringLiteral("Payroll.Cloud.Form"));
    ASSERT_TRUE(cloud);
    const auto syncAll = [&] { ScenarioSync(*cloud); };
    syncAll();
    const int64_t companyID = TBOBinding::New(TPersistenceClass::Single, company.Broker(), QStringLiteral("Payroll.Profile.OPF"))
                                  ->Load()
                                  ->GetFieldValue(QStringLiteral("CompanyID"))
                                  .AsInt64();
    ASSERT_GT(companyID, 0);

    // 2 May, the phones not uploaded yet: a synchronisation marks the work
    // days of April absent, every one over by the working date and none of
    // May (1 May is Labour Day): 20 work days each, less Aminah's whole days
    // of leave (15 and 22 April) and Tan's (16 and 24 to 26 April); Aminah's
    // 18 April is absent for the half day her leave does not cover.
    std::optional<TAppClockOverride> may(std::in_place, TDateTime::EncodeDateTime(2024, 5, 2, 10, 0, 0));
    syncAll();
    {
        auto* early = cloud->findChild<TGridView*>(QStringLiteral("gvLeave"));
        ASSERT_TRUE(early && early->Model());
        QStringList absent;
        for (int r = 0; r < early->Model()->RowCount(); ++r) {
            EXPECT_EQ(early->Model()->DisplayText(r, early->Model()->ColumnOf(QStringLiteral("ClockStatus"))), QStringLiteral("Absent")) << r;
            if (early->Model()->Value(r, QStringLiteral("TransDate")).AsDateTime() == April(18)
                && early->Model()->Value(r, QStringLiteral("Employee")).AsString() == aminah)
                absent << early->Model()->Value(r, QStringLiteral("AdjAllowable")).AsString();
        }
        EXPECT_EQ(early->Model()->RowCount(), 18 + 16);
        ScenarioShowTab(Child<QTabWidget>(*cloud, "PageControl1"), "Time Attendance");
        TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.EarlySync"));
        EXPECT_EQ(absent, QStringList { QStringLiteral("240") }) << "480 minutes of the day, less the 240 of the leave";
    }

    // April's clock records, uploaded on 2 May: every work day at 09:00 and
    // 18:00 but leave days and holidays; Aminah late on 3 April (09:30),
    // working overtime till 21:00 on 4 April, till 20:00 on 17 April without
    // marking it overtime, and only the afternoon of 18 April (14:00 to
    // 18:00); Tan absent on 23 April, working overtime till
    // 20:00 on 5 April and forgetting to clock out on 8 April. The service
    // sends each record twice and whatever period is asked.
    TScenarioClock phone(standIn, companyID);
    // Aminah works five hours of Hari Raya, 10 April, and Tan four hours
    // of Saturday 6 April, both clocked out as overtime.
    phone.In(aminah, April(10, 9, 0));
    phone.Out(aminah, April(10, 14, 0), true);
    phone.In(tan, April(6, 9, 0));
    phone.Out(tan, April(6, 13, 0), true);
    for (int day = 1; day <= 30; ++day) {
        const int weekday = April(day).ToDate().dayOfWeek();
        if (weekday > 5 || day == 10 || day == 11)
            continue;
        if (day != 15 && day != 22) {
            if (day == 3)
                phone.Day(aminah, day, 9, 30);
            else if (day == 18)
                phone.Day(aminah, day, 14, 0);
            else if (day == 4) {
                phone.In(aminah, April(day, 9, 0));
                phone.Out(aminah, April(day, 21, 0), true);
            } else if (day == 17) {
                // Two hours after work, the clock out not marked as overtime.
                phone.In(aminah, April(day, 9, 0));
                phone.Out(aminah, April(day, 20, 0));
            } else
                phone.Day(aminah, day);
        }
        if (day == 16 || day == 23 || (day >= 24 && day <= 26))
            continue;
        if (day == 5) {
            phone.In(tan, April(day, 9, 0));
            phone.Out(tan, April(day, 20, 0), true);
        } else if (day == 8)
            phone.In(tan, April(day, 9, 0));
        else
            phone.Day(tan, day);
    }
    standIn.ClockRepeats = 2;
    int logDialogs = 0;
    // The review puts Tan's open day to the officer at once: the clock out
    // is typed as the time he left, confirmed with Enter, and the day
    // recalculated.
    company.Dialogs().OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        ++logDialogs;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Time Attendance Log (1 error)"));
        auto* grid = Child<TGridView>(d, "gv");
        if (!grid)
            return false;
        TGridModel* m = grid->Model();
        EXPECT_EQ(m->RowCount(), 1);
        EXPECT_EQ(m->Value(0, QStringLiteral("Employee")).AsString(), tan);
        EXPECT_EQ(m->DisplayText(0, m->ColumnOf(QStringLiteral("ExpectedOutTime"))), QStringLiteral("06:00 PM"));
        const QModelIndex out = m->index(0, m->ColumnOf(QStringLiteral("AdjOutTime")));
        grid->Table()->setCurrentIndex(out);
        grid->Table()->edit(out);
        auto* typed = qobject_cast<QLineEdit*>(grid->Table()->indexWidget(out));
        if (!typed)
            return false;
        EXPECT_EQ(typed->text(), QStringLiteral("08/04/2024 06:00 PM")) << "the day's date and its expected clock out";
        typed->setText(QStringLiteral("06:00 PM"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(typed, &enter);
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Time Attendance Log (0 error)"));
        d.resize(1240, 300);
        TOffscreenKit::SavePng(&d, QStringLiteral("Scenario.HROfficer.ClockOut"), d.size());
        Child<QPushButton>(d, "btnRecalculate")->click();
        return d.result() == QDialog::Accepted;
    });
    syncAll();
    EXPECT_EQ(logDialogs, 1);
    auto* review = cloud->findChild<QWidget*>(QStringLiteral("fmTimeAttendance"));
    ASSERT_TRUE(review);
    auto* tabs = Child<QTabWidget>(*review, "pcTimeAttendance");
    const auto showTab = [&](const char* caption) { ScenarioShowTab(tabs, caption); };
    ScenarioShowTab(Child<QTabWidget>(*cloud, "PageControl1"), "Time Attendance");
    showTab("Log");
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.Review.Log"));
    // The company's default session, branch, department and the like show
    // as no code in every grid of the review, shown or not.
    for (const char* name : { "gvLogMaster", "gvLogDetails", "gvOTMaster", "gvOTDetails", "gvLeave" }) {
        const TGridModel* model = Child<TGridView>(*review, name)->Model();
        ASSERT_TRUE(model && model->RowCount() > 0) << name;
        for (int r = 0; r < model->RowCount(); ++r)
            for (int c = 0; c < int(model->Columns().size()); ++c)
                EXPECT_NE(model->DisplayText(r, c).trimmed(), QLatin1String("----")) << name << " " << model->Column(c).FieldName.toStdString();
    }
    const auto choose = ScenarioChoose;
    // Tan's absence on 23 April is unpaid leave; Aminah's half hour late
    // on 3 April is left as it is.
    showTab("Leave");
    auto* leaveGrid = Child<TGridView>(*review, "gvLeave");
    QStringList exceptions;
    for (int r = 0; r < leaveGrid->Model()->RowCount(); ++r)
        exceptions << QStringLiteral("%1 %2 %3 %4")
                          .arg(leaveGrid->Model()->Value(r, QStringLiteral("Employee")).AsString(),
                              leaveGrid->Model()->Value(r, QStringLiteral("TransDate")).AsDateTime().ToDate().toString(Qt::ISODate),
                              leaveGrid->Model()->DisplayText(r, leaveGrid->Model()->ColumnOf(QStringLiteral("ClockStatus"))),
                              leaveGrid->Model()->Value(r, QStringLiteral("AdjAllowable")).AsString());
    EXPECT_EQ(exceptions, QStringList({ "00001 2024-04-03 Late in 30", "00002 2024-04-23 Absent 480" }));
    choose(leaveGrid, tan, April(23), "Unpaid Leave", true);
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.Review.Leave"));
    // Aminah's 17 April: the Log says why its two hours after work are no
    // overtime, and the OT tab offers them.
    showTab("Log");
    auto* logGrid = Child<TGridView>(*review, "gvLogMaster");
    ASSERT_GE(RowOf(logGrid, aminah, April(17)), 0);
    logGrid->SetCurrentRow(RowOf(logGrid, aminah, April(17)));
    TOffscreenKit::ProcessEvents();
    const QString notMarked = QStringLiteral("120 minutes outside work are not overtime: the clock record was not marked Is OT. To pay them, "
                                             "choose Overtime for the day on the OT tab.");
    EXPECT_EQ(Child<QLabel>(*review, "lbLogNote")->text(), notMarked);
    EXPECT_TRUE(Child<QLabel>(*review, "lbLogNote")->isVisible());
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.Review.NotMarked"));
    // Every day of overtime is paid, the 17th's too: the last choice still
    // open in its drop-down when the officer presses "Update Payroll".
    showTab("OT");
    auto* otGrid = Child<TGridView>(*review, "gvOTMaster");
    otGrid->SetCurrentRow(RowOf(otGrid, aminah, April(17)));
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Child<QLabel>(*review, "lbOTNote")->text(), notMarked);
    choose(otGrid, aminah, April(17), "Overtime", true);
    EXPECT_EQ(otGrid->Model()->Value(RowOf(otGrid, aminah, April(17)), QStringLiteral("Unmarked")).AsInteger(), 0)
        << "marked and worked out again";
    EXPECT_EQ(otGrid->Model()->Value(RowOf(otGrid, aminah, April(17)), QStringLiteral("Action")).AsString(), QStringLiteral("Overtime"));
    choose(otGrid, aminah, April(4), "Overtime", true);
    choose(otGrid, aminah, April(10), "Overtime", true);
    choose(otGrid, tan, April(6), "Overtime", true);
    choose(otGrid, tan, April(5), "Overtime", false);
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.Review.OT"));
    ASSERT_TRUE(Child<QToolButton>(*cloud, "btnUpdate")->isVisible());
    // The company's wages type counts for no overtime as the overtime goes
    // to payroll (a new company's does; the officer unticked it, meaning to
    // pay overtime on an allowance he has not set up): it is priced from a
    // base of nothing, 0.00, for the run to price again.
    TScenarioRecords::Change(TSetup_PR::NewWages(), QStringLiteral("----"), { { QStringLiteral("OT"), TVariant(false) } });
    QStringList warnings;
    static QStringList* caught = nullptr;
    caught = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (caught)
            *caught << text;
    });
    syncAll();
    caught = nullptr;
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings.filter(QStringLiteral("Editor")), QStringList());
    EXPECT_EQ(Child<QLabel>(*cloud, "lbStatus")->toolTip(), QStringLiteral("Sync completed."));
    // The reviewed month stored: every record paired once (the repeats set
    // aside), each April work day of both employees a pair, Tan's 8 April
    // closed at 18:00; the overtime pending for payroll, in hours of its
    // code, and the absence as a day of unpaid leave.
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT InKey) FROM TA_LOG_PAIR")), QStringLiteral("42,35"));
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT AdjOutTime, WorkDuration FROM TA_LOG_PAIR WHERE Employee = '00002' AND TransDate = '2024-04-08'")),
        QStringLiteral("2024-04-08T18:00:00,540"));
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT Employee, TransDate, Code, WorkUnit, TimeInMinute, PayRate, Amount FROM PT_OT "
                                              "ORDER BY Employee, TransDate")),
        QStringLiteral("00001,2024-04-04,OT15,3,180,0,0;00001,2024-04-10,OT30,5,300,0,0;00001,2024-04-17,OT15,2,120,0,0;"
                       "00002,2024-04-05,OT15,2,120,0,0;00002,2024-04-06,OT20,4,240,0,0"));
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT Employee, TransDate, Code, LeaveDay FROM PT_UL ORDER BY TransDate")),
        QStringLiteral("00001,2024-04-22,UL,1;00002,2024-04-23,UL,1"));
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.Review.Updated"));
    const auto counts = [&] {
        return ScenarioRows(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM TA_LOG_PAIR), (SELECT COUNT(*) FROM TA_SUMMARY), (SELECT COUNT(*) FROM TA_TRANS), "
                                               "(SELECT COUNT(*) FROM PT_OT), (SELECT COUNT(*) FROM LV_APP), (SELECT SUM(WorkDuration) FROM TA_LOG_PAIR) FROM RDB$DATABASE"));
    };
    const QString stored = counts();

    // Aminah is to have a meal allowance of 20.00 for each day of two hours
    // of overtime or more: the shipped reward, made the company's own, on
    // her record.
    const QString meal = TDIYScripts::Create(company.Broker(), QStringLiteral("TA_REWARD"), QStringLiteral("Meal for two hours of OT"),
        TScriptResource::Text(QStringLiteral("Attendance.Reward.OT2H.Meal.pas")));
    TScenarioRecords::Change(TSetup_HR::NewEmployee(), aminah, { { QStringLiteral("AttendanceReward"), TVariant(meal) } });

    // The month end, the wages type still counting for no overtime: the
    // wizard reminds of Aminah's reward, not posted, and lists the overtime
    // that would be paid 0.00; the officer goes to set the base first.
    company.Dialogs().Answer(qb_Yes); // no final payroll of March
    company.Dialogs().Answer(qb_Yes); // on without the reward, posted later
    company.Dialogs().Answer(qb_No);  // the overtime of a base of nothing
    const qsizetype told = company.Dialogs().Texts().size();
    EXPECT_THROW(TScenarioPayroll::RunMonthEnd(2024, 4), EUserError);
    const QString rewardNotPosted = QStringLiteral(
        "No attendance reward of Apr 2024 is pending for these employees, though each has an attendance reward and days of attendance in the "
        "month:\r\n00001 Aminah binti Yusof\r\nTo pay what they earned, run Attendance Reward on the month's attendance summary (Time "
        "Attendance, Attendance Summary) and save it first.\r\nProcess now without their rewards?");
    EXPECT_EQ(company.Dialogs().Texts().mid(told),
        QStringList({ "You haven't processed Mar 2024 Final payroll.\r\nDo you still want to continue?", rewardNotPosted,
            "This overtime would be paid 0.00, because the overtime base of its employees is 0.00: neither their wages type nor a fixed "
            "allowance counts for overtime.\r\n00001 Aminah binti Yusof: OT15 3.00 hours on 04/04/2024, OT30 5.00 hours on 10/04/2024, OT15 2.00 hours "
            "on 17/04/2024\r\n"
            "00002 Tan Chee Keong: OT15 2.00 hours on 05/04/2024, OT20 4.00 hours on 06/04/2024\r\nTo pay it, tick OT on the employee's wages type (Maintain Wages) or fixed allowance, then process again.\r\n"
            "Process now and leave this overtime pending?" }));
    TScenarioRecords::Change(TSetup_PR::NewWages(), QStringLiteral("----"), { { QStringLiteral("OT"), TVariant(true) } });
    // A new company's default leave group prices a day of unpaid leave with
    // the shipped amount: the month's wages over the days of the month.
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT CalcAmount FROM LV_GROUP_DTL WHERE Code = '----' AND LeaveType = 'UL'")),
        QStringLiteral("{071681B0-49FF-434B-A65E-E43C58F57836}"));
    company.Dialogs().Answer(qb_Yes);
    company.Dialogs().Answer(qb_Yes);
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 4);
    const struct {
        const char* Name;
        Currency Overtime, UnpaidLeave, EE_EPF, ER_EPF, EE_SOCSO, ER_SOCSO, EIS, PCB, NetPay;
    } paid[] = {
        { "Aminah binti Yusof", Cur("281.25"), Cur("86.67"), Cur("278"), Cur("328"), Cur("13.75"), Cur("48.15"), Cur("5.50"), Cur("0"), Cur("2497.33") },
        { "Tan Chee Keong", Cur("110"), Cur("69.33"), Cur("223"), Cur("263"), Cur("10.75"), Cur("37.65"), Cur("4.30"), Cur("0"), Cur("1882.62") },
    };
    for (int i = 0; i < codes.size(); ++i) {
        const auto& e = paid[i];
        SCOPED_TRACE(e.Name);
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, run, codes[i]);
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        const auto item = [&](const char* type) {
            const IDSPtr row = db->Open(QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                { TVariant(run), TVariant(codes[i]), TVariant(QLatin1String(type)) });
            return row->Field(0)->AsCurrency();
        };
        EXPECT_EQ(item("OT"), e.Overtime);
        EXPECT_EQ(item("UL"), -e.UnpaidLeave);
        EXPECT_EQ(figure("EE"), e.EE_EPF);
        EXPECT_EQ(figure("ER"), e.ER_EPF);
        EXPECT_EQ(figure("SE"), e.EE_SOCSO);
        EXPECT_EQ(figure("SR"), e.ER_SOCSO);
        EXPECT_EQ(figure("IE"), e.EIS);
        EXPECT_EQ(figure("IR"), e.EIS);
        EXPECT_EQ(figure("TotalPCB"), e.PCB);
        EXPECT_EQ(figure("NP"), e.NetPay);
        if (i == 0)
            TOffscreenKit::SavePng(sheet->Window(), QStringLiteral("Scenario.HROfficer.PaySheet"));
    }
    // The payslips' leave tables carry the day of unpaid leave each took
    // (taken in the month and in the year; nothing entitled, brought
    // forward or left) beside the pay it took away.
    {
        auto* payslip = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(company, QStringLiteral("{AB6996A3-C43B-4D03-884D-55078D590692}")));
        ASSERT_TRUE(payslip);
        payslip->ReportRun().ParamForm()->findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(run));
        payslip->Run();
        QTemporaryDir printed;
        const QString pdf = QDir(printed.path()).filePath(QStringLiteral("payslips.pdf"));
        TReportRenderer renderer(payslip->ReportRun().Template(), payslip->ReportRun().DataProcessor()->GetDataItems());
        ASSERT_EQ(renderer.WritePdf(pdf), 2);
        renderer.PageImage(1).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Scenario.HROfficer.Payslip-page2.png")));
        const QStringList pages = ReportPdf::Text(pdf).split(u'\f');
        for (int i = 0; i < 2; ++i) {
            const QString page = pages.value(i).simplified();
            SCOPED_TRACE(paid[i].Name);
            EXPECT_TRUE(page.contains(QLatin1String(paid[i].Name))) << page.toStdString();
            const QString leave = page.mid(page.indexOf(QLatin1String("LEAVE Entitled")));
            EXPECT_TRUE(leave.contains(QLatin1String("Unpaid Leave 0.00 0.00 1.00 1.00 0.00"))) << leave.toStdString();
        }
    }

    // A second synchronisation after the month end, the service sending
    // every record again, the clock out completed on 8 April among them:
    // nothing is paired, stored or posted again, and nothing refused.
    const qsizetype toldBefore = company.Dialogs().Texts().size();
    syncAll();
    EXPECT_EQ(Child<QLabel>(*cloud, "lbStatus")->toolTip(), QStringLiteral("Sync completed."));
    EXPECT_EQ(counts(), stored);
    // 42 pairs and as many daily summaries: 35 with records (Aminah 19
    // days, Tan 16), the six days of whole-day leave and Tan's absence of 23
    // April; TA_TRANS: five overtime, the late arrival and the absence, and
    // no time off for the morning of 18 April; eight applications: the
    // seven entered and the unpaid leave of the absence. The minutes worked,
    // 09:00 to 18:00 a day being 540 (breaks not taken off): Aminah 14 such
    // days, 3 April from 09:30 (510), 4 April to 21:00 (720 less 180 of
    // overtime: 540), 17 April to 20:00 (660 less 120: 540) and the
    // afternoon of 18 April (240), 9,390; Tan 13 such days, 5 April to
    // 20:00 (660 less 120: 540) and 8 April closed at 18:00 (540), 8,100;
    // together 17,490. The hours of the holiday and the
    // Saturday, outside any session, are all overtime, none of them work.
    EXPECT_EQ(stored, QStringLiteral("42,42,7,5,8,17490"));
    EXPECT_EQ(company.Dialogs().Texts().mid(toldBefore).filter(QStringLiteral("was not taken")), QStringList());
    // The completed clock out went up with the time it was given, 18:00
    // local (10:00 UTC), never without one.
    const int64_t completedOut = db->Open(QStringLiteral("SELECT OutKey FROM TA_LOG_PAIR WHERE Employee = '00002' AND TransDate = '2024-04-08'"))
                                     ->Field(0)
                                     ->AsInt64();
    ASSERT_GT(completedOut, 0);
    EXPECT_EQ(standIn.Member(TCloudStandIn::TKind::ClockLog, companyID, completedOut, "transdate"), QByteArray("\"2024-04-08T10:00:00.000Z\""));
    // The review after the month end shows April's overtime as it was
    // paid, every day as Overtime, its note saying where it was paid; a
    // change of its action is refused in those words, and nothing is stored.
    showTab("OT");
    QStringList paidDays;
    for (int r = 0; r < otGrid->Model()->RowCount(); ++r)
        paidDays << QStringLiteral("%1 %2 %3")
                        .arg(otGrid->Model()->Value(r, QStringLiteral("Employee")).AsString(),
                            otGrid->Model()->Value(r, QStringLiteral("TransDate")).AsDateTime().ToDate().toString(Qt::ISODate),
                            otGrid->Model()->Value(r, QStringLiteral("Action")).AsString());
    EXPECT_EQ(paidDays, QStringList({ "00001 2024-04-04 Overtime", "00002 2024-04-05 Overtime", "00002 2024-04-06 Overtime", "00001 2024-04-10 Overtime",
                            "00001 2024-04-17 Overtime" }));
    otGrid->SetCurrentRow(RowOf(otGrid, aminah, April(4)));
    TOffscreenKit::ProcessEvents();
    const QString paidApril = QStringLiteral("The overtime of Aminah binti Yusof on 04/04/2024 was paid in the payroll of Apr 2024: it is no longer changed here.");
    EXPECT_EQ(Child<QLabel>(*review, "lbOTNote")->text(), paidApril);
    const qsizetype beforeCancel = company.Dialogs().Texts().size();
    choose(otGrid, aminah, April(4), "Cancelled", true);
    EXPECT_EQ(company.Dialogs().Texts().mid(beforeCancel), QStringList({ paidApril }));
    EXPECT_EQ(otGrid->Model()->Value(RowOf(otGrid, aminah, April(4)), QStringLiteral("Action")).AsString(), QStringLiteral("Overtime"));
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.SecondSync"));

    // April fetched again from the screen: nothing is stored twice.
    company.Dialogs().OnDialog(QStringLiteral("dlgFetchClockRecordsAgain"), [&](QDialog& d) {
        auto* from = d.findChild<QDateEdit*>(QStringLiteral("edFetchFrom"));
        auto* to = d.findChild<QDateEdit*>(QStringLiteral("edFetchTo"));
        if (!from || !to)
            return false;
        from->setDate(QDate(2024, 4, 1));
        to->setDate(QDate(2024, 4, 30));
        return true;
    });
    const qsizetype askedFromApril = standIn.Log().filter(QStringLiteral("datefrom=2024-04-01%2000:00:00")).size();
    for (int again = 0; again < 2; ++again) {
        QToolButton* shown = Child<QToolButton>(*cloud, "btnUpdate")->isVisible() ? Child<QToolButton>(*cloud, "btnUpdate") : Child<QToolButton>(*cloud, "btnSync");
        QAction* fetch = shown->menu()->findChild<QAction*>(QStringLiteral("miFetchAgain"));
        ASSERT_TRUE(fetch);
        ScenarioSync(*cloud, fetch);
        EXPECT_EQ(Child<QLabel>(*cloud, "lbStatus")->toolTip(), QStringLiteral("Sync completed."));
        EXPECT_EQ(counts(), stored) << "fetched again " << again + 1;
    }
    EXPECT_EQ(standIn.Log().filter(QStringLiteral("datefrom=2024-04-01%2000:00:00")).size(), askedFromApril + 2);

    // April's attendance summary as printed: the company's default session
    // prints as no code, never as "----".
    {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(company, QStringLiteral("{F40681D9-F22F-4DA8-A854-735F6A2793C5}")));
        ASSERT_TRUE(window);
        QWidget& pf = *window->ReportRun().ParamForm();
        Child<QDateEdit>(pf, "edDateFrom")->setDate(QDate(2024, 4, 1));
        Child<QDateEdit>(pf, "edDateTo")->setDate(QDate(2024, 4, 30));
        window->Run();
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("ta-summary.pdf"));
        TReportRenderer renderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems());
        EXPECT_GE(renderer.WritePdf(pdf), 1);
        renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Scenario.HROfficer.TASummary-page1.png")));
        const QString page = ReportPdf::PageText(pdf, 1).simplified();
        EXPECT_TRUE(page.contains(QLatin1String("Aminah binti Yusof"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QLatin1String("----"))) << page.toStdString();
        // On screen the day's type is a word, lined up as text.
        window->Pages()->setCurrentWidget(window->DataForm());
        TOffscreenKit::ProcessEvents();
        TGridView* grid = window->DataForm()->findChild<TGridView*>();
        ASSERT_TRUE(grid && grid->Model());
        EXPECT_EQ(ScenarioAlignedRight(*grid->Model(), "DayType"), std::optional<bool>(false));
        TOffscreenKit::SavePng(window, QStringLiteral("Scenario.HROfficer.TASummary"));

        // Aminah's reward of April, worked out after April is paid: the days
        // of two hours of overtime or more, 4, 10 and 17 April, a meal each.
        // April's payroll is closed, so they go to the same days of May.
        int reviewed = 0;
        company.Dialogs().OnDialog(QStringLiteral("fmAttendanceReward"), [&](QDialog& d) {
            auto* rows = Child<QTableWidget>(d, "gv");
            if (!rows || reviewed++ > 0)
                return false;
            const auto column = [rows](const char* caption) {
                for (int c = 0; c < rows->columnCount(); ++c)
                    if (rows->horizontalHeaderItem(c)->text() == QLatin1String(caption))
                        return c;
                return -1;
            };
            QStringList shown;
            for (int r = 0; r < rows->rowCount(); ++r)
                shown << rows->item(r, column("Employee"))->text() + u' ' + rows->item(r, column("Post Date"))->text();
            EXPECT_EQ(shown, QStringList({ "00001 04/04/2024", "00001 10/04/2024", "00001 17/04/2024" })) << "review " << reviewed;
            // Saved before a code is chosen: told, and the rows stay; then
            // the company's default allowance.
            Child<QPushButton>(d, "btnSave")->click();
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_TRUE(Child<TLookupEdit>(d, "edAllowance")->SetValue(QStringLiteral("----")));
            TOffscreenKit::SavePng(&d, QStringLiteral("Scenario.HROfficer.Reward"), d.size());
            Child<QPushButton>(d, "btnSave")->click();
            return d.result() == QDialog::Accepted;
        });
        const qsizetype beforeReward = company.Dialogs().Texts().size();
        company.Dialogs().Answer(qb_OK);  // the code to choose
        company.Dialogs().Answer(qb_Yes); // to May
        Child<QPushButton>(*window->DataForm(), "btnAttendanceReward")->click();
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(company.Dialogs().Texts().mid(beforeReward),
            QStringList({ "Choose the Allowance Code the rewards are paid under, then save again.",
                "The payroll of these rewards' months is already closed, so they cannot be posted there:\r\n3 of Apr 2024 to May 2024\r\n"
                          "Post them on the same days of the month named? No returns to the review, the rewards kept, to change their post dates.",
                "Pending transactions are saved." }));
        EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT Employee, PostDate, WorkUnit, Rate FROM PT_AL ORDER BY PostDate")),
            QStringLiteral("00001,2024-05-04,1,20;00001,2024-05-10,1,20;00001,2024-05-17,1,20"));
    }
    // The month's attendance transactions and what became of them: the
    // reasons in words at the left, the minutes at the right.
    {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(company, QStringLiteral("{74338447-0734-480A-BE40-EC689EE48B37}")));
        ASSERT_TRUE(window);
        QWidget& pf = *window->ReportRun().ParamForm();
        Child<QDateEdit>(pf, "edDateFrom")->setDate(QDate(2024, 4, 1));
        Child<QDateEdit>(pf, "edDateTo")->setDate(QDate(2024, 4, 30));
        auto* actions = Child<QListWidget>(pf, "clbAction");
        for (int i = 0; i < actions->count(); ++i)
            actions->item(i)->setCheckState(Qt::Checked);
        window->Run();
        window->Pages()->setCurrentWidget(window->DataForm());
        TOffscreenKit::ProcessEvents();
        TGridView* grid = window->DataForm()->findChild<TGridView*>();
        ASSERT_TRUE(grid && grid->Model());
        const TGridModel& rows = *grid->Model();
        ASSERT_EQ(rows.RowCount(), 7);
        QStringList reasons;
        for (int r = 0; r < rows.RowCount(); ++r)
            reasons << rows.DisplayText(r, rows.ColumnOf(QStringLiteral("TransType")));
        reasons.sort();
        EXPECT_EQ(reasons, QStringList({ "Absent", "Late in", "OT", "OT", "OT", "OT", "OT" }));
        for (const auto& [field, right] : { std::pair { "TransType", false }, std::pair { "PIType", false }, std::pair { "AdjAllowable", true } })
            EXPECT_EQ(ScenarioAlignedRight(rows, field), std::optional<bool>(right)) << field;
        TOffscreenKit::SavePng(window, QStringLiteral("Scenario.HROfficer.TAUnassigned"));
    }
}

// July 2024 of one employee, Aminah (wages 2,080.00), on the company's
// default session (09:00 to 18:00) and an overtime rule after work from
// 18:00 at 1.5, her clock records brought from the cloud by the screen's
// whole synchronisation and each run's overtime reviewed on the OT tab,
// the clerk choosing in its Action column:
// - 8 July, 09:00 to 20:30 marked overtime (150 minutes after 18:00), the
//   pair sent again in the same download under keys 8001 and 8002: one
//   pair, one day of 150 minutes, the two repeats named;
// - 9 July, 09:00 to 19:45 (105 minutes), given to payroll; then its pair
//   sent again under 8003 and 8004 beside a later pair the phone uploaded
//   late, 20:00 to 21:00 (60 minutes): the repeats named, the day offered
//   as a whole, 165 minutes, and given to payroll so, its 105 minutes'
//   pending item going with the row it was made of;
// - after the month end, a pair of 9 July from 21:30 to 22:30 (60
//   minutes): the overtime paid stays as it is and the new hour goes to
//   August, beside it.
// Worked by hand: the hourly rate is 2,080 / 208 = 10.00, overtime at 1.5
// is 15.00 an hour: 2.5 + 1.75 + 1 hours = 78.75 (paid twice, 8 July alone
// would have added 37.50, 9 July's 105 minutes 26.25). EPF on the wages
// (band to 2,080): 11% 228.80 -> 229.00; SOCSO and EIS on 2,158.75
// (2,100.01 to 2,200.00): 0.5% and 0.2% of 2,150: 10.75 and 4.30; PCB
// none. Net pay 2,080.00 + 78.75 - 229.00 - 10.75 - 4.30 = 1,914.70.
TEST(ScenarioHROfficer, AClockRecordSentAgainUnderAnotherKeyAndADayOfOvertimeWrittenAgainArePaidOnce)
{
    TOffscreenKit::App();
    TScenarioCloud service;
    TCloudStandIn& standIn = service.StandIn;
    const auto july = [](int day, int hour = 0, int minute = 0) { return TDateTime::EncodeDateTime(2024, 7, day, hour, minute, 0); };
    TScenarioCompany::TFirstStart start;
    start.Today = july(1);
    TScenarioCompany company(start);
    const IDBConnectionPtr db = company.Db();
    const QString aminah = ScenarioAminahsCompany("2080");
    ScenarioWorkSchedule({ aminah });
    TScenarioRecords::New(TSetup_PR::NewOvertime(), { { QStringLiteral("Code"), TVariant(QStringLiteral("OT15")) },
                                                        { QStringLiteral("Description"), TVariant(QStringLiteral("Overtime 1.5")) },
                                                        { QStringLiteral("Rate"), TVariant(TBcd::Parse(u"1.5")) },
                                                        { QStringLiteral("UnitType"), TVariant(QStringLiteral("H")) } });
    const QString afterWork = ScenarioTierRule(company, 18, 240, "After work from 18:00");
    TScenarioRecords::Change(TSetup_TA::NewWorkOT(), QStringLiteral("----"), {}, [&](IBO& workOT) {
        TScenarioRecords::AddDetailRow(workOT, QStringLiteral("WorkOTDetail"),
            { { QStringLiteral("DayType"), TVariant(3) }, { QStringLiteral("OTPeriod"), TVariant(3) }, { QStringLiteral("Session"), TVariant(QStringLiteral("----")) },
                { QStringLiteral("OT1"), TVariant(QStringLiteral("OT15")) }, { QStringLiteral("MinOT"), TVariant(30) },
                { QStringLiteral("OTRule"), TVariant(afterWork) } });
    });

    auto* cloud = TScenarioScreens::Open(QStringLiteral("Payroll.Cloud.Form"));
    ASSERT_TRUE(cloud);
    ScenarioSync(*cloud);
    const int64_t companyID = TBOBinding::New(TPersistenceClass::Single, company.Broker(), QStringLiteral("Payroll.Profile.OPF"))
                                  ->Load()
                                  ->GetFieldValue(QStringLiteral("CompanyID"))
                                  .AsInt64();
    ASSERT_GT(companyID, 0);
    auto* review = cloud->findChild<QWidget*>(QStringLiteral("fmTimeAttendance"));
    ASSERT_TRUE(review);
    auto* otGrid = Child<TGridView>(*review, "gvOTMaster");
    // The OT tab's days, each "day minutes action" with the minutes of its
    // rows as the details grid lists them.
    const auto offered = [&] {
        ScenarioShowTab(Child<QTabWidget>(*cloud, "PageControl1"), "Time Attendance");
        ScenarioShowTab(Child<QTabWidget>(*review, "pcTimeAttendance"), "OT");
        QStringList days;
        TGridModel* m = otGrid->Model();
        for (int r = 0; r < m->RowCount(); ++r) {
            otGrid->SetCurrentRow(r);
            TOffscreenKit::ProcessEvents();
            const TGridModel* details = Child<TGridView>(*review, "gvOTDetails")->Model();
            QStringList minutes;
            for (int d = 0; d < details->RowCount(); ++d)
                minutes << details->Value(d, QStringLiteral("AdjAllowable")).AsString();
            days << QStringLiteral("%1 %2 %3").arg(m->Value(r, QStringLiteral("TransDate")).AsDateTime().ToDate().toString(QStringLiteral("d")),
                minutes.join(u'+'), m->Value(r, QStringLiteral("Action")).AsString());
        }
        return days;
    };
    const auto told = [&](qsizetype from) { return company.Dialogs().Texts().mid(from).filter(QStringLiteral("Clock record")); };
    const auto repeats = [&](int64_t key, const char* kind, const QString& at, int64_t of) {
        return QStringLiteral("Clock record %1 of the cloud service was not taken: it repeats %2's clock %3 at %4, taken already as clock record %5")
            .arg(key)
            .arg(QStringLiteral("Aminah binti Yusof"), QLatin1String(kind), at)
            .arg(of);
    };
    // The day's overtime in TA_TRANS beside the pending item each row made:
    // "day minutes action pending minutes", and every pending item made of
    // attendance is one of those rows'.
    const auto overtime = [&] {
        EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT COUNT(*) FROM PT_OT P WHERE P.SourceKey IS NOT NULL AND NOT EXISTS "
                                                  "(SELECT 1 FROM TA_TRANS T WHERE T.AutoKey = P.SourceKey)")),
            QStringLiteral("0"))
            << "a pending item whose attendance row is gone";
        return ScenarioRows(db, QStringLiteral("SELECT EXTRACT(DAY FROM T.TransDate) || ' ' || T.AdjAllowable || ' ' || TRIM(COALESCE(T.PIType, '')) || ' ' "
                                               "|| COALESCE(CAST(P.TimeInMinute AS INTEGER), '-') FROM TA_TRANS T LEFT OUTER JOIN PT_OT P ON P.SourceKey = T.AutoKey "
                                               "WHERE T.TransType = 1 ORDER BY T.TransDate, T.AdjAllowable DESC, P.PostDate"));
    };

    // 10 July: the week of 1 July worked 09:00 to 18:00, and 8 and 9 July.
    std::optional<TAppClockOverride> clock(std::in_place, july(10, 10));
    TScenarioClock phone(standIn, companyID, 7);
    for (int day = 1; day <= 5; ++day)
        phone.Day(aminah, day);
    const int64_t in8 = phone.In(aminah, july(8, 9)), out8 = phone.Out(aminah, july(8, 20, 30), true);
    phone.In(aminah, july(8, 9), 8001);
    phone.Out(aminah, july(8, 20, 30), true, 8002);
    const int64_t in9 = phone.In(aminah, july(9, 9)), out9 = phone.Out(aminah, july(9, 19, 45), true);
    qsizetype before = company.Dialogs().Texts().size();
    ScenarioSync(*cloud);
    EXPECT_EQ(told(before), QStringList { QStringLiteral("The synchronisation went through; of what the cloud service sent, these need your attention:\n") +
                                          repeats(8001, "in", QStringLiteral("08/07/2024 09:00 AM"), in8) + u'\n' +
                                          repeats(8002, "out", QStringLiteral("08/07/2024 08:30 PM"), out8) });
    EXPECT_EQ(offered(), QStringList({ "8 150 Unassigned", "9 105 Unassigned" }));
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.RepeatedPair"));
    ScenarioChoose(otGrid, aminah, july(8), "Overtime");
    ScenarioChoose(otGrid, aminah, july(9), "Overtime");

    // The choices stored at the next run, which brings 9 July's pair again
    // under other keys and the hour the phone uploaded late.
    clock.emplace(july(10, 11));
    phone.In(aminah, july(9, 9), 8003);
    phone.Out(aminah, july(9, 19, 45), true, 8004);
    phone.In(aminah, july(9, 20));
    phone.Out(aminah, july(9, 21), true);
    before = company.Dialogs().Texts().size();
    ScenarioSync(*cloud);
    EXPECT_EQ(overtime(), QStringLiteral("8 150 OT 150;9 105 OT 105"));
    EXPECT_EQ(told(before), QStringList { QStringLiteral("The synchronisation went through; of what the cloud service sent, these need your attention:\n") +
                                          repeats(8003, "in", QStringLiteral("09/07/2024 09:00 AM"), in9) + u'\n' +
                                          repeats(8004, "out", QStringLiteral("09/07/2024 07:45 PM"), out9) });
    EXPECT_EQ(offered(), QStringList({ "8 150 Overtime", "9 105+60 Unassigned" }))
        << "the day as a whole, its decided minutes undecided again; the day left alone as it was decided";
    otGrid->SetCurrentRow(RowOf(otGrid, aminah, july(9)));
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Child<QLabel>(*review, "lbOTNote")->text(),
        QStringLiteral("105 minutes of this day's overtime were decided before its later clock records came: choose its action again, for all of its 165 minutes."));
    TOffscreenKit::SavePng(cloud, QStringLiteral("Scenario.HROfficer.DayDecidedAgain"));
    ScenarioChoose(otGrid, aminah, july(9), "Overtime");
    clock.emplace(july(10, 12));
    ScenarioSync(*cloud);
    EXPECT_EQ(overtime(), QStringLiteral("8 150 OT 150;9 105 OT 105;9 60 OT 60"));
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT EXTRACT(DAY FROM TransDate), COUNT(*) FROM TA_LOG_PAIR WHERE TransDate >= '2024-07-08' "
                                              "GROUP BY TransDate ORDER BY TransDate")),
        QStringLiteral("8,1;9,2"));
    // 8 July: 09:00 to 20:30, 690 minutes, 540 of work and 150 of
    // overtime; 9 July: 09:00 to 19:45 and 20:00 to 21:00, 705 minutes, 540
    // of work and 105 + 60 of overtime.
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT EXTRACT(DAY FROM TransDate), TotalWork, TotalOT FROM TA_SUMMARY WHERE TransDate >= '2024-07-08' "
                                              "ORDER BY TransDate")),
        QStringLiteral("8,540,150;9,540,165"));

    company.Dialogs().Answer(qb_Yes); // no final payroll of June
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 7);
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = %1 AND PIType = 'OT'").arg(run)), QStringLiteral("78.75"));
    {
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, run, aminah);
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        EXPECT_EQ(figure("EE"), Cur("229"));
        EXPECT_EQ(figure("SE"), Cur("10.75"));
        EXPECT_EQ(figure("IE"), Cur("4.30"));
        EXPECT_EQ(figure("TotalPCB"), Cur("0"));
        EXPECT_EQ(figure("NP"), Cur("1914.70"));
    }

    // Another late hour of 9 July once July is paid: offered alone, posted
    // on 9 August, the paid overtime of the day left as it was; 8 July shows
    // as paid.
    clock.emplace(july(10, 14));
    phone.In(aminah, july(9, 21, 30));
    phone.Out(aminah, july(9, 22, 30), true);
    ScenarioSync(*cloud);
    EXPECT_EQ(offered(), QStringList({ "8 150 Overtime", "9 60 Unassigned" }));
    otGrid->SetCurrentRow(RowOf(otGrid, aminah, july(8)));
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Child<QLabel>(*review, "lbOTNote")->text(),
        QStringLiteral("The overtime of Aminah binti Yusof on 08/07/2024 was paid in the payroll of Jul 2024: it is no longer changed here."));
    EXPECT_EQ(otGrid->Model()->Value(RowOf(otGrid, aminah, july(9)), QStringLiteral("PostDate")).AsDateTime().DateOnly(), TDateTime::EncodeDate(2024, 8, 9));
    ScenarioChoose(otGrid, aminah, july(9), "Overtime");
    clock.emplace(july(10, 15));
    ScenarioSync(*cloud);
    EXPECT_EQ(overtime(), QStringLiteral("8 150 OT 150;9 105 OT 105;9 60 OT 60;9 60 OT 60"));
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT P.PostDate, P.TimeInMinute, B.PRKey FROM PT_OT P LEFT OUTER JOIN PT_TRANS B ON "
                                              "(B.TransKey = P.TransKey AND B.PIType = 'OT') WHERE P.TransDate = '2024-07-09' ORDER BY P.PostDate, P.TimeInMinute")),
        QStringLiteral("2024-07-09,60,%1;2024-07-09,105,%1;2024-08-09,60,").arg(run));

    // 8 and 9 July fetched again: the records sent again under other keys
    // were named when first met, and are not named again; nothing is stored
    // twice.
    company.Dialogs().OnDialog(QStringLiteral("dlgFetchClockRecordsAgain"), [&](QDialog& d) {
        auto* from = d.findChild<QDateEdit*>(QStringLiteral("edFetchFrom"));
        auto* to = d.findChild<QDateEdit*>(QStringLiteral("edFetchTo"));
        if (!from || !to)
            return false;
        from->setDate(QDate(2024, 7, 8));
        to->setDate(QDate(2024, 7, 9));
        return true;
    });
    clock.emplace(july(10, 16));
    before = company.Dialogs().Texts().size();
    QToolButton* shown = Child<QToolButton>(*cloud, "btnUpdate")->isVisible() ? Child<QToolButton>(*cloud, "btnUpdate") : Child<QToolButton>(*cloud, "btnSync");
    QAction* fetch = shown->menu()->findChild<QAction*>(QStringLiteral("miFetchAgain"));
    ASSERT_TRUE(fetch);
    ScenarioSync(*cloud, fetch);
    EXPECT_EQ(told(before), QStringList());
    EXPECT_EQ(overtime(), QStringLiteral("8 150 OT 150;9 105 OT 105;9 60 OT 60;9 60 OT 60"));
}

// The cloud's download for March's month end sends claim 35 (Medical,
// 120.00, of 10 March) twice: the preview lists it once, it is posted as
// one pending claim, the clerk is told of the repeat by its key, employee
// and amount, and the run pays 120.00 of claims, not 240.00.
TEST(ScenarioHROfficer, AClaimTheServiceSendsTwiceIsPaidOnce)
{
    TOffscreenKit::App();
    TScenarioCloud service;
    TCloudStandIn& standIn = service.StandIn;
    TScenarioCompany company;
    const IDBConnectionPtr db = company.Db();
    const QString aminah = ScenarioAminahsCompany("2600");
    TScenarioHR::AddCode(TSetup_PR::NewClaim(), QStringLiteral("MED"), QStringLiteral("Medical"));

    // The first synchronisation registers the company with the service.
    auto* cloud = TScenarioScreens::Open(QStringLiteral("Payroll.Cloud.Form"));
    ASSERT_TRUE(cloud);
    Child<QToolButton>(*cloud, "btnSync")->click();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    TOffscreenKit::ProcessEvents();
    while (!Child<QToolButton>(*cloud, "btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const int64_t companyID = TBOBinding::New(TPersistenceClass::Single, company.Broker(), QStringLiteral("Payroll.Profile.OPF"))
                                  ->Load()
                                  ->GetFieldValue(QStringLiteral("CompanyID"))
                                  .AsInt64();
    ASSERT_GT(companyID, 0);

    standIn.Put(TCloudStandIn::TKind::Claim, companyID,
        QStringLiteral(R"({"autokey":35,"status":1,"postdate":"2024-03-10T00:00:00.000Z","entrydate":null,"transdate":null,"employee":"%1",)"
                       R"("picode":"MED","description":"Klinik Kesihatan","ref1":null,"ref2":null,"amount":"120.00","note":null,"attachments":null,)"
                       R"("lastmodified":1})")
            .arg(aminah)
            .toUtf8());
    standIn.ClaimRepeats = 2;
    int previewRows = -1;
    company.Dialogs().OnDialog(QStringLiteral("fmCloudPendingClaimPreview"), [&](QDialog& d) {
        d.resize(TOffscreenKit::CaptureSize);
        d.show();
        TOffscreenKit::ProcessEvents();
        previewRows = d.findChild<TGridView*>() ? d.findChild<TGridView*>()->Model()->RowCount() : -1;
        TOffscreenKit::SavePng(&d, QStringLiteral("Scenario.HROfficer.ClaimPreview"));
        return true;
    });
    const qsizetype told = company.Dialogs().Texts().size();
    company.Dialogs().Answer(qb_Yes); // no final payroll of February
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    EXPECT_EQ(previewRows, 1);
    EXPECT_EQ(company.Dialogs().Texts().mid(told).filter(QStringLiteral("cloud service")),
        QStringList { "These claims of the cloud service were not posted:\nClaim 35 of the cloud service (" + aminah
            + ", 120.00) came 2 times in one download; it is taken once." });
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT Employee, Code, Amount, Cloud_AutoKey FROM PT_CL")), aminah + QStringLiteral(",MED,120,35"));
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = %1 AND PIType = 'CL'").arg(run)), QStringLiteral("120"));
}

// Half a day of unpaid leave on 6 March, applied for and approved in the
// cloud, is taken at a synchronisation whose reports of it never reach the
// service (it answers them and forgets them, the application staying
// approved); the officer then resyncs, and the service sends it approved
// again. The register holds the half day once, under its key, and March's
// month end deducts half a day of the default wages: 2,600.00 / 31 days x
// 0.5 = 41.94, not a whole day's 83.87.
TEST(ScenarioHROfficer, AHalfDaySentAgainAfterAResyncIsTakenOnce)
{
    TOffscreenKit::App();
    TScenarioCloud service;
    TCloudStandIn& standIn = service.StandIn;
    TScenarioCompany company;
    const IDBConnectionPtr db = company.Db();
    const QString aminah = ScenarioAminahsCompany("2600");

    auto* cloud = TScenarioScreens::Open(QStringLiteral("Payroll.Cloud.Form"));
    ASSERT_TRUE(cloud);
    const auto sync = [&](QAction* resync = nullptr) {
        if (resync)
            resync->trigger();
        else
            Child<QToolButton>(*cloud, "btnSync")->click();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        TOffscreenKit::ProcessEvents();
        while (!Child<QToolButton>(*cloud, "btnSync")->isEnabled() && std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int i = 0; i < 3; ++i)
            TOffscreenKit::ProcessEvents();
    };
    sync();
    const int64_t companyID = TBOBinding::New(TPersistenceClass::Single, company.Broker(), QStringLiteral("Payroll.Profile.OPF"))
                                  ->Load()
                                  ->GetFieldValue(QStringLiteral("CompanyID"))
                                  .AsInt64();
    ASSERT_GT(companyID, 0);
    standIn.Put(TCloudStandIn::TKind::LeaveApp, companyID,
        QStringLiteral(R"({"autokey":85,"employee":"%1","leavedate":"2024-03-06T00:00:00.000Z","postdate":"2024-03-04T00:00:00.000Z",)"
                       R"("description":"Half day","leavetype":"UL","leaveday":"0.5","leavefrom":null,"leaveto":null,"sign":null,)"
                       R"("source_dockey":null,"status":1,"attachments":null})")
            .arg(aminah)
            .toUtf8());
    // Downloaded; taken at the next synchronisation, whose reports are lost.
    sync();
    standIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb == "POST" && route == u"leaveapps/packets")
            return TLoopbackHttpServer::Json("{\"leaveapps\":[]}");
        return std::nullopt;
    });
    sync();
    standIn.Answer({});
    const QString once = QStringLiteral("2024-03-06,UL,0.5,85");
    const QString lv = QStringLiteral("SELECT LeaveDate, LeaveType, LeaveDay, Cloud_AutoKey FROM LV_APP WHERE Code = '%1' ORDER BY DocKey").arg(aminah);
    ASSERT_EQ(ScenarioRows(db, lv), once);
    ASSERT_EQ(standIn.Member(TCloudStandIn::TKind::LeaveApp, companyID, 85, "status"), QByteArray("1"));

    QToolButton* shown = Child<QToolButton>(*cloud, "btnSync");
    QAction* resync = shown->menu() ? shown->menu()->findChild<QAction*>(QStringLiteral("miResync")) : nullptr;
    ASSERT_TRUE(resync);
    const qsizetype told = company.Dialogs().Texts().size();
    sync(resync);
    sync();
    EXPECT_EQ(ScenarioRows(db, lv), once);
    EXPECT_EQ(company.Dialogs().Texts().mid(told).filter(QStringLiteral("not taken")), QStringList());
    EXPECT_EQ(standIn.Member(TCloudStandIn::TKind::LeaveApp, companyID, 85, "status"), QByteArray("4"));

    company.Dialogs().Answer(qb_Yes); // no final payroll of February
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = %1 AND PIType = 'UL'").arg(run)), QStringLiteral("-41.94"));
}

// The attendance software's export of 8 and 9 April and then its export of
// 9 and 10 April, each a meal allowance of 50.00 a day, imported through
// the Click Time Attendance screen: the second names 9 April's record as
// in payroll already and, answered Yes, takes 10 April's only; the second
// export again with other line endings takes nothing. April's month end
// pays three days of meals: 3 x 50.00 = 150.00, not 200.00.
TEST(ScenarioHROfficer, OverlappingAttendanceExportsPayEachDayOnce)
{
    TOffscreenKit::App();
    TScenarioCompany::TFirstStart start;
    start.Today = April(30);
    TScenarioCompany company(start);
    const IDBConnectionPtr db = company.Db();
    TScenarioEmployee e;
    e.Name = QStringLiteral("Aminah binti Yusof");
    e.NewIC = QStringLiteral("940115105678");
    e.MaritalStatus = QStringLiteral("S");
    e.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
    e.Wages = Cur("2600");
    const QString aminah = TScenarioHR::AddEmployee(e);
    TScenarioPayroll::AddAllowance({ QStringLiteral("MEAL"), QStringLiteral("Meal Allowance"), Cur("50") });

    QTemporaryDir folder;
    const auto exported = [&](const char* name, const QStringList& days, const QByteArray& lineEnd) {
        std::vector<std::pair<QString, QString>> rows;
        for (const QString& day : days)
            rows.emplace_back(aminah, day);
        return TScenarioPayroll::WriteMealExport(folder.filePath(QLatin1String(name)), rows, lineEnd);
    };
    QWidget* screen = TScenarioScreens::Run(company, QStringLiteral("{1752326E-B8A2-4814-BC78-5FEDE67B6DCB}"));
    ASSERT_TRUE(screen);
    const auto import = [&](const QString& zip) {
        Child<QLineEdit>(*screen, "edFile")->setText(zip);
        Child<QPushButton>(*screen, "btnOpen")->click();
        TOffscreenKit::ProcessEvents();
        Child<QPushButton>(*screen, "btnExecute")->click();
        TOffscreenKit::ProcessEvents();
    };
    const auto meals = [&] {
        return ScenarioRows(db, QStringLiteral("SELECT PostDate, Rate FROM PT_AL WHERE Employee = '%1' AND Code = 'MEAL' ORDER BY PostDate").arg(aminah));
    };
    import(exported("a.zip", { "2024-04-08", "2024-04-09" }, "\r\n"));
    EXPECT_EQ(meals(), QStringLiteral("2024-04-08,50;2024-04-09,50"));
    qsizetype told = company.Dialogs().Texts().size();
    company.Dialogs().Answer(qb_Yes);
    const QString b = exported("b.zip", { "2024-04-09", "2024-04-10" }, "\r\n");
    import(b);
    TOffscreenKit::SavePng(screen, QStringLiteral("Scenario.HROfficer.ClickImport"));
    EXPECT_EQ(company.Dialogs().Texts().mid(told),
        (QStringList { "Of the 2 records of this archive, payroll holds 1 already (imported before, from this export or another, or entered by hand):\n"
                       "pending.allowance.csv, row 1: "
                + aminah + " Aminah binti Yusof, 09/04/2024, MEAL\nImport only the records it lacks (1)? Those it holds are not imported again.",
            "Import done: records written: 1." }));
    EXPECT_EQ(meals(), QStringLiteral("2024-04-08,50;2024-04-09,50;2024-04-10,50"));
    told = company.Dialogs().Texts().size();
    import(exported("b-lf.zip", { "2024-04-09", "2024-04-10" }, "\n"));
    ASSERT_EQ(company.Dialogs().Texts().size(), told + 1);
    EXPECT_TRUE(company.Dialogs().Texts().back().startsWith(QStringLiteral("Payroll holds every record of this archive already (2;")));
    EXPECT_EQ(meals(), QStringLiteral("2024-04-08,50;2024-04-09,50;2024-04-10,50"));

    company.Dialogs().Answer(qb_Yes); // no final payroll of March
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 4);
    EXPECT_EQ(ScenarioRows(db, QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = %1 AND PIType = 'AL'").arg(run)), QStringLiteral("150"));
}

namespace {
// July 2024 of Aminah (RM 2,080 a month, 10.00 an hour: 26 days of 8 hours)
// on a company the program made, her overtime after work from 18:00 by a
// rule of tiers, OT15 at 1.5 and OT20 at 2.0 (UnitType hours), the cloud
// screen open and synchronised once; the phone's records of 1 to 5 and 8
// July, 09:00 to 18:00. The clock stands on 10 July at 10:00.
struct TScenarioOvertimeJuly {
    TScenarioCloud Service;
    TScenarioCompany Company { Start() };
    IDBConnectionPtr Db;
    QString Aminah;
    QWidget* Cloud = nullptr;
    QWidget* Review = nullptr;
    TGridView* OTGrid = nullptr;
    std::optional<TAppClockOverride> Clock;
    std::unique_ptr<TScenarioClock> Phone;

    static TScenarioCompany::TFirstStart Start()
    {
        TOffscreenKit::App();
        TScenarioCompany::TFirstStart start;
        start.Today = July(1);
        return start;
    }
    static TDateTime July(int day, int hour = 0, int minute = 0) { return TDateTime::EncodeDateTime(2024, 7, day, hour, minute, 0); }

    // The rule's tiers: MaxOT1 minutes at OT15, then MaxOT2 at OT20 (0:
    // none); the minutes beyond them are left out.
    TScenarioOvertimeJuly(int maxOT1, int maxOT2)
    {
        Db = Company.Reader();
        Aminah = ScenarioAminahsCompany("2080");
        ScenarioWorkSchedule({ Aminah });
        for (const auto& [code, rate] : { std::pair { "OT15", "1.5" }, std::pair { "OT20", "2.0" } })
            TScenarioRecords::New(TSetup_PR::NewOvertime(),
                { { QStringLiteral("Code"), TVariant(QString::fromLatin1(code)) },
                    { QStringLiteral("Description"), TVariant(QStringLiteral("Overtime %1").arg(QLatin1String(rate))) },
                    { QStringLiteral("Rate"), TVariant(TBcd::Parse(QString::fromLatin1(rate))) }, { QStringLiteral("UnitType"), TVariant(QStringLiteral("H")) } });
        const auto tier = std::make_shared<TScriptParams_OTRule_Tier>();
        tier->SetOTStart(TASession::TimeOfDay(18, 0));
        tier->SetMaxOT1(maxOT1);
        tier->SetMaxOT2(maxOT2);
        tier->SetAllowAdHoc(false);
        tier->SetOTRuleOption(or_Tier);
        const QString rule = TDIYScripts::Create(Company.Broker(), QStringLiteral("TA_OT_RULE"), QStringLiteral("After work from 18:00"),
            TWorkOTRule_Script::GetScript(IScriptParams_OTRule_TierPtr(tier)));
        TScenarioRecords::Change(TSetup_TA::NewWorkOT(), QStringLiteral("----"), {}, [&](IBO& workOT) {
            TScenarioFields detail { { QStringLiteral("DayType"), TVariant(3) }, { QStringLiteral("OTPeriod"), TVariant(3) },
                { QStringLiteral("Session"), TVariant(QStringLiteral("----")) }, { QStringLiteral("OT1"), TVariant(QStringLiteral("OT15")) } };
            if (maxOT2)
                detail.emplace_back(QStringLiteral("OT2"), TVariant(QStringLiteral("OT20")));
            detail.emplace_back(QStringLiteral("MinOT"), TVariant(30));
            detail.emplace_back(QStringLiteral("OTRule"), TVariant(rule));
            TScenarioRecords::AddDetailRow(workOT, QStringLiteral("WorkOTDetail"), detail);
        });
        Cloud = TScenarioScreens::Open(QStringLiteral("Payroll.Cloud.Form"));
        if (!Cloud)
            throw EUserError(QStringLiteral("no cloud screen"));
        ScenarioSync(*Cloud);
        const int64_t companyID = TBOBinding::New(TPersistenceClass::Single, Company.Broker(), QStringLiteral("Payroll.Profile.OPF"))
                                      ->Load()
                                      ->GetFieldValue(QStringLiteral("CompanyID"))
                                      .AsInt64();
        Review = Cloud->findChild<QWidget*>(QStringLiteral("fmTimeAttendance"));
        OTGrid = Review ? Review->findChild<TGridView*>(QStringLiteral("gvOTMaster")) : nullptr;
        if (!OTGrid)
            throw EUserError(QStringLiteral("no review"));
        Clock.emplace(July(10, 10));
        Phone = std::make_unique<TScenarioClock>(Service.StandIn, companyID, 7);
        for (int day : { 1, 2, 3, 4, 5, 8 })
            Phone->Day(Aminah, day);
    }

    // The day's row of the OT tab: "minutes action", the minutes of its
    // rows as the details grid lists them.
    QString Offered(int day)
    {
        ScenarioShowTab(Child<QTabWidget>(*Cloud, "PageControl1"), "Time Attendance");
        ScenarioShowTab(Child<QTabWidget>(*Review, "pcTimeAttendance"), "OT");
        const int row = RowOf(OTGrid, Aminah, July(day));
        if (row < 0)
            return QString();
        OTGrid->SetCurrentRow(row);
        TOffscreenKit::ProcessEvents();
        const TGridModel* details = Child<TGridView>(*Review, "gvOTDetails")->Model();
        QStringList minutes;
        for (int d = 0; d < details->RowCount(); ++d)
            minutes << details->Value(d, QStringLiteral("AdjAllowable")).AsString();
        return QStringLiteral("%1 %2").arg(minutes.join(u'+'), OTGrid->Model()->Value(row, QStringLiteral("Action")).AsString());
    }
    QString Note() { return Child<QLabel>(*Review, "lbOTNote")->text(); }
    void Choose(int day) { ScenarioChoose(OTGrid, Aminah, July(day), "Overtime"); }
    // A synchronisation an hour after the clock stood.
    void Sync()
    {
        Clock.emplace(TDateTime::FromMs(TAppClock::Now().Ms() + 3600000));
        ScenarioSync(*Cloud);
    }
    // The month-end run of July (the final payroll of June not asked for).
    int64_t PayJuly()
    {
        Company.Dialogs().Answer(qb_Yes);
        return TScenarioPayroll::RunMonthEnd(2024, 7);
    }
    int64_t PayAugust()
    {
        Clock.emplace(TDateTime::EncodeDateTime(2024, 8, 31, 10, 0, 0));
        Company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 8, 31));
        return TScenarioPayroll::RunMonthEnd(2024, 8);
    }
    Currency Paid(int64_t run)
    {
        const IDSPtr sum = Db->Open(QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND PIType = 'OT'"), { TVariant(run) });
        return sum->Eof() || sum->Field(0)->IsNull() ? Currency() : sum->Field(0)->AsCurrency();
    }
};

// How the two clock pairs of 9 July reach the program.
enum class TWholeDayArrival { Together, Apart, ApartPaidBetween };

struct TWholeDayCase {
    const char* Checks;
    int MaxOT1, MaxOT2; // the rule's tiers (0: none), OT15 then OT20
    TWholeDayArrival Arrival;
    // The OT tab's day as each synchronisation shows it, "minutes action".
    QStringList Offered;
    // The overtime each month end pays: July's, then August's (none: not run).
    const char* July;
    const char* August;
};
void PrintTo(const TWholeDayCase& c, std::ostream* os) { *os << c.Checks; }

class ScenarioWholeDay : public ::testing::TestWithParam<TWholeDayCase> {};
} // namespace

// Worked by hand: OT15 at 15.00 an hour, OT20 at 20.00. On 9 July Aminah
// works 09:00 to 21:45 (225 minutes after 18:00), then again 22:00 to 22:30
// (30). The day's rule counts from 18:00 to at most 240 minutes, the
// minutes beyond left out:
// - one tier of 240 at OT15: 225 + 15 minutes, 240 / 60 x 15.00 = 60.00;
// - two tiers, 60 at OT15 then 180 at OT20: 60 + 165 + 15 minutes, 15.00 +
//   180 / 60 x 20.00 = 75.00.
// The same whether both pairs come in one synchronisation, the later in the
// next, or the later after July was paid with the first: then July pays the
// first pair's 225 minutes (56.25; 15.00 + 165 / 60 x 20.00 = 70.00) and
// August the rest of the day (15 minutes: 3.75 at OT15; 5.00 at OT20), the
// day's paid minutes told as kept.
TEST_P(ScenarioWholeDay, ADaysOvertimeIsTheSameWhetherItsClockPairsComeTogetherOrApart)
{
    const TWholeDayCase& c = GetParam();
    TScenarioOvertimeJuly july(c.MaxOT1, c.MaxOT2);
    july.Phone->In(july.Aminah, july.July(9, 9));
    july.Phone->Out(july.Aminah, july.July(9, 21, 45), true);
    const auto later = [&] {
        july.Phone->In(july.Aminah, july.July(9, 22));
        july.Phone->Out(july.Aminah, july.July(9, 22, 30), true);
    };
    if (c.Arrival == TWholeDayArrival::Together)
        later();
    july.Sync();
    QStringList shown { july.Offered(9) };
    july.Choose(9);
    int64_t julyRun = 0;
    if (c.Arrival == TWholeDayArrival::ApartPaidBetween) {
        july.Sync();
        julyRun = july.PayJuly();
    }
    if (c.Arrival != TWholeDayArrival::Together) {
        later();
        july.Sync();
        shown << july.Offered(9);
        if (c.Arrival == TWholeDayArrival::Apart)
            EXPECT_EQ(july.Note(), QStringLiteral("225 minutes of this day's overtime were decided before its later clock records came: choose its action "
                                                  "again, for all of its 240 minutes."));
        else
            EXPECT_EQ(july.Note(), QStringLiteral("The overtime of Aminah binti Yusof on 09/07/2024 was paid in the payroll of Jul 2024: its 225 minutes are "
                                                  "kept as paid, and only the rest of the day is written again."));
        TOffscreenKit::SavePng(july.Cloud, QStringLiteral("Scenario.HROfficer.WholeDay.%1.%2").arg(c.MaxOT2 ? 2 : 1).arg(int(c.Arrival)));
        july.Choose(9);
    }
    july.Sync();
    EXPECT_EQ(shown, c.Offered);
    if (!julyRun)
        julyRun = july.PayJuly();
    EXPECT_EQ(july.Paid(julyRun), Cur(c.July));
    if (c.August) {
        EXPECT_EQ(july.Paid(july.PayAugust()), Cur(c.August));
    }
}

INSTANTIATE_TEST_SUITE_P(HROfficer, ScenarioWholeDay,
    ::testing::Values(TWholeDayCase { "one tier, one synchronisation", 240, 0, TWholeDayArrival::Together, { "225+15 Unassigned" }, "60.00", nullptr },
        TWholeDayCase { "one tier, the later pair in the next", 240, 0, TWholeDayArrival::Apart, { "225 Unassigned", "225+15 Unassigned" }, "60.00", nullptr },
        TWholeDayCase { "one tier, the later pair after July is paid", 240, 0, TWholeDayArrival::ApartPaidBetween, { "225 Unassigned", "15 Unassigned" },
            "56.25", "3.75" },
        TWholeDayCase { "two tiers, one synchronisation", 60, 180, TWholeDayArrival::Together, { "60+165+15 Unassigned" }, "75.00", nullptr },
        TWholeDayCase { "two tiers, the later pair in the next", 60, 180, TWholeDayArrival::Apart, { "60+165 Unassigned", "60+165+15 Unassigned" }, "75.00",
            nullptr },
        TWholeDayCase { "two tiers, the later pair after July is paid", 60, 180, TWholeDayArrival::ApartPaidBetween,
            { "60+165 Unassigned", "15 Unassigned" }, "70.00", "5.00" }));

namespace {
class ScenarioLaterClockOut : public ::testing::TestWithParam<bool> {};
} // namespace

// Worked by hand: on 9 July Aminah clocks in at 09:00 and out at 18:30 (30
// minutes after 18:00, decided as overtime); her phone then sends another
// clock-out, at 21:30, as a record of its own. The day's last clock-in ends
// there: 09:00 to 21:30, 210 minutes after 18:00 at OT15, 210 / 60 x 15.00
// = 52.50, and no pair is left without a clock-in. Before the month end
// July pays it all; after it, July paid the first 30 minutes (7.50) and
// August pays the other 180 (45.00).
TEST_P(ScenarioLaterClockOut, ALaterClockOutEndsItsDaysLastPair)
{
    const bool paidBetween = GetParam();
    TScenarioOvertimeJuly july(240, 0);
    july.Phone->In(july.Aminah, july.July(9, 9));
    july.Phone->Out(july.Aminah, july.July(9, 18, 30), true);
    july.Sync();
    QStringList shown { july.Offered(9) };
    july.Choose(9);
    july.Sync();
    int64_t julyRun = paidBetween ? july.PayJuly() : 0;
    july.Phone->Out(july.Aminah, july.July(9, 21, 30), true);
    const qsizetype told = july.Company.Dialogs().Texts().size();
    july.Sync();
    EXPECT_FALSE(july.Company.Dialogs().Texts().mid(told).join(u'|').contains(QLatin1String("clock pairs with error")))
        << july.Company.Dialogs().Texts().mid(told).join(u'|').toStdString();
    shown << july.Offered(9);
    TOffscreenKit::SavePng(july.Cloud, QStringLiteral("Scenario.HROfficer.LaterClockOut.%1").arg(paidBetween ? QStringLiteral("Paid") : QStringLiteral("Open")));
    july.Choose(9);
    july.Sync();
    // Stored: one pair, 540 minutes of work and 210 of overtime.
    EXPECT_EQ(ScenarioRows(july.Db, QStringLiteral("SELECT EXTRACT(HOUR FROM AdjInTime) || ':' || EXTRACT(MINUTE FROM AdjInTime) || '-' || "
                                                   "EXTRACT(HOUR FROM AdjOutTime) || ':' || EXTRACT(MINUTE FROM AdjOutTime) FROM TA_LOG_PAIR "
                                                   "WHERE TransDate = '2024-07-09'")),
        QStringLiteral("9:0-21:30"));
    EXPECT_EQ(shown, paidBetween ? QStringList({ "30 Unassigned", "180 Unassigned" }) : QStringList({ "30 Unassigned", "210 Unassigned" }));
    EXPECT_EQ(ScenarioRows(july.Db, QStringLiteral("SELECT TotalWork, TotalOT FROM TA_SUMMARY WHERE TransDate = '2024-07-09'")), QStringLiteral("540,210"));
    if (!julyRun)
        julyRun = july.PayJuly();
    EXPECT_EQ(july.Paid(julyRun), paidBetween ? Cur("7.50") : Cur("52.50"));
    if (paidBetween) {
        EXPECT_EQ(july.Paid(july.PayAugust()), Cur("45.00"));
    }
}

INSTANTIATE_TEST_SUITE_P(HROfficer, ScenarioLaterClockOut, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? std::string("AfterJulyIsPaid") : std::string("BeforeTheMonthEnd"); });

// A clock-out on 9 July without any clock-in of the day (her phone lost
// the morning's): the review lists it among the pairs to complete, and
// July's month end goes on without it (a clock-out alone made no minutes:
// Aminah's 2,080.00 and no overtime). Once July is paid the clerk removes
// it there, asked first; the day then holds no pair without a clock-in,
// and the service sending the record again pairs nothing.
TEST(ScenarioHROfficer, AClockOutWithoutAClockInHoldsUpNoMonthEndAndIsRemovedAfterPay)
{
    TScenarioOvertimeJuly july(240, 0);
    july.Phone->Out(july.Aminah, july.July(9, 18), false, 8501);
    int shown = 0;
    bool remove = false;
    QStringList listed;
    july.Company.Dialogs().OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        ++shown;
        auto* grid = Child<TGridView>(d, "gv");
        auto* removeOut = Child<QPushButton>(d, "btnRemoveClockOut");
        if (!grid || !removeOut)
            return false;
        TGridModel* m = grid->Model();
        listed.clear();
        for (int r = 0; r < m->RowCount(); ++r)
            listed << QStringLiteral("%1 %2").arg(m->DisplayText(r, m->ColumnOf(QStringLiteral("TransDate"))),
                          m->DisplayText(r, m->ColumnOf(QStringLiteral("ClockStatus"))));
        EXPECT_FALSE(removeOut->isHidden());
        if (!remove)
            return false;
        grid->SetCurrentRow(0);
        TOffscreenKit::ProcessEvents();
        EXPECT_TRUE(removeOut->isEnabled());
        d.resize(1240, 300);
        TOffscreenKit::SavePng(&d, QStringLiteral("Scenario.HROfficer.LoneClockOut"), d.size());
        july.Company.Dialogs().Answer(qb_Yes);
        removeOut->click();
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(m->RowCount(), 0);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Time Attendance Log (0 error)"));
        Child<QPushButton>(d, "btnRecalculate")->click();
        return d.result() == QDialog::Accepted;
    });
    july.Sync();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(listed, QStringList { QStringLiteral("09/07/2024 No clock in") });
    const int64_t run = july.PayJuly();
    EXPECT_EQ(july.Paid(run), Currency());
    EXPECT_EQ(ScenarioRows(july.Db, QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = %1 AND PIType = 'WA'").arg(run)), QStringLiteral("2080"));

    remove = true;
    july.Sync();
    EXPECT_EQ(shown, 2);
    july.Phone->Out(july.Aminah, july.July(9, 18), false, 8502);
    july.Sync();
    EXPECT_EQ(shown, 2) << "nothing left to complete";
    EXPECT_EQ(ScenarioRows(july.Db, QStringLiteral("SELECT COUNT(*) FROM TA_LOG_PAIR WHERE AdjInTime IS NULL AND AdjOutTime IS NOT NULL")), QStringLiteral("0"));
    EXPECT_EQ(ScenarioRows(july.Db, QStringLiteral("SELECT OutKey FROM TA_LOG_PAIR WHERE TransDate = '2024-07-09'")), QStringLiteral("8501"));
}

// The working date still in July, a synchronisation on 2 August brings the
// overtime of 1 August: the review's dates reach the end of August, so
// that the new day is on the OT tab.
TEST(ScenarioHROfficer, ADayOfALaterMonthSynchronisedIsShown)
{
    TScenarioOvertimeJuly july(240, 0);
    const TDateTime august1 = TDateTime::EncodeDate(2024, 8, 1);
    july.Phone->In(july.Aminah, TDateTime::EncodeDateTime(2024, 8, 1, 9, 0, 0));
    july.Phone->Out(july.Aminah, TDateTime::EncodeDateTime(2024, 8, 1, 19, 0, 0), true);
    july.Clock.emplace(TDateTime::EncodeDateTime(2024, 8, 2, 10, 0, 0));
    ScenarioSync(*july.Cloud);
    ScenarioShowTab(Child<QTabWidget>(*july.Cloud, "PageControl1"), "Time Attendance");
    ScenarioShowTab(Child<QTabWidget>(*july.Review, "pcTimeAttendance"), "OT");
    EXPECT_GE(RowOf(july.OTGrid, july.Aminah, august1), 0) << "1 August on the OT tab";
    TOffscreenKit::SavePng(july.Cloud, QStringLiteral("Scenario.HROfficer.LaterMonth"));
}
