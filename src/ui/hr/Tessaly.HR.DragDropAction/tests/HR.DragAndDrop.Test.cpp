// The HR drag-and-drop actions: four sources onto the loan report forms, and
// drops onto those forms served by the package the program names.

#include <gtest/gtest.h>

#include "DragAndDrop.Action.Catalog.h"
#include "HR.DragAndDrop.Action.Reg.h"
#include "HR.DragAndDrop.Test.Forms.h"
#include "Offscreen.Kit.h"

namespace {

TEST(HRDragDropTest, FourSourcesOntoTheLoanReportForms)
{
    const struct {
        const char* Lookup;
        std::vector<QString> Names;
    } expected[] = {
        { "HR_Employee",
            { "TBF_Employee.gv,TPF_Loan_Repayment_History.PF_Loan_Repayment_History",
                "TBF_Employee.gv,TPF_Loan_Repayment_Schedule.PF_Loan_Repayment_Schedule" } },
        { "HR_Branch", { "TBF_Branch.gv,TPF_Loan_Repayment_History.PF_Loan_Repayment_History" } },
        { "HR_Department", { "TBF_Department.gv,TPF_Loan_Repayment_History.PF_Loan_Repayment_History" } },
        { "HR_Group", { "TBF_Group.gv,TPF_Loan_Repayment_History.PF_Loan_Repayment_History" } },
    };
    const auto lists = HRDragDrop::ActionLists();
    ASSERT_EQ(lists.size(), std::size(expected));
    for (size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(expected[i].Lookup);
        auto factory = std::dynamic_pointer_cast<TDragDropAction_SetLookupValue_Factory>(lists[i].Factory);
        ASSERT_TRUE(factory);
        EXPECT_EQ(factory->LookupName(), expected[i].Lookup);
        EXPECT_EQ(factory->SourceColumn(), "gvCode");
        EXPECT_EQ(lists[i].Names, expected[i].Names);
    }
    // This program's copy of the catalog holds what the package registers at load.
    auto& catalog = TDragDropActionCatalog::Instance();
    EXPECT_EQ(catalog.Count(), 5);
    for (const auto& list : lists)
        for (const auto& name : list.Names)
            EXPECT_TRUE(catalog.New(name)) << name.toStdString();
}

// The drop road as a screen takes it: the program's name table loads the
// package on the first drop; rows dragged from a browse grid fill the
// form's filter of that table; a pair nobody registered is not taken.
TEST(HRDragDropTest, DropsOntoTheLoanReportForms)
{
    TOffscreenKit::App();
    const QString package = "Tessaly.HR.DragDropAction.bpl";
    EXPECT_EQ(TPackage::LoadCount(package), 0);
    const TDragDropRows employees { { { "gvCode", "E001" } }, { { "gvCode", "E002" } }, { { "gvCode", "E007" } } };
    const TDragDropRows branches { { { "gvCode", "HQ" } }, { { "gvCode", "PG" } } };

    TPF_Loan_Repayment_History history;
    TDragDropTarget historyTarget(&history);
    EXPECT_EQ(historyTarget.TargetName(), "TPF_Loan_Repayment_History.PF_Loan_Repayment_History");
    ASSERT_TRUE(historyTarget.Accepts("TBF_Employee", "gv"));
    EXPECT_TRUE(historyTarget.Drop("TBF_Employee", "gv", employees));
    EXPECT_EQ(TPackage::LoadCount(package), 1);
    EXPECT_EQ(history.Filters.value("HR_Employee"), QStringList({ "E001", "E002", "E007" }));
    EXPECT_TRUE(historyTarget.Drop("TBF_Branch", "gv", branches));
    EXPECT_TRUE(historyTarget.Drop("TBF_Department", "gv", { { { "gvCode", "ACC" } } }));
    EXPECT_TRUE(historyTarget.Drop("TBF_Group", "gv", { { { "gvCode", "G1" } } }));
    EXPECT_EQ(history.Filters.value("HR_Branch"), QStringList({ "HQ", "PG" }));
    EXPECT_EQ(history.Filters.value("HR_Department"), QStringList({ "ACC" }));
    EXPECT_EQ(history.Filters.value("HR_Group"), QStringList({ "G1" }));
    EXPECT_EQ(history.Filters.value("HR_Employee"), QStringList({ "E001", "E002", "E007" }));

    // The schedule form takes employees, and nothing else.
    TPF_Loan_Repayment_Schedule schedule;
    TDragDropTarget scheduleTarget(&schedule);
    EXPECT_TRUE(scheduleTarget.Drop("TBF_Employee", "gv", employees));
    EXPECT_EQ(schedule.Filters.value("HR_Employee"), QStringList({ "E001", "E002", "E007" }));
    for (const char* source : { "TBF_Branch", "TBF_Department", "TBF_Group" }) {
        SCOPED_TRACE(source);
        EXPECT_FALSE(scheduleTarget.Accepts(source, "gv"));
        EXPECT_FALSE(scheduleTarget.Drop(source, "gv", branches));
    }
    EXPECT_EQ(schedule.Filters.keys(), QStringList({ "HR_Employee" }));
    // Nor does the history form take projects.
    EXPECT_FALSE(historyTarget.Drop("TBF_Project", "gv", branches));
    EXPECT_FALSE(history.Filters.contains("HR_Project"));
}

} // namespace
