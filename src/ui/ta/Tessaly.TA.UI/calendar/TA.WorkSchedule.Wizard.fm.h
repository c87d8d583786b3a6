#pragma once
// "Wizard": sets, for one year and the employees chosen, which days are rest
// days and on which days a work session applies, by rule (months, weeks of
// the month, days of the week, days of the month, weeks of the year) or by
// dates picked, and writes them into the employees' calendars through the
// work-schedule processor. Rest days are written first, so "Skip Rest Day"
// keeps the rest days just written; both are one transaction: a refusal
// half-way leaves every calendar as it was. A work schedule of the current
// year starts at the working date (File > Working Date), and what it wrote
// and left, with the reasons, is told once it is written. Days whose new
// schedule would overlap an existing one go to the conflicts dialog.

#include <QtWidgets/QDialog>
#include <memory>
#include <vector>

#include "DateTime.h"
#include "TA.Schedule.Patterns.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TLookupEdit;
class TWorkSchedule;
class TWorkSchedule_Processor;

class TfmWorkScheduleWizard : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmWorkScheduleWizard(QWidget* owner = nullptr);
    ~TfmWorkScheduleWizard() override;

    Q_INVOKABLE void SetYear(int value);
    Q_INVOKABLE void SetEmployees(const QStringList& value);

    // The rest-day and work-schedule kinds chosen (0: "To Assign").
    void SetRestKind(int kind);
    void SetWorkKind(int kind);
    // 0 "Rest Day", 1-3 the special rates.
    void SetRestDayType(int index);
    void SetSession(const QString& code);
    void ShowPage(int page);
    // Adds a date to the custom grid of the page (0 rest, 1 work); a date
    // another row holds raises "Duplicate date is not allowed".
    void AddDate(int page, TDateTime date);
    // A row without a date (the add button's).
    void AddEmptyDate(int page);
    TTAScheduleList* List(const QString& name) const;

    // What Process does: the checks, then the rest days and the work
    // schedule; closes with OK.
    void Process();

private:
    TTACustomDates* Custom(int page) const;
    void GenerateRestDay();
    void GenerateWorkSchedule();
    // What the work schedule wrote and left, and why, in lines.
    QString WorkOutcome() const;
    int FYear = 0;
    QStringList FEmployees;
    std::unique_ptr<TWorkSchedule_Processor> FWorkProcessor;
    QRadioButton* FRestOption;
    QRadioButton* FWorkOption;
    QStackedWidget* FPages;
    QComboBox* FRestDayType;
    QComboBox* FRestKind;
    QStackedWidget* FRestKinds;
    QCheckBox* FRestReplace;
    TLookupEdit* FSession;
    QComboBox* FWorkKind;
    TTASchedulePatterns* FWorkKinds;
    QCheckBox* FSkipRestDay;
    QCheckBox* FWorkReplace;
    TTACustomDates* FRestCustom;
    std::vector<TTAScheduleList*> FLists;
    QPushButton* FPrevious;
    QPushButton* FNext;
    QPushButton* FProcess;
};
