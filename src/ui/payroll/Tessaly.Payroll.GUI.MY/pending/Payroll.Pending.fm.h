#pragma once
// The pending payroll overview: how many pending items of each kind wait
// for a pay month, a pay year and over all years, as tiles, each opening
// the grid of those items for its period; and the day navigator, a month
// calendar marking the days a kind's pending items were posted on. The
// counts are the pending services' (Payroll.Pending.Service.h); the grids
// are the kinds' pending form sets. Nothing here writes.

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "DateTime.h"
#include "Document.Rows.h"
#include "Grid.GroupArrange.h"
#include "MVP.Services.h"
#include "Payroll.Pending.Service.h"
#include "Report.FormSet.h"
#include "Report.Service.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TGridFormSet;
class TGridMonthCalendar;
class TDailyFactory_PayrollProcess;

// A kind of pending item as the overview shows it: its code and caption,
// its pending grid, the command ID its grid is opened under and its
// navigator button.
struct TPendingScreenKind {
    const char* Code;
    QString Caption;
    TGridFormSetSetup (*Setup)();
    const char16_t* CommandID;
    const char* Button;
    // The navigator's right-hand column.
    bool Right;
};

class TPendingScreenKinds {
public:
    // The seventeen kinds, in the navigator's order.
    static const std::vector<TPendingScreenKind>& All();
    static const TPendingScreenKind* Find(const QString& code);
    // Opens the pending grid of a kind for the days from..to in a window of
    // its own; the caption given names it (none: the setup's). A row New
    // adds there is dated within those days.
    static TGridFormSet* Open(const TPendingScreenKind& kind, TDateTime from, TDateTime to, const QString& caption = QString());
    // "Mar 2024" in English.
    static QString MonthText(int month, int year);
};

// The tiles of one question of the pending services.
class TPS_GroupsCreator : public TInterfacedObject, public virtual IGroupsCreator {
public:
    explicit TPS_GroupsCreator(IDataSnapBrokerPtr broker = nullptr);
    // The caption of an item code; empty for a code not listed.
    static QString FindCaption(const QString& code);

protected:
    IDataSnapBrokerPtr Broker() const;
    // Two groups, "with" first: an item joins the first when its count is at
    // least 1.
    static TGroups WithAndWithout(const QString& with, const QString& without, std::vector<TGroupItem> items);
    static TGroupItem Item(const QString& caption, const QString& picture, int count, bool countAlways);
    static void Hidden(TGroupItem& item, const char* name, const QString& value);

private:
    IDataSnapBrokerPtr FBroker;
};

class TPS_MonthYear_GroupsCreator final : public TPS_GroupsCreator {
public:
    TPS_MonthYear_GroupsCreator(int year, int month, IDataSnapBrokerPtr broker = nullptr);
    TGroups CreateGroups() override;

private:
    int FYear, FMonth;
};

class TPS_Year_GroupsCreator final : public TPS_GroupsCreator {
public:
    explicit TPS_Year_GroupsCreator(int year, IDataSnapBrokerPtr broker = nullptr);
    TGroups CreateGroups() override;

private:
    int FYear;
};

class TPS_All_GroupsCreator final : public TPS_GroupsCreator {
public:
    using TPS_GroupsCreator::TPS_GroupsCreator;
    TGroups CreateGroups() override;
};

class TPS_PIType_Year_GroupsCreator final : public TPS_GroupsCreator {
public:
    TPS_PIType_Year_GroupsCreator(QString piType, int year, IDataSnapBrokerPtr broker = nullptr);
    TGroups CreateGroups() override;

private:
    QString FPIType;
    int FYear;
};

class TPS_PIType_All_GroupsCreator final : public TPS_GroupsCreator {
public:
    explicit TPS_PIType_All_GroupsCreator(QString piType, IDataSnapBrokerPtr broker = nullptr);
    TGroups CreateGroups() override;

private:
    QString FPIType;
};

class TPS_PIType_GroupsCreator final : public TPS_GroupsCreator {
public:
    using TPS_GroupsCreator::TPS_GroupsCreator;
    TGroups CreateGroups() override;
};

// The controllers of the three screens: nothing is edited, deleted or
// chosen; a menu only for exactly one tile.
class TPendingPayroll_ControllerBase : public TInterfacedObject, public virtual IGroupArrangeController {
public:
    bool CanEdit(const TGroupItem&) override { return false; }
    void EditItem(const TGroupItem&, const QString&) override {}
    void DeleteItem(const TGroupItem&) override {}
    void SelectedItem(const TGroupSelection&) override {}
    void OpenItem(const TGroupItem& item) override;
    const TGroupItem* CurrentItem() const { return FHasCurrent ? &FCurrent : nullptr; }
    // The window the last action opened.
    QWidget* LastOpened() const { return FLastOpened; }

protected:
    // Makes a single selected tile current; false otherwise.
    bool TakeSingle(const TGroupSelection& selection);
    virtual void Open() = 0;
    int CurrentInt(const char* name) const;
    static void OpenNavigator();
    // The month and year screens' menu: "Open", then the navigator.
    void OpenAndNavigatorMenu(const TGroupSelection& selection, QMenu& menu, bool& show);

    TGroupItem FCurrent;
    bool FHasCurrent = false;
    QWidget* FLastOpened = nullptr;
};

class TPendingPayroll_Controller final : public TPendingPayroll_ControllerBase {
public:
    void GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show) override;

protected:
    // The grid of the tile's kind for its month; a code without a grid does
    // nothing.
    void Open() override;
};

class TPendingPayroll_Year_Controller final : public TPendingPayroll_ControllerBase {
public:
    void GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show) override;

protected:
    // The month screen of the tile's month.
    void Open() override;
};

class TPendingPayroll_All_Controller final : public TPendingPayroll_ControllerBase {
public:
    void GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show) override;
    // The grid of a kind for the tile's whole year.
    void OpenKind(const TPendingScreenKind& kind);

protected:
    // The year screen of the tile's year.
    void Open() override;
};

// What the three screens share: the white title bar, the tiles, the links;
// the tiles are read when the screen is first shown, and again when it
// comes to the front after this program wrote pending items (a grid of
// them saved, a pay run taking them) or with the working date moved to
// another month (a screen opened on the working date's period takes the
// new one's).
class TPendingPayrollScreen : public QWidget, public IDocumentRows {
    Q_OBJECT
public:
    TGroupArrangeView* View() const { return FView; }
    QLabel* Title() const { return FTitle; }
    // Reads the tiles now if they have not been read.
    void Fill();
    void CheckRows() override;

protected:
    TPendingPayrollScreen(QWidget* owner, const char* name);
    QLabel* AddLink(const char* name, const QString& text, std::function<void()> clicked);
    virtual IGroupsCreatorPtr NewCreator() = 0;
    virtual IGroupArrangeControllerPtr NewController() = 0;
    // The working date moved to another month since the tiles were read.
    virtual void WorkingDateMoved(TDateTime) {}
    void showEvent(QShowEvent* event) override;

    QLabel* FTitle;
    TGroupArrangeView* FView;
    QWidget* FLinks;
    IGroupArrangeControllerPtr FController;
    bool FFilled = false;
    TRowsStamp FStamp;
    TDateTime FWorkingDate;
    // The tiles read now (a period given after they were read: its own).
    void ReadTiles();
};

class TfmPendingPayroll final : public TPendingPayrollScreen, public virtual IReportOpeningValues {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPendingPayroll(QWidget* owner = nullptr);
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    void SetCaption(int year, int month);
    QLabel* YearLink() const { return FYear; }
    // The pending year's screen, shown by the host.
    QWidget* OpenYear();

protected:
    IGroupsCreatorPtr NewCreator() override;
    IGroupArrangeControllerPtr NewController() override;
    void WorkingDateMoved(TDateTime working) override;

private:
    int FPendingYear, FPendingMonth;
    // Opened on the working date's month, not on a period given.
    bool FFollowsWorkingDate = true;
    QLabel* FYear;
};

class TfmPendingPayrollYear final : public TPendingPayrollScreen, public virtual IReportOpeningValues {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPendingPayrollYear(QWidget* owner = nullptr);
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;

protected:
    IGroupsCreatorPtr NewCreator() override;
    IGroupArrangeControllerPtr NewController() override;
    void WorkingDateMoved(TDateTime working) override;

private:
    void ShowYear(int year);
    void SetYear(int year);
    int FPendingYear;
    bool FFollowsWorkingDate = true;
};

class TfmPendingPayrollAll final : public TPendingPayrollScreen {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPendingPayrollAll(QWidget* owner = nullptr);

protected:
    IGroupsCreatorPtr NewCreator() override;
    IGroupArrangeControllerPtr NewController() override;
};

// The day navigator: a kind at a time, its days marked on the month; a
// day's click opens the kind's grid of that day.
class TfmDayNav_Pending_Payroll_MY final : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmDayNav_Pending_Payroll_MY(QWidget* owner = nullptr);
    ~TfmDayNav_Pending_Payroll_MY() override;

    // Switches the calendar to a kind, keeping the month shown.
    void ShowKind(const TPendingScreenKind& kind);
    void ShowMonth(int year, int month);
    // Opens the current kind's grid of a day.
    TGridFormSet* OpenDay(TDateTime day);
    const TPendingScreenKind& Kind() const { return *FKind; }
    TGridMonthCalendar* Calendar() const { return FCalendar; }

private:
    void Remark();

    const TPendingScreenKind* FKind;
    std::unique_ptr<TDailyFactory_PayrollProcess> FFactory;
    TGridMonthCalendar* FCalendar;
    QComboBox* FMonth;
    QSpinBox* FYear;
    bool FSyncing = false;
};
