/*
 * Declares pure interfaces with no data or logic, through which callers reach employee data
 * without knowing the implementing classes. Most stand alone on IBO; the pay items form a chain,
 * from contribution flags to the recurring item and on to allowance and deduction. Inheritance is
 * virtual throughout, so an object has a single IBO part however many of these interfaces it
 * implements. As the code is generated, a change belongs in the generator's input, or the next run
 * overwrites it.
 */
#pragma once
// The business objects of the employee record and its details: the
// employee, its fixed allowances and deductions, benefits in kind,
// children, claim limits, change history and a manager's scope. Each
// interface lists its getters first, then its setters, in one property
// order; a property reads and writes the field of the same name.
// Written by generator/generate.py from generator/interfaces.txt.

#include "BO.h"

// One employee's master record.
class IBO_HR_EMP : public virtual IBO {
public:
    // Identifies this interface as text. It is a static member, not a virtual one, so the type
    // named in the code decides which value is read: IBO_HR_EMP_AL::IID is the allowance's own,
    // while IBO_HR_EMP_PI::IID is the base's, even when the object at hand is an allowance.
    static constexpr const char* IID = "{124419B9-609D-4CBB-AEC1-689384D8DCD8}";
    // The address is four separate lines, with city, postcode and state as properties of their
    // own. The spouse's address has the four lines only.
    virtual QString GetAddress1() = 0;
    virtual QString GetAddress2() = 0;
    virtual QString GetAddress3() = 0;
    virtual QString GetAddress4() = 0;
    // A string, not an amount or a flag; the same holds for BonusWages, Contrib and WorkOT, whose
    // names suggest otherwise.
    virtual QString GetAttendanceReward() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetBank() = 0;
    virtual QString GetBankAccNo() = 0;
    virtual QString GetBonusWages() = 0;
    // One of eight properties here for which TBO_HR_Default offers a default code: Branch,
    // Category, Department, HRGroup, Job, Project, Race and Task. That class only returns the
    // code. If the branch table marks "HQ" as default, NewBranch gives "HQ" and the caller still
    // has to pass it to SetBranch.
    virtual QString GetBranch() = 0;
    virtual QString GetCalendar() = 0;
    virtual QString GetCategory() = 0;
    virtual QString GetCity() = 0;
    // A number, as are EISCategory, EISType and SOCSOType, whereas Gender, MaritalStatus and
    // TaxCategory are strings.
    virtual int32_t GetClassification() = 0;
    virtual QString GetCode() = 0;
    // The dates come back as plain values, and no companion property tells whether one has been
    // filled in, unlike the claim limits with their Unlimited flags.
    virtual TDateTime GetConfirmDate() = 0;
    virtual TDateTime GetContractExpiryDate() = 0;
    // This is a string on the employee. The contribution flags of IBO_HR_Contrib_MY belong to the
    // pay items, and this interface does not inherit them.
    virtual QString GetContrib() = 0;
    virtual QString GetDepartment() = 0;
    virtual bool GetDisabled() = 0;
    virtual TDateTime GetDOB() = 0;
    virtual QString GetEASerialNo() = 0;
    virtual int32_t GetEISCategory() = 0;
    virtual int32_t GetEISType() = 0;
    virtual QString GetEmail() = 0;
    virtual QString GetEPFNo() = 0;
    virtual QString GetFrequency() = 0;
    virtual QString GetGender() = 0;
    virtual QString GetHRGroup() = 0;
    virtual TDateTime GetImmigrationExpiryDate() = 0;
    virtual QString GetImmigrationNo() = 0;
    virtual QString GetInitial() = 0;
    // Declared apart from ResignDate; nothing in the interface ties the two together, so code that
    // needs both facts should read both.
    virtual bool GetIsActive() = 0;
    // Says only that the employee is a manager. The branches and departments covered are held in
    // IBO_HR_EMP_Manager records.
    virtual bool GetIsManager() = 0;
    virtual bool GetIsTraveller() = 0;
    // Job and JobTitle are two properties; only Job has a default code in TBO_HR_Default.
    virtual QString GetJob() = 0;
    virtual QString GetJobTitle() = 0;
    virtual TDateTime GetJoinDate() = 0;
    virtual QString GetLeaveGroup() = 0;
    virtual bool GetLeaveMY() = 0;
    virtual QString GetMaritalStatus() = 0;
    virtual bool GetMgrApproval() = 0;
    virtual bool GetMgrReview() = 0;
    virtual QString GetMobile() = 0;
    virtual QString GetName() = 0;
    virtual QString GetName2() = 0;
    virtual QString GetNationality() = 0;
    virtual QString GetNewIC() = 0;
    virtual QString GetNK() = 0;
    virtual QString GetOldIC() = 0;
    // Passport, PermitNo and ImmigrationNo each have an expiry date of their own, so renewing one
    // document means setting that pair and leaving the others.
    virtual QString GetPassport() = 0;
    virtual TDateTime GetPassportExpiryDate() = 0;
    virtual QString GetPaymentMethod() = 0;
    virtual TDateTime GetPermitExpiryDate() = 0;
    virtual QString GetPermitNo() = 0;
    virtual QString GetPhone1() = 0;
    virtual QString GetPhone2() = 0;
    virtual QString GetPostCode() = 0;
    virtual QString GetProject() = 0;
    virtual QString GetRace() = 0;
    virtual QString GetReligion() = 0;
    virtual TDateTime GetResignDate() = 0;
    virtual TDateTime GetRetirementDate() = 0;
    virtual QString GetSOCSONo() = 0;
    virtual int32_t GetSOCSOType() = 0;
    virtual QString GetSpouseAddress1() = 0;
    virtual QString GetSpouseAddress2() = 0;
    virtual QString GetSpouseAddress3() = 0;
    virtual QString GetSpouseAddress4() = 0;
    virtual bool GetSpouseDisabled() = 0;
    virtual QString GetSpouseICNo() = 0;
    virtual QString GetSpouseMobile() = 0;
    virtual QString GetSpouseName() = 0;
    virtual QString GetSpousePhone1() = 0;
    virtual QString GetSpousePhone2() = 0;
    virtual QString GetSpouseTaxBranch() = 0;
    virtual QString GetSpouseTaxNo() = 0;
    virtual bool GetSpouseWorking() = 0;
    virtual QString GetState() = 0;
    virtual QString GetTask() = 0;
    virtual QString GetTaxBranch() = 0;
    virtual QString GetTaxCategory() = 0;
    virtual QString GetTaxNo() = 0;
    virtual bool GetTaxResident() = 0;
    // Wages are a TBcd, like the rate and work unit of a recurring pay item, while benefit amounts
    // and claim limits are Currency. Code that adds the two kinds together has to convert one of
    // them.
    virtual TBcd GetWages() = 0;
    virtual QString GetWagesType() = 0;
    virtual QString GetWorkOT() = 0;
    // From here each setter answers a getter above, in the same order: 87 of each, AutoKey
    // included. Strings and TBcd values are passed by const reference, numbers, flags and dates by
    // value. An implementation has to override all of them, since one left out keeps its class
    // abstract.
    virtual void SetAddress1(const QString& value) = 0;
    virtual void SetAddress2(const QString& value) = 0;
    virtual void SetAddress3(const QString& value) = 0;
    virtual void SetAddress4(const QString& value) = 0;
    virtual void SetAttendanceReward(const QString& value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetBank(const QString& value) = 0;
    virtual void SetBankAccNo(const QString& value) = 0;
    virtual void SetBonusWages(const QString& value) = 0;
    virtual void SetBranch(const QString& value) = 0;
    virtual void SetCalendar(const QString& value) = 0;
    virtual void SetCategory(const QString& value) = 0;
    virtual void SetCity(const QString& value) = 0;
    virtual void SetClassification(int32_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetConfirmDate(TDateTime value) = 0;
    virtual void SetContractExpiryDate(TDateTime value) = 0;
    virtual void SetContrib(const QString& value) = 0;
    virtual void SetDepartment(const QString& value) = 0;
    virtual void SetDisabled(bool value) = 0;
    virtual void SetDOB(TDateTime value) = 0;
    virtual void SetEASerialNo(const QString& value) = 0;
    virtual void SetEISCategory(int32_t value) = 0;
    virtual void SetEISType(int32_t value) = 0;
    virtual void SetEmail(const QString& value) = 0;
    virtual void SetEPFNo(const QString& value) = 0;
    virtual void SetFrequency(const QString& value) = 0;
    virtual void SetGender(const QString& value) = 0;
    virtual void SetHRGroup(const QString& value) = 0;
    virtual void SetImmigrationExpiryDate(TDateTime value) = 0;
    virtual void SetImmigrationNo(const QString& value) = 0;
    virtual void SetInitial(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsManager(bool value) = 0;
    virtual void SetIsTraveller(bool value) = 0;
    virtual void SetJob(const QString& value) = 0;
    virtual void SetJobTitle(const QString& value) = 0;
    virtual void SetJoinDate(TDateTime value) = 0;
    virtual void SetLeaveGroup(const QString& value) = 0;
    virtual void SetLeaveMY(bool value) = 0;
    virtual void SetMaritalStatus(const QString& value) = 0;
    virtual void SetMgrApproval(bool value) = 0;
    virtual void SetMgrReview(bool value) = 0;
    virtual void SetMobile(const QString& value) = 0;
    virtual void SetName(const QString& value) = 0;
    virtual void SetName2(const QString& value) = 0;
    virtual void SetNationality(const QString& value) = 0;
    virtual void SetNewIC(const QString& value) = 0;
    virtual void SetNK(const QString& value) = 0;
    virtual void SetOldIC(const QString& value) = 0;
    virtual void SetPassport(const QString& value) = 0;
    virtual void SetPassportExpiryDate(TDateTime value) = 0;
    virtual void SetPaymentMethod(const QString& value) = 0;
    virtual void SetPermitExpiryDate(TDateTime value) = 0;
    virtual void SetPermitNo(const QString& value) = 0;
    virtual void SetPhone1(const QString& value) = 0;
    virtual void SetPhone2(const QString& value) = 0;
    virtual void SetPostCode(const QString& value) = 0;
    virtual void SetProject(const QString& value) = 0;
    virtual void SetRace(const QString& value) = 0;
    virtual void SetReligion(const QString& value) = 0;
    virtual void SetResignDate(TDateTime value) = 0;
    virtual void SetRetirementDate(TDateTime value) = 0;
    virtual void SetSOCSONo(const QString& value) = 0;
    virtual void SetSOCSOType(int32_t value) = 0;
    virtual void SetSpouseAddress1(const QString& value) = 0;
    virtual void SetSpouseAddress2(const QString& value) = 0;
    virtual void SetSpouseAddress3(const QString& value) = 0;
    virtual void SetSpouseAddress4(const QString& value) = 0;
    virtual void SetSpouseDisabled(bool value) = 0;
    virtual void SetSpouseICNo(const QString& value) = 0;
    virtual void SetSpouseMobile(const QString& value) = 0;
    virtual void SetSpouseName(const QString& value) = 0;
    virtual void SetSpousePhone1(const QString& value) = 0;
    virtual void SetSpousePhone2(const QString& value) = 0;
    virtual void SetSpouseTaxBranch(const QString& value) = 0;
    virtual void SetSpouseTaxNo(const QString& value) = 0;
    virtual void SetSpouseWorking(bool value) = 0;
    virtual void SetState(const QString& value) = 0;
    virtual void SetTask(const QString& value) = 0;
    virtual void SetTaxBranch(const QString& value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
    virtual void SetTaxNo(const QString& value) = 0;
    virtual void SetTaxResident(bool value) = 0;
    virtual void SetWages(const TBcd& value) = 0;
    virtual void SetWagesType(const QString& value) = 0;
    virtual void SetWorkOT(const QString& value) = 0;
};
using IBO_HR_EMPPtr = std::shared_ptr<IBO_HR_EMP>;

// Whether a fixed item counts for the EA form, EIS, EPF, the HRDF levy,
// overtime, additional PCB, normal PCB and SOCSO.
class IBO_HR_Contrib_MY : public virtual IBO {
public:
    // An allowance or deduction can be handled through this interface alone when only its flags
    // matter. Getting back from it to the full item needs a dynamic cast, because C++ does not
    // allow a static downcast from a virtual base.
    static constexpr const char* IID = "{5C8CF80B-821E-427B-829B-352BDA61CF4B}";
    virtual bool GetEA() = 0;
    virtual bool GetEIS() = 0;
    virtual bool GetEPF() = 0;
    virtual bool GetHRDF() = 0;
    virtual bool GetOT() = 0;
    // PA and PCB are independent flags, for additional and normal PCB; setting one says nothing
    // about the other.
    virtual bool GetPA() = 0;
    virtual bool GetPCB() = 0;
    virtual bool GetSOCSO() = 0;
    virtual void SetEA(bool value) = 0;
    virtual void SetEIS(bool value) = 0;
    virtual void SetEPF(bool value) = 0;
    virtual void SetHRDF(bool value) = 0;
    virtual void SetOT(bool value) = 0;
    virtual void SetPA(bool value) = 0;
    virtual void SetPCB(bool value) = 0;
    virtual void SetSOCSO(bool value) = 0;
};
using IBO_HR_Contrib_MYPtr = std::shared_ptr<IBO_HR_Contrib_MY>;

// A pay item that recurs in every payroll of the employee.
class IBO_HR_EMP_PI : public virtual IBO_HR_Contrib_MY {
public:
    // Adds eight properties to the eight inherited flags, so an implementation supplies sixteen
    // getters and sixteen setters before any of an allowance's or deduction's own.
    static constexpr const char* IID = "{2E61855F-DAD0-4E35-8222-05590D30DD26}";
    virtual int64_t GetAutoKey() = 0;
    // PICode and Code are both strings on the same record, so the compiler does not notice when
    // they are swapped.
    virtual QString GetPICode() = 0;
    virtual TBcd GetRate() = 0;
    virtual QString GetDescription() = 0;
    virtual QString GetCode() = 0;
    // The two ends of the period are set by separate calls. When an item moves to a later period,
    // the new DateFrom may lie after the old DateTo until the second call is made.
    virtual TDateTime GetDateFrom() = 0;
    virtual TDateTime GetDateTo() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetPICode(const QString& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDateFrom(TDateTime value) = 0;
    virtual void SetDateTo(TDateTime value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_HR_EMP_PIPtr = std::shared_ptr<IBO_HR_EMP_PI>;

// A fixed allowance (table HR_EMP_AL).
class IBO_HR_EMP_AL : public virtual IBO_HR_EMP_PI {
public:
    // Two more properties on top of the recurring item's sixteen make eighteen in all.
    static constexpr const char* IID = "{83E8B99C-BBB0-4ECC-A9C0-4D4835290C46}";
    virtual int32_t GetAllowanceType() = 0;
    // Only the allowance has a tax code among the pay items; code working through IBO_HR_EMP_PI
    // cannot reach it.
    virtual QString GetTaxCode() = 0;
    virtual void SetAllowanceType(int32_t value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
};
using IBO_HR_EMP_ALPtr = std::shared_ptr<IBO_HR_EMP_AL>;

// A fixed deduction (table HR_EMP_DE).
class IBO_HR_EMP_DE : public virtual IBO_HR_EMP_PI {
public:
    static constexpr const char* IID = "{805692DA-7FC2-4C2C-8369-BF8173389E3D}";
    // Attribute and type are two separate numbers, and neither is visible through the shared
    // pay-item interface.
    virtual int32_t GetDeductionAttr() = 0;
    virtual int32_t GetDeductionType() = 0;
    virtual void SetDeductionAttr(int32_t value) = 0;
    virtual void SetDeductionType(int32_t value) = 0;
};
using IBO_HR_EMP_DEPtr = std::shared_ptr<IBO_HR_EMP_DE>;

// A benefit in kind (table HR_EMP_TB).
class IBO_HR_EMP_TB : public virtual IBO {
public:
    // Although it has dates, a code and a PICode like the pay items, a benefit is not an
    // IBO_HR_EMP_PI and cannot be passed where one is expected.
    static constexpr const char* IID = "{9EFC64B7-D4E4-4B13-8F2E-D267E28981BB}";
    virtual Currency GetAmount() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual TDateTime GetDateFrom() = 0;
    virtual TDateTime GetDateTo() = 0;
    virtual QString GetDescription() = 0;
    // Declared here on its own, not inherited from IBO_HR_Contrib_MY. It is the only contribution
    // flag a benefit has, so code that loops over flags through that interface does not see it.
    virtual bool GetPCB() = 0;
    virtual QString GetPICode() = 0;
    virtual QString GetRef1() = 0;
    virtual QString GetRef2() = 0;
    virtual void SetAmount(Currency value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDateFrom(TDateTime value) = 0;
    virtual void SetDateTo(TDateTime value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetPCB(bool value) = 0;
    virtual void SetPICode(const QString& value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
};
using IBO_HR_EMP_TBPtr = std::shared_ptr<IBO_HR_EMP_TB>;

// A child for tax relief (table HR_EMP_CHILD); Rate is the share of the
// relief (1 = one child).
class IBO_HR_EMP_Child : public virtual IBO {
public:
    static constexpr const char* IID = "{2E683926-8868-40D1-B128-35BB05312337}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual TDateTime GetDOB() = 0;
    virtual QString GetName() = 0;
    // A share, not money, although its type is Currency: 0.5 stands for half of one child's
    // relief, and two children at 0.5 count as one. The Rate of a pay item has the same name but
    // is a TBcd.
    virtual Currency GetRate() = 0;
    virtual QString GetTaxCode() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDOB(TDateTime value) = 0;
    virtual void SetName(const QString& value) = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
};
using IBO_HR_EMP_ChildPtr = std::shared_ptr<IBO_HR_EMP_Child>;

// The limits of one claim item (table HR_EMP_CL); an empty limit is no
// limit (the Unlimited properties, read only).
class IBO_HR_EMP_Claim : public virtual IBO {
public:
    static constexpr const char* IID = "{1CB5FAC8-E74B-4AA6-BE51-EFB3A6310E31}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual Currency GetMonthlyLimit() = 0;
    // Ask this before using MonthlyLimit as a cap: when it is true there is no cap, whatever
    // amount the getter returns. The yearly pair is separate. With a monthly limit of 200 and an
    // empty yearly one, this is false and GetYearlyUnlimited is true.
    virtual bool GetMonthlyUnlimited() = 0;
    virtual QString GetPICode() = 0;
    virtual Currency GetYearlyLimit() = 0;
    virtual bool GetYearlyUnlimited() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    // There are six setters for eight getters. The two Unlimited flags have none, as they follow
    // from whether the limit is empty.
    virtual void SetMonthlyLimit(Currency value) = 0;
    virtual void SetPICode(const QString& value) = 0;
    virtual void SetYearlyLimit(Currency value) = 0;
};
using IBO_HR_EMP_ClaimPtr = std::shared_ptr<IBO_HR_EMP_Claim>;

// A line of the employee's change history (table HR_EMP_HISTORY).
class IBO_HR_EMP_History : public virtual IBO {
public:
    static constexpr const char* IID = "{CDABF2F4-3786-45C4-9104-7B24F800A651}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    // A code from the history type table; TBO_HR_Default::NewHistoryType gives the one marked as
    // default there, or an empty string.
    virtual QString GetHistoryType() = 0;
    virtual TDateTime GetPostDate() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetHistoryType(const QString& value) = 0;
    virtual void SetPostDate(TDateTime value) = 0;
};
using IBO_HR_EMP_HistoryPtr = std::shared_ptr<IBO_HR_EMP_History>;

// The branch and department a manager covers (table HR_EMP_MGR; empty:
// all).
class IBO_HR_EMP_Manager : public virtual IBO {
public:
    static constexpr const char* IID = "{D55564F8-4B65-4B3B-91C1-F0CD2ED98C6B}";
    virtual int64_t GetAutoKey() = 0;
    // An empty value widens the scope. Branch "KL" with no department covers every department of
    // KL, and a record with both empty covers the whole company, so clearing the two fields does
    // not take a manager's scope away.
    virtual QString GetBranch() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDepartment() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetBranch(const QString& value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDepartment(const QString& value) = 0;
};
using IBO_HR_EMP_ManagerPtr = std::shared_ptr<IBO_HR_EMP_Manager>;
