#pragma once
// The pay sheet: one employee in one pay run. Its main record holds one
// total per pay-item type code; its details hold one row per pay item and
// the information of the run. Beside the rows it keeps the employee's
// payroll of the run's pay year in memory, and an item cache that mirrors
// every item row as payroll items of that payroll, so that sums by kind and
// the statutory calculators work on the sheet without reading the database
// again.
//
// The cache and the payroll's item list hold the same items: every cached
// item is in the list, and every item the sheet put in the list is cached
// (under the "GUID" of the row it came from; a row may give several items).
// AddPayrollItem, RemovePayrollItem and ClearPayrollItems keep the two in
// step; nothing else may change the list.

#include <utility>
#include <vector>

#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

class TBO_PS : public TBO, public virtual IBO_PS {
public:
    using TBO::TBO;

    // The item cache and the payroll.
    void AddPayrollItem(const QString& key, const IPayrollItemPtr& item) override;
    void ClearPayrollItems() override;
    void ForEachCacheItem(const std::function<void(const QString& key, const IPayrollItemPtr& item)>& fn) override;
    IPayrollPtr GetPayroll() override;
    // The same payroll as the Malaysian model's.
    IMY_PayrollPtr GetPayrollMY();
    // The first item cached under the key; nothing when none.
    IPayrollItemPtr GetPayrollItem(const QString& key) override;
    // The first item cached under exactly that key (letter case counts)
    // that supports the interface; nothing when none.
    IPayrollItemPtr GetPayrollItem(const QString& key, const TIntfId& intf) override;
    // Every item cached under the key leaves the cache and the payroll.
    void RemovePayrollItem(const QString& key) override;
    // The sum of the (unsigned) values of the cached items that support the
    // interface (an IPI_* of the Malaysian model).
    Currency SumOf(const TIntfId& intf) override;
    // The layout year's loader factory; each call makes a new one.
    ILoad_PI_FactoryPtr NewLoad_PI_Factory() override = 0;
    // The pay-item factory; each call makes a new one.
    IPI_FactoryPtr NewPI_Factory() override;

    // The dataset behind a detail, as the load-info visitors read it (the
    // detail's own rows, not a copy). A detail the sheet lacks raises.
    IDSPtr GetDS(const QString& detail);
    // The cache entries, in the order they were added.
    const std::vector<std::pair<QString, IPayrollItemPtr>>& GetCacheItems() const { return FCacheItems; }

    // The main record's fields. Money is currency; Name has no setter.
    // SetDirty is ignored while the sheet is inside an update (the
    // calculator's own writes must not ask for another recalculation).
    Currency GetAdjustment() override { return GetCurrency(QStringLiteral("AJ")); }
    Currency GetAdvanceDeduct() override { return GetCurrency(QStringLiteral("AD")); }
    Currency GetAdvancePaid() override { return GetCurrency(QStringLiteral("AA")); }
    Currency GetAllowance() override { return GetCurrency(QStringLiteral("AL")); }
    Currency GetBonus() override { return GetCurrency(QStringLiteral("BO")); }
    Currency GetBorneAllowance() override { return GetCurrency(QStringLiteral("BorneAllowance")); }
    Currency GetClaims() override { return GetCurrency(QStringLiteral("CL")); }
    Currency GetCommission() override { return GetCurrency(QStringLiteral("CO")); }
    Currency GetCP38() override { return GetCurrency(QStringLiteral("TP")); }
    Currency GetDeduction() override { return GetCurrency(QStringLiteral("DE")); }
    Currency GetDirector() override { return GetCurrency(QStringLiteral("DT")); }
    bool GetDirty() override { return GetBoolean(QStringLiteral("Dirty")); }
    Currency GetEIS_Employee() override { return GetCurrency(QStringLiteral("IE")); }
    Currency GetEIS_Employer() override { return GetCurrency(QStringLiteral("IR")); }
    QString GetEmployee() override { return GetString(QStringLiteral("Employee")); }
    Currency GetEPF_Employee() override { return GetCurrency(QStringLiteral("EE")); }
    Currency GetEPF_Employee_Normal() override { return GetCurrency(QStringLiteral("EW")); }
    Currency GetEPF_Employer() override { return GetCurrency(QStringLiteral("ER")); }
    Currency GetGrossDeduct() override { return GetCurrency(QStringLiteral("GD")); }
    Currency GetGrossNetPay() override { return GetCurrency(QStringLiteral("GN")); }
    Currency GetGrossPay() override { return GetCurrency(QStringLiteral("GP")); }
    Currency GetLoan() override { return GetCurrency(QStringLiteral("LO")); }
    QString GetName() override { return GetString(QStringLiteral("Name")); }
    Currency GetNetPay() override { return GetCurrency(QStringLiteral("NP")); }
    Currency GetOtherPay() override { return GetCurrency(QStringLiteral("OtherPay")); }
    Currency GetOvertime() override { return GetCurrency(QStringLiteral("OT")); }
    Currency GetPaidLeave() override { return GetCurrency(QStringLiteral("PL")); }
    Currency GetPCB() override { return GetCurrency(QStringLiteral("PC")); }
    int64_t GetPRKey() override { return GetInt64(QStringLiteral("PRKey")); }
    Currency GetRE_EIS() override { return GetCurrency(QStringLiteral("WI")); }
    Currency GetRE_EPF() override { return GetCurrency(QStringLiteral("RE_EPF")); }
    Currency GetRE_HRDF() override { return GetCurrency(QStringLiteral("WH")); }
    Currency GetRE_Normal_EPF() override { return GetCurrency(QStringLiteral("WF")); }
    Currency GetRE_Normal_PCB() override { return GetCurrency(QStringLiteral("WP")); }
    Currency GetRE_Wages_SOCSO() override { return GetCurrency(QStringLiteral("WS")); }
    Currency GetSOCSO_Employee() override { return GetCurrency(QStringLiteral("SE")); }
    Currency GetSOCSO_Employer() override { return GetCurrency(QStringLiteral("SR")); }
    bool GetTaxDirty() override { return GetBoolean(QStringLiteral("TaxDirty")); }
    Currency GetTotalPCB() override { return GetCurrency(QStringLiteral("TotalPCB")); }
    Currency GetUnpaidLeave() override { return GetCurrency(QStringLiteral("UL")); }
    Currency GetWages() override { return GetCurrency(QStringLiteral("WA")); }
    void SetAdjustment(Currency value) override { SetCurrency(QStringLiteral("AJ"), value); }
    void SetAdvanceDeduct(Currency value) override { SetCurrency(QStringLiteral("AD"), value); }
    void SetAdvancePaid(Currency value) override { SetCurrency(QStringLiteral("AA"), value); }
    void SetAllowance(Currency value) override { SetCurrency(QStringLiteral("AL"), value); }
    void SetBonus(Currency value) override { SetCurrency(QStringLiteral("BO"), value); }
    void SetBorneAllowance(Currency value) override { SetCurrency(QStringLiteral("BorneAllowance"), value); }
    void SetClaims(Currency value) override { SetCurrency(QStringLiteral("CL"), value); }
    void SetCommission(Currency value) override { SetCurrency(QStringLiteral("CO"), value); }
    void SetCP38(Currency value) override { SetCurrency(QStringLiteral("TP"), value); }
    void SetDeduction(Currency value) override { SetCurrency(QStringLiteral("DE"), value); }
    void SetDirector(Currency value) override { SetCurrency(QStringLiteral("DT"), value); }
    void SetDirty(bool value) override;
    void SetEIS_Employee(Currency value) override { SetCurrency(QStringLiteral("IE"), value); }
    void SetEIS_Employer(Currency value) override { SetCurrency(QStringLiteral("IR"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetEPF_Employee(Currency value) override { SetCurrency(QStringLiteral("EE"), value); }
    void SetEPF_Employee_Normal(Currency value) override { SetCurrency(QStringLiteral("EW"), value); }
    void SetEPF_Employer(Currency value) override { SetCurrency(QStringLiteral("ER"), value); }
    void SetGrossDeduct(Currency value) override { SetCurrency(QStringLiteral("GD"), value); }
    void SetGrossNetPay(Currency value) override { SetCurrency(QStringLiteral("GN"), value); }
    void SetGrossPay(Currency value) override { SetCurrency(QStringLiteral("GP"), value); }
    void SetLoan(Currency value) override { SetCurrency(QStringLiteral("LO"), value); }
    void SetNetPay(Currency value) override { SetCurrency(QStringLiteral("NP"), value); }
    void SetOtherPay(Currency value) override { SetCurrency(QStringLiteral("OtherPay"), value); }
    void SetOvertime(Currency value) override { SetCurrency(QStringLiteral("OT"), value); }
    void SetPaidLeave(Currency value) override { SetCurrency(QStringLiteral("PL"), value); }
    void SetPCB(Currency value) override { SetCurrency(QStringLiteral("PC"), value); }
    void SetPRKey(int64_t value) override { SetInt64(QStringLiteral("PRKey"), value); }
    void SetRE_EIS(Currency value) override { SetCurrency(QStringLiteral("WI"), value); }
    void SetRE_EPF(Currency value) override { SetCurrency(QStringLiteral("RE_EPF"), value); }
    void SetRE_HRDF(Currency value) override { SetCurrency(QStringLiteral("WH"), value); }
    void SetRE_Normal_EPF(Currency value) override { SetCurrency(QStringLiteral("WF"), value); }
    void SetRE_Normal_PCB(Currency value) override { SetCurrency(QStringLiteral("WP"), value); }
    void SetRE_Wages_SOCSO(Currency value) override { SetCurrency(QStringLiteral("WS"), value); }
    void SetSOCSO_Employee(Currency value) override { SetCurrency(QStringLiteral("SE"), value); }
    void SetSOCSO_Employer(Currency value) override { SetCurrency(QStringLiteral("SR"), value); }
    void SetTaxDirty(bool value) override { SetBoolean(QStringLiteral("TaxDirty"), value); }
    void SetTotalPCB(Currency value) override { SetCurrency(QStringLiteral("TotalPCB"), value); }
    void SetUnpaidLeave(Currency value) override { SetCurrency(QStringLiteral("UL"), value); }
    void SetWages(Currency value) override { SetCurrency(QStringLiteral("WA"), value); }

protected:
    // Loads the information details into the payroll made for the run's pay
    // year, once, right after it is made. Later layouts call this first.
    virtual void DoLoadInfo(const IMY_PayrollPtr& payroll);
    // A 2009 director-fee, bonus, benefit-in-kind or relief detail whose key
    // no loaded package serves stands as a plain object: the sheet opens and
    // saves, and those rows enter no cache. Any other key no package serves
    // still fails.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override;

private:
    std::vector<std::pair<QString, IPayrollItemPtr>> FCacheItems;
    IMY_PayrollPtr FPayroll;
};
