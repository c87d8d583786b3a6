/*
 * Supplies the shared pieces of the review's grids: the column builders, the fixed choice lists, a
 * text editor for clock times and the model whose writes pass through hooks. The column builders
 * all start from TAColumn and then change the few settings in which they differ. A typed clock
 * time is read by the caller's rules inside the delegate and handed to the model as a value, while
 * SourceSetValue decides between the two hooks whether a value is stored. TAEditingSwitch works
 * beside all this, on the table's edit triggers alone.
 */
#include "Cloud.TimeAttendance.Grid.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

#include "Dialog.Service.h"
#include "Errors.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"
#include "ResourceString.h"

namespace {

// Works by changing the table's edit triggers just before the table sees the event, so the table
// itself then decides not to open an editor. It is a child of the table and goes with it.
class TAEditingSwitchFilter : public QObject {
public:
    TAEditingSwitchFilter(QTableView* table)
        : QObject(table)
        , FTable(table)
        , FTriggers(table->editTriggers())
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // The Ctrl key's own press reports no modifier.
            const auto* key = static_cast<QKeyEvent*>(event);
            // The comparison is with exactly Ctrl: Ctrl+Shift+A reports two modifiers, fails both
            // tests and so restores the triggers.
            const bool ctrl = key->modifiers() == Qt::ControlModifier || (key->key() == Qt::Key_Control && key->modifiers() == Qt::NoModifier);
            FTable->setEditTriggers(ctrl ? QAbstractItemView::NoEditTriggers : FTriggers);
        }
        else if (event->type() == QEvent::MouseButtonPress)
            FTable->setEditTriggers(static_cast<QMouseEvent*>(event)->button() == Qt::RightButton ? QAbstractItemView::NoEditTriggers : FTriggers);
        // The event is passed on in every case; swallowing it would also stop the row selection
        // and the pop-up menu that the switch is there for.
        return false;
    }

private:
    QTableView* FTable;
    // The triggers as they were when the filter was made. Triggers set on the table later are
    // replaced by these at the next key or button press, so set them before TAEditingSwitch.
    QAbstractItemView::EditTriggers FTriggers;
};

// The editor widget itself carries its opening text under this property, since the delegate's
// methods are const and keep no state per editor.
const char* const kTAClockOpenedWith = "TAClockOpenedWith";

class TTAClockTimeDelegate : public QStyledItemDelegate {
public:
    TTAClockTimeDelegate(TTAClockTimeRules rules, QObject* parent)
        : QStyledItemDelegate(parent)
        , FRules(std::move(rules))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("TAClockTimeEditor"));
        e->setFrame(false);
        e->setPlaceholderText(TDisplayFormat::DateTimeHint());
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* e = static_cast<QLineEdit*>(editor);
        const TVariant value = index.data(TGridRole::Value).value<TVariant>();
        // A cell counts as empty both when it holds no value and when it holds a null date.
        const bool empty = value.IsNull() || value.AsDateTime().IsNull();
        e->setText(TADateTimeText(empty ? FRules.Opening(index) : value.AsDateTime()));
        // An empty cell takes the time it opened at when confirmed.
        e->setProperty(kTAClockOpenedWith, empty ? QString() : e->text());
        e->selectAll();
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        // Unchanged text is not written back, so a stored time keeps any part that the display
        // format leaves out. For an empty cell the remembered text is empty: confirming the
        // offered time differs from it and is written, while clearing the box matches it and
        // writes nothing.
        if (text == editor->property(kTAClockOpenedWith).toString())
            return;
        TDateTime at;
        try {
            at = FRules.Read(index, text);
        } catch (const EUserError& e) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Warning, e.Message());
            return;
        }
        // A null time is stored as a null value, not as a date, so that IsNull() on the cell keeps
        // meaning "no time".
        model->setData(index, QVariant::fromValue(at.IsNull() ? TVariant() : TVariant(at)), TGridRole::Value);
    }

private:
    TTAClockTimeRules FRules;
};

} // namespace

IGridEditorFactoryPtr TAClockTimeEditor(TTAClockTimeRules rules)
{
    // Each delegate gets its own copy of the rules, so whatever the two functions capture must
    // live as long as the delegates do.
    return TGridEditorFactory_Proc::New([rules](const TGridColumn&, QObject* parent) { return new TTAClockTimeDelegate(rules, parent); });
}

QString TADateTimeText(TDateTime value)
{
    return value.IsNull() ? QString() : value.ToDateTime().toString(TDisplayFormat::DateTime());
}

void TAEditingSwitch(TGridView* grid)
{
    QTableView* table = grid->Table();
    auto* filter = new TAEditingSwitchFilter(table);
    // Both objects need the filter: key presses reach the table, while mouse presses in a scroll
    // area arrive at its viewport.
    table->installEventFilter(filter);
    table->viewport()->installEventFilter(filter);
}

TTAGridModel::TTAGridModel(IMemDataSetPtr rows, QObject* parent)
    : TDataSetGridModel(std::move(rows), parent)
{
}

// The write hook runs before the value is stored, and its false ends the write, so the written
// hook is not called either. The written hook runs after the store and can work on the changed
// row. Without hooks this is the plain write. A screen that stores the value itself also answers
// false, to keep it from being stored a second time.
void TTAGridModel::SourceSetValue(int sourceRow, int field, const TVariant& value)
{
    const QString name = FieldDefAt(field).Name;
    if (FWrite && !FWrite(sourceRow, name, value))
        return;
    TDataSetGridModel::SourceSetValue(sourceRow, field, value);
    if (FWritten)
        FWritten(sourceRow, name);
}

TGridColumn TAColumn(const char* field, const char* caption, bool visible, bool readOnly, int width)
{
    TGridColumn c;
    // Field and caption are taken as Latin-1, so captions with other characters cannot be passed
    // this way.
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromLatin1(caption);
    c.Visible = visible;
    c.ReadOnly = readOnly;
    c.Width = width;
    // An employee's name whole, however long.
    c.FitText = c.FieldName == QLatin1String("Name");
    return c;
}

TGridColumn TACodeColumn(const char* field, const char* caption, bool visible, int width)
{
    TGridColumn c = TAColumn(field, caption, visible, true, width);
    c.Text = ShownCodeText;
    return c;
}

// Drops the date: a clock-out at 08/04/2024 06:00 PM shows just its time, also when it falls on
// the day after the clock-in.
QString TATimeText(const TVariant& value)
{
    if (value.IsNull())
        return QString();
    return value.AsDateTime().ToDateTime().time().toString(TDisplayFormat::Time());
}

TGridColumn TATimeColumn(const char* field, const char* caption, bool visible, bool readOnly)
{
    TGridColumn c = TAColumn(field, caption, visible, readOnly, 80);
    // An editable column is left without the time text; its caller sets Text and Editor to suit,
    // as the log does for its clock columns.
    if (readOnly)
        c.Text = TATimeText;
    return c;
}

TGridColumn TACheckColumn(const char* field, const char* caption, bool visible, bool readOnly, int width)
{
    TGridColumn c = TAColumn(field, caption, visible, readOnly, width);
    c.EditorName = kGridEditor_Check;
    return c;
}

TGridColumn TAChoiceColumn(const char* field, const char* caption, std::vector<TGridChoice> choices, bool readOnly)
{
    TGridColumn c = TAColumn(field, caption, true, readOnly);
    // The choices are set for read-only columns too, as they pair the stored number with its
    // caption; the combo box is added just for editing.
    c.Choices = std::move(choices);
    if (!readOnly)
        c.EditorName = kGridEditor_ImageCombo;
    return c;
}

std::vector<TGridChoice> TADayTypeChoices()
{
    // The numbers are the values the field holds, so a row with 3 is captioned by rc_WorkDay.
    // Entries may change places, but each number must stay with its key.
    return { { TVariant(1), FindResString("rc_RestDay"), {} }, { TVariant(2), FindResString("rc_PublicHoliday"), {} },
        { TVariant(3), FindResString("rc_WorkDay"), {} }, { TVariant(4), FindResString("rc_RestDay_SpecialRate_1"), {} },
        { TVariant(5), FindResString("rc_RestDay_SpecialRate_2"), {} }, { TVariant(6), FindResString("rc_RestDay_SpecialRate_3"), {} } };
}

std::vector<TGridChoice> TAGPSChoices()
{
    return { { TVariant(1), FindResString("rc_Offline"), {} }, { TVariant(2), FindResString("rc_InOffice"), {} },
        { TVariant(3), FindResString("rc_Outside"), {} }, { TVariant(4), FindResString("rc_Traveller"), {} } };
}

std::vector<TGridChoice> TATransTypeChoices()
{
    return { { TVariant(1), FindResString("rc_OT"), {} }, { TVariant(2), FindResString("rc_LateIn"), {} },
        { TVariant(3), FindResString("rc_EarlyOut"), {} }, { TVariant(4), FindResString("rc_Absent"), {} },
        { TVariant(5), FindResString("rc_OnLeave"), {} }, { TVariant(6), FindResString("rc_TimeOff"), {} },
        { TVariant(7), FindResString("rc_FlexiHours"), {} } };
}

std::vector<TGridChoice> TATextChoices(const QStringList& texts)
{
    // Value and caption are the same text. Order and duplicates are kept, and an empty list gives
    // no choices.
    std::vector<TGridChoice> choices;
    for (const QString& t : texts)
        choices.push_back({ TVariant(t), t, {} });
    return choices;
}
