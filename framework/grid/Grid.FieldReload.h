#pragma once
// The fields a grid whose rows another screen reads needs, and the asking
// for them again: the host reads the fields always wanted and those of the
// columns shown, and reads again when the user shows another column. The
// object sits on the grid under the name "GridView_Visitor", where the host
// finds it.
//
//   auto* reload = TGridFieldReload::Of(navigatorGrid);
//   reload->SetReload([&](const QStringList& fields) { ReadRows(fields); });

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <functional>

#include "Grid.Column.h"

class TGridView;

class TGridFieldReload : public QObject {
    Q_OBJECT
public:
    // The fields always read, whatever is shown.
    TGridFieldReload(TGridView* grid, QStringList alwaysFetched);
    // The grid's, or nothing.
    static TGridFieldReload* Of(const TGridView* grid);

    // The always-wanted fields, then those of the columns shown, each once:
    // of the grid's columns, or of those it is about to show (a first read,
    // before the grid has any).
    QStringList Fields() const;
    QStringList Fields(const TGridColumns& columns) const;
    using TReload = std::function<void(const QStringList& fields)>;
    void SetReload(TReload reload) { FReload = std::move(reload); }
    // Follows the grid's model: a column shown asks the rows again.
    void Watch();

signals:
    void ReloadRequested(const QStringList& fields);

private:
    TGridView* FGrid;
    QStringList FAlwaysFetched;
    TReload FReload;
    QMetaObject::Connection FWatching;
};
