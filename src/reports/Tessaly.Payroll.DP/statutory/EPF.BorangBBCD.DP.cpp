/*
 * Declares what the covering form prints: the month paid for, the amount, how it was paid and who
 * signs. The amount starts at zero and is not worked out here from any schedule.
 */
#include "EPF.BorangBBCD.DP.h"

void TDP_EPF_BorangBBCD::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("ContributionAmt"), TValueCurrency::New(Currency()));
    params.Add(QStringLiteral("PaymentMethod"), TValueString::New());
    params.Add(QStringLiteral("Ref"), TValueString::New());
    params.Add(QStringLiteral("Name"), TValueString::New());
    params.Add(QStringLiteral("NRIC"), TValueString::New());
    params.Add(QStringLiteral("Position"), TValueString::New());
    params.Add(QStringLiteral("Phone"), TValueString::New());
}
