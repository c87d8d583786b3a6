/*
 * Turns a grid handed in by the caller into a print with numbered columns C1, C2 and so on, whose
 * names do not depend on the leave types. Process decodes the index texts in the grid's
 * parameters, resolves them to grid fields, gives Main and Header the same column names and copies
 * the rows across. The database supplies only the definition of the days column and the employee
 * and leave type lookups.
 */
#include "Leave.Entitlement.DP.h"

#include <QtCore/QByteArray>
#include <QtCore/QRegularExpression>

#include "Payroll.Schema.h"

namespace {

// The "index=value" lines of a Base64 text, in order.
std::vector<std::pair<QString, QString>> EntitlementIndexLines(const TDBParams& params, const char* name)
{
    // A missing or null parameter gives an empty list, which is no error: the print then has its
    // columns but no types in them.
    std::vector<std::pair<QString, QString>> lines;
    const TVariant* v = params.Find(QLatin1String(name));
    if (!v || v->IsNull())
        return lines;
    // Base64 text is plain ASCII, so Latin-1 loses nothing; the decoded bytes are UTF-8.
    const QString text = QString::fromUtf8(QByteArray::fromBase64(v->AsString().toLatin1()));
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        // Cuts at the first equals sign, so "3=A=B" gives "3" and "A=B". A line without one keeps
        // its text as the index, with an empty value.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            lines.emplace_back(line.trimmed(), QString());
        else
            lines.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return lines;
}

} // namespace

TDBReach TDP_LeaveEntitlement::Reach() const
{
    return TDBReach().Reads({ QStringLiteral("HR_EMP"), QStringLiteral("LV_TYPE") });
}

void TDP_LeaveEntitlement::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("MainDataItem"), TValueDataSet::New());
}

void TDP_LeaveEntitlement::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // A parameter that is no dataset value and a dataset value holding nothing both end in the
    // exception below.
    const auto held = Supports<IValueDataSet>(GetParams().Get(QStringLiteral("MainDataItem")));
    const IMemDataSetPtr grid = held ? held->GetDataSet() : nullptr;
    if (!grid)
        throw EDataProcessorError(QStringLiteral("MainDataItem holds no dataset of the entitlement grid"));
    const auto types = EntitlementIndexLines(grid->Params(), "Fields_Idx");
    const auto carried = EntitlementIndexLines(grid->Params(), "BF_Idx");
    const TVariant* yearParam = grid->Params().Find(QStringLiteral("Year"));
    const int year = yearParam && !yearParam->IsNull() ? yearParam->AsInteger() : 0;

    // Each type's days field by its position, checked before anything is
    // laid out: a text that names no field of the grid is refused.
    struct TColumn {
        QString Type;
        // Field objects of the grid itself, not values: reading them gives the row the grid stands
        // on at that moment.
        IDSFieldPtr Days;
        // Null for a type with no days brought forward.
        IDSFieldPtr BFDays;
    };
    std::vector<TColumn> columns;
    for (const auto& [index, type] : types) {
        bool ok = false;
        // Positions count from 0 and include Code and Name, so with those two in front the first
        // type sits at 2.
        const int at = index.toInt(&ok);
        if (!ok || at < 0 || at >= grid->FieldCount())
            throw EDataProcessorError(QStringLiteral("Fields_Idx names no field of the grid: %1").arg(index));
        TColumn c { type, grid->Field(at), nullptr };
        // Indexes are compared as text, so both parameters must write a number alike: "03" would
        // not match "3".
        for (const auto& [bfIndex, field] : carried)
            if (bfIndex == index && !field.isEmpty())
                c.BFDays = grid->FieldByName(field);
        columns.push_back(c);
    }
    // 3 types still give 20 pairs, C1 to C40; 25 types give C1 to C50.
    const int pairs = std::max<int>(kMinLeaveTypes, int(columns.size()));

    TFieldDef days;
    // Takes over the definition of LV_ENTITLE.Days for the numbered columns; no row of that table
    // is read.
    for (const TFieldDef& d : connection->GetFieldDefs(QStringLiteral("LV_ENTITLE")))
        if (d.Name.compare(QStringLiteral("Days"), Qt::CaseInsensitive) == 0)
            days = d;
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    for (const char* f : { "Code", "Name" }) {
        TFieldDef d = grid->FieldByName(QLatin1String(f))->Def();
        d.Required = false;
        main->AddField(d);
    }
    for (int i = 1; i <= 2 * pairs; ++i) {
        TFieldDef d = days;
        d.Name = QStringLiteral("C%1").arg(i);
        // Pairs beyond the last type never get a value, so a required column would not fit them.
        d.Required = false;
        main->AddField(d);
        header->AddField(LeaveTextField(d.Name, 30));
    }
    header->Append();
    for (size_t i = 0; i < columns.size(); ++i) {
        // Type i, counted from 0, owns C(2i+1) and C(2i+2): the third type has i = 2 and so C5 and
        // C6.
        header->SetValue(QStringLiteral("C%1").arg(2 * i + 1), TVariant(columns[i].Type));
        header->SetValue(QStringLiteral("C%1").arg(2 * i + 2), TVariant(QStringLiteral("BF")));
    }
    header->Post();
    header->First();

    for (grid->First(); !grid->Eof(); grid->Next()) {
        main->Append();
        main->SetValue(QStringLiteral("Code"), TVariant(grid->FieldByName(QStringLiteral("Code"))->AsString()));
        main->SetValue(QStringLiteral("Name"), TVariant(grid->FieldByName(QStringLiteral("Name"))->AsString()));
        for (size_t i = 0; i < columns.size(); ++i) {
            main->SetValue(QStringLiteral("C%1").arg(2 * i + 1), TVariant(LeaveDays(*columns[i].Days)));
            // A type without a brought-forward field prints 0, whereas the unused pairs stay
            // blank.
            main->SetValue(QStringLiteral("C%1").arg(2 * i + 2), TVariant(columns[i].BFDays ? LeaveDays(*columns[i].BFDays) : TBcd()));
        }
        main->Post();
    }
    main->First();

    TDataProcessorParams shown;
    shown.Add(QStringLiteral("Year"), TValueInteger::New(year));
    TDataProcessorParamsToMemDS toDS(TMemDataSet::New(QStringLiteral("Parameter")));
    shown.Accept(toDS);

    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Header"), header);
    GetDataItems().Add(QStringLiteral("Parameter"), toDS.Finish());
    // Linked after Main is published, because the link needs the main data source. The withheld
    // employee columns are left out of the dataset.
    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld());
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    GetDataItems().Add(QStringLiteral("LeaveType"), TTableToMemDS::New(connection, QStringLiteral("LV_TYPE")));
}
