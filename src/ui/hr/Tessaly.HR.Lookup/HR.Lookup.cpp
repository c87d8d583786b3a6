#include "HR.Lookup.h"

#include "Payroll.AccessRight.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {
QString HRRight(const char16_t* id) { return QString::fromUtf16(id); }

ISQLClausePtr HRFlagOn(const char* column)
{
    return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(column), TValueInteger::New(1));
}

// Code, Description and the default mark (hidden); every code form looks so.
TLookupColumns HRCodeColumns() { return LookupCodeColumns(); }
} // namespace

TLP_HR_Code::TLP_HR_Code(QString table, QString view, QString rightID, QString setup)
    : FTable(std::move(table))
    , FView(std::move(view))
    , FRightID(std::move(rightID))
    , FSetup(std::move(setup))
{
}

ILookupNewEntryPtr TLP_HR_Code::EntryAction() { return TAction_Lookup_NewEntry::New(FRightID, FSetup); }

ISQLSelectClausePtr TLP_HR_Code::NewSQLClause()
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Description")).AddField(QStringLiteral("IsDefault"));
    s->AddFrom(std::make_shared<TSQLTableClause>(FTable));
    s->SetWhere(HRFlagOn("IsActive"));
    s->AddOrderBy(QStringLiteral("Code"));
    return s;
}

TLP_HR_Branch::TLP_HR_Branch()
    : TLP_HR_Code(QStringLiteral("HR_Branch"), QStringLiteral("Branch.LF"), HRRight(ar_Maintain_Branch), QStringLiteral("NewBranch"))
{
}
TLP_HR_Category::TLP_HR_Category()
    : TLP_HR_Code(QStringLiteral("HR_CATEGORY"), QStringLiteral("Category.LF"), HRRight(ar_Maintain_Category), QStringLiteral("NewCategory"))
{
}
TLP_HR_Department::TLP_HR_Department()
    : TLP_HR_Code(QStringLiteral("HR_Department"), QStringLiteral("Department.LF"), HRRight(ar_Maintain_Department), QStringLiteral("NewDepartment"))
{
}
TLP_HR_Group::TLP_HR_Group()
    : TLP_HR_Code(QStringLiteral("HR_Group"), QStringLiteral("Group.LF"), HRRight(ar_Maintain_Group), QStringLiteral("NewGroup"))
{
}
TLP_HR_Job::TLP_HR_Job()
    : TLP_HR_Code(QStringLiteral("HR_Job"), QStringLiteral("Job.LF"), HRRight(ar_Maintain_Job), QStringLiteral("NewJob"))
{
}
TLP_HR_Project::TLP_HR_Project()
    : TLP_HR_Code(QStringLiteral("HR_Project"), QStringLiteral("Project.LF"), HRRight(ar_Maintain_Project), QStringLiteral("NewProject"))
{
}
TLP_HR_Race::TLP_HR_Race()
    : TLP_HR_Code(QStringLiteral("HR_Race"), QStringLiteral("Race.LF"), HRRight(ar_Maintain_Race), QStringLiteral("NewRace"))
{
}
TLP_HR_Task::TLP_HR_Task()
    : TLP_HR_Code(QStringLiteral("HR_TASK"), QStringLiteral("Task.LF"), HRRight(ar_Maintain_Task), QStringLiteral("NewTask"))
{
}
TLP_HR_HistoryType::TLP_HR_HistoryType()
    : TLP_HR_Code(QStringLiteral("HR_History_Type"), QStringLiteral("History.Type.LF"), HRRight(ar_Maintain_History_Type), QStringLiteral("NewHistoryType"))
{
}

ILookupNewEntryPtr TLP_HR_EMP_Custom::EntryAction() { return TAction_Lookup_NewEntry::New(HRRight(ar_Maintain_Employee), QStringLiteral("NewEmployee")); }

ISQLSelectClausePtr TLP_HR_EMP_Custom::NewSQLClause()
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Name")).AddField(QStringLiteral("IsActive"));
    s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    if (const auto filter = Filter())
        s->SetWhere(filter);
    // The clerk finds people by code, and picks several in that order.
    s->AddOrderBy(QStringLiteral("Code"));
    return s;
}

ISQLClausePtr TLP_HR_EMP_Active::Filter() const { return HRFlagOn("IsActive"); }

ISQLClausePtr TLP_HR_EMP_Traveller::Filter() const
{
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(HRFlagOn("IsActive"));
    where->Add(HRFlagOn("IsTraveller"));
    return where;
}

TLF_HR_Branch::TLF_HR_Branch(QWidget* owner) : TLookupForm(owner, QStringLiteral("Branch"), HRCodeColumns()) {}
TLF_HR_Category::TLF_HR_Category(QWidget* owner) : TLookupForm(owner, QStringLiteral("Category"), HRCodeColumns()) {}
TLF_HR_Department::TLF_HR_Department(QWidget* owner) : TLookupForm(owner, QStringLiteral("Department"), HRCodeColumns()) {}
TLF_HR_Group::TLF_HR_Group(QWidget* owner) : TLookupForm(owner, QStringLiteral("HR Group"), HRCodeColumns()) {}
TLF_HR_Job::TLF_HR_Job(QWidget* owner) : TLookupForm(owner, QStringLiteral("Job"), HRCodeColumns()) {}
TLF_HR_Project::TLF_HR_Project(QWidget* owner) : TLookupForm(owner, QStringLiteral("Project"), HRCodeColumns()) {}
TLF_HR_Race::TLF_HR_Race(QWidget* owner) : TLookupForm(owner, QStringLiteral("Race"), HRCodeColumns()) {}
TLF_HR_Task::TLF_HR_Task(QWidget* owner) : TLookupForm(owner, QStringLiteral("Task"), HRCodeColumns()) {}
TLF_HR_HistoryType::TLF_HR_HistoryType(QWidget* owner) : TLookupForm(owner, QStringLiteral("History Type"), HRCodeColumns()) {}

TLF_HR_EMP::TLF_HR_EMP(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Employee"),
          { { QStringLiteral("Code"), QStringLiteral("Code") }, { QStringLiteral("Name"), QStringLiteral("Name") },
              { QStringLiteral("IsActive"), QStringLiteral("Active"), true, true } })
{
}
