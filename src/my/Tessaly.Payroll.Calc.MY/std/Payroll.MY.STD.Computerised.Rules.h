/*
 * Binds every statutory rule version to each tax method it supports, leaving the arithmetic to the
 * shared base calculator. A concrete class supplies three compile-time choices: its own name, a
 * version's policy object and a tax scheme. TSTDComputerisedCalculatorOf hands these to
 * TSTDComputerisedCalculator together with the run-time year and collaborators. The classes hold
 * no state of their own, so a rule change belongs in a version's policies or in the shared steps.
 * The year always comes from the constructor argument and is never taken from the class name.
 */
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
    // Life insurance TD.6000 draws on the same cap calculator as EPF, so the worksheet takes its
    // figures from there and not from the relief lists.
    static const TSTDComputerisedVersion V2016;
    // A separate object although only the code list differs: 4000, 5000 and 3500 go, while 8500,
    // 9000 and 9500 come in.
    static const TSTDComputerisedVersion V2017;
    // From here the flat schemes start the additional computation without the normal computation's
    // rate in R.
    static const TSTDComputerisedVersion V2019;
    // Uses the 2019 code list, so a change to that array reaches both versions.
    static const TSTDComputerisedVersion V2020;
    // Last version in which ChooseParentRelief runs, which means a second pass of the relief
    // processor when a parent relief is claimed.
    static const TSTDComputerisedVersion V2021;
    // Father and mother codes 1001 and 1002 leave the worksheet list, and the lists are processed
    // without ChooseParentRelief.
    static const TSTDComputerisedVersion V2022;
    // The cap balance left after additional EPF goes into the relief lists as a control item, so
    // EPF must be drawn before the reliefs are processed.
    static const TSTDComputerisedVersion V2023;
    // Compared with 2023 the list gains 1003 and 3003 and loses 6001.
    static const TSTDComputerisedVersion V2024;
};

// A class's own name as a template argument: the month's assertion names
// the class.
template <std::size_t N>
struct TSTDClassName {
    // Takes a string literal by reference so that N, which counts the closing null, is deduced at
    // the point of use. Being consteval, it can run only at compile time, as a template argument
    // requires.
    consteval TSTDClassName(const char (&text)[N])
    {
        // Copies the null as well, since Text is later passed on as a plain const char*.
        for (std::size_t i = 0; i < N; ++i)
            Text[i] = text[i];
    }
    // Must stay public: a class type can be a template parameter only if its members are public
    // and structural. Two different names therefore give two different base classes.
    char Text[N];
};

// A class of one method and version.
template <TSTDClassName ClassName, const TSTDComputerisedVersion& RuleVersion, TSTDTaxScheme TaxScheme>
class TSTDComputerisedCalculatorOf : public TSTDComputerisedCalculator {
public:
    // ClassName.Text belongs to the template parameter object, which has static storage, so the
    // base can keep the bare pointer for the life of the program. The collaborators are moved on,
    // and the base constructor checks that they are set.
    TSTDComputerisedCalculatorOf(int year, IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor,
        TTaxItemsProcessorFactory deductionFactory)
        : TSTDComputerisedCalculator(ClassName.Text, RuleVersion, TaxScheme, year, std::move(taxParams), std::move(allowanceProcessor),
            std::move(deductionFactory))
    {
    }
};

// The Resident classes take their tax from the calculator chosen by year and month and keep its
// band base M. The FlatTaxB and FlatTaxR policies have no effect on them, because both are read
// only for flat schemes.
class TSTDComputeriseCalculator_2016 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2016",
        TSTDComputerisedVersions::V2016, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
// Serves two statute years, so the year passed in, 2017 or 2018, decides which tax calculator is
// used.
class TSTDComputeriseCalculator_2017 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2017",
        TSTDComputerisedVersions::V2017, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDComputeriseCalculator_2019 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2019",
        TSTDComputerisedVersions::V2019, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDComputeriseCalculator_2020 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2020",
        TSTDComputerisedVersions::V2020, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDComputeriseCalculator_2021 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2021",
        TSTDComputerisedVersions::V2021, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDComputeriseCalculator_2022 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2022",
        TSTDComputerisedVersions::V2022, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDComputeriseCalculator_2023 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2023",
        TSTDComputerisedVersions::V2023, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDComputeriseCalculator_2024 final : public TSTDComputerisedCalculatorOf<"TSTDComputeriseCalculator_2024",
        TSTDComputerisedVersions::V2024, TSTDTaxScheme::Resident> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};

// The knowledge worker classes run the same steps with the IRDA tax calculator, which is chosen by
// year alone. M is cleared after the tax is found, so the worksheet shows 0 there.
class TSTDCalculator_KnowledgeWorker_IRDA_2016 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2016",
        TSTDComputerisedVersions::V2016, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_KnowledgeWorker_IRDA_2017 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2017",
        TSTDComputerisedVersions::V2017, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_KnowledgeWorker_IRDA_2019 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2019",
        TSTDComputerisedVersions::V2019, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_KnowledgeWorker_IRDA_2020 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2020",
        TSTDComputerisedVersions::V2020, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
// With this version and no taxable additional remuneration, the worksheet's TaxB element is not
// set at all, where the 2020 class sets it to 0.
class TSTDCalculator_KnowledgeWorker_IRDA_2021 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2021",
        TSTDComputerisedVersions::V2021, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_KnowledgeWorker_IRDA_2022 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2022",
        TSTDComputerisedVersions::V2022, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_KnowledgeWorker_IRDA_2023 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2023",
        TSTDComputerisedVersions::V2023, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_KnowledgeWorker_IRDA_2024 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_KnowledgeWorker_IRDA_2024",
        TSTDComputerisedVersions::V2024, TSTDTaxScheme::KnowledgeWorker_IRDA> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};

// The returning expert classes differ from the knowledge worker ones only in the factory that
// supplies the annual tax; reliefs, EPF and set-off follow the version alone.
class TSTDCalculator_ReturnExpertProgram_2016 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2016",
        TSTDComputerisedVersions::V2016, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_ReturnExpertProgram_2017 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2017",
        TSTDComputerisedVersions::V2017, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_ReturnExpertProgram_2019 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2019",
        TSTDComputerisedVersions::V2019, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_ReturnExpertProgram_2020 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2020",
        TSTDComputerisedVersions::V2020, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_ReturnExpertProgram_2021 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2021",
        TSTDComputerisedVersions::V2021, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_ReturnExpertProgram_2022 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2022",
        TSTDComputerisedVersions::V2022, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_ReturnExpertProgram_2023 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2023",
        TSTDComputerisedVersions::V2023, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_ReturnExpertProgram_2024 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_ReturnExpertProgram_2024",
        TSTDComputerisedVersions::V2024, TSTDTaxScheme::ReturnExpertProgram> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};

// A flat scheme like the two above, so M is 0 and TaxB is written as 0 when nothing additional is
// taxed.
class TSTDCalculator_CSuite_2023 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_CSuite_2023",
        TSTDComputerisedVersions::V2023, TSTDTaxScheme::CSuite> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
class TSTDCalculator_CSuite_2024 final : public TSTDComputerisedCalculatorOf<"TSTDCalculator_CSuite_2024",
        TSTDComputerisedVersions::V2024, TSTDTaxScheme::CSuite> {
    using TSTDComputerisedCalculatorOf::TSTDComputerisedCalculatorOf;
};
