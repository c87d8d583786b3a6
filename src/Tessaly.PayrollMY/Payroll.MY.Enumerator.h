#pragma once
// Enumerators over a pay-item list: the items that enter one statutory base,
// the signed amounts of one kind, the distinct codes of one kind, the items
// of a code. Each class has a class function Enumerable with the arguments of
// its constructor.
//
// The list is read live (never copied): items added after the enumerator was
// made are seen by later MoveNext calls. An enumerable answers a fresh
// enumerator each time it is asked, so it can be walked again. An item
// without an attribute set is skipped by every enumerator that tests
// attributes.

#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.Intf.MY.Items.h"

// Base of the enumerators over a pay-item list.
template <class T>
class TEnumerator_PayrollItems : public TInterfacedObject, public virtual IEnumerator<T>, public virtual IEnumerable<T> {
public:
    explicit TEnumerator_PayrollItems(IPayrollItemsPtr items)
        : FItems(std::move(items))
    {
    }

    // Advances to the next accepted item. At the end the position stays on the
    // last item, the current element is empty and further calls answer false
    // (until the list grows).
    bool MoveNext() override
    {
        const int count = FItems ? FItems->Count() : 0;
        while (FIndex < count - 1) {
            ++FIndex;
            const IPayrollItemPtr item = FItems->GetItem(FIndex);
            if (Accepts(item)) {
                FCurrent = CurrentOf(item);
                return true;
            }
        }
        FCurrent = T();
        return false;
    }
    // Empty (nothing, 0, empty text) before the first MoveNext and after the end.
    T GetCurrent() const override { return FCurrent; }
    IEnumeratorPtr<T> GetEnumerator() const override
    {
        auto e = Clone();
        e->Reset();
        return e;
    }

protected:
    virtual std::shared_ptr<TEnumerator_PayrollItems> Clone() const = 0;
    virtual void Reset()
    {
        FIndex = -1;
        FCurrent = T();
    }
    virtual bool Accepts(const IPayrollItemPtr& item) = 0;
    virtual T CurrentOf(const IPayrollItemPtr& item) const = 0;

    // The attribute set of an item, or nothing.
    static IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
    {
        return Supports<IMY_PayrollItemAttributes>(item->GetAttributes());
    }

    IPayrollItemsPtr FItems;
    int FIndex = -1;
    T FCurrent {};
};

#define TESSALY_ENUMERATOR_CLONE(Class, T)                                      \
    std::shared_ptr<TEnumerator_PayrollItems<T>> Clone() const override        \
    {                                                                           \
        return std::make_shared<Class>(*this);                                  \
    }

// Base of the enumerators whose elements are the items themselves.
class TEnumerator_PayrollItem : public TEnumerator_PayrollItems<IPayrollItemPtr> {
public:
    using TEnumerator_PayrollItems::TEnumerator_PayrollItems;

protected:
    IPayrollItemPtr CurrentOf(const IPayrollItemPtr& item) const override { return item; }
};

using IPayrollItemEnumerablePtr = IEnumerablePtr<IPayrollItemPtr>;

// The sum of the signed values of the items an enumerable yields.
Currency SumSignValue(const IPayrollItemEnumerablePtr& items);
// The sum of the amounts an enumerable yields.
Currency SumOf(const IEnumerablePtr<Currency>& values);

// The items that have a contribution kind and contribute to it.
#define TESSALY_HAS_CONTRIB_ENUMERATOR(Name, Test)                                         \
    class Name : public TEnumerator_PayrollItem {                                          \
    public:                                                                                \
        using TEnumerator_PayrollItem::TEnumerator_PayrollItem;                            \
        static IPayrollItemEnumerablePtr Enumerable(const IPayrollItemsPtr& items)         \
        {                                                                                  \
            return std::make_shared<Name>(items);                                          \
        }                                                                                  \
                                                                                           \
    protected:                                                                             \
        TESSALY_ENUMERATOR_CLONE(Name, IPayrollItemPtr)                                    \
        bool Accepts(const IPayrollItemPtr& item) override                                 \
        {                                                                                  \
            const auto a = AttributesOf(item);                                             \
            return a && (Test);                                                            \
        }                                                                                  \
    };

TESSALY_HAS_CONTRIB_ENUMERATOR(TEnumerator_HasContrib_SOCSO, a->GetHasSOCSO() && a->GetContribToSOCSO())
TESSALY_HAS_CONTRIB_ENUMERATOR(TEnumerator_HasContrib_EIS, a->GetHasEIS() && a->GetContribToEIS())
TESSALY_HAS_CONTRIB_ENUMERATOR(TEnumerator_HasContrib_HRDF, a->GetHasHRDF() && a->GetContribToHRDF())
TESSALY_HAS_CONTRIB_ENUMERATOR(TEnumerator_HasContrib_OT, a->GetHasOvertime() && a->GetContribToOvertime())
TESSALY_HAS_CONTRIB_ENUMERATOR(TEnumerator_HasContrib_EPF_Additional,
    a->GetHasEPF() && a->GetContribToEPF() && a->GetContribToPCB_Additional())
TESSALY_HAS_CONTRIB_ENUMERATOR(TEnumerator_HasContrib_EPF_Bonus,
    a->GetHasEPF() && a->GetContribToEPF() && Supports<IPI_Bonus>(item))
TESSALY_HAS_CONTRIB_ENUMERATOR(TEnumerator_HasContrib_EPF_Director,
    a->GetHasEPF() && a->GetContribToEPF() && Supports<IPI_Director>(item))

// The items of the normal PCB base, less the kinds of the exclusion list.
class TEnumerator_HasContrib_PCB_Normal : public TEnumerator_PayrollItem {
public:
    TEnumerator_HasContrib_PCB_Normal(IPayrollItemsPtr items, std::vector<TIntfId> excluded = {})
        : TEnumerator_PayrollItem(std::move(items))
        , FExcluded(std::move(excluded))
    {
    }
    static IPayrollItemEnumerablePtr Enumerable(const IPayrollItemsPtr& items, const std::vector<TIntfId>& excluded = {})
    {
        return std::make_shared<TEnumerator_HasContrib_PCB_Normal>(items, excluded);
    }

protected:
    TESSALY_ENUMERATOR_CLONE(TEnumerator_HasContrib_PCB_Normal, IPayrollItemPtr)
    bool Accepts(const IPayrollItemPtr& item) override;

private:
    std::vector<TIntfId> FExcluded;
};

// The signed values of the items of one kind.
class TEnumerator_SumSignValue_GUID : public TEnumerator_PayrollItems<Currency> {
public:
    TEnumerator_SumSignValue_GUID(IPayrollItemsPtr items, TIntfId kind)
        : TEnumerator_PayrollItems(std::move(items))
        , FKind(kind)
    {
    }
    static IEnumerablePtr<Currency> Enumerable(const IPayrollItemsPtr& items, const TIntfId& kind)
    {
        return std::make_shared<TEnumerator_SumSignValue_GUID>(items, kind);
    }

protected:
    TESSALY_ENUMERATOR_CLONE(TEnumerator_SumSignValue_GUID, Currency)
    bool Accepts(const IPayrollItemPtr& item) override { return FKind.IsSupportedBy(item); }
    Currency CurrentOf(const IPayrollItemPtr& item) const override { return item->GetSignValue(); }

private:
    TIntfId FKind;
};

// The signed values of the items of one kind with one code (ignoring case).
class TEnumerator_SumSignValue_PICode : public TEnumerator_PayrollItems<Currency> {
public:
    TEnumerator_SumSignValue_PICode(IPayrollItemsPtr items, TIntfId kind, QString code)
        : TEnumerator_PayrollItems(std::move(items))
        , FKind(kind)
        , FCode(std::move(code))
    {
    }
    static IEnumerablePtr<Currency> Enumerable(const IPayrollItemsPtr& items, const TIntfId& kind, const QString& code)
    {
        return std::make_shared<TEnumerator_SumSignValue_PICode>(items, kind, code);
    }

protected:
    TESSALY_ENUMERATOR_CLONE(TEnumerator_SumSignValue_PICode, Currency)
    bool Accepts(const IPayrollItemPtr& item) override;
    Currency CurrentOf(const IPayrollItemPtr& item) const override { return item->GetSignValue(); }

private:
    TIntfId FKind;
    QString FCode;
};

// The codes of the items of one kind, each once (compared ignoring case; the
// first spelling met is the one answered).
class TEnumerator_DistinctPICode : public TEnumerator_PayrollItems<QString> {
public:
    TEnumerator_DistinctPICode(IPayrollItemsPtr items, TIntfId kind)
        : TEnumerator_PayrollItems(std::move(items))
        , FKind(kind)
    {
    }
    static IEnumerablePtr<QString> Enumerable(const IPayrollItemsPtr& items, const TIntfId& kind)
    {
        return std::make_shared<TEnumerator_DistinctPICode>(items, kind);
    }

protected:
    TESSALY_ENUMERATOR_CLONE(TEnumerator_DistinctPICode, QString)
    void Reset() override;
    bool Accepts(const IPayrollItemPtr& item) override;
    QString CurrentOf(const IPayrollItemPtr& item) const override;

private:
    TIntfId FKind;
    QStringList FSeen; // case-folded
};

// The items of the element kind T with one code (ignoring case), as T. Items
// of other kinds that carry the same code are passed over.
template <class T>
class TEnumerator_PICode : public TEnumerator_PayrollItems<std::shared_ptr<T>> {
    using Base = TEnumerator_PayrollItems<std::shared_ptr<T>>;

public:
    TEnumerator_PICode(IPayrollItemsPtr items, QString code)
        : Base(std::move(items))
        , FCode(std::move(code))
    {
    }
    static IEnumerablePtr<std::shared_ptr<T>> Enumerable(const IPayrollItemsPtr& items, const QString& code)
    {
        return std::make_shared<TEnumerator_PICode>(items, code);
    }

protected:
    TESSALY_ENUMERATOR_CLONE(TEnumerator_PICode, std::shared_ptr<T>)
    bool Accepts(const IPayrollItemPtr& item) override
    {
        const auto coded = Supports<IPICode>(item);
        return coded && coded->GetCode().compare(FCode, Qt::CaseInsensitive) == 0 && Supports<T>(item);
    }
    std::shared_ptr<T> CurrentOf(const IPayrollItemPtr& item) const override { return IntfCast<T>(item); }

private:
    QString FCode;
};

using TEnumerator_PICode_Allowance = TEnumerator_PICode<IPI_Allowance>;
using TEnumerator_PICode_Deduction = TEnumerator_PICode<IPI_Deduction>;
using TEnumerator_PICode_TaxBenefit = TEnumerator_PICode<IPI_Tax_Benefit>;
