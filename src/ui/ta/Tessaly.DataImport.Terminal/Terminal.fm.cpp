/*
 * Shows a column of buttons, each opening a new window for entering one kind of pending pay or
 * leave. A derived form passes its caption and its list of buttons, and may override LeavePrint. A
 * click goes to Open, which picks the setup for the button, opens the form set and shows it as a
 * document.
 */
#include "Terminal.fm.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Leave.Setup.h"
#include "Payroll.Setup.FormSets.h"
#include "UI.Icons.h"
#include "Values.h"

TfmAttendanceTerminal::TfmAttendanceTerminal(const QString& caption, std::vector<TTerminalButton> buttons, QWidget* owner)
    : QWidget(owner)
    , FButtons(std::move(buttons))
{
    setWindowTitle(caption);
    setObjectName(QStringLiteral("TfmAttendanceTerminal"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    // The order of the list is the order on screen.
    for (TTerminalButton b : FButtons) {
        auto* button = new QPushButton(TUIIcons::ThemeIcon(b == TTerminalButton::LeaveApplication ? QStringLiteral("HomeScreen.Dashboard.Leave")
                                                                                               : QStringLiteral("PR.Payroll.Pending")),
            CaptionOf(b), this);
        button->setObjectName(ObjectNameOf(b));
        button->setMinimumSize(180, 25);
        layout->addWidget(button);
        // The button kind is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, b] {
            try {
                Open(b);
            } catch (const std::exception& e) {
                TDialogs::ShowException(e);
            }
        });
    }
    layout->addStretch();
    // The height grows with the list: four buttons give 40 + 33 * 4 = 172.
    resize(390, 40 + 33 * int(FButtons.size()));
}

// Both ends of the range are the last instant of the year 9999, a range no ordinary document date
// falls into.
TGridFormSet::TFilter TfmAttendanceTerminal::GetParams()
{
    const TDateTime largest = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    return { { QStringLiteral("DateFrom"), TValueDate::New(largest) }, { QStringLiteral("DateTo"), TValueDate::New(largest) } };
}

TGridFormSetSetup TfmAttendanceTerminal::SetupOf(TTerminalButton button)
{
    switch (button) {
    case TTerminalButton::PendingWages: return TSetup_Trans::NewPendingWages();
    case TTerminalButton::PendingAllowance: return TSetup_Trans::NewPendingAllowance();
    case TTerminalButton::PendingOvertime: return TSetup_Trans::NewPendingOvertime();
    case TTerminalButton::PendingDeduction: return TSetup_Trans::NewPendingDeduction();
    case TTerminalButton::PendingUnpaidLeave: return TSetup_Trans::NewPendingUnpaidLeave();
    case TTerminalButton::LeaveApplication: return TSetup_LV::NewLeaveAppBatch();
    }
    // Reached only by a value outside the cases above.
    return {};
}

// The table is indexed by the enum's value, so it must keep the enum's order and gain an entry
// with each new button.
QString TfmAttendanceTerminal::CaptionOf(TTerminalButton button)
{
    static const char* const captions[] = { "Pending Wages", "Pending Allowance", "Pending Overtime", "Pending Deduction", "Pending Unpaid Leave",
        "Leave Application" };
    return QString::fromLatin1(captions[int(button)]);
}

// Derived from the caption: "Pending Unpaid Leave" gives btnPendingUnpaidLeave. Rewording a
// caption therefore changes the object name and the document key built in Open.
QString TfmAttendanceTerminal::ObjectNameOf(TTerminalButton button)
{
    return QStringLiteral("btn") + CaptionOf(button).remove(u' ');
}

// FOpened rises with every window this form opens, whichever button was pressed, so keys do not
// repeat: ANVIZ.btnPendingWages.1, then ANVIZ.btnLeaveApplication.2.
TGridFormSet* TfmAttendanceTerminal::Open(TTerminalButton button)
{
    auto* set = new TGridFormSet(SetupOf(button), FBroker ? FBroker : TAppSession::Broker());
    if (button == TTerminalButton::LeaveApplication) {
        // Called at the click and not in the constructor, so a derived form's override takes
        // effect.
        const TLeavePrint print = LeavePrint();
        set->SetPrintValues(print.Values, print.WithDates);
    }
    try {
        set->Open(GetParams());
    } catch (...) {
        // The set has no owner until it is shown, so a failed opening must delete it here.
        delete set;
        throw;
    }
    // Each press a window of its own.
    TAppDocuments::Show(QStringLiteral("%1.%2.%3").arg(windowTitle(), ObjectNameOf(button)).arg(++FOpened), set);
    return set;
}

// The default for leave applications: sorted by employee, without dates.
TfmAttendanceTerminal::TLeavePrint TfmAttendanceTerminal::LeavePrint() const
{
    return { { { QStringLiteral("SortBy"), TValueString::New(QStringLiteral("Employee")) } }, false };
}
