#pragma once
// The item pages of the Malaysian pay sheets and transaction grids, one
// small class per kind over TPayrollItemPage; each says only the columns its
// kind has beside the shared ones. A page bound to a year (its tax codes are
// those of the year) has SetYear, which the pay sheet calls by name.

#include <QtGui/QColor>

#include "Payroll.Item.Page.h"

// The kinds with a code, a description and their work units at a rate.
class TWages_Payroll_MY_fm : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWages_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    TGridColumns KindColumns() override;
    QString CodeTable() const override { return QStringLiteral("Wages"); }
};

class TAllowance_Payroll_MY_fm : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAllowance_Payroll_MY_fm(QWidget* owner = nullptr);
    Q_INVOKABLE void SetYear(int value) { SetPageYear(value); }
    // The allowance types, shared with the page of payments borne by the
    // employer.
    static std::vector<TGridChoice> AllowanceTypes();

protected:
    TGridColumns KindColumns() override;
};

class TOvertime_Payroll_MY_fm : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TOvertime_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    TOvertime_Payroll_MY_fm(const char* objectName, QWidget* owner);
    TGridColumns KindColumns() override;
};

// Pending overtime, keyed before the run by its hours or days (the work
// unit, in the unit its code shows) at the code's rate, beside the pay rate
// and amount the row will be paid at. The rate a pay run would pay each
// selected row at (the "system pay rate"), worked out on request and copied
// into the rows' own pay rate when the user says so. Both act on rows being
// edited.
class TOvertime_Payroll_Pending_MY_fm final : public TOvertime_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TOvertime_Payroll_Pending_MY_fm(QWidget* owner = nullptr);

    // "Calc System Pay Rate": each selected row's rate, then the question
    // whether to copy it.
    void CalcSystemPayRate();
    // "Copy System PayRate -> PayRate" on the selected rows.
    void CopySystemPayRate();
    // The grid's menu: the one action, offered while the rows are edited.
    void FillPopupMenu(QMenu& menu);

protected:
    void AdjustColumns(TGridColumns& columns) override;
};

class TCommission_Payroll_MY_fm final : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCommission_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    TGridColumns KindColumns() override;
};

class TClaim_Payroll_MY_fm final : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TClaim_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    TGridColumns KindColumns() override;
    TFlags Flags() const override { return TFlags::None; }
    bool HasTime() const override { return false; }
};

// Leave taken, paid or unpaid: days of a leave type.
class TLeave_Payroll_MY_fm : public TPayrollItemPage {
    Q_OBJECT
protected:
    TLeave_Payroll_MY_fm(const char* objectName, const char* caption, const char* lookup, bool rateShown, QWidget* owner);
    TGridColumns KindColumns() override;
    QString CountField() const override { return QStringLiteral("DESCRIPTION"); }

private:
    const char* FLookup;
    bool FRateShown;
};

class TPaidLeave_Payroll_MY_fm final : public TLeave_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaidLeave_Payroll_MY_fm(QWidget* owner = nullptr);
};

class TUnpaidLeave_Payroll_MY_fm final : public TLeave_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TUnpaidLeave_Payroll_MY_fm(QWidget* owner = nullptr);
};

// Director fees and bonus: taxed under a PCB category of the row, with the
// year they are paid for before the employee.
class TDirector_Payroll_MY_fm : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDirector_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    TDirector_Payroll_MY_fm(const char* objectName, const char* caption, QWidget* owner);
    TGridColumns KindColumns() override;
    TFlags Flags() const override { return TFlags::Custom; }
    QStringList CustomFlags() const override { return { "EPF", "SOCSO", "PCB", "PA", "EIS", "EA" }; }
    bool HasTime() const override { return false; }
    QString CountField() const override { return QStringLiteral("EMPLOYEE"); }
    void AdjustColumns(TGridColumns& columns) override;
    // The bonus's rate, after its wages.
    virtual bool HasRate() const { return false; }
};

class TBonus_Payroll_MY_fm final : public TDirector_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBonus_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    bool HasRate() const override { return true; }
};

// The kinds described and referenced only: compensation, advances, loans.
class TReferenced_Payroll_MY_fm : public TPayrollItemPage {
    Q_OBJECT
protected:
    using TPayrollItemPage::TPayrollItemPage;
    TGridColumns KindColumns() override;
    bool HasTime() const override { return false; }
    TFlags Flags() const override { return TFlags::None; }
    QString CountField() const override { return QStringLiteral("EMPLOYEE"); }
};

class TCompensation_Payroll_MY_fm final : public TReferenced_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCompensation_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    TFlags Flags() const override { return TFlags::Custom; }
    QStringList CustomFlags() const override { return { "EPF", "SOCSO", "PA", "EIS", "HRDF" }; }
    QString CountField() const override { return QStringLiteral("DESCRIPTION"); }
};

class TAdvancePaid_Payroll_MY_fm final : public TReferenced_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAdvancePaid_Payroll_MY_fm(QWidget* owner = nullptr);
};

class TAdvanceDeduct_Payroll_MY_fm final : public TReferenced_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAdvanceDeduct_Payroll_MY_fm(QWidget* owner = nullptr);
};

class TLoan_Payroll_MY_fm final : public TReferenced_Payroll_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLoan_Payroll_MY_fm(QWidget* owner = nullptr);

protected:
    QString CountField() const override { return QStringLiteral("DESCRIPTION"); }
};

// A deduction of type zakat says whether it is paid on income or on wealth;
// the zakat type is edited on those rows only.
class TDeduction_Payroll_MY_fm final : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDeduction_Payroll_MY_fm(QWidget* owner = nullptr);
    static std::vector<TGridChoice> ZakatTypes();

protected:
    TGridColumns KindColumns() override;
    void AdjustColumns(TGridColumns& columns) override;
};

class TTaxBenefit_Payroll_MY_fm final : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTaxBenefit_Payroll_MY_fm(QWidget* owner = nullptr);
    Q_INVOKABLE void SetYear(int value) { SetPageYear(value); }

protected:
    TGridColumns KindColumns() override;
    TFlags Flags() const override { return TFlags::None; }
    bool HasTime() const override { return false; }
    QString CountField() const override { return QStringLiteral("EMPLOYEE"); }
    void AdjustColumns(TGridColumns& columns) override;
};

// Optional tax reliefs: a zakat relief (code "ZAKAT") has a zakat type; a
// relief the run posted by itself is drawn light orange.
class TTaxDeduction_Payroll_MY_fm final : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTaxDeduction_Payroll_MY_fm(QWidget* owner = nullptr);
    Q_INVOKABLE void SetYear(int value) { SetPageYear(value); }
    static QColor AutoPostColour() { return QColor(255, 191, 128); }

protected:
    TGridColumns KindColumns() override;
    TFlags Flags() const override { return TFlags::None; }
    bool HasTime() const override { return false; }
    QString CountField() const override { return QStringLiteral("EMPLOYEE"); }
    void StyleRow(const TGridModel& model, int row, TGridCellStyle& style) override;
};

// The pay sheet's child reliefs: its tax codes are a year's, and the year
// stays 0 until the sheet gives its own.
class TfmPayrollInfo_Child final : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollInfo_Child(QWidget* owner = nullptr);
    Q_INVOKABLE void SetYear(int value) { SetPageYear(value); }

protected:
    bool OwnColumns() const override { return true; }
    TGridColumns KindColumns() override;
    QString CountField() const override { return QString(); }
};

// What the employer bore for the employee, shown only.
class TfmPaySheetBorneAllowance final : public TPayrollItemPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPaySheetBorneAllowance(QWidget* owner = nullptr);

protected:
    bool OwnColumns() const override { return true; }
    TGridColumns KindColumns() override;
};
