/*
 * Writes test records straight into the tables of a seeded company, past any business logic. Most
 * methods insert a single row under a key drawn from the database's counter for that table.
 * Employees come first, as the other records name them by code, and Loan returns the key that
 * LoanEntry and Instalment need. Bulk stands apart: it fills in many employees at once from a
 * pattern computed from their number.
 */
#include "HR.Report.Seed.h"

// Works in two steps: the payroll seed creates the employee from the few fields it knows, then an
// update by code sets the remaining columns. The update would find no row if it ran first.
void THRReportSeed::Employee(const TPerson& p)
{
    TPayrollSeed::TEmployee e;
    e.Code = p.Code;
    e.DOB = p.DOB;
    e.Gender = p.Gender;
    e.MaritalStatus = p.MaritalStatus;
    e.Active = p.Active;
    FSeed.Employee(e);
    // An empty name falls back to the code, and an empty bank is stored as NULL rather than as
    // empty text. The code is bound last because the WHERE clause holds the last placeholder.
    FSeed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, TaxCategory = ?, SpouseWorking = ?, Nationality = ?, Bank = ?, Branch = ?, "
                                     "Department = ?, HRGroup = ?, Category = ?, Project = ?, Job = ?, Task = ? WHERE Code = ?"),
        { p.Name.isEmpty() ? p.Code : p.Name, p.TaxCategory, p.SpouseWorking, p.Nationality, p.Bank.isEmpty() ? TVariant() : TVariant(p.Bank),
            p.Branch, p.Department, p.HRGroup, p.Category, p.Project, p.Job, p.Task, p.Code });
}

// The rate arrives as text and is parsed to a decimal, so that a value such as "0.5" is stored
// without passing through binary floating point.
void THRReportSeed::Child(const QString& employee, const QString& name, TDateTime dob, const QString& taxCode, const QString& rate)
{
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode) VALUES (?, ?, ?, ?, ?, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("HR_EMP_CHILD")), employee, name, dob, TBcd::Parse(rate), taxCode });
}

void THRReportSeed::History(const QString& employee, TDateTime postDate, const QString& historyType, const QString& description)
{
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_HISTORY (AutoKey, Code, PostDate, HistoryType, Description) VALUES (?, ?, ?, ?, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("HR_EMP_HISTORY")), employee, postDate, historyType, description });
}

// The scopes are variants so that NULL can be passed; a QString could only give a text.
void THRReportSeed::Manager(const QString& employee, const TVariant& branch, const TVariant& department)
{
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_MGR (AutoKey, Code, Branch, Department) VALUES (?, ?, ?, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("HR_EMP_MGR")), employee, branch, department });
}

// The item code is bound twice, as it also serves for the description.
void THRReportSeed::Claim(const QString& employee, const QString& piCode, Currency yearly, Currency monthly)
{
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CL (AutoKey, Code, PICode, Description, YearlyLimit, MonthlyLimit) VALUES (?, ?, ?, ?, ?, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("HR_EMP_CL")), employee, piCode, piCode, yearly, monthly });
}

void THRReportSeed::TaxBenefit(const QString& employee, const QString& piCode, Currency amount)
{
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_TB (AutoKey, Code, PICode, Description, Amount, ContribAttr) VALUES (?, ?, ?, ?, ?, 0)"),
        { FSeed.Db->NextValue(QStringLiteral("HR_EMP_TB")), employee, piCode, piCode, amount });
}

void THRReportSeed::Code(const QString& table, const QString& code, const QString& description, bool active)
{
    // A table name cannot be a bound parameter, so it is put into the text; the values are bound
    // as usual. The table needs these five columns.
    const QString sql = QStringLiteral("INSERT INTO %1 (AutoKey, Code, Description, IsDefault, IsActive) VALUES (?, ?, ?, 0, ?)").arg(table);
    FSeed.Db->Execute(sql, { FSeed.Db->NextValue(table), code, description, active ? 1 : 0 });
}

int64_t THRReportSeed::Loan(const QString& employee, const QString& docNo, TDateTime docDate, bool active)
{
    // Drawn before the insert because the caller needs the key to attach entries and instalments.
    const int64_t loan = FSeed.Db->NextValue(QStringLiteral("HR_LO"));
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, Description, IsActive) VALUES (?, ?, ?, ?, ?, ?)"),
        { loan, docNo, docDate, employee, QStringLiteral("Loan ") + docNo, active ? 1 : 0 });
    return loan;
}

void THRReportSeed::LoanEntry(int64_t loan, TDateTime date, const QString& transType, Currency amount)
{
    // Decides the side of the entry: "LA" with 1200 gives DR 1200 and CR 0, "PR" with 100 gives DR
    // 0 and CR 100. Any type other than the two lending ones lands in CR.
    const bool lends = transType == u"LA" || transType == u"LI";
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, Description, DR, CR) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("HR_LO_TRANS")), loan, date, transType, transType, lends ? amount : Currency(), lends ? Currency() : amount });
}

// Paid only sets the flag. It writes no ledger entry, so a repayment has to be added with
// LoanEntry for the actual balance to fall.
void THRReportSeed::Instalment(int64_t loan, TDateTime date, Currency amount, bool paid)
{
    FSeed.Db->Execute(QStringLiteral("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid) VALUES (?, ?, ?, ?, ?)"),
        { FSeed.Db->NextValue(QStringLiteral("HR_LO_SCHEDULE")), loan, date, amount, paid ? 1 : 0 });
}

// Codes start at B00001 on each call while the keys move on, so a second call would repeat the
// codes of the first.
void THRReportSeed::Bulk(int employees)
{
    const IDBConnectionPtr& db = FSeed.Db;
    auto tx = db->StartTransaction();
    // Keys are reserved as blocks, which spares a counter call per row. The factors 2 and 3 must
    // match the two inner loops below, or keys would run past their block.
    const int64_t firstEmp = db->Reserve(QStringLiteral("HR_EMP"), employees);
    const int64_t firstChild = db->Reserve(QStringLiteral("HR_EMP_CHILD"), 2 * employees);
    const int64_t firstAllowance = db->Reserve(QStringLiteral("HR_EMP_AL"), 3 * employees);
    // Only eight columns vary; the values handed to Execute follow the order of the question
    // marks, the last being SpouseWorking.
    auto emp = db->Prepare(QStringLiteral(
        "INSERT INTO HR_EMP (AutoKey, Code, Name, Gender, DOB, Branch, HRGroup, Department, Category, Project, Job, Task, Nationality, Race, "
        "Religion, Calendar, JoinDate, MaritalStatus, IsActive, WagesType, Wages, Contrib, Frequency, PaymentMethod, SOCSOType, EISType, "
        "EISCategory, Disabled, TaxResident, SpouseWorking, SpouseDisabled, LeaveGroup, WorkOT, Bank) VALUES (?, ?, ?, ?, ?, '----', '----', "
        "'----', '----', '----', '----', '----', 'MY', '----', 'I', '----', ?, 'M', 1, '----', ?, '----', '----', '----', 1, 1, 1, 0, 1, ?, 0, "
        "'----', '----', 'MBBEMY')"));
    auto child = db->Prepare(QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode) VALUES (?, ?, ?, ?, 1.0, 'TC.1000')"));
    auto allowance = db->Prepare(QStringLiteral("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Description, AllowanceType, WorkUnit, Rate, "
                                                "ContribAttr) VALUES (?, ?, ?, ?, 1, 1, ?, 0)"));
    for (int i = 0; i < employees; ++i) {
        // Padded to five digits: i = 0 gives B00001 and i = 41 gives B00042.
        const QString code = QStringLiteral("B%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        // The remainders spread the values yet keep them valid: the day stays within 1 to 28,
        // which every month has, and wages run from 2500 to 5499.
        emp->Execute({ firstEmp + i, code, QStringLiteral("Employee ") + code, i % 2 ? QStringLiteral("F") : QStringLiteral("M"),
            TDateTime::EncodeDate(1970 + i % 30, 1 + i % 12, 1 + i % 28), TDateTime::EncodeDate(2015, 1, 5), Currency::FromUnits(2500 + i % 3000),
            i % 3 == 0 ? 1 : 0 });
        // Two keys per employee: with i = 1 the children take firstChild + 2 and + 3. The first is
        // born in 2008 to 2012, the second five years later.
        for (int c = 0; c < 2; ++c)
            child->Execute({ firstChild + 2 * i + c, code, QStringLiteral("Child %1").arg(c + 1), TDateTime::EncodeDate(2008 + c * 5 + i % 5, 3, 1) });
        for (int a = 0; a < 3; ++a)
            allowance->Execute({ firstAllowance + 3 * i + a, code, QStringLiteral("AL%1").arg(a + 1), QStringLiteral("Allowance %1").arg(a + 1),
                Currency::FromUnits(100 * (a + 1)) });
    }
    // One commit for the whole run, so the rows become lasting together and not one by one.
    tx->Commit();
}
