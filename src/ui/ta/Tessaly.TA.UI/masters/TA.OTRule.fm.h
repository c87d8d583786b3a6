#pragma once
// "OT Rule": the dialog in which the user decides how the overtime of one
// row of an overtime code is split into its OT pay items. "Standard Rule"
// is a few settings of one of two kinds ("Clock Time": up to three clock
// times at which the next code begins, with one maximum; "Tier": up to three
// maximum minutes counted from one OT start), from which the attendance
// engine makes the rule's script; "Custom Rule" a hand-written script of the
// company's overtime rules.
//
// A script opens on its settings only while its stamp is intact; any other
// one, a generated script somebody edited included, opens as custom. The
// dialog writes nothing: after OK the caller reads IsStandard,
// IsOrigCustomScript, ScriptGUID, Script, Description, MinOT and OT1..OT3
// and keeps them with its row. With modification off it only shows the
// rule.

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <array>
#include <optional>

#include "DataSnap.Session.h"
#include "DateTime.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QGridLayout;
class TLookupEdit;

// What both kinds of settings share: Min OT, three OT codes with a reset
// button each, Allow AdHoc OT. A row's reset shows while the row holds
// something.
class TfmOTRuleSettings : public QWidget {
    Q_OBJECT
public:
    bool AllowAdHoc() const;
    int MinOT() const;
    // Empty when the box is empty.
    QString OT(int n) const;
    void SetAllowAdHoc(bool value);
    void SetMinOT(int value);
    void SetOT(int n, const QString& code);
    void SetCanModify(bool value);
    // Raises the first refusal of the settings.
    virtual void Validate() const = 0;
    // Empties row n (1 to 3).
    virtual void ResetRow(int n) = 0;
    bool ResetShown(int n) const;

protected:
    TfmOTRuleSettings(QWidget* owner, const char* objectName, const IDataSnapBrokerPtr& broker);
    QGridLayout* Rows() const { return FRows; }
    // Puts row n's own input (a time box or a spin box) in its place.
    void AddRow(int n, const QString& caption, QWidget* input);
    virtual bool RowHolds(int n) const = 0;
    virtual void ModifyInputs(bool value) = 0;
    void UpdateResets();
    // The common checks: Min OT not below 0.
    void ValidateMinOT() const;
    static QLineEdit* NewTimeBox(QWidget* owner, const QString& name);
    static std::optional<TDateTime> TimeOf(const QLineEdit* box);
    static void ShowTime(QLineEdit* box, std::optional<TDateTime> value);

private:
    QSpinBox* FMinOT;
    QCheckBox* FAllowAdHoc;
    std::array<TLookupEdit*, 3> FOT {};
    std::array<QToolButton*, 3> FReset {};
    QGridLayout* FRows;
};

class TfmOTRuleClockTime : public TfmOTRuleSettings {
    Q_OBJECT
public:
    explicit TfmOTRuleClockTime(QWidget* owner, const IDataSnapBrokerPtr& broker = nullptr);
    int MaxOT() const;
    std::optional<TDateTime> OTStart(int n) const;
    void SetMaxOT(int value);
    void SetOTStart(int n, std::optional<TDateTime> value);
    void Validate() const override;
    void ResetRow(int n) override;

protected:
    bool RowHolds(int n) const override;
    void ModifyInputs(bool value) override;

private:
    QSpinBox* FMaxOT;
    std::array<QLineEdit*, 3> FOTStart {};
};

class TfmOTRuleTier : public TfmOTRuleSettings {
    Q_OBJECT
public:
    explicit TfmOTRuleTier(QWidget* owner, const IDataSnapBrokerPtr& broker = nullptr);
    int MaxOT(int n) const;
    std::optional<TDateTime> OTStart() const;
    void SetMaxOT(int n, int value);
    void SetOTStart(std::optional<TDateTime> value);
    void Validate() const override;
    void ResetRow(int n) override;

protected:
    bool RowHolds(int n) const override;
    void ModifyInputs(bool value) override;

private:
    QLineEdit* FOTStart;
    std::array<QSpinBox*, 3> FMaxOT {};
};

class TfmOTRule : public QDialog {
    Q_OBJECT
public:
    TfmOTRule(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script, bool canModify, const QString& ot1,
        const QString& ot2, const QString& ot3, int minOT, const IDataSnapBrokerPtr& broker = nullptr);

    QString Description() const;
    bool IsCustom() const;
    bool IsStandard() const;
    bool IsOrigCustomScript() const { return FIsOrigCustomScript; }
    int MinOT() const { return FMinOT; }
    QString OT1() const { return FOT[0]; }
    QString OT2() const { return FOT[1]; }
    QString OT3() const { return FOT[2]; }
    QString Script() const { return FScript; }
    QString ScriptGUID() const { return FScriptGUID; }

    // The rule type shown: 0 Clock Time, 1 Tier, -1 none.
    int RuleType() const;
    void SetRuleType(int type);
    // The sub-form of the type shown (made on first need, then kept).
    TfmOTRuleSettings* Settings() const;
    TfmOTRuleClockTime* ClockTime() const { return FClockTime; }
    TfmOTRuleTier* Tier() const { return FTier; }
    // What OK does; a refusal raises and the dialog stays.
    void Confirm();

private:
    void ScriptToScreen(const QString& description);
    void OptionChanged();
    void TypeChanged();
    void ApplyCanModify();
    QString FScriptGUID;
    QString FScript;
    bool FIsOrigCustomScript = false;
    bool FCanModify = true;
    int FMinOT = 0;
    std::array<QString, 3> FOT;
    IDataSnapBrokerPtr FBroker;
    TfmOTRuleClockTime* FClockTime = nullptr;
    TfmOTRuleTier* FTier = nullptr;
    QRadioButton* FStandard;
    QRadioButton* FCustom;
    QLabel* FTypeLabel;
    QComboBox* FType;
    QLabel* FDescriptionLabel;
    QLineEdit* FDescription;
    QWidget* FPanel;
    QLabel* FCustomLabel;
    TLookupEdit* FCustomRule;
    QPushButton* FOK;
};
