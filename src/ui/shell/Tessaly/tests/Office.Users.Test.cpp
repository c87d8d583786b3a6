// The users, groups and rights of a company through their bindings, as
// the Setup screens save them: who may read and write them, what a saved
// user can do at his next sign-in, the rules a save keeps (an active user
// holding the right to maintain users always left, codes kept, oneself never
// removed, employees that exist), two administrators saving at once, and a
// password changed by its user.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <atomic>
#include <thread>

#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "App.Users.Store.h"
#include "App.UserEmployeeRestriction.h"
#include "App.Users.h"
#include "DB.RowLock.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Connections.h"
#include "DataSnap.OPF.h"
#include "DataSnap.ResStr.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Password.h"
#include "Payroll.Seed.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kPassword = QStringLiteral("rahsia-123");

struct TOfficeUser {
    QString Code;
    QString Password = QStringLiteral("mula-2024!");
    QStringList Groups {};
    QStringList Rights {};
    QString Employees {};
    bool ChangePassword = true;
    bool Active = true;
};

class OfficeUsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Seed = std::make_unique<TPayrollSeed>();
        for (const char* code : { "E001", "E002", "E003", "E004" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed->Employee(e);
        }
        TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), kPassword);
        Admin = TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), kPassword);
    }

    IDataSnapBrokerPtr Broker(const TDataSnapSessionPtr& session, const IDBConnectionPtr& db = nullptr) const
    {
        return TDataSnapBroker::New(db ? db : Seed->Db, session);
    }
    // The binding opened whole, or on one record.
    IBOPFPtr Open(const TDataSnapSessionPtr& session, const QString& binding, const QString& code = QString(), const IDBConnectionPtr& db = nullptr) const
    {
        auto pf = TDataSnapOPFFactory::New(code.isEmpty() ? TPersistenceClass::Multi : TPersistenceClass::Single, Broker(session, db), binding);
        EXPECT_TRUE(pf) << binding.toStdString();
        pf->Open(code.isEmpty() ? TDBParams() : TDBParams().Set(QStringLiteral("Code"), TVariant(code)));
        return pf;
    }
    static void AddRows(const IBOPFPtr& pf, const QString& detail, const QString& field, const QStringList& values)
    {
        const IMemDataSetPtr rows = pf->Client()->GetDataSet(detail);
        for (const QString& v : values) {
            rows->Append();
            rows->SetValue(field, TVariant(v));
            if (detail == SystemUser::Rights)
                rows->SetValue(QStringLiteral("Options"), TVariant(TAccessRightItem_Repository::Instance().Find(v)->Rights));
            rows->Post();
        }
    }
    // A user made as the Users screen makes one.
    void NewUser(const TOfficeUser& u, const TDataSnapSessionPtr& by = nullptr)
    {
        auto pf = Open(by ? by : Admin, SystemUser::UserOPF);
        const IMemDataSetPtr rows = pf->Records();
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), TVariant(u.Code));
        rows->SetValue(QStringLiteral("Name"), TVariant(u.Code + QStringLiteral(" the clerk")));
        rows->SetValue(SystemUser::NewPassword, TVariant(u.Password));
        rows->SetValue(SystemUser::ChangePassword, TVariant(u.ChangePassword));
        rows->SetValue(QStringLiteral("IsActive"), TVariant(u.Active));
        if (!u.Employees.isEmpty())
            rows->SetValue(SystemUser::Employees, TVariant(u.Employees));
        rows->Post();
        AddRows(pf, SystemUser::Groups, QStringLiteral("UserGroup"), u.Groups);
        AddRows(pf, SystemUser::Rights, QStringLiteral("ObjectID"), u.Rights);
        pf->Save();
    }
    void NewGroup(const QString& code, const QStringList& rights, const TDataSnapSessionPtr& by = nullptr)
    {
        auto pf = Open(by ? by : Admin, SystemUser::GroupOPF);
        pf->Records()->Append();
        pf->Records()->SetValue(QStringLiteral("Code"), TVariant(code));
        pf->Records()->SetValue(QStringLiteral("Description"), TVariant(code + QStringLiteral(" of the office")));
        pf->Records()->Post();
        AddRows(pf, SystemUser::Rights, QStringLiteral("ObjectID"), rights);
        pf->Save();
    }
    // Removes the rows of a detail whose field holds the value.
    static void RemoveRows(const IBOPFPtr& pf, const QString& detail, const QString& field, const QString& value)
    {
        const IMemDataSetPtr rows = pf->Client()->GetDataSet(detail);
        for (rows->First(); !rows->Eof();)
            if (rows->FieldByName(field)->AsString().trimmed().compare(value, Qt::CaseInsensitive) == 0)
                rows->Delete();
            else
                rows->Next();
    }
    int Count(const QString& sql, const TDBParams& params = {}) const { return Seed->Db->Open(sql, params)->Field(0)->AsInteger(); }
    static QString Refusal(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    std::unique_ptr<TPayrollSeed> Seed;
    TDataSnapSessionPtr Admin;
};

TEST_F(OfficeUsers, OnlyAUserHoldingTheRightReadsOrWritesUsersAndGroups)
{
    NewUser({ .Code = "CLERK1", .Rights = { QString::fromUtf16(ar_Maintain_Employee) }, .ChangePassword = false });
    const auto clerk = TAppSignIn::SignIn(Seed->Db, QStringLiteral("clerk1"), QStringLiteral("mula-2024!"));
    const QString denied = FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(TAppUsers::MaintainRight()) });
    for (const QString& binding : { SystemUser::UserOPF, SystemUser::GroupOPF })
        EXPECT_EQ(Refusal([&] { Open(clerk, binding); }), denied) << binding.toStdString();
    // A write, even of a record read by someone who could, is refused the same.
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker(Admin), SystemUser::UserOPF);
    pf->Open();
    pf->Client()->SetBroker(Broker(clerk));
    pf->Records()->Locate(QStringLiteral("Code"), { TVariant(QStringLiteral("CLERK1")) });
    pf->Records()->Edit();
    pf->Records()->SetValue(QStringLiteral("Name"), TVariant(QStringLiteral("Promoted")));
    pf->Records()->Post();
    EXPECT_EQ(Refusal([&] { pf->Save(); }), denied);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_USER WHERE Name = 'Promoted'"), 0);
    // Nobody signed in reads nothing either.
    EXPECT_EQ(Refusal([&] { Open(nullptr, SystemUser::UserOPF); }), denied);
}

TEST_F(OfficeUsers, ASavedUserSignsInWithHisGroupsRightsAndIsAskedForAPasswordOfHisOwn)
{
    NewGroup(QStringLiteral("Clerks"), { QString::fromUtf16(ar_Maintain_Employee), QString::fromUtf16(ar_Open_Payroll) });
    NewUser({ .Code = "clerk1", .Groups = { "CLERKS" }, .Rights = { QString::fromUtf16(ar_New_Payroll) } });

    // The record shows neither the hash nor the setting, and no password.
    auto pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk1"));
    const IMemDataSetPtr user = pf->Records();
    for (const char* hidden : { "Passwd", "PasswdHistory", "Setting" })
        EXPECT_FALSE(user->FindField(QLatin1String(hidden))) << hidden;
    EXPECT_EQ(user->FieldByName(SystemUser::NewPassword)->AsString(), "");
    EXPECT_TRUE(user->FieldByName(SystemUser::ChangePassword)->AsBoolean());
    EXPECT_TRUE(user->FieldByName(QStringLiteral("IsActive"))->AsBoolean());
    // The membership names the group as it is spelt.
    EXPECT_EQ(pf->Client()->GetDataSet(SystemUser::Groups)->FieldByName(QStringLiteral("UserGroup"))->AsString(), "Clerks");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_USER WHERE Code = 'clerk1' AND Passwd STARTING WITH '$'"), 1) << "stored as a hash";

    const auto clerk = TAppSignIn::SignIn(Seed->Db, QStringLiteral("CLERK1"), QStringLiteral("mula-2024!"));
    EXPECT_TRUE(TAppSignIn::MustChangePassword(Seed->Db, QStringLiteral("clerk1")));
    const TAccessRight rights(clerk);
    EXPECT_TRUE(rights.HasRight(QString::fromUtf16(ar_Maintain_Employee))); // the group's
    EXPECT_TRUE(rights.HasRight(QString::fromUtf16(ar_Open_Payroll)));       // the group's
    EXPECT_TRUE(rights.HasRight(QString::fromUtf16(ar_New_Payroll)));        // his own
    EXPECT_FALSE(rights.HasRight(TAppUsers::MaintainRight()));
    EXPECT_FALSE(rights.HasRight(QString::fromUtf16(ar_Maintain_Payment_Method)));

    // The group loses a right: his session keeps it, his next one lacks it.
    auto group = Open(Admin, SystemUser::GroupOPF, QStringLiteral("Clerks"));
    RemoveRows(group, SystemUser::Rights, QStringLiteral("ObjectID"), QString::fromUtf16(ar_Open_Payroll));
    group->Save();
    EXPECT_TRUE(TAccessRight(clerk).HasRight(QString::fromUtf16(ar_Open_Payroll)));
    const auto next = TAppSignIn::SignIn(Seed->Db, QStringLiteral("CLERK1"), QStringLiteral("mula-2024!"));
    EXPECT_FALSE(TAccessRight(next).HasRight(QString::fromUtf16(ar_Open_Payroll)));
    EXPECT_TRUE(TAccessRight(next).HasRight(QString::fromUtf16(ar_Maintain_Employee)));
}

// The record saved is the record held: saved again, without reading it
// anew, it is not taken for another user's change (its setting written with
// it moves its version no further than its own save did).
TEST_F(OfficeUsers, AUserSavedTwiceFromOneReadIsSavedBothTimes)
{
    NewUser({ .Code = "clerk1" });
    auto pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk1"));
    const IMemDataSetPtr user = pf->Records();
    for (const char* name : { "Aina", "Aina binti Ali" }) {
        user->Edit();
        user->SetValue(QStringLiteral("Name"), TVariant(QString::fromLatin1(name)));
        user->SetValue(SystemUser::ChangePassword, TVariant(false));
        user->Post();
        EXPECT_EQ(Refusal([&] { pf->Save(); }), QString()) << name;
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_USER WHERE Code = 'clerk1' AND Name = 'Aina binti Ali' AND ChangePassword = 0"), 1);
}

TEST_F(OfficeUsers, ASaveThatWouldLeaveNobodyToMaintainUsersIsRefusedAndWritesNothing)
{
    NewGroup(QStringLiteral("Admins"), { TAppUsers::MaintainRight() });
    NewUser({ .Code = "BOSS", .Groups = { "Admins" }, .ChangePassword = false });
    NewUser({ .Code = "CLERK1", .ChangePassword = false });
    const QString refusal = FormatResString(rc_UsersLastMaintainer, { TAccessRightItem_Repository::Instance().CaptionOf(TAppUsers::MaintainRight()) });
    const auto boss = TAppSignIn::SignIn(Seed->Db, QStringLiteral("BOSS"), QStringLiteral("mula-2024!"));

    // ADMIN holds the right himself, BOSS through his group: either may go,
    // the last one may not, whichever way he would lose it.
    auto admin = Open(boss, SystemUser::UserOPF, QStringLiteral("ADMIN"));
    RemoveRows(admin, SystemUser::Rights, QStringLiteral("ObjectID"), TAppUsers::MaintainRight());
    admin->Save();
    const struct {
        const char* Checks;
        std::function<void()> Change;
    } last[] = {
        { "his group loses the right",
            [&] {
                auto g = Open(boss, SystemUser::GroupOPF, QStringLiteral("Admins"));
                RemoveRows(g, SystemUser::Rights, QStringLiteral("ObjectID"), TAppUsers::MaintainRight());
                g->Save();
            } },
        { "he leaves the group",
            [&] {
                auto u = Open(boss, SystemUser::UserOPF, QStringLiteral("BOSS"));
                RemoveRows(u, SystemUser::Groups, QStringLiteral("UserGroup"), QStringLiteral("Admins"));
                u->Save();
            } },
        { "the group is removed",
            [&] {
                auto g = Open(boss, SystemUser::GroupOPF, QStringLiteral("Admins"));
                g->Records()->Delete();
                g->Save();
            } },
        { "he is made inactive",
            [&] {
                auto u = Open(boss, SystemUser::UserOPF, QStringLiteral("BOSS"));
                u->Records()->Edit();
                u->Records()->SetValue(QStringLiteral("IsActive"), TVariant(false));
                u->Records()->Post();
                u->Save();
            } },
    };
    for (const auto& c : last) {
        EXPECT_EQ(Refusal(c.Change), refusal) << c.Checks;
        EXPECT_EQ(TAppUsers::Maintainers(Seed->Db), QStringList { "BOSS" }) << c.Checks;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_GROUP WHERE Code = 'Admins'"), 1) << c.Checks;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_USERGROUP WHERE Code = 'BOSS'"), 1) << c.Checks;
    }
    // Nor can he remove himself, though another could.
    EXPECT_EQ(Refusal([&] {
        auto u = Open(boss, SystemUser::UserOPF, QStringLiteral("BOSS"));
        u->Records()->Delete();
        u->Save();
    }),
        FormatResString(rc_UsersRemoveSelf, { "BOSS" }));
}

namespace {
// The codes of so many employees, one a line.
QString ManyEmployees(int count)
{
    QStringList codes;
    for (int i = 1; i <= count; ++i)
        codes << QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0'));
    return codes.join(u'\n');
}
} // namespace

TEST_F(OfficeUsers, CodesKeepTheirShapeAndStayAsMadeAndAUserGoesWithEverythingOfHis)
{
    const struct {
        const char* Checks;
        TOfficeUser User;
        QString Refusal;
    } refused[] = {
        { "a blank in the name", { .Code = "clerk one" }, FormatResString(rc_SignInBadUserCode, { "clerk one" }) },
        { "a name too long", { .Code = "a-name-of-twenty-one-" }, FormatResString(rc_SignInBadUserCode, { "a-name-of-twenty-one-" }) },
        { "a short password", { .Code = "clerk2", .Password = "short" }, FormatResString(rc_SignInShortPassword, { "8" }) },
        { "no password", { .Code = "clerk2", .Password = "" }, FormatResString(rc_UsersNewNeedsPassword, { "clerk2" }) },
        { "a group nobody made", { .Code = "clerk2", .Groups = { "Nobody" } }, FormatResString(rc_UsersUnknownGroup, { "Nobody" }) },
        { "an employee the company lacks", { .Code = "clerk2", .Employees = "E001\nE099" }, FormatResString(rc_UsersUnknownEmployee, { "E099" }) },
        { "thousands of employees the company lacks, the first named", { .Code = "clerk2", .Employees = ManyEmployees(4000) },
            FormatResString(rc_UsersUnknownEmployee, { "E0001" }) },
    };
    for (const auto& c : refused) {
        EXPECT_EQ(Refusal([&] { NewUser(c.User); }), c.Refusal) << c.Checks;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_USER"), 1) << c.Checks;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_VIEW"), 0) << c.Checks;
    }

    NewGroup(QStringLiteral("Clerks"), { QString::fromUtf16(ar_Maintain_Employee) });
    NewUser({ .Code = "clerk2", .Groups = { "Clerks" }, .Rights = { QString::fromUtf16(ar_New_Payroll) }, .Employees = "e001, E003" });
    EXPECT_EQ(TAppUsers::Setting(Seed->Db, QStringLiteral("clerk2")).Employees, QStringList({ "E001", "E003" }));
    EXPECT_GT(Count("SELECT COUNT(*) FROM SY_VIEW WHERE Code = 'clerk2'"), 0);
    for (const auto& [binding, code, message] : { std::tuple { SystemUser::UserOPF, QStringLiteral("clerk2"), &rc_UsersCodeChanged },
             std::tuple { SystemUser::GroupOPF, QStringLiteral("Clerks"), &rc_UsersGroupCodeChanged } }) {
        auto pf = Open(Admin, binding, code);
        pf->Records()->Edit();
        pf->Records()->SetValue(QStringLiteral("Code"), TVariant(QStringLiteral("OTHER")));
        pf->Records()->Post();
        EXPECT_EQ(Refusal([&] { pf->Save(); }), FormatResString(*message, { code })) << binding.toStdString();
    }

    auto pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk2"));
    pf->Records()->Delete();
    pf->Save();
    for (const char* table : { "SY_USER", "SY_USERGROUP", "SY_USER_RIGHT", "SY_VIEW" })
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Code = 'clerk2'").arg(QLatin1String(table))), 0) << table;
    // A group goes with its memberships and rights.
    NewUser({ .Code = "clerk3", .Groups = { "Clerks" } });
    auto group = Open(Admin, SystemUser::GroupOPF, QStringLiteral("Clerks"));
    group->Records()->Delete();
    group->Save();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_USERGROUP"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_GROUP_RIGHT"), 0);
}

TEST_F(OfficeUsers, ARestrictionSetOnTheUserCutsWhatHisNextSessionReads)
{
    NewUser({ .Code = "clerk1", .Rights = { QString::fromUtf16(ar_Maintain_Employee) }, .Employees = "E002\nE004" });
    // His program: a connection of its own.
    IDBConnectionPtr his = Seed->Connect();
    const auto clerk = TAppSignIn::SignIn(his, QStringLiteral("clerk1"), QStringLiteral("mula-2024!"));
    ASSERT_TRUE(clerk->IsRestricted());
    QStringList seen;
    for (auto ds = his->Open(QStringLiteral("SELECT Code FROM %1 ORDER BY Code").arg(clerk->EmployeeView())); !ds->Eof(); ds->Next())
        seen << ds->Field(0)->AsString();
    EXPECT_EQ(seen, QStringList({ "E002", "E004" }));

    // Lifted while his program reads through his view: saved at once, the
    // view he reads kept until he has signed out, showing him everybody
    // from then on; so does his next session.
    const QString view = clerk->EmployeeView();
    auto pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk1"));
    EXPECT_EQ(pf->Records()->FieldByName(SystemUser::Employees)->AsString(), "E002\nE004");
    pf->Records()->Edit();
    pf->Records()->SetValue(SystemUser::Employees, TVariant(QString()));
    pf->Records()->Post();
    const auto started = std::chrono::steady_clock::now();
    pf->Save();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "nothing waited for his program";
    EXPECT_TRUE(TAppUsers::Setting(Seed->Db, QStringLiteral("clerk1")).Employees.isEmpty());
    EXPECT_EQ(his->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(view))->Field(0)->AsInteger(), 4);
    his->Close();
    his.reset();
    EXPECT_FALSE(TAppSignIn::SignIn(Seed->Db, QStringLiteral("clerk1"), QStringLiteral("mula-2024!"))->IsRestricted());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", { TVariant(view) }), 0) << "dropped once he left";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_VIEW"), 0);
}

// What the administrator changes holds from the user's next request, while
// his program stays signed in: a right taken away is refused, a restriction
// set cuts what he reads, and a user made inactive is refused everything.
TEST_F(OfficeUsers, AChangeOfAUserHoldsFromHisNextRequestWhileHeIsSignedIn)
{
    NewUser({ .Code = "clerk2", .Rights = { QString::fromUtf16(ar_Maintain_Employee), QString::fromUtf16(ar_Leave_Application) } });
    IDBConnectionPtr his = Seed->Connect();
    const auto clerk = TAppSignIn::SignIn(his, QStringLiteral("clerk2"), QStringLiteral("mula-2024!"));
    // What the employee screens read, through their binding.
    const auto employees = [&] {
        QStringList codes;
        const IMemDataSetPtr rows = Open(clerk, QStringLiteral("HR.Employee.OPF"), QString(), his)->Records();
        for (rows->First(); !rows->Eof(); rows->Next())
            codes << rows->FieldByName(QStringLiteral("Code"))->AsString();
        codes.sort();
        return codes;
    };
    EXPECT_EQ(employees(), QStringList({ "E001", "E002", "E003", "E004" }));

    // Restricted: his next read has only his two.
    auto pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk2"));
    pf->Records()->Edit();
    pf->Records()->SetValue(SystemUser::Employees, TVariant(QStringLiteral("E001\nE003")));
    pf->Records()->Post();
    pf->Save();
    EXPECT_EQ(employees(), QStringList({ "E001", "E003" }));

    // The right to read employees taken away: refused.
    pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk2"));
    RemoveRows(pf, SystemUser::Rights, QStringLiteral("ObjectID"), QString::fromUtf16(ar_Maintain_Employee));
    RemoveRows(pf, SystemUser::Rights, QStringLiteral("ObjectID"), QString::fromUtf16(ar_Leave_Application));
    pf->Save();
    EXPECT_THROW(employees(), EAccessDenied);

    // Given back, then made inactive: refused in words from then on.
    pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk2"));
    AddRows(pf, SystemUser::Rights, QStringLiteral("ObjectID"), { QString::fromUtf16(ar_Leave_Application) });
    pf->Save();
    EXPECT_EQ(employees(), QStringList({ "E001", "E003" }));
    pf = Open(Admin, SystemUser::UserOPF, QStringLiteral("clerk2"));
    pf->Records()->Edit();
    pf->Records()->SetValue(QStringLiteral("IsActive"), TVariant(false));
    pf->Records()->Post();
    pf->Save();
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(Refusal(employees), FormatResString(rc_UserNoLongerActive, { QStringLiteral("clerk2") }));
}

// A column added to the employees' table after a user was restricted (as
// an upgrade adds one) reaches him once his views follow the schema, in the
// same rows: until then a read naming it is refused by the database.
TEST_F(OfficeUsers, ARestrictedUsersViewsFollowAColumnAddedLater)
{
    NewUser({ .Code = "clerk3", .Rights = { QString::fromUtf16(ar_Maintain_Employee) }, .Employees = "E001\nE003" });
    IDBConnectionPtr his = Seed->Connect();
    const auto clerk = TAppSignIn::SignIn(his, QStringLiteral("clerk3"), QStringLiteral("mula-2024!"));
    const auto sizes = [&] {
        QStringList out;
        const IDBConnectionPtr reads = DataSnapReadConnection(*Broker(clerk, his));
        for (IDSPtr r = reads->Open(QStringLiteral("SELECT Code, SHIRTSIZE FROM HR_EMP ORDER BY Code")); !r->Eof(); r->Next())
            out << r->Field(0)->AsString() + u'=' + r->Field(1)->AsString();
        return out;
    };
    Seed->Db->ExecuteDDL(QStringLiteral("ALTER TABLE HR_EMP ADD SHIRTSIZE INTEGER"));
    Seed->Db->Execute(QStringLiteral("UPDATE HR_EMP SET SHIRTSIZE = 40"));
    EXPECT_THROW(sizes(), EDBError) << "his view as it was made has no such column";
    EXPECT_GE(TUserEmployeeRestriction::FollowSchema(Seed->Db), 1);
    EXPECT_EQ(TUserEmployeeRestriction::FollowSchema(Seed->Db), 0) << "nothing more to follow";
    // His next request reads his views as they now are.
    const IMemDataSetPtr rows = Open(clerk, QStringLiteral("HR.Employee.OPF"), QString(), his)->Records();
    EXPECT_TRUE(rows->FindField(QStringLiteral("SHIRTSIZE")));
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(sizes(), QStringList({ "E001=40", "E003=40" }));
}

// Two administrators each take the other's right at the same moment: the
// second save waits for the first, then sees what it committed and is
// refused, whoever comes first.
TEST_F(OfficeUsers, TwoAdministratorsSavingAtOnceNeverLeaveTheCompanyWithoutOne)
{
    NewUser({ .Code = "BOSS", .Rights = { TAppUsers::MaintainRight() }, .ChangePassword = false });
    const auto boss = TAppSignIn::SignIn(Seed->Db, QStringLiteral("BOSS"), QStringLiteral("mula-2024!"));
    const IDBConnectionPtr bossDb = Seed->Connect();
    auto first = Open(Admin, SystemUser::UserOPF, QStringLiteral("BOSS"));
    auto second = Open(boss, SystemUser::UserOPF, QStringLiteral("ADMIN"), bossDb);
    RemoveRows(first, SystemUser::Rights, QStringLiteral("ObjectID"), TAppUsers::MaintainRight());
    RemoveRows(second, SystemUser::Rights, QStringLiteral("ObjectID"), TAppUsers::MaintainRight());

    // The first save is held open: its transaction has taken the rows.
    auto held = Seed->Db->StartTransaction();
    TDBRowLock::TakeAll(Seed->Db, QStringLiteral("SY_USER"), QStringLiteral("AutoKey"));
    first->Save();
    std::atomic<bool> done { false };
    QString refusal;
    std::thread other([&] {
        refusal = Refusal([&] { second->Save(); });
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_FALSE(done) << "the second save waits for the first";
    held->Commit();
    other.join();
    EXPECT_EQ(refusal, FormatResString(rc_UsersLastMaintainer, { TAccessRightItem_Repository::Instance().CaptionOf(TAppUsers::MaintainRight()) }));
    EXPECT_EQ(TAppUsers::Maintainers(Seed->Db), QStringList { "ADMIN" });
}

TEST_F(OfficeUsers, AUserChangesHisOwnPasswordAndTheRequestToIsMet)
{
    NewUser({ .Code = "clerk1" });
    const QString code = QStringLiteral("clerk1"), old = QStringLiteral("mula-2024!");
    const struct {
        const char* Checks;
        QString Current, New;
        QString Refusal;
    } refused[] = {
        { "a wrong current password", "salah-2024!", "baharu-2024!", LoadResString(rc_SignInWrongCurrentPassword) },
        { "a new one too short", old, "pendek", FormatResString(rc_SignInShortPassword, { "8" }) },
        { "the same again", old, old, LoadResString(rc_SignInSamePassword) },
    };
    for (const auto& c : refused) {
        EXPECT_EQ(Refusal([&] { TAppSignIn::ChangePassword(Seed->Db, code, c.Current, c.New); }), c.Refusal) << c.Checks;
        EXPECT_TRUE(TAppSignIn::MustChangePassword(Seed->Db, code)) << c.Checks;
        EXPECT_NO_THROW(TAppSignIn::SignIn(Seed->Db, code, old)) << c.Checks;
    }
    TAppSignIn::ChangePassword(Seed->Db, QStringLiteral("CLERK1"), old, QStringLiteral("baharu-2024!"));
    EXPECT_FALSE(TAppSignIn::MustChangePassword(Seed->Db, code));
    EXPECT_EQ(Refusal([&] { TAppSignIn::SignIn(Seed->Db, code, old); }), LoadResString(rc_SignInFailed));
    EXPECT_NO_THROW(TAppSignIn::SignIn(Seed->Db, code, QStringLiteral("baharu-2024!")));
}

// Every refusal of a sign-in costs one check of a password, as a sign-in
// that goes through does: a name nobody has, a wrong password, a user kept
// without a password of this program. How long the answer takes then does
// not tell which names exist.
TEST_F(OfficeUsers, EverySignInChecksOnePasswordWhateverTheNameIs)
{
    NewUser({ .Code = "CLERK1", .ChangePassword = false });
    Seed->Db->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, Passwd, IsActive) VALUES (?, 'OLDHAND', 'Kept before', 'clear', 1)"),
        { Seed->Db->NextValue(QStringLiteral("SY_USER")) });
    const struct {
        const char* Checks;
        const char* Code;
        const char* Password;
        bool SignsIn;
    } cases[] = {
        { "the right password", "clerk1", "mula-2024!", true },
        { "a wrong password", "clerk1", "salah-2024!", false },
        { "a name nobody has", "nobody", "mula-2024!", false },
        { "a user kept without a hash", "oldhand", "clear", false },
    };
    for (const auto& c : cases) {
        const uint64_t before = TPasswordHash::Computed();
        bool signedIn = true;
        try {
            TAppSignIn::SignIn(Seed->Db, QString::fromLatin1(c.Code), QString::fromLatin1(c.Password));
        } catch (const EUserError& e) {
            signedIn = false;
            EXPECT_EQ(e.Message(), LoadResString(rc_SignInFailed)) << c.Checks;
        }
        EXPECT_EQ(signedIn, c.SignsIn) << c.Checks;
        EXPECT_EQ(TPasswordHash::Computed() - before, 1u) << c.Checks;
    }
}

// A company made before the framework's own rights were registered: its
// first administrator gets them when anybody signs in, and nobody else does.
TEST_F(OfficeUsers, ACompanyWithNobodyToMaintainUsersGivesTheRightToItsFirstAdministrator)
{
    NewUser({ .Code = "CLERK1", .ChangePassword = false });
    Seed->Db->Execute(QStringLiteral("DELETE FROM SY_USER_RIGHT WHERE UPPER(ObjectID) IN (?, ?, ?)"),
        { TAppUsers::MaintainRight().toUpper(), TAppUsers::BackupRight().toUpper(), TAppUsers::RestoreRight().toUpper() });
    ASSERT_TRUE(TAppUsers::Maintainers(Seed->Db).isEmpty());
    const auto clerk = TAppSignIn::SignIn(Seed->Db, QStringLiteral("CLERK1"), QStringLiteral("mula-2024!"));
    EXPECT_FALSE(TAccessRight(clerk).HasRight(TAppUsers::MaintainRight()));
    EXPECT_EQ(TAppUsers::Maintainers(Seed->Db), QStringList { "ADMIN" });
    const auto admin = TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), kPassword);
    EXPECT_TRUE(TAccessRight(admin).HasRight(TAppUsers::MaintainRight()));
    EXPECT_TRUE(TAccessRight(admin).HasRight(TAppUsers::BackupRight()));
    EXPECT_TRUE(TAccessRight(admin).HasRight(TAppUsers::RestoreRight()));
    EXPECT_FALSE(TAccessRight(clerk).HasRight(TAppUsers::RestoreRight()));
}

} // namespace
