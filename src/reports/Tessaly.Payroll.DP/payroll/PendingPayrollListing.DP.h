#pragma once
// The pending payroll listing: the entries of the pay-item tables that no
// pay run has taken yet (no PT_TRANS row of the entry's TransKey and its own
// item type), of the chosen employees, for all seventeen item kinds
// together or for one kind; optionally only those posted within
// "DateFrom" .. "DateTo" ("SelectDate"). Advances paid and deducted share
// PT_AD and are told apart by its Sign; a deduction is listed as a positive
// amount.

#include "Payroll.PendingKinds.h"
#include "Payroll.Selection.DP.h"

class TDP_PendingPayrollListing : public TDP_PayrollSelection {
public:
    // The pending entries of the kinds it lists and the runs' lines that
    // say which were paid.
    TDBReach Reach() const override;
    // "dd/MM/yyyy till dd/MM/yyyy" when "SelectDate", else nothing.
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The kinds listed, with their "PISeq": every kind numbered 1 to 17 here,
    // a member's one kind numbered 1.
    virtual std::vector<std::pair<TPendingKind, int>> Kinds() const;
    static const TPendingKind& KindOf(const char* piType);

private:
    // The select of one kind's pending entries; its values go into params.
    QString NewSelectClause(const TPendingKind& kind, int seq, TDBParams& params);
};

// Each member lists one kind.
template <const char* PIType>
class TDP_PendingPayrollListing_Kind : public TDP_PendingPayrollListing {
protected:
    std::vector<std::pair<TPendingKind, int>> Kinds() const override { return { { KindOf(PIType), 1 } }; }
};

namespace PendingKinds {
inline constexpr char WA[] = "WA", AL[] = "AL", OT[] = "OT", CO[] = "CO", CL[] = "CL", PL[] = "PL", DT[] = "DT", BO[] = "BO", AA[] = "AA",
                      CP[] = "CP", LO[] = "LO", DE[] = "DE", TP[] = "TP", UL[] = "UL", AD[] = "AD", TB[] = "TB", TD[] = "TD";
}

class TDP_PendingPayrollListing_Wages : public TDP_PendingPayrollListing_Kind<PendingKinds::WA> {};
class TDP_PendingPayrollListing_Allowance : public TDP_PendingPayrollListing_Kind<PendingKinds::AL> {};
class TDP_PendingPayrollListing_Overtime : public TDP_PendingPayrollListing_Kind<PendingKinds::OT> {};
class TDP_PendingPayrollListing_Commission : public TDP_PendingPayrollListing_Kind<PendingKinds::CO> {};
class TDP_PendingPayrollListing_Claim : public TDP_PendingPayrollListing_Kind<PendingKinds::CL> {};
class TDP_PendingPayrollListing_PaidLeave : public TDP_PendingPayrollListing_Kind<PendingKinds::PL> {};
class TDP_PendingPayrollListing_Director : public TDP_PendingPayrollListing_Kind<PendingKinds::DT> {};
class TDP_PendingPayrollListing_Bonus : public TDP_PendingPayrollListing_Kind<PendingKinds::BO> {};
class TDP_PendingPayrollListing_AdvancePaid : public TDP_PendingPayrollListing_Kind<PendingKinds::AA> {};
class TDP_PendingPayrollListing_Compensation : public TDP_PendingPayrollListing_Kind<PendingKinds::CP> {};
class TDP_PendingPayrollListing_Loan : public TDP_PendingPayrollListing_Kind<PendingKinds::LO> {};
class TDP_PendingPayrollListing_Deduction : public TDP_PendingPayrollListing_Kind<PendingKinds::DE> {};
class TDP_PendingPayrollListing_CP38 : public TDP_PendingPayrollListing_Kind<PendingKinds::TP> {};
class TDP_PendingPayrollListing_UnpaidLeave : public TDP_PendingPayrollListing_Kind<PendingKinds::UL> {};
class TDP_PendingPayrollListing_AdvanceDeduct : public TDP_PendingPayrollListing_Kind<PendingKinds::AD> {};
class TDP_PendingPayrollListing_TaxBenefit : public TDP_PendingPayrollListing_Kind<PendingKinds::TB> {};
class TDP_PendingPayrollListing_TaxDeduction : public TDP_PendingPayrollListing_Kind<PendingKinds::TD> {};
