#pragma once
// The three dialogs in which the user decides which script computes a leave
// quantity of a leave group's line: the unpaid-leave amount, the balance
// carried forward and the entitlement policy. "Standard Calculation" is a
// few settings the leave engine makes the script from; "Custom Calculation"
// a hand-written script of the kind chosen from the company's scripts.
//
// A script opens on its settings only while its stamp is intact (the
// settings read back from its leading comment block); any other script,
// a generated one somebody edited included, opens as custom. The dialogs
// write nothing: after OK the caller reads IsStandard, IsOrigCustomScript,
// ScriptGUID, Script and Description and stores them with its record. With
// modification off a dialog only shows what is there.

#include <QtWidgets/QDialog>

#include "DataSnap.Session.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;
class TDataSetGridModel;
class TGridView;
class TLookupEdit;

class TfmLeaveScriptEditor : public QDialog {
    Q_OBJECT
public:
    QString Description() const;
    bool IsCustom() const;
    bool IsStandard() const;
    bool IsOrigCustomScript() const { return FIsOrigCustomScript; }
    QString Script() const { return FScript; }
    QString ScriptGUID() const { return FScriptGUID; }

    void SetCanModify(bool value);
    // What OK does: checks the option chosen, makes the script of the
    // settings, closes with OK. A refusal raises and the dialog stays.
    void Confirm();

    // The parameter text of a script shown on its settings: its first
    // comment block, when the script's stamp is intact; else empty.
    static QString SettingsOf(const QString& script);

protected:
    TfmLeaveScriptEditor(QWidget* owner, const char* objectName, const QString& caption, const char* lookup, QString scriptGUID,
        QString script, IDataSnapBrokerPtr broker);
    // Reads the script into the dialog and applies the modify flag; the last
    // step of a dialog's constructor.
    void Open(const QString& description, bool canModify);

    QVBoxLayout* SettingsLayout() const { return FSettingsLayout; }
    // Settings that grow (a grid) take the height the dialog has to spare.
    void SettingsTakeTheHeight();
    virtual void ShowSettings(const QString& params) = 0;
    // The script of the settings; raises where they are not complete.
    virtual QString Generate() = 0;
    virtual void ModifySettings(bool value) = 0;

private:
    void OptionChanged();
    QString FScriptGUID;
    QString FScript;
    bool FIsOrigCustomScript = false;
    IDataSnapBrokerPtr FBroker;
    QRadioButton* FStandard;
    QRadioButton* FCustom;
    QGroupBox* FStandardBox;
    QVBoxLayout* FSettingsLayout;
    QVBoxLayout* FStandardLayout;
    QSpacerItem* FSettingsStretch;
    QLabel* FDescriptionLabel;
    QLineEdit* FDescription;
    QGroupBox* FCustomBox;
    TLookupEdit* FLookup;
    QPushButton* FOK;
};

// "Leave Calculate Amount": the daily amount of unpaid leave.
class TfmLeaveCalcAmount : public TfmLeaveScriptEditor {
    Q_OBJECT
public:
    TfmLeaveCalcAmount(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script, bool canModify,
        const IDataSnapBrokerPtr& broker = nullptr);

protected:
    void ShowSettings(const QString& params) override;
    QString Generate() override;
    void ModifySettings(bool value) override;

private:
    // The "Divided By" value chosen (0, 1, 2), or -1 for none.
    int DaysOption() const;
    void DaysChanged();
    QCheckBox* FDefaultWages;
    QCheckBox* FDefaultAllowance;
    QButtonGroup* FDays;
    QSpinBox* FCustomDays;
    bool FCanModify = false;
};

// "Leave Calculate BF": the balance carried into the next year.
class TfmLeaveCalcBF : public TfmLeaveScriptEditor {
    Q_OBJECT
public:
    TfmLeaveCalcBF(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script, bool canModify,
        const QString& displayFormat, const IDataSnapBrokerPtr& broker = nullptr);

protected:
    void ShowSettings(const QString& params) override;
    QString Generate() override;
    void ModifySettings(bool value) override;

private:
    QCheckBox* FMax;
    QLineEdit* FCustomDays;
    bool FCanModify = false;
};

// "Leave Entitlement Policy": entitled days by years of service.
class TfmLeaveEntitlePolicy : public TfmLeaveScriptEditor {
    Q_OBJECT
public:
    TfmLeaveEntitlePolicy(QWidget* owner, const QString& scriptGUID, const QString& description, const QString& script, bool canModify,
        const QString& displayFormat, const IDataSnapBrokerPtr& broker = nullptr);
    ~TfmLeaveEntitlePolicy() override;

    // A band row added (0, 0, 0) and focused; the selected rows deleted.
    void AddBand();
    void DeleteSelectedBands();

protected:
    void ShowSettings(const QString& params) override;
    QString Generate() override;
    void ModifySettings(bool value) override;

private:
    void UpdateDelete();
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    QPushButton* FAdd;
    QPushButton* FDelete;
    QString FDisplayFormat;
    bool FCanModify = false;
};
