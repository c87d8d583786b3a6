// The Malaysian pay-item family: sign, pay and attribute kinds of every kind,
// construction defaults, the item catalog and the rebuilding of an item from
// a stored row.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.MY.h"

namespace {

// The attribute kinds an item carries, as letters in list order (E EPF,
// S SOCSO, P PCB normal, A PCB additional, O overtime, X EA, H HRDF, I EIS).
QString KindsOf(const IPayrollItemPtr& item)
{
    // Items without contribution kinds, such as claims or loans, give no attributes interface, and
    // their row in the family table holds the same "-".
    const auto a = Supports<IMY_PayrollItemAttributes>(item->GetAttributes());
    // Must come before any use of the interface, because a null result here is the normal outcome
    // for many kinds and not an error.
    if (!a)
        return QStringLiteral("-");
    // All on: each kind then reads back its bit, in a fixed order.
    a->SetContribAttr(255);
    // Collects the letters in table order, so the result can be compared with the expected text as
    // a whole, such as "ESAHI" for compensation.
    QString r;
    // A letter needs both halves: the kind must exist for the item and its bit must read back as
    // set. Bonus has no overtime kind, so even with 255 written it gives "ESPAXHI", without the O.
    const std::pair<bool, char> kinds[] = {
        { a->GetHasEPF() && a->GetContribToEPF(), 'E' },
        { a->GetHasSOCSO() && a->GetContribToSOCSO(), 'S' },
        { a->GetHasPCB_Normal() && a->GetContribToPCB_Normal(), 'P' },
        { a->GetHasPCB_Additional() && a->GetContribToPCB_Additional(), 'A' },
        { a->GetHasOvertime() && a->GetContribToOvertime(), 'O' },
        { a->GetHasEA() && a->GetContribToEA(), 'X' },
        { a->GetHasHRDF() && a->GetContribToHRDF(), 'H' },
        { a->GetHasEIS() && a->GetContribToEIS(), 'I' },
    };
    // The order of the array fixes the order of the letters. Moving an entry would break every
    // expected text that holds both letters concerned.
    for (const auto& [on, letter] : kinds)
        if (on)
            r += QChar::fromLatin1(letter);
    return r;
}

// One expected row for each kind of item. The rows drive the construction test, the interface test
// and the catalog test, so a new kind added here is checked by all three.
struct TFamilyCase {
    // Two-letter key in the catalog. The catalog test skips the rows where it is empty.
    const char* code; // "" for members outside the catalog
    // Creates the item in the tests and is also compared with the class the catalog returns for
    // the code.
    TPayrollItemClass cls;
    // The interface that tells this kind from the others. Rows may share it: EE and ER both name
    // IPI_EPF.
    TIntfId intf;
    // Either 1 or -1. It multiplies the value, which itself stays positive for deductions too.
    int sign;
    // False only for the tax benefit and the tax deduction, which carry a sign but are left out of
    // the pay totals.
    bool inPay;
    // Exactly what KindsOf returns for the item, with the letters in its order E S P A O X H I, or
    // "-" where the item has no attributes.
    const char* kinds;
    // Whether the item supports IPICode, the user's own code on an item. This is independent of
    // the catalog code: DT is in the catalog, yet a director item is not coded.
    bool coded;
};

// The table is built on the first call and then shared, so callers get a reference to the same
// rows and must not expect a fresh copy.
const std::vector<TFamilyCase>& Family()
{
    // A class can appear in two rows: EE with ER, SE with SR, and IE with IR differ only in the
    // code. Code that compares rows must therefore go by interface or class, not by position.
    static const std::vector<TFamilyCase> cases = {
        { "WA", TPayrollItemClass::Of<TPI_Wages>(), TIntfId::Of<IPI_Wages>(), 1, true, "ESPAOXHI", true },
        { "DT", TPayrollItemClass::Of<TPI_Director>(), TIntfId::Of<IPI_Director>(), 1, true, "ESPAXHI", false },
        { "CO", TPayrollItemClass::Of<TPI_Commission>(), TIntfId::Of<IPI_Commission>(), 1, true, "ESPAOXHI", true },
        { "OT", TPayrollItemClass::Of<TPI_Overtime>(), TIntfId::Of<IPI_Overtime>(), 1, true, "ESPAXHI", true },
        { "BO", TPayrollItemClass::Of<TPI_Bonus>(), TIntfId::Of<IPI_Bonus>(), 1, true, "ESPAXHI", false },
        { "AA", TPayrollItemClass::Of<TPI_Advance_Paid>(), TIntfId::Of<IPI_Advance_Paid>(), 1, true, "-", false },
        { "AD", TPayrollItemClass::Of<TPI_Advance_Deduct>(), TIntfId::Of<IPI_Advance_Deduct>(), -1, true, "-", false },
        { "AL", TPayrollItemClass::Of<TPI_Allowance>(), TIntfId::Of<IPI_Allowance>(), 1, true, "ESPAOXHI", true },
        { "DE", TPayrollItemClass::Of<TPI_Deduction>(), TIntfId::Of<IPI_Deduction>(), -1, true, "ESPAOXHI", true },
        { "CL", TPayrollItemClass::Of<TPI_Claims>(), TIntfId::Of<IPI_Claims>(), 1, true, "-", true },
        { "LO", TPayrollItemClass::Of<TPI_Loan>(), TIntfId::Of<IPI_Loan>(), -1, true, "-", false },
        { "PL", TPayrollItemClass::Of<TPI_PaidLeave>(), TIntfId::Of<IPI_PaidLeave>(), 1, true, "ESPAOXHI", true },
        { "UL", TPayrollItemClass::Of<TPI_UnpaidLeave>(), TIntfId::Of<IPI_UnpaidLeave>(), -1, true, "ESPAOXHI", true },
        { "TP", TPayrollItemClass::Of<TPI_TaxCP38>(), TIntfId::Of<IPI_TaxCP38>(), -1, true, "-", false },
        { "EE", TPayrollItemClass::Of<TPI_EPF>(), TIntfId::Of<IPI_EPF>(), -1, true, "-", false },
        { "EW", TPayrollItemClass::Of<TPI_EPF_Normal>(), TIntfId::Of<IPI_EPF_Normal>(), -1, true, "-", false },
        { "EA", TPayrollItemClass::Of<TPI_EPF_Additional>(), TIntfId::Of<IPI_EPF_Additional>(), -1, true, "-", false },
        { "EB", TPayrollItemClass::Of<TPI_EPF_Bonus>(), TIntfId::Of<IPI_EPF_Bonus>(), -1, true, "-", false },
        { "ED", TPayrollItemClass::Of<TPI_EPF_Director>(), TIntfId::Of<IPI_EPF_Director>(), -1, true, "-", false },
        { "ER", TPayrollItemClass::Of<TPI_EPF>(), TIntfId::Of<IPI_EPF>(), -1, true, "-", false },
        { "SE", TPayrollItemClass::Of<TPI_SOCSO>(), TIntfId::Of<IPI_SOCSO>(), -1, true, "-", false },
        { "SR", TPayrollItemClass::Of<TPI_SOCSO>(), TIntfId::Of<IPI_SOCSO>(), -1, true, "-", false },
        { "PC", TPayrollItemClass::Of<TPI_PCB_Normal>(), TIntfId::Of<IPI_PCB_Normal>(), -1, true, "-", false },
        { "PA", TPayrollItemClass::Of<TPI_PCB_Additional>(), TIntfId::Of<IPI_PCB_Additional>(), -1, true, "-", false },
        { "PB", TPayrollItemClass::Of<TPI_PCB_Bonus>(), TIntfId::Of<IPI_PCB_Bonus>(), -1, true, "-", false },
        { "PD", TPayrollItemClass::Of<TPI_PCB_Director>(), TIntfId::Of<IPI_PCB_Director>(), -1, true, "-", false },
        { "TB", TPayrollItemClass::Of<TPI_Tax_Benefit>(), TIntfId::Of<IPI_Tax_Benefit>(), 1, false, "P", true },
        { "TD", TPayrollItemClass::Of<TPI_Tax_Deduction>(), TIntfId::Of<IPI_Tax_Deduction>(), -1, false, "-", true },
        { "IE", TPayrollItemClass::Of<TPI_EIS>(), TIntfId::Of<IPI_EIS>(), -1, true, "-", false },
        { "IR", TPayrollItemClass::Of<TPI_EIS>(), TIntfId::Of<IPI_EIS>(), -1, true, "-", false },
        { "CP", TPayrollItemClass::Of<TPI_Compensation>(), TIntfId::Of<IPI_Compensation>(), 1, true, "ESAHI", false },
        { "", TPayrollItemClass::Of<TPI_Zakat>(), TIntfId::Of<IPI_Zakat>(), -1, true, "-", false },
        { "", TPayrollItemClass::Of<TPI_Tax_Exempted_Allowance>(), TIntfId::Of<IPI_Tax_Exempted_Allowance>(), -1, true, "-", false },
        { "", TPayrollItemClass::Of<TPI_Tax_Exempted_Compensation>(), TIntfId::Of<IPI_Tax_Exempted_Compensation>(), -1, true, "-", false },
        { "", TPayrollItemClass::Of<TPI_BorneAllowance>(), TIntfId::Of<IPI_BorneAllowance>(), 1, true, "ESPAOXHI", true },
    };
    return cases;
}

// Creates each kind through its class reference, as the catalog does, and checks the item against
// its row. The class and the item must agree on the sign, so a caller can ask the class without
// creating anything.
TEST(MYPayItems, EveryKindHasItsSignPayRuleAndAttributeKinds)
{
    for (const auto& c : Family()) {
        // Names the row in a failure message. The interface name is needed because several rows
        // have no code.
        SCOPED_TRACE(std::string(c.code) + " " + c.intf.Name());
        const IPayrollItemPtr item = c.cls.Create(5000_cur);
        EXPECT_TRUE(c.intf.IsSupportedBy(item));
        EXPECT_EQ(c.cls.GetSign(), c.sign);
        EXPECT_EQ(item->Sign(), c.sign);
        // The value is kept as given, whatever the sign of the kind. Only GetSignValue applies it:
        // a deduction of 5000 gives 5000 * -1 = -5000.
        EXPECT_EQ(item->GetValue(), 5000_cur);
        EXPECT_EQ(item->GetSignValue(), 5000_cur * c.sign);
        EXPECT_EQ(item->IncludeInPay(), c.inPay);
        // Supports returns a pointer, so it is turned into a bool before being compared with the
        // flag.
        EXPECT_EQ(bool(Supports<IPICode>(item)), c.coded);
        // A new item contributes to nothing until its flags are set.
        if (auto a = Supports<IMY_PayrollItemAttributes>(item->GetAttributes())) {
            // Must run before KindsOf, which switches on all the flags of this same item.
            EXPECT_EQ(a->GetContribAttr(), 0);
        }
        // Stays last in the loop, because the call changes the item's contribution flags.
        EXPECT_EQ(KindsOf(item), QString::fromLatin1(c.kinds));
    }
}

// Compares every row with every other, so an interface that one kind inherits by accident from
// another shows up with both names in the message.
TEST(MYPayItems, KindsAreNotConfused)
{
    // Each item supports its own kind's interface and none of the others'.
    for (const auto& owner : Family()) {
        const IPayrollItemPtr item = owner.cls.Create(1_cur);
        // Rows with the same interface are skipped by comparing the interfaces. Skipping only the
        // row itself would fail on ER while testing EE, as both are the same class.
        for (const auto& other : Family())
            if (!(other.intf == owner.intf)) {
                EXPECT_FALSE(other.intf.IsSupportedBy(item)) << owner.intf.Name() << " supports " << other.intf.Name();
            }
    }
    // Employee and employer shares are one class.
    EXPECT_TRUE(Supports<IPI_EPF>(TPayrollItemClass::Of<TPI_EPF>().Create(1_cur)));
    // A normal EPF item is a kind of its own and not a special case of EPF, so looking for IPI_EPF
    // does not find it.
    EXPECT_FALSE(Supports<IPI_EPF>(std::make_shared<TPI_EPF_Normal>(1_cur)));
}

// New items start from these values, and the kinds differ: wages take their rate from the value
// passed in, while an allowance starts with rate 0. Work units start at 1 in both.
TEST(MYPayItems, ConstructionDefaults)
{
    auto wages = std::make_shared<TPI_Wages>(3000_cur);
    // The constructor argument serves twice, as the value and as the rate: 3000 at 1 work unit.
    EXPECT_EQ(wages->GetRate(), TBcd::Parse(u"3000"));
    EXPECT_EQ(wages->GetWorkUnit(), TBcd(1));
    EXPECT_EQ(wages->GetTimeInMinute(), TBcd(0));
    EXPECT_EQ(wages->GetToDateContrib()->GetValue(), 0_cur);
    EXPECT_TRUE(wages->GetDescription().isEmpty() && wages->GetUOM().isEmpty() && wages->GetCode().isEmpty());

    auto allowance = std::make_shared<TPI_Allowance>(200_cur);
    // Unlike wages, the 200 passed in becomes the value only, and the rate stays 0 until it is
    // set.
    EXPECT_EQ(allowance->GetRate(), TBcd(0));
    EXPECT_EQ(allowance->GetWorkUnit(), TBcd(1));
    EXPECT_EQ(allowance->GetTimeInMinute(), TBcd(0));
    EXPECT_EQ(allowance->GetAllowanceType(), at_None);
    EXPECT_TRUE(allowance->GetTaxCode().isEmpty());

    auto deduction = std::make_shared<TPI_Deduction>(40_cur);
    EXPECT_EQ(deduction->GetWorkUnit(), TBcd(1));
    EXPECT_EQ(deduction->GetDeductionType(), dt_None);
    EXPECT_EQ(deduction->GetDeductionAttr(), da_None);

    auto bonus = std::make_shared<TPI_Bonus>(1000_cur);
    EXPECT_FALSE(bonus->GetArrear());
    EXPECT_EQ(bonus->GetPayYear(), 0);
    EXPECT_EQ(bonus->GetTransKey(), 0);
    // No rate is a null pointer and not a rate of 0, so readers have to test it before use.
    EXPECT_EQ(bonus->GetEE_EPFRate(), nullptr);
    EXPECT_EQ(std::make_shared<TPI_PCB_Bonus>(1_cur)->GetRefKey(), 0);

    // Every item has its own to-date value object.
    auto a = std::make_shared<TPI_EPF>(0_cur), b = std::make_shared<TPI_EPF>(0_cur);
    // Compares the pointers. Two items sharing one object would mix their to-date amounts, which
    // the 12 set on the first item below would reveal on the second.
    EXPECT_NE(a->GetToDateContrib(), b->GetToDateContrib());
    a->GetToDateContrib()->SetValue(12_cur);
    EXPECT_EQ(a->GetToDateContrib()->GetValue(), 12_cur);
    EXPECT_EQ(b->GetToDateContrib()->GetValue(), 0_cur);
}

// Writes each property and reads it back. The values differ from the defaults, so a setter that
// does nothing cannot pass.
TEST(MYPayItems, OwnDataIsKept)
{
    auto wages = std::make_shared<TPI_Wages>(0_cur);
    // Trailing zeros do not matter for equality: 12.50000000 reads back equal to 12.5.
    wages->SetRate(TBcd::Parse(u"12.50000000"));
    wages->SetWorkUnit(TBcd::Parse(u"7.5"));
    wages->SetTimeInMinute(TBcd(450));
    wages->SetUOM("H");
    wages->SetDescription("Basic");
    wages->SetCode("DAILY");
    EXPECT_EQ(wages->GetRate(), TBcd::Parse(u"12.5"));
    EXPECT_EQ(wages->GetWorkUnit(), TBcd::Parse(u"7.5"));
    EXPECT_EQ(wages->GetTimeInMinute(), TBcd(450));
    EXPECT_EQ(wages->GetUOM(), QStringLiteral("H"));
    EXPECT_EQ(wages->GetDescription(), QStringLiteral("Basic"));
    EXPECT_EQ(wages->GetCode(), QStringLiteral("DAILY"));

    auto director = std::make_shared<TPI_Director>(0_cur);
    director->SetArrear(true);
    director->SetPayYear(2023);
    // 1 << 33 is 8589934592, which does not fit in 32 bits, so a key narrowed anywhere on the way
    // would fail here. The cast comes first because shifting a plain 32-bit int that far is
    // undefined.
    director->SetTransKey(int64_t(1) << 33);
    director->SetWages(4500_cur);
    director->SetTaxCategory("C2.K");
    director->SetEE_EPFRate(TValuePercent::New(11_cur));
    EXPECT_TRUE(director->GetArrear());
    EXPECT_EQ(director->GetPayYear(), 2023);
    EXPECT_EQ(director->GetTransKey(), int64_t(1) << 33);
    EXPECT_EQ(director->GetWages(), 4500_cur);
    EXPECT_EQ(director->GetTaxCategory(), QStringLiteral("C2.K"));
    // The rate is held as a general value, so it has to be cast to the percentage interface before
    // its number can be read.
    EXPECT_EQ(IntfCast<IValuePercent>(director->GetEE_EPFRate())->GetValue(), 11_cur);

    auto benefit = std::make_shared<TPI_Tax_Benefit>(0_cur);
    benefit->SetRef1("R1");
    benefit->SetRef2("R2");
    EXPECT_EQ(benefit->GetRef1() + benefit->GetRef2(), QStringLiteral("R1R2"));
}

// The count of 31 together with a lookup of every coded row proves the catalog holds these codes
// and no more. A new catalog code needs both a family row and a new count.
TEST(MYPayItemCatalog, HoldsExactlyTheThirtyOneCodes)
{
    const auto catalog = TMY_Payroll::GetPayrollItemCatalog();
    EXPECT_EQ(catalog, TMY_Payroll::GetPayrollItemCatalog()); // one shared catalog
    EXPECT_EQ(catalog->Count(), 31);
    for (const auto& c : Family()) {
        if (!*c.code)
            continue;
        SCOPED_TRACE(c.code);
        // Stops the test at a missing code, so the lookup after it always has a key to find.
        ASSERT_TRUE(catalog->ContainsKey(QString::fromLatin1(c.code)));
        EXPECT_EQ(catalog->GetValue(QString::fromLatin1(c.code)), c.cls);
    }
    EXPECT_EQ(catalog->GetValue("EE"), catalog->GetValue("ER"));
    EXPECT_EQ(catalog->GetValue("SE"), catalog->GetValue("SR"));
    EXPECT_EQ(catalog->GetValue("IE"), catalog->GetValue("IR"));
    // The shared classes above are deliberate pairs only: the normal EPF share EW has its own
    // class and must not equal EE.
    EXPECT_FALSE(catalog->GetValue("EE") == catalog->GetValue("EW"));
    // Keys are case-sensitive, so "wa" is not found although "WA" is.
    for (const char* notACode : { "ZA", "NP", "HR", "WH", "TX", "wa", "" })
        EXPECT_FALSE(catalog->ContainsKey(QString::fromLatin1(notACode))) << notACode;
}

// A stored row holds a signed amount, while an item holds a positive value and a separate sign.
// Rebuilding multiplies by the sign, so DE with -150 becomes a deduction of 150.
TEST(MYPayItemCatalog, RebuildsItemsFromStoredRows)
{
    const struct {
        const char* type;
        Currency amount;
        int contribAttr;
        const char* code;
        Currency value;
        // Bits of kinds the item lacks are dropped. BO loses overtime, 255 - 32 = 223. CP loses
        // normal PCB, EA and overtime, 255 - 4 - 8 - 32 = 211. TB keeps normal PCB alone, 4.
        int readBack; // ContribAttr the item keeps; -1: no attributes
        // True where the item supports IPICode. For the others the code passed in has nowhere to
        // go.
        bool keepsCode;
    } rows[] = {
        { "WA", 3000_cur, 39, "BASIC", 3000_cur, 39, true },
        { "DE", -150_cur, 5, "LOAN1", 150_cur, 5, true },       // deductions are stored negative
        { "BO", 1000.555_cur, 255, "", 1000.55_cur, 223, false }, // no overtime kind; value cut to sen
        { "CL", 80_cur, 255, "TRAVEL", 80_cur, -1, true },      // claims count for no contribution
        { "CP", 20000_cur, 255, "", 20000_cur, 211, false },
        { "TB", 500_cur, 255, "TB.1000", 500_cur, 4, true },
        { "SE", -24.75_cur, 0, "", 24.75_cur, -1, false },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        const auto item = TMY_Payroll::NewPayrollItem(QString::fromLatin1(r.type), r.amount, r.contribAttr, QString::fromLatin1(r.code));
        EXPECT_EQ(item->GetValue(), r.value);
        // Is must answer true for the wages row alone, so it tells the classes apart and does not
        // merely report that a class is present.
        EXPECT_EQ(TMY_Payroll::GetPayrollItemCatalog()->GetValue(QString::fromLatin1(r.type)).Is<TPI_Wages>(), QLatin1String(r.type) == u"WA");
        const auto a = Supports<IMY_PayrollItemAttributes>(item->GetAttributes());
        // -1 stands for an item without attributes, which keeps it apart from an item whose flags
        // are all off and read 0.
        EXPECT_EQ(a ? a->GetContribAttr() : -1, r.readBack);
        const auto coded = Supports<IPICode>(item);
        EXPECT_EQ(coded ? coded->GetCode() : QString(), r.keepsCode ? QString::fromLatin1(r.code) : QString());
    }
    // A type missing from the catalog raises an error instead of returning a null item, so callers
    // need no null check but must expect the exception.
    EXPECT_THROW(TMY_Payroll::NewPayrollItem("NP", 1_cur, 0, ""), EKeyNotFound);
}

// Only items that report IncludeInPay enter the totals. The benefit of 500 does not raise the
// gross pay and the tax deduction of 200 does not raise the deductions.
TEST(MYPayItems, TaxBenefitAndTaxDeductionStayOutOfPay)
{
    // A payroll object of the model (the items are all the test touches).
    class TPayrollUnderTest : public TPayroll {
    public:
        TPayrollUnderTest()
            : TPayroll(nullptr, nullptr)
        {
        }
    };
    auto p = std::make_shared<TPayrollUnderTest>();
    p->GetPayrollItems()->Add(std::make_shared<TPI_Wages>(3000_cur));
    p->GetPayrollItems()->Add(std::make_shared<TPI_Tax_Benefit>(500_cur));
    p->GetPayrollItems()->Add(std::make_shared<TPI_Tax_Deduction>(200_cur));
    p->GetPayrollItems()->Add(std::make_shared<TPI_Deduction>(100_cur));
    p->GetPayrollItems()->Add(std::make_shared<TPI_Advance_Deduct>(50_cur));
    EXPECT_EQ(p->GetGrossPay(), 3000_cur);
    // 100 of deduction plus 50 of advance recovered. The total is positive, although both items
    // have the sign -1.
    EXPECT_EQ(p->GetGrossDeduct(), 150_cur);
    // Gross pay less gross deductions: 3000 - 150 = 2850.
    EXPECT_EQ(p->GetNetPay(), 2850_cur);
}

} // namespace
