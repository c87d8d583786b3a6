#pragma once
// What the attendance reports share: the employees chosen by code and by the
// code tables of the employee master, gathered once per run into a
// temporary table that every later statement joins, and, for the reports
// over processed clock data, the period and its check.

#include "DP.Base.h"

// A list parameter, the table whose codes it holds and the employee column
// it restricts.
struct TTASelectionList {
    QString Param;
    QString Table;
    QString Column;
};

class TDP_TASelection : public TDBDataProcessor {
public:
    // The employees chosen and their records, of which an attendance
    // report shows no pay, identity number or bank account.
    TDBReach Reach() const override;

protected:
    explicit TDP_TASelection(std::vector<TTASelectionList> lists) : FLists(std::move(lists)) {}

    void CreateParams(TDataProcessorParams& params) override;
    // The key tables of the lists that hold codes, then the table of the
    // chosen employees (T_Emp: Code, Name, Branch, Department, HRGroup,
    // Category, Project, Job, Task, sized as HR_EMP's columns).
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // SELECT A.Code, A.Name, ... A.Task FROM <from> restricted by every list
    // that holds codes (the key tables joined under the aliases from
    // firstAlias on), the employee master being "A".
    ISQLSelectClausePtr EmployeeSelect(const ISQLClausePtr& from, QChar firstAlias) const;
    // INSERT INTO T_Emp the rows of the select.
    void FillEmployees(const IDBConnectionPtr& connection, const ISQLSelectClausePtr& select) const;
    // The key table of a list, empty when the list holds no code.
    QString KeyTable(const QString& param) const;

    QString T_Emp;

private:
    std::vector<TTASelectionList> FLists;
    std::map<QString, QString> FKeyTables;
};

// The summary and the transaction listing: the selection with "Group", the
// period "DateFrom" .. "DateTo" (both included) and its check before any
// report data is made.
class TDP_TAPeriodReport : public TDP_TASelection {
public:
    QString GetTitle() override;
    // The days' summaries the check reads.
    TDBReach Reach() const override;

protected:
    TDP_TAPeriodReport();
    void CreateParams(TDataProcessorParams& params) override;
    // Refuses a missing start and a start after the end.
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // Refuses a period holding an incomplete clock record of anybody.
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // No day of the period (of any employee) has an incomplete clock record.
    bool CheckValid(const IDBConnectionPtr& connection);
    // Every employee the lists choose, active or not.
    void FillSelectedEmployees(const IDBConnectionPtr& connection) const;

    TDateTime DateFrom();
    TDateTime DateTo();
};
