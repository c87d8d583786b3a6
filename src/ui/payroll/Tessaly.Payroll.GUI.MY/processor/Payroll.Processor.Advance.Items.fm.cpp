/*
 * Builds the dialogs where the user picks what an ad hoc run computes, and copies those picks into
 * the pay-run request. The constructors of the two concrete dialogs hand a list of switches to
 * AddKinds, which makes a control for each from one table and records it in FOffered. VisitBO
 * later walks FOffered, so the same record decides what is shown and what is written, and then
 * calls Visit for the settings particular to the dialog. The maps of lists and boxes serve lookups
 * by key or caption.
 */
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

#include <stdexcept>
#include <string>

#include "App.Session.h"
#include "Currency.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.Processor.Switches.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {
// The control of each kind of item on the dialogs: a check box with its
// caption, or, for the allowance and deduction kinds, a list of codes (its
// key, its lookup and the request's list it fills). Which kinds a dialog
// offers, and in which order, is the dialog's subset of the switches.
struct TKindControl {
    TPayRunSwitchMember Switch;
    const char* Caption;
    const char* ListKey = nullptr;
    const char* Lookup = nullptr;
    void (IBO_PayrollProcessor::*SetCodes)(const QStringList&) = nullptr;
};

// A row with a ListKey must also give a lookup and a setter, because AddKinds and VisitBO use them
// without a null check. Captions repeat, as "Wages" does for CalcFixedWages and CalcWages, so a
// row is found by its switch and not by its caption.
const TKindControl kKindControls[] = {
    { &TPayRunSwitches::CalcFixedWages, "Wages" },
    { &TPayRunSwitches::CalcFixedAllowance, "Allowance", "Fixed.Allowance", "Allowance.LP", &IBO_PayrollProcessor::SetFreqFixedAllowanceList },
    { &TPayRunSwitches::CalcFixedDeduction, "Deduction", "Fixed.Deduction", "Deduction.LP", &IBO_PayrollProcessor::SetFreqFixedDeductionList },
    { &TPayRunSwitches::CalcFixedTaxBenefit, "Tax Benefit" },
    { &TPayRunSwitches::CalcAllowance, "Allowance", "Allowance", "Allowance.LP", &IBO_PayrollProcessor::SetFreqAllowanceList },
    { &TPayRunSwitches::CalcDeduction, "Deduction", "Deduction", "Deduction.LP", &IBO_PayrollProcessor::SetFreqDeductionList },
    { &TPayRunSwitches::CalcWages, "Wages" },
    { &TPayRunSwitches::CalcPaidLeave, "Paid Leave" },
    { &TPayRunSwitches::CalcUnpaidLeave, "Unpaid Leave" },
    { &TPayRunSwitches::CalcBonus, "Bonus" },
    { &TPayRunSwitches::CalcDirector, "Director Fees" },
    { &TPayRunSwitches::CalcAdvancePaid, "Advance Paid" },
    { &TPayRunSwitches::CalcOT, "Overtime" },
    { &TPayRunSwitches::CalcCommission, "Commission" },
    { &TPayRunSwitches::CalcClaim, "Claims" },
    { &TPayRunSwitches::CalcTaxCP38, "Tax CP38" },
    { &TPayRunSwitches::CalcLoan, "Loan" },
    { &TPayRunSwitches::CalcCompensation, "Employment Loss Compensation" },
    { &TPayRunSwitches::CalcAdvanceDeduct, "Advance Deduct" },
    { &TPayRunSwitches::CalcTaxBenefit, "Tax Benefit" },
    { &TPayRunSwitches::CalcTaxDeduction, "Optional Tax Relief" },
};

const TKindControl& ControlOf(TPayRunSwitchMember kind)
{
    // A switch put into a dialog's subset without a row in the table makes that dialog's
    // constructor throw, so the kind cannot go missing unnoticed.
    for (const TKindControl& c : kKindControls)
        if (c.Switch == kind)
            return c;
    throw std::logic_error(std::string("no control for the switch ") + PayRunSwitchField(kind));
}

// The kinds' check boxes laid out three to a row.
QWidget* KindsPanel(QWidget* owner)
{
    auto* panel = new QWidget(owner);
    // AddKind casts the panel's layout back to QGridLayout without a check, so this type must not
    // change on its own.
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
    // Dots become underscores in object names: the key "Fixed.Allowance" gives
    // "cbAll_Fixed_Allowance" here and "edFixed_Allowance" for the codes.
    all->setObjectName(QStringLiteral("cbAll_") + QString(key).replace(QLatin1Char('.'), QLatin1Char('_')));
    auto* codes = new TMultiLookupEdit(this);
    codes->setObjectName(QStringLiteral("ed") + QString(key).replace(QLatin1Char('.'), QLatin1Char('_')));
    // Without a session broker the edit is still created and registered, but no lookup is set on
    // it.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        codes->SetLookup(TLookupFactory::NewLP(QLatin1String(lookup)), broker);
    row->addWidget(all);
    row->addWidget(codes, 1);
    lines.addRow(caption, row);
    // ListOn and ListCodes read the controls through this map, so a key used twice in one dialog
    // would leave only the later pair reachable.
    FLists[key] = { all, codes };
}

QCheckBox* TfmPayrollProcessor_Advance_Items::AddKind(QWidget* panel, const QString& caption)
{
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    // The count before insertion is the new box's index, which fills the grid row by row: the
    // fifth box has n = 4 and lands in row 1, column 1, counting from 0.
    const int n = grid->count();
    auto* box = new QCheckBox(caption, panel);
    box->setObjectName(QStringLiteral("cb") + QString(caption).remove(QLatin1Char(' ')));
    grid->addWidget(box, n / 3, n % 3);
    // Captions must be unique among the boxes entered here. Fixed items' boxes are not entered, so
    // Kind("Wages") finds the pending box.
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
    // A ticked "All" hides codes that are still chosen: with "All" on and two codes picked, ListOn
    // is true and this list is empty. With "All" off and no codes the list is empty too, so it has
    // meaning only together with the switch.
    return it == FLists.end() || it->second.All->isChecked() ? QStringList() : it->second.Codes->Values();
}

bool TfmPayrollProcessor_Advance_Items::On(const QString& caption) const
{
    const QCheckBox* box = Kind(caption);
    return box && box->isChecked();
}

QWidget* TfmPayrollProcessor_Advance_Items::AddKinds(QFormLayout& lines, std::span<const TPayRunSwitchMember> kinds, bool fixed)
{
    // For fixed items there is no panel and null is returned. For pending kinds the caller must
    // place the returned panel in a layout, since here it only gets a parent.
    QWidget* panel = fixed ? nullptr : KindsPanel(this);
    for (const TPayRunSwitchMember kind : kinds) {
        const TKindControl& control = ControlOf(kind);
        const QString caption = QLatin1String(control.Caption);
        // Box stays null for a kind shown as a list, and VisitBO tells the two forms apart by
        // that.
        TOffered offered { kind, nullptr, {} };
        if (control.ListKey) {
            offered.ListKey = QLatin1String(control.ListKey);
            AddList(lines, offered.ListKey, control.Lookup, caption);
        } else if (fixed) {
            // A fixed item's box stands on a line of its own, apart from the
            // pending kinds' boxes of the same captions.
            offered.Box = new QCheckBox(caption, this);
            // The prefix keeps names distinct as well: a fixed "Tax Benefit" becomes
            // "edFixedTaxBenefit", while the pending one is "cbTaxBenefit".
            offered.Box->setObjectName(QStringLiteral("edFixed") + QString(caption).remove(QLatin1Char(' ')));
            lines.addRow(offered.Box);
        } else {
            offered.Box = AddKind(panel, caption);
        }
        FOffered.push_back(offered);
    }
    return panel;
}

void TfmPayrollProcessor_Advance_Items::VisitBO(IBO& bo)
{
    auto* request = dynamic_cast<IBO_PayrollProcessor*>(&bo);
    if (!request)
        return;
    // This must come before the loop. Kinds the dialog does not offer then end up off whatever the
    // request held, while running it afterwards would wipe out the user's choices.
    SwitchItemKindsOff(*request);
    for (const TOffered& offered : FOffered) {
        if (offered.Box) {
            SetPayRunSwitch(*request, offered.Kind, offered.Box->isChecked());
            continue;
        }
        // The codes are written even when the kind is off or "All" is ticked, so an empty list
        // replaces codes set by an earlier visit.
        SetPayRunSwitch(*request, offered.Kind, ListOn(offered.ListKey));
        (request->*ControlOf(offered.Kind).SetCodes)(ListCodes(offered.ListKey));
    }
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
    // The range has to be set before the value: a QSpinBox starts with a maximum of 99 and would
    // cut 100 down to 99.
    FUTDContrib->setRange(0, 100);
    FUTDContrib->setValue(100);
    contributionRow->addWidget(FUTDContrib);
    contributionRow->addWidget(new QLabel(QStringLiteral("(for Fixed Transaction)"), contribution));
    contributionRow->addStretch(1);
    layout->addWidget(contribution);

    auto* fixed = new QGroupBox(QStringLiteral("Fixed Transaction"), this);
    auto* fixedLines = new QFormLayout(fixed);
    AddKinds(*fixedLines, PayRunFixedKinds, true);
    layout->addWidget(fixed);

    auto* pending = new QGroupBox(QStringLiteral("Pending Transaction"), this);
    auto* pendingLines = new QFormLayout(pending);
    // The inner call runs first and adds the allowance and deduction lists as rows, so the panel
    // of check boxes it returns ends up below them.
    pendingLines->addRow(AddKinds(*pendingLines, PayRunPendingKinds, false));
    layout->addWidget(pending);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int TfmPayrollProcessor_Advance_All::UTDContrib() const { return FUTDContrib->value(); }

// The spin box clamps the value to its range, so 150 is stored as 100 and -5 as 0.
void TfmPayrollProcessor_Advance_All::SetUTDContrib(int value) { FUTDContrib->setValue(value); }

void TfmPayrollProcessor_Advance_All::SetUTDContrib_ReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    // Disabling stops only the user's input; SetUTDContrib still changes the value and Visit still
    // writes it.
    FUTDContrib->setEnabled(!readOnly);
}

void TfmPayrollProcessor_Advance_All::Visit(IBO_PayrollProcessor& request)
{
    request.SetFreqUTDContrib(Currency::FromUnits(UTDContrib()));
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
    layout->addLayout(lines);
    // The panel goes into the outer layout, below the form that receives the list rows.
    QWidget* kinds = AddKinds(*lines, PayRunBonusAllowanceKinds, false);
    layout->addWidget(kinds);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Must follow the creation of FUTDLabel, which has no initial value and is written to by this
    // call. It also gives the label its first text.
    SetUTDContrib(0);
}

void TfmPayrollProcessor_Advance_Pending_Auto::SetUTDContrib(int value)
{
    // Kept as given, with no clamping, and shown only as text: 25 reads "UTD Contrib % = 25 (for
    // Fixed Transaction)".
    FUTDContrib = value;
    FUTDLabel->setText(QStringLiteral("UTD Contrib % = %1 (for Fixed Transaction)").arg(value));
}

void TfmPayrollProcessor_Advance_Pending_Auto::Visit(IBO_PayrollProcessor& request)
{
    request.SetFreqUTDContrib(Currency::FromUnits(UTDContrib()));
    // The other dialog writes false here, so each one sets the flag explicitly and a request
    // visited by both in turn keeps the later answer.
    request.SetAppendPendingTrans(true);
}
