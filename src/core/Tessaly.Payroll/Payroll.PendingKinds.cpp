#include "Payroll.PendingKinds.h"

const std::vector<TPendingKind>& TPendingKinds::All()
{
    static const std::vector<TPendingKind> kinds {
        { "WA", "PT_WA", true, true, true },
        { "AL", "PT_AL", true, true, true },
        { "OT", "PT_OT", true, true, true },
        { "CO", "PT_CO", true, true, true },
        { "CL", "V_PT_CL", true, false, false },
        { "PL", "PT_PL", false, false, true },
        { "DT", "PT_DT", false, false, true },
        { "BO", "PT_BO", false, false, true },
        { "AA", "PT_AD", false, false, false, 1 },
        { "CP", "PT_CP", false, false, true },
        { "LO", "PT_LO", false, false, false },
        { "DE", "PT_DE", true, true, true },
        { "TP", "PT_TP", false, false, false },
        { "UL", "PT_UL", true, false, true },
        { "AD", "PT_AD", false, false, false, -1 },
        { "TB", "PT_TB", true, false, true },
        { "TD", "PT_TD", true, false, false },
    };
    return kinds;
}

const TPendingKind* TPendingKinds::Find(const QString& piType)
{
    for (const auto& k : All())
        if (piType.compare(QLatin1String(k.PIType), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

QString TPendingKinds::PendingFrom(const TPendingKind& kind, TDBParams& params)
{
    QString sql = QStringLiteral(" FROM %1 A LEFT OUTER JOIN PT_TRANS B ON A.TransKey = B.TransKey AND B.PIType = ? WHERE B.TransKey IS NULL")
                      .arg(QLatin1String(kind.Source));
    params.Add(QString::fromLatin1(kind.PIType));
    if (kind.Sign != 0) {
        sql += QStringLiteral(" AND A.Sign = ?");
        params.Add(kind.Sign);
    }
    return sql;
}
