/*
 * Moves user scripts between callers and the store through two bindings, one for the script's row
 * and one for the row filing it under a kind. The store operations take a fresh binding each time,
 * open it, work on its record set in memory and, when they change something, call Save to send it.
 * Checking a script only compiles it and touches no store. Held scripts wait in a map keyed by
 * GUID until WriteWith replays them through Create and Update inside one transaction.
 */
#include "DIY.Scripts.h"

#include <QtCore/QUuid>
#include <algorithm>

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DataSnap.OPF.h"
#include "Script.Scripter.h"

namespace {
// Turns a missing binding into an error the user sees, naming the key, so callers use the result
// without a null test.
IBOPFPtr DIYBinding(const IDataSnapBrokerPtr& broker, const QString& key, TPersistenceClass cls)
{
    IBOPFPtr pf = TDataSnapOPFFactory::New(cls, broker, key);
    if (!pf)
        throw EUserError(QStringLiteral("%1 is not served").arg(key));
    return pf;
}

TDBParams DIYByGuid(const QString& guid)
{
    TDBParams params;
    params.Set(QStringLiteral("GUID"), TVariant(guid.trimmed()));
    return params;
}
} // namespace

// Saves the script's row first and files it second, because the filing needs the GUID, which may
// exist only after the save.
QString TDIYScripts::Create(
    const IDataSnapBrokerPtr& broker, const QString& kind, const QString& description, const QString& text, const QString& guid, int diyType)
{
    IBOPFPtr script = DIYBinding(broker, QStringLiteral("System.DIY.Script.OPF"), TPersistenceClass::Single);
    script->Open(DIYByGuid(guid));
    IMemDataSetPtr row = script->Records();
    row->Append();
    // Zero is a placeholder: the server module adds an auto-increment rule for AutoKey.
    row->SetValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    // With no GUID given the field stays unset, and the server's insert rule fills it.
    if (!guid.trimmed().isEmpty())
        row->SetValue(QStringLiteral("GUID"), TVariant(guid.trimmed()));
    row->SetValue(QStringLiteral("Description"), TVariant(description));
    row->SetValue(QStringLiteral("DIYType"), TVariant(int64_t(diyType)));
    row->SetValue(QStringLiteral("Data"), TVariant(text.toUtf8()));
    row->Post();
    script->Save();
    // Read back after Save, since the GUID may have been made on the server and returned to this
    // row.
    const QString stored = row->FieldByName(QStringLiteral("GUID"))->AsString().trimmed();
    if (!kind.isEmpty())
        File(broker, kind, stored, diyType);
    return stored;
}

void TDIYScripts::File(const IDataSnapBrokerPtr& broker, const QString& kind, const QString& guid, int diyType)
{
    // Opened as Multi because one GUID can be filed under several kinds; the new filing is
    // appended beside those already there.
    IBOPFPtr object = DIYBinding(broker, QStringLiteral("System.DIY.Object.OPF"), TPersistenceClass::Multi);
    object->Open(DIYByGuid(guid));
    IMemDataSetPtr filed = object->Records();
    filed->Append();
    filed->SetValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    filed->SetValue(QStringLiteral("ObjectID"), TVariant(kind));
    filed->SetValue(QStringLiteral("DIYType"), TVariant(int64_t(diyType)));
    filed->SetValue(QStringLiteral("GUID"), TVariant(guid.trimmed()));
    filed->Post();
    object->Save();
}

namespace {
// Shared by SetText and Update. A null description keeps the stored one, while an empty string
// replaces it.
bool DIYWriteScript(const IDataSnapBrokerPtr& broker, const QString& guid, const QString* description, const QString& text)
{
    IBOPFPtr script = DIYBinding(broker, QStringLiteral("System.DIY.Script.OPF"), TPersistenceClass::Single);
    script->Open(DIYByGuid(guid));
    IMemDataSetPtr row = script->Records();
    // Answers false before anything is changed, which WriteWith relies on to fall back to Create.
    if (row->RecordCount() == 0)
        return false;
    row->First();
    if (description)
        row->SetValue(QStringLiteral("Description"), TVariant(*description));
    row->SetValue(QStringLiteral("Data"), TVariant(text.toUtf8()));
    row->Post();
    script->Save();
    return true;
}
} // namespace

bool TDIYScripts::SetText(const IDataSnapBrokerPtr& broker, const QString& guid, const QString& text)
{
    return DIYWriteScript(broker, guid, nullptr, text);
}

bool TDIYScripts::Update(const IDataSnapBrokerPtr& broker, const QString& guid, const QString& description, const QString& text)
{
    return DIYWriteScript(broker, guid, &description, text);
}

// Either output pointer may be null, and both targets stay untouched when the answer is false.
bool TDIYScripts::Read(const IDataSnapBrokerPtr& broker, const QString& guid, QString* description, QString* text)
{
    // An empty GUID names no script, so it is answered without opening the binding.
    if (guid.trimmed().isEmpty())
        return false;
    IBOPFPtr script = DIYBinding(broker, QStringLiteral("System.DIY.Script.OPF"), TPersistenceClass::Single);
    script->Open(DIYByGuid(guid));
    IMemDataSetPtr row = script->Records();
    if (row->RecordCount() == 0)
        return false;
    row->First();
    if (description)
        *description = row->FieldByName(QStringLiteral("Description"))->AsString();
    if (text)
        *text = QString::fromUtf8(row->FieldByName(QStringLiteral("Data"))->AsBytes());
    return true;
}

bool TDIYScripts::Delete(const IDataSnapBrokerPtr& broker, const QString& guid)
{
    IBOPFPtr script = DIYBinding(broker, QStringLiteral("System.DIY.Script.OPF"), TPersistenceClass::Single);
    script->Open(DIYByGuid(guid));
    IMemDataSetPtr row = script->Records();
    if (row->RecordCount() == 0)
        return false;
    row->First();
    // Only the script's row is deleted here; the server module's delete rule removes the filings.
    row->Delete();
    script->Save();
    return true;
}

// Reads the filings of the kind, then fetches the script of each one left with its own Read, so
// the cost grows with the number of filings.
std::vector<TDIYScripts::TEntry> TDIYScripts::List(const IDataSnapBrokerPtr& broker, const QString& kind)
{
    IBOPFPtr objects = DIYBinding(broker, QStringLiteral("System.DIY.Object.OPF"), TPersistenceClass::Multi);
    TDBParams params;
    params.Set(QStringLiteral("ObjectID"), TVariant(kind));
    objects->Open(params);
    std::vector<TEntry> entries;
    const IMemDataSetPtr filed = objects->Records();
    for (filed->First(); !filed->Eof(); filed->Next()) {
        if (!filed->FieldByName(QStringLiteral("SubType"))->IsNull()
            || filed->FieldByName(QStringLiteral("DIYType"))->AsInt64() != 4)
            continue;
        TEntry entry { filed->FieldByName(QStringLiteral("GUID"))->AsString().trimmed(), QString() };
        // A filing whose script is not stored is left out of the list.
        if (Read(broker, entry.GUID, &entry.Description))
            entries.push_back(std::move(entry));
    }
    // Equal descriptions are ordered by GUID, so the result does not depend on the order of the
    // filings.
    std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        const int byName = QString::localeAwareCompare(a.Description, b.Description);
        return byName != 0 ? byName < 0 : a.GUID < b.GUID;
    });
    return entries;
}

// Only EScriptError becomes a problem to report; another exception passes on to the caller.
std::optional<TDIYScriptProblem> TDIYScriptCheck::Check(const TDIYProperty_Script& kind, const QString& text)
{
    std::vector<TScriptHostName> host;
    for (const auto& input : kind.Inputs())
        host.push_back({ input.Name, input.IsDataset });
    std::map<QString, QString> units = kind.Units();
    // The script's module is named so that a problem of a unit it names is
    // told apart from one of its own.
    const QString own = kind.UnitName().isEmpty() ? QStringLiteral("Script") : kind.UnitName();
    QString main = text;
    // A kind with a unit name has its script compiled as that unit, with a stub as the main
    // program. For a unit named Calc the stub is "uses Calc; begin end." and the text replaces
    // whatever the kind's units held under Calc.
    if (!kind.UnitName().isEmpty()) {
        units[kind.UnitName()] = text;
        main = QStringLiteral("uses %1; begin end.").arg(kind.UnitName());
    }
    try {
        TScriptProgram::Compile(main, own, host, units);
    } catch (const EScriptError& e) {
        if (e.ScriptName().compare(own, Qt::CaseInsensitive) == 0)
            return TDIYScriptProblem { e.Line(), e.Column(), e.Reason() };
        // In a unit the kind stands in with: the script asks of it what it
        // does not give.
        return TDIYScriptProblem { 1, 1, QStringLiteral("%1 (in the unit %2)").arg(e.Reason(), e.ScriptName()) };
    }
    return std::nullopt;
}

void TDIYHeldScripts::Hold(const QString& guid, const QString& kind, const QString& description, const QString& text, bool create)
{
    auto& held = FScripts[guid];
    // The right side is built before the assignment, so the old Create flag is still readable. A
    // script held with create true and edited again with false stays true; a first entry starts
    // from false.
    held = { kind, description, text, create || held.Create };
}

bool TDIYHeldScripts::Find(const QString& guid, QString* description, QString* text) const
{
    // The key is compared exactly as given, neither trimmed nor case-folded, unlike the store
    // calls, which trim the GUID.
    const auto it = FScripts.find(guid);
    if (it == FScripts.end())
        return false;
    if (description)
        *description = it->second.Description;
    if (text)
        *text = it->second.Text;
    return true;
}

bool TDIYHeldScripts::Read(const IDataSnapBrokerPtr& broker, const QString& guid, QString* description, QString* text) const
{
    if (Find(guid, description, text))
        return true;
    // Without a broker only held scripts can be found.
    return broker && TDIYScripts::Read(broker, guid, description, text);
}

QString TDIYHeldScripts::Keep(const QString& kind, const QString& guid, bool found, bool standard, bool origCustom, const QString& chosen,
    const QString& description, const QString& text)
{
    // Choosing a custom script holds nothing; the field just takes its GUID.
    if (!standard)
        return chosen;
    // A custom script is never overwritten by generated text.
    if (origCustom || guid.isEmpty() || !found) {
        // Made here and not by the store, so the field can name the script before it is saved. The
        // form, upper case in braces, matches the server's.
        const QString created = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        Hold(created, kind, description, text, true);
        return created;
    }
    Hold(guid, kind, description, text, false);
    return guid;
}

void TDIYHeldScripts::Rename(const QString& from, const QString& to)
{
    // Moves the map node to its new key without copying the script; when nothing is held under the
    // old GUID, nothing happens.
    if (auto held = FScripts.extract(from)) {
        held.key() = to;
        // WriteWith now tries an update first, and still creates the script if none is stored
        // under the new GUID.
        held.mapped().Create = false;
        FScripts.insert(std::move(held));
    }
}

void TDIYHeldScripts::WriteWith(const IDataSnapBrokerPtr& broker, const std::function<void()>& send)
{
    // Without a broker the record is sent, but the scripts stay held.
    if (FScripts.empty() || !broker) {
        send();
        return;
    }
    // The scripts, then the record that names them: a refusal of the
    // record rolls the scripts back with it.
    const IDBTransactionPtr transaction = TDataSnapConnections::Of(*broker)->StartTransaction();
    for (const auto& [guid, script] : FScripts) {
        if (script.Create)
            TDIYScripts::Create(broker, script.Kind, script.Description, script.Text, guid);
        else if (!TDIYScripts::Update(broker, guid, script.Description, script.Text))
            TDIYScripts::Create(broker, script.Kind, script.Description, script.Text, guid);
    }
    send();
    transaction->Commit();
    // Reached only after the commit, so when a write, the send or the commit throws, the scripts
    // are still held for another try.
    FScripts.clear();
}
