#pragma once
// The attendance lookups: active work sessions and work-OT codes, the
// attendance script kinds (overtime rules without the generated rules
// nobody changed, which belong to their overtime row), and the action codes
// whose rows the attendance review screen hands in.

#include "Lookup.Form.h"
#include "Lookup.Prop.h"
#include "Lookup.Script.h"

// Code, Description and IsDefault of a master's active rows.
class TLP_TA_Code : public TLookupProp_Table {
public:
    TLP_TA_Code(QString table, QString view, QString rightID, QString setup);
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    ILookupNewEntryPtr EntryAction() override;
    QString KeyField() const override { return QStringLiteral("Code"); }
    QString View() const override { return FView; }
    TLookupTableRows TableRows() const override;

private:
    QString FTable, FView, FRightID, FSetup;
};
class TLP_TA_Session final : public TLP_TA_Code {
public:
    TLP_TA_Session();
};
class TLP_TA_OT final : public TLP_TA_Code {
public:
    TLP_TA_OT();
};

// The employee's leave types with their entitlement and balances, as the
// calling screen's rows source reads them afresh each time the list opens;
// nothing before it gives one.
class TLP_TA_ActionCode final : public TLookupProp, public virtual ILookupProp_Rows {
public:
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    QString KeyField() const override { return QStringLiteral("Code"); }
    QString ListField() const override { return QStringLiteral("Code"); }
    QString View() const override { return QStringLiteral("ActionCode.LF"); }
    IMemDataSetPtr Rows(const IDataSnapBrokerPtr& broker) override;
    void SetRowsSource(TRowsSource source) override { FSource = std::move(source); }

private:
    TRowsSource FSource;
};

class TLP_Script_OTRule final : public TLP_SY_Script {
public:
    QString ScriptType() const override { return QStringLiteral("TA_OT_RULE"); }

protected:
    bool IsOffered(const QString& script) const override;
};
class TLP_Script_LeaveRule final : public TLP_SY_Script {
public:
    QString ScriptType() const override { return QStringLiteral("TA_LEAVE_RULE"); }
};
class TLP_Script_AttendanceReward final : public TLP_SY_Script {
public:
    QString ScriptType() const override { return QStringLiteral("TA_REWARD"); }
};

class TLF_TA_Session final : public TLookupForm {
public:
    explicit TLF_TA_Session(QWidget* owner);
};
class TLF_TA_OT final : public TLookupForm {
public:
    explicit TLF_TA_OT(QWidget* owner);
};
class TLF_TA_ActionCode final : public TLookupForm {
public:
    explicit TLF_TA_ActionCode(QWidget* owner);
};
