#pragma once
// A service of the Firebird engine: backup, restore, properties, accounts
// (framework/db only).

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <functional>
#include <set>

#include "DB.Firebird.Engine.h"
#include "DB.Settings.h"

namespace fbimpl {

// Threads of this process, each by its id and its start time (an id may be
// taken again by a later thread).
using TFBThreads = std::set<std::pair<int64_t, QByteArray>>;

// The threads of this process now.
TFBThreads FBProcessThreads();

// A service of the engine that serves the database: in-process for a local
// file, the server's service manager for "host:path".
//
// In-process, the engine runs the service on a thread of its own, which
// reports the service's end before it has let go of the service's last
// pieces. A program that goes on to end at once (the engine then frees its
// memory) may meet that thread still in the service and crash as it exits.
// So the service is over here only once the threads its start made have
// ended.
class TFBService {
public:
    explicit TFBService(const TDBConnectionParams& params);
    ~TFBService();
    TFBService(const TFBService&) = delete;
    TFBService& operator=(const TFBService&) = delete;

    const QString& Database() const { return FDatabase; }

    void Start(IXpbBuilder* spb);

    // Starts the action with the parameters fill adds to its block, then
    // drains its output into sink, feeding it in (see Drain).
    void Run(unsigned char action, const std::function<void(ThrowStatusWrapper&, IXpbBuilder*)>& fill, unsigned char item,
        const std::function<void(const char*, unsigned)>& sink, QIODevice* in = nullptr);

    // Runs the service to its end, handing each piece of its output to sink
    // (item isc_info_svc_to_eof: the data stream; isc_info_svc_line: text).
    // With in, the service reads its input from this program: each request
    // for input (isc_info_svc_stdin) is answered from in, an empty answer at
    // its end. What the service fails with is raised by the query that
    // learns of it.
    void Drain(unsigned char item, const std::function<void(const char*, unsigned)>& sink, QIODevice* in = nullptr);

private:
    ThrowStatusWrapper FSt;
    IService* FService = nullptr;
    QString FDatabase;
    bool FInProcess = false;
    // The threads the service's start made (in-process), while they last.
    TFBThreads FStarted;
};

} // namespace fbimpl
