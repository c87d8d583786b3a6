#pragma once
// Every published dataset of a processor's run written out as text, field
// definitions first, then each row in the dataset's own order with each
// value's kind: two builds' runs compare with diff. A detail is let go of
// its master first, so that all its rows are written, not one master's.

#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include "DB.MemDataSet.h"
#include "DP.Intf.h"

inline void BenchDumpDataItems(const TDataItems& items, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (const QString& name : items.Names()) {
        const IMemDataSetPtr ds = items.Get(name);
        ds->SetMasterLink(nullptr, QString(), QString());
        out << "dataset " << name << " rows " << ds->RecordCount() << '\n';
        for (const TFieldDef& d : ds->FieldDefs())
            out << "  field " << d.Name << ' ' << int(d.DataType) << ' ' << d.Size << ' ' << d.Precision << ' ' << d.Scale << ' ' << d.Required << '\n';
        for (ds->First(); !ds->Eof(); ds->Next()) {
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const TVariant v = ds->Field(i)->AsVariant();
                out << (i ? "|" : "") << int(v.GetKind()) << ':' << (v.IsNull() ? QString() : v.AsString());
            }
            out << '\n';
        }
    }
}
