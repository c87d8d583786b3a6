// Writing a pay run's result lines: 100,000 PT_TRANS rows in one transaction
// with one prepared statement, through the database layer and, for
// comparison, through Firebird's client interface with nothing in between.
// Both start from the same rows, each in the form its interface takes.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <cstring>

#include <ibase.h>
#include <firebird/Interface.h>

#include "DB.Firebird.h"
#include "DB.Schema.h"
#include "Payroll.Schema.h"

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

void BM_InsertThroughLayer(benchmark::State& state)
{
    struct TLayerRow {
        int64_t Key;
        QString PIType, PICode, Employee, Project, Job, Task;
        Currency Amount;
        int ContribAttr;
    };
    std::vector<TLayerRow> rows;
    for (const auto& r : Rows())
        rows.push_back({ r.Key, QString::fromStdString(r.PIType), QString::fromStdString(r.PICode), QString::fromStdString(r.Employee),
            QString::fromStdString(r.Project), QString::fromStdString(r.Job), QString::fromStdString(r.Task), Currency::FromSen(r.AmountSen),
            r.ContribAttr });
    for (auto _ : state) {
        state.PauseTiming();
        TBenchDatabase db;
        auto c = TFBDatabase::Open(TDBConnectionParams::FromSettings(db.Path));
        state.ResumeTiming();

        auto t = c->StartTransaction();
        auto ins = c->Prepare(QString::fromLatin1(kInsert));
        for (const auto& r : rows)
            ins->Execute({ r.Key, int64_t(1), r.Key, r.PIType, r.PICode, r.Employee, r.Project, r.Job, r.Task, r.Amount, r.ContribAttr, 0 });
        t->Commit();

        state.PauseTiming();
        if (c->Open("SELECT COUNT(*) FROM PT_TRANS")->Field(0)->AsInteger() != kRows)
            state.SkipWithError("rows missing");
        c->Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertDirect(benchmark::State& state)
{
    using namespace Firebird;
    const std::vector<TRow>& rows = Rows();
    IMaster* master = fb_get_master_interface();
    for (auto _ : state) {
        state.PauseTiming();
        TBenchDatabase db;
        ThrowStatusWrapper st(master->getStatus());
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        IProvider* prov = master->getDispatcher();
        const QByteArray path = db.Path.toUtf8();
        IAttachment* att = prov->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        state.ResumeTiming();

        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        IStatement* stmt = att->prepare(&st, tra, 0, kInsert, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getInputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        unsigned off[12], nul[12];
        for (unsigned i = 0; i < 12; ++i) {
            off[i] = meta->getOffset(&st, i);
            nul[i] = meta->getNullOffset(&st, i);
            *reinterpret_cast<short*>(&buf[nul[i]]) = 0;
        }
        unsigned types[12], lengths[12];
        for (unsigned i = 0; i < 12; ++i) {
            types[i] = meta->getType(&st, i);
            lengths[i] = meta->getLength(&st, i);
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

        state.PauseTiming();
        att->detach(&st);
        prov->release();
        dpb->dispose();
        st.dispose();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_InsertThroughLayer)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InsertDirect)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
