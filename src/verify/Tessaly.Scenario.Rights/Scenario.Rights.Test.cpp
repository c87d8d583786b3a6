// What the server holds to whatever a screen asks, on a company the program
// made: a user without rights replaces none of the company's scripts (the
// annual leave the next entitlement run gives stays the shipped one's), a
// screen that saves a kind of script with its own record may change that
// kind only; the attendance modules give and take nothing of a user without
// their right, and take no row of another employee from a clerk restricted
// to one; a clerk whose Maintain Loan was revoked reads no loan at all, and
// the loan commands refuse him in words before their screens open.

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include "App.Command.h"
#include "App.Commands.h"
#include "DIY.Scripts.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Errors.h"
#include "DataSnap.OPF.h"
#include "DataSnap.ResStr.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HR.Setup.h"
#include "Lookup.Edit.h"
#include "Payroll.AccessRight.h"
#include "Report.Access.h"
#include "Report.FormSet.Screens.h"
#include "Report.Service.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Records.h"
#include "Scenario.Screens.h"
#include "Scenario.Rights.Users.h"

namespace {

// The shipped annual-leave policy of the default leave group, kept under its
// index GUID.
const QString kAnnualLeavePolicy = QStringLiteral("{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}");
const char kLeaveEntitlementProcessor[] = "{05F5CF26-30B6-4262-88A8-3AE252F40287}";

std::string RightsNo(const char16_t* right)
{
    return FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(QString::fromUtf16(right)) }).toStdString();
}


QString RightsValue(const TScenarioCompany& company, const QString& sql, const TDBParams& params = {})
{
    const IDSPtr row = company.Reader()->Open(sql, params);
    return row->Eof() ? QString() : row->Field(0)->AsString().trimmed();
}

// What a refused step said; empty when it went through.
template <class F>
std::string RightsRefusal(F step)
{
    try {
        step();
    } catch (const EUserError& e) {
        return e.Message().toStdString();
    }
    return std::string();
}

// The records a binding reads for the parameters, as its screen's list shows
// them.
IMemDataSetPtr RightsListed(const QString& binding, const TDBParams& params = {})
{
    const IBOPFPtr pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, TScenarioRecords::Broker(), binding);
    pf->Open(params);
    return pf->Records();
}

// A row added to what a binding read, saved through it.
void RightsAdd(const QString& binding, const TDBParams& params, const std::vector<std::pair<const char*, TVariant>>& values)
{
    const IBOPFPtr pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, TScenarioRecords::Broker(), binding);
    pf->Open(params);
    const IMemDataSetPtr rows = pf->Records();
    rows->Append();
    for (const auto& [field, value] : values)
        rows->SetValue(QLatin1String(field), value);
    rows->Post();
    pf->Save();
}

// "code:AL/BF/MC" of each row of the entitlement grid, as shown.
QString RightsEntitlements(TGridFormSet& set)
{
    QStringList out;
    TGridModel* m = set.Model();
    for (int r = 0; r < m->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->Column(c).Visible && m->Column(c).FieldName != QLatin1String("Code") && m->Column(c).FieldName != QLatin1String("Name"))
                cells << m->DisplayText(r, c);
        out << m->Value(r, QStringLiteral("Code")).AsString() + u':' + cells.join(u'/');
    }
    return out.join(u',');
}

} // namespace

// 2024 has 366 days; the shipped annual-leave policy gives 8 days in the first
// two years of service, 12 in the next two, 16 from the fifth, the medical
// one 14, 18 and 22, counted by the part of the year lying in each year of
// service, to one decimal place; nothing is carried forward from 2023:
// Aminah (joined 1 January 2020) her fifth year all year, AL 16.0, MC 22.0;
// Tan (joined 1 February 2024) 335 days of his first, AL 8 x 335/366 = 7.32
// -> 7.3, MC 14 x 335/366 = 12.81 -> 12.8; Ravi (joined 1 July 2022) 182
// days of his second and 184 of his third, AL (182 x 8 + 184 x 12)/366 =
// 10.01 -> 10.0, MC (182 x 14 + 184 x 18)/366 = 16.01 -> 16.0.
TEST(ScenarioRights, AUserWithoutRightsReplacesNoScriptAndTheEntitlementStaysTheShippedOnes)
{
    TScenarioCompany company;
    ASSERT_EQ(RightsEmployees(3), QStringList({ "00001", "00002", "00003" }));
    RightsAddUser(company, QStringLiteral("nobody"), {});
    RightsAddUser(company, QStringLiteral("paymaster"), { ar_Maintain_Payment_Method });
    const QString shipped = RightsValue(company, QStringLiteral("SELECT Data FROM SY_DIY WHERE GUID = ?"), { kAnnualLeavePolicy });
    ASSERT_FALSE(shipped.isEmpty());
    const QString generous = QStringLiteral("begin\n  Result := 99;\nend.\n");

    // Through the scripts' own binding, as Tools > Scripts saves: refused,
    // before anything is written, replacing and adding alike.
    company.SignIn(QStringLiteral("nobody"), kFirst, kOwn);
    const std::string noScripts = RightsNo(ar_Maintain_Scripts);
    EXPECT_EQ(RightsRefusal([&] { TDIYScripts::Update(company.Broker(), kAnnualLeavePolicy, QStringLiteral("Annual leave"), generous); }), noScripts);
    EXPECT_EQ(RightsRefusal([&] { TDIYScripts::Create(company.Broker(), QStringLiteral("LV_ENTITLE_POLICY"), QStringLiteral("Mine"), generous); }), noScripts);
    EXPECT_EQ(RightsValue(company, QStringLiteral("SELECT Data FROM SY_DIY WHERE GUID = ?"), { kAnnualLeavePolicy }).toStdString(), shipped.toStdString());
    EXPECT_EQ(RightsValue(company, QStringLiteral("SELECT COUNT(*) FROM SY_DIY WHERE Description = 'Mine'")).toStdString(), "0");

    // The payment methods' screen saves their rounding scripts: its right
    // writes those, never a leave group's.
    company.SignIn(QStringLiteral("paymaster"), kFirst, kOwn);
    QString rounding;
    EXPECT_EQ(RightsRefusal([&] {
        rounding = TDIYScripts::Create(company.Broker(), QStringLiteral("PR_ROUNDING"), QStringLiteral("To the 5 sen"), QStringLiteral("begin\nend.\n"));
    }),
        std::string());
    EXPECT_TRUE(TDIYScripts::Update(company.Broker(), rounding, QStringLiteral("To the 5 sen"), QStringLiteral("begin\n  Result := Value;\nend.\n")));
    EXPECT_EQ(RightsRefusal([&] { TDIYScripts::Update(company.Broker(), kAnnualLeavePolicy, QStringLiteral("Annual leave"), generous); }), RightsNo(ar_Maintain_Leave_Group));

    // The administrator's run of the year gives the shipped entitlement.
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    QWidget* processor = TScenarioScreens::Run(company, QLatin1String(kLeaveEntitlementProcessor));
    ASSERT_TRUE(processor);
    TOffscreenKit::Child<QSpinBox>(processor, "edYear")->setValue(2024);
    TOffscreenKit::Child<QPushButton>(processor, "btnProcess")->click();
    TOffscreenKit::ProcessEvents();
    TGridFormSet* grid = nullptr;
    for (QWidget* document : company.Documents())
        if (auto* set = qobject_cast<TGridFormSet*>(document))
            grid = set;
    ASSERT_TRUE(grid) << company.Dialogs().Texts().join(" | ").toStdString();
    EXPECT_EQ(RightsEntitlements(*grid).toStdString(), "00001:16.00/0.00/22.00,00002:7.30/0.00/12.80,00003:10.00/0.00/16.00");
}

// The figures: 899 minutes worked, 360 of them overtime, on 4 March.
TEST(ScenarioRights, TheAttendanceModulesRefuseAUserWithoutTheirRightAndARestrictedClerkAnotherEmployeesRows)
{
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    RightsAddUser(company, QStringLiteral("nobody"), {});
    RightsAddUser(company, QStringLiteral("taclerk"), { ar_Manage_Cloud_TimeAttendance }, { employees[0] });
    const TDateTime day = TDateTime::EncodeDate(2024, 3, 4);
    const auto summary = [&](const QString& employee) {
        return std::vector<std::pair<const char*, TVariant>> { { "CalKey", TVariant(0) }, { "TransDate", TVariant(day) }, { "Employee", TVariant(employee) },
            { "TotalWork", TVariant(899) }, { "TotalOT", TVariant(360) } };
    };
    const auto pair = [&](const QString& employee) {
        return std::vector<std::pair<const char*, TVariant>> { { "CalKey", TVariant(0) }, { "TransDate", TVariant(day) }, { "Employee", TVariant(employee) },
            { "WorkDuration", TVariant(899) } };
    };
    const auto counts = [&] {
        return RightsValue(company, QStringLiteral("SELECT COUNT(*) FROM TA_SUMMARY")) + u'/' + RightsValue(company, QStringLiteral("SELECT COUNT(*) FROM TA_LOG_PAIR"));
    };
    // The administrator's: a day of each employee.
    for (const QString& e : employees) {
        RightsAdd(QStringLiteral("TA.WorkSummary.OPF"), {}, summary(e));
        RightsAdd(QStringLiteral("TA.WorkTrans.OPF"), {}, pair(e));
    }
    ASSERT_EQ(counts().toStdString(), "2/2");

    const std::string noAttendance = RightsNo(ar_Manage_Cloud_TimeAttendance);
    company.SignIn(QStringLiteral("nobody"), kFirst, kOwn);
    for (const char* binding : { "TA.WorkSummary.OPF", "TA.WorkTrans.OPF", "TA.WorkCalendar.OPF" })
        EXPECT_EQ(RightsRefusal([&] { RightsListed(QLatin1String(binding)); }), noAttendance) << binding;
    // The attendance codes are every user's to read, as the HR codes are,
    // and the attendance right's to write.
    for (const char* binding : { "TA.WorkSession.OPF", "TA.WorkOT.OPF" })
        EXPECT_EQ(RightsRefusal([&] { RightsListed(QLatin1String(binding)); }), "") << binding;
    EXPECT_EQ(RightsRefusal([&] { RightsAdd(QStringLiteral("TA.WorkSummary.OPF"), {}, summary(employees[1])); }), noAttendance);
    EXPECT_EQ(RightsRefusal([&] { RightsAdd(QStringLiteral("TA.WorkSession.OPF"), {}, { { "Code", TVariant(QStringLiteral("S99")) } }); }), noAttendance);
    EXPECT_EQ(counts().toStdString(), "2/2");

    // Restricted to the first: he lists his own day only, and his insert for
    // the other is refused, naming him; his own goes in.
    company.SignIn(QStringLiteral("taclerk"), kFirst, kOwn);
    for (const char* binding : { "TA.WorkSummary.OPF", "TA.WorkTrans.OPF" }) {
        const IMemDataSetPtr rows = RightsListed(QLatin1String(binding));
        ASSERT_EQ(rows->RecordCount(), 1) << binding;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Employee"))->AsString().trimmed().toStdString(), employees[0].toStdString()) << binding;
    }
    const std::string outside = FormatResString(rc_EmployeeOutsideRestriction, { employees[1] }).toStdString();
    EXPECT_EQ(RightsRefusal([&] { RightsAdd(QStringLiteral("TA.WorkSummary.OPF"), {}, summary(employees[1])); }), outside);
    EXPECT_EQ(RightsRefusal([&] { RightsAdd(QStringLiteral("TA.WorkTrans.OPF"), {}, pair(employees[1])); }), outside);
    EXPECT_EQ(counts().toStdString(), "2/2");
    EXPECT_EQ(RightsRefusal([&] { RightsAdd(QStringLiteral("TA.WorkSummary.OPF"), {}, summary(employees[0])); }), std::string());
    EXPECT_EQ(counts().toStdString(), "3/2");
}

// An attendance clerk the administrator restricts to one employee on the
// Users and Access Rights screens: his lists hold that employee only, and
// where the company keeps its users on the server his own connection reads
// that one employee's record, without pay, and nothing of the tables behind.
TEST(ScenarioRights, ARestrictedAttendanceClerkReadsHisOneEmployee)
{
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    const TDateTime day = TDateTime::EncodeDate(2024, 3, 4);
    for (const QString& e : employees)
        RightsAdd(QStringLiteral("TA.WorkSummary.OPF"), {},
            { { "CalKey", TVariant(0) }, { "TransDate", TVariant(day) }, { "Employee", TVariant(e) }, { "TotalWork", TVariant(480) } });
    RightsAddUser(company, QStringLiteral("taclerk"), { ar_Manage_Cloud_TimeAttendance }, { employees[0] });
    company.SignIn(QStringLiteral("taclerk"), kFirst, kOwn);
    const IMemDataSetPtr rows = RightsListed(QStringLiteral("TA.WorkSummary.OPF"));
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Employee"))->AsString().trimmed(), employees[0]);
    if (!company.Served())
        return;
    const QString view = company.Session()->EmployeeView();
    ASSERT_FALSE(view.isEmpty());
    const auto count = [&](const QString& sql) { return company.Db()->Open(sql)->Field(0)->AsInteger(); };
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(view)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Wages IS NOT NULL OR NewIC IS NOT NULL").arg(view)), 0);
    for (const char* table : { "HR_EMP", "TA_SUMMARY" })
        try {
            count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
            ADD_FAILURE() << "taclerk read " << table;
        } catch (const EDBError& e) {
            EXPECT_TRUE(e.Message().startsWith("Your rights in this company do not reach this")) << e.Message().toStdString();
        }
}

// Maintain Loan granted to a clerk and revoked at his next sign-in: the loans'
// binding reads him nothing, another employee's loan of 5,000.00 least of
// all, and the two loan commands refuse him in words, before their screens
// open, naming no processor.
TEST(ScenarioRights, ARevokedLoanRightReadsNothingAndTheLoanCommandsRefuseBeforeTheirScreens)
{
    TScenarioCompany company;
    const QStringList employees = RightsEmployees(2);
    RightsAddUser(company, QStringLiteral("clerk"), { ar_Maintain_Loan, ar_Maintain_Employee });
    company.Dialogs().Answer(qb_Yes); // saved without a schedule yet
    TScenarioRecords::New(TSetup_HR::NewLoan(),
        { { QStringLiteral("Code"), TVariant(employees[1]) }, { QStringLiteral("DocDate"), TVariant(TDateTime::EncodeDate(2024, 3, 1)) },
            { QStringLiteral("Description"), TVariant(QStringLiteral("Car loan")) } },
        [](IBO& loan) {
            TScenarioRecords::AddDetailRow(loan, QStringLiteral("Transaction"),
                { { QStringLiteral("TransDate"), TVariant(TDateTime::EncodeDate(2024, 3, 1)) }, { QStringLiteral("TransType"), TVariant(QStringLiteral("LA")) },
                    { QStringLiteral("DR"), TVariant(Currency::FromUnits(5000)) } });
        });
    company.SignIn(QStringLiteral("clerk"), kFirst, kOwn);
    ASSERT_EQ(RightsListed(QStringLiteral("HR.Loan.OPF"))->RecordCount(), 1);

    // Revoked by the administrator; the clerk signs in again.
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    QWidget* screen = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    ASSERT_TRUE(screen);
    auto* holder = TOffscreenKit::Child<QComboBox>(screen, "cbHolder");
    const int at = holder->findData(QVariant(QStringLiteral("U|clerk")), Qt::UserRole, Qt::MatchFixedString);
    holder->setCurrentIndex(at);
    emit holder->activated(at);
    auto* grid = TOffscreenKit::Child<TGridView>(screen, "grdRights");
    grid->Model()->SetValue(RightsGridRow(grid, QString::fromUtf16(ar_Maintain_Loan)), grid->Model()->ColumnOf("Granted"), TVariant(false));
    EXPECT_TRUE(TOffscreenKit::Click(screen, "btnSave"));
    delete screen;
    company.SignIn(QStringLiteral("clerk"), kOwn);

    EXPECT_EQ(RightsRefusal([] { RightsListed(QStringLiteral("HR.Loan.OPF")); }), RightsNo(ar_Maintain_Loan));
    const std::vector<QWidget*> before = company.Documents();
    for (const auto& [command, right] : { std::pair { ar_Maintain_Loan, ar_Maintain_Loan }, std::pair { ar_Print_Loan_Repayment_History, ar_Print_Loan_Repayment_History } }) {
        const TCommandResult result = TCommandRegistry::Application().Execute(QString::fromUtf16(command));
        EXPECT_EQ(result.Outcome, TCommandOutcome::Refused);
        EXPECT_EQ(result.Message.toStdString(), RightsNo(right));
        EXPECT_FALSE(TCommandRegistry::Application().IsAllowed(QString::fromUtf16(command)));
    }
    EXPECT_EQ(company.Documents(), before);
    // The report's processor asked for by key says the same.
    EXPECT_EQ(RightsRefusal([&] { TReportService::NewDataProcessor(QStringLiteral("HR.Loan.Repayment.History.DP"), TAccessRight(company.Session())); }),
        RightsNo(ar_Print_Loan_Repayment_History));
    // What he still holds opens.
    EXPECT_TRUE(TCommandRegistry::Application().IsAllowed(QString::fromUtf16(ar_Maintain_Employee)));
    EXPECT_TRUE(TScenarioScreens::Run(company, QString::fromUtf16(ar_Maintain_Employee)));
}
