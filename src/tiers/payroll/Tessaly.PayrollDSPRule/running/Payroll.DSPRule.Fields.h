#pragma once
// Fields that exist only in the datasets exchanged with the client: computed
// on read or sent by the client for the rules, never written as columns.
// The PCB amount of bonus and director-fee rows, the overtime pay rate the
// screen computes, a fresh GUID per item row on every read (the pay-sheet
// item cache is keyed by it), and the fields of the yearly remuneration
// statement (form EA), whose layout changes by year and which are kept as
// one name-value catalogue per row (PT_EA.EAInfo).

#include "DataSnap.Rules.h"
#include "DataSnap.StdRules.h"

class IBorangLayout;

// A name-value catalogue stamped with a year, kept as XML:
// <Catalog Year="2016"><Item Name="B_1_1" Value="1250.00"/>...</Catalog>.
// Read with QXmlStreamReader, written with QXmlStreamWriter, UTF-8.
class TPayrollCatalogXML {
public:
    int Year = 0;
    std::vector<std::pair<QString, QString>> Entries;

    QByteArray Save() const;
    // Nothing (Year 0, no entry) for an empty blob; a malformed document
    // raises EUserError.
    static TPayrollCatalogXML Load(const QByteArray& bytes);
    // The text of a value, and the value of a text for a field type: decimals
    // as plain digits with "." ("1250.50"), dates as ISO dates; false when
    // the text does not convert.
    static QString ValueText(const TVariant& value);
    static bool TextValue(const QString& text, const TFieldDef& def, TVariant& value);
};

class TDSPRule_PCBAmount {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_PCBAmount_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_PCBAmount_Read(const QString& id) : TDSPRule(id), TDSPRule_Read(id) {}
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
};
class TDSPRule_PCBAmount_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_PCBAmount_Write(const QString& id) : TDSPRule(id), TDSPRule_Write(id) {}
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// "Calc_PayRate", shaped like the row's "PayRate".
class TDSPRule_Overtime_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_Overtime_Read(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id) {}
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
};
class TDSPRule_Overtime_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_Overtime_Write(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

class TDSPRule_GUID {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_GUID_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_GUID_Read(const QString& id) : TDSPRule(id), TDSPRule_Read(id) {}
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
};
class TDSPRule_GUID_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_GUID_Write(const QString& id) : TDSPRule(id), TDSPRule_Write(id) {}
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// A yearly employee form kept as one catalogue per row (EA in PT_EA.EAInfo,
// EC in PT_EC.ECInfo): the column, the parameter that names the pay year
// and the layout of a year.
struct TPayrollFormCatalog {
    const char* Column;    // "EAInfo"
    const char* YearParam; // "EAYear"
    std::shared_ptr<IBorangLayout> (*Layout)(int year);

    static const TPayrollFormCatalog EA;
    static const TPayrollFormCatalog EC;
    // The pay year of the parameters; 0 when absent.
    int Year(const TDBParams& params) const;
    // The layout's fields as dataset fields; an unknown type raises "Not
    // implemented".
    TFieldDefs LayoutFields(int year) const;
};

// The form dataset's properties: the request's employee (Base64) and year.
class TDSPRule_EA_GetProperties : public TDSPRule_Read {
public:
    explicit TDSPRule_EA_GetProperties(const QString& id = QString(), const TPayrollFormCatalog& form = TPayrollFormCatalog::EA)
        : TDSPRule(id), TDSPRule_Read(id), FForm(form) {}
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;

private:
    const TPayrollFormCatalog& FForm;
};

// A new form row takes its employee (decoded from Base64) and year from the
// delta's parameters; whatever the client put in the row is replaced. It
// takes the employee's row itself, in the framework's stead: a new row's
// field holds the client's placeholder ("-"), no employee's code.
class TDSPRule_EA_Params_Write : public TDSPRule_LockRows {
public:
    explicit TDSPRule_EA_Params_Write(const QString& id = QString(), const TPayrollFormCatalog& form = TPayrollFormCatalog::EA)
        : TDSPRule(id), TDSPRule_LockRows(id, QStringLiteral("Employee"), QStringLiteral("HR_EMP"), QStringLiteral("Code")), FForm(form) {}
    // The employee of the parameters, and those the row names (before and
    // after; a new row's only where the parameters name none).
    void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    const TPayrollFormCatalog& FForm;
};

// The form's fields of the layout of the year "EAYear".
class TDSPRule_EAInfo {
public:
    static IDSPRulesPtr New(const QString& id);
    // The layout's fields as dataset fields; an unknown type raises "Not
    // implemented".
    static TFieldDefs LayoutFields(int year);
};
// The same for form EC and the year "ECYear".
class TDSPRule_ECInfo {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_EAInfo_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_EAInfo_Read(const QString& id, const TPayrollFormCatalog& form = TPayrollFormCatalog::EA)
        : TDSPRule(id), TDSPRule_Read(id), FForm(form) {}
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    const TPayrollFormCatalog& FForm;
    int FYear = 0;
    TFieldDefs FFields;
};
class TDSPRule_EAInfo_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_EAInfo_Write(const QString& id, const TPayrollFormCatalog& form = TPayrollFormCatalog::EA)
        : TDSPRule(id), TDSPRule_Write(id), FForm(form) {}
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Write(TDSPDelta& delta, int& options) const;

    const TPayrollFormCatalog& FForm;
};

// The year of a dataset's "EAYear" parameter; 0 when absent.
int PayrollEAYear(const TDBParams& params);
