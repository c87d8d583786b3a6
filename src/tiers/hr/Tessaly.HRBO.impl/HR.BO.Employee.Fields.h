/*
 * Turns typed interface calls into reads and writes of named fields on the TBO base. The classes
 * hold no data of their own: a getter passes a field name to the base accessor of its type, and
 * the setter passes the same name back with the value. The two unlimited getters of the claim
 * class differ, as they test a field for null. Nothing is checked or calculated on the way, so
 * such logic belongs in the CreateRules overrides. The allowance and deduction classes build on a
 * shared pay item class, which builds on a set of contribution flags; the others derive straight
 * from TBO.
 */
#pragma once
// The employee and its detail objects: field access by the operations of
// their interfaces. Written by generator/generate.py of Tessaly.HRBO; their
// rules are in HR.BO.Employee.cpp.

#include "HR.BO.Employee.Intf.h"

// The employee's own row, with personal, job, tax, bank and spouse data side by side as flat
// fields. The constructors are inherited from TBO, so there is no place here where a new employee
// gets starting values. The interface is a virtual base, which keeps a single copy of it when a
// class reaches it by more than one path.
class TBO_HR_EMP : public TBO, public virtual IBO_HR_EMP {
public:
    using TBO::TBO;
    // The field name is a plain string that the compiler cannot check. A misspelt literal still
    // builds and shows up only when the accessor runs, so change a name in the getter and the
    // setter together.
    QString GetAddress1() override { return GetString(QStringLiteral("Address1")); }
    QString GetAddress2() override { return GetString(QStringLiteral("Address2")); }
    QString GetAddress3() override { return GetString(QStringLiteral("Address3")); }
    QString GetAddress4() override { return GetString(QStringLiteral("Address4")); }
    QString GetAttendanceReward() override { return GetString(QStringLiteral("AttendanceReward")); }
    // The key is 64 bits wide and has to stay on GetInt64: going through a 32-bit accessor would
    // spoil a key above 2147483647.
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetBank() override { return GetString(QStringLiteral("Bank")); }
    QString GetBankAccNo() override { return GetString(QStringLiteral("BankAccNo")); }
    QString GetBonusWages() override { return GetString(QStringLiteral("BonusWages")); }
    // Branch is one of the eight fields listed in THR_BOContext::CodeTableDefaults, with
    // Department, HRGroup, Category, Project, Job, Task and Race. The list finds them by the same
    // literal, so renaming one here means renaming it there too.
    QString GetBranch() override { return GetString(QStringLiteral("Branch")); }
    QString GetCalendar() override { return GetString(QStringLiteral("Calendar")); }
    QString GetCategory() override { return GetString(QStringLiteral("Category")); }
    QString GetCity() override { return GetString(QStringLiteral("City")); }
    // A plain number, returned without a check against a list of known values. Code that switches
    // on it has to cope with a number it does not know.
    int32_t GetClassification() override { return GetInteger(QStringLiteral("Classification")); }
    // The text that identifies the employee to the queries in THR_BOContext: AttendanceSessionDays
    // compares a code with TA_CALENDAR.Employee, and LoanBalance compares one with HR_LO.Code.
    // Those lookups go by this code and not by AutoKey.
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    // The date comes back as a bare TDateTime with no sign of whether the field was filled. Where
    // an empty date matters, the field itself has to be tested with IsNull, as the claim class
    // does for its limits.
    TDateTime GetConfirmDate() override { return GetDateTime(QStringLiteral("ConfirmDate")); }
    TDateTime GetContractExpiryDate() override { return GetDateTime(QStringLiteral("ContractExpiryDate")); }
    // Text on the employee, not to be mixed up with the boolean contribution flags of
    // TBO_HR_Contrib_MY, which this class does not inherit.
    QString GetContrib() override { return GetString(QStringLiteral("Contrib")); }
    QString GetDepartment() override { return GetString(QStringLiteral("Department")); }
    bool GetDisabled() override { return GetBoolean(QStringLiteral("Disabled")); }
    TDateTime GetDOB() override { return GetDateTime(QStringLiteral("DOB")); }
    QString GetEASerialNo() override { return GetString(QStringLiteral("EASerialNo")); }
    int32_t GetEISCategory() override { return GetInteger(QStringLiteral("EISCategory")); }
    int32_t GetEISType() override { return GetInteger(QStringLiteral("EISType")); }
    QString GetEmail() override { return GetString(QStringLiteral("Email")); }
    QString GetEPFNo() override { return GetString(QStringLiteral("EPFNo")); }
    QString GetFrequency() override { return GetString(QStringLiteral("Frequency")); }
    QString GetGender() override { return GetString(QStringLiteral("Gender")); }
    QString GetHRGroup() override { return GetString(QStringLiteral("HRGroup")); }
    TDateTime GetImmigrationExpiryDate() override { return GetDateTime(QStringLiteral("ImmigrationExpiryDate")); }
    QString GetImmigrationNo() override { return GetString(QStringLiteral("ImmigrationNo")); }
    QString GetInitial() override { return GetString(QStringLiteral("Initial")); }
    // Read from its own field and not worked out from ResignDate or ContractExpiryDate. An
    // employee with a past resign date still reads as active here until the flag itself is
    // changed.
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsManager() override { return GetBoolean(QStringLiteral("IsManager")); }
    bool GetIsTraveller() override { return GetBoolean(QStringLiteral("IsTraveller")); }
    QString GetJob() override { return GetString(QStringLiteral("Job")); }
    QString GetJobTitle() override { return GetString(QStringLiteral("JobTitle")); }
    TDateTime GetJoinDate() override { return GetDateTime(QStringLiteral("JoinDate")); }
    QString GetLeaveGroup() override { return GetString(QStringLiteral("LeaveGroup")); }
    bool GetLeaveMY() override { return GetBoolean(QStringLiteral("LeaveMY")); }
    QString GetMaritalStatus() override { return GetString(QStringLiteral("MaritalStatus")); }
    bool GetMgrApproval() override { return GetBoolean(QStringLiteral("MgrApproval")); }
    bool GetMgrReview() override { return GetBoolean(QStringLiteral("MgrReview")); }
    QString GetMobile() override { return GetString(QStringLiteral("Mobile")); }
    QString GetName() override { return GetString(QStringLiteral("Name")); }
    QString GetName2() override { return GetString(QStringLiteral("Name2")); }
    QString GetNationality() override { return GetString(QStringLiteral("Nationality")); }
    // Identity, passport, permit and account numbers are text, so leading zeros and separators
    // survive: "0012-3" comes back as "0012-3", which a numeric field could not hold.
    QString GetNewIC() override { return GetString(QStringLiteral("NewIC")); }
    QString GetNK() override { return GetString(QStringLiteral("NK")); }
    QString GetOldIC() override { return GetString(QStringLiteral("OldIC")); }
    QString GetPassport() override { return GetString(QStringLiteral("Passport")); }
    TDateTime GetPassportExpiryDate() override { return GetDateTime(QStringLiteral("PassportExpiryDate")); }
    QString GetPaymentMethod() override { return GetString(QStringLiteral("PaymentMethod")); }
    TDateTime GetPermitExpiryDate() override { return GetDateTime(QStringLiteral("PermitExpiryDate")); }
    QString GetPermitNo() override { return GetString(QStringLiteral("PermitNo")); }
    QString GetPhone1() override { return GetString(QStringLiteral("Phone1")); }
    QString GetPhone2() override { return GetString(QStringLiteral("Phone2")); }
    QString GetPostCode() override { return GetString(QStringLiteral("PostCode")); }
    QString GetProject() override { return GetString(QStringLiteral("Project")); }
    QString GetRace() override { return GetString(QStringLiteral("Race")); }
    QString GetReligion() override { return GetString(QStringLiteral("Religion")); }
    TDateTime GetResignDate() override { return GetDateTime(QStringLiteral("ResignDate")); }
    // A stored date, not one calculated from DOB when read. A corrected birth date does not move
    // it through these accessors.
    TDateTime GetRetirementDate() override { return GetDateTime(QStringLiteral("RetirementDate")); }
    QString GetSOCSONo() override { return GetString(QStringLiteral("SOCSONo")); }
    int32_t GetSOCSOType() override { return GetInteger(QStringLiteral("SOCSOType")); }
    // The spouse has no object of its own: these fields sit on the employee's row and are loaded
    // and saved with it. An employee therefore has room for one spouse, while children are
    // separate detail objects.
    QString GetSpouseAddress1() override { return GetString(QStringLiteral("SpouseAddress1")); }
    QString GetSpouseAddress2() override { return GetString(QStringLiteral("SpouseAddress2")); }
    QString GetSpouseAddress3() override { return GetString(QStringLiteral("SpouseAddress3")); }
    QString GetSpouseAddress4() override { return GetString(QStringLiteral("SpouseAddress4")); }
    bool GetSpouseDisabled() override { return GetBoolean(QStringLiteral("SpouseDisabled")); }
    QString GetSpouseICNo() override { return GetString(QStringLiteral("SpouseICNo")); }
    QString GetSpouseMobile() override { return GetString(QStringLiteral("SpouseMobile")); }
    QString GetSpouseName() override { return GetString(QStringLiteral("SpouseName")); }
    QString GetSpousePhone1() override { return GetString(QStringLiteral("SpousePhone1")); }
    QString GetSpousePhone2() override { return GetString(QStringLiteral("SpousePhone2")); }
    QString GetSpouseTaxBranch() override { return GetString(QStringLiteral("SpouseTaxBranch")); }
    QString GetSpouseTaxNo() override { return GetString(QStringLiteral("SpouseTaxNo")); }
    // Independent of the other spouse fields. It can be true while SpouseName is empty, since no
    // getter looks at a second field.
    bool GetSpouseWorking() override { return GetBoolean(QStringLiteral("SpouseWorking")); }
    QString GetState() override { return GetString(QStringLiteral("State")); }
    QString GetTask() override { return GetString(QStringLiteral("Task")); }
    QString GetTaxBranch() override { return GetString(QStringLiteral("TaxBranch")); }
    QString GetTaxCategory() override { return GetString(QStringLiteral("TaxCategory")); }
    QString GetTaxNo() override { return GetString(QStringLiteral("TaxNo")); }
    bool GetTaxResident() override { return GetBoolean(QStringLiteral("TaxResident")); }
    // Wages are a TBcd, a decimal type, so an amount such as 0.10 is held exactly, which binary
    // floating point cannot do. Converting to double on the way to a calculation would lose that.
    TBcd GetWages() override { return GetBcd(QStringLiteral("Wages")); }
    QString GetWagesType() override { return GetString(QStringLiteral("WagesType")); }
    // A code of the same type that THR_BOContext::DefaultWorkOT returns. That lookup gives an
    // empty string when no rule is marked as default, so an empty value has to be expected here.
    QString GetWorkOT() override { return GetString(QStringLiteral("WorkOT")); }
    // The setters hand the value on as given, without trimming it, changing its case or measuring
    // its length. Text is taken by constant reference to spare a copy at this call.
    void SetAddress1(const QString& value) override { SetString(QStringLiteral("Address1"), value); }
    void SetAddress2(const QString& value) override { SetString(QStringLiteral("Address2"), value); }
    void SetAddress3(const QString& value) override { SetString(QStringLiteral("Address3"), value); }
    void SetAddress4(const QString& value) override { SetString(QStringLiteral("Address4"), value); }
    void SetAttendanceReward(const QString& value) override { SetString(QStringLiteral("AttendanceReward"), value); }
    // The key can be written like any other field, and nothing here guards against replacing the
    // key of an existing row or repeating one already in use.
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetBank(const QString& value) override { SetString(QStringLiteral("Bank"), value); }
    void SetBankAccNo(const QString& value) override { SetString(QStringLiteral("BankAccNo"), value); }
    void SetBonusWages(const QString& value) override { SetString(QStringLiteral("BonusWages"), value); }
    void SetBranch(const QString& value) override { SetString(QStringLiteral("Branch"), value); }
    void SetCalendar(const QString& value) override { SetString(QStringLiteral("Calendar"), value); }
    void SetCategory(const QString& value) override { SetString(QStringLiteral("Category"), value); }
    void SetCity(const QString& value) override { SetString(QStringLiteral("City"), value); }
    void SetClassification(int32_t value) override { SetInteger(QStringLiteral("Classification"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    // Dates are set one at a time with no comparison between them. A confirm date before the join
    // date passes through here, so an order between dates can only be enforced by rules.
    void SetConfirmDate(TDateTime value) override { SetDateTime(QStringLiteral("ConfirmDate"), value); }
    void SetContractExpiryDate(TDateTime value) override { SetDateTime(QStringLiteral("ContractExpiryDate"), value); }
    void SetContrib(const QString& value) override { SetString(QStringLiteral("Contrib"), value); }
    void SetDepartment(const QString& value) override { SetString(QStringLiteral("Department"), value); }
    void SetDisabled(bool value) override { SetBoolean(QStringLiteral("Disabled"), value); }
    void SetDOB(TDateTime value) override { SetDateTime(QStringLiteral("DOB"), value); }
    void SetEASerialNo(const QString& value) override { SetString(QStringLiteral("EASerialNo"), value); }
    void SetEISCategory(int32_t value) override { SetInteger(QStringLiteral("EISCategory"), value); }
    void SetEISType(int32_t value) override { SetInteger(QStringLiteral("EISType"), value); }
    void SetEmail(const QString& value) override { SetString(QStringLiteral("Email"), value); }
    void SetEPFNo(const QString& value) override { SetString(QStringLiteral("EPFNo"), value); }
    void SetFrequency(const QString& value) override { SetString(QStringLiteral("Frequency"), value); }
    void SetGender(const QString& value) override { SetString(QStringLiteral("Gender"), value); }
    void SetHRGroup(const QString& value) override { SetString(QStringLiteral("HRGroup"), value); }
    void SetImmigrationExpiryDate(TDateTime value) override { SetDateTime(QStringLiteral("ImmigrationExpiryDate"), value); }
    void SetImmigrationNo(const QString& value) override { SetString(QStringLiteral("ImmigrationNo"), value); }
    void SetInitial(const QString& value) override { SetString(QStringLiteral("Initial"), value); }
    // Writes the one flag and leaves ResignDate alone. A caller that ends an employment has to set
    // both, unless a rule links them.
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsManager(bool value) override { SetBoolean(QStringLiteral("IsManager"), value); }
    void SetIsTraveller(bool value) override { SetBoolean(QStringLiteral("IsTraveller"), value); }
    void SetJob(const QString& value) override { SetString(QStringLiteral("Job"), value); }
    void SetJobTitle(const QString& value) override { SetString(QStringLiteral("JobTitle"), value); }
    void SetJoinDate(TDateTime value) override { SetDateTime(QStringLiteral("JoinDate"), value); }
    void SetLeaveGroup(const QString& value) override { SetString(QStringLiteral("LeaveGroup"), value); }
    void SetLeaveMY(bool value) override { SetBoolean(QStringLiteral("LeaveMY"), value); }
    void SetMaritalStatus(const QString& value) override { SetString(QStringLiteral("MaritalStatus"), value); }
    void SetMgrApproval(bool value) override { SetBoolean(QStringLiteral("MgrApproval"), value); }
    // Separate from MgrApproval and IsManager: setting one of the three does not touch the others.
    void SetMgrReview(bool value) override { SetBoolean(QStringLiteral("MgrReview"), value); }
    void SetMobile(const QString& value) override { SetString(QStringLiteral("Mobile"), value); }
    void SetName(const QString& value) override { SetString(QStringLiteral("Name"), value); }
    void SetName2(const QString& value) override { SetString(QStringLiteral("Name2"), value); }
    void SetNationality(const QString& value) override { SetString(QStringLiteral("Nationality"), value); }
    void SetNewIC(const QString& value) override { SetString(QStringLiteral("NewIC"), value); }
    void SetNK(const QString& value) override { SetString(QStringLiteral("NK"), value); }
    void SetOldIC(const QString& value) override { SetString(QStringLiteral("OldIC"), value); }
    void SetPassport(const QString& value) override { SetString(QStringLiteral("Passport"), value); }
    void SetPassportExpiryDate(TDateTime value) override { SetDateTime(QStringLiteral("PassportExpiryDate"), value); }
    void SetPaymentMethod(const QString& value) override { SetString(QStringLiteral("PaymentMethod"), value); }
    void SetPermitExpiryDate(TDateTime value) override { SetDateTime(QStringLiteral("PermitExpiryDate"), value); }
    void SetPermitNo(const QString& value) override { SetString(QStringLiteral("PermitNo"), value); }
    void SetPhone1(const QString& value) override { SetString(QStringLiteral("Phone1"), value); }
    void SetPhone2(const QString& value) override { SetString(QStringLiteral("Phone2"), value); }
    void SetPostCode(const QString& value) override { SetString(QStringLiteral("PostCode"), value); }
    void SetProject(const QString& value) override { SetString(QStringLiteral("Project"), value); }
    void SetRace(const QString& value) override { SetString(QStringLiteral("Race"), value); }
    void SetReligion(const QString& value) override { SetString(QStringLiteral("Religion"), value); }
    void SetResignDate(TDateTime value) override { SetDateTime(QStringLiteral("ResignDate"), value); }
    void SetRetirementDate(TDateTime value) override { SetDateTime(QStringLiteral("RetirementDate"), value); }
    void SetSOCSONo(const QString& value) override { SetString(QStringLiteral("SOCSONo"), value); }
    void SetSOCSOType(int32_t value) override { SetInteger(QStringLiteral("SOCSOType"), value); }
    void SetSpouseAddress1(const QString& value) override { SetString(QStringLiteral("SpouseAddress1"), value); }
    void SetSpouseAddress2(const QString& value) override { SetString(QStringLiteral("SpouseAddress2"), value); }
    void SetSpouseAddress3(const QString& value) override { SetString(QStringLiteral("SpouseAddress3"), value); }
    void SetSpouseAddress4(const QString& value) override { SetString(QStringLiteral("SpouseAddress4"), value); }
    void SetSpouseDisabled(bool value) override { SetBoolean(QStringLiteral("SpouseDisabled"), value); }
    void SetSpouseICNo(const QString& value) override { SetString(QStringLiteral("SpouseICNo"), value); }
    void SetSpouseMobile(const QString& value) override { SetString(QStringLiteral("SpouseMobile"), value); }
    void SetSpouseName(const QString& value) override { SetString(QStringLiteral("SpouseName"), value); }
    void SetSpousePhone1(const QString& value) override { SetString(QStringLiteral("SpousePhone1"), value); }
    void SetSpousePhone2(const QString& value) override { SetString(QStringLiteral("SpousePhone2"), value); }
    void SetSpouseTaxBranch(const QString& value) override { SetString(QStringLiteral("SpouseTaxBranch"), value); }
    void SetSpouseTaxNo(const QString& value) override { SetString(QStringLiteral("SpouseTaxNo"), value); }
    void SetSpouseWorking(bool value) override { SetBoolean(QStringLiteral("SpouseWorking"), value); }
    void SetState(const QString& value) override { SetString(QStringLiteral("State"), value); }
    void SetTask(const QString& value) override { SetString(QStringLiteral("Task"), value); }
    void SetTaxBranch(const QString& value) override { SetString(QStringLiteral("TaxBranch"), value); }
    void SetTaxCategory(const QString& value) override { SetString(QStringLiteral("TaxCategory"), value); }
    void SetTaxNo(const QString& value) override { SetString(QStringLiteral("TaxNo"), value); }
    void SetTaxResident(bool value) override { SetBoolean(QStringLiteral("TaxResident"), value); }
    // Uses SetBcd to match GetBcd, so the amount is not converted to another number type in either
    // direction. TBcd is passed by constant reference, unlike the integers, flags and dates, which
    // go by value.
    void SetWages(const TBcd& value) override { SetBcd(QStringLiteral("Wages"), value); }
    // Changing the wages type does not recalculate Wages. A figure entered under the old type
    // keeps its number until the caller sets a new one.
    void SetWagesType(const QString& value) override { SetString(QStringLiteral("WagesType"), value); }
    void SetWorkOT(const QString& value) override { SetString(QStringLiteral("WorkOT"), value); }

protected:
    // The place for checks and reactions that the accessors leave out. Being protected, it is not
    // for users of the class to call; the override is defined in HR.BO.Employee.cpp, which is kept
    // by hand and not by the generator.
    void CreateRules(IRules& rules) override;
};

// Eight yes or no flags about contributions and pay, kept as a base class so that pay items can
// share them. The flags are stored on the row of the derived object, not in a row of their own,
// because the accessors use whatever fields that object has.
class TBO_HR_Contrib_MY : public TBO, public virtual IBO_HR_Contrib_MY {
public:
    using TBO::TBO;
    bool GetEA() override { return GetBoolean(QStringLiteral("EA")); }
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    // A boolean, unlike the employee's WorkOT, which is a code. The similar names do not make them
    // interchangeable.
    bool GetOT() override { return GetBoolean(QStringLiteral("OT")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    // Each flag is written alone. Turning EPF on, for example, leaves SOCSO, EIS and PCB as they
    // were.
    void SetEA(bool value) override { SetBoolean(QStringLiteral("EA"), value); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetOT(bool value) override { SetBoolean(QStringLiteral("OT"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }

protected:
    // An override in a derived class replaces this one. The rules set up here reach a pay item
    // only if its own CreateRules also calls this version.
    void CreateRules(IRules& rules) override;
};

// What allowances and deductions have in common: an item code, a rate, a quantity and a period, on
// top of the eight inherited flags. A field added here appears in both derived classes, so the
// rows behind both must have it.
class TBO_HR_EMP_PI : public TBO_HR_Contrib_MY, public virtual IBO_HR_EMP_PI {
public:
    using TBO_HR_Contrib_MY::TBO_HR_Contrib_MY;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    // PICode and Code are two different text fields on the same row. Swapping them compiles
    // without complaint, as both are strings.
    QString GetPICode() override { return GetString(QStringLiteral("PICode")); }
    // A TBcd here, whereas the Rate of TBO_HR_EMP_Child is a Currency. Code that handles both
    // cannot use one type for them without a conversion.
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    // DateFrom and DateTo are read separately, and neither getter says whether the item applies on
    // a given day. The caller makes that comparison and decides what an empty end date means.
    TDateTime GetDateFrom() override { return GetDateTime(QStringLiteral("DateFrom")); }
    TDateTime GetDateTo() override { return GetDateTime(QStringLiteral("DateTo")); }
    // Only the stored quantity. No amount is derived in this class: with a Rate of 50 and a
    // WorkUnit of 2, any product of the two is left to the code that uses them.
    TBcd GetWorkUnit() override { return GetBcd(QStringLiteral("WorkUnit")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetPICode(const QString& value) override { SetString(QStringLiteral("PICode"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDateFrom(TDateTime value) override { SetDateTime(QStringLiteral("DateFrom"), value); }
    // Accepts a date earlier than DateFrom. When moving a whole period, expect a moment between
    // the two setter calls when the range may be the wrong way round, which matters to any rule
    // that compares them on each change.
    void SetDateTo(TDateTime value) override { SetDateTime(QStringLiteral("DateTo"), value); }
    void SetWorkUnit(const TBcd& value) override { SetBcd(QStringLiteral("WorkUnit"), value); }

protected:
    // Sits in the middle of a chain of overrides: it hides the one for the flags and is hidden in
    // turn by those of allowances and deductions. Each level has to call the one below it for the
    // shared rules to stay in force.
    void CreateRules(IRules& rules) override;
};

// A pay item with two more fields. Through its bases it also has the item, rate and period fields
// and the contribution flags, so code written for TBO_HR_EMP_PI can take it unchanged.
class TBO_HR_EMP_AL : public TBO_HR_EMP_PI, public virtual IBO_HR_EMP_AL {
public:
    using TBO_HR_EMP_PI::TBO_HR_EMP_PI;
    int32_t GetAllowanceType() override { return GetInteger(QStringLiteral("AllowanceType")); }
    // TaxCode is declared here and not on the shared pay item, so a deduction has none. Code that
    // needs it has to hold an allowance, not just a pay item.
    QString GetTaxCode() override { return GetString(QStringLiteral("TaxCode")); }
    void SetAllowanceType(int32_t value) override { SetInteger(QStringLiteral("AllowanceType"), value); }
    void SetTaxCode(const QString& value) override { SetString(QStringLiteral("TaxCode"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// The sibling of the allowance class. The two share a base, but neither can stand in for the
// other.
class TBO_HR_EMP_DE : public TBO_HR_EMP_PI, public virtual IBO_HR_EMP_DE {
public:
    using TBO_HR_EMP_PI::TBO_HR_EMP_PI;
    // Kept apart from DeductionType, and both are plain 32-bit integers. The compiler will not
    // notice if the two are exchanged in a call.
    int32_t GetDeductionAttr() override { return GetInteger(QStringLiteral("DeductionAttr")); }
    int32_t GetDeductionType() override { return GetInteger(QStringLiteral("DeductionType")); }
    void SetDeductionAttr(int32_t value) override { SetInteger(QStringLiteral("DeductionAttr"), value); }
    void SetDeductionType(int32_t value) override { SetInteger(QStringLiteral("DeductionType"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Has a PICode, a period and a PCB flag much like a pay item, yet derives straight from TBO. It
// cannot be passed where a TBO_HR_EMP_PI is expected, and a change to the pay item class does not
// reach it.
class TBO_HR_EMP_TB : public TBO, public virtual IBO_HR_EMP_TB {
public:
    using TBO::TBO;
    // A single sum in Currency, in place of the rate and quantity of a pay item, so there is
    // nothing to multiply.
    Currency GetAmount() override { return GetCurrency(QStringLiteral("Amount")); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    TDateTime GetDateFrom() override { return GetDateTime(QStringLiteral("DateFrom")); }
    TDateTime GetDateTo() override { return GetDateTime(QStringLiteral("DateTo")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    // The only contribution flag on this row. It is declared here anew and not inherited, so the
    // other seven cannot be asked of this object.
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    QString GetPICode() override { return GetString(QStringLiteral("PICode")); }
    QString GetRef1() override { return GetString(QStringLiteral("Ref1")); }
    QString GetRef2() override { return GetString(QStringLiteral("Ref2")); }
    void SetAmount(Currency value) override { SetCurrency(QStringLiteral("Amount"), value); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDateFrom(TDateTime value) override { SetDateTime(QStringLiteral("DateFrom"), value); }
    void SetDateTo(TDateTime value) override { SetDateTime(QStringLiteral("DateTo"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetPICode(const QString& value) override { SetString(QStringLiteral("PICode"), value); }
    void SetRef1(const QString& value) override { SetString(QStringLiteral("Ref1"), value); }
    void SetRef2(const QString& value) override { SetString(QStringLiteral("Ref2"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// One child of the employee as a row of its own, which lets an employee have any number of them,
// including none.
class TBO_HR_EMP_Child : public TBO, public virtual IBO_HR_EMP_Child {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    // The age is not worked out here. Code that needs it must choose the day to count to, since a
    // child born on 1 July 2010 is 13 on 30 June 2024 and 14 a day later.
    TDateTime GetDOB() override { return GetDateTime(QStringLiteral("DOB")); }
    QString GetName() override { return GetString(QStringLiteral("Name")); }
    // A stored Currency amount. Reading it does not look up TaxCode, so the two can disagree
    // unless a rule keeps them in step.
    Currency GetRate() override { return GetCurrency(QStringLiteral("Rate")); }
    QString GetTaxCode() override { return GetString(QStringLiteral("TaxCode")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDOB(TDateTime value) override { SetDateTime(QStringLiteral("DOB"), value); }
    void SetName(const QString& value) override { SetString(QStringLiteral("Name"), value); }
    void SetRate(Currency value) override { SetCurrency(QStringLiteral("Rate"), value); }
    // Changes the code only and leaves Rate as it was. Any refresh of the rate has to come from a
    // rule or from the caller.
    void SetTaxCode(const QString& value) override { SetString(QStringLiteral("TaxCode"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Limits on one kind of claim, by month and by year. A null limit means no limit, which is a
// different thing from a limit of zero.
class TBO_HR_EMP_Claim : public TBO, public virtual IBO_HR_EMP_Claim {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    // The amount alone does not show whether a limit exists. Ask GetMonthlyUnlimited first and use
    // this figure only when that returns false.
    Currency GetMonthlyLimit() override { return GetCurrency(QStringLiteral("MonthlyLimit")); }
    // Has no field behind it: the answer comes from MonthlyLimit being null. A stored 0 gives
    // false, so the limit is zero and not absent, while a stored null gives true.
    bool GetMonthlyUnlimited() override { return IsNull(QStringLiteral("MonthlyLimit")); }
    QString GetPICode() override { return GetString(QStringLiteral("PICode")); }
    Currency GetYearlyLimit() override { return GetCurrency(QStringLiteral("YearlyLimit")); }
    // Tested apart from the monthly limit, so the two can differ: a MonthlyLimit of 200 with a
    // null YearlyLimit means a cap each month and none for the year.
    bool GetYearlyUnlimited() override { return IsNull(QStringLiteral("YearlyLimit")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    // Takes a Currency, which has no null value, so this setter is for giving a limit and not for
    // removing one. There is no setter for the unlimited state, because it follows from the field.
    void SetMonthlyLimit(Currency value) override { SetCurrency(QStringLiteral("MonthlyLimit"), value); }
    void SetPICode(const QString& value) override { SetString(QStringLiteral("PICode"), value); }
    void SetYearlyLimit(Currency value) override { SetCurrency(QStringLiteral("YearlyLimit"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// A dated note on the employee, with a type and a description. Changing an employee field through
// its setter does not itself add a row here.
class TBO_HR_EMP_History : public TBO, public virtual IBO_HR_EMP_History {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    // Free text as far as this class is concerned. Comparing it with a fixed word depends on the
    // exact spelling and case that was stored.
    QString GetHistoryType() override { return GetString(QStringLiteral("HistoryType")); }
    // One date and not a period, so the end of an entry is not recorded. The order of entries is
    // not given by this class either, and a reader who needs them by date has to sort.
    TDateTime GetPostDate() override { return GetDateTime(QStringLiteral("PostDate")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetHistoryType(const QString& value) override { SetString(QStringLiteral("HistoryType"), value); }
    void SetPostDate(TDateTime value) override { SetDateTime(QStringLiteral("PostDate"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Pairs a code with a branch and a department. The row has no flag of its own, and adding one does
// not set IsManager on the employee.
class TBO_HR_EMP_Manager : public TBO, public virtual IBO_HR_EMP_Manager {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    // Returned as stored, including when empty. Whether an empty branch or department stands for
    // all of them is not decided here, so matching code has to treat that case on purpose.
    QString GetBranch() override { return GetString(QStringLiteral("Branch")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDepartment() override { return GetString(QStringLiteral("Department")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    // Branch and Department are set separately, and nothing here stops two rows from holding the
    // same pair.
    void SetBranch(const QString& value) override { SetString(QStringLiteral("Branch"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDepartment(const QString& value) override { SetString(QStringLiteral("Department"), value); }

protected:
    // Declared on its own level directly above TBO, so unlike the pay item classes there is no
    // intermediate set of rules to carry along.
    void CreateRules(IRules& rules) override;
};
