// The writes a command makes with statements of its own, by a clerk who
// holds only the rights of that work, on a company the program made (on a
// server, signed in as himself, the database holding him to his rights):
// restricted to one of two employees he takes his employee's records and
// no other's, told so in words, and never meets a refusal of the
// company's database; the same rights without a restriction take what the
// administrator would.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTableWidget>

#include <chrono>
#include <memory>

#include "BO.Binding.h"
#include "Cloud.StandIn.h"
#include "Form.Factory.h"
#include "HR.Setup.h"
#include "Lookup.Edit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.WorkTables.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Records.h"
#include "Scenario.Rights.Users.h"
#include "Scenario.Screens.h"
#include "UI.ResStr.h"

namespace {

// What the company's database says when it refuses a user what his rights
// do not reach.
const QString kWritesDatabaseRefused = QStringLiteral("Your rights in this company do not reach this");

// The Click Time Attendance import (File > Import Data).
const QString kWritesClickImport = QStringLiteral("{1752326E-B8A2-4814-BC78-5FEDE67B6DCB}");

QStringList WritesRefusedByTheDatabase(const QStringList& told)
{
    QStringList refused;
    for (const QString& text : told)
        if (text.contains(kWritesDatabaseRefused) || text.contains(QLatin1String("no permission"), Qt::CaseInsensitive))
            refused << text;
    return refused;
}

QString WritesRows(const TScenarioCompany& company, const QString& sql)
{
    QStringList out;
    for (const IDSPtr ds = company.Reader()->Open(sql); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (int f = 0; f < ds->FieldCount(); ++f)
            row << ds->Field(f)->AsString().trimmed();
        out << row.join(u',');
    }
    return out.join(u';');
}

// The archive imported through the Click Time Attendance screen as its
// menu item opens it; what the user was told.
QStringList WritesClickImport(const TScenarioCompany& company, const QString& zip, const QString& png = QString())
{
    const qsizetype before = company.Dialogs().Texts().size();
    QWidget* screen = TScenarioScreens::Run(company, kWritesClickImport);
    EXPECT_TRUE(screen);
    if (!screen)
        return { QStringLiteral("no screen") };
    TOffscreenKit::Child<QLineEdit>(screen, "edFile")->setText(zip);
    TOffscreenKit::Child<QPushButton>(screen, "btnOpen")->click();
    TOffscreenKit::ProcessEvents();
    TOffscreenKit::Child<QPushButton>(screen, "btnExecute")->click();
    TOffscreenKit::ProcessEvents();
    if (!png.isEmpty())
        TOffscreenKit::SavePng(screen, png);
    delete screen;
    TOffscreenKit::ProcessEvents();
    return company.Dialogs().Texts().mid(before);
}

} // namespace

// An export of 8 and 9 April for Aminah and 8 April for Tan: the clerk
// restricted to Aminah is refused the archive, Tan's row named, and nothing
// is written; Aminah's own export he takes, 2 x 50.00; the clerk of the same
// rights over every employee takes the whole first archive but Aminah's two
// days payroll holds already, answered Yes: Tan's 8 April.
TEST(ScenarioRightsWrites, TheClickImportTakesTheClerksEmployeesOnly)
{
    TScenarioCompany::TFirstStart start;
    start.Today = TDateTime::EncodeDate(2024, 4, 30);
    TScenarioCompany company(start);
    const QStringList employees = RightsEmployees(2);
    const QString& aminah = employees[0];
    const QString& tan = employees[1];
    TScenarioAllowance meal;
    meal.Code = QStringLiteral("MEAL");
    meal.Description = QStringLiteral("Meal Allowance");
    meal.Rate = Currency::FromUnits(50);
    TScenarioPayroll::AddAllowance(meal);
    // The import's menu item is every user's; its records are pending allowances.
    const std::vector<const char16_t*> rights = { ar_Pending_Allowance };
    RightsAddUser(company, QStringLiteral("taimport"), rights, { aminah });
    RightsAddUser(company, QStringLiteral("taall"), rights);
    QTemporaryDir folder;
    const QString both = TScenarioPayroll::WriteMealExport(folder.filePath("both.zip"), { { aminah, "2024-04-08" }, { aminah, "2024-04-09" }, { tan, "2024-04-08" } });
    const QString hers = TScenarioPayroll::WriteMealExport(folder.filePath("hers.zip"), { { aminah, "2024-04-08" }, { aminah, "2024-04-09" } });
    const QString meals = QStringLiteral("SELECT Employee, PostDate, Rate FROM PT_AL WHERE Code = 'MEAL' ORDER BY Employee, PostDate");

    company.SignIn(QStringLiteral("taimport"), kFirst, kOwn);
    const QStringList refused = WritesClickImport(company, both, QStringLiteral("Scenario.Rights.Writes.ClickRefused"));
    EXPECT_EQ(WritesRefusedByTheDatabase(refused), QStringList());
    EXPECT_EQ(refused,
        QStringList { "pending.allowance.csv: Row 3 (line 4): Employee " + tan + " is not one of the employees you may work with; nothing was saved" });
    EXPECT_EQ(WritesRows(company, meals), QString());

    const QStringList taken = WritesClickImport(company, hers);
    EXPECT_EQ(WritesRefusedByTheDatabase(taken), QStringList());
    EXPECT_EQ(taken, QStringList { QStringLiteral("Import done: records written: 2.") });
    EXPECT_EQ(WritesRows(company, meals), aminah + QStringLiteral(",2024-04-08,50;") + aminah + QStringLiteral(",2024-04-09,50"));

    company.SignIn(QStringLiteral("taall"), kFirst, kOwn);
    company.Dialogs().Answer(qb_Yes);
    const QStringList all = WritesClickImport(company, both);
    EXPECT_EQ(WritesRefusedByTheDatabase(all), QStringList());
    ASSERT_EQ(all.size(), 2) << all.join(u'\n').toStdString();
    EXPECT_TRUE(all[0].startsWith(QStringLiteral("Of the 3 records of this archive, payroll holds 2 already"))) << all[0].toStdString();
    EXPECT_EQ(all[1], QStringLiteral("Import done: records written: 1."));
    EXPECT_EQ(WritesRows(company, meals),
        aminah + QStringLiteral(",2024-04-08,50;") + aminah + QStringLiteral(",2024-04-09,50;") + tan + QStringLiteral(",2024-04-08,50"));
}

namespace {

// A synchronisation of the cloud page, waited for.
void WritesSync(QWidget& cloud)
{
    auto* button = TOffscreenKit::Child<QToolButton>(&cloud, "btnSync");
    ASSERT_TRUE(button);
    button->click();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    TOffscreenKit::ProcessEvents();
    while (!button->isEnabled() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 3; ++i)
        TOffscreenKit::ProcessEvents();
}

// The company registered with a stand-in cloud service by the
// administrator's first synchronisation: its key there.
int64_t WritesRegister(const TScenarioCompany& company)
{
    TScenarioProfile profile;
    profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
    profile.RegistrationNo = QStringLiteral("202001012345");
    profile.More = { { QStringLiteral("TimeZoneBias"), TVariant(480) } };
    TScenarioPayroll::SaveProfile(profile);
    std::unique_ptr<QWidget> cloud(TScenarioScreens::Open(QStringLiteral("Payroll.Cloud.Form")));
    EXPECT_TRUE(cloud);
    if (cloud)
        WritesSync(*cloud);
    return TBOBinding::New(TPersistenceClass::Single, company.Broker(), QStringLiteral("Payroll.Profile.OPF"))
        ->Load()
        ->GetFieldValue(QStringLiteral("CompanyID"))
        .AsInt64();
}

// What a user's synchronisations told him, the cloud page opened as the
// menu item opens it and synchronised twice: the first downloads what
// waits, the second takes it.
QStringList WritesSyncTwice(const TScenarioCompany& company, const QString& png = QString())
{
    const qsizetype before = company.Dialogs().Texts().size();
    std::unique_ptr<QWidget> cloud(TScenarioScreens::Open(QStringLiteral("Payroll.Cloud.Form")));
    EXPECT_TRUE(cloud);
    if (!cloud)
        return { QStringLiteral("no cloud page") };
    WritesSync(*cloud);
    WritesSync(*cloud);
    if (!png.isEmpty())
        TOffscreenKit::SavePng(cloud.get(), png);
    QStringList told = company.Dialogs().Texts().mid(before);
    if (auto* status = cloud->findChild<QLabel*>(QStringLiteral("lbStatus")))
        told << status->text();
    return told;
}

} // namespace

// Two approved applications in the cloud, half a day of unpaid leave of
// Aminah's on 6 March and a day of Tan's on 7 March: the clerk restricted to
// Aminah, holding only the cloud's leave applications and the leave
// applications' rights, takes hers (0.5 day) and Tan's waits in the service
// (on a server, where the run's reads of every employee are kept from him,
// his synchronisation is refused and both wait); the clerk of the same
// rights over every employee then takes what waits.
TEST(ScenarioRightsWrites, TheCloudLeaveApplicationsTakenAreTheClerksEmployeesOnly)
{
    TOffscreenKit::App();
    QTemporaryDir keys;
    qputenv("TESSALY_SECRET_KEY_FILE", QString(keys.path() + QStringLiteral("/secret.key")).toUtf8());
    TCloudStandIn standIn;
    qputenv("TESSALY_CLOUD_SERVICE", standIn.Address().toUtf8());
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    const QString& aminah = employees[0];
    const QString& tan = employees[1];
    const int64_t companyID = WritesRegister(company);
    ASSERT_GT(companyID, 0);
    const std::vector<const char16_t*> rights = { ar_Manage_Cloud_LeaveApp, ar_Leave_Application };
    RightsAddUser(company, QStringLiteral("lvcloud"), rights, { aminah });
    RightsAddUser(company, QStringLiteral("lvall"), rights);
    const auto apply = [&](int key, const QString& employee, const char* day, const char* days) {
        standIn.Put(TCloudStandIn::TKind::LeaveApp, companyID,
            QStringLiteral(R"({"autokey":%1,"employee":"%2","leavedate":"%3T00:00:00.000Z","postdate":"2024-03-04T00:00:00.000Z",)"
                           R"("description":"Cuti","leavetype":"UL","leaveday":"%4","leavefrom":null,"leaveto":null,"sign":null,)"
                           R"("source_dockey":null,"status":1,"attachments":null})")
                .arg(key)
                .arg(employee, QLatin1String(day), QLatin1String(days))
                .toUtf8());
    };
    apply(85, aminah, "2024-03-06", "0.5");
    apply(86, tan, "2024-03-07", "1");
    const QString taken = QStringLiteral("SELECT Code, LeaveDate, LeaveType, LeaveDay, Cloud_AutoKey FROM LV_APP ORDER BY Code, LeaveDate");

    company.SignIn(QStringLiteral("lvcloud"), kFirst, kOwn);
    const QStringList his = WritesSyncTwice(company, company.Served() ? QStringLiteral("Scenario.Rights.Writes.CloudRefused") : QString());
    EXPECT_EQ(WritesRefusedByTheDatabase(his), QStringList()) << his.join(u'\n').toStdString();
    if (company.Served()) {
        // The run reads and sends every employee, which the server keeps
        // from him: it is refused before anything is sent or taken.
        EXPECT_TRUE(his.contains(LoadResString(rc_SyncCloudEveryEmployee))) << his.join(u'\n').toStdString();
        EXPECT_EQ(WritesRows(company, taken), QString());
        EXPECT_EQ(standIn.Member(TCloudStandIn::TKind::LeaveApp, companyID, 85, "status"), QByteArray("1"));
    } else {
        EXPECT_EQ(WritesRows(company, taken), aminah + QStringLiteral(",2024-03-06,UL,0.5,85"));
    }
    EXPECT_EQ(standIn.Member(TCloudStandIn::TKind::LeaveApp, companyID, 86, "status"), QByteArray("1")) << "Tan's waits in the service";

    company.SignIn(QStringLiteral("lvall"), kFirst, kOwn);
    const QStringList all = WritesSyncTwice(company);
    EXPECT_EQ(WritesRefusedByTheDatabase(all), QStringList()) << all.join(u'\n').toStdString();
    EXPECT_EQ(WritesRows(company, taken), aminah + QStringLiteral(",2024-03-06,UL,0.5,85;") + tan + QStringLiteral(",2024-03-07,UL,1,86"));
}

// A clerk of the employee's record alone, with no right of pay: he deletes
// an employee entered by mistake, and is refused in words, nothing changed,
// the one a pending bonus holds. On a server his grants reach none of the
// pay tables that may hold an employee; the company's own procedure counts
// their rows of the code he removed.
TEST(ScenarioRightsWrites, AClerkOfTheEmployeesRecordDeletesOneNothingHoldsAndIsToldWhatHoldsAnother)
{
    TScenarioCompany::TFirstStart start;
    start.Today = TDateTime::EncodeDate(2024, 4, 30);
    TScenarioCompany company(start);
    const QStringList employees = RightsEmployees(2);
    const QString& aminah = employees[0];
    const QString& tan = employees[1];
    TScenarioPendingItem bonus;
    bonus.Employee = tan;
    bonus.Date = TDateTime::EncodeDate(2024, 4, 20);
    bonus.Amount = Currency::FromUnits(500);
    bonus.Description = QStringLiteral("Bonus");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);
    RightsAddUser(company, QStringLiteral("hrclerk"), { ar_Maintain_Employee });

    company.SignIn(QStringLiteral("hrclerk"), kFirst, kOwn);
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QString::fromUtf16(ar_Maintain_Employee)));
    ASSERT_TRUE(screen);
    // The record opened and Delete pressed, its question answered Yes: what
    // he is told after it.
    const auto deleted = [&](const QString& code, const QString& png) {
        screen->OpenEntry(code);
        TOffscreenKit::ProcessEvents();
        auto* button = screen->findChild<QAction*>(QStringLiteral("Entry.Delete"));
        EXPECT_TRUE(button && button->isEnabled()) << code.toStdString();
        const qsizetype before = company.Dialogs().Texts().size();
        company.Dialogs().Answer(qb_Yes);
        if (button)
            button->trigger();
        TOffscreenKit::ProcessEvents();
        TOffscreenKit::SavePng(screen, png);
        QStringList told = company.Dialogs().Texts().mid(before);
        told.removeAll(LoadResString(rc_FormSetDeleteRecord));
        return told;
    };
    const QStringList held = deleted(tan, QStringLiteral("Scenario.Rights.Writes.EmployeeHeld"));
    EXPECT_EQ(held, QStringList { QStringLiteral("Employee %1 is used by 1 bonus item and cannot be deleted").arg(tan) }) << held.join(u'\n').toStdString();
    const QStringList gone = deleted(aminah, QStringLiteral("Scenario.Rights.Writes.EmployeeDeleted"));
    EXPECT_EQ(gone, QStringList()) << gone.join(u'\n').toStdString();
    // The page left empty shows no age of nobody.
    EXPECT_EQ(TOffscreenKit::Child<QLabel>(screen, "lbAge")->text(), QString());
    delete screen;
    EXPECT_EQ(WritesRows(company, QStringLiteral("SELECT Code FROM HR_EMP ORDER BY Code")), tan);
    EXPECT_EQ(WritesRows(company, QStringLiteral("SELECT Employee, Amount FROM PT_BO")), tan + QStringLiteral(",500"));

    // The one he enters in her place is paid his bonus by the company's own
    // bonus-wages script, as the administrator's are: the choice of a
    // script is no amount of pay withheld from him.
    TScenarioEmployee again;
    again.Name = QStringLiteral("Aminah binti Yusof");
    again.NewIC = QStringLiteral("940115-10-5678");
    again.JoinDate = TDateTime::EncodeDate(2020, 1, 1);
    const QString entered = TScenarioHR::AddEmployee(again);
    EXPECT_EQ(WritesRows(company, QStringLiteral("SELECT E.BonusWages FROM HR_EMP E WHERE E.Code = '%1'").arg(entered)),
        WritesRows(company, QStringLiteral("SELECT BonusWages FROM HR_EMP WHERE Code = '%1'").arg(tan)));
    EXPECT_FALSE(WritesRows(company, QStringLiteral("SELECT BonusWages FROM HR_EMP WHERE Code = '%1'").arg(entered)).isEmpty());
}

// A clerk of the departments restricted to Aminah deletes no department
// Tan alone is in: the company's rows hold it, whether his views show them
// or not. One nobody is in goes.
TEST(ScenarioRightsWrites, ARestrictedClerkDeletesNoCodeOnlyAnotherEmployeesRowsHold)
{
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    const QString& aminah = employees[0];
    const QString& tan = employees[1];
    TScenarioHR::AddCode(TSetup_HR::NewDepartment(), QStringLiteral("SALES"), QStringLiteral("Sales"));
    TScenarioHR::AddCode(TSetup_HR::NewDepartment(), QStringLiteral("SPARE"), QStringLiteral("Spare"));
    TScenarioRecords::Change(TSetup_HR::NewEmployee(), tan, { { QStringLiteral("Department"), TVariant(QStringLiteral("SALES")) } });
    RightsAddUser(company, QStringLiteral("deptclerk"), { ar_Maintain_Department }, { aminah });

    company.SignIn(QStringLiteral("deptclerk"), kFirst, kOwn);
    const auto remove = [&](const QString& code) {
        const IBOBindingPtr binding = TSetup_HR::NewDepartment().NewEntryBinding(TScenarioRecords::Broker());
        binding->Params().Set(QStringLiteral("Code"), TVariant(code));
        binding->Load();
        try {
            binding->Delete();
            binding->Save();
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QStringLiteral("deleted");
    };
    EXPECT_EQ(remove(QStringLiteral("SALES")), QStringLiteral("Department SALES is used by 1 employee and cannot be deleted"));
    EXPECT_EQ(remove(QStringLiteral("SPARE")), QStringLiteral("deleted"));
    EXPECT_EQ(WritesRows(company, QStringLiteral("SELECT Code FROM HR_DEPARTMENT WHERE Code IN ('SALES', 'SPARE')")), QStringLiteral("SALES"));
    EXPECT_EQ(WritesRows(company, QStringLiteral("SELECT Department FROM HR_EMP WHERE Code = '%1'").arg(tan)), QStringLiteral("SALES"));
}

// A payroll clerk's month end through the wizard and the month's payslips
// (on a server, signed in as himself): both work in the company's own work
// tables and make no table (the engine numbers every table made, even one
// dropped again); the company holds the same tables after, and the clerk's
// work tables are empty again.
TEST(ScenarioRightsWrites, APayrollClerksMonthEndAndPayslipsMakeNoTable)
{
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    RightsAddUser(company, QStringLiteral("payclerk"), { ar_New_Payroll, ar_New_Payroll_Final, ar_Open_Payroll, ar_Print_Pay_Slip });
    company.SignIn(QStringLiteral("payclerk"), kFirst, kOwn);
    const QString nextTable = QStringLiteral("SELECT RDB$RELATION_ID FROM RDB$DATABASE");
    const QString tables = QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
    const QString numbered = WritesRows(company, nextTable), before = WritesRows(company, tables);
    const qsizetype toldBefore = company.Dialogs().Texts().size();

    company.Dialogs().Answer(qb_Yes);
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(company, QString::fromUtf16(ar_Print_Pay_Slip)));
    ASSERT_TRUE(window);
    window->ReportRun().ParamForm()->findChild<TLookupEdit*>(QStringLiteral("edProcess"))->SetValue(QString::number(run));
    window->Run();
    const IMemDataSetPtr slips = window->ReportRun().DataProcessor()->GetDataItems().Get(QStringLiteral("Main"));
    EXPECT_EQ(slips->RecordCount(), 2);
    const QStringList told = company.Dialogs().Texts().mid(toldBefore);
    EXPECT_EQ(WritesRefusedByTheDatabase(told), QStringList()) << told.join(u'\n').toStdString();

    EXPECT_EQ(WritesRows(company, nextTable), numbered) << "a run made a table";
    EXPECT_EQ(WritesRows(company, tables), before);
    for (const QString& table : PayrollWorkTables().Names())
        EXPECT_EQ(company.Db()->Open(QStringLiteral("SELECT COUNT(*) FROM ") + table)->Field(0)->AsInteger(), 0) << table.toStdString();
    delete window;
}

namespace {
struct TWritesHistoryCase {
    const char* Checks;
    bool Wages;            // the clerk holds Show Employee Wages too
    const char* Proposed;  // the lines the change history shows ("": not shown)
    const char* History;   // the history line saved with the change
};
void PrintTo(const TWritesHistoryCase& c, std::ostream* os) { *os << c.Checks; }

class ScenarioRightsHistory : public ::testing::TestWithParam<TWritesHistoryCase> {};
} // namespace

// A clerk keeping employees types a job title into an employee's record
// and saves it, the change history proposed taken as it is: his change is
// saved whatever he may see of the history. Holding the wages' right he
// is proposed its line and it is saved with the change; without it the
// history is withheld from him, so none is proposed nor written.
TEST_P(ScenarioRightsHistory, AChangeTheHistoryRecordsIsSavedWhateverTheClerkMaySeeOfIt)
{
    const TWritesHistoryCase& c = GetParam();
    TScenarioCompany company;
    TScenarioEmployee e;
    e.Name = QStringLiteral("Aminah binti Yusof");
    e.NewIC = QStringLiteral("940115105678");
    e.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
    e.Wages = Currency::FromUnits(3000);
    const QString aminah = TScenarioHR::AddEmployee(e);
    std::vector<const char16_t*> rights { ar_Maintain_Employee };
    if (c.Wages)
        rights.push_back(ar_ShowEmployeeWages);
    RightsAddUser(company, QStringLiteral("kerani"), rights);
    company.SignIn(QStringLiteral("kerani"), kFirst, kOwn);

    auto* set = qobject_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QString::fromUtf16(ar_Maintain_Employee)));
    ASSERT_TRUE(set);
    set->OpenEntry(aminah);
    ASSERT_TRUE(set->Action(QStringLiteral("Entry.Edit")) && set->Action(QStringLiteral("Entry.Save")));
    set->Action(QStringLiteral("Entry.Edit"))->trigger();
    ASSERT_TRUE(TOffscreenKit::Type(set->EntryForm(), "edJobTitle", QStringLiteral("Clerk")));
    emit TOffscreenKit::Child<QLineEdit>(set->EntryForm(), "edJobTitle")->editingFinished();
    // The change history as the clerk meets it: its lines, OK.
    QStringList proposed;
    company.Dialogs().OnForm(QStringLiteral("Employee.ChangeHistory.Form"), [&](const IInterfacePtr& element) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Employee.ChangeHistory.Form"), nullptr));
        if (!form)
            return false;
        dynamic_cast<IElementForm&>(*form).SetElement(element);
        auto* lines = form->findChild<QTableWidget*>(QStringLiteral("gv"));
        for (int r = 0; lines && r < lines->rowCount(); ++r)
            for (int col = 0; col < lines->columnCount(); ++col)
                if (lines->item(r, col) && lines->item(r, col)->text().startsWith(QLatin1String("Revise")))
                    proposed << lines->item(r, col)->text();
        form->resize(form->sizeHint());
        TOffscreenKit::SavePng(form.get(), QStringLiteral("Scenario.RightsWrites.History.Proposed"), form->size());
        form->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        return true;
    });
    const qsizetype told = company.Dialogs().Texts().size();
    set->Action(QStringLiteral("Entry.Save"))->trigger();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(company.Dialogs().Texts().mid(told), QStringList());
    EXPECT_FALSE(set->Action(QStringLiteral("Entry.Save"))->isEnabled()) << "saved";
    EXPECT_EQ(proposed.join(u'|'), QLatin1String(c.Proposed));
    EXPECT_EQ(WritesRows(company, QStringLiteral("SELECT JobTitle FROM HR_EMP WHERE Code = '%1'").arg(aminah)), QStringLiteral("Clerk"));
    EXPECT_EQ(WritesRows(company, QStringLiteral("SELECT Description FROM HR_EMP_HISTORY WHERE Code = '%1'").arg(aminah)), QLatin1String(c.History));
    set->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(set, QStringLiteral("Scenario.RightsWrites.History.%1").arg(c.Wages ? QStringLiteral("Wages") : QStringLiteral("NoWages")));
}

INSTANTIATE_TEST_SUITE_P(Writes, ScenarioRightsHistory,
    ::testing::Values(TWritesHistoryCase { "with the wages' right: its line proposed and saved", true, "Revise Job Title from  to Clerk",
                          "Revise Job Title from  to Clerk" },
        TWritesHistoryCase { "without it: the change saved, no line", false, "", "" }));
