#pragma once
// A backup file of the AutoCount payroll program made here: a Firebird
// database with the tables the program keeps (built through fw_db, its
// blobs holding data packets written by TClientDataSetWriter), backed up
// with the engine, zipped with its identification, and put behind 23
// header bytes. Nothing of that program is used.

#include <QtCore/QString>

struct TAutoCountBackupOptions {
    QString CompanyName = QStringLiteral("Syarikat Contoh Sdn Bhd");
    bool WithRemark = true;
    // A second employee whose code repeats the first's.
    bool DuplicateEmployee = false;
    int MoreEmployees = 0;
    // Code carried in the backup, as a crafted file would: a trigger on
    // connect that sets every wage of the company at this path (a database
    // with HR_EMP) to 99,999.99, one on each commit, a table trigger, a
    // procedure, and a function a view calls. Empty: none.
    QString CodeAgainst {};
    // The engine's backup inside the archive cut to this share of its
    // bytes, or overwritten from byte DamageAt on (300 bytes).
    double BackupKept = 1.0;
    int DamageAt = -1;
    // The archive without its database backup member.
    bool WithoutBackupMember = false;
};

// Writes the backup file at path.
void WriteAutoCountBackup(const QString& path, const TAutoCountBackupOptions& options = {});
