#pragma once
// The entry form of a holiday calendar: its code, description and Active
// flag, the list of its public holidays of the year shown, and the year as
// twelve months on which days are marked. While the calendar is edited the
// user marks the days selected as public holidays (P) or clears them (C),
// edits a day's description in the list, or takes the holidays of the
// year from the holiday service through the picker. The year is changed
// only between edits: the days of that year are read again.
//
// The form writes nothing itself: the days are rows of the calendar's
// record, saved (or dropped by Cancel) by the form set with the calendar.
//
// The print of the record takes the year as it shows: a picture of the
// twelve months with the holidays painted (the days selected left out).

#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include "Report.FormSet.Screens.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TBOGridModel;
class TGridView;
class TGridYearNavigator;
struct TGridCellStyle;
class TfmHoliday;

class TEF_Calendar : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Calendar(QWidget* owner = nullptr);
    ~TEF_Calendar() override;

    void BindEditors(TEntryFormBinder& binder) override;
    void SetFormSet(TEntryFormSet& set) override;

    int GetYear() const;
    // Shows another year (only between edits): its days are read again.
    void SetYear(int year);

    // What a click on the navigator does with the days selected.
    void MarkSelectedDays();
    // Takes holidays from the holiday service through the picker.
    void ImportHolidays();

    TGridYearNavigator* Navigator() const { return FNav; }
    TGridView* DaysGrid() const { return FGrid; }
    QToolButton* ClearButton() const { return FClear; }
    QToolButton* PublicButton() const { return FPublic; }
    QToolButton* ImportButton() const { return FImport; }
    QSpinBox* YearBox() const { return FYearBox; }
    // The dates of the days rows shown, as the navigator paints them.
    bool IsHoliday(TDateTime day) const { return FHolidays.contains(day.Days()); }
    // The year's months as the print shows them: a PNG of the navigator at
    // its design size, drawn at three times its resolution.
    QByteArray CalendarPicture() const;

private:
    // A day painted as a public holiday: a day of the list, or one selected
    // while P is down (when the selection counts).
    bool PaintDay(TDateTime day, TGridCellStyle& style, bool withSelection) const;
    void ModeChanged();
    void ShowDays();
    bool Editing() const;
    IBOPtr Days() const;
    TEntryFormBinder* FBinder = nullptr;
    TEntryFormSet* FSet = nullptr;
    IBOPtr FShownDays;
    QSet<int64_t> FHolidays;
    QLineEdit* FCode;
    QCheckBox* FActive;
    QLineEdit* FDescription;
    QPushButton* FDefault;
    TGridView* FGrid;
    TBOGridModel* FModel = nullptr;
    QToolButton* FClear;
    QToolButton* FPublic;
    QSpinBox* FYearBox;
    QToolButton* FImport;
    TGridYearNavigator* FNav;
    QLabel* FLegend;
    bool FReloading = false;
};
