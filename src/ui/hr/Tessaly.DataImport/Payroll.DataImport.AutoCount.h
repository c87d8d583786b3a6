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

#include <QtCore/QTemporaryDir>
#include <memory>

#include "Payroll.DataImport.Frame.h"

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

protected:
    QString AskSource() override;
    bool Prepare(const QString& file) override;
    void ImportData(const QString& file, const IDataSnapBrokerPtr& broker) override;

private:
    void ImportSource(const IDBConnectionPtr& source, const IDataSnapBrokerPtr& broker);
    std::unique_ptr<QTemporaryDir> FFolder;
    QString FUnpacked;
    QStringList FUnpackLines;
    QString FCompanyName, FRemark, FDatabaseFile;
};
