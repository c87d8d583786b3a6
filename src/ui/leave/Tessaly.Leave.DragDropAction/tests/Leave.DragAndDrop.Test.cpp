// The leave package's drag-and-drop actions: seven sources onto the four
// leave report forms, and the real package loaded by the first drop.

#include <gtest/gtest.h>

#include <QtCore/QObject>

#include "DragAndDrop.Action.Catalog.h"
#include "Leave.DragAndDrop.Action.Reg.h"

namespace {

// Stands in for a report parameter form: it records the lookup name and values of the last drop so
// that the test can read them back.
class TLeaveDropReport : public QObject, public IDropTarget_SetLookupValue {
public:
    void SetLookupValue(const QString& lookupName, const QStringList& values) override
    {
        Lookup = lookupName;
        Values = values;
    }
    QString Lookup;
    QStringList Values;
};

TEST(LeaveDragDropTest, SevenSourcesOntoFourReportForms)
{
    const auto lists = LeaveDragDrop::ActionLists();
    ASSERT_EQ(lists.size(), 7u);
    // Written out in the order of kSources, so reordering the sources fails here as well as a
    // wrong pairing does.
    const char* const lookups[] = { "HR_Employee", "HR_Branch", "HR_Department", "HR_Group", "HR_Project", "HR_Job", "HR_Task" };
    for (size_t i = 0; i < lists.size(); ++i) {
        auto factory = std::dynamic_pointer_cast<TDragDropAction_SetLookupValue_Factory>(lists[i].Factory);
        ASSERT_TRUE(factory);
        EXPECT_EQ(factory->LookupName(), lookups[i]);
        EXPECT_EQ(factory->SourceColumn(), "gvCode");
        ASSERT_EQ(lists[i].Names.size(), 4u);
    }
    // Index 6 is the last source, Task; its names show the full "<source>.gv,<target>" form and
    // the order of the targets.
    EXPECT_EQ(lists[6].Names, std::vector<QString>({ "TBF_Task.gv,TPF_LeaveApplication.PF_LeaveApplication",
                                  "TBF_Task.gv,TPF_LeaveAttendance.PF_LeaveAttendance", "TBF_Task.gv,TPF_LeaveBalance.PF_LeaveBalance",
                                  "TBF_Task.gv,TPF_LeaveYearly.PF_LeaveYearly" }));
    // The catalog counts single names, not lists: 7 sources times 4 forms make 28. Another
    // registration in this test program would change the number.
    EXPECT_EQ(TDragDropActionCatalog::Instance().Count(), 28);
}

TEST(LeaveDragDropTest, TheFirstDropLoadsThePackage)
{
    const QString package = "Tessaly.Leave.DragDropAction.bpl";
    std::vector<QString> names;
    for (const auto& l : LeaveDragDrop::ActionLists())
        names.insert(names.end(), l.Names.begin(), l.Names.end());
    // Registering ties the names to the package without loading it, so the load count is still 0
    // on the next line; asking for an action is what raises it to 1.
    TDragDropActionFactory::Register(names, package);
    EXPECT_EQ(TPackage::LoadCount(package), 0);
    auto action = TDragDropActionFactory::New("TBF_Department.gv,TPF_LeaveBalance.PF_LeaveBalance");
    ASSERT_TRUE(action);
    EXPECT_EQ(TPackage::LoadCount(package), 1);
    EXPECT_TRUE(Supports<IPackageControlled>(action)->GetPackageController());
    TLeaveDropReport report;
    // Two rows are dropped in one call, and their "gvCode" values must arrive together and in row
    // order, under the lookup of the Department source.
    EXPECT_TRUE(action->Drop(&report, { { { "gvCode", "HQ" } }, { { "gvCode", "KL" } } }));
    EXPECT_EQ(report.Lookup, "HR_Department");
    EXPECT_EQ(report.Values, QStringList({ "HQ", "KL" }));
    // The payroll report forms are not the leave package's.
    EXPECT_EQ(TDragDropActionFactory::New("TBF_Department.gv,TPF_PayrollPayslip.PF_PayrollPayslip"), nullptr);
    // Takes the test's names out of the factory's shared table again.
    TDragDropActionFactory::UnRegister(names);
}

} // namespace
