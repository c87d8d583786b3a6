// The HR business objects as the program reaches them: made by key from
// their package, each of its class.

#include <gtest/gtest.h>

#include <functional>

#include "BO.Catalog.h"
#include "HR.BO.Intf.h"
#include "Host.Names.h"

namespace {

TEST(HRBORegTest, ThePackageLoadsAndOffersItsCreator)
{
    TPackage package("Tessaly.HRBO.impl.bpl");
    ASSERT_TRUE(package.IsPresent());
    EXPECT_NE(package.Export<TNewBOExport>("New"), nullptr);
    EXPECT_EQ(HRBONames().size(), 20u);
}

template <class I>
bool HRBOIs(const IBOPtr& bo)
{
    return Supports<I>(bo) != nullptr;
}

// Each key of the code tables and loans makes an object of its own kind
// (keys matched without regard to case), which keeps the package loaded.
TEST(HRBORegTest, EachKeyMakesItsOwnKindOfObject)
{
    const std::pair<const char*, std::function<bool(const IBOPtr&)>> kinds[] = {
        { "HR.Project.BO", &HRBOIs<IBO_HR_Project> },
        { "HR.Branch.BO", &HRBOIs<IBO_HR_Branch> },
        { "HR.Department.BO", &HRBOIs<IBO_HR_Department> },
        { "HR.Group.BO", &HRBOIs<IBO_HR_Group> },
        { "HR.Category.BO", &HRBOIs<IBO_HR_Category> },
        { "HR.Job.BO", &HRBOIs<IBO_HR_Job> },
        { "HR.Task.BO", &HRBOIs<IBO_HR_Task> },
        { "HR.Race.BO", &HRBOIs<IBO_HR_Race> },
        { "HR.History.Type.BO", &HRBOIs<IBO_HR_History_Type> },
        { "HR.Loan.BO", &HRBOIs<IBO_HR_Loan> },
        { "hr.loan.transaction.bo", &HRBOIs<IBO_HR_Loan_Trans> },
        { "HR.Loan.Schedule.BO", &HRBOIs<IBO_HR_Loan_Schedule> },
    };
    auto store = TDataStore::New(TMemDataSet::New("Main"));
    for (const auto& [key, is] : kinds) {
        auto bo = TBOFactory::New(QString::fromLatin1(key), store);
        ASSERT_TRUE(bo) << key;
        EXPECT_TRUE(is(bo)) << key;
        EXPECT_TRUE(Supports<IPackageControlled>(bo)->GetPackageController()) << key;
    }
    // A code table's object is no other table's, nor a loan's.
    auto branch = TBOFactory::New("HR.Branch.BO", store);
    EXPECT_FALSE(HRBOIs<IBO_HR_Department>(branch));
    EXPECT_FALSE(HRBOIs<IBO_HR_Loan>(branch));
    EXPECT_FALSE(HRBOIs<IBO_HR_Branch>(TBOFactory::New("HR.Project.BO", store)));
    EXPECT_EQ(TBOFactory::New("HR.NoSuch.BO", store), nullptr);
}

} // namespace
