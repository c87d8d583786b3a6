#pragma once
// The entry to leave: the working year as the tile of "Current Leave", every
// other year with entitlements or leave applications under "Other Leave",
// each tile telling how many days of leave the year holds (of employees the
// company still has). A tile opens the leave window of its year; its menu
// opens the year's batch grid, its entitlement grid or its application
// report; "Leave Inquiry" opens the year's inquiry once one tile is chosen,
// "New Leave Application" asks for an employee and a year. The tiles follow
// the leave saved meanwhile on other screens: the page reads the years
// again when it is shown or its window activated, and every second while it
// is shown, once the applications or entitlements have changed.

#include <QtWidgets/QWidget>
#include <optional>
#include <vector>

#include "Bcd.h"
#include "Grid.GroupArrange.h"

class QLabel;
class TfmOpenLeave;
class TGridFormSet;

// The tiles of the years: outside values bound, never written into the
// statements.
class TLeave_GroupsCreator : public TInterfacedObject, public virtual IGroupsCreator {
public:
    TGroups CreateGroups() override;
    // The days of leave applied in a year by employees the company has.
    static TBcd LeaveDays(int year);
    // The tile's entry of them, named "Leave": "No leave applied", "1 day
    // of leave", "2.5 days of leave".
    static TGroupInfoItem LeaveDaysEntry(const TBcd& days);
};

class ILeave_Controller : public virtual IInterface {
public:
    virtual void OnOpen() = 0;
    virtual void OnShowAll() = 0;
    virtual void OnLeaveEntitle() = 0;
    virtual void OnPrintLeaveApp() = 0;
    virtual void LeaveInquiry() = 0;
};

class TLeave_Controller : public TInterfacedObject, public virtual ILeave_Controller, public virtual IGroupArrangeController {
public:
    explicit TLeave_Controller(TfmOpenLeave* form)
        : FForm(form)
    {
    }

    bool CanEdit(const TGroupItem&) override { return false; }
    void EditItem(const TGroupItem&, const QString&) override {}
    void DeleteItem(const TGroupItem& item) override;
    void SelectedItem(const TGroupSelection& selection) override;
    void OpenItem(const TGroupItem& item) override;
    void GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show) override;

    // The commands on the current tile; those that need one do nothing
    // without it.
    void OnOpen() override;
    void OnShowAll() override;
    void OnLeaveEntitle() override;
    void OnPrintLeaveApp() override;
    void LeaveInquiry() override;

    const TGroupItem* CurrentItem() const { return FHasCurrent ? &FCurrentItem : nullptr; }

    // The document each command opened last (tests look at them).
    QWidget* LastOpened() const { return FLastOpened; }

private:
    int CurrentYear() const;
    void Opened(const QString& id, QWidget* form);
    TfmOpenLeave* FForm;
    TGroupItem FCurrentItem;
    bool FHasCurrent = false;
    QWidget* FLastOpened = nullptr;
};

class TfmOpenLeave : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmOpenLeave(QWidget* owner = nullptr);

    TGroupArrangeView* Tiles() const { return ListView1; }
    QLabel* NewLeaveLink() const { return lbNewLeave; }
    QLabel* InquiryLink() const { return lbInquiry; }
    const std::shared_ptr<TLeave_Controller>& Controller() const { return FController; }
    // Reads the years again.
    void Refresh();
    // Reads them again when leave was saved or entitled since.
    void RefreshIfChanged();

protected:
    bool event(QEvent* e) override;

private:
    std::vector<std::optional<uint64_t>> Changes() const;
    std::vector<std::optional<uint64_t>> FSeen;
    QLabel* lbTitle;
    TGroupArrangeView* ListView1;
    QLabel* lbNewLeave;
    QLabel* lbInquiry;
    std::shared_ptr<TLeave_Controller> FController;
};
