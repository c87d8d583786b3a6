// The program's name tables of the screen side: which package serves each
// form, report parameter provider, decorator, grid-column creator and
// drag-and-drop action. The first request for a name loads its package. The
// lists of a package in the build that registers names of its own are its
// names files; the others are kept here.

#include "HR.DragAndDrop.Names.h"
#include "Host.Names.h"
#include "Leave.DragAndDrop.Names.h"
#include "Package.h"
#include "Payroll.DragAndDrop.Names.h"

// A line of a package's names file gives its name; a form the package does
// not have yet is named for it all the same.
#define TESSALY_NAME(name, ...) QStringLiteral(name),
// Expands just as TESSALY_NAME does, to a literal and its comma, so the lines of a names file can
// stand directly between the braces of a list. TESSALY_NAME also accepts further arguments and
// drops them: TESSALY_NAME("A.Form", 1) leaves QStringLiteral("A.Form"), and nothing of the 1.
// Both macros must stay defined until the last names file is included.
#define TESSALY_NAME_UNSERVED(name) QStringLiteral(name),

// Each entry ties a unit, a kind and a package file to the names served. A package with two kinds
// has two entries: Tessaly.HR.UI.bpl stands once for its forms and once for its parameter
// providers. The year packages do not share one set of names: 2009 lists seven forms, 2010 only
// the opening and calculator forms. A form added to a year's package must be added to that year's
// entry too, or this table does not register it. Registering and withdrawing both walk this list,
// so its order sets the order of both.
const std::vector<TScreenNameList>& ScreenNameLists()
{
    // Built by a lambda called on the spot, because the list is filled in two steps, the fixed
    // entries and then the drag-and-drop ones, and must be const afterwards. Being local to the
    // function, it is built at the first call, so a caller that runs during static initialisation
    // still finds it complete. Should building throw, the next call starts again.
    static const std::vector<TScreenNameList> lists = [] {
        std::vector<TScreenNameList> all {
            { "HR.GUI.Catalog", PackageKind::Form, "Tessaly.HR.UI.bpl",
                {
#include "HR.GUI.Names.inc"
                } },
            { "HR.GUI.Catalog", PackageKind::ParamsProvider, "Tessaly.HR.UI.bpl",
                {
#include "HR.GUI.Params.Names.inc"
                } },
            { "Leave.GUI.Catalog", PackageKind::Form, "Tessaly.Leave.UI.bpl",
                {
#include "Leave.GUI.Names.inc"
                } },
            { "Leave.GUI.Catalog", PackageKind::ParamsProvider, "Tessaly.Leave.UI.bpl",
                {
#include "Leave.GUI.Params.Names.inc"
                } },
            { "Payroll.GUI.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.bpl",
                {
#include "Payroll.GUI.Names.inc"
                } },
            { "Payroll.GUI.Catalog", PackageKind::ParamsProvider, "Tessaly.Payroll.GUI.bpl",
                {
#include "Payroll.GUI.Params.Names.inc"
                } },
            { "Common.GUI.Catalog", PackageKind::Form, "Tessaly.GUI.bpl",
                {
#include "Common.GUI.Names.inc"
                } },
            { "Payroll.GUI.MY.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY.bpl",
                {
#include "Payroll.GUI.MY.Names.inc"
                } },
            { "Payroll.GUI.MY.Catalog", PackageKind::ParamsProvider, "Tessaly.Payroll.GUI.MY.bpl",
                {
#include "Payroll.GUI.MY.Params.Names.inc"
                } },
            { "Payroll.GUI.MY2008.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2008.bpl",
                {
                    "PaySheet.Classic.Payroll.2008.Form",
                } },
            { "Payroll.GUI.MY2009.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2009.bpl",
                {
                    "Form.Payroll.Calculator.2009", "PaySheet.Classic.Payroll.2009.Form", "Payroll.Trans.Opening.2009.Form",
                    "Employee.EPF.2009.Form", "Employee.PCB.2009.Form", "Bonus.Payroll.2009.Form", "Director.Payroll.2009.Form",
                } },
            { "Payroll.GUI.Bank.MY.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.Bank.MY.bpl",
                {
#include "Payroll.GUI.Bank.MY.Names.inc"
                } },
            { "Payroll.GUI.Gov.MY.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.Gov.MY.bpl",
                {
#include "Payroll.GUI.Gov.MY.Names.inc"
                } },
            { "Payroll.GUI.MY2010.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2010.bpl",
                {
                    "Payroll.Trans.Opening.2010.Form", "Form.Payroll.Calculator.2010",
                } },
            { "Payroll.GUI.MY2011.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2011.bpl",
                {
                    "Payroll.Trans.Opening.2011.Form", "Form.Payroll.Calculator.2011",
                } },
            { "Payroll.GUI.MY2012.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2012.bpl",
                {
                    "Payroll.Trans.Opening.2012.Form", "Form.Payroll.Calculator.2012", "Employee.EPF.2012.Form", "Employee.PCB.2012.Form",
                } },
            { "Payroll.GUI.MY2013.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2013.bpl",
                {
                    "Payroll.Trans.Opening.2013.Form", "Form.Payroll.Calculator.2013",
                } },
            { "Payroll.GUI.MY2014.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2014.bpl",
                {
                    "Payroll.Trans.Opening.2014.Form", "Form.Payroll.Calculator.2014",
                } },
            { "Payroll.GUI.MY2015.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2015.bpl",
                {
                    "Payroll.Trans.Opening.2015.Form", "Form.Payroll.Calculator.2015",
                } },
            { "Payroll.GUI.MY2016.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2016.bpl",
                {
                    "Payroll.Trans.Opening.2016.Form", "Form.Payroll.Calculator.2016",
                } },
            { "Payroll.GUI.MY2017.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2017.bpl",
                {
                    "Payroll.Trans.Opening.2017.Form", "Form.Payroll.Calculator.2017",
                } },
            { "Payroll.GUI.MY2018.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2018.bpl",
                {
                    "Payroll.Trans.Opening.2018.Form", "Form.Payroll.Calculator.2018", "PaySheet.Classic.Payroll.2018.Form",
                    "Payroll.Info.2018.Form",
                } },
            { "Payroll.GUI.MY2019.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2019.bpl",
                {
                    "Payroll.Trans.Opening.2019.Form", "Form.Payroll.Calculator.2019",
                } },
            { "Payroll.GUI.MY2020.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2020.bpl",
                {
                    "Payroll.Trans.Opening.2020.Form", "Form.Payroll.Calculator.2020",
                } },
            { "Payroll.GUI.MY2021.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2021.bpl",
                {
                    "Payroll.Trans.Opening.2021.Form", "Form.Payroll.Calculator.2021",
                } },
            { "Payroll.GUI.MY2022.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2022.bpl",
                {
                    "Payroll.Trans.Opening.2022.Form", "Form.Payroll.Calculator.2022",
                } },
            { "Dashboard.GUI.Catalog", PackageKind::Form, "Tessaly.Dashboard.bpl",
                {
#include "Dashboard.GUI.Names.inc"
                } },
            { "Payroll.GUI.MY2023.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2023.bpl",
                {
                    "Payroll.Trans.Opening.2023.Form", "Form.Payroll.Calculator.2023",
                } },
            { "TA.GUI.Catalog", PackageKind::Form, "Tessaly.TA.UI.bpl",
                {
#include "TA.GUI.Names.inc"
                } },
            { "TA.GUI.Catalog", PackageKind::ParamsProvider, "Tessaly.TA.UI.bpl",
                {
#include "TA.GUI.Params.Names.inc"
                } },
            { "Payroll.GUI.MY2024.Catalog", PackageKind::Form, "Tessaly.Payroll.GUI.MY2024.bpl",
                {
                    "Payroll.Trans.Opening.2024.Form", "Form.Payroll.Calculator.2024",
                } },
            { "HR.URI.Catalog", PackageKind::Decorator, "Tessaly.HR.URI.bpl",
                {
                    "HR.Employee.Entry",
                } },
            { "HR.TableField.Catalog", PackageKind::TableFieldColumns, "Tessaly.HR.TableField.bpl",
                {
#include "HR.TableField.Names.inc"
                } },
        };
        // The drag-and-drop actions, one list per registration of each package.
        const auto add = [&all](const char* unit, const char* packageFileName, std::vector<std::vector<QString>> lists) {
            // Every inner list becomes an entry of its own with the same unit and package file:
            // three lists give three entries, and an empty outer list gives none. The names can be
            // moved out because the parameter is held by value, so what the caller keeps is not
            // emptied.
            for (auto& names : lists)
                all.push_back({ unit, PackageKind::DragDropAction, QLatin1String(packageFileName), std::move(names) });
        };
        // These come after all the fixed entries, so they are registered last and withdrawn first.
        add("HR.DragDrop.Catalog", "Tessaly.HR.DragDropAction.bpl", HRDragDrop::NameLists());
        add("Leave.DragDrop.Catalog", "Tessaly.Leave.DragDropAction.bpl", LeaveDragDrop::NameLists());
        add("Payroll.DragDrop.Catalog", "Tessaly.Payroll.DragDropAction.bpl", PayrollDragDrop::NameLists());
        return all;
    }();
    // The reference stays good and its contents unchanged after this first build, so callers may
    // iterate it without a copy.
    return lists;
}

#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME

namespace {
// The unit holds a pair of functions, one that enters the names and one that takes them out; a
// change to what the first registers needs its match in the second.
const TRegistrationUnit kScreenNamesUnit(
    [] {
        // Only the kind, the names and the package file are passed on; the entry's unit name plays
        // no part here.
        for (const auto& list : ScreenNameLists())
            TPackageNames::Register(list.Kind, list.Names, list.PackageFileName);
    },
    [] {
        // The same static list that was registered, so the names withdrawn are exactly the names
        // entered.
        const auto& lists = ScreenNameLists();
        // Walked backwards, so the last registered goes first: the payroll drag-and-drop actions
        // lead and the HR forms end it. The package file is not passed, so a withdrawal is
        // identified by kind and name alone; the same name listed under one kind for two packages
        // could not be told apart here.
        for (auto it = lists.rbegin(); it != lists.rend(); ++it)
            TPackageNames::UnRegister(it->Kind, it->Names);
    });
} // namespace
