#pragma once
// The bonus and director-fee item pages of the pay sheets of 2009 on: one
// row per item of the run, each with its PCB tax category picked from the
// categories of a single employee and of a married one (his spouse working
// or not) with up to ten children. The director page has no rate and keeps
// the wages column hidden.

#include <QtWidgets/QWidget>

#include "Grid.Column.h"
#include "Report.FormSet.Screens.h"

class TGridView;

class TPayroll_Item_MY2009_fm : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    // The tax categories offered, in order.
    static QStringList TaxCategories();

    TGridView* FormSetGrid() override { return FGrid; }
    TGridColumns FormSetColumns() override;

protected:
    TPayroll_Item_MY2009_fm(bool director, QWidget* owner);

private:
    bool FDirector;
    TGridView* FGrid;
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
