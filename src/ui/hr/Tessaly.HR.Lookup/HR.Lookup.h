#pragma once
// The HR lookups: the pick lists of the HR code tables (active codes only,
// the default one pre-selected) and of employees (all, active, active
// travellers), with a new-entry action for users who may maintain the kind.

#include "Lookup.Form.h"
#include "Lookup.Prop.h"

// A code table's lookup: Code, Description and IsDefault of its active rows.
class TLP_HR_Code : public TLookupProp_Table {
public:
    TLP_HR_Code(QString table, QString view, QString rightID, QString setup);
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    ILookupNewEntryPtr EntryAction() override;
    QString KeyField() const override { return QStringLiteral("Code"); }
    QString View() const override { return FView; }
    TLookupTableRows TableRows() const override;

private:
    QString FTable, FView, FRightID, FSetup;
};

class TLP_HR_Branch final : public TLP_HR_Code {
public:
    TLP_HR_Branch();
};
class TLP_HR_Category final : public TLP_HR_Code {
public:
    TLP_HR_Category();
};
class TLP_HR_Department final : public TLP_HR_Code {
public:
    TLP_HR_Department();
};
class TLP_HR_Group final : public TLP_HR_Code {
public:
    TLP_HR_Group();
};
class TLP_HR_Job final : public TLP_HR_Code {
public:
    TLP_HR_Job();
};
class TLP_HR_Project final : public TLP_HR_Code {
public:
    TLP_HR_Project();
};
class TLP_HR_Race final : public TLP_HR_Code {
public:
    TLP_HR_Race();
};
class TLP_HR_Task final : public TLP_HR_Code {
public:
    TLP_HR_Task();
};
class TLP_HR_HistoryType final : public TLP_HR_Code {
public:
    TLP_HR_HistoryType();
};

// Employees: Code, Name and IsActive of HR_EMP; no default row.
class TLP_HR_EMP_Custom : public TLookupProp_Table {
public:
    ILookupNewEntryPtr EntryAction() override;
    QString KeyField() const override { return QStringLiteral("Code"); }
    QString View() const override { return QStringLiteral("Employee.LF"); }
    TLookupTableRows TableRows() const override;

protected:
    // The flags the employees listed hold; none: all of them.
    virtual TLookupFlags Filter() const { return {}; }
};
class TLP_HR_EMP final : public TLP_HR_EMP_Custom {
};
class TLP_HR_EMP_Active final : public TLP_HR_EMP_Custom {
protected:
    TLookupFlags Filter() const override;
};
class TLP_HR_EMP_Traveller final : public TLP_HR_EMP_Custom {
protected:
    TLookupFlags Filter() const override;
};

class TLF_HR_Branch final : public TLookupForm {
public:
    explicit TLF_HR_Branch(QWidget* owner);
};
class TLF_HR_Category final : public TLookupForm {
public:
    explicit TLF_HR_Category(QWidget* owner);
};
class TLF_HR_Department final : public TLookupForm {
public:
    explicit TLF_HR_Department(QWidget* owner);
};
class TLF_HR_EMP final : public TLookupForm {
public:
    explicit TLF_HR_EMP(QWidget* owner);
};
class TLF_HR_Group final : public TLookupForm {
public:
    explicit TLF_HR_Group(QWidget* owner);
};
class TLF_HR_Job final : public TLookupForm {
public:
    explicit TLF_HR_Job(QWidget* owner);
};
class TLF_HR_Project final : public TLookupForm {
public:
    explicit TLF_HR_Project(QWidget* owner);
};
class TLF_HR_Race final : public TLookupForm {
public:
    explicit TLF_HR_Race(QWidget* owner);
};
class TLF_HR_Task final : public TLookupForm {
public:
    explicit TLF_HR_Task(QWidget* owner);
};
class TLF_HR_HistoryType final : public TLookupForm {
public:
    explicit TLF_HR_HistoryType(QWidget* owner);
};
