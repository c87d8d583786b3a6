#include "Payroll.AppCommands.h"

#include <algorithm>
#include <map>

#include "Package.h"
#include "Payroll.Command.Table.h"
#include "Payroll.Menu.XML.h"
#include "Payroll.ResStr.Menu.h"

namespace {

// The rows of the command table with a place of that kind, in its order.
template <typename TPlace>
std::vector<const TPayrollCommandRow*> PayrollRowsPlaced(TPlace TPayrollCommandRow::*place)
{
    std::vector<const TPayrollCommandRow*> rows;
    for (const auto& row : PayrollCommandRows())
        if ((row.*place).In != decltype((row.*place).In)::None)
            rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [place](const auto* a, const auto* b) { return (a->*place).Order < (b->*place).Order; });
    return rows;
}

TAppCommandAdjusters PayrollTileAdjusters(const TPayrollTilePlace& tile)
{
    TAppCommandAdjusters adjusters;
    if (tile.Heading)
        adjusters.push_back(HomeScreen_Group(LoadResString(*tile.Heading)));
    if (tile.BeginGroup)
        adjusters.push_back(HomeScreen_BeginGroup);
    return adjusters;
}

QString PayrollTileImage(const TPayrollTilePlace& tile)
{
    return tile.Image ? QString::fromLatin1(tile.Image) : QString();
}

// The rows' nodes under the framework's import, view and tools nodes (and
// under the groups among them).
void PayrollAddNodes(TAppCommands& tree)
{
    const auto file = tree.GetCommands(AppCommandID::File);
    std::map<TPayrollNodeIn, TAppCommandPtr> hosts { { TPayrollNodeIn::Import, file ? file->GetItems(AppCommandID::File_Import) : nullptr },
        { TPayrollNodeIn::View, tree.GetCommands(AppCommandID::View) }, { TPayrollNodeIn::Tools, tree.GetCommands(AppCommandID::Tools) } };
    // The program's tools take the place of the framework's cloud node.
    if (hosts[TPayrollNodeIn::Tools])
        hosts[TPayrollNodeIn::Tools]->Remove(AppCommandID::Tools_Cloud);
    std::map<QString, TAppCommandPtr> groups;
    for (const auto* row : PayrollRowsPlaced(&TPayrollCommandRow::Node)) {
        const auto& host = row->Node.In == TPayrollNodeIn::Group ? groups[QString::fromUtf16(row->Node.Group)] : hosts[row->Node.In];
        if (!host)
            continue;
        const TResStr& caption = row->Node.Caption ? *row->Node.Caption : *row->Caption;
        const QString tile = row->Tile.In == TPayrollTileIn::Node ? LoadResString(*row->Tile.Caption) : QString();
        TAppCommandAdjusters adjusters;
        if (row->Node.MenuGroup)
            adjusters.push_back(MainMenu_BeginGroup);
        auto node = TAppCommand::New(QString::fromUtf16(row->Guid), LoadResString(caption), tile, adjusters);
        if (row->Kind == TCommandKind::Group)
            groups[node->CommandID()] = node;
        host->Add(node);
    }
}

// The home screen's Main tiles, each group of tiles under its heading.
TAppCommandPtr PayrollHomeMain()
{
    auto main = TAppCommand::New(PayrollAppCommandID::HomeMain, QString(), LoadResString(hc_Main), { HomeScreen_Bold },
        QStringLiteral("HomeScreen.Main"));
    for (const auto* row : PayrollRowsPlaced(&TPayrollCommandRow::Tile))
        if (row->Tile.In == TPayrollTileIn::Main)
            main->Add(QString::fromUtf16(row->Guid), QString(), LoadResString(*row->Tile.Caption), PayrollTileAdjusters(row->Tile), PayrollTileImage(row->Tile));
    return main;
}

} // namespace

TAppCommandsPtr TAppCommands_Payroll::New()
{
    auto tree = TAppCommands_System::New();
    PayrollAddNodes(*tree);
    tree->Add(PayrollHomeMain());
    for (const auto* row : PayrollRowsPlaced(&TPayrollCommandRow::Tile))
        if (row->Tile.In == TPayrollTileIn::Top)
            tree->Add(TAppCommand::New(QString::fromUtf16(row->Guid), QString(), LoadResString(*row->Tile.Caption), PayrollTileAdjusters(row->Tile),
                PayrollTileImage(row->Tile)));
    if (auto tools = tree->GetCommands(AppCommandID::Tools))
        HomeScreen_Hide(*tools);
    if (auto help = tree->GetCommands(AppCommandID::Help))
        HomeScreen_Hide(*help);
    return tree;
}

namespace {
// The tree every main window of this program navigates by.
const TRegistrationUnit kPayrollAppCommandsUnit([] { TAppCommandsFactory::Set(&TAppCommands_Payroll::New); },
    [] { TAppCommandsFactory::Clear(); });
} // namespace
