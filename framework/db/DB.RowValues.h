#pragma once
// The values of one row of an in-memory dataset, by field. A row of a few
// dozen fields keeps every value side by side while it is filled, and once
// filled only its values where that takes less room. A wider row keeps
// only the fields that hold a value, in field order, from the start: the
// cross tables of the summaries run to 800 columns of which an employee's
// row fills a few dozen, and an empty cell must cost nothing there, or the
// table grows by tens of kilobytes an employee.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Variant.h"

class TRowValues {
public:
    // Rows up to this many fields keep every value.
    static constexpr size_t kDenseFields = 64;

    TRowValues() = default;
    explicit TRowValues(size_t fields)
    {
        if (fields <= kDenseFields)
            FValues.resize(fields);
    }

    // Null for a field that holds nothing.
    const TVariant& operator[](size_t field) const
    {
        if (FFields.empty())
            return field < FValues.size() ? FValues[field] : Null();
        const auto at = std::lower_bound(FFields.begin(), FFields.end(), uint32_t(field));
        return at != FFields.end() && *at == field ? FValues[size_t(at - FFields.begin())] : Null();
    }

    void Set(size_t field, TVariant value)
    {
        // A wide row holds no value until one is set, and then names its
        // fields; a row of few fields holds a slot for each from the start.
        if (FFields.empty() && !FValues.empty()) {
            FValues[field] = std::move(value);
            return;
        }
        // Rows are mostly filled in field order: the end first.
        auto at = !FFields.empty() && FFields.back() < field ? FFields.end() : std::lower_bound(FFields.begin(), FFields.end(), uint32_t(field));
        const auto i = at - FFields.begin();
        if (at != FFields.end() && *at == field) {
            if (value.IsNull()) {
                FFields.erase(at);
                FValues.erase(FValues.begin() + i);
            } else {
                FValues[size_t(i)] = std::move(value);
            }
        } else if (!value.IsNull()) {
            FFields.insert(at, uint32_t(field));
            FValues.insert(FValues.begin() + i, std::move(value));
        }
    }

    // Once a row is filled: a row of few fields keeps only its values from
    // then on wherever that takes less room (a listing of every employee
    // reads dozens of empty columns a row; a month of sums that imply zero
    // holds a third of its amounts), and a wide row gives back the room its
    // values grew into.
    void Compact()
    {
        if (!FFields.empty() || FValues.empty()) {
            FValues.shrink_to_fit();
            FFields.shrink_to_fit();
            return;
        }
        const auto held = size_t(std::count_if(FValues.begin(), FValues.end(), [](const TVariant& v) { return !v.IsNull(); }));
        // A value held apart costs its field's number beside it, and the
        // numbers a block of their own.
        if (held * (sizeof(TVariant) + sizeof(uint32_t)) + kBlockCost >= FValues.size() * sizeof(TVariant))
            return;
        std::vector<TVariant> values;
        std::vector<uint32_t> fields;
        values.reserve(held);
        fields.reserve(held);
        for (size_t f = 0; f < FValues.size(); ++f)
            if (!FValues[f].IsNull()) {
                fields.push_back(uint32_t(f));
                values.push_back(std::move(FValues[f]));
            }
        FValues = std::move(values);
        FFields = std::move(fields);
    }

private:
    // What the allocator keeps beside a block it hands out.
    static constexpr size_t kBlockCost = 16;
    static const TVariant& Null()
    {
        static const TVariant null;
        return null;
    }

    // A row of few fields: every value, FFields empty. A wide row: the
    // values set, and in FFields their fields, ascending.
    std::vector<TVariant> FValues;
    std::vector<uint32_t> FFields;
};
