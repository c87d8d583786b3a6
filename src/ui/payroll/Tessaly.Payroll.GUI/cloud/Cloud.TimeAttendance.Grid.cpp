#include "Cloud.TimeAttendance.Grid.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTableView>

#include "Grid.View.h"
#include "ResourceString.h"

namespace {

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
            const bool ctrl = key->modifiers() == Qt::ControlModifier || (key->key() == Qt::Key_Control && key->modifiers() == Qt::NoModifier);
            FTable->setEditTriggers(ctrl ? QAbstractItemView::NoEditTriggers : FTriggers);
        }
        else if (event->type() == QEvent::MouseButtonPress)
            FTable->setEditTriggers(static_cast<QMouseEvent*>(event)->button() == Qt::RightButton ? QAbstractItemView::NoEditTriggers : FTriggers);
        return false;
    }

private:
    QTableView* FTable;
    QAbstractItemView::EditTriggers FTriggers;
};

} // namespace

void TAEditingSwitch(TGridView* grid)
{
    QTableView* table = grid->Table();
    auto* filter = new TAEditingSwitchFilter(table);
    table->installEventFilter(filter);
    table->viewport()->installEventFilter(filter);
}

TTAGridModel::TTAGridModel(IMemDataSetPtr rows, QObject* parent)
    : TDataSetGridModel(std::move(rows), parent)
{
}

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
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromLatin1(caption);
    c.Visible = visible;
    c.ReadOnly = readOnly;
    c.Width = width;
    return c;
}

QString TATimeText(const TVariant& value)
{
    if (value.IsNull())
        return QString();
    return value.AsDateTime().ToDateTime().time().toString(QStringLiteral("hh:mm AP"));
}

TGridColumn TATimeColumn(const char* field, const char* caption, bool visible, bool readOnly)
{
    TGridColumn c = TAColumn(field, caption, visible, readOnly, 80);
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
    c.Choices = std::move(choices);
    if (!readOnly)
        c.EditorName = kGridEditor_ImageCombo;
    return c;
}

std::vector<TGridChoice> TADayTypeChoices()
{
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
    std::vector<TGridChoice> choices;
    for (const QString& t : texts)
        choices.push_back({ TVariant(t), t, {} });
    return choices;
}
