#pragma once
// The SQL loaders of a pay run: small objects, each found by a dotted id,
// that compose one statement reading an input of the run. A loader only
// builds its statement; the caller runs it. The loaders live in a package of
// their own, which the first request for one of its ids loads.
//
// A loader reads its arguments by position and converts each to the kind it
// needs (text, integer, 64-bit integer, date); positions beyond those it
// reads are ignored.

#include <vector>

#include "Package.h"
#include "SQL.Intf.h"
#include "Variant.h"

using TLoaderArgs = std::vector<TVariant>;

class IPayroll_Loader_SQL : public virtual IInterface {
public:
    // A new statement on every call.
    virtual ISQLClausePtr New(const TLoaderArgs& args) = 0;
};
using IPayroll_Loader_SQLPtr = std::shared_ptr<IPayroll_Loader_SQL>;

// The base of every loader.
class TPayroll_Loader_SQL : public TInterfacedObjectEx, public virtual IPayroll_Loader_SQL {
};

// The readers of a loader's arguments. An argument that is missing or cannot
// be read as the kind asked for raises EUserError naming its position;
// nothing is returned then.
namespace LoaderArg {
QString Text(const TLoaderArgs& args, int index);
int Int(const TLoaderArgs& args, int index);
int64_t Int64(const TLoaderArgs& args, int index);
TDateTime Date(const TLoaderArgs& args, int index);
// A table name handed in (the run's temporary tables): a plain SQL
// identifier, so no text of the caller ever reaches the statement.
QString Table(const TLoaderArgs& args, int index);
} // namespace LoaderArg

namespace PackageKind {
inline const QString PayrollLoaderSQL = QStringLiteral("Payroll.Loader.SQL");
} // namespace PackageKind

// Which package serves each loader id (the host side), and the loader of an
// id. The loader package answers through its plain export "NewIntf".
class TPayroll_Loader_SQL_FactoryCatalog {
public:
    static void Register(const std::vector<QString>& ids, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& ids);
    // Nothing for an id that no one registered; no package is loaded then.
    static IPayroll_Loader_SQLPtr New(const QString& id);
    // As New, but an unknown id raises "SQL loader (%s) not found".
    static IPayroll_Loader_SQLPtr Get(const QString& id);
};
