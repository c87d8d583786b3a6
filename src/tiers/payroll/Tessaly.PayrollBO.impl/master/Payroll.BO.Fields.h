#pragma once
// The master-data business objects of payroll: field access by the operations
// of their interfaces. Written by generator/generate.py; their rules are in
// Payroll.BO.cpp.

#include "Payroll.BO.Intf.h"

class TBO_PR_Profile : public TBO_System_Profile, public virtual IBO_PR_Profile {
public:
    using TBO_System_Profile::TBO_System_Profile;
    QString GetAddress1() override { return GetString(QStringLiteral("Address1")); }
    QString GetAddress2() override { return GetString(QStringLiteral("Address2")); }
    QString GetAddress3() override { return GetString(QStringLiteral("Address3")); }
    QString GetAddress4() override { return GetString(QStringLiteral("Address4")); }
    QString GetBizNature() override { return GetString(QStringLiteral("BizNature")); }
    QString GetBRN() override { return GetString(QStringLiteral("BRN")); }
    QString GetBRN2() override { return GetString(QStringLiteral("BRN2")); }
    QString GetCompanyAlias() override { return GetString(QStringLiteral("CompanyAlias")); }
    bool GetEmailNotif_Ombrel() override { return GetBoolean(QStringLiteral("EmailNotif_Ombrel")); }
    QString GetEPF_Addr1() override { return GetString(QStringLiteral("EPF_Addr1")); }
    QString GetEPF_Addr2() override { return GetString(QStringLiteral("EPF_Addr2")); }
    QString GetEPF_Addr3() override { return GetString(QStringLiteral("EPF_Addr3")); }
    QString GetEPF_Addr4() override { return GetString(QStringLiteral("EPF_Addr4")); }
    QString GetEPF_EmployerNo() override { return GetString(QStringLiteral("EPF_EmployerNo")); }
    QString GetFax1() override { return GetString(QStringLiteral("Fax1")); }
    Currency GetHRDFRate() override { return GetCurrency(QStringLiteral("HRDFRate")); }
    bool GetMultiApproval() override { return GetBoolean(QStringLiteral("MultiApproval")); }
    QString GetOfficer_IC() override { return GetString(QStringLiteral("Officer_IC")); }
    QString GetOfficer_JobTitle() override { return GetString(QStringLiteral("Officer_JobTitle")); }
    QString GetOfficer_Name() override { return GetString(QStringLiteral("Officer_Name")); }
    QString GetPhone1() override { return GetString(QStringLiteral("Phone1")); }
    QString GetPhone2() override { return GetString(QStringLiteral("Phone2")); }
    QString GetSOCSO_Addr1() override { return GetString(QStringLiteral("SOC_Addr1")); }
    QString GetSOCSO_Addr2() override { return GetString(QStringLiteral("SOC_Addr2")); }
    QString GetSOCSO_Addr3() override { return GetString(QStringLiteral("SOC_Addr3")); }
    QString GetSOCSO_Addr4() override { return GetString(QStringLiteral("SOC_Addr4")); }
    QString GetSOCSO_EmployerNo() override { return GetString(QStringLiteral("SOC_EmployerNo")); }
    QString GetTax_Addr1() override { return GetString(QStringLiteral("TAX_Addr1")); }
    QString GetTax_Addr2() override { return GetString(QStringLiteral("TAX_Addr2")); }
    QString GetTax_Addr3() override { return GetString(QStringLiteral("TAX_Addr3")); }
    QString GetTax_Addr4() override { return GetString(QStringLiteral("TAX_Addr4")); }
    QString GetTax_Branch() override { return GetString(QStringLiteral("TAX_Branch")); }
    QString GetTax_EmployerNo() override { return GetString(QStringLiteral("TAX_EmployerNo")); }
    QString GetTimeZone() override { return GetString(QStringLiteral("TimeZone")); }
    int32_t GetTimeZoneBias() override { return GetInteger(QStringLiteral("TimeZoneBias")); }
    void SetAddress1(const QString& value) override { SetString(QStringLiteral("Address1"), value); }
    void SetAddress2(const QString& value) override { SetString(QStringLiteral("Address2"), value); }
    void SetAddress3(const QString& value) override { SetString(QStringLiteral("Address3"), value); }
    void SetAddress4(const QString& value) override { SetString(QStringLiteral("Address4"), value); }
    void SetBizNature(const QString& value) override { SetString(QStringLiteral("BizNature"), value); }
    void SetBRN(const QString& value) override { SetString(QStringLiteral("BRN"), value); }
    void SetBRN2(const QString& value) override { SetString(QStringLiteral("BRN2"), value); }
    void SetCompanyAlias(const QString& value) override { SetString(QStringLiteral("CompanyAlias"), value); }
    void SetEmailNotif_Ombrel(bool value) override { SetBoolean(QStringLiteral("EmailNotif_Ombrel"), value); }
    void SetEPF_Addr1(const QString& value) override { SetString(QStringLiteral("EPF_Addr1"), value); }
    void SetEPF_Addr2(const QString& value) override { SetString(QStringLiteral("EPF_Addr2"), value); }
    void SetEPF_Addr3(const QString& value) override { SetString(QStringLiteral("EPF_Addr3"), value); }
    void SetEPF_Addr4(const QString& value) override { SetString(QStringLiteral("EPF_Addr4"), value); }
    void SetEPF_EmployerNo(const QString& value) override { SetString(QStringLiteral("EPF_EmployerNo"), value); }
    void SetFax1(const QString& value) override { SetString(QStringLiteral("Fax1"), value); }
    void SetHRDFRate(Currency value) override { SetCurrency(QStringLiteral("HRDFRate"), value); }
    void SetMultiApproval(bool value) override { SetBoolean(QStringLiteral("MultiApproval"), value); }
    void SetOfficer_IC(const QString& value) override { SetString(QStringLiteral("Officer_IC"), value); }
    void SetOfficer_JobTitle(const QString& value) override { SetString(QStringLiteral("Officer_JobTitle"), value); }
    void SetOfficer_Name(const QString& value) override { SetString(QStringLiteral("Officer_Name"), value); }
    void SetPhone1(const QString& value) override { SetString(QStringLiteral("Phone1"), value); }
    void SetPhone2(const QString& value) override { SetString(QStringLiteral("Phone2"), value); }
    void SetSOCSO_Addr1(const QString& value) override { SetString(QStringLiteral("SOC_Addr1"), value); }
    void SetSOCSO_Addr2(const QString& value) override { SetString(QStringLiteral("SOC_Addr2"), value); }
    void SetSOCSO_Addr3(const QString& value) override { SetString(QStringLiteral("SOC_Addr3"), value); }
    void SetSOCSO_Addr4(const QString& value) override { SetString(QStringLiteral("SOC_Addr4"), value); }
    void SetSOCSO_EmployerNo(const QString& value) override { SetString(QStringLiteral("SOC_EmployerNo"), value); }
    void SetTax_Addr1(const QString& value) override { SetString(QStringLiteral("TAX_Addr1"), value); }
    void SetTax_Addr2(const QString& value) override { SetString(QStringLiteral("TAX_Addr2"), value); }
    void SetTax_Addr3(const QString& value) override { SetString(QStringLiteral("TAX_Addr3"), value); }
    void SetTax_Addr4(const QString& value) override { SetString(QStringLiteral("TAX_Addr4"), value); }
    void SetTax_Branch(const QString& value) override { SetString(QStringLiteral("TAX_Branch"), value); }
    void SetTax_EmployerNo(const QString& value) override { SetString(QStringLiteral("TAX_EmployerNo"), value); }
    void SetTimeZone(const QString& value) override { SetString(QStringLiteral("TimeZone"), value); }
    void SetTimeZoneBias(int32_t value) override { SetInteger(QStringLiteral("TimeZoneBias"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Frequency : public TBO, public virtual IBO_PR_Frequency {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Frequency_Detail : public TBO, public virtual IBO_PR_Frequency_Detail {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    bool GetCalcAllowance() override { return GetBoolean(QStringLiteral("CalcAllowance")); }
    bool GetCalcDeduction() override { return GetBoolean(QStringLiteral("CalcDeduction")); }
    bool GetCalcEIS() override { return GetBoolean(QStringLiteral("CalcEIS")); }
    bool GetCalcEPF() override { return GetBoolean(QStringLiteral("CalcEPF")); }
    bool GetCalcPCB() override { return GetBoolean(QStringLiteral("CalcPCB")); }
    bool GetCalcSOCSO() override { return GetBoolean(QStringLiteral("CalcSOCSO")); }
    bool GetCalcTaxBenefit() override { return GetBoolean(QStringLiteral("CalcTaxBenefit")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    int32_t GetDayFrom() override { return GetInteger(QStringLiteral("DayFrom")); }
    int32_t GetDayTo() override { return GetInteger(QStringLiteral("DayTo")); }
    int32_t GetSeq() override { return GetInteger(QStringLiteral("Seq")); }
    Currency GetUTDContrib() override { return GetCurrency(QStringLiteral("UTDContrib")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCalcAllowance(bool value) override { SetBoolean(QStringLiteral("CalcAllowance"), value); }
    void SetCalcDeduction(bool value) override { SetBoolean(QStringLiteral("CalcDeduction"), value); }
    void SetCalcEIS(bool value) override { SetBoolean(QStringLiteral("CalcEIS"), value); }
    void SetCalcEPF(bool value) override { SetBoolean(QStringLiteral("CalcEPF"), value); }
    void SetCalcPCB(bool value) override { SetBoolean(QStringLiteral("CalcPCB"), value); }
    void SetCalcSOCSO(bool value) override { SetBoolean(QStringLiteral("CalcSOCSO"), value); }
    void SetCalcTaxBenefit(bool value) override { SetBoolean(QStringLiteral("CalcTaxBenefit"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDayFrom(int32_t value) override { SetInteger(QStringLiteral("DayFrom"), value); }
    void SetDayTo(int32_t value) override { SetInteger(QStringLiteral("DayTo"), value); }
    void SetSeq(int32_t value) override { SetInteger(QStringLiteral("Seq"), value); }
    void SetUTDContrib(Currency value) override { SetCurrency(QStringLiteral("UTDContrib"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Contribution : public TBO, public virtual IBO_PR_Contribution {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    bool GetBO_EA() override { return GetBoolean(QStringLiteral("BO_EA")); }
    bool GetBO_EIS() override { return GetBoolean(QStringLiteral("BO_EIS")); }
    bool GetBO_EPF() override { return GetBoolean(QStringLiteral("BO_EPF")); }
    bool GetBO_HRDF() override { return GetBoolean(QStringLiteral("BO_HRDF")); }
    bool GetBO_OT() override { return GetBoolean(QStringLiteral("BO_OT")); }
    bool GetBO_PA() override { return GetBoolean(QStringLiteral("BO_PA")); }
    bool GetBO_PCB() override { return GetBoolean(QStringLiteral("BO_PCB")); }
    bool GetBO_SOCSO() override { return GetBoolean(QStringLiteral("BO_SOCSO")); }
    bool GetCalcAutoTaxDeductionSOCSO() override { return GetBoolean(QStringLiteral("CalcAutoTaxDeductionSOCSO")); }
    bool GetCalcAutoTaxDeductionEIS() override { return GetBoolean(QStringLiteral("CalcAutoTaxDeductionEIS")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetDT_EA() override { return GetBoolean(QStringLiteral("DT_EA")); }
    bool GetDT_EIS() override { return GetBoolean(QStringLiteral("DT_EIS")); }
    bool GetDT_EPF() override { return GetBoolean(QStringLiteral("DT_EPF")); }
    bool GetDT_HRDF() override { return GetBoolean(QStringLiteral("DT_HRDF")); }
    bool GetDT_OT() override { return GetBoolean(QStringLiteral("DT_OT")); }
    bool GetDT_PA() override { return GetBoolean(QStringLiteral("DT_PA")); }
    bool GetDT_PCB() override { return GetBoolean(QStringLiteral("DT_PCB")); }
    bool GetDT_SOCSO() override { return GetBoolean(QStringLiteral("DT_SOCSO")); }
    QString GetEE_EPFRate() override { return GetString(QStringLiteral("EE_EPFRate")); }
    bool GetEmployeeEISBorneByEmployer() override { return GetBoolean(QStringLiteral("EmployeeEISBorneByEmployer")); }
    bool GetEmployeeSOCSOBorneByEmployer() override { return GetBoolean(QStringLiteral("EmployeeSOCSOBorneByEmployer")); }
    QString GetER_EPFRate() override { return GetString(QStringLiteral("ER_EPFRate")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    bool GetPensionPublicSector() override { return GetBoolean(QStringLiteral("PensionPublicSector")); }
    bool GetPL_EA() override { return GetBoolean(QStringLiteral("PL_EA")); }
    bool GetPL_EIS() override { return GetBoolean(QStringLiteral("PL_EIS")); }
    bool GetPL_EPF() override { return GetBoolean(QStringLiteral("PL_EPF")); }
    bool GetPL_HRDF() override { return GetBoolean(QStringLiteral("PL_HRDF")); }
    bool GetPL_OT() override { return GetBoolean(QStringLiteral("PL_OT")); }
    bool GetPL_PA() override { return GetBoolean(QStringLiteral("PL_PA")); }
    bool GetPL_PCB() override { return GetBoolean(QStringLiteral("PL_PCB")); }
    bool GetPL_SOCSO() override { return GetBoolean(QStringLiteral("PL_SOCSO")); }
    int32_t GetSTD2009() override { return GetInteger(QStringLiteral("STD2009")); }
    bool GetUL_EA() override { return GetBoolean(QStringLiteral("UL_EA")); }
    bool GetUL_EIS() override { return GetBoolean(QStringLiteral("UL_EIS")); }
    bool GetUL_EPF() override { return GetBoolean(QStringLiteral("UL_EPF")); }
    bool GetUL_HRDF() override { return GetBoolean(QStringLiteral("UL_HRDF")); }
    bool GetUL_OT() override { return GetBoolean(QStringLiteral("UL_OT")); }
    bool GetUL_PA() override { return GetBoolean(QStringLiteral("UL_PA")); }
    bool GetUL_PCB() override { return GetBoolean(QStringLiteral("UL_PCB")); }
    bool GetUL_SOCSO() override { return GetBoolean(QStringLiteral("UL_SOCSO")); }
    bool GetWagesAsOTContrib() override { return GetBoolean(QStringLiteral("WagesAsOTContrib")); }
    Currency GetWorkingDayPerMonth() override { return GetCurrency(QStringLiteral("WorkingDayPerMonth")); }
    Currency GetWorkingHourPerDay() override { return GetCurrency(QStringLiteral("WorkingHourPerDay")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetBO_EA(bool value) override { SetBoolean(QStringLiteral("BO_EA"), value); }
    void SetBO_EIS(bool value) override { SetBoolean(QStringLiteral("BO_EIS"), value); }
    void SetBO_EPF(bool value) override { SetBoolean(QStringLiteral("BO_EPF"), value); }
    void SetBO_HRDF(bool value) override { SetBoolean(QStringLiteral("BO_HRDF"), value); }
    void SetBO_OT(bool value) override { SetBoolean(QStringLiteral("BO_OT"), value); }
    void SetBO_PA(bool value) override { SetBoolean(QStringLiteral("BO_PA"), value); }
    void SetBO_PCB(bool value) override { SetBoolean(QStringLiteral("BO_PCB"), value); }
    void SetBO_SOCSO(bool value) override { SetBoolean(QStringLiteral("BO_SOCSO"), value); }
    void SetCalcAutoTaxDeductionSOCSO(bool value) override { SetBoolean(QStringLiteral("CalcAutoTaxDeductionSOCSO"), value); }
    void SetCalcAutoTaxDeductionEIS(bool value) override { SetBoolean(QStringLiteral("CalcAutoTaxDeductionEIS"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetDT_EA(bool value) override { SetBoolean(QStringLiteral("DT_EA"), value); }
    void SetDT_EIS(bool value) override { SetBoolean(QStringLiteral("DT_EIS"), value); }
    void SetDT_EPF(bool value) override { SetBoolean(QStringLiteral("DT_EPF"), value); }
    void SetDT_HRDF(bool value) override { SetBoolean(QStringLiteral("DT_HRDF"), value); }
    void SetDT_OT(bool value) override { SetBoolean(QStringLiteral("DT_OT"), value); }
    void SetDT_PA(bool value) override { SetBoolean(QStringLiteral("DT_PA"), value); }
    void SetDT_PCB(bool value) override { SetBoolean(QStringLiteral("DT_PCB"), value); }
    void SetDT_SOCSO(bool value) override { SetBoolean(QStringLiteral("DT_SOCSO"), value); }
    void SetEE_EPFRate(const QString& value) override { SetString(QStringLiteral("EE_EPFRate"), value); }
    void SetEmployeeEISBorneByEmployer(bool value) override { SetBoolean(QStringLiteral("EmployeeEISBorneByEmployer"), value); }
    void SetEmployeeSOCSOBorneByEmployer(bool value) override { SetBoolean(QStringLiteral("EmployeeSOCSOBorneByEmployer"), value); }
    void SetER_EPFRate(const QString& value) override { SetString(QStringLiteral("ER_EPFRate"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
    void SetPensionPublicSector(bool value) override { SetBoolean(QStringLiteral("PensionPublicSector"), value); }
    void SetPL_EA(bool value) override { SetBoolean(QStringLiteral("PL_EA"), value); }
    void SetPL_EIS(bool value) override { SetBoolean(QStringLiteral("PL_EIS"), value); }
    void SetPL_EPF(bool value) override { SetBoolean(QStringLiteral("PL_EPF"), value); }
    void SetPL_HRDF(bool value) override { SetBoolean(QStringLiteral("PL_HRDF"), value); }
    void SetPL_OT(bool value) override { SetBoolean(QStringLiteral("PL_OT"), value); }
    void SetPL_PA(bool value) override { SetBoolean(QStringLiteral("PL_PA"), value); }
    void SetPL_PCB(bool value) override { SetBoolean(QStringLiteral("PL_PCB"), value); }
    void SetPL_SOCSO(bool value) override { SetBoolean(QStringLiteral("PL_SOCSO"), value); }
    void SetSTD2009(int32_t value) override { SetInteger(QStringLiteral("STD2009"), value); }
    void SetUL_EA(bool value) override { SetBoolean(QStringLiteral("UL_EA"), value); }
    void SetUL_EIS(bool value) override { SetBoolean(QStringLiteral("UL_EIS"), value); }
    void SetUL_EPF(bool value) override { SetBoolean(QStringLiteral("UL_EPF"), value); }
    void SetUL_HRDF(bool value) override { SetBoolean(QStringLiteral("UL_HRDF"), value); }
    void SetUL_OT(bool value) override { SetBoolean(QStringLiteral("UL_OT"), value); }
    void SetUL_PA(bool value) override { SetBoolean(QStringLiteral("UL_PA"), value); }
    void SetUL_PCB(bool value) override { SetBoolean(QStringLiteral("UL_PCB"), value); }
    void SetUL_SOCSO(bool value) override { SetBoolean(QStringLiteral("UL_SOCSO"), value); }
    void SetWagesAsOTContrib(bool value) override { SetBoolean(QStringLiteral("WagesAsOTContrib"), value); }
    void SetWorkingDayPerMonth(Currency value) override { SetCurrency(QStringLiteral("WorkingDayPerMonth"), value); }
    void SetWorkingHourPerDay(Currency value) override { SetCurrency(QStringLiteral("WorkingHourPerDay"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_PaymentMethod : public TBO, public virtual IBO_PR_PaymentMethod {
public:
    using TBO::TBO;
    QString GetAddress1() override { return GetString(QStringLiteral("Address1")); }
    QString GetAddress2() override { return GetString(QStringLiteral("Address2")); }
    QString GetAddress3() override { return GetString(QStringLiteral("Address3")); }
    QString GetAddress4() override { return GetString(QStringLiteral("Address4")); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetBranch() override { return GetString(QStringLiteral("Branch")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetContactPerson() override { return GetString(QStringLiteral("ContactPerson")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    QString GetFax1() override { return GetString(QStringLiteral("Fax1")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    QString GetPhone1() override { return GetString(QStringLiteral("Phone1")); }
    QString GetPhone2() override { return GetString(QStringLiteral("Phone2")); }
    QString GetRef1() override { return GetString(QStringLiteral("Ref1")); }
    QString GetRef2() override { return GetString(QStringLiteral("Ref2")); }
    int32_t GetPayType() override { return GetInteger(QStringLiteral("PayType")); }
    QString GetBank() override { return GetString(QStringLiteral("Bank")); }
    QString GetBankAccNo() override { return GetString(QStringLiteral("BankAccNo")); }
    Currency GetBankCharge() override { return GetCurrency(QStringLiteral("BankCharge")); }
    QString GetNextChequeNumber() override { return GetString(QStringLiteral("NextChequeNumber")); }
    QString GetNetPay() override { return GetString(QStringLiteral("NetPay")); }
    void SetAddress1(const QString& value) override { SetString(QStringLiteral("Address1"), value); }
    void SetAddress2(const QString& value) override { SetString(QStringLiteral("Address2"), value); }
    void SetAddress3(const QString& value) override { SetString(QStringLiteral("Address3"), value); }
    void SetAddress4(const QString& value) override { SetString(QStringLiteral("Address4"), value); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetBranch(const QString& value) override { SetString(QStringLiteral("Branch"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetContactPerson(const QString& value) override { SetString(QStringLiteral("ContactPerson"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetFax1(const QString& value) override { SetString(QStringLiteral("Fax1"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
    void SetPhone1(const QString& value) override { SetString(QStringLiteral("Phone1"), value); }
    void SetPhone2(const QString& value) override { SetString(QStringLiteral("Phone2"), value); }
    void SetRef1(const QString& value) override { SetString(QStringLiteral("Ref1"), value); }
    void SetRef2(const QString& value) override { SetString(QStringLiteral("Ref2"), value); }
    void SetPayType(int32_t value) override { SetInteger(QStringLiteral("PayType"), value); }
    void SetBank(const QString& value) override { SetString(QStringLiteral("Bank"), value); }
    void SetBankAccNo(const QString& value) override { SetString(QStringLiteral("BankAccNo"), value); }
    void SetBankCharge(Currency value) override { SetCurrency(QStringLiteral("BankCharge"), value); }
    void SetNextChequeNumber(const QString& value) override { SetString(QStringLiteral("NextChequeNumber"), value); }
    void SetNetPay(const QString& value) override { SetString(QStringLiteral("NetPay"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Wages : public TBO, public virtual IBO_PR_Wages {
public:
    using TBO::TBO;
    bool GetEA() override { return GetBoolean(QStringLiteral("EA")); }
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    bool GetOT() override { return GetBoolean(QStringLiteral("OT")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    void SetEA(bool value) override { SetBoolean(QStringLiteral("EA"), value); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetOT(bool value) override { SetBoolean(QStringLiteral("OT"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    QString GetUOM() override { return GetString(QStringLiteral("UOM")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
    void SetUOM(const QString& value) override { SetString(QStringLiteral("UOM"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Overtime : public TBO, public virtual IBO_PR_Overtime {
public:
    using TBO::TBO;
    bool GetEA() override { return GetBoolean(QStringLiteral("EA")); }
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    bool GetOT() override { return GetBoolean(QStringLiteral("OT")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    void SetEA(bool value) override { SetBoolean(QStringLiteral("EA"), value); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetOT(bool value) override { SetBoolean(QStringLiteral("OT"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    QString GetPayRate() override { return GetString(QStringLiteral("PayRate")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    QString GetUnitType() override { return GetString(QStringLiteral("UnitType")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
    void SetPayRate(const QString& value) override { SetString(QStringLiteral("PayRate"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetUnitType(const QString& value) override { SetString(QStringLiteral("UnitType"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Allowance : public TBO, public virtual IBO_PR_Allowance {
public:
    using TBO::TBO;
    bool GetEA() override { return GetBoolean(QStringLiteral("EA")); }
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    bool GetOT() override { return GetBoolean(QStringLiteral("OT")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    void SetEA(bool value) override { SetBoolean(QStringLiteral("EA"), value); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetOT(bool value) override { SetBoolean(QStringLiteral("OT"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }
    int32_t GetAllowanceType() override { return GetInteger(QStringLiteral("AllowanceType")); }
    Currency GetRate() override { return GetCurrency(QStringLiteral("Rate")); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    QString GetTaxCode() override { return GetString(QStringLiteral("TaxCode")); }
    void SetAllowanceType(int32_t value) override { SetInteger(QStringLiteral("AllowanceType"), value); }
    void SetRate(Currency value) override { SetCurrency(QStringLiteral("Rate"), value); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
    void SetTaxCode(const QString& value) override { SetString(QStringLiteral("TaxCode"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Deduction : public TBO, public virtual IBO_PR_Deduction {
public:
    using TBO::TBO;
    bool GetEA() override { return GetBoolean(QStringLiteral("EA")); }
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    bool GetOT() override { return GetBoolean(QStringLiteral("OT")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    void SetEA(bool value) override { SetBoolean(QStringLiteral("EA"), value); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetOT(bool value) override { SetBoolean(QStringLiteral("OT"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }
    Currency GetRate() override { return GetCurrency(QStringLiteral("Rate")); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    int32_t GetDeductionAttr() override { return GetInteger(QStringLiteral("DeductionAttr")); }
    int32_t GetDeductionType() override { return GetInteger(QStringLiteral("DeductionType")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    void SetRate(Currency value) override { SetCurrency(QStringLiteral("Rate"), value); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDeductionAttr(int32_t value) override { SetInteger(QStringLiteral("DeductionAttr"), value); }
    void SetDeductionType(int32_t value) override { SetInteger(QStringLiteral("DeductionType"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Commission : public TBO, public virtual IBO_PR_Commission {
public:
    using TBO::TBO;
    bool GetEA() override { return GetBoolean(QStringLiteral("EA")); }
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    bool GetOT() override { return GetBoolean(QStringLiteral("OT")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    void SetEA(bool value) override { SetBoolean(QStringLiteral("EA"), value); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetOT(bool value) override { SetBoolean(QStringLiteral("OT"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }
    Currency GetRate() override { return GetCurrency(QStringLiteral("Rate")); }
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    void SetRate(Currency value) override { SetCurrency(QStringLiteral("Rate"), value); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PR_Claim : public TBO, public virtual IBO_PR_Claim {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    Currency GetMonthlyLimit() override { return GetCurrency(QStringLiteral("MonthlyLimit")); }
    bool GetMonthlyUnlimited() override { return IsNull(QStringLiteral("MonthlyLimit")); }
    Currency GetYearlyLimit() override { return GetCurrency(QStringLiteral("YearlyLimit")); }
    bool GetYearlyUnlimited() override { return IsNull(QStringLiteral("YearlyLimit")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
    void SetMonthlyLimit(Currency value) override { SetCurrency(QStringLiteral("MonthlyLimit"), value); }
    void SetYearlyLimit(Currency value) override { SetCurrency(QStringLiteral("YearlyLimit"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_System_AllowDate : public TBO, public virtual IBO_System_AllowDate {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    TDateTime GetDateFrom() override { return GetDateTime(QStringLiteral("DateFrom")); }
    TDateTime GetDateTo() override { return GetDateTime(QStringLiteral("DateTo")); }
    void SetDateFrom(TDateTime value) override { SetDateTime(QStringLiteral("DateFrom"), value); }
    void SetDateTo(TDateTime value) override { SetDateTime(QStringLiteral("DateTo"), value); }
};
