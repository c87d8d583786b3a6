#pragma once
// The statute-year interface of the Malaysian payroll: everything of the
// payroll that depends on the pay year, asked of the factory that a year
// plug-in's entry answers. The products are declared by their own headers
// (Payroll.Intf.MY.EPF.h, .SOCSO.h, .EIS.h, .PCB.h, .Tax.h, .STD.h,
// .TaxDeductChild.h, .TaxItems.h, .Payroll.h); a caller includes those of
// the products it uses.

#include "Payroll.Intf.MY.TaxItems.h"
#include "Payroll.Intf.h"
#include "Payroll.MY.Common.h"
#include "Range.h"

// The framework's database services, passed through to the pay-run products.
class IDBBroker;
class IDSFactory;
class IDS;
class TTempTable;
using IDBBrokerPtr = std::shared_ptr<IDBBroker>;
using IDSFactoryPtr = std::shared_ptr<IDSFactory>;
using IDSPtr = std::shared_ptr<IDS>;

// The products.
class IMY_Payroll;
class IMY_Payroll_2009;
class IEPFCalculator;
class IEPFItem;
class IEPFRateProvider;
class IEISCalculator;
class ISOCSOCalculator;
class ISOCSOTaxDeductionCalculator;
class IPCBCalculator;
class IPCBDataGeneratorFactory;
class IMY_TaxCalculator;
class IMY_TaxCalculator_REP;
class IMY_TaxCalculator_IRDA;
class IMY_TaxCalculator_CSuite;
class ISTDComputerisedCalculator;
class ISTDCalculator_NonResident;
class ISTDScheduleCalculator;
class ITaxDeductChild_Calculator;
class ITaxDeductChild_Provider;
class IPayroll_MY_TaxParams;
using IMY_PayrollPtr = std::shared_ptr<IMY_Payroll>;
using IMY_Payroll_2009Ptr = std::shared_ptr<IMY_Payroll_2009>;
using IEPFCalculatorPtr = std::shared_ptr<IEPFCalculator>;
using IEPFItemPtr = std::shared_ptr<IEPFItem>;
using IEPFRateProviderPtr = std::shared_ptr<IEPFRateProvider>;
using IEISCalculatorPtr = std::shared_ptr<IEISCalculator>;
using ISOCSOCalculatorPtr = std::shared_ptr<ISOCSOCalculator>;
using ISOCSOTaxDeductionCalculatorPtr = std::shared_ptr<ISOCSOTaxDeductionCalculator>;
using IPCBCalculatorPtr = std::shared_ptr<IPCBCalculator>;
using IPCBDataGeneratorFactoryPtr = std::shared_ptr<IPCBDataGeneratorFactory>;
using IMY_TaxCalculatorPtr = std::shared_ptr<IMY_TaxCalculator>;
using IMY_TaxCalculator_REPPtr = std::shared_ptr<IMY_TaxCalculator_REP>;
using IMY_TaxCalculator_IRDAPtr = std::shared_ptr<IMY_TaxCalculator_IRDA>;
using IMY_TaxCalculator_CSuitePtr = std::shared_ptr<IMY_TaxCalculator_CSuite>;
using ISTDComputerisedCalculatorPtr = std::shared_ptr<ISTDComputerisedCalculator>;
using ISTDCalculator_NonResidentPtr = std::shared_ptr<ISTDCalculator_NonResident>;
using ISTDScheduleCalculatorPtr = std::shared_ptr<ISTDScheduleCalculator>;
using ITaxDeductChild_CalculatorPtr = std::shared_ptr<ITaxDeductChild_Calculator>;
using ITaxDeductChild_ProviderPtr = std::shared_ptr<ITaxDeductChild_Provider>;
using IPayroll_MY_TaxParamsPtr = std::shared_ptr<IPayroll_MY_TaxParams>;

// Everything of the Malaysian payroll that depends on the statute year. A
// year plug-in's entry answers one object for both this interface and the
// country-neutral IPayrollProcessorFactory. The factory keeps only the pay
// year it was made for; operations that take a month compare year * 100 +
// month with the first periods of newer rules. Every product is new and keeps
// its plug-in loaded. An operation a statute year does not have fails with
// "Not supported".
class IPayrollProcessorFactory_MY : public virtual IPayrollProcessorFactory {
public:
    // The deduction on one bonus or director's-fee item of an earlier pay year.
    virtual Currency CalcPCB_Bonus_Director(const IDSFactoryPtr& dsFactory, const QString& employee, int payYear,
        int payMonth, TDateTime processDate, const IPayrollItemPtr& item)
        = 0;
    // The year's pay-run processor.
    virtual IPayrollProcessorPtr New(const IPayrollFrequencyPtr& frequency, const IDBBrokerPtr& broker, const TTempTable& tempTable) = 0;
    virtual IEISCalculatorPtr NewEISCalculator(int month) = 0;
    virtual IVisitor_RangeValueListPtr NewEISDataGenerator(int month) = 0;
    virtual IEPFCalculatorPtr NewEPFCalculator(Currency percent) = 0;
    // The rows of the EPF table: each rate a percentage, a fixed amount or nothing.
    virtual IEnumerablePtr<IEPFItemPtr> NewEPFEnumerable(const IEPFCalculatorPtr& calculator,
        const IVisitor_RangeValueListPtr& dataGenerator, const IValuePtr& employeeRate, const IValuePtr& employerRate,
        bool employerEPFRateAuto)
        = 0;
    virtual IEPFRateProviderPtr NewEPFRateProvider() = 0;
    // The year's payroll object: IMY_Payroll_2009 from 2009, IMY_Payroll_2008 in 2008.
    virtual IMY_PayrollPtr NewPayroll(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency) = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculators() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_EIS() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_EPF() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_PCB(TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF) = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_PCB_Bonus_Director() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_PCB_PastYear(const IDSFactoryPtr& dsFactory) = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_SOCSO() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_Zakat() = 0;
    virtual IVisitor_PayrollPtr NewPayrollContributionRules() = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDateContrib(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Remuneration(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Allowance_TaxCode(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Opening_Balance(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Remuneration(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Tax_Deduction(const IDSPtr& ds) = 0;
    // The employee's payroll of an earlier pay year with the current run's items added.
    virtual IMY_Payroll_2009Ptr NewPayroll_PCB_PastYear(const IDSFactoryPtr& dsFactory, const QString& employee,
        int pastPayYear, int payYear, int payMonth, TDateTime processDate, const std::vector<IPayrollItemPtr>& items)
        = 0;
    // Reloads and recalculates one employee of a finished run.
    virtual IVisitor_PayrollPtr NewPayroll_Recalculate(const IDBBrokerPtr& broker, const QString& employee, int64_t prKey) = 0;
    virtual IPCBCalculatorPtr NewPCBCalculator(int month) = 0;
    virtual IPCBDataGeneratorFactoryPtr NewPCBDataGeneratorFactory() = 0;
    virtual ISOCSOCalculatorPtr NewSOCSOCalculator(int month) = 0;
    virtual IVisitor_RangeValueListPtr NewSOCSODataGenerator(int month) = 0;
    virtual ISOCSOTaxDeductionCalculatorPtr NewSOCSOTaxDeductionCalculator() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDCalculator_CSuite() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDCalculator_KnowledgeWorker_IRDA() = 0;
    virtual ISTDCalculator_NonResidentPtr NewSTDCalculator_NonResident() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDCalculator_ReturnExpertProgram() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDComputerisedCalculator() = 0;
    virtual ISTDScheduleCalculatorPtr NewSTDScheduleCalculator() = 0;
    virtual IMY_TaxCalculatorPtr NewTaxCalculator(int month) = 0;
    virtual IMY_TaxCalculator_CSuitePtr NewTaxCalculator_CSuite() = 0;
    virtual IMY_TaxCalculator_IRDAPtr NewTaxCalculator_IRDA() = 0;
    virtual IMY_TaxCalculator_REPPtr NewTaxCalculator_REP() = 0;
    // The child-relief calculator of the given pay year (not the factory's).
    virtual ITaxDeductChild_CalculatorPtr NewTaxDeductChild_Calculator(int payYear) = 0;
    virtual ITaxDeductChild_ProviderPtr NewTaxDeductChild_Provider() = 0;
    virtual ITaxItemsProcessorPtr NewTaxItemsProcessor_Allowance() = 0;
    virtual TTaxItemsProcessorFactory NewTaxItemsProcessorFactory_Deduction() = 0;
    virtual IPayroll_MY_TaxParamsPtr NewTaxParams() = 0;
};
using IPayrollProcessorFactory_MYPtr = std::shared_ptr<IPayrollProcessorFactory_MY>;
