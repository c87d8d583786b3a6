#pragma once
// Who is on leave when, in one year: Apply runs the inquiry processor for
// the year narrowed by the filter boxes (a box with nothing chosen does not
// narrow), marks every day someone is on leave, and lists the applications
// of the day picked, of its month or of the whole year as the view says.
// Before the first Apply, or with no or several days picked, the list does
// not change; a failed Apply keeps the marks it had.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <map>

#include "DP.Intf.h"

class QComboBox;
class QLabel;
class QPushButton;
class TDataSetGridModel;
class TGridView;
class TGridYearNavigator;
class TMultiLookupEdit;

class TLeave_App_Inquiry_fm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Year READ Year WRITE SetYear)
public:
    Q_INVOKABLE explicit TLeave_App_Inquiry_fm(QWidget* owner = nullptr);
    ~TLeave_App_Inquiry_fm() override;

    int Year() const { return FYear; }
    void SetYear(int year);

    // The filter box of a name ("LeaveType", "Employee", "Branch",
    // "Department", "Group", "Category").
    TMultiLookupEdit* Filter(const QString& name) const;
    QComboBox* View() const { return edView; }
    TGridYearNavigator* Navigator() const { return CalNav; }
    TGridView* Grid() const { return gvMain; }
    TDataSetGridModel* Rows() const { return FModel; }
    QLabel* Title() const { return lbTitle; }
    // The days marked and how many are on leave on each.
    const std::map<QDate, int>& LeaveDates() const { return FLeaveDates; }

    void btnApplyClick();
    void RefreshGrid();

private:
    int FYear = 0;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FServices;
    IDataProcessorPtr FDataProcessor;
    std::map<QDate, int> FLeaveDates;
    QLabel* lbTitle;
    QLabel* lbLeaveAp;
    QComboBox* edView;
    QPushButton* btnApply;
    TGridYearNavigator* CalNav;
    TGridView* gvMain;
    TDataSetGridModel* FModel = nullptr;
};
