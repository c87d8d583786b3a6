// Pay sheets of a month-end run of March 2024 opened through the bindings of
// the 2009 to 2022 layouts on a throwaway company, as the pay-sheet screen
// opens them: what the sheet loads, an edit saved into the run's rows, the
// net-pay rounding, a save that fails, and a save after another client
// removed the run or computed the employee again.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.BO.MY2012.Intf.h"
#include "Payroll.Trans.BO.MY2019.Intf.h"
#include "Payroll.Trans.BO.MY2022.Intf.h"

namespace {

TDateTime PSMarch(int day) { return TDateTime::EncodeDate(2024, 3, day); }

// E001 earns 3,000.00 and E002 4,200.00 on plain contributions; E003 is
// and E004 are paid by a payment method that rounds net pay down to the
// ringgit; E004's sheet names one whose rounding script is broken.
class PaySheetDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
        Seed.Contribution(QStringLiteral("PLAIN"), 0);
        Seed.StatutoryAllowanceTypes();
        Seed.Frequency(QStringLiteral("MONTHLY"), { {} });
        Seed.PaymentMethod(
            QStringLiteral("ROUND"), Seed.Script(QStringLiteral("Ringgit"), QStringLiteral("begin Amount := Trunc(Value); end."), "PR_ROUNDING"));
        Seed.PaymentMethod(QStringLiteral("BROKEN"), Seed.Script(QStringLiteral("Broken"), QStringLiteral("begin Amount := ; end."), "PR_ROUNDING"));
        const struct {
            const char* Code;
            int Wages;
            const char* Method;
        } people[] = { { "E001", 3000, "----" }, { "E002", 4200, "----" }, { "E003", 3333, "ROUND" }, { "E004", 2500, "ROUND" } };
        for (const auto& p : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(p.Code);
            e.Wages = Currency::FromUnits(p.Wages);
            e.Contrib = QStringLiteral("PLAIN");
            e.PaymentMethod = QString::fromLatin1(p.Method);
            Seed.Employee(e);
        }
        Run = MonthEndRun();
        // The rounding of E004's payment method broke after the run.
        Db->Execute("UPDATE PT_INFO SET PaymentMethod = 'BROKEN' WHERE Employee = 'E004'");
    }

    IBOBindingPtr Binding(const QString& key, const IDataSnapBrokerPtr& broker = nullptr)
    {
        auto b = TBOBinding::New(TPersistenceClass::Multi, broker ? broker : Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    int64_t MonthEndRun()
    {
        auto b = Binding(QStringLiteral("Payroll.Processor.OPF"));
        auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
        r->SetPayrollYear(2024);
        r->SetPayrollMonth(3);
        r->SetFreqCode(QStringLiteral("MONTHLY"));
        r->SetFreqSeq(1);
        r->SetFreqCalcDateFrom(PSMarch(1));
        r->SetFreqCalcDateTo(PSMarch(31));
        r->SetFreqProcessDate(PSMarch(31));
        r->SetFreqDayFrom(1);
        r->SetFreqDayTo(31);
        r->SetFreqIsMonthEnd(true);
        r->SetFreqUTDContrib(Currency::FromUnits(100));
        r->SetEmployeeList({ "E001", "E002", "E003", "E004" });
        r->SetDescription1(QStringLiteral("Month end"));
        b->Save();
        return r->GetPRKey();
    }
    // The sheet of one employee of the run through a layout's binding.
    IBO_PSPtr Open(const char* employee, const char* binding = "Payroll.PaySheet.2009.OPF", const IDataSnapBrokerPtr& broker = nullptr)
    {
        SheetBinding = Binding(QLatin1String(binding), broker);
        SheetBinding->Params().Set(QStringLiteral("PRKey"), TVariant(Run));
        SheetBinding->Params().Set(QStringLiteral("Code"), TVariant(QString::fromLatin1(employee)));
        auto sheet = Supports<IBO_PS>(SheetBinding->Load());
        if (!sheet || !sheet->IsFilled())
            throw EUserError(QStringLiteral("no sheet of %1").arg(QLatin1String(employee)));
        return sheet;
    }
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    // The run's rows and postings by value (a row written again may take a
    // new key).
    QString Postings()
    {
        return Rows("SELECT Employee, PIType, PICode, Amount FROM PT_TRANS ORDER BY Employee, PIType, PICode, Amount") + "\n"
            + Rows("SELECT Amount, Rate FROM PT_WA ORDER BY Amount");
    }
    // Everything a sheet's save may write.
    QString Everything()
    {
        QStringList parts;
        for (const char* sql : { "SELECT PRKey, RowVer FROM PT_PROCESS ORDER BY PRKey",
                 "SELECT AutoKey, PRKey, TransKey, PIType, PICode, Employee, Amount FROM PT_TRANS ORDER BY AutoKey",
                 "SELECT AutoKey, PRKey, Employee, TaxCategory FROM PT_INFO ORDER BY AutoKey", "SELECT TransKey, Amount, Rate FROM PT_WA ORDER BY TransKey" })
            parts << Rows(QLatin1String(sql));
        return parts.join(u'\n');
    }
    // Deletes, through a removal binding, the row of the run (and employee).
    void Remove(const QString& binding, const IDataSnapBrokerPtr& broker, const QString& employee = QString())
    {
        auto b = Binding(binding, broker);
        if (employee.isEmpty())
            b->Params().Set(QStringLiteral("PRKEY"), TVariant(Run));
        const IBOPtr bo = b->Load();
        const auto rows = IntfCast<IDataStoreController>(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (bo->GetFieldValue("PRKey").AsInt64() == Run && (employee.isEmpty() || bo->GetFieldValue("Employee").AsString() == employee))
                break;
        ASSERT_FALSE(rows->Eof());
        b->Delete();
        b->Save();
    }
    // The sheet in edit, its cache rebuilt from the rows.
    static void Edit(const IBO_PSPtr& sheet) { IntfCast<IDataStoreController>(sheet)->Edit(); }
    static IBO_PayrollItemPtr WagesRow(const IBO_PSPtr& sheet) { return IntfCast<IBO_PayrollItem>(sheet->Find("D_Wages")); }
    QString Postings(const char* employee, const char* type)
    {
        return Rows(QStringLiteral("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ? ORDER BY AutoKey"),
            { Run, QString::fromLatin1(employee), QString::fromLatin1(type) });
    }
    QString Refusal(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
    IBOBindingPtr SheetBinding;
    int64_t Run = 0;
};

TEST_F(PaySheetDB, BothLayoutsOpenASheetOfTheRunWithThePayrollOfItsPayYear)
{
    for (const char* binding : { "Payroll.PaySheet.2009.OPF", "Payroll.PaySheet.2012.OPF" }) {
        SCOPED_TRACE(binding);
        const IBO_PSPtr sheet = Open("E002", binding);
        EXPECT_TRUE(Supports<IBO_PS_2009>(sheet));
        EXPECT_EQ(Supports<IBO_PS_2012>(sheet) != nullptr, QLatin1String(binding).contains(QLatin1String("2012")));
        EXPECT_EQ(sheet->GetEmployee(), "E002");
        EXPECT_EQ(sheet->GetPRKey(), Run);
        EXPECT_EQ(sheet->GetWages(), 4200_cur);
        EXPECT_EQ(sheet->GetGrossPay() - sheet->GetGrossDeduct(), sheet->GetGrossNetPay());

        const auto payroll = IntfCast<IMY_Payroll_2009>(sheet->GetPayroll());
        EXPECT_EQ(payroll->GetFrequency()->GetPayrollYear(), 2024);
        EXPECT_EQ(payroll->GetFrequency()->GetPayrollMonth(), 3);
        EXPECT_TRUE(payroll->GetFrequency()->GetIsMonthEnd());
        EXPECT_EQ(payroll->GetPayrollItems()->Count(), 0); // the items come with the cache
    }
}

// The later layouts open the same run's sheet with their own objects, load
// the month's automatic reliefs with the rest, and save an edit.
TEST_F(PaySheetDB, TheLaterLayoutsOpenEditAndSaveASheetOfTheRun)
{
    const struct {
        const char* Binding;
        bool Is2019, Is2022;
    } layouts[] = { { "Payroll.PaySheet.2016.OPF", false, false }, { "Payroll.PaySheet.2019.OPF", true, false }, { "Payroll.PaySheet.2022.OPF", false, true } };
    Currency wages = 4200_cur;
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.Binding);
        const IBO_PSPtr sheet = Open("E002", l.Binding);
        EXPECT_TRUE(Supports<IBO_PS_2016Base>(sheet));
        EXPECT_EQ(Supports<IBO_PS_2019>(sheet) != nullptr, l.Is2019);
        EXPECT_EQ(Supports<IBO_PS_2022>(sheet) != nullptr, l.Is2022);
        EXPECT_EQ(sheet->GetWages(), wages);
        EXPECT_EQ(IntfCast<IMY_Payroll_2009>(sheet->GetPayroll())->GetCurrentMonth_Prev_Auto_TaxDeduction()->Count(), 0);
        Edit(sheet);
        EXPECT_EQ(sheet->SumOf(TIntfId::Of<IPI_Wages>()), wages);
        wages += 100_cur;
        WagesRow(sheet)->SetAmount(wages);
        SheetBinding->Save();
        EXPECT_EQ(Postings("E002", "WA"), wages.ToString());
    }
}

TEST_F(PaySheetDB, AChangedWagesAmountReachesTheCacheTheTotalsAndTheRunsRows)
{
    const QString before = Postings("E002", "WA") + "|" + Postings("E002", "GP");
    const IBO_PSPtr sheet = Open("E001");
    Edit(sheet);
    EXPECT_EQ(sheet->SumOf(TIntfId::Of<IPI_Wages>()), 3000_cur);
    const Currency grossPay = sheet->GetGrossPay();
    const Currency epf = sheet->GetEPF_Employee();
    WagesRow(sheet)->SetAmount(3100_cur);
    EXPECT_EQ(sheet->GetWages(), 3100_cur);
    EXPECT_EQ(sheet->SumOf(TIntfId::Of<IPI_Wages>()), 3100_cur);
    EXPECT_EQ(sheet->GetGrossPay(), grossPay + 100_cur);
    // The change made the sheet dirty, and the calculator of the pay year
    // recomputed it on the new wages and cleared the flags.
    EXPECT_FALSE(sheet->GetDirty());
    EXPECT_FALSE(sheet->GetTaxDirty());
    EXPECT_GT(sheet->GetEPF_Employee(), epf);
    const QString recomputed = (-sheet->GetEPF_Employee()).ToString(); // a deduction's posting is negative
    SheetBinding->Save();
    EXPECT_EQ(Postings("E001", "EE"), recomputed);

    EXPECT_EQ(
        Rows("SELECT W.Amount FROM PT_WA W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = 'WA' WHERE T.PRKey = ? AND T.Employee = 'E001'", { Run }),
        "3100");
    EXPECT_EQ(Postings("E001", "WA"), "3100");
    EXPECT_EQ(Postings("E002", "WA") + "|" + Postings("E002", "GP"), before);
    EXPECT_EQ(Open("E001")->GetWages(), 3100_cur);
}

// A bonus or director-fee row keyed into a sheet counts for what the
// employee's contribution setting says of its kind, as a pending row of the
// kind does, and not for the switches of a plain new item.
TEST_F(PaySheetDB, ANewFeeRowTakesTheSwitchesTheContributionSettingGivesItsKind)
{
    // EPF 1, SOCSO 2, PCB 4, EA 8, HRDF 16, OT 32, PCB additional 64, EIS 128.
    Db->Execute(QStringLiteral("UPDATE PR_Contrib SET BO_Contrib = ?, DT_Contrib = ? WHERE Code = ?"),
        { TVariant(1 | 8 | 64), TVariant(2 | 4 | 8 | 128), TVariant(QStringLiteral("PLAIN")) });
    const struct {
        const char* Detail;
        const char* On;
    } kinds[] = { { "D_Bonus", "EPF PA EA" }, { "D_Director", "SOCSO PCB EA EIS" } };
    for (const char* binding : { "Payroll.PaySheet.2012.OPF", "Payroll.PaySheet.2016.OPF" })
        for (const auto& k : kinds) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(binding), QLatin1String(k.Detail)).toStdString());
            const IBO_PSPtr sheet = Open("E001", binding);
            Edit(sheet);
            const IBOPtr row = sheet->Find(QLatin1String(k.Detail));
            IntfCast<IDataStoreController>(row)->Append();
            QStringList on;
            for (const char* f : { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" })
                if (row->GetFieldValue(QLatin1String(f)).AsBoolean())
                    on << QLatin1String(f);
            EXPECT_EQ(on.join(u' ').toStdString(), k.On);
        }
}

TEST_F(PaySheetDB, ATypedWagesTotalLeavesOneRowOfThatAmountAndZeroNone)
{
    const IBO_PSPtr sheet = Open("E002");
    Edit(sheet);
    sheet->SetWages(1500_cur);
    const auto rows = IntfCast<IDataStoreController>(sheet->Find("D_Wages"));
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(WagesRow(sheet)->GetAmount(), 1500_cur);
    EXPECT_EQ(IntfCast<IBO_Wages>(sheet->Find("D_Wages"))->GetRate(), TBcd::FromCurrency(1500_cur));
    EXPECT_EQ(sheet->SumOf(TIntfId::Of<IPI_Wages>()), 1500_cur);
    sheet->SetWages(Currency());
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_EQ(sheet->SumOf(TIntfId::Of<IPI_Wages>()), Currency());
}

TEST_F(PaySheetDB, TheRoundingScriptRoundsNetPayAndTheAdjustmentTakesTheDifference)
{
    const IBO_PSPtr sheet = Open("E003");
    Edit(sheet);
    WagesRow(sheet)->SetAmount(3333.47_cur);
    const Currency gn = sheet->GetGrossNetPay();
    EXPECT_EQ(sheet->GetNetPay(), Currency::FromUnits(gn.Raw() / Currency::Scale));
    EXPECT_EQ(sheet->GetAdjustment(), sheet->GetNetPay() - gn);
    EXPECT_NE(sheet->GetAdjustment(), Currency());
    sheet->SetAdjustment(1_cur);
    EXPECT_EQ(sheet->GetNetPay(), gn + 1_cur);
    // Each recalculation reads the payment method as it stands: without
    // its script the next change leaves the net pay unrounded.
    Db->Execute("UPDATE PR_PM SET NetPay = NULL WHERE Code = 'ROUND'");
    WagesRow(sheet)->SetAmount(3334.47_cur);
    const Currency next = sheet->GetGrossNetPay();
    EXPECT_NE(next, gn);
    EXPECT_EQ(sheet->GetNetPay(), next + sheet->GetAdjustment());
    EXPECT_NE(sheet->GetNetPay(), Currency::FromUnits(next.Raw() / Currency::Scale));
}

// A change whose totals cannot be computed (the rounding script is broken) is
// refused; a save refused before it is sent (the children the tax category
// claims are not there) sends nothing: the run's rows stay as they were and
// the sheet keeps its edit.
TEST_F(PaySheetDB, ASaveThatFailsLeavesTheRunsRowsAndKeepsTheEdit)
{
    const QString everything = Postings();
    {
        const IBO_PSPtr sheet = Open("E004");
        Edit(sheet);
        EXPECT_FALSE(Refusal([&] { WagesRow(sheet)->SetAmount(2600_cur); }).isEmpty());
        EXPECT_EQ(sheet->GetWages(), 2500_cur);
        SheetBinding->Save();
        EXPECT_EQ(Postings().toStdString(), everything.toStdString());
    }
    Db->Execute("UPDATE PT_INFO SET TaxCategory = 'KA2' WHERE Employee = 'E001'");
    const QString withCategory = Everything();
    const IBO_PSPtr sheet = Open("E001");
    Edit(sheet);
    WagesRow(sheet)->SetAmount(3100_cur);
    EXPECT_EQ(Refusal([&] { SheetBinding->Save(); }), "Total number of children must equal 2");
    EXPECT_EQ(Everything(), withCategory);
    EXPECT_TRUE(sheet->Modified());
    EXPECT_EQ(sheet->GetWages(), 3100_cur);
}

// Another client removes the run, or the employee from it, while the sheet
// is open: its save is refused and leaves no posting behind.
TEST_F(PaySheetDB, ASaveAfterAnotherClientRemovedTheRunOrTheEmployeeIsRefused)
{
    const auto other = TDataSnapBroker::New(Seed.Connect(), TDataSnapSession::Open(Seed.Connect(), "ADMIN"));
    for (const auto& [removal, employee] :
        { std::pair<const char*, const char*> { "Payroll.Delete.Single.Employee.OPF", "E001" }, { "Payroll.Delete.OPF", "E002" } }) {
        SCOPED_TRACE(removal);
        const IBO_PSPtr sheet = Open(employee);
        Edit(sheet);
        WagesRow(sheet)->SetAmount(3100_cur);
        Remove(QLatin1String(removal), other, QLatin1String(removal).contains(QLatin1String("Single")) ? QString::fromLatin1(employee) : QString());
        const QString after = Everything();
        // The sheet named, and the run where it is gone with its sheets.
        const bool whole = !QLatin1String(removal).contains(QLatin1String("Single"));
        EXPECT_EQ(Refusal([&] { SheetBinding->Save(); }),
            whole ? LoadResString(rc_PayRunDeletedByAnotherUser)
                  : FormatResString(rc_PaySheetChangedByAnotherUser, { QString::fromLatin1(employee), QStringLiteral("Month end (03/2024)") }));
        EXPECT_EQ(Everything(), after);
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_TRANS T WHERE NOT EXISTS (SELECT 1 FROM PT_INFO I WHERE I.PRKey = T.PRKey AND I.Employee = T.Employee)"), "0");
    }
}

// A relief opened with a run reads the relief list of the run's pay year
// (2024, which has "TD.1003"), not of its post date's year (2023, which has
// not); a pending relief reads its post date's.
TEST_F(PaySheetDB, AnOpenedReliefReadsItsRunsYearAPendingOneItsPostDatesYear)
{
    const struct {
        const char* Binding;
        bool WithRun;
        const char* Shown;
        const char* Description;
    } cases[] = {
        { "Payroll.Trans.TaxDeduction.OPF", true, "Parent Full Medical Examination", "Complete medical examination for parents (limited to RM1,000)" },
        { "Payroll.Trans.TaxDeduction.Pending.OPF", false, "TD.1003", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Binding);
        const auto b = Binding(QLatin1String(c.Binding));
        if (c.WithRun)
            b->Params().Set(QStringLiteral("PRKey"), TVariant(Run));
        else {
            b->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2023, 1, 1)));
            b->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2024, 12, 31)));
        }
        const IBOPtr relief = b->Load();
        IntfCast<IDataStoreController>(relief)->Append();
        relief->SetFieldValue("PostDate", TVariant(TDateTime::EncodeDate(2023, 12, 31)));
        relief->SetFieldValue("Code", TVariant(QStringLiteral("TD.1003")));
        EXPECT_EQ(relief->GetDisplayText("Code"), QLatin1String(c.Shown));
        EXPECT_EQ(relief->GetFieldValue("Description").AsString(), QLatin1String(c.Description));
        EXPECT_EQ(relief->GetFieldValue("DeductionAttr").AsInteger(), 0);
    }
}

// Computing an employee again replaces his run-information row: a sheet
// read before is refused, also when its save only adds rows. The sheet's own
// saves one after the other are taken.
TEST_F(PaySheetDB, ASaveAfterAnotherClientComputedTheEmployeeAgainIsRefused)
{
    const auto addWages = [](const IBO_PSPtr& sheet) {
        const auto rows = IntfCast<IDataStoreController>(sheet->Find("D_Wages"));
        rows->Append();
        rows->Post();
    };
    const IBO_PSPtr own = Open("E001");
    Edit(own);
    addWages(own);
    SheetBinding->Save();
    Edit(own);
    addWages(own);
    EXPECT_EQ(Refusal([&] { SheetBinding->Save(); }), QString());
    EXPECT_EQ(Postings("E001", "WA"), "3000;3000;3000");

    const auto other = TDataSnapBroker::New(Seed.Connect(), TDataSnapSession::Open(Seed.Connect(), "ADMIN"));
    const QString infoBefore = Rows("SELECT AutoKey FROM PT_INFO WHERE Employee = 'E002'");
    const IBO_PSPtr sheet = Open("E002");
    Edit(sheet);
    addWages(sheet);
    Remove(QStringLiteral("Payroll.Reset.Single.Employee.OPF"), other, QStringLiteral("E002"));
    ASSERT_NE(Rows("SELECT AutoKey FROM PT_INFO WHERE Employee = 'E002'"), infoBefore);
    const QString after = Everything();
    EXPECT_EQ(Refusal([&] { SheetBinding->Save(); }), FormatResString(rc_PaySheetChangedByAnotherUser, { QStringLiteral("E002"), QStringLiteral("Month end (03/2024)") }));
    EXPECT_EQ(Everything(), after);
}

} // namespace
