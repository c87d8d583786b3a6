/*
 * Shows one holder's access rights, a user's or a group's, as ticks over the registered rights,
 * and for a user which employees he works with. Load reads the users and groups and fills the box,
 * Choose puts a binding's cursor on a holder, and ShowHolder copies that record into FItems and
 * the check list. Edits stay in those two until Save compares them with the holder's rows and
 * writes the differences. FDirty marks edits not yet saved, while FShowing keeps the screen's own
 * filling from counting as one. Methods that read the holder's rows need the cursor on FShown
 * first. A timer reads everything again when the users' change counts move, unless edits are
 * pending.
 */
#include "System.AccessRight.fm.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "App.Users.h"
#include "DataSnap.Errors.h"
#include "App.Users.Names.h"
#include "DB.FieldDefs.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Catalog.h"
#include "Dialog.Service.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.CheckList.h"
#include "UI.Icons.h"

namespace {

const QString kRightID = QStringLiteral("ID");
const QString kRightArea = QStringLiteral("Area");
const QString kRightCaption = QStringLiteral("Caption");
const QString kRightGranted = QStringLiteral("Granted");
const QString kRightThrough = QStringLiteral("Through");

// Rights are matched through hash keys, and QHash compares strings exactly, so both the registered
// and the stored IDs must pass through here: " Pay.Edit " and "PAY.EDIT" both become "PAY.EDIT".
QString AccessRightsKey(const QString& id)
{
    return id.trimmed().toUpper();
}

// The holder's text in the box: "User ADMIN - Administrator".
QString AccessRightsHolderText(const TResStr& kind, const QString& code, const QString& caption)
{
    // A caption that is empty or merely repeats the code is left off: code ADMIN with caption
    // ADMIN gives "User ADMIN", without the dash.
    return FormatResString(kind, { code }) + (caption.isEmpty() || caption == code ? QString() : QStringLiteral(" - ") + caption);
}

} // namespace

TfmAccessRights::TfmAccessRights(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmAccessRights"));
    setWindowTitle(LoadResString(rc_RightsTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(LoadResString(rc_RightsHolderLabel), this));
    FHolder = new QComboBox(this);
    FHolder->setObjectName(QStringLiteral("cbHolder"));
    FHolder->setMinimumWidth(320);
    top->addWidget(FHolder);
    top->addSpacing(24);
    top->addWidget(new QLabel(LoadResString(rc_RightsFilterLabel), this));
    FFilter = new QLineEdit(this);
    FFilter->setObjectName(QStringLiteral("edFilter"));
    FFilter->setClearButtonEnabled(true);
    FFilter->setPlaceholderText(LoadResString(rc_RightsFilterHint));
    top->addWidget(FFilter, 1);
    layout->addLayout(top);

    // The rights and, beside them, a user's employees: a list to find in
    // and tick, as many as a clerk of a large company works with.
    auto* middle = new QHBoxLayout;
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("grdRights"));
    FGrid->SetColumnsFitWidth(true);
    middle->addWidget(FGrid, 2);

    FEmployeeBox = new QGroupBox(LoadResString(rc_RightsEmployeesBox), this);
    FEmployeeBox->setObjectName(QStringLiteral("gbEmployees"));
    auto* employees = new QVBoxLayout(FEmployeeBox);
    FEveryEmployee = new QRadioButton(LoadResString(rc_RightsEveryEmployee), FEmployeeBox);
    FEveryEmployee->setObjectName(QStringLiteral("rbEveryEmployee"));
    FSomeEmployees = new QRadioButton(LoadResString(rc_RightsSomeEmployees), FEmployeeBox);
    FSomeEmployees->setObjectName(QStringLiteral("rbSomeEmployees"));
    FEmployees = new TLookupCheckList(FEmployeeBox);
    FEmployees->setObjectName(QStringLiteral("HR_Employee"));
    employees->addWidget(FEveryEmployee);
    employees->addWidget(FSomeEmployees);
    employees->addWidget(FEmployees, 1);
    // Narrow enough that the rights keep their captions whole.
    FEmployeeBox->setMaximumWidth(400);
    middle->addWidget(FEmployeeBox, 1);
    layout->addLayout(middle, 1);
    FNote = new QLabel(LoadResString(rc_RightsNote), this);
    FNote->setObjectName(QStringLiteral("lbNote"));
    FNote->setWordWrap(true);
    layout->addWidget(FNote);

    auto* buttons = new QHBoxLayout;
    FGrantAll = new QPushButton(LoadResString(rc_RightsGrantAll), this);
    FGrantAll->setObjectName(QStringLiteral("btnGrantAll"));
    FRevokeAll = new QPushButton(LoadResString(rc_RightsRevokeAll), this);
    FRevokeAll->setObjectName(QStringLiteral("btnRevokeAll"));
    FSave = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.SaveDoc")), LoadResString(rc_UsersSave), this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    FCancel = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")), LoadResString(rc_UsersCancel), this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(FGrantAll);
    buttons->addWidget(FRevokeAll);
    buttons->addStretch(1);
    buttons->addWidget(FSave);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);

    // The registered rights, in the order the packages register them.
    FItems = TMemDataSet::New(QStringLiteral("Rights"));
    FItems->AddFields({ NewFieldDef(kRightID, TFieldType::String, 40), NewFieldDef(kRightArea, TFieldType::String, 100),
        NewFieldDef(kRightCaption, TFieldType::String, 200), NewFieldDef(kRightGranted, TFieldType::Boolean),
        NewFieldDef(kRightThrough, TFieldType::String, 400) });
    // One row per registered right, kept for the life of the form. Granted and Through are only
    // placeholders here; ShowHolder fills them for each holder.
    for (const auto& item : TAccessRightItem_Repository::Instance().Items()) {
        FItems->Append();
        FItems->SetValue(kRightID, TVariant(item.ID));
        FItems->SetValue(kRightArea, TVariant(item.Group));
        FItems->SetValue(kRightCaption, TVariant(item.Caption));
        FItems->SetValue(kRightGranted, TVariant(false));
        FItems->SetValue(kRightThrough, TVariant(QString()));
        FItems->Post();
    }
    FModel = new TDataSetGridModel(FItems, this);
    TGridColumn area { .FieldName = kRightArea, .Caption = LoadResString(rc_RightsAreaColumn), .Width = 170, .ReadOnly = true };
    TGridColumn caption { .FieldName = kRightCaption, .Caption = LoadResString(rc_RightsRightColumn), .ReadOnly = true };
    // The only column left editable; the tick is what Save reads back from FItems.
    TGridColumn granted { .FieldName = kRightGranted, .Caption = LoadResString(rc_RightsGrantedColumn), .Width = 80, .EditorName = kGridEditor_Check };
    TGridColumn through { .FieldName = kRightThrough, .Caption = LoadResString(rc_RightsThroughColumn), .Width = 220, .ReadOnly = true };
    FModel->SetColumns({ area, caption, granted, through });
    FGrid->SetModel(FModel);
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this] { Changed(); });

    // Qt emits activated for the user's own choice and not for setCurrentIndex, so ShowHolder can
    // move the box without starting another Choose.
    connect(FHolder, &QComboBox::activated, this, [this](int index) {
        TDialogs::Guard([&] {
            // Load stores each holder as a kind letter, a bar and the code: "G|HR" starts with G,
            // so it is a group, and mid(2) gives "HR".
            const QString data = FHolder->itemData(index).toString();
            if (!Choose(data.startsWith(u'G'), data.mid(2)))
                ShowHolder(); // the box back on the holder shown
        });
    });
    // The find text may stand in the area or in the caption, in any case. An empty text passes an
    // empty function, which takes the filter off instead of testing every row.
    connect(FFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString find = text.trimmed();
        FModel->SetRowFilter(find.isEmpty() ? std::function<bool(int)>() : [this, find](int row) {
            return FModel->SourceFieldValue(row, kRightArea).AsString().contains(find, Qt::CaseInsensitive)
                || FModel->SourceFieldValue(row, kRightCaption).AsString().contains(find, Qt::CaseInsensitive);
        });
    });
    connect(FGrantAll, &QPushButton::clicked, this, [this] { SetAllShown(true); });
    connect(FRevokeAll, &QPushButton::clicked, this, [this] { SetAllShown(false); });
    connect(FSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(FCancel, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Cancel(); }); });
    // The two radio buttons share a parent and so exclude each other; a switch either way toggles
    // this one, and a single connection is enough. By then the other button already has its new
    // state, so it can decide whether the list is enabled.
    connect(FEveryEmployee, &QRadioButton::toggled, this, [this] {
        FEmployees->setEnabled(FSomeEmployees->isChecked());
        Changed();
    });
    connect(FEmployees, &TLookupCheckList::ValuesChanged, this, [this] { Changed(); });
    FSave->setEnabled(false);
    FCancel->setEnabled(false);
    // Without a session broker the form stays empty until Open is called with one; Follow does
    // nothing until then.
    if (TAppSession::Broker())
        TDialogs::Guard([this] { Open(); });
    auto* follow = new QTimer(this);
    follow->setInterval(1000);
    connect(follow, &QTimer::timeout, this, [this] { Follow(); });
    follow->start();
}

TfmAccessRights::~TfmAccessRights() = default;

// Keeps an idle screen in step with changes to the users made elsewhere. It stays out while there
// are edits, since reading again would replace them, and while the form is hidden.
void TfmAccessRights::Follow()
{
    if (!FUsers || !FBroker || FDirty || !isVisible())
        return;
    TDialogs::Guard([this] {
        if (TAppUsers::ChangeCounts(*FBroker) == FSeen)
            return;
        // Open goes to the first user, so the holder on screen is remembered and chosen again
        // afterwards.
        const THolder shown = FShown;
        Open(FBroker);
        if (!shown.Code.isEmpty()) {
            FShown = {};
            Choose(shown.IsGroup, shown.Code);
        }
    });
}

// Takes the broker given, or the session's when it is null, and may be called again to read
// everything afresh, as Follow does.
void TfmAccessRights::Open(const IDataSnapBrokerPtr& broker)
{
    FBroker = broker ? broker : TAppSession::Broker();
    if (FBroker)
        if (const ILookupPropPtr lp = TLookupFactory::IsRegistered(QStringLiteral("Employee.LP")) ? TLookupFactory::NewLP(QStringLiteral("Employee.LP")) : nullptr) {
            // Reading the rows changes nothing of the holder's.
            ++FShowing;
            FEmployees->SetLookup(lp, FBroker);
            --FShowing;
        }
    Load();
    // The form starts on the first user; with no users at all, no holder is chosen.
    if (FUsers->Records()->RecordCount() > 0) {
        FUsers->Records()->First();
        Choose(false, FUsers->Records()->FieldByName(QStringLiteral("Code"))->AsString().trimmed());
    }
}

// Builds new bindings for users and groups and refills the box. It chooses no holder: the new
// cursors have no tie to FShown, so callers follow it with Choose.
void TfmAccessRights::Load()
{
    // Taken before the reading: a change that arrives while the rows are read leaves the counts
    // different from FSeen, and the next Follow reads again. Taken afterwards, it would hide that
    // change.
    FSeen = TAppUsers::ChangeCounts(*FBroker);
    for (const auto& [binding, target] : { std::pair { SystemUser::UserOPF, &FUsers }, std::pair { SystemUser::GroupOPF, &FGroups } }) {
        *target = TDataSnapOPFFactory::New(TPersistenceClass::Multi, FBroker, binding);
        if (!*target)
            throw EUserError(FormatResString(rc_UsersNotServed, { windowTitle() }));
        (*target)->Open();
    }
    const QSignalBlocker quiet(FHolder);
    FHolder->clear();
    for (const bool isGroup : { false, true }) {
        const IMemDataSetPtr rows = BindingOf(isGroup)->Records();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const QString code = rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed();
            const QString caption = rows->FieldByName(isGroup ? QStringLiteral("Description") : QStringLiteral("Name"))->AsString().trimmed();
            // The letter in the item data keeps a user and a group of the same code apart.
            // ShowHolder builds the same string to find the item, so the two must stay alike.
            FHolder->addItem(AccessRightsHolderText(isGroup ? rc_RightsGroupHolder : rc_RightsUserHolder, code, caption),
                QString(isGroup ? QStringLiteral("G|") : QStringLiteral("U|")) + code);
        }
    }
}

bool TfmAccessRights::ChooseUser(const QString& code)
{
    return Choose(false, code);
}

bool TfmAccessRights::ChooseGroup(const QString& code)
{
    return Choose(true, code);
}

// Moves the screen to a holder; false when the code is not listed or the user stays with his
// changes. The first Locate tests that the holder exists before any question is asked.
bool TfmAccessRights::Choose(bool isGroup, const QString& code)
{
    if (!BindingOf(isGroup) || !BindingOf(isGroup)->Records()->Locate(QStringLiteral("Code"), { TVariant(code) }, true))
        return false;
    if (!(FShown.IsGroup == isGroup && FShown.Code.compare(code, Qt::CaseInsensitive) == 0) && !AskBeforeLeaving()) {
        // Back on the holder whose changes stay.
        BindingOf(FShown.IsGroup)->Records()->Locate(QStringLiteral("Code"), { TVariant(FShown.Code) }, true);
        return false;
    }
    // Located again because the question may have led to Save, which moves the cursor and replaces
    // the bindings through Load. BindingOf is asked anew for the same reason.
    BindingOf(isGroup)->Records()->Locate(QStringLiteral("Code"), { TVariant(code) }, true);
    // The code is taken from the record, not from the argument, so its letter case is that of the
    // box's item data, which findData compares exactly.
    FShown = { isGroup, BindingOf(isGroup)->Records()->FieldByName(QStringLiteral("Code"))->AsString().trimmed() };
    ShowHolder();
    return true;
}

// True when the pending changes are settled and the form may move on. Yes counts only if Save
// succeeds, so a refused save keeps the user on the holder. Where there is no dialog service the
// answer is taken as No and the changes are dropped.
bool TfmAccessRights::AskBeforeLeaving()
{
    if (!FDirty)
        return true;
    const auto dialogs = TDialogs::Current();
    switch (dialogs ? dialogs->Ask(TQuestionKind::Confirmation, LoadResString(rc_RightsSaveChanges), qb_Yes | qb_No | qb_Cancel) : qb_No) {
    case qb_Yes:
        return Save();
    case qb_No:
        FDirty = false;
        return true;
    default:
        return false;
    }
}

// Collects the rights of the record the client stands on, so callers locate the holder first.
// Several rows of one ID are joined bit by bit: Options 1 and 2 give 3.
QHash<QString, int> TfmAccessRights::RightsOf(const IDataSnapClientPtr& client)
{
    QHash<QString, int> rights;
    const IMemDataSetPtr rows = client->GetDataSet(SystemUser::Rights);
    for (rows->First(); !rows->Eof(); rows->Next())
        rights[AccessRightsKey(rows->FieldByName(QStringLiteral("ObjectID"))->AsString())] |= rows->FieldByName(QStringLiteral("Options"))->AsInteger();
    return rights;
}

// Fills the screen from the record under the cursor of FShown's binding and drops whatever was
// edited, which is why Cancel can use it as it is.
void TfmAccessRights::ShowHolder()
{
    // A count and not a flag, so that one filling may run inside another without the inner one
    // ending the quiet too early.
    ++FShowing;
    {
        const QSignalBlocker quiet(FHolder);
        FHolder->setCurrentIndex(FHolder->findData(QString(FShown.IsGroup ? QStringLiteral("G|") : QStringLiteral("U|")) + FShown.Code));
    }
    const QHash<QString, int> own = RightsOf(BindingOf(FShown.IsGroup)->Client());
    // A user's groups and what each grants.
    QHash<QString, QStringList> through;
    if (!FShown.IsGroup) {
        const IMemDataSetPtr memberships = FUsers->Client()->GetDataSet(SystemUser::Groups);
        QStringList groups;
        for (memberships->First(); !memberships->Eof(); memberships->Next())
            groups << memberships->FieldByName(QStringLiteral("UserGroup"))->AsString().trimmed();
        // Each group is located in FGroups to read its rights, which moves that cursor; the user's
        // own record, in FUsers, is not disturbed. A membership whose group is not found is passed
        // over.
        for (const QString& group : groups)
            if (FGroups->Records()->Locate(QStringLiteral("Code"), { TVariant(group) }, true)) {
                const QHash<QString, int> rights = RightsOf(FGroups->Client());
                for (auto it = rights.cbegin(); it != rights.cend(); ++it)
                    if (it.value() != 0)
                        through[it.key()] << group;
            }
    }
    const TAccessRightItem_Repository& items = TAccessRightItem_Repository::Instance();
    for (FItems->First(); !FItems->Eof(); FItems->Next()) {
        const QString key = AccessRightsKey(FItems->FieldByName(kRightID)->AsString());
        const TAccessRightItem* item = items.Find(key);
        FItems->Edit();
        // One shared bit is enough for the tick: a right offering 3 of which the holder has 1
        // shows as granted, since 1 & 3 is 1. If he is then saved with the tick on, the row gets
        // the full 3.
        FItems->SetValue(kRightGranted, TVariant(item && (own.value(key) & item->Rights) != 0));
        FItems->SetValue(kRightThrough, TVariant(through.value(key).join(QStringLiteral(", "))));
        FItems->Post();
    }
    // The rows were written to the dataset directly, past the model, so the grid has to be told to
    // read them again.
    FModel->Refresh();
    // Column 3 is Through, by its place in the SetColumns list of the constructor; a change of
    // order there must be followed here. A group has no groups of its own to show.
    FModel->SetColumnVisible(3, !FShown.IsGroup);
    FEmployeeBox->setVisible(!FShown.IsGroup);
    if (!FShown.IsGroup) {
        // The field holds employee codes one per line, and an empty field stands for every
        // employee: "E1\nE2" ticks two codes, "" selects the first radio button.
        const QStringList employees = FUsers->Records()->FieldByName(SystemUser::Employees)->AsString().split(u'\n', Qt::SkipEmptyParts);
        FSomeEmployees->setChecked(!employees.isEmpty());
        FEveryEmployee->setChecked(employees.isEmpty());
        FEmployees->SetValues(employees);
        // Set here as well, because toggled is not emitted when the radio button already had the
        // state wanted.
        FEmployees->setEnabled(!employees.isEmpty());
    }
    FDirty = false;
    FSave->setEnabled(false);
    FCancel->setEnabled(false);
    --FShowing;
}

// Every edit on the screen ends here. While FShowing is above zero the signal comes from the
// form's own filling and must not enable Save.
void TfmAccessRights::Changed()
{
    if (FShowing)
        return;
    FDirty = true;
    FSave->setEnabled(true);
    FCancel->setEnabled(true);
}

// The model's row of a right, or -1. On -1 SetGranted does nothing, Granted says false and
// ThroughGroups gives an empty text.
int TfmAccessRights::RowOf(const QString& rightId) const
{
    const QString key = AccessRightsKey(rightId);
    for (int row = 0; row < FModel->RowCount(); ++row)
        if (AccessRightsKey(FModel->Value(row, kRightID).AsString()) == key)
            return row;
    return -1;
}

void TfmAccessRights::SetGranted(const QString& rightId, bool granted)
{
    const int row = RowOf(rightId);
    if (row >= 0)
        FModel->SetValue(row, FModel->ColumnOf(kRightGranted), TVariant(granted));
}

bool TfmAccessRights::Granted(const QString& rightId) const
{
    const int row = RowOf(rightId);
    return row >= 0 && FModel->Value(row, kRightGranted).AsBoolean();
}

QString TfmAccessRights::ThroughGroups(const QString& rightId) const
{
    const int row = RowOf(rightId);
    return row >= 0 ? FModel->Value(row, kRightThrough).AsString() : QString();
}

void TfmAccessRights::SetAllShown(bool granted)
{
    // A denial ("Not Allowed to ...") takes something away: granting all
    // leaves it as it is; revoking all lifts it too.
    const TAccessRightItem_Repository& items = TAccessRightItem_Repository::Instance();
    const int column = FModel->ColumnOf(kRightGranted);
    for (int row = 0; row < FModel->RowCount(); ++row) {
        const TAccessRightItem* item = items.Find(FModel->Value(row, kRightID).AsString());
        if (granted && item && item->Denial)
            continue;
        // Rows that already have the wanted state are not written, so a click that alters nothing
        // does not mark the holder as changed.
        if (FModel->Value(row, column).AsBoolean() != granted)
            FModel->SetValue(row, column, TVariant(granted));
    }
}

// An empty list selects every employee, matching what Employees gives back and what the record
// stores.
void TfmAccessRights::SetEmployees(const QStringList& codes)
{
    FSomeEmployees->setChecked(!codes.isEmpty());
    FEveryEmployee->setChecked(codes.isEmpty());
    FEmployees->SetValues(codes);
    Changed();
}

// Empty means every employee. Ticks left in the list while that button is chosen are ignored, so
// they never reach the record.
QStringList TfmAccessRights::Employees() const
{
    return FSomeEmployees->isChecked() ? FEmployees->Values() : QStringList();
}

// Writes only what differs from the holder's rows, then reads everything again. True once the
// store has taken the changes; on false from a failed store the ticks remain on the screen, unless
// the user chose to read again.
bool TfmAccessRights::Save()
{
    // Both carry the outcome out of the guarded block: an early return or an exception leaves
    // saved false, and a stale text means that another save came first.
    bool saved = false;
    QString stale;
    TDialogs::Guard([&] {
        const IBOPFPtr& binding = BindingOf(FShown.IsGroup);
        // When Choose asks about changes, its cursor may already stand on the holder to move to,
        // so the one being saved must be located again.
        if (!binding->Records()->Locate(QStringLiteral("Code"), { TVariant(FShown.Code) }, true))
            return;
        // No ticks would be stored as an empty field, which reads back as every employee, the
        // opposite of a restriction; so it is refused.
        if (!FShown.IsGroup && FSomeEmployees->isChecked() && FEmployees->Values().isEmpty())
            RaiseResString(rc_RightsNoEmployeesChosen, { FShown.Code });
        try {
            // The rows of the rights this screen shows; those of items no
            // loaded package registers are left as they are.
            const TAccessRightItem_Repository& items = TAccessRightItem_Repository::Instance();
            // What the screen wants, by key. Each key is taken out as its row is met, so what
            // remains after the loop has no row yet, and only the granted ones among it need one.
            QHash<QString, bool> wanted;
            for (FItems->First(); !FItems->Eof(); FItems->Next())
                wanted[AccessRightsKey(FItems->FieldByName(kRightID)->AsString())] = FItems->FieldByName(kRightGranted)->AsBoolean();
            const IMemDataSetPtr rows = binding->Client()->GetDataSet(SystemUser::Rights);
            // The loop header has no step: Delete leaves the cursor on the row that followed, and
            // a Next there would skip it. The other paths step on themselves.
            for (rows->First(); !rows->Eof();) {
                const QString key = AccessRightsKey(rows->FieldByName(QStringLiteral("ObjectID"))->AsString());
                if (!wanted.contains(key)) {
                    rows->Next();
                    continue;
                }
                const bool grant = wanted.take(key);
                if (!grant) {
                    rows->Delete();
                    continue;
                }
                const int offered = items.Find(key)->Rights;
                if (rows->FieldByName(QStringLiteral("Options"))->AsInteger() != offered) {
                    rows->Edit();
                    rows->SetValue(QStringLiteral("Options"), TVariant(offered));
                    rows->Post();
                }
                rows->Next();
            }
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
                if (it.value()) {
                    rows->Append();
                    // The ID as registered is stored, not the upper-case key used for matching.
                    rows->SetValue(QStringLiteral("ObjectID"), TVariant(items.Find(it.key())->ID));
                    rows->SetValue(QStringLiteral("Options"), TVariant(items.Find(it.key())->Rights));
                    rows->Post();
                }
            if (!FShown.IsGroup) {
                const QString employees = Employees().join(u'\n');
                if (binding->Records()->FieldByName(SystemUser::Employees)->AsString() != employees) {
                    binding->Records()->Edit();
                    binding->Records()->SetValue(SystemUser::Employees, TVariant(employees));
                    binding->Records()->Post();
                }
            }
            binding->Save();
        } catch (const ERecordChanged& e) {
            // Takes back the pending rows only. FItems and the check list keep the user's edits
            // and FDirty stays set, so another Save works the rows out again from the start.
            binding->Client()->CancelUpdates();
            stale = e.Message();
            return;
        } catch (...) {
            binding->Client()->CancelUpdates();
            throw;
        }
        saved = true;
    });
    // A copy, since FShown is emptied below before the holder is chosen again.
    const THolder shown = FShown;
    if (!stale.isEmpty()) {
        // Another user's save came first: the holder as he stands now, if
        // the user wants it.
        const auto dialogs = TDialogs::Current();
        // After No the edits stay on the screen, still unsaved; after Yes they give way to the
        // stored state. Either way the result is false, so a move to another holder or a close
        // that led here stops.
        if (dialogs && dialogs->Ask(TQuestionKind::Warning, FormatResString(rc_UsersReadAgain, { stale }), qb_Yes | qb_No) == qb_Yes) {
            FDirty = false;
            TDialogs::Guard([&] {
                Load();
                FShown = {};
                Choose(shown.IsGroup, shown.Code);
            });
        }
        return false;
    }
    if (!saved)
        return false;
    // Cleared before Choose: FShown is emptied below, so the holder would count as a different one
    // and the user would be asked about changes just saved.
    FDirty = false;
    TDialogs::Guard([&] {
        // Also renews FSeen, so that Follow does not take this save for someone else's and read
        // once more.
        Load();
        FShown = {};
        Choose(shown.IsGroup, shown.Code);
    });
    return true;
}

// Nothing has to be undone in the bindings: edits reach them only within Save, which takes them
// back when it fails.
void TfmAccessRights::Cancel()
{
    FDirty = false;
    ShowHolder();
}

// The form stays open when the user cancels the question, and also when he answers Yes but the
// save does not go through.
void TfmAccessRights::closeEvent(QCloseEvent* event)
{
    if (!AskBeforeLeaving()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
