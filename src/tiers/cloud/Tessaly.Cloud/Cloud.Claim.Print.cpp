/*
 * Builds the data for printing claims: a main data set with a record per claim, another with a
 * record per attachment link, and copies of the employee, branch, department and claim type tables
 * linked to the main one. Field definitions are borrowed from database columns, so even the
 * in-memory sets need a connection. Run adds these sets to a profile data processor that it has
 * already executed, and hands back that processor. SortOf gives the sort order that belongs to a
 * template's name.
 */
#include "Cloud.Claim.Print.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "DB.Connection.h"
#include "DB.MemDataSet.h"
#include "DP.Base.h"
#include "DataSnap.Connections.h"
#include "Payroll.DefaultCode.h"

namespace {

// Field is the name in the printed data set; Table and Column say whose definition it takes, not
// where its value is read from.
struct TClaimPrintColumn {
    const char* Field;
    const char* Table;
    const char* Column;
};

// "Main" in its order: each field typed as the column it comes from ("YTD"
// as the yearly limit).
const std::vector<TClaimPrintColumn> kClaimPrintMain {
    { "AutoKey", "PT_CL", "Cloud_AutoKey" },
    { "Employee", "PT_CL", "Employee" },
    { "EmployeeName", "HR_EMP", "Name" },
    { "Branch", "HR_Branch", "Code" },
    { "Department", "HR_Department", "Code" },
    { "HRGroup", "HR_EMP", "HRGroup" },
    { "Category", "HR_EMP", "Category" },
    { "Project", "HR_EMP", "Project" },
    { "Job", "HR_EMP", "Job" },
    { "Task", "HR_EMP", "Task" },
    { "PostDate", "PT_CL", "PostDate" },
    { "Code", "PT_CL", "Code" },
    { "MonthlyLimit", "HR_EMP_CL", "MonthlyLimit" },
    { "YearlyLimit", "HR_EMP_CL", "YearlyLimit" },
    { "YTD", "HR_EMP_CL", "YearlyLimit" },
    { "Description", "PT_CL", "Description" },
    { "Ref1", "PT_CL", "Ref1" },
    { "Ref2", "PT_CL", "Ref2" },
    { "Note", "PT_CL", "Note" },
    { "Amount", "PT_CL", "Amount" },
};

// The order matters here: NewAttachment writes these two fields by position, 0 and 1.
const std::vector<TClaimPrintColumn> kClaimPrintAttachment {
    { "AutoKey", "PT_CL", "Cloud_AutoKey" },
    { "URL", "PT_CL", "Attachments" },
};

// The field of a column of the company's tables, read through the
// connection (a table or column it lacks raises). A text kept as a binary
// blob (the claim's note and links) is printed as text; no field is
// required, as a limit may be absent.
IMemDataSetPtr ClaimPrintDataSet(const IDBConnectionPtr& connection, const QString& name, const std::vector<TClaimPrintColumn>& columns)
{
    // Definitions are kept per table under its upper-case name, so PT_CL is asked for once
    // although nine fields of "Main" use it.
    std::map<QString, TFieldDefs> tables;
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    for (const TClaimPrintColumn& c : columns) {
        const QString table = QString::fromLatin1(c.Table);
        auto it = tables.find(table.toUpper());
        if (it == tables.end())
            it = tables.emplace(table.toUpper(), connection->GetFieldDefs(table)).first;
        const auto def = std::find_if(it->second.begin(), it->second.end(),
            [&](const TFieldDef& d) { return d.Name.compare(QLatin1String(c.Column), Qt::CaseInsensitive) == 0; });
        if (def == it->second.end())
            throw EUserError(QStringLiteral("Column %1.%2 not found").arg(table, QLatin1String(c.Column)));
        // The definition is changed on a copy because the kept one can serve again: YearlyLimit is
        // the source of both "YearlyLimit" and "YTD", and each needs its own name.
        TFieldDef field = *def;
        field.Name = QString::fromLatin1(c.Field);
        field.Required = false;
        if (field.DataType == TFieldType::Blob)
            field.DataType = TFieldType::Memo;
        ds->AddField(field);
    }
    return ds;
}

// A null stays null instead of turning into text.
TVariant ClaimPrintText(const TVariant& v) { return v.IsNull() ? TVariant() : TVariant(v.AsString()); }

// The caption a listing's group by branch or department reads: the code, or
// words for the employees who have none, so that the group is headed and
// its totals say whose they are.
const char* const kClaimPrintGroups[][3] = {
    { "BranchGroup", "Branch", "(No branch)" },
    { "DepartmentGroup", "Department", "(No department)" },
};

// The choice depends on the code as shown, so callers pass it through ShownCode first, as they do
// for the Branch and Department fields.
TVariant ClaimPrintGroupCaption(const QString& code, const char* none)
{
    return TVariant(code.isEmpty() ? QString::fromLatin1(none) : code);
}

} // namespace

IMemDataSetPtr TCloudClaimPrint::NewMain(const IDBConnectionPtr& connection, const std::vector<TCloudClaimPrintRow>& rows)
{
    const IMemDataSetPtr main = ClaimPrintDataSet(connection, QStringLiteral("Main"), kClaimPrintMain);
    // Shown with the company's payroll-value display format.
    for (const char* f : { "MonthlyLimit", "YearlyLimit", "Amount" })
        main->SetFieldMetadata(QLatin1String(f), QStringLiteral("Payroll.Value"));
    // The captions come from no table column, so their definitions are written out here and added
    // after the borrowed fields. The fill below uses the same table by position: entry 0 is the
    // branch, entry 1 the department.
    for (const auto& group : kClaimPrintGroups) {
        TFieldDef caption;
        caption.Name = QString::fromLatin1(group[0]);
        caption.DataType = TFieldType::String;
        caption.Size = 40;
        main->AddField(caption);
    }
    // The details of a row are repeated on each of its claims; a row without claims leaves no
    // record.
    for (const TCloudClaimPrintRow& row : rows)
        for (const TClaimTran* c : row.Claims) {
            main->Append();
            const auto set = [&](const char* f, const TVariant& v) { main->SetValue(QLatin1String(f), v); };
            set("AutoKey", c->AutoKey);
            set("Employee", row.Employee);
            set("EmployeeName", row.Name);
            set("Branch", ShownCode(row.Branch));
            set("Department", ShownCode(row.Department));
            set("BranchGroup", ClaimPrintGroupCaption(ShownCode(row.Branch), kClaimPrintGroups[0][2]));
            set("DepartmentGroup", ClaimPrintGroupCaption(ShownCode(row.Department), kClaimPrintGroups[1][2]));
            set("HRGroup", ShownCode(row.HRGroup));
            set("Category", ShownCode(row.Category));
            set("Project", ShownCode(row.Project));
            set("Job", ShownCode(row.Job));
            set("Task", ShownCode(row.Task));
            set("PostDate", c->PostDate.DateOnly());
            set("Code", row.Code);
            // A limit that is null is not set at all, so that no limit remains distinct from a
            // limit of 0.
            if (!row.MonthlyLimit.IsNull())
                set("MonthlyLimit", row.MonthlyLimit);
            if (!row.YearlyLimit.IsNull())
                set("YearlyLimit", row.YearlyLimit);
            set("YTD", row.YTD);
            set("Description", ClaimPrintText(c->Description));
            set("Ref1", ClaimPrintText(c->Ref1));
            set("Ref2", ClaimPrintText(c->Ref2));
            set("Note", QString::fromUtf8(c->Note));
            set("Amount", c->Amount);
            main->Post();
        }
    return main;
}

IMemDataSetPtr TCloudClaimPrint::NewAttachment(const IDBConnectionPtr& connection, const std::vector<TCloudClaimPrintRow>& rows)
{
    const IMemDataSetPtr attachment = ClaimPrintDataSet(connection, QStringLiteral("Attachment"), kClaimPrintAttachment);
    // One entry may itself hold several links on separate lines. Joining and splitting again gives
    // a record per link and drops the empty ones: the entries "a\r\nb", "" and "c" become three
    // records, all with the key of their claim.
    for (const TCloudClaimPrintRow& row : rows)
        for (const TClaimTran* c : row.Claims)
            for (const QString& line : c->AttachmentURLs.join(QStringLiteral("\r\n")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
                attachment->Append();
                attachment->SetValue(0, c->AutoKey);
                attachment->SetValue(1, line);
                attachment->Post();
            }
    return attachment;
}

IDataProcessorPtr TCloudClaimPrint::Run(const IDBConnectionPtr& connection, const std::vector<TCloudClaimPrintRow>& rows, const QString& user)
{
    const IMemDataSetPtr main = NewMain(connection, rows);
    const IMemDataSetPtr attachment = NewAttachment(connection, rows);
    // The profile is read for the given user, and the processor must have run before its items are
    // extended below.
    const IDataProcessorPtr dp = TDBDataProcessor::NewDataProcessor(QStringLiteral("System.Profile.DP"));
    dp->GetParams().Set(QStringLiteral("User"), TValueString::New(user));
    dp->Execute(TDataProcessorBroker::New(connection));
    TDataItems& items = dp->GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    // The one source on "Main" serves the four table copies and the attachments, so all of them
    // follow the same current claim.
    const IDataSourcePtr source = TDataSourceFactory::New(main);
    // Each entry gives the name of the item, its table and the field of "Main" that is matched
    // with the table's Code; a claim with Employee "E1" thus selects the HR_EMP row whose Code is
    // "E1".
    for (const auto& [name, table, field] : { std::tuple { "Employee", "HR_EMP", "Employee" }, std::tuple { "Branch", "HR_BRANCH", "Branch" },
             std::tuple { "Department", "HR_DEPARTMENT", "Department" }, std::tuple { "Claim", "PR_CL", "Code" } }) {
        const IMemDataSetPtr copy = TTableToMemDS::New(connection, QLatin1String(table));
        LinkDetail(copy, source, QLatin1String(field), QStringLiteral("Code"));
        items.Add(QLatin1String(name), copy);
    }
    // Attachments belong to a single claim, so they are linked by its key and not by a code.
    LinkDetail(attachment, source, QStringLiteral("AutoKey"), QStringLiteral("AutoKey"));
    items.Add(QStringLiteral("Attachment"), attachment);
    // AutoKey comes last to settle the order of claims that agree in everything before it, such as
    // two of one type on the same day. Filling left the data set on its last record, so it is
    // moved back to the first.
    main->Sort(QStringLiteral("Branch;Department;Employee;Code;PostDate;AutoKey"));
    main->First();
    return dp;
}

IDataProcessorPtr TCloudClaimPrint::Run(const IDataSnapBroker& broker, const std::vector<TCloudClaimPrintRow>& rows, const QString& user)
{
    return Run(DataSnapReadConnection(broker), rows, user);
}

// The end of the name decides, in exact upper and lower case. Neither ending is also the end of
// the other, so the order of the tests does not matter. With the claim code variant, Code comes
// before Employee, which keeps the claims of one type in a department together across employees;
// other names give an empty text.
QString TCloudClaimPrint::SortOf(const QString& templateName)
{
    if (templateName.endsWith(QLatin1String("By Branch N Dept by Claim Code")))
        return QStringLiteral("Branch;Department;Code;Employee;PostDate");
    if (templateName.endsWith(QLatin1String("By Branch N Dept")))
        return QStringLiteral("Branch;Department;Employee;PostDate");
    return QString();
}
