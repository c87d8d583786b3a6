// The leave business objects as the program reaches them: made by key from
// their package, each of its class, with the rules that need no company.

#include <gtest/gtest.h>

#include <functional>

#include "BO.Catalog.h"
#include "Host.Names.h"
#include "Leave.BO.Intf.h"

namespace {

template <class I>
bool LeaveBOIs(const IBOPtr& bo)
{
    return Supports<I>(bo) != nullptr;
}

TEST(LeaveBORegTest, EachKeyMakesItsOwnKindOfObject)
{
    const std::pair<const char*, std::function<bool(const IBOPtr&)>> kinds[] = {
        { "LV.LeaveType.BO", &LeaveBOIs<IBO_LV_Type> },
        { "LV.LeaveApp.BO", &LeaveBOIs<IBO_LV_App> },
        { "LV.Calendar.BO", &LeaveBOIs<IBO_LV_Calendar> },
        { "LV.Calendar.Days.BO", &LeaveBOIs<IBO_LV_Calendar_Days> },
        { "LV.LeaveEntitle.BO", &LeaveBOIs<IBO_LV_Entitle> },
        { "LV.Balance.BO", &LeaveBOIs<IBO_LV_Balance> },
        { "lv.leavegroup.bo", &LeaveBOIs<IBO_LV_Group> },
        { "LV.LeaveGroup.Detail.BO", &LeaveBOIs<IBO_LV_Group_Detail> },
        { "LV.Delete.LeaveEntitle.BO", &LeaveBOIs<IBO_Delete_LeaveEntitle> },
        { "LV.LeaveApp.Batch.BO", &LeaveBOIs<IBO_LV_App_Batch> },
    };
    auto store = TDataStore::New(TMemDataSet::New("Main"));
    for (const auto& [key, is] : kinds) {
        auto bo = TBOFactory::New(QString::fromLatin1(key), store);
        ASSERT_TRUE(bo) << key;
        EXPECT_TRUE(is(bo)) << key;
        EXPECT_TRUE(Supports<IPackageControlled>(bo)->GetPackageController()) << key;
    }
    EXPECT_EQ(LeaveBONames().size(), std::size(kinds));
    // A group is not its line, a calendar not its day.
    EXPECT_FALSE(LeaveBOIs<IBO_LV_Group_Detail>(TBOFactory::New("LV.LeaveGroup.BO", store)));
    EXPECT_FALSE(LeaveBOIs<IBO_LV_Calendar_Days>(TBOFactory::New("LV.Calendar.BO", store)));
    // A batch row is no employee's document.
    EXPECT_FALSE(LeaveBOIs<IBO_LV_App>(TBOFactory::New("LV.LeaveApp.Batch.BO", store)));
}

// The balance follows a change of the days taken, exactly.
TEST(LeaveBalanceBOTest, TakenGivesTheBalance)
{
    auto rows = TMemDataSet::New("Main");
    for (const char* f : { "Entitle", "BFDays", "Taken", "Balance" }) {
        TFieldDef d;
        d.Name = QString::fromLatin1(f);
        d.DataType = TFieldType::Decimal;
        d.Precision = 18;
        d.Scale = 8;
        rows->AddField(d);
    }
    auto bo = IntfCast<IBO_LV_Balance>(TBOFactory::New("LV.Balance.BO", TDataStore::New(rows)));
    IntfCast<IDataStoreController>(bo)->Append();
    const struct {
        const char *Entitle, *BF, *Taken, *Balance;
    } cases[] = {
        { "14", "2.5", "3", "13.5" },
        { "14", "0", "15.25", "-1.25" },
        { "0.0001", "0", "0", "0.0001" },
    };
    for (const auto& c : cases) {
        bo->SetEntitle(Currency::Parse(QString::fromLatin1(c.Entitle)));
        bo->SetBF(Currency::Parse(QString::fromLatin1(c.BF)));
        bo->SetTaken(Currency::Parse(QString::fromLatin1(c.Taken)));
        EXPECT_EQ(bo->GetBalance(), Currency::Parse(QString::fromLatin1(c.Balance))) << c.Taken;
    }
}

} // namespace
