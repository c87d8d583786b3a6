/*
 * Writes the DBF tables that the import tests read, one file per table, into a folder the caller
 * owns. The two writers lay out the code tables through CodeTable and build the employee table by
 * hand, because its rows depend on the options. Values are matched to columns by position, so a
 * column added or moved has to be followed in the rows written under it. The employee rows name
 * codes of the code tables in the same folder, and the tests expect the exact values written here.
 */
#include "Migration.Fixture.h"

#include <QtCore/QDir>

#include "App.DBF.Writer.h"

namespace {

// Keeps the table name's case: "pmast" becomes pmast.dbf and "PBRANCH" becomes PBRANCH.dbf, which
// are different names on a case-sensitive file system.
QString FixturePath(const QString& folder, const char* table) { return QDir(folder).filePath(QString::fromLatin1(table) + QStringLiteral(".dbf")); }

// Builds a two-column table and ends it with a deleted record, so an import that reads deleted
// records shows up as a code GONE. With no rows given, the table still exists and holds that one
// deleted record.
void CodeTable(const QString& folder, const char* table, const char* code, const char* desc, std::initializer_list<std::pair<const char*, const char*>> rows,
    int codeLength = 10)
{
    TDBFWriter w({ { code, 'C', codeLength }, { desc, 'C', 40 } });
    for (const auto& [c, d] : rows)
        w.Add({ c, d });
    // A deleted record is never read.
    w.Add({ "GONE", "Deleted record" }, true);
    w.Save(FixturePath(folder, table));
}

} // namespace

// The live employees stand in the order U001, U002, B00000, B00001 and so on; OnlyEmployee counts
// in that order, so 0 is U001 and 2 is the first of MoreEmployees.
void WriteUBSFolder(const QString& folder, const TMigrationFolderOptions& options)
{
    CodeTable(folder, "branch", "brcode", "brdesp", { { "KL", "Kuala Lumpur" }, { "PG", "Penang" } });
    CodeTable(folder, "category", "category", "desp", { { "STAFF", "Staff" } });
    CodeTable(folder, "dept", "deptcode", "deptdesp", { { "ACC", "Accounts" }, { "HR", "Human Resource" } });
    // No live record: the import has to report this step with a count of 0.
    CodeTable(folder, "project", "project", "desp", {});
    // Windows-1252 text in a description.
    CodeTable(folder, "race", "racecode", "racedesp", { { "M", "Malay" }, { "O", "Others \xE9" } });

    std::vector<TDBFColumn> aw { { "aw_cou", 'N', 3 }, { "aw_desp", 'C', 30 }, { "aw_epf", 'N', 1 }, { "aw_socso", 'N', 1 }, { "aw_tax", 'N', 1 },
        { "aw_ot1", 'N', 1 }, { "aw_hrd", 'N', 1 } };
    // Goes last, so leaving it out moves none of the other columns away from their values.
    if (!options.WithoutEIS)
        aw.push_back({ "aw_eis", 'N', 1 });
    TDBFWriter allowances(aw);
    // The counters become the item codes: 5 gives AL05, 7 gives AL07 and 123 gives AL123, a padded
    // and an unpadded case.
    allowances.Add({ "5", "Transport", "1", "1", "1", "0", "1", "1" });
    allowances.Add({ "7", "Meal", "0", "0", "1", "0", "0", "0" });
    allowances.Add({ "123", "Shift", "1", "0", "0", "1", "0", "0" });
    allowances.Add({ "9", "     ", "1", "1", "1", "1", "1", "1" }); // blanks: no item
    allowances.Save(FixturePath(folder, "awtable"));

    std::vector<TDBFColumn> ded { { "ded_cou", 'N', 3 }, { "ded_desp", 'C', 30 }, { "ded_epf", 'N', 1 }, { "ded_socso", 'N', 1 }, { "ded_tax", 'N', 1 },
        { "ded_ot", 'N', 1 }, { "ded_hrd", 'N', 1 } };
    TDBFWriter deductions(ded);
    deductions.Add({ "1", "Canteen", "0", "0", "0", "0", "0" });
    deductions.Save(FixturePath(folder, "dedtable"));

    std::vector<TDBFColumn> pm { { "empno", 'C', 10 }, { "name", 'C', 40 }, { "add1", 'C', 40 }, { "add2", 'C', 40 }, { "postcode", 'C', 10 },
        { "town", 'C', 30 }, { "state", 'C', 30 }, { "phone", 'C', 20 }, { "nricn", 'C', 20 }, { "nric", 'C', 20 }, { "passport", 'C', 20 },
        { "sex", 'C', 1 }, { "mstatus", 'C', 1 }, { "bankaccno", 'C', 20 }, { "brate", 'N', 12, 2 }, { "jtitle", 'C', 30 }, { "sname", 'C', 40 },
        { "snric", 'C', 20 }, { "epfno", 'C', 20 }, { "socsono", 'C', 20 }, { "itaxbran", 'C', 20 }, { "itaxno", 'C', 20 }, { "brcode", 'C', 10 },
        { "deptcode", 'C', 10 }, { "race", 'C', 10 }, { "category", 'C', 10 }, { "dbirth", 'D', 8 }, { "dcomm", 'D', 8 }, { "dconfirm", 'D', 8 },
        { "dresign", 'D', 8 }, { "num_child", 'N', 5, 1 } };
    // Fifteen fixed allowance amounts, dbaw101 to dbaw115, then fifteen deductions, dbded101 to
    // dbded115; the last two digits are the counter of the item in awtable or dedtable.
    for (int n = 1; n <= 15; ++n)
        pm.push_back({ QStringLiteral("dbaw1%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1(), 'N', 10, 2 });
    for (int n = 1; n <= 15; ++n)
        pm.push_back({ QStringLiteral("dbded1%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1(), 'N', 10, 2 });
    TDBFWriter employees(pm);
    int live = 0;
    const auto employee = [&](std::vector<QByteArray> v, const QByteArray& aw05 = "0", const QByteArray& ded01 = "0", bool deleted = false) {
        // A deleted record takes no place in the count, as the || stops before live++. When one
        // employee is asked for, deleted records are left out of the table altogether.
        if (options.OnlyEmployee >= 0 && (deleted || live++ != options.OnlyEmployee))
            return;
        // 31 is the number of columns before dbaw101. Padding short rows to it, such as U003 with
        // two values, keeps the amounts under their own columns; change it together with the list
        // above.
        v.resize(31);
        // Only counter 5 (Transport) and, below, counter 1 (Canteen) can carry an amount, so U001
        // gets AL05 at 150 and DE01 at 20.
        for (int n = 1; n <= 15; ++n)
            v.push_back(n == 5 ? aw05 : "0");
        for (int n = 1; n <= 15; ++n)
            v.push_back(n == 1 ? ded01 : "0");
        employees.Add(v, deleted);
    };
    // Chosen for the edges of the mapping: blanks around postcode and town, a lower-case marital
    // status, a confirmation date of eight blanks, and 2.9 children, which has to give two.
    employee({ "U001", "Aminah binti Ali", "12 Jalan Satu", "Taman Dua", "50450 ", " Kuala Lumpur", "", "03-1234567", "850615-14-5566", "A123", "",
                 "F", "m", "1234567890", "3500.00", "Clerk", "", "", "EPF1", "SOC1", "KL", "SG123", "KL", "ACC", "M", "STAFF", "19850615", "20100104",
                 "        ", "", "2.9" },
        "150.00", "20.00");
    // Marital status D, which arrives as S, and a negative allowance, which has to be kept as -50.
    employee({ "U002", "Tan Ah Kow", "", "", "", "", "", "", "900101-10-1234", "", "", "M", "D", "", "2800.50", "", "", "", "", "", "", "", "", "", "",
                 "", "19900101", "20150301", "20150901", "", "0" },
        "-50.00");
    employee({ "U003", "Deleted Person" }, "0", "0", true);
    // Names branch KL and department ACC, so these employees depend on codes that must exist when
    // they are saved.
    for (int i = 0; i < options.MoreEmployees; ++i)
        employee({ QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')).toLatin1(), "Bench Employee", "", "", "", "", "", "", "", "", "", "M", "S", "", "3000.00", "",
            "", "", "", "", "", "", "KL", "ACC", "", "", "19900101", "20200101", "", "", "0" });
    // Only this table is cut; the code tables stay whole, so an import has written codes by the
    // time it fails here.
    employees.Save(FixturePath(folder, "pmast"), options.TruncatedEmployees ? 100 : 0);
}

// Heeds MoreEmployees and TruncatedEmployees; the other two options have no effect here.
void WriteEMASFolder(const QString& folder, const TMigrationFolderOptions& options)
{
    CodeTable(folder, "PBRANCH", "Code", "Desc", { { "HQ", "Head Office" } });
    CodeTable(folder, "PDEPT", "Code", "Desc", { { "SALES", "Sales" } });
    CodeTable(folder, "PGROUP", "Code", "Desc", { { "G1", "Group One" } });
    CodeTable(folder, "PJOB", "Code", "Desc", { { "DRV", "Driver" } });
    CodeTable(folder, "PRACE", "Code", "Desc", { { "C", "Chinese" } });
    CodeTable(folder, "PALLOW", "Code", "Desc", { { "TRP", "Transport" } });
    // Basic is a FoxPro currency column, an eight-byte integer with four implied decimals:
    // Money(32000000) is 3200.00. Child is a four-byte binary integer, hence Int.
    TDBFWriter w({ { "Employee", 'C', 10 }, { "Name", 'C', 40 }, { "NewIC", 'C', 20 }, { "OldIC", 'C', 20 }, { "Passport", 'C', 20 }, { "Sex", 'C', 1 },
        { "DTBirth", 'D', 8 }, { "Race", 'C', 10 }, { "Marital", 'C', 1 }, { "Add1", 'C', 40 }, { "Add2", 'C', 40 }, { "Add3", 'C', 40 },
        { "Phone", 'C', 20 }, { "Joined", 'D', 8 }, { "Confirm", 'D', 8 }, { "Resgined", 'D', 8 }, { "Job", 'C', 10 }, { "Branch", 'C', 10 },
        { "Dept", 'C', 10 }, { "Group", 'C', 10 }, { "Basic", 'Y', 8 }, { "Bank", 'C', 4 }, { "Bank_Ac", 'C', 20 }, { "EPF", 'C', 20 }, { "SOCSO", 'C', 20 },
        { "IncomeTax", 'C', 20 }, { "HPhone", 'C', 20 }, { "Child", 'I', 4 } });
    // Joined 2020-01-01, confirmed 2020-06-01, "resigned" 2020-03-01: the
    // resignation before the confirmation becomes a note.
    w.Add({ "M001", "Lim Mei Ling", "880808-08-8888", "", "", "F", "19880808", "C ", "w", "1 Jalan", "", "", "04-111", "20200101", "20200601", "20200301",
        "DRV", "HQ", "SALES", "G1", TDBFWriter::Money(32000000), "CIMB", "7001", "E1", "S1", "T1", "012-3456789", TDBFWriter::Int(2) });
    // Lower-case sex stays unset; a confirmation a day before joining is a
    // note; a bank outside the table stays unset.
    w.Add({ "M002", "Ravi", "", "", "", "m", "19700101", "", "x", "", "", "", "", "20210510", "20210509", "", "", "", "", "", TDBFWriter::Money(0), "XXXX",
        "", "", "", "", "", TDBFWriter::Int(0) });
    for (int i = 0; i < options.MoreEmployees; ++i)
        w.Add({ QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')).toLatin1(), "Bench", "", "", "", "M", "19900101", "", "S", "", "", "", "", "20200101", "", "",
            "", "", "", "", TDBFWriter::Money(30000000), "MBBE", "", "", "", "", "", TDBFWriter::Int(0) });
    w.Save(FixturePath(folder, "EMPLOYEE"), options.TruncatedEmployees ? 50 : 0);
}
