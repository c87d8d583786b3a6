#pragma once
// A throwaway database in a temporary folder, removed with the folder.

#include <QtCore/QTemporaryDir>

#include "DB.Firebird.h"

class TTestDatabase {
public:
    explicit TTestDatabase(const QString& fileName = QStringLiteral("test.fdb"))
    {
        if (!FDir.isValid())
            throw EDBError(QStringLiteral("No temporary folder"));
        FPath = FDir.filePath(fileName);
        Connection = TFBDatabase::Create(Params());
    }
    ~TTestDatabase()
    {
        if (Connection)
            Connection->Close();
    }

    TDBConnectionParams Params() const { return TDBConnectionParams::FromSettings(FPath); }
    const QString& Path() const { return FPath; }
    QString Folder() const { return FDir.path(); }

    IDBConnectionPtr Connection;

private:
    QTemporaryDir FDir;
    QString FPath;
};
