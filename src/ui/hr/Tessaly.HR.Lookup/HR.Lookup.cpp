/*
 * Supplies the data behind the HR lookups: the table and columns to read, the flags that filter
 * the rows, and the access right and setup name for adding an entry. The code tables share
 * TLP_HR_Code and differ in the four strings their constructors pass. The employee lookups share
 * TLP_HR_EMP_Custom and differ in Filter(), which its TableRows() calls. The forms fix only a text
 * and their columns.
 */
#include "HR.Lookup.h"

#include "Payroll.AccessRight.h"

namespace {
// Takes no length: fromUtf16 reads up to the terminating null, so id must be null-terminated.
QString HRRight(const char16_t* id) { return QString::fromUtf16(id); }

// Code, Description and the default mark (hidden); every code form looks so.
TLookupColumns HRCodeColumns() { return LookupCodeColumns(); }
} // namespace

// All four parameters are QString, so a swapped pair still compiles; the order is table, view,
// right, setup.
TLP_HR_Code::TLP_HR_Code(QString table, QString view, QString rightID, QString setup)
    : FTable(std::move(table))
    , FView(std::move(view))
    , FRightID(std::move(rightID))
    , FSetup(std::move(setup))
{
}

ILookupNewEntryPtr TLP_HR_Code::EntryAction() { return TAction_Lookup_NewEntry::New(FRightID, FSetup); }

TLookupTableRows TLP_HR_Code::TableRows() const
{
    // IsActive = 1 is the row filter, which keeps inactive codes out of the list. IsDefault is
    // read for the hidden column of the code forms.
    return { FTable, { QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("IsDefault") }, { { QStringLiteral("IsActive"), 1 } } };
}

// With TableRows() this gives Code, Description and IsDefault of the active HR_Branch rows, and
// new entries go by ar_Maintain_Branch and NewBranch.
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
// The table is spelt with underscores, the view with dots and the setup with neither, so none of
// these strings can be derived from another.
TLP_HR_HistoryType::TLP_HR_HistoryType()
    : TLP_HR_Code(QStringLiteral("HR_History_Type"), QStringLiteral("History.Type.LF"), HRRight(ar_Maintain_History_Type), QStringLiteral("NewHistoryType"))
{
}

// Fixed here instead of held in fields: the employee lookups differ in their rows, not in how an
// employee is added.
ILookupNewEntryPtr TLP_HR_EMP_Custom::EntryAction() { return TAction_Lookup_NewEntry::New(HRRight(ar_Maintain_Employee), QStringLiteral("NewEmployee")); }

TLookupTableRows TLP_HR_EMP_Custom::TableRows() const
{
    // The clerk finds people by code, and picks several in that order.
    return { QStringLiteral("HR_EMP"), { QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("IsActive") }, Filter() };
}

TLookupFlags TLP_HR_EMP_Active::Filter() const { return { { QStringLiteral("IsActive"), 1 } }; }

// Names IsActive again because this list is complete in itself; without it, inactive travellers
// would be listed too.
TLookupFlags TLP_HR_EMP_Traveller::Filter() const { return { { QStringLiteral("IsActive"), 1 }, { QStringLiteral("IsTraveller"), 1 } }; }

// These nine forms differ only in their text. Their columns rely on the fields
// TLP_HR_Code::TableRows() reads, so a column added to one side needs its field on the other.
TLF_HR_Branch::TLF_HR_Branch(QWidget* owner) : TLookupForm(owner, QStringLiteral("Branch"), HRCodeColumns()) {}
TLF_HR_Category::TLF_HR_Category(QWidget* owner) : TLookupForm(owner, QStringLiteral("Category"), HRCodeColumns()) {}
TLF_HR_Department::TLF_HR_Department(QWidget* owner) : TLookupForm(owner, QStringLiteral("Department"), HRCodeColumns()) {}
TLF_HR_Group::TLF_HR_Group(QWidget* owner) : TLookupForm(owner, QStringLiteral("HR Group"), HRCodeColumns()) {}
TLF_HR_Job::TLF_HR_Job(QWidget* owner) : TLookupForm(owner, QStringLiteral("Job"), HRCodeColumns()) {}
TLF_HR_Project::TLF_HR_Project(QWidget* owner) : TLookupForm(owner, QStringLiteral("Project"), HRCodeColumns()) {}
TLF_HR_Race::TLF_HR_Race(QWidget* owner) : TLookupForm(owner, QStringLiteral("Race"), HRCodeColumns()) {}
TLF_HR_Task::TLF_HR_Task(QWidget* owner) : TLookupForm(owner, QStringLiteral("Task"), HRCodeColumns()) {}
TLF_HR_HistoryType::TLF_HR_HistoryType(QWidget* owner) : TLookupForm(owner, QStringLiteral("History Type"), HRCodeColumns()) {}

// Each column starts with a field and its caption. The fields are the three that
// TLP_HR_EMP_Custom::TableRows() reads, so the two lists must change together.
TLF_HR_EMP::TLF_HR_EMP(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Employee"),
          { { QStringLiteral("Code"), QStringLiteral("Code") }, { QStringLiteral("Name"), QStringLiteral("Name") },
              { QStringLiteral("IsActive"), QStringLiteral("Active"), true, true } })
{
}
