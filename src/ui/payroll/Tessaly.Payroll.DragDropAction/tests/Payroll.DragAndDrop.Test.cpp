// The payroll package's drag-and-drop actions: its lists as registered, the
// pairs that have an action and those that have none, and the real package
// loaded by the first drop.

#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <set>

#include "DragAndDrop.Action.Catalog.h"
#include "Payroll.DragAndDrop.Action.Reg.h"

namespace {

// Plays the report form's part in a drop. It implements the lookup interface but not the append
// one, and keeps the arguments of the last call, so a test can read back which lookup was set and
// with which values.
class TPayrollDropReport : public QObject, public IDropTarget_SetLookupValue {
public:
    void SetLookupValue(const QString& lookupName, const QStringList& values) override
    {
        Lookup = lookupName;
        Values = values;
    }
    QString Lookup;
    QStringList Values;
};

// The counterpart for a pay-item grid: it accepts rows by key field only, and a later call
// overwrites what an earlier one recorded.
class TPayrollDropGrid : public QObject, public IDropTarget_AppendByKeyField {
public:
    void AppendByKeyField(const QString& keyField, const QStringList& values) override
    {
        Field = keyField;
        Values = values;
    }
    QString Field;
    QStringList Values;
};

// Pins the content and order of the lists without touching the catalog, since ActionLists builds a
// fresh set on each call.
TEST(PayrollDragDropTest, EightListsInTheirOrder)
{
    const auto lists = PayrollDragDrop::ActionLists();
    ASSERT_EQ(lists.size(), 8u);
    // Each entry holds a list's first name and its size: 20 pay-item forms, 15 report forms for
    // six of the sources, and 10 for TBF_Task, which skips the five forms in kNoTaskFilter (15 -
    // 5).
    const std::pair<QString, size_t> expected[] = {
        { "TBF_Employee.gv,TWages_Payroll_MY_fm.gv", 20 }, { "TBF_Employee.gv,TPF_PayrollPayslip.PF_PayrollPayslip", 15 },
        { "TBF_Branch.gv,TPF_PayrollPayslip.PF_PayrollPayslip", 15 }, { "TBF_Department.gv,TPF_PayrollPayslip.PF_PayrollPayslip", 15 },
        { "TBF_Group.gv,TPF_PayrollPayslip.PF_PayrollPayslip", 15 }, { "TBF_Project.gv,TPF_PayrollPayslip.PF_PayrollPayslip", 15 },
        { "TBF_Job.gv,TPF_PayrollPayslip.PF_PayrollPayslip", 15 }, { "TBF_Task.gv,TPF_PayrollPayslip.PF_PayrollPayslip", 10 },
    };
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].Names.front(), expected[i].first) << i;
        EXPECT_EQ(lists[i].Names.size(), expected[i].second) << i;
    }
    EXPECT_EQ(lists[0].Names.back(), "TBF_Employee.gv,TTaxDeduction_Payroll_MY_fm.gv");
    EXPECT_EQ(lists[1].Names.back(), "TBF_Employee.gv,TPF_Tax_PCB2.PF_Tax_PCB2");
    // Comparing the whole list also fixes the order and shows which tax forms stay for tasks: only
    // BorangEC and PCB2.
    EXPECT_EQ(lists[7].Names, std::vector<QString>({ "TBF_Task.gv,TPF_PayrollPayslip.PF_PayrollPayslip",
                                  "TBF_Task.gv,TPF_PayrollCheque.PF_PayrollCheque", "TBF_Task.gv,TPF_PayrollCoinage.PF_PayrollCoinage",
                                  "TBF_Task.gv,TPF_PayrollSummary_Workunit.PF_PayrollSummary_Workunit",
                                  "TBF_Task.gv,TPF_PayrollYearly_Individual.PF_PayrollYearly_Individual",
                                  "TBF_Task.gv,TPF_PayrollContribInfo.PF_PayrollContribInfo", "TBF_Task.gv,TPF_PayrollSummary.PF_PayrollSummary",
                                  "TBF_Task.gv,TPF_PayrollYearly.PF_PayrollYearly", "TBF_Task.gv,TPF_Tax_BorangEC.PF_Tax_BorangEC",
                                  "TBF_Task.gv,TPF_Tax_PCB2.PF_Tax_PCB2" }));
    std::set<QString> all;
    for (const auto& l : lists)
        all.insert(l.Names.begin(), l.Names.end());
    // 20 + 6 * 15 + 10 = 120. The set drops duplicates, so a name that occurred in two lists would
    // make the size smaller than this sum.
    EXPECT_EQ(all.size(), 120u); // no name twice
}

TEST(PayrollDragDropTest, WhichPairsHaveAnAction)
{
    // This program carries the package's registration unit and catalog.
    auto& catalog = TDragDropActionCatalog::Instance();
    // The catalog counts names, not lists, so all eight lists together give 120. Another package's
    // registration unit linked into this program would raise the number.
    EXPECT_EQ(catalog.Count(), 120);
    const std::pair<const char*, bool> cases[] = {
        { "TBF_Task.gv,TPF_Tax_BorangEA.PF_Tax_BorangEA", false },
        { "TBF_Job.gv,TPF_Tax_BorangEA.PF_Tax_BorangEA", true },
        { "TBF_Task.gv,TPF_SOCSOBorang2.PF_SOCSOBorang2", false },
        { "TBF_Job.gv,TPF_SOCSOBorang2.PF_SOCSOBorang2", true },
        { "TBF_Branch.gv,TPF_PayrollPayslip.PF_PayrollPayslip", true },
        { "TPF_PayrollPayslip.PF_PayrollPayslip,TBF_Branch.gv", false }, // target first
        { "TBF_Branch.gv,TWages_Payroll_MY_fm.gv", false }, // only employees go onto pay-item grids
        { "TBF_Employee.gv,TCP38_Payroll_Pending_MY_fm.gv", true },
    };
    // New answers null for a name that was never registered, so the whole pair matters: the same
    // two controls in reverse order are a different, unknown name.
    for (const auto& [name, has] : cases)
        EXPECT_EQ(catalog.New(name) != nullptr, has) << name;

    // One factory per list: each pair of a list is served by the same one.
    IDragDropActionFactoryPtr a, b;
    ASSERT_TRUE(catalog.Get("TBF_Job.gv,TPF_PayrollCheque.PF_PayrollCheque", a));
    ASSERT_TRUE(catalog.Get("TBF_Job.gv,TPF_Tax_CP22A.PF_Tax_CP22A", b));
    EXPECT_EQ(a, b);
    auto lookup = std::dynamic_pointer_cast<TDragDropAction_SetLookupValue_Factory>(a);
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->SourceColumn(), "gvCode");
    EXPECT_EQ(lookup->LookupName(), "HR_Job");
    // Reusing a for the next lookup is harmless to the checks above, as lookup shares ownership of
    // the earlier factory.
    ASSERT_TRUE(catalog.Get("TBF_Employee.gv,TLoan_Payroll_MY_fm.gv", a));
    auto append = std::dynamic_pointer_cast<TDragDropAction_AppendByKeyField_Factory>(a);
    ASSERT_TRUE(append);
    EXPECT_EQ(append->KeyField(), "Employee");
}

TEST(PayrollDragDropTest, TheFirstDropLoadsThePackage)
{
    const QString package = "Tessaly.Payroll.DragDropAction.bpl";
    std::vector<QString> names;
    for (const auto& l : PayrollDragDrop::ActionLists())
        names.insert(names.end(), l.Names.begin(), l.Names.end());
    // Here the names are tied to a package file instead of to factories. Registering alone must
    // not load anything, which the load count of 0 confirms.
    TDragDropActionFactory::Register(names, package);
    EXPECT_EQ(TPackage::LoadCount(package), 0);

    auto first = TDragDropActionFactory::New("TBF_Employee.gv,TPF_PayrollPayslip.PF_PayrollPayslip");
    auto second = TDragDropActionFactory::New("TBF_Employee.gv,TPF_PayrollPayslip.PF_PayrollPayslip");
    ASSERT_TRUE(first && second);
    // Two calls for one name give two separate actions, while the package behind them is loaded
    // once.
    EXPECT_NE(first, second);
    EXPECT_EQ(TPackage::LoadCount(package), 1);
    auto controlled = Supports<IPackageControlled>(first);
    ASSERT_TRUE(controlled && controlled->GetPackageController());
    // The package is registered under a .bpl name, but its controller reports the library actually
    // loaded, with the .so ending.
    EXPECT_EQ(controlled->GetPackageController()->PackageFileName(), "Tessaly.Payroll.DragDropAction.so");

    TPayrollDropReport report;
    // Each row is a list of column and value pairs. The action takes the gvCode value of each row
    // and passes them on in row order as one list, so three rows lead to a single SetLookupValue
    // call.
    EXPECT_TRUE(first->Drop(&report, { { { "gvCode", "E001" } }, { { "gvCode", "E002" } }, { { "gvCode", "E003" } } }));
    EXPECT_EQ(report.Lookup, "HR_Employee");
    EXPECT_EQ(report.Values, QStringList({ "E001", "E002", "E003" }));

    TPayrollDropGrid grid;
    auto toGrid = TDragDropActionFactory::New("TBF_Employee.gv,TWages_Payroll_MY_fm.gv");
    ASSERT_TRUE(toGrid);
    EXPECT_TRUE(toGrid->Drop(&grid, { { { "gvCode", "E009" } } }));
    EXPECT_EQ(grid.Field, "Employee");
    EXPECT_EQ(grid.Values, QStringList({ "E009" }));
    EXPECT_FALSE(toGrid->Drop(&report, {})); // the report form takes no rows

    EXPECT_EQ(TDragDropActionFactory::New("TBF_Task.gv,TPF_Tax_BorangEA.PF_Tax_BorangEA"), nullptr);
    // Takes the names out again, so that a later test in the same process does not find them.
    TDragDropActionFactory::UnRegister(names);
}

} // namespace
