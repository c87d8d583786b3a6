/*
 * Carries values both ways between a form's widgets and the fields of one record. A widget's
 * signal leads through WidgetChanged and Take to Write, which converts the text with ValueOfText
 * and sets the field; Take then calls Show so the widget displays what the record holds. FShowing
 * marks the time when Show itself changes a widget, so that the resulting signals are not taken
 * for typing. Save first commits the focused line edit, then sends the record through its binding.
 */
#include "Entry.Binder.h"

#include <QtCore/QDate>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>

#include <QtCore/QRegularExpression>

#include "Bcd.h"
#include "DateTime.h"
#include "DB.FieldDefs.h"
#include "Format.h"
#include "DataSnap.Errors.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "UI.ResStr.h"

namespace {
// Gives Unknown when the record has no rows or no such field; ValueOfText then handles the value
// as plain text.
TFieldType EntryFieldType(IBO& record, const QString& field)
{
    const auto store = record.DataStore();
    if (!store || !store->Rows())
        return TFieldType::Unknown;
    for (const auto& def : store->Rows()->FieldDefs())
        if (def.Name.compare(field, Qt::CaseInsensitive) == 0)
            return def.DataType;
    return TFieldType::Unknown;
}

bool EntryIsWholeNumber(TFieldType t)
{
    return t == TFieldType::SmallInt || t == TFieldType::Integer || t == TFieldType::BigInt;
}

const TFieldDef* EntryFieldDef(IBO& record, const QString& field)
{
    const auto store = record.DataStore();
    if (!store || !store->Rows())
        return nullptr;
    for (const auto& def : store->Rows()->FieldDefs())
        if (def.Name.compare(field, Qt::CaseInsensitive) == 0)
            return &def;
    return nullptr;
}

// A number typed as the box shows it: its thousands separators, where they
// stand in groups of three, are no part of it; a lone "-" is the zero of a
// format that shows zero so.
QString EntryPlainNumber(const QString& typed)
{
    if (typed == u"-")
        return QStringLiteral("0");
    // "1,234.50" matches and becomes "1234.50". "1,2,3" does not match and keeps its commas, so
    // that the number conversion after it can refuse it rather than read 123.
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    if (grouped.match(typed).hasMatch())
        return QString(typed).remove(u',');
    return typed;
}

// A combo whose items carry data stores the data, not the text shown.
bool EntryComboHasData(const QComboBox& combo)
{
    // Only the first item is examined, so a list must carry data on its first item to be treated
    // as a data list by both Show and Write.
    return combo.count() > 0 && combo.itemData(0).isValid();
}

// A check box, or a button that stays down (a "Set as Default" toggle).
QAbstractButton* EntryToggle(QWidget* widget)
{
    // An ordinary push button is not checkable and gives null, which makes Bind's assertion fail
    // for it.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && button->isCheckable() ? button : nullptr;
}
} // namespace

TEntryFormBinder::TEntryFormBinder(QObject* parent)
    : QObject(parent)
{
}

void TEntryFormBinder::SetRecord(const IBOBindingPtr& binding, const IBOPtr& record)
{
    FBinding = binding;
    FRecord = record;
    // The refusal flag belongs to the previous record. The signal comes after Refresh, so its
    // receivers find the widgets already showing the new record.
    FChangedByAnotherUser = false;
    Refresh();
    emit RecordChanged();
}

TVariant TEntryFormBinder::ValueOfText(IBO& record, const QString& field, const QString& text)
{
    const TFieldType type = EntryFieldType(record, field);
    const QString typed = text.trimmed();
    // Text fields keep the text untrimmed and only a wholly empty one becomes null: two spaces
    // stay two spaces here, while in a date or number field they are null.
    if (type == TFieldType::String || type == TFieldType::FixedChar || type == TFieldType::Memo || type == TFieldType::Unknown)
        return text.isEmpty() ? TVariant() : TVariant(text);
    if (typed.isEmpty())
        return TVariant();
    if (type == TFieldType::Date || type == TFieldType::DateTime) {
        const QDate date = TDisplayFormat::ReadDate(typed);
        if (!date.isValid())
            throw EUserError(FormatResString(rc_EntryNotADate, { typed }));
        return TVariant(TDateTime::FromDate(date));
    }
    if (type == TFieldType::Decimal) {
        TBcd value;
        if (!TBcd::TryParse(EntryPlainNumber(typed), value))
            throw EUserError(FormatResString(rc_EntryNotANumber, { typed }));
        return TVariant(value);
    }
    if (EntryIsWholeNumber(type)) {
        bool ok = false;
        // Parsed as a whole number in 64 bits, so "12.5" is refused, not rounded; "1,234" arrives
        // here as "1234".
        const qlonglong value = EntryPlainNumber(typed).toLongLong(&ok);
        if (!ok)
            throw EUserError(FormatResString(rc_EntryNotANumber, { typed }));
        return type == TFieldType::BigInt ? TVariant(int64_t(value)) : TVariant(int(value));
    }
    // Only "1" and "true" in any case give true; other text that is not blank gives false without
    // a refusal.
    if (type == TFieldType::Boolean)
        return TVariant(typed == u"1" || typed.compare(u"true", Qt::CaseInsensitive) == 0);
    return TVariant(text);
}

QString TEntryFormBinder::TextOf(IBO& record, const QString& field)
{
    const QString text = record.GetEditingText(field);
    const TFieldDef* def = EntryFieldDef(record, field);
    // A field without a definition, or a null one, has nothing to format, so the record's own text
    // stands.
    if (!def || record.IsNull(field))
        return text;
    const TVariant value = record.GetFieldValue(field);
    // A text the record's rules made is theirs to show.
    if (text != value.AsString())
        return text;
    if (def->DataType == TFieldType::Date || def->DataType == TFieldType::DateTime) {
        const TDateTime at = value.AsDateTime();
        if (at.IsNull())
            return QString();
        const QTime time = QTime::fromMSecsSinceStartOfDay(int(at.TimeOfDayMs()));
        // A time of exactly midnight counts as no time: a value at 00:00 shows the date alone, one
        // at 13:30 shows date and time.
        return time.msecsSinceStartOfDay() != 0 ? at.ToDateTime().toString(TDisplayFormat::DateTime()) : at.ToDate().toString(TDisplayFormat::Date());
    }
    if (def->DataType == TFieldType::Decimal) {
        // The field's own display format comes first and the general amount format serves only
        // money fields without one. With neither, the record's text is returned as it is.
        QString pattern = FieldDisplayFormat(*def, record.DataStore()->Rows()->FieldMetadata(def->Name));
        if (pattern.isEmpty() && IsMoneyField(*def))
            pattern = TDisplayFormat::Amount();
        if (!pattern.isEmpty())
            return FormatFloat(pattern, value.AsBcd().ToExact());
    }
    return text;
}

void TEntryFormBinder::Bind(QWidget* widget, const QString& field)
{
    TESSALY_ASSERT(widget != nullptr, "Entry.Binder: a field is bound to no widget");
    const bool known = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QComboBox*>(widget)
        || EntryToggle(widget) || qobject_cast<QSpinBox*>(widget);
    TESSALY_ASSERT(known, "Entry.Binder: the widget is of a kind the entry binder does not bind");
    // The binding must be in the list before any signal arrives, because Take finds it by its
    // widget.
    FBindings.push_back({ widget, field });
    const auto changed = [this, widget] { WidgetChanged(widget); };
    // A line edit reports only when editing finishes, so half-typed numbers and dates are not
    // judged at each key. The other kinds report each change at once, which is why Commit has only
    // line edits to look after.
    if (auto edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::editingFinished, this, changed);
    else if (auto text = qobject_cast<QPlainTextEdit*>(widget))
        connect(text, &QPlainTextEdit::textChanged, this, changed);
    else if (auto combo = qobject_cast<QComboBox*>(widget))
        connect(combo, &QComboBox::currentTextChanged, this, changed);
    else if (auto toggle = EntryToggle(widget))
        connect(toggle, &QAbstractButton::toggled, this, changed);
    else if (auto spin = qobject_cast<QSpinBox*>(widget))
        connect(spin, &QSpinBox::valueChanged, this, changed);
    // The signals are connected by now, but FShowing keeps this first display from being written
    // back.
    Show(FBindings.back());
    ApplyReadOnly(widget);
}

void TEntryFormBinder::Bind(QWidget* widget, const QString& field, TAccess access)
{
    // Both functions are required: Show and Write each test only their own one and would otherwise
    // fall through to the handling by widget kind.
    TESSALY_ASSERT(widget != nullptr && access.Show && access.Text, "Entry.Binder: a field is bound to no widget");
    // No signal is connected here. Whoever binds the widget has to call WidgetChanged after a
    // change, as TEditMask::Bind does on editingFinished.
    FBindings.push_back({ widget, field, std::move(access) });
    Show(FBindings.back());
    ApplyReadOnly(widget);
}

QStringList TEntryFormBinder::Fields() const
{
    QStringList r;
    for (const auto& b : FBindings)
        r << b.Field;
    return r;
}

QWidget* TEntryFormBinder::WidgetOf(const QString& field) const
{
    // The first binding of the field decides. The result is null when the field is not bound, and
    // also when that binding's widget has been destroyed.
    for (const auto& b : FBindings)
        if (b.Field.compare(field, Qt::CaseInsensitive) == 0)
            return b.Widget.data();
    return nullptr;
}

void TEntryFormBinder::Refresh()
{
    for (const auto& b : FBindings)
        Show(b);
}

namespace {
// A field the server withheld from the user (wages without the right to see
// them): the record has none, and its widget shows and takes nothing.
bool EntryWithheld(const IBOPtr& record, const QString& field)
{
    // Without a record or rows nothing counts as withheld; the widget is then just shown empty.
    // Only rows that exist and lack the field make it withheld.
    if (!record)
        return false;
    const IDataStorePtr store = record->DataStore();
    const IMemDataSetPtr rows = store ? store->Rows() : nullptr;
    return rows && !rows->FindField(field);
}
} // namespace

void TEntryFormBinder::Show(const TFieldBinding& b)
{
    // The pointer turns null by itself when the form deletes the widget, so a binding may outlive
    // its widget.
    if (!b.Widget)
        return;
    if (EntryWithheld(FRecord, b.Field)) {
        b.Widget->setEnabled(false);
        if (auto edit = qobject_cast<QLineEdit*>(b.Widget))
            edit->clear();
        return;
    }
    const bool filled = FRecord && FRecord->IsFilled();
    // A widget of its own access reads the stored text and shows it its way.
    const QString text = !filled ? QString() : b.Access.Show ? FRecord->GetEditingText(b.Field) : TextOf(*FRecord, b.Field);
    // Setting a text, index, check or number makes Qt emit the same signals as a user's change.
    // While the flag is up Take returns at once; without it, showing a record would write to it
    // and call Show again from within.
    FShowing = true;
    if (b.Access.Show) {
        b.Access.Show(text);
    } else if (auto edit = qobject_cast<QLineEdit*>(b.Widget)) {
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto plain = qobject_cast<QPlainTextEdit*>(b.Widget)) {
        // Take calls Show after every change of a plain-text edit. Setting an equal text again
        // would send the cursor to the start and drop the undo history at each key typed, hence
        // the comparison.
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto combo = qobject_cast<QComboBox*>(b.Widget); combo && EntryComboHasData(*combo)) {
        // An empty text stands for null or no record. Testing it against "0" first also guards the
        // FRecord dereference below, which is reached only with a filled record. A stored "X"
        // missing from the list is added as an item and stays there for later records; a whole
        // number 0 that is missing leaves index -1, nothing chosen.
        const QString stored = filled && !FRecord->IsNull(b.Field) ? FRecord->GetFieldValue(b.Field).AsString() : QString();
        // A stored value the list does not offer still shows as it is; a
        // number 0 the list does not offer is none chosen, never a "0".
        const bool none = stored == u"0" && EntryIsWholeNumber(EntryFieldType(*FRecord, b.Field));
        if (!stored.isEmpty() && !none && combo->findData(stored) < 0)
            combo->addItem(stored, stored);
        combo->setCurrentIndex(combo->findData(stored));
    } else if (auto combo = qobject_cast<QComboBox*>(b.Widget)) {
        // An exact match is selected. Otherwise an editable combo takes the text into its edit
        // line, and a fixed one is left with nothing chosen, so it does not go on showing the
        // previous record's item.
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(-1);
    } else if (auto toggle = EntryToggle(b.Widget)) {
        // A null field shows as unchecked, as does a missing or unfilled record. The field itself
        // stays null until the user toggles.
        toggle->setChecked(filled && !FRecord->IsNull(b.Field) && FRecord->GetFieldValue(b.Field).AsBoolean());
    } else if (auto spin = qobject_cast<QSpinBox*>(b.Widget)) {
        // Null shows as 0 and the spin box keeps the number within its own range. Neither is
        // written back, since FShowing is still up.
        spin->setValue(filled && !FRecord->IsNull(b.Field) ? FRecord->GetFieldValue(b.Field).AsInteger() : 0);
    }
    FShowing = false;
}

void TEntryFormBinder::Write(const TFieldBinding& b)
{
    if (!FRecord || !b.Widget || EntryWithheld(FRecord, b.Field))
        return;
    const TFieldType type = EntryFieldType(*FRecord, b.Field);
    TVariant value;
    if (b.Access.Text) {
        const QString text = b.Access.Text();
        // Compared with the same editing text that Show handed to the accessor, not with TextOf,
        // which may have formatted it. For the mask "000000\-00\-0000;0; " a shown
        // "880702-14-5566" reads back as "880702145566" and equals the stored text, so nothing is
        // written.
        if (text == FRecord->GetEditingText(b.Field))
            return;
        value = ValueOfText(*FRecord, b.Field, text);
    } else if (auto edit = qobject_cast<QLineEdit*>(b.Widget)) {
        // Unchanged text is not written again: a value shown rounded by its
        // format keeps its stored digits.
        if (edit->text() == TextOf(*FRecord, b.Field))
            return;
        value = ValueOfText(*FRecord, b.Field, edit->text());
    } else if (auto plain = qobject_cast<QPlainTextEdit*>(b.Widget)) {
        value = ValueOfText(*FRecord, b.Field, plain->toPlainText());
    } else if (auto combo = qobject_cast<QComboBox*>(b.Widget); combo && EntryComboHasData(*combo)) {
        // No chosen item gives an empty text, which ValueOfText turns into null.
        value = ValueOfText(*FRecord, b.Field, combo->currentIndex() < 0 ? QString() : combo->currentData().toString());
    } else if (auto combo = qobject_cast<QComboBox*>(b.Widget)) {
        value = ValueOfText(*FRecord, b.Field, combo->currentText());
    } else if (auto toggle = EntryToggle(b.Widget)) {
        const bool on = toggle->isChecked();
        // The toggle is stored in the form its field takes: true or false, 1 or 0, or the texts
        // "1" and "0" for other types.
        if (type == TFieldType::Boolean)
            value = TVariant(on);
        else if (EntryIsWholeNumber(type))
            value = TVariant(on ? 1 : 0);
        else
            value = TVariant(on ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (auto spin = qobject_cast<QSpinBox*>(b.Widget)) {
        value = TVariant(spin->value());
    }
    const TVariant old = FRecord->GetFieldValue(b.Field);
    // Plain texts, combos, toggles and spin boxes have no earlier check for an unchanged value;
    // this one keeps them from setting the field again. Nullness is compared apart from the text
    // so that null and an empty text still count as different.
    if (old.IsNull() == value.IsNull() && old.AsString() == value.AsString())
        return;
    FRecord->SetFieldValue(b.Field, value);
}

void TEntryFormBinder::WidgetChanged(QWidget* widget)
{
    Take(widget);
}

bool TEntryFormBinder::Take(QWidget* widget)
{
    // The signal came from Show, not from the user. Nothing was refused, so the answer is true.
    if (FShowing)
        return true;
    for (const auto& b : FBindings) {
        if (b.Widget != widget)
            continue;
        bool taken = true;
        try {
            Write(b);
        } catch (const EUserError& e) {
            // With the caption "Date" and the message "not valid" the user reads "Date: not
            // valid". Both parts go into one arg call, so a "%2" inside a caption is not replaced.
            // Only EUserError gets a caption; other exceptions are told as they are by the handler
            // below.
            taken = false;
            // A message that names the box already is told as it is.
            if (b.Caption.isEmpty() || e.Message().startsWith(b.Caption, Qt::CaseInsensitive))
                TDialogs::ShowException(e);
            else if (const auto dialogs = TDialogs::Current())
                dialogs->ShowMessage(TQuestionKind::Error, QStringLiteral("%1: %2").arg(b.Caption, e.Message()));
        } catch (const std::exception& e) {
            taken = false;
            TDialogs::ShowException(e);
        }
        // The record's value, as its rules left it (or kept it).
        Show(b);
        // The search ends at the first binding of the widget, so a second field bound to the same
        // widget is not written from here.
        return taken;
    }
    // A widget that is not bound has nothing to write, which does not count as a refusal.
    return true;
}

void TEntryFormBinder::SetCaption(QWidget* widget, const QString& caption)
{
    for (auto& b : FBindings)
        if (b.Widget == widget)
            b.Caption = caption;
}

bool TEntryFormBinder::Commit()
{
    // A shortcut or a toolbar button may start a save without moving the focus, and then
    // editingFinished has not been emitted. The typed text would be missing from the save if it
    // were not taken here.
    if (QWidget* focused = QApplication::focusWidget())
        for (const auto& b : FBindings)
            if (b.Widget == focused && qobject_cast<QLineEdit*>(focused))
                return Take(focused);
    return true;
}

bool TEntryFormBinder::HasChanges()
{
    if (!FRecord || FReadOnly)
        return false;
    // The result is not needed: a refused value has been told and the widget shows the record's
    // value again, so Modified alone gives the answer. Asking can therefore bring up a message.
    Commit();
    return FRecord->Modified();
}

void TEntryFormBinder::SetReadOnly(bool readOnly)
{
    // The flag is kept because Bind applies it to widgets added later.
    FReadOnly = readOnly;
    for (const auto& b : FBindings)
        ApplyReadOnly(b.Widget);
}

void TEntryFormBinder::ApplyReadOnly(QWidget* widget) const
{
    // SetReadOnly passes the pointers of all bindings, including those whose widgets are gone.
    if (!widget)
        return;
    if (auto edit = qobject_cast<QLineEdit*>(widget))
        edit->setReadOnly(FReadOnly);
    else if (auto plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->setReadOnly(FReadOnly);
    else
        widget->setEnabled(!FReadOnly);
}

bool TEntryFormBinder::Save()
{
    // Cleared before anything can fail, so that ChangedByAnotherUser speaks of this attempt only.
    FChangedByAnotherUser = false;
    if (!FBinding || !Commit())
        return false;
    try {
        // The wrapper has to run the function it is given and let its exceptions through. If it
        // returned without doing so, the code below would still refresh the widgets and emit
        // Saved. What the wrapper itself throws is handled by the same two handlers.
        if (FSaveWrapper)
            FSaveWrapper([this] { FBinding->Save(); });
        else
            FBinding->Save();
    } catch (const ERecordChanged&) {
        // The user's edits stay in the record and on the screen; the save
        // that came first stays as it was written.
        FChangedByAnotherUser = true;
        if (const auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Warning, LoadResString(rc_EntryChangedByAnotherUser));
        return false;
    } catch (const std::exception& e) {
        TDialogs::ShowException(e);
        return false;
    }
    // The widgets are shown again before the signal, so receivers of Saved see the values the
    // record holds after the save.
    Refresh();
    emit Saved();
    return true;
}
