// Two people at one record through the screens (and, in the program's
// server run, through the Firebird server): the second save of an employee
// is refused and writes no history; an employee and his history rows are
// one apply; a loan a pay run repaid while a clerk had it open keeps its
// paid row when the clerk's regenerated schedule comes.

#include "HR.UI.Fixture.h"

#include <QtWidgets/QSpinBox>

#include "Loan.Forms.h"
#include "UI.ResStr.h"

namespace {
void HRUITypeInto(QWidget* form, const char* name, const QString& text)
{
    auto* edit = form->findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_TRUE(edit) << name;
    edit->setText(text);
    emit edit->editingFinished();
}
} // namespace

TEST_F(HRScreens, TheSecondSaveOfAnEmployeeIsRefusedAndWritesNoHistory)
{
    HRUIKeepEveryChange(*Dialogs, QStringLiteral("PROMOTION"));
    const auto other = TDataSnapBroker::New(TTestCompany::Current().Seed().Connect(), Clerk());
    TClassicFormSet first(TSetup_HR::NewEmployee(), TAppSession::Broker());
    TClassicFormSet second(TSetup_HR::NewEmployee(), other);
    first.OpenEntry(QStringLiteral("H03"));
    second.OpenEntry(QStringLiteral("H03"));
    ASSERT_TRUE(first.Entry().Execute(TEntryFormSet::Edit));
    ASSERT_TRUE(second.Entry().Execute(TEntryFormSet::Edit));
    HRUITypeInto(first.EntryForm(), "edJobTitle", QStringLiteral("Storekeeper"));
    HRUITypeInto(second.EntryForm(), "edJobTitle", QStringLiteral("Driver"));
    const auto history = [] { return Stored(QStringLiteral("SELECT COUNT(*) FROM HR_EMP_HISTORY WHERE Code = 'H03'")).toInt(); };
    const int before = history();

    ASSERT_TRUE(first.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(history(), before + 1);
    EXPECT_FALSE(second.Entry().Execute(TEntryFormSet::Save));
    EXPECT_TRUE(second.Entry().Binder().ChangedByAnotherUser());
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LoadResString(rc_EntryChangedByAnotherUser) }));
    EXPECT_EQ(Stored(QStringLiteral("SELECT JobTitle FROM HR_EMP WHERE Code = 'H03'")), "Storekeeper");
    EXPECT_EQ(history(), before + 1) << "no history for the refused save";
    // His edit stays on his screen, still in Edit.
    EXPECT_EQ(second.EntryForm()->findChild<QLineEdit*>("edJobTitle")->text(), "Driver");
    EXPECT_EQ(second.Entry().Mode(), TFormSetMode::Edit);
}

// A history row the database refuses takes the employee's change with it:
// one apply writes both or neither.
TEST_F(HRScreens, AnEmployeeAndHisHistoryAreOneApply)
{
    // The database refuses the history row of this change.
    HRUIKeepEveryChange(*Dialogs, QStringLiteral("PROMOTION"));
    Db()->ExecuteDDL(QStringLiteral("ALTER TABLE HR_EMP_HISTORY ADD CONSTRAINT HRUI_NO_HEAD_CLERK CHECK (Description NOT CONTAINING 'Head Clerk')"));
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H01"));
    const QString title = Stored(QStringLiteral("SELECT COALESCE(JobTitle, '') FROM HR_EMP WHERE Code = 'H01'"));
    const QString history = Stored(QStringLiteral("SELECT COUNT(*) FROM HR_EMP_HISTORY WHERE Code = 'H01'"));
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    HRUITypeInto(set.EntryForm(), "edJobTitle", QStringLiteral("Head Clerk"));
    EXPECT_FALSE(set.Entry().Execute(TEntryFormSet::Save));
    ASSERT_EQ(Dialogs->Texts().size(), 1) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_FALSE(Dialogs->Texts().front().contains(QLatin1String("CHECK constraint"))) << "the system's words, not the database's";
    Db()->ExecuteDDL(QStringLiteral("ALTER TABLE HR_EMP_HISTORY DROP CONSTRAINT HRUI_NO_HEAD_CLERK"));
    EXPECT_EQ(Stored(QStringLiteral("SELECT COALESCE(JobTitle, '') FROM HR_EMP WHERE Code = 'H01'")), title);
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM HR_EMP_HISTORY WHERE Code = 'H01'")), history);
}

// A clerk has a loan open while April's pay run repays its April row; his
// schedule regenerated over what he saw is refused, and the paid row stays.
TEST_F(HRScreens, ARepaymentPostedWhileTheLoanIsOpenSurvivesTheClerksSchedule)
{
    const IDBConnectionPtr db = Db();
    const int64_t loan = db->NextValue(QStringLiteral("HR_LO"));
    db->Execute(QStringLiteral("INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, Description, IsActive) VALUES (?, ?, ?, 'H03', 'Staff loan', 1)"),
        { loan, QStringLiteral("LO-%1").arg(loan), TDateTime::EncodeDate(2024, 3, 1) });
    db->Execute(QStringLiteral("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, Description, DR, CR) VALUES (?, ?, ?, 'LA', 'Loan', 600, 0)"),
        { db->NextValue(QStringLiteral("HR_LO_TRANS")), loan, TDateTime::EncodeDate(2024, 3, 1) });
    for (int month = 4; month <= 6; ++month)
        db->Execute(QStringLiteral("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid) VALUES (?, ?, ?, 200, 0)"),
            { db->NextValue(QStringLiteral("HR_LO_SCHEDULE")), loan, TDateTime::EncodeDate(2024, month, 20) });

    TClassicFormSet set(TSetup_HR::NewLoan(), TAppSession::Broker(), nullptr,
        [](const QString& id, QWidget* owner) -> QWidget* { return id == QLatin1String("HR.Loan.Entry") ? new TEF_Loan(owner) : nullptr; });
    set.OpenEntry(QString::number(loan));
    auto* form = dynamic_cast<TEF_Loan*>(set.EntryForm());
    ASSERT_TRUE(form);
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));

    TDirectRun april;
    april.Year = 2024;
    april.Month = 4;
    april.DayTo = 30;
    april.Employees = QStringList { "H03" };
    april.Description = QStringLiteral("April 2024");
    DirectRunPay(TTestCompany::Current().Seed().Connect(), april);
    const auto paid = [&] {
        return Stored(QStringLiteral("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE ParentKey = ? AND IsPaid = 1"), { loan }).toInt();
    };
    ASSERT_EQ(paid(), 1) << "the run repaid April's row";

    Dialogs->Answer(qb_Yes);
    ASSERT_TRUE(form->GenerateSchedule([](TWF_Loan& w) {
        w.Months()->setValue(3);
        w.Generate();
        return true;
    }));
    EXPECT_FALSE(set.Entry().Execute(TEntryFormSet::Save));
    ASSERT_EQ(Dialogs->Texts().size(), 2) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_FALSE(Dialogs->Texts().back().contains(QLatin1String("SQL"))) << Dialogs->Texts().back().toStdString();
    EXPECT_EQ(paid(), 1);
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE ParentKey = ?"), { loan }), "3");
}
