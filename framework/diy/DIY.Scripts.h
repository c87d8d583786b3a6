#pragma once
// Writing user scripts as every writer does: through the store's bindings
// ("System.DIY.Script.OPF" for the script, "System.DIY.Object.OPF" for the
// object filing it under its kind), over the caller's broker.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "DIY.Catalog.h"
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

    // The scripts filed under the kind (those filed with a sub-type belong
    // to something else and are left out), by description.
    struct TEntry {
        QString GUID;
        QString Description;
    };
    static std::vector<TEntry> List(const IDataSnapBrokerPtr& broker, const QString& kind);
};

// A script checked against its kind without running it: compiled with the
// inputs the kind's hook hands in and the units it may name.
struct TDIYScriptProblem {
    int Line = 0;   // in the script's text, from 1
    int Column = 0; // from 1
    QString Reason; // the engine's words ("Unknown identifier 'Foo'")
};

class TDIYScriptCheck {
public:
    // Nothing when the script compiles; else where and why it does not.
    static std::optional<TDIYScriptProblem> Check(const TDIYProperty_Script& kind, const QString& text);
};

// Scripts a screen's settings dialogs gave for a record, held until the
// record that names them is saved: then written (new ones stored and filed
// under their kind, the others rewritten in place) in the transaction the
// record is sent in, so a save refused leaves the scripts in force as they
// were, and a record never saved writes none.
class TDIYHeldScripts {
public:
    struct TScript {
        QString Kind;
        QString Description;
        QString Text;
        // Stored anew under its GUID (else the stored one is rewritten).
        bool Create = false;
    };

    // Holds a script under its GUID; a script already held as new stays new.
    void Hold(const QString& guid, const QString& kind, const QString& description, const QString& text, bool create);
    // The description and text of a held script; false when none is held.
    bool Find(const QString& guid, QString* description, QString* text) const;
    // The script as the record would run it: held, else stored; false when
    // neither has it.
    bool Read(const IDataSnapBrokerPtr& broker, const QString& guid, QString* description, QString* text) const;
    // What a settings dialog's OK means for the field that named guid (found:
    // a script of that GUID exists): a custom script chosen is named as it
    // is; settings over a custom script, or over no script, are a new script
    // held under a new GUID; settings over a generated one rewrite it in
    // place. Answers the GUID the field takes.
    QString Keep(const QString& kind, const QString& guid, bool found, bool standard, bool origCustom, const QString& chosen,
        const QString& description, const QString& text);
    // The script held under one GUID goes under another, as a rewrite of
    // the script stored there.
    void Rename(const QString& from, const QString& to);
    bool IsEmpty() const { return FScripts.empty(); }
    void Clear() { FScripts.clear(); }
    // Writes the scripts, runs the record's send, commits; one transaction.
    // Nothing held is the send alone. The scripts are let go once written.
    void WriteWith(const IDataSnapBrokerPtr& broker, const std::function<void()>& send);

private:
    std::map<QString, TScript> FScripts; // by GUID
};
