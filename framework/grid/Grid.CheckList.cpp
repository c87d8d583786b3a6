/*
 * Keeps list items and FChoices side by side, index for index, and turns the ticks into values or
 * into the bits of one number. The setters raise FQuiet while they touch items, so the itemChanged
 * signals they cause stay silent; those that set ticks then call OnChanged once themselves. FBits
 * holds the number last given, from which CheckedBits starts.
 */
#include "Grid.CheckList.h"

#include <QtGui/QPainter>

#include "DB.Connection.h"
#include "Grid.Model.h"

TGridCheckList::TGridCheckList(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("GridCheckList"));
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!FQuiet && OnChanged)
            OnChanged();
    });
}

void TGridCheckList::SetChoices(const std::vector<TGridChoice>& choices)
{
    ++FQuiet;
    clear();
    FChoices = choices;
    for (const auto& c : FChoices) {
        auto* item = new QListWidgetItem(c.Image, c.Text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Bits given along with the old choices are dropped here. OnChanged is not called for a new
    // set of choices.
    FBits = 0;
    --FQuiet;
}

void TGridCheckList::SetEmptyText(const QString& text)
{
    FEmptyText = text;
    viewport()->update();
}

void TGridCheckList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (count() > 0 || FEmptyText.isEmpty())
        return;
    // The list is a scroll area, so the text is painted on its viewport, not on the widget itself.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FEmptyText);
}

void TGridCheckList::SetChoicesFrom(IDS& rows, const QString& keyField, const QString& textField)
{
    std::vector<TGridChoice> choices;
    auto key = rows.FieldByName(keyField);
    auto text = rows.FieldByName(textField);
    // Both fields are fetched once and read at whichever row is current; the dataset is left at
    // its end.
    for (rows.First(); !rows.Eof(); rows.Next())
        choices.push_back({ key->AsVariant(), text->AsString(), QIcon() });
    SetChoices(choices);
}

std::vector<TVariant> TGridCheckList::CheckedValues() const
{
    std::vector<TVariant> out;
    for (int i = 0; i < count() && i < int(FChoices.size()); ++i)
        if (item(i)->checkState() == Qt::Checked)
            out.push_back(FChoices[size_t(i)].Value);
    return out;
}

void TGridCheckList::SetChecked(int row, bool checked)
{
    item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TGridCheckList::SetCheckedValues(const std::vector<TVariant>& values)
{
    ++FQuiet;
    for (int i = 0; i < count() && i < int(FChoices.size()); ++i) {
        bool on = false;
        for (const auto& v : values)
            on = on || GridSameValue(FChoices[size_t(i)].Value, v);
        SetChecked(i, on);
    }
    --FQuiet;
    if (OnChanged)
        OnChanged();
}

int64_t TGridCheckList::CheckedBits() const
{
    // Given 9 with choices 1 and 2, unticking everything yields 8: bit 1 is cleared, and bit 8,
    // which no choice names, stays.
    int64_t bits = FBits;
    for (int i = 0; i < count() && i < int(FChoices.size()); ++i) {
        const int64_t mask = FChoices[size_t(i)].Value.AsInt64();
        if (item(i)->checkState() == Qt::Checked)
            bits |= mask;
        else
            bits &= ~mask;
    }
    return bits;
}

void TGridCheckList::SetCheckedBits(int64_t bits)
{
    ++FQuiet;
    FBits = bits;
    for (int i = 0; i < count() && i < int(FChoices.size()); ++i) {
        const int64_t mask = FChoices[size_t(i)].Value.AsInt64();
        // A mask of several bits is ticked only when all of them are set; a zero mask is never
        // ticked, though every number would match it.
        SetChecked(i, mask != 0 && (bits & mask) == mask);
    }
    --FQuiet;
    if (OnChanged)
        OnChanged();
}

void TGridCheckList::CheckAll(bool checked)
{
    ++FQuiet;
    for (int i = 0; i < count(); ++i)
        SetChecked(i, checked);
    --FQuiet;
    if (OnChanged)
        OnChanged();
}
