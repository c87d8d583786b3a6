// The office around the payroll on a company the program made: the
// administrator sets up a group of clerks and a clerk restricted to two
// employees through the Setup screens; the clerk signs in (choosing his own
// password), cannot open the users' screens, sees and pays only his two;
// a right revoked is gone at his next sign-in; the company backed up,
// restored into a new file and opened holds the same rows; the working date
// opens the period screens on its month. Through a server, a second program
// signs in as the clerk while the administrator works in the first.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

#include "App.Backup.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "App.UserEmployeeRestriction.h"
#include "DB.ServerUsers.h"
#include "DataSnap.Session.h"
#include "App.Users.h"
#include "Cloud.Page.h"
#include "Cloud.PendingClaim.fm.h"
#include "Cloud.TimeAttendance.Log.EF.h"
#include "Cloud.TimeAttendance.fm.h"
#include "DB.Schema.h"
#include "DB.TestDatabase.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "Grid.CheckList.h"
#include "Grid.GroupArrange.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HR.Setup.h"
#include "Lookup.CheckList.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DB.h"
#include "Payroll.ResStr.HR.h"
#include "Payroll.Setup.FormSets.h"
#include "Progress.h"
#include "Report.Dialogs.h"
#include "Report.Pdf.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"
#include "TA.Cloud.h"

namespace {

const QString kClerk = QStringLiteral("clerk1");
const QString kClerkFirst = QStringLiteral("mula-2024!");
const QString kClerkOwn = QStringLiteral("sendiri-2024!");
const char* const kSecondProgram = "TESSALY_SCENARIO_SECOND_PROGRAM";

int OfficeRow(TGridView* grid, const QString& field, const QString& value)
{
    for (int row = 0; grid && row < grid->Model()->RowCount(); ++row)
        if (grid->Model()->Value(row, field).AsString().trimmed().compare(value, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

int OfficeCount(const IDBConnectionPtr& db, const QString& sql, const TDBParams& params = {})
{
    return db->Open(sql, params)->Field(0)->AsInteger();
}

// The codes the employee browse of Maintain Employee lists, in its order.
QStringList OfficeEmployeesShown(const TScenarioCompany& company)
{
    QWidget* screen = TScenarioScreens::Run(company, QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}"));
    QStringList codes;
    if (!screen)
        return codes;
    TGridView* grid = nullptr;
    for (TGridView* g : screen->findChildren<TGridView*>())
        if (g->Model() && g->Model()->HasField(QStringLiteral("Code")) && g->isVisible())
            grid = g;
    for (int row = 0; grid && row < grid->Model()->RowCount(); ++row)
        codes << grid->Model()->Value(row, QStringLiteral("Code")).AsString().trimmed();
    delete screen;
    return codes;
}

QStringList OfficeAddEmployees(int count)
{
    QStringList codes;
    for (int i = 0; i < count; ++i) {
        TScenarioEmployee e;
        e.Name = QStringLiteral("Pekerja %1").arg(i + 1);
        e.NewIC = QStringLiteral("90011510567%1").arg(i);
        e.DOB = TDateTime::EncodeDate(1990, 1, 15);
        e.Nationality = QStringLiteral("MY");
        e.MaritalStatus = QStringLiteral("S");
        e.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
        e.Wages = Currency::FromUnits(2500 + 500 * i);
        e.EPFNo = QStringLiteral("2234567%1").arg(i);
        e.SOCSONo = e.NewIC;
        codes << TScenarioHR::AddEmployee(e);
    }
    return codes;
}

// The administrator's setup of the office: the group Clerks with the
// payroll's rights, Maintain Employee and any more given, never the users'
// screens; clerk1 in it, restricted to the first employees (two unless
// told); each through its screen.
void OfficeSetUp(const TScenarioCompany& company, const QStringList& employees, int restricted = 2, const QStringList& moreRights = {})
{
    QWidget* groups = TScenarioScreens::Open(QStringLiteral("System.Group.Form"));
    ASSERT_TRUE(groups);
    EXPECT_TRUE(TOffscreenKit::Click(groups, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(groups, "edCode", "Clerks"));
    EXPECT_TRUE(TOffscreenKit::Type(groups, "edDescription", "Payroll clerks"));
    EXPECT_TRUE(TOffscreenKit::Click(groups, "btnSave"));
    TOffscreenKit::SavePng(groups, QStringLiteral("Scenario.Office.Groups"));

    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    ASSERT_TRUE(users);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edCode", kClerk));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", "Nur Aisyah binti Kamal"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edPassword", kClerkFirst));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edConfirmPassword", kClerkFirst));
    TOffscreenKit::Child<TGridCheckList>(users, "clGroups")->SetCheckedValues({ TVariant(QStringLiteral("Clerks")) });
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    TOffscreenKit::SavePng(users, QStringLiteral("Scenario.Office.Users"));

    QWidget* rights = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    ASSERT_TRUE(rights);
    auto* holder = TOffscreenKit::Child<QComboBox>(rights, "cbHolder");
    const auto choose = [&](const QString& key) {
        const int at = holder->findData(QVariant(key), Qt::UserRole, Qt::MatchFixedString);
        ASSERT_GE(at, 0) << key.toStdString();
        holder->setCurrentIndex(at);
        emit holder->activated(at);
        TOffscreenKit::ProcessEvents();
    };
    choose(QStringLiteral("G|Clerks"));
    TOffscreenKit::Child<QLineEdit>(rights, "edFilter")->setText("Payroll");
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnGrantAll"));
    TOffscreenKit::Child<QLineEdit>(rights, "edFilter")->clear();
    auto* grid = TOffscreenKit::Child<TGridView>(rights, "grdRights");
    for (const QString& right : QStringList { QString::fromUtf16(ar_Maintain_Employee) } + moreRights) {
        const int row = OfficeRow(grid, "ID", right);
        ASSERT_GE(row, 0) << right.toStdString();
        grid->Model()->SetValue(row, grid->Model()->ColumnOf("Granted"), TVariant(true));
    }
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnSave"));
    TOffscreenKit::SavePng(rights, QStringLiteral("Scenario.Office.Rights.Group"));
    choose(QStringLiteral("U|") + kClerk);
    TOffscreenKit::Child<QRadioButton>(rights, "rbSomeEmployees")->setChecked(true);
    TOffscreenKit::Child<TLookupCheckList>(rights, "HR_Employee")->SetValues(employees.mid(0, restricted));
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnSave"));
    TOffscreenKit::SavePng(rights, QStringLiteral("Scenario.Office.Rights.Clerk"));
    EXPECT_TRUE(company.Dialogs().Texts().isEmpty()) << company.Dialogs().Texts().join(" | ").toStdString();
    delete rights;
    delete users;
    delete groups;
}

TEST(ScenarioOffice, AClerkWorksWithinWhatTheAdministratorSetUp)
{
    // The computer's date is far from the month the office pays.
    TScenarioCompany::TFirstStart start;
    start.Today = TDateTime::EncodeDate(2026, 12, 29);
    TScenarioCompany company(start);
    const QStringList employees = OfficeAddEmployees(4);
    ASSERT_EQ(employees, QStringList({ "00001", "00002", "00003", "00004" }));
    OfficeSetUp(company, employees);

    // clerk1's first sign-in: asked to choose a password of his own.
    EXPECT_THROW(company.SignIn(kClerk, kClerkFirst), EUserError);
    company.SignIn(kClerk, kClerkFirst, kClerkOwn);
    EXPECT_FALSE(TAppSignIn::MustChangePassword(company.Db(), kClerk));
    const TAccessRight clerk(company.Session());
    EXPECT_TRUE(clerk.HasRight(QString::fromUtf16(ar_New_Payroll)));
    EXPECT_FALSE(clerk.HasRight(TAppUsers::MaintainRight()));
    // The users' screens refuse him, the server saying why.
    const auto told = company.Dialogs().Texts().size();
    delete TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    ASSERT_EQ(company.Dialogs().Texts().size(), told + 1);
    EXPECT_EQ(company.Dialogs().Texts().back(),
        FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(TAppUsers::MaintainRight()) }));

    // He sees his two, and the month end he runs pays them only.
    EXPECT_EQ(OfficeEmployeesShown(company), QStringList({ "00001", "00002" }));
    company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    company.Dialogs().Answer(qb_Yes); // February was not paid
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    EXPECT_EQ(OfficeCount(company.Reader(), "SELECT COUNT(DISTINCT Employee) FROM PT_TRANS WHERE PRKey = ?", { TVariant(run) }), 2);
    EXPECT_EQ(OfficeCount(company.Reader(), "SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee IN ('00003', '00004')", { TVariant(run) }), 0);

    // The working date opens the wizard, pending payroll and CP39 on March
    // 2024 although the computer says December 2026.
    for (const char* command : { "{4072B12D-C865-469B-8539-34A248E26D26}", "{BB876471-E79D-4C95-9F17-4497AFB7D4C3}" }) {
        QWidget* screen = TScenarioScreens::Run(company, QLatin1String(command));
        ASSERT_TRUE(screen) << command;
        EXPECT_EQ(TOffscreenKit::Child<QSpinBox>(screen, "edYear")->value(), 2024) << command;
        EXPECT_EQ(TOffscreenKit::Child<QSpinBox>(screen, "edMonth")->value(), 3) << command;
        TOffscreenKit::SavePng(screen, QStringLiteral("Scenario.Office.WorkingDate.%1").arg(screen->objectName().isEmpty() ? "CP39" : screen->objectName()));
    }
    QWidget* pending = TScenarioScreens::Run(company, QStringLiteral("{696E7576-FA68-4DE7-85B3-B4F732610C2D}"));
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->windowTitle().contains("(03.2024)")) << pending->windowTitle().toStdString();

    // The administrator revokes Open Payroll from the group: clerk1's next
    // sign-in lacks it, and keeps the rest.
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    QWidget* rights = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    auto* holder = TOffscreenKit::Child<QComboBox>(rights, "cbHolder");
    const int at = holder->findData(QVariant(QStringLiteral("G|Clerks")), Qt::UserRole, Qt::MatchFixedString);
    holder->setCurrentIndex(at);
    emit holder->activated(at);
    auto* grid = TOffscreenKit::Child<TGridView>(rights, "grdRights");
    grid->Model()->SetValue(OfficeRow(grid, "ID", QString::fromUtf16(ar_Open_Payroll)), grid->Model()->ColumnOf("Granted"), TVariant(false));
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnSave"));
    delete rights;
    company.SignIn(kClerk, kClerkOwn);
    EXPECT_FALSE(TAccessRight(company.Session()).HasRight(QString::fromUtf16(ar_Open_Payroll)));
    EXPECT_TRUE(TAccessRight(company.Session()).HasRight(QString::fromUtf16(ar_New_Payroll)));

    // Backed up, restored into a new file and opened: the same rows, the
    // clerk restricted there as here.
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    QTemporaryDir folder;
    const QString backup = folder.filePath("office.fbk");
    TProgressTextSink progress;
    EXPECT_GT(TAppBackup::Backup(*company.Broker(), backup, progress), 0);
    const QString copy = TTestServer::DatabaseName(folder.filePath("office-copy.fdb"));
    // A served company's copy keeps none of its users' logins, their grants
    // or the administrator's role on the server, each named as it goes.
    const QString removed = TAppBackup::Restore(*company.Broker(), backup, copy, progress, TPayrollDB::CheckRestored).join(QStringLiteral(", "));
    if (company.Served()) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^role RDB\\$ADMIN granted to user ADMIN, [0-9]+ grants to user CLERK1, logins ADMIN, CLERK1$"))
                        .match(removed)
                        .hasMatch())
            << removed.toStdString();
    } else {
        EXPECT_EQ(removed.toStdString(), "");
    }
    const IDBConnectionPtr restored = TPayrollDB::Open(TTestServer::Throwaway(copy));
    for (const char* table : { "HR_EMP", "SY_USER", "SY_GROUP", "SY_USERGROUP", "SY_USER_RIGHT", "SY_GROUP_RIGHT", "SY_VIEW", "PT_PROCESS", "PT_TRANS" })
        EXPECT_EQ(OfficeCount(restored, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))),
            OfficeCount(company.Reader(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))))
            << table;
    // His restriction came with the copy: on a company file his own view
    // of his two employees; on a served company's copy (which keeps no
    // password of its users, and whose views read the reader's held rows)
    // the rows that hold him to them.
    if (company.Served()) {
        EXPECT_EQ(TUserEmployeeRestriction::Employees(restored, kClerk).size(), 2);
    } else {
        const auto there = TAppSignIn::SignIn(restored, kClerk, kClerkOwn);
        EXPECT_EQ(OfficeCount(restored, QStringLiteral("SELECT COUNT(*) FROM %1").arg(there->EmployeeView())), 2);
    }
    restored->Close();
    EXPECT_TRUE(company.Dialogs().Texts().size() <= told + 2) << company.Dialogs().Texts().join(" | ").toStdString();
}

// A backup carrying code of its own (triggers on connecting, on
// disconnecting and on HR_EMP, and the procedure they call, which writes into
// this company over an external data source: the employee's name and his
// 3,000.00 of wages) runs none of it here: File, Restore's call restores it
// into a new company without that code and names it; a copy restored as an
// earlier build did, code and all, loses it as it opens, named again. This
// company's employee stays as entered.
TEST(ScenarioOffice, ABackupsOwnCodeNeverRunsInTheCompany)
{
    TScenarioCompany company;
    TScenarioEmployee siti;
    siti.Name = QStringLiteral("Siti Aminah binti Hassan");
    siti.NewIC = QStringLiteral("900115105678");
    siti.Nationality = QStringLiteral("MY");
    siti.MaritalStatus = QStringLiteral("S");
    siti.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
    siti.Wages = Currency::FromUnits(3000);
    const QString code = TScenarioHR::AddEmployee(siti);
    const auto sitiNow = [&] {
        const IDSPtr row = company.Reader()->Open(QStringLiteral("SELECT Name, Wages FROM HR_EMP WHERE Code = ?"), { TVariant(code) });
        return QStringLiteral("%1, wages %2").arg(row->Field(0)->AsString().trimmed(), row->Field(1)->AsCurrency().ToString()).toStdString();
    };
    const std::string asEntered = "Siti Aminah binti Hassan, wages 3000";
    ASSERT_EQ(sitiNow(), asEntered);

    // The crafted backup: this company's backup restored elsewhere, its
    // code added there (acting only outside the crafting copy) and backed
    // up again.
    QTemporaryDir folder;
    TProgressTextSink progress;
    const QString backup = folder.filePath("office.fbk");
    ASSERT_GT(TAppBackup::Backup(*company.Broker(), backup, progress), 0);
    TDBConnectionParams crafted = TTestServer::Throwaway(TTestServer::DatabaseName(folder.filePath("crafted.fdb")));
    crafted.NoDatabaseTriggers = true;
    TFBDatabase::Restore(backup, crafted);
    // It writes into this company as whoever may: the settings' account,
    // or, where the company keeps its users on the server, its
    // administrator, whose password the crafter knows.
    TDBConnectionParams account = TDBConnectionParams::FromSettings(company.DatabaseName());
    if (company.Served()) {
        account.UserName = TFBServerUsers::UserName(company.FirstStart().User);
        account.Password = company.FirstStart().Password;
        account.Role = TFBServerUsers::AdminRole();
    }
    const QString write = QStringLiteral("EXECUTE STATEMENT 'UPDATE HR_EMP SET Name = ''Changed'', Wages = 1 WHERE Code = ''%1''' "
                                         "ON EXTERNAL DATA SOURCE '%2' AS USER '%3' PASSWORD '%4'%5;")
                              .arg(code, company.DatabaseName(), account.UserName, account.Password,
                                  account.Role.isEmpty() ? QString() : QStringLiteral(" ROLE '%1'").arg(account.Role));
    {
        const IDBConnectionPtr c = TFBDatabase::Open(crafted);
        c->ExecuteDDL(QStringLiteral("CREATE PROCEDURE P_WRITE AS BEGIN IF (RDB$GET_CONTEXT('SYSTEM', 'DB_NAME') NOT CONTAINING 'crafted') THEN %1 END")
                          .arg(write));
        c->ExecuteDDL(QStringLiteral("CREATE TRIGGER T_CONNECT ON CONNECT AS BEGIN EXECUTE PROCEDURE P_WRITE; END"));
        c->ExecuteDDL(QStringLiteral("CREATE TRIGGER T_DISCONNECT ON DISCONNECT AS BEGIN EXECUTE PROCEDURE P_WRITE; END"));
        c->ExecuteDDL(QStringLiteral("CREATE TRIGGER T_HR_EMP FOR HR_EMP BEFORE INSERT OR UPDATE AS BEGIN EXECUTE PROCEDURE P_WRITE; END"));
        c->Close();
    }
    const QString craftedBackup = folder.filePath("crafted.fbk");
    TFBDatabase::Backup(crafted, craftedBackup);
    const std::string named = "trigger T_CONNECT, trigger T_DISCONNECT, trigger T_HR_EMP on HR_EMP, procedure P_WRITE";
    const auto names = [](const QStringList& list) { return list.join(QStringLiteral(", ")).toStdString(); };
    // A served company's backup carries its administrator's role on the
    // server, which goes as the code does, and his login, which the restore
    // removes.
    const std::string servedRole = company.Served() ? ", role RDB$ADMIN granted to user ADMIN" : "";
    const std::string servedLogin = company.Served() ? ", login ADMIN" : "";

    const QString restored = TTestServer::DatabaseName(folder.filePath("restored.fdb"));
    EXPECT_EQ(names(TAppBackup::Restore(*company.Broker(), craftedBackup, restored, progress, TPayrollDB::CheckRestored)), named + servedRole + servedLogin);
    {
        QStringList removed;
        const IDBConnectionPtr there = TPayrollDB::Open(TTestServer::Throwaway(restored), &removed);
        EXPECT_EQ(names(removed), "");
        EXPECT_TRUE(TSchemaReader::ReadCode(there).empty());
        // A served company's copy keeps no password of its users.
        if (!company.Served()) {
            EXPECT_TRUE(TAppSignIn::SignIn(there, company.FirstStart().User, company.FirstStart().Password));
        }
        there->Execute(QStringLiteral("UPDATE HR_EMP SET Name = Name WHERE Code = ?"), { TVariant(code) });
        there->Close();
    }
    EXPECT_EQ(sitiNow(), asEntered);

    const QString earlier = TTestServer::DatabaseName(folder.filePath("earlier.fdb"));
    TDBConnectionParams asBefore = TTestServer::Throwaway(earlier);
    asBefore.NoDatabaseTriggers = true;
    TFBDatabase::Restore(craftedBackup, asBefore);
    {
        QStringList removed;
        const IDBConnectionPtr there = TPayrollDB::Open(TTestServer::Throwaway(earlier), &removed);
        EXPECT_EQ(names(removed), named + servedRole);
        EXPECT_TRUE(TSchemaReader::ReadCode(there).empty());
        there->Close();
    }
    EXPECT_EQ(sitiNow(), asEntered);
}

// The cloud pages of clerk1, restricted to two of four employees, as a
// synchronisation hands them every employee's claims and clock pairs: each
// lists his two only, by name, the claim type in words beside its code.
TEST(ScenarioOffice, TheCloudPagesShowTheClerkHisEmployeesOnly)
{
    TScenarioCompany company;
    const QStringList employees = OfficeAddEmployees(4);
    OfficeSetUp(company, employees);
    TScenarioHR::AddCode(TSetup_PR::NewClaim(), QStringLiteral("MED"), QStringLiteral("Medical"));
    company.SignIn(kClerk, kClerkFirst, kClerkOwn);
    const auto listed = [](TGridView* grid, const char* field) {
        QStringList codes;
        for (int row = 0; row < grid->Model()->RowCount(); ++row)
            codes << grid->Model()->Value(row, QLatin1String(field)).AsString().trimmed();
        codes.removeDuplicates();
        return codes;
    };

    TClaimTrans claims;
    for (int i = 0; i < employees.size(); ++i) {
        TClaimTran c;
        c.AutoKey = 101 + i;
        c.Employee = employees[i];
        c.PICode = QStringLiteral("MED");
        c.Description = QStringLiteral("Klinik Kesihatan, visit %1").arg(i + 1);
        c.PostDate = TDateTime::EncodeDate(2024, 3, 4 + i);
        c.Amount = Currency::FromUnits(1200 + 100 * i);
        claims.push_back(c);
    }
    TfmCloudPendingClaim claimPage(nullptr, company.Broker());
    claimPage.resize(TOffscreenKit::CaptureSize);
    claimPage.show();
    claimPage.Load(claims);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(listed(claimPage.Master(), "Employee"), employees.mid(0, 2));
    EXPECT_EQ(listed(claimPage.Master(), "Name"), QStringList({ "Pekerja 1", "Pekerja 2" }));
    EXPECT_EQ(listed(claimPage.Master(), "ClaimName"), QStringList({ "Medical" })) << "the claim type's words beside its code";
    // His employees stand in the company's default branch, department and
    // the like: no cell of the page, shown or not, gives their code "----".
    {
        const TGridModel* model = claimPage.Master()->Model();
        for (int r = 0; r < model->RowCount(); ++r)
            for (int c = 0; c < int(model->Columns().size()); ++c)
                EXPECT_NE(model->DisplayText(r, c).trimmed(), QLatin1String("----")) << model->Column(c).FieldName.toStdString();
        EXPECT_EQ(listed(claimPage.Master(), "Branch"), QStringList({ "----" })) << "the rows keep the code itself";
    }
    claimPage.Master()->SetCurrentRow(0);
    TOffscreenKit::ProcessEvents();
    TOffscreenKit::SavePng(&claimPage, QStringLiteral("Scenario.Office.Cloud.Claims"));
    // Printed (the first listing of the four offered), page 1 holds his
    // two only, their claims in the money format.
    QTemporaryDir printed;
    const QString pdf = printed.filePath(QStringLiteral("claims.pdf"));
    company.Dialogs().Answer(0);
    TReportPreview* preview = claimPage.btnPrintClick();
    ASSERT_TRUE(preview);
    // Offered by what a clerk reads, never the listings' names.
    ASSERT_FALSE(company.Dialogs().Choices().empty());
    const QStringList offered = company.Dialogs().Choices().back();
    EXPECT_EQ(offered, QStringList({ "Pending Claim", "Pending Claim With Limit Info", "Pending Claim By Branch and Department",
                           "Pending Claim By Branch, Department and Claim" }));
    {
        const auto list = TListBoxDialog::NewDialog(QStringLiteral("Select Report"), offered);
        TOffscreenKit::SavePng(list.get(), QStringLiteral("Scenario.Office.Cloud.Claims.Choose"), list->size());
    }
    company.Dialogs().AnswerFile(pdf);
    EXPECT_EQ(preview->SavePdf(), pdf);
    preview->SavePagePng(0, TOffscreenKit::ScreenshotDirectory() + QStringLiteral("/Scenario.Office.Cloud.Claims.Printed.png"));
    delete preview;
    const QString page1 = ReportPdf::PageText(pdf, 1);
    for (const char* shown : { "Pekerja 1", "Pekerja 2", "1,200.00", "1,300.00" })
        EXPECT_TRUE(page1.contains(QLatin1String(shown))) << shown << "\n" << page1.toStdString();
    // A new company's employees stand in its default branch and department,
    // "----": their cells are left empty, not a row of dashes.
    for (const char* hidden : { "Pekerja 3", "Pekerja 4", "1,400.00", "1,500.00", "----" })
        EXPECT_FALSE(page1.contains(QLatin1String(hidden))) << hidden << "\n" << page1.toStdString();

    TfmTimeAttendance review(nullptr, company.Broker());
    review.resize(TOffscreenKit::CaptureSize);
    review.show();
    TTALog_Processor processor(nullptr, TDateTime::EncodeDate(2024, 3, 1), false);
    processor.CreateResultDatasets();
    TTimeAttendanceReview::TDataSets sets = processor.GetDatasets();
    sets[4] = TMemDataSet::New(QStringLiteral("Log"));
    // A day of each employee's; the 6th, a clock in without its clock out
    // of the first and of the third.
    for (const QString& e : employees)
        for (int day : { 5, 6 }) {
            const bool open = day == 6 && (e == employees[0] || e == employees[2]);
            if (day == 6 && !open)
                continue;
            const TDateTime in = TDateTime::EncodeDateTime(2024, 3, day, 8, 55, 0), out = TDateTime::EncodeDateTime(2024, 3, day, 18, 5, 0);
            sets[0]->Append();
            sets[0]->SetValue(QStringLiteral("Employee"), e);
            sets[0]->SetValue(QStringLiteral("TransDate"), TDateTime::EncodeDate(2024, 3, day));
            sets[0]->SetValue(QStringLiteral("CalKey"), int64_t(0));
            for (const char* f : { "ActualInTime", "AdjInTime" })
                sets[0]->SetValue(QLatin1String(f), in);
            for (const char* f : { "ActualOutTime", "AdjOutTime" })
                if (!open)
                    sets[0]->SetValue(QLatin1String(f), out);
            // The clock records' keys: a clock out's is missing.
            sets[0]->SetValue(QStringLiteral("InKey"), int64_t(100 + sets[0]->RecordCount()));
            if (!open)
                sets[0]->SetValue(QStringLiteral("OutKey"), int64_t(200 + sets[0]->RecordCount()));
            sets[0]->SetValue(QStringLiteral("WorkDuration"), open ? 0 : 550);
            sets[0]->SetValue(QStringLiteral("Status"), 1);
            sets[0]->Post();
        }
    // The unpaired day is put to him first: his own only.
    QStringList unpaired;
    company.Dialogs().OnDialog(QStringLiteral("EF_TimeAttendance_Log"), [&](QDialog& d) {
        auto& editor = static_cast<TEF_TimeAttendance_Log&>(d);
        unpaired = listed(editor.Grid(), "Employee");
        d.resize(1240, 300);
        TOffscreenKit::SavePng(&d, QStringLiteral("Scenario.Office.Cloud.Attendance.Unpaired"), d.size());
        return false;
    });
    review.Load(sets, { TDateTime::EncodeDate(2024, 3, 1), TDateTime::EncodeDate(2024, 3, 6) });
    EXPECT_EQ(unpaired, employees.mid(0, 1));
    review.Filter()->SetDateRange(TDateTime::EncodeDate(2024, 3, 1), TDateTime::EncodeDate(2024, 3, 31));
    review.btnApplyClick();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(listed(review.LogMaster(), "Employee"), employees.mid(0, 2));
    EXPECT_EQ(listed(review.LogMaster(), "Name"), QStringList({ "Pekerja 1", "Pekerja 2" }));
    review.LogMaster()->SetCurrentRow(0);
    TOffscreenKit::ProcessEvents();
    TOffscreenKit::SavePng(&review, QStringLiteral("Scenario.Office.Cloud.Attendance"));
    // Asked only which listing to print.
    EXPECT_EQ(company.Dialogs().Texts(), QStringList({ "Select Report" }));
}

// The year's entitlements: "AL|MC" days of each employee, as stored.
QString OfficeEntitlements(const IDBConnectionPtr& db, int year)
{
    QStringList rows;
    for (IDSPtr r = db->Open(QStringLiteral("SELECT Code, LeaveType, Days FROM LV_ENTITLE WHERE EntitleYear = ? AND LeaveType IN ('AL', 'MC') "
                                            "ORDER BY Code, LeaveType"),
             { TVariant(year) });
         !r->Eof(); r->Next())
        rows << QStringLiteral("%1 %2 %3").arg(r->Field(0)->AsString().trimmed(), r->Field(1)->AsString().trimmed(), r->Field(2)->AsBcd().ToString(true));
    return rows.join(u',');
}

// The entitlement grid the processor opened last.
TGridFormSet* OfficeEntitlementGrid(const TScenarioCompany& company)
{
    TGridFormSet* grid = nullptr;
    for (QWidget* document : company.Documents())
        if (auto* set = qobject_cast<TGridFormSet*>(document); set && set->windowTitle().startsWith(QLatin1String("Leave Entitlement")))
            grid = set;
    return grid;
}

// The Leave Entitlement Processor for the year, Process pressed; when the
// year was processed, answered with the choice given (1: Overwrite).
TGridFormSet* OfficeProcessEntitlement(const TScenarioCompany& company, int year, int choice = -1)
{
    QWidget* processor = TScenarioScreens::Run(company, QString::fromUtf16(ar_Leave_Entitlement_Processor));
    if (!processor)
        return nullptr;
    processor->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(year);
    if (choice >= 0)
        company.Dialogs().Answer(choice);
    processor->findChild<QPushButton*>(QStringLiteral("btnProcess"))->click();
    TOffscreenKit::ProcessEvents();
    return OfficeEntitlementGrid(company);
}

// "code AL/BF/MC" of the grid's rows, as shown.
QStringList OfficeGridRows(TGridFormSet* set)
{
    QStringList shown;
    TGridModel* m = set ? set->Model() : nullptr;
    for (int r = 0; m && r < m->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->Column(c).Visible && m->Column(c).FieldName != QLatin1String("Code") && m->Column(c).FieldName != QLatin1String("Name"))
                cells << m->DisplayText(r, c);
        shown << m->Value(r, QStringLiteral("Code")).AsString().trimmed() + u' ' + cells.join(u'/');
    }
    return shown;
}

// clerk1, restricted to one employee and holding the entitlement
// processor's right, overwrites the year the administrator processed: his
// employee's entitlement is worked out again (the days HR set by hand give
// way to the policy's), every other employee's stays as it was, the days
// HR set by hand among them; the deletion of the year he drives deletes
// his employee's rows only. Worked by hand: each of the four joined on 2
// January 2020, so 2024 holds 1 day of the fourth year of service and 365
// of the fifth: AL (12 + 365 x 16) / 366 = 15.99 -> 16, MC (18 + 365 x 22) /
// 366 = 21.99 -> 22.
TEST(ScenarioOffice, TheClerksEntitlementRunAndDeletionKeepToHisEmployee)
{
    TScenarioCompany company;
    const QStringList employees = OfficeAddEmployees(4);
    OfficeSetUp(company, employees, 1, { QString::fromUtf16(ar_Leave_Entitlement_Processor), QString::fromUtf16(ar_Leave_Application) });

    // The administrator's year, then the days HR sets by hand: 7 for the
    // clerk's employee, 5 for another.
    TGridFormSet* grid = OfficeProcessEntitlement(company, 2024);
    ASSERT_TRUE(grid);
    EXPECT_EQ(OfficeGridRows(grid).size(), 4);
    int al = -1;
    for (int c = 0; c < grid->Model()->columnCount(); ++c)
        if (grid->Model()->Column(c).Visible && grid->Model()->Column(c).Title() == QLatin1String("AL"))
            al = c;
    ASSERT_GE(al, 0);
    ASSERT_TRUE(grid->Execute(QLatin1String(TEntryFormSet::Edit)));
    for (const auto& [code, days] : { std::pair { "00001", "7" }, std::pair { "00003", "5" } })
        for (int r = 0; r < grid->Model()->RowCount(); ++r)
            if (grid->Model()->Value(r, QStringLiteral("Code")).AsString().trimmed() == QLatin1String(code))
                grid->Model()->SetValue(r, al, TVariant(TBcd::Parse(QString::fromLatin1(days))));
    ASSERT_TRUE(grid->Execute(QLatin1String(TEntryFormSet::Save))) << company.Dialogs().Texts().join(" | ").toStdString();
    const QString byHand = "00001 AL 7,00001 MC 22,00002 AL 16,00002 MC 22,00003 AL 5,00003 MC 22,00004 AL 16,00004 MC 22";
    ASSERT_EQ(OfficeEntitlements(company.Reader(), 2024), byHand);

    // The clerk: the year is processed (his employee has rows), Overwrite.
    company.SignIn(kClerk, kClerkFirst, kClerkOwn);
    const auto told = company.Dialogs().Texts().size();
    grid = OfficeProcessEntitlement(company, 2024, 1);
    ASSERT_TRUE(grid) << company.Dialogs().Texts().join(" | ").toStdString();
    ASSERT_EQ(company.Dialogs().Texts().size(), told + 1) << company.Dialogs().Texts().join(" | ").toStdString();
    EXPECT_EQ(company.Dialogs().Texts().back(), "Selected year 2024 has been processed. Please select an option.");
    EXPECT_EQ(OfficeGridRows(grid), QStringList({ "00001 16.00/0.00/22.00" }));
    grid->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(grid, QStringLiteral("Scenario.Office.Entitlement.Clerk"));
    EXPECT_EQ(OfficeEntitlements(company.Reader(), 2024), "00001 AL 16,00001 MC 22,00002 AL 16,00002 MC 22,00003 AL 5,00003 MC 22,00004 AL 16,00004 MC 22");

    // The deletion of the year, as the processor's binding drives it.
    auto year = TBOBinding::New(TPersistenceClass::Single, company.Broker(), QStringLiteral("LV.Delete.LeaveEntitle.OPF"));
    year->Params().Set(QStringLiteral("Year"), TVariant(2024));
    ASSERT_TRUE(year->Load()->IsFilled());
    year->Delete();
    year->Save();
    EXPECT_EQ(OfficeEntitlements(company.Reader(), 2024), "00002 AL 16,00002 MC 22,00003 AL 5,00003 MC 22,00004 AL 16,00004 MC 22");
}

// The pending payroll of March as clerk1, restricted to two of four
// employees, sees it: a bonus of his employee's and one of another's
// entered by the administrator, the overview counts his one only.
TEST(ScenarioOffice, ThePendingOverviewCountsTheClerksEmployeesOnly)
{
    TScenarioCompany company;
    const QStringList employees = OfficeAddEmployees(4);
    OfficeSetUp(company, employees);
    for (const QString& employee : { employees[0], employees[2] }) {
        TScenarioPendingItem bonus;
        bonus.Employee = employee;
        bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
        bonus.Amount = Currency::FromUnits(500);
        bonus.Description = QStringLiteral("Festive bonus");
        TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);
    }
    const auto tiles = [&] {
        QWidget* pending = TScenarioScreens::Run(company, QStringLiteral("{696E7576-FA68-4DE7-85B3-B4F732610C2D}"));
        QStringList out;
        auto* view = pending ? pending->findChild<TGroupArrangeView*>() : nullptr;
        if (!view)
            return std::pair { out, pending };
        for (const auto& group : view->Groups())
            for (const auto& item : group.Items)
                if (!item.InfoText(QStringLiteral("TransCount")).isEmpty())
                    out << item.Caption + u'|' + item.InfoText(QStringLiteral("TransCount"));
        return std::pair { out, pending };
    };
    EXPECT_EQ(tiles().first, QStringList({ "Bonus|2 transactions" }));
    company.SignIn(kClerk, kClerkFirst, kClerkOwn);
    const auto [clerks, screen] = tiles();
    EXPECT_EQ(clerks, QStringList({ "Bonus|1 transaction" }));
    ASSERT_TRUE(screen);
    TOffscreenKit::SavePng(screen, QStringLiteral("Scenario.Office.Pending.Clerk"));
}

// clerk1 opens the month end the administrator paid for all four: the
// run's document lists his two only, its names filling the list's width;
// "Mark Finalize" on one of them marks that sheet, the list and nobody
// else's.
TEST(ScenarioOffice, TheClerkFinalizesHisOwnSheetOfTheRun)
{
    TScenarioCompany company;
    const QStringList employees = OfficeAddEmployees(4);
    OfficeSetUp(company, employees);
    company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    company.Dialogs().Answer(qb_Yes); // February was not paid
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    ASSERT_EQ(OfficeCount(company.Db(), "SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?", { TVariant(run) }), 4);

    company.SignIn(kClerk, kClerkFirst, kClerkOwn);
    company.Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    QWidget* page = TScenarioScreens::Run(company, QString::fromUtf16(ar_Open_Payroll));
    auto* tiles = page ? page->findChild<TGroupArrangeView*>() : nullptr;
    ASSERT_TRUE(tiles);
    int group = -1, item = -1;
    for (int g = 0; g < int(tiles->Groups().size()); ++g)
        for (int i = 0; i < int(tiles->Groups()[g].Items.size()); ++i)
            if (tiles->Groups()[g].Items[i].Kind == 1 && group < 0)
                group = g, item = i;
    ASSERT_GE(group, 0) << "no run's tile";
    tiles->Open(group, item);
    TOffscreenKit::ProcessEvents();
    QWidget* list = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("EmployeeNavigator") && w->isVisible())
            list = w;
    ASSERT_TRUE(list) << "the run's document did not open";
    auto* grid = list->findChild<TGridView*>(QStringLiteral("gv"));
    ASSERT_TRUE(grid && grid->Model());
    QStringList shown;
    for (int row = 0; row < grid->Model()->RowCount(); ++row)
        shown << grid->Model()->Value(row, QStringLiteral("Code")).AsString().trimmed();
    EXPECT_EQ(shown, employees.mid(0, 2));

    grid->Table()->selectRow(1);
    emit grid->Table()->customContextMenuRequested(QPoint(4, 4));
    QAction* mark = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            mark = menu->findChild<QAction*>(QStringLiteral("MarkFinalize"));
    ASSERT_TRUE(mark);
    const auto told = company.Dialogs().Texts().size();
    mark->trigger();
    EXPECT_EQ(company.Dialogs().Texts().size(), told) << company.Dialogs().Texts().join(" | ").toStdString();
    const QString finalized = QStringLiteral("SELECT LIST(TRIM(Employee), ',') FROM (SELECT Employee FROM PT_INFO WHERE PRKey = ? "
                                             "AND BIN_AND(COALESCE(StateSet, 0), 128) <> 0 ORDER BY Employee)");
    EXPECT_EQ(company.Reader()->Open(finalized, { TVariant(run) })->Field(0)->AsString(), employees[1]);
    EXPECT_EQ(grid->Model()->Value(1, QStringLiteral("Attr")).AsInteger(), 3);
    EXPECT_EQ(grid->Model()->Value(0, QStringLiteral("Attr")).AsInteger(), 1);

    int used = 0;
    for (int c = 0; c < grid->Model()->columnCount(); ++c)
        if (!grid->Table()->isColumnHidden(c))
            used += grid->Table()->columnWidth(c);
    EXPECT_EQ(used, grid->Table()->viewport()->width());
    TOffscreenKit::SavePng(list->window(), QStringLiteral("Scenario.Office.PayRun.Clerk"));
}

// clerk1 may add no employee: the code of an employee outside his
// restriction and a code nobody has are refused in the same words, and
// nothing is saved; so is a pending item of either code.
TEST(ScenarioOffice, TheClerkAddsNoEmployeeAndLearnsNoCode)
{
    TScenarioCompany company;
    const QStringList employees = OfficeAddEmployees(4);
    OfficeSetUp(company, employees);
    company.SignIn(kClerk, kClerkFirst, kClerkOwn);
    const auto refusal = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(saved)");
    };
    for (const char* code : { "00003", "00099" }) {
        TScenarioEmployee e;
        e.Code = QLatin1String(code);
        e.Name = QStringLiteral("Pekerja Baru");
        e.NewIC = QStringLiteral("900115105999");
        e.JoinDate = TDateTime::EncodeDate(2024, 3, 1);
        EXPECT_EQ(refusal([&] { TScenarioHR::AddEmployee(e); }), LoadResString(rc_RestrictedUserAddsNoEmployee)) << code;
        TScenarioPendingItem bonus;
        bonus.Employee = QLatin1String(code);
        bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
        bonus.Amount = Currency::FromUnits(100);
        EXPECT_EQ(refusal([&] { TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus); }),
            FormatResString(rc_EmployeeOutsideRestriction, { QString::fromLatin1(code) }))
            << code;
    }
    EXPECT_EQ(OfficeCount(company.Reader(), "SELECT COUNT(*) FROM HR_EMP"), 4);
    EXPECT_EQ(OfficeCount(company.Reader(), "SELECT COUNT(*) FROM PT_BO"), 0);
    EXPECT_EQ(OfficeEmployeesShown(company), employees.mid(0, 2));
}

// Two programs of the office on one company through the server: the first
// signed in as the administrator, the second, another process, as the
// clerk. Each works at once: the clerk enters a bonus for his employee
// while the administrator enters one for an employee the clerk cannot see;
// both are kept, and the clerk's program saw only his two.
TEST(ScenarioOffice, TwoProgramsSignedInAsTwoUsersAtOnce)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "two programs share a company through a Firebird server: the .Server run";
    TScenarioCompany company;
    const QStringList employees = OfficeAddEmployees(4);
    OfficeSetUp(company, employees);
    // The clerk chose his own password at his first sign-in.
    company.SignIn(kClerk, kClerkFirst, kClerkOwn);
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);

    QTemporaryDir folder;
    const QString go = folder.filePath("go"), done = folder.filePath("done");
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kSecondProgram), company.DatabaseName() + u'|' + go + u'|' + done);
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(second.waitForStarted());
    // Both programs signed in: the second says so, then both write at once.
    for (int i = 0; i < 600 && !QFile::exists(done + ".signed"); ++i)
        QThread::msleep(100);
    if (!QFile::exists(done + ".signed")) {
        second.kill();
        second.waitForFinished();
    }
    ASSERT_TRUE(QFile::exists(done + ".signed")) << second.readAll().toStdString();
    QFile(go).open(QIODevice::WriteOnly);
    TScenarioPendingItem bonus;
    bonus.Employee = employees[2];
    bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
    bonus.Amount = Currency::FromUnits(700);
    bonus.Description = QStringLiteral("Bonus of the administrator's");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);
    ASSERT_TRUE(second.waitForFinished(120000));
    const QString said = QString::fromUtf8(second.readAll());
    EXPECT_EQ(second.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("SEES 00001 00002")) << said.toStdString();
    EXPECT_EQ(OfficeCount(company.Reader(), "SELECT COUNT(*) FROM PT_BO"), 2);
    EXPECT_EQ(OfficeCount(company.Reader(), "SELECT COUNT(*) FROM PT_BO WHERE Employee = '00001'"), 1);
    EXPECT_EQ(OfficeCount(company.Reader(), "SELECT COUNT(*) FROM PT_BO WHERE Employee = '00003'"), 1);
}

// The second program: the company's database, signed in as the clerk; it
// tells what it sees, waits for the first program, enters its bonus.
int OfficeSecondProgram(const QString& how)
{
    const QStringList parts = how.split(u'|');
    QTextStream out(stdout);
    try {
        TScenarioCompany company(TScenarioCompany::TOtherProgram { parts.value(0), kClerk, kClerkOwn, TDateTime::EncodeDate(2024, 3, 15) });
        out << "SEES " << OfficeEmployeesShown(company).join(u' ') << Qt::endl;
        QFile(parts.value(2) + ".signed").open(QIODevice::WriteOnly);
        for (int i = 0; i < 600 && !QFile::exists(parts.value(1)); ++i)
            QThread::msleep(100);
        TScenarioPendingItem bonus;
        bonus.Employee = QStringLiteral("00001");
        bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
        bonus.Amount = Currency::FromUnits(300);
        bonus.Description = QStringLiteral("Bonus of the clerk's");
        TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);
        out << "TOLD " << company.Dialogs().Texts().join(" | ") << Qt::endl;
        return 0;
    } catch (const std::exception& e) {
        out << "FAILED " << e.what() << Qt::endl;
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kSecondProgram)) {
        TOffscreenKit::App();
        return OfficeSecondProgram(qEnvironmentVariable(kSecondProgram));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
