/*
 * Gathers the test work table kinds in one list, which each kind receives as it is constructed and
 * DPTestWorkTables hands out read-only.
 */
#include "DP.Test.WorkTables.h"

namespace {

TWorkTableList& DPTestList()
{
    // Built on first call, so it exists before the namespace-scope kinds below that use it during
    // static initialization.
    static TWorkTableList list;
    return list;
}

int DPTestCodeSize(const IDBConnectionPtr& c)
{
    // The name is compared in upper case, as Firebird stores the unquoted Code; without such a
    // column the size is 1.
    for (const TFieldDef& d : c->GetFieldDefs(QStringLiteral("HR_EMP")))
        if (d.Name == u"CODE")
            return d.Size;
    return 1;
}

} // namespace

const TWorkTableList& DPTestWorkTables()
{
    return DPTestList();
}

const TWorkTableKind kDPTestCodeKeys { DPTestList(), "DP_KEYS_CODE", "Code",
    [](TWorkTableDef& t, const IDBConnectionPtr& c) { t.AddString(QStringLiteral("Code"), DPTestCodeSize(c), true).SetPrimaryKey({ QStringLiteral("Code") }); },
    4 };
const TWorkTableKind kDPTestRunKeys { DPTestList(), "DP_KEYS_PRKEY", "PRKey",
    [](TWorkTableDef& t, const IDBConnectionPtr&) { t.AddInt64(QStringLiteral("PRKey"), true).SetPrimaryKey({ QStringLiteral("PRKey") }); }, 2 };
const TWorkTableKind kDPTestCodes { DPTestList(), "DP_CODES",
    [](TWorkTableDef& t, const IDBConnectionPtr& c) { t.AddString(QStringLiteral("Code"), DPTestCodeSize(c)); } };
const TWorkTableKind kDPTestNames { DPTestList(), "DP_NAMES", [](TWorkTableDef& t, const IDBConnectionPtr&) { t.AddString(QStringLiteral("Name"), 100); } };
