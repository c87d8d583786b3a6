// A clerk of the Kuala Lumpur office restricted to its 4,000 employees of
// the company's 5,000, on a served company the program made (its users its
// own on the server): the administrator sets him up through the Users and
// Access Rights screens, finding the office's employees by their code and
// ticking every one shown; the clerk, signed in as himself, pays March 2024
// for his 4,000 through the month-end wizard; the administrator pays the
// Penang office's 1,000 in a month-end run of his own, deletes the clerk's
// run from Open Payroll and pays the same 4,000 again. Both runs of the
// 4,000 write the same rows to the cent, a few employees' figures are
// those worked by hand below, and the server's own client, signed in as
// the clerk with his password, reads nothing of a Penang employee and
// changes nothing of his.
//
// The 5,000 are entered on one employee binding and saved in one apply
// (TScenarioHR::AddEmployees): saved one by one through the server they
// would take two minutes, together a few seconds.
//
// Worked by hand from the 2024 rules, for a resident, single Malaysian
// under 60 (category 1) paid monthly since 2020, March 2024 the first month
// paid (n = 9 months after it, nothing paid before, D = 9,000, EPF relief
// at most 4,000 a year):
// - EPF (Third Schedule): bands of RM 20 up to RM 5,000, of RM 100 up to
//   RM 20,000, the wages themselves above, the share of the band's upper
//   end raised to the ringgit: employee 11 %, employer 13 % up to RM 5,000,
//   else 12 %. RM 1,800: 198 / 234; RM 3,000: 330 / 390; RM 5,000: 550 /
//   650; RM 22,000: 2,420 / 2,640.
// - SOCSO (first category, ceiling RM 5,000) at the middle of the RM 100
//   band, employee 0.5 %, employer 1.75 % raised to 5 sen: RM 1,800
//   (1,750): 8.75 / 30.65; RM 3,000 (2,950): 14.75 / 51.65; RM 5,000 and
//   22,000 (4,950): 24.75 / 86.65.
// - EIS (ceiling RM 5,000) 0.2 % each at the band's middle: 3.50, 5.90,
//   9.90, 9.90.
// - PCB: P = (Y1 - K1) + (Y2 - K2) x 9 - 9,000, K2 = min(K1, (4,000 - K1) /
//   9); MTD = ((P - M) x R + B) / 10. RM 1,800: P = 1,602 x 10 - 9,000 =
//   7,020: 1 % of 2,020 less the 400 rebate: 0.00. RM 3,000: P = 2,670 x
//   10 - 9,000 = 17,700: 1 % of 12,700 less 400: 0.00. RM 5,000: K2 =
//   3,450 / 9; P = 4,450 + 41,550 - 9,000 = 37,000: (6 % of 2,000 + 600) /
//   10 = 72.00. RM 22,000: K2 = 1,580 / 9; P = 19,580 + 196,420 - 9,000 =
//   207,000: (25 % of 107,000 + 9,400) / 10 = 3,615.00.
// - Net pay, the wages less the employee's EPF, SOCSO, EIS and PCB: RM
//   1,800: 1,589.75; RM 3,000: 2,649.35; RM 5,000: 4,343.35; RM 22,000:
//   15,930.35.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <map>
#include <set>

#include "App.UserEmployeeRestriction.h"
#include "DB.ServerUsers.h"
#include "DB.TestDatabase.h"
#include "Grid.GroupArrange.h"
#include "HR.Setup.h"
#include "Payroll.AccessRight.h"
#include "Scenario.Payroll.h"
#include "Scenario.Records.h"
#include "Scenario.Rights.Users.h"

namespace {

Currency ThousandsCur(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

// The company's offices: Kuala Lumpur's employees KL0001.., the clerk's,
// and Penang's PG0001.., the others'.
const int kThousandsCompany = 5000;
const int kThousandsHis = 4000;
const QString kThousandsClerk = QStringLiteral("keranikl");
// The clerk's employee with a fixed allowance (not one of those whose pay
// is worked by hand).
const int kThousandsOwn = 4;

QString ThousandsCode(int i)
{
    return i < kThousandsHis ? QStringLiteral("KL%1").arg(i + 1, 4, 10, QLatin1Char('0')) : QStringLiteral("PG%1").arg(i - kThousandsHis + 1, 4, 10, QLatin1Char('0'));
}

// The wages levels worked by hand above, the employees' in turn, and each
// one's month.
struct TThousandsLevel {
    const char* Wages;
    Currency EE_EPF, ER_EPF, EE_SOCSO, ER_SOCSO, EIS, PCB, NetPay;
};
const TThousandsLevel kThousandsLevels[] = {
    { "1800", ThousandsCur("198"), ThousandsCur("234"), ThousandsCur("8.75"), ThousandsCur("30.65"), ThousandsCur("3.50"), ThousandsCur("0"), ThousandsCur("1589.75") },
    { "3000", ThousandsCur("330"), ThousandsCur("390"), ThousandsCur("14.75"), ThousandsCur("51.65"), ThousandsCur("5.90"), ThousandsCur("0"), ThousandsCur("2649.35") },
    { "5000", ThousandsCur("550"), ThousandsCur("650"), ThousandsCur("24.75"), ThousandsCur("86.65"), ThousandsCur("9.90"), ThousandsCur("72"), ThousandsCur("4343.35") },
    { "22000", ThousandsCur("2420"), ThousandsCur("2640"), ThousandsCur("24.75"), ThousandsCur("86.65"), ThousandsCur("9.90"), ThousandsCur("3615"),
        ThousandsCur("15930.35") },
};

std::vector<TScenarioEmployee> ThousandsEmployees()
{
    std::vector<TScenarioEmployee> all;
    for (int i = 0; i < kThousandsCompany; ++i) {
        TScenarioEmployee e;
        e.Code = ThousandsCode(i);
        e.Name = QStringLiteral("Pekerja %1").arg(i + 1);
        e.NewIC = QStringLiteral("940115-10-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        e.DOB = TDateTime::EncodeDate(1994, 1, 15);
        e.Nationality = QStringLiteral("MY");
        e.MaritalStatus = QStringLiteral("S");
        e.JoinDate = TDateTime::EncodeDate(2020, 1, 2);
        e.Wages = ThousandsCur(kThousandsLevels[i % std::size(kThousandsLevels)].Wages);
        e.Branch = i < kThousandsHis ? QStringLiteral("KL") : QStringLiteral("PG");
        all.push_back(std::move(e));
    }
    return all;
}

double ThousandsSeconds(const QElapsedTimer& t)
{
    return double(t.elapsed()) / 1000.0;
}

// The administrator's set-up of the clerk through the Setup screens: the
// Users screen makes him, Access Rights grants him the month end and finds
// his office's employees by their code, ticks every one shown and saves.
// Answers what the employees' list said once they were ticked.
QString ThousandsSetUpClerk(const TScenarioCompany& company)
{
    const qsizetype toldBefore = company.Dialogs().Texts().size();
    QWidget* users = TScenarioScreens::Open(QStringLiteral("System.User.Form"));
    EXPECT_TRUE(users);
    if (!users)
        return {};
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnNew"));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edCode", kThousandsClerk));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edName", QStringLiteral("Kerani Kuala Lumpur")));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edPassword", kFirst));
    EXPECT_TRUE(TOffscreenKit::Type(users, "edConfirmPassword", kFirst));
    EXPECT_TRUE(TOffscreenKit::Click(users, "btnSave"));
    delete users;

    QWidget* screen = TScenarioScreens::Open(QStringLiteral("System.AccessRight.Form"));
    EXPECT_TRUE(screen);
    if (!screen)
        return {};
    auto* holder = TOffscreenKit::Child<QComboBox>(screen, "cbHolder");
    const int at = holder->findData(QVariant(QStringLiteral("U|") + kThousandsClerk), Qt::UserRole, Qt::MatchFixedString);
    EXPECT_GE(at, 0);
    holder->setCurrentIndex(at);
    emit holder->activated(at);
    TOffscreenKit::ProcessEvents();
    auto* grid = TOffscreenKit::Child<TGridView>(screen, "grdRights");
    for (const char16_t* right : { ar_New_Payroll, ar_New_Payroll_Final, ar_Open_Payroll }) {
        const int row = RightsGridRow(grid, QString::fromUtf16(right));
        EXPECT_GE(row, 0) << QString::fromUtf16(right).toStdString();
        if (row >= 0)
            grid->Model()->SetValue(row, grid->Model()->ColumnOf("Granted"), TVariant(true));
    }
    TOffscreenKit::Child<QRadioButton>(screen, "rbSomeEmployees")->setChecked(true);
    auto* list = TOffscreenKit::Child<TLookupCheckList>(screen, "HR_Employee");
    EXPECT_TRUE(TOffscreenKit::Type(list, "edFind", QStringLiteral("KL")));
    EXPECT_TRUE(TOffscreenKit::Click(list, "btnTickShown"));
    const QString ticked = list->CountLabel()->text();
    TOffscreenKit::SavePng(screen, QStringLiteral("Scenario.Rights.Thousands.Ticked"));
    EXPECT_TRUE(TOffscreenKit::Click(screen, "btnSave"));
    delete screen;
    const QStringList told = company.Dialogs().Texts().mid(toldBefore);
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
    return ticked;
}

// How many employees the month-end wizard lists, ticked, before Process.
int ThousandsListed(QWidget& wizard)
{
    auto* count = wizard.findChild<QLabel*>(QStringLiteral("lbSelectedCount"));
    return count ? count->text().section(u' ', -1).toInt() : -1;
}

// The rows a run wrote, by employee, each as its table and every value as
// stored but the keys the company numbers rows and runs with: the run's
// lines (PT_TRANS) and particulars (PT_INFO), and the entries of wages,
// fixed allowances, EPF, SOCSO and PCB the lines mirror (a line takes its
// entry's key); each line shows the entry it mirrors in place of its key,
// the others whether they share the wages line's key, as they do.
using TThousandsRows = std::map<QString, QStringList>;

// A row's values but those of the columns left out; a column of shown
// shows the text given in place of its value.
QString ThousandsValues(const IDSPtr& row, const QStringList& left, const std::map<QString, QString>& shown = {})
{
    QStringList values;
    const QStringList columns = row->FieldNames();
    for (int i = 0; i < row->FieldCount(); ++i) {
        const QString column = columns[i].toUpper();
        if (left.contains(column))
            continue;
        const auto instead = shown.find(column);
        values << column + u'='
                + (instead != shown.end() ? instead->second : row->Field(i)->IsNull() ? QStringLiteral("<null>") : row->Field(i)->AsString());
    }
    return values.join(u'|');
}

TThousandsRows ThousandsRunRows(const IDBConnectionPtr& reader, int64_t run)
{
    // The entry table of each type of line that mirrors one.
    static const std::map<QString, QString> mirrored { { QStringLiteral("WA"), QStringLiteral("PT_WA") }, { QStringLiteral("AL"), QStringLiteral("PT_AL") },
        { QStringLiteral("EE"), QStringLiteral("PT_EP") }, { QStringLiteral("ER"), QStringLiteral("PT_EP") }, { QStringLiteral("SE"), QStringLiteral("PT_SO") },
        { QStringLiteral("SR"), QStringLiteral("PT_SO") }, { QStringLiteral("PC"), QStringLiteral("PT_PC") } };
    static const QStringList keys { QStringLiteral("AUTOKEY"), QStringLiteral("PRKEY"), QStringLiteral("TRANSKEY") };
    // The entries of the run's lines, by table and key: the employee's and
    // the rest of the row.
    std::map<std::pair<QString, int64_t>, std::pair<QString, QString>> entries;
    std::set<QString> tables;
    for (const auto& [type, table] : mirrored)
        tables.insert(table);
    for (const QString& table : tables) {
        QStringList types;
        for (const auto& [type, of] : mirrored)
            if (of == table)
                types << u'\'' + type + u'\'';
        for (IDSPtr ds = reader->Open(QStringLiteral("SELECT * FROM %1 WHERE TransKey IN (SELECT TransKey FROM PT_TRANS WHERE PRKey = ? AND PIType IN (%2))")
                                           .arg(table, types.join(u',')),
                 { TVariant(run) });
             !ds->Eof(); ds->Next())
            entries[{ table, ds->FieldByName(QStringLiteral("TransKey"))->AsInt64() }]
                = { ds->FieldByName(QStringLiteral("Employee"))->AsString().trimmed(), table + u' ' + ThousandsValues(ds, keys) };
    }
    TThousandsRows rows;
    for (IDSPtr ds = reader->Open(QStringLiteral("SELECT * FROM PT_INFO WHERE PRKey = ?"), { TVariant(run) }); !ds->Eof(); ds->Next())
        rows[ds->FieldByName(QStringLiteral("Employee"))->AsString().trimmed()] << QStringLiteral("PT_INFO ") + ThousandsValues(ds, keys);
    std::map<QString, int64_t> wagesKey;
    for (IDSPtr ds = reader->Open(QStringLiteral("SELECT Employee, TransKey FROM PT_TRANS WHERE PRKey = ? AND PIType = 'WA'"), { TVariant(run) }); !ds->Eof(); ds->Next())
        wagesKey[ds->Field(0)->AsString().trimmed()] = ds->Field(1)->AsInt64();
    for (IDSPtr ds = reader->Open(QStringLiteral("SELECT * FROM PT_TRANS WHERE PRKey = ?"), { TVariant(run) }); !ds->Eof(); ds->Next()) {
        const QString employee = ds->FieldByName(QStringLiteral("Employee"))->AsString().trimmed();
        const QString type = ds->FieldByName(QStringLiteral("PIType"))->AsString().trimmed();
        const int64_t key = ds->FieldByName(QStringLiteral("TransKey"))->AsInt64();
        QString entry;
        if (const auto of = mirrored.find(type); of != mirrored.end()) {
            const auto found = entries.find({ of->second, key });
            entry = found == entries.end() ? QStringLiteral("no entry") : found->second.first != employee ? QStringLiteral("another's entry") : found->second.second;
        } else {
            entry = wagesKey.contains(employee) && wagesKey[employee] == key ? QStringLiteral("the wages line's") : QString::number(key);
        }
        rows[employee] << QStringLiteral("PT_TRANS ") + ThousandsValues(ds, { QStringLiteral("AUTOKEY"), QStringLiteral("PRKEY") }, { { QStringLiteral("TRANSKEY"), entry } });
    }
    for (const auto& [at, entry] : entries)
        rows[entry.first] << entry.second;
    for (auto& [employee, lines] : rows)
        lines.sort();
    return rows;
}

// The run of the month's runs the Open Payroll screen shows whose key is
// given, deleted from its tile as an office deletes one: Delete, OK, the
// administrator's password. Answers what the screen told.
QStringList ThousandsDeleteRun(const TScenarioCompany& company, int64_t run)
{
    const qsizetype before = company.Dialogs().Texts().size();
    QWidget* open = TScenarioScreens::Run(company, QString::fromUtf16(ar_Open_Payroll));
    EXPECT_TRUE(open);
    if (!open)
        return {};
    auto* tiles = TOffscreenKit::Child<TGroupArrangeView>(open, "ListView1");
    int item = -1;
    for (size_t i = 0; i < tiles->Groups().front().Items.size(); ++i)
        if (tiles->Groups().front().Items[i].InfoText(QStringLiteral("PRKey")).toLongLong() == run)
            item = int(i);
    EXPECT_GE(item, 0) << "the run's tile";
    if (item < 0)
        return {};
    tiles->Select(0, item);
    company.Dialogs().Answer(qb_OK);
    company.Dialogs().OnDialog(QStringLiteral("fmAdminPassword"), [&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(company.FirstStart().Password);
        return true;
    });
    QMenu menu;
    EXPECT_TRUE(tiles->PopupMenu(menu));
    for (QAction* a : menu.actions())
        if (a->text() == QLatin1String("Delete"))
            a->trigger();
    TOffscreenKit::ProcessEvents();
    return company.Dialogs().Texts().mid(before);
}

int ThousandsCount(const IDBConnectionPtr& reader, const QString& sql, const TDBParams& params = {})
{
    return reader->Open(sql, params)->Field(0)->AsInteger();
}

// What the clerk's own sign-in to the server's client (isql-fb) prints for
// a statement, with the count of the rows a change touched.
QString ThousandsAsClerk(const TScenarioCompany& company, const QString& statement)
{
    return TTestServer::Isql(company.DatabaseName(), TFBServerUsers::UserName(kThousandsClerk), kOwn, QStringLiteral("SET COUNT ON;\n") + statement);
}

// The view the clerk reads a table through (his SY_VIEW row names it); the
// table itself when he has none.
QString ThousandsRelation(const IDBConnectionPtr& reader, const QString& table)
{
    const IDSPtr ds = reader->Open(QStringLiteral("SELECT TRIM(ViewName) FROM SY_VIEW WHERE UPPER(TRIM(Code)) = ? AND FilterKey = 0 AND UPPER(TRIM(ObjectID)) = ?"),
        { TVariant(kThousandsClerk.toUpper()), TVariant(table) });
    return ds->Eof() ? table : ds->Field(0)->AsString();
}

// Every value of the employee's rows of the table, as the administrator
// reads them.
QString ThousandsRowsOf(const IDBConnectionPtr& reader, const QString& table, const QString& column, const QString& employee)
{
    QStringList rows;
    for (IDSPtr ds = reader->Open(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, column), { TVariant(employee) }); !ds->Eof(); ds->Next())
        rows << ThousandsValues(ds, {});
    rows.sort();
    return rows.join(u'\n');
}

} // namespace

TEST(ScenarioRightsThousands, AClerkOfFourThousandEmployeesPaysThemAsTheAdministratorWould)
{
    QElapsedTimer whole;
    whole.start();
    TScenarioCompany company;
    ASSERT_TRUE(company.Served()) << "a company that keeps its own users on the server: the .Server run";
    const IDBConnectionPtr reader = company.Reader();
    TScenarioHR::AddCode(TSetup_HR::NewBranch(), QStringLiteral("KL"), QStringLiteral("Kuala Lumpur"));
    TScenarioHR::AddCode(TSetup_HR::NewBranch(), QStringLiteral("PG"), QStringLiteral("Pulau Pinang"));
    QElapsedTimer step;
    step.start();
    TScenarioHR::AddEmployees(ThousandsEmployees());
    const double made = ThousandsSeconds(step);
    ASSERT_EQ(ThousandsCount(reader, QStringLiteral("SELECT COUNT(*) FROM HR_EMP")), kThousandsCompany);

    // A fixed allowance of one of each office: the Penang employee's is a
    // row the clerk will try, the other his own of the kind.
    TScenarioAllowance travel;
    travel.Code = QStringLiteral("TRAVEL");
    travel.Description = QStringLiteral("Travel Allowance");
    travel.Rate = ThousandsCur("200");
    TScenarioPayroll::AddAllowance(travel);
    for (const int i : { kThousandsOwn, kThousandsHis })
        TScenarioHR::AddFixedAllowance(ThousandsCode(i), QStringLiteral("TRAVEL"), ThousandsCur("200"));

    step.restart();
    const QString ticked = ThousandsSetUpClerk(company);
    const double setUp = ThousandsSeconds(step);
    EXPECT_EQ(ticked, QStringLiteral("4,000 of 5,000 ticked, 4,000 shown"));
    EXPECT_LT(setUp, 60.0) << "the clerk set up through the screens";
    QStringList kualaLumpur;
    for (int i = 0; i < kThousandsHis; ++i)
        kualaLumpur << ThousandsCode(i);
    QStringList held = TUserEmployeeRestriction::Employees(reader, kThousandsClerk);
    held.sort();
    EXPECT_TRUE(held == kualaLumpur) << held.size() << " employees held, the first " << held.value(0).toStdString();

    // The clerk's first sign-in, choosing his password, then his sign-in
    // with it; the wizard lists his 4,000, every one ticked.
    company.SignIn(kThousandsClerk, kFirst, kOwn);
    company.SignIn(kThousandsClerk, kOwn);
    ASSERT_EQ(TFBServerUsers::CurrentUser(company.Db()), TFBServerUsers::UserName(kThousandsClerk)) << "connected to the server as himself";
    step.restart();
    int listed = 0;
    company.Dialogs().Answer(qb_Yes); // February was not paid
    const int64_t his = TScenarioPayroll::RunMonthEnd(2024, 3, [&](QWidget& wizard) { listed = ThousandsListed(wizard); });
    const double clerks = ThousandsSeconds(step);
    EXPECT_EQ(listed, kThousandsHis);
    const TThousandsRows clerksRows = ThousandsRunRows(reader, his);
    EXPECT_EQ(clerksRows.size(), size_t(kThousandsHis));
    EXPECT_FALSE(clerksRows.contains(ThousandsCode(kThousandsHis))) << "a Penang employee in the clerk's run";
    // A few of each level, by their pay sheets as the clerk opens them.
    for (int i : { 0, 1, 2, 3, kThousandsHis - 4, kThousandsHis - 3, kThousandsHis - 2, kThousandsHis - 1 }) {
        const TThousandsLevel& level = kThousandsLevels[i % std::size(kThousandsLevels)];
        SCOPED_TRACE(ThousandsCode(i).toStdString() + " at " + level.Wages);
        const auto sheet = TScenarioPayroll::OpenPaySheet(2024, his, ThousandsCode(i));
        const auto figure = [&](const char* field) { return sheet->Sheet()->GetFieldValue(QLatin1String(field)).AsCurrency(); };
        EXPECT_EQ(figure("EE"), level.EE_EPF);
        EXPECT_EQ(figure("ER"), level.ER_EPF);
        EXPECT_EQ(figure("SE"), level.EE_SOCSO);
        EXPECT_EQ(figure("SR"), level.ER_SOCSO);
        EXPECT_EQ(figure("IE"), level.EIS);
        EXPECT_EQ(figure("IR"), level.EIS);
        EXPECT_EQ(figure("TotalPCB"), level.PCB);
        EXPECT_EQ(figure("NP"), level.NetPay);
    }

    // The administrator pays Penang's 1,000, the wizard listing those no
    // month-end run of March holds; deletes the clerk's run and pays the
    // 4,000 again.
    company.SignIn(company.FirstStart().User, company.FirstStart().Password);
    company.Dialogs().Answer(qb_Yes);
    step.restart();
    const int64_t penang = TScenarioPayroll::RunMonthEnd(2024, 3, [&](QWidget& wizard) { listed = ThousandsListed(wizard); });
    const double penangs = ThousandsSeconds(step);
    EXPECT_EQ(listed, kThousandsCompany - kThousandsHis);
    EXPECT_EQ(ThousandsCount(reader, QStringLiteral("SELECT COUNT(DISTINCT Employee) FROM PT_TRANS WHERE PRKey = ? AND Employee STARTING WITH 'PG'"), { TVariant(penang) }),
        kThousandsCompany - kThousandsHis);
    EXPECT_EQ(ThousandsDeleteRun(company, his), QStringList({ "Delete payroll?", "Delete done." }));
    EXPECT_EQ(ThousandsCount(reader, QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ?"), { TVariant(his) }), 0);
    step.restart();
    company.Dialogs().Answer(qb_Yes);
    const int64_t administrators = TScenarioPayroll::RunMonthEnd(2024, 3, [&](QWidget& wizard) { listed = ThousandsListed(wizard); });
    const double administrator = ThousandsSeconds(step);
    EXPECT_EQ(listed, kThousandsHis);
    const TThousandsRows administratorsRows = ThousandsRunRows(reader, administrators);
    ASSERT_EQ(administratorsRows.size(), clerksRows.size());
    int differ = 0;
    for (const auto& [employee, lines] : administratorsRows) {
        const auto found = clerksRows.find(employee);
        const QStringList clerk = found == clerksRows.end() ? QStringList() : found->second;
        if (clerk == lines || ++differ > 3)
            continue;
        QStringList only;
        for (const QString& line : lines)
            if (!clerk.contains(line))
                only << QStringLiteral("the administrator's alone: ") + line;
        for (const QString& line : clerk)
            if (!lines.contains(line))
                only << QStringLiteral("the clerk's alone: ") + line;
        ADD_FAILURE() << employee.toStdString() << ":\n" << only.join(u'\n').toStdString();
    }
    EXPECT_EQ(differ, 0) << "employees whose rows differ";

    // The server's own client, signed in as the clerk with his password:
    // of a Penang employee's record, fixed allowance, lines and particulars
    // of March it reads nothing through his views (his own employee's it
    // reads there), the tables themselves are refused him, and every change
    // of the Penang employee's rows, or of his own to the Penang employee,
    // is refused or touches no row: both employees' rows, as the
    // administrator reads them, are the same after.
    step.restart();
    const QString outsider = ThousandsCode(kThousandsHis), own = ThousandsCode(kThousandsOwn);
    const QRegularExpression refused(QStringLiteral("Statement failed, SQLSTATE = \\w+\\s+(no permission for|exception [0-9]+\\s+-%1)").arg(TFBServerUsers::OutsideException().replace(u'$', QStringLiteral("\\$"))));
    const struct {
        const char* Table;
        const char* Column;
        std::vector<const char*> Changes; // in the relation tried, of the other employee and his own
    } tried[] = {
        { "HR_EMP", "Code", { "UPDATE {relation} SET Name = 'Diubah' WHERE Code = '{other}'", "DELETE FROM {relation} WHERE Code = '{other}'" } },
        { "HR_EMP_AL", "Code", { "UPDATE {relation} SET Rate = 9999 WHERE Code = '{other}'", "UPDATE {relation} SET Code = '{other}' WHERE Code = '{own}'" } },
        { "PT_TRANS", "Employee",
            { "UPDATE {relation} SET Amount = 9999 WHERE Employee = '{other}'", "DELETE FROM {relation} WHERE Employee = '{other}'",
                "UPDATE {relation} SET Employee = '{other}' WHERE Employee = '{own}' AND PIType = 'NP'",
                "INSERT INTO {relation} (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) VALUES (900001, 1, 1, 'AL', '{other}', '----', '----', '----', 9999)" } },
        { "PT_INFO", "Employee", { "UPDATE {relation} SET PayType = 3 WHERE Employee = '{other}'", "DELETE FROM {relation} WHERE Employee = '{other}'" } },
    };
    for (const auto& t : tried) {
        const QString table = QLatin1String(t.Table), column = QLatin1String(t.Column);
        SCOPED_TRACE(table.toStdString());
        const QString view = ThousandsRelation(reader, table);
        ASSERT_NE(view, table) << "the clerk reads the table through a view of his";
        const QString before = ThousandsRowsOf(reader, table, column, outsider), hisBefore = ThousandsRowsOf(reader, table, column, own);
        ASSERT_FALSE(before.isEmpty()) << "a Penang employee's rows to try";
        const auto count = [&](const QString& relation, const QString& employee) {
            return ThousandsAsClerk(company, QStringLiteral("SELECT 'ROWS=' || COUNT(*) FROM %1 WHERE %2 = '%3'").arg(relation, column, employee));
        };
        const QString others = count(view, outsider), his = count(view, own), whole = count(table, outsider);
        EXPECT_TRUE(others.contains(QLatin1String("ROWS=0"))) << view.toStdString() << ": " << others.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("ROWS=[1-9]")).match(his).hasMatch()) << view.toStdString() << ": " << his.toStdString();
        EXPECT_TRUE(refused.match(whole).hasMatch()) << whole.toStdString();
        for (const char* change : t.Changes)
            for (const QString& relation : { view, table }) {
                const QString statement = QString::fromLatin1(change)
                                              .replace(QLatin1String("{relation}"), relation)
                                              .replace(QLatin1String("{other}"), outsider)
                                              .replace(QLatin1String("{own}"), own);
                const QString said = ThousandsAsClerk(company, statement);
                EXPECT_TRUE(said.contains(QLatin1String("Records affected: 0")) || refused.match(said).hasMatch()) << statement.toStdString() << ": " << said.toStdString();
            }
        EXPECT_EQ(ThousandsRowsOf(reader, table, column, outsider), before);
        EXPECT_EQ(ThousandsRowsOf(reader, table, column, own), hisBefore);
    }
    const double tries = ThousandsSeconds(step);

    std::printf("%d employees made in %.1f s; the clerk set up through the screens in %.1f s; the clerk's run of %d %.1f s, the administrator's of the "
                "other %d %.1f s and of the same %d %.1f s; the clerk's tries through the server's client %.1f s; %.1f s in all\n",
        kThousandsCompany, made, setUp, kThousandsHis, clerks, kThousandsCompany - kThousandsHis, penangs, kThousandsHis, administrator, tries,
        ThousandsSeconds(whole));
}
