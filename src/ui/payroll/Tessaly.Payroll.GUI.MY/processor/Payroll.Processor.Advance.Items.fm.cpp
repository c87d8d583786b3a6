#include "Payroll.Processor.Advance.Items.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Currency.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {
// The kinds' check boxes laid out three to a row.
QWidget* KindsPanel(QWidget* owner)
{
    auto* panel = new QWidget(owner);
    new QGridLayout(panel);
    return panel;
}
} // namespace

TfmPayrollProcessor_Advance_Items::TfmPayrollProcessor_Advance_Items(QWidget* owner, const QString& objectName, const QString& caption, QSize size)
    : QDialog(owner)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(size);
}

void TfmPayrollProcessor_Advance_Items::AddList(QFormLayout& lines, const QString& key, const char* lookup, const QString& caption)
{
    auto* row = new QHBoxLayout;
    auto* all = new QCheckBox(QStringLiteral("All"), this);
    all->setObjectName(QStringLiteral("cbAll_") + QString(key).replace(QLatin1Char('.'), QLatin1Char('_')));
    auto* codes = new TMultiLookupEdit(this);
    codes->setObjectName(QStringLiteral("ed") + QString(key).replace(QLatin1Char('.'), QLatin1Char('_')));
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        codes->SetLookup(TLookupFactory::NewLP(QLatin1String(lookup)), broker);
    row->addWidget(all);
    row->addWidget(codes, 1);
    lines.addRow(caption, row);
    FLists[key] = { all, codes };
}

QCheckBox* TfmPayrollProcessor_Advance_Items::AddKind(QWidget* panel, const QString& caption)
{
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    const int n = grid->count();
    auto* box = new QCheckBox(caption, panel);
    box->setObjectName(QStringLiteral("cb") + QString(caption).remove(QLatin1Char(' ')));
    grid->addWidget(box, n / 3, n % 3);
    FKinds[caption] = box;
    return box;
}

QCheckBox* TfmPayrollProcessor_Advance_Items::AllOf(const QString& key) const
{
    const auto it = FLists.find(key);
    return it == FLists.end() ? nullptr : it->second.All;
}

TMultiLookupEdit* TfmPayrollProcessor_Advance_Items::LookupOf(const QString& key) const
{
    const auto it = FLists.find(key);
    return it == FLists.end() ? nullptr : it->second.Codes;
}

QCheckBox* TfmPayrollProcessor_Advance_Items::Kind(const QString& caption) const
{
    const auto it = FKinds.find(caption);
    return it == FKinds.end() ? nullptr : it->second;
}

bool TfmPayrollProcessor_Advance_Items::ListOn(const QString& key) const
{
    const auto it = FLists.find(key);
    return it != FLists.end() && (it->second.All->isChecked() || !it->second.Codes->Values().isEmpty());
}

QStringList TfmPayrollProcessor_Advance_Items::ListCodes(const QString& key) const
{
    const auto it = FLists.find(key);
    return it == FLists.end() || it->second.All->isChecked() ? QStringList() : it->second.Codes->Values();
}

bool TfmPayrollProcessor_Advance_Items::On(const QString& caption) const
{
    const QCheckBox* box = Kind(caption);
    return box && box->isChecked();
}

void TfmPayrollProcessor_Advance_Items::VisitBO(IBO& bo)
{
    if (auto* request = dynamic_cast<IBO_PayrollProcessor*>(&bo))
        Visit(*request);
}

// --- Monthly fixed allowance / pending payroll ------------------------------------------

TfmPayrollProcessor_Advance_All::TfmPayrollProcessor_Advance_All(QWidget* owner)
    : TfmPayrollProcessor_Advance_Items(owner, QStringLiteral("fmPayrollProcessor_Advance_All"), QStringLiteral("Monthly Fixed Allowance / Pending Payroll"),
          QSize(614, 512))
{
    auto* layout = new QVBoxLayout(this);
    auto* contribution = new QGroupBox(QStringLiteral("Contribution"), this);
    auto* contributionRow = new QHBoxLayout(contribution);
    contributionRow->addWidget(new QLabel(QStringLiteral("UTD Contrib %"), contribution));
    FUTDContrib = new QSpinBox(contribution);
    FUTDContrib->setObjectName(QStringLiteral("edUTDContrib"));
    FUTDContrib->setRange(0, 100);
    FUTDContrib->setValue(100);
    contributionRow->addWidget(FUTDContrib);
    contributionRow->addWidget(new QLabel(QStringLiteral("(for Fixed Transaction)"), contribution));
    contributionRow->addStretch(1);
    layout->addWidget(contribution);

    auto* fixed = new QGroupBox(QStringLiteral("Fixed Transaction"), this);
    auto* fixedLines = new QFormLayout(fixed);
    FFixedWages = new QCheckBox(QStringLiteral("Wages"), fixed);
    FFixedWages->setObjectName(QStringLiteral("edFixedWages"));
    fixedLines->addRow(FFixedWages);
    AddList(*fixedLines, QStringLiteral("Fixed.Allowance"), "Allowance.LP", QStringLiteral("Allowance"));
    AddList(*fixedLines, QStringLiteral("Fixed.Deduction"), "Deduction.LP", QStringLiteral("Deduction"));
    FFixedTaxBenefit = new QCheckBox(QStringLiteral("Tax Benefit"), fixed);
    FFixedTaxBenefit->setObjectName(QStringLiteral("edFixedTaxBenefit"));
    fixedLines->addRow(FFixedTaxBenefit);
    layout->addWidget(fixed);

    auto* pending = new QGroupBox(QStringLiteral("Pending Transaction"), this);
    auto* pendingLines = new QFormLayout(pending);
    AddList(*pendingLines, QStringLiteral("Allowance"), "Allowance.LP", QStringLiteral("Allowance"));
    AddList(*pendingLines, QStringLiteral("Deduction"), "Deduction.LP", QStringLiteral("Deduction"));
    QWidget* kinds = KindsPanel(pending);
    for (const char* caption : { "Wages", "Paid Leave", "Unpaid Leave", "Bonus", "Director Fees", "Advance Paid", "Overtime", "Commission", "Claims",
             "Tax CP38", "Loan", "Employment Loss Compensation", "Advance Deduct", "Tax Benefit", "Optional Tax Relief" })
        AddKind(kinds, QLatin1String(caption));
    pendingLines->addRow(kinds);
    layout->addWidget(pending);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int TfmPayrollProcessor_Advance_All::UTDContrib() const { return FUTDContrib->value(); }

void TfmPayrollProcessor_Advance_All::SetUTDContrib(int value) { FUTDContrib->setValue(value); }

void TfmPayrollProcessor_Advance_All::SetUTDContrib_ReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    FUTDContrib->setEnabled(!readOnly);
}

void TfmPayrollProcessor_Advance_All::Visit(IBO_PayrollProcessor& request)
{
    request.SetFreqUTDContrib(Currency::FromUnits(UTDContrib()));
    request.SetFreqCalcFixedWages(FFixedWages->isChecked());
    request.SetFreqCalcFixedAllowance(ListOn(QStringLiteral("Fixed.Allowance")));
    request.SetFreqFixedAllowanceList(ListCodes(QStringLiteral("Fixed.Allowance")));
    request.SetFreqCalcFixedDeduction(ListOn(QStringLiteral("Fixed.Deduction")));
    request.SetFreqFixedDeductionList(ListCodes(QStringLiteral("Fixed.Deduction")));
    request.SetFreqCalcFixedTaxBenefit(FFixedTaxBenefit->isChecked());
    request.SetFreqCalcWages(On(QStringLiteral("Wages")));
    request.SetFreqCalcAllowance(ListOn(QStringLiteral("Allowance")));
    request.SetFreqAllowanceList(ListCodes(QStringLiteral("Allowance")));
    request.SetFreqCalcOT(On(QStringLiteral("Overtime")));
    request.SetFreqCalcCommission(On(QStringLiteral("Commission")));
    request.SetFreqCalcClaim(On(QStringLiteral("Claims")));
    request.SetFreqCalcDirector(On(QStringLiteral("Director Fees")));
    request.SetFreqCalcBonus(On(QStringLiteral("Bonus")));
    request.SetFreqCalcPaidLeave(On(QStringLiteral("Paid Leave")));
    request.SetFreqCalcCompensation(On(QStringLiteral("Employment Loss Compensation")));
    request.SetFreqCalcAdvancePaid(On(QStringLiteral("Advance Paid")));
    request.SetFreqCalcLoan(On(QStringLiteral("Loan")));
    request.SetFreqCalcDeduction(ListOn(QStringLiteral("Deduction")));
    request.SetFreqDeductionList(ListCodes(QStringLiteral("Deduction")));
    request.SetFreqCalcTaxCP38(On(QStringLiteral("Tax CP38")));
    request.SetFreqCalcUnpaidLeave(On(QStringLiteral("Unpaid Leave")));
    request.SetFreqCalcAdvanceDeduct(On(QStringLiteral("Advance Deduct")));
    request.SetFreqCalcTaxBenefit(On(QStringLiteral("Tax Benefit")));
    request.SetFreqCalcTaxDeduction(On(QStringLiteral("Optional Tax Relief")));
    request.SetAppendPendingTrans(false);
}

// --- Bonus / allowance ---------------------------------------------------------------------

TfmPayrollProcessor_Advance_Pending_Auto::TfmPayrollProcessor_Advance_Pending_Auto(QWidget* owner)
    : TfmPayrollProcessor_Advance_Items(owner, QStringLiteral("fmPayrollProcessor_Advance_Pending_Auto"), QStringLiteral("Bonus / Allowance (To input your amount)"),
          QSize(625, 297))
{
    auto* layout = new QVBoxLayout(this);
    FUTDLabel = new QLabel(this);
    FUTDLabel->setObjectName(QStringLiteral("lbUTDContrib"));
    layout->addWidget(FUTDLabel);
    auto* lines = new QFormLayout;
    AddList(*lines, QStringLiteral("Allowance"), "Allowance.LP", QStringLiteral("Allowance"));
    AddList(*lines, QStringLiteral("Deduction"), "Deduction.LP", QStringLiteral("Deduction"));
    layout->addLayout(lines);
    QWidget* kinds = KindsPanel(this);
    for (const char* caption : { "Wages", "Paid Leave", "Tax CP38", "Overtime", "Bonus", "Unpaid Leave", "Commission", "Director Fees", "Loan",
             "Employment Loss Compensation" })
        AddKind(kinds, QLatin1String(caption));
    layout->addWidget(kinds);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    SetUTDContrib(0);
}

void TfmPayrollProcessor_Advance_Pending_Auto::SetUTDContrib(int value)
{
    FUTDContrib = value;
    FUTDLabel->setText(QStringLiteral("UTD Contrib % = %1 (for Fixed Transaction)").arg(value));
}

void TfmPayrollProcessor_Advance_Pending_Auto::Visit(IBO_PayrollProcessor& request)
{
    request.SetFreqUTDContrib(Currency::FromUnits(UTDContrib()));
    request.SetFreqCalcFixedWages(false);
    request.SetFreqCalcFixedAllowance(false);
    request.SetFreqCalcFixedDeduction(false);
    request.SetFreqCalcFixedTaxBenefit(false);
    request.SetFreqCalcWages(On(QStringLiteral("Wages")));
    request.SetFreqCalcAllowance(ListOn(QStringLiteral("Allowance")));
    request.SetFreqAllowanceList(ListCodes(QStringLiteral("Allowance")));
    request.SetFreqCalcOT(On(QStringLiteral("Overtime")));
    request.SetFreqCalcCommission(On(QStringLiteral("Commission")));
    request.SetFreqCalcPaidLeave(On(QStringLiteral("Paid Leave")));
    request.SetFreqCalcDirector(On(QStringLiteral("Director Fees")));
    request.SetFreqCalcBonus(On(QStringLiteral("Bonus")));
    request.SetFreqCalcCompensation(On(QStringLiteral("Employment Loss Compensation")));
    request.SetFreqCalcLoan(On(QStringLiteral("Loan")));
    request.SetFreqCalcDeduction(ListOn(QStringLiteral("Deduction")));
    request.SetFreqDeductionList(ListCodes(QStringLiteral("Deduction")));
    request.SetFreqCalcTaxCP38(On(QStringLiteral("Tax CP38")));
    request.SetFreqCalcUnpaidLeave(On(QStringLiteral("Unpaid Leave")));
    request.SetAppendPendingTrans(true);
}
