#pragma once
// The item dialogs of an ad hoc run, which say what the run computes:
// "Monthly Fixed Allowance / Pending Payroll" (fixed items at a UTD
// contribution of the dialog's, and pending items of any kind) and "Bonus /
// Allowance (To input your amount)" (pending items of fewer kinds, appended
// to the run, at UTD contribution 0). The request visits the dialog chosen:
// every kind of item off, then the kinds the dialog offers (its subset of
// the switch list, Payroll.PayRun.Switches.h) as its boxes and lists say.
// An allowance or deduction list switches its kind on when "All" is ticked
// or when some codes are chosen; the codes chosen limit it.

#include <QtWidgets/QDialog>
#include <map>
#include <span>
#include <vector>

#include "BO.h"
#include "Payroll.PayRun.Switches.h"

class IBO_PayrollProcessor;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class TMultiLookupEdit;

class TfmPayrollProcessor_Advance_Items : public QDialog, public virtual IVisitor_BO {
    Q_OBJECT
    Q_PROPERTY(int UTDContrib READ UTDContrib WRITE SetUTDContrib)
public:
    virtual int UTDContrib() const = 0;
    virtual void SetUTDContrib(int value) = 0;
    void VisitBO(IBO& bo) override;

    // A list of the catalog ("Fixed.Allowance", "Allowance", ...): its
    // "All" box and its codes.
    QCheckBox* AllOf(const QString& key) const;
    TMultiLookupEdit* LookupOf(const QString& key) const;
    // A kind's check box by its caption.
    QCheckBox* Kind(const QString& caption) const;

protected:
    TfmPayrollProcessor_Advance_Items(QWidget* owner, const QString& objectName, const QString& caption, QSize size);
    void AddList(QFormLayout& lines, const QString& key, const char* lookup, const QString& caption);
    // The controls of the kinds the dialog offers, its subset of the
    // switches in the order shown: a fixed item's box on a line of its own,
    // a pending kind's box in the panel returned; a list of codes a line.
    QWidget* AddKinds(QFormLayout& lines, std::span<const TPayRunSwitchMember> kinds, bool fixed);
    QCheckBox* AddKind(QWidget* panel, const QString& caption);
    // Whether the list's kind is on, and its codes.
    bool ListOn(const QString& key) const;
    QStringList ListCodes(const QString& key) const;
    bool On(const QString& caption) const;
    virtual void Visit(IBO_PayrollProcessor& request) = 0;

private:
    struct TList {
        QCheckBox* All;
        TMultiLookupEdit* Codes;
    };
    // A kind offered, by its box or its list.
    struct TOffered {
        TPayRunSwitchMember Kind;
        QCheckBox* Box;
        QString ListKey;
    };
    std::map<QString, TList> FLists;
    std::map<QString, QCheckBox*> FKinds;
    std::vector<TOffered> FOffered;
};

class TfmPayrollProcessor_Advance_All final : public TfmPayrollProcessor_Advance_Items {
    Q_OBJECT
    Q_PROPERTY(bool UTDContrib_ReadOnly READ UTDContrib_ReadOnly WRITE SetUTDContrib_ReadOnly)
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_Advance_All(QWidget* owner = nullptr);
    int UTDContrib() const override;
    void SetUTDContrib(int value) override;
    bool UTDContrib_ReadOnly() const { return FReadOnly; }
    void SetUTDContrib_ReadOnly(bool readOnly);

protected:
    void Visit(IBO_PayrollProcessor& request) override;

private:
    QSpinBox* FUTDContrib;
    bool FReadOnly = false;
};

class TfmPayrollProcessor_Advance_Pending_Auto final : public TfmPayrollProcessor_Advance_Items {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_Advance_Pending_Auto(QWidget* owner = nullptr);
    int UTDContrib() const override { return FUTDContrib; }
    void SetUTDContrib(int value) override;

protected:
    void Visit(IBO_PayrollProcessor& request) override;

private:
    int FUTDContrib = 0;
    QLabel* FUTDLabel;
};
