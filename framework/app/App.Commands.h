#pragma once
// The application command tree: what the navigation of the main window (the
// home screen's tiles, its groups and the dashboards) is built from. Every
// node names a command by its GUID; what the command does is the command
// registry's business, so a node only says where and how it is shown.
//
// The framework's own tree (TAppCommands_System) holds the file, view and
// tools nodes with their commands; the program extends it through
// TAppCommandsFactory, which the main window asks each time it builds its
// navigation. The tree belongs to whoever asked for it.

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

// The commands that open what a right guards carry the right's id.
#include "App.Users.h"
#include "DataSnap.Profile.Names.h"

class TAppCommand;
using TAppCommandPtr = std::shared_ptr<TAppCommand>;
// Sets one display flag of a new node.
using TAppCommandAdjuster = std::function<void(TAppCommand&)>;
using TAppCommandAdjusters = std::vector<TAppCommandAdjuster>;

class TAppCommand {
public:
    // The image index the tree's nodes are given when they name their image.
    static constexpr int kNamedImage = 255;

    TAppCommand(QString commandID, QString caption, QString homeScreenCaption, QString imageName, int imageIndex);
    static TAppCommandPtr New(const QString& commandID, const QString& caption, const QString& homeScreenCaption = QString(),
        const TAppCommandAdjusters& adjusters = {}, const QString& imageName = QString(), int imageIndex = kNamedImage);

    const QString& CommandID() const { return FCommandID; }
    const QString& Caption() const { return FCaption; }
    const QString& HomeScreenCaption() const { return FHomeScreenCaption; }
    const QString& ImageName() const { return FImageName; }
    int ImageIndex() const { return FImageIndex; }

    // Display flags: a menu group or a home-screen group starts before the
    // node, the home screen shows its caption in bold, the home screen leaves
    // the node and everything under it out.
    bool MainMenuBeginGroup = false;
    bool HomeScreenBeginGroup = false;
    bool HomeScreenBold = false;
    bool HomeScreenHidden = false;
    // The heading of the home screen's group that starts at the node; empty
    // where a group starts without one, or none starts.
    QString HomeScreenGroupCaption;

    const std::vector<TAppCommandPtr>& Items() const { return FItems; }
    // The child of that command, or nothing; GUIDs compare without case.
    TAppCommandPtr GetItems(const QString& commandID) const;
    // Appends a new child and answers this node, so that children are added
    // one after another on one parent.
    TAppCommand& Add(const QString& commandID, const QString& caption, const QString& homeScreenCaption = QString(),
        const TAppCommandAdjusters& adjusters = {}, const QString& imageName = QString(), int imageIndex = kNamedImage);
    TAppCommand& Add(TAppCommandPtr node);
    // Removes the child of that command; false when there is none.
    bool Remove(const QString& commandID);

private:
    QString FCommandID;
    QString FCaption;
    QString FHomeScreenCaption;
    QString FImageName;
    int FImageIndex;
    std::vector<TAppCommandPtr> FItems;
};

// The adjusters a node is added with.
void MainMenu_BeginGroup(TAppCommand& node);
void HomeScreen_BeginGroup(TAppCommand& node);
void HomeScreen_Bold(TAppCommand& node);
// Leaves a node (and what is under it) off the home screen.
void HomeScreen_Hide(TAppCommand& node);
// Starts a home-screen group under that heading at the node.
TAppCommandAdjuster HomeScreen_Group(const QString& caption);

class TAppCommands;
using TAppCommandsPtr = std::shared_ptr<TAppCommands>;

// The root of the tree: its top-level nodes in order.
class TAppCommands {
public:
    const std::vector<TAppCommandPtr>& Items() const { return FItems; }
    // The top-level node of that command, or nothing.
    TAppCommandPtr GetCommands(const QString& commandID) const;
    // The node of that command anywhere in the tree (depth first), or nothing.
    TAppCommandPtr Find(const QString& commandID) const;
    void Add(TAppCommandPtr node);

private:
    std::vector<TAppCommandPtr> FItems;
};

// The framework's nodes that programs extend.
namespace AppCommandID {
inline const QString File = QStringLiteral("{DD708FFE-9376-4ECB-A446-130980568FDE}");
inline const QString File_Import = QStringLiteral("{039E4100-8036-4686-A778-028BD15F9042}");
inline const QString View = QStringLiteral("{6A812792-2525-4454-992C-C5D4BB99915B}");
inline const QString Tools = QStringLiteral("{E052BA00-EF91-4F86-9CD1-0F95D22EA8ED}");
inline const QString Tools_Cloud = QStringLiteral("{DB9A1089-B088-44BA-A731-9EB2AFCFEA89}");
inline const QString Help = QStringLiteral("{A54E2609-CAA6-4C87-8170-2FFCC045C563}");
// The framework's commands that the system menu and tree offer.
inline const QString CompanyProfile = QString::fromUtf16(ar_Maintain_Company_Profile);
inline const QString NewCompany = QStringLiteral("{3F0C7A51-6B2E-4D8A-9C41-2E7B5D1A8F03}");
inline const QString OpenCompany = QStringLiteral("{5A9E2C14-8D37-4F61-B0A2-7C3E9D4F1B26}");
inline const QString CloseCompany = QStringLiteral("{7B1D4E92-3C65-4A08-8E7F-1D2C6B9A5E47}");
inline const QString Options = QStringLiteral("{9C2F6A83-1E4B-4D75-A3C8-5F0E7B2D4A61}");
inline const QString Users = QString::fromUtf16(ar_Maintain_Users);
inline const QString UserGroups = QStringLiteral("{4D7A1C38-9E25-4B6F-A0D3-8C5B2E1F9A74}");
inline const QString ChangePassword = QStringLiteral("{6F3C9E25-2B8D-4A17-9E64-0A7D5C3B8E16}");
inline const QString Backup = QString::fromUtf16(ar_Backup_Company);
inline const QString Restore = QString::fromUtf16(ar_Restore_Company);
inline const QString WorkingDate = QStringLiteral("{3B6A0E29-8C74-4D51-A2F8-9E1D5B7C4A36}");
inline const QString PrintSetup = QStringLiteral("{5E2C8A94-1F63-4A07-B9D2-4C8E6A0F3D17}");
inline const QString LogOff = QStringLiteral("{7D4F1B86-3A29-4E5C-8F01-2B6D9C4E7A38}");
inline const QString Exit = QStringLiteral("{9F8B3D52-6E17-4C4A-A5E9-0D2F8B6A1C49}");
inline const QString Home = QStringLiteral("{0A3E7C95-4B81-4F26-9D3C-6E1A8F5B2D70}");
inline const QString StatusBar = QStringLiteral("{2C5A9E18-7F43-4B6D-8A92-1E7C3D0B5F84}");
inline const QString AccessRights = QStringLiteral("{4E7C2A59-0D96-4A38-B1F5-8C3E6D2A9B17}");
inline const QString Scripts = QStringLiteral("{6A9E4C73-2F18-4D5B-9C06-3A8F1E7D4B29}");
inline const QString CascadeWindows = QStringLiteral("{8C1A6E35-5B72-4F9D-A4E8-7D2B0C9F3A61}");
inline const QString TileWindows = QStringLiteral("{0E3C8A17-9D54-4B26-8F7A-5C1E4B3D9A82}");
inline const QString CloseAllWindows = QStringLiteral("{2A5E0C39-3F86-4D71-B2C9-8E6A4D1F7B53}");
inline const QString Window = QStringLiteral("{4C7A2E51-6B18-4F93-A5D0-1F8C7E2B6A94}");
inline const QString About = QStringLiteral("{6E9C4A73-8D25-4B0A-9F61-4A3E8C5D2B16}");
} // namespace AppCommandID

// The Scripts command's id is also the right to change the company's
// scripts: a script changes what the pay, leave and attendance runs compute.
inline constexpr char16_t ar_Maintain_Scripts[] = u"{6A9E4C73-2F18-4D5B-9C06-3A8F1E7D4B29}";

class TAppCommands_System {
public:
    // A new copy of the framework's tree.
    static TAppCommandsPtr New();
};

// Where the main window gets its tree: the program installs a function that
// extends the framework's; without one the framework's tree is used.
class TAppCommandsFactory {
public:
    using TFunction = std::function<TAppCommandsPtr()>;
    static void Set(TFunction factory);
    static void Clear();
    static bool IsSet();
    // A new tree from the installed function, or the framework's own.
    static TAppCommandsPtr New();
};
