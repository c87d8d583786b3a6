// The payroll document over the program's company: a month-end run of
// March 2024 for D01 to D03 made by the real pay run, opened signed in as
// the company's first user, its pay sheets those of the stand-in 2024
// screens.

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Host.Names.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.MVP.h"
#include "Payroll.Trans.Opening.MVP.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Processor.AddEmp.fm.h"
#include "Payroll.Processor.CloudClaims.h"
#include "Payroll.Processor.Employee.fm.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.Setup.h"
#include "Payroll.TestCase.Database.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "PaySheet.MVP.h"
#include "Report.Window.h"

namespace {

// A company the cloud does not know: its claims are the pending ones alone.
class TUnlinkedCloud : public TInterfacedObject, public virtual IPayrollCloudClaims {
public:
    // False for any broker, and nothing here reads the broker, so a run made in a test depends on
    // no outside service.
    bool Linked(const IDataSnapBroker&) override { return false; }
    void MarkPendingCommit(TDateTime, TDateTime, const QStringList&) override {}
    // Gives back no claims and leaves the caller's string list as it was, so a fetch adds neither
    // a claim nor a message.
    TClaimTrans Fetch(const IDataSnapBroker&, TDateTime, TDateTime, const QStringList&, QStringList&) override { return {}; }
    QStringList Post(const IDataSnapBrokerPtr&, TClaimTrans&) override { return {}; }
};

// A pay sheet's save or cancel as the year's screens give them: the save
// is enabled while the sheet holds changes; a refused save keeps them.
class TSheetCommand : public TMVPCommand {
public:
    // The action is kept by value, but the lambdas passed in by the tests capture locals by
    // reference: the command must not be executed once those locals are gone.
    TSheetCommand(const QString& id, std::function<void()> action)
        : TMVPCommand(id)
        , FAction(std::move(action))
    {
    }
    // Counts executions, a refused save included: one refusal followed by one success gives 2.
    int Runs = 0;

protected:
    // The count goes up before the action is called, so the action already sees the new value of
    // Runs.
    void DoExecute() override
    {
        ++Runs;
        FAction();
    }

private:
    std::function<void()> FAction;
};

// The run is made once for the whole suite and the tests change it in turn, in the order they are
// written. D03 is deleted for good by the delete test and D04 is added by the one after it, so a
// test that needs D03 in the March run has to stand before them. Marks set by a test are taken
// back by that same test. The session, the broker and the scripted dialogs are made anew for each
// test.
class PayrollDocument : public ::testing::Test {
protected:
    // The application is made first, since Qt allows no widget before it. Employees follow, and
    // the pay run comes last because it computes over the rows already stored.
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        const char* const names[] = { "Nor Azlina binti Hassan", "Gopal a/l Muniandy", "Wong Siew Mei" };
        // The index gives the code: i = 0 makes D01 and i = 2 makes D03, matched with the name at
        // the same place in the array.
        for (int i = 0; i < 3; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("D0%1").arg(i + 1);
            seed.Employee(e);
            // The name is written by an update once the seed has stored the employee, with the
            // text bound as a parameter so that no quoting is needed.
            seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ? WHERE Code = ?"), { TVariant(QString::fromUtf8(names[i])), TVariant(e.Code) });
        }
        // D04 is employed but the run missed him.
        TPayrollSeed::TEmployee missed;
        missed.Code = QStringLiteral("D04");
        seed.Employee(missed);
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Lim Mei Ling' WHERE Code = 'D04'"));
        TDirectRun run;
        run.Year = 2024;
        run.Month = 3;
        // D04 is stored above but left out of this list; the missing-employee test depends on
        // that. MonthEnd is not set here, and the default gives the month-end run whose dialog
        // that test expects.
        run.Employees = { QStringLiteral("D01"), QStringLiteral("D02"), QStringLiteral("D03") };
        run.Description = QStringLiteral("March 2024");
        Run = DirectRunPay(seed.Db, run);
    }
    // Signs in before each test and publishes the result program-wide. The broker is built on the
    // session, so the session must exist first. The administrator is created only when the company
    // has no users yet, because the company is kept from one test to the next.
    void SetUp() override
    {
        const IDBConnectionPtr db = TTestCompany::Current().Db();
        if (!TAppSignIn::HasUsers(db))
            TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        const auto session = TAppSignIn::SignIn(db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(db, session));
        TPayrollCloudClaims::SetCurrent(std::make_shared<TUnlinkedCloud>());
    }
    // Clears the program-wide state in the reverse order of SetUp: the broker goes before the
    // session it was built on. This also drops a broker that a test put in place of the usual one.
    void TearDown() override
    {
        TPayrollCloudClaims::SetCurrent(nullptr);
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    // Reads the stored mark, not the list's. The mask keeps one bit of StateSet, so the answer is
    // 128 or 0 and not 1: a StateSet of 129 gives 128, and a null counts as 0. The employee must
    // have a row in the run, as the first field is read without asking whether there is one.
    static int Finalized(const char* code)
    {
        return TTestCompany::Current()
            .Db()
            ->Open(QStringLiteral("SELECT BIN_AND(COALESCE(StateSet, 0), 128) FROM PT_INFO WHERE PRKey = ? AND Employee = ?"), { TVariant(Run), TVariant(QLatin1String(code)) })
            ->Field(0)
            ->AsInteger();
    }
    // The statement must hold exactly one placeholder, which is bound to the shared run's key, and
    // its first column is the answer. A COUNT(*) yields a row even when nothing matches, so zero
    // comes back as 0.
    static int64_t Count(const char* sql)
    {
        return TTestCompany::Current().Db()->Open(QLatin1String(sql), { TVariant(Run) })->Field(0)->AsInt64();
    }
    // Ticks exactly the codes among the dialog's candidates; whether each
    // was offered.
    static bool Pick(QDialog& dialog, const QStringList& codes)
    {
        // A dialog of another type is refused with false, which a handler can pass on as Cancel.
        auto* add = dynamic_cast<TfmPayrollProcessor_AddEmp*>(&dialog);
        if (!add)
            return false;
        TGridModel* model = add->Frame()->Model();
        int offered = 0;
        for (int row = 0; row < model->RowCount(); ++row) {
            const bool pick = codes.contains(model->Value(row, QStringLiteral("Code")).AsString());
            // The bool adds 0 or 1. Every row is written, so a row ticked beforehand and not asked
            // for is unticked. With codes { D04 } over candidates D03 and D04, D03 is cleared, D04
            // is ticked and offered ends at 1.
            offered += pick;
            model->SetValue(row, model->ColumnOf(QStringLiteral("Selected")), TVariant(pick));
        }
        // True when as many rows matched as codes were asked for. An empty list gives 0 == 0,
        // hence true with nothing ticked, which is how the empty pick is made.
        return offered == codes.size();
    }
    // The key of the March run, set once in SetUpTestSuite. It is static because gtest makes a new
    // fixture object for each test while the run is shared.
    static inline int64_t Run = 0;
    // New with each fixture object, so Texts() starts empty in every test; the tests that expect
    // an exact number of messages count on that.
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    // Must stay below Dialogs: members are initialised in the order they are declared, so the
    // override receives a finished object, and it is destroyed before this reference to the
    // dialogs is.
    TDialogsOverride Scope { Dialogs };
};

// These are static functions, so no document is opened. Month 12 matters only with the month-end
// flag: the same 12 without it gives the frequency page.
TEST_F(PayrollDocument, TheWelcomeChoiceFollowsTheKindOfRun)
{
    EXPECT_EQ(TPayrollPresenter::WelcomeFormID(true, 12), "PaySheet.Index.YearEnd.Form");
    EXPECT_EQ(TPayrollPresenter::WelcomeFormID(true, 11), "PaySheet.Index.MonthEnd.Form");
    EXPECT_EQ(TPayrollPresenter::WelcomeFormID(false, 12), "PaySheet.Index.Frequency.Form");
    // The attribute takes the finalized state as an addition of 2 to the 1 of a plain row. Setting
    // it twice changes nothing (3 stays 3), and clearing it returns 3 to 1 and leaves 1 alone.
    EXPECT_EQ(TPayrollPresenter::GetAttr(1, true), 3);
    EXPECT_EQ(TPayrollPresenter::GetAttr(3, true), 3);
    EXPECT_EQ(TPayrollPresenter::GetAttr(3, false), 1);
    EXPECT_EQ(TPayrollPresenter::GetAttr(1, false), 1);
}

// The document opens on its welcome page over the run's employees; a pay
// sheet opens once; finalizing marks the row and the run, all or none.
TEST_F(PayrollDocument, PagesOpenOnceAndFinalizingMarksTheEmployees)
{
    // The test owns the form; the presenter only works on it.
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("PayrollDocument"));
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    // The title joins the run's description and its period, with the month padded to two digits.
    EXPECT_EQ(form->windowTitle(), "March 2024 [Period: 03 / 2024]");
    // An ASSERT, because the next line takes the first page and needs one to be there.
    ASSERT_EQ(document->DockSite().Pages().size(), 1);
    EXPECT_EQ(document->DockSite().Find(document->DockSite().Pages().front())->findChildren<QPushButton*>().size(), 9);
    ASSERT_EQ(document->Employees()->RowCount(), 3);
    // 1 stands for an employee who is in the run and not finalized.
    for (const char* code : { "D01", "D02", "D03" })
        EXPECT_EQ(document->AttrOf(QLatin1String(code)), 1) << code;

    document->OpenPaySheet(QStringLiteral("D02"));
    document->OpenPaySheet(QStringLiteral("D02"));
    document->ShowWelcome();
    // The second request for D02 and the one for the welcome page turn to pages already open, so
    // the count is the welcome page plus D02.
    EXPECT_EQ(document->DockSite().Pages().size(), 2);

    // Both sides are checked: the list's attribute goes from 1 to 3 and the stored mark from 0 to
    // 128.
    document->Finalize({ QStringLiteral("D01") }, true);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D01")), 3);
    EXPECT_EQ(Finalized("D01"), 128);
    // One unknown employee refuses the request: none is finalized.
    try {
        // D03 is valid and stands first in the request, so marking one by one would have changed
        // him before NOPE was reached. The checks after the catch show that neither the run nor
        // the list has him marked.
        document->Finalize({ QStringLiteral("D03"), QStringLiteral("NOPE") }, true);
        FAIL() << "the request was taken";
    } catch (const EUserError& e) {
        // The message has to name the code that was refused, not just say that something was.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("NOPE"))) << e.what();
    }
    EXPECT_EQ(Finalized("D03"), 0);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D03")), 1);

    document->DockSite().Activate(QStringLiteral("D02"));
    // The form is shown before the columns are measured, because the layout gives the table its
    // real width only then.
    form->show();
    TOffscreenKit::SavePng(form, QStringLiteral("Payroll.Document.March2024"));
    // The list's columns fill its width: no empty strip beside the names.
    const QTableView* table = form->findChild<TGridView*>(QStringLiteral("gv"))->Table();
    int used = 0;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        if (!table->isColumnHidden(c))
            used += table->columnWidth(c);
    // The sum has to match exactly: less would leave a strip at the right, more would make the
    // list scroll sideways. Hidden columns are left out of it.
    EXPECT_EQ(used, table->viewport()->width());
    // Takes the mark back, as later tests expect D01 to be in the run and not finalized.
    document->Finalize({ QStringLiteral("D01") }, false);
    EXPECT_EQ(Finalized("D01"), 0);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D01")), 1);
    // Close comes before the delete: the shared pointer keeps the presenter alive until the end of
    // the test, longer than the form it works on.
    document->Close();
    delete form;
}

// The list's highlight follows the page shown: a pay sheet opened from the
// list and one turned to by its tab highlight that employee alone; the
// welcome page leaves the highlight where it was.
TEST_F(PayrollDocument, TheListsHighlightFollowsThePaySheetShown)
{
    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    form->resize(1280, 800);
    form->show();
    auto* grid = form->findChild<TGridView*>(QStringLiteral("gv"));
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("DockSite"));
    ASSERT_TRUE(grid && tabs);
    // Looks the row up by code, so the test does not depend on the order of the list; -1 when the
    // code is not there.
    const auto rowOf = [&](const QString& code) {
        for (int r = 0; r < grid->Model()->RowCount(); ++r)
            if (grid->Model()->Value(r, QStringLiteral("Code")).AsString() == code)
                return r;
        return -1;
    };
    // Puts the selected rows and the current row into one text, as a table keeps the two apart and
    // either could lag behind. D01 and D03 selected with D03 current would read "D01,D03 (current
    // D03)", which no step accepts.
    const auto highlighted = [&] {
        QStringList codes;
        for (int r : grid->SelectedRows())
            codes << grid->Model()->Value(r, QStringLiteral("Code")).AsString();
        const int current = grid->CurrentRow();
        return QStringLiteral("%1 (current %2)")
            .arg(codes.join(u','), current < 0 ? QString() : grid->Model()->Value(current, QStringLiteral("Code")).AsString());
    };
    // The steps run in order and each starts from what the one before left. The first two open the
    // pages that the later ones turn to, and the welcome step expects D01 only because D01's tab
    // was shown just before it.
    const struct {
        const char* Checks;
        bool Open; // a double click on the employee's row, else a click on his page's tab
        const char* Page; // nullptr: the welcome page
        const char* Highlighted;
    } steps[] = {
        { "D01 opened from the list", true, "D01", "D01 (current D01)" },
        { "D03 opened from the list", true, "D03", "D03 (current D03)" },
        { "D01's tab turned to", false, "D01", "D01 (current D01)" },
        { "the welcome page turned to", false, nullptr, "D01 (current D01)" },
        { "D03's tab turned to", false, "D03", "D03 (current D03)" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Checks);
        if (step.Open) {
            const QModelIndex index = grid->Model()->index(rowOf(QLatin1String(step.Page)), 1);
            // Emitting doubleClicked by hand does not move the selection as a real mouse press
            // would, so the current row and the selected row are set first.
            grid->Table()->setCurrentIndex(index);
            grid->SelectRows({ index.row() });
            emit grid->Table()->doubleClicked(index);
        } else {
            // The place of a page in Pages() is used as its tab's index. The welcome page was
            // opened first, so it is taken as the front one.
            const int page = int(document->DockSite().Pages().indexOf(step.Page ? QString::fromLatin1(step.Page) : document->DockSite().Pages().front()));
            // indexOf gives -1 for a page that is not open, and a tab bar would not turn to that.
            ASSERT_GE(page, 0);
            tabs->tabBar()->setCurrentIndex(page);
        }
        // Lets queued events run before the highlight is read.
        TOffscreenKit::ProcessEvents();
        EXPECT_EQ(highlighted(), QString::fromLatin1(step.Highlighted));
    }
    TOffscreenKit::SavePng(form, QStringLiteral("Payroll.Document.HighlightFollowsTab"));
    document->Close();
    delete form;
}

// A declined delete changes nothing; a confirmed one takes the employee out
// of the run and the list, closes his page and says so.
TEST_F(PayrollDocument, DeletingAnEmployeeTakesHimOutOfTheRun)
{
    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    // Opened first so that the delete has a page to close.
    document->OpenPaySheet(QStringLiteral("D03"));
    // Answers are laid ready before the call that asks, since the question is put and answered
    // inside Delete.
    Dialogs->Answer(qb_No);
    document->Delete({ QStringLiteral("D03") });
    EXPECT_EQ(document->Employees()->RowCount(), 3);
    Dialogs->Answer(qb_Yes);
    // This delete is not undone: from here on the shared run is without D03.
    document->Delete({ QStringLiteral("D03") });
    // -1 means that the list has no such employee, as distinct from 1 for one not finalized.
    EXPECT_EQ(document->AttrOf(QStringLiteral("D03")), -1);
    EXPECT_FALSE(document->DockSite().Pages().contains(QStringLiteral("D03")));
    // The last text is the report of success, which comes after the question.
    EXPECT_EQ(Dialogs->Texts().back(), "Delete done.");
    EXPECT_EQ(TTestCompany::Current().Db()->Open(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ? AND Employee = 'D03'"), { TVariant(Run) })
                  ->Field(0)
                  ->AsInteger(),
        0);
    document->Close();
    delete form;
}

// The month-end run's dialog offers the employees the run missed (not
// those in it); Cancel and an empty pick write nothing; D04 picked is paid
// into the same run and listed. Two requests that both picked him (two users
// at once) leave him in the run once.
TEST_F(PayrollDocument, ProcessMissingEmployeeAddsThePickedEmployeesToTheRun)
{
    // The month-end flag decides first: with it a WEEKLY code makes no difference, without it the
    // same code leads to the frequency dialog.
    EXPECT_EQ(TPayrollPresenter::AddEmployeeFormID(true, QStringLiteral("WEEKLY")), "Payroll.Processor.AddEmp.MonthEnd.Form");
    EXPECT_EQ(TPayrollPresenter::AddEmployeeFormID(false, QStringLiteral("WEEKLY")), "Payroll.Processor.AddEmp.Freq.Form");
    EXPECT_EQ(TPayrollPresenter::AddEmployeeFormID(false, QString()), "Payroll.Processor.AddEmp.AdHoc.Form");

    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    // Taken from the list and not written as a number, since the delete test before this one has
    // changed it.
    const int before = document->Employees()->RowCount();
    ASSERT_EQ(document->AttrOf(QStringLiteral("D04")), -1);
    // Counts over the whole run while D04 is not yet in it; they are compared after the cancelled,
    // the empty and the real add.
    const int64_t infos = Count("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?");
    const int64_t trans = Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ?");

    QStringList offered;
    // The handler is found by the dialog's object name, and its result closes the dialog: false is
    // Cancel, true is OK. A handler is set before each call below, as each call plays another
    // part.
    Dialogs->OnDialog(QStringLiteral("fmPayrollProcessor_AddEmp_MonthEnd"), [&](QDialog& dialog) {
        auto* add = dynamic_cast<TfmPayrollProcessor_AddEmp*>(&dialog);
        // The test of add stands in the loop's condition, so a dialog of another type offers
        // nobody and the check for D04 below fails instead of a null being used.
        for (int row = 0; add && row < add->Frame()->Model()->RowCount(); ++row)
            offered << add->Frame()->Model()->Value(row, QStringLiteral("Code")).AsString();
        EXPECT_EQ(dialog.windowTitle(), "Final Payroll Process");
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lbMonth"))->text(), "3");
        return false;
    });
    document->AddMissingEmployees();
    EXPECT_TRUE(offered.contains(QStringLiteral("D04")));
    // D03 is not among these: the delete test took him out of the run, so he is no longer one of
    // those in it.
    for (const char* code : { "D01", "D02" })
        EXPECT_FALSE(offered.contains(QLatin1String(code))) << code;
    // Pick with no codes unticks every row and still returns true, so this dialog is confirmed
    // with nobody chosen, unlike the cancelled one before it.
    Dialogs->OnDialog(QStringLiteral("fmPayrollProcessor_AddEmp_MonthEnd"), [](QDialog& dialog) { return Pick(dialog, {}); });
    document->AddMissingEmployees();
    // One comparison covers both calls above, the cancelled and the empty one: neither may have
    // added a row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?"), infos);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ?"), trans);

    Dialogs->OnDialog(QStringLiteral("fmPayrollProcessor_AddEmp_MonthEnd"), [](QDialog& dialog) {
        if (!Pick(dialog, { QStringLiteral("D04") }))
            return false;
        dialog.show();
        TOffscreenKit::SavePng(&dialog, QStringLiteral("Payroll.Processor.AddEmp.MonthEnd"), dialog.size());
        return true;
    });
    // Must be filled and ticked before the add below: once D04 is in the run he is no longer a
    // candidate and Pick would return false.
    TfmPayrollProcessor_AddEmp_MonthEnd second;
    second.SetPayrollKey(Run);
    ASSERT_TRUE(Pick(second, { QStringLiteral("D04") }));
    // Lays ready four Yes answers for the questions the add may put; how many are used is not
    // checked.
    for (int i = 0; i < 4; ++i)
        Dialogs->Answer(qb_Yes);
    document->AddMissingEmployees();
    EXPECT_EQ(document->Employees()->RowCount(), before + 1);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D04")), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ? AND Employee = 'D04'"), 1);
    // Kept for the end of the test, where computing him a second time must give the same number of
    // rows and not twice as many.
    const int64_t paid = Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'D04'");
    EXPECT_GT(paid, 0);
    // trans was counted over the whole run before D04 joined, so the rows of the others must still
    // come to that number: adding him neither recomputes them into more rows nor drops one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee <> 'D04'"), trans);

    // Now he is in the run: the dialog no longer offers him.
    offered.clear();
    Dialogs->OnDialog(QStringLiteral("fmPayrollProcessor_AddEmp_MonthEnd"), [&](QDialog& dialog) {
        auto* add = dynamic_cast<TfmPayrollProcessor_AddEmp*>(&dialog);
        for (int row = 0; add && row < add->Frame()->Model()->RowCount(); ++row)
            offered << add->Frame()->Model()->Value(row, QStringLiteral("Code")).AsString();
        return false;
    });
    document->AddMissingEmployees();
    EXPECT_FALSE(offered.contains(QStringLiteral("D04")));

    // A second user's dialog, opened before the add, picked him too; its
    // request computes him again into the run, where he stays once.
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Processor.OPF"));
    const IBOPtr request = binding->Append();
    // Copies the second dialog's choices into the request. Nothing is computed until Save, so the
    // two checks between them read what is about to be sent.
    second.VisitBO(*request);
    ASSERT_EQ(dynamic_cast<IBO_PayrollProcessor&>(*request).GetPRKey(), Run);
    ASSERT_EQ(dynamic_cast<IBO_PayrollProcessor&>(*request).GetEmployeeList(), QStringList({ "D04" }));
    binding->Save();
    // One row in the run and as many transactions as after the first add: the second request
    // replaces his figures and does not add to them.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ? AND Employee = 'D04'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'D04'"), paid);
    document->Close();
    delete form;
}

// The list's popup acts on the codes selected when it opened; its items are
// made afresh each time.
TEST_F(PayrollDocument, TheListsPopupDeletesFinalizesAndShowsTheWelcomePage)
{
    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    QMenu menu;
    // Filled twice on purpose: the list compared below has six entries, and a menu that was not
    // emptied first would show twelve.
    document->Controller().GetPopupMenu({ QStringLiteral("D02") }, menu);
    document->Controller().GetPopupMenu({ QStringLiteral("D02") }, menu);
    // Each item is written as its object name and its text, with "-" for a separator, so one
    // comparison covers names, wording and order.
    QStringList items;
    for (QAction* a : menu.actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->text());
    EXPECT_EQ(items, QStringList({ "Delete=Delete Paysheet", "-", "MarkFinalize=Mark Finalize", "CancelFinalize=Cancel Finalize", "-", "ShowWelcome=Show Welcome" }));
    // Finds an action among the menu's children by object name, so a change of wording does not
    // break the steps below.
    const auto item = [&](const char* name) { return menu.findChild<QAction*>(QLatin1String(name)); };

    item("MarkFinalize")->trigger();
    EXPECT_EQ(Finalized("D02"), 128);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D02")), 3);
    item("CancelFinalize")->trigger();
    EXPECT_EQ(Finalized("D02"), 0);
    EXPECT_EQ(document->AttrOf(QStringLiteral("D02")), 1);
    // Had the delete gone on after No, the last text would be its closing message and not the
    // question, and D02 would be gone from the list.
    Dialogs->Answer(qb_No);
    item("Delete")->trigger();
    EXPECT_EQ(Dialogs->Texts().back(), "Delete employee processed payroll ?");
    EXPECT_EQ(document->AttrOf(QStringLiteral("D02")), 1);

    // The name is kept before the page is closed, so the test can tell that the same page comes
    // back. No pay sheet was opened here, so closing it leaves no page at all.
    const QString welcome = document->DockSite().Pages().front();
    document->DockSite().ClosePage(welcome);
    ASSERT_TRUE(document->DockSite().Pages().isEmpty());
    item("ShowWelcome")->trigger();
    EXPECT_EQ(document->DockSite().Pages(), QStringList({ welcome }));
    document->Close();
    delete form;
}

// A finalize the company refuses for the signed-in user is told in its
// words, once, and neither the run nor the list marks anybody.
TEST_F(PayrollDocument, AFinalizeRefusedForTheUserIsToldAndMarksNobody)
{
    const IDBConnectionPtr db = TTestCompany::Current().Db();
    // A view over the employees that holds D01 alone; D02, whom the cases below try to finalize,
    // is outside it. CREATE OR ALTER lets the statement run again where the view is already there.
    db->ExecuteDDL(QStringLiteral("CREATE OR ALTER VIEW V_DOCUMENT_D01 AS SELECT * FROM HR_EMP WHERE Code = 'D01'"));
    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    // Has the same empty rights as the session of the first case but passes true as well, and with
    // it the request gets past the check for opening payroll. The refusal then comes from the
    // view.
    const auto restricted = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
    TSQLRelationMap views;
    // For this session HR_EMP is read through the view, which makes D02 an employee it may not
    // work with.
    views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_DOCUMENT_D01"));
    restricted->SetViews(views);
    const struct {
        const char* Checks;
        TDataSnapSessionPtr Session;
        const char* Told;
    } cases[] = {
        { "no right to open payroll", std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>()), "You have no right to Open Payroll" },
        { "another's employee", restricted,
            "Some of the employees chosen are not employees you may work with: no employee's finalized mark was changed." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        // Only the broker changes; the document was opened under the administrator and stays open.
        // The finalize must therefore use the broker current at the time of the request. TearDown
        // clears the last one.
        TAppSession::SetBroker(TDataSnapBroker::New(db, c.Session));
        QMenu menu;
        document->Controller().GetPopupMenu({ QStringLiteral("D02") }, menu);
        // The messages of both cases gather in one list, so the count before the action shows that
        // exactly one was added.
        const size_t told = Dialogs->Texts().size();
        menu.findChild<QAction*>(QStringLiteral("MarkFinalize"))->trigger();
        ASSERT_EQ(Dialogs->Texts().size(), told + 1);
        EXPECT_EQ(Dialogs->Texts().back(), QLatin1String(c.Told));
        EXPECT_EQ(Finalized("D02"), 0);
        EXPECT_EQ(document->AttrOf(QStringLiteral("D02")), 1);
    }
    document->Close();
    delete form;
}

// A pay sheet saved with its finalized flag changed: the list's row shows
// it at once; the stored run says the same.
TEST_F(PayrollDocument, SavingAPaySheetShowsItsFinalizedFlagInTheList)
{
    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    document->OpenPaySheet(QStringLiteral("D02"));
    // A pay sheet's page is found by the employee's code.
    const IMVPPresenterPtr sheet = document->DockSite().FindPresenter(QStringLiteral("D02"));
    ASSERT_TRUE(sheet);
    const IMVPCommandPtr edit = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"));
    const IMVPCommandPtr save = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save"));
    ASSERT_TRUE(edit && save);
    // The selection of the save command is the object the sheet edits, so setting a field in its
    // D_PT_Info part stands for a change made on the screen.
    const IBOPtr info = Supports<IBO>(save->GetSelection())->Find(QStringLiteral("D_PT_Info"));
    ASSERT_TRUE(info);
    // The second pass takes back what the first one set, leaving D02 not finalized for the tests
    // that follow.
    for (const bool finalized : { true, false }) {
        // Edit is needed in each pass, since a save ends the editing.
        edit->Execute();
        info->SetFieldValue(QStringLiteral("Finalize"), TVariant(finalized));
        save->Execute();
        // A save that went through leaves nothing to save and so disables its command; a refused
        // one would leave it enabled, and the messages shown are then printed with the failure.
        EXPECT_FALSE(save->IsEnabled()) << Dialogs->Texts().join(u'|').toStdString();
        EXPECT_EQ(document->AttrOf(QStringLiteral("D02")), finalized ? 3 : 1) << finalized;
        EXPECT_EQ(Finalized("D02"), finalized ? 128 : 0) << finalized;
    }
    document->Close();
    delete form;
}

// Closing asks about a pay sheet with changes not saved: Cancel keeps the
// window, No drops the changes, Yes saves them; a refused save keeps it.
TEST_F(PayrollDocument, ClosingAsksAboutPaySheetsNotSaved)
{
    auto* form = new QWidget;
    auto document = std::make_shared<TPayrollPresenter>(form, Run);
    document->OpenPaySheet(QStringLiteral("D01"));
    const IMVPPresenterPtr sheet = document->DockSite().FindPresenter(QStringLiteral("D01"));
    ASSERT_TRUE(sheet);
    bool refuse = false;
    std::shared_ptr<TSheetCommand> save, cancel;
    // The save sets its own enabled state to refuse: with true it stays enabled, as if the changes
    // were still there. save is captured by reference because it is not yet assigned when the
    // lambda is made; this also keeps the command from owning itself.
    save = std::make_shared<TSheetCommand>(QStringLiteral("Entry.Save"), [&] { save->SetEnabled(refuse); });
    // Dropping the changes leaves nothing to save, so it is the save that gets disabled here, not
    // the cancel.
    cancel = std::make_shared<TSheetCommand>(QStringLiteral("Entry.Cancel"), [&] { save->SetEnabled(false); });
    // The document works with a sheet through its commands, so adding these two is enough for the
    // closing to use them. The new save starts enabled, which makes the sheet count as changed
    // from the outset.
    sheet->GetCommands().Add(save);
    sheet->GetCommands().Add(cancel);
    form->show();

    Dialogs->Answer(qb_Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().back(), "Do you want to save changes?");
    EXPECT_EQ(Dialogs->Asked().back().Buttons, qb_Yes | qb_No | qb_Cancel);
    // A sum of zero shows that Cancel ran neither of the two commands.
    EXPECT_EQ(save->Runs + cancel->Runs, 0);

    // CanClose puts the question without closing the window, so the form is still there for the
    // Yes cases below.
    Dialogs->Answer(qb_No);
    EXPECT_TRUE(document->CanClose());
    EXPECT_EQ(cancel->Runs, 1);
    EXPECT_EQ(save->Runs, 0);
    // Saved or without changes, it asks nothing more.
    EXPECT_TRUE(document->CanClose());
    // Two texts so far, one for the Cancel and one for the No; the second call to CanClose added
    // none.
    EXPECT_EQ(Dialogs->Texts().size(), 2);

    // Makes the sheet count as changed again, this time with a save that will be refused.
    save->SetEnabled(true);
    refuse = true;
    Dialogs->Answer(qb_Yes);
    // The save ran but is still enabled afterwards, and that is what keeps the window open.
    EXPECT_FALSE(document->CanClose());
    refuse = false;
    Dialogs->Answer(qb_Yes);
    EXPECT_TRUE(form->close());
    // One refused save and one that went through.
    EXPECT_EQ(save->Runs, 2);
    document->Close();
    delete form;
}

// The frequency dialog writes the run's frequency, sequence and statutory
// switches, and the fixed items of its sequence as the frequency sets them:
// all on once the sequence is gone from the frequency.
TEST_F(PayrollDocument, TheFrequencyDialogWritesItsSequencesFixedItems)
{
    const IDBConnectionPtr db = TTestCompany::Current().Db();
    // A run of its own, in April, so the shared March run is not touched.
    TDirectRun run;
    run.Year = 2024;
    run.Month = 4;
    run.MonthEnd = false;
    run.DayTo = 15;
    run.Frequency = QStringLiteral("----");
    run.Employees = { QStringLiteral("D01") };
    run.Description = QStringLiteral("April 2024 first half");
    const int64_t key = DirectRunPay(db, run);
    EXPECT_EQ(TPayrollPresenter::AddEmployeeFormID(false, QStringLiteral("----")), "Payroll.Processor.AddEmp.Freq.Form");

    TfmPayrollProcessor_AddEmp_Freq dialog;
    // Loads the run's values into the dialog, the frequency and its sequence among them; the
    // labels below are read from there.
    dialog.SetPayrollKey(key);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lbFrequency"))->text(), "----");
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lbFreqSeq"))->text(), "1");
    // Each call makes a new request and lets the dialog fill it. The binding is returned with the
    // object so that it lives as long as the checks do. Save is not called, so nothing is paid.
    const auto request = [&] {
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Processor.OPF"));
        const IBOPtr bo = binding->Append();
        dialog.VisitBO(*bo);
        return std::make_pair(binding, std::dynamic_pointer_cast<IBO_PayrollProcessor>(bo));
    };
    // Changed after the dialog was loaded, and the first request still shows deductions off: the
    // switches are read from the frequency when the request is filled, not when the dialog opens.
    db->Execute(QStringLiteral("UPDATE PR_FR_DTL SET CalcDeduction = 0 WHERE Code = '----' AND Seq = 1"));
    const auto [b1, first] = request();
    // The cast in the lambda gives null for an object of another kind, and the lines below would
    // use it.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPRKey(), key);
    EXPECT_EQ(first->GetFreqCode(), "----");
    EXPECT_EQ(first->GetFreqSeq(), 1);
    EXPECT_FALSE(first->GetFreqIsMonthEnd());
    // 15 is the DayTo the run was made with.
    EXPECT_EQ(first->GetFreqCalcDateTo().Day(), 15);
    EXPECT_TRUE(first->GetFreqCalcFixedAllowance());
    EXPECT_FALSE(first->GetFreqCalcFixedDeduction());
    EXPECT_TRUE(first->GetFreqCalcFixedTaxBenefit());
    // Moves the row away, so a look-up of sequence 1 finds nothing. The row still holds deductions
    // off, yet the second request has them on: the value comes from the default and not from the
    // row.
    db->Execute(QStringLiteral("UPDATE PR_FR_DTL SET Seq = 99 WHERE Code = '----' AND Seq = 1"));
    const auto [b2, second] = request();
    // Put back straight after the request and before the checks, so the sequence is in place again
    // whatever they find. The row is found by the 99 it was given above.
    db->Execute(QStringLiteral("UPDATE PR_FR_DTL SET Seq = 1, CalcDeduction = 1 WHERE Code = '----' AND Seq = 99"));
    EXPECT_TRUE(second->GetFreqCalcFixedAllowance());
    EXPECT_TRUE(second->GetFreqCalcFixedDeduction());
    EXPECT_TRUE(second->GetFreqCalcFixedTaxBenefit());
    dialog.show();
    TOffscreenKit::SavePng(&dialog, QStringLiteral("Payroll.Processor.AddEmp.Freq"), dialog.size());
}

// The ad hoc dialog turns every pending kind off (an item dialog chosen
// with its radio buttons would turn its kinds on; this build has none, and
// says so) and writes the run's EPF option.
TEST_F(PayrollDocument, TheAdHocDialogLeavesThePendingKindsOff)
{
    TDirectRun run;
    run.Year = 2024;
    run.Month = 5;
    run.MonthEnd = false;
    run.DayTo = 10;
    run.Frequency = QString();
    run.Employees = { QStringLiteral("D01") };
    run.Description = QStringLiteral("May 2024 bonus");
    // Another run of its own; its key is used for the dialog, the request and the stored option
    // below.
    const int64_t key = DirectRunPay(TTestCompany::Current().Db(), run);

    TfmPayrollProcessor_AddEmp_AdHoc dialog;
    dialog.SetPayrollKey(key);
    EXPECT_EQ(dialog.windowTitle(), "Ad Hoc Payroll Process");
    auto* items = dialog.findChild<QRadioButton*>(QStringLiteral("rbBonusAllowance"));
    ASSERT_TRUE(items);
    // The button for the items is usable only while its kind is chosen, so it starts disabled and
    // follows the click below.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("rbBonusAllowanceItems"))->isEnabled());
    // click() sends the same signals as a user's click, so it also opens the item dialog.
    items->click();
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("rbBonusAllowanceItems"))->isEnabled());
    // The item dialog is shown (and cancelled: nothing ticked in it).
    EXPECT_EQ(Dialogs->DialogsShown().back(), "fmPayrollProcessor_Advance_Pending_Auto");

    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Processor.OPF"));
    const IBOPtr bo = binding->Append();
    // Fills the request from the dialog without saving it, so the run stays as it was made.
    dialog.VisitBO(*bo);
    auto& request = dynamic_cast<IBO_PayrollProcessor&>(*bo);
    EXPECT_EQ(request.GetPRKey(), key);
    EXPECT_FALSE(request.GetFreqIsMonthEnd());
    // The radio button was clicked, yet all twelve switches must be off, because the item dialog
    // ended with nothing ticked.
    for (bool on : { request.GetFreqCalcWages(), request.GetFreqCalcAllowance(), request.GetFreqCalcOT(), request.GetFreqCalcClaim(),
             request.GetFreqCalcBonus(), request.GetFreqCalcLoan(), request.GetFreqCalcDeduction(), request.GetFreqCalcTaxBenefit(),
             request.GetFreqCalcTaxDeduction(), request.GetFreqCalcFixedWages(), request.GetFreqCalcFixedAllowance(), request.GetFreqCalcUnpaidLeave() })
        EXPECT_FALSE(on);
    // The expected value comes from the stored run and not from a constant. Only the low four bits
    // are the option: a stored 0x12 would give 2.
    const int option = TTestCompany::Current().Db()->Open(QStringLiteral("SELECT ContribAttrEx FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(key) })->Field(0)->AsInteger();
    EXPECT_EQ(request.GetFreqEPFOption(), option & 0x0F);
    dialog.show();
    TOffscreenKit::SavePng(&dialog, QStringLiteral("Payroll.Processor.AddEmp.AdHoc"), dialog.size());
}

} // namespace

namespace {

// The opening balances of 2023 and 2024: D01 has one row in 2023 only.
TEST_F(PayrollDocument, TheOpeningBrowserMarksEmployeesWithBalancesOfTheYear)
{
    // The key is drawn from the table's own sequence, so the row cannot clash with one already
    // numbered by it.
    TTestCompany::Current().Db()->Execute(
        QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, 2023, 'D01', 'PC', NULL, 10)"),
        { TVariant(TTestCompany::Current().Db()->NextValue(QStringLiteral("PT_TRANS_OB"))) });
    auto* form2023 = new QWidget;
    auto y2023 = std::make_shared<TPayrollTrans_Opening_Presenter>(form2023, 2023);
    EXPECT_EQ(form2023->windowTitle(), "Payroll Opening - 2023");
    // Here 1 means that the employee has balances in the year and 0 that he has none; this differs
    // from the payroll document, where 1 is an employee not finalized.
    EXPECT_EQ(y2023->AttrOf(QStringLiteral("D01")), 1);
    EXPECT_EQ(y2023->AttrOf(QStringLiteral("D02")), 0);
    auto* form2024 = new QWidget;
    auto y2024 = std::make_shared<TPayrollTrans_Opening_Presenter>(form2024, 2024);
    // The same employee has 0 in the other year, which shows that the year given to the presenter
    // limits what is marked.
    EXPECT_EQ(y2024->AttrOf(QStringLiteral("D01")), 0);
    y2023->Open(QStringLiteral("D01"));
    y2023->Open(QStringLiteral("D01"));
    // Opening him twice gives one page, and there is no welcome page beside it.
    ASSERT_EQ(y2023->DockSite().Pages(), QStringList({ "D01" }));
    form2023->show();
    TOffscreenKit::SavePng(form2023, QStringLiteral("Payroll.Opening.2023"));
    // As with the payroll document, each presenter is closed before its form is deleted.
    y2023->Close();
    y2024->Close();
    delete form2023;
    delete form2024;
}

// A run's window and a report over the run, as documents of the program's
// window, while the run is taken apart elsewhere: a pay sheet whose
// employee another user took out of the run is not edited (saving it
// would write nothing), and tells why; the run deleted from another
// screen, its window told so as it comes to the front and gone, and the
// report's process box no longer holding the run.
TEST_F(PayrollDocument, ARunTakenApartElsewhereIsToldAndNoLongerOffered)
{
    const IDBConnectionPtr db = TTestCompany::Current().Db();
    TDirectRun run;
    run.Year = 2024;
    run.Month = 5;
    run.Employees = { QStringLiteral("D01"), QStringLiteral("D02") };
    run.Description = QStringLiteral("May 2024");
    // A separate run, since this test deletes it whole.
    const int64_t key = DirectRunPay(db, run);

    QMdiArea area;
    area.setViewMode(QMdiArea::TabbedView);
    area.resize(TOffscreenKit::CaptureSize);
    area.show();
    TMDIDocumentHost host(&area);
    TAppDocuments::SetCurrent(std::make_shared<TAppDocuments_MDI>(host));
    // Runs also when a failed ASSERT leaves the test early. It is declared after the area and the
    // host, so the program's documents are reset before those two are destroyed.
    const auto restore = qScopeGuard([] { TAppDocuments::SetCurrent(nullptr); });
    // The window and its presenter are held here by plain pointers that own nothing. They must not
    // be used after the window is brought to the front below, because that closes it.
    QWidget* window = TPayrollPresenter::OpenDocument(key);
    TPayrollPresenter* document = TPayrollPresenter::Of(window);
    ASSERT_TRUE(document);
    document->OpenPaySheet(QStringLiteral("D02"));
    const IMVPPresenterPtr sheet = document->DockSite().FindPresenter(QStringLiteral("D02"));
    ASSERT_TRUE(sheet);
    const IMVPCommandPtr edit = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Edit"));
    const IMVPCommandPtr save = PaySheetEntryCommand(sheet, QStringLiteral("Entry.Save"));
    ASSERT_TRUE(edit && save);

    // Another user's program takes D02 out of the run.
    const IBOBindingPtr single = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Delete.Single.Employee.OPF"));
    // The parameters name the row, Load reads it, Delete marks it and Save carries it out, so the
    // order matters. The open window has no part in this.
    single->Params().Set(QStringLiteral("PRKey"), TVariant(key));
    single->Params().Set(QStringLiteral("Employee"), TVariant(QStringLiteral("D02")));
    single->Load();
    single->Delete();
    single->Save();
    // The sheet finds that its employee is gone when editing is asked for: it stays out of
    // editing, so the save stays disabled, and one message gives the reason.
    edit->Execute();
    EXPECT_FALSE(save->IsEnabled()) << "still in Browse";
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_PaySheetGone, { QStringLiteral("D02") }));

    const auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("PRKey"), TValueInt64::New(key));
    TReportWindow* report = TReportWindow::NewReportWindow(QStringLiteral("{533B1B19-8F34-407C-8AD0-E680EE982896}"), TSetup_Payroll::NewReport_Payroll_Summary(), params);
    TOffscreenKit::ProcessEvents();
    auto* process = report->findChild<TMultiLookupEdit*>(QStringLiteral("edProcess"));
    ASSERT_TRUE(process);
    // The box holds the run's key as decimal text, taken from the PRKey parameter.
    EXPECT_EQ(process->Values(), QStringList { QString::number(key) });
    // Kept so that the end of the test can check that this text is gone from the box.
    const QString shown = process->Text();
    EXPECT_FALSE(shown.isEmpty());

    // The open-payroll list deletes the run, on the administrator's word.
    const IBOBindingPtr whole = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Delete.OPF"));
    whole->Params().Set(QStringLiteral("PRKey"), TVariant(key));
    whole->Load();
    whole->Delete();
    // Both values are set on the client before Save, as it is Save that sends the delete.
    whole->Persistence()->Client()->SetOptionalParam(QStringLiteral("AdministratorCode"), TVariant(QStringLiteral("ADMIN")));
    whole->Persistence()->Client()->SetOptionalParam(QStringLiteral("AdministratorPassword"), TVariant(QStringLiteral("rahsia-123")));
    whole->Save();
    // Finds the frame the area put around a form, or null once the form is gone. The cast gives
    // both returns the same type, without which the lambda would not compile.
    const auto subOf = [&area](QWidget* form) {
        for (QMdiSubWindow* w : area.subWindowList())
            if (w->widget() == form)
                return w;
        return static_cast<QMdiSubWindow*>(nullptr);
    };
    // The run is already deleted, yet its window is still open: it looks for the run only when it
    // is brought to the front. The report was opened last, so activating the run's window is a
    // real change.
    ASSERT_TRUE(subOf(window));
    area.setActiveSubWindow(subOf(window));
    TOffscreenKit::ProcessEvents();
    // The first of the two texts is the one about D02's pay sheet; the second names the run by the
    // title its window had.
    ASSERT_EQ(Dialogs->Texts().size(), 2);
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_PayRunGone, { QStringLiteral("May 2024 [Period: 05 / 2024]") }));
    EXPECT_EQ(area.subWindowList().size(), 1) << "the run's window is gone, without asking about its sheet";
    // With the run's window gone the report comes to the front, and its process box has dropped
    // the run, both as a value and in the text shown.
    ASSERT_EQ(area.activeSubWindow(), subOf(report));
    EXPECT_TRUE(process->Values().isEmpty());
    EXPECT_FALSE(process->Text().contains(shown)) << process->Text().toStdString();
    TOffscreenKit::SavePng(&area, QStringLiteral("payroll-report-after-run-deleted"));
}

} // namespace
