#pragma once
// The company database as the program expects it: every table, index, view and
// key series of the current schema version, as data. New company databases are
// made from this description, and an opened one is checked against its version.

#include "DB.Schema.h"

class TPayrollSchema {
public:
    // The schema version the program works with ("db.version" of SY_REGISTRY).
    static constexpr int Major = 130;
    static constexpr int Minor = 5;
    static constexpr const char* Prefix = "PAY";

    // Tables in their creation order, columns in their order.
    static const TSchema& Schema();

    // The columns of SY_PROFILE that hold sealed secrets, which its view
    // V_SY_PROFILE leaves out.
    static const QStringList& ProfileSecrets();

    // The columns of an employee's record that only some rights read and
    // write: his wages; his identity and registration numbers (his own,
    // his spouse's, his permits', his statutory funds'); his bank account.
    static const QStringList& EmployeeWages();
    static const QStringList& EmployeeIdentity();
    static const QStringList& EmployeeBank();
    // The tables (and their column of his code) of an employee's own rows,
    // which go with his record: his lines, claims, tax benefits, manager
    // rows and children, his leave's working and his clocking places.
    static const std::vector<std::pair<QString, QString>>& EmployeeOwnRows();
    // The three together.
    static QStringList EmployeeWithheld();

    // The two-letter pay-item types of PT_TRANS.PIType. Each has the key series
    // "PT_TRANS_" + type for the lines a pay run computes itself.
    static const QStringList& PayItemTypes();
};
