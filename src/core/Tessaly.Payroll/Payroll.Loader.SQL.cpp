/*
 * Reads a loader's arguments with uniform error messages and finds the loader for an id. The typed
 * readers go through Read, which fetches a value by position and converts it, so a failure names
 * the position and the kind expected. The catalog looks the id up among the registered packages,
 * calls the package's creation export and asks the resulting object for the loader interface.
 */
#include "Payroll.Loader.SQL.h"

#include "InterfacedClass.Catalog.h"

namespace {
const TVariant& Arg(const TLoaderArgs& args, int index)
{
    if (index < 0 || size_t(index) >= args.size())
        throw EUserError(QStringLiteral("SQL loader argument %1 is missing").arg(index));
    return args[size_t(index)];
}

template <class Fn>
auto Read(const TLoaderArgs& args, int index, const char* kind, Fn fn)
{
    // Fetched outside the try, so a missing argument keeps its own message instead of being
    // reported as the wrong kind. Positions count from zero.
    const TVariant& v = Arg(args, index);
    try {
        return fn(v);
    } catch (const Exception& e) {
        // Kind and message go in through one two-text arg call, which does not search the inserted
        // texts for place markers, so a %1 inside the message stays as it is.
        throw EUserError(QStringLiteral("SQL loader argument %1 is not %2: %3").arg(index).arg(QLatin1String(kind), e.Message()));
    }
}
} // namespace

QString LoaderArg::Text(const TLoaderArgs& args, int index)
{
    return Read(args, index, "a text", [](const TVariant& v) { return v.AsString(); });
}

int LoaderArg::Int(const TLoaderArgs& args, int index)
{
    return Read(args, index, "an integer", [](const TVariant& v) { return v.AsInteger(); });
}

int64_t LoaderArg::Int64(const TLoaderArgs& args, int index)
{
    return Read(args, index, "an integer", [](const TVariant& v) { return v.AsInt64(); });
}

TDateTime LoaderArg::Date(const TLoaderArgs& args, int index)
{
    return Read(args, index, "a date", [](const TVariant& v) { return v.AsDateTime(); });
}

QString LoaderArg::Table(const TLoaderArgs& args, int index)
{
    const QString name = Text(args, index);
    if (!IsSQLIdentifier(name))
        throw EUserError(QStringLiteral("SQL loader argument %1 is not a table name").arg(index));
    return name;
}

void TPayroll_Loader_SQL_FactoryCatalog::Register(const std::vector<QString>& ids, const QString& packageFileName)
{
    TPackageNames::Register(PackageKind::PayrollLoaderSQL, ids, packageFileName);
}

void TPayroll_Loader_SQL_FactoryCatalog::UnRegister(const std::vector<QString>& ids)
{
    TPackageNames::UnRegister(PackageKind::PayrollLoaderSQL, ids);
}

IPayroll_Loader_SQLPtr TPayroll_Loader_SQL_FactoryCatalog::New(const QString& id)
{
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::PayrollLoaderSQL, id);
    if (!addOn)
        return nullptr;
    auto fn = addOn->Package().Export<TNewIntfExport>("NewIntf");
    if (!fn)
        throw EPackageError(QStringLiteral("Package %1 has no export NewIntf").arg(addOn->Package().FileName()));
    IInterfacePtr result;
    fn(id, result);
    // An object without the loader interface also gives nothing, so Get reports it as not found,
    // just like an unregistered id.
    return Supports<IPayroll_Loader_SQL>(result);
}

IPayroll_Loader_SQLPtr TPayroll_Loader_SQL_FactoryCatalog::Get(const QString& id)
{
    if (IPayroll_Loader_SQLPtr loader = New(id))
        return loader;
    throw EUserError(QStringLiteral("SQL loader (%1) not found").arg(id));
}
