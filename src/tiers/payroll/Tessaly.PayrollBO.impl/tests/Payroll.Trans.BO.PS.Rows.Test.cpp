// The pay sheet's item rows on a pay sheet built in memory: what a new, an
// edited, a deleted and a cancelled row does to the item cache, the kind's
// total and Dirty, and the statutory rows' defaults. The sheet has no
// main-record rules of its own here: Dirty is only a flag the test reads.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "BO.Catalog.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Trans.BO.LoadPI.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"
#include "Payroll.Trans.BO.MY2009.LoadPI.h"
#include "Payroll.Trans.BO.PS.Fixture.h"
#include "Payroll.Trans.BO.PS.Info.h"
#include "Payroll.Trans.BO.PS.Rules.h"
#include "Payroll.Trans.BO.PS.Rows.h"
#include "Payroll.Trans.BO.PS.h"

namespace {

// A pay sheet of March 2024 (calculation period 1 to 31 March, cut-off day
// 31) with the item catalogs of the 2009 layouts, whose details are the row
// classes by name; its payroll's run is set here instead of loaded.
class TRowsPaySheet : public TBO_PS {
public:
    using TBO_PS::TBO_PS;
    ILoad_PI_FactoryPtr NewLoad_PI_Factory() override { return std::make_shared<TLoad_PI_Factory_2009>(); }
    IPI_FactoryPtr NewPI_Factory() override { return std::make_shared<TPI_Factory_2009>(); }

protected:
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override
    {
        const auto run = TPayrollFrequencyItem::New();
        run->SetPayrollYear(2024);
        run->SetPayrollMonth(3);
        run->SetCutOffDay(31);
        run->SetCalcDateFrom(TDateTime::EncodeDate(2024, 3, 1));
        run->SetCalcDateTo(TDateTime::EncodeDate(2024, 3, 31));
        payroll->SetFrequency(run);
    }
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        static const std::vector<std::pair<const char*, TBOClass>> classes {
            { "D_Wages", &NewBOOf<TBO_PSD_Wages> },
            { "D_Allowance", &NewBOOf<TBO_PSD_Allowance> },
            { "D_Overtime", &NewBOOf<TBO_PSD_Overtime> },
            { "D_Commission", &NewBOOf<TBO_PSD_Commission> },
            { "D_Claim", &NewBOOf<TBO_PSD_Claim> },
            { "D_PaidLeave", &NewBOOf<TBO_PSD_PaidLeave> },
            { "D_Director", &NewBOOf<TBO_PSD_Director> },
            { "D_Bonus", &NewBOOf<TBO_PSD_Bonus> },
            { "D_BorneAllowance", &NewBOOf<TBO_PSD_BorneAllowance> },
            { "D_Loan", &NewBOOf<TBO_PSD_Loan> },
            { "D_Deduction", &NewBOOf<TBO_PSD_Deduction_2009> },
            { "D_CP38", &NewBOOf<TBO_PSD_CP38> },
            { "D_UnpaidLeave", &NewBOOf<TBO_PSD_UnpaidLeave> },
            { "D_AdvancePaid", &NewBOOf<TBO_PSD_AdvancePaid> },
            { "D_AdvanceDeduct", &NewBOOf<TBO_PSD_AdvanceDeduct> },
            { "D_Compensation", &NewBOOf<TBO_PSD_Compensation> },
            { "D_EE", &NewBOOf<TBO_PSD_EE> },
            { "D_ER", &NewBOOf<TBO_PSD_ER> },
            { "D_SE", &NewBOOf<TBO_PSD_SE> },
            { "D_SR", &NewBOOf<TBO_PSD_SR> },
            { "D_PC", &NewBOOf<TBO_PSD_PC> },
            { "D_ProcessInfo", &NewBOOf<TBO_PSD_ProcessInfo> },
            { "D_PT_Info", &NewBOOf<TBO_PSD_Info> },
            { "D_PT_Info_Child", &NewBOOf<TBO_PSD_Child> },
        };
        for (const auto& [n, cls] : classes)
            if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return cls(store);
        return TBO_PS::NewDetailBO(name, store);
    }
};

class PaySheetRowsTest : public ::testing::Test {
protected:
    std::shared_ptr<TBO_PS> PS = std::make_shared<TRowsPaySheet>(TDataStore::New(NewPaySheetRows()));

    IBOPtr Detail(const char* name) { return PS->Find(QLatin1String(name)); }
    static IDataStoreControllerPtr Cursor(const IBOPtr& bo) { return IntfCast<IDataStoreController>(bo); }
    // A new row of the detail with its amount, posted; Dirty cleared after,
    // as a recalculation would.
    IBOPtr AddRow(const char* detail, Currency amount)
    {
        const IBOPtr rows = Detail(detail);
        Cursor(rows)->Append();
        rows->SetFieldValue("Amount", TVariant(amount));
        Cursor(rows)->Post();
        ClearDirty();
        return rows;
    }
    void ClearDirty() { PS->SetFieldValue("Dirty", TVariant(false)); }
    Currency Total(const char* field) { return PS->GetFieldValue(QLatin1String(field)).AsCurrency(); }
    // The cache and the payroll's item list hold the same items.
    void ExpectCacheMatchesPayroll()
    {
        const IPayrollItemsPtr items = PS->GetPayroll()->GetPayrollItems();
        int cached = 0;
        PS->ForEachCacheItem([&](const QString&, const IPayrollItemPtr& item) {
            ++cached;
            EXPECT_GE(items->IndexOf(item), 0);
        });
        EXPECT_EQ(cached, items->Count());
    }
};

// ---- New rows ---------------------------------------------------------------------------

TEST_F(PaySheetRowsTest, ANewRowTakesTheSheetsRunAndIdentityAndSetsDirty)
{
    const IBOPtr rows = Detail("D_Commission");
    Cursor(rows)->Append();
    const auto row = IntfCast<IBO_PayrollItem>(rows);
    EXPECT_EQ(row->GetEmployee(), "E1");
    EXPECT_EQ(rows->GetFieldValue("PRKey").AsInt64(), 7);
    EXPECT_EQ(row->GetProject(), "P1");
    EXPECT_EQ(row->GetJob(), "J1");
    EXPECT_EQ(row->GetTask(), "T1");
    EXPECT_EQ(row->GetPostDate(), TDateTime::EncodeDate(2024, 3, 31));
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(row->GetGUID()).hasMatch()) << row->GetGUID().toStdString();
    EXPECT_TRUE(PS->GetDirty());
    // Posted at once and put back into edit: the row is there before the
    // user types, and its item is cached at 0.
    EXPECT_EQ(rows->DataStore()->Rows()->RecordCount(), 1);
    EXPECT_TRUE(Cursor(rows)->IsEditing());
    ASSERT_NE(PS->GetPayrollItem(row->GetGUID(), TIntfId::Of<IPI_Commission>()), nullptr);

    // A second row has an identity of its own.
    Cursor(rows)->Append();
    EXPECT_NE(row->GetGUID(), QString());
    Cursor(rows)->First();
    const QString first = row->GetGUID();
    Cursor(rows)->Next();
    EXPECT_NE(row->GetGUID(), first);
}

// The advance deducted and the borne allowance are the run's: a new one is
// not posted on creation.
TEST_F(PaySheetRowsTest, OnlyTheRunsOwnKindsAreNotPostedWhenNew)
{
    for (const char* detail : { "D_Wages", "D_Allowance", "D_Overtime", "D_Commission", "D_Claim", "D_PaidLeave", "D_Loan", "D_Deduction", "D_CP38",
             "D_UnpaidLeave", "D_AdvancePaid", "D_Compensation", "D_AdvanceDeduct", "D_BorneAllowance" }) {
        SCOPED_TRACE(detail);
        const IBOPtr rows = Detail(detail);
        Cursor(rows)->Append();
        const bool runsOwn = QByteArray(detail) == "D_AdvanceDeduct" || QByteArray(detail) == "D_BorneAllowance";
        EXPECT_EQ(Cursor(rows)->IsInserting(), runsOwn);
        Cursor(rows)->Cancel();
    }
}

// ---- Cache and totals --------------------------------------------------------------------

struct TKindCase {
    const char* Detail;
    const char* Total;
    TIntfId Item;
};

const TKindCase kKinds[] = {
    { "D_Wages", "WA", TIntfId::Of<IPI_Wages>() },
    { "D_Allowance", "AL", TIntfId::Of<IPI_Allowance>() },
    { "D_Overtime", "OT", TIntfId::Of<IPI_Overtime>() },
    { "D_Commission", "CO", TIntfId::Of<IPI_Commission>() },
    { "D_Claim", "CL", TIntfId::Of<IPI_Claims>() },
    { "D_PaidLeave", "PL", TIntfId::Of<IPI_PaidLeave>() },
    { "D_AdvancePaid", "AA", TIntfId::Of<IPI_Advance_Paid>() },
    { "D_Loan", "LO", TIntfId::Of<IPI_Loan>() },
    { "D_Deduction", "DE", TIntfId::Of<IPI_Deduction>() },
    { "D_CP38", "TP", TIntfId::Of<IPI_TaxCP38>() },
    { "D_UnpaidLeave", "UL", TIntfId::Of<IPI_UnpaidLeave>() },
    { "D_AdvanceDeduct", "AD", TIntfId::Of<IPI_Advance_Deduct>() },
    { "D_BorneAllowance", "BorneAllowance", TIntfId::Of<IPI_BorneAllowance>() },
    { "D_Compensation", "CP", TIntfId::Of<IPI_Compensation>() },
};

// Add, change, remove: the kind's total is the sum of its rows' items, the
// cache and the payroll hold the same items, and no other total moves.
TEST_F(PaySheetRowsTest, EveryKindKeepsItsTotalAndTheCacheInStep)
{
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.Detail);
        const IBOPtr rows = AddRow(k.Detail, 500_cur);
        const QString firstGuid = rows->GetFieldValue("GUID").AsString();
        AddRow(k.Detail, 120.5_cur);
        EXPECT_EQ(Total(k.Total), 620.5_cur);
        EXPECT_EQ(PS->SumOf(k.Item), 620.5_cur);
        ExpectCacheMatchesPayroll();

        // An edit of the first row moves its item, not a new one.
        Cursor(rows)->First();
        rows->SetFieldValue("Amount", TVariant(450_cur));
        Cursor(rows)->Post();
        EXPECT_EQ(Total(k.Total), 570.5_cur);
        EXPECT_EQ(PS->GetPayrollItem(firstGuid)->GetValue(), 450_cur);

        // A deleted row takes its item along.
        Cursor(rows)->First();
        Cursor(rows)->Delete();
        EXPECT_EQ(PS->GetPayrollItem(firstGuid), nullptr);
        EXPECT_EQ(Total(k.Total), 120.5_cur);
        ExpectCacheMatchesPayroll();
    }
    EXPECT_EQ(Total("WA"), 120.5_cur);
    EXPECT_EQ(Total("DT"), Currency());
    EXPECT_EQ(Total("BO"), Currency());
}

// Dirty: an edited amount sets it, except the employer's borne allowance; a
// deleted row sets it.
TEST_F(PaySheetRowsTest, AChangedOrDeletedRowAsksForARecalculation)
{
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.Detail);
        const IBOPtr rows = AddRow(k.Detail, 100_cur);
        rows->SetFieldValue("Amount", TVariant(150_cur));
        EXPECT_EQ(PS->GetDirty(), QByteArray(k.Detail) != "D_BorneAllowance");
        Cursor(rows)->Post();
        ClearDirty();
        Cursor(rows)->Delete();
        EXPECT_TRUE(PS->GetDirty());
        ClearDirty();
    }
}

// Typing into a new allowance row: its item takes the amount, AL rises, the
// wages stay.
TEST_F(PaySheetRowsTest, ANewAllowanceRowRaisesTheAllowanceTotalOnly)
{
    AddRow("D_Wages", 3000_cur);
    const IBOPtr rows = Detail("D_Allowance");
    Cursor(rows)->Append();
    rows->SetFieldValue("Amount", TVariant(500_cur));
    EXPECT_EQ(Total("AL"), 500_cur);
    EXPECT_EQ(Total("WA"), 3000_cur);
    EXPECT_EQ(PS->GetPayrollItem(rows->GetFieldValue("GUID").AsString())->GetValue(), 500_cur);
}

// The sheet's total is written while the row is held: the row stays as the
// user left it (not posted, not put into edit), whatever the row's state.
TEST_F(PaySheetRowsTest, WritingTheTotalLeavesTheRowBeingEntered)
{
    const IBOPtr rows = Detail("D_AdvanceDeduct");
    Cursor(rows)->Append();
    rows->SetFieldValue("Amount", TVariant(80_cur));
    EXPECT_TRUE(Cursor(rows)->IsInserting());
    EXPECT_FALSE(rows->IsUpdating());
    EXPECT_EQ(Total("AD"), 80_cur);
}

// ---- Cancel --------------------------------------------------------------------------------

TEST_F(PaySheetRowsTest, CancellingAnEditPutsTheItemAndTheTotalBack)
{
    const IBOPtr rows = AddRow("D_Overtime", 100_cur);
    const QString guid = rows->GetFieldValue("GUID").AsString();
    rows->SetFieldValue("Amount", TVariant(150_cur));
    EXPECT_EQ(Total("OT"), 150_cur);
    EXPECT_TRUE(PS->GetDirty());
    Cursor(rows)->Cancel();
    EXPECT_EQ(PS->GetPayrollItem(guid)->GetValue(), 100_cur);
    EXPECT_EQ(Total("OT"), 100_cur);
}

// A cancelled new row leaves the cache without its item, and the total as it
// was before the row.
TEST_F(PaySheetRowsTest, CancellingANewRowDropsItsItem)
{
    AddRow("D_AdvanceDeduct", 40_cur);
    const IBOPtr rows = Detail("D_AdvanceDeduct");
    Cursor(rows)->Append();
    const QString guid = rows->GetFieldValue("GUID").AsString();
    rows->SetFieldValue("Amount", TVariant(60_cur));
    EXPECT_EQ(Total("AD"), 100_cur);
    Cursor(rows)->Cancel();
    EXPECT_EQ(PS->GetPayrollItem(guid), nullptr);
    EXPECT_EQ(Total("AD"), 40_cur);
    EXPECT_EQ(rows->DataStore()->Rows()->RecordCount(), 1);
    ExpectCacheMatchesPayroll();
}

// What a kind adds to its item comes back with a cancel too.
TEST_F(PaySheetRowsTest, CancellingAnEditRestoresTheKindsOwnItemData)
{
    const IBOPtr allowance = AddRow("D_Allowance", 10_cur);
    allowance->SetFieldValue("TaxCode", TVariant(QStringLiteral("TA01")));
    Cursor(allowance)->Post();
    allowance->SetFieldValue("TaxCode", TVariant(QStringLiteral("TA02")));
    const auto item = IntfCast<IPI_Allowance>(PS->GetPayrollItem(allowance->GetFieldValue("GUID").AsString()));
    EXPECT_EQ(item->GetTaxCode(), "TA02");
    Cursor(allowance)->Cancel();
    EXPECT_EQ(item->GetTaxCode(), "TA01");

    const IBOPtr deduction = AddRow("D_Deduction", 10_cur);
    const auto dItem = IntfCast<IPI_Deduction>(PS->GetPayrollItem(deduction->GetFieldValue("GUID").AsString()));
    deduction->SetFieldValue("DeductionType", TVariant(int(dt_Zakat)));
    EXPECT_EQ(dItem->GetDeductionType(), dt_Zakat);
    Cursor(deduction)->Cancel();
    EXPECT_EQ(dItem->GetDeductionType(), TDeductionType(deduction->GetFieldValue("DeductionType").AsInteger()));
}

// ---- Switches, codes, employee ------------------------------------------------------------

TEST_F(PaySheetRowsTest, ASwitchChangedByTheUserMovesTheItemAndSetsDirty)
{
    const IBOPtr rows = AddRow("D_Wages", 2000_cur);
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(PS->GetPayrollItem(rows->GetFieldValue("GUID").AsString())->GetAttributes());
    rows->SetFieldValue("EPF", TVariant(false));
    EXPECT_FALSE(attributes->GetContribToEPF());
    EXPECT_TRUE(PS->GetDirty());
    // PCB on turns PA off, and the item follows both.
    rows->SetFieldValue("PA", TVariant(true));
    EXPECT_TRUE(attributes->GetContribToPCB_Additional());
    EXPECT_FALSE(attributes->GetContribToPCB_Normal());
    Cursor(rows)->Post();
    ClearDirty();

    // Inside an update of the row (a rule or the calculator setting several
    // fields) the item is left alone.
    rows->BeginUpdate();
    rows->SetFieldValue("SOCSO", TVariant(false));
    EXPECT_TRUE(attributes->GetContribToSOCSO());
    EXPECT_FALSE(PS->GetDirty());
    rows->EndUpdate();

    EXPECT_THROW(rows->SetFieldValue("ContribAttr", TVariant(0)), EUserError);
}

TEST_F(PaySheetRowsTest, CodeTaxCodeAndDeductionTypeFollowIntoTheItem)
{
    const IBOPtr claim = AddRow("D_Claim", 50_cur);
    claim->SetFieldValue("Code", TVariant(QStringLiteral("MEAL")));
    const auto item = PS->GetPayrollItem(claim->GetFieldValue("GUID").AsString());
    EXPECT_EQ(IntfCast<IPICode>(item)->GetCode(), "MEAL");

    const IBOPtr allowance = AddRow("D_Allowance", 50_cur);
    allowance->SetFieldValue("TaxCode", TVariant(QStringLiteral("TA07")));
    EXPECT_EQ(IntfCast<IPI_Allowance>(PS->GetPayrollItem(allowance->GetFieldValue("GUID").AsString()))->GetTaxCode(), "TA07");
    EXPECT_TRUE(PS->GetDirty());
}

TEST_F(PaySheetRowsTest, ARowBelongsToTheSheetsEmployee)
{
    for (const char* detail : { "D_Wages", "D_Claim", "D_Loan", "D_Compensation", "D_EE" }) {
        SCOPED_TRACE(detail);
        const IBOPtr rows = Detail(detail);
        Cursor(rows)->Append();
        try {
            rows->SetFieldValue("Employee", TVariant(QStringLiteral("E2")));
            ADD_FAILURE() << "another employee was taken";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), LoadResString(rc_YouAreNotAllowedToChangeEmployeeCode));
        }
        EXPECT_EQ(rows->GetFieldValue("Employee").AsString(), "E1");
        // Letter case counts: the code is compared exactly.
        EXPECT_THROW(rows->SetFieldValue("Employee", TVariant(QStringLiteral("e1"))), EUserError);
        EXPECT_NO_THROW(rows->SetFieldValue("Employee", TVariant(QStringLiteral("E1"))));
        Cursor(rows)->Cancel();
    }
}

// ---- The run's period ---------------------------------------------------------------------

// The pay month cut at the run's cut-off day: 21 February to 20 March of a
// common year is 28 days, the calendar month (cut-off 31) 31.
TEST_F(PaySheetRowsTest, OvertimeAndLeaveCountTheRunsPayMonth)
{
    const auto run = PS->GetPayroll()->GetFrequency();
    run->SetPayrollYear(2023);
    run->SetPayrollMonth(3);
    const struct {
        int CutOff;
        int Days;
    } cases[] = { { 20, 28 }, { 31, 31 } };
    for (const auto& c : cases) {
        run->SetCutOffDay(c.CutOff);
        EXPECT_EQ(std::dynamic_pointer_cast<TBO_PSD_Overtime>(Detail("D_Overtime"))->GetDaysBetweenStartAndEndDate(), c.Days) << c.CutOff;
        EXPECT_EQ(std::dynamic_pointer_cast<TBO_PSD_PaidLeave>(Detail("D_PaidLeave"))->GetDaysBetweenStartAndEndDate(), c.Days) << c.CutOff;
        EXPECT_EQ(std::dynamic_pointer_cast<TBO_PSD_UnpaidLeave>(Detail("D_UnpaidLeave"))->GetDaysBetweenStartAndEndDate(), c.Days) << c.CutOff;
    }
    TDateTime start, end;
    std::dynamic_pointer_cast<TBO_PSD_Overtime>(Detail("D_Overtime"))->GetDateRange(start, end);
    EXPECT_EQ(start, TDateTime::EncodeDate(2024, 3, 1));
    EXPECT_EQ(end, TDateTime::EncodeDate(2024, 3, 31));
}

// The overtime base of a pay-sheet row: the payroll's items that count for
// overtime, typed by kind; a kind the base has no type for is left out.
TEST_F(PaySheetRowsTest, TheOvertimeBaseIsThePayrollsOvertimeItems)
{
    const IBOPtr wages = AddRow("D_Wages", 3000_cur);
    wages->SetFieldValue("Code", TVariant(QStringLiteral("BASIC")));
    wages->SetFieldValue("OT", TVariant(true));
    Cursor(wages)->Post();
    const IBOPtr deduction = AddRow("D_Deduction", 100_cur);
    deduction->SetFieldValue("Code", TVariant(QStringLiteral("LATE")));
    deduction->SetFieldValue("OT", TVariant(true));
    Cursor(deduction)->Post();
    const IBOPtr allowance = AddRow("D_Allowance", 200_cur);
    allowance->SetFieldValue("OT", TVariant(false));
    Cursor(allowance)->Post();
    // A bonus counting for overtime has no type in the base.
    const auto bonus = std::make_shared<TPI_Bonus>(900_cur);
    IntfCast<IMY_PayrollItemAttributes>(bonus->GetAttributes())->SetContribToOvertime(true);
    PS->AddPayrollItem("{BONUS}", bonus);

    auto base = TMemDataSet::New("Base");
    base->AddFields({ PSFieldDef("PIType", TFieldType::String), PSFieldDef("PICode", TFieldType::String), PSFieldDef("Amount", TFieldType::Decimal, 4),
        PSFieldDef("IsDefault", TFieldType::Boolean) });
    std::dynamic_pointer_cast<TBO_PSD_Overtime>(Detail("D_Overtime"))->GetOTContrib(base);
    QStringList got;
    for (base->First(); !base->Eof(); base->Next())
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(base->FieldByName("PIType")->AsString(), base->FieldByName("PICode")->AsString(), base->FieldByName("Amount")->AsCurrency().ToString())
                   .arg(base->FieldByName("IsDefault")->AsBoolean());
    EXPECT_EQ(got, QStringList({ "WA BASIC 3000 0", "DE LATE -100 0" }));
}

// Leave rows read the payroll's wages and allowances instead of the
// database.
TEST_F(PaySheetRowsTest, LeaveRowsReadTheWagesAndAllowancesOfThePayroll)
{
    AddRow("D_Wages", 3000_cur);
    AddRow("D_Wages", 250_cur);
    const IBOPtr allowance = AddRow("D_Allowance", 120_cur);
    allowance->SetFieldValue("Code", TVariant(QStringLiteral("TRAVEL")));
    Cursor(allowance)->Post();
    const auto leave = std::dynamic_pointer_cast<TBO_PSD_PaidLeave>(Detail("D_PaidLeave"));
    EXPECT_EQ(leave->GetWages(), 3250_cur);
    auto allowances = TMemDataSet::New("AL");
    allowances->AddFields(
        { PSFieldDef("PICode", TFieldType::String), PSFieldDef("Amount", TFieldType::Decimal, 4), PSFieldDef("IsDefault", TFieldType::Boolean) });
    leave->GetAllowance(allowances);
    ASSERT_EQ(allowances->RecordCount(), 1);
    allowances->First();
    EXPECT_EQ(allowances->FieldByName("PICode")->AsString(), "TRAVEL");
    EXPECT_EQ(allowances->FieldByName("Amount")->AsCurrency(), 120_cur);
    EXPECT_TRUE(allowances->FieldByName("IsDefault")->IsNull());
}

// ---- Statutory rows ----------------------------------------------------------------------

TEST_F(PaySheetRowsTest, StatutoryRowsTakeTheirDefaultsFromTheRunsInformation)
{
    const struct {
        const char* Detail;
        const char* Code;
        const char* Description;
        const char* Field;
        const char* Value;
    } cases[] = {
        { "D_EE", "EE", "EPF", "Rate", "11" }, // "11%": the percentage's number
        { "D_ER", "ER", "EPF", "Rate", "250" }, // an amount as it stands
        { "D_SE", "SE", "SOCSO", "SocsoType", "2" },
        { "D_SR", "SR", "SOCSO", "SocsoType", "2" },
        { "D_PC", "", "PCB", "TaxCategory", "3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Detail);
        const IBOPtr rows = Detail(c.Detail);
        Cursor(rows)->Append();
        EXPECT_TRUE(rows->GetFieldValue("AutoPost").AsBoolean());
        EXPECT_EQ(rows->GetFieldValue("Code").AsString(), QLatin1String(c.Code));
        EXPECT_EQ(rows->GetFieldValue("Description").AsString(), QLatin1String(c.Description));
        EXPECT_EQ(rows->GetFieldValue(QLatin1String(c.Field)).AsString(), QLatin1String(c.Value));
        // They keep no item: the calculator writes them.
        EXPECT_EQ(PS->GetPayrollItem(rows->GetFieldValue("GUID").AsString()), nullptr);
        Cursor(rows)->Cancel();
    }
}

// ---- Compensation and the deduction of 2009 ------------------------------------------------

TEST_F(PaySheetRowsTest, ANewCompensationCountsForAdditionalPCBOnly)
{
    const IBOPtr rows = Detail("D_Compensation");
    Cursor(rows)->Append();
    const auto c = IntfCast<IBO_Compensation>(rows);
    EXPECT_TRUE(c->GetPA());
    EXPECT_FALSE(c->GetEPF() || c->GetSOCSO() || c->GetHRDF() || c->GetEIS());
}

TEST_F(PaySheetRowsTest, CompensationRowsSumIntoCP)
{
    AddRow("D_Compensation", 5000_cur);
    AddRow("D_Compensation", 1000_cur);
    EXPECT_EQ(Total("CP"), 6000_cur);
    // A compensation row being entered sets Dirty by its amount too.
    const IBOPtr rows = Detail("D_Compensation");
    Cursor(rows)->Append();
    ClearDirty();
    rows->SetFieldValue("Amount", TVariant(1_cur));
    EXPECT_TRUE(PS->GetDirty());
}

TEST_F(PaySheetRowsTest, CompensationFlagsBecomeItemAttributes)
{
    const IBOPtr rows = AddRow("D_Compensation", 5000_cur);
    const auto item = PS->GetPayrollItem(rows->GetFieldValue("GUID").AsString());
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    rows->SetFieldValue("EPF", TVariant(true));
    EXPECT_TRUE(attributes->GetContribToEPF());
    EXPECT_TRUE(PS->GetDirty());
    rows->SetFieldValue("PA", TVariant(false));
    EXPECT_FALSE(attributes->GetContribToPCB_Additional());
    Cursor(rows)->Post();

    // Inside an update of the row the item is left alone.
    rows->BeginUpdate();
    rows->SetFieldValue("HRDF", TVariant(true));
    EXPECT_FALSE(attributes->GetContribToHRDF());
    rows->EndUpdate();

    // A cancelled edit gives the item the row's flags back.
    rows->SetFieldValue("SOCSO", TVariant(true));
    EXPECT_TRUE(attributes->GetContribToSOCSO());
    Cursor(rows)->Cancel();
    EXPECT_FALSE(attributes->GetContribToSOCSO());
    EXPECT_TRUE(attributes->GetContribToEPF());

    EXPECT_THROW(rows->SetFieldValue("ContribAttr", TVariant(1)), EUserError);
}

// Changing a deduction's zakat marking asks for a recalculation even when
// the row is not being edited.
TEST_F(PaySheetRowsTest, TheZakatMarkingOfADeductionSetsDirty)
{
    const IBOPtr rows = AddRow("D_Deduction", 30_cur);
    rows->SetFieldValue("Zakat", TVariant(true));
    EXPECT_TRUE(PS->GetDirty());
    Cursor(rows)->Post();
    ClearDirty();
    rows->BeginUpdate();
    rows->SetFieldValue("Zakat", TVariant(false));
    rows->EndUpdate();
    EXPECT_TRUE(PS->GetDirty());
}

// ---- Children of the run ------------------------------------------------------------------

// A child the pay run wrote is locked: no field of its relief changes and it
// cannot be deleted. A child the user adds is his to change.
TEST_F(PaySheetRowsTest, AChildThePayRunWroteIsLocked)
{
    const IBOPtr children = Detail("D_PT_Info_Child");
    Cursor(children)->First();
    for (const auto& [field, value] : { std::pair<const char*, TVariant> { "TaxCode", TVariant(QStringLiteral("TC.2000")) }, { "Rate", TVariant(0.5_cur) },
             { "RefKey", TVariant(int64_t(502)) } }) {
        SCOPED_TRACE(field);
        try {
            children->SetFieldValue(QLatin1String(field), value);
            ADD_FAILURE() << "a locked child was changed";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), LoadResString(rc_RecordPostedFromPayrollProcess_EditIsNotAllowed));
        }
    }
    Cursor(children)->Cancel();
    EXPECT_EQ(children->GetFieldValue("TaxCode").AsString(), "TC.1000");
    EXPECT_EQ(children->GetFieldValue("Rate").AsCurrency(), 1_cur);
    EXPECT_THROW(Cursor(children)->Delete(), EUserError);
    EXPECT_EQ(children->DataStore()->Rows()->RecordCount(), 1);

    // A new child: the sheet's employee and run, one whole child of the
    // default category, posted at once; its share counts as given.
    Cursor(children)->Append();
    EXPECT_EQ(children->GetFieldValue("Employee").AsString(), "E1");
    EXPECT_EQ(children->GetFieldValue("PRKey").AsInt64(), 7);
    EXPECT_FALSE(children->GetFieldValue("AutoPost").AsBoolean());
    EXPECT_EQ(children->DataStore()->Rows()->RecordCount(), 2);
    children->SetFieldValue("Rate", TVariant(0.5_cur));
    EXPECT_EQ(children->GetFieldValue("NumOfChildren").AsCurrency(), 0.5_cur);
    Cursor(children)->Post();
    Cursor(children)->Delete();
    EXPECT_EQ(children->DataStore()->Rows()->RecordCount(), 1);
}

// ---- With the sheet's rules on the totals ---------------------------------------------------

// The same sheet with the main-record rules of the totals the rows write:
// a total typed on the main record rewrites its detail; the advance
// deducted is never typed; the loan total refuses rows the loan module
// posted.
class TRulesPaySheet : public TRowsPaySheet {
public:
    using TRowsPaySheet::TRowsPaySheet;

protected:
    void CreateRules(IRules& rules) override
    {
        rules.Add("WA", std::make_shared<TBO_PS_Rule_PI>("D_Wages"));
        rules.Add("AL", std::make_shared<TBO_PS_Rule_PI>("D_Allowance"));
        rules.Add("LO", std::make_shared<TBO_PS_Rule_LO>());
        rules.Add("LO", std::make_shared<TBO_PS_Rule_PI>("D_Loan"));
        rules.Add("AD", std::make_shared<TBO_PS_Rule_AD>());
    }
};

class PaySheetRowsWithRulesTest : public PaySheetRowsTest {
protected:
    PaySheetRowsWithRulesTest() { PS = std::make_shared<TRulesPaySheet>(TDataStore::New(NewPaySheetRows())); }
    QStringList WagesRows()
    {
        QStringList out;
        const IBOPtr rows = Detail("D_Wages");
        for (Cursor(rows)->First(); !Cursor(rows)->Eof(); Cursor(rows)->Next())
            out << QStringLiteral("%1 %2").arg(rows->GetFieldValue("Rate").AsCurrency().ToString(), rows->GetFieldValue("Amount").AsCurrency().ToString());
        return out;
    }
};

// Typing a wages total replaces the rows by one row of that rate and
// amount; typing 0 leaves none. The cache follows the rows each time.
TEST_F(PaySheetRowsWithRulesTest, ATypedTotalReplacesItsRows)
{
    AddRow("D_Wages", 1000_cur);
    AddRow("D_Wages", 200_cur);
    AddRow("D_Wages", 300_cur);
    EXPECT_EQ(Total("WA"), 1500_cur);
    PS->SetFieldValue("WA", TVariant(1600_cur));
    EXPECT_EQ(WagesRows(), QStringList({ "1600 1600" }));
    EXPECT_EQ(Total("WA"), 1600_cur);
    EXPECT_EQ(PS->SumOf(TIntfId::Of<IPI_Wages>()), 1600_cur);
    EXPECT_EQ(PS->GetPayroll()->GetPayrollItems()->Find<IPI_Wages>()->Count(), 1);
    ExpectCacheMatchesPayroll();

    PS->SetFieldValue("WA", TVariant(Currency()));
    EXPECT_EQ(WagesRows(), QStringList());
    EXPECT_EQ(Total("WA"), Currency());
    EXPECT_EQ(PS->GetPayroll()->GetPayrollItems()->Find<IPI_Wages>()->Count(), 0);
    ExpectCacheMatchesPayroll();

    // Another kind's total typed leaves the wages alone.
    AddRow("D_Wages", 800_cur);
    PS->SetFieldValue("AL", TVariant(50_cur));
    EXPECT_EQ(Total("WA"), 800_cur);
    EXPECT_EQ(PS->SumOf(TIntfId::Of<IPI_Allowance>()), 50_cur);
}

// The advance deducted is written by its rows and never typed: a row's
// amount reaches AD, a typed AD is refused and leaves it as it was.
TEST_F(PaySheetRowsWithRulesTest, TheAdvanceDeductedIsWrittenByItsRowsOnly)
{
    const IBOPtr rows = AddRow("D_AdvanceDeduct", 250_cur);
    EXPECT_EQ(Total("AD"), 250_cur);
    try {
        PS->SetFieldValue("AD", TVariant(10_cur));
        ADD_FAILURE() << "a typed AD was taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), LoadResString(rc_AdvanceDeductAlreadyProcessed_EditIsNotAllowed));
    }
    EXPECT_EQ(Total("AD"), 250_cur);
    Cursor(rows)->Delete();
    EXPECT_EQ(Total("AD"), Currency());
}

// A loan total is refused while a row the loan module posted is there; the
// rows stay as they were.
TEST_F(PaySheetRowsWithRulesTest, TheLoanTotalIsRefusedOverRowsOfTheLoanModule)
{
    const IBOPtr rows = AddRow("D_Loan", 300_cur);
    rows->SetFieldValue("HR_LO_TransNo", TVariant(int64_t(42)));
    Cursor(rows)->Post();
    AddRow("D_Loan", 100_cur);
    try {
        PS->SetFieldValue("LO", TVariant(50_cur));
        ADD_FAILURE() << "the loan total was taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), LoadResString(rc_ThereIsRecordPostedFromLoan));
    }
    EXPECT_EQ(rows->DataStore()->Rows()->RecordCount(), 2);
    EXPECT_EQ(Total("LO"), 400_cur);
    EXPECT_EQ(PS->SumOf(TIntfId::Of<IPI_Loan>()), 400_cur);
}

} // namespace
