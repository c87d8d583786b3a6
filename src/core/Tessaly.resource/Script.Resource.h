#pragma once
// The script templates shipped with the program: texts that users copy and
// edit like any script and that the verification suites run as shipped, found
// by file name without regard to case ("Payroll.Rounding.pas"), and described
// by the script index ("APP.INDEX": per template its GUID, script kind, name,
// description, variables and the templates it imports as units).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

#include "Errors.h"

class TScripter;

class EScriptResourceNotFound : public Exception {
public:
    using Exception::Exception;
};

// A unit a template imports: the unit name it uses (Name) and the template
// offered under that name (Value).
struct TScriptImport {
    QString Name;
    QString Value;
};

struct TScriptTemplateInfo {
    QString Guid;
    QString ScriptType;
    QString Name;
    QString Description;
    QStringList Variables;
    std::vector<TScriptImport> Imports;
};

class TScriptResource {
public:
    // The text of a shipped script as it is stored. Raises
    // EScriptResourceNotFound naming the script when there is none of that name.
    static QString Text(const QString& name);
    static bool Exists(const QString& name);
    // The file names of the shipped scripts, as they are spelt, sorted.
    static QStringList Names();

    // The script index, in its order, and its XML text.
    static const std::vector<TScriptTemplateInfo>& Index();
    static QString IndexText();
    // An index entry by GUID (braces included) or by name, without regard to
    // case; nothing when the index has none.
    static const TScriptTemplateInfo* FindByGuid(const QString& guid);
    static const TScriptTemplateInfo* FindByName(const QString& name);

    // Gives the scripter a shipped script with the units its index entry
    // imports (the entitlement processors import the annual-leave policy as
    // "EntitlePolicy"); a host that runs another policy adds that unit after.
    static void Load(TScripter& scripter, const QString& name);
};
