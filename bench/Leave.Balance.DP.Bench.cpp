// The leave balance report of a year ("Leave.Balance.DP") over a company of
// N employees with twenty active leave types, each employee with A leave
// applications spread over the types, beside one hand-written grouped select
// of the same figures (every employee with every active type, the year's
// entitled and brought-forward days and the days taken by posting date)
// read into memory. The applications are saved through the batch
// application binding and the entitlements made by the yearly entitlement
// run (shipped scripts on every type), as users make them. Alternately in
// one process, the order swapped every round; printed: each round's times
// and the median ratio of the processor to the select (the goal is 3 at
// most).
//
// Tessaly.Leave.Balance.DP.Bench [employees] [applications per employee]
// (defaults 10000 and 30; TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "DP.Catalog.h"
#include "Host.Names.h"
#include "Leave.BO.Intf.h"
#include "Leave.Entitlement.DB.h"
#include "Payroll.Seed.h"
#include "Script.Resource.h"
#include "Bench.Result.h"

namespace {

const TDateTime kBalanceBenchToday = TDateTime::EncodeDate(2024, 3, 15);
constexpr int kBalanceBenchTypes = 20;

double BalanceBenchMs(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

QString BalanceBenchType(int t)
{
    static const char* const shipped[] = { "AL", "MC", "UL", "T/O" };
    return t < 4 ? QLatin1String(shipped[t]) : QStringLiteral("L%1").arg(t, 2, 10, QChar(u'0'));
}

// Twenty active leave types in the default group, the shipped processor and
// policies on every one (the medical policy on MC, the annual one on the
// others) with carry-forward on AL.
void BalanceBenchSetup(TPayrollSeed& s, int employees)
{
    for (int t = 4; t < kBalanceBenchTypes; ++t) {
        s.Db->Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, Caption, IsEntitle, IsUnpaid, IsBF, RowVer) "
                                     "VALUES (?, ?, ?, 0, 1, ?, 1, 0, 0, 0)"),
            { s.Db->NextValue("LV_TYPE"), BalanceBenchType(t), QStringLiteral("Leave %1").arg(t), BalanceBenchType(t) });
        s.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (?, '----', ?, 0)"),
            { s.Db->NextValue("LV_GROUP_DTL"), BalanceBenchType(t) });
    }
    const auto script = [&](const char* name, const char* kind) {
        const QString n = QString::fromLatin1(name);
        return s.Script(n, TScriptResource::Text(n), kind);
    };
    const QString processor = script("Leave.Entitlement.Processor.pas", "LV_ENTITLE_PROCESSOR");
    const QString annual = script("Leave.Entitlement.Policy.Annual.pas", "LV_ENTITLE_POLICY");
    const QString medical = script("Leave.Entitlement.Policy.Medical.pas", "LV_ENTITLE_POLICY");
    const QString carry = script("Leave.CalcBF.pas", "LV_CALC_BF");
    s.Db->Execute(QStringLiteral("UPDATE LV_GROUP_DTL SET CalcEntitle = ?, GetEntitlePolicy = ? WHERE Code = '----'"), { processor, annual });
    s.Db->Execute(QStringLiteral("UPDATE LV_GROUP_DTL SET GetEntitlePolicy = ? WHERE Code = '----' AND LeaveType = 'MC'"), { medical });
    s.Db->Execute(QStringLiteral("UPDATE LV_GROUP_DTL SET CalcBF = ? WHERE Code = '----' AND LeaveType = 'AL'"), { carry });
    s.Db->Execute(QStringLiteral("UPDATE LV_TYPE SET IsEntitle = 1, IsActive = 1"));

    auto t = s.Db->StartTransaction();
    for (int i = 0; i < employees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E%1").arg(i, 5, 10, QChar(u'0'));
        e.JoinDate = TDateTime::EncodeDate(2010 + i % 14, 1 + i % 12, 1 + i % 28);
        s.Employee(e);
    }
    t->Commit();
}

// A applications per employee on working days of 2024, the types in turn,
// every fourth a half day; saved through the batch binding a block of
// employees at a time.
void BalanceBenchApplications(const IDataSnapBrokerPtr& broker, int employees, int perEmployee)
{
    std::vector<TDateTime> days;
    for (TDateTime d = TDateTime::EncodeDate(2024, 1, 2); int(days.size()) < perEmployee; d = d.AddDays(1))
        if (d.ToDate().dayOfWeek() <= 5)
            days.push_back(d);
    constexpr int kBlock = 100;
    for (int first = 0; first < employees; first += kBlock) {
        auto binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("LV.LeaveApp.Batch.OPF"));
        // A range without rows: nothing is read back.
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(1990, 1, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(1990, 1, 1)));
        binding->Load();
        for (int e = first; e < std::min(employees, first + kBlock); ++e)
            for (int a = 0; a < perEmployee; ++a) {
                auto row = IntfCast<IBO_LV_App_Batch>(binding->Append());
                row->SetCode(QStringLiteral("E%1").arg(e, 5, 10, QChar(u'0')));
                row->SetLeaveDate(days[size_t(a)]);
                row->SetLeaveType(BalanceBenchType((e + a) % kBalanceBenchTypes));
                row->SetLeaveDay(a % 4 == 3 ? TBcd::Parse(u"0.5") : TBcd(1));
            }
        binding->Save();
    }
}

std::pair<double, int> BalanceBenchProcessor(const IDBConnectionPtr& db)
{
    QElapsedTimer t;
    t.start();
    IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Leave.Balance.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(2024));
    dp->Execute(TDataProcessorBroker::New(db));
    const int rows = dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
    return { BalanceBenchMs(t), rows };
}

std::pair<double, int> BalanceBenchDirect(const IDBConnectionPtr& db)
{
    QElapsedTimer t;
    t.start();
    const IMemDataSetPtr ds = TMemDataSet::New(QStringLiteral("Direct"));
    auto tx = db->StartSnapshot();
    const IDSPtr rows = db->Open(
        QStringLiteral("WITH E AS (SELECT Code, LeaveType, SUM(Days) AS Days, SUM(BFDays) AS BFDays FROM LV_ENTITLE WHERE EntitleYear = ? "
                       "GROUP BY Code, LeaveType), T AS (SELECT Code, LeaveType, SUM(LeaveDay) AS Taken FROM V_LV_APP WHERE PostDate BETWEEN ? AND ? "
                       "GROUP BY Code, LeaveType) "
                       "SELECT A.Code, L.Code AS LeaveType, COALESCE(E.Days, 0) AS Entitle, COALESCE(E.BFDays, 0) AS BFDays, COALESCE(T.Taken, 0) AS Taken, "
                       "COALESCE(E.Days, 0) + COALESCE(E.BFDays, 0) - COALESCE(T.Taken, 0) AS Balance "
                       "FROM HR_EMP A CROSS JOIN LV_TYPE L LEFT OUTER JOIN E ON E.Code = A.Code AND E.LeaveType = L.Code "
                       "LEFT OUTER JOIN T ON T.Code = A.Code AND T.LeaveType = L.Code "
                       "WHERE L.IsActive = 1 AND (A.ResignDate IS NULL OR A.ResignDate >= ?)"),
        { 2024, TDateTime::EncodeDate(2024, 1, 1), TDateTime::EncodeDate(2024, 12, 31), TDateTime::EncodeDate(2024, 1, 1) });
    ds->CopyFrom(*rows);
    tx->Commit();
    return { BalanceBenchMs(t), ds->RecordCount() };
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int perEmployee = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    TAppClockOverride clock(kBalanceBenchToday);
    TPayrollSeed seed;
    QElapsedTimer setup;
    setup.start();
    BalanceBenchSetup(seed, employees);
    auto broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    BalanceBenchApplications(broker, employees, perEmployee);
    const double appsMs = BalanceBenchMs(setup);
    TLVEntitlementProcessor_DB::Process(*seed.Db, TLVEntitlementProcessor(2024, {}, true));
    std::printf("setup: %d employees, %lld applications saved through the batch binding in %.1f s, %lld entitlement rows; total %.1f s\n", employees,
        static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP"))), appsMs / 1000,
        static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_ENTITLE"))), BalanceBenchMs(setup) / 1000);
    // Loads the plug-in and warms both sides.
    BalanceBenchProcessor(seed.Db);
    BalanceBenchDirect(seed.Db);

    std::vector<double> ratios;
    bool same = true;
    for (int r = 0; r < rounds; ++r) {
        std::pair<double, int> dp, direct;
        if (r % 2 == 0) {
            dp = BalanceBenchProcessor(seed.Db);
            direct = BalanceBenchDirect(seed.Db);
        } else {
            direct = BalanceBenchDirect(seed.Db);
            dp = BalanceBenchProcessor(seed.Db);
        }
        // The processor gives a row per employee, the select one per
        // employee and type.
        same = same && dp.second * kBalanceBenchTypes == direct.second;
        ratios.push_back(dp.first / direct.first);
        std::printf("round %d: processor %.1f ms (%d rows), select %.1f ms (%d rows), ratio %.2f\n", r + 1, dp.first, dp.second, direct.first, direct.second,
            dp.first / direct.first);
    }
    std::sort(ratios.begin(), ratios.end());
    BenchResult("Leave.Balance.DP, against a grouped select", employees, ratios, 3);
    std::printf("median ratio %.2f (%.2f .. %.2f; goal 3 at most)%s\n", ratios[ratios.size() / 2], ratios.front(), ratios.back(),
        same ? "" : "; the two sides counted different rows");
    return same ? 0 : 1;
}
