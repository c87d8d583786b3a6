#pragma once
// What the JSON data providers share: a row as an object with some columns
// left out, flag columns as Booleans (true only for 1) and the contribution
// bits as eight Booleans in the row itself; the columns of a table as the
// schema describes them (a column a company added is never sent); reads
// through the user's connection so a restricted user gets his employees.

#include <QtCore/QStringList>

#include "App.Dataprovider.h"
#include "DB.JSON.h"
#include "SQL.Intf.h"

struct TProviderRowShape {
    QStringList Excluded; // lower case
    QStringList Booleans; // lower case
    QStringList Contrib;  // lower case
};

// The row's members in the columns' order.
TJsonObject ProviderRowJson(const IDS& row, const TProviderRowShape& shape);

// The columns the schema describes of a table, less those excluded.
QStringList ProviderColumns(const QString& table, const QStringList& excluded = {});

// Every row of the table's described columns, read through the broker's
// user (employee views where they apply).
IDSPtr ProviderSelectAll(const IDataSnapBrokerPtr& broker, const QString& table, const QStringList& excluded = {});

// The columns of the relation that where holds (every row without one),
// read through the broker's user as ProviderSelectAll's. A column is a name
// or a pair of a constant and its alias.
using TProviderColumn = std::pair<QString, QString>;
IDSPtr ProviderSelect(const IDataSnapBrokerPtr& broker, const QString& relation, const QStringList& columns, const ISQLClausePtr& where,
    const std::vector<TProviderColumn>& constants = {});

// The compact text of a root object.
QString ProviderText(const TJsonObject& root);
