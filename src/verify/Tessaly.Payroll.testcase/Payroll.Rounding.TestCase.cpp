// The shipped net-pay rounding script, run as a pay run runs a net-pay
// script ("Value" in, "Amount" out), against the amounts it must give.

#include <gtest/gtest.h>

#include "Payroll.TestCase.Frame.h"
#include "Script.Resource.h"
#include "Script.Scripter.h"

namespace {

// Base of the rounding suites: each names the shipped script it runs.
class TTest_Payroll_Rounding : public ::testing::Test {
protected:
    virtual QString GetScript() const = 0;

    // Runs the script with "Value" set to value and "Amount" to the integer
    // 0, on a fresh engine, and answers "Amount". A failed run raises the
    // engine's error text.
    Currency GetAmount(Currency value) const
    {
        TScripter engine;
        engine.SetScript(TScriptResource::Text(GetScript()), GetScript());
        engine.SetVariable(QStringLiteral("Value"), value);
        engine.SetVariable(QStringLiteral("Amount"), 0);
        if (!engine.Execute())
            throw Exception(engine.ErrorText());
        return engine.Variable(QStringLiteral("Amount")).AsCurrency();
    }

    // Each input in turn; the first amount that differs ends the scenario.
    void Check(const std::vector<std::pair<const char*, const char*>>& cases) const
    {
        for (const auto& [input, expected] : cases)
            ASSERT_EQ(GetAmount(Currency::Parse(QString::fromLatin1(input))).ToString(4).toStdString(),
                Currency::Parse(QString::fromLatin1(expected)).ToString(4).toStdString())
                << "input " << input;
    }
};

// Inputs and the amounts the script must give for them.
struct TRoundingCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Amounts;
};

class TTest_RoundTo_5cent : public TTest_Payroll_Rounding {
protected:
    QString GetScript() const override { return QStringLiteral("Payroll.Rounding.pas"); }
    void Run(const TRoundingCase& c) const { Check(c.Amounts); }
};

const TRoundingCase kRoundTo5centCases[] = {
    { "Test_Case1",
        { { "82.00", "82.00" }, { "82.01", "82.00" }, { "82.02", "82.00" }, { "82.03", "82.05" }, { "82.04", "82.05" }, { "82.05", "82.05" },
            { "82.06", "82.05" }, { "82.07", "82.05" }, { "82.08", "82.10" }, { "82.09", "82.10" } } },
    { "Test_Case2",
        { { "0.00", "0.00" }, { "0.01", "0.00" }, { "0.02", "0.00" }, { "0.03", "0.05" }, { "0.04", "0.05" }, { "0.05", "0.05" }, { "0.06", "0.05" },
            { "0.07", "0.05" }, { "0.08", "0.10" }, { "0.09", "0.10" } } },
    { "Test_Case3",
        { { "23.90", "23.90" }, { "23.91", "23.90" }, { "23.92", "23.90" }, { "23.93", "23.95" }, { "23.94", "23.95" }, { "23.95", "23.95" },
            { "23.96", "23.95" }, { "23.97", "23.95" }, { "23.98", "24.00" }, { "23.99", "24.00" } } },
    { "Test_Case4",
        { { "99.90", "99.90" }, { "77.51", "77.50" }, { "100.12", "100.10" }, { "8956.33", "8956.35" }, { "2587.74", "2587.75" },
            { "6438.15", "6438.15" }, { "2834.96", "2834.95" }, { "3790.07", "3790.05" }, { "7091.58", "7091.60" }, { "1904.99", "1905.00" } } },
    { "Test_Case5",
        { { "31865.72", "31865.70" }, { "64832.94", "64832.95" }, { "1136978.09", "1136978.10" }, { "97658.81", "97658.80" },
            { "895611.17", "895611.15" }, { "4796.68", "4796.70" }, { "28693.22", "28693.20" }, { "7482.36", "7482.35" }, { "58.43", "58.45" },
            { "6249.05", "6249.05" } } },
};

const bool kRoundTo5centRegistered [[maybe_unused]] = RegisterCases<TTest_RoundTo_5cent>("TTest_RoundTo_5cent", kRoundTo5centCases);

} // namespace
