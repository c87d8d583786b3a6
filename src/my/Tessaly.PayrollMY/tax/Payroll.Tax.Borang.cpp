/*
 * Builds layout fields and field lists for the yearly forms: the makers fill in the type, size and
 * precision of one field, and the Append functions add fields at the end, so the order of the
 * calls becomes the order of the layout.
 */
#include "Payroll.Tax.Borang.h"

namespace BorangField {

TBorangField Text(const QString& name, int size)
{
    return { name, TFieldType::String, size, 0, false };
}

TBorangField Date(const QString& name)
{
    return { name, TFieldType::Date, 0, 0, false };
}

TBorangField Number(const QString& name)
{
    return { name, TFieldType::Integer, 0, 0, false };
}

// Size carries the scale here: Amount("A_8", false, 1, 6) gives Size 1 and Precision 6.
TBorangField Amount(const QString& name, bool visible, int scale, int precision)
{
    return { name, TFieldType::Decimal, scale, precision, visible };
}

QString Row(const char* pattern, int i)
{
    // The underscore after the marker in "E_%1_1" matters, since Qt would read "%11" as marker 11.
    return QString::fromLatin1(pattern).arg(i);
}

void Append(TBorangFields& fields, std::initializer_list<TBorangField> more)
{
    fields.insert(fields.end(), more);
}

void Append(TBorangFields& fields, const TBorangFields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
}

void AppendGroup(TBorangFields& fields, int count, const std::function<TBorangFields(int)>& row)
{
    for (int i = 1; i <= count; ++i)
        Append(fields, row(i));
}

namespace {

TBorangFields ShownAmounts(char section, std::initializer_list<const char*> items)
{
    TBorangFields fields;
    for (const char* item : items)
        fields.push_back(Amount(QString(QLatin1Char(section)) + u'_' + QLatin1String(item), Shown));
    // Section 'D' with item "4_a" gives "D_4_a".
    return fields;
}

} // namespace

TBorangFields Deductions2016(char section)
{
    return ShownAmounts(section, { "1", "2", "3", "4_a", "4_b", "5" });
}

TBorangFields Deductions2021(char section)
{
    return ShownAmounts(section, { "1", "2", "3", "4", "5_a", "5_b", "6" });
}

} // namespace BorangField
