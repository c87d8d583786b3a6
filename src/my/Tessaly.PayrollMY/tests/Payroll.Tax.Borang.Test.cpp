// The EA and EC form layouts: which layout each pay year gets, and the fields
// of each layout (count, order, names and the attributes that set layouts
// apart).

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <set>

#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"

namespace {

// Copies the fields ForEach visits into a vector, in visiting order, so that the tests can index,
// slice and count them. TField appears only in the body and the result, so the caller has to name
// it; TLayout is deduced.
template <class TField, class TLayout>
std::vector<TField> FieldsOf(const TLayout& layout)
{
    std::vector<TField> fields;
    layout->ForEach([&](const TField& f) { fields.push_back(f); });
    return fields;
}

// Finds the first field of that name by a linear search. The reference points into the caller's
// vector, so the vector must outlive it. An unknown name throws, which fails the test with the
// name in the message instead of reading a wrong field.
template <class TField>
const TField& Named(const std::vector<TField>& fields, const char* name)
{
    for (const TField& f : fields)
        if (f.Name == QLatin1String(name))
            return f;
    throw std::runtime_error(std::string("no field ") + name);
}

// Keeps the order and any duplicates, which the order checks and the uniqueness checks below rely
// on.
template <class TField>
QStringList Names(const std::vector<TField>& fields)
{
    QStringList names;
    for (const TField& f : fields)
        names << f.Name;
    return names;
}

TEST(BorangEA, LayoutOfEachPayYear)
{
    // The years stand on both sides of each change (2007 and 2008, 2015 and 2016, 2020 and 2021).
    // 1900 lies before the first layout and still gets 2005; 2099 gets the newest, 2021.
    const struct {
        int payYear, layoutYear, fields, shown;
    } cases[] = {
        { 1900, 2005, 62, 8 }, { 2007, 2005, 62, 8 }, { 2008, 2008, 103, 9 }, { 2015, 2008, 103, 9 }, { 2016, 2016, 51, 16 },
        { 2019, 2016, 51, 16 }, { 2020, 2016, 51, 16 }, { 2021, 2021, 52, 17 }, { 2099, 2021, 52, 17 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payYear);
        const IBorangEAPtr layout = TBorangEAFactory::New(c.payYear);
        EXPECT_EQ(layout->GetYear(), c.layoutYear);
        const auto fields = FieldsOf<TEAField>(layout);
        EXPECT_EQ(int(fields.size()), c.fields);
        EXPECT_EQ(int(std::count_if(fields.begin(), fields.end(), [](const TEAField& f) { return f.Visible; })), c.shown);
        // Names are unique keys.
        const QStringList names = Names(fields);
        // A set drops repeated names, so its size falls below the field count as soon as two
        // fields share one.
        EXPECT_EQ(int(std::set<QString>(names.begin(), names.end()).size()), c.fields);
    }
    // Two calls for one year must give two objects. Both temporaries live until the comparison is
    // done, so their addresses cannot coincide by reuse.
    EXPECT_NE(TBorangEAFactory::New(2021), TBorangEAFactory::New(2021));
}

TEST(BorangEA, FieldsOfTheLayouts)
{
    const auto ea2005 = FieldsOf<TEAField>(TBorangEAFactory::New(2005));
    const auto ea2008 = FieldsOf<TEAField>(TBorangEAFactory::New(2008));
    const auto ea2016 = FieldsOf<TEAField>(TBorangEAFactory::New(2016));
    const auto ea2021 = FieldsOf<TEAField>(TBorangEAFactory::New(2021));

    // 2008 keeps the 2005 fields up to E_2, then ten rows of part F.
    EXPECT_EQ(Names(ea2008).mid(0, 49), Names(ea2005).mid(0, 49));
    // Indexes 0 to 48 are the 49 shared fields, so part F starts at 49. F_2_10 at 68 closes the
    // twenty fields before F_3_1.
    EXPECT_EQ(ea2008[49].Name, QStringLiteral("F_1_1"));
    EXPECT_EQ(ea2008[68].Name, QStringLiteral("F_2_10"));
    EXPECT_EQ(ea2008[69].Name, QStringLiteral("F_3_1"));
    EXPECT_EQ(ea2008[69].DataType, TFieldType::Decimal);
    EXPECT_EQ(ea2008.back().Name, QStringLiteral("FT_3"));
    // Everything after the shared 49 fields: these 13 names complete the 62 of the 2005 layout.
    EXPECT_EQ(Names(ea2005).mid(49), QStringList({ "F_1_1", "F_1_2", "F_2_1", "F_2_2", "F_3_1", "F_3_2", "F_4_1", "F_4_2", "F_5_1", "F_5_2", "FT_1", "FT_2", "FT_3" }));
    // B_1_4_1 has no precision of its own in 2008.
    EXPECT_EQ(Named(ea2005, "B_1_4_1").Precision, 18);
    EXPECT_EQ(Named(ea2008, "B_1_4_1").Precision, 0);
    EXPECT_EQ(Named(ea2008, "B_1_4_1").Size, 2);
    EXPECT_TRUE(Named(ea2008, "G_1").Visible);
    // The footer's two texts swap sizes from 2016.
    EXPECT_EQ(Named(ea2005, "FT_2").Size, 60);
    EXPECT_EQ(Named(ea2008, "FT_3").Size, 160);
    EXPECT_EQ(Named(ea2016, "FT_2").Size, 160);
    EXPECT_EQ(Named(ea2021, "FT_3").Size, 60);
    // Types of the heading, dates and amounts.
    EXPECT_EQ(Named(ea2005, "A_7_a").DataType, TFieldType::Date);
    EXPECT_EQ(Named(ea2005, "A_7_a").Size, 0);
    EXPECT_EQ(Named(ea2016, "HD_4").DataType, TFieldType::String);
    EXPECT_EQ(Named(ea2016, "HD_4").Size, 60);
    EXPECT_EQ(Named(ea2016, "A_8").Precision, 6);
    EXPECT_EQ(Named(ea2016, "A_8").Size, 1);
    EXPECT_FALSE(Named(ea2016, "B_1_d").Visible);
    EXPECT_TRUE(Named(ea2016, "B_1_e").Visible);
    // 2021 differs from 2016 only in part D.
    QStringList d2016, d2021, rest2016, rest2021;
    // The conditional yields a reference to one of the two lists, and the name is appended to that
    // one. Both keep the layout's order.
    for (const auto& f : ea2016)
        (f.Name.startsWith(u"D_") ? d2016 : rest2016) << f.Name;
    for (const auto& f : ea2021)
        (f.Name.startsWith(u"D_") ? d2021 : rest2021) << f.Name;
    // Compares names and their order, not the other attributes of the fields.
    EXPECT_EQ(rest2016, rest2021);
    EXPECT_EQ(d2016, QStringList({ "D_1", "D_2", "D_3", "D_4_a", "D_4_b", "D_5" }));
    // Seven names against six: this is the whole difference between the 52 fields of 2021 and the
    // 51 of 2016.
    EXPECT_EQ(d2021, QStringList({ "D_1", "D_2", "D_3", "D_4", "D_5_a", "D_5_b", "D_6" }));
    // The lists above prove that D_1 exists in both, so equal indexes cannot be two results of -1.
    EXPECT_EQ(Names(ea2021).indexOf("D_1"), Names(ea2016).indexOf("D_1"));
}

TEST(BorangEC, LayoutOfEachPayYear)
{
    // The earliest EC layout is 2009, so 1999 and 2008 fall back to it.
    const struct {
        int payYear, layoutYear, fields;
    } cases[] = { { 1999, 2009, 90 }, { 2008, 2009, 90 }, { 2009, 2009, 90 }, { 2015, 2009, 90 }, { 2016, 2016, 69 }, { 2020, 2016, 69 },
        { 2021, 2021, 70 }, { 2040, 2021, 70 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payYear);
        const IBorangECPtr layout = TBorangECFactory::New(c.payYear);
        EXPECT_EQ(layout->GetYear(), c.layoutYear);
        const auto fields = FieldsOf<TECField>(layout);
        EXPECT_EQ(int(fields.size()), c.fields);
        const QStringList names = Names(fields);
        EXPECT_EQ(int(std::set<QString>(names.begin(), names.end()).size()), c.fields);
    }
}

TEST(BorangEC, FieldsOfTheLayouts)
{
    const auto ec2009 = FieldsOf<TECField>(TBorangECFactory::New(2009));
    const auto ec2016 = FieldsOf<TECField>(TBorangECFactory::New(2016));
    const auto ec2021 = FieldsOf<TECField>(TBorangECFactory::New(2021));

    // After D_1 the six rows of part E (the first field an integer), then
    // the eighteen rows of part F.
    const int d1 = int(Names(ec2009).indexOf("D_1"));
    // An assertion that ends the test, because the vector indexes below are counted from d1; a
    // wrong start would read other fields or run past the end.
    ASSERT_EQ(d1, 23);
    EXPECT_EQ(Names(ec2009).mid(d1 + 1, 6), QStringList({ "E_1_1", "E_1_2", "E_1_3", "E_1_4", "E_1_5", "E_2_1" }));
    EXPECT_EQ(ec2009[size_t(d1 + 1)].DataType, TFieldType::Integer);
    EXPECT_EQ(ec2009[size_t(d1 + 2)].DataType, TFieldType::String);
    EXPECT_EQ(ec2009[size_t(d1 + 2)].Size, 40);
    // Six rows of five fields fill d1 + 1 to d1 + 30, which is 24 to 53. Part F then takes 54 to
    // 89, eighteen rows of two, and ends the 90 fields.
    EXPECT_EQ(ec2009[size_t(d1 + 30)].Name, QStringLiteral("E_6_5"));
    EXPECT_EQ(ec2009[size_t(d1 + 31)].Name, QStringLiteral("F_1_1"));
    EXPECT_EQ(ec2009[size_t(d1 + 32)].Name, QStringLiteral("F_1_2"));
    EXPECT_EQ(ec2009.back().Name, QStringLiteral("F_18_2"));
    // Only the 2009 layout has integers; the later ones end with part E.
    for (const auto& f : ec2016)
        EXPECT_NE(f.DataType, TFieldType::Integer) << f.Name.toStdString();
    EXPECT_EQ(ec2016.back().Name, QStringLiteral("E_18_2"));
    EXPECT_EQ(ec2021.back().Name, QStringLiteral("E_18_2"));
    EXPECT_EQ(Names(ec2016).filter(QRegularExpression("^F_")).size(), 0);
    // A_8 of the EC forms keeps 18 digits.
    EXPECT_EQ(Named(ec2016, "A_8").Precision, 18);
    EXPECT_EQ(Named(ec2016, "A_8").Size, 1);
    EXPECT_EQ(Named(ec2016, "A_2").Size, 20);
    EXPECT_EQ(Named(ec2016, "A_3").Size, 60);
    // 2021 replaces part C.
    QStringList c2016, c2021;
    for (const auto& f : ec2016)
        if (f.Name.startsWith(u"C_"))
            c2016 << f.Name;
    for (const auto& f : ec2021)
        if (f.Name.startsWith(u"C_"))
            c2021 << f.Name;
    EXPECT_EQ(c2016, QStringList({ "C_1", "C_2", "C_3", "C_4_a", "C_4_b", "C_5" }));
    // The a and b pair moves from C_4 to C_5, and the one name more accounts for 70 fields against
    // 69.
    EXPECT_EQ(c2021, QStringList({ "C_1", "C_2", "C_3", "C_4", "C_5_a", "C_5_b", "C_6" }));
    EXPECT_TRUE(Named(ec2021, "C_5_b").Visible);
    EXPECT_FALSE(Named(ec2021, "B_4_1").Visible);
}

} // namespace
