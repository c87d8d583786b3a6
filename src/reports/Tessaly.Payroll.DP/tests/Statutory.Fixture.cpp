/*
 * Builds one seeded payroll database, pays its employees through real pay runs, and offers the
 * helpers that run reports against it and read back what was stored. The constructor does all the
 * writing: employees first, then the runs, then hand-written lines on the October run's key. After
 * that, Run executes a data processor on the same database, and Sum gives the stored figure a test
 * compares its output with. Contributions are written by hand with negative amounts and wages with
 * positive ones, so callers turn the sign themselves.
 */
#include "Statutory.Fixture.h"

#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Payroll.MY.DirectRun.h"

// The static local is built on the first call, and later callers share its database and runs. A
// test that changed the data would change it for the tests after it.
TStatutoryCompany& TStatutoryCompany::Get()
{
    static TStatutoryCompany company;
    return company;
}

TStatutoryCompany::TStatutoryCompany()
{
    TPayrollSeed& s = Seed;
    const struct {
        const char* code;
        const char* name;
        int wages;
        const char* nationality;
        int eis;
    } employees[] = { { "A", "Aminah", 3000, "MY", 1 }, { "B", "Badrul", 5000, "MY", 1 }, { "F", "Fajar", 2500, "ID", 0 },
        { "X", "Xavier", 2000, "MY", 1 }, { "Y", "Yusof", 2000, "MY", 1 }, { "Z", "Zainab", 2000, "MY", 1 } };
    for (const auto& e : employees) {
        TPayrollSeed::TEmployee emp;
        emp.Code = QString::fromLatin1(e.code);
        emp.Wages = Currency::FromUnits(e.wages);
        emp.EISType = e.eis;
        s.Employee(emp);
        // EIS category 0: contributing (the seed's employees are exempt).
        s.Db->Execute("UPDATE HR_EMP SET EISCategory = 0 WHERE Code = ?", { emp.Code });
        // The update finds the row by Code, so it has to follow s.Employee. The numbers derive
        // from the code's first letter: "A" is 65, which gives an NewIC ending in 5565 and EPFNo
        // 165.
        s.Db->Execute("UPDATE HR_EMP SET Name = ?, Nationality = ?, NewIC = ?, SOCSONo = ?, EPFNo = ? WHERE Code = ?",
            { QString::fromLatin1(e.name), QString::fromLatin1(e.nationality), QStringLiteral("850101-14-55%1").arg(int(e.code[0]) % 100, 2, 10, QChar('0')),
                QStringLiteral("S%1").arg(e.code), QStringLiteral("1%1").arg(int(e.code[0])), emp.Code });
    }
    // Returns the run's key, which the tests use to pick out one run's lines. A run that is not
    // month-end stops at day 15.
    const auto run = [&](int year, int month, const QStringList& who, bool monthEnd = true) {
        TDirectRun r;
        r.Year = year;
        r.Month = month;
        r.Employees = who;
        r.MonthEnd = monthEnd;
        r.DayTo = monthEnd ? 31 : 15;
        r.Description = QStringLiteral("%1-%2").arg(year).arg(month);
        return DirectRunPay(s.Db, r);
    };
    August = run(2022, 8, { "A", "B", "F" });
    SeptemberHalf = run(2022, 9, { "B" }, false);
    September = run(2022, 9, { "A", "B", "F" });
    // Only A is paid here. The key must exist before the lines below are written, because Sum
    // reaches them by joining on PRKey.
    October = run(2022, 10, { "A" });
    const auto money = [](const char* text) { return Currency::Parse(QString::fromLatin1(text)); };
    // Each contribution is paired with its opposite, so X's EE lines add up to -50 + 50 = 0 while
    // the wages stay at 500.
    for (const auto& [type, amount] : std::vector<std::pair<const char*, const char*>> { { "EE", "-50" }, { "EE", "50" }, { "ER", "-60" }, { "ER", "60" },
             { "SE", "-10" }, { "SE", "10" }, { "SR", "-20" }, { "SR", "20" }, { "IE", "-4" }, { "IE", "4" }, { "WF", "500" }, { "WS", "500" }, { "WI", "500" } })
        Line(October, "X", type, money(amount));
    for (const auto& [type, amount] : std::vector<std::pair<const char*, const char*>> { { "ER", "-65" }, { "WF", "500" }, { "SR", "-17.50" }, { "IR", "-2" } })
        Line(October, "Y", type, money(amount));
    for (const char* type : { "WF", "AF", "WS", "WI" })
        Line(October, "Z", type, money("1000"));
    // Lines of a code nobody has a record of.
    for (const auto& [type, amount] : std::vector<std::pair<const char*, const char*>> {
             { "EE", "-40" }, { "ER", "-50" }, { "WF", "400" }, { "SE", "-8" }, { "SR", "-18" }, { "WS", "400" }, { "IE", "-2" }, { "IR", "-2" }, { "WI", "400" } })
        Line(October, "NOREC", type, money(amount));
}

void TStatutoryCompany::Line(int64_t run, const QString& employee, const QString& type, Currency amount)
{
    // Each line is an entry of its own (an entry key and type are unique).
    const int64_t key = Seed.Db->NextValue("PT_TRANS");
    // TransKey is derived from the new AutoKey (key 120 gives 900000120), so X can have two EE
    // lines in one run without a clash.
    Seed.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                     "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?)",
        { key, run, 900000000 + key, type, type, employee, amount });
}

// Each entry of lists becomes a list parameter under its own name, set even when it holds no
// codes. Parameters must be in place before Execute. An unserved key throws, so a mistyped one
// fails with its name.
IDataProcessorPtr TStatutoryCompany::Run(const QString& key, int year, int month, const std::map<QString, QStringList>& lists) const
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
    if (!dp)
        throw EDataProcessorError(key + QStringLiteral(" is not served"));
    dp->GetParams().Set("Year", TValueInteger::New(year));
    dp->GetParams().Set("Month", TValueInteger::New(month));
    for (const auto& [name, codes] : lists) {
        const auto list = TValueList::New();
        for (const auto& c : codes)
            list->Add(TValueString::New(c));
        dp->GetParams().Set(name, list);
    }
    dp->Execute(TDataProcessorBroker::New(Seed.Db));
    return dp;
}

Currency TStatutoryCompany::Sum(const QString& employee, const QString& type, int year, int month) const
{
    const TVariant v = Seed.Value(QStringLiteral("SELECT SUM(B.Amount) FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                                 "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.Employee = ? AND B.PIType = ?"),
        { year, month, employee, type });
    // SUM over no rows is NULL, which becomes zero here. A zero therefore means either no lines or
    // lines that cancel out.
    return v.IsNull() ? Currency() : v.AsCurrency();
}

// Moves the dataset's cursor to the end, so callers must use First or Locate before reading a row
// again. An empty dataset gives an empty list.
QStringList StatutoryColumn(const IMemDataSetPtr& ds, const char* field)
{
    QStringList r;
    for (ds->First(); !ds->Eof(); ds->Next())
        r << ds->FieldByName(QLatin1String(field))->AsString();
    return r;
}
