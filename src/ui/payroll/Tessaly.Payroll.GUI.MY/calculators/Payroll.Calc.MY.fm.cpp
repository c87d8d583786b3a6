/*
 * Shows three small calculator windows built in code: one for a month's payroll, one for
 * indemnity, and a picker that opens the calculators of other years. The first two read their
 * boxes into an input struct, hand it to the calculation classes and display what comes back, so
 * no pay arithmetic is done here. Text that cannot be read as an amount or rate is thrown as a
 * user error inside TDialogs::Guard, after the old figures have been cleared. The indemnity window
 * also tracks whether its inputs have changed since the last build, through the enabled state of
 * its Rebuild button.
 */
#include "Payroll.Calc.MY.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Command.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Format.h"
#include "Options.h"
#include "UI.ResStr.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.TypedRate.h"
#include "App.Session.h"
#include "Date.Edit.h"

namespace {

// Also used to fill the amount boxes on reset, and that text is read back by CalculatorAmount, so
// the zero it produces has to be something Currency::TryParse accepts.
const QString kCalculatorMoney = TDisplayFormat::AmountInBrackets();
const QString kIndemnityMoney = QStringLiteral("0.00;-0.00");

// A typed amount, exactly; a box that holds no amount is refused by its
// label, so no figure is shown from a partial read.
Currency CalculatorAmount(const QLineEdit* edit, const QString& label)
{
    const QString text = edit->text().trimmed();
    Currency value;
    // An empty or blank box counts as zero and is not an error.
    if (text.isEmpty())
        return value;
    if (!Currency::TryParse(text, value))
        throw EUserError(FormatResString(rc_CalculatorNotAnAmount, { label, text }));
    return value;
}

// Unlike an amount, an empty rate has no shortcut to zero here: the trimmed text goes to
// TryReadTypedRate, which decides. A refusal uses the same message as a bad amount.
Currency CalculatorRate(const QLineEdit* edit, const QString& label)
{
    Currency value;
    if (!TryReadTypedRate(edit->text().trimmed(), value))
        throw EUserError(FormatResString(rc_CalculatorNotAnAmount, { label, edit->text().trimmed() }));
    return value;
}

// The label is made without a parent, so the caller must put it in a layout, which hands it to the
// window. The buddy has to exist already.
QLabel* CalculatorLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// ---- The 2008 payroll calculator ----

TfmPayrollCalculator::TfmPayrollCalculator(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmPayrollCalculator"));
    setWindowTitle(QStringLiteral("Payroll Calculator 2008"));

    auto* inputs = new QGroupBox(QStringLiteral("Pay Items"));
    auto* grid = new QGridLayout(inputs);
    // One line here makes a whole pay item box: its object name, its label and the input member it
    // fills. The order sets only the place on screen, since Calculate reads the members by name.
    const struct {
        const char* Name;
        const char* Label;
        Currency TPayrollCalculator2008Input::*Field;
    } amounts[] = {
        { "edWA", "Basic Salary:", &TPayrollCalculator2008Input::Wages },
        { "edAL", "Allowance", &TPayrollCalculator2008Input::Allowance },
        { "edDE", "Deduction", &TPayrollCalculator2008Input::Deduction },
        { "edBO", "Bonus", &TPayrollCalculator2008Input::Bonus },
        { "edAD", "Advance", &TPayrollCalculator2008Input::Advance },
        { "edCL", "Claims", &TPayrollCalculator2008Input::Claims },
        { "edCO", "Commission", &TPayrollCalculator2008Input::Commission },
        { "edDT", "Director Fee", &TPayrollCalculator2008Input::Director },
        { "edLO", "Loan", &TPayrollCalculator2008Input::Loan },
        { "edOT", "Overtime", &TPayrollCalculator2008Input::Overtime },
        { "edPL", "Paid Leave", &TPayrollCalculator2008Input::PaidLeave },
        { "edUL", "Unpaid Leave", &TPayrollCalculator2008Input::UnpaidLeave },
    };
    int row = 0;
    for (const auto& a : amounts) {
        QLineEdit* edit = Amount(a.Name, QLatin1String(a.Label), a.Field);
        // Boxes run down six rows, then start a new pair of columns. Director Fee, at index 7,
        // lands in row 1 with its label in column 2 and its box in column 3.
        grid->addWidget(CalculatorLabel(QLatin1String(a.Label), edit), row % 6, (row / 6) * 2);
        grid->addWidget(edit, row % 6, (row / 6) * 2 + 1);
        ++row;
    }

    auto* personal = new QGroupBox(QStringLiteral("Employee"));
    auto* form = new QGridLayout(personal);
    FEmployeeRate = new QLineEdit;
    FEmployeeRate->setObjectName(QStringLiteral("edEE_EPF_Rate"));
    FEmployerRate = new QLineEdit;
    FEmployerRate->setObjectName(QStringLiteral("edER_EPF_Rate"));
    FChildren = new QSpinBox;
    FChildren->setObjectName(QStringLiteral("edChildNo"));
    FChildren->setRange(0, 99);
    FMaritalStatus = new QComboBox;
    FMaritalStatus->setObjectName(QStringLiteral("edMaritalStatus"));
    // The position of each entry selects its code in btnCalculateClick, so this order and the
    // marital array there must change together.
    FMaritalStatus->addItems({ QStringLiteral("Single"), QStringLiteral("Married"), QStringLiteral("Divorced"), QStringLiteral("Widow") });
    FGender = new QComboBox;
    FGender->setObjectName(QStringLiteral("edGender"));
    // Index 1 is read as female and any other index as male.
    FGender->addItems({ QStringLiteral("Male"), QStringLiteral("Female") });
    FSOCSOCategory = new QComboBox;
    FSOCSOCategory->setObjectName(QStringLiteral("edSOCSOCategory"));
    // The category passed on is the index plus one, so the entries must stay in number order from
    // 1.
    FSOCSOCategory->addItems({ QStringLiteral("Category 1"), QStringLiteral("Category 2") });
    FWifeWorking = new QCheckBox(QStringLiteral("Wife Is Working"));
    FWifeWorking->setObjectName(QStringLiteral("edWifeWorking"));
    form->addWidget(CalculatorLabel(QStringLiteral("Employee EPF Rate"), FEmployeeRate), 0, 0);
    form->addWidget(FEmployeeRate, 0, 1);
    form->addWidget(CalculatorLabel(QStringLiteral("Employer EPF Rate"), FEmployerRate), 1, 0);
    form->addWidget(FEmployerRate, 1, 1);
    form->addWidget(CalculatorLabel(QStringLiteral("No. of Children"), FChildren), 2, 0);
    form->addWidget(FChildren, 2, 1);
    form->addWidget(CalculatorLabel(QStringLiteral("Marital Status"), FMaritalStatus), 0, 2);
    form->addWidget(FMaritalStatus, 0, 3);
    form->addWidget(CalculatorLabel(QStringLiteral("Gender"), FGender), 1, 2);
    form->addWidget(FGender, 1, 3);
    form->addWidget(CalculatorLabel(QStringLiteral("SOCSO Category"), FSOCSOCategory), 2, 2);
    form->addWidget(FSOCSOCategory, 2, 3);
    form->addWidget(FWifeWorking, 3, 3);

    auto* outputs = new QGroupBox(QStringLiteral("Result"));
    auto* out = new QGridLayout(outputs);
    // These must be created before the table below, which copies the pointers.
    FEE_EPF = Output("edEE_EPF");
    FER_EPF = Output("edER_EPF");
    FEE_SOC = Output("edEE_SOC");
    FER_SOC = Output("edER_SOC");
    FPCB = Output("edPCB");
    FNetPay = Output("edNetPay");
    const std::pair<const char*, QLineEdit*> shown[] = {
        { "Employee EPF Value", FEE_EPF },
        { "Employer EPF Value", FER_EPF },
        { "Employee SOCSO Value", FEE_SOC },
        { "Employer SOCSO Value", FER_SOC },
        { "PCB Value", FPCB },
        { "Net Pay", FNetPay },
    };
    row = 0;
    for (const auto& [label, edit] : shown) {
        // Same layout as the inputs but three rows deep: PCB Value, at index 4, goes to row 1,
        // columns 2 and 3.
        out->addWidget(CalculatorLabel(QLatin1String(label), edit), row % 3, (row / 3) * 2);
        out->addWidget(edit, row % 3, (row / 3) * 2 + 1);
        ++row;
    }

    auto* calculate = new QPushButton(QStringLiteral("Calculate"));
    calculate->setObjectName(QStringLiteral("btnCalculate"));
    calculate->setDefault(true);
    auto* reset = new QPushButton(QStringLiteral("Reset"));
    reset->setObjectName(QStringLiteral("btnReset"));
    connect(calculate, &QPushButton::clicked, this, [this] { btnCalculateClick(); });
    connect(reset, &QPushButton::clicked, this, [this] { btnResetClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(calculate);
    buttons->addWidget(reset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(personal);
    layout->addWidget(outputs);
    layout->addLayout(buttons);
    // Keeps the window at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because it writes to the amount boxes, rates, choices and outputs, which must all
    // exist by then. It also gives the window its starting values.
    btnResetClick();
}

// Besides making the box, this records it in FAmounts with its label and member. Calculate and
// Reset loop over that list, so a box made any other way would be neither read nor cleared. The
// label is kept for the error message.
QLineEdit* TfmPayrollCalculator::Amount(const char* name, const QString& label, Currency TPayrollCalculator2008Input::*field)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    FAmounts.push_back({ edit, label, field });
    return edit;
}

// Result boxes stay out of FAmounts, so they are never read as input; ShowResult alone writes
// them.
QLineEdit* TfmPayrollCalculator::Output(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    return edit;
}

// A null pointer blanks the result boxes, which sets "nothing calculated" apart from a calculated
// zero.
void TfmPayrollCalculator::ShowResult(const TPayrollCalculator2008Result* r)
{
    const auto show = [r](QLineEdit* edit, Currency TPayrollCalculator2008Result::*field) {
        edit->setText(r ? FormatFloat(kCalculatorMoney, r->*field) : QString());
    };
    show(FEE_EPF, &TPayrollCalculator2008Result::EmployeeEPF);
    show(FER_EPF, &TPayrollCalculator2008Result::EmployerEPF);
    show(FEE_SOC, &TPayrollCalculator2008Result::EmployeeSOCSO);
    show(FER_SOC, &TPayrollCalculator2008Result::EmployerSOCSO);
    show(FPCB, &TPayrollCalculator2008Result::PCB);
    show(FNetPay, &TPayrollCalculator2008Result::NetPay);
}

void TfmPayrollCalculator::btnCalculateClick()
{
    // Indexed by the marital status box: Single, Married, Divorced, Widow.
    static const char* const marital[] = { "S", "M", "D", "W" };
    // The boxes are read inside the guarded lambda, so the first one refused ends the run before
    // Calculate is reached and the results stay blank.
    TDialogs::Guard([this] {
        // A refused box leaves no figure of an earlier calculation beside it.
        ShowResult(nullptr);
        TPayrollCalculator2008Input in;
        for (const TAmountBox& box : FAmounts)
            in.*box.Field = CalculatorAmount(box.Edit, box.Label);
        in.EmployeeEPFRate = CalculatorRate(FEmployeeRate, QStringLiteral("Employee EPF Rate"));
        in.EmployerEPFRate = CalculatorRate(FEmployerRate, QStringLiteral("Employer EPF Rate"));
        in.Children = FChildren->value();
        // A combo box with nothing selected has index -1; the bound turns that into 0, so the
        // array is never read outside its four entries.
        in.MaritalStatus = QLatin1String(marital[qBound(0, FMaritalStatus->currentIndex(), 3)]);
        in.Gender = FGender->currentIndex() == 1 ? QStringLiteral("F") : QStringLiteral("M");
        in.SOCSOCategory = FSOCSOCategory->currentIndex() + 1;
        in.WifeWorking = FWifeWorking->isChecked();
        const TPayrollCalculator2008Result r = TPayrollCalculator2008::Calculate(in);
        ShowResult(&r);
    });
}

// Puts the inputs back to their defaults and blanks the results without running a calculation.
void TfmPayrollCalculator::btnResetClick()
{
    for (const TAmountBox& box : FAmounts)
        box.Edit->setText(FormatFloat(kCalculatorMoney, Currency()));
    ShowResult(nullptr);
    // Typed without a percent sign; Calculate adds the sign when it turns the rate into text.
    FEmployeeRate->setText(QStringLiteral("11"));
    FEmployerRate->setText(QStringLiteral("12"));
    FChildren->setValue(0);
    FMaritalStatus->setCurrentIndex(0);
    FGender->setCurrentIndex(0);
    FSOCSOCategory->setCurrentIndex(0);
    FWifeWorking->setChecked(false);
}

// ---- The indemnity calculator ----

TfmIndemnityCalculator::TfmIndemnityCalculator(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmIndemnityCalculator"));
    setWindowTitle(QStringLiteral("Indemnity Calculator"));

    FNoticePeriod = new QSpinBox;
    FNoticePeriod->setObjectName(QStringLiteral("edNoticePeriod"));
    // The lower bound of 1 keeps a notice of zero or fewer days from being entered.
    FNoticePeriod->setRange(1, 9999);
    FNoticePeriod->setValue(4);
    FUnit = new QComboBox;
    FUnit->setObjectName(QStringLiteral("edUnit"));
    // The index is cast straight to TNoticeUnit, here and in UnitChanged, so the entries must
    // follow the values of that enumeration.
    FUnit->addItems({ QStringLiteral("Month(s)"), QStringLiteral("Week(s)"), QStringLiteral("Day(s)") });
    // Weeks, which goes with the period of 4 set above: the same pair UnitChanged would produce
    // through DefaultPeriod.
    FUnit->setCurrentIndex(1);
    FDate = new TDateEdit(TAppSession::WorkingDate().ToDate());
    FDate->setObjectName(QStringLiteral("edResignDate"));
    FDate->setCalendarPopup(true);
    FDate->setDisplayFormat(TDisplayFormat::Date());
    FRestDay = new QComboBox;
    FRestDay->setObjectName(QStringLiteral("edRestDay"));
    const QLocale english(QLocale::English);
    // Each entry carries Qt's day number, Monday 1 to Sunday 7, as its data. Rebuild passes that
    // number on, and Build compares it with QDate::dayOfWeek.
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        FRestDay->addItem(english.dayName(d, QLocale::LongFormat), d);
    // Entries count from 0 and Qt's days from 1, so Sunday, day 7, is entry 6.
    FRestDay->setCurrentIndex(Qt::Sunday - 1);
    FWorkingDays = new QSpinBox;
    FWorkingDays->setObjectName(QStringLiteral("edWorkingDays"));
    // Build divides the wages by this figure, so it may not reach 0.
    FWorkingDays->setRange(1, 31);
    FWorkingDays->setValue(26);
    FWages = new QLineEdit(FormatFloat(kIndemnityMoney, Currency()));
    FWages->setObjectName(QStringLiteral("edWages"));
    FWages->setAlignment(Qt::AlignRight);
    FMethod = new QComboBox;
    FMethod->setObjectName(QStringLiteral("edMethod"));
    // The index is passed on as the method: 1 selects the month-to-date table in Build, 0 the
    // notice countdown.
    FMethod->addItems({ QStringLiteral("Indemnity Amount(Lost)"), QStringLiteral("Payment In Lieu(No Lost)") });
    FRebuild = new QPushButton(QStringLiteral("Rebuild"));
    FRebuild->setObjectName(QStringLiteral("btnRebuild"));
    FRebuild->setDefault(true);
    // Nothing has been built yet, but the button waits for a first change of input, which reaches
    // it through Changed.
    FRebuild->setEnabled(false);

    auto* noticeLabel = CalculatorLabel(QStringLiteral("Notice Period:"), FNoticePeriod);
    FDateLabel = CalculatorLabel(QStringLiteral("Resign Date:"), FDate);
    auto* workingLabel = CalculatorLabel(QStringLiteral("Working Days:"), FWorkingDays);
    // Build reads none of these values for payment in lieu, so MethodChanged greys them out as a
    // group.
    FNoticeControls = { noticeLabel, FNoticePeriod, FUnit, workingLabel, FWorkingDays };

    auto* params = new QGridLayout;
    params->addWidget(noticeLabel, 0, 0);
    auto* notice = new QHBoxLayout;
    notice->addWidget(FNoticePeriod);
    notice->addWidget(FUnit);
    params->addLayout(notice, 0, 1);
    params->addWidget(FDateLabel, 1, 0);
    params->addWidget(FDate, 1, 1);
    params->addWidget(CalculatorLabel(QStringLiteral("Rest Day:"), FRestDay), 2, 0);
    params->addWidget(FRestDay, 2, 1);
    params->addWidget(workingLabel, 0, 2);
    params->addWidget(FWorkingDays, 0, 3);
    params->addWidget(CalculatorLabel(QStringLiteral("Wages:"), FWages), 1, 2);
    params->addWidget(FWages, 1, 3);
    params->addWidget(CalculatorLabel(QStringLiteral("Calculation Method:"), FMethod), 2, 2);
    params->addWidget(FMethod, 2, 3);
    params->addWidget(FRebuild, 2, 4);
    // An empty last column takes the spare width, which keeps the fields together on the left.
    params->setColumnStretch(5, 1);

    FGrid = new QTableWidget(0, 4);
    FGrid->setObjectName(QStringLiteral("grdIndemnity"));
    FGrid->setHorizontalHeaderLabels({ QStringLiteral("No"), QStringLiteral("Leave Date"), QStringLiteral("Day Of Week"), QStringLiteral("Indemnity Amount") });
    // The date column already ends with the short day name. The full name is still filled in by
    // Rebuild, so the column can be shown without other changes.
    FGrid->setColumnHidden(2, true);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    FGrid->setColumnWidth(1, 140);
    FFooter = new QLabel;
    FFooter->setObjectName(QStringLiteral("lbDays"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(params);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FFooter);
    resize(640, 520);

    // The signals are connected after the starting values are set; connected earlier, those values
    // would already have enabled Rebuild.
    connect(FRebuild, &QPushButton::clicked, this, [this] { Rebuild(); });
    connect(FNoticePeriod, &QSpinBox::valueChanged, this, [this] { Changed(); });
    connect(FWorkingDays, &QSpinBox::valueChanged, this, [this] { Changed(); });
    connect(FDate, &QDateEdit::dateChanged, this, [this] { Changed(); });
    connect(FRestDay, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    // textEdited fires for the user's typing only, not for text set by code.
    connect(FWages, &QLineEdit::textEdited, this, [this] { Changed(); });
    connect(FUnit, &QComboBox::currentIndexChanged, this, [this] { UnitChanged(); });
    connect(FMethod, &QComboBox::currentIndexChanged, this, [this] { MethodChanged(); });
    FFooter->setText(QStringLiteral("0 Day(s)"));
}

// Marks the table as out of date. The rows on screen stay as they were until Rebuild runs, so for
// a while they may belong to earlier inputs.
void TfmIndemnityCalculator::Changed()
{
    FRebuild->setEnabled(true);
}

void TfmIndemnityCalculator::UnitChanged()
{
    // Setting the period would emit valueChanged and call Changed from there. With the signal held
    // back, Changed runs once, below, and does so even when the new default equals the old value.
    const QSignalBlocker quiet(FNoticePeriod);
    // Whatever period was typed is replaced: switching to Day(s) sets 26, to Month(s) 2.
    FNoticePeriod->setValue(TIndemnitySchedule::DefaultPeriod(static_cast<TNoticeUnit>(FUnit->currentIndex())));
    Changed();
}

// The rows are dropped at once, not merely marked stale, because the amount column gets a new
// heading and old figures under it would be misread.
void TfmIndemnityCalculator::MethodChanged()
{
    const bool inLieu = FMethod->currentIndex() == 1;
    FRows.clear();
    FGrid->setRowCount(0);
    FFooter->setText(QStringLiteral("0 Day(s)"));
    // The table takes ownership of the new header item and deletes the one it replaces.
    FGrid->setHorizontalHeaderItem(3, new QTableWidgetItem(inLieu ? QStringLiteral("Payment In Lieu Of Termination") : QStringLiteral("Indemnity Amount")));
    FDateLabel->setText(inLieu ? QStringLiteral("Leave Date:") : QStringLiteral("Resign Date:"));
    for (QWidget* w : FNoticeControls)
        w->setEnabled(!inLieu);
    Changed();
}

// Build's rows are kept in FRows and copied to the grid as text, so Rows() and the grid agree
// after a completed run.
void TfmIndemnityCalculator::Rebuild()
{
    TDialogs::Guard([this] {
        // Cleared before the inputs are read: if the wages are refused, the grid and Rows() are
        // both empty and the button stays enabled for another try.
        FRows.clear();
        FGrid->setRowCount(0);
        FFooter->setText(QStringLiteral("0 Day(s)"));
        TIndemnityInput in;
        in.NoticePeriod = FNoticePeriod->value();
        in.Unit = static_cast<TNoticeUnit>(FUnit->currentIndex());
        in.Date = FDate->date();
        // The day number stored with the entry, not its position in the list.
        in.RestDay = FRestDay->currentData().toInt();
        in.WorkingDays = FWorkingDays->value();
        // The wages are never empty: a cleared box reads as 0.
        in.Wages = CalculatorAmount(FWages, QStringLiteral("Wages:"));
        in.Method = FMethod->currentIndex();
        FRows = TIndemnitySchedule::Build(in);
        // The rows must exist before the cells are set, as the table keeps no item placed outside
        // its current size.
        FGrid->setRowCount(static_cast<int>(FRows.size()));
        for (int i = 0; i < FGrid->rowCount(); ++i) {
            const TIndemnityRow& r = FRows[static_cast<size_t>(i)];
            const auto cell = [this, i](int column, const QString& text, Qt::Alignment align) {
                auto* item = new QTableWidgetItem(text);
                item->setTextAlignment(align | Qt::AlignVCenter);
                // The table owns the item from here on.
                FGrid->setItem(i, column, item);
            };
            cell(0, QString::number(r.No), Qt::AlignRight);
            cell(1, r.Date.toString(TDisplayFormat::Date() + QStringLiteral(" (ddd)")), Qt::AlignLeft);
            cell(2, r.DayOfWeek, Qt::AlignLeft);
            // A row without an amount, such as a rest day that opens the table, is left blank and
            // not shown as 0.00.
            cell(3, r.HasAmount ? FormatFloat(kIndemnityMoney, r.Amount) : QString(), Qt::AlignRight);
        }
        // Counts the rows, rest days included, so it can exceed the notice days: 24 days of notice
        // from a Monday with Sundays off show 27.
        FFooter->setText(QStringLiteral("%1 Day(s)").arg(FRows.size()));
        // Reached only when the whole table has been built; an error on the way skips it.
        FRebuild->setEnabled(false);
    });
}

// ---- The calculator picker ----

std::vector<TPayrollCalculator> TfmPayrollCalculatorOther::Offered()
{
    // The newest stands in the View menu itself.
    std::vector<TPayrollCalculator> offered = TPayrollCalculators::All();
    const int newest = TPayrollCalculators::Newest().Year;
    // Matched by year, so any entry that shares the newest year is left out too.
    std::erase_if(offered, [newest](const TPayrollCalculator& c) { return c.Year == newest; });
    return offered;
}

TfmPayrollCalculatorOther::TfmPayrollCalculatorOther(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmPayrollCalculatorOther"));
    setWindowTitle(QStringLiteral("Payroll Calculators"));
    auto* grid = new QGridLayout(this);
    int i = 0;
    for (const TPayrollCalculator& calculator : Offered()) {
        auto* button = new QPushButton(QString::number(calculator.Year));
        // The year is part of the object name, so 2008 would give btn2008. Names stay distinct
        // only while each year is listed once.
        button->setObjectName(QStringLiteral("btn%1").arg(calculator.Year));
        button->setMinimumWidth(90);
        // The form ID is copied into the handler because the list from Offered is gone once the
        // loop ends, long before a click.
        connect(button, &QPushButton::clicked, this, [form = calculator.FormID] {
            TDialogs::Guard([&form] {
                const IAppDocumentsPtr documents = TAppDocuments::Current();
                if (!documents)
                    throw EUserError(QStringLiteral("The payroll screens open only in the program's window"));
                // Checked before opening, so a year whose form is not served is refused with a
                // message that names the form.
                if (!TFormFactoryCatalog::IsServed(form))
                    throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { form }));
                documents->OpenDocument(form);
            });
        });
        // Eight buttons to a row: the tenth, at index 9, goes to row 1, column 1.
        grid->addWidget(button, i / 8, i % 8);
        ++i;
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
}
