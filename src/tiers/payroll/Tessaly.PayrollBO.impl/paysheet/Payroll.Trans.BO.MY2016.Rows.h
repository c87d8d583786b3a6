#pragma once
// The bonus and director-fee rows of the pay sheets of 2016 and after: one
// pay item each (the payment with what it relates to), no EPF or PCB item of
// its own; the row marks the sheet for recalculation only while it is
// entered or edited. The reliefs posted automatically by earlier runs of the
// month are a read-only detail of the sheet. The loaders of the layout.

#include "Payroll.Trans.BO.MY2009.Bonus.h"

class TBO_PSD_Bonus_2016 : public TBO_Bonus {
public:
    using TBO_Bonus::TBO_Bonus;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Director_2016 : public TBO_Director {
public:
    using TBO_Director::TBO_Director;

protected:
    void CreateRules(IRules& rules) override;
};

// One row per relief an earlier run of the month posted automatically:
// "Employee", "PICode", "Attr" (1 SOCSO, 2 EIS), "Amount".
class TBO_PSD_ToDate_AutoTrans_TaxDeduction : public TBO {
public:
    using TBO::TBO;
};

// The payment and its remuneration information, nothing more.
class TLoad_PI_BO_2016 : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_DT_2016 : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};

// The loaders of every year, the 2016 fee and bonus loaders, compensation,
// benefits in kind and reliefs.
class TLoad_PI_Factory_2016 : public TLoad_PI_Factory {
protected:
    TCatalog CreateCatalog() override;
};

// A new pay year or arrear flag: the payment item learns it; the sheet is
// recomputed while the row is entered or edited.
class TBO_PSD_Fee_2016_Rule_Calculate : public TRule_Value {
public:
    explicit TBO_PSD_Fee_2016_Rule_Calculate(const TPSFeeKind& aKind);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    const TPSFeeKind& FKind;
};
class TBO_PSD_Bonus_2016_Rule_Calculate : public TBO_PSD_Fee_2016_Rule_Calculate {
public:
    TBO_PSD_Bonus_2016_Rule_Calculate();
};
class TBO_PSD_Director_2016_Rule_Calculate : public TBO_PSD_Fee_2016_Rule_Calculate {
public:
    TBO_PSD_Director_2016_Rule_Calculate();
};

class TBO_PSD_Bonus_2016_Rule_Amount : public TBO_PSD_Fee_Rule_Amount {
public:
    TBO_PSD_Bonus_2016_Rule_Amount();
};
class TBO_PSD_Director_2016_Rule_Amount : public TBO_PSD_Fee_Rule_Amount {
public:
    TBO_PSD_Director_2016_Rule_Amount();
};

class TRule_PSD_Bonus_2016 : public TRule_PSD_Contrib {
public:
    TRule_PSD_Bonus_2016();
    void Setup(IRules& rules) override;
};

class TRule_PSD_DirectorFee_2016 : public TRule_PSD_Contrib {
public:
    TRule_PSD_DirectorFee_2016();
    void Setup(IRules& rules) override;
};
