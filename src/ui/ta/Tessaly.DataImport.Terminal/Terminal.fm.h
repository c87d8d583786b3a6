#pragma once
// The forms of the attendance-terminal products: a few buttons, each
// opening as a document the pending pay items of one kind, or the batch
// leave applications, into which that product's results are entered. The
// documents are opened with "DateFrom" and "DateTo" at the largest date, so
// they start with no records and take only what is entered. The family's
// base; each product is one small class naming its caption and buttons.

#include <QtWidgets/QWidget>
#include <vector>

#include "Report.FormSet.Screens.h"

enum class TTerminalButton { PendingWages, PendingAllowance, PendingOvertime, PendingDeduction, PendingUnpaidLeave, LeaveApplication };

class TfmAttendanceTerminal : public QWidget {
    Q_OBJECT
public:
    TfmAttendanceTerminal(const QString& caption, std::vector<TTerminalButton> buttons, QWidget* owner = nullptr);

    // Both dates at the largest date-time.
    static TGridFormSet::TFilter GetParams();
    static TGridFormSetSetup SetupOf(TTerminalButton button);
    static QString CaptionOf(TTerminalButton button);
    static QString ObjectNameOf(TTerminalButton button);

    // Opens the button's document as a window of its own; answers it.
    TGridFormSet* Open(TTerminalButton button);

    // What the leave applications' print hands its processor beside the
    // rows: most products sort them by employee and leave the dates out.
    struct TLeavePrint {
        TGridFormSet::TFilter Values;
        bool WithDates = false;
    };
    virtual TLeavePrint LeavePrint() const;
    const std::vector<TTerminalButton>& Buttons() const { return FButtons; }
    // The broker the documents read through (the open company's by default).
    void SetBroker(IDataSnapBrokerPtr broker) { FBroker = std::move(broker); }

private:
    std::vector<TTerminalButton> FButtons;
    IDataSnapBrokerPtr FBroker;
    int FOpened = 0;
};
