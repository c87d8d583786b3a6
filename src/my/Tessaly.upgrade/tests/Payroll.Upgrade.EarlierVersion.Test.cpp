// Companies of the program's earlier schema versions upgraded to the
// current one. The companies are made at test time by the generator beside
// the tests (Payroll.EarlierVersion.h: the schema of version 1 and the
// chain's own steps, rows entered at the version whose shape they have),
// one file for the lowest version, for the inputs of the code steps and for
// versions between; each is upgraded on a copy as the program opens it.

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "App.SignIn.h"
#include "DB.Firebird.h"
#include "DB.Schema.h"
#include "DB.Script.h"
#include "DB.TestDatabase.h"
#include "Payroll.DB.h"
#include "Payroll.EarlierVersion.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Schema.h"
#include "Payroll.Seed.h"
#include "Payroll.Upgrade.h"
#include "ResourceString.h"
#include "Upgrade.Resource.h"

namespace {

// The lowest version, every code step's input (78 for 79, 81, 83, 84, 87,
// 93, 107, 121) and the versions around them.
const std::set<int> kEarlierVersions { 2, 33, 78, 79, 81, 83, 84, 87, 93, 94, 100, 107, 121, 129 };

TDBConnectionParams EarlierParams(const QString& file)
{
    TDBConnectionParams p = TDBConnectionParams::FromSettings(file);
    p.ForcedWrites = false;
    return p;
}

// The companies, made once for the program.
class EarlierFixtures : public ::testing::Environment {
public:
    // Runs before the first test, so code that reads the variable during a test finds a path
    // inside this environment's own temporary folder. Only the path is set here; no key file is
    // written.
    void SetUp() override
    {
        qputenv("TESSALY_SECRET_KEY_FILE", FDir.filePath(QStringLiteral("secret.key")).toLocal8Bit());
    }
    // The first call builds the files of all versions in kEarlierVersions in one pass of the
    // chain, and later calls only look them up. A version outside that set, such as 34, makes at()
    // throw. Callers get the shared file itself, so a test that changes a company must work on a
    // copy.
    static const QString& File(int version)
    {
        static const std::map<int, QString> files = MakeEarlierVersions(Folder().path(), kEarlierVersions);
        return files.at(version);
    }
    // The company of the version as its upgrade left it, kept by the first
    // test that upgraded it (or upgraded now).
    static QString Upgraded(int version, const QString& upgraded = QString())
    {
        // The first call for a version decides which file is kept, and a later call returns that
        // one even if it passes another path. Tests can therefore run in any order or alone:
        // whichever needs the upgraded company first supplies it or has it made.
        static std::map<int, QString> kept;
        if (kept.count(version))
            return kept[version];
        const QString file = Folder().filePath(QStringLiteral("upgraded.%1.fdb").arg(version));
        if (!upgraded.isEmpty()) {
            // The caller must have closed its connection to this file, because it is copied as it
            // lies on disk.
            QFile::copy(upgraded, file);
        } else {
            // The upgrade works on a copy, so File(version) stays at its old version for the other
            // tests. Opening through TPayrollDB is what upgrades the company; the connection
            // itself is not needed and is closed at once.
            QFile::copy(File(version), file);
            TPayrollDB::Open(EarlierParams(file))->Close();
        }
        return kept[version] = file;
    }

private:
    // A function-local static rather than a member, because File and Upgraded are static and have
    // no environment object to reach. The folder lives until the program ends and is removed then,
    // so the files last for every test.
    static QTemporaryDir& Folder()
    {
        static QTemporaryDir dir;
        return dir;
    }
    QTemporaryDir FDir;
};
// GoogleTest wants its environments registered before the tests are run, and initialising this
// constant at namespace scope does that ahead of main. The comma expression discards the returned
// pointer and gives the constant its value; GoogleTest owns the environment and deletes it.
const bool kEarlierFixturesAdded = (::testing::AddGlobalTestEnvironment(new EarlierFixtures), true);

// A company file of the version, as a clerk would have it: "company.fdb"
// in a folder of its own.
struct TEarlierCompany {
    // Each object copies the shared file into its own temporary folder, so a test may upgrade or
    // damage its company without touching another test's. With upgraded set, the copy is taken
    // from the already upgraded company of that version. A failed copy is reported as a test
    // failure, but the constructor still finishes.
    explicit TEarlierCompany(int version, bool upgraded = false) : File(Dir.filePath(QStringLiteral("company.fdb")))
    {
        EXPECT_TRUE(QFile::copy(upgraded ? EarlierFixtures::Upgraded(version) : EarlierFixtures::File(version), File));
    }
    TDBConnectionParams Params() const { return EarlierParams(File); }
    // Dir has to stay declared before File: members are initialised in declaration order, and
    // File's path is made from Dir.
    QTemporaryDir Dir;
    QString File;
};

// Null is written out as a word so that a null field and an empty text give different results in
// the comparisons.
QString EarlierField(const IDSFieldPtr& f)
{
    return f->IsNull() ? QStringLiteral("null") : f->AsString();
}

// Turns a result set into one text that can be compared with an expected literal. Fields are
// joined by a bar and rows by a semicolon and a blank, so the rows (1, AL) and (2, null) become
// "1|AL; 2|null", and no rows give an empty text. Rows come in the query's order, so a query that
// can return several needs an ORDER BY to compare reliably.
QString EarlierRows(const IDBConnectionPtr& c, const QString& sql)
{
    QStringList rows;
    for (IDSPtr ds = c->Open(sql); !ds->Eof(); ds->Next()) {
        QStringList fields;
        for (int i = 0; i < ds->FieldCount(); ++i)
            fields << EarlierField(ds->Field(i));
        rows << fields.join(u'|');
    }
    return rows.join(QStringLiteral("; "));
}

// Hashes the whole content of the file, opened read-only so that taking the hash does not itself
// alter what is being compared.
QByteArray EarlierHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The keys of every table with a one-column key, as the database holds them.
std::map<QString, std::pair<QString, QStringList>> EarlierKeys(const IDBConnectionPtr& c)
{
    // Maps each table to its key column and the values found there. Table and column names are put
    // in upper case so that two schemas spelling them in different case still match.
    std::map<QString, std::pair<QString, QStringList>> keys;
    for (const TSchemaTable& t : TSchemaReader::Read(c).Tables) {
        if (t.PrimaryKey.isEmpty())
            continue;
        QStringList values;
        for (IDSPtr ds = c->Open(QStringLiteral("SELECT %1 FROM %2").arg(TSchemaDDL::Identifier(t.PrimaryKey), t.Name)); !ds->Eof(); ds->Next())
            values << ds->Field(0)->AsString().trimmed();
        // Sorting removes the order in which the database returned the rows, so two snapshots can
        // be compared as a whole. It sorts as text, with 10 before 2, which does no harm because
        // both sides are sorted alike.
        values.sort();
        keys[t.Name.toUpper()] = { t.PrimaryKey.toUpper(), values };
    }
    return keys;
}

// Tables a step deletes rows from, with the step: rows of a version before
// it may be gone (the values below say which).
const std::map<QString, int> kEarlierDeletes {
    { "LV_TYPE", 7 }, { "LV_GROUP", 18 }, { "SY_DBKEY", 34 }, { "LV_GROUP_DTL", 18 }, { "SY_USER_DF", 26 }, { "SY_GROUP_DF", 26 }, { "SY_GRIDCLASS", 26 },
    { "SY_GRIDOBJECT", 26 }, { "PT_TRANS", 94 }, { "PT_AD", 48 }, { "SY_USER_RIGHT", 51 }, { "SY_GROUP_RIGHT", 51 }, { "PT_INFO_CHILD", 89 },
    { "SY_DIY", 114 }, { "SY_DIY_OBJECT", 114 }, { "SY_VIEW", 116 },
};

// One query and the text EarlierRows must make of it, with the starting versions it applies to.
// The range includes Since and excludes Until: a check from 47 on applies to a company that
// started at 78 but not to one from 33, while its counterpart from 1 until 47 applies to 2 and 33.
// Where a step's outcome depends on rows entered later, two checks with adjoining ranges cover
// both outcomes.
struct TEarlierCheck {
    const char* checks;
    int Since; // the rows the check reads came at this version
    int Until; // and the value stands from versions before this one
    // Held as UTF-8 bytes and converted with fromUtf8 before it runs; the expected text is
    // compared as UTF-8 too, since names such as Muñoz and the mark 删 occur in it.
    const char* Sql;
    const char* Expected;
};

// Lies above every version the tests start from, so as an Until it never excludes a company. The
// test of the interrupted scripts also compares with it to pick the checks that have no upper
// limit, so such checks must use this constant and not another large number.
constexpr int kAlways = 1000;

// What the steps make of the rows, worked out from the rows and the steps.
const TEarlierCheck kEarlierChecks[] = {
    { "the profile keeps its name and registration number and takes the defaults of later versions", 1, kAlways,
        "SELECT CompanyName, BRN, RAddress1, TimeZone, TimeZoneBias, CAST(HRDFRate AS VARCHAR(10)), Country, MultiApproval, EmailNotif_Ombrel, "
        "Phone1 FROM SY_PROFILE",
        "Syarikat Café Maju Sdn Bhd|123456-X|Jalan Ampang|Asia/Kuala_Lumpur|480|0.50|MY|0|1|03-2100 0001" },
    { "employees: a two-letter nationality, mobiles in international form, retirement the day after the 60th birthday, classification 2, "
      "the new employee's bonus script, the row version raised once",
        1, kAlways,
        "SELECT Code, Name, Nationality, Mobile, CAST(RetirementDate AS VARCHAR(10)), Classification, BonusWages, RowVer FROM HR_EMP ORDER BY Code",
        "E001|Aminah binti Ali|MY|+60123456789|2024-03-01|2|{434EDE25-23CD-49D5-BEBF-883D19DB2B92}|1; "
        "E002|Muñoz Ramírez|IN|+601123456789|2050-06-16|2|{434EDE25-23CD-49D5-BEBF-883D19DB2B92}|1; "
        "E003|Siti Nur|MY|03-8888 9999|2045-12-01|2|{434EDE25-23CD-49D5-BEBF-883D19DB2B92}|1; "
        "E004|Tan Ah Kow|SG|null|null|2|{434EDE25-23CD-49D5-BEBF-883D19DB2B92}|1; "
        "E005|Budi Santoso|IN|null|2030-01-16|2|{434EDE25-23CD-49D5-BEBF-883D19DB2B92}|1" },
    { "employees get the settings later versions gave them", 1, kAlways,
        "SELECT DISTINCT PaymentMethod, LeaveGroup, WorkOT, Religion, IsTraveller, IsManager, MgrApproval, MgrReview, EISType, EISCategory, "
        "Disabled, SpouseDisabled, Calendar, AutoKey FROM HR_EMP WHERE Code = 'E001'",
        "----|----|----|O|0|0|0|0|1|0|0|0|KL|1" },
    { "SOCSO type 2 for a non-resident at wages of 4000 that contribute to SOCSO, not at 4000.01, not without the SOCSO bit, not for "
      "residents; a resigned non-resident marked",
        47, kAlways, "SELECT Code, TaxResident, SOCSOType, ResignAttr FROM HR_EMP ORDER BY Code",
        "E001|1|1|0; E002|0|2|0; E003|0|1|0; E004|1|1|0; E005|0|1|1" },
    { "residents all, when nobody was made a non-resident", 1, 47, "SELECT DISTINCT TaxResident, SOCSOType, ResignAttr FROM HR_EMP", "1|1|0" },
    { "the count of children becomes the employee's children", 1, kAlways,
        "SELECT Code, CAST(Rate AS VARCHAR(10)), TaxCode FROM HR_EMP_CHILD WHERE Code = 'E001'", "E001|1.0|TC.1000; E001|1.0|TC.1000" },
    { "one and a half children: one row and a half", 46, kAlways,
        "SELECT Code, CAST(Rate AS VARCHAR(10)) FROM HR_EMP_CHILD WHERE Code = 'E003' ORDER BY Rate DESC", "E003|1.0; E003|0.5" },
    { "an employee's bank by its code; a bank the conversion does not know is gone", 43, kAlways,
        "SELECT Code, Bank, BankAccNo FROM HR_EMP WHERE Code IN ('E001', 'E002') ORDER BY Code", "E001|MBBEMY|1234567890; E002|null|null" },
    { "the payment method: its bank of the parent of an Islamic subsidiary, no bank charge", 74, kAlways,
        "SELECT Code, Description, PayType, IsDefault, Bank, CAST(BankCharge AS VARCHAR(10)) FROM PR_PM", "----|Default PaymentMethod|1|1|MBBEMY|0.00" },
    { "contribution setups: the default's bonus bits, leave with EIS, EPF rates within the statutory ones as A and 24% halved", 1, kAlways,
        "SELECT Code, BO_Contrib, DT_Contrib, PL_Contrib, UL_Contrib, EE_EPFRate, ER_EPFRate, CAST(WorkingDayPerMonth AS VARCHAR(10)), "
        "CAST(WorkingHourPerDay AS VARCHAR(10)) FROM PR_Contrib WHERE Code IN ('----', 'X') ORDER BY Code",
        "----|13|8|159|159|A|13%|26.00|8.00; X|null|null|159|159|A|12%|26.00|8.00" },
    { "a SOCSO-table script gives its setup the bit 4, and the PCB method the company chose stays", 60, kAlways,
        "SELECT Code, STD2009, Attr FROM PR_Contrib WHERE Code IN ('----', 'X') ORDER BY Code", "----|3|null; X|3|4" },
    { "EPF rates at the statutory ones become A; 22% is halved", 87, kAlways,
        "SELECT Code, EE_EPFRate, ER_EPFRate FROM PR_Contrib WHERE Code IN ('Y', 'Z') ORDER BY Code", "Y|A|A; Z|A|11%" },
    { "the frequencies: the half month of version 4, every calculation on", 1, kAlways,
        "SELECT f.Code, f.AutoKey, d.Seq, d.DayFrom, d.DayTo, CAST(d.UTDContrib AS VARCHAR(10)), d.CalcEPF, d.CalcSOCSO, d.CalcPCB, d.CalcEIS, "
        "d.CalcAllowance, d.CalcDeduction, d.CalcTaxBenefit FROM PR_FR f JOIN PR_FR_DTL d ON d.Code = f.Code ORDER BY f.AutoKey",
        "----|1|1|1|99|100.00|1|1|1|1|1|1|1; HALF|2|1|1|15|50.00|1|1|1|1|1|1|1" },
    { "allowances: the EIS bit follows SOCSO", 1, kAlways,
        "SELECT Code, ContribAttr, AllowanceType, CAST(Rate AS VARCHAR(20)) FROM PR_AL WHERE Code IN ('TRAVEL', '----') ORDER BY AutoKey",
        "TRAVEL|135|1|200.00000000; ----|159|1|null" },
    { "a setup with employer-borne SOCSO: the company's own code SOCSO becomes ~SOCSO in its uses, the system allowance takes the name", 60,
        kAlways,
        "SELECT a.AutoKey, a.Code, a.Description, a.AllowanceType, CAST(a.Rate AS VARCHAR(20)), a.ContribAttr, e.Code FROM PR_AL a "
        "LEFT JOIN HR_EMP_AL e ON e.PICode = a.Code WHERE a.Code IN ('SOCSO', '~SOCSO') ORDER BY a.AutoKey",
        "2|~SOCSO|Socso claim|1|0.00000000|0|E002; 4|SOCSO|Employee SOCSO borned by employer|2|0.00000000|12|null" },
    { "fixed allowances: their rate, unit and bits", 1, kAlways,
        "SELECT Code, PICode, CAST(Rate AS VARCHAR(20)), ContribAttr, AllowanceType, CAST(WorkUnit AS VARCHAR(20)) FROM HR_EMP_AL WHERE Code = 'E001'",
        "E001|TRAVEL|200.00000000|135|1|1.00000000" },
    { "deductions: types from the old attribute, attributes from the old two-letter type, the old advances' code", 72, kAlways,
        "SELECT AutoKey, Code, DeductionType, DeductionAttr, ContribAttr FROM PR_DE ORDER BY AutoKey", "1|LOAN|2|1|0; 2|----|1|0|159; 3|oAdvance|1|0|0" },
    { "an employee's deduction: type from the attribute, attribute from the type", 72, kAlways,
        "SELECT Code, PICode, DeductionType, DeductionAttr, CAST(Rate AS VARCHAR(20)) FROM HR_EMP_DE", "E001|LOAN|3|2|50.00000000" },
    { "overtime: the pay-rate script moved into the customisation store and bound to its category; bits back to PCB, with EIS; the default "
      "one kept with EPF, as the company paid it",
        1, kAlways,
        "SELECT o.Code, o.ContribAttr, CAST(o.Rate AS VARCHAR(20)), o.UnitType, d.Description, b.ObjectID, b.DIYType, d.Data FROM PR_OT o "
        "LEFT JOIN SY_DIY d ON d.GUID = o.PayRate LEFT JOIN SY_DIY_OBJECT b ON b.GUID = o.PayRate ORDER BY o.AutoKey",
        "OT1|135|1.50000000|H|Overtime 1.5|PR_OT_PAYRATE|4|begin Result := 1.5; end; ----|143|1.00000000|D|null|null|null|null" },
    { "a script of a type: a script of the store bound to its category", 17, kAlways,
        "SELECT d.Description, b.ObjectID, b.DIYType, b.SubType, d.DataVer FROM SY_DIY d JOIN SY_DIY_OBJECT b ON b.GUID = d.GUID WHERE d.Description = 'Rounding'",
        "Rounding|PR_ROUNDING|4|null|1" },
    { "leave types: reset to annual and unpaid leave, medical leave with its entitlement, time off", 1, kAlways,
        "SELECT Code, Description, IsDefault, IsActive, Caption, IsEntitle, IsUnpaid, IsBF, Color FROM LV_TYPE WHERE Code <> 'CL' ORDER BY AutoKey",
        "AL|Annual Leave|1|1|AL|1|0|1|null; UL|Unpaid Leave|0|1|UL|0|1|0|null; MC|Medical Leave|0|1|MC|1|0|0|null; T/O|Time Off|0|1|T/O|0|0|0|null" },
    { "a leave type with entitlement rows gets its entitlement", 20, kAlways,
        "SELECT AutoKey, Code, IsEntitle FROM LV_TYPE ORDER BY AutoKey", "1|AL|1; 2|UL|0; 3|MC|1; 4|CL|1; 5|T/O|0" },
    { "leave groups: the company's reset to the default group, raised once for time off", 1, kAlways,
        "SELECT AutoKey, Code, Description, IsDefault, RowVer FROM LV_GROUP", "1|----|Default Leave Group|1|1" },
    { "the default group's old scripts: generated scripts in their place", 1, kAlways,
        "SELECT d.LeaveType, COALESCE(p.Description, d.GetEntitlePolicy), d.CalcEntitle, COALESCE(a.Description, d.CalcAmount), d.CalcBF "
        "FROM LV_GROUP_DTL d LEFT JOIN SY_DIY p ON p.GUID = d.GetEntitlePolicy LEFT JOIN SY_DIY a ON a.GUID = d.CalcAmount "
        "WHERE d.LeaveType IN ('MC', 'UL', 'T/O') ORDER BY d.LeaveType",
        "MC|Medical Leave - 14 Days For 1-2 Years, 22 Days For 5 Years And Above|{5E938321-2F20-4E85-8216-2629DCACFC75}|null|null; "
        "T/O|null|null|null|null; UL|null|null|Based On Employee Default Wages|null" },
    { "annual leave's old policy becomes its generated script", 1, 65,
        "SELECT p.Description, o.ObjectID FROM LV_GROUP_DTL d JOIN SY_DIY p ON p.GUID = d.GetEntitlePolicy JOIN SY_DIY_OBJECT o ON o.GUID = p.GUID "
        "WHERE d.LeaveType = 'AL'",
        "Annual Leave - 8 Days For 1-2 Years, 16 Days For 5 Years And Above|LV_ENTITLE_POLICY" },
    { "annual leave's policy data wins over its old policy", 65, kAlways,
        "SELECT SUBSTRING(p.Description FROM 1 FOR 23), o.ObjectID FROM LV_GROUP_DTL d JOIN SY_DIY p ON p.GUID = d.GetEntitlePolicy "
        "JOIN SY_DIY_OBJECT o ON o.GUID = p.GUID WHERE d.LeaveType = 'AL'",
        "System Generated Script|LV_ENTITLE_POLICY" },
    { "the calendars moved with their keys, the company's stays the default", 1, kAlways,
        "SELECT c.AutoKey, c.Code, c.Description, c.IsDefault, d.AutoKey, d.DayType, CAST(d.CalDay AS VARCHAR(10)), d.Description FROM LV_CALENDAR c "
        "JOIN LV_CALENDAR_DAYS d ON d.Code = c.Code ORDER BY d.AutoKey",
        "1|KL|Kuala Lumpur|1|1|2|2005-08-31|Merdeka; 1|KL|Kuala Lumpur|1|2|2|2005-12-25|Christmas" },
    { "each employee's work calendar seeded from his calendar's days, the buffers of days without a session unset", 1, kAlways,
        "SELECT Employee, CAST(CalDate AS VARCHAR(10)), DayType, WorkDuration, LateInBuffer, EarlyOutBuffer, LogClock, LogPhoto, LogGPS, RowVer, "
        "CAST(WorkStart AS VARCHAR(24)), CAST(WorkEnd AS VARCHAR(24)), (SELECT COUNT(*) FROM TA_CALENDAR) FROM TA_CALENDAR WHERE Employee = 'E001' "
        "ORDER BY CalDate",
        "E001|2005-08-31|2|0|-1|-1|1|0|0|1|2005-08-31 00:00:00.0000|2005-09-01 00:00:00.0000|10; "
        "E001|2005-12-25|2|0|-1|-1|1|0|0|1|2005-12-25 00:00:00.0000|2005-12-26 00:00:00.0000|10" },
    { "the default work session and the first work-OT codes with their rules", 1, kAlways,
        "SELECT s.Code, s.Description, s.IsDefault, s.LogClock, s.LogPhoto, s.LogGPS, CAST(s.WorkStart AS VARCHAR(13)), s.WorkDuration, s.LateInBuffer, "
        "s.EarlyOutBuffer, s.BreakStart1, s.BreakDuration1, (SELECT LIST(Code || '=' || IsDefault, ',') FROM (SELECT Code, IsDefault FROM TA_OT ORDER BY Code)), "
        "(SELECT COUNT(*) FROM TA_OT_DTL WHERE Code = 'Office Work') FROM TA_SESSION s",
        "----|Default Work Session|1|1|0|0|09:00:00.0000|540|0|0|240|60|----=1,Office Work=0|5" },
    { "the run of December 2005: the EPF lines of normal remuneration, the bases renamed, adjustments and gross net pay, the advance as a "
      "deduction, the gross deduct repaired",
        1, kAlways,
        "SELECT Employee, PIType, PICode, CAST(Amount AS VARCHAR(20)) FROM PT_TRANS WHERE PRKey = 1 ORDER BY Employee, PIType",
        "E001|AJ|null|0.00; E001|DE|oAdvance|300.00; E001|EE|null|444.00; E001|ER|null|525.00; E001|EW|null|444.00; E001|GD|null|1025.29; "
        "E001|GN|null|3074.71; E001|GP|null|4200.00; E001|NP|null|3074.71; E001|PC|null|100.00; E001|SE|null|19.75; E001|SR|null|69.05; "
        "E001|UL|UL|161.54; E001|WA|----|4200.00; E001|WF|null|444.00; E001|WP|null|4038.46; E001|WS|null|4038.46; "
        "E002|AJ|null|0.00; E002|EE|null|360.00; E002|ER|null|960.00; E002|EW|null|360.00; E002|GD|null|360.00; E002|GN|null|3640.00; "
        "E002|GP|null|4000.00; E002|NP|null|3640.00; E002|WA|----|4000.00" },
    { "the keys of the computed lines: the new series start where the old ones stood", 1, kAlways,
        "SELECT Employee, PIType, TransKey FROM PT_TRANS WHERE PRKey = 1 AND PIType IN ('AJ', 'GN', 'EW', 'WF', 'WS', 'WP') ORDER BY PIType, Employee",
        "E001|AJ|1; E002|AJ|2; E001|EW|1; E002|EW|2; E001|GN|1; E002|GN|2; E001|WF|1; E001|WP|1; E001|WS|1" },
    { "the advance, moved into the deductions", 1, kAlways,
        "SELECT TransKey, Code, AutoPost, CAST(WorkUnit AS VARCHAR(20)), CAST(Rate AS VARCHAR(20)), CAST(Amount AS VARCHAR(20)), Description, "
        "DeductionType, DeductionAttr, (SELECT COUNT(*) FROM PT_TRANS t WHERE t.TransKey = PT_DE.TransKey AND t.PIType = 'DE') FROM PT_DE",
        "1|oAdvance|0|1.00000000|300.00000000|300.00|Advance|1|0|1" },
    { "the run's employees: settings of later versions, the join date from the employee", 1, kAlways,
        "SELECT AutoKey, Employee, PaymentMethod, PayType, TaxResident, EISType, EISCategory, CAST(RE_Normal_EPF AS VARCHAR(10)), "
        "CAST(JoinDate AS VARCHAR(10)), SOCSOStatus FROM PT_Info WHERE PRKey = 1 ORDER BY AutoKey",
        "1|E001|----|1|1|0|0|0.00|2010-01-04|null; 2|E002|----|1|1|0|0|0.00|2015-03-01|null" },
    { "the children of the run's tax categories; a child of no share gone", 1, kAlways,
        "SELECT Employee, PRKey, TaxCode, CAST(Rate AS VARCHAR(10)), AutoPost, RefKey FROM PT_INFO_CHILD WHERE PRKey = 1 ORDER BY Employee",
        "E001|1|TC.1000|1.0|0|0; E001|1|TC.1000|1.0|0|0" },
    { "unpaid leave: its code and days from its leave transaction, its rate, minutes and leave application", 1, kAlways,
        "SELECT TransKey, Code, CAST(LeaveDay AS VARCHAR(20)), CAST(Rate AS VARCHAR(20)), CAST(TimeInMinute AS VARCHAR(20)), LeaveDocKey FROM PT_UL "
        "WHERE TransKey = 1",
        "1|UL|1.00000000|161.54000000|480.00000000|2" },
    { "unpaid leave of no days: its rate the amount", 100, kAlways,
        "SELECT Code, CAST(LeaveDay AS VARCHAR(20)), CAST(Rate AS VARCHAR(20)), CAST(TimeInMinute AS VARCHAR(20)) FROM PT_UL WHERE Description = 'No days'",
        "UL|0.00000000|40.00000000|0.00000000" },
    { "leave applications: post dates, withdrawn ones marked 删, minutes from the employee's hours", 1, kAlways,
        "SELECT DocKey, Code, LeaveType, CAST(PostDate AS VARCHAR(10)), CAST(LeaveDay AS VARCHAR(20)), CAST(TimeInMinute AS VARCHAR(20)), "
        "(SELECT COUNT(*) FROM V_LV_APP) FROM LV_APP ORDER BY DocKey",
        "1|E001|AL|2005-12-05|1.00000000|480.00000000|2; 2|E001|UL|2005-12-31|1.00000000|480.00000000|2; 3|删|删|2005-12-07|0.00000000|null|2" },
    { "pending allowances: EIS with SOCSO from 2018 only, units and minutes", 1, kAlways,
        "SELECT TransKey, ContribAttr, AllowanceType, CAST(WorkUnit AS VARCHAR(20)), CAST(Rate AS VARCHAR(20)), CAST(TimeInMinute AS VARCHAR(20)) "
        "FROM PT_AL ORDER BY TransKey",
        "1|130|1|1.00000000|150.00000000|60.00000000; 2|2|1|1.00000000|80.00000000|60.00000000" },
    { "pending overtime in days: its minutes from the employee's hours, PCB and back, with EIS", 1, kAlways,
        "SELECT TransKey, ContribAttr, CAST(WorkUnit AS VARCHAR(20)), CAST(TimeInMinute AS VARCHAR(20)) FROM PT_OT", "1|135|1.50000000|720.00000000" },
    { "wages: the unit of their type, minutes", 25, kAlways,
        "SELECT TransKey, UOM, CAST(TimeInMinute AS VARCHAR(20)) FROM PT_WA WHERE TransKey IN (1, 2) ORDER BY TransKey",
        "1|MONTH|60.00000000; 2|MONTH|60.00000000" },
    { "rights: 64, 32 and 16 moved up and 16 added; a report right on its new report; the old country and script screens' rights gone", 1,
        kAlways, "SELECT Code, ClassType, ObjectID, Options FROM SY_USER_RIGHT ORDER BY AutoKey",
        "CLERK|AC|{11111111-1111-1111-1111-111111111111}|55; CLERK|AC|{22222222-2222-2222-2222-222222222222}|8; "
        "CLERK|RT|{D129FA04-9568-4638-9392-637550AD5D79}|1" },
    { "a group's rights", 1, kAlways, "SELECT Code, ObjectID, Options FROM SY_GROUP_RIGHT", "STAFF|{11111111-1111-1111-1111-111111111111}|240" },
    { "users keep no password of the earlier program", 1, kAlways, "SELECT AutoKey, Code, Name, Passwd, IsActive FROM SY_USER ORDER BY AutoKey",
        "1|ADMIN|Administrator|null|1; 2|CLERK|Clerk|null|1" },
    { "the report: engine 2, the data map of version 115", 1, kAlways, "SELECT GUID, ReportName, DataMap, Engine FROM SY_REPORT",
        "{33333333-3333-3333-3333-333333333333}|Payslip|{00000000-0000-0000-0000-000000000000}|2" },
    { "the PCB receipts: two rows a month, the PCB and the CP38 receipt", 61, kAlways,
        "SELECT PayYear, PayMonth, DocType, DocNo, CAST(DocDate AS VARCHAR(10)), CAST(Amount AS VARCHAR(20)) FROM TAX_RECEIPT ORDER BY PayYear, PayMonth, DocType",
        "2006|1|0|R0601|2006-02-10|100.00; 2006|1|1|null|null|null; 2006|2|0|R0602|2006-03-10|120.00; 2006|2|1|C0602|2006-03-12|45.00" },
    { "the run of 2009: bonus and director's fee lines summed into the lines of additional remuneration, PCB additional in place of PCB", 40,
        kAlways, "SELECT PIType, CAST(Amount AS VARCHAR(20)), ContribAttr FROM PT_TRANS WHERE PRKey = 2 ORDER BY PIType",
        "AF|1500.00|null; AP|1500.00|null; BO|1000.00|73; DT|500.00|72; EA|110.00|null; EE|462.00|null; GD|662.00|null; GP|5700.00|null; "
        "NP|5038.00|null; PA|200.00|null; WA|4200.00|31" },
    { "the bonus and fee of 2009: PCB additional, no arrear, the bonus's factor", 40, kAlways,
        "SELECT 'BO', ContribAttr, Arrear, CAST(Rate AS VARCHAR(20)) FROM PT_BO WHERE TransKey = 1 UNION ALL SELECT 'DT', ContribAttr, Arrear, NULL "
        "FROM PT_DT WHERE TransKey = 1",
        "BO|73|0|1.00000000; DT|72|0|null" },
    { "a loan repaid by a run: the ledger's description, the item's cost codes from the employee", 44, kAlways,
        "SELECT h.DocNo, t.Description, l.Project, l.Job, l.Task FROM HR_LO h JOIN HR_LO_TRANS t ON t.ParentKey = h.AutoKey "
        "JOIN PT_LO l ON l.TransKey = t.TransKey",
        "LO-00001|Auto Repayment - January 2012|----|----|----" },
    { "the document-number sets of loans and employees, never reset", 1, kAlways,
        "SELECT d.GUID, d.DocType, d.System, d.Description, d.StateSet, d.IsFork, d.Format, t.NextNumber, t.DateFrom, t.DateTo FROM SY_DOCNO d "
        "JOIN SY_DOCNO_DTL t ON t.ParentKey = d.DocKey ORDER BY d.DocKey",
        "{5889AE2F-C864-49DC-B770-2826A2D3FA79}|LO|1|Loan|1|0|LO-%.5d|1|null|null; {3FBE9470-F167-4B5A-AB1C-9E6B44DD3FA5}|EE|1|Employee|1|0|%.5d|1|null|null" },
    { "saved filters: the employees' becomes a view template bound to HR_EMP with its view; the wages' goes with its view, and so does a "
      "view without a template",
        56, kAlways,
        "SELECT v.ViewName, v.ObjectID, o.ObjectID, o.DIYType, d.Description, (SELECT COUNT(*) FROM SY_DIY WHERE DIYType = 5) FROM SY_VIEW v "
        "JOIN SY_DIY_OBJECT o ON o.AutoKey = v.FilterKey JOIN SY_DIY d ON d.GUID = o.GUID",
        "Active|HR_EMP|HR_EMP|5|Active staff|1" },
    { "the SOCSO-table script is gone with its binding", 60, kAlways,
        "SELECT (SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE ObjectID = 'PR_SO_TABLE'), (SELECT COUNT(*) FROM SY_DIY WHERE GUID = "
        "'{44444444-4444-4444-4444-444444444444}') FROM RDB$DATABASE",
        "0|0" },
    { "zero lines of statutory items a run did not calculate are deleted, those of items it did are kept", 60, kAlways,
        "SELECT PRKey, PIType FROM PT_TRANS WHERE PRKey IN (4, 5) AND Amount = 0 ORDER BY PRKey, PIType", "4|PA; 5|EW; 5|IE; 5|TX" },
    { "a bonus with a PCB line of its own is an arrear", 60, kAlways, "SELECT TransKey, Arrear, ContribAttr FROM PT_BO WHERE TransKey = 2", "2|1|13" },
    { "advances: the sign from the pay flag, the flag of a positive amount mended first", 72, kAlways,
        "SELECT Employee, CAST(Amount AS VARCHAR(20)), Sign FROM PT_AD ORDER BY Amount", "E002|-50.00|-1; E002|75.00|1" },
    { "tax deductions: the attribute from the two-letter type, the system zakat row marked", 95, kAlways,
        "SELECT Code, AutoPost, DeductionAttr, Attr FROM PT_TD ORDER BY Code", "TD.1000|0|0|0; TD.8000|1|1|1" },
    { "text loses its trailing blanks", 88, kAlways, "SELECT JobTitle, CHAR_LENGTH(JobTitle) FROM HR_EMP WHERE Code = 'E001'", "Clerk|5" },
    { "paid leave: a paid leave type, a day, its rate, minutes; the run's line names the type", 107, kAlways,
        "SELECT p.TransKey, p.Code, CAST(p.LeaveDay AS VARCHAR(20)), CAST(p.Rate AS VARCHAR(20)), CAST(p.TimeInMinute AS VARCHAR(20)), p.ContribAttr, "
        "(SELECT MIN(t.PICode) FROM PT_TRANS t WHERE t.PIType = 'PL' AND t.TransKey = p.TransKey) FROM PT_PL p ORDER BY p.TransKey",
        "1|AL|1.00000000|300.00000000|480.00000000|159|AL; 2|AL|1.00000000|200.00000000|480.00000000|159|null" },
    { "attendance: pairs from a pending device marked, a transaction given its calendar day", 122, kAlways,
        "SELECT InKey, OutKey, IsPending, InByManager, OutByManager, (SELECT LIST(TRIM(t.PIType) || '/' || t.IsOt || '/' || c.CalDate || '/' || c.Employee) "
        "FROM TA_TRANS t JOIN TA_CALENDAR c ON c.AutoKey = t.CalKey) FROM TA_LOG_PAIR ORDER BY AutoKey",
        "-5|7|1|0|0|/0/2005-08-31/E001; 3|4|0|0|0|/0/2005-08-31/E001" },
    { "runs: cut-off day, EPF marked, attribute, row version", 1, kAlways,
        "SELECT PRKey, CutOffDay, ContribAttrEx, Attr, RowVer, CAST(UTDContrib AS VARCHAR(10)) FROM PT_Process WHERE PRKey = 1", "1|31|1|1|0|100.00" },
    { "the HRDF levy months: each month's rate of its last run", 107, kAlways,
        "SELECT PayMonth, PayYear, CAST(Rate AS VARCHAR(10)), Status FROM PT_HRDF ORDER BY PayYear, PayMonth",
        "12|2005|0.50|1; 6|2009|0.50|1; 1|2012|0.50|1; 5|2017|0.50|1; 6|2017|0.50|1; 7|2019|0.50|1" },
    { "history types: the default and Increment", 1, kAlways, "SELECT Code, Description, IsDefault FROM HR_HISTORY_TYPE ORDER BY AutoKey",
        "----|Default History Type|1; Increment|Increment|0" },
    { "claims: the amount went, no limits", 1, kAlways, "SELECT Code, YearlyLimit, MonthlyLimit FROM PR_CL ORDER BY AutoKey", "TAXI|null|null; ----|null|null" },
    { "the registry: the application and the version (its minor checked as the program's), and the notice of the default overtime's EPF "
      "for the administrator",
        1, kAlways, "SELECT RName, RType, RValue FROM SY_REGISTRY WHERE RName <> 'db.version.minor' ORDER BY RName",
        "db.application|1|Tessaly; db.version|3|130; upgrade.notice.contrib|3|130.3" },
};

// The parameter is the version the company starts from, so each version is a test of its own and a
// failure in one does not hide the others.
class EarlierVersionUpgrade : public ::testing::TestWithParam<int> {};

} // namespace

// A company of each earlier version opens at the current version with the
// schema of a new company, every row it had, and the values the steps set;
// its old file is kept beside the upgraded one.
TEST_P(EarlierVersionUpgrade, OpensAtTheCurrentVersionWithItsRowsAndTheValuesTheStepsSet)
{
    const int version = GetParam();
    TEarlierCompany company(version);
    std::map<QString, std::pair<QString, QStringList>> before;
    {
        // Opened through TFBDatabase, which leaves the company at its version, so the snapshot
        // shows the keys as they were before the upgrade. TPayrollDB::Open would upgrade it first.
        // The connection is closed before the upgrade begins.
        const IDBConnectionPtr old = TFBDatabase::Open(company.Params());
        EXPECT_EQ(TPayrollDB::ReadVersion(old), QString::number(version));
        before = EarlierKeys(old);
        old->Close();
    }
    // This open performs the whole upgrade; everything below looks at its result.
    const IDBConnectionPtr c = TPayrollDB::Open(company.Params());
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), TPayrollUpgrade::Current());
    // The differences are joined into one text and compared with an empty one, so a failure prints
    // each difference instead of only a count.
    EXPECT_EQ(TSchemaReader::Differences(TPayrollSchema::Schema(), TSchemaReader::Read(c)).join(u'\n').toStdString(), "");
    const auto after = EarlierKeys(c);
    // The loop goes over the old tables only, since the chain may add tables and rows freely. What
    // is checked is that nothing the company had is lost.
    for (const auto& [table, key] : before) {
        const auto it = after.find(table);
        if (it == after.end() || it->second.first != key.first)
            continue; // a table the chain dropped or keyed anew
        const auto deletes = kEarlierDeletes.find(table);
        // A table is left out only if the step that deletes from it still lay ahead of the
        // company. PT_TRANS loses rows at step 94, so it is skipped for a company from 93 and
        // checked in full for one from 94.
        if (deletes != kEarlierDeletes.end() && version < deletes->second)
            continue;
        // The keys are compared as text, one by one, so the message can name the table and the
        // very row that went missing.
        for (const QString& k : key.second)
            EXPECT_TRUE(it->second.second.contains(k)) << table.toStdString() << " lost the row " << k.toStdString();
    }
    for (const TEarlierCheck& check : kEarlierChecks) {
        // For a company from version 33, a check since 40 is skipped because its rows were never
        // entered, and a check until 65 runs. For one from 78 it is the other way round.
        if (check.Since > version || version >= check.Until)
            continue;
        EXPECT_EQ(EarlierRows(c, QString::fromUtf8(check.Sql)).toStdString(), std::string(check.Expected)) << check.checks;
    }
    // Nobody can sign in with a password of the earlier program: the first
    // start asks for the administrator.
    EXPECT_FALSE(TAppSignIn::HasUsers(c));
    // Closed here because the folder is listed and the file copied further down, and both should
    // meet a company nobody has open.
    c->Close();
    // The old file stays beside it as it was.
    const QString kept = company.File + QStringLiteral(".v%1.bak").arg(version);
    {
        // The plain open matters here: through TPayrollDB the kept file would be upgraded too, and
        // its version could no longer be compared.
        const IDBConnectionPtr old = TFBDatabase::Open(EarlierParams(kept));
        EXPECT_EQ(TPayrollDB::ReadVersion(old), QString::number(version));
        EXPECT_TRUE(EarlierKeys(old) == before);
        old->Close();
    }
    // The list must match exactly, hidden files included, so a working copy left behind by the
    // upgrade would fail the test. Entries come sorted by name, which puts the company file before
    // its longer-named backup.
    EXPECT_EQ(QDir(company.Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { QStringLiteral("company.fdb"), QFileInfo(kept).fileName() }));
    // Hands the upgraded file to the fixture, which copies it out before this test's folder is
    // removed. The pay test of the same version can then start from it without running the chain
    // again.
    EarlierFixtures::Upgraded(version, company.File);
}

// The suffix becomes part of the test's name, as in Version33, so a single version can be picked
// with a filter. GoogleTest requires these names to be unique, which they are because the versions
// come from a set.
INSTANTIATE_TEST_SUITE_P(EarlierVersion, EarlierVersionUpgrade, ::testing::ValuesIn(kEarlierVersions),
    [](const ::testing::TestParamInfo<int>& info) { return "Version" + std::to_string(info.param); });

namespace {

// The company's setups and employees: what a clerk would enter again in a
// company made new.
const char* const kEarlierSameData[] = {
    "SY_PROFILE", "HR_BRANCH", "HR_DEPARTMENT", "HR_GROUP", "HR_CATEGORY", "HR_PROJECT", "HR_Job", "HR_TASK", "HR_RACE", "HR_WA", "PR_PM",
    "PR_FR", "PR_FR_DTL", "PR_Contrib", "PR_AL", "PR_DE", "PR_OT", "PR_CO", "PR_CL", "LV_CALENDAR", "LV_CALENDAR_DAYS", "SY_DIY", "SY_DIY_OBJECT",
    "HR_EMP", "HR_EMP_AL", "HR_EMP_DE", "HR_EMP_CHILD", "HR_EMP_CL", "HR_EMP_TB",
};

// Makes the target table hold exactly the source's rows, keys included. The column list comes from
// the schema passed in, so both databases must have every column of it; that is why the source has
// to be upgraded first. It starts no transaction of its own: the caller wraps all the tables in
// one.
void EarlierCopyTable(const IDBConnectionPtr& from, const IDBConnectionPtr& to, const TSchemaTable& t)
{
    // The two lists grow together, one marker for each column. Columns A and B give "INSERT INTO T
    // (A, B) VALUES (?, ?)".
    QStringList names, marks;
    for (const auto& col : t.Columns) {
        names << TSchemaDDL::Identifier(col.Name);
        marks << QStringLiteral("?");
    }
    // Rows the target already has must go first, or they could clash with the copied keys or
    // remain beside them and change the pay.
    to->Execute(QStringLiteral("DELETE FROM %1").arg(t.Name));
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.Name, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    // The SELECT names the columns in the same order as the INSERT, so field i belongs to marker i
    // even if the two databases hold their columns in a different order.
    for (IDSPtr ds = from->Open(QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), t.Name)); !ds->Eof(); ds->Next()) {
        TDBParams values;
        for (int i = 0; i < ds->FieldCount(); ++i)
            values.Add(ds->Field(i)->AsVariant());
        to->Execute(insert, values);
    }
}

// As in the upgrade test, the parameter is the version the company started from before it was
// upgraded.
class EarlierVersionPays : public ::testing::TestWithParam<int> {};

} // namespace

// The upgraded company pays April 2024 as a company made new and given the
// same setups and employees: its old runs, keys and left-over rows change
// no line of the run.
TEST_P(EarlierVersionPays, AprilAsACompanyMadeNewWithTheSameData)
{
    // Takes a copy of the upgraded company. If the upgrade test of this version has already run,
    // its file is used; otherwise the fixture upgrades one now, so this test also works when run
    // alone.
    TEarlierCompany company(GetParam(), true);
    const IDBConnectionPtr upgraded = TPayrollDB::Open(company.Params());
    // An assertion that ends the test, because the copying below reads the columns of the current
    // schema and would only fail in less telling ways on an older company.
    ASSERT_EQ(TPayrollUpgrade::ReadVersion(upgraded), TPayrollUpgrade::Current());
    // The company to compare with: one made new, which has never been through the chain. It
    // receives only the tables named in kEarlierSameData. Leave types and leave groups, for
    // example, are not among them and stay as the new company has them.
    TPayrollSeed fresh;
    {
        auto tx = fresh.Db->StartTransaction();
        // The tables are copied in the order of the list, which puts PR_FR before PR_FR_DTL and
        // HR_EMP before the HR_EMP_ tables that carry its codes. A table added to the list belongs
        // after those it refers to. Its name must also exist in the current schema, because the
        // result of FindTable is dereferenced directly.
        for (const char* table : kEarlierSameData)
            EarlierCopyTable(upgraded, fresh.Db, *TPayrollSchema::Schema().FindTable(QString::fromLatin1(table)));
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 4;
    // The code of the default frequency, one of the rows copied with PR_FR and PR_FR_DTL, so both
    // companies calculate with the same one.
    run.Frequency = QStringLiteral("----");
    // The new company's run sets the expected lines. No amounts are written down in this test; a
    // change in the pay calculation alters both sides alike, and only a difference between the two
    // companies fails.
    const QStringList expected = DirectRunLines(fresh.Db, DirectRunPay(fresh.Db, run));
    // The four employees still in service are paid.
    QStringList paid;
    // The blanks on both sides match NP as a word of its own and not as part of a longer one. The
    // text up to the first blank is the employee, so a line beginning "E001 NP" adds E001.
    for (const QString& row : expected)
        if (row.contains(QLatin1String(" NP ")))
            paid << row.section(u' ', 0, 0);
    // Without this check two runs that paid nobody would compare as equal and the test would pass
    // without having tested anything.
    EXPECT_EQ(paid, (QStringList { "E001", "E002", "E003", "E004" }));
    // The lists are compared line by line and in order, so an additional, missing or moved line
    // fails as well as a different amount.
    EXPECT_EQ(DirectRunLines(upgraded, DirectRunPay(upgraded, run)), expected);
    upgraded->Close();
}

// The same versions as in the upgrade test, so each company whose values were checked there is
// also paid here.
INSTANTIATE_TEST_SUITE_P(EarlierVersion, EarlierVersionPays, ::testing::ValuesIn(kEarlierVersions),
    [](const ::testing::TestParamInfo<int>& info) { return "Version" + std::to_string(info.param); });

namespace {

// Counts the rows of every table of the current schema. The tables come from the schema and not
// from the database, so two results always have the same entries, and a table missing from the
// database makes its query fail instead of dropping out of the comparison.
std::map<QString, int64_t> EarlierRowCounts(const IDBConnectionPtr& c)
{
    std::map<QString, int64_t> counts;
    for (const auto& t : TPayrollSchema::Schema().Tables)
        counts[t.Name] = c->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.Name))->Field(0)->AsInt64();
    return counts;
}

// The chain's steps with every step before the version failing.
std::vector<TUpgradeStep> EarlierPoisonedBefore(TSchemaVersion version)
{
    // A copy of the chain, so replacing steps here leaves the one the program uses as it is.
    std::vector<TUpgradeStep> steps = TPayrollUpgrade::Steps();
    for (TUpgradeStep& s : steps)
        if (s.Version < version) {
            // Script and code are emptied so that the throwing routine is all that is left of the
            // step. Should the upgrade run it, the exception names the step that ought to have
            // been passed over.
            s.Script.clear();
            s.Code = {};
            // The name is captured by value, because the routine is called after this loop has
            // ended and its reference to the step is gone.
            s.Routine = [name = s.Name](const TUpgradeRun&) { throw EUserError(QStringLiteral("step %1 ran").arg(name)); };
        }
    return steps;
}

} // namespace

// Every script step, cut off before its last transaction and run again, meets
// its own earlier work: the company it gives is the one the chain gives.
TEST(EarlierVersion, AScriptRunAgainAfterItStoppedBeforeItsVersionMeetsItsOwnWork)
{
    QTemporaryDir dir;
    TEarlierVersionOptions options;
    options.StopAndRerun = true;
    // Made in a folder of its own and not taken from the fixture, whose files come from a chain
    // without interruption. Asking for 129 interrupts and reruns the scripts of every step from 2
    // to 129; the steps after that run in the normal way when the company is opened below.
    const QString file = MakeEarlierVersions(dir.path(), { 129 }, options).at(129);
    const IDBConnectionPtr c = TPayrollDB::Open(EarlierParams(file));
    EXPECT_EQ(TSchemaReader::Differences(TPayrollSchema::Schema(), TSchemaReader::Read(c)).join(u'\n').toStdString(), "");
    for (const TEarlierCheck& check : kEarlierChecks)
        if (check.Until == kAlways) {
            EXPECT_EQ(EarlierRows(c, QString::fromUtf8(check.Sql)).toStdString(), std::string(check.Expected)) << check.checks;
        }
    // The company to compare with went through the same chain without being stopped. It is at the
    // current version already, so the plain open is enough.
    const IDBConnectionPtr once = TFBDatabase::Open(EarlierParams(EarlierFixtures::Upgraded(129)));
    // A step that inserts its rows a second time when rerun can still leave the checked values
    // right, but it leaves more rows behind. Comparing the counts of all tables finds that.
    EXPECT_EQ(EarlierRowCounts(c), EarlierRowCounts(once));
    once->Close();
    c->Close();
}

// A company of version 1 without rows goes the whole chain to the schema of a
// new company; on its way an empty PT_TRANS passes 37 and 38 without new
// series or lines.
TEST(EarlierVersion, AnEmptyCompanyOfVersion1ReachesTheSchemaOfANewOne)
{
    QTemporaryDir dir;
    TEarlierVersionOptions options;
    options.Rows = false;
    // Both files come from one pass: the file of version 1 is set aside before the first step, and
    // the working database goes on to 38. Neither version is among the fixture's, and the
    // fixture's companies have rows, so this test makes its own.
    const auto files = MakeEarlierVersions(dir.path(), { 1, 38 }, options);
    {
        const IDBConnectionPtr c = TFBDatabase::Open(EarlierParams(files.at(38)));
        // Gives two numbers in one row, the lines in PT_TRANS and how many of the five generators
        // exist. From version 34 on the key series are generators, so a series started by step 37
        // or 38 would raise the second number above 0.
        EXPECT_EQ(EarlierRows(c, QStringLiteral("SELECT (SELECT COUNT(*) FROM PT_TRANS), COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN "
                                                "('PT_TRANS_WF', 'PT_TRANS_WS', 'PT_TRANS_WP', 'PT_TRANS_AJ', 'PT_TRANS_GN')")),
            QStringLiteral("0|0"));
        c->Close();
    }
    // Starts again from the file of version 1 and this time goes through the whole chain in one
    // upgrade, as the program does when it opens such a company.
    const IDBConnectionPtr c = TPayrollDB::Open(EarlierParams(files.at(1)));
    EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), TPayrollUpgrade::Current());
    EXPECT_EQ(TSchemaReader::Differences(TPayrollSchema::Schema(), TSchemaReader::Read(c)).join(u'\n').toStdString(), "");
    c->Close();
}

// The steps 2 to 78 give the tables of 79.META column by column (names,
// order, types, nullability, keys) and its indexes: step 79 brings a company
// of version 78 to UTF8 without changing the shape of any table.
TEST(EarlierVersion, TheStepsUpTo78GiveTheTablesOf79)
{
    // An empty database that receives nothing but the 79.META script, so what is read back from it
    // is the script's own description of the tables.
    TTestDatabase meta;
    TDBScript::Run(meta.Connection, *TUpgradeResource::Script(QStringLiteral("79.META")));
    TSchema described = TSchemaReader::Read(meta.Connection);
    for (auto& t : described.Tables)
        for (auto& col : t.Columns)
            col.Utf8 = false;
    // Opens the fixture's own file and not a copy. That works only because the test does nothing
    // but read and uses the plain open; upgrading it would spoil the file for every later test
    // that copies version 78.
    const IDBConnectionPtr c = TFBDatabase::Open(EarlierParams(EarlierFixtures::File(78)));
    ASSERT_EQ(TPayrollDB::ReadVersion(c), QStringLiteral("78"));
    TSchema read = TSchemaReader::Read(c);
    c->Close();
    // Generators are emptied on both sides, so the comparison is confined to the tables and their
    // indexes.
    described.Generators.clear();
    read.Generators.clear();
    EXPECT_EQ(TSchemaReader::Differences(described, read).join(u'\n').toStdString(), "");
}

// A company of version 129 runs only step 130 (and the program's own); one
// of the current version runs nothing.
TEST(EarlierVersion, OnlyTheStepsAfterTheVersionRun)
{
    TEarlierCompany company(129);
    // The plain open leaves the company at 129, so that the altered chain below is the one that
    // upgrades it.
    IDBConnectionPtr c = TFBDatabase::Open(company.Params());
    // If any step up to 129 were run, its routine would throw and the test would fail. Reaching
    // the current version also shows that the steps from 130.0 on did run.
    EXPECT_EQ(TPayrollUpgrade::Apply(c, EarlierPoisonedBefore({ 130, 0 }), company.Params()), TPayrollUpgrade::Current());
    c->Close();
    TPayrollSeed current;
    // With the limit at 131.0 every step of the chain up to the current version throws, so a
    // company already there gets through only if none is run.
    EXPECT_EQ(TPayrollUpgrade::Apply(current.Db, EarlierPoisonedBefore({ 131, 0 })), TPayrollUpgrade::Current());
    // UpgradeFile works on the file by itself, so the test gives up its connection first.
    current.Db->Close();
    // An empty result means that nothing was upgraded and no old file was kept; the next line
    // confirms that no backup lies beside the company.
    EXPECT_EQ(TPayrollUpgrade::UpgradeFile(EarlierParams(current.FilePath()), EarlierPoisonedBefore({ 131, 0 })), QString());
    EXPECT_FALSE(QFileInfo::exists(current.FilePath() + QStringLiteral(".v%1.bak").arg(TPayrollUpgrade::Current().Text())));
}

// After version 34 SY_DBKEY is empty and the next key of each former series
// is its former NextKey (the series of the computed lines named with an
// underscore).
TEST(EarlierVersion, TheKeySeriesBecomeGeneratorsThatGoOnWhereTheyStood)
{
    // 33 is the last version with its series in SY_DBKEY, so the next step is the one that turns
    // them into generators.
    TEarlierCompany company(33);
    const IDBConnectionPtr c = TFBDatabase::Open(company.Params());
    std::vector<std::pair<QString, int64_t>> series;
    // The series are read into memory first because the step empties the table. A dot cannot stand
    // in a plain generator name, so PT_TRANS.GP is looked for later as PT_TRANS_GP.
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(ID), NextKey FROM SY_DBKEY ORDER BY ID")); !ds->Eof(); ds->Next())
        series.emplace_back(ds->Field(0)->AsString().replace(QStringLiteral("PT_TRANS."), QStringLiteral("PT_TRANS_")), ds->Field(1)->AsInt64());
    // These two checks keep the loop below from passing on little or nothing: there must be a fair
    // number of series, and at least one of those whose name changes.
    ASSERT_GT(series.size(), 20u);
    EXPECT_TRUE(std::count_if(series.begin(), series.end(), [](const auto& s) { return s.first == u"PT_TRANS_GP"; }));
    // Applies step 34 alone. The chain begins with version 2, so the step to version 34 is at
    // index 34 - 2.
    TPayrollUpgrade::Apply(c, { TPayrollUpgrade::Steps()[34 - 2] }, company.Params());
    EXPECT_EQ(TPayrollDB::ReadVersion(c), QStringLiteral("34"));
    EXPECT_EQ(EarlierRows(c, QStringLiteral("SELECT COUNT(*) FROM SY_DBKEY")), QStringLiteral("0"));
    for (const auto& [id, next] : series)
        EXPECT_EQ(c->Open(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(id))->Field(0)->AsInt64(), next) << id.toStdString();
    c->Close();
}

// A company whose tables are not those of its version is refused at the
// step that fails, naming the step and the version the company stays at
// (not the version the copy had reached), and stays as it was.
TEST(EarlierVersion, ACompanyWhoseTablesAreNotItsVersionsIsRefusedAtTheFailingStep)
{
    // Starts at 94 so that several steps succeed before the one that fails at 101. Only then can
    // the test tell the version the company stays at from the version the upgrade had got to.
    TEarlierCompany company(94);
    std::map<QString, std::pair<QString, QStringList>> before;
    {
        const IDBConnectionPtr c = TFBDatabase::Open(company.Params());
        c->ExecuteDDL(QStringLiteral("ALTER TABLE SY_PROFILE DROP RegisterNo"));
        // Taken after the column is dropped, so it describes the very file the upgrade is going to
        // refuse.
        before = EarlierKeys(c);
        c->Close();
    }
    // Hashed only after the connection is closed, since the database may still write to the file
    // until then.
    const QByteArray hash = EarlierHash(company.File);
    // The company is refused twice, first by UpgradeFile itself and then by opening it as the
    // program does. The second attempt also shows that the first left nothing behind that changes
    // the outcome.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                TPayrollUpgrade::UpgradeFile(company.Params());
            else
                TPayrollDB::Open(company.Params());
            // Reached only if the upgrade went through. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "upgraded a company without its registration number";
        } catch (const EUpgradeError& e) {
            EXPECT_EQ(e.Step(), QStringLiteral("101"));
            EXPECT_EQ(e.Reached(), (TSchemaVersion { 94, 0 }));
            // The resource text is filled with the step, the version and an empty reason, and the
            // blank this leaves at the end is trimmed. What remains is the fixed beginning of the
            // message, so the database's own wording of the error need not be known.
            EXPECT_TRUE(e.Message().startsWith(FormatResString(rc_UpgradeStepFailed, { "101", "94", "" }).trimmed())) << e.what();
            // The reason has to be passed on too: the message must name the column the failing
            // step was working on.
            EXPECT_TRUE(e.Message().contains(QLatin1String("BRN"))) << e.what();
        }
        // Byte for byte, as long as nothing opened it.
        if (attempt == 0) {
            EXPECT_EQ(EarlierHash(company.File), hash);
        }
    }
    // After a refusal neither a working copy nor a backup may remain, so the company file is alone
    // in its folder.
    EXPECT_EQ(QDir(company.Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("company.fdb") });
    // Read through the plain open, because opening it through TPayrollDB would only start the
    // failing upgrade again.
    const IDBConnectionPtr c = TFBDatabase::Open(company.Params());
    EXPECT_EQ(TPayrollDB::ReadVersion(c), QStringLiteral("94"));
    EXPECT_TRUE(EarlierKeys(c) == before);
    c->Close();
}

// Through a server a company cannot be copied or renamed from here: it is
// upgraded in place, a step at a time, the character set of version 79 and
// the file's properties of 84 included. (The embedded run upgrades on a copy,
// above.)
TEST(ServedCompany, OfAnEarlierVersionIsUpgradedInPlace)
{
    // Without a server the test fails at once instead of passing unnoticed, so a run without one
    // has to leave it out by its filter.
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "a served company: the .Server run";
    // A company from 78 passes through steps 79 and 84 on its way, while one from 121 starts
    // beyond both and runs only the last steps.
    for (int v : { 78, 121 }) {
        TEarlierCompany company(v);
        // The company is addressed through the server by the name made from its path, not opened
        // as a local file. That is what leads the upgrade to work in place.
        const IDBConnectionPtr c = TPayrollDB::Open(TTestServer::Throwaway(TTestServer::DatabaseName(company.File)));
        EXPECT_EQ(TPayrollUpgrade::ReadVersion(c), TPayrollUpgrade::Current());
        EXPECT_EQ(TSchemaReader::Differences(TPayrollSchema::Schema(), TSchemaReader::Read(c)).join(u'\n').toStdString(), "");
        for (const TEarlierCheck& check : kEarlierChecks)
            if (check.Since <= v && v < check.Until) {
                EXPECT_EQ(EarlierRows(c, QString::fromUtf8(check.Sql)).toStdString(), std::string(check.Expected)) << check.checks;
            }
        c->Close();
        // Unlike an upgrade on a copy, this one keeps no old file, so the company file is the only
        // one expected in the folder.
        EXPECT_EQ(QDir(company.Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("company.fdb") });
    }
}
