/*
 * Shows a pay summary in a grid and, for printing, rewrites the processor's data sets to match
 * what the grid shows. Visit_DataProcessor builds the group columns, asks the descendant for the
 * item columns through ItemColumns, and puts back the layout the user had made before. FPITypes
 * runs in step with the model's columns and drives the colours and the turned signs.
 * New_Visitor_DataProcessor hands the grid and the fields to turn to TVisitor_PayrollSummary2,
 * which reads the grid when it is run, so item columns hidden or moved by then are printed that
 * way.
 */
#include "Payroll.Summary2.DF.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>
#include <map>

#include "DB.MemDataSet.h"
#include "Exact.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.ResStr.Reports.h"
#include "ResourceString.h"
#include "Options.h"
#include "ValueFormat.h"

namespace {
// The group columns: field, caption, the name the processor's "GroupBy"
// gives it (none: never shown).
struct TSummaryGroupColumn {
    const char* Field;
    const char* Caption;
    const char* Group;
};
// The order here is the first order on screen and the order of the groups in the print rows.
// Grouping by "Employee" shows the Name column, because that group name stands on the second row;
// the code column has none.
const TSummaryGroupColumn kSummaryGroupColumns[] = {
    { "Employee", "Employee", nullptr },
    { "Name", "Name", "Employee" },
    { "Branch", "Branch", "Branch" },
    { "Department", "Department", "Department" },
    { "HRGroup", "HR Group", "HRGroup" },
    { "Category", "Category", "Category" },
    { "Project", "Project", "Project" },
    { "Job", "Job", "Job" },
    { "Task", "Task", "Task" },
};

bool SummaryIsGroupField(const QString& field)
{
    return TPayrollSummaryDF::GroupFields().contains(field, Qt::CaseInsensitive);
}

// A group column that holds a code (a new company's default code is printed
// and shown as none); the name is words.
bool SummaryIsCodeGroup(const QString& field)
{
    return SummaryIsGroupField(field) && field.compare(QLatin1String("Name"), Qt::CaseInsensitive) != 0;
}

// The item fields shown, in their order on screen.
QStringList SummaryShownItemFields(const TGridView* grid)
{
    // Walks the header by place on screen and turns each place into a model column, so an item
    // column dragged to the front comes first. A column counts as shown only if both the model and
    // the header show it.
    QStringList fields;
    const TGridModel* model = grid->Model();
    if (!model)
        return fields;
    const QHeaderView* header = grid->Table()->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (column < 0 || column >= int(model->Columns().size()))
            continue;
        const TGridColumn& c = model->Column(column);
        if (c.Visible && !header->isSectionHidden(column) && !SummaryIsGroupField(c.FieldName))
            fields << c.FieldName;
    }
    return fields;
}

TFieldDef SummaryFieldDef(const IMemDataSetPtr& ds, const QString& field, const QString& name)
{
    TFieldDef d;
    for (const TFieldDef& f : ds->FieldDefs())
        if (f.Name.compare(field, Qt::CaseInsensitive) == 0)
            d = f;
    d.Name = name;
    return d;
}

QString SummaryFormat(const char* name, const QString& fallback)
{
    const TValueFormatPtr format = TFormatFactory::Find(QLatin1String(name));
    return format ? format->GetDisplayFormat() : fallback;
}
} // namespace

const QStringList& TPayrollSummaryDF::GroupFields()
{
    static const QStringList fields = [] {
        QStringList f;
        for (const auto& g : kSummaryGroupColumns)
            f << QLatin1String(g.Field);
        return f;
    }();
    return fields;
}

TPayrollSummaryDF::TPayrollSummaryDF(QWidget* owner, const QString& caption)
    : QWidget(owner)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FWarning = new QLabel(this);
    FWarning->setObjectName(QStringLiteral("lblWarning"));
    FWarning->setWordWrap(true);
    FWarning->setStyleSheet(QStringLiteral("QLabel { color: #8a3b00; background: #fff4d6; border: 1px solid #e0b060; padding: 4px; }"));
    FWarning->hide();
    layout->addWidget(FWarning);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    layout->addWidget(FGrid, 1);
}

TPayrollSummaryDF::~TPayrollSummaryDF()
{
    // The grid is a child widget and is destroyed only after this body, so it must let go of the
    // model before the model is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
}

QStringList TPayrollSummaryDF::ShownItemFields() const
{
    return SummaryShownItemFields(FGrid);
}

void TPayrollSummaryDF::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // What the user made of the first layout: hidden item columns and the
    // order on screen, by field.
    QStringList hidden, order;
    // Must be read before the old model goes. On the first visit there is nothing to keep and both
    // lists stay empty.
    if (FVisited && FModel) {
        const QHeaderView* header = FGrid->Table()->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const TGridColumn& c = FModel->Column(header->logicalIndex(visual));
            order << c.FieldName;
            if (!c.Visible && !SummaryIsGroupField(c.FieldName))
                hidden << c.FieldName;
        }
    }
    FDataProcessor = processor;
    const IMemDataSetPtr rows = Rows(processor);

    // The groupings of the run; by employee shows the name, never the code.
    QStringList groups;
    // Takes the names whether they come as one string or as several codes: "Branch; Employee" and
    // the two apart both give "Branch" and "Employee".
    for (const QString& code : processor->GetParams().AsCodes(QStringLiteral("GroupBy")))
        for (const QString& name : code.split(u';', Qt::SkipEmptyParts))
            groups << name.trimmed();
    TGridColumns columns;
    FPITypes.clear();
    bool counted = false;
    for (const auto& g : kSummaryGroupColumns) {
        // A group field the rows do not have gets no column at all, while one that is merely not
        // grouped by gets a hidden column.
        if (!rows->FindField(QLatin1String(g.Field)))
            continue;
        TGridColumn c;
        c.FieldName = QLatin1String(g.Field);
        c.Caption = QLatin1String(g.Caption);
        c.ReadOnly = true;
        c.Customisable = false;
        c.Visible = g.Group && groups.contains(QLatin1String(g.Group), Qt::CaseInsensitive);
        if (SummaryIsCodeGroup(c.FieldName))
            c.Text = ShownCodeText;
        // The count stands under the first group shown.
        if (c.Visible && !counted) {
            c.Footer = TGridFooterKind::Count;
            counted = true;
        }
        columns.push_back(c);
        // An empty type for the group column keeps FPITypes at the same index as columns; the cell
        // styler and New_Visitor_DataProcessor skip empty types.
        FPITypes.emplace_back();
    }
    for (TItemColumn& item : ItemColumns(processor)) {
        if (hidden.contains(item.Column.FieldName))
            item.Column.Visible = false;
        columns.push_back(item.Column);
        FPITypes.push_back(item.PIType);
    }
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(rows);
    FModel->SetReadOnly(true);
    FModel->SetColumns(std::move(columns));
    // The styler reads FPITypes through this when it is called, not a copy. column is the model's
    // index, not the place on screen, so a dragged column takes its colour along. A type StyleOf
    // does not know leaves the colour as it is.
    FModel->SetCellStyler([this](const TGridModel&, int, int column, TGridCellStyle& style) {
        if (column < 0 || column >= int(FPITypes.size()) || FPITypes[size_t(column)].isEmpty())
            return;
        QColor color;
        bool bold = false;
        StyleOf(FPITypes[size_t(column)], color, bold);
        if (color.isValid())
            style.Foreground = color;
        style.Bold = bold;
    });
    FGrid->SetModel(FModel);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    QHeaderView* header = FGrid->Table()->horizontalHeader();
    header->setSectionsMovable(true);
    FGrid->Table()->resizeColumnsToContents();
    FGrid->FitColumnsToFooters();
    // The user's order again, the columns he had moved where he put them.
    for (int to = 0; to < order.size(); ++to) {
        // With the same fields as before, places are filled from the left and a column is only
        // taken from further right, so those already set stay put. After A, B, C was dragged to C,
        // A, B, the new model starts as A, B, C: C moves from 2 to 0, and A and B then stand
        // right. A field the new run lacks has no column and is skipped.
        const int column = FModel->ColumnOf(order[to]);
        if (column >= 0 && header->visualIndex(column) != to && to < header->count())
            header->moveSection(header->visualIndex(column), to);
    }

    const QString warning = processor->GetParams().AsString(QStringLiteral("Warning"));
    FWarning->setText(warning);
    FWarning->setVisible(!warning.isEmpty());
    FVisited = true;
}

IVisitor_DataProcessorPtr TPayrollSummaryDF::New_Visitor_DataProcessor()
{
    // The fields whose sign the print turns. KeptNegative is also what gives the item columns
    // their turned text on screen, so a change there reaches both.
    QStringList negated;
    if (FModel)
        for (size_t c = 0; c < FPITypes.size() && c < FModel->Columns().size(); ++c)
            if (!FPITypes[c].isEmpty() && KeptNegative(FPITypes[c]))
                negated << FModel->Column(int(c)).FieldName;
    return std::make_shared<TVisitor_PayrollSummary2>(FGrid, SourceSuffix(), negated);
}

TDF_PayrollSummary2::TDF_PayrollSummary2(QWidget* owner)
    : TPayrollSummaryDF(owner, LoadResString(rc_PayrollSummary))
{
}

IMemDataSetPtr TDF_PayrollSummary2::Rows(const IDataProcessorPtr& processor) const
{
    return processor->GetDataItems().Get(QStringLiteral("Main2"));
}

TPayrollSummaryDF::TItemCaptions::TItemCaptions(const IDataProcessorPtr& processor)
{
    // The fields are taken by position: item type, item code, description. The keys are trimmed
    // because ItemColumns looks them up with trimmed values. Without this data set Of gives back
    // the header it is passed.
    if (const IMemDataSetPtr descriptions = processor->GetDataItems().Find(QStringLiteral("PICodeDescription")))
        for (descriptions->First(); !descriptions->Eof(); descriptions->Next())
            FDescribed.emplace(std::pair { descriptions->Field(0)->AsString().trimmed(), descriptions->Field(1)->AsString().trimmed() },
                descriptions->Field(2)->AsString().trimmed());
}

QString TPayrollSummaryDF::TItemCaptions::Of(const QString& piType, const QString& piCode, const QString& header) const
{
    if (const auto words = FDescribed.find({ piType, piCode }); !piCode.isEmpty() && words != FDescribed.end() && !words->second.isEmpty())
        return words->second;
    return header;
}

std::vector<TPayrollSummaryDF::TItemColumn> TDF_PayrollSummary2::ItemColumns(const IDataProcessorPtr& processor) const
{
    // The data sets are read as one row each, with the field names of the rows in "Main2": for a
    // field, "PIType2" gives the type, "PICode2" the code and "Header2" the heading. "PICode2" may
    // be missing; with no row in "PIType2" there are no item columns.
    std::vector<TItemColumn> out;
    const IMemDataSetPtr types = processor->GetDataItems().Get(QStringLiteral("PIType2"));
    const IMemDataSetPtr header = processor->GetDataItems().Get(QStringLiteral("Header2"));
    const IMemDataSetPtr codes = processor->GetDataItems().Find(QStringLiteral("PICode2"));
    types->First();
    header->First();
    if (codes)
        codes->First();
    const TItemCaptions captions(processor);
    if (types->Eof())
        return out;
    const QString format = SummaryFormat("Payroll.Value", TDisplayFormat::Amount());
    // The columns the processor filled come first; the first without an
    // item type ends them.
    for (const TFieldDef& d : types->FieldDefs()) {
        const IDSFieldPtr type = types->FieldByName(d.Name);
        if (type->IsNull() || type->AsString().trimmed().isEmpty())
            break;
        TItemColumn item;
        item.Column.FieldName = d.Name;
        const QString code = codes && codes->FindField(d.Name) ? codes->FieldByName(d.Name)->AsString().trimmed() : QString();
        // A description comes first, then the "Header2" text; a field that "Header2" lacks is
        // headed by its own name.
        item.Column.Caption = captions.Of(type->AsString().trimmed(), code, header->FindField(d.Name) ? header->FieldByName(d.Name)->AsString() : d.Name);
        item.Column.ReadOnly = true;
        item.Column.Footer = TGridFooterKind::Sum;
        item.Column.DisplayFormat = format;
        item.Column.NullAsZero = true;
        item.PIType = type->AsString().trimmed();
        // A deduction or a contribution as the payslip states it: an
        // amount, its sum too.
        if (KeptNegative(item.PIType))
            item.Column.Text = [format](const TVariant& v) { return FormatFloat(format, -Exact(v.IsNull() ? Currency() : v.AsCurrency())); };
        out.push_back(item);
    }
    return out;
}

// Asked both for the text on screen and for the print. A stored -150.00 of type "DE" reads 150.00,
// while a "WA" amount is left as it is.
bool TDF_PayrollSummary2::KeptNegative(const QString& piType) const
{
    // The deductions, both shares of the contributions and their gross; an
    // adjustment keeps its own sign.
    static const QStringList negative { "LO", "DE", "TP", "UL", "AD", "EE", "SE", "IE", "PC", "PA", "PB", "PD", "ER", "SR", "IR", "GD" };
    return negative.contains(piType);
}

// Leaves color and bold as passed in for a type in none of the lists. No type is in two lists, so
// the order of the tests does not matter; a type added to a second list would take the colour of
// the first.
void TDF_PayrollSummary2::StyleOf(const QString& piType, QColor& color, bool& bold) const
{
    static const QStringList earnings { "WA", "AL", "OT", "CO", "CL", "DT", "BO", "PL", "CP", "AA" };
    static const QStringList totals { "GP", "GD", "GN" };
    static const QStringList deductions { "LO", "DE", "TP", "UL", "AD", "EE", "SE", "IE", "PC", "PA", "PB", "PD", "AJ" };
    static const QStringList employer { "ER", "SR", "IR", "HR" };
    if (earnings.contains(piType))
        color = QColor(0x1a, 0x4f, 0xc4);
    else if (totals.contains(piType))
        color = QColor(0x1b, 0x7a, 0x2e);
    else if (deductions.contains(piType))
        color = QColor(0xc0, 0x1c, 0x1c);
    else if (piType == QLatin1String("NP")) {
        color = QColor(0x1b, 0x7a, 0x2e);
        bold = true;
    } else if (employer.contains(piType))
        color = QColor(Qt::black);
}

// This constructor and those below only replace the window title the base constructor set; the
// item columns follow from the data sets of the processor the form is given.
TDF_PayrollSummary2_Wages::TDF_PayrollSummary2_Wages(QWidget* owner) : TDF_PayrollSummary2(owner) { setWindowTitle(LoadResString(rc_WagesSummary)); }
TDF_PayrollSummary2_Allowance::TDF_PayrollSummary2_Allowance(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_AllowanceSummary));
}
TDF_PayrollSummary2_Overtime::TDF_PayrollSummary2_Overtime(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_OvertimeSummary));
}
TDF_PayrollSummary2_Commission::TDF_PayrollSummary2_Commission(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_CommissionSummary));
}
TDF_PayrollSummary2_Claim::TDF_PayrollSummary2_Claim(QWidget* owner) : TDF_PayrollSummary2(owner) { setWindowTitle(LoadResString(rc_ClaimSummary)); }
TDF_PayrollSummary2_PaidLeave::TDF_PayrollSummary2_PaidLeave(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_PaidLeaveSummary));
}
TDF_PayrollSummary2_Deduction::TDF_PayrollSummary2_Deduction(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_DeductionSummary));
}
TDF_PayrollSummary2_UnpaidLeave::TDF_PayrollSummary2_UnpaidLeave(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_UnpaidLeaveSummary));
}
TDF_PayrollSummary2_TaxBenefit::TDF_PayrollSummary2_TaxBenefit(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_TaxBenefitSummary));
}
TDF_PayrollSummary2_TaxDeduction::TDF_PayrollSummary2_TaxDeduction(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_TaxDeductionSummary));
}
TDF_PayrollSummary2_Contribution::TDF_PayrollSummary2_Contribution(QWidget* owner) : TDF_PayrollSummary2(owner)
{
    setWindowTitle(LoadResString(rc_ContributionSummary));
}

TVisitor_PayrollSummary2::TVisitor_PayrollSummary2(TGridView* grid, QString source, QStringList negated)
    : FGrid(grid)
    , FSource(std::move(source))
    , FNegated(std::move(negated))
{
}

// Puts narrowed "Main", "Header", "PIType" and "PICode" data sets into the processor's items, with
// the groups and items on screen; the item fields are named C1, C2 and so on in screen order. With
// no model in the grid the data items stay as they were.
void TVisitor_PayrollSummary2::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    const TGridModel* model = FGrid->Model();
    if (!model)
        return;
    TDataItems& items = processor->GetDataItems();
    // Read from the suffixed data set and written to the plain "Main", so, given a suffix, a
    // second print starts from the full rows again and not from the narrowed ones.
    const IMemDataSetPtr source = items.Get(QStringLiteral("Main") + FSource);
    QStringList groups;
    for (const QString& field : TPayrollSummaryDF::GroupFields()) {
        const int column = model->ColumnOf(field);
        if (column >= 0 && model->Column(column).Visible && source->FindField(field))
            groups << field;
    }
    const QStringList shown = SummaryShownItemFields(FGrid);

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const QString& g : groups)
        main->AddField(SummaryFieldDef(source, g, g));
    // With the groups Name and Branch shown and the items X and Y, Y dragged first, the fields are
    // Name, Branch, C1 (Y) and C2 (X).
    for (int i = 0; i < shown.size(); ++i)
        main->AddField(SummaryFieldDef(source, shown[i], QStringLiteral("C%1").arg(i + 1)));
    for (source->First(); !source->Eof(); source->Next()) {
        main->Append();
        for (const QString& g : groups) {
            const TVariant value = source->FieldByName(g)->AsVariant();
            // Codes are written through ShownCode, so a default code prints as none; a null goes
            // through untouched.
            main->SetValue(g, SummaryIsCodeGroup(g) && !value.IsNull() ? TVariant(ShownCode(value.AsString())) : value);
        }
        for (int i = 0; i < shown.size(); ++i) {
            const TVariant value = source->FieldByName(shown[i])->AsVariant();
            // A null stays null instead of becoming a zero. A Bcd value is negated as Bcd and any
            // other as Currency, so -150.00 is printed as 150.00.
            const bool turned = FNegated.contains(shown[i]) && !value.IsNull();
            main->SetValue(i + int(groups.size()),
                !turned ? value : value.GetKind() == TVariant::Kind::Bcd ? TVariant(-value.AsBcd()) : TVariant(-value.AsCurrency()));
        }
        main->Post();
    }
    source->First();
    main->First();

    // The captions are those on screen; types and codes those of the items.
    const auto oneRow = [&](const char* name, const std::function<TVariant(int i)>& value, const IMemDataSetPtr& like) {
        const IMemDataSetPtr ds = TMemDataSet::New(QLatin1String(name));
        for (int i = 0; i < shown.size(); ++i) {
            // With like, the field takes its type from there; without it, or where like lacks the
            // field, it becomes text of size 200.
            TFieldDef d = like ? SummaryFieldDef(like, shown[i], QStringLiteral("C%1").arg(i + 1)) : TFieldDef();
            if (!like || d.DataType == TFieldType::Unknown) {
                d.Name = QStringLiteral("C%1").arg(i + 1);
                d.DataType = TFieldType::String;
                d.Size = 200;
            }
            ds->AddField(d);
        }
        ds->Append();
        for (int i = 0; i < shown.size(); ++i)
            ds->SetValue(i, value(i));
        ds->Post();
        ds->First();
        items.Add(QLatin1String(name), ds);
    };
    oneRow("Header", [&](int i) { return TVariant(model->Column(model->ColumnOf(shown[i])).Title()); }, nullptr);
    for (const char* name : { "PIType", "PICode" }) {
        const IMemDataSetPtr from = items.Find(QLatin1String(name) + FSource);
        if (from)
            from->First();
        oneRow(name,
            [&](int i) {
                // A missing or empty source still gives a full row, with a null under each C
                // number, so the fields match the items of "Main".
                const IDSFieldPtr f = from && !from->Eof() ? from->FindField(shown[i]) : nullptr;
                return f ? f->AsVariant() : TVariant();
            },
            from);
    }
    // C1 stands for the same item in all four data sets, as they were all built from the one list
    // in shown; reading the grid anew for one of them could break that.
    items.Add(QStringLiteral("Main"), main);
}
