// A new company's pay items as a clerk enters them: each kind made through
// its pending binding, for an employee of the default contribution group
// and on the default codes, carries the contribution bits of its kind's
// default code (a new item's, but the default allowance's and deduction's),
// and the month-end run of March 2024 pays and taxes it by them.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.Items.h"

namespace {

TDateTime DefaultsDay(int day) { return TDateTime::EncodeDate(2024, 3, day); }

struct TDefaultKind {
    const char* Kind;   // the binding's kind ("Payroll.Trans.<Kind>.Pending.OPF")
    const char* PIType; // its rows in PT_TRANS
    // EPF 1, SOCSO 2, PCB 4, EA 8, HRDF 16, OT 32, PCB additional 64, EIS 128.
    int Bits;
    const char* Checks;
};

void PrintTo(const TDefaultKind& k, std::ostream* os) { *os << k.Kind; }

const TDefaultKind kDefaultKinds[] = {
    { "Wages", "WA", 191, "every base but the additional PCB: the overtime base too" },
    { "Allowance", "AL", 159, "the default allowance: as wages, outside the overtime base" },
    { "Deduction", "DE", 159, "the default deduction: every base but the overtime one, the HRDF levy too" },
    { "Overtime", "OT", 142, "no EPF on overtime, nor the overtime base or the levy" },
    { "Commission", "CO", 203, "additional PCB in place of the normal, no overtime base or levy" },
    { "Bonus", "BO", 73, "additional remuneration: additional PCB, EPF, the EA form" },
    { "Director", "DT", 72, "additional remuneration without EPF: additional PCB, the EA form" },
    { "PaidLeave", "PL", 159, "as wages, outside the overtime base" },
    { "UnpaidLeave", "UL", 159, "as wages, outside the overtime base" },
};

class NewCompanyItemDefaults : public ::testing::TestWithParam<TDefaultKind> {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        Broker = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, "ADMIN"));
    }
    static void TearDownTestSuite()
    {
        Broker.reset();
        delete Company;
        Company = nullptr;
    }
    // An employee of the default group, codes and wages type, over 60 (so
    // he pays no EPF of his own and his tax needs no EPF relief).
    static void AddEmployee(const QString& code, Currency wages)
    {
        TPayrollSeed::TEmployee e;
        e.Code = code;
        e.Wages = wages;
        e.DOB = TDateTime::EncodeDate(1962, 4, 1);
        Company->Employee(e);
    }
    // A pending item of the kind for the employee on 10 March 2024, its new
    // row's defaults kept but for the amount's figures; answers its switches
    // before the save.
    static QString AddPending(const char* kind, const QString& employee, const TVariant& amount)
    {
        const IBOBindingPtr binding
            = TBOBinding::New(TPersistenceClass::Multi, Broker, QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set("DateFrom", TVariant(DefaultsDay(1)));
        binding->Params().Set("DateTo", TVariant(DefaultsDay(31)));
        const IBOPtr row = binding->Append();
        const auto item = IntfCast<IBO_PayrollItem>(row);
        item->SetPostDate(DefaultsDay(10));
        item->SetTransDate(DefaultsDay(10));
        item->SetEmployee(employee);
        const QString k = QLatin1String(kind);
        if (k == u"Overtime")
            row->SetFieldValue("WorkUnit", amount);
        else if (k == u"Allowance" || k == u"Deduction" || k == u"Commission")
            row->SetFieldValue("Rate", amount);
        else if (k != u"Wages")
            item->SetAmount(amount.AsCurrency());
        QString switches;
        for (const char* s : { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" })
            switches += row->GetFieldValue(s).AsBoolean() ? u'1' : u'0';
        binding->Save();
        return switches;
    }
    static QString Switches(int bits)
    {
        QString out;
        for (int bit : { 1, 2, 4, 64, 8, 16, 32, 128 })
            out += (bits & bit) ? u'1' : u'0';
        return out;
    }
    static IDBConnectionPtr Db() { return Company->Db; }

    static inline TPayrollSeed* Company = nullptr;
    static inline IDataSnapBrokerPtr Broker;
};

// Each kind's new item, and the row the run writes of it.
TEST_P(NewCompanyItemDefaults, AKindsNewItemCountsForWhatANewItemOfItsKindDoes)
{
    const TDefaultKind& k = GetParam();
    const QString employee = QStringLiteral("K_%1").arg(QLatin1String(k.PIType));
    AddEmployee(employee, 3000_cur);
    EXPECT_EQ(AddPending(k.Kind, employee, QLatin1String(k.Kind) == u"Overtime" ? TVariant(TBcd(2)) : TVariant(TBcd(100))), Switches(k.Bits));
    TDirectRun run;
    run.Employees = { employee };
    const int64_t key = DirectRunPay(Db(), run);
    const IDSPtr rows = Db()->Open("SELECT COUNT(*), MIN(ContribAttr), MAX(ContribAttr), SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND "
                                   "Employee = ? AND PIType = ? AND TransKey IN (SELECT TransKey FROM PT_" + QLatin1String(k.PIType) + ")",
        { TVariant(key), TVariant(employee), TVariant(QString::fromLatin1(k.PIType)) });
    if (QLatin1String(k.Kind) == u"Wages") {
        // The pending wages stand beside the employee's own.
        EXPECT_GE(rows->Field(0)->AsInteger(), 1);
    } else {
        EXPECT_EQ(rows->Field(0)->AsInteger(), 1);
    }
    EXPECT_EQ(rows->Field(1)->AsInteger(), k.Bits);
    EXPECT_EQ(rows->Field(2)->AsInteger(), k.Bits);
    EXPECT_NE(rows->Field(3)->AsCurrency(), Currency());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewCompanyItemDefaults, ::testing::ValuesIn(kDefaultKinds));

// Wages of 5,200.00 and a pending bonus of 2,600.00 in March 2024, single,
// over 60 (no EPF of his own, so no EPF relief), worked by the computerised
// method of 2024 with n = 9 months left after March:
//   normal:  P = 5,200 + 5,200 x 9 - 9,000 = 43,000;
//            (43,000 - 35,000) x 6 % + 600 = 1,080.00 a year, / 10 = 108.00;
//   bonus:   P = 45,600; (45,600 - 35,000) x 6 % + 600 = 1,236.00;
//            1,236.00 - 108.00 x 10 = 156.00 of additional PCB.
// Taxed as normal pay the bonus would have raised the month's PCB to 359.00.
TEST_F(NewCompanyItemDefaults, APendingBonusIsTaxedAsAdditionalRemuneration)
{
    AddEmployee(QStringLiteral("E003"), 5200_cur);
    AddPending("Bonus", QStringLiteral("E003"), TVariant(2600_cur));
    TDirectRun run;
    run.Employees = { QStringLiteral("E003") };
    const int64_t key = DirectRunPay(Db(), run);
    const auto amount = [&](const char* piType) {
        const IDSPtr r = Db()->Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'E003' AND PIType = ?"),
            { TVariant(key), TVariant(QString::fromLatin1(piType)) });
        return r->Field(0)->AsCurrency();
    };
    EXPECT_EQ(amount("BO"), 2600_cur);
    EXPECT_EQ(amount("PC").Abs(), 108_cur);
    EXPECT_EQ(amount("PA").Abs(), 156_cur);
}

} // namespace
