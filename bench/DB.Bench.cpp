// Writing a pay run's result lines: 100,000 PT_TRANS rows in one transaction
// with one prepared statement, through the database layer and through
// Firebird's client interface with nothing in between. Both start from the
// same rows, each in the form its interface takes, and both write in the
// layer's transaction mode (read committed, waiting for locked rows).
//
// The two run side by side in one process, alternately (each round on two
// fresh databases, the order swapped every round), so that the machine's
// changing load falls on both alike. What counts is the ratio of their times
// in each round, layer over direct: the benchmark reports its median and its
// spread (lowest and highest) over the rounds.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <cstdio>
#include <cstring>

#include <ibase.h>
#include <firebird/Interface.h>

#include "DB.Firebird.h"
#include "DB.Schema.h"
#include "Payroll.Schema.h"
#include "Bench.Result.h"

namespace {

constexpr int kRows = 100000;
const char* const kInsert = "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, "
                            "ContribAttr, RowVer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

struct TRow {
    int64_t Key;
    std::string PIType, PICode, Employee, Project, Job, Task;
    int64_t AmountSen;
    int32_t ContribAttr;
};

const std::vector<TRow>& Rows()
{
    static const std::vector<TRow> rows = [] {
        const char* types[] = { "WA", "AL", "OT", "EE", "ER", "SE", "SR", "IE", "IR", "PC", "GP", "GD", "GN", "AJ", "NP" };
        std::vector<TRow> r;
        r.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            char employee[16];
            std::snprintf(employee, sizeof employee, "E%05d", i / 15);
            r.push_back({ i + 1, types[i % 15], "----", employee, "----", "----", "----", int64_t(i % 7919) * 137 - 250000, 159 });
        }
        return r;
    }();
    return rows;
}

struct TLayerRow {
    int64_t Key;
    QString PIType, PICode, Employee, Project, Job, Task;
    Currency Amount;
    int ContribAttr;
};

const std::vector<TLayerRow>& LayerRows()
{
    static const std::vector<TLayerRow> rows = [] {
        std::vector<TLayerRow> r;
        r.reserve(kRows);
        for (const auto& x : Rows())
            r.push_back({ x.Key, QString::fromStdString(x.PIType), QString::fromStdString(x.PICode), QString::fromStdString(x.Employee),
                QString::fromStdString(x.Project), QString::fromStdString(x.Job), QString::fromStdString(x.Task),
                Currency::FromSen(x.AmountSen), x.ContribAttr });
        return r;
    }();
    return rows;
}

// A database holding only PT_TRANS, with its key and its three indexes.
struct TBenchDatabase {
    QTemporaryDir Dir;
    QString Path;
    TBenchDatabase()
    {
        Path = Dir.filePath("bench.fdb");
        auto c = TFBDatabase::Create(TDBConnectionParams::FromSettings(Path));
        TSchema s;
        s.Tables.push_back(*TPayrollSchema::Schema().FindTable("PT_TRANS"));
        for (const auto& i : TPayrollSchema::Schema().Indexes)
            if (i.Table == u"PT_TRANS")
                s.Indexes.push_back(i);
        TSchemaDDL::Apply(c, s);
        c->Close();
    }
};

using TClock = std::chrono::steady_clock;

double Seconds(TClock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

bool HoldsEveryRow(const QString& path)
{
    auto c = TFBDatabase::Open(TDBConnectionParams::FromSettings(path));
    return c->Open("SELECT COUNT(*) FROM PT_TRANS")->Field(0)->AsInteger() == kRows;
}

// The rows through the layer; the time from the transaction's start to its commit.
TClock::duration InsertThroughLayer(const QString& path)
{
    const auto& rows = LayerRows();
    auto c = TFBDatabase::Open(TDBConnectionParams::FromSettings(path));
    const auto start = TClock::now();
    auto t = c->StartTransaction();
    auto ins = c->Prepare(QString::fromLatin1(kInsert));
    for (const auto& r : rows)
        ins->Execute({ r.Key, int64_t(1), r.Key, r.PIType, r.PICode, r.Employee, r.Project, r.Job, r.Task, r.Amount, r.ContribAttr, 0 });
    t->Commit();
    const auto took = TClock::now() - start;
    c->Close();
    return took;
}

// The same rows through Firebird's interface, in the layer's transaction mode.
TClock::duration InsertDirect(const QString& path)
{
    using namespace Firebird;
    const std::vector<TRow>& rows = Rows();
    IMaster* master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
    IXpbBuilder* tpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
    tpb->insertTag(&st, isc_tpb_write);
    tpb->insertTag(&st, isc_tpb_read_committed);
    tpb->insertTag(&st, isc_tpb_rec_version);
    tpb->insertTag(&st, isc_tpb_wait);
    tpb->insertInt(&st, isc_tpb_lock_timeout, 60);
    IProvider* prov = master->getDispatcher();
    const QByteArray file = path.toUtf8();
    IAttachment* att = prov->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));

    const auto start = TClock::now();
    ITransaction* tra = att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
    IStatement* stmt = att->prepare(&st, tra, 0, kInsert, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getInputMetadata(&st);
    std::vector<unsigned char> buf(meta->getMessageLength(&st));
    unsigned off[12], nul[12], types[12], lengths[12];
    for (unsigned i = 0; i < 12; ++i) {
        off[i] = meta->getOffset(&st, i);
        nul[i] = meta->getNullOffset(&st, i);
        types[i] = meta->getType(&st, i);
        lengths[i] = meta->getLength(&st, i);
        *reinterpret_cast<short*>(&buf[nul[i]]) = 0;
    }
    for (const auto& r : rows) {
        *reinterpret_cast<int64_t*>(&buf[off[0]]) = r.Key;
        *reinterpret_cast<int64_t*>(&buf[off[1]]) = 1;
        *reinterpret_cast<int64_t*>(&buf[off[2]]) = r.Key;
        for (unsigned i = 3; i <= 8; ++i) {
            const std::string& s = i == 3 ? r.PIType : i == 4 ? r.PICode : i == 5 ? r.Employee : i == 6 ? r.Project : i == 7 ? r.Job : r.Task;
            // CHAR is filled to its size; VARCHAR carries its length.
            if (types[i] == SQL_TEXT) {
                std::memset(&buf[off[i]], ' ', lengths[i]);
                std::memcpy(&buf[off[i]], s.data(), s.size());
            } else {
                *reinterpret_cast<uint16_t*>(&buf[off[i]]) = uint16_t(s.size());
                std::memcpy(&buf[off[i] + 2], s.data(), s.size());
            }
        }
        *reinterpret_cast<int64_t*>(&buf[off[9]]) = r.AmountSen; // DECIMAL(18,2): sen
        *reinterpret_cast<int32_t*>(&buf[off[10]]) = r.ContribAttr;
        *reinterpret_cast<int32_t*>(&buf[off[11]]) = 0;
        stmt->execute(&st, tra, meta, buf.data(), nullptr, nullptr);
    }
    meta->release();
    stmt->free(&st);
    tra->commit(&st);
    const auto took = TClock::now() - start;

    att->detach(&st);
    prov->release();
    tpb->dispose();
    dpb->dispose();
    st.dispose();
    return took;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One benchmark iteration is the whole set of rounds (the argument).
void BM_LayerOverDirect(benchmark::State& state)
{
    const int rounds = int(state.range(0));
    LayerRows();
    for (auto _ : state) {
        std::vector<double> layer, direct, ratio;
        for (int round = 0; round < rounds; ++round) {
            TBenchDatabase a, b;
            double l = 0, d = 0;
            if (round % 2 == 0) {
                l = Seconds(InsertThroughLayer(a.Path));
                d = Seconds(InsertDirect(b.Path));
            } else {
                d = Seconds(InsertDirect(b.Path));
                l = Seconds(InsertThroughLayer(a.Path));
            }
            if (!HoldsEveryRow(a.Path) || !HoldsEveryRow(b.Path)) {
                state.SkipWithError("rows missing");
                return;
            }
            layer.push_back(l);
            direct.push_back(d);
            ratio.push_back(l / d);
        }
        state.SetIterationTime(std::accumulate(layer.begin(), layer.end(), 0.0) + std::accumulate(direct.begin(), direct.end(), 0.0));
        const auto [lo, hi] = std::minmax_element(ratio.begin(), ratio.end());
        state.counters["ratio_median"] = Median(ratio);
        state.counters["ratio_min"] = *lo;
        state.counters["ratio_max"] = *hi;
        state.counters["layer_ms"] = Median(layer) * 1000;
        state.counters["direct_ms"] = Median(direct) * 1000;
        std::printf("layer / direct over %d rounds of %d rows: median %.3f, spread %.3f .. %.3f (median %.0f ms against %.0f ms)\n", rounds,
            kRows, Median(ratio), *lo, *hi, Median(layer) * 1000, Median(direct) * 1000);
        BenchResult("pay-run lines through the database layer, against Firebird's interface", kRows, ratio, 0);
        std::fflush(stdout);
    }
}

BENCHMARK(BM_LayerOverDirect)->Arg(7)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
