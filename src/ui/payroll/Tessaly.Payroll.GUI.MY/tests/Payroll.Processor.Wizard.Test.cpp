// The pay-run wizards and their launcher, made by the built plug-ins over a
// company of their own that has no run yet: six employees, a frequency paid
// in two halves, signed in as the company's first user with the working
// date in March 2024.

#include <gtest/gtest.h>

#include "Progress.Window.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include "App.Command.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Entry.Binder.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MVP.h"
#include "Payroll.Processor.Advance.Items.fm.h"
#include "Payroll.Processor.CloudClaims.h"
#include "Payroll.Processor.Employee.fm.h"
#include "Payroll.Processor.Switches.h"
#include "Payroll.Processor.Wizard.MY.h"
#include "Payroll.TestCase.Database.h"
#include "Report.FormSet.Screens.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {

// AddTestCompany runs while static objects are initialised, before the first test starts. The
// reference is not read again below, hence maybe_unused; the fixture reaches its company through
// TTestCompany::Current().
TTestCompany& kWizardCompany [[maybe_unused]] = AddTestCompany();

// Stands in for the cloud claims while a test runs. Linked answers false and the other methods do
// nothing or return empty results, so no claim reaches a run from outside the test database.
class TUnlinkedCloud : public TInterfacedObject, public virtual IPayrollCloudClaims {
public:
    bool Linked(const IDataSnapBroker&) override { return false; }
    void MarkPendingCommit(TDateTime, TDateTime, const QStringList&) override {}
    TClaimTrans Fetch(const IDataSnapBroker&, TDateTime, TDateTime, const QStringList&, QStringList&) override { return {}; }
    QStringList Post(const IDataSnapBrokerPtr&, TClaimTrans&) override { return {}; }
};

// The documents of a program window: the forms a command opens, made by
// the form catalog, and those handed to it.
class TWizardDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    // The form is made without a parent, so the list is its only owner and the caller gets a
    // borrowed pointer. If the catalog returns null, the null is stored too, which is why the
    // launcher test checks the entry as well as the count.
    QWidget* OpenDocument(const QString& formId) override
    {
        Forms.emplace_back(TFormFactoryCatalog::New(formId, nullptr));
        return Forms.back().get();
    }
    // Takes ownership of a form somebody else made: from here on the list deletes it and the
    // caller must not. The id is ignored.
    QWidget* AddDocument(const QString&, QWidget* form) override
    {
        Forms.emplace_back(form);
        return form;
    }
    // Kept in the order of opening. The launcher test relies on it: the launcher is at the front,
    // the run's document at the back.
    std::vector<std::unique_ptr<QWidget>> Forms;
};

// The day as text, so that a failed comparison prints a readable date, such as 29/02/2024.
QString Day(const QDateEdit* edit) { return edit->date().toString(QStringLiteral("dd/MM/yyyy")); }

// The database is seeded once and shared by the tests of the suite, while the session, the broker
// and the scripted dialogs are new for each test. The launcher test commits a run and is defined
// last; the tests before it expect a company without one, as the month end's proposed cut-off of
// 31 shows. A new test that needs that state belongs above it.
class PayRunWizard : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Comes first because Qt needs its application object before a widget can be made.
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        const char* const names[] = { "Aminah binti Yusof", "Tan Chee Keong", "Ravi a/l Subramaniam", "Nurul Huda binti Ismail", "Lee Mei Yee",
            "Mohd Faizal bin Rahman" };
        // Gives the codes W01 to W06: i = 0 makes W01, i = 5 makes W06. The 0 is part of the
        // literal, so the pattern holds two digits only up to nine employees.
        for (int i = 0; i < 6; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("W0%1").arg(i + 1);
            seed.Employee(e);
            // The name goes in as a bound parameter, so the characters in a name such as "Ravi a/l
            // Subramaniam" need no escaping in the SQL.
            seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ? WHERE Code = ?"), { TVariant(QString::fromUtf8(names[i])), TVariant(e.Code) });
        }
        // W06 was employed before the rules' first pay year.
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET JoinDate = '1995-01-02' WHERE Code = 'W06'"));
        // Each row holds the sequence, its first day, its last day and its contribution. The 99
        // stands for the month's end: in March 2024 the second sequence runs from 16/03 to 31/03.
        // The 50 of the first row is replaced by NULL a few lines below.
        seed.Frequency(QStringLiteral("TWICE"), { { 1, 1, 15, 50 }, { 2, 16, 99, 100 } });
        // The wizard builds its first description from this text: "Mid Month" becomes "Mid Month
        // (03.2024)".
        seed.Db->Execute(QStringLiteral("UPDATE PR_FR SET Description = 'Mid Month' WHERE Code = 'TWICE'"));
        // The first half pays no fixed deduction and no EIS; its
        // contribution is left empty.
        seed.Db->Execute(QStringLiteral("UPDATE PR_FR_DTL SET CalcDeduction = 0, CalcEIS = 0, UTDContrib = NULL WHERE Code = 'TWICE' AND Seq = 1"));
        // Two of the six employees only, so that a frequency run's employee list can be told from
        // the month end's, which holds all six.
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Frequency = 'TWICE' WHERE Code IN ('W01', 'W02')"));
    }
    // Runs before each test and is also called again inside the refusal test to sign the first
    // user back in, so it must stay repeatable.
    void SetUp() override
    {
        const IDBConnectionPtr db = Db();
        // The database outlives a single test. The first test creates ADMIN, the later ones find a
        // user and only sign in; the password here must match the one used for signing in below.
        if (!TAppSignIn::HasUsers(db))
            TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        SignIn(TAppSignIn::SignIn(db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123")));
        TPayrollCloudClaims::SetCurrent(std::make_shared<TUnlinkedCloud>());
    }
    // The claims object, the broker and the session are held outside the fixture, so they are
    // cleared here or they would carry over into the next test. The broker goes before the session
    // it was made with.
    void TearDown() override
    {
        TPayrollCloudClaims::SetCurrent(nullptr);
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    // The default date gives the tests their pay month, March 2024, and their day, the 15th. It is
    // set before the session becomes current because a wizard takes its first proposals from it
    // when opened. Session and broker are replaced together: the broker is built over the session,
    // and a wizard must not meet one user's session with another's broker.
    static void SignIn(const TDataSnapSessionPtr& session, TDateTime workingDate = TDateTime::EncodeDate(2024, 3, 15))
    {
        session->SetWorkingDate(workingDate);
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(Db(), session));
    }
    // A clerk with every right of the first user but one.
    static TDataSnapSessionPtr ClerkWithout(const char16_t* right)
    {
        // Rights are copied from ADMIN's rows, so SetUp must have created that user first. Ids are
        // put in lower case on both sides; otherwise a difference in case would leave the right in
        // place and the refusal tests would run as if it were granted.
        QHash<QString, int> rights;
        for (auto rows = Db()->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = 'ADMIN'")); !rows->Eof(); rows->Next())
            rights.insert(rows->Field(0)->AsString().toLower(), rows->Field(1)->AsInteger());
        rights.remove(QString::fromUtf16(right).toLower());
        // The session is built directly, without a sign-in and without writing a CLERK user, so
        // the row counts the refusal tests compare do not change.
        return std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), rights);
    }
    template <class T>
    static std::unique_ptr<T> Open(const char* formId)
    {
        // The form stays owned by this pointer until the cast succeeds. With an unknown type it is
        // deleted here and the test gets null, which its ASSERT_TRUE reports.
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(formId), nullptr));
        auto* wizard = dynamic_cast<T*>(form.get());
        if (!wizard)
            return nullptr;
        // Ownership passes to the typed pointer returned below; without the release the form would
        // be deleted twice.
        form.release();
        // Sets the width of the saved pictures and leaves the wizard's own height.
        wizard->resize(900, wizard->height());
        return std::unique_ptr<T>(wizard);
    }
    // Counts the runs in the database; the launcher test compares it before and after.
    static int64_t Processes() { return Db()->Open(QStringLiteral("SELECT COUNT(*) FROM PT_PROCESS"))->Field(0)->AsInt64(); }
    // A request as the binding makes a new one, for a wizard to fill.
    static std::pair<IBOBindingPtr, IBOPtr> NewRequest()
    {
        // The binding is returned beside its record, so a caller that keeps the pair keeps both
        // alive while it reads the request. Without a binding the record is null too, and the
        // caller's assertion stops the test. The tests fill and read such a record but never post
        // it.
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Processor.OPF"));
        return { binding, binding ? binding->Append() : nullptr };
    }
    // Answers message boxes, dialogs and forms from a script and records what was shown.
    // GoogleTest makes a new fixture object for each test, so the recorded texts start empty.
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    // Must be declared after Dialogs: members are initialised in that order, and this one is made
    // from the other. It is destroyed first, which ends the override while the scripted dialogs
    // still exist.
    TDialogsOverride Scope { Dialogs };
};

} // namespace

// Checks the proposals first, then drives the cut-off row and reads the dates back from the
// editors, as a user would see them.
TEST_F(PayRunWizard, TheMonthEndPeriodFollowsTheCutOffDay)
{
    auto wizard = Open<TfmPayrollProcessor_MonthEnd>("Form.Payroll.Processor.MonthEnd");
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->windowTitle(), "Final Payroll Process");
    auto* cutOff = wizard->findChild<QSpinBox*>(QStringLiteral("edCutOffDay"));
    auto* from = wizard->findChild<QDateEdit*>(QStringLiteral("edDateFrom"));
    auto* to = wizard->findChild<QDateEdit*>(QStringLiteral("edDateTo"));
    auto* processDate = wizard->findChild<QDateEdit*>(QStringLiteral("edProcessDate"));
    auto* description = wizard->findChild<QLineEdit*>(QStringLiteral("edDescription1"));
    // No run yet: cut-off 31 and the calendar month, the row hidden.
    EXPECT_EQ(wizard->findChild<QSpinBox*>(QStringLiteral("edYear"))->value(), 2024);
    EXPECT_EQ(wizard->findChild<QSpinBox*>(QStringLiteral("edMonth"))->value(), 3);
    EXPECT_EQ(cutOff->value(), 31);
    // isHidden tells whether the row itself was hidden and so works before the wizard is shown,
    // while isVisible would be false for everything at this point.
    EXPECT_TRUE(cutOff->isHidden());
    EXPECT_EQ(description->text(), "Month End (03.2024)");
    EXPECT_EQ(wizard->Frame()->Model()->RowCount(), 6);
    // Needed for more than the picture: the check for isVisible in the loop below can only succeed
    // when the whole window is shown.
    wizard->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(wizard.get(), QStringLiteral("Payroll.Processor.MonthEnd"), QSize(900, 449)).isEmpty());

    // A period starts the day after the previous month's cut-off. With 15 the last one ended on
    // 15/02, so this one runs from 16/02 to 15/03. With 30, February 2024 has only 29 days: the
    // last period ended on 29/02 and this one starts on 01/03.
    const struct {
        int CutOff;
        const char* From;
        const char* To;
    } cases[] = {
        { 30, "01/03/2024", "30/03/2024" }, // 30 February stands for the 29th
        { 15, "16/02/2024", "15/03/2024" },
        { 31, "01/03/2024", "31/03/2024" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.CutOff);
        // Emitting the label's signal does what a click on its link does. The link toggles the
        // row, so this one shows it and the one at the end of the loop hides it; each case
        // therefore starts from a hidden row.
        wizard->findChild<QLabel*>(QStringLiteral("lbMore"))->linkActivated(QStringLiteral("more"));
        cutOff->setValue(c.CutOff);
        EXPECT_EQ(Day(from), c.From);
        EXPECT_EQ(Day(to), c.To);
        EXPECT_EQ(Day(processDate), c.To) << "the process date follows the period's end";
        if (c.CutOff == 30) {
            EXPECT_TRUE(cutOff->isVisible());
            EXPECT_FALSE(TOffscreenKit::SavePng(wizard.get(), QStringLiteral("Payroll.Processor.MonthEnd.CutOff30"), QSize(900, 449)).isEmpty());
        }
        wizard->findChild<QLabel*>(QStringLiteral("lbMore"))->linkActivated(QStringLiteral("more"));
        EXPECT_TRUE(cutOff->isHidden());
    }

    // Another month replaces a description typed by hand.
    description->setText(QStringLiteral("typed"));
    wizard->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(11);
    EXPECT_EQ(description->text(), "Month End (11.2024)");
    wizard->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2023);
    EXPECT_EQ(description->text(), "Month End (11.2023)");
    // The cut-off is still 31 from the last case above and is lowered to November's 30 days.
    EXPECT_EQ(Day(to), "30/11/2023");
}

// Fills a new request from each kind of wizard and reads it back. The values common to them are
// checked first, then the branch of the kind.
TEST_F(PayRunWizard, EachWizardFillsTheRequestOfItsKind)
{
    // The month end appears twice, with the flags all on and all off, so a flag that is ignored or
    // fixed to one value fails in one of the two rows. The other two rows mix them.
    const struct {
        const char* Form;
        TPayrollProcessFlags Flags;
    } cases[] = {
        { "Form.Payroll.Processor.MonthEnd", { true, true, true, true } },
        { "Form.Payroll.Processor.MonthEnd", { false, false, false, false } },
        { "Form.Payroll.Processor.Frequency", { true, true, false, true } },
        { "Form.Payroll.Processor.Advance", { false, true, true, false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Form);
        auto wizard = Open<TfmPayrollProcessor_Wizard>(c.Form);
        ASSERT_TRUE(wizard);
        wizard->findChild<QLineEdit*>(QStringLiteral("edDescription2"))->setText(QStringLiteral("Second line"));
        wizard->findChild<QLineEdit*>(QStringLiteral("edRef1"))->setText(QStringLiteral("R-1"));
        wizard->findChild<QLineEdit*>(QStringLiteral("edRef2"))->setText(QStringLiteral("R-2"));
        // Null for the month end and the ad hoc wizard. The rest of the loop tells the three kinds
        // apart by this pointer and by the form id.
        auto* frequency = dynamic_cast<TfmPayrollProcessor_Default*>(wizard.get());
        if (frequency) {
            // The frequency comes before the tick, because its sequences are the rows TickSequence
            // looks through.
            frequency->SetFrequency(QStringLiteral("TWICE"));
            ASSERT_TRUE(frequency->TickSequence(1));
        }
        const auto [binding, record] = NewRequest();
        auto* request = dynamic_cast<IBO_PayrollProcessor*>(record.get());
        ASSERT_TRUE(request);
        wizard->FillRequest(*request, c.Flags);
        EXPECT_EQ(request->GetPayrollYear(), 2024);
        EXPECT_EQ(request->GetPayrollMonth(), 3);
        EXPECT_EQ(request->GetCutOffDay(), 31) << "sent from the hidden row";
        EXPECT_EQ(request->GetDescription2(), "Second line");
        EXPECT_EQ(request->GetRef1(), "R-1");
        EXPECT_EQ(request->GetRef2(), "R-2");
        EXPECT_TRUE(request->GetAutoCalc());
        EXPECT_EQ(request->GetFreqCalcOTAmount(), c.Flags.CalcOTAmount);
        EXPECT_EQ(request->GetFreqCalcPaidLeaveAmount(), c.Flags.CalcPaidLeaveAmount);
        EXPECT_EQ(request->GetFreqCalcUnpaidLeaveAmount(), c.Flags.CalcUnpaidLeaveAmount);
        // The frequency wizard lists fewer employees; its branch below checks them by code.
        if (!frequency) {
            EXPECT_EQ(request->GetEmployeeList().size(), 6);
        }
        if (QLatin1String(c.Form) == QLatin1String("Form.Payroll.Processor.MonthEnd")) {
            EXPECT_EQ(request->GetDescription1(), "Month End (03.2024)");
            EXPECT_TRUE(request->GetFreqIsMonthEnd());
            EXPECT_EQ(request->GetFreqCode(), "");
            EXPECT_EQ(request->GetFreqSeq(), 0);
            // 100 units is the full contribution. Compare the frequency branch, where the empty
            // column gives 0.
            EXPECT_EQ(request->GetFreqUTDContrib(), Currency::FromUnits(100));
            EXPECT_EQ(request->GetFreqCalcDateFrom(), TDateTime::EncodeDate(2024, 3, 1));
            EXPECT_EQ(request->GetFreqCalcDateTo(), TDateTime::EncodeDate(2024, 3, 31));
            EXPECT_EQ(request->GetFreqProcessDate(), TDateTime::EncodeDate(2024, 3, 31));
            EXPECT_EQ(request->GetFreqDayFrom(), 1);
            EXPECT_EQ(request->GetFreqDayTo(), 31);
            EXPECT_EQ(request->GetCalcAutoTrans_If_HasPending(), c.Flags.IncludeDefaults);
            // Every item kind is computed in a month end.
            EXPECT_TRUE(request->GetFreqCalcFixedDeduction() && request->GetFreqCalcEIS() && request->GetFreqCalcBonus() && request->GetFreqCalcClaim());
        } else if (frequency) {
            EXPECT_EQ(request->GetDescription1(), "Mid Month (03.2024)");
            EXPECT_FALSE(request->GetFreqIsMonthEnd());
            EXPECT_EQ(request->GetFreqCode(), "TWICE");
            EXPECT_EQ(request->GetFreqSeq(), 1);
            EXPECT_EQ(request->GetFreqUTDContrib(), Currency()) << "an empty contribution is 0, not 100";
            EXPECT_EQ(request->GetFreqCalcDateFrom(), TDateTime::EncodeDate(2024, 3, 1));
            EXPECT_EQ(request->GetFreqCalcDateTo(), TDateTime::EncodeDate(2024, 3, 15));
            EXPECT_EQ(request->GetEmployeeList(), QStringList({ "W01", "W02" })) << "the frequency's employees";
            // The sequence's row gives the fixed items and contributions;
            // every other kind keeps its default.
            EXPECT_TRUE(request->GetFreqCalcFixedAllowance());
            // This and the EIS check below come from the zeros seeded for sequence 1. The fixed
            // allowance above, untouched by the seed's UPDATE, stays on.
            EXPECT_FALSE(request->GetFreqCalcFixedDeduction());
            EXPECT_FALSE(request->GetFreqCalcEIS());
            EXPECT_TRUE(request->GetFreqCalcEPF() && request->GetFreqCalcSOCSO() && request->GetFreqCalcPCB());
            EXPECT_TRUE(request->GetFreqCalcOT() && request->GetFreqCalcBonus() && request->GetFreqCalcClaim());
            EXPECT_EQ(request->GetCalcAutoTrans_If_HasPending(), c.Flags.IncludeDefaults);
        } else {
            EXPECT_EQ(request->GetDescription1(), "Ad Hoc (03.2024)");
            EXPECT_FALSE(request->GetFreqIsMonthEnd());
            EXPECT_EQ(request->GetFreqProcessDate(), TDateTime::EncodeDate(2024, 3, 15)) << "the working date's day";
            // Nothing is computed until an item dialog says so.
            EXPECT_FALSE(request->GetFreqCalcEPF());
            EXPECT_FALSE(request->GetFreqCalcFixedWages() || request->GetFreqCalcFixedAllowance() || request->GetFreqCalcWages()
                || request->GetFreqCalcAllowance() || request->GetFreqCalcBonus() || request->GetFreqCalcClaim() || request->GetFreqCalcTaxDeduction());
            EXPECT_FALSE(request->GetCalcAutoTrans_If_HasPending());
        }
    }
}

TEST_F(PayRunWizard, TheFrequencyWizardKeepsOneSequenceTicked)
{
    auto wizard = Open<TfmPayrollProcessor_Default>("Form.Payroll.Processor.Frequency");
    ASSERT_TRUE(wizard);
    auto* from = wizard->findChild<QDateEdit*>(QStringLiteral("edDateFrom"));
    auto* to = wizard->findChild<QDateEdit*>(QStringLiteral("edDateTo"));
    // Before a sequence: day 1 to the working date's day.
    EXPECT_EQ(Day(from), "01/03/2024");
    EXPECT_EQ(Day(to), "15/03/2024");
    // Sets the lookup itself and not SetFrequency, so the path of a user's choice is tested: the
    // edit's change must load the description and the sequences.
    wizard->FrequencyEdit()->SetValue(QStringLiteral("TWICE"));
    EXPECT_EQ(wizard->Frequency(), "TWICE");
    EXPECT_EQ(wizard->findChild<QLineEdit*>(QStringLiteral("edDescription1"))->text(), "Mid Month (03.2024)");
    ASSERT_EQ(wizard->Sequences()->RowCount(), 2);
    EXPECT_EQ(wizard->TickedSequence(), 0) << "no sequence ticked after the frequency is read";

    // Reads the tick of every row from the grid. TickedSequence gives one number and could not
    // show that a second row is still ticked.
    const auto ticks = [&] {
        QList<bool> out;
        for (int row = 0; row < wizard->Sequences()->RowCount(); ++row)
            out << wizard->Sequences()->Value(row, QStringLiteral("Tick")).AsBoolean();
        return out;
    };
    ASSERT_TRUE(wizard->TickSequence(2));
    EXPECT_EQ(ticks(), QList<bool>({ false, true }));
    // The row's days 16 and 99 in March 2024: the first is taken as it is, the second becomes the
    // 31st.
    EXPECT_EQ(Day(from), "16/03/2024");
    EXPECT_EQ(Day(to), "31/03/2024");
    EXPECT_EQ(wizard->UTDContrib()->value(), 100);
    ASSERT_TRUE(wizard->TickSequence(1));
    EXPECT_EQ(ticks(), QList<bool>({ true, false })) << "ticking the first unticks the second";
    EXPECT_EQ(Day(to), "15/03/2024");
    // The NULL contribution of sequence 1 must replace the 100 left by sequence 2.
    EXPECT_EQ(wizard->UTDContrib()->value(), 0);
    EXPECT_EQ(wizard->Frame()->Model()->RowCount(), 2);
    wizard->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(wizard.get(), QStringLiteral("Payroll.Processor.Frequency"), QSize(900, 558)).isEmpty());
    // Unticking keeps the days; a frequency of none empties the grid.
    wizard->Sequences()->SetValue(0, wizard->Sequences()->ColumnOf(QStringLiteral("Tick")), TVariant(false));
    EXPECT_EQ(Day(to), "15/03/2024");
    wizard->SetFrequency(QString());
    EXPECT_EQ(wizard->Sequences()->RowCount(), 0);
    EXPECT_EQ(Day(to), "15/03/2024");
    // No rows are left, so there is no sequence 1 to tick and the call reports it by its result.
    EXPECT_FALSE(wizard->TickSequence(1));
}

TEST_F(PayRunWizard, TheAdHocWizardProposesADayOfThePayMonth)
{
    // Replaces the session SetUp made, and must come before the wizard is opened, since the
    // proposed day is taken from the working date. The 31st is chosen because shorter months
    // cannot hold it.
    SignIn(TAppSignIn::SignIn(Db(), QStringLiteral("ADMIN"), QStringLiteral("rahsia-123")), TDateTime::EncodeDate(2024, 1, 31));
    auto wizard = Open<TfmPayrollProcessor_Advance>("Form.Payroll.Processor.Advance");
    ASSERT_TRUE(wizard);
    auto* processDate = wizard->findChild<QDateEdit*>(QStringLiteral("edProcessDate"));
    EXPECT_EQ(Day(processDate), "31/01/2024");
    wizard->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(2);
    EXPECT_EQ(Day(processDate), "29/02/2024") << "the 31st lowered to February's last day";
    EXPECT_EQ(wizard->findChild<QLineEdit*>(QStringLiteral("edDescription1"))->text(), "Ad Hoc (02.2024)");
    wizard->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(4);
    // From the 29th shown for February the day rises to the 30th: each proposal starts from the
    // working date's 31 and not from the day shown before, which would have given 29/04.
    EXPECT_EQ(Day(processDate), "30/04/2024");

    // The EPF option switches EPF and says what it does.
    const struct {
        int Index;
        bool EPF;
        const char* Hint;
    } options[] = {
        { 0, false, "Do not calculate EPF." },
        { 1, true, "Calculate EPF based on remuneration within same month, always balancing." },
        { 2, true, "Calculate EPF based on remuneration in this process only, without balancing." },
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.Index);
        wizard->EPFOption()->setCurrentIndex(o.Index);
        EXPECT_EQ(wizard->EPFOption()->toolTip(), o.Hint);
        // A new request for each option, so a value left by the option before cannot pass the
        // checks.
        const auto [binding, record] = NewRequest();
        auto* request = dynamic_cast<IBO_PayrollProcessor*>(record.get());
        ASSERT_TRUE(request);
        wizard->FillRequest(*request, {});
        EXPECT_EQ(request->GetFreqCalcEPF(), o.EPF);
        EXPECT_EQ(request->GetFreqEPFOption(), o.Index);
    }
    wizard->EPFOption()->setCurrentIndex(1);
    wizard->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(wizard.get(), QStringLiteral("Payroll.Processor.AdHoc"), QSize(900, 558)).isEmpty());

    // Without an item dialog there is nothing to compute: refused, nothing
    // written. The item dialogs' absence is told when one is chosen.
    const auto before = TTestCompany::RowCounts(Db());
    wizard->findChild<QPushButton*>(QStringLiteral("edProcess"))->click();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "You must choose at least one payroll transaction type" }));
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
    EXPECT_FALSE(wizard->LastDocument());
}

TEST_F(PayRunWizard, TheAdHocItemDialogSaysWhatTheRunComputes)
{
    auto wizard = Open<TfmPayrollProcessor_Advance>("Form.Payroll.Processor.Advance");
    ASSERT_TRUE(wizard);
    // GoogleTest's ASSERT macros work only in functions that return void, so this lambda asserts
    // nothing: it hands back the pair, filled or not, and the caller casts and asserts. Returning
    // the binding with the record keeps it alive for the caller.
    const auto filled = [&] {
        auto [binding, record] = NewRequest();
        auto* request = dynamic_cast<IBO_PayrollProcessor*>(record.get());
        if (request)
            wizard->FillRequest(*request, {});
        return std::pair { binding, record };
    };
    // "Bonus / Allowance": bonuses and every allowance code, appended, at
    // UTD 0; the dialog cancelled stays the choice with what it holds.
    Dialogs->OnDialog(QStringLiteral("fmPayrollProcessor_Advance_Pending_Auto"), [&](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("cbBonus"))->setChecked(true);
        dialog.findChild<QCheckBox*>(QStringLiteral("cbAll_Allowance"))->setChecked(true);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lbUTDContrib"))->text(), "UTD Contrib % = 0 (for Fixed Transaction)");
        EXPECT_FALSE(TOffscreenKit::SavePng(&dialog, QStringLiteral("Payroll.Processor.AdHoc.BonusAllowance"), dialog.size()).isEmpty());
        return false;
    });
    wizard->findChild<QRadioButton*>(QStringLiteral("rbBonusAllowance"))->click();
    // Type 1 is the bonus and allowance choice, type 2 the fixed and pending one. Only the button
    // of the chosen type is enabled, so the other dialog cannot be opened by its button.
    EXPECT_EQ(wizard->ProcessType(), 1);
    EXPECT_TRUE(wizard->findChild<QPushButton*>(QStringLiteral("btnBonusAllowance"))->isEnabled());
    EXPECT_FALSE(wizard->findChild<QPushButton*>(QStringLiteral("btnFixedAndPendingTrans"))->isEnabled());
    {
        const auto [binding, record] = filled();
        auto* request = dynamic_cast<IBO_PayrollProcessor*>(record.get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetFreqUTDContrib(), Currency());
        EXPECT_TRUE(request->GetFreqCalcBonus());
        EXPECT_TRUE(request->GetFreqCalcAllowance());
        // With the allowance kind on, an empty list means no restriction to certain codes, so it
        // must be read together with the flag checked above.
        EXPECT_TRUE(request->GetFreqAllowanceList().isEmpty()) << "every code";
        EXPECT_FALSE(request->GetFreqCalcDeduction() || request->GetFreqCalcWages() || request->GetFreqCalcClaim() || request->GetFreqCalcFixedAllowance());
        EXPECT_TRUE(request->GetAppendPendingTrans());
    }
    // "Monthly Fixed Allowance / Pending Payroll": the fixed wages at the
    // dialog's 100 %, nothing appended.
    Dialogs->OnDialog(QStringLiteral("fmPayrollProcessor_Advance_All"), [&](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("edFixedWages"))->setChecked(true);
        dialog.findChild<QCheckBox*>(QStringLiteral("cbClaims"))->setChecked(true);
        EXPECT_FALSE(TOffscreenKit::SavePng(&dialog, QStringLiteral("Payroll.Processor.AdHoc.FixedAndPending"), dialog.size()).isEmpty());
        return true;
    });
    wizard->findChild<QRadioButton*>(QStringLiteral("rbFixedAndPendingTrans"))->click();
    EXPECT_EQ(wizard->ProcessType(), 2);
    {
        const auto [binding, record] = filled();
        auto* request = dynamic_cast<IBO_PayrollProcessor*>(record.get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetFreqUTDContrib(), Currency::FromUnits(100));
        EXPECT_TRUE(request->GetFreqCalcFixedWages());
        EXPECT_TRUE(request->GetFreqCalcClaim());
        EXPECT_FALSE(request->GetFreqCalcBonus()) << "the first dialog's choice is gone";
        EXPECT_FALSE(request->GetFreqCalcFixedAllowance()) << "no code and not All";
        EXPECT_FALSE(request->GetAppendPendingTrans());
    }
    // Each dialog was shown once although a request was filled after each choice: FillRequest
    // reads what the dialog holds and does not open it again.
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "fmPayrollProcessor_Advance_Pending_Auto", "fmPayrollProcessor_Advance_All" }));
}

// The kinds of item a request has on, by field.
static QStringList ItemKindsOn(const IBO& request)
{
    QStringList on;
    ForEachItemKind([&](TPayRunSwitchMember kind) {
        if (PayRunSwitchOn(request, kind))
            on << QLatin1String(PayRunSwitchField(kind));
    });
    return on;
}

TEST_F(PayRunWizard, EachItemDialogOffersExactlyTheKindsDeclaredForIt)
{
    // Each box of a dialog (a kind's, or a list's "All") ticked alone turns
    // on one kind of item, its own; together they are the dialog's subset of
    // the switch list, no kind more or less.
    QStringList every, bonus;
    ForEachItemKind([&](TPayRunSwitchMember kind) { every << QLatin1String(PayRunSwitchField(kind)); });
    for (const TPayRunSwitchMember kind : PayRunBonusAllowanceKinds)
        bonus << QLatin1String(PayRunSwitchField(kind));
    // The dialogs are made directly and never shown: VisitBO copies the state of their boxes into
    // a request, which is all this test needs.
    TfmPayrollProcessor_Advance_All all;
    TfmPayrollProcessor_Advance_Pending_Auto bonusAllowance;
    const std::pair<TfmPayrollProcessor_Advance_Items*, QStringList> dialogs[] = { { &all, every }, { &bonusAllowance, bonus } };
    for (const auto& [dialog, declared] : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        QStringList offered;
        const auto boxes = dialog->findChildren<QCheckBox*>();
        for (QCheckBox* box : boxes) {
            // A fresh request for each box, so that a kind turned on by an earlier box cannot be
            // counted for this one.
            const auto [binding, record] = NewRequest();
            ASSERT_TRUE(record);
            box->setChecked(true);
            // Must stand between the tick and the untick: the box is on only while the request is
            // filled, and the dialog is empty again for the next box.
            dialog->VisitBO(*record);
            box->setChecked(false);
            const QStringList on = ItemKindsOn(*record);
            EXPECT_EQ(on.size(), 1) << box->objectName().toStdString() << " turns on " << on.join(u',').toStdString();
            // Gathers the kinds in a list and not a set, so two boxes for the same kind give a
            // duplicate and the final comparison fails.
            offered += on;
        }
        const auto [binding, record] = NewRequest();
        // The loop has unticked each box by now, so this fills a request from an empty dialog and
        // shows that no kind is on by default.
        dialog->VisitBO(*record);
        EXPECT_EQ(ItemKindsOn(*record), QStringList()) << "nothing ticked, nothing on";
        // findChildren follows the dialog's widgets, while the declared list follows the switches,
        // so both are sorted before they are compared.
        offered.sort();
        QStringList expected = declared;
        expected.sort();
        EXPECT_EQ(offered, expected);
    }
}

TEST_F(PayRunWizard, ARefusalIsToldOnceAndWritesNoRun)
{
    // Taken once and compared after both refusals, so a row left by the first would also fail the
    // second check.
    const auto before = TTestCompany::RowCounts(Db());
    {
        // A clerk without the month end's right, nobody granting it.
        SignIn(ClerkWithout(ar_New_Payroll_Final));
        auto wizard = Open<TfmPayrollProcessor_MonthEnd>("Form.Payroll.Processor.MonthEnd");
        ASSERT_TRUE(wizard);
        wizard->findChild<QPushButton*>(QStringLiteral("edProcess"))->click();
        EXPECT_EQ(Dialogs->FormsShown(), QStringList({ "AccessRight.Grant.Form" })) << "a supervisor is asked for first";
        EXPECT_EQ(Dialogs->Texts(), QStringList({ "You do not have permission to Execute New Payroll - Final." }));
        EXPECT_FALSE(wizard->LastDocument());
    }
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);

    // A pay year the server's rules refuse.
    SetUp();
    auto wizard = Open<TfmPayrollProcessor_MonthEnd>("Form.Payroll.Processor.MonthEnd");
    ASSERT_TRUE(wizard);
    // The number of texts told so far; mid(told) below then leaves only what the second refusal
    // adds.
    const auto told = Dialogs->Texts().size();
    wizard->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(1999);
    wizard->findChild<QPushButton*>(QStringLiteral("edProcess"))->click();
    const QStringList texts = Dialogs->Texts().mid(told);
    ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
    // The exact wording is the server's, so the test asks only that the text names one of these
    // two years.
    EXPECT_TRUE(texts[0].contains("1999") || texts[0].contains("2000")) << texts[0].toStdString();
    EXPECT_FALSE(wizard->LastDocument());
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
}

TEST_F(PayRunWizard, ASupervisorGrantsARefusedRightOnTheGrantForm)
{
    const auto before = TTestCompany::RowCounts(Db());
    SignIn(ClerkWithout(ar_New_Payroll_Final));
    auto wizard = Open<TfmPayrollProcessor_MonthEnd>("Form.Payroll.Processor.MonthEnd");
    ASSERT_TRUE(wizard);
    // A pay year the rules refuse, so that a granted right shows as the
    // server's refusal and writes nothing.
    wizard->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(1999);

    // The real form, typed into as the supervisor does: a wrong password
    // first, then the right one.
    QStringList toldOnForm;
    // Runs inside the click on the process button below, in place of showing the form. The local
    // variables captured by reference are still alive then. Returning false means the right was
    // not granted.
    Dialogs->OnForm(QStringLiteral("AccessRight.Grant.Form"), [&](const IInterfacePtr& element) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("AccessRight.Grant.Form"), nullptr));
        auto* dialog = dynamic_cast<QDialog*>(form.get());
        auto* host = dynamic_cast<IElementForm*>(form.get());
        if (!dialog || !host)
            return false;
        // The element carries the request for the right; the two labels checked next are filled
        // from it, so it must be set first.
        host->SetElement(element);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lbMessage"))->text(), "You do not have permission to Execute New Payroll - Final.");
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lbPrompt"))->text(), "Allow \"CLERK\" to Execute New Payroll - Final?");
        dialog->findChild<QLineEdit*>(QStringLiteral("edUser"))->setText(QStringLiteral("ADMIN"));
        dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(QStringLiteral("wrong-one"));
        EXPECT_FALSE(TOffscreenKit::SavePng(dialog, QStringLiteral("AccessRight.Grant.Form"), dialog->size()).isEmpty());
        // accept is where the form checks the password. After a wrong one the result must not
        // become Accepted, and the form stays usable for the second try.
        dialog->accept();
        EXPECT_NE(dialog->result(), QDialog::Accepted) << "a wrong password grants nothing";
        toldOnForm = Dialogs->Texts();
        EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->text().isEmpty()) << "the password is not kept";
        // Only the password is typed again: the form has emptied that field, while the user name
        // from the first try must still be there.
        dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(QStringLiteral("rahsia-123"));
        dialog->accept();
        return dialog->result() == QDialog::Accepted;
    });
    wizard->findChild<QPushButton*>(QStringLiteral("edProcess"))->click();
    EXPECT_EQ(Dialogs->FormsShown(), QStringList({ "AccessRight.Grant.Form" }));
    ASSERT_EQ(toldOnForm.size(), 1);
    // Drops the first text, the one for the wrong password. Two texts in all are expected: that
    // one and the run's refusal of the year.
    const QStringList texts = Dialogs->Texts().mid(1);
    ASSERT_EQ(texts.size(), 1) << "past the grant, the run's own refusal: " << texts.join(" | ").toStdString();
    // A text without "permission" shows that the refusal is no longer about the right, so the
    // grant took effect and the run went on to the server's rules.
    EXPECT_FALSE(texts[0].contains("permission")) << texts[0].toStdString();
    EXPECT_FALSE(wizard->LastDocument());
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
}

TEST_F(PayRunWizard, TheLauncherRunsTheMonthEndAndOpensItsDocument)
{
    // "New Payroll..." from the menu opens the launcher on the month end.
    TCommandRegistry commands;
    const QString newPayroll = QStringLiteral("{4072B12D-C865-469B-8539-34A248E26D26}");
    commands.Add(std::make_shared<TCommand_Package>(newPayroll, QStringLiteral("Tessaly.PayrollCommand.bpl")));
    // Receives what the command opens and owns it, so the launcher below is a borrowed pointer
    // that lives as long as this object.
    const auto documents = std::make_shared<TWizardDocuments>();
    const TCommandResult opened = commands.Execute(newPayroll, documents);
    ASSERT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
    ASSERT_EQ(documents->Forms.size(), 1u);
    QWidget* launcher = documents->Forms.front().get();
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->objectName(), "fmPayrollProcessor");
    // The wizards come from another plug-in than the launcher: found by
    // name, their class checked by its type.
    const auto wizardOf = [&](const char* name) { return dynamic_cast<TfmPayrollProcessor_Wizard*>(launcher->findChild<QWidget*>(QLatin1String(name))); };
    auto* monthEnd = wizardOf("fmPayrollProcessor_MonthEnd");
    ASSERT_TRUE(monthEnd);
    EXPECT_EQ(launcher->windowTitle(), "Final Payroll Process");
    for (const char* button : { "edMonthEnd", "edFrequency", "edAdvance" }) {
        auto* b = launcher->findChild<QToolButton*>(QLatin1String(button));
        ASSERT_TRUE(b) << button;
        EXPECT_FALSE(b->icon().isNull()) << button;
        EXPECT_EQ(b->size(), QSize(80, 80)) << button;
    }
    launcher->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(launcher, QStringLiteral("Payroll.Processor.Launcher")).isEmpty());

    // Switching frees the wizard shown before; the window keeps its height.
    QPointer<QWidget> first = monthEnd;
    launcher->findChild<QToolButton*>(QStringLiteral("edAdvance"))->click();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(launcher->windowTitle(), "Ad Hoc Payroll Process");
    // The height after the ad hoc wizard, at least 558. Going back to the shorter month end must
    // leave this minimum as it is, or the window would jump at each switch.
    const int tallest = launcher->minimumHeight();
    EXPECT_GE(tallest, 558);
    launcher->findChild<QToolButton*>(QStringLiteral("edMonthEnd"))->click();
    EXPECT_EQ(launcher->minimumHeight(), tallest) << "never shorter than the tallest wizard shown";
    monthEnd = wizardOf("fmPayrollProcessor_MonthEnd");
    ASSERT_TRUE(monthEnd);
    // Nothing has been told up to here, so the whole list of texts can be compared after the run.
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();

    // The March run of the six employees through the binding, then its
    // document.
    TAppDocuments::SetCurrent(documents);
    // The guard clears the setting also when an ASSERT leaves the test early; a plain call at the
    // end would be skipped then.
    const auto restore = qScopeGuard([] { TAppDocuments::SetCurrent(nullptr); });
    const int64_t before = Processes();
    // The company has no February run: the service asks, once. The run
    // shows how many employees are done as it goes.
    auto shown = std::make_shared<TProgressTextSink>();
    // SetFactory hands back the factory it replaces, and the guard below puts it in force again.
    // The lambda shares the sink, so its captions and texts can still be read after the window is
    // closed.
    const auto previous = TProgressWindows::SetFactory([shown] { return shown; });
    const auto unset = qScopeGuard([&previous] { TProgressWindows::SetFactory(previous); });
    // Queued before the click, since the question is asked while the click is being handled.
    Dialogs->Answer(qb_Yes);
    // The run is finished when click returns, so the checks can read the database at once.
    monthEnd->findChild<QPushButton*>(QStringLiteral("edProcess"))->click();
    ASSERT_EQ(Dialogs->Texts(), QStringList({ "You haven't processed Feb 2024 Final payroll.\r\nDo you still want to continue?" }));
    ASSERT_EQ(Processes(), before + 1);
    EXPECT_EQ(shown->Captions, QStringList({ "Final Payroll Process" }));
    ASSERT_FALSE(shown->Texts.isEmpty());
    EXPECT_EQ(shown->Texts.last(), "6 of 6 employees done");
    EXPECT_FALSE(shown->IsOpen());
    // The newest run comes first, so row one is the run just made. The fields are read by position
    // below: 0 is the key, 4 the cut-off day.
    const auto run = Db()->Open(QStringLiteral("SELECT PRKey, Description1, DateFrom, DateTo, CutOffDay, PayYear, PayMonth FROM PT_PROCESS ORDER BY PRKey DESC"));
    EXPECT_EQ(run->Field(1)->AsString(), "Month End (03.2024)");
    EXPECT_EQ(run->Field(2)->AsDateTime(), TDateTime::EncodeDate(2024, 3, 1));
    EXPECT_EQ(run->Field(3)->AsDateTime(), TDateTime::EncodeDate(2024, 3, 31));
    EXPECT_EQ(run->Field(4)->AsInteger(), 31);
    // One row for each employee of the run: the six seeded ones.
    EXPECT_EQ(Db()->Open(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?"), { run->Field(0)->AsVariant() })->Field(0)->AsInteger(), 6);
    // A borrowed pointer: the checks below show that the documents list holds the same form as its
    // second entry, after the launcher.
    QWidget* document = monthEnd->LastDocument();
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->windowTitle().contains("[Period: 03 / 2024]")) << document->windowTitle().toStdString();
    ASSERT_EQ(documents->Forms.size(), 2u);
    EXPECT_EQ(documents->Forms.back().get(), document);

    // The run's header as its document's "Process" page shows it.
    const IBOBindingPtr header = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Process.OPF"));
    ASSERT_TRUE(header);
    // The key must be set before Load, which uses it to pick the run.
    header->Params().Set(QStringLiteral("PRKey"), run->Field(0)->AsVariant());
    const IBOPtr record = header->Load();
    std::unique_ptr<QWidget> page(TFormFactoryCatalog::New(QStringLiteral("Payroll.Process.Form"), nullptr));
    auto* entry = dynamic_cast<IFormSetEntryForm*>(page.get());
    ASSERT_TRUE(entry);
    // Declared after the page, so it is destroyed before the editors it is bound to. BindEditors
    // comes first and SetRecord then fills the bound editors from the record.
    TEntryFormBinder binder;
    entry->BindEditors(binder);
    binder.SetRecord(header, record);
    EXPECT_EQ(page->windowTitle(), "Process");
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lbPayYear"))->text(), "2024");
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lbDateFrom"))->text(), "01/03/2024");
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lbDateTo"))->text(), "31/03/2024");
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lbCutOffDay"))->text(), "31");
    EXPECT_EQ(page->findChild<QLineEdit*>(QStringLiteral("edDescription1"))->text(), "Month End (03.2024)");
    EXPECT_TRUE(page->findChild<QCheckBox*>(QStringLiteral("cbEPF"))->isChecked());
    // The box shows what the run computed and cannot be changed here; it is ticked because a month
    // end computes each kind.
    EXPECT_FALSE(page->findChild<QCheckBox*>(QStringLiteral("cbEPF"))->isEnabled());
    page->resize(420, 520);
    page->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(page.get(), QStringLiteral("Payroll.Process.Form"), QSize(420, 520)).isEmpty());
}
