/*
 * Builds the month-end, frequency and ad hoc pay-run screens on one common screen, and starts
 * their runs. Year, month and cut-off day go through CalcDates to give the period, UpdatePeriod
 * writes it into the editors, and RefreshGrid_Employee then reads the employees for those dates.
 * Process checks the right; ProcessPayroll appends a request, has the derived screen fill it,
 * sends it through the service of its kind and saves it, and the save is the run. Values the code
 * puts into the year, month, cut-off and date editors are set with signals blocked, as their
 * handlers would start the chain again.
 */
#include "Payroll.Processor.Wizard.MY.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include "Options.h"
#include "Payroll.PayRun.Hooks.h"
#include "Progress.Window.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "BO.Question.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MVP.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.Processor.Employee.fm.h"
#include "Payroll.Processor.Switches.h"
#include "Payroll.Processor.UI.Service.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.PayRun.Text.Sizes.h"
#include "Date.Edit.h"

namespace {

// Raises when no company is open, so callers use the broker without testing it.
IDataSnapBrokerPtr WizardBroker()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker;
}

// Loads one record of the open company by a single parameter. It may come back not filled, which
// the caller has to test.
IBOPtr WizardLoad(const char* key, const char* param, const TVariant& value)
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, WizardBroker(), QLatin1String(key));
    if (!binding)
        throw EUserError(QStringLiteral("Binding %1 not found").arg(QLatin1String(key)));
    binding->Params().Set(QLatin1String(param), value);
    return binding->Load();
}

TDateTime DateOf(const QDateEdit* edit) { return TDateTime::FromDate(edit->date()); }

// Blocks the signals because a change of FDateTo reads the employees again; the methods that set
// the period decide for themselves when that is needed.
void SetDate(QDateEdit* edit, TDateTime date)
{
    const QSignalBlocker quiet(edit);
    edit->setDate(date.ToDate());
}

QDateEdit* NewDateEdit(QWidget* owner, const char* name)
{
    auto* edit = new TDateEdit(owner);
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(TDisplayFormat::Date());
    return edit;
}

QSpinBox* NewSpin(QWidget* owner, const char* name, int low, int high)
{
    auto* spin = new QSpinBox(owner);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(low, high);
    return spin;
}

// Compares the texts and not the pointers, since two equal ids need not be the same literal. An id
// that is not in the table serves as its own caption.
QString AccessCaption(const char16_t* id)
{
    size_t count = 0;
    const TPayrollAccessRightDef* defs = PayrollAccessRightDefs(count);
    for (size_t i = 0; i < count; ++i)
        if (QString::fromUtf16(defs[i].ID) == QString::fromUtf16(id))
            return LoadResString(*defs[i].Caption);
    return QString::fromUtf16(id);
}

// The payroll document of a run as a document of the running program; the
// presenter lives as long as its window.
} // namespace

// --- The wizards' common screen -------------------------------------------------------

TfmPayrollProcessor_Wizard::TfmPayrollProcessor_Wizard(
    QWidget* owner, const QString& objectName, const QString& caption, const QString& header, const char16_t* accessItem)
    : QWidget(owner)
    , FCaption(caption)
    , FHeader(header)
    , FAccessItem(accessItem)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

TfmPayrollProcessor_Wizard::~TfmPayrollProcessor_Wizard() = default;

// Called from the derived constructors and not from the base one: it reaches virtual methods such
// as AddGroups and GetDescription1, and while the base is being constructed the derived versions
// would not be called.
void TfmPayrollProcessor_Wizard::Build()
{
    // Keeps RefreshGrid_Employee from running while the controls it uses are still being made.
    FBuilding = true;
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 0);

    auto* header = new QLabel(FHeader, this);
    header->setObjectName(QStringLiteral("lbHeader"));
    header->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    left->addWidget(header);

    auto* posting = new QGroupBox(QStringLiteral(" Transaction Posting "), this);
    auto* postingRow = new QHBoxLayout(posting);
    FYear = NewSpin(posting, "edYear", TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    FMonth = NewSpin(posting, "edMonth", 1, 12);
    postingRow->addWidget(new QLabel(QStringLiteral("Year:"), posting));
    postingRow->addWidget(FYear);
    postingRow->addSpacing(12);
    postingRow->addWidget(new QLabel(QStringLiteral("Month:"), posting));
    postingRow->addWidget(FMonth);
    postingRow->addStretch(1);
    left->addWidget(posting);

    auto* period = new QGroupBox(QStringLiteral(" Payroll Transaction "), this);
    auto* periodLines = new QFormLayout(period);
    FProcessDate = NewDateEdit(period, "edProcessDate");
    periodLines->addRow(QStringLiteral("Process Date:"), FProcessDate);
    auto* range = new QHBoxLayout;
    FDateFrom = NewDateEdit(period, "edDateFrom");
    FDateTo = NewDateEdit(period, "edDateTo");
    // The end of the period is worked out by CalcDates and not typed; the start and the process
    // date stay open to the clerk.
    FDateTo->setReadOnly(true);
    FDateTo->setStyleSheet(QStringLiteral("color: grey;"));
    range->addWidget(FDateFrom);
    range->addWidget(new QLabel(QStringLiteral("To"), period));
    range->addWidget(FDateTo);
    periodLines->addRow(QStringLiteral("Process From:"), range);
    auto* cutOff = new QHBoxLayout;
    FCutOffLabel = new QLabel(QStringLiteral("Cut-Off Day:"), period);
    FCutOffLabel->setObjectName(QStringLiteral("lbCutOffDay"));
    FCutOff = NewSpin(period, "edCutOffDay", 1, 31);
    FMore = new QLabel(QStringLiteral("<a href=\"more\">...</a>"), period);
    FMore->setObjectName(QStringLiteral("lbMore"));
    FMore->setCursor(Qt::PointingHandCursor);
    cutOff->addWidget(FCutOffLabel);
    cutOff->addWidget(FCutOff);
    cutOff->addStretch(1);
    cutOff->addWidget(FMore);
    periodLines->addRow(cutOff);
    left->addWidget(period);

    // The derived screen's own groups go in here. The descriptions, the two check boxes and FFrame
    // do not exist yet, so AddGroups must not use them.
    AddGroups(*left);

    auto* description = new QGroupBox(QStringLiteral(" Description "), this);
    auto* descriptionLines = new QFormLayout(description);
    // The editor is passed as a reference to the member pointer, so the lambda sets FDescription1
    // and the others themselves.
    const auto line = [&](QLineEdit*& edit, const char* name, const char* caption) {
        edit = new QLineEdit(description);
        edit->setObjectName(QLatin1String(name));
        descriptionLines->addRow(QLatin1String(caption), edit);
    };
    line(FDescription1, "edDescription1", "Description 1:");
    line(FDescription2, "edDescription2", "Description 2:");
    line(FRef1, "edRef1", "Ref 1:");
    line(FRef2, "edRef2", "Ref 2:");
    left->addWidget(description);

    FCalcAutoIfHasPending = new QCheckBox(QStringLiteral("Include Default Wages/Allowance/Deduction/\nTax Benefit in addition to Pending Transactions"), this);
    FCalcAutoIfHasPending->setObjectName(QStringLiteral("edCalcAuto_If_HasPending"));
    // The box is made even where it does not show, so the common ButtonFlags can read it without a
    // test.
    FCalcAutoIfHasPending->setVisible(ShowsIncludeDefaults());
    left->addWidget(FCalcAutoIfHasPending);
    FCalcOTULAmount = new QCheckBox(QStringLiteral("Use system calculated amount for Pending\nOvertime/Paid Leave/Unpaid Leave"), this);
    FCalcOTULAmount->setObjectName(QStringLiteral("edCalcOT_UL_Amount"));
    left->addWidget(FCalcOTULAmount);
    left->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FProcess = new QPushButton(QStringLiteral("Process"), this);
    FProcess->setObjectName(QStringLiteral("edProcess"));
    buttons->addWidget(FProcess);
    left->addLayout(buttons);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; adding it to the panel's layout makes the panel its parent, and it is
    // deleted with it.
    FFrame = new TfmPayrollProcessorEmployee;
    panelLayout->addWidget(FFrame);
    layout->addWidget(panel, 1);

    // From these connections on, a value the code puts into one of these editors needs a
    // QSignalBlocker, or the setter runs a second time.
    connect(FYear, &QSpinBox::valueChanged, this, [this](int year) { TDialogs::Guard([&] { SetPayYear(year); }); });
    connect(FMonth, &QSpinBox::valueChanged, this, [this](int month) { TDialogs::Guard([&] { SetPayMonth(month); }); });
    connect(FCutOff, &QSpinBox::valueChanged, this, [this](int day) { TDialogs::Guard([&] { SetCutOffDay(day); }); });
    // A period's start edited by hand goes into the request as it stands; a
    // change of its end reads the employees again.
    connect(FDateTo, &QDateEdit::dateChanged, this, [this] { TDialogs::Guard([&] { RefreshGrid_Employee(); }); });
    connect(FMore, &QLabel::linkActivated, this, [this] { SetShowCutOffDay(!FShowCutOffDay); });
    connect(FProcess, &QPushButton::clicked, this, [this] { TDialogs::Guard([&] { Process(); }); });
    SetShowCutOffDay(false);

    // The columns' sizes bound what the descriptions and references hold.
    const TPayRunTextSizes sizes = ReadPayRunTextSizes(*WizardBroker());
    // A size of 0 leaves the editor without a limit from here.
    for (const auto& [edit, size] : { std::pair { FDescription1, sizes.Description1 }, { FDescription2, sizes.Description2 }, { FRef1, sizes.Ref1 },
             { FRef2, sizes.Ref2 } })
        if (size > 0)
            edit->setMaxLength(size);

    // Has to be lowered before TakeWorkingDate, whose last step reads the employees and would
    // return at once with the flag up.
    FBuilding = false;
    TakeWorkingDate();
}

// Moves the screen to the session's working date. Both boxes are set quietly and SetPayMonth is
// called once, so the period, the cut-off day and the employees are worked out one time and not
// once for each box.
void TfmPayrollProcessor_Wizard::TakeWorkingDate()
{
    const TDateTime today = TAppSession::WorkingDate();
    FWorkingDate = today;
    {
        const QSignalBlocker quietYear(FYear), quietMonth(FMonth);
        FYear->setValue(today.Year());
        FMonth->setValue(today.Month());
    }
    // Set before SetPayMonth, which hands FPayYear on to SetPayYear.
    FPayYear = today.Year();
    SetPayMonth(today.Month());
}

// Starts over only when the working date differs from the one last taken. Otherwise the year and
// month the clerk picked, and the ticks, stay as they are.
void TfmPayrollProcessor_Wizard::CheckRows()
{
    if (TAppSession::WorkingDate() != FWorkingDate)
        TakeWorkingDate();
}

// The one path for a change of year or month: the period, the cut-off day of the last run, the
// period again, then the employees. A cut-off day set by hand is replaced on the way.
void TfmPayrollProcessor_Wizard::SetPayYear(int year)
{
    if (FYear->value() != year) {
        const QSignalBlocker quiet(FYear);
        FYear->setValue(year);
    }
    FPayYear = year;
    // Uses the cut-off day held until now. The call further down repeats it with the day just
    // looked up, and the employees are read only after that one.
    UpdatePeriod();
    const int cutOff = GetLastProcess_CutOffDay();
    {
        const QSignalBlocker quiet(FCutOff);
        FCutOff->setValue(cutOff);
    }
    FCutOffDay = cutOff;
    UpdatePeriod();
    RefreshGrid_Employee();
}

// Stores the month and goes through SetPayYear with the year unchanged, because a new month needs
// the same steps as a new year.
void TfmPayrollProcessor_Wizard::SetPayMonth(int month)
{
    if (FMonth->value() != month) {
        const QSignalBlocker quiet(FMonth);
        FMonth->setValue(month);
    }
    FPayMonth = month;
    SetPayYear(FPayYear);
}

// Reads the employees again only when the end of the period moved. A refresh ticks every candidate
// anew, so a change that leaves the end alone keeps the clerk's ticks.
void TfmPayrollProcessor_Wizard::SetCutOffDay(int day)
{
    if (FCutOff->value() != day) {
        const QSignalBlocker quiet(FCutOff);
        FCutOff->setValue(day);
    }
    FCutOffDay = day;
    // Taken before UpdatePeriod, which overwrites the editor. SetDate blocks the editor's signal,
    // so the comparison has to be made by hand.
    const TDateTime before = DateOf(FDateTo);
    UpdatePeriod();
    if (DateOf(FDateTo) != before)
        RefreshGrid_Employee();
}

// Only shows or hides the label and the box. The day counts in the period and goes into the
// request while hidden too.
void TfmPayrollProcessor_Wizard::SetShowCutOffDay(bool show)
{
    FShowCutOffDay = show;
    FCutOffLabel->setVisible(show);
    FCutOff->setVisible(show);
}

// The period of the common screen, from year, month and cut-off day. The frequency screen
// overrides it to use the days of its sequence, and GetDateFrom and GetDateTo follow whichever
// version applies.
void TfmPayrollProcessor_Wizard::CalcDates(TDateTime& from, TDateTime& to) const
{
    TPayrollMonth_DateRange range(FPayYear, FPayMonth);
    range.Calculate(FCutOffDay);
    from = range.GetStartDate();
    to = range.GetEndDate();
}

TDateTime TfmPayrollProcessor_Wizard::GetDateFrom() const
{
    TDateTime from, to;
    CalcDates(from, to);
    return from;
}

TDateTime TfmPayrollProcessor_Wizard::GetDateTo() const
{
    TDateTime from, to;
    CalcDates(from, to);
    return to;
}

// Writes the description, the dates and the process date afresh, so whatever the clerk typed into
// those four editors is lost when the period changes.
void TfmPayrollProcessor_Wizard::UpdatePeriod()
{
    if (FPayYear <= 0 || FPayMonth <= 0)
        return;
    FDescription1->setText(GetDescription1());
    SetDate(FDateFrom, GetDateFrom());
    SetDate(FDateTo, GetDateTo());
    SetDate(FProcessDate, ProposedProcessDate());
}

// Gives 31 when no run is found. TPayrollProcessorService::VisitBO looks the day up in the same
// way, so the day proposed here raises no question there unless the clerk changes it.
int TfmPayrollProcessor_Wizard::GetLastProcess_CutOffDay() const
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, WizardBroker(), QStringLiteral("Payroll.LastProcess.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("Binding Payroll.LastProcess.OPF not found"));
    binding->Params().Set(QStringLiteral("PayYear"), TVariant(FPayYear));
    binding->Params().Set(QStringLiteral("PayMonth"), TVariant(FPayMonth));
    const IBOPtr last = binding->Load();
    return last && last->IsFilled() ? last->GetFieldValue(QStringLiteral("CutOffDay")).AsInteger() : 31;
}

void TfmPayrollProcessor_Wizard::RefreshGrid_Employee()
{
    if (FBuilding || FPayYear <= 0 || FPayMonth <= 0)
        return;
    // A new service each time, because it is made for the dates it is given. It has to be in place
    // before the next call, which may already read the resigned through it.
    FFrame->SetService(NewService());
    // Those who resigned are offered from one month before the period: a start on 26 March
    // proposes 26 February.
    FFrame->SetResignDateFrom(DateOf(FDateFrom).AddMonths(-1));
    FFrame->RefreshGrid();
}

TPayrollProcessFlags TfmPayrollProcessor_Wizard::ButtonFlags() const
{
    TPayrollProcessFlags flags;
    flags.IncludeDefaults = FCalcAutoIfHasPending->isChecked();
    // One check box speaks for three amounts: overtime, paid leave and unpaid leave.
    flags.CalcOTAmount = flags.CalcPaidLeaveAmount = flags.CalcUnpaidLeaveAmount = FCalcOTULAmount->isChecked();
    return flags;
}

// The right is asked for on each press of the button. Without it the run is not started and the
// message names the item by its caption.
void TfmPayrollProcessor_Wizard::Process()
{
    TRightRequest right;
    right.ID = QString::fromUtf16(FAccessItem);
    right.Action = kAccessActionBasic;
    const QString caption = AccessCaption(FAccessItem);
    right.Message = FormatResString(rc_YouDoNotHavePermissionToExecute, { caption });
    right.Prompt = FormatResString(rc_AllowUserToExecute, { caption });
    const IDataSnapBrokerPtr broker = WizardBroker();
    if (!HasRightOrGranted(broker->GetSession(), right)) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Error, right.Message);
        return;
    }
    // 0 means the clerk called the run off, and then no document is opened.
    if (const int64_t run = ProcessPayroll(ButtonFlags()))
        FLastDocument = TPayrollPresenter::OpenDocument(run);
}

// Returns the key of the run, or 0 when the service's visit ended in EAbort. Other errors, among
// them those of FillRequest and Save, pass on to the caller.
int64_t TfmPayrollProcessor_Wizard::ProcessPayroll(const TPayrollProcessFlags& flags)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back on every way out, the early return and the exceptions included.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, WizardBroker(), QStringLiteral("Payroll.Processor.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("Binding Payroll.Processor.OPF not found"));
    const IBOPtr record = binding->Append();
    // A second view of the appended record, so what FillRequest sets through it is what the
    // service checks and the binding saves.
    auto* request = dynamic_cast<IBO_PayrollProcessor*>(record.get());
    if (!request)
        throw EUserError(QStringLiteral("Payroll.Processor.OPF gives no pay-run request"));
    FillRequest(*request, flags);
    try {
        // Comes after FillRequest, since it checks the filled values and adds the claims to them,
        // and before the progress window, so that its questions are not asked over it.
        NewProcessorService()->VisitBO(*record);
    } catch (const EAbort&) {
        return 0;
    }
    // The clerk sees the run go: how many employees are done, the window
    // repainted between them (a run of another user's thread is not ours).
    const std::shared_ptr<IProgressSink> progress = TProgressWindows::New(this);
    progress->Begin(windowTitle());
    // Declared before the hook, so it is destroyed after it: no progress call can come once the
    // window has ended.
    const auto end = qScopeGuard([&progress] { progress->End(); });
    QElapsedTimer shown;
    shown.start();
    // Redraws at most every 50 ms, except for the last employee, who always counts. With 200
    // employees, number 40 coming 30 ms after the last redraw is skipped, while 200 of 200 is
    // shown at once.
    const TPayRunHooks::TScopedProgress hook([&progress, &shown, gui = thread()](int done, int total) {
        if (QThread::currentThread() != gui || (done != total && shown.elapsed() < 50))
            return;
        shown.restart();
        // With no total known, the number done stands in for it.
        progress->SetText(total > 0 ? FormatResString(rc_PayRunEmployeesDone, { done, total }) : FormatResString(rc_PayRunEmployeesDone, { done, done }));
        // Lets the window repaint in the middle of the run but holds back keys and clicks, so
        // Process cannot be pressed a second time while the first run goes on.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Runs while the hook and the window are still there. The key is asked for only afterwards.
    binding->Save();
    return request->GetPRKey();
}

// The day numbers are read back from the two dates just set, so the dates have to go in first. A
// period of 26 January to 25 February gives the days 26 and 25.
void TfmPayrollProcessor_Wizard::FillPeriod(IBO_PayrollProcessor& request) const
{
    request.SetFreqProcessDate(DateOf(FProcessDate));
    request.SetFreqCalcDateFrom(DateOf(FDateFrom));
    request.SetFreqCalcDateTo(DateOf(FDateTo));
    request.SetFreqDayFrom(request.GetFreqCalcDateFrom().Day());
    request.SetFreqDayTo(request.GetFreqCalcDateTo().Day());
}

void TfmPayrollProcessor_Wizard::FillDescriptions(IBO_PayrollProcessor& request) const
{
    request.SetDescription1(FDescription1->text());
    request.SetDescription2(FDescription2->text());
    request.SetRef1(FRef1->text());
    request.SetRef2(FRef2->text());
}

// The codes ticked at this moment make up the run. An empty list is not refused here but by the
// Validate of the service.
void TfmPayrollProcessor_Wizard::FillCommon(IBO_PayrollProcessor& request) const
{
    request.SetPayrollMonth(FMonth->value());
    request.SetPayrollYear(FYear->value());
    request.SetCutOffDay(FCutOff->value());
    request.SetEmployeeList(FFrame->GetSelectedEmployees());
}

// --- Month end ------------------------------------------------------------------------

TfmPayrollProcessor_MonthEnd::TfmPayrollProcessor_MonthEnd(QWidget* owner)
    : TfmPayrollProcessor_Wizard(owner, QStringLiteral("fmPayrollProcessor_MonthEnd"), QStringLiteral("Final Payroll Process"),
          QStringLiteral("- To process the month FINAL payroll -"), ar_New_Payroll_Final)
{
    Build();
    resize(900, 449);
}

QString TfmPayrollProcessor_MonthEnd::GetDescription1() const { return FormatResString(rc_MonthEnd, { PayMonth(), PayYear() }); }

IPayrollProcessor_EmployeePtr TfmPayrollProcessor_MonthEnd::NewService() const
{
    return TPayrollProcessor_Employee_MonthEnd::New(WizardBroker(), PayYear(), PayMonth(), DateOf(FDateFrom), DateOf(FDateTo));
}

// No frequency code, sequence 0 and the month-end switch mark the run as the month's final one,
// with the full 100 as its contribution percent.
void TfmPayrollProcessor_MonthEnd::FillRequest(IBO_PayrollProcessor& request, const TPayrollProcessFlags& flags)
{
    FillPeriod(request);
    request.SetFreqCode(QString());
    request.SetFreqUTDContrib(Currency::FromUnits(100));
    request.SetFreqCalcOTAmount(flags.CalcOTAmount);
    request.SetFreqCalcPaidLeaveAmount(flags.CalcPaidLeaveAmount);
    request.SetFreqCalcUnpaidLeaveAmount(flags.CalcUnpaidLeaveAmount);
    request.SetFreqSeq(0);
    request.SetFreqIsMonthEnd(true);
    FillCommon(request);
    request.SetAutoCalc(true);
    FillDescriptions(request);
    request.SetCalcAutoTrans_If_HasPending(flags.IncludeDefaults);
}

std::unique_ptr<TPayrollProcessorService> TfmPayrollProcessor_MonthEnd::NewProcessorService() const
{
    return std::make_unique<TPayrollProcessorService_MonthEnd>();
}

// --- Frequency ------------------------------------------------------------------------

namespace {
// A column with Shown false is still read from the frequency and kept in the rows; the switches of
// the ticked period are taken from there when the request is filled.
struct TSequenceColumn {
    const char* Field;
    const char* Caption;
    TFieldType Type;
    bool Shown;
};
// Seq has to stay the second entry, since ReadSequences sorts the periods by the value at index 1.
// The names other than Tick are also the field names of the frequency's detail.
const TSequenceColumn kSequenceColumns[] = {
    { "Tick", " ", TFieldType::Boolean, true },
    { "Seq", "Seq", TFieldType::Integer, true },
    { "DayFrom", "Day From", TFieldType::Integer, true },
    { "DayTo", "Day To", TFieldType::Integer, true },
    { "UTDContrib", "Contrib (%)", TFieldType::Integer, true },
    { "CalcEPF", "Calc EPF", TFieldType::Boolean, false },
    { "CalcSOCSO", "Calc SOCSO", TFieldType::Boolean, false },
    { "CalcPCB", "Calc PCB", TFieldType::Boolean, false },
    { "CalcEIS", "Calc EIS", TFieldType::Boolean, false },
    { "CalcAllowance", "Calc Allowance", TFieldType::Boolean, false },
    { "CalcDeduction", "Calc Deduction", TFieldType::Boolean, false },
    { "CalcTaxBenefit", "Calc Tax Benefit", TFieldType::Boolean, false },
};

// A sequence's value as its column holds it: the UTD contribution as a
// whole percent.
TVariant SequenceCell(const TSequenceColumn& column, const TVariant& value)
{
    if (column.Type == TFieldType::Boolean)
        return TVariant(value.AsBoolean());
    // The fraction is dropped: a contribution of 62.50 shows and counts as 62.
    if (QLatin1String(column.Field) == QLatin1String("UTDContrib"))
        return TVariant(int(value.AsCurrency().Raw() / Currency::Scale));
    return TVariant(value.AsInteger());
}

// A grid cell's value, or the default when the cell is empty.
TVariant GetValue(const TVariant& value, const TVariant& byDefault) { return value.IsNull() ? byDefault : value; }
} // namespace

TfmPayrollProcessor_Default::TfmPayrollProcessor_Default(QWidget* owner)
    : TfmPayrollProcessor_Wizard(owner, QStringLiteral("fmPayrollProcessor_Default"), QStringLiteral("Frequency Payroll Process"),
          QStringLiteral("- To process the MID month payroll -"), ar_New_Payroll_Frequency)
{
    // Until a sequence is ticked, the period runs to the day of the working date. It has to be set
    // before Build, which already works out the dates through CalcDates.
    FDayTo = TAppSession::WorkingDate().Day();
    Build();
    // The frequency the list pre-chose (the company's default) is shown
    // with its periods and employees, as one the clerk picks is.
    if (const QString chosen = FFrequencyEdit->Value(); !chosen.isEmpty())
        TDialogs::Guard([&] { SetFrequency(chosen); });
    resize(900, 558);
}

// Called from Build, so the period is not known yet and FFrame does not exist. What needs them
// waits for the constructor's SetFrequency.
void TfmPayrollProcessor_Default::AddGroups(QVBoxLayout& column)
{
    auto* group = new QGroupBox(QStringLiteral(" Process Frequency "), this);
    auto* lines = new QFormLayout(group);
    FFrequencyEdit = new TLookupEdit(group);
    FFrequencyEdit->setObjectName(QStringLiteral("edFrequency"));
    FFrequencyEdit->SetLookup(TLookupFactory::NewLP(QStringLiteral("Frequency.LP")), WizardBroker());
    lines->addRow(QStringLiteral("Frequency:"), FFrequencyEdit);
    // Until a frequency is chosen the run has no periods to show: say what
    // to choose, and where a frequency paid within the month is set up.
    FNoFrequency = new QLabel(QStringLiteral("Choose the pay frequency to run; its pay periods of the month show below. A frequency paid "
                                             "more than once a month is set up under Payroll > Maintenance > Maintain Frequency."),
        group);
    FNoFrequency->setObjectName(QStringLiteral("lbNoFrequency"));
    FNoFrequency->setWordWrap(true);
    FNoFrequency->setStyleSheet(QStringLiteral("QLabel { color: #c00000; }"));
    FNoFrequency->setVisible(FFrequencyEdit->Value().isEmpty());
    lines->addRow(FNoFrequency);

    auto rows = TMemDataSet::New(QStringLiteral("FrequencyDtl"));
    TGridColumns columns;
    for (const TSequenceColumn& c : kSequenceColumns) {
        rows->AddField(NewFieldDef(QLatin1String(c.Field), c.Type));
        TGridColumn column;
        column.FieldName = QLatin1String(c.Field);
        column.Caption = QLatin1String(c.Caption);
        column.Visible = c.Shown;
        // Only the tick can be edited here; the periods themselves belong to the frequency's own
        // record.
        column.ReadOnly = column.FieldName != QLatin1String("Tick");
        // Each column as wide as its caption, the grid as wide as they.
        column.Width = column.FieldName == QLatin1String("Tick") ? 28 : qMax(40, fontMetrics().horizontalAdvance(column.Caption) + 18);
        columns.push_back(column);
    }
    FSequences = new TDataSetGridModel(rows, this);
    FSequences->SetColumns(columns);
    FSequenceGrid = new TGridView(group);
    FSequenceGrid->setObjectName(QStringLiteral("gvFreqDtl"));
    int sequencesWidth = 0;
    for (const TGridColumn& c : columns)
        sequencesWidth += c.Visible ? c.Width : 0;
    FSequenceGrid->setMinimumWidth(sequencesWidth + fontMetrics().horizontalAdvance(QStringLiteral("99")) + 24);
    FSequenceGrid->SetModel(FSequences);
    FSequenceGrid->setMinimumHeight(96);
    lines->addRow(QStringLiteral("Sequence:"), FSequenceGrid);
    FUTDContrib = NewSpin(group, "edUTDContrib", 0, 100);
    FUTDContrib->setValue(100);
    lines->addRow(QStringLiteral("UTD Contrib %"), FUTDContrib);
    column.addWidget(group);

    // Connected after the lookup was set up, so a frequency it pre-chose does not come through
    // here while the screen is half built. The constructor hands that one to SetFrequency later.
    connect(FFrequencyEdit, &TLookupEdit::ValueChanged, this, [this](const QString& code) { TDialogs::Guard([&] { SetFrequency(code); }); });
    // Acts on the first ticked row among those changed, if the change touches the Tick column.
    // Clearing a tick finds none and leaves the days and the period alone. FTicking holds back the
    // changes that SequenceTicked and ReadSequences make themselves.
    connect(FSequences, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (FTicking)
            return;
        const int tick = FSequences->ColumnOf(QStringLiteral("Tick"));
        if (tick < from.column() || tick > to.column())
            return;
        for (int row = from.row(); row <= to.row(); ++row)
            if (FSequences->Value(row, tick).AsBoolean()) {
                SequenceTicked(row);
                return;
            }
    });
}

// The month is padded to two digits: a frequency described as "Mid Month" gives "Mid Month
// (03.2024)" for March.
QString TfmPayrollProcessor_Default::GetDescription1() const
{
    return Format(QStringLiteral("%s (%.2d.%d)"), { FFrequencyDescription, PayMonth(), PayYear() });
}

void TfmPayrollProcessor_Default::SetFrequency(const QString& code)
{
    if (FFrequencyEdit->Value() != code) {
        const QSignalBlocker quiet(FFrequencyEdit);
        FFrequencyEdit->SetValue(code);
    }
    FFrequency = code;
    FFrequencyDescription.clear();
    FNoFrequency->setVisible(code.isEmpty());
    // Has to come before UpdatePeriod, because it reads the frequency's description that
    // GetDescription1 puts into the first description line.
    ReadSequences();
    UpdatePeriod();
    RefreshGrid_Employee();
}

// Shows the periods of the chosen frequency, none of them ticked. Without a frequency the grid is
// left empty.
void TfmPayrollProcessor_Default::ReadSequences()
{
    FTicking = true;
    const auto rows = FSequences->Rows();
    rows->EmptyDataSet();
    const IBOPtr frequency = FFrequency.isEmpty() ? nullptr : WizardLoad("Payroll.Frequency.OPF", "Code", TVariant(FFrequency));
    if (frequency && frequency->IsFilled()) {
        FFrequencyDescription = frequency->GetFieldValue(QStringLiteral("Description")).AsString();
        const IBOPtr periods = frequency->Find(QStringLiteral("FrequencyDetail"));
        // The periods are gathered first and written after, so they can be put in the order of Seq
        // whatever order the detail has.
        std::vector<std::vector<TVariant>> read;
        if (const auto details = Supports<IDataStoreController>(periods))
            for (details->First(); !details->Eof(); details->Next()) {
                std::vector<TVariant> values;
                // Tick is the screen's own column and not a field of the detail, so it is given
                // false instead of being read.
                for (const TSequenceColumn& c : kSequenceColumns)
                    values.push_back(QLatin1String(c.Field) == QLatin1String("Tick") ? TVariant(false) : periods->GetFieldValue(QLatin1String(c.Field)));
                read.push_back(std::move(values));
            }
        std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a[1].AsInteger() < b[1].AsInteger(); });
        for (const auto& values : read) {
            rows->Append();
            // A null is left out and the cell stays empty, which lets GetValue put its default in
            // later.
            for (size_t i = 0; i < std::size(kSequenceColumns); ++i)
                if (!values[i].IsNull())
                    rows->SetValue(QLatin1String(kSequenceColumns[i].Field), SequenceCell(kSequenceColumns[i], values[i]));
            rows->Post();
        }
    }
    FSequences->Refresh();
    FTicking = false;
}

// Takes the days and the contribution of the ticked period and unticks the others, so the rows act
// like radio buttons.
void TfmPayrollProcessor_Default::SequenceTicked(int row)
{
    const int seq = FSequences->Value(row, QStringLiteral("Seq")).AsInteger();
    // An empty contribution counts as 0 and an empty day as 1.
    FUTDContrib->setValue(GetValue(FSequences->Value(row, QStringLiteral("UTDContrib")), TVariant(0)).AsInteger());
    FDayFrom = GetValue(FSequences->Value(row, QStringLiteral("DayFrom")), TVariant(1)).AsInteger();
    FDayTo = GetValue(FSequences->Value(row, QStringLiteral("DayTo")), TVariant(1)).AsInteger();
    FTicking = true;
    const int tick = FSequences->ColumnOf(QStringLiteral("Tick"));
    // Rows are matched by their Seq and not by their position, so the ticks follow the number.
    // FTicking is up because each of these writes would otherwise call this method again.
    for (int r = 0; r < FSequences->RowCount(); ++r)
        FSequences->SetValue(r, tick, TVariant(FSequences->Value(r, QStringLiteral("Seq")).AsInteger() == seq));
    FTicking = false;
    // As in SetCutOffDay, the employees are read again, and ticked again, only when the end of the
    // period has moved.
    const TDateTime before = DateOf(FDateTo);
    UpdatePeriod();
    if (DateOf(FDateTo) != before)
        RefreshGrid_Employee();
}

// Sets only the cell; the rest is done by the model's change handler, as for a click. False means
// that no period has this number.
bool TfmPayrollProcessor_Default::TickSequence(int seq)
{
    const int tick = FSequences->ColumnOf(QStringLiteral("Tick"));
    for (int row = 0; row < FSequences->RowCount(); ++row)
        if (FSequences->Value(row, QStringLiteral("Seq")).AsInteger() == seq) {
            FSequences->SetValue(row, tick, TVariant(true));
            return true;
        }
    return false;
}

// 0 stands for no period ticked and goes into the request as such, where the service looks it up
// among the frequency's periods.
int TfmPayrollProcessor_Default::TickedSequence() const
{
    for (int row = 0; row < FSequences->RowCount(); ++row)
        if (FSequences->Value(row, QStringLiteral("Tick")).AsBoolean())
            return FSequences->Value(row, QStringLiteral("Seq")).AsInteger();
    return 0;
}

// Gives a null value when nothing is ticked, which FillRequest reads as a switch that is off.
TVariant TfmPayrollProcessor_Default::TickedValue(const char* field) const
{
    for (int row = 0; row < FSequences->RowCount(); ++row)
        if (FSequences->Value(row, QStringLiteral("Tick")).AsBoolean())
            return FSequences->Value(row, QLatin1String(field));
    return TVariant();
}

// The days of the ticked sequence narrow the month's period, while the cut-off day still has its
// say in Calculate.
void TfmPayrollProcessor_Default::CalcDates(TDateTime& from, TDateTime& to) const
{
    TPayrollMonth_FrequencyDateRange range(PayYear(), PayMonth(), FDayFrom, FDayTo);
    range.Calculate(CutOffDay());
    from = range.GetDateFrom();
    to = range.GetDateTo();
}

IPayrollProcessor_EmployeePtr TfmPayrollProcessor_Default::NewService() const
{
    // Key 0 stands for a new run, one that holds no employee yet.
    return TPayrollProcessor_Employee_Freq::New(WizardBroker(), FFrequency, 0, DateOf(FDateFrom), DateOf(FDateTo));
}

TPayrollProcessFlags TfmPayrollProcessor_Default::ButtonFlags() const { return TfmPayrollProcessor_Wizard::ButtonFlags(); }

// Refuses an empty selection before it fills anything. What the run calculates comes from the
// hidden columns of the ticked period, not from boxes on the screen.
void TfmPayrollProcessor_Default::FillRequest(IBO_PayrollProcessor& request, const TPayrollProcessFlags& flags)
{
    const QStringList employees = FFrame->GetSelectedEmployees();
    if (employees.isEmpty())
        throw EUserError(LoadResString(rc_PleaseSelectEmployee));
    const auto ticked = [this](const char* field) { return GetValue(TickedValue(field), TVariant(false)).AsBoolean(); };
    FillPeriod(request);
    request.SetFreqCode(FFrequency);
    request.SetFreqSeq(TickedSequence());
    request.SetFreqUTDContrib(Currency::FromUnits(FUTDContrib->value()));
    request.SetFreqIsMonthEnd(false);
    request.SetFreqCalcFixedAllowance(ticked("CalcAllowance"));
    request.SetFreqCalcFixedDeduction(ticked("CalcDeduction"));
    request.SetFreqCalcFixedTaxBenefit(ticked("CalcTaxBenefit"));
    request.SetFreqCalcEPF(ticked("CalcEPF"));
    request.SetFreqCalcSOCSO(ticked("CalcSOCSO"));
    request.SetFreqCalcPCB(ticked("CalcPCB"));
    request.SetFreqCalcEIS(ticked("CalcEIS"));
    request.SetFreqCalcOTAmount(flags.CalcOTAmount);
    request.SetFreqCalcPaidLeaveAmount(flags.CalcPaidLeaveAmount);
    request.SetFreqCalcUnpaidLeaveAmount(flags.CalcUnpaidLeaveAmount);
    FillCommon(request);
    request.SetCalcAutoTrans_If_HasPending(flags.IncludeDefaults);
    FillDescriptions(request);
}

std::unique_ptr<TPayrollProcessorService> TfmPayrollProcessor_Default::NewProcessorService() const
{
    return std::make_unique<TPayrollProcessorService_Frequency>();
}

// --- Ad hoc ---------------------------------------------------------------------------

TfmPayrollProcessor_Advance::TfmPayrollProcessor_Advance(QWidget* owner)
    : TfmPayrollProcessor_Wizard(owner, QStringLiteral("fmPayrollProcessor_Advance"), QStringLiteral("Ad Hoc Payroll Process"),
          QStringLiteral("- To process the MID month Adhoc payroll -"), ar_New_Payroll_AdHoc)
{
    Build();
    resize(900, 558);
}

// The item dialog is made without an owner, so no parent deletes it and it has to go here.
TfmPayrollProcessor_Advance::~TfmPayrollProcessor_Advance() { delete FItemDialog; }

void TfmPayrollProcessor_Advance::AddGroups(QVBoxLayout& column)
{
    auto* contribution = new QGroupBox(QStringLiteral("Contribution:"), this);
    auto* lines = new QFormLayout(contribution);
    FEPFOption = new QComboBox(contribution);
    FEPFOption->setObjectName(QStringLiteral("edEPFOption"));
    // The number stored with each entry is the option sent in the request, while EPFOption_Hint
    // goes by the position. The two are equal now and have to stay so when an entry is added.
    FEPFOption->addItem(QStringLiteral("Do not calculate"), 0);
    FEPFOption->addItem(QStringLiteral("Balancing (Recommended)"), 1);
    FEPFOption->addItem(QStringLiteral("Without balancing"), 2);
    FEPFOption->setCurrentIndex(0);
    lines->addRow(QStringLiteral("EPF"), FEPFOption);
    auto* switches = new QHBoxLayout;
    for (auto [box, name, caption] : { std::tuple<QCheckBox**, const char*, const char*> { &FSOCSO, "edSOCSO", "SOCSO" }, { &FPCB, "edPCB", "PCB" },
             { &FEIS, "edEIS", "EIS" } }) {
        *box = new QCheckBox(QLatin1String(caption), contribution);
        (*box)->setObjectName(QLatin1String(name));
        switches->addWidget(*box);
    }
    switches->addStretch(1);
    lines->addRow(switches);
    column.addWidget(contribution);
    // Called once by hand after connecting, because the first choice was set before the signal was
    // connected.
    const auto hint = [this] { FEPFOption->setToolTip(EPFOption_Hint()); };
    connect(FEPFOption, &QComboBox::currentIndexChanged, this, hint);
    hint();

    auto* process = new QGroupBox(QStringLiteral("Process:"), this);
    auto* choices = new QVBoxLayout(process);
    const auto choice = [&](QRadioButton*& radio, QPushButton*& button, const char* name, const char* buttonName, const char* caption) {
        auto* row = new QHBoxLayout;
        radio = new QRadioButton(QLatin1String(caption), process);
        radio->setObjectName(QLatin1String(name));
        button = new QPushButton(QStringLiteral("..."), process);
        button->setObjectName(QLatin1String(buttonName));
        button->setFixedWidth(30);
        // Stays disabled until ChooseItems opens the dialog for its radio button, as before that
        // there is nothing to show again.
        button->setEnabled(false);
        row->addWidget(radio, 1);
        row->addWidget(button);
        choices->addLayout(row);
    };
    choice(FBonusAllowance, FBonusAllowanceItems, "rbBonusAllowance", "btnBonusAllowance", "Bonus / Allowance (To input your amount)");
    choice(FFixedAndPending, FFixedAndPendingItems, "rbFixedAndPendingTrans", "btnFixedAndPendingTrans", "Monthly Fixed Allowance / Pending Payroll");
    column.addWidget(process);
    // Listens to clicked and not to toggled, so pressing the button already chosen opens a fresh
    // dialog, and losing the choice to the other button opens none.
    connect(FBonusAllowance, &QRadioButton::clicked, this,
        [this] { TDialogs::Guard([&] { ChooseItems(1, "Form.Payroll.Processor.Advance.Pending.Auto"); }); });
    connect(FFixedAndPending, &QRadioButton::clicked, this, [this] { TDialogs::Guard([&] { ChooseItems(2, "Form.Payroll.Processor.Advance.All"); }); });
    // Shows the dialog that is already there, with what was entered in it, while the radio buttons
    // make a new one. One handler serves both buttons because only one dialog exists at a time.
    const auto showAgain = [this] {
        TDialogs::Guard([&] {
            if (auto* dialog = dynamic_cast<QDialog*>(FItemDialog))
                TDialogs::Current()->ShowDialog(*dialog);
        });
    };
    connect(FBonusAllowanceItems, &QPushButton::clicked, this, showAgain);
    connect(FFixedAndPendingItems, &QPushButton::clicked, this, showAgain);
}

QString TfmPayrollProcessor_Advance::GetDescription1() const { return FormatResString(rc_AdHoc, { PayMonth(), PayYear() }); }

QString TfmPayrollProcessor_Advance::EPFOption_Hint() const
{
    switch (FEPFOption ? FEPFOption->currentIndex() : -1) {
    case 0: return LoadResString(rc_DoNotCalculateEPF);
    case 1: return LoadResString(rc_EPFBalancing);
    case 2: return LoadResString(rc_EPFWithoutBalancing);
    default: return QString();
    }
}

// The working date's day in the pay month, or the month's last day when the
// month is shorter.
TDateTime TfmPayrollProcessor_Advance::ProposedProcessDate() const
{
    // With a working date of the 31st, a run for April is proposed for 30 April; with the 15th it
    // is 15 April.
    const int last = TDateTime::EndOfMonth(PayYear(), PayMonth()).Day();
    return TDateTime::EncodeDate(PayYear(), PayMonth(), std::min(TAppSession::WorkingDate().Day(), last));
}

// Enables the "..." button of the chosen type and disables the other, then opens the form of that
// type.
void TfmPayrollProcessor_Advance::ChooseItems(int type, const char* formId)
{
    FProcessType = type;
    FBonusAllowanceItems->setEnabled(type == 1);
    FFixedAndPendingItems->setEnabled(type == 2);
    NewForm(QLatin1String(formId));
}

// The old dialog goes first, and the items entered in it go too. When no form is found FItemDialog
// stays null, which the later uses test for.
void TfmPayrollProcessor_Advance::NewForm(const QString& formId)
{
    delete FItemDialog;
    FItemDialog = TFormFactoryCatalog::New(formId, nullptr);
    if (!FItemDialog) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("No package of this build serves %1").arg(formId));
        return;
    }
    if (auto* dialog = dynamic_cast<QDialog*>(FItemDialog))
        TDialogs::Current()->ShowDialog(*dialog);
}

IPayrollProcessor_EmployeePtr TfmPayrollProcessor_Advance::NewService() const
{
    return TPayrollProcessor_Employee_AdHoc::New(WizardBroker(), 0, DateOf(FDateFrom), DateOf(FDateTo));
}

// Leaves the choice of including defaults out, since FillRequest sends false for it in an ad hoc
// run.
TPayrollProcessFlags TfmPayrollProcessor_Advance::ButtonFlags() const
{
    TPayrollProcessFlags flags;
    flags.CalcOTAmount = flags.CalcPaidLeaveAmount = flags.CalcUnpaidLeaveAmount = FCalcOTULAmount->isChecked();
    return flags;
}

void TfmPayrollProcessor_Advance::FillRequest(IBO_PayrollProcessor& request, const TPayrollProcessFlags& flags)
{
    FillPeriod(request);
    request.SetFreqIsMonthEnd(false);
    const int option = FEPFOption->currentData().toInt();
    // Option 0 switches EPF off; 1 and 2 switch it on and differ only in the option passed along.
    request.SetFreqCalcEPF(option > 0);
    request.SetFreqEPFOption(option);
    request.SetFreqCalcSOCSO(FSOCSO->isChecked());
    request.SetFreqCalcPCB(FPCB->isChecked());
    request.SetFreqCalcEIS(FEIS->isChecked());
    // Has to come before the dialog's visit at the end, which turns the chosen kinds on; the other
    // way round it would wipe them out.
    SwitchItemKindsOff(request);
    request.SetFreqCalcOTAmount(flags.CalcOTAmount);
    request.SetFreqCalcUnpaidLeaveAmount(flags.CalcUnpaidLeaveAmount);
    request.SetFreqCalcPaidLeaveAmount(flags.CalcPaidLeaveAmount);
    FillCommon(request);
    request.SetAutoCalc(true);
    FillDescriptions(request);
    request.SetCalcAutoTrans_If_HasPending(false);
    // Goes last, so the dialog finds the request already filled. With no dialog the cast gives
    // null, and the kinds stay off.
    if (auto* items = dynamic_cast<IVisitor_BO*>(FItemDialog))
        items->VisitBO(dynamic_cast<IBO&>(request));
}

std::unique_ptr<TPayrollProcessorService> TfmPayrollProcessor_Advance::NewProcessorService() const
{
    return std::make_unique<TPayrollProcessorService_AdHoc>();
}
