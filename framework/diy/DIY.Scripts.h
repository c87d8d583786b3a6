#pragma once
// Writing user scripts as every writer does: through the store's bindings
// ("System.DIY.Script.OPF" for the script, "System.DIY.Object.OPF" for the
// object filing it under its kind), over the caller's broker.

#include "DataSnap.Session.h"

class TDIYScripts {
public:
    // Stores a script and files it under the kind (an object ID such as
    // "PR_ROUNDING"; none when empty); its GUID. A GUID given is kept (a
    // shipped template is stored under its index GUID); otherwise the store
    // makes one. Another DIYType than a script's stores another kind of
    // customisation object under the same rules.
    static QString Create(const IDataSnapBrokerPtr& broker, const QString& kind, const QString& description, const QString& text,
        const QString& guid = QString(), int diyType = 4);
    // Files an object of the DIYType under the kind for the GUID.
    static void File(const IDataSnapBrokerPtr& broker, const QString& kind, const QString& guid, int diyType = 4);
    // Replaces the text of the script of the GUID; false when there is none.
    static bool SetText(const IDataSnapBrokerPtr& broker, const QString& guid, const QString& text);
    // Replaces its description and text; false when there is none.
    static bool Update(const IDataSnapBrokerPtr& broker, const QString& guid, const QString& description, const QString& text);
    // Whether a script of the GUID is stored; its description and text.
    static bool Read(const IDataSnapBrokerPtr& broker, const QString& guid, QString* description = nullptr, QString* text = nullptr);
    // Deletes the script of the GUID with the objects filing it; the delete
    // rules of those objects may refuse. False when there is no such script.
    static bool Delete(const IDataSnapBrokerPtr& broker, const QString& guid);
};
