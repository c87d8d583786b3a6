// What the administrator's work on users costs the server as the office
// grows, counted by the server as records read (its MON$ statistics, not
// time): a new user with his right, made through the Users and Access
// Rights screens, and the administrator's own sign-in read a few records
// more for each user the company has (the server's own grants a few
// hundred), never the grants of every user.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DB.ServerUsers.h"
#include "Payroll.AccessRight.h"
#include "Scenario.Rights.Users.h"

namespace {

// The records the server read for each of the administrator's attachments
// but the monitor's own: by attachment and table.
using TScaleReads = std::map<std::pair<int64_t, QString>, int64_t>;

TScaleReads ScaleReads(const IDBConnectionPtr& monitor)
{
    // Each snapshot of the monitoring tables is its transaction's.
    auto tx = monitor->StartTransaction();
    TScaleReads reads;
    for (IDSPtr ds = monitor->Open(QStringLiteral("SELECT A.MON$ATTACHMENT_ID, TRIM(T.MON$TABLE_NAME), R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A "
                                                  "JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
                                                  "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                                                  "WHERE A.MON$USER = CURRENT_USER AND A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                                  "AND T.MON$TABLE_NAME NOT STARTING WITH 'MON$'"));
         !ds->Eof(); ds->Next())
        reads[{ ds->Field(0)->AsInt64(), ds->Field(1)->AsString() }] = ds->Field(2)->AsInt64();
    tx->Commit();
    return reads;
}

// What the work read of each table, on the attachments it found and those
// it made.
struct TScaleRead {
    int64_t Total = 0;
    std::map<QString, int64_t> Tables;
};

TScaleRead ScaleReadsOf(const IDBConnectionPtr& monitor, const std::function<void()>& work)
{
    const TScaleReads before = ScaleReads(monitor);
    work();
    TScaleRead read;
    for (const auto& [at, after] : ScaleReads(monitor)) {
        const auto was = before.find(at);
        const int64_t n = after - (was == before.end() ? 0 : was->second);
        read.Total += n;
        read.Tables[at.second] += n;
    }
    return read;
}

// The tables read more at the larger company, most first.
std::string ScaleGrowth(const TScaleRead& small, const TScaleRead& large)
{
    std::vector<std::pair<int64_t, QString>> more;
    for (const auto& [table, n] : large.Tables) {
        const auto was = small.Tables.find(table);
        const int64_t d = n - (was == small.Tables.end() ? 0 : was->second);
        if (d > 0)
            more.emplace_back(d, table);
    }
    std::sort(more.rbegin(), more.rend());
    QStringList text;
    for (const auto& [d, table] : more)
        text << QStringLiteral("%1 +%2").arg(table).arg(d);
    return QStringLiteral("%1 records read, %2 at the larger company (%3)").arg(small.Total).arg(large.Total).arg(text.join(QStringLiteral(", "))).toStdString();
}

} // namespace

TEST(ScenarioSignIn, TheAdministratorsWorkOnUsersReadsAFewRecordsMoreForEachUser)
{
    TScenarioCompany company;
    ASSERT_TRUE(company.Served()) << "the grants of users are a served company's: the .Server run";
    const IDBConnectionPtr monitor = company.Reader();
    const QString& admin = company.FirstStart().User;
    const QString& password = company.FirstStart().Password;
    int made = 0;
    const auto newUser = [&] {
        return ScaleReadsOf(monitor, [&] { RightsAddUser(company, QStringLiteral("kerani%1").arg(++made), { ar_Maintain_Employee }); });
    };
    const auto signIn = [&] { return ScaleReadsOf(monitor, [&] { company.SignIn(admin, password); }); };
    // The first of each reads what the program is made of.
    newUser();
    signIn();
    const TScaleRead newAtThree = newUser(), signInAtThree = signIn();
    while (made < 22)
        RightsAddUser(company, QStringLiteral("kerani%1").arg(++made), { ar_Maintain_Employee });
    const TScaleRead newAtTwentyThree = newUser(), signInAtTwentyThree = signIn();

    // Twenty users more: the sign-in reads a few records each (his row
    // in the list of users, the rows of his views); a new user a few
    // hundred each, the server's own (each grant it makes reads the grants
    // of the table it names, one of every user's). Following every user's
    // grants read thousands each.
    EXPECT_LE(newAtTwentyThree.Total - newAtThree.Total, 20 * 600) << "a new user: " << ScaleGrowth(newAtThree, newAtTwentyThree);
    EXPECT_LE(signInAtTwentyThree.Total - signInAtThree.Total, 20 * 40) << "the administrator's sign-in: " << ScaleGrowth(signInAtThree, signInAtTwentyThree);
    std::printf("a new user: %s\nthe administrator's sign-in: %s\n", ScaleGrowth(newAtThree, newAtTwentyThree).c_str(),
        ScaleGrowth(signInAtThree, signInAtTwentyThree).c_str());
}
