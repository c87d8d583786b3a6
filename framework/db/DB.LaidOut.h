#pragma once
// Rows of one plain insert ("INSERT INTO t (...) VALUES (?, ...)", every value
// bound) laid out beforehand as the engine takes them: threads that compute
// rows lay them out (Encode, from any thread, while the connection's owner
// works), packed to the bytes their values take (a message holds every text
// column at its full width), and the owner unpacks each into a message,
// patches in the keys and executes it, so its work per row is that of a
// prepared insert run with a filled message. A connection offers it by being
// an IDBLaidOutInserts too.

#include "DB.Intf.h"

class IDBInsertLayout {
public:
    virtual ~IDBInsertLayout() = default;
    virtual const QString& Text() const = 0;
    // The table the rows go into.
    virtual const QString& Table() const = 0;
    // Bytes of a row's message, a multiple of 8; a message starts at a
    // multiple of 8.
    virtual size_t Length() const = 0;
    // The mark of a column (without regard to case); -1 when none is.
    virtual int Mark(const QString& column) const = 0;
    // The row's values, in the order of the marks, packed at the end of
    // packed; false when a value is refused (left to the statement itself to
    // refuse), packed then as it was.
    virtual bool Encode(const std::vector<TVariant>& values, std::vector<unsigned char>& packed) const = 0;
    // A packed row into a message; answers the bytes the packed row took.
    virtual size_t Unpack(const unsigned char* packed, unsigned char* message) const = 0;
    // An integer key into the mark's place; a key the column cannot take
    // raises EDBError.
    virtual void SetKey(unsigned char* message, int mark, int64_t key) const = 0;
};
using IDBInsertLayoutPtr = std::shared_ptr<const IDBInsertLayout>;

class IDBLaidOutInserts : public virtual IInterface {
public:
    // The layout of a plain insert of the row's text, on the owner's thread;
    // nothing where a message cannot carry a column (a blob, a fixed text).
    virtual IDBInsertLayoutPtr InsertLayout(const TSQLStatement& row) = 0;
    // Rows laid out by a layout of this connection, in order, in the
    // caller's transaction (without one, in a transaction of their own);
    // through a server, a run of them goes in the blocks its statements
    // would go in, a round trip a block.
    virtual void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count) = 0;
};
using IDBLaidOutInsertsPtr = std::shared_ptr<IDBLaidOutInserts>;
