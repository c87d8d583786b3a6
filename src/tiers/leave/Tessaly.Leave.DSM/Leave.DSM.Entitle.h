#pragma once
// The entitlement grid of a year and the deletion of a year's entitlements.
//
// "LV.LeaveEntitle.DSM" serves the grid of "LV.LeaveEntitle.DI" (a row per
// employee, per entitled leave type its TransNo, RowVer, days and days
// brought forward) and turns each edited cell back into an insert, update or
// delete of that employee's LV_ENTITLE row of the type; rows of the grid are
// never added or removed. The cells of a type are found by the type's column
// names, worked out again from LV_TYPE when the row is applied, so nothing a
// client sends back decides which type a cell writes. An update or delete
// finds its row by key, employee, type and year together with the version
// the client read, in one statement: a row changed since is refused. A
// row's employee is locked first, so a user restricted to some employees
// writes none but his own.
//
// "LV.Delete.LeaveEntitle.DSM" deletes every LV_ENTITLE row of the year of
// the record deleted; for a user restricted to some employees, his
// employees' rows of the year only.

#include "DataSnap.Module.h"
#include "DataSnap.Rules.h"

// Hands the client the year and the grid's two index texts (Base64), to come
// back with every change.
class TDSPRule_LeaveEntitle_GetProperties : public TDSPRule_Read {
public:
    explicit TDSPRule_LeaveEntitle_GetProperties(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id) {}
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
};

class TDSPRule_LeaveEntitle_Update : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveEntitle_Update(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // A cell's row is found by key, employee, type and year with the version
    // read, in the statement that writes it.
    QString StoredTable() const override { return QStringLiteral("LV_ENTITLE"); }
    QStringList StoredKeyFields() const override
    {
        return { QStringLiteral("TransNo"), QStringLiteral("Code"), QStringLiteral("LeaveType"), QStringLiteral("EntitleYear"), QStringLiteral("RowVer") };
    }
    bool JudgesStoredRows() const override { return true; }
};

// The entitlement grid of a year: a row per employee. Its screen opens from
// the leave page, under the right that opens that page.
class TDSM_LeaveEntitle : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.LeaveEntitle.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSPRule_Delete_LeaveEntitle_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_Delete_LeaveEntitle_Write(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // The rows of the year deleted, those of the user's employees only.
    QString StoredTable() const override { return QStringLiteral("LV_ENTITLE"); }
    QStringList StoredKeyFields() const override { return { QStringLiteral("EntitleYear") }; }
    bool JudgesStoredRows() const override { return true; }
};

// A year's entitlements of every employee go: the entitlement processor's
// right.
class TDSM_Delete_LeaveEntitle : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.Delete.LeaveEntitle.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};
