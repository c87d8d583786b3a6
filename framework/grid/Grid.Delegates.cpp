/*
 * Draws and edits the grid's cells by kind: numbers, dates, check boxes, one choice of a list, and
 * several choices held as bits. The delegates that open an editor store what it opened with as a
 * property in setEditorData, and setModelData compares against it, so closing an untouched editor
 * writes nothing. Numbers go back to the model as text under the edit role, the other editors'
 * values as a TVariant under the grid's value role. The check box has no editor and toggles
 * straight from mouse and key events. A static object at the end registers a factory for each kind
 * by name.
 */
#include "Grid.Delegates.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include "Format.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Date.Edit.h"
#include "Options.h"

namespace {

// What an editor opened with, kept on it so that only a change is written.
const char* const kGridOpenedWith = "GridOpenedWith";

// An index that yields no TVariant gives a default one, which the callers treat as null.
TVariant GridCellValue(const QModelIndex& index)
{
    return index.data(TGridRole::Value).value<TVariant>();
}

void GridWriteValue(QAbstractItemModel* model, const QModelIndex& index, const TVariant& value)
{
    model->setData(index, QVariant::fromValue(value), TGridRole::Value);
}

const QDate kGridNoDate = DateEdit::NoDate;

} // namespace

// ---- numbers

TGridDelegate_Number::TGridDelegate_Number(const TGridColumn&, QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// Chooses the text a number editor opens with: the formatted number if that loses nothing, else
// the exact one. An empty cell stays empty and is not turned into a zero.
QString TGridDelegate_Number::EditorText(const QModelIndex& index)
{
    const QString exact = index.data(Qt::EditRole).toString();
    const auto* model = GridModelOf(index);
    if (!model || exact.isEmpty())
        return exact;
    const QString shown = FormatFloat(NumericEditFormat(model->NumberFormat(index.column())), Exact::Parse(exact));
    // The edit format's text only where it reads back as the same value.
    Exact back;
    // With a two-decimal edit format, 1234.5 opens as 1234.50, which is the same value. 1234.567
    // would open as 1234.57, so the exact text is used; otherwise a small edit would silently
    // round the rest.
    if (Exact::TryParse(shown, back) && back == Exact::Parse(exact))
        return shown;
    return exact;
}

QWidget* TGridDelegate_Number::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("GridNumberEditor"));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFrame(false);
    // Digits, thousands commas, one point and a leading minus: never the
    // user's locale, so what is typed is read as the same number everywhere.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9,]*(\\.[0-9]*)?")), e));
    return e;
}

void TGridDelegate_Number::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = static_cast<QLineEdit*>(editor);
    const QString text = EditorText(index);
    e->setText(text);
    e->setProperty(kGridOpenedWith, text);
}

void TGridDelegate_Number::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* e = static_cast<QLineEdit*>(editor);
    // The comparison is by text, not by number: 5.0 typed over 5.00 counts as a change and is
    // written.
    if (e->text() == e->property(kGridOpenedWith).toString())
        return;
    // The typed text goes to the model as it is, commas included; reading it as a number is the
    // model's part.
    model->setData(index, e->text(), Qt::EditRole);
}

// ---- dates

TGridDelegate_Date::TGridDelegate_Date(const TGridColumn& column, QObject* parent)
    : QStyledItemDelegate(parent), FFormat(column.DisplayFormat.isEmpty() ? TDisplayFormat::Date() : column.DisplayFormat)
{
}

QWidget* TGridDelegate_Date::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new TDateEdit(parent);
    e->setObjectName(QStringLiteral("GridDateEditor"));
    e->setDisplayFormat(FFormat);
    e->setCalendarPopup(true);
    DateEdit::SetDateRange(e);
    // Qt shows this text in place of the minimum date, so the range has to be set as well. It is a
    // space because an empty text would switch the feature off.
    e->setSpecialValueText(QStringLiteral(" ")); // the first day stands for no date
    return e;
}

void TGridDelegate_Date::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = static_cast<QDateEdit*>(editor);
    const TVariant v = GridCellValue(index);
    // A null value and a null date both open as the no-date day, which setModelData turns back
    // into null.
    const QDate d = v.IsNull() || v.AsDateTime().IsNull() ? kGridNoDate : v.AsDateTime().ToDate();
    e->setDate(d);
    e->setProperty(kGridOpenedWith, d);
}

void TGridDelegate_Date::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* e = static_cast<QDateEdit*>(editor);
    const QDate d = e->date();
    if (d == e->property(kGridOpenedWith).toDate())
        return;
    if (d == kGridNoDate) {
        GridWriteValue(model, index, TVariant());
        return;
    }
    // The editor knows only the day, so the time of the old value is carried over: 10 March 08:30
    // changed to 12 March is stored as 12 March 08:30. A cell that was null gets midnight.
    const TVariant old = GridCellValue(index);
    const int timeOfDay = old.IsNull() ? 0 : old.AsDateTime().TimeOfDayMs();
    GridWriteValue(model, index, TVariant(TDateTime::FromMs(TDateTime::FromDate(d).Ms() + timeOfDay)));
}

// ---- check boxes

TGridDelegate_Check::TGridDelegate_Check(const TGridColumn&, QObject* parent)
    : QStyledItemDelegate(parent)
{
}

namespace {

// Centres the check box in the cell. The style is asked only for the size of its indicator: one of
// 13 by 13 in a cell of 100 by 20 lands 44 to the right and 4 down.
QRect GridCheckRect(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionButton box;
    const QRect r = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget);
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, r.size(), option.rect);
}

} // namespace

void TGridDelegate_Check::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    // Fills in the model's text, colours and check state first; what must not be drawn is then
    // taken out of the copy.
    initStyleOption(&opt, index);
    // The cell's background and selection, without the text or the
    // check box drawn at the left.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QStyleOptionButton box;
    box.rect = GridCheckRect(option);
    box.state = (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off) | QStyle::State_Enabled;
    // A cell the user cannot tick gets a greyed box.
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        box.state &= ~QStyle::State_Enabled;
    // Drawn after the item, since the item's background would otherwise cover the box.
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, opt.widget);
}

// Toggles the cell without opening an editor. Returning true tells the view that the event is used
// up; false leaves it to the view's usual handling, as for a cell that is disabled or not
// checkable.
bool TGridDelegate_Check::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
        return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        // The whole cell takes the click, not just the box, and the toggle waits for the left
        // button's release.
        toggle = m->button() == Qt::LeftButton && option.rect.contains(m->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // Qt sends a release before and another after this event, so a double click toggles twice
        // and the box ends as it began.
        return true; // not an edit
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        toggle = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    if (!toggle)
        return false;
    const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // The new state goes through the check state role, and the model's answer tells the view
    // whether it was taken.
    return model->setData(index, int(on ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
}

// ---- image combos

TGridDelegate_ImageCombo::TGridDelegate_ImageCombo(const TGridColumn& column, QObject* parent)
    : QStyledItemDelegate(parent), FChoices(column.Choices)
{
}

// Adds the image of the matching choice to what the base class prepared; the text stays the one
// the model shows. If several choices with an image match, the last one wins.
void TGridDelegate_ImageCombo::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const TVariant v = GridCellValue(index);
    for (const auto& c : FChoices)
        if (GridSameValue(c.Value, v) && !c.Image.isNull()) {
            option->icon = c.Image;
            // Without this flag the style leaves no room for the icon and does not draw it.
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
}

QWidget* TGridDelegate_ImageCombo::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QComboBox(parent);
    e->setObjectName(QStringLiteral("GridImageComboEditor"));
    // Items are added in the order of FChoices, so a combo index is also an index into the
    // choices.
    for (const auto& c : FChoices)
        e->addItem(c.Image, c.Text);
    return e;
}

void TGridDelegate_ImageCombo::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = static_cast<QComboBox*>(editor);
    const TVariant v = GridCellValue(index);
    // A value that no choice names leaves the combo without a selection. setModelData skips an
    // index below 0, so such a value survives opening and closing the editor.
    int at = -1;
    for (size_t i = 0; i < FChoices.size(); ++i)
        if (GridSameValue(FChoices[i].Value, v))
            at = int(i);
    e->setCurrentIndex(at);
    e->setProperty(kGridOpenedWith, at);
}

void TGridDelegate_ImageCombo::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* e = static_cast<QComboBox*>(editor);
    const int at = e->currentIndex();
    if (at < 0 || at == e->property(kGridOpenedWith).toInt())
        return;
    GridWriteValue(model, index, FChoices[size_t(at)].Value);
}

// ---- check combos

TGridDelegate_CheckCombo::TGridDelegate_CheckCombo(const TGridColumn& column, QObject* parent)
    : QStyledItemDelegate(parent), FChoices(column.Choices)
{
}

// Builds a plain list instead of a drop-down; updateEditorGeometry makes it large enough to lie
// open over the cell.
QWidget* TGridDelegate_CheckCombo::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QListWidget(parent);
    e->setObjectName(QStringLiteral("GridCheckComboEditor"));
    e->setFrameShape(QFrame::Box);
    for (const auto& c : FChoices) {
        auto* item = new QListWidgetItem(c.Image, c.Text, e);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return e;
}

void TGridDelegate_CheckCombo::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = static_cast<QListWidget*>(editor);
    const TVariant v = GridCellValue(index);
    const qint64 bits = v.IsNull() ? 0 : v.AsInt64();
    for (size_t i = 0; i < FChoices.size() && int(i) < e->count(); ++i) {
        const qint64 mask = FChoices[i].Value.AsInt64();
        // For a value of 5, the masks 1 and 4 are ticked and 2 is not; a mask of 3 is not ticked
        // either, as only one of its bits is set.
        e->item(int(i))->setCheckState(mask != 0 && (bits & mask) == mask ? Qt::Checked : Qt::Unchecked);
    }
    e->setProperty(kGridOpenedWith, bits);
    e->setProperty("GridWasNull", v.IsNull());
}

void TGridDelegate_CheckCombo::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* e = static_cast<QListWidget*>(editor);
    const qint64 opened = e->property(kGridOpenedWith).toLongLong();
    // Starting from the opened number keeps bits that no choice names: 9 with choices 1 and 2,
    // after unticking 1 and ticking 2, becomes 8 and then 10.
    qint64 bits = opened;
    for (size_t i = 0; i < FChoices.size() && int(i) < e->count(); ++i) {
        const qint64 mask = FChoices[i].Value.AsInt64();
        if (e->item(int(i))->checkState() == Qt::Checked)
            bits |= mask;
        else
            bits &= ~mask;
    }
    // A null cell opened as 0, so leaving it without ticks ends here and it stays null.
    if (bits == opened)
        return;
    const auto* grid = GridModelOf(index);
    // The width of the value written follows the field: 64 bits for a BigInt field, a plain int
    // for the others.
    const bool wide = grid && grid->FieldType(index.column()) == TFieldType::BigInt;
    GridWriteValue(model, index, wide ? TVariant(int64_t(bits)) : TVariant(int(bits)));
}

// Sizes the list by its choices, not by the cell, starting at the cell's top left corner.
void TGridDelegate_CheckCombo::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    auto* e = static_cast<QListWidget*>(editor);
    const int rowHeight = std::max(option.rect.height(), e->sizeHintForRow(0));
    // Five choices in rows of 20 with a frame of 1 give 20 * 5 + 2 + 2 = 104 pixels. An empty list
    // still gets the height of one row.
    const int height = rowHeight * std::max(1, e->count()) + 2 * e->frameWidth() + 2;
    const int width = std::max(option.rect.width(), e->sizeHintForColumn(0) + 2 * e->frameWidth() + 8);
    e->setGeometry(option.rect.left(), option.rect.top(), width, height);
}

// ---- registration

namespace {

// Wraps a delegate class in a factory that makes a new delegate per call, owned by the parent
// passed in. T needs a constructor taking the column and the parent.
template <class T>
IGridEditorFactoryPtr GridPlainFactory()
{
    return TGridEditorFactory_Proc::New([](const TGridColumn& column, QObject* parent) -> QAbstractItemDelegate* { return new T(column, parent); });
}

// The plain editors are there as long as the library is loaded.
struct TGridPlainEditors {
    TGridPlainEditors()
    {
        // Currency and decimal share one delegate, which takes its format from the model per
        // column and so needs nothing from the name.
        TGridEditors::Register(kGridEditor_Currency, GridPlainFactory<TGridDelegate_Number>());
        TGridEditors::Register(kGridEditor_Decimal, GridPlainFactory<TGridDelegate_Number>());
        TGridEditors::Register(kGridEditor_Date, GridPlainFactory<TGridDelegate_Date>());
        TGridEditors::Register(kGridEditor_Check, GridPlainFactory<TGridDelegate_Check>());
        TGridEditors::Register(kGridEditor_ImageCombo, GridPlainFactory<TGridDelegate_ImageCombo>());
        TGridEditors::Register(kGridEditor_CheckCombo, GridPlainFactory<TGridDelegate_CheckCombo>());
    }
    ~TGridPlainEditors()
    {
        // This list has to match the names registered above: a name missing here would stay in the
        // registry after this object is gone.
        for (const auto& name : { kGridEditor_Currency, kGridEditor_Decimal, kGridEditor_Date, kGridEditor_Check, kGridEditor_ImageCombo, kGridEditor_CheckCombo })
            TGridEditors::UnRegister(name);
    }
};
// Its constructor registers the editors during static initialisation and its destructor removes
// them at unload; nothing else refers to it.
const TGridPlainEditors kGridPlainEditors;

} // namespace
