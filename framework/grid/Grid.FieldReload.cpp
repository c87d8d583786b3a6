#include "Grid.FieldReload.h"

#include "Grid.Model.h"
#include "Grid.View.h"

TGridFieldReload::TGridFieldReload(TGridView* grid, QStringList alwaysFetched)
    : QObject(grid)
    , FGrid(grid)
    , FAlwaysFetched(std::move(alwaysFetched))
{
    setObjectName(QStringLiteral("GridView_Visitor"));
}

TGridFieldReload* TGridFieldReload::Of(const TGridView* grid)
{
    return grid ? grid->findChild<TGridFieldReload*>(QStringLiteral("GridView_Visitor"), Qt::FindDirectChildrenOnly) : nullptr;
}

QStringList TGridFieldReload::Fields() const
{
    const TGridModel* model = FGrid->Model();
    return Fields(model ? model->Columns() : TGridColumns());
}

QStringList TGridFieldReload::Fields(const TGridColumns& columns) const
{
    QStringList fields = FAlwaysFetched;
    for (const auto& c : columns) {
        const QString field = c.IsLookup() ? c.KeyField : c.FieldName;
        if (c.Visible && !fields.contains(field, Qt::CaseInsensitive))
            fields << field;
    }
    return fields;
}

void TGridFieldReload::Watch()
{
    disconnect(FWatching);
    TGridModel* model = FGrid->Model();
    if (!model)
        return;
    FWatching = connect(model, &TGridModel::ColumnVisibilityChanged, this, [this](int, bool visible) {
        if (!visible)
            return;
        const QStringList fields = Fields();
        emit ReloadRequested(fields);
        if (FReload)
            FReload(fields);
    });
}
