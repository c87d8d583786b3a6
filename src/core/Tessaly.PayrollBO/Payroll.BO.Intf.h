/*
 * Declares abstract getters and setters through which payroll code reads and changes master data
 * without naming the class that holds it. Nothing here stores, checks or converts a value, so
 * ranges and defaults are up to the implementing class. The pay-item interfaces for allowances,
 * deductions, overtime, commissions and wages take their contribution flags from one common base,
 * so code that needs only the flags can treat them alike. Inheritance is virtual throughout: a
 * class that implements several of these interfaces still has a single object of each shared base.
 * Adding or reordering members changes the virtual table, so every module that uses the header has
 * to be rebuilt together.
 */
#pragma once
// The business objects of payroll master data: the company profile,
// contribution settings, frequencies, pay-item codes and payment methods.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "BO.SystemProfile.h"

// Extends the system profile, so a pointer to it also serves wherever an IBO_System_Profile is
// expected. The getters are not const, here as in the other interfaces: they cannot be called
// through a pointer to const, and an override declared const would not match and would leave the
// class abstract.
class IBO_PR_Profile : public virtual IBO_System_Profile {
public:
    // Hides the IID of the base interface. An interface derived without an IID of its own would
    // still compile, but naming its IID would yield the base's identity.
    static constexpr const char* IID = "{68DE701A-611A-4668-919D-FDF1ACAD6D22}";
    // The address is four separate texts; joining them or leaving out empty lines is up to the
    // caller.
    virtual QString GetAddress1() = 0;
    virtual QString GetAddress2() = 0;
    virtual QString GetAddress3() = 0;
    virtual QString GetAddress4() = 0;
    virtual QString GetBizNature() = 0;
    virtual QString GetBRN() = 0;
    virtual QString GetBRN2() = 0;
    virtual QString GetCompanyAlias() = 0;
    virtual bool GetEmailNotif_Ombrel() = 0;
    virtual QString GetEPF_Addr1() = 0;
    virtual QString GetEPF_Addr2() = 0;
    virtual QString GetEPF_Addr3() = 0;
    virtual QString GetEPF_Addr4() = 0;
    // Employer numbers are text, so leading zeros, letters and dashes survive. A number type would
    // lose them.
    virtual QString GetEPF_EmployerNo() = 0;
    virtual QString GetFax1() = 0;
    // A rate, not a switch: the flag of similar name in IBO_PR_Contrib_MY is a bool.
    virtual Currency GetHRDFRate() = 0;
    virtual bool GetMultiApproval() = 0;
    virtual QString GetOfficer_IC() = 0;
    virtual QString GetOfficer_JobTitle() = 0;
    virtual QString GetOfficer_Name() = 0;
    virtual QString GetPhone1() = 0;
    virtual QString GetPhone2() = 0;
    virtual QString GetSOCSO_Addr1() = 0;
    virtual QString GetSOCSO_Addr2() = 0;
    virtual QString GetSOCSO_Addr3() = 0;
    virtual QString GetSOCSO_Addr4() = 0;
    virtual QString GetSOCSO_EmployerNo() = 0;
    virtual QString GetTax_Addr1() = 0;
    virtual QString GetTax_Addr2() = 0;
    virtual QString GetTax_Addr3() = 0;
    virtual QString GetTax_Addr4() = 0;
    virtual QString GetTax_Branch() = 0;
    virtual QString GetTax_EmployerNo() = 0;
    // The time zone is held as a name and as a numeric bias, each with its own setter. The
    // interface does not promise that setting one adjusts the other, so code that changes the zone
    // has to consider both.
    virtual QString GetTimeZone() = 0;
    virtual int32_t GetTimeZoneBias() = 0;
    // Setters return nothing, so a caller cannot learn from the call whether a value was altered
    // or refused other than by an exception or by reading it back.
    virtual void SetAddress1(const QString& value) = 0;
    virtual void SetAddress2(const QString& value) = 0;
    virtual void SetAddress3(const QString& value) = 0;
    virtual void SetAddress4(const QString& value) = 0;
    virtual void SetBizNature(const QString& value) = 0;
    virtual void SetBRN(const QString& value) = 0;
    virtual void SetBRN2(const QString& value) = 0;
    virtual void SetCompanyAlias(const QString& value) = 0;
    virtual void SetEmailNotif_Ombrel(bool value) = 0;
    virtual void SetEPF_Addr1(const QString& value) = 0;
    virtual void SetEPF_Addr2(const QString& value) = 0;
    virtual void SetEPF_Addr3(const QString& value) = 0;
    virtual void SetEPF_Addr4(const QString& value) = 0;
    virtual void SetEPF_EmployerNo(const QString& value) = 0;
    virtual void SetFax1(const QString& value) = 0;
    virtual void SetHRDFRate(Currency value) = 0;
    virtual void SetMultiApproval(bool value) = 0;
    virtual void SetOfficer_IC(const QString& value) = 0;
    virtual void SetOfficer_JobTitle(const QString& value) = 0;
    virtual void SetOfficer_Name(const QString& value) = 0;
    virtual void SetPhone1(const QString& value) = 0;
    virtual void SetPhone2(const QString& value) = 0;
    virtual void SetSOCSO_Addr1(const QString& value) = 0;
    virtual void SetSOCSO_Addr2(const QString& value) = 0;
    virtual void SetSOCSO_Addr3(const QString& value) = 0;
    virtual void SetSOCSO_Addr4(const QString& value) = 0;
    virtual void SetSOCSO_EmployerNo(const QString& value) = 0;
    virtual void SetTax_Addr1(const QString& value) = 0;
    virtual void SetTax_Addr2(const QString& value) = 0;
    virtual void SetTax_Addr3(const QString& value) = 0;
    virtual void SetTax_Addr4(const QString& value) = 0;
    virtual void SetTax_Branch(const QString& value) = 0;
    virtual void SetTax_EmployerNo(const QString& value) = 0;
    virtual void SetTimeZone(const QString& value) = 0;
    virtual void SetTimeZoneBias(int32_t value) = 0;
};
using IBO_PR_ProfilePtr = std::shared_ptr<IBO_PR_Profile>;

// The common base of the pay-item interfaces: eight independent yes/no flags, one for each
// contribution kind. It has no key or code, so a pointer to this type alone cannot tell which item
// the flags belong to; convert to the item's own interface for that.
class IBO_PR_Contrib_MY : public virtual IBO {
public:
    static constexpr const char* IID = "{70DC2D59-DC64-4BD0-8E01-DDB688FF92D8}";
    // The same eight suffixes return in IBO_PR_Contribution behind its prefixes. A new kind has to
    // be added in both places to keep the two sets in step.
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
using IBO_PR_Contrib_MYPtr = std::shared_ptr<IBO_PR_Contrib_MY>;

// The head data of a frequency. The days and the calculation switches are not here but in
// IBO_PR_Frequency_Detail.
class IBO_PR_Frequency : public virtual IBO {
public:
    static constexpr const char* IID = "{2B239DAE-D8DE-4CE0-A215-06C14760CB09}";
    // The key is 64 bits wide in each interface that has one; keeping it in an int would cut large
    // keys.
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    // Active and default are separate flags. Setting one says nothing about the other, and the
    // interface has no means to clear the default on another row.
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_PR_FrequencyPtr = std::shared_ptr<IBO_PR_Frequency>;

// One part of a frequency, told apart by code and sequence number. It does not derive from
// IBO_PR_Frequency, so a detail cannot be passed where the head is expected.
class IBO_PR_Frequency_Detail : public virtual IBO {
public:
    static constexpr const char* IID = "{54BD48AD-ECDE-4B64-B5F2-C91CBA3D2E6A}";
    virtual int64_t GetAutoKey() = 0;
    // Seven switches, each read and set by itself, so one part of a month can for example
    // calculate allowances while another leaves them out.
    virtual bool GetCalcAllowance() = 0;
    virtual bool GetCalcDeduction() = 0;
    virtual bool GetCalcEIS() = 0;
    virtual bool GetCalcEPF() = 0;
    virtual bool GetCalcPCB() = 0;
    virtual bool GetCalcSOCSO() = 0;
    virtual bool GetCalcTaxBenefit() = 0;
    virtual QString GetCode() = 0;
    // The day bounds are plain integers with no order or range enforced here. Code that builds
    // dates from them must allow for months shorter than the day given: a 31 has no date in April.
    virtual int32_t GetDayFrom() = 0;
    virtual int32_t GetDayTo() = 0;
    virtual int32_t GetSeq() = 0;
    // An amount, although it stands among the switches; it must not be tested as a flag.
    virtual Currency GetUTDContrib() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCalcAllowance(bool value) = 0;
    virtual void SetCalcDeduction(bool value) = 0;
    virtual void SetCalcEIS(bool value) = 0;
    virtual void SetCalcEPF(bool value) = 0;
    virtual void SetCalcPCB(bool value) = 0;
    virtual void SetCalcSOCSO(bool value) = 0;
    virtual void SetCalcTaxBenefit(bool value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDayFrom(int32_t value) = 0;
    virtual void SetDayTo(int32_t value) = 0;
    virtual void SetSeq(int32_t value) = 0;
    virtual void SetUTDContrib(Currency value) = 0;
};
using IBO_PR_Frequency_DetailPtr = std::shared_ptr<IBO_PR_Frequency_Detail>;

// Contribution settings in one object: a grid of flags, the rates and the working time. It does
// not derive from IBO_PR_Contrib_MY, so code written for the flags of a pay item does not accept
// it.
class IBO_PR_Contribution : public virtual IBO {
public:
    static constexpr const char* IID = "{996B9ABC-F41D-45B1-A9C6-4B738BA57D95}";
    virtual int64_t GetAutoKey() = 0;
    // The flags form a grid of four prefixes (BO, DT, PL, UL) by eight contribution kinds, 32 in
    // all. The pair for one cell is found by name: prefix PL and kind EPF give GetPL_EPF and
    // SetPL_EPF. A ninth kind would need four more pairs here.
    virtual bool GetBO_EA() = 0;
    virtual bool GetBO_EIS() = 0;
    virtual bool GetBO_EPF() = 0;
    virtual bool GetBO_HRDF() = 0;
    virtual bool GetBO_OT() = 0;
    virtual bool GetBO_PA() = 0;
    virtual bool GetBO_PCB() = 0;
    virtual bool GetBO_SOCSO() = 0;
    virtual bool GetCalcAutoTaxDeductionSOCSO() = 0;
    virtual bool GetCalcAutoTaxDeductionEIS() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetDT_EA() = 0;
    virtual bool GetDT_EIS() = 0;
    virtual bool GetDT_EPF() = 0;
    virtual bool GetDT_HRDF() = 0;
    virtual bool GetDT_OT() = 0;
    virtual bool GetDT_PA() = 0;
    virtual bool GetDT_PCB() = 0;
    virtual bool GetDT_SOCSO() = 0;
    // The employee and employer rates are text, unlike the Currency rate in IBO_PR_Profile. A
    // caller has to interpret the text before it can calculate, and has to be ready for an empty
    // one.
    virtual QString GetEE_EPFRate() = 0;
    virtual bool GetEmployeeEISBorneByEmployer() = 0;
    virtual bool GetEmployeeSOCSOBorneByEmployer() = 0;
    virtual QString GetER_EPFRate() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual bool GetPensionPublicSector() = 0;
    virtual bool GetPL_EA() = 0;
    virtual bool GetPL_EIS() = 0;
    virtual bool GetPL_EPF() = 0;
    virtual bool GetPL_HRDF() = 0;
    virtual bool GetPL_OT() = 0;
    virtual bool GetPL_PA() = 0;
    virtual bool GetPL_PCB() = 0;
    virtual bool GetPL_SOCSO() = 0;
    // An integer between flags: more than two values are possible, so it should not be reduced to
    // true or false.
    virtual int32_t GetSTD2009() = 0;
    virtual bool GetUL_EA() = 0;
    virtual bool GetUL_EIS() = 0;
    virtual bool GetUL_EPF() = 0;
    virtual bool GetUL_HRDF() = 0;
    virtual bool GetUL_OT() = 0;
    virtual bool GetUL_PA() = 0;
    virtual bool GetUL_PCB() = 0;
    virtual bool GetUL_SOCSO() = 0;
    virtual bool GetWagesAsOTContrib() = 0;
    // Days and hours are Currency, not integers, so fractions such as 7.5 hours can be held.
    // Whoever divides by them has to deal with zero, which the interface does not exclude.
    virtual Currency GetWorkingDayPerMonth() = 0;
    virtual Currency GetWorkingHourPerDay() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetBO_EA(bool value) = 0;
    virtual void SetBO_EIS(bool value) = 0;
    virtual void SetBO_EPF(bool value) = 0;
    virtual void SetBO_HRDF(bool value) = 0;
    virtual void SetBO_OT(bool value) = 0;
    virtual void SetBO_PA(bool value) = 0;
    virtual void SetBO_PCB(bool value) = 0;
    virtual void SetBO_SOCSO(bool value) = 0;
    virtual void SetCalcAutoTaxDeductionSOCSO(bool value) = 0;
    virtual void SetCalcAutoTaxDeductionEIS(bool value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetDT_EA(bool value) = 0;
    virtual void SetDT_EIS(bool value) = 0;
    virtual void SetDT_EPF(bool value) = 0;
    virtual void SetDT_HRDF(bool value) = 0;
    virtual void SetDT_OT(bool value) = 0;
    virtual void SetDT_PA(bool value) = 0;
    virtual void SetDT_PCB(bool value) = 0;
    virtual void SetDT_SOCSO(bool value) = 0;
    // The rate goes back as text too; a number must be formatted by the caller in the form the
    // readers of this field expect.
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetEmployeeEISBorneByEmployer(bool value) = 0;
    virtual void SetEmployeeSOCSOBorneByEmployer(bool value) = 0;
    virtual void SetER_EPFRate(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetPensionPublicSector(bool value) = 0;
    virtual void SetPL_EA(bool value) = 0;
    virtual void SetPL_EIS(bool value) = 0;
    virtual void SetPL_EPF(bool value) = 0;
    virtual void SetPL_HRDF(bool value) = 0;
    virtual void SetPL_OT(bool value) = 0;
    virtual void SetPL_PA(bool value) = 0;
    virtual void SetPL_PCB(bool value) = 0;
    virtual void SetPL_SOCSO(bool value) = 0;
    virtual void SetSTD2009(int32_t value) = 0;
    virtual void SetUL_EA(bool value) = 0;
    virtual void SetUL_EIS(bool value) = 0;
    virtual void SetUL_EPF(bool value) = 0;
    virtual void SetUL_HRDF(bool value) = 0;
    virtual void SetUL_OT(bool value) = 0;
    virtual void SetUL_PA(bool value) = 0;
    virtual void SetUL_PCB(bool value) = 0;
    virtual void SetUL_SOCSO(bool value) = 0;
    virtual void SetWagesAsOTContrib(bool value) = 0;
    virtual void SetWorkingDayPerMonth(Currency value) = 0;
    virtual void SetWorkingHourPerDay(Currency value) = 0;
};
using IBO_PR_ContributionPtr = std::shared_ptr<IBO_PR_Contribution>;

// An allowance is a pay item with contribution flags: GetEPF and its siblings come from the base
// and are called on the allowance itself.
class IBO_PR_Allowance : public virtual IBO_PR_Contrib_MY {
public:
    static constexpr const char* IID = "{BF792448-9353-433C-A4D6-13F83BA068D5}";
    // The kind is a bare integer; the interface names no values and rejects none.
    virtual int32_t GetAllowanceType() = 0;
    virtual Currency GetRate() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    // Only the allowance has a tax code among the pay items here, so code that handles the items
    // alike cannot ask for it through the common base.
    virtual QString GetTaxCode() = 0;
    virtual void SetAllowanceType(int32_t value) = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
};
using IBO_PR_AllowancePtr = std::shared_ptr<IBO_PR_Allowance>;

// Shaped like the allowance, but with no tax code and with two classifying integers instead of
// one.
class IBO_PR_Deduction : public virtual IBO_PR_Contrib_MY {
public:
    static constexpr const char* IID = "{2E15ABB1-385D-4EBE-A913-792626972847}";
    virtual Currency GetRate() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    // Attribute and type are both int32_t, so the compiler does not notice when the two are mixed
    // up.
    virtual int32_t GetDeductionAttr() = 0;
    virtual int32_t GetDeductionType() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDeductionAttr(int32_t value) = 0;
    virtual void SetDeductionType(int32_t value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_PR_DeductionPtr = std::shared_ptr<IBO_PR_Deduction>;

// Differs from the other pay items in the type of its rate. One class cannot implement this
// interface together with the allowance, deduction or commission interface, because their GetRate
// methods differ only in the return type.
class IBO_PR_Overtime : public virtual IBO_PR_Contrib_MY {
public:
    static constexpr const char* IID = "{0339741A-8AD0-40B9-915A-251117A72C5B}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    // PayRate is text and Rate is a decimal number: two separate values with similar names,
    // neither of which stands in for the other.
    virtual QString GetPayRate() = 0;
    // A TBcd where the other items use Currency. Converting it to Currency on the way may drop
    // decimal places, so multiply first and round the result.
    virtual TBcd GetRate() = 0;
    virtual QString GetUnitType() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetPayRate(const QString& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetUnitType(const QString& value) = 0;
};
using IBO_PR_OvertimePtr = std::shared_ptr<IBO_PR_Overtime>;

// How a payment is made, with the bank's contact data alongside. It carries no contribution flags,
// as it derives from IBO directly.
class IBO_PR_PaymentMethod : public virtual IBO {
public:
    static constexpr const char* IID = "{D59F3FEE-A307-42BD-87C3-7F922C17DB69}";
    virtual QString GetAddress1() = 0;
    virtual QString GetAddress2() = 0;
    virtual QString GetAddress3() = 0;
    virtual QString GetAddress4() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetBranch() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetContactPerson() = 0;
    virtual QString GetDescription() = 0;
    virtual QString GetFax1() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual QString GetPhone1() = 0;
    virtual QString GetPhone2() = 0;
    virtual QString GetRef1() = 0;
    virtual QString GetRef2() = 0;
    // A bare integer that selects the kind of payment; its values are not defined in this
    // interface.
    virtual int32_t GetPayType() = 0;
    virtual QString GetBank() = 0;
    // Text for the same reason as the employer numbers: an account number is an identifier, not a
    // quantity.
    virtual QString GetBankAccNo() = 0;
    virtual Currency GetBankCharge() = 0;
    // Text keeps the width of the number: 000123 stays six characters long. Code that counts it up
    // has to restore the leading zeros itself, or the next number would read 124.
    virtual QString GetNextChequeNumber() = 0;
    // Despite its name this is text, not an amount, and cannot be used in a sum.
    virtual QString GetNetPay() = 0;
    virtual void SetAddress1(const QString& value) = 0;
    virtual void SetAddress2(const QString& value) = 0;
    virtual void SetAddress3(const QString& value) = 0;
    virtual void SetAddress4(const QString& value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetBranch(const QString& value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetContactPerson(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetFax1(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetPhone1(const QString& value) = 0;
    virtual void SetPhone2(const QString& value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetPayType(int32_t value) = 0;
    virtual void SetBank(const QString& value) = 0;
    virtual void SetBankAccNo(const QString& value) = 0;
    virtual void SetBankCharge(Currency value) = 0;
    virtual void SetNextChequeNumber(const QString& value) = 0;
    virtual void SetNetPay(const QString& value) = 0;
};
using IBO_PR_PaymentMethodPtr = std::shared_ptr<IBO_PR_PaymentMethod>;

// A claim code with a monthly and a yearly limit. It is not a pay item with contribution flags, so
// it derives from IBO directly.
class IBO_PR_Claim : public virtual IBO {
public:
    static constexpr const char* IID = "{7AEF789D-B8FA-4FB6-8E2D-BEC7F9D26218}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    // Read the limit together with GetMonthlyUnlimited: the amount alone does not tell whether a
    // limit applies. The yearly pair works the same way.
    virtual Currency GetMonthlyLimit() = 0;
    // Read-only: neither unlimited flag has a setter, so through this interface a caller can
    // change only the limits.
    virtual bool GetMonthlyUnlimited() = 0;
    virtual Currency GetYearlyLimit() = 0;
    virtual bool GetYearlyUnlimited() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetMonthlyLimit(Currency value) = 0;
    virtual void SetYearlyLimit(Currency value) = 0;
};
using IBO_PR_ClaimPtr = std::shared_ptr<IBO_PR_Claim>;

// The plainest of the pay items with a rate: flags from the base, key, code and a Currency rate,
// with no type to tell kinds apart.
class IBO_PR_Commission : public virtual IBO_PR_Contrib_MY {
public:
    static constexpr const char* IID = "{5B0C61EF-D025-4C8D-BBE4-004E509110C0}";
    virtual Currency GetRate() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_PR_CommissionPtr = std::shared_ptr<IBO_PR_Commission>;

// The one pay item here without a rate; an amount has to come from elsewhere. Generic code must
// therefore not assume that each item with contribution flags can answer GetRate.
class IBO_PR_Wages : public virtual IBO_PR_Contrib_MY {
public:
    static constexpr const char* IID = "{D7BD9907-AE9F-4210-966F-FF171CFE9834}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    // Text, with no list of permitted units given here.
    virtual QString GetUOM() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetUOM(const QString& value) = 0;
};
using IBO_PR_WagesPtr = std::shared_ptr<IBO_PR_Wages>;

// Only the time zone pair, with the same signatures as in IBO_PR_Profile. The two interfaces are
// unrelated by inheritance, so a pointer to one does not convert implicitly to the other; a class
// that implements both needs just one override for each method.
class IBO_PR_Profile_DCF : public virtual IBO {
public:
    static constexpr const char* IID = "{92217998-0454-471A-9872-FC53E6E0E743}";
    virtual QString GetTimeZone() = 0;
    virtual int32_t GetTimeZoneBias() = 0;
    virtual void SetTimeZone(const QString& value) = 0;
    virtual void SetTimeZoneBias(int32_t value) = 0;
};
using IBO_PR_Profile_DCFPtr = std::shared_ptr<IBO_PR_Profile_DCF>;

// A range of the company's acceptable transaction dates (SY_ALLOWDATE): a
// start and an end, an empty end leaving the range open.
class IBO_System_AllowDate : public virtual IBO {
public:
    static constexpr const char* IID = "{B30D9E99-C47F-4D06-A200-294ABEB275E2}";
    // The key can be read but not set, unlike in the other interfaces that have one.
    virtual int64_t GetAutoKey() = 0;
    virtual TDateTime GetDateFrom() = 0;
    // Test for an empty end before comparing. A range from 1 January 2024 with no end takes in 1
    // June 2030, which a plain comparison with the empty date could get wrong.
    virtual TDateTime GetDateTo() = 0;
    // The two ends are set one at a time, so the range can be reversed for a moment: moving
    // January to March start first gives 1 March to 31 January until the end follows. An order
    // check belongs after both calls.
    virtual void SetDateFrom(TDateTime value) = 0;
    virtual void SetDateTo(TDateTime value) = 0;
};
using IBO_System_AllowDatePtr = std::shared_ptr<IBO_System_AllowDate>;
