/*
 * Lets other threads read through a connection that stays on its owner's thread. A worker's call
 * is queued in the shared state, the owner runs it inside Serve() or ServeUntil(), and the worker
 * waits until its result or exception is there. The owner must therefore keep serving while
 * workers use the connection. Closing the relay ends the waiting with ECancelled.
 */
#include "DB.Relay.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <thread>

#include "DB.MemDataSet.h"
#include "Task.h"

struct TDBRelay::TState {
    IDBConnectionPtr Connection;
    // The thread that constructs the relay becomes the owner, and only it may serve.
    std::thread::id Owner = std::this_thread::get_id();
    std::mutex Lock;
    // One condition carries every event: a call queued, a call done, a published change and the
    // closing. Hence notify_all throughout, since notify_one could wake a waiting worker instead
    // of the owner.
    std::condition_variable Changed;
    struct TCall {
        std::function<void()> Fn;
        std::exception_ptr Failure;
        bool Done = false;
    };
    // Shared by the queue and the waiting caller, so either may let go of a call first.
    std::deque<std::shared_ptr<TCall>> Calls;
    bool Closed = false;

    void Call(const std::function<void()>& fn)
    {
        // The owner runs the call at once, without the lock; queued, it would wait for itself.
        if (std::this_thread::get_id() == Owner) {
            fn();
            return;
        }
        const auto call = std::make_shared<TCall>();
        call->Fn = fn;
        std::unique_lock<std::mutex> lock(Lock);
        if (Closed)
            throw ECancelled();
        Calls.push_back(call);
        Changed.notify_all();
        Changed.wait(lock, [&] { return call->Done || Closed; });
        // The wait also ends on closing; a call that was finished by then still returns its
        // result.
        if (!call->Done)
            throw ECancelled();
        if (call->Failure)
            std::rethrow_exception(call->Failure);
    }

    // Runs the queued calls; the lock is held on entry and on return.
    void RunQueued(std::unique_lock<std::mutex>& lock)
    {
        while (!Calls.empty()) {
            const std::shared_ptr<TCall> call = Calls.front();
            Calls.pop_front();
            // Fn runs without the lock, so other workers can queue calls during a long read; the
            // loop then picks those up too.
            lock.unlock();
            try {
                call->Fn();
            } catch (...) {
                // Kept for the caller, which rethrows it on its own thread; the owner's serving
                // loop goes on.
                call->Failure = std::current_exception();
            }
            lock.lock();
            call->Done = true;
            Changed.notify_all();
        }
    }
};

namespace {

// The connection the workers read through: every read runs on the owner's
// thread and comes back as rows in memory.
class TDBRelayConnection final : public TInterfacedObject, public virtual IDBConnection {
public:
    explicit TDBRelayConnection(std::shared_ptr<TDBRelay::TState> state)
        : FState(std::move(state))
        , FName(FState->Connection->DatabaseName())
    {
    }

    QString DatabaseName() const override { return FName; }
    bool Connected() const override
    {
        bool connected = false;
        FState->Call([&] { connected = FState->Connection->Connected(); });
        return connected;
    }
    void Close() override { Refuse(); }
    IDBTransactionPtr StartTransaction() override { Refuse(); }
    IDBTransactionPtr StartSnapshot() override { Refuse(); }
    IDBTransactionPtr StartNoWait() override { Refuse(); }
    bool InTransaction() const override
    {
        bool in = false;
        FState->Call([&] { in = FState->Connection->InTransaction(); });
        return in;
    }
    IDBStatementPtr Prepare(const QString&) override { Refuse(); }
    int64_t Execute(const QString&, const TDBParams&) override { Refuse(); }
    int64_t Execute(const ISQLClausePtr&, const TDBParams&) override { Refuse(); }
    IDSPtr Open(const QString& sql, const TDBParams& params) override
    {
        return Rows([&] { return FState->Connection->Open(sql, params); });
    }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        return Rows([&] { return FState->Connection->Open(clause, params); });
    }
    void ExecuteDDL(const QString&) override { Refuse(); }
    void ExecuteDDL(const QStringList&) override { Refuse(); }
    TFieldDefs GetFieldDefs(const QString& table) override
    {
        TFieldDefs defs;
        FState->Call([&] { defs = FState->Connection->GetFieldDefs(table); });
        return defs;
    }
    std::optional<uint64_t> ChangeCount(const QString& table) override
    {
        std::optional<uint64_t> count;
        FState->Call([&] { count = FState->Connection->ChangeCount(table); });
        return count;
    }
    void ExecuteAll(const ISQLClausesPtr&) override { Refuse(); }
    // Numbers of a series are handed out through the relay too, although statements that write are
    // refused.
    int64_t NextValue(const QString& series) override
    {
        int64_t value = 0;
        FState->Call([&] { value = FState->Connection->NextValue(series); });
        return value;
    }
    int64_t Reserve(const QString& series, int count) override
    {
        int64_t first = 0;
        FState->Call([&] { first = FState->Connection->Reserve(series, count); });
        return first;
    }
    std::vector<int64_t> ReserveEach(const std::vector<std::pair<QString, int>>& blocks) override
    {
        std::vector<int64_t> first;
        FState->Call([&] { first = FState->Connection->ReserveEach(blocks); });
        return first;
    }

private:
    [[noreturn]] static void Refuse() { RaiseAssertion(QStringLiteral("A connection lent to another thread only reads"), __FILE__, __LINE__); }
    // Opens, copies and closes the cursor in one call on the owner's thread, so the worker only
    // ever touches the copy. The whole result is held in memory. If opening fails, Call() throws
    // and the copy is never used.
    template <class FOpen> IDSPtr Rows(FOpen open) const
    {
        IMemDataSetPtr rows;
        FState->Call([&] {
            const IDSPtr cursor = open();
            rows = TMemDataSet::New();
            rows->CopyFrom(*cursor);
            cursor->Close();
        });
        rows->First();
        return rows;
    }

    std::shared_ptr<TDBRelay::TState> FState;
    QString FName;
};

} // namespace

TDBRelay::TDBRelay(IDBConnectionPtr connection)
    : FState(std::make_shared<TState>())
{
    FState->Connection = std::move(connection);
}

TDBRelay::~TDBRelay()
{
    Close();
}

IDBConnectionPtr TDBRelay::Connection() const
{
    // Each connection shares the state and may outlive the relay; its calls from other threads
    // then raise ECancelled.
    return std::make_shared<TDBRelayConnection>(FState);
}

// The owner's loop: it empties the queue, asks done(), then sleeps until a call arrives or done()
// holds. done() is evaluated with the lock held, so it must not call Publish(), which takes the
// same lock. What it reads should be changed through Publish(), or the owner may not wake to see
// it.
void TDBRelay::ServeUntil(const std::function<bool()>& done)
{
    TESSALY_ASSERT(std::this_thread::get_id() == FState->Owner, "Only the thread that owns a relay's connection serves it");
    std::unique_lock<std::mutex> lock(FState->Lock);
    for (;;) {
        FState->RunQueued(lock);
        if (done())
            return;
        FState->Changed.wait(lock, [&] { return !FState->Calls.empty() || done(); });
    }
}

// Runs what is queued and returns once the queue is empty, without waiting for more.
void TDBRelay::Serve()
{
    TESSALY_ASSERT(std::this_thread::get_id() == FState->Owner, "Only the thread that owns a relay's connection serves it");
    std::unique_lock<std::mutex> lock(FState->Lock);
    FState->RunQueued(lock);
}

void TDBRelay::Publish(const std::function<void()>& change)
{
    const std::lock_guard<std::mutex> lock(FState->Lock);
    // Changed under the lock, so the change cannot fall between the owner's test of done() and its
    // sleep, where the wake-up would be lost.
    change();
    FState->Changed.notify_all();
}

void TDBRelay::Close()
{
    const std::lock_guard<std::mutex> lock(FState->Lock);
    FState->Closed = true;
    // Calls not yet begun are dropped, and their callers wake to ECancelled.
    FState->Calls.clear();
    FState->Changed.notify_all();
}

void TDBRelay::Call(const std::function<void()>& fn) const
{
    FState->Call(fn);
}
