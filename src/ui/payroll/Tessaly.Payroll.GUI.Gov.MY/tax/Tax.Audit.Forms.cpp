/*
 * Builds the parameter and data forms of two yearly appendices, Lampiran 2 and Lampiran B, along
 * with column helpers for the tax screens. Visit_DataProcessor hands a data form its processor,
 * fills the employee grid and hooks that grid's focus. Moving the focus sets the record position
 * of the processor's "Main" dataset, after which "Payroll" and "Detail" are read as that
 * employee's rows, copied, and shown on the right. That position is shared state: the Lampiran 2
 * export puts it back after it has read the employees. The forms own their models, so a grid must
 * let go of a model before it is deleted.
 */
#include "Tax.Audit.Forms.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Contrib.Fill.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Export.Save.h"
#include "Format.h"
#include "Exact.h"
#include "Grid.Editors.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.Tax.Return.Columns.h"
#include "Report.Dialogs.h"
#include "Report.Window.h"
#include "Splitter.h"
#include "Tax.Lampiran2.LHDN.h"

TGridColumn TaxAmountColumn(const QString& field, const QString& caption)
{
    TGridColumn c;
    c.FieldName = field;
    c.Caption = caption;
    c.ReadOnly = true;
    c.NullAsZero = true;
    c.Footer = TGridFooterKind::Sum;
    // The options object may be missing and the setting may be empty. Both leave DisplayFormat
    // empty, so the single check below supplies the standard amount format for either case.
    const auto options = TAppOptions::Current();
    c.DisplayFormat = options ? options->GetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat")) : QString();
    if (c.DisplayFormat.isEmpty())
        c.DisplayFormat = TDisplayFormat::Amount();
    return c;
}

// Builds on TaxAmountColumn and replaces just the displayed text: a stored -120.50 reads as
// 120.50, while the field's value stays negative. The sign is turned, not dropped, so a positive
// entry among the deductions reads as a negative one.
TGridColumn TaxDeductionColumn(const QString& field, const QString& caption)
{
    TGridColumn c = TaxAmountColumn(field, caption);
    const QString format = c.DisplayFormat;
    // The format is captured by value because the column, with this function in it, outlives the
    // local variable. A null becomes a zero Currency before the sign is turned.
    c.Text = [format](const TVariant& v) { return FormatFloat(format, -Exact(v.IsNull() ? Currency() : v.AsCurrency())); };
    return c;
}

// Call this after the form has set its own columns, since a field counts as missing when the model
// has no column for it at that moment. The additions collect in a copy of the list and go back in
// one SetColumns call, so the model is not changed while its fields are walked.
void TaxFurtherColumns(TDataSetGridModel& model)
{
    TGridColumns columns = model.Columns();
    for (const TFieldDef& def : model.Rows()->FieldDefs()) {
        if (model.ColumnOf(def.Name) >= 0)
            continue;
        TGridColumn c;
        c.FieldName = def.Name;
        c.Caption = def.Name;
        c.Visible = false;
        c.ReadOnly = true;
        columns.push_back(c);
    }
    model.SetColumns(columns);
}

namespace {
// Indexed by month number less one: month 1 is "Jan" at index 0 and month 12 is "Dec" at index 11.
const char* const kAuditMonths[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

TGridColumn AuditColumn(const char* field, const char* caption, bool visible = true)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Visible = visible;
    c.ReadOnly = true;
    return c;
}

TGridView* AuditGrid(QWidget* parent, const char* name)
{
    auto* g = new TGridView(parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

// A whole number or one with its decimals as they are, without trailing
// zeros ("2", "2.5").
QString AuditPlainNumber(const TVariant& value)
{
    QString text = value.AsCurrency().ToString(4);
    // Zeros are cut only behind a decimal point, otherwise "10" would shrink to "1". With
    // decimals, "2.5000" ends as "2.5", and "2.0000" passes through "2." to "2".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

// A month or total of Lampiran 2 as its files state it: the amount without
// its sign (the payroll keeps the deductions negative).
TGridColumn AuditStatedColumn(const QString& field, const QString& caption)
{
    // Takes the absolute value where TaxDeductionColumn turns the sign, because one month column
    // here holds wages and deductions in different rows: 3000 stays 3000 and -120 reads as 120.
    TGridColumn c = TaxAmountColumn(field, caption);
    const QString format = c.DisplayFormat;
    c.Text = [format](const TVariant& v) { return FormatFloat(format, Exact(v.IsNull() ? Currency() : v.AsCurrency()).Abs()); };
    return c;
}

// Shows a model in a grid, the grid's old model gone.
template <class TModel>
void AuditShow(TGridView* grid, TModel*& model, TModel* next)
{
    // The grid is detached first so that it never holds a deleted model. The pointer is taken by
    // reference, so the form's own member moves on to the new model, which the form then owns.
    grid->SetModel(nullptr);
    delete model;
    model = next;
    grid->SetModel(model);
}

// Follows the focused row of a grid whose model is shown.
template <class TForm>
void AuditFollowFocus(TGridView* grid, TForm* form, void (TForm::*show)(int))
{
    // The connection belongs to the selection model the table has now, and a Qt view gets a new
    // one with each model. So this has to be called again after every SetModel that shows a model,
    // and never while the grid has none. The row passed on is the grid's row, which the show
    // methods translate with SourceRow; an invalid index becomes -1, their value for "none".
    QObject::connect(grid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, form,
        [form, show](const QModelIndex& current) { TDialogs::Guard([&] { (form->*show)(current.isValid() ? current.row() : -1); }); });
}
} // namespace

// ---------------------------------------------------------------- Lampiran 2

TPF_Tax_Lampiran2::TPF_Tax_Lampiran2(QWidget* owner)
    : TTaxYearPF(owner, QStringLiteral("Income Tax Lampiran 2"))
{
    setObjectName(QStringLiteral("PF_Tax_Lampiran2"));
}

const std::vector<TGridChoice>& TLampiran2PayrollModel::Calculators()
{
    // Built on the first call and kept, because data() searches this list each time it needs the
    // text of a calculator cell.
    static const std::vector<TGridChoice> choices = [] {
        std::vector<TGridChoice> out;
        for (const auto& [number, name] : TTaxReturnLayouts::STDCalculators())
            out.push_back({ TVariant(number), QLatin1String(name), QIcon() });
        return out;
    }();
    return choices;
}

int TLampiran2PayrollModel::Kind(int row) const
{
    // Zero is none of the kinds that data() treats specially, so rows of a dataset without "PISeq"
    // are shown like ordinary amounts.
    return HasField(QStringLiteral("PISeq")) ? Value(row, QStringLiteral("PISeq")).AsInteger() : 0;
}

// Recognises the month and total columns by field name. "m7" and "m12" pass; "mx" fails because
// its tail converts to 0, and "PICode" fails on its length. ShowEmployee must keep naming its
// month fields this way, or the special rows lose their display.
bool TLampiran2PayrollModel::IsMonthColumn(int column) const
{
    const QString field = Column(column).FieldName;
    return field.compare(QLatin1String("Total"), Qt::CaseInsensitive) == 0
        || (field.size() >= 2 && field.size() <= 3 && field[0].toLower() == u'm' && field.mid(1).toInt() >= 1);
}

QVariant TLampiran2PayrollModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !IsMonthColumn(index.column()))
        return TDataSetGridModel::data(index, role);
    // The kind belongs to the row, so one month column mixes displays: 101 and 102 are plain
    // numbers, 111 is a calculator's name, and 112 to 114 are ticks. Any other kind goes to the
    // base class and the column's own amount text.
    const int kind = Kind(index.row());
    const bool flag = kind >= 112 && kind <= 114;
    if (kind != 101 && kind != 102 && kind != 111 && !flag)
        return TDataSetGridModel::data(index, role);
    const TVariant value = Value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A flag shows its tick and no text beside it. An empty month returns blank here, before
        // the column's NullAsZero could turn it into a zero.
        if (value.IsNull() || flag)
            return QString();
        if (kind == 111) {
            // A number that is not in the list, such as 2, falls out of the loop and reads as
            // blank.
            for (const TGridChoice& c : Calculators())
                if (c.Value.AsInteger() == value.AsInteger())
                    return c.Text;
            return QString();
        }
        return AuditPlainNumber(value);
    case Qt::CheckStateRole:
        // An invalid variant tells Qt to draw no check box at all, which differs from an unticked
        // one. The form's row editor tests the same validity to find the tick cells, so the two
        // have to stay in step.
        if (!flag || value.IsNull())
            return QVariant();
        // Only the value 1 counts as ticked; 0 and any other number that is not null show an empty
        // box.
        return value.AsInteger() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return kind == 111 ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return TDataSetGridModel::data(index, role);
    }
}

TDF_Tax_Lampiran2::TDF_Tax_Lampiran2(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_Tax_Lampiran2"));
    setWindowTitle(QStringLiteral("Income Tax Lampiran 2"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(FPages, 1);

    gv = AuditGrid(this, "gv");
    auto* right = new QSplitter(Qt::Vertical, this);
    gvPayroll = AuditGrid(right, "gvPayroll");
    gvDetail = AuditGrid(right, "gvDetail");
    right->addWidget(gvPayroll);
    right->addWidget(gvDetail);
    // Extra height is shared three to one in favour of the pay rows over their lines.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 1);
    FSplitter = new TSplitterPresenter(gv, right, this, 260);
    FSplitter->setObjectName(QStringLiteral("tsPayroll"));
    FPages->addTab(FSplitter, QStringLiteral("Payroll"));
    gvChartAccount = AuditGrid(this, "gvChartAccount");
    gvChartAccount->SetColumnsFitWidth(true);
    FPages->addTab(gvChartAccount, QStringLiteral("Chart of Account"));

    auto* bottom = new QHBoxLayout();
    bottom->setContentsMargins(6, 4, 6, 6);
    bottom->addStretch(1);
    lbSaveToFile = new QLabel(QStringLiteral("<a href=\"save\">Save To File</a>"), this);
    lbSaveToFile->setObjectName(QStringLiteral("lbSaveToFile"));
    lbSaveToFile->setCursor(Qt::PointingHandCursor);
    bottom->addWidget(lbSaveToFile);
    v->addLayout(bottom);
    // SaveToFile reports its refusals by throwing, and an exception must not leave a Qt slot, so
    // the call runs inside Guard.
    connect(lbSaveToFile, &QLabel::linkActivated, this, [this] { TDialogs::Guard([this] { SaveToFile(); }); });

    // The STD calculator's row reads as a choice, the flags' rows as ticks
    // where the month holds one.
    const IGridEditorFactoryPtr check = TGridEditors::Find(kGridEditor_Check);
    // The editor is picked cell by cell because a single month column holds ticks, names and
    // amounts. FPayroll is null between two employees, and the first test covers a lookup that
    // comes in then.
    gvPayroll->SetRowEditor([this, check](const QModelIndex& cell) -> IGridEditorFactoryPtr {
        if (!FPayroll || !cell.isValid() || !cell.data(Qt::CheckStateRole).isValid())
            return nullptr;
        return check;
    });
}

// The models were created without a parent, so they are deleted here. The grids are child widgets
// that are destroyed after this body has run, which is why they have to drop their models first.
TDF_Tax_Lampiran2::~TDF_Tax_Lampiran2()
{
    ClearRight();
    gv->SetModel(nullptr);
    gvChartAccount->SetModel(nullptr);
    delete FMain;
    delete FChart;
}

// Empties the right side from the lines up to the rows. For each grid the order is detach, delete
// the model, then release the copied datasets the model reads. The pointers go back to null
// because ShowLines, the row editor and a later call of this method test or delete them.
void TDF_Tax_Lampiran2::ClearRight()
{
    gvDetail->SetModel(nullptr);
    delete FDetail;
    FDetail = nullptr;
    gvPayroll->SetModel(nullptr);
    delete FPayroll;
    FPayroll = nullptr;
    FPayrollRows.reset();
    FDetailRows.clear();
}

void TDF_Tax_Lampiran2::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The right side still shows copies taken from the previous processor, so it is emptied before
    // the new one takes over.
    ClearRight();
    FDataProcessor = processor;
    TDataItems& items = processor->GetDataItems();
    auto* main = new TDataSetGridModel(items.Get(QStringLiteral("Main")));
    TGridColumns columns { AuditColumn("Code", "Code", false), AuditColumn("Name", "Name"), AuditColumn("ICNo", "New IC / Passport", false),
        AuditColumn("DOB", "DOB", false), AuditColumn("Department", "Department", false), AuditColumn("JoinDate", "Join Date", false),
        AuditColumn("ResignDate", "Resign Date", false), AuditColumn("MaritalStatus", "Marital Status", false),
        AuditColumn("SpouseName", "Spouse Name", false), AuditColumn("SpouseICNo", "Spouse IC No", false),
        AuditColumn("SpouseWorking", "Spouse Working", false), AuditColumn("TC_1000", "Child Under The Age of 18 Years", false),
        AuditColumn("TC_1500", "Child of 18 Years & Above Studying Include Certificate", false),
        AuditColumn("TC_2000_2500",
            "Child of 18 Years & Above Studying In Diploma Level Onwards (In Malaysia) or Degree Level Onwards (Outside Malaysia)", false),
        AuditColumn("TC_3000", "Disabled Child", false),
        AuditColumn("TC_3500", "Disabled Child Studying In Diploma Level Onwards (In Malaysia) or Degree Level Onwards (Outside Malaysia)", false),
        AuditColumn("Children", "Children", false) };
    // Index 1 is "Name", the one column visible at first, so the count of employees is in sight
    // without the user adding columns.
    columns[1].Footer = TGridFooterKind::Count;
    main->SetColumns(columns);
    main->SetReadOnly(true);
    AuditShow(gv, FMain, main);
    gv->SetColumnsFitWidth(true);
    // Has to follow AuditShow, which has just given the grid a new model and with it a new
    // selection model.
    AuditFollowFocus(gv, this, &TDF_Tax_Lampiran2::ShowEmployee);

    auto* chart = new TDataSetGridModel(items.Get(QStringLiteral("ChartAccount")));
    TGridColumns chartColumns { AuditColumn("Code", "Code"), AuditColumn("Description", "Description"), AuditColumn("Category", "Category"),
        AuditColumn("PCB", "PCB") };
    chartColumns[0].Footer = TGridFooterKind::Count;
    chart->SetColumns(chartColumns);
    chart->SetReadOnly(true);
    AuditShow(gvChartAccount, FChart, chart);
    // Called directly so that the right side is filled even if setting the current row below
    // signals no change. If it does signal one, ShowEmployee runs again and rebuilds the same
    // rows. Without employees the -1 leaves the right side empty.
    ShowEmployee(FMain->RowCount() > 0 ? 0 : -1);
    if (FMain->RowCount() > 0)
        gv->SetCurrentRow(0);
}

// Fills the right side for one row of the employee grid. A row outside the grid, -1 included, only
// clears it.
void TDF_Tax_Lampiran2::ShowEmployee(int row)
{
    ClearRight();
    if (!FDataProcessor || !FMain || row < 0 || row >= FMain->RowCount())
        return;
    TDataItems& items = FDataProcessor->GetDataItems();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr payroll = items.Get(QStringLiteral("Payroll"));
    const IMemDataSetPtr detail = items.Get(QStringLiteral("Detail"));
    // The grid's row is translated to the dataset's row, as the two can differ. Setting the
    // position on "Main" must come before "Payroll" is read, because the loop below takes whatever
    // rows "Payroll" offers for the current employee.
    main->SetRecNo(FMain->SourceRow(row));
    // The employee's rows, then each row's lines (they follow the row).
    FPayrollRows = TMemDataSet::New(QStringLiteral("Payroll"));
    FPayrollRows->AddFields(payroll->FieldDefs());
    // Each step adds one pay row and one dataset of lines, copied while "Payroll" stands on that
    // row. The two lists therefore share an index: the third pay row has its lines at
    // FDetailRows[2], which is what ShowLines relies on. Skipping a row in one list alone would
    // shift the lines of all rows after it.
    for (payroll->First(); !payroll->Eof(); payroll->Next()) {
        FPayrollRows->AppendFrom(*payroll);
        FPayrollRows->Post();
        const IMemDataSetPtr lines = TMemDataSet::New(QStringLiteral("Detail"));
        lines->CopyFrom(*detail);
        lines->First();
        FDetailRows.push_back(lines);
    }
    FPayrollRows->First();
    FPayroll = new TLampiran2PayrollModel(FPayrollRows);
    TGridColumns columns { AuditColumn("PISeq", "Seq", false), AuditColumn("PICode", "Code"), AuditColumn("Description", "Description") };
    // The default wages' code "----" is no code a clerk reads: printed as
    // none too (code="true").
    columns[1].Text = ShownCodeText;
    columns[0].Customisable = false;
    // Month 1 gives field "m1" under "Jan", month 12 gives "m12" under "Dec".
    for (int m = 1; m <= 12; ++m)
        columns.push_back(AuditStatedColumn(QStringLiteral("m%1").arg(m), QLatin1String(kAuditMonths[m - 1])));
    columns.push_back(AuditStatedColumn(QStringLiteral("Total"), QStringLiteral("Total")));
    // Rows of different kinds add up to nothing.
    for (TGridColumn& c : columns)
        c.Footer = TGridFooterKind::None;
    FPayroll->SetColumns(columns);
    FPayroll->SetReadOnly(true);
    gvPayroll->SetModel(FPayroll);
    // Descriptions and calculator names read whole.
    gvPayroll->Table()->resizeColumnsToContents();
    AuditFollowFocus(gvPayroll, this, &TDF_Tax_Lampiran2::ShowLines);
    // The focus was hooked only after the model was set, so the first row's lines are shown by a
    // direct call instead of waiting for a signal.
    ShowLines(FPayroll->RowCount() > 0 ? 0 : -1);
}

void TDF_Tax_Lampiran2::ShowLines(int row)
{
    gvDetail->SetModel(nullptr);
    delete FDetail;
    FDetail = nullptr;
    if (!FPayroll || row < 0 || row >= FPayroll->RowCount())
        return;
    // FDetailRows follows the dataset's order, so the grid's row goes through SourceRow first: if
    // dataset row 4 is displayed on top, grid row 0 fetches entry 4. The at() call throws on an
    // index outside the list.
    const IMemDataSetPtr& lines = FDetailRows.at(size_t(FPayroll->SourceRow(row)));
    // The plain model is enough for the lines: their months show as amounts without a sign, with
    // no display by kind.
    FDetail = new TDataSetGridModel(lines);
    TGridColumns columns { AuditColumn("PICode", "Code", false), AuditColumn("Description", "Description") };
    columns[0].Customisable = false;
    for (int m = 1; m <= 12; ++m)
        columns.push_back(AuditStatedColumn(QStringLiteral("m%1").arg(m), QLatin1String(kAuditMonths[m - 1])));
    columns.push_back(AuditStatedColumn(QStringLiteral("Total"), QStringLiteral("Total")));
    // The lines of one row add up to the row: no footer of their own.
    for (TGridColumn& c : columns)
        c.Footer = TGridFooterKind::None;
    TGridColumn adjustment = AuditColumn("IsAdj", "Is Adjustment", false);
    adjustment.Customisable = false;
    columns.push_back(adjustment);
    FDetail->SetColumns(columns);
    FDetail->SetReadOnly(true);
    gvDetail->SetModel(FDetail);
    gvDetail->SetFooterVisible(false);
    gvDetail->Table()->resizeColumnsToContents();
}

QStringList TDF_Tax_Lampiran2::SaveToFile()
{
    // Saved without a Preview, as the monthly returns are: the window runs
    // for the values on screen first.
    TReportWindow::RunDataFormOf(this);
    ContribReadEmployerAgain(this, FDataProcessor, { QStringLiteral("Tax_EmployerNo") });
    // The checks here and below leave by exception, so what follows can count on a processor and
    // at least one employee.
    if (!FDataProcessor)
        RaiseResString(rc_NothingToSaveYet, { windowTitle() });
    TDataItems& items = FDataProcessor->GetDataItems();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    if (main->RecordCount() == 0)
        RaiseResString(rc_NothingToSaveNoRows, { TReportWindow::TitleOf(this) });
    // Filling the document moves "Main" through the employees. The position is put back so that
    // the processor's datasets again stand on the employee they stood on before.
    const int current = main->RecNo();
    Lampiran2::TLampiran2 doc;
    Lampiran2::FillFromDataItems(doc, items);
    main->SetRecNo(current);
    // Refused before the folder is asked: nothing the clerk chooses there
    // would make the files whole.
    if (const QString refusal = Lampiran2::ExportRefusal(doc.Header()); !refusal.isEmpty())
        throw EUserError(refusal);
    const QString folder = TFolderPicker::Choose(QStringLiteral("Select Directory"), QString());
    // An empty folder means the user cancelled: nothing is written, no message appears, and the
    // caller gets an empty list.
    if (folder.isEmpty())
        return {};
    const QStringList paths = SaveExportFiles(folder, Lampiran2::TExport_LHDN(doc).Write());
    // Reached only when SaveExportFiles returned normally; an exception from it skips the message.
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_FileSavedSuccessfully));
    return paths;
}

// ---------------------------------------------------------------- Lampiran B

TPF_Tax_LampiranB::TPF_Tax_LampiranB(QWidget* owner)
    : TTaxYearPF(owner, QStringLiteral("Income Tax Lampiran B"))
{
    setObjectName(QStringLiteral("PF_Tax_LampiranB"));
    edMinRemunerationPerMonth = new QSpinBox(this);
    edMinRemunerationPerMonth->setObjectName(QStringLiteral("edMinRemunerationPerMonth"));
    // The range has to be set before the value, because a new QSpinBox stops at 99 and would cut
    // 2800 down to that. The lower bound equals the starting value, so the user can raise the
    // minimum but not go below it.
    edMinRemunerationPerMonth->setRange(2800, 99999999);
    edMinRemunerationPerMonth->setSingleStep(100);
    edMinRemunerationPerMonth->setValue(2800);
    edMinRemunerationPerMonth->setMinimumWidth(110);
    auto* label = new QLabel(QStringLiteral("Min Remuneration Per Month:"), this);
    label->setObjectName(QStringLiteral("lbMinRemunerationPerMonth"));
    // The cast is unchecked: it relies on TTaxYearPF having installed a QGridLayout whose row 1 is
    // free. A change of the base form's layout has to be carried over to here.
    auto* g = static_cast<QGridLayout*>(layout());
    g->addWidget(label, 1, 0, Qt::AlignRight);
    g->addWidget(edMinRemunerationPerMonth, 1, 1, Qt::AlignLeft);
}

// Extends the inherited parameters instead of replacing them. The spin box holds whole numbers, so
// a minimum with cents cannot be asked for.
std::vector<std::pair<QString, IValuePtr>> TPF_Tax_LampiranB::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params = TTaxYearPF::GetDataParams();
    params.emplace_back(QStringLiteral("MinRemunerationPerMonth"), TValueCurrency::New(Currency::FromUnits(edMinRemunerationPerMonth->value())));
    return params;
}

TDF_Tax_LampiranB_2019::TDF_Tax_LampiranB_2019(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_Tax_LampiranB_2019"));
    setWindowTitle(QStringLiteral("Income Tax Lampiran B"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    gv = AuditGrid(this, "gv");
    gv->SetColumnsFitWidth(true);
    gvPayroll = AuditGrid(this, "gvPayroll");
    FSplitter = new TSplitterPresenter(gv, gvPayroll, this, 240);
    v->addWidget(FSplitter, 1);
}

// Both grids are detached before their models are deleted. The copied months in FMonthRows are a
// member, so they are released after this body, later than the model that reads them.
TDF_Tax_LampiranB_2019::~TDF_Tax_LampiranB_2019()
{
    gvPayroll->SetModel(nullptr);
    gv->SetModel(nullptr);
    delete FMonths;
    delete FMain;
}

void TDF_Tax_LampiranB_2019::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // Used here just to clear: -1 drops the months of the previous processor and returns before
    // any dataset is touched.
    ShowEmployee(-1);
    FDataProcessor = processor;
    auto* main = new TDataSetGridModel(processor->GetDataItems().Get(QStringLiteral("Main")));
    TGridColumns columns { AuditColumn("Code", "Code", false), AuditColumn("Name", "Name"), AuditColumn("ICNo", "New IC / Passport", false),
        AuditColumn("JoinDate", "Join Date", false), AuditColumn("ResignDate", "Resign Date", false), AuditColumn("TaxNo", "Tax No", false),
        AuditColumn("Disabled", "Disabled", false), AuditColumn("SpouseDisabled", "Spouse Disabled", false),
        AuditColumn("TC_1000", "Child Under The Age of 18 Years", false),
        AuditColumn("TC_1500", "Child of 18 Years & Above Studying Include Certificate", false),
        AuditColumn("TC_2000", "Child of 18 Years & Above Studying In Diploma Level Onwards (In Malaysia)", false),
        AuditColumn("TC_2500", "Child of 18 Years & Above Studying In Degree Level Onwards (Outside Malaysia)", false),
        AuditColumn("TC_3000", "Disabled Child", false),
        AuditColumn("TC_3500", "Disabled Child Studying In Diploma Level Onwards (In Malaysia) or Degree Level Onwards (Outside Malaysia)", false),
        AuditColumn("TaxCategory", "Tax Category", false), AuditColumn("Children", "Children", false) };
    columns[1].Footer = TGridFooterKind::Count;
    main->SetColumns(columns);
    main->SetReadOnly(true);
    AuditShow(gv, FMain, main);
    AuditFollowFocus(gv, this, &TDF_Tax_LampiranB_2019::ShowEmployee);
    if (FMain->RowCount() > 0) {
        gv->SetCurrentRow(0);
        // Shows the first employee even if the line above signalled no change of row. With no
        // employees the months stay as empty as the call at the top left them.
        ShowEmployee(0);
    }
}

// Drops the old months in the order grid, model, dataset, then stops if there is no employee to
// show.
void TDF_Tax_LampiranB_2019::ShowEmployee(int row)
{
    gvPayroll->SetModel(nullptr);
    delete FMonths;
    FMonths = nullptr;
    FMonthRows.reset();
    if (!FDataProcessor || !FMain || row < 0 || row >= FMain->RowCount())
        return;
    TDataItems& items = FDataProcessor->GetDataItems();
    // "Payroll" is copied below as the rows of the employee "Main" stands on, so the position has
    // to be set first.
    items.Get(QStringLiteral("Main"))->SetRecNo(FMain->SourceRow(row));
    // A copy: painting the months never moves the processor's datasets.
    FMonthRows = TMemDataSet::New(QStringLiteral("Payroll"));
    FMonthRows->CopyFrom(*items.Get(QStringLiteral("Payroll")));
    FMonthRows->First();
    FMonths = new TDataSetGridModel(FMonthRows);
    TGridColumn month = AuditColumn("Month", "Month");
    month.EditorName = kGridEditor_ImageCombo;
    // The dataset holds the month as a number and the choices give it its name, so 3 reads as
    // "Mar".
    for (int m = 1; m <= 12; ++m)
        month.Choices.push_back({ TVariant(m), QLatin1String(kAuditMonths[m - 1]), QIcon() });
    // The months' sums stand under the amounts; a count of months says
    // nothing.
    TGridColumns columns { month };
    // A band is a caption with its first and last field. The first band covers the month column
    // alone and has no caption.
    std::vector<TGridBand> bands { { QString(), QStringLiteral("Month"), QStringLiteral("Month") } };
    // The bands of the form: normal and additional remuneration, then the
    // deductions, each stated as an amount.
    for (const TTaxReturnBand& band : TTaxReturnLayouts::LampiranBMonths()) {
        for (const TTaxReturnColumn& c : band.Columns)
            columns.push_back(c.Deduction ? TaxDeductionColumn(QLatin1String(c.Field), QLatin1String(c.Caption))
                                          : TaxAmountColumn(QLatin1String(c.Field), QLatin1String(c.Caption)));
        // The band's columns were pushed one after another just above, so its first and last field
        // enclose exactly those columns. A layout band must hold at least one column for front()
        // and back() to be valid, while its caption may be null.
        bands.push_back({ band.Caption ? QLatin1String(band.Caption) : QString(), QLatin1String(band.Columns.front().Field),
            QLatin1String(band.Columns.back().Field) });
    }
    FMonths->SetColumns(columns);
    FMonths->SetReadOnly(true);
    gvPayroll->SetModel(FMonths);
    // The bands refer to columns by field name, so they are set once the model carrying those
    // columns is in the grid.
    gvPayroll->SetBands(bands);
    // Thirty-four amounts: each as wide as its caption, the grid scrolling.
    gvPayroll->Table()->resizeColumnsToContents();
}
