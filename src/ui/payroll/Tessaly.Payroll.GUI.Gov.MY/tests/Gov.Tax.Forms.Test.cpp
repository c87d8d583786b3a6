// CP39 and CP39A as a clerk files them: the report window the menu's command
// opens over the month paid (parameter form, the year's processor, data
// form), the grid filtered, "Save To File", "Select Format" and the tax
// authority's write form, all as the program serves them. The file is the
// authority's writer's of the document the shared fill gives for the rows
// shown, and its totals are the PCB the run deducted and the grid's footer.

#include <QtCore/QDir>
#include <QtWidgets/QTableWidget>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "App.Command.h"
#include "App.Clock.h"
#include "App.Session.h"
#include "Contrib.Fill.h"
#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Gov.Forms.Fixture.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Access.h"
#include "Report.FormSet.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Template.h"
#include "Report.Window.h"
#include "Tax.CP22A.LHDN.h"
#include "Tax.CP22B.LHDN.h"
#include "Tax.CP39.Banks.h"
#include "Tax.CP39.Forms.h"
#include "Tax.CP8.Forms.h"
#include "Tax.CP8D.Forms.h"
#include "Exact.h"
#include "EPF.BorangA.Forms.h"
#include "SOCSO.Borang8A.Forms.h"
#include "Format.h"
#include "Report.FormSet.Screens.h"
#include "Tax.CP8D.LHDN.h"
#include "Tax.Notification.Forms.h"
#include "Tax.CP39.LHDN.h"

namespace {
// Employer and employees with the tax numbers the authority's file needs,
// for the time of a test.
class TTaxNumbers {
public:
    // Both updates have no WHERE clause, so the one employer number and a tax number of its own
    // for each employee cover the whole seeded database. The seed is kept by reference and must
    // outlive this object. Tests declare it first, which means it is destroyed last, after the
    // windows that read these columns.
    explicit TTaxNumbers(TPayrollSeed& seed)
        : FSeed(seed)
    {
        FSeed.Db->Execute("UPDATE SY_PROFILE SET Tax_EmployerNo = ?", { QStringLiteral("E 9123456708") });
        // The tax number is built from the employee's code, so B11 gets "SG 1B11". Each number
        // stays distinct and can be traced back to its employee in a written file.
        FSeed.Db->Execute("UPDATE HR_EMP SET TaxNo = 'SG 1' || Code");
    }
    // This runs on every way out of a test, including the early return of a failed ASSERT. The
    // columns go back to NULL rather than to remembered values, so the seed has to hold NULL there
    // for the next test to start from the same state.
    ~TTaxNumbers()
    {
        FSeed.Db->Execute("UPDATE SY_PROFILE SET Tax_EmployerNo = NULL");
        FSeed.Db->Execute("UPDATE HR_EMP SET TaxNo = NULL");
    }

private:
    TPayrollSeed& FSeed;
};

// Runs one menu command in a registry of its own and hands back the window it opened. The window
// belongs to documents.Windows, so the caller must keep documents alive for as long as it uses the
// pointer. The expectation in here records a failure without stopping the test, which is why
// callers assert on the pointer: it is null when no window was opened or when the newest one is
// not a report window.
TReportWindow* OpenByCommand(TGovDocuments& documents, const char* guid)
{
    TCommandRegistry commands;
    const QString command = QLatin1String(guid);
    commands.Add(std::make_shared<TCommand_Package>(command, QStringLiteral("Tessaly.PayrollCommand.bpl")));
    // The test owns documents on its stack, so the shared pointer gets a deleter that does
    // nothing. With the default deleter, the last copy to go would delete a stack object.
    const TCommandResult opened = commands.Execute(command, std::shared_ptr<IAppDocuments>(&documents, [](IAppDocuments*) {}));
    EXPECT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
    // The newest window is at the back of the list, so a test can open a second report over the
    // same documents and get that one, while the first stays open and usable.
    return documents.Windows.empty() ? nullptr : dynamic_cast<TReportWindow*>(documents.Windows.back().get());
}

// Finds the main grid by its object name and returns its model, or null when the form has no such
// grid. The static_cast relies on gvMain holding a TDataSetGridModel, and df itself must not be
// null.
TDataSetGridModel* GridModel(QWidget* df)
{
    auto* grid = df->findChild<TGridView*>(QStringLiteral("gvMain"));
    return grid ? static_cast<TDataSetGridModel*>(grid->Model()) : nullptr;
}
} // namespace

// The processor follows the year's layout; CP39A's the year of payment.
TEST_F(GovForms, CP39ParameterFormsChooseTheYearsProcessor)
{
    // The years sit on both sides of each change: 2008 and 2009 for CP39, 2015 and 2016 for CP39A.
    // 2024 shows that CP39 stays on the 2009 processor long after that. CP39A's first processor is
    // named 2008 yet still serves 2015.
    const struct {
        bool arrears;
        int year;
        const char* processor;
    } cases[] = {
        { false, 2008, "Tax.BorangCP39.2008.DP" },
        { false, 2009, "Tax.BorangCP39.2009.DP" },
        { false, 2024, "Tax.BorangCP39.2009.DP" },
        { true, 2015, "Tax.BorangCP39A.2008.DP" },
        { true, 2016, "Tax.BorangCP39A.2016.DP" },
    };
    for (const auto& c : cases) {
        IReportSetupPtr setup = c.arrears ? TSetup_Payroll::NewReport_Tax_BorangCP39A() : TSetup_Payroll::NewReport_Tax_BorangCP39();
        // The two new expressions have different pointer types, so one is cast to the shared base
        // to give the conditional a single type. The unique_ptr then owns whichever form was made,
        // one for each case.
        std::unique_ptr<TContribMonthPF> pf(c.arrears ? static_cast<TContribMonthPF*>(new TPF_Tax_BorangCP39A) : new TPF_Tax_BorangCP39);
        pf->Year()->setValue(c.year);
        // The form is asked through its provider interface, as a window would ask it, and it
        // changes the setup it is handed. The year has to be in the box before this call, because
        // the processor is chosen from it here and read from the same setup afterwards.
        dynamic_cast<IReportSetupProvider*>(pf.get())->OnGetReportSetup(setup);
        EXPECT_EQ(setup->DataProcessorID(), c.processor) << c.year;
    }
}

// The payment's reference is captioned on CP39 and CP39A as on EPF
// Borang A and SOCSO 8A, and every box has its caption beside it.
TEST_F(GovForms, CP39CaptionsThePaymentAsTheOtherReturnsDo)
{
    // Finds a box's caption by position: the box's row in the form's grid layout, then the label
    // in column 0 of that row. A box that is missing or not directly in the grid gives a marker
    // with its name in it, so two missing boxes of different names do not compare equal. A row
    // without a label gives an empty string.
    const auto captionOf = [](QWidget& form, const char* box) {
        auto* control = form.findChild<QWidget*>(QLatin1String(box));
        const auto* grid = qobject_cast<QGridLayout*>(form.layout());
        int row = -1, column = -1, rows = 0, columns = 0;
        if (!control || !grid || grid->indexOf(control) < 0)
            return QStringLiteral("(no box %1)").arg(QLatin1String(box));
        grid->getItemPosition(grid->indexOf(control), &row, &column, &rows, &columns);
        auto* label = grid->itemAtPosition(row, 0) ? qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    TPF_EPFBorangA epf;
    const QString reference = captionOf(epf, "edNumber");
    // An empty reference would let the comparisons below pass on forms that have no caption at
    // all, so the test stops here in that case.
    ASSERT_FALSE(reference.isEmpty());
    TPF_SOCSOBorang8A socso;
    EXPECT_EQ(captionOf(socso, "edRef"), reference);
    TPF_Tax_BorangCP39 cp39;
    TPF_Tax_BorangCP39A cp39a;
    // The element type is spelled out because the two addresses have different types, from which a
    // plain braced list could not deduce one.
    for (QWidget* form : std::initializer_list<QWidget*> { &cp39, &cp39a }) {
        EXPECT_EQ(captionOf(*form, "edRef"), reference);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edRef"))->placeholderText(), epf.findChild<QLineEdit*>(QStringLiteral("edNumber"))->placeholderText());
        // The colon at the end tells a real caption from both failure results of captionOf: the
        // empty string has no last character, and the marker ends in a bracket.
        for (const char* box : { "edBankBranches", "edPaymentDate" })
            EXPECT_TRUE(captionOf(*form, box).endsWith(u':')) << box << ": " << captionOf(*form, box).toStdString();
    }
    TOffscreenKit::SavePng(&cp39, QStringLiteral("tax-cp39-parameters-captions"), cp39.sizeHint());
}

TEST_F(GovForms, CP39FromTheCommandToTheAuthoritysFile)
{
    const TTaxNumbers numbers(*Seed);
    // The working date is set before the window opens, since the form is expected to start from
    // it: year 2024, month 3 and payment date 31 March. The CP39A test leaves the fixture's date
    // alone and finds April.
    Clerk()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    TGovDocuments documents;
    TReportWindow* window = OpenByCommand(documents, "{BB876471-E79D-4C95-9F17-4497AFB7D4C3}");
    ASSERT_TRUE(window);
    QWidget* pf = window->ReportRun().ParamForm();
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->windowTitle(), "Income Tax CP 39");
    EXPECT_EQ(pf->findChild<QSpinBox*>(QStringLiteral("edYear"))->value(), 2024);
    EXPECT_EQ(pf->findChild<QSpinBox*>(QStringLiteral("edMonth"))->value(), 3);
    EXPECT_EQ(pf->findChild<QDateEdit*>(QStringLiteral("edPaymentDate"))->date(), QDate(2024, 3, 31));
    // The reference is typed before Run because the processor receives its parameters from the
    // form at that moment. The check after the run reads it back from the processor, not from the
    // box.
    pf->findChild<QLineEdit*>(QStringLiteral("edRef"))->setText(QStringLiteral("CHQ 000123"));
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    EXPECT_EQ(window->ReportRun().DataProcessor()->GetParams().AsString(QStringLiteral("Ref")), "CHQ 000123");
    window->Pages()->setCurrentWidget(window->Preview());
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp39-parameters")).isEmpty());

    QWidget* df = window->DataForm();
    TDataSetGridModel* model = GridModel(df);
    ASSERT_TRUE(model);
    const int pcb = model->ColumnOf(QStringLiteral("PCBContribution"));
    ASSERT_GE(pcb, 0);
    ASSERT_GT(model->RowCount(), 0);
    Currency listed;
    int taxed = -1;
    // One pass adds up the PCB column and remembers the first row with an amount. That row is used
    // later as the employee to file, so taxed stays -1 when nobody had PCB deducted, and the
    // assertion after the loop ends the test.
    for (int r = 0; r < model->RowCount(); ++r) {
        listed += model->Value(r, pcb).AsCurrency();
        if (taxed < 0 && model->Value(r, pcb).AsCurrency() != Currency())
            taxed = r;
    }
    ASSERT_GE(taxed, 0) << "the month's run deducted PCB";
    // The grid lists what the run deducted.
    EXPECT_EQ(listed, -Seed->Value("SELECT SUM(B.Amount) FROM PT_TRANS B WHERE B.PRKey = ? AND B.PIType IN ('PC', 'PA')", { March }).AsCurrency());
    auto* grid = df->findChild<TGridView*>(QStringLiteral("gvMain"));
    // The footer is text, so the sum is put through the model's own format for that column before
    // comparing. Comparing against a hand-written format would tie the test to the number of
    // decimals and separators.
    EXPECT_EQ(grid->FooterText(pcb), model->FormatValue(TVariant(listed), pcb));
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp39-data")).isEmpty());

    // One employee shown: the file is of him alone.
    const QString name = model->Value(taxed, model->ColumnOf(QStringLiteral("Employee.Name"))).AsString();
    // The name was read before this line on purpose: once the filter applies, the rows are
    // numbered afresh and taxed no longer points at him. From here on he is row 0, and the
    // assertion below makes sure the name matched one row and no more.
    df->findChild<QLineEdit*>(QStringLiteral("edFilter"))->setText(name);
    ASSERT_EQ(model->RowCount(), 1);
    // SourceRow turns the grid's row into the row of the unfiltered data. The fill reads the
    // processor's data, which knows nothing of the filter, so it needs this number and not 0.
    const std::vector<int> shown { model->SourceRow(0) };
    const Currency his = model->Value(0, pcb).AsCurrency();

    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    // From here on the choice list, the write form and messages are answered by the script and
    // recorded in it, so the test does not wait for a user. Both objects stay alive to the end of
    // the test because later clicks still go through them.
    TDialogsOverride scripted(dialogs);
    auto* link = df->findChild<QLabel*>(QStringLiteral("cxLabel1"));
    ASSERT_TRUE(link);
    // Cancelling the list opens no write form.
    int shownForms = 0;
    // The handler counts its calls and then returns false, as a form closed without saving. With
    // -1 answered for the format list it should not be reached at all, and the count of 0 proves
    // that.
    dialogs->OnForm(QStringLiteral("Tax.BorangCP39.WF"), [&](const IInterfacePtr&) { return ++shownForms, false; });
    dialogs->Answer(-1);
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(shownForms, 0);

    QString saved;
    dialogs->Answer(0);
    // Registering the same form name again puts this handler in place of the counting one. The
    // answer 0 picks the first format of the list, and the handler then does what a clerk would do
    // in the form. The counter is still 0 at this point, so 1 at the end means the form opened
    // once.
    dialogs->OnForm(QStringLiteral("Tax.BorangCP39.WF"), [&](const IInterfacePtr& element) {
        ++shownForms;
        // The form comes from the same catalog the program uses and has no parent, so the
        // unique_ptr deletes it when the handler returns. Anything wanted afterwards must be
        // copied out first, as saved is below.
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Tax.BorangCP39.WF"), nullptr));
        EXPECT_TRUE(form);
        if (!form)
            return false;
        auto* wizard = dynamic_cast<TWF_Tax_BorangCP39*>(form.get());
        wizard->SetElement(element);
        form->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder.path());
        const QSize size(760, 440);
        EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), QStringLiteral("tax-cp39-wizard-1-export"), size).isEmpty());
        auto* next = form->findChild<QPushButton*>(QStringLiteral("btnNext"));
        auto* back = form->findChild<QPushButton*>(QStringLiteral("btnPrevious"));
        // The wizard has two pages, and its buttons mark the ends: no way back on the first, no
        // way on from the second. The state is read before and after the one click that moves
        // between them.
        EXPECT_FALSE(back->isEnabled());
        next->click();
        EXPECT_FALSE(next->isEnabled());
        EXPECT_TRUE(back->isEnabled());
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edEmployerName"))->text(), "Syarikat Maju Jaya Sdn Bhd");
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edEmployerRef"))->text(), "E 9123456708");
        // The label's parameters are asked for on the second page, after the employer's boxes have
        // been checked. The month is written with two digits before the year, so March 2024
        // becomes "03 2024", and the tax number keeps its letter and space.
        const auto label = wizard->DiscLabelParams();
        EXPECT_EQ(label->Get(QStringLiteral("MonthYear"))->AsVariant().AsString(), "03 2024");
        EXPECT_EQ(label->Get(QStringLiteral("EmployerPCBRef"))->AsVariant().AsString(), "E 9123456708");
        EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), QStringLiteral("tax-cp39-wizard-2-disc-label"), size).isEmpty());
        // The label as printed.
        const auto broker = TAppSession::Broker();
        // Prints the label by the program's own route: a processor and a template by their ids,
        // with the wizard's parameters. The broker and the access right both come from the running
        // session. The renderer below must be given the template of the same id, since the data
        // items were made for it.
        const auto dp = TPrintWithParams { QStringLiteral("Tax.BorangCP39.DiscLabel.DP"), QStringLiteral("{E7E4CB8D-12EA-4D36-A54C-FA985FC94E0B}"), label }
                            .Execute(DataProcessorBrokerOf(*broker), TAccessRight(broker->GetSession()));
        QTemporaryDir work;
        const QString pdf = QDir(work.path()).filePath(QStringLiteral("label.pdf"));
        TReportRenderer renderer(TReportTemplates::Get(QStringLiteral("{E7E4CB8D-12EA-4D36-A54C-FA985FC94E0B}")), dp->GetDataItems());
        EXPECT_GE(renderer.WritePdf(pdf), 1);
        renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("tax-cp39-disc-label-page1.png")));
        // Text taken from a PDF has its own line breaks and runs of blanks. simplified() turns
        // each run into one blank, so that the expected words can be looked for as plain text.
        const QString text = ReportPdf::Text(pdf).simplified();
        EXPECT_TRUE(text.contains(QLatin1String("Syarikat Maju Jaya Sdn Bhd")) && text.contains(QLatin1String("03 2024"))) << text.toStdString();
        // The save is made from the first page, where the folder was entered, so the wizard goes
        // back before the button is clicked. Having visited the label page must not change what is
        // written.
        back->click();
        form->findChild<QPushButton*>(QStringLiteral("btnSaveToDisc"))->click();
        saved = static_cast<TContribWriteForm*>(wizard)->SavedPath();
        return true;
    });
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(shownForms, 1);
    // The words are matched without their first letter so that both "Error" and "error", and
    // "Failed" and "failed", are caught whatever their capital. One such message fails the test
    // even if a file was saved.
    for (const QString& t : dialogs->Texts())
        EXPECT_FALSE(t.contains(QLatin1String("rror")) || t.contains(QLatin1String("ailed"))) << t.toStdString();
    ASSERT_FALSE(saved.isEmpty()) << dialogs->Texts().join(u'|').toStdString();
    // The name is the employer's number without its letter and blank, then the month, an
    // underscore and the year: 9123456708, 03, _2024. CP22A's file further down arranges the same
    // parts differently.
    EXPECT_EQ(QFileInfo(saved).fileName(), "912345670803_2024.txt");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    CP39::TCP39 expected;
    // The expected file is built independently of the write form, from the run's data and the one
    // source row. If the form ignored the filter, this comparison of bytes would fail.
    CP39::FillFromDataItems(expected, QStringLiteral("CP39"), window->ReportRun().DataProcessor()->GetDataItems(), shown);
    EXPECT_EQ(written, CP39::TExport_LHDN(expected).Execute().Data);
    // The header is the first line, up to the carriage return, and its fields are read by fixed
    // position: the year at 21, the month at 25 and the total PCB in the ten characters from 27.
    // The total has no decimal point, so 120.50 is carried as 12050. Both sides are compared as
    // numbers, and leading zeros make no difference.
    const QByteArray header = written.left(written.indexOf('\r'));
    EXPECT_EQ(header.mid(21, 4), "2024");
    EXPECT_EQ(header.mid(25, 2), "03");
    EXPECT_EQ(header.mid(27, 10).toLongLong(), his.ToString(2).remove(u'.').toLongLong());
    // Counting D only after a line break counts lines and not letters inside a name. One match
    // means one employee line after the header.
    EXPECT_EQ(written.count("\r\nD"), 1);
}

// A file with nobody the writer could write is not saved: the status alone.
TEST_F(GovForms, CP39WithoutAnEmployeeWritesNoFile)
{
    // The document has the employer's tax number but no employee, so the missing employee is what
    // keeps the file from being saved, not a blank employer. The folder is valid too, which rules
    // out a bad path as the reason.
    CP39::TCP39 empty;
    empty.Header().TaxNo = QStringLiteral("9123456708");
    TWF_Tax_BorangCP39 wizard;
    QTemporaryDir folder;
    wizard.Dir()->setText(folder.path());
    wizard.Visit(empty);
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    wizard.findChild<QPushButton*>(QStringLiteral("btnSaveToDisc"))->click();
    EXPECT_TRUE(wizard.SavedPath().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// CP39A is of the arrears' pay month: the form starts on December of the
// year before, takes no opening values, and the authority's file carries the
// pay month, not the month of payment.
TEST_F(GovForms, CP39AIsOfTheArrearsPayMonth)
{
    const TTaxNumbers numbers(*Seed);
    TGovDocuments documents;
    TReportWindow* window = OpenByCommand(documents, "{F4581A40-3354-44C3-9C0F-561B982A4991}");
    ASSERT_TRUE(window);
    auto* pf = dynamic_cast<TPF_Tax_BorangCP39A*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    // Two months are at work here: the month of payment, April 2024 from the working date, and the
    // month the arrears belong to, which defaults to December of the year before.
    EXPECT_EQ(pf->Year()->value(), 2024);
    EXPECT_EQ(pf->Month()->value(), 4);
    EXPECT_EQ(pf->PayYear()->value(), 2023);
    EXPECT_EQ(pf->PayMonth()->value(), 12);
    // The values offered are ones the form could visibly take over, a year of 2019 and the key of
    // the March run. Year and month must read 2024 and 4 afterwards, which shows that both were
    // ignored.
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("Year"), TValueInteger::New(2019));
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(March));
    pf->VisitCatalogIntf(opening);
    EXPECT_EQ(pf->Year()->value(), 2024);
    EXPECT_EQ(pf->Month()->value(), 4);
    // The month of payment is moved to March, away from its default. The parameters read after the
    // run must still say December 2023, so changing one month does not drag the other along.
    pf->Month()->setValue(3);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    const auto params = window->ReportRun().DataProcessor()->GetParams();
    EXPECT_EQ(params.AsInteger(QStringLiteral("PayYear")), 2023);
    EXPECT_EQ(params.AsInteger(QStringLiteral("PayMonth")), 12);
    window->Pages()->setCurrentWidget(window->Preview());
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp39a-parameters")).isEmpty());
    window->Pages()->setCurrentWidget(window->DataForm());
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp39a-data")).isEmpty());

    auto* df = dynamic_cast<TDF_Tax_BorangCP39A*>(window->DataForm());
    ASSERT_TRUE(df);
    CP39::TCP39 doc;
    // The data form fills the document itself here, header included. The header's year and month
    // have to come from the arrears' month, since the writer below takes them from there.
    df->DP_To_CP39(doc);
    EXPECT_EQ(doc.Header().ID, "CP39A");
    EXPECT_EQ(doc.Header().Year, 2023);
    EXPECT_EQ(doc.Header().Month, 12);
    // Arrears of one employee, so that the file has someone to carry.
    if (doc.DetailCount() == 0) {
        CP39::TCP39_Detail& d = doc.NewDetail();
        d.Code = Code(1);
        d.Name = Name(1);
        d.TaxNo = QStringLiteral("SG 1B01");
        d.NewIC = QStringLiteral("850101105001");
        d.PCBAmount = Currency::FromUnits(-120);
    }
    // The first 27 characters reach to the end of the month field, at the same positions as in
    // CP39's header. 2023 and 12 are the arrears' month; the month of payment would have given
    // 2024 and 03.
    const QByteArray header = CP39::TExport_LHDN(doc).Execute().Data.left(27);
    EXPECT_EQ(header.mid(21, 4), "2023");
    EXPECT_EQ(header.mid(25, 2), "12");
}

// CP8 of the year paid: March holds the PCB the run deducted, the other
// months nothing; a double click of March opens its breakdown in a window of
// its own, by employee and, for the employee chosen, by type of pay.
TEST_F(GovForms, CP8ListsTheMonthsAndBreaksOneDown)
{
    TGovDocuments documents;
    TReportWindow* window = OpenByCommand(documents, "{A818A9CE-3F7A-4C51-9D03-2E1F1466EAFB}");
    ASSERT_TRUE(window);
    auto* pf = dynamic_cast<TPF_Tax_CP8*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->Year()->value(), 2024);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* df = dynamic_cast<TDF_Tax_CP8*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    EXPECT_EQ(df->Year(), 2024);
    TDataSetGridModel* months = df->Model();
    const int month = months->ColumnOf(QStringLiteral("Mth")), monthB3 = months->ColumnOf(QStringLiteral("B3"));
    // The row is looked for by the month's number and not assumed to be row 2. The cell holds 3
    // and is displayed as "March", so the value is used for searching and the text is checked
    // separately.
    int march = -1;
    for (int r = 0; r < months->RowCount(); ++r)
        if (months->Value(r, month).AsInteger() == 3)
            march = r;
    ASSERT_GE(march, 0);
    EXPECT_EQ(months->DisplayText(march, month), "March");
    const Currency deducted = Seed->Value("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND PIType IN ('PC', 'PA')", { March }).AsCurrency();
    EXPECT_NE(deducted, Currency());
    // Both amounts are compared without their sign, because this check is about the size of the
    // deduction and not about how the listing or PT_TRANS signs it. The check before it keeps two
    // zeros from passing as equal.
    EXPECT_EQ(months->Value(march, monthB3).AsCurrency().Abs(), deducted.Abs());
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp8-months")).isEmpty());

    // OpenMonth takes the grid's row, not the number of the month, and the caller owns the window
    // it returns. The parameters read next prove that the row was translated into month 3 of the
    // year listed.
    std::unique_ptr<TReportWindow> breakdown(df->OpenMonth(march));
    ASSERT_TRUE(breakdown);
    const auto params = breakdown->ReportRun().DataProcessor()->GetParams();
    EXPECT_EQ(params.AsInteger(QStringLiteral("Year")), 2024);
    EXPECT_EQ(params.AsInteger(QStringLiteral("Month")), 3);
    auto* detail = dynamic_cast<TDF_Tax_CP8_Detail*>(breakdown->DataForm());
    ASSERT_TRUE(detail && detail->Model());
    EXPECT_EQ(detail->Model()->RowCount(), kPeople);
    EXPECT_GE(detail->minimumWidth(), 640);
    // Each employee's types, and only his: they add up to his row.
    const int type = 0;
    const int mainB3 = detail->Model()->ColumnOf(QStringLiteral("B3"));
    // Makes a row current in the upper grid, then reads what the lower grid shows for that
    // employee: the names of his pay types as the result, and the sum of their B3 in the second
    // argument. The lower model is asked for after the row has changed, as it depends on that row.
    // Without a model the result is an empty list and a sum of zero.
    const auto typesOf = [&](int row, Currency& b3) {
        detail->Grid()->SetCurrentRow(row);
        QStringList texts;
        b3 = Currency();
        TDataSetGridModel* types = detail->DetailModel();
        for (int r = 0; types && r < types->RowCount(); ++r) {
            texts << types->DisplayText(r, type);
            b3 += types->Value(r, types->ColumnOf(QStringLiteral("B3"))).AsCurrency();
        }
        return texts;
    };
    int taxedRow = -1, untaxedRow = -1;
    // The conditional picks which of the two variables receives the row, so one loop finds both an
    // employee with PCB and one without. Each variable ends with the last row of its kind, and
    // both kinds are needed below.
    for (int r = 0; r < detail->Model()->RowCount(); ++r)
        (detail->Model()->Value(r, mainB3).AsCurrency() != Currency() ? taxedRow : untaxedRow) = r;
    ASSERT_GE(taxedRow, 0);
    ASSERT_GE(untaxedRow, 0);
    Currency b3;
    const QStringList taxed = typesOf(taxedRow, b3);
    EXPECT_TRUE(taxed.contains(QLatin1String("Wages")) && taxed.contains(QLatin1String("PCB Normal"))) << taxed.join(u',').toStdString();
    EXPECT_EQ(b3, detail->Model()->Value(taxedRow, mainB3).AsCurrency());
    EXPECT_NE(b3, Currency());
    // Moving from the taxed employee to an untaxed one shows whether the lower grid lets go of the
    // earlier rows. Leftover amounts would show in the sum or in the footer, which must read
    // "0.00".
    typesOf(untaxedRow, b3);
    EXPECT_EQ(b3, Currency());
    EXPECT_EQ(detail->DetailGrid()->FooterText(detail->DetailModel()->ColumnOf(QStringLiteral("B3"))), "0.00");
    detail->Grid()->SetCurrentRow(taxedRow);
    breakdown->resize(1280, 800);
    breakdown->Pages()->setCurrentWidget(detail);
    EXPECT_FALSE(TOffscreenKit::SavePng(breakdown.get(), QStringLiteral("tax-cp8-month-breakdown")).isEmpty());
    // The breakdown as printed: each employee with his types under him.
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("cp8.pdf"));
    // The printed breakdown uses the data the window already read, so paper and screen come from
    // one run. The last check wants the employee's name directly followed by his amount once
    // blanks are collapsed, which ties the figure to his own line.
    TReportRenderer renderer(TReportTemplates::Get(QStringLiteral("{DEBCB7F3-752B-4D16-8685-D0342E1CA415}")),
        breakdown->ReportRun().DataProcessor()->GetDataItems());
    EXPECT_GE(renderer.WritePdf(pdf), 1);
    EXPECT_TRUE(renderer.PageImage(0).save(QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("tax-cp8-month-breakdown-page1.png"))));
    const QString text = ReportPdf::Text(pdf).simplified();
    EXPECT_TRUE(text.contains(QLatin1String("INCOME TAX CP 8 - March 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Name(1) + QStringLiteral(" 2,050.00"))) << text.toStdString();
}

// The CP8D year picks its setup: processor, data form and report group.
TEST_F(GovForms, CP8DParameterFormPicksTheYearsLayout)
{
    // Processor and data form do not change in the same years. 2012 and 2014 share the first data
    // form over two processors, and 2018, 2019 and 2021 share the 2016 form over three. A change
    // to one choice must therefore leave the other as it is.
    const struct {
        int year;
        const char* processor;
        const char* dataForm;
    } cases[] = {
        { 2012, "Tax.CP8D.DP", "Tax.CP8D.DF" },
        { 2014, "Tax.CP8D.2013.DP", "Tax.CP8D.DF" },
        { 2018, "Tax.CP8D.2016.DP", "Tax.CP8D.2016.DF" },
        { 2019, "Tax.CP8D.2019.DP", "Tax.CP8D.2016.DF" },
        { 2021, "Tax.CP8D.2020.DP", "Tax.CP8D.2016.DF" },
        { 2024, "Tax.CP8D.2022.DP", "Tax.CP8D.2022.DF" },
    };
    for (const auto& c : cases) {
        // Each year gets a new form and a new setup, so an id left over from the case before
        // cannot make the next one pass.
        TPF_Tax_CP8D pf;
        pf.Year()->setValue(c.year);
        IReportSetupPtr setup = TSetup_Payroll::NewReport_Tax_CP8D();
        pf.OnGetReportSetup(setup);
        EXPECT_EQ(setup->DataProcessorID(), c.processor) << c.year;
        EXPECT_EQ(setup->DataFormID(), c.dataForm) << c.year;
        EXPECT_EQ(setup->ParamFormID(), "Tax.CP8D.PF") << c.year;
    }
}

// Batch Export pressed on a fresh CP8D window writes the listing of the
// year's layout with its amounts: the same totals as the preview's, not the
// first layout's boxes left empty over totals of 0.00. The window then
// shows what it read: the year's rows on its data form, its pages, and
// Save To File works on them without a Preview first.
TEST_F(GovForms, CP8DBatchExportBeforeAPreviewWritesTheYearsLayout)
{
    // The totals under the last row, on the last page.
    const auto totalOf = [](const QString& pdf) {
        const QString text = ReportPdf::PageText(pdf, ReportPdf::Pages(pdf)).simplified();
        // Cuts the totals out of the last page: from the last "Total " up to the word Employees.
        // "... Total 1.00 2.00 Employees" gives "Total 1.00 2.00". The last occurrence is taken
        // because the word may also stand earlier on the page.
        return text.mid(text.lastIndexOf(QLatin1String("Total "))).section(QStringLiteral(" Employees "), 0, 0);
    };
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TReportWindow fresh(TSetup_Payroll::NewReport_Tax_CP8D());
    auto* pf = dynamic_cast<TPF_Tax_CP8D*>(fresh.ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    // The window was built with the setup of the first layout, and no run has happened since.
    // Setting 2024 here means the export itself has to ask the form which layout the year needs.
    pf->Year()->setValue(2024);
    QTemporaryDir folder;
    const TReportBatchResult batch = fresh.BatchExport(folder.path());
    ASSERT_TRUE(batch.Ok()) << batch.Error.toStdString();
    ASSERT_EQ(batch.Written, QStringList { QStringLiteral("Income Tax CP 8D 2024.pdf") });
    const QString written = QDir(folder.path()).filePath(batch.Written.front());
    EXPECT_TRUE(ReportPdf::PageText(written, 1).contains(QLatin1String("SOCSO+EIS")));
    // The export has to leave the window as a run would: the data form changed to the 2022 layout,
    // one row for each employee, and a preview with as many pages as the PDF just written.
    auto* shownForm = dynamic_cast<TDF_Tax_CP8D_2022*>(fresh.DataForm());
    ASSERT_TRUE(shownForm && shownForm->Model()) << "the year's data form shows what the export read";
    EXPECT_EQ(shownForm->Model()->RowCount(), kPeople);
    EXPECT_EQ(fresh.Preview()->PageCount(), ReportPdf::Pages(written));
    dialogs->OnDialog(QStringLiteral("dlgCP8DMissing"), [](QDialog&) { return false; });
    // The number of messages so far is kept so that only those caused by the click are examined.
    // The script holds every message since the test began, the export's included.
    const qsizetype told = dialogs->Texts().size();
    emit shownForm->findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
    for (const QString& text : dialogs->Texts().mid(told))
        EXPECT_FALSE(text.contains(QLatin1String("press Preview first"))) << text.toStdString();
    EXPECT_FALSE(dialogs->FormsShown().isEmpty() && dialogs->DialogsShown().isEmpty()) << "Save To File went on to its files";

    // A second window goes the ordinary way through Run with the same year, and its listing is the
    // measure for the exported one. The two share nothing but the database, so equal totals cannot
    // come from data left in the first window.
    TReportWindow preview(TSetup_Payroll::NewReport_Tax_CP8D());
    dynamic_cast<TPF_Tax_CP8D*>(preview.ReportRun().ParamForm())->Year()->setValue(2024);
    preview.Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    QTemporaryDir work;
    const QString shown = QDir(work.path()).filePath(QStringLiteral("cp8d.pdf"));
    TReportRenderer(preview.ReportRun().Template(), preview.ReportRun().DataProcessor()->GetDataItems()).WritePdf(shown);
    const QString total = totalOf(shown);
    // The children's relief (H, an amount) leads them, then the year's
    // gross pay: the March run's wages.
    Currency relief, gross;
    const IMemDataSetPtr main = preview.ReportRun().DataProcessor()->GetDataItems().Get(QStringLiteral("Main"));
    // The renderer has just read this dataset, so First() goes back to its start before the rows
    // are added up. Relief is subtracted because it is stored with the opposite sign to print:
    // -2,000.00 in C_H adds 2,000.00. Gross pay is stored as printed and is simply added.
    for (main->First(); !main->Eof(); main->Next()) {
        relief -= main->FieldByName(QStringLiteral("C_H"))->AsCurrency();
        gross += main->FieldByName(QStringLiteral("C_I"))->AsCurrency();
    }
    EXPECT_GT(gross, Currency());
    // The trailing blank in the pattern makes the second amount end where expected and keeps the
    // check to whole figures. The amounts are formatted as the listing prints them, with thousands
    // separators and two decimals.
    EXPECT_TRUE(total.startsWith(
        QStringLiteral("Total %1 %2 ").arg(FormatFloat(QStringLiteral(",0.00"), Exact(relief)), FormatFloat(QStringLiteral(",0.00"), Exact(gross)))))
        << total.toStdString();
    EXPECT_EQ(totalOf(written), total);
}

// CP8D 2024 as a clerk files it: the window opened on the first layout's
// data form shows the 2022 layout's once the year runs; the files hold the
// employees the grid shows in its order. Before anything is written the
// employees whose records lack what the files need are listed, each with
// the fields to fill by their captions: Cancel writes nothing, the list
// opens the employee's record, and leaving them out knowingly writes both
// files of the others; with nobody left nothing is written at all.
TEST_F(GovForms, CP8DFromTheCommandToTheAuthoritysFiles)
{
    const TTaxNumbers numbers(*Seed);
    // A guard local to this test clears both columns for every employee when the test ends,
    // however it ends. It stands before the windows, so they are gone by the time it runs.
    struct TClassified {
        TPayrollSeed& Seed;
        ~TClassified() { Seed.Db->Execute("UPDATE HR_EMP SET Classification = NULL, ContractExpiryDate = NULL"); }
    } classified { *Seed };
    // Everybody except employee 11 receives a classification and an expiry date. He alone is
    // incomplete, which lets the tests below name exactly one employee in the list of missing
    // particulars.
    Seed->Db->Execute("UPDATE HR_EMP SET Classification = 1, ContractExpiryDate = ? WHERE Code <> ?", { TDateTime::EncodeDate(2026, 12, 31), Code(11) });
    TGovDocuments documents;
    TReportWindow* window = OpenByCommand(documents, "{8C384128-C9D6-4272-89F1-AEF122471EA5}");
    ASSERT_TRUE(window);
    EXPECT_TRUE(dynamic_cast<TDF_Tax_CP8D*>(window->DataForm()));
    auto* pf = dynamic_cast<TPF_Tax_CP8D*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->Year()->value(), 2024);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    // The data form is asked for again after the run, because the run changes it to the one of the
    // 2022 layout. A pointer taken before would belong to the earlier form. Two pages with the
    // data form first show that it took the old one's place and was not added beside it.
    auto* df = dynamic_cast<TDF_Tax_CP8D_2022*>(window->DataForm());
    ASSERT_TRUE(df) << "the 2022 layout's data form";
    EXPECT_EQ(window->Pages()->count(), 2);
    EXPECT_EQ(window->Pages()->indexOf(df), 0);
    EXPECT_EQ(window->ReportRun().Setup()->DataProcessorID(), "Tax.CP8D.2022.DP");
    TDataSetGridModel* model = df->Model();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), kPeople);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp8d-2022-data")).isEmpty());
    // The deductions shown as the form states them: amounts, in the grid
    // and on the printed listing with its totals.
    const int pcb = model->ColumnOf(QStringLiteral("C_R"));
    Currency pcbTotal;
    // The column is stored negative and displayed without a sign, so the display text is checked
    // for a minus while the total adds the negated values. A stored -50.00 has to show as 50.00
    // and counts 50.00 towards the total.
    for (int r = 0; r < model->RowCount(); ++r) {
        EXPECT_FALSE(model->DisplayText(r, pcb).startsWith(u'-')) << model->DisplayText(r, pcb).toStdString();
        pcbTotal += -model->Value(r, pcb).AsCurrency();
    }
    EXPECT_GT(pcbTotal, Currency());
    {
        QTemporaryDir work;
        const QString pdf = QDir(work.path()).filePath(QStringLiteral("cp8d.pdf"));
        TReportRenderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems()).WritePdf(pdf);
        QString page;
        // Pages are numbered from 1, so the loop includes the last. A line break goes between them
        // to keep the end of one page from running into the first word of the next.
        for (int n = 1; n <= ReportPdf::Pages(pdf); ++n)
            page += ReportPdf::PageText(pdf, n) + u'\n';
        GovExpectTotalsAsTheGrid(page, *df);
        EXPECT_TRUE(page.simplified().contains(FormatFloat(QStringLiteral(",0.00"), Exact(pcbTotal)))) << page.toStdString();
        EXPECT_FALSE(page.contains(QLatin1String(" -"))) << page.toStdString();
        EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("tax-cp8d-2022-page1"))));
    }

    // Three employees, the largest remuneration first; one of them lacks
    // the 2023 particulars.
    df->Filter()->setText(QStringLiteral("B1"));
    ASSERT_EQ(model->RowCount(), 3);
    model->SortBy(model->ColumnOf(QStringLiteral("C_I")), Qt::DescendingOrder);
    // The source rows are collected after both the filter and the sort, in the order the grid
    // shows. That order carries through the fill: employee 12 comes first and the incomplete
    // employee 11 second. The later use of shown[0] and shown[2] depends on it.
    std::vector<int> shown;
    for (int r = 0; r < model->RowCount(); ++r)
        shown.push_back(model->SourceRow(r));
    CP8D::TCP8D_2022 all;
    CP8D::FillFromDataItems(all, window->ReportRun().DataProcessor()->GetDataItems(), shown);
    ASSERT_EQ(all.DetailCount(), 3);
    EXPECT_EQ(all.Details(0).Name, Name(12));
    EXPECT_EQ(all.Details(1).Name, Name(11));
    EXPECT_EQ(all.Details(1).Code, Code(11));
    // A classification that is NULL in the database arrives as 0 in the document, which is how the
    // missing value is recognised here. Employee 12 has the 1 set above.
    EXPECT_EQ(all.Details(1).Classification, 0);
    EXPECT_EQ(all.Details(0).Classification, 1);

    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    QStringList lines;
    // Prepares what happens when the write form opens: it is pointed at a folder, saves, and its
    // messages are kept in lines. The path is captured by copy, since the handler runs long after
    // this call and its argument have ended. The other captures are references to variables of the
    // test.
    const auto saveInto = [&](const QString& path) {
        dialogs->OnForm(QStringLiteral("Tax.CP8D.WF"), [&, path](const IInterfacePtr& element) {
            std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Tax.CP8D.WF"), nullptr));
            auto* wf = dynamic_cast<TWF_Tax_CP8D*>(form.get());
            EXPECT_TRUE(wf);
            if (!wf)
                return false;
            wf->SetElement(element);
            wf->Dir()->setText(path);
            lines = wf->Save();
            return true;
        });
    };
    auto* link = df->findChild<QLabel*>(QStringLiteral("cxLabel1"));
    ASSERT_TRUE(link);

    // The list, and Cancel: nothing is written.
    QStringList listed;
    // The write form's handler is in place although the form must not open. If Cancel failed to
    // stop the process, the handler would save into the folder and the check for an empty folder
    // would fail.
    saveInto(folder.path());
    dialogs->OnDialog(QStringLiteral("dlgCP8DMissing"), [&](QDialog& dialog) {
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("gvMissing"));
        EXPECT_TRUE(list);
        // The list is read cell by cell into one text for each employee: code, name and the
        // captions of what is missing. The null check keeps a missing table from crashing the
        // test; the failure is already recorded by then.
        for (int r = 0; list && r < list->rowCount(); ++r)
            listed << QStringLiteral("%1 %2: %3").arg(list->item(r, 0)->text(), list->item(r, 1)->text(), list->item(r, 2)->text());
        EXPECT_FALSE(TOffscreenKit::SavePng(&dialog, QStringLiteral("tax-cp8d-missing"), dialog.size()).isEmpty());
        return false;
    });
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(listed, QStringList { QStringLiteral("%1 %2: Classification; Retirement Date or Contract Expiry Date").arg(Code(11), Name(11)) });
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "Cancel writes nothing";

    // The list opens his record in Maintain Employee, as a document of the
    // program, on the page of the field to fill, and closes: the record is
    // in front and nothing is written.
    QWidget* opened = nullptr;
    // The dialog opens the employee through the program's current documents, so a host is put
    // there to receive the window. It keeps both the windows and the command ids, and from these
    // the test sees what was opened. The guard below takes the host out again on every way out.
    const auto host = std::make_shared<TGovDocuments>();
    TAppDocuments::SetCurrent(host);
    struct TNoHost {
        ~TNoHost() { TAppDocuments::SetCurrent(nullptr); }
    } noHost;
    dialogs->OnDialog(QStringLiteral("dlgCP8DMissing"), [&](QDialog& dialog) {
        auto* missing = dynamic_cast<TCP8DMissingDialog*>(&dialog);
        EXPECT_TRUE(missing);
        if (missing)
            dialog.findChild<QPushButton*>(QStringLiteral("btnOpenEmployee"))->click();
        opened = host->Windows.empty() ? nullptr : host->Windows.back().get();
        // The handler returns the result the button really left in the dialog and not a fixed
        // answer, so the program continues as it would after a click. Rejected is the same result
        // as Cancel, and nothing is written after it.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the list closes";
        return dialog.result() == QDialog::Accepted;
    });
    emit link->linkActivated(QStringLiteral("save"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(host->Ids, QStringList { "{A98810CD-9158-4128-9356-0A209D7F2C34}" });
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "opening the record writes nothing";
    auto* employee = dynamic_cast<TClassicFormSet*>(opened);
    ASSERT_TRUE(employee);
    EXPECT_FALSE(employee->BrowseShown()) << "his record, not the list";
    auto* classification = employee->EntryForm()->findChild<QWidget*>(QStringLiteral("edClassification"));
    ASSERT_TRUE(classification);
    // Walks from the control up to the entry form and checks each tab page on the way, so nested
    // tabs count as well. Qt puts a page inside a stacked widget that sits inside the QTabWidget,
    // which is why the tab widget is looked for two levels above the page. The inner test covers a
    // page without a parent.
    for (QWidget* page = classification; page && page != employee->EntryForm(); page = page->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr)) {
            EXPECT_EQ(tabs->currentWidget(), page) << "the page of the classification";
        }
    // Then he is left out knowingly.
    dialogs->OnDialog(QStringLiteral("dlgCP8DMissing"), [&](QDialog& dialog) {
        // Leaving him out accepts the dialog, and the write form then opens with the handler
        // registered before the Cancel case, so the files go into the same folder, which is still
        // empty.
        dialog.findChild<QPushButton*>(QStringLiteral("btnLeaveOut"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    emit link->linkActivated(QStringLiteral("save"));
    CP8D::TCP8D_2022 others;
    // The expected document takes the first and third of the rows shown, leaving out the second,
    // employee 11. Its writer must find nothing missing; otherwise the comparison would be with
    // files the program itself refuses to write.
    CP8D::FillFromDataItems(others, window->ReportRun().DataProcessor()->GetDataItems(), { shown[0], shown[2] });
    const std::unique_ptr<CP8D::TExport_CP8D> writer = CP8D::TExport_CP8D_Factory::New(2024);
    writer->SetCP8D(others);
    EXPECT_TRUE(writer->Missing().empty());
    const std::vector<TExportFile> files = writer->Execute();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].SuccessCount, 2);
    // Two files in the folder and two from the writer: each is then compared by name and by bytes.
    // The second one counts the employees written, here 2.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    for (const TExportFile& f : files) {
        QFile written(QDir(folder.path()).filePath(f.FileName));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << f.FileName.toStdString();
        EXPECT_EQ(written.readAll(), f.Data) << f.FileName.toStdString();
    }
    const QString told = lines.join(u'|');
    EXPECT_FALSE(told.contains(Name(11))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("Failed records: 0"))) << told.toStdString();

    // Nobody with the particulars: nothing is written, and the clerk is told.
    Seed->Db->Execute("UPDATE HR_EMP SET Classification = NULL");
    // The change in the database reaches the window only through another run, since the data form
    // works on what the processor read. The link found before is clicked again after it, so a run
    // of the same year has to keep the same data form. The filter still limits the grid to three.
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    QTemporaryDir empty;
    saveInto(empty.path());
    dialogs->OnDialog(QStringLiteral("dlgCP8DMissing"), [&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QTableWidget*>(QStringLiteral("gvMissing"))->rowCount(), 3) << "the three the grid shows";
        // This time the dialog is accepted, so it is not Cancel that prevents the files. With all
        // three left out there is no employee to write, and the folder must stay empty.
        return true;
    });
    const qsizetype toldBefore = dialogs->Texts().size();
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::Files).isEmpty()) << "never the employer's file alone";
    // Exactly one message more than before the click: the clerk is told once, and no second
    // message about saving follows.
    ASSERT_EQ(dialogs->Texts().size(), toldBefore + 1);
    EXPECT_EQ(dialogs->Texts().back(), "No employee of this return has what the CP 8D files need: nothing was written.");
}

namespace {
// Fills the header and appends two employees, B11 and B12, with everything from bank account to
// PCB. Nothing already in the document is cleared, so callers pass a new one. The amounts differ,
// 110 and 120 units, so the two lines cannot be mistaken for each other.
void FillCP39BankDocument(CP39::TCP39& doc)
{
    CP39::TCP39_Header& h = doc.Header();
    h.ID = QStringLiteral("CP39");
    h.CompanyName = QStringLiteral("Syarikat Maju Jaya Sdn Bhd");
    h.TaxNo = QStringLiteral("E 9123456708");
    h.Year = 2024;
    h.Month = 3;
    for (int i : { 11, 12 }) {
        CP39::TCP39_Detail& d = doc.NewDetail();
        d.Code = QStringLiteral("B%1").arg(i);
        d.Name = QStringLiteral("Employee %1").arg(i);
        d.NewIC = QStringLiteral("8501%1105%2").arg(i, 2, 10, QChar(u'0')).arg(1000 + i);
        d.TaxNo = QStringLiteral("SG 1B%1").arg(i);
        d.Nationality = QStringLiteral("MY");
        d.Bank = QStringLiteral("MBBEMY");
        d.BankAccNo = QStringLiteral("5140%1").arg(i);
        d.PCBAmount = Currency::FromUnits(10 * i);
    }
}
} // namespace

// Every bank's format saves the file of its writer's key over the document
// with the header its controls filled: what the clerk typed reaches the
// bank's file, and nothing else is saved.
TEST_F(GovForms, CP39BanksSaveTheirFormatsFiles)
{
    // Today is held at one date for the whole test. The form writes its file first and the
    // expected one is made afterwards, so a date taken from the real clock could differ between
    // them.
    TAppClockOverride today(TDateTime::EncodeDate(2024, 4, 20));
    // The position in each list is the number of the format on the bank's page, and the text is
    // the key of its writer. The number inside the key need not follow the position: HLBBMY's
    // first format has the key HLBBMY_2_TAX_0, and MBBEMY's first has MBBEMY_1_TAX_0.
    const std::map<QString, QStringList> keys {
        { "AFBQMY", { "AFBQMY_0_TAX_0" } },
        { "ARBKMY", { "ARBKMY_0_TAX_0", "ARBKMY_1_TAX_0", "ARBKMY_2_TAX_0" } },
        { "CIBBMY", { "CIBBMY_0_TAX_0" } },
        { "HBMBMY", { "HBMBMY_0_TAX_0" } },
        { "HLBBMY", { "HLBBMY_2_TAX_0", "HLBBMY_2_TAX_1", "HLBBMY_0_TAX_0", "HLBBMY_1_TAX_0" } },
        { "MBBEMY", { "MBBEMY_1_TAX_0", "MBBEMY_0_TAX_0" } },
        { "MFBBMY", { "MFBBMY_0_TAX_0" } },
        { "OCBCMY", { "OCBCMY_0_TAX_0" } },
        { "PBBEMY", { "PBBEMY_0_TAX_0", "PBBEMY_1_TAX_0" } },
        { "PHBMMY", { "PHBMMY_0_TAX_0", "PHBMMY_1_TAX_0" } },
        { "RHBBMY", { "RHBBMY_0_TAX_0", "RHBBMY_1_TAX_0" } },
    };
    ASSERT_EQ(TCP39BankDialog::Codes().size(), 11);
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    int files = 0;
    for (const QString& code : TCP39BankDialog::Codes()) {
        ASSERT_TRUE(keys.count(code)) << code.toStdString();
        for (int format = 0; format < int(keys.at(code).size()); ++format) {
            SCOPED_TRACE((code + u' ' + keys.at(code)[format]).toStdString());
            // The form's name is made from the bank's code, so MBBEMY gives
            // Tax.BorangCP39.MBBEMY.WF. Form, document and folder are new for each format, so
            // values typed for one cannot reach the file of the next.
            std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Tax.BorangCP39.%1.WF").arg(code), nullptr));
            auto* d = dynamic_cast<TCP39BankDialog*>(form.get());
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->windowTitle().endsWith(QLatin1String(" - IRB Payment")));
            CP39::TCP39 doc;
            FillCP39BankDocument(doc);
            d->Visit(doc);
            d->SetActiveFormat(format);
            // The typed values a bank's file carries.
            for (const char* name : { "edAccNo", "edUni_AccNo" })
                for (int f = 0; f < int(d->Descriptor().Formats.size()); ++f)
                    if (auto* e = qobject_cast<QLineEdit*>(d->Control(f, QLatin1String(name))))
                        e->setText(QStringLiteral("51401122334"));
            for (const char* name : { "edCorporateID", "edCorporateCode", "edUni_CorporateCode", "edClientCode" })
                for (int f = 0; f < int(d->Descriptor().Formats.size()); ++f)
                    if (auto* e = qobject_cast<QLineEdit*>(d->Control(f, QLatin1String(name))))
                        e->setText(QStringLiteral("123456"));
            QTemporaryDir folder;
            d->Dir()->setText(folder.path());
            const auto before = dialogs->Texts().size();
            d->Save();
            EXPECT_EQ(d->Key(), keys.at(code)[format]);
            ASSERT_FALSE(d->SavedPath().isEmpty()) << dialogs->Texts().mid(before).join(u'|').toStdString();
            QFile saved(d->SavedPath());
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            // The expected file is made after Save, from the same document, because it is Save
            // that carries the typed values into the header. Made before, it would lack the
            // account number and the corporate codes.
            EXPECT_EQ(saved.readAll(), CP39::TExport_CP39Catalog::Get(d->Key())(doc)->Execute().Data);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
            ++files;
        }
    }
    // The count guards against formats being passed over unnoticed. The lists above hold 1, 3, 1,
    // 1, 4, 2, 1, 1, 2, 2 and 2 keys, which makes 20 files.
    EXPECT_EQ(files, 20);
}

// What the banks' pages ask: AmBank's credit date only under AutoPay,
// CIMB's filler switch, OCBC's tape and region, Maybank's Universal page
// first with the month's batch example and the employer's tax letters
// behind "More".
TEST_F(GovForms, CP39BanksPagesAskWhatTheirFilesNeed)
{
    TAppClockOverride today(TDateTime::EncodeDate(2024, 4, 20));
    Clerk()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    CP39::TCP39 doc;
    FillCP39BankDocument(doc);
    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);

    TWF_Tax_BorangCP39_ARBKMY amb;
    // The form is shown first because isVisible is false for any control whose window is hidden.
    // Without it the checks for hidden boxes would pass for the wrong reason and the check for
    // format 1 would fail.
    amb.show();
    ASSERT_TRUE(amb.FormatButton(0));
    EXPECT_TRUE(amb.FormatButton(0)->isChecked());
    // The order leaves format 1 until the third step and then returns to 0, so the credit date is
    // seen to appear and also to disappear again.
    for (int format : { 0, 2, 1, 0 }) {
        amb.FormatButton(format)->click();
        EXPECT_EQ(amb.Control(1, QStringLiteral("edCreditDate"))->isVisible(), format == 1) << format;
    }

    TWF_Tax_BorangCP39_CIBBMY cimb;
    cimb.Visit(doc);
    cimb.Dir()->setText(folder.path());
    static_cast<QCheckBox*>(cimb.Control(0, QStringLiteral("cbFillFillerWithSpace")))->setChecked(true);
    // Ticking the box alone is not what is checked: Save copies the controls into the header of
    // the document given to Visit. The form works on that document itself, so the test can read
    // the result from its own doc.
    cimb.Save();
    EXPECT_TRUE(doc.Header().FillFillerWithSpace);

    TWF_Tax_BorangCP39_OCBCMY ocbc;
    ocbc.Visit(doc);
    ocbc.Dir()->setText(folder.path());
    // The account number is typed with a hyphen as on paper and reaches the header without it:
    // "5140-1122" becomes "51401122". Tape number and region are not typed, so 1 and "014" are
    // what the page starts with.
    static_cast<QLineEdit*>(ocbc.Control(0, QStringLiteral("edAccNo")))->setText(QStringLiteral("5140-1122"));
    ocbc.Save();
    EXPECT_EQ(doc.Header().TapeID, 1);
    EXPECT_EQ(doc.Header().StateCode, "014");
    EXPECT_EQ(doc.Header().AccNo, "51401122");
    // The value date is the clerk's working date, 31 March, although the clock stands at 20 April.
    // The two were set apart at the top of the test so that this could be told.
    EXPECT_EQ(doc.Header().ValueDate, TDateTime::EncodeDate(2024, 3, 31));

    TWF_Tax_BorangCP39_MBBEMY mbb;
    mbb.resize(760, mbb.sizeHint().height());
    mbb.show();
    // The page opens on the second of the two formats, so the active format is 1 while its key has
    // a 0. This agrees with the order of the keys in the test before.
    EXPECT_EQ(mbb.ActiveFormat(), 1);
    EXPECT_EQ(mbb.Key(), "MBBEMY_0_TAX_0");
    QWidget* letters = mbb.Control(1, QStringLiteral("edUni_ITGroup"));
    EXPECT_FALSE(letters->isVisible());
    // Collects the text of the labels visible at this moment, before More is ticked. Labels that
    // exist but are hidden are left out, which lets the absence of the employer's tax caption be
    // checked in the same text as the batch example. In that example 032024 is March 2024, the
    // working month.
    const QString page = mbb.findChildren<QLabel*>().isEmpty() ? QString() : [&] {
        QStringList texts;
        for (QLabel* l : mbb.findChildren<QLabel*>())
            if (l->isVisible())
                texts << l->text();
        return texts.join(u'|');
    }();
    EXPECT_TRUE(page.contains(QLatin1String("e.g: IRB-032024"))) << page.toStdString();
    // Universal Payment's hash is the stand-in's, HRPay's its own rule.
    EXPECT_TRUE(mbb.HashNotice()->isVisible());
    EXPECT_FALSE(page.contains(QLatin1String("Employer Tax No."))) << page.toStdString();
    EXPECT_FALSE(TOffscreenKit::SavePng(&mbb, QStringLiteral("tax-cp39-maybank-universal"), QSize(760, mbb.sizeHint().height())).isEmpty());
    mbb.More()->setChecked(true);
    EXPECT_TRUE(letters->isVisible());
    EXPECT_EQ(static_cast<QLineEdit*>(letters)->text(), "E");
    EXPECT_FALSE(TOffscreenKit::SavePng(&mbb, QStringLiteral("tax-cp39-maybank-universal-more"), QSize(760, mbb.sizeHint().height())).isEmpty());
    // More is still ticked when the format changes, and the other format's tax letters are visible
    // at once: the switch belongs to the whole form and not to one page. Unticking it at the end
    // hides them there too.
    mbb.SetActiveFormat(0);
    EXPECT_FALSE(mbb.HashNotice()->isVisible());
    EXPECT_TRUE(mbb.Control(0, QStringLiteral("edITGroup"))->isVisible());
    EXPECT_EQ(static_cast<QLineEdit*>(mbb.Control(0, QStringLiteral("edCustomerProduct")))->text(), "IRBPAY3");
    EXPECT_FALSE(TOffscreenKit::SavePng(&mbb, QStringLiteral("tax-cp39-maybank-hrpay"), QSize(760, mbb.sizeHint().height())).isEmpty());
    mbb.More()->setChecked(false);
    EXPECT_FALSE(mbb.Control(0, QStringLiteral("edITGroup"))->isVisible());
}

// The notifications' parameter forms: the working month, the group filter
// under the name its processor reads, drops where the drag actions name the
// form, and CP22A's layout by year.
TEST_F(GovForms, NotificationParameterForms)
{
    // Gathers the names of the parameters a form would send, without their values. A processor
    // looks its filter up by name, so the right value under the wrong name would go unnoticed by
    // it.
    const auto paramNames = [](TContribSelectionPF& pf) {
        QStringList names;
        for (const auto& [name, value] : pf.GetDataParams())
            names << name;
        return names;
    };
    TPF_Tax_CP21 cp21;
    TPF_Tax_CP22 cp22;
    TPF_Tax_CP22A cp22a;
    TPF_Tax_CP22B cp22b;
    for (TContribSelectionPF* pf : std::initializer_list<TContribSelectionPF*> { &cp21, &cp22, &cp22a, &cp22b }) {
        SCOPED_TRACE(pf->windowTitle().toStdString());
        EXPECT_EQ(pf->Year()->value(), 2024);
        EXPECT_EQ(pf->Month()->value(), 4);
        const QStringList names = paramNames(*pf);
        EXPECT_TRUE(names.contains(QLatin1String("Year")) && names.contains(QLatin1String("Month")) && names.contains(QLatin1String("Employee")));
        // Each form sends one of the two names and not the other: CP21 sends HRGroup, the
        // remaining three send Group. The drop target divides them the same way, with CP21 having
        // none.
        EXPECT_EQ(names.contains(QLatin1String("HRGroup")), pf == &cp21);
        EXPECT_EQ(names.contains(QLatin1String("Group")), pf != &cp21);
        EXPECT_EQ(pf->DropTarget() == nullptr, pf == &cp21);
    }
    EXPECT_EQ(cp22a.objectName(), "PF_Tax_CP22A");
    EXPECT_TRUE(cp21.findChild<QLabel*>(QStringLiteral("lbMsg")));
    // 2014 and 2015 lie on either side of the change, and the same form object is used for both,
    // so the choice follows the box and not the first year seen. Data form and processor change
    // together here, unlike those of CP8D.
    for (const auto& [year, form, processor] : { std::tuple { 2014, "Tax.CP22A.DF", "Tax.CP22A.DP" }, std::tuple { 2015, "Tax.CP22A.2015.DF", "Tax.CP22A.2015.DP" } }) {
        cp22a.Year()->setValue(year);
        IReportSetupPtr setup = TSetup_Payroll::NewReport_Tax_CP22A();
        cp22a.OnGetReportSetup(setup);
        EXPECT_EQ(setup->DataFormID(), form) << year;
        EXPECT_EQ(setup->DataProcessorID(), processor) << year;
        EXPECT_TRUE(setup->ParamFormID().isEmpty()) << year;
    }
    EXPECT_FALSE(TOffscreenKit::SavePng(&cp22, QStringLiteral("tax-cp22-parameters"), QSize(1280, cp22.sizeHint().height())).isEmpty());
}

// CP22A of the month the last employee left, as a clerk files it: one row,
// his name first and no code column; "Save To File" asks the folder, writes
// the authority's file of the document filled from what the processor
// showed, and tells it once; a cancelled folder writes nothing and tells
// nothing. CP22B's file of a month without public servants is written empty.
TEST_F(GovForms, CP22AFromTheCommandToTheAuthoritysFile)
{
    const TTaxNumbers numbers(*Seed);
    TGovDocuments documents;
    TReportWindow* window = OpenByCommand(documents, "{6B6ABCD5-220C-42EF-B643-513DBC35DD94}");
    ASSERT_TRUE(window);
    auto* pf = dynamic_cast<TPF_Tax_CP22A*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    pf->Year()->setValue(2024);
    // June 2024 is the month in which the last employee of the seed leaves, so the list must hold
    // him and nobody else. The year is set as well, to keep the test independent of the working
    // date.
    pf->Month()->setValue(6);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* df = dynamic_cast<TDF_Tax_CP22A_2015*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    ASSERT_EQ(df->Model()->RowCount(), 1);
    EXPECT_EQ(df->Model()->Column(0).FieldName, "Employee.Name");
    EXPECT_EQ(df->Model()->DisplayText(0, 0), Name(kPeople));
    // The code column is hidden and not absent: ColumnOf still finds it, so code that needs the
    // employee's key can go on reading it from the row.
    EXPECT_FALSE(df->Model()->Column(df->Model()->ColumnOf(QStringLiteral("Employee"))).Visible);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp22a-data")).isEmpty());
    // At 1280 wide every caption's longest word stands whole ("Accommodation").
    auto* grid = df->findChild<TGridView*>();
    ASSERT_TRUE(grid);
    const QHeaderView* header = grid->Table()->horizontalHeader();
    // Each visible column must be as wide as the longest single word of its caption plus 8 pixels.
    // A caption may break between words but not inside one, so the words are measured singly and
    // not the caption as a whole. Hidden columns are passed over.
    for (int c = 0; c < df->Model()->columnCount(); ++c)
        if (!grid->Table()->isColumnHidden(c)) {
            for (const QString& word : df->Model()->Column(c).Caption.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(word) + 8) << word.toStdString();
        }

    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    // No folder has been scripted yet, so this first save counts as cancelled. It returns an empty
    // path and leaves no message, which also makes the single message expected after the real save
    // an exact count.
    EXPECT_TRUE(df->SaveTo().isEmpty());
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    QTemporaryDir folder;
    dialogs->AnswerFile(folder.path());
    const QString path = df->SaveTo();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), "9123456708_062024.txt");
    EXPECT_EQ(dialogs->Texts(), QStringList { "File saved successfully." });
    CP22A::TCP22A expected;
    // No list of rows is passed here, unlike CP39, so the document is filled from all the rows the
    // processor read. With one leaver that is one detail, checked by name before the files are
    // compared.
    TaxCessation::FillFromDataItems(expected, window->ReportRun().DataProcessor()->GetDataItems());
    ASSERT_EQ(expected.DetailCount(), 1);
    EXPECT_EQ(expected.Details(0).Name, Name(kPeople));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), CP22A::TExport_LHDN(expected).Execute().Data);

    TReportWindow* b = OpenByCommand(documents, "{ECDA60C8-F7D2-4029-8554-E541D11BD5E3}");
    ASSERT_TRUE(b);
    auto* bpf = dynamic_cast<TPF_Tax_CP22B*>(b->ReportRun().ParamForm());
    bpf->Month()->setValue(5);
    // The second window is opened over the same documents, and b points to it while the first
    // remains. Only the month is set; the year stays at the form's own 2024, which the message
    // below repeats as "May 2024".
    b->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* bdf = dynamic_cast<TDF_Tax_CP22B*>(b->DataForm());
    ASSERT_TRUE(bdf && bdf->Model());
    EXPECT_EQ(bdf->Model()->RowCount(), 0);
    // A month without a leaver writes no file, and says why.
    QTemporaryDir other;
    // A folder is answered, so an empty folder afterwards cannot be put down to a cancelled
    // dialog. The refusal has to come from the form itself, as an EUserError with this exact text;
    // a normal return is recorded as a failure.
    dialogs->AnswerFile(other.path());
    try {
        bdf->SaveTo();
        ADD_FAILURE() << "an empty CP22B saved";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Income Tax CP 22B - May 2024 shows no employee, so there is nothing to file: no file was written. Check the "
                                              "month, year and employees chosen (and the filter), then save again."));
    }
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::Files).isEmpty());
}

// CP22 lists the month's joiners from its own rows and prints a notice of
// each with what its data holds: his spouse, his children, the allowances
// of his record without a tax code (two of 125.00), his benefits and the
// value of his living accommodation; CP21 opens on the month's leavers to
// abroad.
TEST_F(GovForms, CP22AndCP21ListTheirMonths)
{
    const auto& db = Seed->Db;
    // Gives employee 1 one example of each thing the notice prints. Each is written with values
    // found nowhere else in the checks, so a figure under the wrong caption is noticed.
    db->Execute("UPDATE HR_EMP SET SpouseName = ?, SpouseICNo = ?, SpouseTaxNo = ?, MaritalStatus = 'M' WHERE Code = ?",
        { QStringLiteral("Ahmad Bin Salleh"), QStringLiteral("840102105511"), QStringLiteral("OG 2233445566"), Code(1) });
    // Two equal rows of 125 are inserted and not one of 250, so that the 250.00 expected on the
    // page proves that the rows are added up. Their keys come from the table's own sequence, one
    // for each row.
    for (const char* rate : { "125", "125" })
        db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Rate, WorkUnit) VALUES (?, ?, '----', ?, 1)",
            { db->NextValue("HR_EMP_AL"), Code(1), TBcd::Parse(QString::fromLatin1(rate)) });
    // The two benefits differ in their code and end on different lines of the notice: TB.1000 with
    // 300 under benefits in kind, TB.5500 with 1200 under living accommodation.
    for (const auto& [item, amount] : { std::pair { "TB.1000", "300" }, std::pair { "TB.5500", "1200" } })
        db->Execute("INSERT INTO HR_EMP_TB (AutoKey, Code, PICode, Amount) VALUES (?, ?, ?, ?)",
            { db->NextValue("HR_EMP_TB"), Code(1), QString::fromLatin1(item), Currency::Parse(QString::fromLatin1(amount)) });
    db->Execute("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode) VALUES (?, ?, ?, ?, 1, 'TC.1000')",
        { db->NextValue("HR_EMP_CHILD"), Code(1), QStringLiteral("Sara Binti Ahmad"), TDateTime::EncodeDate(2006, 5, 4) });
    // Puts the employee back on every way out, a failed assertion included. The deletes go by his
    // code and not by the keys inserted, so they empty all his rows in these tables; the seed must
    // not count on rows of its own for him there. His status goes back to 'S'.
    const auto restore = qScopeGuard([&db] {
        db->Execute("UPDATE HR_EMP SET SpouseName = NULL, SpouseICNo = NULL, SpouseTaxNo = NULL, MaritalStatus = 'S' WHERE Code = ?", { Code(1) });
        for (const char* table : { "HR_EMP_AL", "HR_EMP_TB", "HR_EMP_CHILD" })
            db->Execute(QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(QLatin1String(table)), { Code(1) });
    });
    TGovDocuments documents;
    TReportWindow* window = OpenByCommand(documents, "{1045CA8C-9F67-4164-B729-81EA5E1A485D}");
    ASSERT_TRUE(window);
    auto* pf = dynamic_cast<TPF_Tax_CP22*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    // January 2010 is the month in which every seeded employee joined, so the listing has kPeople
    // rows, its footer counts the same number, and the notice has a page for each.
    pf->Year()->setValue(2010);
    pf->Month()->setValue(1);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* df = dynamic_cast<TDF_Tax_CP22*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    EXPECT_EQ(df->Model()->RowCount(), kPeople);
    EXPECT_EQ(df->Grid()->FooterText(0), QStringLiteral("Count = %1").arg(kPeople));
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-cp22-data")).isEmpty());

    // A page each, hers first by name.
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("cp22.pdf"));
    TReportRenderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems()).WritePdf(pdf);
    EXPECT_EQ(ReportPdf::Pages(pdf), kPeople);
    EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("tax-cp22-printed"))));
    const QString page = ReportPdf::PageText(pdf, 1);
    // Returns the first line of the page that contains the text, with its blanks collapsed, or an
    // empty string when there is none. An empty line ends with none of the expected texts, so a
    // missing line fails the check below.
    const auto line = [&page](const char* text) {
        for (const QString& l : page.split(u'\n'))
            if (l.contains(QLatin1String(text)))
                return l.simplified();
        return QString();
    };
    // Each pair holds a text to find the line by and the words that line must end with. The spouse
    // is looked for by his own name and number, because "Name " would stop at the employee's line,
    // which comes first. The child's line joins name, birth date and rate: 4 May 2006 and 1 print
    // as "04/05/2006 1.0".
    const std::pair<const char*, const char*> lines[] = {
        { "Name ", "Name Aminah Binti Yusof" },
        { "Marital status", "Married" },
        { "Ahmad Bin Salleh", "Name Ahmad Bin Salleh" },
        { "840102105511", "Income Tax No. OG 2233445566" },
        { "Sara Binti Ahmad", "Sara Binti Ahmad 04/05/2006 1.0" },
        { "Children ", "Children 1" },
        { "Allowances on the employee's record", "250.00" },
        { "Benefits in kind", "Benefits in kind 300.00" },
        { "Value of living accommodation", "Value of living accommodation 1,200.00" },
    };
    for (const auto& [caption, held] : lines)
        EXPECT_TRUE(line(caption).endsWith(QLatin1String(held))) << caption << ": " << line(caption).toStdString() << "\n" << page.toStdString();

    TReportWindow* cp21 = OpenByCommand(documents, "{07320744-663A-40E6-9398-0BD56BDA3F46}");
    ASSERT_TRUE(cp21);
    auto* pf21 = dynamic_cast<TPF_Tax_CP21*>(cp21->ReportRun().ParamForm());
    ASSERT_TRUE(pf21);
    // Only the month is changed, to the June of the last leaver, and the year stays at the form's
    // own. The check after the run is on the kind of data form, the 2015 layout's, and not on the
    // number of rows.
    pf21->Month()->setValue(6);
    cp21->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    EXPECT_TRUE(dynamic_cast<TDF_Tax_CP21_2015*>(cp21->DataForm()));
    cp21->Pages()->setCurrentWidget(cp21->DataForm());
    EXPECT_FALSE(TOffscreenKit::SavePng(cp21, QStringLiteral("tax-cp21-data")).isEmpty());
}
