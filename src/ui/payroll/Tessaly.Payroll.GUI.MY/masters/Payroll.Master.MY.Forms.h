#pragma once
// The browse and entry forms of the payroll item masters: allowance, claim,
// commission, contribution group, deduction, pay frequency, overtime and
// wages codes. Each browse lists its kind's columns; each entry edits one
// record, with the kind's own rules: a claim limit left empty is unlimited
// (shown so in blue in the list), a deduction shows its zakat type only as
// a zakat, an overtime code's pay-rate script can be cleared back to the
// default formula, and a contribution group shows the statutory EPF rates
// its "A" rates stand for.

#include "Payroll.Master.Forms.h"
#include "Report.FormSet.Screens.h"

class QPushButton;
class QLabel;

class TBF_Allowance final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Allowance(QWidget* owner = nullptr);
};

// Empty limits read "Unlimited" in blue; a limit of 0.00 is a limit.
class TBF_Claim final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Claim(QWidget* owner = nullptr);

protected:
    void ShapeColumn(TGridColumn& column) override;
    void StyleCell(const TGridModel& model, int row, int column, TGridCellStyle& style) override;
};

class TBF_Commission final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Commission(QWidget* owner = nullptr);
};

class TBF_Contribution final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Contribution(QWidget* owner = nullptr);
};

class TBF_Deduction final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Deduction(QWidget* owner = nullptr);
};

class TBF_Frequency final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Frequency(QWidget* owner = nullptr);
};

class TBF_Overtime final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Overtime(QWidget* owner = nullptr);
};

class TBF_Wages final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Wages(QWidget* owner = nullptr);
};

class TEF_Allowance final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Allowance(QWidget* owner = nullptr);
};

// "Set as Unlimited" beside each limit empties it, while the record is
// edited.
class TEF_Claim final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Claim(QWidget* owner = nullptr);

protected:
    void Changed() override;

private:
    void SetUnlimited(QWidget* limit);
    QPushButton* FYearlyUnlimited;
    QPushButton* FMonthlyUnlimited;
};

class TEF_Commission final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Commission(QWidget* owner = nullptr);
};

// The EPF rates: beside an "A" rate the statutory one of today's month,
// and under the employer's the RM5,000 note while it is 12%.
class TEF_Contribution final : public TPayrollMasterEntry {
    Q_OBJECT
    Q_PROPERTY(QString Sys_EE_EPFRate READ Sys_EE_EPFRate)
    Q_PROPERTY(QString Sys_ER_EPFRate READ Sys_ER_EPFRate)
    Q_PROPERTY(QString ER_EPFRate_Caption READ ER_EPFRate_Caption)
public:
    Q_INVOKABLE explicit TEF_Contribution(QWidget* owner = nullptr);
    QString Sys_EE_EPFRate() const;
    QString Sys_ER_EPFRate() const;
    bool Sys_EE_EPFRate_Visible() const;
    bool Sys_ER_EPFRate_Visible() const;
    QString ER_EPFRate_Caption() const;

protected:
    void Bound() override;
    void Changed() override;

private:
    QString Field(const char* name) const;
    bool PensionPublicSector() const;
    QLabel* FSysEE;
    QLabel* FSysER;
    QLabel* FERCaption;
    QLabel* FKWAP;
};

// The zakat type shows only for a zakat.
class TEF_Deduction final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Deduction(QWidget* owner = nullptr);

protected:
    void Bound() override;
    void Changed() override;

private:
    QWidget* FType;
    QWidget* FZakatType;
};

// The frequency's periods in a grid of their own, edited with the
// frequency: rows added and deleted only while it is edited.
class TEF_Frequency final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Frequency(QWidget* owner = nullptr);
    TGridView* Periods() const { return FPeriods; }
    void AddPeriod();
    void DeletePeriods();

protected:
    void Changed() override;

private:
    IBOPtr FDetail;
    TGridView* FPeriods;
    TGridModel* FModel = nullptr;
    QPushButton* FAdd;
    QPushButton* FDelete;
};

// "Leave Blank As Default Calculation" empties the pay-rate script while
// the record is edited.
class TEF_Overtime final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Overtime(QWidget* owner = nullptr);
    void LeaveBlank();

private:
    QWidget* FPayRate;
};

class TEF_Wages final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Wages(QWidget* owner = nullptr);
};

// What a master's print is handed: the codes of the rows selected in its
// browse list ("Code", a value list), or the code of the record its entry
// shows.
TCatalog_ValuesPtr PayrollMasterParams_BrowseCodes(const TReportParamsContext& context);
TCatalog_ValuesPtr PayrollMasterParams_EntryCode(const TReportParamsContext& context);
