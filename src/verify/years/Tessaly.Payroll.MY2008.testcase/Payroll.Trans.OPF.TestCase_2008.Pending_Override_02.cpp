// Pending bonuses and director fees that bring their own wages figure: the
// tax of each row is worked out on that figure, so rows that differ only in
// it are taxed differently, and the sheet's tax of the kind is the sum of
// its rows'. Director fees are taxed as bonuses are. The contribution
// setting is a new one's, untouched.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kPendingOverride02Company [[maybe_unused]] = AddTestCompany();

// A pending row as keyed, and what the run made of it.
struct TTaxedRow {
    const char* Wages;
    const char* Amount;
    bool EPF;
    const char* PCBAmount;
};

struct TTaxedKind {
    const char* Kind; // "Bonus" or "Director"
    const char* Total;
    const char* PCB;
    std::vector<TTaxedRow> Rows;
};

// A case of the table: the kind, its totals and its rows.
struct TTaxedCase {
    const char* Name;
    TTaxedKind Kind;
};

class TTestCase_Process_Pending_Override_02_2008 : public TSheet2008Steps<TTestCase_PaySheet> {
public:
    void Run(const TTaxedCase& row) { Run(row.Kind); }

protected:
    void Run(const TTaxedKind& k)
    {
        const bool bonus = qstrcmp(k.Kind, "Bonus") == 0;
        ChangeEmployee(FCode, [](IBO_HR_EMP& e) { SingleWithoutChildren(e); });
        std::vector<TFill> fills;
        for (const TTaxedRow& r : k.Rows)
            fills.push_back([&r, bonus](const IBOPtr& row) {
                if (bonus) {
                    IntfCast<IBO_Bonus>(row)->SetPayYear(2008);
                    IntfCast<IBO_Bonus>(row)->SetWages(Cur(r.Wages));
                } else {
                    IntfCast<IBO_Director>(row)->SetPayYear(2008);
                    IntfCast<IBO_Director>(row)->SetWages(Cur(r.Wages));
                }
                IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur(r.Amount));
                IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetEPF(r.EPF);
                IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetPCB(true);
            });
        AddPendingRows(k.Kind, Day(2008, 3, 1), Day(2008, 3, 10), Day(2008, 3, 10), FCode, fills);

        const int64_t key = ProcessPayroll(Day(2008, 3, 1), Day(2008, 3, 10), { FCode }, [bonus](IBO_PayrollProcessor& r) {
            r.SetFreqUTDContrib(100_cur);
            r.SetFreqCalcEPF(true);
            r.SetFreqCalcSOCSO(true);
            r.SetFreqCalcPCB(true);
            if (bonus)
                r.SetFreqCalcBonus(true);
            else
                r.SetFreqCalcDirector(true);
        });
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, FCode);
        CheckTotals(s.Sheet, { { k.Kind, k.Total }, { bonus ? "PCB_Bonus" : "PCB_Director", k.PCB } });

        const char* detail = bonus ? "D_Bonus" : "D_Director";
        ASSERT_EQ(s.RowCount(detail), int(k.Rows.size()));
        IBOPtr rows = s.Detail(detail);
        RowsOf(rows)->First();
        for (const TTaxedRow& r : k.Rows) {
            SCOPED_TRACE(QStringLiteral("%1 of %2, wages %3").arg(QLatin1String(k.Kind), QLatin1String(r.Amount), QLatin1String(r.Wages)).toStdString());
            const Currency pcb = bonus ? IntfCast<IBO_Bonus>(rows)->GetPCBAmount() : IntfCast<IBO_Director>(rows)->GetPCBAmount();
            EXPECT_EQ(IntfCast<IBO_PayrollItem>(rows)->GetAmount(), Cur(r.Amount));
            EXPECT_EQ(pcb, Cur(r.PCBAmount));
            EXPECT_EQ(IntfCast<IBO_PayrollItem_Contrib_MY>(rows)->GetEPF(), r.EPF);
            EXPECT_TRUE(IntfCast<IBO_PayrollItem_Contrib_MY>(rows)->GetPCB());
            RowsOf(rows)->Next();
        }
    }
};

// With the row's wages at 3,600.00 a payment of 31,000.00 is taxed alike
// whether its EPF is on or off; with no wages it is taxed only when its EPF
// is off. 7,788.00 = 3,768.00 + 3,768.00 + 0.00 + 252.00.
const std::vector<TTaxedRow> kWagesAndEPF = {
    { "3600", "31000", true, "3768" },
    { "3600", "31000", false, "3768" },
    { "0", "31000", true, "0" },
    { "0", "31000", false, "252" },
};

const TTaxedCase kTaxedCases[] = {
    { "Test_Pending_Bonus1", { "Bonus", "124000", "7788", kWagesAndEPF } },
    // 648.00 = 276.00 + 372.00
    { "Test_Pending_Bonus2", { "Bonus", "12000", "648", { { "3000", "5000", true, "276" }, { "3000", "7000", true, "372" } } } },
    { "Test_Pending_Director", { "Director", "124000", "7788", kWagesAndEPF } },
};

const bool kTaxedCasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_Process_Pending_Override_02_2008>("TTestCase_Process_Pending_Override_02_2008", kTaxedCases);

} // namespace
