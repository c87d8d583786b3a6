#pragma once
// Visitors that fill a pay-item row (a pending or open item, or a pay-sheet
// row) with defaults from the employee's master data. Each is made for one
// visit and reads the company afresh through the row's broker; a row that
// came through no company is left as it is. Every select binds the employee's
// code.

#include <optional>

#include "BO.h"
#include "Bcd.h"
#include "Currency.h"

// The eight contribution switches of a bonus, director-fee, paid-leave or
// unpaid-leave row, from the set the employee's contribution group holds for
// that kind: the first field of the first record of the client module named
// (opened with "Code" = the employee). No record or no value switches all
// eight off.
class TVisitor_BO_Contrib : public TInterfacedObject, public virtual IVisitor_BO {
public:
    explicit TVisitor_BO_Contrib(QString aDataSnapClient);
    void VisitBO(IBO& aBO) override;

private:
    QString FDataSnapClient;
};

// The code and rate of a wages row: the employee's wages type (kept when the
// employee has no record) and wages (0 without a record).
class TVisitor_BO_Wages : public TInterfacedObject, public virtual IVisitor_BO {
public:
    void VisitBO(IBO& aBO) override;
    // The employee's wages type and wages, as read for a row (none without a
    // record), and the row given them.
    struct TWages {
        TVariant Type;
        TBcd Wages;
    };
    static std::optional<TWages> Of(IBO& aBO);
    static void Give(IBO& aBO, const std::optional<TWages>& wages);
};

// The tax category, employee EPF rate code and wages base of a bonus or
// director-fee row, for its pay year. A row without an employee is left as
// it is.
class TVisitor_BO_Remuneration_Info : public TInterfacedObject, public virtual IVisitor_BO {
public:
    void VisitBO(IBO& aBO) override;
    // The wages base: what the employee's bonus-wages script makes of the
    // employee's wages and the fixed allowances that count on the row's post
    // date; 0 when the employee names no script.
    Currency Default_Wages(IBO& aBO);
};
