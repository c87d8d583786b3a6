#pragma once
// A pay run of a user restricted to some employees pays his employees only.
// A request naming an employee he may not see is refused naming that
// employee; a request naming none pays every active employee of his view of
// HR_EMP (what a run of all employees pays, cut to his) and is refused when
// he has none. The request's list then names them, so the run, the reset of
// an existing run and the loans repaid take exactly his. A user who may see
// every employee, and a request without a session, are left as they are.
// It comes before the request's own checks, so an employee outside his view
// reads the same whether the company has him or not.

#include "Payroll.Processor.DSM.h"

class TDSPRule_PayrollProcessor_UserEmployees : public TDSPRule_PayrollProcessor_Request {
public:
    explicit TDSPRule_PayrollProcessor_UserEmployees(TPayRunRequestPtr request)
        : TDSPRule(QString())
        , TDSPRule_PayrollProcessor_Request(std::move(request))
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};
