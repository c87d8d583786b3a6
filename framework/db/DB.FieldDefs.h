#pragma once
// Lookups in a list of field definitions, by name without regard to case,
// as datasets compare field names.

#include "DB.Intf.h"
#include "ValueFormat.h"

// The definition of the name, or nothing.
inline const TFieldDef* FindFieldDef(const TFieldDefs& fields, const QString& name)
{
    for (const auto& f : fields)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Whether a field holds money: a decimal of two places (the company's
// amounts) or four (wages, amounts held before their rounding).
inline bool IsMoneyField(const TFieldDef& def)
{
    return def.DataType == TFieldType::Decimal && (def.Scale == 2 || def.Scale == 4);
}

// The pattern a field's numbers are shown by: its named format (the
// dataset's metadata of the field), else for money the program's money
// format (TFormatFactory::MoneyFormat, the options' "Payroll Value"), else
// empty: the caller's own (a grid's by the field's decimals).
inline QString FieldDisplayFormat(const TFieldDef& def, const QString& metadata)
{
    if (const auto format = metadata.isEmpty() ? nullptr : TFormatFactory::Find(metadata))
        if (QString pattern = format->GetDisplayFormat(); !pattern.isEmpty())
            return pattern;
    if (IsMoneyField(def))
        if (const auto money = TFormatFactory::Find(QString::fromLatin1(TFormatFactory::MoneyFormat)))
            return money->GetDisplayFormat();
    return QString();
}

// A field of a dataset made in memory: a decimal takes 18 digits.
inline TFieldDef NewFieldDef(const QString& name, TFieldType type, int size = 0, int scale = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    if (type == TFieldType::Decimal) {
        d.Precision = 18;
        d.Scale = scale;
    }
    return d;
}

// Adds the definition unless the list already has a field of its name (a
// rule that adds a computed field keeps the one the read already gave).
inline void AddFieldDefOnce(TFieldDefs& fields, TFieldDef def)
{
    if (!FindFieldDef(fields, def.Name))
        fields.push_back(std::move(def));
}

// The same for a plain field of a type and, for text, a size.
inline void AddFieldDefOnce(TFieldDefs& fields, const QString& name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    AddFieldDefOnce(fields, std::move(d));
}
