#pragma once
// The migration from an AutoCount payroll backup file: 23 header bytes,
// then a zip holding the identification "$$_ID_$$.$$$" (Name=Value lines)
// and "$$_APP$$.$$$", an engine backup of the program's database. The
// archive is extracted with its names checked into a fresh temporary
// folder, the backup restored there into a database of its own (with the
// engine login of the settings), and its company profile, banks,
// departments, races, allowance and deduction codes and employees written
// as new records through this system's bindings. The company's own
// connection stays open throughout: the restore needs none of it.
//
// The backup is outside input. The engine reads it through its service and
// judges it: a cut or damaged backup is refused naming the file, nothing
// imported. The copy is restored with its indexes inactive, opened without
// its database triggers, and rid of every trigger, view, package, procedure
// and function it carries before its tables are read (a backup holding code
// that cannot be removed is refused); only its base tables are read.

#include <QtCore/QTemporaryDir>
#include <memory>

#include "DB.Settings.h"
#include "Payroll.Migration.h"

class TDataImport_AutoCount : public TDataImport_Migration {
public:
    static constexpr int HeaderBytes = 23;
    static constexpr const char* IdentificationEntry = "$$_ID_$$.$$$";
    static constexpr const char* BackupEntry = "$$_APP$$.$$$";

    // The backup unpacked: its folder and the identification's values.
    void Unpack(const QString& file);
    const QString& CompanyName() const { return FCompanyName; }
    const QString& Remark() const { return FRemark; }
    // The question asked before anything is restored.
    QString Question() const;
    // Unpacks the backup and asks the user whether it is the company meant.
    bool Prepare(const QString& file) override;

protected:
    void ImportData(const QString& file, const IDataSnapBrokerPtr& broker) override;

    // Drops the code the copy carries; answers what was dropped. params:
    // the copy, opened without its database triggers.
    static QStringList RemoveCarriedCode(const TDBConnectionParams& params, const QString& file);

private:
    static void CheckSourceTables(const IDBConnectionPtr& source, const QString& file);
    void ImportSource(const IDBConnectionPtr& source, const IDataSnapBrokerPtr& broker);
    std::unique_ptr<QTemporaryDir> FFolder;
    QString FUnpacked;
    QStringList FUnpackLines;
    QString FCompanyName, FRemark, FDatabaseFile;
};
