// The pay sheet of the 2008 layout on a sheet built in memory: the two items
// of each bonus and director-fee row (the payment with its remuneration and
// its PCB keyed by the row's TransKey), what a new amount, a typed PCB and a
// cancelled edit do to them and to the totals, and the main record's PCB and
// other-pay sums.

#include <gtest/gtest.h>

#include "BO.Catalog.h"
#include "Package.h"
#include "PaySheet.Calculator.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Trans.BO.MY2008.Impl.h"
#include "Payroll.Trans.BO.PS.Fixture.h"
#include "Payroll.Trans.BO.PS.Info.h"

namespace {

// The sheet's Dirty rule asks for the calculator of the pay year: a stand-in
// here, which counts its runs and changes nothing.
int PS2008Calculations = 0;
// Drives a 2008 pay sheet over rows built in memory and follows each change from a detail row
// through its cached pay items to the totals of the main record. The sheet finds its calculator by
// pay year, so this counting class is registered for 2008 and leaves all figures to the row rules.
// T2008PaySheet supplies the payroll run and the row classes, and New2008Rows the stored records.
// The item tests put the main record into edit first, then reach items by the row's GUID and the
// interface wanted. The run counter is global and is set to 0 before each test.
class TPS2008CalculatorStandIn final : public TPaySheetCalculator {
public:
    void CalculateAll(const std::shared_ptr<IBO_PS>&) override { ++PS2008Calculations; }
};
// The second function undoes the first for the same year, so both lists of years must stay equal.
const TRegistrationUnit kPS2008CalculatorStandIn([] { TPaySheetCalculatorFactory::Register({ 2008 }, { PaySheetCalculatorClassOf<TPS2008CalculatorStandIn>() }); },
    [] { TPaySheetCalculatorFactory::UnRegister({ 2008 }); });

// A 2008 sheet of March 2008 whose details are the 2008 row classes; its
// payroll's run is set here instead of loaded.
class T2008PaySheet : public TBO_PS_2008 {
public:
    using TBO_PS_2008::TBO_PS_2008;

protected:
    // Fills in the whole of March, cut-off day included, and hands the run to the payroll
    // directly. The base version is not called, so nothing is looked up for it.
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override
    {
        const auto run = TPayrollFrequencyItem::New();
        run->SetPayrollYear(2008);
        run->SetPayrollMonth(3);
        run->SetCutOffDay(31);
        run->SetCalcDateFrom(TDateTime::EncodeDate(2008, 3, 1));
        run->SetCalcDateTo(TDateTime::EncodeDate(2008, 3, 31));
        payroll->SetFrequency(run);
    }
    // The names are compared without regard to case. A detail other than these three becomes a
    // plain TBO, so its rows bring no pay item behaviour of their own into the tests.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        if (name.compare(QLatin1String("D_Bonus"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_Bonus_2008>(store);
        if (name.compare(QLatin1String("D_Director"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_Director_2008>(store);
        if (name.compare(QLatin1String("D_ProcessInfo"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_ProcessInfo>(store);
        return std::make_shared<TBO>(store);
    }
};

// One row of each kind as the run stored it: a bonus of 1,000.00 with PCB
// 90.00 (key 501) and a fee of 2,000.00 with PCB 300.00 (key 502).
IMemDataSetPtr New2008Rows()
{
    auto rows = NewPaySheetRows({ "EB", "ED", "PB", "PD", "BF", "DF" });
    // The same year the counting calculator is registered under; another year here would not lead
    // to it.
    rows->Detail("D_ProcessInfo")->SetValue("PayYear", 2008);
    const struct {
        const char* Detail;
        const char* GUID;
        int64_t TransKey;
        Currency Amount, PCB;
    } stored[] = { { "D_Bonus", "{BO1}", 501, 1000_cur, 90_cur }, { "D_Director", "{DT1}", 502, 2000_cur, 300_cur } };
    for (const auto& s : stored) {
        auto d = rows->Detail(QLatin1String(s.Detail));
        d->Append();
        d->SetValue("GUID", QString::fromLatin1(s.GUID));
        d->SetValue("TransKey", s.TransKey);
        d->SetValue("Amount", s.Amount);
        d->SetValue("PCBAmount", s.PCB);
        // Deliberately not the sheet's 2008, so a test can tell that the remuneration takes its
        // year from the row.
        d->SetValue("PayYear", 2007);
        // Set to true so that the false expected of the item shows the flag is not carried over,
        // instead of merely matching a default.
        d->SetValue("Arrear", true);
        // The rate is stored as text with its percent sign; the item gives it back as a value of
        // 11.
        d->SetValue("EE_EPFRate", QStringLiteral("11%"));
        d->SetValue("TaxCategory", QStringLiteral("KA2"));
        d->SetValue("Wages", 3000_cur);
        d->SetValue("EPF", true);
        d->SetValue("PCB", true);
        d->Post();
    }
    // Turns the appended rows into stored ones, so the sheet opens on existing records and a later
    // cancel has amounts to go back to.
    rows->MergeChangeLog();
    return rows;
}

// A new fixture object is made for each test, so the sheet and its rows start fresh every time,
// unlike the global counter.
class PaySheet2008Test : public ::testing::Test {
protected:
    std::shared_ptr<T2008PaySheet> PS = std::make_shared<T2008PaySheet>(TDataStore::New(New2008Rows()));

    void SetUp() override { PS2008Calculations = 0; }
    IBOPtr Detail(const char* name) { return PS->Find(QLatin1String(name)); }
    // The same object seen through its cursor interface, which the tests use to move, edit, post
    // and cancel; fields are still read and set through the business object.
    static IDataStoreControllerPtr Cursor(const IBOPtr& bo) { return IntfCast<IDataStoreController>(bo); }
    // Reads a field of the main record, not a sum worked out here, so it shows what the sheet
    // itself has kept up to date.
    Currency Total(const char* field) { return PS->GetFieldValue(QLatin1String(field)).AsCurrency(); }
    void Edit() { Cursor(PS)->Edit(); }
};

// What a bonus row and a fee row differ in.
struct T2008Kind {
    const char* Detail;
    const char* GUID;
    // Both items of a row are cached under the same GUID, so the interface is what tells the
    // payment from its PCB.
    TIntfId Payment, PCB;
    const char* PaymentTotal;
    const char* PCBTotal;
};
const T2008Kind k2008Kinds[] = {
    { "D_Bonus", "{BO1}", TIntfId::Of<IPI_Bonus>(), TIntfId::Of<IPI_PCB_Bonus>(), "BO", "PB" },
    { "D_Director", "{DT1}", TIntfId::Of<IPI_Director>(), TIntfId::Of<IPI_PCB_Director>(), "DT", "PD" },
};

} // namespace

TEST_F(PaySheet2008Test, EachStoredRowGivesThePaymentWithItsRemunerationAndItsPCBKeyedByTransKey)
{
    Edit();
    const struct {
        const char* GUID;
        int64_t Key;
        Currency Amount, PCB;
    } expected[] = { { "{BO1}", 501, 1000_cur, 90_cur }, { "{DT1}", 502, 2000_cur, 300_cur } };
    // The expected figures are matched to the kinds by position, so both arrays must keep the
    // bonus first and the fee second.
    for (size_t i = 0; i < std::size(k2008Kinds); ++i) {
        const T2008Kind& k = k2008Kinds[i];
        SCOPED_TRACE(k.Detail);
        std::vector<IPayrollItemPtr> items;
        // The walk visits the items of the whole sheet and keeps those of one row in cache order,
        // which is what lets the checks below rely on the payment coming first.
        PS->ForEachCacheItem([&](const QString& key, const IPayrollItemPtr& item) {
            if (key == QLatin1String(k.GUID))
                items.push_back(item);
        });
        ASSERT_EQ(items.size(), 2u);
        // The payment first, then its PCB.
        ASSERT_TRUE(k.Payment.IsSupportedBy(items[0]));
        ASSERT_TRUE(k.PCB.IsSupportedBy(items[1]));
        EXPECT_EQ(items[0]->GetValue(), expected[i].Amount);
        const auto info = IntfCast<IPI_Remuneration_Info>(items[0]);
        EXPECT_EQ(info->GetTransKey(), expected[i].Key);
        EXPECT_EQ(info->GetPayYear(), 2007);
        EXPECT_EQ(info->GetTaxCategory(), "KA2");
        EXPECT_EQ(info->GetWages(), 3000_cur);
        EXPECT_EQ(IntfCast<IValuePercent>(info->GetEE_EPFRate())->GetValue(), 11_cur);
        EXPECT_FALSE(info->GetArrear()); // 2008 knows no arrears
        EXPECT_EQ(items[1]->GetValue(), expected[i].PCB);
        EXPECT_EQ(IntfCast<IPI_RefKey_Provider>(items[1])->GetRefKey(), expected[i].Key);
    }
    // The payments count for contributions by the row's switches.
    EXPECT_EQ(PS->GetPayroll()->GetPayrollItems()->Count(), 4);
}

TEST_F(PaySheet2008Test, ANewRowGetsItsPCBItemOf0WithItsPaymentAndMakesTheSheetDirty)
{
    Edit();
    for (const T2008Kind& k : k2008Kinds) {
        SCOPED_TRACE(k.Detail);
        // Both are cleared again for each kind; otherwise the bonus row would already have made
        // the sheet dirty and the fee row's check would prove nothing.
        PS->SetDirty(false);
        PS2008Calculations = 0;
        const IBOPtr rows = Detail(k.Detail);
        Cursor(rows)->Append();
        rows->SetFieldValue("Amount", TVariant(500_cur));
        // The test never sets a GUID: it is read back from the appended row and is the key the two
        // new items are found under.
        const QString guid = rows->GetFieldValue("GUID").AsString();
        const IPayrollItemPtr pcb = PS->GetPayrollItem(guid, k.PCB);
        ASSERT_TRUE(pcb);
        EXPECT_EQ(pcb->GetValue(), Currency());
        // Keyed by the row's TransKey (a provisional one until the save).
        EXPECT_EQ(IntfCast<IPI_RefKey_Provider>(pcb)->GetRefKey(), rows->GetFieldValue("TransKey").AsInt64());
        EXPECT_EQ(PS->GetPayrollItem(guid, k.Payment)->GetValue(), 500_cur);
        Cursor(rows)->Post();
        // The stored row counts as well: 1,000 + 500 = 1,500 for the bonus and 2,000 + 500 = 2,500
        // for the fee.
        EXPECT_EQ(Total(k.PaymentTotal), (k.PaymentTotal == QLatin1String("BO") ? 1000_cur : 2000_cur) + 500_cur);
        EXPECT_TRUE(PS->GetDirty());
        EXPECT_GE(PS2008Calculations, 1); // the sheet asked for its recalculation
        // One payment and one PCB item for the row, however often its amount changed.
        int items = 0;
        // A true comparison adds 1, so this counts the items held under the new row's key; a
        // payment added again instead of replaced would give more than 2.
        PS->ForEachCacheItem([&](const QString& key, const IPayrollItemPtr&) { items += key == guid; });
        EXPECT_EQ(items, 2);
    }
}

TEST_F(PaySheet2008Test, ATypedPCBAmountMovesThePCBTotalWithoutMakingTheSheetDirty)
{
    Edit();
    for (const T2008Kind& k : k2008Kinds) {
        SCOPED_TRACE(k.Detail);
        PS->SetDirty(false);
        const IBOPtr rows = Detail(k.Detail);
        // The stored row is the first one, and the GUID in the table is that row's, so the cursor
        // must stand on it before the edit.
        Cursor(rows)->First();
        Cursor(rows)->Edit();
        rows->SetFieldValue("PCBAmount", TVariant(95.5_cur));
        EXPECT_EQ(PS->GetPayrollItem(QLatin1String(k.GUID), k.PCB)->GetValue(), 95.5_cur);
        EXPECT_EQ(Total(k.PCBTotal), 95.5_cur);
        // Checked before the post, so it is the typing itself that must leave the sheet clean. The
        // totals have moved by then, from 90 and 300 to 95.50 each, which gives the 191 below.
        EXPECT_FALSE(PS->GetDirty());
        Cursor(rows)->Post();
    }
    EXPECT_EQ(PS->GetTotalPCB(), 191_cur);
}

TEST_F(PaySheet2008Test, ACancelledEditGivesBothItemsTheirStoredAmountsBack)
{
    Edit();
    for (const T2008Kind& k : k2008Kinds) {
        SCOPED_TRACE(k.Detail);
        const IBOPtr rows = Detail(k.Detail);
        Cursor(rows)->First();
        Cursor(rows)->Edit();
        // Read after the edit begins but before anything is typed, so these are the stored amounts
        // that the cancel has to bring back.
        const Currency amount = rows->GetFieldValue("Amount").AsCurrency();
        const Currency pcb = rows->GetFieldValue("PCBAmount").AsCurrency();
        rows->SetFieldValue("Amount", TVariant(amount + 1_cur));
        rows->SetFieldValue("PCBAmount", TVariant(pcb + 1_cur));
        // Items and total have already followed the typed amounts, so the cancel must reach beyond
        // the row: the cached items return to 1,000 and 90, or 2,000 and 300, and the payment
        // total with them.
        Cursor(rows)->Cancel();
        EXPECT_EQ(PS->GetPayrollItem(QLatin1String(k.GUID), k.Payment)->GetValue(), amount);
        EXPECT_EQ(PS->GetPayrollItem(QLatin1String(k.GUID), k.PCB)->GetValue(), pcb);
        EXPECT_EQ(Total(k.PaymentTotal), amount);
    }
}

TEST_F(PaySheet2008Test, TotalPCBAndOtherPayAreTheSumsOfTheirParts)
{
    const struct {
        // Stored amounts go into the rows before the sheet exists, typed ones through the sheet so
        // that its rules run. Stored PL of 50 and typed BorneAllowance of 25 give 75, so a sum
        // must also take in parts that were not typed. In the last case CP of 1,000 stays out of
        // OtherPay, and the typed 30 replaces the stored 25.
        std::vector<std::pair<const char*, Currency>> Stored, Typed;
        const char* Total;
        Currency Expected;
    } cases[] = {
        { {}, { { "PC", 80_cur }, { "PB", 120_cur }, { "PD", Currency() } }, "TotalPCB", 200_cur },
        { {}, { { "PB", 10_cur }, { "PD", 5_cur }, { "PC", 1_cur } }, "TotalPCB", 16_cur },
        { { { "PL", 50_cur } }, { { "BorneAllowance", 25_cur } }, "OtherPay", 75_cur },
        { { { "BorneAllowance", 25_cur }, { "CP", 1000_cur } }, { { "OtherPay", Currency() }, { "BorneAllowance", 30_cur } }, "OtherPay", 30_cur },
    };
    for (const auto& c : cases) {
        const auto rows = New2008Rows();
        for (const auto& [field, amount] : c.Stored)
            rows->SetValue(QLatin1String(field), amount);
        rows->MergeChangeLog();
        // Takes the place of the fixture's sheet, so each case starts from its own rows and Total
        // reads the new sheet.
        PS = std::make_shared<T2008PaySheet>(TDataStore::New(rows));
        for (const auto& [field, amount] : c.Typed)
            PS->SetFieldValue(QLatin1String(field), TVariant(amount));
        EXPECT_EQ(Total(c.Total), c.Expected) << c.Total;
    }
    // The 2008 main record carries no additional PCB.
    EXPECT_EQ(PS->DataStore()->Rows()->FindField("PA"), nullptr);
}

TEST(PaySheet2008Loaders, TheFifteenLoadersOfTheLayoutWithThe2008FeeAndBonusLoaders)
{
    // The using declaration makes the protected CreateCatalog public in this local class, so the
    // test can look at the catalog itself instead of asking the factory for one loader at a time.
    class TOpenCatalog : public TLoad_PI_Factory_2008 {
    public:
        using TLoad_PI_Factory_2008::CreateCatalog;
    };
    const auto catalog = TOpenCatalog().CreateCatalog();
    EXPECT_EQ(catalog.Pairs().size(), 15u);
    TLoad_PIClass cls = nullptr;
    // Loaders are plain function pointers, so comparing addresses is enough to show that bonus and
    // director rows get the 2008 versions.
    for (const auto& [intf, loader] : catalog.Pairs()) {
        if (intf == TIntfId::Of<IBO_Bonus>()) {
            EXPECT_EQ(loader, &NewLoad_PIOf<TLoad_PI_BO_2008>);
        }
        if (intf == TIntfId::Of<IBO_Director>()) {
            EXPECT_EQ(loader, &NewLoad_PIOf<TLoad_PI_DT_2008>);
        }
        // Remembers that the loop met at least one of the two kinds. If neither were in the
        // catalog, the comparisons above would never run, and the check after the loop would fail
        // on the null.
        if (intf == TIntfId::Of<IBO_Bonus>() || intf == TIntfId::Of<IBO_Director>())
            cls = loader;
    }
    EXPECT_NE(cls, nullptr);
}
