#pragma once
// Tax-exempt allowances of one pay year, per employee and allowance tax code
// ("TA.1500", ...): each month's amount paid with normal and with additional
// remuneration, and how much of it is exempt under the year's yearly caps.
// Normal remuneration takes the rest of a cap before additional remuneration.
//
// Relations and their data are plain objects owned by whoever holds them.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Currency.h"
#include "Payroll.Intf.MY.TaxItems.h"

// One month of one tax code.
class TTaxExemptionItem {
public:
    Currency ValueN() const { return FValueN; }
    Currency ValueA() const { return FValueA; }
    // The exempt total of the code before this month.
    Currency LastAccum() const { return FLastAccum; }
    Currency AllowableN() const { return FAllowableN; }
    Currency AllowableA() const { return FAllowableA; }
    Currency Value() const { return FValueN + FValueA; }
    Currency Allowable() const { return FAllowableN + FAllowableA; }
    void SetValueN(Currency value) { FValueN = value; }
    void SetValueA(Currency value) { FValueA = value; }
    void SetLastAccum(Currency value) { FLastAccum = value; }
    void SetAllowableN(Currency value) { FAllowableN = value; }
    void SetAllowableA(Currency value) { FAllowableA = value; }

private:
    Currency FValueN, FValueA, FLastAccum, FAllowableN, FAllowableA;
};

// One tax code of one employee for one year.
class TTaxExemptionData {
public:
    Currency AllowableBF() const { return FAllowableBF; }
    Currency BF() const { return FBF; }
    const QString& Code() const { return FCode; }
    void SetAllowableBF(Currency value) { FAllowableBF = value; }
    void SetBF(Currency value) { FBF = value; }
    void SetCode(const QString& value) { FCode = value; }
    // The item of month 1 to 12; another month is EArgumentOutOfRange.
    TTaxExemptionItem& GetItems(int month);
    const TTaxExemptionItem& GetItems(int month) const;

private:
    Currency FAllowableBF, FBF;
    QString FCode;
    std::array<TTaxExemptionItem, 12> FItems;
};

class TTaxExemptionRel;

class ITaxExemptionRelVisitor : public virtual IInterface {
public:
    virtual void Visit(TTaxExemptionRel& rel) = 0;
};
using ITaxExemptionRelVisitorPtr = std::shared_ptr<ITaxExemptionRelVisitor>;

// One employee and one tax code.
class TTaxExemptionRel {
public:
    TTaxExemptionRel() = default;
    TTaxExemptionRel(const TTaxExemptionRel&) = delete;
    TTaxExemptionRel& operator=(const TTaxExemptionRel&) = delete;

    const QString& Employee() const { return FEmployee; }
    void SetEmployee(const QString& value) { FEmployee = value; }
    TTaxExemptionData& Data() { return FData; }
    void Accept(ITaxExemptionRelVisitor& visitor) { visitor.Visit(*this); }

private:
    QString FEmployee;
    TTaxExemptionData FData;
};
using TTaxExemptionRels = std::vector<std::unique_ptr<TTaxExemptionRel>>;

// Makes and finds the relation of an employee and a tax code (no grouping);
// TakeRels hands the relations over in the order made.
class TTaxExemptionRelBuilder {
public:
    // The employee is not set here.
    TTaxExemptionRel& New(const QString& employee, const QString& code);
    TTaxExemptionRels TakeRels();

private:
    std::map<QString, TTaxExemptionRel*> FRelMap;
    TTaxExemptionRels FRels;
};

// Works out the exempt amounts of a relation with the year's allowance
// processor; the same processor serves every month.
class TTaxExemptionRelCalculator : public TInterfacedObject, public virtual ITaxExemptionRelVisitor {
public:
    explicit TTaxExemptionRelCalculator(ITaxItemsProcessorPtr processor)
        : FProcessor(std::move(processor))
    {
    }
    static ITaxExemptionRelVisitorPtr New(const ITaxItemsProcessorPtr& processor);
    void Visit(TTaxExemptionRel& rel) override;

private:
    ITaxItemsProcessorPtr FProcessor;
};
