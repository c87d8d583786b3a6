/*
 * Attaches to the engine's service manager, starts an action there and passes its output to a
 * callback until nothing more comes. Run builds the start block, Start launches it, and Drain
 * alternates between reading answers and sending input the engine asks for. For an embedded
 * database the engine works on threads of this process, so Start remembers the new ones and the
 * destructor waits for them after detaching. FSt carries the status of the engine calls
 * throughout.
 */
#include "DB.Firebird.Service.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <chrono>
#include <thread>

using namespace Firebird;

namespace fbimpl {

// Pairs each thread id with its start time, because the system reuses ids: the pair tells a new
// thread from an ended one.
TFBThreads FBProcessThreads()
{
    TFBThreads threads;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        // "tid (name) state ...": the start time is the 22nd field, the 20th
        // after the name (which may hold spaces).
        const QByteArray line = stat.readAll();
        // Cuts after the last bracket, as the name may hold brackets too. "41 (my app) S 1 ..."
        // leaves "S 1 ...", so index 0 is field 3 and index 19 is field 22.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 19)
            threads.emplace(tid.toLongLong(), fields[19]);
    }
    return threads;
}

TFBService::TFBService(const TDBConnectionParams& params)
    : FSt(Master()->getStatus())
{
    const QString name = params.Database.trimmed();
    QString manager = QStringLiteral("service_mgr");
    FDatabase = name;
    if (!params.IsEmbedded()) {
        const qsizetype colon = name.indexOf(u':');
        // "host:/srv/acme.fdb" gives "host:service_mgr" and "/srv/acme.fdb". Without a colon the
        // index is -1, so the prefix is empty and the whole name stays the database.
        manager = name.left(colon + 1) + manager;
        FDatabase = name.mid(colon + 1);
    }
    IXpbBuilder* b = Util()->getXpbBuilder(&FSt, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    b->insertString(&FSt, isc_spb_user_name, params.UserName.toUtf8().constData());
    if (!params.Password.isEmpty())
        b->insertString(&FSt, isc_spb_password, params.Password.toUtf8().constData());
    b->insertTag(&FSt, isc_spb_utf8_filename);
    if (params.IsEmbedded())
        b->insertString(&FSt, isc_spb_config, "Providers=Engine12");
    // A company that keeps its own users signs them in to the service
    // too, with their role there.
    if (!params.IsEmbedded() && !FDatabase.isEmpty())
        b->insertString(&FSt, isc_spb_expected_db, FDatabase.toUtf8().constData());
    if (!params.Role.isEmpty())
        b->insertString(&FSt, isc_spb_sql_role_name, params.Role.toUtf8().constData());
    IProvider* provider = Master()->getDispatcher();
    try {
        FService = provider->attachServiceManager(&FSt, manager.toUtf8().constData(), b->getBufferLength(&FSt), b->getBuffer(&FSt));
    } catch (const FbException& e) {
        provider->release();
        b->dispose();
        throw ToError(e, QStringLiteral("Cannot reach the database service for %1").arg(name));
    }
    provider->release();
    b->dispose();
    FInProcess = params.IsEmbedded();
}

TFBService::~TFBService()
{
    if (FService) {
        try {
            FService->detach(&FSt);
        } catch (const FbException&) {
            // A successful detach also gives up the reference; after a failed one it has to be
            // released by hand.
            FService->release();
        }
    }
    FSt.dispose();
    // Bounded: a thread of the program's own that its start happened to
    // meet is not waited for longer.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!FStarted.empty() && std::chrono::steady_clock::now() < until) {
        const auto now = FBProcessThreads();
        std::erase_if(FStarted, [&](const auto& t) { return !now.contains(t); });
        if (!FStarted.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void TFBService::Start(IXpbBuilder* spb)
{
    // Taken before the action starts, so that the difference afterwards holds just the threads
    // that appeared meanwhile: {10, 11} before and {10, 11, 15} after records 15.
    const TFBThreads before = FInProcess ? FBProcessThreads() : TFBThreads();
    FService->start(&FSt, spb->getBufferLength(&FSt), spb->getBuffer(&FSt));
    if (FInProcess)
        for (const auto& t : FBProcessThreads())
            if (!before.contains(t))
                FStarted.insert(t);
}

void TFBService::Run(unsigned char action, const std::function<void(ThrowStatusWrapper&, IXpbBuilder*)>& fill, unsigned char item,
    const std::function<void(const char*, unsigned)>& sink, QIODevice* in)
{
    IXpbBuilder* b = Util()->getXpbBuilder(&FSt, IXpbBuilder::SPB_START, nullptr, 0);
    try {
        b->insertTag(&FSt, action);
        fill(FSt, b);
        Start(b);
    } catch (...) {
        b->dispose();
        throw;
    }
    // Only the start call needs the block, so it goes before the wait in Drain, which lasts as
    // long as the action does.
    b->dispose();
    Drain(item, sink, in);
}

void TFBService::Drain(unsigned char item, const std::function<void(const char*, unsigned)>& sink, QIODevice* in)
{
    // The engine reads the buffers' lengths as 16 bits.
    constexpr unsigned kChunk = 32000;
    std::vector<unsigned char> buffer(32 * 1024);
    std::vector<unsigned char> send;
    std::vector<unsigned char> items { item };
    // Asking for the input item as well lets the engine say in its answer how many bytes it wants.
    if (in)
        items.insert(items.begin(), isc_info_svc_stdin);
    for (;;) {
        FService->query(&FSt, unsigned(send.size()), send.empty() ? nullptr : send.data(), unsigned(items.size()), items.data(),
            unsigned(buffer.size()), buffer.data());
        send.clear();
        const unsigned char* p = buffer.data();
        const unsigned char* end = p + buffer.size();
        bool more = false;
        unsigned got = 0, wanted = 0;
        while (p < end && *p != isc_info_end) {
            const unsigned char tag = *p++;
            if (tag == isc_info_truncated) {
                more = true; // nothing follows in this answer
                break;
            }
            // No data yet is not the end: without this flag an empty answer would stop the loop
            // while the action still runs.
            if (tag == isc_info_data_not_ready || tag == isc_info_svc_timeout) {
                more = true;
                continue;
            }
            if (in && tag == isc_info_svc_stdin) {
                wanted = unsigned(isc_portable_integer(p, 4));
                p += 4;
                continue;
            }
            // The layout of an unknown item is unknown too, so the rest of the answer cannot be
            // read.
            if (tag != item)
                throw EDBError(QStringLiteral("The database service answered with an unexpected item %1").arg(tag));
            const unsigned length = unsigned(isc_portable_integer(p, 2));
            p += 2;
            if (length)
                sink(reinterpret_cast<const char*>(p), length);
            got += length;
            p += length;
        }
        if (wanted) {
            // A request for 100000 bytes gets at most 32000 now; the engine asks again for the
            // rest.
            const QByteArray data = in->read(qint64(std::min(wanted, kChunk)));
            send.push_back(isc_info_svc_line);
            // The length goes low byte first: 32000 is 0x7D00 and is sent as 00 7D. Input that has
            // run out still sends a block, with length 0.
            send.push_back(uchar(data.size() & 0xFF));
            send.push_back(uchar((data.size() >> 8) & 0xFF));
            send.insert(send.end(), data.begin(), data.end());
            send.push_back(isc_info_end);
            more = true;
        }
        // An answer with text is followed by another query; one with no text, no request for input
        // and no sign of more ends the action.
        if (!more && got == 0)
            return;
    }
}

} // namespace fbimpl
