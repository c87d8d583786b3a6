#include "Payroll.DataImport.Frame.h"

#include "App.Session.h"
#include "BO.Binding.h"
#include "DB.Firebird.h"
#include "Dialog.Service.h"
#include "Payroll.ResStr.Menu.h"
#include "Report.Dialogs.h"

QString MigrationText(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace())
        --n;
    return text.left(n);
}

namespace {

IDataSnapBrokerPtr MigrationOwnBroker()
{
    const IDataSnapBrokerPtr app = TAppSession::Broker();
    if (!app)
        throw EUserError(QStringLiteral("No company is open."));
    return TDataSnapBroker::New(TFBDatabase::Open(TDBConnectionParams::FromSettings(app->GetConnection()->DatabaseName())), app->GetSession());
}

} // namespace

bool TDataImport_Migration::Execute()
{
    FSuccess = false;
    const QString source = AskSource();
    if (source.isEmpty())
        return false;
    try {
        if (!Prepare(source))
            return false;
        TProgressTextDialog::Run(LoadResString(rc_DataImport), [&](IProgressSink& sink) {
            const IDataSnapBrokerPtr broker = FBrokerFactory ? FBrokerFactory() : MigrationOwnBroker();
            Import(source, broker, [&](const QString& line) { sink.SetText(line); });
        });
    } catch (const std::exception& e) {
        TDialogs::ShowException(e);
    }
    return FSuccess;
}

bool TDataImport_Migration::Prepare(const QString&)
{
    return true;
}

bool TDataImport_Migration::Import(const QString& source, const IDataSnapBrokerPtr& broker, const TProgress& progress)
{
    FSuccess = false;
    FDoProgress = progress;
    const IDBConnectionPtr connection = broker->GetConnection();
    auto tx = connection->StartTransaction();
    try {
        ImportData(source, broker);
        tx->Commit();
    } catch (...) {
        FDoProgress = nullptr;
        tx->Rollback();
        throw;
    }
    FDoProgress = nullptr;
    FSuccess = true;
    return true;
}

void TDataImport_Migration::Progress(const QString& line) const
{
    if (FDoProgress)
        FDoProgress(line);
}

bool TDataImport_Migration::CreateWhenAbsent(const IDataSnapBrokerPtr& broker, const QString& key, const QString& code, const QString& line,
    const std::function<void(IBO&)>& set) const
{
    {
        const IBOBindingPtr lookup = TBOBinding::New(TPersistenceClass::Single, broker, key);
        lookup->Params().Set(QStringLiteral("Code"), TVariant(code));
        const IBOPtr found = lookup->Load();
        if (found && !found->IsEmpty())
            return false;
    }
    Progress(line);
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, key);
    binding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
    const IBOPtr bo = binding->Append();
    bo->SetFieldValue(QStringLiteral("Code"), TVariant(code));
    set(*bo);
    binding->Save();
    return true;
}

void TDataImport_Migration::AppendDetail(IBO& master, const QString& detail, const std::function<void(IBO&)>& set)
{
    const IBOPtr bo = master.Find(detail);
    TESSALY_ASSERT(bo, "A detail the employee record lacks");
    const auto rows = IntfCast<IDataStoreController>(bo);
    rows->Append();
    set(*bo);
    rows->Post();
}
