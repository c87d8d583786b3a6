// A company of 10,000 employees made by an earlier build of version 130
// brought up to the program's schema through its own step (the engine's
// backup and restore to a hidden copy, the step, the copy reopened at the
// new version, the rename), beside the backup and restore of the same file
// alone. Rounds interleaved, the side going first alternating. Printed:
// each round's times and the median ratio (the goal is 2 at most).
//
// Tessaly.Payroll.Upgrade.Bench [employees] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cstdio>

#include "Bench.Result.h"
#include "DB.Firebird.h"
#include "Payroll.DB.h"
#include "Payroll.Upgrade.h"

namespace {

// A company at 130.0 with the employees, in a file of its own.
QString EarlierCompany(const QTemporaryDir& dir, const QString& name, int employees)
{
    const QString path = dir.filePath(name);
    const IDBConnectionPtr db = TPayrollDB::Create(path);
    auto tx = db->StartTransaction();
    auto emp = db->Prepare(QStringLiteral(
        "INSERT INTO HR_EMP (AutoKey, Code, Name, Gender, MaritalStatus, Branch, HRGroup, Department, Category, Project, Job, Task, Nationality, Race, "
        "Religion, Calendar, DOB, JoinDate, WagesType, Wages, Contrib, Frequency, PaymentMethod, LeaveGroup, WorkOT, RowVer) "
        "VALUES (?, ?, 'Bench Employee', 'M', 'S', '----', '----', '----', '----', '----', '----', '----', 'MY', '----', 'I', '----', ?, ?, '----', ?, "
        "'----', '----', '----', '----', '----', 1)"));
    for (int i = 0; i < employees; ++i)
        emp->Execute({ TVariant(db->NextValue(QStringLiteral("HR_EMP"))), TVariant(QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'))),
            TVariant(TDateTime::EncodeDate(1990, 1, 1)), TVariant(TDateTime::EncodeDate(2020, 1, 1)), TVariant(Currency::FromUnits(3000)) });
    db->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName = ?"), { TPayrollUpgrade::MinorKey });
    db->Execute(QStringLiteral("UPDATE PR_CO SET ContribAttr = 159 WHERE Code = '----'"));
    tx->Commit();
    db->Close();
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        QTemporaryDir dir;
        const QString upgraded = EarlierCompany(dir, QStringLiteral("upgraded.fdb"), employees);
        const QString copied = EarlierCompany(dir, QStringLiteral("copied.fdb"), employees);
        double upgrade = 0, copy = 0;
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer t;
            t.start();
            if ((side == 0) == (r % 2 == 0)) {
                TPayrollUpgrade::UpgradeFile(TDBConnectionParams::FromSettings(upgraded));
                upgrade = double(t.nsecsElapsed()) / 1e6;
            } else {
                const QString fbk = dir.filePath(QStringLiteral("copied.fbk"));
                TFBDatabase::Backup(TDBConnectionParams::FromSettings(copied), fbk);
                TFBDatabase::Restore(fbk, TDBConnectionParams::FromSettings(dir.filePath(QStringLiteral("restored.fdb"))));
                QFile::remove(fbk);
                copy = double(t.nsecsElapsed()) / 1e6;
            }
        }
        ratios.push_back(upgrade / copy);
        std::printf("round %d: %d employees, upgrade %.1f ms, backup and restore %.1f ms, ratio %.2f\n", r + 1, employees, upgrade, copy, upgrade / copy);
    }
    BenchResult("upgrade of an earlier build's company through the program's step, against its backup and restore", employees, ratios, 2);
    return 0;
}
