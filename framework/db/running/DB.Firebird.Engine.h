#pragma once
// The internals of the Firebird connection, which only framework/db
// includes: the engine's entry, its errors in this system's words, the
// layout of a value in a message, the transactions' parameters.

#include <QtCore/QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <ibase.h>
#include <firebird/Interface.h>

#include "DB.Connection.h"
#include "Int128.h"

namespace fbimpl {

using namespace Firebird;

constexpr unsigned kDialect = 3;
// Firebird counts days from 17 November 1858; TDateTime from 30 December 1899.
constexpr int64_t kDateOffset = 15018;
constexpr int kCacheLimit = 256;

IMaster* Master();
IUtil* Util();
EDBError ToError(const FbException& e, const QString& context = QString());

// Runs fn, turning a Firebird failure into EDBError.
template <class Fn>
auto Guard(Fn&& fn, const QString& context = QString()) -> decltype(fn())
{
    try {
        return fn();
    } catch (const FbException& e) {
        throw ToError(e, context);
    }
}

int BytesPerChar(unsigned charSet);
int64_t Pow10(int n);
int128_t Pow10x(int n);

// Layout of one value in a message, and what it is.
struct TFBColumn {
    unsigned Type = 0;
    int SubType = 0;
    unsigned Length = 0;
    unsigned CharSet = 0;
    int Scale = 0;
    unsigned Offset = 0;
    unsigned NullOffset = 0;
    TFieldDef Def;
    // Of a parameter: the column it goes into or is compared with ("TABLE.COLUMN",
    // empty when it is none), and the digits the column declares (0 when
    // only the storage type limits it).
    QString Column;
    int Precision = 0;
};

// A column as the catalogue declares it.
struct TFBColumnDecl {
    int Type = 0; // RDB$FIELD_TYPE
    int SubType = 0;
    int Scale = 0;
    int Precision = 0;
};
using TFBRelationColumns = std::unordered_map<QString, TFBColumnDecl>;

// The parameter of message type sqlType (and scale) can be the column.
bool SameType(unsigned sqlType, int scale, const TFBColumnDecl& d);
TFieldDef DefOf(unsigned type, int subType, int scale, unsigned length, unsigned charSet, bool nullable, const QString& name);
std::vector<TFBColumn> ColumnsOf(ThrowStatusWrapper* st, IMessageMetadata* meta);

// The parameters of a transaction: writing (read committed), writing in one
// snapshot, writing without waiting for a held row, and reading.
const std::vector<unsigned char>& WriteTpb();
const std::vector<unsigned char>& SnapshotTpb();
const std::vector<unsigned char>& NoWaitTpb();
const std::vector<unsigned char>& ReadTpb();

} // namespace fbimpl
