#include "Leave.UI.Fixture.h"

#include "DataSnap.ProcessorRights.h"

void LeaveScreens::SetUpTestSuite()
{
    // The rights that guard the processors the screens run are the
    // program's, registered by the command table's library.
    if (TDataProcessorRights::RightOf(QStringLiteral("Payroll.Payslip.DP")).isEmpty())
        throw std::runtime_error("no report rights");
    SetUpCompany();
    const IBOBindingPtr calendars = TBOBinding::New(TPersistenceClass::Single, TDataSnapBroker::New(Seed->Db, Clerk()), "LV.Calendar.OPF");
    calendars->Load();
    const IBOPtr kl = calendars->Append();
    kl->SetFieldValue("Code", TVariant(QStringLiteral("KL")));
    kl->SetFieldValue("Description", TVariant(QStringLiteral("Kuala Lumpur")));
    calendars->Save();
    Seed->Db->Execute("UPDATE HR_EMP SET Calendar = 'KL'");
}
