#include "Lookup.Form.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Format.h"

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
    if (v.IsNull())
        return QString();
    if (column.DisplayFormat.isEmpty())
        return v.AsString();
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

QStringList TLookupRowsModel::Checked() const
{
    QStringList keys;
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        const QString key = Text(row, FCheckKey).trimmed();
        if (FChecked.contains(key) && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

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
    , FView(new QTableView(this))
{
    setWindowTitle(caption);
    FView->setObjectName(QStringLiteral("LookupGridView"));
    FView->setModel(FModel);
    FView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FView->setSelectionMode(QAbstractItemView::SingleSelection);
    FView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FView->verticalHeader()->hide();
    FView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    if (clientSize.isValid())
        resize(clientSize);
    ApplyColumns();
}

void TLookupForm::ApplyColumns()
{
    const auto& columns = FModel->Columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        FView->setColumnHidden(int(i), !columns[i].Visible);
        if (columns[i].Width > 0)
            FView->setColumnWidth(int(i), columns[i].Width);
    }
    // Columns without a width of their own share the form's width.
    bool anyFixed = false;
    for (const auto& c : columns)
        anyFixed = anyFixed || (c.Visible && c.Width > 0);
    if (!anyFixed)
        FView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    else
        FView->horizontalHeader()->setStretchLastSection(true);
}

void TLookupForm::Bind(const IMemDataSetPtr& rows, const QString& keyField)
{
    FKeyField = keyField;
    FModel->SetRows(rows);
    ApplyColumns();
}

QString TLookupForm::CurrentKey() const
{
    const QModelIndex current = FView->currentIndex();
    return current.isValid() ? FModel->Text(current.row(), FKeyField) : QString();
}

bool TLookupForm::SetCurrentKey(const QString& key)
{
    const int row = FModel->Find(FKeyField, key);
    if (row < 0)
        return false;
    FView->setCurrentIndex(FModel->index(row, 0));
    FView->selectRow(row);
    return true;
}
