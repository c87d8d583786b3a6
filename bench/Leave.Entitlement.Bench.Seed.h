#pragma once
// The company of the entitlement benchmarks: employees joined over fifteen
// years (one in ten resigning in 2024, one in three with leave taken in
// 2023) in the default leave group, whose annual and medical leave carry the
// shipped policies, the shipped entitlement processor and annual leave's
// carry-forward script; the scripts also kept in memory by GUID.

#include <QtCore/QHash>

#include "Leave.Entitlement.DB.h"
#include "Payroll.Seed.h"
#include "Script.Resource.h"

inline void SeedEntitleCompany(TPayrollSeed& s, int employees, QHash<QString, TScriptSource>& scripts)
{
    struct {
        const char* name;
        const char* kind;
        const char* type;
        const char* column;
    } templates[] = {
        { "Leave.Entitlement.Processor.pas", "LV_ENTITLE_PROCESSOR", nullptr, "CalcEntitle" },
        { "Leave.Entitlement.Policy.Annual.pas", "LV_ENTITLE_POLICY", "AL", "GetEntitlePolicy" },
        { "Leave.Entitlement.Policy.Medical.pas", "LV_ENTITLE_POLICY", "MC", "GetEntitlePolicy" },
        { "Leave.CalcBF.pas", "LV_CALC_BF", "AL", "CalcBF" },
    };
    for (const auto& t : templates) {
        const QString name = QString::fromLatin1(t.name);
        TScriptSource source;
        source.Name = name;
        source.Text = TScriptResource::Text(name);
        source.GUID = s.Script(name, source.Text, t.kind);
        scripts.insert(source.GUID, source);
        const QString set = QStringLiteral("UPDATE LV_GROUP_DTL SET %1 = ? WHERE Code = '----'").arg(QString::fromLatin1(t.column));
        if (t.type)
            s.Db->Execute(set + QStringLiteral(" AND LeaveType = ?"), { source.GUID, QString::fromLatin1(t.type) });
        else
            s.Db->Execute(set + QStringLiteral(" AND LeaveType IN ('AL', 'MC')"), { source.GUID });
    }
    auto t = s.Db->StartTransaction();
    for (int i = 0; i < employees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E%1").arg(i, 5, 10, QChar(u'0'));
        e.JoinDate = TDateTime::EncodeDate(2010 + i % 15, 1 + i % 12, 1 + i % 28);
        if (i % 10 == 0)
            e.ResignDate = TDateTime::EncodeDate(2024, 1 + i % 12, 15);
        s.Employee(e);
        if (i % 3 == 0)
            s.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (?, ?, ?, ?, 'AL', 1, 0)"),
                { s.Db->NextValue(QStringLiteral("LV_APP")), e.Code, TDateTime::EncodeDate(2023, 5, 2), TDateTime::EncodeDate(2023, 5, 2) });
    }
    t->Commit();
}
