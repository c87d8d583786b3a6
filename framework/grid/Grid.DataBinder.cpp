/*
 * Runs a query into a memory dataset, wraps the rows in a read-only model and puts that on the
 * grid; activating a row sends its values to the handler. Both constructors and SetQuery end in
 * Refresh, which builds a new model each time. The columns come from the function given, else from
 * the caption pairs, else from the rows themselves. The binder owns the model, and the grid only
 * shows it.
 */
#include "Grid.DataBinder.h"

#include <QtWidgets/QTableView>

#include "DB.Connection.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Connections.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"

TGridDataBinder::TGridDataBinder(TGridView* grid, IDataSnapBrokerPtr broker, ISQLClausePtr query,
    std::vector<std::pair<QString, QString>> columns, QObject* parent)
    : QObject(parent)
    , FGrid(grid)
    , FBroker(std::move(broker))
    , FQuery(std::move(query))
    , FColumns(std::move(columns))
{
    connect(FGrid->Table(), &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        TDialogs::Guard([this, index] { OpenRow(index.row()); });
    });
    Refresh();
}

TGridDataBinder::TGridDataBinder(TGridView* grid, IDataSnapBrokerPtr broker, ISQLClausePtr query, TFieldDefs carried,
    TColumnsOf columnsOf, TModelReady modelReady, QObject* parent)
    : QObject(parent)
    , FGrid(grid)
    , FBroker(std::move(broker))
    , FQuery(std::move(query))
    , FCarried(std::move(carried))
    , FColumnsOf(std::move(columnsOf))
    , FModelReady(std::move(modelReady))
{
    connect(FGrid->Table(), &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        TDialogs::Guard([this, index] { OpenRow(index.row()); });
    });
    Refresh();
}

void TGridDataBinder::SetQuery(ISQLClausePtr query, TFieldDefs carried)
{
    // Both are replaced before the read, since Refresh takes the statement and the carried fields
    // from here.
    FQuery = std::move(query);
    FCarried = std::move(carried);
    Refresh();
}

QString TGridDataBinder::SQL() const
{
    return FQuery ? RenderSQL(FQuery).Text : QString();
}

TGridDataBinder::~TGridDataBinder()
{
    // The grid lets go of the model before it is deleted; a grid that was given another model
    // meanwhile keeps that one.
    if (FGrid && FGrid->Model() == FModel)
        FGrid->SetModel(nullptr);
    delete FModel;
}

void TGridDataBinder::Refresh()
{
    if (!FBroker)
        throw EUserError(QStringLiteral("No company is open"));
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("Rows"));
    if (!FCarried.empty())
        rows->AddFields(FCarried);
    // The read comes before anything is done to the grid, so a query that throws leaves the old
    // model and its rows on show.
    rows->CopyFrom(*DataSnapReadConnection(*FBroker)->Open(FQuery));
    rows->First();
    // What the user showed and hid, kept across the read.
    std::vector<std::pair<QString, bool>> shown;
    if (FModel)
        for (const auto& c : FModel->Columns())
            shown.emplace_back(c.FieldName, c.Visible);
    FGrid->SetModel(nullptr);
    // A read the model's own signal asked for (a column shown) must not
    // pull the model from under that signal.
    if (FModel)
        FModel->deleteLater();
    FModel = new TDataSetGridModel(rows);
    TGridColumns columns;
    for (const auto& [field, caption] : FColumns) {
        TGridColumn c;
        c.FieldName = field;
        c.Caption = caption;
        // The first column carries the row count in its footer.
        if (columns.empty())
            c.Footer = TGridFooterKind::Count;
        columns.push_back(c);
    }
    if (FColumnsOf) {
        // The function's columns replace the caption pairs. A remembered visibility is put back by
        // field name without regard to case, and only on customisable columns; the others keep
        // what the function says.
        columns = FColumnsOf(rows);
        for (auto& c : columns)
            for (const auto& [field, visible] : shown)
                if (c.Customisable && field.compare(c.FieldName, Qt::CaseInsensitive) == 0)
                    c.Visible = visible;
    }
    // With no columns from either source, the grid shows those the model class derives from the
    // rows.
    FModel->SetColumns(columns.empty() ? TDataSetGridModel::ColumnsOf(*rows) : columns);
    FModel->SetReadOnly(true);
    // The model reaches the grid with its columns and read-only state already set; FModelReady
    // runs after that, so it finds the model in place.
    FGrid->SetModel(FModel);
    if (FModelReady)
        FModelReady(FModel);
}

void TGridDataBinder::OpenRow(int row)
{
    // A row out of range, a missing model or a missing handler makes this a quiet no-op.
    if (!FModel || row < 0 || row >= FModel->RowCount() || !FOnOpenRow)
        return;
    const auto values = TCatalog_Values::New();
    const IMemDataSetPtr rows = FModel->Rows();
    // By the field's name as the columns spell it (a server may give names
    // in upper case), else as the query gave it.
    for (const auto& def : rows->FieldDefs()) {
        // The later match wins: a field read as EMPNO becomes EmpNo if a caption pair spells it
        // so, and the spelling of a model column overrides both.
        QString name = def.Name;
        for (const auto& [field, caption] : FColumns)
            if (field.compare(def.Name, Qt::CaseInsensitive) == 0)
                name = field;
        for (const auto& c : FModel->Columns())
            if (c.FieldName.compare(def.Name, Qt::CaseInsensitive) == 0)
                name = c.FieldName;
        values->Add(name, TValueString::New(FModel->Value(row, def.Name).AsString()));
    }
    // The values were copied out as text beforehand, so the model is not needed once the handler
    // runs, even if it calls Refresh.
    FOnOpenRow(values);
}
