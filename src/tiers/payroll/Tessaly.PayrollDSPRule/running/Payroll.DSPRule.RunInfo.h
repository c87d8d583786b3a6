#pragma once
// The rules of a run's information as the pay sheets serve it: the employee's
// run row (PT_INFO), his children (PT_INFO_CHILD) with their names and the
// number of children each counts for, the run header (PT_PROCESS), the
// recalculation flags of the sheet, the attendance day type of an overtime
// row and claims deleted by marking. Pay-sheet modules attach them to their
// detail datasets ("D_PT_Info", "D_PT_Info_Child", "D_ProcessInfo",
// "D_Overtime", "D_Claim"); the overtime and claim modules to their own.

#include <QtCore/QHash>

#include "DataSnap.Rules.h"

// The employee's run row written from the sheet: the rates, types, payment
// method, texts and flags the write changes. The row's version is the
// server's: one up on every write, whatever version the client sends; a row
// whose version is no longer the one the client read is refused ("changed
// by another user"), and the whole apply with it.
class TDSPRule_PT_Info_Update : public TDSPRule_Write {
public:
    explicit TDSPRule_PT_Info_Update(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Write(id)
    {
    }
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const override;
};

// The employee's children in the run, written row by row (an update that
// changes nothing issues no statement).
class TDSPRule_PT_Info_Child_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_PT_Info_Child_Write(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Write(id)
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const override;
};

// "Name": the child's name from the employee's children (HR_EMP_CHILD by
// RefKey), "<<No name>>" for none; computed on read, never written.
class TDSPRule_ChildName_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_ChildName_Read(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Read(id)
    {
    }
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    IDBConnectionPtr FBroker;
};
class TDSPRule_ChildName_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_ChildName_Write(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Write(id)
    {
    }
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};
class TDSPRule_ChildName {
public:
    static IDSPRulesPtr New(const QString& id);
};

// "NumOfChildren": how many children this child counts for in the child
// relief of the pay year ("PayYear" of the request, else the year of the run
// "PRKey" names), its category and rate alone deciding (no date of birth).
// Computed on read, never written.
class TDSPRule_NumOfChildren_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_NumOfChildren_Read(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Read(id)
    {
    }
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    int FPayYear = 0;
};
class TDSPRule_NumOfChildren_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_NumOfChildren_Write(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Write(id)
    {
    }
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};
class TDSPRule_NumOfChildren {
public:
    static IDSPRulesPtr New(const QString& id);
};

// A change of the sheet's run header only raises the run's row version
// (the sheet's run: the header holds its PRKey); a run gone since it was
// read is refused.
class TDSPRule_PT_Process_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_PT_Process_Write(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Write(id)
    {
    }
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    QString StoredTable() const override { return QStringLiteral("PT_PROCESS"); }
    QStringList StoredKeyFields() const override { return { QStringLiteral("PRKey") }; }
    bool JudgesStoredRows() const override { return true; }
};

// "Dirty" and "TaxDirty": false on every row read; the client sets them.
class TDSPRule_PaySheet_MakeDirty {
public:
    static IDSPRulesPtr New(const QString& id);
};

// "DayType": the employee's attendance day type on the row's post date (0
// without a calendar day). An employee's calendar is read once, on his first
// row, and kept for the rule's life.
class TDSPRule_DayType_Read : public TDSPRule_Read {
public:
    TDSPRule_DayType_Read(const QString& id, bool singleEmployee)
        : TDSPRule(id)
        , TDSPRule_Read(id)
        , FSingleEmployee(singleEmployee)
    {
    }
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    int GetDayType(const IDBConnectionPtr& broker, const QString& employee, TDateTime date);
    bool SingleEmployee() const { return FSingleEmployee; }

private:
    bool FSingleEmployee;
    IDBConnectionPtr FBroker;
    QHash<QString, int> FCalendarDays;
    QSet<QString> FLoaded;
};
class TDSPRule_DayType_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_DayType_Write(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Write(id)
    {
    }
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};
class TDSPRule_DayType {
public:
    static IDSPRulesPtr New(const QString& id, bool singleEmployee);
};

// A deleted claim stays as a marked row ("删" in employee, project, job, task
// and code, no cloud key, row version -1), which the claim view hides; an
// edited claim loses its cloud key.
class TDSPRule_Claim_RowVersion : public TDSPRule_Write {
public:
    explicit TDSPRule_Claim_RowVersion(const QString& id)
        : TDSPRule(id)
        , TDSPRule_Write(id)
    {
    }
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};
