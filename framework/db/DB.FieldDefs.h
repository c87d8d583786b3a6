#pragma once
// Lookups in a list of field definitions, by name without regard to case,
// as datasets compare field names.

#include "DB.Intf.h"

// The definition of the name, or nothing.
inline const TFieldDef* FindFieldDef(const TFieldDefs& fields, const QString& name)
{
    for (const auto& f : fields)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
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
