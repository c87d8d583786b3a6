// A clerk whose standing the administrator changes while he works, on a
// company the program made: the clerk's program is the program itself (its
// window, its sign-in, its File menu) in a process of its own, the
// administrator's the Setup screens of this one. Through the server the
// administrator's save ends the clerk's connection; the clerk is told so in
// words once, File, Log Off brings the sign-in back at once and the program
// closes at once on Exit. A clerk made inactive is told that he may no
// longer sign in, at his next step and at his sign-in, never which table
// the database refused him.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTableView>

#include "App.Commands.h"
#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "DB.ResStr.h"
#include "DB.TestDatabase.h"
#include "DataSnap.ResStr.h"
#include "App.SignIn.h"
#include "App.Users.h"
#include "App.UserEmployeeRestriction.h"
#include "DB.ServerUsers.h"
#include "Grid.CheckList.h"
#include "Payroll.AccessRight.h"
#include "Scenario.Rights.Users.h"
#include "Shell.App.h"
#include "Shell.MainWindow.h"
#include "Shell.SignIn.h"

namespace {

const QString kClerk = QStringLiteral("clerk1");
const char* const kClerksProgram = "TESSALY_SCENARIO_CLERKS_PROGRAM";

// The clerk's program, as he starts it: the company named, signed in as
// him. It says what it was told at each step, on lines of its own.
int SignOffClerksProgram(const QString& how)
{
    const QStringList parts = how.split(u'|');
    const QString database = parts.value(0);
    const QDir folder(parts.value(1));
    QTextStream out(stdout);
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scope(dialogs);
    auto asked = std::make_shared<int>(0);
    dialogs->OnForm(kSignInFormID, [asked](const IInterfacePtr& element) {
        auto request = std::dynamic_pointer_cast<TSignInRequest>(element);
        // Signed in twice at most: at the start and after Log Off.
        if (!request || ++*asked > 2)
            return false;
        request->UserCode = kClerk;
        request->Password = kOwn;
        return true;
    });
    qsizetype seen = 0;
    const auto told = [&] {
        const QStringList texts = dialogs->Texts().mid(seen);
        seen = dialogs->Texts().size();
        return texts.join(QStringLiteral(" || ")).replace(u'\n', u' ');
    };
    TShellApp shell({ database, folder.filePath("settings.ini"), folder.filePath("default.fdb") });
    TTessalyMainWindow* window = shell.Start();
    if (!window) {
        out << "FAILED " << told() << Qt::endl;
        return 1;
    }
    window->resize(TOffscreenKit::CaptureSize);
    window->show();
    TOffscreenKit::ProcessEvents();
    QFile(folder.filePath("signed")).open(QIODevice::WriteOnly);
    for (int i = 0; i < 1200 && !QFile::exists(folder.filePath("changed")); ++i)
        QThread::msleep(100);

    // His next step: the employees' screen.
    window->Trigger(QString::fromUtf16(ar_Maintain_Employee), QStringLiteral("Maintain Employee"));
    TOffscreenKit::ProcessEvents();
    out << "STEP " << told() << Qt::endl;
    TOffscreenKit::SavePng(window, QStringLiteral("Scenario.SignOff.Step"));
    if (!dialogs->Texts().isEmpty()) {
        const auto box = TWidgetDialogs::NewMessageBox(TQuestionKind::Error, dialogs->Texts().back());
        TOffscreenKit::SavePng(box.get(), QStringLiteral("Scenario.SignOff.Told"), box->sizeHint());
    }

    QElapsedTimer clock;
    clock.start();
    const int before = *asked;
    window->Trigger(AppCommandID::LogOff, QStringLiteral("Log Off"));
    TOffscreenKit::ProcessEvents();
    out << "LOGOFF " << clock.elapsed() << " asked " << (*asked - before) << " user " << (TAppSession::Current() ? TAppSession::Current()->User() : QStringLiteral("-"))
        << " shown " << int(window->isVisible()) << " told " << told() << Qt::endl;
    if (window->isVisible()) {
        window->Trigger(QString::fromUtf16(ar_Maintain_Employee), QStringLiteral("Maintain Employee"));
        TOffscreenKit::ProcessEvents();
        out << "AGAIN " << window->Documents().Documents().join(u',') << " told " << told() << Qt::endl;
        TOffscreenKit::SavePng(window, QStringLiteral("Scenario.SignOff.SignedInAgain"));
        // Ended once more, then File, Exit.
        QFile(folder.filePath("again")).open(QIODevice::WriteOnly);
        for (int i = 0; i < 1200 && !QFile::exists(folder.filePath("ended")); ++i)
            QThread::msleep(100);
        // Left a moment, as a clerk reads: what follows the company in the
        // background may be the first to find the connection ended.
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 1500)
            TOffscreenKit::ProcessEvents();
        out << "IDLE " << told() << Qt::endl;
        clock.restart();
        window->close();
        TOffscreenKit::ProcessEvents();
        out << "EXIT " << clock.elapsed() << " shown " << int(window->isVisible()) << " told " << told() << Qt::endl;
    }
    return 0;
}

// What the clerk's program said on the line that starts with the word.
QString SignOffLine(const QString& said, const QString& word)
{
    for (const QString& line : said.split(u'\n'))
        if (line.startsWith(word + u' '))
            return line.mid(word.size() + 1).trimmed();
    return QStringLiteral("(none)");
}

// The administrator's change of the clerk, through its screen.
void SignOffTakeRight(const TScenarioCompany& company, const QString& right)
{
    QWidget* screen = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    ASSERT_TRUE(screen);
    auto* holder = TOffscreenKit::Child<QComboBox>(screen, "cbHolder");
    const int at = holder->findData(QVariant(QStringLiteral("U|") + kClerk), Qt::UserRole, Qt::MatchFixedString);
    ASSERT_GE(at, 0);
    holder->setCurrentIndex(at);
    emit holder->activated(at);
    TOffscreenKit::ProcessEvents();
    auto* grid = TOffscreenKit::Child<TGridView>(screen, "grdRights");
    const int row = RightsGridRow(grid, right);
    ASSERT_GE(row, 0);
    grid->Model()->SetValue(row, grid->Model()->ColumnOf("Granted"), TVariant(false));
    EXPECT_TRUE(TOffscreenKit::Click(screen, "btnSave"));
    delete screen;
    EXPECT_TRUE(company.Dialogs().Texts().isEmpty()) << company.Dialogs().Texts().join(" | ").toStdString();
}

void SignOffMakeInactive(const TScenarioCompany& company)
{
    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    ASSERT_TRUE(users);
    auto* list = TOffscreenKit::Child<TGridView>(users, "grdList");
    int row = -1;
    for (int r = 0; r < list->Model()->RowCount(); ++r)
        if (list->Model()->Value(r, QStringLiteral("Code")).AsString().trimmed().compare(kClerk, Qt::CaseInsensitive) == 0)
            row = r;
    ASSERT_GE(row, 0);
    list->Table()->setCurrentIndex(list->Model()->index(row, 0));
    TOffscreenKit::ProcessEvents();
    TOffscreenKit::Child<QCheckBox>(users, "cbActive")->setChecked(false);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    delete users;
    EXPECT_TRUE(company.Dialogs().Texts().isEmpty()) << company.Dialogs().Texts().join(" | ").toStdString();
}

struct TSignOffCase {
    const char* Checks;
    bool Inactive; // else a right taken away
};

void PrintTo(const TSignOffCase& c, std::ostream* os)
{
    *os << c.Checks;
}

class ScenarioSignOff : public ::testing::TestWithParam<TSignOffCase> {};

TEST_P(ScenarioSignOff, TheClerksProgramGoesOnAfterTheServerEndedHisConnection)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "the server ends a connection: the .Server run";
    const TSignOffCase& c = GetParam();
    TScenarioCompany company;
    RightsAddUser(company, kClerk, { ar_Maintain_Employee, ar_Open_Payroll });
    company.SignIn(kClerk, kFirst, kOwn);
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);

    QTemporaryDir folder;
    QProcess clerk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The clerk's computer keeps no account of the company's: he signs in
    // as himself.
    env.remove(QStringLiteral("TESSALY_DB_USER"));
    env.remove(QStringLiteral("TESSALY_DB_PASSWORD"));
    env.insert(QLatin1String(kClerksProgram), company.DatabaseName() + u'|' + folder.path());
    clerk.setProcessEnvironment(env);
    clerk.setProcessChannelMode(QProcess::MergedChannels);
    clerk.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(clerk.waitForStarted());
    const auto wait = [&](const char* name) {
        for (int i = 0; i < 1200 && !QFile::exists(QDir(folder.path()).filePath(QLatin1String(name))) && clerk.state() == QProcess::Running; ++i)
            QThread::msleep(100);
        return QFile::exists(QDir(folder.path()).filePath(QLatin1String(name)));
    };
    const auto fail = [&] {
        clerk.kill();
        clerk.waitForFinished();
        return clerk.readAll().toStdString();
    };
    ASSERT_TRUE(wait("signed")) << fail();

    if (c.Inactive)
        SignOffMakeInactive(company);
    else
        SignOffTakeRight(company, QString::fromUtf16(ar_Open_Payroll));
    QFile(QDir(folder.path()).filePath("changed")).open(QIODevice::WriteOnly);
    if (!c.Inactive) {
        // Signed in again, his connection is ended once more.
        ASSERT_TRUE(wait("again")) << fail();
        SignOffTakeRight(company, QString::fromUtf16(ar_Maintain_Employee));
        QFile(QDir(folder.path()).filePath("ended")).open(QIODevice::WriteOnly);
    }
    ASSERT_TRUE(clerk.waitForFinished(180000)) << fail();
    const QString said = QString::fromUtf8(clerk.readAll());
    SCOPED_TRACE(said.toStdString());
    EXPECT_EQ(clerk.exitCode(), 0);

    // His next step: one message, in words, never the engine's nor a table's.
    const QString step = SignOffLine(said, QStringLiteral("STEP"));
    EXPECT_FALSE(step.contains(QLatin1String(" || "))) << "told once";
    EXPECT_FALSE(step.contains(QLatin1String("refused it ("))) << step.toStdString();
    EXPECT_FALSE(step.contains(QLatin1String("connection."))) << step.toStdString();
    if (c.Inactive)
        EXPECT_TRUE(step.contains(QLatin1String("may no longer sign in"))) << step.toStdString();
    else
        EXPECT_TRUE(step.contains(LoadResString(rc_DBConnectionEnded))) << step.toStdString();

    // File, Log Off: the sign-in back at once, asked once.
    const QString logOff = SignOffLine(said, QStringLiteral("LOGOFF"));
    const QStringList words = logOff.split(u' ');
    ASSERT_GE(words.size(), 8) << logOff.toStdString();
    EXPECT_LT(words[0].toInt(), 10000) << "Log Off took " << words[0].toStdString() << " ms";
    if (c.Inactive) {
        // Refused, he is told why; the form asked again is left, and the
        // program ends.
        EXPECT_EQ(words[2], "2");
        EXPECT_EQ(words[4], "-");
        EXPECT_EQ(words[6], "0");
        const QString refusal = logOff.section(QStringLiteral(" told "), 1);
        EXPECT_TRUE(refusal.contains(QLatin1String("may no longer sign in"))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QLatin1String("refused it ("))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QLatin1String(" || "))) << "told once";
        return;
    }
    EXPECT_EQ(words[2], "1");
    EXPECT_EQ(words[4].toUpper(), kClerk.toUpper());
    EXPECT_EQ(words[6], "1");
    EXPECT_EQ(logOff.section(QStringLiteral(" told "), 1), QString()) << "nothing told";
    // Signed in again, he works with what he holds now.
    const QString again = SignOffLine(said, QStringLiteral("AGAIN"));
    EXPECT_FALSE(again.startsWith(QLatin1String("told"))) << "the employees' screen opened: " << again.toStdString();
    EXPECT_TRUE(again.endsWith(QLatin1String(" told"))) << "nothing told: " << again.toStdString();
    // Ended again while he reads: told once at most, by what follows the
    // company in the background, then never again; File, Exit closes at
    // once, telling nothing.
    const QString idle = SignOffLine(said, QStringLiteral("IDLE"));
    EXPECT_TRUE(idle.isEmpty() || idle == LoadResString(rc_DBConnectionEnded)) << idle.toStdString();
    const QStringList exit = SignOffLine(said, QStringLiteral("EXIT")).split(u' ');
    ASSERT_GE(exit.size(), 3);
    EXPECT_LT(exit[0].toInt(), 10000) << "Exit took " << exit[0].toStdString() << " ms";
    EXPECT_EQ(exit[2], "0");
    EXPECT_EQ(SignOffLine(said, QStringLiteral("EXIT")).section(QStringLiteral(" told "), 1), QString());
}

// A clerk the administrator made inactive signs in as the program's sign-in
// form asks him: he is told that he may no longer sign in, once for each
// attempt, never which table the database refused him; through the server
// the server refuses him itself, or lets him in to a company that grants
// him nothing, and he is told so all the same.
TEST(ScenarioSignIn, AClerkMadeInactiveIsToldHeMayNoLongerSignIn)
{
    TScenarioCompany company;
    RightsAddUser(company, kClerk, { ar_Maintain_Employee });
    company.SignIn(kClerk, kFirst, kOwn);
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    SignOffMakeInactive(company);

    auto asked = std::make_shared<int>(0);
    company.Dialogs().OnForm(kSignInFormID, [asked](const IInterfacePtr& element) {
        auto request = std::dynamic_pointer_cast<TSignInRequest>(element);
        if (!request || ++*asked > 1)
            return false;
        request->UserCode = kClerk;
        request->Password = kOwn;
        return true;
    });
    const qsizetype before = company.Dialogs().Texts().size();
    if (company.Served()) {
        const TShellSignIn::TServed served = TShellSignIn::RunOnServer(company.DatabaseName(), QStringLiteral("Company"));
        EXPECT_FALSE(served.Company);
    } else {
        EXPECT_FALSE(TShellSignIn::Run(TPayrollCompany(company.Db()), QStringLiteral("Company")));
    }
    const QStringList told = company.Dialogs().Texts().mid(before);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].contains(QLatin1String("may no longer sign in"))) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains(QLatin1String("refused it ("))) << told[0].toStdString();
    if (!company.Served()) {
        EXPECT_EQ(told[0].toStdString(), FormatResString(rc_SignInInactive, { kClerk }).toStdString());
    }
    EXPECT_EQ(*asked, 2) << "asked again after the refusal";
    const auto box = TWidgetDialogs::NewMessageBox(TQuestionKind::Warning, told[0]);
    TOffscreenKit::SavePng(box.get(), company.Served() ? QStringLiteral("Scenario.SignIn.Inactive.Server") : QStringLiteral("Scenario.SignIn.Inactive"), box->sizeHint());
}

// The administrator's second administrator made as the Users screen makes
// one: a group holding the users' right, then the new user saved once with
// that group ticked.
void SignInAddAdministratorByGroup(const TScenarioCompany& company, const QString& code)
{
    QWidget* groups = TScenarioScreens::Open(QStringLiteral("System.Group.Form"));
    ASSERT_TRUE(groups);
    EXPECT_TRUE(TOffscreenKit::Click(groups, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(groups, "edCode", "Admins"));
    EXPECT_TRUE(TOffscreenKit::Type(groups, "edDescription", "Administrators"));
    EXPECT_TRUE(TOffscreenKit::Click(groups, "btnSave"));
    delete groups;
    QWidget* rights = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    ASSERT_TRUE(rights);
    auto* holder = TOffscreenKit::Child<QComboBox>(rights, "cbHolder");
    const int at = holder->findData(QVariant(QStringLiteral("G|Admins")), Qt::UserRole, Qt::MatchFixedString);
    ASSERT_GE(at, 0);
    holder->setCurrentIndex(at);
    emit holder->activated(at);
    TOffscreenKit::ProcessEvents();
    auto* grid = TOffscreenKit::Child<TGridView>(rights, "grdRights");
    for (const QString& right : { TAppUsers::MaintainRight(), QString::fromUtf16(ar_Maintain_Employee) }) {
        int row = -1;
        for (int r = 0; r < grid->Model()->RowCount(); ++r)
            if (grid->Model()->Value(r, QStringLiteral("ID")).AsString().compare(right, Qt::CaseInsensitive) == 0)
                row = r;
        ASSERT_GE(row, 0) << right.toStdString();
        grid->Model()->SetValue(row, grid->Model()->ColumnOf("Granted"), TVariant(true));
    }
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnSave"));
    delete rights;
    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    ASSERT_TRUE(users);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edCode", code));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", QStringLiteral("Pentadbir ") + code));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edPassword", kFirst));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edConfirmPassword", kFirst));
    TOffscreenKit::Child<TGridCheckList>(users, "clGroups")->SetCheckedValues({ TVariant(QStringLiteral("Admins")) });
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    delete users;
    EXPECT_TRUE(company.Dialogs().Texts().isEmpty()) << company.Dialogs().Texts().join(" | ").toStdString();
}

// Once the administrator made one user inactive and another user an
// administrator, a user made after them still chooses his own password at
// his first sign-in and works on; so do the second administrator and a user
// he makes, and one made an administrator by his group in the one save that
// makes him. One who signed in before the inactivation changes his own
// password.
TEST(ScenarioSignIn, ANewUserChoosesHisPasswordAfterAnInactivationAndASecondAdministrator)
{
    TScenarioCompany company;
    RightsAddUser(company, kClerk, { ar_Maintain_Employee });
    RightsAddUser(company, QStringLiteral("clerk0"), { ar_Maintain_Employee });
    company.SignIn(kClerk, kFirst, kOwn);
    company.SignIn(QStringLiteral("clerk0"), kFirst, kOwn);
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    SignOffMakeInactive(company);
    RightsAddUserHolding(company, QStringLiteral("admin2"), { TAppUsers::MaintainRight(), QString::fromUtf16(ar_Maintain_Employee) });
    RightsAddUser(company, QStringLiteral("clerk2"), { ar_Maintain_Employee });
    SignInAddAdministratorByGroup(company, QStringLiteral("admin3"));

    const auto firstSignIn = [&](const QString& user) {
        EXPECT_NO_THROW(company.SignIn(user, kFirst, kOwn)) << user.toStdString();
        EXPECT_FALSE(TAppSignIn::MustChangePassword(company.Reader(), user)) << user.toStdString();
        // His next step: the employees' screen opens without a word.
        EXPECT_TRUE(TScenarioScreens::Run(company, QString::fromUtf16(ar_Maintain_Employee))) << user.toStdString();
        EXPECT_TRUE(company.Dialogs().Texts().isEmpty()) << user.toStdString() << ": " << company.Dialogs().Texts().join(" | ").toStdString();
    };
    firstSignIn(QStringLiteral("clerk2"));
    firstSignIn(QStringLiteral("admin2"));
    RightsAddUser(company, QStringLiteral("clerk3"), { ar_Maintain_Employee });
    firstSignIn(QStringLiteral("clerk3"));
    // His own password stands, the first one no longer opens the company.
    EXPECT_NO_THROW(company.SignIn(QStringLiteral("clerk2"), kOwn));
    EXPECT_THROW(company.SignIn(QStringLiteral("clerk3"), kFirst), std::exception);

    // The administrator by his group works as one: he makes a user, who
    // signs in; on a server he is the server's administrator of the company.
    firstSignIn(QStringLiteral("admin3"));
    if (company.Served()) {
        EXPECT_TRUE(TFBServerUsers::IsAdministrator(company.Db())) << "admin3";
    }
    RightsAddUser(company, QStringLiteral("clerk4"), { ar_Maintain_Employee });
    firstSignIn(QStringLiteral("clerk4"));

    // File, Change Password, by one who signed in before the inactivation.
    EXPECT_NO_THROW(company.SignIn(QStringLiteral("clerk0"), kOwn));
    const QString another = QStringLiteral("lain-pula-2024!");
    EXPECT_NO_THROW(TAppSignIn::ChangePassword(company.Db(), QStringLiteral("clerk0"), kOwn, another));
    EXPECT_NO_THROW(company.SignIn(QStringLiteral("clerk0"), another));
    EXPECT_THROW(company.SignIn(QStringLiteral("clerk0"), kOwn), std::exception);
}

// A user the administrator removes holds nothing of the company any more:
// his views of his employees and their rows, what the database held him to,
// his grants and his server login go with his row.
TEST(ScenarioSignIn, ARemovedUserHoldsNothingOfTheCompany)
{
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    RightsAddUser(company, kClerk, { ar_Maintain_Employee, ar_New_Payroll }, { employees[0] });
    company.SignIn(kClerk, kFirst, kOwn);
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    const QString serverName = TFBServerUsers::UserName(kClerk);
    const auto count = [&](const QString& sql, const QString& value) {
        return company.Reader()->Open(sql, { TVariant(value) })->Field(0)->AsInteger();
    };
    QStringList views;
    for (IDSPtr ds = company.Reader()->Open(QStringLiteral("SELECT TRIM(ViewName) FROM SY_VIEW WHERE UPPER(TRIM(Code)) = ?"), { TVariant(kClerk.toUpper()) });
         !ds->Eof(); ds->Next())
        // His own: a company file's views of him (a served company's serve
        // every user of his shape, and stay).
        if (QRegularExpression(QStringLiteral("^VH_[A-Z0-9_$]+_[0-9A-F]{8}$")).match(ds->Field(0)->AsString()).hasMatch() && !company.Served())
            views << ds->Field(0)->AsString();
    ASSERT_NE(views.isEmpty(), !company.Served());
    if (company.Served()) {
        ASSERT_GT(count(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ?"), serverName), 0);
        ASSERT_GT(count(QStringLiteral("SELECT COUNT(*) FROM SY_USER_HELD WHERE UserName = ?"), serverName), 0);
    }

    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    ASSERT_TRUE(users);
    auto* list = TOffscreenKit::Child<TGridView>(users, "grdList");
    int row = -1;
    for (int r = 0; r < list->Model()->RowCount(); ++r)
        if (list->Model()->Value(r, QStringLiteral("Code")).AsString().trimmed().compare(kClerk, Qt::CaseInsensitive) == 0)
            row = r;
    ASSERT_GE(row, 0);
    list->Table()->setCurrentIndex(list->Model()->index(row, 0));
    TOffscreenKit::ProcessEvents();
    company.Dialogs().Answer(qb_Yes);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnDelete"));
    TOffscreenKit::SavePng(users, company.Served() ? QStringLiteral("Scenario.Users.Removed.Server") : QStringLiteral("Scenario.Users.Removed"));
    delete users;
    ASSERT_EQ(company.Dialogs().Texts().size(), 1) << company.Dialogs().Texts().join(" | ").toStdString(); // the question
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SY_USER WHERE UPPER(TRIM(Code)) = ?"), kClerk.toUpper()), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SY_VIEW WHERE UPPER(TRIM(Code)) = ?"), kClerk.toUpper()), 0);
    for (const QString& view : views)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), view), 0) << view.toStdString();
    if (company.Served()) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SY_USER_HELD WHERE UserName = ?"), serverName), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ?"), serverName), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = ? AND SEC$ACTIVE"), serverName), 0);
        // The server's own client no longer lets him in, as it still lets
        // the administrator.
        const QString asked = QStringLiteral("SELECT 'IN AS HIM' FROM RDB$DATABASE");
        const QString boss = TTestServer::Isql(company.DatabaseName(), TFBServerUsers::UserName(company.FirstStart().User), company.FirstStart().Password, asked);
        EXPECT_TRUE(boss.contains(QLatin1String("IN AS HIM"))) << boss.toStdString();
        const QString said = TTestServer::Isql(company.DatabaseName(), serverName, kOwn, asked);
        EXPECT_FALSE(said.contains(QLatin1String("IN AS HIM"))) << said.toStdString();
    }

    // Made again under his name, he holds what he is given now: his first
    // sign-in chooses his password, his old one opens nothing, and his
    // employees are those given now.
    RightsAddUser(company, kClerk, { ar_Maintain_Employee }, { employees[1] });
    EXPECT_THROW(company.SignIn(kClerk, kOwn), std::exception);
    const QString again = QStringLiteral("baru-lagi-2024!");
    EXPECT_NO_THROW(company.SignIn(kClerk, kFirst, again));
    EXPECT_FALSE(TAppSignIn::MustChangePassword(company.Reader(), kClerk));
    EXPECT_EQ(TUserEmployeeRestriction::Employees(company.Reader(), kClerk), QStringList { employees[1] });
    const qsizetype told = company.Dialogs().Texts().size();
    EXPECT_TRUE(TScenarioScreens::Run(company, QString::fromUtf16(ar_Maintain_Employee)));
    EXPECT_EQ(company.Dialogs().Texts().size(), told) << company.Dialogs().Texts().join(" | ").toStdString();
    if (company.Served()) {
        const QString asked = QStringLiteral("SELECT 'IN AS HIM' FROM RDB$DATABASE");
        EXPECT_TRUE(TTestServer::Isql(company.DatabaseName(), serverName, again, asked).contains(QLatin1String("IN AS HIM")));
        EXPECT_FALSE(TTestServer::Isql(company.DatabaseName(), serverName, kOwn, asked).contains(QLatin1String("IN AS HIM")));
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ScenarioSignOff,
    ::testing::Values(TSignOffCase { "a right taken away: told the connection ended, Log Off signs him in again, Exit closes at once", false },
        TSignOffCase { "made inactive: told he may no longer sign in, at his next step and at the sign-in Log Off brings", true }));

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kClerksProgram)) {
        TOffscreenKit::App();
        return SignOffClerksProgram(qEnvironmentVariable(kClerksProgram));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
