/*
 * Builds and searches the tree of command nodes from which the main menu and home screen take
 * their captions and grouping. Each node holds its children as shared pointers; adjusters set
 * display flags on a node while TAppCommand::New makes it. TAppCommandsFactory::New hands out a
 * tree from the function installed with Set, or the built-in one from TAppCommands_System::New
 * when none is installed. Nodes carry only an ID and presentation here; nothing in this code runs
 * a command.
 */
#include "App.Commands.h"

#include "Errors.h"

namespace {

bool AppCommandSameID(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Depth first, a node before its children and one branch before the next. Add does not reject a
// repeated ID, so the first match in this order wins.
TAppCommandPtr AppCommandFindIn(const std::vector<TAppCommandPtr>& nodes, const QString& commandID)
{
    for (const auto& node : nodes) {
        if (AppCommandSameID(node->CommandID(), commandID))
            return node;
        if (auto found = AppCommandFindIn(node->Items(), commandID))
            return found;
    }
    return nullptr;
}

// A static inside a function exists from its first use, so Set may be called even while another
// source file's static objects are being built. Set, Clear, IsSet and New all share this one
// function object.
TAppCommandsFactory::TFunction& AppCommandsFactoryFunction()
{
    static TAppCommandsFactory::TFunction factory;
    return factory;
}

} // namespace

TAppCommand::TAppCommand(QString commandID, QString caption, QString homeScreenCaption, QString imageName, int imageIndex)
    : FCommandID(std::move(commandID))
    , FCaption(std::move(caption))
    , FHomeScreenCaption(std::move(homeScreenCaption))
    , FImageName(std::move(imageName))
    , FImageIndex(imageIndex)
{
}

TAppCommandPtr TAppCommand::New(const QString& commandID, const QString& caption, const QString& homeScreenCaption,
    const TAppCommandAdjusters& adjusters, const QString& imageName, int imageIndex)
{
    auto node = std::make_shared<TAppCommand>(commandID, caption, homeScreenCaption, imageName, imageIndex);
    // Adjusters run in list order on the finished node, so they can override what the constructor
    // set, and a later one wins over an earlier one.
    for (const auto& adjust : adjusters)
        adjust(*node);
    return node;
}

TAppCommandPtr TAppCommand::GetItems(const QString& commandID) const
{
    // Looks at direct children only; TAppCommands::Find is the search that goes down the levels.
    for (const auto& node : FItems)
        if (AppCommandSameID(node->CommandID(), commandID))
            return node;
    return nullptr;
}

TAppCommand& TAppCommand::Add(const QString& commandID, const QString& caption, const QString& homeScreenCaption,
    const TAppCommandAdjusters& adjusters, const QString& imageName, int imageIndex)
{
    return Add(New(commandID, caption, homeScreenCaption, adjusters, imageName, imageIndex));
}

TAppCommand& TAppCommand::Add(TAppCommandPtr node)
{
    TESSALY_ASSERT(node != nullptr, "A command node is added without a node");
    FItems.push_back(std::move(node));
    // Returns the parent, not the new node, so chained Add calls make siblings. To nest deeper,
    // build a node with New, fill it, then add it.
    return *this;
}

bool TAppCommand::Remove(const QString& commandID)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if (AppCommandSameID((*it)->CommandID(), commandID)) {
            // The node's whole subtree leaves with it, though holders of a shared pointer to the
            // node keep it alive. Only the first direct child with the ID goes.
            FItems.erase(it);
            return true;
        }
    return false;
}

void MainMenu_BeginGroup(TAppCommand& node)
{
    // Has the signature of an adjuster, so its name can stand directly in an adjuster list, as in
    // { MainMenu_BeginGroup }.
    node.MainMenuBeginGroup = true;
}

void HomeScreen_BeginGroup(TAppCommand& node)
{
    node.HomeScreenBeginGroup = true;
}

void HomeScreen_Bold(TAppCommand& node)
{
    node.HomeScreenBold = true;
}

void HomeScreen_Hide(TAppCommand& node)
{
    node.HomeScreenHidden = true;
}

TAppCommandAdjuster HomeScreen_Group(const QString& caption)
{
    // Unlike the flag adjusters, this one is called to make an adjuster. The caption is captured
    // by copy because the lambda outlives the argument.
    return [caption](TAppCommand& node) { node.HomeScreenGroupCaption = caption; };
}

TAppCommandPtr TAppCommands::GetCommands(const QString& commandID) const
{
    // Top-level nodes only: in the built-in tree it finds File but answers null for Backup, which
    // Find reaches through File.
    for (const auto& node : FItems)
        if (AppCommandSameID(node->CommandID(), commandID))
            return node;
    return nullptr;
}

TAppCommandPtr TAppCommands::Find(const QString& commandID) const
{
    return AppCommandFindIn(FItems, commandID);
}

void TAppCommands::Add(TAppCommandPtr node)
{
    TESSALY_ASSERT(node != nullptr, "A command node is added without a node");
    FItems.push_back(std::move(node));
}

TAppCommandsPtr TAppCommands_System::New()
{
    using namespace AppCommandID;
    // A fresh tree on each call, so a caller may add or remove nodes without touching anyone
    // else's.
    auto tree = std::make_shared<TAppCommands>();

    auto file = TAppCommand::New(File, QStringLiteral("File"));
    // The empty QString() fills the home-screen caption's place so that the adjusters can follow
    // it. Order of the calls is order of the children, and MainMenu_BeginGroup marks where a new
    // group starts.
    file->Add(NewCompany, QStringLiteral("New Company..."))
        .Add(OpenCompany, QStringLiteral("Open Company..."))
        .Add(CloseCompany, QStringLiteral("Close Company"))
        .Add(CompanyProfile, QStringLiteral("Company Profile..."), QString(), { MainMenu_BeginGroup })
        .Add(File_Import, QStringLiteral("Import"))
        .Add(Backup, QStringLiteral("Backup..."), QString(), { MainMenu_BeginGroup })
        .Add(Restore, QStringLiteral("Restore..."))
        .Add(Options, QStringLiteral("Options..."), QString(), { MainMenu_BeginGroup })
        .Add(Exit, QStringLiteral("Exit"), QString(), { MainMenu_BeginGroup });
    tree->Add(file);

    auto view = TAppCommand::New(View, QStringLiteral("View"));
    view->Add(Home, QStringLiteral("Home")).Add(StatusBar, QStringLiteral("Status Bar"));
    tree->Add(view);

    // Tools and Help, and their children, pass a home-screen caption; File and View pass none.
    auto tools = TAppCommand::New(Tools, QStringLiteral("Tools"), QStringLiteral("Tools"));
    tools->Add(Tools_Cloud, QStringLiteral("Cloud Services..."), QStringLiteral("Cloud Services"))
        .Add(Scripts, QStringLiteral("Scripts..."), QStringLiteral("Scripts"));
    tree->Add(tools);

    auto help = TAppCommand::New(Help, QStringLiteral("Help"), QStringLiteral("Help"));
    help->Add(About, QStringLiteral("About Tessaly..."), QStringLiteral("About"));
    tree->Add(help);
    return tree;
}

void TAppCommandsFactory::Set(TFunction factory)
{
    // Replaces the earlier function. An empty one has the same effect as Clear, since IsSet and
    // New test the function itself.
    AppCommandsFactoryFunction() = std::move(factory);
}

void TAppCommandsFactory::Clear()
{
    AppCommandsFactoryFunction() = nullptr;
}

bool TAppCommandsFactory::IsSet()
{
    return static_cast<bool>(AppCommandsFactoryFunction());
}

TAppCommandsPtr TAppCommandsFactory::New()
{
    const auto& factory = AppCommandsFactoryFunction();
    // The installed function's answer is returned as it is, with no fallback if that answer is
    // null.
    return factory ? factory() : TAppCommands_System::New();
}
