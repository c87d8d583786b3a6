#pragma once
// The dialogs that add employees to a pay run already processed, one per
// kind of run. Giving the dialog the run's key reads the run, shows its
// period and switches read only, and offers the employees the run may still
// take (those already in it are not offered). On OK the caller lets a new
// pay-run request for the same run accept the dialog, which writes the run's
// period, switches and the chosen employees into it.

#include <QtWidgets/QDialog>

#include "BO.h"
#include "Currency.h"
#include "DateTime.h"
#include "Payroll.Processor.Employee.h"

class IBO_PayrollProcessor;
class IBO_Process;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class TfmPayrollProcessorEmployee;

class TfmPayrollProcessor_AddEmp : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint64 PayrollKey READ PayrollKey WRITE SetPayrollKey)
    Q_PROPERTY(int SelectedCount READ SelectedCount)
public:
    qint64 PayrollKey() const { return FPayrollKey; }
    // Reads the run and fills the dialog; a key that names no run is refused.
    void SetPayrollKey(qint64 key);
    int SelectedCount() const;
    QStringList GetSelectedEmployeeList() const;
    TfmPayrollProcessorEmployee* Frame() const { return FFrame; }

    int PayYear() const { return FPayYear; }
    int PayMonth() const { return FPayMonth; }
    TDateTime ProcessDate() const { return FProcessDate; }
    TDateTime DateFrom() const { return FDateFrom; }
    TDateTime DateTo() const { return FDateTo; }
    int CutOffDay() const { return FCutOffDay; }
    Currency UTDContrib() const { return FUTDContrib; }
    int Attr() const { return FAttr; }

    // Writes the dialog into a pay-run request; other objects are left alone.
    void VisitBO(IBO& bo);

protected:
    TfmPayrollProcessor_AddEmp(QWidget* owner, const QString& objectName, const QString& caption, bool showUTD);
    // The kind's own fields of the run, and its rows on the left.
    virtual void ReadRun(IBO_Process& run) {}
    virtual IPayrollProcessor_EmployeePtr NewService() const = 0;
    // The kind's own settings of the request, after the common ones.
    virtual void VisitRequest(IBO_PayrollProcessor& request) = 0;

    // A read-only line "caption value" in the run's panel.
    QLabel* AddLine(const QString& caption, const QString& objectName, bool bold = false);
    QCheckBox* AddSwitch(const QString& caption, const QString& objectName);
    QFormLayout* Lines() const { return FLines; }

    QString FFrequency;
    int FFreqSeq = 0;
    bool FCalcEPF = false, FCalcSOCSO = false, FCalcPCB = false, FCalcEIS = false;
    int FEPFOption = 0;

private:
    qint64 FPayrollKey = 0;
    int FPayYear = 0, FPayMonth = 0, FCutOffDay = 0, FAttr = 0;
    TDateTime FProcessDate, FDateFrom, FDateTo;
    Currency FUTDContrib;
    QFormLayout* FLines = nullptr;
    QLabel *FYear = nullptr, *FMonth = nullptr, *FProcess = nullptr, *FFrom = nullptr, *FTo = nullptr, *FCutOff = nullptr, *FUTD = nullptr;
    QCheckBox* FCalcAutoTrans = nullptr;
    QCheckBox* FCalcAmounts = nullptr;
    TfmPayrollProcessorEmployee* FFrame = nullptr;
};

// "Final Payroll Process": the month-end run's employees of the month.
class TfmPayrollProcessor_AddEmp_MonthEnd final : public TfmPayrollProcessor_AddEmp {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_AddEmp_MonthEnd(QWidget* owner = nullptr);

protected:
    IPayrollProcessor_EmployeePtr NewService() const override;
    void VisitRequest(IBO_PayrollProcessor& request) override;
};

// "Frequency Payroll Process": the frequency's employees, its sequence's
// fixed items as the frequency sets them (all on when the sequence is gone).
class TfmPayrollProcessor_AddEmp_Freq final : public TfmPayrollProcessor_AddEmp {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_AddEmp_Freq(QWidget* owner = nullptr);

protected:
    void ReadRun(IBO_Process& run) override;
    IPayrollProcessor_EmployeePtr NewService() const override;
    void VisitRequest(IBO_PayrollProcessor& request) override;

private:
    QLabel *FFreqLabel = nullptr, *FSeqLabel = nullptr;
    QCheckBox *FEPF = nullptr, *FSOCSO = nullptr, *FPCB = nullptr, *FEIS = nullptr;
};

// "Ad Hoc Payroll Process": every pending switch off unless the item dialog
// chosen with the radio buttons switches kinds on.
class TfmPayrollProcessor_AddEmp_AdHoc final : public TfmPayrollProcessor_AddEmp {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_AddEmp_AdHoc(QWidget* owner = nullptr);
    ~TfmPayrollProcessor_AddEmp_AdHoc() override;
    QWidget* ItemDialog() const { return FItemDialog; }

protected:
    void ReadRun(IBO_Process& run) override;
    IPayrollProcessor_EmployeePtr NewService() const override;
    void VisitRequest(IBO_PayrollProcessor& request) override;

private:
    // Replaces the item dialog with a new one of the form ID and shows it.
    void ChooseItems(const QString& formID);
    void ShowItems();

    QCheckBox *FSOCSO = nullptr, *FPCB = nullptr, *FEIS = nullptr;
    QComboBox* FEPFOptionBox = nullptr;
    QRadioButton *FBonusAllowance = nullptr, *FFixedAndPending = nullptr;
    QPushButton *FBonusAllowanceItems = nullptr, *FFixedAndPendingItems = nullptr;
    QWidget* FItemDialog = nullptr;
};
