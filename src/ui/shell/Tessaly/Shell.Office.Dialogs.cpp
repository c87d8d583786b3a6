/*
 * Builds three small dialogs out of plain widgets and leaves acting on the outcome to whoever
 * showed them. Each constructor lays out its content and ends with a shared button row that drives
 * the dialog's accept and reject. The working date passes one more check on OK, and both its
 * picker and that check take their years from TPayrollProcessorFactory. The chosen date or printer
 * is read back through an accessor and is not stored here.
 */
#include "Shell.Office.Dialogs.h"

#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Shell.ResStr.h"
#include "Date.Edit.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Report.Printer.h"
#include "UI.Icons.h"

namespace {

// The connection names QDialog::accept, but accept is virtual, so OK in the working date dialog
// reaches its override and the check there runs. The dialog is the parent of the row and deletes
// it.
QDialogButtonBox* OfficeButtons(QDialog* dialog, QDialogButtonBox::StandardButtons which = QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
{
    auto* buttons = new QDialogButtonBox(which, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

TShellWorkingDateDialog::TShellWorkingDateDialog(const TDateTime& workingDate, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmWorkingDate"));
    setWindowTitle(LoadResString(rc_WorkingDateTitle));
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(FormatResString(rc_WorkingDatePrompt, { TAppClock::Today().ToDate().toString(TDisplayFormat::Date()) }), this);
    prompt->setObjectName(QStringLiteral("lbPrompt"));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* form = new QFormLayout;
    FDate = new TDateEdit(workingDate.ToDate(), this);
    FDate->setObjectName(QStringLiteral("deWorkingDate"));
    FDate->setDisplayFormat(TDisplayFormat::Date());
    FDate->setCalendarPopup(true);
    // QDateEdit moves its date to the nearest end when a range excludes it, so a working date
    // outside the pay years opens as the first or last day allowed, not as the date passed in.
    FDate->setDateRange(QDate(TPayrollProcessorFactory::FirstPayYear, 1, 1), QDate(TPayrollProcessorFactory::LastPayYear, 12, 31));
    form->addRow(LoadResString(rc_WorkingDateLabel), FDate);
    layout->addLayout(form);
    layout->addWidget(OfficeButtons(this));
}

TDateTime TShellWorkingDateDialog::Date() const
{
    return TDateTime::FromDate(FDate->date());
}

// Static, so a date can be tested without a dialog. An empty result is the sign of acceptance that
// accept() relies on.
QString TShellWorkingDateDialog::Refusal(const TDateTime& date)
{
    if (TPayrollProcessorFactory::IsPayYear(date.Year()))
        return QString();
    return FormatResString(rc_WorkingDateOutOfYears, { date.ToDate().toString(TDisplayFormat::Date()),
        QString::number(TPayrollProcessorFactory::FirstPayYear), QString::number(TPayrollProcessorFactory::LastPayYear) });
}

void TShellWorkingDateDialog::accept()
{
    if (const QString refusal = Refusal(Date()); !refusal.isEmpty()) {
        if (const auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Warning, refusal);
        // Returning before QDialog::accept keeps the dialog open with the date still in it, so the
        // user can correct it or cancel.
        return;
    }
    QDialog::accept();
}

TShellPrintSetupDialog::TShellPrintSetupDialog(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmPrintSetup"));
    setWindowTitle(LoadResString(rc_PrintSetupTitle));
    setMinimumWidth(460);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(LoadResString(rc_PrintSetupPrompt), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* form = new QFormLayout;
    FPrinter = new QComboBox(this);
    FPrinter->setObjectName(QStringLiteral("cbPrinter"));
    // The item data, not the caption, is what Printer() returns: the default entry carries an
    // empty string, the others their own printer name. It must stay first, because the selection
    // below falls back to row 0.
    FPrinter->addItem(TUIIcons::ThemeIcon(QStringLiteral("File.Print")), LoadResString(rc_PrintSetupDefault), QString());
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        FPrinter->addItem(TUIIcons::ThemeIcon(QStringLiteral("File.Print")), name, name);
    // A printer chosen before that this computer lacks now stays shown.
    const QString chosen = TReportPrinter::Name();
    if (!chosen.isEmpty() && FPrinter->findData(chosen) < 0)
        FPrinter->addItem(chosen, chosen);
    // findData gives -1 for no match, which max turns into row 0, the default. With two printers
    // installed, the second one chosen before selects row 2; a chosen name not among them was just
    // appended as row 3 and is selected there.
    FPrinter->setCurrentIndex(std::max(0, FPrinter->findData(chosen)));
    form->addRow(LoadResString(rc_PrintSetupLabel), FPrinter);
    layout->addLayout(form);
    layout->addWidget(OfficeButtons(this));
}

QString TShellPrintSetupDialog::Printer() const
{
    // Reads the data because the text of the default entry is a caption for the user, not a
    // printer name.
    return FPrinter->currentData().toString();
}

TShellAboutDialog::TShellAboutDialog(const QString& company, const QString& database, const QString& version, const QString& user, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(LoadResString(rc_AboutTitle));
    setMinimumWidth(480);
    auto* layout = new QVBoxLayout(this);
    // QStringLiteral takes a literal at compile time, so TESSALY_VERSION has to be defined as a
    // quoted string.
    FText = new QLabel(FormatResString(rc_AboutText, { QStringLiteral(TESSALY_VERSION), QString::number(TPayrollProcessorFactory::LastYear) })
            + QStringLiteral("\n\n") + FormatResString(rc_AboutCompany, { company, database, version, user }),
        this);
    FText->setObjectName(QStringLiteral("lbAbout"));
    FText->setWordWrap(true);
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(FText);
    layout->addWidget(OfficeButtons(this, QDialogButtonBox::Ok));
}
