/*
 * Declares record interfaces made of pure virtual getter and setter pairs, with no logic or stored
 * data, so what a setter checks or when a value reaches storage is up to the implementing class.
 * The interfaces share only the virtual base IBO and refer to one another by plain 64-bit keys or
 * an employee string, not by pointers. The same interfaces, with the same IIDs, also stand in
 * Payroll.Trans.BO.Intf.h. A translation unit can therefore include only one of the two headers,
 * and a change to a class here must be made there as well, or the definitions differ across the
 * program.
 */
#pragma once
// What pay runs record: an employee's run information, the history of paid
// items, opening balances, the HRDF levy, tax receipts, EA and EC forms.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "BO.h"

// Carries an employee, a year and a key but no amounts, so a caller that needs figures must get
// them from somewhere other than this interface.
class IBO_EA : public virtual IBO {
public:
    static constexpr const char* IID = "{85DE1F9C-4F13-4DCF-86AD-1ED069F8E10D}";
    virtual QString GetEmployee() = 0;
    virtual int64_t GetTransKey() = 0;
    virtual int32_t GetEAYear() = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
    virtual void SetEAYear(int32_t value) = 0;
};
using IBO_EAPtr = std::shared_ptr<IBO_EA>;

// Tax category is an int32_t here, while IBO_PSD_Info in the larger header returns a QString under
// the same name. Code that moves values between the two has to convert, and cannot treat one as
// the other.
class IBO_Info : public virtual IBO {
public:
    static constexpr const char* IID = "{125A1743-47E4-48C9-993E-AFCC55960926}";
    virtual int64_t GetAutoKey() = 0;
    virtual TDateTime GetChequeDate() = 0;
    virtual QString GetEE_EPFRate() = 0;
    virtual QString GetEmployee() = 0;
    virtual QString GetER_EPFRate() = 0;
    virtual QString GetPaymentMethod() = 0;
    virtual int32_t GetPayType() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual QString GetRef1() = 0;
    virtual QString GetRef2() = 0;
    virtual int32_t GetSOCSOType() = 0;
    virtual int32_t GetTaxCategory() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetChequeDate(TDateTime value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetER_EPFRate(const QString& value) = 0;
    virtual void SetPaymentMethod(const QString& value) = 0;
    virtual void SetPayType(int32_t value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetSOCSOType(int32_t value) = 0;
    virtual void SetTaxCategory(int32_t value) = 0;
};
using IBO_InfoPtr = std::shared_ptr<IBO_Info>;

class IBO_Tax_Receipt : public virtual IBO {
public:
    static constexpr const char* IID = "{2CDA7D16-8D9A-47A0-8152-871427CEA937}";
};
using IBO_Tax_ReceiptPtr = std::shared_ptr<IBO_Tax_Receipt>;

// PRKey, TransKey and AutoKey are all int64_t, so the compiler accepts one in place of another.
// Check which key a call expects before copying it across.
class IBO_Payroll_Trans : public virtual IBO {
public:
    static constexpr const char* IID = "{48EB883E-C9B4-4225-BC93-92EAE7AD2C12}";
    virtual Currency GetAmount() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetEmployee() = 0;
    virtual QString GetJob() = 0;
    virtual QString GetPICode() = 0;
    virtual QString GetPIType() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual QString GetProject() = 0;
    virtual QString GetTask() = 0;
    virtual int64_t GetTransKey() = 0;
    virtual void SetAmount(Currency value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetJob(const QString& value) = 0;
    virtual void SetPICode(const QString& value) = 0;
    virtual void SetPIType(const QString& value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetProject(const QString& value) = 0;
    virtual void SetTask(const QString& value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
};
using IBO_Payroll_TransPtr = std::shared_ptr<IBO_Payroll_Trans>;

class IBO_EC : public virtual IBO {
public:
    static constexpr const char* IID = "{801F190B-3DD2-49A2-BF2F-6835BD7BC3A1}";
    virtual int32_t GetECYear() = 0;
    virtual QString GetEmployee() = 0;
    virtual int64_t GetTransKey() = 0;
    virtual void SetECYear(int32_t value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
};
using IBO_ECPtr = std::shared_ptr<IBO_EC>;

// Normal and additional amounts are held apart for each of the three figures, so a full total
// needs both halves. No employee or period appears here; a caller must know from elsewhere whose
// balances it holds.
class IBO_OpeningPayrollTrans : public virtual IBO {
public:
    static constexpr const char* IID = "{0FEE9FC6-0335-4DF0-A9A2-FE1E6C604ACE}";
    virtual Currency GetEPF_Employee_Additional() = 0;
    virtual Currency GetEPF_Employee_Normal() = 0;
    virtual Currency GetPCB_Additional() = 0;
    virtual Currency GetPCB_Normal() = 0;
    virtual Currency GetRE_Additional_PCB() = 0;
    virtual Currency GetRE_Normal_PCB() = 0;
    virtual void SetEPF_Employee_Additional(Currency value) = 0;
    virtual void SetEPF_Employee_Normal(Currency value) = 0;
    virtual void SetPCB_Additional(Currency value) = 0;
    virtual void SetPCB_Normal(Currency value) = 0;
    virtual void SetRE_Additional_PCB(Currency value) = 0;
    virtual void SetRE_Normal_PCB(Currency value) = 0;
};
using IBO_OpeningPayrollTransPtr = std::shared_ptr<IBO_OpeningPayrollTrans>;

// Identified by month and year with no employee member, so nothing here ties the rate to one
// person. Month and year are separate integers and have to be set together to name a period.
class IBO_PT_HRDF : public virtual IBO {
public:
    static constexpr const char* IID = "{D287AAE7-EBD8-498E-92DB-50627BC128D2}";
    virtual int64_t GetAutoKey() = 0;
    virtual int32_t GetPayMonth() = 0;
    virtual int32_t GetPayYear() = 0;
    virtual Currency GetRate() = 0;
    virtual int32_t GetStatus() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetPayMonth(int32_t value) = 0;
    virtual void SetPayYear(int32_t value) = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetStatus(int32_t value) = 0;
};
using IBO_PT_HRDFPtr = std::shared_ptr<IBO_PT_HRDF>;
