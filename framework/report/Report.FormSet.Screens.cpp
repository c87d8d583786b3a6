/*
 * Runs three kinds of data screen: an editable grid, a list with an entry page, and a single
 * document. Each builds a tool bar of named commands, passes every click through a guard that
 * tells refusals, and then works out anew which commands are enabled from the mode and the rows.
 * The two with grids replace their model at each read, so the view is detached from the old one
 * first. They also stamp the tables they read, and CheckRows reads again when the stamp has
 * changed. A print gathers its parameters, runs the processor and opens a preview if a template is
 * registered.
 */
#include "Report.FormSet.Screens.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <map>
#include <mutex>

#include "BO.Binding.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Client.h"
#include "DataSnap.Connections.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.FieldReload.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Package.h"
#include "Report.Access.h"
#include "Report.Window.h"
#include "UI.Icons.h"
#include "UI.ResStr.h"
#include "SQL.Clauses.h"

namespace {
struct TParamsProviderStore {
    std::mutex Lock;
    std::map<QString, TReportParamsProvider> Items; // by upper-case name
};
// Made at the first call, so a registration from another unit's static initialiser finds the store
// ready.
TParamsProviderStore& ParamsProviderStore()
{
    static TParamsProviderStore store;
    return store;
}

const QStringList& FormSetCommands()
{
    static const QStringList commands { TEntryFormSet::Edit, TEntryFormSet::Insert, TEntryFormSet::Save, TEntryFormSet::Cancel,
        TEntryFormSet::Delete, TEntryFormSet::Print, TGridFormSet::Revert };
    return commands;
}

// Raises on a mistyped name; without it Enabled would answer false and the mistake would look like
// a command merely disabled.
void CheckFormSetCommand(const QString& command)
{
    if (!FormSetCommands().contains(command))
        throw EUserError(QStringLiteral("Unknown form-set command %1").arg(command));
}

// The tool bar of a form set's commands: an action per command, its icon
// the theme's, each run guarded so that a refusal is told.
QAction* FormSetToolAction(QToolBar* bar, const QString& name, const QString& caption, const char* image, std::function<void()> run,
    std::function<void()> after)
{
    QAction* a = bar->addAction(TUIIcons::ThemeIcon(QLatin1String(image)), caption);
    a->setObjectName(name);
    // The bar is the connection's context, so the handler goes with it. after follows run in the
    // same click, since a command can change which buttons apply.
    QObject::connect(a, &QAction::triggered, bar, [run, after] {
        TDialogs::Guard(run);
        after();
    });
    return a;
}

struct TFormSetCommandLook {
    const char* Command;
    const char* Caption;
    const char* Image;
};
// The order here is the order of the buttons. Revert is missing because the grid set places it
// itself, right after Cancel. TClassicFormSet::UpdateActions counts on each of these commands
// having an action, so a row taken out needs a change there.
constexpr TFormSetCommandLook kFormSetCommandLooks[] = {
    { TEntryFormSet::Insert, "New", "EDIT.NEWDOC" },
    { TEntryFormSet::Edit, "Edit", "EDIT.EDITDOC" },
    { TEntryFormSet::Save, "Save", "EDIT.SAVEDOC" },
    { TEntryFormSet::Cancel, "Cancel", "EDIT.CANCELDOC" },
    { TEntryFormSet::Delete, "Delete", "EDIT.DELETEDOC" },
    { TEntryFormSet::Print, "Print", "FILE.PRINT" },
};

} // namespace

QToolBar* NewFormSetToolBar(QWidget* owner)
{
    auto* bar = new QToolBar(owner);
    bar->setObjectName(QStringLiteral("tbFormSet"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return bar;
}

// The action comes back named but connected to nothing; the caller wires it up. Revert has no row
// in the table above and is refused like an unknown name.
QAction* AddFormSetCommandAction(QToolBar* bar, const QString& command)
{
    for (const auto& look : kFormSetCommandLooks)
        if (command == QLatin1String(look.Command)) {
            QAction* a = bar->addAction(TUIIcons::ThemeIcon(QLatin1String(look.Image)), QLatin1String(look.Caption));
            a->setObjectName(command);
            return a;
        }
    throw EArgumentOutOfRange(QStringLiteral("%1 is not a command of the form sets").arg(command));
}

namespace {

// A table name comes from a setup, never from the user; it is still checked
// to be a plain name before it is written into a statement.
// The browse's rows of the table, read as a statement of the builder
// through the user's views: a user restricted to some employees lists his.
IDSPtr FormSetBrowseRows(const IDataSnapBroker& broker, const QString& table, const QStringList& fields)
{
    // The caller has checked the table name already and passes either field names from the table's
    // own definition or "*".
    auto select = std::make_shared<TSQLSelectClause>();
    for (const QString& field : fields)
        select->AddField(field);
    select->AddFrom(std::make_shared<TSQLTableClause>(table));
    return DataSnapReadConnection(broker)->Open(select);
}

QString CheckedBrowseTable(const QString& table)
{
    // A letter first, then letters, digits, _ or $: HR_EMP passes, while 2EMP, A.B and an empty
    // name raise.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!plain.match(table).hasMatch())
        throw EUserError(QStringLiteral("\"%1\" is not a table name").arg(table));
    return table;
}

// A screen's action whose refusal is told to the user and ends it.
bool FormSetGuard(const std::function<void()>& action)
{
    // Answers false instead of raising, so that the caller can act on it: Save stays in Edit,
    // Delete reads the rows again. What does not derive from std::exception passes through.
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        TDialogs::ShowException(e);
        return false;
    }
}
} // namespace

void TReportParamsProviders::Register(const QString& name, TReportParamsProvider provider)
{
    // Names must differ by more than case: after "Emp", "EMP" raises and the first provider stays.
    // To replace one, UnRegister must come first.
    auto& s = ParamsProviderStore();
    std::lock_guard g(s.Lock);
    if (!s.Items.emplace(name.toUpper(), std::move(provider)).second)
        throw EDuplicateKey(QStringLiteral("Parameter provider %1 is already registered").arg(name));
}

void TReportParamsProviders::UnRegister(const QString& name)
{
    auto& s = ParamsProviderStore();
    std::lock_guard g(s.Lock);
    s.Items.erase(name.toUpper());
}

TCatalog_ValuesPtr TReportParamsProviders::Params(const QString& name, const TReportParamsContext& context)
{
    // Copied out under the lock and called after it is released, so a provider may itself call
    // into this store without a deadlock on its mutex.
    TReportParamsProvider provider;
    {
        auto& s = ParamsProviderStore();
        std::lock_guard g(s.Lock);
        if (const auto it = s.Items.find(name.toUpper()); it != s.Items.end())
            provider = it->second;
    }
    if (provider)
        return provider(context);
    // Without a provider of that name the codes go out as one list: codes 10 and 20 give Code =
    // [10, 20], no codes an empty list.
    const auto params = TCatalog_Values::New();
    const IValueListPtr codes = TValueList::New();
    for (const QString& code : context.Codes)
        codes->Add(TValueString::New(code));
    params->Add(QStringLiteral("Code"), codes);
    return params;
}

// The key values as a list of texts under the key field's name. An open record wins over the
// codes, and one whose key is null gives an empty list rather than falling back to them.
TCatalog_ValuesPtr TReportParamsProviders::KeyFieldParams(const QString& keyField, const TReportParamsContext& context)
{
    const auto params = TCatalog_Values::New();
    const IValueListPtr keys = TValueList::New();
    if (context.Record) {
        if (!context.Record->IsNull(keyField))
            keys->Add(TValueString::New(context.Record->GetFieldValue(keyField).AsString()));
    } else
        for (const QString& key : context.Codes)
            keys->Add(TValueString::New(key));
    params->Add(keyField, keys);
    return params;
}

IDataProcessorPtr RunFormSetPrint(const TPrintWithParams& print, const IDataSnapBrokerPtr& broker, TReportPreview** preview)
{
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    // The run comes before the window, so a processor that raises leaves no empty preview behind.
    const IDataProcessorPtr dp = print.Execute(DataProcessorBrokerOf(*broker), TAccessRight(broker->GetSession()));
    TReportPreview* shown = nullptr;
    // A print without a template still runs: the processor is answered and the preview is null.
    if (TReportTemplates::Contains(print.ReportID)) {
        shown = new TReportPreview();
        shown->setWindowTitle(dp->GetTitle().isEmpty() ? QStringLiteral("Preview") : dp->GetTitle());
        shown->SetReport(TReportTemplates::Get(print.ReportID), dp);
        TAppDocuments::Show(QStringLiteral("Preview.") + print.ReportID, shown);
    }
    if (preview)
        *preview = shown;
    return dp;
}

// ---------------------------------------------------------------- grid

TGridFormSet::TGridFormSet(TGridFormSetSetup setup, IDataSnapBrokerPtr broker, QWidget* parent)
    : QWidget(parent)
    , FSetup(std::move(setup))
    , FBroker(std::move(broker))
{
    setWindowTitle(FSetup.Caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = NewFormSetToolBar(this);
    for (const auto& look : kFormSetCommandLooks) {
        const QString command = QLatin1String(look.Command);
        if (command == QLatin1String(TEntryFormSet::Print))
            FToolBar->addSeparator();
        // The button asks before a row goes, as the entry sets do.
        const bool asks = command == QLatin1String(TEntryFormSet::Delete);
        // The question belongs to the button: Execute called from code deletes without asking. The
        // lambdas copy command and asks because both end with this turn of the loop.
        FActions[command] = FormSetToolAction(FToolBar, command, QLatin1String(look.Caption), look.Image,
            [this, command, asks] {
                if (!asks || TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_FormSetDeleteRecord), qb_Yes | qb_No) == qb_Yes)
                    Execute(command);
            },
            [this] { UpdateActions(); });
        if (command == QLatin1String(TEntryFormSet::Cancel)) {
            const QString revert = QLatin1String(Revert);
            FActions[revert] = FormSetToolAction(FToolBar, revert, QStringLiteral("Revert"), "EDIT.UNDO", [this, revert] { Execute(revert); },
                [this] { UpdateActions(); });
        }
    }
    layout->addWidget(FToolBar);
    if (!FSetup.FormID.isEmpty() && TFormFactoryCatalog::IsServed(FSetup.FormID)) {
        // Held by the smart pointer until the form proves to have a grid; otherwise it is
        // destroyed here and the plain grid below takes its place.
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(FSetup.FormID, nullptr));
        if (auto* main = dynamic_cast<IGridFormSetForm*>(form.get()); main && main->FormSetGrid()) {
            FMainForm = form.release();
            FMainForm->setParent(this);
            FGrid = main->FormSetGrid();
            layout->addWidget(FMainForm);
        }
    }
    if (!FMainForm) {
        FGrid = new TGridView(this);
        FGrid->setObjectName(QStringLiteral("gv"));
        layout->addWidget(FGrid);
    }
    // A key typed into a cell of rows being browsed is no key lost: the set
    // goes into Edit (where the user may edit), and the key starts the
    // cell's editing as it would have in Edit.
    FGrid->Table()->installEventFilter(this);
    UpdateActions();
}

bool TGridFormSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FGrid->Table() && event->type() == QEvent::KeyPress && FMode == TFormSetMode::Browse && FModel) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex cell = FGrid->Table()->currentIndex();
        // A printable character without Ctrl, Alt or Meta counts as typing: a or Shift+A does,
        // Ctrl+C and the arrow keys do not.
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // The mode must change before the table sees the key, because SetMode lifts the model's
        // read-only state. A read-only column or a withheld Edit leaves the mode alone.
        if (typed && cell.isValid() && !FModel->Column(cell.column()).ReadOnly && Enabled(QLatin1String(TEntryFormSet::Edit)))
            TDialogs::Guard([this] { Execute(QLatin1String(TEntryFormSet::Edit)); });
    }
    // The key is not swallowed, so the table handles it next, now in Edit.
    return QWidget::eventFilter(watched, event);
}

void TGridFormSet::UpdateActions()
{
    for (const auto& [command, action] : FActions)
        action->setEnabled(Enabled(command));
}

TGridFormSet::~TGridFormSet()
{
    // The grid is a child widget and outlives this body, so it lets go of the model before the
    // model is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TGridFormSet::Open(const TFilter& filter)
{
    FFilter = filter;
    FBinding = FSetup.NewBinding(FBroker);
    // A null value leaves the new binding's parameter untouched; TFormSetDocument::Open sets an
    // empty one instead.
    for (const auto& [name, value] : FFilter)
        if (value)
            FBinding->Params().Set(name, value->AsVariant());
    FBO = FBinding->Load();
    ShowRows();
    SetMode(TFormSetMode::Browse);
}

void TGridFormSet::ReadRows()
{
    // The place is kept by row number, not by key: row 5 is made current again if the new read has
    // at least six rows.
    const int current = FGrid->CurrentRow();
    const std::vector<int> selected = FGrid->SelectedRows();
    FBO = FBinding->Load();
    ShowRows();
    if (current >= 0 && current < FModel->RowCount())
        FGrid->SetCurrentRow(current);
    FGrid->SelectRows(selected);
}

void TGridFormSet::CheckRows()
{
    // A reload happens only in Browse, as in Edit or Insert it would drop what the user has typed.
    if (FBinding && FMode == TFormSetMode::Browse && FStamp.Changed())
        ReadRows();
}

void TGridFormSet::ShowRows()
{
    // What the rows came from, to tell later whether they changed.
    const auto client = FBinding ? std::dynamic_pointer_cast<TDataSnapClient>(FBinding->Persistence()->Client()) : nullptr;
    const std::optional<QStringList> tables = client ? client->ReadTables() : std::nullopt;
    FStamp = tables && FBroker ? TRowsStamp(*FBroker, *tables) : TRowsStamp();
    // The columns the user showed or hid stay so.
    std::vector<std::pair<QString, bool>> shown;
    if (FModel)
        for (const auto& c : FModel->Columns())
            shown.emplace_back(c.FieldName, c.Visible);
    // The view must drop the old model before it is deleted, and the new one is set up before the
    // view gets it.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TBOGridModel(FBO);
    auto* main = dynamic_cast<IGridFormSetForm*>(FMainForm);
    // Columns come from SetColumns first, then from the form, and from the data set itself when
    // both give none.
    TGridColumns columns = FColumns;
    if (columns.empty() && main) {
        // A form serves several sets: its column of a field these rows have
        // not is left out.
        const auto rows = FBO->DataStore()->Rows();
        // A lookup column is tested by its key field, since that is the field it needs from the
        // rows.
        for (auto& c : main->FormSetColumns())
            if (rows->FindField(c.IsLookup() ? c.KeyField : c.FieldName))
                columns.push_back(c);
    }
    if (columns.empty())
        columns = TDataSetGridModel::ColumnsOf(*FBO->DataStore()->Rows());
    for (auto& c : columns)
        for (const auto& [field, visible] : shown)
            if (c.Customisable && field.compare(c.FieldName, Qt::CaseInsensitive) == 0)
                c.Visible = visible;
    FModel->SetColumns(columns);
    FModel->SetReadOnly(FMode == TFormSetMode::Browse);
    // The filter gets whatever model is current when it is called, and is set before the grid is
    // given the model.
    if (FRowFilter)
        FModel->SetRowFilter([this](int sourceRow) { return FRowFilter(*FModel, sourceRow); });
    FGrid->SetModel(FModel);
    // The form is told last, when the grid already has the model. This repeats at each read, so a
    // form must take the new model each time and keep no pointer to the old one.
    if (main) {
        main->FormSetModel(*FModel);
        main->SetGridFormSet(*this);
    }
}

void TGridFormSet::SetRowFilter(TRowFilter filter)
{
    // An empty filter shows all rows again, as ShowRows then builds a model without one. Before
    // the first Open it is only stored.
    FRowFilter = std::move(filter);
    if (FBO)
        ShowRows();
}

void TGridFormSet::SetColumns(TGridColumns columns)
{
    FColumns = std::move(columns);
    if (FBO)
        ShowRows();
}

void TGridFormSet::SetMode(TFormSetMode mode)
{
    FMode = mode;
    if (FModel)
        FModel->SetReadOnly(mode == TFormSetMode::Browse);
    UpdateActions();
}

void TGridFormSet::SetOffered(const QString& command, bool offered)
{
    // Withholding does more than hide the button: Enabled then answers false, so Run refuses the
    // command from code too.
    if (offered)
        FWithheld.erase(command);
    else
        FWithheld.insert(command);
    if (const auto it = FActions.find(command); it != FActions.end())
        it->second->setVisible(offered);
    UpdateActions();
}

bool TGridFormSet::Enabled(const QString& command) const
{
    // One rule serves both the buttons and Run. Browse offers Edit, Insert, Delete and Print, the
    // other modes Save, Cancel and Revert; Delete and Revert need a row as well, Print a
    // processor.
    if (!FBinding || FWithheld.count(command))
        return false;
    const bool browse = FMode == TFormSetMode::Browse;
    if (command == QLatin1String(TEntryFormSet::Edit) || command == QLatin1String(TEntryFormSet::Insert))
        return browse;
    if (command == QLatin1String(TEntryFormSet::Delete))
        return browse && FModel && FModel->RowCount() > 0;
    if (command == QLatin1String(TEntryFormSet::Save) || command == QLatin1String(TEntryFormSet::Cancel))
        return !browse;
    if (command == QLatin1String(TEntryFormSet::Print))
        return browse && !FSetup.DataProcessor.isEmpty();
    if (command == QLatin1String(Revert))
        return !browse && FModel && FModel->RowCount() > 0;
    return false;
}

// False covers three cases: a command not enabled, one refused after trying, and a revert with no
// row to act on.
bool TGridFormSet::Run(const QString& command)
{
    if (!Enabled(command))
        return false;
    if (command == QLatin1String(Revert)) {
        const auto cursor = IntfCast<IDataStoreController>(FBO);
        const IMemDataSetPtr store = FBO->DataStore()->Rows();
        if (cursor->IsInserting() || cursor->IsEditing()) {
            // The open edit is the object's own: it drops it (a new row
            // never posted with it), then the row's earlier changes go.
            const bool inserting = cursor->IsInserting();
            cursor->Cancel();
            // A cancelled new row has no stored state to go back to, so the revert ends here.
            if (inserting) {
                FModel->Refresh();
                UpdateActions();
                return true;
            }
        } else if (const std::vector<int> rows = FGrid->SelectedSourceRows(); !rows.empty()) {
            // No cell is being edited: the first selected row is reverted, or with none selected
            // the store's current one.
            store->SetRecNo(rows.front());
        }
        if (store->Eof())
            return false;
        store->RevertRecord();
        FModel->Refresh();
        UpdateActions();
        return true;
    }
    if (command == QLatin1String(TEntryFormSet::Edit)) {
        SetMode(TFormSetMode::Edit);
        return true;
    }
    if (command == QLatin1String(TEntryFormSet::Insert)) {
        // The row is added while the mode is still Browse; if Append raises, the mode and the
        // buttons stay as they were.
        FBinding->Append();
        FModel->Refresh();
        SetMode(TFormSetMode::Insert);
        return true;
    }
    if (command == QLatin1String(TEntryFormSet::Save)) {
        if (!FModel->PostEdit())
            return false; // the refusal was told; the row stays as typed
        // The form may veto the save; it is asked after the open edit is posted, so it sees the
        // last value typed.
        if (auto* main = dynamic_cast<IGridFormSetForm*>(FMainForm); main && !main->FormSetBeforeSave())
            return false;
        const bool saved = FormSetGuard([this] { FBinding->Save(); });
        if (!saved)
            return false; // still in Edit with every change the user made
        // What is stored now: the rows saved, and those another user saved
        // meanwhile.
        SetMode(TFormSetMode::Browse);
        // Browse is set first so that the model ReadRows builds starts read-only.
        ReadRows();
        return true;
    }
    if (command == QLatin1String(TEntryFormSet::Cancel)) {
        // Reading the rows again drops what was typed and shows what is
        // stored now.
        FBO = FBinding->Load();
        ShowRows();
        SetMode(TFormSetMode::Browse);
        return true;
    }
    if (command == QLatin1String(TEntryFormSet::Delete)) {
        // Source rows count in the data set, before the row filter: with the first two rows
        // filtered out, grid row 0 is source row 2. Only the first selected row is deleted.
        const std::vector<int> rows = FGrid->SelectedSourceRows();
        const int row = rows.empty() ? 0 : rows.front();
        auto cursor = IntfCast<IDataStoreController>(FBO);
        FBO->DataStore()->Rows()->SetRecNo(row);
        const bool deleted = FormSetGuard([&] {
            cursor->Delete();
            FBinding->Save();
        });
        if (!deleted) {
            // The object may have lost the row already though the removal was not stored; a fresh
            // read shows what is really there.
            FBO = FBinding->Load();
            ShowRows();
            SetMode(TFormSetMode::Browse);
            return false;
        }
        FModel->Refresh();
        return true;
    }
    // Print is what is left, since Enabled has turned away other names. An exception from the run
    // goes up to the button's guard.
    FPrinted = RunFormSetPrint(TPrintWithParams { FSetup.DataProcessor, FSetup.ReportGroup, PrintParams() }, FBroker);
    return true;
}

void TGridFormSet::SetPrintValues(TFilter values, bool withFilter)
{
    FPrintValues = std::move(values);
    FPrintWithFilter = withFilter;
}

TCatalog_ValuesPtr TGridFormSet::PrintParams() const
{
    // The print lists the rows the grid shows ("MainDataItem").
    const auto params = TCatalog_Values::New();
    // The filter's values go in first, then those of SetPrintValues, then the rows. Null values
    // are passed on here, unlike in Open.
    if (FPrintWithFilter)
        for (const auto& [name, value] : FFilter)
            params->Add(name, value);
    for (const auto& [name, value] : FPrintValues)
        params->Add(name, value);
    if (FBO)
        params->Add(QStringLiteral("MainDataItem"), TValueDataSet::New(FBO->DataStore()->Rows()));
    return params;
}

bool TGridFormSet::Execute(const QString& command)
{
    CheckFormSetCommand(command);
    const bool done = Run(command);
    // Hooks hear of a refused command too, through done = false. When Run raises, as a failed
    // print does, they are skipped.
    const auto range = FHooks.equal_range(command);
    for (auto it = range.first; it != range.second; ++it)
        it->second(command, done);
    return done;
}

void TGridFormSet::AddAfterExecute(const QString& command, TEntryFormSet::THook hook)
{
    FHooks.emplace(command, std::move(hook));
}

// ---------------------------------------------------------------- classic

TClassicFormSet::TClassicFormSet(TClassicFormSetSetup setup, IDataSnapBrokerPtr broker, QWidget* parent, TEntryFormMaker entryForms)
    : QWidget(parent)
    , FSetup(std::move(setup))
    , FBroker(std::move(broker))
    , FOwnForms(entryForms != nullptr)
    , FEntryForms(entryForms ? std::move(entryForms) : TEntryFormMaker(&TFormFactoryCatalog::New))
    , FEntry(this)
{
    setWindowTitle(FSetup.Caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FToolBar = NewFormSetToolBar(this);
    FToolBar->setIconSize(QSize(16, 16));
    layout->addWidget(FToolBar);
    const auto add = [this](const QString& name, const QString& caption, const char* image, std::function<void()> run) {
        FActions[name] = FormSetToolAction(FToolBar, name, caption, image, std::move(run), [this] { UpdateActions(); });
    };
    add(QStringLiteral("actBrowse"), QStringLiteral("List"), "REPORT.LISTING", [this] { OpenBrowse(); });
    add(QStringLiteral("actOpen"), QStringLiteral("Open"), "EDIT.FIND", [this] { OpenFocusedEntry(); });
    FToolBar->addSeparator();
    // Print, New and Delete need this class: to choose a processor by page, to turn to the entry
    // page and to ask first. Edit, Save and Cancel go straight to the entry set.
    for (const auto& look : kFormSetCommandLooks) {
        const QString command = QLatin1String(look.Command);
        if (command == QLatin1String(TEntryFormSet::Print)) {
            FToolBar->addSeparator();
            add(command, QLatin1String(look.Caption), look.Image, [this] { Print(); });
        } else if (command == QLatin1String(TEntryFormSet::Insert)) {
            add(command, QLatin1String(look.Caption), look.Image, [this] { NewEntry(); });
        } else if (command == QLatin1String(TEntryFormSet::Delete)) {
            add(command, QLatin1String(look.Caption), look.Image, [this] {
                if (TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_FormSetDeleteRecord), qb_Yes | qb_No) == qb_Yes)
                    FEntry.Execute(TEntryFormSet::Delete);
            });
        } else {
            add(command, QLatin1String(look.Caption), look.Image, [this, command] { FEntry.Execute(command); });
        }
    }
    FPages = new QStackedWidget(this);
    layout->addWidget(FPages);
    FGrid = new TGridView(FPages);
    FGrid->setObjectName(QStringLiteral("gv"));
    // Several rows may be selected because a print from the list takes the keys of all of them;
    // opening uses the first.
    FGrid->SetMultiSelect(true);
    FPages->addWidget(FGrid);
    FEntryPage = new QWidget(FPages);
    new QVBoxLayout(FEntryPage);
    FPages->addWidget(FEntryPage);
    FEntry.SetPrint([this] { Print(); });
    connect(&FEntry, &TEntryFormSet::ModeChanged, this, [this] { UpdateActions(); });
    connect(FPages, &QStackedWidget::currentChanged, this, [this] { UpdateActions(); });
    UpdateActions();
}

QAction* TClassicFormSet::Action(const QString& name) const
{
    const auto it = FActions.find(name);
    return it == FActions.end() ? nullptr : it->second;
}

void TClassicFormSet::UpdateActions()
{
    // The keys used with FActions[] below were added by the constructor; one that was not would
    // give a null action.
    const bool browse = BrowseShown();
    const bool editing = !browse && FEntry.Mode() != TFormSetMode::Browse;
    const bool record = !browse && FEntry.Binder().Record() && FEntry.Binder().Record()->IsFilled();
    // The same choice as Print makes, so the button is off where Print would have no processor.
    const QString processor = browse && !FSetup.BrowseDataProcessor.isEmpty() ? FSetup.BrowseDataProcessor : FSetup.DataProcessor;
    FActions[QStringLiteral("actBrowse")]->setEnabled(!browse && !editing);
    FActions[QStringLiteral("actOpen")]->setEnabled(browse && FModel && FModel->rowCount() > 0);
    FActions[QLatin1String(TEntryFormSet::Insert)]->setEnabled(!editing && !FSetup.EntryFormID.isEmpty());
    for (const char* c : { TEntryFormSet::Edit, TEntryFormSet::Delete })
        FActions[QLatin1String(c)]->setEnabled(record && FEntry.Enabled(QLatin1String(c)));
    for (const char* c : { TEntryFormSet::Save, TEntryFormSet::Cancel })
        FActions[QLatin1String(c)]->setEnabled(editing);
    FActions[QLatin1String(TEntryFormSet::Print)]->setEnabled(!editing && !processor.isEmpty());
}

TClassicFormSet::~TClassicFormSet()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TClassicFormSet::EnsureBrowseForm()
{
    if (FBrowseFormAsked)
        return;
    // Set before the attempt, so a form that is absent or unsuitable is not asked for again at
    // each read of the list.
    FBrowseFormAsked = true;
    if (FSetup.BrowseFormID.isEmpty())
        return;
    // The catalog's form only where its package is built: the list works
    // without it.
    if (!FOwnForms) {
        const QString package = TFormFactoryCatalog::PackageOf(FSetup.BrowseFormID);
        if (package.isEmpty() || !TPackage(package).IsPresent())
            return;
    }
    std::unique_ptr<QWidget> form(FEntryForms(FSetup.BrowseFormID, nullptr));
    auto* browse = dynamic_cast<IFormSetBrowseForm*>(form.get());
    if (!browse)
        return;
    TGridView* grid = browse->BrowseGrid();
    // A form without a grid still gives the columns: it is kept for that and does not enter the
    // pages.
    if (!grid) {
        FBrowseColumnsForm = std::move(form);
        return;
    }
    // The form takes the plain grid's place.
    FBrowseForm = form.release();
    FBrowseForm->setParent(FPages);
    FPages->addWidget(FBrowseForm);
    // No model hangs on the plain grid yet, as OpenBrowse calls this before making its first. From
    // here FGrid is the form's grid, and pointers to the old one are dead.
    FPages->removeWidget(FGrid);
    delete FGrid;
    FGrid = grid;
}

void TClassicFormSet::OpenBrowse()
{
    if (!FBroker)
        throw EUserError(QStringLiteral("No company is open"));
    // Must precede any use of FGrid, which this call may replace.
    EnsureBrowseForm();
    auto* browse = dynamic_cast<IFormSetBrowseForm*>(BrowseForm());
    const QString table = CheckedBrowseTable(FSetup.BrowseTable);
    const IMemDataSetPtr rows = TMemDataSet::New(FSetup.BrowseTable);
    TGridFieldReload* reload = browse ? TGridFieldReload::Of(FGrid) : nullptr;
    TGridColumns columns;
    // What the user showed and hid, kept across a read again.
    std::vector<std::pair<QString, bool>> shown;
    if (FModel)
        for (const auto& c : FModel->Columns())
            shown.emplace_back(c.FieldName, c.Visible);
    const auto keepShown = [&shown](TGridColumns& cs) {
        for (auto& c : cs)
            for (const auto& [field, visible] : shown)
                if (c.Customisable && field.compare(c.FieldName, Qt::CaseInsensitive) == 0)
                    c.Visible = visible;
    };
    if (reload) {
        // The form's grid says what it needs: its fields always wanted and
        // those of the columns it shows, as the user left them (at the
        // first read, as the form gives them). The rows carry every field
        // of the table, the others empty until the user shows their
        // column; the names read are the table's own, never the grid's.
        const TFieldDefs defs = TDataSnapConnections::Of(*FBroker)->GetFieldDefs(table);
        rows->AddFields(defs);
        columns = browse->BrowseColumns(rows);
        keepShown(columns);
        QStringList read;
        // Names are taken in the spelling of the table and once only: fields code, NAME and Code
        // against a table of Code, Name and City read Code and Name.
        for (const QString& field : reload->Fields(columns))
            for (const auto& def : defs)
                if (def.Name.compare(field, Qt::CaseInsensitive) == 0 && !read.contains(def.Name))
                    read << def.Name;
        // With no field in common no statement is sent and the list stays empty.
        if (!read.isEmpty())
            rows->CopyFrom(*FormSetBrowseRows(*FBroker, table, read));
    } else {
        rows->CopyFrom(*FormSetBrowseRows(*FBroker, table, { QStringLiteral("*") }));
        columns = browse ? browse->BrowseColumns(rows) : TDataSetGridModel::ColumnsOf(*rows);
        keepShown(columns);
    }
    if (rows->FindField(QStringLiteral("Code")))
        rows->Sort(QStringLiteral("Code"));
    rows->First();
    FBrowseStamp = TRowsStamp(*FBroker, { table });
    FGrid->SetModel(nullptr);
    // The read may come from the old model's own signal (a column shown).
    if (FModel)
        FModel->deleteLater();
    FModel = new TDataSetGridModel(rows);
    FModel->SetColumns(columns);
    if (browse && !browse->DefaultField().isEmpty() && rows->FindField(browse->DefaultField())) {
        const QString field = browse->DefaultField();
        // A row whose default field is true is drawn bold. The lambda holds a copy of the name, as
        // the model outlives this call.
        FModel->SetCellStyler([field](const TGridModel& model, int row, int, TGridCellStyle& style) {
            if (model.Value(row, field).AsBoolean())
                style.Bold = true;
        });
    }
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
    if (browse && !FBrowseForm) {
        // The columns keep the widths the form gives; the widest takes what
        // the grid has to spare.
        int widest = -1;
        for (int c = 0; c < FModel->columnCount(); ++c) {
            if (FModel->Column(c).Width > 0)
                FGrid->Table()->setColumnWidth(c, FModel->Column(c).Width);
            // Widths 60, 200 and 120 make the second column stretch. Hidden columns do not
            // compete, and on a tie the first stays.
            if (FModel->Column(c).Visible && (widest < 0 || FModel->Column(c).Width > FModel->Column(widest).Width))
                widest = c;
        }
        if (widest >= 0)
            FGrid->Table()->horizontalHeader()->setSectionResizeMode(widest, QHeaderView::Stretch);
    }
    if (browse)
        browse->BrowseShown();
    if (reload) {
        // A reload asked for by the grid reads the whole list again. The guard keeps an exception
        // of OpenBrowse from passing out through the signal that led here.
        reload->SetReload([this](const QStringList&) { FormSetGuard([this] { OpenBrowse(); }); });
        reload->Watch();
    }
    // A row opens in the entry page on a double click.
    if (!FGrid->property("EntryOnDoubleClick").toBool()) {
        // The mark stays on the grid, so reading the list again does not connect a second time and
        // open the entry twice per double click.
        FGrid->setProperty("EntryOnDoubleClick", true);
        connect(FGrid->Table(), &QAbstractItemView::doubleClicked, this, [this] {
            FormSetGuard([this] { OpenFocusedEntry(); });
            UpdateActions();
        });
    }
    FPages->setCurrentWidget(FBrowseForm ? FBrowseForm : static_cast<QWidget*>(FGrid));
    UpdateActions();
}

bool TClassicFormSet::BrowseShown() const
{
    return FPages->currentWidget() == (FBrowseForm ? FBrowseForm : static_cast<QWidget*>(FGrid));
}

void TClassicFormSet::EnsureEntryForm()
{
    if (FEntryForm)
        return;
    // Made at the first entry opened and kept for later ones. If none comes, FEntryForm stays null
    // and the next call tries again.
    FEntryForm = FEntryForms(FSetup.EntryFormID, FEntryPage);
    if (!FEntryForm)
        throw EUserError(QStringLiteral("Form %1 is not registered").arg(FSetup.EntryFormID));
    FEntryForm->setParent(FEntryPage);
    FEntryPage->layout()->addWidget(FEntryForm);
    // Editors are tied to the entry set's binder once; later records reach them through the same
    // binder. A form without this interface is shown but not bound.
    if (auto* form = dynamic_cast<IFormSetEntryForm*>(FEntryForm)) {
        form->BindEditors(FEntry.Binder());
        form->SetFormSet(FEntry);
    }
}

void TClassicFormSet::ShowEntry(const QString& key)
{
    // Each entry opened gets a new binding. For the key field AutoKey the text "42" becomes the
    // number 42, and a text that is no number, the empty key of NewEntry included, becomes 0.
    const IBOBindingPtr binding = FSetup.NewEntryBinding(FBroker);
    // A key of numbers is bound as one; an empty key opens no record.
    if (FSetup.KeyField.compare(QLatin1String("AutoKey"), Qt::CaseInsensitive) == 0)
        binding->Params().Set(FSetup.KeyField, TVariant(int64_t(key.toLongLong())));
    else
        binding->Params().Set(FSetup.KeyField, key);
    // The form must exist before the parameters are asked for, as the provider is handed it in the
    // context.
    EnsureEntryForm();
    if (!FSetup.EntryParamsForm.isEmpty()) {
        TReportParamsContext context;
        context.Codes << key;
        context.Form = FEntryForm;
        const TCatalog_ValuesPtr values = TReportParamsProviders::Params(FSetup.EntryParamsForm, context);
        for (const QString& name : values->Names())
            if (const IValuePtr v = values->Get(name))
                binding->Params().Set(name, v->AsVariant());
    }
    FEntry.Open(binding);
    const auto client = std::dynamic_pointer_cast<TDataSnapClient>(binding->Persistence()->Client());
    const std::optional<QStringList> tables = client ? client->ReadTables() : std::nullopt;
    FEntryStamp = tables ? TRowsStamp(*FBroker, *tables) : TRowsStamp();
}

void TClassicFormSet::CheckRows()
{
    if (!FBroker)
        return;
    if (BrowseShown()) {
        if (FBrowseStamp.Changed()) {
            const std::vector<int> selected = FGrid->SelectedRows();
            OpenBrowse();
            FGrid->SelectRows(selected);
        }
        return;
    }
    // An entry being edited is left alone, so a change made elsewhere does not overwrite what is
    // typed.
    const IBOPtr record = FEntry.Binder().Record();
    if (FEntry.Mode() != TFormSetMode::Browse || !record || !FEntryStamp.Changed())
        return;
    // The key is taken out before ShowEntry puts another record in the binder.
    const QString key = record->GetFieldValue(FSetup.KeyField).AsString();
    ShowEntry(key);
    const IBOPtr read = FEntry.Binder().Record();
    if (!read || read->DataStore()->Rows()->Eof()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_EntryGone, { key }));
        OpenBrowse();
    }
    UpdateActions();
}

void TClassicFormSet::OpenEntry(const QString& code)
{
    ShowEntry(code);
    const IBOPtr record = FEntry.Binder().Record();
    // Raised before the page is turned, so the user stays where he was.
    if (!record || record->DataStore()->Rows()->Eof())
        throw EUserError(QStringLiteral("%1 has no record %2").arg(FSetup.Caption, code));
    FPages->setCurrentWidget(FEntryPage);
    UpdateActions();
}

void TClassicFormSet::NewEntry()
{
    // A new record needs an open binding. From the list, or before any entry was opened, an empty
    // key supplies one; from an open entry its own binding is used.
    if (BrowseShown() || !FEntry.Binder().Record())
        ShowEntry(QString());
    FPages->setCurrentWidget(FEntryPage);
    FEntry.Execute(TEntryFormSet::Insert);
    UpdateActions();
}

void TClassicFormSet::OpenFocusedEntry()
{
    const std::vector<int> rows = FGrid->SelectedRows();
    if (!FModel || rows.empty())
        throw EUserError(QStringLiteral("Select a record first"));
    OpenEntry(FModel->Value(rows.front(), FSetup.KeyField).AsString());
}

TCatalog_ValuesPtr TClassicFormSet::PrintParams()
{
    TReportParamsContext context;
    // From the list all selected keys go out, none selected giving an empty list; from an entry
    // its record, form and single key do. A name without a provider falls back to the plain Code
    // list.
    if (BrowseShown()) {
        if (FModel)
            for (const int row : FGrid->SelectedRows())
                context.Codes << FModel->Value(row, FSetup.KeyField).AsString();
        return TReportParamsProviders::Params(FSetup.BrowseParamsProvider, context);
    }
    context.Record = FEntry.Binder().Record();
    context.Form = FEntryForm;
    if (context.Record)
        context.Codes << context.Record->GetFieldValue(FSetup.KeyField).AsString();
    return TReportParamsProviders::Params(FSetup.EntryParamsProvider, context);
}

IDataProcessorPtr TClassicFormSet::Print()
{
    const bool browse = BrowseShown();
    // Processor and group fall back separately: with a browse group but no browse processor, the
    // list prints DataProcessor in the browse group.
    const QString processor = browse && !FSetup.BrowseDataProcessor.isEmpty() ? FSetup.BrowseDataProcessor : FSetup.DataProcessor;
    const QString group = browse && !FSetup.BrowseReportGroup.isEmpty() ? FSetup.BrowseReportGroup : FSetup.ReportGroup;
    return RunFormSetPrint(TPrintWithParams { processor, group, PrintParams() }, FBroker);
}

// ---- The document form set ----

TFormSetDocument::TFormSetDocument(TFormSetDocumentSetup setup, IDataSnapBrokerPtr broker, QWidget* parent)
    : QWidget(parent)
    , FSetup(std::move(setup))
    , FBroker(std::move(broker))
{
    setObjectName(QStringLiteral("fmFormSetDocument"));
    setWindowTitle(FSetup.Title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = NewFormSetToolBar(this);
    layout->addWidget(FToolBar);
    for (const auto& look : kFormSetCommandLooks) {
        const QString command = QLatin1String(look.Command);
        if (command == QLatin1String(TEntryFormSet::Insert) || command == QLatin1String(TEntryFormSet::Delete))
            continue;
        FActions[command] = FormSetToolAction(
            FToolBar, command, QLatin1String(look.Caption), look.Image, [this, command] { Execute(command); }, [this] { UpdateActions(); });
    }
    FEntryForm = TFormFactoryCatalog::New(FSetup.EntryFormID, this);
    if (!FEntryForm)
        throw EUserError(QStringLiteral("Form %1 is not registered").arg(FSetup.EntryFormID));
    layout->addWidget(FEntryForm, 1);
    if (auto* form = dynamic_cast<IFormSetEntryForm*>(FEntryForm)) {
        form->BindEditors(FEntry.Binder());
        form->SetFormSet(FEntry);
    }
    // Runs at print time, so it takes the values of the latest Open, and puts them in a copy of
    // the setup's print in place of any parameters it had.
    FEntry.SetPrint([this] {
        const auto params = TCatalog_Values::New();
        for (const auto& [name, value] : FValues)
            params->Add(name, value);
        TPrintWithParams print = FSetup.Print;
        print.Params = params;
        FPrinted = RunFormSetPrint(print, FBroker);
    });
    connect(&FEntry, &TEntryFormSet::ModeChanged, this, [this] { UpdateActions(); });
    UpdateActions();
}

TFormSetDocument::~TFormSetDocument() = default;

void TFormSetDocument::Open(const TGridFormSet::TFilter& values)
{
    FValues = values;
    const IBOBindingPtr binding = FSetup.NewBinding(FBroker);
    // A null value still sets its parameter, to an empty variant, where the grid set would skip
    // it.
    for (const auto& [name, value] : values)
        binding->Params().Set(name, value ? value->AsVariant() : TVariant());
    FEntry.Open(binding);
    UpdateActions();
}

bool TFormSetDocument::Enabled(const QString& command) const
{
    // The print's processor is known only here; other commands follow the entry set's own rule.
    if (command == QLatin1String(TEntryFormSet::Print) && FSetup.Print.DataProcessorID.isEmpty())
        return false;
    return FEntry.Enabled(command);
}

bool TFormSetDocument::Execute(const QString& command)
{
    CheckFormSetCommand(command);
    const bool done = FEntry.Execute(command);
    UpdateActions();
    return done;
}

void TFormSetDocument::UpdateActions()
{
    for (const auto& [command, action] : FActions)
        action->setEnabled(Enabled(command));
}
