/*
 * Keeps a list and an editor over the rows of one binding, while a subclass supplies the columns
 * and the fields. Open builds a fresh binding and grid model, and ShowCurrent fills the editor
 * from the row the data set stands on; Choose, New, Cancel and a click in the list end there too.
 * Save moves the editor into the rows, sends them and opens again. FDirty marks typing not saved,
 * FIsNew a record not yet in the rows. A subclass calls OpenForSignedIn once its widgets exist,
 * since opening calls its overrides.
 */
#include "System.Records.fm.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "App.Shell.ResStr.h"
#include "App.Users.h"
#include "DataSnap.Errors.h"
#include "DataSnap.Catalog.h"
#include "Dialog.Service.h"
#include "Grid.CheckList.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "UI.Icons.h"

TfmSystemRecords::TfmSystemRecords(QWidget* owner, const QString& binding, const QString& title, const QString& recordCaption, const QString& codeLabel)
    : QWidget(owner)
    , FBindingKey(binding)
    , FRecordCaption(recordCaption)
{
    setWindowTitle(title);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);

    auto* left = new QVBoxLayout;
    FList = new TGridView(this);
    FList->setObjectName(QStringLiteral("grdList"));
    FList->SetColumnsFitWidth(true);
    left->addWidget(FList, 1);
    auto* listButtons = new QHBoxLayout;
    FNew = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.NewDoc")), LoadResString(rc_UsersNew), this);
    FNew->setObjectName(QStringLiteral("btnNew"));
    FDelete = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.DeleteDoc")), LoadResString(rc_UsersDelete), this);
    FDelete->setObjectName(QStringLiteral("btnDelete"));
    listButtons->addWidget(FNew);
    listButtons->addWidget(FDelete);
    listButtons->addStretch(1);
    left->addLayout(listButtons);
    layout->addLayout(left, 2);

    FEditor = new QGroupBox(recordCaption, this);
    FEditor->setObjectName(QStringLiteral("gbRecord"));
    auto* editor = new QVBoxLayout(FEditor);
    FFields = new QFormLayout;
    FFields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    FCode = new QLineEdit(FEditor);
    FCode->setObjectName(QStringLiteral("edCode"));
    FCode->setMaxLength(20);
    FFields->addRow(codeLabel, FCode);
    editor->addLayout(FFields);
    editor->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FSave = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.SaveDoc")), LoadResString(rc_UsersSave), FEditor);
    FSave->setObjectName(QStringLiteral("btnSave"));
    FCancel = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")), LoadResString(rc_UsersCancel), FEditor);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(FSave);
    buttons->addWidget(FCancel);
    editor->addLayout(buttons);
    layout->addWidget(FEditor, 3);

    // New and Cancel are guarded here, while Save and Delete hold their own guards because they go
    // on after a failure and return a result.
    connect(FNew, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { New(); }); });
    connect(FSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(FDelete, &QPushButton::clicked, this, [this] { Delete(); });
    connect(FCancel, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Cancel(); }); });
    // textEdited fires for typing only, so the setText in ShowCurrent does not mark the record
    // changed.
    connect(FCode, &QLineEdit::textEdited, this, [this] { Changed(); });
    auto* follow = new QTimer(this);
    follow->setInterval(1000);
    connect(follow, &QTimer::timeout, this, [this] { Follow(); });
    follow->start();
}

// Runs every second but reads again only when the change counts differ from those Open kept.
// Typing not saved stops it, and so does New, which sets FDirty at once. Open lands on the first
// record, so the code shown before is taken down first and chosen again afterwards; if that record
// is gone, the first stays shown.
void TfmSystemRecords::Follow()
{
    if (!FBinding || !FBroker || FDirty || !isVisible())
        return;
    TDialogs::Guard([this] {
        if (TAppUsers::ChangeCounts(*FBroker) == FSeen)
            return;
        const IMemDataSetPtr rows = FBinding->Records();
        const QString code = !FIsNew && rows->RecordCount() > 0 ? rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed() : QString();
        Open(FBroker);
        if (!code.isEmpty())
            Choose(code);
    });
}

TfmSystemRecords::~TfmSystemRecords() = default;

void TfmSystemRecords::Open(const IDataSnapBrokerPtr& broker)
{
    // Follow, Save and Delete pass FBroker back in, so a later read stays on the broker the screen
    // was opened with.
    FBroker = broker ? broker : TAppSession::Broker();
    // Each Open makes a new binding: a Records() pointer taken before it belongs to the earlier
    // one and must not be used for the rows shown now.
    FBinding = TDataSnapOPFFactory::New(TPersistenceClass::Multi, FBroker, FBindingKey);
    if (!FBinding)
        throw EUserError(FormatResString(rc_UsersNotServed, { windowTitle() }));
    // The counts are taken before the read. A write that lands between the two then makes Follow
    // read once more, where counts taken afterwards would hide it.
    FSeen = TAppUsers::ChangeCounts(*FBroker);
    FBinding->Open();
    // Must precede ShowCurrent, which ticks the members among these choices.
    ReadMemberChoices();
    // The view lets go of the rows read before only once it shows the new.
    TDataSetGridModel* earlier = std::exchange(FModel, new TDataSetGridModel(FBinding->Records(), this));
    FModel->SetReadOnly(true);
    SetListColumns(*FModel);
    FList->SetModel(FModel);
    delete earlier;
    FList->Table()->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->Table()->setSelectionMode(QAbstractItemView::SingleSelection);
    // Connected on each Open, after SetModel, because the selection model belongs to the grid
    // model just set. FShowing holds back the selectRow that ShowCurrent does itself, so only a
    // move by the user gets through.
    connect(FList->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
        if (FShowing || !now.isValid() || !FModel)
            return;
        TDialogs::Guard([&] {
            // Leaving typing not saved asks first.
            if (FDirty) {
                // Without a dialog service the answer counts as No. On No the typing is dropped:
                // ShowCurrent refills the editor from the rows and clears FDirty.
                const auto dialogs = TDialogs::Current();
                const int answer = dialogs ? dialogs->Ask(TQuestionKind::Confirmation, LoadResString(rc_UsersSaveChanges), qb_Yes | qb_No) : qb_No;
                // The row is worked out before Save, since Save opens again and replaces FModel.
                // The list may be shorter after that read, hence the clamp: wanted row 7 with 5
                // records left becomes 4, the last.
                const int wanted = FModel->SourceRow(now.row());
                if (answer == qb_Yes && !Save())
                    return;
                FBinding->Records()->SetRecNo(std::min(wanted, FBinding->Records()->RecordCount() - 1));
            } else
                FBinding->Records()->SetRecNo(FModel->SourceRow(now.row()));
            FIsNew = false;
            ShowCurrent();
        });
    });
    if (FBinding->Records()->RecordCount() > 0)
        FBinding->Records()->First();
    // With an empty list the editor stands ready for a first record, and typing in it enables
    // Save, which then appends.
    FIsNew = FBinding->Records()->RecordCount() == 0;
    ShowCurrent();
}

void TfmSystemRecords::OpenForSignedIn()
{
    if (TAppSession::Broker())
        TDialogs::Guard([this] { Open(); });
    else
        Enable();
}

// When no row matches, FIsNew and the editor stay as they are; Save relies on a match to get back
// from the first record to the one just saved.
bool TfmSystemRecords::Choose(const QString& code)
{
    if (!FBinding)
        return false;
    const IMemDataSetPtr rows = FBinding->Records();
    if (!rows->Locate(QStringLiteral("Code"), { TVariant(code) }, true))
        return false;
    FIsNew = false;
    ShowCurrent();
    return true;
}

void TfmSystemRecords::New()
{
    if (!FBinding)
        return;
    // The rows are not touched here; Save appends the record. ShowCurrent clears FDirty and sets
    // the buttons by it, so FDirty is set after it and Enable runs a second time. Save and Cancel
    // are thus available before anything is typed.
    FIsNew = true;
    ShowCurrent();
    FDirty = true;
    Enable();
    FCode->setFocus();
}

// Works in two stages. Inside the guard the editor goes into the rows and is sent; outside it,
// saved and stale tell what came of it, as a return in the lambda leaves only the lambda. FIsNew
// and FDirty change only after success, so a refused new record is appended afresh on the next
// try.
bool TfmSystemRecords::Save()
{
    if (!FBinding)
        return false;
    bool saved = false;
    QString code, stale;
    TDialogs::Guard([&] {
        const IMemDataSetPtr rows = FBinding->Records();
        code = FCode->text().trimmed();
        if (FIsNew) {
            rows->Append();
            rows->SetValue(QStringLiteral("Code"), TVariant(code));
        } else
            rows->Edit();
        try {
            WriteRecord(rows, FIsNew);
            // The record is posted before its member rows are written, and one Save of the binding
            // sends both.
            rows->Post();
            WriteMembers();
            FBinding->Save();
        } catch (const ERecordChanged& e) {
            FBinding->Client()->CancelUpdates();
            stale = e.Message();
            return;
        } catch (...) {
            // Nothing of a refused save stays in the rows: the editor keeps
            // the typing to correct.
            FBinding->Client()->CancelUpdates();
            throw;
        }
        saved = true;
    });
    if (!stale.isEmpty()) {
        // Another user's save came first: the record as it stands now, if
        // the user wants it.
        const auto dialogs = TDialogs::Current();
        if (dialogs && dialogs->Ask(TQuestionKind::Warning, FormatResString(rc_UsersReadAgain, { stale }), qb_Yes | qb_No) == qb_Yes) {
            FDirty = false;
            TDialogs::Guard([&] {
                Open(FBroker);
                Choose(code);
            });
        }
        return false;
    }
    if (!saved)
        return false;
    // Cleared before reading again: the record is already written, so a failed read must not leave
    // it looking unsaved. The result is true in that case as well.
    FDirty = false;
    FIsNew = false;
    TDialogs::Guard([&] {
        Open(FBroker);
        Choose(code);
    });
    return true;
}

bool TfmSystemRecords::Delete()
{
    const IMemDataSetPtr rows = FBinding ? FBinding->Records() : nullptr;
    if (!rows || FIsNew || rows->RecordCount() == 0)
        return false;
    const QString code = rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed();
    const auto dialogs = TDialogs::Current();
    if (dialogs && dialogs->Ask(TQuestionKind::Confirmation, DeleteQuestion(code), qb_Yes | qb_No) != qb_Yes)
        return false;
    bool removed = false;
    TDialogs::Guard([&] {
        // The row leaves the data set first and the binding then sends the removal. On a refusal
        // CancelUpdates brings the row back and ShowCurrent shows the rows again before the
        // exception goes on to the guard.
        rows->Delete();
        try {
            FBinding->Save();
        } catch (...) {
            FBinding->Client()->CancelUpdates();
            ShowCurrent();
            throw;
        }
        removed = true;
    });
    if (removed) {
        FDirty = false;
        TDialogs::Guard([&] { Open(FBroker); });
    }
    return removed;
}

void TfmSystemRecords::Cancel()
{
    if (!FBinding)
        return;
    FBinding->Client()->CancelUpdates();
    // Giving up a new record goes back to the row the data set stands on, or to an empty editor if
    // there are no records.
    FIsNew = FBinding->Records()->RecordCount() == 0;
    ShowCurrent();
}

void TfmSystemRecords::ShowCurrent()
{
    // Filling check boxes and selecting the list row raise the same signals as the user's own
    // actions; Changed and the row handler ignore them while this is above zero.
    ++FShowing;
    const IMemDataSetPtr rows = FBinding->Records();
    const bool isNew = FIsNew || rows->RecordCount() == 0;
    FCode->setText(isNew ? QString() : rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed());
    // A code stays what it was made with.
    FCode->setReadOnly(!isNew);
    FEditor->setTitle(isNew ? FormatResString(rc_UsersNewRecord, { FRecordCaption }) : FRecordCaption);
    ShowRecord(rows, isNew);
    ShowMembers();
    if (!isNew && FModel) {
        // The grid's row can differ from the data set's, so it is looked up; a negative result
        // means the grid has no row to select.
        const int row = FModel->RowOfSource(rows->RecNo());
        if (row >= 0)
            FList->Table()->selectRow(row);
    }
    // Cleared before Enable, which sets Save and Cancel by it.
    FDirty = false;
    --FShowing;
    Enable();
}

void TfmSystemRecords::Enable()
{
    const bool any = FBinding && FBinding->Records()->RecordCount() > 0;
    FNew->setEnabled(FBinding != nullptr);
    FDelete->setEnabled(any && !FIsNew);
    FSave->setEnabled(FDirty);
    FCancel->setEnabled(FDirty);
}

void TfmSystemRecords::Changed()
{
    if (FShowing)
        return;
    FDirty = true;
    Enable();
}

// Only notes where the members come from; Open reads the choices, so this has to be called before
// it. There is one member list to a screen: a second call would replace the first in FMembers. A
// height of 110 lets the list grow from 110 to 220.
TGridCheckList* TfmSystemRecords::AddMemberList(const char* name, const QString& label, int height, const QString& detail,
    const QString& field, const QString& choices, const QString& captionField)
{
    auto* list = new TGridCheckList(this);
    list->setObjectName(QLatin1String(name));
    list->setMinimumHeight(height);
    list->setMaximumHeight(2 * height);
    list->OnChanged = [this] { Changed(); };
    FFields->addRow(label, list);
    FMembers = { list, detail, field, choices, captionField };
    return list;
}

void TfmSystemRecords::ReadMemberChoices()
{
    if (!FMembers.List)
        return;
    std::vector<TGridChoice> choices;
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, FBroker, FMembers.Choices);
    if (pf) {
        pf->Open();
        const IMemDataSetPtr rows = pf->Records();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const QString code = rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed();
            const QString caption = rows->FieldByName(FMembers.CaptionField)->AsString().trimmed();
            // Code SALES with caption "Sales staff" reads "SALES - Sales staff"; with an empty
            // caption, or one equal to the code, it reads just "SALES".
            choices.push_back({ TVariant(code), caption.isEmpty() || caption == code ? code : code + QStringLiteral(" - ") + caption, QIcon() });
        }
    }
    FMembers.List->SetChoices(choices);
}

void TfmSystemRecords::ShowMembers()
{
    if (!FMembers.List)
        return;
    std::vector<TVariant> checked;
    if (!FIsNew && FBinding->Records()->RecordCount() > 0) {
        // No row is filtered by code here: the detail is taken as that of the current record, so
        // the data set must already stand on the record shown.
        const IMemDataSetPtr rows = FBinding->Client()->GetDataSet(FMembers.Detail);
        for (rows->First(); !rows->Eof(); rows->Next())
            checked.emplace_back(rows->FieldByName(FMembers.Field)->AsString().trimmed());
    }
    FMembers.List->SetCheckedValues(checked);
}

void TfmSystemRecords::WriteMembers()
{
    if (!FMembers.List)
        return;
    // Starts as every ticked code and loses those that already have a row; what remains is
    // appended. With A and B ticked and rows b and C stored, b is kept (case is ignored), C is
    // deleted and A is added. A second row for the same code no longer finds a match and is
    // deleted.
    QStringList missing;
    for (const TVariant& v : FMembers.List->CheckedValues())
        missing << v.AsString();
    const IMemDataSetPtr rows = FBinding->Client()->GetDataSet(FMembers.Detail);
    // The loop has no step of its own: Delete leaves the cursor on the following row, so only a
    // kept row calls Next.
    for (rows->First(); !rows->Eof();) {
        const QString value = rows->FieldByName(FMembers.Field)->AsString().trimmed();
        const auto at = std::find_if(missing.begin(), missing.end(), [&](const QString& v) { return v.compare(value, Qt::CaseInsensitive) == 0; });
        if (at == missing.end())
            rows->Delete();
        else {
            missing.erase(at);
            rows->Next();
        }
    }
    for (const QString& value : missing) {
        rows->Append();
        rows->SetValue(FMembers.Field, TVariant(value));
        rows->Post();
    }
}

void TfmSystemRecords::closeEvent(QCloseEvent* event)
{
    if (FDirty) {
        const auto dialogs = TDialogs::Current();
        // Cancel, or Yes with a save that did not succeed, keeps the window open with the typing
        // in it. No, also assumed without a dialog service, closes and drops the typing.
        const int answer = dialogs ? dialogs->Ask(TQuestionKind::Confirmation, LoadResString(rc_UsersSaveChanges), qb_Yes | qb_No | qb_Cancel) : qb_No;
        if (answer == qb_Cancel || (answer == qb_Yes && !Save())) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}
