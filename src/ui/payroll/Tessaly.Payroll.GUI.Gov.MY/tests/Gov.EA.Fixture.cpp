/*
 * Builds one company for the whole suite, pays its employees for three months and gives each test
 * a signed-in session, a broker and an empty list of documents. SetUpTestSuite fills the static
 * Seed that the other helpers read, so they work only until TearDownTestSuite deletes it. SetUp
 * installs the session, broker and documents as the program's current ones, and TearDown takes
 * them away again. Employees and runs are shared by the tests, while customised records are
 * deleted after each one.
 */
#include "Gov.EA.Fixture.h"

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.AccessRight.h"
#include "DP.Catalog.h"
#include "Offscreen.Kit.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.MY.DirectRun.h"

TPayrollSeed* GovEA::Seed = nullptr;
int64_t GovEA::March = 0;

QString GovEA::Code(int i)
{
    // Pads to two digits, so 1 gives "C01"; some tests write that code out literally.
    return QStringLiteral("C%1").arg(i, 2, 10, QChar(u'0'));
}

QString GovEA::Name(int i)
{
    // Counted from 1: i must lie between 1 and kPeople, and another employee needs an entry here
    // and in the wages below.
    static const char* const names[] = { "陈伟明", "Siti Aminah Binti Osman", "Rajesh A/L Kumar" };
    return QString::fromUtf8(names[i - 1]);
}

void GovEA::SetUpTestSuite()
{
    TOffscreenKit::App();
    Seed = new TPayrollSeed();
    // Monthly pay, the same in each run, so a year's figure is three times it: 2,450 gives the
    // 7,350.00 a test expects for the third employee.
    static const int wages[] = { 9800, 3600, 2450 };
    QStringList codes;
    for (int i = 1; i <= kPeople; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = Code(i);
        e.Wages = Currency::FromUnits(wages[i - 1]);
        Seed->Employee(e);
        Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, NewIC = ?, EPFNo = ?, SOCSONo = ?, TaxNo = ? WHERE Code = ?",
            { Name(i), QStringLiteral("8803%1145%2").arg(i, 2, 10, QChar(u'0')).arg(200 + i), QStringLiteral("%1").arg(21000000 + i),
                QStringLiteral("8803%1145%2").arg(i, 2, 10, QChar(u'0')).arg(200 + i), QStringLiteral("SG 2100%1").arg(i), e.Code });
        codes << e.Code;
    }
    // The printed form is searched for several of these particulars word for word, so a change
    // here has to be made in the tests too.
    Seed->Db->Execute("UPDATE SY_PROFILE SET CompanyName = ?, Tax_EmployerNo = ?, Officer_Name = ?, Officer_JobTitle = ?, Officer_Phone = ?, "
                      "Address1 = ?, Address2 = ?, PostCode = ?, City = ?, State = ?",
        { QStringLiteral("Syarikat Maju Jaya Sdn Bhd"), QStringLiteral("E 9123456708"), QStringLiteral("Rosnah Binti Ahmad"),
            QStringLiteral("Payroll Executive"), QStringLiteral("03-78801234"), QStringLiteral("Lot 12, Jalan Perusahaan 3"),
            QStringLiteral("Kawasan Perindustrian Batu Caves"), QStringLiteral("68100"), QStringLiteral("Batu Caves"), QStringLiteral("Selangor") });
    // The last day of January, February and March 2023, which is not a leap year.
    static const int days[] = { 31, 28, 31 };
    for (int month = 1; month <= 3; ++month) {
        TDirectRun r;
        r.Year = 2023;
        r.Month = month;
        r.DayTo = days[month - 1];
        r.Employees = codes;
        r.Description = QStringLiteral("Month %1").arg(month);
        // Overwritten on each turn, so after the loop it holds the key of the third run.
        March = DirectRunPay(Seed->Db, r);
    }
    // Written after the runs, which they would change: the second joined
    // within the year and the third left within it; the first worked it
    // whole.
    Seed->Db->Execute("UPDATE HR_EMP SET JoinDate = ?, JobTitle = ? WHERE Code = ?", { TDateTime::EncodeDate(2015, 3, 2), QStringLiteral("Jurutera"), Code(1) });
    Seed->Db->Execute("UPDATE HR_EMP SET JoinDate = ? WHERE Code = ?", { TDateTime::EncodeDate(2023, 2, 1), Code(2) });
    Seed->Db->Execute("UPDATE HR_EMP SET JoinDate = ?, ResignDate = ? WHERE Code = ?",
        { TDateTime::EncodeDate(2020, 7, 1), TDateTime::EncodeDate(2023, 3, 31), Code(3) });
}

void GovEA::TearDownTestSuite()
{
    delete Seed;
    Seed = nullptr;
}

TDataSnapSessionPtr GovEA::Clerk()
{
    // Signs in at the first call only and returns the same session from then on; Seed must be set
    // by that time. The administrator is created only if the company has no user yet.
    static const TDataSnapSessionPtr session = [] {
        if (!TAppSignIn::HasUsers(Seed->Db))
            TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        return TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
    }();
    return session;
}

void GovEA::SetUp()
{
    TAppSession::SetCurrent(Clerk());
    // This date gives the report forms their starting year, 2023.
    Clerk()->SetWorkingDate(TDateTime::EncodeDate(2023, 12, 15));
    TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, Clerk()));
    Documents = std::make_shared<TGovDocuments>();
    TAppDocuments::SetCurrent(Documents);
}

void GovEA::TearDown()
{
    // The documents go first, while the session and broker their windows were opened with are
    // still current.
    TAppDocuments::SetCurrent(nullptr);
    Documents.reset();
    DeleteCustomised();
    TAppSession::SetBroker(nullptr);
    TAppSession::SetCurrent(nullptr);
}

IDataProcessorPtr GovEA::Run(const QString& key, int year)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
    // An unknown key gives a null processor; the exception names the key instead of letting the
    // next line fail on it.
    if (!dp)
        throw EDataProcessorError(QStringLiteral("%1 is not served").arg(key));
    // The year has to be in the parameters before Execute reads them.
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
    dp->Execute(TDataProcessorBroker::New(Seed->Db));
    return dp;
}

void GovEA::StoreCustomised(const QString& employee, int year, const std::vector<std::pair<QString, QString>>& boxes, const char* table,
    const char* yearField, const char* info)
{
    // The boxes are packed into one catalog and stored as a single value. Table and column names
    // cannot be bound as parameters, so they are put into the SQL text, while the values are
    // bound. The defaults write an EA record; for EC all three names must be given.
    TPayrollCatalogXML catalog;
    catalog.Year = year;
    catalog.Entries = boxes;
    Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, %2, Employee, %3) VALUES (?, ?, ?, ?)")
                          .arg(QLatin1String(table), QLatin1String(yearField), QLatin1String(info)),
        { Seed->Db->NextValue(QLatin1String(table)), year, employee, TVariant(catalog.Save()) });
}

void GovEA::DeleteCustomised()
{
    Seed->Db->Execute(QStringLiteral("DELETE FROM PT_EA"));
    Seed->Db->Execute(QStringLiteral("DELETE FROM PT_EC"));
}

QString GovEA::Stored(const QString& sql, const TDBParams& params)
{
    const auto rows = Seed->Db->Open(sql, params);
    // Gives the first field of the first row, or an empty string when the query finds none.
    return rows->Eof() ? QString() : rows->Field(0)->AsString();
}
