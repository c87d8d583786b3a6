/*
 * Offers employees to add to an existing pay run and writes the choice into a processing request.
 * SetPayrollKey must come first: it loads the run, copies its settings into fields, lets ReadRun
 * show them and gives the employee frame the service that NewService makes. VisitBO later writes
 * the shared settings and the selected employees to the request, then calls VisitRequest for what
 * differs. Month-end, frequency and ad hoc dialogs share this path and supply those overrides; the
 * ad hoc one also passes the request on to a separate item dialog.
 */
#include "Payroll.Processor.AddEmp.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Options.h"
#include "Payroll.Processor.Employee.fm.h"
#include "Payroll.Processor.Switches.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {

// A null date becomes an empty text, leaving the line blank.
QString AddEmpDate(TDateTime date) { return date.IsNull() ? QString() : date.ToDate().toString(TDisplayFormat::Date()); }

// Loads one object through the binding registered under the key, with a single parameter. A
// missing binding throws, but finding no record does not: callers have to check IsFilled
// themselves.
IBOPtr AddEmpLoad(const char* key, const char* param, const TVariant& value)
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QLatin1String(key));
    if (!binding)
        throw EUserError(QStringLiteral("Binding %1 not found").arg(QLatin1String(key)));
    binding->Params().Set(QLatin1String(param), value);
    return binding->Load();
}

} // namespace

// Builds the part common to the three dialogs. Virtual calls from here would not reach a derived
// class, so the employee frame gets its service in SetPayrollKey, once construction is over.
TfmPayrollProcessor_AddEmp::TfmPayrollProcessor_AddEmp(QWidget* owner, const QString& objectName, const QString& caption, bool showUTD)
    : QDialog(owner)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    resize(696, 450);
    setMinimumSize(696, 450);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);
    FLines = new QFormLayout;
    left->addLayout(FLines);
    FYear = AddLine(QStringLiteral("Year:"), QStringLiteral("lbYear"), true);
    FMonth = AddLine(QStringLiteral("Month:"), QStringLiteral("lbMonth"), true);
    FProcess = AddLine(QStringLiteral("Process Date:"), QStringLiteral("lbProcessDate"));
    FFrom = AddLine(QStringLiteral("Date From:"), QStringLiteral("lbDateFrom"));
    FTo = AddLine(QStringLiteral("Date To:"), QStringLiteral("lbDateTo"));
    FCutOff = AddLine(QStringLiteral("Cut-Off Day:"), QStringLiteral("lbCutOffDay"));
    // Without this line FUTD has no label, which is why SetPayrollKey tests the pointer before
    // writing to it.
    if (showUTD)
        FUTD = AddLine(QStringLiteral("UTD Contrib %"), QStringLiteral("lbUTDContrib"));
    left->addStretch(1);
    // The long captions are the system's own; they wrap at the word the
    // panel's width allows.
    FCalcAutoTrans = new QCheckBox(QStringLiteral("Include Default Wages/Allowance/Deduction/\nTax Benefit in addition to Pending Transactions"), this);
    FCalcAutoTrans->setObjectName(QStringLiteral("cbCalcAutoTransIfHasPending"));
    // A single tick for three settings: VisitBO uses it for overtime, paid leave and unpaid leave
    // alike.
    FCalcAmounts = new QCheckBox(QStringLiteral("Use system calculated amount for Pending\nOvertime/Paid Leave/Unpaid Leave"), this);
    FCalcAmounts->setObjectName(QStringLiteral("edCalcOT_UL_Amount"));
    left->addWidget(FCalcAutoTrans);
    left->addWidget(FCalcAmounts);

    FFrame = new TfmPayrollProcessorEmployee(this);
    body->addWidget(FFrame, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Adds to the end of FLines, so lines that a derived constructor adds come below the common ones.
QLabel* TfmPayrollProcessor_AddEmp::AddLine(const QString& caption, const QString& objectName, bool bold)
{
    auto* value = new QLabel(this);
    value->setObjectName(objectName);
    if (bold)
        value->setStyleSheet(QStringLiteral("font-weight: bold;"));
    FLines->addRow(caption, value);
    return value;
}

// Returns the box disabled and outside any layout; the caller places it. It displays a setting of
// the run and is not for input.
QCheckBox* TfmPayrollProcessor_AddEmp::AddSwitch(const QString& caption, const QString& objectName)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(objectName);
    box->setEnabled(false);
    return box;
}

// Everything shown or sent later comes from the copies made here; the loaded run itself is not
// kept. An unknown key throws before any field is changed, so the dialog still holds its earlier
// run.
void TfmPayrollProcessor_AddEmp::SetPayrollKey(qint64 key)
{
    const IBOPtr bo = AddEmpLoad("Payroll.Process.OPF", "PRKey", TVariant(int64_t(key)));
    auto* run = dynamic_cast<IBO_Process*>(bo.get());
    // A null object also gives a null cast, so IsFilled is reached only when there is something to
    // ask.
    if (!run || !bo->IsFilled())
        throw EUserError(QStringLiteral("No payroll of key %1").arg(key));
    FPayrollKey = key;
    FPayYear = run->GetPayYear();
    FPayMonth = run->GetPayMonth();
    FCutOffDay = run->GetCutOffDay();
    FUTDContrib = run->GetUTDContrib();
    FProcessDate = run->GetProcDate();
    FDateFrom = run->GetDateFrom();
    FDateTo = run->GetDateTo();
    FAttr = run->GetAttr();
    FFrequency = run->GetFrequency();
    FFreqSeq = run->GetFreqSeq();
    FCalcEPF = run->GetEPF();
    FCalcSOCSO = run->GetSOCSO();
    FCalcPCB = run->GetPCB_Normal() || run->GetPCB_Additional();
    FCalcEIS = run->GetEIS();
    // Keeps the low four bits and drops the rest: 0x12 gives 2. The ad hoc dialog uses the result
    // as an index into its EPF choices.
    FEPFOption = run->GetContribAttrEx() & 0x0F;
    // Has to follow the copies above, because the overrides read those fields and not the run they
    // are passed.
    ReadRun(*run);

    FYear->setText(QString::number(FPayYear));
    FMonth->setText(QString::number(FPayMonth));
    FProcess->setText(AddEmpDate(FProcessDate));
    FFrom->setText(AddEmpDate(FDateFrom));
    FTo->setText(AddEmpDate(FDateTo));
    FCutOff->setText(QString::number(FCutOffDay));
    if (FUTD)
        FUTD->setText(FUTDContrib.ToString(2));

    // NewService builds on the dates, key and frequency copied above, so it cannot move up. The
    // frame needs both service and resign date before its grid is refreshed.
    FFrame->SetService(NewService());
    // One month before the run's start: a run from the 1st of March passes the 1st of February.
    FFrame->SetResignDateFrom(FDateFrom.AddMonths(-1));
    FFrame->RefreshGrid();
}

int TfmPayrollProcessor_AddEmp::SelectedCount() const { return FFrame->SelectedCount(); }

QStringList TfmPayrollProcessor_AddEmp::GetSelectedEmployeeList() const { return FFrame->GetSelectedEmployees(); }

// Writes to payroll processing requests and leaves any other object untouched. Run data comes from
// the copies of SetPayrollKey; the two ticks and the employee list are read from the widgets at
// this moment.
void TfmPayrollProcessor_AddEmp::VisitBO(IBO& bo)
{
    auto* request = dynamic_cast<IBO_PayrollProcessor*>(&bo);
    if (!request)
        return;
    request->SetFreqProcessDate(FProcessDate);
    request->SetFreqCalcDateFrom(FDateFrom);
    request->SetFreqCalcDateTo(FDateTo);
    // The day numbers are taken from the same dates as the range above, so a run from the 16th
    // sends 16.
    request->SetFreqDayFrom(FDateFrom.Day());
    request->SetFreqDayTo(FDateTo.Day());
    request->SetFreqUTDContrib(FUTDContrib);
    request->SetFreqCalcOTAmount(FCalcAmounts->isChecked());
    request->SetFreqCalcPaidLeaveAmount(FCalcAmounts->isChecked());
    request->SetFreqCalcUnpaidLeaveAmount(FCalcAmounts->isChecked());
    request->SetPRKey(FPayrollKey);
    request->SetPayrollYear(FPayYear);
    request->SetPayrollMonth(FPayMonth);
    request->SetCutOffDay(FCutOffDay);
    request->SetEmployeeList(GetSelectedEmployeeList());
    request->SetCalcAutoTrans_If_HasPending(FCalcAutoTrans->isChecked());
    request->SetAttr(FAttr);
    // Comes last, so that a derived dialog can add to or replace what was set above.
    VisitRequest(*request);
}

// --- Month end -----------------------------------------------------------------------

TfmPayrollProcessor_AddEmp_MonthEnd::TfmPayrollProcessor_AddEmp_MonthEnd(QWidget* owner)
    : TfmPayrollProcessor_AddEmp(owner, QStringLiteral("fmPayrollProcessor_AddEmp_MonthEnd"), QStringLiteral("Final Payroll Process"), false)
{
}

// Employees are looked up by pay year, month and dates here, while the other two dialogs pass the
// run's key.
IPayrollProcessor_EmployeePtr TfmPayrollProcessor_AddEmp_MonthEnd::NewService() const
{
    return TPayrollProcessor_Employee_MonthEnd::New(TAppSession::Broker(), PayYear(), PayMonth(), DateFrom(), DateTo());
}

// A new request is a month-end one with every switch on.
void TfmPayrollProcessor_AddEmp_MonthEnd::VisitRequest(IBO_PayrollProcessor&) {}

// --- Frequency -----------------------------------------------------------------------

TfmPayrollProcessor_AddEmp_Freq::TfmPayrollProcessor_AddEmp_Freq(QWidget* owner)
    : TfmPayrollProcessor_AddEmp(owner, QStringLiteral("fmPayrollProcessor_AddEmp_Freq"), QStringLiteral("Frequency Payroll Process"), true)
{
    FFreqLabel = AddLine(QStringLiteral("Frequency:"), QStringLiteral("lbFrequency"));
    FSeqLabel = AddLine(QStringLiteral("Sequence:"), QStringLiteral("lbFreqSeq"));
    auto* switches = new QHBoxLayout;
    for (QCheckBox** box : { &FEPF, &FSOCSO, &FPCB, &FEIS }) {
        // The name is chosen by comparing addresses, with "EIS" as the remaining case; a further
        // box in the list needs a comparison of its own or it would be named EIS too.
        const char* name = box == &FEPF ? "EPF" : box == &FSOCSO ? "SOCSO" : box == &FPCB ? "PCB" : "EIS";
        *box = AddSwitch(QLatin1String(name), QStringLiteral("cb") + QLatin1String(name));
        switches->addWidget(*box);
    }
    Lines()->addRow(switches);
}

// SetPayrollKey has filled the fields used here before it calls this, so the run passed in is not
// needed.
void TfmPayrollProcessor_AddEmp_Freq::ReadRun(IBO_Process&)
{
    FFreqLabel->setText(FFrequency);
    FSeqLabel->setText(QString::number(FFreqSeq));
    FEPF->setChecked(FCalcEPF);
    FSOCSO->setChecked(FCalcSOCSO);
    FPCB->setChecked(FCalcPCB);
    FEIS->setChecked(FCalcEIS);
}

// The frequency code goes along with the key, so this must not be called before SetPayrollKey has
// set both.
IPayrollProcessor_EmployeePtr TfmPayrollProcessor_AddEmp_Freq::NewService() const
{
    return TPayrollProcessor_Employee_Freq::New(TAppSession::Broker(), FFrequency, PayrollKey(), DateFrom(), DateTo());
}

// Marks the request as not month end and adds the frequency, its sequence and the contributions.
// The three fixed-item settings are not part of the copied run and are loaded from the frequency
// at each call.
void TfmPayrollProcessor_AddEmp_Freq::VisitRequest(IBO_PayrollProcessor& request)
{
    request.SetFreqCode(FFrequency);
    request.SetFreqSeq(FFreqSeq);
    request.SetFreqIsMonthEnd(false);
    // The fixed items of the frequency's period of this sequence; a sequence
    // since deleted leaves them all on.
    bool allowance = true, deduction = true, taxBenefit = true;
    const IBOPtr frequency = AddEmpLoad("Payroll.Frequency.OPF", "Code", TVariant(FFrequency));
    // A frequency that is missing or not filled gives null here, and the three defaults above stay
    // on.
    const IBOPtr periods = frequency && frequency->IsFilled() ? frequency->Find(QStringLiteral("FrequencyDetail")) : nullptr;
    // Looks for the row whose Seq equals the run's sequence and stops there: with rows 1, 2 and 3
    // and a run of sequence 2, the third is not read.
    if (const auto rows = Supports<IDataStoreController>(periods))
        for (rows->First(); !rows->Eof(); rows->Next())
            if (periods->GetFieldValue(QStringLiteral("Seq")).AsInteger() == FFreqSeq) {
                allowance = periods->GetFieldValue(QStringLiteral("CalcAllowance")).AsBoolean();
                deduction = periods->GetFieldValue(QStringLiteral("CalcDeduction")).AsBoolean();
                taxBenefit = periods->GetFieldValue(QStringLiteral("CalcTaxBenefit")).AsBoolean();
                break;
            }
    request.SetFreqCalcFixedAllowance(allowance);
    request.SetFreqCalcFixedDeduction(deduction);
    request.SetFreqCalcFixedTaxBenefit(taxBenefit);
    // The values copied from the run are sent, not the state of the boxes, which merely display
    // them.
    request.SetFreqCalcEPF(FCalcEPF);
    request.SetFreqCalcSOCSO(FCalcSOCSO);
    request.SetFreqCalcPCB(FCalcPCB);
    request.SetFreqCalcEIS(FCalcEIS);
}

// --- Ad hoc ---------------------------------------------------------------------------

TfmPayrollProcessor_AddEmp_AdHoc::TfmPayrollProcessor_AddEmp_AdHoc(QWidget* owner)
    : TfmPayrollProcessor_AddEmp(owner, QStringLiteral("fmPayrollProcessor_AddEmp_AdHoc"), QStringLiteral("Ad Hoc Payroll Process"), true)
{
    auto* switches = new QHBoxLayout;
    for (QCheckBox** box : { &FSOCSO, &FPCB, &FEIS }) {
        const char* name = box == &FSOCSO ? "SOCSO" : box == &FPCB ? "PCB" : "EIS";
        *box = AddSwitch(QLatin1String(name), QStringLiteral("cb") + QLatin1String(name));
        switches->addWidget(*box);
    }
    Lines()->addRow(switches);
    FEPFOptionBox = new QComboBox(this);
    FEPFOptionBox->setObjectName(QStringLiteral("cbEPFOption"));
    // The order carries meaning: the position from 0 to 2 is the option value that ReadRun selects
    // by.
    FEPFOptionBox->addItems({ QStringLiteral("Do not calculate"), QStringLiteral("Balancing (Recommended)"), QStringLiteral("Without balancing") });
    FEPFOptionBox->setEnabled(false);
    Lines()->addRow(QStringLiteral("EPF:"), FEPFOptionBox);

    // Takes the member pointers by reference so that it can fill them in. Both radio buttons have
    // the dialog as parent, which makes them exclusive: choosing one switches the other off, and
    // the toggled signal then disables the other's button.
    const auto itemRow = [this](QRadioButton*& radio, QPushButton*& button, const char* name, const QString& caption, const QString& formID) {
        auto* row = new QHBoxLayout;
        radio = new QRadioButton(caption, this);
        radio->setObjectName(QLatin1String(name));
        button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(QLatin1String(name) + QStringLiteral("Items"));
        button->setFixedWidth(30);
        button->setEnabled(false);
        row->addWidget(radio, 1);
        row->addWidget(button);
        Lines()->addRow(row);
        connect(radio, &QRadioButton::toggled, button, &QPushButton::setEnabled);
        // Uses clicked, not toggled, so that it answers the user's click and not the switching off
        // of the other choice. Clicking a choice that is already on starts again with a fresh item
        // dialog. The form name is captured as a copy because the parameter is gone by then.
        connect(radio, &QRadioButton::clicked, this, [this, formID] { TDialogs::Guard([&] { ChooseItems(formID); }); });
        // Opens the existing item dialog again without making a new one, so what was entered there
        // is still present.
        connect(button, &QPushButton::clicked, this, [this] { TDialogs::Guard([&] { ShowItems(); }); });
    };
    itemRow(FBonusAllowance, FBonusAllowanceItems, "rbBonusAllowance", QStringLiteral("Bonus / Allowance"),
        QStringLiteral("Form.Payroll.Processor.Advance.Pending.Auto"));
    itemRow(FFixedAndPending, FFixedAndPendingItems, "rbFixedAndPendingTrans", QStringLiteral("Monthly Fixed Allowance / Pending Payroll"),
        QStringLiteral("Form.Payroll.Processor.Advance.All"));
}

// The item dialog is created without a parent, so Qt does not delete it along with this one.
TfmPayrollProcessor_AddEmp_AdHoc::~TfmPayrollProcessor_AddEmp_AdHoc() { delete FItemDialog; }

// Four bits allow values up to 15 but the box has three entries; a value such as 5 shows the first
// entry.
void TfmPayrollProcessor_AddEmp_AdHoc::ReadRun(IBO_Process&)
{
    FSOCSO->setChecked(FCalcSOCSO);
    FPCB->setChecked(FCalcPCB);
    FEIS->setChecked(FCalcEIS);
    FEPFOptionBox->setCurrentIndex(FEPFOption >= 0 && FEPFOption <= 2 ? FEPFOption : 0);
}

// The run's key and dates are enough here; no frequency or pay month is passed.
IPayrollProcessor_EmployeePtr TfmPayrollProcessor_AddEmp_AdHoc::NewService() const
{
    return TPayrollProcessor_Employee_AdHoc::New(TAppSession::Broker(), PayrollKey(), DateFrom(), DateTo());
}

// Drops the previous item dialog with its entries, then makes the one for the chosen kind. If the
// factory has none, the user is told and the pointer stays null, which ShowItems and VisitRequest
// both accept.
void TfmPayrollProcessor_AddEmp_AdHoc::ChooseItems(const QString& formID)
{
    delete FItemDialog;
    FItemDialog = TFormFactoryCatalog::New(formID, nullptr);
    if (!FItemDialog) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("No package of this build serves %1").arg(formID));
        return;
    }
    // The run's UTD contribution as a whole percent, fixed.
    FItemDialog->setProperty("UTDContrib", int(UTDContrib().Raw() / Currency::Scale));
    // Asked first because setProperty on an undeclared name would just attach a dynamic property
    // that the dialog does not know of.
    if (FItemDialog->metaObject()->indexOfProperty("UTDContrib_ReadOnly") >= 0)
        FItemDialog->setProperty("UTDContrib_ReadOnly", true);
    ShowItems();
}

// Does nothing when there is no item dialog or it is not a QDialog. The result of showing it is
// not used; VisitRequest asks the dialog itself for its entries later.
void TfmPayrollProcessor_AddEmp_AdHoc::ShowItems()
{
    if (auto* dialog = qobject_cast<QDialog*>(FItemDialog))
        TDialogs::Current()->ShowDialog(*dialog);
}

// Sends the copied contributions and EPF option, then the item kinds. If no item dialog has been
// chosen, the kinds remain off.
void TfmPayrollProcessor_AddEmp_AdHoc::VisitRequest(IBO_PayrollProcessor& request)
{
    request.SetFreqIsMonthEnd(false);
    request.SetFreqCalcSOCSO(FCalcSOCSO);
    request.SetFreqCalcPCB(FCalcPCB);
    request.SetFreqCalcEIS(FCalcEIS);
    request.SetFreqCalcEPF(FCalcEPF);
    request.SetFreqEPFOption(FEPFOption);
    // Every kind of item off; the chosen item dialog switches its kinds on.
    SwitchItemKindsOff(request);
    // The item dialog takes part through the visitor interface; one that lacks it, or a null
    // pointer, adds nothing. It must run after the kinds are switched off, or its choices would be
    // wiped.
    if (auto* items = dynamic_cast<IVisitor_BO*>(FItemDialog))
        items->VisitBO(request);
}
