// The shipped entitlement scripts as the entitlement calculator runs them:
// the processor with a policy imported as the unit "EntitlePolicy", and the
// carry-forward script, over their worked tables.

#include <gtest/gtest.h>

#include "Errors.h"
#include "Script.Resource.h"
#include "Script.Scripter.h"

namespace {

// Runs the leave scripts in a script engine and compares their results with amounts worked out
// beforehand. The base fixture hands dates and a year to the processor script, or a balance to the
// carry-forward script, and reads one result variable back. The derived fixtures differ in the
// policy text they supply. Each calculation has its own engine, so no variable passes from one run
// to the next.
TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// Years 2000 to 2009; within a year the join dates A 2004-01-01,
// B 2005-01-20, C 2000-02-29 and D 2005-12-31.
using TEntitlementTable = const char* [10][4];

class TTest_Leave_Entitlement : public ::testing::Test {
protected:
    // Returns the policy's source text, not its resource name; GetDays adds it as a unit before
    // the processor script runs.
    virtual QString GetPolicy() = 0;

    static QString GetScript(const QString& name) { return TScriptResource::Text(name); }
    static QString CalcBF() { return GetScript(QStringLiteral("Leave.CalcBF.pas")); }
    static QString CalcEntitle() { return GetScript(QStringLiteral("Leave.Entitlement.Processor.pas")); }

    // Turns a failed run into an exception. Otherwise the caller would read back the 0 it had put
    // in the result variable, which many table cells expect.
    static void RunOrRaise(TScripter& s)
    {
        if (!s.Execute())
            throw Exception(s.ErrorText());
    }

    Currency GetBFDays(Currency balance)
    {
        TScripter s;
        s.SetScript(CalcBF());
        s.SetVariable(QStringLiteral("LeaveBalance"), balance);
        s.SetVariable(QStringLiteral("Amount"), 0);
        RunOrRaise(s);
        return s.Variable(QStringLiteral("Amount")).AsCurrency();
    }

    TBcd GetDays(TDateTime join, TDateTime resign, int year)
    {
        TScripter s;
        s.AddUnit(QStringLiteral("EntitlePolicy"), GetPolicy());
        s.SetScript(CalcEntitle());
        s.SetVariable(QStringLiteral("lYear"), year);
        s.SetVariable(QStringLiteral("lJoinDate"), join);
        s.SetVariable(QStringLiteral("lConfirmDate"), 0);
        // An employee who has not resigned is passed as the plain number 0, not as an empty date.
        s.SetVariable(QStringLiteral("lResignDate"), resign.IsNull() ? TScriptValue::FromDouble(0) : TScriptValue(resign));
        s.SetVariable(QStringLiteral("EntitleDays"), 0);
        RunOrRaise(s);
        return s.Variable(QStringLiteral("EntitleDays")).AsBcd(8, TRoundingMode::HalfEven);
    }

    // The row is the year less 2000 and the column is the place in joins, so B in 2005 reads
    // expected[5][1]. The loop bounds must match the table's size.
    void CheckEntitlement(const TEntitlementTable& expected)
    {
        const TDateTime joins[] = {D(2004, 1, 1), D(2005, 1, 20), D(2000, 2, 29), D(2005, 12, 31)};
        for (int year = 2000; year <= 2009; ++year)
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(expected[year - 2000][j], GetDays(joins[j], TDateTime(), year).ToString(true).toStdString())
                    << year << " join " << joins[j].ToString().toStdString();
    }

    void CheckBF(std::initializer_list<int> balances)
    {
        // The template carries the whole balance forward.
        for (int b : balances)
            EXPECT_EQ(Currency::FromUnits(b), GetBFDays(Currency::FromUnits(b)));
    }
};

class TTest_Leave_Entitlement_AL : public TTest_Leave_Entitlement {
protected:
    QString GetPolicy() override { return GetScript(QStringLiteral("Leave.Entitlement.Policy.Annual.pas")); }
};

class TTest_Leave_Entitlement_MC : public TTest_Leave_Entitlement {
protected:
    QString GetPolicy() override { return GetScript(QStringLiteral("Leave.Entitlement.Policy.Medical.pas")); }
};

TEST_F(TTest_Leave_Entitlement_AL, Test_Entitlement)
{
    // The figures fit 8 days a year, 12 after two years and 16 after four, shared out by days. C
    // serves 307 of 366 days in 2000: 8 * 307 / 366 = 6.71, given as 6.7. In 2002, 59 days at 8
    // and 306 at 12 make 11.35, given as 11.4.
    const TEntitlementTable expected = {
        {"0", "0", "6.7", "0"},   // 2000
        {"0", "0", "8", "0"},     // 2001
        {"0", "0", "11.4", "0"},  // 2002
        {"0", "0", "12", "0"},    // 2003
        {"8", "0", "15.4", "0"},  // 2004
        {"8", "7.6", "16", "0"},  // 2005
        {"12", "8", "16", "8"},   // 2006
        {"12", "11.8", "16", "8"},  // 2007
        {"16", "12", "16", "12"},   // 2008
        {"16", "15.8", "16", "12"}, // 2009
    };
    CheckEntitlement(expected);
}

TEST_F(TTest_Leave_Entitlement_AL, Test_BF)
{
    CheckBF({0, 8, 12, 16});
}

TEST_F(TTest_Leave_Entitlement_AL, Test_Feature5641)
{
    // The resignation day counts as served: 1 January to 8 April is 98 days, and 8 * 98 / 365 =
    // 2.148 gives 2.1. The last employee completes four years on 1 February, so 31 days at 12 and
    // 67 at 16 make 3.96, given as 4.
    const TDateTime resign = D(2022, 4, 8);
    EXPECT_EQ("2.1", GetDays(D(2022, 1, 1), resign, 2022).ToString(true).toStdString());
    EXPECT_EQ("1.5", GetDays(D(2022, 2, 1), resign, 2022).ToString(true).toStdString());
    EXPECT_EQ("4.3", GetDays(D(2018, 1, 1), resign, 2022).ToString(true).toStdString());
    EXPECT_EQ("4", GetDays(D(2018, 2, 1), resign, 2022).ToString(true).toStdString());
}

TEST_F(TTest_Leave_Entitlement_MC, Test_Entitlement)
{
    const TEntitlementTable expected = {
        {"0", "0", "11.7", "0"},    // 2000
        {"0", "0", "14", "0"},      // 2001
        {"0", "0", "17.4", "0"},    // 2002
        {"0", "0", "18", "0"},      // 2003
        {"14", "0", "21.4", "0"},   // 2004
        {"14", "13.3", "22", "0"},  // 2005
        {"18", "14", "22", "14"},   // 2006
        {"18", "17.8", "22", "14"}, // 2007
        {"22", "18", "22", "18"},   // 2008
        {"22", "21.8", "22", "18"}, // 2009
    };
    CheckEntitlement(expected);
}

TEST_F(TTest_Leave_Entitlement_MC, Test_BF)
{
    CheckBF({0, 14, 18, 22});
}

} // namespace
