#pragma once
// What one employee's pay sheet of one run is built from:
//
// - the load-info queries, which the pay run's reload visitors ask for by
//   name and bind (":Code" the employee, ":PRKey" the run);
// - the pay-sheet building blocks that the layouts of each year nest under
//   their master dataset: the rows of one item type that the run posted
//   (TDI_PaySheet_Detail), a load-info query read into a dataset
//   (TDI_PaySheet_LoadInfo) and the one-row group level under which the
//   others hang (TDI_PaySheet_QC36592);
// - the contribution flags of the employee's contribution set.
//
// A building block reads the run ("PRKey", 64-bit) and the employee ("Code")
// from the request parameters of its master dataset; a master without them
// fails naming the parameter. Every value reaches a statement bound.

#include "DataAccess.Items.h"

// Items that only describe a select: New gives a fresh query (no name, no
// parameters) on every call.
class TDI_Select : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;

protected:
    virtual ISQLSelectClausePtr GetSQL() const = 0;
};

class TDI_LoadInfo_EmpInfo final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

class TDI_LoadInfo_FixedAllowance final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

class TDI_LoadInfo_FixedDeduction final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

class TDI_LoadInfo_FixedTaxBenefit final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

class TDI_LoadInfo_Child final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

class TDI_LoadInfo_ProcessInfo final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

class TDI_LoadInfo_PT_Info final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

// What the employee was already paid in the earlier runs (smaller key) of
// the same pay month, summed per item type and code.
class TDI_LoadInfo_ToDateContrib final : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
};

// One flag column of the employee's contribution set.
class TDI_Contrib_PI : public TDI_Select {
protected:
    ISQLSelectClausePtr GetSQL() const override;
    virtual QString GetFieldName() const = 0;
};

class TDI_Contrib_BO final : public TDI_Contrib_PI {
protected:
    QString GetFieldName() const override { return QStringLiteral("BO_Contrib"); }
};

class TDI_Contrib_DT final : public TDI_Contrib_PI {
protected:
    QString GetFieldName() const override { return QStringLiteral("DT_Contrib"); }
};

class TDI_Contrib_PL final : public TDI_Contrib_PI {
protected:
    QString GetFieldName() const override { return QStringLiteral("PL_Contrib"); }
};

class TDI_Contrib_UL final : public TDI_Contrib_PI {
protected:
    QString GetFieldName() const override { return QStringLiteral("UL_Contrib"); }
};

// The entry rows of one item type that a run posted for an employee: the run
// key, then every column of the item table.
class TDI_PaySheet_Detail : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    virtual IDSPtr GetDS(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee) const;
    virtual QString GetPIType() const = 0;
    virtual QString GetTableName() const = 0;

protected:
    // The rows, narrowed by a further condition on the item table (alias B)
    // when one is given.
    IDSPtr OpenRows(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee, const ISQLClausePtr& also) const;
};

// Declares a detail member that differs from the base only in its item type
// and table.
template <const char* PIType, const char* Table>
class TDI_PaySheet_Detail_Of : public TDI_PaySheet_Detail {
public:
    QString GetPIType() const override { return QLatin1String(PIType); }
    QString GetTableName() const override { return QLatin1String(Table); }
};

namespace PaySheetDetail {
inline constexpr char WA[] = "WA", AL[] = "AL", OT[] = "OT", CO[] = "CO", CL[] = "CL", DT[] = "DT", BO[] = "BO", LO[] = "LO", DE[] = "DE",
                      PL[] = "PL", UL[] = "UL", TP[] = "TP", AD[] = "AD", AA[] = "AA", CP[] = "CP", EE[] = "EE", ER[] = "ER", SE[] = "SE",
                      SR[] = "SR", PC[] = "PC", TB[] = "TB", TD[] = "TD";
inline constexpr char PT_WA[] = "PT_WA", PT_AL[] = "PT_AL", PT_OT[] = "PT_OT", PT_CO[] = "PT_CO", V_PT_CL[] = "V_PT_CL", PT_DT[] = "PT_DT",
                      PT_BO[] = "PT_BO", PT_LO[] = "PT_LO", PT_DE[] = "PT_DE", PT_PL[] = "PT_PL", PT_UL[] = "PT_UL", PT_TP[] = "PT_TP",
                      PT_AD[] = "PT_AD", PT_CP[] = "PT_CP", PT_EP[] = "PT_EP", PT_SO[] = "PT_SO", PT_PC[] = "PT_PC", PT_TB[] = "PT_TB",
                      PT_TD[] = "PT_TD";
} // namespace PaySheetDetail

class TDI_PaySheet_WA_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::WA, PaySheetDetail::PT_WA> {};
class TDI_PaySheet_OT_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::OT, PaySheetDetail::PT_OT> {};
class TDI_PaySheet_CO_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::CO, PaySheetDetail::PT_CO> {};
class TDI_PaySheet_CL_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::CL, PaySheetDetail::V_PT_CL> {};
class TDI_PaySheet_LO_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::LO, PaySheetDetail::PT_LO> {};
class TDI_PaySheet_DE_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::DE, PaySheetDetail::PT_DE> {};
class TDI_PaySheet_PL_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::PL, PaySheetDetail::PT_PL> {};
class TDI_PaySheet_UL_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::UL, PaySheetDetail::PT_UL> {};
class TDI_PaySheet_TP_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::TP, PaySheetDetail::PT_TP> {};
class TDI_PaySheet_AD_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::AD, PaySheetDetail::PT_AD> {};
class TDI_PaySheet_AA_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::AA, PaySheetDetail::PT_AD> {};
class TDI_PaySheet_CP_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::CP, PaySheetDetail::PT_CP> {};
class TDI_PaySheet_EE_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::EE, PaySheetDetail::PT_EP> {};
class TDI_PaySheet_ER_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::ER, PaySheetDetail::PT_EP> {};
class TDI_PaySheet_SE_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::SE, PaySheetDetail::PT_SO> {};
class TDI_PaySheet_SR_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::SR, PaySheetDetail::PT_SO> {};
class TDI_PaySheet_PC_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::PC, PaySheetDetail::PT_PC> {};
class TDI_PaySheet_TB_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::TB, PaySheetDetail::PT_TB> {};
class TDI_PaySheet_TD_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::TD, PaySheetDetail::PT_TD> {};

// General allowances only (allowance type 1).
class TDI_PaySheet_AL_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::AL, PaySheetDetail::PT_AL> {
public:
    IDSPtr GetDS(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee) const override;
};

// The employee's SOCSO and EIS shares that the employer bears, posted as
// allowances (allowance types 2 and 3).
class TDI_PaySheet_BorneAllowance_DS final : public TDI_PaySheet_Detail_Of<PaySheetDetail::AL, PaySheetDetail::PT_AL> {
public:
    IDSPtr GetDS(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee) const override;
};

// Director fees and bonuses carry the PCB deducted on each of them
// ("PCBAmount", positive): the run's PCB row of that kind whose TransKey is
// the entry's. An entry without one keeps the field empty.
class TDI_PaySheet_Detail_WithPCB : public TDI_PaySheet_Detail {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;

protected:
    virtual QString GetPCBType() const = 0;
    virtual int GetPCBSign() const = 0;
};

class TDI_PaySheet_DT_DS final : public TDI_PaySheet_Detail_WithPCB {
public:
    QString GetPIType() const override { return QStringLiteral("DT"); }
    QString GetTableName() const override { return QStringLiteral("PT_DT"); }

protected:
    QString GetPCBType() const override { return QStringLiteral("PD"); }
    int GetPCBSign() const override;
};

class TDI_PaySheet_BO_DS final : public TDI_PaySheet_Detail_WithPCB {
public:
    QString GetPIType() const override { return QStringLiteral("BO"); }
    QString GetTableName() const override { return QStringLiteral("PT_BO"); }

protected:
    QString GetPCBType() const override { return QStringLiteral("PB"); }
    int GetPCBSign() const override;
};

// A load-info query read into a dataset: DefineFieldDefs opens it with the
// parameters CreateParam takes from the master and keeps the rows for
// DefineData, which copies them field by field in position order. One object
// serves one request.
class TDI_PaySheet_LoadInfo : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;

protected:
    virtual void CreateParam(const IDBConnectionPtr& connection, const TDBParams& master, TDBParams& params) const = 0;
    virtual ISQLSelectClausePtr GetSQL() const = 0;

    static void CopyCode(const TDBParams& master, TDBParams& params);
    static void CopyPRKey(const TDBParams& master, TDBParams& params);

private:
    IDSPtr FDS;
};

// A wrapper whose parameters are the employee, or the run, or both (employee
// first), over the query of the load-info item L.
template <class L, bool Code, bool PRKey>
class TDI_PaySheet_LoadInfo_Of : public TDI_PaySheet_LoadInfo {
protected:
    void CreateParam(const IDBConnectionPtr&, const TDBParams& master, TDBParams& params) const override
    {
        if (Code)
            CopyCode(master, params);
        if (PRKey)
            CopyPRKey(master, params);
    }
    ISQLSelectClausePtr GetSQL() const override
    {
        return IntfCast<IDataQuery>(std::make_shared<L>()->New())->GetSelect();
    }
};

class TDI_PaySheet_EmpInfo final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_EmpInfo, true, false> {};
class TDI_PaySheet_FixedAllowance final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_FixedAllowance, true, false> {};
class TDI_PaySheet_FixedDeduction final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_FixedDeduction, true, false> {};
class TDI_PaySheet_FixedTaxBenefit final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_FixedTaxBenefit, true, false> {};
class TDI_PaySheet_Child final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_Child, true, false> {};
class TDI_PaySheet_ProcessInfo final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_ProcessInfo, false, true> {};
class TDI_PaySheet_PT_Info final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_PT_Info, true, true> {};
class TDI_PaySheet_ToDateContrib final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_ToDateContrib, true, true> {};

// The employee's children as the run stored them.
class TDI_PaySheet_PT_Info_Child final : public TDI_PaySheet_LoadInfo {
protected:
    void CreateParam(const IDBConnectionPtr& connection, const TDBParams& master, TDBParams& params) const override;
    ISQLSelectClausePtr GetSQL() const override;
};

// One row (run key and employee) under which a layout nests the datasets
// above; it hands the same two values on as its own request parameters.
class TDI_PaySheet_QC36592 final : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
};

// The names the package serves these items under, in registration order.
const std::vector<QString>& PaySheetDataItemNames();
