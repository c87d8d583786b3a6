#pragma once
// The company a screen test opens its screens over: employees E1 to E3
// ("Person E1" ...) paid by a real March run, its first user signed in, and
// every question answered by script. Today is 15 March 2024. A module's
// fixture derives from it and adds what its screens need in its own
// SetUpTestSuite, after SetUpCompany.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class TScreenCompanyTest : public ::testing::Test {
protected:
    static void SetUpCompany();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static TDataSnapSessionPtr Clerk();
    // The rows of a query, fields joined by ",", rows by ";"; dates as
    // yyyy-mm-dd, times of day as hh:mm.
    static QString Rows(const QString& sql, const TDBParams& params = {});
    static int Count(const QString& sql, const TDBParams& params = {}) { return Rows(sql, params).toInt(); }
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

    static TPayrollSeed* Seed;
    IDataSnapBrokerPtr Broker;
    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TDialogsOverride> DialogsScope;
    std::unique_ptr<TAppClockOverride> Clock;
};
