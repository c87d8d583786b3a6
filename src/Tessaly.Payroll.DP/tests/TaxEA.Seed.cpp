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

TPayrollSeed* TaxEADP::Seed = nullptr;

namespace {

int64_t gTaxEAKey = 9000000;

int64_t EARun(int year, int month)
{
    const int64_t key = ++gTaxEAKey;
    TaxEADP::Seed->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd) VALUES (?, ?, ?, ?, 1)",
        { key, TDateTime::EncodeDate(year, month, 28), year, month });
    return key;
}

// A PT_TRANS line (amount as stored: deductions negative); its TransKey.
int64_t EALine(int64_t run, const char* type, const char* employee, const char* amount, int contribAttr = 0, const char* code = "----",
    int64_t transKey = 0)
{
    const int64_t key = transKey ? transKey : ++gTaxEAKey;
    TaxEADP::Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                               "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)",
        { TaxEADP::Seed->Db->NextValue("PT_TRANS"), run, key, QString::fromLatin1(type), QString::fromLatin1(code), QString::fromLatin1(employee),
            Currency::Parse(QString::fromLatin1(amount)), contribAttr });
    return key;
}

// A bonus (PT_BO) or director's fee (PT_DT) with its entry; its TransKey,
// which the EPF and PCB lines computed on it share.
int64_t EAEntry(int64_t run, const char* table, const char* employee, const char* amount, int payYear, int arrear, int contribAttr = 4)
{
    const char* type = QByteArray(table) == "PT_BO" ? "BO" : "DT";
    const int64_t key = EALine(run, type, employee, amount, contribAttr);
    const TDateTime day = TDateTime::EncodeDate(2010, 1, 20);
    TaxEADP::Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, PayYear, "
                                              "Arrear, ContribAttr) VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, ?, ?)")
                                   .arg(QString::fromLatin1(table)),
        { key, day, day, day, QString::fromLatin1(employee), payYear, arrear, contribAttr });
    return key;
}

void EADeduction(int64_t run, const char* employee, const char* amount, int type, int contribAttr, const char* code = "----")
{
    const int64_t key = EALine(run, "DE", employee, amount, contribAttr, code);
    const TDateTime day = TDateTime::EncodeDate(2010, 1, 20);
    TaxEADP::Seed->Db->Execute("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                               "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', ?, ?, 0, ?)",
        { key, day, day, day, QString::fromLatin1(employee), QString::fromLatin1(code), type, Currency::Parse(QString::fromLatin1(amount)).Abs() });
}

// An allowance line with its entry, exempt under the tax code when one is
// given.
void EAAllowance(int64_t run, const char* employee, const char* amount, int contribAttr, const char* code, const char* taxCode)
{
    const int64_t key = EALine(run, "AL", employee, amount, contribAttr, code);
    const TDateTime day = TDateTime::EncodeDate(2010, 1, 20);
    TaxEADP::Seed->Db->Execute("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, Amount, "
                               "ContribAttr, TaxCode) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', ?, ?, ?, ?)",
        { key, day, day, day, QString::fromLatin1(employee), QString::fromLatin1(code), Currency::Parse(QString::fromLatin1(amount)), contribAttr,
            taxCode ? TVariant(QString::fromLatin1(taxCode)) : TVariant() });
}

// An EA record of the year: the stored entries as the form screen keeps them.
void EARecord(const char* employee, int year, const std::vector<std::pair<const char*, const char*>>& entries)
{
    QByteArray xml = "<?xml version=\"1.0\"?><Catalog Year=\"" + QByteArray::number(year) + "\">";
    for (const auto& [name, value] : entries)
        xml += "<Item Name=\"" + QByteArray(name) + "\" Value=\"" + QByteArray(value) + "\"/>";
    xml += "</Catalog>";
    TaxEADP::Seed->Db->Execute("INSERT INTO PT_EA (TransKey, EAYear, Employee, EAInfo) VALUES (?, ?, ?, ?)",
        { ++gTaxEAKey, year, QString::fromLatin1(employee), xml });
}

void Seed2010()
{
    const int64_t j = EARun(2010, 1), f = EARun(2010, 2), d9 = EARun(2009, 12);
    EALine(d9, "WA", "E1", "999", 4);

    EALine(j, "WA", "E1", "3000", 4);
    EALine(j, "WA", "E1", "500", 1); // no tax bit
    EALine(f, "OT", "E1", "200", 8);
    EALine(f, "UL", "E1", "-100", 64);
    EADeduction(j, "E1", "-50", 1, 4);
    EADeduction(j, "E1", "-40", 2, 0);
    EALine(j, "CO", "E1", "400", 4);
    // Bonus of the year with its EPF and PCB.
    const int64_t bo = EAEntry(f, "PT_BO", "E1", "1000", 2010, 0);
    EALine(f, "EB", "E1", "-110", 0, "----", bo);
    EALine(f, "PB", "E1", "-150", 0, "----", bo);
    // Director's fee of 2008 not marked as an arrear: counts in 2010.
    const int64_t dt = EAEntry(f, "PT_DT", "E1", "300", 2008, 0);
    EALine(f, "ED", "E1", "-33", 0, "----", dt);
    EALine(f, "PD", "E1", "-30", 0, "----", dt);
    // Arrears of 2009 (bonus) and 2008 (director's fee).
    const int64_t aBo = EAEntry(f, "PT_BO", "E1", "800", 2009, 1);
    EALine(f, "EB", "E1", "-88", 0, "----", aBo);
    EALine(f, "PB", "E1", "-80", 0, "----", aBo);
    const int64_t aDt = EAEntry(j, "PT_DT", "E1", "600", 2008, 1);
    EALine(j, "ED", "E1", "-66", 0, "----", aDt);
    EALine(j, "PD", "E1", "-60", 0, "----", aDt);
    // A bonus marked as an arrear of a later year counts nowhere.
    const int64_t later = EAEntry(f, "PT_BO", "E1", "700", 2011, 1);
    EALine(f, "PB", "E1", "-70", 0, "----", later);
    EAAllowance(j, "E1", "300", 4, "PARK", "TA.2000");
    EAAllowance(j, "E1", "500", 4, "MEAL", nullptr);
    EALine(j, "TB", "E1", "100", 4, "TB.6000");
    EALine(j, "TB", "E1", "50", 4, "TB.1000");
    EALine(j, "TB", "E1", "20", 4, "TB.2500");
    EALine(j, "TB", "E1", "30", 8, "TB.4500");
    EALine(j, "TB", "E1", "70", 4, "TB.5500");
    EALine(j, "TB", "E1", "9", 4, "TB.9999");
    EALine(j, "TB", "E1", "15", 0, "TB.3000"); // no tax bit
    EALine(j, "RC", "E1", "1000");
    EALine(j, "XC", "E1", "-2000");
    EALine(j, "PC", "E1", "-200");
    EALine(f, "PA", "E1", "-50");
    EALine(j, "TP", "E1", "-30");
    EALine(j, "EW", "E1", "-330");
    EALine(f, "EA", "E1", "-10");
    EARecord("E1", 2010, { { "D_2", "-35.00" }, { "A_1_1", "Ann Lee" } });

    EARecord("E2", 2010, { { "A_1_1", "Robert" }, { "B_1", "123.45" }, { "B_5", "abc" }, { "Z_9", "1" }, { "D_1", "" } });

    EALine(j, "WA", "E3", "1000", 4);
    for (int y = 2003; y <= 2008; ++y)
        EAEntry(j, "PT_DT", "E3", QByteArray::number(y - 2000).constData(), y, 1);
    for (int y = 2005; y <= 2009; ++y)
        EAEntry(f, "PT_BO", "E3", QByteArray::number(y - 1900).constData(), y, 1);

    EAEntry(j, "PT_BO", "E4", "250", 2009, 1);

    EALine(j, "WA", "E5", "2000", 4);
}

void Seed2006()
{
    const int64_t m = EARun(2006, 3);
    EALine(m, "WA", "E1", "2000", 4);
    EADeduction(m, "E1", "-20", 1, 4);
    EADeduction(m, "E1", "-25", 2, 4);
    EALine(m, "CO", "E1", "100", 4);
    const int64_t bo = EAEntry(m, "PT_BO", "E1", "500", 2006, 0);
    EALine(m, "EB", "E1", "-55", 0, "----", bo);
    EALine(m, "PB", "E1", "-50", 0, "----", bo);
    // Not an arrear, but of another year: only its EPF counts.
    const int64_t other = EAEntry(m, "PT_BO", "E1", "400", 2005, 0);
    EALine(m, "EB", "E1", "-44", 0, "----", other);
    EALine(m, "PB", "E1", "-40", 0, "----", other);
    // Marked as an arrear, but of the year: counts.
    const int64_t dt = EAEntry(m, "PT_DT", "E1", "300", 2006, 1);
    EALine(m, "ED", "E1", "-33", 0, "----", dt);
    EALine(m, "PD", "E1", "-30", 0, "----", dt);
    EAAllowance(m, "E1", "250", 4, "PARK", "TA.2000");
    EALine(m, "TB", "E1", "100", 4, "TB.6000");
    EALine(m, "XC", "E1", "-500");
    EALine(m, "RC", "E1", "700");
    EALine(m, "PC", "E1", "-100");
    EALine(m, "PA", "E1", "-10");
    EALine(m, "TP", "E1", "-15");
    EALine(m, "EW", "E1", "-220");
    EALine(m, "EA", "E1", "-5");

    EARecord("E2", 2006, { { "D_3", "-12.50" } });
}

void Seed2022()
{
    const int64_t mar = EARun(2022, 3), mar2 = EARun(2022, 3), apr = EARun(2022, 4), mar21 = EARun(2021, 3);
    EALine(mar, "WA", "E1", "3000", 4, "BASIC");
    EALine(mar2, "WA", "E1", "100", 4, "BASIC");
    EALine(apr, "WA", "E1", "3000", 4, "BASIC");
    EALine(mar, "OT", "E1", "200", 8, "OT15");
    EALine(mar, "UL", "E1", "-100", 4, "UL");
    EADeduction(mar, "E1", "-50", 1, 4, "LOAN");
    EADeduction(mar, "E1", "-40", 2, 0, "ZAKATDE");
    EALine(mar, "BO", "E1", "1000", 4, "BONUS");
    EALine(mar, "CO", "E1", "300", 64, "COMM");
    EAAllowance(mar, "E1", "500", 4, "PARK", "TA.2000");
    EAAllowance(mar, "E1", "200", 4, "MEAL", nullptr);
    EAAllowance(mar, "E1", "100", 0, "GIFT", nullptr); // no tax bit
    EALine(mar, "TB", "E1", "100", 4, "TB.6000");
    EALine(mar, "TB", "E1", "70", 4, "TB.5500");
    EALine(mar, "TB", "E1", "50", 4, "TB.1000");
    EALine(mar, "TB", "E1", "9", 4, "TB.9999");
    EALine(mar, "RC", "E1", "1000", 0, "RC");
    EALine(mar, "XC", "E1", "-500", 0, "XC");
    EALine(mar, "PC", "E1", "-200");
    EALine(mar, "PA", "E1", "-50");
    EALine(mar, "PB", "E1", "-150");
    EALine(mar, "TP", "E1", "-30");
    EALine(mar, "TD", "E1", "-60", 0, "ZAKAT");
    EALine(mar, "TD", "E1", "-20", 0, "DEPARTURE.LEVY");
    // A relief claimed in a month whose run computed Ann's PCB.
    EALine(mar, "TD", "E1", "-100", 0, "TD.1000");
    TaxEADP::Seed->Db->Execute("UPDATE PT_PROCESS SET ContribAttr = 4 WHERE PRKey = ?", { mar });
    TaxEADP::Seed->Db->Execute("INSERT INTO PT_Info (AutoKey, PRKey, Employee, PaymentMethod, PayType, TaxCategory) VALUES (?, ?, 'E1', '----', 1, 'C1')",
        { TaxEADP::Seed->Db->NextValue("PT_Info"), mar });
    EALine(mar, "EW", "E1", "-330");
    EALine(mar, "EA", "E1", "-10");
    EALine(apr, "EW", "E1", "-330");
    for (int64_t run : { mar, apr }) {
        EALine(run, "SE", "E1", "-20");
        EALine(run, "IE", "E1", "-5");
    }
    EALine(mar21, "SE", "E1", "-15");
    EALine(mar21, "IE", "E1", "-4");

    EALine(mar, "WA", "E2", "2000", 0, "BASIC");
    EALine(mar, "SE", "E2", "-10");
    EALine(mar, "IE", "E2", "-4");

    EALine(mar, "WA", "E3", "100", 4, "BASIC");
    EALine(apr, "WA", "E3", "-100", 4, "BASIC");

    EALine(mar, "WA", "E4", "50", 4, "BASIC");
    EALine(mar2, "WA", "E4", "-50", 4, "BASIC");

    EALine(mar21, "WA", "E5", "1000", 4, "BASIC");
    EALine(mar21, "IE", "E5", "-3");
}

} // namespace

void TaxEADP::SetUpTestSuite()
{
    Seed = new TPayrollSeed();
    for (const auto& [code, name, branch] : { std::tuple { "E1", "Ann", "B1" }, std::tuple { "E2", "Bob", "B1" }, std::tuple { "E3", "Cat", "B2" },
             std::tuple { "E4", "Dan", "B1" }, std::tuple { "E5", "Eve", "B2" } }) {
        TPayrollSeed::TEmployee e;
        e.Code = QString::fromLatin1(code);
        Seed->Employee(e);
        Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, Branch = ? WHERE Code = ?", { QString::fromLatin1(name), QString::fromLatin1(branch), e.Code });
    }
    Seed2010();
    Seed2006();
    Seed2022();
    // 2012: Eve's stored EA record is no document.
    EALine(EARun(2012, 5), "WA", "E5", "1000", 4);
    Seed->Db->Execute("INSERT INTO PT_EA (TransKey, EAYear, Employee, EAInfo) VALUES (?, 2012, 'E5', ?)", { ++gTaxEAKey, QByteArray("<Catalog Year=") });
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
