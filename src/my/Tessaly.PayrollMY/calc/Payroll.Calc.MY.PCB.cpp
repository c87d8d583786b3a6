/*
 * Works out the PCB on a bonus or director payment as the extra tax it causes, and applies the
 * monthly and yearly limits on EPF relief.
 */
#include "Payroll.Calc.MY.PCB.h"

#include <algorithm>

#include "Exact.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"

IPCBCalculatorPtr TPCBCalculatorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewPCBCalculator(month);
}

Currency TPCBCalculator::Get_Bonus_Director_PCB(int year, int month, Currency monthlyWages, Currency epfWages, Currency bonusDirector,
    Currency epfBonusDirector, const QString& taxCategory)
{
    if (bonusDirector <= Currency())
        return Currency();
    const IPCBCalculatorPtr calc = TPCBCalculatorFactory::New(year, month);
    const Currency minPCB = monthlyWages > Currency() ? calc->MinPCB() : Currency();
    const int category = TPCBCategory::TaxCategoryOf(taxCategory);
    const Currency children = TPCBCategory::ChildrenOf(taxCategory);
    const Currency maxEPF = calc->MaxEPF();

    // The wages' EPF takes the monthly maximum first; the payment gets what
    // is left of it.
    const Currency wagesEPF = std::min(epfWages, maxEPF);
    const Currency wagesNet = monthlyWages - wagesEPF;
    // With a maximum of 500, wages of 5000 with EPF of 550 use it all and leave a net of 4500, so
    // a payment of 12000 gets no relief.
    const Currency paymentEPF = std::min(epfBonusDirector, maxEPF - wagesEPF);
    const Currency paymentNet = bonusDirector - paymentEPF;

    // A calculator may keep the category and children of its last call: each
    // evaluation gets a fresh one.
    const Currency withPayment = (Exact(wagesNet) + paymentNet / 12).ToCurrency();
    const Currency pcbWith = std::max(minPCB, TPCBCalculatorFactory::New(year, month)->ValueOf(category, children, withPayment));
    const Currency pcbWithout = std::max(minPCB, TPCBCalculatorFactory::New(year, month)->ValueOf(category, children, wagesNet));
    // One twelfth of the payment was added to the month, here 5500 against 4500, so the difference
    // is scaled back to the full payment. If the minimum lifts both sides, the result is zero.
    return (pcbWith - pcbWithout) * 12;
}

Currency TMaxEPFDeductionCalculator::ValueOf(Currency epf, Currency value) const
{
    // The relief is capped first, and the result never falls below zero.
    return std::max(Currency(), value - std::min(FMaxEPF, epf));
}

Currency TYearMaxEPFDeductionCalculator::ValueOf(Currency amount)
{
    // The old total must be read before the update: with 5800 used of 6000, an amount of 500
    // answers 200, and the next one zero.
    const Currency used = FEPF;
    FEPF = std::min(used + amount, FYearMaxEPF);
    return std::min(FYearMaxEPF - used, amount);
}
