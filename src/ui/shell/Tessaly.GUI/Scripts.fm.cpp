/*
 * Lists the company's scripts under their kinds and lets the user write, check and save one script
 * at a time. Selecting a row or starting a new script first passes through MayLeave, which offers
 * to save changes, and then Show fills the editor. Save compiles the text through Check, writes it
 * and rebuilds the list. FGuid names the script being edited and is empty for one not stored yet,
 * while the saved description and text are what IsModified compares against. FShowing is raised
 * while the code itself moves the list's selection, so that SelectionChanged does not take it for
 * the user's choice.
 */
#include "Scripts.fm.h"

#include <QtCore/QUuid>
#include <QtGui/QFontDatabase>
#include <QtGui/QTextBlock>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Commands.h"
#include "App.ResStr.h"
#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "UI.Icons.h"

namespace {

// The GUID is set on script rows alone, so an empty one marks a kind's heading or its "None yet"
// row. The kind is set on every row, which lets New Script work from any of them.
constexpr int kScriptsGuidRole = Qt::UserRole;
constexpr int kScriptsKindRole = Qt::UserRole + 1;

// The inputs of a kind as the screen names them.
QString ScriptsInputsText(const TDIYProperty_Script& kind)
{
    // Each group that has something becomes one sentence: a value A and a dataset B give "Given:
    // A. Datasets: B." The closing "Given nothing." appears only when the kind has no unit name,
    // no inputs and no units.
    QStringList values, datasets;
    for (const auto& input : kind.Inputs())
        (input.IsDataset ? datasets : values) << input.Name;
    QStringList parts;
    if (!kind.UnitName().isEmpty())
        parts << QStringLiteral("A script of this kind is the unit %1 of the script that names it: it declares the routines that script calls.")
                     .arg(kind.UnitName());
    if (!values.isEmpty())
        parts << QStringLiteral("Given: %1.").arg(values.join(QStringLiteral(", ")));
    if (!datasets.isEmpty())
        parts << QStringLiteral("Datasets: %1.").arg(datasets.join(QStringLiteral(", ")));
    for (const auto& [unit, text] : kind.Units())
        parts << QStringLiteral("It may name the unit %1 in its uses line.").arg(unit);
    if (parts.isEmpty())
        parts << QStringLiteral("Given nothing.");
    return parts.join(u' ');
}

// What a new script of the kind starts with.
QString ScriptsSkeleton(const TDIYProperty_Script& kind, const QString& caption)
{
    // Both texts go in through one arg call, so a percent sign followed by a digit in the caption
    // is not taken for a place marker.
    QString text = QStringLiteral("(*\r\n  %1\r\n  %2\r\n*)\r\n").arg(caption, ScriptsInputsText(kind));
    // A kind with a unit name only declares routines for the script that names it, so it starts
    // without the main begin and end block.
    if (kind.UnitName().isEmpty())
        text += QStringLiteral("uses DB, DateUtils;\r\n\r\nbegin\r\n\r\nend.\r\n");
    return text;
}

} // namespace

TfmScripts::TfmScripts(QWidget* owner)
    : QWidget(owner)
    , FBroker(TAppSession::Broker())
{
    setObjectName(QStringLiteral("fmScripts"));
    setWindowTitle(QStringLiteral("Scripts"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    FNew = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.NewDoc")), QStringLiteral("New Script"), this);
    FNew->setObjectName(QStringLiteral("btnNew"));
    FNew->setToolTip(QStringLiteral("Start a script of the kind chosen in the list"));
    FCheck = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Dialog.OK")), QStringLiteral("Check"), this);
    FCheck->setObjectName(QStringLiteral("btnCheck"));
    FCheck->setToolTip(QStringLiteral("Compile the script with what its kind is given, without running it"));
    FSave = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.SaveDoc")), QStringLiteral("Save"), this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    FSave->setToolTip(QStringLiteral("Check the script, then save it"));
    tools->addWidget(FNew);
    tools->addWidget(FCheck);
    tools->addWidget(FSave);
    tools->addStretch(1);
    layout->addLayout(tools);

    auto* split = new QSplitter(Qt::Horizontal, this);
    FList = new QTreeWidget(split);
    FList->setObjectName(QStringLiteral("tvScripts"));
    FList->setHeaderLabels({ QStringLiteral("Scripts of the company") });
    // The descriptions are the names scripts are chosen by: shown whole.
    FList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FList->header()->setStretchLastSection(false);
    FList->setMinimumWidth(360);
    auto* right = new QWidget(split);
    auto* pane = new QVBoxLayout(right);
    pane->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    FKind = new QComboBox(right);
    FKind->setObjectName(QStringLiteral("cbKind"));
    // The caption is only shown; the kind's id travels as the item's data, and that is what Show
    // looks up and Save stores.
    for (const QString& id : TAppDIYCatalog::ScriptIDs())
        FKind->addItem(TAppDIYCatalog::Get(id)->Caption(), id);
    form->addRow(QStringLiteral("Kind"), FKind);
    FDescription = new QLineEdit(right);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setMaxLength(160);
    FDescription->setPlaceholderText(QStringLiteral("The name the script is chosen by where it is used"));
    form->addRow(QStringLiteral("Description"), FDescription);
    pane->addLayout(form);
    FInputs = new QLabel(right);
    FInputs->setObjectName(QStringLiteral("lbInputs"));
    FInputs->setWordWrap(true);
    pane->addWidget(FInputs);
    FText = new QPlainTextEdit(right);
    FText->setObjectName(QStringLiteral("edScript"));
    FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FText->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->addWidget(FText, 1);
    auto* messagesLabel = new QLabel(QStringLiteral("Check"), right);
    pane->addWidget(messagesLabel);
    FMessages = new QListWidget(right);
    FMessages->setObjectName(QStringLiteral("lbMessages"));
    FMessages->setMaximumHeight(90);
    pane->addWidget(FMessages);
    split->addWidget(FList);
    split->addWidget(right);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({ 530, 750 });
    layout->addWidget(split, 1);

    // These handlers can throw EUserError, and an exception must not escape from a Qt slot, so
    // they run inside Guard.
    connect(FNew, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { NewScript(CurrentKind()); }); });
    connect(FCheck, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Check(); }); });
    connect(FSave, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Save(); }); });
    connect(FKind, &QComboBox::currentIndexChanged, this, [this] { KindChanged(); });
    connect(FList, &QTreeWidget::currentItemChanged, this, [this] { TDialogs::Guard([this] { SelectionChanged(); }); });
    connect(FMessages, &QListWidget::currentRowChanged, this, [this](int row) { ShowProblemAt(row); });
    Reload();
    // Show resets the whole editor but also enables it and marks a script as open, so the lines
    // below must follow it. With FOpen left true, the empty FGuid would make IsModified report
    // unsaved changes before the user has begun anything.
    Show(FKind->count() ? FKind->itemData(0).toString() : QString(), QString(), QString(), QString());
    FOpen = false;
    FText->setEnabled(false);
    FDescription->setEnabled(false);
    FKind->setEnabled(false);
    FSave->setEnabled(false);
    FCheck->setEnabled(false);
    // Set after Show, whose call of KindChanged would otherwise replace this hint with the inputs
    // of the first kind.
    FInputs->setText(QStringLiteral("Choose a script in the list to change it, or a kind and New Script to write one."));
}

QString TfmScripts::ProblemText(const TDIYProperty_Script& kind, const TDIYScriptProblem& problem)
{
    // The reason is filled in last, so a percent sign in it cannot be taken for a later place
    // marker.
    QString text = QStringLiteral("Line %1, column %2: %3").arg(problem.Line).arg(problem.Column).arg(problem.Reason);
    // The names the kind is given help only with an unknown name. This rests on how the checker
    // words its reason: other wording leaves the list out.
    if (problem.Reason.startsWith(QStringLiteral("Unknown identifier")))
        text += QStringLiteral(". %1").arg(ScriptsInputsText(kind));
    return text;
}

void TfmScripts::Reload()
{
    // Clearing the tree and choosing a row below both emit currentItemChanged, which would
    // otherwise reach SelectionChanged and try to open a script.
    FShowing = true;
    FList->clear();
    for (const QString& id : TAppDIYCatalog::ScriptIDs()) {
        auto* kind = new QTreeWidgetItem(FList, { TAppDIYCatalog::Get(id)->Caption() });
        kind->setData(0, kScriptsKindRole, id);
        QFont bold = kind->font(0);
        bold.setBold(true);
        kind->setFont(0, bold);
        // Without a broker the kinds are still listed, each with its "None yet" row.
        if (FBroker)
            for (const TDIYScripts::TEntry& entry : TDIYScripts::List(FBroker, id)) {
                auto* script = new QTreeWidgetItem(kind, { entry.Description.trimmed().isEmpty() ? QStringLiteral("(no description)") : entry.Description });
                script->setData(0, kScriptsGuidRole, entry.GUID);
                script->setData(0, kScriptsKindRole, id);
                script->setToolTip(0, entry.Description);
            }
        if (kind->childCount() == 0) {
            auto* none = new QTreeWidgetItem(kind, { QStringLiteral("None yet: New Script writes one") });
            none->setData(0, kScriptsKindRole, id);
            none->setForeground(0, FList->palette().brush(QPalette::Disabled, QPalette::Text));
        }
        kind->setExpanded(true);
    }
    // Puts the selection back on the script being edited. A new script not saved yet has no row,
    // so nothing is selected then.
    if (QTreeWidgetItem* open = ItemOf(FGuid))
        FList->setCurrentItem(open);
    FShowing = false;
}

QTreeWidgetItem* TfmScripts::ItemOf(const QString& guid) const
{
    // Headings and "None yet" rows read back an empty GUID, so without this test an empty argument
    // would match a "None yet" row.
    if (guid.isEmpty())
        return nullptr;
    for (int k = 0; k < FList->topLevelItemCount(); ++k)
        for (int s = 0; s < FList->topLevelItem(k)->childCount(); ++s)
            if (FList->topLevelItem(k)->child(s)->data(0, kScriptsGuidRole).toString() == guid)
                return FList->topLevelItem(k)->child(s);
    return nullptr;
}

QString TfmScripts::CurrentKind() const
{
    // The row selected in the list wins over the kind box, which is disabled while a stored script
    // is open and still shows that script's kind.
    if (const QTreeWidgetItem* item = FList->currentItem())
        return item->data(0, kScriptsKindRole).toString();
    return FKind->currentData().toString();
}

bool TfmScripts::IsModified() const
{
    // A new script counts as modified even when untouched, because it exists nowhere but in the
    // editor.
    return FOpen && (FGuid.isEmpty() || FDescription->text() != FSavedDescription || FText->toPlainText() != FSavedText);
}

bool TfmScripts::MayLeave()
{
    if (!IsModified())
        return true;
    const int answer = TDialogs::Current()->Ask(TQuestionKind::Confirmation,
        QStringLiteral("The script \"%1\" has changes that are not saved. Save them?").arg(FDescription->text().trimmed()), qb_Yes | qb_No | qb_Cancel);
    // A question closed without an answer counts as Cancel, so edits are dropped only on a plain
    // No.
    if (answer == qb_Cancel || answer == qb_None)
        return false;
    // After Yes the script may be left only once Save has written it.
    return answer == qb_No || Save();
}

void TfmScripts::Show(const QString& kind, const QString& guid, const QString& description, const QString& text)
{
    FShowing = true;
    FGuid = guid;
    FSavedDescription = description;
    // The editor keeps lines apart by line feeds alone; a script stored
    // with carriage returns is written back with them, so a generated
    // script saved unchanged keeps its stamp.
    FCarriageReturns = guid.isEmpty() || text.contains(QStringLiteral("\r\n"));
    const int index = FKind->findData(kind);
    FKind->setCurrentIndex(index);
    // The kind can be chosen only until the first save; a stored script keeps the one it was
    // stored under.
    FKind->setEnabled(guid.isEmpty());
    FDescription->setText(description);
    FDescription->setEnabled(true);
    FText->setPlainText(text);
    // Taken back from the editor and not from the argument, since the editor turns "a\r\nb" into
    // "a\nb"; compared with the stored form, a script with carriage returns would look modified as
    // soon as it was opened.
    FSavedText = FText->toPlainText();
    FText->setEnabled(true);
    FSave->setEnabled(true);
    FCheck->setEnabled(true);
    FMessages->clear();
    FProblem.reset();
    FOpen = true;
    FShowing = false;
    // Called directly because the box emits no change when the index stays the same, and the label
    // would then keep its earlier text.
    KindChanged();
}

void TfmScripts::KindChanged()
{
    const auto kind = TAppDIYCatalog::ScriptOf(FKind->currentData().toString());
    FInputs->setText(kind ? ScriptsInputsText(*kind) : QString());
}

bool TfmScripts::OpenScript(const QString& guid)
{
    QTreeWidgetItem* item = ItemOf(guid);
    if (!item || !MayLeave())
        return false;
    QString description, text;
    if (!TDIYScripts::Read(FBroker, guid, &description, &text))
        throw EUserError(QStringLiteral("The script \"%1\" is no longer in the company: another user removed it.").arg(item->text(0)));
    Show(item->data(0, kScriptsKindRole).toString(), guid, description, text);
    FShowing = true;
    FList->setCurrentItem(item);
    FShowing = false;
    return true;
}

bool TfmScripts::NewScript(const QString& kind)
{
    const auto property = TAppDIYCatalog::ScriptOf(kind);
    if (!property)
        throw EUserError(QStringLiteral("Choose in the list the kind of script to write, then New Script."));
    // Asked before Show, which overwrites the editor and the saved state that MayLeave needs.
    if (!MayLeave())
        return false;
    const QString caption = TAppDIYCatalog::Get(kind)->Caption();
    Show(kind, QString(), QString(), ScriptsSkeleton(*property, caption));
    FDescription->setFocus();
    return true;
}

void TfmScripts::SelectionChanged()
{
    if (FShowing)
        return;
    QTreeWidgetItem* item = FList->currentItem();
    const QString guid = item ? item->data(0, kScriptsGuidRole).toString() : QString();
    // Headings and "None yet" rows only pick a kind for New Script. Coming back to the row of the
    // open script must not read it again, as that would replace the edits in the editor.
    if (guid.isEmpty() || guid == FGuid)
        return;
    if (!OpenScript(guid)) {
        // Stayed on the script open.
        FShowing = true;
        FList->setCurrentItem(ItemOf(FGuid));
        FShowing = false;
    }
}

bool TfmScripts::Check()
{
    // The earlier result goes first, so that a click on a message cannot jump to a problem of a
    // former text.
    FMessages->clear();
    FProblem.reset();
    const auto kind = TAppDIYCatalog::ScriptOf(FKind->currentData().toString());
    if (!kind)
        throw EUserError(QStringLiteral("Choose the kind of the script first."));
    // The editor's own text is compiled, not the stored form, so the line and column reported fit
    // what ShowProblemAt looks up.
    FProblem = TDIYScriptCheck::Check(*kind, FText->toPlainText());
    if (!FProblem) {
        FMessages->addItem(QStringLiteral("The script compiles: it uses only what a script of this kind is given."));
        return true;
    }
    FMessages->addItem(ProblemText(*kind, *FProblem));
    FMessages->setCurrentRow(0);
    ShowProblemAt(0);
    return false;
}

void TfmScripts::ShowProblemAt(int row)
{
    if (row != 0 || !FProblem)
        return;
    const QTextBlock block = FText->document()->findBlockByLineNumber(std::max(0, FProblem->Line - 1));
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // A block's length counts its line end, so the limit of length less one keeps the cursor on
    // the line even when the column lies beyond it. An empty line has length 1 and gives column 0.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::clamp(FProblem->Column - 1, 0, block.length() - 1));
    FText->setTextCursor(cursor);
    FText->setFocus();
}

bool TfmScripts::Save()
{
    if (!FOpen)
        return false;
    if (const auto session = TAppSession::Current(); session && !TAccessRight(session).HasRight(AppCommandID::Scripts))
        RaiseAccessDenied(AppCommandID::Scripts);
    const QString kind = FKind->currentData().toString();
    if (FDescription->text().trimmed().isEmpty())
        throw EUserError(QStringLiteral("The script is not saved: give it a description, the name it is chosen by where it is used."));
    // Check has already listed the problem and moved the cursor to it; its first message is
    // repeated in the refusal.
    if (!Check())
        throw EUserError(QStringLiteral("The script is not saved: it does not compile (%1). Mend it and save again.")
                             .arg(FMessages->count() ? FMessages->item(0)->text() : QString()));
    // Settled before FGuid is assigned below, since the empty FGuid is the only sign of a new
    // script.
    const bool created = FGuid.isEmpty();
    const QString guid = created ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : FGuid;
    QString stored = FText->toPlainText();
    // The editor's text has bare line feeds, so "a\nb" becomes "a\r\nb" with no carriage return
    // doubled.
    if (FCarriageReturns)
        stored.replace(u'\n', QStringLiteral("\r\n"));
    TDIYHeldScripts held;
    held.Hold(guid, kind, FDescription->text().trimmed(), stored, created);
    held.WriteWith(FBroker, [] {});
    // The form's state moves on only after the write has returned. If the write throws, FGuid and
    // the saved texts stay as they were and the script still counts as modified.
    FGuid = guid;
    FSavedDescription = FDescription->text().trimmed();
    // The trimmed text goes back into the field, because IsModified compares the field as it
    // stands and outer spaces would count as a change.
    FDescription->setText(FSavedDescription);
    FSavedText = FText->toPlainText();
    FKind->setEnabled(false);
    // Needs the new FGuid, by which the rebuilt list finds and selects the row of a script just
    // created.
    Reload();
    FMessages->addItem(QStringLiteral("Saved."));
    return true;
}
