#pragma once
// The payslip of one pay run: per selected employee the run's amounts by
// pay-item type with the department's and branch's names ("Main"), the
// month-to-date totals with and without this run
// ("MTD", "MTDPaid"), the year-to-date totals ("YTD", with "YTDTotalPCB",
// every kind of PCB, and "YTDGrossPay", the months' gross pay), the item lines of each
// pay-item type, an overtime summary, and the attached sections (leave
// balances and attendance, outstanding loans, the employee record with the
// run's tax category, banks and countries), every one a detail of "Main".
//
// The employees are chosen once into a temporary table that the queries
// join; the year's sums read the runs' rows alone and keep to the chosen
// employees here. Before anything is read the HRDF levy of every month still pending
// is computed, so the "HRDF" columns hold it.

#include "DP.Base.h"

class TDP_Payroll_Payslip : public TDBDataProcessor {
public:
    // The run, its lines, summaries and item lines, the employees' records
    // whole, the months' levy computed first, and what its sections' processors
    // read (the leave balances brought up to date first).
    TDBReach Reach() const override;
    // "Description1" of the run ("Process"); empty before a run or when the
    // key names no run.
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // Restricts the select by a list parameter: when it holds codes, the key
    // table (name and alias) is joined on field = keyField.
    void AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& table, const QString& field, const QString& keyField);
    // The item lines of one pay-item type of the run, from its item table:
    // the statement, its parameters bound when it is opened (the type code,
    // then the run's key).
    QString GetSQL_Trans(const QString& table) const;

private:
    // The steps of Process, in the order it takes them.
    struct TRun;
    struct TSections;
    struct TPeriods;
    static TRun ReadRun(const IDBConnectionPtr& connection, int64_t prKeyParam);
    // The leave, attendance, loan and bank sections of other processors.
    TSections NestedSections(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection, const TRun& run);
    // "Main" and the month's and year's totals.
    TPeriods PeriodDatasets(const IDBConnectionPtr& connection, const TRun& run, const IMemDataSetPtr& ptInfo);
    // The leading fields of "Main", before its amounts.
    static TFieldDefs MainFields(const IDBConnectionPtr& connection, int codeSize);
    IMemDataSetPtr OvertimeSummary(const IDBConnectionPtr& connection, int64_t prKeyParam) const;
    IMemDataSetPtr EmployeeRecords(const IDBConnectionPtr& connection, const IMemDataSetPtr& ptInfo) const;
    void Publish(const TRun& run, const TSections& sections, const IMemDataSetPtr& ptInfo, const TPeriods& periods,
        const std::vector<IMemDataSetPtr>& itemLines, const IMemDataSetPtr& overtimeSummary, const IMemDataSetPtr& employee,
        const IMemDataSetPtr& nationality);

    // The payment types asked for, each checked to be one (0 to 3).
    std::vector<int64_t> PayTypes();
    // Another processor's dataset copied under a name of this one's.
    static IMemDataSetPtr CopyDataSet(const IMemDataSetPtr& source, const QString& name);

    // Master of "Bank" and "Nationality"; held so their links stay valid.
    IDataSourcePtr FDataSource_Employee;
    QString T_Employee;
    QString T_Department;
    QString T_Branch;
    QString T_Group;
    QString T_Category;
    QString T_Project;
    QString T_Job;
    QString T_Task;
    QString T_Emp;
};
