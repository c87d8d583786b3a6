/*
 * Lists pay-item entries without a matching PT_TRANS row by building one select per kind and
 * joining them with UNION ALL into "Main". Reach and Process both loop over Kinds(), so a subclass
 * that narrows it narrows the declared reads and the query together. FillEmp must run before the
 * query is opened, because each select joins the employee table. The selects share one parameter
 * list, whose values have to follow the order of the question marks.
 */
#include "PendingPayrollListing.DP.h"

TDBReach TDP_PendingPayrollListing::Reach() const
{
    return [this] {
        TDBReach reach = TDP_PayrollSelection::Reach().Reads({ QStringLiteral("PT_TRANS") });
        for (const auto& [kind, seq] : Kinds())
            reach.Reads({ QLatin1String(kind.Source) });
        return reach;
    }();
}

const TPendingKind& TDP_PendingPayrollListing::KindOf(const char* piType)
{
    if (const TPendingKind* k = TPendingKinds::Find(QLatin1String(piType)))
        return *k;
    throw EDataProcessorError(QStringLiteral("No pending listing of %1").arg(QLatin1String(piType)));
}

std::vector<std::pair<TPendingKind, int>> TDP_PendingPayrollListing::Kinds() const
{
    std::vector<std::pair<TPendingKind, int>> kinds;
    // The numbers follow the order of TPendingKinds::All(), so reordering that table changes
    // "PISeq" in "Main".
    int seq = 0;
    for (const auto& k : TPendingKinds::All())
        kinds.emplace_back(k, ++seq);
    return kinds;
}

void TDP_PendingPayrollListing::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollSelection::CreateParams(params);
    params.Add(QStringLiteral("SelectDate"), TValueBoolean::New(false))
        .Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime()))
        .Add(QStringLiteral("DateTo"), TValueDate::New(TDateTime()));
    AddSelectionParams(params);
    params.Add(QStringLiteral("SortBy"), TValueString::New()).Add(QStringLiteral("ReportType"), TValueString::New());
}

void TDP_PendingPayrollListing::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::DefineTables(broker, connection);
    DefineSelectionTables(connection);
}

QString TDP_PendingPayrollListing::GetTitle()
{
    const TDataProcessorParams& p = GetParams();
    if (!p.AsBoolean(QStringLiteral("SelectDate")))
        return QString();
    return QStringLiteral("%1 till %2").arg(DPShortDate(p.AsDate(QStringLiteral("DateFrom"))), DPShortDate(p.AsDate(QStringLiteral("DateTo"))));
}

// An entry is pending when the LEFT JOIN to PT_TRANS finds no partner. The item type has to be
// compared in the ON clause: in the WHERE clause it would reject the very rows without a partner.
QString TDP_PendingPayrollListing::NewSelectClause(const TPendingKind& kind, int seq, TDBParams& params)
{
    const QString piType = QLatin1String(kind.PIType);
    // An AD entry stored as -150.00 comes out as 150.00; the other kinds keep their stored sign.
    const bool deduct = piType == QLatin1String("AD");
    // The literals are typed so that every kind's select, alone or in the
    // union, gives "Main" the same fields.
    QString sql = QStringLiteral("SELECT CAST(? AS CHAR(2)) AS PIType, CAST(? AS INTEGER) AS PISeq, A.TransKey, A.EntryDate, A.TransDate, "
                                 "A.PostDate, A.Employee, B.Name, B.Branch, B.Department, B.HRGroup, B.Category, A.Project, A.Job, A.Task, %1 AS Code, "
                                 "A.Description, %2 AS WorkUnit, %3 AS Amount, %4 AS ContribAttr "
                                 "FROM %5 A JOIN %6 B ON A.Employee = B.Code "
                                 "LEFT JOIN PT_TRANS C ON A.TransKey = C.TransKey AND C.PIType = ? "
                                 "WHERE C.TransKey IS NULL")
                      .arg(kind.Code ? QStringLiteral("A.Code") : QStringLiteral("CAST(NULL AS VARCHAR(20))"),
                          kind.WorkUnit ? QStringLiteral("A.WorkUnit") : QStringLiteral("CAST(NULL AS DECIMAL(18, 8))"),
                          deduct ? QStringLiteral("CAST(A.Amount * -1 AS DECIMAL(18, 2))") : QStringLiteral("CAST(A.Amount AS DECIMAL(18, 2))"),
                          kind.ContribAttr ? QStringLiteral("A.ContribAttr") : QStringLiteral("CAST(0 AS INTEGER)"), QLatin1String(kind.Source), T_Emp);
    // Type and sequence fill the select list, the second type fills the join. Values for dates and
    // sign follow as their conditions are appended; ListFilter is not handed params and so leaves
    // this order alone.
    params.Add(piType).Add(seq).Add(piType);
    const TDataProcessorParams& p = GetParams();
    if (p.AsBoolean(QStringLiteral("SelectDate"))) {
        const TDateTime from = p.AsDate(QStringLiteral("DateFrom")), to = p.AsDate(QStringLiteral("DateTo"));
        // Both bounds are inclusive, and a date whose day number is not above zero leaves its side
        // open: with "DateFrom" alone, everything posted from that day on is listed.
        if (from.Days() > 0) {
            sql += QStringLiteral(" AND A.PostDate >= ?");
            params.Add(from);
        }
        if (to.Days() > 0) {
            sql += QStringLiteral(" AND A.PostDate <= ?");
            params.Add(to);
        }
    }
    // A kind with Sign 0 takes the rows of its source whatever their sign; kinds sharing one table
    // are kept apart here.
    if (kind.Sign != 0) {
        sql += QStringLiteral(" AND A.Sign = ?");
        params.Add(kind.Sign);
    }
    return sql + ListFilter(QStringLiteral("Project"), QStringLiteral("A.Project")) + ListFilter(QStringLiteral("Job"), QStringLiteral("A.Job"))
        + ListFilter(QStringLiteral("Task"), QStringLiteral("A.Task"));
}

void TDP_PendingPayrollListing::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::Process(broker, connection);
    FillEmp(connection);

    TDBParams params;
    QStringList selects;
    for (const auto& [kind, seq] : Kinds())
        selects << NewSelectClause(kind, seq, params);
    // UNION ALL: two entries never coincide (each has its own TransKey and
    // kind), and the database need not compare every row.
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    {
        const IDSPtr rows = connection->Open(selects.join(QStringLiteral(" UNION ALL ")), params);
        main->CopyFrom(*rows);
    }
    SortBySortBy(main);

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    PublishLookups(connection);
}
