/*
 * Keeps a lookup's rows in a table model and shows the same rows in a read-only grid. The lookup
 * model finds rows by key, gives their texts and keeps the ticks, while a grid model, made anew at
 * each Bind that brings rows, feeds the view. Bind must come before the current key can be read or
 * set. Ticks are held by key, not by row, so they outlast a change of rows.
 */
#include "Lookup.Form.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"

// The default mark is a hidden check column; where the rows have no such field, ApplyColumns
// leaves it out of the grid.
TLookupColumns LookupCodeColumns(const QString& defaultField, const QString& defaultCaption)
{
    TLookupColumns columns;
    columns.push_back({ QStringLiteral("Code"), QStringLiteral("Code") });
    columns.push_back({ QStringLiteral("Description"), QStringLiteral("Description") });
    TLookupColumn mark { defaultField, defaultCaption };
    mark.Visible = false;
    mark.Check = true;
    columns.push_back(mark);
    return columns;
}

// --- Rows ------------------------------------------------------------------

TLookupRowsModel::TLookupRowsModel(TLookupColumns columns, QObject* parent)
    : QAbstractTableModel(parent)
    , FColumns(std::move(columns))
{
}

void TLookupRowsModel::SetRows(const IMemDataSetPtr& rows)
{
    beginResetModel();
    FRows = rows;
    endResetModel();
}

int TLookupRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !FRows ? 0 : FRows->RecordCount();
}

int TLookupRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(FColumns.size()); }

// Reading moves the dataset's current record to the row and leaves it there, so code sharing the
// dataset can't count on its position afterwards. A missing dataset, a row out of range or an
// unknown field gives a null value.
TVariant TLookupRowsModel::Value(int row, const QString& field) const
{
    if (!FRows || row < 0 || row >= FRows->RecordCount() || !FRows->FindField(field))
        return TVariant();
    FRows->SetRecNo(row);
    return FRows->FieldByName(field)->AsVariant();
}

QString TLookupRowsModel::Text(int row, const QString& field) const
{
    const TVariant v = Value(row, field);
    return v.IsNull() ? QString() : v.AsString();
}

// Both sides are trimmed but case counts: "HQ " finds "HQ", "hq" doesn't. The first match wins,
// and an empty text matches a row whose field is null.
int TLookupRowsModel::Find(const QString& field, const QString& text) const
{
    const int count = rowCount();
    const QString wanted = text.trimmed();
    for (int row = 0; row < count; ++row)
        if (Text(row, field).trimmed() == wanted)
            return row;
    return -1;
}

QString TLookupRowsModel::Display(int row, const TLookupColumn& column) const
{
    const TVariant v = Value(row, column.Field);
    // A blank string reads as null only where the column has a NullText. This comes before
    // column.Text, which is therefore not called with a null.
    if (v.IsNull() || (!column.NullText.isEmpty() && v.GetKind() == TVariant::Kind::String && v.AsString().trimmed().isEmpty()))
        return column.NullText;
    if (column.Text)
        return column.Text(v);
    // Dates as the program writes them everywhere else, not as ISO text.
    if (v.GetKind() == TVariant::Kind::DateTime)
        return v.AsDateTime().IsNull() ? QString() : v.AsDateTime().ToDate().toString(column.DisplayFormat.isEmpty() ? TDisplayFormat::Date() : column.DisplayFormat);
    if (column.DisplayFormat.isEmpty())
        return v.AsString();
    // Neither null nor a date by now, so the display format is applied to a number.
    return FormatFloat(column.DisplayFormat, v.AsBcd().ToExact());
}

QVariant TLookupRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= int(FColumns.size()))
        return QVariant();
    const TLookupColumn& column = FColumns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column.Check)
            return QVariant();
        return Display(index.row(), column);
    case Qt::CheckStateRole:
        // With ticking on, the first column's box comes from the ticked keys, ahead of any Check
        // field of its own; rows sharing a key show the same tick.
        if (index.column() == 0 && Checkable())
            return FChecked.contains(Text(index.row(), FCheckKey).trimmed()) ? Qt::Checked : Qt::Unchecked;
        if (!column.Check)
            return QVariant();
        return Value(index.row(), column.Field).AsBoolean() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.Alignment);
    default:
        return QVariant();
    }
}

QVariant TLookupRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(FColumns.size()))
        return QVariant();
    if (role == Qt::DisplayRole)
        return FColumns[size_t(section)].Caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QVariant();
}

Qt::ItemFlags TLookupRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 && Checkable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Changes the set of ticked keys, not the dataset. TMultiLookupEdit listens to the dataChanged
// signal to renew its text.
bool TLookupRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || !Checkable() || role != Qt::CheckStateRole)
        return false;
    const QString key = Text(index.row(), FCheckKey).trimmed();
    if (value.toInt() == Qt::Checked)
        FChecked.insert(key);
    else
        FChecked.remove(key);
    emit dataChanged(index, index, { Qt::CheckStateRole });
    return true;
}

void TLookupRowsModel::SetCheckable(const QString& keyField)
{
    beginResetModel();
    FCheckKey = keyField;
    endResetModel();
}

// Goes through the rows, so the keys come in row order, each once, and a ticked key no row holds
// is left out: ticks B, A, X over rows A, B, B give A, B.
QStringList TLookupRowsModel::Checked() const
{
    QStringList keys;
    QSet<QString> listed;
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        const QString key = Text(row, FCheckKey).trimmed();
        if (FChecked.contains(key) && !listed.contains(key)) {
            listed.insert(key);
            keys.append(key);
        }
    }
    return keys;
}

void TLookupRowsModel::Tick(const QStringList& keys, bool ticked)
{
    for (const QString& k : keys)
        if (ticked)
            FChecked.insert(k.trimmed());
        else
            FChecked.remove(k.trimmed());
    // One signal covers the whole first column; with no rows there is no valid index to announce,
    // though the ticks are kept.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { Qt::CheckStateRole });
}

// Replaces the ticks, where Tick adds or removes. It announces a reset, not dataChanged, so
// TMultiLookupEdit renews its text itself after calling it.
void TLookupRowsModel::SetChecked(const QStringList& keys)
{
    beginResetModel();
    FChecked.clear();
    for (const auto& k : keys)
        FChecked.insert(k.trimmed());
    endResetModel();
}

// --- Form --------------------------------------------------------------------

TLookupForm::TLookupForm(QWidget* owner, QString caption, TLookupColumns columns, QSize clientSize)
    : QWidget(owner)
    , FModel(new TLookupRowsModel(std::move(columns), this))
    , FView(new TGridView(this))
{
    setWindowTitle(caption);
    FView->setObjectName(QStringLiteral("LookupGridView"));
    FView->Table()->setSelectionBehavior(QAbstractItemView::SelectRows);
    FView->Table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FView->SetHeaderAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    if (clientSize.isValid())
        resize(clientSize);
}

void TLookupForm::ApplyColumns()
{
    if (!FGridModel)
        return;
    // The lookup's columns whose fields the rows have (a lookup may leave
    // out a default mark it has no use for).
    TGridColumns grid;
    bool anyFixed = false;
    for (const auto& c : FModel->Columns()) {
        if (!FGridModel->Rows()->FindField(c.Field))
            continue;
        TGridColumn g;
        g.FieldName = c.Field;
        g.Caption = c.Caption;
        g.Width = c.Width;
        g.Visible = c.Visible;
        g.Customisable = c.Customisable;
        g.ReadOnly = true;
        g.DisplayFormat = c.DisplayFormat;
        if (!c.NullText.isEmpty()) {
            g.TextOfNull = true;
            // The null text is captured by value, as the function is kept after this loop ends.
            g.Text = [null = c.NullText](const TVariant& v) { return v.IsNull() || v.AsString().trimmed().isEmpty() ? null : v.AsString(); };
        }
        grid.push_back(g);
        // Only a visible column's width counts: visible widths 0 and 80 turn fitting off and
        // stretch the last column, while a width on a hidden column alone leaves fitting on.
        anyFixed = anyFixed || (c.Visible && c.Width > 0);
    }
    FGridModel->SetColumns(std::move(grid));
    // Columns without a width of their own share the form's width.
    FView->SetColumnsFitWidth(!anyFixed);
    if (anyFixed)
        FView->Table()->horizontalHeader()->setStretchLastSection(true);
}

void TLookupForm::Bind(const IMemDataSetPtr& rows, const QString& keyField)
{
    FKeyField = keyField;
    FModel->SetRows(rows);
    auto* old = FGridModel;
    FGridModel = rows ? new TDataSetGridModel(rows, this) : nullptr;
    if (FGridModel) {
        FGridModel->SetReadOnly(true);
        ApplyColumns();
    }
    // The view gets the new model, or none, before the old one is deleted, so it isn't left
    // pointing at a deleted model.
    FView->SetModel(FGridModel);
    delete old;
}

QString TLookupForm::CurrentKey() const
{
    const int row = FView->CurrentRow();
    // The view counts grid rows, so the row is mapped to the dataset's before its key is read.
    return FGridModel && row >= 0 ? FModel->Text(FGridModel->SourceRow(row), FKeyField) : QString();
}

bool TLookupForm::SetCurrentKey(const QString& key)
{
    // The search runs over dataset rows, so the hit is mapped back to a grid row before it is
    // selected. With no match or nothing bound, the selection stays as it was.
    const int source = FModel->Find(FKeyField, key);
    if (source < 0 || !FGridModel)
        return false;
    const int row = FGridModel->RowOfSource(source);
    FView->SetCurrentRow(row);
    FView->SelectRows({ row });
    return true;
}
