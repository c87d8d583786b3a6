#pragma once
// The data migrations of the upgrade chain's code steps that need the
// program's own logic besides SQL: the children a tax category counts
// (step 82), the EPF rates of the contribution setups (88 and 94) and the
// employees' mobile numbers in international form (108). Each runs in the
// caller's transaction on a database at the step's input schema; every value
// it writes is bound.

#include "DB.Intf.h"
#include "DataSnap.Session.h"

// Step 82: PT_INFO_CHILD rows for the children each pay-run employee's tax
// category counts ("KA3": three whole children; "KA1.5": one and a half).
class TUpgrade_PT_Info_Child {
public:
    static void Execute(const IDBConnectionPtr& connection);
};

namespace Upgrade88 {
// Step 88: a setup's EPF rate "n%" that does not exceed the 2018 statutory
// rate (employee 11%, employer 12%) becomes "A", the statutory rate.
class TUpgrade_Contribution_EPFRate {
public:
    static constexpr const char* EmployeeRate2018 = "11%";
    static constexpr const char* EmployerRate2018 = "12%";
    static void Execute(const IDBConnectionPtr& connection);
};
} // namespace Upgrade88

namespace Upgrade94 {
// Step 94: a setup's EPF rate of 22% or more is halved (24% to 12%,
// 23% to 11.5%).
class TUpgrade_Contribution_EPFRate {
public:
    static void Execute(const IDBConnectionPtr& connection);
};
} // namespace Upgrade94

// Step 108: a Malaysian mobile number ("012-345 6789", "6012...",
// "+6012...") becomes "+60..." with its digits only; anything else stays.
class TUpgrade_Employee_Mobile {
public:
    // The international form, or an empty text when the number stays.
    static QString International(const QString& mobile);
    static void Execute(const IDBConnectionPtr& connection);
};


// Step 85: the leave groups' old built-in scripts (entitlement policy,
// carry forward, leave amount, and policy data kept as JSON) become
// generated scripts stored through the customisation store; rows with
// other scripts keep theirs. Writes through the broker's bindings.
class TUpgrade_LeaveGroup {
public:
    static void Execute(const IDataSnapBrokerPtr& broker);
};

// Step 122: the first work-OT codes, "----" and "Office Work" with its five
// overtime rules, each rule a generated script.
class TUpgrade_WorkOT {
public:
    static void Execute(const IDataSnapBrokerPtr& broker);
};
