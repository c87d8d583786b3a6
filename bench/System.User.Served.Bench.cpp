// The users' saves and the administrator's sign-in on served companies that
// keep their own users, at 10, 51 and 200 users: the administrator and the
// office's others, made through the users' binding, each holding three of
// the payroll's items, every fourth restricted to three employees
// (Bench.Served.h). The companies stand side by side on one loopback server
// of the program's own, and each round times every operation on each of
// them, the company going first turning:
// - a right given to one user, as the Access Rights screen saves it: the
//   users' binding opened whole (outside the time), an item he lacks
//   appended to his rights, the save timed;
// - a new user restricted to three employees, as the Users and Access
//   Rights screens save him (his code, name and first password, to be
//   chosen anew at his first sign-in, and his employees), the save timed;
// - the administrator's sign-in as the program takes it
//   (TShellSignIn::RunOnServer): his own connection with the
//   administrators' role, the company judged as it opens (TPayrollDB::Open),
//   TAppSignIn::SignInOnServer, and whether he is to choose a new password;
// - the new user removed again, as the Users screen removes him, the save
//   timed, so that every round meets the same number of users;
// - a right given to a group of 50 users (of every user but the
//   administrator where the office has fewer), as the Access Rights screen
//   saves it, the save timed, and the administrator's next sign-in.
// Printed per operation: its median time at each size, and its time at each
// larger size against at the smallest, the rounds paired in order (goal at
// the largest: 1.25; a save follows the users it changes, a sign-in checks
// the users and remakes nothing that stands). The group's operations are
// held against the smallest office whose group is as large (50 users), the
// same work in a smaller office.
//
// Beside them, on a company of 10,000 employees of its own users (the
// office of the fewest users), a user holding the rights to process and
// open the payroll restricted to 4,000 of its employees and to 100, as the
// Access Rights screen saves a restriction (the users' binding opened whole
// outside the time, his employees' list set on his record, the save timed),
// the restriction taken off again after each, untimed, so that every round
// starts from the same user; the two in turns. Printed: the restriction of
// 4,000 in seconds (goal 2 s) and against the restriction of 100, the rounds
// paired in order (goal 1.25: a restriction follows its employees, the
// engine's list of them aside).
//
//   Tessaly.System.User.Served.Bench [--cores N] [users ...]   (default 10 51 200)
//
// 51 users: the fewest that hold a group of 50 beside the administrator, so
// that the group's operations at 200 users have an office of the same group
// to be held against.
//
// TESSALY_BENCH_ROUNDS rounds (default 5). TESSALY_BENCH_PROFILE=1: one more
// round of each operation on the smallest and the largest company, every
// statement timed from the program's side, the slowest and the most run
// printed.

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "App.Users.h"
#include "Bench.Measure.h"
#include "Bench.PayRun.h"
#include "Bench.Served.h"
#include "Payroll.Seed.h"

namespace {

const QString kUsersBoss = QStringLiteral("BOSS");
const QString kUsersPassword = QStringLiteral("pejabat-2024!");
// The employees of each company: every restricted user holds three.
constexpr int kUsersEmployees = 100;
constexpr double kUsersGoal = 1.25;

// One company of its own users on the server, and what its rounds took.
struct TUsersCompany {
    int Users = 0;
    QString Path;
    std::map<QString, std::vector<double>> Times; // operation -> seconds a round
};

// The seconds the step took, its statements counted into those given.
double UsersTimed(TBenchStatements* timed, const std::function<void()>& step)
{
    if (timed)
        timed->On = true;
    QElapsedTimer t;
    t.start();
    step();
    const double seconds = BenchSeconds(t);
    if (timed)
        timed->On = false;
    return seconds;
}

// A right given to one user as the Access Rights screen gives it: an item
// of the payroll he does not hold yet, with every action it offers.
double UsersGiveRight(const TBenchServer& server, TUsersCompany& c, int round, TBenchStatements* timed)
{
    const auto [db, session] = server.SignIn(c.Path, kUsersBoss, kUsersPassword, timed);
    const IBOPFPtr users = BenchUsersBinding(TDataSnapBroker::New(db, session));
    // A different user each round, the administrator aside.
    const QString code = QStringLiteral("USER%1").arg(1 + round % (c.Users - 1), 3, 10, QLatin1Char('0'));
    if (!users->Records()->Locate(QStringLiteral("Code"), { TVariant(code) }, true))
        throw EDBError(QStringLiteral("No user %1").arg(code));
    QStringList held;
    const IMemDataSetPtr rights = users->Client()->GetDataSet(SystemUser::Rights);
    for (rights->First(); !rights->Eof(); rights->Next())
        held << rights->FieldByName(QStringLiteral("ObjectID"))->AsString().toUpper();
    size_t count = 0;
    const TPayrollAccessRightDef* defs = PayrollAccessRightDefs(count);
    QString right;
    for (size_t i = 0; i < count && right.isEmpty(); ++i) {
        const QString id = QString::fromUtf16(defs[(size_t(round) * 5 + i) % count].ID);
        const TAccessRightItem* item = TAccessRightItem_Repository::Instance().Find(id);
        if (item && !item->Denial && !held.contains(id.toUpper()))
            right = id;
    }
    BenchRightRow(users, right);
    const double seconds = UsersTimed(timed, [&] { users->Save(); });
    db->Close();
    return seconds;
}

// The round's new user.
QString UsersNewCode(int round)
{
    return QStringLiteral("NEW%1").arg(round, 3, 10, QLatin1Char('0'));
}

// A new user restricted to three employees as the Users and Access Rights
// screens save him.
double UsersNewUser(const TBenchServer& server, TUsersCompany& c, int round, TBenchStatements* timed)
{
    const auto [db, session] = server.SignIn(c.Path, kUsersBoss, kUsersPassword, timed);
    const IBOPFPtr users = BenchUsersBinding(TDataSnapBroker::New(db, session));
    const IMemDataSetPtr rows = users->Records();
    rows->Append();
    rows->SetValue(QStringLiteral("Code"), TVariant(UsersNewCode(round)));
    rows->SetValue(QStringLiteral("Name"), TVariant(QStringLiteral("Kerani baru")));
    rows->SetValue(QStringLiteral("IsActive"), TVariant(true));
    rows->SetValue(SystemUser::NewPassword, TVariant(kUsersPassword));
    rows->SetValue(SystemUser::ChangePassword, TVariant(true));
    QStringList employees;
    for (int e = 0; e < 3; ++e)
        employees << BenchPayRunEmployeeCode((round * 3 + e) % kUsersEmployees);
    rows->SetValue(SystemUser::Employees, TVariant(employees.join(u'\n')));
    rows->Post();
    const double seconds = UsersTimed(timed, [&] { users->Save(); });
    db->Close();
    return seconds;
}

// The administrator's sign-in as the program takes it.
double UsersSignIn(const TBenchServer& server, TUsersCompany& c, int, TBenchStatements* timed)
{
    IDBConnectionPtr db;
    TDataSnapSessionPtr session;
    const double seconds = UsersTimed(timed, [&] {
        std::tie(db, session) = server.SignIn(c.Path, kUsersBoss, kUsersPassword, timed);
        if (TAppSignIn::MustChangePassword(db, session->User()))
            throw EDBError(QStringLiteral("The administrator is asked for a new password"));
    });
    db->Close();
    return seconds;
}

// The round's new user removed as the Users screen removes him.
double UsersRemoveUser(const TBenchServer& server, TUsersCompany& c, int round, TBenchStatements* timed)
{
    const auto [db, session] = server.SignIn(c.Path, kUsersBoss, kUsersPassword, timed);
    const IBOPFPtr users = BenchUsersBinding(TDataSnapBroker::New(db, session));
    if (!users->Records()->Locate(QStringLiteral("Code"), { TVariant(UsersNewCode(round)) }, true))
        throw EDBError(QStringLiteral("The new user %1 was not saved").arg(UsersNewCode(round)));
    users->Records()->Delete();
    const double seconds = UsersTimed(timed, [&] { users->Save(); });
    db->Close();
    return seconds;
}

const QString kUsersGroup = QStringLiteral("CLERKS50");
constexpr int kUsersGroupSize = 50;

// The group of the first users but the administrator, 50 at most.
void UsersMakeGroup(const IDataSnapBrokerPtr& broker, int users)
{
    const IBOPFPtr pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, SystemUser::GroupOPF);
    if (!pf)
        throw EDBError(QStringLiteral("No package serves %1").arg(SystemUser::GroupOPF));
    pf->Open();
    pf->Records()->Append();
    pf->Records()->SetValue(QStringLiteral("Code"), TVariant(kUsersGroup));
    pf->Records()->SetValue(QStringLiteral("Description"), TVariant(QStringLiteral("Payroll clerks")));
    pf->Records()->Post();
    const IMemDataSetPtr members = pf->Client()->GetDataSet(SystemUser::Users);
    for (int i = 1; i < users && i <= kUsersGroupSize; ++i) {
        members->Append();
        members->SetValue(QStringLiteral("Code"), TVariant(QStringLiteral("USER%1").arg(i, 3, 10, QLatin1Char('0'))));
        members->Post();
    }
    pf->Save();
}

// A right given to the group as the Access Rights screen gives it: an item
// of the payroll the group does not hold yet, a different one each round.
double UsersGiveGroupRight(const TBenchServer& server, TUsersCompany& c, int round, TBenchStatements* timed)
{
    const auto [db, session] = server.SignIn(c.Path, kUsersBoss, kUsersPassword, timed);
    const IBOPFPtr groups = TDataSnapOPFFactory::New(TPersistenceClass::Multi, TDataSnapBroker::New(db, session), SystemUser::GroupOPF);
    groups->Open();
    if (!groups->Records()->Locate(QStringLiteral("Code"), { TVariant(kUsersGroup) }, true))
        throw EDBError(QStringLiteral("No group %1").arg(kUsersGroup));
    QStringList held;
    const IMemDataSetPtr rights = groups->Client()->GetDataSet(SystemUser::Rights);
    for (rights->First(); !rights->Eof(); rights->Next())
        held << rights->FieldByName(QStringLiteral("ObjectID"))->AsString().toUpper();
    size_t count = 0;
    const TPayrollAccessRightDef* defs = PayrollAccessRightDefs(count);
    QString right;
    for (size_t i = 0; i < count && right.isEmpty(); ++i) {
        const QString id = QString::fromUtf16(defs[(size_t(round) * 3 + i) % count].ID);
        const TAccessRightItem* item = TAccessRightItem_Repository::Instance().Find(id);
        if (item && !item->Denial && !held.contains(id.toUpper()))
            right = id;
    }
    BenchRightRow(groups, right);
    const double seconds = UsersTimed(timed, [&] { groups->Save(); });
    db->Close();
    return seconds;
}

// The company of many employees whose user is restricted, the employees
// of the two restrictions, and the goals of the larger.
constexpr int kRestrictionCompany = 10000, kRestrictionLarge = 4000, kRestrictionSmall = 100;
constexpr double kRestrictionSeconds = 2.0, kRestrictionGoal = 1.25;
const QString kRestrictedUser = QStringLiteral("KERANI");

// The user's restriction as the Access Rights screen saves it: his record
// in the users' binding opened whole, his employees' list set on it (one
// code a line, as the screen joins them; none: every employee), the save
// timed.
double UsersRestrict(const TBenchServer& server, const QString& path, int employees, TBenchStatements* timed)
{
    const auto [db, session] = server.SignIn(path, kUsersBoss, kUsersPassword, timed);
    const IBOPFPtr users = BenchUsersBinding(TDataSnapBroker::New(db, session));
    if (!users->Records()->Locate(QStringLiteral("Code"), { TVariant(kRestrictedUser) }, true))
        throw EDBError(QStringLiteral("No user %1").arg(kRestrictedUser));
    QStringList codes;
    for (int e = 0; e < employees; ++e)
        codes << BenchPayRunEmployeeCode(e);
    users->Records()->Edit();
    users->Records()->SetValue(SystemUser::Employees, TVariant(codes.join(u'\n')));
    users->Records()->Post();
    const double seconds = UsersTimed(timed, [&] { users->Save(); });
    db->Close();
    return seconds;
}

// The user's restriction as it stands: his employees as the server's
// grants see them, counted through his setting.
int UsersRestrictedCount(const TBenchServer& server, const QString& path)
{
    const auto [db, session] = server.SignIn(path, kUsersBoss, kUsersPassword);
    const int n = int(TAppUsers::Setting(db, kRestrictedUser).Employees.size());
    db->Close();
    return n;
}

struct TUsersOperation {
    QString Name;
    std::function<double(const TBenchServer&, TUsersCompany&, int, TBenchStatements*)> Run;
    // Held against the smallest office of at least this many users.
    int Least = 0;
};

} // namespace

int main(int argc, char** argv)
{
    try {
        qunsetenv("TESSALY_TEST_SERVER"); // the master company is embedded
        if (argc > 2 && QString::fromLocal8Bit(argv[1]) == u"--cores") {
            const int n = std::atoi(argv[2]);
            const int kept = std::min(n, BenchCores());
            if (!BenchKeepToCores(kept)) {
                std::fprintf(stderr, "cannot keep to %d cores\n", kept);
                return 2;
            }
            if (kept < n)
                std::printf("  %d cores asked, %d there: kept to %d\n", n, kept, kept);
            argv[2] = argv[0];
            argv += 2;
            argc -= 2;
        }
        std::vector<int> sizes;
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
        if (sizes.empty())
            sizes = { 10, 51, 200 };
        std::sort(sizes.begin(), sizes.end());
        if (sizes.front() < 2) {
            std::fprintf(stderr, "usage: %s [--cores N] [users ...] (each at least 2)\n", argv[0]);
            return 2;
        }
        const int rounds = BenchRounds(5);
        RegisterPayrollAccessRights();
        TBenchServer server;
        TPayrollSeed seed;
        BenchPayRunCompany(seed, kUsersEmployees);
        QTemporaryDir dir;
        std::vector<TUsersCompany> companies;
        for (const int users : sizes) {
            TUsersCompany c { users, BenchPayRunCopy(seed.FilePath(), dir, QStringLiteral("users-%1.fdb").arg(users)), {} };
            QElapsedTimer made;
            made.start();
            server.KeepOwnUsers(c.Path, kUsersBoss, kUsersPassword);
            {
                const auto [db, session] = server.SignIn(c.Path, kUsersBoss, kUsersPassword);
                BenchMakeUsers(TDataSnapBroker::New(db, session), BenchOfficeUsers(1, users, kUsersPassword, kUsersEmployees));
                UsersMakeGroup(TDataSnapBroker::New(db, session), users);
                db->Close();
            }
            std::printf("  a company of its own %d users made in %.1f s\n", users, BenchSeconds(made));
            std::fflush(stdout);
            companies.push_back(c);
        }
        const std::vector<TUsersOperation> operations {
            { QStringLiteral("a right given to one user through the users' binding"), UsersGiveRight },
            { QStringLiteral("a new user restricted to three employees saved through the users' binding"), UsersNewUser },
            { QStringLiteral("the administrator's sign-in after a new user's save"), UsersSignIn },
            { QStringLiteral("the new restricted user removed through the users' binding"), UsersRemoveUser },
            { QStringLiteral("a right given to a group of 50 users through the groups' binding"), UsersGiveGroupRight, kUsersGroupSize + 1 },
            { QStringLiteral("the administrator's sign-in after a right given to a group of 50"), UsersSignIn, kUsersGroupSize + 1 },
        };
        // A first round of each, untimed, warms the server's cache.
        for (TUsersCompany& c : companies)
            for (const TUsersOperation& o : operations)
                o.Run(server, c, rounds, nullptr);
        // The operations in order on one company, then on the next.
        for (int r = 0; r < rounds; ++r)
            for (size_t k = 0; k < companies.size(); ++k) {
                TUsersCompany& c = companies[(size_t(r) + k) % companies.size()];
                for (const TUsersOperation& o : operations)
                    c.Times[o.Name].push_back(o.Run(server, c, r, nullptr));
            }
        // The statements of one more round of each operation on the
        // smallest and the largest company.
        if (qEnvironmentVariableIsSet("TESSALY_BENCH_PROFILE"))
            for (TUsersCompany* c : { &companies.front(), &companies.back() })
                for (const TUsersOperation& o : operations) {
                    TBenchStatements timed;
                    const double seconds = o.Run(server, *c, rounds + 1, &timed);
                    timed.Print(QStringLiteral("%1 at %2 users, %3 s")
                                    .arg(o.Name)
                                    .arg(c->Users)
                                    .arg(seconds, 0, 'f', 3));
                }
        for (const TUsersOperation& o : operations) {
            std::printf("%s:", qPrintable(o.Name));
            for (const TUsersCompany& c : companies)
                std::printf(" %.3f s at %d users", BenchMedian(c.Times.at(o.Name)), c.Users);
            std::printf(" (medians)\n");
            size_t first = 0;
            while (first + 1 < companies.size() && companies[first].Users < o.Least)
                ++first;
            const TUsersCompany& smallest = companies[first];
            for (size_t k = first + 1; k < companies.size(); ++k) {
                const TUsersCompany& c = companies[k];
                BenchResult(QStringLiteral("%1 on a served company of its own users, at %2 users against at %3, on %4 cores")
                                .arg(o.Name)
                                .arg(c.Users)
                                .arg(smallest.Users)
                                .arg(BenchCores())
                                .toStdString(),
                    c.Users, BenchRatios(c.Times.at(o.Name), smallest.Times.at(o.Name)), k + 1 == companies.size() ? kUsersGoal : 0);
            }
            for (const TUsersCompany& c : companies)
                BenchResult(QStringLiteral("%1 on a served company of its own users, seconds, on %2 cores").arg(o.Name).arg(BenchCores()).toStdString(),
                    c.Users, c.Times.at(o.Name), 0, "s");
        }
        // The restrictions on the company of many employees.
        TPayrollSeed many;
        BenchPayRunCompany(many, kRestrictionCompany);
        const QString restricting = BenchPayRunCopy(many.FilePath(), dir, QStringLiteral("restrict-%1.fdb").arg(kRestrictionCompany));
        {
            QElapsedTimer made;
            made.start();
            server.KeepOwnUsers(restricting, kUsersBoss, kUsersPassword);
            const auto [db, session] = server.SignIn(restricting, kUsersBoss, kUsersPassword);
            std::vector<TBenchUser> users { { kRestrictedUser, kUsersPassword,
                { QString::fromUtf16(ar_New_Payroll), QString::fromUtf16(ar_Open_Payroll) }, {} } };
            for (const TBenchUser& u : BenchOfficeUsers(2, sizes.front(), kUsersPassword, kRestrictionCompany))
                users.push_back(u);
            BenchMakeUsers(TDataSnapBroker::New(db, session), users);
            db->Close();
            std::printf("  a company of %d employees and its own %d users made in %.1f s\n", kRestrictionCompany, sizes.front(), BenchSeconds(made));
            std::fflush(stdout);
        }
        std::map<int, std::vector<double>> restricted; // employees -> seconds a round
        const auto restrict = [&](int employees, bool time, TBenchStatements* timed = nullptr) {
            const double seconds = UsersRestrict(server, restricting, employees, timed);
            if (time)
                restricted[employees].push_back(seconds);
            UsersRestrict(server, restricting, 0, nullptr);
            return seconds;
        };
        // A first round, untimed, checks that each restriction holds its
        // employees and that taking it off leaves none.
        for (const int employees : { kRestrictionLarge, kRestrictionSmall }) {
            UsersRestrict(server, restricting, employees, nullptr);
            if (const int n = UsersRestrictedCount(server, restricting); n != employees)
                throw EDBError(QStringLiteral("The restriction of %1 employees holds %2").arg(employees).arg(n));
            UsersRestrict(server, restricting, 0, nullptr);
            if (const int n = UsersRestrictedCount(server, restricting); n != 0)
                throw EDBError(QStringLiteral("The restriction taken off still holds %1 employees").arg(n));
        }
        for (int r = 0; r < rounds; ++r) {
            restrict(r % 2 ? kRestrictionSmall : kRestrictionLarge, true);
            restrict(r % 2 ? kRestrictionLarge : kRestrictionSmall, true);
        }
        if (qEnvironmentVariableIsSet("TESSALY_BENCH_PROFILE"))
            for (const int employees : { kRestrictionLarge, kRestrictionSmall }) {
                TBenchStatements timed;
                const double seconds = restrict(employees, false, &timed);
                timed.Print(QStringLiteral("a restriction of %1 employees on a company of %2, %3 s").arg(employees).arg(kRestrictionCompany).arg(seconds, 0, 'f', 3));
            }
        const QString on = QStringLiteral("a restriction of %1 employees saved through the users' binding on a served company of %2 employees of its own %3 users")
                               .arg(kRestrictionLarge)
                               .arg(kRestrictionCompany)
                               .arg(sizes.front());
        std::printf("restrictions on a company of %d employees: %d employees %.3f s, %d employees %.3f s (medians)\n", kRestrictionCompany, kRestrictionLarge,
            BenchMedian(restricted[kRestrictionLarge]), kRestrictionSmall, BenchMedian(restricted[kRestrictionSmall]));
        BenchResult(QStringLiteral("%1, seconds, on %2 cores").arg(on).arg(BenchCores()).toStdString(), kRestrictionLarge, restricted[kRestrictionLarge],
            kRestrictionSeconds, "s");
        BenchResult(QStringLiteral("%1, against a restriction of %2, on %3 cores").arg(on).arg(kRestrictionSmall).arg(BenchCores()).toStdString(),
            kRestrictionLarge, BenchRatios(restricted[kRestrictionLarge], restricted[kRestrictionSmall]), kRestrictionGoal);
        BenchResult(QStringLiteral("a restriction of %1 employees saved through the users' binding on a served company of %2 employees of its own %3 users, seconds, on %4 cores")
                        .arg(kRestrictionSmall)
                        .arg(kRestrictionCompany)
                        .arg(sizes.front())
                        .arg(BenchCores())
                        .toStdString(),
            kRestrictionSmall, restricted[kRestrictionSmall], 0, "s");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
