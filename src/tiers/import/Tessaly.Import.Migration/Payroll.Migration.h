#pragma once
// What the migrations from other payroll programs share: on a source the
// user chose (the screens ask for it), what is settled first (Prepare), then
// the steps, each writing its header line, a line per record and "%d
// records imported."; every record through this system's bindings, so
// their rules apply. The whole migration runs on a connection of its own
// in one transaction: a refusal at any row leaves the company as it was.
//
// Pattern B (create when absent): a code already in the company is passed
// over without a line, so a migration can be run again.

#include <QtCore/QSet>
#include <functional>
#include <map>

#include "App.DataImport.h"
#include "BO.Binding.h"
#include "BO.h"

class TDataImport_Migration {
public:
    using TProgress = std::function<void(const QString&)>;

    virtual ~TDataImport_Migration() = default;
    // What is settled with the user (through TQuestions) before the steps
    // start; false imports nothing.
    virtual bool Prepare(const QString& source);
    // The steps on a source already chosen, in one transaction on the
    // broker's connection; raises what refused a row, nothing kept.
    bool Import(const QString& source, const IDataSnapBrokerPtr& broker, const TProgress& progress);

    bool Success() const { return FSuccess; }
    // Saves the record through its binding; a refusal is raised naming the
    // record (what it is, its code and name) and what to do.
    static void Save(IBOBinding& binding, const IBO& record, const QString& key);

protected:
    virtual void ImportData(const QString& source, const IDataSnapBrokerPtr& broker) = 0;

    void Progress(const QString& line) const;
    // The record of that code through the binding unless the company has
    // one: set fills the new record. True when it was created.
    bool CreateWhenAbsent(const IDataSnapBrokerPtr& broker, const QString& key, const QString& code, const QString& line,
        const std::function<void(IBO&)>& set) const;
    // Appends one row to a detail of the record and posts it.
    static void AppendDetail(IBO& master, const QString& detail, const std::function<void(IBO&)>& set);

private:
    // The codes each binding's table holds, read once a run through the
    // user's connection and kept up to date with what the run creates.
    QSet<QString>& KnownCodes(const IDataSnapBrokerPtr& broker, const QString& key) const;
    mutable std::map<QString, QSet<QString>> FCodes;
    // The client and server module behind each binding, opened once a run:
    // every record still comes through a binding of its own that reads
    // afresh and makes its record with the rules, as a screen's Insert after
    // a save does; the module's rights are checked at every read and apply,
    // and its code checks forget the codes they found, so that each record's
    // codes are looked up in the company as they stand.
    mutable std::map<QString, IBOPFPtr> FPersistence;
    TProgress FDoProgress;
    bool FSuccess = false;
};

// A text as the migrations store it: trailing blanks of fixed-width
// columns dropped.
QString MigrationText(const QString& text);
