#pragma once
// The code checks of a transaction row, one group per kind of pay item: the
// item group checks the employee, project, job and task; each kind adds the
// checks of its own codes. New (rule ID) returns the group's rule list.

#include "DataSnap.Rules.h"

class TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_Wages_CheckAnalysisCode : public TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_Allowance_CheckAnalysisCode : public TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_Overtime_CheckAnalysisCode : public TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_Commission_CheckAnalysisCode : public TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_Claim_CheckAnalysisCode : public TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_Deduction_CheckAnalysisCode : public TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_UnpaidLeave_CheckAnalysisCode : public TDSPRule_PayrollItem_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
