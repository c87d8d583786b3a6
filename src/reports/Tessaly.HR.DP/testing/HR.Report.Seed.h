#pragma once
// The human-resource records the report data of the HR module reads, written
// into a throwaway company of TPayrollSeed: employees with the columns the
// listings show, their children, fixed items, history, manager scopes, claim
// limits and tax benefits, the code tables, and loans with their ledger and
// schedule. Tests and the benchmark link it (target Tessaly.HR.DP.testing).

#include "Payroll.Seed.h"

class THRReportSeed {
public:
    explicit THRReportSeed(TPayrollSeed& seed)
        : FSeed(seed)
    {
    }

    // Every member has its default, so that a case names only the columns it
    // is about.
    struct TPerson {
        QString Code {};
        QString Name {}; // the code when empty
        TDateTime DOB = TDateTime::EncodeDate(1985, 6, 15);
        QString Gender = QStringLiteral("M");
        QString MaritalStatus = QStringLiteral("S");
        TVariant TaxCategory {}; // NULL: derived by the listing
        TVariant SpouseWorking = TVariant(0);
        QString Nationality = QStringLiteral("MY");
        QString Bank {};
        QString Branch = QStringLiteral("----");
        QString Department = QStringLiteral("----");
        QString HRGroup = QStringLiteral("----");
        QString Category = QStringLiteral("----");
        QString Project = QStringLiteral("----");
        QString Job = QStringLiteral("----");
        QString Task = QStringLiteral("----");
        bool Active = true;
    };
    void Employee(const TPerson& p);

    void Child(const QString& employee, const QString& name, TDateTime dob, const QString& taxCode, const QString& rate = QStringLiteral("1.0"));
    void History(const QString& employee, TDateTime postDate, const QString& historyType, const QString& description);
    // A NULL branch or department is a scope over all of them.
    void Manager(const QString& employee, const TVariant& branch, const TVariant& department);
    void Claim(const QString& employee, const QString& piCode, Currency yearly, Currency monthly);
    void TaxBenefit(const QString& employee, const QString& piCode, Currency amount);
    // A row of a code table (HR_BRANCH, HR_DEPARTMENT, ...).
    void Code(const QString& table, const QString& code, const QString& description, bool active = true);

    // A loan document without ledger or schedule; its key.
    int64_t Loan(const QString& employee, const QString& docNo, TDateTime docDate, bool active = true);
    // A ledger entry: "LA" or "LI" lend (DR), "PR" or "AD" repay (CR).
    void LoanEntry(int64_t loan, TDateTime date, const QString& transType, Currency amount);
    void Instalment(int64_t loan, TDateTime date, Currency amount, bool paid = false);

    // Employees "B00001" .. with two children and three fixed allowances
    // each, no stored tax category, written through prepared statements in
    // one transaction (for measurements).
    void Bulk(int employees);

private:
    TPayrollSeed& FSeed;
};
