// The scenario fixture itself: a company made as the program makes one on
// its first start, and a month of pay entered and run through the screens'
// path, its figures against the rules worked by hand.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QTabWidget>

#include "App.Session.h"
#include "DataSnap.Connections.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "DataSnap.AccessRight.h"
#include "HR.Setup.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"

namespace {

Currency Cur(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

} // namespace

// The first start leaves the administrator as the company's only user,
// signed in with every right registered (no denial), not with the all-rights
// session of a company that has no user yet; closing the company leaves no
// session and no file behind.
TEST(ScenarioCompany, TheFirstStartLeavesTheAdministratorAloneWithEveryRight)
{
    QString file;
    {
        TScenarioCompany company;
        file = company.FilePath();
        EXPECT_TRUE(QFileInfo::exists(file));
        QStringList users;
        for (auto rows = company.Db()->Open(QStringLiteral("SELECT Code FROM SY_USER ORDER BY Code")); !rows->Eof(); rows->Next())
            users << rows->Field(0)->AsString();
        EXPECT_EQ(users, QStringList({ "ADMIN" }));

        const TDataSnapSessionPtr session = company.Session();
        ASSERT_TRUE(session);
        EXPECT_EQ(session->User(), "ADMIN");
        EXPECT_FALSE(session->HasAllRights());
        EXPECT_EQ(TAppSession::Current(), session);
        ASSERT_TRUE(company.Broker());
        EXPECT_EQ(company.Broker()->GetSession(), session);
        EXPECT_EQ(TDataSnapConnections::Of(*company.Broker()), company.Db());

        const TAccessRight access(session);
        const auto& items = TAccessRightItem_Repository::Instance().Items();
        ASSERT_FALSE(items.empty());
        for (const auto& item : items) {
            SCOPED_TRACE(item.ID.toStdString());
            if (item.Denial) {
                EXPECT_FALSE(access.IsDenied(item.ID));
            } else if (item.Rights != 0) {
                EXPECT_TRUE(access.HasRight(item.ID, item.Rights));
            }
        }
        EXPECT_TRUE(company.Dialogs().Texts().isEmpty());
    }
    EXPECT_FALSE(TAppSession::Current());
    EXPECT_FALSE(TAppSession::Broker());
    EXPECT_FALSE(QFileInfo::exists(file));
}

// March 2024 on a new company: three resident, single Malaysians born on
// 15 January 1994 (30), paid monthly through the month-end wizard; the
// third has a fixed allowance of RM 200.00 (EPF, SOCSO, EIS, PCB) and a
// pending bonus of RM 1,000.00.
//
// Worked by hand from the 2024 rules:
// - EPF (Third Schedule, under 60): on the month's wages by bands of RM 20
//   up to RM 5,000, the share of the band's upper end raised to the
//   ringgit: employee 11%, employer 13% up to RM 5,000. RM 3,000: 330.00 /
//   390.00; RM 5,000: 550.00 / 650.00; RM 3,200 (2,000 + 200 + 1,000):
//   352.00 / 416.00.
// - SOCSO (first category, ceiling RM 5,000) and EIS (ceiling RM 5,000) on
//   wages without the bonus, by bands of RM 100 at the band's middle:
//   employee 0.5%, employer 1.25% + 0.5% (the employer's injury share raised
//   to 5 sen), EIS 0.2% each. RM 3,000 (2,950): 14.75 / 51.65, EIS 5.90;
//   RM 5,000 (4,950): 24.75 / 86.65, EIS 9.90; RM 2,200 (2,150): 10.75 /
//   37.65, EIS 4.30.
// - PCB (computerised, category 1, March: n = 9 months after it, no earlier
//   pay, D = 9,000, EPF relief at most 4,000 a year):
//   P = (Y1 - K1) + (Y2 - K2) x 9 - 9,000, K2 = min(K1, (4,000 - K1) / 9).
//   RM 3,000: P = 2,670 x 10 - 9,000 = 17,700; 1% of 12,700 - 400 < 0: 0.00.
//   RM 5,000: K2 = 3,450 / 9; P = 4,450 + 41,550 - 9,000 = 37,000;
//   (6% of 2,000 + 600) / 10 = 72.00.
//   RM 2,200 + bonus: P = 1,958 x 10 - 9,000 = 10,580 (with the bonus less
//   its EPF, 890 more): the tax is below the rebate either way: 0.00.
// - Net pay: gross less the employee's EPF, SOCSO, EIS and PCB.
//   3,000 - 330 - 14.75 - 5.90 = 2,649.35; 5,000 - 550 - 24.75 - 9.90 - 72
//   = 4,343.35; 3,200 - 352 - 10.75 - 4.30 = 2,832.95.
TEST(ScenarioMonth, MarchIsPaidAsWorkedByHand)
{
    TScenarioCompany company;
    TScenarioProfile profile;
    profile.CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
    profile.RegistrationNo = QStringLiteral("202001012345");
    profile.Address1 = QStringLiteral("12 Jalan Ampang");
    profile.PostCode = QStringLiteral("50450");
    profile.City = QStringLiteral("Kuala Lumpur");
    profile.EPFEmployerNo = QStringLiteral("012345678");
    profile.SOCSOEmployerNo = QStringLiteral("E1234567890Z");
    profile.TaxEmployerNo = QStringLiteral("E 1234567890");
    TScenarioPayroll::SaveProfile(profile);
    TScenarioHR::AddCode(TSetup_HR::NewDepartment(), QStringLiteral("ACC"), QStringLiteral("Accounts"));
    TScenarioHR::AddCode(TSetup_HR::NewBranch(), QStringLiteral("KL"), QStringLiteral("Kuala Lumpur"));
    TScenarioPaymentMethod maybank;
    maybank.Code = QStringLiteral("MBB");
    maybank.Description = QStringLiteral("Maybank transfer");
    maybank.Bank = QStringLiteral("MBBEMY");
    maybank.BankAccNo = QStringLiteral("514012345678");
    TScenarioPayroll::AddPaymentMethod(maybank);
    TScenarioAllowance travel;
    travel.Code = QStringLiteral("TRAVEL");
    travel.Description = QStringLiteral("Travel Allowance");
    travel.Rate = Cur("200");
    for (const char* contribution : { "EPF", "SOCSO", "PCB", "EA", "EIS" })
        travel.More.emplace_back(QLatin1String(contribution), TVariant(true));
    TScenarioPayroll::AddAllowance(travel);

    const struct {
        const char* Name;
        const char* NewIC;
        const char* Wages;
        Currency EE_EPF, ER_EPF, EE_SOCSO, ER_SOCSO, EE_EIS, ER_EIS, PCB, NetPay;
    } employees[] = {
        { "Aminah binti Yusof", "940115105678", "3000", Cur("330"), Cur("390"), Cur("14.75"), Cur("51.65"), Cur("5.90"), Cur("5.90"), Cur("0"),
            Cur("2649.35") },
        { "Tan Chee Keong", "940115145671", "5000", Cur("550"), Cur("650"), Cur("24.75"), Cur("86.65"), Cur("9.90"), Cur("9.90"), Cur("72"),
            Cur("4343.35") },
        { "Ravi a/l Subramaniam", "940115085673", "2000", Cur("352"), Cur("416"), Cur("10.75"), Cur("37.65"), Cur("4.30"), Cur("4.30"), Cur("0"),
            Cur("2832.95") },
    };
    QStringList codes;
    for (const auto& e : employees) {
        TScenarioEmployee employee;
        employee.Name = QLatin1String(e.Name);
        employee.NewIC = QLatin1String(e.NewIC);
        employee.DOB = TDateTime::EncodeDate(1994, 1, 15);
        employee.Nationality = QStringLiteral("MY");
        employee.MaritalStatus = QStringLiteral("S");
        employee.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
        employee.Wages = Cur(e.Wages);
        employee.EPFNo = QStringLiteral("1234567%1").arg(codes.size());
        employee.SOCSONo = QLatin1String(e.NewIC);
        employee.PaymentMethod = QStringLiteral("MBB");
        employee.Bank = QStringLiteral("MBBEMY");
        employee.BankAccNo = QStringLiteral("16401234567%1").arg(codes.size());
        employee.Department = QStringLiteral("ACC");
        employee.Branch = QStringLiteral("KL");
        codes << TScenarioHR::AddEmployee(employee);
    }
    // The new employees take the employee numbering's codes.
    EXPECT_EQ(codes, QStringList({ "00001", "00002", "00003" }));
    TScenarioHR::AddFixedAllowance(codes[2], QStringLiteral("TRAVEL"), Cur("200"));
    TScenarioPendingItem bonus;
    bonus.Employee = codes[2];
    bonus.Date = TDateTime::EncodeDate(2024, 3, 20);
    bonus.Amount = Cur("1000");
    bonus.Description = QStringLiteral("Bonus");
    TScenarioPayroll::AddPendingItem(TSetup_Trans::NewPendingBonus(), bonus);

    // A first month end that is not January's asks about February's.
    company.Dialogs().Answer(qb_Yes);
    const int64_t run = TScenarioPayroll::RunMonthEnd(2024, 3);
    EXPECT_EQ(company.Dialogs().Texts(), QStringList({ "You haven't processed Feb 2024 Final payroll.\r\nDo you still want to continue?" }));
    // The run opened its payroll document, which the company keeps.
    ASSERT_EQ(company.Documents().size(), 1u);
    EXPECT_TRUE(company.Documents().front()->windowTitle().contains(QStringLiteral("[Period: 03 / 2024]")));
    TOffscreenKit::SavePng(company.Documents().front(), QStringLiteral("Scenario.Payroll.Document"));

    for (int i = 0; i < codes.size(); ++i) {
        const auto& e = employees[i];
        SCOPED_TRACE(e.Name);
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, run, codes[i]);
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        EXPECT_EQ(figure("EE"), e.EE_EPF);
        EXPECT_EQ(figure("ER"), e.ER_EPF);
        EXPECT_EQ(figure("SE"), e.EE_SOCSO);
        EXPECT_EQ(figure("SR"), e.ER_SOCSO);
        EXPECT_EQ(figure("IE"), e.EE_EIS);
        EXPECT_EQ(figure("IR"), e.ER_EIS);
        EXPECT_EQ(figure("TotalPCB"), e.PCB);
        EXPECT_EQ(figure("NP"), e.NetPay);
        if (i == 2) {
            TOffscreenKit::SavePng(sheet->Window(), QStringLiteral("Scenario.PaySheet"));
            // Every page "Open All Details" docks, each as the clerk turns to it.
            sheet->Presenter()->FindCommand(QStringLiteral("Open.All.Details"))->Execute();
            auto* pages = sheet->Window()->findChild<QTabWidget*>(QStringLiteral("PaySheetPages"));
            ASSERT_TRUE(pages);
            EXPECT_EQ(pages->count(), 20);
            EXPECT_EQ(pages->tabText(pages->currentIndex()), "Child");
            TOffscreenKit::SavePng(sheet->Window(), QStringLiteral("Scenario.PaySheet.AllDetails"));
            for (int p = 0; p < pages->count(); ++p) {
                pages->setCurrentIndex(p);
                // A page without rows sums to nothing, shown as the sheet
                // shows a nothing: "-", never "0.0".
                for (const TGridView* grid : pages->widget(p)->findChildren<TGridView*>(QStringLiteral("gv")))
                    if (const TGridModel* model = grid->Model(); model && model->RowCount() == 0)
                        for (int c = 0; c < int(model->Columns().size()); ++c)
                            if (model->Column(c).Visible && model->Column(c).Footer == TGridFooterKind::Sum) {
                                EXPECT_EQ(model->FooterText(c).toStdString(), "-") << pages->tabText(p).toStdString() << " " << model->Column(c).FieldName.toStdString();
                            }
                TOffscreenKit::SavePng(sheet->Window(), QStringLiteral("Scenario.PaySheet.%1.%2").arg(p, 2, 10, QLatin1Char('0')).arg(pages->tabText(p).remove(u' ')));
            }
            // Each page turned to shows its rows: the default wages item
            // by its description, its code "----" left out; a code of the
            // company's own shows.
            for (const auto& [page, code, description] : { std::tuple { "Wages_Payroll_MY_fm", "", "Default Wages" },
                     std::tuple { "Allowance_Payroll_MY_fm", "TRAVEL", "Travel Allowance" } }) {
                auto* form = sheet->Window()->findChild<QWidget*>(QLatin1String(page));
                ASSERT_TRUE(form) << page;
                auto* grid = form->findChild<TGridView*>(QStringLiteral("gv"));
                ASSERT_TRUE(grid && grid->Model()) << page;
                ASSERT_EQ(grid->Model()->RowCount(), 1) << page;
                EXPECT_EQ(grid->Model()->DisplayText(0, grid->Model()->ColumnOf(QStringLiteral("CODE"))), QLatin1String(code)) << page;
                EXPECT_EQ(grid->Model()->DisplayText(0, grid->Model()->ColumnOf(QStringLiteral("DESCRIPTION"))), QLatin1String(description)) << page;
            }
        }
    }

    // Maintain Employee, as the menu opens it, on the second employee.
    auto* screen = dynamic_cast<TClassicFormSet*>(TScenarioScreens::Run(company, QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}")));
    ASSERT_TRUE(screen);
    screen->OpenEntry(codes[1]);
    TOffscreenKit::SavePng(screen, QStringLiteral("Scenario.Employee"));
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_TRUE(pages);
    for (int i = 0; i < pages->count(); ++i)
        if (pages->tabText(i) == QLatin1String("Payroll Info."))
            pages->setCurrentIndex(i);
    TOffscreenKit::SavePng(screen, QStringLiteral("Scenario.Employee.Payroll"));
    EXPECT_EQ(company.Dialogs().Texts().size(), 1) << company.Dialogs().Texts().join(QStringLiteral(" | ")).toStdString();
}

namespace {

// Every row of the company that names the employee (in a column Code or
// Employee), by table, its values but its key and the employee's own
// particulars given.
QStringList ScenarioEmployeeRows(const IDBConnectionPtr& db, const QString& code)
{
    QStringList rows;
    for (IDSPtr t = db->Open(QStringLiteral("SELECT TRIM(R.RDB$RELATION_NAME), TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATIONS R "
                                            "JOIN RDB$RELATION_FIELDS F ON F.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
                                            "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND F.RDB$FIELD_NAME IN ('CODE', 'EMPLOYEE') ORDER BY 1, 2"));
         !t->Eof(); t->Next()) {
        const QString table = t->Field(0)->AsString(), column = t->Field(1)->AsString();
        // Compared as text: a column of codes of something else may be
        // shorter than an employee's.
        for (IDSPtr ds = db->Open(QStringLiteral("SELECT * FROM %1 WHERE CAST(%2 AS VARCHAR(60)) = ?").arg(table, column), { TVariant(code) }); !ds->Eof(); ds->Next()) {
            QStringList values;
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const QString name = ds->FieldNames()[i].toUpper();
                if (name != u"AUTOKEY" && name != u"TRANSNO" && name != column && !(table == u"HR_EMP" && (name == u"NAME" || name == u"NEWIC")))
                    values << name + u'=' + ds->Field(i)->AsString();
            }
            rows << table + u' ' + values.join(u'|');
        }
    }
    rows.sort();
    return rows;
}

} // namespace

// Employees saved together on one binding (as a list taken in at once) hold
// what an employee saved alone through the same screen's binding holds: his
// record, his child and what a new employee queues, with every default the
// rules give.
TEST(ScenarioEmployees, EmployeesSavedTogetherHoldWhatOneSavedAloneHolds)
{
    TScenarioCompany company;
    const auto person = [](const char* code, const char* ic) {
        TScenarioEmployee e;
        e.Code = QLatin1String(code);
        e.Name = QStringLiteral("Pekerja ") + e.Code;
        e.NewIC = QLatin1String(ic);
        e.MaritalStatus = QStringLiteral("M");
        e.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
        e.Wages = Cur("3000");
        e.Children = { { QStringLiteral("Anak"), TDateTime::EncodeDate(2015, 5, 1) } };
        return e;
    };
    EXPECT_EQ(TScenarioHR::AddEmployee(person("A1", "900115105671")), QStringLiteral("A1"));
    TScenarioHR::AddEmployees({ person("B1", "900115105673"), person("B2", "900115105675") });
    const QStringList alone = ScenarioEmployeeRows(company.Db(), QStringLiteral("A1"));
    EXPECT_GE(alone.size(), 3) << alone.join(u'\n').toStdString();
    for (const char* code : { "B1", "B2" })
        EXPECT_EQ(ScenarioEmployeeRows(company.Db(), QLatin1String(code)), alone) << code;
    // One without a code of his own is refused, nothing saved.
    TScenarioEmployee nameless = person("", "900115105677");
    EXPECT_THROW(TScenarioHR::AddEmployees({ person("C1", "900115105679"), nameless }), EUserError);
    EXPECT_EQ(company.Db()->Open(QStringLiteral("SELECT COUNT(*) FROM HR_EMP"))->Field(0)->AsInteger(), 3);
}
