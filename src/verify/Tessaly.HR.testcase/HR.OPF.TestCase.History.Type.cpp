// The history types survive a save and a reload through their binding.

#include "HR.OPF.TestCase.h"

#include "HR.BO.Intf.h"

namespace {

class TTestCase_OPF_HR_History_Type : public TTestCase_OPF {};

TEST_F(TTestCase_OPF_HR_History_Type, Test_Save)
{
    auto save = HRTestCaseBinding("HR.History.Type.OPF");
    auto bo = IntfCast<IBO_HR_History_Type>(save->Append());
    bo->SetCode("H01");
    bo->SetDescription("History Type 01");
    save->Save();

    save->Params() = TDBParams();
    save->Params().Set("Code", TVariant(QStringLiteral("H01")));
    auto read = IntfCast<IBO_HR_History_Type>(save->Load());
    EXPECT_EQ(read->GetCode(), "H01");
    EXPECT_EQ(read->GetDescription(), "History Type 01");
}

} // namespace
