#pragma once
// The monthly tax deduction by the computerised method and its flat-rate
// variants, rule versions of 2016 to 2024: one class per method and version,
// named after the version's first statute year. The classes of one version
// share its policies (TSTDComputerisedVersions) and differ only in the
// income tax of their method.
//
// | Version | Statute years | Computerised, knowledge worker, returning expert | C-suite |
// | 2016    | 2016          | yes                                              |         |
// | 2017    | 2017, 2018    | yes                                              |         |
// | 2019    | 2019          | yes                                              |         |
// | 2020    | 2020          | yes                                              |         |
// | 2021    | 2021          | yes                                              |         |
// | 2022    | 2022          | yes                                              |         |
// | 2023    | 2023          | yes                                              | yes     |
// | 2024    | 2024          | yes                                              | yes     |

#include "Payroll.MY.STD.Computerised.Steps.h"

// The policies of each rule version.
struct TSTDComputerisedVersions {
    static const TSTDComputerisedVersion V2016;
    static const TSTDComputerisedVersion V2017;
    static const TSTDComputerisedVersion V2019;
    static const TSTDComputerisedVersion V2020;
    static const TSTDComputerisedVersion V2021;
    static const TSTDComputerisedVersion V2022;
    static const TSTDComputerisedVersion V2023;
    static const TSTDComputerisedVersion V2024;
};

#define TESSALY_STD_COMPUTERISED_CLASS(Name)                                                                                    \
    class Name final : public TSTDComputerisedCalculator {                                                                      \
    public:                                                                                                                     \
        Name(int year, IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor,                           \
            TTaxItemsProcessorFactory deductionFactory);                                                                        \
    };

TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2016)
TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2017)
TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2019)
TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2020)
TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2021)
TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2022)
TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2023)
TESSALY_STD_COMPUTERISED_CLASS(TSTDComputeriseCalculator_2024)

TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2016)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2017)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2019)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2020)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2021)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2022)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2023)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_KnowledgeWorker_IRDA_2024)

TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2016)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2017)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2019)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2020)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2021)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2022)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2023)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_ReturnExpertProgram_2024)

TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_CSuite_2023)
TESSALY_STD_COMPUTERISED_CLASS(TSTDCalculator_CSuite_2024)

#undef TESSALY_STD_COMPUTERISED_CLASS

// The calculator of a method that a statute-year plug-in from 2016 makes:
// the version of the plug-in's year, created with the pay year and the
// plug-in's collaborators. A plug-in year outside this family's versions
// (before 2016; the C-suite scheme before 2023) is an assertion failure.
ISTDComputerisedCalculatorPtr NewSTDComputerisedCalculator_2016On(TSTDTaxScheme scheme, int pluginYear, int year,
    IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor, TTaxItemsProcessorFactory deductionFactory);
