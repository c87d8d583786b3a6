#pragma once
// Inserts of one text sent several rows at a time (framework/db only; the
// session writes them, TFBSession::WriteInserts).

#include "DB.Firebird.Session.h"

namespace fbimpl {

// "INSERT INTO t (columns) VALUES (?, ...)" with one bound value a mark, as
// the statement builder writes an insert of a shape.
bool IsPlainInsert(const TSQLStatement& s);
// The declared type of a block's parameter that takes a value as the
// column's own parameter does; empty for a type a block does not carry.
QString BlockParamType(const TFBColumn& c);

} // namespace fbimpl
