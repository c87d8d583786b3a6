/*
 * Fills three in-memory datasets: one employee's applications, those of all employees, and a
 * year's balance per leave type. For each, DefineFieldDefs declares the fields, and DefineData
 * takes its inputs from the dataset's parameters, runs the queries and appends the rows. For the
 * two application lists one column array drives the field definitions, the select list and the row
 * copy, which keeps their order in step. The entitlement summary and the balance share the same
 * two queries, for the group's types and the year's entitlements.
 */
#include "Leave.DA.App.h"

namespace {

// The row version goes with the rows: a save is of the version read.
const char* const kLeaveAppColumns[] = { "DocKey", "LeaveDate", "PostDate", "LeaveType", "Description", "LeaveDay", "TimeInMinute", "SourceKey",
    "Attachments", "RowVer" };
// Code is carried here because the rows belong to different employees; the list of one employee
// has it as a parameter instead.
const char* const kLeaveAppBatchColumns[] = { "DocKey", "Code", "LeaveDate", "PostDate", "LeaveType", "Description", "LeaveDay", "TimeInMinute",
    "SourceKey", "Attachments", "RowVer" };

// A parameter that was not passed reads as null, so callers need only one test for both cases.
TVariant LeaveParam(const IMemDataSetPtr& dataSet, const char* name)
{
    const TVariant* v = dataSet->Params().Find(QString::fromLatin1(name));
    return v ? *v : TVariant();
}

// A bound of a range of dates as a whole day (the columns are dates), so a
// range ending at any time of its last day includes that day.
TVariant LeaveWholeDay(const TVariant& v)
{
    // For example, 31 March 17:30 becomes 31 March 00:00. Null passes through unchanged.
    return v.IsNull() ? v : TVariant(TDateTime::FromDate(v.AsDateTime().ToDate()));
}

// LV_APP's own definitions of the columns, in the order given.
void LeaveAppFields(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet, const char* const* columns, size_t count, bool required)
{
    const TFieldDefs table = connection->GetFieldDefs(QStringLiteral("LV_APP"));
    for (size_t i = 0; i < count; ++i) {
        // The field takes the array's spelling, whatever case the database reports, and a name the
        // table does not have is passed over without an error.
        const QString name = QString::fromLatin1(columns[i]);
        for (const auto& def : table)
            if (def.Name.compare(name, Qt::CaseInsensitive) == 0) {
                TFieldDef d = def;
                d.Name = name;
                // With required false, a field may stay empty in the dataset even where the table
                // demands a value; otherwise the table's own rule is kept.
                if (!required)
                    d.Required = false;
                dataSet->AddField(d);
            }
    }
    // This field is in neither column array, so LeaveAppCopyRows leaves it unset.
    TFieldDef time;
    time.Name = QStringLiteral("LeaveDayAsTime");
    time.DataType = TFieldType::Time;
    dataSet->AddField(time);
}

// Values are read by position and written by name, so the query must select exactly these columns
// in this order. The rows are read to their end and cannot be used again from that cursor.
void LeaveAppCopyRows(const IDSPtr& rows, const IMemDataSetPtr& dataSet, const char* const* columns, size_t count)
{
    for (; !rows->Eof(); rows->Next()) {
        dataSet->Append();
        for (size_t i = 0; i < count; ++i)
            dataSet->SetValue(QString::fromLatin1(columns[i]), rows->Field(int(i))->AsVariant());
        dataSet->Post();
    }
}

// Compares a column with a value, where LeaveOn compares two columns for a join.
ISQLClausePtr LeaveEq(const QString& column, const TVariant& value)
{
    return std::make_shared<TSQLEqualsPredicate>(column, SQLParam(value));
}

ISQLClausePtr LeaveOn(const char* left, const char* right)
{
    return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(left), TSQLOperand(QString::fromLatin1(right)));
}

// The active entitled leave types of the employee's leave group, by code.
IDSPtr LeaveGroupTypes(const IDBConnectionPtr& connection, const TVariant& employee)
{
    auto s = TSQLSelectClause::New();
    s->AddField("D.Code");
    // All joins are inner: an employee without a group, or a group without lines, gives no rows
    // rather than a row of nulls.
    ISQLClausePtr from = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLViewClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP B")), LeaveOn("A.LeaveGroup", "B.Code"));
    from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL C")), LeaveOn("B.Code", "C.Code"));
    from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE D")), LeaveOn("C.LeaveType", "D.Code"));
    s->AddFrom(from);
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        LeaveEq(QStringLiteral("A.Code"), employee),
        LeaveEq(QStringLiteral("D.IsEntitle"), TVariant(1)),
        LeaveEq(QStringLiteral("D.IsActive"), TVariant(1)),
    }));
    s->AddOrderBy(QStringLiteral("D.Code"));
    return connection->Open(s);
}

// The employee's entitlement rows of the year, by leave type.
IDSPtr LeaveEntitlements(const IDBConnectionPtr& connection, const TVariant& employee, int year)
{
    auto s = TSQLSelectClause::New();
    // Callers read by position: 0 is the type, 1 the days brought forward, 2 the days entitled.
    // Changing this order swaps their figures.
    s->AddField("LeaveType").AddField("BFDays").AddField("Days").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_ENTITLE")));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        LeaveEq(QStringLiteral("Code"), employee),
        LeaveEq(QStringLiteral("EntitleYear"), TVariant(year)),
    }));
    s->AddOrderBy(QStringLiteral("LeaveType"));
    return connection->Open(s);
}

// A null amount counts as 0, so sums and differences need no null checks.
TBcd LeaveDays(const IDSPtr& rows, int field)
{
    const auto f = rows->Field(field);
    return f->IsNull() ? TBcd() : f->AsBcd();
}

} // namespace

// --- Applications of one employee ----------------------------------------

void TDI_LeaveApp_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    LeaveAppFields(connection, dataSet, kLeaveAppColumns, std::size(kLeaveAppColumns), false);
}

void TDI_LeaveApp_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TVariant employee = LeaveParam(dataSet, "Code");
    const TVariant from = LeaveParam(dataSet, "DateFrom"), to = LeaveParam(dataSet, "DateTo");
    // The summary covers one year only: a range from 20 December 2024 to 10 January 2025 shows the
    // entitlements of 2024. Without a DateFrom the year is 0.
    const int year = from.IsNull() ? 0 : from.AsDateTime().ToDate().year();

    std::map<QString, std::pair<TBcd, TBcd>> entitled; // type: days, brought forward
    for (auto rows = LeaveEntitlements(connection, employee, year); !rows->Eof(); rows->Next())
        entitled[rows->Field(0)->AsString()] = { LeaveDays(rows, 2), LeaveDays(rows, 1) };
    QStringList days, bf;
    // The group decides which types are listed. With types AL and MC and a single entitlement row
    // of AL, 14 days and 2 brought forward, Entitle pairs AL with 14 and MC with 0, and BF pairs
    // AL with 2 and MC with 0. An entitlement of a type outside the group is left out.
    for (auto types = LeaveGroupTypes(connection, employee); !types->Eof(); types->Next()) {
        const QString type = types->Field(0)->AsString();
        const auto it = entitled.find(type);
        const TBcd d = it == entitled.end() ? TBcd() : it->second.first;
        const TBcd b = it == entitled.end() ? TBcd() : it->second.second;
        days << type + u'=' + d.ToString(true);
        bf << type + u'=' + b.ToString(true);
    }
    dataSet->Params().Set(QStringLiteral("Entitle"), TVariant(days.join(u';')));
    dataSet->Params().Set(QStringLiteral("BF"), TVariant(bf.join(u';')));

    auto s = TSQLSelectClause::New();
    // The select list comes from the same array as the copy below, which relies on equal
    // positions.
    for (const char* c : kLeaveAppColumns)
        s->AddField(QString::fromLatin1(c));
    s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("V_LV_APP")));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        LeaveEq(QStringLiteral("Code"), employee),
        std::make_shared<TSQLBetweenPredicate>(QStringLiteral("LeaveDate"), SQLParam(LeaveWholeDay(from)), SQLParam(LeaveWholeDay(to))),
    }));
    // His applications go by date, two on one day as they were entered.
    s->AddOrderBy(QStringLiteral("LeaveDate")).AddOrderBy(QStringLiteral("DocKey"));
    LeaveAppCopyRows(connection->Open(s), dataSet, kLeaveAppColumns, std::size(kLeaveAppColumns));
}

// --- Applications of every employee --------------------------------------

void TDI_LeaveApp_Batch_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    LeaveAppFields(connection, dataSet, kLeaveAppBatchColumns, std::size(kLeaveAppBatchColumns), true);
}

void TDI_LeaveApp_Batch_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    auto s = TSQLSelectClause::New();
    // The prefix is needed because both joined sources have a Code column.
    for (const char* c : kLeaveAppBatchColumns)
        s->AddField(QStringLiteral("A.") + QString::fromLatin1(c));
    // Only employees on file: an application of a removed code is not shown.
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("V_LV_APP A")),
        std::make_shared<TSQLViewClause>(QStringLiteral("HR_EMP B")), LeaveOn("A.Code", "B.Code")));
    s->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.LeaveDate"), SQLParam(LeaveWholeDay(LeaveParam(dataSet, "DateFrom"))),
        SQLParam(LeaveWholeDay(LeaveParam(dataSet, "DateTo")))));
    s->AddOrderBy(QStringLiteral("A.LeaveDate")).AddOrderBy(QStringLiteral("A.Code"));
    LeaveAppCopyRows(connection->Open(s), dataSet, kLeaveAppBatchColumns, std::size(kLeaveAppBatchColumns));
}

// --- Balance -------------------------------------------------------------

void TDI_LeaveBalance_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    TFieldDef type;
    type.Name = QStringLiteral("LeaveType");
    type.DataType = TFieldType::String;
    type.Size = 20;
    dataSet->AddField(type);
    // These figures are computed, so there is no single table column to copy a definition from.
    // Precision 18 with scale 8 leaves ten digits before the decimal point.
    for (const char* name : { "Entitle", "BF", "Taken", "TakenFromNotSameYear", "Balance" }) {
        TFieldDef d;
        d.Name = QString::fromLatin1(name);
        d.DataType = TFieldType::Decimal;
        d.Precision = 18;
        d.Scale = 8;
        dataSet->AddField(d);
    }
}

void TDI_LeaveBalance_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TVariant employee = LeaveParam(dataSet, "Code");
    const int year = LeaveParam(dataSet, "EntitleYear").AsInteger();
    const TDateTime first = TDateTime::EncodeDate(year, 1, 1);
    const TDateTime last = TDateTime::EncodeDate(year, 12, 31);

    // Keyed by leave type. Indexing creates an entry of zeros at first sight, so applications of a
    // type without an entitlement are still summed.
    std::map<QString, LeaveDA::TLeave> leaves;
    for (auto rows = LeaveEntitlements(connection, employee, year); !rows->Eof(); rows->Next()) {
        LeaveDA::TLeave& l = leaves[rows->Field(0)->AsString()];
        l.Days = LeaveDays(rows, 2);
        l.BFDays = LeaveDays(rows, 1);
    }

    // Deleted applications are kept with 0 days and add nothing.
    auto s = TSQLSelectClause::New();
    s->AddField("LeaveDate").AddField("LeaveType").AddField("LeaveDay").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_APP")));
    // The post date picks the year, not the day of leave: leave on 2 January 2025 posted on 31
    // December 2024 counts as taken in 2024.
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        LeaveEq(QStringLiteral("Code"), employee),
        std::make_shared<TSQLBetweenPredicate>(QStringLiteral("PostDate"), SQLParam(TVariant(first)), SQLParam(TVariant(last))),
    }));
    for (auto rows = connection->Open(s); !rows->Eof(); rows->Next()) {
        LeaveDA::TLeave& l = leaves[rows->Field(1)->AsString()];
        const TBcd day = LeaveDays(rows, 2);
        l.Taken += day;
        // The time of day is cut off because last is midnight at the start of 31 December; leave
        // at 15:00 that day would otherwise count as outside the year.
        const TDateTime date = rows->Field(0)->IsNull() ? TDateTime() : TDateTime::FromDate(rows->Field(0)->AsDateTime().ToDate());
        if (date < first || date > last)
            l.TakenFromNotSameYear += day;
    }

    // Rows follow the group's types, not the map: a type with no figures gets a row of zeros, and
    // figures of a type that is not among them are not shown.
    for (auto types = LeaveGroupTypes(connection, employee); !types->Eof(); types->Next()) {
        const QString type = types->Field(0)->AsString();
        const auto it = leaves.find(type);
        const LeaveDA::TLeave l = it == leaves.end() ? LeaveDA::TLeave() : it->second;
        dataSet->Append();
        dataSet->SetValue(QStringLiteral("LeaveType"), TVariant(type));
        dataSet->SetValue(QStringLiteral("Entitle"), TVariant(l.Days));
        dataSet->SetValue(QStringLiteral("BF"), TVariant(l.BFDays));
        dataSet->SetValue(QStringLiteral("Taken"), TVariant(l.Taken));
        dataSet->SetValue(QStringLiteral("TakenFromNotSameYear"), TVariant(l.TakenFromNotSameYear));
        // With 14 days entitled, 2 brought forward and 5 taken, 11 remain. TakenFromNotSameYear is
        // not subtracted, as Taken already includes it.
        dataSet->SetValue(QStringLiteral("Balance"), TVariant(l.Days + l.BFDays - l.Taken));
        dataSet->Post();
    }
}
