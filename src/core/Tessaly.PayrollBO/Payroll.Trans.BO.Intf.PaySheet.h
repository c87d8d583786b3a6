/*
 * Gives access to one employee's sheet, with its totals and a keyed set of payroll items, and to
 * the kinds of detail row that belong to it. IBO_PS is the centre: items are added, found and
 * removed by a string key, while the totals are Currency values with their own getters and
 * setters. The sheet also hands out two factories, one leading to a whole collection of items and
 * one turning a single business object into an item. Most IBO_PSD_ interfaces add no members to
 * the item interface they extend, so that a processed row can be told from other rows of its kind.
 * The rest derive straight from IBO and are not payroll items.
 */
#pragma once
// The pay sheet: an employee's sheet of a run, its detail rows, and the
// factories that load its items.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "Payroll.Intf.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include <functional>

// Declared ahead so that the pointer aliases can be used before the classes are complete;
// std::shared_ptr allows an incomplete type there. The aliases are written again after the
// classes, which C++ accepts as long as both name the same type.
class ILoad_PI;
using ILoad_PIPtr = std::shared_ptr<ILoad_PI>;
class ILoad_PI_Factory;
using ILoad_PI_FactoryPtr = std::shared_ptr<ILoad_PI_Factory>;
class IPI_Factory;
using IPI_FactoryPtr = std::shared_ptr<IPI_Factory>;

// Second step of loading: the object comes from ILoad_PI_Factory already tied to a business
// object, which is why New needs no argument.
class ILoad_PI : public virtual IInterface {
public:
    static constexpr const char* IID = "{5CCBFD6F-961B-48DF-B783-D3DAF27D868E}";
    // Returns a collection, IPayrollItemsPtr, where the New of IPI_Factory returns a single
    // IPayrollItemPtr.
    virtual IPayrollItemsPtr New() = 0;
};
using ILoad_PIPtr = std::shared_ptr<ILoad_PI>;

// The path runs from IBO_PS::NewLoad_PI_Factory to New(bo) here, and from the loader it returns to
// ILoad_PI::New, which yields the items. Splitting it this way lets code hold a loader without
// knowing which business object it was made for.
class ILoad_PI_Factory : public virtual IInterface {
public:
    static constexpr const char* IID = "{AC19DE33-8925-4640-A3D2-3FAF6A901B30}";
    virtual ILoad_PIPtr New(const IBOPtr& bo) = 0;
};
using ILoad_PI_FactoryPtr = std::shared_ptr<ILoad_PI_Factory>;

// The short path: one call with a business object gives one item, with no loader in between.
class IPI_Factory : public virtual IInterface {
public:
    static constexpr const char* IID = "{EAC15B6D-2145-49C6-9A8A-0E3D8D2F7478}";
    virtual IPayrollItemPtr New(const IBOPtr& bo) = 0;
};
using IPI_FactoryPtr = std::shared_ptr<IPI_Factory>;

// The totals are writable one at a time, and the signatures do not link them to the items or to
// each other. Code that changes an item must not take it from this contract that GetGrossPay or
// GetNetPay has followed.
class IBO_PS : public virtual IBO {
public:
    static constexpr const char* IID = "{BE5C2554-F63D-4402-8647-F914D2668996}";
    // The key given here is the one that GetPayrollItem and RemovePayrollItem expect later, so the
    // caller must be able to produce the same string again.
    virtual void AddPayrollItem(const QString& key, const IPayrollItemPtr& item) = 0;
    virtual void ClearPayrollItems() = 0;
    // The callback returns nothing, so it cannot ask for the walk to stop early; a search has to
    // remember its hit and ignore the remaining calls. Pass a callable that is set, because
    // invoking an empty std::function throws std::bad_function_call.
    virtual void ForEachCacheItem(const std::function<void(const QString& key, const IPayrollItemPtr& item)>& fn) = 0;
    virtual Currency GetAdjustment() = 0;
    virtual Currency GetAdvanceDeduct() = 0;
    virtual Currency GetAdvancePaid() = 0;
    virtual Currency GetAllowance() = 0;
    virtual Currency GetBonus() = 0;
    virtual Currency GetBorneAllowance() = 0;
    virtual Currency GetClaims() = 0;
    virtual Currency GetCommission() = 0;
    virtual Currency GetCP38() = 0;
    virtual Currency GetDeduction() = 0;
    virtual Currency GetDirector() = 0;
    // Dirty and TaxDirty are two separate flags, and both can be set from outside. Code that sets
    // or clears one has to decide about the other as well.
    virtual bool GetDirty() = 0;
    virtual Currency GetEIS_Employee() = 0;
    virtual Currency GetEIS_Employer() = 0;
    virtual QString GetEmployee() = 0;
    virtual Currency GetEPF_Employee() = 0;
    virtual Currency GetEPF_Employee_Normal() = 0;
    virtual Currency GetEPF_Employer() = 0;
    virtual Currency GetGrossDeduct() = 0;
    virtual Currency GetGrossNetPay() = 0;
    virtual Currency GetGrossPay() = 0;
    virtual Currency GetLoan() = 0;
    // Name can be read but not set here, while Employee has a setter.
    virtual QString GetName() = 0;
    virtual Currency GetNetPay() = 0;
    virtual Currency GetOtherPay() = 0;
    virtual Currency GetOvertime() = 0;
    virtual Currency GetPaidLeave() = 0;
    virtual IPayrollPtr GetPayroll() = 0;
    virtual IPayrollItemPtr GetPayrollItem(const QString& key) = 0;
    // Takes an interface identity besides the key, yet the result is still a plain
    // IPayrollItemPtr, so reaching the members of a specific kind takes a further cast. A class
    // that overrides one overload hides the other for calls made through that class, so both need
    // to be declared there.
    virtual IPayrollItemPtr GetPayrollItem(const QString& key, const TIntfId& intf) = 0;
    virtual Currency GetPCB() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual Currency GetRE_EIS() = 0;
    virtual Currency GetRE_EPF() = 0;
    virtual Currency GetRE_HRDF() = 0;
    virtual Currency GetRE_Normal_EPF() = 0;
    virtual Currency GetRE_Normal_PCB() = 0;
    virtual Currency GetRE_Wages_SOCSO() = 0;
    virtual Currency GetSOCSO_Employee() = 0;
    virtual Currency GetSOCSO_Employer() = 0;
    virtual bool GetTaxDirty() = 0;
    virtual Currency GetTotalPCB() = 0;
    virtual Currency GetUnpaidLeave() = 0;
    virtual Currency GetWages() = 0;
    virtual ILoad_PI_FactoryPtr NewLoad_PI_Factory() = 0;
    virtual IPI_FactoryPtr NewPI_Factory() = 0;
    virtual void RemovePayrollItem(const QString& key) = 0;
    virtual void SetAdjustment(Currency value) = 0;
    virtual void SetAdvanceDeduct(Currency value) = 0;
    virtual void SetAdvancePaid(Currency value) = 0;
    virtual void SetAllowance(Currency value) = 0;
    virtual void SetBonus(Currency value) = 0;
    virtual void SetBorneAllowance(Currency value) = 0;
    virtual void SetClaims(Currency value) = 0;
    virtual void SetCommission(Currency value) = 0;
    virtual void SetCP38(Currency value) = 0;
    virtual void SetDeduction(Currency value) = 0;
    virtual void SetDirector(Currency value) = 0;
    virtual void SetDirty(bool value) = 0;
    virtual void SetEIS_Employee(Currency value) = 0;
    virtual void SetEIS_Employer(Currency value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetEPF_Employee(Currency value) = 0;
    virtual void SetEPF_Employee_Normal(Currency value) = 0;
    virtual void SetEPF_Employer(Currency value) = 0;
    virtual void SetGrossDeduct(Currency value) = 0;
    virtual void SetGrossNetPay(Currency value) = 0;
    virtual void SetGrossPay(Currency value) = 0;
    virtual void SetLoan(Currency value) = 0;
    virtual void SetNetPay(Currency value) = 0;
    virtual void SetOtherPay(Currency value) = 0;
    virtual void SetOvertime(Currency value) = 0;
    virtual void SetPaidLeave(Currency value) = 0;
    virtual void SetPCB(Currency value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetRE_EIS(Currency value) = 0;
    virtual void SetRE_EPF(Currency value) = 0;
    virtual void SetRE_HRDF(Currency value) = 0;
    virtual void SetRE_Normal_EPF(Currency value) = 0;
    virtual void SetRE_Normal_PCB(Currency value) = 0;
    virtual void SetRE_Wages_SOCSO(Currency value) = 0;
    virtual void SetSOCSO_Employee(Currency value) = 0;
    virtual void SetSOCSO_Employer(Currency value) = 0;
    virtual void SetTaxDirty(bool value) = 0;
    virtual void SetTotalPCB(Currency value) = 0;
    virtual void SetUnpaidLeave(Currency value) = 0;
    virtual void SetWages(Currency value) = 0;
    // Selects by interface identity, not by item key. The identity passed matters, since a sheet
    // row's interface and the general one it extends, such as IBO_PSD_Wages and IBO_Wages, have
    // different IIDs.
    virtual Currency SumOf(const TIntfId& intf) = 0;
};
using IBO_PSPtr = std::shared_ptr<IBO_PS>;

// A row of this kind can be used wherever an IBO_Wages is expected, so shared code needs no second
// version. Test for this type, not for the base, when sheet rows must be singled out.
class IBO_PSD_Wages : public virtual IBO_Wages {
public:
    static constexpr const char* IID = "{0E2475FD-654E-4D9D-8E98-E4E87B88468D}";
};
using IBO_PSD_WagesPtr = std::shared_ptr<IBO_PSD_Wages>;

class IBO_PSD_Allowance : public virtual IBO_Allowance {
public:
    static constexpr const char* IID = "{43032910-ED7F-428C-B94C-C3B4A76AFE90}";
};
using IBO_PSD_AllowancePtr = std::shared_ptr<IBO_PSD_Allowance>;

class IBO_PSD_Overtime : public virtual IBO_Overtime {
public:
    static constexpr const char* IID = "{236917D3-28DD-4582-B0B2-12A88264985F}";
};
using IBO_PSD_OvertimePtr = std::shared_ptr<IBO_PSD_Overtime>;

class IBO_PSD_Commission : public virtual IBO_Commission {
public:
    static constexpr const char* IID = "{38D9817F-6586-4B0A-960D-DF23903EE08D}";
};
using IBO_PSD_CommissionPtr = std::shared_ptr<IBO_PSD_Commission>;

// Differs from most of the sheet's row types in adding an operation to the item interface it
// extends.
class IBO_PSD_Claim : public virtual IBO_Claim {
public:
    static constexpr const char* IID = "{6126807E-7811-47A3-94F9-3AF877504023}";
    // Returns nothing, so a caller cannot branch on a result. It is reachable through
    // IBO_PSD_Claim but not through IBO_Claim, so code holding the general pointer has to cast
    // first.
    virtual void CheckLimit() = 0;
};
using IBO_PSD_ClaimPtr = std::shared_ptr<IBO_PSD_Claim>;

class IBO_PSD_PaidLeave : public virtual IBO_PaidLeave {
public:
    static constexpr const char* IID = "{9A9B0637-FD50-4606-84A8-B896C6A80976}";
};
using IBO_PSD_PaidLeavePtr = std::shared_ptr<IBO_PSD_PaidLeave>;

class IBO_PSD_Director : public virtual IBO_Director {
public:
    static constexpr const char* IID = "{66F50B02-018E-4E18-8680-F7520FE49AEA}";
};
using IBO_PSD_DirectorPtr = std::shared_ptr<IBO_PSD_Director>;

class IBO_PSD_Bonus : public virtual IBO_Bonus {
public:
    static constexpr const char* IID = "{613C6317-B632-4739-A8AA-6BD68C272088}";
};
using IBO_PSD_BonusPtr = std::shared_ptr<IBO_PSD_Bonus>;

class IBO_PSD_AdvancePaid : public virtual IBO_AdvancePaid {
public:
    static constexpr const char* IID = "{8849DA0D-D3CE-4FB6-99EA-1824C7E40DA6}";
};
using IBO_PSD_AdvancePaidPtr = std::shared_ptr<IBO_PSD_AdvancePaid>;

class IBO_PSD_Loan : public virtual IBO_Loan {
public:
    static constexpr const char* IID = "{344371AC-68E8-486D-84E3-E22652038E5A}";
};
using IBO_PSD_LoanPtr = std::shared_ptr<IBO_PSD_Loan>;

class IBO_PSD_Deduction : public virtual IBO_Deduction {
public:
    static constexpr const char* IID = "{201BD211-E321-43D3-A0F3-4ABC8A210803}";
};
using IBO_PSD_DeductionPtr = std::shared_ptr<IBO_PSD_Deduction>;

class IBO_PSD_CP38 : public virtual IBO_CP38 {
public:
    static constexpr const char* IID = "{1811201F-F187-4E0A-ADB0-38D60D538B87}";
};
using IBO_PSD_CP38Ptr = std::shared_ptr<IBO_PSD_CP38>;

class IBO_PSD_UnpaidLeave : public virtual IBO_UnpaidLeave {
public:
    static constexpr const char* IID = "{F74DACFD-8DF8-49CD-A79F-0F570C01E078}";
};
using IBO_PSD_UnpaidLeavePtr = std::shared_ptr<IBO_PSD_UnpaidLeave>;

class IBO_PSD_AdvanceDeduct : public virtual IBO_AdvanceDeduct {
public:
    static constexpr const char* IID = "{CC53917A-0CD5-4DFA-A263-1A09E625A213}";
};
using IBO_PSD_AdvanceDeductPtr = std::shared_ptr<IBO_PSD_AdvanceDeduct>;

// Common base of the five marker interfaces that follow. It derives from IBO_PayrollItem and not
// from IBO_PayrollItem_Contrib_MY, so these rows have an amount and the common fields but not the
// contribution flags.
class IBO_PSD_Contrib : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{A7FDD7A3-DDDD-4819-B4D2-E684CDFCCBF8}";
};
using IBO_PSD_ContribPtr = std::shared_ptr<IBO_PSD_Contrib>;

// Also matches IBO_PSD_Contrib, as its four siblings do; test for the specific interface before
// the common one when the rows are handled differently.
class IBO_PSD_EE : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{398BCD1A-75D0-435B-83F1-1BE564BE8FB1}";
};
using IBO_PSD_EEPtr = std::shared_ptr<IBO_PSD_EE>;

class IBO_PSD_ER : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{3D4ED99A-F8E4-4B37-AD1D-A270DFCBAB1A}";
};
using IBO_PSD_ERPtr = std::shared_ptr<IBO_PSD_ER>;

class IBO_PSD_SE : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{A4D69660-6675-491D-89BE-0AAD31261D50}";
};
using IBO_PSD_SEPtr = std::shared_ptr<IBO_PSD_SE>;

class IBO_PSD_SR : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{7D2F9951-040C-4187-8FEF-FE28EA9926A6}";
};
using IBO_PSD_SRPtr = std::shared_ptr<IBO_PSD_SR>;

class IBO_PSD_PC : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{17F3ADD4-16BA-4625-8ED9-1923C9B8B148}";
};
using IBO_PSD_PCPtr = std::shared_ptr<IBO_PSD_PC>;

// Derives from IBO alone, so a cast to IBO_PayrollItem does not succeed by way of this interface,
// and loops over sheet objects must not expect an amount or a pay date from it.
class IBO_PSD_EmpInfo : public virtual IBO {
public:
    static constexpr const char* IID = "{139F627F-260F-4AE2-920F-F10E20C9066D}";
};
using IBO_PSD_EmpInfoPtr = std::shared_ptr<IBO_PSD_EmpInfo>;

// Not related to IBO_PSD_Allowance or IBO_Allowance by inheritance, so code written for those rows
// does not receive this one.
class IBO_PSD_FixedAL : public virtual IBO {
public:
    static constexpr const char* IID = "{BF5BC651-DD26-49DD-8A78-C4077D091CCA}";
};
using IBO_PSD_FixedALPtr = std::shared_ptr<IBO_PSD_FixedAL>;

class IBO_PSD_FixedDE : public virtual IBO {
public:
    static constexpr const char* IID = "{8D53C5C3-BB28-4190-89AD-26ECE57D9539}";
};
using IBO_PSD_FixedDEPtr = std::shared_ptr<IBO_PSD_FixedDE>;

class IBO_PSD_EmpChild : public virtual IBO {
public:
    static constexpr const char* IID = "{2AA2F84C-6C95-44AB-BBA9-D94255DDA10C}";
};
using IBO_PSD_EmpChildPtr = std::shared_ptr<IBO_PSD_EmpChild>;

// PayYear can be read but not changed through this type; IBO_Process is the interface with a
// setter for it.
class IBO_PSD_ProcessInfo : public virtual IBO {
public:
    static constexpr const char* IID = "{E95EAE31-7801-431C-816A-56664636D444}";
    virtual int32_t GetPayYear() = 0;
};
using IBO_PSD_ProcessInfoPtr = std::shared_ptr<IBO_PSD_ProcessInfo>;

// The four EPF rates are text, and two of them carry the DF_ prefix. They are set independently,
// so writing EE_EPFRate is a different call from writing DF_EE_EPFRate.
class IBO_PSD_Info : public virtual IBO {
public:
    static constexpr const char* IID = "{B5439693-E0A8-44B3-8797-14F06036BB01}";
    virtual QString GetDF_EE_EPFRate() = 0;
    virtual QString GetDF_ER_EPFRate() = 0;
    virtual QString GetEE_EPFRate() = 0;
    // EISCategory and EISType can be read but not set here, unlike SOCSOType, which has a setter.
    virtual int32_t GetEISCategory() = 0;
    virtual int32_t GetEISType() = 0;
    virtual QString GetER_EPFRate() = 0;
    virtual bool GetFinalize() = 0;
    virtual QString GetPaymentMethod() = 0;
    virtual int32_t GetPayType() = 0;
    virtual int32_t GetSOCSOType() = 0;
    virtual int32_t GetSTD2009() = 0;
    virtual QString GetTaxCategory() = 0;
    virtual void SetDF_EE_EPFRate(const QString& value) = 0;
    virtual void SetDF_ER_EPFRate(const QString& value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetER_EPFRate(const QString& value) = 0;
    virtual void SetFinalize(bool value) = 0;
    virtual void SetPaymentMethod(const QString& value) = 0;
    virtual void SetPayType(int32_t value) = 0;
    virtual void SetSOCSOType(int32_t value) = 0;
    virtual void SetSTD2009(int32_t value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
};
using IBO_PSD_InfoPtr = std::shared_ptr<IBO_PSD_Info>;

class IBO_PSD_ToDateContrib : public virtual IBO {
public:
    static constexpr const char* IID = "{F2B0F9BE-D17C-46D1-A669-5D28E1D573F4}";
};
using IBO_PSD_ToDateContribPtr = std::shared_ptr<IBO_PSD_ToDateContrib>;

// Built on IBO and not on IBO_PayrollItem, so it has no Amount, Employee or TransKey. AutoKey and
// RefKey are separate 64-bit numbers of the same type and easy to confuse.
class IBO_PSD_Child : public virtual IBO {
public:
    static constexpr const char* IID = "{322A6D8B-A05C-46E2-9630-378111BA0C97}";
    virtual int64_t GetAutoKey() = 0;
    virtual bool GetAutoPost() = 0;
    virtual QString GetName() = 0;
    // Typed Currency and not as an integer, so converting it to int32_t could drop a fraction.
    // Rate in this interface is Currency too, whereas the item kinds use TBcd for theirs.
    virtual Currency GetNumOfChildren() = 0;
    virtual Currency GetRate() = 0;
    virtual int64_t GetRefKey() = 0;
    virtual QString GetTaxCode() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetName(const QString& value) = 0;
    virtual void SetNumOfChildren(Currency value) = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetRefKey(int64_t value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
};
using IBO_PSD_ChildPtr = std::shared_ptr<IBO_PSD_Child>;

// Matches IBO_BorneAllowance and, through it, the contribution flags, but not IBO_PSD_Allowance.
// Code that gathers allowance rows has to ask for both kinds if it wants both.
class IBO_PSD_BorneAllowance : public virtual IBO_BorneAllowance {
public:
    static constexpr const char* IID = "{F44EB38C-513E-4050-BB0B-8BC55845EFA9}";
};
using IBO_PSD_BorneAllowancePtr = std::shared_ptr<IBO_PSD_BorneAllowance>;

// Like the other IBO_PSD_Fixed interfaces, a marker directly under IBO: the type tells what the
// object is, and its data is reached through IBO.
class IBO_PSD_FixedTB : public virtual IBO {
public:
    static constexpr const char* IID = "{FC123AA4-4E74-400A-9629-D1A3A6D53BC6}";
};
using IBO_PSD_FixedTBPtr = std::shared_ptr<IBO_PSD_FixedTB>;
