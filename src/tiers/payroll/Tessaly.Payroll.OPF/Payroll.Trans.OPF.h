#pragma once
// The persistence bindings of payroll transactions, run records, year-end
// documents and pay sheets: per key, the business object, the client module
// and, for a pay sheet, the nested details of its layout year with the
// business object of their rows. The pay-run request's own binding is
// registered beside these by the pay-run unit.

#include "Payroll.OPF.h"

// The nested details of the pay sheets of a layout year (2008, 2009 for
// 2009 and 2012, 2016 for 2016 and later), in order.
std::vector<std::pair<QString, QString>> PaySheetNestedDetails(int layoutYear);

class TOPF_PT_Process : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Process.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Process.Default.DSC"); }
};
class TOPF_LastProcess : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Process.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.LastProcess.DSC"); }
};
// The screens' read-only lists: plain business objects over their rows.
class TOPF_ProcessEmployee : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Process.Employee.DSC"); }
};
class TOPF_OpeningEmployee : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Opening.Employee.DSC"); }
};
class TOPF_PendingCount : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Pending.Count.DSC"); }
};
class TOPF_PendingDay : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Pending.Day.DSC"); }
};
class TOPF_ProcessorEmployee : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Processor.Employee.DSC"); }
};
class TOPF_ProcessBefore : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Process.Before.DSC"); }
};
class TOPF_ProcessYear : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Process.Year.DSC"); }
};
class TOPF_ProcessPeriod : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Process.Period.DSC"); }
};
class TOPF_YearCount : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Year.Count.DSC"); }
};
class TOPF_PT_Info : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Info.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Info.DSC"); }
};
class TOPF_Paysheet_MY2008 : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.PaySheet.2008.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.PaySheet.2008.DSC"); }
    std::vector<std::pair<QString, QString>> NestedDetails() const override { return PaySheetNestedDetails(2008); }
};
class TOPF_Paysheet_MY2009 : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.PaySheet.2009.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.PaySheet.2009.DSC"); }
    std::vector<std::pair<QString, QString>> NestedDetails() const override { return PaySheetNestedDetails(2009); }
};
class TOPF_Paysheet_MY2012 : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.PaySheet.2012.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.PaySheet.2012.DSC"); }
    std::vector<std::pair<QString, QString>> NestedDetails() const override { return PaySheetNestedDetails(2009); }
};
class TOPF_Paysheet_MY2016 : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.PaySheet.2016.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.PaySheet.2016.DSC"); }
    std::vector<std::pair<QString, QString>> NestedDetails() const override { return PaySheetNestedDetails(2016); }
};
class TOPF_Paysheet_MY2019 : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.PaySheet.2019.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.PaySheet.2016.DSC"); }
    std::vector<std::pair<QString, QString>> NestedDetails() const override { return PaySheetNestedDetails(2016); }
};
class TOPF_PaySheet_MY2022 : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.PaySheet.2022.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.PaySheet.2016.DSC"); }
    std::vector<std::pair<QString, QString>> NestedDetails() const override { return PaySheetNestedDetails(2016); }
};
class TOPF_Delete_Payroll : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Delete.Payroll.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Delete.DSC"); }
};
class TOPF_Delete_Single_Employee : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Delete.Single.Employee.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Delete.Single.Employee.DSC"); }
};
class TOPF_Reset_Single_Employee : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Reset.Single.Employee.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Reset.Single.Employee.DSC"); }
};
class TOPF_Payroll_Trans : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.DSC"); }
};
class TOPF_Wages : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Wages.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Wages.DSC"); }
};
class TOPF_Allowance : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Allowance.Open.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Allowance.DSC"); }
};
class TOPF_Overtime : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Overtime.Open.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Overtime.DSC"); }
};
class TOPF_Commission : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Commission.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Commission.DSC"); }
};
class TOPF_Claim : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Claim.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Claim.DSC"); }
};
class TOPF_PaidLeave : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.PaidLeave.Open.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.PaidLeave.DSC"); }
};
class TOPF_Director : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Director.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Director.DSC"); }
};
class TOPF_Bonus : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Bonus.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Bonus.DSC"); }
};
class TOPF_Compensation : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Compensation.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Compensation.DSC"); }
};
class TOPF_AdvancePaid : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.DSC"); }
};
class TOPF_Loan : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Loan.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Loan.DSC"); }
};
class TOPF_Deduction : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Deduction.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Deduction.DSC"); }
};
class TOPF_CP38 : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.CP38.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.CP38.DSC"); }
};
class TOPF_UnpaidLeave : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Open.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.DSC"); }
};
class TOPF_AdvanceDeduct : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.AdvanceDeduct.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.AdvanceDeduct.DSC"); }
};
class TOPF_TaxBenefit : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.Open.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.DSC"); }
};
class TOPF_TaxDeduction : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.Open.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.DSC"); }
};
class TOPF_Wages_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Wages.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Wages.Pending.DSC"); }
};
class TOPF_Allowance_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Allowance.Pending.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Allowance.Pending.DSC"); }
};
class TOPF_Overtime_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Overtime.Pending.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Overtime.Pending.DSC"); }
};
class TOPF_Commission_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Commission.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Commission.Pending.DSC"); }
};
class TOPF_Claim_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Claim.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Claim.Pending.DSC"); }
};
class TOPF_PaidLeave_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.PaidLeave.Pending.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.PaidLeave.Pending.DSC"); }
};
class TOPF_Director_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Director.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Director.Pending.DSC"); }
};
class TOPF_Bonus_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Bonus.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Bonus.Pending.DSC"); }
};
class TOPF_Compensation_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Compensation.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Compensation.Pending.DSC"); }
};
class TOPF_AdvancePaid_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.Pending.DSC"); }
};
class TOPF_Loan_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Loan.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Loan.Pending.DSC"); }
};
class TOPF_Deduction_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Deduction.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Deduction.Pending.DSC"); }
};
class TOPF_CP38_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.CP38.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.CP38.Pending.DSC"); }
};
class TOPF_UnpaidLeave_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.DSC"); }
};
class TOPF_UnpaidLeave_Pending_SingleRecord_Internal : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.SingleRecord.Internal.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSC"); }
};
class TOPF_AdvanceDeduct_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.AdvanceDeduct.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.AdvanceDeduct.Pending.DSC"); }
};
class TOPF_TaxBenefit_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.Pending.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.Pending.DSC"); }
};
class TOPF_TaxDeduction_Pending : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.Pending.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.Pending.DSC"); }
};
class TOPF_EA : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.EA.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.EA.DSC"); }
};
class TOPF_EC : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.EC.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.EC.DSC"); }
};
class TOPF_OpeningPayrollTrans : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Opening.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Opening.DSC"); }
};
class TOPF_HRDF : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.HRDF.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.HRDF.DSC"); }
};
class TOPF_System_AllowDate : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("System.AllowDate.BO"); }
    QString DSCKey() const override { return QStringLiteral("System.AllowDate.DSC"); }
};

// The keys of these bindings, in registration order.
const std::vector<QString>& PayrollTransOPFKeys();
