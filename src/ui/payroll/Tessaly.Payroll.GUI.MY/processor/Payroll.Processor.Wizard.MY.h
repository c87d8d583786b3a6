#pragma once
// The wizards a pay run starts from, one per kind of run: the month end
// ("Final Payroll Process"), a frequency's sequence ("Frequency Payroll
// Process") and an ad hoc run ("Ad Hoc Payroll Process"). Each collects the
// pay month, the period, the process date, the descriptions and the
// employees, fills a new pay-run request, lets the request service of its
// kind check it, applies it (the insert runs the pay run) and opens the new
// run's payroll document. The user needs the kind's Execute right, or a
// supervisor who grants it; a refusal or a declined question applies
// nothing. Brought to the front with the working date moved since it took
// it (File, Working Date...), a wizard takes the new one's pay month, as
// one opened then would.

#include <QtWidgets/QWidget>
#include <memory>

#include "DateTime.h"
#include "Document.Rows.h"
#include "Payroll.Processor.Employee.h"

class IBO_PayrollProcessor;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class TDataSetGridModel;
class TGridView;
class TLookupEdit;
class TPayrollProcessorService;
class TfmPayrollProcessorEmployee;

// What the Process button passes besides the screen's fields: whether the
// defaults are calculated when pending items exist, and whether the
// system's amount replaces the pending overtime, paid leave and unpaid
// leave entered. Named, since the kinds order them differently.
struct TPayrollProcessFlags {
    bool IncludeDefaults = false;
    bool CalcOTAmount = false;
    bool CalcPaidLeaveAmount = false;
    bool CalcUnpaidLeaveAmount = false;
};

class TfmPayrollProcessor_Wizard : public QWidget, public IDocumentRows {
    Q_OBJECT
    Q_PROPERTY(int PayYear READ PayYear WRITE SetPayYear)
    Q_PROPERTY(int PayMonth READ PayMonth WRITE SetPayMonth)
    Q_PROPERTY(int CutOffDay READ CutOffDay WRITE SetCutOffDay)
    Q_PROPERTY(QString Description1 READ GetDescription1)
    Q_PROPERTY(bool ShowCutOffDay READ ShowCutOffDay WRITE SetShowCutOffDay)
public:
    ~TfmPayrollProcessor_Wizard() override;

    int PayYear() const { return FPayYear; }
    int PayMonth() const { return FPayMonth; }
    int CutOffDay() const { return FCutOffDay; }
    void SetPayYear(int year);
    void SetPayMonth(int month);
    void SetCutOffDay(int day);
    TDateTime GetDateFrom() const;
    TDateTime GetDateTo() const;
    virtual QString GetDescription1() const = 0;
    bool ShowCutOffDay() const { return FShowCutOffDay; }
    void SetShowCutOffDay(bool show);

    // The cut-off day of the last run up to the pay month; 31 without one.
    int GetLastProcess_CutOffDay() const;
    // A new employee service for the period, with the resigned employees
    // from a month before it.
    void RefreshGrid_Employee();
    // Builds, checks and applies the request; the new run's key, or 0 when
    // the run was refused or a question declined.
    int64_t ProcessPayroll(const TPayrollProcessFlags& flags);
    // The Process button: the Execute right (or its grant), then the run and
    // its document.
    void Process();
    // The flags the Process button passes.
    virtual TPayrollProcessFlags ButtonFlags() const;
    // The request's fields, in the order the kind writes them.
    virtual void FillRequest(IBO_PayrollProcessor& request, const TPayrollProcessFlags& flags) = 0;

    TfmPayrollProcessorEmployee* Frame() const { return FFrame; }
    // The document the last run opened; nothing before one.
    QWidget* LastDocument() const { return FLastDocument; }
    // The working date's pay month, once the working date moved.
    void CheckRows() override;

protected:
    TfmPayrollProcessor_Wizard(QWidget* owner, const QString& objectName, const QString& caption, const QString& header, const char16_t* accessItem);
    // Builds the common screen with the kind's groups after the period's
    // and its check boxes before Process; then reads the working date.
    void Build();
    virtual void AddGroups(QVBoxLayout&) {}
    virtual bool ShowsIncludeDefaults() const { return true; }
    // The period before the kind narrows it: the pay month of the cut-off.
    virtual void CalcDates(TDateTime& from, TDateTime& to) const;
    virtual TDateTime ProposedProcessDate() const { return GetDateTo(); }
    virtual IPayrollProcessor_EmployeePtr NewService() const = 0;
    virtual std::unique_ptr<TPayrollProcessorService> NewProcessorService() const = 0;
    // After a change of the period's parameters: dates and descriptions.
    void UpdatePeriod();
    // The working date's pay year and month, with their period and
    // employees.
    void TakeWorkingDate();
    // The request's period (process date, dates and their days), its pay
    // month, cut-off and employees, and its descriptions.
    void FillPeriod(IBO_PayrollProcessor& request) const;
    void FillCommon(IBO_PayrollProcessor& request) const;
    void FillDescriptions(IBO_PayrollProcessor& request) const;

    QSpinBox* FYear = nullptr;
    QSpinBox* FMonth = nullptr;
    QDateEdit* FProcessDate = nullptr;
    QDateEdit* FDateFrom = nullptr;
    QDateEdit* FDateTo = nullptr;
    QLabel* FCutOffLabel = nullptr;
    QSpinBox* FCutOff = nullptr;
    QLabel* FMore = nullptr;
    QLineEdit *FDescription1 = nullptr, *FDescription2 = nullptr, *FRef1 = nullptr, *FRef2 = nullptr;
    QCheckBox* FCalcAutoIfHasPending = nullptr;
    QCheckBox* FCalcOTULAmount = nullptr;
    QPushButton* FProcess = nullptr;
    TfmPayrollProcessorEmployee* FFrame = nullptr;
    bool FBuilding = false;

private:
    QString FCaption;
    QString FHeader;
    const char16_t* FAccessItem;
    int FPayYear = 0;
    int FPayMonth = 0;
    int FCutOffDay = 31;
    bool FShowCutOffDay = false;
    QWidget* FLastDocument = nullptr;
    TDateTime FWorkingDate;
};

// "Final Payroll Process": the month's final run of every item kind.
class TfmPayrollProcessor_MonthEnd final : public TfmPayrollProcessor_Wizard {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_MonthEnd(QWidget* owner = nullptr);
    QString GetDescription1() const override;
    void FillRequest(IBO_PayrollProcessor& request, const TPayrollProcessFlags& flags) override;

protected:
    IPayrollProcessor_EmployeePtr NewService() const override;
    std::unique_ptr<TPayrollProcessorService> NewProcessorService() const override;
};

// "Frequency Payroll Process": the run of one sequence of a pay frequency;
// the ticked sequence gives the days, the UTD contribution, the fixed items
// and the contributions. At most one sequence is ticked.
class TfmPayrollProcessor_Default final : public TfmPayrollProcessor_Wizard {
    Q_OBJECT
    Q_PROPERTY(QString Frequency READ Frequency WRITE SetFrequency)
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_Default(QWidget* owner = nullptr);
    QString GetDescription1() const override;
    QString Frequency() const { return FFrequency; }
    void SetFrequency(const QString& code);
    int DayFrom() const { return FDayFrom; }
    int DayTo() const { return FDayTo; }
    // Ticks the sequence (and unticks the others), taking its days and UTD
    // contribution; false when the frequency has no such sequence.
    bool TickSequence(int seq);
    int TickedSequence() const;
    TDataSetGridModel* Sequences() const { return FSequences; }
    TLookupEdit* FrequencyEdit() const { return FFrequencyEdit; }
    QSpinBox* UTDContrib() const { return FUTDContrib; }
    TPayrollProcessFlags ButtonFlags() const override;
    void FillRequest(IBO_PayrollProcessor& request, const TPayrollProcessFlags& flags) override;

protected:
    void AddGroups(QVBoxLayout& column) override;
    void CalcDates(TDateTime& from, TDateTime& to) const override;
    IPayrollProcessor_EmployeePtr NewService() const override;
    std::unique_ptr<TPayrollProcessorService> NewProcessorService() const override;

private:
    void ReadSequences();
    void SequenceTicked(int row);
    TVariant TickedValue(const char* field) const;

    QString FFrequency;
    QString FFrequencyDescription;
    int FDayFrom = 1;
    int FDayTo = 1;
    TLookupEdit* FFrequencyEdit = nullptr;
    QLabel* FNoFrequency = nullptr;
    TGridView* FSequenceGrid = nullptr;
    TDataSetGridModel* FSequences = nullptr;
    QSpinBox* FUTDContrib = nullptr;
    bool FTicking = false;
};

// "Ad Hoc Payroll Process": a run of only the item kinds chosen in one of
// the two item dialogs; without a choice the service refuses it.
class TfmPayrollProcessor_Advance final : public TfmPayrollProcessor_Wizard {
    Q_OBJECT
    Q_PROPERTY(int ProcessType READ ProcessType)
    Q_PROPERTY(QString EPFOption_Hint READ EPFOption_Hint)
public:
    Q_INVOKABLE explicit TfmPayrollProcessor_Advance(QWidget* owner = nullptr);
    ~TfmPayrollProcessor_Advance() override;
    QString GetDescription1() const override;
    int ProcessType() const { return FProcessType; }
    QString EPFOption_Hint() const;
    // Replaces the item dialog by a new one of the form ID and shows it; a
    // form no package serves is told.
    void NewForm(const QString& formId);
    QWidget* ItemDialog() const { return FItemDialog; }
    QComboBox* EPFOption() const { return FEPFOption; }
    TPayrollProcessFlags ButtonFlags() const override;
    void FillRequest(IBO_PayrollProcessor& request, const TPayrollProcessFlags& flags) override;

protected:
    void AddGroups(QVBoxLayout& column) override;
    bool ShowsIncludeDefaults() const override { return false; }
    TDateTime ProposedProcessDate() const override;
    IPayrollProcessor_EmployeePtr NewService() const override;
    std::unique_ptr<TPayrollProcessorService> NewProcessorService() const override;

private:
    void ChooseItems(int type, const char* formId);

    int FProcessType = 0;
    QComboBox* FEPFOption = nullptr;
    QCheckBox *FSOCSO = nullptr, *FPCB = nullptr, *FEIS = nullptr;
    QRadioButton *FBonusAllowance = nullptr, *FFixedAndPending = nullptr;
    QPushButton *FBonusAllowanceItems = nullptr, *FFixedAndPendingItems = nullptr;
    QWidget* FItemDialog = nullptr;
};
