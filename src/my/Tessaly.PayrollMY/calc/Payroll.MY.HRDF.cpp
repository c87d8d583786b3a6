#include "Payroll.MY.HRDF.h"

#include <map>
#include <utility>

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "Payroll.MY.HRDF.UI.h"

THRDFCalculator::THRDFCalculator(const Exact& aRate, int aPrecision, int aScale)
    : FRate(aRate), FPrecision(aPrecision), FScale(aScale)
{
    if (aScale < 0 || aScale > 4 || aPrecision <= aScale)
        throw EArgumentOutOfRange(QStringLiteral("An HRDF levy cannot be held with precision %1 and scale %2").arg(aPrecision).arg(aScale));
}

Currency THRDFCalculator::Levy(Currency aRemuneration) const
{
    const Currency levy = (Exact(aRemuneration) * FRate).ToCurrency(FScale, TRoundingMode::TowardZero);
    Exact limit = 1;
    for (int i = 0; i < FPrecision - FScale; ++i)
        limit *= 10;
    if (Exact(levy).Abs() >= limit)
        throw EOverflow(QStringLiteral("HRDF levy %1 does not fit its column").arg(levy.ToString()));
    return levy;
}

void THRDFCalculator::Calculate(const std::vector<THRDFItem*>& aItems) const
{
    for (THRDFItem* item : aItems)
        if (item->Citizen())
            item->SetAmount(Levy(item->Remuneration()));
}

namespace {

using THRDFKey = std::pair<int64_t, QString>;

// Keys of count consecutive values from a series, handed out in order; the
// block may not be overrun.
class THRDFKeyBlock {
public:
    THRDFKeyBlock(IDBConnection& aConn, const QString& aSeries, int aCount)
        : FNext(aCount > 0 ? aConn.Reserve(aSeries, aCount) : 0), FLast(FNext + aCount - 1)
    {
    }
    int64_t Take()
    {
        TESSALY_ASSERT(FNext <= FLast, "HRDF key block overrun");
        return FNext++;
    }

private:
    int64_t FNext;
    int64_t FLast;
};

struct THRDFRow {
    int64_t PRKey;
    const THRDFItem* Item;
    Currency Wages;
};

} // namespace

namespace {

// The calculator of the rate (in percent), cut to the scale of the column
// the levy is stored in.
THRDFCalculator HRDFCalculatorOf(const IDBConnectionPtr& aConn, const TBcd& aRate)
{
    int precision = 18, scale = 2;
    for (const TFieldDef& def : aConn->GetFieldDefs(QStringLiteral("PT_TRANS")))
        if (def.Name.compare(QLatin1String("Amount"), Qt::CaseInsensitive) == 0) {
            precision = def.Precision;
            scale = def.Scale;
        }
    return THRDFCalculator(Exact(aRate) * Exact::Ratio(1, 100), precision, scale);
}

// Who was paid in the month, one item per net-pay row of each run, with his
// HRDF wages and levy; of the employees the connection reads.
std::map<THRDFKey, THRDFItem> HRDFMonthItems(const IDBConnectionPtr& aConn, int aYear, int aMonth, const THRDFCalculator& aCalculator)
{
    const TDBParams period { aYear, aMonth };
    // The citizen test is on the stored code as it stands ("MY" only).
    std::map<THRDFKey, THRDFItem> items;
    for (const IDSPtr ds = aConn->Open(QStringLiteral("SELECT A.PRKey, B.Employee, B.Project, B.Job, B.Task, C.Nationality "
                                                      "FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                                      "JOIN HR_EMP C ON B.Employee = C.Code "
                                                      "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType = 'NP'"),
             period);
         !ds->Eof(); ds->Next()) {
        const QString employee = ds->Field(1)->AsString();
        items.try_emplace(THRDFKey(ds->Field(0)->AsInt64(), employee), employee, ds->Field(2)->AsString(), ds->Field(3)->AsString(),
            ds->Field(4)->AsString(), ds->Field(5)->AsString() == QLatin1String("MY"));
    }

    // The HRDF wages of each employee and run: only the rows carrying the
    // HRDF bit are summed (the levy's own rows carry none). Filtering them
    // before the grouping keeps the sort to those few rows instead of every
    // row of the month, which made this the dearest step of the levy.
    // Someone paid in a run without such a row has wages of 0 and still
    // gets his pair.
    for (const IDSPtr ds = aConn->Open(QStringLiteral("SELECT A.PRKey, B.Employee, SUM(B.Amount) "
                                                      "FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                                      "WHERE A.PayYear = ? AND A.PayMonth = ? AND BIN_AND(B.ContribAttr, 16) <> 0 "
                                                      "GROUP BY A.PRKey, B.Employee"),
             period);
         !ds->Eof(); ds->Next()) {
        const auto found = items.find(THRDFKey(ds->Field(0)->AsInt64(), ds->Field(1)->AsString()));
        if (found != items.end() && !ds->Field(2)->IsNull())
            found->second.SetRemuneration(ds->Field(2)->AsCurrency());
    }
    for (auto& [key, item] : items)
        aCalculator.Calculate({ &item });
    return items;
}

} // namespace

bool THRDFSubProcessor::Process(const IDBConnectionPtr& aConn, int64_t aAutoKey, int aYear, int aMonth, const TBcd& aRate)
{
    const IDBTransactionPtr transaction = aConn->StartTransaction();
    // Taking the row first makes a pay run of the month that has not yet
    // committed, or a second computation, wait or fail here rather than meet
    // half a month. A month no longer pending is not ours to rewrite.
    if (aConn->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = Status WHERE AutoKey = ? AND Status = 1"), { aAutoKey }) == 0) {
        transaction->Commit();
        return false;
    }

    // The month's old pairs, run by run: a run's key finds its rows through
    // the (PRKey, Employee) index, where a sub-select of the month's runs
    // was tried against every WH and HR row the company ever wrote.
    std::vector<int64_t> runs;
    for (const IDSPtr ds = aConn->Open(QStringLiteral("SELECT PRKey FROM PT_PROCESS WHERE PayYear = ? AND PayMonth = ?"), { aYear, aMonth }); !ds->Eof();
         ds->Next())
        runs.push_back(ds->Field(0)->AsInt64());
    if (!runs.empty()) {
        const IDBStatementPtr erase = aConn->Prepare(QStringLiteral("DELETE FROM PT_TRANS WHERE PRKey = ? AND PIType IN ('WH', 'HR')"));
        for (const int64_t run : runs)
            erase->Execute({ run });
    }

    // Keys are given in order of run and employee code.
    const std::map<THRDFKey, THRDFItem> items = HRDFMonthItems(aConn, aYear, aMonth, HRDFCalculatorOf(aConn, aRate));
    std::vector<THRDFRow> rows;
    rows.reserve(items.size());
    for (const auto& [key, item] : items)
        rows.push_back({ key.first, &item, item.Remuneration() });

    const int count = static_cast<int>(rows.size());
    THRDFKeyBlock whKeys(*aConn, QStringLiteral("PT_TRANS_WH"), count);
    THRDFKeyBlock hrKeys(*aConn, QStringLiteral("PT_TRANS_HR"), count);
    THRDFKeyBlock autoKeys(*aConn, QStringLiteral("PT_TRANS"), count * 2);
    if (count > 0) {
        const IDBStatementPtr insert = aConn->Prepare(QStringLiteral(
            "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
        for (const bool levy : { false, true })
            for (const THRDFRow& r : rows) {
                const int64_t autoKey = autoKeys.Take();
                insert->Execute({ autoKey, r.PRKey, levy ? hrKeys.Take() : whKeys.Take(),
                    levy ? QStringLiteral("HR") : QStringLiteral("WH"), r.Item->Employee(), r.Item->Project(), r.Item->Job(),
                    r.Item->Task(), levy ? r.Item->Amount() : r.Wages });
            }
    }

    aConn->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 0 WHERE AutoKey = ?"), { aAutoKey });
    transaction->Commit();
    return true;
}

std::vector<THRDFPendingLine> PendingHRDFLevy(const IDBConnectionPtr& aConn, int aYear, int aMonth, const TBcd& aRate)
{
    std::vector<THRDFPendingLine> lines;
    for (const auto& [key, item] : HRDFMonthItems(aConn, aYear, aMonth, HRDFCalculatorOf(aConn, aRate)))
        lines.push_back({ key.first, item.Employee(), item.Remuneration(), item.Amount(), item.Project(), item.Job(), item.Task() });
    return lines;
}

namespace {

THRDFProcessorFactory::TCreate& RegisteredHRDFProcessor()
{
    static THRDFProcessorFactory::TCreate create;
    return create;
}

} // namespace

void THRDFProcessorFactory::Register(TCreate aCreate)
{
    TESSALY_ASSERT(!RegisteredHRDFProcessor(), "An HRDF processor class is already registered");
    RegisteredHRDFProcessor() = std::move(aCreate);
}

void THRDFProcessorFactory::UnRegister()
{
    RegisteredHRDFProcessor() = nullptr;
}

THRDFProcessorPtr THRDFProcessorFactory::New()
{
    if (!RegisteredHRDFProcessor())
        return std::make_unique<THRDFProcessorUI>();
    return RegisteredHRDFProcessor()();
}

void RunHRDFLevyStep(THRDFProcessor& aProcessor, const IDBConnectionPtr& aConn,
    const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& aStep)
{
    constexpr int kPasses = 3;
    for (int pass = 1;; ++pass) {
        try {
            aStep(aProcessor, aConn);
            return;
        } catch (const EDBError& e) {
            if (!e.IsLockConflict() || pass == kPasses)
                throw;
        }
    }
}

IDSPtr OpenHRDFSummary(const IDBConnectionPtr& aConn)
{
    return aConn->Open(QStringLiteral("WITH RESULTSET AS (\n"
                                      "SELECT A.PayMonth, A.PayYear, B.Employee,\n"
                                      "SUM(CASE B.PIType WHEN ? THEN B.Amount ELSE 0 END) AS HRDF,\n"
                                      "SUM(CASE B.PIType WHEN ? THEN B.Amount ELSE 0 END) AS Remuneration\n"
                                      "FROM PT_PROCESS A\n"
                                      "INNER JOIN PT_TRANS B ON (A.PRKey=B.PRKey)\n"
                                      "WHERE B.PIType IN (?, ?)\n"
                                      "GROUP BY A.PayMonth, A.PayYear, B.Employee\n"
                                      ")\n"
                                      "SELECT B.AutoKey, B.PayMonth, B.PayYear, B.Rate,\n"
                                      "COUNT(CASE WHEN A.HRDF<>0 THEN A.Employee ELSE NULL END) AS Headcount,\n"
                                      "SUM(CASE WHEN A.HRDF<>0 THEN A.HRDF ELSE 0 END) AS HRDF,\n"
                                      "SUM(CASE WHEN A.HRDF<>0 THEN A.Remuneration ELSE 0 END) AS Remuneration\n"
                                      "FROM RESULTSET A\n"
                                      "INNER JOIN PT_HRDF B ON (A.PayMonth=B.PayMonth AND A.PayYear=B.PayYear)\n"
                                      "GROUP BY B.AutoKey, B.PayMonth, B.PayYear, B.Rate\n"
                                      "ORDER BY B.PayYear DESC, B.PayMonth DESC"),
        { TVariant(QStringLiteral("HR")), TVariant(QStringLiteral("WH")), TVariant(QStringLiteral("HR")), TVariant(QStringLiteral("WH")) });
}

IDSPtr OpenHRDFSummary(const IDataSnapBroker& broker)
{
    return OpenHRDFSummary(DataSnapReadConnection(broker));
}
