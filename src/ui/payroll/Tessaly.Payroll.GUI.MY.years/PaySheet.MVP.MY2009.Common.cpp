#include "PaySheet.MVP.MY2009.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Dock.Site.h"
#include "Errors.h"
#include "Payroll.DSFactory.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.EPF.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "UI.ResStr.h"

namespace {
IPCBWorksheetFormsPtr& PrintPCBWorksheetForms()
{
    static IPCBWorksheetFormsPtr forms;
    return forms;
}

// The sheet fills its payroll with the items of its rows when it goes into
// an edit, and again when an edit is cancelled; a sheet that is only looked
// at has none yet. An edit begun and cancelled at once changes nothing.
void PrintPCBFillPayroll(const IBOPtr& bo)
{
    const IDataStoreControllerPtr cursor = IntfCast<IDataStoreController>(bo);
    if (cursor->IsEditing() || cursor->IsInserting())
        return;
    cursor->Edit();
    cursor->Cancel();
}

IMY_Payroll_2009Ptr PrintPCBPayroll(const IBOPtr& bo)
{
    return IntfCast<IMY_Payroll_2009>(IntfCast<IBO_PS>(bo)->GetPayroll());
}
} // namespace

IPCBWorksheetFormsPtr TPCBWorksheetForms::Current()
{
    return PrintPCBWorksheetForms();
}

void TPCBWorksheetForms::SetCurrent(const IPCBWorksheetFormsPtr& forms)
{
    PrintPCBWorksheetForms() = forms;
}

TCommand_Print_PCB::TCommand_Print_PCB(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite)
    : TMVPCommand(id, QString(), true)
    , FBO(bo)
    , FDockSite(dockSite)
{
}

IBOPtr TCommand_Print_PCB::Sheet() const
{
    return FBO ? FBO : Supports<IBO>(GetSelection());
}

bool TCommand_Print_PCB::DoPrint(const IBOPtr&)
{
    return false;
}

void TCommand_Print_PCB::DoExecute()
{
    const IBOPtr bo = Sheet();
    const IBO_PS_2009BasePtr sheet = IntfCast<IBO_PS_2009Base>(bo);
    PrintPCBFillPayroll(bo);
    const IMY_Payroll_2009Ptr payroll = PrintPCBPayroll(bo);
    const IMY_PayrollAttributePtr attributes = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    const IPayrollFrequencyItemPtr frequency = payroll->GetFrequency();

    // The print shows what the rules of the pay year make of the sheet now,
    // which may differ from what was stored.
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(frequency->GetPayrollYear());
    // What each item contributes to comes from the year's rules, and the PCB
    // is computed on the EPF the sheet stands at (as the sheet's own
    // recalculation does when the EPF was typed over).
    payroll->Accept(factory->NewPayrollContributionRules());
    payroll->GetEPF_Employee_Normal()->SetValue(bo->GetFieldValue(QStringLiteral("EW")).AsCurrency());
    payroll->GetEPF_Employee_Additional()->SetValue(bo->GetFieldValue(QStringLiteral("EA")).AsCurrency());
    payroll->Accept(factory->NewPayrollCalculator_Zakat());
    payroll->Accept(factory->NewPayrollCalculator_PCB(attributes->GetSTD2009(), attributes->GetTaxResident(), frequency->GetIsMonthEnd(), false));

    if (DoPrint(bo))
        return;

    if (payroll->GetPCB_Normal()->GetValue() != sheet->GetPCB() || payroll->GetPCB_Additional()->GetValue() != sheet->GetPCB_Additional()) {
        if (TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_ExpectedPCBNotEqualsToActualPCB), qb_Yes | qb_No) != qb_Yes)
            return;
    }
    ShowWorksheets(bo, attributes->GetSTD2009(), payroll->GetSTDInfo());
}

void TCommand_Print_PCB::ShowWorksheets(const IBOPtr& bo, TSTD2009 method, const IXMLStdTypePtr& info)
{
    DockSTDForm(bo, method, info);
}

void TCommand_Print_PCB::DockSTDForm(const IBOPtr& bo, TSTD2009 method, const IXMLStdTypePtr& info)
{
    // A method that computes no worksheet leaves none to show.
    if (!info)
        throw EUserError(FormatResString(rc_STDMethodIsNotSupported, { int(method) }));
    const IBO_PSPtr sheet = IntfCast<IBO_PS>(bo);
    info->Set_Code(sheet->GetEmployee());
    info->Set_Name(sheet->GetName());
    const QString title = QStringLiteral("STD %1").arg(info->Get_Stdyear());
    const IPCBWorksheetFormsPtr forms = TPCBWorksheetForms::Current();
    if (!forms)
        throw EUserError(FormatResString(rc_FormNotInThisBuild, { QStringLiteral("The PCB worksheet") }));
    QWidget* form = forms->NewSTDForm(title, method, info, 0);
    // A package without the method's worksheet shows none.
    if (!form)
        return;
    // Worksheets go without an ID: each print adds a page.
    FDockSite->DockForm(QString(), form, title);
}

void TCommand_Print_PCB_2012::ShowWorksheets(const IBOPtr& bo, TSTD2009 method, const IXMLStdTypePtr& info)
{
    DockSTDForm(bo, method, info);
    const IMY_Payroll_2009Ptr payroll = PrintPCBPayroll(bo);
    const IPayrollFrequencyItemPtr frequency = payroll->GetFrequency();
    const IPayrollItemsPtr items = payroll->GetPayrollItems();
    IDSFactoryPtr dsFactory;
    for (int i = 0; i < items->Count(); ++i) {
        const IPayrollItemPtr item = items->GetItem(i);
        const IPI_Remuneration_InfoPtr remuneration = Supports<IPI_Remuneration_Info>(item);
        if (!remuneration || remuneration->GetPayYear() <= 2008 || frequency->GetPayrollYear() <= remuneration->GetPayYear()
            || !remuneration->GetArrear())
            continue;
        if (!dsFactory) {
            const IDataSnapBrokerPtr broker = TAppSession::Broker();
            if (!broker)
                throw EUserError(QStringLiteral("No company is open"));
            dsFactory = PayrollDSFactoryOf(*broker);
        }
        const int payYear = remuneration->GetPayYear();
        const IMY_Payroll_2009Ptr past = NewPayrollProcessorFactory_MY(payYear)->NewPayroll_PCB_PastYear(dsFactory,
            IntfCast<IBO_PS>(bo)->GetEmployee(), payYear, frequency->GetPayrollYear(), frequency->GetPayrollMonth(), frequency->GetProcessDate(),
            { item });
        DockSTDForm(bo, IntfCast<IMY_PayrollAttribute>(past->GetPayrollAttr())->GetSTD2009(), past->GetSTDInfo());
    }
}

TWebPCBCalculator::TWebPCBCalculator(const IBrowserHostPtr& host, QString url)
    : FHost(host)
    , FURL(std::move(url))
{
}

void TWebPCBCalculator::Attach(const IBrowserHostPtr& host, const QString& url)
{
    const std::shared_ptr<TWebPCBCalculator> self(new TWebPCBCalculator(host, url));
    host->SetNavigationCompleted([self](bool, int) { self->OnNavigationCompleted(); });
}

void TWebPCBCalculator::OnNavigationCompleted()
{
    // Only the first completed navigation counts, whatever its outcome; the
    // one to the calculation address must not start the steps again.
    if (!FBool)
        return;
    const IBrowserHostPtr host = FHost.lock();
    if (!host)
        return;
    FBool = false;
    host->RunScript(QStringLiteral("document.URL"), [self = shared_from_this()](int, const QString&) { self->OnGetScriptResult_URL(); });
}

void TWebPCBCalculator::OnGetScriptResult_URL()
{
    const IBrowserHostPtr host = FHost.lock();
    if (!host)
        return;
    host->RunScript(QStringLiteral("document.body.innerHTML.match(/csrf=\\w+/)"),
        [self = shared_from_this()](int, const QString& resultJson) { self->OnGetScriptResult_CSRF(resultJson); });
}

void TWebPCBCalculator::OnGetScriptResult_CSRF(const QString& resultJson)
{
    const QString token = TokenOf(resultJson);
    if (token.isEmpty())
        return;
    if (const IBrowserHostPtr host = FHost.lock())
        host->Navigate(QUrl::fromEncoded(QStringLiteral("%1&%2").arg(FURL, token).toUtf8(), QUrl::StrictMode));
}

QString TWebPCBCalculator::TokenOf(const QString& resultJson)
{
    // The page is the calculator's, but what it hands back is still outside
    // input: only a token of the expected shape joins the address.
    if (resultJson == QLatin1String("null"))
        return QString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(resultJson.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().isEmpty() || !document.array().at(0).isString())
        return QString();
    const QString text = document.array().at(0).toString();
    static const QRegularExpression shape(QStringLiteral("\\Acsrf=[A-Za-z0-9_]+\\z"));
    return shape.match(text).hasMatch() ? text : QString();
}
