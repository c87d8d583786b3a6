// EIS Lampiran 1 and the joint SOCSO and EIS return as a clerk files them:
// the report window over the month's run, the grid sorted and filtered,
// "Save To File", "Select Format" and the write dialogs as the program
// serves them; the files' records in the grid's order add up to its footer.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "Dialog.Service.h"
#include "EIS.Forms.h"
#include "Form.Factory.h"
#include "Gov.Forms.Fixture.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"

namespace {
// Splits at line feeds only, so a carriage return stays at the end of its record: "a\r\nb\r\n"
// gives "a\r" and "b\r". Blank records are dropped at the end alone; one in the middle stays and
// counts, so callers can compare the size with the number of employees. A file that does not open
// fails the expectation and yields an empty list.
QList<QByteArray> RecordsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<QByteArray> records = file.readAll().split('\n');
    while (!records.isEmpty() && records.last().trimmed().isEmpty())
        records.removeLast();
    return records;
}

// Gives null when the form has no grid "gvMain" or the grid has no model. The static_cast checks
// nothing: it relies on the data forms here using a TDataSetGridModel.
TDataSetGridModel* GridModelOf(QWidget* df)
{
    auto* grid = df->findChild<TGridView*>(QStringLiteral("gvMain"));
    return grid ? static_cast<TDataSetGridModel*>(grid->Model()) : nullptr;
}

// Shows the form of the ID over the element the data form hands over, lets
// the test work it, and counts the times it was shown.
void OnWriteForm(TScriptedDialogs& dialogs, const QString& id, int& shown, std::function<void(QWidget&)> work)
{
    // The handler keeps its own id and work because it runs after this function has returned. The
    // counter is held by reference, so it must live until the last dialog has been served.
    dialogs.OnForm(id, [&shown, id, work = std::move(work)](const IInterfacePtr& element) {
        // Counted before the form is made, so a request for an ID the factory does not know still
        // shows up in the count.
        ++shown;
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(id, nullptr));
        EXPECT_TRUE(form) << id.toStdString();
        if (!form)
            return false;
        // The element goes in before the work runs, so the test's clicks act on a form that
        // already has its document. The cast goes sideways from QWidget to the interface the form
        // also implements.
        dynamic_cast<IElementForm*>(form.get())->SetElement(element);
        work(*form);
        return true;
    });
}
} // namespace

TEST_F(GovForms, EISLampiran1FromTheRunToTheAgencysFile)
{
    const auto window = Window(TSetup_Payroll::NewReport_EIS_Lampiran1());
    // The run's month, not the working date's (April).
    QWidget* pf = window->ReportRun().ParamForm();
    EXPECT_EQ(pf->findChild<QSpinBox*>(QStringLiteral("edYear"))->value(), 2024);
    EXPECT_EQ(pf->findChild<QSpinBox*>(QStringLiteral("edMonth"))->value(), 3);
    QWidget* df = window->DataForm();
    TDataSetGridModel* model = GridModelOf(df);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), kPeople);
    EXPECT_EQ(model->Columns().front().FieldName, "Employee.Name");
    const int employeeEIS = model->ColumnOf(QStringLiteral("EmployeeEIS"));
    const int total = model->ColumnOf(QStringLiteral("Total"));
    // Sorted before anything is saved, because the order of the details is checked against this
    // column further down.
    model->SortBy(employeeEIS, Qt::DescendingOrder);
    const Currency footer = model->FooterValue(total).AsCurrency();
    EXPECT_GT(footer, Currency());
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("eis-lampiran1-data")).isEmpty());

    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    // Queued before the link is activated: the answer is the zero-based place in "Select Format",
    // and 0 takes the first entry, "SOCSO", which leads to the form registered next.
    dialogs->Answer(0);
    int shown = 0;
    OnWriteForm(*dialogs, QStringLiteral("EIS.Lampiran1.PERKESO.WF"), shown, [&](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), "EIS Lampiran 1");
        // The folder must be set before btnSave is clicked, so that the file lands in the
        // temporary directory, where it is read back and which is removed with the test.
        form.findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder.path());
        form.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        EXPECT_FALSE(TOffscreenKit::SavePng(&form, QStringLiteral("eis-lampiran1-agency-dialog"), QSize(600, form.sizeHint().height())).isEmpty());
    });
    // Emitting the signal stands for the clerk's click on the link. The slots run inside the emit,
    // so the count and the choices can be checked on the next lines.
    emit df->findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(shown, 1);
    const QStringList formats = dialogs->Choices().at(0);
    ASSERT_EQ(formats.size(), 13);
    EXPECT_EQ(formats.first(), "SOCSO");
    EXPECT_EQ(formats.last(), "UOB");
    // Leaving out the first letter lets one search find both "Error" and "error" in the messages
    // shown.
    for (const QString& t : dialogs->Texts())
        EXPECT_FALSE(t.contains(QLatin1String("rror"))) << t.toStdString();

    // The file name carries the employer's code and the run's month and year, 03 and 2024, so a
    // wrong period already fails here.
    const QList<QByteArray> records = RecordsOf(QDir(folder.path()).filePath(QStringLiteral("[Caruman SIP] E12345678901 - 032024.txt")));
    ASSERT_EQ(records.size(), kPeople);
    int64_t written = 0;
    // The amount takes 14 bytes from zero-based offset 200, that is bytes 200 to 213. Padding is
    // trimmed; a field that is no number counts as 0 and shows up as a difference in the sum.
    for (const QByteArray& r : records)
        written += r.mid(200, 14).trimmed().toLongLong();
    // Raw() / 100 brings the footer to the unit of the file's whole numbers: a raw 123400 is
    // compared with 1234.
    EXPECT_EQ(written, footer.Raw() / 100);
    // The largest employee's share first, as the grid shows them.
    EIS_Lampiran1::TLampiran1 a;
    static_cast<TDF_EIS_Lampiran1*>(df)->DP_To_Lampiran1(a);
    // Compares each detail with the one before it. Equal shares are allowed, so employees with the
    // same contribution may stand in either order.
    for (int i = 1; i < a.DetailCount(); ++i)
        EXPECT_GE(a.Details(i - 1).EmployeeAmount, a.Details(i).EmployeeAmount) << i;
    EXPECT_EQ(a.Header().Code, "E12345678901");
    EXPECT_EQ(a.Header().CompanyName, "Syarikat Maju Jaya Sdn Bhd");
}

// Two employees filtered: two details and a header total of theirs; a
// cancelled "Select Format" opens no dialog; the Maybank dialog writes the
// filtered two.
TEST_F(GovForms, EISLampiran1OfTheRowsShownThroughABank)
{
    const auto window = Window(TSetup_Payroll::NewReport_EIS_Lampiran1());
    auto* df = static_cast<TDF_EIS_Lampiran1*>(window->DataForm());
    df->SetFilterText(QStringLiteral("Binti"));
    TDataSetGridModel* model = GridModelOf(df);
    ASSERT_EQ(model->RowCount(), 2) << "Aminah and Nurul Huda";
    EIS_Lampiran1::TLampiran1 a;
    // Only the rows left by the filter reach the document, so the filter has to be set first.
    df->DP_To_Lampiran1(a);
    ASSERT_EQ(a.DetailCount(), 2);
    // The header's total is held against two separate sums, the details' and the grid footer's, so
    // neither can drift from the rows shown unnoticed.
    EXPECT_EQ(a.Header().Total, a.Details(0).Total + a.Details(1).Total);
    EXPECT_EQ(a.Header().Total, model->FooterValue(model->ColumnOf(QStringLiteral("Total"))).AsCurrency());

    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    int shown = 0;
    QTemporaryDir folder;
    OnWriteForm(*dialogs, QStringLiteral("EIS.Lampiran1.MBBEMY.WF"), shown, [&](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), "Maybank - EIS Payment");
        // The example in the hint shows April, the working date's month, while the name of the
        // file written below shows March, the run's month.
        EXPECT_TRUE(form.findChild<QLineEdit*>(QStringLiteral("edUni_ClientBatchID"))->toolTip().endsWith(QLatin1String("e.g: EIS-042024")));
        // Both values are typed before saving and looked for in the file afterwards, which shows
        // that the dialog's own fields reach the bank's text.
        form.findChild<QLineEdit*>(QStringLiteral("edUni_CorporateCode"))->setText(QStringLiteral("CORP01"));
        form.findChild<QLineEdit*>(QStringLiteral("edUni_AccNo"))->setText(QStringLiteral("514011223344"));
        form.findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder.path());
        EXPECT_FALSE(TOffscreenKit::SavePng(&form, QStringLiteral("eis-lampiran1-maybank-dialog"), QSize(600, form.sizeHint().height())).isEmpty());
        form.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    });
    // -1 stands for a cancelled list. The list is still recorded as offered, which is why the
    // second save's formats are found at Choices().at(1).
    dialogs->Answer(-1);
    df->SaveToFile();
    EXPECT_EQ(shown, 0) << "cancelled";
    // The eighth entry counted from zero; the check of at(1).at(7) below ties this number to
    // "Maybank", so a reordered list fails there.
    dialogs->Answer(7);
    df->SaveToFile();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialogs->Choices().at(1).at(7), "Maybank");
    const QString path = QDir(folder.path()).filePath(QStringLiteral("MBBEMY_UniversalPayment_EIS_202403.txt"));
    // If the file is missing, the message lists what the folder holds instead, which shows a
    // changed file name at once.
    ASSERT_TRUE(QFile::exists(path)) << QDir(folder.path()).entryList().join(u',').toStdString();
    const QByteArray text = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_TRUE(text.contains("CORP01"));
    EXPECT_TRUE(text.contains("514011223344"));
    // The name is accepted in capitals or as entered, since the check is about who is in the file
    // and not about letter case.
    EXPECT_TRUE(text.contains(Name(1).toUpper().toLatin1()) || text.contains(Name(1).toLatin1()));
    EXPECT_FALSE(text.contains(Name(2).toLatin1())) << "filtered out";
}

// The joint return: the month's shares in the grid, the SOCSO and EIS
// wages hidden, "Save to File" straight to the agency's dialog, which
// writes SOCSOEIS_PERKESO.txt with the grid's sums.
TEST_F(GovForms, TheJointSOCSOAndEISReturn)
{
    const auto window = Window(TSetup_Payroll::NewReport_SOCSO_EIS_Contrib());
    QWidget* df = window->DataForm();
    TDataSetGridModel* model = GridModelOf(df);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), kPeople);
    // The hidden wage columns remain among the model's columns, so the check is on Visible and not
    // on their absence.
    for (const TGridColumn& c : model->Columns()) {
        if (c.FieldName.startsWith(QLatin1String("Remuneration"))) {
            EXPECT_FALSE(c.Visible) << c.FieldName.toStdString();
        }
    }
    // The order matters: k picks the name here, the footer, and the field's place in the record,
    // so it has to follow the order of the amounts in the file.
    const char* shares[] = { "EmployerSOCSO", "EmployeeSOCSO", "EmployerEIS", "EmployeeEIS" };
    int64_t footers[4] = {};
    for (int k = 0; k < 4; ++k)
        footers[k] = model->FooterValue(model->ColumnOf(QLatin1String(shares[k]))).AsCurrency().Raw() / 100;
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("socso-eis-contrib-data")).isEmpty());

    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    int shown = 0;
    OnWriteForm(*dialogs, QStringLiteral("SOCSOEIS.PERKESO.WF"), shown, [&](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), "SOCSO + EIS Contribution");
        form.findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder.path());
        form.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        EXPECT_FALSE(TOffscreenKit::SavePng(&form, QStringLiteral("socso-eis-agency-dialog"), QSize(600, form.sizeHint().height())).isEmpty());
    });
    emit df->findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(shown, 1);
    // No answer was queued for this save, because the return has one format and goes to its dialog
    // without a list.
    EXPECT_TRUE(dialogs->Choices().empty()) << "no format to choose";
    const QList<QByteArray> records = RecordsOf(QDir(folder.path()).filePath(QStringLiteral("SOCSOEIS_PERKESO.txt")));
    ASSERT_EQ(records.size(), kPeople);
    int64_t written[4] = {};
    // The four amounts lie side by side, six bytes each: k = 0 reads bytes 214 to 219, k = 3 reads
    // 232 to 237. Each share is summed by itself, so two swapped columns fail even though the
    // overall sum would agree.
    for (const QByteArray& r : records)
        for (int k = 0; k < 4; ++k)
            written[k] += r.mid(214 + 6 * k, 6).trimmed().toLongLong();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(written[k], footers[k]) << shares[k];
}

// The parameter forms of the joint return and of EIS Borang 2: the
// opener's month alone changes the month; the working date's month to
// start with.
TEST_F(GovForms, TheEISParameterForms)
{
    TPF_SOCSO_EIS_Contrib joint;
    // No report window opened this form, so it starts from the working date, April 2024.
    EXPECT_EQ(joint.Year()->value(), 2024);
    EXPECT_EQ(joint.Month()->value(), 4);
    // The catalog holds a month and no year: 11 replaces the 4, and 2024 stays as it was.
    const auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("Month"), TValueInteger::New(11));
    joint.VisitCatalogIntf(opening);
    EXPECT_EQ(joint.Year()->value(), 2024);
    EXPECT_EQ(joint.Month()->value(), 11);
    TPF_EIS_Borang2 borang2;
    EXPECT_EQ(borang2.windowTitle(), "EIS Borang 2 / 2A");
    const auto params = borang2.GetDataParams();
    // The parameters are read by position, Year first and Month second, so their order is checked
    // along with their values.
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].first, "Year");
    EXPECT_EQ(params[1].first, "Month");
    EXPECT_EQ(params[1].second->AsVariant().AsInteger(), 4);
}
