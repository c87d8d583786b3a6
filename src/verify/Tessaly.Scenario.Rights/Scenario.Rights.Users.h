#pragma once
// The users of the rights' scenarios, made as the administrator makes them
// through the Setup screens, and the employees they work with.

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.CheckList.h"
#include "Lookup.Edit.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Screens.h"
#include "Scenario.Users.h"

// A new user's first password, and the one he chooses at his first sign-in.
inline const QString kFirst = TScenarioUsers::FirstPassword();
inline const QString kOwn = TScenarioUsers::OwnPassword();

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
    TScenarioUsers::Add(company, code, rights, employees);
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
