/*
 * Pairs a migration with the question for its source and runs them in order: ask, Prepare, then
 * Import inside a progress dialog. The three factories differ only in the migration and the picker
 * they supply. Execute() turns standard exceptions from the steps after the question into a
 * message and answers with the migration's own Success().
 */
#include "Payroll.DataImport.Frame.h"

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Payroll.Migration.AutoCount.h"
#include "Payroll.Migration.EMAS.h"
#include "Payroll.Migration.UBS.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.ResStr.Menu.h"
#include "Report.Dialogs.h"

TDataImport_Screen::TDataImport_Screen(std::shared_ptr<TDataImport_Migration> migration, TAskSource askSource)
    : FMigration(std::move(migration))
    , FAskSource(std::move(askSource))
{
}

std::shared_ptr<TDataImport_Screen> TDataImport_Screen::UBS()
{
    return std::make_shared<TDataImport_Screen>(std::make_shared<TDataImport_UBS>(),
        [] { return TFolderPicker::Choose(LoadResString(rc_PleaseSpecifyUSBTableDirectory), QString()); });
}

std::shared_ptr<TDataImport_Screen> TDataImport_Screen::EMAS()
{
    return std::make_shared<TDataImport_Screen>(std::make_shared<TDataImport_EMAS>(),
        [] { return TFolderPicker::Choose(LoadResString(rc_PleaseSpecifyEMASTableDirectory), QString()); });
}

std::shared_ptr<TDataImport_Screen> TDataImport_Screen::AutoCount()
{
    return std::make_shared<TDataImport_Screen>(std::make_shared<TDataImport_AutoCount>(), [] {
        return TDialogs::Current()->ChooseFile(QStringLiteral("AutoCount Payroll Backup File"),
            QStringLiteral("AutoCount Backup File (*.P0?)|*.P0?|All Files (*.*)|*.*"), false);
    });
}

bool TDataImport_Screen::Execute()
{
    // Asked outside the try, so an exception from the picker reaches the caller instead of being
    // shown here.
    const QString source = FAskSource();
    if (source.isEmpty())
        return false;
    try {
        if (!FMigration->Prepare(source))
            return false;
        TProgressTextDialog::Run(LoadResString(rc_DataImport), [&](IProgressSink& sink) {
            // Made only after Prepare has agreed, so a declined import asks for no broker.
            const IDataSnapBrokerPtr broker = FBrokerFactory ? FBrokerFactory() : TAppSession::OwnBroker();
            FMigration->Import(source, broker, [&](const QString& line) { sink.SetText(line); });
        });
    } catch (const std::exception& e) {
        TDialogs::ShowException(e);
    }
    // Also reached after a caught exception, so the result rests on what the migration recorded,
    // not on whether something was thrown.
    return FMigration->Success();
}
