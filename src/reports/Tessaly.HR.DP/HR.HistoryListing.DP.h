#pragma once
// The employee history listing: the dated history entries of the chosen
// employees, of the chosen history types, optionally within a range of post
// dates.

#include "DP.Base.h"

// "HR.HistoryListing.DP".
class TDP_HistoryListing : public TDBDataProcessor {
public:
    // The history and the employees' records, of which it shows no pay,
    // identity number or bank account.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // Keeps only the rows whose column is among the list's codes (in the key
    // table, given with its alias); an empty list keeps every row.
    void AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& keyColumn, const QString& column, const QString& tableWithAlias);

private:
    QString T_HistoryType, T_Employee, T_Branch, T_Department, T_HRGroup, T_Category, T_Project, T_Job, T_Task;
    QString T_Emp;
};
