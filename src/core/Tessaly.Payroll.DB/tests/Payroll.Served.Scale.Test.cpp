// What the served company's own triggers cost a write of employees' rows,
// counted by the server as records read (MON$ statistics, not time): the
// same whether the company has two users or forty, restricted to employees
// or not, for the administrator and for a restricted clerk alike; and no
// row of the users' views' table read at all.

#include <gtest/gtest.h>

#include <map>

#include "App.Users.h"
#include "DataSnap.AccessRight.h"
#include "Payroll.Served.Company.h"

namespace {

// The records of each table the server read for the connection (by scan,
// by index) since it was made: the server's own count, the engine's own
// sweeping of old record versions aside.
struct TServedReads {
    int64_t Scanned = 0;
    int64_t Indexed = 0;
    bool operator==(const TServedReads&) const = default;
};

std::map<QString, TServedReads> ServedReads(const IDBConnectionPtr& connection)
{
    // Each snapshot of the monitoring tables is its transaction's.
    auto tx = connection->StartTransaction();
    std::map<QString, TServedReads> reads;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(T.MON$TABLE_NAME), R.MON$RECORD_SEQ_READS, R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A "
                                                 "JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
                                                 "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                                                 "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
         !ds->Eof(); ds->Next())
        reads[ds->Field(0)->AsString()] = { ds->Field(1)->AsInt64(), ds->Field(2)->AsInt64() };
    tx->Commit();
    return reads;
}

// What the server read of the company's own tables (the system's aside:
// the metadata the first statements load) while the writes ran.
std::map<QString, TServedReads> ServedReadsOf(const IDBConnectionPtr& connection, const std::function<void()>& writes)
{
    const std::map<QString, TServedReads> before = ServedReads(connection);
    writes();
    std::map<QString, TServedReads> read;
    for (const auto& [table, after] : ServedReads(connection)) {
        if (table.startsWith(QLatin1String("RDB$")) || table.startsWith(QLatin1String("MON$")) || table.startsWith(QLatin1String("SEC$")))
            continue;
        const auto was = before.find(table);
        const TServedReads d { after.Scanned - (was == before.end() ? 0 : was->second.Scanned), after.Indexed - (was == before.end() ? 0 : was->second.Indexed) };
        if (d.Scanned || d.Indexed)
            read[table] = d;
    }
    return read;
}

std::string ServedReadsText(const std::map<QString, TServedReads>& reads)
{
    QStringList text;
    for (const auto& [table, r] : reads)
        text << QStringLiteral("%1 %2+%3").arg(table).arg(r.Scanned).arg(r.Indexed);
    return text.join(QStringLiteral(", ")).toStdString();
}

} // namespace

TEST(ServerCompany, TheDatabasesGuardsReadAsMuchForAWriteWithFortyUsersAsWithTwo)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const TServedCompany company;
    const IDBConnectionPtr boss = company.As("Boss", TServedCompany::kBossPassword);
    TAppSignIn::SignInOnServer(boss);
    MakeRestrictedPayClerk(boss, { QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(ar_Pending_Allowance) });
    const QString view = TDataSnapSession::Open(boss, "pay-clerk")->Views().Find("PT_AL");
    ASSERT_FALSE(view.isEmpty());

    // Ten allowances written by the administrator and ten by the clerk,
    // each through what his program writes them to, the keys fresh.
    int next = 900000;
    const auto write = [&](const IDBConnectionPtr& writer, const QString& into, const char* employee) {
        return ServedReadsOf(writer, [&] {
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(InsertAllowance(writer, into, next++, employee), QString());
        });
    };
    const IDBConnectionPtr pay = company.As("pay-clerk", "pay clerk's");
    // The first statements after a change of users read what they are
    // made of and whether his rights still stand: not what is judged.
    const auto warm = [&] {
        EXPECT_EQ(InsertAllowance(boss, QStringLiteral("PT_AL"), next++, "E03"), QString());
        EXPECT_EQ(InsertAllowance(pay, view, next++, "E01"), QString());
    };
    warm();
    const std::map<QString, TServedReads> bossAtTwo = write(boss, QStringLiteral("PT_AL"), "E03");
    const std::map<QString, TServedReads> clerkAtTwo = write(pay, view, "E01");

    // Forty users more, half of them restricted to employees of their own.
    for (int i = 1; i <= 40; ++i) {
        const QString code = QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0'));
        MakeUser(boss, code, code + QStringLiteral("'s own"), { QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(ar_Pending_Allowance) });
        if (i % 2 == 0) {
            auto tx = boss->StartTransaction();
            TAppUsers::Restrict(boss, code, { i % 4 == 0 ? QStringLiteral("E02") : QStringLiteral("E04") });
            tx->Commit();
        }
    }
    ASSERT_GE(Count(boss, "SELECT COUNT(*) FROM SY_VIEW"), 21);
    warm();
    const std::map<QString, TServedReads> bossAtForty = write(boss, QStringLiteral("PT_AL"), "E03");
    const std::map<QString, TServedReads> clerkAtForty = write(pay, view, "E01");

    EXPECT_EQ(ServedReadsText(bossAtForty), ServedReadsText(bossAtTwo)) << "the administrator's writes";
    EXPECT_EQ(ServedReadsText(clerkAtForty), ServedReadsText(clerkAtTwo)) << "the restricted clerk's writes";
    for (const auto* reads : { &bossAtForty, &clerkAtForty }) {
        EXPECT_EQ(reads->count(QStringLiteral("SY_VIEW")), 0u) << ServedReadsText(*reads);
        for (const auto& [table, r] : *reads)
            EXPECT_EQ(r.Scanned, 0) << table.toStdString() << " scanned for a write: " << ServedReadsText(*reads);
    }
    // The clerk's guard finds him restricted and the employee his by an
    // indexed read each, a row at most.
    const auto held = clerkAtForty.find(QStringLiteral("SY_USER_HELD"));
    ASSERT_NE(held, clerkAtForty.end()) << ServedReadsText(clerkAtForty);
    EXPECT_LE(held->second.Indexed, 10 * 4) << ServedReadsText(clerkAtForty);
    pay->Close();
}
