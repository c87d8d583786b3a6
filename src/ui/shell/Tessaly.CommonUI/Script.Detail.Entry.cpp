/*
 * Edits a record whose detail lines name scripts, holding changed scripts back until the record is
 * saved. BindEditors supplies the record and routes its save through FHeld; SetFormSet supplies
 * the mode, and a mode change leads to Reshow, which resets the caches, tools and grid. A script
 * dialog works between FocusedScript, which reads the line's script, and KeepScript, which holds
 * the result and has NameScript write its key into the line. The grid asks DescriptionOf for the
 * text, so held changes show before they are stored.
 */
#include "Script.Detail.Entry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "UI.Icons.h"

// Reshow is left to the derived constructor: a virtual call made from here would not reach the
// derived class.
TScriptDetailEntry::TScriptDetailEntry(QWidget* owner, const QString& objectName, const QString& title, QString linesName)
    : QWidget(owner)
    , FLinesName(std::move(linesName))
{
    setObjectName(objectName);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* codeRow = new QHBoxLayout;
    FCode = new QLineEdit(this);
    FCode->setObjectName(QStringLiteral("dbedCode"));
    FCode->setMaxLength(20);
    FCode->setMaximumWidth(200);
    FActive = new QCheckBox(QStringLiteral("Active"), this);
    FActive->setObjectName(QStringLiteral("dbcbActive"));
    codeRow->addWidget(FCode);
    codeRow->addSpacing(12);
    codeRow->addWidget(FActive);
    codeRow->addStretch(1);
    form->addRow(QStringLiteral("Code"), codeRow);
    FDescription = new QLineEdit(this);
    FDescription->setObjectName(QStringLiteral("dbedDescription"));
    FDescription->setMaxLength(160);
    FDescription->setMaximumWidth(480);
    form->addRow(QStringLiteral("Description"), FDescription);
    layout->addLayout(form);
    FTools = new QHBoxLayout;
    layout->addLayout(FTools);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvDetail"));
    FGrid->SetMultiSelect(true);
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid, 1);
}

TScriptDetailEntry::~TScriptDetailEntry()
{
    // The grid is a child widget and is destroyed after this body, so it must let go of the model
    // before the model is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
}

QPushButton* TScriptDetailEntry::AddTool(const char* name, const char* caption, const char* image, const char* hint)
{
    auto* b = new QPushButton(*image ? TUIIcons::ThemeIcon(QLatin1String(image)) : QIcon(), QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QLatin1String(hint));
    FTools->addWidget(b);
    return b;
}

void TScriptDetailEntry::AddLineTools(
    const char* addCaption, const char* addImage, const char* addHint, const char* deleteCaption, const char* deleteImage, const char* deleteHint)
{
    FAdd = AddTool("btnAdd", addCaption, addImage, addHint);
    FDelete = AddTool("btnDelete", deleteCaption, deleteImage, deleteHint);
    connect(FAdd, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { AddLine(); }); });
    connect(FDelete, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { DeleteSelectedLines(); }); });
}

void TScriptDetailEntry::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    binder.Bind(FCode, QStringLiteral("Code"));
    binder.Bind(FDescription, QStringLiteral("Description"));
    binder.Bind(FActive, QStringLiteral("IsActive"));
    // The wrapper receives the function that sends the record and passes it to the held scripts,
    // so both are written together. The broker is looked up at the time of the save and so belongs
    // to the record bound then.
    binder.SetSaveWrapper([this](const std::function<void()>& send) { FHeld.WriteWith(Broker(), send); });
}

void TScriptDetailEntry::SetFormSet(TEntryFormSet& set)
{
    FSet = &set;
    connect(&set, &TEntryFormSet::ModeChanged, this, [this] { Reshow(); });
    // The set may already have its mode, and no signal would come for that, so the first display
    // is made here.
    Reshow();
}

bool TScriptDetailEntry::Editing() const
{
    // Without a form set the form counts as browsing, and the lines stay read-only.
    return FSet && FSet->Mode() != TFormSetMode::Browse;
}

IBOPtr TScriptDetailEntry::Lines() const
{
    return FBinder && FBinder->Record() ? FBinder->Record()->Find(FLinesName) : nullptr;
}

IDataSnapBrokerPtr TScriptDetailEntry::Broker() const
{
    // The record's own broker comes first; the session's is used when there is no record or the
    // record has none.
    if (FBinder && FBinder->Record())
        if (IDataSnapBrokerPtr b = BrokerOf(*FBinder->Record()))
            return b;
    return TAppSession::Broker();
}

void TScriptDetailEntry::Reshow()
{
    const bool editing = Editing();
    // Nothing held survives the record it was held for: a save wrote it, a
    // Cancel or another record drops it.
    if (!editing)
        FHeld.Clear();
    // Both buttons are null in a form that did not call AddLineTools.
    for (QPushButton* b : { FAdd, FDelete })
        if (b)
            b->setEnabled(editing);
    // Emptied before ShowLines, so the script column reads stored descriptions afresh instead of
    // those cached under the earlier mode or record.
    FDescriptions.clear();
    ShowLines();
    ModeChanged();
}

QString TScriptDetailEntry::DescriptionOf(const QString& guid) const
{
    const QString key = guid.trimmed();
    if (key.isEmpty())
        return {};
    // Held text is looked up before the cache, so a description changed in a dialog wins over the
    // one read earlier.
    if (QString held; FHeld.Find(key, &held, nullptr))
        return held;
    if (const auto it = FDescriptions.find(key); it != FDescriptions.end())
        return it->second;
    QString description;
    if (const IDataSnapBrokerPtr broker = Broker(); !broker || !TDIYScripts::Read(broker, key, &description))
        description = QStringLiteral("(no script %1)").arg(key);
    // A failed read is cached too: the key AB shows "(no script AB)" and is not asked for again at
    // each repaint, until Reshow or NameScript drops the entry.
    FDescriptions[key] = description;
    return description;
}

TGridColumn TScriptDetailEntry::ScriptColumn(const QString& field, const QString& caption, bool visible)
{
    TGridColumn c;
    c.FieldName = field + QStringLiteral("Text");
    c.Caption = caption;
    c.Visible = visible;
    c.KeyField = field;
    // The column is shown under a derived name and looked up by the real field: for a field named
    // Rule, FieldName is RuleText and KeyField is Rule. The lookup captures this form, so the
    // column must not be used after the form is gone.
    c.LookupDef.Name = c.FieldName;
    c.LookupDef.DataType = TFieldType::String;
    c.LookupDef.Size = 200;
    c.Lookup = [this](const TVariant& key) { return TVariant(DescriptionOf(key.IsNull() ? QString() : key.AsString())); };
    return c;
}

void TScriptDetailEntry::ShowLines()
{
    const IBOPtr lines = Lines();
    // Another record brings another lines object and needs a new model; for the same lines a
    // refresh is enough. The grid drops the old model before it is deleted. Without lines the grid
    // is left with no model, and callers must expect FModel to be null.
    if (lines != FShownLines || !FModel) {
        FGrid->SetModel(nullptr);
        delete FModel;
        FModel = nullptr;
        FShownLines = lines;
        if (!lines)
            return;
        FModel = new TBOGridModel(lines);
        FModel->SetColumns(LineColumns());
        FGrid->SetModel(FModel);
    } else {
        FModel->Refresh();
    }
    // Set on both paths, since a change of mode can keep the same lines and model.
    FModel->SetReadOnly(!Editing());
}

void TScriptDetailEntry::AddLine()
{
    const IBOPtr lines = Lines();
    if (!Editing() || !lines)
        return;
    IntfCast<IDataStoreController>(lines)->Append();
    ShowLines();
    // ShowLines has to come first so that the row count includes the new line. With two lines
    // before, the count is 3 and row 2 becomes current.
    FGrid->SetCurrentRow(FModel->RowCount() - 1);
}

void TScriptDetailEntry::DeleteSelectedLines()
{
    const IBOPtr lines = Lines();
    if (!Editing() || !lines || !FModel)
        return;
    std::vector<int> rows = FGrid->SelectedSourceRows();
    // Sorting through reverse iterators puts the highest row first. Rows 1, 3 and 4 are deleted as
    // 4, 3, 1; starting with 1 would move the others up and the next delete would hit the wrong
    // line.
    std::sort(rows.rbegin(), rows.rend());
    const IMemDataSetPtr data = lines->DataStore()->Rows();
    for (const int r : rows) {
        data->SetRecNo(r);
        IntfCast<IDataStoreController>(lines)->Delete();
    }
    ShowLines();
}

bool TScriptDetailEntry::FocusedScript(const QString& field, TLineScript& script)
{
    const IBOPtr lines = Lines();
    if (!lines || !FModel || FModel->RowCount() == 0)
        return false;
    // With no current row the first line is taken. Row counts in the grid's model, and SourceRow
    // turns it into the record number the data set needs.
    script.Row = std::max(0, FGrid->CurrentRow());
    lines->DataStore()->Rows()->SetRecNo(FModel->SourceRow(script.Row));
    script.GUID = lines->IsNull(field) ? QString() : lines->GetFieldValue(field).AsString().trimmed();
    // A blank field is not a failure: the method still returns true, with an empty GUID and Found
    // false, so a dialog can start a new script for that line.
    script.Found = !script.GUID.isEmpty() && FHeld.Read(Broker(), script.GUID, &script.Description, &script.Text);
    return true;
}

void TScriptDetailEntry::NameScript(const QString& field, int row, const QString& guid, const std::function<void(IBO& lines)>& more)
{
    const IBOPtr lines = Lines();
    // The data set's cursor may have moved while the dialog was open, so the line is made current
    // again. Call this only for a row FocusedScript has returned, as the lines and the model are
    // not tested here.
    lines->DataStore()->Rows()->SetRecNo(FModel->SourceRow(row));
    const auto cursor = IntfCast<IDataStoreController>(lines);
    cursor->Edit();
    lines->SetFieldValue(field, TVariant(guid));
    // The rest of the line is written before Post, so it goes into the same edit as the script's
    // key.
    if (more)
        more(*lines);
    cursor->Post();
    // The field is read back because setting it may have put another key there than the one given.
    // The held script is then renamed to that key, or the line would name a script for which
    // nothing is held.
    const QString named = lines->IsNull(field) ? QString() : lines->GetFieldValue(field).AsString().trimmed();
    if (!named.isEmpty() && named != guid)
        FHeld.Rename(guid, named);
    // Descriptions cached under either key are dropped before the grid is shown again, so neither
    // outlives the change.
    FDescriptions.erase(guid);
    FDescriptions.erase(named);
    ShowLines();
}
