/*
 * Builds a grid page for one kind of pay item from the hooks its subclass overrides.
 * FormSetColumns assembles the column list, and FormSetModel then gives the model its row styling,
 * the grid its row editors, and the user-defined fields of those tables whose key column is
 * present. Rows dropped on the page come in through AppendByKeyField, which writes to the business
 * object behind the grid's model. The year-bound lookups share one year value with the page, so
 * setting the page's year reaches columns already built.
 */
#include "Payroll.Item.Page.h"

#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "App.Clock.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Delegate.h"
#include "Lookup.TableField.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.MY.PCBCategory.h"
#include "TimeMask.fm.h"
#include "TimeMask.h"

TPayrollItemPage::TPayrollItemPage(const char* objectName, const char* caption, QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QLatin1String(caption));
    resize(640, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    gv = new TGridView(this);
    gv->setObjectName(QStringLiteral("gv"));
    gv->SetColumnsFitWidth(true);
    gv->SetHeaderAlignment(Qt::AlignCenter);
    layout->addWidget(gv);
    // The pay sheet and the transaction grid both take employees dropped
    // from the employee list onto the grid.
    new TDragDropTarget(this, gv);
}

TPayrollItemPage::~TPayrollItemPage() = default;

QStringList TPayrollItemPage::TaxCategories()
{
    // The order is fixed: entry 0 is the single category, 1 to 11 are the married ones with the
    // wife at home and 0 to 10 children, 12 to 22 the same with her working, 23 in all.
    QStringList codes { TPCBCategory::GetTaxCategory(QStringLiteral("M"), QStringLiteral("S"), Currency(), false) };
    for (const bool spouseWorking : { false, true })
        for (int children = 0; children <= 10; ++children)
            codes << TPCBCategory::GetTaxCategory(QStringLiteral("M"), QStringLiteral("M"), Currency::FromUnits(children), spouseWorking);
    return codes;
}

const IValueIntegerPtr& TPayrollItemPage::YearValue() const
{
    // Made at the first request and kept from then on. FYearFromZero is read only here, so
    // SetYearStartsAtZero has to run before anything asks for the year, building a year lookup
    // column included; a later call changes nothing.
    if (!FYear)
        FYear = TValueInteger::New(FYearFromZero ? 0 : TAppSession::WorkingDate().Year());
    return FYear;
}

TGridColumn TPayrollItemPage::Column(const char* field, const char* caption, bool visible)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Visible = visible;
    return c;
}

const QStringList& TPayrollItemPage::AllFlags()
{
    static const QStringList kFlags { "EPF", "SOCSO", "PCB", "PA", "EIS", "OT", "EA", "HRDF" };
    return kFlags;
}

TGridColumn TPayrollItemPage::FlagColumn(const QString& flag)
{
    TGridColumn c;
    c.FieldName = flag;
    // The flags' headers stay blank but for the PCB of additional pay.
    c.Caption = flag == QLatin1String("PA") ? QStringLiteral("PCB (A)") : QString(QLatin1Char(' '));
    c.Visible = false;
    c.Width = 20;
    return c;
}

TGridColumn TPayrollItemPage::LookupColumn(const char* field, const char* caption, const char* lookup, bool visible)
{
    TGridColumn c = Column(field, caption, visible);
    // With no company open the column is still returned, but without a lookup editor.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        c.Editor = NewLookupEditorFactory(QLatin1String(lookup), broker);
    return c;
}

TGridColumn TPayrollItemPage::YearLookupColumn(const char* field, const char* caption, const char* lookup, bool visible)
{
    TGridColumn c = Column(field, caption, visible);
    // The year is read each time the lookup drops down, so a year set later
    // changes what it lists without the column bound again.
    const IValueIntegerPtr year = YearValue();
    // The function holds the year value and not the page. It replaces the lookup's whole parameter
    // list, so the lookup has to take the year as its one parameter.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        c.Editor = NewLookupEditorFactory(QLatin1String(lookup), broker,
            [year](ILookupProp& prop, const QModelIndex&) { prop.Params() = { TVariant(year->GetValue()) }; });
    return c;
}

TGridColumn TPayrollItemPage::ChoiceColumn(const char* field, const char* caption, const std::vector<TGridChoice>& choices, bool visible)
{
    TGridColumn c = Column(field, caption, visible);
    c.EditorName = kGridEditor_ImageCombo;
    c.Choices = choices;
    return c;
}

void TPayrollItemPage::PayrollValueFormat(TGridColumn& column)
{
    if (const auto options = TAppOptions::Current())
        column.DisplayFormat = options->GetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"));
}

void TPayrollItemPage::CountFormat(TGridColumn& column)
{
    // Three sections, for positive, negative and zero: 0.5 shows as 0.5, 1234.5 as 1,234.5, and 0
    // as a dash.
    column.DisplayFormat = QStringLiteral(",0.####;-,0.####;-");
}

TGridColumns TPayrollItemPage::FormSetColumns()
{
    TGridColumns cs;
    // A kind with its own columns gets none of the shared ones, so no amount, flags or time unless
    // it lists them itself. The last touches below apply to both cases.
    if (OwnColumns())
        cs = KindColumns();
    else {
        cs = {
            Column("EntryDate", "Entry Date", false),
            Column("TransDate", "Trans Date"),
            Column("PostDate", "Post Date"),
            LookupColumn("EMPLOYEE", "Employee", "Employee.Active.LP"),
            LookupColumn("PROJECT", "Project", "Project.LP", false),
            LookupColumn("JOB", "Job", "Job.LP", false),
            LookupColumn("TASK", "Task", "Task.LP", false),
        };
        for (TGridColumn& c : KindColumns())
            cs.push_back(std::move(c));
        TGridColumn amount = Column("AMOUNT", "Amount", AmountShown());
        amount.Footer = TGridFooterKind::Sum;
        PayrollValueFormat(amount);
        cs.push_back(amount);
        // CustomFlags is asked only when Flags says Custom; a kind that overrides CustomFlags
        // alone still shows the full set.
        const QStringList flags = Flags() == TFlags::All ? AllFlags() : Flags() == TFlags::None ? QStringList() : CustomFlags();
        for (const QString& flag : flags)
            cs.push_back(FlagColumn(flag));
        TGridColumn status = Column("UpdateStatus", "Update Status", false);
        status.Customisable = false;
        cs.push_back(status);
        if (HasTime()) {
            TGridColumn time = Column("TimeInMinute", "Time (h:mm)", false);
            time.EditorName = kGridEditor_Minutes;
            time.Text = &TMinutesText::OfCell;
            time.Footer = TGridFooterKind::Sum;
            cs.push_back(time);
        }
    }
    // Runs before the loop below, so a column the kind adds or renames here also gets its count
    // footer or its code text.
    AdjustColumns(cs);
    for (TGridColumn& c : cs) {
        // Compared without regard to case. The count replaces a footer set earlier, so a kind that
        // counts by AMOUNT would lose the sum there. For CODE, a text function the kind has set
        // itself is kept.
        if (c.FieldName.compare(CountField(), Qt::CaseInsensitive) == 0)
            c.Footer = TGridFooterKind::Count;
        // The default item (the basic wages) is read by its description.
        if (c.FieldName.compare(QLatin1String("CODE"), Qt::CaseInsensitive) == 0 && !c.Text)
            c.Text = ShownCodeText;
    }
    return cs;
}

void TPayrollItemPage::FormSetModel(TGridModel& model)
{
    model.SetCellStyler([this](const TGridModel& m, int row, int, TGridCellStyle& style) { StyleRow(m, row, style); });
    // The grid is asked for its model at each call, so the row and column are read from the model
    // it shows at that moment.
    gv->SetRowEditor([this](const QModelIndex& cell) -> IGridEditorFactoryPtr {
        const TGridModel* m = gv->Model();
        if (!m || !cell.isValid())
            return nullptr;
        return RowEditor(*m, cell.row(), m->Column(cell.column()).FieldName);
    });
    // The user-defined fields of the tables the codes name, beside their
    // columns, for the user to show.
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // The styling and row editors above are set in any case; only the user-defined fields need an
    // open company.
    if (!broker)
        return;
    std::vector<std::pair<QString, QString>> tables { { QStringLiteral("Employee"), QStringLiteral("EMPLOYEE") },
        { QStringLiteral("Project"), QStringLiteral("PROJECT") }, { QStringLiteral("Job"), QStringLiteral("JOB") },
        { QStringLiteral("Task"), QStringLiteral("TASK") } };
    if (!CodeTable().isEmpty())
        tables.emplace_back(CodeTable(), QStringLiteral("CODE"));
    // Each table adds its columns to those before it; the grid lays out the
    // last ones only.
    const TGridModel::TColumnsHold hold(model);
    // A table is passed over when the page lacks its key column, as a kind with its own columns
    // may, or when the catalog has no creator for it.
    for (const auto& [table, key] : tables)
        if (model.ColumnOf(key) >= 0)
            if (const ICreateColumnsPtr creator = TCreateColumns_TableField_Factory_Catalog::New(table, key))
                creator->Apply(*gv);
}

void TPayrollItemPage::AppendByKeyField(const QString& keyField, const QStringList& values)
{
    auto* model = dynamic_cast<TBOGridModel*>(gv->Model());
    // Only a model over a business object can take dropped rows; with another model, a read-only
    // one or an empty drop, nothing happens.
    if (!model || model->ReadOnly() || values.isEmpty())
        return;
    const IBOPtr& bo = model->BO();
    // An edit still open is posted before the cursor moves to a new row. If it cannot be posted,
    // no row is added at all.
    if (!model->PostEdit())
        return;
    const auto cursor = Supports<IDataStoreController>(bo);
    if (!cursor)
        return;
    // Each value gets a row and a post of its own, and this loop does not look for repeats: three
    // values with one given twice still make three appends. The grid is refreshed once, after the
    // last.
    for (const QString& value : values) {
        cursor->Append();
        bo->SetFieldValue(keyField, TVariant(value));
        cursor->Post();
    }
    model->Refresh();
}
