/*
 * Builds the picker controls, keeps the name of the report to publish with, and locks the controls
 * during a run. The base class does the shared work, while each subclass supplies the report group
 * and its reaction when that group has no template. A payslip's report changes only through
 * SetReport or the button. The EA form also asks its handler for a report when the handler is set
 * and on every later change of year.
 */
#include "Cloud.Report.Picker.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "Dialog.Service.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.Tax.BorangEA.h"
#include "Report.Dialogs.h"
#include "Report.Template.h"
#include "App.Session.h"

TfmCloudReportPicker::TfmCloudReportPicker(QWidget* owner, const QString& caption, const QString& uploadCaption, bool withMonth)
    : QWidget(owner)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(caption, this);
    outer->addWidget(box);
    auto* grid = new QGridLayout(box);
    FUpload = new QCheckBox(uploadCaption, box);
    FUpload->setObjectName(QStringLiteral("cbUpload"));
    FUpload->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(FUpload, 0, 0, 1, 2, Qt::AlignLeft);
    // Year and month start from the session's working date; a year below 2005 is raised to 2005 by
    // the range set before the value.
    const QDate today = TAppSession::WorkingDate().ToDate();
    FYear = new QSpinBox(box);
    FYear->setObjectName(QStringLiteral("edYear"));
    FYear->setRange(2005, 9999);
    FYear->setValue(today.year());
    grid->addWidget(new QLabel(QStringLiteral("Year:"), box), 1, 0);
    grid->addWidget(FYear, 1, 1);
    int row = 2;
    if (withMonth) {
        FMonth = new QSpinBox(box);
        FMonth->setObjectName(QStringLiteral("edMonth"));
        FMonth->setRange(1, 12);
        FMonth->setValue(today.month());
        grid->addWidget(new QLabel(QStringLiteral("Month:"), box), 1, 2);
        grid->addWidget(FMonth, 1, 3);
    }
    FReportEdit = new QLineEdit(box);
    FReportEdit->setObjectName(QStringLiteral("edReport"));
    FReportEdit->setReadOnly(true);
    FReportEdit->setMinimumWidth(220);
    FReportButton = new QToolButton(box);
    FReportButton->setObjectName(QStringLiteral("edReportButton"));
    FReportButton->setText(QStringLiteral("..."));
    auto* reportRow = new QHBoxLayout();
    reportRow->setSpacing(2);
    reportRow->addWidget(FReportEdit, 1);
    reportRow->addWidget(FReportButton);
    grid->addWidget(new QLabel(QStringLiteral("Report:"), box), row, 0);
    grid->addLayout(reportRow, row, 1, 1, 3);
    grid->setColumnStretch(4, 1);
    connect(FUpload, &QCheckBox::clicked, this, [this] { cbUploadClick(); });
    connect(FReportButton, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { edReportPropertiesButtonClick(); }); });
    // The box starts unticked, so this first call greys out the edits. Qt emits clicked for a
    // user's click but not for setChecked, so code that ticks the box must call cbUploadClick
    // itself.
    cbUploadClick();
}

void TfmCloudReportPicker::cbUploadClick()
{
    const bool on = FUpload->isChecked();
    FYear->setEnabled(on);
    if (FMonth)
        FMonth->setEnabled(on);
    FReportEdit->setEnabled(on);
    FReportButton->setEnabled(on);
}

void TfmCloudReportPicker::SetReport(const QString& report)
{
    // The name is kept even when no such template exists; the edit then stays blank, because the
    // template is looked up only after Contains has confirmed it.
    FReport = report;
    FReportEdit->setText(!report.isEmpty() && TReportTemplates::Contains(report) ? TReportTemplates::Get(report).Name : QString());
}

bool TfmCloudReportPicker::GetChecked() const { return FUpload->isChecked(); }

int TfmCloudReportPicker::GetYear() const { return FYear->value(); }

void TfmCloudReportPicker::DisableControls()
{
    // Calls must pair with EnableControls. A second call in between would record the controls as
    // disabled, and they would stay so after the restore.
    FEnabled.clear();
    for (QWidget* w : std::initializer_list<QWidget*> { FUpload, FYear, FMonth, FReportEdit, FReportButton })
        if (w) {
            FEnabled.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
}

int ChooseReportTemplate(const QString& group)
{
    return TListBoxDialog::Choose(QStringLiteral("Select Report"), TReportTemplates::Captions(group));
}

void TfmCloudReportPicker::EnableControls()
{
    // Restores the recorded states instead of enabling everything: with the box unticked, only the
    // tick comes back enabled and the edits stay grey.
    for (const auto& [w, enabled] : FEnabled)
        w->setEnabled(enabled);
    FEnabled.clear();
}

void TfmCloudReportPicker::edReportPropertiesButtonClick()
{
    const QString group = GroupOf(GetYear());
    // Without a template no dialog opens: the payslip picker keeps its report, the EA form clears
    // it.
    if (!TReportTemplates::Contains(group)) {
        NoTemplate();
        return;
    }
    if (ChooseReportTemplate(group) >= 0)
        SetReport(group);
}

TfmCloudReportPayslip::TfmCloudReportPayslip(QWidget* owner)
    : TfmCloudReportPicker(owner, QStringLiteral("Payslip"), QStringLiteral("Upload Payslip"), true)
{
    setObjectName(QStringLiteral("fmCloudReportPayslip"));
}

// Needs no null check, since this constructor passes withMonth as true.
int TfmCloudReportPayslip::GetMonth() const { return FMonth->value(); }

QString TfmCloudReportPayslip::GroupOf(int) const { return QLatin1String(rg_Payroll_PaySlip); }

TfmCloudReportEAForm::TfmCloudReportEAForm(QWidget* owner)
    : TfmCloudReportPicker(owner, QStringLiteral("EA Form"), QStringLiteral("Upload EA Form"), false)
{
    setObjectName(QStringLiteral("fmCloudReportEAForm"));
    // The base constructor has already set the year, so that first value triggers no lookup;
    // SetOnGetReport makes it.
    connect(YearEdit(), &QSpinBox::valueChanged, this, [this] { YearChanged(); });
}

TfmCloudReportEAForm& TfmCloudReportEAForm::SetOnGetReport(TGetReportEvent v)
{
    FOnGetReport = std::move(v);
    YearChanged();
    return *this;
}

void TfmCloudReportEAForm::YearChanged()
{
    // The handler's answer replaces a report picked by the button for the previous year. Without a
    // handler the report stays as it is.
    if (FOnGetReport)
        SetReport(FOnGetReport(this, GetYear()));
}

void TfmCloudReportEAForm::NoTemplate() { SetReport(QString()); }

QString TfmCloudReportEAForm::GroupOf(int year) const
{
    // The group depends on the year, so the button offers the templates of the form that applies
    // to the year shown.
    return QLatin1String(EAFormYearOf(year).ReportGroup);
}
