#pragma once
// The leave lookups: holiday calendars, leave groups and leave types
// (active ones; all, unpaid, or paid and entitled), the leave types of one
// employee's leave group, and the leave script kinds. The scripts a leave
// group line generates for itself (stamped and unchanged) belong to that
// line and are never offered; scripts users wrote or changed are.

#include "Lookup.Form.h"
#include "Lookup.Prop.h"
#include "Lookup.Script.h"

// Code, Description and IsDefault of the table's rows that pass the filter.
class TLP_LV_Code : public TLookupProp_Table {
public:
    TLP_LV_Code(QString table, QString view, QString rightID, QString setup);
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    ILookupNewEntryPtr EntryAction() override;
    QString KeyField() const override { return QStringLiteral("Code"); }
    QString View() const override { return FView; }
    TLookupTableRows TableRows() const override;
    // The flags the rows listed hold.
    virtual TLookupFlags Filter() const;

private:
    QString FTable, FView, FRightID, FSetup;
};

class TLP_HR_Calendar final : public TLP_LV_Code {
public:
    TLP_HR_Calendar();
};
class TLP_LV_Group final : public TLP_LV_Code {
public:
    TLP_LV_Group();
};
class TLP_LV_Type : public TLP_LV_Code {
public:
    TLP_LV_Type();
};
// Unpaid leave types.
class TLP_LV_Type_UL final : public TLP_LV_Type {
public:
    TLookupFlags Filter() const override;
};
// Paid leave types with an entitlement.
class TLP_LV_Type_PL final : public TLP_LV_Type {
public:
    TLookupFlags Filter() const override;
};

// The leave types of the leave group of the employee given as the first
// parameter, active or not; none for an employee without a group.
class TLP_Employee_LV_Type final : public TLookupProp_DS {
public:
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    QString View() const override { return QStringLiteral("LeaveType.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;
};

// A leave script kind listing the scripts users wrote or changed.
class TLP_Script_Custom : public TLP_SY_Script {
public:
    QString ScriptType() const override { return GetObjectID(); }
    virtual QString GetObjectID() const = 0;

protected:
    bool IsOffered(const QString& script) const override;
};
class TLP_Script_LeaveEntitlementPolicy final : public TLP_Script_Custom {
public:
    QString GetObjectID() const override;
};
class TLP_Script_LeaveCalcAmount final : public TLP_Script_Custom {
public:
    QString GetObjectID() const override;
};
class TLP_Script_LeaveCalcBF final : public TLP_Script_Custom {
public:
    QString GetObjectID() const override;
};
// The entitlement processors: every script of the kind.
class TLP_Script_LeaveEntitlementProcessor final : public TLP_SY_Script {
public:
    QString ScriptType() const override;
};

class TLF_HR_Calendar final : public TLookupForm {
public:
    explicit TLF_HR_Calendar(QWidget* owner);
};
class TLF_LV_Group final : public TLookupForm {
public:
    explicit TLF_LV_Group(QWidget* owner);
};
class TLF_LV_Type final : public TLookupForm {
public:
    explicit TLF_LV_Type(QWidget* owner);
};
