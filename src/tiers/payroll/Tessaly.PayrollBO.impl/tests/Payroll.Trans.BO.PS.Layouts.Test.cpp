// The bonus, director-fee, benefit-in-kind and relief rows of the pay sheets
// of 2009 and after, and the pay sheets of the 2016, 2019 and 2022 layouts,
// on sheets built in memory: the items each row makes and keeps in step, the
// totals, the pay-year and amount checks, the tax-item lists by year, the
// rows a pay run posted, and the life-insurance checks before a save.

#include <gtest/gtest.h>

#include "BO.Catalog.h"
#include "DB.Connection.h"
#include "Errors.h"
#include "Format.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY2009.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY.h"
#include "Payroll.Trans.BO.MY2009.Bonus.h"
#include "Payroll.Trans.BO.MY2009.TaxItems.h"
#include "Payroll.Trans.BO.MY2016.Rows.h"
#include "Payroll.Trans.BO.MY2019.Impl.h"
#include "Payroll.Trans.BO.MY2022.Impl.h"
#include "Payroll.Trans.BO.PS.Fixture.h"
#include "Payroll.Trans.BO.Rules.MY2016.h"
#include "Payroll.Trans.BO.Rules.MY2019.h"
#include "PaySheet.Calculator.h"

namespace {

// LaySheetRows uses this list twice, to add the fields and to set them to zero. The second split
// keeps empty parts, so names stay one space apart; the space that ends the first literal keeps
// "TotalPCB" and "RE_EPF" from running together.
const char* const kLayMoney = "WA AL OT CO CL PL DT BO AA LO DE TP UL AD BorneAllowance OtherPay GP GD GN AJ NP EE EW ER SE SR IE IR PC TotalPCB "
                              "RE_EPF WF WP WS WI WH CP EA PA AF AP RC TB TD TX XC ZA EB ED PB PD";

// Adds one field per name in a blank-separated list, each with the same type and scale. The
// Latin-1 temporary lives until the AddField call returns, so its character pointer is valid for
// the whole call.
void LayFields(const IMemDataSetPtr& ds, TFieldType type, int scale, const char* names)
{
    for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ds->AddField(PSFieldDef(n.toLatin1().constData(), type, scale));
}

// One employee's sheet of a March run of the pay year: the main record, the
// run and employee information, the statutory rows, the fee, bonus, benefit
// and relief details, and the information the loading reads (empty).
IMemDataSetPtr LaySheetRows(int payYear)
{
    // The main record's money fields, like the decimals of the details below, have four decimals.
    auto main = TMemDataSet::New("Main");
    LayFields(main, TFieldType::Decimal, 4, kLayMoney);
    LayFields(main, TFieldType::Boolean, 0, "Dirty TaxDirty");
    LayFields(main, TFieldType::String, 0, "Employee Name Project Job Task");
    main->AddField(PSFieldDef("PRKey", TFieldType::BigInt));

    auto run = main->AddDetail("D_ProcessInfo");
    LayFields(run, TFieldType::DateTime, 0, "DateFrom DateTo ProcDate");
    LayFields(run, TFieldType::Integer, 0, "PayYear PayMonth CutOffDay ContribAttr ContribAttrEx Attr");
    LayFields(run, TFieldType::Boolean, 0, "IsMonthEnd Dirty");
    LayFields(run, TFieldType::Decimal, 4, "UTDContrib");
    // The Override flags kept here are what the EIS test reads back after it types the amounts, so
    // OverrideIE and OverrideIR have to exist as fields.
    auto info = main->AddDetail("D_PT_Info");
    LayFields(info, TFieldType::String, 0, "Employee DF_EE_EPFRate DF_ER_EPFRate EE_EPFRate ER_EPFRate TaxCategory PaymentMethod");
    LayFields(info, TFieldType::Integer, 0, "SOCSOType STD2009 EISType EISCategory PayType TaxResident");
    LayFields(info, TFieldType::Boolean, 0, "Finalize OverrideEA OverrideER OverrideEW OverrideIE OverrideIR OverridePA OverridePC OverrideSE OverrideSR");
    LayFields(info, TFieldType::Decimal, 4, "RE_Normal_EPF RE_Normal_PCB");
    info->AddField(PSFieldDef("JoinDate", TFieldType::DateTime));
    auto children = main->AddDetail("D_PT_Info_Child");
    LayFields(children, TFieldType::BigInt, 0, "AutoKey RefKey");
    LayFields(children, TFieldType::String, 0, "TaxCode Name Employee");
    LayFields(children, TFieldType::Decimal, 4, "Rate NumOfChildren");
    children->AddField(PSFieldDef("AutoPost", TFieldType::Boolean));
    // These details stay without rows in the tests, so an Employee field is enough to give them a
    // structure that can be opened.
    for (const char* d : { "D_EmpInfo", "D_FixedAL", "D_FixedDE", "D_FixedTB", "D_ToDateContrib", "D_YTD_Tax", "D_YTD_Tax_Deduction", "D_YTD_Opening_Balance",
             "D_YTD_Allowance_TaxCode", "D_ToDate_Allowance_TaxCode", "D_ToDate_Remuneration" })
        main->AddDetail(QLatin1String(d))->AddField(PSFieldDef("Employee", TFieldType::String));
    // This detail needs real columns because the load test of the 2016 sheet stores a relief in
    // it. The variable ends in an underscore because the bare word is a keyword.
    auto auto_ = main->AddDetail("D_ToDate_AutoTrans_TaxDeduction");
    LayFields(auto_, TFieldType::String, 0, "Employee PICode");
    LayFields(auto_, TFieldType::Integer, 0, "Attr");
    LayFields(auto_, TFieldType::Decimal, 4, "Amount");
    // The statutory and the typed details share the common row fields; EPFAmount and Attr are
    // added to each of them here.
    for (const char* d : { "D_EE", "D_ER", "D_SE", "D_SR", "D_PC", "D_Bonus", "D_Director", "D_TaxBenefit", "D_TaxDeduction" }) {
        auto rows = main->AddDetail(QLatin1String(d));
        rows->AddFields(PSRowFields());
        LayFields(rows, TFieldType::Decimal, 4, "EPFAmount");
        LayFields(rows, TFieldType::Integer, 0, "Attr");
    }

    main->Append();
    main->SetValue("Employee", "E1");
    main->SetValue("PRKey", int64_t(7));
    // Each money field starts at zero rather than null, so a total can be compared with a plain
    // Currency from the first test step on.
    for (const QString& n : QString::fromLatin1(kLayMoney).split(QLatin1Char(' ')))
        main->SetValue(n, Currency());
    main->SetValue("Dirty", false);
    main->SetValue("TaxDirty", false);
    // The run's dates follow the pay year passed in: for 2011 they are 1 March 2011 to 31 March
    // 2011, with the processing date on the last day.
    auto r = main->Detail("D_ProcessInfo");
    r->Append();
    r->SetValue("PayYear", payYear);
    r->SetValue("PayMonth", 3);
    r->SetValue("CutOffDay", 31);
    r->SetValue("IsMonthEnd", true);
    r->SetValue("DateFrom", TDateTime::EncodeDate(payYear, 3, 1));
    r->SetValue("DateTo", TDateTime::EncodeDate(payYear, 3, 31));
    r->SetValue("ProcDate", TDateTime::EncodeDate(payYear, 3, 31));
    auto i = main->Detail("D_PT_Info");
    i->Append();
    i->SetValue("Employee", "E1");
    i->SetValue("TaxCategory", "K");
    // The statutory details get one zero row each. The fee, bonus, benefit and relief details stay
    // empty, so a test decides which rows exist there.
    for (const char* d : { "D_EE", "D_ER", "D_SE", "D_SR", "D_PC" }) {
        auto s = main->Detail(QLatin1String(d));
        s->Append();
        s->SetValue("Amount", Currency());
    }
    // Logging starts after the rows are in, and the merge makes them the unchanged base. What a
    // test does later is then a change against stored data, which a Cancel can give back.
    main->SetLogChanges(true);
    main->MergeChangeLog();
    main->First();
    // The server hands the sheet its pay year with the rows.
    main->Params().Set("PayYear", TVariant(payYear));
    return main;
}

// A stored row of a detail, as the server sends it.
void LayStoredRow(const IMemDataSetPtr& main, const char* detail, std::initializer_list<std::pair<const char*, TVariant>> values)
{
    // Employee is written first, so a value in the list could replace it. Post and the merge make
    // the row count as stored instead of newly inserted; call this before the sheet is built over
    // the data, as Open does through its callback.
    auto rows = main->Detail(QLatin1String(detail));
    rows->Append();
    rows->SetValue("Employee", "E1");
    for (const auto& [field, value] : values)
        rows->SetValue(QLatin1String(field), value);
    rows->Post();
    main->MergeChangeLog();
}

// A sheet of a layout with the row objects of its layout; its information
// is cut down to the run, and LoadInfo runs the layout's own loading.
template <class TSheet>
class TLaySheet : public TSheet {
public:
    using TSheet::TSheet;
    // The base's own loading is protected, so this opens it to a test. The qualified call bypasses
    // virtual dispatch; without the qualifier it would land in the cut-down override below and the
    // layout's visitors would not be seen.
    void LoadInfo(const IMY_PayrollPtr& payroll) { TSheet::DoLoadInfo(payroll); }

protected:
    // A virtual call from the sheet gets this version, which gives the payroll the run's visitor
    // and nothing else. Tests that merely open a sheet therefore need no filled year-to-date
    // details.
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override
    {
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ProcessInfo>(this->GetDS(QStringLiteral("D_ProcessInfo"))));
    }
    // Picks the row class for a detail by name, ignoring case. The class decides which field rules
    // run, so a detail left out of the table behaves as a plain row set without the layout's
    // rules.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        // Settled at compile time from the sheet's base classes. The 2019 and 2022 sheets also
        // have the 2016 base, so they take the 2016 bonus and fee rows; the 2012 sheet takes those
        // of 2009.
        constexpr bool y2016 = std::is_base_of_v<IBO_PS_2016Base, TSheet>;
        const std::vector<std::pair<const char*, TBOClass>> classes {
            { "D_Bonus", y2016 ? &NewBOOf<TBO_PSD_Bonus_2016> : &NewBOOf<TBO_PSD_Bonus_2009> },
            { "D_Director", y2016 ? &NewBOOf<TBO_PSD_Director_2016> : &NewBOOf<TBO_PSD_Director_2009> },
            { "D_TaxBenefit", &NewBOOf<TBO_PSD_Tax_Benefit> },
            { "D_TaxDeduction", &NewBOOf<TBO_PSD_Tax_Deduction> },
            { "D_ProcessInfo", &NewBOOf<TBO_PSD_ProcessInfo> },
            { "D_PT_Info", &NewBOOf<TBO_PSD_Info_2009> },
            { "D_PT_Info_Child", &NewBOOf<TBO_PSD_Child> },
            { "D_EE", &NewBOOf<TBO_PSD_EE> },
            { "D_ER", &NewBOOf<TBO_PSD_ER> },
            { "D_SE", &NewBOOf<TBO_PSD_SE> },
            { "D_SR", &NewBOOf<TBO_PSD_SR> },
            { "D_PC", &NewBOOf<TBO_PSD_PC> },
        };
        for (const auto& [n, cls] : classes)
            if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return cls(store);
        // Details without rules of their own here, such as D_EmpInfo or D_FixedAL, get the general
        // row object.
        return std::make_shared<TBO>(store);
    }
};

using TLaySheet2012 = TLaySheet<TBO_PS_2012>;
using TLaySheet2016 = TLaySheet<TBO_PS_2016>;
using TLaySheet2019 = TLaySheet<TBO_PS_2019>;
using TLaySheet2022 = TLaySheet<TBO_PS_2022>;

// Row movement and state changes (Append, Edit, Post, Cancel, Delete) go through this interface.
// It serves the sheet itself as well as its details.
IDataStoreControllerPtr LayCursor(const IBOPtr& bo) { return IntfCast<IDataStoreController>(bo); }

// Compares the text. A plain == on two character pointers would compare addresses, which need not
// match for equal literals.
bool LayIs(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

// The message a step refuses with; empty when it is taken.
QString LayRefusal(const std::function<void()>& step)
{
    // EUserError is the one type turned into a result. Another exception passes through and fails
    // the test, so a crash in a rule cannot pass for a refusal or for an accepted value.
    try {
        step();
    } catch (const EUserError& e) {
        return e.Message();
    }
    return QString();
}

// Stands in for the calculators of the statute years while it lives: a
// recalculation the sheet asks for changes nothing, so the tests see Dirty
// as the rows left it.
class TLayStandInCalculator : public TPaySheetCalculator {
public:
    // Left empty on purpose: a real calculation would rewrite amounts and flags between a test's
    // step and its check.
    void CalculateAll(const std::shared_ptr<IBO_PS>&) override {}
};
// Registration is tied to the object's life, so the registry is restored even when an ASSERT
// leaves a test early. Copying is deleted because each copy's destructor would unregister the same
// key again.
class TLayCalculatorScope {
public:
    TLayCalculatorScope() { TPaySheetCalculatorFactory::Register({ 1900 }, { PaySheetCalculatorClassOf<TLayStandInCalculator>() }); }
    ~TLayCalculatorScope() { TPaySheetCalculatorFactory::UnRegister({ 1900 }); }
    TLayCalculatorScope(const TLayCalculatorScope&) = delete;
    TLayCalculatorScope& operator=(const TLayCalculatorScope&) = delete;
};

template <class TSheetClass>
class LayoutTest : public ::testing::Test {
protected:
    TLayCalculatorScope Calculators;

    // May be called many times in one test: each call builds new rows and a new sheet, so the
    // cases of a table do not see each other's totals or items. The callback runs before the sheet
    // is made, and its rows therefore count as already stored.
    void Open(int payYear, const std::function<void(const IMemDataSetPtr&)>& stored = nullptr)
    {
        Rows = LaySheetRows(payYear);
        if (stored)
            stored(Rows);
        Sheet = std::make_shared<TSheetClass>(TDataStore::New(Rows));
    }
    // Gives the detail object, not a single row. Holders of the same detail share its cursor, so
    // what they read depends on the row it stands on.
    IBOPtr Detail(const char* name) { return Sheet->Find(QLatin1String(name)); }
    Currency Total(const char* field) { return Sheet->GetFieldValue(QLatin1String(field)).AsCurrency(); }
    // Each cached item of the key: its class name and value.
    QStringList ItemsOf(const QString& key)
    {
        // The class name comes from typeid. The common mangling of GCC and Clang puts the length
        // first, so "9TPI_Bonus" loses its digits and reads "TPI_Bonus". The list keeps the
        // cache's order, which some tests compare and others sort away.
        QStringList out;
        for (const auto& [k, item] : Sheet->GetCacheItems())
            if (k == key) {
                QString n = QString::fromLatin1(typeid(*item).name());
                while (!n.isEmpty() && n[0].isDigit())
                    n.remove(0, 1);
                out << QStringLiteral("%1=%2").arg(n, FormatFloat(QStringLiteral("0.00"), Exact(item->GetValue())));
            }
        return out;
    }
    // A new row of the detail, posted; Dirty cleared after, as a
    // recalculation would.
    IBOPtr NewRow(const char* detail, const std::function<void(const IBOPtr&)>& fill = nullptr)
    {
        // The fill step runs between Append and Post, so its values are typed into a row still
        // being entered. Dirty is cleared last; a test that finds it set afterwards knows that its
        // own step set it. The cursor is left on the new row.
        const IBOPtr rows = Detail(detail);
        LayCursor(rows)->Append();
        if (fill)
            fill(rows);
        LayCursor(rows)->Post();
        Sheet->SetFieldValue("Dirty", TVariant(false));
        return rows;
    }
    // Reads the GUID of the row the cursor stands on, which is the key its payroll items are
    // cached under. Move the cursor first if another row is meant.
    QString GUIDOf(const IBOPtr& row) { return row->GetFieldValue("GUID").AsString(); }

    IMemDataSetPtr Rows;
    std::shared_ptr<TSheetClass> Sheet;
};

using Layout2009Test = LayoutTest<TLaySheet2012>;
using Layout2016Test = LayoutTest<TLaySheet2016>;

// ---- Bonus and director-fee rows of 2009 -------------------------------------------------

TEST_F(Layout2009Test, ANewFeeRowBelongsToTheSheetsPayYearAndIsNoArrear)
{
    // The sheet's year is 2011 in both its parameters and its run row, so a new row that shows
    // 2011 took it from the sheet.
    Open(2011);
    const IBOPtr bonus = Detail("D_Bonus");
    // The checks follow Append with no Post, so these are defaults the row gets when it is made
    // and not values filled in on saving.
    LayCursor(bonus)->Append();
    EXPECT_EQ(bonus->GetFieldValue("PayYear").AsInteger(), 2011);
    EXPECT_FALSE(bonus->GetFieldValue("Arrear").AsBoolean());
    EXPECT_EQ(bonus->GetFieldValue("Rate").AsBcd(), TBcd(1));
    const IBOPtr fee = Detail("D_Director");
    LayCursor(fee)->Append();
    EXPECT_EQ(fee->GetFieldValue("PayYear").AsInteger(), 2011);
    EXPECT_FALSE(fee->GetFieldValue("Arrear").AsBoolean());
}

// Two separate rules meet when PayYear is written: a year after the sheet's is refused whatever
// the flags are, and an earlier year is refused when the row is an arrear that also counts for
// normal PCB.
TEST_F(Layout2009Test, APayYearAfterTheSheetsOrAnArrearForNormalPCBIsRefused)
{
    struct TCase {
        const char* Detail;
        bool Arrear, PCB;
        int Year;
        const char* Refusal; // empty: taken
    };
    // The accepted cases mark the limits. An arrear with PCB on passes for 2011 because that is
    // the sheet's own year, and 2010 with PCB on passes as long as the row is no arrear.
    const TCase cases[] = {
        { "D_Bonus", false, true, 2012, "Pay year cannot greater than 2011" },
        { "D_Bonus", true, true, 2010, "Bonus (pay year 2010) cannot contribute to PCB normal" },
        { "D_Bonus", true, false, 2010, "" },
        { "D_Bonus", false, true, 2010, "" },
        { "D_Bonus", true, true, 2011, "" },
        { "D_Director", false, false, 2012, "Pay year cannot greater than 2011" },
        { "D_Director", true, true, 2009, "Director fee (pay year 2009) cannot contribute to PCB normal" },
        { "D_Director", true, false, 2009, "" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 arrear %2 PCB %3 year %4").arg(c.Detail).arg(c.Arrear).arg(c.PCB).arg(c.Year).toStdString());
        Open(2011);
        // The flags go in before the year, because the check under test runs on the write of
        // PayYear and has to find them there. At this point the row still has the sheet's year,
        // 2011, for which both flags may be on.
        const IBOPtr row = NewRow(c.Detail, [&](const IBOPtr& r) {
            r->SetFieldValue("PCB", TVariant(c.PCB));
            r->SetFieldValue("Arrear", TVariant(c.Arrear));
        });
        EXPECT_EQ(LayRefusal([&] { row->SetFieldValue("PayYear", TVariant(c.Year)); }), QLatin1String(c.Refusal));
        // A non-empty message means the write was refused, and the row must then still show 2011:
        // the check has to run before the value is stored.
        EXPECT_EQ(row->GetFieldValue("PayYear").AsInteger(), *c.Refusal ? 2011 : c.Year);
    }
}

// Traced for a bonus of 2010: Amount 1000 gives BO 1000, then EPFAmount 12 gives EB 12 while BO
// stays at 1000 and Dirty stays false. The same 12 on a row of 2011 is refused and the field stays
// zero.
TEST_F(Layout2009Test, EPFAndPCBAmountsAreTakenOnArrearsOnlyAndMoveTheirTotalsWithoutARecalculation)
{
    struct TCase {
        const char* Detail;
        const char* Field;
        const char* Total;
        int RowYear;
        Currency Amount;
        const char* Refusal;
    };
    // The third case matters: zero is accepted on a row of the sheet's own year, so clearing the
    // field or loading a zero does not raise the refusal.
    const TCase cases[] = {
        { "D_Bonus", "EPFAmount", "EB", 2011, 12_cur, "You are not allowed to change EPF amount" },
        { "D_Bonus", "PCBAmount", "PB", 2011, 12_cur, "You are not allowed to change PCB amount" },
        { "D_Bonus", "EPFAmount", "EB", 2011, Currency(), "" },
        { "D_Bonus", "EPFAmount", "EB", 2010, 12_cur, "" },
        { "D_Bonus", "PCBAmount", "PB", 2010, 30.5_cur, "" },
        { "D_Director", "EPFAmount", "ED", 2011, 5_cur, "You are not allowed to change EPF amount" },
        { "D_Director", "EPFAmount", "ED", 2010, 5_cur, "" },
        { "D_Director", "PCBAmount", "PD", 2010, 7_cur, "" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 of %3").arg(c.Detail, c.Field).arg(c.RowYear).toStdString());
        Open(2011);
        // The year is set before the amount under test, because the right to type an EPF or PCB
        // amount depends on the year the row has at that moment.
        const IBOPtr row = NewRow(c.Detail, [&](const IBOPtr& r) {
            r->SetFieldValue("PCB", TVariant(false));
            r->SetFieldValue("PayYear", TVariant(c.RowYear));
            r->SetFieldValue("Amount", TVariant(1000_cur));
        });
        EXPECT_EQ(LayRefusal([&] { row->SetFieldValue(QLatin1String(c.Field), TVariant(c.Amount)); }), QLatin1String(c.Refusal));
        // After a refusal there is no new total and no new item to look for, so the case ends once
        // the field is seen to be unchanged.
        if (*c.Refusal) {
            EXPECT_EQ(row->GetFieldValue(QLatin1String(c.Field)).AsCurrency(), Currency());
            continue;
        }
        EXPECT_EQ(Total(c.Total), c.Amount);
        // NewRow cleared Dirty, so false here shows that the EPF or PCB amount moved its total
        // without asking for a recalculation.
        EXPECT_FALSE(Sheet->GetDirty());
        // The payment keeps its amount; the new item is keyed to the row.
        EXPECT_EQ(Total(LayIs(c.Detail, "D_Bonus") ? "BO" : "DT"), 1000_cur);
        // A zero amount is not expected to leave an item behind, so the search for the item is
        // skipped in that case.
        if (!c.Amount.IsZero()) {
            // The payment, the EPF item and the PCB item share the row's GUID. The interface id
            // from the kind tells them apart in the lookup.
            const auto& kind = LayIs(c.Detail, "D_Bonus") ? PSBonusKind() : PSDirectorKind();
            const TIntfId intf = LayIs(c.Field, "EPFAmount") ? kind.EPF : kind.PCB;
            const auto ref = Supports<IPI_RefKey_Provider>(Sheet->GetPayrollItem(GUIDOf(row), intf));
            // ASSERT stops the test here, since the next lines go through the pointer.
            ASSERT_TRUE(ref);
            // The row was typed and not stored, yet its TransKey must already be set. Two zeros
            // would satisfy the equality below and prove nothing.
            EXPECT_NE(ref->GetRefKey(), 0);
            EXPECT_EQ(ref->GetRefKey(), row->GetFieldValue("TransKey").AsInt64());
        }
    }
}

TEST_F(Layout2009Test, AmountsSetTheirTotalsAndDirtyAndADeletedRowLeavesThem)
{
    Open(2011);
    // The variable holds the detail, not this row. The next NewRow moves the shared cursor, so
    // from then on it refers to the second row, the one of 500.
    const IBOPtr bonus = NewRow("D_Bonus", [](const IBOPtr& r) { r->SetFieldValue("Amount", TVariant(1000_cur)); });
    NewRow("D_Bonus", [](const IBOPtr& r) { r->SetFieldValue("Amount", TVariant(500_cur)); });
    EXPECT_EQ(Total("BO"), 1500_cur);
    // Changes the second row from 500 to 600, so BO goes from 1500 to 1600. Had the cursor still
    // been on the first row, the total would be 1100.
    bonus->SetFieldValue("Amount", TVariant(600_cur));
    EXPECT_EQ(Total("BO"), 1600_cur);
    EXPECT_TRUE(Sheet->GetDirty());
    LayCursor(bonus)->Post();
    // Removes the row of 600, which leaves the first row's 1000 in BO.
    LayCursor(bonus)->Delete();
    EXPECT_EQ(Total("BO"), 1000_cur);
    // The sheet went into edit before the first row was made, so each typed
    // row holds only the payment its amount made; the deleted row's is gone.
    EXPECT_EQ(Sheet->GetPayroll()->GetPayrollItems()->Count(), 1);

    // The order of these writes counts: the row must belong to 2010 before EPFAmount is typed,
    // because a non-zero EPF amount is refused on a row of 2011.
    const IBOPtr fee = NewRow("D_Director", [](const IBOPtr& r) {
        r->SetFieldValue("PCB", TVariant(false));
        r->SetFieldValue("PayYear", TVariant(2010));
        r->SetFieldValue("Amount", TVariant(800_cur));
        r->SetFieldValue("EPFAmount", TVariant(88_cur));
    });
    EXPECT_EQ(Total("DT"), 800_cur);
    EXPECT_EQ(Total("ED"), 88_cur);
    // EW, EA and EB are zero here, so the employee's total is the fee's 88 alone.
    EXPECT_EQ(Total("EE"), 88_cur); // EE := EW + EA + EB + ED
    LayCursor(fee)->Delete();
    EXPECT_EQ(Total("DT"), Currency());
    EXPECT_EQ(Total("ED"), Currency());
}

// A stored row gives three items, the payment first, also with zero EPF and
// PCB; the payment carries what the row relates to.
TEST_F(Layout2009Test, AStoredRowBecomesThePaymentItsEPFAndItsPCB)
{
    struct TCase {
        const char* Detail;
        QStringList Items;
    };
    // The items are listed in the order they are made, and the comparison is not sorted. A change
    // in that order breaks this test.
    const TCase cases[] = {
        { "D_Bonus", { "TPI_Bonus=1000.00", "TPI_EPF_Bonus=0.00", "TPI_PCB_Bonus=0.00" } },
        { "D_Director", { "TPI_Director=1000.00", "TPI_EPF_Director=0.00", "TPI_PCB_Director=0.00" } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Detail);
        // The row is an arrear of 2010 with its own rate, tax category and wages, so each value
        // the payment shows below can be traced to this row and not to the sheet.
        Open(2011, [&](const IMemDataSetPtr& rows) {
            LayStoredRow(rows, c.Detail,
                { { "GUID", TVariant(QStringLiteral("{R1}")) }, { "TransKey", TVariant(int64_t(41)) }, { "Amount", TVariant(1000_cur) },
                    { "EPFAmount", TVariant(Currency()) }, { "PCBAmount", TVariant(Currency()) }, { "PayYear", TVariant(2010) },
                    { "Arrear", TVariant(true) }, { "EE_EPFRate", TVariant(QStringLiteral("11%")) }, { "TaxCategory", TVariant(QStringLiteral("KA2")) },
                    { "Wages", TVariant(3000_cur) }, { "EPF", TVariant(true) } });
        });
        // Stored rows turn into payroll items when the sheet goes into edit. Before this call
        // there would be nothing to find under "{R1}".
        LayCursor(Sheet)->Edit();
        EXPECT_EQ(ItemsOf("{R1}"), c.Items);
        // The GUID alone, with no interface id, must give the payment, although the EPF and PCB
        // items have the same key.
        const IPayrollItemPtr payment = Sheet->GetPayrollItem("{R1}");
        const auto info = IntfCast<IPI_Remuneration_Info>(payment);
        EXPECT_EQ(info->GetTransKey(), 41);
        EXPECT_EQ(info->GetPayYear(), 2010);
        EXPECT_TRUE(info->GetArrear());
        EXPECT_EQ(info->GetTaxCategory(), "KA2");
        EXPECT_EQ(info->GetWages(), 3000_cur);
        ASSERT_TRUE(info->GetEE_EPFRate());
        // The rate is compared through its text, because the row's "11%" and the value made here
        // are two separate objects.
        EXPECT_EQ(info->GetEE_EPFRate()->AsVariant().AsString(), TMY_Payroll::GetEPFValue("11%")->AsVariant().AsString());
        EXPECT_TRUE(IntfCast<IMY_PayrollItemAttributes>(payment->GetAttributes())->GetContribToEPF());
        // Items that do not answer the interface are passed over; those that do must carry the
        // stored row's TransKey, 41.
        for (const auto& [k, item] : Sheet->GetCacheItems())
            if (const auto ref = Supports<IPI_RefKey_Provider>(item)) {
                EXPECT_EQ(ref->GetRefKey(), 41);
            }
    }
}

// The amount lands on the payment, the EPF amount on its own item, in
// whichever order they are typed.
TEST_F(Layout2009Test, TheAmountLandsOnThePaymentWhateverItemCameFirst)
{
    // EPFAmount is typed first here, so the EPF item is already cached under the row's GUID when
    // Amount arrives. Amount must not take that item for the payment and overwrite the 55.
    Open(2011);
    const IBOPtr bonus = Detail("D_Bonus");
    LayCursor(bonus)->Append();
    bonus->SetFieldValue("PCB", TVariant(false));
    bonus->SetFieldValue("PayYear", TVariant(2010));
    bonus->SetFieldValue("EPFAmount", TVariant(55_cur));
    bonus->SetFieldValue("Amount", TVariant(2000_cur));
    QStringList items = ItemsOf(GUIDOf(bonus));
    // Sorted because the cache order follows the order of typing, which this test turns round on
    // purpose. No PCB item appears, since no PCB amount was typed.
    items.sort();
    EXPECT_EQ(items, (QStringList { "TPI_Bonus=2000.00", "TPI_EPF_Bonus=55.00" }));
    EXPECT_EQ(Total("BO"), 2000_cur);
    EXPECT_EQ(Total("EB"), 55_cur);
    // Now both items exist, so this pass covers the update path: the values are replaced, giving
    // 2100 and 56, and no second item is added for either.
    bonus->SetFieldValue("Amount", TVariant(2100_cur));
    bonus->SetFieldValue("EPFAmount", TVariant(56_cur));
    items = ItemsOf(GUIDOf(bonus));
    items.sort();
    EXPECT_EQ(items, (QStringList { "TPI_Bonus=2100.00", "TPI_EPF_Bonus=56.00" }));
    EXPECT_EQ(Total("BO"), 2100_cur);
    EXPECT_EQ(Total("EB"), 56_cur);
}

// Cancel has to undo three things together: the row's fields, the values of its cached items and
// the sheet's totals. For the bonus that is 1000 to 1500 and back, for EPF 40 to 60 and back, for
// PCB 10 to 25 and back.
TEST_F(Layout2009Test, ACancelledEditGivesTheItemsAndTotalsBackTheStoredAmounts)
{
    Open(2011, [](const IMemDataSetPtr& rows) {
        LayStoredRow(rows, "D_Bonus",
            { { "GUID", TVariant(QStringLiteral("{R1}")) }, { "Amount", TVariant(1000_cur) }, { "EPFAmount", TVariant(40_cur) },
                { "PCBAmount", TVariant(10_cur) }, { "PayYear", TVariant(2010) } });
        // The stored totals are written by hand to agree with the stored row. LayStoredRow fills
        // the detail alone, and without these lines the main record would start at zero.
        rows->SetValue("BO", 1000_cur);
        rows->SetValue("EB", 40_cur);
        rows->SetValue("PB", 10_cur);
        rows->MergeChangeLog();
    });
    LayCursor(Sheet)->Edit();
    const IBOPtr bonus = Detail("D_Bonus");
    bonus->SetFieldValue("Amount", TVariant(1500_cur));
    bonus->SetFieldValue("EPFAmount", TVariant(60_cur));
    bonus->SetFieldValue("PCBAmount", TVariant(25_cur));
    EXPECT_EQ(Total("PB"), 25_cur);
    // Cancel is called on the detail, not on the sheet, so the sheet stays in edit and keeps its
    // cached items.
    LayCursor(bonus)->Cancel();
    EXPECT_EQ(ItemsOf("{R1}"), (QStringList { "TPI_Bonus=1000.00", "TPI_EPF_Bonus=40.00", "TPI_PCB_Bonus=10.00" }));
    EXPECT_EQ(Total("BO"), 1000_cur);
    EXPECT_EQ(Total("EB"), 40_cur);
    EXPECT_EQ(Total("PB"), 10_cur);
}

// ---- Benefits in kind and reliefs ---------------------------------------------------------

TEST_F(Layout2009Test, NewBenefitAndReliefRowsTakeTheFirstCodeOfTheSheetYearsList)
{
    Open(2010);
    // No fill step is given, so the code and its description come from the new row itself.
    const IBOPtr benefit = NewRow("D_TaxBenefit");
    EXPECT_FALSE(benefit->GetFieldValue("AutoPost").AsBoolean());
    EXPECT_TRUE(benefit->GetFieldValue("PCB").AsBoolean());
    // The first check ties the default to the year's list, the second pins the code itself, so a
    // reordered list is noticed even though the default would still follow it.
    EXPECT_EQ(benefit->GetFieldValue("Code").AsString(), TaxItemsOfYear(TTaxItemList::Benefit, 2010).front().Id);
    EXPECT_EQ(benefit->GetFieldValue("Code").AsString(), "TB.1000");
    EXPECT_EQ(benefit->GetFieldValue("Description").AsString(), "Motorcar provided");
    const IBOPtr relief = NewRow("D_TaxDeduction");
    EXPECT_FALSE(relief->GetFieldValue("AutoPost").AsBoolean());
    EXPECT_EQ(relief->GetFieldValue("Code").AsString(), TaxItemsOfYear(TTaxItemList::Deduction, 2010).front().Id);
}

// A code missing from the year's list is still accepted: it is shown as typed and has an empty
// description. The match is by exact case, so "zakat" is such a code and gets DeductionAttr 0,
// while "ZAKAT" gets 1.
TEST_F(Layout2009Test, ACodeShowsItsAliasAndGivesItsTextAndZakatMarksExactlyZAKAT)
{
    struct TCase {
        const char* Detail;
        const char* Code;
        const char* Shown;
        const char* Description;
        int DeductionAttr; // reliefs only
    };
    const TCase cases[] = {
        { "D_TaxBenefit", "TB.2000", "Furnishing", "Household furnishings, apparatus and appliances", 0 },
        { "D_TaxBenefit", "TB.9999", "TB.9999", "", 0 },
        { "D_TaxDeduction", "ZAKAT", "ZAKAT", "Zakat", 1 },
        { "D_TaxDeduction", "zakat", "zakat", "", 0 },
        { "D_TaxDeduction", "TD.1000", "Parent Medical", "Medical treatment, special needs and carer expenses for parents (limited to RM5,000)", 0 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        Open(2010);
        const IBOPtr row = NewRow(c.Detail);
        // The row already has the default code and its text from NewRow. An unknown code must
        // therefore clear the old description, not just fail to set a new one.
        row->SetFieldValue("Code", TVariant(QLatin1String(c.Code)));
        EXPECT_EQ(row->GetDisplayText("Code"), QLatin1String(c.Shown));
        EXPECT_EQ(row->GetFieldValue("Description").AsString(), QLatin1String(c.Description));
        if (LayIs(c.Detail, "D_TaxDeduction")) {
            EXPECT_EQ(row->GetFieldValue("DeductionAttr").AsInteger(), c.DeductionAttr);
            // The payroll item is made when the row is, so a later change of code must reach the
            // item too. An unlisted code goes to it unchanged.
            EXPECT_EQ(Supports<IPICode>(Sheet->GetPayrollItem(GUIDOf(row)))->GetCode(), QLatin1String(c.Code));
        }
    }
}

// The first stored row is marked AutoPost and is locked; the second has no such mark and stands
// for a row the user entered. Both are stored before the sheet opens.
TEST_F(Layout2009Test, AReliefThePayRunPostedIsWrittenOnlyUnderOverride)
{
    Open(2011, [](const IMemDataSetPtr& rows) {
        LayStoredRow(rows, "D_TaxDeduction",
            { { "GUID", TVariant(QStringLiteral("{T1}")) }, { "Code", TVariant(QStringLiteral("TD.8000")) }, { "Attr", TVariant(1) },
                { "Amount", TVariant(12.5_cur) }, { "AutoPost", TVariant(true) } });
        LayStoredRow(rows, "D_TaxDeduction", { { "GUID", TVariant(QStringLiteral("{T2}")) }, { "Code", TVariant(QStringLiteral("TD.1000")) } });
    });
    LayCursor(Sheet)->Edit();
    const IBOPtr relief = Detail("D_TaxDeduction");
    // The refusals below are about the current row, so the cursor is put on the posted relief
    // explicitly.
    LayCursor(relief)->First();
    EXPECT_EQ(LayRefusal([&] { relief->SetFieldValue("Amount", TVariant(20_cur)); }), "This record posted from payroll process, edit is not allowed");
    EXPECT_EQ(LayRefusal([&] { relief->SetFieldValue("Code", TVariant(QStringLiteral("TD.1000"))); }),
        "This record posted from payroll process, edit is not allowed");
    EXPECT_EQ(LayRefusal([&] { relief->SetFieldValue("AutoPost", TVariant(false)); }), "Auto Post cannot be changed");
    EXPECT_EQ(relief->GetFieldValue("Amount").AsCurrency(), 12.5_cur);
    {
        // The permission lasts as long as this object. The block ends right after the one write,
        // and the check further down makes sure that the permission ended with it.
        TTaxItemOverride allowed(*relief);
        relief->SetFieldValue("Amount", TVariant(20_cur));
    }
    EXPECT_EQ(relief->GetFieldValue("Amount").AsCurrency(), 20_cur);
    EXPECT_FALSE(TaxItemOverride(*relief));
    // The fixture leaves TD at zero although the stored row holds 12.5. The total is the row's
    // whole new amount, 20, and not the 7.5 by which it moved. With the second row's 300 it
    // becomes 320.
    EXPECT_EQ(Total("TD"), 20_cur);
    // A row the user entered: its amount is free, its AutoPost is not.
    LayCursor(relief)->Next();
    relief->SetFieldValue("Amount", TVariant(300_cur));
    EXPECT_EQ(Total("TD"), 320_cur);
    EXPECT_EQ(LayRefusal([&] { relief->SetFieldValue("AutoPost", TVariant(true)); }), "Auto Post cannot be changed");
}

TEST_F(Layout2009Test, BenefitsSumIntoTBAndTheirPCBSwitchReachesTheItem)
{
    Open(2011);
    // The GUID is saved at once, because the next NewRow moves the cursor of this same detail to
    // the second row.
    const IBOPtr first = NewRow("D_TaxBenefit", [](const IBOPtr& r) { r->SetFieldValue("Amount", TVariant(300_cur)); });
    const QString firstGUID = GUIDOf(first);
    NewRow("D_TaxBenefit", [](const IBOPtr& r) { r->SetFieldValue("Amount", TVariant(200_cur)); });
    EXPECT_EQ(Total("TB"), 500_cur);
    // Goes back to the first row. The GUID check is an ASSERT because the PCB switch below must be
    // written to the row whose item is being watched.
    LayCursor(first)->First();
    ASSERT_EQ(GUIDOf(first), firstGUID);
    // The attributes are fetched once, before the switch is written. The later check reads the
    // same object, so the change has to reach the existing item's attributes.
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(Sheet->GetPayrollItem(firstGUID)->GetAttributes());
    EXPECT_TRUE(attributes->GetContribToPCB_Normal());
    first->SetFieldValue("PCB", TVariant(false));
    EXPECT_FALSE(attributes->GetContribToPCB_Normal());
    // NewRow left Dirty cleared, so the PCB switch alone set it. TB stays at 500, because the
    // switch changes how the benefit counts and not its amount.
    EXPECT_TRUE(Sheet->GetDirty());
    EXPECT_EQ(Total("TB"), 500_cur);
}

// A benefit's amount recomputes the sheet whatever the row's state; a
// relief's only while the row is entered or edited.
TEST_F(Layout2009Test, ABenefitAlwaysMarksTheSheetAReliefOnlyWhileEdited)
{
    Open(2011);
    const IBOPtr benefit = NewRow("D_TaxBenefit");
    const IBOPtr relief = NewRow("D_TaxDeduction");
    // Both rows are posted and Dirty is cleared after that, so the two rules start from the same
    // state: no row being edited and a sheet without a mark.
    LayCursor(benefit)->Post();
    LayCursor(relief)->Post();
    Sheet->SetFieldValue("Dirty", TVariant(false));
    // The rule is run directly, not through a write to the field, so that the row stays out of
    // edit while its change is handled.
    TBO_PSD_TaxDeduction_Rule_Amount().DoChange(*relief, "Amount", TVariant(10_cur));
    EXPECT_FALSE(Sheet->GetDirty());
    TBO_PSD_TaxBenefit_Rule_Amount().DoChange(*benefit, "Amount", TVariant(10_cur));
    EXPECT_TRUE(Sheet->GetDirty());
}

// ---- Tax items outside the pay sheet --------------------------------------------------------

IBOPtr LayEntry(TBOClass cls)
{
    // A row set with no pay sheet above it. Entries made over it cannot take their year from a
    // sheet and must find it some other way, as the pending relief does with its post date.
    auto rows = TMemDataSet::New("Main");
    rows->AddFields(PSRowFields());
    rows->AddField(PSFieldDef("Attr", TFieldType::Integer));
    return cls(TDataStore::New(rows));
}

TEST(TaxItemEntries, NewEntriesTheirListsYearAndTheLocks)
{
    // This is a plain TEST without the fixture, so it holds the calculator registration itself.
    TLayCalculatorScope calculators;
    const IBOPtr benefit = LayEntry(&NewBOOf<TBO_Tax_Benefit_Pending>);
    LayCursor(benefit)->Append();
    EXPECT_FALSE(benefit->GetFieldValue("AutoPost").AsBoolean());
    EXPECT_TRUE(benefit->GetFieldValue("PCB").AsBoolean());
    // The lock on ContribAttr applies even to a row still being entered, and to a benefit no run
    // has posted.
    EXPECT_EQ(LayRefusal([&] { benefit->SetFieldValue("ContribAttr", TVariant(1)); }), "You are not allowed to change ContribAttr");

    // A pending relief reads the list of its post date's year.
    const IBOPtr relief = LayEntry(&NewBOOf<TBO_Tax_Deduction_Pending>);
    LayCursor(relief)->Append();
    EXPECT_FALSE(relief->GetFieldValue("AutoPost").AsBoolean());
    // PostDate goes in before Code, because the year it gives selects the list the code is looked
    // up in. 15 March 2011 gives 2011, and TD.6000 then shows that year's alias and text.
    relief->SetFieldValue("PostDate", TVariant(TDateTime::EncodeDate(2011, 3, 15)));
    EXPECT_EQ(TaxItemPendingYear(*relief), 2011);
    relief->SetFieldValue("Code", TVariant(QStringLiteral("TD.6000")));
    EXPECT_EQ(relief->GetDisplayText("Code"), "Life Insurance");
    EXPECT_EQ(relief->GetFieldValue("Description").AsString(), "Life insurance or takaful premiums (limited to RM6,000)");
    relief->SetFieldValue("Code", TVariant(QStringLiteral("ZAKAT")));
    EXPECT_EQ(relief->GetFieldValue("DeductionAttr").AsInteger(), 1);
    EXPECT_EQ(LayRefusal([&] { relief->SetFieldValue("AutoPost", TVariant(true)); }), "Auto Post cannot be changed");

    // An opened relief the run posted keeps its employee, code and amount.
    const IBOPtr opened = LayEntry(&NewBOOf<TBO_Tax_Deduction_Open>);
    LayCursor(opened)->Append();
    {
        // AutoPost is switched on under the override, as for a row a run posted. The override ends
        // with the block, so the writes below meet the lock.
        TTaxItemOverride allowed(*opened);
        opened->SetFieldValue("AutoPost", TVariant(true));
    }
    const std::pair<const char*, TVariant> writes[] = { { "Employee", TVariant(QStringLiteral("E2")) }, { "Code", TVariant(QStringLiteral("TD.1000")) },
        { "Amount", TVariant(5_cur) } };
    // The field name is streamed into the failure message, which otherwise would not tell which of
    // the three writes got through.
    for (const auto& [field, value] : writes)
        EXPECT_EQ(LayRefusal([&] { opened->SetFieldValue(QLatin1String(field), value); }), "This record posted from payroll process, edit is not allowed")
            << field;
    // No run named: no list, the code shows as stored.
    EXPECT_EQ(TaxItemProcessedYear(*opened), 0);
}

// ---- The 2016 layout -------------------------------------------------------------------------

TEST_F(Layout2016Test, EPFAndPCBTotalsHaveTwoPartsWhateverTheArrearFieldsHold)
{
    Open(2016);
    // The arrear totals get values first. When EW and PC are written later, a sum that still
    // included them would show it: EE would be 637 instead of 520, and TotalPCB 393 instead of
    // 140.
    Sheet->SetFieldValue("EB", TVariant(110_cur));
    Sheet->SetFieldValue("PB", TVariant(250_cur));
    Sheet->SetFieldValue("ED", TVariant(7_cur));
    Sheet->SetFieldValue("PD", TVariant(3_cur));
    Sheet->SetFieldValue("EW", TVariant(500_cur));
    Sheet->SetFieldValue("EA", TVariant(20_cur));
    EXPECT_EQ(Total("EE"), 520_cur);
    Sheet->SetFieldValue("PC", TVariant(100_cur));
    Sheet->SetFieldValue("PA", TVariant(40_cur));
    EXPECT_EQ(Total("TotalPCB"), 140_cur);
}

TEST_F(Layout2016Test, TypedEISAmountsSetTheirFlagsAndTheEmployeesShareReachesThePayroll)
{
    Open(2018);
    // Typing the employee's amount does three things: it sets the override flag, passes 9.9 to the
    // payroll and marks the tax as out of date.
    Sheet->SetFieldValue("IE", TVariant(9.9_cur));
    const auto info = IntfCast<IBO_PSD_Info_2009>(Detail("D_PT_Info"));
    EXPECT_TRUE(info->GetOverrideIE());
    EXPECT_EQ(Sheet->GetPayrollMY()->GetEIS_Employee()->GetValue(), 9.9_cur);
    EXPECT_TRUE(Sheet->GetTaxDirty());
    // Cleared so that the next check speaks about IR alone. The employer's amount sets its own
    // flag but leaves the tax unmarked and the payroll's employer value at zero.
    Sheet->SetFieldValue("TaxDirty", TVariant(false));
    Sheet->SetFieldValue("IR", TVariant(9.9_cur));
    EXPECT_TRUE(info->GetOverrideIR());
    EXPECT_FALSE(Sheet->GetTaxDirty());
    EXPECT_EQ(Sheet->GetPayrollMY()->GetEIS_Employer()->GetValue(), Currency());
}

// Unlike the 2009 rows, a fee row has a single item here, even when it is an arrear of an earlier
// year with a PCB amount stored in it.
TEST_F(Layout2016Test, AFeeRowIsOnePaymentWithoutEPFOrPCBItems)
{
    struct TCase {
        const char* Detail;
        const char* Total;
        QStringList Items;
    };
    const TCase cases[] = {
        { "D_Bonus", "BO", { "TPI_Bonus=1000.00" } },
        { "D_Director", "DT", { "TPI_Director=1000.00" } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Detail);
        Open(2016, [&](const IMemDataSetPtr& rows) {
            // PCBAmount 90 is there to be ignored: neither a PCB item nor a PB or PD total may
            // come of it.
            LayStoredRow(rows, c.Detail,
                { { "GUID", TVariant(QStringLiteral("{R1}")) }, { "TransKey", TVariant(int64_t(41)) }, { "Amount", TVariant(1000_cur) },
                    { "PCBAmount", TVariant(90_cur) }, { "PayYear", TVariant(2015) }, { "Arrear", TVariant(true) } });
        });
        LayCursor(Sheet)->Edit();
        EXPECT_EQ(ItemsOf("{R1}"), c.Items);
        EXPECT_EQ(IntfCast<IPI_Remuneration_Info>(Sheet->GetPayrollItem("{R1}"))->GetPayYear(), 2015);

        // An amount typed while the row is edited moves the total and marks
        // the sheet; the same change while the row is not edited (as when it
        // is loaded) moves the total only.
        const IBOPtr row = Detail(c.Detail);
        row->SetFieldValue("Amount", TVariant(1200_cur));
        EXPECT_EQ(Total(c.Total), 1200_cur);
        EXPECT_TRUE(Sheet->GetDirty());
        // Post ends the edit and Dirty is cleared, so the direct call of the rule below runs on a
        // row that is not being edited.
        LayCursor(row)->Post();
        Sheet->SetFieldValue("Dirty", TVariant(false));
        // The first branch is converted to the base pointer by hand. The two make_shared results
        // have unrelated pointer types, and the conditional needs one type that both can become.
        const std::shared_ptr<TBO_PSD_Fee_Rule_Amount> amount = LayIs(c.Detail, "D_Bonus")
            ? std::shared_ptr<TBO_PSD_Fee_Rule_Amount>(std::make_shared<TBO_PSD_Bonus_2016_Rule_Amount>())
            : std::make_shared<TBO_PSD_Director_2016_Rule_Amount>();
        amount->DoChange(*row, "Amount", TVariant(700_cur));
        // The total goes from 1200 to 700 although the row is not in edit; the missing edit state
        // only keeps Dirty from being set.
        EXPECT_EQ(Total(c.Total), 700_cur);
        EXPECT_FALSE(Sheet->GetDirty());
        EXPECT_EQ(Total(LayIs(c.Detail, "D_Bonus") ? "PB" : "PD"), Currency());
        EXPECT_EQ(ItemsOf("{R1}").size(), 1);
    }
}

TEST_F(Layout2016Test, TheRulesOfTheEISAmountsAndNoneOnTheArrearTotals)
{
    Open(2016);
    // Returns the class names of a field's rules in the order the sheet lists them. The
    // comparisons below keep that order, so a rule added, dropped or moved shows up.
    const auto names = [&](const char* field) {
        QStringList got;
        for (const TRule_ValuePtr& r : Sheet->FieldRules(QLatin1String(field))) {
            QString n = QString::fromLatin1(typeid(*r).name());
            while (!n.isEmpty() && n[0].isDigit())
                n.remove(0, 1);
            got << n;
        }
        return got;
    };
    EXPECT_EQ(names("EW"), (QStringList { "TBO_PS_2009Base_Rule_EW", "TBO_PS_2016_Rule_EW_EA" }));
    EXPECT_EQ(names("PC"), (QStringList { "TBO_PS_Rule_PC", "TBO_PS_2016_Rule_PC_PA", "TBO_PS_2009Base_Rule_PC" }));
    EXPECT_EQ(names("IE"), (QStringList { "TBO_PS_Rule_IE", "TBO_PS_2009Base_Rule_IE" }));
    EXPECT_EQ(names("IR"), (QStringList { "TBO_PS_2009Base_Rule_IR" }));
    // No rules on these four fields means that writing one of them recomputes nothing. This fits
    // the totals test above, where their values had no effect on EE or TotalPCB.
    for (const char* arrear : { "EB", "ED", "PB", "PD" })
        EXPECT_TRUE(names(arrear).isEmpty()) << arrear;
}

// A function because the attributes must be ready, with the employee set, when they are passed to
// the base constructor. "E1" has to match the employee LayStoredRow writes, or the stored relief
// would not be found.
IPayrollAttributePtr LayEmployeeE1()
{
    const auto attributes = TMY_PayrollAttribute::New();
    attributes->SetEmployee(QStringLiteral("E1"));
    return attributes;
}

// Records the visitors the payroll is given; lets the run's visitor and the
// one of the month's automatic reliefs act (the other details are not in
// the fixture).
class TLayRecordingPayroll : public TMY_Payroll_2009 {
public:
    // Employee E1's payroll: the reliefs' rows are read by employee.
    explicit TLayRecordingPayroll(QString aActing)
        : TMY_Payroll_2009(LayEmployeeE1(), nullptr)
        , FActing(std::move(aActing))
    {
    }
    // The visitor is recorded before the size is tested, so a size of 1 means that this is the
    // first one, the run's. Later visitors are recorded but not carried out, except the one whose
    // class name was given to the constructor.
    void Accept(const IInterfacePtr& visitor) override
    {
        const QString name = QString::fromLatin1(typeid(*visitor).name());
        Visited.push_back(name);
        if (Visited.size() == 1 || name == FActing)
            TMY_Payroll_2009::Accept(visitor);
    }
    // Holds the raw typeid names in the order of the calls. They are compared with another raw
    // typeid name, so nothing is stripped from them.
    QStringList Visited;

private:
    QString FActing;
};

TEST(PaySheet2016Load, TheReliefsPostedEarlierInTheMonthReachThePayrollLast)
{
    TLayCalculatorScope calculators;
    // This visitor is never given to a payroll. It is built over an empty row set just to learn
    // which class the 2016 factory makes, so the test need not name that class.
    const IVisitor_PayrollPtr autoTrans = NewPayrollProcessorFactory_MY(2016)->NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(TMemDataSet::New("None"));
    const QString autoTransName = QString::fromLatin1(typeid(*autoTrans).name());
    // Run without the stored row as well, to show that the visitor is given in either case and
    // that an empty detail leaves the list empty.
    for (bool withRow : { false, true }) {
        SCOPED_TRACE(withRow);
        auto rows = LaySheetRows(2016);
        if (withRow)
            LayStoredRow(rows, "D_ToDate_AutoTrans_TaxDeduction",
                { { "PICode", TVariant(QStringLiteral("TD.8000")) }, { "Attr", TVariant(1) }, { "Amount", TVariant(12.5_cur) } });
        auto sheet = std::make_shared<TLaySheet2016>(TDataStore::New(rows));
        auto payroll = std::make_shared<TLayRecordingPayroll>(autoTransName);
        sheet->LoadInfo(payroll);
        // An ASSERT, because taking the last element of an empty list in the next line would be
        // undefined.
        ASSERT_EQ(payroll->Visited.size(), 15); // the 2009 base's fourteen, then this
        EXPECT_EQ(payroll->Visited.back(), autoTransName);
        const auto earlier = payroll->GetCurrentMonth_Prev_Auto_TaxDeduction();
        EXPECT_EQ(earlier->Count(), withRow ? 1 : 0);
        // Kept signed as the deduction it is.
        EXPECT_EQ(earlier->GetValueOf("TD.8000", 1), withRow ? -12.5_cur : Currency());
    }
}

// ---- The 2019 and 2022 layouts -----------------------------------------------------------------

template <class TSheetClass>
std::shared_ptr<TSheetClass> LayLifeInsuranceSheet(int payYear, TSTD2009 method, Currency retiredThisSheet, Currency lifeEarlier, Currency epfYTD,
    Currency ea, Currency epfEarlierThisMonth)
{
    // Sets up the amounts the checks compare: the retired relief TD.6001 on this sheet, TD.6000
    // from earlier in the year, and EPF from three places. A zero relief amount adds no row and no
    // entry, so "none" means absent and not present with zero.
    auto rows = LaySheetRows(payYear);
    if (!retiredThisSheet.IsZero())
        LayStoredRow(rows, "D_TaxDeduction", { { "GUID", TVariant(QStringLiteral("{T1}")) }, { "Code", TVariant(QStringLiteral("TD.6001")) },
                                                  { "Amount", TVariant(retiredThisSheet) } });
    // EA is written to the stored record before the sheet is built, so it counts as this sheet's
    // own EPF without a rule having run on it.
    rows->SetValue("EA", ea);
    rows->MergeChangeLog();
    auto sheet = std::make_shared<TSheetClass>(TDataStore::New(rows));
    const auto payroll = IntfCast<IMY_Payroll_2009>(sheet->GetPayrollMY());
    // A new attribute set with just the calculation method replaces the payroll's own, because the
    // method decides whether the checks run at all.
    const auto attributes = TMY_PayrollAttribute::New();
    attributes->SetSTD2009(method);
    payroll->SetPayrollAttr(attributes);
    if (!lifeEarlier.IsZero())
        payroll->GetYTD_Tax_Deduction()->Add("TD.6000", lifeEarlier);
    payroll->GetYTD_EPF_Normal()->SetValue(epfYTD);
    // EPF of an earlier run in the same month is kept apart from the year-to-date figure above,
    // and either one has to be enough for the refusal.
    payroll->GetEPF_Employee_Normal()->GetToDateContrib()->SetValue(epfEarlierThisMonth);
    return sheet;
}

// The same table serves both layouts, so the 2019 and 2022 sheets are held to the same messages
// and the same conditions.
template <class TSheetClass>
void LayExpectLifeInsuranceChecks(int payYear)
{
    const QString both = "You cannot claim both relief Life Insurance and Retired Civil Servant Life Insurance, you can only claim either one";
    const QString epf = "You cannot claim both relief Retired Civil Servant Life Insurance and EPF, you can only claim either one";
    struct TCase {
        const char* Name;
        TSTD2009 Method;
        Currency Retired, LifeEarlier, EPF_YTD, EA, EPFEarlier;
        QString Refusal;
    };
    // EPF comes from one source at a time in the three EPF cases, so leaving any source out of the
    // check fails a case of its own. The last two cases hold conflicting amounts and must still
    // pass: one because of the method, the other because there is no retired relief.
    const TCase cases[] = {
        { "retired here, life insurance earlier in the year", std_Computerized, 1000_cur, 500_cur, 0_cur, 0_cur, 0_cur, both },
        { "retired here, no EPF anywhere", std_Computerized, 1000_cur, 0_cur, 0_cur, 0_cur, 0_cur, QString() },
        { "retired here, this sheet's EA the only EPF", std_Computerized, 1000_cur, 0_cur, 0_cur, 50_cur, 0_cur, epf },
        { "retired here, EPF earlier in the year", std_CSuite, 1000_cur, 0_cur, 800_cur, 0_cur, 0_cur, epf },
        { "retired here, EPF of an earlier run this month", std_Computerized, 1000_cur, 0_cur, 0_cur, 0_cur, 66_cur, epf },
        { "the formula method is never checked", std_Formula, 1000_cur, 500_cur, 800_cur, 50_cur, 0_cur, QString() },
        { "no retired relief: nothing to check", std_Computerized, 0_cur, 500_cur, 800_cur, 50_cur, 0_cur, QString() },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto sheet = LayLifeInsuranceSheet<TSheetClass>(payYear, c.Method, c.Retired, c.LifeEarlier, c.EPF_YTD, c.EA, c.EPFEarlier);
        // The step that precedes a save is called directly, so the checks run without a database
        // or a real save.
        EXPECT_EQ(LayRefusal([&] { sheet->BeforeApplyUpdates(); }), c.Refusal);
    }
}

TEST(PaySheet2019And2022, TheLifeInsuranceReliefChecksBeforeASave)
{
    TLayCalculatorScope calculators;
    LayExpectLifeInsuranceChecks<TLaySheet2019>(2019);
    LayExpectLifeInsuranceChecks<TLaySheet2022>(2022);
    // The 2016 sheet checks none of it.
    auto sheet = LayLifeInsuranceSheet<TLaySheet2016>(2017, std_Computerized, 1000_cur, 500_cur, 0_cur, 0_cur, 0_cur);
    // These are the figures of the first case in the table, retired relief 1000 and life insurance
    // 500 earlier in the year, which the 2019 and 2022 sheets refuse.
    EXPECT_EQ(LayRefusal([&] { sheet->BeforeApplyUpdates(); }), QString());
}

TEST(PaySheet2019And2022, EachAnswersItsOwnLayoutAndThe2016Base)
{
    const IBOPtr y2016 = std::make_shared<TLaySheet2016>(TDataStore::New(LaySheetRows(2016)));
    const IBOPtr y2019 = std::make_shared<TLaySheet2019>(TDataStore::New(LaySheetRows(2019)));
    const IBOPtr y2022 = std::make_shared<TLaySheet2022>(TDataStore::New(LaySheetRows(2022)));
    // What the three have in common: they can be used wherever a 2009 sheet or the 2016 base is
    // asked for, but not as a 2012 sheet.
    for (const IBOPtr& s : { y2016, y2019, y2022 }) {
        EXPECT_TRUE(Supports<IBO_PS_2016Base>(s));
        EXPECT_TRUE(Supports<IBO_PS_2009>(s));
        EXPECT_FALSE(Supports<IBO_PS_2012>(s));
    }
    // The later layouts do not build on each other by interface: a 2022 sheet does not answer as a
    // 2019 one. Code that has to serve both must ask for each of them or for the shared 2016 base.
    EXPECT_FALSE(Supports<IBO_PS_2019>(y2016));
    EXPECT_TRUE(Supports<IBO_PS_2019>(y2019));
    EXPECT_FALSE(Supports<IBO_PS_2019>(y2022));
    EXPECT_TRUE(Supports<IBO_PS_2022>(y2022));
    EXPECT_FALSE(Supports<IBO_PS_2022>(y2019));
}

} // namespace
