#pragma once
// What the layouts of the yearly tax forms (Borang EA, Borang EC) share: the
// field of a layout, the layout interface and its base, and the makers the
// layouts are written with.
//
// Names follow the boxes of a form: a section letter and item numbers and
// letters joined by underscores ("B_1_c_2"); "HD_" fields belong to the
// heading, "FT_" fields to the footer.

#include <functional>
#include <vector>

#include "DB.Intf.h"

// One field of a layout. String: Size is the number of characters; Decimal:
// Precision digits with Size decimals; Date and Integer: both 0.
struct TBorangField {
    TBorangField(QString name, TFieldType dataType, int size, int precision, bool visible)
        : DataType(dataType)
        , Name(std::move(name))
        , Precision(precision)
        , Size(size)
        , Visible(visible)
    {
    }
    TFieldType DataType;
    QString Name;
    int Precision;
    int Size;
    bool Visible;
};
using TBorangFields = std::vector<TBorangField>;

// A layout year of a form: the named fields in box order, each with its data
// type, size, precision and whether a listing shows it by default.
class IBorangLayout : public virtual IInterface {
public:
    // Calls the procedure with each field, in layout order.
    virtual void ForEach(const std::function<void(const TBorangField&)>& procedure) = 0;
    // The layout year, not the pay year asked for.
    virtual int GetYear() const = 0;
};

// Base of the layouts of the form interface IForm: the layout of the year
// Year. A layout class gives its fields.
template <class IForm, int Year>
class TBorangLayout : public TInterfacedObject, public virtual IForm {
public:
    void ForEach(const std::function<void(const TBorangField&)>& procedure) override
    {
        for (const TBorangField& field : GetFields())
            procedure(field);
    }
    int GetYear() const override { return Year; }

protected:
    // The layout, built anew on each call.
    virtual TBorangFields GetFields() const = 0;
};

// The field makers of the layouts. A listing hides a field by default unless
// it is made Shown; an amount has 2 decimals of 18 digits unless its box says
// otherwise.
namespace BorangField {
constexpr bool Shown = true;

TBorangField Text(const QString& name, int size);
TBorangField Date(const QString& name);
TBorangField Number(const QString& name);
TBorangField Amount(const QString& name, bool visible = false, int scale = 2, int precision = 18);
// The name of row i of a repeated group ("E_%1_1").
QString Row(const char* pattern, int i);
void Append(TBorangFields& fields, std::initializer_list<TBorangField> more);
void Append(TBorangFields& fields, const TBorangFields& more);
// A repeated group: for i = 1 .. count, the fields of row i, all of one row
// before the next.
void AppendGroup(TBorangFields& fields, int count, const std::function<TBorangFields(int)>& row);
// The deductions part as the 2016 forms lay it out and as the 2021 forms do,
// under the form's own section letter (D of EA, C of EC): amounts, all shown.
TBorangFields Deductions2016(char section);
TBorangFields Deductions2021(char section);
} // namespace BorangField
