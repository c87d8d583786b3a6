#pragma once
// The pending-claim page's print data: the claims the page lists, one row
// each with its master row's employee, claim code, limits and year-to-date
// total, and one attachment row per link, typed after the company's claim
// and employee columns. "BranchGroup" and "DepartmentGroup" caption the
// listings' groups: the code, else "(No branch)" / "(No department)". The rows run under "System.Profile.DP" (company
// profile, display options, user), with the employee, branch, department
// and claim tables following "Main".

#include <QtCore/QStringList>
#include <vector>

#include "DB.Intf.h"
#include "DP.Intf.h"
#include "Payroll.Cloud.Claim.h"

class IDataSnapBroker;

// One master row of the page as printed: its cells, and the claims listed
// under it. A limit without a value (unlimited) stays empty.
struct TCloudClaimPrintRow {
    QString Employee, Name, Branch, Department, HRGroup, Category, Project, Job, Task, Code;
    TVariant MonthlyLimit, YearlyLimit, YTD;
    std::vector<const TClaimTran*> Claims;
};

class TCloudClaimPrint {
public:
    // "Main" and "Attachment" of the rows, unordered.
    static IMemDataSetPtr NewMain(const IDBConnectionPtr& connection, const std::vector<TCloudClaimPrintRow>& rows);
    static IMemDataSetPtr NewAttachment(const IDBConnectionPtr& connection, const std::vector<TCloudClaimPrintRow>& rows);
    // The processor the template is drawn over: "System.Profile.DP" run on
    // the connection, with "Main" ordered by branch, department, employee,
    // claim code, post date and key, and its linked items.
    static IDataProcessorPtr Run(const IDBConnectionPtr& connection, const std::vector<TCloudClaimPrintRow>& rows, const QString& user);
    // The same through the read connection of the broker's user.
    static IDataProcessorPtr Run(const IDataSnapBroker& broker, const std::vector<TCloudClaimPrintRow>& rows, const QString& user);
    // The order a listing groups its rows in (empty: the page's order).
    static QString SortOf(const QString& templateName);
};
