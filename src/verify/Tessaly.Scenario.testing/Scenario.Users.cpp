/*
 * Makes a user by working two screens in turn: the first saves his code, name and password, the
 * second finds him in its holder box, ticks his rights and saves. He must be saved before the
 * second screen looks him up. A failed EXPECT lets the work go on, while a failed ASSERT returns
 * from Add only, not from the calling test.
 */
#include "Scenario.Users.h"

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.CheckList.h"
#include "Scenario.Company.h"
#include "Scenario.Screens.h"

namespace {
int ScenarioUsersRightRow(TGridView* grid, const QString& id)
{
    // The null test sits in the loop's condition, so a missing grid gives -1 just as an unknown ID
    // does.
    for (int row = 0; grid && row < grid->Model()->RowCount(); ++row)
        if (grid->Model()->Value(row, QStringLiteral("ID")).AsString().compare(id, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}
} // namespace

QString TScenarioUsers::FirstPassword()
{
    return QStringLiteral("mula-2024!");
}

QString TScenarioUsers::OwnPassword()
{
    return QStringLiteral("sendiri-2024!");
}

void TScenarioUsers::Add(const TScenarioCompany& company, const QString& code, const QStringList& rights, const QStringList& employees)
{
    // Marks where this call's dialog texts begin: with 2 told before and 3 at the end, mid(2)
    // leaves the one new text.
    const qsizetype toldBefore = company.Dialogs().Texts().size();
    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    ASSERT_TRUE(users);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edCode", code));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", QStringLiteral("Kerani ") + code));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edPassword", FirstPassword()));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edConfirmPassword", FirstPassword()));
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    delete users;
    QWidget* screen = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    ASSERT_TRUE(screen);
    auto* holder = TOffscreenKit::Child<QComboBox>(screen, "cbHolder");
    // MatchFixedString ignores case, so the code "ali" also finds "U|ALI".
    const int at = holder->findData(QVariant(QStringLiteral("U|") + code), Qt::UserRole, Qt::MatchFixedString);
    ASSERT_GE(at, 0) << code.toStdString();
    holder->setCurrentIndex(at);
    // Qt emits activated only for a user's own choice, not for setCurrentIndex, so it is emitted
    // by hand.
    emit holder->activated(at);
    TOffscreenKit::ProcessEvents();
    auto* grid = TOffscreenKit::Child<TGridView>(screen, "grdRights");
    for (const QString& right : rights) {
        const int row = ScenarioUsersRightRow(grid, right);
        ASSERT_GE(row, 0) << right.toStdString();
        grid->Model()->SetValue(row, grid->Model()->ColumnOf("Granted"), TVariant(true));
    }
    if (!employees.isEmpty()) {
        TOffscreenKit::Child<QRadioButton>(screen, "rbSomeEmployees")->setChecked(true);
        TOffscreenKit::Child<TLookupCheckList>(screen, "HR_Employee")->SetValues(employees);
    }
    EXPECT_TRUE(TOffscreenKit::Click(screen, "btnSave"));
    delete screen;
    const QStringList told = company.Dialogs().Texts().mid(toldBefore);
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
}
