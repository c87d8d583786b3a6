#pragma once
// The field layouts of Borang EC, one per layout year of the form, kept as
// the EA layouts are: the named fields in box order with data type, size,
// precision and default visibility, chosen for a pay year by the factory.

#include <functional>
#include <vector>

#include "DB.Intf.h"

// One field of a layout, as TEAField: String sizes in characters, Decimal
// Precision digits with Size decimals; Date and Integer have neither.
struct TECField {
    TECField(QString name, TFieldType dataType, int size, int precision, bool visible)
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

class IBorangEC : public virtual IInterface {
public:
    // Calls the procedure with each field, in layout order.
    virtual void ForEach(const std::function<void(const TECField&)>& procedure) = 0;
    // The layout year (2009, 2016 or 2021), not the pay year asked for.
    virtual int GetYear() const = 0;
};
using IBorangECPtr = std::shared_ptr<IBorangEC>;

class TBorangEC : public TInterfacedObject, public virtual IBorangEC {
public:
    void ForEach(const std::function<void(const TECField&)>& procedure) override;

protected:
    // The layout, built anew on each call.
    virtual std::vector<TECField> GetFields() const = 0;
};

#define TESSALY_BORANG_EC(Name, Year)                        \
    class Name final : public TBorangEC {                    \
    public:                                                  \
        int GetYear() const override { return Year; }        \
                                                             \
    protected:                                               \
        std::vector<TECField> GetFields() const override;    \
    };
TESSALY_BORANG_EC(TBorangEC_2009, 2009)
TESSALY_BORANG_EC(TBorangEC_2016, 2016)
TESSALY_BORANG_EC(TBorangEC_2021, 2021)
#undef TESSALY_BORANG_EC

class TBorangECFactory {
public:
    // The layout of a pay year: before 2016 (however early) the 2009 layout,
    // 2016 to 2020 the 2016 one, from 2021 the 2021 one.
    static IBorangECPtr New(int year);
};
