// A pay item entered as a duration: minutes become a work unit (minutes /
// 60 / hours of a unit, cut to eight decimals, never rounded up), a work
// unit becomes minutes with every decimal kept, and the amount is work unit
// x rate to the nearest sen; for overtime work unit x rate x the pay rate
// of the employee's wages. Both directions take effect on the object at
// once, before any save, and the values survive the pay run unchanged.

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

TTestCompany& kWorkUnitCompany [[maybe_unused]] = AddTestCompany();

QString DecimalText(const TBcd& value)
{
    return value.ToString(true);
}

// One entry of a duration: the value entered and the two values expected
// from it (the other measure and the amount; no amount where null).
struct TDurationEntry {
    const char* Entered;
    const char* Other;
    const char* Amount;
};

struct TDurationCase {
    const char* Name;
    const char* Kind; // "Wages", "Allowance", ... (the catalog keys' middle)
    const char* MasterKey;
    const char* MasterRate; // null: the rate comes from the employee
    const char* Wages;      // null: the employee's wages stay unset
    // The kinds the run calculates, given the master's code.
    std::function<void(IBO_PayrollProcessor&, const QString&)> Adjust;
    TDurationEntry Minutes1, WorkUnit1;
    const char* RunAmount;
    TDurationEntry Minutes2, WorkUnit2;
};

class TTestCase_Process_Advance_02 : public TTestCase_PaySheet {
protected:
    void TearDown() override
    {
        TTestCase_PaySheet::TearDown();
        // The run went with the inherited tear-down: asking for it again
        // finds nothing to delete and raises nothing.
        if (FPRKey != 0) {
            EXPECT_NO_THROW({
                auto binding = NewMultiBinding("Payroll.Delete.OPF");
                binding->Params().Set("PRKey", TVariant(FPRKey));
                const IBOPtr bo = binding->Load();
                const auto rows = RowsOf(bo);
                for (rows->First(); !rows->Eof(); rows->Next())
                    if (bo->GetFieldValue("PRKey").AsInt64() == FPRKey) {
                        ADD_FAILURE() << "the run " << FPRKey << " outlived the tear-down";
                        binding->Delete();
                        binding->Save();
                        break;
                    }
            });
        }
    }

    // Minutes in: the work unit (and amount) follow.
    static void EnterMinutes(const IBOPtr& item, const TDurationEntry& e)
    {
        item->SetValues("TimeInMinute", TValueBCD::New(TBcd::Parse(QString::fromLatin1(e.Entered))));
        EXPECT_EQ(DecimalText(item->GetFieldValue("WorkUnit").AsBcd()), e.Other) << e.Entered << " minutes";
        if (e.Amount) {
            EXPECT_PRED_FORMAT2(AmountNear, Currency::Parse(QString::fromLatin1(e.Amount)), IntfCast<IBO_PayrollItem>(item)->GetAmount());
        }
    }
    // A work unit in: the minutes (and amount) follow.
    static void EnterWorkUnit(const IBOPtr& item, const TDurationEntry& e)
    {
        item->SetValues("WorkUnit", TValueBCD::New(TBcd::Parse(QString::fromLatin1(e.Entered))));
        EXPECT_EQ(DecimalText(item->GetFieldValue("TimeInMinute").AsBcd()), e.Other) << "work unit " << e.Entered;
        if (e.Amount) {
            EXPECT_PRED_FORMAT2(AmountNear, Currency::Parse(QString::fromLatin1(e.Amount)), IntfCast<IBO_PayrollItem>(item)->GetAmount());
        }
    }

    void Run(const TDurationCase& c)
    {
        const TDateTime d = D();
        const QString m = TUniqueID_Provider::New(20);
        {
            auto binding = NewBinding(QString::fromLatin1(c.MasterKey));
            IBOPtr master = binding->Append();
            master->SetValues("Code", TValueString::New(m));
            master->SetValues("Description", TValueString::New(m));
            if (c.MasterRate)
                master->SetValues("Rate", TValueBCD::New(TBcd::Parse(QString::fromLatin1(c.MasterRate))));
            if (QLatin1String(c.Kind) == u"Overtime")
                IntfCast<IBO_PR_Overtime>(master)->SetUnitType("H");
            binding->Save();
        }
        if (c.Wages) {
            auto binding = NewBinding("HR.Employee.OPF");
            IntfCast<IBO_HR_EMP>(OpenByCode(binding, FCode))->SetWages(TBcd::Parse(QString::fromLatin1(c.Wages)));
            binding->Save();
        }
        {
            auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(c.Kind)));
            binding->Params().Set("DateFrom", TVariant(d));
            binding->Params().Set("DateTo", TVariant(d));
            IBOPtr item = binding->Append();
            auto common = IntfCast<IBO_PayrollItem>(item);
            common->SetPostDate(d);
            common->SetEmployee(FCode);
            common->SetPayrollCode(m);
            EnterMinutes(item, c.Minutes1);
            EnterWorkUnit(item, c.WorkUnit1);
            binding->Save();
        }
        FPRKey = ProcessPayroll(d, d, { FCode }, [&](IBO_PayrollProcessor& r) {
            r.SetCalcAutoTrans_If_HasPending(false);
            c.Adjust(r, m);
        });

        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.OPF").arg(QLatin1String(c.Kind)));
        binding->Params().Set("PRKey", TVariant(FPRKey));
        IBOPtr item = binding->Load();
        ASSERT_EQ(RowsOf(item)->RecordCount(), 1);
        auto common = IntfCast<IBO_PayrollItem>(item);
        EXPECT_EQ(common->GetEmployee().trimmed(), FCode);
        EXPECT_EQ(common->GetPayrollCode().trimmed(), m);
        EXPECT_EQ(DecimalText(item->GetFieldValue("WorkUnit").AsBcd()), c.WorkUnit1.Entered);
        EXPECT_EQ(DecimalText(item->GetFieldValue("TimeInMinute").AsBcd()), c.WorkUnit1.Other);
        if (QLatin1String(c.Kind) == u"Overtime") {
            auto ot = IntfCast<IBO_Overtime>(item);
            EXPECT_EQ(DecimalText(ot->GetRate()), "1.5");
            EXPECT_EQ(DecimalText(ot->GetPayRate()), "14.42307692"); // 3000 / (26 x 8), eight decimals
        }
        EXPECT_PRED_FORMAT2(AmountNear, Currency::Parse(QString::fromLatin1(c.RunAmount)), common->GetAmount());

        // The run's item is entered again the same ways; nothing is saved.
        EnterMinutes(item, c.Minutes2);
        EnterWorkUnit(item, c.WorkUnit2);
    }

    int64_t FPRKey = 0;
};

const TDurationCase kDurationCases[] = {
    // Wages: 21.7 a day, 8 hours a day, so 329 minutes are 0.68541666 days
    // and 14.8735 ringgit, 14.87. A work unit of 5.71666666 days is
    // 2743.9999968 minutes, not 2744.
    { "Test_RQ_00208_Wages", "Wages", "Payroll.Wages.OPF", nullptr, "21.7",
        [](IBO_PayrollProcessor& r, const QString&) { r.SetFreqCalcWages(true); }, { "329", "0.68541666", "14.87" },
        { "5.71666666", "2743.9999968", "124.05" }, "124.05", { "202", "0.42083333", "9.13" }, { "5.9", "2832", "128.03" } },
    // 2.46666666 x 9.25 = 22.8166 is 22.82: rounded, not cut.
    { "Test_RQ_00208_Allowance", "Allowance", "Payroll.Allowance.OPF", "9.25", nullptr,
        [](IBO_PayrollProcessor& r, const QString& m) {
            r.SetFreqCalcAllowance(true);
            r.SetFreqAllowanceList({ m });
        },
        { "148", "2.46666666", "22.82" }, { "2.55", "153", "23.59" }, "23.59", { "199", "3.31666666", "30.68" },
        { "4.11666666", "246.9999996", "38.08" } },
    // Overtime in hours: the amount needs the pay rate of the run, so the
    // pending entries check the work unit and minutes only.
    { "Test_RQ_00208_Overtime", "Overtime", "Payroll.Overtime.OPF", "1.5", "3000",
        [](IBO_PayrollProcessor& r, const QString&) { r.SetFreqCalcOT(true); }, { "361", "6.01666666", nullptr },
        { "6.13333333", "367.9999998", nullptr }, "132.69", { "324", "5.4", "116.83" }, { "5.15", "309", "111.42" } },
    { "Test_RQ_00208_Commission", "Commission", "Payroll.Commission.OPF", "11.12", nullptr,
        [](IBO_PayrollProcessor& r, const QString&) { r.SetFreqCalcCommission(true); }, { "611", "10.18333333", "113.24" },
        { "10.46666666", "627.9999996", "116.39" }, "116.39", { "636", "10.6", "117.87" }, { "10.65", "639", "118.43" } },
    // 1.21666666 x 1.23 = 1.4965 is 1.50.
    { "Test_RQ_00208_Deduction", "Deduction", "Payroll.Deduction.OPF", "1.23", "3100",
        [](IBO_PayrollProcessor& r, const QString& m) {
            r.SetFreqCalcFixedWages(true);
            r.SetFreqCalcDeduction(true);
            r.SetFreqDeductionList({ m });
        },
        { "73", "1.21666666", "1.50" }, { "1.38333333", "82.9999998", "1.70" }, "1.70", { "151", "2.51666666", "3.10" },
        { "2.2", "132", "2.71" } },
};

const bool kProcessAdvance02Cases [[maybe_unused]] = RegisterCases<TTestCase_Process_Advance_02>("TTestCase_Process_Advance_02", kDurationCases);

// ---- Minutes 1 to 60 -------------------------------------------------------

// The pending items whose minutes are turned into work units.
struct TPendingKindCase {
    const char* Name;
    const char* Key;
};

class TTestCase_Duration2WorkUnit : public TTestCase_OPF {
protected:
    // m / 60 hours cut (not rounded) to eight decimals, without trailing
    // zeros: "0.01666666" for 1, "0.5" for 30, "1" for 60.
    static QString Hours(int m)
    {
        const int64_t units = int64_t(m) * 100000000 / 60;
        QString text = QStringLiteral("%1.%2").arg(units / 100000000).arg(units % 100000000, 8, 10, QLatin1Char('0'));
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        return text;
    }

    void DoTest(const char* key)
    {
        ASSERT_EQ(Hours(1), "0.01666666");
        ASSERT_EQ(Hours(3), "0.05");
        ASSERT_EQ(Hours(30), "0.5");
        ASSERT_EQ(Hours(59), "0.98333333");
        ASSERT_EQ(Hours(60), "1");
        const TDateTime today = TAppClock::Today();
        auto binding = NewMultiBinding(QString::fromLatin1(key));
        binding->Params().Set("DateFrom", TVariant(TDateTime::EncodeDate(today.Year(), today.Month(), 1)));
        binding->Params().Set("DateTo", TVariant(TDateTime::EncodeDate(today.Year(), today.Month(), today.ToDate().daysInMonth())));
        IBOPtr item = binding->Append();
        for (int m = 1; m <= 60; ++m) {
            item->SetValues("TimeInMinute", TValueBCD::New(TBcd(m)));
            ASSERT_EQ(DecimalText(item->GetFieldValue("WorkUnit").AsBcd()), Hours(m)) << m << " minutes";
        }
    }
    void Run(const TPendingKindCase& c) { DoTest(c.Key); }
};

const TPendingKindCase kPendingKindCases[] = {
    { "Test_Case_Allowance", "Payroll.Trans.Allowance.Pending.OPF" },
    { "Test_Case_Commission", "Payroll.Trans.Commission.Pending.OPF" },
    { "Test_Case_Deduction", "Payroll.Trans.Deduction.Pending.OPF" },
};

const bool kDuration2WorkUnitCases [[maybe_unused]] = RegisterCases<TTestCase_Duration2WorkUnit>("TTestCase_Duration2WorkUnit", kPendingKindCases);

} // namespace
