// The pay sheet's forced recalculation of the contributions (the screen's
// command) over the screens' business objects of a throwaway company's
// month-end run, opened through the binding the pay sheet's setup names.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "Dialog.Service.h"
#include "Host.Names.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "PaySheet.MVP.h"

namespace {

// The month-end run of March 2024 of CL1, whose February and an earlier run
// of March paid him claims; the pay sheet opened with the screens' claim
// row, as the setup names it.
class PaySheetRecalc : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        Broker = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, "ADMIN"));
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("CL1");
        Company->Employee(e);
        Company->Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, YearlyLimit, MonthlyLimit) VALUES (901, 'MEDICAL', 'Medical', 1000, 300)"));
        TDirectRun run;
        run.Year = 2024;
        run.Employees = { QStringLiteral("CL1") };
        run.Month = 2;
        PaidClaim(DirectRunPay(Company->Db, run), 600_cur);
        run.Month = 3;
        run.MonthEnd = false;
        run.DayTo = 15;
        PaidClaim(DirectRunPay(Company->Db, run), 200_cur);
        run.MonthEnd = true;
        run.DayTo = 31;
        MonthEnd = DirectRunPay(Company->Db, run);
    }
    static void TearDownTestSuite()
    {
        Broker.reset();
        delete Company;
        Company = nullptr;
    }
    static void PaidClaim(int64_t prKey, Currency amount)
    {
        Company->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                                            "VALUES (?, ?, ?, 'CL', 'MEDICAL', 'CL1', '----', '----', '----', ?, 0)"),
            { Company->Db->NextValue("PT_TRANS"), prKey, Company->Db->NextValue("PT_TRANS"), amount });
    }
    void SetUp() override
    {
        const IBOPFPtr plain = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, QStringLiteral("Payroll.PaySheet.2022.OPF"));
        TOPFDetails details = plain->Details();
        for (auto& d : details)
            if (d.first == QLatin1String("D_Claim"))
                d.second = QStringLiteral("Payroll.PaySheet.Claim.UI.BO");
        Binding = std::make_shared<TBOBinding>(TKeyedDataSnapOPF::Make(TPersistenceClass::Multi, Broker, plain->BOKey(), plain->DSCKey(), details));
        Binding->Params().Set("PRKey", TVariant(MonthEnd));
        Binding->Params().Set("Code", TVariant(QStringLiteral("CL1")));
        Sheet = Supports<IBO_PS>(Binding->Load());
        ASSERT_TRUE(Sheet && Sheet->IsFilled());
        IntfCast<IDataStoreController>(Sheet)->Edit();
    }

    static TPayrollSeed* Company;
    static IDataSnapBrokerPtr Broker;
    static int64_t MonthEnd;
    IBOBindingPtr Binding;
    IBO_PSPtr Sheet;
};
TPayrollSeed* PaySheetRecalc::Company = nullptr;
IDataSnapBrokerPtr PaySheetRecalc::Broker;
int64_t PaySheetRecalc::MonthEnd = 0;

// The screen's forced recalculation, inside the user's edit, gives back
// what the month-end run wrote after the statutory amounts were spoiled
// (as the calculator writes them: no override flag); outside an edit it
// tells the user and changes nothing; cancelling the edit leaves every
// stored amount as it was.
TEST_F(PaySheetRecalc, AForcedRecalculationFromTheScreenGivesWhatTheRunWrote)
{
    const QStringList fields = QString::fromLatin1("EE EW EA ER SE SR IE IR PC PA").split(u' ');
    auto figures = [&] {
        QStringList out;
        for (const QString& f : fields)
            out << f + u'=' + Sheet->GetFieldValue(f).AsCurrency().ToString();
        return out;
    };
    const QStringList run = figures();
    const QString stored = QStringLiteral("SELECT COUNT(*), SUM(Amount) FROM PT_TRANS WHERE PRKey = %1").arg(MonthEnd);
    const auto before = Company->Db->Open(stored);
    const QString storedBefore = before->Field(0)->AsString() + u'/' + before->Field(1)->AsString();

    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scope(dialogs);
    bool editing = false;
    TCommand_CalculateContrib recalc(QStringLiteral("Recalc.Contrib"), Sheet, [&] { return editing; }, true);
    Sheet->BeginUpdate();
    for (const QString& f : fields)
        Sheet->SetFieldValue(f, TVariant(Currency::FromUnits(1)));
    Sheet->EndUpdate();
    ASSERT_NE(figures(), run);
    recalc.Execute();
    EXPECT_EQ(dialogs->Texts(), QStringList({ "You must first click Edit button." }));
    EXPECT_NE(figures(), run);

    editing = true;
    IntfCast<IDataStoreController>(Sheet)->Edit();
    recalc.Execute();
    EXPECT_EQ(figures(), run);
    EXPECT_EQ(dialogs->Texts().size(), 1);

    IntfCast<IDataStoreController>(Sheet)->Cancel();
    const auto after = Company->Db->Open(stored);
    EXPECT_EQ(after->Field(0)->AsString() + u'/' + after->Field(1)->AsString(), storedBefore);
}

} // namespace
