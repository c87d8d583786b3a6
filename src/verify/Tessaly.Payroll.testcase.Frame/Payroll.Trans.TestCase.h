#pragma once
// The base of every pay-run scenario of the verification packages, on the
// program's throwaway company (Payroll.TestCase.Database.h).
//
// A scenario makes its own employees and masters under codes nobody else
// uses (TUniqueID_Provider), starts pay runs through the request binding
// "Payroll.Processor.OPF" (an ad hoc run, a frequency run or the month-end
// run) and reads the posted items back. When it ends, the pay runs it
// started are deleted, the last started first, and then the pending items
// of its own employees: the employees named in those runs. Rows of other
// employees are never touched, so scenarios and programs sharing a company
// keep out of each other's way, and master data is never deleted.

#include <functional>
#include <set>
#include <vector>

#include "Payroll.TestCase.Database.h"

class IBO_PayrollProcessor;

class TUniqueID_Provider {
public:
    // A new GUID's 32 upper-case hexadecimal digits, cut to aLength (all 32
    // when aLength is larger). The suites ask for 20 (masters, groups,
    // contribution settings) and 30 (employees).
    static QString New(int aLength);
};

// The kinds of pending item the clean-up removes, in the order it removes
// them. Pending compensation and advance deductions are not among them: an
// advance deduction the server made for an advance payment goes with it.
extern const char* const PendingTransKeys[15];

// A change made to a filled run request before it is saved.
using TAdjustRequest = std::function<void(IBO_PayrollProcessor&)>;

class TTestCase_Payroll : public TTestCase_OPF {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first day of the month of today (the pinned clock): the date of
    // scenarios that name none, so they run under this year's rules.
    static TDateTime D();

    // Keeps a run to delete when the scenario ends, and its employees as
    // the scenario's own.
    void AddPRKey(int64_t key, const QStringList& employees = {});
    // An employee of the scenario whose pending items go when it ends, also
    // when no run of theirs was started (a refused run is not recorded).
    void AddScenarioEmployee(const QString& code) { FEmployees.insert(code); }
    // A run the scenario deleted itself: the tear-down leaves it alone.
    void ForgetPRKey(int64_t key) { std::erase(FValueList, key); }
    const std::vector<int64_t>& PRKeys() const { return FValueList; }
    const std::set<QString>& ScenarioEmployees() const { return FEmployees; }

    // An ad hoc run of the month of aDate, from aDateFrom to aDate. An ad
    // hoc run calculates no wages, no EPF, SOCSO or PCB and none of the 21
    // kinds the run request can switch off, unless aAdjust switches them on.
    int64_t ProcessPayroll(TDateTime aDateFrom, TDateTime aDate, const QStringList& aEmployees, const TAdjustRequest& aAdjust = {});
    int64_t ProcessPayrollPeriod(int aPayYear, int aPayMonth, TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate, int aCutOffDay,
        const QStringList& aEmployees, const TAdjustRequest& aAdjust = {});
    // A run of the period aSeq of the frequency: its days and UTD
    // contribution are the frequency's own for that period; a period the
    // frequency lacks raises before any run starts.
    int64_t ProcessFrequency(int aPayYear, int aPayMonth, const QString& aFreqCode, int aSeq, const QStringList& aEmployees,
        const TAdjustRequest& aAdjust = {});
    int64_t ProcessFrequencyPeriod(int aPayYear, int aPayMonth, TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate, int aCutOffDay,
        const QString& aFreqCode, int aSeq, Currency aUTDContrib, const QStringList& aEmployees, const TAdjustRequest& aAdjust = {});
    // The month-end run of the month of aDate, the whole month.
    int64_t ProcessMonthEnd(TDateTime aDate, const QStringList& aEmployees);
    int64_t ProcessMonthEndPeriod(int aPayYear, int aPayMonth, TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate, int aCutOffDay,
        const QStringList& aEmployees);

private:
    enum class TRunKind { AdHoc, Frequency, MonthEnd };
    struct TRunAsk {
        TRunKind Kind;
        int PayYear, PayMonth;
        TDateTime DateFrom, DateTo, ProcessDate;
        int CutOffDay;
        QString FreqCode;
        int Seq = 0;
        Currency UTDContrib;
        QStringList Employees;
        TAdjustRequest Adjust;
    };
    int64_t Process(const TRunAsk& ask);
    void DeleteRun(int64_t key);
    void DeletePending(const char* key);

    std::vector<int64_t> FValueList;
    std::set<QString> FEmployees;
};

// A scenario on an employee of its own: before each scenario a new
// contribution setting with every default, and a new employee (male,
// married, every other field a new employee's default) on it. Both records
// stay in the company; their codes keep later scenarios apart from them. Its
// pending items go with the scenario's runs, as any employee's of those runs
// do; a scenario whose run is refused names it with AddScenarioEmployee.
class TTestCase_PaySheet : public TTestCase_Payroll {
protected:
    void SetUp() override;

    // The sum of the amounts of the rows of the detail aID of a pay sheet;
    // 0.00 for a detail without rows.
    static Currency SumOf(const QString& aID, const IBOPtr& aBO);

    QString FCode;         // the employee, 30 characters
    QString FContribution; // the contribution setting, 20 characters
};

// Prints the program's wall time when its last test has run (the database
// scenarios of a package are held to a budget of about five minutes on the
// CI machine). Called once from a static initialiser; answers true.
bool ReportWallTime(const char* program);
