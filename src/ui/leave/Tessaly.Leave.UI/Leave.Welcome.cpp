/*
 * Draws the leave start page and opens a report window from each of its four print buttons. A
 * click builds the report's setup and its starting parameters, then passes both to OpenReport,
 * which checks that the needed forms are available. The parameters come from FYear at the moment
 * of the click, so a year set through SetYear applies to later clicks without rebuilding the page.
 */
#include "Leave.Welcome.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Leave.Setup.h"
#include "Payroll.AccessRight.h"
#include "Report.Window.h"
#include "UI.Icons.h"
#include "UI.ResStr.h"

namespace {
IValuePtr LeaveWelcomeDate(TDateTime value)
{
    return TValueDate::New(value);
}
} // namespace

TLeaveWelcome_fm::TLeaveWelcome_fm(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("LeaveWelcome_fm"));
    setWindowTitle(QStringLiteral("Welcome"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FBanner = new QLabel(QStringLiteral("Welcome to Leave"), this);
    FBanner->setObjectName(QStringLiteral("cxLabel1"));
    FBanner->setAlignment(Qt::AlignCenter);
    FBanner->setMinimumHeight(72);
    FBanner->setStyleSheet(QStringLiteral("background: rgb(133, 209, 131); color: white; font-weight: bold; font-size: 27px;"));
    layout->addWidget(FBanner);
    layout->addSpacing(36);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(12);
    // The click handler keeps its own copy of run, since this helper and its arguments are gone
    // once the constructor returns. Report errors pass through Guard, as in the other leave
    // dialogs.
    const auto add = [this, buttons](const char* name, const char* caption, std::function<void()> run) {
        auto* b = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("File.Print")), QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(300, 40);
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 16px;"));
        connect(b, &QPushButton::clicked, this, [run] { TDialogs::Guard(run); });
        buttons->addWidget(b, 0, Qt::AlignHCenter);
    };
    add("actPrintLeaveApplicationReport", "Print Leave Application Report", [this] {
        OpenReport(QString::fromUtf16(ar_Print_Leave_Application_Report), TSetup_LV::NewReport_LeaveApplication(), ApplicationParams());
    });
    add("actPrintAttendance", "Print Attendance Report", [this] {
        OpenReport(QString::fromUtf16(ar_Print_Attendance_Report), TSetup_LV::NewReport_Leave_Attendance(), ApplicationParams());
    });
    add("actPrintLeaveBalanceReport", "Print Leave Balance Report", [this] {
        OpenReport(QString::fromUtf16(ar_Print_Leave_Balance_Report), TSetup_LV::NewReport_Leave_Balance(), BalanceParams());
    });
    add("actPrintYearlyLeaveReport", "Print Yearly Leave Report", [this] {
        OpenReport(QString::fromUtf16(ar_Print_Yearly_Leave_Report), TSetup_LV::NewReport_Leave_Yearly(), YearlyParams());
    });
    layout->addLayout(buttons);
    layout->addStretch(1);
}

void TLeaveWelcome_fm::OpenReport(const QString& id, const IReportSetupPtr& setup, const TCatalog_ValuesPtr& params)
{
    // A setup may leave either form ID empty, and an empty one is skipped. The first named form
    // that is not served ends the call with a message, before a window exists.
    for (const QString& form : { setup->ParamFormID(), setup->DataFormID() })
        if (!form.isEmpty() && !TFormFactoryCatalog::IsServed(form)) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_FormNotInThisBuild, { form }));
            return;
        }
    TReportWindow::NewReportWindow(id, setup, params, nullptr, true);
}

void TLeaveWelcome_fm::SetYear(int year)
{
    FYear = year;
    FBanner->setText(QStringLiteral("%1 Leave").arg(year));
}

TCatalog_ValuesPtr TLeaveWelcome_fm::ApplicationParams() const
{
    auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("DateFrom"), LeaveWelcomeDate(TDateTime::EncodeDate(FYear, 1, 1)));
    // The range ends at the last millisecond of the year, so an entry timed 15:00 on 31 December
    // still falls inside. For 2024 it runs from 1 January 00:00 to 31 December 23:59:59.999.
    params->Add(QStringLiteral("DateTo"), LeaveWelcomeDate(TDateTime::EncodeDateTime(FYear, 12, 31, 23, 59, 59, 999)));
    return params;
}

TCatalog_ValuesPtr TLeaveWelcome_fm::BalanceParams() const
{
    auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("Year"), TValueInteger::New(FYear));
    return params;
}

TCatalog_ValuesPtr TLeaveWelcome_fm::YearlyParams() const
{
    auto params = BalanceParams();
    QString type;
    // The type is read from the server at each click, from the record the loaded set stands on.
    // With no broker, no binding or no filled result it stays empty, and the report opens with an
    // empty LeaveType.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        if (const IBOBindingPtr types = TBOBinding::New(TPersistenceClass::Default, broker, QStringLiteral("LV.LeaveType.OPF")))
            if (const IBOPtr bo = types->Load(); bo && bo->IsFilled())
                type = bo->GetFieldValue(QStringLiteral("Code")).AsString();
    params->Add(QStringLiteral("LeaveType"), TValueString::New(type));
    return params;
}

void TLeaveWelcome_fm::paintEvent(QPaintEvent* event)
{
    // The gradient runs corner to corner of the current rectangle, so it follows a resize. Child
    // widgets are painted after their parent and therefore appear on top of it.
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(246, 244, 244));
    g.setColorAt(1, QColor(84, 246, 56));
    p.fillRect(rect(), g);
    QWidget::paintEvent(event);
}
