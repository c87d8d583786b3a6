/*
 * Implements the parameter and data screens of the HR reports. A parameter form starts with
 * default dates, may have them and the employees replaced by opening values or dropped codes, and
 * finally turns its widgets into named values in GetDataParams. The data form receives the
 * processor, builds a grid model over its Main rows and, where a detail grid exists, rebuilds that
 * grid whenever the current row changes. The grids do not own their models: each model is detached
 * from its grid before it is deleted. The concrete reports at the end only supply lookups, sort
 * fields, columns and default dates.
 */
#include "HR.Report.Forms.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>

#include "App.Session.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"
#include "Options.h"
#include "Values.h"

namespace {
// Used both to write and to read the date edits, so that a date shown by the form parses back. It
// is read once at start-up; a later change of the display format does not reach it.
const QString kHRReportDate = TDisplayFormat::Date();

ILookupPropPtr HRReportLookupOf(const char* key)
{
    // A lookup that cannot be created yields null, and the form then opens with that edit left
    // without a list instead of failing altogether.
    try {
        return TLookupFactory::NewLP(QLatin1String(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}

TDateTime HRReportDateOf(const QLineEdit* edit)
{
    // Text that does not match the format, an empty edit included, gives a default-constructed
    // TDateTime and no error.
    const QDate d = QDate::fromString(edit->text().trimmed(), kHRReportDate);
    return d.isValid() ? TDateTime::FromDate(d) : TDateTime();
}

// Each row holds the label, the widget's object name, the lookup key and the parameter name. The
// order decides both the place on the form and the order of the parameters, and
// HistoryListingLookups depends on it by index.
const std::vector<THRReportLookup> kHRReportGroupingLookups {
    { "Employee", "HR_Employee", "Employee.LP", "Employee" }, { "Branch", "HR_Branch", "Branch.LP", "Branch" },
    { "Department", "HR_Department", "Department.LP", "Department" }, { "Category", "HR_Category", "Category.LP", "Category" },
    { "Group", "HR_Group", "Group.LP", "Group" }, { "Project", "HR_Project", "Project.LP", "Project" }, { "Job", "HR_Job", "Job.LP", "Job" },
    { "Task", "HR_Task", "Task.LP", "Task" },
};

// What a repayment really left owing is drawn blue; a discrepancy green,
// red while the actual repayments fall behind.
void HRReportStyleCell(const TGridModel& model, int row, int column, TGridCellStyle& style)
{
    // Goes by field name and not by column position, so moved or hidden columns keep their colours
    // and both grids can share this function.
    const QString field = model.Column(column).FieldName;
    if (field.compare(QLatin1String("ActualBal"), Qt::CaseInsensitive) == 0)
        style.Foreground = QColor(0, 0, 192);
    else if (field.compare(QLatin1String("Discrepancy"), Qt::CaseInsensitive) == 0) {
        // Only an amount below zero is red: -5 is red, while 0 and a null value are green.
        const TVariant v = model.Value(row, column);
        style.Foreground = !v.IsNull() && v.AsCurrency() < Currency() ? QColor(192, 0, 0) : QColor(0, 128, 0);
    }
}

// Report columns are read-only; a footer has to be asked for.
TGridColumn HRReportColumn(const char* field, const char* caption, bool visible = true, TGridFooterKind footer = TGridFooterKind::None)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Visible = visible;
    c.ReadOnly = true;
    c.Footer = footer;
    return c;
}
TGridColumn HRReportCheckColumn(const char* field, const char* caption)
{
    TGridColumn c = HRReportColumn(field, caption);
    c.EditorName = kGridEditor_Check;
    return c;
}
} // namespace

// Builds the form from top to bottom: the dates in row 0, the lookups in two blocks beneath, then
// the sort list. The order of lookups and sorts is the order on screen.
THRReportParamForm::THRReportParamForm(QWidget* owner, const QString& formClass, const QString& caption, bool withDateBox,
    const std::vector<THRReportLookup>& lookups, const std::vector<THRReportSort>& sorts, TDateTime from, TDateTime to)
    : QWidget(owner)
{
    setWindowTitle(caption);
    // Without a broker the lookup edits are still created, but no lookup is attached to them.
    const auto broker = TAppSession::Broker();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    // Columns 0 and 2 hold the labels and 1 and 3 the edits, so only the edits grow with the
    // window.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    const auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto* dates = new QHBoxLayout();
    FFrom = new QLineEdit(from.ToDate().toString(kHRReportDate), this);
    FFrom->setObjectName(QStringLiteral("edDateFrom"));
    FTo = new QLineEdit(to.ToDate().toString(kHRReportDate), this);
    FTo->setObjectName(QStringLiteral("edDateTo"));
    for (QLineEdit* e : { FFrom, FTo })
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    dates->addWidget(FFrom);
    dates->addWidget(new QLabel(QStringLiteral("to"), this));
    dates->addWidget(FTo);
    dates->addStretch(1);
    // Without the box FDateBox stays null, which is how GetDataParams knows to leave out
    // SelectDate.
    if (withDateBox) {
        FDateBox = new QCheckBox(QStringLiteral("Date"), this);
        FDateBox->setObjectName(QStringLiteral("cbDate"));
        // Ticked before the handler is connected; the edits are enabled from the start, so both
        // already agree.
        FDateBox->setChecked(true);
        connect(FDateBox, &QCheckBox::toggled, this, [this](bool on) {
            FFrom->setEnabled(on);
            FTo->setEnabled(on);
        });
        grid->addWidget(FDateBox, 0, 0, Qt::AlignRight);
    } else
        grid->addWidget(label(QStringLiteral("Date:")), 0, 0);
    grid->addLayout(dates, 0, 1);
    int i = 0;
    // Rounds up so that the left block takes the odd one: eight lookups give 4 per block, nine
    // give 5. With no lookups this is 0, but the loop that divides by it does not run then.
    const int perColumn = int((lookups.size() + 1) / 2);
    for (const auto& l : lookups) {
        auto* edit = new TMultiLookupEdit(this);
        edit->setObjectName(QLatin1String(l.Component));
        if (broker)
            if (const auto lp = HRReportLookupOf(l.LP))
                edit->SetLookup(lp, broker);
        // Fills the left block downwards, then the right one. With nine lookups, number 4 goes to
        // row 5, column 0, and number 5 to row 1, column 2.
        const int row = 1 + i % perColumn, column = i / perColumn * 2;
        grid->addWidget(label(QLatin1String(l.Placeholder) + u':'), row, column);
        grid->addWidget(edit, row, column + 1);
        // Remembers the parameter name beside its edit; GetDataParams walks this list and does not
        // search the widgets again.
        FLookups.emplace_back(QLatin1String(l.Param), edit);
        ++i;
    }
    FSortBy = new QListWidget(this);
    FSortBy->setObjectName(QStringLiteral("SortBy"));
    // The user drags the entries into order, and that order becomes the order of the sort keys.
    FSortBy->setDragDropMode(QAbstractItemView::InternalMove);
    for (const auto& s : sorts) {
        auto* item = new QListWidgetItem(QLatin1String(s.Caption), FSortBy);
        // The caption is only for display; the field name that goes to the report travels in the
        // user data.
        item->setData(Qt::UserRole, QLatin1String(s.Name));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FSortBy->setFlow(QListView::TopToBottom);
    // Entries run downwards and wrap into a further column once the fixed height below is used up.
    FSortBy->setWrapping(true);
    FSortBy->setResizeMode(QListView::Adjust);
    FSortBy->setGridSize(QSize(FSortBy->fontMetrics().horizontalAdvance(QStringLiteral("Employee Name")) + 40, FSortBy->fontMetrics().height() + 6));
    // Room for four cells plus the frame: with a font height of 14 a cell is 20 high, which gives
    // 80, the frame and 6 more. The cell height must match the one in setGridSize.
    FSortBy->setFixedHeight(4 * (FSortBy->fontMetrics().height() + 6) + 2 * FSortBy->frameWidth() + 6);
    auto* sortLabel = label(QStringLiteral("Sort By:"));
    sortLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The first row below the lookups: row 5 for eight of them, row 6 for nine.
    grid->addWidget(sortLabel, 1 + perColumn, 0);
    grid->addWidget(FSortBy, 1 + perColumn, 1, 1, 3);
    // The drag-and-drop actions name the form after its class without the
    // leading T.
    setObjectName(formClass.mid(1));
    FDropTarget = new TDragDropTarget(this);
}

TMultiLookupEdit* THRReportParamForm::Lookup(const QString& componentName) const
{
    // Searches by object name, the Component of the lookup table, and not by parameter name.
    // Returns null for an unknown name.
    return findChild<TMultiLookupEdit*>(componentName);
}

// Adds codes to a selection and does not replace it, so several drops accumulate.
void THRReportParamForm::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    TMultiLookupEdit* edit = Lookup(lookupName);
    // An unknown name, or an edit that has no lookup form, is passed over silently.
    if (!edit || !edit->Form())
        return;
    // An empty list is loaded before the codes are set.
    if (edit->Form()->Model()->rowCount() == 0)
        edit->Refresh();
    // Codes already chosen stay in front and duplicates are dropped: A and B selected plus B and C
    // given makes A, B, C.
    QStringList selection = edit->Values();
    for (const QString& code : values)
        if (!selection.contains(code))
            selection << code;
    edit->SetValues(selection);
}

void THRReportParamForm::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    // Only names that are present change anything; the dates set by the constructor stand
    // otherwise.
    if (!values)
        return;
    if (values->Contains(QStringLiteral("DateFrom")))
        FFrom->setText(values->Get(QStringLiteral("DateFrom"))->AsVariant().AsDateTime().ToDate().toString(kHRReportDate));
    if (values->Contains(QStringLiteral("DateTo")))
        FTo->setText(values->Get(QStringLiteral("DateTo"))->AsVariant().AsDateTime().ToDate().toString(kHRReportDate));
    // A value under this name that is not a list is ignored. The codes go through SetLookupValue
    // and therefore join whatever is already selected.
    if (values->Contains(QStringLiteral("Employee")))
        if (const auto list = std::dynamic_pointer_cast<IValueList>(values->Get(QStringLiteral("Employee")))) {
            QStringList codes;
            for (int i = 0; i < list->Count(); ++i)
                codes << list->Get(i)->AsVariant().AsString();
            SetLookupValue(QStringLiteral("HR_Employee"), codes);
        }
}

// Collects the parameters in a fixed order: the date switch if there is one, both dates, one list
// per lookup, then the sort.
std::vector<std::pair<QString, IValuePtr>> THRReportParamForm::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    if (FDateBox)
        params.emplace_back(QStringLiteral("SelectDate"), TValueBoolean::New(FDateBox->isChecked()));
    // The dates are handed over even while the box is unticked; SelectDate alone tells that they
    // are switched off.
    params.emplace_back(QStringLiteral("DateFrom"), TValueDate::New(HRReportDateOf(FFrom)));
    params.emplace_back(QStringLiteral("DateTo"), TValueDate::New(HRReportDateOf(FTo)));
    for (const auto& [name, edit] : FLookups) {
        // A lookup with nothing selected still yields its parameter, with an empty list.
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
    // Walks the list as it stands on screen, so dragging decides the priority. With Branch above
    // Name and both ticked the result is "Branch;Name"; unticked entries are left out.
    QStringList sort;
    for (int i = 0; i < FSortBy->count(); ++i)
        if (FSortBy->item(i)->checkState() == Qt::Checked)
            sort << FSortBy->item(i)->data(Qt::UserRole).toString();
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(sort.join(u';')));
    return params;
}

THRReportDataForm::THRReportDataForm(QWidget* owner, const QString& formClass, const QString& caption, std::vector<TGridColumn> columns, bool withDetail)
    : QWidget(owner)
    , FColumns(std::move(columns))
{
    setObjectName(formClass.mid(1));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetColumnsFitWidth(true);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    // Without a detail grid FDetail stays null, and ShowDetailOf returns at once.
    if (!withDetail) {
        layout->addWidget(FGrid);
        return;
    }
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(FGrid);
    FDetail = new TGridView(split);
    FDetail->setObjectName(QStringLiteral("gvDetail"));
    FDetail->SetColumnsFitWidth(true);
    FDetail->SetHeaderAlignment(Qt::AlignCenter);
    split->addWidget(FDetail);
    layout->addWidget(split);
}

// The models have no parent, so this class deletes them. The grids are children that live until
// the QWidget destructor, hence each is detached from its model first.
THRReportDataForm::~THRReportDataForm()
{
    FGrid->SetModel(nullptr);
    delete FModel;
    if (FDetail)
        FDetail->SetModel(nullptr);
    delete FDetailModel;
}

void THRReportDataForm::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // Kept because ShowDetailOf fetches the Detail rows from it at each change of row.
    FProcessor = processor;
    // The grid must let go of the old model before it is deleted, as this method may run again
    // with another processor.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = nullptr;
    // With no processor or no Main item the main grid is left without a model.
    const IMemDataSetPtr main = processor ? processor->GetDataItems().Find(QStringLiteral("Main")) : nullptr;
    if (!main)
        return;
    FModel = new TDataSetGridModel(main);
    // The configured columns come first and in their given order; those whose field the processor
    // does not deliver are skipped.
    TGridColumns columns;
    for (const auto& c : FColumns)
        if (main->FindField(c.FieldName))
            columns.push_back(c);
    // The processor's further fields, for the user to show.
    for (const auto& def : main->FieldDefs())
        if (std::none_of(columns.begin(), columns.end(), [&](const TGridColumn& c) { return c.FieldName.compare(def.Name, Qt::CaseInsensitive) == 0; })) {
            // Reached for a field that no column above covers, compared without regard to case. It
            // is added hidden and read-only.
            TGridColumn c;
            c.FieldName = def.Name;
            c.Visible = false;
            c.ReadOnly = true;
            columns.push_back(c);
        }
    FModel->SetColumns(columns);
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
    FModel->SetCellStyler(&HRReportStyleCell);
    if (FDetail) {
        // Connected after SetModel because a Qt view receives a new selection model with each new
        // model; a connection made earlier would listen to the old one.
        connect(FGrid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowDetailOf(current.isValid() ? current.row() : -1); });
        // Fills the detail for the first row right away, without waiting for a change of row; -1
        // stands for an empty list.
        ShowDetailOf(FModel->RowCount() > 0 ? 0 : -1);
    }
}

// Takes a row of the main grid and rebuilds the detail grid for it. A negative row clears the
// detail.
void THRReportDataForm::ShowDetailOf(int row)
{
    if (!FDetail)
        return;
    // Clearing comes before the checks below, so an early return leaves an empty grid and not the
    // previous loan's rows.
    FDetail->SetModel(nullptr);
    delete FDetailModel;
    FDetailModel = nullptr;
    const IMemDataSetPtr detail = FProcessor ? FProcessor->GetDataItems().Find(QStringLiteral("Detail")) : nullptr;
    if (!detail || row < 0 || !FModel)
        return;
    // The detail follows the main rows' current record.
    FModel->Rows()->SetRecNo(FModel->SourceRow(row));
    // Created after the main record has been moved, so that it reads the rows of the loan in
    // focus. SourceRow translates the grid's row into the dataset's row.
    FDetailModel = new TDataSetGridModel(detail);
    TGridColumns columns;
    // Only fields the processor delivers become columns. Names ending in CR, here SchCR and
    // ActualCR, are summed in the footer; the balances are not.
    for (const auto& [field, caption] : { std::pair { "TransDate", "Date" }, std::pair { "SchCR", "Schedule Repayment" }, std::pair { "ActualCR", "Actual Repayment" },
             std::pair { "SchBal", "Schedule Balance" }, std::pair { "ActualBal", "Actual Balance" }, std::pair { "Discrepancy", "Discrepancy" } })
        if (detail->FindField(QLatin1String(field)))
            columns.push_back(HRReportColumn(field, caption, true, QLatin1String(field).endsWith(QLatin1String("CR")) ? TGridFooterKind::Sum : TGridFooterKind::None));
    // The first column present shows the row count, replacing any footer it was given.
    if (!columns.empty())
        columns.front().Footer = TGridFooterKind::Count;
    FDetailModel->SetColumns(columns);
    FDetailModel->SetReadOnly(true);
    FDetail->SetModel(FDetailModel);
    FDetailModel->SetCellStyler(&HRReportStyleCell);
}

// Covers the whole year of the working date by default, 1 January to 31 December, without a box to
// switch the dates off.
TPF_Loan_Repayment_History::TPF_Loan_Repayment_History(QWidget* owner)
    : THRReportParamForm(owner, QStringLiteral("TPF_Loan_Repayment_History"), QStringLiteral("Loan Repayment History"), false, kHRReportGroupingLookups,
        { { "Code", "Employee" }, { "Name", "Employee Name" }, { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "HR Group" },
            { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" } },
        TDateTime::EncodeDate(TAppSession::WorkingDate().Year(), 1, 1), TDateTime::EncodeDate(TAppSession::WorkingDate().Year(), 12, 31))
{
}

// The last argument asks for the detail grid. _RECNO_ is configured but starts hidden.
TDF_Loan_Repayment_History::TDF_Loan_Repayment_History(QWidget* owner)
    : THRReportDataForm(owner, QStringLiteral("TDF_Loan_Repayment_History"), QStringLiteral("Repayment History"),
        { HRReportColumn("DocDate", "Date"), HRReportColumn("DocNo", "Doc No.", true, TGridFooterKind::Count), HRReportColumn("Code", "Code"),
            HRReportColumn("Description", "Description"), HRReportColumn("SchBal", "Schedule Balance", true, TGridFooterKind::Sum),
            HRReportColumn("ActualBal", "Actual Balance", true, TGridFooterKind::Sum), HRReportCheckColumn("IsActive", "Active"), HRReportColumn("_RECNO_", "RecNo", false) },
        true)
{
}

namespace {
std::vector<THRReportLookup> HistoryListingLookups()
{
    // History type goes in front, which moves every grouping lookup up by one index.
    std::vector<THRReportLookup> lookups { { "History Type", "HR_HistoryType", "History.Type.LP", "HistoryType" } };
    for (const auto& l : kHRReportGroupingLookups)
        lookups.push_back(l);
    // The listing's order: history type, employee, branch, department,
    // group, category, project, job, task.
    std::swap(lookups[4], lookups[5]);
    return lookups;
}

// Takes the length of the month from the calendar, so a date in February of a leap year gives the
// 29th.
TDateTime HRMonthEnd(TDateTime d)
{
    return TDateTime::EncodeDate(d.Year(), d.Month(), d.ToDate().daysInMonth());
}
} // namespace

// Defaults to the month of the working date, from the first to the last day, and has the box that
// switches the dates off.
TPF_HistoryListing::TPF_HistoryListing(QWidget* owner)
    : THRReportParamForm(owner, QStringLiteral("TPF_HistoryListing"), QStringLiteral("History Listing"), true, HistoryListingLookups(),
        { { "PostDate", "Date" }, { "Employee", "Employee" }, { "Name", "Employee Name" }, { "Branch", "Branch" }, { "Department", "Department" },
            { "HRGroup", "HR Group" }, { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" } },
        TDateTime::EncodeDate(TAppSession::WorkingDate().Year(), TAppSession::WorkingDate().Month(), 1), HRMonthEnd(TAppSession::WorkingDate()))
{
}

// The organisation codes from Branch to Task start hidden; there is no detail grid, so the main
// grid fills the form.
TDF_HistoryListing::TDF_HistoryListing(QWidget* owner)
    : THRReportDataForm(owner, QStringLiteral("TDF_HistoryListing"), QStringLiteral("History Listing"),
        { HRReportColumn("Employee", "Employee", true, TGridFooterKind::Count), HRReportColumn("Name", "Name"), HRReportColumn("Branch", "Branch", false),
            HRReportColumn("Department", "Department", false), HRReportColumn("HRGroup", "HR Group", false), HRReportColumn("Category", "Category", false),
            HRReportColumn("Project", "Project", false), HRReportColumn("Job", "Job", false), HRReportColumn("Task", "Task", false),
            HRReportColumn("PostDate", "Post Date"), HRReportColumn("HistoryType", "History Type"), HRReportColumn("Description", "Description") },
        false)
{
}
