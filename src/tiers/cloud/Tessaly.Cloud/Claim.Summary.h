#pragma once
// The pending claims in context: per employee, claim type and calendar year
// a summary of twelve months, each month with the downloaded claims posted
// in it (their total, approved and rejected amounts, computed from the
// claims on every read so they follow a decision at once), beside what
// payroll already paid of that claim type in processed runs of the month and
// the limits that apply; the calculator gives each month its year-to-date
// total and what exceeds the monthly and the yearly limit.
//
// Only approved claims and amounts paid through payroll count towards the
// totals and the limits. A limit without a value is unlimited; a limit of 0
// is a real limit. An employee's own row (HR_EMP_CL) replaces the claim
// type's limits (PR_CL) for him, a null included.
//
// The loader reads with three statements plus one per year, whatever the
// number of summaries; every value is bound.

#include <array>
#include <memory>
#include <vector>

#include "Currency.h"
#include "DB.Intf.h"
#include "Payroll.Cloud.Claim.h"

class IDataSnapBroker;

class TEmpClaim {
public:
    TEmpClaim(int year, QString employee, QString code);

    int Year;
    QString Employee, Code;
    QString Name, Branch, Department, HRGroup, Category, Project, Job, Task, Email;
    Currency YearlyLimit;
    bool YearlyUnlimited = false;
    Currency MonthlyLimit;
    bool MonthlyUnlimited = false;

    // What payroll paid in processed runs of the month (1-12).
    Currency GetAmounts(int month) const;
    void SetAmounts(int month, Currency value);

private:
    std::array<Currency, 12> FAmounts {};
};

// The claims of one summary in one month; the claims are the page's.
class TClaimSummaryItem {
public:
    TClaimSummaryItem(int year, int month) : FYear(year), FMonth(month) {}
    void AddTran(TClaimTran* claim);

    TClaimTran* Trans(int index) const { return FTrans.at(size_t(index)); }
    int TranCount() const { return int(FTrans.size()); }
    Currency TotalAmount() const;
    int ApprovedCount() const;
    Currency ApprovedAmount() const;
    int RejectedCount() const;
    Currency RejectedAmount() const;
    int Year() const { return FYear; }
    int Month() const { return FMonth; }

    Currency YTD;
    Currency ExceedMonthlyLimit;
    Currency ExceedYearlyLimit;

private:
    int FYear, FMonth;
    std::vector<TClaimTran*> FTrans;
};

class TClaimSummary {
public:
    explicit TClaimSummary(std::unique_ptr<TEmpClaim> empClaim);
    TEmpClaim& EmpClaim() const { return *FEmpClaim; }
    TClaimSummaryItem& GetItems(int month) const;

private:
    std::unique_ptr<TEmpClaim> FEmpClaim;
    std::array<std::unique_ptr<TClaimSummaryItem>, 12> FItems;
};
using TClaimSummaries = std::vector<std::unique_ptr<TClaimSummary>>;

class TClaimSummaryBuilder {
public:
    // Newest year first, then by claim code; claims in their order.
    static TClaimSummaries Build(const std::vector<TClaimTran*>& claims);
};

class TLoader_ClaimSummary {
public:
    explicit TLoader_ClaimSummary(IDBConnectionPtr connection) : FConn(std::move(connection)) {}
    // Through the read connection of the broker's user (DataSnapReadConnection).
    explicit TLoader_ClaimSummary(const IDataSnapBroker& broker);
    // Raises EDuplicateKey before any statement for a summary given twice.
    void Execute(const std::vector<TClaimSummary*>& summaries) const;

private:
    IDBConnectionPtr FConn;
};

class TClaimSummaryCalculator {
public:
    static void Calculate(TClaimSummary& summary);
};
