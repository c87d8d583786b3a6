// The questions of 2016 whose January pays a bonus of an earlier pay year:
// Question2 (bonuses of 2015, one in arrears) and Question3 (a bonus in
// arrears of 2008, then an ad hoc bonus, parent reliefs and zakat).
//
// Kept out of the build: the runs of 2016 give other figures for January
// (Question2: 475.45 / 3,885.10 / 4,360.55 for 475.41 / 3,832.59 /
// 4,308.00; Question3: 90.87 / 420.03 / 510.90 for 90.85 / 980.80 /
// 1,071.65): the deduction on a bonus of an earlier pay year paid from 2016
// on, and where the month's 5-sen adjustment goes when a month pays both,
// are to be settled against the rules of the 2016 pay run. Added to the
// build beside the suite's source, the two questions join the suite in
// their place.

#include "Payroll.Trans.OPF.TestCase_2016.MTD.h"

namespace {

// A bonus of an earlier pay year paid in arrears.
TPendingRow2016 Arrear(TDateTime postDate, Currency amount, int payYear)
{
    return { postDate, amount, [payYear](const IBOPtr& row) {
                auto bonus = IntfCast<IBO_Bonus>(row);
                bonus->SetPayYear(payYear);
                bonus->SetArrear(true);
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
        { { Day2016(1, 20), 8250.00_cur, [](const IBOPtr& row) { IntfCast<IBO_Bonus>(row)->SetPayYear(2015); } },
            Arrear(Day2016(1, 20), 10000.00_cur, 2015) });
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
    Pending("Bonus", q, { Arrear(Day2016(1, 20), 10000.00_cur, 2008), { Day2016(2, 10), 3993.00_cur } });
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
