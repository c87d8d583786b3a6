// The dashboards offscreen, opened from the built plug-in through the
// commands of their home tiles, over the program's throwaway company paid by
// real runs of March 2023, February 2024 and March 2024, signed in as a
// clerk. The figures on the tiles are checked against one grouped query
// over the runs' items, the charts through their series; the drill-downs,
// the MTD/YTD switch, the state before any payroll, the denial rights and
// that nothing is written.

#include <gtest/gtest.h>

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QBarCategoryAxis>
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "App.Clock.h"
#include "App.Command.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Question.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "DP.Catalog.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Host.Names.h"
#include "Leave.Dashboard.fm.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Dashboard.DB.h"
#include "Payroll.Dashboard.fm.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Setup.Commands.h"
#include "Payroll.TestCase.Database.h"

namespace {
// Builds one company for the whole suite, then has each test open a dashboard over it and compare
// its labels, series and grids with sums taken straight from the database. SetUpTestSuite writes
// the people, runs and leave once and fills a static command registry; SetUp signs in a fresh
// clerk and hands the commands a Documents object that keeps the windows they open. Because the
// data is shared by all tests of the fixture, tests compare row counts before and after, and a
// test that adds a row takes it out again. Only the last test needs no database.
TTestCompany& kDashboardCompany [[maybe_unused]] = AddTestCompany();

// The program's window as the commands and the dashboards see it: the
// documents opened by form ID (made through the form factory) and the
// windows handed over, kept until the test ends.
class TDashboardDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    // Makes a new form on each call and never hands back one already open, so a test that opens a
    // dashboard starts from its initial state. The ID is noted first, and Forms owns the widget;
    // the returned pointer is good for as long as Documents lives.
    QWidget* OpenDocument(const QString& formId) override
    {
        Opened << formId;
        Forms.emplace_back(TFormFactoryCatalog::New(formId, nullptr));
        return Forms.back().get();
    }
    // Takes ownership of a window made elsewhere, which is how the drill-downs arrive. Added and
    // Opened are kept apart so that a test can tell a drill-down from a document opened by its ID.
    QWidget* AddDocument(const QString& formId, QWidget* form) override
    {
        Added << formId;
        Forms.emplace_back(form);
        return form;
    }
    // The last window of the object name (the plug-in's forms are told by
    // their names: their classes are the plug-in's own).
    QWidget* Last(const char* objectName) const
    {
        // Only the newest window is looked at, not the whole list. If a click opened nothing, the
        // newest window is still the dashboard, its name differs from the drill-down's, and the
        // caller gets null instead of an older window.
        return Forms.empty() || Forms.back()->objectName() != QLatin1String(objectName) ? nullptr : Forms.back().get();
    }
    QStringList Opened, Added;
    std::vector<std::unique_ptr<QWidget>> Forms;
};

// A payroll provider that counts the loads it is asked for.
class TCountingProvider : public TDashboardDataProvider, public virtual IDashboardDataProvider_PR {
public:
    explicit TCountingProvider(IDBConnectionPtr connection) : FReal(std::move(connection)) {}
    std::unique_ptr<TDashboardData_PR> GetData(TDateTime date) override
    {
        // Only this call is counted, as it is the one that loads a dashboard's figures. The
        // drill-down calls below pass straight through and leave Loads alone.
        ++Loads;
        return FReal.GetData(date);
    }
    std::unique_ptr<TDashboardData_PR_MTD> GetMTD(TPRFigure f, TDateTime date) override { return FReal.GetMTD(f, date); }
    std::unique_ptr<TDashboardData_PR_YTD> GetYTD(TPRFigure f, TDateTime date) override { return FReal.GetYTD(f, date); }
    int Loads = 0;

private:
    TDashboardDataProvider_PR FReal;
};

// Each row holds the employee code, the name and the branch code. The order matters: the suite
// gives wages of 3,000, 4,000 and 5,000 down the rows and makes the first person female.
const char* const kPeople[][3] = {
    { "D01", "Aminah binti Yusof", "KL" },
    { "D02", "Lee Chong Wei", "KL" },
    { "D03", "Ravi a/l Kumar", "PG" },
};

void Click(QWidget* widget)
{
    // The event goes to this widget directly, at its own centre, so nothing depends on what lies
    // above it on the screen. sendEvent returns after the event has been handled, which lets a
    // test look at Documents straight after a click.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A release carries the buttons still held after it, hence NoButton here, while the press
    // above carries the left button.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

template <class T = QWidget>
T* Child(QWidget* form, const char* name)
{
    // Searches the whole tree below the form, not just its direct children. A null form gives
    // null, so a failed open shows up in the caller's assertion and not as a crash here.
    return form ? form->findChild<T*>(QLatin1String(name)) : nullptr;
}

QChart* ChartOf(QWidget* form, const char* name)
{
    auto* view = Child<QChartView>(form, name);
    return view ? view->chart() : nullptr;
}

QString Text(QWidget* form, const char* name)
{
    auto* label = form->findChild<QLabel*>(QLatin1String(name));
    // A missing label gives a text such as "<no edWage>", which equals no expected value, so the
    // failing comparison itself names the label that was not found.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Hidden columns are left out and the rest keep the model's order. That is how a test sees that a
// drill-down shows no Code column even where its model may have one.
QStringList Captions(TGridView* grid)
{
    QStringList out;
    for (int c = 0; c < grid->Model()->columnCount(); ++c)
        if (grid->Model()->Column(c).Visible)
            out << grid->Model()->Column(c).Title();
    return out;
}

class DashboardScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application object must exist before any widget is made, so this comes first.
        TOffscreenKit::App();
        THRDFProcessorFactory::Register<THRDFProcessorUI>();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        for (const auto& [code, name] : { std::pair { "KL", "Kuala Lumpur" }, std::pair { "PG", "Penang" } })
            seed.Db->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)"),
                { seed.Db->NextValue(QStringLiteral("HR_BRANCH")), QString::fromLatin1(code), QString::fromLatin1(name) });
        QStringList codes;
        // Wages are worked out from the number of codes collected so far, before the person's own
        // code is added: 3000 + 1000 * 0, then * 1, then * 2. Moving the append up would shift
        // each wage by 1,000 and break the expected total of 12,000.
        for (const auto& p : kPeople) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(p[0]);
            e.Wages = Currency::FromUnits(3000 + 1000 * codes.size());
            e.Gender = codes.size() == 0 ? QStringLiteral("F") : QStringLiteral("M");
            seed.Employee(e);
            // Name and branch are written onto the row that seed.Employee has just made, so this
            // must follow it. The dashboards show these names, and the leave chart groups by these
            // branches.
            seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, Branch = ? WHERE Code = ?"),
                { QString::fromUtf8(p[1]), QString::fromLatin1(p[2]), e.Code });
            codes << e.Code;
        }
        // March 2024: an allowance and overtime keyed in before the run.
        const TDateTime march = TDateTime::EncodeDate(2024, 3, 12);
        seed.PendingAllowance(QStringLiteral("D01"), QStringLiteral("----"), Currency::FromUnits(350), march, 0);
        // The amount is the product of its parts: 6 hours (360 minutes) at rate 1.5 and pay rate
        // 25 give 225. Like the allowance, it is dated 12 March 2024, so it falls in the last of
        // the three runs below.
        seed.Db->Execute(QStringLiteral("INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, WorkUnit, "
                                        "TimeInMinute, UnitType, Rate, PayRate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 'D02', '----', '----', '----', "
                                        "'----', 6, 360, 'H', 1.5, 25, 225, 0)"),
            { seed.Db->NextValue(QStringLiteral("PT_OT")), march, march, march });
        // The order counts: March 2024 must stay last, because March2024 is overwritten on each
        // pass and keeps the key of the final run. No run is made for January 2024, which gives
        // the tests a month whose comparison is a dash.
        for (const auto& [year, month] : { std::pair { 2023, 3 }, std::pair { 2024, 2 }, std::pair { 2024, 3 } }) {
            TDirectRun r;
            r.Year = year;
            r.Month = month;
            // The last day of the month differs between the runs: 31, 29 (2024 is a leap year) and
            // 31. The dashboard is later expected to open on the last of these dates.
            r.DayTo = TDateTime::EndOfMonth(year, month).Day();
            r.Employees = codes;
            r.Description = QStringLiteral("Month end %1/%2").arg(month).arg(year);
            March2024 = DirectRunPay(seed.Db, r);
        }
        // The claim and the commission paid with the March run.
        for (const auto& [employee, type, code, amount] :
            { std::tuple { "D01", "CL", "MED", "180.50" }, std::tuple { "D03", "CO", "SALES", "1200" } }) {
            // One new key serves as both AutoKey and TransKey. These items are written straight
            // into the finished run, so March2024 must be set by now. They exist for this month
            // alone: the claim tile shows 181 for 180.50 beside a dash for February.
            const int64_t key = seed.Db->NextValue(QStringLiteral("PT_TRANS"));
            seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, "
                                            "ContribAttr) VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, 0)"),
                { key, March2024, key, QString::fromLatin1(type), QString::fromLatin1(code), QString::fromLatin1(employee),
                    Currency::Parse(QString::fromLatin1(amount)) });
        }
        // Leave of March 2024, three of the records on the working date.
        const struct {
            const char* Employee;
            int Day;
            const char* Type;
            const char* Days;
        } leave[] = {
            { "D01", 4, "AL", "1" }, { "D01", 5, "AL", "1" }, { "D02", 15, "AL", "0.5" }, { "D03", 15, "MC", "1" }, { "D01", 15, "UL", "1" },
            { "D02", 20, "MC", "2" }, { "D03", 28, "AL", "1" },
        };
        // The leave tests rely on these totals for March: AL 1 + 1 + 0.5 + 1 = 3.5 days over three
        // people, MC 1 + 2 = 3 days over two, and UL 1 day for one, 7.5 days in all. Changing a
        // record above means working out the tiles, rankings and chart values again.
        for (const auto& l : leave) {
            const TDateTime day = TDateTime::EncodeDate(2024, 3, l.Day);
            seed.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, "
                                            "RowVer) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                { seed.Db->NextValue(QStringLiteral("LV_APP")), QString::fromLatin1(l.Employee), day, day,
                    QStringLiteral("%1 leave").arg(QString::fromLatin1(l.Type)), QString::fromLatin1(l.Type), TBcd::Parse(QString::fromLatin1(l.Days)) });
        }
        // The commands go into the static registry, which outlives this local object, so one
        // registration serves all tests of the suite.
        TSetupCommands_Payroll setup(Registry());
    }
    // Takes back the processor registered in SetUpTestSuite, so that it does not stay behind for
    // other suites in the same program.
    static void TearDownTestSuite() { THRDFProcessorFactory::UnRegister(); }

    void SetUp() override
    {
        // Each test starts with the plain clerk on the shared company. A test that needs other
        // rights or another database calls SignIn again before it opens a form.
        SignIn(Clerk());
        TAppDocuments::SetCurrent(Documents);
    }
    void TearDown() override
    {
        // Clears the three globals so that nothing of this test reaches the next. The broker was
        // made from the session, so it goes before it. The windows are still held by Documents at
        // this point and go when the fixture itself is destroyed.
        TAppDocuments::SetCurrent(nullptr);
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }

    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    static TCommandRegistry& Registry()
    {
        // Built on first use and kept until the program ends, so what SetUpTestSuite registers is
        // there for later tests although the fixture object is new each time.
        static TCommandRegistry registry;
        return registry;
    }
    static void SignIn(const TDataSnapSessionPtr& session, IDBConnectionPtr db = nullptr)
    {
        TAppSession::SetCurrent(session);
        // Without a database the broker works on the shared company. The session is set as current
        // first, and the broker is then built on that same session, so the two always belong
        // together.
        TAppSession::SetBroker(TDataSnapBroker::New(db ? db : Db(), session));
    }
    // A clerk with the rights of the company's first user, and the given
    // rights besides.
    static TDataSnapSessionPtr Clerk(const QStringList& more = {})
    {
        // The administrator is created once, on the first call, and later calls find it there.
        // SetUp makes that first call, so the rows it writes are in place before a test takes its
        // row counts.
        if (!TAppSignIn::HasUsers(Db()))
            TAppSignIn::CreateAdministrator(Db(), QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        QHash<QString, int> rights;
        // The rights are copied from ADMIN, but the session below is named CLERK. Keys are put in
        // lower case here and in the loop for the extra rights, so that both lists meet in one
        // spelling.
        for (auto rows = Db()->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = ?"), { QStringLiteral("ADMIN") }); !rows->Eof();
             rows->Next())
            rights.insert(rows->Field(0)->AsString().toLower(), rows->Field(1)->AsInteger());
        for (const QString& r : more)
            rights.insert(r.toLower(), 1);
        auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), rights);
        // The working date is the company's today, 15 March 2024, which lies before the end of the
        // last run. That gap lets the tests tell a dashboard opened on the run's end from one
        // opened on the working date.
        session->SetWorkingDate(TTestCompany::Current().Today());
        return session;
    }
    // The sum of the runs' items of the types in a period, from one grouped
    // query over the items.
    static Currency Reference(const QStringList& types, int year, int fromMonth, int toMonth)
    {
        // Year, months and types are picked out here and not in the SQL, with both month bounds
        // included. No matching row gives zero. The sum keeps the stored sign, so deductions and
        // contributions come out negative. Reference({"WA"}, 2024, 1, 3) adds February and March,
        // 12,000 each, to 24,000.
        Currency sum;
        for (auto rows = Db()->Open(QStringLiteral("SELECT A.PayYear, A.PayMonth, B.PIType, SUM(B.Amount) FROM PT_PROCESS A JOIN PT_TRANS B ON "
                                                   "A.PRKey = B.PRKey GROUP BY A.PayYear, A.PayMonth, B.PIType"));
             !rows->Eof(); rows->Next())
            if (rows->Field(0)->AsInteger() == year && rows->Field(1)->AsInteger() >= fromMonth && rows->Field(1)->AsInteger() <= toMonth
                && types.contains(rows->Field(2)->AsString()))
                sum += rows->Field(3)->AsCurrency();
        return sum;
    }
    QWidget* OpenPayroll()
    {
        const TCommandResult r = Registry().Execute(PayrollCommand::PayrollDashboard, Documents);
        // A function that returns a value cannot use ASSERT, so a failed command is only recorded
        // here. The form is then null if the newest window is not the payroll dashboard, and each
        // caller asserts on that.
        EXPECT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        QWidget* form = Documents->Last("fmPRDashboard");
        if (form) {
            // The size is fixed and pending events are run so that the layout is done before
            // anything is clicked or captured.
            form->resize(TOffscreenKit::CaptureSize);
            form->show();
            TOffscreenKit::ProcessEvents();
        }
        return form;
    }
    QWidget* OpenLeave()
    {
        // The same steps as OpenPayroll, with the leave command and the leave form's object name.
        const TCommandResult r = Registry().Execute(PayrollCommand::LeaveDashboard, Documents);
        EXPECT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        QWidget* form = Documents->Last("fmLVDashboard");
        if (form) {
            form->resize(TOffscreenKit::CaptureSize);
            form->show();
            TOffscreenKit::ProcessEvents();
        }
        return form;
    }

    // The key of the March 2024 run. It is static because SetUpTestSuite sets it before any
    // fixture object exists.
    static inline int64_t March2024 = 0;
    std::shared_ptr<TDashboardDocuments> Documents = std::make_shared<TDashboardDocuments>();
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    // Must stay below Dialogs, which its initialiser uses. Members are destroyed in reverse order,
    // so the override ends before the scripted dialogs it points to are released.
    TDialogsOverride Scope { Dialogs };
};

// The tiles of the payroll dashboard: value label, comparison label, the
// item types of the figure and whether their sign is turned.
struct TPayrollTile {
    const char* Value;
    const char* Comparison;
    // The item types as stored in PT_TRANS. More than one type means the tile shows their sum, as
    // the PCB tile does with its four.
    QStringList Types;
    bool Negated;
};
// The first five rows must stay in this order: the donut test uses the same index for these rows,
// the slice captions and the slice colours.
const TPayrollTile kTiles[] = {
    { "edWage", "edLY_Wage", { "WA" }, false },
    { "edClaim", "edLY_Claim", { "CL" }, false },
    { "edOvertime", "edLY_Overtime", { "OT" }, false },
    { "edAllowance", "edLY_Allowance", { "AL" }, false },
    { "edCommission", "edLY_Commission", { "CO" }, false },
    { "edEPF", "edLY_EPF", { "EE" }, true },
    { "edEPF_Employer", "edLY_EPF_Employer", { "ER" }, true },
    { "edSOCSO", "edLY_SOCSO", { "SE" }, true },
    { "edSOCSO_Employer", "edLY_SOCSO_Employer", { "SR" }, true },
    { "edEIS", "edLY_EIS", { "IE" }, true },
    { "edEIS_Employer", "edLY_EIS_Employer", { "IR" }, true },
    { "edPCB", "edLY_PCB", { "PC", "PA", "PB", "PD" }, true },
};

// The parts of a payroll dashboard of the plug-in, found by name.
struct TPayrollParts {
    explicit TPayrollParts(QWidget* form)
        : ShowDate(Child<QDateEdit>(form, "edShowDate"))
        , Switch(Child<QCheckBox>(form, "sw_MTD_YTD"))
        , Pie(ChartOf(form, "PieChart"))
        , Bar(ChartOf(form, "BarChart"))
    {
        // The first series of the chart is taken as the one with the figures, so a second series
        // must be added after it. value(0) gives null for an empty list, and the cast passes null
        // on.
        if (Pie)
            PieSeries = qobject_cast<QPieSeries*>(Pie->series().value(0));
        if (Bar)
            Bars = qobject_cast<QBarSeries*>(Bar->series().value(0));
        // The sets are told apart by position, the current period first and the comparison second.
        // With any other number of sets both stay null and Complete fails, so a test stops before
        // it reads the wrong bars.
        if (Bars && Bars->count() == 2) {
            CY = Bars->barSets()[0];
            LY = Bars->barSets()[1];
        }
    }
    // Pie and Bar need no check of their own: PieSeries, CY and LY can only be set when their
    // charts were found.
    bool Complete() const { return ShowDate && Switch && PieSeries && CY && LY; }
    QDateEdit* ShowDate;
    QCheckBox* Switch;
    QChart* Pie;
    QChart* Bar;
    QPieSeries* PieSeries = nullptr;
    QBarSeries* Bars = nullptr;
    QBarSet* CY = nullptr;
    QBarSet* LY = nullptr;
};

TEST_F(DashboardScreens, ThePayrollDashboardShowsTheLatestRunBesideItsComparison)
{
    // Counted after the sign-in and before the form opens, so the comparison at the end covers
    // opening, switching and changing the date.
    const auto before = TTestCompany::RowCounts(Db());
    QWidget* form = OpenPayroll();
    ASSERT_TRUE(form);
    const TPayrollParts parts(form);
    ASSERT_TRUE(parts.Complete());
    EXPECT_EQ(Documents->Opened, QStringList({ "Dashboard.Payroll.Form" }));
    EXPECT_EQ(form->windowTitle(), "Payroll Dashboard");
    EXPECT_EQ(parts.ShowDate->date(), QDate(2024, 3, 31)); // the latest run's end
    EXPECT_EQ(Text(form, "lbPayrollSummary"), "Payroll Summary Mar 2024");
    EXPECT_EQ(Text(form, "lbPrevious"), "[Feb 2024]");
    // The format has three parts, for positive, negative and zero. An employer contribution stored
    // as a negative sum is turned first and so uses the positive part; a zero becomes "-" on a
    // tile and "[-]" in a comparison.
    const auto shown = [](Currency c, bool negated, const char* format) { return FormatFloat(QLatin1String(format), Exact(negated ? -c : c)); };
    for (const TPayrollTile& t : kTiles) {
        SCOPED_TRACE(t.Value);
        EXPECT_EQ(Text(form, t.Value), shown(Reference(t.Types, 2024, 3, 3), t.Negated, ",0;-,0;-"));
        EXPECT_EQ(Text(form, t.Comparison), shown(Reference(t.Types, 2024, 2, 2), t.Negated, "[,0];[-,0];[-]"));
    }
    EXPECT_EQ(Text(form, "edWage"), "12,000"); // 3,000 + 4,000 + 5,000
    EXPECT_EQ(Text(form, "edClaim"), "181");
    EXPECT_EQ(Text(form, "edLY_Claim"), "[-]");
    // The loop above would also pass if the tile and the reference were both zero. This makes sure
    // the runs really deducted tax.
    EXPECT_NE(Text(form, "edPCB"), "-");

    // The donut: five slices of the remuneration figures in their colours.
    EXPECT_DOUBLE_EQ(parts.PieSeries->holeSize(), 0.8);
    ASSERT_EQ(parts.PieSeries->count(), 5);
    const QStringList captions { "Wages", "Claims", "OT", "Allowance", "Commission" };
    const QColor slices[] = { QColor(132, 219, 210), QColor(80, 177, 192), QColor(57, 155, 182), QColor(25, 114, 158), QColor(27, 72, 128) };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts.PieSeries->slices()[i]->label(), captions[i]);
        EXPECT_EQ(parts.PieSeries->slices()[i]->color(), slices[i]);
        // The slice holds the exact amount, not the rounded text of the tile: claims are 180.5
        // here while the tile reads 181.
        EXPECT_DOUBLE_EQ(parts.PieSeries->slices()[i]->value(), Exact(Reference(kTiles[i].Types, 2024, 3, 3)).ToString(4).toDouble());
    }
    EXPECT_EQ(parts.Pie->title(), "Payroll Month End (Mar 2024)");
    // The bars: this month against last month, in the two colours.
    EXPECT_EQ(parts.Bar->title(), "Comparison of Mar 2024 and Feb 2024");
    ASSERT_EQ(parts.CY->count(), 5);
    EXPECT_EQ(parts.CY->label(), "Mar 2024");
    EXPECT_EQ(parts.LY->label(), "Feb 2024");
    EXPECT_EQ(parts.CY->color(), QColor(18, 170, 181));
    EXPECT_EQ(parts.LY->color(), QColor(224, 224, 224));
    // The bars follow the order of the slices, so 0 is wages and 4 is commission. The commission
    // was paid in March alone, which leaves February's bar at zero.
    EXPECT_DOUBLE_EQ(parts.CY->at(0), 12000.0);
    EXPECT_DOUBLE_EQ(parts.CY->at(4), 1200.0);
    EXPECT_DOUBLE_EQ(parts.LY->at(4), 0.0);
    TOffscreenKit::SavePng(form, QStringLiteral("payroll-dashboard-mtd"));
    TOffscreenKit::SavePng(form, QStringLiteral("payroll-dashboard-1920"), QSize(1920, 1080));

    // The year, and back to the month.
    parts.Switch->click();
    EXPECT_EQ(Text(form, "lbPayrollSummary"), "Payroll Summary Year 2024");
    EXPECT_EQ(Text(form, "lbPrevious"), "[Year 2023]");
    for (const TPayrollTile& t : kTiles) {
        SCOPED_TRACE(t.Value);
        // Year to date runs from January to the month of the date shown. For wages that is nothing
        // for January plus 12,000 each for February and March. The comparison takes January to
        // March of 2023, not the whole of that year.
        EXPECT_EQ(Text(form, t.Value), shown(Reference(t.Types, 2024, 1, 3), t.Negated, ",0;-,0;-"));
        EXPECT_EQ(Text(form, t.Comparison), shown(Reference(t.Types, 2023, 1, 3), t.Negated, "[,0];[-,0];[-]"));
    }
    EXPECT_EQ(parts.Pie->title(), "Payroll Year End (2024)");
    EXPECT_EQ(parts.Bar->title(), "Comparison of 2024 and 2023");
    EXPECT_EQ(parts.CY->label(), "2024");
    EXPECT_EQ(parts.LY->label(), "2023");
    TOffscreenKit::ProcessEvents();
    TOffscreenKit::SavePng(form, QStringLiteral("payroll-dashboard-ytd"));
    parts.Switch->click();
    EXPECT_EQ(Text(form, "edWage"), "12,000");
    // A date in another month loads that month.
    parts.ShowDate->setDate(QDate(2024, 2, 10));
    // The comparison month follows the chosen date and not the latest run. January 2024 has no
    // run, so wages of 12,000 stand beside a dash.
    EXPECT_EQ(Text(form, "lbPrevious"), "[Jan 2024]");
    EXPECT_EQ(Text(form, "edLY_Wage"), "[-]");
    EXPECT_EQ(Text(form, "edWage"), "12,000");
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
}

// The switch shows the other half of what is loaded; a date loads again,
// also within the same month, and "⟳" does.
TEST_F(DashboardScreens, TheSwitchShowsWithoutLoadingAndADateLoads)
{
    // The form is made directly and not through the command, because the test needs the class's
    // own methods. It loads once in its constructor with its own provider, before the counting one
    // is put in.
    TfmPRDashboard form;
    auto counting = std::make_shared<TCountingProvider>(DataSnapReadConnection(*TAppSession::Broker()));
    form.SetDataProvider(counting);
    const QString month = Text(&form, "edWage");
    form.MTD_YTD()->click();
    const QString year = Text(&form, "edWage");
    form.MTD_YTD()->click();
    // Zero covers two things: the two clicks on the switch, and SetDataProvider, which replaces
    // the provider without loading.
    EXPECT_EQ(counting->Loads, 0);
    EXPECT_EQ(Text(&form, "edWage"), month);
    form.MTD_YTD()->click();
    EXPECT_EQ(Text(&form, "edWage"), year);
    // 2 March lies in the month already shown, so a load here proves that the form does not skip
    // dates of the same month.
    form.ShowDate()->setDate(QDate(2024, 3, 2));
    EXPECT_EQ(counting->Loads, 1);
    EXPECT_EQ(Text(&form, "edWage"), year); // still the year: the switch stays
    Child<QPushButton>(&form, "lb_Refresh")->click();
    EXPECT_EQ(counting->Loads, 2);
    // The calendar's Clear empties the date and keeps the figures shown;
    // Today loads the clock's date.
    QCalendarWidget* calendar = form.ShowDate()->calendarWidget();
    Child<QPushButton>(calendar, "btnClear")->click();
    // The text is trimmed, so an editor showing only blanks counts as empty. The load count below
    // stays at 2, because an empty date has no figures to ask for.
    EXPECT_EQ(form.ShowDate()->text().trimmed(), "");
    EXPECT_EQ(counting->Loads, 2);
    EXPECT_EQ(Text(&form, "edWage"), year);
    {
        // The clock is replaced just for the click. 20 March is neither the working date nor a
        // date used earlier in this test, so the date found afterwards can only have come from the
        // clock.
        TAppClockOverride clock(TDateTime::EncodeDate(2024, 3, 20));
        Child<QPushButton>(calendar, "btnToday")->click();
    }
    EXPECT_EQ(form.ShowDate()->date(), QDate(2024, 3, 20));
    EXPECT_EQ(counting->Loads, 3);
    // No decimals are shown and the amount is rounded, so 1,234,567.89 becomes 1,234,568. The
    // other two lines check the negative and the zero part of the comparison format.
    EXPECT_EQ(TfmPRDashboard::FormatFigure(QStringLiteral(",0;-,0;-"), Currency::Parse(u"1234567.89")), "1,234,568");
    EXPECT_EQ(TfmPRDashboard::FormatFigure(QStringLiteral("[,0];[-,0];[-]"), Currency::Parse(u"-1234567.89")), "[-1,234,568]");
    EXPECT_EQ(TfmPRDashboard::FormatFigure(QStringLiteral("[,0];[-,0];[-]"), Currency()), "[-]");
}

TEST_F(DashboardScreens, AClickedFigureOpensItsDrillDownOnTheSwitchedTab)
{
    const auto before = TTestCompany::RowCounts(Db());
    QWidget* form = OpenPayroll();
    ASSERT_TRUE(form);
    // The employer's EPF: a row per employee, no code column, four months.
    Click(Child(form, "edEPF_Employer"));
    ASSERT_EQ(Documents->Added, QStringList({ "Dashboard.Payroll.ViewData.Form" }));
    QWidget* epf = Documents->Last("fmPRDashboardViewData");
    ASSERT_TRUE(epf);
    auto* levels = Child<QTabWidget>(epf, "cxGrid1");
    auto* mtd = Child<TGridView>(epf, "gvMTD");
    auto* ytd = Child<TGridView>(epf, "gvYTD");
    ASSERT_TRUE(levels && mtd && ytd);
    EXPECT_EQ(epf->windowTitle(), "Dashboard - Employer EPF");
    // The switch is still on the month, so the drill-down opens on its first tab. Later in this
    // test, with the switch on the year, it opens on the second.
    EXPECT_EQ(levels->currentIndex(), 0);
    EXPECT_EQ(levels->tabText(0), "MTD");
    // The month view counts back from the month shown and crosses into the year before: March,
    // February, January 2024, then December 2023.
    EXPECT_EQ(Captions(mtd), QStringList({ "Name", "Mar-2024", "Feb-2024", "Jan-2024", "Dec-2023" }));
    EXPECT_EQ(mtd->Model()->RowCount(), 3);
    // The footer sums the month: the employer's EPF of the March run.
    const int m1 = mtd->Model()->ColumnOf(QStringLiteral("M1"));
    // Guards the next check, which would also pass with zero on both sides.
    EXPECT_FALSE(Reference({ "ER" }, 2024, 3, 3).IsZero());
    // M1 is the newest month. The expected sum goes through the column's own formatting, so the
    // test checks the amount without fixing how the grid writes it. The sign is turned, as on the
    // tile.
    EXPECT_EQ(mtd->FooterText(m1), mtd->Model()->FormatValue(TVariant(-Reference({ "ER" }, 2024, 3, 3)), m1));
    EXPECT_EQ(Captions(ytd), QStringList({ "Name", "2024", "2023" }));
    epf->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(epf, QStringLiteral("payroll-dashboard-drilldown"));

    // The panel of EPF itself opens nothing.
    Click(Child(form, "pnlEPF"));
    // Still one, the window opened before: only the figures inside the panel react to a click.
    EXPECT_EQ(Documents->Added.size(), 1);

    // Wages on YTD: one row per employee and code, the code shown, the
    // drill-down opening on its year tab.
    Child<QCheckBox>(form, "sw_MTD_YTD")->click();
    Click(Child(form, "edWage"));
    ASSERT_EQ(Documents->Added.size(), 2);
    QWidget* wages = Documents->Last("fmPRDashboardViewData");
    ASSERT_TRUE(wages);
    EXPECT_EQ(wages->windowTitle(), "Dashboard - Wages");
    EXPECT_EQ(Child<QTabWidget>(wages, "cxGrid1")->currentIndex(), 1);
    EXPECT_EQ(Captions(Child<TGridView>(wages, "gvYTD")), QStringList({ "Name", "Code", "2024", "2023" }));
    // Rows are per employee and code. Each of the three people has one wage code, so there are
    // still three rows.
    EXPECT_EQ(Child<TGridView>(wages, "gvYTD")->Model()->RowCount(), 3);
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
}

TEST_F(DashboardScreens, WithoutAProcessedPayrollEveryFigureIsADash)
{
    TPayrollSeed empty;
    // The rights still come from the shared company, since Clerk reads them there, but the broker
    // works on the new, empty one. The form opened next therefore finds no run.
    SignIn(Clerk(), empty.Db);
    QWidget* form = OpenPayroll();
    ASSERT_TRUE(form);
    const TPayrollParts parts(form);
    ASSERT_TRUE(parts.Complete());
    // With no run to take an end date from, the form falls back to the working date of the
    // session.
    EXPECT_EQ(parts.ShowDate->date(), QDate(2024, 3, 15)); // the working date
    for (const TPayrollTile& t : kTiles) {
        EXPECT_EQ(Text(form, t.Value), "-") << t.Value;
        EXPECT_EQ(Text(form, t.Comparison), "[-]") << t.Comparison;
    }
    // The slices are kept at zero rather than removed, so code that reads them by index still
    // finds all five.
    ASSERT_EQ(parts.PieSeries->count(), 5);
    for (const QPieSlice* s : parts.PieSeries->slices())
        EXPECT_EQ(s->value(), 0.0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(parts.CY->at(i) + parts.LY->at(i), 0.0);
    TOffscreenKit::SavePng(form, QStringLiteral("payroll-dashboard-empty"));
}

TEST_F(DashboardScreens, TheLeaveDashboardShowsTheMonthAndTheDaysAttendance)
{
    // D02 clocked in on 15 March; nobody on the 28th.
    Db()->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, TransDate, Employee) VALUES (?, 0, 1, ?, 'D02')"),
        { Db()->NextValue(QStringLiteral("TA_LOG_PAIR")), TDateTime::EncodeDate(2024, 3, 15) });
    // Taken after the clock record was added, so that row counts as already there. The comparison
    // comes before the record is deleted at the end.
    const auto before = TTestCompany::RowCounts(Db());
    QWidget* form = OpenLeave();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Leave Dashboard");
    // This dashboard opens on the working date, while the payroll one opens on the end of the
    // latest run.
    EXPECT_EQ(Child<QDateEdit>(form, "edDate")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(Text(form, "lbLeaveSummary"), "Leave Summary Mar 2024");
    const struct {
        const char* Label;
        const char* Text;
    } tiles[] = {
        { "lbLT0", "AL" }, { "edLT0", "3.5 days" }, { "edLT0Pax", "👤 3" }, { "lbLT1", "MC" }, { "edLT1", "3.0 days" }, { "edLT1Pax", "👤 2" },
        { "edOthers", "1.0 days" }, { "edOthersPax", "👤 1" }, { "edHeadcount", "3" }, { "edJoin", "0" }, { "edResign", "0" }, { "edConfirm", "0" },
        // 7.5 days over 31 days of 3 heads: 8 %.
        { "edAbsent", "8%" }, { "edTurnover", "0%" },
    };
    // The day tiles add up the leave days and the "Pax" tiles count people, not records: D01 has
    // two AL records but counts once, so AL is 3.5 days over 3 people. Absence is 7.5 / (31 * 3) =
    // 0.0806, shown as 8%.
    for (const auto& t : tiles)
        EXPECT_EQ(Text(form, t.Label), QString::fromUtf8(t.Text)) << t.Label;
    EXPECT_EQ(Child<TLookupEdit>(form, "cxPopupEdit1")->Value(), "AL");
    EXPECT_EQ(Child<TLookupEdit>(form, "cxPopupEdit2")->Value(), "MC");
    // The rankings: most days first.
    TGridModel* ranking = Child<TGridView>(form, "gv1")->Model();
    // The first ranking follows the first lookup, AL: D01 with 2 days, D03 with 1, D02 with 0.5.
    // The rows checked are the first and the last of these.
    ASSERT_EQ(ranking->RowCount(), 3);
    EXPECT_EQ(ranking->Value(0, QStringLiteral("Name")).AsString(), "Aminah binti Yusof");
    EXPECT_EQ(ranking->Value(2, QStringLiteral("Name")).AsString(), "Lee Chong Wei");

    // The day's split by branch, the branch with least leave first.
    QChart* chart = ChartOf(form, "stackChart");
    ASSERT_TRUE(chart);
    auto* stack = qobject_cast<QHorizontalStackedBarSeries*>(chart->series().value(0));
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->count(), 4);
    const QStringList legends { "Work", "AL", "MC", "Others" };
    const QColor colours[] = { QColor(0x84, 0xDB, 0xD2), QColor(0x50, 0xB1, 0xC0), QColor(0x19, 0x72, 0x9E), QColor(0x1B, 0x48, 0x80) };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stack->barSets()[i]->label(), legends[i]);
        EXPECT_EQ(stack->barSets()[i]->color(), colours[i]);
    }
    EXPECT_EQ(chart->title(), "Branch Attendance of 15 Mar 2024 (Today)");
    // The bars lie flat, so the branches are on the vertical axis.
    auto* groups = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(groups);
    // Penang has 1 day of leave on the 15th and Kuala Lumpur 1 + 0.5 = 1.5, so Penang comes first.
    // The checks below use this order: position 0 is Penang and 1 is Kuala Lumpur.
    EXPECT_EQ(groups->categories(), QStringList({ "Penang", "Kuala Lumpur" }));
    // Penang: D03 on medical leave. Kuala Lumpur: D01 on unpaid leave, D02
    // half a day of annual leave and at work the other half.
    EXPECT_EQ(stack->barSets()[0]->at(0), 0.0);
    EXPECT_EQ(stack->barSets()[2]->at(0), 1.0);
    // D02 has clocked in but is on leave for half the day, so the record counts as 0.5 at work and
    // not as 1.
    EXPECT_EQ(stack->barSets()[0]->at(1), 0.5);
    EXPECT_EQ(stack->barSets()[1]->at(1), 0.5);
    EXPECT_EQ(stack->barSets()[3]->at(1), 1.0);
    TOffscreenKit::SavePng(form, QStringLiteral("leave-dashboard"));
    TOffscreenKit::SavePng(form, QStringLiteral("leave-dashboard-1920"), QSize(1920, 1080));

    // The year changes tiles and rankings, not the chart; by department the
    // chart is asked again.
    Child<QCheckBox>(form, "sw_MTD_YTD")->click();
    EXPECT_EQ(Text(form, "lbLeaveSummary"), "Leave Summary Year 2024");
    // The chart shows one day, so its title stays as it was when the tiles go over to the year.
    EXPECT_EQ(chart->title(), "Branch Attendance of 15 Mar 2024 (Today)");
    Child<QCheckBox>(form, "sw_Branch_Department")->click();
    EXPECT_EQ(chart->title(), "Department Attendance of 15 Mar 2024 (Today)");
    // Another day is not today.
    Child<QDateEdit>(form, "edDate")->setDate(QDate(2024, 3, 28));
    // The 28th has one leave record and no clock record. The people without leave are not assumed
    // to be at work, so the first set is zero in each group.
    EXPECT_EQ(chart->title(), "Department Attendance of 28 Mar 2024");
    // A day without clock records shows nobody at work.
    for (int g = 0; g < stack->barSets()[0]->count(); ++g)
        EXPECT_EQ(stack->barSets()[0]->at(g), 0.0) << g;
    // The month is named in English on a computer set to Malay too.
    const QLocale computers;
    // The default locale is changed only around setDate, during which the title is built, and put
    // back at once so that other tests are not affected. The date moves to the 27th because
    // setting the same date again would signal no change.
    QLocale::setDefault(QLocale(QLocale::Malay, QLocale::Malaysia));
    Child<QDateEdit>(form, "edDate")->setDate(QDate(2024, 3, 27));
    QLocale::setDefault(computers);
    EXPECT_EQ(chart->title(), "Department Attendance of 27 Mar 2024");
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
    // The company is shared by the suite, so the clock record is removed or it would count in
    // later tests.
    Db()->Execute(QStringLiteral("DELETE FROM TA_LOG_PAIR WHERE Employee = 'D02'"));
}

TEST_F(DashboardScreens, ALeaveTileOpensItsRecordsOfTheMonthAndTheYear)
{
    QWidget* form = OpenLeave();
    ASSERT_TRUE(form);
    Click(Child(form, "edLT1"));
    ASSERT_EQ(Documents->Added, QStringList({ "Dashboard.Leave.ViewData.Form" }));
    QWidget* view = Documents->Last("fmLVDashboardViewData");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), "Dashboard - MC");
    EXPECT_EQ(Child<QTabWidget>(view, "cxGrid1")->currentIndex(), 0);
    EXPECT_EQ(Captions(Child<TGridView>(view, "gvMTD")), QStringList({ "Name", "Leave Date", "Description", "Leave Type", "Leave Day" }));
    // Rows are records, not days: D03 on the 15th and D02 on the 20th make two, although the tile
    // shows 3.0 days. All leave of the fixture lies in March 2024, so the year tab has the same
    // two.
    EXPECT_EQ(Child<TGridView>(view, "gvMTD")->Model()->RowCount(), 2);
    EXPECT_EQ(Child<TGridView>(view, "gvYTD")->Model()->RowCount(), 2);
    view->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(view, QStringLiteral("leave-dashboard-drilldown"));
    // Others on YTD: every type but AL and MC, on the year tab.
    Child<QCheckBox>(form, "sw_MTD_YTD")->click();
    Click(Child(form, "edOthers"));
    QWidget* others = Documents->Last("fmLVDashboardViewData");
    ASSERT_TRUE(others);
    EXPECT_EQ(others->windowTitle(), "Dashboard - Others");
    EXPECT_EQ(Child<QTabWidget>(others, "cxGrid1")->currentIndex(), 1);
    // One record is left once AL and MC are taken out, the unpaid day of D01.
    ASSERT_EQ(Child<TGridView>(others, "gvYTD")->Model()->RowCount(), 1);
    EXPECT_EQ(Child<TGridView>(others, "gvYTD")->Model()->Value(0, QStringLiteral("LeaveType")).AsString(), "UL");
}

TEST_F(DashboardScreens, AUserDeniedADashboardIsToldSoAndStartsOnTheOther)
{
    const QString deny = QString::fromUtf16(ar_NotAllowedViewPayrollDashboard);
    const TDataSnapSessionPtr clerk = Clerk({ deny });
    SignIn(clerk);
    // The refusal first offers a form where the right can be granted. Returning false stands for a
    // user who closes it without a grant, so the denial stands.
    Dialogs->OnForm(QString::fromLatin1(kGrantRightForm), [](const IInterfacePtr&) { return false; });
    // A refused command still reports Done. The refusal shows in the missing window and in the
    // message, so both are checked.
    EXPECT_EQ(Registry().Execute(PayrollCommand::PayrollDashboard, Documents).Outcome, TCommandOutcome::Done);
    EXPECT_TRUE(Documents->Forms.empty());
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "You do not have permission to view Payroll Dashboard." }));
    // The start-up dashboard of this user is the leave dashboard, which opens.
    const QString start = StartUpDashboardCommand([&](const QString& right) { return TAccessRight(clerk).IsDenied(right); });
    EXPECT_EQ(start, PayrollCommand::LeaveDashboard);
    EXPECT_EQ(Registry().Execute(start, Documents).Outcome, TCommandOutcome::Done);
    EXPECT_TRUE(Documents->Last("fmLVDashboard"));
}

// Each figure of the real runs equals the yearly listing of its items: the
// month the last column of the listing's window, the year to date the
// columns from January.
TEST_F(DashboardScreens, TheFiguresAgreeWithTheYearlyListings)
{
    const struct {
        const char* Key;
        TPRFigure Figure;
        bool Negated;
    } listings[] = {
        { "Payroll.Yearly.Wages.DP", TPRFigure::Wage, false },
        { "Payroll.Yearly.Claim.DP", TPRFigure::Claim, false },
        { "Payroll.Yearly.Overtime.DP", TPRFigure::Overtime, false },
        { "Payroll.Yearly.Allowance.DP", TPRFigure::Allowance, false },
        { "Payroll.Yearly.Commission.DP", TPRFigure::Commission, false },
        { "Payroll.Yearly.EPF.Employee.DP", TPRFigure::EmployeeEPF, true },
        { "Payroll.Yearly.EPF.Employer.DP", TPRFigure::EmployerEPF, true },
        { "Payroll.Yearly.SOCSO.Employee.DP", TPRFigure::EmployeeSOCSO, true },
        { "Payroll.Yearly.SOCSO.Employer.DP", TPRFigure::EmployerSOCSO, true },
        { "Payroll.Yearly.EIS.Employee.DP", TPRFigure::EmployeeEIS, true },
        { "Payroll.Yearly.EIS.Employer.DP", TPRFigure::EmployerEIS, true },
        { "Payroll.Yearly.PCB.DP", TPRFigure::Tax, true },
    };
    // The provider is used directly, without a form, so this test covers the amounts before any
    // formatting or rounding.
    TDashboardDataProvider_PR provider(Db());
    for (const auto& [year, month] : { std::pair { 2024, 3 }, std::pair { 2024, 2 }, std::pair { 2023, 3 } }) {
        // The 10th lies before the last day of the run, and still the whole month's run is
        // expected: the figures go by pay month, not by the days up to the date.
        const auto data = provider.GetData(TDateTime::EncodeDate(year, month, 10));
        for (const auto& l : listings) {
            SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(QLatin1String(l.Key)).arg(month).arg(year).toStdString());
            const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QLatin1String(l.Key));
            // A key the catalog does not know gives null. The assertion ends the test there,
            // before the parameters are set through it.
            ASSERT_TRUE(dp);
            dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
            dp->GetParams().Set(QStringLiteral("Month"), TValueInteger::New(month));
            dp->Execute(TDataProcessorBroker::New(Db()));
            Currency monthSum, yearSum;
            const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
            for (main->First(); !main->Eof(); main->Next())
                for (int m = 1; m <= month; ++m) {
                    // The listing has twelve month columns and the chosen month is the last, m12.
                    // For March, m = 1, 2, 3 read m10, m11 and m12; for February, m = 1, 2 read
                    // m11 and m12. Columns before January belong to the year before and are not
                    // read.
                    const Currency c = main->FieldByName(QStringLiteral("m%1").arg(12 - month + m))->AsCurrency();
                    yearSum += c;
                    if (m == month)
                        monthSum += c;
                }
            // Listings and dashboard differ in sign for deductions and contributions, so the
            // listing's sum is turned for those. A month without items leaves both sums at zero,
            // which also matches.
            EXPECT_EQ(data->CY_MTD[l.Figure], l.Negated ? -monthSum : monthSum);
            EXPECT_EQ(data->CY_YTD[l.Figure], l.Negated ? -yearSum : yearSum);
        }
    }
    // The fixture's figures are not all zero.
    EXPECT_FALSE(provider.MonthSum(TPRFigure::EmployerEPF, 2023, 3).IsZero());
}

TEST(LeaveDashboardRanking, MostDaysFirstThenByName)
{
    // Builds one leave record of March 2024. The days are parsed from text so that 1.5 is held
    // exactly as a decimal.
    const auto app = [](const char* employee, const char* name, int day, const char* type, const char* days) {
        TLeaveDashboardApp a;
        a.Employee = QLatin1String(employee);
        a.Name = QLatin1String(name);
        a.LeaveDate = TDateTime::EncodeDate(2024, 3, day);
        a.LeaveType = QLatin1String(type);
        a.LeaveDay = TBcd::Parse(QString::fromLatin1(days));
        return a;
    };
    // The records are out of order on purpose for the ranking: Zainal stands before Anand with the
    // same 3 days, so only sorting by name puts Anand first. Badrul's two records lie apart and
    // are the top only when added together.
    const TLeaveDashboardApps apps { app("E3", "Zainal", 1, "AL", "3"), app("E1", "Badrul", 2, "AL", "2"), app("E2", "Anand", 3, "AL", "3"),
        app("E1", "Badrul", 4, "AL", "1.5"), app("E4", "Chong", 5, "MC", "9"), app("E5", "Devi", 6, "al", "9"), app("E6", "Ean", 31, "AL", "1"),
        app("E6", "Ean", 1, "AL", "1") };
    // The window is 1 to 30 March. Ean's day on the 31st falls outside it and the one on the 1st
    // inside, so the first day counts and Ean ends with 1.
    QStringList ranked;
    for (const auto& r : TTopEmployeeLeaveApp::Create(QStringLiteral("AL"), TDateTime::EncodeDate(2024, 3, 1), TDateTime::EncodeDate(2024, 3, 30))
             .Analyze(apps))
        ranked << QStringLiteral("%1 %2").arg(r.Name, r.TotalDays.ToString(true));
    // Badrul's two records add to 3.5; the other type, the type in another
    // case and the day past the window count nothing.
    EXPECT_EQ(ranked, QStringList({ "Badrul 3.5", "Anand 3", "Zainal 3", "Ean 1" }));
}
} // namespace
