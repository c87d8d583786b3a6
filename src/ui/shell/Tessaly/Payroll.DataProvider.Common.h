#pragma once
// What the JSON data providers share: a row as an object with some columns
// left out, flag columns as Booleans (true only for 1) and the contribution
// bits as eight Booleans in the row itself; the columns of a table as the
// schema describes them (a column a company added is never sent); reads
// through the user's connection so a restricted user gets his employees.

#include <QtCore/QStringList>

#include "App.Dataprovider.h"
#include "DB.JSON.h"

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

// The compact text of a root object.
QString ProviderText(const TJsonObject& root);
