#pragma once
// The gate of every pay run started from the screens: the request (a new
// "Payroll.Processor.OPF" record) visits the service of its kind before it
// is applied. The service asks about a cut-off day that differs from the
// last run's, checks the request for its kind, and when the run pays claims
// brings the employees' cloud claims in (with a preview of them), checks
// every pending claim against its limits (the user confirms those over a
// limit) and stores the claims in the request. It writes nothing but the
// request's claims and the cloud claims the user took in the preview; a
// question declined or a dialog cancelled ends it with a silent abort
// (EAbort), a refusal with the system's message, and the caller applies
// nothing either way.

#include "BO.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

class TPayrollProcessorService : public TInterfacedObject, public virtual IVisitor_BO {
public:
    void VisitBO(IBO& bo) override;

protected:
    virtual void Validate(IBO_PayrollProcessor& request) = 0;
};

class TPayrollProcessorService_MonthEnd final : public TPayrollProcessorService {
protected:
    void Validate(IBO_PayrollProcessor& request) override;
};

class TPayrollProcessorService_Frequency final : public TPayrollProcessorService {
protected:
    void Validate(IBO_PayrollProcessor& request) override;
};

class TPayrollProcessorService_AdHoc final : public TPayrollProcessorService {
protected:
    void Validate(IBO_PayrollProcessor& request) override;
};
