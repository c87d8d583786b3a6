// The pay lines of the EA tests, written by hand so every figure can be read
// off here. Contribution bits: 1 EPF, 4 PCB, 8 EA form, 64 additional PCB
// (4, 8 and 64 make a line count for tax).
//
// Employees (code, name, branch): E1 Ann B1, E2 Bob B1, E3 Cat B2, E4 Dan B1,
// E5 Eve B2. Codes and names sort alike; "Main" is ordered by name.
//
// 2010 (the 2008 form): Ann's remuneration of every box, her bonuses and
// director's fees of the year, of earlier years not marked as arrears, as
// arrears (2008 director's fee, 2009 bonus) and of a later year, and an EA
// record that overrides D_2; Bob an EA record only; Cat wages and eleven
// arrear rows; Dan arrears only; Eve wages.
//
// 2006 (the 2005 form): Ann's bonuses and director's fee of the year, of
// another year and marked as arrears; Bob an EA record only.
//
// 2021 and 2022 (the EA detail): Ann's lines of every column in March and
// April 2022 (two runs in March), SOCSO and EIS in 2021 too; Bob SOCSO and
// EIS and wages without a tax bit; Cat wages of March given back in April;
// Dan wages given back within March; Eve 2021 wages and EIS.
//
// 2012: Eve's wages and an EA record that cannot be read.

#include "TaxEA.Seed.h"

#include "DP.Catalog.h"
#include "Host.Names.h"
#include "Payroll.Seed.h"

namespace {

// The years' lines, written through the fixture's writers.
struct TTaxEAYears : TTaxFormLines<TaxEADP> {
    static void Seed2010();
    static void Seed2006();
    static void Seed2022();
    static void Seed2012();
    // An EA record of the year: the stored entries as the form screen keeps
    // them.
    static void Record(const char* employee, int year, const std::vector<std::pair<const char*, const char*>>& entries);
};

void TTaxEAYears::Record(const char* employee, int year, const std::vector<std::pair<const char*, const char*>>& entries)
{
    QByteArray xml = "<?xml version=\"1.0\"?><Catalog Year=\"" + QByteArray::number(year) + "\">";
    for (const auto& [name, value] : entries)
        xml += "<Item Name=\"" + QByteArray(name) + "\" Value=\"" + QByteArray(value) + "\"/>";
    xml += "</Catalog>";
    Seed->Db->Execute("INSERT INTO PT_EA (TransKey, EAYear, Employee, EAInfo) VALUES (?, ?, ?, ?)", { ++NextKey, year, QString::fromLatin1(employee), xml });
}

void TTaxEAYears::Seed2010()
{
    const int64_t j = Run(2010, 1), f = Run(2010, 2), d9 = Run(2009, 12);
    Trans(d9, "WA", "E1", "999", 4);

    Trans(j, "WA", "E1", "3000", 4);
    Trans(j, "WA", "E1", "500", 1); // no tax bit
    Trans(f, "OT", "E1", "200", 8);
    Trans(f, "UL", "E1", "-100", 64);
    Deduction(j, "E1", "-50", 1, 4);
    Deduction(j, "E1", "-40", 2, 0);
    Trans(j, "CO", "E1", "400", 4);
    // Bonus of the year with its EPF and PCB.
    const int64_t bo = Entry(f, "PT_BO", "E1", "1000", 2010, 0);
    Trans(f, "EB", "E1", "-110", 0, "----", bo);
    Trans(f, "PB", "E1", "-150", 0, "----", bo);
    // Director's fee of 2008 not marked as an arrear: counts in 2010.
    const int64_t dt = Entry(f, "PT_DT", "E1", "300", 2008, 0);
    Trans(f, "ED", "E1", "-33", 0, "----", dt);
    Trans(f, "PD", "E1", "-30", 0, "----", dt);
    // Arrears of 2009 (bonus) and 2008 (director's fee).
    const int64_t aBo = Entry(f, "PT_BO", "E1", "800", 2009, 1);
    Trans(f, "EB", "E1", "-88", 0, "----", aBo);
    Trans(f, "PB", "E1", "-80", 0, "----", aBo);
    const int64_t aDt = Entry(j, "PT_DT", "E1", "600", 2008, 1);
    Trans(j, "ED", "E1", "-66", 0, "----", aDt);
    Trans(j, "PD", "E1", "-60", 0, "----", aDt);
    // A bonus marked as an arrear of a later year counts nowhere.
    const int64_t later = Entry(f, "PT_BO", "E1", "700", 2011, 1);
    Trans(f, "PB", "E1", "-70", 0, "----", later);
    Allowance(j, "E1", "300", 4, "TA.2000", "PARK");
    Allowance(j, "E1", "500", 4, nullptr, "MEAL");
    Trans(j, "TB", "E1", "100", 4, "TB.6000");
    Trans(j, "TB", "E1", "50", 4, "TB.1000");
    Trans(j, "TB", "E1", "20", 4, "TB.2500");
    Trans(j, "TB", "E1", "30", 8, "TB.4500");
    Trans(j, "TB", "E1", "70", 4, "TB.5500");
    Trans(j, "TB", "E1", "9", 4, "TB.9999");
    Trans(j, "TB", "E1", "15", 0, "TB.3000"); // no tax bit
    Trans(j, "RC", "E1", "1000");
    Trans(j, "XC", "E1", "-2000");
    Trans(j, "PC", "E1", "-200");
    Trans(f, "PA", "E1", "-50");
    Trans(j, "TP", "E1", "-30");
    Trans(j, "EW", "E1", "-330");
    Trans(f, "EA", "E1", "-10");
    Record("E1", 2010, { { "D_2", "-35.00" }, { "A_1_1", "Ann Lee" } });

    Record("E2", 2010, { { "A_1_1", "Robert" }, { "B_1", "123.45" }, { "Z_9", "1" }, { "D_1", "" } });

    Trans(j, "WA", "E3", "1000", 4);
    for (int y = 2003; y <= 2008; ++y)
        Entry(j, "PT_DT", "E3", QByteArray::number(y - 2000).constData(), y, 1);
    for (int y = 2005; y <= 2009; ++y)
        Entry(f, "PT_BO", "E3", QByteArray::number(y - 1900).constData(), y, 1);

    Entry(j, "PT_BO", "E4", "250", 2009, 1);

    Trans(j, "WA", "E5", "2000", 4);
}

void TTaxEAYears::Seed2006()
{
    const int64_t m = Run(2006, 3);
    Trans(m, "WA", "E1", "2000", 4);
    Deduction(m, "E1", "-20", 1, 4);
    Deduction(m, "E1", "-25", 2, 4);
    Trans(m, "CO", "E1", "100", 4);
    const int64_t bo = Entry(m, "PT_BO", "E1", "500", 2006, 0);
    Trans(m, "EB", "E1", "-55", 0, "----", bo);
    Trans(m, "PB", "E1", "-50", 0, "----", bo);
    // Not an arrear, but of another year: only its EPF counts.
    const int64_t other = Entry(m, "PT_BO", "E1", "400", 2005, 0);
    Trans(m, "EB", "E1", "-44", 0, "----", other);
    Trans(m, "PB", "E1", "-40", 0, "----", other);
    // Marked as an arrear, but of the year: counts.
    const int64_t dt = Entry(m, "PT_DT", "E1", "300", 2006, 1);
    Trans(m, "ED", "E1", "-33", 0, "----", dt);
    Trans(m, "PD", "E1", "-30", 0, "----", dt);
    Allowance(m, "E1", "250", 4, "TA.2000", "PARK");
    Trans(m, "TB", "E1", "100", 4, "TB.6000");
    Trans(m, "XC", "E1", "-500");
    Trans(m, "RC", "E1", "700");
    Trans(m, "PC", "E1", "-100");
    Trans(m, "PA", "E1", "-10");
    Trans(m, "TP", "E1", "-15");
    Trans(m, "EW", "E1", "-220");
    Trans(m, "EA", "E1", "-5");

    Record("E2", 2006, { { "D_3", "-12.50" } });
}

void TTaxEAYears::Seed2022()
{
    const int64_t mar = Run(2022, 3), mar2 = Run(2022, 3), apr = Run(2022, 4), mar21 = Run(2021, 3);
    Trans(mar, "WA", "E1", "3000", 4, "BASIC");
    Trans(mar2, "WA", "E1", "100", 4, "BASIC");
    Trans(apr, "WA", "E1", "3000", 4, "BASIC");
    Trans(mar, "OT", "E1", "200", 8, "OT15");
    Trans(mar, "UL", "E1", "-100", 4, "UL");
    Deduction(mar, "E1", "-50", 1, 4, "LOAN");
    Deduction(mar, "E1", "-40", 2, 0, "ZAKATDE");
    Trans(mar, "BO", "E1", "1000", 4, "BONUS");
    Trans(mar, "CO", "E1", "300", 64, "COMM");
    Allowance(mar, "E1", "500", 4, "TA.2000", "PARK");
    Allowance(mar, "E1", "200", 4, nullptr, "MEAL");
    Allowance(mar, "E1", "100", 0, nullptr, "GIFT"); // no tax bit
    Trans(mar, "TB", "E1", "100", 4, "TB.6000");
    Trans(mar, "TB", "E1", "70", 4, "TB.5500");
    Trans(mar, "TB", "E1", "50", 4, "TB.1000");
    Trans(mar, "TB", "E1", "9", 4, "TB.9999");
    Trans(mar, "RC", "E1", "1000", 0, "RC");
    Trans(mar, "XC", "E1", "-500", 0, "XC");
    Trans(mar, "PC", "E1", "-200");
    Trans(mar, "PA", "E1", "-50");
    Trans(mar, "PB", "E1", "-150");
    Trans(mar, "TP", "E1", "-30");
    Trans(mar, "TD", "E1", "-60", 0, "ZAKAT");
    Trans(mar, "TD", "E1", "-20", 0, "DEPARTURE.LEVY");
    // A relief claimed in a month whose run computed Ann's PCB.
    Trans(mar, "TD", "E1", "-100", 0, "TD.1000");
    Seed->Db->Execute("UPDATE PT_PROCESS SET ContribAttr = 4 WHERE PRKey = ?", { mar });
    Info(mar, "E1", "C1", 0, 1);
    Trans(mar, "EW", "E1", "-330");
    Trans(mar, "EA", "E1", "-10");
    Trans(apr, "EW", "E1", "-330");
    for (int64_t run : { mar, apr }) {
        Trans(run, "SE", "E1", "-20");
        Trans(run, "IE", "E1", "-5");
    }
    Trans(mar21, "SE", "E1", "-15");
    Trans(mar21, "IE", "E1", "-4");

    Trans(mar, "WA", "E2", "2000", 0, "BASIC");
    Trans(mar, "SE", "E2", "-10");
    Trans(mar, "IE", "E2", "-4");

    Trans(mar, "WA", "E3", "100", 4, "BASIC");
    Trans(apr, "WA", "E3", "-100", 4, "BASIC");

    Trans(mar, "WA", "E4", "50", 4, "BASIC");
    Trans(mar2, "WA", "E4", "-50", 4, "BASIC");

    Trans(mar21, "WA", "E5", "1000", 4, "BASIC");
    Trans(mar21, "IE", "E5", "-3");
}

// Eve's stored EA record is no document.
void TTaxEAYears::Seed2012()
{
    Trans(Run(2012, 5), "WA", "E5", "1000", 4);
    Seed->Db->Execute("INSERT INTO PT_EA (TransKey, EAYear, Employee, EAInfo) VALUES (?, 2012, 'E5', ?)", { ++NextKey, QByteArray("<Catalog Year=") });
}

} // namespace

void TaxEADP::SetUpTestSuite()
{
    // This company's lines without an item code carry "----", as the pay
    // run writes them, and its runs record neither attributes nor bits (the
    // 2022 run that computed PCB is marked on its own).
    Defaults.ItemCode = QStringLiteral("----");
    Defaults.RunAttr = Defaults.RunContribAttr = TVariant();
    Defaults.EntryDay = TDateTime::EncodeDate(2010, 1, 20);
    Seed = new TPayrollSeed();
    for (const auto& [code, name, branch] : { std::tuple { "E1", "Ann", "B1" }, std::tuple { "E2", "Bob", "B1" }, std::tuple { "E3", "Cat", "B2" },
             std::tuple { "E4", "Dan", "B1" }, std::tuple { "E5", "Eve", "B2" } }) {
        TPayrollSeed::TEmployee e;
        e.Code = QString::fromLatin1(code);
        Seed->Employee(e);
        Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, Branch = ? WHERE Code = ?", { QString::fromLatin1(name), QString::fromLatin1(branch), e.Code });
    }
    TTaxEAYears::Seed2010();
    TTaxEAYears::Seed2006();
    TTaxEAYears::Seed2022();
    TTaxEAYears::Seed2012();
}

void TaxEADP::TearDownTestSuite()
{
    delete Seed;
    Seed = nullptr;
}

IDataProcessorPtr TaxEADP::Make(const char* key, int year, const std::vector<std::pair<const char*, QStringList>>& lists)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
    if (!dp)
        throw EDataProcessorError(QStringLiteral("%1 is not served").arg(QString::fromLatin1(key)));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
    for (const auto& [name, codes] : lists) {
        const IValueListPtr list = TValueList::New();
        for (const auto& c : codes)
            list->Add(TValueString::New(c));
        dp->GetParams().Set(QString::fromLatin1(name), list);
    }
    return dp;
}

IDataProcessorPtr TaxEADP::Run(const char* key, int year, const std::vector<std::pair<const char*, QStringList>>& lists)
{
    const IDataProcessorPtr dp = Make(key, year, lists);
    dp->Execute(TDataProcessorBroker::New(Seed->Db));
    return dp;
}

IMemDataSetPtr TaxEADP::Item(const IDataProcessorPtr& dp, const char* name)
{
    const IMemDataSetPtr ds = std::dynamic_pointer_cast<IMemDataSet>(dp->GetDataItems().Get(QString::fromLatin1(name)));
    if (!ds)
        throw EDataProcessorError(QStringLiteral("No dataset %1").arg(QString::fromLatin1(name)));
    return ds;
}

QString TaxEADP::Text(const IDS& ds, const QString& field)
{
    const IDSFieldPtr f = ds.FieldByName(field);
    if (f->IsNull())
        return QStringLiteral("null");
    return f->Def().DataType == TFieldType::Decimal ? f->AsCurrency().ToString(2) : f->AsString();
}

QString TaxEADP::Rows(const IMemDataSetPtr& ds, const QStringList& fields)
{
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (const QString& f : fields)
            row << Text(*ds, f);
        rows << row.join(u' ');
    }
    ds->First();
    return rows.join(QStringLiteral(" | "));
}

bool TaxEADP::Locate(const IMemDataSetPtr& main, const QString& employee)
{
    for (main->First(); !main->Eof(); main->Next())
        if (main->FieldByName(QStringLiteral("Employee"))->AsString() == employee)
            return true;
    return false;
}
