// A company to try the program on: employees with their departments,
// branches, identity and contribution numbers, fixed allowances, and the
// month-end runs of January to March 2024 made by the pay run itself, so
// that payslips and reports have something to show while the screens to key
// employees and run payrolls are not built.
//
//   Tessaly.DemoCompany <company.fdb>
//
// The company is made in a temporary folder through the test frame's seed,
// then copied by the engine's backup and restore to the file named, which
// must not exist. Nothing of it is a real person's.

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cstdio>

#include "DB.Firebird.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

struct TDemoEmployee {
    const char* Code;
    const char* Name;
    const char* IC;
    const char* Department;
    const char* Branch;
    int Wages;
    const char* Gender;
    const char* Marital;
    const char* TaxCategory;
    int Meal; // a fixed meal allowance, 0 for none
};

const TDemoEmployee kDemoEmployees[] = {
    { "E001", "Aminah binti Yusof", "850615-10-5522", "ACC", "KL", 4200, "F", "M", "C2", 150 },
    { "E002", "Tan Wei Ming \u9648\u4F1F\u660E", "900301-14-6121", "OPS", "KL", 3300, "M", "S", "C1", 0 },
    { "E003", "Rajesh a/l Subramaniam", "880921-08-5373", "OPS", "PG", 2800, "M", "M", "C2.KA2", 120 },
    { "E004", "Nurul Huda binti Ahmad", "950707-03-5016", "HR", "KL", 3600, "F", "S", "C1", 0 },
    { "E005", "Lim Mei Ling \u6797\u7F8E\u7389", "870212-07-5248", "ACC", "PG", 5600, "F", "M", "C3", 200 },
    { "E006", "Muhammad Hafiz bin Rahman", "000525-01-6093", "OPS", "JB", 1900, "M", "S", "C1", 80 },
};

TDBParams DemoTexts(std::initializer_list<const char*> texts)
{
    TDBParams params;
    for (const char* t : texts)
        params.Add(TVariant(QString::fromUtf8(t)));
    return params;
}

void DemoCodes(TPayrollSeed& s, const char* table, const std::vector<std::pair<const char*, const char*>>& rows)
{
    for (const auto& [code, description] : rows)
        s.Db->Execute(QStringLiteral("INSERT INTO %1 (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)")
                          .arg(QLatin1String(table)),
            { s.Db->NextValue(QLatin1String(table)), QString::fromLatin1(code), QString::fromUtf8(description) });
}

void SeedDemoCompany(TPayrollSeed& s)
{
    s.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyName = ?, BRN2 = ?, BRN = ?, Address1 = ?, Address2 = ?, City = ?, PostCode = ?, "
                                 "State = ?, Phone1 = ?, EPF_EmployerNo = ?, Tax_EmployerNo = ?, SOC_EmployerNo_201407 = ?"),
        DemoTexts({ "Syarikat Contoh Sdn Bhd", "201901000005", "1234567-A", "Tingkat 5, Menara Contoh", "Jalan Tun Razak", "Kuala Lumpur",
            "50400", "Wilayah Persekutuan", "03-2161 0000", "012345678", "E 1234567-08", "E1234567890Z" }));
    DemoCodes(s, "HR_DEPARTMENT", { { "ACC", "Accounts" }, { "OPS", "Operations" }, { "HR", "Human Resource" } });
    DemoCodes(s, "HR_BRANCH", { { "KL", "Kuala Lumpur" }, { "PG", "Penang" }, { "JB", "Johor Bahru" } });
    s.StatutoryAllowanceTypes();
    s.Allowance(QStringLiteral("MEAL"), 1, 1 | 2 | 16);
    for (const TDemoEmployee& d : kDemoEmployees) {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(d.Code);
        e.Wages = Currency::FromUnits(d.Wages);
        e.Gender = QLatin1String(d.Gender);
        e.MaritalStatus = QLatin1String(d.Marital);
        e.TaxCategory = QLatin1String(d.TaxCategory);
        s.Employee(e);
        const QString n = e.Code.mid(1);
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, NewIC = ?, Department = ?, Branch = ?, EPFNo = ?, SOCSONo = ?, TaxNo = ?, "
                                     "BankAccNo = ? WHERE Code = ?"),
            { QString::fromUtf8(d.Name), QString::fromLatin1(d.IC), QString::fromLatin1(d.Department), QString::fromLatin1(d.Branch),
                QString(QStringLiteral("18765") + n), QString::fromLatin1(d.IC).remove(u'-'), QString(QStringLiteral("SG 1023456") + n),
                QString(QStringLiteral("51234567") + n), e.Code });
        if (d.Meal > 0)
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(d.Meal), 1 | 2 | 16);
    }
    for (int month = 1; month <= 3; ++month) {
        TDirectRun run;
        run.Year = 2024;
        run.Month = month;
        run.Description = QStringLiteral("Month End");
        DirectRunPay(s.Db, run);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: Tessaly.DemoCompany <company.fdb>\n");
        return 2;
    }
    const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (QFileInfo::exists(target)) {
        std::fprintf(stderr, "%s exists already: name a new file.\n", qPrintable(target));
        return 2;
    }
    try {
        QTemporaryDir scratch;
        const QString backup = scratch.filePath(QStringLiteral("demo.fbk"));
        {
            TPayrollSeed seed(QStringLiteral("demo.fdb"));
            SeedDemoCompany(seed);
            seed.Db->Close();
            TFBDatabase::Backup(TDBConnectionParams::FromSettings(seed.DatabaseName()), backup);
        }
        TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(target));
        TFBDatabase::ShutdownEngine();
        std::printf("Made %s: %d employees paid by the month-end runs of January to March 2024. Start the program on it with: scripts/run.sh %s\n",
            qPrintable(target), int(std::size(kDemoEmployees)), qPrintable(target));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
