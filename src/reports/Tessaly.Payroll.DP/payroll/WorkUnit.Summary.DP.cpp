/*
 * Sums the work units and amounts of the pay items taken by the chosen runs into a cross table,
 * with a row per group of the "GroupBy" fields and a field pair Cn/An per pay item. Process first
 * fills the run and employee tables, because the summing selects join both. The summed rows pass
 * through a pivot whose columns are sorted and capped before "Main" is written. "Header", "PIType"
 * and "PICode" hold a single row each and tell which item stands behind Cn and An. GetPIType()
 * narrows both the declared reads and the selects to one kind; empty takes all.
 */
#include "WorkUnit.Summary.DP.h"

#include "Payroll.AccessRight.h"
#include "Payroll.Pivot.h"
#include "Payroll.WorkTables.h"

namespace {

// "Main" gets this many C fields and as many A fields however few items are found, so the field
// layout does not depend on the data. Items beyond the limit are left out and reported in
// "Warning".
constexpr int kWorkUnitColumns = 400;

// The item types with the tables that hold their work units. A kind added here also needs its code
// table in the description loop at the end of Process, or its codes appear there without a
// description.
constexpr std::pair<const char*, const char*> kWorkUnitKinds[] = { { "WA", "PT_WA" }, { "AL", "PT_AL" }, { "OT", "PT_OT" }, { "CO", "PT_CO" },
    { "DE", "PT_DE" } };

// A cell of the summary: an item's work units and its amount, which every
// row brings together, so that one table of groups holds both.
struct TWorkUnitSummaryCell {
    TBcd Units;
    Currency Amount;
    TWorkUnitSummaryCell operator+(const TWorkUnitSummaryCell& o) const { return { Units + o.Units, Amount + o.Amount }; }
};

} // namespace

TDBReach TDP_WorkUnitSummary::Reach() const
{
    return [this] {
        TDBReach reach = TDP_PayrollSelection::Reach().Reads({ QStringLiteral("PT_TRANS"), QStringLiteral("HR_EMP_CHILD") });
        for (const auto& [type, table] : kWorkUnitKinds)
            if (GetPIType().isEmpty() || GetPIType() == QLatin1String(type))
                reach.Reads({ QLatin1String(table) });
        return reach;
    }();
}

void TDP_WorkUnitSummary::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollSelection::CreateParams(params);
    params.Add(QStringLiteral("PRKey"), TValueList::New());
    AddSelectionParams(params);
    params.Add(QStringLiteral("GroupBy"), TValueList::New())
        .Add(QStringLiteral("SortBy"), TValueString::New())
        .Add(QStringLiteral("ReportType"), TValueString::New())
        .Add(QStringLiteral("ShowAmount"), TValueBoolean::New(false))
        .Add(QStringLiteral("Warning"), TValueString::New());
    AddCoverageParams(params);
}

void TDP_WorkUnitSummary::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::DefineTables(broker, connection);
    DefineSelectionTables(connection, true);
    T_Process = TempTable().Take(connection, PayrollWork::Runs);
}

QString TDP_WorkUnitSummary::GetTitle() { return RunsTitle(); }

void TDP_WorkUnitSummary::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::Process(broker, connection);
    TDataProcessorParams& params = GetParams();
    FEmployeeDP = NewEmployeeListing();

    // 1.-2.
    connection->Execute(QStringLiteral("INSERT INTO %1 (PRKey) SELECT A.PRKey FROM PT_PROCESS A WHERE 1 = 1").arg(T_Process)
        + ListFilter(QStringLiteral("PRKey"), QStringLiteral("A.PRKey")));
    FillEmp(connection);
    // The employee listing receives the selection by table name, so T_Emp has to be filled before
    // it executes.
    FEmployeeDP->GetParams().Set(QStringLiteral("T_Emp"), TValueString::New(T_Emp));
    FEmployeeDP->Execute(broker);
    const IMemDataSetPtr employee = FEmployeeDP->GetDataItems().Get(QStringLiteral("Main"));

    // 4. The grouping (a list, or one text of names separated by ";"), by
    // known names only; by employee shows the name.
    QStringList groups;
    // Names are trimmed, matched without regard to case, replaced by the spelling in kPivotGroups
    // and taken once: "branch; Department;Branch" gives Branch and Department.
    for (const QString& code : params.AsCodes(QStringLiteral("GroupBy")))
        for (const QString& raw : code.split(u';', Qt::SkipEmptyParts)) {
            const QString name = raw.trimmed();
            const auto known = std::find_if(std::begin(kPivotGroups), std::end(kPivotGroups),
                [&](const auto& g) { return name.compare(QLatin1String(g.first), Qt::CaseInsensitive) == 0; });
            if (known == std::end(kPivotGroups) || name == QLatin1String("Name"))
                throw EDataProcessorError(QStringLiteral("Unknown field %1 in GroupBy").arg(name));
            if (!groups.contains(QLatin1String(known->first)))
                groups << QLatin1String(known->first);
        }
    if (groups.contains(QStringLiteral("Employee")))
        groups << QStringLiteral("Name");

    // 5. Each kind's items taken by the runs, summed per group and code by
    // the database; types bound.
    QStringList fields, groupBy;
    // The group fields stand first in the select and in the order of kPivotGroups, not of the
    // request. The reading loop relies on this when it builds a row's key from the leading fields.
    for (const auto& [name, column] : kPivotGroups)
        if (groups.contains(QLatin1String(name))) {
            fields << QStringLiteral("%1 AS %2").arg(QLatin1String(column), QLatin1String(name));
            groupBy << QLatin1String(column);
        }
    groupBy << QStringLiteral("A.PIType") << QStringLiteral("A.PICode");
    // The amounts only for a user who may see them, whatever the request
    // asks.
    const bool showAmount = params.AsBoolean(QStringLiteral("ShowAmount")) && broker->HasRight(QString::fromUtf16(ar_Print_WorkUnit_Summary_ShowAmount));
    // Without the right the amount is still selected, as a typed zero, so the reading loop and the
    // A fields need no second form.
    fields << QStringLiteral("A.PIType") << QStringLiteral("A.PICode") << QStringLiteral("SUM(B.WorkUnit) AS WorkUnit")
           << (showAmount ? QStringLiteral("SUM(A.Amount) AS Amount") : QStringLiteral("CAST(0 AS DECIMAL(18, 2)) AS Amount"));
    const QString filters = ListFilter(QStringLiteral("Project"), QStringLiteral("A.Project")) + ListFilter(QStringLiteral("Job"), QStringLiteral("A.Job"))
        + ListFilter(QStringLiteral("Task"), QStringLiteral("A.Task"));
    QStringList selects;
    TDBParams values;
    // Each select has one question mark, the type in its join, and the value is added in the same
    // pass, which keeps the values in the order of the union. Without the type, a line of another
    // kind with an equal TransKey would be summed too.
    for (const auto& [type, table] : kWorkUnitKinds) {
        if (!GetPIType().isEmpty() && GetPIType() != QLatin1String(type))
            continue;
        selects << QStringLiteral("SELECT %1 FROM PT_TRANS A JOIN %2 B ON A.TransKey = B.TransKey AND A.PIType = ? JOIN %3 C ON A.PRKey = C.PRKey "
                                  "JOIN %4 D ON A.Employee = D.Code WHERE 1 = 1%5 GROUP BY %6")
                       .arg(fields.join(QStringLiteral(", ")), QLatin1String(table), T_Process, T_Emp, filters, groupBy.join(QStringLiteral(", ")));
        values.Add(QString::fromLatin1(type));
    }

    // 6.
    TPivotTable<TWorkUnitSummaryCell> cells;
    {
        const IDSPtr rows = connection->Open(selects.join(QStringLiteral(" UNION ALL ")), values);
        const int nGroups = int(groups.size());
        const IDSFieldPtr piType = rows->FieldByName(QStringLiteral("PIType")), piCode = rows->FieldByName(QStringLiteral("PICode")),
                          workUnit = rows->FieldByName(QStringLiteral("WorkUnit")), amount = rows->FieldByName(QStringLiteral("Amount"));
        for (; !rows->Eof(); rows->Next()) {
            QStringList key;
            for (int i = 0; i < nGroups; ++i)
                key << rows->Field(i)->AsString();
            // Items without a code share one column per type, because NULL becomes an empty text.
            // Trimming keeps the padding of a fixed-width type out of the column's identity.
            const TPivotColumn column { piType->AsString().trimmed(), piCode->IsNull() ? QString() : piCode->AsString() };
            // SUM gives NULL when a group holds nothing but NULL values; the cell then gets a
            // zero, with eight decimals for the units, so that cells can be added.
            cells.Add(cells.Group(key), column,
                { workUnit->IsNull() ? TBcd::FromUnscaled(0, 8) : workUnit->AsBcd(), amount->IsNull() ? Currency() : amount->AsCurrency() });
        }
    }

    // 7.-8. Both lists have the same items in the same order: Cn and An
    // belong to one item.
    std::vector<TPivotColumn> sorted = cells.Columns(), dropped;
    SortWorkUnitColumns(sorted);
    // Capping works on the sorted list, so the sort order has a say in which items are left out;
    // those land in dropped for the warning.
    const std::vector<TPivotColumn> columns = CapPivotColumns(sorted, kWorkUnitColumns, &dropped);
    params.Set(QStringLiteral("Warning"), TValueString::New(PivotCapWarning(PivotColumnTexts(dropped), kWorkUnitColumns, QStringLiteral("pay items"))));

    // 3., 9.-10.
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(SelectionFieldLike(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), QStringLiteral("Employee")));
    for (const char* name : { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        main->AddField(SelectionFieldLike(connection, QStringLiteral("HR_EMP"), QLatin1String(name)));
    const TFieldDef unitDef = SelectionFieldLike(connection, QStringLiteral("PT_WA"), QStringLiteral("WorkUnit"));
    const TFieldDef amountDef = SelectionFieldLike(connection, QStringLiteral("PT_WA"), QStringLiteral("Amount"));
    const TFieldDef captionDef = SelectionFieldLike(connection, QStringLiteral("HR_WA"), QStringLiteral("Description"));
    const TFieldDef typeDef = SelectionFieldLike(connection, QStringLiteral("PT_TRANS"), QStringLiteral("PIType"));
    const TFieldDef codeDef = SelectionFieldLike(connection, QStringLiteral("PT_TRANS"), QStringLiteral("PICode"));
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header")), piTypes = TMemDataSet::New(QStringLiteral("PIType")),
                         piCodes = TMemDataSet::New(QStringLiteral("PICode"));
    // The prefix is the outer loop so that all C fields come before all A fields, as the offsets
    // below expect. The three header datasets get the same names, but without the nine descriptive
    // fields in front.
    for (const char* prefix : { "C", "A" })
        for (int i = 1; i <= kWorkUnitColumns; ++i) {
            const QString name = QLatin1String(prefix) + QString::number(i);
            TFieldDef d = *prefix == 'C' ? unitDef : amountDef;
            d.Name = name;
            main->AddField(d);
            // The pairs hold copies, so renaming like leaves typeDef and codeDef with their own
            // names for "PICodeDescription" further down.
            for (auto [ds, like] : { std::pair { header, captionDef }, std::pair { piTypes, typeDef }, std::pair { piCodes, codeDef } }) {
                like.Name = name;
                ds->AddField(like);
            }
        }
    // Employee and the eight fields after it take positions 0 to 8. C1 to C400 follow at 9 to 408
    // and A1 to A400 at 409 to 808. Another descriptive field above would shift them all, and this
    // 9 must change with it.
    constexpr int firstUnit = 9, firstAmount = firstUnit + kWorkUnitColumns;
    const std::vector<int> groupField = PivotGroupFields(groups);
    // Translates a cell's column id in the pivot into its position in columns; a negative position
    // marks an item that was capped away.
    const std::vector<int> place = cells.Places(columns);
    for (int g = 0; g < int(cells.Groups().size()); ++g) {
        main->Append();
        const QStringList& key = cells.Groups()[size_t(g)];
        for (int i = 0; i < int(groups.size()); ++i)
            main->SetValue(groupField[size_t(i)], key[i]);
        // An item at position 2 writes its units to field 11 (C3) and its amount to field 411
        // (A3). Cells of dropped items are skipped, and an item the group does not have leaves its
        // fields unset.
        for (const auto& [id, cell] : cells.Cells(g))
            if (const int c = place[size_t(id)]; c >= 0) {
                main->SetValue(firstUnit + c, cell.Units);
                main->SetValue(firstAmount + c, cell.Amount);
            }
        main->Post();
    }
    SortBySortBy(main);

    // 11.
    header->Append();
    piTypes->Append();
    piCodes->Append();
    // Here the C fields start at 0, so the item at position 2 fills fields 2 and 402, again C3 and
    // A3. "Header" carries the item's code; the descriptions travel in a dataset of their own.
    for (int c = 0; c < int(columns.size()); ++c)
        for (int at : { c, kWorkUnitColumns + c }) {
            header->SetValue(at, columns[size_t(c)].PICode);
            piTypes->SetValue(at, columns[size_t(c)].PIType);
            piCodes->SetValue(at, columns[size_t(c)].PICode);
        }
    header->Post();
    piTypes->Post();
    piCodes->Post();

    // 12.
    const IMemDataSetPtr descriptions = TMemDataSet::New(QStringLiteral("PICodeDescription"));
    descriptions->AddField(typeDef);
    descriptions->AddField(codeDef);
    {
        TFieldDef d = captionDef;
        d.Name = QStringLiteral("Description");
        descriptions->AddField(d);
    }
    // Each row carries its type, so that the same code used by two kinds can still be told apart.
    for (const auto& [type, table] : { std::pair { "WA", "HR_WA" }, std::pair { "AL", "PR_AL" }, std::pair { "OT", "PR_OT" },
             std::pair { "CO", "PR_CO" }, std::pair { "DE", "PR_DE" } })
        for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT Code, Description FROM %1 ORDER BY Code").arg(QLatin1String(table)));
             !rows->Eof(); rows->Next()) {
            descriptions->Append();
            descriptions->SetValue(0, QString::fromLatin1(type));
            descriptions->SetValue(1, rows->Field(0)->AsString());
            descriptions->SetValue(2, rows->Field(1)->AsString());
            descriptions->Post();
        }
    // Appending leaves the dataset at its last row; this puts it back to the start for whoever
    // reads it next.
    descriptions->First();

    // 13.-15.
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    items.Add(QStringLiteral("Header"), header);
    items.Add(QStringLiteral("PIType"), piTypes);
    items.Add(QStringLiteral("PICode"), piCodes);
    items.Add(QStringLiteral("PICodeDescription"), descriptions);
    // Coverage, like "Warning" above, is settled before PublishParams so that the published
    // parameters include it.
    SetCoverage(connection, T_Process);
    PublishParams();
    PublishLookups(connection, employee);
    items.Add(QStringLiteral("Process"), TTableToMemDS::New(connection, QStringLiteral("PT_PROCESS"), T_Process, QStringLiteral("PRKey")));
}
