/*
 * Shows a lookup's rows through a filtering proxy and ticks them by key. A hidden lookup form
 * supplies the columns and the row model; the ticks live in that model, so narrowing the list
 * hides rows without unticking them. Typed and programmatic searches meet in SetFind, which gives
 * the proxy its text and fields. The tick buttons turn shown or selected proxy rows into keys and
 * pass these to the model, whose change signals update the count and emit ValuesChanged. SetLookup
 * has to come first: until then the other calls find no form and do little or nothing.
 */
#include "Lookup.CheckList.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Exact.h"
#include "Format.h"
#include "Lookup.Edit.h"
#include "Lookup.ResStr.h"

namespace {

// The rows whose shown text holds what the find box holds.
class TLookupCheckListFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Both values are stored before the filter is invalidated, because invalidating runs
    // filterAcceptsRow over the rows again.
    void SetFind(const QString& find, const QStringList& fields)
    {
        FFind = find.trimmed();
        FFields = fields;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        // An empty search accepts each row before any field is looked at; blanks alone count as
        // empty, since the text was trimmed.
        if (FFind.isEmpty())
            return true;
        // The row passed in is already a source row, so it needs no mapping. The cast holds
        // because SetLookup gives this proxy the form's row model as its source.
        const auto* rows = static_cast<const TLookupRowsModel*>(sourceModel());
        // One matching field is enough: "smi" accepts a row with code 00001 and name Smith. Fields
        // are tested one by one, so a search never matches across two of them.
        return std::any_of(FFields.begin(), FFields.end(), [&](const QString& f) { return rows->Text(row, f).contains(FFind, Qt::CaseInsensitive); });
    }

private:
    QString FFind;
    QStringList FFields;
};

QString LookupCheckListCount(int n)
{
    return FormatFloat(QStringLiteral(",0"), Exact(int64_t(n)));
}

} // namespace

TLookupCheckList::TLookupCheckList(QWidget* parent)
    : QWidget(parent)
    , FFind(new QLineEdit(this))
    , FView(new QTableView(this))
    , FTickShown(new QPushButton(LoadResString(rc_LookupTickShown), this))
    , FUntickShown(new QPushButton(LoadResString(rc_LookupUntickShown), this))
    , FTickSelected(new QPushButton(LoadResString(rc_LookupTickSelected), this))
    , FUntickSelected(new QPushButton(LoadResString(rc_LookupUntickSelected), this))
    , FCount(new QLabel(this))
{
    FFind->setObjectName(QStringLiteral("edFind"));
    FFind->setClearButtonEnabled(true);
    FFind->setPlaceholderText(LoadResString(rc_LookupFindHint));
    FView->setObjectName(QStringLiteral("tvRows"));
    FTickShown->setObjectName(QStringLiteral("btnTickShown"));
    FUntickShown->setObjectName(QStringLiteral("btnUntickShown"));
    FTickSelected->setObjectName(QStringLiteral("btnTickSelected"));
    FUntickSelected->setObjectName(QStringLiteral("btnUntickSelected"));
    FCount->setObjectName(QStringLiteral("lbTicked"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(LoadResString(rc_LookupFind), this));
    find->addWidget(FFind, 1);
    layout->addLayout(find);
    FView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FView->verticalHeader()->hide();
    FView->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FView, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(FTickShown, 0, 0);
    buttons->addWidget(FUntickShown, 0, 1);
    buttons->addWidget(FTickSelected, 1, 0);
    buttons->addWidget(FUntickSelected, 1, 1);
    layout->addLayout(buttons);
    layout->addWidget(FCount);

    connect(FFind, &QLineEdit::textChanged, this, [this](const QString& text) { SetFind(text); });
    connect(FTickShown, &QPushButton::clicked, this, [this] { TickShown(true); });
    connect(FUntickShown, &QPushButton::clicked, this, [this] { TickShown(false); });
    connect(FTickSelected, &QPushButton::clicked, this, [this] { TickSelected(true); });
    connect(FUntickSelected, &QPushButton::clicked, this, [this] { TickSelected(false); });
    // No form exists yet, so the line starts with zero for all three counts.
    ShowCount();
}

void TLookupCheckList::SetLookup(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker, TLookupForm* form)
{
    // The old form and proxy are deleted before the new ones are made, so a form passed in must
    // not be the one already held. prop must not be null, as it is dereferenced below.
    FProp = prop;
    FBroker = broker;
    delete FForm;
    delete FShown;
    FForm = form ? form : NewLookupFormFor(*prop, this);
    FForm->setParent(this);
    // The form is never displayed here; it serves for its columns and its model.
    FForm->hide();
    FForm->Model()->SetCheckable(prop->KeyField());
    FShown = new TLookupCheckListFilter(this);
    FShown->setSourceModel(FForm->Model());
    FView->setModel(FShown);
    const auto& columns = FForm->Columns();
    // Column i of the view is taken to be entry i of the form's column list, so the model must
    // keep that order.
    for (size_t i = 0; i < columns.size(); ++i)
        FView->setColumnHidden(int(i), !columns[i].Visible);
    // Run for changed data and for a model reset alike, so listeners may hear ValuesChanged when
    // rows are read again, not just when a box is ticked.
    const auto changed = [this] {
        ShowCount();
        emit ValuesChanged();
    };
    connect(FForm->Model(), &QAbstractItemModel::dataChanged, this, changed);
    connect(FForm->Model(), &QAbstractItemModel::modelReset, this, changed);
    // These three come from the proxy as the search narrows or widens the list. The ticked keys
    // are the same afterwards, so the count is redrawn and ValuesChanged is not emitted.
    connect(FShown, &QAbstractItemModel::rowsInserted, this, [this] { ShowCount(); });
    connect(FShown, &QAbstractItemModel::rowsRemoved, this, [this] { ShowCount(); });
    connect(FShown, &QAbstractItemModel::layoutChanged, this, [this] { ShowCount(); });
    Refresh();
}

void TLookupCheckList::Refresh()
{
    if (!FForm)
        return;
    // The ticks are read before Bind brings in the new rows and set again after it. Taken later,
    // they would be read from the new rows.
    const QStringList keep = Values();
    FForm->Bind(FProp->Rows(FBroker), FProp->KeyField());
    FForm->Model()->SetChecked(keep);
    // The box already holds this text, so SetFind skips its first branch and filters the new rows
    // at once.
    SetFind(FFind->text());
    FView->resizeColumnsToContents();
}

QStringList TLookupCheckList::Values() const
{
    return FForm ? FForm->Model()->Checked() : QStringList();
}

void TLookupCheckList::SetValues(const QStringList& keys)
{
    if (FForm)
        FForm->Model()->SetChecked(keys);
}

void TLookupCheckList::SetFind(const QString& text)
{
    // setText emits textChanged before it returns, and that calls SetFind again with the text now
    // equal, which does the filtering. The comparison also ends the recursion.
    if (FFind->text() != text) {
        FFind->setText(text); // its signal finds again
        return;
    }
    // Text entered before a lookup is set stays in the box, and Refresh applies it once there are
    // rows.
    if (!FForm)
        return;
    // What the list shows of a row: its code, its name and the rest.
    QStringList fields;
    for (const TLookupColumn& c : FForm->Columns())
        if (c.Visible && !c.Check)
            fields << c.Field;
    // The key can be searched even when its column is hidden. Field names are compared without
    // regard to case, so it is not added twice.
    if (!fields.contains(FProp->KeyField(), Qt::CaseInsensitive))
        fields << FProp->KeyField();
    static_cast<TLookupCheckListFilter*>(FShown)->SetFind(text, fields);
    ShowCount();
}

int TLookupCheckList::ShownCount() const
{
    return FShown ? FShown->rowCount() : 0;
}

QStringList TLookupCheckList::KeysOf(const QModelIndexList& shown) const
{
    QStringList keys;
    // Proxy rows are not model rows: with a search active, shown row 0 may be model row 4. Without
    // mapToSource the wrong keys would be ticked.
    for (const QModelIndex& index : shown)
        keys << FForm->Model()->Text(FShown->mapToSource(index).row(), FProp->KeyField()).trimmed();
    return keys;
}

QStringList TLookupCheckList::ShownKeys() const
{
    QModelIndexList shown;
    // Only the row number matters to KeysOf, so column 0 stands for the whole row.
    for (int row = 0; FShown && row < FShown->rowCount(); ++row)
        shown << FShown->index(row, 0);
    return FShown ? KeysOf(shown) : QStringList();
}

void TLookupCheckList::TickShown(bool ticked)
{
    // The keys are gathered in full before Tick starts, and go over in one call. Rows the search
    // hides are not among them and keep their ticks.
    if (FForm)
        FForm->Model()->Tick(ShownKeys(), ticked);
}

void TLookupCheckList::TickSelected(bool ticked)
{
    // The view has a selection model only once it has a model, which the test for FForm ensures.
    // It is fetched at each call because setModel replaces it.
    if (FForm)
        FForm->Model()->Tick(KeysOf(FView->selectionModel()->selectedRows()), ticked);
}

void TLookupCheckList::ShowCount()
{
    // Ticked rows are counted whether shown or not, so 5 ticked of 200 with 2 shown is a normal
    // result. The order ticked, all, shown must match the places in the message.
    const int all = FForm ? FForm->Model()->rowCount() : 0;
    FCount->setText(FormatResString(rc_LookupTicked, { LookupCheckListCount(int(Values().size())), LookupCheckListCount(all), LookupCheckListCount(ShownCount()) }));
}

#include "moc_Lookup.CheckList.cpp"
