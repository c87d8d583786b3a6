#pragma once
// The date patterns the wizards offer: check lists of months, weeks and
// days, the custom dates picked on a year's navigator, and the pages that
// turn them into a work-schedule pattern (by months, weeks of the month
// and days of the week; by days of the month; by weeks of the year and
// days of the week; custom dates).

#include <QtGui/QColor>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <memory>
#include <vector>

#include "DateTime.h"

class QGridLayout;
class QLabel;
class QTableWidget;
class TGridYearNavigator;
class TWorkSchedule;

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

    static QStringList Months();
    static QStringList Days();
    static QStringList Numbers(const char* prefix, int count);
    // The list in a titled box at a column of a page's grid.
    static void AddBox(QWidget* page, QGridLayout* grid, int column, const QString& caption, TTAScheduleList* list);

private:
    void Clicked(QListWidgetItem* item);
    bool FLast;
    QLabel* FSummary;
    bool FQuiet = false;
};

// Dates of one year picked on its navigator (every selected day not yet
// listed is added) or typed into the list beside it: a date outside the
// year or twice is refused ("Duplicate date is not allowed"). Listed days
// are drawn in the colours given.
class TTACustomDates : public QWidget {
    Q_OBJECT
public:
    // Names: the navigator's, the list's, the add and delete buttons'.
    TTACustomDates(QWidget* parent, const QStringList& names, QColor foreground, QColor background);
    void SetYear(int year);
    TGridYearNavigator* Navigator() const { return FNavigator; }
    QTableWidget* Table() const { return FDates; }
    // The dates listed, ascending; `empty` tells whether a row has none.
    std::vector<TDateTime> Dates(bool& empty) const;
    void AddDate(TDateTime date);
    // A row without a date (the add button's).
    void AddEmptyDate();

private:
    int FYear = 0;
    TGridYearNavigator* FNavigator;
    QTableWidget* FDates;
};

// The four pattern pages, after an empty page "To Assign" when asked for.
class TTASchedulePatterns : public QStackedWidget {
    Q_OBJECT
public:
    TTASchedulePatterns(QWidget* parent, bool toAssign);
    static QStringList Kinds(bool toAssign);
    void SetYear(int year);
    TTAScheduleList* List(const QString& name) const;
    TTACustomDates* Custom() const { return FCustom; }
    bool IsCustom() const { return currentIndex() == count() - 1; }
    bool IsToAssign() const { return FToAssign && currentIndex() == 0; }
    // The pattern of the page shown (none for "To Assign").
    std::unique_ptr<TWorkSchedule> Schedule() const;

private:
    QWidget* ListPage(const std::vector<std::pair<QString, TTAScheduleList*>>& lists);
    bool FToAssign;
    std::vector<TTAScheduleList*> FLists;
    TTACustomDates* FCustom;
};
