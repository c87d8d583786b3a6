/*
 * Defines the work tables that payroll runs, reports and forms use, each as a constant holding a
 * table name and a function that adds the columns and, for most, a key or index. Many column sizes
 * are not written here: the helpers read them through the given connection from the company's own
 * tables, so a value copied from such a column fits. Every constant is given the same list, which
 * PayrollWorkTables hands out read-only. A builder that copies a size needs a database where the
 * source column exists, or it ends with EDBError. Every column named in a primary key here is also
 * declared required.
 */
#include "Payroll.WorkTables.h"

#include "Payroll.Schema.h"

namespace {

TWorkTableList& PayrollWorkList()
{
    // A function-local static is built on the first call, so the list exists before the
    // namespace-scope constants below, which pass it while they are being initialised.
    static TWorkTableList list;
    return list;
}

// Asks the connection for the table's fields on each call and returns a copy of the matching one,
// so the result outlives the field list. Names match in any letter case.
TFieldDef WorkColumnOf(const IDBConnectionPtr& c, const char* table, const char* column)
{
    for (const TFieldDef& d : c->GetFieldDefs(QLatin1String(table)))
        if (d.Name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return d;
    // A missing column stops the build here instead of giving a work column of a made-up size; the
    // message names both the table and the column.
    throw EDBError(QStringLiteral("Table %1 has no column %2").arg(QLatin1String(table), QLatin1String(column)));
}

// A text column sized like the company's column.
void WorkText(TWorkTableDef& t, const char* name, const IDBConnectionPtr& c, const char* table, const char* column, bool required = false)
{
    // The floor of 1 keeps the declared length valid when the size is reported as 0: 0 gives 1,
    // while 40 stays 40.
    t.AddString(QLatin1String(name), std::max(1, WorkColumnOf(c, table, column).Size), required);
}

// A decimal column of the company's column's precision and scale.
void WorkDecimal(TWorkTableDef& t, const char* name, const IDBConnectionPtr& c, const char* table, const char* column, bool required = false)
{
    const TFieldDef d = WorkColumnOf(c, table, column);
    // A source column that reports no precision falls back to 18 digits but keeps its own scale:
    // precision 0 with scale 2 gives an 18,2 column.
    t.AddDecimal(QLatin1String(name), d.Precision > 0 ? d.Precision : 18, d.Scale, required);
}

// All columns added through here share the precision and scale of PT_TRANS.Amount, so sums and
// copies between them do not change scale.
void WorkAmount(TWorkTableDef& t, const char* name, const IDBConnectionPtr& c)
{
    WorkDecimal(t, name, c, "PT_TRANS", "Amount");
}

// Day counts follow LV_APP.LeaveDay even in tables whose codes are sized from LV_ENTITLE, so
// entitled, taken and balance days share one scale.
void WorkLeaveDays(TWorkTableDef& t, const char* name, const IDBConnectionPtr& c)
{
    WorkDecimal(t, name, c, "LV_APP", "LeaveDay");
}

// The widest code of the company's tables: every list's codes fit.
int WorkWidestCode(const IDBConnectionPtr& c)
{
    // Starting at 1 gives a usable length even when no row of the query qualifies.
    int widest = 1;
    // Reads Firebird's system tables. TRIM removes the blank padding of the relation name, without
    // which FindTable would be given the padded text. The length is in characters, not bytes, as a
    // column declaration expects. Tables that the payroll schema does not know are skipped, so a
    // foreign table with a very wide code has no effect: known widths 10 and 20 beside an unknown
    // 80 give 20.
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                                            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                            "WHERE RF.RDB$FIELD_NAME = 'CODE' AND F.RDB$FIELD_TYPE IN (14, 37)"));
         !ds->Eof(); ds->Next())
        if (TPayrollSchema::Schema().FindTable(ds->Field(0)->AsString()))
            widest = std::max(widest, ds->Field(1)->AsInteger());
    return widest;
}

} // namespace

// Returns the same object the constants below are given, not a copy, so the reference stays valid
// until static objects are destroyed at exit.
const TWorkTableList& PayrollWorkTables()
{
    return PayrollWorkList();
}

namespace PayrollWork {

// A run takes a key table for each list that names codes, and a nested run
// for its own lists: a payslip with the lists of its nested loans (every one
// of theirs) and leave.
const TWorkTableKind CodeKeys { PayrollWorkList(), "KEYS_CODE", "Code",
    [](TWorkTableDef& t, const IDBConnectionPtr& c) { t.AddString(QStringLiteral("Code"), WorkWidestCode(c), true).SetPrimaryKey({ QStringLiteral("Code") }); },
    16 };

const TWorkTableKind RunKeys { PayrollWorkList(), "KEYS_PRKEY", "PRKey",
    [](TWorkTableDef& t, const IDBConnectionPtr&) { t.AddInt64(QStringLiteral("PRKey"), true).SetPrimaryKey({ QStringLiteral("PRKey") }); } };

const TWorkTableKind AutoKeys { PayrollWorkList(), "KEYS_AUTOKEY", "AutoKey",
    [](TWorkTableDef& t, const IDBConnectionPtr&) { t.AddInt64(QStringLiteral("AutoKey"), true).SetPrimaryKey({ QStringLiteral("AutoKey") }); }, 3 };

const TWorkTableKind Employees { PayrollWorkList(), "EMPLOYEES",
    [](TWorkTableDef& t, const IDBConnectionPtr& c) {
        // Code is the only required text column here because it is the primary key: one row per
        // employee.
        WorkText(t, "Code", c, "HR_EMP", "Code", true);
        // Each name is used both for the work column and for its source in HR_EMP, so a name added
        // here must exist there, or the build throws.
        for (const char* column :
            { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Contrib", "NewIC", "Passport", "BankAccNo" })
            WorkText(t, column, c, "HR_EMP", column);
        t.AddDate(QStringLiteral("JoinDate")).AddDate(QStringLiteral("ResignDate")).AddInteger(QStringLiteral("ResignAttr"));
        t.SetPrimaryKey({ QStringLiteral("Code") });
    },
    4 };

// PRKey is required but gets an index, not a primary key, so this definition does not itself
// demand one row per run.
const TWorkTableKind Runs { PayrollWorkList(), "RUNS",
    [](TWorkTableDef& t, const IDBConnectionPtr&) {
        t.AddInt64(QStringLiteral("PRKey"), true).AddInteger(QStringLiteral("PayYear")).AddInteger(QStringLiteral("PRMonth"));
        t.SetIndex({ QStringLiteral("PRKey") });
    } };

namespace {
// Builds both pending tables so that their common columns cannot drift apart. The flag adds
// TaxCode and DeductionType in the middle and Arrear at the end: 16 columns with it, 13 without.
// PIType is therefore the 11th column in one table and the 9th in the other, so statements that
// serve both should name their columns.
void WorkPendingColumns(TWorkTableDef& t, const IDBConnectionPtr& c, bool taxColumns)
{
    // The keys of entry rows are BIGINT: an INTEGER column would lose every
    // row whose key passed 2^31.
    t.AddInt64(QStringLiteral("TransKey"), true);
    for (const char* column : { "Employee", "Project", "Job", "Task" })
        WorkText(t, column, c, "PT_TRANS", column, true);
    // The work column is called Code but holds a pay item code, hence the size of PT_TRANS.PICode
    // and not of an employee code.
    WorkText(t, "Code", c, "PT_TRANS", "PICode");
    WorkAmount(t, "Amount", c);
    t.AddInteger(QStringLiteral("ContribAttr"));
    if (taxColumns) {
        WorkText(t, "TaxCode", c, "PR_AL", "TaxCode");
        t.AddInteger(QStringLiteral("DeductionType"));
    }
    WorkText(t, "PIType", c, "PT_TRANS", "PIType", true);
    // Wages takes the type of PT_TRANS.Amount, not that of HR_EMP.Wages, which the SOCSO tables
    // below use.
    WorkAmount(t, "Wages", c);
    WorkText(t, "EE_EPFRate", c, "PR_CONTRIB", "EE_EPFRate");
    WorkText(t, "TaxCategory", c, "HR_EMP", "TaxCategory");
    t.AddInteger(QStringLiteral("PayYear"));
    if (taxColumns)
        t.AddInteger(QStringLiteral("Arrear"));
    // The column order matters: a search by Employee, or by Employee and PIType, can use this
    // index, while one by TransKey alone cannot seek on it.
    t.SetIndex({ QStringLiteral("Employee"), QStringLiteral("PIType"), QStringLiteral("TransKey") });
}
} // namespace

// Passes true, so this table has the three tax columns that PAY_PENDING_2008 lacks; a query
// reading TaxCode, DeductionType or Arrear works only on this one.
const TWorkTableKind PayRunPending { PayrollWorkList(), "PAY_PENDING", [](TWorkTableDef& t, const IDBConnectionPtr& c) { WorkPendingColumns(t, c, true); } };
const TWorkTableKind PayRunPending2008 { PayrollWorkList(), "PAY_PENDING_2008", [](TWorkTableDef& t, const IDBConnectionPtr& c) { WorkPendingColumns(t, c, false); } };

const TWorkTableKind AccountingEmployees { PayrollWorkList(), "ACCOUNTING_EMP", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "HR_EMP", "Code", true);
    WorkText(t, "Name", c, "HR_EMP", "Name");
    // Adds a pair of columns per grouping, a code and its description: Branch is followed by
    // BranchDesc, Department by DepartmentDesc.
    for (const char* column : { "Branch", "Department", "HRGroup", "Category" }) {
        WorkText(t, column, c, "HR_EMP", column);
        // The name is put together at run time as a QString, so AddString is called directly with
        // the same floor of 1; WorkText takes only a plain character name.
        t.AddString(QLatin1String(column) + QStringLiteral("Desc"), std::max(1, WorkColumnOf(c, "HR_BRANCH", "Description").Size));
    }
    WorkText(t, "Contrib", c, "HR_EMP", "Contrib");
    t.SetIndex({ QStringLiteral("Code") });
} };

// PIType and PIType_New have the same source and so the same length, which lets a row hold an item
// type beside its replacement without cutting either.
const TWorkTableKind AccountingItemTypes { PayrollWorkList(), "ACCOUNTING_TYPES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    t.AddInteger(QStringLiteral("PISeq"));
    WorkText(t, "PIType", c, "PT_TRANS", "PIType");
    WorkText(t, "PIType_New", c, "PT_TRANS", "PIType");
    WorkText(t, "Description", c, "PT_WA", "Description");
    t.AddInteger(QStringLiteral("EmployeeTrans")).AddInteger(QStringLiteral("Sign"));
    t.SetIndex({ QStringLiteral("PIType") });
} };

// The index starts with PRKey, so the lines of one run can be found together and then narrowed to
// an employee. Only PRKey is required; the other columns may stay null.
const TWorkTableKind CreditBankLines { PayrollWorkList(), "CREDIT_BANK_LINES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    t.AddInt64(QStringLiteral("PRKey"), true);
    WorkText(t, "Employee", c, "PT_TRANS", "Employee");
    WorkAmount(t, "Amount", c);
    for (const char* column : { "Project", "Job", "Task" })
        WorkText(t, column, c, "PT_TRANS", column);
    WorkText(t, "PaymentMethod", c, "PR_PM", "Code");
    t.SetIndex({ QStringLiteral("PRKey"), QStringLiteral("Employee") });
} };

// TransKey is 64-bit like PRKey, as in the pending tables, so large entry keys fit. It is not part
// of the index.
const TWorkTableKind LevyLines { PayrollWorkList(), "LEVY_LINES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    t.AddInt64(QStringLiteral("PRKey"), true).AddInt64(QStringLiteral("TransKey"));
    for (const char* column : { "Employee", "PIType", "PICode", "Project", "Job", "Task" })
        WorkText(t, column, c, "PT_TRANS", column);
    WorkAmount(t, "Amount", c);
    t.AddInteger(QStringLiteral("ContribAttr"));
    t.SetIndex({ QStringLiteral("PRKey"), QStringLiteral("Employee") });
} };

// A column for every pay item type: the report writes those it sums.
const TWorkTableKind ContribDetail { PayrollWorkList(), "CONTRIB_DETAIL", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "PT_TRANS", "Employee", true);
    t.AddInteger(QStringLiteral("ContribAttr"), true);
    // The columns follow the schema's list, so a new pay item type widens this table without a
    // change here. Each type name becomes a column name, so it must be Latin-1 and differ from
    // Employee and ContribAttr. The temporary byte array behind constData lives until the call
    // ends, which is long enough for WorkAmount to build its own string.
    for (const QString& type : TPayrollSchema::PayItemTypes())
        WorkAmount(t, type.toLatin1().constData(), c);
    t.SetIndex({ QStringLiteral("Employee"), QStringLiteral("ContribAttr") });
} };

// The category is sized from PT_INFO, the per-run source, whereas the pending tables size theirs
// from HR_EMP.
const TWorkTableKind TaxCategories { PayrollWorkList(), "TAX_CATEGORIES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    t.AddInt64(QStringLiteral("PRKey")).AddInteger(QStringLiteral("PayMonth"));
    WorkText(t, "Employee", c, "PT_INFO", "Employee");
    WorkText(t, "TaxCategory", c, "PT_INFO", "TaxCategory");
    t.SetIndex({ QStringLiteral("PRKey"), QStringLiteral("Employee") });
} };

const TWorkTableKind YearlyItemTypes { PayrollWorkList(), "YEARLY_ITEM_TYPES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "PIType", c, "PT_TRANS", "PIType");
    // Description has a fixed 60 characters, unlike the one in YearlyItemCodes, which follows
    // PT_WA; longer text will not fit.
    t.AddString(QStringLiteral("Description"), 60).AddInteger(QStringLiteral("PIGroup")).AddInteger(QStringLiteral("PISeq"));
    t.SetIndex({ QStringLiteral("PIType") });
} };

const TWorkTableKind YearlyItemCodes { PayrollWorkList(), "YEARLY_ITEM_CODES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "PIType", c, "PT_TRANS", "PIType");
    WorkText(t, "PICode", c, "PT_TRANS", "PICode");
    WorkText(t, "Description", c, "PT_WA", "Description");
    t.SetIndex({ QStringLiteral("PIType"), QStringLiteral("PICode") });
} };

const TWorkTableKind SOCSOFormEmployees { PayrollWorkList(), "SOCSO_FORM_EMP", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "HR_EMP", "Code", true);
    WorkText(t, "WagesType", c, "HR_EMP", "WagesType");
    WorkDecimal(t, "Wages", c, "HR_EMP", "Wages");
    t.SetPrimaryKey({ QStringLiteral("Code") });
} };

// The primary key allows one amount per employee, so several wage entries have to be summed before
// they are stored.
const TWorkTableKind SOCSOFormWages { PayrollWorkList(), "SOCSO_FORM_WAGES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "HR_EMP", "Code", true);
    WorkDecimal(t, "Amount", c, "HR_EMP", "Wages");
    t.SetPrimaryKey({ QStringLiteral("Code") });
} };

const TWorkTableKind SOCSOFormAllowances { PayrollWorkList(), "SOCSO_FORM_ALLOWANCES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "HR_EMP_AL", "Code", true);
    WorkDecimal(t, "Rate", c, "HR_EMP_AL", "Rate");
    WorkDecimal(t, "WorkUnit", c, "HR_EMP_AL", "WorkUnit");
    // An index instead of a primary key lets an employee have several allowance rows.
    t.SetIndex({ QStringLiteral("Code") });
} };

// The boxes of every form (their codes up to 20 characters).
const TWorkTableKind TaxFormBoxes { PayrollWorkList(), "TAX_FORM_BOXES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "PT_TRANS", "Employee");
    // Each box is a row, not a column: an employee with five boxes takes five rows that differ in
    // Col, so a new box needs no new column as long as its code fits.
    t.AddString(QStringLiteral("Col"), 20);
    WorkAmount(t, "Amount", c);
    t.SetIndex({ QStringLiteral("Employee") });
} };

const TWorkTableKind TaxFormArrears { PayrollWorkList(), "TAX_FORM_ARREARS", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "PT_TRANS", "Employee");
    // PIType is a fixed 20 characters here, not the length of PT_TRANS.PIType as in most tables
    // above.
    t.AddInteger(QStringLiteral("PayYear")).AddString(QStringLiteral("PIType"), 20);
    for (const char* column : { "Amount", "EPFAmount", "PCBAmount" })
        WorkAmount(t, column, c);
} };

const TWorkTableKind CP39APCB { PayrollWorkList(), "CP39A_PCB", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "PT_TRANS", "Employee", true);
    WorkAmount(t, "Amount", c);
} };

// The connection goes unused because no size is copied. As the primary key, a month can be stored
// only once.
const TWorkTableKind CP8Months { PayrollWorkList(), "CP8_MONTHS", [](TWorkTableDef& t, const IDBConnectionPtr&) {
    t.AddInteger(QStringLiteral("Mth"), true).SetPrimaryKey({ QStringLiteral("Mth") });
} };

const TWorkTableKind CP8Lines { PayrollWorkList(), "CP8_LINES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    // Col holds at most 2 characters here but 3 in CP8DetailLines, so a code made for that table
    // may not fit this one.
    t.AddInteger(QStringLiteral("Mth"), true).AddString(QStringLiteral("Col"), 2);
    WorkAmount(t, "Amount", c);
    t.SetIndex({ QStringLiteral("Mth"), QStringLiteral("Col") });
} };

const TWorkTableKind CP8DetailLines { PayrollWorkList(), "CP8_DETAIL_LINES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "PT_TRANS", "Employee", true);
    t.AddInteger(QStringLiteral("Seq"));
    WorkText(t, "PIType", c, "PT_TRANS", "PIType");
    t.AddString(QStringLiteral("Col"), 3);
    WorkAmount(t, "Amount", c);
    t.SetIndex({ QStringLiteral("Employee"), QStringLiteral("PIType") });
} };

const TWorkTableKind PCB2Lines { PayrollWorkList(), "PCB2_LINES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "PT_TRANS", "Employee", true);
    t.AddInteger(QStringLiteral("PayMonth")).AddString(QStringLiteral("Col"), 10);
    WorkAmount(t, "Amount", c);
    t.SetIndex({ QStringLiteral("Employee") });
} };

// Keeps only the PCB amount of an arrear, where TaxFormArrears also has Amount and EPFAmount.
const TWorkTableKind PCB2Arrears { PayrollWorkList(), "PCB2_ARREARS", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "PT_TRANS", "Employee", true);
    t.AddInteger(QStringLiteral("PayYear")).AddString(QStringLiteral("PIType"), 20);
    WorkAmount(t, "PCBAmount", c);
} };

const TWorkTableKind LoanSchedule { PayrollWorkList(), "LOAN_SCHEDULE", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    t.AddInt64(QStringLiteral("ParentKey"));
    WorkDecimal(t, "DR", c, "HR_LO_TRANS", "DR");
    WorkDecimal(t, "CR", c, "HR_LO_TRANS", "CR");
} };

const TWorkTableKind LoanLines { PayrollWorkList(), "LOAN_LINES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    t.AddInt64(QStringLiteral("ParentKey")).AddDate(QStringLiteral("TransDate"));
    // SCR and ACR both copy the type of HR_LO_TRANS.CR, and SDR and ADR that of DR, so the members
    // of a pair can be compared or subtracted without rounding.
    WorkDecimal(t, "SCR", c, "HR_LO_TRANS", "CR");
    WorkDecimal(t, "ACR", c, "HR_LO_TRANS", "CR");
    WorkDecimal(t, "SDR", c, "HR_LO_TRANS", "DR");
    WorkDecimal(t, "ADR", c, "HR_LO_TRANS", "DR");
    t.SetIndex({ QStringLiteral("ParentKey") });
} };

// With Code alone as the key, an employee has one date range; a second range must update the row,
// not add one.
const TWorkTableKind LeaveDates { PayrollWorkList(), "LEAVE_DATES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "HR_EMP", "Code", true);
    t.AddDate(QStringLiteral("DateFrom")).AddDate(QStringLiteral("DateTo"));
    t.SetPrimaryKey({ QStringLiteral("Code") });
} };

const TWorkTableKind LeaveDayTypes { PayrollWorkList(), "LEAVE_DAY_TYPES", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "LV_APP", "Code", true);
    // DayType is part of the key and so required: leave of two day types makes two rows for the
    // employee.
    t.AddString(QStringLiteral("DayType"), 1, true);
    WorkLeaveDays(t, "Days", c);
    t.SetPrimaryKey({ QStringLiteral("Code"), QStringLiteral("DayType") });
} };

const TWorkTableKind LeaveApplications { PayrollWorkList(), "LEAVE_APPS", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "LV_APP", "Code", true);
    // The column is named LeaveCode but takes its size from LV_APP.LeaveType; joins to
    // LeaveSummary must pair LeaveCode with LeaveType.
    WorkText(t, "LeaveCode", c, "LV_APP", "LeaveType", true);
    WorkLeaveDays(t, "Days", c);
    t.SetPrimaryKey({ QStringLiteral("Code"), QStringLiteral("LeaveCode") });
} };

const TWorkTableKind LeaveSummary { PayrollWorkList(), "LEAVE_SUMMARY", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Code", c, "LV_APP", "Code", true);
    WorkText(t, "LeaveType", c, "LV_APP", "LeaveType", true);
    for (const char* column : { "Entitle", "BFDays", "Taken", "Balance" })
        WorkLeaveDays(t, column, c);
    t.SetPrimaryKey({ QStringLiteral("Code"), QStringLiteral("LeaveType") });
} };

// An employee's leave of a type: the balance's three tables (the types, the
// entitlements, the applications), each writing its own days.
const TWorkTableKind LeaveBalances { PayrollWorkList(), "LEAVE_BALANCES",
    [](TWorkTableDef& t, const IDBConnectionPtr& c) {
        WorkText(t, "Code", c, "LV_ENTITLE", "Code", true);
        WorkText(t, "LeaveType", c, "LV_ENTITLE", "LeaveType", true);
        // Only the key columns are required, so a row can be written with some of these day counts
        // still null; sums across them must allow for that.
        for (const char* column : { "BFDays", "Days", "YTD", "Taken" })
            WorkLeaveDays(t, column, c);
        t.SetPrimaryKey({ QStringLiteral("Code"), QStringLiteral("LeaveType") });
    },
    3 };

const TWorkTableKind TACalendar { PayrollWorkList(), "TA_CALENDAR", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "TA_CALENDAR", "Employee", true);
    // These are plain 64-bit integers and not copies of a source type, so a fraction of a day
    // cannot be kept in them.
    for (const char* column : { "ExpectedWorkDay", "ExpectedRestDay", "ExpectedPublicHoliday", "ExpectedWorkDuration" })
        t.AddInt64(QLatin1String(column));
    t.SetPrimaryKey({ QStringLiteral("Employee") });
} };

const TWorkTableKind TADayOvertime { PayrollWorkList(), "TA_DAY_OT", [](TWorkTableDef& t, const IDBConnectionPtr& c) {
    WorkText(t, "Employee", c, "TA_TRANS", "Employee", true);
    t.AddDate(QStringLiteral("TransDate"), true).AddInt64(QStringLiteral("TotalOT")).AddInt64(QStringLiteral("TotalBreakTime"));
    // One row per employee and day: overtime from several entries of the same day has to be added
    // up first.
    t.SetPrimaryKey({ QStringLiteral("Employee"), QStringLiteral("TransDate") });
} };

} // namespace PayrollWork
