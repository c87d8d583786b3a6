/*
 * Lists the stored attendance transactions of a period as one "Main" dataset. Process lets the
 * base class prepare first, has the chosen employees filled in, and then reads TA_TRANS joined to
 * them and to the calendar in a single query. The date range is always applied, while the Reason
 * and Action parameters narrow the rows only when they hold something. A malformed value in either
 * list raises EDataProcessorError before the query is opened.
 */
#include "TA.Transaction.DP.h"

namespace {

// The integers of a list parameter; a value that is not a whole number is
// refused, naming the parameter.
std::vector<int64_t> TATransIntegers(TDataProcessorParams& params, const QString& name)
{
    std::vector<int64_t> values;
    for (const QString& v : params.AsCodes(name)) {
        bool ok = false;
        // toLongLong clears ok for text such as "1.5", for empty text and for a number beyond 64
        // bits, so none of them slips through as 0.
        const qlonglong n = v.toLongLong(&ok);
        if (!ok)
            throw EDataProcessorError(QStringLiteral("%1 is not a number of %2").arg(v, name));
        values.push_back(n);
    }
    return values;
}

} // namespace

TDBReach TDP_TATransaction::Reach() const
{
    return TDP_TAPeriodReport::Reach().Reads({ QStringLiteral("TA_TRANS"), QStringLiteral("TA_CALENDAR") });
}

QString TDP_TATransaction::PITypeOfAction(int action)
{
    static const char* const types[] = { "", "LV", "UL", "OT", "CC" };
    // The check guards the array index: only 0 to 4 have an entry in types.
    if (action < 0 || action > 4)
        throw EDataProcessorError(QStringLiteral("Action %1 is not a disposition of an attendance transaction").arg(action));
    return QString::fromLatin1(types[action]);
}

void TDP_TATransaction::CreateParams(TDataProcessorParams& params)
{
    TDP_TAPeriodReport::CreateParams(params);
    params.Add(QStringLiteral("Reason"), TValueList::New());
    params.Add(QStringLiteral("Action"), TValueList::New());
}

void TDP_TATransaction::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TAPeriodReport::Process(broker, connection);
    // The query below joins T_Emp, so this has to run before it is opened.
    FillSelectedEmployees(connection);

    auto select = TSQLSelectClause::New();
    for (const char* f : { "A.Employee", "B.Name", "B.Branch", "B.HRGroup", "B.Department", "B.Category", "B.Project", "B.Job", "B.Task",
             "A.TransDate", "A.PostDate", "C.Session", "A.TransType", "A.StartTime", "A.EndTime", "A.Duration", "A.BreakTime",
             "A.Allowable", "A.AdjAllowable", "A.PIType", "A.PICode", "A.Remark" })
        select->AddField(QString::fromLatin1(f));
    // Both joins are inner: a transaction is left out when its employee is not in T_Emp or its
    // CalKey matches no calendar row.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("TA_TRANS A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), QStringLiteral("B.Code"))),
        std::make_shared<TSQLTableClause>(QStringLiteral("TA_CALENDAR C")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.CalKey"), QStringLiteral("C.AutoKey"))));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.TransDate"), TValueDate::New(DateFrom()), TValueDate::New(DateTo())));
    const std::vector<int64_t> reasons = TATransIntegers(GetParams(), QStringLiteral("Reason"));
    if (!reasons.empty())
        where->Add(std::make_shared<TSQLINPredicate>(QStringLiteral("A.TransType"), reasons));
    const std::vector<int64_t> actions = TATransIntegers(GetParams(), QStringLiteral("Action"));
    if (!actions.empty()) {
        QStringList types;
        // A code outside int becomes -1, which PITypeOfAction refuses. A plain cast could wrap it
        // into a valid code: 4294967297 would turn into 1 and select "LV".
        for (const int64_t a : actions)
            types << PITypeOfAction(a < INT_MIN || a > INT_MAX ? -1 : int(a));
        // Overtime the clock-log processor made is stored without a
        // disposition (null); it is as unassigned as an empty one.
        where->Add(std::make_shared<TSQLINPredicate>(QStringLiteral("COALESCE(A.PIType, '')"), types));
    }
    select->SetWhere(where);
    select->AddOrderBy(QStringLiteral("A.Employee")).AddOrderBy(QStringLiteral("A.TransDate")).AddOrderBy(QStringLiteral("A.TransType"));

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IDSPtr rows = connection->Open(select);
    main->CopyFrom(*rows);
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
}
