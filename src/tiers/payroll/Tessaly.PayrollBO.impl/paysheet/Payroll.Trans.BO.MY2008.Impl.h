#pragma once
// The pay sheet of the 2008 layout: the generic sheet with the EPF and PCB
// of bonuses and director fees of its own (the calculator of 2008 fills the
// EPF and bases; the PCB totals follow the rows). A 2008 bonus or fee row
// carries two items in the sheet's cache: the payment and its PCB, the PCB
// item keyed to the row by its TransKey. The statute of 2008 knows no
// compensation, benefits in kind, reliefs, additional remuneration, zakat
// or override flags.

#include "Payroll.Trans.BO.LoadPI.h"
#include "Payroll.Trans.BO.MY2008.Intf.h"
#include "Payroll.Trans.BO.PS.Rows.h"
#include "Payroll.Trans.BO.PS.h"

class TBO_PS_2008 : public TBO_PS, public virtual IBO_PS_2008 {
public:
    using TBO_PS::TBO_PS;
    Currency GetEPF_Employee_Bonus() override { return GetCurrency(QStringLiteral("EB")); }
    Currency GetEPF_Employee_Director() override { return GetCurrency(QStringLiteral("ED")); }
    Currency GetPCB_Bonus() override { return GetCurrency(QStringLiteral("PB")); }
    Currency GetPCB_Director() override { return GetCurrency(QStringLiteral("PD")); }
    Currency GetRE_Bonus_EPF() override { return GetCurrency(QStringLiteral("BF")); }
    Currency GetRE_Director_EPF() override { return GetCurrency(QStringLiteral("DF")); }
    void SetEPF_Employee_Bonus(Currency value) override { SetCurrency(QStringLiteral("EB"), value); }
    void SetEPF_Employee_Director(Currency value) override { SetCurrency(QStringLiteral("ED"), value); }
    void SetPCB_Bonus(Currency value) override { SetCurrency(QStringLiteral("PB"), value); }
    void SetPCB_Director(Currency value) override { SetCurrency(QStringLiteral("PD"), value); }
    void SetRE_Bonus_EPF(Currency value) override { SetCurrency(QStringLiteral("BF"), value); }
    void SetRE_Director_EPF(Currency value) override { SetCurrency(QStringLiteral("DF"), value); }
    ILoad_PI_FactoryPtr NewLoad_PI_Factory() override;

protected:
    void CreateRules(IRules& rules) override;
};

// The rows add no field: a 2008 row has no EPF amount of its own.
class TBO_PSD_Director_2008 : public TBO_PSD_Director {
public:
    using TBO_PSD_Director::TBO_PSD_Director;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Bonus_2008 : public TBO_PSD_Bonus {
public:
    using TBO_PSD_Bonus::TBO_PSD_Bonus;

protected:
    void CreateRules(IRules& rules) override;
};

// The remuneration the 2008 statute reads from a bonus (fee) row, copied
// into the payment's item: its key, pay year, employee EPF rate, tax
// category and wages (2008 knows no arrears).
class TBonus_2008_UpdateRemunerationInfo : public TInterfacedObject, public virtual IVisitor_BO {
public:
    explicit TBonus_2008_UpdateRemunerationInfo(IPayrollItemPtr aItem)
        : FItem(std::move(aItem))
    {
    }
    void VisitBO(IBO& aBO) override;

private:
    IPayrollItemPtr FItem;
};
class TDirector_2008_UpdateRemunerationInfo : public TBonus_2008_UpdateRemunerationInfo {
public:
    using TBonus_2008_UpdateRemunerationInfo::TBonus_2008_UpdateRemunerationInfo;
};

// A 2008 bonus (fee) row's two items: the payment with the row's switches
// and remuneration, then its PCB (the row's PCBAmount, keyed by TransKey).
class TLoad_PI_BO_2008 : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_DT_2008 : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};

// The fifteen loaders of the 2008 layout: those of every year with the two
// of 2008 for fees and bonuses.
class TLoad_PI_Factory_2008 : public TLoad_PI_Factory {
protected:
    TCatalog CreateCatalog() override;
};
