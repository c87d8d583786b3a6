/*
 * Adds a row of payment type boxes and a message box to the pay run form, and puts what they hold
 * after the base form's parameters. The base constructor has to run first, because both are placed
 * in the grid that it builds.
 */
#include "Payroll.Payslip.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>

namespace {
const std::pair<const char*, int> kPayslipPayTypes[] = { { "Cash", 1 }, { "Cheque", 2 }, { "Direct Transfer", 3 } };
} // namespace

TPF_PayrollPayslip::TPF_PayrollPayslip(QWidget* owner)
    : TPayrollRunReportPF(owner, QStringLiteral("Payroll Payslip"), QStringLiteral("PF_PayrollPayslip"), nullptr, true)
{
    auto* types = new QHBoxLayout();
    for (const auto& [caption, value] : kPayslipPayTypes) {
        auto* box = new QCheckBox(QLatin1String(caption), this);
        // The box carries its value, so AddOwnParams needs no table: ticking Cash and Direct
        // Transfer gives 1 and 3.
        box->setProperty("PayType", value);
        types->addWidget(box);
        FPayTypes.push_back(box);
    }
    types->addStretch(1);
    PlaceBesideProcess(QStringLiteral("Payment Type:"), types);
    FMessage = new QPlainTextEdit(this);
    FMessage->setObjectName(QStringLiteral("edMessage"));
    FMessage->setPlainText(QStringLiteral("Notes: "));
    FMessage->setFixedHeight(SortBy()->height());
    PlaceBesideSort(QStringLiteral("Payslip Message:"), FMessage);
}

void TPF_PayrollPayslip::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const
{
    params.emplace_back(QStringLiteral("Message"), TValueString::New(FMessage->toPlainText()));
    const IValueListPtr types = TValueList::New();
    for (QCheckBox* box : FPayTypes)
        if (box->isChecked())
            types->Add(TValueInteger::New(box->property("PayType").toInt()));
    // With no box ticked the list is still sent, empty.
    params.emplace_back(QStringLiteral("PayType"), types);
}
