// The administrator's Users and Access Rights screens open side by side on
// a company the program made: each follows what the other saved, the
// employees made after Access Rights opened are there to choose, and a
// save refused because another user changed the record meanwhile offers to
// read it again.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableView>

#include "App.Shell.ResStr.h"
#include "App.Users.h"
#include "DB.Firebird.h"
#include "Dialog.Service.h"
#include "Payroll.AccessRight.h"
#include "Scenario.Rights.Users.h"

namespace {

const QString kWindowsClerk = QStringLiteral("clerk1");

// Lets the screens' timers run, as the administrator looks from one screen
// to the other.
void WindowsWait(int ms = 1500)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        TOffscreenKit::ProcessEvents();
}

bool WindowsChooseUser(QWidget* users, const QString& code)
{
    auto* list = TOffscreenKit::Child<TGridView>(users, "grdList");
    for (int r = 0; r < list->Model()->RowCount(); ++r)
        if (list->Model()->Value(r, QStringLiteral("Code")).AsString().trimmed().compare(code, Qt::CaseInsensitive) == 0) {
            list->Table()->setCurrentIndex(list->Model()->index(r, 0));
            TOffscreenKit::ProcessEvents();
            return true;
        }
    return false;
}

bool WindowsChooseHolder(QWidget* rights, const QString& key)
{
    auto* holder = TOffscreenKit::Child<QComboBox>(rights, "cbHolder");
    const int at = holder->findData(QVariant(key), Qt::UserRole, Qt::MatchFixedString);
    if (at < 0)
        return false;
    holder->setCurrentIndex(at);
    emit holder->activated(at);
    TOffscreenKit::ProcessEvents();
    return true;
}

void WindowsGrant(QWidget* rights, const char16_t* right, bool granted)
{
    auto* grid = TOffscreenKit::Child<TGridView>(rights, "grdRights");
    const int row = RightsGridRow(grid, QString::fromUtf16(right));
    ASSERT_GE(row, 0);
    grid->Model()->SetValue(row, grid->Model()->ColumnOf("Granted"), TVariant(granted));
}

QStringList WindowsTold(const TScenarioCompany& company, qsizetype& seen)
{
    const QStringList told = company.Dialogs().Texts().mid(seen);
    seen = company.Dialogs().Texts().size();
    return told;
}

TEST(ScenarioWindows, UsersAndAccessRightsSideBySideFollowEachOtherAndAStaleSaveOffersToReadAgain)
{
    TScenarioCompany company;
    RightsAddUser(company, kWindowsClerk, { ar_Maintain_Employee });
    qsizetype seen = company.Dialogs().Texts().size();

    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    QWidget* rights = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    ASSERT_TRUE(users && rights);
    users->show();
    rights->show();
    // The employees come after Access Rights opened.
    const QStringList employees = RightsEmployees(2);

    // Access Rights: a right more for the clerk, and his employees, of
    // those made since it opened.
    WindowsWait();
    ASSERT_TRUE(WindowsChooseHolder(rights, QStringLiteral("U|") + kWindowsClerk));
    WindowsGrant(rights, ar_Open_Payroll, true);
    TOffscreenKit::Child<QRadioButton>(rights, "rbSomeEmployees")->setChecked(true);
    auto* chosen = TOffscreenKit::Child<TLookupCheckList>(rights, "HR_Employee");
    EXPECT_EQ(chosen->ShownCount(), 2) << "the employees made after the screen opened are offered";
    chosen->SetValues({ employees[0] });
    TOffscreenKit::SavePng(rights, QStringLiteral("Scenario.Windows.AccessRights"));
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnSave"));
    EXPECT_EQ(WindowsTold(company, seen), QStringList());

    // Users, open beside it all the while: his record as Access Rights left
    // it, saved without a refusal.
    WindowsWait();
    ASSERT_TRUE(WindowsChooseUser(users, kWindowsClerk));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", "Nur Aisyah binti Kamal"));
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    EXPECT_EQ(WindowsTold(company, seen), QStringList()) << "saved over what Access Rights saved";

    // And back: Access Rights follows the Users screen's save.
    WindowsWait();
    WindowsGrant(rights, ar_Open_Payroll, false);
    EXPECT_TRUE(TOffscreenKit::Click(rights, "btnSave"));
    EXPECT_EQ(WindowsTold(company, seen), QStringList()) << "saved over what Users saved";

    // The clerk, in his own program, asks for a password of his own no more
    // (his setting is his record's) while the administrator types: the
    // administrator's save of the record he read before is refused, and he
    // is asked to read it again. (Typing first: a screen left as it was
    // reads the record again by itself, within the second.)
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", "Nur Aisyah Kamal"));
    const IDBConnectionPtr other = company.Served() ? company.Reader() : TFBDatabase::Open(TFBDatabase::ParamsOf(company.Db()));
    {
        auto tx = other->StartTransaction();
        TUserSetting setting = TAppUsers::Setting(other, kWindowsClerk);
        setting.ChangePassword = !setting.ChangePassword;
        TAppUsers::WriteSetting(other, kWindowsClerk, setting);
        tx->Commit();
    }
    WindowsWait();
    company.Dialogs().Answer(qb_Yes);
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    const QStringList asked = WindowsTold(company, seen);
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_TRUE(asked[0].contains(QLatin1String("was changed or deleted by another user"))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QLatin1String("Read it again now"))) << asked[0].toStdString();
    const auto box = TWidgetDialogs::NewMessageBox(TQuestionKind::Warning, asked[0]);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    TOffscreenKit::SavePng(box.get(), QStringLiteral("Scenario.Windows.ReadAgain"), box->sizeHint());
    // Read again, the record as it stands, his change made again goes in.
    EXPECT_EQ(TOffscreenKit::Child<QLineEdit>(users, "edName")->text().toStdString(), "Nur Aisyah binti Kamal");
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", "Nur Aisyah Kamal"));
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    EXPECT_EQ(WindowsTold(company, seen), QStringList());
    TOffscreenKit::SavePng(users, QStringLiteral("Scenario.Windows.Users"));
    if (!company.Served())
        other->Close();
}

} // namespace
