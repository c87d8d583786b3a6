// The pay-sheet trees of the layout years on a seeded company: run 31 of
// March 2024 holds one row of every item type for E001 (distinct amounts, so
// a column that reads another type or misses a sign shows), rows of E002 and
// of another run that must not enter E001's sheet, and the bonuses and
// director fees with their EPF and PCB rows. The employee "O'NEIL" has a
// quote in his code: a statement that wrote it as a literal would fail.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "DataAccess.Catalog.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.DA.PaySheet.MY.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Item type, amount as PT_TRANS stores it.
const std::pair<const char*, const char*> kSheetRows[] = {
    { "WA", "3000.00" }, { "OT", "100.00" }, { "CO", "50.00" }, { "CL", "20.00" }, { "PL", "30.00" }, { "DT", "1000.00" }, { "BO", "500.00" },
    { "CP", "70.00" }, { "AA", "40.00" }, { "LO", "-60.00" }, { "DE", "-25.00" }, { "TP", "-15.00" }, { "UL", "-35.00" }, { "AD", "-41.00" },
    { "TB", "80.00" }, { "TD", "-90.00" }, { "GP", "4000.00" }, { "GD", "-300.00" }, { "AJ", "0.03" }, { "GN", "3700.00" }, { "NP", "3700.03" },
    { "EE", "-330.00" }, { "EW", "-300.00" }, { "EA", "-20.00" }, { "EB", "-50.00" }, { "ED", "-10.00" }, { "ER", "-400.00" }, { "SE", "-15.50" },
    { "SR", "-50.20" }, { "PC", "-100.00" }, { "PA", "-12.00" }, { "PB", "-30.00" }, { "PD", "-8.00" }, { "WF", "3000.00" }, { "AF", "500.00" },
    { "BF", "600.00" }, { "DF", "700.00" }, { "WS", "3000.00" }, { "WP", "3001.00" }, { "AP", "1500.00" }, { "ZA", "-5.00" }, { "TX", "-6.00" },
    { "XC", "-7.00" }, { "RC", "88.00" }, { "IE", "-9.90" }, { "IR", "-9.95" }, { "WI", "3002.00" }, { "WH", "3100.00" },
};

class PaySheetLayouts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        S = new TPayrollSeed();
        for (const char* code : { "E001", "E002", "O'NEIL" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromUtf8(code);
            S->Employee(e);
        }
        S->Db->Execute("UPDATE HR_EMP SET Name = 'Aina', Project = 'P1' WHERE Code = 'E001'");
        for (const auto& [key, month] : { std::pair { 31, 3 }, { 32, 3 } })
            S->Db->Execute("INSERT INTO PT_Process (PRKey, ProcDate, PayYear, PayMonth) VALUES (?, ?, 2024, ?)",
                { int64_t(key), TDateTime::EncodeDate(2024, month, 28), month });
        int64_t transKey = 1000;
        for (const auto& [type, amount] : kSheetRows) {
            Trans(31, ++transKey, type, "E001", amount);
            Trans(31, ++transKey, type, "E002", "1.00"); // another employee
            Trans(32, ++transKey, type, "E001", "2.00"); // another run
        }
        // Rows of an employee without an HR_EMP row: wages, and a general
        // allowance whose PT_AL row the allowance column still reads.
        Trans(31, ++transKey, "WA", "GHOST", "999.00");
        Trans(31, ++transKey, "AL", "GHOST", "1.11");
        Entry("PT_AL", transKey, "GHOST", ", AutoPost, Code, AllowanceType, Amount", QStringLiteral(", 0, 'A', 1, 12.00"));
        // Allowances: PT_TRANS holds another amount than PT_AL, whose amount
        // the columns take.
        for (const auto& [type, amount] : { std::pair { "1", "10.00" }, { "2", "20.00" }, { "3", "30.00" }, { "0", "40.00" } }) {
            Trans(31, ++transKey, "AL", "E001", "1.11");
            Entry("PT_AL", transKey, "E001", ", AutoPost, Code, AllowanceType, Amount", QStringLiteral(", 0, 'A', %1, %2").arg(QLatin1String(type), QLatin1String(amount)));
        }
        // Bonuses and director fees of O'NEIL: 501 with EPF only, 502 with
        // both, 503 with neither; 601 a fee with PCB only.
        for (const auto& [key, table, type] : { std::tuple { 501, "PT_BO", "BO" }, { 502, "PT_BO", "BO" }, { 503, "PT_BO", "BO" }, { 601, "PT_DT", "DT" } }) {
            Trans(31, key, type, "O'NEIL", "1000.00");
            Entry(table, key, "O'NEIL");
        }
        Trans(31, 501, "EB", "O'NEIL", "-50.00");
        Trans(31, 502, "EB", "O'NEIL", "-110.00");
        Trans(31, 502, "PB", "O'NEIL", "-45.00");
        Trans(31, 601, "PD", "O'NEIL", "-120.00");
        Trans(31, 601, "ED", "E002", "-1.00"); // another employee's row of the same key
    }
    static void TearDownTestSuite()
    {
        delete S;
        S = nullptr;
    }

    static void Trans(int64_t prKey, int64_t transKey, const char* type, const char* employee, const char* amount)
    {
        S->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                       "VALUES (?, ?, ?, ?, 'A', ?, '----', '----', '----', ?)",
            { ++NextAutoKey, prKey, transKey, QString::fromLatin1(type), QString::fromUtf8(employee), Currency::Parse(QString::fromLatin1(amount)) });
    }
    static void Entry(const char* table, int64_t transKey, const char* employee, const QString& columns = {}, const QString& values = {})
    {
        const TDateTime d = TDateTime::EncodeDate(2024, 3, 10);
        S->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task%2) "
                                      "VALUES (?, ?, ?, ?, ?, '----', '----', '----'%3)")
                           .arg(QLatin1String(table), columns, values),
            { transKey, d, d, d, QString::fromUtf8(employee) });
    }
    // The sheet as the package serves it under its name.
    static IMemDataSetPtr Sheet(const char* key, int64_t run, const char* employee)
    {
        const IDataItemFactoryPtr f = TDataItemFactoryCatalog::Get(QLatin1String(key));
        if (!f)
            throw EUserError(QStringLiteral("no data item %1").arg(QLatin1String(key)));
        return TDataAccess::Fill(S->Db, IntfCast<IDataItem_DataSet>(f->New()), TDBParams().Set("PRKey", run).Set("Code", QString::fromUtf8(employee)));
    }
    static QString Amount(const IMemDataSetPtr& ds, const char* field)
    {
        const auto f = ds->FieldByName(QLatin1String(field));
        return f->IsNull() ? QStringLiteral("null") : f->AsCurrency().ToString();
    }
    // Group/detail names of the tree, with the fields of each detail when asked.
    static QStringList Tree(const IMemDataSetPtr& ds)
    {
        QStringList out;
        for (const auto& g : ds->FieldDefs())
            if (g.DataType == TFieldType::DataSet)
                for (const auto& d : ds->DetailTemplate(g.Name)->FieldDefs())
                    if (d.DataType == TFieldType::DataSet)
                        out << g.Name + "/" + d.Name;
        return out;
    }

    static TPayrollSeed* S;
    static inline int64_t NextAutoKey = 0;
};
TPayrollSeed* PaySheetLayouts::S = nullptr;

// Every column of each layout's master row, with its sign: earnings and
// the deductions shown positive, the totals as stored, GD negated, the
// employer's shares with the employee's sign, the totals of the row after
// their signs. "-" marks a column the layout does not have.
TEST_F(PaySheetLayouts, MasterRowColumnsAndSigns)
{
    const struct {
        const char* field;
        const char* y2008;
        const char* y2009;
        const char* y2016;
    } cases[] = {
        { "WA", "3000", "3000", "3000" },
        { "AL", "10", "10", "10" }, // general allowances at PT_AL's amount
        { "BorneAllowance", "50", "50", "50" }, // types 2 and 3; type 0 in neither
        { "OT", "100", "100", "100" },
        { "CP", "-", "70", "70" },
        { "AA", "0", "40", "40" }, // 2008 has no advances paid, whatever the run holds
        { "OtherPay", "80", "150", "150" }, // PL (+ CP) + borne
        { "LO", "60", "60", "60" },
        { "AD", "41", "41", "41" },
        { "TB", "-", "80", "80" },
        { "TD", "-", "90", "90" },
        { "GP", "4000", "4000", "4000" },
        { "GD", "300", "300", "300" },
        { "AJ", "0.03", "0.03", "0.03" },
        { "NP", "3700.03", "3700.03", "3700.03" },
        { "EE", "330", "330", "330" },
        { "EA", "-", "20", "20" },
        { "EB", "50", "50", "-" },
        { "ED", "10", "10", "-" },
        { "ER", "400", "400", "400" },
        { "SE", "15.5", "15.5", "15.5" },
        { "SR", "50.2", "50.2", "50.2" },
        { "PC", "100", "100", "100" },
        { "PA", "-", "12", "12" },
        { "PB", "30", "30", "-" },
        { "PD", "8", "8", "-" },
        { "TotalPCB", "138", "150", "112" },
        { "WF", "3000", "3000", "3000" },
        { "AF", "-", "500", "500" },
        { "BF", "600", "-", "-" },
        { "DF", "700", "-", "-" },
        { "WP", "3001", "3001", "3001" },
        { "RE_EPF", "4300", "3500", "3500" },
        { "ZA", "-", "5", "5" },
        { "TX", "-", "6", "6" },
        { "XC", "-", "7", "7" },
        { "RC", "-", "88", "88" }, // as stored
        { "IE", "9.9", "9.9", "9.9" },
        { "IR", "9.95", "9.95", "9.95" },
        { "WI", "3002", "3002", "3002" },
        { "WH", "3100", "3100", "3100" },
    };
    for (const auto& [key, column] : { std::pair { "Payroll.PaySheet.2008.DI", 0 }, { "Payroll.PaySheet.2009.DI", 1 },
             { "Payroll.PaySheet.2012.DI", 1 }, { "Payroll.PaySheet.2016.DI", 2 } }) {
        const auto ds = Sheet(key, 31, "E001");
        ASSERT_EQ(ds->RecordCount(), 1) << key;
        EXPECT_EQ(ds->FieldByName("PRKey")->AsInt64(), 31);
        EXPECT_EQ(ds->FieldByName("Name")->AsString(), "Aina");
        EXPECT_EQ(ds->FieldByName("Project")->AsString(), "P1");
        EXPECT_EQ(ds->Params().Find("PayYear")->AsInteger(), 2024) << key;
        for (const auto& c : cases) {
            const char* expected = column == 0 ? c.y2008 : column == 1 ? c.y2009 : c.y2016;
            if (QLatin1String(expected) == QLatin1String("-"))
                EXPECT_FALSE(ds->FindField(QLatin1String(c.field))) << key << " " << c.field;
            else
                EXPECT_EQ(Amount(ds, c.field), Currency::Parse(QString::fromLatin1(expected)).ToString()) << key << " " << c.field;
        }
    }
}

// The fields of each layout in definition order: six key and employee
// fields, then 42, 51 and 47 amounts; 2012 is 2009 field for field.
TEST_F(PaySheetLayouts, FieldsInDefinitionOrder)
{
    const auto amounts = [](const IMemDataSetPtr& ds) {
        QStringList out;
        for (const auto& f : ds->FieldDefs())
            if (f.DataType == TFieldType::Decimal)
                out << f.Name;
        return out;
    };
    const auto s2008 = Sheet("Payroll.PaySheet.2008.DI", 31, "E001");
    const auto s2009 = Sheet("Payroll.PaySheet.2009.DI", 31, "E001");
    const auto s2012 = Sheet("Payroll.PaySheet.2012.DI", 31, "E001");
    const auto s2016 = Sheet("Payroll.PaySheet.2016.DI", 31, "E001");
    EXPECT_EQ(s2009->FieldNames().mid(0, 6), (QStringList { "PRKey", "Employee", "Name", "Project", "Job", "Task" }));
    EXPECT_EQ(amounts(s2008).join(','),
        "WA,AL,OT,CO,CL,PL,DT,BO,BorneAllowance,AA,OtherPay,LO,DE,TP,UL,AD,GP,GD,AJ,GN,NP,EE,EW,EB,ED,ER,SE,SR,PC,PB,PD,WF,BF,DF,WS,WP,TotalPCB,"
        "RE_EPF,IE,IR,WI,WH");
    EXPECT_EQ(amounts(s2009).join(','),
        "WA,AL,OT,CO,CL,PL,DT,BO,CP,BorneAllowance,AA,OtherPay,LO,DE,TP,UL,AD,TB,TD,GP,GD,AJ,GN,NP,EE,EW,EA,EB,ED,ER,SE,SR,TotalPCB,PC,PA,PB,PD,"
        "WF,AF,WS,WP,AP,RE_EPF,ZA,TX,XC,RC,IE,IR,WI,WH");
    EXPECT_EQ(amounts(s2016).join(','),
        "WA,AL,OT,CO,CL,PL,DT,BO,CP,BorneAllowance,AA,OtherPay,LO,DE,TP,UL,AD,TB,TD,GP,GD,AJ,GN,NP,EE,EW,EA,ER,SE,SR,TotalPCB,PC,PA,WF,AF,WS,WP,AP,"
        "RE_EPF,ZA,TX,XC,RC,IE,IR,WI,WH");
    EXPECT_EQ(amounts(s2008).size(), 42);
    EXPECT_EQ(amounts(s2009).size(), 51);
    EXPECT_EQ(amounts(s2016).size(), 47);
    EXPECT_EQ(s2012->FieldNames(), s2009->FieldNames());
    EXPECT_EQ(Tree(s2012), Tree(s2009));
}

// The groups and details of each tree, in order.
TEST_F(PaySheetLayouts, TreesByLayout)
{
    const QStringList common1 { "D_Group1/D_Wages", "D_Group1/D_Allowance", "D_Group1/D_Overtime", "D_Group1/D_Commission", "D_Group1/D_Claim",
        "D_Group1/D_PaidLeave", "D_Group1/D_Director", "D_Group1/D_Bonus" };
    QStringList y2008 = common1;
    y2008 << "D_Group1/D_BorneAllowance" << "D_Group2/D_Loan" << "D_Group2/D_Deduction" << "D_Group2/D_UnpaidLeave" << "D_Group2/D_CP38"
          << "D_Contrib/D_EE" << "D_Contrib/D_ER" << "D_Contrib/D_SE" << "D_Contrib/D_SR" << "D_Contrib/D_PC" << "D_Info1/D_EmpInfo"
          << "D_Info1/D_FixedAL" << "D_Info1/D_FixedDE" << "D_Info2/D_ProcessInfo" << "D_Info2/D_PT_Info" << "D_Info2/D_PT_Info_Child"
          << "D_Info3/D_ToDateContrib";
    QStringList y2009 = common1;
    y2009 << "D_Group1/D_AdvancePaid" << "D_Group1/D_Compensation" << "D_Group1/D_BorneAllowance" << "D_Group2/D_Loan" << "D_Group2/D_Deduction"
          << "D_Group2/D_UnpaidLeave" << "D_Group2/D_CP38" << "D_Group2/D_AdvanceDeduct" << "D_Group2/D_TaxBenefit" << "D_Group2/D_TaxDeduction"
          << "D_Contrib/D_EE" << "D_Contrib/D_ER" << "D_Contrib/D_SE" << "D_Contrib/D_SR" << "D_Contrib/D_PC" << "D_Info1/D_EmpInfo"
          << "D_Info1/D_FixedAL" << "D_Info1/D_FixedDE" << "D_Info1/D_FixedTB" << "D_Info2/D_ProcessInfo" << "D_Info2/D_PT_Info"
          << "D_Info2/D_PT_Info_Child" << "D_Info3/D_ToDateContrib" << "D_Info3/D_ToDate_Allowance_TaxCode" << "D_Info3/D_ToDate_Remuneration"
          << "D_Info4/D_YTD_Tax" << "D_Info4/D_YTD_Tax_Deduction" << "D_Info4/D_YTD_Opening_Balance" << "D_Info4/D_YTD_Allowance_TaxCode";
    QStringList y2016 = y2009;
    y2016.insert(y2016.indexOf("D_Info3/D_ToDate_Remuneration"), "D_Info3/D_ToDate_AutoTrans_TaxDeduction");
    EXPECT_EQ(Tree(Sheet("Payroll.PaySheet.2008.DI", 31, "E001")), y2008);
    EXPECT_EQ(Tree(Sheet("Payroll.PaySheet.2009.DI", 31, "E001")), y2009);
    EXPECT_EQ(Tree(Sheet("Payroll.PaySheet.2016.DI", 31, "E001")), y2016);
    EXPECT_EQ(y2008.size(), 25);
    EXPECT_EQ(y2009.size(), 37);
}

// The details under the master hold the rows of the sheet's run and
// employee only.
TEST_F(PaySheetLayouts, DetailsHoldTheSheetsRows)
{
    const auto ds = Sheet("Payroll.PaySheet.2009.DI", 31, "E001");
    const auto group1 = ds->Detail("D_Group1");
    ASSERT_EQ(group1->RecordCount(), 1);
    EXPECT_EQ(group1->FieldByName("Employee")->AsString(), "E001");
    const auto allowances = group1->Detail("D_Allowance");
    ASSERT_EQ(allowances->RecordCount(), 1); // the general one
    EXPECT_EQ(allowances->FieldByName("Amount")->AsCurrency(), 10_cur);
    EXPECT_EQ(group1->Detail("D_BorneAllowance")->RecordCount(), 2);
    EXPECT_EQ(group1->Detail("D_Wages")->RecordCount(), 0); // no PT_WA rows seeded
    const auto info2 = ds->Detail("D_Info2");
    EXPECT_EQ(info2->Detail("D_ProcessInfo")->RecordCount(), 1);
    EXPECT_EQ(info2->Detail("D_ProcessInfo")->FieldByName("PayMonth")->AsInteger(), 3);
}

// Bonus and director-fee payments of 2009 with the EPF and PCB of each
// (signed positive); a payment with neither keeps both empty. The 2016
// payments carry neither column. O'NEIL's quote reaches every statement
// bound.
TEST_F(PaySheetLayouts, BonusAndDirectorContributionsByPayment)
{
    const auto ds = Sheet("Payroll.PaySheet.2009.DI", 31, "O'NEIL");
    EXPECT_EQ(Amount(ds, "BO"), (3000_cur).ToString());
    EXPECT_EQ(Amount(ds, "EB"), (160_cur).ToString());
    EXPECT_EQ(Amount(ds, "TotalPCB"), (165_cur).ToString());
    const auto group1 = ds->Detail("D_Group1");
    const struct {
        const char* detail;
        int64_t key;
        const char* epf;
        const char* pcb;
    } cases[] = {
        { "D_Bonus", 501, "50", "0" },
        { "D_Bonus", 502, "110", "45" },
        { "D_Bonus", 503, "null", "null" },
        { "D_Director", 601, "0", "120" }, // E002's ED row of the same key is not his
    };
    for (const auto& c : cases) {
        const auto rows = group1->Detail(QLatin1String(c.detail));
        ASSERT_TRUE(rows->Locate("TransKey", { TVariant(c.key) })) << c.key;
        const auto text = [](const char* t) { return QLatin1String(t) == QLatin1String("null") ? QStringLiteral("null") : Currency::Parse(QString::fromLatin1(t)).ToString(); };
        EXPECT_EQ(Amount(rows, "EPFAmount"), text(c.epf)) << c.key;
        EXPECT_EQ(Amount(rows, "PCBAmount"), text(c.pcb)) << c.key;
    }
    EXPECT_EQ(group1->Detail("D_Bonus")->RecordCount(), 3);

    const auto y2016 = Sheet("Payroll.PaySheet.2016.DI", 31, "O'NEIL")->Detail("D_Group1");
    for (const char* detail : { "D_Bonus", "D_Director" }) {
        EXPECT_FALSE(y2016->Detail(QLatin1String(detail))->FindField("EPFAmount")) << detail;
        EXPECT_FALSE(y2016->Detail(QLatin1String(detail))->FindField("PCBAmount")) << detail;
    }
    EXPECT_EQ(y2016->Detail("D_Bonus")->RecordCount(), 3);
    // 2008 adds the PCB of each payment only.
    const auto y2008 = Sheet("Payroll.PaySheet.2008.DI", 31, "O'NEIL")->Detail("D_Group1");
    EXPECT_FALSE(y2008->Detail("D_Bonus")->FindField("EPFAmount"));
    EXPECT_TRUE(y2008->Detail("D_Bonus")->FindField("PCBAmount"));
}

// Always one master row: an employee with rows but no HR_EMP row sums
// none of his item types (the allowance column still takes his PT_AL
// amounts); a run that does not exist gives pay year 0.
TEST_F(PaySheetLayouts, OneRowWhateverTheRequestMatches)
{
    const struct {
        int64_t run;
        const char* employee;
        int payYear;
        const char* allowance;
    } cases[] = { { 31, "GHOST", 2024, "12" }, { 99, "E001", 0, "0" }, { 31, "NOBODY", 2024, "0" } };
    for (const auto& c : cases)
        for (const char* key : { "Payroll.PaySheet.2008.DI", "Payroll.PaySheet.2009.DI", "Payroll.PaySheet.2016.DI" }) {
            const auto ds = Sheet(key, c.run, c.employee);
            ASSERT_EQ(ds->RecordCount(), 1) << key << " " << c.employee;
            EXPECT_EQ(ds->FieldByName("Employee")->AsString(), QString::fromLatin1(c.employee));
            EXPECT_EQ(ds->FieldByName("PRKey")->AsInt64(), c.run);
            EXPECT_TRUE(ds->FieldByName("Name")->AsString().isEmpty());
            EXPECT_EQ(Amount(ds, "WA"), Currency().ToString()) << key << " " << c.employee;
            EXPECT_EQ(Amount(ds, "TotalPCB"), Currency().ToString());
            EXPECT_EQ(Amount(ds, "AL"), Currency::Parse(QString::fromLatin1(c.allowance)).ToString()) << key << " " << c.employee;
            EXPECT_EQ(ds->Params().Find("PayYear")->AsInteger(), c.payYear) << key;
        }
}

} // namespace
