// SOCSO Borang 8A as a clerk files it: the report window over the month's
// run, payment by cheque with its reference, the grid sorted by
// contribution, "Save To File", "Select Format" and the agency's form as
// the program serves them; the file's records in the grid's order add up
// to the grid's footer.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Gov.Forms.Fixture.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"
#include "SOCSO.Borang8A.Forms.h"

// Drives one run from the parameter form to the text file on disk, so a value lost at any
// hand-over shows up as a mismatch. Method and reference pass from the form's widgets to the data
// processor's parameters, and the reference is read again on the agency's form. Run must precede
// the grid checks, and the sort must precede the save, because the records are later compared in
// sequence. Scripted dialogs stand in for the clerk, so the whole save completes inside one
// signal. The second test needs no run and exercises the parameter form alone.
TEST_F(GovForms, SOCSOBorang8AFromTheParameterFormToTheAgencysFile)
{
    const auto window = Window(TSetup_Payroll::NewReport_SOCSO_Borang8A());
    QWidget* pf = window->ReportRun().ParamForm();
    auto* method = pf->findChild<QComboBox*>(QStringLiteral("edPaymentMethod"));
    auto* ref = pf->findChild<QLineEdit*>(QStringLiteral("edRef"));
    ASSERT_TRUE(method && ref);
    method->setCurrentIndex(method->findData(QStringLiteral("H")));
    ref->setText(QStringLiteral("123456"));
    // Cash hides the reference; what was typed is still handed out.
    method->setCurrentIndex(0);
    pf->show();
    EXPECT_TRUE(ref->isHidden());
    for (const QLabel* label : pf->findChildren<QLabel*>())
        if (label->text() == QLatin1String("Reference No.:")) {
            EXPECT_TRUE(label->isHidden()) << "a caption without its box";
        }
    // Index 1 has to be the "H" entry, since the parameters are expected to carry "H" after the
    // run.
    method->setCurrentIndex(1);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    const auto& params = window->ReportRun().DataProcessor()->GetParams();
    EXPECT_EQ(params.AsString(QStringLiteral("PaymentMethod")), "H");
    EXPECT_EQ(params.AsString(QStringLiteral("Ref")), "123456");

    QWidget* df = window->DataForm();
    auto* grid = df->findChild<TGridView*>(QStringLiteral("gvMain"));
    ASSERT_TRUE(grid && grid->Model());
    auto* model = static_cast<TDataSetGridModel*>(grid->Model());
    ASSERT_EQ(model->RowCount(), kPeople);
    const int contribution = model->ColumnOf(QStringLiteral("Contribution"));
    model->SortBy(contribution, Qt::DescendingOrder);
    const Currency footer = model->FooterValue(contribution).AsCurrency();
    // Without this check an empty footer would match a file of zero contributions.
    EXPECT_GT(footer, Currency());
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("socso-borang8a-data")).isEmpty());

    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    // Answer and form handler are registered before the link is activated, because the emit below
    // runs the dialogs before it returns.
    dialogs->Answer(0);
    int shown = 0;
    dialogs->OnForm(QStringLiteral("SOCSO.Borang8A.WF"), [&](const IInterfacePtr& element) {
        ++shown;
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("SOCSO.Borang8A.WF"), nullptr));
        EXPECT_TRUE(form);
        // ASSERT_TRUE returns void and cannot be used in a lambda returning bool, hence the check
        // and explicit return.
        if (!form)
            return false;
        dynamic_cast<IElementForm*>(form.get())->SetElement(element);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edEmployerSOCSORef"))->text(), "E12345678901");
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edRef"))->text(), "123456");
        form->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder.path());
        form->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        return true;
    });
    emit df->findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialogs->Choices().at(0).size(), 13);
    EXPECT_EQ(dialogs->Choices().at(0).first(), "SOCSO");
    for (const QString& t : dialogs->Texts())
        EXPECT_FALSE(t.contains(QLatin1String("rror"))) << t.toStdString();

    QFile file(QDir(folder.path()).filePath(QStringLiteral("BRG8A.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> records = file.readAll().split('\n');
    // A closing line break leaves an empty last element after the split: "a\r\nb\r\n" gives three
    // pieces, of which two are records.
    while (!records.isEmpty() && records.last().trimmed().isEmpty())
        records.removeLast();
    ASSERT_EQ(records.size(), kPeople);
    // Starting at the largest value lets the first record pass the descending check.
    int64_t written = 0, previous = std::numeric_limits<int64_t>::max();
    for (const QByteArray& r : records) {
        // Offset 200 is zero-based, so the amount fills characters 201 to 214. Text that is no
        // number reads as 0 and shows up in the total.
        const int64_t sen = r.mid(200, 14).trimmed().toLongLong();
        EXPECT_LE(sen, previous) << "the largest contributor first";
        previous = sen;
        written += sen;
    }
    // Raw counts ten-thousandths of a ringgit and the file counts sen: RM 196.85 is 1968500 raw,
    // or 19685 sen.
    EXPECT_EQ(written, footer.Raw() / 100);
}

// The reference box of a payment by cheque or money order comes and goes
// with its label: cash shows neither, never a label over nothing.
TEST_F(GovForms, SOCSOReferenceComesWithItsLabel)
{
    TPF_SOCSOBorang8A pf;
    pf.resize(640, 400);
    // isVisible is true only once the parent is shown, so the checks for cheque depend on this
    // call.
    pf.show();
    auto* method = pf.findChild<QComboBox*>(QStringLiteral("edPaymentMethod"));
    auto* ref = pf.findChild<QLineEdit*>(QStringLiteral("edRef"));
    ASSERT_TRUE(method && ref);
    const auto label = [&] {
        for (QLabel* l : pf.findChildren<QLabel*>())
            if (l->text() == QLatin1String("Reference No.:"))
                return l;
        // The cast keeps both returns of one type, as the lambda's deduced return type requires.
        return static_cast<QLabel*>(nullptr);
    };
    ASSERT_TRUE(label());
    method->setCurrentIndex(method->findData(QStringLiteral("C")));
    EXPECT_FALSE(ref->isVisible());
    EXPECT_FALSE(label()->isVisible());
    method->setCurrentIndex(method->findData(QStringLiteral("H")));
    EXPECT_TRUE(ref->isVisible());
    EXPECT_TRUE(label()->isVisible());
    EXPECT_FALSE(TOffscreenKit::SavePng(&pf, QStringLiteral("socso-8a-parameters-cheque"), pf.size()).isEmpty());
}
