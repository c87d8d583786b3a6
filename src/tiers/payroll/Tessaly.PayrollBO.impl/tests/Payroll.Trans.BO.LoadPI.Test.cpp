// The loaders and the item factory: each kind of row becomes the pay item of
// its kind, with the row's amount and exactly what its loader copies.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.Trans.BO.LoadPI.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"
#include "Payroll.Trans.BO.MY2009.LoadPI.h"
#include "Payroll.Trans.BO.PS.Fixture.h"
#include "Payroll.Trans.BO.PS.Rows.h"

namespace {

// A row of the class on rows of its own, its rules off: the figures are the
// test's.
template <class T>
IBOPtr LoadRow(Currency amount, const char* code, const char* switches = "00000000")
{
    auto rows = TMemDataSet::New("Rows");
    rows->AddFields(PSRowFields());
    auto bo = std::make_shared<T>(TDataStore::New(rows));
    bo->DisableRules();
    bo->Append();
    bo->SetFieldValue("Amount", TVariant(amount));
    bo->SetFieldValue("Code", TVariant(QString::fromLatin1(code)));
    const char* names[] = { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" };
    for (int i = 0; i < 8; ++i)
        bo->SetFieldValue(QLatin1String(names[i]), TVariant(switches[i] == '1'));
    return bo;
}

// The eight attributes of an item in the order of the row's switches; "-"
// for an item without attributes.
QString AttributesOf(const IPayrollItemPtr& item)
{
    const auto a = Supports<IMY_PayrollItemAttributes>(item->GetAttributes());
    if (!a)
        return QStringLiteral("-");
    QString out;
    for (bool b : { a->GetContribToEPF(), a->GetContribToSOCSO(), a->GetContribToPCB_Normal(), a->GetContribToPCB_Additional(), a->GetContribToEA(),
             a->GetContribToHRDF(), a->GetContribToOvertime(), a->GetContribToEIS() })
        out += b ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

QString CodeOf(const IPayrollItemPtr& item)
{
    const auto code = Supports<IPICode>(item);
    return code ? code->GetCode() : QStringLiteral("-");
}

// The loaders every layout year registers, over the base class's catalog.
class TLoad_PI_Factory_Common : public TLoad_PI_Factory {
protected:
    TCatalog CreateCatalog() override
    {
        TCatalog catalog = TLoad_PI_Factory::CreateCatalog();
        AddCommonLoaders(catalog);
        return catalog;
    }
};

struct TLoadCase {
    const char* Name;
    IBOPtr (*Row)();
    // The item: its kind, code ("-": none) and attributes ("-": none).
    bool (*IsKind)(const IPayrollItemPtr&);
    const char* Code;
    const char* Attributes;
};

template <class I>
bool ItemIs(const IPayrollItemPtr& item)
{
    return Supports<I>(item) != nullptr;
}

// Switches "11010110" on every row: EPF, SOCSO, PA, HRDF and OT on. A kind
// whose loader copies no switches keeps its class's defaults.
const TLoadCase kLoadCases[] = {
    { "wages", [] { return LoadRow<TBO_PSD_Wages>(2500_cur, "BASIC", "11010110"); }, &ItemIs<IPI_Wages>, "BASIC", "11010110" },
    { "allowance", [] { return LoadRow<TBO_PSD_Allowance>(2500_cur, "TRAVEL", "11010110"); }, &ItemIs<IPI_Allowance>, "TRAVEL", "11010110" },
    // Overtime cannot count for overtime: its item has no such attribute.
    { "overtime", [] { return LoadRow<TBO_PSD_Overtime>(2500_cur, "OT1", "11010110"); }, &ItemIs<IPI_Overtime>, "OT1", "11010100" },
    { "commission", [] { return LoadRow<TBO_PSD_Commission>(2500_cur, "SALES", "11010110"); }, &ItemIs<IPI_Commission>, "SALES", "11010110" },
    { "claim", [] { return LoadRow<TBO_PSD_Claim>(2500_cur, "MEAL"); }, &ItemIs<IPI_Claims>, "MEAL", "-" },
    { "paid leave", [] { return LoadRow<TBO_PSD_PaidLeave>(2500_cur, "AL", "11010110"); }, &ItemIs<IPI_PaidLeave>, "", "11010110" },
    { "advance paid", [] { return LoadRow<TBO_PSD_AdvancePaid>(2500_cur, "ADV"); }, &ItemIs<IPI_Advance_Paid>, "-", "-" },
    { "loan", [] { return LoadRow<TBO_PSD_Loan>(2500_cur, "LN"); }, &ItemIs<IPI_Loan>, "-", "-" },
    { "deduction", [] { return LoadRow<TBO_PSD_Deduction>(2500_cur, "UNION", "11010110"); }, &ItemIs<IPI_Deduction>, "UNION", "11010110" },
    { "CP38", [] { return LoadRow<TBO_PSD_CP38>(2500_cur, "CP38"); }, &ItemIs<IPI_TaxCP38>, "-", "-" },
    { "unpaid leave", [] { return LoadRow<TBO_PSD_UnpaidLeave>(2500_cur, "UL", "11010110"); }, &ItemIs<IPI_UnpaidLeave>, "UL", "11010110" },
    { "advance deducted", [] { return LoadRow<TBO_PSD_AdvanceDeduct>(2500_cur, "ADV"); }, &ItemIs<IPI_Advance_Deduct>, "-", "-" },
    { "borne allowance", [] { return LoadRow<TBO_PSD_BorneAllowance>(2500_cur, "BORNE", "11010110"); }, &ItemIs<IPI_BorneAllowance>, "BORNE",
        "11010110" },
};

TEST(LoadPI, EachKindLoadsOneItemOfItsKindWithWhatItsLoaderCopies)
{
    TLoad_PI_Factory_Common factory;
    for (const auto& c : kLoadCases) {
        SCOPED_TRACE(c.Name);
        const IBOPtr row = c.Row();
        const ILoad_PIPtr loader = factory.New(row);
        ASSERT_NE(loader, nullptr);
        const IPayrollItemsPtr items = loader->New();
        ASSERT_EQ(items->Count(), 1);
        const IPayrollItemPtr item = items->GetItem(0);
        EXPECT_TRUE(c.IsKind(item));
        EXPECT_EQ(item->GetValue(), 2500_cur);
        EXPECT_EQ(CodeOf(item), QLatin1String(c.Code));
        EXPECT_EQ(AttributesOf(item), QLatin1String(c.Attributes));
        // A second call makes new items: the cache is rebuilt from them.
        EXPECT_NE(loader->New()->GetItem(0), item);
    }
}

TEST(LoadPI, TheAllowanceTakesItsTaxCodeAndTheDeductionItsType)
{
    TLoad_PI_Factory_Common factory;
    const IBOPtr allowance = LoadRow<TBO_PSD_Allowance>(100_cur, "TRAVEL");
    allowance->SetFieldValue("TaxCode", TVariant(QStringLiteral("TA01")));
    EXPECT_EQ(IntfCast<IPI_Allowance>(factory.New(allowance)->New()->GetItem(0))->GetTaxCode(), "TA01");

    // Zakat with every switch on: the type travels, and so do the switches
    // (the row's own rule turns them off, the loader copies what it holds).
    const IBOPtr zakat = LoadRow<TBO_PSD_Deduction>(80_cur, "ZAKAT", "11111111");
    zakat->SetFieldValue("DeductionType", TVariant(int(dt_Zakat)));
    const auto item = IntfCast<IPI_Deduction>(factory.New(zakat)->New()->GetItem(0));
    EXPECT_EQ(item->GetDeductionType(), dt_Zakat);
    EXPECT_EQ(AttributesOf(item), "11111111");
}

// A compensation row's five switches become the attributes of its item; the
// three it has no switch for keep the class's defaults.
TEST(LoadPI, TheCompensationLoaderCopiesTheFiveSwitches)
{
    auto rows = TMemDataSet::New("Rows");
    rows->AddFields(PSRowFields());
    auto bo = std::make_shared<TBO_PSD_Compensation>(TDataStore::New(rows));
    bo->DisableRules();
    bo->Append();
    bo->SetAmount(5000_cur);
    const IPayrollItemPtr defaults = std::make_shared<TPI_Compensation>(1_cur);
    for (const char* flags : { "10000", "01000", "00100", "00010", "00001", "11111", "00000" }) {
        SCOPED_TRACE(flags);
        int i = 0;
        for (const char* name : { "EPF", "SOCSO", "HRDF", "PA", "EIS" })
            bo->SetFieldValue(QLatin1String(name), TVariant(flags[i++] == '1'));
        const IPayrollItemsPtr items = TLoad_PI_CP(bo).New();
        ASSERT_EQ(items->Count(), 1);
        const auto item = items->GetItem(0);
        EXPECT_TRUE(Supports<IPI_Compensation>(item));
        EXPECT_EQ(item->GetValue(), 5000_cur);
        const auto a = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
        const auto d = IntfCast<IMY_PayrollItemAttributes>(defaults->GetAttributes());
        const QString got = QStringLiteral("%1%2%3%4%5").arg(int(a->GetContribToEPF())).arg(int(a->GetContribToSOCSO())).arg(int(a->GetContribToHRDF()))
                                .arg(int(a->GetContribToPCB_Additional())).arg(int(a->GetContribToEIS()));
        EXPECT_EQ(got, QLatin1String(flags));
        EXPECT_EQ(a->GetContribToPCB_Normal(), d->GetContribToPCB_Normal());
        EXPECT_EQ(a->GetContribToOvertime(), d->GetContribToOvertime());
        EXPECT_EQ(a->GetContribToEA(), d->GetContribToEA());
    }
}

TEST(LoadPI, TheBaseFactoryHoldsNoLoaderAndAStatutoryRowHasNone)
{
    TLoad_PI_Factory base;
    EXPECT_EQ(base.New(LoadRow<TBO_PSD_Wages>(1_cur, "W")), nullptr);
    TLoad_PI_Factory_Common common;
    EXPECT_EQ(common.New(LoadRow<TBO_PSD_EE>(363_cur, "EE")), nullptr);
    EXPECT_EQ(common.New(nullptr), nullptr);
    // Director fees and bonuses are the layout years' own loaders.
    EXPECT_EQ(common.New(LoadRow<TBO_PSD_Bonus>(1_cur, "B")), nullptr);
}

// The catalogs of 2009 add compensation (and benefits in kind and reliefs to
// the item factory); a compensation row is nothing to the generic ones.
TEST(LoadPI, TheCatalogsOf2009KnowCompensation)
{
    const IBOPtr row = LoadRow<TBO_PSD_Compensation>(700_cur, "CMP");
    EXPECT_EQ(TPI_Factory().New(row), nullptr);
    EXPECT_EQ(TLoad_PI_Factory_Common().New(row), nullptr);
    const IPayrollItemPtr bare = TPI_Factory_2009().New(row);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(Supports<IPI_Compensation>(bare));
    EXPECT_EQ(bare->GetValue(), 700_cur);
    const ILoad_PIPtr loader = TLoad_PI_Factory_2009().New(row);
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(Supports<IPI_Compensation>(loader->New()->GetItem(0)));
    // Every kind of the generic loaders is still there.
    for (const auto& c : kLoadCases)
        EXPECT_NE(TLoad_PI_Factory_2009().New(c.Row()), nullptr) << c.Name;
}

// Setting the switches of a row that has none is a broken assumption.
class TLoad_PI_Switches : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override
    {
        const auto item = std::make_shared<TPI_Wages>(Amount());
        SetContribAttr(*IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes()));
        return TLoad_PI::New();
    }
};

TEST(LoadPI, SwitchesOfARowWithoutThemFailAnAssertion)
{
    EXPECT_THROW(TLoad_PI_Switches(LoadRow<TBO_PSD_Claim>(1_cur, "C")).New(), EAssertionFailed);
    EXPECT_NO_THROW(TLoad_PI_Switches(LoadRow<TBO_PSD_Wages>(1_cur, "C")).New());
}

// The item factory gives the bare item of the row's kind: the amount and
// nothing else; a row of a kind it lacks gives nothing.
TEST(LoadPI, TheItemFactoryMakesTheBareItemOfTheRowsKind)
{
    const struct {
        const char* Name;
        IBOPtr Row;
        bool (*IsKind)(const IPayrollItemPtr&);
    } cases[] = {
        { "wages", LoadRow<TBO_PSD_Wages>(12.34_cur, "W", "11111111"), &ItemIs<IPI_Wages> },
        { "allowance", LoadRow<TBO_PSD_Allowance>(12.34_cur, "A"), &ItemIs<IPI_Allowance> },
        { "overtime", LoadRow<TBO_PSD_Overtime>(12.34_cur, "O"), &ItemIs<IPI_Overtime> },
        { "commission", LoadRow<TBO_PSD_Commission>(12.34_cur, "C"), &ItemIs<IPI_Commission> },
        { "claim", LoadRow<TBO_PSD_Claim>(12.34_cur, "C"), &ItemIs<IPI_Claims> },
        { "paid leave", LoadRow<TBO_PSD_PaidLeave>(12.34_cur, "P"), &ItemIs<IPI_PaidLeave> },
        { "director fee", LoadRow<TBO_PSD_Director>(12.34_cur, "D"), &ItemIs<IPI_Director> },
        { "bonus", LoadRow<TBO_PSD_Bonus>(12.34_cur, "B"), &ItemIs<IPI_Bonus> },
        { "borne allowance", LoadRow<TBO_PSD_BorneAllowance>(12.34_cur, "B"), &ItemIs<IPI_BorneAllowance> },
        { "advance paid", LoadRow<TBO_PSD_AdvancePaid>(12.34_cur, "A"), &ItemIs<IPI_Advance_Paid> },
        { "loan", LoadRow<TBO_PSD_Loan>(12.34_cur, "L"), &ItemIs<IPI_Loan> },
        { "deduction", LoadRow<TBO_PSD_Deduction>(12.34_cur, "D"), &ItemIs<IPI_Deduction> },
        { "CP38", LoadRow<TBO_PSD_CP38>(12.34_cur, "T"), &ItemIs<IPI_TaxCP38> },
        { "unpaid leave", LoadRow<TBO_PSD_UnpaidLeave>(12.34_cur, "U"), &ItemIs<IPI_UnpaidLeave> },
        { "advance deducted", LoadRow<TBO_PSD_AdvanceDeduct>(12.34_cur, "A"), &ItemIs<IPI_Advance_Deduct> },
    };
    TPI_Factory factory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const IPayrollItemPtr item = factory.New(c.Row);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(c.IsKind(item));
        EXPECT_EQ(item->GetValue(), 12.34_cur);
        const auto code = Supports<IPICode>(item);
        EXPECT_TRUE(!code || code->GetCode().isEmpty());
    }
    // The wages row's switches stay on the row until its rules copy them.
    EXPECT_EQ(AttributesOf(factory.New(cases[0].Row)), AttributesOf(std::make_shared<TPI_Wages>(1_cur)));
    EXPECT_EQ(factory.New(LoadRow<TBO_PSD_EE>(363_cur, "EE")), nullptr);
    EXPECT_EQ(factory.New(LoadRow<TBO_PSD_PC>(50_cur, "PC")), nullptr);
}

} // namespace
