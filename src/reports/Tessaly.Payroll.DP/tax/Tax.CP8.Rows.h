#pragma once
// What the yearly tax-deduction statement sums under each column, shared by
// the statement and its monthly breakdown so the two always agree: per
// column the item types with their sequence number and the condition on
// the row (alias B for PT_TRANS, C for the PT_DE entry of a deduction).

#include <vector>

#include <QtCore/QString>

struct TCP8RowKind {
    const char* Col;
    int Seq;
    const char* PIType; // the type stored, or the one shown (zakat: "ZA")
    const char* Condition;
    bool Deduction; // joins the PT_DE entry
};

// Contribution bits: 4 PCB, 64 additional PCB, 8 EA form. Deduction type
// 2 is zakat. Every condition is a constant of this unit.
inline const std::vector<TCP8RowKind>& CP8RowKinds()
{
    static const char* const b1 = "BIN_AND(B.ContribAttr, 76) <> 0";
    static const char* const b2 = "BIN_AND(B.ContribAttr, 68) <> 0";
    static const std::vector<TCP8RowKind> kinds {
        { "B1", 1, "WA", b1, false }, { "B1", 2, "AL", b1, false }, { "B1", 3, "OT", b1, false }, { "B1", 4, "CO", b1, false },
        { "B1", 5, "PL", b1, false }, { "B1", 6, "DT", b1, false }, { "B1", 7, "BO", b1, false }, { "B1", 8, "RC", "1 = 1", false },
        { "B1", 9, "DE", "BIN_AND(B.ContribAttr, 76) <> 0 AND C.DeductionType <> 2", true }, { "B1", 10, "UL", b1, false },
        { "B2", 1, "WA", b2, false }, { "B2", 2, "AL", b2, false }, { "B2", 3, "OT", b2, false }, { "B2", 4, "CO", b2, false },
        { "B2", 5, "PL", b2, false }, { "B2", 6, "DT", b2, false }, { "B2", 7, "BO", b2, false }, { "B2", 8, "RC", "1 = 1", false },
        { "B2", 9, "DE", "BIN_AND(B.ContribAttr, 68) <> 0 AND C.DeductionType <> 2", true }, { "B2", 10, "UL", b2, false },
        { "B2", 11, "TB", b2, false },
        { "B3", 10, "PC", "1 = 1", false }, { "B3", 11, "PA", "1 = 1", false }, { "B3", 12, "PB", "1 = 1", false },
        { "B3", 13, "PD", "1 = 1", false },
        { "B5", 14, "ZA", "C.DeductionType = 2", true },
    };
    return kinds;
}

// The FROM and WHERE of one kind's rows of a pay year and month (two bound
// parameters: year, month).
inline QString CP8RowSource(const TCP8RowKind& k)
{
    const QString piType = QLatin1String(k.Deduction ? "DE" : k.PIType);
    return QStringLiteral("FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey %1"
                          "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType = '%2' AND %3")
        .arg(k.Deduction ? QStringLiteral("INNER JOIN PT_DE C ON (B.TransKey = C.TransKey AND B.PIType = 'DE') ") : QString(), piType,
            QLatin1String(k.Condition));
}
