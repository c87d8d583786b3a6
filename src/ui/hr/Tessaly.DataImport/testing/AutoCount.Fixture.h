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
};

// Writes the backup file at path.
void WriteAutoCountBackup(const QString& path, const TAutoCountBackupOptions& options = {});
