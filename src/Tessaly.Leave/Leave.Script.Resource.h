#pragma once
// The shipped leave script templates: texts that users copy and edit like any
// script, found by resource name without regard to case, and described by the
// script index ("APP.INDEX": per template its GUID, script kind, name,
// description, variables and the templates it imports as units).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

class TScripter;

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

class TLeaveScriptResource {
public:
    // The text of a shipped script (CR LF line breaks). Raises EKeyNotFound
    // naming the script when there is none of that name.
    static QString Script(const QString& name);
    static bool HasScript(const QString& name);
    // The names of the shipped scripts, as they are spelt.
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
