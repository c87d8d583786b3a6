#pragma once
// Pay items: one row a user keys as an employee's transaction before a pay
// run (a pending item) or edits inside an opened run (an open item), and the
// rows of a pay sheet, which derive from the same classes. What every kind
// shares: the two base classes, the rules every item carries (new-item
// defaults, remembered dates, the employee's project, job and task), the
// classes that install a kind's rules, the conversions between a work
// quantity and minutes, and the display of an allowance's tax code.
//
// The base classes hold no state: each property reads and writes the field
// of the current record named beside it. Neither adds rules of its own; a
// kind's CreateRules installs its rule set (InstallRuleSet) and nothing else.

#include <array>
#include <map>
#include <optional>

#include "BO.Rules.h"
#include "Payroll.Trans.BO.Intf.Items.h"

class TBO_PayrollItem : public TBO, public virtual IBO_PayrollItem {
public:
    using TBO::TBO;
    Currency GetAmount() override { return GetCurrency(QStringLiteral("Amount")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    QString GetEmployee() override { return GetString(QStringLiteral("Employee")); }
    TDateTime GetEntryDate() override { return GetDateTime(QStringLiteral("EntryDate")); }
    QString GetGUID() override { return GetString(QStringLiteral("GUID")); }
    QString GetJob() override { return GetString(QStringLiteral("Job")); }
    QString GetPayrollCode() override { return GetString(QStringLiteral("Code")); }
    TDateTime GetPostDate() override { return GetDateTime(QStringLiteral("PostDate")); }
    QString GetProject() override { return GetString(QStringLiteral("Project")); }
    QString GetTask() override { return GetString(QStringLiteral("Task")); }
    TDateTime GetTransDate() override { return GetDateTime(QStringLiteral("TransDate")); }
    int64_t GetTransKey() override { return GetInt64(QStringLiteral("TransKey")); }
    void SetAmount(Currency value) override { SetCurrency(QStringLiteral("Amount"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetEntryDate(TDateTime value) override { SetDateTime(QStringLiteral("EntryDate"), value); }
    void SetGUID(const QString& value) override { SetString(QStringLiteral("GUID"), value); }
    void SetJob(const QString& value) override { SetString(QStringLiteral("Job"), value); }
    void SetPayrollCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetPostDate(TDateTime value) override { SetDateTime(QStringLiteral("PostDate"), value); }
    void SetProject(const QString& value) override { SetString(QStringLiteral("Project"), value); }
    void SetTask(const QString& value) override { SetString(QStringLiteral("Task"), value); }
    void SetTransDate(TDateTime value) override { SetDateTime(QStringLiteral("TransDate"), value); }
    void SetTransKey(int64_t value) override { SetInt64(QStringLiteral("TransKey"), value); }
};

// The eight switches saying which statutory bases an item counts for: the
// Boolean views of the row's contribution bits. PCB and PA exclude each other.
class TBO_PayrollItem_Contrib_MY : public TBO_PayrollItem, public virtual IBO_PayrollItem_Contrib_MY {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    bool GetEA() override { return GetBoolean(QStringLiteral("EA")); }
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    bool GetOT() override { return GetBoolean(QStringLiteral("OT")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetPCB() override { return GetBoolean(QStringLiteral("PCB")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    void SetEA(bool value) override { SetBoolean(QStringLiteral("EA"), value); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetOT(bool value) override { SetBoolean(QStringLiteral("OT"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetPCB(bool value) override { SetBoolean(QStringLiteral("PCB"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }
};

// ---- Rule sets -----------------------------------------------------------

// The rules of one item kind, added in a fixed order: the record's rules
// first, then those of its fields. Every Setup first runs the inherited one.
class TRule_PR {
public:
    virtual ~TRule_PR() = default;
    virtual void Setup(IRules& rules) = 0;
};

// Items without contribution switches: the shared record rule only.
class TRule_PayrollItem : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};

// Items with switches: the shared record rule, then the switches' defaults.
class TRule_PayrollItem_Contrib : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};

// What a kind's CreateRules does: make its set, run it, drop it.
template <class TSet> void InstallRuleSet(IRules& rules)
{
    TSet set;
    set.Setup(rules);
}

// ---- Rules every item carries ------------------------------------------------

// New-item defaults and the dates a new item starts with: those of the last
// record the list held when it was opened or the user posted, else the
// working date (of the session the item came through; today's date for an
// item that came through none). A pay-sheet row (aPS) takes no project, job
// or task of its own; a pending or open item takes the default codes, read
// once for the object.
class TBO_PayrollItem_Rule : public TRule_BO {
public:
    explicit TBO_PayrollItem_Rule(bool aPS);
    void DoAfterOpen(IBO& bo) override;
    void DoAfterPost(IBO& bo) override;
    void DoNewBO(IBO& bo) override;

private:
    void InitDates(IBO& bo);
    void Remember(IBO& bo);

    TDateTime FEntryDate, FTransDate, FPostDate;
    bool FPS;
    bool FDatesSet = false;
    // The default project, job and task, once read.
    std::optional<std::array<QString, 3>> FDefaultCodes;
};

// A pending item's post date follows the transaction date typed while it
// stood at the same day (the day a new item started with): the clerk types
// the day once, and the item is paid in its month. A post date of its own
// stays.
class TBO_PayrollItem_Rule_TransDate : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    TVariant FBefore;
};

// A new item counts for EPF, SOCSO, PCB, EA, HRDF, overtime and EIS, not for
// additional PCB.
class TBO_PayrollItem_Contrib_MY_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// The employee's project, job and task; an employee without a record leaves
// them as they are. Each employee's are read once for the object.
class TBO_PayrollItem_Rule_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    // By employee code; none for a code without a record.
    std::map<QString, std::optional<std::array<TVariant, 3>>> FEmployees;
};

// Whether the item's rows carry the field: a rule that fills a field only
// some tables of its kind have (a pay sheet's row has more than a pending
// item) leaves it alone where it is missing.
bool PayrollItemHasField(IBO& bo, const QString& field);

// The working hours of one day of the employee's contribution group; 0 for an
// employee without a record or without a group (or an item that came through
// no company).
Currency PayrollItemWorkingHourPerDay(IBO& bo);

// ---- Quantity and minutes --------------------------------------------------

// A quantity (days or hours) kept in step with its minutes: minutes =
// quantity x 60 x GetHour (the hours one unit stands for), cut to 8 decimals.
// Each writes as a rule's own write (TBORuleWrite), so its partner on the
// other field holds back, and neither acts inside an update bracket. The
// employee's working hours are read once for the object, as the rest of an
// item's employee (a list of items meets the same employees row after row).
class TBO_PayrollItem_Rule_Bcd2TimeMinute : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    virtual TBcd GetHour(IBO& bo) = 0;
    TBcd GetWorkingHourPerDay(IBO& bo);

protected:
    QString FBcdField;

private:
    std::map<QString, TBcd> FHours; // by employee code
};

// The quantity from the minutes: minutes / 60 / GetHour, cut to 8 decimals;
// 0 when a unit stands for no hours (never a division by zero).
class TBO_PayrollItem_Rule_TimeMinute2Bcd : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    virtual TBcd GetHour(IBO& bo) = 0;
    TBcd GetWorkingHourPerDay(IBO& bo);

protected:
    QString FBcdField;

private:
    std::map<QString, TBcd> FHours;
};

// A time of day written as minutes ("TimeInMinute"), exactly.
class TBO_PayrollItem_Rule_Time2TimeMinute : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Wages count their quantity ("WorkUnit") in days of the employee's working
// hours.
class TBO_Wages_Rule_Bcd2TimeMinute : public TBO_PayrollItem_Rule_Bcd2TimeMinute {
public:
    TBO_Wages_Rule_Bcd2TimeMinute() { FBcdField = QStringLiteral("WorkUnit"); }
    TBcd GetHour(IBO& bo) override { return GetWorkingHourPerDay(bo); }
};
class TBO_Wages_Rule_TimeMinute2Bcd : public TBO_PayrollItem_Rule_TimeMinute2Bcd {
public:
    TBO_Wages_Rule_TimeMinute2Bcd() { FBcdField = QStringLiteral("WorkUnit"); }
    TBcd GetHour(IBO& bo) override { return GetWorkingHourPerDay(bo); }
};

// Overtime counts in hours, or in days of the employee's working hours when
// its unit type is "D".
class TBO_Overtime_Rule_Bcd2TimeMinute : public TBO_PayrollItem_Rule_Bcd2TimeMinute {
public:
    TBO_Overtime_Rule_Bcd2TimeMinute() { FBcdField = QStringLiteral("WorkUnit"); }
    TBcd GetHour(IBO& bo) override;
};
class TBO_Overtime_Rule_TimeMinute2Bcd : public TBO_PayrollItem_Rule_TimeMinute2Bcd {
public:
    TBO_Overtime_Rule_TimeMinute2Bcd() { FBcdField = QStringLiteral("WorkUnit"); }
    TBcd GetHour(IBO& bo) override;
};

// Leave counts its days ("LeaveDay") in the employee's working hours.
class TBO_PaidLeave_Rule_Bcd2TimeMinute : public TBO_PayrollItem_Rule_Bcd2TimeMinute {
public:
    TBO_PaidLeave_Rule_Bcd2TimeMinute() { FBcdField = QStringLiteral("LeaveDay"); }
    TBcd GetHour(IBO& bo) override { return GetWorkingHourPerDay(bo); }
};
class TBO_PaidLeave_Rule_TimeMinute2Bcd : public TBO_PayrollItem_Rule_TimeMinute2Bcd {
public:
    TBO_PaidLeave_Rule_TimeMinute2Bcd() { FBcdField = QStringLiteral("LeaveDay"); }
    TBcd GetHour(IBO& bo) override { return GetWorkingHourPerDay(bo); }
};
class TBO_UnpaidLeave_Rule_Bcd2TimeMinute : public TBO_PayrollItem_Rule_Bcd2TimeMinute {
public:
    TBO_UnpaidLeave_Rule_Bcd2TimeMinute() { FBcdField = QStringLiteral("LeaveDay"); }
    TBcd GetHour(IBO& bo) override { return GetWorkingHourPerDay(bo); }
};
class TBO_UnpaidLeave_Rule_TimeMinute2Bcd : public TBO_PayrollItem_Rule_TimeMinute2Bcd {
public:
    TBO_UnpaidLeave_Rule_TimeMinute2Bcd() { FBcdField = QStringLiteral("LeaveDay"); }
    TBcd GetHour(IBO& bo) override { return GetWorkingHourPerDay(bo); }
};

// ---- Allowance tax code --------------------------------------------------------

// An allowance's tax code shown as the alias of the tax-exempt allowance item
// with exactly that id in the list of the item's year (GetTaxYear); a code
// the list lacks is shown as stored. Each year's list is read once.
class TBO_PayrollItem_Rule_TaxCode_DisplayText : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
    virtual int GetTaxYear(IBO& bo) = 0;
};

// A pending allowance: the year of its post date.
class TBO_Allowance_Pending_Rule_TaxCode_DisplayText : public TBO_PayrollItem_Rule_TaxCode_DisplayText {
public:
    int GetTaxYear(IBO& bo) override;
};

// An allowance of an opened run: the pay year of the run its rows were read
// for (the request parameter "PRKey" of its dataset), read through
// "Payroll.Process.OPF". Rows read for no run (year 0) show the code as
// stored.
class TBO_Allowance_Processed_Rule_TaxCode_DisplayText : public TBO_PayrollItem_Rule_TaxCode_DisplayText {
public:
    int GetTaxYear(IBO& bo) override;
};
