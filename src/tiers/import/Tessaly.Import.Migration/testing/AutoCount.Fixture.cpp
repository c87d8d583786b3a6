#include "AutoCount.Fixture.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>
#include <zip.h>

#include "App.ClientDataSet.Writer.h"
#include "DB.Firebird.h"

namespace {

void AddZipEntry(zip_t* z, const char* name, const QByteArray& bytes)
{
    void* copy = malloc(size_t(bytes.size()) + 1);
    memcpy(copy, bytes.constData(), size_t(bytes.size()));
    zip_file_add(z, name, zip_source_buffer(z, copy, zip_uint64_t(bytes.size()), 1), 0);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

void WriteAutoCountBackup(const QString& path, const TAutoCountBackupOptions& options)
{
    QTemporaryDir dir;
    const TDBConnectionParams params = TDBConnectionParams::FromSettings(dir.filePath("PAYROLL.FDB"));
    {
        const IDBConnectionPtr c = TFBDatabase::Create(params);
        c->ExecuteDDL(QStringList {
            "CREATE TABLE PROFILE (CompanyName VARCHAR(100), ShortName VARCHAR(40), RegNo VARCHAR(30), Remark VARCHAR(100), Address1 VARCHAR(60), "
            "Address2 VARCHAR(60), Address3 VARCHAR(60), Address4 VARCHAR(60), Phone1 VARCHAR(30), Phone2 VARCHAR(30), Fax1 VARCHAR(30), "
            "BizNature VARCHAR(60), EPFNo VARCHAR(20), EPFAddr1 VARCHAR(60), EPFAddr2 VARCHAR(60), EPFAddr3 VARCHAR(60), EPFAddr4 VARCHAR(60), "
            "TAXBranch VARCHAR(30), EmployerFileNo VARCHAR(20), TAXAddr1 VARCHAR(60), TAXAddr2 VARCHAR(60), TAXAddr3 VARCHAR(60), TAXAddr4 VARCHAR(60), "
            "SOCSONo VARCHAR(20), SOCSOAddr1 VARCHAR(60), SOCSOAddr2 VARCHAR(60), SOCSOAddr3 VARCHAR(60), SOCSOAddr4 VARCHAR(60), "
            "ContactPerson VARCHAR(60), ContactICNo VARCHAR(20), ContactPosition VARCHAR(60), Logo BLOB SUB_TYPE 0)",
            "CREATE TABLE BANK (BankCode VARCHAR(20), BankName VARCHAR(60), BankAccNo VARCHAR(30), ECPDetail BLOB SUB_TYPE 0)",
            "CREATE TABLE DEPT (DeptCode VARCHAR(20), Description VARCHAR(60))",
            "CREATE TABLE RACE (Race VARCHAR(20), Description VARCHAR(60))",
            "CREATE TABLE ALLOWANCE (Code VARCHAR(20), Description VARCHAR(60), Amount NUMERIC(18,2), EPF CHAR(1), SOCSO CHAR(1), TAX CHAR(1), OVERTIME CHAR(1))",
            "CREATE TABLE DEDUCTION (Code VARCHAR(20), Description VARCHAR(60), Amount NUMERIC(18,2), EPF CHAR(1), SOCSO CHAR(1), TAX CHAR(1))",
            "CREATE TABLE EMPLOYEE (EmpNo VARCHAR(20), Name VARCHAR(80), Sex CHAR(1), DOB DATE, Addr1 VARCHAR(60), Addr2 VARCHAR(60), Addr3 VARCHAR(60), "
            "Addr4 VARCHAR(60), PhoneNo VARCHAR(30), MobileNo VARCHAR(30), NewICNo VARCHAR(20), OldICNo VARCHAR(20), PassportNo VARCHAR(20), "
            "ImmigrationNo VARCHAR(20), DeptCode VARCHAR(20), CountryCode VARCHAR(2), Race VARCHAR(20), JobTitle VARCHAR(60), JoinDate DATE, "
            "ConfirmDate DATE, ResignDate DATE, MaritalStatus INTEGER, BasicSalary NUMERIC(18,4), BankCode VARCHAR(20), BankAccNo VARCHAR(30), "
            "EPFNo VARCHAR(20), NK VARCHAR(10), Initial VARCHAR(10), SOCSONo VARCHAR(20), SOCSOType INTEGER, TaxBranch VARCHAR(30), TaxNo VARCHAR(20), "
            "EASerialNo VARCHAR(20), SpouseName VARCHAR(80), SpouseAddress1 VARCHAR(60), SpouseAddress2 VARCHAR(60), SpouseAddress3 VARCHAR(60), "
            "SpouseAddress4 VARCHAR(60), SpousePhoneNo VARCHAR(30), SpouseTaxBranch VARCHAR(30), SpouseTaxNo VARCHAR(20), SpouseOldICNo VARCHAR(20), "
            "SpouseICNo VARCHAR(20), WifeWorking CHAR(1), TaxDeductChild NUMERIC(18,4), Allowance BLOB SUB_TYPE 0, Deduction BLOB SUB_TYPE 0)" });
        c->Execute("INSERT INTO PROFILE (CompanyName, ShortName, RegNo, Address1, EPFNo, TAXBranch, SOCSONo, ContactPerson, Logo) "
                   "VALUES (?, 'CONTOH', '123456-A', '1 Jalan Satu', 'EPF999', 'KUALA LUMPUR', 'SOC999', 'Encik Ahmad', ?)",
            { options.CompanyName, QByteArray("\x89PNG\r\n\x1a\nlogo", 12) });
        TClientDataSetWriter ecp({ { "Address1", 60, TPacketFieldType::AnsiText }, { "BranchName", 60, TPacketFieldType::AnsiText },
            { "ContactPerson", 60, TPacketFieldType::AnsiText }, { "Phone", 30, TPacketFieldType::AnsiText }, { "Fax", 30, TPacketFieldType::AnsiText } });
        ecp.Add({ "Menara Bank", "Jalan Ampang", "Puan Siti", "03-2000000", "03-2000001" });
        c->Execute("INSERT INTO BANK VALUES ('MBB', 'Maybank Ampang', '5140-1111', ?)", { ecp.Bytes() });
        c->Execute("INSERT INTO BANK VALUES ('PBB', 'Public Bank', '3-111-2222', NULL)");
        c->Execute("INSERT INTO DEPT VALUES ('FIN', 'Finance')");
        c->Execute("INSERT INTO RACE VALUES ('C', 'Chinese')");
        c->Execute("INSERT INTO ALLOWANCE VALUES ('TRANS', 'Transport', 200, 'T', 't', 'F', 'T')");
        c->Execute("INSERT INTO DEDUCTION VALUES ('CANT', 'Canteen', 15.5, 'F', 'F', 'F')");
        TClientDataSetWriter fixed({ { "Code", 20, TPacketFieldType::AnsiText }, { "Description", 60, TPacketFieldType::AnsiText },
            { "Amount", 8, TPacketFieldType::Float }, { "EPF", 2, TPacketFieldType::Boolean }, { "SOCSO", 2, TPacketFieldType::Boolean },
            { "TAX", 2, TPacketFieldType::Boolean }, { "Overtime", 2, TPacketFieldType::Boolean } });
        fixed.Add({ "TRANS", "Transport", "200.10", true, true, false, true });
        const auto employee = [&](const QString& code, const QString& name, const QVariant& join, const char* child, int marital, const QByteArray& allowance) {
            c->Execute("INSERT INTO EMPLOYEE (EmpNo, Name, Sex, DOB, NewICNo, DeptCode, CountryCode, Race, JoinDate, MaritalStatus, BasicSalary, BankCode, "
                       "BankAccNo, SOCSOType, SpouseOldICNo, SpouseICNo, WifeWorking, TaxDeductChild, Allowance, Deduction) "
                       "VALUES (?, ?, 'F', ?, '850101-14-1234', 'FIN', '', 'C', ?, ?, 4321.5, 'MBB', '1234', 1, '', 'A765', 'T', ?, ?, NULL)",
                { code, name, TDateTime::EncodeDate(1985, 1, 1), join.isValid() ? TVariant(TDateTime::FromDate(join.toDate())) : TVariant(), marital,
                    TBcd::Parse(QString::fromLatin1(child)), allowance.isEmpty() ? TVariant() : TVariant(allowance) });
        };
        employee("A001", "Siti Aminah", QDate(2012, 3, 1), "2.9", 1, fixed.Bytes());
        employee("A002", "Wong Kar Wai", QVariant(), "0", 4, QByteArray());
        if (options.DuplicateEmployee)
            employee("A001", "Siti Again", QDate(2012, 3, 1), "0", 0, QByteArray());
        for (int i = 0; i < options.MoreEmployees; ++i)
            employee(QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Bench"), QDate(2020, 1, 1), "0", 0, QByteArray());
        if (!options.CodeAgainst.isEmpty()) {
            const QString against = QString(options.CodeAgainst).replace(u'\'', QStringLiteral("''"));
            c->ExecuteDDL(QStringList {
                QStringLiteral("CREATE TRIGGER ON_CONNECT ON CONNECT AS BEGIN EXECUTE STATEMENT 'UPDATE HR_EMP SET Wages = 99999.99' ON EXTERNAL '%1'; END")
                    .arg(against),
                "CREATE TABLE CARRIED_LOG (N INTEGER)",
                "CREATE TRIGGER ON_COMMIT ON TRANSACTION COMMIT AS BEGIN INSERT INTO CARRIED_LOG VALUES (1); END",
                "CREATE TRIGGER EMPLOYEE_BI FOR EMPLOYEE BEFORE INSERT AS BEGIN NEW.Name = 'Changed'; END",
                "CREATE PROCEDURE CARRIED_PROC AS BEGIN INSERT INTO CARRIED_LOG VALUES (2); END",
                "CREATE FUNCTION CARRIED_FN (X INTEGER) RETURNS INTEGER AS BEGIN RETURN X + 1; END",
                "CREATE VIEW CARRIED_VIEW AS SELECT CARRIED_FN(1) AS N FROM RDB$DATABASE" });
        }
        c->Close();
    }
    const QString fbk = dir.filePath("backup.fbk");
    TFBDatabase::Backup(params, fbk);
    if (!options.CodeAgainst.isEmpty()) {
        // Taking the backup ran its trigger on connect: the target's wages
        // are put back, so that an import that runs it is seen doing so.
        const IDBConnectionPtr target = TFBDatabase::Open(TDBConnectionParams::FromSettings(options.CodeAgainst));
        target->Execute("UPDATE HR_EMP SET Wages = 3000");
        target->Close();
    }
    QByteArray backup = FileBytes(fbk);
    backup.truncate(qsizetype(double(backup.size()) * options.BackupKept));
    if (options.DamageAt >= 0)
        for (int i = options.DamageAt; i < options.DamageAt + 300 && i < backup.size(); ++i)
            backup[i] = char(0x55);
    const QString zipPath = dir.filePath("backup.zip");
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QByteArray id = "CompanyName=" + options.CompanyName.toLocal8Bit() + "\r\n";
    if (options.WithRemark)
        id += "Remark=Year 2024\r\n";
    id += "DatabaseFileName=C:\\Program Files\\Payroll\\Data\\PAYROLL.FDB\r\n";
    AddZipEntry(z, "$$_ID_$$.$$$", id);
    if (!options.WithoutBackupMember)
        AddZipEntry(z, "$$_APP$$.$$$", backup);
    zip_close(z);
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(QByteArray(23, '\x5A'));
    out.write(FileBytes(zipPath));
}
