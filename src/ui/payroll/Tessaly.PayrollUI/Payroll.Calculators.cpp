/*
 * Picks the calculator form for a statute year by asking the package name table which form IDs are
 * served, and scans the same range of years to list them all.
 */
#include "Payroll.Calculators.h"

#include <algorithm>

#include "Package.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {
bool PayrollCalculatorServed(const QString& formId)
{
    return TPackageNames::Find(PackageKind::Form, formId) != nullptr;
}
} // namespace

QString TPayrollCalculators::FormOf(int year)
{
    return year <= TPayrollProcessorFactory::FirstYear ? QStringLiteral("Form.Payroll.Calculator") : QStringLiteral("Form.Payroll.Calculator.%1").arg(year);
}

TPayrollCalculator TPayrollCalculators::Of(int year)
{
    // The year is clamped first and the walk only goes down, so a year past the last starts at the
    // last. When no form down to the first year is served, Year stays 0 and FormID empty.
    for (int y = std::clamp(year, TPayrollProcessorFactory::FirstYear, TPayrollProcessorFactory::LastYear); y >= TPayrollProcessorFactory::FirstYear; --y)
        if (const QString form = FormOf(y); PayrollCalculatorServed(form))
            return { y, form };
    return {};
}

TPayrollCalculator TPayrollCalculators::Newest()
{
    return Of(TPayrollProcessorFactory::LastYear);
}

std::vector<TPayrollCalculator> TPayrollCalculators::All()
{
    std::vector<TPayrollCalculator> all;
    for (int y = TPayrollProcessorFactory::FirstYear; y <= TPayrollProcessorFactory::LastYear; ++y)
        if (const QString form = FormOf(y); PayrollCalculatorServed(form))
            all.push_back({ y, form });
    return all;
}
