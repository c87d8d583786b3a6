/*
 * Rounds amounts by the rules the year calculators share and creates the calculators of a pay
 * year. The 5-sen rule works on the raw integer units of Currency, the two cuts on Exact values.
 * Each factory method only forwards to the factory that NewPayrollProcessorFactory_MY gives for
 * the year.
 */
#include "Payroll.MY.STD.h"

#include "Payroll.MY.Factory.h"

namespace {
constexpr int64_t Sen = Currency::Scale / 100; // raw units in one sen
} // namespace

Currency TMY_STDCalculator::RoundUpNearest5Cents(Currency value)
{
    TESSALY_ASSERT(value.Sign() >= 0, "RoundUpNearest5Cents of a negative amount");
    int64_t raw = value.Raw();
    // Must precede the division, which drops the fraction: 123.455 becomes 12346 sen and then
    // 12350, where a plain cut would stop at 12345.
    if (raw % Sen >= Sen / 2)
        raw += Sen;
    int64_t sen = raw / Sen;
    if (const int64_t r = sen % 5)
        sen += 5 - r;
    return Currency::FromSen(sen);
}

Currency TMY_STDCalculator::TruncCurrency(Currency value)
{
    return Exact(value).TruncToSen();
}

Currency TMY_STDCalculator::TruncExtended(const Exact& value)
{
    // For example, 0.0299999999 first rounds to 0.03 and keeps 3 sen; cut directly it would give
    // 2.
    return value.Round(8, TRoundingMode::HalfEven).TruncToSen();
}

ISTDComputerisedCalculatorPtr TMY_STDCalculator_Factory::NewComputerised(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewSTDComputerisedCalculator();
}

ISTDComputerisedCalculatorPtr TMY_STDCalculator_Factory::NewCSuite(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewSTDCalculator_CSuite();
}

ISTDComputerisedCalculatorPtr TMY_STDCalculator_Factory::NewKnowledgeWorker_IRDA(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewSTDCalculator_KnowledgeWorker_IRDA();
}

ISTDCalculator_NonResidentPtr TMY_STDCalculator_Factory::NewNonResident(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewSTDCalculator_NonResident();
}

ISTDComputerisedCalculatorPtr TMY_STDCalculator_Factory::NewReturnExpertProgram(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewSTDCalculator_ReturnExpertProgram();
}

ISTDScheduleCalculatorPtr TMY_STDCalculator_Factory::NewSchedule(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewSTDScheduleCalculator();
}
