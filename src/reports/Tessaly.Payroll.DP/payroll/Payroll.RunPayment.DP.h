#pragma once
// What the payment listings of one pay run share (cheques, coinage, bank
// credits): the run and payment method asked for, the employees chosen by
// the lists of the employee master (Employee, Branch, Department, Group,
// Category) gathered once into T_Emp, the lists that look at the net-pay
// row's codes (Project, Job, Task), the run's title, and the bank list
// shown twice: once for the employees' banks, once for the method's.

#include "DP.Base.h"

class TDP_PayrollRunPayment : public TDBDataProcessor {
public:
    // The run, its summaries and net pay, the payment methods, the
    // employees' records whole (their bank accounts).
    TDBReach Reach() const override;
    // The pay run's first description; empty when the run is not found.
    QString GetTitle() override;

protected:
    // PT_INFO.PayType of an employee in a run.
    static constexpr int kPayTypeCash = 1;
    static constexpr int kPayTypeCheque = 2;
    static constexpr int kPayTypeTransfer = 3;

    // A list parameter: the table whose Code its codes are, and the HR_EMP
    // column it restricts (none for the lists of the net-pay row).
    struct TCodeList {
        const char* Parameter;
        const char* CodeTable;
        const char* EmployeeColumn;
    };
    // Declares the list parameters named, each empty.
    static void AddListParams(TDataProcessorParams& params, std::initializer_list<const char*> names);
    // Makes a key table for each list that holds codes (an empty list
    // restricts nothing and needs none), then T_Emp with Code and the
    // further HR_EMP columns, sized like HR_EMP's.
    void DefineSelectionTables(const IDBConnectionPtr& connection, std::initializer_list<const char*> lists, const QStringList& employeeColumns);
    // Keeps the select's rows whose column is among the list's codes, the
    // key table joined under the alias; an empty list keeps every row.
    void AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& column);
    // Fills T_Emp from HR_EMP A, restricted by the employee-master lists in
    // the order given (aliases B, C, ...).
    void FillEmployees(const IDBConnectionPtr& connection, std::initializer_list<const char*> lists);
    // "Main" sorted by "SortBy" (known field names only), at its first row.
    void SortMain(const IMemDataSetPtr& main);

    // The identity a listing names an employee of T_Emp (under the alias) by:
    // his new IC, else his passport, as a foreign worker has no IC (T_Emp
    // holds both columns).
    static QString IdentityColumn(const QString& alias);

    // The run's PT_Process row and the method's PR_PM row, keys bound.
    IMemDataSetPtr OpenProcess(const IDBConnectionPtr& connection);
    IMemDataSetPtr OpenPaymentMethod(const IDBConnectionPtr& connection);
    // The HR_EMP rows of T_Emp, a detail of "Main" by its Employee.
    IMemDataSetPtr EmployeeDetail(const IDBConnectionPtr& connection);
    // The bank list of "HR.Bank.DP" and a copy of it, so that "Bank" (the
    // bank of each employee of "Employee") and "PaymentMethodBank" (the
    // bank of "PaymentMethod") each follow their own master.
    void RunBanks(const IDataProcessorBrokerPtr& broker);
    void PublishEmployeeBanks(const IMemDataSetPtr& employee);
    void PublishMethodBanks(const IMemDataSetPtr& paymentMethod);

    QString T_Emp;

private:
    static const TCodeList* FindList(const QString& name);
    std::vector<std::pair<QString, QString>> FKeyTables; // list -> key table
    QStringList FEmployeeColumns;
    // Kept for the life of the processor: the links of "Bank" and
    // "PaymentMethodBank" follow them, and "HR.Bank.DP" owns the bank list.
    IDataSourcePtr FEmployeeDS, FPaymentMethodDS;
    IDataProcessorPtr FBanks;
    IMemDataSetPtr FMethodBanks, FEmployeeBanks;
};
