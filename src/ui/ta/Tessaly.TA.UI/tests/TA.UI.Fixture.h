#pragma once
// A company for the attendance screens: employees E1 to E3 paid by a real
// March run, two work sessions besides the default one (S08 from 08:00 to
// 17:00 with a lunch break, S09 from 09:00 to 18:00, SN from 22:00 to
// 09:00 the next day), its first user
// signed in, and every question answered by script. Today is 15 March
// 2024.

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

class TAScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite();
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
