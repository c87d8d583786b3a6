/*
 * Pure abstract interfaces through which callers read and change one record at a time without
 * knowing the class behind it. The types from branch to history type repeat one set of accessors
 * (key, code, description, active and default flags), to which the branch adds a radius; the loan,
 * its ledger row and its instalment bring in money and dates. Nothing is stored or computed here,
 * so checks and totals rest with the implementing classes. Each interface derives virtually from
 * IBO, so an object implementing several of them holds a single IBO part, and each has a
 * shared_ptr alias by which its holders share ownership.
 */
#pragma once
// The HR business-object interfaces of the code tables and of employee
// loans: getters first, then setters, in one property order. Each interface
// carries its identity (IID).

#include "BO.h"

// A row of the branches; the radius, in metres, of the branch's location
// for attendance by location.
class IBO_HR_Branch : public virtual IBO {
public:
    // The identity belongs to the type, so it can be read as IBO_HR_Branch::IID without a row at
    // hand. It is a plain C string: compare the text, since == on two such pointers compares
    // addresses. An interface made by copying this one needs a new value, or the two can't be told
    // apart by it.
    static constexpr const char* IID = "{C084E6FB-4D44-4106-AEC9-983850FAEA1E}";
    // A class that leaves out one of these pure virtual accessors stays abstract and can't be
    // created. Adding, removing or moving one changes the virtual table, so everything that uses
    // the interface has to be rebuilt together.
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual int32_t GetRadius() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    // The call concerns this row alone and gives no access to the others. A caller who counts on a
    // single default row must look for that rule outside the interface.
    virtual void SetIsDefault(bool value) = 0;
    // A fraction is lost by implicit conversion: 75.9 arrives as 75. The signature admits zero and
    // negative values too, so a range has to be checked elsewhere.
    virtual void SetRadius(int32_t value) = 0;
};
using IBO_HR_BranchPtr = std::shared_ptr<IBO_HR_Branch>;

// A row of the departments.
class IBO_HR_Department : public virtual IBO {
public:
    // The accessors match the branch's except for the radius, yet the types are unrelated: a
    // department pointer doesn't convert to a branch pointer, so the compiler catches a row of the
    // wrong table.
    static constexpr const char* IID = "{061C2F72-12A7-4930-8AB3-B87F0FA46A42}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    // The text comes back by value, so changing the returned string leaves the row as it was; a
    // change takes effect through SetDescription.
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_DepartmentPtr = std::shared_ptr<IBO_HR_Department>;

// A row of the HR groups (the employee's HRGroup).
class IBO_HR_Group : public virtual IBO {
public:
    // As IBO is a virtual base, static_cast can't turn an IBO pointer into this interface; the way
    // down has to be a cast checked at run time.
    static constexpr const char* IID = "{C67221C3-41B3-4CA0-8481-9591793D62C8}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_GroupPtr = std::shared_ptr<IBO_HR_Group>;

// A row of the categories.
class IBO_HR_Category : public virtual IBO {
public:
    static constexpr const char* IID = "{D5DA90E6-B9FD-446F-AC93-8ADDDCB513E5}";
    // Keep the key in an int64_t all the way: a value above 2,147,483,647 doesn't fit a 32-bit
    // int.
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_CategoryPtr = std::shared_ptr<IBO_HR_Category>;

// A row of the jobs.
class IBO_HR_Job : public virtual IBO {
public:
    static constexpr const char* IID = "{63C464AB-5DE1-468A-B7AF-9D409E178D82}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    // The getters aren't const, so they can't be called through a const reference or a pointer to
    // const.
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_JobPtr = std::shared_ptr<IBO_HR_Job>;

// A row of the tasks.
class IBO_HR_Task : public virtual IBO {
public:
    static constexpr const char* IID = "{63E7E47A-6B4D-480E-94F2-011DFB6B336F}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    // Active and default are set by separate calls, and the interface states no rule that a row
    // made inactive gives up its default flag.
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_TaskPtr = std::shared_ptr<IBO_HR_Task>;

// A row of the races.
class IBO_HR_Race : public virtual IBO {
public:
    static constexpr const char* IID = "{8F6CF1E9-0F47-4210-9E74-B7C3DD869331}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_RacePtr = std::shared_ptr<IBO_HR_Race>;

// A row of the projects.
class IBO_HR_Project : public virtual IBO {
public:
    // The code tables share no base but IBO, so a property meant for all of them has to be added
    // to each interface in turn.
    static constexpr const char* IID = "{ED1C7D9B-299F-4615-8763-E3F64D127E55}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_ProjectPtr = std::shared_ptr<IBO_HR_Project>;

// A row of the types of change-history lines.
class IBO_HR_History_Type : public virtual IBO {
public:
    static constexpr const char* IID = "{212698AC-E6DD-46AA-8FD3-E185B3938200}";
    // A THistory line names its history type by text, not by this numeric key.
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_HR_History_TypePtr = std::shared_ptr<IBO_HR_History_Type>;

// A loan the employer grants an employee (the employee's Code); its balance to
// date is the debits less the credits of its "Transaction" rows.
class IBO_HR_Loan : public virtual IBO {
public:
    static constexpr const char* IID = "{A6CAC276-85C0-4E09-A96F-DB928B468C17}";
    virtual int64_t GetAutoKey() = 0;
    // With a loan of 1,000.00, interest of 50.00 and one repayment of 200.00, the balance is
    // 1,050.00 - 200.00 = 850.00.
    virtual Currency GetUTDBalance() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual TDateTime GetDocDate() = 0;
    virtual bool GetIsActive() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    // The balance can be set directly, and the interface gives no way to the ledger rows, so it
    // doesn't promise that the figure follows a change in them.
    virtual void SetUTDBalance(Currency value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetDocDate(TDateTime value) = 0;
    virtual void SetIsActive(bool value) = 0;
};
using IBO_HR_LoanPtr = std::shared_ptr<IBO_HR_Loan>;

// A row of a loan's ledger: "LA" loan amount and "LI" interest are debits,
// "PR" automatic and "AD" advance repayments credits; Balance runs in row
// order.
class IBO_HR_Loan_Trans : public virtual IBO {
public:
    static constexpr const char* IID = "{B52D14B6-0659-4F0D-86CE-A6F64538F1F8}";
    virtual int64_t GetAutoKey() = 0;
    // Debits of 1,000.00 and 50.00 followed by a credit of 200.00 run as 1,000.00, 1,050.00 and
    // 850.00. A row inserted or moved therefore alters the balance of the rows after it.
    virtual Currency GetBalance() = 0;
    // Credit and debit are two amounts rather than one signed figure; a row moves the balance by
    // DR less CR.
    virtual Currency GetCR() = 0;
    virtual QString GetDescription() = 0;
    virtual Currency GetDR() = 0;
    // A plain integer has no null state, so a row without a schedule number still returns some
    // number here.
    virtual int64_t GetHR_LO_ScheduleNo() = 0;
    virtual int64_t GetParentKey() = 0;
    virtual QString GetRef1() = 0;
    virtual QString GetRef2() = 0;
    virtual TDateTime GetTransDate() = 0;
    virtual int64_t GetTransKey() = 0;
    // QString's == is case-sensitive, so "la" doesn't match "LA".
    virtual QString GetTransType() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetBalance(Currency value) = 0;
    virtual void SetCR(Currency value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetDR(Currency value) = 0;
    virtual void SetHR_LO_ScheduleNo(int64_t value) = 0;
    virtual void SetParentKey(int64_t value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetTransDate(TDateTime value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
    virtual void SetTransType(const QString& value) = 0;
};
using IBO_HR_Loan_TransPtr = std::shared_ptr<IBO_HR_Loan_Trans>;

// A dated instalment of a loan's repayment schedule.
class IBO_HR_Loan_Schedule : public virtual IBO {
public:
    static constexpr const char* IID = "{9494F1C0-46B0-44AD-8B63-5D1802AC9279}";
    // The amount precedes the key here, unlike in the other interfaces. Overrides are matched by
    // name and signature, so an implementing class needn't follow this order.
    virtual Currency GetAmount() = 0;
    virtual int64_t GetAutoKey() = 0;
    // An instalment is paid or unpaid as a whole; there is no figure here for a part payment.
    virtual bool GetIsPaid() = 0;
    // The parent is given by key only, so this interface offers no way from an instalment to the
    // loan object itself.
    virtual int64_t GetParentKey() = 0;
    virtual TDateTime GetSchDate() = 0;
    virtual void SetAmount(Currency value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetIsPaid(bool value) = 0;
    virtual void SetParentKey(int64_t value) = 0;
    virtual void SetSchDate(TDateTime value) = 0;
};
using IBO_HR_Loan_SchedulePtr = std::shared_ptr<IBO_HR_Loan_Schedule>;
