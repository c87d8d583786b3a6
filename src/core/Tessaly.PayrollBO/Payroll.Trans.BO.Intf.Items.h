/*
 * Lets the rest of the program read and write one pay item without knowing the class behind it.
 * The common fields sit in IBO_PayrollItem, and IBO_PayrollItem_Contrib_MY adds a set of yes/no
 * flags; an item kind builds on the second when it carries those flags and on the first when it
 * does not. Inheritance is virtual throughout, so an object that implements several of these
 * interfaces still has one set of common members. Values travel through Get/Set pairs, while the
 * Calculate methods take no arguments and return nothing, working on the object itself.
 */
#pragma once
// The business objects of pay items, pending and processed: wages, allowances,
// overtime, claims, fees, commissions, bonuses, advances, deductions, loans,
// CP38 and leave.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "BO.h"

// A concrete class must override the pure virtuals here as well as those of its own kind, or it
// stays abstract and cannot be created. Because the base is virtual, static_cast from this type
// down to, say, IBO_Wages does not compile; std::dynamic_pointer_cast does the job and gives null
// when the object is of another kind.
class IBO_PayrollItem : public virtual IBO {
public:
    // The member is static, so the name written before :: selects it, not the run-time type of the
    // object: IBO_PayrollItem::IID stays this value even when the pointer holds a wages row. A
    // derived interface must declare its own, since otherwise the inherited identity would be
    // found without a compile error.
    static constexpr const char* IID = "{2DD17374-091A-4098-9F32-C73E503D0DC4}";
    // The getters are not const, so they cannot be called through a const IBO_PayrollItem
    // reference. Pass the shared pointer or a plain reference instead.
    virtual Currency GetAmount() = 0;
    virtual QString GetDescription() = 0;
    virtual QString GetEmployee() = 0;
    // EntryDate, PostDate and TransDate have the same type, so the compiler cannot notice when one
    // is handed over in place of another.
    virtual TDateTime GetEntryDate() = 0;
    virtual QString GetGUID() = 0;
    virtual QString GetJob() = 0;
    virtual QString GetPayrollCode() = 0;
    virtual TDateTime GetPostDate() = 0;
    virtual QString GetProject() = 0;
    virtual QString GetTask() = 0;
    virtual TDateTime GetTransDate() = 0;
    // Keep the key in 64 bits. An int32_t ends at 2147483647, so a key of 2147483648 would no
    // longer fit.
    virtual int64_t GetTransKey() = 0;
    virtual void SetAmount(Currency value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetEntryDate(TDateTime value) = 0;
    virtual void SetGUID(const QString& value) = 0;
    virtual void SetJob(const QString& value) = 0;
    virtual void SetPayrollCode(const QString& value) = 0;
    virtual void SetPostDate(TDateTime value) = 0;
    virtual void SetProject(const QString& value) = 0;
    virtual void SetTask(const QString& value) = 0;
    virtual void SetTransDate(TDateTime value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
};
using IBO_PayrollItemPtr = std::shared_ptr<IBO_PayrollItem>;

// Claims, advances paid, advance deductions, loans and CP38 do not derive from this interface.
// Code that walks mixed items has to cast to it and handle a null result before asking for a flag.
// A flag added here must be overridden by the implementations of the kinds below it, from wages to
// borne allowances.
class IBO_PayrollItem_Contrib_MY : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{466E7205-8ECF-476C-A706-09A696313DC6}";
    virtual bool GetEA() = 0;
    virtual bool GetEIS() = 0;
    virtual bool GetEPF() = 0;
    virtual bool GetHRDF() = 0;
    virtual bool GetOT() = 0;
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
using IBO_PayrollItem_Contrib_MYPtr = std::shared_ptr<IBO_PayrollItem_Contrib_MY>;

class IBO_Wages : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{DCD28578-0828-42A6-8DB9-F87A2B7F8122}";
    virtual bool GetAutoPost() = 0;
    // Rates and quantities are TBcd while the inherited Amount is Currency, so a product of rate
    // and work unit has to be converted before it can go to SetAmount.
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    // UOM is what wages declare beyond the members of IBO_Commission. The two interfaces are
    // otherwise alike but unrelated, so a function that takes one does not accept the other.
    virtual QString GetUOM() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
    virtual void SetUOM(const QString& value) = 0;
};
using IBO_WagesPtr = std::shared_ptr<IBO_Wages>;

class IBO_Allowance : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{73142E0A-2BFA-4BEB-936D-3D63C1BFBC23}";
    // A plain int32_t, as DeductionType is in IBO_Deduction; the compiler accepts a value of one
    // where the other is meant.
    virtual int32_t GetAllowanceType() = 0;
    virtual bool GetAutoPost() = 0;
    virtual TBcd GetRate() = 0;
    virtual QString GetTaxCode() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAllowanceType(int32_t value) = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_AllowancePtr = std::shared_ptr<IBO_Allowance>;

// Three figures of the same type live side by side here: Rate, PayRate and Calc_PayRate. Check
// which one a calculation needs, because mixing them up compiles without a warning.
class IBO_Overtime : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{8928B58B-FD06-4EFC-B31E-54DE77D4C7BC}";
    // With no arguments and no return value, the inputs have to be on the row before the call and
    // the outcome is read from the row afterwards.
    virtual void CalculatePayRate() = 0;
    // The rate a pay run would pay the row at, into Calc_PayRate (PayRate
    // kept); a row without employee or code keeps what it had.
    virtual void CalculateSystemPayRate() = 0;
    // Compared with GetPayRate after CalculateSystemPayRate, this shows how far the row's own rate
    // is from the pay run's: 15.00 against 12.50 is a difference of 2.50. On a row without
    // employee or code it still holds the earlier figure, so it does not prove that a calculation
    // took place.
    virtual TBcd GetCalc_PayRate() = 0;
    virtual TBcd GetPayRate() = 0;
    virtual TBcd GetRate() = 0;
    virtual int64_t GetSourceKey() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual QString GetUnitType() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetCalc_PayRate(const TBcd& value) = 0;
    virtual void SetPayRate(const TBcd& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetSourceKey(int64_t value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetUnitType(const QString& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_OvertimePtr = std::shared_ptr<IBO_Overtime>;

// An object of this kind also passes a test for IBO_Overtime. Where the two are treated
// differently, test for this narrower interface first.
class IBO_Overtime_Open : public virtual IBO_Overtime {
public:
    static constexpr const char* IID = "{FE3D70A0-E928-48DE-8818-44EA421C3582}";
};
using IBO_Overtime_OpenPtr = std::shared_ptr<IBO_Overtime_Open>;

class IBO_Claim : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{5FD614D1-1974-4429-881B-0D930CA82158}";
    virtual IValueBlobPtr GetAttachments() = 0;
    virtual QString GetRef1() = 0;
    virtual QString GetRef2() = 0;
    virtual QString GetNote() = 0;
    virtual void SetAttachments(const IValueBlobPtr& value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetNote(const QString& value) = 0;
};
using IBO_ClaimPtr = std::shared_ptr<IBO_Claim>;

class IBO_Director : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{10ED4380-35DC-4C68-850A-5AA38B5FCD6E}";
    virtual bool GetArrear() = 0;
    // The rate is text here, unlike the TBcd rates of other kinds, so it cannot go straight into
    // arithmetic.
    virtual QString GetEE_EPFRate() = 0;
    virtual int32_t GetPayYear() = 0;
    virtual Currency GetPCBAmount() = 0;
    virtual QString GetTaxCategory() = 0;
    virtual Currency GetWages() = 0;
    virtual void SetArrear(bool value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetPayYear(int32_t value) = 0;
    virtual void SetPCBAmount(Currency value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
    virtual void SetWages(Currency value) = 0;
};
using IBO_DirectorPtr = std::shared_ptr<IBO_Director>;

class IBO_Commission : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{372864B3-CF00-4DCB-80FF-AF3C5FD18AF5}";
    virtual bool GetAutoPost() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_CommissionPtr = std::shared_ptr<IBO_Commission>;

// Declares the same members as IBO_Director plus Rate, without a shared interface for them. Code
// that reads PayYear or PCBAmount from both kinds has to cast to each in turn.
class IBO_Bonus : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{0DCF81A9-2DD1-4DA4-8195-39BB277EA343}";
    virtual bool GetArrear() = 0;
    virtual QString GetEE_EPFRate() = 0;
    virtual int32_t GetPayYear() = 0;
    virtual Currency GetPCBAmount() = 0;
    virtual TBcd GetRate() = 0;
    virtual QString GetTaxCategory() = 0;
    virtual Currency GetWages() = 0;
    virtual void SetArrear(bool value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetPayYear(int32_t value) = 0;
    virtual void SetPCBAmount(Currency value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
    virtual void SetWages(Currency value) = 0;
};
using IBO_BonusPtr = std::shared_ptr<IBO_Bonus>;

class IBO_AdvancePaid : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{D88EDA53-4F91-4FF7-A419-3426F959D723}";
    virtual int64_t GetGroupNo() = 0;
    // IBO_AdvanceDeduct declares a Sign of its own, so there is no common interface through which
    // both kinds of advance can be asked for it.
    virtual int32_t GetSign() = 0;
    virtual void SetGroupNo(int64_t value) = 0;
    virtual void SetSign(int32_t value) = 0;
};
using IBO_AdvancePaidPtr = std::shared_ptr<IBO_AdvancePaid>;

class IBO_Deduction : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{040D3D28-7E16-4E34-8ABE-9743745CA423}";
    virtual bool GetAutoPost() = 0;
    virtual int32_t GetDeductionAttr() = 0;
    virtual int32_t GetDeductionType() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetDeductionAttr(int32_t value) = 0;
    virtual void SetDeductionType(int32_t value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_DeductionPtr = std::shared_ptr<IBO_Deduction>;

class IBO_Loan : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{D303FB2C-66AE-48D0-B5BF-F5E8FD025FD1}";
    // A separate number from the inherited TransKey; both are int64_t, so take care not to swap
    // them.
    virtual int64_t GetHR_LO_TransNo() = 0;
    virtual void SetHR_LO_TransNo(int64_t value) = 0;
};
using IBO_LoanPtr = std::shared_ptr<IBO_Loan>;

class IBO_AdvanceDeduct : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{842BBDDE-F5B7-41EB-95F3-62E33315BA42}";
    virtual int32_t GetSign() = 0;
    virtual void SetSign(int32_t value) = 0;
};
using IBO_AdvanceDeductPtr = std::shared_ptr<IBO_AdvanceDeduct>;

// With no members of its own, a CP38 row can be told from other items by its interface, not by an
// extra field.
class IBO_CP38 : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{B9AE1B11-432C-4BB0-B7E6-468A9FCF654C}";
};
using IBO_CP38Ptr = std::shared_ptr<IBO_CP38>;

class IBO_PaidLeave : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{104C69E9-8709-4739-841C-C0DAD89B449F}";
    // Set the row's inputs before this call and read the rate with GetRate after it, as nothing is
    // returned.
    virtual void CalculateRate() = 0;
    virtual TBcd GetLeaveDay() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual void SetLeaveDay(const TBcd& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
};
using IBO_PaidLeavePtr = std::shared_ptr<IBO_PaidLeave>;

// Not derived from IBO_PaidLeave, although it declares the same members and adds LeaveDocKey. A
// cast to the paid interface therefore does not pick up unpaid rows by way of this one.
class IBO_UnpaidLeave : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{B65FCDDA-BE12-4EDD-9E17-CF2FEB0E6D7A}";
    virtual void CalculateRate() = 0;
    virtual TBcd GetLeaveDay() = 0;
    virtual int64_t GetLeaveDocKey() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual void SetLeaveDay(const TBcd& value) = 0;
    virtual void SetLeaveDocKey(int64_t value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
};
using IBO_UnpaidLeavePtr = std::shared_ptr<IBO_UnpaidLeave>;

class IBO_UnpaidLeave_Open : public virtual IBO_UnpaidLeave {
public:
    static constexpr const char* IID = "{49351DE1-78F3-44F1-95AC-D21065E8F5A5}";
};
using IBO_UnpaidLeave_OpenPtr = std::shared_ptr<IBO_UnpaidLeave_Open>;

// Stands apart from IBO_Allowance despite the name: a cast to that interface does not match
// through this one, and TaxCode and TimeInMinute are not declared here.
class IBO_BorneAllowance : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{8708F332-B4C4-4AC9-A49F-AC8AAD87C320}";
    virtual int32_t GetAllowanceType() = 0;
    virtual bool GetAutoPost() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAllowanceType(int32_t value) = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_BorneAllowancePtr = std::shared_ptr<IBO_BorneAllowance>;
