// The tax schedules and statements, the deduction lists and the zakat list
// over pay runs written by hand, so that every figure below can be read off
// the fixture:
//
//   March 2024, runs M1 and M2 (PCB "PC"/"PA", CP38 "TP", bonus and
//   director's-fee PCB "PB"/"PD" tied to their entries):
//     Zed  PC -100 (M1), -50 (M2); PA -20; TP -30, -10;
//          PB -70 on a bonus of 2024, -15 on a bonus of 2023 not marked
//          an arrear, -40 on a bonus arrear of 2023; PD -25 on a
//          director's-fee arrear of 2023
//     Amy  TP -60 only
//     Bob  PC -80 and +80 (sums to nothing)
//     Eve  PB -33 on a bonus arrear of 2023 only
//     GHOST (no HR_EMP row) PC -999
//   February 2024, run F: Cat PC -10.
//     and in run M3 remuneration with its contribution bits (below).
//   January 2024, runs J1 and J2, and December 2023, run D: deductions of
//   each deduction type (zakat, pilgrims' fund, study loan, general).
//
// The names sort Amy, Bob, Cat, Eve, Zed; the codes are in another order,
// so an order by code shows.

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "DB.FieldDefs.h"
#include "DP.Catalog.h"
#include "Host.Names.h"
#include "Payroll.Seed.h"
#include "Tax.Returns.DP.Fixture.h"

namespace {

struct TTaxCase {
    const char* Name;
    const char* Code;
    const char* Branch;
    const char* Department;
};
constexpr TTaxCase kTaxPeople[] = { { "Zed", "E1", "B1", "D1" }, { "Amy", "E5", "B2", "D1" }, { "Bob", "E3", "B1", "D2" },
    { "Cat", "E4", "B1", "D1" }, { "Eve", "E2", "B2", "D2" } };

} // namespace

TPayrollSeed* TaxReturnsDP::Seed = nullptr;
int64_t TaxReturnsDP::NextKey = 8000000;

void TaxReturnsDP::SetUpTestSuite()
{
    Seed = new TPayrollSeed();
    for (const auto& p : kTaxPeople) {
        TPayrollSeed::TEmployee e;
        e.Code = QString::fromLatin1(p.Code);
        Seed->Employee(e);
        Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, Branch = ?, Department = ?, Nationality = 'MY' WHERE Code = ?",
            { QString::fromLatin1(p.Name), QString::fromLatin1(p.Branch), QString::fromLatin1(p.Department), e.Code });
    }
    Seed->Db->Execute("UPDATE HR_EMP SET Nationality = 'ID', TaxNo = 'SG 123' WHERE Code = 'E5'");

    const int64_t m1 = PayRun(2024, 3), m2 = PayRun(2024, 3), f = PayRun(2024, 2);
    Trans(m1, "PC", "E1", "-100");
    Trans(m2, "PC", "E1", "-50");
    Trans(m2, "PA", "E1", "-20");
    Trans(m1, "TP", "E1", "-30");
    Trans(m2, "TP", "E1", "-10");
    Entry(m1, "PB", "PT_BO", "E1", "-70", 2024, 0);
    Entry(m1, "PB", "PT_BO", "E1", "-15", 2023, 0);
    Entry(m2, "PB", "PT_BO", "E1", "-40", 2023, 1);
    Entry(m2, "PD", "PT_DT", "E1", "-25", 2023, 1);
    Trans(m1, "TP", "E5", "-60");
    Trans(m1, "PC", "E3", "-80");
    Trans(m2, "PC", "E3", "80");
    Entry(m1, "PB", "PT_BO", "E2", "-33", 2023, 1);
    Trans(m1, "PC", "GHOST", "-999");
    Trans(f, "PC", "E4", "-10");

    // Remuneration of March by contribution bits (1 EPF, 4 PCB, 8 EA form):
    // what the yearly statement counts where.
    const int64_t m3 = PayRun(2024, 3);
    Trans(m3, "WA", "E1", "3000", 1 | 4);
    Trans(m3, "TB", "E1", "100", 4);
    Trans(m3, "UL", "E1", "-100", 4);
    Deduction(m3, "E1", "-50", 1, 0, 4);
    Trans(m3, "AL", "E5", "200", 8);
    Trans(m3, "RC", "E5", "500");
    Deduction(m3, "E5", "-30", 2, 1, 4);
    Trans(m3, "OT", "E3", "60", 1);

    // Deductions: type 2 zakat (attribute 1 income, 2 wealth), 3 pilgrims'
    // fund, 4 study loan, 1 general.
    const int64_t j1 = PayRun(2024, 1), j2 = PayRun(2024, 1), d = PayRun(2023, 12);
    Deduction(j1, "E1", "-50", 2, 0);
    Deduction(j2, "E1", "-30", 2, 2);
    Deduction(d, "E1", "-45", 2, 1);
    Deduction(d, "E5", "-20", 2, 1);
    Deduction(j1, "E4", "-25", 2, 1);
    Deduction(j2, "E4", "25", 2, 0);
    Deduction(j1, "E3", "-100", 1, 0);
    Deduction(j1, "E3", "-40", 4, 0);
    Deduction(j1, "E3", "-12", 3, 0);
    Deduction(j1, "E1", "-10", 4, 0);
    Deduction(j2, "E1", "-15", 4, 0);
    Deduction(j2, "E5", "-7", 3, 0);
}

void TaxReturnsDP::TearDownTestSuite()
{
    delete Seed;
    Seed = nullptr;
}

int64_t TaxReturnsDP::PayRun(int year, int month)
{
    const int64_t key = ++NextKey;
    Seed->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd) VALUES (?, ?, ?, ?, 1)",
        { key, TDateTime::EncodeDate(year, month, 28), year, month });
    return key;
}

int64_t TaxReturnsDP::Trans(int64_t run, const char* type, const char* employee, const char* amount, int contribAttr, int64_t transKey)
{
    const int64_t key = transKey ? transKey : ++NextKey;
    Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                      "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, ?)",
        { Seed->Db->NextValue("PT_TRANS"), run, key, QString::fromLatin1(type), QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)),
            contribAttr });
    return key;
}

void TaxReturnsDP::Entry(int64_t run, const char* type, const char* table, const char* employee, const char* amount, int payYear, int arrear)
{
    const int64_t key = Trans(run, type, employee, amount);
    const TDateTime day = TDateTime::EncodeDate(2024, 3, 20);
    Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, PayYear, Arrear) "
                                     "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, ?)")
                          .arg(QString::fromLatin1(table)),
        { key, day, day, day, QString::fromLatin1(employee), payYear, arrear });
}

void TaxReturnsDP::Deduction(int64_t run, const char* employee, const char* amount, int type, int attribute, int contribAttr)
{
    const int64_t key = Trans(run, "DE", employee, amount, contribAttr);
    const TDateTime day = TDateTime::EncodeDate(2024, 1, 20);
    Seed->Db->Execute("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                      "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', ?, ?, ?)",
        { key, day, day, day, QString::fromLatin1(employee), type, attribute, Currency::Parse(QString::fromLatin1(amount)).Abs() });
}

void TaxReturnsDP::Receipt(int year, int month, int docType, const char* docNo, TDateTime date, const char* amount)
{
    Seed->Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, DocDate, Amount) VALUES (?, ?, ?, ?, ?, ?, ?)",
        { Seed->Db->NextValue("TAX_RECEIPT"), year, month, docType, QString::fromLatin1(docNo), date, Currency::Parse(QString::fromLatin1(amount)) });
}

IValuePtr TaxReturnsDP::Codes(const QStringList& codes)
{
    const IValueListPtr list = TValueList::New();
    for (const auto& c : codes)
        list->Add(TValueString::New(c));
    return list;
}

IDataProcessorPtr TaxReturnsDP::Make(const char* key, const std::vector<std::pair<const char*, IValuePtr>>& params)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
    if (!dp)
        throw EDataProcessorError(QStringLiteral("%1 is not served").arg(QString::fromLatin1(key)));
    for (const auto& [name, value] : params)
        dp->GetParams().Set(QString::fromLatin1(name), value);
    return dp;
}

IDataProcessorPtr TaxReturnsDP::Run(const char* key, const std::vector<std::pair<const char*, IValuePtr>>& params)
{
    const IDataProcessorPtr dp = Make(key, params);
    dp->Execute(TDataProcessorBroker::New(Seed->Db));
    return dp;
}

QString TaxReturnsDP::Rows(const IMemDataSetPtr& ds, const QStringList& fields)
{
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (const QString& f : fields) {
            const IDSFieldPtr field = ds->FieldByName(f);
            row << (field->IsNull() ? QStringLiteral("null")
                        : field->Def().DataType == TFieldType::Decimal ? field->AsCurrency().ToString(2)
                                                                       : field->AsString());
        }
        rows << row.join(u' ');
    }
    ds->First();
    return rows.join(QStringLiteral(" | "));
}

namespace {

// A detail's rows whatever its master's current row.
IMemDataSetPtr Unlinked(const IMemDataSetPtr& detail)
{
    detail->SetMasterLink(nullptr, QString(), QString());
    detail->Sort("Code");
    return detail;
}

std::vector<std::pair<const char*, IValuePtr>> TaxMonth(int year, int month)
{
    return { { "Year", TValueInteger::New(year) }, { "Month", TValueInteger::New(month) } };
}

} // namespace

// The year variants of the monthly schedule over one month: from 2009 the
// additional PCB counts and bonus PCB does not; up to 2008 bonus and
// director's-fee PCB counts unless it is an arrear of another year. CP38
// rows add up; a PCB that sums to nothing, one of an employee without a
// record, and an employee with only arrears stay out.
TEST_F(TaxReturnsDP, MonthlyScheduleByYearVariant)
{
    const QStringList fields { "Employee", "Name", "PCBContribution", "CP38Contribution" };
    struct TCase {
        const char* Key;
        const char* Rows;
    };
    for (const auto& c : { TCase { "Tax.BorangCP39.2009.DP", "E5 Amy 0.00 60.00 | E1 Zed 170.00 40.00" },
             TCase { "Tax.BorangCP39.2008.DP", "E5 Amy 0.00 60.00 | E1 Zed 235.00 40.00" } }) {
        const IDataProcessorPtr dp = Run(c.Key, TaxMonth(2024, 3));
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), fields), QString::fromLatin1(c.Rows)) << c.Key;
        EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Employee", "Nationality", "Parameter", "Profile" })) << c.Key;
    }
    // A list keeps its codes; other months have their own rows.
    auto params = TaxMonth(2024, 3);
    params.emplace_back("Employee", Codes({ "E5" }));
    EXPECT_EQ(Rows(Run("Tax.BorangCP39.2009.DP", params)->GetDataItems().Get("Main"), fields), "E5 Amy 0.00 60.00");
    EXPECT_EQ(Rows(Run("Tax.BorangCP39.2009.DP", TaxMonth(2024, 2))->GetDataItems().Get("Main"), fields), "E4 Cat 10.00 0.00");
}

// "Employee" follows "Main" and "Nationality" follows "Employee"; the
// request is copied; the title is the short month and the year.
TEST_F(TaxReturnsDP, MonthlyScheduleLinksAndTitle)
{
    auto params = TaxMonth(2024, 3);
    params.emplace_back("Ref", TValueString::New("REF-9"));
    const IDataProcessorPtr dp = Run("Tax.BorangCP39.2009.DP", params);
    TDataItems& items = dp->GetDataItems();
    const IMemDataSetPtr main = items.Get("Main");
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("E5") }));
    EXPECT_EQ(Rows(items.Get("Employee"), { "Code", "TaxNo", "Nationality" }), "E5 SG 123 ID");
    EXPECT_EQ(Rows(items.Get("Nationality"), { "Code", "A3" }), "ID IDN");
    EXPECT_EQ(Rows(items.Get("Parameter"), { "Year", "Month", "Ref" }), "2024 3 REF-9");
    EXPECT_EQ(dp->GetTitle(), QStringLiteral("%1 2024").arg(QLocale().monthName(3, QLocale::ShortFormat)));

    // The disc's label reads nothing: it hands its three texts on.
    const IDataProcessorPtr label = Run("Tax.BorangCP39.DiscLabel.DP", { { "EmployerName", TValueString::New("Syarikat Contoh") },
                                                                          { "EmployerPCBRef", TValueString::New("E 1234567890") },
                                                                          { "MonthYear", TValueString::New("03 2024") } });
    EXPECT_EQ(Rows(label->GetDataItems().Get("Parameter"), { "EmployerName", "EmployerPCBRef", "MonthYear" }), "Syarikat Contoh E 1234567890 03 2024");
    EXPECT_FALSE(label->GetDataItems().Contains("Main"));
}

// The arrears schedule: only entries marked as arrears of "PayYear" count,
// a director's fee and a bonus of one employee together; from 2016 the list
// is empty.
TEST_F(TaxReturnsDP, ArrearsSchedule)
{
    const QStringList fields { "Employee", "PCBContribution", "CP38Contribution" };
    struct TCase {
        const char* Key;
        int PayYear;
        const char* Rows;
    };
    for (const auto& c : { TCase { "Tax.BorangCP39A.2008.DP", 2023, "E2 33.00 0.00 | E1 65.00 0.00" },
             TCase { "Tax.BorangCP39A.2008.DP", 2024, "" }, TCase { "Tax.BorangCP39A.2016.DP", 2023, "" } }) {
        auto params = TaxMonth(2024, 3);
        params.emplace_back("PayYear", TValueInteger::New(c.PayYear));
        params.emplace_back("PayMonth", TValueInteger::New(5));
        const IDataProcessorPtr dp = Run(c.Key, params);
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), fields), QString::fromLatin1(c.Rows)) << c.Key << " " << c.PayYear;
        EXPECT_TRUE(dp->GetDataItems().Contains("Nationality"));
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Parameter"), { "PayYear", "PayMonth" }), QStringLiteral("%1 5").arg(c.PayYear));
    }
}

// The yearly statement: month columns with the smallest receipt number and
// the earliest date of each month on every row, totals, the lists together,
// and the arrears of earlier years under "Bonus" in the 2008 and 2009
// variants only. An employee whose rows sum to nothing is listed; one with
// only arrears is not.
TEST_F(TaxReturnsDP, YearlyStatement)
{
    Seed->Db->Execute("DELETE FROM TAX_RECEIPT");
    Receipt(2024, 3, 0, "R-B", TDateTime::EncodeDate(2024, 4, 10), "500");
    Receipt(2024, 3, 0, "R-A", TDateTime::EncodeDate(2024, 4, 15), "500");
    Receipt(2024, 3, 1, "C-1", TDateTime::EncodeDate(2024, 4, 12), "100");

    const QStringList fields { "Employee", "m2_PCB", "m3_PCB", "m3_CP38", "TotalPCB", "TotalCP38", "m3_PCB_DocNo", "m3_CP38_DocNo",
        "m4_PCB_DocNo" };
    struct TCase {
        const char* Key;
        const char* Zed;
        int Arrears;
    };
    for (const auto& c : { TCase { "Tax.PCB2.2016.DP", "170.00 40.00 170.00 40.00", 0 }, TCase { "Tax.PCB2.2009.DP", "170.00 40.00 170.00 40.00", 2 },
             TCase { "Tax.PCB2.2008.DP", "235.00 40.00 235.00 40.00", 2 } }) {
        const IDataProcessorPtr dp = Run(c.Key, { { "Year", TValueInteger::New(2024) } });
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        const QString receipts = QStringLiteral("R-A C-1 null");
        EXPECT_EQ(Rows(main, fields), QStringLiteral("E5 0.00 0.00 60.00 0.00 60.00 %1 | E3 0.00 0.00 0.00 0.00 0.00 %1 | "
                                                     "E4 10.00 0.00 0.00 10.00 0.00 %1 | E1 0.00 %2 %1")
                                          .arg(receipts, QString::fromLatin1(c.Zed)))
            << c.Key;
        EXPECT_EQ(main->FieldCount(), 2 + 72 + 2) << c.Key;
        ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("E1") }));
        EXPECT_EQ(main->FieldByName("m3_PCB_DocDate")->AsDateTime(), TDateTime::EncodeDate(2024, 4, 10)) << c.Key;
        EXPECT_TRUE(main->FieldByName("m3_CP38_DocDate")->AsDateTime() == TDateTime::EncodeDate(2024, 4, 12)) << c.Key;
        EXPECT_EQ(dp->GetDataItems().Get("Arrears")->RecordCount(), c.Arrears) << c.Key;
        if (c.Arrears) {
            EXPECT_EQ(Rows(dp->GetDataItems().Get("Arrears"), { "PayYear", "PIType", "PCBAmount" }), "2023 Bonus 25.00 | 2023 Bonus 40.00");
        }
    }
    const IDataProcessorPtr listed = Run("Tax.PCB2.2016.DP",
        { { "Year", TValueInteger::New(2024) }, { "Branch", Codes({ "B1" }) }, { "Department", Codes({ "D1" }) } });
    EXPECT_EQ(Rows(listed->GetDataItems().Get("Main"), { "Employee" }), "E4 | E1");
    // Without receipts the receipt fields stay empty.
    EXPECT_EQ(Rows(Run("Tax.PCB2.2016.DP", { { "Year", TValueInteger::New(2023) } })->GetDataItems().Get("Main"), { "Employee" }), "");
    Seed->Db->Execute("DELETE FROM TAX_RECEIPT");
    EXPECT_EQ(Rows(Run("Tax.PCB2.2016.DP", { { "Year", TValueInteger::New(2024) } })->GetDataItems().Get("Main"), { "m3_PCB_DocNo" }),
        "null | null | null | null");
}

// The printed receipts are a copy of the document's rows with its year; a
// parameter that holds no dataset is refused by name.
TEST_F(TaxReturnsDP, TaxReceiptCopiesTheDocument)
{
    const IMemDataSetPtr grid = TMemDataSet::New(QStringLiteral("Grid"));
    grid->AddField(NewFieldDef(QStringLiteral("PayMonth"), TFieldType::Integer));
    grid->AddField(NewFieldDef(QStringLiteral("PCB_DocNo"), TFieldType::String, 60));
    grid->AddField(NewFieldDef(QStringLiteral("PCB_Amount"), TFieldType::Decimal, 0, 2));
    for (int m = 1; m <= 12; ++m) {
        grid->Append();
        grid->SetValue(0, m);
        if (m == 3) {
            grid->SetValue(1, QStringLiteral("R-3"));
            grid->SetValue(2, Currency::FromUnits(250));
        }
        grid->Post();
    }
    grid->Params().Set(QStringLiteral("Year"), 2024);
    grid->SetRecNo(5);
    const IDataProcessorPtr dp = Run("Tax.Receipt.DP", { { "MainDataItem", TValueDataSet::New(grid) } });
    grid->SetRecNo(2);
    grid->Edit();
    grid->SetValue(1, QStringLiteral("changed"));
    grid->Post();
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(main->RecordCount(), 12);
    main->SetRecNo(2);
    EXPECT_EQ(Rows(main, { "PayMonth", "PCB_DocNo", "PCB_Amount" }).split(" | ").mid(1, 3).join(" | "), "2 null null | 3 R-3 250.00 | 4 null null");
    EXPECT_EQ(Rows(dp->GetDataItems().Get("Parameter"), { "Year" }), "2024");

    for (const IValuePtr& wrong : { IValuePtr(TValueString::New("Grid")), IValuePtr(TValueDataSet::New()) }) {
        const IDataProcessorPtr refused = Make("Tax.Receipt.DP", { { "MainDataItem", wrong } });
        try {
            refused->Execute(TDataProcessorBroker::New(Seed->Db));
            ADD_FAILURE() << "a parameter without a dataset was printed";
        } catch (const EDataProcessorError& e) {
            EXPECT_EQ(e.Message(), "MainDataItem holds no dataset of the tax-receipt document");
        }
    }
}

// The deduction lists of one month: each lists its own type only, summing
// an employee's entries of several runs; every employee's record comes
// along.
TEST_F(TaxReturnsDP, DeductionListsByType)
{
    struct TCase {
        const char* Key;
        int Month;
        const char* Rows;
    };
    for (const auto& c : { TCase { "Payroll.PTPTN.DP", 1, "E3 Bob 40.00 | E1 Zed 25.00" }, TCase { "Payroll.TabungHaji.DP", 1, "E5 Amy 7.00 | E3 Bob 12.00" },
             TCase { "Payroll.PTPTN.DP", 3, "" }, TCase { "Payroll.TabungHaji.DP", 0, "" } }) {
        const IDataProcessorPtr dp = Run(c.Key, TaxMonth(c.Month ? 2024 : 0, c.Month));
        EXPECT_EQ(Rows(dp->GetDataItems().Get("Main"), { "Employee", "Name", "Amount" }), QString::fromLatin1(c.Rows)) << c.Key << " " << c.Month;
        EXPECT_EQ(Unlinked(dp->GetDataItems().Get("Employee"))->RecordCount(), 5) << c.Key;
    }
}

// Zakat of January beside December's: several entries sum and give the
// first kind met; a month that nets to nothing, or zakat of the month
// before alone, keeps no row; other deduction types never count.
TEST_F(TaxReturnsDP, ZakatAcrossTheYearEnd)
{
    const QStringList fields { "Employee", "LastPaid", "Amount", "ZakatType" };
    EXPECT_EQ(Rows(Run("Payroll.Zakat.DP", TaxMonth(2024, 1))->GetDataItems().Get("Main"), fields), "E1 45.00 80.00 2");
    // The form lists by code whatever order the employees were filed in.
    EXPECT_EQ(Rows(Run("Payroll.Zakat.DP", TaxMonth(2023, 12))->GetDataItems().Get("Main"), { "Employee" }), "E1 | E5");
    auto params = TaxMonth(2024, 1);
    params.emplace_back("Employee", Codes({ "E5", "E4" }));
    const IDataProcessorPtr listed = Run("Payroll.Zakat.DP", params);
    EXPECT_EQ(Rows(listed->GetDataItems().Get("Main"), fields), "");
    EXPECT_EQ(Rows(Unlinked(listed->GetDataItems().Get("Employee")), { "Code" }), "E4 | E5");
}

// A pay month outside 1..12 is refused with a message before anything is
// read; a request left at its defaults reads nothing.
TEST_F(TaxReturnsDP, MonthOutsideTheYearIsRefused)
{
    for (const char* key : { "Tax.BorangCP39.2009.DP", "Tax.BorangCP39A.2016.DP", "Payroll.PTPTN.DP", "Payroll.Zakat.DP", "Tax.CP8.Detail.DP",
             "Payroll.HRDF.DP" })
        for (int month : { 0, 13, -1 }) {
            const IDataProcessorPtr dp = Make(key, TaxMonth(2024, month));
            try {
                dp->Execute(TDataProcessorBroker::New(Seed->Db));
                ADD_FAILURE() << key << " ran for month " << month;
            } catch (const EDataProcessorError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("The pay month %1 is not a month from 1 to 12.").arg(month)) << key;
            }
            EXPECT_FALSE(dp->GetDataItems().Contains("Main")) << key;
        }
}
