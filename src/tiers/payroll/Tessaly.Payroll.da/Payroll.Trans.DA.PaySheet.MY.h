#pragma once
// The pay sheet of one employee in one run, by layout year: a master row
// that turns the run's PT_TRANS rows of the employee into one column per
// item type, with the groups of detail datasets under it (the items by
// kind, the statutory amounts, the employee's and the run's information,
// the to-date and year-to-date figures).
//
// A request carries "PRKey" (the run) and "Code" (the employee); every value
// reaches a statement bound. The master row shows each item as a positive
// amount: PT_TRANS holds earnings positive and deductions, contributions of
// both shares and taxes negative, so a column is the sum times the class
// sign of its pay item (the employer's EPF, SOCSO and EIS shares take the
// employee's sign). Totals and remuneration bases are shown as stored, the
// gross deduction negated.
//
// Layouts: 2008 (bonus and director fee with their own EPF bases BF and
// DF, no compensation, additional remuneration, benefits in kind, reliefs,
// zakat or exempt items), 2009 (2012 is the same tree), 2016 (no separate
// EPF and PCB of bonus and director fee; the reliefs the month's earlier
// runs posted by themselves among the to-date figures).

#include "Payroll.Trans.DA.MY2009.h"
#include "Payroll.Trans.DA.MY2016.h"

// How one column of the master row is made.
struct TPaySheetColumn {
    enum class TKind {
        Sum, // the run's sum of the item type Code, times Sign
        General, // the general allowances (type 1, PT_AL's amount), times Sign
        Borne, // the allowances of types 2 and 3, times Sign
        Zero, // always 0
        Fields, // the sum of Parts, columns of this row as written
        Unsigned, // the sum of Parts, item types summed as stored ("AL23" the borne allowances)
    };
    const char* Field;
    TKind Kind;
    const char* Code = nullptr;
    int Sign = 1;
    std::vector<const char*> Parts = {};
};

// The master dataset of a layout: fields and rows made from the layout's
// columns and the item types its run-totals query sums. DefineData adds the
// request parameter "PayYear" (the run's pay year, 0 for no run), which the
// server module hands to the client.
//
// Two statements make the row: one row of the run's pay year and the
// employee's HR_EMP columns (opened while the fields are defined: its
// columns type the employee's fields), and the employee's rows of the run
// with the PT_AL row of each allowance, summed by item type and allowance
// kind as they are read.
class TDI_PaySheet_DataSet : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;

    virtual const std::vector<TPaySheetColumn>& Columns() const = 0;
    // The item types the row sums, in the order of their sums.
    virtual const QStringList& SummedCodes() const = 0;

protected:
    int64_t FPayrollKey = 0;
    QString FCode;

private:
    IDSPtr OpenEmployee(const IDBConnectionPtr& connection) const;
    IDSPtr OpenTotals(const IDBConnectionPtr& connection) const;
    IDSPtr FEmployee;
};

class TDI_PaySheet_DataSet_MY2008 final : public TDI_PaySheet_DataSet {
public:
    const std::vector<TPaySheetColumn>& Columns() const override;
    const QStringList& SummedCodes() const override;
};

class TDI_PaySheet_DataSet_MY2009 final : public TDI_PaySheet_DataSet {
public:
    const std::vector<TPaySheetColumn>& Columns() const override;
    const QStringList& SummedCodes() const override;
};

class TDI_PaySheet_DataSet_MY2016 final : public TDI_PaySheet_DataSet {
public:
    const std::vector<TPaySheetColumn>& Columns() const override;
    const QStringList& SummedCodes() const override;
};

// Bonuses and director fees of the 2009 layout carry the EPF and the PCB
// deducted on each payment ("EPFAmount", "PCBAmount", positive): the run's
// rows of those types that share the payment's TransKey. A payment without
// them keeps both empty; one with only one of them shows the other as 0.
class TDI_PaySheet_Detail_MY2009 : public TDI_PaySheet_Detail {
public:
    void DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    void DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet) override;
    virtual QString GetEPFType() const = 0;
    virtual QString GetPCBType() const = 0;
};

class TDI_PaySheet_BO_DS_MY2009 final : public TDI_PaySheet_Detail_MY2009 {
public:
    QString GetPIType() const override { return QStringLiteral("BO"); }
    QString GetTableName() const override { return QStringLiteral("PT_BO"); }
    QString GetEPFType() const override { return QStringLiteral("EB"); }
    QString GetPCBType() const override { return QStringLiteral("PB"); }
};

class TDI_PaySheet_DT_DS_MY2009 final : public TDI_PaySheet_Detail_MY2009 {
public:
    QString GetPIType() const override { return QStringLiteral("DT"); }
    QString GetTableName() const override { return QStringLiteral("PT_DT"); }
    QString GetEPFType() const override { return QStringLiteral("ED"); }
    QString GetPCBType() const override { return QStringLiteral("PD"); }
};

// The plain payments of the 2016 layout.
class TDI_PaySheet_DT_DS_MY2016 final : public TDI_PaySheet_Detail_Of<PaySheetDetail::DT, PaySheetDetail::PT_DT> {};
class TDI_PaySheet_BO_DS_MY2016 final : public TDI_PaySheet_Detail_Of<PaySheetDetail::BO, PaySheetDetail::PT_BO> {};

// The factories of the pay-sheet trees ("Payroll.PaySheet.<year>.DI"): the
// master dataset (no name) with its groups and details, built anew by every
// New. The groups "D_Group1", "D_Group2" and "D_Contrib" hold the rows of
// the master's employee; the info groups the run's and the employee's
// information.
class TDI_PaySheet_MY2008 final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

class TDI_PaySheet_MY2009 : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

// The 2009 tree, item for item.
class TDI_PaySheet_MY2012 final : public TDI_PaySheet_MY2009 {};

class TDI_PaySheet_MY2016 final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};
