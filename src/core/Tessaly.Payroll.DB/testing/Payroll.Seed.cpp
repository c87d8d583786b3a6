#include "Payroll.Seed.h"

#include <QtCore/QUuid>

#include "DB.Settings.h"
#include "DIY.Scripts.h"
#include "Payroll.DB.h"

namespace {
QString TestDatabaseName(const QString& path)
{
    const QString server = qEnvironmentVariable("TESSALY_TEST_SERVER").trimmed();
    return server.isEmpty() ? path : server + u':' + path;
}
} // namespace

TPayrollSeed::TPayrollSeed(const QString& fileName)
    : FPath(FDir.filePath(fileName))
    , FName(TestDatabaseName(FPath))
{
    if (!FDir.isValid())
        throw EDBError(QStringLiteral("No temporary folder"));
    // A throwaway company: its commits need not wait for the disk.
    TDBConnectionParams params = TDBConnectionParams::FromSettings(FName);
    params.ForcedWrites = false;
    Db = TPayrollDB::Create(params);
}

TPayrollSeed::~TPayrollSeed()
{
    if (Db)
        Db->Close();
}

IDBConnectionPtr TPayrollSeed::Connect() const
{
    return TPayrollDB::Open(FName);
}

void TPayrollSeed::Employee(const TEmployee& e)
{
    Db->Execute(QStringLiteral(
                    "INSERT INTO HR_EMP (AutoKey, Code, Name, Gender, DOB, Branch, HRGroup, Department, Category, Project, Job, Task, "
                    "Nationality, Race, Religion, Calendar, JoinDate, ResignDate, MaritalStatus, IsActive, WagesType, Wages, Contrib, Frequency, "
                    "PaymentMethod, SOCSOType, EISType, EISCategory, TaxCategory, Disabled, TaxResident, SpouseWorking, SpouseDisabled, LeaveGroup, "
                    "WorkOT) VALUES (?, ?, ?, ?, ?, '----', '----', '----', '----', '----', '----', '----', 'MY', '----', 'I', '----', ?, ?, ?, ?, ?, "
                    "?, ?, '----', ?, ?, ?, ?, ?, 0, ?, 0, 0, '----', '----')"),
        { Db->NextValue(QStringLiteral("HR_EMP")), e.Code, e.Code, e.Gender, e.DOB, e.JoinDate, e.ResignDate, e.MaritalStatus, e.Active ? 1 : 0,
            e.WagesType, e.Wages, e.Contrib, e.PaymentMethod, e.SOCSOType, e.EISType, e.EISCategory, e.TaxCategory, e.TaxResident ? 1 : 0 });
}

void TPayrollSeed::Contribution(const QString& code, int attr, int std2009, const QString& eeRate, const QString& erRate)
{
    Db->Execute(QStringLiteral("INSERT INTO PR_Contrib (AutoKey, Code, Description, IsDefault, IsActive, BO_Contrib, DT_Contrib, PL_Contrib, "
                               "UL_Contrib, EE_EPFRate, ER_EPFRate, STD2009, WorkingDayPerMonth, WorkingHourPerDay, WagesAsOTContrib, Attr, RowVer) "
                               "VALUES (?, ?, ?, 0, 1, 77, 8, 159, 159, ?, ?, ?, 26, 8, 1, ?, 0)"),
        { Db->NextValue(QStringLiteral("PR_CONTRIB")), code, code, eeRate, erRate, std2009, attr });
}

void TPayrollSeed::PaymentMethod(const QString& code, const QString& netPayScript)
{
    Db->Execute(QStringLiteral("INSERT INTO PR_PM (AutoKey, Code, Description, IsDefault, IsActive, PayType, NetPay, RowVer) VALUES (?, ?, ?, 0, 1, 1, ?, 0)"),
        { Db->NextValue(QStringLiteral("PR_PM")), code, code, netPayScript.isEmpty() ? TVariant() : TVariant(netPayScript) });
}

void TPayrollSeed::Allowance(const QString& code, int allowanceType, int contribAttr)
{
    Db->Execute(QStringLiteral("INSERT INTO PR_AL (AutoKey, Code, Description, AllowanceType, IsDefault, IsActive, Rate, ContribAttr, RowVer) "
                               "VALUES (?, ?, ?, ?, 0, 1, 0, ?, 0)"),
        { Db->NextValue(QStringLiteral("PR_AL")), code, code, allowanceType, contribAttr });
}

void TPayrollSeed::Frequency(const QString& code, const std::vector<TPeriod>& periods)
{
    Db->Execute(QStringLiteral("INSERT INTO PR_FR (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)"),
        { Db->NextValue(QStringLiteral("PR_FR")), code, code });
    for (const TPeriod& p : periods)
        Db->Execute(QStringLiteral("INSERT INTO PR_FR_DTL (AutoKey, Code, Seq, DayFrom, DayTo, UTDContrib, CalcEPF, CalcSOCSO, CalcPCB, CalcEIS, "
                                   "CalcAllowance, CalcDeduction, CalcTaxBenefit, RowVer) VALUES (?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1, 0)"),
            { Db->NextValue(QStringLiteral("PR_FR_DTL")), code, p.Seq, p.DayFrom, p.DayTo, p.UTDContrib });
}

void TPayrollSeed::StatutoryAllowanceTypes()
{
    Allowance(QStringLiteral("SOCSOB"), 2, 4);
    Allowance(QStringLiteral("EISB"), 3, 4);
}

void TPayrollSeed::FixedAllowance(const QString& employee, const QString& code, Currency rate, int contribAttr, TDateTime from, TDateTime to)
{
    Db->Execute(QStringLiteral("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Description, AllowanceType, WorkUnit, Rate, ContribAttr, DateFrom, DateTo) "
                               "VALUES (?, ?, ?, ?, 1, 1, ?, ?, ?, ?)"),
        { Db->NextValue(QStringLiteral("HR_EMP_AL")), employee, code, code, rate, contribAttr, from, to });
}

void TPayrollSeed::FixedDeduction(const QString& employee, const QString& code, Currency rate, int contribAttr)
{
    Db->Execute(QStringLiteral("INSERT INTO HR_EMP_DE (AutoKey, Code, PICode, Description, DeductionType, DeductionAttr, WorkUnit, Rate, ContribAttr) "
                               "VALUES (?, ?, ?, ?, 1, 0, 1, ?, ?)"),
        { Db->NextValue(QStringLiteral("HR_EMP_DE")), employee, code, code, rate, contribAttr });
}

int64_t TPayrollSeed::PendingAllowance(const QString& employee, const QString& code, Currency amount, TDateTime postDate, int contribAttr)
{
    const int64_t key = Db->NextValue(QStringLiteral("PT_AL"));
    Db->Execute(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                               "Description, AllowanceType, WorkUnit, Rate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', ?, ?, "
                               "1, 1, ?, ?, ?)"),
        { key, postDate, postDate, postDate, employee, code, code, amount, amount, contribAttr });
    return key;
}

int64_t TPayrollSeed::Loan(const QString& employee, Currency amount, const std::vector<std::pair<TDateTime, Currency>>& instalments)
{
    const int64_t loan = Db->NextValue(QStringLiteral("HR_LO"));
    const TDateTime issued = instalments.empty() ? TDateTime::EncodeDate(2020, 1, 1) : instalments.front().first;
    Db->Execute(QStringLiteral("INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, Description, IsActive) VALUES (?, ?, ?, ?, ?, 1)"),
        { loan, QStringLiteral("LO-%1").arg(loan), issued, employee, QStringLiteral("Car loan") });
    Db->Execute(QStringLiteral("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, Description, DR, CR) VALUES (?, ?, ?, 'LO', ?, ?, 0)"),
        { Db->NextValue(QStringLiteral("HR_LO_TRANS")), loan, issued, QStringLiteral("Loan"), amount });
    for (const auto& [date, instalment] : instalments)
        Db->Execute(QStringLiteral("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid) VALUES (?, ?, ?, ?, 0)"),
            { Db->NextValue(QStringLiteral("HR_LO_SCHEDULE")), loan, date, instalment });
    return loan;
}

QString TPayrollSeed::Script(const QString& description, const QString& text, const char* category)
{
    // Through the store, as every writer of user scripts: a session that may
    // do everything, as the company's first user can.
    const auto session = std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true);
    return TDIYScripts::Create(TDataSnapBroker::New(Db, session), QString::fromLatin1(category), description, text);
}

void TPayrollSeed::AttendanceSummary(const QString& employee, TDateTime date, int clockStatus)
{
    Db->Execute(QStringLiteral("INSERT INTO TA_SUMMARY (AutoKey, CalKey, TransDate, Employee, ClockStatus) VALUES (?, 0, ?, ?, ?)"),
        { Db->NextValue(QStringLiteral("TA_SUMMARY")), date, employee, clockStatus });
}

TVariant TPayrollSeed::Value(const QString& sql, const TDBParams& params) const
{
    const IDSPtr ds = Db->Open(sql, params);
    return ds->Eof() ? TVariant() : ds->Field(0)->AsVariant();
}
