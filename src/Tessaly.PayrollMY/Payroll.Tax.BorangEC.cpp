/*
 * Builds the Borang EC field lists and picks one by pay year. The factory returns a layout object,
 * whose ForEach asks the virtual GetFields for a fresh list and passes its fields on one by one.
 * The order in which fields are appended is the order callers see, so moving a line changes the
 * layout. The 2016 and 2021 layouts share one builder and differ only in part C.
 */
#include "Payroll.Tax.BorangEC.h"

namespace {

constexpr bool Shown = true;

TECField Text(const QString& name, int size) { return { name, TFieldType::String, size, 0, false }; }
TECField Text(const char* name, int size) { return Text(QString::fromLatin1(name), size); }
TECField Date(const char* name) { return { QString::fromLatin1(name), TFieldType::Date, 0, 0, false }; }
TECField Number(const QString& name) { return { name, TFieldType::Integer, 0, 0, false }; }
// For decimals the size slot holds the decimals and the precision slot the 18 digits, so the
// default is 18 digits with 2 decimals.
TECField Amount(const QString& name, bool visible = false, int scale = 2) { return { name, TFieldType::Decimal, scale, 18, visible }; }
TECField Amount(const char* name, bool visible = false, int scale = 2) { return Amount(QString::fromLatin1(name), visible, scale); }

void Append(std::vector<TECField>& fields, std::initializer_list<TECField> more)
{
    fields.insert(fields.end(), more);
}

// A repeated group: for i = 1 .. count, the group's fields named by the
// patterns, all of one i before the next.
void AppendGroup(std::vector<TECField>& fields, int count, const std::function<std::vector<TECField>(int)>& group)
{
    for (int i = 1; i <= count; ++i) {
        // Held in a local because begin and end must come from the same vector; calling group
        // twice would mix two.
        const auto row = group(i);
        fields.insert(fields.end(), row.begin(), row.end());
    }
}

QString Name(const char* pattern, int i)
{
    // The pattern needs a "%1" for the number: "E_%1_2" with 3 gives "E_3_2".
    return QString::fromLatin1(pattern).arg(i);
}

// The 2016 form; its part C differs from the 2021 form's.
std::vector<TECField> Fields2016(std::initializer_list<TECField> partC)
{
    std::vector<TECField> f {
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
    // Part C has to go in between B and D to keep box order. With 25 fields before it, 2 for D and
    // 36 for E, six part C fields make 69 in all and seven make 70.
    Append(f, partC);
    Append(f, { Amount("D_1", Shown), Amount("D_2", Shown) });
    AppendGroup(f, 18, [](int i) { return std::vector<TECField> { Text(Name("E_%1_1", i), 160), Amount(Name("E_%1_2", i)) }; });
    return f;
}

} // namespace

void TBorangEC::ForEach(const std::function<void(const TECField&)>& procedure)
{
    // The list lives only for this loop, so a procedure that wants to keep a field must copy it,
    // not its address.
    for (const TECField& field : GetFields())
        procedure(field);
}

std::vector<TECField> TBorangEC_2009::GetFields() const
{
    std::vector<TECField> f {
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
    // Six groups of five, then eighteen pairs, bring the 24 fields above to 90. The pairs are
    // named "F_" here but "E_" in the later layouts, so "E_1_1" is an integer in this one and a
    // text of 160 in those.
    AppendGroup(f, 6, [](int i) {
        return std::vector<TECField> { Number(Name("E_%1_1", i)), Text(Name("E_%1_2", i), 40), Amount(Name("E_%1_3", i)), Amount(Name("E_%1_4", i)),
            Amount(Name("E_%1_5", i)) };
    });
    AppendGroup(f, 18, [](int i) { return std::vector<TECField> { Text(Name("F_%1_1", i), 160), Amount(Name("F_%1_2", i)) }; });
    return f;
}

std::vector<TECField> TBorangEC_2016::GetFields() const
{
    return Fields2016({ Amount("C_1", Shown), Amount("C_2", Shown), Amount("C_3", Shown), Amount("C_4_a", Shown), Amount("C_4_b", Shown),
        Amount("C_5", Shown) });
}

std::vector<TECField> TBorangEC_2021::GetFields() const
{
    // "C_4" is a single amount here and "C_5" is split, the reverse of 2016, so part C names
    // cannot be carried from one layout to the other.
    return Fields2016({ Amount("C_1", Shown), Amount("C_2", Shown), Amount("C_3", Shown), Amount("C_4", Shown), Amount("C_5_a", Shown),
        Amount("C_5_b", Shown), Amount("C_6", Shown) });
}

IBorangECPtr TBorangECFactory::New(int year)
{
    if (year < 2016)
        return std::make_shared<TBorangEC_2009>();
    // Relies on the test above having taken the years before 2016: 2015 gets the 2009 layout, 2020
    // the 2016 one.
    if (year < 2021)
        return std::make_shared<TBorangEC_2016>();
    return std::make_shared<TBorangEC_2021>();
}
