#pragma once
// The dataset rules that the payroll, HR and leave server modules share:
// the contribution switches of pay items, the follow-up of a changed pay-item
// code, the row-version bumps that send changed employees and payrolls to the
// cloud again, two checks of master data, the attachment count of cloud
// attachments and the code checks. Modules create them in DoCreateServices;
// nothing is registered by name.
//
// "Code changed" is the delta's own changed flag (assigned a value other than
// the old one), never an empty new value. Every statement binds its values.

#include "DataSnap.CodeCheck.h"
#include "DataSnap.Rules.h"

class TDSPRule_Payroll {
public:
    // The bits of ContribAttr shown as the Boolean fields "EPF" (1), "SOCSO"
    // (2), "PCB" (4), "OT" (32), "EA" (8), "HRDF" (16), "PA" (64) and "EIS"
    // (128), in that order.
    static IDSPRulesPtr NewContribServices(const QString& id);
};

// After an update that changed "Code": the processed pay items of the type
// (PT_TRANS rows of PIType) take the new code. Modules add it ahead of
// TDSPRule_PI_IncProcessRowVer, which looks for the new code.
class TDSPRule_Update_Payroll_Trans : public TDSPRule_Write {
public:
    TDSPRule_Update_Payroll_Trans(const QString& id, const QString& piType);
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;

private:
    QString FPIType;
};

// An allowance with a tax code must count for normal or additional PCB
// ("PCB" or "PA") and for the EA form ("EA"); the refusal names the
// allowance (its code field) and what it lacks.
class TDSPRule_Allowance_CheckTaxCode : public TDSPRule_Write {
public:
    TDSPRule_Allowance_CheckTaxCode(const QString& id, const QString& allowanceField);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    QString FAllowanceField;
};

// After an update that changed "Code": every payroll run holding an item of
// the type under the new code gets a new row version.
class TDSPRule_PI_IncProcessRowVer : public TDSPRule_Write {
public:
    TDSPRule_PI_IncProcessRowVer(const QString& id, const QString& piType);
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;

private:
    QString FPIType;
};

// After an update that changed "Code": every employee holding the new code
// among his fixed items (the employee item table) gets a new row version.
class TDSPRule_PI_IncEmployeeRowVer : public TDSPRule_Write {
public:
    TDSPRule_PI_IncEmployeeRowVer(const QString& id, const QString& employeePITable);
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;

private:
    QString FEmployeePITable;
};

// A claim's yearly limit may not be below its monthly limit; equal limits,
// or a limit left empty, pass.
class TDSPRule_Claim_CheckLimit : public TDSPRule_Write {
public:
    TDSPRule_Claim_CheckLimit(const QString& id, const QString& codeField);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    QString FCodeField;
};

// The number of attachments of a record, served as an integer field beside
// its attachment field (one reference per line): "Attachments" gives
// "AttachmentCount", a name not ending in "s" keeps all of it in front of
// "Count". The count is never written nor used to find the row.
class TDSPRule_ZevodavIviri_AttachmentCount {
public:
    static IDSPRulesPtr New(const QString& id, const QString& attachmentField);
    static QString CountFieldName(const QString& attachmentField);
    // The lines of the text as a list of lines counts them: a line break at
    // the end adds no line ("a\nb\n" has 2), an empty text has none.
    static int LineCount(const QString& text);
};

class TDSPRule_ZevodavIviri_AttachmentCount_Read : public TDSPRule_Read {
public:
    TDSPRule_ZevodavIviri_AttachmentCount_Read(const QString& id, const QString& attachmentField);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    QString FAttachmentField, FFieldName;
};

class TDSPRule_ZevodavIviri_AttachmentCount_Write : public TDSPRule_Write {
public:
    TDSPRule_ZevodavIviri_AttachmentCount_Write(const QString& id, const QString& attachmentField);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QString FAttachmentField, FFieldName;
};

// Code checks over a code table: the code must be the Code of one of its
// rows; an empty code is refused.
class TDSPRule_CheckAnalysisCode_Table : public TDSPRule_CheckAnalysisCode_DS {
public:
    TDSPRule_CheckAnalysisCode_Table(const QString& id, const QString& field, const QString& table);

protected:
    QString GetSourceTable() const override { return FTable; }

private:
    QString FTable;
};

class TDSPRule_CheckAnalysisCode_Employee final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Employee(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_EMP")) {}
};
class TDSPRule_CheckAnalysisCode_Branch final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Branch(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_BRANCH")) {}
};
class TDSPRule_CheckAnalysisCode_Department final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Department(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_DEPARTMENT")) {}
};
class TDSPRule_CheckAnalysisCode_HRGroup final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_HRGroup(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_GROUP")) {}
};
class TDSPRule_CheckAnalysisCode_Category final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Category(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_CATEGORY")) {}
};
class TDSPRule_CheckAnalysisCode_Project final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Project(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_PROJECT")) {}
};
class TDSPRule_CheckAnalysisCode_Job final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Job(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_JOB")) {}
};
class TDSPRule_CheckAnalysisCode_Task final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Task(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_TASK")) {}
};
class TDSPRule_CheckAnalysisCode_Race final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Race(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_RACE")) {}
};
class TDSPRule_CheckAnalysisCode_HistoryType final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_HistoryType(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_HISTORY_TYPE")) {}
};
class TDSPRule_CheckAnalysisCode_Wages final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Wages(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("HR_WA")) {}
};
class TDSPRule_CheckAnalysisCode_Allowance final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Allowance(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_AL")) {}
};
class TDSPRule_CheckAnalysisCode_Overtime final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Overtime(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_OT")) {}
};
class TDSPRule_CheckAnalysisCode_Commission final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Commission(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_CO")) {}
};
class TDSPRule_CheckAnalysisCode_Claim final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Claim(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_CL")) {}
};
class TDSPRule_CheckAnalysisCode_Deduction final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Deduction(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_DE")) {}
};
class TDSPRule_CheckAnalysisCode_Frequency final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Frequency(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_FR")) {}
};
class TDSPRule_CheckAnalysisCode_Contribution final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Contribution(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_CONTRIB")) {}
};
class TDSPRule_CheckAnalysisCode_PaymentMethod final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_PaymentMethod(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("PR_PM")) {}
};
class TDSPRule_CheckAnalysisCode_Calendar final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_Calendar(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("LV_CALENDAR")) {}
};
class TDSPRule_CheckAnalysisCode_LeaveType final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_LeaveType(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("LV_TYPE")) {}
};
class TDSPRule_CheckAnalysisCode_LeaveGroup final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_LeaveGroup(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("LV_GROUP")) {}
};
class TDSPRule_CheckAnalysisCode_WorkOT final : public TDSPRule_CheckAnalysisCode_Table {
public:
    TDSPRule_CheckAnalysisCode_WorkOT(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_Table(id, field, QStringLiteral("TA_OT")) {}
};

// Code checks over a fixed list of codes.
class TDSPRule_CheckAnalysisCode_List : public TDSPRule_CheckAnalysisCode {
public:
    TDSPRule_CheckAnalysisCode_List(const QString& id, const QString& field, bool allowEmpty);

protected:
    bool AllowEmptyString() const override { return FAllowEmpty; }

private:
    bool FAllowEmpty;
};

// A bank that still exists; no bank (empty) passes.
class TDSPRule_CheckAnalysisCode_Bank final : public TDSPRule_CheckAnalysisCode_List {
public:
    TDSPRule_CheckAnalysisCode_Bank(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_List(id, field, true) {}

protected:
    void CreateItems(QSet<QString>& items) override;
};
// A two-letter country code of the country catalog.
class TDSPRule_CheckAnalysisCode_Country final : public TDSPRule_CheckAnalysisCode_List {
public:
    TDSPRule_CheckAnalysisCode_Country(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_List(id, field, false) {}

protected:
    void CreateItems(QSet<QString>& items) override;
};
// A child tax-relief code; none (empty) passes.
class TDSPRule_CheckAnalysisCode_TaxChild final : public TDSPRule_CheckAnalysisCode_List {
public:
    TDSPRule_CheckAnalysisCode_TaxChild(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_List(id, field, true) {}

protected:
    void CreateItems(QSet<QString>& items) override;
};
// A tax-exempt allowance code; none (empty) passes.
class TDSPRule_CheckAnalysisCode_TaxAllowance final : public TDSPRule_CheckAnalysisCode_List {
public:
    TDSPRule_CheckAnalysisCode_TaxAllowance(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_List(id, field, true) {}

protected:
    void CreateItems(QSet<QString>& items) override;
};
class TDSPRule_CheckAnalysisCode_TaxBenefit final : public TDSPRule_CheckAnalysisCode_List {
public:
    TDSPRule_CheckAnalysisCode_TaxBenefit(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_List(id, field, false) {}

protected:
    void CreateItems(QSet<QString>& items) override;
};
class TDSPRule_CheckAnalysisCode_TaxDeduction final : public TDSPRule_CheckAnalysisCode_List {
public:
    TDSPRule_CheckAnalysisCode_TaxDeduction(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode_List(id, field, false) {}

protected:
    void CreateItems(QSet<QString>& items) override;
};

// A leave type marked unpaid (LV_TYPE.IsUnpaid = 1): an unpaid-leave item
// may name no other.
class TDSPRule_CheckAnalysisCode_LeaveType_IsUnpaid final : public TDSPRule_CheckAnalysisCode {
public:
    TDSPRule_CheckAnalysisCode_LeaveType_IsUnpaid(const QString& id, const QString& field) : TDSPRule(id), TDSPRule_CheckAnalysisCode(id, field) {}

protected:
    bool ContainsAnalysisCode(const IDBConnectionPtr& broker, const QString& code) override;
};

// A new record of a numbered document type takes the next number of a
// document-number set into its number field, in the save's transaction: the
// set the row names in setKeyField (when given and not 0), else the type's
// default set; dated by the server session's working date. A row that
// brings its own number keeps it; the number taken goes back to the client.
class TDSPRule_DocNo : public TDSPRule_Write {
public:
    TDSPRule_DocNo(const QString& id, QString docType, QString numberField, QString setKeyField = QString());
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    QString FDocType, FNumberField, FSetKeyField;
};
