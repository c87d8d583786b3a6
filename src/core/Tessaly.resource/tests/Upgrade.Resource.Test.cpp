// The upgrade chain as the program carries it: one step for every version
// from 2 to 130, a script or a code step, each script ending by recording its
// own version; the scripts' bytes as the engine's script tool writes them.

#include <gtest/gtest.h>

#include <QtCore/QStringDecoder>

#include "App.Resource.h"
#include "DB.Script.h"
#include "Upgrade.Resource.h"

namespace {

struct TCodeStepCase {
    int Version;
    const char* Package;
    const char* Method;
    QStringList Params;
};

const TCodeStepCase kCodeSteps[] = {
    { 79, "Vesk.unicode", "Upgrade", { "79.META", "79.VERSION" } },
    { 82, "Tessaly.upgrade", "Upgrade_82", { "82.META", "82.VERSION" } },
    { 84, "Vesk.core", "ResetFirebirdDatabaseProperties", { "84.VERSION" } },
    { 85, "Tessaly.upgrade", "Upgrade_85", { "85.META", "85.VERSION" } },
    { 88, "Tessaly.upgrade", "Upgrade_88", { "88.VERSION" } },
    { 94, "Tessaly.upgrade", "Upgrade_94", { "94.META", "94.VERSION" } },
    { 108, "Tessaly.upgrade", "Upgrade_108", { "108.VERSION" } },
    { 122, "Tessaly.upgrade", "Upgrade_122", { "122.META", "122.VERSION" } },
};

const TCodeStepCase* UpgradeCodeStepCase(int n)
{
    for (const auto& c : kCodeSteps)
        if (c.Version == n)
            return &c;
    return nullptr;
}

// The statement that records version n, as the scripts of that version write it.
QString UpgradeVersionStatement(int n)
{
    return n >= 123 ? QStringLiteral("UPDATE SY_REGISTRY SET RValue='%1' WHERE RName='db.version'").arg(n)
                    : QStringLiteral("UPDATE SY_REGISTRY SET RVALUE='%1' WHERE RNAME='db.version'").arg(n);
}

// The last statements of a script: its version statement, then its commit.
void ExpectEndsWithVersion(const QString& name, const QString& text, int n)
{
    const auto items = TDBScript::Parse(text);
    ASSERT_GE(items.size(), 2u) << name.toStdString();
    EXPECT_EQ(items.back().Kind, TDBScript::TKind::Commit) << name.toStdString();
    EXPECT_EQ(items[items.size() - 2].Text, UpgradeVersionStatement(n)) << name.toStdString();
    int statements = 0;
    for (const auto& item : items)
        statements += item.Text.contains(QLatin1String("db.version")) ? 1 : 0;
    EXPECT_EQ(statements, 1) << name.toStdString() << " records a version more than once";
}

} // namespace

TEST(UpgradeResource, EveryVersionHasOneStepThatRecordsItsVersionLast)
{
    QStringList expected;
    for (int n = TUpgradeResource::First; n <= TUpgradeResource::Last; ++n) {
        const QString name = QString::number(n);
        const auto script = TUpgradeResource::Script(name);
        const auto code = TUpgradeResource::CodeStep(n);
        EXPECT_NE(bool(script), bool(code)) << "version " << n << " needs exactly one of a script and a code step";
        if (const TCodeStepCase* c = UpgradeCodeStepCase(n)) {
            ASSERT_TRUE(code) << n;
            EXPECT_EQ(code->Package, QString::fromLatin1(c->Package)) << n;
            EXPECT_EQ(code->Method, QString::fromLatin1(c->Method)) << n;
            EXPECT_EQ(code->Params, c->Params) << n;
            for (const QString& param : c->Params) {
                const auto named = TUpgradeResource::Script(param);
                ASSERT_TRUE(named) << param.toStdString();
                expected << param;
                if (param.endsWith(QLatin1String(".VERSION")))
                    ExpectEndsWithVersion(param, *named, n);
                else
                    EXPECT_FALSE(named->contains(QLatin1String("db.version"))) << param.toStdString() << " sets a version";
            }
            expected << name;
        } else {
            ASSERT_TRUE(script) << n;
            ExpectEndsWithVersion(name, *script, n);
            expected << name;
        }
    }
    // Nothing else is filed under the two types.
    QStringList names = TAppResource::Names(AppResourceType::DefinitionFirebird) + TAppResource::Names(AppResourceType::DefinitionApp);
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}

// Text with CR LF line ends in UTF-8; three scripts begin with a byte-order
// mark, which the loader drops.
TEST(UpgradeResource, ScriptsAreUtf8WithCrLfAndTheirMarksDropped)
{
    const QByteArray bom("\xEF\xBB\xBF");
    for (const QString& name : TAppResource::Names(AppResourceType::DefinitionFirebird)) {
        const QByteArray bytes = TAppResource::Data(AppResourceType::DefinitionFirebird, name);
        const bool marked = name == u"97" || name == u"110" || name == u"111";
        EXPECT_EQ(bytes.startsWith(bom), marked) << name.toStdString();
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString() << " has a line end without CR";
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        EXPECT_FALSE(utf8.hasError()) << name.toStdString();
        EXPECT_FALSE(TUpgradeResource::Script(name)->startsWith(QChar(0xFEFF))) << name.toStdString();
    }
    // The withdrawn leave applications' mark survives the loader.
    EXPECT_TRUE(TUpgradeResource::Script(QStringLiteral("97"))->contains(QString::fromUtf8("'\xE5\x88\xA0'")));
}
