#pragma once
// A read-only grid filled from a query of the company: a statement whose
// outside values are "?" marks and the values bound to them, never values
// written into its text. Opening a row (a double click, Enter) hands the
// row's fields by name to the owner.

#include <QtCore/QObject>
#include <functional>

#include "DB.Intf.h"
#include "DataSnap.Session.h"
#include "MVP.Services.h"

class TDataSetGridModel;
class TGridView;

class TGridDataBinder : public QObject {
    Q_OBJECT
public:
    // The grid's rows, each column captioned as the columns given (field,
    // caption; a field left out is read but not shown).
    TGridDataBinder(TGridView* grid, IDataSnapBrokerPtr broker, QString sql, TDBParams params,
        std::vector<std::pair<QString, QString>> columns, QObject* parent = nullptr);
    ~TGridDataBinder() override;

    // Reads the rows again.
    void Refresh();
    TDataSetGridModel* Model() const { return FModel; }
    const QString& SQL() const { return FSQL; }
    const TDBParams& Params() const { return FParams; }

    using TOpenRow = std::function<void(const TCatalog_ValuesPtr& row)>;
    void SetOnOpenRow(TOpenRow handler) { FOnOpenRow = std::move(handler); }
    // What opening a row (in the model's order) does.
    void OpenRow(int row);

private:
    TGridView* FGrid;
    IDataSnapBrokerPtr FBroker;
    QString FSQL;
    TDBParams FParams;
    std::vector<std::pair<QString, QString>> FColumns;
    TDataSetGridModel* FModel = nullptr;
    TOpenRow FOnOpenRow;
};
