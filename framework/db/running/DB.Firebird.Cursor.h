#pragma once
// An open select of the Firebird connection, read through a dataset and
// its fields (framework/db only).

#include "DB.Firebird.Session.h"

namespace fbimpl {

// The state of an open select, shared by its dataset and its fields.
class TFBCursor {
public:
    std::shared_ptr<TFBSession> Session;
    std::shared_ptr<TFBPrepared> Prepared;
    TDBParams Params;
    ITransaction* Tra = nullptr;
    bool OwnsTra = false;
    IResultSet* Rs = nullptr;
    std::vector<unsigned char> Buf;
    bool Holds = false;
    bool HasRow = false;
    bool Moved = false;
    bool Empty = true;

    ~TFBCursor() { Close(); }

    void Open();
    void Fetch();
    void EndTransaction(bool commit);
    void Close();
    // Lets its handles go without a call to the server (its link is gone).
    void Abandon();
    const unsigned char* Row() const;
};

// The rows of p, read in the caller's transaction or in one of their own.
IDSPtr OpenDataSet(const std::shared_ptr<TFBSession>& s, const std::shared_ptr<TFBPrepared>& p, const TDBParams& params);
// Executes p in the caller's transaction, or in one of its own committed
// after it.
int64_t ExecutePrepared(TFBSession& s, TFBPrepared& p, const TDBParams& params);
// A statement that defines, changes or drops a table or view (a view made
// through Execute, say): what the connection knows of columns is stale after it.
bool IsDefinition(const QString& sql);

} // namespace fbimpl
