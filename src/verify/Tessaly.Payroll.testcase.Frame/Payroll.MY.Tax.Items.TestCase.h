#pragma once
// The tax-item processors as a caller outside a statute-year plug-in reaches
// them: the plug-in is loaded by its file name and the processor is made by
// its plain export. Each case adds amounts step by step to one running list
// and checks, after every step, what the processor allows of the running
// total of the step's code.

#include <optional>

#include "Package.h"
#include "Payroll.Intf.MY.TaxItems.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Frame.h"

struct TTaxItemsStep {
    const char* Code;
    int Added;
    // The allowed amount of the code after the step; nothing: the result
    // holds no item of the code.
    std::optional<int> Allowed;
};

struct TTaxItemsScenario {
    std::string Name;
    // The "TDP.TaxCategory" control item put first into the list; 0: none.
    int TaxCategory;
    std::vector<TTaxItemsStep> Steps;
};

// The creator that a statute-year plug-in exports under the name.
inline TNewTaxItemsProcessorExport TaxItemsProcessorExport(int year, const char* exportName)
{
    TPackage package(TPayrollProcessorFactory::PackageName(year));
    package.Load();
    return package.Export<TNewTaxItemsProcessorExport>(exportName);
}

// Runs the steps with a processor made once by the creator.
inline void RunTaxItemsScenario(TNewTaxItemsProcessorExport creator, const TTaxItemsScenario& s)
{
    ASSERT_NE(creator, nullptr);
    ITaxItemsProcessorPtr processor;
    creator(processor);
    ASSERT_TRUE(processor);
    const ITaxItemsPtr list = TTaxItems::New();
    if (s.TaxCategory)
        list->Add(QStringLiteral("TDP.TaxCategory"), Currency::FromUnits(s.TaxCategory));
    int step = 0;
    for (const TTaxItemsStep& st : s.Steps) {
        SCOPED_TRACE("step " + std::to_string(++step));
        const QString code = QString::fromLatin1(st.Code);
        list->Add(code, Currency::FromUnits(st.Added));
        const ITaxItemsPtr allowed = processor->Process(list);
        const ITaxItemPtr item = allowed->GetItems(code);
        if (!st.Allowed) {
            EXPECT_FALSE(item) << st.Code << " is allowed " << (item ? item->GetValue() : Currency());
            continue;
        }
        ASSERT_TRUE(item) << st.Code << " is not in the result";
        EXPECT_EQ(item->GetValue(), Currency::FromUnits(*st.Allowed));
        // The control item is read, never returned.
        EXPECT_FALSE(allowed->GetItems(QStringLiteral("TDP.TaxCategory")));
    }
}

// The relief cases of 2009 and 2010 (the three 2010 reliefs only with 2010):
// each capped code; the medical examination within the serious diseases'
// 5,000; alimony dropped in tax category 2; life insurance never returned.
inline std::vector<TTaxItemsScenario> DeductionScenarios_2009_2010(int year)
{
    const auto capped = [](const char* name, const char* code) {
        return TTaxItemsScenario { name, 1, { { code, 3000, 3000 }, { code, 1500, 4500 }, { code, 1000, 5000 } } };
    };
    const auto capped3000 = [](const char* name, const char* code) {
        return TTaxItemsScenario { name, 1, { { code, 2900, 2900 }, { code, 1500, 3000 }, { code, 3200, 3000 } } };
    };
    const auto alimony = [](const char* name, int category, bool dropped) {
        const auto a = [&](int v) { return dropped ? std::optional<int>() : std::optional<int>(v); };
        return TTaxItemsScenario { name, category, { { "TD.5500", 1400, a(1400) }, { "TD.5500", 1000, a(2400) }, { "TD.5500", 800, a(3000) } } };
    };
    std::vector<TTaxItemsScenario> s {
        capped("Test_TD_1000", "TD.1000"),
        capped("Test_TD_1500", "TD.1500"),
        capped("Test_TD_2000", "TD.2000"),
        { "Test_TD_2500", 1, { { "TD.3000", 300, 300 }, { "TD.2500", 300, 300 }, { "TD.2500", 4500, 4700 }, { "TD.2500", 300, 4700 } } },
        { "Test_TD_3000", 1, { { "TD.3000", 300, 300 }, { "TD.3000", 500, 500 } } },
        { "Test_TD_3500", 1, { { "TD.3500", 300, 300 }, { "TD.3500", 500, 800 }, { "TD.3500", 300, 1000 } } },
        capped3000("Test_TD_4000", "TD.4000"),
        capped3000("Test_TD_4500", "TD.4500"),
        { "Test_TD_5000", 1, { { "TD.5000", 29, 29 }, { "TD.5000", 150, 179 }, { "TD.5000", 200, 300 } } },
        alimony("Test_TD_5500_1", 1, false),
        alimony("Test_TD_5500_2", 2, true),
        alimony("Test_TD_5500_3", 3, false),
        { "Test_TD_6000", 1, { { "TD.6000", 140, std::nullopt }, { "TD.6000", 2000, std::nullopt }, { "TD.6000", 1200, std::nullopt } } },
    };
    if (year == 2010)
        s.push_back({ "Test_TD_6300", 1, { { "TD.6300", 400, 400 }, { "TD.6300", 500, 900 }, { "TD.6300", 300, 1000 } } });
    s.push_back({ "Test_TD_6500", 1, { { "TD.6500", 1400, 1400 }, { "TD.6500", 1000, 2400 }, { "TD.6500", 800, 3000 } } });
    if (year == 2010) {
        s.push_back({ "Test_TD_7000", 1, { { "TD.7000", 5000, 5000 }, { "TD.7000", 4000, 9000 }, { "TD.7000", 3000, 10000 } } });
        s.push_back({ "Test_TD_7500", 1, { { "TD.7500", 50, 50 }, { "TD.7500", 200, 250 }, { "TD.7500", 400, 500 } } });
    }
    return s;
}
