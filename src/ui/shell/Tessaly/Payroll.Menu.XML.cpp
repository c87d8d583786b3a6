#include "Payroll.Menu.XML.h"

#include <algorithm>
#include <map>

#include "App.Commands.h"
#include "App.Menu.XML.h"
#include "Package.h"
#include "Payroll.Calculators.h"
#include "Payroll.Command.Table.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.ResStr.Menu.h"

namespace {

// Where the system menu keeps room for the program's entries in File:
// before the separator that keeps Exit apart.
constexpr int kPayrollMenuFilePlace = 17;

TXMLMenuEntryPtr PayrollMenuEntryOf(const TPayrollCommandRow& row)
{
    const bool menu = row.Kind == TCommandKind::Group;
    QString caption;
    if (row.Menu.NamedByNewestYear) {
        // Named by its year: the newest statute year's where no name table
        // says which serves one.
        const int newest = TPayrollCalculators::Newest().Year;
        caption = FormatResString(rc_Payroll_Calculator_Newest, { QString::number(newest ? newest : TPayrollProcessorFactory::LastYear) });
    } else {
        caption = LoadResString(*row.Caption);
    }
    auto entry = std::make_shared<TXMLMenuEntry>(menu ? TXMLMenuEntryKind::Menu : TXMLMenuEntryKind::Item, caption, QString::fromUtf16(row.Guid));
    const QString image = row.Menu.Image ? QString::fromLatin1(row.Menu.Image) : QString();
    (menu ? entry->AccessLetter : entry->Image) = image;
    return entry;
}

TXMLMenuEntry* PayrollSystemMenu(IXMLMenubarType& bar, const QString& id)
{
    for (const auto& menu : bar.Root().Items())
        if (menu->IsMenu() && menu->CommandID() == id)
            return menu.get();
    TESSALY_ASSERT(false, "the system menu has its File, View and Tools menus");
    return nullptr;
}

} // namespace

void TPayrollMenuXML::New(IXMLMenubarType& bar)
{
    TSystemMenuXML::New(bar);
    bar.SetName(kPayrollMainMenuName);

    std::vector<const TPayrollCommandRow*> rows;
    for (const auto& row : PayrollCommandRows())
        if (row.Menu.In != TPayrollMenuIn::None)
            rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Menu.Order < b->Menu.Order; });

    // Each row's entry goes into its group's menu or, for the framework's
    // menus and the bar, into a list put in place below.
    std::map<TPayrollMenuIn, std::vector<TXMLMenuEntryPtr>> placed;
    std::map<QString, TXMLMenuEntry*> groups;
    for (const auto* row : rows) {
        auto& into = row->Menu.In == TPayrollMenuIn::Group ? groups.at(QString::fromUtf16(row->Menu.Group))->Items() : placed[row->Menu.In];
        if (row->Menu.SeparatorBefore)
            into.push_back(std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Separator));
        auto entry = PayrollMenuEntryOf(*row);
        if (entry->IsMenu())
            groups[entry->CommandID()] = entry.get();
        into.push_back(std::move(entry));
    }

    auto& file = PayrollSystemMenu(bar, AppCommandID::File)->Items();
    file.insert(file.begin() + kPayrollMenuFilePlace, placed[TPayrollMenuIn::File].begin(), placed[TPayrollMenuIn::File].end());
    auto& view = PayrollSystemMenu(bar, AppCommandID::View)->Items();
    view.insert(view.end(), placed[TPayrollMenuIn::View].begin(), placed[TPayrollMenuIn::View].end());
    // The program's tools replace the framework's cloud item, a separator
    // keeping them from the framework's own.
    auto& tools = PayrollSystemMenu(bar, AppCommandID::Tools)->Items();
    std::erase_if(tools, [](const TXMLMenuEntryPtr& e) { return e->CommandID() == AppCommandID::Tools_Cloud; });
    auto& ours = placed[TPayrollMenuIn::Tools];
    if (!ours.empty())
        ours.push_back(std::make_shared<TXMLMenuEntry>(TXMLMenuEntryKind::Separator));
    tools.insert(tools.begin(), ours.begin(), ours.end());
    // The program's menus stand before Tools.
    auto& top = bar.Root().Items();
    const auto before = std::find_if(top.begin(), top.end(), [](const TXMLMenuEntryPtr& e) { return e->CommandID() == AppCommandID::Tools; });
    top.insert(before, placed[TPayrollMenuIn::Bar].begin(), placed[TPayrollMenuIn::Bar].end());
}

namespace {
// The menu of every main window this program opens.
const TRegistrationUnit kPayrollMenuXMLUnit([] { TMenuXMLFactory::Instance().SetMenuXMLClass(&TPayrollMenuXML::New); },
    [] { TMenuXMLFactory::Instance().SetMenuXMLClass(nullptr); });
} // namespace
