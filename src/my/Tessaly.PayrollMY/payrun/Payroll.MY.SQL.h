#pragma once
// The rows a pay run writes, built as statements of the SQL builder: the
// item entry tables (PT_WA wages, PT_AL allowances, PT_EP EPF, PT_DE
// deductions, PT_SO SOCSO, PT_PC PCB, PT_TB benefits in kind, PT_TD tax
// deductions), the transaction table PT_TRANS and the run header
// PT_PROCESS. Each builder lists exactly its table's columns in a fixed order
// and binds every value as a typed value object (keys Int64, dates Date,
// small and int Integer, quantities BCD, money Currency, texts String), so a
// key numbered later is changed in place and nothing of a value ever enters
// the text. Nothing is checked or rounded here: money bound for a
// two-decimal column must already be whole sen.

#include "Bcd.h"
#include "Currency.h"
#include "DateTime.h"
#include "SQL.Intf.h"

class TMYPayroll_SQL {
public:
    static ISQLClausePtr NewWages(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aCode, const QString& aDescription, const TBcd& aWorkUnit, const TBcd& aTimeInMinute,
        const QString& aUOM, const TBcd& aRate, Currency aAmount, int aContribAttr);
    static ISQLClausePtr NewAllowance(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aCode, const QString& aDescription, int aAllowanceType, const TBcd& aWorkUnit,
        const TBcd& aTimeInMinute, const TBcd& aRate, Currency aAmount, int aContribAttr, const QString& aTaxCode);
    // aRate is the contribution rate in percent; a rate of 0 is left out of
    // the row (the column stays NULL).
    static ISQLClausePtr NewEPF(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aCode, const QString& aDescription, Currency aRate, Currency aAmount);
    static ISQLClausePtr NewDeduction(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aCode, const QString& aDescription, int aDeductionType, int aDeductionAttr, const TBcd& aWorkUnit,
        const TBcd& aTimeInMinute, const TBcd& aRate, Currency aAmount, int aContribAttr);
    static ISQLClausePtr NewSOCSO(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aCode, const QString& aDescription, int aSOCSOType, Currency aAmount);
    // PT_PC has no Code column.
    static ISQLClausePtr NewPCB(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aDescription, const QString& aTaxCategory, Currency aAmount);
    static ISQLClausePtr NewTaxBenefit(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aCode, const QString& aDescription, const QString& aRef1, const QString& aRef2, Currency aAmount,
        int aContribAttr);
    static ISQLClausePtr NewTaxDeduction(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate,
        int aAutoPost, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        const QString& aCode, const QString& aDescription, Currency aAmount, int aAttr);
    // An empty item code leaves the PICode column out (NULL).
    static ISQLClausePtr NewPayrollTrans_Insert(int64_t aAutoKey, int64_t aPRKey, int64_t aTransKey, const QString& aPIType,
        const QString& aPICode, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        Currency aAmount, int aContribAttr);
    // Addressed by (TransKey, PIType), which it never changes; PICode is
    // always set, also when empty.
    static ISQLClausePtr NewPayrollTrans_Update(int64_t aAutoKey, int64_t aPRKey, int64_t aTransKey, const QString& aPIType,
        const QString& aPICode, const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask,
        Currency aAmount, int aContribAttr);
    static ISQLClausePtr NewPayrollTrans_Delete(int64_t aTransKey, const QString& aPIType);
    // The employee's settings of a run (PT_Info); a null join date leaves
    // JoinDate out.
    static ISQLClausePtr NewInfo(int64_t aAutoKey, int64_t aPRKey, const QString& aEmployee, TDateTime aJoinDate,
        const QString& aDF_EE_EPFRate, const QString& aDF_ER_EPFRate, const QString& aEE_EPFRate, const QString& aER_EPFRate,
        int aSOCSOType, int aSTD2009, const QString& aTaxCategory, int aEISType, int aEISCategory, int aTaxResident,
        Currency aRE_Normal_EPF, Currency aRE_Normal_PCB, const QString& aPaymentMethod, int aPayType, TDateTime aChequeDate);
    // One qualifying child of the employee in a run (PT_INFO_CHILD).
    static ISQLClausePtr NewInfoChild(int64_t aAutoKey, int64_t aPRKey, int aAutoPost, const QString& aEmployee,
        int64_t aRefKey, const QString& aTaxCode, Currency aRate);
    // Attr and RowVer are written as 0.
    static ISQLClausePtr NewProcess(int64_t aPRKey, TDateTime aProcDate, const QString& aDescription1,
        const QString& aDescription2, const QString& aRef1, const QString& aRef2, const QString& aFrequency, int aFreqSeq,
        TDateTime aDateFrom, TDateTime aDateTo, int aCutOffDay, int aPayMonth, int aPayYear, Currency aUTDContrib,
        int aContribAttr, int aContribAttrEx, int aIsMonthEnd, const QString& aUserName);

    // UPDATE table SET the columns WHERE TransKey = aTransKey: the processed
    // input rows (PT_CL, PT_OT, PT_UL, PT_PL). A column bound to nothing is
    // set to NULL.
    static ISQLClausePtr NewUpdateByTransKey(const QString& aTable, const std::vector<std::pair<QString, IValuePtr>>& aValues,
        int64_t aTransKey);
};
