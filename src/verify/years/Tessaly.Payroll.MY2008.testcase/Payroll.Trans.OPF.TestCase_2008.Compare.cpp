// The read-back comparison itself: what it reports of two 2008 pay sheets,
// and what it leaves alone. The target is the sheet read afresh, spoiled in
// memory without the sheet's own rules, as a faulty save would leave it.

#include "Payroll.Trans.OPF.TestCase_2008.h"

namespace {

class TTestCase_PaySheet_CompareRun : public TTestCase_PaySheet_2008 {
protected:
    // A sheet with a claim row, saved.
    int64_t SheetWithClaim()
    {
        const QString claim = NewMaster("Payroll.Claim.OPF");
        const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
        const TOpenSheet s = OpenSheet2008(key);
        s.Edit();
        AddRow<IBO_Claim>(s, "D_Claim", [&](IBO_Claim& r) {
            r.SetPayrollCode(claim);
            r.SetAmount(Cur("89.19"));
        });
        s.Binding->Save();
        return key;
    }
    // Fields of the sheet (or of the first row of a detail) set as they
    // stand, no rule following them.
    static void Spoil(const TOpenSheet& s, const char* detail, std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        s.Edit();
        IBOPtr target = s.Sheet;
        if (detail) {
            target = s.Detail(detail);
            RowsOf(target)->First();
            RowsOf(target)->Edit();
        }
        target->DisableRules();
        for (const auto& [field, amount] : fields)
            target->SetFieldValue(QString::fromLatin1(field), TVariant(Cur(amount)));
        target->EnableRules();
        if (detail)
            RowsOf(target)->Post();
    }
};

TEST_F(TTestCase_PaySheet_CompareRun, OneSheetAgreesWithItself)
{
    const TOpenSheet s = OpenSheet2008(SheetWithClaim());
    const TCompareResult r = RunPaySheetCompare(s.Sheet, s.Sheet);
    EXPECT_EQ(r.Failures, 0) << r.Message.toStdString();
    EXPECT_EQ(r.Errors, 0) << r.Message.toStdString();
}

TEST_F(TTestCase_PaySheet_CompareRun, TheFirstDifferenceComparedIsReported)
{
    struct TCase {
        const char* Detail; // nullptr: the sheet's own fields
        std::initializer_list<std::pair<const char*, const char*>> Fields;
        const char* Reported; // nullptr: none
    };
    const TCase cases[] = {
        // Figures the comparison leaves alone.
        { nullptr, { { "BorneAllowance", "1.00" }, { "AD", "2.00" }, { "TotalPCB", "3.00" }, { "WF", "4.00" }, { "EB", "5.00" }, { "IE", "6.00" } }, nullptr },
        { nullptr, { { "NP", "1.00" } }, "check 25 (NetPay)" },
        { nullptr, { { "AL", "1.00" }, { "NP", "1.00" } }, "check 2 (Allowance)" },
        // The claim total stands; the rows no longer make it.
        { "D_Claim", { { "Amount", "90.00" } }, "check 30 (D_Claim)" },
    };
    const int64_t key = SheetWithClaim();
    const TOpenSheet saved = OpenSheet2008(key);
    for (const TCase& c : cases) {
        const TOpenSheet fresh = OpenSheet2008(key);
        Spoil(fresh, c.Detail, c.Fields);
        const TCompareResult r = RunPaySheetCompare(saved.Sheet, fresh.Sheet);
        SCOPED_TRACE(r.Message.toStdString());
        EXPECT_EQ(r.Errors, 0);
        EXPECT_EQ(r.Failures, c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_TRUE(r.Message.startsWith(QString::fromLatin1(c.Reported)));
        }
    }
}

TEST_F(TTestCase_PaySheet_CompareRun, AnObjectThatIsNoPaySheetIsAnError)
{
    const TOpenSheet s = OpenSheet2008(SheetWithClaim());
    auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
    const IBOPtr contribution = OpenByCode(binding, FContribution);
    for (const auto& [source, target] : { std::pair { contribution, IBOPtr(s.Sheet) }, std::pair { IBOPtr(s.Sheet), contribution } }) {
        const TCompareResult r = RunPaySheetCompare(source, target);
        EXPECT_EQ(r.Errors, 1);
        EXPECT_EQ(r.Failures, 0);
    }
}

} // namespace
