/*
 * Runs the imports of three other payroll programs against a seeded company and checks what
 * reaches its tables. A test writes a source folder or backup file into a temporary directory,
 * runs the import through a broker, then compares the progress lines and the stored rows. Where an
 * import must leave nothing behind, the row counts of the whole schema are taken before and after.
 * The program also serves as its own child process: with --kill-import it runs one import that
 * kills itself part-way, so main looks at its arguments before it starts the tests.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <string_view>

#include "DB.Firebird.h"
#include "DB.TestDatabase.h"
#include "Migration.Fixture.h"
#include "Payroll.Migration.EMAS.h"
#include "Payroll.Migration.UBS.h"
#include "Payroll.Schema.h"
#include "Payroll.Seed.h"

namespace {

// GoogleTest makes a new object for each test, so every test has its own company and its own empty
// directory and none sees the rows of another.
class Migration : public ::testing::Test {
protected:
    // The import writes over a connection of its own while the checks read over Seed.Db, so they
    // see what was committed and not what the import's transaction still holds.
    IDataSnapBrokerPtr Broker() const { return TDataSnapBroker::New(Seed.Connect(), TDataSnapSession::Open(Seed.Db, "ADMIN")); }
    // Counts every table of the schema, so a stray row in a table the test does not think of is
    // found too. A row changed in place does not show in it.
    std::map<QString, int64_t> RowCounts() const
    {
        std::map<QString, int64_t> counts;
        for (const auto& table : TPayrollSchema::Schema().Tables)
            counts[table.Name] = Seed.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.Name));
        return counts;
    }
    // Gives the first row as text, its fields joined by "|", for example "null|S". NULL is written
    // out to tell it from an empty string, and no row at all gives "(none)". Further rows are
    // ignored, so a query that may find several has to count or list them.
    QString Row(const QString& sql) const
    {
        QStringList values;
        auto ds = Seed.Db->Open(sql);
        if (ds->Eof())
            return QStringLiteral("(none)");
        for (int i = 0; i < ds->FieldCount(); ++i)
            values << (ds->Field(i)->IsNull() ? QStringLiteral("null") : ds->Field(i)->AsString());
        return values.join(u'|');
    }
    // The lines are lost when Import throws; a test that needs them after a refusal calls Import
    // itself.
    QStringList Run(TDataImport_Migration& import, const QString& folder)
    {
        QStringList lines;
        import.Import(folder, Broker(), [&](const QString& line) { lines << line; });
        return lines;
    }

    TPayrollSeed Seed;
    QTemporaryDir Dir;
};

} // namespace

TEST_F(Migration, UBSCreatesTheCodesAndEmployeesItReadsAndARerunCreatesNothing)
{
    WriteUBSFolder(Dir.path());
    TDataImport_UBS ubs;
    const QStringList lines = Run(ubs, Dir.path());
    EXPECT_TRUE(ubs.Success());
    // Each step reports a title, a line per record it creates, and a count.
    EXPECT_EQ(lines.mid(0, 4), (QStringList { "Import Branch", "Import Kuala Lumpur", "Import Penang", "2 records imported." }));
    EXPECT_TRUE(lines.contains(QStringLiteral("Import Project")));
    // The project table holds nothing but its deleted record, so the title is followed at once by
    // the count.
    EXPECT_EQ(lines.mid(lines.indexOf(QStringLiteral("Import Project")), 2), (QStringList { "Import Project", "0 records imported." }));
    // Counter 9, whose description is blank, has neither a line nor a part in the count.
    EXPECT_EQ(lines.mid(lines.indexOf(QStringLiteral("Import Allowance")), 5),
        (QStringList { "Import Allowance", "Import Transport", "Import Meal", "Import Shift", "3 records imported." }));
    // Employees come last, as their rows name codes the earlier steps create. The deleted U003 is
    // not reported.
    EXPECT_EQ(lines.mid(lines.size() - 4),
        (QStringList { "Import Employee", "Import Aminah binti Ali", "Import Tan Ah Kow", "2 records imported." }));
    // The counters' codes, the blank one passed over, the flags.
    EXPECT_EQ(Row("SELECT LIST(Code, ',') FROM (SELECT Code FROM PR_AL WHERE Code <> '----' ORDER BY Code)"), QStringLiteral("AL05,AL07,AL123"));
    // The separate flag columns of the source row (overtime 0, the others 1) end up together in
    // one number.
    EXPECT_EQ(Row("SELECT Description, ContribAttr FROM PR_AL WHERE Code = 'AL05'"), QStringLiteral("Transport|159"));
    // The table holds the single byte E9; reading it in another code page than Windows-1252 could
    // give a different letter.
    EXPECT_EQ(Row("SELECT Description FROM HR_RACE WHERE Code = 'O'"), QStringLiteral("Others é"));
    // The employee as mapped.
    EXPECT_EQ(Row("SELECT Name, Address3, NewIC, Gender, MaritalStatus, Wages, Branch, Department, Race, Category, DOB, JoinDate, ConfirmDate "
                  "FROM HR_EMP WHERE Code = 'U001'"),
        QStringLiteral("Aminah binti Ali|50450 Kuala Lumpur|850615145566|F|M|3500|KL|ACC|M|STAFF|1985-06-15|2010-01-04|null"));
    // From 2.9 in the source: the fraction is dropped, not rounded up to 3.
    EXPECT_EQ(Row("SELECT COUNT(*) FROM HR_EMP_CHILD WHERE Code = 'U001'"), QStringLiteral("2"));
    EXPECT_EQ(Row("SELECT PICode, Rate FROM HR_EMP_AL WHERE Code = 'U001'"), QStringLiteral("AL05|150"));
    EXPECT_EQ(Row("SELECT PICode, Rate FROM HR_EMP_DE WHERE Code = 'U001'"), QStringLiteral("DE01|20"));
    // The source says D for this employee.
    EXPECT_EQ(Row("SELECT MaritalStatus, ConfirmDate FROM HR_EMP WHERE Code = 'U002'"), QStringLiteral("S|2015-09-01"));
    EXPECT_EQ(Row("SELECT Rate FROM HR_EMP_AL WHERE Code = 'U002'"), QStringLiteral("-50"));
    EXPECT_EQ(Row("SELECT COUNT(*) FROM HR_EMP WHERE Code = 'U003'"), QStringLiteral("0"));

    // Again: every code is there, nothing is created, every count is 0.
    const auto before = RowCounts();
    // The same object runs twice, so this also shows that nothing kept from the first run upsets
    // the second.
    const QStringList again = Run(ubs, Dir.path());
    EXPECT_EQ(RowCounts(), before);
    // Eight steps: five code tables, allowances, deductions and employees.
    EXPECT_EQ(again.filter(QStringLiteral("records imported.")), QStringList(8, QStringLiteral("0 records imported.")));
    // Eight titles and eight counts, so no record was reported as imported.
    EXPECT_EQ(again.size(), 16);
}

// One run makes each employee with the rules afresh, nothing of the one
// before carried over: every table holds what runs of one employee each
// write into another company (the first employee with his children and
// fixed items, the next without, two of the same inputs after them).
TEST_F(Migration, UBSMakesEachEmployeeAsThoughHeCameAlone)
{
    // Counts U001 and U002 as well, hence the - 2 wherever MoreEmployees is given.
    constexpr int kEmployees = 4;
    WriteUBSFolder(Dir.path(), { .MoreEmployees = kEmployees - 2 });
    TDataImport_UBS all;
    Run(all, Dir.path());
    ASSERT_TRUE(all.Success());

    TPayrollSeed alone;
    // The runs go into one company in the same order as the single run, since the comparison below
    // covers every column, generated ones too. The first run creates the codes and the later ones
    // find them there.
    for (int k = 0; k < kEmployees; ++k) {
        QTemporaryDir dir;
        WriteUBSFolder(dir.path(), { .MoreEmployees = kEmployees - 2, .OnlyEmployee = k });
        TDataImport_UBS one;
        one.Import(dir.path(), TDataSnapBroker::New(alone.Connect(), TDataSnapSession::Open(alone.Db, "ADMIN")), {});
        ASSERT_TRUE(one.Success()) << k;
    }
    // The whole table as text, with NULL kept apart from an empty string. Sorting by the first
    // column makes the result independent of the order in which the engine returns the rows.
    const auto rows = [](const IDBConnectionPtr& db, const QString& table) {
        QStringList lines;
        for (auto ds = db->Open(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table)); !ds->Eof(); ds->Next()) {
            QStringList values;
            for (int i = 0; i < ds->FieldCount(); ++i)
                values << (ds->Field(i)->IsNull() ? QStringLiteral("null") : ds->Field(i)->AsString());
            lines << values.join(u'|');
        }
        return lines.join(u'\n').toStdString();
    };
    // Without this the comparison would also pass if neither company had received an employee.
    EXPECT_EQ(Seed.Count("SELECT COUNT(*) FROM HR_EMP WHERE Code IN ('U001', 'U002', 'B00000', 'B00001')"), kEmployees);
    for (const auto& table : TPayrollSchema::Schema().Tables)
        EXPECT_EQ(rows(Seed.Db, table.Name), rows(alone.Db, table.Name)) << table.Name.toStdString();
}

// A code an earlier employee of the run had is looked up again for the
// next: another user deleted the branch in between, so the next employee
// of it is refused and the run keeps nothing.
TEST_F(Migration, UBSLooksUpEachEmployeesCodesAsTheyStandThen)
{
    WriteUBSFolder(Dir.path(), { .MoreEmployees = 2 });
    // Put in over Seed.Db before the run, so the import finds KL instead of creating it. A branch
    // the import had created would still be uncommitted, and the delete from this other connection
    // could not see it.
    Seed.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (GEN_ID(HR_BRANCH, 1), 'KL', 'KL', 0, 1, 1)");
    const auto before = RowCounts();
    TDataImport_UBS ubs;
    int benchEmployees = 0;
    QStringList lines;
    try {
        ubs.Import(Dir.path(), Broker(), [&](const QString& line) {
            lines << line;
            // Both added employees have the same name, so they are told apart by counting. The
            // second is B00001; its line is reported before it is saved, which leaves time to
            // delete the branch that U001 and B00000 have already used.
            if (line == QLatin1String("Import Bench Employee") && ++benchEmployees == 2)
                Seed.Db->Execute("DELETE FROM HR_BRANCH WHERE Code = 'KL'");
        });
        // Reached only if the import accepted the employee of the deleted branch.
        ADD_FAILURE() << "imported";
    } catch (const EUserError& e) {
        // The refusal must name the employee being saved, not one that went through before.
        EXPECT_TRUE(e.Message().contains(QLatin1String("B00001"))) << e.Message().toStdString();
    }
    EXPECT_EQ(lines.filter(QStringLiteral("Import Bench Employee")).size(), 2);
    EXPECT_FALSE(ubs.Success());
    auto after = RowCounts();
    // The missing branch is the test's own delete. Its count is set back so that the rest,
    // including the branch PG that the import created and gave up again, can be compared in one
    // go.
    EXPECT_EQ(after["HR_BRANCH"], before.at("HR_BRANCH") - 1);
    after["HR_BRANCH"] = before.at("HR_BRANCH");
    EXPECT_EQ(after, before);
}

// The cut table is read last, after the code steps have written their rows, so unchanged counts
// mean those rows were rolled back as well.
TEST_F(Migration, AFailureAtTheEmployeeStepLeavesTheCompanyAsItWas)
{
    WriteUBSFolder(Dir.path(), { .TruncatedEmployees = true });
    const auto before = RowCounts();
    TDataImport_UBS ubs;
    EXPECT_THROW(Run(ubs, Dir.path()), EUserError);
    EXPECT_FALSE(ubs.Success());
    EXPECT_EQ(RowCounts(), before);
}

// The import killed (kill -9) half-way, the codes of its first steps
// written in its transaction: the company holds nothing of it, and a rerun
// imports everything once.
TEST_F(Migration, AKilledImportLeavesTheCompanyAsItWasAndARerunCompletes)
{
    WriteUBSFolder(Dir.path());
    const auto before = RowCounts();
    // The name is taken while the connection is open; the child process opens the database by it.
    const QString name = Seed.DatabaseName();
    Seed.Db->Close();
    {
        // These become argv[1] to argv[3] of the child, whose main checks for exactly that form.
        TTestChild child({ QStringLiteral("--kill-import"), name, Dir.path() });
        // -1 stands for a child that was killed. One that ran the import to its end returns 3, so
        // a kill that never happened fails here.
        EXPECT_EQ(child.Wait(), -1) << child.Output().toStdString();
    }
    // Broker, Row and RowCounts all go through Seed, so the connection has to be back before any
    // of them is used.
    Seed.Db = Seed.Connect();
    EXPECT_EQ(RowCounts(), before);
    TDataImport_UBS ubs;
    Run(ubs, Dir.path());
    EXPECT_TRUE(ubs.Success());
    // Listing the codes shows doubles as well: an employee imported twice would give
    // "U001,U001,U002".
    EXPECT_EQ(Row("SELECT LIST(Code, ',') FROM (SELECT Code FROM HR_EMP WHERE Code STARTING WITH 'U' ORDER BY Code)"), QStringLiteral("U001,U002"));
    EXPECT_EQ(Row("SELECT LIST(Code, ',') FROM (SELECT Code FROM HR_BRANCH WHERE Code IN ('KL', 'PG') ORDER BY Code)"), QStringLiteral("KL,PG"));
}

// Also covers the binary column types: the wage is stored as currency and the number of children
// as an integer.
TEST_F(Migration, EMASMapsBanksAndKeepsDatesOutOfOrderAsNotes)
{
    WriteEMASFolder(Dir.path());
    TDataImport_EMAS emas;
    const QStringList lines = Run(emas, Dir.path());
    // This import names a code record by its code, HQ, where the UBS one uses the description.
    EXPECT_EQ(lines.mid(0, 3), (QStringList { "Import Branch", "Import HQ", "1 records imported." }));
    EXPECT_TRUE(lines.contains(QStringLiteral("Import HRGroup")));
    // Bank CIMB becomes CIBBMY, marital status w becomes W, and the blank after race C is gone.
    // The resignation of 1 March lies before the confirmation of 1 June, so ResignDate stays empty
    // and the date is kept as text in Name2.
    EXPECT_EQ(Row("SELECT Name, Gender, MaritalStatus, Race, Bank, JoinDate, ConfirmDate, ResignDate, Name2, Wages, Job, Branch, Department, HRGroup, Mobile "
                  "FROM HR_EMP WHERE Code = 'M001'"),
        QStringLiteral("Lim Mei Ling|F|W|C|CIBBMY|2020-01-01|2020-06-01|null|Resigned Date: 01-Mar-2020|3200|DRV|HQ|SALES|G1|012-3456789"));
    EXPECT_EQ(Row("SELECT COUNT(*) FROM HR_EMP_CHILD WHERE Code = 'M001'"), QStringLiteral("2"));
    // Sex m and marital x leave the new record's own; an unknown bank none.
    const QString defaults = Row("SELECT Gender, MaritalStatus FROM HR_EMP WHERE Code = 'M002'");
    // Joined 10 May 2021 and confirmed 9 May: one day is enough to turn the date into a note.
    EXPECT_EQ(Row("SELECT Bank, ConfirmDate, Name2 FROM HR_EMP WHERE Code = 'M002'"), QStringLiteral("null|null|Confirm Date: 09-May-2021"));
    // Asks only that the lower-case letter was not stored; which gender a new record starts with
    // is left open.
    EXPECT_FALSE(defaults.startsWith(u'm'));
    const auto before = RowCounts();
    // The notes and unset fields of the first run must not make a rerun take the employees for new
    // ones.
    Run(emas, Dir.path());
    EXPECT_EQ(RowCounts(), before);
}

namespace {

// A date left as {} is unset. Expected dates are those that remain after the check; notes is the
// exact text made of the ones taken out.
struct TEMASDateCase {
    const char* checks;
    TDateTime joined, confirm, resigned;
    TDateTime expectConfirm, expectResign;
    const char* notes;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's description in a
// failure instead of its bytes.
void PrintTo(const TEMASDateCase& c, std::ostream* os) { *os << c.checks; }
class EMASDates : public ::testing::TestWithParam<TEMASDateCase> {};
TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

} // namespace

// CheckDates is static and works on the three dates alone, so these cases need no company.
TEST_P(EMASDates, ADateBeforeTheOneItFollowsBecomesANote)
{
    const auto& c = GetParam();
    const auto check = TDataImport_EMAS::CheckDates(c.joined, c.confirm, c.resigned);
    EXPECT_EQ(check.ConfirmDate, c.expectConfirm);
    EXPECT_EQ(check.ResignDate, c.expectResign);
    EXPECT_EQ(check.Notes, QString::fromLatin1(c.notes));
}

// Equal dates are in order; only an earlier one becomes a note. With joining on 1 May,
// confirmation on 1 April and resignation on 1 March, both dates are taken out and both notes
// kept, the confirmation first, with a comma between them.
INSTANTIATE_TEST_SUITE_P(Migration, EMASDates,
    ::testing::Values(TEMASDateCase { "confirmed the day of joining", D(2020, 1, 1), D(2020, 1, 1), {}, D(2020, 1, 1), {}, "" },
        TEMASDateCase { "confirmed a day before joining", D(2020, 1, 2), D(2020, 1, 1), {}, {}, {}, "Confirm Date: 01-Jan-2020" },
        TEMASDateCase { "resigned before the confirmation", D(2020, 1, 1), D(2020, 6, 1), D(2020, 3, 1), D(2020, 6, 1), {}, "Resigned Date: 01-Mar-2020" },
        TEMASDateCase { "both out of order", D(2020, 5, 1), D(2020, 4, 1), D(2020, 3, 1), {}, {}, "Confirm Date: 01-Apr-2020, Resigned Date: 01-Mar-2020" },
        TEMASDateCase { "no dates", D(2020, 5, 1), {}, {}, {}, {}, "" }));

TEST(MigrationCodes, CountersAddressesAndBanks)
{
    // The counter is padded to two digits but never cut, so 7 gives AL07 and 123 keeps its three
    // digits.
    EXPECT_EQ(TDataImport_UBS::CounterCode("AL", 7), QStringLiteral("AL07"));
    EXPECT_EQ(TDataImport_UBS::CounterCode("AL", 123), QStringLiteral("AL123"));
    // The blanks around each part are dropped and one is put between the parts; the empty third
    // part adds none.
    EXPECT_EQ(TDataImport_UBS::Address3(QStringLiteral("50450 "), QStringLiteral(" Kuala Lumpur"), QString()), QStringLiteral("50450 Kuala Lumpur"));
    EXPECT_EQ(TDataImport_UBS::DigitsOnly(QStringLiteral("850615-14-5566")), QStringLiteral("850615145566"));
    // The lookup is case-sensitive: HSBC has a code, hsbc has none.
    EXPECT_EQ(TDataImport_EMAS::BankCode(QStringLiteral("HSBC")), QStringLiteral("HBMBMY"));
    EXPECT_EQ(TDataImport_EMAS::BankCode(QStringLiteral("hsbc")), QString());
}

// ---------------------------------------------------------------------------
// The backup of AutoCount payroll.

#include "AutoCount.Fixture.h"
#include "Payroll.Migration.AutoCount.h"
#include "Payroll.ResStr.Common.h"

TEST_F(Migration, AutoCountRestoresTheBackupAndAppendsItsRecords)
{
    const QString file = Dir.filePath("COMPANY.P01");
    WriteAutoCountBackup(file);
    TDataImport_AutoCount autocount;
    // Unpacked ahead of the import because the question to the user names the company and year
    // held in the backup.
    autocount.Unpack(file);
    EXPECT_EQ(autocount.Question(), QStringLiteral("Do you want to import data for Syarikat Contoh Sdn Bhd - <<Year 2024>>"));
    const QStringList lines = Run(autocount, file);
    EXPECT_TRUE(autocount.Success());
    // The import reports decrypting and extracting even though Unpack was called on this file
    // before.
    EXPECT_EQ(lines.mid(0, 4), (QStringList { "Decrypt backup file...", "Backup file decrypted.", "Extract backup file...", "Backup file extracted." }));
    EXPECT_TRUE(lines.contains(QStringLiteral("Importing Syarikat Contoh Sdn Bhd")));
    EXPECT_EQ(lines.mid(lines.size() - 4), (QStringList { "Import Employee", "Importing Siti Aminah", "Importing Wong Kar Wai", "2 records imported." }));

    // The logo is a blob, so its length in bytes is compared, not its content.
    EXPECT_EQ(Row("SELECT CompanyName, CompanyAlias, BRN, EPF_EmployerNo, TAX_Branch, SOC_EmployerNo, Officer_Name, OCTET_LENGTH(Logo) FROM SY_PROFILE"),
        QStringLiteral("Syarikat Contoh Sdn Bhd|CONTOH|123456-A|EPF999|KUALA LUMPUR|SOC999|Encik Ahmad|12"));
    EXPECT_EQ(Row("SELECT Description, BankAccNo, Address1, Branch, ContactPerson, Phone1, Fax1 FROM PR_PM WHERE Code = 'MBB'"),
        QStringLiteral("Maybank Ampang|5140-1111|Menara Bank|Jalan Ampang|Puan Siti|03-2000000|03-2000001"));
    // Bank details that the backup does not give stay NULL.
    EXPECT_EQ(Row("SELECT Description, Address1, Branch FROM PR_PM WHERE Code = 'PBB'"), QStringLiteral("Public Bank|null|null"));
    EXPECT_EQ(Row("SELECT Description FROM HR_DEPARTMENT WHERE Code = 'FIN'"), QStringLiteral("Finance"));
    EXPECT_EQ(Row("SELECT Description FROM HR_RACE WHERE Code = 'C'"), QStringLiteral("Chinese"));
    // The mask 39 (32+4+2+1) picks the bits under test, and 35 (32+2+1) means that of these only
    // bit 4 is clear. Bits outside the mask are not judged.
    EXPECT_EQ(Row("SELECT Rate, BIN_AND(ContribAttr, 39) FROM PR_AL WHERE Code = 'TRANS'"), QStringLiteral("200|35"));
    // The lowest three bits must all be clear: this deduction counts for none of the contributions
    // they stand for.
    EXPECT_EQ(Row("SELECT Rate, BIN_AND(ContribAttr, 7) FROM PR_DE WHERE Code = 'CANT'"), QStringLiteral("15.5|0"));
    EXPECT_EQ(Row("SELECT Name, Gender, DOB, JoinDate, MaritalStatus, Wages, PaymentMethod, Department, Race, SOCSOType, SpouseICNo, SpouseWorking "
                  "FROM HR_EMP WHERE Code = 'A001'"),
        QStringLiteral("Siti Aminah|F|1985-01-01|2012-03-01|M|4321.5|MBB|FIN|C|2|A765|1"));
    EXPECT_EQ(Row("SELECT COUNT(*) FROM HR_EMP_CHILD WHERE Code = 'A001'"), QStringLiteral("2"));
    // The employee's own rate, 200.1, is kept beside the 200 of the allowance itself.
    EXPECT_EQ(Row("SELECT PICode, Description, Rate, BIN_AND(ContribAttr, 39) FROM HR_EMP_AL WHERE Code = 'A001'"), QStringLiteral("TRANS|Transport|200.1|35"));
    // No join date and marital status 4: the new record's own.
    EXPECT_EQ(Row("SELECT JoinDate, MaritalStatus FROM HR_EMP WHERE Code = 'A002'"), QStringLiteral("null|S"));
    EXPECT_EQ(Row("SELECT COUNT(*) FROM HR_EMP_AL WHERE Code = 'A002'"), QStringLiteral("0"));
}

TEST_F(Migration, AutoCountKeepsNothingWhenARowIsRefusedAndRefusesAFileOfAnotherForm)
{
    const QString file = Dir.filePath("DUP.P01");
    // The second employee repeats code A001, so the refusal comes after the company profile, the
    // codes and the first employee have been handled.
    WriteAutoCountBackup(file, { .DuplicateEmployee = true });
    const auto before = RowCounts();
    TDataImport_AutoCount autocount;
    // The refusal names the record and says what to do.
    try {
        Run(autocount, file);
        ADD_FAILURE() << "imported";
    } catch (const EUserError& e) {
        // The name in brackets is that of the refused record. The first A001, Siti Aminah, was
        // accepted, so the code alone would not tell which one is meant.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Employee A001 (Siti Again) was not imported: "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("and import again; nothing of this import was kept."))) << e.Message().toStdString();
    }
    EXPECT_EQ(RowCounts(), before);

    const QString plain = Dir.filePath("plain.P01");
    QFile f(plain);
    f.open(QIODevice::WriteOnly);
    // Longer than the 23 header bytes, so the file is not merely too short to hold a header; what
    // follows them is no archive.
    f.write(QByteArray(40, 'x'));
    f.close();
    try {
        // Unpack refuses the file on its own, before a broker or company comes into it.
        TDataImport_AutoCount().Unpack(plain);
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_BackupNotOfThisForm, { plain }));
    }
}

// A crafted backup: its trigger on connect would set every wage of another
// company; it also carries a trigger on each commit, a table trigger, a
// procedure and a view over a function. The import runs none of it.
TEST_F(Migration, AutoCountNeverRunsTheCodeABackupCarries)
{
    // Stands for another company on the same machine, with just the table and column the carried
    // trigger would write to.
    const QString victim = Dir.filePath("OTHER.FDB");
    {
        const IDBConnectionPtr other = TFBDatabase::Create(TDBConnectionParams::FromSettings(victim));
        other->ExecuteDDL(QStringLiteral("CREATE TABLE HR_EMP (Code VARCHAR(10), Wages NUMERIC(18,2))"));
        other->Execute(QStringLiteral("INSERT INTO HR_EMP VALUES ('E1', 3000)"));
        // Closed before the import, so the test holds no connection to this database while the
        // backup is handled.
        other->Close();
    }
    const QString file = Dir.filePath("CRAFTED.P01");
    WriteAutoCountBackup(file, { .CodeAgainst = victim });
    TDataImport_AutoCount autocount;
    const QStringList lines = Run(autocount, file);
    // The backup is not refused for carrying code; the code is dropped and the data still
    // imported.
    EXPECT_TRUE(autocount.Success());

    const IDBConnectionPtr other = TFBDatabase::Open(TDBConnectionParams::FromSettings(victim));
    // Had the connect trigger run, this would read 99999.99.
    EXPECT_EQ(other->Open(QStringLiteral("SELECT Wages FROM HR_EMP"))->Field(0)->AsString(), QStringLiteral("3000"));
    other->Close();
    // One line names everything removed, so the user is told once and in full.
    const QStringList removed = lines.filter(QStringLiteral("code was removed"));
    ASSERT_EQ(removed.size(), 1) << lines.join(u'\n').toStdString();
    // One name for each kind of object: database triggers on connect and on commit, a table
    // trigger, a procedure, a function, and the view that calls it.
    for (const char* code : { "trigger ON_CONNECT", "trigger ON_COMMIT", "trigger EMPLOYEE_BI", "procedure CARRIED_PROC", "function CARRIED_FN",
             "view CARRIED_VIEW" })
        EXPECT_TRUE(removed[0].contains(QLatin1String(code))) << code;
    EXPECT_EQ(Row("SELECT Name FROM HR_EMP WHERE Code = 'A001'"), QStringLiteral("Siti Aminah"));
}

namespace {

// The refusal is a function because its text contains the file's path, which is known only once
// the test has its temporary directory.
struct TDamagedAutoCount {
    const char* checks;
    TAutoCountBackupOptions options;
    // The refusal's text up to the engine's words (FormatResString of the
    // message with the file and, for a member missing, the member).
    std::function<QString(const QString& file)> refusal;
};
void PrintTo(const TDamagedAutoCount& c, std::ostream* os) { *os << c.checks; }
// Takes the parameter through WithParamInterface because Migration already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class AutoCountDamaged : public Migration, public ::testing::WithParamInterface<TDamagedAutoCount> {};

// Puts a marker character where the engine's words would go and cuts the message there. The test
// then depends on our wording and the file name, not on the engine's text; this holds as long as
// the file comes before those words in the message.
QString DamagedPrefix(const QString& file)
{
    const QString whole = FormatResString(rc_BackupDamaged, { file, QStringLiteral("\x01") });
    return whole.left(whole.indexOf(QChar(1)));
}

} // namespace

// Judged by the engine: a cut or overwritten backup is refused naming the
// file, before anything of it is read; the company stays as it was.
TEST_P(AutoCountDamaged, IsRefusedNamingTheFileAndImportsNothing)
{
    const QString file = Dir.filePath("DAMAGED.P01");
    WriteAutoCountBackup(file, GetParam().options);
    const auto before = RowCounts();
    TDataImport_AutoCount autocount;
    // Stays empty if the import throws nothing, and the comparison with the expected start then
    // fails, so no separate check for a missing exception is needed.
    QString message;
    try {
        Run(autocount, file);
    } catch (const EUserError& e) {
        message = e.Message();
    }
    EXPECT_TRUE(message.startsWith(GetParam().refusal(file))) << message.toStdString();
    EXPECT_FALSE(autocount.Success());
    // An unreadable backup must not leave even the company profile changed by an added row.
    EXPECT_EQ(RowCounts(), before);
}

// The cuts leave the backup ending at different depths, and DamageAt 100 spoils bytes 100 to 399
// while the length stays the same. The last case has nothing to hand to the engine, so it expects
// a message of its own, compared in full.
INSTANTIATE_TEST_SUITE_P(Migration, AutoCountDamaged,
    ::testing::Values(TDamagedAutoCount { "cut at 70 %", { .BackupKept = 0.70 }, DamagedPrefix },
        TDamagedAutoCount { "cut at 85 %", { .BackupKept = 0.85 }, DamagedPrefix },
        TDamagedAutoCount { "cut at 95 %", { .BackupKept = 0.95 }, DamagedPrefix },
        TDamagedAutoCount { "its description overwritten", { .DamageAt = 100 }, DamagedPrefix },
        TDamagedAutoCount { "without its database backup", { .WithoutBackupMember = true },
            [](const QString& file) { return FormatResString(rc_BackupMemberMissing, { file, "$$_APP$$.$$$", "the database backup" }); } }));

// The child of AKilledImportLeavesTheCompanyAsItWasAndARerunCompletes: the
// UBS import of the folder into the company, killed (SIGKILL) when its
// employee step starts, its codes written in its transaction.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Four arguments: the program, the switch, the database and the folder. Checked before
    // GoogleTest is set up, so the child runs no tests.
    if (argc == 4 && std::string_view(argv[1]) == "--kill-import") {
        const QString database = QString::fromUtf8(argv[2]);
        const IDBConnectionPtr db = TFBDatabase::Open(TDBConnectionParams::FromSettings(database));
        // Two connections, as in the fixture's Broker: one for the import's work and one for the
        // session.
        const IDataSnapBrokerPtr broker = TDataSnapBroker::New(TFBDatabase::Open(TDBConnectionParams::FromSettings(database)), TDataSnapSession::Open(db, "ADMIN"));
        TDataImport_UBS ubs;
        ubs.Import(QString::fromUtf8(argv[3]), broker, [](const QString& line) {
            // This title is reported once the code steps have written their rows. SIGKILL cannot
            // be caught, so no destructor or rollback runs and the open transaction is left for
            // the engine to undo.
            if (line == QLatin1String("Import Employee"))
                ::raise(SIGKILL);
        });
        // Reached only if the import was not killed; the parent expects -1 and fails on this
        // value.
        return 3;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
