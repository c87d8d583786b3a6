#include "Cloud.PendingClaim.Report.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "DB.MemDataSet.h"
#include "DP.Base.h"
#include "Report.Template.h"
#include "Package.h"
#include "Payroll.DefaultCode.h"

namespace {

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
        TFieldDef field = *def;
        field.Name = QString::fromLatin1(c.Field);
        field.Required = false;
        if (field.DataType == TFieldType::Blob)
            field.DataType = TFieldType::Memo;
        ds->AddField(field);
    }
    return ds;
}

TVariant ClaimPrintText(const TVariant& v) { return v.IsNull() ? TVariant() : TVariant(v.AsString()); }

} // namespace

IMemDataSetPtr TCloudClaimPrint::NewMain(const IDBConnectionPtr& connection, const std::vector<TCloudClaimPrintRow>& rows)
{
    const IMemDataSetPtr main = ClaimPrintDataSet(connection, QStringLiteral("Main"), kClaimPrintMain);
    // Shown with the company's payroll-value display format.
    for (const char* f : { "MonthlyLimit", "YearlyLimit", "Amount" })
        main->SetFieldMetadata(QLatin1String(f), QStringLiteral("Payroll.Value"));
    for (const TCloudClaimPrintRow& row : rows)
        for (const TClaimTran* c : row.Claims) {
            main->Append();
            const auto set = [&](const char* f, const TVariant& v) { main->SetValue(QLatin1String(f), v); };
            set("AutoKey", c->AutoKey);
            set("Employee", row.Employee);
            set("EmployeeName", row.Name);
            set("Branch", ShownCode(row.Branch));
            set("Department", ShownCode(row.Department));
            set("HRGroup", ShownCode(row.HRGroup));
            set("Category", ShownCode(row.Category));
            set("Project", ShownCode(row.Project));
            set("Job", ShownCode(row.Job));
            set("Task", ShownCode(row.Task));
            set("PostDate", c->PostDate.DateOnly());
            set("Code", row.Code);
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
    const IDataProcessorPtr dp = TDBDataProcessor::NewDataProcessor(QStringLiteral("System.Profile.DP"));
    dp->GetParams().Set(QStringLiteral("User"), TValueString::New(user));
    dp->Execute(TDataProcessorBroker::New(connection));
    TDataItems& items = dp->GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = TDataSourceFactory::New(main);
    for (const auto& [name, table, field] : { std::tuple { "Employee", "HR_EMP", "Employee" }, std::tuple { "Branch", "HR_BRANCH", "Branch" },
             std::tuple { "Department", "HR_DEPARTMENT", "Department" }, std::tuple { "Claim", "PR_CL", "Code" } }) {
        const IMemDataSetPtr copy = TTableToMemDS::New(connection, QLatin1String(table));
        LinkDetail(copy, source, QLatin1String(field), QStringLiteral("Code"));
        items.Add(QLatin1String(name), copy);
    }
    LinkDetail(attachment, source, QStringLiteral("AutoKey"), QStringLiteral("AutoKey"));
    items.Add(QStringLiteral("Attachment"), attachment);
    main->Sort(QStringLiteral("Branch;Department;Employee;Code;PostDate;AutoKey"));
    main->First();
    return dp;
}

namespace {

// The page heading of the claim listings: the columns of a row, the limits
// where the listing shows them.
QString ClaimPrintHeading(const QString& title, bool limits)
{
    QString heading = QStringLiteral(R"xml(  <band kind="page" height="24">
    <text x="0" y="0" w="180" h="7" size="13" bold="true">%1</text>
    <text x="180" y="0" w="97" h="7" align="right" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="17" w="22" h="5" bold="true">Branch</text>
    <text x="22" y="17" w="22" h="5" bold="true">Department</text>
    <text x="44" y="17" w="18" h="5" bold="true">Employee</text>
    <text x="62" y="17" w="40" h="5" bold="true">Name</text>
    <text x="102" y="17" w="16" h="5" bold="true">Claim</text>
    <text x="118" y="17" w="20" h="5" bold="true">Post Date</text>
    <text x="138" y="17" w="55" h="5" bold="true">Description</text>
    <text x="193" y="17" w="20" h="5" bold="true">Ref1</text>
    <text x="213" y="17" w="22" h="5" align="right" bold="true">Amount</text>
)xml")
                          .arg(title.toHtmlEscaped());
    if (limits)
        heading += QStringLiteral(R"xml(    <text x="235" y="17" w="21" h="5" align="right" bold="true">Mthly Limit</text>
    <text x="256" y="17" w="21" h="5" align="right" bold="true">Yearly Limit</text>
)xml");
    return heading + QStringLiteral("    <line x1=\"0\" y1=\"23\" x2=\"277\" y2=\"23\"/>\n  </band>\n");
}

QString ClaimPrintRow(bool limits)
{
    QString row = QStringLiteral(R"xml(  <band kind="master" height="6">
    <text x="0" y="0.5" w="22" h="5" field="Main.Branch"/>
    <text x="22" y="0.5" w="22" h="5" field="Main.Department"/>
    <text x="44" y="0.5" w="18" h="5" field="Main.Employee"/>
    <text x="62" y="0.5" w="40" h="5" field="Main.EmployeeName"/>
    <text x="102" y="0.5" w="16" h="5" field="Main.Code" code="true"/>
    <text x="118" y="0.5" w="20" h="5" field="Main.PostDate"/>
    <text x="138" y="0.5" w="55" h="5" field="Main.Description"/>
    <text x="193" y="0.5" w="20" h="5" field="Main.Ref1"/>
    <text x="213" y="0.5" w="22" h="5" align="right" field="Main.Amount" display="PayrollValueDisplayFormat"/>
)xml");
    if (limits)
        row += QStringLiteral(R"xml(    <text x="235" y="0.5" w="21" h="5" align="right" field="Main.MonthlyLimit" display="PayrollValueDisplayFormat"/>
    <text x="256" y="0.5" w="21" h="5" align="right" field="Main.YearlyLimit" display="PayrollValueDisplayFormat"/>
)xml");
    return row + QStringLiteral(R"xml(  </band>
  <band kind="detail" dataset="Attachment" height="4.5">
    <text x="138" y="0" w="139" h="4.5" size="7">{Attachment.URL}</text>
  </band>
)xml");
}

// A group's heading and its footer with the claims counted and summed,
// outer groups first (the renderer closes the inner ones first).
QString ClaimPrintGroup(const char* field, const char* caption, QString& footers)
{
    footers.append(QStringLiteral(R"xml(  <band kind="groupFooter" field="Main.%1" height="6">
    <text x="102" y="0.5" w="91" h="5" bold="true">Total %2 {Main.%1}</text>
    <text x="193" y="0.5" w="20" h="5" align="right" field="Main.Employee" aggregate="count"/>
    <text x="213" y="0.5" w="22" h="5" align="right" bold="true" field="Main.Amount" aggregate="sum" display="PayrollValueDisplayFormat"/>
  </band>
)xml")
                        .arg(QLatin1String(field), QLatin1String(caption)));
    return QStringLiteral(R"xml(  <band kind="groupHeader" field="Main.%1" height="6">
    <text x="0" y="0.5" w="180" h="5" bold="true">%2: {Main.%1}</text>
  </band>
)xml")
        .arg(QLatin1String(field), QLatin1String(caption));
}

QString ClaimPrintTemplate(const QString& name, const QString& title, bool limits, const std::vector<std::pair<const char*, const char*>>& groups)
{
    QString xml = QStringLiteral(
        "<report name=\"%1\" caption=\"%2\" page=\"A4\" orientation=\"landscape\" margin=\"10\" font=\"DejaVu Sans\" size=\"8\" master=\"Main\">\n")
                      .arg(name.toHtmlEscaped(), title.toHtmlEscaped());
    xml += ClaimPrintHeading(title, limits);
    QString footers;
    for (const auto& [field, caption] : groups)
        xml += ClaimPrintGroup(field, caption, footers);
    xml += ClaimPrintRow(limits) + footers;
    if (!groups.empty())
        xml += QStringLiteral(R"xml(  <band kind="summary" height="7">
    <line x1="0" y1="0.5" x2="277" y2="0.5"/>
    <text x="102" y="1" w="91" h="5" bold="true">Grand Total</text>
    <text x="213" y="1" w="22" h="5" align="right" bold="true" field="Main.Amount" aggregate="sum" display="PayrollValueDisplayFormat"/>
  </band>
)xml");
    xml += QStringLiteral(R"xml(  <band kind="footer" height="8">
    <line x1="0" y1="1" x2="277" y2="1"/>
    <text x="0" y="2" w="180" h="5" size="7">Printed by {User.Code}</text>
  </band>
</report>)xml");
    return xml;
}

} // namespace

QString TCloudClaimPrint::TemplateText()
{
    return ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report"), QStringLiteral("Pending Claim"), false, {});
}

std::vector<QString> TCloudClaimPrint::TemplateTexts()
{
    return { TemplateText(),
        ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report With Limit Info"), QStringLiteral("Pending Claim With Limit Info"), true, {}),
        ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report By Branch N Dept"), QStringLiteral("Pending Claim By Branch and Department"), false,
            { { "Branch", "Branch" }, { "Department", "Department" } }),
        ClaimPrintTemplate(QStringLiteral("PR.Cloud.Claim.Report By Branch N Dept by Claim Code"),
            QStringLiteral("Pending Claim By Branch, Department and Claim"), false,
            { { "Branch", "Branch" }, { "Department", "Department" }, { "Code", "Claim" } }) };
}

QString TCloudClaimPrint::SortOf(const QString& templateName)
{
    if (templateName.endsWith(QLatin1String("By Branch N Dept by Claim Code")))
        return QStringLiteral("Branch;Department;Code;Employee;PostDate");
    if (templateName.endsWith(QLatin1String("By Branch N Dept")))
        return QStringLiteral("Branch;Department;Employee;PostDate");
    return QString();
}

namespace {
const TRegistrationUnit kCloudClaimPrintUnit(
    [] {
        TReportTemplates::SetCodeText(ShownCode);
        const std::vector<QString> texts = TCloudClaimPrint::TemplateTexts();
        TReportTemplates::Register(QString::fromUtf16(kCloudClaimReportGroup), texts.front());
        for (size_t i = 1; i < texts.size(); ++i)
            TReportTemplates::RegisterMore(QString::fromUtf16(kCloudClaimReportGroup), texts[i]);
    },
    [] { TReportTemplates::UnRegister(QString::fromUtf16(kCloudClaimReportGroup)); });
} // namespace
