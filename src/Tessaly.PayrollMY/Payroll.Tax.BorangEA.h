#pragma once
// The field layouts of Borang EA, the yearly statement of remuneration, one
// per layout year of the form: the named fields in box order, each with its
// data type, size, precision and whether a listing shows it by default. The
// EA data processors, the per-employee EA records and the EA listing all
// work from the layout the factory chooses for a pay year.
//
// Names follow the boxes of the form: a section letter and item numbers and
// letters joined by underscores ("B_1_c_2"); "HD_" fields belong to the
// heading, "FT_" fields to the footer.

#include <functional>
#include <vector>

#include "DB.Intf.h"

// One field of a layout. String: Size is the number of characters; Decimal:
// Precision digits with Size decimals; Date and Integer: both 0.
struct TEAField {
    TEAField(QString name, TFieldType dataType, int size, int precision, bool visible)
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

class IBorangEA : public virtual IInterface {
public:
    // Calls the procedure with each field, in layout order.
    virtual void ForEach(const std::function<void(const TEAField&)>& procedure) = 0;
    // The layout year (2005, 2008, 2016 or 2021), not the pay year asked for.
    virtual int GetYear() const = 0;
};
using IBorangEAPtr = std::shared_ptr<IBorangEA>;

class TBorangEA : public TInterfacedObject, public virtual IBorangEA {
public:
    void ForEach(const std::function<void(const TEAField&)>& procedure) override;

protected:
    // The layout, built anew on each call.
    virtual std::vector<TEAField> GetFields() const = 0;
};

#define TESSALY_BORANG_EA(Name, Year)                        \
    class Name final : public TBorangEA {                    \
    public:                                                  \
        int GetYear() const override { return Year; }        \
                                                             \
    protected:                                               \
        std::vector<TEAField> GetFields() const override;    \
    };
TESSALY_BORANG_EA(TBorangEA_2005, 2005)
TESSALY_BORANG_EA(TBorangEA_2008, 2008)
TESSALY_BORANG_EA(TBorangEA_2016, 2016)
TESSALY_BORANG_EA(TBorangEA_2021, 2021)
#undef TESSALY_BORANG_EA

class TBorangEAFactory {
public:
    // The layout of a pay year: before 2008 the 2005 layout, 2008 to 2015 the
    // 2008 one, 2016 to 2020 the 2016 one, from 2021 the 2021 one.
    static IBorangEAPtr New(int year);
};
