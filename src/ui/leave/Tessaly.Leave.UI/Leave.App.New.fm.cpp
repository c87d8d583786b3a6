#include "Leave.App.New.fm.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Leave.MVP.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.Command.Table.h"
#include "Payroll.ResStr.Common.h"
#include "Values.h"

namespace {
}

TLeave_App_New_fm::TLeave_App_New_fm(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("Leave_App_New_fm"));
    setWindowTitle(QStringLiteral("New Leave Application"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* fields = new QFormLayout;
    edEmployee = new TLookupEdit(this);
    edEmployee->setObjectName(QStringLiteral("edEmployee"));
    edEmployee->setMinimumWidth(320);
    edYear = new QSpinBox(this);
    edYear->setObjectName(QStringLiteral("edYear"));
    edYear->setRange(1900, 9999);
    edYear->setValue(TAppSession::WorkingDate().Year());
    edYear->setMaximumWidth(edYear->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 48);
    fields->addRow(QStringLiteral("Employee:"), edEmployee);
    fields->addRow(QStringLiteral("Year:"), edYear);
    layout->addLayout(fields);
    auto* buttons = new QDialogButtonBox(this);
    btnApply = buttons->addButton(QStringLiteral("Apply Leave"), QDialogButtonBox::AcceptRole);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnApply->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(buttons);
    connect(btnApply, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { btnApplyClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        edEmployee->SetLookup(TLookupFactory::NewLP(QStringLiteral("Employee.Active.LP")), broker);
}

TCatalog_ValuesPtr TLeave_App_New_fm::GetParams() const
{
    const int year = edYear->value();
    auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("Code"), TValueString::New(edEmployee->Value()));
    params->Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)));
    params->Add(QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDateTime(year, 12, 31, 23, 59, 59, 999)));
    return params;
}

TCatalog_ValuesPtr TLeave_App_New_fm::PrintParams() const
{
    auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("Year"), TValueInteger::New(edYear->value()));
    const IValueListPtr employees = TValueList::New();
    employees->Add(TValueString::New(edEmployee->Value()));
    params->Add(QStringLiteral("Employee"), employees);
    return params;
}

void TLeave_App_New_fm::btnApplyClick()
{
    const QString code = edEmployee->Value();
    if (code.isEmpty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, LoadResString(rc_PleaseSelectEmployee));
        return;
    }
    const TCommandResult recalculated = TCommandRegistry::Application().Execute(QString::fromUtf16(cmd_RecalculateLeaveEntitlements), TAppDocuments::Current());
    if (recalculated.Outcome == TCommandOutcome::Failed)
        throw EUserError(recalculated.Message);
    const int year = edYear->value();
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("LeaveSheet"));
    try {
        (new TLeaveSheetPresenter(page, year, code, PrintParams()))->AskOnClose();
    } catch (...) {
        delete page;
        throw;
    }
    page->setWindowTitle(QStringLiteral("Leave Application - %1 - %2").arg(code).arg(year));
    page->resize(1000, 700);
    FOpened = TAppDocuments::Show(QStringLiteral("Leave.Application.%1.%2").arg(code).arg(year), page);
    accept();
}
