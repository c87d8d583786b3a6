#pragma once
// What the data processors of the yearly tax forms and the tax notifications
// share: the pay year and the eight code lists that choose the employees,
// their key tables, the run's employee table T_Emp, the box table T_Trans
// (Employee, Col, Amount) that the box rules fill, the pivot of that table
// into one row per employee, the employees' tax category of the year (the
// nested "Payroll.Yearly.TaxCategory.DP"), a "Main" laid out from a form
// layout, the employees' stored form entries laid over it, and the datasets
// "Employee" and "Parameter".
//
// A box rule is data: the box, the pay-item types and codes, the bits of
// ContribAttr, the sign and the entry table joined. A member names its rules
// in a table and the frame turns each into one insert-select for every
// chosen employee at once; no statement is run per employee.

#include <functional>
#include <optional>
#include <vector>

#include "DP.Base.h"

class IBorangLayout;
class TTaxCategoryResolver;
struct TPayrollFormCatalog;

// An entry table a rule joins (alias D, on D.TransKey = B.TransKey) and the
// test its column must pass: D.Column = Value, or <> Value when not Equal.
// With OfYearOrNotArrear the test is instead that the entry belongs to the
// pay year summed (D.PayYear) or is no arrear (D.Arrear = 0).
struct TTaxFormEntryTest {
    const char* Table = nullptr;
    const char* Column = nullptr;
    bool Equal = true;
    int Value = 0;
    bool OfYearOrNotArrear = false;
};

// Which pay lines a box sums, from PT_PROCESS A (the runs of the pay year)
// and PT_TRANS B for the employees of T_Emp (C).
struct TTaxFormBoxRule {
    const char* Box;
    // B.PIType among these.
    std::vector<const char*> PITypes;
    // B.PICode among these; none: any code.
    std::vector<const char*> PICodes = {};
    // At least one of these bits set in B.ContribAttr; 0: any.
    int ContribBits = 0;
    // The sum of -B.Amount (an amount stored negative shown positive).
    bool Negate = false;
    TTaxFormEntryTest Entry = {};
    // The lines of every employee code, also of one without an employee
    // record (T_Emp is not joined); the pivot still lists only T_Emp's.
    bool AnyEmployee = false;
};
using TTaxFormBoxRules = std::vector<TTaxFormBoxRule>;

// A rule's sum of one employee's lines (of one pay month and item type
// where the rules are worked out by them; else 0 and empty): null while only
// null amounts were met, as SUM gives it.
struct TTaxFormRuleSum {
    const QString& Employee;
    const TTaxFormBoxRule& Rule;
    int PayMonth;
    const QString& PIType;
    std::optional<Currency> Amount;
};

// A box the form stores (a particular, not a sum of pay) that the
// company's records fill, so that the statement an employee is handed
// carries what the company knows; an entry the clerk stored for the box
// replaces it, as it replaces any box.
struct TTaxFormParticular {
    enum class TFrom {
        Employee,        // the HR_EMP column named
        Profile,         // the SY_PROFILE column named
        Joined,          // HR_EMP.JoinDate, when it falls after the year's first day
        Left,            // HR_EMP.ResignDate, when it falls before the year's last day
        Fund,            // the fund's name, when the contribution box named is not 0
        EmployerAddress, // the profile's address on one line
        Department,      // the description of the employee's department
        Today,           // the day the form is made
    };
    const char* Box;
    TFrom From;
    const char* Column = nullptr;
};
using TTaxFormParticulars = std::vector<TTaxFormParticular>;

// The bits that make a pay line count for tax: PCB (4), additional PCB
// (64) or the EA form (8).
constexpr int kTaxFormTaxBits = 4 | 64 | 8;
// A deduction entry of any type but zakat, and one of zakat.
extern const TTaxFormEntryTest kTaxFormDeductionNotZakat;
extern const TTaxFormEntryTest kTaxFormDeductionZakat;
// A bonus (PT_BO) or director's fee (PT_DT) of the pay year summed, or one
// not marked as an arrear: an arrear of another year is left out.
extern const TTaxFormEntryTest kTaxFormBonusOfYear;
extern const TTaxFormEntryTest kTaxFormDirectorFeeOfYear;

class TDP_TaxForm : public TDBDataProcessor {
public:
    // The year's runs, their lines, summaries and children, the opening
    // balances, the items the boxes sum, the employees' records whole (their
    // identity and tax numbers) and children, and the tax categories.
    TDBReach Reach() const override;
    // The pay year, "2021".
    QString GetTitle() override;

protected:
    // The eight code lists, in their order ("Employee" ... "Task"); the
    // group list is named groupParam ("HRGroup" in one form).
    static void AddSelectionParams(TDataProcessorParams& params, const QString& groupParam = QStringLiteral("Group"));
    // The key tables of the eight lists, one per list that names codes.
    void DefineKeyTables(const IDBConnectionPtr& connection, const QString& groupParam = QStringLiteral("Group"));
    // T_Emp (PayrollWork::Employees), into which SelectEmployees copies
    // Code from HR_EMP, with Name, and with JoinDate, ResignDate and
    // ResignAttr withDates.
    void DefineEmployeeTable(const IDBConnectionPtr& connection, bool withName = true, bool withDates = false);
    // T_Trans (PayrollWork::TaxFormBoxes): Employee, Col, Amount.
    void DefineBoxTable(const IDBConnectionPtr& connection);
    // Runs "Payroll.Yearly.TaxCategory.DP" for the pay year on the broker,
    // keeps it (its table lives as long as it) and takes its table's name
    // into T_Info; allMonths: every month with a category, not only the
    // latest; employees, when given, a key table of the employees to keep.
    void RunTaxCategory(const IDataProcessorBrokerPtr& broker, int year, bool allMonths = false, const QString& employees = QString());

    // Fills T_Emp from HR_EMP A, narrowed by every list that names codes
    // (key tables B .. I); extra, when given, narrows the select further.
    void SelectEmployees(const IDBConnectionPtr& connection, const std::function<void(const ISQLSelectClausePtr&)>& extra = nullptr);

    // One insert-select into T_Trans per rule, in order, over the runs of
    // the pay year; with lastMonth (1 .. 12) only those of pay months 1 to
    // lastMonth.
    void Pump(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules, int lastMonth = 0);
    void Pump(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRule& rule, int lastMonth = 0);
    // The rules worked out by employee, pay month and item type, for a form
    // that tests one month or one type: each rule's sum of one employee's
    // lines of a month and type of the pay year handed to add, as an
    // insert-select of the rule grouped by them would give its rows (the
    // employees of T_Emp, any employee's for AnyEmployee), one employee's
    // after another within one read. One read of the year's lines of the
    // rules' types, and one per entry table the rules join: a table of
    // those rows costs more to fill and read again than the reads do.
    void SumByMonthAndType(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules,
        const std::function<void(const TTaxFormRuleSum&)>& add);
    // The employees of T_Emp with a stored form of the year (table, its year
    // column) and no row in T_Trans yet get one row of null box and amount,
    // so that the pivot gives them a record.
    void PumpStoredFormEmployees(const IDBConnectionPtr& connection, int year, const QString& table, const QString& yearColumn);

    // One row per employee with a row in T_Trans: "Employee" (typed like
    // T_Trans.Employee), "Name" (like HR_EMP.Name), then one amount per box,
    // in the order given, the sum of the employee's rows of that box (0
    // without any).
    IMemDataSetPtr Pivot(const IDBConnectionPtr& connection, const QStringList& boxes);
    // An empty pivot of those boxes, its "Employee" typed like the column of
    // employeeTable.
    IMemDataSetPtr NewPivot(const IDBConnectionPtr& connection, const QStringList& boxes, const QString& employeeTable);

    // The details the employees' tax category is found from, opened once for
    // the run and following the pivot's current employee: the category of
    // the year (T_Info), the children its run stored, the employee's record
    // and his children on file.
    void OpenCategoryDetails(const IDBConnectionPtr& connection, const IDataSourcePtr& pivot);
    // The employees' particulars (HR_EMP with the department's
    // description) following the pivot's current employee, and the company's
    // profile, for FillParticulars.
    void OpenParticulars(const IDBConnectionPtr& connection, const IDataSourcePtr& pivot);
    // The boxes of the table the current "Main" row has, filled from the
    // current employee's particulars and the profile (empty values leave a
    // box as it is). Before the stored entries are laid over the row.
    void FillParticulars(const IMemDataSetPtr& main, const TTaxFormParticulars& particulars, int year) const;

    // The year's exempt allowances (TTaxExemptionDB: Employee, Code,
    // TotalAllowable) and reliefs (TTaxReliefDB: Employee, Code,
    // TotalClaimable) of the employees, each following the pivot's current
    // employee, for CompleteRow.
    void OpenExemptionsAndReliefs(const IDBConnectionPtr& connection, int year, const IDataSourcePtr& pivot);
    // The key table for a read of the year's lines: T_Emp, or none when it
    // holds every employee (counted once a run, when T_Emp is filled).
    QString EmployeesToRead(const IDBConnectionPtr& connection);
    IDS& Exemptions() const { return *FYearExemptions; }
    IDS& Reliefs() const { return *FYearReliefs; }
    // The sum of a field over the rows a linked detail shows; only rows of
    // the code given, when one is.
    static Currency SumOf(IDS& rows, const QString& field, const QString& code = QString());
    // The current employee's category of the year's latest run that has one
    // and the children that run stored; empty and 0 without one.
    std::pair<QString, int> CategoryOfYear() const;
    // The current employee's category and the children he is counted with:
    // the category of the year's latest run that has one, with the children
    // that run stored; else his own category, its children rounded up to
    // whole ones; else one derived from his marital status, spouse and
    // children on file, with the children that count. A category whose
    // children are no number stops the run.
    std::pair<QString, int> CurrentCategory(const TTaxCategoryResolver& resolver) const;

    // A new "Main": "Employee" and "Name" as the pivot has them, then the
    // fields of the form's layout of the year, in layout order.
    static IMemDataSetPtr NewLayoutMain(const IDS& pivot, const TPayrollFormCatalog& form, int year);
    // Appends one "Main" row per pivot row, in the pivot's order: the pivot's
    // columns copied by name, then CompleteRow, then posted. A pivot column
    // "Main" has no field for is a mistake, unless it is named in pivotOnly
    // (a sum the row is completed from). Then lets go of the details opened
    // above: a year's reliefs and particulars of every employee are not held
    // while the form is printed.
    void FillMain(const IMemDataSetPtr& main, IDS& pivot, const QStringList& pivotOnly = {});
    // Completes the current "Main" row before it is posted (the pivot's
    // details follow the pivot's current row).
    virtual void CompleteRow(const IMemDataSetPtr& main);

    // A select copied into memory and linked as a detail of the master by
    // "Employee" (masterField) to detailField.
    static IMemDataSetPtr OpenDetail(const IDBConnectionPtr& connection, const ISQLSelectClausePtr& select, const IDataSourcePtr& master,
        const QString& detailField);
    // What the pay lines a rule sums are, in the words of their entries:
    // "Employee", the entry's "Description" (and "TaxCode" where the entry
    // table has one, withTaxCode) and "Amount", the lines' sum, one row per
    // employee and description of the pay year, linked to the master by
    // "Employee": what a box that names the items it holds is filled from.
    IMemDataSetPtr OpenDescriptions(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRule& rule, const char* entryTable,
        bool withTaxCode, const IDataSourcePtr& master);
    // Fills a box of words, where the row leaves it empty, with the
    // descriptions of the current employee's rows of OpenDescriptions that
    // named accepts, each once, in their order, joined by commas and cut to
    // the box's size.
    static void NameItems(const IMemDataSetPtr& main, const char* box, IDS& items, const std::function<bool(IDS& item)>& named);
    // The stored forms of the year of the employees of T_Emp: "Employee" and
    // the entries' column (PT_EA: "EAInfo"), linked to the master.
    IMemDataSetPtr OpenStoredForms(const IDBConnectionPtr& connection, int year, const TPayrollFormCatalog& form, const QString& table,
        const IDataSourcePtr& master);
    // Lays the current employee's stored entries (the current row of the
    // stored forms) over the row: an entry with a value sets the field of its
    // name, converted by the field's type; an entry without a value, naming
    // no field or whose value the field does not take is left out. A stored
    // document that cannot be read stops the run, naming the employee.
    static void ApplyStoredForm(const IMemDataSetPtr& main, IDS& storedForms, const TPayrollFormCatalog& form, const QString& employee);

    // Arrears of earlier years: bonuses and director's fees paid in the runs
    // of the pay year whose entry (PT_BO, PT_DT) belongs to an earlier year,
    // is marked as an arrear and counts for tax (bit 4, 64 or 8 of the
    // entry's ContribAttr), with the employee EPF and the PCB paid on them.
    // T_Arrear: Employee, PayYear (of the entry), PIType (the label
    // "Director Fees" or "Bonus"), Amount, EPFAmount, PCBAmount.
    void DefineArrearTable(const IDBConnectionPtr& connection);
    // One row per employee, earlier year and kind; director's fees first.
    void PumpArrears(const IDBConnectionPtr& connection, int year);
    // T_Arrear in memory, linked to the master by "Employee": director's fees
    // before bonuses, each from the earliest year.
    IMemDataSetPtr OpenArrears(const IDBConnectionPtr& connection, const IDataSourcePtr& master);

    // Publishes "Main" (ordered by "Name"), "Parameter" and "Employee" (the
    // HR_EMP rows of T_Emp following "Main"'s "Employee"), in that order;
    // withNationality then "Nationality", the countries (Code, A3, Name)
    // following "Employee"'s "Nationality".
    void PublishForm(const IDBConnectionPtr& connection, const IMemDataSetPtr& main, bool withNationality = false);

    QString T_Emp;
    std::optional<QString> FEmployeesToRead;
    QString T_Trans;
    QString T_Info;
    QString T_Arrear;

private:
    // The rules that read the pay lines alone, and those of each entry
    // table, in their order.
    using TRulesByEntry = std::pair<std::vector<const TTaxFormBoxRule*>, std::vector<std::pair<QString, std::vector<const TTaxFormBoxRule*>>>>;
    static TRulesByEntry RulesByEntry(const TTaxFormBoxRules& rules);
    // The rules given worked out from one read of the year's lines, joined
    // to entryTable (alias D) when one is named, by employee (and month and
    // type), each sum handed to add.
    void ReadRules(const IDBConnectionPtr& connection, int year, const std::vector<const TTaxFormBoxRule*>& rules, int lastMonth,
        const QString& entryTable, bool byMonthAndType, const std::function<void(const TTaxFormRuleSum&)>& add);
    void PumpArrearKind(const IDBConnectionPtr& connection, int year, const QString& entryTable, const QString& label, const QStringList& piTypes);

    std::vector<std::pair<QString, QString>> FKeyTables; // list parameter, table
    IDataProcessorPtr FDP_TaxCategory;
    bool FEmployeeNames = true;
    bool FEmployeeDates = false;
    // The master of "Nationality", held while the datasets are read.
    IDataSourcePtr FDataSource_Employee;
    IMemDataSetPtr FCategoryOfYear, FCategoryRunChildren, FCategoryEmployee, FCategoryChildren;
    IMemDataSetPtr FParticulars, FProfile;
    IMemDataSetPtr FYearExemptions, FYearReliefs;
};
