#pragma once
// The words a refusal of the dataset rules uses for the tables and columns
// it names: "Branch KL is used by 4 employees and cannot be deleted", never
// "HR_BRANCH KL is used in HR_EMP"; "Please enter a code", never "CODE
// cannot leave blank". The program registers its tables' and columns'
// captions once (the company schema's, Tessaly.resource); a table without
// one is named as it is, a column without one by its words ("DocNo": "a doc
// no").

#include <QtCore/QString>
#include <cstdint>
#include <vector>

#include "DB.Intf.h"

class TDSPDelta;

struct TTableCaption {
    QString Table;
    QString One;  // "Branch", "employee": a master as a code's kind, a detail as what uses it
    QString Many; // "employees"
};

struct TFieldCaption {
    QString Field;
    QString Caption; // what the user is asked to enter: "a code"
};

class TRefusalCaptions {
public:
    // Adds captions; a table or column given again takes the later words.
    // Names are compared without regard to case.
    static void Register(const std::vector<TTableCaption>& tables, const std::vector<TFieldCaption>& fields);
    static void Unregister(const std::vector<TTableCaption>& tables, const std::vector<TFieldCaption>& fields);

    // Whether a table or column has words of its own.
    static bool HasTable(const QString& table);
    static bool HasField(const QString& field);

    // The refusal of a delete: the master's code is used by count rows of
    // the detail table.
    static QString InUse(const QString& master, const QString& code, const QString& detail, int64_t count);
    // The refusal of a delete or a rename whose detail table the user's
    // rights do not reach.
    static QString NotReached(const QString& master, const QString& code, const QString& detail);
    // The refusal of a required column left blank.
    static QString Blank(const QString& field);
    // The refusal of a write over a row another user changed or deleted
    // since it was read, in the words of what the user works on, from the
    // row's values as read: its kind, its code (with its name, a master's),
    // the employee it is of with his name, and its date where it has one:
    // "The allowance item MEAL of E00010 Aminah binti Ali, dated 09/04/2024,
    // was changed or deleted by another user since it was read; ...".
    static QString Changed(const IDBConnectionPtr& connection, const QString& table, const TDSPDelta& delta);
};
