// The public-holiday provider against the loopback server: the address it
// builds from the setting, the answers it turns into holidays, the ones it
// refuses, and holidays chosen for a calendar merged by date.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryDir>

#include "DB.Settings.h"
#include "Holiday.h"
#include "Payroll.ResStr.Leave.h"
#include "Net.Loopback.h"

// Each test compares what THolidayProvider returns, or the text of the exception it throws, with
// an expected string. The service address travels in the TESSALY_HOLIDAY_SERVICE environment
// variable, which belongs to the whole process, so the fixture removes it after each test.
// Addresses are checked without a request; for answers, a loopback server is started first and its
// own address put in the variable. One test also writes the user's settings file, so main
// redirects that file before the tests run. PrintTo lets gtest show a QString as readable text
// when a comparison fails.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class HolidayService : public ::testing::Test {
protected:
    void TearDown() override { qunsetenv("TESSALY_HOLIDAY_SERVICE"); }
    static void SetService(const QString& address) { qputenv("TESSALY_HOLIDAY_SERVICE", address.toUtf8()); }
    // "yyyy-MM-dd name [states]" per holiday, or the refusal's text.
    static QString Holidays(int year, const QString& country)
    {
        // A refusal starts with "! " while a holiday starts with its year, so neither can pass for
        // the other. No holidays gives an empty string, which is therefore distinct from a
        // refusal.
        try {
            QStringList out;
            for (const THoliday& h : THolidayProvider::Get(year, country))
                out << QStringLiteral("%1 %2 [%3]").arg(h.Date.toString(Qt::ISODate), h.Name, h.States.join(u','));
            return out.join(u';');
        } catch (const Exception& e) {
            return QStringLiteral("! ") + e.Message();
        }
    }
};

TEST_F(HolidayService, TheAddressComesFromTheSettingOnly)
{
    const struct {
        const char* Setting;
        const char* Country;
        // Null marks the case with no address set: its message holds the settings file's path,
        // known only at run time.
        const char* Expected;
    } cases[] = {
        { "", "MY", nullptr },
        { "https://holidays.example/api/", "MY", "https://holidays.example/api/holidays?year=2024&country=MY" },
        { "https://holidays.example", "MY&year=1999#x", "https://holidays.example/holidays?year=2024&country=MY%26year%3D1999%23x" },
        { "https://holidays.example", "M Y/+", "https://holidays.example/holidays?year=2024&country=M%20Y%2F%2B" },
        { "http://127.0.0.1:8080", "MY", "http://127.0.0.1:8080/holidays?year=2024&country=MY" },
        { "http://holidays.example", "MY", "! The public-holiday service address is not an https address: http://holidays.example" },
        { "https://holidays.example/api?key=1", "MY", "! The public-holiday service address is not an https address: https://holidays.example/api?key=1" },
        { "https://me:pw@holidays.example", "MY", "! The public-holiday service address is not an https address: https://holidays.example" },
        { "file:///etc/holidays", "MY", "! The public-holiday service address is not an https address: file:///etc/holidays" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Setting);
        SetService(QString::fromLatin1(c.Setting));
        QString got;
        try {
            // FullyEncoded keeps the escapes visible; the default format would show %20 as a
            // space.
            got = THolidayProvider::Address(2024, QString::fromLatin1(c.Country)).toString(QUrl::FullyEncoded);
        } catch (const Exception& e) {
            got = QStringLiteral("! ") + e.Message();
        }
        // Not set: told where to set it.
        const QString expected = c.Expected ? QString::fromLatin1(c.Expected)
                                            : QStringLiteral("! ") + FormatResString(rc_PublicHolidayServiceAddressNotSet, { TDBConnectionParams::SettingsFilePath() });
        EXPECT_EQ(got, expected);
    }
    // Only the tail is compared, because main puts the user's settings in a temporary directory
    // whose name differs from run to run.
    EXPECT_TRUE(TDBConnectionParams::SettingsFilePath().endsWith(QStringLiteral("Tessaly/Tessaly.ini")));

    // The address the message points at is the one read: the Holiday group
    // of the settings file, under the environment's.
    {
        // The inner block destroys this object before the address is read, and its destructor
        // writes pending changes to the file.
        QSettings file(TDBConnectionParams::SettingsFilePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Holiday/ServiceAddress"), QStringLiteral("https://holidays.example/file"));
    }
    // The loop above leaves its last address in the variable, which would hide the one in the
    // file.
    qunsetenv("TESSALY_HOLIDAY_SERVICE");
    EXPECT_EQ(THolidayProvider::Address(2024, QStringLiteral("MY")).toString(), QStringLiteral("https://holidays.example/file/holidays?year=2024&country=MY"));
    // The file still holds its own address here, so this shows which of the two wins.
    SetService(QStringLiteral("https://holidays.example/env"));
    EXPECT_EQ(THolidayProvider::Address(2024, QStringLiteral("MY")).toString(), QStringLiteral("https://holidays.example/env/holidays?year=2024&country=MY"));
    // The settings file is shared by all tests of this run, so the group is taken out again.
    QSettings(TDBConnectionParams::SettingsFilePath(), QSettings::IniFormat).remove(QStringLiteral("Holiday"));
}

TEST_F(HolidayService, AnswersBecomeHolidaysOrAreRefused)
{
    // The encoder writes no byte-order mark unless asked to, so FF FE is put in front by hand.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray utf16Body = QByteArray("\xFF\xFE") + QByteArray(utf16(QStringLiteral("[{\"date\":\"2024-02-10\",\"name\":\"农历新年\",\"states\":[\"All\"]}]")));
    // The 31 August holiday stays ahead of the one in May: the answer's order is kept, not sorted.
    // The 503 reply carries a valid empty array and must still be refused, so the status counts
    // even when the body parses.
    const struct {
        const char* Name;
        TLoopbackHttpServer::TReply Reply;
        QString Expected;
    } cases[] = {
        { "empty array", TLoopbackHttpServer::Json("[]"), QString() },
        { "holidays in order, time of day removed, no states",
            TLoopbackHttpServer::Json("[{\"date\":\"2024-08-31T10:30:00+08:00\",\"name\":\"Merdeka\",\"states\":[\"All\"]},"
                                      "{\"date\":\"2024-05-22\",\"name\":\"Wesak\",\"states\":[\"JHR\",\"KDH\"]},"
                                      "{\"date\":\"2024-12-25T00:00:00Z\",\"name\":\"Christmas\"}]"),
            "2024-08-31 Merdeka [All];2024-05-22 Wesak [JHR,KDH];2024-12-25 Christmas []" },
        { "UTF-8 with a byte-order mark", TLoopbackHttpServer::Json("\xEF\xBB\xBF[{\"date\":\"2024-04-10\",\"name\":\"Hari Raya Aidilfitri \xE2\x80\x93 1\",\"states\":[]}]"),
            QStringLiteral("2024-04-10 Hari Raya Aidilfitri \u2013 1 []") },
        { "UTF-16 with a byte-order mark", TLoopbackHttpServer::Json(utf16Body), QStringLiteral("2024-02-10 农历新年 [All]") },
        { "not found", TLoopbackHttpServer::Json("{}", 404, "Not Found"), "! Not Found" },
        { "server error", TLoopbackHttpServer::Json("[]", 503, "Service Unavailable"), "! Service Unavailable" },
        { "an object", TLoopbackHttpServer::Json("{\"date\":\"2024-08-31\"}"), "! Invalid JSON array" },
        { "not JSON", TLoopbackHttpServer::Json("<html>maintenance</html>"), "! Invalid content" },
        { "no body", TLoopbackHttpServer::Json(""), "! Invalid content" },
        { "an element without a date", TLoopbackHttpServer::Json("[{\"name\":\"Merdeka\"}]"), "! Invalid content" },
        { "an element that is no object", TLoopbackHttpServer::Json("[\"2024-08-31\"]"), "! Invalid content" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new server for each case keeps the request count below to that case alone.
        TLoopbackHttpServer server([&](const auto&) { return c.Reply; });
        SetService(server.Url("/api").toString());
        EXPECT_EQ(Holidays(2024, QStringLiteral("MY")), c.Expected);
        // This must stop the test on a mismatch, since the next lines index the first request.
        // Exactly one also means that a failed answer such as the 503 is not asked for again.
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].Verb, "GET");
        EXPECT_EQ(server.Requests()[0].Target, "/api/holidays?year=2024&country=MY");
    }
}

TEST_F(HolidayService, AnAnswerOverTheCapIsNotRead)
{
    // Spaces between brackets are still a valid empty array, so the size alone can cause the
    // refusal. The body is two bytes over the cap.
    TLoopbackHttpServer server([](const auto&) { return TLoopbackHttpServer::Json("[" + QByteArray(THolidayProvider::MaxAnswerBytes, ' ') + "]"); });
    SetService(server.Url("").toString());
    EXPECT_TRUE(Holidays(2024, QStringLiteral("MY")).contains(QStringLiteral("larger than 2097152 bytes")));
}

// Holidays chosen for a calendar: one day per date, in the order chosen,
// the names of one date joined; a description fits the calendar's column.
TEST(HolidayDays, HolidaysOnOneDateMakeOneDay)
{
    // The later date b is chosen first and again after a, so sorting by date or merging only
    // neighbours would fail the checks below.
    const QDate a(2024, 4, 10), b(2024, 4, 11), c(2024, 8, 31);
    const QString longName(150, u'x');
    const std::vector<THoliday> chosen { { b, "Hari Raya Aidilfitri (2nd day)", {} }, { a, "Hari Raya Aidilfitri", {} }, { b, "Other", {} },
        { c, longName, {} }, { c, "Merdeka", {} } };
    const auto days = THolidayProvider::Days(chosen);
    // Stops here on a wrong count, as the lines below index three days.
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].Date, b);
    EXPECT_EQ(days[0].Description, "Hari Raya Aidilfitri (2nd day), Other");
    EXPECT_EQ(days[1].Date, a);
    EXPECT_EQ(days[1].Description, "Hari Raya Aidilfitri");
    EXPECT_EQ(days[2].Description, (longName + ", Merdeka").left(160));
    EXPECT_TRUE(THolidayProvider::Days({}).empty());
}

} // namespace

// The HTTP client runs in event loops, which need the application object;
// the settings file is a throwaway one.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Must outlive the test run: its destructor deletes the directory with the settings file in
    // it.
    QTemporaryDir settings;
    // Affects only QSettings objects created afterwards, so it has to come before the tests.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
