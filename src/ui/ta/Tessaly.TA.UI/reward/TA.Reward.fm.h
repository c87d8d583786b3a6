#pragma once
// "Attendance Reward": the pending items a reward run made, for review
// before they are posted as pending allowances. The post date, code,
// description, work unit, rate and amount of a row may be corrected; an
// empty (or zero) rate or amount is the pay item's own ("Use default
// rate", "Use default calculation"). The allowance code chosen goes into
// every row. The run (TAttendanceRewardRun) posts the items only after
// "Save", all in one transaction.

#include <QtWidgets/QDialog>
#include <vector>

#include "DataSnap.Session.h"
#include "DP.Intf.h"
#include "TA.Reward.h"

class QLabel;
class QTableWidget;
class TLookupEdit;

class TfmAttendanceReward : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmAttendanceReward(QWidget* owner = nullptr);

    void SetAllowance(const QString& code);
    QString Allowance() const;
    // The items edited in place (the dialog keeps the array, not a copy).
    void SetPendingItems(std::vector<TPendingItemPtr>& items);
    QTableWidget* Grid() const { return FGrid; }
    TLookupEdit* AllowanceBox() const { return FAllowance; }
    QLabel* CountLabel() const { return FCount; }
    QLabel* SumLabel() const { return FSum; }
    // "Save": the edit in hand posted, then OK.
    void Save();

    enum TColumn { gvTransDate, gvPostDate, gvEmployee, gvName, gvBranch, gvDepartment, gvHRGroup, gvCategory, gvProject, gvJob, gvTask,
        gvPICode, gvDescription, gvWorkUnit, gvTimeInMinute, gvRate, gvAmount, gvElementIndex, ColumnCount };

private:
    void Fill();
    void RowChanged(int row, int column);
    void ShowFooter();
    void ApplyAllowance(const QString& code);
    TLookupEdit* FAllowance;
    QTableWidget* FGrid;
    QLabel* FCount;
    QLabel* FSum;
    std::vector<TPendingItemPtr>* FItems = nullptr;
    bool FFilling = false;
};

// The "Attendance Reward" button of the attendance summary: the run over
// the processor's summaries for its period, refused unless every clock
// status was chosen ("Select all Clock Status to process Attendance
// Reward."); with nothing to reward, a message saying why (nobody listed,
// nobody with a reward chosen, or no allowance earned) and no dialog; else
// the dialog; on Save the posting, told "Pending transactions
// are saved." when anything was posted; the code chosen kept in the
// setting "AttendanceReward"/"AL". Rewards dated in a month whose payroll
// is already closed are offered the next open month; refused there, or
// refused by the posting, the review comes back with its rows.
class TAttendanceRewardRun {
public:
    static void Run(const IDataProcessorPtr& summary, const IDataSnapBrokerPtr& broker, QWidget* owner);
    // Why a run over the summary's employees rewarded nobody (the employee
    // rows follow the summary's, as the summary links them).
    static QString NothingToRewardText(const IMemDataSetPtr& summary, const IMemDataSetPtr& employees, TDateTime from, TDateTime to);
    // The rewards whose post date (the working date when they have none)
    // lies in a month whose month-end run holds their employee: with the
    // clerk's yes, moved to the same day of the first month still open for
    // him; false, nothing moved, when he says no.
    static bool OpenPostDates(const IDataSnapBroker& broker, std::vector<TPendingItemPtr>& items);
    // The allowance code of the setting (empty: the default allowance).
    static QString StoredAllowance();
    static void StoreAllowance(const QString& code);
};
