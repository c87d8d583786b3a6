// The employee packets of a company against the cloud stand-in: the row
// versions, the packet-meta request, the JSON of every employee the service
// asks for (with the children's rows) and the SHA-256 wrapper, beside
// serialising the same HR_EMP rows to plain JSON in the same run. Goal: a
// ratio of at most 2, with the peak memory of the process flat from round
// to round while packets are built. TESSALY_BENCH_PROFILE=1 prints the time
// of each step.
//
//   Tessaly.Cloud.Packet.Bench [employees ...]   (10,000 when none)

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <nlohmann/json.hpp>

#include "Bench.Measure.h"
#include "Cloud.StandIn.h"
#include "DB.JSON.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Cloud.Packet.h"
#include "Payroll.Seed.h"

namespace {

// The peak resident memory of the process, in MiB.
double CloudBenchPeakMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

int CloudBenchSeed(TPayrollSeed& seed, int employees)
{
    const auto tx = seed.Db->StartTransaction();
    for (int i = 0; i < employees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
        seed.Employee(e);
        seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, RowVer) VALUES (?, ?, ?, ?, 0)"),
            { seed.Db->NextValue(QStringLiteral("HR_EMP")), e.Code, QStringLiteral("Child of ") + e.Code, TDateTime::EncodeDate(2015, 3, 1) });
    }
    seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET RowVer = 1, Email = Code || '@acme.test'"));
    tx->Commit();
    return employees;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchRun<TPayrollSeed>(argc, argv, CloudBenchSeed, [](TPayrollSeed& seed, int employees, int rounds, int) {
        auto standIn = std::make_unique<TCloudStandIn>();
        TCloudSettings settings;
        settings.Address = standIn->Address();
        size_t bytes = 0;
        std::vector<double> peaks;
        const auto packets = [&] {
            TCloudAddress at { settings.BaseAddress(1), 600000, {} };
            std::vector<int64_t> keys;
            QElapsedTimer t;
            t.start();
            const auto versions = TRowVerProvider_Employee().Get(seed.Db, false);
            const double a = BenchSeconds(t);
            TCloud_PacketMeta_Employee(at, 42, versions).Sync(keys);
            const double b = BenchSeconds(t);
            const auto jsons = TJSONProvider_Employee(keys, true).Get(seed.Db);
            const double c = BenchSeconds(t);
            const QByteArray body = TCloud_Common::Wrap("employees", jsons);
            bytes = size_t(body.size());
            if (qEnvironmentVariableIsSet("TESSALY_BENCH_PROFILE"))
                std::printf("  versions %.3f s, packet meta %.3f s, JSON %.3f s, wrapper %.3f s\n", a, b - a, c - b, BenchSeconds(t) - c);
        };
        const auto plain = [&] {
            nlohmann::json rows = nlohmann::json::array();
            for (const IDSPtr ds = seed.Db->Open(QStringLiteral("SELECT * FROM HR_EMP")); !ds->Eof(); ds->Next()) {
                nlohmann::json o = nlohmann::json::object();
                for (int i = 0; i < ds->FieldCount(); ++i)
                    o[JsonUtf8(ds->Field(i)->FieldName())] = JsonUtf8(ds->Field(i)->AsString());
                rows.push_back(std::move(o));
            }
            const std::string text = rows.dump();
            (void)text;
        };
        const TBenchRounds m = BenchInterleaved(rounds, packets, plain, [&] { peaks.push_back(CloudBenchPeakMiB()); });
        QString more = QStringLiteral("; %1 employees, packet %2 MiB; peak memory by round").arg(employees).arg(double(bytes) / 1048576.0, 0, 'f', 1);
        for (const double p : peaks)
            more += QStringLiteral(" %1").arg(p, 0, 'f', 0);
        more += QStringLiteral(" MiB");
        BenchPrintRounds(QStringLiteral("employee packets"), m, "packets", more);
        BenchResult("employee packets against plain JSON", employees, m.Ratios, 2);
    });
}
