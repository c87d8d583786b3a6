/*
 * Declares the accessors through which payroll items, their rows and the pay sheets are read and
 * written, with no data or logic of its own. IBO_PS_2009Base holds the amounts that IBO_PS_2009
 * and the 2016 base share, and IBO_PS_2009 adds the bonus and director amounts. Every base is
 * virtual, so an object that implements several of these types keeps one copy of a common base,
 * and going from such a base back down needs a run-time cast. IID is a static constant: it follows
 * the type named in the code, not the actual type of the object.
 */
#pragma once
// Tax benefits and deductions, and the pay sheet of the 2009 layout and after.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

// Both flags are plain yes/no values, and setting one promises nothing about the other.
class IBO_Tax_Benefit : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{9E155669-D6D8-4C51-8637-357F7630292C}";
    virtual bool GetAutoPost() = 0;
    virtual bool GetPCB() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetPCB(bool value) = 0;
};
using IBO_Tax_BenefitPtr = std::shared_ptr<IBO_Tax_Benefit>;

// Attr and DeductionAttr are two separate values of the same integer type, so the compiler does
// not notice when a caller mixes them up.
class IBO_Tax_Deduction : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{5DD80571-AC4C-49B6-8E0A-D6CBDBF4B32F}";
    virtual bool GetAutoPost() = 0;
    virtual int32_t GetDeductionAttr() = 0;
    virtual int32_t GetAttr() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetDeductionAttr(int32_t value) = 0;
    virtual void SetAttr(int32_t value) = 0;
};
using IBO_Tax_DeductionPtr = std::shared_ptr<IBO_Tax_Deduction>;

// Code that works on IBO_Bonus takes this type too. The added pair is an amount of money, unlike
// the yes/no EPF flag of IBO_Compensation.
class IBO_Bonus_2009 : public virtual IBO_Bonus {
public:
    static constexpr const char* IID = "{0A58B10E-E900-430B-9A8E-9AD8418CA3C0}";
    virtual Currency GetEPFAmount() = 0;
    virtual void SetEPFAmount(Currency value) = 0;
};
using IBO_Bonus_2009Ptr = std::shared_ptr<IBO_Bonus_2009>;

// Declares the same pair as IBO_Bonus_2009, but neither type derives from the other, so a pointer
// to one does not convert to the other.
class IBO_Director_2009 : public virtual IBO_Director {
public:
    static constexpr const char* IID = "{46104480-87FB-45EC-885C-DCE0421EA6C6}";
    virtual Currency GetEPFAmount() = 0;
    virtual void SetEPFAmount(Currency value) = 0;
};
using IBO_Director_2009Ptr = std::shared_ptr<IBO_Director_2009>;

// Base of IBO_PS_2009 and, through IBO_PS_2016Base, of the 2019 and 2022 sheets. An accessor added
// here is pure virtual in all of them, so a concrete sheet must implement it before it can be
// created.
class IBO_PS_2009Base : public virtual IBO_PS {
public:
    static constexpr const char* IID = "{FE66700A-EE03-46D8-A3D3-AE55DF559B61}";
    virtual Currency GetCompensation() = 0;
    virtual Currency GetEPF_Employee_Additional() = 0;
    virtual Currency GetPCB_Additional() = 0;
    virtual Currency GetRE_Additional_EPF() = 0;
    virtual Currency GetRE_Additional_PCB() = 0;
    // The total, taxable and exempted compensation each have their own setter, and the interface
    // states no sum between them.
    virtual Currency GetTaxable_Compensation() = 0;
    virtual Currency GetTax_Benefit() = 0;
    virtual Currency GetTax_Deduction() = 0;
    virtual Currency GetTax_Exempted_Allowance() = 0;
    virtual Currency GetTax_Exempted_Compensation() = 0;
    virtual Currency GetZakat() = 0;
    virtual void SetCompensation(Currency value) = 0;
    virtual void SetEPF_Employee_Additional(Currency value) = 0;
    virtual void SetPCB_Additional(Currency value) = 0;
    virtual void SetRE_Additional_EPF(Currency value) = 0;
    virtual void SetRE_Additional_PCB(Currency value) = 0;
    virtual void SetTaxable_Compensation(Currency value) = 0;
    virtual void SetTax_Benefit(Currency value) = 0;
    virtual void SetTax_Deduction(Currency value) = 0;
    virtual void SetTax_Exempted_Allowance(Currency value) = 0;
    virtual void SetTax_Exempted_Compensation(Currency value) = 0;
    virtual void SetZakat(Currency value) = 0;
};
using IBO_PS_2009BasePtr = std::shared_ptr<IBO_PS_2009Base>;

// IBO_PS_2008 declares the same four pairs but is not related to this type, so neither converts to
// the other. IBO_PS_2012 derives from this type; the 2019 and 2022 interfaces do not, so code that
// needs these amounts cannot reach them through those interfaces.
class IBO_PS_2009 : public virtual IBO_PS_2009Base {
public:
    static constexpr const char* IID = "{CADEBDAD-1BEB-4703-8EBA-DDC889934720}";
    virtual Currency GetEPF_Employee_Bonus() = 0;
    virtual Currency GetEPF_Employee_Director() = 0;
    virtual Currency GetPCB_Bonus() = 0;
    virtual Currency GetPCB_Director() = 0;
    virtual void SetEPF_Employee_Bonus(Currency value) = 0;
    virtual void SetEPF_Employee_Director(Currency value) = 0;
    virtual void SetPCB_Bonus(Currency value) = 0;
    virtual void SetPCB_Director(Currency value) = 0;
};
using IBO_PS_2009Ptr = std::shared_ptr<IBO_PS_2009>;

// Passes wherever IBO_Tax_Benefit is expected; its own IID hides the inherited one, which keeps
// the two kinds apart.
class IBO_PSD_Tax_Benefit : public virtual IBO_Tax_Benefit {
public:
    static constexpr const char* IID = "{6564EC8B-95E3-488E-AD35-787930924624}";
};
using IBO_PSD_Tax_BenefitPtr = std::shared_ptr<IBO_PSD_Tax_Benefit>;

// An accessor that both kinds of tax deduction need belongs in IBO_Tax_Deduction, from which this
// type inherits it.
class IBO_PSD_Tax_Deduction : public virtual IBO_Tax_Deduction {
public:
    static constexpr const char* IID = "{08543D4D-4542-4A8D-8ED6-EDF6A436026C}";
};
using IBO_PSD_Tax_DeductionPtr = std::shared_ptr<IBO_PSD_Tax_Deduction>;

// The EPF amount comes with the base, so a caller needs no second interface to read it.
class IBO_PSD_Bonus_2009 : public virtual IBO_Bonus_2009 {
public:
    static constexpr const char* IID = "{B9AE654A-A297-4157-BC74-F168E8D43BE7}";
};
using IBO_PSD_Bonus_2009Ptr = std::shared_ptr<IBO_PSD_Bonus_2009>;

class IBO_PSD_Director_2009 : public virtual IBO_Director_2009 {
public:
    static constexpr const char* IID = "{82C15D65-8895-46ED-8F5E-888C7470E48B}";
};
using IBO_PSD_Director_2009Ptr = std::shared_ptr<IBO_PSD_Director_2009>;

// Derives from IBO directly, so it does not convert to IBO_PayrollItem and code that walks pay
// items by that type cannot take it.
class IBO_PSD_YTD_Tax : public virtual IBO {
public:
    static constexpr const char* IID = "{4D40F0CB-9462-4245-BB22-BD49CCB0AF41}";
};
using IBO_PSD_YTD_TaxPtr = std::shared_ptr<IBO_PSD_YTD_Tax>;

// Does not derive from IBO_Tax_Deduction despite the similar name: the attribute accessors cannot
// be called through it.
class IBO_PSD_YTD_Tax_Deduction : public virtual IBO {
public:
    static constexpr const char* IID = "{A710A948-AC55-4E96-BB2F-8D1EDBB831E8}";
};
using IBO_PSD_YTD_Tax_DeductionPtr = std::shared_ptr<IBO_PSD_YTD_Tax_Deduction>;

class IBO_PSD_YTD_Opening_Balance : public virtual IBO {
public:
    static constexpr const char* IID = "{84B03DAE-5E21-490C-89C4-6BF64B094DEA}";
};
using IBO_PSD_YTD_Opening_BalancePtr = std::shared_ptr<IBO_PSD_YTD_Opening_Balance>;

// Extends a row interface, so code that asks for IBO_PSD_Deduction accepts this one as well and
// must test for this type first where the two are treated differently.
class IBO_PSD_Deduction_2009 : public virtual IBO_PSD_Deduction {
public:
    static constexpr const char* IID = "{0887D6D3-F18D-48C9-AABE-E614F740FC33}";
};
using IBO_PSD_Deduction_2009Ptr = std::shared_ptr<IBO_PSD_Deduction_2009>;

// A separate kind from IBO_PSD_ToDate_Allowance_TaxCode: neither converts to the other.
class IBO_PSD_YTD_Allowance_TaxCode : public virtual IBO {
public:
    static constexpr const char* IID = "{82D7E16A-CFEE-42EE-AE19-4EBD6BF34203}";
};
using IBO_PSD_YTD_Allowance_TaxCodePtr = std::shared_ptr<IBO_PSD_YTD_Allowance_TaxCode>;

// Each switch is read and set alone. A new code needs its getter and setter here and in each
// concrete implementer.
class IBO_PSD_Info_2009 : public virtual IBO_PSD_Info {
public:
    static constexpr const char* IID = "{DA076C61-9C95-4A92-8A0B-470EF3EF88D3}";
    virtual bool GetOverrideEA() = 0;
    virtual bool GetOverrideER() = 0;
    virtual bool GetOverrideEW() = 0;
    virtual bool GetOverrideIE() = 0;
    virtual bool GetOverrideIR() = 0;
    virtual bool GetOverridePA() = 0;
    virtual bool GetOverridePC() = 0;
    virtual bool GetOverrideSE() = 0;
    virtual bool GetOverrideSR() = 0;
    virtual void SetOverrideEA(bool value) = 0;
    virtual void SetOverrideER(bool value) = 0;
    virtual void SetOverrideEW(bool value) = 0;
    virtual void SetOverrideIE(bool value) = 0;
    virtual void SetOverrideIR(bool value) = 0;
    virtual void SetOverridePA(bool value) = 0;
    virtual void SetOverridePC(bool value) = 0;
    virtual void SetOverrideSE(bool value) = 0;
    virtual void SetOverrideSR(bool value) = 0;
};
using IBO_PSD_Info_2009Ptr = std::shared_ptr<IBO_PSD_Info_2009>;

class IBO_PSD_ToDate_Allowance_TaxCode : public virtual IBO {
public:
    static constexpr const char* IID = "{AFE0940E-BE1E-4B10-9293-F430816F5C0B}";
};
using IBO_PSD_ToDate_Allowance_TaxCodePtr = std::shared_ptr<IBO_PSD_ToDate_Allowance_TaxCode>;

// The flags say yes or no and carry no amounts. Unlike IBO_Tax_Benefit, this type declares no PCB
// flag.
class IBO_Compensation : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{C026E2CF-5C70-4E0E-ABFB-0780421A3D8B}";
    virtual bool GetEIS() = 0;
    virtual bool GetEPF() = 0;
    virtual bool GetHRDF() = 0;
    virtual bool GetPA() = 0;
    virtual bool GetSOCSO() = 0;
    virtual void SetEIS(bool value) = 0;
    virtual void SetEPF(bool value) = 0;
    virtual void SetHRDF(bool value) = 0;
    virtual void SetPA(bool value) = 0;
    virtual void SetSOCSO(bool value) = 0;
};
using IBO_CompensationPtr = std::shared_ptr<IBO_Compensation>;

class IBO_PSD_Compensation : public virtual IBO_Compensation {
public:
    static constexpr const char* IID = "{E5446E68-B836-47C6-9EEB-D2B35263F98E}";
};
using IBO_PSD_CompensationPtr = std::shared_ptr<IBO_PSD_Compensation>;
