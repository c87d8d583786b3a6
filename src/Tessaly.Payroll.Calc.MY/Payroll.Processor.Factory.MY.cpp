/*
 * Chooses, for one statute year, the versions of the calculators, rules, data generators and
 * tables that a payroll run uses. An operation checks through RequireOffered that the plug-in year
 * has it, then goes through its year tests in ascending order and builds the first match, or ends
 * in Unavailable. FPluginYear selects the version, while FYear is handed to products as the year
 * they calculate for. Where a rule changes inside a year, VersionAt compares the period of the
 * requested month with the first periods of the newer versions. Calculators that need tax
 * parameters or item processors get them from this same factory, so that their versions belong
 * together.
 */
#include "Payroll.Processor.Factory.MY.h"

#include "Package.h"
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
#include "Payroll.MY.Tax.Params.Rules.h"
#include "Payroll.MY2008.h"
#include "Payroll.MY2009.h"

using Op = TStatuteYearOperation;

namespace {

// The enum value is the index into this list, so the names must stand in the order in which
// TStatuteYearOperation declares its values. The assertion below compares just the counts: two
// swapped names would still compile and put the wrong operation into the message of
// EStatuteYearNotBuilt.
const char* const OperationNames[] = {
    "CalcPCB_Bonus_Director",
    "New",
    "NewEISCalculator",
    "NewEISDataGenerator",
    "NewEPFCalculator",
    "NewEPFEnumerable",
    "NewEPFRateProvider",
    "NewPayroll",
    "NewPayrollCalculators",
    "NewPayrollCalculator_EIS",
    "NewPayrollCalculator_EPF",
    "NewPayrollCalculator_PCB",
    "NewPayrollCalculator_PCB_Bonus_Director",
    "NewPayrollCalculator_PCB_PastYear",
    "NewPayrollCalculator_SOCSO",
    "NewPayrollCalculator_Zakat",
    "NewPayrollContributionRules",
    "NewPayroll_LoadInfo_ToDateContrib",
    "NewPayroll_LoadInfo_ToDate_Allowance_TaxCode",
    "NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction",
    "NewPayroll_LoadInfo_ToDate_Remuneration",
    "NewPayroll_LoadInfo_YTD_Allowance_TaxCode",
    "NewPayroll_LoadInfo_YTD_Opening_Balance",
    "NewPayroll_LoadInfo_YTD_Remuneration",
    "NewPayroll_LoadInfo_YTD_Tax_Deduction",
    "NewPayroll_PCB_PastYear",
    "NewPayroll_Recalculate",
    "NewPCBCalculator",
    "NewPCBDataGeneratorFactory",
    "NewSOCSOCalculator",
    "NewSOCSODataGenerator",
    "NewSOCSOTaxDeductionCalculator",
    "NewSTDCalculator_CSuite",
    "NewSTDCalculator_KnowledgeWorker_IRDA",
    "NewSTDCalculator_NonResident",
    "NewSTDCalculator_ReturnExpertProgram",
    "NewSTDComputerisedCalculator",
    "NewSTDScheduleCalculator",
    "NewTaxCalculator",
    "NewTaxCalculator_CSuite",
    "NewTaxCalculator_IRDA",
    "NewTaxCalculator_REP",
    "NewTaxDeductChild_Calculator",
    "NewTaxDeductChild_Provider",
    "NewTaxItemsProcessor_Allowance",
    "NewTaxItemsProcessorFactory_Deduction",
    "NewTaxParams",
};
// An operation added to the enum without a name here stops the build, instead of letting
// OperationName read past the end of the list.
static_assert(std::size(OperationNames) == StatuteYearOperationCount);

// The operations that only some statute years have: the first and the last
// plug-in year that offer each. Every other operation exists in every year.
struct TOffered {
    Op Operation;
    int First;
    int Last;
};
// Rows that end in Newest move with LastYear, so raising that constant carries them into the new
// year without a change to the table.
constexpr int Newest = TPayrollProcessorFactory_MY::LastYear;
// The order of the rows does not matter to Offers, but an operation may have one row at most,
// since the search stops at the first match. A new operation that starts in a later year needs a
// row here; without one it counts as offered from the beginning.
const TOffered OfferedYears[] = {
    { Op::NewPayrollCalculator_EIS, 2018, Newest },
    { Op::NewPayrollCalculator_PCB_Bonus_Director, 2008, 2008 },
    { Op::NewPayrollCalculator_PCB_PastYear, 2009, Newest },
    { Op::NewPayrollCalculator_Zakat, 2009, Newest },
    { Op::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode, 2009, Newest },
    { Op::NewPayroll_LoadInfo_ToDate_Remuneration, 2009, Newest },
    { Op::NewPayroll_LoadInfo_YTD_Allowance_TaxCode, 2009, Newest },
    { Op::NewPayroll_LoadInfo_YTD_Opening_Balance, 2009, Newest },
    { Op::NewPayroll_LoadInfo_YTD_Remuneration, 2009, Newest },
    { Op::NewPayroll_LoadInfo_YTD_Tax_Deduction, 2009, Newest },
    { Op::NewPayroll_PCB_PastYear, 2009, Newest },
    { Op::NewSTDCalculator_NonResident, 2009, Newest },
    { Op::NewSTDComputerisedCalculator, 2009, Newest },
    { Op::NewSTDScheduleCalculator, 2009, Newest },
    { Op::NewTaxParams, 2009, Newest },
    { Op::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction, 2016, Newest },
    { Op::NewSOCSOTaxDeductionCalculator, 2016, Newest },
    { Op::NewSTDCalculator_KnowledgeWorker_IRDA, 2012, Newest },
    { Op::NewSTDCalculator_ReturnExpertProgram, 2012, Newest },
    { Op::NewTaxCalculator_IRDA, 2012, Newest },
    { Op::NewTaxCalculator_REP, 2012, Newest },
    { Op::NewSTDCalculator_CSuite, 2023, Newest },
    { Op::NewTaxCalculator_CSuite, 2023, Newest },
};

// The version of a rule that switches inside a year: the number of the
// thresholds (the first periods of the newer versions, ascending) that the
// period has reached. A period equal to a threshold takes the newer version.
int VersionAt(int period, std::initializer_list<int> thresholds)
{
    // With the thresholds 201606 and 202209, period 201605 gives 0, 202208 gives 1 and 202209
    // gives 2. The result is meant for a switch whose cases follow the thresholds, so adding or
    // removing a threshold shifts the case numbers.
    int version = 0;
    for (int threshold : thresholds) {
        // Stopping at the first threshold not reached is what makes the ascending order necessary.
        if (period < threshold)
            break;
        ++version;
    }
    return version;
}

// Hands the plug-in's package controller to a product.
template <class T>
std::shared_ptr<T> Controlled(std::shared_ptr<T> product)
{
    // The controller is attached to the product itself and the same pointer is returned, so a
    // method can build, attach and return in one expression. Where a caller names an interface as
    // T, the concrete pointer is converted to it before the call.
    AttachPackageController(product);
    return product;
}

} // namespace

// Tells an operation that the year has, but that cannot be supplied, from one the year never had;
// the latter ends in the not-supported error of RequireOffered. The message names the operation
// and the plug-in year, not the year being calculated.
EStatuteYearNotBuilt::EStatuteYearNotBuilt(TStatuteYearOperation operation, int pluginYear)
    : Exception(QStringLiteral("%1 of the %2 statute year is not built yet")
                    .arg(QString::fromLatin1(TPayrollProcessorFactory_MY::OperationName(operation)))
                    .arg(pluginYear))
{
}

// The two years can differ, so version tests go by pluginYear, and year is what the products are
// told to calculate for. Mixing them up would give a plug-in rules it does not know.
TPayrollProcessorFactory_MY::TPayrollProcessorFactory_MY(int pluginYear, int year)
    : FPluginYear(pluginYear)
    , FYear(year)
{
}

bool TPayrollProcessorFactory_MY::Offers(int pluginYear, TStatuteYearOperation operation)
{
    // Both ends are included, so 2008 to 2008 means that single year. NewTaxCalculator_IRDA starts
    // in 2012: 2011 gives false and 2012 gives true. A limited operation is also refused for a
    // plug-in year after Newest.
    for (const TOffered& o : OfferedYears)
        if (o.Operation == operation)
            return pluginYear >= o.First && pluginYear <= o.Last;
    return true;
}

const char* TPayrollProcessorFactory_MY::OperationName(TStatuteYearOperation operation)
{
    return OperationNames[int(operation)];
}

void TPayrollProcessorFactory_MY::RequireOffered(TStatuteYearOperation operation) const
{
    // This has to come before the version tests, because those are open at their ends. In
    // NewTaxParams, for example, plug-in year 2008 would otherwise fall through to the test for
    // years before 2014 and receive the 2010 parameters.
    if (!Offers(FPluginYear, operation))
        TESSALY_NOT_SUPPORTED();
}

void TPayrollProcessorFactory_MY::Unavailable(TStatuteYearOperation operation) const
{
    // The check goes first so that a year without the operation reports it as not supported rather
    // than as not built. Control never returns from here, which is why callers need no return
    // statement after it.
    RequireOffered(operation);
    throw EStatuteYearNotBuilt(operation, FPluginYear);
}

// ---- Products of the pay-run rules, the monthly tax deduction and the tax
// items: built by their own parts of the system ----

Currency TPayrollProcessorFactory_MY::CalcPCB_Bonus_Director(const IDSFactoryPtr&, const QString&, int, int, TDateTime, const IPayrollItemPtr& item)
{
    RequireOffered(Op::CalcPCB_Bonus_Director);
    // 2008 prices the payment by the schedule itself; later years load the
    // employee's payroll of the payment's year, which the pay-run rules do.
    if (FPluginYear != 2008)
        Unavailable(Op::CalcPCB_Bonus_Director);
    // The 2008 value depends on the calculation year and the payment alone; the other arguments
    // are not used.
    return TPCBBonusDirector_2008::ValueOf(FYear, item);
}

IPayrollProcessorPtr TPayrollProcessorFactory_MY::New(const IPayrollFrequencyPtr&, const IDBBrokerPtr&, const TTempTable&)
{
    Unavailable(Op::New);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculators()
{
    RequireOffered(Op::NewPayrollCalculators);
    // The chain ends with the PCB visitor this factory gives for the same
    // facts (NewPayrollCalculator_PCB).
    const IPayrollProcessorFactory_MYPtr self = Self<IPayrollProcessorFactory_MY>(this);
    // The callable holds the interface pointer by value instead of a raw this, because the chain
    // keeps it and calls it later, when the payroll's method, residence and month-end facts are
    // known. The PCB version is thus chosen by the same plug-in year as the chain.
    TPCBVisitorFactory pcb = [self](TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF) {
        return self->NewPayrollCalculator_PCB(method, resident, isMonthEnd, calcEPF);
    };
    IVisitor_PayrollPtr chain;
    // Read downwards, the tests give 2010 for 2010 and 2011, 2013 for 2013 to 2017, 2020 for 2020
    // to 2022 and 2023 from then on; the remaining versions serve a single year. The order
    // matters, since a test such as below 2012 relies on 2008 and 2009 being gone. One branch
    // runs, so pcb is moved from once.
    if (FPluginYear == 2008)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2008>(std::move(pcb));
    else if (FPluginYear == 2009)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2009>(std::move(pcb));
    else if (FPluginYear < 2012)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2010>(std::move(pcb));
    else if (FPluginYear == 2012)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2012>(std::move(pcb));
    else if (FPluginYear < 2018)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2013>(std::move(pcb));
    else if (FPluginYear == 2018)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2018>(std::move(pcb));
    else if (FPluginYear == 2019)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2019>(std::move(pcb));
    else if (FPluginYear < 2023)
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2020>(std::move(pcb));
    else
        chain = std::make_shared<TVisitor_MY_Payroll_Calculators_2023>(std::move(pcb));
    return Controlled(chain);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_EIS()
{
    RequireOffered(Op::NewPayrollCalculator_EIS);
    // One version serves the years from 2018 on, and an earlier plug-in year has already been
    // turned away above.
    return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_EIS_2018>());
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_EPF()
{
    RequireOffered(Op::NewPayrollCalculator_EPF);
    // The 2009 step covers 2009 to 2011 and the 2013 step 2013 to 2018. These visitors take the
    // employee's rate as they find it on the attribute; the age rules that adjust it come from
    // NewPayrollContributionRules and have to run earlier.
    if (FPluginYear == 2008)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_EPF_2008>());
    if (FPluginYear < 2012)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_EPF_2009>());
    if (FPluginYear == 2012)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_EPF_2012>());
    if (FPluginYear < 2019)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_EPF_2013>());
    return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_EPF_2019>());
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_PCB(TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF)
{
    RequireOffered(Op::NewPayrollCalculator_PCB);
    IVisitor_PayrollPtr visitor;
    // The 2008 visitor depends on month end and EPF alone, so method and resident have no effect
    // in that year. The steps are not those of NewPayrollCalculators: 2018 and 2019 have chains of
    // their own but share the 2013 PCB factory with 2013 to 2017.
    if (FPluginYear == 2008)
        visitor = TPayroll_PCB_Visitor_Factory_2008::New(isMonthEnd, calcEPF);
    else if (FPluginYear == 2009)
        visitor = TPayroll_PCB_Visitor_Factory_2009::New(method, resident, isMonthEnd, calcEPF);
    else if (FPluginYear < 2012)
        visitor = TPayroll_PCB_Visitor_Factory_2010::New(method, resident, isMonthEnd, calcEPF);
    else if (FPluginYear == 2012)
        visitor = TPayroll_PCB_Visitor_Factory_2012::New(method, resident, isMonthEnd, calcEPF);
    else if (FPluginYear < 2020)
        visitor = TPayroll_PCB_Visitor_Factory_2013::New(method, resident, isMonthEnd, calcEPF);
    else if (FPluginYear < 2023)
        visitor = TPayroll_PCB_Visitor_Factory_2020::New(method, resident, isMonthEnd, calcEPF);
    else
        visitor = TPayroll_PCB_Visitor_Factory_2023::New(method, resident, isMonthEnd, calcEPF);
    return Controlled(visitor);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_PCB_Bonus_Director()
{
    RequireOffered(Op::NewPayrollCalculator_PCB_Bonus_Director);
    return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_PCB_Bonus_Director_2008>());
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_PCB_PastYear(const IDSFactoryPtr&)
{
    Unavailable(Op::NewPayrollCalculator_PCB_PastYear);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_SOCSO()
{
    RequireOffered(Op::NewPayrollCalculator_SOCSO);
    // The 2009 step serves 2009 to 2012. The 2013 one adds no behaviour to it, being an empty
    // subclass, so moving the boundary between them would change the type of the visitor but not
    // its result.
    if (FPluginYear == 2008)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_SOCSO_2008>());
    if (FPluginYear < 2013)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_SOCSO_2009>());
    return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_SOCSO_2013>());
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollCalculator_Zakat()
{
    RequireOffered(Op::NewPayrollCalculator_Zakat);
    return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_Zakat_2009>());
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayrollContributionRules()
{
    RequireOffered(Op::NewPayrollContributionRules);
    // The versions differ in the ages they act on. With an automatic rate and an employee of 57
    // outside the public-sector pension, plug-in 2011 halves the rate, because the 2009 rules
    // start above 55. Plug-in 2013 leaves it, because its rules start above 60. The 2013 rules
    // serve up to 2017.
    if (FPluginYear == 2008)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2008>());
    if (FPluginYear < 2012)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2009>());
    if (FPluginYear == 2012)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2012>());
    if (FPluginYear < 2018)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2013>());
    if (FPluginYear == 2018)
        return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2018>());
    return Controlled<IVisitor_Payroll>(std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>());
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDateContrib(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_ToDateContrib);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_ToDate_Allowance_TaxCode);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_ToDate_Remuneration(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_ToDate_Remuneration);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Allowance_TaxCode(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_YTD_Allowance_TaxCode);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Opening_Balance(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_YTD_Opening_Balance);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Remuneration(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_YTD_Remuneration);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_LoadInfo_YTD_Tax_Deduction(const IDSPtr&)
{
    Unavailable(Op::NewPayroll_LoadInfo_YTD_Tax_Deduction);
}

IMY_Payroll_2009Ptr TPayrollProcessorFactory_MY::NewPayroll_PCB_PastYear(const IDSFactoryPtr&, const QString&, int, int, int, TDateTime,
    const std::vector<IPayrollItemPtr>&)
{
    Unavailable(Op::NewPayroll_PCB_PastYear);
}

IVisitor_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll_Recalculate(const IDBBrokerPtr&, const QString&, int64_t)
{
    Unavailable(Op::NewPayroll_Recalculate);
}

IPCBCalculatorPtr TPayrollProcessorFactory_MY::NewPCBCalculator(int month)
{
    RequireOffered(Op::NewPCBCalculator);
    // The 2008 calculator must be built without tax parameters: NewTaxParams is offered from 2009
    // and would raise here. After that, the 2009 version serves 2009 to 2013, the 2016 version
    // 2016 to 2019 and the 2020 version all later years.
    if (FPluginYear == 2008)
        return Controlled(std::make_shared<TPCBCalculator_2004>(month));
    if (FPluginYear < 2014)
        return Controlled(std::make_shared<TPCBCalculator_2009>(FYear, NewTaxParams(), month));
    if (FPluginYear == 2014)
        return Controlled(std::make_shared<TPCBCalculator_2014>(FYear, NewTaxParams(), month));
    if (FPluginYear == 2015)
        return Controlled(std::make_shared<TPCBCalculator_2015>(FYear, NewTaxParams(), month));
    if (FPluginYear < 2020)
        return Controlled(std::make_shared<TPCBCalculator_2016>(FYear, NewTaxParams(), month));
    return Controlled(std::make_shared<TPCBCalculator_2020>(FYear, NewTaxParams(), month));
}

IPCBDataGeneratorFactoryPtr TPayrollProcessorFactory_MY::NewPCBDataGeneratorFactory()
{
    RequireOffered(Op::NewPCBDataGeneratorFactory);
    // The steps follow NewPCBCalculator except for one more at 2018: plug-ins 2018 and 2019
    // combine the 2018 data generators with the 2016 calculator. A new version in one of the two
    // methods therefore does not imply one in the other.
    if (FPluginYear == 2008)
        return Controlled(std::make_shared<TPCBDataGeneratorFactory_2004>());
    if (FPluginYear < 2014)
        return Controlled(std::make_shared<TPCBDataGeneratorFactory_2009>());
    if (FPluginYear == 2014)
        return Controlled(std::make_shared<TPCBDataGeneratorFactory_2014>());
    if (FPluginYear == 2015)
        return Controlled(std::make_shared<TPCBDataGeneratorFactory_2015>());
    if (FPluginYear < 2018)
        return Controlled(std::make_shared<TPCBDataGeneratorFactory_2016>());
    if (FPluginYear < 2020)
        return Controlled(std::make_shared<TPCBDataGeneratorFactory_2018>());
    return Controlled(std::make_shared<TPCBDataGeneratorFactory_2020>());
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDCalculator_CSuite()
{
    // No version test is needed: the scheme is offered from 2023, well inside the years that
    // NewComputerisedFamily covers, and that method makes the offered check as well.
    return NewComputerisedFamily(Op::NewSTDCalculator_CSuite, TSTDTaxScheme::CSuite);
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDCalculator_KnowledgeWorker_IRDA()
{
    RequireOffered(Op::NewSTDCalculator_KnowledgeWorker_IRDA);
    // Versions before 2016 are separate classes, 2012 for its own year and 2013 for 2013 to 2015.
    // From 2016 the scheme is an argument to the shared family instead. The parameters and both
    // item processors are requested from this factory, so they follow the same plug-in year.
    if (FPluginYear == 2012)
        return Controlled(std::make_shared<TSTDCalculator_KnowledgeWorker_IRDA_2012>(FYear, NewTaxParams(),
            NewTaxItemsProcessor_Allowance(), NewTaxItemsProcessorFactory_Deduction()));
    if (FPluginYear < 2016)
        return Controlled(std::make_shared<TSTDCalculator_KnowledgeWorker_IRDA_2013>(FYear, NewTaxParams(),
            NewTaxItemsProcessor_Allowance(), NewTaxItemsProcessorFactory_Deduction()));
    return NewComputerisedFamily(Op::NewSTDCalculator_KnowledgeWorker_IRDA, TSTDTaxScheme::KnowledgeWorker_IRDA);
}

ISTDCalculator_NonResidentPtr TPayrollProcessorFactory_MY::NewSTDCalculator_NonResident()
{
    RequireOffered(Op::NewSTDCalculator_NonResident);
    // Unlike the resident calculators, this one receives no deduction processor. The 2009 version
    // serves up to 2012.
    if (FPluginYear < 2013)
        return Controlled(std::make_shared<TSTDCalculator_NonResident_2009>(FYear, NewTaxParams(), NewTaxItemsProcessor_Allowance()));
    return Controlled(std::make_shared<TSTDCalculator_NonResident_2013>(FYear, NewTaxParams(), NewTaxItemsProcessor_Allowance()));
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDCalculator_ReturnExpertProgram()
{
    RequireOffered(Op::NewSTDCalculator_ReturnExpertProgram);
    // The boundaries are the same as for the knowledge worker scheme: 2012, then 2013 to 2015,
    // then the shared family. What differs is the class, and from 2016 the scheme that is passed
    // on.
    if (FPluginYear == 2012)
        return Controlled(std::make_shared<TSTDCalculator_ReturnExpertProgram_2012>(FYear, NewTaxParams(),
            NewTaxItemsProcessor_Allowance(), NewTaxItemsProcessorFactory_Deduction()));
    if (FPluginYear < 2016)
        return Controlled(std::make_shared<TSTDCalculator_ReturnExpertProgram_2013>(FYear, NewTaxParams(),
            NewTaxItemsProcessor_Allowance(), NewTaxItemsProcessorFactory_Deduction()));
    return NewComputerisedFamily(Op::NewSTDCalculator_ReturnExpertProgram, TSTDTaxScheme::ReturnExpertProgram);
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewSTDComputerisedCalculator()
{
    RequireOffered(Op::NewSTDComputerisedCalculator);
    // The ordinary resident calculation exists three years longer than the special schemes, hence
    // the additional versions for 2009 and for 2010 to 2011. All versions take the same four
    // arguments, and from 2016 the shared family takes over with the Resident scheme.
    if (FPluginYear == 2009)
        return Controlled(std::make_shared<TSTDComputeriseCalculator_2009>(FYear, NewTaxParams(), NewTaxItemsProcessor_Allowance(),
            NewTaxItemsProcessorFactory_Deduction()));
    if (FPluginYear < 2012)
        return Controlled(std::make_shared<TSTDComputeriseCalculator_2010>(FYear, NewTaxParams(), NewTaxItemsProcessor_Allowance(),
            NewTaxItemsProcessorFactory_Deduction()));
    if (FPluginYear == 2012)
        return Controlled(std::make_shared<TSTDComputeriseCalculator_2012>(FYear, NewTaxParams(), NewTaxItemsProcessor_Allowance(),
            NewTaxItemsProcessorFactory_Deduction()));
    if (FPluginYear < 2016)
        return Controlled(std::make_shared<TSTDComputeriseCalculator_2013>(FYear, NewTaxParams(), NewTaxItemsProcessor_Allowance(),
            NewTaxItemsProcessorFactory_Deduction()));
    return NewComputerisedFamily(Op::NewSTDComputerisedCalculator, TSTDTaxScheme::Resident);
}

ISTDComputerisedCalculatorPtr TPayrollProcessorFactory_MY::NewComputerisedFamily(TStatuteYearOperation operation, TSTDTaxScheme scheme)
{
    // Three of the callers have made this check already, but NewSTDCalculator_CSuite relies on it
    // here.
    RequireOffered(operation);
    // The versions of 2016 on; the older ones are composed by the operations themselves.
    if (FPluginYear < 2016)
        Unavailable(operation);
    // The plug-in year and the calculation year are both passed on: the first selects the version
    // inside the family, the second is the year calculated. Exchanging them would compile, as both
    // are plain integers.
    return Controlled(NewSTDComputerisedCalculator_2016On(scheme, FPluginYear, FYear, NewTaxParams(), NewTaxItemsProcessor_Allowance(),
        NewTaxItemsProcessorFactory_Deduction()));
}

ISTDScheduleCalculatorPtr TPayrollProcessorFactory_MY::NewSTDScheduleCalculator()
{
    RequireOffered(Op::NewSTDScheduleCalculator);
    // There is one version for all years that have the schedule method. Differences between years
    // reach it through FYear and the tax parameters.
    return Controlled(std::make_shared<TSTDScheduleCalculator_2009>(FYear, NewTaxParams()));
}

// ---- Contributions ----

IEISCalculatorPtr TPayrollProcessorFactory_MY::NewEISCalculator(int month)
{
    RequireOffered(Op::NewEISCalculator);
    // Before 2018 there was no EIS: the first version answers 0.
    if (FPluginYear < 2018)
        return std::make_shared<TEISCalculator_2008>();
    // Plug-ins of 2018 to 2021 do not look at the month, so they keep the 2018 version even for a
    // period from September 2022 on.
    if (FPluginYear < 2022)
        return Controlled(std::make_shared<TEISCalculator_2018>());
    // August 2022 is 202208 and gives case 0, September 2022 is 202209 and gives the newer
    // calculator. A plug-in of 2023 serving its own year is past the threshold in all months.
    switch (VersionAt(Period(month), { 202209 })) {
    case 0:
        return Controlled(std::make_shared<TEISCalculator_2018>());
    default:
        return Controlled(std::make_shared<TEISCalculator_2022>());
    }
}

IVisitor_RangeValueListPtr TPayrollProcessorFactory_MY::NewEISDataGenerator(int month)
{
    RequireOffered(Op::NewEISDataGenerator);
    // The threshold must stay equal to the one in NewEISCalculator, so that the generated rows and
    // the calculator change in the same month. The older generator also serves plug-ins before
    // 2018, where the calculator answers 0.
    if (FPluginYear < 2022 || VersionAt(Period(month), { 202209 }) == 0)
        return Controlled(std::make_shared<TDataGenerator_EIS_2008>());
    return Controlled(std::make_shared<TDataGenerator_EIS_2022>());
}

IEPFCalculatorPtr TPayrollProcessorFactory_MY::NewEPFCalculator(Currency percent)
{
    RequireOffered(Op::NewEPFCalculator);
    // The version depends on the plug-in year alone; the percentage is passed through unchanged
    // and has no part in the choice. The older version serves up to 2010.
    if (FPluginYear < 2011)
        return Controlled(std::make_shared<TEPFCalculator_2004>(percent));
    return Controlled(std::make_shared<TEPFCalculator_2011>(percent));
}

IEnumerablePtr<IEPFItemPtr> TPayrollProcessorFactory_MY::NewEPFEnumerable(const IEPFCalculatorPtr& calculator,
    const IVisitor_RangeValueListPtr& dataGenerator, const IValuePtr& employeeRate, const IValuePtr& employerRate, bool employerEPFRateAuto)
{
    RequireOffered(Op::NewEPFEnumerable);
    // The pointer has the older type because the 2012 enumerator derives from it. That lets both
    // branches share the steps below.
    std::shared_ptr<TEnumerator_EPF_2004> enumerator;
    // The 2004 rows know no automatic employer rate: the flag is not passed on.
    if (FPluginYear < 2012)
        enumerator = std::make_shared<TEnumerator_EPF_2004>(calculator, dataGenerator, employeeRate, employerRate);
    else
        enumerator = std::make_shared<TEnumerator_EPF_2012>(calculator, dataGenerator, employeeRate, employerRate, employerEPFRateAuto);
    // The module controller is added to the enumerator before it is wrapped. The enumerable
    // returned to the caller is a separate object, so passing that to Controlled would attach the
    // controller to the wrapper instead.
    enumerator->AddProperty(ThisModuleController());
    return TEnumerable<IEPFItemPtr>::New(enumerator);
}

IEPFRateProviderPtr TPayrollProcessorFactory_MY::NewEPFRateProvider()
{
    RequireOffered(Op::NewEPFRateProvider);
    // The 2008 provider serves up to 2015, the 2016 one 2016 and 2017, the 2018 one 2018 and 2019,
    // and the 2022 one all years from 2022. No month is taken, so a rate change inside a year
    // cannot be expressed by this choice.
    if (FPluginYear < 2016)
        return Controlled(std::make_shared<TEPFRateProvider_2008>());
    if (FPluginYear < 2018)
        return Controlled(std::make_shared<TEPFRateProvider_2016>());
    if (FPluginYear < 2020)
        return Controlled(std::make_shared<TEPFRateProvider_2018>());
    if (FPluginYear == 2020)
        return Controlled(std::make_shared<TEPFRateProvider_2020>());
    if (FPluginYear == 2021)
        return Controlled(std::make_shared<TEPFRateProvider_2021>());
    return Controlled(std::make_shared<TEPFRateProvider_2022>());
}

ISOCSOCalculatorPtr TPayrollProcessorFactory_MY::NewSOCSOCalculator(int month)
{
    RequireOffered(Op::NewSOCSOCalculator);
    // The plug-ins before 2016 know only the 2006 rule, those before 2022 not
    // the 2022 one, whatever year they serve.
    int version = 0;
    // The first threshold has to stay although these plug-ins are later than 2016. Without it
    // September 2022 would count as version 1 and receive the 2016 calculator, as the case numbers
    // below count from 201606.
    if (FPluginYear >= 2022)
        version = VersionAt(Period(month), { 201606, 202209 });
    else if (FPluginYear >= 2016)
        version = VersionAt(Period(month), { 201606 });
    // With plug-in 2016, May gives version 0 and June version 1. With plug-in 2022, August gives 1
    // and September 2. A plug-in before 2016 keeps 0 for any month.
    switch (version) {
    case 0:
        return Controlled(std::make_shared<TSOCSOCalculator_2006>());
    case 1:
        return Controlled(std::make_shared<TSOCSOCalculator_2016>());
    default:
        return Controlled(std::make_shared<TSOCSOCalculator_2022>());
    }
}

IVisitor_RangeValueListPtr TPayrollProcessorFactory_MY::NewSOCSODataGenerator(int month)
{
    RequireOffered(Op::NewSOCSODataGenerator);
    int version = 0;
    // These conditions repeat those of NewSOCSOCalculator and have to change together with them;
    // otherwise the generated table and the calculator would follow different rules for the same
    // month.
    if (FPluginYear >= 2022)
        version = VersionAt(Period(month), { 201606, 202209 });
    else if (FPluginYear >= 2016)
        version = VersionAt(Period(month), { 201606 });
    switch (version) {
    case 0:
        return Controlled(std::make_shared<TDataGenerator_SOCSO_2006>());
    case 1:
        return Controlled(std::make_shared<TDataGenerator_SOCSO_2016>());
    default:
        return Controlled(std::make_shared<TDataGenerator_SOCSO_2022>());
    }
}

ISOCSOTaxDeductionCalculatorPtr TPayrollProcessorFactory_MY::NewSOCSOTaxDeductionCalculator()
{
    RequireOffered(Op::NewSOCSOTaxDeductionCalculator);
    return Controlled(std::make_shared<TSOCSOTaxDeductionCalculator_2016>());
}

// ---- The payroll object ----

IMY_PayrollPtr TPayrollProcessorFactory_MY::NewPayroll(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency)
{
    RequireOffered(Op::NewPayroll);
    // The contribution visitors of the 2009 layer cast the payroll to IMY_Payroll_2009 to reach
    // the split EPF, zakat and compensation items. They depend on this choice and cannot work on
    // the 2008 payroll object.
    if (FPluginYear == 2008)
        return Controlled<IMY_Payroll>(TMY_Payroll_2008::New(attribute, frequency));
    return Controlled<IMY_Payroll>(TMY_Payroll_2009::New(attribute, frequency));
}

// ---- Income tax ----

IMY_TaxCalculatorPtr TPayrollProcessorFactory_MY::NewTaxCalculator(int month)
{
    RequireOffered(Op::NewTaxCalculator);
    TMY_TaxBands bands;
    // The bands alone vary here; the calculator class at the end is the same for all years. The
    // month has no influence up to plug-in 2022, because the tables named in these cases hold for
    // the whole year. A new plug-in year falls into the default branch until it gets a case of its
    // own.
    switch (FPluginYear) {
    case 2008:
        bands = TMY_TaxBandTables::Resident_2008();
        break;
    case 2009:
        bands = TMY_TaxBandTables::Resident_2009();
        break;
    case 2010:
    case 2011:
    case 2012:
        bands = TMY_TaxBandTables::Resident_2010();
        break;
    case 2013:
        bands = TMY_TaxBandTables::Resident_2013();
        break;
    case 2014:
        bands = TMY_TaxBandTables::Resident_2014();
        break;
    case 2015:
        bands = TMY_TaxBandTables::Resident_2015();
        break;
    case 2016:
    case 2017:
        bands = TMY_TaxBandTables::Resident_2016();
        break;
    case 2018:
    case 2019:
        bands = TMY_TaxBandTables::Resident_2018();
        break;
    case 2020:
        bands = TMY_TaxBandTables::Resident_2020();
        break;
    case 2021:
    case 2022:
        bands = TMY_TaxBandTables::Resident_2021();
        break;
    default:
        // The 2021 bands still apply to the months before June 2023: 202305 gives version 0, and
        // 202306 gives version 1 with the new bands. For a period in 2024 the version is 1 in all
        // months.
        bands = VersionAt(Period(month), { 202306 }) == 0 ? TMY_TaxBandTables::Resident_2021() : TMY_TaxBandTables::Resident_202306();
        break;
    }
    return Controlled(std::make_shared<TMY_TaxCalculator_2004>(bands));
}

IMY_TaxCalculator_CSuitePtr TPayrollProcessorFactory_MY::NewTaxCalculator_CSuite()
{
    RequireOffered(Op::NewTaxCalculator_CSuite);
    // The bands change along with the class: 2023 uses the flat table with the rebate, and later
    // years the one without it. A change to one of these lines usually has to be weighed against
    // the other.
    if (FPluginYear == 2023)
        return std::make_shared<TMY_TaxCalculator_CSuite_2023>(TMY_TaxBandTables::FlatWithRebate());
    return std::make_shared<TMY_TaxCalculator_CSuite_2024>(TMY_TaxBandTables::FlatWithoutRebate());
}

IMY_TaxCalculator_IRDAPtr TPayrollProcessorFactory_MY::NewTaxCalculator_IRDA()
{
    RequireOffered(Op::NewTaxCalculator_IRDA);
    // The order is the reverse of the C-suite scheme: up to 2021 the flat table has no rebate, and
    // from 2022 it has one.
    if (FPluginYear < 2022)
        return std::make_shared<TMY_TaxCalculator_IRDA_2012>(TMY_TaxBandTables::FlatWithoutRebate());
    return std::make_shared<TMY_TaxCalculator_IRDA_2022>(TMY_TaxBandTables::FlatWithRebate());
}

IMY_TaxCalculator_REPPtr TPayrollProcessorFactory_MY::NewTaxCalculator_REP()
{
    RequireOffered(Op::NewTaxCalculator_REP);
    // The year plays no part after the offered check: one class with the rebate table serves all
    // years from 2012.
    return std::make_shared<TMY_TaxCalculator_REP_2012>(TMY_TaxBandTables::FlatWithRebate());
}

IPayroll_MY_TaxParamsPtr TPayrollProcessorFactory_MY::NewTaxParams()
{
    RequireOffered(Op::NewTaxParams);
    // The 2010 parameters serve 2010 to 2013, the 2016 ones 2016 to 2018 and the 2022 ones
    // everything from 2022; the others hold for one year. The PCB and monthly tax deduction
    // calculators built in this factory receive their parameters from here, so moving a boundary
    // affects all of them at once.
    if (FPluginYear == 2009)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2009>());
    if (FPluginYear < 2014)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2010>());
    if (FPluginYear == 2014)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2014>());
    if (FPluginYear == 2015)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2015>());
    if (FPluginYear < 2019)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2016>());
    if (FPluginYear == 2019)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2019>());
    if (FPluginYear == 2020)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2020>());
    if (FPluginYear == 2021)
        return Controlled(std::make_shared<TPayroll_MY_TaxParams_2021>());
    return Controlled(std::make_shared<TPayroll_MY_TaxParams_2022>());
}

// ---- Child relief and tax items ----

ITaxDeductChild_CalculatorPtr TPayrollProcessorFactory_MY::NewTaxDeductChild_Calculator(int payYear)
{
    RequireOffered(Op::NewTaxDeductChild_Calculator);
    // The calculator counts ages in the pay year it is given, not the factory's.
    if (FPluginYear == 2008)
        return Controlled<ITaxDeductChild_Calculator>(std::make_shared<TTaxDeductChild_Calculator_2004>(payYear));
    // The plug-in year still selects the rules: the 2009 version serves up to 2012, the 2013
    // version 2013 and 2014, and the 2016 version all years from 2016. Asked with payYear 2014, a
    // 2012 plug-in counts ages in 2014 but applies the 2009 rules.
    if (FPluginYear < 2013)
        return Controlled<ITaxDeductChild_Calculator>(std::make_shared<TTaxDeductChild_Calculator_2009>(payYear));
    if (FPluginYear < 2015)
        return Controlled<ITaxDeductChild_Calculator>(std::make_shared<TTaxDeductChild_Calculator_2013>(payYear));
    if (FPluginYear == 2015)
        return Controlled<ITaxDeductChild_Calculator>(std::make_shared<TTaxDeductChild_Calculator_2015>(payYear));
    return Controlled<ITaxDeductChild_Calculator>(std::make_shared<TTaxDeductChild_Calculator_2016>(payYear));
}

ITaxDeductChild_ProviderPtr TPayrollProcessorFactory_MY::NewTaxDeductChild_Provider()
{
    RequireOffered(Op::NewTaxDeductChild_Provider);
    // The provider changes once, in 2016, the year in which the calculator above changes for the
    // last time. The calculator's earlier steps at 2009, 2013 and 2015 all work with the 2004
    // provider.
    if (FPluginYear < 2016)
        return Controlled<ITaxDeductChild_Provider>(std::make_shared<TTaxDeductChild_Provider_2004>());
    return Controlled<ITaxDeductChild_Provider>(std::make_shared<TTaxDeductChild_Provider_2016>());
}

ITaxItemsProcessorPtr TPayrollProcessorFactory_MY::NewTaxItemsProcessor_Allowance()
{
    RequireOffered(Op::NewTaxItemsProcessor_Allowance);
    // The choice is left to TTaxItemsProcessors and rests on the plug-in year alone; there is no
    // month, so allowance rules hold for a whole year.
    return TTaxItemsProcessors::Allowance(FPluginYear);
}

TTaxItemsProcessorFactory TPayrollProcessorFactory_MY::NewTaxItemsProcessorFactory_Deduction()
{
    RequireOffered(Op::NewTaxItemsProcessorFactory_Deduction);
    // The plug-in's own relief rules for the period asked for: only 2023
    // changes them within the year.
    const int pluginYear = FPluginYear;
    // What is returned is a function, not a processor, because the period is known only when the
    // caller asks. It captures a copy of the plug-in year instead of this, so it stays usable
    // after the factory is gone. Asked for year 2023 and month 5, it passes on the period 202305.
    return [pluginYear](int year, int month) { return TTaxItemsProcessors::Deduction(pluginYear, year * 100 + month); };
}
