// The statute-year plug-ins through the real loader: which operations each
// year has, which rule version each year and pay period gets (tested by what
// the products compute), the edges of the plug-in range, the wrappers of the
// Malaysian model and the plug-in that stays loaded under its products.

#include <gtest/gtest.h>

#include "Package.h"
#include "DB.TempTable.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.PayRun.h"
#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY.h"
#include "Payroll.Processor.Factory.MY.h"
#include "Payroll.Calc.MY.SOCSO.h"
#include "Payroll.Calc.MY.EIS.h"
#include "Payroll.Calc.MY.EIS.DataGenerator.h"
#include "Payroll.Calc.MY.EPF.DataGenerator.h"
#include "Payroll.Calc.MY.SOCSO.DataGenerator.h"
#include "Payroll.Calc.MY.Tax.h"
#include "Payroll.Calc.MY.Tax.CSuite.h"
#include "Payroll.Calc.MY.Tax.IRDA.h"
#include "Payroll.Calc.MY.Tax.REP.h"
#include "Payroll.Intf.MY.PCB.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

using Op = TStatuteYearOperation;
// The statute years of the build, each with its plug-in.
constexpr int FirstYear = TPayrollProcessorFactory_MY::FirstYear, LastYear = TPayrollProcessorFactory_MY::LastYear;

enum class TOutcome { Product, NotSupported, NotBuilt };

const char* OutcomeName(TOutcome o)
{
    switch (o) {
    case TOutcome::Product:
        return "a product";
    case TOutcome::NotSupported:
        return "Not supported";
    default:
        return "not built yet";
    }
}

template <class F>
TOutcome OutcomeOf(F call)
{
    try {
        return call() ? TOutcome::Product : throw std::logic_error("no product and no error");
    } catch (const EAssertionFailed& e) {
        if (e.Text() == QStringLiteral("Not supported"))
            return TOutcome::NotSupported;
        throw;
    } catch (const Exception& e) {
        if (e.Message().endsWith(QStringLiteral("is not built yet")))
            return TOutcome::NotBuilt;
        throw;
    }
}

// A dataset factory that stops the caller at the first dataset it opens:
// the operations that read an employee's earlier year from the database are
// products here once they reach it (their figures are the database tests').
class TReachedDatabase final : public TInterfacedObject, public virtual IDSFactory {
public:
    struct TReached { };
    static IDSFactoryPtr New() { return std::make_shared<TReachedDatabase>(); }
    IDBBrokerPtr GetBroker() const override { return nullptr; }
    IDSPtr NewDS(const ISQLClausePtr&, const TDBParams&) override { throw TReached {}; }
};

// Whether the call made its product: it returned, or it reached the database.
template <class F>
bool Reaches(F call)
{
    try {
        call();
    } catch (const TReachedDatabase::TReached&) {
    }
    return true;
}

struct TOperationCall {
    Op op;
    std::function<bool(const IPayrollProcessorFactory_MYPtr&)> call;
};

// One call of every operation with placeholder arguments.
std::vector<TOperationCall> OperationCalls()
{
    using F = const IPayrollProcessorFactory_MYPtr&;
    return {
        { Op::CalcPCB_Bonus_Director, [](F f) {
             return Reaches([&] { f->CalcPCB_Bonus_Director(TReachedDatabase::New(), "E1", 2015, 1, TDateTime(), std::make_shared<TPI_Bonus>(1000_cur)); });
         } },
        { Op::New, [](F f) { return bool(f->New(TPayrollFrequency::New(QStringLiteral("MONTHLY")), nullptr, TTempTable())); } },
        { Op::NewEISCalculator, [](F f) { return bool(f->NewEISCalculator(1)); } },
        { Op::NewEISDataGenerator, [](F f) { return bool(f->NewEISDataGenerator(1)); } },
        { Op::NewEPFCalculator, [](F f) { return bool(f->NewEPFCalculator(11_cur)); } },
        { Op::NewEPFEnumerable, [](F f) { return bool(f->NewEPFEnumerable(nullptr, nullptr, nullptr, nullptr, false)); } },
        { Op::NewEPFRateProvider, [](F f) { return bool(f->NewEPFRateProvider()); } },
        { Op::NewPayroll, [](F f) { return bool(f->NewPayroll(nullptr, nullptr)); } },
        { Op::NewPayrollCalculators, [](F f) { return bool(f->NewPayrollCalculators()); } },
        { Op::NewPayrollCalculator_EIS, [](F f) { return bool(f->NewPayrollCalculator_EIS()); } },
        { Op::NewPayrollCalculator_EPF, [](F f) { return bool(f->NewPayrollCalculator_EPF()); } },
        { Op::NewPayrollCalculator_PCB, [](F f) { return bool(f->NewPayrollCalculator_PCB(std_Computerized, true, true, true)); } },
        { Op::NewPayrollCalculator_PCB_Bonus_Director, [](F f) { return bool(f->NewPayrollCalculator_PCB_Bonus_Director()); } },
        { Op::NewPayrollCalculator_PCB_PastYear, [](F f) { return bool(f->NewPayrollCalculator_PCB_PastYear(nullptr)); } },
        { Op::NewPayrollCalculator_SOCSO, [](F f) { return bool(f->NewPayrollCalculator_SOCSO()); } },
        { Op::NewPayrollCalculator_Zakat, [](F f) { return bool(f->NewPayrollCalculator_Zakat()); } },
        { Op::NewPayrollContributionRules, [](F f) { return bool(f->NewPayrollContributionRules()); } },
        { Op::NewPayroll_LoadInfo_ToDateContrib, [](F f) { return bool(f->NewPayroll_LoadInfo_ToDateContrib(nullptr)); } },
        { Op::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode, [](F f) { return bool(f->NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(nullptr)); } },
        { Op::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction, [](F f) { return bool(f->NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(nullptr)); } },
        { Op::NewPayroll_LoadInfo_ToDate_Remuneration, [](F f) { return bool(f->NewPayroll_LoadInfo_ToDate_Remuneration(nullptr)); } },
        { Op::NewPayroll_LoadInfo_YTD_Allowance_TaxCode, [](F f) { return bool(f->NewPayroll_LoadInfo_YTD_Allowance_TaxCode(nullptr)); } },
        { Op::NewPayroll_LoadInfo_YTD_Opening_Balance, [](F f) { return bool(f->NewPayroll_LoadInfo_YTD_Opening_Balance(nullptr)); } },
        { Op::NewPayroll_LoadInfo_YTD_Remuneration, [](F f) { return bool(f->NewPayroll_LoadInfo_YTD_Remuneration(nullptr)); } },
        { Op::NewPayroll_LoadInfo_YTD_Tax_Deduction, [](F f) { return bool(f->NewPayroll_LoadInfo_YTD_Tax_Deduction(nullptr)); } },
        { Op::NewPayroll_PCB_PastYear, [](F f) {
             return Reaches([&] { f->NewPayroll_PCB_PastYear(TReachedDatabase::New(), "E1", 2014, 2015, 1, TDateTime(), {}); });
         } },
        { Op::NewPayroll_Recalculate, [](F f) { return bool(f->NewPayroll_Recalculate(nullptr, "E1", 1)); } },
        { Op::NewPCBCalculator, [](F f) { return bool(f->NewPCBCalculator(1)); } },
        { Op::NewPCBDataGeneratorFactory, [](F f) { return bool(f->NewPCBDataGeneratorFactory()); } },
        { Op::NewSOCSOCalculator, [](F f) { return bool(f->NewSOCSOCalculator(1)); } },
        { Op::NewSOCSODataGenerator, [](F f) { return bool(f->NewSOCSODataGenerator(1)); } },
        { Op::NewSOCSOTaxDeductionCalculator, [](F f) { return bool(f->NewSOCSOTaxDeductionCalculator()); } },
        { Op::NewSTDCalculator_CSuite, [](F f) { return bool(f->NewSTDCalculator_CSuite()); } },
        { Op::NewSTDCalculator_KnowledgeWorker_IRDA, [](F f) { return bool(f->NewSTDCalculator_KnowledgeWorker_IRDA()); } },
        { Op::NewSTDCalculator_NonResident, [](F f) { return bool(f->NewSTDCalculator_NonResident()); } },
        { Op::NewSTDCalculator_ReturnExpertProgram, [](F f) { return bool(f->NewSTDCalculator_ReturnExpertProgram()); } },
        { Op::NewSTDComputerisedCalculator, [](F f) { return bool(f->NewSTDComputerisedCalculator()); } },
        { Op::NewSTDScheduleCalculator, [](F f) { return bool(f->NewSTDScheduleCalculator()); } },
        { Op::NewTaxCalculator, [](F f) { return bool(f->NewTaxCalculator(1)); } },
        { Op::NewTaxCalculator_CSuite, [](F f) { return bool(f->NewTaxCalculator_CSuite()); } },
        { Op::NewTaxCalculator_IRDA, [](F f) { return bool(f->NewTaxCalculator_IRDA()); } },
        { Op::NewTaxCalculator_REP, [](F f) { return bool(f->NewTaxCalculator_REP()); } },
        { Op::NewTaxDeductChild_Calculator, [](F f) { return bool(f->NewTaxDeductChild_Calculator(2015)); } },
        { Op::NewTaxDeductChild_Provider, [](F f) { return bool(f->NewTaxDeductChild_Provider()); } },
        { Op::NewTaxItemsProcessor_Allowance, [](F f) { return bool(f->NewTaxItemsProcessor_Allowance()); } },
        { Op::NewTaxItemsProcessorFactory_Deduction, [](F f) { return bool(f->NewTaxItemsProcessorFactory_Deduction()); } },
        { Op::NewTaxParams, [](F f) { return bool(f->NewTaxParams()); } },
    };
}

// The statute years that lack an operation.
struct TLacking {
    Op op;
    int first, last;
};
const TLacking LackingYears[] = {
    { Op::NewPayrollCalculator_EIS, 2008, 2017 },
    { Op::NewPayrollCalculator_PCB_Bonus_Director, 2009, LastYear },
    { Op::NewPayrollCalculator_PCB_PastYear, 2008, 2008 },
    { Op::NewPayrollCalculator_Zakat, 2008, 2008 },
    { Op::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode, 2008, 2008 },
    { Op::NewPayroll_LoadInfo_ToDate_Remuneration, 2008, 2008 },
    { Op::NewPayroll_LoadInfo_YTD_Allowance_TaxCode, 2008, 2008 },
    { Op::NewPayroll_LoadInfo_YTD_Opening_Balance, 2008, 2008 },
    { Op::NewPayroll_LoadInfo_YTD_Remuneration, 2008, 2008 },
    { Op::NewPayroll_LoadInfo_YTD_Tax_Deduction, 2008, 2008 },
    { Op::NewPayroll_PCB_PastYear, 2008, 2008 },
    { Op::NewSTDCalculator_NonResident, 2008, 2008 },
    { Op::NewSTDComputerisedCalculator, 2008, 2008 },
    { Op::NewSTDScheduleCalculator, 2008, 2008 },
    { Op::NewTaxParams, 2008, 2008 },
    { Op::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction, 2008, 2015 },
    { Op::NewSOCSOTaxDeductionCalculator, 2008, 2015 },
    { Op::NewSTDCalculator_KnowledgeWorker_IRDA, 2008, 2011 },
    { Op::NewSTDCalculator_ReturnExpertProgram, 2008, 2011 },
    { Op::NewTaxCalculator_IRDA, 2008, 2011 },
    { Op::NewTaxCalculator_REP, 2008, 2011 },
    { Op::NewSTDCalculator_CSuite, 2008, 2022 },
    { Op::NewTaxCalculator_CSuite, 2008, 2022 },
};

// The statute years that offer an operation whose products this build does
// not make yet (its version NotBuilt).
const std::vector<TLacking> NotBuiltYears {};

TOutcome Expected(int year, Op op)
{
    for (const TLacking& l : LackingYears)
        if (l.op == op && year >= l.first && year <= l.last)
            return TOutcome::NotSupported;
    for (const TLacking& l : NotBuiltYears)
        if (l.op == op && year >= l.first && year <= l.last)
            return TOutcome::NotBuilt;
    // Every other operation of every year gives its product.
    return TOutcome::Product;
}

QString PluginOf(const IInterfacePtr& product)
{
    auto controlled = Supports<IPackageControlled>(product);
    if (!controlled || !controlled->GetPackageController())
        return QString();
    return controlled->GetPackageController()->PackageFileName();
}

QString PluginFile(int year)
{
    return QStringLiteral("Tessaly.Payroll.Processor.MY%1.so").arg(year);
}

TEST(StatuteYears, EveryYearHasExactlyItsOperations)
{
    const auto calls = OperationCalls();
    ASSERT_EQ(int(calls.size()), StatuteYearOperationCount);
    for (int year = FirstYear; year <= LastYear; ++year) {
        const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(year);
        EXPECT_EQ(PluginOf(factory), PluginFile(year));
        int lacking = 0;
        for (int op = 0; op < StatuteYearOperationCount; ++op)
            lacking += TPayrollProcessorFactory_MY::Offers(year, Op(op)) ? 0 : 1;
        // 22 operations lack in 2008, 10 in 2009-2011, 6 in 2012-2015, 4 in
        // 2016-2017, 3 in 2018-2022 and only the bonus visitor of 2008 later.
        const int expectedLacking = year == 2008 ? 22 : year <= 2011 ? 10 : year <= 2015 ? 6 : year <= 2017 ? 4 : year <= 2022 ? 3 : 1;
        EXPECT_EQ(lacking, expectedLacking) << year;
        for (const TOperationCall& c : calls) {
            const TOutcome expected = Expected(year, c.op);
            EXPECT_EQ(TPayrollProcessorFactory_MY::Offers(year, c.op), expected != TOutcome::NotSupported);
            const TOutcome actual = OutcomeOf([&] { return c.call(factory); });
            EXPECT_EQ(actual, expected) << year << " " << TPayrollProcessorFactory_MY::OperationName(c.op) << ": "
                                        << OutcomeName(actual) << " instead of " << OutcomeName(expected);
        }
    }
}

bool Lacks(int year, Op op)
{
    for (const TLacking& l : LackingYears)
        if (l.op == op && year >= l.first && year <= l.last)
            return true;
    return false;
}

// The operations whose rule version may change within a year: they take a
// pay month (the relief processors: the month the function is asked for).
bool TakesAMonth(Op op)
{
    switch (op) {
    case Op::NewEISCalculator:
    case Op::NewEISDataGenerator:
    case Op::NewPCBCalculator:
    case Op::NewSOCSOCalculator:
    case Op::NewSOCSODataGenerator:
    case Op::NewTaxCalculator:
    case Op::NewTaxItemsProcessorFactory_Deduction:
        return true;
    default:
        return false;
    }
}

// The composition table itself: it offers each operation in exactly the
// plug-in years that have it; in those, every pay period of the plug-in's
// year falls to one rule version and no version is left that no plug-in
// year reaches (a version out of order, or a switch within the year on an
// operation that takes no month).
TEST(StatuteYears, TableHasOneVersionForEveryOfferedYear)
{
    for (int op = 0; op < StatuteYearOperationCount; ++op) {
        const Op operation = Op(op);
        SCOPED_TRACE(TPayrollProcessorFactory_MY::OperationName(operation));
        const std::vector<TStatuteYearVersion> versions = TPayrollProcessorFactory_MY::Versions(operation);
        ASSERT_FALSE(versions.empty());
        for (size_t i = 1; i < versions.size(); ++i) {
            const TStatuteYearVersion& older = versions[i - 1];
            const TStatuteYearVersion& newer = versions[i];
            EXPECT_TRUE(older.FirstYear < newer.FirstYear || (older.FirstYear == newer.FirstYear && older.FirstPeriod < newer.FirstPeriod))
                << "version " << i << " is not newer than the one before it";
        }
        std::vector<bool> reached(versions.size());
        for (int year = FirstYear; year <= LastYear; ++year) {
            const bool offered = !Lacks(year, operation);
            EXPECT_EQ(TPayrollProcessorFactory_MY::Offers(year, operation), offered) << year;
            std::vector<int> periods { 0 };
            if (TakesAMonth(operation)) {
                periods.clear();
                for (int month = 1; month <= 12; ++month)
                    periods.push_back(year * 100 + month);
            }
            for (int period : periods) {
                const int version = TPayrollProcessorFactory_MY::VersionFor(operation, year, period);
                if (!offered) {
                    EXPECT_EQ(version, -1) << year;
                    continue;
                }
                ASSERT_GE(version, 0) << year << ", period " << period << ": no version";
                ASSERT_LT(version, int(versions.size()));
                EXPECT_LE(versions[size_t(version)].FirstYear, year);
                reached[size_t(version)] = true;
            }
        }
        for (size_t i = 0; i < versions.size(); ++i)
            EXPECT_TRUE(reached[i]) << "version " << i << " (from " << versions[i].FirstYear << ") serves no plug-in year";
    }
}

TEST(StatuteYears, LoaderServesEveryPayYear)
{
    // Before the first statute year: the 2008 plug-in and its payroll.
    const IMY_PayrollPtr early = TMY_Payroll_Factory::New(2005, nullptr, nullptr);
    EXPECT_TRUE(Supports<IMY_Payroll_2008>(early));
    EXPECT_FALSE(Supports<IMY_Payroll_2009>(early));
    EXPECT_EQ(PluginOf(early), PluginFile(2008));
    // After the newest: the newest plug-in.
    const IMY_PayrollPtr late = TMY_Payroll_Factory::New(LastYear + 6, nullptr, nullptr);
    EXPECT_TRUE(Supports<IMY_Payroll_2009>(late));
    EXPECT_EQ(PluginOf(late), PluginFile(LastYear));

    for (int year = FirstYear; year <= LastYear; ++year) {
        const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(year, nullptr, nullptr);
        EXPECT_EQ(bool(Supports<IMY_Payroll_2009>(payroll)), year >= 2009) << year;
        EXPECT_EQ(PluginOf(payroll), PluginFile(year));
    }
}

TEST(StatuteYears, ProductsKeepTheirPluginWithoutTheFactory)
{
    ISOCSOCalculatorPtr calculator;
    {
        const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(2019);
        calculator = factory->NewSOCSOCalculator(3);
    }
    EXPECT_EQ(PluginOf(calculator), PluginFile(2019));
    EXPECT_EQ(calculator->ValueOfEmployer(1, 1000_cur), 16.65_cur);
    // Each plug-in is loaded once, however often its factory is asked for.
    for (int i = 0; i < 3; ++i)
        TSOCSOCalculatorFactory::New(2019, 1);
    EXPECT_EQ(TPackage::LoadCount(QStringLiteral("Tessaly.Payroll.Processor.MY2019.bpl")), 1);
}

// Every plug-in links the one rules library: plug-ins loaded side by side
// still answer with their own year's versions, whichever was asked last, and
// what their products make in turn keeps the plug-in that asked loaded, not
// the library.
TEST(StatuteYears, PluginsSideBySideKeepTheirOwnRulesAndPlugin)
{
    const IPayrollProcessorFactory_MYPtr f2015 = NewPayrollProcessorFactory_MY(2015);
    const IPayrollProcessorFactory_MYPtr f2021 = NewPayrollProcessorFactory_MY(2021);
    const struct {
        IPayrollProcessorFactory_MYPtr factory;
        int year;
        Currency employerSOCSO; // of 3,950.00 in December: the 2006 rule, then the 2016 one
    } plugins[] = { { f2015, 2015, 51.65_cur }, { f2021, 2021, 69.05_cur } };
    for (int round = 0; round < 2; ++round)
        for (const auto& p : plugins) {
            SCOPED_TRACE(p.year);
            const ISOCSOCalculatorPtr socso = p.factory->NewSOCSOCalculator(12);
            EXPECT_EQ(socso->ValueOfEmployer(1, 3950_cur), p.employerSOCSO);
            EXPECT_EQ(PluginOf(socso), PluginFile(p.year));
            const IPCBDataGeneratorFactoryPtr generators = p.factory->NewPCBDataGeneratorFactory();
            EXPECT_EQ(PluginOf(generators->New(0)), PluginFile(p.year));
            EXPECT_EQ(PluginOf(generators->NewCustom(1000, 2000)), PluginFile(p.year));
            EXPECT_EQ(PluginOf(p.factory->NewTaxItemsProcessorFactory_Deduction()(p.year, 12)), PluginFile(p.year));
        }
}

// The rule version a statute year and pay period get, told apart by what the
// product computes.
TEST(StatuteYears, SOCSOSwitchesAtTheFirstPeriodOfTheNewerRule)
{
    // The employer's share of category 1 at 3,950.00: above the 2006 ceiling
    // (51.65), above the 2016 ceiling (69.05), a band of the 2022 rule (69.15).
    // The table's band count: 34 bands in 2006, 45 in 2016, 55 in 2022.
    const struct {
        int year, month;
        Currency employer;
        int bands;
    } cases[] = {
        { 2005, 12, 51.65_cur, 34 },
        { 2015, 12, 51.65_cur, 34 },
        { 2016, 5, 51.65_cur, 34 },
        { 2016, 6, 69.05_cur, 45 },
        { 2017, 1, 69.05_cur, 45 },
        { 2021, 12, 69.05_cur, 45 },
        { 2022, 8, 69.05_cur, 45 },
        { 2022, 9, 69.15_cur, 55 },
        { 2024, 1, 69.15_cur, 55 },
        { 2030, 1, 69.15_cur, 55 }, // a later year takes the newest branch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        EXPECT_EQ(TSOCSOCalculatorFactory::New(c.year, c.month)->ValueOfEmployer(1, 3950_cur), c.employer);
        const auto bands = TRangeValueList::New();
        bands->Accept(TSOCSODataGeneratorFactory::New(c.year, c.month));
        EXPECT_EQ(bands->Count(), c.bands);
    }
}

TEST(StatuteYears, EISSwitchesFrom2022)
{
    // Both shares at 4,500.00: nothing before the EIS, the 2018 ceiling band
    // (7.90), the 2022 band 4,400.01-4,500.00 (8.90).
    const struct {
        int year, month;
        Currency share;
        int bands;
    } cases[] = {
        { 2008, 1, 0_cur, 45 },
        { 2017, 12, 0_cur, 45 },
        { 2018, 1, 7.90_cur, 45 },
        { 2021, 12, 7.90_cur, 45 },
        { 2022, 8, 7.90_cur, 45 },
        { 2022, 9, 8.90_cur, 55 },
        { 2022, 13, 8.90_cur, 55 }, // the month is not checked
        { 2023, 1, 8.90_cur, 55 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        const IEISCalculatorPtr eis = TEISCalculatorFactory::New(c.year, c.month);
        EXPECT_EQ(eis->ValueOfEmployee(4500_cur), c.share);
        EXPECT_EQ(eis->ValueOfEmployer(4500_cur), c.share);
        const auto bands = TRangeValueList::New();
        bands->Accept(TEISDataGeneratorFactory::New(c.year, c.month));
        EXPECT_EQ(bands->Count(), c.bands);
    }
}

TEST(StatuteYears, ResidentTaxSwitchesInJune2023)
{
    // Chargeable income 60,000.00 in category 1.
    const struct {
        int year, month;
        Currency tax;
    } cases[] = {
        { 2008, 1, 5375_cur }, { 2009, 1, 5225_cur }, { 2013, 1, 4750_cur }, { 2015, 1, 4000_cur },
        { 2018, 1, 3200_cur }, { 2020, 12, 3200_cur }, { 2021, 1, 3100_cur }, { 2022, 12, 3100_cur },
        { 2023, 5, 3100_cur }, { 2023, 6, 2600_cur },
        // Every period of 2024 lies past May 2023.
        { 2024, 1, 2600_cur }, { 2024, 5, 2600_cur }, { 2030, 1, 2600_cur },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMY_TaxCalculator_Factory::New(c.year, c.month)->ValueOf(1, 60000_cur), c.tax) << c.year * 100 + c.month;
}

TEST(StatuteYears, FlatRateTaxesByYear)
{
    // Chargeable income 10,000.00 in category 2: 15 % is 1,500.00, less 800.00
    // where the scheme has the rebate.
    Currency r, b;
    for (int year = 2012; year <= TPayrollProcessorFactory::LastYear; ++year) {
        SCOPED_TRACE(year);
        EXPECT_EQ(TMY_TaxCalculator_REP_Factory::New(year)->ValueOf(2, r, 10000_cur, b), 700_cur);
        EXPECT_EQ(TMY_TaxCalculator_IRDA_Factory::New(year)->ValueOf(2, r, 10000_cur, b), year < 2022 ? 1500_cur : 700_cur);
    }
    EXPECT_EQ(TMY_TaxCalculator_CSuite_Factory::New(2023)->ValueOf(2, r, 10000_cur, b), 700_cur);
    EXPECT_EQ(TMY_TaxCalculator_CSuite_Factory::New(2024)->ValueOf(2, r, 10000_cur, b), 1500_cur);
}

TEST(StatuteYears, EPFVersionsByYear)
{
    // 20,000.50 at 12 %: the 2004 rule prices the band 20,100 (2,412), the
    // 2011 rule the exact wage (2,400.06, up to 2,401).
    EXPECT_EQ(TEPFCalculatorFactory::New(2005, 12_cur)->ValueOf(20000.50_cur), 2412_cur);
    EXPECT_EQ(TEPFCalculatorFactory::New(2010, 12_cur)->ValueOf(20000.50_cur), 2412_cur);
    EXPECT_EQ(TEPFCalculatorFactory::New(2011, 12_cur)->ValueOf(20000.50_cur), 2401_cur);
    EXPECT_EQ(TEPFCalculatorFactory::New(2030, 12_cur)->ValueOf(20000.50_cur), 2401_cur);

    // The table rows: an automatic employer rate of 12 % is 13 % up to
    // 5,000.00 from 2012; the 2011 rows ignore the flag.
    const struct {
        int year;
        Currency employerAt5000;
    } cases[] = { { 2011, 600_cur }, { 2012, 650_cur }, { 2024, 650_cur } };
    for (const auto& c : cases) {
        const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(c.year);
        const auto rows = factory->NewEPFEnumerable(factory->NewEPFCalculator(11_cur), std::make_shared<TDataGenerator_EPF>(),
            TValuePercent::New(11_cur), TValuePercent::New(12_cur), true);
        std::vector<IEPFItemPtr> all;
        for (const IEPFItemPtr& row : Iterate(rows))
            all.push_back(row);
        ASSERT_EQ(all.size(), 401u);
        EXPECT_EQ(all[250]->GetUpper(), 5000_cur);
        EXPECT_EQ(all[250]->GetEmployerEPF(), c.employerAt5000) << c.year;
        EXPECT_EQ(all[250]->GetEmployeeEPF(), 550_cur);
        EXPECT_EQ(all[251]->GetUpper(), 5100_cur);
        EXPECT_EQ(all[251]->GetEmployerEPF(), 612_cur) << c.year;
    }
}

TEST(StatuteYears, EPFRateProviderByPeriod)
{
    const struct {
        int factoryYear, year, month;
        const char* employee;
    } cases[] = {
        { 2015, 2015, 12, "11%" },
        { 2016, 2016, 2, "11%" },
        { 2016, 2016, 3, "8%" },
        { 2017, 2017, 12, "8%" },
        { 2018, 2018, 1, "11%" },
        { 2020, 2020, 3, "11%" },
        { 2020, 2020, 4, "7%" },
        { 2020, 2020, 12, "7%" },
        { 2021, 2021, 6, "9%" },
        { 2022, 2022, 6, "9%" },
        { 2022, 2022, 7, "11%" },
        { 2024, 2023, 3, "11%" },
        { 2024, 2024, 3, "11%" },
    };
    for (const auto& c : cases) {
        const TEPFRate rate = NewPayrollProcessorFactory_MY(c.factoryYear)->NewEPFRateProvider()->GetEPFRate(c.year, c.month, false);
        EXPECT_EQ(rate.EmployeeRate, QString::fromLatin1(c.employee)) << c.factoryYear << " " << c.year * 100 + c.month;
        EXPECT_EQ(rate.EmployerRate, QStringLiteral("12%"));
        const TEPFRate pension = NewPayrollProcessorFactory_MY(c.factoryYear)->NewEPFRateProvider()->GetEPFRate(c.year, c.month, true);
        EXPECT_EQ(pension.EmployeeRate, QStringLiteral("0%"));
        EXPECT_EQ(pension.EmployerRate, QStringLiteral("17.5%"));
    }
}

TEST(StatuteYears, TaxParametersByYear)
{
    // Individual relief, yearly EPF cap, minimum deduction: 2009, the 2010
    // class through 2013, 2014's minimum of 1.00, the 4,000.00 cap from 2019.
    const struct {
        int year;
        Currency individual, epfCap, minimum;
    } cases[] = {
        { 2009, 8000_cur, 6000_cur, 10_cur },
        { 2013, 9000_cur, 6000_cur, 10_cur },
        { 2014, 9000_cur, 6000_cur, 1_cur },
        { 2018, 9000_cur, 6000_cur, 10_cur },
        { 2019, 9000_cur, 4000_cur, 10_cur },
        { 2024, 9000_cur, 4000_cur, 10_cur },
    };
    for (const auto& c : cases) {
        const IPayroll_MY_TaxParamsPtr params = NewPayrollProcessorFactory_MY(c.year)->NewTaxParams();
        EXPECT_EQ(params->GetIndividualRelief(), c.individual) << c.year;
        EXPECT_EQ(params->GetEPFReliefYearly(), c.epfCap) << c.year;
        EXPECT_EQ(params->GetMinimumSTD(), c.minimum) << c.year;
    }
}

TEST(StatuteYears, FactoryYearPastItsPluginKeepsThePluginsRules)
{
    // A factory serving a later year than its plug-in's (the newer plug-in is
    // missing) still answers with the versions its own year knows.
    const auto factory2015 = std::make_shared<TPayrollProcessorFactory_MY>(2015, 2017);
    EXPECT_EQ(factory2015->NewSOCSOCalculator(6)->ValueOfEmployer(1, 3950_cur), 51.65_cur);
    EXPECT_EQ(factory2015->NewEISCalculator(6)->ValueOfEmployee(3000_cur), 0_cur);
    const auto factory2021 = std::make_shared<TPayrollProcessorFactory_MY>(2021, 2023);
    EXPECT_EQ(factory2021->NewSOCSOCalculator(12)->ValueOfEmployer(1, 3950_cur), 69.05_cur);
    EXPECT_EQ(factory2021->NewEISCalculator(12)->ValueOfEmployee(4500_cur), 7.90_cur);
    EXPECT_EQ(factory2021->NewTaxCalculator(12)->ValueOf(1, 60000_cur), 3100_cur);
    // And the factory's own year decides the period, not the plug-in's.
    const auto factory2024 = std::make_shared<TPayrollProcessorFactory_MY>(2024, 2016);
    EXPECT_EQ(factory2024->NewSOCSOCalculator(5)->ValueOfEmployer(1, 3950_cur), 51.65_cur);
    EXPECT_EQ(factory2024->NewSOCSOCalculator(6)->ValueOfEmployer(1, 3950_cur), 69.05_cur);
}

TEST(StatuteYears, EPFValueOfAnEmployeeRate)
{
    // A percentage: the year's EPF calculator; a fixed amount: the share of
    // it; no rate: 0.
    EXPECT_EQ(TMY_Payroll::CalcEPFValue(2024, TMY_Payroll::GetEPFValue("11%"), 1000_cur, TValuePercent::New(100_cur)), 110_cur);
    EXPECT_EQ(TMY_Payroll::CalcEPFValue(2008, TMY_Payroll::GetEPFValue("11%"), 25000.50_cur, TValuePercent::New(100_cur)), 2761_cur);
    EXPECT_EQ(TMY_Payroll::CalcEPFValue(2024, TMY_Payroll::GetEPFValue("200"), 5000_cur, TValuePercent::New(100_cur)), 200_cur);
    EXPECT_EQ(TMY_Payroll::CalcEPFValue(2024, TMY_Payroll::GetEPFValue("200"), 5000_cur, TValuePercent::New(50_cur)), 100_cur);
    EXPECT_EQ(TMY_Payroll::CalcEPFValue(2024, TMY_Payroll::GetEPFValue("200.01"), 5000_cur, TValuePercent::New(50_cur)), 100.005_cur);
    EXPECT_EQ(TMY_Payroll::CalcEPFValue(2024, nullptr, 5000_cur, TValuePercent::New(100_cur)), 0_cur);
    EXPECT_THROW(TMY_Payroll::CalcEPFValue(2024, TMY_Payroll::GetEPFValue("200"), 5000_cur, nullptr), EAssertionFailed);
}

TEST(StatuteYears, BalancingEPFThroughTheFactory)
{
    // 1,000.00 then 500.00 at 11 %: the second call answers the EPF of
    // 1,500.00 less that of 1,000.00; a negative amount a correction.
    const IEPFCalculator_BalancePtr balance = TEPFCalculatorFactory::NewBalance(2024, 11_cur);
    EXPECT_EQ(balance->ValueOf(1000_cur), 110_cur);
    EXPECT_EQ(balance->ValueOf(500_cur), 55_cur);
    EXPECT_EQ(balance->ValueOf(-500_cur), -55_cur);
}

} // namespace
