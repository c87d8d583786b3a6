#pragma once
// CP8D, the employer's yearly return of its employees, in its base layout
// (returns up to 2012) and with the thresholds of 2013 (2013 to 2015). The
// return covers every employee of HR_EMP: there are no code lists. "Main"
// has one row per employee whose remuneration reaches the filing
// thresholds, with the return's four amounts:
//
//   C1  remuneration that counts for tax less the year's exempt allowances
//   C2  tax-exempt compensation (shown positive) plus those allowances
//   C3  monthly tax deductions of every kind (PCB, additional, bonus,
//       director's fee)
//   C4  CP38 deductions
//
// An employee is listed when his C1 of the year (after the exempt
// allowances) reaches the yearly threshold or his C1 of one pay month
// (before them, every run of the month together) reaches the monthly one.
// "Parameter" carries the year and the head counts A1 to A5 of the return
// (CP8DHeadCounts). Amounts keep the sign of PT_TRANS.

#include "Tax.Form.DP.h"

// The head counts of the return's part A, shared by every CP8D layout,
// counted from the run's employees (T_Emp: Code, JoinDate, ResignDate,
// ResignAttr) and box table (T_Trans), with the year's first and last days
// bound:
//   A1  employees with pay lines in the year who did not leave in it
//   A2  employees with tax deducted (taxed: the T_Trans rows that say so)
//   A3  employees who joined in the year
//   A4  employees who left in the year
//   A5  of those, the ones who left Malaysia (bit 1 of ResignAttr)
// Each is set as an integer parameter; a repeated run replaces them.
void CP8DHeadCounts(TDataProcessorParams& params, const IDBConnectionPtr& connection, const QString& employees, const QString& boxes, int year,
    const ISQLClausePtr& taxed);
// The same with A1 and A2 counted by the caller (the base layout, which
// keeps no box table).
void CP8DHeadCounts(TDataProcessorParams& params, const IDBConnectionPtr& connection, const QString& employees, int year, int a1, int a2);

// "Tax.CP8D.DP": the base layout with the thresholds before 2013.
class TDP_Tax_CP8D : public TDP_TaxForm {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The thresholds: every use goes through these, so a member changes
    // both at once.
    virtual Currency MinGrossPayOfAMonth() const;
    virtual Currency MinGrossPayOfAYear() const;
};

// "Tax.CP8D.2013.DP": the thresholds of 2013.
class TDP_Tax_CP8D_2013 final : public TDP_Tax_CP8D {
protected:
    Currency MinGrossPayOfAMonth() const override;
    Currency MinGrossPayOfAYear() const override;
};
