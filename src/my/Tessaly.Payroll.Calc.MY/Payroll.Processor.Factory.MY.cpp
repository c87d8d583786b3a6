/*
 * A payroll factory for Malaysian statute years is driven by one compile-time table that maps an
 * operation to dated rule versions and their constructors. A factory method calls Build, directly
 * or through a helper such as TaxParamsOf, which checks that the plug-in year offers the
 * operation, picks a version by plug-in year and pay period, and runs its constructor with the
 * context and the caller's arguments. Constructors that need other products of the same year go
 * back through Build. A second table, Infos, holds the same rows without their constructor types,
 * so that version choice and queries can use an operation known only at run time.
 */
#include "Payroll.Processor.Factory.MY.h"

#include "Payroll.Calc.MY.EIS.Rules.h"
#include "Payroll.Calc.MY.EPF.Rules.h"
#include "Payroll.Calc.MY.PCB.Rules.h"
#include "Payroll.Calc.MY.SOCSO.Rules.h"
#include "Payroll.Calc.MY.Tax.Rules.h"
#include "Payroll.MY.STD.Computerised_2009.h"
#include "Payroll.MY.STD.Computerised_2010.h"
#include "Payroll.MY.STD.Computerised_2012.h"
#include "Payroll.MY.STD.Computerised_2013.h"
#include "Payroll.MY.STD.KnowledgeWorker_IRDA_2012.h"
#include "Payroll.MY.STD.KnowledgeWorker_IRDA_2013.h"
#include "Payroll.MY.STD.NonResident_2009.h"
#include "Payroll.MY.STD.NonResident_2013.h"
#include "Payroll.MY.STD.ReturnExpertProgram_2012.h"
#include "Payroll.MY.STD.ReturnExpertProgram_2013.h"
#include "Payroll.MY.STD.Computerised.Rules.h"
#include "Payroll.MY.STD.Schedule_2009.h"
#include "Payroll.Calc.MY.TaxDeductChild.Rules.h"
#include "Payroll.Calc.MY.TaxItems.Rules.h"
#include "Payroll.Logic.Calculators.h"
#include "Payroll.Logic.PastYear.h"
#include "Payroll.Logic.PayRun.h"
#include "Payroll.Logic.Recalculate.h"
#include "Payroll.MY.Tax.Params.Rules.h"
#include "Payroll.MY2008.h"
#include "Payroll.MY2009.h"

using Op = TStatuteYearOperation;

namespace {

using I = IPayrollProcessorFactory_MY;

// ---- The shape of the table ----

// A rule version of an operation: the first plug-in year that knows it, its
// constructor, and for a rule that changes inside a year the first pay
// period it serves. A version without a constructor is one whose products
// this build does not make yet.
template <class TSignature>
struct TRuleVersion;

// The specialisation splits a signature into result and arguments, so that New takes the same
// arguments as the interface method after a leading context. A constructor with another argument
// list then fails to compile in the table.
template <class R, class... A>
struct TRuleVersion<R(A...)> {
    // Compared with the plug-in year, not with the year of the pay period: a plug-in of 2015 does
    // not see a version of 2016 even when it is asked for a period in 2017.
    int FirstYear = 0;
    // Null marks a version that takes part in the choice like the others; Build throws
    // EStatuteYearNotBuilt when it is the one chosen, rather than falling back to an older
    // version.
    R (*New)(const TStatuteYearContext&, A...) = nullptr;
    // Written as year * 100 + month, so 202209 is September 2022. Zero means that the version has
    // no threshold and serves each period. It stands last so that most rows can leave it out.
    int FirstPeriod = 0;
};

constexpr std::nullptr_t NotBuilt = nullptr;

// The plug-in years that offer an operation; the others fail with "Not supported".
struct TOffered {
    // Zero stands for "no last year", so it cannot also be used as a real closing year.
    static constexpr int Open = 0;
    int First;
    int Last = Open;
    // Both ends are inclusive. From(2009) refuses 2008 and accepts 2009 and later years;
    // Only(2008) accepts 2008 alone.
    constexpr bool Contains(int pluginYear) const { return pluginYear >= First && (Last == Open || pluginYear <= Last); }
};

constexpr TOffered From(int first) { return { first }; }
constexpr TOffered Only(int year) { return { year, year }; }

// The capacity of a row, shared by the typed rows and by TOperationInfo. The relief row already
// fills 15 places. A seventeenth version would index past the array while the constexpr table is
// evaluated, which stops the build, so raise this number first.
constexpr int MaxVersions = 16;

// Rows have different types because their constructors have different signatures. This is why the
// table is a tuple and is read with an index known at compile time.
template <class TSignature>
struct TOperationRow {
    Op Operation;
    TOffered Offered;
    std::array<TRuleVersion<TSignature>, MaxVersions> Versions {};
    // Places from this index on hold default versions with year 0 and no constructor. Loops must
    // stop here: a year of 0 would pass the test against any plug-in year and hide the real
    // versions.
    int VersionCount = 0;
};

// The signature is given by hand here. Row derives it from the interface; the relief row calls
// this directly because its versions make one processor, while the interface method returns a
// function that makes them.
template <class TSignature>
constexpr TOperationRow<TSignature> RowOf(Op operation, TOffered offered, std::initializer_list<TRuleVersion<TSignature>> versions)
{
    TOperationRow<TSignature> row { operation, offered };
    // The order of the list is kept, and VersionIndex depends on it: among the versions that
    // match, the last one wins.
    for (const TRuleVersion<TSignature>& v : versions)
        row.Versions[row.VersionCount++] = v;
    return row;
}

// The operations' names and interface methods, from the one list.
#define TESSALY_STATUTE_YEAR_OPERATION_NAME(Name) #Name,
// The names are indexed by the value of the operation, so the list, the enum and the table must
// share one order.
constexpr const char* OperationNames[] = { TESSALY_STATUTE_YEAR_OPERATIONS(TESSALY_STATUTE_YEAR_OPERATION_NAME) };
#undef TESSALY_STATUTE_YEAR_OPERATION_NAME
// Each expansion begins with a comma, which is why the tuple_cat below starts with an empty tuple:
// it gives the first comma something to follow.
#define TESSALY_STATUTE_YEAR_OPERATION_METHOD(Name) , std::make_tuple(&I::Name)
// The member pointers are used for their types alone; SignatureOf reads the argument list of an
// operation from the element at its index.
constexpr auto OperationMethods = std::tuple_cat(std::tuple<>() TESSALY_STATUTE_YEAR_OPERATIONS(TESSALY_STATUTE_YEAR_OPERATION_METHOD));
#undef TESSALY_STATUTE_YEAR_OPERATION_METHOD
// Catches a count constant that no longer agrees with the list. A wrong order is caught further
// down, by InInterfaceOrder.
static_assert(std::size(OperationNames) == StatuteYearOperationCount && std::tuple_size_v<decltype(OperationMethods)> == StatuteYearOperationCount);

// Left without a definition, so a method that does not fit the specialisation below, such as a
// const one, stops the build instead of giving a wrong signature.
template <class TMethod>
struct TSignatureOfMethod;

// The constness of the tuple has to be removed before an element reaches this match: an element of
// a const tuple is a const member pointer, which this pattern does not accept.
template <class R, class... A>
struct TSignatureOfMethod<R (I::*)(A...)> {
    using Type = R(A...);
};

// The signature of an operation's interface method.
template <Op Operation>
using SignatureOf = typename TSignatureOfMethod<std::tuple_element_t<std::size_t(Operation), std::remove_const_t<decltype(OperationMethods)>>>::Type;

// A row whose products are those of the operation's interface method.
template <Op Operation>
constexpr TOperationRow<SignatureOf<Operation>> Row(TOffered offered, std::initializer_list<TRuleVersion<SignatureOf<Operation>>> versions)
{
    // The operation is both a template argument, which fixes the signature, and a stored value,
    // which lets InInterfaceOrder compare the row with its position.
    return RowOf<SignatureOf<Operation>>(Operation, offered, versions);
}

// ---- Constructors of the products ----

// Hands the package controller of the factory's plug-in to a product. The
// rules are one library that every year plug-in shares: the product keeps
// loaded the plug-in that asked for it, which the library's own module
// (ThisModuleController) would not name.
template <class T>
std::shared_ptr<T> Controlled(const TStatuteYearContext& context, std::shared_ptr<T> product)
{
    // A product that does not support the interface is returned as it came, so a constructor can
    // pass any product through here without knowing whether it takes a controller.
    if (auto controlled = Supports<IPackageControlled>(product))
        controlled->SetPackageController(context.Controller);
    return product;
}

// Products built on others of the same statute year (defined after the table).
IPayroll_MY_TaxParamsPtr TaxParamsOf(const TStatuteYearContext& context);
// These four go through Build, which reads the table, while the table takes the addresses of
// constructors that call them. Declaring them here breaks that circle.
ITaxItemsProcessorPtr AllowanceProcessorOf(const TStatuteYearContext& context);
TTaxItemsProcessorFactory ReliefProcessorsOf(const TStatuteYearContext& context);
IVisitor_PayrollPtr PCBVisitorOf(const TStatuteYearContext& context, TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF);

// A product made from nothing; the operation's arguments are not its own.
template <class T, class R, class... A>
R Product(const TStatuteYearContext& context, A...)
{
    // R and A are deduced from the type of the table's New pointer, so a row names only the class.
    // This also drops the month that some operations pass: for those the period has already chosen
    // the version.
    return Controlled(context, std::make_shared<T>());
}

// A product made from the operation's arguments.
template <class T, class R, class... A>
R ProductOf(const TStatuteYearContext& context, A... args)
{
    // A is deduced from the interface's parameter types, so a parameter declared as a const
    // reference stays a reference here. The arguments reach the class in the interface's order; a
    // class that wants another order needs a constructor function of its own, as Recalculation
    // shows.
    return Controlled(context, std::make_shared<T>(args...));
}

// A product without the plug-in's package controller.
template <class T, class R, class... A>
R Uncontrolled(const TStatuteYearContext&, A...)
{
    // The context is ignored, so a product made here does not by itself hold on to the plug-in
    // that asked for it.
    return std::make_shared<T>();
}

template <class T>
IMY_PayrollPtr Payroll(const TStatuteYearContext& context, const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency)
{
    // The class makes its own instance through a static New, so make_shared is not used. The
    // interface is named explicitly so that the pointer converts to it before the controller is
    // handed over.
    return Controlled<IMY_Payroll>(context, T::New(attribute, frequency));
}

// A calculator chain that ends with the PCB visitor this statute year gives
// for the same facts.
template <class T>
IVisitor_PayrollPtr Chain(const TStatuteYearContext& context)
{
    // The context is captured by value because the chain may call this function after the caller's
    // context has gone. The PCB version is chosen separately from the chain's: a 2019 plug-in gets
    // the 2019 chain and the 2013 PCB visitor, since the PCB row has no newer version before 2020.
    TPCBVisitorFactory pcb = [context](TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF) {
        return PCBVisitorOf(context, method, resident, isMonthEnd, calcEPF);
    };
    return Controlled<IVisitor_Payroll>(context, std::make_shared<T>(std::move(pcb)));
}

template <IVisitor_PayrollPtr (*New)(TSTD2009, bool, bool, bool)>
IVisitor_PayrollPtr PCBVisitors(const TStatuteYearContext& context, TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF)
{
    // The factory function is a template argument, so each year gets its own plain function whose
    // address fits the table's pointer; a lambda with captures would not.
    return Controlled(context, New(method, resident, isMonthEnd, calcEPF));
}

// The 2008 visitors know neither the method nor the residence.
IVisitor_PayrollPtr PCBVisitors2008(const TStatuteYearContext& context, TSTD2009, bool, bool isMonthEnd, bool calcEPF)
{
    // The method and the residence are left unnamed because they are dropped. Callers may pass any
    // value for them in 2008 without changing the result.
    return Controlled(context, TPayroll_PCB_Visitor_Factory_2008::New(isMonthEnd, calcEPF));
}

// 2008 prices the payment of an earlier year by its own schedule.
Currency BonusDirector2008(const TStatuteYearContext& context, const IDSFactoryPtr&, const QString&, int, int, TDateTime,
    const IPayrollItemPtr& item)
{
    // Uses the context's Year and not its PluginYear: PluginYear picks the version, Year is the
    // year the product calculates with. The unnamed arguments are there to match the signature
    // shared with PastYearValue.
    return TPCBBonusDirector_2008::ValueOf(context.Year, item);
}

// From 2009 an arrear is priced by the employee's payroll of its own year.
Currency PastYearValue(const TStatuteYearContext&, const IDSFactoryPtr& dsFactory, const QString& employee, int payYear, int payMonth,
    TDateTime processDate, const IPayrollItemPtr& item)
{
    // The order differs from this function's own: the item and the date come first, and the month
    // comes before the year. Both are int, so swapping them would still compile and would price
    // the wrong period.
    return TPayroll_PCB_PastYear_2009::ValueOf(dsFactory, employee, item, processDate, payMonth, payYear);
}

IMY_Payroll_2009Ptr PastYearPayroll(const TStatuteYearContext&, const IDSFactoryPtr& dsFactory, const QString& employee, int pastPayYear,
    int payYear, int payMonth, TDateTime processDate, const std::vector<IPayrollItemPtr>& items)
{
    // Three int values stand side by side: the past pay year, then the current pay year and month.
    // The compiler cannot tell them apart, so keep this order.
    return TPayroll_PCB_PastYear_2009::New(dsFactory, employee, pastPayYear, payYear, payMonth, processDate, items);
}

// A recalculation posting takes the run key before the employee.
template <class T>
IVisitor_PayrollPtr Recalculation(const TStatuteYearContext& context, const IDBBrokerPtr& broker, const QString& employee, int64_t prKey)
{
    return Controlled<IVisitor_Payroll>(context, std::make_shared<T>(broker, prKey, employee));
}

// Taking the 2004 type lets EPFRows2012 share this step, which requires TEnumerator_EPF_2012 to
// convert to it.
IEnumerablePtr<IEPFItemPtr> EPFRows(const TStatuteYearContext& context, std::shared_ptr<TEnumerator_EPF_2004> enumerator)
{
    // Here the controller travels as a property of the enumerator and not through Controlled. A
    // null controller is skipped, so no empty property is added.
    if (context.Controller)
        enumerator->AddProperty(context.Controller);
    return TEnumerable<IEPFItemPtr>::New(enumerator);
}

// The 2004 rows know no automatic employer rate: the flag is not passed on.
IEnumerablePtr<IEPFItemPtr> EPFRows2004(const TStatuteYearContext& context, const IEPFCalculatorPtr& calculator,
    const IVisitor_RangeValueListPtr& dataGenerator, const IValuePtr& employeeRate, const IValuePtr& employerRate, bool)
{
    // The unnamed last argument is the automatic employer rate flag. The interface passes it for
    // every year, so a caller who sets it for a plug-in before 2012 sees no effect.
    return EPFRows(context, std::make_shared<TEnumerator_EPF_2004>(calculator, dataGenerator, employeeRate, employerRate));
}

IEnumerablePtr<IEPFItemPtr> EPFRows2012(const TStatuteYearContext& context, const IEPFCalculatorPtr& calculator,
    const IVisitor_RangeValueListPtr& dataGenerator, const IValuePtr& employeeRate, const IValuePtr& employerRate, bool employerEPFRateAuto)
{
    return EPFRows(context, std::make_shared<TEnumerator_EPF_2012>(calculator, dataGenerator, employeeRate, employerRate, employerEPFRateAuto));
}

// The 2004 schedule has no tax parameters of its own.
IPCBCalculatorPtr PCBCalculator2004(const TStatuteYearContext& context, int month)
{
    // The month is the whole input. This version cannot ask for tax parameters in 2008, because
    // their row begins in 2009 and TaxParamsOf would fail.
    return Controlled(context, std::make_shared<TPCBCalculator_2004>(month));
}

template <class T>
IPCBCalculatorPtr PCBCalculator(const TStatuteYearContext& context, int month)
{
    // The calculator and its parameters are versioned independently: a 2021 plug-in combines
    // TPCBCalculator_2020 with TPayroll_MY_TaxParams_2021. A change to one row therefore also
    // changes what calculators of other rows are given. Each call builds a new parameters object.
    return Controlled(context, std::make_shared<T>(context.Year, TaxParamsOf(context), month));
}

// The pay year, the year's tax parameters, exempt allowances and reliefs.
template <class T>
ISTDComputerisedCalculatorPtr STDCalculator(const TStatuteYearContext& context)
{
    // The reliefs are passed as a function and not as a processor, because they can change within
    // a year. With a 2023 plug-in, one calculator can ask for May and for June and get processors
    // of two different rule versions.
    return Controlled(context, std::make_shared<T>(context.Year, TaxParamsOf(context), AllowanceProcessorOf(context), ReliefProcessorsOf(context)));
}

template <class T>
ISTDCalculator_NonResidentPtr NonResidentCalculator(const TStatuteYearContext& context)
{
    // Differs from STDCalculator in taking no relief processors; the class must have a constructor
    // with just these three arguments.
    return Controlled(context, std::make_shared<T>(context.Year, TaxParamsOf(context), AllowanceProcessorOf(context)));
}

ISTDScheduleCalculatorPtr ScheduleCalculator(const TStatuteYearContext& context)
{
    return Controlled(context, std::make_shared<TSTDScheduleCalculator_2009>(context.Year, TaxParamsOf(context)));
}

template <TMY_TaxBands (*BandTable)()>
IMY_TaxCalculatorPtr ResidentTax(const TStatuteYearContext& context, int)
{
    // One calculator class serves all the resident years and only the band table changes, so a new
    // set of rates needs a table and a row entry, not a class. The unnamed int is the month,
    // already used in choosing the version.
    return Controlled(context, std::make_shared<TMY_TaxCalculator_2004>(BandTable()));
}

// The flat-rate calculators carry no package controller.
template <class T, TMY_TaxBands (*BandTable)(), class R>
R FlatRateTax(const TStatuteYearContext&)
{
    // R is the interface the operation returns, deduced from the table. The context is not used at
    // all, so the year reaches the product only through the class and band table that the row
    // names.
    return std::make_shared<T>(BandTable());
}

// ---- The table ----
//
// One row per operation of TESSALY_STATUTE_YEAR_OPERATIONS, in its order:
// the operation (its interface method gives the signature of the versions'
// constructors), the plug-in years that offer it and its rule versions, oldest
// first. A plug-in year takes the newest version it knows whose first
// period (if any) the pay period has reached; a period equal to a first
// period takes the newer version.

using Bands = TMY_TaxBandTables;

// To change a rule, append a version at its place in time; a later entry overrides an earlier one
// that also matches. The two 2023 relief entries show it: for a 2023 plug-in, period 202305
// matches only the first, while 202306 matches both and takes the second. A 2024 plug-in takes the
// 2024 entry even for 202306, as that entry has no first period. The first version of each row
// starts in its first offered year without a first period, so an offered year finds a version
// whatever the period.
constexpr auto Operations = std::make_tuple(
    Row<Op::CalcPCB_Bonus_Director>(From(2008), {
        { 2008, BonusDirector2008 },
        // Later years load the employee's payroll of the payment's year.
        { 2009, PastYearValue },
    }),
    Row<Op::New>(From(2008), {
        { 2008, ProductOf<TMY_PayrollProcessor_2008> },
        { 2009, ProductOf<TMY_PayrollProcessor_2009> },
        { 2012, ProductOf<TMY_PayrollProcessor_2012> },
        { 2013, ProductOf<TMY_PayrollProcessor_2013> },
        { 2016, ProductOf<TMY_PayrollProcessor_2016> },
        { 2018, ProductOf<TMY_PayrollProcessor_2018> },
        { 2019, ProductOf<TMY_PayrollProcessor_2019> },
        { 2020, ProductOf<TMY_PayrollProcessor_2020> },
        { 2022, ProductOf<TMY_PayrollProcessor_2022> },
        { 2023, ProductOf<TMY_PayrollProcessor_2023> },
    }),
    Row<Op::NewEISCalculator>(From(2008), {
        // Before 2018 there was no EIS: the first version answers 0.
        { 2008, Uncontrolled<TEISCalculator_2008> },
        { 2018, Product<TEISCalculator_2018> },
        { 2022, Product<TEISCalculator_2022>, 202209 },
    }),
    Row<Op::NewEISDataGenerator>(From(2008), {
        { 2008, Product<TDataGenerator_EIS_2008> },
        { 2022, Product<TDataGenerator_EIS_2022>, 202209 },
    }),
    Row<Op::NewEPFCalculator>(From(2008), {
        { 2008, ProductOf<TEPFCalculator_2004> },
        { 2011, ProductOf<TEPFCalculator_2011> },
    }),
    Row<Op::NewEPFEnumerable>(From(2008), {
        { 2008, EPFRows2004 },
        { 2012, EPFRows2012 },
    }),
    Row<Op::NewEPFRateProvider>(From(2008), {
        { 2008, Product<TEPFRateProvider_2008> },
        { 2016, Product<TEPFRateProvider_2016> },
        { 2018, Product<TEPFRateProvider_2018> },
        { 2020, Product<TEPFRateProvider_2020> },
        { 2021, Product<TEPFRateProvider_2021> },
        { 2022, Product<TEPFRateProvider_2022> },
    }),
    Row<Op::NewPayroll>(From(2008), {
        { 2008, Payroll<TMY_Payroll_2008> },
        { 2009, Payroll<TMY_Payroll_2009> },
    }),
    Row<Op::NewPayrollCalculators>(From(2008), {
        { 2008, Chain<TVisitor_MY_Payroll_Calculators_2008> },
        { 2009, Chain<TVisitor_MY_Payroll_Calculators_2009> },
        { 2010, Chain<TVisitor_MY_Payroll_Calculators_2010> },
        { 2012, Chain<TVisitor_MY_Payroll_Calculators_2012> },
        { 2013, Chain<TVisitor_MY_Payroll_Calculators_2013> },
        { 2018, Chain<TVisitor_MY_Payroll_Calculators_2018> },
        { 2019, Chain<TVisitor_MY_Payroll_Calculators_2019> },
        { 2020, Chain<TVisitor_MY_Payroll_Calculators_2020> },
        { 2023, Chain<TVisitor_MY_Payroll_Calculators_2023> },
    }),
    Row<Op::NewPayrollCalculator_EIS>(From(2018), {
        { 2018, Product<TVisitor_MY_Payroll_EIS_2018> },
    }),
    Row<Op::NewPayrollCalculator_EPF>(From(2008), {
        { 2008, Product<TVisitor_MY_Payroll_EPF_2008> },
        { 2009, Product<TVisitor_MY_Payroll_EPF_2009> },
        { 2012, Product<TVisitor_MY_Payroll_EPF_2012> },
        { 2013, Product<TVisitor_MY_Payroll_EPF_2013> },
        { 2019, Product<TVisitor_MY_Payroll_EPF_2019> },
    }),
    Row<Op::NewPayrollCalculator_PCB>(From(2008), {
        { 2008, PCBVisitors2008 },
        { 2009, PCBVisitors<&TPayroll_PCB_Visitor_Factory_2009::New> },
        { 2010, PCBVisitors<&TPayroll_PCB_Visitor_Factory_2010::New> },
        { 2012, PCBVisitors<&TPayroll_PCB_Visitor_Factory_2012::New> },
        { 2013, PCBVisitors<&TPayroll_PCB_Visitor_Factory_2013::New> },
        { 2020, PCBVisitors<&TPayroll_PCB_Visitor_Factory_2020::New> },
        { 2023, PCBVisitors<&TPayroll_PCB_Visitor_Factory_2023::New> },
    }),
    Row<Op::NewPayrollCalculator_PCB_Bonus_Director>(Only(2008), {
        { 2008, Product<TVisitor_MY_Payroll_PCB_Bonus_Director_2008> },
    }),
    Row<Op::NewPayrollCalculator_PCB_PastYear>(From(2009), {
        { 2009, ProductOf<TVisitor_MY_Payroll_PCB_PastYear_2009> },
    }),
    Row<Op::NewPayrollCalculator_SOCSO>(From(2008), {
        { 2008, Product<TVisitor_MY_Payroll_SOCSO_2008> },
        { 2009, Product<TVisitor_MY_Payroll_SOCSO_2009> },
        { 2013, Product<TVisitor_MY_Payroll_SOCSO_2013> },
    }),
    Row<Op::NewPayrollCalculator_Zakat>(From(2009), {
        { 2009, Product<TVisitor_MY_Payroll_Zakat_2009> },
    }),
    Row<Op::NewPayrollContributionRules>(From(2008), {
        { 2008, Product<TVisitor_MY_Payroll_Contribution_Rules_2008> },
        { 2009, Product<TVisitor_MY_Payroll_Contribution_Rules_2009> },
        { 2012, Product<TVisitor_MY_Payroll_Contribution_Rules_2012> },
        { 2013, Product<TVisitor_MY_Payroll_Contribution_Rules_2013> },
        { 2018, Product<TVisitor_MY_Payroll_Contribution_Rules_2018> },
        { 2019, Product<TVisitor_MY_Payroll_Contribution_Rules_2019> },
    }),
    Row<Op::NewPayroll_LoadInfo_ToDateContrib>(From(2008), {
        { 2008, ProductOf<TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2008> },
        { 2009, ProductOf<TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2009> },
    }),
    Row<Op::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode>(From(2009), {
        { 2009, ProductOf<TVisitor_MY_Payroll_LoadInfo_ToDate_Allowance_TaxCode> },
    }),
    Row<Op::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction>(From(2016), {
        { 2016, ProductOf<TVisitor_MY_Payroll_LoadInfo_ToDate_AutoTrans_TaxDeduction> },
    }),
    Row<Op::NewPayroll_LoadInfo_ToDate_Remuneration>(From(2009), {
        { 2009, ProductOf<TVisitor_MY_Payroll_LoadInfo_ToDate_Remuneration> },
    }),
    Row<Op::NewPayroll_LoadInfo_YTD_Allowance_TaxCode>(From(2009), {
        { 2009, ProductOf<TVisitor_MY_Payroll_LoadInfo_YTD_Allowance_TaxCode> },
    }),
    Row<Op::NewPayroll_LoadInfo_YTD_Opening_Balance>(From(2009), {
        { 2009, ProductOf<TVisitor_MY_Payroll_LoadInfo_YTD_Opening_Balance> },
    }),
    Row<Op::NewPayroll_LoadInfo_YTD_Remuneration>(From(2009), {
        { 2009, ProductOf<TVisitor_MY_Payroll_LoadInfo_YTD_Remuneration> },
    }),
    Row<Op::NewPayroll_LoadInfo_YTD_Tax_Deduction>(From(2009), {
        { 2009, ProductOf<TVisitor_MY_Payroll_LoadInfo_YTD_Tax_Deduction> },
    }),
    Row<Op::NewPayroll_PCB_PastYear>(From(2009), {
        { 2009, PastYearPayroll },
    }),
    Row<Op::NewPayroll_Recalculate>(From(2008), {
        { 2008, Recalculation<TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2008> },
        { 2009, Recalculation<TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2009> },
        { 2012, Recalculation<TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2012> },
        { 2016, Recalculation<TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2016> },
        { 2018, Recalculation<TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_EIS_2018> },
    }),
    Row<Op::NewPCBCalculator>(From(2008), {
        { 2008, PCBCalculator2004 },
        { 2009, PCBCalculator<TPCBCalculator_2009> },
        { 2014, PCBCalculator<TPCBCalculator_2014> },
        { 2015, PCBCalculator<TPCBCalculator_2015> },
        { 2016, PCBCalculator<TPCBCalculator_2016> },
        { 2020, PCBCalculator<TPCBCalculator_2020> },
    }),
    Row<Op::NewPCBDataGeneratorFactory>(From(2008), {
        { 2008, Product<TPCBDataGeneratorFactory_2004> },
        { 2009, Product<TPCBDataGeneratorFactory_2009> },
        { 2014, Product<TPCBDataGeneratorFactory_2014> },
        { 2015, Product<TPCBDataGeneratorFactory_2015> },
        { 2016, Product<TPCBDataGeneratorFactory_2016> },
        { 2018, Product<TPCBDataGeneratorFactory_2018> },
        { 2020, Product<TPCBDataGeneratorFactory_2020> },
    }),
    // The plug-ins before 2016 know only the 2006 rule, those before 2022
    // not the 2022 one, whatever year they serve.
    Row<Op::NewSOCSOCalculator>(From(2008), {
        { 2008, Product<TSOCSOCalculator_2006> },
        { 2016, Product<TSOCSOCalculator_2016>, 201606 },
        { 2022, Product<TSOCSOCalculator_2022>, 202209 },
    }),
    Row<Op::NewSOCSODataGenerator>(From(2008), {
        { 2008, Product<TDataGenerator_SOCSO_2006> },
        { 2016, Product<TDataGenerator_SOCSO_2016>, 201606 },
        { 2022, Product<TDataGenerator_SOCSO_2022>, 202209 },
    }),
    Row<Op::NewSOCSOTaxDeductionCalculator>(From(2016), {
        { 2016, Product<TSOCSOTaxDeductionCalculator_2016> },
    }),
    Row<Op::NewSTDCalculator_CSuite>(From(2023), {
        { 2023, STDCalculator<TSTDCalculator_CSuite_2023> },
        { 2024, STDCalculator<TSTDCalculator_CSuite_2024> },
    }),
    Row<Op::NewSTDCalculator_KnowledgeWorker_IRDA>(From(2012), {
        { 2012, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2012> },
        { 2013, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2013> },
        { 2016, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2016> },
        { 2017, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2017> },
        { 2019, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2019> },
        { 2020, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2020> },
        { 2021, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2021> },
        { 2022, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2022> },
        { 2023, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2023> },
        { 2024, STDCalculator<TSTDCalculator_KnowledgeWorker_IRDA_2024> },
    }),
    Row<Op::NewSTDCalculator_NonResident>(From(2009), {
        { 2009, NonResidentCalculator<TSTDCalculator_NonResident_2009> },
        { 2013, NonResidentCalculator<TSTDCalculator_NonResident_2013> },
    }),
    Row<Op::NewSTDCalculator_ReturnExpertProgram>(From(2012), {
        { 2012, STDCalculator<TSTDCalculator_ReturnExpertProgram_2012> },
        { 2013, STDCalculator<TSTDCalculator_ReturnExpertProgram_2013> },
        { 2016, STDCalculator<TSTDCalculator_ReturnExpertProgram_2016> },
        { 2017, STDCalculator<TSTDCalculator_ReturnExpertProgram_2017> },
        { 2019, STDCalculator<TSTDCalculator_ReturnExpertProgram_2019> },
        { 2020, STDCalculator<TSTDCalculator_ReturnExpertProgram_2020> },
        { 2021, STDCalculator<TSTDCalculator_ReturnExpertProgram_2021> },
        { 2022, STDCalculator<TSTDCalculator_ReturnExpertProgram_2022> },
        { 2023, STDCalculator<TSTDCalculator_ReturnExpertProgram_2023> },
        { 2024, STDCalculator<TSTDCalculator_ReturnExpertProgram_2024> },
    }),
    Row<Op::NewSTDComputerisedCalculator>(From(2009), {
        { 2009, STDCalculator<TSTDComputeriseCalculator_2009> },
        { 2010, STDCalculator<TSTDComputeriseCalculator_2010> },
        { 2012, STDCalculator<TSTDComputeriseCalculator_2012> },
        { 2013, STDCalculator<TSTDComputeriseCalculator_2013> },
        { 2016, STDCalculator<TSTDComputeriseCalculator_2016> },
        { 2017, STDCalculator<TSTDComputeriseCalculator_2017> },
        { 2019, STDCalculator<TSTDComputeriseCalculator_2019> },
        { 2020, STDCalculator<TSTDComputeriseCalculator_2020> },
        { 2021, STDCalculator<TSTDComputeriseCalculator_2021> },
        { 2022, STDCalculator<TSTDComputeriseCalculator_2022> },
        { 2023, STDCalculator<TSTDComputeriseCalculator_2023> },
        { 2024, STDCalculator<TSTDComputeriseCalculator_2024> },
    }),
    Row<Op::NewSTDScheduleCalculator>(From(2009), {
        { 2009, ScheduleCalculator },
    }),
    Row<Op::NewTaxCalculator>(From(2008), {
        { 2008, ResidentTax<&Bands::Resident_2008> },
        { 2009, ResidentTax<&Bands::Resident_2009> },
        { 2010, ResidentTax<&Bands::Resident_2010> },
        { 2013, ResidentTax<&Bands::Resident_2013> },
        { 2014, ResidentTax<&Bands::Resident_2014> },
        { 2015, ResidentTax<&Bands::Resident_2015> },
        { 2016, ResidentTax<&Bands::Resident_2016> },
        { 2018, ResidentTax<&Bands::Resident_2018> },
        { 2020, ResidentTax<&Bands::Resident_2020> },
        { 2021, ResidentTax<&Bands::Resident_2021> },
        { 2023, ResidentTax<&Bands::Resident_202306>, 202306 },
    }),
    Row<Op::NewTaxCalculator_CSuite>(From(2023), {
        { 2023, FlatRateTax<TMY_TaxCalculator_CSuite_2023, &Bands::FlatWithRebate> },
        { 2024, FlatRateTax<TMY_TaxCalculator_CSuite_2024, &Bands::FlatWithoutRebate> },
    }),
    Row<Op::NewTaxCalculator_IRDA>(From(2012), {
        { 2012, FlatRateTax<TMY_TaxCalculator_IRDA_2012, &Bands::FlatWithoutRebate> },
        { 2022, FlatRateTax<TMY_TaxCalculator_IRDA_2022, &Bands::FlatWithRebate> },
    }),
    Row<Op::NewTaxCalculator_REP>(From(2012), {
        { 2012, FlatRateTax<TMY_TaxCalculator_REP_2012, &Bands::FlatWithRebate> },
    }),
    // The calculator counts ages in the pay year it is given, not the factory's.
    Row<Op::NewTaxDeductChild_Calculator>(From(2008), {
        { 2008, ProductOf<TTaxDeductChild_Calculator_2004> },
        { 2009, ProductOf<TTaxDeductChild_Calculator_2009> },
        { 2013, ProductOf<TTaxDeductChild_Calculator_2013> },
        { 2015, ProductOf<TTaxDeductChild_Calculator_2015> },
        { 2016, ProductOf<TTaxDeductChild_Calculator_2016> },
    }),
    Row<Op::NewTaxDeductChild_Provider>(From(2008), {
        { 2008, Product<TTaxDeductChild_Provider_2004> },
        { 2016, Product<TTaxDeductChild_Provider_2016> },
    }),
    Row<Op::NewTaxItemsProcessor_Allowance>(From(2008), {
        { 2008, Product<TTaxItemsProcessor_Allowance_2008> },
        { 2009, Product<TTaxItemsProcessor_Allowance_2009> },
        { 2011, Product<TTaxItemsProcessor_Allowance_2011> },
        { 2012, Product<TTaxItemsProcessor_Allowance_2012> },
        { 2019, Product<TTaxItemsProcessor_Allowance_2019> },
        { 2024, Product<TTaxItemsProcessor_Allowance_2024> },
    }),
    // The operation hands out a function of (year, month); its versions are
    // the relief processors, chosen by the period the function is asked for.
    RowOf<ITaxItemsProcessorPtr()>(Op::NewTaxItemsProcessorFactory_Deduction, From(2008), {
        { 2008, Product<TTaxItemsProcessor_Deduction_2008> },
        { 2009, Product<TTaxItemsProcessor_Deduction_2009> },
        { 2010, Product<TTaxItemsProcessor_Deduction_2010> },
        { 2012, Product<TTaxItemsProcessor_Deduction_2012> },
        { 2013, Product<TTaxItemsProcessor_Deduction_2013> },
        { 2015, Product<TTaxItemsProcessor_Deduction_2015> },
        { 2016, Product<TTaxItemsProcessor_Deduction_2016> },
        { 2017, Product<TTaxItemsProcessor_Deduction_2017> },
        { 2019, Product<TTaxItemsProcessor_Deduction_2019> },
        { 2020, Product<TTaxItemsProcessor_Deduction_2020> },
        { 2021, Product<TTaxItemsProcessor_Deduction_2021> },
        { 2022, Product<TTaxItemsProcessor_Deduction_2022> },
        { 2023, Product<TTaxItemsProcessor_Deduction_202301> },
        { 2023, Product<TTaxItemsProcessor_Deduction_202306>, 202306 },
        { 2024, Product<TTaxItemsProcessor_Deduction_2024> },
    }),
    Row<Op::NewTaxParams>(From(2009), {
        { 2009, Product<TPayroll_MY_TaxParams_2009> },
        { 2010, Product<TPayroll_MY_TaxParams_2010> },
        { 2014, Product<TPayroll_MY_TaxParams_2014> },
        { 2015, Product<TPayroll_MY_TaxParams_2015> },
        { 2016, Product<TPayroll_MY_TaxParams_2016> },
        { 2019, Product<TPayroll_MY_TaxParams_2019> },
        { 2020, Product<TPayroll_MY_TaxParams_2020> },
        { 2021, Product<TPayroll_MY_TaxParams_2021> },
        { 2022, Product<TPayroll_MY_TaxParams_2022> },
    }));

// An operation added to the list without a row stops the build here.
static_assert(std::tuple_size_v<decltype(Operations)> == StatuteYearOperationCount, "one row per operation");

template <std::size_t... N>
constexpr bool InInterfaceOrder(std::index_sequence<N...>)
{
    // The operation stored in a row must equal its position. Build and InfoOf turn the enum value
    // straight into an index, so two rows swapped by mistake would otherwise answer for each
    // other.
    return ((std::get<N>(Operations).Operation == Op(N)) && ...);
}
static_assert(InInterfaceOrder(std::make_index_sequence<StatuteYearOperationCount>()), "the rows in the enum's order");

// ---- What every row answers alike ----

struct TOperationInfo {
    // Points to a string literal from OperationNames, so it stays valid for the whole run and
    // nobody frees it.
    const char* Name;
    TOffered Offered;
    // Each version keeps its year, its first period and whether it has a constructor, but not the
    // constructor itself. Without that type all the rows fit in one array.
    std::array<TStatuteYearVersion, MaxVersions> Versions {};
    int VersionCount = 0;
};

template <class TSignature>
constexpr TOperationInfo InfoOf(const TOperationRow<TSignature>& row)
{
    TOperationInfo info { OperationNames[std::size_t(row.Operation)], row.Offered };
    // Position i here is position i in the typed row. Build relies on this: it finds the index in
    // this copy and applies it to the typed row. The fields are in another order than in
    // TRuleVersion, with the period before the constructor flag.
    for (int i = 0; i < row.VersionCount; ++i)
        info.Versions[i] = { row.Versions[i].FirstYear, row.Versions[i].FirstPeriod, row.Versions[i].New != nullptr };
    info.VersionCount = row.VersionCount;
    return info;
}

template <std::size_t... N>
constexpr std::array<TOperationInfo, sizeof...(N)> InfosOf(std::index_sequence<N...>)
{
    // Expands to one entry per row in table order, so an operation's value indexes this array as
    // it does the tuple.
    return { InfoOf(std::get<N>(Operations))... };
}
// Computed at compile time, so it can be read during static initialisation, before main runs.
constexpr auto Infos = InfosOf(std::make_index_sequence<StatuteYearOperationCount>());

const TOperationInfo& InfoOf(Op operation)
{
    // There is no range check: the operation must be a real enum value below
    // StatuteYearOperationCount.
    return Infos[std::size_t(operation)];
}

// The newest version the plug-in knows whose first period the period has
// reached; -1 when the year does not offer the operation.
int VersionIndex(const TOperationInfo& info, int pluginYear, int period)
{
    // The offered range is tested apart from the versions because a range can close. For
    // NewPayrollCalculator_PCB_Bonus_Director, a 2009 plug-in would still match the version of
    // 2008, but the row is offered in 2008 only.
    if (!info.Offered.Contains(pluginYear))
        return -1;
    // Stays -1 when an offered year has no version that fits the period, so a caller cannot tell
    // this case from a year that is not offered. Build separates them by calling RequireOffered
    // first.
    int chosen = -1;
    for (int i = 0; i < info.VersionCount; ++i) {
        const TStatuteYearVersion& v = info.Versions[i];
        // The two tests use different clocks. With NewTaxCalculator and a 2023 plug-in, period
        // 202305 fails the test against 202306 and leaves the 2021 bands chosen; 202306 takes the
        // new ones. Period 0 never reaches a first period, so such versions are passed over. The
        // loop goes on after a match, since a later one must win.
        if (v.FirstYear <= pluginYear && (v.FirstPeriod == 0 || period >= v.FirstPeriod))
            chosen = i;
    }
    return chosen;
}

void RequireOffered(Op operation, int pluginYear)
{
    // Tests the range only; whether the chosen version has a constructor is left to Build.
    if (!InfoOf(operation).Offered.Contains(pluginYear))
        TESSALY_NOT_SUPPORTED();
}

// The product of an operation for a plug-in year and pay period (0 for the
// operations that do not switch within a year).
template <Op Operation, class... A>
auto Build(const TStatuteYearContext& context, int period, A&&... args)
{
    // Comes first so that a year outside the range is reported as not supported and not as a
    // failed assertion about the period.
    RequireOffered(Operation, context.PluginYear);
    const int index = VersionIndex(InfoOf(Operation), context.PluginYear, period);
    // With the present rows an offered year has an index. This guards a new row whose oldest
    // version starts after the first offered year or carries a first period.
    TESSALY_ASSERT(index >= 0, "No rule version of the statute year for the period");
    // The operation is a template argument because a tuple element needs a constant index; only
    // the version index is known at run time.
    const auto& version = std::get<std::size_t(Operation)>(Operations).Versions[std::size_t(index)];
    // Kept distinct from "Not supported": the year does offer the operation, but the version that
    // applies has no constructor.
    if (!version.New)
        throw EStatuteYearNotBuilt(Operation, context.PluginYear);
    // The arguments are forwarded to a plain function pointer, so they convert to the interface's
    // parameter types, and the caller gets the interface's result type.
    return version.New(context, std::forward<A>(args)...);
}

IPayroll_MY_TaxParamsPtr TaxParamsOf(const TStatuteYearContext& context)
{
    // Period 0 is right as long as no version in this row has a first period. One added with a
    // first period would never be chosen from here.
    return Build<Op::NewTaxParams>(context, 0);
}

ITaxItemsProcessorPtr AllowanceProcessorOf(const TStatuteYearContext& context)
{
    // As with the tax parameters, period 0 means that only the plug-in year picks the version.
    return Build<Op::NewTaxItemsProcessor_Allowance>(context, 0);
}

// The relief processors of the plug-in's rules for the period asked for:
// only 2023 changes them within the year.
TTaxItemsProcessorFactory ReliefProcessorsOf(const TStatuteYearContext& context)
{
    // Checked now as well as inside the function, so that a year without reliefs fails when the
    // factory is asked for and not later, in the middle of a calculation.
    RequireOffered(Op::NewTaxItemsProcessorFactory_Deduction, context.PluginYear);
    // The context is copied because the function outlives this call. Year 2023 and month 6 give
    // 202306. The year passed in affects only the period: a 2022 plug-in asked for June 2023 still
    // answers with its 2022 processor.
    return [context](int year, int month) { return Build<Op::NewTaxItemsProcessorFactory_Deduction>(context, year * 100 + month); };
}

IVisitor_PayrollPtr PCBVisitorOf(const TStatuteYearContext& context, TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF)
{
    // Serves both the calculator chains and rows read by the same operation, so a visitor inside a
    // chain follows the same version choice as one asked for with NewPayrollCalculator_PCB.
    return Build<Op::NewPayrollCalculator_PCB>(context, 0, method, resident, isMonthEnd, calcEPF);
}

} // namespace

// The two arg calls fill %1 and then %2, giving for example "NewTaxParams of the 2022 statute year
// is not built yet". The year named is the plug-in's, since that is what chose the version.
EStatuteYearNotBuilt::EStatuteYearNotBuilt(TStatuteYearOperation operation, int pluginYear)
    : Exception(QStringLiteral("%1 of the %2 statute year is not built yet")
                    .arg(QString::fromLatin1(TPayrollProcessorFactory_MY::OperationName(operation)))
                    .arg(pluginYear))
{
}

// The plug-in year chooses the rules and the year is what the products calculate with; the two may
// differ. Neither is checked here, so a year without support shows up only when an operation is
// called.
TPayrollProcessorFactory_MY::TPayrollProcessorFactory_MY(int pluginYear, int year)
    : FPluginYear(pluginYear)
    , FYear(year)
{
}

// Answers for the range alone. A true result does not promise a product, as the version chosen may
// still have no constructor.
bool TPayrollProcessorFactory_MY::Offers(int pluginYear, TStatuteYearOperation operation)
{
    return InfoOf(operation).Offered.Contains(pluginYear);
}

const char* TPayrollProcessorFactory_MY::OperationName(TStatuteYearOperation operation)
{
    return InfoOf(operation).Name;
}

std::vector<TStatuteYearVersion> TPayrollProcessorFactory_MY::Versions(TStatuteYearOperation operation)
{
    const TOperationInfo& info = InfoOf(operation);
    // Copies just the used places, oldest first. The unused tail would otherwise look like
    // versions of year 0.
    return { info.Versions.begin(), info.Versions.begin() + info.VersionCount };
}

int TPayrollProcessorFactory_MY::VersionFor(TStatuteYearOperation operation, int pluginYear, int period)
{
    // The result is an index into what Versions returns, or -1. Unlike Build it does not throw, so
    // it can be used to ask about a year that is not offered.
    return VersionIndex(InfoOf(operation), pluginYear, period);
}

// ---- The operations: each the product of its row ----

Currency TPayrollProcessorFactory_MY::CalcPCB_Bonus_Director(const IDSFactoryPtr& dsFactory, const QString& employee, int payYear,
    int payMonth, TDateTime processDate, const IPayrollItemPtr& item)
{
    // Period 0 is used here and in the other operations whose versions change only with the
    // plug-in year. Giving such a row a first period also means passing a real period from its
    // method.
    return Build<Op::CalcPCB_Bonus_Director>(Context(), 0, dsFactory, employee, payYear, payMonth, processDate, item);
}

IPayrollProcessorPtr TPayrollProcessorFactory_MY::New(const IPayrollFrequencyPtr& frequency, const IDBBrokerPtr& broker,
    const TTempTable& tempTable)
{
    return Build<Op::New>(Context(), 0, frequency, broker, tempTable);
}

IEISCalculatorPtr TPayrollProcessorFactory_MY::NewEISCalculator(int month)
{
    // The month is used twice: through Period it chooses the version, and it is passed on because
    // the constructors have the interface's signature. For a 2022 plug-in, 202208 gives the 2018
    // calculator and 202209 the 2022 one.
    return Build<Op::NewEISCalculator>(Context(), Period(month), month);
}

IVisitor_RangeValueListPtr TPayrollProcessorFactory_MY::NewEISDataGenerator(int month)
{
    // Switches at 202209 like NewEISCalculator, so a table and a calculation for the same month
    // change together. Pass both the same month.
    return Build<Op::NewEISDataGenerator>(Context(), Period(month), month);
}

IEPFCalculatorPtr TPayrollProcessorFactory_MY::NewEPFCalculator(Currency percent)
{
    return Build<Op::NewEPFCalculator>(Context(), 0, percent);
}

IEnumerablePtr<IEPFItemPtr> TPayrollProcessorFactory_MY::NewEPFEnumerable(const IEPFCalculatorPtr& calculator,
    const IVisitor_RangeValueListPtr& dataGenerator, const IValuePtr& employeeRate, const IValuePtr& employerRate, bool employerEPFRateAuto)
{
    // Plug-ins before 2012 ignore the last argument; from 2012 it reaches the enumerator.
    return Build<Op::NewEPFEnumerable>(Context(), 0, calculator, dataGenerator, employeeRate, employerRate, employerEPFRateAuto);
}

IEPFRateProviderPtr TPayrollProcessorFactory_MY::NewEPFRateProvider()
{
    return Build<Op::NewEPFRateProvider>(Context(), 0);
}

IMY_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency)
{
    return Build<Op::NewPayroll>(Context(), 0, attribute, frequency);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculators()
{
    return Build<Op::NewPayrollCalculators>(Context(), 0);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_EIS()
{
    // Fails for plug-ins before 2018, although NewEISCalculator answers from 2008. Code that
    // serves all years should ask Offers first.
    return Build<Op::NewPayrollCalculator_EIS>(Context(), 0);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_EPF()
{
    return Build<Op::NewPayrollCalculator_EPF>(Context(), 0);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_PCB(TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF)
{
    return Build<Op::NewPayrollCalculator_PCB>(Context(), 0, method, resident, isMonthEnd, calcEPF);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_PCB_Bonus_Director()
{
    // Offered in 2008 alone. From 2009 the row for NewPayrollCalculator_PCB_PastYear takes over,
    // so no plug-in year has both.
    return Build<Op::NewPayrollCalculator_PCB_Bonus_Director>(Context(), 0);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_PCB_PastYear(const IDSFactoryPtr& dsFactory)
{
    return Build<Op::NewPayrollCalculator_PCB_PastYear>(Context(), 0, dsFactory);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_SOCSO()
{
    return Build<Op::NewPayrollCalculator_SOCSO>(Context(), 0);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_Zakat()
{
    return Build<Op::NewPayrollCalculator_Zakat>(Context(), 0);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollContributionRules()
{
    return Build<Op::NewPayrollContributionRules>(Context(), 0);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDateContrib(const IDSPtr& ds)
{
    return Build<Op::NewPayroll_LoadInfo_ToDateContrib>(Context(), 0, ds);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(const IDSPtr& ds)
{
    return Build<Op::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode>(Context(), 0, ds);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(const IDSPtr& ds)
{
    // Begins in 2016, later than the other LoadInfo operations, so a caller cannot treat them all
    // as one group for older years.
    return Build<Op::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction>(Context(), 0, ds);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDate_Remuneration(const IDSPtr& ds)
{
    return Build<Op::NewPayroll_LoadInfo_ToDate_Remuneration>(Context(), 0, ds);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Allowance_TaxCode(const IDSPtr& ds)
{
    return Build<Op::NewPayroll_LoadInfo_YTD_Allowance_TaxCode>(Context(), 0, ds);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Opening_Balance(const IDSPtr& ds)
{
    return Build<Op::NewPayroll_LoadInfo_YTD_Opening_Balance>(Context(), 0, ds);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Remuneration(const IDSPtr& ds)
{
    return Build<Op::NewPayroll_LoadInfo_YTD_Remuneration>(Context(), 0, ds);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Tax_Deduction(const IDSPtr& ds)
{
    return Build<Op::NewPayroll_LoadInfo_YTD_Tax_Deduction>(Context(), 0, ds);
}

IMY_Payroll_2009Ptr TPayrollProcessorFactory_MY::NewPayroll_PCB_PastYear(const IDSFactoryPtr& dsFactory, const QString& employee,
    int pastPayYear, int payYear, int payMonth, TDateTime processDate, const std::vector<IPayrollItemPtr>& items)
{
    return Build<Op::NewPayroll_PCB_PastYear>(Context(), 0, dsFactory, employee, pastPayYear, payYear, payMonth, processDate, items);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_Recalculate(const IDBBrokerPtr& broker, const QString& employee, int64_t prKey)
{
    // The arguments go in the interface's order here; Recalculation puts the run key before the
    // employee.
    return Build<Op::NewPayroll_Recalculate>(Context(), 0, broker, employee, prKey);
}

IPCBCalculatorPtr TPayrollProcessorFactory_MY::NewPCBCalculator(int month)
{
    // No version in this row has a first period, so at present the period does not affect the
    // choice. The month still matters, because the calculators take it in their constructors.
    return Build<Op::NewPCBCalculator>(Context(), Period(month), month);
}

IPCBDataGeneratorFactoryPtr TPayrollProcessorFactory_MY::NewPCBDataGeneratorFactory()
{
    return Build<Op::NewPCBDataGeneratorFactory>(Context(), 0);
}

ISOCSOCalculatorPtr TPayrollProcessorFactory_MY::NewSOCSOCalculator(int month)
{
    // For a 2016 plug-in, 201605 still gives the 2006 calculator and 201606 the 2016 one. A 2015
    // plug-in stays with the 2006 calculator for both.
    return Build<Op::NewSOCSOCalculator>(Context(), Period(month), month);
}

IVisitor_RangeValueListPtr TPayrollProcessorFactory_MY::NewSOCSODataGenerator(int month)
{
    // Shares its thresholds, 201606 and 202209, with NewSOCSOCalculator; a new threshold belongs
    // in both rows, or the two would follow different rules for the same month.
    return Build<Op::NewSOCSODataGenerator>(Context(), Period(month), month);
}

ISOCSOTaxDeductionCalculatorPtr TPayrollProcessorFactory_MY::NewSOCSOTaxDeductionCalculator()
{
    return Build<Op::NewSOCSOTaxDeductionCalculator>(Context(), 0);
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDCalculator_CSuite()
{
    return Build<Op::NewSTDCalculator_CSuite>(Context(), 0);
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDCalculator_KnowledgeWorker_IRDA()
{
    return Build<Op::NewSTDCalculator_KnowledgeWorker_IRDA>(Context(), 0);
}

ISTDCalculator_NonResidentPtr TPayrollProcessorFactory_MY::NewSTDCalculator_NonResident()
{
    return Build<Op::NewSTDCalculator_NonResident>(Context(), 0);
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDCalculator_ReturnExpertProgram()
{
    return Build<Op::NewSTDCalculator_ReturnExpertProgram>(Context(), 0);
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDComputerisedCalculator()
{
    return Build<Op::NewSTDComputerisedCalculator>(Context(), 0);
}

ISTDScheduleCalculatorPtr TPayrollProcessorFactory_MY::NewSTDScheduleCalculator()
{
    return Build<Op::NewSTDScheduleCalculator>(Context(), 0);
}

IMY_TaxCalculatorPtr TPayrollProcessorFactory_MY::NewTaxCalculator(int month)
{
    // A 2024 plug-in gets the June 2023 bands from January on, because 202401 is past 202306. The
    // month only selects the band table and does not reach the calculator.
    return Build<Op::NewTaxCalculator>(Context(), Period(month), month);
}

IMY_TaxCalculator_CSuitePtr TPayrollProcessorFactory_MY::NewTaxCalculator_CSuite()
{
    return Build<Op::NewTaxCalculator_CSuite>(Context(), 0);
}

IMY_TaxCalculator_IRDAPtr TPayrollProcessorFactory_MY::NewTaxCalculator_IRDA()
{
    return Build<Op::NewTaxCalculator_IRDA>(Context(), 0);
}

IMY_TaxCalculator_REPPtr TPayrollProcessorFactory_MY::NewTaxCalculator_REP()
{
    return Build<Op::NewTaxCalculator_REP>(Context(), 0);
}

ITaxDeductChild_CalculatorPtr TPayrollProcessorFactory_MY::NewTaxDeductChild_Calculator(int payYear)
{
    // The plug-in year picks the class and the argument goes to its constructor: a 2013 plug-in
    // given 2016 makes the 2013 calculator for pay year 2016.
    return Build<Op::NewTaxDeductChild_Calculator>(Context(), 0, payYear);
}

ITaxDeductChild_ProviderPtr TPayrollProcessorFactory_MY::NewTaxDeductChild_Provider()
{
    return Build<Op::NewTaxDeductChild_Provider>(Context(), 0);
}

ITaxItemsProcessorPtr TPayrollProcessorFactory_MY::NewTaxItemsProcessor_Allowance()
{
    // Goes through the same helper as the STD calculators, so both use one version choice.
    return AllowanceProcessorOf(Context());
}

TTaxItemsProcessorFactory TPayrollProcessorFactory_MY::NewTaxItemsProcessorFactory_Deduction()
{
    // Returns a function, not a processor. An unsupported year fails here, and the version is
    // chosen anew at each call of the function.
    return ReliefProcessorsOf(Context());
}

IPayroll_MY_TaxParamsPtr TPayrollProcessorFactory_MY::NewTaxParams()
{
    // Fails for a 2008 plug-in, as this row begins in 2009.
    return TaxParamsOf(Context());
}

// ---- The tax-item processors a plug-in exports ----

ITaxItemsProcessorPtr TTaxItemsProcessors::Allowance(int pluginYear, const IPackageControllerPtr& controller)
{
    // No factory is needed: the plug-in year fills both year fields of the context, and the
    // controller comes from the caller.
    return AllowanceProcessorOf({ pluginYear, pluginYear, controller });
}

ITaxItemsProcessorPtr TTaxItemsProcessors::Deduction(int pluginYear, int period, const IPackageControllerPtr& controller)
{
    // Takes the period already joined, such as 202306, where the function from ReliefProcessorsOf
    // takes year and month apart. A period of 0 passes over the June 2023 version and gives a 2023
    // plug-in the one from January.
    return Build<Op::NewTaxItemsProcessorFactory_Deduction>({ pluginYear, pluginYear, controller }, period);
}
