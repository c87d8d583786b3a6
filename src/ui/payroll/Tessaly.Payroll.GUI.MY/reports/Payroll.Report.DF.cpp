/*
 * Turns a form's column descriptions into grid columns and shows rows through them in a read-only
 * grid. A form makes its grid once with NewPayrollReportGridView; on each visit it builds columns
 * checked against Main, adjusts them, and hands them to PayrollReportShowRows. Nothing is kept
 * here between calls: the model pointer belongs to the form and is updated through a reference.
 * Reading the employee names moves Main's cursor.
 */
#include "Payroll.Report.DF.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "DB.MemDataSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"

void PayrollReportShowCodes(TGridColumns& columns, std::initializer_list<const char*> fields)
{
    // A field with no matching column is passed over, so a form may name codes that this Main does
    // not deliver.
    for (TGridColumn& c : columns)
        for (const char* f : fields)
            if (c.FieldName.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
                c.Text = ShownCodeText;
}

TGridColumns PayrollReportColumns(IMemDataSet& main, const std::vector<TPayrollReportColumn>& columns)
{
    TGridColumns out;
    const auto add = [&out, &main](const QString& field, const QString& caption, bool visible, TGridFooterKind footer, bool amount, const char* display) {
        TGridColumn c;
        c.FieldName = field;
        c.Caption = caption;
        c.Visible = visible;
        c.ReadOnly = true;
        c.Footer = footer;
        const TFieldType type = main.FieldByName(field)->DataType();
        // Amount defaults to true even for text and date columns, so the type test keeps the money
        // format off them. A decimal with Amount false and no Display gets no format here.
        if (type == TFieldType::Decimal && amount) {
            c.DisplayFormat = TDisplayFormat::Amount();
            c.NullAsZero = true;
        } else if (type == TFieldType::Decimal && display)
            c.DisplayFormat = TAppOptions::Current()->GetDisplayFormat(QLatin1String(display));
        out.push_back(c);
    };
    for (const auto& c : columns)
        if (main.FindField(QLatin1String(c.Field)))
            add(QLatin1String(c.Field), QLatin1String(c.Caption), c.Visible, c.Footer, c.Amount, c.Display);
    for (const auto& d : main.FieldDefs()) {
        // The comparison ignores case, so a field given as "Rate" and delivered as "RATE" does not
        // come a second time as a hidden column.
        const bool listed = std::any_of(out.begin(), out.end(), [&d](const TGridColumn& c) { return c.FieldName.compare(d.Name, Qt::CaseInsensitive) == 0; });
        if (!listed)
            add(d.Name, d.Name, false, TGridFooterKind::None, true, nullptr);
    }
    return out;
}

QHash<QString, QString> PayrollReportEmployeeNames(TDataItems& items)
{
    QHash<QString, QString> names;
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Find(QStringLiteral("Employee"));
    if (!employee || !employee->FindField(QStringLiteral("Name")) || !main->FindField(QStringLiteral("Employee")))
        return names;
    for (main->First(); !main->Eof(); main->Next()) {
        const QString code = main->FieldByName(QStringLiteral("Employee"))->AsString();
        if (names.contains(code))
            continue;
        // The employee rows follow Main's current row, so the first of them is this row's
        // employee. Without a linked record no name is stored, and the next row with the same code
        // tries again.
        employee->First();
        if (!employee->Eof())
            names.insert(code, employee->FieldByName(QStringLiteral("Name"))->AsString());
    }
    main->First();
    return names;
}

int PayrollReportTextWidth(const QStringList& texts)
{
    const QFontMetrics metrics(QApplication::font());
    int width = 0;
    for (const QString& t : texts)
        width = std::max(width, metrics.horizontalAdvance(t));
    // 24 pixels are added before the limits apply: a longest text of 100 gives 124, one of 400
    // gives 320, and an empty list gives 80.
    return std::clamp(width + 24, 80, 320);
}

TGridColumn PayrollReportNameColumn(QHash<QString, QString> names)
{
    TGridColumn c;
    // The width must be taken before names is moved into the lookup below.
    c.Width = PayrollReportTextWidth(QStringList(names.values()) << QStringLiteral("Employee Name"));
    c.FieldName = QStringLiteral("Employee.Name");
    c.Caption = QStringLiteral("Employee Name");
    c.ReadOnly = true;
    c.KeyField = QStringLiteral("Employee");
    c.LookupDef.Name = c.FieldName;
    c.LookupDef.DataType = TFieldType::String;
    c.LookupDef.Size = 100;
    // The column has no field in Main: its value comes from the row's Employee code through this
    // map, which the column carries with it. An unknown code gives an empty value.
    c.Lookup = [names = std::move(names)](const TVariant& key) {
        const auto it = names.find(key.AsString().trimmed());
        return it == names.end() ? TVariant() : TVariant(*it);
    };
    return c;
}

std::vector<TGridChoice> PayrollContribChoices(const QString& additionalPCB)
{
    // Each value is a single bit, so an attribute of 5 stands for EPF and PCB (1 + 4). The column
    // using these choices must also set ChoiceBits.
    const std::pair<int, QString> bits[] = { { 1, QStringLiteral("EPF") }, { 2, QStringLiteral("SOCSO") }, { 4, QStringLiteral("PCB") },
        { 8, QStringLiteral("EA") }, { 16, QStringLiteral("HRDF") }, { 32, QStringLiteral("OT") }, { 64, additionalPCB }, { 128, QStringLiteral("EIS") } };
    std::vector<TGridChoice> out;
    for (const auto& [bit, text] : bits)
        out.push_back({ TVariant(bit), text, QIcon() });
    return out;
}

TGridView* NewPayrollReportGridView(QWidget* form, const QString& objectName)
{
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new TGridView(form);
    grid->setObjectName(objectName);
    grid->SetColumnsFitWidth(true);
    grid->SetHeaderAlignment(Qt::AlignCenter);
    layout->addWidget(grid);
    return grid;
}

void PayrollReportShowRows(TGridView& grid, TDataSetGridModel*& model, const IMemDataSetPtr& rows, TGridColumns columns)
{
    // The grid lets go of the old model before it is deleted. The new one gets no parent, so the
    // form must delete it in its destructor.
    grid.SetModel(nullptr);
    delete model;
    model = new TDataSetGridModel(rows);
    model->SetReadOnly(true);
    model->SetColumns(std::move(columns));
    grid.SetModel(model);
}
