#pragma once
// A number set a client names for a record's number: the column
// DocNoSetKey, empty on read. A row that sets it has its number field
// replaced by the set's next number, taken in the save's transaction and
// dated by the server session's working date (never a date the client
// sent); the number goes back to the client with the row and the request is
// cleared. A number the client shows before the save is only a preview. The
// employee's code and the loan's document number are numbered so.

#include "DataSnap.Rules.h"

class TDSPRule_DocNoSetKey {
public:
    static IDSPRulesPtr New(const QString& id, const QString& numberField);
};

class TDSPRule_DocNoSetKey_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_DocNoSetKey_Read(const QString& id);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
};

class TDSPRule_DocNoSetKey_Write : public TDSPRule_Write {
public:
    TDSPRule_DocNoSetKey_Write(const QString& id, QString numberField);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    QString FNumberField;
};
