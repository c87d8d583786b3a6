#pragma once
// The benchmarks' pay run: the whole of a month of the company's monthly
// frequency, as the month's one month-end run, straight through the year's
// processor (no server module in between).

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

// Runs the month and answers the run's key.
inline int64_t BenchRunMonth(const IDBConnectionPtr& db, int year, int month)
{
    TDirectRun run;
    run.Year = year;
    run.Month = month;
    run.Description = QDate(year, month, 1).toString(QStringLiteral("MMMM"));
    return DirectRunPay(db, run);
}

// The code of the benchmarks' employee of that number.
inline QString BenchPayRunEmployeeCode(int i)
{
    return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
}

// The benchmarks' employees E00000..: wages spread over 1,800 to 10,800,
// every other one married (category C2.KA2), every third with a fixed
// allowance, every fifth with a fixed deduction, every seventh under the
// employer-borne SOCSO of the seed's "BORNE". Inside the caller's transaction.
inline void BenchPayRunEmployees(TPayrollSeed& s, int employees)
{
    for (int i = 0; i < employees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = BenchPayRunEmployeeCode(i);
        e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
        e.MaritalStatus = i % 2 ? QStringLiteral("M") : QStringLiteral("S");
        e.TaxCategory = i % 2 ? QStringLiteral("C2.KA2") : QStringLiteral("C1");
        if (i % 7 == 0)
            e.Contrib = QStringLiteral("BORNE");
        s.Employee(e);
        if (i % 3 == 0)
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(150), 1 | 2 | 4 | 8 | 16 | 128);
        if (i % 5 == 0)
            s.FixedDeduction(e.Code, QStringLiteral("CLUB"), Currency::FromUnits(20), 0);
    }
}

// The company of the pay-run benchmark: varied wages, a third with a fixed
// allowance, a fifth with a fixed deduction, every seventh with
// employer-borne SOCSO; the frequency the request names.
inline QString BenchPayRunCompany(TPayrollSeed& s, int employees)
{
    s.StatutoryAllowanceTypes();
    s.Contribution(QStringLiteral("BORNE"), 4);
    s.Frequency(QStringLiteral("MONTHLY"), { {} });
    const IDBTransactionPtr tx = s.Db->StartTransaction();
    BenchPayRunEmployees(s, employees);
    tx->Commit();
    const QString name = s.DatabaseName();
    s.Db->Close();
    s.Db.reset();
    return name;
}

// A copy of a company file in the folder, under the name given.
inline QString BenchPayRunCopy(const QString& master, const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    if (!QFile::copy(master, path))
        throw EDBError(QStringLiteral("Cannot copy %1").arg(master));
    return path;
}
