/*
 * Carries the yearly EA and EC statements from the choice of a year to the grid of results and on
 * to the records that override them for single employees. A twin holds what differs between the
 * two statements, so the grid, the editor and the entry page are written once. The parameter form
 * picks the year and the report setup; the data form reads the year back from the processor,
 * builds its columns from that year's layout and marks the customised employees. From there the
 * editor opens for the same year and docks one entry page per employee. A page binds the year's
 * entry form to the record keyed by year and employee, and its save makes the editor read its list
 * again.
 */
#include "Tax.BorangEA.Forms.h"

#include <QtGui/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "App.ResStr.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "DB.FieldDefs.h"
#include "Dock.Site.h"
#include "Exact.h"
#include "Form.Factory.h"
#include "Format.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Tax.Borang.Lines.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Access.h"
#include "Report.FormSet.Screens.h"
#include "Report.Service.h"
#include "Report.Window.h"
#include "Write.Form.h"
#include "Payroll.Tax.Reads.h"
#include "Tax.BorangEA.Entry.Forms.h"

namespace {
// Both setups that DetailSetupOf can return, for 2021 and for later years, open under this one
// report id.
const QString kEADetailReport = QLatin1String(rg_Tax_EADtl_2021);

// The employee lookup, where the package that serves it is loaded.
ILookupPropPtr BorangEmployeeLookup()
{
    // A lookup that cannot be created becomes a null result here, so the editor still opens and
    // its employee box is left without a lookup.
    try {
        return TLookupFactory::NewLP(QStringLiteral("Employee.LP"));
    } catch (const std::exception&) {
        return nullptr;
    }
}
} // namespace

// Built on the first call and shared from then on. The values are given by position, so their
// order has to match the members of the twin. The year that starts each entry form must rise from
// pair to pair, because EntryFormOf keeps the last one that fits.
const TBorangTwin& TBorangTwin::EA()
{
    static const TBorangTwin twin {
        QStringLiteral("EA"),
        QStringLiteral("PT_EA"),
        QStringLiteral("EAYear"),
        QStringLiteral("Tax.BorangEA.Form"),
        QStringLiteral("Payroll.EA.DSC"),
        QStringLiteral("Payroll.EA.BO"),
        QStringLiteral("Payroll.EA.OPF"),
        [](int year) -> std::shared_ptr<IBorangLayout> { return TBorangEAFactory::New(year); },
        [](int year) { return TPF_Tax_BorangEA::SetupOf(year); },
        { { 0, QStringLiteral("Tax.BorangEA.2005.fm") }, { 2008, QStringLiteral("Tax.BorangEA.2008.fm") },
            { 2016, QStringLiteral("Tax.BorangEA.2016.fm") }, { 2021, QStringLiteral("Tax.BorangEA.2021.fm") } },
    };
    return twin;
}

// Three entry forms cover all years here: the one starting at 0 serves everything up to 2015. The
// setups change more often than the entry forms do: 2019 and 2020 have setups of their own, yet
// both are typed into the form that starts in 2016.
const TBorangTwin& TBorangTwin::EC()
{
    static const TBorangTwin twin {
        QStringLiteral("EC"),
        QStringLiteral("PT_EC"),
        QStringLiteral("ECYear"),
        QStringLiteral("Tax.BorangEC.Form"),
        QStringLiteral("Payroll.EC.DSC"),
        QStringLiteral("Payroll.EC.BO"),
        QStringLiteral("Payroll.EC.OPF"),
        [](int year) -> std::shared_ptr<IBorangLayout> { return TBorangECFactory::New(year); },
        [](int year) { return TPF_Tax_BorangEC::SetupOf(year); },
        { { 0, QStringLiteral("Tax.BorangEC.2009.fm") }, { 2016, QStringLiteral("Tax.BorangEC.2016.fm") },
            { 2021, QStringLiteral("Tax.BorangEC.2021.fm") } },
    };
    return twin;
}

QString TBorangTwin::EntryFormOf(int year) const
{
    QString id;
    // The loop does not stop at the first match, so the latest start not after the year wins. For
    // EA and 2015, the starts 0 and 2008 fit and 2016 does not, which leaves Tax.BorangEA.2008.fm.
    // A start of 0 means that early years still get a form.
    for (const auto& [from, form] : EntryForms)
        if (year >= from)
            id = form;
    return id;
}

QStringList TBorangTwin::Customised(int year) const
{
    // Without a session there is no one to ask, and the answer is an empty list: no row is marked
    // in the grid and the editor's list stays empty.
    const auto broker = TAppSession::Broker();
    if (!broker)
        return {};
    // Any twin whose form is not "EC" is read as EA, so a third form would need its own case here.
    return ReadCustomisedTaxFormEmployees(*broker, Form == QLatin1String("EC") ? TTaxYearForm::EC : TTaxYearForm::EA, year);
}

// ---------------------------------------------------------------- parameters

TBorangPF::TBorangPF(QWidget* owner, const QString& caption, const QString& objectName)
    : TContribSelectionPF(owner, caption, QStringLiteral("Year:"), QStringLiteral("Month:"), objectName)
{
    // The base form asks for a year and a month; these statements cover a whole year, so the month
    // box is hidden.
    HideMonth();
}

std::vector<std::pair<QString, IValuePtr>> TBorangPF::GetDataParams()
{
    // The employee selection comes from the base and the year is added to it. The name "Year" has
    // to stay as it is, since TBorangDF::Visit_DataProcessor reads the year back from the
    // processor under that name.
    std::vector<std::pair<QString, IValuePtr>> params = SelectionParams();
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    return params;
}

TPF_Tax_BorangEA::TPF_Tax_BorangEA(QWidget* owner)
    : TBorangPF(owner, QStringLiteral("Income Tax EA Form"), QStringLiteral("PF_Tax_BorangEA"))
{
}

// Finds the setup through the processor that serves the year instead of a list of years, so a new
// year needs no change here as long as EAFormYearOf and the setup table know it.
IReportSetupPtr TPF_Tax_BorangEA::SetupOf(int year)
{
    // The form's setup of the year's processor.
    const QLatin1String processor(EAFormYearOf(year).DataProcessor);
    // Several rows may name the same processor; the first one whose Users holds the letter G is
    // taken, so the order of the table matters. When no row fits, the error names the processor
    // that was looked for.
    for (const TPayrollReportSetupRow& r : TSetup_Payroll::ReportSetups())
        if (processor == QLatin1String(r.DataProcessor) && QLatin1String(r.Users).contains(u'G'))
            return TSetup_Payroll::NewReport(QLatin1String(r.Name));
    throw EKeyNotFound(QStringLiteral("No report setup of %1").arg(processor));
}

void TPF_Tax_BorangEA::OnGetReportSetup(IReportSetupPtr& setup)
{
    setup = SetupOf(Year()->value());
}

void TPF_Tax_BorangEA::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    // A catalog that carries a year sets the year box and nothing else: its other values are not
    // handed to the base. Without a year, the base reads the whole catalog.
    if (values && values->Contains(QStringLiteral("Year"))) {
        Year()->setValue(values->Get(QStringLiteral("Year"))->AsVariant().AsInteger());
        return;
    }
    TContribSelectionPF::VisitCatalogIntf(values);
}

TPF_Tax_BorangEC::TPF_Tax_BorangEC(QWidget* owner)
    : TBorangPF(owner, QStringLiteral("Income Tax EC Form"), QStringLiteral("PF_Tax_BorangEC"))
{
}

IReportSetupPtr TPF_Tax_BorangEC::SetupOf(int year)
{
    // The tests run from the earliest range up, so each one relies on those before it having
    // failed. 2017 is past 2015 but not past 2018 and gets the 2016 setup; 2022 and every later
    // year fall through to the last one.
    return year <= 2015 ? TSetup_Payroll::NewReport_Tax_BorangEC_2009()
        : year <= 2018  ? TSetup_Payroll::NewReport_Tax_BorangEC_2016()
        : year == 2019  ? TSetup_Payroll::NewReport_Tax_BorangEC_2019()
        : year == 2020  ? TSetup_Payroll::NewReport_Tax_BorangEC_2020()
        : year == 2021  ? TSetup_Payroll::NewReport_Tax_BorangEC_2021()
                        : TSetup_Payroll::NewReport_Tax_BorangEC_2022();
}

void TPF_Tax_BorangEC::OnGetReportSetup(IReportSetupPtr& setup)
{
    setup = SetupOf(Year()->value());
}

// ---------------------------------------------------------------- data

TBorangDF::TBorangDF(QWidget* owner, const TBorangTwin& twin, const QString& caption)
    : QWidget(owner)
    , FTwin(twin)
{
    setWindowTitle(caption);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvRestricted"));
    // The boxes keep the width their amounts need, and the grid scrolls
    // sideways: shared out over the window they would be cut short.
    FGrid->SetColumnsFitWidth(false);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    v->addWidget(FGrid, 1);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* h = new QHBoxLayout(bottom);
    h->setContentsMargins(6, 3, 6, 5);
    h->addStretch(1);
    // The link's target is only a marker: the handler below ignores it and runs Customize whatever
    // it says.
    FLink = new QLabel(QStringLiteral("<a href=\"customize\" style=\"color:#0000ff; font-weight:bold;\">Customize %1 Form</a>").arg(twin.Form), bottom);
    FLink->setObjectName(QStringLiteral("lbCustomize"));
    FLink->setCursor(Qt::PointingHandCursor);
    h->addWidget(FLink);
    v->addWidget(bottom);
    // Qt does not support exceptions that leave a slot, so the handlers run their work inside
    // TDialogs::Guard. Customize and the drill-down may therefore throw to refuse a request.
    connect(FLink, &QLabel::linkActivated, this, [this] { TDialogs::Guard([this] { Customize(); }); });
    connect(FGrid->Table(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            TDialogs::Guard([this] { CellDoubleClicked(); });
    });
}

TBorangDF::~TBorangDF()
{
    // The grid is a child widget and is destroyed later, by the QWidget destructor. It has to let
    // go of the model first, or it would still point at a deleted one.
    FGrid->SetModel(nullptr);
    delete FModel;
}

namespace {
// A box's heading in the grid: its number as the form numbers it over its
// caption on the form up to the first aside ("D-1" over "Potongan Cukai
// Bulanan"), whole, in lines of a box's width; the whole caption is the
// heading's tip.
QString BorangGridCaption(const TBorangPrintedForm& form, const QString& box)
{
    // Field names cannot carry the dash of the printed number, so "D_1" is turned into "D-1". A
    // field the printed form has no line for gets this code alone as its heading.
    const QString code = QString(box).replace(u'_', u'-');
    const TBorangLine* line = form.LineOf(box);
    if (!line)
        return code;
    QString caption = QString::fromUtf8(line->Caption);
    // The cuts follow one another on the shortened text, so the earliest of the three marks
    // decides in the end. A mark at the very start is passed over, since cutting there would leave
    // no caption.
    for (const QChar stop : { u'(', u',', u':' })
        if (const qsizetype at = caption.indexOf(stop); at > 0)
            caption = caption.left(at);
    QStringList lines { code };
    QString current;
    for (const QString& word : caption.simplified().split(u' ', Qt::SkipEmptyParts)) {
        // A line takes up to 24 characters, counting the space before the new word: 22 characters
        // plus a space and a one-letter word still fit, a two-letter word starts a new line. The
        // test for an empty line lets a longer word stand on its own line, unbroken, and avoids
        // blank lines.
        if (!current.isEmpty() && current.size() + 1 + word.size() > 24) {
            lines << current;
            current.clear();
        }
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is still being gathered when the words run out and has to be added here.
    if (!current.isEmpty())
        lines << current;
    return lines.join(u'\n');
}
} // namespace

TGridColumns TBorangDF::CreateColumns(int year) const
{
    const TBorangPrintedForm& form = FTwin.Table == QLatin1String("PT_EC") ? TBorangPrintedForm::EC(year) : TBorangPrintedForm::EA(year);
    TGridColumns columns;
    // The employee's code has to be the first column, because Visit_DataProcessor reaches it by
    // position when it moves the count to the name.
    TGridColumn key;
    key.FieldName = QStringLiteral("Employee");
    key.Caption = QStringLiteral("Employee");
    key.ReadOnly = true;
    key.Visible = false;
    key.Footer = TGridFooterKind::Count;
    columns.push_back(key);
    FTwin.Layout(year)->ForEach([&](const TBorangField& f) {
        TGridColumn c;
        c.FieldName = f.Name;
        c.Caption = BorangGridCaption(form, f.Name);
        c.ReadOnly = true;
        c.Visible = f.Visible;
        // This case must come before the general decimal one, which would also accept it and show
        // the children as money with a sum beneath.
        if (f.DataType == TFieldType::Decimal && f.Size == 1) {
            // The children a relief counts (halves allowed): shown whole,
            // summed by nobody.
            c.DisplayFormat = QStringLiteral("0.#");
        } else if (f.DataType == TFieldType::Decimal) {
            c.DisplayFormat = TDisplayFormat::Amount();
            c.NullAsZero = true;
            c.Footer = TGridFooterKind::Sum;
            // Deductions as the form states them: amounts.
            if (form.IsDeduction(f.Name))
                c.Text = [](const TVariant& v) { return v.IsNull() ? QString() : FormatFloat(TDisplayFormat::Amount(), -Exact(v.AsCurrency())); };
            // A year's sums of a company stay readable whole, under a
            // heading read whole.
            c.Width = fontMetrics().horizontalAdvance(QStringLiteral("-9,999,999.99")) + 16;
            // The column is as wide as the widest of the sample amount and the heading's lines,
            // measured in the current font, with 16 pixels to spare.
            for (const QString& line : c.Caption.split(u'\n'))
                c.Width = std::max(c.Width, fontMetrics().horizontalAdvance(line) + 16);
        }
        columns.push_back(c);
    });
    return columns;
}

void TBorangDF::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The old model is detached before it is deleted and the pointer is cleared at once. Should
    // reading the new data fail further down, IsCustomised then answers false and the destructor
    // deletes nothing twice.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = nullptr;
    FList.clear();
    TDataItems& items = processor->GetDataItems();
    // The year comes from the run itself, not from the parameter form, whose year box may have
    // moved on since. Columns, marks, the editor and the drill-down all follow this value.
    FYear = processor->GetParams().AsInteger(QStringLiteral("Year"));
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    TGridColumns columns;
    // A box of the layout that the processor did not deliver gets no column, so the grid holds no
    // column without a field behind it.
    for (TGridColumn& c : CreateColumns(FYear))
        if (main->FindField(c.FieldName))
            columns.push_back(std::move(c));
    // The employee's name first; the code stays hidden, and the count
    // stands under the name.
    if (auto name = ContribEmployeeNameColumn(items, QStringLiteral("Employee"))) {
        name->Footer = TGridFooterKind::Count;
        name->Width = fontMetrics().horizontalAdvance(QStringLiteral("Nurul Huda Binti Salleh")) + 24;
        // The count is taken off the code while the code is still in front; after the insert, the
        // front column would be the name.
        columns.front().Footer = TGridFooterKind::None;
        columns.insert(columns.begin(), *name);
    }
    // The customised employees are read once per result, so the styler below only looks in a set
    // and does not ask the server for each cell.
    for (const QString& code : FTwin.Customised(FYear))
        FList.insert(code);
    FModel = new TDataSetGridModel(main);
    FModel->SetReadOnly(true);
    FModel->SetColumns(columns);
    const QColor yellow(255, 255, 128);
    // The column is ignored, so the whole row turns yellow. The employee is looked up by field
    // name, which works although the code's column is hidden.
    FModel->SetCellStyler([this, yellow](const TGridModel& model, int row, int, TGridCellStyle& style) {
        if (FList.contains(model.Value(row, QStringLiteral("Employee")).AsString())) {
            style.Background = yellow;
            style.Foreground = Qt::black;
        }
    });
    FGrid->SetModel(FModel);
    FGrid->SetFooterVisible(true);
}

bool TBorangDF::IsCustomised(int row) const
{
    // The tests are ordered so that the model is asked only for a row it has: no result yet, no
    // row hit (-1) or a row past the end all answer false.
    return FModel && row >= 0 && row < FModel->RowCount() && FList.contains(FModel->Value(row, QStringLiteral("Employee")).AsString());
}

QWidget* TBorangDF::Customize()
{
    QWidget* form = TFormFactoryCatalog::New(FTwin.EditorFormID, nullptr);
    if (!form)
        return nullptr;
    // The editor starts on the year of the working date, so it is moved to the grid's year before
    // it is shown.
    if (auto* editor = dynamic_cast<TBorangEditor*>(form))
        editor->Visit(FYear);
    return TAppDocuments::Show(FTwin.EditorFormID, form);
}

TDF_Tax_BorangEA::TDF_Tax_BorangEA(QWidget* owner)
    : TBorangDF(owner, TBorangTwin::EA(), QStringLiteral("Income Tax EA Form"))
{
    setObjectName(QStringLiteral("DF_Tax_BorangEA"));
}

IReportSetupPtr TDF_Tax_BorangEA::DetailSetupOf(int year)
{
    // The check comes first in DrillDown as well, so a year before 2021 is refused before any
    // window is made.
    if (year < 2021)
        throw EUserError(QStringLiteral("Year (%1) not supported.").arg(year));
    return year == 2021 ? TSetup_Payroll::NewReport_Tax_EADtl_2021() : TSetup_Payroll::NewReport_Tax_EADtl_2022();
}

void TDF_Tax_BorangEA::CellDoubleClicked()
{
    DrillDown();
}

TReportWindow* TDF_Tax_BorangEA::DrillDown()
{
    const IReportSetupPtr setup = DetailSetupOf(Year());
    const auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("Year"), TValueInteger::New(Year()));
    // The detail covers every employee of the year, whichever row was hit.
    TReportWindow* window = TReportWindow::NewReportWindow(kEADetailReport, setup, params, TAppDocuments::Current(), true);
    // The year is added to the title, which tells the details of different years apart.
    if (QWidget* df = window->DataForm())
        window->setWindowTitle(QStringLiteral("%1 - %2").arg(df->windowTitle()).arg(Year()));
    return window;
}

TDF_Tax_BorangEC::TDF_Tax_BorangEC(QWidget* owner)
    : TBorangDF(owner, TBorangTwin::EC(), QStringLiteral("Income Tax EC Form"))
{
    setObjectName(QStringLiteral("DF_Tax_BorangEC"));
}

// ---------------------------------------------------------------- editors

TBorangEntryPage::TBorangEntryPage(const TBorangTwin& twin, int year, const QString& employee, QWidget* owner)
    : QWidget(owner)
    , FTwin(twin)
    , FYear(year)
    , FEmployee(employee)
    , FEntry(this)
{
    setObjectName(QStringLiteral("Entry_%1").arg(employee));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const auto& [command, text] : { std::pair { TEntryFormSet::Edit, "Edit" }, std::pair { TEntryFormSet::Save, "Save" },
             std::pair { TEntryFormSet::Cancel, "Cancel" } }) {
        QAction* action = FToolBar->addAction(QLatin1String(text));
        // The action's name is the command it runs; UpdateActions passes that name back to ask
        // whether the command is allowed at the moment.
        action->setObjectName(QLatin1String(command));
        // The handler runs long after the loop has ended, so it keeps its own copy of the command.
        const QString name = QLatin1String(command);
        connect(action, &QAction::triggered, this, [this, name] { TDialogs::Guard([this, name] { FEntry.Execute(name); }); });
    }
    v->addWidget(FToolBar);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    v->addWidget(scroll, 1);

    const auto broker = TAppSession::Broker();
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, twin.Persistence);
    // Year and employee together are the record's key. DeleteSelected sets the same two parameters
    // to find the record again.
    binding->Params().Set(twin.YearField, year);
    binding->Params().Set(QStringLiteral("Employee"), employee);
    // The form is made without an owner because the scroll area takes it over in setWidget. When
    // no form is registered under the id, FForm stays null, and the page opens without boxes.
    FForm = TFormFactoryCatalog::New(twin.EntryFormOf(year), nullptr);
    if (FForm) {
        scroll->setWidget(FForm);
        if (auto* entry = dynamic_cast<IFormSetEntryForm*>(FForm))
            entry->BindEditors(FEntry.Binder());
    }
    FEntry.Open(binding);
    StartNewWhenEmpty();
    ShowComputed();
    // A save that did not go through sends no signal, so the editor's list is read again only for
    // a record that was really stored.
    FEntry.AddAfterExecute(TEntryFormSet::Save, [this](const QString&, bool done) {
        if (done)
            emit Saved();
    });
    // Cancelling a record never stored leaves a new one to type into.
    FEntry.AddAfterExecute(TEntryFormSet::Cancel, [this](const QString&, bool) { StartNewWhenEmpty(); });
    connect(&FEntry, &TEntryFormSet::ModeChanged, this, [this] { UpdateActions(); });
    // Opening the record and starting a new one happen before ModeChanged is connected, so the
    // buttons are brought up to date once by hand.
    UpdateActions();
}

void TBorangEntryPage::ShowComputed()
{
    auto* form = dynamic_cast<TBorangEntryForm*>(FForm);
    const auto broker = TAppSession::Broker();
    if (!form || !broker)
        return;
    // Runs the processor of the year's statement, with the user's access rights, so the greyed
    // values come from the same calculation as the grid.
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(FTwin.Setup(FYear)->DataProcessorID(), TAccessRight(broker->GetSession()));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(FYear));
    // The list holds this one code, which limits the run to the employee of the page.
    const auto only = std::make_shared<TValueList>();
    only->AddString(FEmployee);
    dp->GetParams().Set(QStringLiteral("Employee"), only);
    dp->Execute(DataProcessorBrokerOf(*broker));
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    // The data set itself is passed on, standing on the matching row. If the run gives no row for
    // the employee, the boxes are left without greyed values.
    for (main->First(); !main->Eof(); main->Next())
        if (main->FieldByName(QStringLiteral("Employee"))->AsString() == FEmployee)
            form->ShowComputed(*main);
}

void TBorangEntryPage::StartNewWhenEmpty()
{
    const IBOPtr& record = FEntry.Binder().Record();
    // Insert is tried last, so a record that already has a row is never turned into a new one.
    // This also makes the call harmless after a cancel that merely went back to stored values.
    if (!record || !record->DataStore()->Rows()->IsEmpty() || !FEntry.Execute(TEntryFormSet::Insert))
        return;
    // The server keys the record by the values it was opened with; the
    // form shows them from the start.
    const IBOPtr& fresh = FEntry.Binder().Record();
    fresh->SetFieldValue(QStringLiteral("TransKey"), TVariant(int64_t(0)));
    fresh->SetFieldValue(FTwin.YearField, TVariant(FYear));
    fresh->SetFieldValue(QStringLiteral("Employee"), TVariant(FEmployee));
    // The key values were written to the record and not typed into the boxes, so the form has to
    // be told to show them.
    FEntry.Binder().Refresh();
}

void TBorangEntryPage::UpdateActions()
{
    for (QAction* action : FToolBar->actions())
        action->setEnabled(FEntry.Enabled(action->objectName()));
}

TBorangEditor::TBorangEditor(QWidget* owner, const TBorangTwin& twin, const QString& caption, const QString& objectName)
    : QWidget(owner)
    , FTwin(twin)
    , FYear(TAppSession::WorkingDate().ToDate().year())
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(4, 4, 4, 4);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedWidth(240);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    // The year is shown here but cannot be changed in the editor; Visit sets it.
    lbYear = new QLabel(panel);
    lbYear->setObjectName(QStringLiteral("lbYear"));
    QFont big = lbYear->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    lbYear->setFont(big);
    g->addWidget(lbYear, 0, 0, 1, 2);
    auto* lbEmployee = new QLabel(QStringLiteral("Employee"), panel);
    lbEmployee->setObjectName(QStringLiteral("lbEmployee"));
    g->addWidget(lbEmployee, 1, 0, 1, 2);
    edEmployee = new TLookupEdit(panel);
    edEmployee->setObjectName(QStringLiteral("edEmployee"));
    // The box gets its lookup only when there is both a session and a lookup to serve it.
    if (const auto broker = TAppSession::Broker())
        if (const auto lp = BorangEmployeeLookup())
            edEmployee->SetLookup(lp, broker);
    g->addWidget(edEmployee, 2, 0, 1, 2);
    btnCustomize = new QPushButton(QStringLiteral("Customize"), panel);
    btnCustomize->setObjectName(QStringLiteral("btnCustomize"));
    btnDelete = new QPushButton(QStringLiteral("Delete"), panel);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    g->addWidget(btnCustomize, 3, 0);
    g->addWidget(btnDelete, 3, 1);
    gv = new TGridView(panel);
    gv->setObjectName(QStringLiteral("gv"));
    gv->SetMultiSelect(true);
    gv->SetColumnsFitWidth(true);
    gv->SetHeaderAlignment(Qt::AlignCenter);
    g->addWidget(gv, 4, 0, 1, 2);
    g->setRowStretch(4, 1);
    h->addWidget(panel);
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("DockSite"));
    FPages->setDocumentMode(true);
    h->addWidget(FPages, 1);
    FDockSite = TDockSitePresenter::New(FPages);

    // The list is kept in memory, apart from the stored records, so that an employee can stand in
    // it before anything has been saved for them.
    FRows = TMemDataSet::New(QStringLiteral("Codes"));
    FRows->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 40));
    FModel = new TDataSetGridModel(FRows);
    FModel->SetReadOnly(true);
    TGridColumn code;
    code.FieldName = QStringLiteral("Code");
    code.Caption = QStringLiteral("Code");
    code.ReadOnly = true;
    code.Footer = TGridFooterKind::Count;
    FModel->SetColumns({ code });
    gv->SetModel(FModel);
    gv->SetFooterVisible(true);

    connect(btnCustomize, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Customize(); }); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { DeleteSelected(); }); });
    connect(gv->Table(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            TDialogs::Guard([this, index] { OpenEntryForm(FModel->Value(index.row(), 0).AsString()); });
    });
    // A Qt view gets a new selection model whenever its model is set, so this connection has to
    // come after SetModel.
    connect(gv->Table()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateDelete(); });
    lbYear->setText(QString::number(FYear));
    UpdateDelete();
    resize(1100, 720);
}

TBorangEditor::~TBorangEditor()
{
    // As in the data form, the grid outlives this body and must drop the model before it is
    // deleted.
    gv->SetModel(nullptr);
    delete FModel;
}

void TBorangEditor::Visit(int year)
{
    // The year is set before the list is read, since RefreshGrid asks for the customised employees
    // of FYear.
    FYear = year;
    lbYear->setText(QString::number(year));
    RefreshGrid();
}

void TBorangEditor::RefreshGrid()
{
    FRows->EmptyDataSet();
    for (const QString& code : FTwin.Customised(FYear))
        AppendCode(code);
}

void TBorangEditor::AppendCode(const QString& code)
{
    // Adds the code to the list on screen only; nothing is stored until the employee's page is
    // saved.
    FRows->Append();
    FRows->SetValue(QStringLiteral("Code"), code);
    FRows->Post();
    FModel->Refresh();
    UpdateDelete();
}

QStringList TBorangEditor::Codes() const
{
    QStringList codes;
    for (int r = 0; r < FModel->RowCount(); ++r)
        codes << FModel->Value(r, 0).AsString();
    return codes;
}

void TBorangEditor::UpdateDelete()
{
    btnDelete->setEnabled(!gv->SelectedRows().empty());
}

void TBorangEditor::Customize()
{
    const QString code = edEmployee->Value();
    if (code.isEmpty())
        throw EUserError(LoadResString(rc_PleaseSelectEmployee));
    // An employee already in the list is not added twice; the page is opened or brought forward
    // all the same.
    if (!Codes().contains(code))
        AppendCode(code);
    OpenEntryForm(code);
}

TBorangEntryPage* TBorangEditor::OpenEntryForm(const QString& employee)
{
    // The employee's code is the key of the page, so asking for the same employee again returns
    // the open page, with whatever was typed into it, and builds no second one.
    if (FDockSite->Activate(employee))
        return dynamic_cast<TBorangEntryPage*>(FDockSite->Find(employee));
    auto* page = new TBorangEntryPage(FTwin, FYear, employee);
    // A record saved for the first time joins the list.
    connect(page, &TBorangEntryPage::Saved, this, [this] { RefreshGrid(); });
    return dynamic_cast<TBorangEntryPage*>(FDockSite->DockForm(employee, page, employee));
}

void TBorangEditor::DeleteSelected()
{
    const std::vector<int> rows = gv->SelectedRows();
    if (rows.empty())
        return;
    const int answer = TDialogs::Current()->Ask(TQuestionKind::Confirmation, FormatResString(rc_DeleteSelectedRecords, { int(rows.size()) }), qb_Yes | qb_No);
    if (answer != qb_Yes)
        return;
    // The codes are collected up front because row numbers hold only until the list is next
    // filled.
    QStringList codes;
    for (int row : rows)
        codes << FModel->Value(row, 0).AsString();
    // Rows already deleted when one is refused are gone: the list is read
    // again either way, so it never shows a record that is no more.
    struct TRefresh {
        // This object comes after the question, so a No or an empty selection leaves the list as
        // it was.
        TBorangEditor* Editor;
        ~TRefresh() { Editor->RefreshGrid(); }
    } refresh { this };
    const auto broker = TAppSession::Broker();
    for (const QString& code : codes) {
        // The page is closed before its record goes, so no open page is left to save changes to a
        // deleted record.
        FDockSite->ClosePage(code);
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, FTwin.Persistence);
        binding->Params().Set(FTwin.YearField, FYear);
        binding->Params().Set(QStringLiteral("Employee"), code);
        const IBOPtr record = binding->Load();
        // An employee added by Customize but never saved has no stored record to delete. The code
        // is skipped here, and reading the list again takes it off the screen.
        if (record->DataStore()->Rows()->IsEmpty())
            continue;
        binding->Delete();
        binding->Save();
    }
}

TfmTaxBorangEA::TfmTaxBorangEA(QWidget* owner)
    : TBorangEditor(owner, TBorangTwin::EA(), QStringLiteral("Customize EA Form"), QStringLiteral("fmTaxBorangEA"))
{
}

TfmTaxBorangEC::TfmTaxBorangEC(QWidget* owner)
    : TBorangEditor(owner, TBorangTwin::EC(), QStringLiteral("Customize EC Form"), QStringLiteral("fmTaxBorangEC"))
{
}
