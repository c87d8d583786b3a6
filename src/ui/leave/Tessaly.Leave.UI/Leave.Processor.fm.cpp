/*
 * Runs the entitlement computation for a chosen year and shows the result as that year's grid. A
 * click on the button asks first if the year was processed before, then runs the processor, opens
 * the grid from inside the run where it can, and hands it to LeaveShowEntitlementGrid. That
 * function remembers the grid shown for each year and closes the old one before showing the new.
 * The processor works on the session's broker and refuses to start without an open company.
 */
#include "Leave.Processor.fm.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Leave.Entitlement.DB.h"
#include "Leave.Setup.h"
#include "Report.FormSet.Screens.h"
#include "UI.Icons.h"
#include "Values.h"

// The table lives as long as the program and is shared by all callers. It holds guarded pointers,
// so a grid the user has closed and destroyed reads as null and is not touched again. The old grid
// is closed before the new one is shown, because both go by the same document id.
QWidget* LeaveShowEntitlementGrid(int year, QWidget* grid)
{
    static QHash<int, QPointer<QWidget>> shown;
    if (QWidget* before = shown.value(year); before && before != grid) {
        // Its document window goes with it, wherever it stands.
        if (auto* window = qobject_cast<QMdiSubWindow*>(before->parentWidget()))
            window->close();
        else
            before->close();
    }
    QWidget* now = TAppDocuments::Show(QStringLiteral("Leave.Entitle.Form.%1").arg(year), grid);
    shown.insert(year, now);
    return now;
}

TfmLeaveProcessor::TfmLeaveProcessor(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmLeaveProcessor"));
    setWindowTitle(QStringLiteral("Leave Entitlement Processor"));
    // Without this a child widget does not paint its own background and the white set below would
    // not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral(" Leave Entitlement "), this);
    box->setObjectName(QStringLiteral("gbPosting"));
    // The bold of the title reaches the widgets inside the box, which is why each of them sets its
    // weight back to normal.
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    auto* grid = new QGridLayout(box);
    auto* note = new QLabel(QStringLiteral("Computes every employee's entitled and brought-forward leave days of the year, "
                                           "then opens the year's entitlement grid."),
        box);
    note->setObjectName(QStringLiteral("lbNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("font-weight: normal;"));
    auto* label = new QLabel(QStringLiteral("Year:"), box);
    label->setStyleSheet(QStringLiteral("font-weight: normal;"));
    edYear = new QSpinBox(box);
    edYear->setObjectName(QStringLiteral("edYear"));
    // The range comes before the value: a new spin box ends at 99 and would cut the working year
    // down to that.
    edYear->setRange(1900, 9999);
    edYear->setStyleSheet(QStringLiteral("font-weight: normal;"));
    edYear->setFixedWidth(edYear->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 48);
    edYear->setValue(TAppSession::WorkingDate().Year());
    grid->addWidget(note, 0, 0, 1, 3);
    grid->addWidget(label, 1, 0);
    grid->addWidget(edYear, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    layout->addWidget(box, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnProcess = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("PR.PAYROLL.NEW")), QStringLiteral("Process"), this);
    btnProcess->setObjectName(QStringLiteral("btnProcess"));
    btnProcess->setCursor(Qt::PointingHandCursor);
    btnProcess->setMinimumWidth(110);
    buttons->addWidget(btnProcess);
    layout->addLayout(buttons);
    setFocusProxy(edYear);
    connect(btnProcess, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { btnProcessClick(); }); });
}

void TfmLeaveProcessor::btnProcessClick()
{
    // Cleared first, so that Opened() answers nothing after a run that was cancelled or failed,
    // and not the grid of the run before.
    FOpened = nullptr;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const int year = edYear->value();
    bool process = true;
    if (TLVEntitlementProcessor_DB::Processed(broker, year)) {
        const int choice = TDialogs::Current()->Choose(QStringLiteral("Leave Entitlement"),
            QStringLiteral("Selected year %1 has been processed. Please select an option.").arg(year),
            { QStringLiteral("Open"), QStringLiteral("Overwrite") });
        // The answer is the button's index: 0 opens the year as it stands, 1 processes it again,
        // and a negative one means the question was closed.
        if (choice < 0)
            return;
        process = choice == 1;
    }
    // Set only after the question, so the user does not answer under a wait cursor; the guard puts
    // the cursor back on a throw too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    TGridFormSetSetup setup = TSetup_LV::NewLeaveEntitle();
    setup.Caption = QStringLiteral("%1 - %2").arg(setup.Caption).arg(year);
    std::unique_ptr<TGridFormSet> set;
    // The grid is stored in set before it is opened. If Open() throws, set holds a grid without
    // its rows, so the catch below has to drop it for the check after the run to work.
    const auto openGrid = [&] {
        set = std::make_unique<TGridFormSet>(setup, broker);
        set->Open({ { QStringLiteral("Year"), TValueInteger::New(year) } });
    };
    // The grid reads the year's new rows inside the run, on its connection,
    // before the run commits: it has them at once, where a read after the
    // commit first sweeps away every row the run replaced. A run that fails
    // after takes the grid with it; a grid that cannot open there is opened
    // again once the run has committed, and tells its own error.
    if (process)
        TLVEntitlementProcessor_DB::Process(broker, TLVEntitlementProcessor(year, {}, true), [&] {
            try {
                openGrid();
            } catch (...) {
                set.reset();
            }
        });
    // Reached without a grid in two cases: the user chose to open the year as it stands, or the
    // grid could not open inside the run. An error here goes to the caller.
    if (!set)
        openGrid();
    // Ownership passes from the pointer to the document shown.
    FOpened = LeaveShowEntitlementGrid(year, set.release());
}
