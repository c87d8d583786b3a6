/*
 * Gives the pay-run, year-end, history and maintenance documents a typed face over fields that are
 * held by name. A call through an interface lands in a one-line override, which hands a fixed
 * field name to an inherited typed helper such as GetInteger or SetCurrency. No class here
 * declares a data member, so the values live behind those helpers, and a getter and its setter
 * meet only through the same name string and the same helper type. The classes take their
 * constructors from TBO_PayRunDocument and differ in their interface, their field names and their
 * CreateRules override. The compiler checks signatures against the interfaces but cannot check the
 * name strings.
 */
#pragma once
// The pay-run request, the run header and the year-end, history and
// maintenance documents: field access by the operations of their interfaces.
// Written by generator/generate.py; their rules are in Payroll.Trans.BO.cpp.

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.Records.h"
#include "Payroll.Trans.BO.h"

// Carries the request for a pay run: the period, the selection lists and one switch per kind of
// calculation. Nothing is calculated in the accessors; they only pass values to and from the named
// fields. The interface is a virtual base, so a class that reaches it by several virtual paths
// still holds one copy of it.
class TBO_PayrollProcessor : public TBO_PayRunDocument, public virtual IBO_PayrollProcessor {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    // The bodies sit inside the class and are therefore implicitly inline, which lets several
    // source files include this header without duplicate definitions. QStringLiteral builds the
    // name at compile time, so it accepts a literal only, not a variable.
    bool GetAppendPendingTrans() override { return GetBoolean(QStringLiteral("AppendPendingTrans")); }
    int32_t GetAttr() override { return GetInteger(QStringLiteral("Attr")); }
    bool GetAutoCalc() override { return GetBoolean(QStringLiteral("AutoCalc")); }
    // The field name differs from the method name: the method says CalcAutoTrans_If_HasPending,
    // the field CalcAuto_IfHasPending. Code that reaches the field by name has to use the second
    // spelling, and the setter below must keep to it as well.
    bool GetCalcAutoTrans_If_HasPending() override { return GetBoolean(QStringLiteral("CalcAuto_IfHasPending")); }
    int32_t GetCutOffDay() override { return GetInteger(QStringLiteral("CutOffDay")); }
    // The calculation dates, the process date and the FreqDayFrom and FreqDayTo integers are
    // separate fields. Reading one derives nothing from the others, so a caller that changes the
    // period has to consider each of them.
    TDateTime GetFreqCalcDateFrom() override { return GetDateTime(QStringLiteral("FreqCalcDateFrom")); }
    QString GetDescription1() override { return GetString(QStringLiteral("Description1")); }
    TDateTime GetFreqCalcDateTo() override { return GetDateTime(QStringLiteral("FreqCalcDateTo")); }
    QString GetDescription2() override { return GetString(QStringLiteral("Description2")); }
    int32_t GetFreqDayTo() override { return GetInteger(QStringLiteral("FreqDayTo")); }
    int32_t GetFreqDayFrom() override { return GetInteger(QStringLiteral("FreqDayFrom")); }
    int32_t GetFreqSeq() override { return GetInteger(QStringLiteral("FreqSeq")); }
    QString GetFreqCode() override { return GetString(QStringLiteral("FreqCode")); }
    QString GetRef2() override { return GetString(QStringLiteral("Ref2")); }
    QString GetRef1() override { return GetString(QStringLiteral("Ref1")); }
    TDateTime GetFreqProcessDate() override { return GetDateTime(QStringLiteral("FreqProcessDate")); }
    int32_t GetPayrollYear() override { return GetInteger(QStringLiteral("PayrollYear")); }
    int32_t GetPayrollMonth() override { return GetInteger(QStringLiteral("PayrollMonth")); }
    bool GetFreqIsMonthEnd() override { return GetBoolean(QStringLiteral("FreqIsMonthEnd")); }
    // The list is returned by value. Appending to the result of GetEmployeeList() changes only the
    // caller's copy; to change the field, read the list, edit it and pass it back through
    // SetEmployeeList. The same holds for the four allowance and deduction lists.
    QStringList GetEmployeeList() override { return GetList(QStringLiteral("EmployeeList")); }
    QStringList GetFreqDeductionList() override { return GetList(QStringLiteral("FreqDeductionList")); }
    QStringList GetFreqAllowanceList() override { return GetList(QStringLiteral("FreqAllowanceList")); }
    bool GetFreqCalcAdvanceDeduct() override { return GetBoolean(QStringLiteral("FreqCalcAdvanceDeduct")); }
    // The fixed lists have their own fields beside FreqDeductionList and FreqAllowanceList. A code
    // put in one list does not show up when the other is read, so the caller must pick the getter
    // that matches the kind it wants.
    QStringList GetFreqFixedDeductionList() override { return GetList(QStringLiteral("FreqFixedDeductionList")); }
    QStringList GetFreqFixedAllowanceList() override { return GetList(QStringLiteral("FreqFixedAllowanceList")); }
    bool GetFreqCalcAdvancePaid() override { return GetBoolean(QStringLiteral("FreqCalcAdvancePaid")); }
    bool GetFreqCalcTaxCP38() override { return GetBoolean(QStringLiteral("FreqCalcTaxCP38")); }
    bool GetFreqCalcDeduction() override { return GetBoolean(QStringLiteral("FreqCalcDeduction")); }
    // Each switch is stored apart from the list of a similar name. This getter returns the flag
    // alone and does not look at whether FreqAllowanceList holds any entries.
    bool GetFreqCalcAllowance() override { return GetBoolean(QStringLiteral("FreqCalcAllowance")); }
    bool GetFreqCalcFixedDeduction() override { return GetBoolean(QStringLiteral("FreqCalcFixedDeduction")); }
    bool GetFreqCalcFixedAllowance() override { return GetBoolean(QStringLiteral("FreqCalcFixedAllowance")); }
    bool GetFreqCalcDirector() override { return GetBoolean(QStringLiteral("FreqCalcDirector")); }
    bool GetFreqCalcLoan() override { return GetBoolean(QStringLiteral("FreqCalcLoan")); }
    bool GetFreqCalcUnpaidLeave() override { return GetBoolean(QStringLiteral("FreqCalcUnpaidLeave")); }
    bool GetFreqCalcBonus() override { return GetBoolean(QStringLiteral("FreqCalcBonus")); }
    bool GetFreqCalcCommission() override { return GetBoolean(QStringLiteral("FreqCalcCommission")); }
    bool GetFreqCalcPaidLeave() override { return GetBoolean(QStringLiteral("FreqCalcPaidLeave")); }
    bool GetFreqCalcClaim() override { return GetBoolean(QStringLiteral("FreqCalcClaim")); }
    bool GetFreqCalcCompensation() override { return GetBoolean(QStringLiteral("FreqCalcCompensation")); }
    bool GetFreqCalcEIS() override { return GetBoolean(QStringLiteral("FreqCalcEIS")); }
    bool GetFreqCalcOT() override { return GetBoolean(QStringLiteral("FreqCalcOT")); }
    bool GetFreqCalcWages() override { return GetBoolean(QStringLiteral("FreqCalcWages")); }
    bool GetFreqCalcFixedWages() override { return GetBoolean(QStringLiteral("FreqCalcFixedWages")); }
    // An amount among the switches: it goes through the currency helpers, so it must not be read
    // with GetBoolean or GetInteger like its neighbours.
    Currency GetFreqUTDContrib() override { return GetCurrency(QStringLiteral("FreqUTDContrib")); }
    bool GetFreqCalcSOCSO() override { return GetBoolean(QStringLiteral("FreqCalcSOCSO")); }
    bool GetFreqCalcPCB() override { return GetBoolean(QStringLiteral("FreqCalcPCB")); }
    bool GetFreqCalcEPF() override { return GetBoolean(QStringLiteral("FreqCalcEPF")); }
    bool GetFreqCalcFixedTaxBenefit() override { return GetBoolean(QStringLiteral("FreqCalcFixedTaxBenefit")); }
    // This is a different field from FreqCalcOT, just as the PaidLeaveAmount and UnpaidLeaveAmount
    // switches differ from FreqCalcPaidLeave and FreqCalcUnpaidLeave. With FreqCalcOT set to true
    // and FreqCalcOTAmount to false, the two getters ask for two names and can give two answers.
    bool GetFreqCalcOTAmount() override { return GetBoolean(QStringLiteral("FreqCalcOTAmount")); }
    bool GetFreqCalcPaidLeaveAmount() override { return GetBoolean(QStringLiteral("FreqCalcPaidLeaveAmount")); }
    bool GetFreqCalcTaxBenefit() override { return GetBoolean(QStringLiteral("FreqCalcTaxBenefit")); }
    bool GetFreqCalcTaxDeduction() override { return GetBoolean(QStringLiteral("FreqCalcTaxDeduction")); }
    bool GetFreqCalcUnpaidLeaveAmount() override { return GetBoolean(QStringLiteral("FreqCalcUnpaidLeaveAmount")); }
    // An integer option rather than a flag, held separately from the FreqCalcEPF switch; neither
    // accessor reads the other field.
    int32_t GetFreqEPFOption() override { return GetInteger(QStringLiteral("FreqEPFOption")); }
    // The key is 64 bits wide from interface to helper. A key of 5000000000 exceeds the 32-bit
    // limit of 2147483647, so holding the result in an int32_t would lose its upper bits.
    int64_t GetPRKey() override { return GetInt64(QStringLiteral("PRKey")); }
    // A setter must name the same field and use the same type of helper as its getter. If one
    // string were changed alone, the code would still compile, but writes would go to one field
    // and reads to another.
    void SetAppendPendingTrans(bool value) override { SetBoolean(QStringLiteral("AppendPendingTrans"), value); }
    void SetAttr(int32_t value) override { SetInteger(QStringLiteral("Attr"), value); }
    void SetAutoCalc(bool value) override { SetBoolean(QStringLiteral("AutoCalc"), value); }
    void SetCalcAutoTrans_If_HasPending(bool value) override { SetBoolean(QStringLiteral("CalcAuto_IfHasPending"), value); }
    void SetCutOffDay(int32_t value) override { SetInteger(QStringLiteral("CutOffDay"), value); }
    void SetFreqCalcDateFrom(TDateTime value) override { SetDateTime(QStringLiteral("FreqCalcDateFrom"), value); }
    void SetDescription1(const QString& value) override { SetString(QStringLiteral("Description1"), value); }
    void SetFreqCalcDateTo(TDateTime value) override { SetDateTime(QStringLiteral("FreqCalcDateTo"), value); }
    void SetDescription2(const QString& value) override { SetString(QStringLiteral("Description2"), value); }
    void SetFreqDayTo(int32_t value) override { SetInteger(QStringLiteral("FreqDayTo"), value); }
    void SetFreqDayFrom(int32_t value) override { SetInteger(QStringLiteral("FreqDayFrom"), value); }
    void SetFreqSeq(int32_t value) override { SetInteger(QStringLiteral("FreqSeq"), value); }
    void SetFreqCode(const QString& value) override { SetString(QStringLiteral("FreqCode"), value); }
    void SetRef2(const QString& value) override { SetString(QStringLiteral("Ref2"), value); }
    void SetRef1(const QString& value) override { SetString(QStringLiteral("Ref1"), value); }
    void SetFreqProcessDate(TDateTime value) override { SetDateTime(QStringLiteral("FreqProcessDate"), value); }
    // Year and month are written by two independent calls. Moving from December 2024 to January
    // 2025 takes both SetPayrollYear(2025) and SetPayrollMonth(1); between them the document names
    // a period that was not meant, such as December 2025.
    void SetPayrollYear(int32_t value) override { SetInteger(QStringLiteral("PayrollYear"), value); }
    void SetPayrollMonth(int32_t value) override { SetInteger(QStringLiteral("PayrollMonth"), value); }
    void SetFreqIsMonthEnd(bool value) override { SetBoolean(QStringLiteral("FreqIsMonthEnd"), value); }
    // The list replaces the field's value as a whole; the accessor offers no way to add one entry.
    // Passing an empty list hands that empty list on, without treating it as a special case here.
    void SetEmployeeList(const QStringList& value) override { SetList(QStringLiteral("EmployeeList"), value); }
    void SetFreqDeductionList(const QStringList& value) override { SetList(QStringLiteral("FreqDeductionList"), value); }
    void SetFreqAllowanceList(const QStringList& value) override { SetList(QStringLiteral("FreqAllowanceList"), value); }
    void SetFreqCalcAdvanceDeduct(bool value) override { SetBoolean(QStringLiteral("FreqCalcAdvanceDeduct"), value); }
    void SetFreqFixedDeductionList(const QStringList& value) override { SetList(QStringLiteral("FreqFixedDeductionList"), value); }
    void SetFreqFixedAllowanceList(const QStringList& value) override { SetList(QStringLiteral("FreqFixedAllowanceList"), value); }
    void SetFreqCalcAdvancePaid(bool value) override { SetBoolean(QStringLiteral("FreqCalcAdvancePaid"), value); }
    void SetFreqCalcTaxCP38(bool value) override { SetBoolean(QStringLiteral("FreqCalcTaxCP38"), value); }
    void SetFreqCalcDeduction(bool value) override { SetBoolean(QStringLiteral("FreqCalcDeduction"), value); }
    void SetFreqCalcAllowance(bool value) override { SetBoolean(QStringLiteral("FreqCalcAllowance"), value); }
    void SetFreqCalcFixedDeduction(bool value) override { SetBoolean(QStringLiteral("FreqCalcFixedDeduction"), value); }
    void SetFreqCalcFixedAllowance(bool value) override { SetBoolean(QStringLiteral("FreqCalcFixedAllowance"), value); }
    void SetFreqCalcDirector(bool value) override { SetBoolean(QStringLiteral("FreqCalcDirector"), value); }
    void SetFreqCalcLoan(bool value) override { SetBoolean(QStringLiteral("FreqCalcLoan"), value); }
    void SetFreqCalcUnpaidLeave(bool value) override { SetBoolean(QStringLiteral("FreqCalcUnpaidLeave"), value); }
    void SetFreqCalcBonus(bool value) override { SetBoolean(QStringLiteral("FreqCalcBonus"), value); }
    void SetFreqCalcCommission(bool value) override { SetBoolean(QStringLiteral("FreqCalcCommission"), value); }
    void SetFreqCalcPaidLeave(bool value) override { SetBoolean(QStringLiteral("FreqCalcPaidLeave"), value); }
    void SetFreqCalcClaim(bool value) override { SetBoolean(QStringLiteral("FreqCalcClaim"), value); }
    void SetFreqCalcCompensation(bool value) override { SetBoolean(QStringLiteral("FreqCalcCompensation"), value); }
    void SetFreqCalcEIS(bool value) override { SetBoolean(QStringLiteral("FreqCalcEIS"), value); }
    void SetFreqCalcOT(bool value) override { SetBoolean(QStringLiteral("FreqCalcOT"), value); }
    void SetFreqCalcWages(bool value) override { SetBoolean(QStringLiteral("FreqCalcWages"), value); }
    void SetFreqCalcFixedWages(bool value) override { SetBoolean(QStringLiteral("FreqCalcFixedWages"), value); }
    void SetFreqUTDContrib(Currency value) override { SetCurrency(QStringLiteral("FreqUTDContrib"), value); }
    void SetFreqCalcSOCSO(bool value) override { SetBoolean(QStringLiteral("FreqCalcSOCSO"), value); }
    void SetFreqCalcPCB(bool value) override { SetBoolean(QStringLiteral("FreqCalcPCB"), value); }
    void SetFreqCalcEPF(bool value) override { SetBoolean(QStringLiteral("FreqCalcEPF"), value); }
    void SetFreqCalcFixedTaxBenefit(bool value) override { SetBoolean(QStringLiteral("FreqCalcFixedTaxBenefit"), value); }
    void SetFreqCalcOTAmount(bool value) override { SetBoolean(QStringLiteral("FreqCalcOTAmount"), value); }
    void SetFreqCalcPaidLeaveAmount(bool value) override { SetBoolean(QStringLiteral("FreqCalcPaidLeaveAmount"), value); }
    void SetFreqCalcTaxBenefit(bool value) override { SetBoolean(QStringLiteral("FreqCalcTaxBenefit"), value); }
    void SetFreqCalcTaxDeduction(bool value) override { SetBoolean(QStringLiteral("FreqCalcTaxDeduction"), value); }
    void SetFreqCalcUnpaidLeaveAmount(bool value) override { SetBoolean(QStringLiteral("FreqCalcUnpaidLeaveAmount"), value); }
    // Claims travel as a TClaimArray through a helper of their own, not as a string list. This
    // class defines the setter without a matching getter, so a caller that needs the claims
    // afterwards should keep its own array.
    void SetFreqClaimTrans(const TClaimArray& value) override { SetClaims(QStringLiteral("FreqClaimTrans"), value); }
    void SetFreqEPFOption(int32_t value) override { SetInteger(QStringLiteral("FreqEPFOption"), value); }
    void SetPRKey(int64_t value) override { SetInt64(QStringLiteral("PRKey"), value); }

protected:
    // Protected, so outside code cannot call it on this class; it is reached by virtual dispatch
    // from the base side. A call made while a base constructor is still running would not arrive
    // at this override, so the rules have to be requested after construction.
    void CreateRules(IRules& rules) override;
};

// The run header shares PRKey, Attr, CutOffDay, FreqSeq and Description1 by name with the request
// class above, but spells other fields differently: PayYear against PayrollYear, DateFrom against
// FreqCalcDateFrom, ProcDate against FreqProcessDate. Copying between the two by equal field names
// would therefore miss those.
class TBO_Process : public TBO_PayRunDocument, public virtual IBO_Process {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    int32_t GetAttr() override { return GetInteger(QStringLiteral("Attr")); }
    // Kept as a second integer next to Attr. The two are read and written independently, so bits
    // set in one are not visible in the other.
    int32_t GetContribAttrEx() override { return GetInteger(QStringLiteral("ContribAttrEx")); }
    int32_t GetCutOffDay() override { return GetInteger(QStringLiteral("CutOffDay")); }
    TDateTime GetDateFrom() override { return GetDateTime(QStringLiteral("DateFrom")); }
    TDateTime GetDateTo() override { return GetDateTime(QStringLiteral("DateTo")); }
    // Reads Description1, although the method carries no number. A field called Description is not
    // touched by this class.
    QString GetDescription() override { return GetString(QStringLiteral("Description1")); }
    // EIS, EPF, SOCSO and the two PCB flags have getters but no setters in this class, so a holder
    // of IBO_Process cannot change them through the accessors defined here.
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    int32_t GetFreqSeq() override { return GetInteger(QStringLiteral("FreqSeq")); }
    QString GetFrequency() override { return GetString(QStringLiteral("Frequency")); }
    bool GetIsMonthEnd() override { return GetBoolean(QStringLiteral("IsMonthEnd")); }
    int32_t GetPayMonth() override { return GetInteger(QStringLiteral("PayMonth")); }
    int32_t GetPayYear() override { return GetInteger(QStringLiteral("PayYear")); }
    // The field is PA, and here it is a boolean. TBO_OpeningPayrollTrans also has a PA field, but
    // reads it as currency, so the name alone does not tell which helper to use.
    bool GetPCB_Additional() override { return GetBoolean(QStringLiteral("PA")); }
    // Uses the name PCB, whereas the method of the same name in TBO_OpeningPayrollTrans uses PC.
    // The strings cannot be shared between the two classes.
    bool GetPCB_Normal() override { return GetBoolean(QStringLiteral("PCB")); }
    int64_t GetPRKey() override { return GetInt64(QStringLiteral("PRKey")); }
    TDateTime GetProcDate() override { return GetDateTime(QStringLiteral("ProcDate")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    Currency GetUTDContrib() override { return GetCurrency(QStringLiteral("UTDContrib")); }
    void SetAttr(int32_t value) override { SetInteger(QStringLiteral("Attr"), value); }
    void SetContribAttrEx(int32_t value) override { SetInteger(QStringLiteral("ContribAttrEx"), value); }
    void SetCutOffDay(int32_t value) override { SetInteger(QStringLiteral("CutOffDay"), value); }
    void SetDateFrom(TDateTime value) override { SetDateTime(QStringLiteral("DateFrom"), value); }
    void SetDateTo(TDateTime value) override { SetDateTime(QStringLiteral("DateTo"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description1"), value); }
    void SetFreqSeq(int32_t value) override { SetInteger(QStringLiteral("FreqSeq"), value); }
    void SetFrequency(const QString& value) override { SetString(QStringLiteral("Frequency"), value); }
    void SetIsMonthEnd(bool value) override { SetBoolean(QStringLiteral("IsMonthEnd"), value); }
    void SetPayMonth(int32_t value) override { SetInteger(QStringLiteral("PayMonth"), value); }
    void SetPayYear(int32_t value) override { SetInteger(QStringLiteral("PayYear"), value); }
    // Writes the key as given, with no check for zero or a duplicate at this point; any such check
    // has to come from the helper or the rules.
    void SetPRKey(int64_t value) override { SetInt64(QStringLiteral("PRKey"), value); }
    void SetProcDate(TDateTime value) override { SetDateTime(QStringLiteral("ProcDate"), value); }
    void SetUTDContrib(Currency value) override { SetCurrency(QStringLiteral("UTDContrib"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Identifies its document by a key, an employee and a year. The inherited constructors initialise
// only the TBO_PayRunDocument part from their arguments, so a member added to this class would
// need a default initialiser of its own.
class TBO_EA : public TBO_PayRunDocument, public virtual IBO_EA {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    QString GetEmployee() override { return GetString(QStringLiteral("Employee")); }
    int64_t GetTransKey() override { return GetInt64(QStringLiteral("TransKey")); }
    // The year is a plain integer under its own name, EAYear, and not a date; a caller holding a
    // date has to extract the year first.
    int32_t GetEAYear() override { return GetInteger(QStringLiteral("EAYear")); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetTransKey(int64_t value) override { SetInt64(QStringLiteral("TransKey"), value); }
    void SetEAYear(int32_t value) override { SetInteger(QStringLiteral("EAYear"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Has the same shape as TBO_EA, yet stores the year as ECYear. Code written for both classes can
// share the Employee and TransKey names but must switch the year field.
class TBO_EC : public TBO_PayRunDocument, public virtual IBO_EC {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    int32_t GetECYear() override { return GetInteger(QStringLiteral("ECYear")); }
    QString GetEmployee() override { return GetString(QStringLiteral("Employee")); }
    int64_t GetTransKey() override { return GetInt64(QStringLiteral("TransKey")); }
    void SetECYear(int32_t value) override { SetInteger(QStringLiteral("ECYear"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetTransKey(int64_t value) override { SetInt64(QStringLiteral("TransKey"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Holds per-employee details beside a pay-run key. Both AutoKey and PRKey are 64-bit integers, so
// passing one where the other belongs compiles without complaint.
class TBO_Info : public TBO_PayRunDocument, public virtual IBO_Info {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    TDateTime GetChequeDate() override { return GetDateTime(QStringLiteral("ChequeDate")); }
    // The employee and employer EPF rates are strings, unlike the HRDF rate below, which is
    // currency. Code that calculates with them must convert the text first and decide what an
    // empty or non-numeric value means.
    QString GetEE_EPFRate() override { return GetString(QStringLiteral("EE_EPFRate")); }
    QString GetEmployee() override { return GetString(QStringLiteral("Employee")); }
    QString GetER_EPFRate() override { return GetString(QStringLiteral("ER_EPFRate")); }
    QString GetPaymentMethod() override { return GetString(QStringLiteral("PaymentMethod")); }
    int32_t GetPayType() override { return GetInteger(QStringLiteral("PayType")); }
    int64_t GetPRKey() override { return GetInt64(QStringLiteral("PRKey")); }
    QString GetRef1() override { return GetString(QStringLiteral("Ref1")); }
    QString GetRef2() override { return GetString(QStringLiteral("Ref2")); }
    // SOCSOType, PayType and TaxCategory are bare integers. No range or enumeration is enforced at
    // this point, so a value outside the expected codes is passed on unchanged.
    int32_t GetSOCSOType() override { return GetInteger(QStringLiteral("SOCSOType")); }
    int32_t GetTaxCategory() override { return GetInteger(QStringLiteral("TaxCategory")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetChequeDate(TDateTime value) override { SetDateTime(QStringLiteral("ChequeDate"), value); }
    void SetEE_EPFRate(const QString& value) override { SetString(QStringLiteral("EE_EPFRate"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetER_EPFRate(const QString& value) override { SetString(QStringLiteral("ER_EPFRate"), value); }
    void SetPaymentMethod(const QString& value) override { SetString(QStringLiteral("PaymentMethod"), value); }
    void SetPayType(int32_t value) override { SetInteger(QStringLiteral("PayType"), value); }
    void SetPRKey(int64_t value) override { SetInt64(QStringLiteral("PRKey"), value); }
    void SetRef1(const QString& value) override { SetString(QStringLiteral("Ref1"), value); }
    void SetRef2(const QString& value) override { SetString(QStringLiteral("Ref2"), value); }
    void SetSOCSOType(int32_t value) override { SetInteger(QStringLiteral("SOCSOType"), value); }
    void SetTaxCategory(int32_t value) override { SetInteger(QStringLiteral("TaxCategory"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// One payroll transaction: an amount with its employee, pay item and the project, job and task it
// is assigned to. The three keys AutoKey, PRKey and TransKey share a type, so only the method name
// keeps them apart.
class TBO_Payroll_Trans : public TBO_PayRunDocument, public virtual IBO_Payroll_Trans {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    Currency GetAmount() override { return GetCurrency(QStringLiteral("Amount")); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetEmployee() override { return GetString(QStringLiteral("Employee")); }
    QString GetJob() override { return GetString(QStringLiteral("Job")); }
    QString GetPICode() override { return GetString(QStringLiteral("PICode")); }
    // Type and code are two separate strings. Changing the code leaves this accessor's field
    // alone, so a caller that moves a transaction to another kind of item should set both.
    QString GetPIType() override { return GetString(QStringLiteral("PIType")); }
    int64_t GetPRKey() override { return GetInt64(QStringLiteral("PRKey")); }
    QString GetProject() override { return GetString(QStringLiteral("Project")); }
    QString GetTask() override { return GetString(QStringLiteral("Task")); }
    int64_t GetTransKey() override { return GetInt64(QStringLiteral("TransKey")); }
    void SetAmount(Currency value) override { SetCurrency(QStringLiteral("Amount"), value); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetJob(const QString& value) override { SetString(QStringLiteral("Job"), value); }
    void SetPICode(const QString& value) override { SetString(QStringLiteral("PICode"), value); }
    void SetPIType(const QString& value) override { SetString(QStringLiteral("PIType"), value); }
    void SetPRKey(int64_t value) override { SetInt64(QStringLiteral("PRKey"), value); }
    void SetProject(const QString& value) override { SetString(QStringLiteral("Project"), value); }
    void SetTask(const QString& value) override { SetString(QStringLiteral("Task"), value); }
    void SetTransKey(int64_t value) override { SetInt64(QStringLiteral("TransKey"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Opening amounts, all six held as currency under two-letter field names. Since the names say
// little and the types are identical, a swapped string would compile and exchange two amounts
// unnoticed; check each pair of accessors against the other when editing.
class TBO_OpeningPayrollTrans : public TBO_PayRunDocument, public virtual IBO_OpeningPayrollTrans {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    Currency GetEPF_Employee_Additional() override { return GetCurrency(QStringLiteral("EA")); }
    // Normal maps to EW and Additional to EA, so the second letter is not the initial of the
    // method's last word in both cases. Keep the mapping as it is written instead of deriving it
    // from a pattern.
    Currency GetEPF_Employee_Normal() override { return GetCurrency(QStringLiteral("EW")); }
    Currency GetPCB_Additional() override { return GetCurrency(QStringLiteral("PA")); }
    Currency GetPCB_Normal() override { return GetCurrency(QStringLiteral("PC")); }
    // The RE amounts put the distinguishing letter first, AP and WP, while the EPF pair puts it
    // second, EA and EW. AP and PA are thus two different fields: SetPCB_Additional(50) writes PA,
    // and this getter still asks for AP.
    Currency GetRE_Additional_PCB() override { return GetCurrency(QStringLiteral("AP")); }
    Currency GetRE_Normal_PCB() override { return GetCurrency(QStringLiteral("WP")); }
    void SetEPF_Employee_Additional(Currency value) override { SetCurrency(QStringLiteral("EA"), value); }
    void SetEPF_Employee_Normal(Currency value) override { SetCurrency(QStringLiteral("EW"), value); }
    void SetPCB_Additional(Currency value) override { SetCurrency(QStringLiteral("PA"), value); }
    void SetPCB_Normal(Currency value) override { SetCurrency(QStringLiteral("PC"), value); }
    void SetRE_Additional_PCB(Currency value) override { SetCurrency(QStringLiteral("AP"), value); }
    void SetRE_Normal_PCB(Currency value) override { SetCurrency(QStringLiteral("WP"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Holds a rate and a status for a pay month, with AutoKey as the numeric key. Year and month are
// independent integers here too.
class TBO_PT_HRDF : public TBO_PayRunDocument, public virtual IBO_PT_HRDF {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    int32_t GetPayMonth() override { return GetInteger(QStringLiteral("PayMonth")); }
    int32_t GetPayYear() override { return GetInteger(QStringLiteral("PayYear")); }
    // The rate uses the currency type, so it must be written with the currency helper and is
    // subject to that type's precision. The accessor does not say whether 1 means one per cent or
    // a factor; callers have to agree on that.
    Currency GetRate() override { return GetCurrency(QStringLiteral("Rate")); }
    int32_t GetStatus() override { return GetInteger(QStringLiteral("Status")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetPayMonth(int32_t value) override { SetInteger(QStringLiteral("PayMonth"), value); }
    void SetPayYear(int32_t value) override { SetInteger(QStringLiteral("PayYear"), value); }
    void SetRate(Currency value) override { SetCurrency(QStringLiteral("Rate"), value); }
    void SetStatus(int32_t value) override { SetInteger(QStringLiteral("Status"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// Adds no field accessors. The class exists so that its interface has a concrete document with
// rules of its own, while field access stays with the inherited helpers.
class TBO_Tax_Receipt : public TBO_PayRunDocument, public virtual IBO_Tax_Receipt {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;

protected:
    void CreateRules(IRules& rules) override;
};

// A separate type although it declares nothing but its rules: the CreateRules override is chosen
// by the object's class, so creating a different document class would bring that class's rules
// with it.
class TBO_Delete_Payroll : public TBO_PayRunDocument, public virtual IBO_Delete_Payroll {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;

protected:
    void CreateRules(IRules& rules) override;
};

// Derives from TBO_PayRunDocument directly and not from TBO_Delete_Payroll. A change to the rules
// of that class is therefore not inherited here and must be repeated if both need it.
class TBO_Delete_Single_Employee : public TBO_PayRunDocument, public virtual IBO_Delete_Single_Employee {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;

protected:
    void CreateRules(IRules& rules) override;
};

// Independent of the delete documents in the same way. If a pure virtual method is added to its
// interface, an override is needed here or the class becomes abstract and can no longer be
// created.
class TBO_Reset_Single_Employee : public TBO_PayRunDocument, public virtual IBO_Reset_Single_Employee {
public:
    using TBO_PayRunDocument::TBO_PayRunDocument;

protected:
    void CreateRules(IRules& rules) override;
};
