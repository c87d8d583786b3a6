#pragma once
// The statute-neutral pieces of a pay run's payroll visitors: the dates of a
// pay month under a cut-off day and of one run of a frequency inside it, the
// month's amount of a monthly master amount prorated for joining and leaving
// and the share of it that one run pays, the reading of an employee's EPF
// rate setting, the base of the statute years' EPF-rate visitors, the
// employer EPF and the SOCSO visitors, and the base of the statute years'
// PCB visitors.
//
// Dates are compared and counted by calendar day: a time of day (the last
// moment of a month's last day, say) never changes a day count.

#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Intf.MY.SOCSO.h"
#include "Payroll.Intf.MY.PayRun.h"

// ---- Pay-month date ranges ----

// The first and last date of a pay month under a cut-off day: with cut-off 31
// the calendar month (its end at the last moment of the last day); with 1 to
// 30 from the day after that day of the previous month to that day of the pay
// month, a day beyond a month's length being its last day. A cut-off day
// outside 1..31 calculates nothing: both dates stay 0.
class IPayrollMonth_DateRange : public virtual IInterface {
public:
    virtual void Calculate(int cutOffDay) = 0;
    virtual TDateTime GetStartDate() const = 0;
    virtual TDateTime GetEndDate() const = 0;
    // The calendar days from start to end, both included (1 when nothing
    // was calculated).
    virtual int GetTotalDays() const = 0;
};
using IPayrollMonth_DateRangePtr = std::shared_ptr<IPayrollMonth_DateRange>;

class TPayrollMonth_DateRange : public TInterfacedObject, public virtual IPayrollMonth_DateRange {
public:
    TPayrollMonth_DateRange(int payYear, int payMonth)
        : FPayMonth(payMonth)
        , FPayYear(payYear)
    {
    }
    static IPayrollMonth_DateRangePtr New(int payYear, int payMonth)
    {
        return std::make_shared<TPayrollMonth_DateRange>(payYear, payMonth);
    }

    void Calculate(int cutOffDay) override;
    TDateTime GetStartDate() const override { return FStartDate; }
    TDateTime GetEndDate() const override { return FEndDate; }
    int GetTotalDays() const override;

private:
    TDateTime FStartDate;
    TDateTime FEndDate;
    int FPayMonth;
    int FPayYear;
};

// The date window of one run of a frequency (its from-day and to-day, 99 for
// the month's last day) inside the pay month of a cut-off day. A pay month
// that runs across two calendar months places each day in the calendar month
// where it falls inside the pay month; a window that would end before it
// starts ends on the pay month's end.
class IPayrollMonth_FrequencyDateRange : public virtual IInterface {
public:
    virtual void Calculate(int cutOffDay) = 0;
    virtual TDateTime GetDateFrom() const = 0;
    virtual TDateTime GetDateTo() const = 0;
};
using IPayrollMonth_FrequencyDateRangePtr = std::shared_ptr<IPayrollMonth_FrequencyDateRange>;

class TPayrollMonth_FrequencyDateRange : public TInterfacedObject, public virtual IPayrollMonth_FrequencyDateRange {
public:
    TPayrollMonth_FrequencyDateRange(int payYear, int payMonth, int dayFrom, int dayTo)
        : FDayFrom(dayFrom)
        , FDayTo(dayTo)
        , FPayMonth(payMonth)
        , FPayYear(payYear)
    {
    }
    static IPayrollMonth_FrequencyDateRangePtr New(int payYear, int payMonth, int dayFrom, int dayTo)
    {
        return std::make_shared<TPayrollMonth_FrequencyDateRange>(payYear, payMonth, dayFrom, dayTo);
    }

    // A cut-off day that gives no pay month calculates nothing (both dates 0).
    void Calculate(int cutOffDay) override;
    TDateTime GetDateFrom() const override { return FDateFrom; }
    TDateTime GetDateTo() const override { return FDateTo; }

private:
    TDateTime FDateFrom;
    TDateTime FDateTo;
    int FDayFrom;
    int FDayTo;
    int FPayMonth;
    int FPayYear;
};

// ---- Proration of monthly amounts ----

// The result of a payroll visitor that computes one amount.
class ICalcMonthlySalary : public virtual IInterface {
public:
    virtual Currency GetAmount() const = 0;
};
using ICalcMonthlySalaryPtr = std::shared_ptr<ICalcMonthlySalary>;

// The amount a visitor computed, read as a plain currency value.
class ICurrencyGetter : public virtual IInterface {
public:
    virtual Currency GetCurrency() const = 0;
};
using ICurrencyGetterPtr = std::shared_ptr<ICurrencyGetter>;

// Shared by the two proration visitors.
class TVisitor_CalcSalaryBase : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    explicit TVisitor_CalcSalaryBase(Currency amount)
        : FAmount(amount)
        , FResult(amount)
    {
    }

    // The calendar days from a to b, both included, whatever their order.
    static int DiffDay(TDateTime a, TDateTime b);

protected:
    // The days of a window [start, end] that an employee who joined on
    // joinDate and resigned on resignDate (0: not resigned) is paid for;
    // window days when the whole window is paid. The rule gives the whole
    // window also to a join date after its end (not expected in a run).
    static int PaidDays(TDateTime start, TDateTime end, TDateTime joinDate, TDateTime resignDate);

    Currency FAmount;
    Currency FResult;
};

// The month's amount of a monthly master amount: in full for a complete pay
// month, otherwise by the calendar days employed within it. The pay month is
// that of the payroll's frequency item under its cut-off day.
class TVisitor_CalcMonthlySalary : public TVisitor_CalcSalaryBase, public virtual ICalcMonthlySalary {
public:
    using TVisitor_CalcSalaryBase::TVisitor_CalcSalaryBase;

    void VisitPayroll(const IPayrollPtr& payroll) override;
    Currency GetAmount() const override { return FResult; }

    // amount * days / totalDays, to the nearest ten-thousandth; totalDays 0
    // is an assertion failure.
    static Currency CalcIncompleteMonthPaid(Currency amount, int days, int totalDays);
};

// The share of a monthly master amount that one run pays: the run's
// up-to-date contribution percentage of the amount, by the days employed in
// the run's window (the pay month cut to the frequency item's calculation
// dates; a calculation date of 0 does not cut).
class TVisitor_CalcUTDContribSalary : public TVisitor_CalcSalaryBase, public virtual ICurrencyGetter {
public:
    using TVisitor_CalcSalaryBase::TVisitor_CalcSalaryBase;

    void VisitPayroll(const IPayrollPtr& payroll) override;
    Currency GetCurrency() const override { return FResult; }
};

// ---- EPF rates ----

// A percentage of an amount, to the nearest ten-thousandth: how a rate or a
// run's up-to-date contribution percentage takes its share of an amount.
Currency ApplyPercent(Currency percent, Currency amount);

// The EPF rate texts of an employee: "A" (exactly) stands for the statutory
// rates of the pay month, which the statute year of aYear gives; any other
// setting, the empty one included, is the employee's own and is returned as
// it stands.
class TEPFRateProvider {
public:
    static QString EmployeeRate(int aYear, int aMonth, const QString& aRate, bool aPensionPublicSector);
    static QString EmployerRate(int aYear, int aMonth, const QString& aRate, bool aPensionPublicSector);
};

// The base of the statute years' EPF-rate visitors, which decide the rates of
// a run on the payroll attribute. It gives them the rate operations.
class TVisitor_MY_Payroll_EPFRate : public TInterfacedObject, public virtual IVisitor_Payroll {
protected:
    // A percentage or a fixed amount halved (to the nearest ten-thousandth),
    // in place; anything else stays.
    static void DivideEPFRateByTwo(const IValuePtr& rate);
    // A percentage or a fixed amount set to 0, in place.
    static void SetEPFRateAsZero(const IValuePtr& rate);
    // Whether the month's EPF remuneration without bonuses and director's
    // fees exceeds 5,000.00. A run that is not the month-end run knows only
    // its own items: when they do not exceed the limit, the month is
    // estimated from the employee's master wages and fixed items instead.
    static bool RemunerationExceed5000(const IPayrollPtr& payroll);
};

// ---- Employer EPF ----

// Employer EPF balanced over the month: the month's contribution on the
// month-to-date EPF remuneration less what earlier runs of the month already
// contributed (an excess gives a negative amount). A fixed amount is spread
// by the runs' up-to-date contribution percentage and never exceeds the
// amount over the month; without remuneration in the month it is 0.
class TVisitor_MY_Payroll_EmployerEPF : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// Employer EPF of each run on its own: the contribution on the run's EPF
// remuneration, or the whole fixed amount.
class TVisitor_MY_Payroll_EmployerEPF_Without_Balancing : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The employer EPF visitor of a run's EPF option: 1 with balancing, 2
// without; any other option raises "EPF option (%d) not supported".
class TVisitor_MY_Payroll_EmployerEPF_Factory {
public:
    static IVisitor_PayrollPtr New(int aEPFOption);
};

// The refusal of an EPF option other than 1 and 2.
[[noreturn]] void RaiseEPFOptionNotSupported(int option);

// ---- SOCSO ----

// SOCSO balanced over the month: the table contribution of the employee's
// SOCSO category on the month-to-date SOCSO wages less what earlier runs of
// the month already contributed. The table is the one of the pay month.
class TVisitor_MY_Payroll_SOCSO : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    virtual Currency ValueOf(const ISOCSOCalculatorPtr& calculator, int category, Currency wages) const = 0;
    virtual IPI_SOCSOPtr ItemOf(const IMY_PayrollPtr& payroll) const = 0;
};

class TVisitor_MY_Payroll_EmployeeSOCSO : public TVisitor_MY_Payroll_SOCSO {
protected:
    Currency ValueOf(const ISOCSOCalculatorPtr& calculator, int category, Currency wages) const override;
    IPI_SOCSOPtr ItemOf(const IMY_PayrollPtr& payroll) const override { return payroll->GetSOCSO_Employee(); }
};

class TVisitor_MY_Payroll_EmployerSOCSO : public TVisitor_MY_Payroll_SOCSO {
protected:
    Currency ValueOf(const ISOCSOCalculatorPtr& calculator, int category, Currency wages) const override;
    IPI_SOCSOPtr ItemOf(const IMY_PayrollPtr& payroll) const override { return payroll->GetSOCSO_Employer(); }
};

// ---- PCB ----

// The base of the statute years' PCB visitors. It computes nothing itself:
// it gives them the cap of a run's share of a monthly amount, the estimate of
// the month's normal remuneration from the employee's master data, and the
// child counts of the worksheet.
class TVisitor_MY_Payroll_PCB : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    // calcEPF: the visitors work out the EPF the PCB formula deducts from the
    // EPF base at the employee's rate instead of taking the run's EPF.
    explicit TVisitor_MY_Payroll_PCB(bool aCalcEPF)
        : FCalcEPF(aCalcEPF)
    {
    }

    bool GetCalcEPF() const { return FCalcEPF; }

    // y capped at x - z: y when x >= y + z, otherwise x - z. Not floored:
    // when earlier runs of the month (z) already took more than the month's
    // amount (x), the run gives the excess back as a negative amount.
    static Currency CalcValue(Currency x, Currency y, Currency z);

    // The employee's normal monthly remuneration for PCB and for EPF from the
    // master data: the wages item, the fixed allowances and the fixed
    // deductions (signed), each counted in the base whose contribution it
    // carries, and the fixed benefits in kind in the PCB base only. Both
    // results start at 0.
    static void GetEstimatedValue(const IMY_PayrollAttributePtr& attribute, Currency& pcb, Currency& epf);

    // The twelve child counts of the worksheet: each child by its relief
    // code ("TC.1000" .. "TC.3500", exactly) at 100 % (a rate of exactly 1)
    // or at 50 % (any other rate); a child of any other code is not counted.
    static void SetSTDInfo_TaxChild(const IXMLStdTypePtr& info, const TChildArray& children);

protected:
    bool FCalcEPF;
};

// ---- Keys of a run's statements ----

// Numbers the key column of one INSERT with the next key of a series.
class TSQL_AutoKey : public TInterfacedObject, public virtual IVisitor_SQLClause {
public:
    TSQL_AutoKey(IDBBrokerPtr aBroker, QString aFieldName, QString aAutoKeyID);
    void VisitSQLClause(const ISQLClausePtr& aClause) override;

private:
    QString FAutoKeyID;
    IDBBrokerPtr FBroker;
    QString FFieldName;
};

// Numbers the key column of every INSERT of a list from one block of keys,
// reserved in one request: consecutive keys in list order, in place (the
// column keeps its place). A block shorter than the list numbers what it can
// and stops with "<column> out of bound."; an empty list takes no keys.
class TSQL_AutoKey_Range : public TInterfacedObject, public virtual IVisitor_SQLClauses {
public:
    TSQL_AutoKey_Range(IDBBrokerPtr aBroker, QString aFieldName, QString aAutoKeyID);
    void VisitSQLClauses(const ISQLClausesPtr& aList) override;

private:
    QString FAutoKeyID;
    IDBBrokerPtr FBroker;
    QString FFieldName;
};

// ---- Deleting a run's rows ----
//
// The statements that remove a run's rows (all of them, or one employee's)
// before a run is deleted, an employee is taken out of it or an employee's
// computed rows are computed again. Only the lookup of the source rows is
// executed here; the caller executes the list in order (the source rows
// first, the PT_TRANS rows last). A deleter of one employee refuses a blank
// code: blank would otherwise select every employee of the run.

class ISQL_Delete_Trans : public virtual IInterface {
public:
    virtual ISQLClausesPtr GetSQLs() = 0;
};
using ISQL_Delete_TransPtr = std::shared_ptr<ISQL_Delete_Trans>;

class TSQL_Delete_Trans : public TInterfacedObject, public virtual ISQL_Delete_Trans {
public:
    TSQL_Delete_Trans(IDBBrokerPtr aBroker, int64_t aPRKey);

protected:
    // Empty: every employee of the run.
    virtual QString GetEmployee() const { return QString(); }
    // Whether source rows are deleted only where AutoPost = 1.
    virtual bool GetFilterAutoPost() const = 0;

    // item type -> entry table of the rows its PT_TRANS rows mirror.
    using TSourceTables = std::vector<std::pair<QString, QString>>;
    // The source-row deletes (when source tables are given), then the
    // PT_TRANS delete of the types (of every type when allTypes or none given).
    ISQLClausesPtr GenerateSQLs(const TSourceTables* aSources, const QStringList* aTypes, bool aAllTypes) const;

    IDBBrokerPtr FBroker;
    int64_t FPRKey;
};

// One employee's rows of a family of deleters.
template <class TBase>
class TSQL_Delete_Single_EmpOf : public TBase {
public:
    TSQL_Delete_Single_EmpOf(IDBBrokerPtr aBroker, int64_t aPRKey, const QString& aEmployee)
        : TBase(std::move(aBroker), aPRKey)
        , FEmployee(RequireEmployee(aEmployee))
    {
    }

protected:
    QString GetEmployee() const override { return FEmployee; }

private:
    static QString RequireEmployee(const QString& aEmployee);
    QString FEmployee;
};

// The code of a deleter of one employee: a blank code is refused.
QString RequireDeleteEmployee(const QString& aEmployee);

template <class TBase>
QString TSQL_Delete_Single_EmpOf<TBase>::RequireEmployee(const QString& aEmployee)
{
    return RequireDeleteEmployee(aEmployee);
}

// "WA" rows and the PT_WA rows they mirror.
class TSQL_Delete_Wages : public TSQL_Delete_Trans {
public:
    using TSQL_Delete_Trans::TSQL_Delete_Trans;
    ISQLClausesPtr GetSQLs() override;
};
class TSQL_Delete_Multi_Emp_Wages_All : public TSQL_Delete_Wages {
public:
    using TSQL_Delete_Wages::TSQL_Delete_Wages;

protected:
    bool GetFilterAutoPost() const override { return false; }
};
class TSQL_Delete_Single_Emp_Wages_All final : public TSQL_Delete_Single_EmpOf<TSQL_Delete_Multi_Emp_Wages_All> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};
class TSQL_Delete_Multi_Emp_Wages_AutoPost : public TSQL_Delete_Wages {
public:
    using TSQL_Delete_Wages::TSQL_Delete_Wages;

protected:
    bool GetFilterAutoPost() const override { return true; }
};
class TSQL_Delete_Single_Emp_Wages_AutoPost final : public TSQL_Delete_Single_EmpOf<TSQL_Delete_Multi_Emp_Wages_AutoPost> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};

// "GP", "GD", "NP" rows.
class TSQL_Delete_GrossPay_GrossDeduct_NetPay : public TSQL_Delete_Trans {
public:
    using TSQL_Delete_Trans::TSQL_Delete_Trans;
    ISQLClausesPtr GetSQLs() override;

protected:
    bool GetFilterAutoPost() const override { return false; }
};
class TSQL_Delete_Multi_Emp_GP_GD_NP final : public TSQL_Delete_GrossPay_GrossDeduct_NetPay {
public:
    using TSQL_Delete_GrossPay_GrossDeduct_NetPay::TSQL_Delete_GrossPay_GrossDeduct_NetPay;
};
class TSQL_Delete_Single_Emp_GP_GD_NP final : public TSQL_Delete_Single_EmpOf<TSQL_Delete_GrossPay_GrossDeduct_NetPay> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};

// "GN", "AJ" rows.
class TSQL_Delete_GrossNetPay_Adjustment : public TSQL_Delete_Trans {
public:
    using TSQL_Delete_Trans::TSQL_Delete_Trans;
    ISQLClausesPtr GetSQLs() override;

protected:
    bool GetFilterAutoPost() const override { return false; }
};
class TSQL_Delete_Multi_Emp_GN_AJ final : public TSQL_Delete_GrossNetPay_Adjustment {
public:
    using TSQL_Delete_GrossNetPay_Adjustment::TSQL_Delete_GrossNetPay_Adjustment;
};
class TSQL_Delete_Single_Emp_GN_AJ final : public TSQL_Delete_Single_EmpOf<TSQL_Delete_GrossNetPay_Adjustment> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};

// The remuneration bases "WF", "AF", "BF", "DF", "WS", "WP", "AP", "WI".
class TSQL_Delete_Remuneration : public TSQL_Delete_Trans {
public:
    using TSQL_Delete_Trans::TSQL_Delete_Trans;
    ISQLClausesPtr GetSQLs() override;

protected:
    bool GetFilterAutoPost() const override { return false; }
};
class TSQL_Delete_Multi_Emp_Remuneration final : public TSQL_Delete_Remuneration {
public:
    using TSQL_Delete_Remuneration::TSQL_Delete_Remuneration;
};
class TSQL_Delete_Single_Emp_Remuneration final : public TSQL_Delete_Single_EmpOf<TSQL_Delete_Remuneration> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};

// Every PT_TRANS row, and the auto-posted entry rows of the eleven types
// with an entry table (rows a user keyed in stay, pending again).
class TSQL_Delete_PIType_All : public TSQL_Delete_Trans {
public:
    using TSQL_Delete_Trans::TSQL_Delete_Trans;
    ISQLClausesPtr GetSQLs() override;

protected:
    bool GetFilterAutoPost() const override { return true; }
};
class TSQL_Delete_Multi_Emp_PIType_All final : public TSQL_Delete_PIType_All {
public:
    using TSQL_Delete_PIType_All::TSQL_Delete_PIType_All;
};
class TSQL_Delete_Single_Emp_PIType_All final : public TSQL_Delete_Single_EmpOf<TSQL_Delete_PIType_All> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};

// The run header, and the employee snapshots of a run (or of one employee).
// The statutory rows of a run (EPF, SOCSO, PCB and what the year's rules
// derive from them) with the EPF, SOCSO and PCB entry rows they mirror,
// before an employee's statutory amounts are computed again. The employee's
// own pay items and the totals stay. The 2009 rules serve every year from
// 2009; 2008 keeps fewer types.
class TSQL_Delete_EPF_SOCSO_PCB_2009 : public TSQL_Delete_Trans {
public:
    using TSQL_Delete_Trans::TSQL_Delete_Trans;
    ISQLClausesPtr GetSQLs() override;

protected:
    bool GetFilterAutoPost() const override { return false; }
    virtual QStringList GetTypes() const;
};
class TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009 : public TSQL_Delete_Single_EmpOf<TSQL_Delete_EPF_SOCSO_PCB_2009> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};
class TSQL_Delete_EPF_SOCSO_PCB_2008 : public TSQL_Delete_EPF_SOCSO_PCB_2009 {
public:
    using TSQL_Delete_EPF_SOCSO_PCB_2009::TSQL_Delete_EPF_SOCSO_PCB_2009;

protected:
    QStringList GetTypes() const override;
};
class TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2008 : public TSQL_Delete_Single_EmpOf<TSQL_Delete_EPF_SOCSO_PCB_2008> {
public:
    using TSQL_Delete_Single_EmpOf::TSQL_Delete_Single_EmpOf;
};

class ISQL_Delete_PT_Process : public virtual IInterface {
public:
    virtual ISQLClausePtr GetSQL() const = 0;
};
class TSQL_Delete_PT_Process : public TInterfacedObject, public virtual ISQL_Delete_PT_Process {
public:
    explicit TSQL_Delete_PT_Process(int64_t aPRKey)
        : FPRKey(aPRKey)
    {
    }
    ISQLClausePtr GetSQL() const override;

private:
    int64_t FPRKey;
};

class ISQL_Delete_PT_Info : public virtual IInterface {
public:
    virtual ISQLClausePtr GetSQL() const = 0;
};
class TSQL_Delete_PT_Info : public TInterfacedObject, public virtual ISQL_Delete_PT_Info {
public:
    explicit TSQL_Delete_PT_Info(int64_t aPRKey)
        : FPRKey(aPRKey)
    {
    }
    ISQLClausePtr GetSQL() const override;

protected:
    virtual QString GetEmployee() const { return QString(); }
    int64_t FPRKey;
};
class TSQL_Delete_PT_Info_MultiEmp final : public TSQL_Delete_PT_Info {
public:
    using TSQL_Delete_PT_Info::TSQL_Delete_PT_Info;
};
class TSQL_Delete_PT_Info_SingleEmp final : public TSQL_Delete_PT_Info {
public:
    TSQL_Delete_PT_Info_SingleEmp(int64_t aPRKey, const QString& aEmployee);

protected:
    QString GetEmployee() const override { return FEmployee; }

private:
    QString FEmployee;
};

class ISQL_Delete_PT_Info_Child : public virtual IInterface {
public:
    virtual ISQLClausePtr GetSQL() const = 0;
};
class TSQL_Delete_PT_Info_Child : public TInterfacedObject, public virtual ISQL_Delete_PT_Info_Child {
public:
    explicit TSQL_Delete_PT_Info_Child(int64_t aPRKey)
        : FPRKey(aPRKey)
    {
    }
    ISQLClausePtr GetSQL() const override;

protected:
    virtual QString GetEmployee() const { return QString(); }
    int64_t FPRKey;
};
class TSQL_Delete_PT_Info_Child_MultiEmp final : public TSQL_Delete_PT_Info_Child {
public:
    using TSQL_Delete_PT_Info_Child::TSQL_Delete_PT_Info_Child;
};
class TSQL_Delete_PT_Info_Child_SingleEmp final : public TSQL_Delete_PT_Info_Child {
public:
    TSQL_Delete_PT_Info_Child_SingleEmp(int64_t aPRKey, const QString& aEmployee);

protected:
    QString GetEmployee() const override { return FEmployee; }

private:
    QString FEmployee;
};
