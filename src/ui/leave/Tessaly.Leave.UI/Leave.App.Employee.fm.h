#pragma once
// The leave of one employee in one year: his photo, code and name, the
// twelve months of the year to pick days on, a toggle button per leave type
// his leave group offers (in the type's colour) and the clear button "C",
// the grid of his applications of the year and the balance of each type.
//
// Days picked with a type button down each become an application of that
// type (a rest day or public holiday of his attendance calendar asked about
// first, a "No" skipping that day only); with "C" down each picked day loses
// its first application in record order. All leave arithmetic (days and
// minutes, the month's accrual limit and its questions) is the business
// object's; the form appends and deletes rows and redraws when the object
// tells it the rows changed. The balance counts the rows by the year of
// their post date; leave posted in the year but dated outside it comes with
// the balance rows ("TakenFromNotSameYear").
//
// The form is the main form of the leave application grid set: the set
// reads the rows into the form's grid; the leave sheet then hands over
// year, code and business object, in that order.

#include <QtCore/QDate>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <map>

#include "BO.Subject.h"
#include "Cloud.Attachment.h"
#include "Grid.Model.h"
#include "Leave.BO.Intf.h"
#include "Report.FormSet.Screens.h"

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QToolButton;
class TDataSetGridModel;
class TGridView;
class TGridYearNavigator;
class TLeaveAppObserver;

class TLeave_App_Employee_fm : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLeave_App_Employee_fm(QWidget* owner = nullptr);
    ~TLeave_App_Employee_fm() override;

    Q_INVOKABLE void SetYear(int year);
    Q_INVOKABLE void SetCode(const QString& code);
    void SetBO(const IBOPtr& bo);

    TGridView* FormSetGrid() override { return gv; }
    TGridColumns FormSetColumns() override;
    // The set read its rows again (a cancel reads a new object): the form
    // follows the set's object once it was given one.
    void SetGridFormSet(TGridFormSet& set) override;

    // The colour of a leave type's button: its own, else the next colour
    // of the palette (the tenth once the palette is used up).
    static QColor ButtonColor(const TVariant& typeColor, int& paletteIndex);
    // The leave type button of a code, or nothing.
    QToolButton* Button(const QString& code) const;
    // The codes of the type buttons, in their order.
    QStringList ButtonCodes() const;
    QToolButton* ClearButton() const { return sbUnselect; }
    TGridYearNavigator* Navigator() const { return CalNav; }
    TGridView* BalanceGrid() const { return gvBalance; }
    TDataSetGridModel* Balance() const { return FBalance; }
    QCheckBox* RestDayBox() const { return edRestDay; }
    QCheckBox* PublicHolidayBox() const { return edPublicHoliday; }
    QCheckBox* PromptExceedLimitBox() const { return edPromptExceedLimit; }
    QLabel* CodeLabel() const { return edCode; }
    QLabel* NameLabel() const { return edName; }

    // What picking the days does with the buttons as they are.
    void ApplyDays(const std::vector<TDateTime>& days);
    // How a day is drawn: the calendar's day kinds where their boxes are on,
    // then a leave of the day in its type's colour.
    bool DayStyle(TDateTime day, TGridCellStyle& style) const;
    // The taken days and balance of each type from the rows held now.
    void RefreshLeaveBalance();
    // The attachments of the grid's focused row, with their addresses.
    std::vector<TAttachment> GetAttachments() const;
    const QString& ShareLink() const { return FShareLink; }

    // What the business object's notices do.
    void Observer_Update();

private:
    void Setup();
    void MakeButtons(const IMemDataSetPtr& employeeTypes);
    QString DownButtonCode() const;
    // Asks about a rest day or public holiday; true to take the day.
    bool TakeDay(TDateTime day) const;
    void AppendDay(TDateTime day, const QString& type);
    void RemoveFirstOf(TDateTime day);
    void RefreshRows();

    int FYear = 0;
    QString FCode;
    IBO_LV_App_GUIPtr FBO;
    std::shared_ptr<TLeaveAppObserver> FProxyObserver;
    TGridFormSet* FSet = nullptr;
    std::map<QDate, int> FDayTypes;
    std::vector<std::pair<QString, QToolButton*>> FButtons;
    QString FShareLink;

    QLabel* edPhoto;
    QLabel* edCode;
    QLabel* edName;
    TGridYearNavigator* CalNav;
    QCheckBox* edRestDay;
    QCheckBox* edPublicHoliday;
    QCheckBox* edPromptExceedLimit;
    QToolButton* sbUnselect;
    QHBoxLayout* FButtonRow;
    TGridView* gv;
    TGridView* gvBalance;
    TDataSetGridModel* FBalance = nullptr;
};
