#pragma once
// The statute-year factory: what each year plug-in's factory composes. One
// class serves every plug-in; a plug-in's own factory class only names its
// year.
//
// The composition is one table in Payroll.Processor.Factory.MY.cpp: a row per
// operation of the statute-year interface with the plug-in years that offer
// it and its rule versions, each with the first plug-in year that knows it,
// for a rule that changes inside a year the first pay period (factory year *
// 100 + month) it serves, and its constructor. Each method of the class is a
// look-up in that table. An operation a year lacks fails with "Not
// supported"; a version whose products are not part of this build yet fails
// with the distinct error EStatuteYearNotBuilt.

#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Processor.AddOn.h"

// The operations of the statute-year interface, one name a line in the
// interface's order: the enum, the operations' names and the order of the
// table's rows (checked when it compiles) all come from this list.
#define TESSALY_STATUTE_YEAR_OPERATIONS(X)                 \
    X(CalcPCB_Bonus_Director)                            \
    X(New)                                               \
    X(NewEISCalculator)                                  \
    X(NewEISDataGenerator)                               \
    X(NewEPFCalculator)                                  \
    X(NewEPFEnumerable)                                  \
    X(NewEPFRateProvider)                                \
    X(NewPayroll)                                        \
    X(NewPayrollCalculators)                             \
    X(NewPayrollCalculator_EIS)                          \
    X(NewPayrollCalculator_EPF)                          \
    X(NewPayrollCalculator_PCB)                          \
    X(NewPayrollCalculator_PCB_Bonus_Director)           \
    X(NewPayrollCalculator_PCB_PastYear)                 \
    X(NewPayrollCalculator_SOCSO)                        \
    X(NewPayrollCalculator_Zakat)                        \
    X(NewPayrollContributionRules)                       \
    X(NewPayroll_LoadInfo_ToDateContrib)                 \
    X(NewPayroll_LoadInfo_ToDate_Allowance_TaxCode)      \
    X(NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction) \
    X(NewPayroll_LoadInfo_ToDate_Remuneration)           \
    X(NewPayroll_LoadInfo_YTD_Allowance_TaxCode)         \
    X(NewPayroll_LoadInfo_YTD_Opening_Balance)           \
    X(NewPayroll_LoadInfo_YTD_Remuneration)              \
    X(NewPayroll_LoadInfo_YTD_Tax_Deduction)             \
    X(NewPayroll_PCB_PastYear)                           \
    X(NewPayroll_Recalculate)                            \
    X(NewPCBCalculator)                                  \
    X(NewPCBDataGeneratorFactory)                        \
    X(NewSOCSOCalculator)                                \
    X(NewSOCSODataGenerator)                             \
    X(NewSOCSOTaxDeductionCalculator)                    \
    X(NewSTDCalculator_CSuite)                           \
    X(NewSTDCalculator_KnowledgeWorker_IRDA)             \
    X(NewSTDCalculator_NonResident)                      \
    X(NewSTDCalculator_ReturnExpertProgram)              \
    X(NewSTDComputerisedCalculator)                      \
    X(NewSTDScheduleCalculator)                          \
    X(NewTaxCalculator)                                  \
    X(NewTaxCalculator_CSuite)                           \
    X(NewTaxCalculator_IRDA)                             \
    X(NewTaxCalculator_REP)                              \
    X(NewTaxDeductChild_Calculator)                      \
    X(NewTaxDeductChild_Provider)                        \
    X(NewTaxItemsProcessor_Allowance)                    \
    X(NewTaxItemsProcessorFactory_Deduction)             \
    X(NewTaxParams)

enum class TStatuteYearOperation {
#define TESSALY_STATUTE_YEAR_OPERATION_VALUE(Name) Name,
    TESSALY_STATUTE_YEAR_OPERATIONS(TESSALY_STATUTE_YEAR_OPERATION_VALUE)
#undef TESSALY_STATUTE_YEAR_OPERATION_VALUE
};
#define TESSALY_STATUTE_YEAR_OPERATION_ONE(Name) +1
constexpr int StatuteYearOperationCount = 0 TESSALY_STATUTE_YEAR_OPERATIONS(TESSALY_STATUTE_YEAR_OPERATION_ONE);
#undef TESSALY_STATUTE_YEAR_OPERATION_ONE

// An operation a statute year has, whose products this build does not make yet.
class EStatuteYearNotBuilt : public Exception {
public:
    EStatuteYearNotBuilt(TStatuteYearOperation operation, int pluginYear);
};

// What a product's constructor knows of the factory: the statute year of the
// plug-in, the pay year it serves and the package controller of the plug-in,
// which the products carry (none for a factory that no plug-in handed out).
// The rules library attaches no controller of its own (neither
// AttachPackageController nor ThisModuleController()): the plug-in that
// asked keeps itself loaded while its products live.
struct TStatuteYearContext {
    int PluginYear;
    int Year;
    IPackageControllerPtr Controller;
};

// A rule version of an operation as the table holds it.
struct TStatuteYearVersion {
    int FirstYear;
    // 0: every period of the plug-in years that know the version.
    int FirstPeriod;
    bool Built;
};

class TPayrollProcessorFactory_MY : public TInterfacedObjectEx, public virtual IPayrollProcessorFactory_MY {
public:
    static constexpr int FirstYear = TPayrollProcessorFactory::FirstYear;
    static constexpr int LastYear = TPayrollProcessorFactory::LastYear;

    // pluginYear: the statute year of the plug-in; year: the pay year the
    // loader asked for (later years are served by the newest plug-in).
    TPayrollProcessorFactory_MY(int pluginYear, int year);

    int GetPluginYear() const { return FPluginYear; }
    int GetYear() const { return FYear; }

    // Whether the plug-in of a statute year has the operation.
    static bool Offers(int pluginYear, TStatuteYearOperation operation);
    static const char* OperationName(TStatuteYearOperation operation);
    // The operation's rule versions, oldest first.
    static std::vector<TStatuteYearVersion> Versions(TStatuteYearOperation operation);
    // The index in Versions of the version a plug-in year takes for a pay
    // period (year * 100 + month; 0 for the operations that take no month),
    // or -1 when the year does not offer the operation.
    static int VersionFor(TStatuteYearOperation operation, int pluginYear, int period);

    Currency CalcPCB_Bonus_Director(const IDSFactoryPtr& dsFactory, const QString& employee, int payYear, int payMonth,
        TDateTime processDate, const IPayrollItemPtr& item) override;
    IPayrollProcessorPtr New(const IPayrollFrequencyPtr& frequency, const IDBBrokerPtr& broker, const TTempTable& tempTable) override;
    IEISCalculatorPtr NewEISCalculator(int month) override;
    IVisitor_RangeValueListPtr NewEISDataGenerator(int month) override;
    IEPFCalculatorPtr NewEPFCalculator(Currency percent) override;
    IEnumerablePtr<IEPFItemPtr> NewEPFEnumerable(const IEPFCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator,
        const IValuePtr& employeeRate, const IValuePtr& employerRate, bool employerEPFRateAuto) override;
    IEPFRateProviderPtr NewEPFRateProvider() override;
    IMY_PayrollPtr NewPayroll(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency) override;
    IVisitor_PayrollPtr NewPayrollCalculators() override;
    IVisitor_PayrollPtr NewPayrollCalculator_EIS() override;
    IVisitor_PayrollPtr NewPayrollCalculator_EPF() override;
    IVisitor_PayrollPtr NewPayrollCalculator_PCB(TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF) override;
    IVisitor_PayrollPtr NewPayrollCalculator_PCB_Bonus_Director() override;
    IVisitor_PayrollPtr NewPayrollCalculator_PCB_PastYear(const IDSFactoryPtr& dsFactory) override;
    IVisitor_PayrollPtr NewPayrollCalculator_SOCSO() override;
    IVisitor_PayrollPtr NewPayrollCalculator_Zakat() override;
    IVisitor_PayrollPtr NewPayrollContributionRules() override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDateContrib(const IDSPtr& ds) override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(const IDSPtr& ds) override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(const IDSPtr& ds) override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Remuneration(const IDSPtr& ds) override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Allowance_TaxCode(const IDSPtr& ds) override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Opening_Balance(const IDSPtr& ds) override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Remuneration(const IDSPtr& ds) override;
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Tax_Deduction(const IDSPtr& ds) override;
    IMY_Payroll_2009Ptr NewPayroll_PCB_PastYear(const IDSFactoryPtr& dsFactory, const QString& employee, int pastPayYear, int payYear,
        int payMonth, TDateTime processDate, const std::vector<IPayrollItemPtr>& items) override;
    IVisitor_PayrollPtr NewPayroll_Recalculate(const IDBBrokerPtr& broker, const QString& employee, int64_t prKey) override;
    IPCBCalculatorPtr NewPCBCalculator(int month) override;
    IPCBDataGeneratorFactoryPtr NewPCBDataGeneratorFactory() override;
    ISOCSOCalculatorPtr NewSOCSOCalculator(int month) override;
    IVisitor_RangeValueListPtr NewSOCSODataGenerator(int month) override;
    ISOCSOTaxDeductionCalculatorPtr NewSOCSOTaxDeductionCalculator() override;
    ISTDComputerisedCalculatorPtr NewSTDCalculator_CSuite() override;
    ISTDComputerisedCalculatorPtr NewSTDCalculator_KnowledgeWorker_IRDA() override;
    ISTDCalculator_NonResidentPtr NewSTDCalculator_NonResident() override;
    ISTDComputerisedCalculatorPtr NewSTDCalculator_ReturnExpertProgram() override;
    ISTDComputerisedCalculatorPtr NewSTDComputerisedCalculator() override;
    ISTDScheduleCalculatorPtr NewSTDScheduleCalculator() override;
    IMY_TaxCalculatorPtr NewTaxCalculator(int month) override;
    IMY_TaxCalculator_CSuitePtr NewTaxCalculator_CSuite() override;
    IMY_TaxCalculator_IRDAPtr NewTaxCalculator_IRDA() override;
    IMY_TaxCalculator_REPPtr NewTaxCalculator_REP() override;
    ITaxDeductChild_CalculatorPtr NewTaxDeductChild_Calculator(int payYear) override;
    ITaxDeductChild_ProviderPtr NewTaxDeductChild_Provider() override;
    ITaxItemsProcessorPtr NewTaxItemsProcessor_Allowance() override;
    TTaxItemsProcessorFactory NewTaxItemsProcessorFactory_Deduction() override;
    IPayroll_MY_TaxParamsPtr NewTaxParams() override;

private:
    // The controller is the one the plug-in's export attached to the factory.
    TStatuteYearContext Context() const { return { FPluginYear, FYear, GetPackageController() }; }
    // The pay period of a month of the factory's year.
    int Period(int month) const { return FYear * 100 + month; }

    int FPluginYear;
    int FYear;
};
