// EPF Borang A as a clerk files it: the report window of the setup over the
// month's run (parameter form, "EPF.BorangA.DP", data form), the grid
// filtered and sorted, "Save To File", "Select Format" and the agency's
// wizard, all as the program serves them; the file holds the members the
// grid shows in its order and is the one the agency's writer makes of the
// document the shared fill gives. The figures a clerk pays agree: the grid's
// footers, the file's trailer and the BBCD amount.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "App.Command.h"
#include "Contrib.Fill.h"
#include "Dialog.Service.h"
#include "EPF.BorangA.Forms.h"
#include "EPFA.KWSP.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Gov.Forms.Fixture.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Contrib.MY.Catalog.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Dialogs.h"
#include "Report.Window.h"

namespace {
// Takes one carriage return off each record before looking for empty ones, so "00\r\n99\r\n" gives
// "00" and "99". Without that order the last "\r" of a blank line would keep it in the list. Only
// truly empty records are dropped, and only at the end, which lets last() be the trailer.
QList<QByteArray> EPFRecords(const QByteArray& data)
{
    QList<QByteArray> r = data.split('\n');
    for (auto& line : r)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// Positions count from zero. Padding by blanks or leading zeros does not matter: "000000000012345"
// reads as 12345. Text that is no number reads as 0.
int64_t EPFNumber(const QByteArray& record, int pos, int len)
{
    return record.mid(pos, len).trimmed().toLongLong();
}

// The names come in the order in which the catalog iterates them. The save below must offer the
// same list, so an answer's index is also the place in this list.
QStringList EPFFormatNames()
{
    QStringList names;
    TExport_Contrib_Catalog::EPF()->Iterate([&](const QString& name, const QString&) { names << name; });
    return names;
}
} // namespace

TEST_F(GovForms, EPFBorangAFromTheParameterFormToTheAgencysFile)
{
    // Opened from the menu's command at the end of the month paid.
    Clerk()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    TCommandRegistry commands;
    const QString command = QStringLiteral("{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}");
    // The command has to be registered under the same ID before Execute can find it.
    commands.Add(std::make_shared<TCommand_Package>(command, QStringLiteral("Tessaly.PayrollCommand.bpl")));
    // Collects the windows the command opens and owns them, so the plain window pointer taken
    // below is good as long as this object lives.
    const auto documents = std::make_shared<TGovDocuments>();
    const TCommandResult opened = commands.Execute(command, documents);
    ASSERT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
    ASSERT_EQ(documents->Windows.size(), 1u);
    auto* window = dynamic_cast<TReportWindow*>(documents->Windows.front().get());
    ASSERT_TRUE(window);
    QWidget* pf = window->ReportRun().ParamForm();
    ASSERT_TRUE(pf);
    // Checked before Run, so year and month come from opening the form and not from a finished
    // report.
    EXPECT_EQ(pf->findChild<QSpinBox*>(QStringLiteral("edYear"))->value(), 2024) << "the run's pay year";
    EXPECT_EQ(pf->findChild<QSpinBox*>(QStringLiteral("edMonth"))->value(), 3) << "the run's pay month";
    // Chosen before Run, because the run takes its parameters from the form; the "C" read back
    // from the data processor further down shows that the choice got through.
    pf->findChild<QRadioButton*>(QStringLiteral("edCash"))->setChecked(true);
    EXPECT_FALSE(pf->findChild<QLineEdit*>(QStringLiteral("edNumber"))->isEnabled());
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    window->Pages()->setCurrentWidget(window->Preview());
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("epf-borang-a-parameters-cash")).isEmpty());
    EXPECT_EQ(window->ReportRun().DataProcessor()->GetParams().AsString(QStringLiteral("PaymentMethod")), "C");
    QWidget* df = window->DataForm();
    auto* grid = df->findChild<TGridView*>(QStringLiteral("gvMain"));
    ASSERT_TRUE(grid && grid->Model());
    auto* model = static_cast<TDataSetGridModel*>(grid->Model());
    ASSERT_EQ(model->RowCount(), kPeople);
    const int employeeEPF = model->ColumnOf(QStringLiteral("EmployeeEPF"));
    const int employerEPF = model->ColumnOf(QStringLiteral("EmployerEPF"));
    // Both indexes are checked because sorting by a column that was not found would leave the
    // order below without meaning.
    ASSERT_GE(employeeEPF, 0);
    ASSERT_GE(employerEPF, 0);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("epf-borang-a-data")).isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("epf-borang-a-data-1920x1080"), QSize(1920, 1080)).isEmpty());
    TOffscreenKit::Capture(window);
    // The literal 12 is kPeople as the footer prints it; the two have to change together.
    EXPECT_EQ(grid->FooterText(model->ColumnOf(QStringLiteral("Employee.Name"))), "Count = 12");

    // Three members, the largest contribution first.
    df->findChild<QLineEdit*>(QStringLiteral("edFilter"))->setText(QStringLiteral("B1"));
    // The order on screen comes from the filter and this sort together. Both are in place before
    // the rows are collected, since the file is expected to follow them.
    model->SortBy(employeeEPF, Qt::DescendingOrder);
    ASSERT_EQ(model->RowCount(), 3);
    EXPECT_EQ(grid->FooterText(model->ColumnOf(QStringLiteral("Employee.Name"))), "Count = 3");
    // Holds the data set's row number for each grid row, in grid order. The document to compare
    // with is filled from these numbers, so it gets the same three members in the same order as
    // the screen.
    std::vector<int> shown;
    QStringList names;
    for (int r = 0; r < model->RowCount(); ++r) {
        shown.push_back(model->SourceRow(r));
        names << model->Value(r, model->ColumnOf(QStringLiteral("Employee.Name"))).AsString();
    }
    EXPECT_EQ(names, QStringList({ Name(12), Name(11), Name(10) }));
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("epf-borang-a-data-filtered")).isEmpty());

    // The list the clerk picks the format from.
    const QStringList formats = EPFFormatNames();
    ASSERT_EQ(formats.size(), 13);
    EXPECT_EQ(formats.first(), "KWSP");
    {
        // The list is built directly just for its picture; the save further down gets its choice
        // from the scripted dialogs.
        const auto list = TListBoxDialog::NewDialog(QStringLiteral("Select Format"), formats);
        EXPECT_FALSE(TOffscreenKit::SavePng(list.get(), QStringLiteral("epf-borang-a-select-format"), list->sizeHint()).isEmpty());
    }

    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    // Picks entry 0, "KWSP", and has to be queued before the link is activated.
    dialogs->Answer(0);
    int shownForms = 0;
    // The handler refers to the folder and the counter of this test, so both must still exist when
    // the link is activated. It counts first, so a form that cannot be made is counted too.
    dialogs->OnForm(QStringLiteral("EPF.BorangA.WF"), [&](const IInterfacePtr& element) {
        ++shownForms;
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("EPF.BorangA.WF"), nullptr));
        EXPECT_TRUE(form);
        if (!form)
            return false;
        dynamic_cast<IElementForm*>(form.get())->SetElement(element);
        form->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder.path());
        const QSize size(760, 440);
        EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), QStringLiteral("epf-kwsp-wizard-1-export"), size).isEmpty());
        auto* next = form->findChild<QPushButton*>(QStringLiteral("btnNext"));
        auto* back = form->findChild<QPushButton*>(QStringLiteral("btnPrevious"));
        // The wizard has three pages: Previous is off on the first and Next is off on the last, so
        // two clicks on Next reach the end.
        EXPECT_FALSE(back->isEnabled());
        next->click();
        EXPECT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("edName"))->text() == QLatin1String("Rosnah Binti Ahmad"));
        EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), QStringLiteral("epf-kwsp-wizard-2-bbcd"), size).isEmpty());
        next->click();
        EXPECT_FALSE(next->isEnabled());
        // Wages of March, month 3, are contributed in April, month 4.
        EXPECT_EQ(form->findChild<QSpinBox*>(QStringLiteral("edMonth"))->value(), 4) << "the contribution month follows the wage month";
        EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), QStringLiteral("epf-kwsp-wizard-3-disc-label"), size).isEmpty());
        // Two steps lead back from the label to the export page before saving, which also shows
        // that paging through the wizard leaves the file unchanged.
        back->click();
        back->click();
        form->findChild<QPushButton*>(QStringLiteral("btnSaveToDisc"))->click();
        return true;
    });
    auto* link = df->findChild<QLabel*>(QStringLiteral("cxLabel1"));
    ASSERT_TRUE(link);
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(shownForms, 1);
    ASSERT_EQ(dialogs->Choices().size(), 1u);
    // The clerk is offered exactly the catalog's names in the catalog's order.
    EXPECT_EQ(dialogs->Choices()[0], formats);
    for (const QString& t : dialogs->Texts())
        EXPECT_FALSE(t.contains(QLatin1String("rror"))) << t.toStdString();

    QFile file(QDir(folder.path()).filePath(QStringLiteral("EPFORMA2.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The writer's file of the document the fill gives for the rows shown:
    // the screens add nothing of their own.
    EPFA::TA expected;
    // The fill gets the same data items the report produced and the rows in the order shown. The
    // process date and the medium are set by hand afterwards, as the wizard puts them into its own
    // document when saving; without them the bytes would differ.
    EPFA::FillFromDataItems(expected, window->ReportRun().DataProcessor()->GetDataItems(), shown);
    expected.Header().ProcessDate = TDateTime::EncodeDate(2024, 3, 31);
    expected.Header().Media = QStringLiteral("ITB");
    EXPECT_EQ(written, EPFA::TExport_KWSP(expected).Execute().Data);
    const auto records = EPFRecords(written);
    // Six records: one for each of the three members, the trailer and two more.
    ASSERT_EQ(records.size(), 2 + 3 + 1);
    const QString text = QString::fromLatin1(written);
    // Looks for the first 20 characters in capitals, so a name cut after that is still found.
    // indexOf gives -1 for a missing name, and the condition below then fails for either of the
    // two.
    const qsizetype first = text.indexOf(Name(12).toUpper().left(20)), last = text.indexOf(Name(10).toUpper().left(20));
    EXPECT_TRUE(first >= 0 && last > first) << text.toStdString();
}

// Follows one unfiltered run along three ways, the grid's footers, the trailer of the file and the
// wizard's payment page, and expects the same money on each.
TEST_F(GovForms, TheFiguresAClerkPaysAgree)
{
    const auto window = Window(TSetup_Payroll::NewReport_EPF_BorangA());
    TDF_EPFBorangA df;
    // This data form is made by hand and takes over the processor of a report that has already
    // run. It must have it before DP_To_A can fill the document.
    df.Visit_DataProcessor(window->ReportRun().DataProcessor());
    EPFA::TA a;
    df.DP_To_A(a);
    ASSERT_EQ(a.DetailCount(), kPeople);
    const TExportFile f = EPFA::TExport_KWSP(a).Execute();
    const QByteArray trailer = EPFRecords(f.Data).last();
    ASSERT_TRUE(trailer.startsWith("99"));
    const Currency employee = df.Model()->FooterValue(df.Model()->ColumnOf(QStringLiteral("EmployeeEPF"))).AsCurrency();
    const Currency employer = df.Model()->FooterValue(df.Model()->ColumnOf(QStringLiteral("EmployerEPF"))).AsCurrency();
    EXPECT_GT(employee, Currency());
    // The two sums stand next to each other in the trailer, 15 bytes each: the employer's in bytes
    // 9 to 23, the employee's in 24 to 38. Raw() / 100 turns the footer into the trailer's whole
    // number, a raw 7200000 into 72000.
    EXPECT_EQ(EPFNumber(trailer, 9, 15), employer.Raw() / 100);
    EXPECT_EQ(EPFNumber(trailer, 24, 15), employee.Raw() / 100);
    TWF_EPFBorangA_2007 wf;
    wf.Visit(a);
    // The payment covers both shares, so the amount is the sum of the two footers and not either
    // of them alone.
    EXPECT_EQ(wf.BBCDParams()->Get(QStringLiteral("ContributionAmt"))->AsVariant().AsCurrency(), employee + employer);
    EXPECT_EQ(wf.DiscLabelParams()->Get(QStringLiteral("EmployeeCount"))->AsVariant().AsInteger(), kPeople);
}

// The parameter form: the run's month wins over plain values; Cash gives
// "C" and disables the reference, which is still handed out.
TEST_F(GovForms, EPFParameterForm)
{
    TPF_EPFBorangA pf;
    auto values = TCatalog_Values::New();
    // 2020 and 1 are there to be overruled: the run behind PRKey belongs to March 2024, and 2024
    // and 3 are expected below.
    values->Add(QStringLiteral("Year"), TValueInteger::New(2020));
    values->Add(QStringLiteral("Month"), TValueInteger::New(1));
    values->Add(QStringLiteral("PRKey"), TValueInt64::New(March));
    pf.VisitCatalogIntf(values);
    auto* number = pf.findChild<QLineEdit*>(QStringLiteral("edNumber"));
    // Typed while the field is still enabled; choosing Cash afterwards disables it but must not
    // clear it, as the "Ref" parameter shows.
    number->setText(QStringLiteral("CHQ 001234"));
    pf.findChild<QRadioButton*>(QStringLiteral("edCash"))->setChecked(true);
    EXPECT_FALSE(number->isEnabled());
    std::map<QString, QString> got;
    for (const auto& [name, value] : pf.GetDataParams())
        got[name] = value->AsString();
    EXPECT_EQ(got["Year"], "2024");
    EXPECT_EQ(got["Month"], "3");
    EXPECT_EQ(got["PaymentMethod"], "C");
    EXPECT_EQ(got["Ref"], "CHQ 001234");
    // Choosing the other button ends Cash and opens the reference again.
    pf.findChild<QRadioButton*>(QStringLiteral("edOthers"))->setChecked(true);
    EXPECT_TRUE(number->isEnabled());
    // Position 2 is the payment method, after the year and the month, so this line depends on the
    // order in which the form hands out its parameters.
    EXPECT_EQ(pf.GetDataParams()[2].second->AsString(), "O");
}

// The wizard over a document of December's wages paid by cheque: the BBCD
// page takes the second method with its reference, the label the month
// after; CSV writes "EPFORMA2.csv", and a second save with another date
// rewrites the text file.
TEST_F(GovForms, KWSPWizard)
{
    // Declared before the wizard, which works on this document and not on a copy: the date and
    // medium chosen there are read back from it below. It therefore has to outlive the wizard.
    EPFA::TA a;
    a.Header().Year = 2023;
    a.Header().Month = 12;
    a.Header().PaymentMethod = QStringLiteral("O");
    a.Header().Ref = QStringLiteral("MO 778899");
    a.Header().EPFNo = QStringLiteral("012345678");
    auto& d = a.NewDetail();
    d.Name = QStringLiteral("SITI");
    d.EPFNo = QStringLiteral("17000001");
    d.NewIC = QStringLiteral("850101105001");
    d.EmployeeEPF = 330_cur;
    d.EmployerEPF = 390_cur;
    // The total is given and not computed here: 330 + 390 = 720, the amount the payment page has
    // to show at the end.
    d.Total = 720_cur;
    d.Remuneration = 3000_cur;
    TWF_EPFBorangA_2007 wf;
    wf.Visit(a);
    EXPECT_TRUE(wf.HasRef());
    // Method "O" selects the second entry, index 1, and brings the reference with it.
    EXPECT_EQ(wf.findChild<QComboBox*>(QStringLiteral("edPaymentMethod"))->currentIndex(), 1);
    EXPECT_EQ(wf.findChild<QLineEdit*>(QStringLiteral("edRef"))->text(), "MO 778899");
    // December is the edge case: the month after 12 is 1, and the year must move from 2023 to 2024
    // with it.
    EXPECT_EQ(wf.findChild<QSpinBox*>(QStringLiteral("edMonth"))->value(), 1);
    EXPECT_EQ(wf.findChild<QSpinBox*>(QStringLiteral("edYear"))->value(), 2024);

    QTemporaryDir folder;
    wf.Dir()->setText(folder.path());
    // Index 1 of the format writes the CSV file and index 0 the text file; both go into the same
    // folder under different names.
    wf.findChild<QComboBox*>(QStringLiteral("edFormat"))->setCurrentIndex(1);
    wf.SaveToDisc();
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("EPFORMA2.csv"))));
    wf.findChild<QComboBox*>(QStringLiteral("edFormat"))->setCurrentIndex(0);
    // Index 1 of the medium is the one the header shows as "CDR" after saving.
    wf.findChild<QComboBox*>(QStringLiteral("edMedia"))->setCurrentIndex(1);
    auto* date = wf.findChild<QDateEdit*>(QStringLiteral("deProcessingDate"));
    date->setDate(QDate(2024, 1, 10));
    wf.SaveToDisc();
    // Built from the document as the first save left it, dated 10 January. It has to be taken
    // before the next save, which changes the date in that same document.
    const QByteArray firstSave = EPFA::TExport_KWSP(a).Execute().Data;
    date->setDate(QDate(2024, 1, 12));
    wf.SaveToDisc();
    EXPECT_EQ(a.Header().ProcessDate, TDateTime::EncodeDate(2024, 1, 12));
    EXPECT_EQ(a.Header().Media, "CDR");
    // Shows that the date is part of the file's bytes. If both exports were equal, reading the
    // file back could not tell a rewritten file from the first one.
    EXPECT_NE(EPFA::TExport_KWSP(a).Execute().Data, firstSave);
    QFile text(QDir(folder.path()).filePath(QStringLiteral("EPFORMA2.TXT")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The file must equal the second export exactly, so the earlier contents were replaced and not
    // added to.
    EXPECT_EQ(text.readAll(), EPFA::TExport_KWSP(a).Execute().Data);
    EXPECT_EQ(wf.BBCDParams()->Get(QStringLiteral("ContributionAmt"))->AsVariant().AsCurrency(), 720_cur);
    EXPECT_EQ(wf.BBCDParams()->Get(QStringLiteral("PaymentMethod"))->AsString(), "O");
}

// "Save To File" before the report ran says so plainly; a cancelled format
// list opens no form.
TEST_F(GovForms, SaveToFileWithoutDataOrFormat)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    // Never given a data processor, so the link has nothing to save: one message, and the format
    // list is not offered.
    TDF_EPFBorangA empty;
    emit empty.findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
    ASSERT_EQ(dialogs->Texts().size(), 1);
    EXPECT_EQ(dialogs->Texts()[0], "EPF Borang A has no data to save yet: press Preview first.");
    EXPECT_TRUE(dialogs->Choices().empty());

    // The same form with a finished run behind it gets as far as the list. No answer has been
    // queued in this test, and the scripted list then counts as cancelled.
    const auto window = Window(TSetup_Payroll::NewReport_EPF_BorangA());
    TDF_EPFBorangA df;
    df.Visit_DataProcessor(window->ReportRun().DataProcessor());
    int shown = 0;
    // Counts the call and answers true in one expression, so a form opened by mistake would be
    // seen in the count.
    dialogs->OnForm(QStringLiteral("EPF.BorangA.WF"), [&](const IInterfacePtr&) { return ++shown > 0; });
    emit df.findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(dialogs->Choices().size(), 1u) << "the list was offered";
    EXPECT_EQ(shown, 0);
    // The dialogs' own record is checked besides the counter, so a form with another ID, which
    // this handler would not count, is noticed as well.
    EXPECT_TRUE(dialogs->FormsShown().isEmpty());
}
