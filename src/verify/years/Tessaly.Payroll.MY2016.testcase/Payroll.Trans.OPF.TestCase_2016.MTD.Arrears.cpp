// The questions of 2016 whose January pays a bonus of an earlier pay year:
// Question2 (bonuses of 2015, one in arrears) and Question3 (a bonus in
// arrears of 2008, then an ad hoc bonus, parent reliefs and zakat).
//
// Their bonuses are keyed as a clerk keys a bonus of another year: its pay
// year first, then the amount; from 2016 the arrear counts as additional
// remuneration of the year it is paid in.

#include "Payroll.Trans.OPF.TestCase_2016.MTD.h"

namespace {

// A bonus of a pay year other than its post date's, possibly an arrear. A
// new pay year prices the bonus again on its wages base (wages times rate),
// so its amount is keyed last.
TPendingRow2016 BonusOfYear(TDateTime postDate, Currency amount, int payYear, bool arrear = false)
{
    return { postDate, Currency(), [=](const IBOPtr& row) {
                auto bonus = IntfCast<IBO_Bonus>(row);
                bonus->SetPayYear(payYear);
                if (arrear)
                    bonus->SetArrear(true);
                bonus->SetAmount(amount);
            } };
}

// Bonuses of 2015, one of them in arrears, paid in January 2016.
void TMTDComputerised_2016::Question2()
{
    const QString q = QStringLiteral("Question2");
    Employee(
        q,
        [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetWages(Dec("9250"));
            e.SetSpouseDisabled(true);
        },
        { { Day(1998, 1, 1), "TC.3500" }, { Day(2013, 1, 1), "TC.1000" }, { Day(2016, 1, 1), "TC.1000" } });
    Pending("Wages", q, { { Day2016(1, 20), 9250.00_cur }, { Day2016(2, 20), 9250.00_cur } });
    Pending("Bonus", q,
        { BonusOfYear(Day2016(1, 20), 8250.00_cur, 2015), BonusOfYear(Day2016(1, 20), 10000.00_cur, 2015, true) });
}

const bool kQuestion2Registered [[maybe_unused]] = AddQuestion2016({ "Question2", &TMTDComputerised_2016::Question2, {
        { 1, true, 475.41_cur, 3832.59_cur, 4308.00_cur },
        { 2, true, 475.40_cur, 0.00_cur, 475.40_cur },
    } });

// A bonus in arrears of 2008 in January, an ad hoc bonus in February,
// parent reliefs and zakat.
void TMTDComputerised_2016::Question3()
{
    const QString q = QStringLiteral("Question3");
    Employee(q, [](IBO_HR_EMP& e) { e.SetWages(Dec("4392.30")); });
    Pending("Wages", q, On20th(1, 3, [](TDateTime d) { return TPendingRow2016 { d, 4392.30_cur }; }));
    Pending("Bonus", q, { BonusOfYear(Day2016(1, 20), 10000.00_cur, 2008, true), { Day2016(2, 10), 3993.00_cur } });
    Pending("TaxDeduction", q,
        { Coded2016(Day2016(1, 20), "TD.1001", 1000.00_cur), Coded2016(Day2016(2, 20), "TD.1001", 800.00_cur),
            Coded2016(Day2016(2, 20), "TD.1002", 2000.00_cur), Coded2016(Day2016(3, 20), "TD.1000", 500.00_cur) });
    Pending("Deduction", q, { ZakatDeduction(Day2016(2, 20), 150.00_cur) });
}

const bool kQuestion3Registered [[maybe_unused]] = AddQuestion2016({ "Question3", &TMTDComputerised_2016::Question3, {
        { 1, true, 90.85_cur, 980.80_cur, 1071.65_cur },
        { 2, false, 0.00_cur, 441.42_cur, 441.42_cur },
        { 2, true, -77.32_cur, -42.05_cur, -119.37_cur },
        { 3, true, 72.65_cur, 0.00_cur, 72.65_cur },
    } });

} // namespace
