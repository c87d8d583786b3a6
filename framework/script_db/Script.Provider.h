#pragma once
// Scripts kept in the company database. A user's script is a row of SY_DIY of
// type 4 (script) under its GUID, with its text as UTF-8 in the BLOB "Data"
// and its description as the name it is shown and reported under; setup
// records (overtime codes, payment methods, leave groups, work sessions ...)
// name their scripts by that GUID.

#include "DB.Intf.h"

// No script is stored under the GUID a setup record names.
class EScriptNotFound : public Exception {
public:
    using Exception::Exception;
};

struct TScriptSource {
    QString GUID;
    QString Name; // SY_DIY.Description
    QString Text;
};

class TScriptProvider {
public:
    static constexpr int DIYType_Script = 4;

    // The script stored under guid (blanks around it ignored). Raises
    // EScriptNotFound when there is none.
    static TScriptSource Get(IDBConnection& connection, const QString& guid);
};
