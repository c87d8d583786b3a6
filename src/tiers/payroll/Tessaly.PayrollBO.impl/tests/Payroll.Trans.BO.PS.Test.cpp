// The pay sheet of the 2009 layout on a sheet built in memory: its item cache
// beside the payroll's item list, the payroll made once for the run's pay
// year, the information loaded into it in order, the main record's totals
// and refusals, and the rule table of the layout.

#include <gtest/gtest.h>

#include "Errors.h"
#include "Options.h"
#include "Package.h"
#include "PaySheet.Calculator.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY2009.h"
#include "Payroll.Trans.BO.MY2012.Impl.h"
#include "Payroll.Trans.BO.Rules.MY2009.h"

namespace {

// The calculators of the statute years have tests of their own: here the
// sheet's rules run a stand-in, which counts the sheets it is given by the
// year it was registered for and changes nothing.
std::vector<std::pair<int, IBO_PS*>> PSCalculations;

// The year is a template argument because the factory is given classes, not objects. Each
// registered year therefore has a class of its own, and a recorded call shows which registration
// was picked.
template <int Year>
class TPSCalculatorStandIn final : public TPaySheetCalculator {
public:
    // The raw pointer is kept only to compare identity. It doesn't hold the sheet alive, so the
    // list must be cleared before the calls of a new sheet are counted.
    void CalculateAll(const std::shared_ptr<IBO_PS>& aBO) override { PSCalculations.emplace_back(Year, aBO.get()); }
};

// 1900 lies below the pay years the tests use (2009, 2012, 2024), and a pay year takes the nearest
// registration at or below it. A sheet can therefore set Dirty or TaxDirty without a lookup
// failure. The second function takes the registration back.
const TRegistrationUnit kPSCalculatorStandIn([] { TPaySheetCalculatorFactory::Register({ 1900 }, { PaySheetCalculatorClassOf<TPSCalculatorStandIn<1900>>() }); },
    [] { TPaySheetCalculatorFactory::UnRegister({ 1900 }); });

// Precision and size follow from the type, so a caller gives a scale for decimals only.
// PSDef("Amount", Decimal, 4) has precision 18, scale 4 and size 0, while a String field has size
// 40 and precision 0.
TFieldDef PSDef(const QString& name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Scale = scale;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = type == TFieldType::String || type == TFieldType::FixedChar ? 40 : 0;
    return d;
}

// Adds a field of one type and scale for each blank-separated name. Empty parts are skipped, so a
// doubled blank adds no nameless field.
void PSAddFields(const IMemDataSetPtr& ds, TFieldType type, int scale, const char* names)
{
    for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ds->AddField(PSDef(n, type, scale));
}

// The list serves twice in NewPaySheetRows: to declare the decimal fields and to zero them. The
// second split keeps empty parts, so exactly one blank must stand between two names. That includes
// the join of the two literals, where the blank after TotalPCB keeps it apart from RE_EPF.
const char* const kPSMoney = "WA AL OT CO CL PL DT BO AA LO DE TP UL AD BorneAllowance OtherPay GP GD GN AJ NP EE EW ER SE SR IE IR PC TotalPCB "
                             "RE_EPF WF WP WS WI WH CP EA PA AF AP RC TB TD TX XC ZA EB ED PB PD";

// One employee's sheet of a March 2024 run: the main record, the run and
// employee information the payroll is loaded from, a loan detail, the five
// statutory details (one row each) and an advance-deduct detail.
IMemDataSetPtr NewPaySheetRows(int payYear = 2024)
{
    // The structure comes first: the fields and details are declared before the first row is
    // appended, and the values go in afterwards.
    auto main = TMemDataSet::New("Main");
    PSAddFields(main, TFieldType::Decimal, 4, kPSMoney);
    PSAddFields(main, TFieldType::Boolean, 0, "Dirty TaxDirty");
    PSAddFields(main, TFieldType::String, 0, "Employee Name");
    main->AddField(PSDef("PRKey", TFieldType::BigInt));

    auto run = main->AddDetail("D_ProcessInfo");
    PSAddFields(run, TFieldType::DateTime, 0, "DateFrom DateTo ProcDate");
    PSAddFields(run, TFieldType::Integer, 0, "PayYear PayMonth CutOffDay ContribAttr ContribAttrEx Attr");
    PSAddFields(run, TFieldType::Boolean, 0, "IsMonthEnd Dirty");
    PSAddFields(run, TFieldType::Decimal, 4, "UTDContrib");
    auto info = main->AddDetail("D_PT_Info");
    PSAddFields(info, TFieldType::String, 0, "Employee DF_EE_EPFRate DF_ER_EPFRate EE_EPFRate ER_EPFRate TaxCategory PaymentMethod");
    PSAddFields(info, TFieldType::Integer, 0, "SOCSOType STD2009 EISType EISCategory PayType TaxResident");
    PSAddFields(info, TFieldType::Boolean, 0, "Finalize OverrideEA OverrideER OverrideEW OverrideIE OverrideIR OverridePA OverridePC OverrideSE OverrideSR");
    PSAddFields(info, TFieldType::Decimal, 4, "RE_Normal_EPF RE_Normal_PCB");
    info->AddField(PSDef("JoinDate", TFieldType::DateTime));
    auto children = main->AddDetail("D_PT_Info_Child");
    PSAddFields(children, TFieldType::BigInt, 0, "AutoKey RefKey");
    PSAddFields(children, TFieldType::String, 0, "TaxCode Name Employee");
    PSAddFields(children, TFieldType::Decimal, 4, "Rate NumOfChildren");
    children->AddField(PSDef("AutoPost", TFieldType::Boolean));
    auto loans = main->AddDetail("D_Loan");
    PSAddFields(loans, TFieldType::String, 0, "GUID Code Employee");
    PSAddFields(loans, TFieldType::Decimal, 4, "Amount");
    loans->AddField(PSDef("HR_LO_TransNo", TFieldType::BigInt));
    // Information the loading reads but these tests leave empty.
    for (const char* d : { "D_EmpInfo", "D_FixedAL", "D_FixedDE", "D_FixedTB", "D_ToDateContrib", "D_YTD_Tax", "D_YTD_Tax_Deduction", "D_YTD_Opening_Balance",
             "D_YTD_Allowance_TaxCode", "D_ToDate_Allowance_TaxCode", "D_ToDate_Remuneration" })
        main->AddDetail(QLatin1String(d))->AddField(PSDef("Employee", TFieldType::String));
    // D_AdvanceDeduct gets its fields here but no row. The five statutory details get their row
    // further down, and rules write into it: the EE total, for instance, is expected in the Amount
    // of D_EE.
    for (const char* d : { "D_EE", "D_ER", "D_SE", "D_SR", "D_PC", "D_AdvanceDeduct" }) {
        auto rows = main->AddDetail(QLatin1String(d));
        PSAddFields(rows, TFieldType::String, 0, "GUID Code");
        PSAddFields(rows, TFieldType::Decimal, 4, "Amount");
    }

    // SetValue writes to the current record, so the main row must be appended before its values
    // are set. The details below follow the same pattern of Append, then values.
    main->Append();
    main->SetValue("Employee", "E1");
    main->SetValue("PRKey", int64_t(7));
    // Zeroing the money fields lets a test name just the totals it cares about; the other parts of
    // a sum then count as 0.
    for (const QString& n : QString::fromLatin1(kPSMoney).split(QLatin1Char(' ')))
        main->SetValue(n, Currency());
    main->SetValue("Dirty", false);
    main->SetValue("TaxDirty", false);
    auto r = main->Detail("D_ProcessInfo");
    r->Append();
    // The pay year in this row decides the year of the payroll made for the sheet, and through it
    // the calculator that is looked up. The dates are built from the same year, so 2012 gives a
    // run from 1 to 31 March 2012.
    r->SetValue("PayYear", payYear);
    r->SetValue("PayMonth", 3);
    r->SetValue("CutOffDay", 31);
    r->SetValue("IsMonthEnd", true);
    r->SetValue("DateFrom", TDateTime::EncodeDate(payYear, 3, 1));
    r->SetValue("DateTo", TDateTime::EncodeDate(payYear, 3, 31));
    r->SetValue("ProcDate", TDateTime::EncodeDate(payYear, 3, 31));
    r->SetValue("UTDContrib", 100_cur);
    auto i = main->Detail("D_PT_Info");
    i->Append();
    i->SetValue("Employee", "E1");
    // Category K stands for no children, which agrees with the empty child detail. A sheet from
    // these rows thus passes the child count check as it is; a test that changes one side must
    // change the other too.
    i->SetValue("TaxCategory", "K");
    for (const char* d : { "D_EE", "D_ER", "D_SE", "D_SR", "D_PC" }) {
        auto s = main->Detail(QLatin1String(d));
        s->Append();
        s->SetValue("Amount", Currency());
    }
    // After the merge the rows count as saved and the sheet starts with no pending change. Without
    // it BeforeApplyUpdates would find changes in an untouched sheet. A test that edits the rows
    // afterwards has to merge again before it builds the sheet.
    main->SetLogChanges(true);
    main->MergeChangeLog();
    main->First();
    return main;
}

// The 2009 sheet with the information details' own objects, and the loading
// of the information cut down to the run (the payroll's pay year and
// frequency): the cache and the main record's rules need nothing more.
class TTestPaySheet : public TBO_PS_2012 {
public:
    using TBO_PS_2012::TBO_PS_2012;
    // Chooses between the two loads in DoLoadInfo: false runs the ProcessInfo visitor alone, true
    // the whole sequence of the 2009 base.
    bool FullLoad = false;
    // Counts the calls of the DoLoadInfo override, which shows how often a payroll was loaded.
    // LoadInfo bypasses the override and leaves the count as it is.
    int Loads = 0;
    using TBO_PS::DoLoadInfo;
    // The qualified call skips the override below, so a test can run the full loading order on a
    // payroll of its own.
    void LoadInfo(const IMY_PayrollPtr& payroll) { TBO_PS_2009Base::DoLoadInfo(payroll); }

protected:
    // The visitor reads the D_ProcessInfo dataset and hands its values to the payroll that accepts
    // it. This is where the payroll's frequency gets its year and month, 2024 and 3 for the
    // default rows.
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override
    {
        ++Loads;
        if (FullLoad)
            TBO_PS_2009Base::DoLoadInfo(payroll);
        else
            payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ProcessInfo>(GetDS(QStringLiteral("D_ProcessInfo"))));
    }
    // Names are matched without regard to case. The three information details get their typed
    // objects, which the casts to IBO_PSD_Info_2009 and IBO_PSD_Child need; the remaining details
    // become a plain TBO, enough to read fields and count records.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        if (name.compare(QLatin1String("D_ProcessInfo"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_ProcessInfo>(store);
        if (name.compare(QLatin1String("D_PT_Info"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_Info_2009>(store);
        if (name.compare(QLatin1String("D_PT_Info_Child"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_Child>(store);
        return std::make_shared<TBO>(store);
    }
};

// Each call builds new rows and a new store, so two sheets share no data and a test can change its
// own freely.
std::shared_ptr<TTestPaySheet> NewTestPaySheet(int payYear = 2024) { return std::make_shared<TTestPaySheet>(TDataStore::New(NewPaySheetRows(payYear))); }

// Google Test makes a new fixture object for each test, so each starts with a fresh sheet and an
// empty cache. PayrollItems asks the sheet for its payroll, and the first such request makes and
// loads it.
class PaySheetCacheTest : public ::testing::Test {
protected:
    std::shared_ptr<TTestPaySheet> Sheet = NewTestPaySheet();
    IPayrollItemsPtr PayrollItems() { return Sheet->GetPayroll()->GetPayrollItems(); }
};

// Two items of different kinds share the key {A}, because a key may hold several items. A lookup
// by key alone gives the first one added, the wages; naming an interface reaches the second. The
// order of the AddPayrollItem calls therefore matters to the checks.
TEST_F(PaySheetCacheTest, AddRemoveAndSumKeepTheCacheAndThePayrollsItemsTheSame)
{
    const IPayrollItemPtr wages = std::make_shared<TPI_Wages>(2500_cur);
    const IPayrollItemPtr secondOfA = std::make_shared<TPI_Allowance>(100_cur);
    const IPayrollItemPtr allowance = std::make_shared<TPI_Allowance>(200.5_cur);
    Sheet->AddPayrollItem("{A}", wages);
    Sheet->AddPayrollItem("{A}", secondOfA);
    Sheet->AddPayrollItem("{B}", allowance);
    ASSERT_EQ(PayrollItems()->Count(), 3);

    EXPECT_EQ(Sheet->SumOf(TIntfId::Of<IPI_Wages>()), 2500_cur);
    // The sum runs over the keys: 100 under {A} and 200.5 under {B} give 300.5. A kind with no
    // items gives zero.
    EXPECT_EQ(Sheet->SumOf(TIntfId::Of<IPI_Allowance>()), 300.5_cur);
    EXPECT_EQ(Sheet->SumOf(TIntfId::Of<IPI_Deduction>()), Currency());
    EXPECT_EQ(Sheet->GetPayrollItem("{A}"), wages);
    EXPECT_EQ(Sheet->GetPayrollItem("{A}", TIntfId::Of<IPI_Allowance>()), secondOfA);
    EXPECT_EQ(Sheet->GetPayrollItem("{a}", TIntfId::Of<IPI_Allowance>()), nullptr); // the key's case counts
    // {B} exists but holds an allowance, so asking it for wages gives null, just as an unknown key
    // does. Callers must test the result before using it.
    EXPECT_EQ(Sheet->GetPayrollItem("{B}", TIntfId::Of<IPI_Wages>()), nullptr);
    EXPECT_EQ(Sheet->GetPayrollItem(""), nullptr);
    EXPECT_EQ(Sheet->GetPayrollItem("{C}"), nullptr);

    // Both items of {A} leave the cache and the payroll; {B} stays.
    Sheet->RemovePayrollItem("{A}");
    ASSERT_EQ(PayrollItems()->Count(), 1);
    EXPECT_EQ(PayrollItems()->GetItem(0), allowance);
    EXPECT_EQ(Sheet->GetPayrollItem("{A}"), nullptr);
    EXPECT_EQ(Sheet->SumOf(TIntfId::Of<IPI_Wages>()), Currency());
    QStringList keys;
    // The walk passes the key with each item, so the list shows that one entry is left and that it
    // belongs to {B}.
    Sheet->ForEachCacheItem([&](const QString& key, const IPayrollItemPtr&) { keys << key; });
    EXPECT_EQ(keys, QStringList { "{B}" });
    Sheet->ForEachCacheItem(nullptr); // no callback: nothing

    Sheet->ClearPayrollItems();
    EXPECT_EQ(PayrollItems()->Count(), 0);
    EXPECT_TRUE(Sheet->GetCacheItems().empty());
    Sheet->RemovePayrollItem("{B}"); // an empty payroll: nothing to remove
}

// Deductions are added as the positive amounts they were made with: 40 + 10.25 = 50.25. The result
// has no minus sign, so a caller working out a net amount must subtract it.
TEST_F(PaySheetCacheTest, SumOfAddsUnsignedValuesOfDeductedItems)
{
    Sheet->AddPayrollItem("{D1}", std::make_shared<TPI_Deduction>(40_cur));
    Sheet->AddPayrollItem("{D2}", std::make_shared<TPI_Deduction>(10.25_cur));
    EXPECT_EQ(Sheet->SumOf(TIntfId::Of<IPI_Deduction>()), 50.25_cur);
}

// Both requests must give the same object, not an equal one, and Loads at 1 shows that the second
// request didn't load again. Year and month come from the D_ProcessInfo row.
TEST_F(PaySheetCacheTest, ThePayrollIsMadeOnceForTheRunsPayYear)
{
    const IPayrollPtr first = Sheet->GetPayroll();
    EXPECT_EQ(Sheet->GetPayroll(), first);
    EXPECT_EQ(Sheet->Loads, 1);
    EXPECT_EQ(first->GetFrequency()->GetPayrollYear(), 2024);
    EXPECT_EQ(first->GetFrequency()->GetPayrollMonth(), 3);
    EXPECT_TRUE(Supports<IMY_Payroll_2009>(first));
}

// Inside an update SetDirty is dropped, not put off: EndUpdate doesn't bring it back, so a caller
// who wants the flag must set it after the update. SetTaxDirty takes effect at once in either
// place.
TEST_F(PaySheetCacheTest, DirtyIsIgnoredInsideAnUpdateAndTaxDirtyIsNot)
{
    Sheet->BeginUpdate();
    Sheet->SetDirty(true);
    Sheet->SetTaxDirty(true);
    Sheet->EndUpdate();
    EXPECT_FALSE(Sheet->GetDirty());
    EXPECT_TRUE(Sheet->GetTaxDirty());
    Sheet->SetDirty(true);
    EXPECT_TRUE(Sheet->GetDirty());
}

// Records the visitors the payroll is given; lets only the run's visitor
// act (the others' datasets are not in the fixture).
class TRecordingPayroll : public TMY_Payroll_2009 {
public:
    TRecordingPayroll()
        : TMY_Payroll_2009(nullptr, nullptr)
    {
    }
    void Accept(const IInterfacePtr& visitor) override
    {
        // typeid on the dereferenced pointer gives the class of the object, not of the interface.
        // The resulting text depends on the compiler, so it is compared only with names obtained
        // the same way.
        Visited.push_back(QString::fromLatin1(typeid(*visitor).name()));
        // The name was pushed just above, so a size of 1 means the first visitor, which is the
        // ProcessInfo one. It must act because the later steps of the loading need the pay year.
        if (Visited.size() == 1)
            TMY_Payroll_2009::Accept(visitor);
    }
    QStringList Visited;
};

TEST(PaySheetLoadInfo, TheGenericLoadersTheFixedBenefitsAndTheSixTaxDetailsInOrder)
{
    auto sheet = NewTestPaySheet();
    auto payroll = std::make_shared<TRecordingPayroll>();
    sheet->LoadInfo(payroll);

    // Some loaders come from the factory, which picks their class by year, so the test can't name
    // the class. It makes one of each for 2024, the sheet's own year, and takes the name from the
    // object. The dataset given to them is empty because they are never run.
    const auto name = [](const IInterfacePtr& v) { return QString::fromLatin1(typeid(*v).name()); };
    const auto factory = NewPayrollProcessorFactory_MY(2024);
    const IDSPtr none = TMemDataSet::New("None");
    // Fourteen visitors are expected: six generic ones, the to-date contributions, the fixed tax
    // benefits and then the six tax details. The lists are compared as a whole, so a missing,
    // extra or swapped loader fails the test.
    const QStringList expected {
        QString::fromLatin1(typeid(TVisitor_MY_Payroll_LoadInfo_ProcessInfo).name()),
        QString::fromLatin1(typeid(TVisitor_MY_Payroll_LoadInfo_Emp).name()),
        QString::fromLatin1(typeid(TVisitor_MY_Payroll_LoadInfo_FixedAllowance).name()),
        QString::fromLatin1(typeid(TVisitor_MY_Payroll_LoadInfo_FixedDeduction).name()),
        QString::fromLatin1(typeid(TVisitor_MY_Payroll_LoadInfo_PT_Info).name()),
        QString::fromLatin1(typeid(TVisitor_MY_Payroll_LoadInfo_PT_Info_Child).name()),
        name(factory->NewPayroll_LoadInfo_ToDateContrib(none)),
        QString::fromLatin1(typeid(TVisitor_MY_Payroll_LoadInfo_FixedTaxBenefit).name()),
        name(factory->NewPayroll_LoadInfo_YTD_Remuneration(none)),
        name(factory->NewPayroll_LoadInfo_YTD_Tax_Deduction(none)),
        name(factory->NewPayroll_LoadInfo_YTD_Opening_Balance(none)),
        name(factory->NewPayroll_LoadInfo_YTD_Allowance_TaxCode(none)),
        name(factory->NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(none)),
        name(factory->NewPayroll_LoadInfo_ToDate_Remuneration(none)),
    };
    EXPECT_EQ(payroll->Visited, expected);
}

// ---- Main-record rules ----------------------------------------------------------

class PaySheetRulesTest : public ::testing::Test {
protected:
    // A sheet whose main record starts with the given totals (no rule runs
    // for them).
    void Open(std::initializer_list<std::pair<const char*, Currency>> totals = {})
    {
        // The totals are written to the dataset before a sheet exists, which is why no rule sees
        // them. Calling Open again replaces the sheet, so an Info() fetched earlier belongs to the
        // old one.
        auto rows = NewPaySheetRows();
        for (const auto& [field, value] : totals)
            rows->SetValue(QLatin1String(field), value);
        rows->MergeChangeLog();
        Sheet = std::make_shared<TTestPaySheet>(TDataStore::New(rows));
    }
    Currency Total(const char* field) { return Sheet->GetFieldValue(QLatin1String(field)).AsCurrency(); }
    // The detail object is fetched anew on each call and belongs to the current sheet.
    IBO_PSD_Info_2009Ptr Info() { return IntfCast<IBO_PSD_Info_2009>(Sheet->Find("D_PT_Info")); }

    // Null until Open runs or a test assigns a sheet of its own, which must come before Total or
    // Info is used.
    std::shared_ptr<TTestPaySheet> Sheet;
};

TEST_F(PaySheetRulesTest, GrossPayCountsOtherPayAndGrossDeductionTheEmployeesShares)
{
    // Gross pay is 3000 + 200 + 100 = 3300. Gross deduction is EE 363 + SE 14.75 + TotalPCB 50 =
    // 427.75; the employer's ER and SR stay out of it. The net is 3300 - 427.75 = 2872.25. The
    // opening totals were stored without rules, so it is the write of OtherPay that brings the
    // results up to date.
    Open({ { "WA", 3000_cur }, { "AL", 200_cur }, { "EE", 363_cur }, { "ER", 429_cur }, { "SE", 14.75_cur }, { "SR", 51.65_cur }, { "TotalPCB", 50_cur } });
    Sheet->SetOtherPay(100_cur);
    EXPECT_EQ(Sheet->GetGrossPay(), 3300_cur);
    EXPECT_EQ(Sheet->GetGrossDeduct(), 427.75_cur);
    EXPECT_EQ(Sheet->GetGrossNetPay(), 2872.25_cur);
    EXPECT_EQ(Sheet->GetNetPay(), 2872.25_cur);

    // A typed adjustment moves the net pay only.
    Sheet->SetAdjustment(1_cur);
    EXPECT_EQ(Sheet->GetNetPay(), 2873.25_cur);
    EXPECT_EQ(Sheet->GetGrossNetPay(), 2872.25_cur);
}

// AD has two ways in. The setter, used for typed values, is refused and leaves 80 in place;
// TBORuleWrite::Set is the way for a rule to store the total of the rows, and it gets past the
// refusal.
TEST_F(PaySheetRulesTest, ATypedAdvanceDeductedIsRefusedAndTheRowsOwnWriteIsTaken)
{
    Open({ { "AD", 80_cur } });
    try {
        Sheet->SetAdvanceDeduct(10_cur);
        FAIL() << "a typed AD was taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Advance deduct already processed, edit is not allowed");
    }
    EXPECT_EQ(Sheet->GetAdvanceDeduct(), 80_cur);
    TBORuleWrite::Set(*Sheet, "AD", TVariant(30_cur));
    EXPECT_EQ(Sheet->GetAdvanceDeduct(), 30_cur);
}

TEST_F(PaySheetRulesTest, ALoanTotalIsRefusedWhileALoanRowCameFromTheLoanModule)
{
    auto rows = NewPaySheetRows();
    rows->SetValue("LO", 300_cur);
    auto loans = rows->Detail("D_Loan");
    // One row has no transaction number and one has 41. A single row with a number is enough to
    // refuse a typed total, even beside a row without one. The amounts agree with the total, 150 +
    // 150 = 300.
    for (int64_t transNo : { int64_t(0), int64_t(41) }) {
        loans->Append();
        loans->SetValue("GUID", QStringLiteral("{L%1}").arg(transNo));
        loans->SetValue("Amount", 150_cur);
        loans->SetValue("HR_LO_TransNo", transNo);
    }
    rows->MergeChangeLog();
    Sheet = std::make_shared<TTestPaySheet>(TDataStore::New(rows));
    try {
        Sheet->SetLoan(500_cur);
        FAIL() << "the loan total was taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "There is record posted from loan module, please go to loan detail of this payroll for amendment");
    }
    EXPECT_EQ(Sheet->GetLoan(), 300_cur);
    // The refusal must come before the loan detail is touched: both rows are still there, as is
    // the old total.
    EXPECT_EQ(IntfCast<IDataStoreController>(Sheet->Find("D_Loan"))->RecordCount(), 2);
}

TEST_F(PaySheetRulesTest, TheChildRowsMustCountTheTaxCategorysChildren)
{
    struct TCase {
        const char* Category;
        std::vector<Currency> Rows;
        const char* Refusal; // empty: accepted
    };
    // The digits at the end of the category give the number required, and a category without
    // digits requires 0. The NumOfChildren values are summed, not the rows counted: 1 + 0.5 = 1.5
    // fails KA2, while four rows of 1, 1, 0.5 and 0.5 make 3 and satisfy KA3.
    const TCase cases[] = {
        { "KA2", { 1_cur, 0.5_cur }, "Total number of children must equal 2" },
        { "KA2", { 1_cur, 1_cur }, "" },
        { "K", {}, "" },
        { "K", { 1_cur }, "Total number of children must equal 0" },
        { "KA3", { 1_cur, 1_cur, 0.5_cur, 0.5_cur }, "" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 rows").arg(c.Category).arg(c.Rows.size()).toStdString());
        auto rows = NewPaySheetRows();
        rows->Detail("D_PT_Info")->SetValue("TaxCategory", c.Category);
        auto children = rows->Detail("D_PT_Info_Child");
        for (Currency n : c.Rows) {
            children->Append();
            children->SetValue("NumOfChildren", n);
        }
        rows->MergeChangeLog();
        Sheet = std::make_shared<TTestPaySheet>(TDataStore::New(rows));
        // The adjustment gives the sheet a pending change. Without one BeforeApplyUpdates would
        // leave the run unmarked, and the accepted cases couldn't be told apart from a sheet with
        // nothing to save.
        Sheet->SetAdjustment(1_cur);
        if (*c.Refusal) {
            try {
                Sheet->BeforeApplyUpdates();
                ADD_FAILURE() << "accepted";
            } catch (const EUserError& e) {
                EXPECT_EQ(e.Message(), c.Refusal);
            }
            // The check comes before the run is marked, so a refused save leaves the run's Dirty
            // flag false.
            EXPECT_FALSE(Sheet->Find("D_ProcessInfo")->GetFieldValue("Dirty").AsBoolean());
        } else {
            Sheet->BeforeApplyUpdates();
            // The server is told the run changed.
            EXPECT_TRUE(Sheet->Find("D_ProcessInfo")->GetFieldValue("Dirty").AsBoolean());
        }
    }
    // A sheet without changes sends nothing: the run is not marked.
    Open();
    Sheet->BeforeApplyUpdates();
    EXPECT_FALSE(Sheet->Find("D_ProcessInfo")->GetFieldValue("Dirty").AsBoolean());
}

// EE is worked out from its parts at each write: 500 + 20 + 110 = 630, and 520 once EB is back to
// 0. TotalPCB is 100 + 250 + 40 = 390. The gross deduction takes both totals, 520 + 390 = 910, so
// a change of a part has to travel through its total to reach it.
TEST_F(PaySheetRulesTest, EPFAndPCBTotalsFollowTheirParts)
{
    Open();
    Sheet->SetFieldValue("EW", TVariant(500_cur));
    Sheet->SetFieldValue("EA", TVariant(20_cur));
    Sheet->SetFieldValue("EB", TVariant(110_cur));
    EXPECT_EQ(Total("EE"), 630_cur);
    EXPECT_EQ(Sheet->Find("D_EE")->GetFieldValue("Amount").AsCurrency(), 630_cur); // into its row
    Sheet->SetFieldValue("EB", TVariant(Currency()));
    EXPECT_EQ(Total("EE"), 520_cur);
    EXPECT_EQ(Sheet->GetGrossDeduct(), 520_cur);

    Sheet->SetFieldValue("PC", TVariant(100_cur));
    Sheet->SetFieldValue("PB", TVariant(250_cur));
    Sheet->SetFieldValue("PD", TVariant(40_cur));
    EXPECT_EQ(Sheet->GetTotalPCB(), 390_cur);
    EXPECT_EQ(Sheet->GetGrossDeduct(), 910_cur);
}

// Other pay is 100 + 2000 + 30 = 2130, and the PL stored beforehand counts although its own rule
// never ran.
TEST_F(PaySheetRulesTest, OtherPayIsPaidLeaveCompensationAndBorneAllowance)
{
    Open({ { "PL", 100_cur } });
    Sheet->SetFieldValue("CP", TVariant(2000_cur));
    Sheet->SetFieldValue("BorneAllowance", TVariant(30_cur));
    EXPECT_EQ(Sheet->GetOtherPay(), 2130_cur);
    EXPECT_EQ(Sheet->GetGrossPay(), 2130_cur);
    // CP is already zero here and is written as zero again. The rule runs even so and replaces the
    // stored 55 with the sum of the parts, which is 0: a total without parts behind it doesn't
    // survive the next write of a part.
    Open({ { "OtherPay", 55_cur } });
    Sheet->SetFieldValue("CP", TVariant(Currency()));
    EXPECT_EQ(Sheet->GetOtherPay(), Currency());
}

TEST_F(PaySheetRulesTest, ATypedStatutoryTotalSetsItsOverrideFlagOnly)
{
    struct TCase {
        const char* Field;
        bool TaxDirty; // the hand entry reaches the payroll and the tax
    };
    // All seven raise their own override flag. EW, EA and SE, the employee's shares, also set
    // TaxDirty, because the tax must be worked out again from them; the other four don't.
    const TCase cases[] = { { "EW", true }, { "EA", true }, { "SE", true }, { "ER", false }, { "SR", false }, { "PC", false }, { "PA", false } };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field);
        Open();
        Sheet->SetFieldValue(QLatin1String(c.Field), TVariant(12.3_cur));
        const auto info = Info();
        const QString flag = QStringLiteral("Override") + QLatin1String(c.Field);
        // The nine flags are checked for each case, so a rule that raised a neighbour's flag as
        // well would fail. Info() is read after Open because each case has a new sheet.
        for (const char* f : { "EW", "EA", "ER", "SE", "SR", "PC", "PA", "IE", "IR" })
            EXPECT_EQ(info->GetFieldValue(QStringLiteral("Override") + QLatin1String(f)).AsBoolean(), QLatin1String(f) == QLatin1String(c.Field)) << f;
        EXPECT_EQ(Sheet->GetTaxDirty(), c.TaxDirty);
        EXPECT_FALSE(Sheet->GetDirty());
    }
    Open();
    Sheet->SetFieldValue("EW", TVariant(500_cur));
    Sheet->SetFieldValue("EA", TVariant(20_cur));
    Sheet->SetFieldValue("SE", TVariant(14.75_cur));
    // The amounts are read back from the payroll's own items, not from the sheet's fields. This
    // shows that the typed values were passed on and that a later tax calculation starts from
    // them.
    const auto typed = IntfCast<IMY_Payroll_2009>(Sheet->GetPayroll());
    EXPECT_EQ(typed->GetEPF_Employee_Normal()->GetValue(), 500_cur);
    EXPECT_EQ(typed->GetEPF_Employee_Additional()->GetValue(), 20_cur);
    EXPECT_EQ(typed->GetSOCSO_Employee()->GetValue(), 14.75_cur);
}

// BeginUpdate marks writes that aren't typed by hand. The amounts are stored and the totals
// follow, but no override flag is raised, TaxDirty stays false and the payroll's own EPF item
// stays at zero. Code that stores calculated amounts must therefore do so inside an update.
TEST_F(PaySheetRulesTest, WritesInsideAnUpdateRaiseNoOverrideFlag)
{
    Open();
    Sheet->BeginUpdate();
    for (const char* f : { "EW", "EA", "ER", "SE", "SR", "PC", "PA" })
        Sheet->SetFieldValue(QLatin1String(f), TVariant(10_cur));
    Sheet->EndUpdate();
    const auto info = Info();
    for (const char* f : { "EW", "EA", "ER", "SE", "SR", "PC", "PA" })
        EXPECT_FALSE(info->GetFieldValue(QStringLiteral("Override") + QLatin1String(f)).AsBoolean()) << f;
    EXPECT_FALSE(Sheet->GetTaxDirty());
    const auto payroll = IntfCast<IMY_Payroll_2009>(Sheet->GetPayroll());
    EXPECT_EQ(payroll->GetEPF_Employee_Normal()->GetValue(), Currency());
    // The sums follow inside an update too.
    EXPECT_EQ(Total("EE"), 20_cur);
    EXPECT_EQ(Sheet->GetTotalPCB(), 20_cur);
}

// The flag is carried over in both directions: clearing Dirty clears TaxDirty as well.
TEST_F(PaySheetRulesTest, DirtyCarriesIntoTaxDirty)
{
    Open();
    Sheet->SetDirty(true);
    EXPECT_TRUE(Sheet->GetTaxDirty());
    Sheet->SetDirty(false);
    EXPECT_FALSE(Sheet->GetTaxDirty());
}

TEST_F(PaySheetRulesTest, ASetDirtyOrTaxDirtyRunsTheCalculatorOfThePayYearOnce)
{
    // Years and classes are paired by position, 2009 with the first class and 2022 with the
    // second. With 1900 also registered, 2024 has three candidates below it, and the recorded year
    // shows which was taken.
    TPaySheetCalculatorFactory::Register({ 2009, 2022 }, { PaySheetCalculatorClassOf<TPSCalculatorStandIn<2009>>(), PaySheetCalculatorClassOf<TPSCalculatorStandIn<2022>>() });
    struct TCase {
        const char* Name;
        std::function<void(TTestPaySheet&)> Change;
        int Calculations;
    } cases[] = {
        { "Dirty set (TaxDirty follows without a second run)", [](TTestPaySheet& s) { s.SetDirty(true); }, 1 },
        { "TaxDirty set alone", [](TTestPaySheet& s) { s.SetTaxDirty(true); }, 1 },
        { "a typed EW sets TaxDirty", [](TTestPaySheet& s) { s.SetFieldValue("EW", TVariant(10_cur)); }, 1 },
        { "a typed ER sets no flag", [](TTestPaySheet& s) { s.SetFieldValue("ER", TVariant(10_cur)); }, 0 },
        { "flags cleared", [](TTestPaySheet& s) { s.SetTaxDirty(false); s.SetDirty(false); }, 0 },
        { "Dirty inside an update is ignored", [](TTestPaySheet& s) { s.BeginUpdate(); s.SetDirty(true); s.EndUpdate(); }, 0 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        // Cleared after Open and right before the change, so the list holds the calls of this one
        // case. The last case ran on another sheet, and its pointers mean nothing now.
        PSCalculations.clear();
        c.Change(*Sheet);
        ASSERT_EQ(int(PSCalculations.size()), c.Calculations);
        for (const auto& [year, sheet] : PSCalculations) {
            EXPECT_EQ(year, 2022); // the pay year 2024 takes the nearest registration below it
            EXPECT_EQ(sheet, static_cast<IBO_PS*>(Sheet.get()));
        }
    }
    TPaySheetCalculatorFactory::UnRegister({ 2009, 2022 });

    // A pay year no calculator serves: the change is refused with the
    // catalog's message and Dirty stays as it was.
    TPaySheetCalculatorFactory::UnRegister({ 1900 });
    Open();
    try {
        Sheet->SetDirty(true);
        ADD_FAILURE() << "calculated";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "PaySheet calculator class (2024) not found");
    }
    TPaySheetCalculatorFactory::Register({ 1900 }, { PaySheetCalculatorClassOf<TPSCalculatorStandIn<1900>>() });
    EXPECT_FALSE(Sheet->GetDirty());
}

TEST_F(PaySheetRulesTest, ASavedChangeFinalisesTheSheetWhenTheCompanyAsksForIt)
{
    // The options belong to the process, not to the sheet. The old text is kept and put back at
    // the end so that other tests find the setting they started with.
    const IAppOptionsPtr options = TAppOptions::Current();
    const QString before = options->GetText("FinalizePaySheet");
    struct TCase {
        const char* Option;
        bool Changed;
        bool Finalised;
    } cases[] = { { "1", true, true }, { "0", true, false }, { "1", false, false }, { "", true, false } };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("option %1, %2").arg(QLatin1String(c.Option), c.Changed ? "changed" : "unchanged").toStdString());
        options->SetText("FinalizePaySheet", QLatin1String(c.Option));
        Open();
        if (c.Changed)
            Sheet->SetAdjustment(1_cur);
        Sheet->BeforeApplyUpdates();
        EXPECT_EQ(Info()->GetFinalize(), c.Finalised);
        // The run is marked for every change, finalised or not.
        EXPECT_EQ(Sheet->Find("D_ProcessInfo")->GetFieldValue("Dirty").AsBoolean(), c.Changed);
    }
    options->SetText("FinalizePaySheet", before);
}

// Both fields are plain storage in this layout: the amounts are kept, but no flag is raised and
// nothing is deducted. The info record has the two flags all the same, so they can be read here.
TEST_F(PaySheetRulesTest, IEAndIRTakeNoRuleInThe2009Layout)
{
    Open();
    Sheet->SetFieldValue("IE", TVariant(5_cur));
    Sheet->SetFieldValue("IR", TVariant(5_cur));
    EXPECT_FALSE(Info()->GetOverrideIE());
    EXPECT_FALSE(Info()->GetOverrideIR());
    EXPECT_EQ(Sheet->GetGrossDeduct(), Currency());
}

// The rules each field of the 2009 and 2012 layouts sets off, in order.
TEST(PaySheet2009RuleSet, EachFieldsRulesInTheirOrder)
{
    // One rule class serves many payroll item details, so its class name alone wouldn't tell two
    // fields apart. The detail's name is added, as in PI:D_Wages.
    const auto pi = [](const char* detail) { return QStringLiteral("PI:%1").arg(detail); };
    // The order in a list is the order in which the rules are held for the field, and it is part
    // of what is checked. An empty list states that the field has no rules, so a rule added to it
    // by mistake fails as well.
    const std::vector<std::pair<const char*, QStringList>> expected {
        { "WA", { pi("D_Wages") } },
        { "AL", { pi("D_Allowance") } },
        { "OT", { pi("D_Overtime") } },
        { "CO", { pi("D_Commission") } },
        { "CL", { pi("D_Claim") } },
        { "PL", { pi("D_PaidLeave"), "TBO_PS_Rule_Calculate_OtherPay" } },
        { "DT", { pi("D_Director") } },
        { "BO", { pi("D_Bonus") } },
        { "AA", { pi("D_AdvancePaid") } },
        { "CP", { "TBO_PS_Rule_Calculate_OtherPay" } },
        { "BorneAllowance", { "TBO_PS_Rule_Calculate_OtherPay" } },
        { "OtherPay", { "TBO_PS_Rule_OtherPay" } },
        { "LO", { "TBO_PS_Rule_LO", pi("D_Loan") } },
        { "DE", { pi("D_Deduction") } },
        { "TP", { pi("D_CP38") } },
        { "UL", { pi("D_UnpaidLeave") } },
        { "AD", { "TBO_PS_Rule_AD" } },
        { "EE", { "TBO_PS_Rule_EE" } },
        { "ER", { "TBO_PS_Rule_ER", "TBO_PS_2009Base_Rule_ER" } },
        { "EW", { "TBO_PS_2009Base_Rule_EW", "TBO_PS_2009_Rule_EW_EA" } },
        { "EA", { "TBO_PS_2009Base_Rule_EA", "TBO_PS_2009_Rule_EW_EA" } },
        { "EB", { "TBO_PS_2009_Rule_EB_ED" } },
        { "ED", { "TBO_PS_2009_Rule_EB_ED" } },
        { "SE", { "TBO_PS_Rule_SE", "TBO_PS_2009Base_Rule_SE" } },
        { "SR", { "TBO_PS_Rule_SR", "TBO_PS_2009Base_Rule_SR" } },
        { "PC", { "TBO_PS_Rule_PC", "TBO_PS_2009_Rule_PC_PA", "TBO_PS_2009Base_Rule_PC" } },
        { "PA", { "TBO_PS_2009_Rule_PC_PA", "TBO_PS_2009Base_Rule_PA" } },
        { "PB", { "TBO_PS_2009_Rule_PB_PD" } },
        { "PD", { "TBO_PS_2009_Rule_PB_PD" } },
        { "TotalPCB", { "TBO_PS_Rule_PS" } },
        { "AJ", { "TBO_PS_Rule_AJ" } },
        { "Dirty", { "TBO_PS_Rule_Dirty" } },
        { "TaxDirty", { "TBO_PS_Rule_TaxDirty" } },
        { "IE", {} },
        { "IR", {} },
        { "TB", {} },
        { "ZA", {} },
        { "GP", {} },
    };
    for (int year : { 2009, 2012 }) {
        auto sheet = NewTestPaySheet(year);
        for (const auto& [field, rules] : expected) {
            QStringList got;
            for (const TRule_ValuePtr& r : sheet->FieldRules(QLatin1String(field))) {
                // The cast alone would also accept a class derived from TBO_PS_Rule_PI. The typeid
                // comparison keeps such a class out of this branch, so it is listed under its own
                // name.
                if (const auto p = std::dynamic_pointer_cast<TBO_PS_Rule_PI>(r); p && typeid(*p) == typeid(TBO_PS_Rule_PI))
                    got << pi(p->ID().toLatin1().constData());
                else {
                    // The class name without the compiler's length prefix.
                    QString n = QString::fromLatin1(typeid(*r).name());
                    // Some compilers put the length before a class name: 14TBO_PS_Rule_LO becomes
                    // TBO_PS_Rule_LO. Where there is no leading digit the loop does nothing.
                    while (!n.isEmpty() && n[0].isDigit())
                        n.remove(0, 1);
                    got << n;
                }
            }
            EXPECT_EQ(got, rules) << year << " " << field;
        }
    }
}

// The question is put through the plain IBO pointer, as by a caller who doesn't know the layout.
// Code written for an older layout's interface must go on working with a 2012 sheet.
TEST(PaySheet2012, AnswersToTheInterfacesOfEveryLayoutItDerivesFrom)
{
    auto sheet = NewTestPaySheet(2012);
    const IBOPtr bo = sheet;
    EXPECT_TRUE(Supports<IBO_PS_2012>(bo));
    EXPECT_TRUE(Supports<IBO_PS_2009>(bo));
    EXPECT_TRUE(Supports<IBO_PS_2009Base>(bo));
    EXPECT_TRUE(Supports<IBO_PS>(bo));
}

// ---- Information and child rows ---------------------------------------------------

TEST(PaySheetInfo, EISTypeAndCategoryShowTheirTexts)
{
    auto sheet = NewTestPaySheet();
    const IBOPtr info = sheet->Find("D_PT_Info");
    // The pay sheet's SOCSO type, as the clerk reads it.
    for (const auto& [value, text] : std::vector<std::pair<int, QString>> { { 1, "First Category" }, { 2, "Second Category" }, { 0, "No SOCSO" } }) {
        info->SetFieldValue("SOCSOType", TVariant(value));
        EXPECT_EQ(info->GetDisplayText("SOCSOType"), text) << value;
    }
    // The two EIS rules are made here and called directly, so their texts are checked whether or
    // not the info object has them attached. SOCSOType above goes through the object's own
    // GetDisplayText.
    TBO_PSD_Info_Rule_EISType type;
    TBO_PSD_Info_Rule_EISCategory category;
    // Only 1 reads as Yes; 0, 2 and -1 all read as No.
    for (const auto& [value, text] : std::vector<std::pair<int, QString>> { { 1, "Yes" }, { 0, "No" }, { 2, "No" }, { -1, "No" } }) {
        info->SetFieldValue("EISType", TVariant(value));
        QString shown;
        type.DoGetDisplayText(*info, "EISType", shown);
        EXPECT_EQ(shown, text) << value;
    }
    for (int value : { 1, 4, 9, 0, 42 }) {
        info->SetFieldValue("EISCategory", TVariant(value));
        // Starts as a question mark so that a rule which left the text alone would be noticed. For
        // 0 and 42, which have no description, the rule must actively set an empty text.
        QString shown = "?";
        category.DoGetDisplayText(*info, "EISCategory", shown);
        EXPECT_EQ(shown, TEISCategories::Instance().GetDescription(value)) << value;
        EXPECT_EQ(shown.isEmpty(), value == 0 || value == 42) << value;
    }
    // The employer's EPF rate fed to the payroll is its own field.
    const auto i = IntfCast<IBO_PSD_Info>(info);
    // The two rates are set to different values and both read back, the second setter last, so a
    // setter that wrote into the other's field would show.
    i->SetER_EPFRate("A");
    i->SetDF_ER_EPFRate("13");
    EXPECT_EQ(i->GetDF_ER_EPFRate(), "13");
    EXPECT_EQ(i->GetER_EPFRate(), "A");
}

// A child row with the child rules in the order the child rule set adds them.
class TTestChildRow : public TBO_PSD_Child {
public:
    using TBO_PSD_Child::TBO_PSD_Child;

protected:
    // For TaxCode and Rate the AutoPost check is added before the calculation, so a refused write
    // stops before the number of children is changed. RefKey has the check alone because it plays
    // no part in that number. The first rule is tied to no field and covers the row as a whole.
    void CreateRules(IRules& rules) override
    {
        rules.Add(std::make_shared<TBO_PSD_PT_Info_Child_Rule>());
        for (const char* f : { "TaxCode", "Rate" }) {
            rules.Add(QLatin1String(f), std::make_shared<TBO_PSD_PT_Info_Child_Rule_Check_AutoPost>());
            rules.Add(QLatin1String(f), std::make_shared<TBO_PSD_PT_Info_Child_Rule_Calculate_NumOfChildren>());
        }
        rules.Add("RefKey", std::make_shared<TBO_PSD_PT_Info_Child_Rule_Check_AutoPost>());
    }
};

class TChildPaySheet : public TTestPaySheet {
public:
    using TTestPaySheet::TTestPaySheet;

protected:
    // Replaces the child detail only; the other names go on to TTestPaySheet, so the run and info
    // details keep their typed objects.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        if (name.compare(QLatin1String("D_PT_Info_Child"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TTestChildRow>(store);
        return TTestPaySheet::NewDetailBO(name, store);
    }
};

TEST(PaySheetChildRows, ANewRowCountsOneWholeChildAndItsCountFollowsTheRelief)
{
    auto sheet = std::make_shared<TChildPaySheet>(TDataStore::New(NewPaySheetRows()));
    const auto child = IntfCast<IBO_PSD_Child>(sheet->Find("D_PT_Info_Child"));
    const auto rows = IntfCast<IDataStoreController>(child);
    rows->Append();
    EXPECT_EQ(child->GetTaxCode(), "TC.1000");
    EXPECT_EQ(child->GetRate(), 1_cur);
    EXPECT_EQ(child->GetRefKey(), 0);
    EXPECT_FALSE(child->GetAutoPost());
    EXPECT_TRUE(TAutoKey::IsProvisional(child->GetAutoKey()));
    // The key is copied before the next Append, because child reads whichever row is current. The
    // second row must get a different provisional key, or the two new rows couldn't be told apart
    // before they are saved.
    const int64_t first = child->GetAutoKey();
    rows->Post();
    rows->Append();
    EXPECT_NE(child->GetAutoKey(), first);

    // The relief of the sheet's pay year (2024) for the one child.
    struct TCase {
        const char* TaxCode;
        Currency Rate, Children;
    };
    // The number is the children the relief code grants times the rate: 1 x 0.5 = 0.5 for TC.1000,
    // 3 x 1 = 3 for TC.3000 and 4 x 0.5 = 2 for TC.2000. An unknown code gives 0 and raises no
    // error. It is read after both writes, since each of them works it out anew.
    for (const TCase& c : { TCase { "TC.1000", 0.5_cur, 0.5_cur }, TCase { "TC.3000", 1_cur, 3_cur }, TCase { "TC.2000", 0.5_cur, 2_cur },
             TCase { "TC.9999", 1_cur, Currency() } }) {
        child->SetTaxCode(c.TaxCode);
        child->SetRate(c.Rate);
        EXPECT_EQ(child->GetNumOfChildren(), c.Children) << c.TaxCode;
    }
}

TEST(PaySheetChildRows, ARowThePayRunWroteCanBeNeitherEditedNorDeleted)
{
    auto rows = NewPaySheetRows();
    auto children = rows->Detail("D_PT_Info_Child");
    children->Append();
    children->SetValue("AutoKey", int64_t(5));
    children->SetValue("TaxCode", "TC.1000");
    children->SetValue("Rate", 1_cur);
    children->SetValue("NumOfChildren", 1_cur);
    // AutoPost marks a row written by the pay run. It is set in the dataset, before the sheet and
    // its rules exist, so filling in the row isn't refused.
    children->SetValue("AutoPost", true);
    rows->MergeChangeLog();
    auto sheet = std::make_shared<TChildPaySheet>(TDataStore::New(rows));
    const auto child = IntfCast<IBO_PSD_Child>(sheet->Find("D_PT_Info_Child"));
    for (const char* field : { "Rate", "TaxCode", "RefKey" }) {
        try {
            // TaxCode gets a text and the other two the number 2. Each differs from what the row
            // holds, so the refusal can't be put down to an unchanged value.
            child->SetFieldValue(QLatin1String(field), TVariant(field == QLatin1String("TaxCode") ? TVariant("TC.3000") : TVariant(int64_t(2))));
            ADD_FAILURE() << field << " was taken";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), "This record posted from payroll process, edit is not allowed");
        }
    }
    EXPECT_EQ(child->GetRate(), 1_cur);
    try {
        // Deleting is refused for the row as a whole, with a message of its own, and the record
        // count afterwards shows the row is still there.
        IntfCast<IDataStoreController>(child)->Delete();
        ADD_FAILURE() << "deleted";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "This record posted from payroll process, delete is not allowed");
    }
    EXPECT_EQ(IntfCast<IDataStoreController>(child)->RecordCount(), 1);
}

} // namespace
