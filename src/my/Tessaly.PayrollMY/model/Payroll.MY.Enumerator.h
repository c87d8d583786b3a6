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
    using TClonePtr = std::shared_ptr<TEnumerator_PayrollItems>;

    // A copy of the enumerator as it stands (TEnumerator_Cloneable gives it).
    virtual TClonePtr Clone() const = 0;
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

// Gives the enumerator class C, derived from the enumerator base B, its Clone.
template <class C, class B>
class TEnumerator_Cloneable : public B {
public:
    using B::B;

protected:
    typename B::TClonePtr Clone() const override { return std::make_shared<C>(static_cast<const C&>(*this)); }
};

// Base of the enumerators whose elements are the items themselves.
class TEnumerator_PayrollItem : public TEnumerator_PayrollItems<IPayrollItemPtr> {
public:
    using TEnumerator_PayrollItems::TEnumerator_PayrollItems;

protected:
    IPayrollItemPtr CurrentOf(const IPayrollItemPtr& item) const override { return item; }
};

using IPayrollItemEnumerablePtr = IEnumerablePtr<IPayrollItemPtr>;

// Base of the enumerators C of items over a list alone.
template <class C>
class TEnumerator_PayrollItemOf : public TEnumerator_Cloneable<C, TEnumerator_PayrollItem> {
public:
    using TEnumerator_Cloneable<C, TEnumerator_PayrollItem>::TEnumerator_Cloneable;
    static IPayrollItemEnumerablePtr Enumerable(const IPayrollItemsPtr& items) { return std::make_shared<C>(items); }
};

// The sum of the signed values of the items an enumerable yields.
Currency SumSignValue(const IPayrollItemEnumerablePtr& items);
// The sum of the amounts an enumerable yields.
Currency SumOf(const IEnumerablePtr<Currency>& values);

// The items that have a contribution kind and contribute to it: the class's
// AcceptContrib tests an item that has an attribute set.
template <class C>
class TEnumerator_HasContrib : public TEnumerator_PayrollItemOf<C> {
public:
    using TEnumerator_PayrollItemOf<C>::TEnumerator_PayrollItemOf;

protected:
    bool Accepts(const IPayrollItemPtr& item) override
    {
        const auto a = this->AttributesOf(item);
        return a && AcceptContrib(a, item);
    }
    virtual bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr& item) const = 0;
};

class TEnumerator_HasContrib_SOCSO final : public TEnumerator_HasContrib<TEnumerator_HasContrib_SOCSO> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr&) const override
    {
        return a->GetHasSOCSO() && a->GetContribToSOCSO();
    }
};
class TEnumerator_HasContrib_EIS final : public TEnumerator_HasContrib<TEnumerator_HasContrib_EIS> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr&) const override
    {
        return a->GetHasEIS() && a->GetContribToEIS();
    }
};
class TEnumerator_HasContrib_HRDF final : public TEnumerator_HasContrib<TEnumerator_HasContrib_HRDF> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr&) const override
    {
        return a->GetHasHRDF() && a->GetContribToHRDF();
    }
};
class TEnumerator_HasContrib_OT final : public TEnumerator_HasContrib<TEnumerator_HasContrib_OT> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr&) const override
    {
        return a->GetHasOvertime() && a->GetContribToOvertime();
    }
};
class TEnumerator_HasContrib_EPF_Additional final : public TEnumerator_HasContrib<TEnumerator_HasContrib_EPF_Additional> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr&) const override
    {
        return a->GetHasEPF() && a->GetContribToEPF() && a->GetContribToPCB_Additional();
    }
};
class TEnumerator_HasContrib_EPF_Bonus final : public TEnumerator_HasContrib<TEnumerator_HasContrib_EPF_Bonus> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr& item) const override
    {
        return a->GetHasEPF() && a->GetContribToEPF() && Supports<IPI_Bonus>(item);
    }
};
class TEnumerator_HasContrib_EPF_Director final : public TEnumerator_HasContrib<TEnumerator_HasContrib_EPF_Director> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr& item) const override
    {
        return a->GetHasEPF() && a->GetContribToEPF() && Supports<IPI_Director>(item);
    }
};

// The items of the normal PCB base, less the kinds of the exclusion list.
class TEnumerator_HasContrib_PCB_Normal final : public TEnumerator_Cloneable<TEnumerator_HasContrib_PCB_Normal, TEnumerator_PayrollItem> {
public:
    TEnumerator_HasContrib_PCB_Normal(IPayrollItemsPtr items, std::vector<TIntfId> excluded = {})
        : TEnumerator_Cloneable(std::move(items))
        , FExcluded(std::move(excluded))
    {
    }
    static IPayrollItemEnumerablePtr Enumerable(const IPayrollItemsPtr& items, const std::vector<TIntfId>& excluded = {})
    {
        return std::make_shared<TEnumerator_HasContrib_PCB_Normal>(items, excluded);
    }

protected:
    bool Accepts(const IPayrollItemPtr& item) override;

private:
    std::vector<TIntfId> FExcluded;
};

// The signed values of the items of one kind.
class TEnumerator_SumSignValue_GUID final : public TEnumerator_Cloneable<TEnumerator_SumSignValue_GUID, TEnumerator_PayrollItems<Currency>> {
public:
    TEnumerator_SumSignValue_GUID(IPayrollItemsPtr items, TIntfId kind)
        : TEnumerator_Cloneable(std::move(items))
        , FKind(kind)
    {
    }
    static IEnumerablePtr<Currency> Enumerable(const IPayrollItemsPtr& items, const TIntfId& kind)
    {
        return std::make_shared<TEnumerator_SumSignValue_GUID>(items, kind);
    }

protected:
    bool Accepts(const IPayrollItemPtr& item) override { return FKind.IsSupportedBy(item); }
    Currency CurrentOf(const IPayrollItemPtr& item) const override { return item->GetSignValue(); }

private:
    TIntfId FKind;
};

// The signed values of the items of one kind with one code (ignoring case).
class TEnumerator_SumSignValue_PICode final : public TEnumerator_Cloneable<TEnumerator_SumSignValue_PICode, TEnumerator_PayrollItems<Currency>> {
public:
    TEnumerator_SumSignValue_PICode(IPayrollItemsPtr items, TIntfId kind, QString code)
        : TEnumerator_Cloneable(std::move(items))
        , FKind(kind)
        , FCode(std::move(code))
    {
    }
    static IEnumerablePtr<Currency> Enumerable(const IPayrollItemsPtr& items, const TIntfId& kind, const QString& code)
    {
        return std::make_shared<TEnumerator_SumSignValue_PICode>(items, kind, code);
    }

protected:
    bool Accepts(const IPayrollItemPtr& item) override;
    Currency CurrentOf(const IPayrollItemPtr& item) const override { return item->GetSignValue(); }

private:
    TIntfId FKind;
    QString FCode;
};

// The codes of the items of one kind, each once (compared ignoring case; the
// first spelling met is the one answered).
class TEnumerator_DistinctPICode final : public TEnumerator_Cloneable<TEnumerator_DistinctPICode, TEnumerator_PayrollItems<QString>> {
public:
    TEnumerator_DistinctPICode(IPayrollItemsPtr items, TIntfId kind)
        : TEnumerator_Cloneable(std::move(items))
        , FKind(kind)
    {
    }
    static IEnumerablePtr<QString> Enumerable(const IPayrollItemsPtr& items, const TIntfId& kind)
    {
        return std::make_shared<TEnumerator_DistinctPICode>(items, kind);
    }

protected:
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
class TEnumerator_PICode final : public TEnumerator_Cloneable<TEnumerator_PICode<T>, TEnumerator_PayrollItems<std::shared_ptr<T>>> {
    using Base = TEnumerator_Cloneable<TEnumerator_PICode<T>, TEnumerator_PayrollItems<std::shared_ptr<T>>>;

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
