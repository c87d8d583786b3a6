/*
 * Builds a description of the payroll company's database once per program run: its tables and
 * columns, indexes, views and number series. Small helpers turn a name and a few numbers into
 * columns and columns into tables; wrappers then mark the tables that hold an employee's rows or
 * the lines of his master row. Schema() drives this on first use: tables first, then indexes, and
 * last the views and number series, which are partly computed from the finished tables. The other
 * methods hand out fixed lists of names. Two of them feed the schema while it is being built, so
 * they must not call Schema() themselves.
 */
#include "Payroll.Schema.h"

// Conventions of the schema: one-column primary keys and no other constraint
// (references between rows are codes, kept consistent by the program); text in
// UTF8; money DECIMAL(18,2); rates, work units and leave days DECIMAL(18,8);
// booleans SMALLINT 0 or 1; binary BLOBs; GUIDs CHAR(38); RowVer the row
// version the cloud exchange compares.

namespace {

// Stands as the last argument of a column helper, after any length or scale, in place of a bare
// true. A bool turns into an int and an int into a bool without complaint, so the place matters:
// VarChar("Code", NotNull) would compile and mean a nullable column of length 1, and
// BigInt("AutoKey", 20) a required one.
constexpr bool NotNull = true;
// The third argument of Index(), before the column list. The database then refuses a second row
// with the same values in all the listed columns together, not in each of them alone: PR_FR_DTL
// may hold one Code with Seq 1 and again with Seq 2, but not with Seq 1 twice.
constexpr bool Unique = true;
// For an index that serves searches and sets no rule, such as PT_AL by TransDate: many
// transactions fall on one day, and uniqueness there would refuse ordinary rows.
constexpr bool NotUnique = false;

// The one place where name, type and null rule are set; the typed helpers below all come through
// here, and those with a size add it afterwards. What is not set here, such as length, precision
// and Utf8, keeps the default of TSchemaColumn, so a type that needs a size has to be made by its
// own helper and not by Column() alone.
TSchemaColumn Column(const char* name, TSchemaType type, bool notNull)
{
    TSchemaColumn c;
    // Literals are read as Latin-1, one byte to one character, which suits the plain ASCII names
    // used below. The case written there is the spelling that is kept: PayrollSchemaColumnName
    // finds a column whatever case it is asked in, and answers with this string.
    c.Name = QString::fromLatin1(name);
    // Generators() looks at this type again to decide whether a table gets a number series, so
    // changing the type of a primary key changes more than the column.
    c.Type = type;
    // True forbids null and nothing more: a zero, or a code that no master table knows, still
    // passes, since the schema describes no ranges and no references.
    c.NotNull = notNull;
    return c;
}

// notNull defaults to false in this and the following helpers, so a column is nullable unless its
// declaration says otherwise. That holds for flags too: IsActive and IsDefault may be null, so a
// reader meets three cases, 1, 0 and no value. AutoPost, on the other hand, is required wherever
// it occurs.
TSchemaColumn SmallInt(const char* name, bool notNull = false) { return Column(name, TSchemaType::SmallInt, notNull); }
// Used for years, months, sequence numbers, attribute values, durations and RowVer. A primary key
// made with this helper would get no number series, because Generators() accepts a BigInt key and
// no other.
TSchemaColumn Integer(const char* name, bool notNull = false) { return Column(name, TSchemaType::Integer, notNull); }
TSchemaColumn BigInt(const char* name, bool notNull = false) { return Column(name, TSchemaType::BigInt, notNull); }
// A day without a time of day. The pay-item transaction tables carry three of them, EntryDate,
// TransDate and PostDate, all required. It is TransDate that Indexes() covers for each of those
// tables, so a search by one of the other two dates has no index to lean on.
TSchemaColumn Date(const char* name, bool notNull = false) { return Column(name, TSchemaType::Date, notNull); }
// A time of day without a date, used for TA_SESSION.WorkStart alone: a session is a pattern for
// many days. TA_CALENDAR.WorkStart has the same name but is a TimeStamp, as it belongs to one
// employee's one day, so a value taken from the session needs the date added before it fits there.
TSchemaColumn Time(const char* name, bool notNull = false) { return Column(name, TSchemaType::Time, notNull); }
// Date and time together, which lets an end lie on the day after its start. A session from 22:00
// to 06:00 can have a WorkEnd dated one day later than its WorkStart; with two times of day the
// end would seem to come before the start. None of these columns is declared NotNull, so a missing
// clock time is null.
TSchemaColumn TimeStamp(const char* name, bool notNull = false) { return Column(name, TSchemaType::TimeStamp, notNull); }
// Binary content without a declared length, such as attachments, pictures, scripts and stored
// layouts. No call below passes NotNull, so a reader has to expect null as well as data.
TSchemaColumn Blob(const char* name, bool notNull = false) { return Column(name, TSchemaType::Blob, notNull); }

// precision counts all digits and scale those after the point: 18, 2 leaves 16 before the point,
// 10, 6 leaves four for a latitude or longitude, and 6, 1 leaves five for a child's Rate. Neither
// has a default, and their order matters, since swapped numbers would compile just as well.
TSchemaColumn Decimal(const char* name, int precision, int scale, bool notNull = false)
{
    TSchemaColumn c = Column(name, TSchemaType::Decimal, notNull);
    // Sizes differ between columns of like names, so look at the column itself before rounding for
    // it. HR_EMP.Wages has a scale of 4 where PT_BO.Wages has 2, and PT_OT.Rate has 8 where
    // PT_EP.Rate has 2: a rate of 0.12345678 fits the first of these two whole and keeps only two
    // decimals in the second.
    c.Precision = precision;
    c.Scale = scale;
    return c;
}

// A code must have the same length wherever it is stored. An employee's code is 30 long in HR_EMP
// and in each table that holds it as Employee or Code; a project, job or task is 20 throughout.
// Widening one of them means widening them all, or a long code could be entered in the master
// table and then refused in a transaction.
TSchemaColumn VarChar(const char* name, int length, bool notNull = false)
{
    TSchemaColumn c = Column(name, TSchemaType::VarChar, notNull);
    // Equal names do not promise equal lengths: Ref1 is 20 in PT_AD but 80 in PT_CL, and ObjectID
    // is 40 in SY_USER_RIGHT but 200 in SY_USER_DF. Code that tests or cuts a text needs the
    // length of the very column it writes to.
    c.Length = length;
    return c;
}

// For text of one fixed width: GUIDs in braces, which take 32 digits, four hyphens and two braces,
// 38 in all; two-letter pay-item types; one-letter marks. SQL pads a shorter value with blanks to
// the full width, so values that vary in length belong in a VarChar.
TSchemaColumn Char(const char* name, int length, bool notNull = false)
{
    TSchemaColumn c = Column(name, TSchemaType::Char, notNull);
    // Here the length is the width itself and not an upper limit. PT_EP and PT_SO declare Code
    // this way with 2 characters, while the Code columns of the other tables are VarChar of 20 or
    // 30, so one treatment does not suit every column called Code.
    c.Length = length;
    return c;
}

// A text column that takes the database's default character set.
TSchemaColumn DefaultCharSet(TSchemaColumn c)
{
    // Changes this one flag of a finished column, so type, length and null rule stay as the inner
    // call set them. The map key column of SY_PROFILE is the only one wrapped in it; the other
    // text columns leave Utf8 as TSchemaColumn sets it.
    c.Utf8 = false;
    return c;
}

// key has to repeat the name of one of the columns, and nothing here checks that. Generators()
// looks the column up by it, and a name that finds nothing leaves the table without a number
// series and raises no error. The order of the columns is kept too, and Views() lists the
// profile's columns in it.
TSchemaTable Table(const char* name, const char* key, std::vector<TSchemaColumn> columns)
{
    TSchemaTable t;
    // The spelling is kept as written, in mixed case for a few tables such as PT_Process and
    // HR_Job. Generators() turns it into capitals for the series, while Indexes() and Views()
    // repeat it letter for letter, so a renamed table has to be followed up there.
    t.Name = QString::fromLatin1(name);
    // One column, not a list. Where several columns together tell rows apart, the table still has
    // a key of its own and Indexes() adds a unique index over them: LV_ENTITLE is keyed by
    // TransNo, and its unique index covers EntitleYear, Code and LeaveType.
    t.PrimaryKey = QString::fromLatin1(key);
    // The vector came in by value and belongs to this call, so it can be moved; a plain assignment
    // would copy the columns of each table once more.
    t.Columns = std::move(columns);
    return t;
}

// The table's rows are an employee's, the column holding his code.
TSchemaTable EmployeeRows(const char* column, TSchemaTable t)
{
    // Sets the mark without checking that t has such a column. The name differs by table: the PT_
    // and TA_ tables marked here call it Employee, while HR_EMP and its detail tables, HR_LO,
    // LV_APP and LV_ENTITLE call it Code. An employee's own row in HR_EMP thus counts among his
    // rows. A table whose Code means something else, such as HR_BRANCH, must not be wrapped.
    t.EmployeeColumn = QString::fromLatin1(column);
    // Taking and returning the table by value lets the wrapper stand directly round Table() in the
    // list below. Returning the parameter moves it out, so the columns are not copied.
    return t;
}

// The table's rows are lines of a row of the master, an employee's, whose
// key the link column holds.
TSchemaTable LinesOf(const char* master, const char* link, TSchemaTable t)
{
    // HR_LO_SCHEDULE and HR_LO_TRANS hold no employee code, so whose they are is found in two
    // steps: a line with ParentKey 7 belongs to the loan with AutoKey 7, and Code in that HR_LO
    // row names the employee. The master therefore has to be a table that is itself marked by
    // EmployeeRows.
    t.MasterTable = QString::fromLatin1(master);
    // A column of the line table, matched with the master's primary key. SY_DOCNO_DTL and
    // SY_OPTION_DTL have a ParentKey as well, but their masters are not an employee's, so they
    // carry no such mark.
    t.MasterLink = QString::fromLatin1(link);
    return t;
}

// Describes an index without looking up its table or columns, so a misspelled name goes unnoticed
// here. Write the table as Tables() spells it: PR_Contrib, PT_Info and HR_Job stay in mixed case,
// although the index names are in capitals. The columns come last so that the braces can hold one
// name or several.
TSchemaIndex Index(const char* name, const char* table, bool unique, std::initializer_list<const char*> columns)
{
    TSchemaIndex i;
    // The index needs a name of its own because a table can have several: PT_CL has two and
    // PT_TRANS three, told apart by the number at the end.
    i.Name = QString::fromLatin1(name);
    i.Table = QString::fromLatin1(table);
    i.Unique = unique;
    // The order given is kept, and it matters to a search. An index on PRKey and Employee helps to
    // find the rows of one run, or of one employee in that run, but is of little use for finding
    // one employee's rows across all runs.
    for (const char* c : columns)
        i.Columns << QString::fromLatin1(c);
    return i;
}

// Makes the whole list anew when called, which Schema() does once. The order is kept in the schema
// and also sets the order of the number series. A detail table may come before its master, as
// PR_FR_DTL does before PR_FR: no foreign keys are described, so no table needs another to exist
// first.
std::vector<TSchemaTable> Tables()
{
    // Several places lean on this list by name alone. Indexes() repeats table and column names,
    // the selects of V_PT_CL and V_LV_APP name their columns one by one, and the employee lists
    // further down hold names as plain strings. None of them is compared with the list, so a
    // rename has to be carried to each by hand. Just V_SY_PROFILE and the number series of the
    // tables follow by themselves, as they are computed from it.
    return {
        // Allowance codes.
        Table("PR_AL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Integer("AllowanceType"),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Decimal("Rate", 18, 8),
                Integer("ContribAttr"),
                VarChar("TaxCode", 20),
                Integer("RowVer"),
            }),
        // Claim codes.
        Table("PR_CL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Decimal("YearlyLimit", 18, 2),
                Decimal("MonthlyLimit", 18, 2),
                Integer("RowVer"),
            }),
        // Commission codes.
        Table("PR_CO", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Decimal("Rate", 18, 8),
                Integer("ContribAttr"),
                Integer("RowVer"),
            }),
        // Contribution setups: how statutory contributions apply to an employee who is assigned the code.
        Table("PR_Contrib", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("BO_Contrib"),
                Integer("DT_Contrib"),
                Integer("PL_Contrib"),
                Integer("UL_Contrib"),
                VarChar("EE_EPFRate", 10),
                VarChar("ER_EPFRate", 10),
                SmallInt("STD2009", NotNull),
                Decimal("WorkingDayPerMonth", 18, 2),
                Decimal("WorkingHourPerDay", 18, 2),
                SmallInt("WagesAsOTContrib"),
                Integer("Attr"),
                Integer("RowVer"),
            }),
        // Deduction codes.
        Table("PR_DE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Integer("DeductionType"),
                Integer("DeductionAttr"),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Decimal("Rate", 18, 8),
                Integer("ContribAttr"),
                Integer("RowVer"),
            }),
        // The pay periods of a frequency within one month; one row per sequence.
        Table("PR_FR_DTL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                Integer("Seq", NotNull),
                Integer("DayFrom"),
                Integer("DayTo"),
                Decimal("UTDContrib", 18, 2),
                SmallInt("CalcEPF"),
                SmallInt("CalcSOCSO"),
                SmallInt("CalcPCB"),
                SmallInt("CalcEIS"),
                SmallInt("CalcAllowance"),
                SmallInt("CalcDeduction"),
                SmallInt("CalcTaxBenefit"),
                Integer("RowVer"),
            }),
        // Pay frequencies, master of PR_FR_DTL.
        Table("PR_FR", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("RowVer"),
            }),
        // Overtime codes.
        Table("PR_OT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("ContribAttr"),
                Decimal("Rate", 18, 8),
                Char("UnitType", 1),
                Char("PayRate", 38),
                Integer("RowVer"),
            }),
        // Payment methods: cash, cheque, bank transfer and the paying bank account.
        Table("PR_PM", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                SmallInt("PayType", NotNull),
                VarChar("Bank", 6),
                VarChar("BankAccNo", 30),
                Decimal("BankCharge", 18, 2),
                VarChar("NextChequeNumber", 6),
                Char("NetPay", 38),
                VarChar("Branch", 100),
                VarChar("Address1", 60),
                VarChar("Address2", 60),
                VarChar("Address3", 60),
                VarChar("Address4", 60),
                VarChar("ContactPerson", 100),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                VarChar("Phone1", 200),
                VarChar("Phone2", 200),
                VarChar("Fax1", 200),
                Integer("RowVer"),
            }),
        // Advances: pay-outs and deductions of advances; pending until picked up by a pay run.
        EmployeeRows("Employee", Table("PT_AD", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("Amount", 18, 2),
                Integer("Sign"),
                BigInt("GroupNo"),
                Integer("RowVer"),
            })),
        // Allowance transactions.
        EmployeeRows("Employee", Table("PT_AL", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Integer("AllowanceType"),
                Decimal("WorkUnit", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                Decimal("Rate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                VarChar("TaxCode", 20),
                Integer("RowVer"),
            })),
        // Bonus transactions.
        EmployeeRows("Employee", Table("PT_BO", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Description", 160),
                Integer("PayYear"),
                SmallInt("Arrear"),
                VarChar("TaxCategory", 10),
                VarChar("EE_EPFRate", 10),
                Decimal("Wages", 18, 2),
                Decimal("Rate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // CP38 tax instalments deducted on the tax authority's order.
        EmployeeRows("Employee", Table("PT_TP", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("Amount", 18, 2),
                Integer("RowVer"),
            })),
        // Claim transactions, also received from the cloud service.
        EmployeeRows("Employee", Table("PT_CL", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 80),
                VarChar("Ref2", 80),
                Decimal("Amount", 18, 2),
                Blob("Note"),
                Blob("Attachments"),
                BigInt("Cloud_AutoKey"),
                Integer("RowVer"),
            })),
        // Commission transactions.
        EmployeeRows("Employee", Table("PT_CO", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("WorkUnit", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                Decimal("Rate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // Compensation transactions, pay-item type CP.
        EmployeeRows("Employee", Table("PT_CP", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // Deduction transactions.
        EmployeeRows("Employee", Table("PT_DE", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Integer("DeductionType"),
                Integer("DeductionAttr"),
                Decimal("WorkUnit", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                Decimal("Rate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // Director-fee transactions.
        EmployeeRows("Employee", Table("PT_DT", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Description", 160),
                Integer("PayYear"),
                SmallInt("Arrear"),
                VarChar("TaxCategory", 10),
                VarChar("EE_EPFRate", 10),
                Decimal("Wages", 18, 2),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // EA form data of one employee and year.
        EmployeeRows("Employee", Table("PT_EA", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Integer("EAYear", NotNull),
                VarChar("Employee", 30, NotNull),
                Blob("EAInfo"),
                Integer("RowVer"),
            })),
        // EC form data of one employee and year.
        EmployeeRows("Employee", Table("PT_EC", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Integer("ECYear", NotNull),
                VarChar("Employee", 30, NotNull),
                Blob("ECInfo"),
                Integer("RowVer"),
            })),
        // EPF amounts as transactions: employee EE, employer ER.
        EmployeeRows("Employee", Table("PT_EP", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                Char("Code", 2, NotNull),
                VarChar("Description", 160),
                Decimal("Rate", 18, 2),
                Decimal("Amount", 18, 2),
                Integer("RowVer"),
            })),
        // HRDF levy rate and state per pay month.
        Table("PT_HRDF", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Integer("PayMonth", NotNull),
                Integer("PayYear", NotNull),
                Decimal("Rate", 18, 2),
                Integer("Status"),
                Integer("RowVer"),
            }),
        // Children counted for tax relief in one pay run for one employee.
        EmployeeRows("Employee", Table("PT_INFO_CHILD", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("PRKey", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                BigInt("RefKey", NotNull),
                VarChar("TaxCode", 20),
                Decimal("Rate", 6, 1),
                Integer("RowVer"),
            })),
        // Per pay run and employee: the statutory settings in force when the run was made.
        EmployeeRows("Employee", Table("PT_Info", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("PRKey", NotNull),
                VarChar("Employee", 30, NotNull),
                Date("JoinDate"),
                VarChar("DF_EE_EPFRate", 10),
                VarChar("DF_ER_EPFRate", 10),
                VarChar("EE_EPFRate", 10),
                VarChar("ER_EPFRate", 10),
                Integer("SOCSOType"),
                VarChar("SOCSOStatus", 1),
                SmallInt("STD2009"),
                VarChar("TaxCategory", 10),
                SmallInt("TaxResident"),
                Decimal("RE_Normal_EPF", 18, 2),
                Decimal("RE_Normal_PCB", 18, 2),
                Integer("EISType"),
                Integer("EISCategory"),
                VarChar("PaymentMethod", 20, NotNull),
                SmallInt("PayType", NotNull),
                Date("ChequeDate"),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Integer("StateSet"),
                Integer("RowVer"),
            })),
        // Loan repayments.
        EmployeeRows("Employee", Table("PT_LO", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("Amount", 18, 2),
                BigInt("HR_LO_TransNo"),
                Integer("RowVer"),
            })),
        // Overtime transactions.
        EmployeeRows("Employee", Table("PT_OT", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Decimal("WorkUnit", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                Char("UnitType", 1),
                Decimal("Rate", 18, 8),
                Decimal("PayRate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                BigInt("SourceKey"),
                Integer("RowVer"),
            })),
        // PCB amounts as transactions.
        EmployeeRows("Employee", Table("PT_PC", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Description", 160),
                VarChar("TaxCategory", 10),
                Decimal("Amount", 18, 2),
                Integer("RowVer"),
            })),
        // Paid-leave transactions.
        EmployeeRows("Employee", Table("PT_PL", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Decimal("LeaveDay", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                Decimal("Rate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // Pay runs: one row per processed payroll.
        Table("PT_Process", "PRKey",
            {
                BigInt("PRKey", NotNull),
                Date("ProcDate", NotNull),
                VarChar("Description1", 160),
                VarChar("Description2", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                VarChar("Frequency", 20),
                Integer("FreqSeq"),
                Date("DateFrom"),
                Date("DateTo"),
                Integer("CutOffDay"),
                Integer("PayMonth", NotNull),
                Integer("PayYear", NotNull),
                Decimal("UTDContrib", 18, 2),
                Integer("ContribAttr"),
                Integer("ContribAttrEx"),
                SmallInt("IsMonthEnd"),
                VarChar("UserName", 20),
                Integer("Attr"),
                Integer("RowVer"),
            }),
        // SOCSO amounts as transactions: employee SE, employer SR.
        EmployeeRows("Employee", Table("PT_SO", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                Char("Code", 2, NotNull),
                VarChar("Description", 160),
                Integer("SOCSOType"),
                Decimal("Amount", 18, 2),
                Integer("RowVer"),
            })),
        // Tax-benefit transactions.
        EmployeeRows("Employee", Table("PT_TB", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // Tax-deduction transactions.
        EmployeeRows("Employee", Table("PT_TD", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("Amount", 18, 2),
                Integer("DeductionAttr"),
                Integer("Attr"),
                Integer("RowVer"),
            })),
        // Opening balances of an employee for a pay year, by pay-item type.
        EmployeeRows("Employee", Table("PT_TRANS_OB", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Integer("PayYear", NotNull),
                VarChar("Employee", 30, NotNull),
                Char("PIType", 2, NotNull),
                VarChar("PICode", 20),
                Decimal("Amount", 18, 2),
                Integer("RowVer"),
            })),
        // Pay-run result lines: every item of every employee in every pay run.
        EmployeeRows("Employee", Table("PT_TRANS", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("PRKey", NotNull),
                BigInt("TransKey", NotNull),
                Char("PIType", 2, NotNull),
                VarChar("PICode", 20),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // Unpaid-leave transactions.
        EmployeeRows("Employee", Table("PT_UL", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Decimal("LeaveDay", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                Decimal("Rate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                BigInt("LeaveDocKey"),
                Integer("RowVer"),
            })),
        // Wages transactions.
        EmployeeRows("Employee", Table("PT_WA", "TransKey",
            {
                BigInt("TransKey", NotNull),
                Date("EntryDate", NotNull),
                Date("TransDate", NotNull),
                Date("PostDate", NotNull),
                SmallInt("AutoPost", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                Decimal("WorkUnit", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                VarChar("UOM", 10),
                Decimal("Rate", 18, 8),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Integer("RowVer"),
            })),
        // Receipts of monthly tax payments.
        Table("TAX_RECEIPT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Integer("PayYear", NotNull),
                Integer("PayMonth", NotNull),
                SmallInt("DocType"),
                VarChar("DocNo", 60),
                Date("DocDate"),
                Decimal("Amount", 18, 2),
                Integer("RowVer"),
            }),
        // Branches; also the geofence of clock-in by location.
        Table("HR_BRANCH", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Decimal("GeoLat", 10, 6),
                Decimal("GeoLong", 10, 6),
                Integer("Radius"),
                Integer("RowVer"),
            }),
        // Employee categories.
        Table("HR_CATEGORY", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Departments.
        Table("HR_DEPARTMENT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Fixed allowances of an employee.
        EmployeeRows("Code", Table("HR_EMP_AL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("PICode", 20, NotNull),
                VarChar("Description", 160),
                Integer("AllowanceType"),
                Decimal("WorkUnit", 18, 8),
                Decimal("Rate", 18, 8),
                Integer("ContribAttr"),
                VarChar("TaxCode", 20),
                Date("DateFrom"),
                Date("DateTo"),
                Integer("RowVer"),
            })),
        // Children of an employee, for tax relief.
        EmployeeRows("Code", Table("HR_EMP_CHILD", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("Name", 160),
                Date("DOB"),
                Decimal("Rate", 6, 1),
                VarChar("TaxCode", 20),
                Integer("RowVer"),
            })),
        // Claim limits of an employee.
        EmployeeRows("Code", Table("HR_EMP_CL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("PICode", 20, NotNull),
                VarChar("Description", 160),
                Decimal("YearlyLimit", 18, 2),
                Decimal("MonthlyLimit", 18, 2),
                Integer("RowVer"),
            })),
        // Fixed deductions of an employee.
        EmployeeRows("Code", Table("HR_EMP_DE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("PICode", 20, NotNull),
                VarChar("Description", 160),
                Integer("DeductionType"),
                Integer("DeductionAttr"),
                Decimal("WorkUnit", 18, 8),
                Decimal("Rate", 18, 8),
                Integer("ContribAttr"),
                Date("DateFrom"),
                Date("DateTo"),
                Integer("RowVer"),
            })),
        // Employment history entries.
        EmployeeRows("Code", Table("HR_EMP_HISTORY", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                Date("PostDate", NotNull),
                VarChar("HistoryType", 20, NotNull),
                VarChar("Description", 160),
                Integer("RowVer"),
            })),
        // Branches and departments that a manager employee manages.
        EmployeeRows("Code", Table("HR_EMP_MGR", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("Branch", 20),
                VarChar("Department", 20),
                Integer("RowVer"),
            })),
        // Fixed tax benefits of an employee.
        EmployeeRows("Code", Table("HR_EMP_TB", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("PICode", 20, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("Amount", 18, 2),
                Integer("ContribAttr"),
                Date("DateFrom"),
                Date("DateTo"),
                Integer("RowVer"),
            })),
        // Employees.
        EmployeeRows("Code", Table("HR_EMP", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("Name", 160),
                VarChar("Name2", 160),
                Char("Gender", 1, NotNull),
                Date("DOB"),
                VarChar("Address1", 60),
                VarChar("Address2", 60),
                VarChar("Address3", 60),
                VarChar("Address4", 60),
                VarChar("PostCode", 10),
                VarChar("City", 50),
                VarChar("State", 50),
                VarChar("Phone1", 200),
                VarChar("Phone2", 200),
                VarChar("Mobile", 200),
                VarChar("Email", 200),
                VarChar("NewIC", 20),
                VarChar("OldIC", 20),
                VarChar("Passport", 40),
                Date("PassportExpiryDate"),
                VarChar("ImmigrationNo", 40),
                Date("ImmigrationExpiryDate"),
                VarChar("PermitNo", 40),
                Date("PermitExpiryDate"),
                VarChar("Branch", 20, NotNull),
                VarChar("HRGroup", 20, NotNull),
                VarChar("Department", 20, NotNull),
                VarChar("Category", 20, NotNull),
                VarChar("Project", 20, NotNull),
                VarChar("Job", 20, NotNull),
                VarChar("Task", 20, NotNull),
                Char("Nationality", 2, NotNull),
                VarChar("Race", 20, NotNull),
                Char("Religion", 1, NotNull),
                VarChar("Calendar", 20, NotNull),
                SmallInt("IsManager"),
                SmallInt("IsTraveller"),
                SmallInt("MgrApproval"),
                SmallInt("MgrReview"),
                VarChar("JobTitle", 60),
                Date("JoinDate"),
                Date("ConfirmDate"),
                Date("ResignDate"),
                Integer("ResignAttr"),
                Char("MaritalStatus", 1),
                SmallInt("IsActive"),
                VarChar("WagesType", 20, NotNull),
                Decimal("Wages", 18, 4),
                Char("BonusWages", 38),
                VarChar("Contrib", 20, NotNull),
                VarChar("Frequency", 20, NotNull),
                VarChar("PaymentMethod", 20, NotNull),
                VarChar("Bank", 6),
                VarChar("BankAccNo", 30),
                VarChar("EPFNo", 20),
                Char("NK", 1),
                VarChar("Initial", 3),
                VarChar("SOCSONo", 20),
                Integer("SOCSOType"),
                Integer("EISType"),
                Integer("EISCategory"),
                VarChar("TaxCategory", 10),
                VarChar("TaxBranch", 40),
                VarChar("TaxNo", 20),
                SmallInt("Disabled"),
                SmallInt("TaxResident"),
                VarChar("EASerialNo", 20),
                Integer("Classification"),
                Date("RetirementDate"),
                Date("ContractExpiryDate"),
                VarChar("THNo", 20),
                VarChar("SpouseName", 160),
                VarChar("SpouseAddress1", 60),
                VarChar("SpouseAddress2", 60),
                VarChar("SpouseAddress3", 60),
                VarChar("SpouseAddress4", 60),
                VarChar("SpousePhone1", 200),
                VarChar("SpousePhone2", 200),
                VarChar("SpouseMobile", 200),
                VarChar("SpouseTaxBranch", 40),
                VarChar("SpouseTaxNo", 20),
                VarChar("SpouseICNo", 20),
                SmallInt("SpouseWorking"),
                SmallInt("SpouseDisabled"),
                VarChar("LeaveGroup", 20, NotNull),
                VarChar("WorkOT", 20, NotNull),
                Char("AttendanceReward", 38),
                Blob("Photo"),
                Blob("Note"),
                Blob("Attachments"),
                Integer("RowVer"),
            })),
        // Employee groups.
        Table("HR_GROUP", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Kinds of employment-history entries.
        Table("HR_HISTORY_TYPE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("RowVer"),
            }),
        // Jobs, the second level of cost analysis.
        Table("HR_Job", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Repayment schedule of a loan.
        LinesOf("HR_LO", "ParentKey", Table("HR_LO_SCHEDULE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("ParentKey", NotNull),
                Date("SchDate", NotNull),
                Decimal("Amount", 18, 2),
                SmallInt("IsPaid", NotNull),
                Integer("RowVer"),
            })),
        // Loan ledger: loan amount, interest and repayments.
        LinesOf("HR_LO", "ParentKey", Table("HR_LO_TRANS", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("ParentKey", NotNull),
                Date("TransDate", NotNull),
                Char("TransType", 2, NotNull),
                VarChar("Description", 160),
                VarChar("Ref1", 20),
                VarChar("Ref2", 20),
                Decimal("DR", 18, 2),
                Decimal("CR", 18, 2),
                BigInt("HR_LO_ScheduleNo"),
                BigInt("TransKey"),
                Integer("RowVer"),
            })),
        // Loans given to employees.
        EmployeeRows("Code", Table("HR_LO", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("DocNo", 40, NotNull),
                Date("DocDate", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("Description", 160),
                SmallInt("IsActive"),
                Integer("RowVer"),
            })),
        // Projects, the first level of cost analysis.
        Table("HR_PROJECT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Races.
        Table("HR_RACE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Tasks, the third level of cost analysis.
        Table("HR_TASK", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Wages types.
        Table("HR_WA", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                VarChar("UOM", 10),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("ContribAttr"),
                Blob("Attachments"),
                Integer("RowVer"),
            }),
        // Leave applications and taken leave.
        EmployeeRows("Code", Table("LV_APP", "DocKey",
            {
                BigInt("DocKey", NotNull),
                VarChar("Code", 30, NotNull),
                Date("LeaveDate"),
                Date("PostDate"),
                VarChar("Description", 160),
                VarChar("LeaveType", 20),
                Decimal("LeaveDay", 18, 8),
                Decimal("TimeInMinute", 18, 8),
                Blob("Attachments"),
                BigInt("SourceKey"),
                BigInt("Cloud_AutoKey"),
                Integer("RowVer"),
            })),
        // The special days of a calendar.
        Table("LV_CALENDAR_DAYS", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                Integer("DayType", NotNull),
                Date("CalDay", NotNull),
                VarChar("Description", 160),
                Integer("RowVer"),
            }),
        // Calendars of rest days and public holidays.
        Table("LV_CALENDAR", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("RowVer"),
            }),
        // Employees and years whose entitlement must be recalculated.
        EmployeeRows("Employee", Table("LV_ENTITLE_CALC", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Employee", 30, NotNull),
                Integer("EntitleYear", NotNull),
            })),
        // Leave entitlement of an employee, year and leave type.
        EmployeeRows("Code", Table("LV_ENTITLE", "TransNo",
            {
                BigInt("TransNo", NotNull),
                Integer("EntitleYear", NotNull),
                VarChar("Code", 30, NotNull),
                VarChar("LeaveType", 20, NotNull),
                Decimal("BFDays", 18, 8, NotNull),
                Decimal("Days", 18, 8, NotNull),
                Integer("RowVer"),
            })),
        // Per leave group and leave type: the four leave scripts.
        Table("LV_GROUP_DTL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("LeaveType", 20, NotNull),
                Char("GetEntitlePolicy", 38),
                Char("CalcEntitle", 38),
                Char("CalcBF", 38),
                Char("CalcAmount", 38),
                Integer("RowVer"),
            }),
        // Leave groups.
        Table("LV_GROUP", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("RowVer"),
            }),
        // Leave types.
        Table("LV_TYPE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                VarChar("Caption", 3),
                SmallInt("IsEntitle"),
                SmallInt("IsUnpaid"),
                SmallInt("IsBF"),
                Integer("Color"),
                Integer("RowVer"),
            }),
        // Work calendar of an employee: one row per employee and date.
        EmployeeRows("Employee", Table("TA_CALENDAR", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Date("CalDate"),
                TimeStamp("WorkStart"),
                TimeStamp("WorkEnd"),
                VarChar("Employee", 30, NotNull),
                Integer("DayType"),
                VarChar("Session", 20),
                Integer("WorkDuration"),
                VarChar("Description", 160),
                Integer("LateInBuffer"),
                Integer("EarlyOutBuffer"),
                TimeStamp("SessionIn1"),
                TimeStamp("SessionOut1"),
                TimeStamp("SessionIn2"),
                TimeStamp("SessionOut2"),
                TimeStamp("SessionIn3"),
                TimeStamp("SessionOut3"),
                TimeStamp("SessionIn4"),
                TimeStamp("SessionOut4"),
                SmallInt("LogClock"),
                SmallInt("LogPhoto"),
                SmallInt("LogGPS"),
                Integer("RowVer"),
            })),
        // Allowed clock-in location of an employee for a date.
        EmployeeRows("Employee", Table("TA_LOCATION", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Date("CalDate", NotNull),
                VarChar("Employee", 30, NotNull),
                VarChar("Description", 160),
                Decimal("GeoLat", 10, 6),
                Decimal("GeoLong", 10, 6),
                Integer("Radius"),
                Integer("RowVer"),
            })),
        // Clock-in/clock-out pairs.
        EmployeeRows("Employee", Table("TA_LOG_PAIR", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("CalKey", NotNull),
                BigInt("InKey"),
                BigInt("OutKey"),
                Date("TransDate"),
                VarChar("Employee", 30, NotNull),
                Integer("SessionInNo"),
                Integer("SessionOutNo"),
                TimeStamp("ExpectedInTime"),
                TimeStamp("ExpectedOutTime"),
                TimeStamp("ActualInTime"),
                TimeStamp("ActualOutTime"),
                TimeStamp("AdjInTime"),
                TimeStamp("AdjOutTime"),
                Integer("WorkDuration"),
                Integer("BreakTime"),
                Integer("DiffInTime"),
                Integer("DiffOutTime"),
                Integer("LocationStatus"),
                SmallInt("IsTraveller"),
                SmallInt("IsOT"),
                SmallInt("InByManager"),
                SmallInt("OutByManager"),
                Blob("AttachmentsIn"),
                Blob("AttachmentsOut"),
                VarChar("RemarkIn", 100),
                VarChar("RemarkOut", 100),
                SmallInt("IsPending"),
                Integer("RowVer"),
            })),
        // Overtime rules of a work-OT code, by day type and OT period.
        Table("TA_OT_DTL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                Integer("DayType", NotNull),
                Integer("OTPeriod", NotNull),
                VarChar("Session", 20),
                Integer("MinOT"),
                VarChar("OT1", 20),
                VarChar("OT2", 20),
                VarChar("OT3", 20),
                Char("OTRule", 38),
                Integer("RowVer"),
            }),
        // Work-OT codes.
        Table("TA_OT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("RowVer"),
            }),
        // Work sessions.
        Table("TA_SESSION", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("IsDefault"),
                SmallInt("IsActive"),
                Integer("Color"),
                SmallInt("LogClock"),
                SmallInt("LogPhoto"),
                SmallInt("LogGPS"),
                Time("WorkStart"),
                Integer("WorkDuration"),
                Char("LeaveRules", 38),
                Integer("LateInBuffer"),
                Integer("EarlyOutBuffer"),
                Integer("BreakStart1"),
                Integer("BreakDuration1"),
                Integer("BreakStart2"),
                Integer("BreakDuration2"),
                Integer("BreakStart3"),
                Integer("BreakDuration3"),
                Integer("RowVer"),
            }),
        // Daily attendance summary of an employee.
        EmployeeRows("Employee", Table("TA_SUMMARY", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("CalKey", NotNull),
                Date("TransDate", NotNull),
                VarChar("Employee", 30, NotNull),
                Integer("TotalWork"),
                Integer("TotalOT"),
                Integer("TotalBreakTime"),
                Integer("TotalLateIn"),
                Integer("TotalEarlyOut"),
                Integer("ClockStatus"),
                Integer("LocationStatus"),
                Integer("RowVer"),
            })),
        // Attendance transactions: OT, late-in, early-out, absence, time off.
        EmployeeRows("Employee", Table("TA_TRANS", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Char("PIType", 2),
                VarChar("PICode", 20),
                Date("TransDate", NotNull),
                Date("PostDate"),
                VarChar("Employee", 30, NotNull),
                BigInt("CalKey"),
                TimeStamp("StartTime"),
                TimeStamp("EndTime"),
                Integer("Duration"),
                Integer("Allowable"),
                Integer("AdjAllowable"),
                Integer("BreakTime"),
                SmallInt("IsOt"),
                Integer("TransType", NotNull),
                VarChar("Remark", 100),
                Blob("Script"),
                Integer("RowVer"),
            })),
        // Date ranges in which postings are allowed, by context.
        Table("SY_ALLOWDATE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Date("DateFrom"),
                Date("DateTo"),
                VarChar("Context", 40),
                Integer("RowVer"),
            }),
        // Key table of the old key scheme; empty since version 34.
        Table("SY_DBKEY", "ID",
            {
                VarChar("ID", 40, NotNull),
                BigInt("NextKey", NotNull),
            }),
        // Binds a user-made object of SY_DIY to the object that uses it.
        Table("SY_DIY_OBJECT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("ObjectID", 100, NotNull),
                BigInt("DIYType", NotNull),
                BigInt("SubType"),
                Char("GUID", 38, NotNull),
                Integer("RowVer"),
            }),
        // User-made objects: fields, screen designs, scripts, view templates, report data.
        Table("SY_DIY", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Char("GUID", 38, NotNull),
                VarChar("Description", 160),
                BigInt("DIYType", NotNull),
                Integer("DataVer"),
                Blob("Data"),
                Integer("RowVer"),
            }),
        // Data-format settings.
        Table("SY_DATAFORMAT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Char("ID", 38, NotNull),
                VarChar("Description", 160),
                Blob("Setting"),
                Integer("RowVer"),
            }),
        // Next number of a document-number set, by date range.
        Table("SY_DOCNO_DTL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("ParentKey", NotNull),
                Date("DateFrom"),
                Date("DateTo"),
                BigInt("NextNumber"),
                Integer("RowVer"),
            }),
        // Document-number sets.
        Table("SY_DOCNO", "DocKey",
            {
                BigInt("DocKey", NotNull),
                Char("GUID", 38, NotNull),
                Char("DocType", 2),
                SmallInt("System", NotNull),
                VarChar("Description", 160),
                BigInt("StateSet"),
                SmallInt("IsFork", NotNull),
                VarChar("Format", 40),
                Char("Script", 38),
                Integer("RowVer"),
            }),
        // Grids whose layouts are stored.
        Table("SY_GRIDCLASS", "ClassID",
            {
                Char("ClassID", 38, NotNull),
                VarChar("FormClass", 100),
                VarChar("GridName", 100),
                Integer("RowVer"),
            }),
        // Stored grid layouts.
        Table("SY_GRIDOBJECT", "ObjectID",
            {
                Char("ObjectID", 38, NotNull),
                Char("ClassID", 38),
                Integer("GridType"),
                VarChar("Description", 160),
                Blob("Data"),
                Integer("RowVer"),
            }),
        // Access rights of a user group.
        Table("SY_GROUP_RIGHT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20),
                VarChar("ClassType", 2, NotNull),
                VarChar("ObjectID", 40, NotNull),
                Integer("Options"),
                Integer("RowVer"),
            }),
        // Defaults of a user group, such as the default document-number set or layout.
        Table("SY_GROUP_DF", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20),
                VarChar("ClassType", 2, NotNull),
                Char("ClassID", 38, NotNull),
                Char("ObjectID", 38, NotNull),
                Integer("RowVer"),
            }),
        // User groups.
        Table("SY_GROUP", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 100),
                Integer("RowVer"),
            }),
        // Stored screen objects: grid layouts, bars, ribbons.
        Table("SY_OBJECT", "ObjectID",
            {
                Char("ObjectID", 38, NotNull),
                Char("ClassID", 38),
                Integer("ObjectType", NotNull),
                VarChar("Description", 160),
                Blob("Data"),
                Integer("RowVer"),
            }),
        // Option values of an option set.
        Table("SY_OPTION_DTL", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("ParentKey", NotNull),
                VarChar("OName", 80, NotNull),
                Integer("OType"),
                VarChar("OValue", 255),
                Blob("OData"),
                Integer("RowVer"),
            }),
        // Option sets; Code is empty for the company-wide set.
        Table("SY_OPTION", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20),
                Integer("RowVer"),
            }),
        // The company profile; one row.
        Table("SY_PROFILE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                BigInt("CompanyID"),
                VarChar("CompanyName", 160),
                VarChar("CompanyAlias", 160),
                VarChar("BRN", 30),
                VarChar("BRN2", 30),
                VarChar("Remark", 100),
                VarChar("Attention", 160),
                VarChar("RAddress1", 60),
                VarChar("RAddress2", 60),
                VarChar("RAddress3", 60),
                VarChar("RAddress4", 60),
                VarChar("Address1", 60),
                VarChar("Address2", 60),
                VarChar("Address3", 60),
                VarChar("Address4", 60),
                VarChar("PostCode", 10),
                VarChar("City", 50),
                VarChar("State", 50),
                VarChar("Phone1", 200),
                VarChar("Phone2", 200),
                VarChar("Fax1", 200),
                VarChar("Email", 200),
                VarChar("BizNature", 160),
                VarChar("SIC", 10),
                VarChar("Country", 2),
                VarChar("TimeZone", 40),
                Integer("TimeZoneBias"),
                VarChar("EPF_Branch", 160),
                VarChar("EPF_EmployerNo", 20),
                VarChar("EPF_Code", 10),
                VarChar("EPF_Addr1", 60),
                VarChar("EPF_Addr2", 60),
                VarChar("EPF_Addr3", 60),
                VarChar("EPF_Addr4", 60),
                VarChar("EPF_Phone", 200),
                VarChar("EPF_Fax", 200),
                VarChar("TAX_Branch", 160),
                VarChar("TAX_EmployerNo", 20),
                VarChar("TAX_Addr1", 60),
                VarChar("TAX_Addr2", 60),
                VarChar("TAX_Addr3", 60),
                VarChar("TAX_Addr4", 60),
                VarChar("TAX_Phone", 200),
                VarChar("TAX_Fax", 200),
                VarChar("SOC_Branch", 160),
                VarChar("SOC_EmployerNo", 20),
                VarChar("SOC_EmployerNo_201407", 20),
                VarChar("SOC_Addr1", 60),
                VarChar("SOC_Addr2", 60),
                VarChar("SOC_Addr3", 60),
                VarChar("SOC_Addr4", 60),
                VarChar("SOC_Phone", 200),
                VarChar("SOC_Fax", 200),
                Decimal("HRDFRate", 18, 2),
                VarChar("ZAKAT_EmployerNo", 20),
                VarChar("TH_EmployerNo", 20),
                VarChar("Officer_Name", 160),
                VarChar("Officer_IC", 20),
                VarChar("Officer_JobTitle", 60),
                VarChar("Officer_Phone", 200),
                VarChar("Officer_Email", 200),
                VarChar("DealerCompany", 160),
                VarChar("DealerName", 160),
                VarChar("DealerPhone1", 200),
                VarChar("DealerPhone2", 200),
                VarChar("DealerFax", 200),
                VarChar("DealerEmail", 200),
                // Both hold a secret in its protected form (TSecret): a
                // map key of 64 characters once sealed, and a mail server's
                // URI with its sealed password, need the room.
                DefaultCharSet(VarChar("GoogleMapsAPIKey", 160)),
                VarChar("SMTP_URI", 400),
                SmallInt("MultiApproval"),
                SmallInt("EmailNotif_Ombrel"),
                VarChar("URL_Quarvel", 200),
                VarChar("URL_Restricted", 200),
                Blob("Logo"),
                Integer("APIVer"),
                Integer("RowVer"),
                // The company's bearer token for the cloud service, sealed
                // (TSecret): a secret of the profile, read only by whose
                // work is the company's link to the service.
                VarChar("CloudToken", 255),
            }),
        // Named values of the database; holds the schema version.
        Table("SY_REGISTRY", "RName",
            {
                VarChar("RName", 80, NotNull),
                Integer("RType"),
                VarChar("RValue", 255),
                Blob("RData"),
                Integer("RowVer"),
            }),
        // Report templates stored in the database.
        Table("SY_REPORT", "GUID",
            {
                Char("GUID", 38, NotNull),
                VarChar("ReportName", 100, NotNull),
                VarChar("DataMap", 100, NotNull),
                Integer("GroupLevel"),
                Blob("Template"),
                Integer("Engine", NotNull),
                Integer("RowVer"),
            }),
        // Logged-in sessions.
        Table("SY_SESSION", "ID",
            {
                VarChar("ID", 60, NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("UserName", 100),
                VarChar("OS_ComputerName", 160),
                VarChar("OS", 100),
                VarChar("OS_UserName", 100),
                TimeStamp("OS_TIME"),
                VarChar("ClientIP", 16, NotNull),
                Integer("AlivePort", NotNull),
                TimeStamp("LoginTime"),
                VarChar("Signature", 128),
                Integer("RowVer"),
            }),
        // Display styles.
        Table("SY_STYLE", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Description", 160),
                SmallInt("HasBitmap"),
                SmallInt("HasColor"),
                SmallInt("HasFont"),
                SmallInt("HasTextColor"),
                Blob("Bitmap"),
                Integer("Color"),
                VarChar("FontName", 80),
                Integer("FontColor"),
                Integer("FontSize"),
                SmallInt("FontBold"),
                SmallInt("FontItalic"),
                SmallInt("FontUnderline"),
                SmallInt("FontStrikeOut"),
                Integer("TextColor"),
                Integer("RowVer"),
            }),
        // Stored access tokens.
        Table("SY_TOKEN", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                Char("GUID", 38, NotNull),
                VarChar("Description", 160),
                Integer("TType"),
                Blob("Token"),
                SmallInt("IsActive"),
                Integer("RowVer"),
            }),
        // Access rights of a user.
        Table("SY_USER_RIGHT", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20),
                VarChar("ClassType", 2, NotNull),
                VarChar("ObjectID", 40, NotNull),
                Integer("Options"),
                Integer("RowVer"),
            }),
        // Defaults of a user.
        Table("SY_USER_DF", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20),
                VarChar("ClassType", 2, NotNull),
                Char("ClassID", 38, NotNull),
                VarChar("ObjectID", 200, NotNull),
                Integer("RowVer"),
            }),
        // Users.
        Table("SY_USER", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("Name", 100),
                VarChar("Passwd", 128),
                Blob("Signature"),
                VarChar("Mobile", 200),
                VarChar("Email", 200),
                VarChar("OpenID_Google", 200),
                Blob("PasswdHistory"),
                Blob("Setting"),
                VarChar("SMTP_URI", 200),
                SmallInt("IsActive"),
                Integer("RowVer"),
                // Asked for a new password at his next sign-in (1).
                SmallInt("ChangePassword"),
            }),
        // What the database of a served company holds each of its users to,
        // kept by the administrator's following of the users (the guards'
        // triggers read it): the rights he holds (Kind R, the right's id in
        // capitals), that he is restricted to some employees (X, no item)
        // and each of them (E, the employee's code).
        Table("SY_USER_HELD", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("UserName", 63, NotNull),
                Char("Kind", 1, NotNull),
                VarChar("Item", 40, NotNull),
            }),
        // Membership of users in groups.
        Table("SY_USERGROUP", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                VarChar("UserGroup", 20, NotNull),
            }),
        // Views: saved filters of a user for an object.
        Table("SY_VIEW", "AutoKey",
            {
                BigInt("AutoKey", NotNull),
                VarChar("Code", 20, NotNull),
                BigInt("FilterKey", NotNull),
                VarChar("ViewName", 34, NotNull),
                VarChar("ObjectID", 100),
                BigInt("StateSet"),
                Integer("RowVer"),
            }),
    };
}

// Lists the indexes beyond the primary keys, which Table() already names. The unique ones carry
// rules that the table definitions cannot state: one PR_AL row per code, one PT_Info row per run
// and employee, one entitlement per year, employee and leave type. A table without a line here,
// SY_TOKEN for one, is held to its primary key alone.
std::vector<TSchemaIndex> Indexes()
{
    // PT_TRANS shows both kinds. Its first index makes TransKey and PIType unique together, so
    // number 100 may stand once under WA and once under AL, but not twice under WA; the other two
    // only serve searches. PT_UL's unique LeaveDocKey is a nullable column: under SQL's usual rule
    // nulls do not equal one another, so rows without a leave document do not collide, while one
    // document can have one row at most.
    return {
        Index("PR_AL_IDX", "PR_AL", Unique, { "Code" }),
        Index("PR_CL_IDX", "PR_CL", Unique, { "Code" }),
        Index("PR_CO_IDX", "PR_CO", Unique, { "Code" }),
        Index("PR_CONTRIB_IDX", "PR_Contrib", Unique, { "Code" }),
        Index("PR_DE_IDX", "PR_DE", Unique, { "Code" }),
        Index("PR_FR_DTL_INDEX", "PR_FR_DTL", Unique, { "Code", "Seq" }),
        Index("PR_FR_IDX", "PR_FR", Unique, { "Code" }),
        Index("PR_OT_IDX", "PR_OT", Unique, { "Code" }),
        Index("PR_PM_IDX", "PR_PM", Unique, { "Code" }),
        Index("PT_AD_INDEX", "PT_AD", NotUnique, { "TransDate" }),
        Index("PT_AL_INDEX", "PT_AL", NotUnique, { "TransDate" }),
        Index("PT_BO_INDEX", "PT_BO", NotUnique, { "TransDate" }),
        Index("PT_TP_INDEX", "PT_TP", NotUnique, { "TransDate" }),
        Index("PT_CL_IDX1", "PT_CL", NotUnique, { "TransDate" }),
        Index("PT_CL_IDX2", "PT_CL", NotUnique, { "Cloud_AutoKey" }),
        Index("PT_CO_INDEX", "PT_CO", NotUnique, { "TransDate" }),
        Index("PT_CP_IDX1", "PT_CP", NotUnique, { "TransDate" }),
        Index("PT_DE_INDEX", "PT_DE", NotUnique, { "TransDate" }),
        Index("PT_DT_INDEX", "PT_DT", NotUnique, { "TransDate" }),
        Index("PT_EA_INDEX", "PT_EA", Unique, { "EAYear", "Employee" }),
        Index("PT_EC_INDEX", "PT_EC", Unique, { "ECYear", "Employee" }),
        Index("PT_EP_INDEX", "PT_EP", NotUnique, { "TransDate" }),
        Index("PT_HRDF_IDX1", "PT_HRDF", Unique, { "PayMonth", "PayYear" }),
        Index("PT_INFO_CHILD_IDX1", "PT_INFO_CHILD", NotUnique, { "PRKey", "Employee" }),
        Index("PT_INFO_INDEX", "PT_Info", Unique, { "PRKey", "Employee" }),
        Index("PT_LO_INDEX", "PT_LO", NotUnique, { "TransDate" }),
        Index("PT_OT_INDEX", "PT_OT", NotUnique, { "TransDate" }),
        Index("PT_PC_INDEX", "PT_PC", NotUnique, { "TransDate" }),
        Index("PT_PL_INDEX", "PT_PL", NotUnique, { "TransDate" }),
        Index("PT_SO_INDEX", "PT_SO", NotUnique, { "TransDate" }),
        Index("PT_TB_INDEX", "PT_TB", NotUnique, { "TransDate" }),
        Index("PT_TD_INDEX", "PT_TD", NotUnique, { "TransDate" }),
        Index("PT_TRANS_OB_INDEX", "PT_TRANS_OB", NotUnique, { "PayYear", "Employee" }),
        Index("PT_TRANS_INDEX1", "PT_TRANS", Unique, { "TransKey", "PIType" }),
        Index("PT_TRANS_INDEX2", "PT_TRANS", NotUnique, { "PRKey", "Employee" }),
        Index("PT_TRANS_INDEX3", "PT_TRANS", NotUnique, { "PIType", "Employee" }),
        Index("PT_UL_IX1", "PT_UL", NotUnique, { "TransDate" }),
        Index("PT_UL_IX2", "PT_UL", Unique, { "LeaveDocKey" }),
        Index("PT_WA_INDEX", "PT_WA", NotUnique, { "TransDate" }),
        Index("TAX_RECEIPT_IDX1", "TAX_RECEIPT", NotUnique, { "PayYear", "PayMonth" }),
        Index("HR_BRANCH_IDX", "HR_BRANCH", Unique, { "Code" }),
        Index("HR_CATEGORY_IDX", "HR_CATEGORY", Unique, { "Code" }),
        Index("HR_DEPARTMENT_IDX", "HR_DEPARTMENT", Unique, { "Code" }),
        Index("HR_EMP_AL_INDEX", "HR_EMP_AL", NotUnique, { "Code" }),
        Index("HR_EMP_CHILD_INDEX", "HR_EMP_CHILD", NotUnique, { "Code" }),
        Index("HR_EMP_CL_IDX1", "HR_EMP_CL", Unique, { "Code", "PICode" }),
        Index("HR_EMP_DE_INDEX", "HR_EMP_DE", NotUnique, { "Code" }),
        Index("HR_EMP_HISTORY_IDX", "HR_EMP_HISTORY", NotUnique, { "Code" }),
        Index("HR_EMP_MGR_IDX1", "HR_EMP_MGR", NotUnique, { "Code" }),
        Index("HR_EMP_TB_IDX1", "HR_EMP_TB", NotUnique, { "Code" }),
        Index("HR_EMP_IDX", "HR_EMP", Unique, { "Code" }),
        Index("HR_GROUP_IDX", "HR_GROUP", Unique, { "Code" }),
        Index("HR_HISTORY_TYPE_IDX", "HR_HISTORY_TYPE", Unique, { "Code" }),
        Index("HR_JOB_IDX", "HR_Job", Unique, { "Code" }),
        Index("HR_LO_DOCNO", "HR_LO", Unique, { "DocNo" }),
        Index("HR_PROJECT_IDX", "HR_PROJECT", Unique, { "Code" }),
        Index("HR_RACE_IDX", "HR_RACE", Unique, { "Code" }),
        Index("HR_TASK_IDX", "HR_TASK", Unique, { "Code" }),
        Index("HR_WA_IDX", "HR_WA", Unique, { "Code" }),
        Index("LV_APP_IDX1", "LV_APP", NotUnique, { "Code", "LeaveType" }),
        Index("LV_APP_IDX2", "LV_APP", NotUnique, { "Cloud_AutoKey" }),
        Index("LV_CALENDAR_IDX", "LV_CALENDAR", Unique, { "Code" }),
        Index("LV_ENTITLE_CALC_IDX1", "LV_ENTITLE_CALC", NotUnique, { "Employee" }),
        Index("LV_ENTITLE_CALC_IDX2", "LV_ENTITLE_CALC", NotUnique, { "EntitleYear" }),
        Index("LV_ENTITLE_INDEX", "LV_ENTITLE", Unique, { "EntitleYear", "Code", "LeaveType" }),
        Index("LV_GROUP_DTL_IDX", "LV_GROUP_DTL", Unique, { "Code", "LeaveType" }),
        Index("LV_GROUP_IDX", "LV_GROUP", Unique, { "Code" }),
        Index("LV_TYPE_IDX", "LV_TYPE", Unique, { "Code" }),
        Index("TA_CALENDAR_IDX1", "TA_CALENDAR", NotUnique, { "Employee" }),
        Index("TA_CALENDAR_IDX2", "TA_CALENDAR", NotUnique, { "CalDate" }),
        Index("TA_LOCATION_IDX1", "TA_LOCATION", NotUnique, { "Employee" }),
        Index("TA_LOCATION_IDX2", "TA_LOCATION", NotUnique, { "CalDate" }),
        Index("TA_LOG_PAIR_IDX1", "TA_LOG_PAIR", NotUnique, { "Employee" }),
        Index("TA_LOG_PAIR_IDX2", "TA_LOG_PAIR", NotUnique, { "TransDate" }),
        Index("TA_OT_DTL_IDX1", "TA_OT_DTL", NotUnique, { "Code" }),
        Index("TA_OT_IDX1", "TA_OT", Unique, { "Code" }),
        Index("TA_SESSION_IDX1", "TA_SESSION", Unique, { "Code" }),
        Index("SY_DIY_OBJECT_IDX", "SY_DIY_OBJECT", Unique, { "ObjectID", "GUID" }),
        Index("SY_DIY_IDX", "SY_DIY", Unique, { "GUID" }),
        Index("SY_DOCNO_DTL_IDX", "SY_DOCNO_DTL", NotUnique, { "ParentKey", "DateFrom" }),
        Index("SY_GRIDCLASS_INDEX", "SY_GRIDCLASS", Unique, { "FormClass", "GridName" }),
        Index("SY_GRIDOBJECT_INDEX", "SY_GRIDOBJECT", NotUnique, { "ClassID" }),
        Index("SY_GROUP_RIGHT_INDEX", "SY_GROUP_RIGHT", Unique, { "Code", "ClassType", "ObjectID" }),
        Index("SY_GROUP_DF_INDEX", "SY_GROUP_DF", Unique, { "Code", "ClassType", "ClassID" }),
        Index("SY_GROUP_IDX", "SY_GROUP", Unique, { "Code" }),
        Index("SY_OBJECT_IDX", "SY_OBJECT", NotUnique, { "ClassID" }),
        Index("SY_OPTION_DTL_I1", "SY_OPTION_DTL", NotUnique, { "ParentKey" }),
        Index("SY_OPTION_DTL_I2", "SY_OPTION_DTL", NotUnique, { "OName" }),
        Index("SY_OPTION_CODE", "SY_OPTION", Unique, { "Code" }),
        Index("SY_REPORT_INDEX", "SY_REPORT", Unique, { "ReportName" }),
        Index("SY_STYLE_IDX", "SY_STYLE", Unique, { "Code" }),
        Index("SY_USER_RIGHT_INDEX", "SY_USER_RIGHT", Unique, { "Code", "ClassType", "ObjectID" }),
        Index("SY_USER_DF_INDEX", "SY_USER_DF", Unique, { "Code", "ClassType", "ClassID" }),
        Index("SY_USER_IDX", "SY_USER", Unique, { "Code" }),
        Index("SY_USER_HELD_IDX", "SY_USER_HELD", Unique, { "UserName", "Kind", "Item" }),
        Index("SY_USERGROUP_INDEX", "SY_USERGROUP", Unique, { "Code", "UserGroup" }),
        Index("SY_VIEW_IDX", "SY_VIEW", Unique, { "Code", "ViewName" }),
    };
}

// Gets the tables as an argument because it runs while Schema() is still making its one object;
// asking Schema() for them from here would enter that same initialisation again. The first two
// views are written out by hand, and the third is computed from the columns of SY_PROFILE.
std::vector<TSchemaView> Views(const std::vector<TSchemaTable>& tables)
{
    // Claims are read through V_PT_CL, which hides the claims marked with a
    // negative row version. A claim written without a row version is not
    // hidden: it would otherwise drop out of the pay run unseen.
    TSchemaView claims;
    // The hidden claims stay rows of PT_CL. Code that reads the table itself still meets them, so
    // whatever must not count them has to read through this name.
    claims.Name = QStringLiteral("V_PT_CL");
    // These names pair by position with the select list below: the first, TRANSKEY, is TransKey
    // and the sixteenth, ROWVER, is RowVer. Add or remove a column in both and at the same place,
    // or the names no longer tell what the select returns. Cloud_AutoKey is a column of PT_CL that
    // the view does not show, so code that needs it has to read the table.
    claims.Columns = QStringList { "TRANSKEY", "ENTRYDATE", "TRANSDATE", "POSTDATE", "EMPLOYEE", "PROJECT", "JOB", "TASK", "CODE",
        "DESCRIPTION", "REF1", "REF2", "AMOUNT", "NOTE", "ATTACHMENTS", "ROWVER" };
    // COALESCE puts 0 in place of a missing row version before the test. RowVer 5 passes, -1
    // fails, and null becomes 0 and passes. A bare RowVer >= 0 would be unknown for null, and
    // WHERE drops a row whose test is not true.
    claims.Select = QStringLiteral("SELECT TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Description, "
                                   "Ref1, Ref2, Amount, Note, Attachments, RowVer FROM PT_CL WHERE COALESCE(RowVer, 0) >= 0");
    // Views name their employee column as tables do, so rows read through the view can be tied to
    // an employee just as those of PT_CL are. It has to be one of the columns the view shows.
    claims.EmployeeColumn = QStringLiteral("Employee");

    // Leave applications without the withdrawn ones (LeaveDay 0).
    TSchemaView leave;
    // As with the claims, a withdrawn application stays a row of LV_APP, and reading the table
    // itself still finds it.
    leave.Name = QStringLiteral("V_LV_APP");
    // Eleven names, again one for one with the select list. SourceKey is shown and Cloud_AutoKey
    // is not.
    leave.Columns = QStringList { "DOCKEY", "CODE", "LEAVEDATE", "POSTDATE", "DESCRIPTION", "LEAVETYPE", "LEAVEDAY", "TIMEINMINUTE",
        "ATTACHMENTS", "SOURCEKEY", "ROWVER" };
    // IS DISTINCT FROM compares null as if it were a value. A LeaveDay of 0.5 differs from 0 and
    // is shown, 0 is hidden, and null, which the column allows, counts as different and is shown
    // too. With <> the test would be unknown for null, and those applications would drop out
    // unnoticed.
    leave.Select = QStringLiteral("SELECT DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, "
                                  "Attachments, SourceKey, RowVer FROM LV_APP WHERE LeaveDay IS DISTINCT FROM 0");
    // LV_APP keeps the employee in Code, and this has to agree with the column given to
    // EmployeeRows for that table. In V_PT_CL the column Code is the claim's code, so the two
    // views need different names here.
    leave.EmployeeColumn = QStringLiteral("Code");
    // The company profile without its sealed secrets (the mail server's
    // password, the map service's key): what a served company's user reads
    // of it whose rights do not name them.
    TSchemaView profile;
    // No EmployeeColumn is set for this view: the profile is the company's, and SY_PROFILE is not
    // marked by EmployeeRows either.
    profile.Name = QStringLiteral("V_SY_PROFILE");
    // Grows in step with profile.Columns: one holds the names in the table's own spelling for the
    // select, the other in capitals as in the views above. Adding to both in the same pass keeps
    // them paired by position.
    QStringList shown;
    // The table is found by its exact name, case included, so it has to stay SY_PROFILE in
    // Tables(); with no match the view would end up without columns and nothing would report it. A
    // column added to the profile joins the view by itself. One that holds a secret must therefore
    // be added to ProfileSecrets() too, or each reader of the view gets it.
    for (const TSchemaTable& t : tables)
        if (t.Name == QLatin1String("SY_PROFILE"))
            for (const TSchemaColumn& c : t.Columns)
                if (!TPayrollSchema::ProfileSecrets().contains(c.Name, Qt::CaseInsensitive)) {
                    // Around the secrets the list runs like this: DealerEmail goes in as
                    // DEALEREMAIL, GoogleMapsAPIKey and SMTP_URI are passed over, and
                    // MULTIAPPROVAL comes next. CloudToken, the table's last column, is passed
                    // over as well, so the view ends with ROWVER. As the test ignores case,
                    // different capitals in the two places do not let a secret through.
                    profile.Columns << c.Name.toUpper();
                    shown << c.Name;
                }
    // The columns are spelled out because a star would bring the secrets back into the view. The
    // names come from the schema's own literals and not from input, so they can be put into the
    // text as they are.
    profile.Select = QStringLiteral("SELECT %1 FROM SY_PROFILE").arg(shown.join(QStringLiteral(", ")));
    return { claims, leave, profile };
}

// Returns the names of the number series: those of the tables in table order, then the one for
// advance groups, then one for each pay-item type. It is handed the tables for the same reason as
// Views(). No test for duplicates is made; the names are distinct because the table names are and
// the added ones match none of them.
QStringList Generators(const std::vector<TSchemaTable>& tables)
{
    // One series per table with a numeric key, named after the table.
    QStringList g;
    for (const auto& t : tables) {
        // The answer is a pointer and may be null, when the primary key names no column of the
        // table. The next line tests it before use, so such a table is passed over and does not
        // end the program.
        const TSchemaColumn* key = t.FindColumn(t.PrimaryKey);
        // The table gives the name and the key column gives just the type: PR_Contrib with its
        // AutoKey yields PR_CONTRIB, and LV_ENTITLE, keyed by TransNo, yields LV_ENTITLE.
        // SY_REGISTRY, keyed by a name, and SY_REPORT, SY_OBJECT and SY_GRIDCLASS, keyed by texts
        // of 38 characters, get no series, since no number is drawn for them.
        if (key && key->Type == TSchemaType::BigInt)
            g << t.Name.toUpper();
    }
    // This series belongs to no primary key, so the loop above cannot find it. Its name joins
    // PT_AD with that table's nullable GroupNo column; the rows themselves are numbered by the
    // series PT_AD.
    g << QStringLiteral("PT_AD_GROUPNO");
    for (const auto& type : TPayrollSchema::PayItemTypes())
        g << QStringLiteral("PT_TRANS_") + type;
    // The pay-item types add fifty names such as PT_TRANS_WA, next to PT_TRANS and PT_TRANS_OB,
    // which come from the tables. A type called OB would give PT_TRANS_OB a second time, so that
    // code cannot be used for one. Separate series can yield equal numbers, which the unique index
    // of PT_TRANS on TransKey and PIType allows, as long as the types differ.
    return g;
}

} // namespace

// Names the columns of SY_PROFILE that a reader of V_SY_PROFILE must not get; Views() leaves out
// whatever stands here. As that happens while the schema is being made, the list has to rest on
// its own literals and not on Schema().
const QStringList& TPayrollSchema::ProfileSecrets()
{
    // Made at the first call and kept to the end of the program, so callers may hold on to the
    // reference. A column renamed in Tables() has to be renamed here as well: a name that matches
    // no column raises nothing, and the column under its new name would simply appear in the view.
    static const QStringList secrets { QStringLiteral("GoogleMapsAPIKey"), QStringLiteral("SMTP_URI"), QStringLiteral("CloudToken") };
    return secrets;
}

// Names columns of HR_EMP that state an employee's pay. The list is kept apart from those for
// identity and bank, so that a caller can treat each group by itself; EmployeeWithheld() joins the
// three.
const QStringList& TPayrollSchema::EmployeeWages()
{
    // Wages is the amount itself. WagesType holds a code of up to 20 characters, and BonusWages is
    // a CHAR(38), the width this schema uses for GUIDs; neither is a figure and neither is listed.
    static const QStringList columns { QStringLiteral("Wages") };
    return columns;
}

// The columns of HR_EMP that count as identity, two of the spouse's among them. They are bare
// column names, so a caller has to bring the table with them, and they must be spelled as in
// Tables(). The expiry dates beside some of them, such as PassportExpiryDate, are columns of their
// own and do not belong to the list.
const QStringList& TPayrollSchema::EmployeeIdentity()
{
    // Eleven names, written by hand. A new column of this kind in HR_EMP is not recognised by its
    // name or type: until it is added here, neither this list nor EmployeeWithheld() mentions it.
    static const QStringList columns { QStringLiteral("NewIC"), QStringLiteral("OldIC"), QStringLiteral("Passport"), QStringLiteral("ImmigrationNo"),
        QStringLiteral("PermitNo"), QStringLiteral("EPFNo"), QStringLiteral("SOCSONo"), QStringLiteral("TaxNo"), QStringLiteral("THNo"), QStringLiteral("SpouseTaxNo"),
        QStringLiteral("SpouseICNo") };
    return columns;
}

// PR_PM has a Bank and a BankAccNo too, and there they are the account the company pays from. This
// list means the columns of HR_EMP, so it has to be applied together with that table and not to
// any column of the same name.
const QStringList& TPayrollSchema::EmployeeBank()
{
    static const QStringList columns { QStringLiteral("Bank"), QStringLiteral("BankAccNo") };
    return columns;
}

// Pairs a table with the column that holds the employee's code in it, for the rows to be removed
// along with him. The column is the one EmployeeRows was given for that table: Code in the HR_EMP_
// tables, Employee in LV_ENTITLE_CALC and TA_LOCATION. None of these tables is the master of
// another, so the order of the pairs carries no rule.
const std::vector<std::pair<QString, QString>>& TPayrollSchema::EmployeeOwnRows()
{
    // Left behind they would hold his deleted code in the references and
    // refuse the delete.
    static const std::vector<std::pair<QString, QString>> tables {
        { QStringLiteral("HR_EMP_AL"), QStringLiteral("Code") },
        { QStringLiteral("HR_EMP_DE"), QStringLiteral("Code") },
        { QStringLiteral("HR_EMP_HISTORY"), QStringLiteral("Code") },
        { QStringLiteral("HR_EMP_CL"), QStringLiteral("Code") },
        { QStringLiteral("HR_EMP_TB"), QStringLiteral("Code") },
        { QStringLiteral("HR_EMP_MGR"), QStringLiteral("Code") },
        { QStringLiteral("HR_EMP_CHILD"), QStringLiteral("Code") },
        { QStringLiteral("LV_ENTITLE_CALC"), QStringLiteral("Employee") },
        { QStringLiteral("TA_LOCATION"), QStringLiteral("Employee") },
    };
    // A mark by EmployeeRows does not bring a table into this list. LV_APP, HR_LO, PT_TRANS and
    // TA_CALENDAR hold an employee's rows as well and are not named, so going by the list leaves
    // those rows where they are. For each new table with employee rows it has to be decided
    // separately whether they go with him.
    return tables;
}

// Returns a list by value, not a reference like the three it is made from, as it is put together
// anew on each call: 1 + 11 + 2 = 14 names, wages first and bank last. A caller that tests many
// columns does better to keep the result than to ask again for each one.
QStringList TPayrollSchema::EmployeeWithheld()
{
    // Duplicates are not removed, and there are none while no name stands in two of the lists. A
    // column added to one of the three is withheld from then on without a change here.
    return EmployeeWages() + EmployeeIdentity() + EmployeeBank();
}

// Each code gets a number series of its own in Generators(), so a code added here adds one to the
// schema, and a code listed twice would name its series twice. Keep codes at exactly two
// characters: PIType is a CHAR(2) in PT_TRANS, PT_TRANS_OB and TA_TRANS, where a third would not
// fit and a single one would be padded with a blank. Like ProfileSecrets() it is called during the
// build and must not use Schema().
const QStringList& TPayrollSchema::PayItemTypes()
{
    // Items of the transaction tables, statutory amounts and their bases,
    // and the summary lines of an employee in a run.
    static const QStringList types {
        "WA", "AL", "OT", "CO", "CL", "BO", "DT", "PL", "UL", "DE", "AA", "AD", "LO", "TP", "TB", "TD", "CP",
        "EE", "EW", "EA", "EB", "ED", "ER", "SE", "SR", "IE", "IR", "PC", "PA", "PB", "PD",
        "WF", "AF", "BF", "DF", "WS", "WP", "AP", "WI", "WH", "HR", "RC", "TX", "XC", "ZA",
        "GP", "GD", "GN", "AJ", "NP",
    };
    // Taking a code out removes its series from the schema but leaves rows in PT_TRANS that carry
    // it as they are, since no constraint ties PIType to this list.
    return types;
}

// The first call builds the whole schema, and each later one returns the same constant object, so
// references and pointers into it hold until the program ends. C++ lets one thread make a static
// local while the others wait, so calls from several threads need no lock of their own.
const TSchema& TPayrollSchema::Schema()
{
    // The lambda is called on the spot and its result becomes the static. Inside it the steps can
    // fill a changeable object, while what callers see is const. If a step throws, the static
    // counts as not made, and the next call starts the build from the beginning.
    static const TSchema schema = [] {
        TSchema s;
        // Has to come first, because two of the steps below read s.Tables. With an empty list they
        // would raise no error: V_SY_PROFILE would have no columns, and 51 series would be left,
        // PT_AD_GROUPNO and the fifty of the pay-item types.
        s.Tables = Tables();
        // Takes nothing from the tables and could stand at another place in the sequence. That its
        // names agree with s.Tables is not tested here either.
        s.Indexes = Indexes();
        // The list is lent by reference and only read, so the tables stay as they are. The views
        // are made from the same columns that callers of Schema() will see, and the profile view
        // cannot fall out of step with its table.
        s.Views = Views(s.Tables);
        // With the tables in place the series begin PR_AL, PR_CL, PR_CO, PR_CONTRIB and end with
        // PT_TRANS_NP. A new table with a BigInt key gets its series here without further work,
        // while a series of another kind has to be written into Generators() by hand.
        s.Generators = Generators(s.Tables);
        return s;
    }();
    return schema;
}
