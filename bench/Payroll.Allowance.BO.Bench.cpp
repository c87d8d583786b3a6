// 10,000 allowance codes of a seeded company loaded, one field changed on
// each and saved: through the business objects of the allowance binding
// (every change through the objects' rules) beside the same load, change and
// apply through the client module alone. Alternately in one process, the
// order swapped every round; printed: each round's times and the median
// ratio of the business objects to the client module (the goal is 1.5 at
// most).
//
// Tessaly.Payroll.Allowance.BO.Bench [codes] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "BO.Binding.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Payroll.Seed.h"
#include "Bench.Result.h"

namespace {

void SeedAllowances(TPayrollSeed& seed, int codes)
{
    auto tx = seed.Db->StartTransaction();
    const int64_t first = seed.Db->Reserve(QStringLiteral("PR_AL"), codes);
    auto ins = seed.Db->Prepare(QStringLiteral("INSERT INTO PR_AL (AutoKey, Code, Description, AllowanceType, IsDefault, IsActive, Rate, "
                                               "ContribAttr, RowVer) VALUES (?, ?, ?, 1, 0, 1, 0, ?, 0)"));
    for (int i = 0; i < codes; ++i)
        ins->Execute({ TVariant(first + i), TVariant(QStringLiteral("AL%1").arg(i, 5, 10, QLatin1Char('0'))),
            TVariant(QStringLiteral("Allowance %1").arg(i)), TVariant(i % 2 == 0 ? 255 - 64 : 12) });
    tx->Commit();
}

double ThroughBusinessObjects(const IDataSnapBrokerPtr& broker, const QString& text)
{
    QElapsedTimer t;
    t.start();
    auto binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Allowance.OPF"));
    auto bo = binding->Load();
    auto rows = IntfCast<IDataStoreController>(bo);
    for (rows->First(); !rows->Eof(); rows->Next())
        bo->SetFieldValue(QStringLiteral("Description"), TVariant(text));
    binding->Save();
    return double(t.nsecsElapsed()) / 1e6;
}

double ThroughClientModule(const IDataSnapBrokerPtr& broker, const QString& text)
{
    QElapsedTimer t;
    t.start();
    auto client = TDataSnapClientFactory::New(QStringLiteral("Payroll.Allowance.DSC"));
    client->SetBroker(broker);
    client->Open();
    auto rows = client->GetMainDataSet();
    for (rows->First(); !rows->Eof(); rows->Next())
        rows->SetValue(QStringLiteral("Description"), TVariant(text));
    client->ApplyUpdates();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int codes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    TPayrollSeed seed;
    SeedAllowances(seed, codes);
    auto broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    // Loads the packages and warms the caches of both paths.
    ThroughClientModule(broker, QStringLiteral("warm"));
    ThroughBusinessObjects(broker, QStringLiteral("warm again"));

    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double bo = 0, dsc = 0;
        if (r % 2 == 0) {
            bo = ThroughBusinessObjects(broker, QStringLiteral("Round %1 objects").arg(r));
            dsc = ThroughClientModule(broker, QStringLiteral("Round %1 client").arg(r));
        } else {
            dsc = ThroughClientModule(broker, QStringLiteral("Round %1 client").arg(r));
            bo = ThroughBusinessObjects(broker, QStringLiteral("Round %1 objects").arg(r));
        }
        ratios.push_back(bo / dsc);
        std::printf("round %d: %d codes, business objects %.1f ms, client module %.1f ms, ratio %.2f\n", r + 1, codes, bo, dsc, bo / dsc);
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    BenchResult("allowance codes through business objects, against the client module", codes, ratios, 1.5);
    const auto changed = seed.Count(QStringLiteral("SELECT COUNT(*) FROM PR_AL WHERE Description LIKE 'Round %'"));
    std::printf("median ratio %.2f (goal 1.5 at most); %lld codes carry the last change\n", median, static_cast<long long>(changed));
    return changed >= codes ? 0 : 1;
}
