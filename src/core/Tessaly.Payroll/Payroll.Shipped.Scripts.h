#pragma once
// The scripts a new company is given, by the index GUIDs it keeps them
// under: the records that name them (a leave type, a new employee) store
// the GUID, and an upgrade tells the shipped ones from a company's own by it.

// The bonus-wages script a new employee is given (default wages plus
// default allowances).
inline constexpr char kShippedBonusWagesScript[] = "{434EDE25-23CD-49D5-BEBF-883D19DB2B92}";
// The default leave group's: the annual and the medical leave policies, the
// entitlement processor both take, the carry forward of annual leave and the
// amount of unpaid leave.
inline constexpr char kShippedAnnualLeavePolicy[] = "{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}";
inline constexpr char kShippedMedicalLeavePolicy[] = "{2EE0720F-E676-4696-AB08-45B6F6D493B9}";
inline constexpr char kShippedEntitlementProcessor[] = "{5E938321-2F20-4E85-8216-2629DCACFC75}";
inline constexpr char kShippedCarryForwardBalance[] = "{B03AD403-74DE-4358-9875-21887DB58FA8}";
inline constexpr char kShippedUnpaidLeaveAmount[] = "{071681B0-49FF-434B-A65E-E43C58F57836}";
