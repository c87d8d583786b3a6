// The month end of March 2024 requested through "Payroll.Processor.OPF" (the
// route the screens take), on copies of one seeded company.
//
//   Tessaly.Payroll.MonthEnd.Bench [--cores N] [--workers N] [employees ...]
//     (default 1000 10000 50000) beside inserting the rows that run wrote
//     (every PT_ table, read back from a first, untimed run) in one
//     transaction, one prepared statement per table, twice: through
//     Firebird's own interface ("raw interface", the reference of the goal)
//     and through the project's database layer ("project layer", printed
//     beside it); all embedded, rounds interleaved, the side that goes first
//     turning. --cores keeps the program to N of its cores (all of them on
//     a machine with fewer; the figures name the cores), --workers
//     computes the employees on N threads (0: on the run's thread). Printed per
//     size: the ratio's median and spread (goal 1.5 at 1,000 employees, 1.2
//     above), the run's time per employee, and the peak resident memory of
//     the run (goal: flat, so 50,000 within 1.2 times 1,000 plus a constant:
//     the engine's page cache, which a company of 1,000 employees does not
//     fill, and which no company fills beyond its configured size).
//     The insert sides read their rows in chunks outside their time, so that
//     their own memory stays small.
//   Tessaly.Payroll.MonthEnd.Bench --server [employees ...]
//     (default 5000) the same request on an embedded copy beside a copy
//     served by a loopback Firebird server that the program starts for
//     itself (scripts/fbserver.sh in a folder of its own) and stops; goal: the
//     server run within 1.25 times the embedded run. Beside them, the rows
//     that run writes sent through the same server by Firebird's own
//     interface in EXECUTE BLOCKs (as many rows a block as a message of
//     30,000 bytes holds, at most 64; TESSALY_BENCH_RAW_MESSAGE and
//     TESSALY_BENCH_RAW_ROWS try others), the rows fetched outside the time:
//     the floor of a served writer on Firebird 3, which has no batch of its
//     own; goal: the served run within 1.1 times it. With --cores the server
//     is kept to the same cores as the program (it inherits them).
//   Tessaly.Payroll.MonthEnd.Bench [--clerk-employees N] --server-users users[,users...] [employees ...]
//     (default 5000) the same request on served copies of a company that
//     keeps its own users, one for each count of users, side by side on one
//     server: its administrator and users - 1 others made through the
//     users' binding (Bench.Served.h), among them a clerk who holds the
//     rights to process and open the payroll, restricted to the first N
//     employees (N > 0), or holding them with no restriction at all (N 0),
//     or restricted to every employee (not told). Run as the administrator
//     and as the clerk, each signed in as the program signs in (outside the
//     time). Printed for each company:
//     - the administrator's run against the rows it writes sent through the
//       same server by the raw blocks above into a copy of the company
//       signed in as him, its triggers and guards firing as for his run
//       (goal 1.1), into a copy with no users of its own, nor their
//       triggers (goal 1.1, the floor of the writes), and against the run on
//       an embedded copy (goal 1.4); without a goal, against the same run
//       served without users of its own (what their triggers, guards and
//       grants add);
//     - the clerk's run against the administrator's run of the same
//       employees on the same company (goal 1.2): for a clerk of fewer
//       employees, the administrator's request naming them; and without a
//       goal, against the raw blocks of his run's rows (signed in as him,
//       into the relations his own rows go to, and into a copy without
//       users) and against the embedded run of his employees;
//     - where two counts of users or more are given, the administrator's
//       and the clerk's run at the most users against at the fewest, the
//       rounds paired in order (goal 1.05).
//     TESSALY_BENCH_PROFILE=1: one more run of each user's on each company,
//     the time of its parts, the clerk's statements timed.
//   Tessaly.Payroll.MonthEnd.Bench --dump employees file
//     one run's rows, every PT_ table, as sorted text lines (PT_TRANS without
//     its AutoKey, whose order follows the order rows are written in; the
//     keys themselves follow as a sorted list), for comparing two builds.
//
// TESSALY_BENCH_ROUNDS rounds (default 3).

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include <ibase.h>
#include <firebird/Interface.h>

#include "Bench.PayRun.h"
#include "Bench.Measure.h"
#include "Bench.Served.h"
#include "BO.Binding.h"
#include "DB.Settings.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DB.h"
#include "Payroll.PayRun.Hooks.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

namespace {

TDateTime MonthEndBenchDay(int day)
{
    return TDateTime::EncodeDate(2024, 3, day);
}

// The request as the user of the session sends it (none: ADMIN, the
// seeded company's), for every employee he may work with or for those named.
void MonthEndRequested(const IDBConnectionPtr& db, TDataSnapSessionPtr session = nullptr, const QStringList& employees = {})
{
    if (!session)
        session = TDataSnapSession::Open(db, QStringLiteral("ADMIN"));
    const auto broker = TDataSnapBroker::New(db, session);
    const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Processor.OPF"));
    const auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
    r->SetPayrollYear(2024);
    r->SetPayrollMonth(3);
    r->SetFreqCode(QStringLiteral("MONTHLY"));
    r->SetFreqSeq(1);
    r->SetFreqCalcDateFrom(MonthEndBenchDay(1));
    r->SetFreqCalcDateTo(MonthEndBenchDay(31));
    r->SetFreqProcessDate(MonthEndBenchDay(31));
    r->SetFreqDayFrom(1);
    r->SetFreqDayTo(31);
    r->SetDescription1(QStringLiteral("March"));
    if (!employees.isEmpty())
        r->SetEmployeeList(employees);
    b->Save();
}

// The pay-run benchmarks' company; its master file embedded, copies opened
// either way.
QString MonthEndCompany(TPayrollSeed& s, int employees)
{
    BenchPayRunCompany(s, employees);
    return s.FilePath();
}

QStringList MonthEndTables(const IDBConnectionPtr& db)
{
    QStringList names;
    for (const IDSPtr t = db->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                                  "AND RDB$VIEW_BLR IS NULL AND RDB$RELATION_NAME STARTING WITH 'PT_' ORDER BY 1"));
         !t->Eof(); t->Next())
        names << t->Field(0)->AsString();
    return names;
}

// Copies every PT_ row of from into to in one transaction; only the inserts
// are timed, the rows read a chunk at a time between them.
double InsertRowsOf(const IDBConnectionPtr& from, const IDBConnectionPtr& to)
{
    constexpr int kChunk = 20000;
    double seconds = 0;
    const IDBTransactionPtr tx = to->StartTransaction();
    const IDBTransactionPtr read = from->StartSnapshot();
    for (const QString& table : MonthEndTables(from)) {
        const IDSPtr rows = from->Open(QStringLiteral("SELECT * FROM %1").arg(table));
        if (rows->IsEmpty())
            continue;
        const QStringList columns = rows->FieldNames();
        const IDBStatementPtr insert = to->Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                       .arg(table, columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')));
        std::vector<TDBParams> chunk;
        chunk.reserve(kChunk);
        auto write = [&] {
            QElapsedTimer t;
            t.start();
            for (const TDBParams& row : chunk)
                insert->Execute(row);
            seconds += BenchSeconds(t);
            chunk.clear();
        };
        for (; !rows->Eof(); rows->Next()) {
            TDBParams p;
            for (int i = 0; i < rows->FieldCount(); ++i)
                p.Add(rows->Field(i)->AsVariant());
            chunk.push_back(std::move(p));
            if (int(chunk.size()) == kChunk)
                write();
        }
        write();
    }
    read->Commit();
    QElapsedTimer t;
    t.start();
    tx->Commit();
    return seconds + BenchSeconds(t);
}

// The same rows through Firebird's own interface with nothing of ours in
// between: one prepared insert per table, one transaction in the layer's mode
// (read committed, waiting for locked rows). Each table's rows are fetched
// from the source in the very message the insert takes (the cursor opened
// with the insert's input format), a chunk at a time outside the time, so
// that only the engine's inserts and the commit are timed: the floor of any
// writer of these rows.
// A user of a company that keeps its own users, as the server knows him.
struct TMonthEndLogin {
    QString User, Password, Role;
};

class TMonthEndRaw {
public:
    TMonthEndRaw()
        : FMaster(Firebird::fb_get_master_interface())
        , FStatus(FMaster->getStatus())
        , FProvider(FMaster->getDispatcher())
    {
    }
    ~TMonthEndRaw()
    {
        FProvider->release();
        FStatus.dispose();
    }
    double Insert(const QString& from, const QString& to, const QStringList& tables)
    {
        using namespace Firebird;
        constexpr unsigned kChunk = 20000;
        IAttachment* source = Attach(from);
        IAttachment* target = Attach(to);
        ITransaction* read = source->startTransaction(&FStatus, 0, nullptr);
        const std::vector<unsigned char> tpb = WriteTpb();
        double seconds = 0;
        QElapsedTimer t;
        t.start();
        ITransaction* write = target->startTransaction(&FStatus, unsigned(tpb.size()), tpb.data());
        seconds += BenchSeconds(t);
        for (const QString& table : tables) {
            const QByteArray select = QStringLiteral("SELECT * FROM %1").arg(table).toUtf8();
            IStatement* query = source->prepare(&FStatus, read, 0, select.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* columns = query->getOutputMetadata(&FStatus);
            QStringList names;
            for (unsigned i = 0; i < columns->getCount(&FStatus); ++i) {
                if (columns->getType(&FStatus, i) == SQL_BLOB)
                    throw EDBError(QStringLiteral("%1 has a BLOB column, which a copy through the raw interface would not carry").arg(table));
                names << QString::fromUtf8(columns->getField(&FStatus, i));
            }
            columns->release();
            const QByteArray insertText = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(table, names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u','))
                                              .toUtf8();
            t.restart();
            IStatement* insert = target->prepare(&FStatus, write, 0, insertText.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* message = insert->getInputMetadata(&FStatus);
            seconds += BenchSeconds(t);
            const unsigned length = message->getMessageLength(&FStatus);
            IResultSet* rows = query->openCursor(&FStatus, read, nullptr, nullptr, message, 0);
            std::vector<unsigned char> chunk(size_t(length) * kChunk);
            for (bool more = true; more;) {
                unsigned n = 0;
                while (n < kChunk && rows->fetchNext(&FStatus, chunk.data() + size_t(n) * length) == IStatus::RESULT_OK)
                    ++n;
                more = n == kChunk;
                t.restart();
                for (unsigned i = 0; i < n; ++i)
                    insert->execute(&FStatus, write, message, chunk.data() + size_t(i) * length, nullptr, nullptr);
                seconds += BenchSeconds(t);
            }
            rows->close(&FStatus);
            message->release();
            insert->free(&FStatus);
            query->free(&FStatus);
        }
        read->commit(&FStatus);
        t.restart();
        write->commit(&FStatus);
        seconds += BenchSeconds(t);
        source->detach(&FStatus);
        target->detach(&FStatus);
        return seconds;
    }

    // The same rows through a server: each table's rows fetched whole from
    // the embedded source in the message of the insert (its CHAR parameters
    // taken as VARCHAR, as a writer that sends no padding takes them),
    // outside the time, then sent in EXECUTE BLOCKs of as many rows as fit
    // in the message given (at most maxRows), each block's parameters the
    // rows' values in their own types, the last rows in a block of their
    // own count; one transaction. The least a served writer of these rows
    // does on Firebird 3, which has no batch of its own. Signed in as the
    // user given (none: as the settings say), the rows go where his own go:
    // into the relation that stands for each table in his views, if any.
    double InsertServed(const QString& from, const QString& to, const QStringList& tables, unsigned maxMessage, unsigned maxRows,
        const TMonthEndLogin* as = nullptr, const TSQLRelationMap* into = nullptr)
    {
        using namespace Firebird;
        IAttachment* source = Attach(from);
        IAttachment* target = Attach(to, true, as);
        ITransaction* read = source->startTransaction(&FStatus, 0, nullptr);
        const std::vector<unsigned char> tpb = WriteTpb();
        double seconds = 0;
        QElapsedTimer t;
        t.start();
        ITransaction* write = target->startTransaction(&FStatus, unsigned(tpb.size()), tpb.data());
        seconds += BenchSeconds(t);
        for (const QString& table : tables) {
            const QByteArray select = QStringLiteral("SELECT * FROM %1").arg(table).toUtf8();
            IStatement* query = source->prepare(&FStatus, read, 0, select.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* columns = query->getOutputMetadata(&FStatus);
            QStringList names;
            for (unsigned i = 0; i < columns->getCount(&FStatus); ++i)
                names << QString::fromUtf8(columns->getField(&FStatus, i));
            columns->release();
            const QString relation = into && !into->Find(table).isEmpty() ? into->Find(table) : table;
            const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES (").arg(relation, names.join(u','));
            const QByteArray insertText = (head + QStringList(names.size(), QStringLiteral("?")).join(u',') + u')').toUtf8();
            t.restart();
            IStatement* insert = target->prepare(&FStatus, write, 0, insertText.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* described = insert->getInputMetadata(&FStatus);
            IMetadataBuilder* builder = described->getBuilder(&FStatus);
            for (unsigned i = 0; i < described->getCount(&FStatus); ++i)
                if (described->getType(&FStatus, i) == SQL_TEXT)
                    builder->setType(&FStatus, i, SQL_VARYING);
            IMessageMetadata* message = builder->getMetadata(&FStatus);
            builder->release();
            described->release();
            seconds += BenchSeconds(t);
            const unsigned length = message->getMessageLength(&FStatus);
            const unsigned count = message->getCount(&FStatus);
            std::vector<unsigned char> rows;
            {
                IResultSet* cursor = query->openCursor(&FStatus, read, nullptr, nullptr, message, 0);
                std::vector<unsigned char> one(length);
                while (cursor->fetchNext(&FStatus, one.data()) == IStatus::RESULT_OK)
                    rows.insert(rows.end(), one.begin(), one.end());
                cursor->close(&FStatus);
            }
            const size_t total = rows.size() / length;
            const unsigned perBlock = std::max(1u, std::min(maxRows, maxMessage / length));
            // The blocks of each size, compiled as they are first needed.
            std::map<unsigned, std::pair<IStatement*, IMessageMetadata*>> blocks;
            const auto block = [&](unsigned size) {
                auto& b = blocks[size];
                if (b.first)
                    return b;
                QString text = QStringLiteral("EXECUTE BLOCK (");
                for (unsigned r = 0; r < size; ++r)
                    for (unsigned c = 0; c < count; ++c)
                        text += QStringLiteral("%1P%2 %3 = ?").arg(r + c ? QStringLiteral(", ") : QString()).arg(r * count + c).arg(RawParamType(message, c));
                text += QStringLiteral(") AS BEGIN\n");
                for (unsigned r = 0; r < size; ++r) {
                    text += head;
                    for (unsigned c = 0; c < count; ++c)
                        text += QStringLiteral("%1:P%2").arg(c ? QStringLiteral(", ") : QString()).arg(r * count + c);
                    text += QStringLiteral(");\n");
                }
                text += QStringLiteral("END");
                const QByteArray utf8 = text.toUtf8();
                b.first = target->prepare(&FStatus, write, unsigned(utf8.size()), utf8.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
                b.second = b.first->getInputMetadata(&FStatus);
                return b;
            };
            std::vector<unsigned char> buffer;
            t.restart();
            for (size_t done = 0; done < total;) {
                const unsigned size = unsigned(std::min<size_t>(perBlock, total - done));
                if (size == 1) {
                    insert->execute(&FStatus, write, message, rows.data() + done * length, nullptr, nullptr);
                    ++done;
                    continue;
                }
                const auto [statement, in] = block(size);
                buffer.assign(in->getMessageLength(&FStatus), 0);
                for (unsigned r = 0; r < size; ++r) {
                    const unsigned char* row = rows.data() + (done + r) * length;
                    for (unsigned c = 0; c < count; ++c) {
                        const unsigned to = r * count + c;
                        memcpy(buffer.data() + in->getNullOffset(&FStatus, to), row + message->getNullOffset(&FStatus, c), sizeof(short));
                        unsigned bytes = message->getLength(&FStatus, c);
                        if (message->getType(&FStatus, c) == SQL_VARYING) {
                            uint16_t used;
                            memcpy(&used, row + message->getOffset(&FStatus, c), sizeof used);
                            bytes = sizeof used + used;
                        }
                        memcpy(buffer.data() + in->getOffset(&FStatus, to), row + message->getOffset(&FStatus, c), bytes);
                    }
                }
                statement->execute(&FStatus, write, in, buffer.data(), nullptr, nullptr);
                done += size;
            }
            seconds += BenchSeconds(t);
            for (auto& [size, b] : blocks) {
                b.second->release();
                b.first->free(&FStatus);
            }
            message->release();
            insert->free(&FStatus);
            query->free(&FStatus);
        }
        read->commit(&FStatus);
        t.restart();
        write->commit(&FStatus);
        seconds += BenchSeconds(t);
        source->detach(&FStatus);
        target->detach(&FStatus);
        return seconds;
    }

private:
    // A block parameter's type: the column's own, so that a value's bytes
    // are the same in the row's message and the block's.
    QString RawParamType(Firebird::IMessageMetadata* m, unsigned c)
    {
        const int scale = m->getScale(&FStatus, c);
        const auto number = [&](const char* plain, int digits) {
            return scale == 0 ? QString::fromLatin1(plain) : QStringLiteral("NUMERIC(%1, %2)").arg(digits).arg(-scale);
        };
        switch (m->getType(&FStatus, c)) {
        case SQL_SHORT: return number("SMALLINT", 4);
        case SQL_LONG: return number("INTEGER", 9);
        case SQL_INT64: return number("BIGINT", 18);
        case SQL_TYPE_DATE: return QStringLiteral("DATE");
        case SQL_TYPE_TIME: return QStringLiteral("TIME");
        case SQL_TIMESTAMP: return QStringLiteral("TIMESTAMP");
        case SQL_BOOLEAN: return QStringLiteral("BOOLEAN");
        case SQL_DOUBLE: return QStringLiteral("DOUBLE PRECISION");
        case SQL_FLOAT: return QStringLiteral("FLOAT");
        case SQL_VARYING: {
            const unsigned charSet = m->getCharSet(&FStatus, c);
            const unsigned bytes = charSet == 4 ? 4 : charSet == 3 ? 3 : 1;
            const char* name = charSet == 4 ? "UTF8" : charSet == 3 ? "UNICODE_FSS" : charSet == 2 ? "ASCII" : charSet == 1 ? "OCTETS" : "NONE";
            return QStringLiteral("VARCHAR(%1) CHARACTER SET %2").arg(m->getLength(&FStatus, c) / bytes).arg(QLatin1String(name));
        }
        default: throw EDBError(QStringLiteral("A column of type %1 has no block parameter here").arg(m->getType(&FStatus, c)));
        }
    }
    Firebird::IAttachment* Attach(const QString& path, bool served = false, const TMonthEndLogin* as = nullptr)
    {
        using namespace Firebird;
        TDBConnectionParams p = TDBConnectionParams::FromSettings(path);
        if (as) {
            p.UserName = as->User;
            p.Password = as->Password;
        }
        IXpbBuilder* dpb = FMaster->getUtilInterface()->getXpbBuilder(&FStatus, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&FStatus, isc_dpb_user_name, p.UserName.toUtf8().constData());
        if (!p.Password.isEmpty())
            dpb->insertString(&FStatus, isc_dpb_password, p.Password.toUtf8().constData());
        if (as && !as->Role.isEmpty())
            dpb->insertString(&FStatus, isc_dpb_sql_role_name, as->Role.toUtf8().constData());
        dpb->insertString(&FStatus, isc_dpb_lc_ctype, "UTF8");
        dpb->insertTag(&FStatus, isc_dpb_utf8_filename);
        dpb->insertString(&FStatus, isc_dpb_config, served ? "Providers=Remote" : "Providers=Engine12");
        const QByteArray file = path.toUtf8();
        IAttachment* a = FProvider->attachDatabase(&FStatus, file.constData(), dpb->getBufferLength(&FStatus), dpb->getBuffer(&FStatus));
        dpb->dispose();
        return a;
    }
    std::vector<unsigned char> WriteTpb()
    {
        using namespace Firebird;
        IXpbBuilder* b = FMaster->getUtilInterface()->getXpbBuilder(&FStatus, IXpbBuilder::TPB, nullptr, 0);
        for (const int tag : { isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait })
            b->insertTag(&FStatus, tag);
        b->insertInt(&FStatus, isc_tpb_lock_timeout, 60);
        std::vector<unsigned char> r(b->getBuffer(&FStatus), b->getBuffer(&FStatus) + b->getBufferLength(&FStatus));
        b->dispose();
        return r;
    }

    Firebird::IMaster* FMaster;
    Firebird::ThrowStatusWrapper FStatus;
    Firebird::IProvider* FProvider;
};

// The process's resident set now, and its peak since the last reset, in MiB.
double MonthEndMemory(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void MonthEndResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A run alone in a new process of this program, so that what the rounds
// left on the heap counts for nothing: its peak resident memory, and the
// resident memory of the process just before it.
QString MonthEndPeakOf(int employees)
{
    QProcess child;
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), { QStringLiteral("--peak"), QString::number(employees) });
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("peak memory not measured (%1, exit %2): %3")
            .arg(child.errorString())
            .arg(child.exitCode())
            .arg(QString::fromUtf8(child.readAllStandardError()).trimmed());
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

void MonthEndPeak(int employees)
{
    TPayrollSeed seed;
    const QString master = MonthEndCompany(seed, employees);
    QTemporaryDir dir;
    const IDBConnectionPtr db = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("peak.fdb")));
    const double before = MonthEndMemory("VmRSS:");
    double loaded = 0;
    const TPayRunHooks::TScoped hook([&](int64_t) { loaded = MonthEndMemory("VmRSS:"); });
    MonthEndResetPeak();
    MonthEndRequested(db);
    const double peak = MonthEndMemory("VmHWM:");
    const double cache = db->Open(QStringLiteral("SELECT MON$PAGE_SIZE * MON$PAGE_BUFFERS FROM MON$DATABASE"))->Field(0)->AsInt64() / 1048576.0;
    std::printf("peak resident memory of the run %.0f MiB (%.0f MiB before it, %.0f MiB once its input was loaded; the engine's page cache %.0f MiB)\n",
        peak, before, loaded, cache);
}

int PTTransCount(const IDBConnectionPtr& db)
{
    return db->Open(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))->Field(0)->AsInteger();
}

// The most the month end may take against the raw interface's insert of
// its rows: at 1,000 employees the run's fixed costs (its temporary tables,
// the measure of the indexes after it) weigh more.
double MonthEndGoal(int employees)
{
    return employees <= 1000 ? 1.5 : 1.2;
}

void MonthEndEmbedded(const std::vector<int>& sizes, int rounds)
{
    std::vector<std::pair<int, double>> peaks; // employees, MiB
    double cache = 0; // the engine's page cache, MiB
    const QString cores = QStringLiteral(" on %1 cores, %2 workers").arg(BenchCores()).arg(TPayRunHooks::Workers());
    for (const int employees : sizes) {
        TPayrollSeed seed;
        QElapsedTimer seeding;
        seeding.start();
        const QString master = MonthEndCompany(seed, employees);
        std::printf("  %d employees seeded in %.1f s\n", employees, BenchSeconds(seeding));
        std::fflush(stdout);
        QTemporaryDir dir;
        const QString sourcePath = BenchPayRunCopy(master, dir, QStringLiteral("source.fdb"));
        const IDBConnectionPtr source = TPayrollDB::Open(sourcePath);
        MonthEndRequested(source);
        const int rows = PTTransCount(source);
        QStringList tables;
        for (const QString& table : MonthEndTables(source))
            if (!source->Open(QStringLiteral("SELECT FIRST 1 1 FROM %1").arg(table))->Eof())
                tables << table;

        // Three sides a round, each going first in turn.
        std::vector<double> runs, layers, raws;
        const std::function<void()> sides[] = {
            [&] {
                const IDBConnectionPtr db = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("run.fdb")));
                QElapsedTimer t;
                t.start();
                MonthEndRequested(db);
                runs.push_back(BenchSeconds(t));
                if (PTTransCount(db) != rows)
                    throw EDBError(QStringLiteral("The run wrote other rows than the first run"));
                db->Close();
            },
            [&] {
                const IDBConnectionPtr db = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("layer.fdb")));
                layers.push_back(InsertRowsOf(source, db));
                db->Close();
            },
            [&] {
                const QString path = BenchPayRunCopy(master, dir, QStringLiteral("raw.fdb"));
                raws.push_back(TMonthEndRaw().Insert(sourcePath, path, tables));
                if (PTTransCount(TPayrollDB::Open(path)) != rows)
                    throw EDBError(QStringLiteral("The raw interface wrote other rows than the run"));
            },
        };
        for (int r = 0; r < rounds; ++r)
            for (int side = 0; side < 3; ++side)
                sides[(r + side) % 3]();
        // The sides were timed inside (the copies and opens outside).
        const std::vector<double> overRaw = BenchRatios(runs, raws), overLayer = BenchRatios(runs, layers);
        const QString peak = MonthEndPeakOf(employees);
        static const QRegularExpression mib(QStringLiteral("^peak resident memory of the run (\\d+) MiB"));
        if (const auto m = mib.match(peak); m.hasMatch())
            peaks.emplace_back(employees, m.captured(1).toDouble());
        static const QRegularExpression cached(QStringLiteral("the engine's page cache (\\d+) MiB"));
        if (const auto m = cached.match(peak); m.hasMatch())
            cache = m.captured(1).toDouble();
        std::printf("%d employees, %d PT_TRANS rows: run %.2f s, raw interface %.2f s, project layer %.2f s, %.3f ms an employee (medians); %s\n",
            employees, rows, BenchMedian(runs), BenchMedian(raws), BenchMedian(layers), BenchMedian(runs) * 1000.0 / employees, qPrintable(peak));
        BenchResult(("month end through Payroll.Processor.OPF, against the raw interface's insert of its rows" + cores).toStdString(), employees,
            overRaw, MonthEndGoal(employees));
        BenchResult(("month end through Payroll.Processor.OPF, against the project layer's insert of its rows" + cores).toStdString(), employees,
            overLayer, 0);
        std::fflush(stdout);
        source->Close();
    }
    // Flat memory: the peak of the largest run against that of the smallest,
    // printed without a goal; the goal's figure allows the engine's page
    // cache beside 1.2 times the smallest.
    if (peaks.size() > 1) {
        const auto [small, smallPeak] = *std::min_element(peaks.begin(), peaks.end());
        const auto [large, largePeak] = *std::max_element(peaks.begin(), peaks.end());
        const double ratio = largePeak / smallPeak;
        BenchResultLine("month end peak memory at " + std::to_string(large) + " employees, against at " + std::to_string(small), large, ratio, ratio,
            ratio, 0);
        if (cache > 0) {
            const double within = largePeak / (1.2 * smallPeak + cache);
            BenchResultLine("month end peak memory at " + std::to_string(large) + " employees, against 1.2 times at " + std::to_string(small)
                    + " plus the engine's page cache",
                large, within, within, within, 1.0);
        }
    }
}

// The raw blocks of the served reference: as many rows as a message of
// this size holds, at most this many (the sizes a served writer of these
// rows does best with on Firebird 3).
constexpr unsigned kMonthEndRawMessage = 30000, kMonthEndRawRows = 64;

// The raw blocks: as many rows as fit in a message of this size, at most
// this many (or as the settings try).
std::pair<unsigned, unsigned> MonthEndRawBlocks()
{
    const int message = qEnvironmentVariableIntValue("TESSALY_BENCH_RAW_MESSAGE"), rows = qEnvironmentVariableIntValue("TESSALY_BENCH_RAW_ROWS");
    return { message > 0 ? unsigned(message) : kMonthEndRawMessage, rows > 0 ? unsigned(rows) : kMonthEndRawRows };
}

// The rows a run writes, on an embedded copy, for the raw side to send:
// the copy, its PT_ tables that hold rows, and its PT_TRANS rows.
struct TMonthEndSource {
    QString Path;
    QStringList Tables;
    int Rows = 0;
};

TMonthEndSource MonthEndSourceOf(const QString& master, const QTemporaryDir& dir, const QString& name, const QStringList& employees = {})
{
    TMonthEndSource s;
    s.Path = BenchPayRunCopy(master, dir, name);
    const IDBConnectionPtr source = TPayrollDB::Open(s.Path);
    MonthEndRequested(source, nullptr, employees);
    s.Rows = PTTransCount(source);
    for (const QString& table : MonthEndTables(source))
        if (!source->Open(QStringLiteral("SELECT FIRST 1 1 FROM %1").arg(table))->Eof())
            s.Tables << table;
    source->Close();
    return s;
}

// The raw side: the source's rows sent through the server into a copy of
// the master (no users of its own, no trigger of theirs), timed.
double MonthEndRawServed(const TBenchServer& server, const QString& master, const QTemporaryDir& dir, const TMonthEndSource& source)
{
    const auto [message, perBlock] = MonthEndRawBlocks();
    const QString name = server.Name(BenchPayRunCopy(master, dir, QStringLiteral("raw.fdb")));
    const double seconds = TMonthEndRaw().InsertServed(source.Path, name, source.Tables, message, perBlock);
    if (const IDBConnectionPtr db = TPayrollDB::Open(name); PTTransCount(db) != source.Rows)
        throw EDBError(QStringLiteral("The raw blocks wrote other rows than the run"));
    return seconds;
}

// The raw side as a user of a company that keeps its own users: the
// source's rows sent through the server into a copy of that company, signed
// in as he signs in (his name and password, the administrators' role), so
// that the company's triggers and guards fire as they do for his run, each
// table's rows into the relation his own rows go to (into, none: the
// tables), timed.
double MonthEndRawServedAs(TBenchServer& server, const QString& company, const QTemporaryDir& dir, const TMonthEndSource& source, const QString& code,
    const QString& password, const TSQLRelationMap& into, const QString& administrator)
{
    const auto [message, perBlock] = MonthEndRawBlocks();
    static int copies = 0;
    const QString path = BenchPayRunCopy(company, dir, QStringLiteral("raw-%1-%2.fdb").arg(code.toLower()).arg(++copies));
    server.TakeCopy(path);
    const TMonthEndLogin as { TFBServerUsers::UserName(code), password, TFBServerUsers::AdminRole() };
    const double seconds = TMonthEndRaw().InsertServed(source.Path, server.Name(path), source.Tables, message, perBlock, &as, &into);
    const IDBConnectionPtr counter = server.As(path, administrator, password);
    const int written = PTTransCount(counter);
    counter->Close();
    if (written != source.Rows)
        throw EDBError(QStringLiteral("The raw blocks as %1 wrote other rows than the run").arg(code));
    QFile::remove(path);
    return seconds;
}

void MonthEndServer(const std::vector<int>& sizes, int rounds)
{
    TBenchServer server;
    const auto [rawMessage, rawRows] = MonthEndRawBlocks();
    for (const int employees : sizes) {
        TPayrollSeed seed;
        const QString master = MonthEndCompany(seed, employees);
        QTemporaryDir dir;
        {
            const IDBConnectionPtr warm = TPayrollDB::Open(server.Name(BenchPayRunCopy(master, dir, QStringLiteral("warm.fdb"))));
            MonthEndRequested(warm);
            warm->Close();
        }
        const TMonthEndSource source = MonthEndSourceOf(master, dir, QStringLiteral("source.fdb"));
        std::vector<int> counts;
        std::vector<double> served, embedded, raws;
        auto timed = [&](const QString& name, std::vector<double>& times) {
            const IDBConnectionPtr db = TPayrollDB::Open(name);
            QElapsedTimer t;
            t.start();
            MonthEndRequested(db);
            times.push_back(BenchSeconds(t));
            counts.push_back(PTTransCount(db));
            db->Close();
        };
        // Three sides a round, each going first in turn.
        const std::function<void()> sides[] = {
            [&] { timed(server.Name(BenchPayRunCopy(master, dir, QStringLiteral("served.fdb"))), served); },
            [&] { timed(BenchPayRunCopy(master, dir, QStringLiteral("embedded.fdb")), embedded); },
            [&] { raws.push_back(MonthEndRawServed(server, master, dir, source)); },
        };
        for (int r = 0; r < rounds; ++r)
            for (int side = 0; side < 3; ++side)
                sides[(r + side) % 3]();
        if (std::adjacent_find(counts.begin(), counts.end(), std::not_equal_to<>()) != counts.end() || counts.front() != source.Rows)
            throw EDBError(QStringLiteral("The served and the embedded run wrote other rows"));
        std::vector<double> overEmbedded = BenchRatios(served, embedded), overRaw = BenchRatios(served, raws);
        std::sort(overEmbedded.begin(), overEmbedded.end());
        std::sort(overRaw.begin(), overRaw.end());
        std::printf("%d employees through the server: ratio median %.2f (%.2f .. %.2f) against embedded, goal 1.25; %.2f (%.2f .. %.2f) against the "
                    "raw blocks (a message of %u bytes, at most %u rows), goal 1.1; served %.2f s, embedded %.2f s, raw blocks %.2f s (medians)\n",
            employees, overEmbedded[overEmbedded.size() / 2], overEmbedded.front(), overEmbedded.back(), overRaw[overRaw.size() / 2], overRaw.front(),
            overRaw.back(), rawMessage, rawRows, BenchMedian(served), BenchMedian(embedded), BenchMedian(raws));
        BenchResult(QStringLiteral("month end through a loopback server, against embedded, client and server on %1 cores").arg(BenchCores()).toStdString(),
            employees, overEmbedded, 1.25);
        BenchResult(
            QStringLiteral("month end through a loopback server, against the raw interface's blocks of its rows through it, on %1 cores").arg(BenchCores())
                .toStdString(),
            employees, overRaw, 1.1);
        std::fflush(stdout);
    }
}

// The served company of its own users: its administrator, and the clerk
// who runs the month end, restricted to employees or not.
const QString kMonthEndBoss = QStringLiteral("BOSS"), kMonthEndClerk = QStringLiteral("CLERK");
const QString kMonthEndPassword = QStringLiteral("pejabat-2024!");

// The clerk of --clerk-employees: restricted to the first N employees
// (N > 0), holding the same rights with no restriction (0), or restricted
// to every employee of the company (not told).
constexpr int kMonthEndClerkEvery = -1, kMonthEndClerkUnrestricted = 0;

// The company's users besides its administrator: the clerk, holding the
// rights to process and open the payroll, restricted to the employees
// given (none: unrestricted), and the office's others.
std::vector<TBenchUser> MonthEndUsers(int users, const QStringList& clerksEmployees, int employees)
{
    std::vector<TBenchUser> made { { kMonthEndClerk, kMonthEndPassword, { QString::fromUtf16(ar_New_Payroll), QString::fromUtf16(ar_Open_Payroll) },
        clerksEmployees } };
    for (const TBenchUser& u : BenchOfficeUsers(2, users, kMonthEndPassword, employees))
        made.push_back(u);
    return made;
}

// One more run of the administrator's and one of the clerk's on copies of
// the company, the time of each part of the run (up to the point where the
// run has its employees and what concerns the whole run; its employees read,
// computed and written; the rest after the last of them) and, for the clerk,
// whose statements go through his views anyway, the time of each statement
// from the program's side.
void MonthEndServedProfile(TBenchServer& server, const QString& company, const QTemporaryDir& dir, int users)
{
    for (const QString& code : { kMonthEndBoss, kMonthEndClerk }) {
        const QString path = BenchPayRunCopy(company, dir, QStringLiteral("%1-profile-%2.fdb").arg(code.toLower()).arg(users));
        server.TakeCopy(path);
        TBenchStatements statements;
        const bool timed = code == kMonthEndClerk;
        const auto [db, session] = server.SignIn(path, code, kMonthEndPassword, timed ? &statements : nullptr);
        QElapsedTimer t;
        double loaded = 0, last = 0;
        const TPayRunHooks::TScoped atLoad([&](int64_t) { loaded = BenchSeconds(t); });
        const TPayRunHooks::TScopedProgress progress([&](int, int) { last = BenchSeconds(t); });
        statements.On = true;
        t.start();
        MonthEndRequested(db, session);
        const double whole = BenchSeconds(t);
        statements.On = false;
        db->Close();
        std::printf("  %s's run at %d users, %.2f s: %.2f s to its employees and what concerns the whole run, %.2f s the employees read, computed and "
                    "written, %.2f s after the last\n",
            qPrintable(code), users, whole, loaded, last - loaded, whole - last);
        if (timed)
            statements.Print(QStringLiteral("%1's statements at %2 users").arg(code).arg(users), 10);
        QFile::remove(path);
    }
}

// One company of its own users on the server, and what its runs took.
struct TMonthEndOffice {
    int Users = 0;
    QString Company;
    // The administrator's run of every employee, the clerk's run, and the
    // administrator's run naming the clerk's employees (where he has fewer
    // than the company's).
    std::vector<double> Boss, Clerk, BossOfClerks;
    // The rows of the administrator's run and of the clerk's sent raw into
    // the company as each of them, and the relations the clerk's go to.
    std::vector<double> BossRaws, ClerkRaws;
    TSQLRelationMap ClerksRelations;
};

// The same request on served companies that keep their own users (the
// administrator and users - 1 others, made through the users' binding), one
// company for each count of users, side by side on one server, signed in as
// its administrator and as the clerk; beside the rows the administrator's
// run writes sent raw through the server into a copy without users or
// triggers, and beside the run on an embedded copy of that company.
void MonthEndServerUsers(const std::vector<int>& sizes, int rounds, const std::vector<int>& userCounts, int clerksEmployees)
{
    TBenchServer server;
    const QString cores = QStringLiteral(", on %1 cores").arg(BenchCores());
    for (const int employees : sizes) {
        TPayrollSeed seed;
        const QString master = MonthEndCompany(seed, employees);
        QTemporaryDir dir;
        const TMonthEndSource source = MonthEndSourceOf(master, dir, QStringLiteral("source.fdb"));
        // The clerk's employees: the first of the company's, every one
        // unless told fewer, or none named at all for a clerk without a
        // restriction, whose run takes every employee as the
        // administrator's does.
        const bool unrestricted = clerksEmployees == kMonthEndClerkUnrestricted;
        const int clerks = clerksEmployees > 0 ? std::min(clerksEmployees, employees) : employees;
        QStringList mine;
        for (int i = 0; i < clerks; ++i)
            mine << BenchPayRunEmployeeCode(i);
        const bool every = clerks == employees;
        // A clerk of fewer employees writes fewer rows: the references
        // are of the same employees then.
        const std::optional<TMonthEndSource> clerksSource = every ? std::nullopt : std::optional(MonthEndSourceOf(master, dir, QStringLiteral("clerk-source.fdb"), mine));
        std::vector<TMonthEndOffice> offices;
        for (const int users : userCounts) {
            TMonthEndOffice office { users, BenchPayRunCopy(master, dir, QStringLiteral("users-%1.fdb").arg(users)), {}, {}, {}, {}, {}, {} };
            QElapsedTimer made;
            made.start();
            server.KeepOwnUsers(office.Company, kMonthEndBoss, kMonthEndPassword);
            {
                const auto [db, session] = server.SignIn(office.Company, kMonthEndBoss, kMonthEndPassword);
                BenchMakeUsers(TDataSnapBroker::New(db, session), MonthEndUsers(users, unrestricted ? QStringList() : mine, employees));
                db->Close();
            }
            {
                // The clerk's writes go through his views where the
                // database holds him to them.
                const auto [db, session] = server.SignIn(office.Company, kMonthEndClerk, kMonthEndPassword);
                if (session->WritesThroughViews())
                    office.ClerksRelations = session->Views();
                db->Close();
            }
            std::printf("  %d employees seeded, the company made one of its own %d users in %.1f s, the clerk %s\n", employees, users, BenchSeconds(made),
                unrestricted ? "unrestricted" : qPrintable(QStringLiteral("restricted to %1 employees").arg(clerks)));
            std::fflush(stdout);
            offices.push_back(office);
        }
        std::vector<double> embedded, raws, clerkEmbedded, clerkRaws, plains;
        // The run as the user signs in (outside the time), for every
        // employee he may work with or for those named, its rows counted by
        // the administrator. Each run has a copy of a name of its own: the
        // server keeps a company that is its own security database open a
        // while after its last user left, and would go on reading the copy
        // before.
        int copies = 0;
        const auto served = [&](const TMonthEndOffice& office, const QString& code, const QStringList& named, const int rows, std::vector<double>& times) {
            const QString path = BenchPayRunCopy(office.Company, dir, QStringLiteral("%1-%2.fdb").arg(code.toLower()).arg(++copies));
            server.TakeCopy(path);
            {
                const auto [db, session] = server.SignIn(path, code, kMonthEndPassword);
                QElapsedTimer t;
                t.start();
                MonthEndRequested(db, session, named);
                times.push_back(BenchSeconds(t));
                db->Close();
            }
            const IDBConnectionPtr counter = server.As(path, kMonthEndBoss, kMonthEndPassword);
            const int written = PTTransCount(counter);
            counter->Close();
            if (written != rows)
                throw EDBError(QStringLiteral("%1's run wrote %2 rows, the embedded run %3").arg(code).arg(written).arg(rows));
            QFile::remove(path);
        };
        const auto onEmbedded = [&](const QStringList& employeesNamed, const int rows, std::vector<double>& times) {
            const IDBConnectionPtr db = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("embedded.fdb")));
            QElapsedTimer t;
            t.start();
            MonthEndRequested(db, nullptr, employeesNamed);
            times.push_back(BenchSeconds(t));
            if (PTTransCount(db) != rows)
                throw EDBError(QStringLiteral("The embedded run wrote other rows than the first"));
            db->Close();
        };
        // The same run served without users of its own: what the users'
        // triggers, guards and grants add to the administrator's run.
        const auto plain = [&] {
            const IDBConnectionPtr db = TPayrollDB::Open(server.Name(BenchPayRunCopy(master, dir, QStringLiteral("plain.fdb"))));
            QElapsedTimer t;
            t.start();
            MonthEndRequested(db);
            plains.push_back(BenchSeconds(t));
            if (PTTransCount(db) != source.Rows)
                throw EDBError(QStringLiteral("The run served without users of its own wrote other rows"));
            db->Close();
        };
        const int clerksRows = clerksSource ? clerksSource->Rows : source.Rows;
        std::vector<std::function<void()>> sides {
            plain,
            [&] { onEmbedded({}, source.Rows, embedded); },
            [&] { raws.push_back(MonthEndRawServed(server, master, dir, source)); },
        };
        if (clerksSource) {
            sides.push_back([&] { onEmbedded(mine, clerksSource->Rows, clerkEmbedded); });
            sides.push_back([&] { clerkRaws.push_back(MonthEndRawServed(server, master, dir, *clerksSource)); });
        }
        for (TMonthEndOffice& office : offices) {
            sides.push_back([&] { served(office, kMonthEndBoss, {}, source.Rows, office.Boss); });
            sides.push_back([&] { served(office, kMonthEndClerk, {}, clerksRows, office.Clerk); });
            // The administrator's run of the same employees as a clerk of
            // fewer: his request naming them, on the same company, so that
            // the two runs read the same company and write the same rows and
            // differ only by whose they are (the clerk's employees taken
            // from his restriction, the administrator's from the request).
            // A company of just those employees would read less than the
            // clerk's run has to.
            if (clerksSource)
                sides.push_back([&] { served(office, kMonthEndBoss, mine, clerksRows, office.BossOfClerks); });
            sides.push_back([&] {
                office.BossRaws.push_back(
                    MonthEndRawServedAs(server, office.Company, dir, source, kMonthEndBoss, kMonthEndPassword, TSQLRelationMap(), kMonthEndBoss));
            });
            sides.push_back([&] {
                office.ClerkRaws.push_back(MonthEndRawServedAs(server, office.Company, dir, clerksSource ? *clerksSource : source, kMonthEndClerk,
                    kMonthEndPassword, office.ClerksRelations, kMonthEndBoss));
            });
        }
        // A first round warms the server's cache; then each side goes
        // first in turn.
        for (const auto& side : sides)
            side();
        for (auto* v : { &embedded, &raws, &clerkEmbedded, &clerkRaws, &plains })
            v->clear();
        for (TMonthEndOffice& office : offices)
            for (auto* v : { &office.Boss, &office.Clerk, &office.BossOfClerks, &office.BossRaws, &office.ClerkRaws })
                v->clear();
        for (int r = 0; r < rounds; ++r)
            for (size_t side = 0; side < sides.size(); ++side)
                sides[(size_t(r) + side) % sides.size()]();
        if (qEnvironmentVariableIsSet("TESSALY_BENCH_PROFILE"))
            for (const TMonthEndOffice& office : offices)
                MonthEndServedProfile(server, office.Company, dir, office.Users);
        const QString clerkIs = unrestricted ? QStringLiteral("as an unrestricted payroll clerk")
            : every                          ? QStringLiteral("as a clerk restricted to every employee")
                                             : QStringLiteral("as a clerk restricted to %1 employees").arg(clerks);
        for (const TMonthEndOffice& office : offices) {
            const QString of = QStringLiteral("served month end of a company of its own %1 users").arg(office.Users);
            const std::vector<double>& bossOfClerks = every ? office.Boss : office.BossOfClerks;
            std::printf("%d employees, %d users: administrator %.2f s, clerk %.2f s", employees, office.Users, BenchMedian(office.Boss), BenchMedian(office.Clerk));
            if (!every)
                std::printf(", administrator naming the clerk's employees %.2f s", BenchMedian(office.BossOfClerks));
            std::printf(", served without users of its own %.2f s, embedded %.2f s, raw blocks %.2f s", BenchMedian(plains), BenchMedian(embedded),
                BenchMedian(raws));
            if (!every)
                std::printf(", the clerk's employees embedded %.2f s and raw %.2f s", BenchMedian(clerkEmbedded), BenchMedian(clerkRaws));
            std::printf(", raw blocks as the administrator %.2f s, as the clerk %.2f s (medians)\n", BenchMedian(office.BossRaws), BenchMedian(office.ClerkRaws));
            BenchResult((of + QStringLiteral(", as its administrator, against the raw interface's blocks of its rows through the server as him, its triggers and guards firing")
                            + cores).toStdString(),
                employees, BenchRatios(office.Boss, office.BossRaws), 1.1);
            BenchResult((of + QStringLiteral(", as its administrator, against the raw interface's blocks of its rows through the server without its triggers")
                            + cores).toStdString(),
                employees, BenchRatios(office.Boss, raws), 1.1);
            BenchResult((of + QStringLiteral(", as its administrator, against embedded") + cores).toStdString(), employees, BenchRatios(office.Boss, embedded),
                1.4);
            BenchResult((of + QStringLiteral(", as its administrator, against the same run served without users of its own") + cores).toStdString(), employees,
                BenchRatios(office.Boss, plains), 0);
            // The clerk's goal is against the administrator's run of the
            // same employees: what his rights and restriction add. His run
            // against the floor of his rows and against embedded is printed
            // beside it, its goal that one's times the administrator's.
            BenchResult((of + QStringLiteral(", ") + clerkIs + QStringLiteral(", against the administrator's run of the same employees") + cores).toStdString(),
                employees, BenchRatios(office.Clerk, bossOfClerks), 1.2);
            BenchResult((of + QStringLiteral(", ") + clerkIs
                            + QStringLiteral(", against the raw interface's blocks of his rows through the server without its triggers") + cores)
                            .toStdString(),
                employees, BenchRatios(office.Clerk, every ? raws : clerkRaws), 0);
            BenchResult((of + QStringLiteral(", ") + clerkIs
                            + QStringLiteral(", against the raw interface's blocks of his rows through the server as him, into his views where his rows go, its triggers and guards firing")
                            + cores)
                            .toStdString(),
                employees, BenchRatios(office.Clerk, office.ClerkRaws), 0);
            BenchResult((of + QStringLiteral(", ") + clerkIs + QStringLiteral(", against embedded") + cores).toStdString(), employees,
                BenchRatios(office.Clerk, every ? embedded : clerkEmbedded), 0);
        }
        // The company of the most users against that of the fewest, measured
        // side by side on the same server, the rounds paired in order: the
        // run follows its employees, not the office's other users.
        for (size_t k = 1; k < offices.size(); ++k) {
            const TMonthEndOffice &least = offices.front(), &office = offices[k];
            const bool last = k + 1 == offices.size();
            const QString at = QStringLiteral("served month end of a company of its own users, at %1 users against at %2").arg(office.Users).arg(least.Users);
            BenchResult((at + QStringLiteral(", as its administrator") + cores).toStdString(), employees, BenchRatios(office.Boss, least.Boss), last ? 1.05 : 0);
            BenchResult((at + QStringLiteral(", ") + clerkIs + cores).toStdString(), employees, BenchRatios(office.Clerk, least.Clerk), last ? 1.05 : 0);
        }
        std::fflush(stdout);
    }
}

void MonthEndDump(int employees, const QString& fileName)
{
    TPayrollSeed seed;
    const QString master = MonthEndCompany(seed, employees);
    QTemporaryDir dir;
    const IDBConnectionPtr db = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("dump.fdb")));
    MonthEndRequested(db);
    QFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EDBError(QStringLiteral("Cannot write %1").arg(fileName));
    QTextStream text(&out);
    for (const QString& table : MonthEndTables(db)) {
        const IDSPtr rows = db->Open(QStringLiteral("SELECT * FROM %1").arg(table));
        const QStringList columns = rows->FieldNames();
        const QStringList skipped = table == u"PT_TRANS" ? QStringList { QStringLiteral("AUTOKEY") } : QStringList();
        QStringList lines, keys;
        for (; !rows->Eof(); rows->Next()) {
            QStringList values;
            for (int i = 0; i < rows->FieldCount(); ++i) {
                const QString v = rows->Field(i)->IsNull() ? QStringLiteral("<null>") : rows->Field(i)->AsString();
                if (skipped.contains(columns[i].toUpper())) {
                    if (columns[i].toUpper() == u"AUTOKEY")
                        keys << QStringLiteral("%1").arg(v, 12);
                    continue;
                }
                values << columns[i] + u'=' + v;
            }
            lines << table + u' ' + values.join(u'|');
        }
        lines.sort();
        keys.sort();
        for (const QString& l : lines)
            text << l << '\n';
        if (!keys.isEmpty())
            text << table << " keys " << keys.join(u',') << '\n';
    }
    std::printf("%d employees: rows written to %s\n", employees, qPrintable(fileName));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        qunsetenv("TESSALY_TEST_SERVER"); // the master company is embedded
        // --cores N keeps the program to N cores (to all of them where it
        // has fewer, so that a line runs on any machine); --workers N computes
        // the employees on N threads (0: on the run's own thread) instead
        // of as many as the cores allow.
        std::optional<TPayRunHooks::TScopedWorkers> workers;
        int clerksEmployees = kMonthEndClerkEvery;
        while (argc > 2
            && (QString::fromLocal8Bit(argv[1]) == u"--cores" || QString::fromLocal8Bit(argv[1]) == u"--workers"
                || QString::fromLocal8Bit(argv[1]) == u"--clerk-employees")) {
            const int n = std::atoi(argv[2]);
            if (QString::fromLocal8Bit(argv[1]) == u"--workers")
                workers.emplace(n);
            else if (QString::fromLocal8Bit(argv[1]) == u"--clerk-employees")
                clerksEmployees = n;
            else if (const int kept = std::min(n, BenchCores()); !BenchKeepToCores(kept)) {
                std::fprintf(stderr, "cannot keep to %d cores\n", kept);
                return 2;
            } else if (kept < n) {
                // A smaller machine runs the line on what it has; the
                // figures name the cores they were taken on.
                std::printf("  %d cores asked, %d there: kept to %d\n", n, kept, kept);
            }
            argv[2] = argv[0];
            argv += 2;
            argc -= 2;
        }
        const int rounds = BenchRounds(3);
        std::vector<int> sizes;
        const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
        const int first = mode == u"--server-users" ? 3 : mode.startsWith(u"--") ? 2 : 1;
        for (int i = first; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
        if (mode == u"--dump") {
            if (argc != 4) {
                std::fprintf(stderr, "usage: %s --dump employees file\n", argv[0]);
                return 2;
            }
            MonthEndDump(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
        } else if (mode == u"--peak" && sizes.size() == 1) {
            MonthEndPeak(sizes.front());
        } else if (mode == u"--server-users") {
            // users: a count, or counts with commas between them (2,100),
            // each a company of its own on the same server.
            std::vector<int> users;
            for (const QString& n : argc > 2 ? QString::fromLocal8Bit(argv[2]).split(u',') : QStringList())
                users.push_back(n.toInt());
            std::sort(users.begin(), users.end());
            users.erase(std::unique(users.begin(), users.end()), users.end());
            if (users.empty() || users.front() < 2 || clerksEmployees < kMonthEndClerkEvery) {
                std::fprintf(stderr,
                    "usage: %s [--cores N] [--clerk-employees N] --server-users users[,users...] [employees ...] (users at least 2; N 0: an "
                    "unrestricted clerk)\n",
                    argv[0]);
                return 2;
            }
            RegisterPayrollAccessRights();
            MonthEndServerUsers(sizes.empty() ? std::vector<int> { 5000 } : sizes, rounds, users, clerksEmployees);
        } else if (mode == u"--server") {
            MonthEndServer(sizes.empty() ? std::vector<int> { 5000 } : sizes, rounds);
        } else {
            MonthEndEmbedded(sizes.empty() ? std::vector<int> { 1000, 10000, 50000 } : sizes, rounds);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
