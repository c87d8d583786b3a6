/*
 * Turns a table of HR documents into form set setups and makes the setups of two reports.
 * NewDocument looks a function name up in Documents() and passes the matching row to HRSetupOf,
 * which derives most keys from the row's Kind and takes the data sets from HRSetupDetails. The
 * named functions are the same lookup with a fixed text, so that text and the row's Function have
 * to agree. The tables are built at first use and only read afterwards, while each setup is
 * returned by value. The reports have no row in the table and are made straight from their own
 * keys.
 */
#include "HR.Setup.h"

#include "Errors.h"
#include "Payroll.Report.Groups.h"

const std::vector<THRDocumentRow>& TSetup_HR::Documents()
{
    // Function is the lookup key. Kind supplies the middle of the part keys, dots included:
    // "History.Type" leads to "HR.History.Type.Browse", while the caption stays "History Type".
    static const std::vector<THRDocumentRow> rows {
        { "NewBranch", "Branch", "Branch", "HR_BRANCH", "{4D7FDBE6-7C04-4A39-A425-25726901BE92}" },
        { "NewCategory", "Category", "Category", "HR_CATEGORY", "{1ACB1594-1B3F-4904-843B-90319906A87A}" },
        { "NewDepartment", "Department", "Department", "HR_DEPARTMENT", "{6B8A03BE-631E-475D-BF65-76DB281CC942}" },
        { "NewEmployee", "Employee", "Employee", "HR_EMP", rg_HR_Employee },
        { "NewGroup", "Group", "Group", "HR_GROUP", "{67DAE3D9-C7FC-4F65-B887-6AA4551EAA6A}" },
        { "NewHistoryType", "History Type", "History.Type", "HR_HISTORY_TYPE", "{4A0B30EE-691B-483D-9484-23556D22ABA6}" },
        { "NewJob", "Job", "Job", "HR_JOB", "{428FDC09-4D12-46CF-8943-FF347959EB02}" },
        { "NewLoan", "Loan", "Loan", "HR_LO", "{E612EFA5-E676-4046-A8DA-6D735073AD52}" },
        { "NewProject", "Project", "Project", "HR_PROJECT", "{CA68CEAB-6328-4E98-81F9-70D8D95BCE69}" },
        { "NewRace", "Race", "Race", "HR_RACE", "{E15438B7-E26C-4482-BE07-1473395DA44C}" },
        { "NewTask", "Task", "Task", "HR_TASK", "{348FA3F9-2EC7-43B0-878E-BBCC61F64E0C}" },
    };
    return rows;
}

namespace {
// The employee's and the loan's details; a code table has "Main" alone.
const std::vector<std::pair<QString, QString>>& HRSetupDetails(const QString& kind)
{
    // "Main" has to be listed here too, because a kind with its own list gets no default data set;
    // its key is the ".UI.BO" one, not the "HR.Employee.BO" that the default would form.
    static const std::vector<std::pair<QString, QString>> employee {
        { QStringLiteral("Main"), QStringLiteral("HR.Employee.UI.BO") },
        { QStringLiteral("Allowance"), QStringLiteral("HR.Employee.Allowance.BO") },
        { QStringLiteral("Deduction"), QStringLiteral("HR.Employee.Deduction.BO") },
        { QStringLiteral("Child"), QStringLiteral("HR.Employee.Child.BO") },
        { QStringLiteral("History"), QStringLiteral("HR.Employee.History.BO") },
        { QStringLiteral("Manager"), QStringLiteral("HR.Employee.Manager.BO") },
        { QStringLiteral("Claim"), QStringLiteral("HR.Employee.Claim.BO") },
        { QStringLiteral("TaxBenefit"), QStringLiteral("HR.Employee.TaxBenefit.BO") },
    };
    static const std::vector<std::pair<QString, QString>> loan {
        { QStringLiteral("Main"), QStringLiteral("HR.Loan.UI.BO") },
        { QStringLiteral("Transaction"), QStringLiteral("HR.Loan.Transaction.BO") },
        { QStringLiteral("Schedule"), QStringLiteral("HR.Loan.Schedule.BO") },
    };
    // The empty list tells HRSetupOf to add "Main" with the key derived from the prefix.
    static const std::vector<std::pair<QString, QString>> none;
    // The texts compared are those of the Kind column, so renaming a kind there without changing
    // it here would silently drop its details.
    return kind == QLatin1String("Employee") ? employee : kind == QLatin1String("Loan") ? loan : none;
}

// Builds one setup from one row. Kind "Job", for example, gives "HR.Job.DSC", "HR.Job.Browse",
// "HR.Job.Entry" and "HR.Job.DP", and the single data set "Main" with "HR.Job.BO".
TClassicFormSetSetup HRSetupOf(const THRDocumentRow& row)
{
    const QString prefix = QStringLiteral("HR.") + QLatin1String(row.Kind);
    // A field not assigned below keeps its default from TClassicFormSetSetup; for every kind but
    // Loan that includes KeyField.
    TClassicFormSetSetup s;
    s.Caption = QLatin1String(row.Caption);
    s.ClientModule = prefix + QStringLiteral(".DSC");
    s.BrowseFormID = prefix + QStringLiteral(".Browse");
    s.BrowseTable = QLatin1String(row.Table);
    s.EntryFormID = prefix + QStringLiteral(".Entry");
    s.DataProcessor = prefix + QStringLiteral(".DP");
    s.ReportGroup = QLatin1String(row.DataMap);
    s.BrowseParamsProvider = prefix + QStringLiteral(".Browse.Params.Report");
    s.EntryParamsProvider = prefix + QStringLiteral(".Entry.Params.Report");
    s.DataSets = HRSetupDetails(QLatin1String(row.Kind));
    if (s.DataSets.empty())
        s.DataSets.emplace_back(QStringLiteral("Main"), prefix + QStringLiteral(".BO"));
    // One employee has several loans: a loan is opened by its own key.
    if (QLatin1String(row.Kind) == QLatin1String("Loan"))
        s.KeyField = QStringLiteral("AutoKey");
    return s;
}
} // namespace

// The match is exact, case included, and the first matching row wins. An empty or unknown name
// matches no row and ends in the exception.
TClassicFormSetSetup TSetup_HR::NewDocument(const QString& function)
{
    for (const auto& row : Documents())
        if (function == QLatin1String(row.Function))
            return HRSetupOf(row);
    throw EKeyNotFound(QStringLiteral("No HR document %1").arg(function));
}

// This and the ten functions below find their row by text at run time, so a renamed or removed row
// still compiles and shows up only as EKeyNotFound when the function is called.
TClassicFormSetSetup TSetup_HR::NewBranch() { return NewDocument(QStringLiteral("NewBranch")); }
TClassicFormSetSetup TSetup_HR::NewCategory() { return NewDocument(QStringLiteral("NewCategory")); }
TClassicFormSetSetup TSetup_HR::NewDepartment() { return NewDocument(QStringLiteral("NewDepartment")); }
TClassicFormSetSetup TSetup_HR::NewEmployee() { return NewDocument(QStringLiteral("NewEmployee")); }
TClassicFormSetSetup TSetup_HR::NewGroup() { return NewDocument(QStringLiteral("NewGroup")); }
TClassicFormSetSetup TSetup_HR::NewHistoryType() { return NewDocument(QStringLiteral("NewHistoryType")); }
TClassicFormSetSetup TSetup_HR::NewJob() { return NewDocument(QStringLiteral("NewJob")); }
TClassicFormSetSetup TSetup_HR::NewLoan() { return NewDocument(QStringLiteral("NewLoan")); }
TClassicFormSetSetup TSetup_HR::NewProject() { return NewDocument(QStringLiteral("NewProject")); }
TClassicFormSetSetup TSetup_HR::NewRace() { return NewDocument(QStringLiteral("NewRace")); }
TClassicFormSetSetup TSetup_HR::NewTask() { return NewDocument(QStringLiteral("NewTask")); }

IReportSetupPtr TSetup_HR::NewReport_HistoryListing()
{
    // The report group is a zero-terminated char16_t constant in the header; fromUtf16 reads it up
    // to that zero.
    return TReportSetup::New(QStringLiteral("HR.HistoryListing.PF"), QStringLiteral("HR.HistoryListing.DF"), QStringLiteral("HR.HistoryListing.DP"),
        QString::fromUtf16(kHistoryListingReportGroup));
}

IReportSetupPtr TSetup_HR::NewReport_Loan_Repayment_History()
{
    return TReportSetup::New(QStringLiteral("HR.Loan.Repayment.History.PF"), QStringLiteral("HR.Loan.Repayment.History.DF"),
        QStringLiteral("HR.Loan.Repayment.History.DP"), QString::fromUtf16(kLoanRepaymentHistoryReportGroup));
}
