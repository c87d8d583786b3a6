/*
 * Spells out the fields of each EA layout and picks the layout and the form row for a pay year.
 * Neighbouring layouts share a builder: 2005 and 2008 the parts up to E, 2016 and 2021 everything
 * but part D, which the caller hands in. A pay year is resolved twice, by the factory to a layout
 * object and by EAFormYearOf to a data processor and report group. The two agree only while the
 * factory's bounds match the years at which the report group changes in the list.
 */
#include "Payroll.Tax.BorangEA.h"

#include "Payroll.Report.Groups.h"

using namespace BorangField;

namespace {

// The heading, part A and part B to E of the 2005 form, which the 2008 form
// keeps with one change: item B_1_4_1 has no precision of its own there.
TBorangFields Fields2005ToE(int b141Precision)
{
    // Both the 2005 and the 2008 layout start with these fields, so a change here reaches both.
    // What differs between them comes in as an argument or is appended by the caller.
    TBorangFields f {
        Text("HD_1", 20), Text("HD_2", 20), Text("HD_3", 20), Text("HD_4", 20),
        Text("A_1_1", 100), Text("A_1_2", 100), Text("A_1_3", 100), Text("A_2", 100), Text("A_3", 100), Text("A_4", 100), Text("A_5", 100),
        Text("A_6", 100),
        Date("A_7_a"), Date("A_7_b"),
        Amount("B_1", Shown),
        Date("B_1_2_1"), Date("B_1_2_2"),
        Amount("B_1_2_3", Shown),
        Text("B_1_3_1", 60),
        Amount("B_1_3_2", Shown),
        Amount("B_1_4_1", false, 2, b141Precision),
        Text("B_2_a_1", 20),
        Amount("B_2_a_i"),
        Text("B_2_a_2", 20), Text("B_2_a_3", 20), Text("B_2_a_4", 20),
        Amount("B_2_a_ii"), Amount("B_2_b"), Amount("B_2_c_i"), Amount("B_2_c_ii"), Amount("B_2_c_iii_1"), Amount("B_2_c_iii_2"),
        Amount("B_2_c_iii_3"), Amount("B_2_c_iii_4"), Amount("B_2_d"), Amount("B_2_e"), Amount("B_2_f"),
        Text("B_3_1", 160),
        Amount("B_3_2"), Amount("B_4"),
        Amount("B_5", Shown),
        Amount("C_1"), Amount("C_2"), Amount("C_3"),
        Amount("D_1", Shown), Amount("D_2", Shown), Amount("D_3", Shown),
        Text("E_1", 100),
        Amount("E_2", Shown),
    };
    return f;
}

// The 2016 form; its part D differs from the 2021 form's.
TBorangFields Fields2016(const TBorangFields& partD)
{
    TBorangFields f {
        Text("HD_1", 20), Text("HD_2", 20), Text("HD_3", 20),
        Text("HD_4", 60),
        Text("A_1", 160),
        Text("A_2", 60), Text("A_3", 60),
        Text("A_4", 20), Text("A_5", 20), Text("A_6", 20), Text("A_7", 20),
        Amount("A_8", false, 1, 6),
        Date("A_9_a"), Date("A_9_b"),
        Amount("B_1_a", Shown), Amount("B_1_b", Shown),
        Text("B_1_c_1", 100),
        Amount("B_1_c_2", Shown),
        Amount("B_1_d"),
        Amount("B_1_e", Shown),
        Date("B_1_f_1"), Date("B_1_f_2"),
        Amount("B_1_f_3"),
        Text("B_2_a", 20), Text("B_2_b", 20),
        Amount("B_2_1"),
        Text("B_3_1", 100),
        Amount("B_3_2", Shown),
        Text("B_4_1", 240),
        Amount("B_4_2", Shown),
        Amount("B_5"),
        Amount("B_6", Shown),
        Amount("C_1"), Amount("C_2"), Amount("C_3"),
    };
    // Part D has to go in here, after C_3 and before E_1_1, because ForEach hands out the fields
    // in the order of the vector.
    Append(f, partD);
    Append(f, {
        Text("E_1_1", 100),
        Amount("E_1_2", Shown), Amount("E_2", Shown), Amount("F_1", Shown),
        Date("FT_1"),
        Text("FT_2", 160),
        Text("FT_3", 60),
        Text("FT_4_1", 240), Text("FT_4_2", 240),
        Text("FT_5", 200),
    });
    return f;
}

} // namespace

TBorangFields TBorangEA_2005::GetFields() const
{
    TBorangFields f = Fields2005ToE(18);
    Append(f, {
        Text("F_1_1", 20), Text("F_1_2", 20), Text("F_2_1", 20), Text("F_2_2", 20),
        Amount("F_3_1"), Amount("F_3_2"), Amount("F_4_1"), Amount("F_4_2"), Amount("F_5_1"), Amount("F_5_2"),
        Date("FT_1"),
        Text("FT_2", 60),
        Text("FT_3", 160),
    });
    return f;
}

TBorangFields TBorangEA_2008::GetFields() const
{
    // The 0 sets only the precision of B_1_4_1; its scale stays at 2 decimals.
    TBorangFields f = Fields2005ToE(0);
    // Part F lists ten rows of each column.
    for (const char* column : { "F_1_%1", "F_2_%1" })
        for (int i = 1; i <= 10; ++i)
            f.push_back(Text(Row(column, i), 20));
    // The rows run inside the column: F_3_1 to F_3_10 come first, then F_4_1 and so on.
    // AppendGroup would put the fields of one row together instead and so change the layout order.
    for (const char* column : { "F_3_%1", "F_4_%1", "F_5_%1" })
        for (int i = 1; i <= 10; ++i)
            f.push_back(Amount(Row(column, i)));
    Append(f, {
        Amount("G_1", Shown),
        Date("FT_1"),
        Text("FT_2", 60),
        Text("FT_3", 160),
    });
    return f;
}

TBorangFields TBorangEA_2016::GetFields() const
{
    return Fields2016(Deductions2016('D'));
}

TBorangFields TBorangEA_2021::GetFields() const
{
    return Fields2016(Deductions2021('D'));
}

const std::vector<TEAFormYear>& EAFormYears()
{
    // The rows must stay in ascending order of FirstYear, as the lookup takes the last one that
    // fits. The 2019 and 2020 rows change only the data processor and keep the 2016 report group.
    static const std::vector<TEAFormYear> years {
        { 0, "Tax.BorangEA.2005.DP", rg_Tax_BorangEA_2005 },
        { 2008, "Tax.BorangEA.2008.DP", rg_Tax_BorangEA_2008 },
        { 2016, "Tax.BorangEA.2016.DP", rg_Tax_BorangEA_2016 },
        { 2019, "Tax.BorangEA.2019.DP", rg_Tax_BorangEA_2016 },
        { 2020, "Tax.BorangEA.2020.DP", rg_Tax_BorangEA_2016 },
        { 2021, "Tax.BorangEA.2021.DP", rg_Tax_BorangEA_2021 },
        { 2022, "Tax.BorangEA.2022.DP", rg_Tax_BorangEA_2021 },
    };
    return years;
}

const TEAFormYear& EAFormYearOf(int payYear)
{
    // Starting from the first row gives even a year below 0 a result, so there is always a row to
    // return. For 2018 the rows 0, 2008 and 2016 fit in turn and 2016 remains; 2030 ends on the
    // 2022 row. The reference points into the static list and stays valid after the call.
    const TEAFormYear* found = &EAFormYears().front();
    for (const TEAFormYear& y : EAFormYears())
        if (payYear >= y.FirstYear)
            found = &y;
    return *found;
}

IBorangEAPtr TBorangEAFactory::New(int year)
{
    // The first bound above the year decides, so the bounds must rise: 2018 passes 2008 and 2016
    // and stops at 2021, which gives the 2016 layout. Each call makes a new object.
    if (year < 2008)
        return std::make_shared<TBorangEA_2005>();
    if (year < 2016)
        return std::make_shared<TBorangEA_2008>();
    if (year < 2021)
        return std::make_shared<TBorangEA_2016>();
    return std::make_shared<TBorangEA_2021>();
}
