#pragma once
// The bonus and director-fee item pages of the pay sheets of 2009 on: one
// row per item of the run, each with its PCB tax category picked from the
// categories of a single employee and of a married one (his spouse working
// or not) with up to ten children. The director page has no rate and keeps
// the wages column hidden.

#include "Payroll.Item.Page.h"

// What the two pages share with every item page: the lookups of the
// employee and of his project, job and task, the user-defined fields of
// those tables beside their columns, the payroll-value amounts and the
// employees dropped from the employee list.
class TPayroll_Item_MY2009_fm : public TPayrollItemPage {
    Q_OBJECT
public:
    // The tax categories offered, in order.
    static QStringList TaxCategories() { return TPayrollItemPage::TaxCategories(); }

protected:
    TPayroll_Item_MY2009_fm(bool director, QWidget* owner);
    bool OwnColumns() const override { return true; }
    TGridColumns KindColumns() override;
    QString CountField() const override { return QStringLiteral("EMPLOYEE"); }

private:
    bool FDirector;
};

class TBonus_Payroll_MY2009_fm final : public TPayroll_Item_MY2009_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBonus_Payroll_MY2009_fm(QWidget* owner = nullptr)
        : TPayroll_Item_MY2009_fm(false, owner)
    {
    }
};

class TDirector_Payroll_MY2009_fm final : public TPayroll_Item_MY2009_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDirector_Payroll_MY2009_fm(QWidget* owner = nullptr)
        : TPayroll_Item_MY2009_fm(true, owner)
    {
    }
};
