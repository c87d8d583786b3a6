// The program's one settings file: its place, its mode, and the keys the
// older files held, carried over once.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "App.Settings.h"

namespace {

// The user's configuration folder moved into a throwaway one for a test.
class AppSettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        for (const auto format : { QSettings::IniFormat, QSettings::NativeFormat })
            QSettings::setPath(format, QSettings::UserScope, FConfig.path());
    }
    void TearDown() override
    {
        const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (const auto format : { QSettings::IniFormat, QSettings::NativeFormat })
            QSettings::setPath(format, QSettings::UserScope, home);
        TAppSettings::SetFile(QString());
    }
    QString Path(const QString& relative) const { return FConfig.filePath(relative); }
    // The owner's, the group's and the others' bits, as a file's mode has them.
    static QFileDevice::Permissions Mode(const QString& path)
    {
        return QFile::permissions(path) & QFileDevice::Permissions(0x7077);
    }
    static void Write(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    QTemporaryDir FConfig;
};

TEST_F(AppSettingsFolder, TheProgramsFileIsTheDocumentedOneAndItsOwnersAlone)
{
    EXPECT_EQ(TAppSettings::FilePath(), Path("Tessaly/Tessaly.ini"));
    EXPECT_EQ(TAppSettings::OlderFiles(), QStringList({ Path("Tessaly/Tessaly.conf"), Path("Unknown Organization/tessaly.conf") }));
    TAppSettings::Open()->setValue("Database/Password", "rahsia");
    EXPECT_EQ(Mode(Path("Tessaly/Tessaly.ini")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A file others could read is its owner's again after the next write.
    QFile::setPermissions(Path("Tessaly/Tessaly.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    TAppSettings::Open()->setValue("Company/Last", "/data/acme.fdb");
    EXPECT_EQ(Mode(Path("Tessaly/Tessaly.ini")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(TAppSettings::Open()->value("Database/Password").toString(), "rahsia");

    // A file a test names is the one read and written.
    TAppSettings::SetFile(Path("named.ini"));
    EXPECT_EQ(TAppSettings::FilePath(), Path("named.ini"));
    EXPECT_FALSE(TAppSettings::Open()->contains("Company/Last"));
}

TEST_F(AppSettingsFolder, TheOlderFilesKeysAreCarriedOverOnceWithoutReplacingTheProgramsOwn)
{
    Write(Path("Tessaly/Tessaly.conf"), "[Holiday]\nServiceAddress=https://holidays.example/api\n[Maps]\nGeocoderAddress=https://geo.example\n");
    Write(Path("Unknown Organization/tessaly.conf"), "[Links]\nEPF=https://kwsp.example\n[Maps]\nGeocoderAddress=https://other.example\n");
    Write(Path("Tessaly/Tessaly.ini"), "[Holiday]\nServiceAddress=https://mine.example\n");
    {
        const auto settings = TAppSettings::Open();
        // The program's own value stays; the first older file wins over the second.
        EXPECT_EQ(settings->value("Holiday/ServiceAddress").toString(), "https://mine.example");
        EXPECT_EQ(settings->value("Maps/GeocoderAddress").toString(), "https://geo.example");
        EXPECT_EQ(settings->value("Links/EPF").toString(), "https://kwsp.example");
        settings->remove("Links/EPF");
    }
    // Removed once carried over, a key stays removed.
    EXPECT_FALSE(TAppSettings::Open()->contains("Links/EPF"));
    EXPECT_TRUE(TAppSettings::Open()->value(QString::fromLatin1(TAppSettings::CarriedOverKey)).toBool());

    // A named file takes nothing from the older ones.
    EXPECT_FALSE(TAppSettings::Open(Path("other.ini"))->contains("Maps/GeocoderAddress"));
}

} // namespace
