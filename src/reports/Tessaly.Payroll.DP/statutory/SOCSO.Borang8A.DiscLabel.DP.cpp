/*
 * Declares the values printed on a disc label, with empty or zero defaults.
 */
#include "SOCSO.Borang8A.DiscLabel.DP.h"

void TDP_SOCSO_Borang8A_DiscLabel::CreateParams(TDataProcessorParams& params)
{
    // The call names TDBDataProcessor directly, so an override of CreateParams in
    // TDP_SubmissionParameters would not run here.
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("EmployerName"), TValueString::New());
    params.Add(QStringLiteral("EmployerSOCSORef"), TValueString::New());
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("ContributionAmt"), TValueCurrency::New(Currency()));
    params.Add(QStringLiteral("Name"), TValueString::New());
    params.Add(QStringLiteral("Phone"), TValueString::New());
}
