/*
 * Supplies the leave package's lookups: properties that say which rows to offer, and forms that
 * show them. The code-table lookups share TLP_LV_Code, whose constructor receives the table, view,
 * access right and entry setup that its methods then use. The employee's leave types are read
 * through the broker into a memory data set instead, and the script lookups give only their kind
 * and a test for which scripts to offer.
 */
#include "Leave.Lookup.h"

#include "DataSnap.Session.h"
#include "Leave.Script.h"
#include "Payroll.AccessRight.h"
#include "Leave.Reads.h"

namespace {
} // namespace

TLP_LV_Code::TLP_LV_Code(QString table, QString view, QString rightID, QString setup)
    : FTable(std::move(table))
    , FView(std::move(view))
    , FRightID(std::move(rightID))
    , FSetup(std::move(setup))
{
}

// The right and the setup name are the ones given to the constructor, so a new code-table lookup
// needs no method of its own for this.
ILookupNewEntryPtr TLP_LV_Code::EntryAction() { return TAction_Lookup_NewEntry::New(FRightID, FSetup); }

TLookupFlags TLP_LV_Code::Filter() const { return { { QStringLiteral("IsActive"), 1 } }; }

// The row condition comes from Filter(), which keeps the table and columns apart from the choice
// of rows.
TLookupTableRows TLP_LV_Code::TableRows() const
{
    return { FTable, { QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("IsDefault") }, Filter() };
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

// Returns the complete condition: nothing is merged in from TLP_LV_Code::Filter, so IsActive has
// to be repeated.
TLookupFlags TLP_LV_Type_UL::Filter() const { return { { QStringLiteral("IsActive"), 1 }, { QStringLiteral("IsUnpaid"), 1 } }; }

TLookupFlags TLP_LV_Type_PL::Filter() const
{
    return { { QStringLiteral("IsActive"), 1 }, { QStringLiteral("IsEntitle"), 1 }, { QStringLiteral("IsUnpaid"), 0 } };
}

// Returns a data set even when there is nothing to read from: it then has no rows and the one
// field Code.
IMemDataSetPtr TLP_Employee_LV_Type::DS(const IDataSnapBrokerPtr& broker)
{
    auto rows = TMemDataSet::New(QStringLiteral("LeaveType"));
    // Without a broker no read is tried; a null first parameter is passed on as an empty text.
    const IDSPtr read = broker ? ReadEmployeeLeaveTypes(*broker, Param(0).IsNull() ? QString() : Param(0).AsString()) : nullptr;
    if (!read) {
        rows->AddField(TextField(QStringLiteral("Code"), 20));
        return rows;
    }
    // The rows are copied before the read is closed, and First() then puts the result on its first
    // row for the caller.
    rows->CopyFrom(*read);
    read->Close();
    rows->First();
    return rows;
}

// A script that the checker recognises is held back; the others are offered.
bool TLP_Script_Custom::IsOffered(const QString& script) const { return !TScriptMD5Checker::IsMatch(script); }

QString TLP_Script_LeaveEntitlementPolicy::GetObjectID() const { return QString::fromLatin1(LeaveScriptKind::EntitlePolicy); }
QString TLP_Script_LeaveCalcAmount::GetObjectID() const { return QString::fromLatin1(LeaveScriptKind::CalcAmount); }
QString TLP_Script_LeaveCalcBF::GetObjectID() const { return QString::fromLatin1(LeaveScriptKind::CalcBF); }
// This lookup gives its kind through ScriptType, unlike the three above, which give theirs through
// GetObjectID.
QString TLP_Script_LeaveEntitlementProcessor::ScriptType() const { return QString::fromLatin1(LeaveScriptKind::EntitleProcessor); }

// The three forms differ only in their caption and share the columns of LookupCodeColumns().
TLF_HR_Calendar::TLF_HR_Calendar(QWidget* owner) : TLookupForm(owner, QStringLiteral("Calendar"), LookupCodeColumns()) {}
TLF_LV_Group::TLF_LV_Group(QWidget* owner) : TLookupForm(owner, QStringLiteral("Leave Group"), LookupCodeColumns()) {}
TLF_LV_Type::TLF_LV_Type(QWidget* owner) : TLookupForm(owner, QStringLiteral("Leave Type"), LookupCodeColumns()) {}
