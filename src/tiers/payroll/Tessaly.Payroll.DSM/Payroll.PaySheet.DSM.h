#pragma once
// The pay-sheet server modules by layout year: one employee's results of one
// run, served from the pay-sheet tree of the layout ("Payroll.PaySheet.<year>.DI")
// and written back by the rules themselves. Every changed item row goes into
// its entry table and its PT_TRANS mirror; an edit of the main row re-posts
// the summary columns into PT_TRANS (gross pay, deduction, net pay, gross-net
// pay and adjustment always; the remuneration bases always; the EPF, EIS,
// additional PCB, exempt and compensation columns only when the edit carries
// them). Bonuses and director fees of 2008 post the PCB of each payment, those
// of 2009 and 2012 its EPF as well, keyed by the payment's TransKey.
//
// A save first takes the run's pay month (PT_HRDF) and the employee's HR_EMP
// row, in the order a pay run takes them, so it waits for a run of the month
// and meets what the run committed.
//
// An apply is one transaction: a refusal anywhere (a date outside the
// acceptable ones, a run-information row that another user saved since it
// was read) leaves every row as it was.

#include "DataSnap.Module.h"
#include "Payroll.DSPRule.Trans.h"

// The main row of a pay sheet hands the run's pay year ("PayYear", from the
// data item's fill) to the client with the data.
class TDSPRule_PaySheet_MY2008_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_PaySheet_MY2008_Read(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id) {}
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
};

class TDSPRule_PaySheet_MY2009_Read final : public TDSPRule_PaySheet_MY2008_Read {
public:
    explicit TDSPRule_PaySheet_MY2009_Read(const QString& id = QString()) : TDSPRule(id), TDSPRule_PaySheet_MY2008_Read(id) {}
};

// Two saves of one employee's sheet never interleave: before anything of
// the apply is written, the employee's run-information row (PT_INFO) is
// taken for the apply, with the version the client read (from the sheet's
// changed row, else from the optional parameter "PT_InfoRowVer") and the key
// of the row it read ("PT_InfoKey"), which a run computing the employee
// again replaces. A save that finds it held by another (it waits for that
// one to end), moved on or replaced since is refused as changed by another
// user. Every save moves the version once, whichever rows of the sheet it
// changed (the run row's own update, else this rule), and hands the version
// it left back to the client in "PT_InfoRowVer", for the sheet's next save.
class TDSPRule_PaySheet_CheckInfoVersion final : public TDSPRule_Write {
public:
    explicit TDSPRule_PaySheet_CheckInfoVersion(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    // A sheet is the employee's rows of the run, judged by his info row's
    // version.
    QString StoredTable() const override { return QStringLiteral("PT_INFO"); }
    QStringList StoredKeyFields() const override { return { QStringLiteral("PRKey"), QStringLiteral("Employee") }; }
    bool JudgesStoredRows() const override { return true; }
    void DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// The summary postings of the 2008 main row: the six remuneration bases
// (WF, BF, DF, WS, WP, WI) always, EW, EB, ED, IE and IR when the edit
// carries them.
class TDSPRule_PaySheet_MY2008_Update final : public TDSPRule_PaySheet_Update {
public:
    explicit TDSPRule_PaySheet_MY2008_Update(const QString& id = QString()) : TDSPRule(id), TDSPRule_PaySheet_Update(id) {}
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// 2009, 2012 and 2016: WF, AF, WS, WP, AP, WI and the zakat always; EW, EA,
// PA, TX, XC, RC (+1), IE and IR when the edit carries them.
class TDSPRule_PaySheet_MY2009_Update final : public TDSPRule_PaySheet_Update {
public:
    explicit TDSPRule_PaySheet_MY2009_Update(const QString& id = QString()) : TDSPRule(id), TDSPRule_PaySheet_Update(id) {}
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The contributions deducted on a bonus or director-fee payment, each a
// PT_TRANS row of its type under the payment's TransKey with the amount
// field of the row (positive on the sheet) times -1. An insert writes one
// only for an amount that is neither empty nor 0; an update rewrites them
// from the row as the edit leaves it; a delete removes them whatever they
// hold. A member names its steps (amount field and type), in order.
class TDSPRule_Payment_Contrib_Update : public TDSPRule_Write {
public:
    explicit TDSPRule_Payment_Contrib_Update(const QString& id) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

protected:
    // The item types posted, in step order ("ED", "PD").
    virtual QStringList PITypes() const = 0;
    static void InsertStep(const IDBConnectionPtr& broker, TDSPDelta& delta, const QString& aPIType);
    static void DeleteStep(const IDBConnectionPtr& broker, TDSPDelta& delta, const QString& aPIType);
};

class TDSPRule_DT_MY2008_Update final : public TDSPRule_Payment_Contrib_Update {
public:
    explicit TDSPRule_DT_MY2008_Update(const QString& id) : TDSPRule(id), TDSPRule_Payment_Contrib_Update(id) {}
    static void Insert_PCB_Director(const IDBConnectionPtr& broker, TDSPDelta& delta) { InsertStep(broker, delta, QStringLiteral("PD")); }
    static void Delete_PCB_Director(const IDBConnectionPtr& broker, TDSPDelta& delta) { DeleteStep(broker, delta, QStringLiteral("PD")); }

protected:
    QStringList PITypes() const override { return { QStringLiteral("PD") }; }
};

class TDSPRule_BO_MY2008_Update final : public TDSPRule_Payment_Contrib_Update {
public:
    explicit TDSPRule_BO_MY2008_Update(const QString& id) : TDSPRule(id), TDSPRule_Payment_Contrib_Update(id) {}
    static void Insert_PCB_Bonus(const IDBConnectionPtr& broker, TDSPDelta& delta) { InsertStep(broker, delta, QStringLiteral("PB")); }
    static void Delete_PCB_Bonus(const IDBConnectionPtr& broker, TDSPDelta& delta) { DeleteStep(broker, delta, QStringLiteral("PB")); }

protected:
    QStringList PITypes() const override { return { QStringLiteral("PB") }; }
};

class TDSPRule_DT_MY2009_Update final : public TDSPRule_Payment_Contrib_Update {
public:
    explicit TDSPRule_DT_MY2009_Update(const QString& id) : TDSPRule(id), TDSPRule_Payment_Contrib_Update(id) {}
    static void Insert_EPF_Director(const IDBConnectionPtr& broker, TDSPDelta& delta) { InsertStep(broker, delta, QStringLiteral("ED")); }
    static void Insert_PCB_Director(const IDBConnectionPtr& broker, TDSPDelta& delta) { InsertStep(broker, delta, QStringLiteral("PD")); }
    static void Delete_EPF_Director(const IDBConnectionPtr& broker, TDSPDelta& delta) { DeleteStep(broker, delta, QStringLiteral("ED")); }
    static void Delete_PCB_Director(const IDBConnectionPtr& broker, TDSPDelta& delta) { DeleteStep(broker, delta, QStringLiteral("PD")); }

protected:
    QStringList PITypes() const override { return { QStringLiteral("ED"), QStringLiteral("PD") }; }
};

class TDSPRule_BO_MY2009_Update final : public TDSPRule_Payment_Contrib_Update {
public:
    explicit TDSPRule_BO_MY2009_Update(const QString& id) : TDSPRule(id), TDSPRule_Payment_Contrib_Update(id) {}
    static void Insert_EPF_Bonus(const IDBConnectionPtr& broker, TDSPDelta& delta) { InsertStep(broker, delta, QStringLiteral("EB")); }
    static void Insert_PCB_Bonus(const IDBConnectionPtr& broker, TDSPDelta& delta) { InsertStep(broker, delta, QStringLiteral("PB")); }
    static void Delete_EPF_Bonus(const IDBConnectionPtr& broker, TDSPDelta& delta) { DeleteStep(broker, delta, QStringLiteral("EB")); }
    static void Delete_PCB_Bonus(const IDBConnectionPtr& broker, TDSPDelta& delta) { DeleteStep(broker, delta, QStringLiteral("PB")); }

protected:
    QStringList PITypes() const override { return { QStringLiteral("EB"), QStringLiteral("PB") }; }
};

// Benefits in kind and tax reliefs of a pay sheet: entry rows of PT_TB and
// PT_TD with their postings.
class TDSPRule_TB_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_TB_Update(const QString& id);
};
class TDSPRule_TD_Update final : public TDSPRule_PI_UpdateMember {
public:
    explicit TDSPRule_TD_Update(const QString& id);
};

// A two-decimal BCD field that the rows carry for show only: added on read,
// never written.
class TDSPRule_BcdField {
public:
    static IDSPRulesPtr New(const QString& id, const QString& field);
};
class TDSPRule_BcdField_Read : public TDSPRule_Read {
public:
    TDSPRule_BcdField_Read(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_Read(id), FField(field) {}
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;

private:
    QString FField;
};
class TDSPRule_BcdField_Write : public TDSPRule_Write {
public:
    TDSPRule_BcdField_Write(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_Write(id), FField(field) {}
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QString FField;
};

// The modules. A layout year's module composes the main row's rules and the
// chain of every detail it writes; 2012 is the 2009 module over its own
// data item.
class TDSM_PaySheet_MY2008 final : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.PaySheet.2008.DI"); }
    TDSPAccess Access() const override;
};

class TDSM_PaySheet_MY2009 : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.PaySheet.2009.DI"); }
    TDSPAccess Access() const override;
};

class TDSM_PaySheet_MY2012 final : public TDSM_PaySheet_MY2009 {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.PaySheet.2012.DI"); }
};

class TDSM_PaySheet_MY2016 final : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.PaySheet.2016.DI"); }
    TDSPAccess Access() const override;
};
