#pragma once
// An employee's tax reliefs of one pay year, month by month, grouped into
// relations: the relief codes that share one cap (or depend on other data of
// the employee) are computed together. The relief calculator visits each
// relation and fills in what is claimable in each month.
//
// Relations and their data are plain objects owned by whoever holds them;
// the relief codes compare exactly (case matters).

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Currency.h"
#include "Intf.h"

// One month of one relief code.
class TTaxReliefItem {
public:
    // The month's own amount.
    Currency Value() const { return FValue; }
    // The claimable total of the code before this month.
    Currency LastAccum() const { return FLastAccum; }
    // What this month changes of the earlier months' claims: amounts held back
    // in months without a tax computation (positive), or a withdrawal when
    // the claimable total shrinks (negative).
    Currency LastAccumAdj() const { return FLastAccumAdj; }
    // The part of this month's own amount claimable in this month.
    Currency Claimable() const { return FClaimable; }
    void SetValue(Currency value) { FValue = value; }
    void SetLastAccum(Currency value) { FLastAccum = value; }
    void SetLastAccumAdj(Currency value) { FLastAccumAdj = value; }
    void SetClaimable(Currency value) { FClaimable = value; }

private:
    Currency FValue, FLastAccum, FLastAccumAdj, FClaimable;
};

// One relief code of one employee for one year.
class TTaxReliefData {
public:
    virtual ~TTaxReliefData() = default;

    // Brought forward into the year (opening balance) and its claimable part.
    Currency BF() const { return FBF; }
    Currency ClaimableBF() const { return FClaimableBF; }
    const QString& Code() const { return FCode; }
    // A yearly cap of its own (the EPF relief).
    Currency YearlyLimit() const { return FYearlyLimit; }
    void SetBF(Currency value) { FBF = value; }
    void SetClaimableBF(Currency value) { FClaimableBF = value; }
    void SetCode(const QString& value) { FCode = value; }
    void SetYearlyLimit(Currency value) { FYearlyLimit = value; }
    // The item of month 1 to 12; another month is EArgumentOutOfRange.
    TTaxReliefItem& GetItems(int month);
    const TTaxReliefItem& GetItems(int month) const;

private:
    Currency FBF, FClaimableBF, FYearlyLimit;
    QString FCode;
    std::array<TTaxReliefItem, 12> FItems;
};

// The employee's EPF as relief: spread over the months once, however often
// the relations that share it are visited.
class TTaxReliefData_EPF : public TTaxReliefData {
public:
    bool Handled() const { return FHandled; }
    void SetHandled(bool value) { FHandled = value; }

private:
    bool FHandled = false;
};

class TTaxReliefRel;
class TTaxReliefRel_1000;
class TTaxReliefRel_2000;
class TTaxReliefRel_2500;
class TTaxReliefRel_4500;
class TTaxReliefRel_5500;
class TTaxReliefRel_6000;
class TTaxReliefRel_6001;
class TTaxReliefRel_6002;

// The calculator's view of the relations: one operation per relation class.
class ITaxReliefRelVisitor : public virtual IInterface {
public:
    virtual void Visit(TTaxReliefRel& rel) = 0;
    virtual void Visit_1000(TTaxReliefRel_1000& rel) = 0;
    virtual void Visit_2000(TTaxReliefRel_2000& rel) = 0;
    virtual void Visit_2500(TTaxReliefRel_2500& rel) = 0;
    virtual void Visit_4500(TTaxReliefRel_4500& rel) = 0;
    virtual void Visit_5500(TTaxReliefRel_5500& rel) = 0;
    virtual void Visit_6000(TTaxReliefRel_6000& rel) = 0;
    virtual void Visit_6001(TTaxReliefRel_6001& rel) = 0;
    virtual void Visit_6002(TTaxReliefRel_6002& rel) = 0;
};
using ITaxReliefRelVisitorPtr = std::shared_ptr<ITaxReliefRelVisitor>;

// A relief relation: the relief data of one employee that are computed
// together. The base class is a code of its own; the subclasses hold the
// codes that share their main code's cap.
class TTaxReliefRel {
public:
    TTaxReliefRel() = default;
    TTaxReliefRel(const TTaxReliefRel&) = delete;
    TTaxReliefRel& operator=(const TTaxReliefRel&) = delete;
    virtual ~TTaxReliefRel() = default;

    // Whether the month (1 to 12) had a pay run that computed the monthly tax
    // deduction.
    bool GetCalcTax(int month) const;
    // Exactly twelve flags, January first; any other count is a programming
    // error (assertion).
    void SetCalcTax(const std::vector<bool>& flags);
    const QString& Employee() const { return FEmployee; }
    void SetEmployee(const QString& value) { FEmployee = value; }
    // The data of the relation's main code.
    TTaxReliefData& Data() { return *FData; }

    virtual void Accept(ITaxReliefRelVisitor& visitor);
    // The main code of the relation class; empty for the base class.
    static QString Code() { return QString(); }
    virtual QString MainCode() const { return Code(); }
    // The relief data of the relation, main data first; the tax-category and
    // EPF data are not relief codes and are left out.
    virtual std::vector<TTaxReliefData*> DataArray();
    // The data that holds a code; the main data for any code not in the relation.
    virtual TTaxReliefData& DataOf(const QString& code);

private:
    std::array<bool, 12> FCalcTax {};
    QString FEmployee;
    std::unique_ptr<TTaxReliefData> FData = std::make_unique<TTaxReliefData>();
};
using TTaxReliefRels = std::vector<std::unique_ptr<TTaxReliefRel>>;

// Parents' medical expenses ("TD.1000") against the parental care of father
// and mother ("TD.1001", "TD.1002"); from 2024 with the parents' full medical
// examination ("TD.1003").
class TTaxReliefRel_1000 : public TTaxReliefRel {
public:
    TTaxReliefData& Data1001() { return FData1001; }
    TTaxReliefData& Data1002() { return FData1002; }
    TTaxReliefData& Data1003() { return FData1003; }
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_1000(*this); }
    static QString Code() { return QStringLiteral("TD.1000"); }
    QString MainCode() const override { return Code(); }
    std::vector<TTaxReliefData*> DataArray() override { return { &Data(), &FData1001, &FData1002, &FData1003 }; }
    TTaxReliefData& DataOf(const QString& code) override;

private:
    TTaxReliefData FData1001, FData1002, FData1003;
};

// Education fees ("TD.2000") with self-improvement courses ("TD.2001").
class TTaxReliefRel_2000 : public TTaxReliefRel {
public:
    TTaxReliefData& Data2001() { return FData2001; }
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_2000(*this); }
    static QString Code() { return QStringLiteral("TD.2000"); }
    QString MainCode() const override { return Code(); }
    std::vector<TTaxReliefData*> DataArray() override { return { &Data(), &FData2001 }; }
    TTaxReliefData& DataOf(const QString& code) override;

private:
    TTaxReliefData FData2001;
};

// Medical expenses on serious diseases ("TD.2500") with the codes sharing its
// cap ("TD.3000" to "TD.3003").
class TTaxReliefRel_2500 : public TTaxReliefRel {
public:
    TTaxReliefData& Data3000() { return FData3000; }
    TTaxReliefData& Data3001() { return FData3001; }
    TTaxReliefData& Data3002() { return FData3002; }
    TTaxReliefData& Data3003() { return FData3003; }
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_2500(*this); }
    static QString Code() { return QStringLiteral("TD.2500"); }
    QString MainCode() const override { return Code(); }
    std::vector<TTaxReliefData*> DataArray() override { return { &Data(), &FData3000, &FData3001, &FData3002, &FData3003 }; }
    TTaxReliefData& DataOf(const QString& code) override;

private:
    TTaxReliefData FData3000, FData3001, FData3002, FData3003;
};

// Child education saving ("TD.4500"): its brought-forward amount is judged
// under the rules of June.
class TTaxReliefRel_4500 : public TTaxReliefRel {
public:
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_4500(*this); }
    static QString Code() { return QStringLiteral("TD.4500"); }
    QString MainCode() const override { return Code(); }
};

// Alimony ("TD.5500"), allowed or not by the employee's tax category of each
// month ("TDP.TaxCategory": the category number as each month's value).
class TTaxReliefRel_5500 : public TTaxReliefRel {
public:
    TTaxReliefData& Tax() { return FTax; }
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_5500(*this); }
    static QString Code() { return QStringLiteral("TD.5500"); }
    QString MainCode() const override { return Code(); }
    TTaxReliefData& DataOf(const QString& code) override;

private:
    TTaxReliefData FTax;
};

// Life insurance ("TD.6000") sharing one cap with the employee's EPF ("EPF").
class TTaxReliefRel_6000 : public TTaxReliefRel {
public:
    TTaxReliefData_EPF& EPF() { return FEPF; }
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_6000(*this); }
    static QString Code() { return QStringLiteral("TD.6000"); }
    QString MainCode() const override { return Code(); }
    TTaxReliefData& DataOf(const QString& code) override;

private:
    TTaxReliefData_EPF FEPF;
};

// Life insurance of a retired civil servant ("TD.6001").
class TTaxReliefRel_6001 : public TTaxReliefRel {
public:
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_6001(*this); }
    static QString Code() { return QStringLiteral("TD.6001"); }
    QString MainCode() const override { return Code(); }
};

// Voluntary EPF ("TD.6002") within the room the employee's EPF ("EPF") leaves
// under the EPF cap.
class TTaxReliefRel_6002 : public TTaxReliefRel {
public:
    TTaxReliefData_EPF& EPF() { return FEPF; }
    void Accept(ITaxReliefRelVisitor& visitor) override { visitor.Visit_6002(*this); }
    static QString Code() { return QStringLiteral("TD.6002"); }
    QString MainCode() const override { return Code(); }
    TTaxReliefData& DataOf(const QString& code) override;

private:
    TTaxReliefData_EPF FEPF;
};

// A relation class as the builders' catalogues name it: its main code and
// how to make one.
struct TTaxReliefRelClass {
    QString (*Code)();
    std::unique_ptr<TTaxReliefRel> (*Create)();
};

template <class T>
const TTaxReliefRelClass& TaxReliefRelClassOf()
{
    static const TTaxReliefRelClass c { &T::Code, []() -> std::unique_ptr<TTaxReliefRel> { return std::make_unique<T>(); } };
    return c;
}

// Makes and finds the relations of one reading: every code of a group and
// an employee ends in one relation, whichever comes first. The builder does
// not own the relations: TakeRels hands them over.
class TTaxReliefRelBuilder {
public:
    virtual ~TTaxReliefRelBuilder() = default;

    // The relation that holds the code for the employee, made when needed
    // (with the employee set).
    TTaxReliefRel& New(const QString& employee, const QString& code);
    // The relations in the order made.
    const std::vector<TTaxReliefRel*>& Rels() const { return FRels; }
    TTaxReliefRels TakeRels();

protected:
    using TCatalog = std::map<QString, const TTaxReliefRelClass*>;

    // The code -> relation class catalogue of the pay year.
    virtual TCatalog CreateCatalog() const { return {}; }

private:
    const TCatalog& Catalog();
    std::optional<TCatalog> FCatalog;
    std::map<QString, TTaxReliefRel*> FRelMap;
    std::vector<TTaxReliefRel*> FRels;
    TTaxReliefRels FOwned;
};

// Up to 2008 every code is a relation of its own.
class TTaxReliefRelBuilder_2008 final : public TTaxReliefRelBuilder {};
// The catalogues of the later pay years (their relief codes that share caps).
class TTaxReliefRelBuilder_2009 final : public TTaxReliefRelBuilder { TCatalog CreateCatalog() const override; };
class TTaxReliefRelBuilder_2016 final : public TTaxReliefRelBuilder { TCatalog CreateCatalog() const override; };
class TTaxReliefRelBuilder_2019 final : public TTaxReliefRelBuilder { TCatalog CreateCatalog() const override; };
class TTaxReliefRelBuilder_2021 final : public TTaxReliefRelBuilder { TCatalog CreateCatalog() const override; };
class TTaxReliefRelBuilder_2022 final : public TTaxReliefRelBuilder { TCatalog CreateCatalog() const override; };
class TTaxReliefRelBuilder_2023 final : public TTaxReliefRelBuilder { TCatalog CreateCatalog() const override; };
class TTaxReliefRelBuilder_2024 final : public TTaxReliefRelBuilder { TCatalog CreateCatalog() const override; };

class TTaxReliefRelBuilderFactory {
public:
    // The builder whose catalogue the pay year's reliefs need.
    static std::unique_ptr<TTaxReliefRelBuilder> New(int payYear);
};
