/*
 * Lays out one page whose buttons come from a list of action constants, with each derived class
 * picking the constants its kind of run needs. The owner must set the key, pay month and pay year
 * before a button is pressed, since Run reads them only at that moment. A click goes through a
 * guarded call to Run, which packs either the key or the year and month into a parameter catalog.
 * From there the action opens a report window through its setup, or the payment summary as a
 * document of the program.
 */
#include "PaySheet.Index.MY.fm.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "MVP.Services.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ClosedMonth.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"
#include "UI.Icons.h"
#include "Values.h"

namespace {

// An action's caption is the button's text, the name ParamsOf finds it by and the source of the
// report window's title, so two actions on one page must not share one. The second value must
// match a name in IndexReportSetup; a null there sends Run down the payment summary path instead.
const TPaySheetIndexAction kIndexPaySlip { "Print Pay Slip", "PaySlip", ar_Print_Pay_Slip };
const TPaySheetIndexAction kIndexSummary { "Print Payroll Summary", "Summary", ar_Print_Payroll_Summary };
const TPaySheetIndexAction kIndexPayment { "Print Payment Summary", nullptr, nullptr };
const TPaySheetIndexAction kIndexBorangA { "Print EPF Borang A", "BorangA", ar_Print_EPF_Borang_A };
const TPaySheetIndexAction kIndexBorang8A { "Print SOCSO Borang 8A", "Borang8A", ar_Print_SOCSO_Borang_8A };
const TPaySheetIndexAction kIndexCP39 { "Print Income Tax CP39", "CP39", ar_Print_Income_Tax_CP_39 };
const TPaySheetIndexAction kIndexEA { "Print Income Tax EA Form", "EA", ar_Print_Income_Tax_EA_Form };
const TPaySheetIndexAction kIndexYearly { "Print Yearly Report", "Yearly", ar_Print_Yearly_Payroll_Report };
const TPaySheetIndexAction kIndexYearlyIndividual { "Print Yearly Individual Report", "YearlyIndividual", ar_Print_Yearly_Individual_Report };
const TPaySheetIndexAction kIndexLampiran1 { "Print EIS Lampiran 1", "Lampiran1", ar_Print_EIS_Lampiran1 };
// The trailing true sets ByMonth, so this report and the next one are opened with Year and Month
// and ignore the run's key.
const TPaySheetIndexAction kIndexHRDF { "Print HRDF", "HRDF", ar_Print_HRDF, true };
const TPaySheetIndexAction kIndexSOCSOEIS { "Print SOCSO + EIS Contribution", "SOCSOEIS", ar_Print_SOCSO_EIS_Contrib, true };

IReportSetupPtr IndexReportSetup(const QString& report)
{
    // The table holds function pointers, not setups, so only the setup of the matching name is
    // created. A new action with a report name needs a row here as well.
    const std::pair<const char*, IReportSetupPtr (*)()> setups[] = {
        { "PaySlip", &TSetup_Payroll::NewReport_Payroll_PaySlip },
        { "Summary", &TSetup_Payroll::NewReport_Payroll_Summary },
        { "BorangA", &TSetup_Payroll::NewReport_EPF_BorangA },
        { "Borang8A", &TSetup_Payroll::NewReport_SOCSO_Borang8A },
        { "CP39", &TSetup_Payroll::NewReport_Tax_BorangCP39 },
        { "EA", &TSetup_Payroll::NewReport_Tax_BorangEA },
        { "Yearly", &TSetup_Payroll::NewReport_Payroll_Yearly },
        { "YearlyIndividual", &TSetup_Payroll::NewReport_Payroll_Yearly_Individual },
        { "Lampiran1", &TSetup_Payroll::NewReport_EIS_Lampiran1 },
        { "HRDF", &TSetup_Payroll::NewReport_HRDF },
        { "SOCSOEIS", &TSetup_Payroll::NewReport_SOCSO_EIS_Contrib },
    };
    for (const auto& [name, make] : setups)
        if (report == QLatin1String(name))
            return make();
    // An unknown name gives a null setup, which Run hands on to the report window unchecked.
    return nullptr;
}

QString IndexAlreadySet(const char* property)
{
    return QStringLiteral("The welcome page's %1 is given once").arg(QLatin1String(property));
}

} // namespace

// The constructor is protected: a page is made through a derived class, which passes its buttons
// in the order they appear from top to bottom. FActions keeps the list for ParamsOf, while each
// button carries its own copy of its action.
TPaySheet_Index_MY_fm::TPaySheet_Index_MY_fm(QWidget* owner, std::vector<TPaySheetIndexAction> actions)
    : QWidget(owner)
    , FActions(std::move(actions))
{
    setWindowTitle(QStringLiteral("Welcome"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 32, 40, 32);
    layout->setSpacing(10);
    FTitle = new QLabel(QStringLiteral("Welcome to Payroll"), this);
    FTitle->setObjectName(QStringLiteral("lbTitle"));
    FTitle->setAlignment(Qt::AlignCenter);
    QFont big = FTitle->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    FTitle->setFont(big);
    layout->addWidget(FTitle);
    layout->addSpacing(16);
    for (const auto& action : FActions) {
        auto* button = new QPushButton(QLatin1String(action.Caption), this);
        // The object name comes from the report name, so "PaySlip" gives btnPaySlip; the payment
        // summary has no report name and becomes btnPaymentSummary.
        button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(action.Report ? action.Report : "PaymentSummary"));
        button->setIcon(TUIIcons::ThemeIcon(QStringLiteral("File.Print")));
        button->setMinimumSize(300, 34);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The action is captured by value because the loop variable is a reference that ends with
        // the loop. Guard wraps the whole run, so the errors thrown by PayrollCaption pass through
        // it rather than straight into Qt's event loop.
        connect(button, &QPushButton::clicked, this, [this, action] { TDialogs::Guard([&] { Run(action); }); });
        layout->addWidget(button, 0, Qt::AlignHCenter);
        FButtons.push_back(button);
    }
    layout->addStretch(1);
}

// Loads the run afresh on each call, through a binding whose key parameter must be set before
// Load. A missing binding and a key without a run are thrown as separate user errors.
QString TPaySheet_Index_MY_fm::PayrollCaption(qint64 key)
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Process.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("Binding Payroll.Process.OPF not found"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(int64_t(key)));
    const IBOPtr run = binding->Load();
    // Exactly one record is accepted. The null test comes first because the later tests use the
    // object.
    if (!run || !run->IsFilled() || IntfCast<IDataStoreController>(run)->RecordCount() != 1)
        throw EUserError(QStringLiteral("No payroll of key %1").arg(key));
    // A description of "Month End" with month 1 and year 2024 gives "Month End - Jan 2024".
    return QStringLiteral("%1 - %2 %3")
        .arg(run->GetFieldValue(QStringLiteral("Description1")).AsString(),
            TPayrollClosedMonth::ShortMonthName(run->GetFieldValue(QStringLiteral("PayMonth")).AsInteger()))
        .arg(run->GetFieldValue(QStringLiteral("PayYear")).AsInteger());
}

void TPaySheet_Index_MY_fm::SetPayrollKey(qint64 key)
{
    if (FPayrollKey != 0)
        throw EUserError(IndexAlreadySet("PayrollKey"));
    // The caption is loaded before the key is stored: when the key belongs to no run this throws,
    // FPayrollKey stays 0 and another key can still be given.
    FTitle->setText(PayrollCaption(key));
    FPayrollKey = key;
}

void TPaySheet_Index_MY_fm::SetPayrollMonth(int month)
{
    // Zero stands for not given yet, so the refusal starts with the first value other than 0. The
    // year works the same way.
    if (FPayrollMonth != 0)
        throw EUserError(IndexAlreadySet("PayrollMonth"));
    FPayrollMonth = month;
}

void TPaySheet_Index_MY_fm::SetPayrollYear(int year)
{
    if (FPayrollYear != 0)
        throw EUserError(IndexAlreadySet("PayrollYear"));
    FPayrollYear = year;
}

QString TPaySheet_Index_MY_fm::Title() const { return FTitle->text(); }

QStringList TPaySheet_Index_MY_fm::Buttons() const
{
    QStringList captions;
    for (const auto* b : FButtons)
        captions << b->text();
    return captions;
}

// Mirrors the choice Run makes from ByMonth and must change along with it. A caption that is not
// on this page gives an empty list.
QStringList TPaySheet_Index_MY_fm::ParamsOf(const QString& caption) const
{
    for (const auto& a : FActions)
        if (caption == QLatin1String(a.Caption))
            return a.ByMonth ? QStringList { "Year", "Month" } : QStringList { "PRKey" };
    return {};
}

void TPaySheet_Index_MY_fm::Run(const TPaySheetIndexAction& action)
{
    const auto params = TCatalog_Values::New();
    if (action.ByMonth) {
        params->Add(QStringLiteral("Year"), TValueInteger::New(FPayrollYear));
        params->Add(QStringLiteral("Month"), TValueInteger::New(FPayrollMonth));
    } else {
        params->Add(QStringLiteral("PRKey"), TValueInt64::New(FPayrollKey));
    }
    // The payment summary is a form from the factory rather than a report, so it leaves here
    // before anything reads the report's GUID or setup.
    if (!action.Report) {
        QWidget* form = TFormFactoryCatalog::New(QStringLiteral("Payment.Summary.PF"), nullptr);
        if (!form) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("No package of this build serves Payment.Summary.PF"));
            return;
        }
        form->setWindowTitle(QStringLiteral("Payment Summary - %1").arg(PayrollCaption(FPayrollKey)));
        // Only a form that implements the interface takes the opening parameters; another is shown
        // without them.
        if (auto* opening = dynamic_cast<IReportOpeningValues*>(form))
            opening->VisitCatalogIntf(params);
        // A document of the program's window, as the open-payroll list
        // opens the same run's summary: never a small window of its own.
        TAppDocuments::Show(QStringLiteral("Payment.Summary.PF.%1").arg(FPayrollKey), form);
        return;
    }
    // Named by its button, as the menu names the same report's window.
    QString caption = QLatin1String(action.Caption);
    // Drops the six characters of "Print ", so "Print Yearly Report" opens a window titled "Yearly
    // Report".
    if (caption.startsWith(QLatin1String("Print ")))
        caption.remove(0, 6);
    // The caption is only a fallback: a title the window already has is kept, and a null window is
    // skipped.
    if (TReportWindow* window = TReportWindow::NewReportWindow(QString::fromUtf16(action.Guid), IndexReportSetup(QLatin1String(action.Report)), params);
        window && window->windowTitle().isEmpty())
        window->setWindowTitle(caption);
}

void TPaySheet_Index_MY_fm::paintEvent(QPaintEvent* event)
{
    // The gradient is painted before the base class's turn and runs from corner to corner of the
    // whole page, not of the exposed part, so partial repaints line up.
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor(84, 246, 56));
    gradient.setColorAt(1, QColor(246, 244, 244));
    painter.fillRect(rect(), gradient);
    QWidget::paintEvent(event);
}

void TPaySheet_Index_MY_fm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The gradient's end points move with the size, so the whole page has to be repainted and not
    // just the strip a resize uncovers.
    update();
}

// These three actions all work from the run's key; the reports that need the pay year and month
// appear only on the month-end and year-end pages.
TPaySheet_Index_Frequency_MY_fm::TPaySheet_Index_Frequency_MY_fm(QWidget* owner)
    : TPaySheet_Index_MY_fm(owner, { kIndexPaySlip, kIndexSummary, kIndexPayment })
{
    setObjectName(QStringLiteral("PaySheet_Index_Frequency_MY_fm"));
}

TPaySheet_Index_MonthEnd_MY_fm::TPaySheet_Index_MonthEnd_MY_fm(QWidget* owner)
    : TPaySheet_Index_MY_fm(owner,
          { kIndexPaySlip, kIndexSummary, kIndexPayment, kIndexBorangA, kIndexBorang8A, kIndexCP39, kIndexLampiran1, kIndexHRDF, kIndexSOCSOEIS })
{
    setObjectName(QStringLiteral("PaySheet_Index_MonthEnd_MY_fm"));
}

// Has the month-end page's buttons, with the EA form and the two yearly reports placed between
// CP39 and Lampiran 1.
TPaySheet_Index_YearEnd_MY_fm::TPaySheet_Index_YearEnd_MY_fm(QWidget* owner)
    : TPaySheet_Index_MY_fm(owner, { kIndexPaySlip, kIndexSummary, kIndexPayment, kIndexBorangA, kIndexBorang8A, kIndexCP39, kIndexEA, kIndexYearly,
                                       kIndexYearlyIndividual, kIndexLampiran1, kIndexHRDF, kIndexSOCSOEIS })
{
    setObjectName(QStringLiteral("PaySheet_Index_YearEnd_MY_fm"));
}
