#pragma once
// The payroll lookups: the master-data codes (active ones only; allowances
// of the general type only), payment methods by pay type, wage types, pay
// runs newest first, the banks and the banks with a salary-credit file, the
// payroll script kinds, and the tax items and child-relief categories of a
// pay year (the first lookup parameter).

#include "Lookup.Form.h"
#include "Lookup.Prop.h"
#include "Lookup.Script.h"

// A master-data code table: Code and Description (and the default mark
// where the table keeps one) of its active rows.
class TLP_PR_Code : public TLookupProp_Table {
public:
    struct TSetup {
        const char* Table;
        const char* View;
        const char16_t* RightID;
        const char* Setup;
        bool HasDefault = false;
    };
    explicit TLP_PR_Code(const TSetup& setup);
    QString DefaultField() const override;
    ILookupNewEntryPtr EntryAction() override;
    QString KeyField() const override { return QStringLiteral("Code"); }
    QString View() const override;
    TLookupTableRows TableRows() const override;

protected:
    // Columns after Code, Description and the default mark.
    virtual QStringList ExtraFields() const { return {}; }
    // The flags the rows listed hold beside IsActive = 1.
    virtual TLookupFlags Conditions() const { return {}; }

private:
    TSetup FSetup;
};

class TLP_PR_AL final : public TLP_PR_Code {
public:
    TLP_PR_AL();

protected:
    // Only general allowances: those under which SOCSO or EIS borne by the
    // employer is paid are not picked by hand.
    TLookupFlags Conditions() const override;
};
class TLP_PR_CL final : public TLP_PR_Code {
public:
    TLP_PR_CL();
};
class TLP_PR_CO final : public TLP_PR_Code {
public:
    TLP_PR_CO();
};
class TLP_PR_Contrib final : public TLP_PR_Code {
public:
    TLP_PR_Contrib();
};
class TLP_PR_DE final : public TLP_PR_Code {
public:
    TLP_PR_DE();
};
class TLP_PR_FR final : public TLP_PR_Code {
public:
    TLP_PR_FR();
};
// Overtime codes with the rate each pays (times the hourly rate), so that
// whoever picks one sees what it pays.
class TLP_PR_OT final : public TLP_PR_Code {
public:
    TLP_PR_OT();

protected:
    QStringList ExtraFields() const override { return { QStringLiteral("Rate") }; }
};
class TLP_PR_Wages final : public TLP_PR_Code {
public:
    TLP_PR_Wages();

protected:
    QStringList ExtraFields() const override { return { QStringLiteral("UOM") }; }
};

// Payment methods; the variants keep to one pay type.
class TLP_PR_PM : public TLP_PR_Code {
public:
    TLP_PR_PM();
    // The pay type listed (TPayType); -1: every type.
    virtual int GetPayType() const { return -1; }

protected:
    TLookupFlags Conditions() const override;
};
class TLP_PR_PM_XF final : public TLP_PR_PM {
public:
    int GetPayType() const override;
};
class TLP_PR_PM_Cheque final : public TLP_PR_PM {
public:
    int GetPayType() const override;
};
class TLP_PR_PM_Cash final : public TLP_PR_PM {
public:
    int GetPayType() const override;
};

// Pay runs, newest pay year and month first, the latest process date first
// within a month; the key is the run's PRKey, the first description shown.
class TLP_PT_Process final : public TLookupProp_Table {
public:
    QString KeyField() const override { return QStringLiteral("PRKey"); }
    QString ListField() const override { return QStringLiteral("Description1"); }
    QString View() const override { return QStringLiteral("Payroll.Process.LF"); }
    TLookupTableRows TableRows() const override;
};

// Banks that still exist, by alias; IsAllow narrows them.
class TLP_Bank : public TLookupProp_DS {
public:
    QString View() const override { return QStringLiteral("Bank.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;
    virtual bool IsAllow(const QString& /*bankCode*/) const { return true; }
};
// The banks for which a salary-credit file can be written.
class TLP_Bank_Giro final : public TLP_Bank {
public:
    bool IsAllow(const QString& bankCode) const override;
};

// Industry codes of the national classification the company profile files
// its business under: the sections' divisions (two digits). The profile
// keeps the code; a finer code of the classification may be typed.
class TLP_MSIC final : public TLookupProp_DS {
public:
    bool AllowNewValue() const override { return true; }
    QString ListField() const override { return QStringLiteral("Description"); }
    QString View() const override { return QStringLiteral("MSIC.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;
};

class TLP_Script_OTPayRate final : public TLP_SY_Script {
public:
    QString ScriptType() const override { return QStringLiteral("PR_OT_PAYRATE"); }
};
class TLP_Script_Rounding final : public TLP_SY_Script {
public:
    QString ScriptType() const override { return QStringLiteral("PR_ROUNDING"); }
};
class TLP_Script_BonusWages final : public TLP_SY_Script {
public:
    QString ScriptType() const override { return QStringLiteral("PR_BO_WAGES"); }
};

// The tax items of the pay year given as the first parameter, from the
// year's catalogue. A year's rows are read once and kept for the program's
// life (the catalogue of a year never changes while it runs).
class TLP_PR_TaxItem : public TLookupProp_DS {
public:
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;

protected:
    enum class TKind { Benefit, Deduction, Allowance };
    virtual TKind Kind() const = 0;
};
class TLP_PR_TB final : public TLP_PR_TaxItem {
public:
    QString View() const override { return QStringLiteral("TaxBenefit.LF"); }

protected:
    TKind Kind() const override { return TKind::Benefit; }
};
class TLP_PR_TD final : public TLP_PR_TaxItem {
public:
    QString View() const override { return QStringLiteral("TaxDeduction.LF"); }

protected:
    TKind Kind() const override { return TKind::Deduction; }
};
class TLP_PR_TA final : public TLP_PR_TaxItem {
public:
    QString View() const override { return QStringLiteral("TaxAllowance.LF"); }

protected:
    TKind Kind() const override { return TKind::Allowance; }
};

// The child-relief categories of the pay year given as the first parameter,
// each with the relief of one child in it.
class TLP_PR_TaxDeductChild final : public TLookupProp_DS {
public:
    QString View() const override { return QStringLiteral("TaxDeductChild.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;
};

// The accounts of the accounting product's chart given as the first
// parameter, the chart's "?GL_ACC" text as bytes (none, or text that is no
// chart: no rows). Not cached: the screen that holds the chart changes the
// parameter when another chart is loaded, and the list shows it at once.
class TLP_GL_Account final : public TLookupProp_DS {
public:
    TLP_GL_Account() { SetCacheData(false); }
    QString View() const override { return QStringLiteral("GLAccount.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;
};

class TLF_PR_AL final : public TLookupForm {
public:
    explicit TLF_PR_AL(QWidget* owner);
};
class TLF_Bank final : public TLookupForm {
public:
    explicit TLF_Bank(QWidget* owner);
};
class TLF_MSIC final : public TLookupForm {
public:
    explicit TLF_MSIC(QWidget* owner);
};
class TLF_PR_CL final : public TLookupForm {
public:
    explicit TLF_PR_CL(QWidget* owner);
};
class TLF_PR_CO final : public TLookupForm {
public:
    explicit TLF_PR_CO(QWidget* owner);
};
class TLF_PR_Contrib final : public TLookupForm {
public:
    explicit TLF_PR_Contrib(QWidget* owner);
};
class TLF_PR_DE final : public TLookupForm {
public:
    explicit TLF_PR_DE(QWidget* owner);
};
class TLF_PR_FR final : public TLookupForm {
public:
    explicit TLF_PR_FR(QWidget* owner);
};
class TLF_PR_OT final : public TLookupForm {
public:
    explicit TLF_PR_OT(QWidget* owner);
};
class TLF_PR_PM final : public TLookupForm {
public:
    explicit TLF_PR_PM(QWidget* owner);
};
class TLF_PR_Wages final : public TLookupForm {
public:
    explicit TLF_PR_Wages(QWidget* owner);
};
class TLF_PT_Process final : public TLookupForm {
public:
    explicit TLF_PT_Process(QWidget* owner);
};
class TLF_PR_TB final : public TLookupForm {
public:
    explicit TLF_PR_TB(QWidget* owner);
};
class TLF_PR_TD final : public TLookupForm {
public:
    explicit TLF_PR_TD(QWidget* owner);
};
class TLF_PR_TA final : public TLookupForm {
public:
    explicit TLF_PR_TA(QWidget* owner);
};
class TLF_PR_TaxDeductChild final : public TLookupForm {
public:
    explicit TLF_PR_TaxDeductChild(QWidget* owner);
};
class TLF_GL_Account final : public TLookupForm {
public:
    explicit TLF_GL_Account(QWidget* owner);
};
