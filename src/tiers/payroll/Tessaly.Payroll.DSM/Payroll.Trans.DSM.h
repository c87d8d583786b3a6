#pragma once
// The server modules of pay items, one pair per kind: processed items, which
// belong to an existing run (key "Payroll.Trans.<Kind>.DSM", the run named by
// the dataset's parameter "PRKey"), and pending items, waiting for the next
// run ("Payroll.Trans.<Kind>.Pending.DSM"). A kind's base class composes the
// rules of its table; the two state templates add the rules of each state.
//
// Reads and writes are guarded on the server whatever the client is (Access):
// pending items by the kind's access right, processed items by the right to
// open a payroll, and both to the employees a restricted user may work with;
// writes of processed items by the run's acceptable dates and its pay year. Every write first takes the
// HR_EMP rows of its employees (Payroll.DSPRule.Locks.h), so it waits for a
// pay run of them and then meets what the run committed: a pending row paid
// meanwhile is refused, a processed row of a run deleted meanwhile too.

#include "DataSnap.Module.h"

// What an employee's items guard: those of a run the right to open a payroll,
// pending ones their kind's right (read by its holders and its writers').
TDSPAccess PayrollProcessedItemAccess();
TDSPAccess PayrollPendingItemAccess(const QString& right, const QStringList& writers);

// The rules every kind shares, in order: the employees' rows taken, key,
// required texts, key from the table's series, the kind's flags, update
// status, row version, contribution switches, the kind's read-side fields,
// display formats, hours as times, the kind's extra rules and zero defaults,
// its code checks, and what follows the code checks.
class TDSM_PayrollTrans : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    // The table of the kind (the data item may read a view of it).
    QString GetUpdateTableName() const override { return TableName(); }

    // The key word of the kind ("Wages") and its pay-item type ("WA").
    virtual QString Kind() const = 0;
    virtual QString TableName() const = 0;
    // The access right of the kind's pending items, and the rights that
    // write them (the kind's own unless it offers no action to grant).
    virtual QString PendingRight() const = 0;
    virtual QStringList PendingWriters() const { return { PendingRight() }; }

    // The state's rules.
    virtual void AddProcessedRules(IDSPRules& rules);
    virtual void AddPendingRules(IDSPRules& rules, bool before);

protected:
    // A pending row that a run paid since it was read is refused.
    void AddPaidCheck(IDSPRules& rules);
    // The pay-item type of the kind's postings in PT_TRANS ("WA", "AL" ...):
    // an edited processed row is posted again under it, so that the run's
    // figures, its reports and the later runs of the month see the edit.
    virtual QString PostingType() const = 0;
    // The fields whose change computes the row's employee again.
    virtual QStringList RecalculateOn() const;
    virtual bool HasContrib() const { return true; }
    virtual bool WorkUnitAsTime() const { return false; }
    virtual bool HasAutoPost() const { return false; }
    // Director fees and bonuses: Arrear as a Boolean and the PCB amount.
    virtual bool HasArrear() const { return false; }
    virtual void AddReadFields(IDSPRules& rules) {}
    virtual void AddExtras(IDSPRules& rules) {}
    virtual QStringList NullToZero() const { return { QStringLiteral("Amount") }; }
    virtual IDSPRulesPtr CodeChecks() const;
    virtual void AddAfterCodeCheck(IDSPRules& rules) {}
};

// A kind's processed module.
template <class TKind>
class TDSM_ProcessedOf : public TKind {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.") + this->Kind() + QStringLiteral(".DI"); }
    void DoCreateServices(IDSPRules& rules) override
    {
        TKind::DoCreateServices(rules);
        this->AddProcessedRules(rules);
    }
    TDSPAccess Access() const override { return PayrollProcessedItemAccess(); }
};

// A kind's pending module: its checks ahead of the base rules.
template <class TKind>
class TDSM_PendingOf : public TKind {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.") + this->Kind() + QStringLiteral(".Pending.DI"); }
    void DoCreateServices(IDSPRules& rules) override
    {
        this->AddPendingRules(rules, true);
        this->AddPaidCheck(rules);
        TKind::DoCreateServices(rules);
        this->AddPendingRules(rules, false);
    }
    TDSPAccess Access() const override { return PayrollPendingItemAccess(this->PendingRight(), this->PendingWriters()); }
};

class TDSM_Trans_Wages : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Wages"); }
    QString TableName() const override { return QStringLiteral("PT_WA"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("WA"); }
    bool WorkUnitAsTime() const override { return true; }
    bool HasAutoPost() const override { return true; }
    QStringList NullToZero() const override;
    IDSPRulesPtr CodeChecks() const override;
};

class TDSM_Trans_Allowance : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Allowance"); }
    QString TableName() const override { return QStringLiteral("PT_AL"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("AL"); }
    bool WorkUnitAsTime() const override { return true; }
    bool HasAutoPost() const override { return true; }
    void AddExtras(IDSPRules& rules) override;
    QStringList NullToZero() const override;
    IDSPRulesPtr CodeChecks() const override;
};

class TDSM_Trans_Overtime : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Overtime"); }
    QString TableName() const override { return QStringLiteral("PT_OT"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("OT"); }
    bool WorkUnitAsTime() const override { return true; }
    void AddReadFields(IDSPRules& rules) override;
    QStringList NullToZero() const override;
    IDSPRulesPtr CodeChecks() const override;
};

class TDSM_Trans_Claim : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Claim"); }
    QString TableName() const override { return QStringLiteral("PT_CL"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("CL"); }
    bool HasContrib() const override { return false; }
    IDSPRulesPtr CodeChecks() const override;
    void AddAfterCodeCheck(IDSPRules& rules) override;
};

class TDSM_Trans_Director : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Director"); }
    QString TableName() const override { return QStringLiteral("PT_DT"); }
    QString PendingRight() const override;
    void AddPendingRules(IDSPRules& rules, bool before) override;

protected:
    QString PostingType() const override { return QStringLiteral("DT"); }
    bool HasArrear() const override { return true; }
};

class TDSM_Trans_Commission : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Commission"); }
    QString TableName() const override { return QStringLiteral("PT_CO"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("CO"); }
    bool WorkUnitAsTime() const override { return true; }
    bool HasAutoPost() const override { return true; }
    QStringList NullToZero() const override;
    IDSPRulesPtr CodeChecks() const override;
};

class TDSM_Trans_Bonus : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Bonus"); }
    QString TableName() const override { return QStringLiteral("PT_BO"); }
    QString PendingRight() const override;
    void AddPendingRules(IDSPRules& rules, bool before) override;

protected:
    QString PostingType() const override { return QStringLiteral("BO"); }
    bool HasArrear() const override { return true; }
};

// A processed repayment is computed again only when its amount changed.
class TDSM_Trans_Loan : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Loan"); }
    QString TableName() const override { return QStringLiteral("PT_LO"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("LO"); }
    QStringList RecalculateOn() const override { return { QStringLiteral("Amount") }; }
    bool HasContrib() const override { return false; }
};

class TDSM_Trans_Deduction : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("Deduction"); }
    QString TableName() const override { return QStringLiteral("PT_DE"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("DE"); }
    bool WorkUnitAsTime() const override { return true; }
    bool HasAutoPost() const override { return true; }
    QStringList NullToZero() const override;
    IDSPRulesPtr CodeChecks() const override;
};

// Advance deductions come only from their advances: never inserted or
// deleted here; pending ones may have only their post date moved, processed
// ones not even that.
class TDSM_Trans_AdvanceDeduct : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("AdvanceDeduct"); }
    QString TableName() const override { return QStringLiteral("PT_AD"); }
    QString PendingRight() const override;
    // Moving a deduction's post date is a write of the pending advance; the
    // advance-deduct item itself offers no action that could be granted.
    QStringList PendingWriters() const override;
    void AddProcessedRules(IDSPRules& rules) override;
    void AddPendingRules(IDSPRules& rules, bool before) override;

protected:
    QString PostingType() const override { return QStringLiteral("AD"); }
    bool HasContrib() const override { return false; }
    void AddExtras(IDSPRules& rules) override;
    QStringList NullToZero() const override { return {}; }
};

class TDSM_Trans_CP38 : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("CP38"); }
    QString TableName() const override { return QStringLiteral("PT_TP"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("TP"); }
    bool HasContrib() const override { return false; }
};

class TDSM_Trans_PaidLeave : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("PaidLeave"); }
    QString TableName() const override { return QStringLiteral("PT_PL"); }
    QString PendingRight() const override;

protected:
    QString PostingType() const override { return QStringLiteral("PL"); }
    QStringList NullToZero() const override;
    void AddAfterCodeCheck(IDSPRules& rules) override;
};

// Unpaid leave entered here is mirrored as a leave application.
class TDSM_Trans_UnpaidLeave : public TDSM_PayrollTrans {
public:
    QString Kind() const override { return QStringLiteral("UnpaidLeave"); }
    QString TableName() const override { return QStringLiteral("PT_UL"); }
    QString PendingRight() const override;
    void AddProcessedRules(IDSPRules& rules) override;
    void AddPendingRules(IDSPRules& rules, bool before) override;

protected:
    QString PostingType() const override { return QStringLiteral("UL"); }
    QStringList NullToZero() const override;
    IDSPRulesPtr CodeChecks() const override;
    void AddAfterCodeCheck(IDSPRules& rules) override;
};

class TDSM_Wages_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Wages> {};
class TDSM_Wages_Pending final : public TDSM_PendingOf<TDSM_Trans_Wages> {};
class TDSM_Allowance_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Allowance> {};
class TDSM_Allowance_Pending final : public TDSM_PendingOf<TDSM_Trans_Allowance> {};
class TDSM_Overtime_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Overtime> {};
class TDSM_Overtime_Pending final : public TDSM_PendingOf<TDSM_Trans_Overtime> {};
class TDSM_Claim_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Claim> {};
class TDSM_Claim_Pending final : public TDSM_PendingOf<TDSM_Trans_Claim> {};
class TDSM_Director_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Director> {};
class TDSM_Director_Pending final : public TDSM_PendingOf<TDSM_Trans_Director> {};
class TDSM_Commission_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Commission> {};
class TDSM_Commission_Pending final : public TDSM_PendingOf<TDSM_Trans_Commission> {};
class TDSM_Bonus_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Bonus> {};
class TDSM_Bonus_Pending final : public TDSM_PendingOf<TDSM_Trans_Bonus> {};
class TDSM_Loan_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Loan> {};
class TDSM_Loan_Pending final : public TDSM_PendingOf<TDSM_Trans_Loan> {};
class TDSM_Deduction_Processed final : public TDSM_ProcessedOf<TDSM_Trans_Deduction> {};
class TDSM_Deduction_Pending final : public TDSM_PendingOf<TDSM_Trans_Deduction> {};
class TDSM_AdvanceDeduct_Processed final : public TDSM_ProcessedOf<TDSM_Trans_AdvanceDeduct> {};
class TDSM_AdvanceDeduct_Pending final : public TDSM_PendingOf<TDSM_Trans_AdvanceDeduct> {};
class TDSM_CP38_Processed final : public TDSM_ProcessedOf<TDSM_Trans_CP38> {};
class TDSM_CP38_Pending final : public TDSM_PendingOf<TDSM_Trans_CP38> {};
class TDSM_PaidLeave_Processed final : public TDSM_ProcessedOf<TDSM_Trans_PaidLeave> {};
class TDSM_PaidLeave_Pending final : public TDSM_PendingOf<TDSM_Trans_PaidLeave> {};
class TDSM_UnpaidLeave_Processed final : public TDSM_ProcessedOf<TDSM_Trans_UnpaidLeave> {};
class TDSM_UnpaidLeave_Pending final : public TDSM_PendingOf<TDSM_Trans_UnpaidLeave> {};

// The pending unpaid leave that the leave module posts for an unpaid leave
// application, one row at a time: the rows come with their application
// (LeaveDocKey), so no mirror is made.
// It writes for whoever applies leave, as well as for the kind's holders.
class TDSM_UnpaidLeave_Pending_SingleRecord_Internal final : public TDSM_Trans_UnpaidLeave {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// Advances paid: the partner deduction of every advance (see the posting
// rule); registered only through its two states.
class TDSM_AdvancePaid : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetUpdateTableName() const override { return QStringLiteral("PT_AD"); }

protected:
    // Rules that go before the posting rule, the last of the base.
    virtual void AddBeforePosting(IDSPRules& rules) {}
};
class TDSM_AdvancePaid_Processed final : public TDSM_AdvancePaid {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override { return PayrollProcessedItemAccess(); }

protected:
    void AddBeforePosting(IDSPRules& rules) override;
};
class TDSM_AdvancePaid_Pending final : public TDSM_AdvancePaid {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.Pending.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// Compensation for loss of employment: EPF, SOCSO, HRDF, PA and EIS switches
// only; no code checks.
class TDSM_Compensation : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetUpdateTableName() const override { return QStringLiteral("PT_CP"); }
};
class TDSM_Compensation_Processed final : public TDSM_Compensation {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.Compensation.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override { return PayrollProcessedItemAccess(); }
};
class TDSM_Compensation_Pending final : public TDSM_Compensation {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.Compensation.Pending.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// The yearly remuneration statement per employee and year: for whoever
// prints the form.
class TDSM_EA final : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.EA.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// The yearly statement of remuneration from a statutory body per employee
// and year, kept as the EA form is.
class TDSM_EC final : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.EC.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// The per-employee information of a run: written under the right to open a
// payroll, read by the run's payslip, payment and yearly listings too.
class TDSM_Info final : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Info.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// The employee's contribution defaults per kind of item: read only, by
// whoever enters the kind's items.
class TDSM_Contrib_PI : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;

protected:
    // The right of the kind's pending items.
    virtual const char16_t* PendingRight() const = 0;
};
class TDSM_Contrib_BO final : public TDSM_Contrib_PI {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Contrib.Bonus.DI"); }

protected:
    const char16_t* PendingRight() const override;
};
class TDSM_Contrib_DT final : public TDSM_Contrib_PI {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Contrib.Director.DI"); }

protected:
    const char16_t* PendingRight() const override;
};
class TDSM_Contrib_PL final : public TDSM_Contrib_PI {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Contrib.PaidLeave.DI"); }

protected:
    const char16_t* PendingRight() const override;
};
class TDSM_Contrib_UL final : public TDSM_Contrib_PI {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Contrib.UnpaidLeave.DI"); }

protected:
    const char16_t* PendingRight() const override;
};

// The acceptable transaction dates (SY_ALLOWDATE): maintained with their
// own right.
class TDSM_System_AllowDate final : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("System.AllowDate.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};
