#pragma once
// The fields a company added to one of its tables: those of the table in
// the database that the program's schema does not describe, in the table's
// order, as the database names them; none for a table the schema does not
// describe (nothing there is the company's own).

#include <QtCore/QStringList>

#include "DB.Intf.h"
#include "DataSnap.Session.h"

namespace HRDIY {
QStringList AddedFields(const IDBConnectionPtr& connection, const QString& table);
// The same in the company the broker's session has open; none without one.
QStringList AddedFieldsOf(const IDataSnapBrokerPtr& broker, const QString& table);
} // namespace HRDIY
