#pragma once
// The pay-run request and the documents a pay run and the year end leave
// behind: the base their field access stands on, and their rules.

#include "BO.Rules.h"
#include "Payroll.Claim.h"

// A list of codes is kept in the request's blob as the UTF-8 bytes of its
// codes joined by CR LF, nothing after the last; reading splits on CR LF and
// keeps empty entries, and an empty blob is no entry at all. The claims to
// pay are the claim exchange text.
class TBO_PayRunDocument : public TBO {
public:
    using TBO::TBO;

    static QByteArray ListBytes(const QStringList& codes);
    static QStringList ListOf(const QByteArray& bytes);

protected:
    QStringList GetList(const QString& field) const;
    void SetList(const QString& field, const QStringList& codes);
    void SetClaims(const QString& field, const TClaimArray& claims);
};

// A new request computes every item kind and statutory amount except the
// overtime, paid-leave and unpaid-leave amounts, as the month-end run of
// sequence 0 with cut-off day 31 and the whole month's contribution.
class TBO_PayrollProcessor_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Computing EPF balances it (option 1); not computing it is option 0. A
// choice of 2 (no balancing) stands until the switch changes again.
class TBO_PayrollProcessor_Rule_FreqCalcEPF : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A pay year after the newest rules the build holds is computed with those
// rules: the user is told so when he chooses it.
class TBO_PayrollProcessor_Rule_PayrollYear : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new run header has no key until a run gives it one.
class TBO_Process_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A new EA or EC record: no key, the employee "-" and year 0 until the screen
// fills them.
class TBO_EA_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};
class TBO_EC_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

class TBO_Info_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

class TBO_Payroll_Trans_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Tax receipts are only edited: the months are fixed rows, so none is made or
// removed through the object.
class TBO_Tax_Receipt_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
    void DoBeforeDelete(IBO& bo) override;
};
