// The new leave application dialog over the company: the working year and
// the active employees offered, an empty employee refused with the dialog
// kept open, an employee's year opened in his sheet after the queued
// entitlements, and Cancel writing nothing.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "App.Command.h"
#include "Form.Factory.h"
#include "Grid.YearNavigator.h"
#include "Leave.App.Employee.fm.h"
#include "Leave.App.New.fm.h"
#include "Leave.MVP.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Common.h"
#include "Report.FormSet.Screens.h"

namespace {

class LeaveAppNew : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        TCommandRegistry::Application().Clear();
        TCommandRegistry::Application().Add(
            std::make_shared<TCommand_Action>(QStringLiteral("{5A67A968-2D93-4D32-802E-2BB3385C19B3}"), [this](TCommandCall&) { ++Recalculated; }));
        Dialog.reset(dynamic_cast<TLeave_App_New_fm*>(TFormFactoryCatalog::New(QStringLiteral("Leave.Application.New.Form"), nullptr)));
    }
    void TearDown() override
    {
        Dialog.reset();
        TCommandRegistry::Application().Clear();
        LeaveScreens::TearDown();
    }
    QString Written() const { return Rows("SELECT (SELECT COUNT(*) FROM LV_APP), (SELECT COUNT(*) FROM PT_UL) FROM RDB$DATABASE"); }
    int Recalculated = 0;
    std::unique_ptr<TLeave_App_New_fm> Dialog;
};

TEST_F(LeaveAppNew, AnEmptyEmployeeIsRefusedAndTheDialogStays)
{
    ASSERT_TRUE(Dialog);
    EXPECT_EQ(Dialog->windowTitle(), "New Leave Application");
    EXPECT_EQ(Dialog->Year()->value(), 2024);
    EXPECT_EQ(Dialog->Year()->minimum(), 1900);
    EXPECT_EQ(Dialog->Year()->maximum(), 9999);
    EXPECT_TRUE(Dialog->ApplyButton()->isDefault());
    Dialog->Employee()->SetValue(QString());
    Dialog->ApplyButton()->click();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LoadResString(rc_PleaseSelectEmployee) }));
    EXPECT_EQ(Dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(Dialog->Opened());
    EXPECT_EQ(Recalculated, 0);
}

// Another year than the working one opens that year's applications, its
// print passing the year and the employee.
TEST_F(LeaveAppNew, ApplyOpensTheEmployeesSheetOfTheYear)
{
    ASSERT_TRUE(Dialog);
    ASSERT_TRUE(Dialog->Employee()->SetValue(QStringLiteral("E2")));
    Dialog->Year()->setValue(2023);
    TOffscreenKit::SavePng(Dialog.get(), QStringLiteral("Leave.App.New"), Dialog->sizeHint());
    Dialog->ApplyButton()->click();
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Recalculated, 1);
    std::unique_ptr<QWidget> page(Dialog->Opened());
    ASSERT_TRUE(page);
    // Made by the plug-in: its classes are found by their type, not by
    // the test's copy of their meta-objects.
    TLeaveSheetPresenter* sheet = nullptr;
    for (QObject* child : page->children())
        if (auto* s = dynamic_cast<TLeaveSheetPresenter*>(child))
            sheet = s;
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Year(), 2023);
    EXPECT_EQ(sheet->Code(), "E2");
    EXPECT_EQ(sheet->PrintParams()->Names(), QStringList({ "Employee", "Year" }));
    EXPECT_EQ(sheet->PrintParams()->Get(QStringLiteral("Year"))->AsVariant().AsInteger(), 2023);
    EXPECT_EQ(sheet->PrintParams()->AsString(QStringLiteral("Employee")), "E2");
    auto* form = dynamic_cast<TLeave_App_Employee_fm*>(sheet->FormSet()->MainForm());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Navigator()->Year(), 2023);
    const auto params = Dialog->GetParams();
    EXPECT_EQ(params->Get(QStringLiteral("DateFrom"))->AsVariant().AsDateTime(), D(2023, 1, 1));
    EXPECT_EQ(params->Get(QStringLiteral("DateTo"))->AsVariant().AsDateTime().ToDate(), QDate(2023, 12, 31));
}

TEST_F(LeaveAppNew, CancelWritesNothing)
{
    ASSERT_TRUE(Dialog);
    const QString before = Written();
    ASSERT_TRUE(Dialog->Employee()->SetValue(QStringLiteral("E1")));
    Dialog->CancelButton()->click();
    EXPECT_EQ(Dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(Dialog->Opened());
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(Recalculated, 0);
}

} // namespace
