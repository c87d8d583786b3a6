// The additional-PCB base of the 2009 rules, split into the items of the pay
// year and the arrears of earlier years (named suite "MY Payroll Processor
// 2009"). Items without a pay year (wages, allowance) count as the run's.

#include "Payroll.Core.MY.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.MY2009.h"

namespace {

enum class TKind { Wages, Allowance, Bonus, Director };

// An item of a case: its kind and value, for a bonus or director's fee its
// pay year and arrear mark, and its additional (PA) and normal (PN) PCB flags.
struct TItem {
    TKind Kind;
    Currency Value;
    int PayYear;
    bool Arrear;
    bool PA;
    bool PN;
};

// One walk over the items: made by Enumerable or by Create, for a pay year
// and the same-year switch; the indexes of the items it yields; whether the
// count is compared.
struct TWalk {
    bool Create;
    int PayYear;
    bool SameYear;
    std::vector<int> Yielded;
    bool CompareCount;
};

struct TCase {
    std::string Name;
    std::vector<TItem> Items;
    std::vector<TWalk> Walks;
};

IPayrollItemPtr NewItem(const TItem& i)
{
    IPayrollItemPtr item;
    switch (i.Kind) {
    case TKind::Wages:
        item = std::make_shared<TPI_Wages>(i.Value);
        break;
    case TKind::Allowance:
        item = std::make_shared<TPI_Allowance>(i.Value);
        break;
    case TKind::Bonus:
        item = std::make_shared<TPI_Bonus>(i.Value);
        break;
    case TKind::Director:
        item = std::make_shared<TPI_Director>(i.Value);
        break;
    }
    if (auto info = Supports<IPI_Remuneration_Info>(item)) {
        info->SetPayYear(i.PayYear);
        info->SetArrear(i.Arrear);
    }
    const auto a = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    if (i.PA)
        a->SetContribToPCB_Additional(true);
    if (i.PN)
        a->SetContribToPCB_Normal(true);
    return item;
}

class TTest_TIterator_HasContrib_SameYear_PCB_Additional : public ::testing::Test {
public:
    void Walk(const TCase& c);
};

void TTest_TIterator_HasContrib_SameYear_PCB_Additional::Walk(const TCase& c)
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2009, nullptr, nullptr);
    ASSERT_TRUE(Supports<IMY_Payroll_2009>(payroll));
    std::vector<IPayrollItemPtr> items;
    for (const TItem& i : c.Items) {
        items.push_back(NewItem(i));
        payroll->GetPayrollItems()->Add(items.back());
    }
    for (const TWalk& w : c.Walks) {
        SCOPED_TRACE(std::string(w.Create ? "Create(" : "Enumerable(") + std::to_string(w.PayYear) + (w.SameYear ? ", on)" : ", off)"));
        const IEnumeratorPtr<IPayrollItemPtr> e = w.Create
            ? IEnumeratorPtr<IPayrollItemPtr>(std::make_shared<TEnumerator_HasContrib_SameYear_PCB_Additional_2009>(payroll->GetPayrollItems(), w.PayYear, w.SameYear))
            : TEnumerator_HasContrib_SameYear_PCB_Additional_2009::Enumerable(payroll->GetPayrollItems(), w.PayYear, w.SameYear)->GetEnumerator();
        int n = 0;
        while (e->MoveNext()) {
            ASSERT_LT(n, int(w.Yielded.size())) << "more items than expected";
            const IPayrollItemPtr item = e->GetCurrent();
            EXPECT_TRUE(item == items[size_t(w.Yielded[size_t(n)])]) << "position " << n;
            const auto a = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
            EXPECT_TRUE(a->GetHasPCB_Additional());
            EXPECT_TRUE(a->GetContribToPCB_Additional());
            // A single item followed by the end: it is not in the normal base.
            if (w.Create) {
                EXPECT_TRUE(a->GetHasPCB_Normal());
                EXPECT_FALSE(a->GetContribToPCB_Normal());
            }
            ++n;
        }
        if (w.Create || w.CompareCount || w.Yielded.empty()) {
            EXPECT_EQ(n, int(w.Yielded.size()));
        }
    }
}

const TItem WagesPA { TKind::Wages, 2500_cur, 0, false, true, false };
const TItem WagesPN { TKind::Wages, 2500_cur, 0, false, false, true };
const TItem WagesNone { TKind::Wages, 2500_cur, 0, false, false, false };
const TItem Bonus2009PA { TKind::Bonus, 5000_cur, 2009, false, true, false };
const TItem Bonus2009None { TKind::Bonus, 5000_cur, 2009, false, false, false };
const TItem Bonus2008ArrearPA { TKind::Bonus, 5000_cur, 2008, true, true, false };
const TItem AllowancePA { TKind::Allowance, 200_cur, 0, false, true, false };

const TCase kTIterator_HasContrib_SameYear_PCB_AdditionalCases[] = {
    { "Test_HasContribPCB_SameYear_Case1", { WagesPA, Bonus2009PA }, { { false, 2009, true, { 0, 1 }, false } } },
    { "Test_HasContribPCB_SameYear_Case2", { WagesNone, Bonus2009None }, { { false, 2009, true, {}, false } } },
    { "Test_HasContribPCB_SameYear_Case3",
        { WagesPA, Bonus2009None, { TKind::Director, 40000_cur, 2009, false, true, false } },
        { { false, 2009, true, { 0, 2 }, true } } },
    { "Test_HasContribPCB_SameYear_Case4", { WagesPA, Bonus2009PA, AllowancePA }, { { false, 2009, true, { 0, 1, 2 }, true } } },
    { "Test_HasContribPCB_SameYear_Case5", { WagesPN, Bonus2009PA }, { { true, 2009, true, { 1 }, true } } },
    { "Test_HasContribPCB_LastYear_Case1", { WagesPN, Bonus2008ArrearPA },
        { { true, 2009, false, { 1 }, true }, { true, 2009, true, {}, true } } },
    { "Test_HasContribPCB_LastYear_Case2", { WagesPA, Bonus2008ArrearPA },
        { { true, 2009, false, { 1 }, true }, { true, 2009, true, { 0 }, true } } },
    { "Test_HasContribPCB_LastYear_Case3", { WagesPA, Bonus2009PA },
        { { false, 2009, false, {}, false }, { false, 2009, true, { 0, 1 }, true } } },
    { "Test_HasContribPCB_LastYear_Case4",
        { WagesPA, Bonus2008ArrearPA, { TKind::Director, 10000_cur, 2007, true, true, false } },
        { { false, 2009, false, { 1, 2 }, true }, { true, 2008, false, { 2 }, true }, { true, 2009, true, { 0 }, true } } },
};
const bool kTIterator_HasContrib_SameYear_PCB_AdditionalCasesRegistered [[maybe_unused]] =
    RegisterCases("MY_Payroll_Processor_2009", "TTest_TIterator_HasContrib_SameYear_PCB_Additional", "Walk", kTIterator_HasContrib_SameYear_PCB_AdditionalCases,
        &TTest_TIterator_HasContrib_SameYear_PCB_Additional::Walk);

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2009 Tests", 2009);
