// The loan screens and the HR reports through the built package: the
// wizard's schedule (the instalment up to the ringgit, the last row taking
// what is left and never less than nothing), the editor generating over the
// paid rows and saving without a question, the branch map, the navigator
// and the two reports printed from their templates.

#include "HR.UI.Fixture.h"

#include "Payroll.ResStr.TA.h"

#include <QtTest/QTest>
#include <QtWidgets/QTableView>

#include "Grid.FieldReload.h"
#include "Grid.ValueFunctions.h"
#include "Lookup.Edit.h"

#include "Branch.Map.fm.h"
#include "Loan.Forms.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QPlainTextEdit>

namespace {

// One row of the schedule table. Money is held as text and parsed by Currency::Parse in the test,
// so no binary fraction comes into an expected amount. Months is what the user asks for and Rows
// what must come out. The two differ when the loan is repaid early, as with 60 months asked and 50
// rows made.
struct TScheduleCase {
    const char* Total;
    int Months;
    // The test compares as many leading rows as are listed here and no more. Rows past the list
    // are held only by their number, date, being above zero, and the sum.
    std::vector<const char*> Amounts; // empty: every row the first's, counted below
    int Rows;
    const char* Checks;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TScheduleCase. Without it a failing case would be shown as raw bytes and not by its description.
void PrintTo(const TScheduleCase& c, std::ostream* os) { *os << c.Checks; }

// Built on the plain GoogleTest base and not on HRScreens, because TWF_Loan::Schedule is a static
// calculation: the cases need no company, session or window.
class LoanWizardSchedule : public ::testing::TestWithParam<TScheduleCase> {};

// The package's loan and branch forms, compiled into this program, so that
// the test reaches their wizard and map dialog.
QWidget* HRUILinkedForm(const QString& id, QWidget* owner)
{
    // The tests dynamic_cast the entry form to TEF_Loan or TEF_Branch, which works only on objects
    // made from the types of this program, as here. An id outside the three gets nullptr.
    if (id == QLatin1String("HR.Loan.Browse"))
        return new TBF_Loan(owner);
    if (id == QLatin1String("HR.Loan.Entry"))
        return new TEF_Loan(owner);
    if (id == QLatin1String("HR.Branch.Entry"))
        return new TEF_Branch(owner);
    return nullptr;
}

// One loan of the company with its transactions (type, debit, credit) and
// its schedule (amount, paid).
int64_t HRUILoan(const QString& employee, const std::vector<std::tuple<const char*, const char*, const char*>>& transactions,
    const std::vector<std::pair<const char*, bool>>& schedule)
{
    // Writes straight to the tables of the current test company, past the editor and its checks,
    // and returns the loan's AutoKey so that a test can find its row in the list and in SQL.
    const IDBConnectionPtr db = TTestCompany::Current().Db();
    const int64_t loan = db->NextValue(QStringLiteral("HR_LO"));
    const TDateTime issued = TDateTime::EncodeDate(2024, 1, 5);
    // The document number is built from the key, so several loans in one company get different
    // numbers without taking one from a numbering set.
    db->Execute(QStringLiteral("INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, Description, IsActive) VALUES (?, ?, ?, ?, ?, 1)"),
        { loan, QStringLiteral("LO-%1").arg(loan), issued, employee, QStringLiteral("Motorcycle loan") });
    // The type code serves as the description too. A line fills one side and passes "0" for the
    // other: the outstanding amount is the DR total less the CR total.
    for (const auto& [type, dr, cr] : transactions)
        db->Execute(QStringLiteral("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, Description, DR, CR) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { db->NextValue(QStringLiteral("HR_LO_TRANS")), loan, issued, QString::fromLatin1(type), QString::fromLatin1(type), Currency::Parse(QString::fromLatin1(dr)),
                Currency::Parse(QString::fromLatin1(cr)) });
    // Rows fall on 25 January, 25 February and so on in the order given, so ordering by SchDate
    // returns them as the caller listed them. The counter is the month itself, which leaves room
    // for twelve rows at most.
    int month = 1;
    for (const auto& [amount, paid] : schedule)
        db->Execute(QStringLiteral("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid) VALUES (?, ?, ?, ?, ?)"),
            { db->NextValue(QStringLiteral("HR_LO_SCHEDULE")), loan, TDateTime::EncodeDate(2024, month++, 25), Currency::Parse(QString::fromLatin1(amount)),
                paid ? 1 : 0 });
    return loan;
}

// Page 1 of a processor's rows printed with its group's template: the text
// read back, and the page as a picture.
QString HRUIPrintedPage(const IDataProcessorPtr& dp, const QString& group, const QString& png)
{
    // The PDF in a folder of this run's own: the program runs embedded and
    // through the server at once, and each reads back what it wrote.
    static QTemporaryDir folder;
    // The file takes the picture's name, so each report printed in a run needs a name of its own;
    // a repeated name would overwrite the earlier PDF.
    const QString pdf = QDir(folder.path()).filePath(png + QStringLiteral(".pdf"));
    TReportRenderer renderer(TReportTemplates::Get(group), dp->GetDataItems());
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function returning QString. A failed write is recorded and the function goes on.
    EXPECT_GE(renderer.WritePdf(pdf), 1);
    // Draws page 1 alone (-f 1 -l 1) at 80 dots per inch. With -singlefile pdftoppm adds ".png"
    // but no page number, so the target is passed without an extension.
    ReportPdf::Tool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
        QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(png) });
    return ReportPdf::Text(pdf);
}

} // namespace

TEST_P(LoanWizardSchedule, RowsSumToTheTotalAndNoneIsNothing)
{
    const TScheduleCase& c = GetParam();
    const Currency total = Currency::Parse(QString::fromLatin1(c.Total));
    // A month-end start is the hard case for dates. Each expected date is counted from this first
    // one, not from the row before, so the short February cannot pull the March row and those
    // after it to an earlier day.
    const TDateTime first = TDateTime::EncodeDate(2024, 1, 31);
    const auto rows = TWF_Loan::Schedule(total, c.Months, first);
    // Fatal, because the row count is itself the rule under test: a schedule that pays off early
    // must stop there and not fill up the months with empty rows.
    ASSERT_EQ(int(rows.size()), c.Rows);
    Currency sum;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].No, int(i) + 1);
        EXPECT_EQ(rows[i].Date, first.AddMonths(int(i)));
        // Strictly above the default Currency, which is zero, so both a zero row and a negative
        // last row fail.
        EXPECT_GT(rows[i].Amount, Currency());
        if (i < c.Amounts.size()) {
            EXPECT_EQ(rows[i].Amount, Currency::Parse(QString::fromLatin1(c.Amounts[i]))) << i;
        }
        sum = sum + rows[i].Amount;
    }
    // Rounding up must neither gain nor lose a sen over the whole schedule. In the zero case the
    // loop never runs and both sides are zero.
    EXPECT_EQ(sum, total);
}

// The instalment is total / months raised to a whole ringgit. 1000.00 / 3 = 333.33 becomes 334.00;
// two rows make 668.00 and the last takes 332.00. 1000.50 / 2 = 500.25 becomes 501.00, leaving
// 499.50. 100.00 / 60 = 1.67 becomes 2.00, which is repaid after 50 rows, so the other ten months
// get none.
INSTANTIATE_TEST_SUITE_P(Totals, LoanWizardSchedule,
    ::testing::Values(TScheduleCase { "1000.00", 3, { "334.00", "334.00", "332.00" }, 3, "a third raised to the ringgit, the last the rest" },
        TScheduleCase { "1000.50", 2, { "501.00", "499.50" }, 2, "sen in the total stay with the last row" },
        TScheduleCase { "600.00", 1, { "600.00" }, 1, "one month: one row numbered 1" },
        TScheduleCase { "100.00", 60, { "2.00", "2.00" }, 50, "the raised instalment repays early: no row of nothing or less" },
        TScheduleCase { "500.00", 4, { "125.00", "125.00", "125.00", "125.00" }, 4, "an even instalment is not raised" },
        TScheduleCase { "0.00", 5, {}, 0, "nothing owed: no rows" }));

// The editor's "Generate...": the wizard over what is owed, the unpaid rows
// replaced once the user agrees, the paid ones kept; the schedule then
// repays the loan and its interest exactly, so the save asks nothing.
TEST_F(HRScreens, TheLoanEditorGeneratesOverThePaidRowsAndSavesWithoutAQuestion)
{
    // The figures fit together: 1000.00 lent plus 100.00 interest less 200.00 repaid leaves 900.00
    // owed. The two paid rows match the 200.00 repaid, and the three unpaid ones are those to be
    // replaced.
    const int64_t loan = HRUILoan(QStringLiteral("H01"), { { "LA", "1000.00", "0" }, { "LI", "100.00", "0" }, { "PR", "0", "200.00" } },
        { { "100.00", true }, { "100.00", true }, { "300.00", false }, { "300.00", false }, { "300.00", false } });
    TClassicFormSet set(TSetup_HR::NewLoan(), TAppSession::Broker(), nullptr, &HRUILinkedForm);
    set.OpenBrowse();
    ASSERT_TRUE(set.BrowseForm());
    TGridModel* list = set.BrowseGrid()->Model();
    // Stays -1 when the loan is not listed, which the assertion after the loop turns into a clear
    // failure before the value is used as a row.
    int row = -1;
    for (int r = 0; r < list->RowCount(); ++r)
        if (list->Value(r, QStringLiteral("AutoKey")).AsInt64() == loan)
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->DisplayText(row, list->ColumnOf("Name")), QString::fromUtf8("Aminah binti Yusof"));

    // The selection decides which loan OpenFocusedEntry opens, so it has to come first.
    set.BrowseGrid()->SelectRows({ row });
    set.OpenFocusedEntry();
    auto* form = dynamic_cast<TEF_Loan*>(set.EntryForm());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Outstanding(), Currency::Parse(u"900"));
    int asked = 0;
    // Plays the user in the wizard and returns true to accept its rows. It counts its calls so
    // that the test can tell a refusal before the wizard from one after it. With three months
    // 900.00 gives exactly 300.00 a row.
    const auto wizard = [&](TWF_Loan& w) {
        ++asked;
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lbTotal"))->text(), "900.00");
        w.Months()->setValue(3);
        w.Generate();
        EXPECT_FALSE(TOffscreenKit::SavePng(&w, "hr-loan-wizard", w.size()).isEmpty());
        return true;
    };
    // In Browse the schedule cannot be generated.
    EXPECT_FALSE(form->GenerateSchedule(wizard));
    // Outside Edit the refusal comes before the wizard is even offered.
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    // Declining the question leaves the schedule as it was.
    Dialogs->Answer(qb_No);
    EXPECT_FALSE(form->GenerateSchedule(wizard));
    // The same call now gets the other answer, so the two runs differ in nothing but the user's
    // consent.
    Dialogs->Answer(qb_Yes);
    ASSERT_TRUE(form->GenerateSchedule(wizard)) << Dialogs->Texts().join(" | ").toStdString();
    // One question for the declined run and one for the accepted run. The list is cumulative,
    // which the check after the save relies on.
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Delete the existing loan schedule?", "Delete the existing loan schedule?" }));
    TGridModel* schedule = form->findChild<TGridView*>(QStringLiteral("gvSchedule"))->Model();
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->RowCount(), 5) << "two paid rows and three new";
    // The balance comes from the transactions, so replacing schedule rows must leave it at 900.00.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lbBalance"))->text(), "900.00");
    form->findChild<QTabWidget*>()->setCurrentIndex(1);
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-loan-entry").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    // Still the two questions from generating. Paid 200.00 plus new 900.00 equals the 1100.00 of
    // loan and interest, so the save finds no difference to ask about.
    EXPECT_EQ(Dialogs->Texts().size(), 2) << "the save asked: " << Dialogs->Texts().join(" | ").toStdString();
    // Read from the database and not from the grid, to prove what was saved. Amount settles the
    // order of rows that share a date, so the comparison is repeatable.
    const auto stored = Db()->Open(QStringLiteral("SELECT Amount, IsPaid FROM HR_LO_SCHEDULE WHERE ParentKey = ? ORDER BY SchDate, Amount"), { loan });
    QStringList rows;
    for (; !stored->Eof(); stored->Next())
        rows << stored->Field(0)->AsCurrency().ToString(2) + (stored->Field(1)->AsInteger() == 1 ? QStringLiteral(" paid") : QString());
    EXPECT_EQ(rows, QStringList({ "100.00 paid", "100.00 paid", "300.00", "300.00", "300.00" })) << rows.join(", ").toStdString();
}

// A new loan is numbered by the set of loans picked beside its number: the
// set's next number shows at once, the save takes it; a loan kept is not
// numbered again.
TEST_F(HRScreens, ANewLoanIsNumberedByTheSetPickedBesideIt)
{
    // A second numbering set for document type LO beside the default one. Its format pads to three
    // digits, so number 4 reads SL-004, which cannot be mistaken for a number of the default set
    // starting with LO.
    const int64_t staff = Db()->NextValue(QStringLiteral("SY_DOCNO"));
    Db()->Execute(QStringLiteral("INSERT INTO SY_DOCNO (DocKey, GUID, DocType, System, Description, StateSet, IsFork, Format, RowVer) "
                                 "VALUES (?, '{3B7C9E20-5A1D-4F86-8C2B-7D9E0F1A2B34}', 'LO', 0, 'Staff loans', 1, 0, 'SL-%.3d', 0)"),
        { TVariant(staff) });
    // The counter lives in a detail row under the set. It starts at 4 so that the test can tell it
    // from a fresh counter.
    Db()->Execute(QStringLiteral("INSERT INTO SY_DOCNO_DTL (AutoKey, ParentKey, NextNumber, RowVer) VALUES (?, ?, 4, 0)"),
        { TVariant(Db()->NextValue(QStringLiteral("SY_DOCNO_DTL"))), TVariant(staff) });
    // A loan that already has its number, for the first half of the test. It has no schedule,
    // which that half does not need.
    const int64_t kept = HRUILoan(QStringLiteral("H03"), { { "LA", "100.00", "0" } }, {});
    TClassicFormSet set(TSetup_HR::NewLoan(), TAppSession::Broker(), nullptr, &HRUILinkedForm);
    set.OpenBrowse();
    TGridModel* list = set.BrowseGrid()->Model();
    for (int r = 0; r < list->RowCount(); ++r)
        if (list->Value(r, QStringLiteral("AutoKey")).AsInt64() == kept)
            set.BrowseGrid()->SelectRows({ r });
    set.OpenFocusedEntry();
    auto* picker = set.EntryForm()->findChild<TLookupEdit*>("edDocNoSetKey");
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isHidden()) << "beside a saved number the picker would stand empty";
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    // Hidden and disabled are checked apart: going into Edit must neither bring the picker back
    // nor make it usable.
    EXPECT_FALSE(picker->isEnabled()) << "a loan kept is not numbered again";
    EXPECT_TRUE(picker->isHidden());
    // Ends the edit of the kept loan before the same form set is asked for a new one.
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));

    set.NewEntry();
    QWidget* form = set.EntryForm();
    // Looked up again from the current entry form, since the earlier pointer was taken before
    // NewEntry.
    picker = form->findChild<TLookupEdit*>("edDocNoSetKey");
    auto* number = form->findChild<QLineEdit*>("edDocNo");
    ASSERT_TRUE(picker && number);
    EXPECT_TRUE(picker->isEnabled());
    EXPECT_FALSE(picker->isHidden());
    EXPECT_FALSE(picker->DisplayText().isEmpty()) << "the default set of loans";
    // Before a set is picked the number comes from the default set; this is the value that the
    // pick below has to replace.
    EXPECT_TRUE(number->text().startsWith("LO")) << number->text().toStdString();
    // The picker's value is the set's DocKey as text, while what it displays is the description.
    ASSERT_TRUE(picker->SetValue(QString::number(staff)));
    EXPECT_EQ(number->text(), "SL-004");
    EXPECT_EQ(picker->DisplayText(), "Staff loans");
    ASSERT_TRUE(form->findChild<TLookupEdit*>("edCode")->SetValue(QStringLiteral("H01")));
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-loan-entry-new").isEmpty());
    // The number shown so far is only a preview: the stored counter is still 4, so giving up the
    // new loan here would leave no gap in the numbers.
    EXPECT_EQ(Stored(QStringLiteral("SELECT NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = ?"), { TVariant(staff) }), "4") << "a preview takes nothing";
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT Code FROM HR_LO WHERE DocNo = 'SL-004'")), "H01");
    // The save took 4 and moved the counter to 5. The edit box must go on showing the number taken
    // and not the next one.
    EXPECT_EQ(Stored(QStringLiteral("SELECT NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = ?"), { TVariant(staff) }), "5");
    EXPECT_EQ(number->text(), "SL-004");
    EXPECT_TRUE(picker->isHidden()) << "the loan saved has its number";
}

// A new loan as a clerk keys it: its Doc Date typed, then its first line
// added, which is the loan of that day (not of the working date); a second
// line (a repayment) is of the working date. The amounts show as money,
// the thousands apart: 2,700.00 lent, 2,400.00 owed after 300.00 repaid.
TEST_F(HRScreens, ANewLoansFirstLineIsOfItsDocDate)
{
    TClassicFormSet set(TSetup_HR::NewLoan(), TAppSession::Broker(), nullptr, &HRUILinkedForm);
    set.OpenBrowse();
    set.NewEntry();
    auto* form = dynamic_cast<TEF_Loan*>(set.EntryForm());
    ASSERT_TRUE(form);
    // The next steps use real focus and key events, so the window has to be shown and active
    // first. Otherwise setFocus and Tab might not move the focus and the typed date might never
    // leave its field.
    set.resize(TOffscreenKit::CaptureSize);
    set.show();
    set.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&set));
    auto* date = form->findChild<QLineEdit*>(QStringLiteral("edDocDate"));
    ASSERT_TRUE(date);
    date->setFocus();
    // Selects the date already there so that the typed one replaces it and is not inserted into
    // it.
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("05/02/2024"));
    // Tab leaves the field as a clerk would, before the first line is added and takes its date
    // from it.
    QTest::keyClick(date, Qt::Key_Tab);
    ASSERT_TRUE(form->findChild<TLookupEdit*>(QStringLiteral("edCode"))->SetValue(QStringLiteral("H01")));
    form->findChild<QPushButton*>(QStringLiteral("btnAddTransaction"))->click();
    TGridModel* lines = form->Transactions()->Model();
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->RowCount(), 1);
    EXPECT_EQ(lines->DisplayText(0, lines->ColumnOf(QStringLiteral("TransDate"))), "05/02/2024");
    // The text goes through the grid's editing path, as typed, and PostEdit ends the line before
    // the next one is added.
    ASSERT_TRUE(lines->SetEditText(0, lines->ColumnOf(QStringLiteral("DR")), QStringLiteral("2700")));
    ASSERT_TRUE(lines->PostEdit());
    form->findChild<QPushButton*>(QStringLiteral("btnAddTransaction"))->click();
    // The model is fetched again after the add, so the checks below do not depend on the pointer
    // taken before it.
    lines = form->Transactions()->Model();
    ASSERT_EQ(lines->RowCount(), 2);
    EXPECT_EQ(lines->DisplayText(1, lines->ColumnOf(QStringLiteral("TransDate"))), TAppSession::WorkingDate().ToDate().toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_TRUE(lines->SetEditText(1, lines->ColumnOf(QStringLiteral("TransType")), QStringLiteral("AD")));
    ASSERT_TRUE(lines->SetEditText(1, lines->ColumnOf(QStringLiteral("CR")), QStringLiteral("300")));
    ASSERT_TRUE(lines->PostEdit());
    // Lets pending events run before the running balances and the label are read.
    TOffscreenKit::ProcessEvents();
    const int balance = lines->ColumnOf(QStringLiteral("Balance"));
    ASSERT_GE(balance, 0);
    // The balance runs down the lines: 2,700.00 on the debit side, then less the credit of 300.00,
    // giving 2,400.00. The label under the grid must agree with the last line.
    EXPECT_EQ(lines->DisplayText(0, balance), "2,700.00");
    EXPECT_EQ(lines->DisplayText(1, balance), "2,400.00");
    EXPECT_EQ(lines->DisplayText(0, lines->ColumnOf(QStringLiteral("DR"))), "2,700.00");
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lbBalance"))->text(), "2,400.00");
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-loan-entry-new-lines").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
}

// The loan's employee is picked from the active ones, his name beside; the
// schedule's "Set Value..." gives the selected rows one repayment, only
// while the loan is being edited; Cancel writes nothing.
TEST_F(HRScreens, TheLoanEditorPicksItsEmployeeAndSetsARepaymentOnTheSelectedRows)
{
    // Three equal rows that repay the 900.00 exactly, so that a change to two of them shows up
    // both row by row and in the total.
    const int64_t loan = HRUILoan(QStringLiteral("H02"), { { "LA", "900.00", "0" } }, { { "300.00", false }, { "300.00", false }, { "300.00", false } });
    TClassicFormSet set(TSetup_HR::NewLoan(), TAppSession::Broker(), nullptr, &HRUILinkedForm);
    set.OpenBrowse();
    TGridModel* list = set.BrowseGrid()->Model();
    for (int r = 0; r < list->RowCount(); ++r)
        if (list->Value(r, QStringLiteral("AutoKey")).AsInt64() == loan)
            set.BrowseGrid()->SelectRows({ r });
    set.OpenFocusedEntry();
    auto* form = dynamic_cast<TEF_Loan*>(set.EntryForm());
    ASSERT_TRUE(form);
    auto* employee = form->findChild<TLookupEdit*>(QStringLiteral("edCode"));
    ASSERT_TRUE(employee);
    EXPECT_EQ(employee->Value(), "H02");
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lbName"))->text(), "Lee Chong Wei");
    TGridModel* transactions = form->Transactions()->Model();
    // The grid shows a caption for the type, while the row holds the code LA.
    EXPECT_EQ(transactions->DisplayText(0, transactions->ColumnOf("TransType")), "Loan Amount");
    EXPECT_FALSE(form->ScheduleFunctions()->SetValueAction()->isEnabled()) << "not while the loan is only shown";

    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    EXPECT_TRUE(form->ScheduleFunctions()->SetValueAction()->isEnabled());
    ASSERT_TRUE(employee->SetValue(QStringLiteral("H01")));
    // The pick has to reach the bound record at once, and the name label has to follow it, without
    // waiting for a save.
    EXPECT_EQ(set.Entry().Binder().Record()->GetFieldValue("Code").AsString(), "H01");
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lbName"))->text(), QString::fromUtf8("Aminah binti Yusof"));

    TGridView* grid = form->ScheduleGrid();
    TGridModel* schedule = grid->Model();
    ASSERT_EQ(schedule->RowCount(), 3);
    // The current cell is put in the Amount column and two rows are selected before the function
    // runs. The third row is left out on purpose: it must keep its 300.00.
    grid->Table()->setCurrentIndex(schedule->index(0, schedule->ColumnOf("Amount")));
    grid->SelectRows({ 0, 1 });
    // Registered before the action is triggered, because the dialog opens and is answered inside
    // trigger(). Returning false reports that the edit box was not found.
    Dialogs->OnDialog(QStringLiteral("GridValueDialog"), [](QDialog& dialog) {
        auto* value = dialog.findChild<QLineEdit*>(QStringLiteral("edValue"));
        if (!value)
            return false;
        value->setText(QStringLiteral("250.00"));
        return true;
    });
    form->ScheduleFunctions()->SetValueAction()->trigger();
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "GridValueDialog" }));
    QStringList amounts;
    for (int r = 0; r < schedule->RowCount(); ++r)
        amounts << schedule->DisplayText(r, schedule->ColumnOf("Amount"));
    EXPECT_EQ(amounts, QStringList({ "250.00", "250.00", "300.00" }));
    // The rows now add up to 800.00 against the 900.00 lent, yet setting a value alone raises no
    // message.
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    form->findChild<QTabWidget*>()->setCurrentIndex(1);
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-loan-entry-schedule").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
    // Read back from the tables: the employee is H02 again, and the sum is 900.00 and not the
    // 800.00 that stood in the grid. Both sides are compared as Currency, so the number of
    // decimals in the text does not matter.
    EXPECT_EQ(Stored(QStringLiteral("SELECT Code FROM HR_LO WHERE AutoKey = ?"), { TVariant(loan) }), "H02");
    EXPECT_EQ(Currency::Parse(Stored(QStringLiteral("SELECT SUM(Amount) FROM HR_LO_SCHEDULE WHERE ParentKey = ?"), { TVariant(loan) })), Currency::Parse(u"900"));
}

// The branch map: a click picks the point and Confirm writes it into the
// branch; a search with an empty box keeps the marker; Cancel writes nothing.
TEST_F(HRScreens, TheBranchMapWritesThePointPickedOnlyOnConfirm)
{
    // Addresses now come from the test's own geocoder, so the expected texts are fixed. It has to
    // be in place before the first map dialog, and it is taken out again at the end because the
    // setting is shared beyond this test.
    TGeocoders::SetCurrent(std::make_shared<THRUITestGeocoder>());
    const IDBConnectionPtr db = Db();
    // Six decimals, the precision that the dialog's coordinate label shows, so that the label can
    // be compared exactly.
    db->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsActive, GeoLat, GeoLong) VALUES (?, 'KL', 'Kuala Lumpur', 1, 3.139003, 101.686855)"),
        { TVariant(db->NextValue(QStringLiteral("HR_BRANCH"))) });
    TClassicFormSet set(TSetup_HR::NewBranch(), TAppSession::Broker(), nullptr, &HRUILinkedForm);
    set.OpenEntry(QStringLiteral("KL"));
    auto* form = dynamic_cast<TEF_Branch*>(set.EntryForm());
    ASSERT_TRUE(form);
    QLineEdit* coordinate = form->CoordinateEdit();
    // Kept as text to compare with after the rejected dialog.
    const QString before = coordinate->text();
    EXPECT_TRUE(before.startsWith("3.139")) << before.toStdString();
    EXPECT_FALSE(form->NewMapDialog()) << "the map takes no place while the branch is not edited";

    // Cancel after moving the marker leaves the branch as it was.
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    {
        const auto dialog = form->NewMapDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->CoordinateLabel()->text(), "3.139003, 101.686855");
        EXPECT_EQ(dialog->AddressLabel()->text(), "Jalan Ampang, Kuala Lumpur");
        dialog->PickPoint(3.15, 101.7);
        dialog->reject();
    }
    // The moved marker lived only in the dialog; rejecting it must leave the branch's edit box
    // alone, though the branch is in Edit. The block above has also destroyed that dialog, so the
    // next one starts from the branch's own place.
    EXPECT_EQ(coordinate->text(), before);
    {
        const auto dialog = form->NewMapDialog();
        TMapView* view = dialog->MapView();
        // An empty box, or an address no place is found for, is told and
        // leaves the place where it was.
        dialog->Search();
        EXPECT_EQ(Dialogs->Texts().last(), "Type the address to look for first.");
        EXPECT_NEAR(view->Latitude(), 3.139003, 1e-6);
        dialog->AddressBox()->setPlainText(QStringLiteral("Jalan Tiada"));
        dialog->Search();
        EXPECT_EQ(Dialogs->Texts().last(), FormatResString(rc_MapAddressNotFound, { "Jalan Tiada" }));
        // A failed search must not move the marker, and the label has to agree with it, or Confirm
        // would write a place the user did not choose.
        EXPECT_NEAR(view->Latitude(), 3.139003, 1e-6);
        EXPECT_EQ(dialog->CoordinateLabel()->text(), "3.139003, 101.686855");
        // A click on the marker opens its popup and keeps the place.
        view->resize(800, 480);
        // PositionOf gives the pixel of the place itself. Widget y grows downwards, so taking 20
        // off lands above it, on the drawn marker.
        const QPoint pin = view->PositionOf(view->Latitude(), view->Longitude()) - QPoint(0, 20);
        // The event sent is the button's release; Qt reports no button as still held then, hence
        // NoButton. sendEvent delivers it before returning, so the popup can be checked straight
        // after.
        QMouseEvent press(QEvent::MouseButtonRelease, QPointF(pin), view->mapToGlobal(QPointF(pin)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        ASSERT_TRUE(view->Popup());
        // The popup rounds to three decimals, 3.139003 to 3.139. The break tag in the pattern
        // makes sure that no further digit follows.
        EXPECT_TRUE(view->Popup()->text().contains("Lat: 3.139<br")) << view->Popup()->text().toStdString();
        EXPECT_NEAR(view->Latitude(), 3.139003, 1e-6);
        dialog->AddressBox()->setPlainText(QStringLiteral("Komtar, Penang"));
        dialog->Search();
        // A found address moves the marker at once, and the popup of the old place has to go with
        // it.
        EXPECT_NEAR(view->Latitude(), 5.4141, 1e-6);
        EXPECT_FALSE(view->Popup()) << "the popup of the place left stays open";
        // A click on the map picks the point under it.
        const QPointF at = view->PointAt(view->PositionOf(5.42, 100.33));
        dialog->PickPoint(at.y(), at.x());
        EXPECT_EQ(dialog->AddressLabel()->text(), "George Town, Penang");
        dialog->resize(900, 640);
        EXPECT_FALSE(TOffscreenKit::SavePng(dialog.get(), "hr-branch-map", dialog->size()).isEmpty());
        dialog->Confirm();
    }
    // Confirm fills only the edit box; the branch reaches the table with the save below.
    EXPECT_TRUE(coordinate->text().startsWith("5.4")) << coordinate->text().toStdString();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    // Rounded to two decimals in SQL, which absorbs the pixel rounding of the picked point.
    EXPECT_EQ(Stored(QStringLiteral("SELECT CAST(GeoLat AS NUMERIC(9,2)) FROM HR_BRANCH WHERE Code = 'KL'")), "5.42");
    TGeocoders::SetCurrent(nullptr);
}

// The navigator shows what its host fills it with; a row's "Attr" decides
// its colour.
TEST_F(HRScreens, TheNavigatorColoursRowsByTheirAttr)
{
    // Made through the catalog by name and reached through its interface, as a host would. It has
    // no parent, so the unique_ptr alone owns it.
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Employee.Navigator.Form"), nullptr));
    auto* browse = dynamic_cast<IFormSetBrowseForm*>(form.get());
    ASSERT_TRUE(browse);
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("Navigator"));
    // The rows are copied into memory, so the edits below never reach HR_EMP. Attr starts as 0 and
    // SpouseWorking as "F" on each row, and the order by Code fixes which row is 0.
    rows->CopyFrom(*Db()->Open(
        QStringLiteral("SELECT Code, Name, Wages, EISType, SHOESIZE, CAST('F' AS CHAR(1)) AS SpouseWorking, Photo, Note, CAST(0 AS INTEGER) AS Attr "
                       "FROM HR_EMP WHERE Code STARTING WITH 'H' ORDER BY Code")));
    // Much taller than a grid row, so that the thumbnail check proves the picture was scaled down.
    QImage picture(48, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Only the first row is changed. Row 1 keeps Attr 0, "F" and no photo, and serves as the
    // counter-example in the checks below.
    rows->First();
    rows->Edit();
    rows->SetValue(QStringLiteral("Attr"), 3);
    rows->SetValue(QStringLiteral("SpouseWorking"), QStringLiteral("T"));
    rows->SetValue(QStringLiteral("Photo"), TVariant(png));
    rows->SetValue(QStringLiteral("Note"), QStringLiteral("<b>Prefers</b> the night shift"));
    rows->Post();
    TDataSetGridModel model(rows);
    // The form builds its columns from the fields the data set really has, which is how a
    // company's own field gets a column.
    model.SetColumns(browse->BrowseColumns(rows));
    browse->BrowseGrid()->SetModel(&model);
    browse->BrowseShown();
    EXPECT_FALSE(model.Column(model.ColumnOf("Attr")).Visible);
    EXPECT_FALSE(model.Column(model.ColumnOf("Attr")).Customisable);
    EXPECT_FALSE(model.CellStyle(0, 0).Foreground.isValid()) << "Attr 3 keeps the default colour";
    EXPECT_TRUE(model.CellStyle(0, 0).Background.isValid()) << "and is marked";
    EXPECT_EQ(model.CellStyle(1, 0).Foreground, QColor(48, 48, 48));
    // The company's own field the host read is a hidden column to show; one
    // it did not read is none.
    ASSERT_GE(model.ColumnOf("SHOESIZE"), 0);
    EXPECT_FALSE(model.Column(model.ColumnOf("SHOESIZE")).Visible);
    // Shown as a word and not as the stored value.
    EXPECT_EQ(model.DisplayText(0, model.ColumnOf("EISType")), "Yes");
    // A spouse's work as the host hands it, "T" or "F", is a check box; the
    // photo a thumbnail, the note its text without the formatting; both
    // hidden until shown.
    const int working = model.ColumnOf("SpouseWorking"), photo = model.ColumnOf("Photo"), note = model.ColumnOf("Note");
    ASSERT_TRUE(working >= 0 && photo >= 0 && note >= 0);
    EXPECT_EQ(model.data(model.index(0, working), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(1, working), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The cell has no text, or the letter would stand beside the check box.
    EXPECT_EQ(model.DisplayText(0, working), QString());
    EXPECT_FALSE(model.Column(photo).Visible || model.Column(note).Visible);
    EXPECT_EQ(model.Column(photo).Caption, "Photo");
    const QImage thumbnail = model.data(model.index(0, photo), Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(thumbnail.height(), 18) << "a thumbnail that fits the row";
    EXPECT_FALSE(model.data(model.index(1, photo), Qt::DecorationRole).isValid()) << "no photo, no picture";
    EXPECT_EQ(model.DisplayText(0, note), "Prefers the night shift");
    for (const int shown : { working, photo, note })
        browse->BrowseGrid()->ChooseColumn(shown, true);
    EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), "hr-employee-navigator").isEmpty());
    // Hidden again because shown columns count among the fields to read: left visible, they would
    // change the list checked next.
    for (const int shown : { working, photo, note })
        browse->BrowseGrid()->ChooseColumn(shown, false);
    // The host is told what to read, and asked again for a column shown.
    auto* reload = TGridFieldReload::Of(browse->BrowseGrid());
    ASSERT_TRUE(reload);
    // Attr is asked for although its column is hidden, since the row colours depend on it.
    EXPECT_EQ(reload->Fields(), QStringList({ "Code", "Name", "Attr" }));
    QStringList asked;
    // Set after the columns above were shown and hidden, so the variable catches only the requests
    // that follow.
    reload->SetReload([&](const QStringList& fields) { asked = fields; });
    ASSERT_TRUE(browse->BrowseGrid()->ChooseColumn(model.ColumnOf("Wages"), true));
    EXPECT_EQ(asked, QStringList({ "Code", "Name", "Attr", "Wages" }));
    // Emptied first, so that an empty list after hiding Wages proves that no new request came.
    asked.clear();
    ASSERT_TRUE(browse->BrowseGrid()->ChooseColumn(model.ColumnOf("Wages"), false));
    EXPECT_TRUE(asked.isEmpty()) << "a column hidden needs nothing read";
    // The model is a local declared after the form and is therefore destroyed before it. Detaching
    // it here keeps the grid from pointing to a dead model.
    browse->BrowseGrid()->SetModel(nullptr);
}

// The reports print from their templates: the loan repayment history and the
// history listing, page 1 read back.
TEST_F(HRScreens, TheHRReportsPrintTheirRows)
{
    HRUILoan(QStringLiteral("H02"), { { "LA", "2400.00", "0" }, { "PR", "0", "200.00" } }, { { "200.00", true }, { "200.00", false } });
    {
        std::unique_ptr<QWidget> pf(TFormFactoryCatalog::New(QStringLiteral("HR.Loan.Repayment.History.PF"), nullptr));
        auto* params = dynamic_cast<IReportParamForm*>(pf.get());
        ASSERT_TRUE(params);
        // The parameter form is made for its default values alone and is never shown. They are
        // copied into the catalog that the data processor runs with.
        const auto values = TCatalog_Values::New();
        for (const auto& [name, value] : params->GetDataParams())
            values->Add(name, value);
        TReportPreview* preview = nullptr;
        const IDataProcessorPtr dp = RunFormSetPrint(
            TPrintWithParams { QStringLiteral("HR.Loan.Repayment.History.DP"), QString::fromUtf16(kLoanRepaymentHistoryReportGroup), values },
            TAppSession::Broker(), &preview);
        // The run hands back a preview through the pointer and leaves it to the caller to delete.
        // The test needs only the processor, whose shared pointer keeps the rows for printing;
        // deleting a null pointer would do nothing.
        delete preview;
        const QString text = HRUIPrintedPage(dp, QString::fromUtf16(kLoanRepaymentHistoryReportGroup), QStringLiteral("hr-loan-repayment-history"));
        EXPECT_TRUE(text.contains("Loan Repayment History")) << text.toStdString();
        EXPECT_TRUE(text.contains("H02")) << text.toStdString();

        std::unique_ptr<QWidget> df(TFormFactoryCatalog::New(QStringLiteral("HR.Loan.Repayment.History.DF"), nullptr));
        auto* data = dynamic_cast<IReportDataForm*>(df.get());
        ASSERT_TRUE(data);
        // The data form is given the same processor, so the grid and the printed page show one and
        // the same run.
        data->Visit_DataProcessor(dp);
        auto* grid = df->findChild<TGridView*>(QStringLiteral("gv"));
        ASSERT_TRUE(grid && grid->Model());
        EXPECT_GE(grid->Model()->RowCount(), 1);
        auto* repayments = df->findChild<TGridView*>(QStringLiteral("gvDetail"));
        ASSERT_TRUE(repayments);
        df->resize(TOffscreenKit::CaptureSize);
        EXPECT_FALSE(TOffscreenKit::SavePng(df.get(), "hr-loan-repayment-history-df").isEmpty());
    }
    {
        Db()->Execute(QStringLiteral("INSERT INTO HR_EMP_HISTORY (AutoKey, Code, PostDate, HistoryType, Description) VALUES (?, 'H03', ?, 'PROMOTION', ?)"),
            { TVariant(Db()->NextValue(QStringLiteral("HR_EMP_HISTORY"))), TVariant(TDateTime::EncodeDate(2024, 3, 4)), QStringLiteral("Made supervisor") });
        // A history of the new company's default type "----".
        Db()->Execute(QStringLiteral("INSERT INTO HR_EMP_HISTORY (AutoKey, Code, PostDate, HistoryType, Description) VALUES (?, 'H03', ?, '----', ?)"),
            { TVariant(Db()->NextValue(QStringLiteral("HR_EMP_HISTORY"))), TVariant(TDateTime::EncodeDate(2024, 3, 5)), QStringLiteral("Moved desk") });
        std::unique_ptr<QWidget> pf(TFormFactoryCatalog::New(QStringLiteral("HR.HistoryListing.PF"), nullptr));
        auto* params = dynamic_cast<IReportParamForm*>(pf.get());
        ASSERT_TRUE(params);
        const auto values = TCatalog_Values::New();
        QStringList names;
        for (const auto& [name, value] : params->GetDataParams()) {
            values->Add(name, value);
            names << name;
        }
        // The whole list is compared, so a parameter added, dropped or moved fails here.
        EXPECT_EQ(names, QStringList({ "SelectDate", "DateFrom", "DateTo", "HistoryType", "Employee", "Branch", "Department", "Group", "Category", "Project",
                             "Job", "Task", "SortBy" }));
        TReportPreview* preview = nullptr;
        const IDataProcessorPtr dp = RunFormSetPrint(
            TPrintWithParams { QStringLiteral("HR.HistoryListing.DP"), QString::fromUtf16(kHistoryListingReportGroup), values }, TAppSession::Broker(), &preview);
        delete preview;
        const QString text = HRUIPrintedPage(dp, QString::fromUtf16(kHistoryListingReportGroup), QStringLiteral("hr-history-listing"));
        EXPECT_TRUE(text.contains("Made supervisor")) << text.toStdString();
        EXPECT_TRUE(text.contains("Ravi")) << text.toStdString();
        // The default type prints as no code beside its description.
        const QStringList lines = text.split(u'\n').filter(QStringLiteral("Moved desk"));
        // Fatal because the next check indexes the first line. It also proves that the description
        // printed exactly once.
        ASSERT_EQ(lines.size(), 1) << text.toStdString();
        EXPECT_FALSE(lines[0].contains("----")) << text.toStdString();
    }
    {
        // The employee listing: an employee of the default department
        // prints with none.
        Db()->Execute(QStringLiteral("UPDATE HR_EMP SET Department = '----' WHERE Code = 'H03'"));
        const QString group = QStringLiteral("{114685A7-6CE8-4D5F-9025-D486F17D4F33}");
        TReportPreview* preview = nullptr;
        const IDataProcessorPtr dp = RunFormSetPrint(TPrintWithParams { QStringLiteral("HR.Employee.DP"), group, TCatalog_Values::New() }, TAppSession::Broker(), &preview);
        delete preview;
        const QString text = HRUIPrintedPage(dp, group, QStringLiteral("hr-employee-listing"));
        EXPECT_TRUE(text.contains("Ravi")) << text.toStdString();
        // The whole text is searched here, not one line, so the default code printed in another
        // column would fail too.
        EXPECT_FALSE(text.contains("----")) << text.toStdString();
    }
}
