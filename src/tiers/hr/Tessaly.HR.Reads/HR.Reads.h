#pragma once
// What the HR screens read beside their records, by what it is: the active
// codes of a code table with their descriptions, and the employees' names.
// Every read goes through the user's views (a user restricted to some
// employees reads only his) and binds its values.

#include <map>
#include <utility>
#include <vector>

#include "DataSnap.Session.h"

// The code tables a screen lists the active codes of.
enum class THRCodeTable { Branch, Department, HistoryType };

struct THRCode {
    QString Code;
    QString Description;
};

// The active codes of the table, by code.
std::vector<THRCode> ReadActiveHRCodes(const IDataSnapBroker& broker, THRCodeTable table);
// Every employee's name by code.
std::map<QString, QString> ReadEmployeeNames(const IDataSnapBroker& broker);
// The name of one employee; empty when the user sees none of that code.
QString ReadEmployeeName(const IDataSnapBroker& broker, const QString& code);
