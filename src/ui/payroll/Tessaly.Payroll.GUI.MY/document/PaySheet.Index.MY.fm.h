#pragma once
// The welcome page of an opened payroll: a title naming the run ("Month End
// - Jan 2024") and a column of buttons printing the reports of that kind of
// run. The payroll document gives it the run's key, pay month and pay year
// once each, by name. One base with the page and its actions, and one small
// class per kind of run naming its buttons.

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// One button of a welcome page: its caption and what it prints.
struct TPaySheetIndexAction {
    const char* Caption;
    // The report's setup and its command GUID; none for the payment summary.
    const char* Report;
    const char16_t* Guid;
    // The report takes the pay year and month instead of the run's key.
    bool ByMonth = false;
};

class TPaySheet_Index_MY_fm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint64 PayrollKey READ PayrollKey WRITE SetPayrollKey)
    Q_PROPERTY(int PayrollMonth READ PayrollMonth WRITE SetPayrollMonth)
    Q_PROPERTY(int PayrollYear READ PayrollYear WRITE SetPayrollYear)
public:
    qint64 PayrollKey() const { return FPayrollKey; }
    int PayrollMonth() const { return FPayrollMonth; }
    int PayrollYear() const { return FPayrollYear; }
    // Each may be given once; again is a refusal naming the property. The
    // key gives the title; a key of no run is refused.
    void SetPayrollKey(qint64 key);
    void SetPayrollMonth(int month);
    void SetPayrollYear(int year);

    QString Title() const;
    QStringList Buttons() const;
    // The parameters a button's report is opened with ("PRKey", or "Year"
    // and "Month").
    QStringList ParamsOf(const QString& caption) const;
    // The title of a run: "%s - %s %d" of its description, the English
    // short name of its pay month and its pay year.
    static QString PayrollCaption(qint64 key);

protected:
    TPaySheet_Index_MY_fm(QWidget* owner, std::vector<TPaySheetIndexAction> actions);
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Run(const TPaySheetIndexAction& action);

    std::vector<TPaySheetIndexAction> FActions;
    qint64 FPayrollKey = 0;
    int FPayrollMonth = 0;
    int FPayrollYear = 0;
    QLabel* FTitle = nullptr;
    std::vector<QPushButton*> FButtons;
};

class TPaySheet_Index_Frequency_MY_fm : public TPaySheet_Index_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaySheet_Index_Frequency_MY_fm(QWidget* owner = nullptr);
};

class TPaySheet_Index_MonthEnd_MY_fm : public TPaySheet_Index_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaySheet_Index_MonthEnd_MY_fm(QWidget* owner = nullptr);
};

class TPaySheet_Index_YearEnd_MY_fm : public TPaySheet_Index_MY_fm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPaySheet_Index_YearEnd_MY_fm(QWidget* owner = nullptr);
};
