// The menu document, its builder and executors, the command tree and the
// option pages.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "App.Settings.h"
#include "App.Commands.h"
#include "App.Menu.XML.h"
#include "App.OptionPages.h"
#include "App.Storage.h"
#include "Errors.h"

namespace {

// A bar of two menus: A (a1, a2) and B (b1).
IXMLMenubarTypePtr SmallBar()
{
    auto bar = TXMLMenubar::New();
    TMenuXMLBuilder b(*bar);
    b.SetPosition({ 0 }).Ins_M("A", "{A}").I("a1", "{A1}").I("a2", "{A2}");
    b.SetPosition({ 1 }).Ins_M("B", "{B}").I("b1", "{B1}");
    return bar;
}

QString Outline(const std::function<void(TMenuXMLBuilder&)>& steps)
{
    auto bar = SmallBar();
    TMenuXMLBuilder b(*bar);
    steps(b);
    return MenubarOutline(*bar);
}

} // namespace

TEST(MenuXMLBuilder, InsertsAndAddsByPosition)
{
    const struct {
        const char* Name;
        std::function<void(TMenuXMLBuilder&)> Steps;
        const char* Expected;
    } cases[] = {
        { "a menu inserted between menus takes the adds",
            [](TMenuXMLBuilder& b) { b.SetPosition({ 1 }).Ins_M("N", "{N}", QString(), "n").I("n1", "{N1}").S().I("n2", "{N2}", QString(), "img"); },
            "Menu A {A}\n  Item a1 {A1}\n  Item a2 {A2}\nMenu N {N} [n]\n  Item n1 {N1}\n  -\n  Item n2 {N2} [img]\nMenu B {B}\n  Item b1 {B1}\n" },
        { "a menu inserted after the last one",
            [](TMenuXMLBuilder& b) { b.SetPosition({ 2 }).Ins_M("C", "{C}").I("c1", "{C1}"); },
            "Menu A {A}\n  Item a1 {A1}\n  Item a2 {A2}\nMenu B {B}\n  Item b1 {B1}\nMenu C {C}\n  Item c1 {C1}\n" },
        { "a submenu inserted inside a menu",
            [](TMenuXMLBuilder& b) { b.SetPosition({ 0, 1 }).Ins_M("S", "{S}").I("s1", "{S1}"); },
            "Menu A {A}\n  Item a1 {A1}\n  Menu S {S}\n    Item s1 {S1}\n  Item a2 {A2}\nMenu B {B}\n  Item b1 {B1}\n" },
        { "adds at a menu append after its entries",
            [](TMenuXMLBuilder& b) { b.SetPosition({ 1 }).S().I("b2", "{B2}"); },
            "Menu A {A}\n  Item a1 {A1}\n  Item a2 {A2}\nMenu B {B}\n  Item b1 {B1}\n  -\n  Item b2 {B2}\n" },
        { "a submenu, then up again: the adds go back to its parent",
            [](TMenuXMLBuilder& b) { b.SetPosition({ 1 }).M("Sub", "{SUB}").I("x", "{X}").GoUpOneLevel().I("b2", "{B2}"); },
            "Menu A {A}\n  Item a1 {A1}\n  Item a2 {A2}\nMenu B {B}\n  Item b1 {B1}\n  Menu Sub {SUB}\n    Item x {X}\n  Item b2 {B2}\n" },
        { "delete, then an item and a separator inserted in its place: the item comes first",
            [](TMenuXMLBuilder& b) { b.SetPosition({ 0 }).SetPosition({ 0, 0 }).Delete().Ins_I("z", "{Z}").Ins_S(); },
            "Menu A {A}\n  Item z {Z}\n  -\n  Item a2 {A2}\nMenu B {B}\n  Item b1 {B1}\n" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outline(c.Steps), QString::fromLatin1(c.Expected)) << c.Name;
}

TEST(MenuXMLBuilder, RefusesPositionsThatLeadNowhere)
{
    const struct {
        const char* Name;
        std::function<void(TMenuXMLBuilder&)> Steps;
    } cases[] = {
        { "beyond the end of the bar", [](TMenuXMLBuilder& b) { b.SetPosition({ 3 }); } },
        { "beyond the end of a menu", [](TMenuXMLBuilder& b) { b.SetPosition({ 0, 3 }); } },
        { "through an item", [](TMenuXMLBuilder& b) { b.SetPosition({ 0, 0, 0 }); } },
        { "a negative index", [](TMenuXMLBuilder& b) { b.SetPosition({ -1 }); } },
        { "an add at an item", [](TMenuXMLBuilder& b) { b.SetPosition({ 0, 0 }).I("x", "{X}"); } },
        { "an add past the last menu", [](TMenuXMLBuilder& b) { b.SetPosition({ 2 }).I("x", "{X}"); } },
        { "a delete past the end", [](TMenuXMLBuilder& b) { b.SetPosition({ 0, 2 }).Delete(); } },
        { "up from the top level", [](TMenuXMLBuilder& b) { b.SetPosition({ 0 }).GoUpOneLevel(); } },
        { "no position yet", [](TMenuXMLBuilder& b) { b.I("x", "{X}"); } },
    };
    for (const auto& c : cases) {
        auto bar = SmallBar();
        const QString before = MenubarOutline(*bar);
        TMenuXMLBuilder b(*bar);
        EXPECT_THROW(c.Steps(b), EArgumentOutOfRange) << c.Name;
        EXPECT_EQ(MenubarOutline(*bar), before) << c.Name;
    }
}

TEST(MenuXML, DeleteRemovesItemsAtAnyDepthAndKeepsSeparators)
{
    auto bar = SmallBar();
    TMenuXMLBuilder(*bar).SetPosition({ 1 }).S().M("Sub", "{SUB}").I("deep", "{a1}").I("kept", "{K}");
    TXMLMenuItem_Delete({ "{A1}", "{B1}", "{SUB}" }).VisitMenubar(*bar);
    // Menus are not items: the submenu stays though its command is listed.
    EXPECT_EQ(MenubarOutline(*bar), "Menu A {A}\n  Item a2 {A2}\nMenu B {B}\n  -\n  Menu Sub {SUB}\n    Item kept {K}\n");
}

TEST(MenuXML, ExecutorsRunForTheirMenuNameOnly)
{
    auto mine = std::make_shared<TXMLMenuItem_Delete>(QStringList { "{A1}" });
    auto other = std::make_shared<TXMLMenuItem_Delete>(QStringList { "{A2}" });
    TMainMenuController::RegisterExecutor("Test.Menu", mine);
    TMainMenuController::RegisterExecutor("Other.Menu", other);
    EXPECT_THROW(TMainMenuController::RegisterExecutor("Test.Menu", mine), EDuplicateKey);

    auto bar = SmallBar();
    bar->SetName("test.menu");
    TMainMenuController::RunExecutors(*bar);
    EXPECT_FALSE(MenubarEntryAt(*bar, { 0, 1 }));
    EXPECT_EQ(MenubarEntryAt(*bar, { 0, 0 })->CommandID(), "{A2}");

    TMainMenuController::UnRegisterExecutor(mine);
    TMainMenuController::UnRegisterExecutor(other);
    EXPECT_FALSE(TMainMenuController::IsRegistered(mine));
    EXPECT_THROW(TMainMenuController::UnRegisterExecutor(mine), EKeyNotFound);
}

TEST(MenuXML, SystemMenuOffersTheInsertionPlaces)
{
    auto bar = TXMLMenubar::New();
    TSystemMenuXML::New(*bar);
    const auto& menus = bar->Root().Items();
    ASSERT_GE(menus.size(), 4u);
    // Programs insert at entry 17 of the first menu and replace the first
    // item of the fourth.
    EXPECT_GE(menus[0]->Items().size(), 17u);
    EXPECT_EQ(menus[2]->CommandID(), AppCommandID::View);
    EXPECT_EQ(MenubarEntryAt(*bar, { 3, 0 })->CommandID(), AppCommandID::Tools_Cloud);
    // A bar filled again starts afresh.
    TSystemMenuXML::New(*bar);
    EXPECT_EQ(bar->Root().Items().size(), menus.size());
    EXPECT_TRUE(TMenuXMLFactory::Instance().NewMenubar() != nullptr);
}

TEST(AppCommands, TreeIsBuiltAndSearchedByCommand)
{
    auto root = TAppCommand::New("{R}", "Root", "Home", { HomeScreen_Bold }, "Image.Root");
    root->Add("{A}", "A").Add("{B}", "B", "b", { HomeScreen_BeginGroup, MainMenu_BeginGroup });
    EXPECT_TRUE(root->HomeScreenBold);
    EXPECT_EQ(root->ImageIndex(), TAppCommand::kNamedImage);
    ASSERT_EQ(root->Items().size(), 2u);
    const auto b = root->GetItems("{b}");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->HomeScreenBeginGroup && b->MainMenuBeginGroup && !b->HomeScreenBold);
    EXPECT_TRUE(root->Remove("{a}"));
    EXPECT_FALSE(root->Remove("{a}"));
    EXPECT_FALSE(root->GetItems("{A}"));

    TAppCommands tree;
    tree.Add(root);
    EXPECT_EQ(tree.GetCommands("{r}"), root);
    EXPECT_FALSE(tree.GetCommands("{B}")); // not a top-level node
    EXPECT_EQ(tree.Find("{B}"), b);
}

TEST(AppCommands, FactoryAnswersTheInstalledTreeOrTheSystemOne)
{
    ASSERT_FALSE(TAppCommandsFactory::IsSet());
    auto system = TAppCommandsFactory::New();
    ASSERT_TRUE(system->GetCommands(AppCommandID::Tools));
    EXPECT_TRUE(system->GetCommands(AppCommandID::Tools)->GetItems(AppCommandID::Tools_Cloud));
    EXPECT_TRUE(system->GetCommands(AppCommandID::File)->GetItems(AppCommandID::File_Import));
    TAppCommandsFactory::Set([] {
        auto t = std::make_shared<TAppCommands>();
        t->Add(TAppCommand::New("{ONLY}", "Only"));
        return t;
    });
    EXPECT_EQ(TAppCommandsFactory::New()->Items().size(), 1u);
    // Each call is a new tree: changing one leaves the next alone.
    TAppCommandsFactory::New()->Items().front()->Add("{X}", "X");
    EXPECT_TRUE(TAppCommandsFactory::New()->Items().front()->Items().empty());
    TAppCommandsFactory::Clear();
    EXPECT_FALSE(TAppCommandsFactory::IsSet());
}

TEST(AppOptionPages, RegisteredOnceByCaption)
{
    TAppOptionPagesFactory::Register("Test Page", "Test.Form", 2);
    EXPECT_THROW(TAppOptionPagesFactory::Register("TEST PAGE", "Other.Form", 1), EDuplicateKey);
    ASSERT_TRUE(TAppOptionPagesFactory::Find("test page"));
    EXPECT_EQ(TAppOptionPagesFactory::Find("test page")->FormID, "Test.Form");
    TAppOptionPagesFactory::UnRegister("Test Page");
    EXPECT_FALSE(TAppOptionPagesFactory::Find("Test Page"));
    EXPECT_THROW(TAppOptionPagesFactory::UnRegister("Test Page"), EKeyNotFound);
}

TEST(AppStorage, SettingsComeFromEnvironmentThenFileThenDefaults)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("settings.ini");
    qunsetenv("TESSALY_SHARE_BUCKET");
    qunsetenv("TESSALY_SHARE_LINK_KEY");
    auto defaults = TShareStorageSettings::FromSettings(ini);
    EXPECT_EQ(defaults.BucketBase64, "");
    EXPECT_EQ(defaults.ShareLinkKey, "share");
    {
        const auto file = TAppSettings::Open(ini);
        file->setValue("Storage/Bucket", "dGVzc2FseQ==");
        file->setValue("Storage/ShareLinkKey", "links");
    }
    auto fromFile = TShareStorageSettings::FromSettings(ini);
    EXPECT_EQ(fromFile.BucketBase64, "dGVzc2FseQ==");
    EXPECT_EQ(fromFile.ShareLinkKey, "links");
    qputenv("TESSALY_SHARE_BUCKET", "ZW52");
    EXPECT_EQ(TShareStorageSettings::FromSettings(ini).BucketBase64, "ZW52");
    qunsetenv("TESSALY_SHARE_BUCKET");
}

TEST(AppStorage, StubAsksForMetadataAtEachUpload)
{
    int asked = 0;
    TAppShareStorage_Stub stub(TShareStorageSettings(), [&] {
        ++asked;
        return TStorageMetadata { { "profile", QString::number(asked) } };
    });
    EXPECT_EQ(asked, 0);
    stub.Upload("a.pdf", "1");
    stub.Upload("b.pdf", "2");
    ASSERT_EQ(stub.Uploads().size(), 2u);
    EXPECT_EQ(stub.Uploads()[1].Name, "b.pdf");
    EXPECT_EQ(stub.Uploads()[1].Metadata, (TStorageMetadata { { "profile", "2" } }));
}
