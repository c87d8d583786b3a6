#pragma once
// The listings of payroll transactions of one pay-item kind, with the
// details every kind shares (employee, project, job, task, nationality) so
// that one set of templates prints them all.
//
// The monthly family prints the rows a transaction grid is showing: the
// grid hands its dataset over as "MainDataItem"; the listing copies it (the
// grid stays on its row) and adds the employees of those rows. The yearly
// family lists a pay year ("Year") of one kind from the pay-run tables:
// every run of the year whose PT_TRANS row carries the kind's type.

#include "DP.Base.h"

class TDP_PayrollTrans : public TDBDataProcessor {
public:
    // The employees of the rows given, their records whole, and the kind's
    // item master.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The item master a kind adds ("Wages" over HR_WA), following "Main" by
    // Code; none for most kinds.
    virtual std::pair<QString, QString> ItemMaster() const { return {}; }

private:
    QString T_Employee;
    IDataSourcePtr FDataSource_Employee;
};

class TDP_PayrollTrans_Yearly : public TDBDataProcessor {
public:
    // The year's entries of the kind and the runs' lines that posted them,
    // the employees' records whole, the kind's item master.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The table or view of the kind's entries and its pay-item type.
    virtual QString GetPITable() const = 0;
    virtual QString GetPIType() const = 0;
    virtual std::pair<QString, QString> ItemMaster() const { return {}; }

private:
    QString T_Emp;
    IDataSourcePtr FDataSource_Employee;
};

// The monthly members: the item master each adds, if any.
class TDP_PayrollTrans_AdvanceDeduct : public TDP_PayrollTrans {};
class TDP_PayrollTrans_Allowance : public TDP_PayrollTrans {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Allowance"), QStringLiteral("PR_AL") }; }
};
class TDP_PayrollTrans_Bonus : public TDP_PayrollTrans {};
class TDP_PayrollTrans_Claim : public TDP_PayrollTrans {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Claim"), QStringLiteral("PR_CL") }; }
};
class TDP_PayrollTrans_Commission : public TDP_PayrollTrans {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Commission"), QStringLiteral("PR_CO") }; }
};
class TDP_PayrollTrans_CP38 : public TDP_PayrollTrans {};
class TDP_PayrollTrans_Director : public TDP_PayrollTrans {};
class TDP_PayrollTrans_Deduction : public TDP_PayrollTrans {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Deduction"), QStringLiteral("PR_DE") }; }
};
class TDP_PayrollTrans_Loan : public TDP_PayrollTrans {};
class TDP_PayrollTrans_Overtime : public TDP_PayrollTrans {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Overtime"), QStringLiteral("PR_OT") }; }
};
class TDP_PayrollTrans_PaidLeave : public TDP_PayrollTrans {};
class TDP_PayrollTrans_UnpaidLeave : public TDP_PayrollTrans {};
class TDP_PayrollTrans_Wages : public TDP_PayrollTrans {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Wages"), QStringLiteral("HR_WA") }; }
};
class TDP_PayrollTrans_TaxBenefit : public TDP_PayrollTrans {};
class TDP_PayrollTrans_TaxDeduction : public TDP_PayrollTrans {};
class TDP_PayrollTrans_AdvancePaid : public TDP_PayrollTrans {};
class TDP_PayrollTrans_Compensation : public TDP_PayrollTrans {};

// The yearly members: the table, the type and the item master.
template <const char* Table, const char* PIType>
class TDP_PayrollTrans_Yearly_Kind : public TDP_PayrollTrans_Yearly {
protected:
    QString GetPITable() const override { return QLatin1String(Table); }
    QString GetPIType() const override { return QLatin1String(PIType); }
};

namespace PayrollTransKinds {
inline constexpr char PT_WA[] = "PT_WA", PT_AL[] = "PT_AL", PT_OT[] = "PT_OT", PT_CO[] = "PT_CO", V_PT_CL[] = "V_PT_CL", PT_PL[] = "PT_PL",
                      PT_DT[] = "PT_DT", PT_BO[] = "PT_BO", PT_AD[] = "PT_AD", PT_LO[] = "PT_LO", PT_DE[] = "PT_DE", PT_TP[] = "PT_TP",
                      PT_UL[] = "PT_UL", PT_TB[] = "PT_TB", PT_TD[] = "PT_TD", PT_CP[] = "PT_CP";
inline constexpr char WA[] = "WA", AL[] = "AL", OT[] = "OT", CO[] = "CO", CL[] = "CL", PL[] = "PL", DT[] = "DT", BO[] = "BO", AA[] = "AA",
                      LO[] = "LO", DE[] = "DE", TP[] = "TP", UL[] = "UL", AD[] = "AD", TB[] = "TB", TD[] = "TD", CP[] = "CP";
} // namespace PayrollTransKinds

class TDP_PayrollTrans_Yearly_Wages : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_WA, PayrollTransKinds::WA> {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Wages"), QStringLiteral("HR_WA") }; }
};
class TDP_PayrollTrans_Yearly_Allowance : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_AL, PayrollTransKinds::AL> {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Allowance"), QStringLiteral("PR_AL") }; }
};
class TDP_PayrollTrans_Yearly_Overtime : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_OT, PayrollTransKinds::OT> {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Overtime"), QStringLiteral("PR_OT") }; }
};
class TDP_PayrollTrans_Yearly_Commission : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_CO, PayrollTransKinds::CO> {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Commission"), QStringLiteral("PR_CO") }; }
};
class TDP_PayrollTrans_Yearly_Claim : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::V_PT_CL, PayrollTransKinds::CL> {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Claim"), QStringLiteral("PR_CL") }; }
};
class TDP_PayrollTrans_Yearly_PaidLeave : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_PL, PayrollTransKinds::PL> {};
class TDP_PayrollTrans_Yearly_Director : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_DT, PayrollTransKinds::DT> {};
class TDP_PayrollTrans_Yearly_Bonus : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_BO, PayrollTransKinds::BO> {};
class TDP_PayrollTrans_Yearly_AdvancePaid : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_AD, PayrollTransKinds::AA> {};
class TDP_PayrollTrans_Yearly_Loan : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_LO, PayrollTransKinds::LO> {};
class TDP_PayrollTrans_Yearly_Deduction : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_DE, PayrollTransKinds::DE> {
protected:
    std::pair<QString, QString> ItemMaster() const override { return { QStringLiteral("Deduction"), QStringLiteral("PR_DE") }; }
};
class TDP_PayrollTrans_Yearly_CP38 : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_TP, PayrollTransKinds::TP> {};
class TDP_PayrollTrans_Yearly_UnpaidLeave : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_UL, PayrollTransKinds::UL> {};
class TDP_PayrollTrans_Yearly_AdvanceDeduct : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_AD, PayrollTransKinds::AD> {};
class TDP_PayrollTrans_Yearly_TaxBenefit : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_TB, PayrollTransKinds::TB> {};
class TDP_PayrollTrans_Yearly_TaxDeduction : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_TD, PayrollTransKinds::TD> {};
class TDP_PayrollTrans_Yearly_Compensation : public TDP_PayrollTrans_Yearly_Kind<PayrollTransKinds::PT_CP, PayrollTransKinds::CP> {};
