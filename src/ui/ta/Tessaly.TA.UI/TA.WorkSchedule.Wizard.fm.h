#pragma once
// "Wizard": sets, for one year and the employees chosen, which days are rest
// days and on which days a work session applies, by rule (months, weeks of
// the month, days of the week, days of the month, weeks of the year) or by
// dates picked, and writes them into the employees' calendars through the
// work-schedule processor. Rest days are written first, so "Skip Rest Day"
// keeps the rest days just written; both are one transaction: a refusal
// half-way leaves every calendar as it was. A work schedule of the current
// year starts today. Days whose new schedule would overlap an existing one
// go to the conflicts dialog.

#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <memory>
#include <vector>

#include "DateTime.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class TGridYearNavigator;
class TLookupEdit;
class TWorkSchedule;
class TWorkSchedule_Processor;

// A list whose first item "All" ticks or unticks every other; its summary
// reads "All Selected" or "%d Selected". The last item "Last" of a week or
// day list stands for 99.
class TTAScheduleList : public QListWidget {
    Q_OBJECT
public:
    TTAScheduleList(QWidget* parent, const QString& name, const QStringList& items, bool lastItem);
    // The values ticked, in item order (99 last).
    std::vector<int> Values() const;
    void SetChecked(int item, bool on);
    QString Summary() const;
    QLabel* SummaryLabel() const { return FSummary; }

private:
    void Clicked(QListWidgetItem* item);
    bool FLast;
    QLabel* FSummary;
    bool FQuiet = false;
};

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
    std::vector<TDateTime> CustomDates(int page, bool& empty) const;
    void GenerateRestDay();
    void GenerateWorkSchedule();
    std::unique_ptr<TWorkSchedule> WorkSchedule() const;
    QWidget* NewCustomPage(int page);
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
    QStackedWidget* FWorkKinds;
    QCheckBox* FSkipRestDay;
    QCheckBox* FWorkReplace;
    TGridYearNavigator* FNavigator[2] {};
    QTableWidget* FDates[2] {};
    std::vector<TTAScheduleList*> FLists;
    QPushButton* FPrevious;
    QPushButton* FNext;
    QPushButton* FProcess;
};
