#include "Cloud.Menu.AccessRight.h"

#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Menu.XML.h"

TAccessRight_Cloud_Controller::TAccessRight_Cloud_Controller(TSessionFn session)
    : FSession(session ? std::move(session) : TSessionFn(&TAppSession::Current))
{
}

void TAccessRight_Cloud_Controller::VisitMenubar(IXMLMenubarType& bar)
{
    const auto session = FSession();
    if (session) {
        const TAccessRight rights(session);
        for (const char16_t* id : { ar_Manage_Cloud_LeaveApp, ar_Manage_Cloud_PendingClaim, ar_Manage_Cloud_Payroll, ar_Manage_Cloud_TimeAttendance })
            if (rights.HasRight(QString::fromUtf16(id)))
                return;
    }
    TXMLMenuItem_Delete({ kSyncCloudCommandID }).VisitMenubar(bar);
}

namespace {

IXMLMenubarVisitorPtr& CloudMenuExecutor()
{
    static IXMLMenubarVisitorPtr executor;
    return executor;
}

const TRegistrationUnit kCloudMenuAccessRightUnit(
    [] {
        TESSALY_ASSERT(!CloudMenuExecutor(), "The cloud menu check is registered once");
        CloudMenuExecutor() = std::make_shared<TAccessRight_Cloud_Controller>();
        TMainMenuController::RegisterExecutor(kPayrollMainMenuName, CloudMenuExecutor());
    },
    [] {
        TESSALY_ASSERT(CloudMenuExecutor() != nullptr, "The cloud menu check is registered");
        TMainMenuController::UnRegisterExecutor(CloudMenuExecutor());
        CloudMenuExecutor().reset();
    });

} // namespace
