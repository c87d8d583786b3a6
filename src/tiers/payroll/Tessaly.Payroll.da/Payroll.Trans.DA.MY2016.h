#pragma once
// The tax reliefs the month's earlier runs posted by themselves (the SOCSO
// and EIS reliefs), with the relief row's attribute: a run that posts them
// again takes off what is already posted.

#include "Payroll.Trans.DA.PaySheet.h"

class TDI_LoadInfo_ToDate_AutoTrans_TaxDeduction final : public TDI_Select {
public:
    ISQLSelectClausePtr GetSQL() const override;
};

class TDI_PaySheet_ToDate_AutoTrans_TaxDeduction final
    : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_ToDate_AutoTrans_TaxDeduction, true, true> {};
