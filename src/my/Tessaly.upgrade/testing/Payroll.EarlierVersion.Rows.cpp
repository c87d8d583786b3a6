// The rows of the earlier versions' companies: a small company entered at
// version 1 (text in Windows Latin 1, keys from SY_DBKEY), and what later
// versions added, each set written in the tables of its version. The values
// are chosen to meet the steps that change them; the tests give what each
// step makes of them.

#include "Payroll.EarlierVersion.h"

namespace {

// Turns a braced list of SQL literals into the statement list of one version's set, one string for
// each element. The literals are decoded as UTF-8, so this source has to stay saved and compiled
// as UTF-8: the accented names, such as 'Café' in the company and 'Muñoz Ramírez' of E002, would
// otherwise arrive garbled, and a test of the conversion of old text would start from wrong
// characters. The decoding yields Unicode strings only; the bytes an early database holds are not
// decided here.
QStringList EarlierJoin(std::initializer_list<const char*> statements)
{
    // Starts empty, so an empty braced list gives an empty result. The compiler joins neighbouring
    // literals that have no comma between them before this list exists, which is how a long INSERT
    // spans several source lines and still counts as one element. The same rule makes a forgotten
    // comma between two statements compile without complaint and yield one string holding both, so
    // check the commas when adding a row.
    QStringList r;
    // Keeps the order of the source, which carries meaning. Statements that draw keys with GEN_ID
    // get them in the order they run: in the set of version 72 the advance taken back in April
    // 2015 comes before the one paid in March, so it takes the lower TransKey and GroupNo although
    // its dates are later. Sorting or regrouping the statements would change which row owns which
    // key.
    for (const char* s : statements)
        r << QString::fromUtf8(s);
    return r;
}

} // namespace

// Returns the sets in ascending version order, 1 to 122, each written for the columns its version
// has: PR_Contrib is filled without an AutoKey at version 1 and with a generated one at 87. Later
// sets build on rows of earlier ones: the CP38 update at 61 needs the receipt of month 2 entered
// at 35, and the script type at 17 needs ROUND from version 1. An UPDATE that finds no row changes
// nothing and raises no SQL error, so a set moved before its source would quietly lose its case.
const std::vector<TEarlierRows>& EarlierVersionRows()
{
    // Built once, on the first call. Amounts within a run are tied together: for June 2009 gross
    // is 4200 + 1000 + 500 = 5700, deductions 462 + 150 + 50 = 662 and net 5038. In December 2005
    // E001 deducts 161.54 + 300 + 444 + 19.75 + 100 = 1025.29 against a stored 700, hence the
    // 325.29. Other values sit on a step's boundary: 11% and 12% of setup Y equal the rates step
    // 88 still converts, 22% of Z is the lowest step 94 halves, and '03-8888 9999' is no mobile
    // number for step 108.
    static const std::vector<TEarlierRows> rows {
        { 1, "the company, its setups and employees, a pay run of December 2005 and items still pending",
            EarlierJoin({
                // The profile and the code tables.
                "INSERT INTO SY_PROFILE (AutoKey, CompanyName, ROCNo, Address1, Address2, Phone1, Fax1, Officer_Email, DealerEmail, RowVer) "
                "VALUES (1, 'Syarikat Café Maju Sdn Bhd', '123456-X', 'Jalan Ampang', 'Kuala Lumpur', '03-2100 0001', '03-2100 0002', 'hr@cafe.my', "
                "'dealer@cafe.my', 0)",
                "INSERT INTO HR_BRANCH (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Branch', 1, 1, 0)",
                "INSERT INTO HR_DEPARTMENT (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Department', 1, 1, 0)",
                "INSERT INTO HR_GROUP (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Group', 1, 1, 0)",
                "INSERT INTO HR_CATEGORY (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Category', 1, 1, 0)",
                "INSERT INTO HR_PROJECT (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Project', 1, 1, 0)",
                "INSERT INTO HR_Job (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Job', 1, 1, 0)",
                "INSERT INTO HR_TASK (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Task', 1, 1, 0)",
                "INSERT INTO HR_RACE (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Default Race', 1, 1, 0)",
                "INSERT INTO HR_COUNTRY (Code, Description, IsDefault, IsActive, RowVer) VALUES ('--', 'Malaysia', 1, 1, 0)",
                "INSERT INTO HR_COUNTRY (Code, Description, IsDefault, IsActive, RowVer) VALUES ('IND', 'Indonesia', 0, 1, 0)",
                "INSERT INTO HR_WA (Code, Description, IsDefault, IsActive, ContribAttr, RowVer) VALUES ('----', 'Basic Salary', 1, 1, 31, 0)",
                "INSERT INTO HR_WA (Code, Description, IsDefault, IsActive, ContribAttr, RowVer) VALUES ('NOSO', 'Wages without SOCSO', 0, 1, 5, 0)",
                "INSERT INTO HR_CALENDAR (Code, Description, IsDefault, IsActive, RowVer) VALUES ('KL', 'Kuala Lumpur', 1, 1, 0)",
                "INSERT INTO HR_CALENDAR_DTL (AutoKey, Code, DayType, CalDay, Description, RowVer) VALUES (1, 'KL', 2, '2005-08-31', 'Merdeka', 0)",
                "INSERT INTO HR_CALENDAR_DTL (AutoKey, Code, DayType, CalDay, Description, RowVer) VALUES (2, 'KL', 2, '2005-12-25', 'Christmas', 0)",
                // Payroll setups.
                "INSERT INTO PR_Contrib (Code, Description, IsDefault, IsActive, PL_Contrib, UL_Contrib, EE_EPFRate, ER_EPFRate, WorkingDayPerMonth, "
                "WorkingHourPerDay, RowVer) VALUES ('----', 'Default Contribution', 1, 1, 31, 31, '11%', '13%', 26, 8, 0)",
                "INSERT INTO PR_Contrib (Code, Description, IsDefault, IsActive, PL_Contrib, UL_Contrib, EE_EPFRate, ER_EPFRate, WorkingDayPerMonth, "
                "WorkingHourPerDay, RowVer) VALUES ('X', 'Expatriates', 0, 1, 31, 31, '9%', '24%', 26, 8, 0)",
                "INSERT INTO PR_FR (Code, Description, IsDefault, IsActive, RowVer) VALUES ('----', 'Monthly', 1, 1, 0)",
                "INSERT INTO PR_FR_DTL (AutoKey, Code, Seq, DayFrom, DayTo, UTDContrib, CalcEPF, CalcSOCSO, CalcPCB, CalcAllowance, CalcDeduction, RowVer) "
                "VALUES (1, '----', 1, 1, 99, 100, 1, 1, 1, 1, 1, 0)",
                "INSERT INTO PR_AL (Code, Description, IsActive, Amount, ContribAttr, RowVer) VALUES ('TRAVEL', 'Travel', 1, 200, 7, 0)",
                "INSERT INTO PR_AL (Code, Description, IsActive, Amount, ContribAttr, RowVer) VALUES ('SOCSO', 'Socso claim', 1, 0, 0, 0)",
                "INSERT INTO PR_DE (Code, Description, IsActive, Amount, ContribAttr, RowVer) VALUES ('LOAN', 'Loan deduction', 1, 0, 0, 0)",
                "INSERT INTO PR_OT (Code, Description, IsActive, ContribAttr, Rate, UnitType, PayScript, RowVer) "
                "VALUES ('OT1', 'Overtime 1.5', 1, 7, 1.5, 'H', 'begin Result := 1.5; end', 0)",
                "INSERT INTO PR_CL (Code, Description, IsActive, Amount, RowVer) VALUES ('TAXI', 'Taxi', 1, 50, 0)",
                "INSERT INTO LV_TYPE (Code, Description, Caption, LeaveAttr, Style, RowVer) VALUES ('AL', 'Annual', 'AL', 1, 'S1', 0)",
                "INSERT INTO LV_TYPE (Code, Description, Caption, LeaveAttr, Style, RowVer) VALUES ('SL', 'Sick', 'SL', 0, NULL, 0)",
                "INSERT INTO LV_TYPE (Code, Description, Caption, LeaveAttr, Style, RowVer) VALUES ('UL', 'Unpaid', 'UL', 2, NULL, 0)",
                "INSERT INTO SY_SCRIPT (Code, Script, RowVer) VALUES ('ROUND', 'begin end', 0)",
                // Employees: two residents, two non-residents at the SOCSO wages line and one past it, one resigned.
                "INSERT INTO HR_EMP (Code, Name, Gender, DOB, Phone1, Mobile, Email, Passwd, NewIC, Branch, HRGroup, Department, Category, Project, Job, "
                "Task, Country, Race, Calendar, JobTitle, JoinDate, MaritalStatus, Children, IsActive, WagesType, Wages, Contrib, Frequency, Bank, "
                "BankAccNo, EPFNo, SOCSOType, TaxCategory, EASerialNo, RowVer) VALUES ('E001', 'Aminah binti Ali', 'F', '1964-02-29', '03-7777 1234', "
                "'012-345 6789', 'aminah@cafe.my', 'amin', '640229-10-5678', '----', '----', '----', '----', '----', '----', '----', '--', '----', "
                "'KL', 'Clerk', '2010-01-04', 'M', 2, 1, '----', 4200, '----', '----', 'MBB', '1234567890', 'E1', 1, 'C2.KA2', 'EA1', 0)",
                "INSERT INTO HR_EMP (Code, Name, Gender, DOB, Mobile, Branch, HRGroup, Department, Category, Project, Job, Task, Country, Race, Calendar, "
                "JoinDate, MaritalStatus, Children, IsActive, WagesType, Wages, Contrib, Frequency, SOCSOType, TaxCategory, RowVer) VALUES ('E002', "
                "'Muñoz Ramírez', 'M', '1990-06-15', '+6011-2345 6789', '----', '----', '----', '----', '----', '----', '----', 'IND', '----', 'KL', "
                "'2015-03-01', 'S', 0, 1, '----', 4000, 'X', '----', 1, 'C1', 0)",
                "INSERT INTO HR_EMP (Code, Name, Gender, DOB, Mobile, Branch, HRGroup, Department, Category, Project, Job, Task, Country, Race, Calendar, "
                "JoinDate, MaritalStatus, Children, IsActive, WagesType, Wages, Contrib, Frequency, SOCSOType, TaxCategory, RowVer) VALUES ('E003', "
                "'Siti Nur', 'F', '1985-11-30', '03-8888 9999', '----', '----', '----', '----', '----', '----', '----', '--', '----', 'KL', "
                "'2012-05-01', 'S', 0, 1, '----', 4000.01, '----', '----', 1, 'C1', 0)",
                "INSERT INTO HR_EMP (Code, Name, Gender, Branch, HRGroup, Department, Category, Project, Job, Task, Country, Race, Calendar, "
                "JoinDate, MaritalStatus, Children, IsActive, WagesType, Wages, Contrib, Frequency, SOCSOType, TaxCategory, RowVer) VALUES ('E004', "
                "'Tan Ah Kow', 'M', '----', '----', '----', '----', '----', '----', '----', 'SGP', '----', 'KL', "
                "'2018-01-02', 'M', 0, 1, '----', 3000, '----', '----', 1, 'C2.K', 0)",
                "INSERT INTO HR_EMP (Code, Name, Gender, DOB, Branch, HRGroup, Department, Category, Project, Job, Task, Country, Race, Calendar, "
                "JoinDate, ResignDate, MaritalStatus, Children, IsActive, WagesType, Wages, Contrib, Frequency, SOCSOType, TaxCategory, RowVer) VALUES "
                "('E005', 'Budi Santoso', 'M', '1970-01-15', '----', '----', '----', '----', '----', '----', '----', 'IND', '----', 'KL', "
                "'2016-02-01', '2023-06-30', 'S', 0, 0, 'NOSO', 3000, '----', '----', 1, 'C1', 0)",
                "INSERT INTO HR_EMP_AL (AutoKey, Code, Description, PICode, Amount, ContribAttr, RowVer) VALUES (1, 'E001', 'Travel', 'TRAVEL', 200, 7, 0)",
                "INSERT INTO HR_EMP_AL (AutoKey, Code, Description, PICode, Amount, ContribAttr, RowVer) VALUES (2, 'E002', 'Socso claim', 'SOCSO', 50, 0, 0)",
                "INSERT INTO HR_EMP_DE (AutoKey, Code, Description, PICode, Amount, ContribAttr, RowVer) VALUES (1, 'E001', 'Loan', 'LOAN', 50, 0, 0)",
                // The month end of December 2005.
                "INSERT INTO PT_Process (PRKey, ProcDate, Description1, Frequency, FreqSeq, DateFrom, DateTo, PayMonth, PayYear, UTDContrib, ContribAttr, "
                "IsMonthEnd, UserName) VALUES (1, '2005-12-31', 'December 2005', '----', 1, '2005-12-01', '2005-12-31', 12, 2005, 100, 7, 1, 'ADMIN')",
                "INSERT INTO PT_Info (AutoKey, PRKey, Employee, EE_EPFRate, ER_EPFRate, SOCSOType, TaxCategory, RowVer) VALUES (1, 1, 'E001', '11%', '13%', 1, 'C2.KA2', 0)",
                "INSERT INTO PT_Info (AutoKey, PRKey, Employee, EE_EPFRate, ER_EPFRate, SOCSOType, TaxCategory, RowVer) VALUES (2, 1, 'E002', '9%', '24%', 1, 'C1', 0)",
                "INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, WorkUnit, Rate, Amount, "
                "ContribAttr, RowVer) VALUES (1, '2005-12-31', '2005-12-31', '2005-12-31', 1, 'E001', '----', '----', '----', '----', 'Salary', 1, 4200, 4200, 31, 0)",
                "INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, WorkUnit, Rate, Amount, "
                "ContribAttr, RowVer) VALUES (2, '2005-12-31', '2005-12-31', '2005-12-31', 1, 'E002', '----', '----', '----', '----', 'Salary', 1, 4000, 4000, 31, 0)",
                "INSERT INTO LV_APP (DocKey, Code, LeaveDate, Description, LeaveType, LeaveDay, RowVer) VALUES (1, 'E001', '2005-12-05', 'Annual', 'AL', 1, 0)",
                "INSERT INTO LV_APP (DocKey, Code, LeaveDate, Description, LeaveType, LeaveDay, RowVer) VALUES (2, 'E001', '2005-12-06', 'Unpaid', 'UL', 1, 0)",
                "INSERT INTO LV_APP (DocKey, Code, LeaveDate, Description, LeaveType, LeaveDay, RowVer) VALUES (3, 'E002', '2005-12-07', 'Withdrawn', 'AL', 0, 0)",
                "INSERT INTO LV_TRANS (TransNo, DocKey, Code, LeaveDate, LeaveType, LeaveDay, TransUser, RowVer) VALUES (1, 1, 'E001', '2005-12-05', 'AL', 1, 'ADMIN', 0)",
                "INSERT INTO LV_TRANS (TransNo, DocKey, Code, LeaveDate, LeaveType, LeaveDay, TransUser, RowVer) VALUES (2, 2, 'E001', '2005-12-06', 'UL', 1, 'ADMIN', 0)",
                "INSERT INTO LV_TRANS (TransNo, DocKey, Code, LeaveDate, LeaveType, LeaveDay, TransUser, RowVer) VALUES (3, 3, 'E002', '2005-12-07', 'AL', 0, NULL, 0)",
                "INSERT INTO PT_UL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, ContribAttr, RowVer, LeaveTransNo) "
                "VALUES (1, '2005-12-06', '2005-12-06', '2005-12-31', 'E001', '----', '----', '----', 'Unpaid', 161.54, 31, 0, 2)",
                "INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, RowVer) "
                "VALUES (1, '2005-12-15', '2005-12-15', '2005-12-31', 'E001', '----', '----', '----', 'Advance', 300, 0)",
                // The EPF of the run, whose lines take its keys (SOCSO lines were keyed by a series of their own).
                "INSERT INTO PT_EP (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Rate, Amount, RowVer) VALUES "
                "(1, '2005-12-31', '2005-12-31', '2005-12-31', 1, 'E001', '----', '----', '----', 'EE', 11, 444, 0)",
                "INSERT INTO PT_EP (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Rate, Amount, RowVer) VALUES "
                "(2, '2005-12-31', '2005-12-31', '2005-12-31', 1, 'E001', '----', '----', '----', 'ER', 13, 525, 0)",
                "INSERT INTO PT_EP (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Rate, Amount, RowVer) VALUES "
                "(3, '2005-12-31', '2005-12-31', '2005-12-31', 1, 'E002', '----', '----', '----', 'EE', 9, 360, 0)",
                "INSERT INTO PT_EP (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Rate, Amount, RowVer) VALUES "
                "(4, '2005-12-31', '2005-12-31', '2005-12-31', 1, 'E002', '----', '----', '----', 'ER', 24, 960, 0)",
                // Its lines; the gross deduct of E001 is short of the deductions by 325.29.
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) VALUES "
                "(1, 1, 1, 'WA', '----', 'E001', '----', '----', '----', 4200, 31)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) VALUES (2, 1, 1, 'UL', NULL, 'E001', '----', '----', '----', 161.54)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) VALUES (3, 1, 1, 'AD', NULL, 'E001', '----', '----', '----', 300)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (4, 1, 1, 'EE', 'E001', '----', '----', '----', 444)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (5, 1, 2, 'ER', 'E001', '----', '----', '----', 525)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (6, 1, 1, 'SE', 'E001', '----', '----', '----', 19.75)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (7, 1, 1, 'SR', 'E001', '----', '----', '----', 69.05)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (8, 1, 1, 'PC', 'E001', '----', '----', '----', 100)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (9, 1, 1, 'EW', 'E001', '----', '----', '----', 444)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (10, 1, 1, 'SW', 'E001', '----', '----', '----', 4038.46)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (11, 1, 1, 'PW', 'E001', '----', '----', '----', 4038.46)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (12, 1, 1, 'GP', 'E001', '----', '----', '----', 4200)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (13, 1, 1, 'GD', 'E001', '----', '----', '----', 700)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (14, 1, 1, 'NP', 'E001', '----', '----', '----', 3400)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) VALUES "
                "(15, 1, 2, 'WA', '----', 'E002', '----', '----', '----', 4000, 31)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (16, 1, 3, 'EE', 'E002', '----', '----', '----', 360)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (17, 1, 4, 'ER', 'E002', '----', '----', '----', 960)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (18, 1, 2, 'GP', 'E002', '----', '----', '----', 4000)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (19, 1, 2, 'GD', 'E002', '----', '----', '----', 360)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (20, 1, 2, 'NP', 'E002', '----', '----', '----', 3640)",
                // The series of the lines a run computes: six with a point in their names, as written then.
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS.GP', 3)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS.GD', 3)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS.NP', 3)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS.EW', 2)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS.SW', 2)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS.PW', 2)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS_SE', 2)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS_SR', 2)",
                "INSERT INTO SY_DBKEY (ID, NextKey) VALUES ('PT_TRANS_PC', 2)",
                // Items still pending: an allowance of 2019 and one of 2017 contributing to SOCSO, and overtime of 2019 in days.
                "INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, Amount, ContribAttr, RowVer) "
                "VALUES (1, '2019-01-05', '2019-01-10', '2019-01-31', 0, 'E001', '----', '----', '----', 'TRAVEL', 'Travel January', 150, 2, 0)",
                "INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, Amount, ContribAttr, RowVer) "
                "VALUES (2, '2017-06-05', '2017-06-10', '2017-06-30', 0, 'E001', '----', '----', '----', 'TRAVEL', 'Travel June', 80, 2, 0)",
                "INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Description, WorkUnit, UnitType, Rate, PayRate, "
                "Amount, ContribAttr, RowVer) VALUES (1, '2019-03-01', '2019-03-01', '2019-03-31', 'E001', '----', '----', '----', 'OT1', 'Overtime March', 1.5, "
                "'D', 1.5, 16.15, 193.8, 7, 0)",
                // Users, groups and their rights; a report.
                "INSERT INTO SY_USER (Code, Name, Passwd, IsActive, RowVer) VALUES ('ADMIN', 'Administrator', 'admin123', 1, 0)",
                "INSERT INTO SY_USER (Code, Name, Passwd, IsActive, RowVer) VALUES ('CLERK', 'Clerk', 'clerk1', 1, 0)",
                "INSERT INTO SY_GROUP (Code, Description, RowVer) VALUES ('STAFF', 'Staff', 0)",
                "INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options, RowVer) VALUES (1, 'CLERK', 'AC', '{11111111-1111-1111-1111-111111111111}', 23, 0)",
                "INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options, RowVer) VALUES (2, 'CLERK', 'AC', '{22222222-2222-2222-2222-222222222222}', 8, 0)",
                "INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options, RowVer) VALUES (3, 'CLERK', 'RT', '{0B83BDCD-8EFF-4D27-871D-6CC27E0948AE}', 1, 0)",
                "INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options, RowVer) VALUES (4, 'CLERK', 'AC', '{59EB22E5-D1DA-423F-986C-302C3D69A2A9}', 1, 0)",
                "INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options, RowVer) VALUES (5, 'CLERK', 'AC', '{9E92A720-D510-47C3-A1A4-7F3EFB1161EF}', 3, 0)",
                "INSERT INTO SY_GROUP_RIGHT (AutoKey, Code, ClassType, ObjectID, Options, RowVer) VALUES (1, 'STAFF', 'AC', '{11111111-1111-1111-1111-111111111111}', 112, 0)",
                "INSERT INTO SY_REPORT (GUID, ReportName, DataMap, GroupLevel, RowVer, GroupBy) VALUES ('{33333333-3333-3333-3333-333333333333}', 'Payslip', "
                "'{927072FB-268A-4441-94FA-E456CE833B73}', 1, 0, 2)",
            }) },
        { 16, "a leave group of its own, which version 18 resets",
            EarlierJoin({
                "INSERT INTO LV_GROUP (AutoKey, Code, Description, RowVer) VALUES (1, 'G1', 'Office', 0)",
                "INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, Policy, RowVer) VALUES (1, 'G1', 'AL', 'POL1', 0)",
            }) },
        { 17, "the rounding script's type", EarlierJoin({
                  "UPDATE SY_SCRIPT SET ScriptType = '{635FFFB4-13D7-4397-890B-A7512C29B1C0}', Description = 'Rounding' WHERE Code = 'ROUND'",
              }) },
        { 20, "a leave type of the company's with an entitlement row, but no entitlement set",
            EarlierJoin({
                "INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, Caption, IsEntitle, IsUnpaid, IsBF, RowVer) "
                "VALUES (4, 'CL', 'Compassionate', 0, 1, 'CL', 0, 0, 0, 0)",
                "INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (1, 2006, 'E001', 'CL', 0, 3, 0)",
                "INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (2, 2006, 'E001', 'AL', 0, 14, 0)",
            }) },
        { 25, "the wages' unit", EarlierJoin({ "UPDATE HR_WA SET UOM = 'MONTH' WHERE Code = '----'" }) },
        { 35, "two months' PCB receipts",
            EarlierJoin({
                "INSERT INTO PT_PC_RECEIPT (AutoKey, PayYear, PayMonth, DocNo, DocDate, Amount, RowVer) VALUES (1, 2006, 1, 'R0601', '2006-02-10', 100, 0)",
                "INSERT INTO PT_PC_RECEIPT (AutoKey, PayYear, PayMonth, DocNo, DocDate, Amount, RowVer) VALUES (2, 2006, 2, 'R0602', '2006-03-10', 120, 0)",
            }) },
        { 40, "a month end of 2009 with bonus and director's fee",
            EarlierJoin({
                "INSERT INTO PT_Process (PRKey, ProcDate, Description1, Frequency, FreqSeq, DateFrom, DateTo, PayMonth, PayYear, UTDContrib, ContribAttr, "
                "IsMonthEnd, UserName) VALUES (2, '2009-06-30', 'June 2009', '----', 1, '2009-06-01', '2009-06-30', 6, 2009, 100, 7, 1, 'ADMIN')",
                "INSERT INTO PT_Info (AutoKey, PRKey, Employee, EE_EPFRate, ER_EPFRate, SOCSOType, TaxCategory, PaymentMethod, PayType, RowVer) "
                "VALUES (3, 2, 'E001', '11%', '13%', 1, 'C2.KA2', '----', 1, 0)",
                "INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, WorkUnit, Rate, Amount, "
                "ContribAttr, RowVer) VALUES (3, '2009-06-30', '2009-06-30', '2009-06-30', 1, 'E001', '----', '----', '----', '----', 'Salary', 1, 4200, 4200, 31, 0)",
                "INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, PayYear, TaxCategory, EE_EPFRate, Wages, "
                "Amount, ContribAttr, RowVer) VALUES (1, '2009-06-20', '2009-06-20', '2009-06-30', 'E001', '----', '----', '----', 'Bonus', 2009, 'C2.KA2', "
                "'11%', 4200, 1000, 13, 0)",
                "INSERT INTO PT_DT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, PayYear, TaxCategory, EE_EPFRate, Wages, "
                "Amount, ContribAttr, RowVer) VALUES (1, '2009-06-20', '2009-06-20', '2009-06-30', 'E001', '----', '----', '----', 'Fee', 2009, '', '11%', 0, "
                "500, 12, 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) VALUES "
                "(GEN_ID(PT_TRANS, 1), 2, 3, 'WA', '----', 'E001', '----', '----', '----', 4200, 31)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) VALUES "
                "(GEN_ID(PT_TRANS, 1), 2, 1, 'BO', 'E001', '----', '----', '----', 1000, 13)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) VALUES "
                "(GEN_ID(PT_TRANS, 1), 2, 1, 'DT', 'E001', '----', '----', '----', 500, 12)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 2, 1, 'PB', 'E001', '----', '----', '----', 150)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 2, 1, 'PD', 'E001', '----', '----', '----', 50)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 2, 1, 'EB', 'E001', '----', '----', '----', 110)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 2, 1, 'ED', 'E001', '----', '----', '----', 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 2, 1, 'BF', 'E001', '----', '----', '----', 1000)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 2, 1, 'DF', 'E001', '----', '----', '----', 500)",
                "INSERT INTO PT_EP (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Rate, Amount, RowVer) VALUES "
                "(5, '2009-06-30', '2009-06-30', '2009-06-30', 1, 'E001', '----', '----', '----', 'EE', 11, 462, 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES "
                "(GEN_ID(PT_TRANS, 1), 2, 5, 'EE', 'E001', '----', '----', '----', 462)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES "
                "(GEN_ID(PT_TRANS, 1), 2, GEN_ID(PT_TRANS_GP, 1), 'GP', 'E001', '----', '----', '----', 5700)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES "
                "(GEN_ID(PT_TRANS, 1), 2, GEN_ID(PT_TRANS_GD, 1), 'GD', 'E001', '----', '----', '----', 662)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES "
                "(GEN_ID(PT_TRANS, 1), 2, GEN_ID(PT_TRANS_NP, 1), 'NP', 'E001', '----', '----', '----', 5038)",
            }) },
        { 43, "banks as GUIDs: a known one and one the conversion does not know",
            EarlierJoin({
                "UPDATE HR_EMP SET Bank = '{149FBF29-9D76-431C-8AC9-1D4CF620E071}' WHERE Code = 'E001'",
                "UPDATE HR_EMP SET Bank = '{ABCDEF01-2345-6789-ABCD-EF0123456789}' WHERE Code = 'E002'",
                "UPDATE PR_PM SET Bank = '{47A27A3E-67F9-403C-A06F-EFF61699C294}' WHERE Code = '----'",
                "UPDATE PT_Info SET Bank = '{D3611EEE-EEB6-4E3B-8EFB-111CD3346DE7}' WHERE AutoKey = 1",
            }) },
        { 44, "a loan repaid by a run of January 2012, its item without a project or task",
            EarlierJoin({
                "INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, Description, IsActive, RowVer) VALUES (1, 'LO-00001', '2012-01-02', 'E001', 'Car loan', 1, 0)",
                "INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, Description, DR, CR, TransKey, RowVer) "
                "VALUES (1, 1, '2012-01-31', 'RP', 'Repayment', 0, 100, 1, 0)",
                "INSERT INTO PT_LO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, HR_LO_TransNo, RowVer) "
                "VALUES (1, '2012-01-31', '2012-01-31', '2012-01-31', 'E001', '', '----', '', 'Loan', 100, 1, 0)",
                "INSERT INTO PT_Process (PRKey, ProcDate, Description1, Frequency, FreqSeq, DateFrom, DateTo, PayMonth, PayYear, UTDContrib, ContribAttr, "
                "IsMonthEnd, UserName) VALUES (3, '2012-01-31', 'January 2012', '----', 1, '2012-01-01', '2012-01-31', 1, 2012, 100, 7, 1, 'ADMIN')",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 3, 1, 'LO', 'E001', '----', '----', '----', 100)",
            }) },
        { 46, "one and a half children", EarlierJoin({ "UPDATE HR_EMP SET Children = 1.5 WHERE Code = 'E003'" }) },
        { 47, "the non-residents; the deduction attributes",
            EarlierJoin({
                "UPDATE HR_EMP SET Resident = 0 WHERE Code IN ('E002', 'E003', 'E005')",
                "UPDATE HR_EMP_DE SET DeductAttr = 2 WHERE Code = 'E001'",
                "UPDATE PR_DE SET DeductAttr = 1 WHERE Code = 'LOAN'",
            }) },
        { 56, "saved filters of employees and of wages, with a view on each",
            EarlierJoin({
                "INSERT INTO SY_FILTER (AutoKey, TableName, Description, Data, RowVer) VALUES (1, 'HR_EMP', 'Active staff', x'7B7D', 0)",
                "INSERT INTO SY_FILTER (AutoKey, TableName, Description, Data, RowVer) VALUES (2, 'PT_WA', 'Salary rows', x'7B7D', 0)",
                "INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, StateSet, RowVer) VALUES (1, 'ADMIN', 1, 'Active', 0, 0)",
                "INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, StateSet, RowVer) VALUES (2, 'ADMIN', 2, 'Salaries', 0, 0)",
            }) },
        { 60, "a SOCSO table of the expatriates' setup, the PCB method chosen, and two runs of 2017, one without EPF",
            EarlierJoin({
                "UPDATE PR_Contrib SET SOCSOTable = '{429CD896-508C-415F-BB15-26B60E4D9F44}' WHERE Code = 'X'",
                "UPDATE PR_Contrib SET STD2009 = 3",
                "INSERT INTO SY_DIY (AutoKey, GUID, Description, DIYType, DataVer, Data, RowVer) VALUES (GEN_ID(SY_DIY, 1), "
                "'{44444444-4444-4444-4444-444444444444}', 'SOCSO table', 4, 1, x'00', 0)",
                "INSERT INTO SY_DIY_OBJECT (AutoKey, ObjectID, DIYType, GUID, RowVer) VALUES (GEN_ID(SY_DIY_OBJECT, 1), 'PR_SO_TABLE', 4, "
                "'{44444444-4444-4444-4444-444444444444}', 0)",
                "INSERT INTO PT_Process (PRKey, ProcDate, Description1, Frequency, FreqSeq, DateFrom, DateTo, PayMonth, PayYear, UTDContrib, ContribAttr, "
                "IsMonthEnd, UserName) VALUES (4, '2017-05-31', 'May 2017', '----', 1, '2017-05-01', '2017-05-31', 5, 2017, 100, 6, 1, 'ADMIN')",
                "INSERT INTO PT_Process (PRKey, ProcDate, Description1, Frequency, FreqSeq, DateFrom, DateTo, PayMonth, PayYear, UTDContrib, ContribAttr, "
                "IsMonthEnd, UserName) VALUES (5, '2017-06-30', 'June 2017', '----', 1, '2017-06-01', '2017-06-30', 6, 2017, 100, 135, 1, 'ADMIN')",
                "INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, PayYear, TaxCategory, EE_EPFRate, Wages, "
                "Amount, ContribAttr, RowVer) VALUES (2, '2017-05-20', '2017-05-20', '2017-05-31', 'E001', '----', '----', '----', 'Bonus', 2017, 'C2.KA2', "
                "'11%', 4200, 500, 13, 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) VALUES "
                "(GEN_ID(PT_TRANS, 1), 4, 2, 'BO', 'E001', '----', '----', '----', 500, 13)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 4, 2, 'PB', 'E001', '----', '----', '----', 80)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES "
                "(GEN_ID(PT_TRANS, 1), 4, GEN_ID(PT_TRANS_EW, 1), 'EW', 'E001', '----', '----', '----', 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES "
                "(GEN_ID(PT_TRANS, 1), 4, GEN_ID(PT_TRANS_PA, 1), 'PA', 'E001', '----', '----', '----', 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 4, 1, 'IE', 'E001', '----', '----', '----', 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES "
                "(GEN_ID(PT_TRANS, 1), 5, GEN_ID(PT_TRANS_EW, 1), 'EW', 'E001', '----', '----', '----', 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 5, 2, 'IE', 'E001', '----', '----', '----', 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 5, 1, 'TX', 'E001', '----', '----', '----', 0)",
            }) },
        { 61, "the CP38 receipt of February 2006",
            EarlierJoin({ "UPDATE PT_PC_RECEIPT SET CP38DocNo = 'C0602', CP38DocDate = '2006-03-12', CP38Amount = 45 WHERE PayMonth = 2" }) },
        { 65, "policy data of annual leave",
            EarlierJoin({ "UPDATE LV_GROUP_DTL SET EntitlePolicyData = '{\"EntitlePolicy\":[{\"YearFrom\":1,\"YearTo\":5,\"Days\":12},"
                          "{\"YearFrom\":6,\"YearTo\":99,\"Days\":16}]}' WHERE Code = '----' AND LeaveType = 'AL'" }) },
        { 72, "deduction types, and advances paid and taken back",
            EarlierJoin({
                "UPDATE PR_DE SET DeductType = 'PD' WHERE Code = 'LOAN'",
                "UPDATE HR_EMP_DE SET DeductType = 'HT' WHERE Code = 'E001'",
                "INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, GroupNo, PayFlag, RowVer) "
                "VALUES (GEN_ID(PT_AD, 1), '2015-04-10', '2015-04-10', '2015-04-30', 'E002', '----', '----', '----', 'Advance back', -50, GEN_ID(PT_AD_GROUPNO, 1), 0, 0)",
                "INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, GroupNo, PayFlag, RowVer) "
                "VALUES (GEN_ID(PT_AD, 1), '2015-03-10', '2015-03-10', '2015-03-31', 'E002', '----', '----', '----', 'Advance', 75, GEN_ID(PT_AD_GROUPNO, 1), 0, 0)",
            }) },
        { 74, "a bank code of an Islamic subsidiary", EarlierJoin({ "UPDATE PR_PM SET Bank = 'MBISMY' WHERE Code = '----'" }) },
        { 87, "EPF rates at the statutory ones and above them",
            EarlierJoin({
                "INSERT INTO PR_Contrib (AutoKey, Code, Description, IsDefault, IsActive, EE_EPFRate, ER_EPFRate, STD2009, WorkingDayPerMonth, WorkingHourPerDay, "
                "RowVer) VALUES (GEN_ID(PR_Contrib, 1), 'Y', 'Statutory', 0, 1, '11%', '12%', 3, 26, 8, 0)",
                "INSERT INTO PR_Contrib (AutoKey, Code, Description, IsDefault, IsActive, EE_EPFRate, ER_EPFRate, STD2009, WorkingDayPerMonth, WorkingHourPerDay, "
                "RowVer) VALUES (GEN_ID(PR_Contrib, 1), 'Z', 'Doubled', 0, 1, 'A', '22%', 3, 26, 8, 0)",
            }) },
        { 88, "a child of no share, and text with trailing blanks",
            EarlierJoin({
                "INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate, RowVer) VALUES (GEN_ID(PT_INFO_CHILD, 1), 1, 0, 'E002', 0, 'TC.1000', 0, 0)",
                "UPDATE HR_EMP SET JobTitle = 'Clerk   ' WHERE Code = 'E001'",
            }) },
        { 95, "a work table left behind; tax deductions made by a run and by a clerk",
            EarlierJoin({
                "CREATE TABLE T_OLDWORK (X INTEGER)",
                "INSERT INTO PT_TD (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, Amount, System, RowVer, "
                "DeductType) VALUES (GEN_ID(PT_TD, 1), '2020-01-31', '2020-01-31', '2020-01-31', 1, 'E001', '----', '----', '----', 'TD.8000', 'Zakat', 10, 1, 0, 'PD')",
                "INSERT INTO PT_TD (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Description, Amount, System, RowVer) "
                "VALUES (GEN_ID(PT_TD, 1), '2020-01-31', '2020-01-31', '2020-01-31', 0, 'E001', '----', '----', '----', 'TD.1000', 'Other', 5, 0, 0)",
            }) },
        { 100, "a view without its template; unpaid leave of no days",
            EarlierJoin({
                "INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, StateSet, RowVer) VALUES (GEN_ID(SY_VIEW, 1), 'CLERK', 0, 'Broken', 0, 0)",
                "INSERT INTO PT_UL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Description, LeaveDay, Amount, ContribAttr, RowVer) "
                "VALUES (GEN_ID(PT_UL, 1), '2019-02-01', '2019-02-01', '2019-02-28', 'E002', '----', '----', '----', 'UL', 'No days', 0, 40, 31, 0)",
            }) },
        { 107, "paid leave: one paid by a run of July 2019 and one pending",
            EarlierJoin({
                "INSERT INTO PT_Process (PRKey, ProcDate, Description1, Frequency, FreqSeq, DateFrom, DateTo, PayMonth, PayYear, UTDContrib, ContribAttr, "
                "ContribAttrEx, CutOffDay, IsMonthEnd, UserName, HRDFRate, RowVer) VALUES (6, '2019-07-31', 'July 2019', '----', 1, '2019-07-01', '2019-07-31', 7, "
                "2019, 100, 135, 1, 31, 1, 'ADMIN', 0.5, 0)",
                "INSERT INTO PT_PL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, ContribAttr, RowVer) "
                "VALUES (1, '2019-07-10', '2019-07-10', '2019-07-31', 'E001', '----', '----', '----', 'Paid leave', 300, 159, 0)",
                "INSERT INTO PT_PL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Description, Amount, ContribAttr, RowVer) "
                "VALUES (2, '2019-08-10', '2019-08-10', '2019-08-31', 'E001', '----', '----', '----', 'Paid leave pending', 200, 159, 0)",
                "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (GEN_ID(PT_TRANS, 1), 6, 1, 'PL', 'E001', '----', '----', '----', 300)",
            }) },
        { 122, "attendance: pairs of clockings, one from a pending device, and a transaction without its calendar day",
            EarlierJoin({
                "INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, OutKey, TransDate, Employee, RowVer) VALUES (GEN_ID(TA_LOG_PAIR, 1), 1, -5, 7, '2023-01-03', 'E001', 0)",
                "INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, OutKey, TransDate, Employee, RowVer) VALUES (GEN_ID(TA_LOG_PAIR, 1), 1, 3, 4, '2023-01-04', 'E001', 0)",
                "INSERT INTO TA_TRANS (AutoKey, PIType, PICode, TransDate, Employee, CalKey, TransType, RowVer) "
                "VALUES (GEN_ID(TA_TRANS, 1), 'OT', '', '2005-08-31', 'E001', 0, 1, 0)",
            }) },
    };
    // Hands out a reference to the one static table, so callers share it without a copy and may
    // keep the reference until the program's static objects are destroyed. The sets are meant to
    // be entered once in a database: many rows carry fixed keys, such as PRKey 1 to 6 of the pay
    // runs, which a second pass would insert again, while the GEN_ID rows would be added under new
    // keys. A new pay run here needs a PRKey that no other set uses, because PT_TRANS lines name
    // their run by that number.
    return rows;
}
