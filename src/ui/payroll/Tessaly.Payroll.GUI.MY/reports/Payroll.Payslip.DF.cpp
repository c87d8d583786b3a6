/*
 * Shows the payslip rows of a pay run in one grid and writes a changed remark, Ref1 or Ref2, back
 * to the employee's record in that run. Visit_DataProcessor builds a column for each listed field
 * the data has, notes the remarks in FRemarks and then listens to the model. A remark that differs
 * from its note goes to UpdateRemarks, which brings the processor's sets into line and saves the
 * stored record through a binding.
 */
#include "Payroll.Payslip.DF.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"

namespace {
// Caption and field of each column, in display order.
const std::pair<const char*, const char*> kPayslipDFColumns[] = {
    { "Employee Name", "Employee.Name" },
    { "Employee", "Employee" },
    { "Branch", "Branch" },
    { "Department", "Department" },
    { "Group", "HRGroup" },
    { "Category", "Category" },
    { "Project", "Project" },
    { "Job", "Job" },
    { "Task", "Task" },
    { "Ref1", "Ref1" },
    { "Ref2", "Ref2" },
    { "Wages", "Wages" },
    { "Allowance", "Allowance" },
    { "Overtime", "Overtime" },
    { "Commission", "Commission" },
    { "Claim", "Claim" },
    { "Paid Leave", "PaidLeave" },
    { "Director Fee", "Director" },
    { "Bonus", "Bonus" },
    { "Advance Paid", "AdvancePaid" },
    { "Employment Loss Compensation", "Compensation" },
    { "Loan", "Loan" },
    { "Deduction", "Deduction" },
    { "CP38", "CP38" },
    { "Unpaid Leave", "UnpaidLeave" },
    { "Advance Deduct", "AdvanceDeduct" },
    { "Tax Benefit", "TaxBenefit" },
    { "Optional Tax Relief", "TaxDeduction" },
    { "Employee EPF", "EmployeeEPF" },
    { "EPF Normal", "EPFNormal" },
    { "EPF Additional", "EPFAdditional" },
    { "EPF Bonus", "EPFBonus" },
    { "EPF Director", "EPFDirector" },
    { "Employer EPF", "EmployerEPF" },
    { "Employee SOCSO", "EmployeeSOCSO" },
    { "Employer SOCSO", "EmployerSOCSO" },
    { "PCB", "PCB" },
    { "PCB Normal", "PCBNormal" },
    { "PCB Additional", "PCBAdditional" },
    { "PCB Bonus", "PCBBonus" },
    { "PCB Director", "PCBDirector" },
    { "Employee EIS", "EmployeeEIS" },
    { "Employer EIS", "EmployerEIS" },
    { "HRDF", "HRDF" },
    { "Gross Pay", "GrossPay" },
    { "Gross Deduction", "GrossDeduction" },
    { "Gross Net Pay", "GrossNetPay" },
    { "Adjustment", "Adjustment" },
    { "Net Pay", "NetPay" },
};
} // namespace

TDF_PayrollPayslip::TDF_PayrollPayslip(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Payroll Payslip"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvRestricted"));
    layout->addWidget(FGrid);
}

TDF_PayrollPayslip::~TDF_PayrollPayslip()
{
    // The grid is destroyed after this body, with the other child widgets, so it must drop the
    // model before the model is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TDF_PayrollPayslip::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FDataProcessor = processor;
    const IMemDataSetPtr main = processor->GetDataItems().Get(QStringLiteral("Main"));
    TGridColumns columns;
    // Rows are headed by the employee's name (from the run's employee
    // records); the code column is hidden once data is there. Only the two
    // remarks take what the user types.
    for (const auto& [caption, field] : kPayslipDFColumns) {
        // A field the data lacks gets no column, which is why the ColumnOf results further down
        // are tested.
        if (!main->FindField(QLatin1String(field)))
            continue;
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        const QString f = c.FieldName;
        const bool remark = f == QLatin1String("Ref1") || f == QLatin1String("Ref2");
        // The employee's code is hidden but not left out: RemarkKey and UpdateRemarks read it from
        // the model to tell whose row it is.
        c.Visible = f != QLatin1String("Employee") && !remark;
        c.Customisable = !remark;
        c.ReadOnly = !remark;
        if (main->FieldByName(f)->DataType() == TFieldType::Decimal)
            c.DisplayFormat = TDisplayFormat::Amount();
        // A new company's default code "----" is no code a clerk reads.
        for (const char* code : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
            if (f == QLatin1String(code))
                c.Text = ShownCodeText;
        columns.push_back(c);
    }
    // A second visit replaces the model. Deleting the old one also ends its dataChanged
    // connection, so a change is not handled twice.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(main);
    FModel->SetColumns(columns);
    FGrid->SetModel(FModel);
    // The names whole: their column as wide as the longest of them, within
    // reason.
    if (const int nameColumn = FModel->ColumnOf(QStringLiteral("Employee.Name")); nameColumn >= 0) {
        QTableView* table = FGrid->Table();
        const QFontMetrics metrics(table->font());
        // The width starts from what the header needs and grows with the longest name. With a
        // focus margin of 2, a name 200 pixels wide asks for 200 + 3 * 2 + 12 = 218; one of 400 is
        // held at 360.
        int width = table->horizontalHeader()->sectionSizeHint(nameColumn);
        for (int row = 0; row < FModel->RowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(FModel->Value(row, nameColumn).AsString()) + 3 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12);
        table->setColumnWidth(nameColumn, std::min(width, 360));
    }
    // A row changed: a remark that now differs from the one last handled is
    // written back (the grid tells a change of any cell for the whole row).
    FRemarks.clear();
    // The remarks are noted before the signal is connected, so that just the changes made from
    // here on count as new.
    for (int row = 0; row < FModel->RowCount(); ++row)
        for (const char* field : { "Ref1", "Ref2" })
            if (FModel->ColumnOf(QLatin1String(field)) >= 0)
                FRemarks[RemarkKey(row, QLatin1String(field))] = FModel->Value(row, QLatin1String(field)).AsString();
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        for (int row = from.row(); row <= to.row(); ++row)
            for (const char* name : { "Ref1", "Ref2" }) {
                const QString field = QLatin1String(name);
                const int column = FModel->ColumnOf(field);
                // A remark without a column gives -1, which lies before the first changed column
                // and is skipped here too.
                if (column < from.column() || column > to.column())
                    continue;
                const QString text = FModel->Value(row, column).AsString();
                QString& known = FRemarks[RemarkKey(row, field)];
                // When a whole row is reported though only Ref1 was typed in, Ref2 still equals
                // its note and is passed over, so one edit leads to one write.
                if (text == known)
                    continue;
                // Noted before the write: UpdateRemarks may post to Main, the set this model
                // shows, and a change reported during that has to find the text already handled.
                known = text;
                TDialogs::Guard([&] { UpdateRemarks(row, field, text); });
            }
    });
}

QString TDF_PayrollPayslip::RemarkKey(int row, const QString& field) const
{
    // Keyed by the employee's code and not the row number, so a note still fits its employee when
    // the rows change order. Code E01 with Ref1 gives "E01", a tab, then "Ref1".
    return FModel->Value(row, QStringLiteral("Employee")).AsString() + u'\t' + field;
}

// Carries one remark to the processor's Main and PTInfo sets and then to the stored record. The
// row counts in the grid's order, so it serves only to read the employee's code; every set is
// searched by that code.
void TDF_PayrollPayslip::UpdateRemarks(int row, const QString& field, const QString& text)
{
    // Any other field, such as NetPay, is refused before anything is changed.
    if (field != QLatin1String("Ref1") && field != QLatin1String("Ref2"))
        throw EUserError(QStringLiteral("%1 is not a remark").arg(field));
    if (!FDataProcessor || !FModel)
        throw EUserError(QStringLiteral("The payslips have not been run"));
    const QString employee = FModel->Value(row, QStringLiteral("Employee")).AsString();
    TDataItems& items = FDataProcessor->GetDataItems();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    // Main is edited only when its text differs, so a remark it already holds is not posted again.
    // The field is read only after Locate has found the employee, since it belongs to the current
    // record.
    if (main->Locate(QStringLiteral("Employee"), { employee }) && main->FieldByName(field)->AsString() != text) {
        main->Edit();
        main->SetValue(field, text);
        main->Post();
    }
    // The payslip prints the remarks of the run's employee records.
    const IMemDataSetPtr info = items.Find(QStringLiteral("PTInfo"));
    // PTInfo is optional here: when the set or the employee is missing from it, the stored record
    // is still updated.
    if (info && info->Locate(QStringLiteral("Employee"), { employee })) {
        info->Edit();
        info->SetValue(field, text);
        info->Post();
    }
    const IMemDataSetPtr process = items.Get(QStringLiteral("Process"));
    // The first Process row names the pay run; its PRKey and the employee's code together pick the
    // stored record.
    process->First();
    if (process->Eof())
        throw EUserError(QStringLiteral("The payslips name no pay run"));
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Info.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("Binding Payroll.Info.OPF is not registered"));
    // Both parameters have to be set before Load, which uses them to find the record.
    binding->Params().Set(QStringLiteral("PRKey"), process->FieldByName(QStringLiteral("PRKey"))->AsInt64());
    binding->Params().Set(QStringLiteral("Employee"), employee);
    const IBOPtr record = binding->Load();
    // An empty result is caught before SetFieldValue, which needs a row to write to.
    if (record->DataStore()->Rows()->Eof())
        throw EUserError(QStringLiteral("Employee %1 has no record in the pay run").arg(employee));
    // Only the one field is set on the loaded record, and the binding that loaded it saves it, so
    // the record's other values stay as they were read.
    record->SetFieldValue(field, TVariant(text));
    binding->Save();
}
