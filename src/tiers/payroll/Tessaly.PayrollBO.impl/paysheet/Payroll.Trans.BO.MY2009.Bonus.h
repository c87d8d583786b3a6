#pragma once
// Bonus and director-fee rows of the pay sheets of 2009 and after. A bonus or
// fee of the sheet's own pay year is additional remuneration of that year:
// its EPF and PCB are in the sheet's "EA" and "PA" and the row's own amounts
// stay 0. One of an earlier pay year (an arrear) carries its own EPF and PCB,
// which the calculator writes back by the row's "TransKey" or the user
// types; their sums are "EB"/"ED" and "PB"/"PD". On the 2009 and 2012
// layouts a row is therefore three pay items: the payment with what it
// relates to (pay year, arrear, EPF rate, tax category, wages), its EPF and
// its PCB, the latter two keyed back to the row by "TransKey".
//
// The row's items are found by their kind, never by their place under the
// row's GUID: an EPF amount typed before the payment's amount makes the EPF
// item first, and the payment's amount must not land on it.

#include "Payroll.Trans.BO.LoadPI.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.BO.PS.RuleSets.h"
#include "Payroll.Trans.BO.PS.Rows.h"

class IPI_Remuneration_Info;

class TBO_Bonus_2009 : public TBO_Bonus, public virtual IBO_Bonus_2009 {
public:
    using TBO_Bonus::TBO_Bonus;
    Currency GetEPFAmount() override { return GetCurrency(QStringLiteral("EPFAmount")); }
    void SetEPFAmount(Currency value) override { SetCurrency(QStringLiteral("EPFAmount"), value); }
};

class TBO_Director_2009 : public TBO_Director, public virtual IBO_Director_2009 {
public:
    using TBO_Director::TBO_Director;
    Currency GetEPFAmount() override { return GetCurrency(QStringLiteral("EPFAmount")); }
    void SetEPFAmount(Currency value) override { SetCurrency(QStringLiteral("EPFAmount"), value); }
};

class TBO_PSD_Bonus_2009 : public TBO_Bonus_2009, public virtual IBO_PSD_Bonus_2009 {
public:
    using TBO_Bonus_2009::TBO_Bonus_2009;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Director_2009 : public TBO_Director_2009, public virtual IBO_PSD_Director_2009 {
public:
    using TBO_Director_2009::TBO_Director_2009;

protected:
    void CreateRules(IRules& rules) override;
};

// ---- What the rows share -------------------------------------------------------------------

// The pay year of the row's pay sheet: the "PayYear" the server handed out
// with the sheet, else the pay year of the sheet's payroll; 0 for a row
// without a sheet.
int PaySheetPayYearOfRow(IBO& row);

// The two kinds of fee row: the interfaces of their three items, the main
// record's totals of each, and which remuneration visitor fills the payment.
struct TPSFeeKind {
    TIntfId Payment, EPF, PCB;
    const char* PaymentTotal;
    const char* EPFTotal;
    const char* PCBTotal;
    bool Director;
};
const TPSFeeKind& PSBonusKind();
const TPSFeeKind& PSDirectorKind();

// ---- Remuneration information ------------------------------------------------------------

// Copies the row's transaction key, pay year, arrear flag, employee EPF rate
// (the rate value of its text), tax category and wages into the payment
// item's remuneration information.
class TVisitor_Fee_2009_Remuneration_Info : public TInterfacedObject, public virtual IVisitor_BO {
public:
    explicit TVisitor_Fee_2009_Remuneration_Info(std::shared_ptr<IPI_Remuneration_Info> aInfo);
    void VisitBO(IBO& aBO) override;

private:
    std::shared_ptr<IPI_Remuneration_Info> FInfo;
};
class TVisitor_Bonus_2009_Remuneration_Info : public TVisitor_Fee_2009_Remuneration_Info {
public:
    using TVisitor_Fee_2009_Remuneration_Info::TVisitor_Fee_2009_Remuneration_Info;
};
class TVisitor_Director_2009_Remuneration_Info : public TVisitor_Fee_2009_Remuneration_Info {
public:
    using TVisitor_Fee_2009_Remuneration_Info::TVisitor_Fee_2009_Remuneration_Info;
};

// The payment item of the row (found by its kind), refreshed from the row
// by the kind's visitor; nothing when the row has no payment item.
void PSRefreshFeeRemuneration(IBO& row, const TPSFeeKind& kind);

// ---- Loaders -------------------------------------------------------------------------------

// Three items, in this order: the payment (its amount, switches and
// remuneration information), its EPF ("EPFAmount") and its PCB
// ("PCBAmount"), the last two keyed to the row's "TransKey".
class TLoad_PI_BO_2009 : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};
class TLoad_PI_DT_2009 : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};

// ---- Rules ---------------------------------------------------------------------------------

// The record rule of a fee row. A new row belongs to the sheet's pay year
// and is no arrear. After a cancel the row's items take back the row's
// amounts, switches and remuneration information, and the totals follow;
// after a delete the totals follow.
class TBO_PSD_Fee_2009_Rule : public TBO_PSD_KindRule {
public:
    explicit TBO_PSD_Fee_2009_Rule(const TPSFeeKind& aKind);
    void DoNewBO(IBO& bo) override;
    void DoAfterCancel(IBO& bo) override;
    // The payment total; on a 2009 or 2012 sheet also the EPF and PCB totals
    // (a sheet of 2016 and after keeps none apart).
    void DoCalculate(IBO& bo) override;

private:
    const TPSFeeKind& FKind;
};
class TBO_PSD_Bonus_2009_Rule : public TBO_PSD_Fee_2009_Rule {
public:
    TBO_PSD_Bonus_2009_Rule();
};
class TBO_PSD_Director_2009_Rule : public TBO_PSD_Fee_2009_Rule {
public:
    TBO_PSD_Director_2009_Rule();
};

// A new pay year: never after the sheet's; a bonus or fee of an earlier
// year marked as arrear cannot count for normal PCB.
class TBO_PSD_Fee_2009_Rule_Check_PayYear : public TRule_Value {
public:
    explicit TBO_PSD_Fee_2009_Rule_Check_PayYear(const TPSFeeKind& aKind);
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;

private:
    const TPSFeeKind& FKind;
};
class TBO_PSD_Bonus_2009_Rule_Check_PayYear : public TBO_PSD_Fee_2009_Rule_Check_PayYear {
public:
    TBO_PSD_Bonus_2009_Rule_Check_PayYear();
};
class TBO_PSD_Director_2009_Rule_Check_PayYear : public TBO_PSD_Fee_2009_Rule_Check_PayYear {
public:
    TBO_PSD_Director_2009_Rule_Check_PayYear();
};

// A new pay year or arrear flag: the payment item learns it, and the sheet
// is recomputed (Dirty).
class TBO_PSD_Fee_2009_Rule_Calculate : public TRule_Value {
public:
    explicit TBO_PSD_Fee_2009_Rule_Calculate(const TPSFeeKind& aKind);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    const TPSFeeKind& FKind;
};
class TBO_PSD_Bonus_2009_Rule_Calculate_EB_PB : public TBO_PSD_Fee_2009_Rule_Calculate {
public:
    TBO_PSD_Bonus_2009_Rule_Calculate_EB_PB();
};
class TBO_PSD_Director_2009_Rule_Calculate_ED_PD : public TBO_PSD_Fee_2009_Rule_Calculate {
public:
    TBO_PSD_Director_2009_Rule_Calculate_ED_PD();
};

// A new amount: the row's payment item takes it (or the sheet's item factory
// makes it), learns the row's remuneration information, and the payment
// total follows. The sheet is recomputed when the row is in the state given
// (always for the 2009 rows; while entered or edited for the 2016 rows).
class TBO_PSD_Fee_Rule_Amount : public TBO_PSD_Rule_Amount {
public:
    TBO_PSD_Fee_Rule_Amount(const TPSFeeKind& aKind, bool aDirtyAlways);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    const TPSFeeKind& FKind;
    bool FDirtyAlways;
};
class TBO_PSD_Bonus_2009_Rule_Amount : public TBO_PSD_Fee_Rule_Amount {
public:
    TBO_PSD_Bonus_2009_Rule_Amount();
};
class TBO_PSD_Director_2009_Rule_Amount : public TBO_PSD_Fee_Rule_Amount {
public:
    TBO_PSD_Director_2009_Rule_Amount();
};

// An EPF or PCB amount of the row. Refused other than 0 on a row of the
// sheet's own pay year (that EPF and PCB are in "EA" and "PA"). Taken, the
// row's item of that kind takes it (a new one, keyed to the row's
// "TransKey", when the row has none) and the kind's total follows; the sheet
// is not recomputed.
class TBO_PSD_Fee_2009_Rule_Contribution : public TRule_Value {
public:
    TBO_PSD_Fee_2009_Rule_Contribution(TIntfId aItem, TPayrollItemClass aClass, const char* aTotal, bool aPCB);
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    TIntfId FItem;
    TPayrollItemClass FClass;
    const char* FTotal;
    bool FPCB;
};
class TBO_PSD_Bonus_2009_Rule_EPFAmount : public TBO_PSD_Fee_2009_Rule_Contribution {
public:
    TBO_PSD_Bonus_2009_Rule_EPFAmount();
};
class TBO_PSD_Bonus_2009_Rule_PCBAmount : public TBO_PSD_Fee_2009_Rule_Contribution {
public:
    TBO_PSD_Bonus_2009_Rule_PCBAmount();
};
class TBO_PSD_Director_2009_Rule_EPFAmount : public TBO_PSD_Fee_2009_Rule_Contribution {
public:
    TBO_PSD_Director_2009_Rule_EPFAmount();
};
class TBO_PSD_Director_2009_Rule_PCBAmount : public TBO_PSD_Fee_2009_Rule_Contribution {
public:
    TBO_PSD_Director_2009_Rule_PCBAmount();
};

// ---- Rule sets -----------------------------------------------------------------------------

class TRule_PSD_Bonus_2009 : public TRule_PSD_Contrib {
public:
    TRule_PSD_Bonus_2009();
    void Setup(IRules& rules) override;
};

class TRule_PSD_DirectorFee_2009 : public TRule_PSD_Contrib {
public:
    TRule_PSD_DirectorFee_2009();
    void Setup(IRules& rules) override;
};
