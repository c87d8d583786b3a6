#pragma once
// A company for the leave screens: employees paid by a real March run, a
// holiday calendar "KL" they follow, its first user signed in as a clerk is
// after first start, and every question answered by script. Today is
// 15 March 2024.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class LeaveScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static TDataSnapSessionPtr Clerk();
    // The rows of a query, fields joined by ",", rows by ";".
    static QString Rows(const QString& sql, const TDBParams& params = {});
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

    static TPayrollSeed* Seed;
    IDataSnapBrokerPtr Broker;
    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TDialogsOverride> DialogsScope;
    std::unique_ptr<TAppClockOverride> Clock;
};
