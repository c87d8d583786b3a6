#pragma once
// The users of the rights' scenarios, made as the administrator makes them
// through the Setup screens, and the employees they work with.

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Screens.h"

// A new user's first password, and the one he chooses at his first sign-in.
inline const QString kFirst = QStringLiteral("mula-2024!");
inline const QString kOwn = QStringLiteral("sendiri-2024!");

inline int RightsGridRow(TGridView* grid, const QString& id)
{
    for (int row = 0; grid && row < grid->Model()->RowCount(); ++row)
        if (grid->Model()->Value(row, QStringLiteral("ID")).AsString().compare(id, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

// A user the administrator makes through the Setup screens: his password,
// the rights granted to him alone, and the employees he is restricted to
// (none: every one).
inline void RightsAddUserHolding(const TScenarioCompany& company, const QString& code, const QStringList& rights, const QStringList& employees = {})
{
    const qsizetype toldBefore = company.Dialogs().Texts().size();
    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    ASSERT_TRUE(users);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edCode", code));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", QStringLiteral("Kerani ") + code));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edPassword", kFirst));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edConfirmPassword", kFirst));
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    delete users;
    QWidget* screen = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    ASSERT_TRUE(screen);
    auto* holder = TOffscreenKit::Child<QComboBox>(screen, "cbHolder");
    const int at = holder->findData(QVariant(QStringLiteral("U|") + code), Qt::UserRole, Qt::MatchFixedString);
    ASSERT_GE(at, 0) << code.toStdString();
    holder->setCurrentIndex(at);
    emit holder->activated(at);
    TOffscreenKit::ProcessEvents();
    auto* grid = TOffscreenKit::Child<TGridView>(screen, "grdRights");
    for (const QString& right : rights) {
        const int row = RightsGridRow(grid, right);
        ASSERT_GE(row, 0) << right.toStdString();
        grid->Model()->SetValue(row, grid->Model()->ColumnOf("Granted"), TVariant(true));
    }
    if (!employees.isEmpty()) {
        TOffscreenKit::Child<QRadioButton>(screen, "rbSomeEmployees")->setChecked(true);
        TOffscreenKit::Child<TMultiLookupEdit>(screen, "HR_Employee")->SetValues(employees);
    }
    EXPECT_TRUE(TOffscreenKit::Click(screen, "btnSave"));
    delete screen;
    const QStringList told = company.Dialogs().Texts().mid(toldBefore);
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
}

inline void RightsAddUser(const TScenarioCompany& company, const QString& code, const std::vector<const char16_t*>& rights, const QStringList& employees = {})
{
    QStringList ids;
    for (const char16_t* right : rights)
        ids << QString::fromUtf16(right);
    RightsAddUserHolding(company, code, ids, employees);
}

inline QStringList RightsEmployees(int count)
{
    QStringList codes;
    const struct {
        const char* Name;
        const char* NewIC;
        TDateTime Joined;
    } people[] = {
        { "Aminah binti Yusof", "940115-10-5678", TDateTime::EncodeDate(2020, 1, 1) },
        { "Tan Chee Keong", "940115-14-5671", TDateTime::EncodeDate(2024, 2, 1) },
        { "Ravi a/l Subramaniam", "940115-08-5673", TDateTime::EncodeDate(2022, 7, 1) },
    };
    for (int i = 0; i < count; ++i) {
        TScenarioEmployee e;
        e.Name = QLatin1String(people[i].Name);
        e.NewIC = QLatin1String(people[i].NewIC);
        e.JoinDate = people[i].Joined;
        e.Wages = Currency::FromUnits(3000);
        codes << TScenarioHR::AddEmployee(e);
    }
    return codes;
}
