// The monthly EPF, SOCSO and EIS returns over pay data of real pay runs:
// every run of the month adds up, contributions are published positive,
// rows with nothing to remit are left out, and the employee and country
// details follow the current row.

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "Statutory.Fixture.h"

namespace {

QString ReturnMoney(const IMemDataSetPtr& ds, const char* field)
{
    return ds->FieldByName(QLatin1String(field))->AsCurrency().ToString(2);
}

QString Positive(Currency stored)
{
    return (Currency() - stored).ToString(2);
}

} // namespace

// Both September runs of B add up; contributions are the stored lines with
// their sign turned, remuneration as stored; rows stand by name and the
// employee record follows.
TEST(StatutoryReturns, BorangASumsEveryRunOfTheMonth)
{
    auto& c = TStatutoryCompany::Get();
    const auto dp = c.Run("EPF.BorangA.DP", 2022, 9);
    const auto main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(StatutoryColumn(main, "Name"), (QStringList { "Aminah", "Badrul", "Fajar" }));
    EXPECT_EQ(main->FieldNames(), (QStringList { "Employee", "Name", "EmployeeEPF", "EmployerEPF", "NormalEPF", "AdditionalEPF", "Wages", "Total" }));
    const auto employee = dp->GetDataItems().Get("Employee");
    for (const char* code : { "A", "B", "F" }) {
        ASSERT_TRUE(main->Locate("Employee", { QString::fromLatin1(code) }));
        EXPECT_EQ(ReturnMoney(main, "EmployeeEPF"), Positive(c.Sum(code, "EE", 2022, 9))) << code;
        EXPECT_EQ(ReturnMoney(main, "EmployerEPF"), Positive(c.Sum(code, "ER", 2022, 9))) << code;
        EXPECT_EQ(ReturnMoney(main, "NormalEPF"), c.Sum(code, "WF", 2022, 9).ToString(2)) << code;
        EXPECT_EQ(ReturnMoney(main, "Wages"), (c.Sum(code, "WF", 2022, 9) + c.Sum(code, "AF", 2022, 9)).ToString(2)) << code;
        EXPECT_EQ(ReturnMoney(main, "Total"), (-c.Sum(code, "EE", 2022, 9) - c.Sum(code, "ER", 2022, 9)).ToString(2)) << code;
        EXPECT_GT(main->FieldByName("EmployeeEPF")->AsCurrency(), Currency()) << code;
        EXPECT_EQ(employee->FieldByName("Code")->AsString(), QString::fromLatin1(code));
    }
    // B was paid by two runs: the half-month run's share is in the sum.
    const Currency half = c.Seed.Value("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND PIType = 'EE'", { c.SeptemberHalf }).AsCurrency();
    ASSERT_LT(half, Currency());
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("B") }));
    EXPECT_GT(main->FieldByName("EmployeeEPF")->AsCurrency(), Currency() - half);
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Parameter", "Employee", "Profile" }));
    EXPECT_EQ(dp->GetTitle(), QLocale().monthName(9, QLocale::ShortFormat) + QStringLiteral(" 2022"));
}

// What is left out of each return, and what stays: X's contributions were
// reversed within the month, Y has the employer's shares only, Z wages only,
// NOREC contributes but has no employee record.
TEST(StatutoryReturns, RowsWithNothingToRemit)
{
    auto& c = TStatutoryCompany::Get();
    struct TCase {
        const char* key;
        QStringList employees;
        const char* field;   // of Y's row
        const char* value;
    };
    const TCase cases[] = {
        { "EPF.BorangA.DP", { "A", "Y" }, "EmployeeEPF", "0.00" },
        { "SOCSO.Borang8A.DP", { "A", "Y" }, "Remuneration", "0.00" },
        { "SOCSO.Borang8A.DP", { "A", "Y" }, "Contribution", "17.50" },
        { "EIS.Lampiran1.DP", { "A", "Y" }, "Total", "2.00" },
        { "SOCSO.EIS.Contrib.DP", { "A", "Y" }, "EmployerSOCSO", "17.50" },
        { "SOCSO.EIS.Contrib.DP", { "A", "Y" }, "EmployeeEIS", "0.00" },
    };
    for (const auto& t : cases) {
        const auto main = c.Run(QString::fromLatin1(t.key), 2022, 10)->GetDataItems().Get("Main");
        main->Sort("Employee");
        EXPECT_EQ(StatutoryColumn(main, "Employee"), t.employees) << t.key;
        ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("Y") })) << t.key;
        EXPECT_EQ(ReturnMoney(main, t.field), t.value) << t.key << " " << t.field;
    }
    // A month without pay runs, or month 0, gives empty returns.
    for (const int month : { 0, 11 })
        for (const char* key : { "EPF.BorangA.DP", "SOCSO.Borang8A.DP", "EIS.Lampiran1.DP", "SOCSO.EIS.Contrib.DP" })
            EXPECT_TRUE(c.Run(QString::fromLatin1(key), 2022, month)->GetDataItems().Get("Main")->IsEmpty()) << key << " " << month;
}

// The employee list narrows EPF and SOCSO; a code nobody has gives nothing.
TEST(StatutoryReturns, EmployeeListNarrows)
{
    auto& c = TStatutoryCompany::Get();
    for (const char* key : { "EPF.BorangA.DP", "SOCSO.Borang8A.DP" }) {
        const struct {
            QStringList list;
            QStringList employees;
        } cases[] = { { {}, { "Aminah", "Badrul", "Fajar" } }, { { "B", "F" }, { "Badrul", "Fajar" } }, { { "NOBODY" }, {} } };
        for (const auto& t : cases) {
            const auto dp = c.Run(QString::fromLatin1(key), 2022, 9, { { "Employee", t.list } });
            EXPECT_EQ(StatutoryColumn(dp->GetDataItems().Get("Main"), "Name"), t.employees) << key << " " << t.list.join(',').toStdString();
        }
    }
}

// SOCSO: "Contribution" is both shares; "Nationality" follows "Employee",
// which follows "Main". The joint return lists F, who pays no EIS, with
// EIS 0, and Lampiran 1 does not list F at all.
TEST(StatutoryReturns, SOCSOAndEISDetailsFollowTheRow)
{
    auto& c = TStatutoryCompany::Get();
    for (const char* key : { "SOCSO.Borang8A.DP", "SOCSO.EIS.Contrib.DP" }) {
        const auto dp = c.Run(QString::fromLatin1(key), 2022, 9);
        const auto main = dp->GetDataItems().Get("Main");
        const auto nationality = dp->GetDataItems().Get("Nationality");
        const struct {
            const char* code;
            const char* country;
        } rows[] = { { "F", "Indonesia" }, { "A", "Malaysia" } };
        for (const auto& r : rows) {
            ASSERT_TRUE(main->Locate("Employee", { QString::fromLatin1(r.code) })) << key;
            EXPECT_EQ(dp->GetDataItems().Get("Employee")->FieldByName("Code")->AsString(), QString::fromLatin1(r.code)) << key;
            EXPECT_EQ(nationality->FieldByName("Name")->AsString(), QString::fromLatin1(r.country)) << key;
            const Currency ee = Currency() - c.Sum(r.code, "SE", 2022, 9), er = Currency() - c.Sum(r.code, "SR", 2022, 9);
            EXPECT_EQ(main->FieldByName("EmployeeSOCSO")->AsCurrency(), ee) << key << r.code;
            EXPECT_EQ(main->FieldByName("EmployerSOCSO")->AsCurrency(), er) << key << r.code;
            if (QLatin1String(key) == QLatin1String("SOCSO.Borang8A.DP")) {
                EXPECT_EQ(main->FieldByName("Contribution")->AsCurrency(), ee + er);
            }
        }
    }
    const auto joint = c.Run("SOCSO.EIS.Contrib.DP", 2022, 9)->GetDataItems().Get("Main");
    ASSERT_TRUE(joint->Locate("Employee", { QStringLiteral("F") }));
    EXPECT_EQ(ReturnMoney(joint, "EmployeeEIS"), "0.00");
    EXPECT_EQ(ReturnMoney(joint, "RemunerationEIS"), c.Sum("F", "WI", 2022, 9).ToString(2));
    EXPECT_GT(joint->FieldByName("RemunerationSOCSO")->AsCurrency(), Currency());
    EXPECT_EQ(StatutoryColumn(c.Run("EIS.Lampiran1.DP", 2022, 9)->GetDataItems().Get("Main"), "Employee"), (QStringList { "A", "B" }));
}
