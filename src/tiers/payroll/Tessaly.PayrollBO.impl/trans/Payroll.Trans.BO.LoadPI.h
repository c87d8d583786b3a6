#pragma once
// How a pay sheet turns its item rows into pay items of the Malaysian model.
// A loader, chosen by the kind of the row, builds the complete items of the
// row (amount, code, contribution attributes, tax code, deduction type) when
// the pay sheet rebuilds its item cache; the item factory makes the bare item
// (its value only) of a row whose amount is set for the first time, and the
// row's code, switch and tax-code rules complete it as they change. Both
// choose by the business-object interface the row supports, through a catalog
// from interface identity to class, walked in the order it was filled: every
// row class supports exactly one of a catalog's interfaces, so the order
// never changes the answer.

#include <optional>
#include <utility>
#include <vector>

#include "Payroll.Core.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

class IMY_PayrollItemAttributes;

// ---- Loaders -----------------------------------------------------------------

// The loader of one row: New gives the row's items, in a new list.
class TLoad_PI : public TInterfacedObject, public virtual ILoad_PI {
public:
    explicit TLoad_PI(IBOPtr aBO);
    // An empty list; each kind adds its items to it.
    IPayrollItemsPtr New() override;

protected:
    // The row's eight contribution switches copied into the attributes. Only
    // the kinds with switches call it: a row without them is a broken
    // assumption.
    void SetContribAttr(IMY_PayrollItemAttributes& aAttributes);
    // The row's amount.
    Currency Amount() const;

    IBOPtr FBO;
};

// The class of a loader as a value: what the loader catalog maps a row
// interface to.
using TLoad_PIClass = ILoad_PIPtr (*)(const IBOPtr&);
template <class T>
ILoad_PIPtr NewLoad_PIOf(const IBOPtr& bo)
{
    return std::make_shared<T>(bo);
}

// One item per row, made with the row's amount; in this order: the item, its
// code, its attributes, then its tax code or deduction type.
class TLoad_PI_WA : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_AL : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_OT : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_CO : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
// A claim counts for no contribution: its code, default attributes.
class TLoad_PI_CL : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
// Paid leave: its attributes, no code.
class TLoad_PI_PL : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
// Advances, loan repayments and CP38: the value alone.
class TLoad_PI_AA : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_LO : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_DE : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_TP : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_UL : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_AD : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_BorneAllowance : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};

// ---- Catalogs ------------------------------------------------------------------

// Row interfaces to classes, in the order added; the first interface the row
// supports answers.
template <class TClass>
class TRowInterfaceCatalog {
public:
    TRowInterfaceCatalog& Add(const TIntfId& intf, TClass cls)
    {
        FPairs.emplace_back(intf, cls);
        return *this;
    }
    template <class I>
    TRowInterfaceCatalog& Add(TClass cls)
    {
        return Add(TIntfId::Of<I>(), cls);
    }
    // The class of the first interface the row supports; false when none.
    bool Find(const IBOPtr& bo, TClass& cls) const
    {
        for (const auto& [intf, c] : FPairs)
            if (intf.IsSupportedBy(bo)) {
                cls = c;
                return true;
            }
        return false;
    }
    const std::vector<std::pair<TIntfId, TClass>>& Pairs() const { return FPairs; }

private:
    std::vector<std::pair<TIntfId, TClass>> FPairs;
};

// The loaders of a layout year. This class holds none: each year fills its
// catalog (CreateCatalog) with the loaders of every year
// (AddCommonLoaders) and its own.
class TLoad_PI_Factory : public TInterfacedObject, public virtual ILoad_PI_Factory {
public:
    // The loader of the row, or nothing for a kind the catalog lacks.
    ILoad_PIPtr New(const IBOPtr& aBO) override;
    using TCatalog = TRowInterfaceCatalog<TLoad_PIClass>;
    // Made on first use and kept.
    const TCatalog& GetCatalog();
    // The thirteen loaders every layout year registers.
    static void AddCommonLoaders(TCatalog& aCatalog);

protected:
    virtual TCatalog CreateCatalog();

private:
    std::optional<TCatalog> FCatalog;
};

// The bare item of a row whose amount is set for the first time: an item of
// the row's kind holding the row's amount, nothing more.
class TPI_Factory : public TInterfacedObject, public virtual IPI_Factory {
public:
    // Nothing for a row of a kind the catalog lacks (a statutory row).
    IPayrollItemPtr New(const IBOPtr& aBO) override;
    using TCatalog = TRowInterfaceCatalog<TPayrollItemClass>;
    const TCatalog& GetCatalog();

protected:
    // The fifteen item kinds of the pay sheet's item details.
    virtual TCatalog CreateCatalog();

private:
    std::optional<TCatalog> FCatalog;
};
