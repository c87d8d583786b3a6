// The payroll business objects as the program reaches them: made by key from
// their package, and loaded and saved through the bindings, client modules
// and server modules of the master data, over a company made like the
// program makes one.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "Host.Names.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.Trans.BO.MY2016.Intf.h"
#include "Payroll.Seed.h"

namespace {

class PayrollBOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    IBOBindingPtr Binding(const QString& key, TPersistenceClass cls = TPersistenceClass::Multi)
    {
        auto b = TBOBinding::New(cls, Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    QString Rows(const QString& sql)
    {
        QStringList out;
        for (auto r = Db->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    // Moves the binding's frequency to the code given.
    static void Locate(const IBOPtr& bo, const QString& code)
    {
        auto c = IntfCast<IDataStoreController>(bo);
        for (c->First(); !c->Eof(); c->Next())
            if (bo->GetFieldValue("Code").AsString() == code)
                return;
        throw EUserError("no frequency " + code);
    }
    // Appends frequency M of two periods (1-15 and 16 to the month's end).
    static IBO_PR_FrequencyPtr AppendHalfMonths(const IBOBindingPtr& binding)
    {
        auto fr = IntfCast<IBO_PR_Frequency>(binding->Append());
        fr->SetCode("M");
        fr->SetDescription("Half months");
        auto period = IntfCast<IBO_PR_Frequency_Detail>(fr->Find("FrequencyDetail"));
        auto rows = IntfCast<IDataStoreController>(period);
        for (int seq : { 1, 2 }) {
            rows->Append();
            period->SetSeq(seq);
            period->SetDayFrom(seq == 1 ? 1 : 16);
            period->SetDayTo(seq == 1 ? 15 : 99);
        }
        return fr;
    }
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

TEST_F(PayrollBOTest, EveryMasterKeyMakesItsClassFromThePackage)
{
    EXPECT_EQ(PayrollMasterBONames().size(), 12u);
    auto rows = TMemDataSet::New("Main");
    TFieldDef code;
    code.Name = "Code";
    code.DataType = TFieldType::String;
    code.Size = 20;
    rows->AddField(code);
    auto store = TDataStore::New(rows);
    for (const auto& key : PayrollMasterBONames()) {
        auto bo = TBOFactory::New(key.toLower(), store);
        ASSERT_TRUE(bo) << key.toStdString();
        // What the package made keeps it loaded while it lives.
        EXPECT_TRUE(Supports<IPackageControlled>(bo)->GetPackageController()) << key.toStdString();
    }
    EXPECT_TRUE(Supports<IBO_PR_Profile>(TBOFactory::New("Payroll.Profile.BO", store)));
    EXPECT_TRUE(Supports<IBO_System_Profile>(TBOFactory::New("Payroll.Profile.BO", store)));
    EXPECT_TRUE(Supports<IBO_PR_Frequency_Detail>(TBOFactory::New("PAYROLL.FREQUENCY.DETAIL.BO", store)));
    EXPECT_TRUE(Supports<IBO_PR_Contrib_MY>(TBOFactory::New("Payroll.Allowance.BO", store)));
    EXPECT_FALSE(Supports<IBO_PR_Contrib_MY>(TBOFactory::New("Payroll.Claim.BO", store)));
    // The binding of the acceptable dates names this object: without it the
    // ranges could not be opened through their binding at all.
    EXPECT_TRUE(Supports<IBO_System_AllowDate>(TBOFactory::New("System.AllowDate.BO", store)));
    EXPECT_EQ(TBOFactory::New("Payroll.NoSuch.BO", store), nullptr);
    EXPECT_TRUE(Supports<IBO_PS_2016Base>(TBOFactory::New("Payroll.PaySheet.2016.BO", store)));
}

// The program's table of pay-sheet keys names what the package registers:
// a key the table carries that the package does not serve would open no
// sheet at all.
TEST_F(PayrollBOTest, EveryPaySheetKeyOfTheProgramIsServedByThePackage)
{
    auto store = TDataStore::New(TMemDataSet::New("Main"));
    for (const auto& key : PayrollPaySheetBONames()) {
        EXPECT_TRUE(TBOFactory::IsRegistered(key)) << key.toStdString();
        EXPECT_TRUE(TBOFactory::New(key, store)) << key.toStdString();
    }
}

// A new frequency and its periods take their defaults; the periods'
// provisional keys are replaced by the keys the server gave, and every value
// reads back unchanged from a new load.
TEST_F(PayrollBOTest, AFrequencyWithItsPeriodsReadsBackAsSaved)
{
    auto binding = Binding("Payroll.Frequency.OPF");
    auto fr = IntfCast<IBO_PR_Frequency>(binding->Append());
    EXPECT_EQ(fr->GetAutoKey(), 0);
    EXPECT_TRUE(fr->GetIsActive());
    EXPECT_FALSE(fr->GetIsDefault());
    fr->SetCode("M");
    fr->SetDescription("Half months");

    auto period = IntfCast<IBO_PR_Frequency_Detail>(fr->Find("FrequencyDetail"));
    EXPECT_EQ(period->Find("Main"), fr);
    auto rows = IntfCast<IDataStoreController>(period);
    std::vector<int64_t> provisional;
    for (int seq : { 1, 2 }) {
        rows->Append();
        EXPECT_EQ(period->GetCode(), "M");
        EXPECT_TRUE(TAutoKey::IsProvisional(period->GetAutoKey()));
        provisional.push_back(period->GetAutoKey());
        EXPECT_EQ(period->GetDayFrom(), 1);
        EXPECT_TRUE(period->IsNull("DayTo"));
        EXPECT_TRUE(period->GetCalcEPF() && period->GetCalcSOCSO() && period->GetCalcPCB() && period->GetCalcEIS());
        EXPECT_TRUE(period->GetCalcAllowance() && period->GetCalcDeduction() && period->GetCalcTaxBenefit());
        EXPECT_EQ(period->GetUTDContrib(), 50_cur);
        period->SetSeq(seq);
        period->SetDayFrom(seq == 1 ? 1 : 16);
        period->SetDayTo(seq == 1 ? 15 : 99); // 99: to the month's end
        period->SetCalcEIS(seq == 2);
        period->SetUTDContrib(seq == 1 ? 0_cur : 100_cur);
    }
    EXPECT_NE(provisional[0], provisional[1]);
    binding->Save();
    EXPECT_EQ(Rows("SELECT Code, Seq, DayFrom, DayTo, CalcEIS, UTDContrib FROM "
                   "PR_FR_DTL WHERE Code = 'M' ORDER BY Seq"),
        "M,1,1,15,0,0;M,2,16,99,1,100");
    const QString keys = Rows("SELECT AutoKey FROM PR_FR_DTL WHERE Code = 'M' ORDER BY Seq");
    QStringList inBO;
    for (rows->First(); !rows->Eof(); rows->Next())
        inBO << QString::number(period->GetAutoKey());
    EXPECT_EQ(inBO.join(';'), keys);
    EXPECT_GT(fr->GetAutoKey(), 0);

    auto again = Binding("Payroll.Frequency.OPF");
    again->Params().Set("Code", TVariant("M"));
    auto loaded = IntfCast<IBO_PR_Frequency>(again->Load());
    Locate(loaded, "M");
    EXPECT_EQ(loaded->GetAutoKey(), fr->GetAutoKey());
    EXPECT_EQ(loaded->GetDescription(), "Half months");
    EXPECT_TRUE(loaded->GetIsActive());
    auto p = IntfCast<IBO_PR_Frequency_Detail>(loaded->Find("frequencydetail"));
    auto c = IntfCast<IDataStoreController>(p);
    QStringList read;
    for (c->First(); !c->Eof(); c->Next())
        read << QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                    .arg(p->GetAutoKey())
                    .arg(p->GetSeq())
                    .arg(p->GetDayFrom())
                    .arg(p->GetDayTo())
                    .arg(p->GetCalcEIS())
                    .arg(p->GetCalcEPF())
                    .arg(p->GetUTDContrib().ToString(2));
    EXPECT_EQ(read.join(';'), QStringLiteral("%1,1,1,15,0,1,0.00;%2,2,16,99,1,1,100.00").arg(keys.split(';')[0], keys.split(';')[1]));
}

// A period outside the month refuses the post and the save, naming the
// first bad period in row order (its first day before its last); nothing
// reaches the database, and the corrected frequency saves.
TEST_F(PayrollBOTest, PeriodsOutsideTheMonthAreRefusedBySequence)
{
    const struct {
        int From1, To1, From2, To2;
        const char* Message;
    } cases[] = {
        { 0, 15, 16, 99, "Seq 1: Day from must be between 1 and 31" },
        { 1, 32, 32, 99, "Seq 1: Day to must be between 1 and 31" },
        { 32, 0, 1, 99, "Seq 1: Day from must be between 1 and 31" },
        { 1, 15, 16, 98, "Seq 2: Day to must be between 1 and 31" },
        { 1, 15, 0, 0, "Seq 2: Day from must be between 1 and 31" },
        { 1, 15, 16, 100, "Seq 2: Day to must be between 1 and 31" },
    };
    for (const auto& t : cases) {
        auto binding = Binding("Payroll.Frequency.OPF");
        auto fr = AppendHalfMonths(binding);
        auto period = IntfCast<IBO_PR_Frequency_Detail>(fr->Find("FrequencyDetail"));
        auto rows = IntfCast<IDataStoreController>(period);
        rows->First();
        period->SetDayFrom(t.From1);
        period->SetDayTo(t.To1);
        rows->Next();
        period->SetDayFrom(t.From2);
        period->SetDayTo(t.To2);
        try {
            binding->Save();
            ADD_FAILURE() << "saved: " << t.Message;
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), t.Message);
        }
        EXPECT_TRUE(fr->Modified());
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR WHERE Code = 'M'"), "0") << t.Message;
    }

    // The seeded frequency runs to the month's end (99) and saves as it is.
    auto binding = Binding("Payroll.Frequency.OPF");
    auto fr = IntfCast<IBO_PR_Frequency>(binding->Load());
    Locate(fr, "----");
    fr->SetDescription("Monthly");
    binding->Save();
    EXPECT_EQ(Rows("SELECT Description FROM PR_FR WHERE Code = '----'"), "Monthly");
}

TEST_F(PayrollBOTest, AtMostTheWholeMonthsContributionIsDeductedUpToDate)
{
    auto binding = Binding("Payroll.Frequency.OPF");
    auto fr = AppendHalfMonths(binding);
    auto period = IntfCast<IBO_PR_Frequency_Detail>(fr->Find("FrequencyDetail"));
    period->SetUTDContrib(100_cur);
    EXPECT_EQ(period->GetUTDContrib(), 100_cur);
    try {
        period->SetUTDContrib(100.01_cur);
        FAIL() << "accepted";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "You are not allow to enter more than 100% for UTD contrib");
    }
    EXPECT_EQ(period->GetUTDContrib(), 100_cur);
    period->SetUTDContrib(-5_cur);
    EXPECT_EQ(period->GetUTDContrib(), -5_cur);
}

// Renaming a frequency renames its periods, saved and unsaved.
TEST_F(PayrollBOTest, RenamingAFrequencyRenamesEveryPeriod)
{
    auto binding = Binding("Payroll.Frequency.OPF");
    auto fr = AppendHalfMonths(binding);
    binding->Save();
    fr->SetCode("HM");
    auto period = IntfCast<IBO_PR_Frequency_Detail>(fr->Find("FrequencyDetail"));
    auto rows = IntfCast<IDataStoreController>(period);
    rows->Append();
    EXPECT_EQ(period->GetCode(), "HM");
    period->SetSeq(3);
    period->SetDayFrom(20);
    period->SetDayTo(25);
    binding->Save();
    EXPECT_EQ(Rows("SELECT Code, Seq FROM PR_FR_DTL WHERE Code IN ('M', 'HM') "
                   "ORDER BY Seq"),
        "HM,1;HM,2;HM,3");

    // Deleting every period through the row cursor leaves the frequency
    // without any.
    rows->DeleteAll();
    binding->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR_DTL WHERE Code = 'HM'"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR WHERE Code = 'HM'"), "1");
}

} // namespace
