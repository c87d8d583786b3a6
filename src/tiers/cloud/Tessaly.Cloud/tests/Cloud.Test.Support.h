#pragma once
// What the cloud exchanges' tests share: the stand-in's base address as an
// item is given it, and the rows of a statement as text.

#include <string>

#include "Cloud.StandIn.h"
#include "DB.Connection.h"
#include "Payroll.Cloud.Item.h"

inline TCloudAddress CloudTestAddress(const TCloudStandIn& standIn, int timeoutMs = 5000)
{
    TCloudSettings s;
    s.Address = standIn.Address();
    TCloudAddress a;
    a.Url = s.BaseAddress(1);
    a.TimeoutMs = timeoutMs;
    return a;
}

// "a,b;c,d": the rows' values joined, as the failures show them.
inline std::string CloudTestRows(const IDBConnectionPtr& db, const QString& sql)
{
    QStringList out;
    for (const IDSPtr ds = db->Open(sql); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (int f = 0; f < ds->FieldCount(); ++f)
            row << ds->Field(f)->AsString();
        out << row.join(u',');
    }
    return out.join(u';').toStdString();
}
