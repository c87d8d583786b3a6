#pragma once
// A connection lent to worker threads by the thread that owns it. A
// connection serves one thread at a time, and a transaction lives on one
// connection: work that runs on other threads but must read inside the
// owner's transaction (a pay run computing its employees on workers while
// the owner writes) asks the owner for each read, and the owner runs it
// when it is free (ServeUntil, Serve) and hands back the rows.
//
// What the workers get (Connection()) reads only: Open runs the select on the
// owner's thread and answers its rows in memory, never a cursor that would
// fetch later on the worker's thread; the columns of a table, the change
// counts and keys of a series are asked the same way. Whatever writes or
// starts a transaction is refused (a worker writing into the owner's
// transaction would write at a moment nobody chose). Once the relay is closed
// (the owner's work ended, or failed), a read waiting for the owner and every
// later one raise ECancelled.

#include <functional>
#include <memory>
#include <mutex>

#include "DB.Connection.h"

class TDBRelay {
public:
    // Made on the thread that owns the connection.
    explicit TDBRelay(IDBConnectionPtr connection);
    // Closes the relay.
    ~TDBRelay();
    TDBRelay(const TDBRelay&) = delete;
    TDBRelay& operator=(const TDBRelay&) = delete;

    // The connection for other threads (on the owner's thread, its reads run
    // at once).
    IDBConnectionPtr Connection() const;

    // On the owner's thread: runs what the workers asked for until done()
    // holds; done() is asked again after each read served and after each
    // Publish. done() runs under the relay's lock, so what it reads is
    // changed through Publish.
    void ServeUntil(const std::function<bool()>& done);
    // On the owner's thread: runs what is asked now.
    void Serve();
    // From any thread: makes a change under the relay's lock (what a
    // ServeUntil waits for), then wakes it.
    void Publish(const std::function<void()>& change);

    // No read is served any more: those waiting and those asked later raise
    // ECancelled.
    void Close();

    // Runs fn on the owner's thread and returns once it has run there,
    // raising again what it raised; runs it at once on the owner's thread.
    void Call(const std::function<void()>& fn) const;

    struct TState;

private:
    std::shared_ptr<TState> FState;
};
