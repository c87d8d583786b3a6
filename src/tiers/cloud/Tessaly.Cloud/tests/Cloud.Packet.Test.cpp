// The packet wrapper, the packet-meta exchange and the row versions.

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>

#include "Cloud.StandIn.h"
#include "Payroll.Cloud.Packet.h"

namespace {

TCloudAddress PacketAt(const TCloudStandIn& standIn)
{
    TCloudSettings s;
    s.Address = standIn.Address();
    TCloudAddress a;
    a.Url = s.BaseAddress(1);
    a.TimeoutMs = 1000;
    return a;
}

TEST(CloudPacket, TheWrapperInsertsEachRowAsItStandsWithItsHash)
{
    EXPECT_EQ(CloudSha256("{}"), "44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a");
    // Hashed over the UTF-8 bytes.
    EXPECT_EQ(CloudSha256(QStringLiteral("{\"name\":\"Zoë\"}").toUtf8()),
        QCryptographicHash::hash(QByteArray("{\"name\":\"Zo\xC3\xAB\"}"), QCryptographicHash::Sha256).toHex());
    // Rows go in unparsed, so each hash matches the very bytes beside it; reformatting a row would
    // break that match.
    EXPECT_EQ(TCloud_Common::Wrap("employees", { "{}", "{\"a\":1}" }),
        "{\"employees\":["
        "{\"sha256\":\"44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a\",\"data\":{}},"
        "{\"sha256\":\"" + CloudSha256("{\"a\":1}") + "\",\"data\":{\"a\":1}}"
        "]}");
    EXPECT_EQ(TCloud_Common::Wrap("employees", {}), "{\"employees\":[]}");
}

TEST(CloudPacket, ResourcesAndDateRanges)
{
    TCloudAddress a;
    a.Url = QUrl(QStringLiteral("http://127.0.0.1:9/api/1"));
    // Resource only builds the path, so nothing has to listen at this address.
    EXPECT_EQ(TCloud_LeaveGroup(a, 1, {}).Resource(), QStringLiteral("leavegroup/packets"));
    EXPECT_EQ(TCloud_TimeAttendanceCalendar(a, 1, QDate(2024, 1, 1), QDate(2024, 12, 31), {}).Resource(),
        QStringLiteral("timeattendancecalendar/packets?datefrom=2024-01-01&dateto=2024-12-31"));
}

// Keys past 32 bits go and come back whole; an empty list still goes.
TEST(CloudPacket, PacketMetaSendsVersionsAndReadsTheWantedKeys)
{
    TCloudStandIn standIn;
    // Cut to 32 bits, 5000000000 would become 705032704, so a narrowed key shows up in both the
    // body and the reply.
    const int64_t big = 5000000000LL;
    std::vector<int64_t> keys;
    TCloud_PacketMeta_Employee meta(PacketAt(standIn), 42, { { big, 3 }, { 7, 0 } });
    EXPECT_EQ(meta.Body(), "{\"packetmeta\":[{\"autokey\":5000000000,\"rowver\":3},{\"autokey\":7,\"rowver\":0}]}");
    meta.Sync(keys);
    EXPECT_EQ(keys, (std::vector<int64_t> { big, 7 }));
    EXPECT_EQ(standIn.Requests()[0].Header("companyid"), "42");

    // Keys left from the first exchange could fail the empty check below.
    keys.clear();
    TCloud_PacketMeta_PaySheet empty(PacketAt(standIn), 42, {});
    EXPECT_EQ(empty.Body(), "{\"packetmeta\":[]}");
    empty.Sync(keys);
    EXPECT_TRUE(keys.empty());
    TCloud_Employee(PacketAt(standIn), 42, {}).Sync();
    EXPECT_EQ(standIn.Requests().back().Body, "{\"employees\":[]}");

    // Replies the reader takes or refuses.
    const struct {
        const char* Body;
        size_t Keys;
        bool Raises;
    } replies[] = { { "", 0, false }, { "{\"other\":1}", 0, false }, { "{\"packetmeta\":[1,2]}", 2, false }, { "[1,2]", 0, true } };
    // A missing list means no keys wanted, but a top-level array raises.
    for (const auto& r : replies) {
        SCOPED_TRACE(r.Body);
        standIn.Answer([&](const auto&, int, const QString&) { return std::optional(TLoopbackHttpServer::Json(r.Body)); });
        std::vector<int64_t> got;
        if (r.Raises) {
            EXPECT_ANY_THROW(TCloud_PacketMeta_LeaveEntitle(PacketAt(standIn), 1, {}).Sync(got));
        } else {
            TCloud_PacketMeta_LeaveEntitle(PacketAt(standIn), 1, {}).Sync(got);
            // Reached only by replies that must not raise; {"packetmeta":[1,2]} gives 2.
            EXPECT_EQ(got.size(), r.Keys);
        }
    }
}

} // namespace
