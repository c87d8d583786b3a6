/*
 * Spells out the fields of each EC layout and makes the layout object for a pay year. The 2009
 * layout stands alone, while 2016 and 2021 share one builder and differ only in the part C handed
 * to it. Repeated rows come from AppendGroup, which numbers them from 1 and keeps the fields of a
 * row together.
 */
#include "Payroll.Tax.BorangEC.h"

using namespace BorangField;

namespace {

// The 2016 form; its part C differs from the 2021 form's.
TBorangFields FieldsEC2016(const TBorangFields& partC)
{
    TBorangFields f {
        Text("HD_1", 20), Text("HD_2", 20), Text("HD_3", 20),
        Text("HD_4", 60),
        Text("A_1", 160),
        Text("A_2", 20),
        Text("A_3", 60), Text("A_4", 60),
        Text("A_5", 20), Text("A_6", 20), Text("A_7", 20),
        Amount("A_8", false, 1),
        Date("A_9_a"), Date("A_9_b"),
        Amount("B_1_a", Shown),
        Date("B_1_b_1"), Date("B_1_b_2"),
        Amount("B_1_b_3"),
        Text("B_2_1", 100),
        Amount("B_2_2", Shown), Amount("B_3", Shown),
        Text("B_4_a", 20), Text("B_4_b", 20),
        Amount("B_4_1"), Amount("B_5"),
    };
    // Part C is added between B_5 and D_1 to keep the box order; the deductions are under C here,
    // where the EA form has them under D.
    Append(f, partC);
    Append(f, { Amount("D_1", Shown), Amount("D_2", Shown) });
    // Gives 36 fields in the order E_1_1, E_1_2, E_2_1 and so on to E_18_2.
    AppendGroup(f, 18, [](int i) { return TBorangFields { Text(Row("E_%1_1", i), 160), Amount(Row("E_%1_2", i)) }; });
    return f;
}

} // namespace

TBorangFields TBorangEC_2009::GetFields() const
{
    TBorangFields f {
        Text("HD_1", 20), Text("HD_2", 20), Text("HD_3", 20), Text("HD_4", 20),
        Text("A_1", 160),
        Text("A_2", 20), Text("A_3", 20),
        Text("A_4", 60),
        Text("A_5", 20), Text("A_6", 20), Text("A_7", 20),
        Date("A_8_a"), Date("A_8_b"),
        Amount("B_1_a", Shown),
        Date("B_1_b_1"), Date("B_1_b_2"),
        Amount("B_1_b_3"),
        Text("B_2_1", 160),
        Amount("B_2_2", Shown), Amount("B_3_1", Shown), Amount("C_1", Shown), Amount("C_2", Shown), Amount("C_3", Shown), Amount("D_1", Shown),
    };
    // Six rows of five fields each, 30 in all, from E_1_1 to E_6_5. In this layout the 18 rows of
    // text and amount come after them under F, not under E as in the 2016 builder.
    AppendGroup(f, 6, [](int i) {
        return TBorangFields { Number(Row("E_%1_1", i)), Text(Row("E_%1_2", i), 40), Amount(Row("E_%1_3", i)), Amount(Row("E_%1_4", i)),
            Amount(Row("E_%1_5", i)) };
    });
    AppendGroup(f, 18, [](int i) { return TBorangFields { Text(Row("F_%1_1", i), 160), Amount(Row("F_%1_2", i)) }; });
    return f;
}

TBorangFields TBorangEC_2016::GetFields() const
{
    return FieldsEC2016(Deductions2016('C'));
}

TBorangFields TBorangEC_2021::GetFields() const
{
    return FieldsEC2016(Deductions2021('C'));
}

IBorangECPtr TBorangECFactory::New(int year)
{
    // There is no lower bound, so 2005 gets the 2009 layout as well, and GetYear then answers 2009
    // rather than 2005.
    if (year < 2016)
        return std::make_shared<TBorangEC_2009>();
    if (year < 2021)
        return std::make_shared<TBorangEC_2016>();
    return std::make_shared<TBorangEC_2021>();
}
