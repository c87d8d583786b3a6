#pragma once
// A read-only grid filled from a query of the company: a statement of the
// SQL builder, its values bound, read through the user's views
// (DataSnapReadConnection), so a user restricted to some employees sees only
// theirs. Opening a row (a double click, Enter) hands the
// row's fields by name to the owner.

#include <QtCore/QObject>
#include <functional>

#include "DB.Intf.h"
#include "DB.MemDataSet.h"
#include "Grid.Column.h"
#include "DataSnap.Session.h"
#include "MVP.Services.h"

class TDataSetGridModel;
class TGridView;

class TGridDataBinder : public QObject {
    Q_OBJECT
public:
    // The grid's rows, each column captioned as the columns given (field,
    // caption; a field left out is read but not shown).
    TGridDataBinder(TGridView* grid, IDataSnapBrokerPtr broker, ISQLClausePtr query,
        std::vector<std::pair<QString, QString>> columns, QObject* parent = nullptr);
    // The columns the form showing the grid gives for the rows read (a
    // navigator's own, with their editors and visibility), and what is done
    // to each new model (its styler): in place of the captions above. The
    // rows carry the fields given besides those read (see SetQuery); a
    // column the user showed or hid stays so when the rows are read again.
    using TColumnsOf = std::function<TGridColumns(const IMemDataSetPtr& rows)>;
    using TModelReady = std::function<void(TDataSetGridModel* model)>;
    TGridDataBinder(TGridView* grid, IDataSnapBrokerPtr broker, ISQLClausePtr query, TFieldDefs carried, TColumnsOf columnsOf,
        TModelReady modelReady, QObject* parent = nullptr);
    ~TGridDataBinder() override;
    // Another statement for the rows (other fields of them), read at once.
    // The rows carry the fields given besides those read, empty where the
    // statement reads none of them (columns the user may show).
    void SetQuery(ISQLClausePtr query, TFieldDefs carried = {});

    // Reads the rows again.
    void Refresh();
    TDataSetGridModel* Model() const { return FModel; }
    // The statement's text as the tables stand (without the user's views).
    QString SQL() const;

    using TOpenRow = std::function<void(const TCatalog_ValuesPtr& row)>;
    void SetOnOpenRow(TOpenRow handler) { FOnOpenRow = std::move(handler); }
    // What opening a row (in the model's order) does.
    void OpenRow(int row);

private:
    TGridView* FGrid;
    IDataSnapBrokerPtr FBroker;
    ISQLClausePtr FQuery;
    std::vector<std::pair<QString, QString>> FColumns;
    TFieldDefs FCarried;
    TColumnsOf FColumnsOf;
    TModelReady FModelReady;
    TDataSetGridModel* FModel = nullptr;
    TOpenRow FOnOpenRow;
};
