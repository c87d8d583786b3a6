#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include "App.ResStr.h"
#include "Secret.h"

namespace {

// Environment variables set for a scope and given back when it ends.
class TEnvOverride {
public:
    void Set(const char* name, const QString& value)
    {
        FSaved.emplace_back(name, qEnvironmentVariableIsSet(name), qgetenv(name));
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    ~TEnvOverride()
    {
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            const auto& [name, wasSet, value] = *it;
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    std::vector<std::tuple<const char*, bool, QByteArray>> FSaved;
};

class SecretTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FKey = FDir.filePath("config/tessaly/secret.key");
        FEnv.Set("TESSALY_SECRET_KEY_FILE", FKey);
    }
    static int Mode(const QString& path)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
    static void WriteFile(const QString& path, const QByteArray& bytes, int mode)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
    }
    // The step raises ESecretError with the message of the entry, whose
    // text never shows the secret in either form.
    static void ExpectRefused(const std::function<void()>& step, const QString& message, const QStringList& hidden = {})
    {
        try {
            step();
            ADD_FAILURE() << "not refused";
        } catch (const ESecretError& e) {
            EXPECT_EQ(e.Message(), message);
            for (const auto& h : hidden)
                EXPECT_FALSE(e.Message().contains(h)) << e.what();
        }
    }

    QTemporaryDir FDir;
    QString FKey;
    TEnvOverride FEnv;
};

TEST_F(SecretTest, RoundTripsEveryTextInAFormOnlyTheKeyOpens)
{
    const QStringList texts { "p", "AIzaSyA-1234567890abcdefghijklmnopqrstu", "pa ss:w@rd/?#%", QString::fromUtf8("kata laluan 密码 é"),
        QString(300, u'x') };
    for (const auto& clear : texts) {
        SCOPED_TRACE(clear.toStdString());
        const QString a = TSecret::Protect(clear);
        const QString b = TSecret::Protect(clear);
        EXPECT_TRUE(TSecret::IsProtected(a));
        // A fresh nonce each time: equal secrets are not seen as equal.
        EXPECT_NE(a, b);
        if (clear.size() > 8) { // a short text may turn up among the letters by chance
            EXPECT_FALSE(a.contains(clear));
        }
        // Only characters a URI carries as they are.
        EXPECT_TRUE(QRegularExpression("^s1\\.[A-Za-z0-9_-]+$").match(a).hasMatch()) << a.toStdString();
        EXPECT_EQ(a.size(), TSecret::ProtectedLength(int(clear.toUtf8().size())));
        EXPECT_EQ(TSecret::Reveal(a), clear);
        EXPECT_EQ(TSecret::Reveal(b), clear);
    }
    EXPECT_EQ(TSecret::Protect(QString()), QString());
    EXPECT_EQ(TSecret::Reveal(QString()), QString());
}

TEST_F(SecretTest, FirstProtectionMakesAKeyOnlyItsOwnerReads)
{
    // Reading never makes a key: there would be nothing it could open.
    ExpectRefused([] { TSecret::Reveal("s1.AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"); },
        FormatResString(rc_SecretKeyFileMissing, { FKey }));
    EXPECT_FALSE(QFile::exists(FKey));

    const QString stored = TSecret::Protect("secret");
    ASSERT_TRUE(QFile::exists(FKey));
    EXPECT_EQ(QFileInfo(FKey).size(), 32);
    EXPECT_EQ(Mode(FKey), 0600);
    EXPECT_EQ(Mode(QFileInfo(FKey).absolutePath()), 0700);
    // The next protection uses the same key.
    QFile f(FKey);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray key = f.readAll();
    TSecret::Protect("again");
    QFile g(FKey);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), key);
    EXPECT_EQ(TSecret::Reveal(stored), "secret");
}

TEST_F(SecretTest, AStoredValueThatDoesNotOpenIsRefusedNeverPassedOn)
{
    const QString clear = "mail-password";
    const QString stored = TSecret::Protect(clear);
    QString flipped = stored;
    flipped[10] = flipped[10] == u'A' ? u'B' : u'A';
    const QString doesNotOpen = FormatResString(rc_SecretDoesNotOpen, { FKey });
    const struct {
        const char* name;
        QString stored;
        QString message;
    } cases[] = {
        { "a changed character", flipped, doesNotOpen },
        { "cut short", stored.left(stored.size() - 4), doesNotOpen },
        { "only the nonce", stored.left(20), doesNotOpen },
        { "not base64url", "s1.****", doesNotOpen },
        { "kept in the clear", clear, LoadResString(rc_SecretNotProtected) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused([&] { TSecret::Reveal(c.stored); }, c.message, { clear, stored });
    }
    // Another computer's key opens nothing of this one.
    WriteFile(FDir.filePath("other.key"), QByteArray(32, '\x5a'), 0600);
    FEnv.Set("TESSALY_SECRET_KEY_FILE", FDir.filePath("other.key"));
    ExpectRefused([&] { TSecret::Reveal(stored); }, FormatResString(rc_SecretDoesNotOpen, { FDir.filePath("other.key") }), { clear, stored });
}

TEST_F(SecretTest, AKeyFileThatIsNoKeyIsRefused)
{
    const struct {
        const char* name;
        QByteArray bytes;
        int mode;
    } cases[] = {
        { "others may read it", QByteArray(32, '\x01'), 0644 },
        { "its group may read it", QByteArray(32, '\x01'), 0640 },
        { "too short", QByteArray(31, '\x01'), 0600 },
        { "too long", QByteArray(33, '\x01'), 0600 },
        { "empty", QByteArray(), 0600 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(FKey, c.bytes, c.mode);
        const QString message = FormatResString(rc_SecretKeyFileInvalid, { FKey, "32" });
        ExpectRefused([] { TSecret::Protect("x"); }, message);
        ExpectRefused([] { TSecret::Reveal("s1.AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"); }, message);
        // A key file that is no key is never replaced by a new one.
        EXPECT_EQ(QFileInfo(FKey).size(), c.bytes.size());
    }
}

TEST_F(SecretTest, OnlyAFolderItMakesBecomesPrivateAndASharedFolderIsRefused)
{
    const struct {
        const char* name;
        int existingMode; // -1: the folder does not exist yet
        bool refused;
        int modeAfter;
    } cases[] = {
        { "made by the call, with the folder above it", -1, false, 0700 },
        { "existing, its owner's alone", 0700, false, 0700 },
        // An existing folder keeps its mode: others may list it, not write it.
        { "existing, readable by others", 0755, false, 0755 },
        { "existing, writable by its group", 0775, true, 0775 },
        { "existing, writable by everyone", 0777, true, 0777 },
        { "existing, shared like /tmp", 01777, true, 0777 },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = FDir.filePath(QStringLiteral("case%1/keys").arg(++n));
        const QString key = folder + "/secret.key";
        TEnvOverride env;
        env.Set("TESSALY_SECRET_KEY_FILE", key);
        if (c.existingMode >= 0) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ::chmod(QFile::encodeName(folder).constData(), mode_t(c.existingMode));
        }
        if (c.refused) {
            ExpectRefused([] { TSecret::Protect("x"); }, FormatResString(rc_SecretKeyFolderShared, { folder }));
            EXPECT_FALSE(QFile::exists(key));
        } else {
            EXPECT_EQ(TSecret::Reveal(TSecret::Protect("x")), "x");
            EXPECT_EQ(Mode(key), 0600);
        }
        EXPECT_EQ(Mode(folder), c.modeAfter);
        if (c.existingMode < 0) { // the folder above it was made too
            EXPECT_EQ(Mode(QFileInfo(folder).absolutePath()), 0700);
        }
    }
}

TEST_F(SecretTest, KeyFileFromTheSettings)
{
    const QString home = FDir.filePath("home");
    FEnv.Set("HOME", home);
    const struct {
        const char* name;
        QString file, xdg, expected;
    } cases[] = {
        { "named", "/srv/keys/acme.key", "/xdg", "/srv/keys/acme.key" },
        { "configuration folder", QString(), "/xdg", "/xdg/tessaly/secret.key" },
        { "relative configuration folder ignored", QString(), "xdg", home + "/.config/tessaly/secret.key" },
        { "home", QString(), QString(), home + "/.config/tessaly/secret.key" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEnvOverride env;
        env.Set("TESSALY_SECRET_KEY_FILE", c.file);
        env.Set("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(TSecret::KeyFilePath(), c.expected);
    }
}

} // namespace
