#pragma once
// The integrity documents shipped with the program: per master table
// ("D_" and its data type, "D_PR_FREQUENCY") every table and column that
// holds its code, which the master's server module hands to the cascade rule;
// and the catalogue of the master tables ("MASTER"), each with its code
// column. Names are found without regard to case.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

#include "DataSnap.StdRules.h"
#include "Errors.h"

class EIntegrityResourceNotFound : public Exception {
public:
    using Exception::Exception;
};

// A master table and its code column.
struct TIntegrityMaster {
    QString Table;
    QString Field;
};

class TIntegrityResource {
public:
    // The text of a document as it is stored. Raises
    // EIntegrityResourceNotFound naming it when there is none of that name.
    static QString Text(const QString& name);
    static bool Exists(const QString& name);
    // The names of the shipped documents, "MASTER" among them, sorted.
    static QStringList Names();

    // A document read by the checked parser of the cascade rule.
    static TIntegrityDocument Document(const QString& name);

    // The catalogue of master tables, in its order.
    static std::vector<TIntegrityMaster> Masters();
    // The code column of a master table (its name without regard to case);
    // empty when the table is no master.
    static QString MasterField(const QString& table);
};
