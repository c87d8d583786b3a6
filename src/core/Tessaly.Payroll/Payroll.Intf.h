#pragma once
// The country-neutral payroll model as interfaces: one employee's payroll of
// one run, its pay items with their contribution attributes, the pay
// frequency and its items, the pay-run request and what a statute-year
// plug-in hands out. Every algorithm over a payroll is written as a visitor.
//
// The payroll, the run request, an item's attribute set and a contribution
// set are visitable elements: Accept hands them to the visitor interface that
// belongs to them.

#include <QtCore/QStringList>
#include <typeinfo>

#include "DateTime.h"
#include "Element.h"
#include "Enumerators.h"
#include "InterfaceList.h"
#include "Values.h"

// The identity of an interface, passed around as a value ("the items that
// support IPI_Bonus"): answers whether an object supports the interface, the
// interface itself or any interface derived from it.
class TIntfId {
public:
    template <class I>
    static TIntfId Of()
    {
        return TIntfId(&typeid(I), &Test<I>);
    }

    bool IsSupportedBy(const IInterface* obj) const { return obj && FTest(obj); }
    template <class T>
    bool IsSupportedBy(const std::shared_ptr<T>& obj) const
    {
        return obj && FTest(static_cast<const IInterface*>(obj.get()));
    }
    const char* Name() const { return FType->name(); }
    // Type identities compare by name, so an identity made in a plug-in equals
    // the one made in a library.
    bool operator==(const TIntfId& o) const { return *FType == *o.FType; }

private:
    using TTest = bool (*)(const IInterface*);
    TIntfId(const std::type_info* type, TTest test)
        : FType(type)
        , FTest(test)
    {
    }
    template <class I>
    static bool Test(const IInterface* p)
    {
        return IntfCastOf<const I>(p) != nullptr;
    }
    const std::type_info* FType;
    TTest FTest;
};

class IPayroll;
class IPayrollItem;
class IPayrollItems;
class IPayrollFrequency;
class IPayrollFrequencyItem;
class IPayrollProcessor;
class IPayrollContribSet;

using IPayrollPtr = std::shared_ptr<IPayroll>;
using IPayrollItemPtr = std::shared_ptr<IPayrollItem>;
using IPayrollItemsPtr = std::shared_ptr<IPayrollItems>;
using IPayrollFrequencyPtr = std::shared_ptr<IPayrollFrequency>;
using IPayrollFrequencyItemPtr = std::shared_ptr<IPayrollFrequencyItem>;
using IPayrollProcessorPtr = std::shared_ptr<IPayrollProcessor>;
using IPayrollContribSetPtr = std::shared_ptr<IPayrollContribSet>;

// The employee settings of a payroll; the country model adds them.
class IPayrollAttribute : public virtual IInterface {
};
using IPayrollAttributePtr = std::shared_ptr<IPayrollAttribute>;

// The per-run information of a payroll; the country model adds it.
class IPayrollInfo : public virtual IInterface {
};
using IPayrollInfoPtr = std::shared_ptr<IPayrollInfo>;

// One contribution attribute of a pay item (a statutory scheme it may enter):
// the class of the attribute object is the kind; whether the item contributes
// is its Boolean value, read and set through IValueBoolean of the same object.
class IPayrollItemAttribute : public virtual IInterface {
};
using IPayrollItemAttributePtr = std::shared_ptr<IPayrollItemAttribute>;

// The attribute set of one pay item.
class IPayrollItemAttributes : public virtual IElement {
public:
    // Appends and answers the index.
    virtual int Add(const IPayrollItemAttributePtr& attribute) = 0;
};
using IPayrollItemAttributesPtr = std::shared_ptr<IPayrollItemAttributes>;

// One pay item: a value kept to whole sen, a sign that belongs to the item's
// class (+1 added to pay, -1 deducted) and whether it counts in pay.
class IPayrollItem : public virtual IInterface {
public:
    // The attribute set, or nothing for an item that counts for no contribution.
    virtual IPayrollItemAttributesPtr GetAttributes() const = 0;
    // Sign times value.
    virtual Currency GetSignValue() const = 0;
    virtual Currency GetValue() const = 0;
    virtual bool IncludeInPay() const = 0;
    // Stores the value cut toward zero to whole sen.
    virtual void SetValue(Currency value) = 0;
    virtual int Sign() const = 0;
};

// The pay items of a payroll, in insertion order.
class IPayrollItems : public virtual IInterfaceList {
public:
    // A new list of the items that support the interface (shared, not copied),
    // in list order; empty when none does.
    virtual IPayrollItemsPtr Find(const TIntfId& intf) const = 0;
    template <class I>
    IPayrollItemsPtr Find() const
    {
        return Find(TIntfId::Of<I>());
    }
    // The element at the index as a pay item; an element that is not one is
    // an interface-cast error.
    virtual IPayrollItemPtr GetItem(int index) const = 0;
    // The sum of the amounts the sequence yields, in its order.
    virtual Currency SumOf(const IEnumerablePtr<Currency>& values) const = 0;
};

// A child for tax relief.
class IChild : public virtual IInterface {
public:
    virtual TDateTime GetDOB() const = 0;
    // The share of a child relief this record stands for (1 whole, 0.5 half).
    virtual Currency GetRate() const = 0;
    virtual int64_t GetRefKey() const = 0;
    virtual QString GetTaxCode() const = 0;
};
using IChildPtr = std::shared_ptr<IChild>;
using TChildArray = std::vector<IChildPtr>;

// A set of contribution figures that visitors fill.
class IPayrollContribSet : public virtual IElement {
};

class IPayroll_Contrib : public virtual IInterface {
};
using IPayroll_ContribPtr = std::shared_ptr<IPayroll_Contrib>;

// One employee's payroll for one run.
class IPayroll : public virtual IElement {
public:
    // The adjustment value object: callers change the adjustment through it.
    virtual IValueCurrencyPtr GetAdjustment() const = 0;
    virtual IPayrollFrequencyItemPtr GetFrequency() const = 0;
    virtual Currency GetGrossPay() const = 0;
    virtual Currency GetGrossDeduct() const = 0;
    virtual Currency GetNetPay() const = 0;
    virtual Currency GetGrossNetPay() const = 0;
    virtual IPayrollAttributePtr GetPayrollAttr() const = 0;
    virtual IPayrollInfoPtr GetPayrollInfo() const = 0;
    virtual IPayrollItemsPtr GetPayrollItems() const = 0;
    virtual void SetFrequency(const IPayrollFrequencyItemPtr& frequency) = 0;
    virtual void SetPayrollAttr(const IPayrollAttributePtr& attribute) = 0;
};

class IVisitor_Payroll : public virtual IInterface {
public:
    virtual void VisitPayroll(const IPayrollPtr& payroll) = 0;
};
using IVisitor_PayrollPtr = std::shared_ptr<IVisitor_Payroll>;

class IVisitor_PayrollProcessor : public virtual IInterface {
public:
    virtual void VisitPayrollProcessor(const IPayrollProcessorPtr& processor) = 0;
};

class IVisitor_PayrollItemAttributes : public virtual IInterface {
public:
    virtual void VisitPayrollItemAttributes(const IPayrollItemAttributesPtr& attributes) = 0;
};

class IVisitor_PayrollContribSet : public virtual IInterface {
public:
    virtual void VisitContribSet(const IPayrollContribSetPtr& set) = 0;
};

// A pay frequency (its code) with one item per period.
class IPayrollFrequency : public virtual IInterface {
public:
    // Appends and answers the index.
    virtual int Add(const IPayrollFrequencyItemPtr& item) = 0;
    // The first item with that sequence number, or nothing.
    virtual IPayrollFrequencyItemPtr FindItem(int seq) const = 0;
    virtual QString GetCode() const = 0;
    virtual IPayrollFrequencyItemPtr GetItems(int index) const = 0;
    virtual int ItemCount() const = 0;
};

// One period of a pay frequency: the run's days, dates and pay month.
class IPayrollFrequencyItem : public virtual IInterface {
public:
    // Process attributes; the lowest bit is read through TProcessAttribute.
    virtual int GetAttr() const = 0;
    virtual TDateTime GetCalcDateFrom() const = 0;
    virtual TDateTime GetCalcDateTo() const = 0;
    virtual int GetCutOffDay() const = 0;
    // The first day of the period in the given month, at midnight.
    virtual TDateTime GetDateFrom(int year, int month) const = 0;
    // The last day of the period in the given month; day 99 is the last
    // moment of the month (its last day at 23:59:59.999).
    virtual TDateTime GetDateTo(int year, int month) const = 0;
    virtual int GetDayFrom() const = 0;
    virtual int GetDayTo() const = 0;
    virtual bool GetIsMonthEnd() const = 0;
    virtual int GetPayrollMonth() const = 0;
    virtual int GetPayrollYear() const = 0;
    // The processing date; today (fixed at the first read) when never set.
    virtual TDateTime GetProcessDate() const = 0;
    virtual int GetSeq() const = 0;
    // The up-to-date contribution percentage; callers change its value object.
    virtual IValuePercentPtr GetUTDContrib() const = 0;
    virtual void SetAttr(int value) = 0;
    virtual void SetCalcDateFrom(TDateTime value) = 0;
    virtual void SetCalcDateTo(TDateTime value) = 0;
    virtual void SetCutOffDay(int value) = 0;
    virtual void SetDayFrom(int value) = 0;
    virtual void SetDayTo(int value) = 0;
    virtual void SetIsMonthEnd(bool value) = 0;
    virtual void SetPayrollMonth(int value) = 0;
    virtual void SetPayrollYear(int value) = 0;
    virtual void SetProcessDate(TDateTime value) = 0;
    virtual void SetSeq(int value) = 0;
};

// The request of a pay run; each statute year implements the run (Execute).
class IPayrollProcessor : public virtual IElement {
public:
    virtual bool GetAppendPendingTrans() const = 0;
    virtual QStringList GetEmployees() const = 0;
    virtual bool GetAutoCalc() const = 0;
    virtual bool GetCalcAutoTrans_If_HasPending() const = 0;
    virtual IPayrollFrequencyPtr GetFrequency() const = 0;
    virtual int GetFrequencySeq() const = 0;
    virtual int GetPayrollMonth() const = 0;
    virtual int GetPayrollYear() const = 0;
    virtual QString GetDescription1() const = 0;
    virtual QString GetDescription2() const = 0;
    virtual int64_t GetPRKey() const = 0;
    virtual QString GetRef2() const = 0;
    virtual QString GetRef1() const = 0;
    virtual bool HasEmployees() const = 0;
    virtual void Execute() = 0;
    virtual void SetAppendPendingTrans(bool value) = 0;
    virtual void SetAutoCalc(bool value) = 0;
    virtual void SetCalcAutoTrans_If_HasPending(bool value) = 0;
    virtual void SetFrequencySeq(int value) = 0;
    virtual void SetPayrollMonth(int value) = 0;
    virtual void SetPayrollYear(int value) = 0;
    virtual void SetDescription1(const QString& value) = 0;
    virtual void SetDescription2(const QString& value) = 0;
    virtual void SetEmployees(const QStringList& value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetRef1(const QString& value) = 0;
};

// What a statute-year plug-in's entry hands out; the country's statute-year
// interface is asked of the same object.
class IPayrollProcessorFactory : public virtual IInterface {
public:
    ~IPayrollProcessorFactory() override;
};
using IPayrollProcessorFactoryPtr = std::shared_ptr<IPayrollProcessorFactory>;
