// The frame of the 2008 pay-sheet scenarios: the contribution setting they
// start from, the steps they share, the reading of a sheet's totals by name
// and the comparison of a saved sheet with the same sheet read afresh.

#include "Payroll.Trans.OPF.TestCase_2008.h"

#include <map>

namespace {

// Switches a contribution setting to the state the 2008 scenarios expect, builds masters and child
// rows for them, and checks the sheets that result. Totals are looked up by name in one table of
// getters, which serves both the check against typed figures and the comparison of two sheets.
// CheckReadsBack opens a saved sheet again by its key and hands both copies to RunPaySheetCompare.
// That comparison stops at the first difference and returns it as counts and a message, which
// CheckReadsBack turns into test expectations.
TTestCompany& kPaySheet2008Company [[maybe_unused]] = AddTestCompany();

using TTotalGetter = Currency (*)(IBO_PS_2008&);

// The one argument gives both the key and the getter, so the two cannot drift apart: NetPay
// becomes "NetPay" and GetNetPay(). The lambda captures nothing, which lets it convert to the
// plain function pointer the map holds.
#define TESSALY_SHEET_TOTAL(name) { QStringLiteral(#name), [](IBO_PS_2008& s) { return s.Get##name(); } }

const std::map<QString, TTotalGetter>& TotalGetters2008()
{
    // Built on the first call and shared from then on. A total has to be listed here before a
    // scenario or the comparison can name it.
    static const std::map<QString, TTotalGetter> getters {
        TESSALY_SHEET_TOTAL(Wages), TESSALY_SHEET_TOTAL(Allowance), TESSALY_SHEET_TOTAL(Overtime), TESSALY_SHEET_TOTAL(Commission),
        TESSALY_SHEET_TOTAL(Claims), TESSALY_SHEET_TOTAL(PaidLeave), TESSALY_SHEET_TOTAL(Director), TESSALY_SHEET_TOTAL(Bonus),
        TESSALY_SHEET_TOTAL(Loan), TESSALY_SHEET_TOTAL(Deduction), TESSALY_SHEET_TOTAL(CP38), TESSALY_SHEET_TOTAL(UnpaidLeave),
        TESSALY_SHEET_TOTAL(Adjustment), TESSALY_SHEET_TOTAL(AdvanceDeduct), TESSALY_SHEET_TOTAL(AdvancePaid),
        TESSALY_SHEET_TOTAL(BorneAllowance), TESSALY_SHEET_TOTAL(EPF_Employee), TESSALY_SHEET_TOTAL(EPF_Employee_Normal),
        TESSALY_SHEET_TOTAL(EPF_Employer), TESSALY_SHEET_TOTAL(SOCSO_Employee), TESSALY_SHEET_TOTAL(SOCSO_Employer),
        TESSALY_SHEET_TOTAL(EIS_Employee), TESSALY_SHEET_TOTAL(EIS_Employer), TESSALY_SHEET_TOTAL(PCB), TESSALY_SHEET_TOTAL(TotalPCB),
        TESSALY_SHEET_TOTAL(GrossPay), TESSALY_SHEET_TOTAL(GrossDeduct), TESSALY_SHEET_TOTAL(GrossNetPay), TESSALY_SHEET_TOTAL(NetPay),
        TESSALY_SHEET_TOTAL(RE_Normal_EPF), TESSALY_SHEET_TOTAL(RE_Normal_PCB), TESSALY_SHEET_TOTAL(RE_Wages_SOCSO),
        TESSALY_SHEET_TOTAL(EPF_Employee_Bonus), TESSALY_SHEET_TOTAL(EPF_Employee_Director), TESSALY_SHEET_TOTAL(PCB_Bonus),
        TESSALY_SHEET_TOTAL(PCB_Director), TESSALY_SHEET_TOTAL(RE_Bonus_EPF), TESSALY_SHEET_TOTAL(RE_Director_EPF),
    };
    return getters;
}

#undef TESSALY_SHEET_TOTAL

// The match is exact, case included. Totals that no detail adds up to, such as "NetPay", give
// nullptr, and CheckSheet then skips the row sum.
const TSheetKind* KindOfTotal(const QString& total)
{
    for (const TSheetKind& k : SheetKinds2008)
        if (total == QLatin1String(k.Total))
            return &k;
    return nullptr;
}

// The sum of a detail's amounts, as the scenarios' base adds them.
struct TDetailSum : TTestCase_PaySheet {
    using TTestCase_PaySheet::SumOf;
};

Currency AmountOf(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

// The first check of a comparison that fails.
struct TCompareFailure {
    // Thrown as a type of its own, so that Run can count a differing amount as a failure and
    // anything else it catches as an error.
    QString Message;
};

} // namespace

// The detail's name cannot be derived from the total's: "Claims" goes with "D_Claim". The order
// here is also the order in which Test_Read numbers its detail checks.
const TSheetKind SheetKinds2008[12] = {
    { "Wages", "D_Wages" },
    { "Allowance", "D_Allowance" },
    { "Overtime", "D_Overtime" },
    { "Commission", "D_Commission" },
    { "Claims", "D_Claim" },
    { "PaidLeave", "D_PaidLeave" },
    { "Director", "D_Director" },
    { "Bonus", "D_Bonus" },
    { "Loan", "D_Loan" },
    { "Deduction", "D_Deduction" },
    { "CP38", "D_CP38" },
    { "UnpaidLeave", "D_UnpaidLeave" },
};

Currency SheetTotal2008(IBO_PS_2008& sheet, const QString& name)
{
    const auto& getters = TotalGetters2008();
    const auto it = getters.find(name);
    // An unknown name throws instead of reading as zero, so a misspelled total cannot pass where
    // 0.00 is expected.
    if (it == getters.end())
        throw Exception(QStringLiteral("A 2008 pay sheet has no total %1").arg(name));
    return it->second(sheet);
}

// ---- The scenarios' frame ---------------------------------------------------

void TTestCase_PaySheet_2008::SetUp()
{
    TSheetScenario<TTestCase_PaySheet>::SetUp();
    ChangeContribution([](IBO_PR_Contribution& c) {
        // Only these four switches are changed; Test_SetUp expects their PA counterparts to be
        // off.
        c.SetBO_PCB(true);
        c.SetDT_PCB(true);
        c.SetPL_PCB(true);
        c.SetUL_PCB(true);
    });
}

void TTestCase_PaySheet_2008::ChangeContribution(const std::function<void(IBO_PR_Contribution&)>& change) const
{
    auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
    // The reference is good for this call only, so `change` must not keep it. If `change` throws,
    // Save is not reached.
    change(*IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContribution)));
    binding->Save();
}

// Adds the row without saving; that is left to whoever holds the employee's binding.
void TTestCase_PaySheet_2008::AddChild(IBO_HR_EMP& employee, TDateTime dob)
{
    const IBOPtr children = employee.Find(QStringLiteral("Child"));
    RowsOf(children)->Append();
    IntfCast<IBO_HR_EMP_Child>(children)->SetDOB(dob);
    RowsOf(children)->Post();
}

// The codes come back in the order of the fills, and one Save writes all the masters. An empty
// fill still makes a master, so { {}, {} } gives two with just a code and a description.
QStringList TTestCase_PaySheet_2008::NewMasters(const char* key, const std::vector<TMasterFill>& fills)
{
    auto binding = NewMultiBinding(QString::fromLatin1(key));
    QStringList codes;
    for (const TMasterFill& fill : fills) {
        const IBOPtr master = binding->Append();
        const QString code = TUniqueID_Provider::New(20);
        master->SetValues(QStringLiteral("Code"), TValueString::New(code));
        master->SetValues(QStringLiteral("Description"), TValueString::New(code));
        // Runs after the code is set; a fill that changed the code would leave the returned list
        // naming a master that does not exist.
        if (fill)
            fill(master);
        codes << code;
    }
    binding->Save();
    return codes;
}

TTestCase_PaySheet_2008::TMasterFill TTestCase_PaySheet_2008::Rate(const char* rate)
{
    // Keeps the pointer, not the text, and parses it when the fill runs, so `rate` must live that
    // long, as a literal does.
    return [rate](const IBOPtr& master) { master->SetValues(QStringLiteral("Rate"), TValueBCD::New(Dec(rate))); };
}

TTestCase_PaySheet_2008::TMasterFill TTestCase_PaySheet_2008::Flags(std::initializer_list<std::pair<const char*, bool>> flags, const TMasterFill& more)
{
    // Copied because the list's own array ends with the caller's expression, while the fill runs
    // later.
    std::vector<std::pair<const char*, bool>> kept(flags);
    return [kept, more](const IBOPtr& master) {
        auto m = IntfCast<IBO_PR_Contrib_MY>(master);
        for (const auto& [field, on] : kept)
            SetContribFlag(*m, field, on);
        // Comes last, so `more` can override a switch set above.
        if (more)
            more(master);
    };
}

void TTestCase_PaySheet_2008::CheckSheet(const IBO_PS_2008Ptr& sheet, TSheetFigures expected)
{
    // Totals left out of `expected` are not checked. One that belongs to an item kind is checked
    // twice: "Wages" at 3300 must match both the sheet's total and the sum of its D_Wages rows.
    for (const auto& [total, amount] : expected) {
        const QString name = QString::fromLatin1(total);
        EXPECT_PRED_FORMAT2(AmountNear, AmountOf(amount), SheetTotal2008(*sheet, name)) << total;
        if (const TSheetKind* kind = KindOfTotal(name)) {
            EXPECT_PRED_FORMAT2(AmountNear, AmountOf(amount), TDetailSum::SumOf(QString::fromLatin1(kind->Detail), sheet)) << kind->Detail;
        }
    }
}

// Call it after the save, since the second copy is read by key and shows what was stored.
void TTestCase_PaySheet_2008::CheckReadsBack(const IBO_PS_2008Ptr& saved, int64_t prKey) const
{
    const TOpenSheet fresh = OpenSheet2008(prKey);
    const TCompareResult r = RunPaySheetCompare(saved, fresh.Sheet);
    EXPECT_EQ(r.Errors, 0) << r.Message.toStdString();
    EXPECT_EQ(r.Failures, 0) << r.Message.toStdString();
}

// ---- The comparison ---------------------------------------------------------

const char* const TTestCase_PaySheet_Compare::Totals[25] = {
    "Wages",
    "Allowance",
    "Overtime",
    "Commission",
    "Claims",
    "PaidLeave",
    "Director",
    "Bonus",
    "Loan",
    "Deduction",
    "CP38",
    "UnpaidLeave",
    "AdvancePaid",
    "EPF_Employee",
    "EPF_Employer",
    "SOCSO_Employee",
    "SOCSO_Employer",
    "PCB",
    "PCB_Bonus",
    "PCB_Director",
    "GrossPay",
    "GrossDeduct",
    "GrossNetPay",
    "Adjustment",
    "NetPay",
};

void TTestCase_PaySheet_Compare::SetBOs(const IBOPtr& aSourceBO, const IBOPtr& aTargetBO)
{
    FSourceBO = aSourceBO;
    FTargetBO = aTargetBO;
}

// Needs SetBOs first. Checks are numbered from 1: the 25 totals, then the 12 details as 26 to 37.
// Overtime is thus check 3 and D_Overtime check 28.
void TTestCase_PaySheet_Compare::Test_Read() const
{
    const auto source = IntfCast<IBO_PS_2008>(FSourceBO);
    const auto target = IntfCast<IBO_PS_2008>(FTargetBO);
    int check = 0;
    const auto compare = [&check](const QString& what, Currency expected, Currency actual) {
        ++check;
        // AmountNear is called directly, not through an EXPECT macro, so a difference ends the
        // comparison by exception and is reported through the result.
        if (!AmountNear("source", "target", expected, actual))
            throw TCompareFailure { QStringLiteral("check %1 (%2): the saved sheet has %3, the sheet read back %4")
                                        .arg(check)
                                        .arg(what, expected.ToString(), actual.ToString()) };
    };
    for (const char* total : Totals) {
        const QString name = QString::fromLatin1(total);
        compare(name, SheetTotal2008(*source, name), SheetTotal2008(*target, name));
    }
    // Rows are compared by their sum per detail, which shows a lost or changed amount even where
    // the stored totals agree.
    for (const TSheetKind& kind : SheetKinds2008) {
        const QString detail = QString::fromLatin1(kind.Detail);
        compare(detail, TDetailSum::SumOf(detail, source), TDetailSum::SumOf(detail, target));
    }
}

// Both counts at zero mean the sheets agree; otherwise one of them is 1 and Message says why.
TCompareResult TTestCase_PaySheet_Compare::Run() const
{
    TCompareResult r;
    try {
        Test_Read();
    } catch (const TCompareFailure& f) {
        r.Failures = 1;
        r.Message = f.Message;
    } catch (const Exception& e) {
        // A total name missing from the getter table ends up here.
        r.Errors = 1;
        r.Message = e.Message();
    } catch (const std::exception& e) {
        r.Errors = 1;
        r.Message = QString::fromLocal8Bit(e.what());
    }
    return r;
}

TCompareResult RunPaySheetCompare(const IBOPtr& aSourceBO, const IBOPtr& aTargetBO)
{
    // The comparison is handed its objects through the interface only, as
    // any caller that holds just the test would.
    auto test = std::make_shared<TTestCase_PaySheet_Compare>();
    std::static_pointer_cast<IBO_Compare>(test)->SetBOs(aSourceBO, aTargetBO);
    return test->Run();
}

// ---- The set-up every 2008 scenario starts from -----------------------------

namespace {

TEST_F(TTestCase_PaySheet_2008, Test_SetUp)
{
    // Read through a new binding, so the expectations test what SetUp saved.
    auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
    auto c = IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContribution));
    const std::pair<bool, bool> pcbAndAdditional[] = {
        { c->GetBO_PCB(), c->GetBO_PA() },
        { c->GetDT_PCB(), c->GetDT_PA() },
        { c->GetPL_PCB(), c->GetPL_PA() },
        { c->GetUL_PCB(), c->GetUL_PA() },
    };
    for (const auto& [pcb, additional] : pcbAndAdditional) {
        EXPECT_TRUE(pcb);
        EXPECT_FALSE(additional);
    }
    auto employees = NewBinding(QStringLiteral("HR.Employee.OPF"));
    // Ties the employee to the setting the scenarios change; on another one, ChangeContribution
    // would not touch the setting this employee names.
    EXPECT_EQ(IntfCast<IBO_HR_EMP>(OpenByCode(employees, FCode))->GetContrib(), FContribution);
}

} // namespace
