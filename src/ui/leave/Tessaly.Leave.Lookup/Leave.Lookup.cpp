#include "Leave.Lookup.h"

#include "DataSnap.Session.h"
#include "Leave.Script.h"
#include "Payroll.AccessRight.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {
ISQLClausePtr LVEquals(const char* column, int value)
{
    return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(column), TValueInteger::New(value));
}
ISQLClausePtr LVOn(const char* left, const char* right)
{
    return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(left), TSQLOperand(QString::fromLatin1(right)));
}
} // namespace

TLP_LV_Code::TLP_LV_Code(QString table, QString view, QString rightID, QString setup)
    : FTable(std::move(table))
    , FView(std::move(view))
    , FRightID(std::move(rightID))
    , FSetup(std::move(setup))
{
}

ILookupNewEntryPtr TLP_LV_Code::EntryAction() { return TAction_Lookup_NewEntry::New(FRightID, FSetup); }

ISQLClausePtr TLP_LV_Code::CreateSearchCond() const { return LVEquals("IsActive", 1); }

ISQLSelectClausePtr TLP_LV_Code::NewSQLClause()
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Description")).AddField(QStringLiteral("IsDefault"));
    s->AddFrom(std::make_shared<TSQLTableClause>(FTable));
    s->SetWhere(CreateSearchCond());
    s->AddOrderBy(QStringLiteral("Code"));
    return s;
}

TLP_HR_Calendar::TLP_HR_Calendar()
    : TLP_LV_Code(QStringLiteral("LV_CALENDAR"), QStringLiteral("Calendar.LF"), QString::fromUtf16(ar_Maintain_PublicHoliday), QStringLiteral("NewPHCalendar"))
{
}
TLP_LV_Group::TLP_LV_Group()
    : TLP_LV_Code(QStringLiteral("LV_GROUP"), QStringLiteral("LeaveGroup.LF"), QString::fromUtf16(ar_Maintain_Leave_Group), QStringLiteral("NewLeaveGroup"))
{
}
TLP_LV_Type::TLP_LV_Type()
    : TLP_LV_Code(QStringLiteral("LV_Type"), QStringLiteral("LeaveType.LF"), QString::fromUtf16(ar_Maintain_Leave_Type), QStringLiteral("NewLeaveType"))
{
}

ISQLClausePtr TLP_LV_Type_UL::CreateSearchCond() const
{
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(LVEquals("IsActive", 1));
    where->Add(LVEquals("IsUnpaid", 1));
    return where;
}

ISQLClausePtr TLP_LV_Type_PL::CreateSearchCond() const
{
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(LVEquals("IsActive", 1));
    where->Add(LVEquals("IsEntitle", 1));
    where->Add(LVEquals("IsUnpaid", 0));
    return where;
}

IMemDataSetPtr TLP_Employee_LV_Type::DS(const IDataSnapBrokerPtr& broker)
{
    auto rows = TMemDataSet::New(QStringLiteral("LeaveType"));
    if (!broker || !broker->GetConnection()) {
        rows->AddField(TextField(QStringLiteral("Code"), 20));
        return rows;
    }
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("C.Code")).AddField(QStringLiteral("C.Description")).AddField(QStringLiteral("C.IsDefault"));
    ISQLClausePtr from = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL B")), LVOn("A.LeaveGroup", "B.Code"));
    from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE C")), LVOn("B.LeaveType", "C.Code"));
    s->AddFrom(from);
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(Param(0).IsNull() ? QString() : Param(0).AsString())));
    const IDSPtr read = DataSnapReadConnection(*broker)->Open(s);
    rows->CopyFrom(*read);
    read->Close();
    rows->First();
    return rows;
}

bool TLP_Script_Custom::IsOffered(const QString& script) const { return !TScriptMD5Checker::IsMatch(script); }

QString TLP_Script_LeaveEntitlementPolicy::GetObjectID() const { return QString::fromLatin1(LeaveScriptKind::EntitlePolicy); }
QString TLP_Script_LeaveCalcAmount::GetObjectID() const { return QString::fromLatin1(LeaveScriptKind::CalcAmount); }
QString TLP_Script_LeaveCalcBF::GetObjectID() const { return QString::fromLatin1(LeaveScriptKind::CalcBF); }
QString TLP_Script_LeaveEntitlementProcessor::ScriptType() const { return QString::fromLatin1(LeaveScriptKind::EntitleProcessor); }

TLF_HR_Calendar::TLF_HR_Calendar(QWidget* owner) : TLookupForm(owner, QStringLiteral("Calendar"), LookupCodeColumns()) {}
TLF_LV_Group::TLF_LV_Group(QWidget* owner) : TLookupForm(owner, QStringLiteral("Leave Group"), LookupCodeColumns()) {}
TLF_LV_Type::TLF_LV_Type(QWidget* owner) : TLookupForm(owner, QStringLiteral("Leave Type"), LookupCodeColumns()) {}
