#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <optional>
#include <csignal>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Errors.h"
#include "Export.File.h"
#include "Export.Phone.h"
#include "Export.Save.h"

namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Files may not grow beyond a few kilobytes while it lives: a write past that
// fails as on a full disk (the signal the kernel would send is ignored, so
// the write returns its error instead).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

TEST(ExportSave, WritesTheFileUnderItsBareNameReplacingAnEarlierOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("012024.txt"), "an earlier file, longer than the new one");
    const QString path = SaveExportFile(dir.path(), "012024.txt", "new");
    EXPECT_EQ(path, dir.filePath("012024.txt"));
    EXPECT_EQ(Read(path), "new");
    // A name with folders stays in the folder chosen.
    EXPECT_EQ(SaveExportFile(dir.path(), "../../LHDN_12/34_001.CSV", "x"), dir.filePath("34_001.CSV"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{ "012024.txt", "34_001.CSV" }));
    EXPECT_THROW(SaveExportFile(dir.path(), "folder/", "x"), EUserError);
}

// An agency's, a bank's or a report's file holds wages and identity
// numbers: its owner's alone (mode 0600) whatever the account's file mask,
// made new or over an earlier file others could read, alone or in a set.
TEST(ExportSave, EverySavedFileIsItsOwnersAlone)
{
    QTemporaryDir dir;
    Write(dir.filePath("EPF.txt"), "last month's");
    QFile::setPermissions(dir.filePath("EPF.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const mode_t mask = ::umask(022);
    const auto ownersAlone = [](const QStringList& paths) {
        for (const QString& path : paths)
            EXPECT_EQ(QFile::permissions(path) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner) << path.toStdString();
    };
    ownersAlone({ SaveExportFile(dir.path(), "EPF.txt", "this month's"), SaveExportFile(dir.path(), "SOCSO.txt", "new") });
    QFile::setPermissions(dir.filePath("EPF.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ownersAlone(SaveExportFiles(dir.path(), { { "E1 MASTER.txt", "master" }, { "EPF.txt", "again" } }));
    ::umask(mask);
}

TEST(ExportSave, ASaveThatFailsHalfWayLeavesTheFolderAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("P123_2023.txt"), "the return saved last week");
    const QByteArray big(256 * 1024, 'x');
    {
        const TFileSizeLimit limit(16 * 1024);
        try {
            SaveExportFile(dir.path(), "P123_2023.txt", big);
            FAIL() << "a write beyond the limit was reported as saved";
        } catch (const EUserError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The file \"%1\" could not be saved: ")
                                                   .arg(QDir::toNativeSeparators(dir.filePath("P123_2023.txt")))))
                << e.Message().toStdString();
        }
        // A new file fails the same way and leaves nothing behind.
        EXPECT_THROW(SaveExportFile(dir.path(), "M123_2023.txt", big), EUserError);
    }
    // A file small enough to stay in the buffer until the commit fails there
    // and replaces nothing.
    {
        const TFileSizeLimit limit(4);
        EXPECT_THROW(SaveExportFile(dir.path(), "P123_2023.txt", "a short return"), EUserError);
    }
    EXPECT_EQ(Read(dir.filePath("P123_2023.txt")), "the return saved last week");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "P123_2023.txt" });
    // A folder that does not exist: refused, nothing made.
    EXPECT_THROW(SaveExportFile(dir.filePath("missing"), "x.txt", "x"), EUserError);
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
}

// A refused save says why in words a clerk can act on, never "Unknown error".
TEST(ExportSave, ARefusedSaveSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("E05.pdf"));
    const struct {
        const char* name;
        QString folder;
        QString file;
        QString reason;
    } cases[] = {
        { "a folder under the name", dir.path(), "E05.pdf", "directory" },
        { "a folder that is not there", dir.filePath("gone"), "x.txt", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SaveExportFile(c.folder, c.file, "x");
            ADD_FAILURE() << "saved";
        } catch (const EUserError& e) {
            EXPECT_FALSE(e.Message().contains("Unknown error")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(c.reason)) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().endsWith(": ")) << e.Message().toStdString();
        }
    }
}

// The files of one return are saved as a set: all of them, or none, with
// what the folder held before left as it was when any of them fails.
TEST(ExportSave, TheFilesOfOneReturnAreSavedAllOrNone)
{
    const auto files = [](const QByteArray& payroll) {
        return std::vector<TExportFile> { { "E1 MASTER.txt", "master" }, { "../E1 PAYROLL.txt", payroll }, { "E1 CHART.txt", "chart" } };
    };
    {
        SCOPED_TRACE("all three");
        QTemporaryDir dir;
        Write(dir.filePath("E1 MASTER.txt"), "last year's master");
        EXPECT_EQ(SaveExportFiles(dir.path(), files("payroll")),
            (QStringList { dir.filePath("E1 MASTER.txt"), dir.filePath("E1 PAYROLL.txt"), dir.filePath("E1 CHART.txt") }));
        EXPECT_EQ(Read(dir.filePath("E1 MASTER.txt")), "master");
        EXPECT_EQ(Read(dir.filePath("E1 PAYROLL.txt")), "payroll");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
    const struct {
        const char* Name;
        bool FolderInTheWay; // else the disk fills
    } failures[] = { { "the second's name taken by a folder", true }, { "the disk full at the second", false } };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.Name);
        QTemporaryDir dir;
        Write(dir.filePath("E1 MASTER.txt"), "last year's master");
        if (f.FolderInTheWay) {
            ASSERT_TRUE(QDir(dir.path()).mkdir("E1 PAYROLL.txt"));
        }
        const QByteArray payroll(f.FolderInTheWay ? 10 : 256 * 1024, 'x');
        try {
            std::optional<TFileSizeLimit> limit;
            if (!f.FolderInTheWay)
                limit.emplace(16 * 1024);
            SaveExportFiles(dir.path(), files(payroll));
            ADD_FAILURE() << "saved";
        } catch (const EUserError& e) {
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(dir.filePath("E1 PAYROLL.txt")))) << e.Message().toStdString();
        }
        EXPECT_EQ(Read(dir.filePath("E1 MASTER.txt")), "last year's master");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "E1 MASTER.txt" });
    }
}

TEST(PhoneNumber, MalaysianNumbersSplitIntoPrefixAndSubscriber)
{
    struct Case {
        const char* text;
        const char* countryCode;
        const char* prefix;
        const char* subscriber;
    } cases[] = {
        { "012-345 6789", "60", "012", "3456789" },
        { "011-2345 6789", "60", "011", "23456789" },
        { "+6012-345 6789", "60", "012", "3456789" },
        { "0060 12 345 6789", "60", "012", "3456789" },
        { "(03) 7728 1234", "60", "03", "77281234" },
        { "03-7728 1234 ext. 12", "60", "03", "77281234" },
        { "082-123456", "60", "082", "123456" },
        { "07.223 4567", "60", "07", "2234567" },
        // Not guessed at: no trunk 0, another country, too short.
        { "12-3456789", "", "", "123456789" },
        { "+65 9123 4567", "", "", "6591234567" },
        { "012", "", "", "012" },
        { "", "", "", "" },
        { "n/a", "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TPhoneNumber p(QString::fromUtf8(c.text));
        EXPECT_EQ(p.CountryCode, c.countryCode);
        EXPECT_EQ(p.Prefix, c.prefix);
        EXPECT_EQ(p.Subscriber, c.subscriber);
    }
}

} // namespace

// Two users save into one folder at once, again and again: under the same
// name the folder ends with one user's whole file, never a mix or a
// truncated one; under names of their own each gets his whole file; no
// temporary file is left behind.
TEST(ExportSave, TwoUsersSavingIntoOneFolderAtOnceEachLeaveAWholeFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray first(1024 * 1024, 'a'), second(768 * 1024, 'b');
    for (const bool sameName : { true, false }) {
        SCOPED_TRACE(sameName ? "the same name" : "names of their own");
        for (int round = 0; round < 10; ++round) {
            std::atomic<int> failures { 0 };
            const auto save = [&](const QString& name, const QByteArray& data) {
                try {
                    SaveExportFile(dir.path(), name, data);
                } catch (const std::exception&) {
                    ++failures;
                }
            };
            std::thread one(save, QStringLiteral("EPFORMA2.TXT"), first);
            std::thread two(save, sameName ? QStringLiteral("EPFORMA2.TXT") : QStringLiteral("BRG8A.txt"), second);
            one.join();
            two.join();
            EXPECT_EQ(failures.load(), 0);
            const QByteArray a = Read(dir.filePath("EPFORMA2.TXT"));
            if (sameName)
                EXPECT_TRUE(a == first || a == second) << "a file of " << a.size() << " bytes";
            else {
                EXPECT_EQ(a, first);
                EXPECT_EQ(Read(dir.filePath("BRG8A.txt")), second);
            }
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "BRG8A.txt", "EPFORMA2.TXT" }));
}
