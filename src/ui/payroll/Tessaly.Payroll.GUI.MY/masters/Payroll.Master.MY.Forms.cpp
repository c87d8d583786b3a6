/*
 * Defines the browse and entry forms of the payroll masters. A browse form passes its own columns
 * to the shared base between a common head and tail; the claim list also restyles its limits. An
 * entry form adds its rows in its constructor, and most bind them to record fields by name. Forms
 * whose display depends on the record or the edit mode recompute it in Changed, and some connect
 * extra signals in Bound so that Changed runs as a value is altered. Two functions at the end turn
 * the codes on screen into report parameters.
 */
#include "Payroll.Master.MY.Forms.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

#include "UI.Icons.h"

#include "Values.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "App.Clock.h"
#include "Dialog.Service.h"
#include "Entry.Binder.h"
#include "Grid.Editors.h"
#include "Grid.View.h"
#include <QtWidgets/QVBoxLayout>
#include "Grid.Model.h"
#include "Lookup.Edit.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.PayRun.h"

namespace {

using K = TMasterColumnKind;

// Every kind's list opens with these and ends with the default flag.
std::vector<TMasterColumn> MasterColumns(std::initializer_list<TMasterColumn> own, bool defaultFixed = false)
{
    // The form's own columns go between Description and Default, so wages show AutoKey, Code,
    // Description, UOM, Active, Default. defaultFixed touches only the last flag of the Default
    // column.
    std::vector<TMasterColumn> columns { { "AutoKey", "AutoKey", false, K::Text, true }, { "Code", "Code" }, { "Description", "Description" } };
    columns.insert(columns.end(), own);
    columns.push_back({ "Default", "IsDefault", false, K::Check, defaultFixed });
    return columns;
}

// Each pair is the caption shown and the field name behind it. They differ only for "PCB (A)",
// whose field is PA.
const std::vector<std::pair<const char*, const char*>> kItemSwitches { { "EPF", "EPF" }, { "SOCSO", "SOCSO" }, { "PCB", "PCB" }, { "EA", "EA" },
    { "HRDF", "HRDF" }, { "OT", "OT" }, { "PCB (A)", "PA" }, { "EIS", "EIS" } };

} // namespace

// --- Browse forms ---------------------------------------------------------------------

TBF_Allowance::TBF_Allowance(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Allowance"),
          MasterColumns({ { "Rate", "Rate", true, K::Rate }, { "Active", "IsActive", true, K::Check }, { "Tax Code", "TaxCode" } }))
{
}

TBF_Claim::TBF_Claim(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Claim"),
          MasterColumns({ { "Yearly Limit", "YearlyLimit", true, K::Money }, { "Monthly Limit", "MonthlyLimit", true, K::Money },
              { "Active", "IsActive", true, K::Check } }))
{
}

void TBF_Claim::ShapeColumn(TGridColumn& column)
{
    // Both limits are recognised by field name, so the order of the columns does not matter; the
    // other columns are left as they are.
    if (column.FieldName != QLatin1String("YearlyLimit") && column.FieldName != QLatin1String("MonthlyLimit"))
        return;
    // A limit without a value reads as unlimited in the list, with the same text the entry form
    // shows in an empty box.
    column.NullText = LoadResString(rc_UnlimitedAmount);
}

// Colours only a null limit. A limit of 0 is a value, so it keeps the normal colour and is shown
// as an amount.
void TBF_Claim::StyleCell(const TGridModel& model, int row, int column, TGridCellStyle& style)
{
    const QString field = model.Columns()[size_t(column)].FieldName;
    if ((field == QLatin1String("YearlyLimit") || field == QLatin1String("MonthlyLimit")) && model.Value(row, column).IsNull())
        style.Foreground = QColor(Qt::blue);
}

TBF_Commission::TBF_Commission(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Commission"), MasterColumns({ { "Rate", "Rate", true, K::Rate }, { "Active", "IsActive", true, K::Check } }))
{
}

TBF_Contribution::TBF_Contribution(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Contribution"), MasterColumns({ { "Active", "IsActive", true, K::Check } }, true))
{
}

TBF_Deduction::TBF_Deduction(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Deduction"), MasterColumns({ { "Rate", "Rate", true, K::Rate }, { "Active", "IsActive", true, K::Check } }))
{
}

TBF_Frequency::TBF_Frequency(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Frequency"), MasterColumns({ { "Active", "IsActive", true, K::Check } }, true))
{
}

TBF_Overtime::TBF_Overtime(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Overtime"), MasterColumns({ { "Rate", "Rate", true, K::Rate }, { "Active", "IsActive", true, K::Check } }))
{
}

TBF_Wages::TBF_Wages(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_Wages"), MasterColumns({ { "UOM", "UOM" }, { "Active", "IsActive", true, K::Check } }, true))
{
}

// --- Entry forms ----------------------------------------------------------------------

TEF_Allowance::TEF_Allowance(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Allowance"), QStringLiteral("Allowance"))
{
    AddText(QStringLiteral("Rate:"), "Rate", 10);
    AddSwitches(QStringLiteral("Contribution:"), kItemSwitches);
    // The tax exemptions of this calendar year.
    AddLookup(QStringLiteral("Tax Exempted Code:"), "TaxCode", "TaxAllowance.LP", { TVariant(TAppClock::Today().Year()) });
    // The number beside each caption is the choice's value, so a caption can be reworded freely
    // while a changed number would alter what existing records mean.
    AddChoices(QStringLiteral("Allowance Type:"), "AllowanceType", { { QStringLiteral("General"), 1 }, { QStringLiteral("SOCSO"), 2 }, { QStringLiteral("EIS"), 3 } });
}

TEF_Claim::TEF_Claim(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Claim"), QStringLiteral("Claim"))
{
    // Builds one limit row: the edit, its button, then the binding to the field. The button is
    // returned because Changed has to enable and disable it later.
    const auto limit = [this](const QString& caption, const char* field, const char* button) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* edit = new QLineEdit(row);
        edit->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 10);
        // An empty edit stands for no limit, and the placeholder says so.
        edit->setPlaceholderText(LoadResString(rc_UnlimitedAmount));
        auto* unlimited = new QPushButton(QStringLiteral("Set as Unlimited"), row);
        unlimited->setObjectName(QLatin1String(button));
        layout->addWidget(edit);
        layout->addWidget(unlimited);
        layout->addStretch(1);
        AddRow(caption, row);
        BindField(edit, field);
        // The edit is captured by value, as a pointer, since the local variable is gone by the
        // time of the click.
        connect(unlimited, &QPushButton::clicked, this, [this, edit] { SetUnlimited(edit); });
        return unlimited;
    };
    FYearlyUnlimited = limit(QStringLiteral("Yearly Limit:"), "YearlyLimit", "btnYearlyUnlimited");
    FMonthlyUnlimited = limit(QStringLiteral("Monthly Limit:"), "MonthlyLimit", "btnMonthlyUnlimited");
}

// Does nothing outside edit mode. The cast holds because the buttons of the two limit rows pass
// their own line edit.
void TEF_Claim::SetUnlimited(QWidget* limit)
{
    if (!Editing())
        return;
    auto* edit = static_cast<QLineEdit*>(limit);
    edit->clear();
    // Clearing an edit from code sends neither textEdited nor editingFinished, so the binder is
    // told of the change explicitly.
    Binder()->WidgetChanged(edit);
}

// The buttons follow the edit mode, as SetUnlimited does nothing without it.
void TEF_Claim::Changed()
{
    FYearlyUnlimited->setEnabled(Editing());
    FMonthlyUnlimited->setEnabled(Editing());
}

TEF_Commission::TEF_Commission(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Commission"), QStringLiteral("Commission"))
{
    AddText(QStringLiteral("Rate:"), "Rate", 10);
    AddSwitches(QStringLiteral("Contribution:"), kItemSwitches);
}

TEF_Contribution::TEF_Contribution(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Contribution"), QStringLiteral("Contribution"))
{
    // Builds one rate row with a blue label beside the edit. The label is handed back through the
    // reference parameter, and Changed writes the current system rate into it.
    const auto rate = [this](const QString& caption, const char* field, QLabel*& system) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* edit = new QLineEdit(row);
        edit->setObjectName(QStringLiteral("ed") + QLatin1String(field));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 8);
        system = new QLabel(row);
        system->setObjectName(QStringLiteral("lbSys_") + QLatin1String(field));
        system->setStyleSheet(QStringLiteral("color: blue;"));
        layout->addWidget(edit);
        layout->addWidget(system);
        layout->addStretch(1);
        AddRow(caption, row);
        BindField(edit, field);
    };
    rate(QStringLiteral("Employee EPF Rate:"), "EE_EPFRate", FSysEE);
    rate(QStringLiteral("Employer EPF Rate:"), "ER_EPFRate", FSysER);
    auto* auto_ = new QLabel(QStringLiteral("A = Auto EPF Rate"), this);
    auto_->setStyleSheet(QStringLiteral("color: green;"));
    AddRow(QString(), auto_);
    // Starts empty; Changed gives it its text and hides it while there is none.
    FERCaption = new QLabel(this);
    FERCaption->setObjectName(QStringLiteral("lbER_EPFRate_Caption"));
    FERCaption->setStyleSheet(QStringLiteral("color: green;"));
    FERCaption->setWordWrap(true);
    // With word wrap on, the fixed width decides where the text breaks.
    FERCaption->setFixedWidth(FERCaption->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36);
    AddRow(QString(), FERCaption);
    // The values are not positions: the second choice is 3, and 2 is not offered. A new choice
    // needs a number of its own, not the next index.
    AddChoices(QStringLiteral("STD Calculator:"), "STD2009",
        { { QStringLiteral("Schedule Table & Formula"), 1 }, { QStringLiteral("Computerized Calculation"), 3 }, { QStringLiteral("Returning Expert Program (REP)"), 4 },
            { QStringLiteral("Knowledge Worker (IRDA)"), 5 }, { QStringLiteral("Position of C-Suite"), 6 } });
    AddText(QStringLiteral("Working Day Per Month:"), "WorkingDayPerMonth", 6);
    AddText(QStringLiteral("Working Hour Per Day:"), "WorkingHourPerDay", 6);
    AddCheck(QStringLiteral("Claim SOCSO relief in PCB calculation (TP1 Form submitted)"), "CalcAutoTaxDeductionSOCSO");
    AddCheck(QStringLiteral("Claim EIS relief in PCB calculation (TP1 Form submitted)"), "CalcAutoTaxDeductionEIS");
    AddCheck(QStringLiteral("Overtime Calculation base on Maintain Employee Setting"), "WagesAsOTContrib");
    AddCheck(QStringLiteral("Pensionable Public Sector Employees"), "PensionPublicSector");
    AddCheck(QStringLiteral("Employee SOCSO Borne By Employer"), "EmployeeSOCSOBorneByEmployer");
    AddCheck(QStringLiteral("Employee EIS Borne By Employer"), "EmployeeEISBorneByEmployer");
    FKWAP = new QLabel(QStringLiteral("Contribution to KWAP may have cents."), this);
    FKWAP->setObjectName(QStringLiteral("lbKWAP"));
    FKWAP->setStyleSheet(QStringLiteral("color: green;"));
    AddRow(QString(), FKWAP);

    // "More": which items of four kinds each contribution counts.
    auto* more = new QGroupBox(QStringLiteral("More"), this);
    auto* matrix = new QGridLayout(more);
    const char* const columns[][2] = { { "EPF", "EPF" }, { "SOCSO", "SOCSO" }, { "PCB", "PCB" }, { "PCB (A)", "PA" }, { "EA", "EA" }, { "HRDF", "HRDF" },
        { "OT", "OT" }, { "EIS", "EIS" } };
    const char* const rows[][2] = { { "Bonus", "BO_" }, { "Director", "DT_" }, { "Pay Leave", "PL_" }, { "Unpaid Leave", "UL_" } };
    // Grid row 0 holds the headings and column 0 the row captions, so each box sits one row down
    // and one column right of its indexes.
    for (int c = 0; c < 8; ++c)
        matrix->addWidget(new QLabel(QLatin1String(columns[c][0]), more), 0, c + 1, Qt::AlignCenter);
    QByteArray fieldNames[4][8];
    for (int r = 0; r < 4; ++r) {
        matrix->addWidget(new QLabel(QLatin1String(rows[r][0]), more), r + 1, 0);
        for (int c = 0; c < 8; ++c) {
            // The field name is the row's prefix and the column's name joined, so Bonus under "PCB
            // (A)" is BO_PA. The enabling rule goes by row position: the first two rows lose HRDF
            // and OT, so DT_OT is disabled while PL_OT is open. Moving a row in the table above
            // would move the rule with it.
            fieldNames[r][c] = QByteArray(rows[r][1]) + columns[c][1];
            auto* box = new QCheckBox(more);
            box->setObjectName(QStringLiteral("ed") + QLatin1String(fieldNames[r][c]));
            // Bonuses and directors' fees count neither for HRDF nor for OT.
            box->setEnabled(!(r < 2 && (QLatin1String(columns[c][1]) == QLatin1String("HRDF") || QLatin1String(columns[c][1]) == QLatin1String("OT"))));
            matrix->addWidget(box, r + 1, c + 1, Qt::AlignCenter);
            BindField(box, fieldNames[r][c].constData());
        }
    }
    AddRow(more);
}

// Without a binder or a record the answer is an empty string, so the comparisons with "A" below
// are false and no system rate is shown.
QString TEF_Contribution::Field(const char* name) const
{
    const TEntryFormBinder* binder = Binder();
    return binder && binder->Record() ? binder->Record()->GetFieldValue(QLatin1String(name)).AsString() : QString();
}

// Read from the record and not from the check box, so a tick counts only once it has been written.
// Without a record the answer is false.
bool TEF_Contribution::PensionPublicSector() const
{
    const TEntryFormBinder* binder = Binder();
    return binder && binder->Record() && binder->Record()->GetFieldValue(QStringLiteral("PensionPublicSector")).AsBoolean();
}

// The automatic rate for the current year and month, whatever the record's own rate field holds;
// the pension flag can change the answer.
QString TEF_Contribution::Sys_EE_EPFRate() const
{
    const TDateTime today = TAppClock::Today();
    return TEPFRateProvider::EmployeeRate(today.Year(), today.Month(), QStringLiteral("A"), PensionPublicSector());
}

QString TEF_Contribution::Sys_ER_EPFRate() const
{
    const TDateTime today = TAppClock::Today();
    return TEPFRateProvider::EmployerRate(today.Year(), today.Month(), QStringLiteral("A"), PensionPublicSector());
}

// Only the exact text "A" asks for the system rate; a typed rate such as "11%" hides it.
bool TEF_Contribution::Sys_EE_EPFRate_Visible() const { return Field("EE_EPFRate") == QLatin1String("A"); }

bool TEF_Contribution::Sys_ER_EPFRate_Visible() const { return Field("ER_EPFRate") == QLatin1String("A"); }

// The note needs both an automatic employer rate and a system rate that reads exactly "12%". It
// compares text, so it depends on how the provider writes the percentage.
QString TEF_Contribution::ER_EPFRate_Caption() const
{
    return Sys_ER_EPFRate_Visible() && Sys_ER_EPFRate() == QLatin1String("12%") ? LoadResString(rc_EmployeeWages5000AndBelow) : QString();
}

void TEF_Contribution::Bound()
{
    // The rates and the pension flag are read as they are written.
    for (const char* field : { "EE_EPFRate", "ER_EPFRate", "PensionPublicSector" })
        if (QWidget* w = Binder()->WidgetOf(QLatin1String(field))) {
            // A line edit reports when its editing is finished, a check box at each toggle.
            // Changed reads the record, so the binder must have written the value before these
            // slots run; Qt calls the slots of a signal in the order they were connected.
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                connect(edit, &QLineEdit::editingFinished, this, [this] { Changed(); });
            else if (auto* box = qobject_cast<QCheckBox*>(w))
                connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
        }
}

void TEF_Contribution::Changed()
{
    // Without a binder there is no record to show yet, and the labels are left alone.
    if (!Binder())
        return;
    // The label is emptied when the rate is not automatic, so a system rate from an earlier record
    // or an earlier choice does not stay beside a typed one.
    FSysEE->setText(Sys_EE_EPFRate_Visible() ? Sys_EE_EPFRate() : QString());
    FSysER->setText(Sys_ER_EPFRate_Visible() ? Sys_ER_EPFRate() : QString());
    FERCaption->setText(ER_EPFRate_Caption());
    // Hidden when empty, so the wrapped label takes no room in the form.
    FERCaption->setVisible(!FERCaption->text().isEmpty());
    FKWAP->setVisible(PensionPublicSector());
}

TEF_Deduction::TEF_Deduction(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Deduction"), QStringLiteral("Deduction"))
{
    AddText(QStringLiteral("Rate:"), "Rate", 10);
    AddSwitches(QStringLiteral("Contribution:"), kItemSwitches);
    // Both combo boxes are kept, since Changed shows or hides the second by the value of the
    // first.
    FType = AddChoices(QStringLiteral("Deduction Type:"), "DeductionType",
        { { QStringLiteral("General"), 1 }, { QStringLiteral("Zakat"), 2 }, { QStringLiteral("Tabung Haji"), 3 }, { QStringLiteral("PTPTN"), 4 } });
    FZakatType = AddChoices(QStringLiteral("Zakat Type:"), "DeductionAttr", { { QStringLiteral("Pendapatan"), 1 }, { QStringLiteral("Harta"), 2 } });
}

void TEF_Deduction::Bound()
{
    // The type is written as it is chosen, so the zakat type follows at once.
    connect(static_cast<QComboBox*>(FType), &QComboBox::activated, this, [this] { Changed(); });
}

void TEF_Deduction::Changed()
{
    // Compares the choice's value, not its position: 2 is Zakat in the list above. It is read from
    // the box itself, so it does not wait for the record.
    const bool zakat = static_cast<QComboBox*>(FType)->currentData().toInt() == 2;
    FZakatType->setVisible(zakat);
    // The row's caption is a widget of its own and would otherwise stay behind alone. The zakat
    // type is only hidden here; its value is not cleared.
    if (QLabel* label = LabelOf(FZakatType))
        label->setVisible(zakat);
}

TEF_Frequency::TEF_Frequency(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Frequency"), QStringLiteral("Frequency"))
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    FAdd = new QPushButton(QStringLiteral("+"), panel);
    FAdd->setObjectName(QStringLiteral("btnAddPeriod"));
    FAdd->setToolTip(QStringLiteral("Add a period"));
    FAdd->setFixedWidth(28);
    FDelete = new QPushButton(QStringLiteral("-"), panel);
    FDelete->setObjectName(QStringLiteral("btnDeletePeriods"));
    FDelete->setToolTip(QStringLiteral("Delete the selected periods"));
    FDelete->setFixedWidth(28);
    buttons->addWidget(FAdd);
    buttons->addWidget(FDelete);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    FPeriods = new TGridView(panel);
    FPeriods->setObjectName(QStringLiteral("gvFrequencyDetail"));
    // DeletePeriods takes all the selected rows at once.
    FPeriods->SetMultiSelect(true);
    FPeriods->setMinimumSize(900, 160);
    layout->addWidget(FPeriods);
    AddRow(QStringLiteral("Periods:"), panel);
    connect(FAdd, &QPushButton::clicked, this, [this] { TDialogs::Guard([&] { AddPeriod(); }); });
    connect(FDelete, &QPushButton::clicked, this, [this] { TDialogs::Guard([&] { DeletePeriods(); }); });
}

// Keeps the periods grid on the detail rows of the record now shown. The model is rebuilt only
// when the detail object is another one; for the same detail just the edit state is refreshed, so
// the grid keeps its model while the user works.
void TEF_Frequency::Changed()
{
    const IBOPtr record = Binder() ? Binder()->Record() : nullptr;
    const IBOPtr detail = record ? record->Find(QStringLiteral("FrequencyDetail")) : nullptr;
    if (detail != FDetail) {
        // The grid lets go of the model before it is deleted, as it would otherwise point at a
        // destroyed object. Without a record the grid stays empty.
        FPeriods->SetModel(nullptr);
        delete FModel;
        FModel = nullptr;
        FDetail = detail;
        if (detail) {
            FModel = new TBOGridModel(detail, this);
            TGridColumns columns;
            // Each entry is the field, the caption and whether the column is a tick. Ticked
            // columns get the check editor and are a little wider.
            for (const auto& [field, caption, check] : { std::tuple { "Seq", "Seq", false }, std::tuple { "DayFrom", "Day From", false },
                     std::tuple { "DayTo", "Day To", false }, std::tuple { "UTDContrib", "Contrib %", false }, std::tuple { "CalcEPF", "EPF", true },
                     std::tuple { "CalcSOCSO", "SOCSO", true }, std::tuple { "CalcPCB", "PCB", true }, std::tuple { "CalcEIS", "EIS", true },
                     std::tuple { "CalcAllowance", "Allowance", true }, std::tuple { "CalcDeduction", "Deduction", true },
                     std::tuple { "CalcTaxBenefit", "Tax Benefit", true } }) {
                TGridColumn c;
                c.FieldName = QLatin1String(field);
                c.Caption = QLatin1String(caption);
                c.Width = check ? 78 : 70;
                if (check)
                    c.EditorName = kGridEditor_Check;
                columns.push_back(c);
            }
            FModel->SetColumns(columns);
            FPeriods->SetModel(FModel);
        }
    }
    // Adding and deleting need edit mode and a detail to work on; the model's cells follow the
    // edit mode alone.
    const bool editing = Editing();
    if (FModel)
        FModel->SetReadOnly(!editing);
    FAdd->setEnabled(editing && FDetail);
    FDelete->setEnabled(editing && FDetail);
}

void TEF_Frequency::AddPeriod()
{
    const auto rows = Supports<IDataStoreController>(FDetail);
    // Also stops when there is no detail, or when the detail cannot be driven as a row store.
    if (!Editing() || !rows)
        return;
    // The next sequence, from the day after the last period's end to the
    // month's end.
    int last = 0, lastDay = 0;
    // Takes the highest values over all rows, so the order of the rows does not matter. With no
    // rows both stay 0, and the first period becomes Seq 1, day 1 to 31.
    for (int row = 0; FModel && row < FModel->RowCount(); ++row) {
        last = std::max(last, FModel->Value(row, QStringLiteral("Seq")).AsInteger());
        lastDay = std::max(lastDay, FModel->Value(row, QStringLiteral("DayTo")).AsInteger());
    }
    // The new row must be appended before its fields are set, and is kept by the Post after them.
    rows->Append();
    FDetail->SetFieldValue(QStringLiteral("Seq"), TVariant(last + 1));
    // After a period ending on day 15 the next one starts on 16. After one ending on 31 the start
    // would be 32, so it is held at 31.
    FDetail->SetFieldValue(QStringLiteral("DayFrom"), TVariant(std::min(lastDay + 1, 31)));
    FDetail->SetFieldValue(QStringLiteral("DayTo"), TVariant(31));
    rows->Post();
    FModel->Refresh();
}

void TEF_Frequency::DeletePeriods()
{
    const auto rows = Supports<IDataStoreController>(FDetail);
    if (!Editing() || !rows || !FModel)
        return;
    std::vector<int> chosen = FPeriods->SelectedSourceRows();
    // Sorted from the highest index down, so a delete does not shift the rows still to go. With
    // rows 1 and 3 chosen, 3 goes first and 1 is still row 1; the other way round, row 3 would
    // have become row 2.
    std::sort(chosen.rbegin(), chosen.rend());
    for (const int row : chosen) {
        // The cursor is walked to the row from the start each time, since a delete moves it. An
        // index past the end reaches Eof and deletes nothing.
        rows->First();
        for (int i = 0; i < row && !rows->Eof(); ++i)
            rows->Next();
        if (!rows->Eof())
            rows->Delete();
    }
    // The rows were changed through the store and not through the model, so the model is told to
    // read them again.
    FModel->Refresh();
}

TEF_Overtime::TEF_Overtime(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Overtime"), QStringLiteral("Overtime"))
{
    AddText(QStringLiteral("Rate:"), "Rate", 10);
    QComboBox* unit = AddChoices(
        QStringLiteral("Unit Type:"), "UnitType", { { QStringLiteral("None"), QString() }, { QStringLiteral("Daily"), QStringLiteral("D") }, { QStringLiteral("Hourly"), QStringLiteral("H") } });
    // Each unit with its picture, in the list's order.
    const char* const images[] = { "Overtime.UnitType.None.16", "Overtime.UnitType.Daily.16", "Overtime.UnitType.Hourly.16" };
    // The pictures are matched by position, so a unit added to the choices needs its picture at
    // the same place in the array, which must have one for each choice.
    for (int i = 0; i < unit->count(); ++i)
        unit->setItemIcon(i, TUIIcons::Icon(QLatin1String(images[i]), unit->itemText(i)));
    // The list as wide as its items ask (its check column, the picture and
    // the text), wider than the box: "Hourly" whole, never "Ho...ly".
    int widest = 0;
    // Measured after the pictures are set, because an item's size hint includes its icon.
    for (int i = 0; i < unit->count(); ++i)
        widest = std::max(widest, unit->view()->sizeHintForIndex(unit->model()->index(i, unit->modelColumn())).width());
    // The frame takes room on both sides: a widest item of 90 with a frame of 1 needs 92.
    unit->view()->setMinimumWidth(widest + 2 * unit->view()->frameWidth());
    // The shared switches are not used here: an overtime item has no OT switch of its own.
    AddSwitches(QStringLiteral("Contribution:"),
        { { "EPF", "EPF" }, { "SOCSO", "SOCSO" }, { "PCB", "PCB" }, { "EA", "EA" }, { "HRDF", "HRDF" }, { "PCB (A)", "PA" }, { "EIS", "EIS" } });
    // Kept so that LeaveBlank can empty it.
    FPayRate = AddLookup(QStringLiteral("Pay Rate Script:"), "PayRate", "Script.LP.OTPayRate");
    auto* blank = new QLabel(QStringLiteral("<a href=\"blank\">Leave Blank As Default Calculation</a>"), this);
    blank->setObjectName(QStringLiteral("lbLeaveBlank"));
    blank->setCursor(Qt::PointingHandCursor);
    // The link's target is not used; any click on it ends in LeaveBlank.
    connect(blank, &QLabel::linkActivated, this, [this] { LeaveBlank(); });
    AddRow(QString(), blank);
}

void TEF_Overtime::LeaveBlank()
{
    // The link can be clicked outside edit mode too, so the test has to be made here.
    if (!Editing())
        return;
    auto* lookup = static_cast<TLookupEdit*>(FPayRate);
    lookup->SetValue(QString());
    // The lookup was emptied from code, so the binder is told explicitly, as for the claim limits.
    Binder()->WidgetChanged(lookup);
}

TEF_Wages::TEF_Wages(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_Wages"), QStringLiteral("Wages"))
{
    AddText(QStringLiteral("UOM:"), "UOM", 10);
    AddSwitches(QStringLiteral("Contribution:"), kItemSwitches);
}

// Passes the codes as one list value under "Code". The entry is added even when there are no
// codes, so the report then gets an empty list and not a missing parameter.
TCatalog_ValuesPtr PayrollMasterParams_BrowseCodes(const TReportParamsContext& context)
{
    const auto params = TCatalog_Values::New();
    const IValueListPtr codes = TValueList::New();
    for (const QString& code : context.Codes)
        codes->Add(TValueString::New(code));
    params->Add(QStringLiteral("Code"), codes);
    return params;
}

// Passes the code of the one record as a plain string, not a list. Without a record, or with one
// that is not filled, "Code" is left out altogether.
TCatalog_ValuesPtr PayrollMasterParams_EntryCode(const TReportParamsContext& context)
{
    const auto params = TCatalog_Values::New();
    if (context.Record && context.Record->IsFilled())
        params->Add(QStringLiteral("Code"), TValueString::New(context.Record->GetFieldValue(QStringLiteral("Code")).AsString()));
    return params;
}
