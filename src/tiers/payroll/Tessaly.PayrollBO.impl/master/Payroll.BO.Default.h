#pragma once
// The default codes a new record takes for its references to payroll master
// data: the code of the record each master marks as its default, read
// through the master's binding over the broker of the record being made.
// An entity that marks no default gives an empty code. The new-record rules
// of employees and pay items call these (header only, so the packages that
// make those objects need no other library).

#include "BO.Binding.h"
#include "Payroll.BO.Intf.h"

class TBO_Payroll_Default {
public:
    static QString NewFrequency(IBO& bo) { return DefaultCode<IBO_PR_Frequency>(bo, "Payroll.Frequency.OPF"); }
    static QString NewContribution(IBO& bo) { return DefaultCode<IBO_PR_Contribution>(bo, "Payroll.Contribution.OPF"); }
    static QString NewAllowance(IBO& bo) { return DefaultCode<IBO_PR_Allowance>(bo, "Payroll.Allowance.OPF"); }
    static QString NewClaim(IBO& bo) { return DefaultCode<IBO_PR_Claim>(bo, "Payroll.Claim.OPF"); }
    static QString NewCommission(IBO& bo) { return DefaultCode<IBO_PR_Commission>(bo, "Payroll.Commission.OPF"); }
    static QString NewDeduction(IBO& bo) { return DefaultCode<IBO_PR_Deduction>(bo, "Payroll.Deduction.OPF"); }
    static QString NewOvertime(IBO& bo) { return DefaultCode<IBO_PR_Overtime>(bo, "Payroll.Overtime.OPF"); }
    static QString NewPaymentMethod(IBO& bo) { return DefaultCode<IBO_PR_PaymentMethod>(bo, "Payroll.PaymentMethod.OPF"); }
    static QString NewWages(IBO& bo) { return DefaultCode<IBO_PR_Wages>(bo, "Payroll.Wages.OPF"); }

private:
    template <class I>
    static QString DefaultCode(IBO& bo, const char* bindingKey)
    {
        const IBOPtr record = TDataSnapOPFDefaultKeyFactory::New(bo, QString::fromLatin1(bindingKey));
        if (!record || !record->IsFilled())
            return QString();
        return IntfCast<I>(record)->GetCode();
    }
};
