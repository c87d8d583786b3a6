#pragma once
// The classic pay-sheet page: one employee's pay in one run on one screen,
// in three coloured columns (earnings, deductions, employer and tax
// figures) over the net pay and the adjustment. It is the master form of
// every pay sheet; its links ("Wages:", ...) and menu items are found by
// name and bound to the pay sheet's commands, so a link opens the item page
// of its pay-item type below the page.
//
// Three members by era: 2008 (the oldest layout, no advance, tax-benefit,
// relief, zakat or PCB links), 2009 (2009 to 2017) and 2018 (2018 on, with
// the EIS figures). From 2009 an overridden contribution is painted light
// yellow, and the line under the name tells the tax category with the PCB
// method (marked "*" when the run recorded none and the employee's master
// gave it).

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include "Report.FormSet.Screens.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The look the pay sheet's pages share: the light background, Segoe UI.
void PaySheetPageLook(QWidget* page);

class TPaySheet_Classic_Payroll_MY_fm : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    enum class TEra { Y2008, Y2009, Y2018 };

    // The colour of an amount the user has overridden, and of one not.
    static QColor OverrideColor(bool overridden);
    // The tax line: the category and the method's name in parentheses; the
    // run's method when it recorded one, else "*" and the master's. A
    // method outside the table names nothing.
    static QString TaxInfoText(const QString& taxCategory, const TVariant& masterMethod, const TVariant& runMethod);

    void BindEditors(TEntryFormBinder& binder) override;
    void SetFormSet(TEntryFormSet& set) override;

    bool Dirty() const { return FDirty; }
    void SetDirty(bool dirty) { FDirty = dirty; }
    bool OverrideSE() const { return FOverrideSE; }
    bool OverrideER() const { return FOverrideER; }
    bool OverrideSR() const { return FOverrideSR; }
    bool OverrideIE() const { return FOverrideIE; }
    bool OverrideIR() const { return FOverrideIR; }
    void SetOverrideSE(bool value);
    void SetOverrideER(bool value);
    void SetOverrideSR(bool value);
    void SetOverrideIE(bool value);
    void SetOverrideIR(bool value);
    QColor EmployeeSOCSO_Color() const { return OverrideColor(FOverrideSE); }
    QColor EmployerEPF_Color() const { return OverrideColor(FOverrideER); }
    QColor EmployerSOCSO_Color() const { return OverrideColor(FOverrideSR); }
    QColor EmployeeEIS_Color() const { return OverrideColor(FOverrideIE); }
    QColor EmployerEIS_Color() const { return OverrideColor(FOverrideIR); }
    // The tax line of the record shown (empty without one).
    QString TaxInfo() const;
    TEra Era() const { return FEra; }
    QMenu* PopupMenu() const { return FPopup; }
    QMenu* OthersMenu() const { return FOthers; }
    // Reads the record's flags, texts and visibility again.
    void RefreshFromRecord();

protected:
    explicit TPaySheet_Classic_Payroll_MY_fm(TEra era, QWidget* owner);

private:
    struct TFigure {
        const char* Caption;
        const char* Link;
        const char* Value;
        const char* Field;
        bool Editable;
    };
    QWidget* Column(const std::vector<TFigure>& figures, const QColor& colour);
    QPushButton* Link(const char* name, const QString& caption, const QColor& colour);
    void AddMenuItem(QMenu* menu, const char* name, const char* caption);
    void Paint(const char* edit, const QColor& colour);
    void cmdOtherPayClick();

    TEra FEra;
    bool FDirty = false;
    bool FOverrideSE = false;
    bool FOverrideER = false;
    bool FOverrideSR = false;
    bool FOverrideIE = false;
    bool FOverrideIR = false;
    TEntryFormBinder* FBinder = nullptr;
    std::vector<std::pair<QWidget*, QString>> FValues;
    QMenu* FPopup;
    QMenu* FOthers = nullptr;
    QLabel* FName = nullptr;
    QLabel* FDescription = nullptr;
    QLabel* FTaxInfo = nullptr;
};

class TPaySheet_Classic_Payroll_MY2008_fm final : public TPaySheet_Classic_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaySheet_Classic_Payroll_MY2008_fm(QWidget* owner = nullptr)
        : TPaySheet_Classic_Payroll_MY_fm(TEra::Y2008, owner)
    {
    }
};

class TPaySheet_Classic_Payroll_MY2009_fm final : public TPaySheet_Classic_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaySheet_Classic_Payroll_MY2009_fm(QWidget* owner = nullptr)
        : TPaySheet_Classic_Payroll_MY_fm(TEra::Y2009, owner)
    {
    }
};

class TPaySheet_Classic_Payroll_MY2018_fm final : public TPaySheet_Classic_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaySheet_Classic_Payroll_MY2018_fm(QWidget* owner = nullptr)
        : TPaySheet_Classic_Payroll_MY_fm(TEra::Y2018, owner)
    {
    }
};
