// The pay-item kinds as a screen meets them: made by key through their
// pending and open bindings on a throwaway company, edited field by field and
// saved where the database has a say.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "Host.Names.h"
#include "Options.h"
#include "Payroll.DB.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Script.Resource.h"

namespace {

TDateTime Day(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

// Puts the process's options back as they were.
class TItemOptionsRestore {
public:
    TItemOptionsRestore() : FPrevious(TAppOptions::Current()) { TAppOptions::SetCurrent(TAppOptions::New()); }
    ~TItemOptionsRestore() { TAppOptions::SetCurrent(FPrevious); }

private:
    IAppOptionsPtr FPrevious;
};

class PayrollItemKindsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        TPayrollSeed& c = *Company;
        c.Contribution("G8", 0);
        c.Db->Execute("UPDATE PR_Contrib SET DT_Contrib = 7 WHERE Code = 'G8'");
        AddEmployee("E1");
        // Two rows of one code for the two halves of 2024; one without
        // dates; one with a start and no end, which never applies.
        c.Allowance("TRAVEL", 1, 1);
        c.Db->Execute("UPDATE PR_AL SET Rate = 55, Description = 'Travel' WHERE Code = 'TRAVEL'");
        AddEmployee("E2");
        c.FixedAllowance("E2", "TRAVEL", 100_cur, 1, Day(2024, 1, 1), Day(2024, 6, 30));
        c.FixedAllowance("E2", "TRAVEL", 200_cur, 3, Day(2024, 7, 1), Day(2024, 12, 31));
        AddEmployee("E3");
        c.FixedAllowance("E3", "TRAVEL", 70_cur, 1);
        AddEmployee("E4");
        c.FixedAllowance("E4", "TRAVEL", 90_cur, 1, Day(2024, 1, 1));
        // A bonus employee paid 2,600 with fixed allowances of 800 and 500 and
        // the default bonus-wages script a new employee gets.
        AddEmployee("B1", 2600_cur);
        c.FixedAllowance("B1", "TRAVEL", 800_cur, 1);
        c.FixedAllowance("B1", "TRAVEL", 500_cur, 1);
        c.Db->Execute("UPDATE HR_EMP SET BonusWages = ? WHERE Code = 'B1'", { QString::fromLatin1(TPayrollDB::NewEmployeeBonusWagesScript) });
        Broker = TDataSnapBroker::New(c.Db, TDataSnapSession::Open(c.Db, "ADMIN"));
    }
    // An employee of the group G8 (8 working hours a day).
    static void AddEmployee(const char* code, Currency wages = 3000_cur, const char* marital = "S")
    {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(code);
        e.Wages = wages;
        e.MaritalStatus = QLatin1String(marital);
        e.Contrib = QStringLiteral("G8");
        Company->Employee(e);
    }
    static void TearDownTestSuite()
    {
        Broker.reset();
        delete Company;
        Company = nullptr;
    }

    // A pending kind's binding over 2020 to 2025 with a new item appended.
    IBOPtr NewPending(const char* kind)
    {
        FBinding = TBOBinding::New(TPersistenceClass::Multi, Broker, QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        if (!FBinding)
            throw EUserError(QStringLiteral("no binding for %1").arg(QLatin1String(kind)));
        FBinding->Params().Set("DateFrom", TVariant(Day(2020, 1, 1)));
        FBinding->Params().Set("DateTo", TVariant(Day(2025, 12, 31)));
        return FBinding->Append();
    }
    static QString Row(const QString& sql)
    {
        QStringList out;
        auto r = Company->Db->Open(sql);
        for (int i = 0; !r->Eof() && i < r->FieldCount(); ++i)
            out << r->Field(i)->AsString();
        return out.join(u',');
    }
    static QString Switches(const IBOPtr& bo)
    {
        QString out;
        for (const char* s : { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" })
            out += bo->GetFieldValue(s).AsBoolean() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

    static inline TPayrollSeed* Company = nullptr;
    static inline IDataSnapBrokerPtr Broker;
    IBOBindingPtr FBinding;
};

TEST_F(PayrollItemKindsTest, EveryItemKeyMakesItsKindFromThePackage)
{
    auto rows = TMemDataSet::New("Main");
    TFieldDef code;
    code.Name = "Code";
    code.DataType = TFieldType::String;
    code.Size = 20;
    rows->AddField(code);
    auto store = TDataStore::New(rows);
    for (const auto& key : PayrollItemBONames())
        EXPECT_TRUE(Supports<IBO_PayrollItem>(TBOFactory::New(key, store))) << key.toStdString();
    const struct {
        const char* Key;
        bool (*Is)(const IBOPtr&);
    } kinds[] = {
        { "Payroll.Trans.Wages.BO", [](const IBOPtr& b) { return Supports<IBO_Wages>(b) != nullptr; } },
        { "Payroll.Trans.Allowance.Pending.BO", [](const IBOPtr& b) { return Supports<IBO_Allowance>(b) != nullptr; } },
        { "Payroll.Trans.Allowance.Open.BO", [](const IBOPtr& b) { return Supports<IBO_Allowance>(b) != nullptr; } },
        { "Payroll.Trans.Commission.BO", [](const IBOPtr& b) { return Supports<IBO_Commission>(b) != nullptr; } },
        { "Payroll.Trans.Deduction.BO", [](const IBOPtr& b) { return Supports<IBO_Deduction>(b) != nullptr; } },
        { "Payroll.Trans.Claim.BO", [](const IBOPtr& b) { return Supports<IBO_Claim>(b) && !Supports<IBO_PayrollItem_Contrib_MY>(b); } },
        { "Payroll.Trans.Director.BO", [](const IBOPtr& b) { return Supports<IBO_Director>(b) != nullptr; } },
        { "Payroll.Trans.Bonus.BO", [](const IBOPtr& b) { return Supports<IBO_Bonus>(b) != nullptr; } },
        { "Payroll.Trans.AdvancePaid.BO", [](const IBOPtr& b) { return Supports<IBO_AdvancePaid>(b) != nullptr; } },
        { "Payroll.Trans.AdvanceDeduct.BO", [](const IBOPtr& b) { return Supports<IBO_AdvanceDeduct>(b) != nullptr; } },
        { "Payroll.Trans.Loan.BO", [](const IBOPtr& b) { return Supports<IBO_Loan>(b) != nullptr; } },
        { "Payroll.Trans.CP38.BO", [](const IBOPtr& b) { return Supports<IBO_CP38>(b) && !Supports<IBO_PayrollItem_Contrib_MY>(b); } },
        { "Payroll.Trans.Compensation.BO", [](const IBOPtr& b) { return Supports<IBO_Compensation>(b) && !Supports<IBO_PayrollItem_Contrib_MY>(b); } },
        { "Payroll.Trans.TaxBenefit.Pending.BO", [](const IBOPtr& b) { return Supports<IBO_Tax_Benefit>(b) && !Supports<IBO_PSD_Tax_Benefit>(b); } },
        { "Payroll.Trans.TaxBenefit.Open.BO", [](const IBOPtr& b) { return Supports<IBO_Tax_Benefit>(b) && !Supports<IBO_PSD_Tax_Benefit>(b); } },
        { "Payroll.Trans.TaxDeduction.Pending.BO", [](const IBOPtr& b) { return Supports<IBO_Tax_Deduction>(b) && !Supports<IBO_PSD_Tax_Deduction>(b); } },
        { "Payroll.Trans.TaxDeduction.Open.BO", [](const IBOPtr& b) { return Supports<IBO_Tax_Deduction>(b) && !Supports<IBO_PSD_Tax_Deduction>(b); } },
    };
    ASSERT_EQ(std::size(kinds), PayrollItemBONames().size());
    for (const auto& k : kinds)
        EXPECT_TRUE(k.Is(TBOFactory::New(QLatin1String(k.Key), store))) << k.Key;
}

// A new wages item is one unit at rate 0 of the default code, with that
// code's description and switches; the employee gives the rate, the quantity
// the amount and the minutes, and the item saves as shown.
TEST_F(PayrollItemKindsTest, AWagesItemTakesTheEmployeesWagesAndSaves)
{
    auto bo = NewPending("Wages");
    auto wages = IntfCast<IBO_Wages>(bo);
    EXPECT_EQ(wages->GetWorkUnit(), TBcd(1));
    EXPECT_EQ(wages->GetRate(), TBcd(0));
    EXPECT_EQ(wages->GetAmount(), Currency());
    EXPECT_FALSE(wages->GetAutoPost());
    EXPECT_EQ(wages->GetPayrollCode(), "----");
    EXPECT_EQ(wages->GetDescription(), "Default Wages");
    EXPECT_EQ(Switches(bo), "11101111");

    wages->SetEmployee("E1");
    EXPECT_EQ(wages->GetRate(), TBcd(3000));
    EXPECT_EQ(wages->GetAmount(), 3000_cur);
    wages->SetWorkUnit(TBcd::Parse(u"0.5"));
    EXPECT_EQ(wages->GetAmount(), 1500_cur);
    EXPECT_EQ(wages->GetTimeInMinute(), TBcd(240));
    wages->SetTimeInMinute(TBcd(960));
    EXPECT_EQ(wages->GetWorkUnit(), TBcd(2));
    EXPECT_EQ(wages->GetAmount(), 6000_cur);
    wages->SetPostDate(Day(2024, 3, 31));
    FBinding->Save();
    EXPECT_EQ(Row("SELECT Employee, Code, WorkUnit, TimeInMinute, Rate, Amount, AutoPost FROM PT_WA"),
        "E1,----,2,960,3000,6000,0");

    // An employee without a record leaves the code and pays nothing.
    auto other = IntfCast<IBO_Wages>(NewPending("Wages"));
    other->SetPayrollCode("----");
    other->SetEmployee("NOBODY");
    EXPECT_EQ(other->GetPayrollCode(), "----");
    EXPECT_EQ(other->GetRate(), TBcd(0));
    EXPECT_EQ(other->GetAmount(), Currency());
}

// Quantity times rate, exactly, rounded once to the sen, half away from zero.
TEST_F(PayrollItemKindsTest, TheAmountIsTheQuantityTimesTheRateToTheSen)
{
    TItemOptionsRestore options;
    TAppOptions::Current()->SetRoundingPrecision("Rate.RoundingPrecision", -4);
    const struct {
        const char* Kind;
        const char* WorkUnit;
        const char* Rate;
        Currency Amount;
    } cases[] = {
        { "Wages", "0.333", "10.50", 3.50_cur },
        { "Allowance", "2.5", "24.75", 61.88_cur },
        { "Commission", "3", "57.6899", 173.07_cur },
        { "Deduction", "0.125", "0.04", 0.01_cur },
        { "Deduction", "-0.125", "0.04", -0.01_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 x %3").arg(QLatin1String(c.Kind), QLatin1String(c.WorkUnit), QLatin1String(c.Rate)).toStdString());
        auto bo = NewPending(c.Kind);
        bo->SetFieldValue("WorkUnit", TVariant(TBcd::Parse(QString::fromLatin1(c.WorkUnit))));
        bo->SetFieldValue("Rate", TVariant(TBcd::Parse(QString::fromLatin1(c.Rate))));
        EXPECT_EQ(bo->GetFieldValue("Amount").AsCurrency(), c.Amount);
    }
}

// The employee's fixed allowance of the code that applies on the post date
// (ends included), else the master code: a row with a start and no end never
// applies. Each case in an object of its own, then all as rows of one list
// (as a posting appends them), which keeps what it has read: each row still
// takes the row of its own employee and date.
TEST_F(PayrollItemKindsTest, AnAllowanceTakesTheFixedRowOfItsPostDateElseTheMaster)
{
    const struct {
        const char* Employee;
        TDateTime Post;
        int Rate;
        const char* Switches;
    } cases[] = {
        { "E2", Day(2024, 8, 15), 200, "11000000" },
        { "E2", Day(2024, 7, 1), 200, "11000000" },
        { "E2", Day(2024, 6, 30), 100, "10000000" },
        { "E2", Day(2025, 1, 1), 55, "10000000" },
        { "E3", Day(2030, 5, 5), 70, "10000000" },
        { "E4", Day(2024, 8, 15), 55, "10000000" },
        { "E1", Day(2024, 8, 15), 55, "10000000" },
    };
    for (const bool oneList : { false, true }) {
        IBOPtr list;
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2%3").arg(QLatin1String(c.Employee), c.Post.ToString(), oneList ? " in one list" : "").toStdString());
            const IBOPtr bo = oneList && list ? FBinding->Append() : NewPending("Allowance");
            if (oneList)
                list = bo;
            auto al = IntfCast<IBO_Allowance>(bo);
            al->SetEmployee(c.Employee);
            al->SetPostDate(c.Post);
            al->SetPayrollCode("TRAVEL");
            EXPECT_EQ(al->GetRate(), TBcd(c.Rate));
            EXPECT_EQ(al->GetAmount(), Currency::FromUnits(c.Rate));
            EXPECT_EQ(al->GetDescription(), c.Rate == 55 ? "Travel" : "TRAVEL");
            EXPECT_EQ(al->GetAllowanceType(), 1);
            EXPECT_EQ(Switches(al), c.Switches);
        }
    }
}

// A zakat deduction counts as income and for no statutory base; the
// commission code gives its rate and its switches: a new company's
// commission is additional remuneration (PA, not PCB), so that it bears the
// additional PCB and, where a run keeps them apart, the additional EPF.
TEST_F(PayrollItemKindsTest, DeductionTypeAndCommissionRate)
{
    // On the default deduction: every base but the overtime one.
    auto de = IntfCast<IBO_Deduction>(NewPending("Deduction"));
    EXPECT_EQ(Switches(de), "11101101");
    de->SetDeductionType(2);
    EXPECT_EQ(de->GetDeductionAttr(), 1);
    EXPECT_EQ(Switches(de), "00000000");
    de->SetDeductionType(1);
    EXPECT_EQ(de->GetDeductionAttr(), 0);

    Company->Db->Execute("UPDATE PR_CO SET Rate = 12.5 WHERE Code = '----'");
    auto co = IntfCast<IBO_Commission>(NewPending("Commission"));
    EXPECT_EQ(Switches(co), "11011001");
    EXPECT_EQ(co->GetRate(), TBcd::Parse(u"12.5"));
    EXPECT_EQ(co->GetAmount(), 12.50_cur);
    EXPECT_EQ(co->GetTimeInMinute(), TBcd(60));
    Company->Db->Execute("UPDATE PR_CO SET Rate = 0 WHERE Code = '----'");
}

// A bonus belongs to its post date's year and pays its wages base times its
// rate; the employee gives its switches (the group's bonus set), category,
// EPF rate code and base, and a new post date refreshes them.
TEST_F(PayrollItemKindsTest, ABonusFollowsItsPostDatesYearAndTheEmployee)
{
    auto bonus = IntfCast<IBO_Bonus>(NewPending("Bonus"));
    bonus->SetPostDate(Day(2023, 12, 31));
    EXPECT_EQ(bonus->GetPayYear(), 2023);
    EXPECT_FALSE(bonus->GetArrear());
    EXPECT_EQ(bonus->GetRate(), TBcd(1));

    bonus->SetEmployee("B1");
    // The group's bonus set (EPF, PCB, EA and additional PCB): PA wins over
    // PCB, the two excluding each other.
    EXPECT_EQ(Switches(bonus), "10011000");
    EXPECT_EQ(bonus->GetTaxCategory(), "C1");
    EXPECT_EQ(bonus->GetEE_EPFRate(), TEPFRateProvider::EmployeeRate(2023, 12, "A", false));
    EXPECT_EQ(bonus->GetWages(), 3900_cur);
    EXPECT_EQ(bonus->GetAmount(), 3900_cur);

    bonus->SetPostDate(Day(2024, 1, 2));
    EXPECT_EQ(bonus->GetPayYear(), 2024);
    EXPECT_EQ(bonus->GetEE_EPFRate(), TEPFRateProvider::EmployeeRate(2024, 1, "A", false));
    bonus->SetRate(TBcd::Parse(u"0.5"));
    EXPECT_EQ(bonus->GetAmount(), 1950_cur);
    FBinding->Save();
    EXPECT_EQ(Row("SELECT Employee, PayYear, Arrear, TaxCategory, Wages, Rate, Amount FROM PT_BO"), "B1,2024,0,C1,3900,0.5,1950");

    // An amount typed that the wages and rate do not make: the rate becomes
    // what the amount is of the wages, to eight places, which give the amount
    // back to the sen; the wages, the base of the bonus's PCB, stay.
    // 1,000 / 3,900 = 0.256410256.. -> 0.25641026 (x 3,900 = 1,000.000014);
    // 1,234.56 / 3,900 = 0.316553846.. -> 0.31655385 (x 3,900 = 1,234.560015).
    for (const auto& [typed, rate] : { std::pair { 1000_cur, "0.25641026" }, std::pair { 1234.56_cur, "0.31655385" } }) {
        bonus->SetAmount(typed);
        EXPECT_EQ(bonus->GetAmount(), typed);
        EXPECT_EQ(bonus->GetWages(), 3900_cur);
        EXPECT_EQ(bonus->GetRate(), TBcd::Parse(QString::fromLatin1(rate)));
    }
    FBinding->Save();
    EXPECT_EQ(Row("SELECT Wages, Rate, Amount FROM PT_BO"), "3900,0.31655385,1234.56");
    // The rate typed again makes the amount again.
    bonus->SetRate(TBcd(1));
    EXPECT_EQ(bonus->GetAmount(), 3900_cur);
}

// A payment of an earlier pay year takes the EPF rate of that year's December;
// one of its own year that of its post date's month.
TEST_F(PayrollItemKindsTest, AnEarlierPayYearTakesTheRateOfItsDecember)
{
    ASSERT_NE(TEPFRateProvider::EmployeeRate(2020, 12, "A", false), TEPFRateProvider::EmployeeRate(2020, 3, "A", false))
        << "the case needs a year whose statutory rate changed";
    auto bonus = IntfCast<IBO_Bonus>(NewPending("Bonus"));
    bonus->SetEmployee("B1");
    bonus->SetPostDate(Day(2021, 1, 15));
    bonus->SetPayYear(2020);
    EXPECT_EQ(bonus->GetEE_EPFRate(), TEPFRateProvider::EmployeeRate(2020, 12, "A", false));
    bonus->SetPostDate(Day(2020, 3, 15));
    EXPECT_EQ(bonus->GetPayYear(), 2020);
    EXPECT_EQ(bonus->GetEE_EPFRate(), TEPFRateProvider::EmployeeRate(2020, 3, "A", false));
}

// Turning PCB off clears a fee's PCB amount where its rows keep one; the
// group's director set gives the fee's switches; an unknown employee gets
// none.
TEST_F(PayrollItemKindsTest, ADirectorFeeTakesItsGroupsSwitches)
{
    auto fee = IntfCast<IBO_Director>(NewPending("Director"));
    fee->SetEmployee("E1");
    EXPECT_EQ(Switches(fee), "11100000");
    fee->SetPCB(false);
    EXPECT_FALSE(fee->GetPCB());
    fee->SetEmployee("NOBODY");
    EXPECT_EQ(Switches(fee), "00000000");
}

// The category the employee's record holds stands; without one it is worked
// out from marital status, the spouse's work and the children. The wages
// base is what the employee's script makes of the wages (the "WA" row) and
// the fixed allowances that count (an "AL" row each, rate times units); no
// script, no base; a row without an employee is left alone.
TEST_F(PayrollItemKindsTest, TheRemunerationFiguresComeFromTheEmployee)
{
    TPayrollSeed& c = *Company;
    const QString rows = c.Script("Rows", QStringLiteral(
        "uses DB;\nvar s: String; t: Currency;\nbegin\n  s := '';\n  t := 0;\n  aRemunerationDS.First;\n  while not aRemunerationDS.Eof do begin\n"
        "    s := s + aRemunerationDS.FieldByName('PIType').AsString;\n    t := t + aRemunerationDS.FieldByName('Amount').AsCurrency;\n"
        "    aRemunerationDS.Next;\n  end;\n"
        "  if (s = 'WAALAL') and (t = aDefaultWages + aDefaultAllowance) then aWages := aDefaultAllowance else aWages := -1;\nend."), "PR_BO_WAGES");
    AddEmployee("R1", 1000_cur, "M");
    c.FixedAllowance("R1", "TRAVEL", 100_cur, 1);
    c.FixedAllowance("R1", "TRAVEL", 50_cur, 1);
    c.FixedAllowance("R1", "TRAVEL", 999_cur, 1, Day(2020, 1, 1), Day(2020, 12, 31));
    c.Db->Execute("UPDATE HR_EMP_AL SET WorkUnit = 2 WHERE Code = 'R1' AND Rate = 100");
    c.Db->Execute("UPDATE HR_EMP SET BonusWages = ?, TaxCategory = NULL, SpouseWorking = 1 WHERE Code = 'R1'", { rows });
    AddEmployee("R2");
    c.Db->Execute("UPDATE HR_EMP SET BonusWages = '  ', TaxCategory = NULL WHERE Code = 'R2'");

    auto bonus = IntfCast<IBO_Bonus>(NewPending("Bonus"));
    bonus->SetPostDate(Day(2024, 5, 1));
    bonus->SetPayYear(2024);
    EXPECT_TRUE(bonus->GetTaxCategory().isEmpty());
    EXPECT_EQ(bonus->GetWages(), Currency());

    bonus->SetEmployee("R1");
    EXPECT_EQ(bonus->GetTaxCategory(), "C3.K");
    EXPECT_EQ(bonus->GetWages(), 250_cur);
    // A category on the record stands, even where the single employee
    // without children would be worked out as "C1".
    c.Db->Execute("UPDATE HR_EMP SET TaxCategory = 'C2.KA1' WHERE Code = 'B1'");
    bonus->SetEmployee("B1");
    EXPECT_EQ(bonus->GetTaxCategory(), "C2.KA1");
    c.Db->Execute("UPDATE HR_EMP SET TaxCategory = 'C1' WHERE Code = 'B1'");
    bonus->SetEmployee("R2");
    EXPECT_EQ(bonus->GetTaxCategory(), "C1");
    EXPECT_EQ(bonus->GetWages(), Currency());
    EXPECT_EQ(bonus->GetAmount(), Currency());
}

// Claims, advances, loans and CP38 have no switches and no amount rule; a
// claim code gives the description only; advances carry their kind's sign.
TEST_F(PayrollItemKindsTest, KeyedAmountsStayAsKeyed)
{
    Company->Db->Execute("INSERT INTO PR_CL (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (900, 'MED', 'Medical', 0, 1, 0)");
    auto claim = IntfCast<IBO_Claim>(NewPending("Claim"));
    EXPECT_EQ(claim->GetPayrollCode(), "----");
    claim->SetAmount(123.45_cur);
    claim->SetPayrollCode("MED");
    EXPECT_EQ(claim->GetDescription(), "Medical");
    EXPECT_EQ(claim->GetAmount(), 123.45_cur);

    EXPECT_EQ(IntfCast<IBO_AdvancePaid>(NewPending("AdvancePaid"))->GetSign(), 1);
    EXPECT_EQ(IntfCast<IBO_AdvanceDeduct>(NewPending("AdvanceDeduct"))->GetSign(), -1);
    for (const char* kind : { "Loan", "CP38", "AdvancePaid" }) {
        SCOPED_TRACE(kind);
        auto item = IntfCast<IBO_PayrollItem>(NewPending(kind));
        item->SetAmount(88.88_cur);
        item->SetEmployee("E1");
        EXPECT_EQ(item->GetAmount(), 88.88_cur);
        EXPECT_EQ(item->GetProject(), "----");
    }
}

// The advance deduction saved with an advance payment follows the payment:
// a new value for any of its fields is refused as it is assigned, before any
// save; only its post date moves, and the move is saved.
TEST_F(PayrollItemKindsTest, AnAdvanceDeductionOfAPaymentTakesOnlyANewPostDate)
{
    auto paid = IntfCast<IBO_AdvancePaid>(NewPending("AdvancePaid"));
    paid->SetPostDate(Day(2024, 5, 8));
    paid->SetEmployee("E3");
    paid->SetAmount(300_cur);
    FBinding->Save();
    const int64_t group = paid->GetGroupNo();
    ASSERT_NE(group, 0);

    const auto deduction = [&] {
        FBinding = TBOBinding::New(TPersistenceClass::Multi, Broker, QStringLiteral("Payroll.Trans.AdvanceDeduct.Pending.OPF"));
        FBinding->Params().Set("DateFrom", TVariant(Day(2024, 1, 1)));
        FBinding->Params().Set("DateTo", TVariant(Day(2024, 12, 31)));
        const IBOPtr rows = FBinding->Load();
        auto* cursor = dynamic_cast<IDataStoreController*>(rows.get());
        for (cursor->First(); !cursor->Eof(); cursor->Next())
            if (rows->GetFieldValue("GroupNo").AsInt64() == group)
                return IntfCast<IBO_AdvanceDeduct>(rows);
        throw EUserError(QStringLiteral("no advance deduction of the group"));
    };
    const auto row = deduction();
    const std::pair<const char*, TVariant> refused[] = {
        { "EntryDate", TVariant(Day(2024, 6, 10)) }, { "TransDate", TVariant(Day(2024, 6, 10)) }, { "Employee", TVariant(QStringLiteral("E1")) },
        { "Project", TVariant(QStringLiteral("P1")) }, { "Job", TVariant(QStringLiteral("J1")) }, { "Task", TVariant(QStringLiteral("T1")) },
        { "Description", TVariant(QStringLiteral("D1")) }, { "Ref1", TVariant(QStringLiteral("R1")) }, { "Ref2", TVariant(QStringLiteral("R2")) },
        { "Amount", TVariant(-100_cur) }, { "GroupNo", TVariant(int64_t(0)) },
    };
    for (const auto& [field, value] : refused) {
        EXPECT_THROW(row->SetFieldValue(QLatin1String(field), value), Exception) << field;
        EXPECT_EQ(row->GetFieldValue("GroupNo").AsInt64(), group) << field;
    }
    row->SetPostDate(Day(2024, 6, 30));
    FBinding->Save();
    EXPECT_EQ(deduction()->GetPostDate(), Day(2024, 6, 30));
}

// An opened run's allowance shows its tax code by the run's pay year.
TEST_F(PayrollItemKindsTest, AnOpenAllowanceShowsItsTaxCodeByTheRunsYear)
{
    const int64_t run = Company->Db->NextValue("PT_PROCESS");
    Company->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, DateFrom, DateTo, CutOffDay, IsMonthEnd, Frequency, RowVer) "
                         "VALUES (?, ?, 2016, 6, ?, ?, 31, 1, '----', 1)",
        { run, Day(2016, 6, 30), Day(2016, 6, 1), Day(2016, 6, 30) });
    auto binding = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Trans.Allowance.OPF");
    binding->Params().Set("PRKey", TVariant(run));
    auto al = binding->Append();
    const auto list = TMY_Payroll_TaxItem::GetTaxAllowanceXML(2016);
    ASSERT_GT(list->Count(), 0);
    al->SetFieldValue("PostDate", TVariant(Day(2030, 1, 1)));
    al->SetFieldValue("TaxCode", TVariant(list->Get_Taxitem(0)->Get_Id()));
    EXPECT_EQ(al->GetDisplayText("TaxCode"), list->Get_Taxitem(0)->Get_Alias());
}

} // namespace
