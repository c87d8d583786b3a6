// The default codes a new record takes: the record each master marks as its
// default, found through the master's binding over the broker the new
// record came through.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "Host.Names.h"
#include "Payroll.BO.Default.h"
#include "Payroll.Seed.h"

namespace {

class PayrollDefaultCodeTest : public ::testing::Test {
protected:
    void SetUp() override { Broker = TDataSnapBroker::New(Company.Db, TDataSnapSession::Open(Company.Db, "ADMIN")); }
    IBOBindingPtr Binding(const QString& key)
    {
        auto b = TBOBinding::New(TPersistenceClass::Multi, Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    // A record being made, as a pay item's or an employee's row is: here a
    // new period of a new frequency, a detail whose broker is its master's.
    IBOPtr NewRecord()
    {
        FNew = Binding("Payroll.Frequency.OPF");
        IBOPtr frequency = FNew->Append();
        IBOPtr period = frequency->Find("FrequencyDetail");
        IntfCast<IDataStoreController>(period)->Append();
        return period;
    }

    TPayrollSeed Company;
    IDataSnapBrokerPtr Broker;
    IBOBindingPtr FNew;
};

struct TDefaultCase {
    const char* Binding;
    const char* Table;
    QString (*Function)(IBO&);
};

const TDefaultCase kDefaultCases[] = {
    { "Payroll.Frequency.OPF", "PR_FR", &TBO_Payroll_Default::NewFrequency },
    { "Payroll.Contribution.OPF", "PR_CONTRIB", &TBO_Payroll_Default::NewContribution },
    { "Payroll.Allowance.OPF", "PR_AL", &TBO_Payroll_Default::NewAllowance },
    { "Payroll.Claim.OPF", "PR_CL", &TBO_Payroll_Default::NewClaim },
    { "Payroll.Commission.OPF", "PR_CO", &TBO_Payroll_Default::NewCommission },
    { "Payroll.Deduction.OPF", "PR_DE", &TBO_Payroll_Default::NewDeduction },
    { "Payroll.Overtime.OPF", "PR_OT", &TBO_Payroll_Default::NewOvertime },
    { "Payroll.PaymentMethod.OPF", "PR_PM", &TBO_Payroll_Default::NewPaymentMethod },
    { "Payroll.Wages.OPF", "HR_WA", &TBO_Payroll_Default::NewWages },
};

// A new company's defaults are its "----" rows; a code saved as the default
// takes the mark from them and is what the next new record gets.
TEST_F(PayrollDefaultCodeTest, ANewRecordTakesTheDefaultCodeOfEachMaster)
{
    for (const auto& c : kDefaultCases) {
        SCOPED_TRACE(c.Binding);
        EXPECT_EQ(c.Function(*NewRecord()), "----");

        auto master = Binding(QString::fromLatin1(c.Binding));
        IBOPtr added = master->Append();
        added->SetFieldValue("Code", TVariant("NEWDEF"));
        added->SetFieldValue("Description", TVariant("Marked default"));
        added->SetFieldValue("IsDefault", TVariant(true));
        master->Save();
        EXPECT_EQ(Company.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IsDefault = 1").arg(QLatin1String(c.Table))), 1);
        EXPECT_EQ(c.Function(*NewRecord()), "NEWDEF");
    }
}

// A master that marks no default gives an empty code, and so does a record
// that came through no binding (no company to ask).
TEST_F(PayrollDefaultCodeTest, NoDefaultGivesAnEmptyCode)
{
    for (const auto& c : kDefaultCases) {
        SCOPED_TRACE(c.Binding);
        Company.Db->Execute(QStringLiteral("UPDATE %1 SET IsDefault = 0").arg(QLatin1String(c.Table)));
        EXPECT_EQ(c.Function(*NewRecord()), "");
    }
    Company.Db->Execute("UPDATE PR_AL SET IsDefault = 1 WHERE Code = '----'");
    auto rows = TMemDataSet::New("Main");
    rows->AddFields({ { "Code", TFieldType::String, 20 } });
    IBOPtr loose = TBOFactory::New("Payroll.Allowance.BO", TDataStore::New(rows));
    ASSERT_TRUE(loose);
    EXPECT_EQ(TBO_Payroll_Default::NewAllowance(*loose), "");
    EXPECT_EQ(BrokerOf(*NewRecord()), Broker);
}

} // namespace
