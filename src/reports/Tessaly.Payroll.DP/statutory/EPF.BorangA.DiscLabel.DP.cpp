/*
 * Declares the texts and the employee count that the disc label prints. They start empty, or at 0
 * for the count, as nothing is worked out here.
 */
#include "EPF.BorangA.DiscLabel.DP.h"

void TDP_EPF_BorangA_DiscLabel::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("EmployerName"), TValueString::New());
    params.Add(QStringLiteral("EmployerEPFRef"), TValueString::New());
    params.Add(QStringLiteral("LabelTitle"), TValueString::New());
    params.Add(QStringLiteral("EmployeeCount"), TValueInteger::New(0));
    params.Add(QStringLiteral("Name"), TValueString::New());
    params.Add(QStringLiteral("Phone"), TValueString::New());
}
