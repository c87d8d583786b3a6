/*
 * Pays one seeded company once for March 2024 and lets the tests of the suite look at the result.
 * The suite setup builds the database behind Seed and keeps the run's key in March; SetUp then
 * installs a signed-in session and a broker, and Window opens a report on that key. The database
 * is shared by the suite's tests, so one that changes stored data has to put it back.
 */
#include "Gov.Forms.Fixture.h"

#include "App.Session.h"
#include "App.SignIn.h"
#include "Contrib.Forms.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "DataSnap.AccessRight.h"
#include "MVP.Services.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Report.Window.h"

// Looks for the footer sums one after another, going on from the last match, so a sum printed out
// of order is reported. The fatal assertions leave this helper only; the calling test goes on.
void GovExpectTotalsAsTheGrid(const QString& page, const TContribDF& df)
{
    const QString text = page.simplified();
    const qsizetype from = text.lastIndexOf(QLatin1String("Total "));
    ASSERT_GE(from, 0) << page.toStdString();
    const QString totals = text.mid(from).section(QStringLiteral(" Employees "), 0, 0);
    const TDataSetGridModel* model = df.Model();
    ASSERT_TRUE(model);
    qsizetype at = 0;
    int amounts = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const TGridColumn& column = model->Column(c);
        if (!column.Visible || column.Footer != TGridFooterKind::Sum)
            continue;
        const QString sum = df.Grid()->FooterText(c);
        // The leading blank keeps 50.00 from matching inside 1,250.00. In "Total 10.00 20.00" the
        // first sum is found at 5 and the next search starts at 10, its last digit, so the blank
        // before 20.00 is still ahead.
        const qsizetype found = totals.indexOf(u' ' + sum, at);
        EXPECT_GE(found, 0) << column.Caption.toStdString() << " " << sum.toStdString() << " in " << totals.toStdString();
        if (found >= 0)
            at = found + sum.size();
        ++amounts;
    }
    // Asks for at least four summed columns, so a grid that shows none cannot pass by checking
    // nothing.
    EXPECT_GT(amounts, 3);
}

TPayrollSeed* GovForms::Seed = nullptr;
int64_t GovForms::March = 0;

QString GovForms::Code(int i)
{
    return QStringLiteral("B%1").arg(i, 2, 10, QChar(u'0'));
}

QString GovForms::Name(int i)
{
    static const char* const names[] = { "Aminah Binti Yusof", "Chong Wei Ming", "Devi A/P Raman", "Farid Bin Hassan", "Goh Siew Lan",
        "Hafiz Bin Omar", "Ivy Tan Mei Ling", "Jamal Bin Idris", "Kavitha A/P Muthu", "Lim Boon Keat", "Mohd Azlan Bin Zain", "Nurul Huda Binti Salleh" };
    // Takes i from 1 to 12, one name for each of kPeople; raising kPeople needs more names here.
    return QString::fromUtf8(names[i - 1]);
}

void GovForms::SetUpTestSuite()
{
    TOffscreenKit::App();
    THRDFProcessorFactory::Register<THRDFProcessorUI>();
    Seed = new TPayrollSeed();
    QStringList codes;
    for (int i = 1; i <= kPeople; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = Code(i);
        // Wages run from 2,050 for the first to 4,800 for the twelfth, so no two employees are
        // paid the same.
        e.Wages = Currency::FromUnits(1800 + 250 * i);
        // The last of them leaves in June, after the month paid.
        if (i == kPeople)
            e.ResignDate = TDateTime::EncodeDate(2024, 6, 30);
        Seed->Employee(e);
        Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, NewIC = ?, EPFNo = ?, SOCSONo = ? WHERE Code = ?",
            { Name(i), QStringLiteral("8501%1105%2").arg(i, 2, 10, QChar(u'0')).arg(1000 + i), QStringLiteral("%1").arg(17000000 + i),
                QStringLiteral("8501%1105%2").arg(i, 2, 10, QChar(u'0')).arg(1000 + i), e.Code });
        codes << e.Code;
    }
    Seed->Db->Execute("UPDATE SY_PROFILE SET CompanyName = ?, EPF_EmployerNo = ?, SOC_EmployerNo = ?, SOC_EmployerNo_201407 = ?, "
                      "Officer_Name = ?, Officer_IC = ?, Officer_JobTitle = ?, Officer_Phone = ?",
        { QStringLiteral("Syarikat Maju Jaya Sdn Bhd"), QStringLiteral("012345678"), QStringLiteral("B3201234567Z"),
            QStringLiteral("E12345678901"), QStringLiteral("Rosnah Binti Ahmad"), QStringLiteral("750102105678"),
            QStringLiteral("Payroll Executive"), QStringLiteral("03-78801234") });
    TDirectRun r;
    r.Year = 2024;
    r.Month = 3;
    r.DayTo = 31;
    r.Employees = codes;
    r.Description = QStringLiteral("March");
    March = DirectRunPay(Seed->Db, r);
}

void GovForms::TearDownTestSuite()
{
    delete Seed;
    THRDFProcessorFactory::UnRegister();
}

// Signs in once, on the first call, and hands out the same session afterwards; it needs Seed, so
// the suite setup must have run.
TDataSnapSessionPtr GovForms::Clerk()
{
    static const TDataSnapSessionPtr session = [] {
        if (!TAppSignIn::HasUsers(Seed->Db))
            TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        return TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
    }();
    return session;
}

void GovForms::SetUp()
{
    TAppSession::SetCurrent(Clerk());
    // The session outlives a test, so the date is set again before each one.
    Clerk()->SetWorkingDate(TDateTime::EncodeDate(2024, 4, 5));
    TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, Clerk()));
}

void GovForms::TearDown()
{
    TAppSession::SetBroker(nullptr);
    TAppSession::SetCurrent(nullptr);
}

std::unique_ptr<TReportWindow> GovForms::Window(const IReportSetupPtr& setup)
{
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(March));
    auto window = std::make_unique<TReportWindow>(setup, opening);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    return window;
}
