// Plug-in packages: loading on first request, once; unknown names; private
// catalogs; refused names and failing packages.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "DataAccess.Catalog.h"
#include "InterfacedClass.Catalog.h"
#include "plugins/TestPlugin.Intf.h"

namespace {

const QString kPackageA = QStringLiteral("tessaly.test.plugina.bpl"); // case differs from the file
const QString kPackageB = QStringLiteral("Tessaly.Test.PluginB.bpl");

class PackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TPackageNames::Register(PackageKind::InterfacedClass, { "Test.Alpha", "Test.Shared", "Test.NotInPackage" }, kPackageA);
        TPackageNames::Register(PackageKind::InterfacedClass, { "Test.Beta" }, kPackageB);
        TDataAccessFactory::Register({ "Test.Alpha.DI" }, kPackageA);
    }
};

TEST_F(PackageTest, FirstRequestLoadsThePackageOnce)
{
    EXPECT_TRUE(TPackage(kPackageA).IsPresent());
    auto alpha = Supports<ITestGreeter>(TInterfacedClassHost::New("Test.Alpha"));
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->Greet(), QStringLiteral("alpha"));
    EXPECT_EQ(TPackage::LoadCount(kPackageA), 1);

    auto shared = Supports<ITestGreeter>(TInterfacedClassHost::New("Test.Shared"));
    ASSERT_TRUE(shared);
    EXPECT_EQ(TPackage::LoadCount(kPackageA), 1);

    // The object holds the controller of the package that made it.
    auto controlled = Supports<IPackageControlled>(alpha);
    ASSERT_TRUE(controlled);
    ASSERT_TRUE(controlled->GetPackageController());
    EXPECT_EQ(controlled->GetPackageController()->PackageFileName(), QStringLiteral("Tessaly.Test.PluginA.so"));

    auto item = TDataAccessFactory::NewDataItem("Test.Alpha.DI");
    ASSERT_TRUE(item);
    EXPECT_TRUE(Supports<IPackageControlled>(item)->GetPackageController());
    // A data item takes child items.
    item->Add(TDataAccessFactory::NewDataItem("Test.Alpha.DI"));
    EXPECT_EQ(item->Count(), 1);
}

TEST_F(PackageTest, UnknownNamesAnswerNothingAndLoadNothing)
{
    const QStringList before = TPackage::LoadedPackages();
    EXPECT_EQ(TInterfacedClassHost::New("Test.Unknown"), nullptr);
    EXPECT_EQ(TInterfacedClassHost::New("test.alpha"), nullptr); // names are exact text
    EXPECT_EQ(TDataItemFactory::New("Test.Unknown.DI"), nullptr);
    EXPECT_EQ(TPackage::LoadedPackages(), before);
    // A name the host sends to a package that never registered it: nothing.
    EXPECT_EQ(TInterfacedClassHost::New("Test.NotInPackage"), nullptr);
}

TEST_F(PackageTest, CatalogsArePrivateToTheirPackage)
{
    auto beta = Supports<ITestGreeter>(TInterfacedClassHost::New("Test.Beta"));
    ASSERT_TRUE(beta);
    // Both packages registered "Test.Shared"; each export answers from its own catalog.
    for (const auto& [package, expected] : { std::pair { kPackageA, "shared-a" }, std::pair { kPackageB, "shared-b" } }) {
        TPackage p(package);
        auto fn = p.Export<TNewIntfExport>("NewIntf");
        ASSERT_TRUE(fn);
        IInterfacePtr obj;
        fn("Test.Shared", obj);
        ASSERT_TRUE(Supports<ITestGreeter>(obj));
        EXPECT_EQ(Supports<ITestGreeter>(obj)->Greet(), QString::fromLatin1(expected));
    }
}

TEST_F(PackageTest, RefusedAndFailingPackages)
{
    for (const char* bad : { "../plugins/Tessaly.Test.PluginA.bpl", "/tmp/x.bpl", "", ".hidden" }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TPackage(QString::fromLatin1(bad)).Load(), EPackageError);
    }
    EXPECT_FALSE(TPackage("Tessaly.NoSuchPackage.bpl").IsPresent());
    EXPECT_THROW(TPackage("Tessaly.NoSuchPackage.bpl").Load(), EPackageError);

    // A package whose registration repeats a name fails to load, with the reason.
    TPackage broken("Tessaly.Test.Broken.bpl");
    try {
        broken.Load();
        FAIL() << "the broken package loaded";
    } catch (const EPackageError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Duplicates not allowed"))) << e.what();
    }
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_THROW(broken.Load(), EPackageError); // and keeps failing
    EXPECT_EQ(TPackage::LoadCount("Tessaly.Test.Broken.bpl"), 1);
}

TEST_F(PackageTest, AFileAddedRightAfterALookupIsFound)
{
    // The folder's time stamp may not move between a lookup and a file added
    // in the same clock tick; the second lookup must still see the file.
    const QString plugins = TPackage::PluginDirectory();
    QTemporaryDir dir;
    TPackage::SetPluginDirectory(dir.path());
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("Tessaly.Test.Late%1.bpl").arg(i);
        EXPECT_FALSE(TPackage(name).IsPresent()) << i;
        QFile(dir.filePath(QStringLiteral("tessaly.test.late%1.so").arg(i))).open(QIODevice::WriteOnly);
        EXPECT_TRUE(TPackage(name).IsPresent()) << i;
    }
    TPackage::SetPluginDirectory(plugins);
}

TEST_F(PackageTest, HostTablesRefuseDuplicates)
{
    EXPECT_THROW(TPackageNames::Register(PackageKind::InterfacedClass, { "Test.Gamma", "Test.Alpha" }, kPackageB), EDuplicateKey);
    EXPECT_TRUE(TPackageNames::Find(PackageKind::InterfacedClass, "Test.Gamma")); // earlier names stay
    TPackageNames::UnRegister(PackageKind::InterfacedClass, { "Test.Gamma", "Never.Registered" });
    EXPECT_FALSE(TPackageNames::Find(PackageKind::InterfacedClass, "Test.Gamma"));
}

// Two units naming the same keys: the first keeps a shared name, and
// whichever goes first removes only what it registered.
TEST_F(PackageTest, SharedNamesStayWithTheUnitThatRegisteredThemFirst)
{
    auto first = std::make_unique<TSharedNamesUnit<TDataAccessFactory>>(
        [] { return std::vector<QString> { "Test.One.DI", "Test.Both.DI" }; }, kPackageA);
    auto second = std::make_unique<TSharedNamesUnit<TDataAccessFactory>>(
        [] { return std::vector<QString> { "Test.Both.DI", "Test.Two.DI" }; }, kPackageB);
    const auto packageOf = [](const char* name) {
        const auto addOn = TPackageNames::Find(PackageKind::DataItem, QString::fromLatin1(name));
        return addOn ? addOn->Package().FileName() : QString();
    };
    EXPECT_EQ(packageOf("Test.Both.DI"), kPackageA);
    EXPECT_EQ(packageOf("Test.Two.DI"), kPackageB);
    first.reset();
    EXPECT_TRUE(packageOf("Test.One.DI").isEmpty());
    EXPECT_TRUE(packageOf("Test.Both.DI").isEmpty());
    EXPECT_EQ(packageOf("Test.Two.DI"), kPackageB);
    second.reset();
    EXPECT_TRUE(packageOf("Test.Two.DI").isEmpty());
}

} // namespace
