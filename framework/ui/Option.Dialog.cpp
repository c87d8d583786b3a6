/*
 * Puts the registered option pages into tabs over one shared working copy and commits that copy on
 * OK. The constructor fills FEdited from the set and then hands it to the pages; accept closes the
 * dialog only if Apply succeeds. Cancel leaves the set as it was.
 */
#include "Option.Dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.OptionPages.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Errors.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "UI.ResStr.h"

TAppOptionsDialog::TAppOptionsDialog(const IDataSnapBrokerPtr& broker, std::shared_ptr<TAppOptionSet> set, QWidget* parent)
    : TAppOptionsDialog(broker ? TDataSnapConnections::Of(*broker) : nullptr, std::move(set), parent)
{
}

TAppOptionsDialog::TAppOptionsDialog(IDBConnectionPtr connection, std::shared_ptr<TAppOptionSet> set, QWidget* parent)
    : QDialog(parent)
    , FConnection(std::move(connection))
    , FSet(std::move(set))
    , FEdited(TStoredAppOptions::New())
    , FPages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("AppOptionsDialog"));
    setWindowTitle(QStringLiteral("Options"));
    FPages->setObjectName(QStringLiteral("pcOptions"));
    if (FSet && FSet->Options)
        FEdited->Assign(*FSet->Options);
    // A form ID that makes no form gets no tab, so tab positions may differ from the factory's
    // order. A form without IAppOptionPage is still shown, but gets no options.
    for (const TAppOptionPage& page : TAppOptionPagesFactory::Items()) {
        // Made without a parent; addTab hands it to the tab widget, which then owns it.
        QWidget* form = TFormFactoryCatalog::New(page.FormID, nullptr);
        if (!form)
            continue;
        if (auto* editor = dynamic_cast<IAppOptionPage*>(form))
            editor->SetAppOption(FEdited);
        FPages->addTab(form, page.Caption);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TAppOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TAppOptionsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addWidget(buttons);
}

QWidget* TAppOptionsDialog::Page(const QString& caption) const
{
    for (int i = 0; i < FPages->count(); ++i)
        if (FPages->tabText(i).compare(caption, Qt::CaseInsensitive) == 0)
            return FPages->widget(i);
    return nullptr;
}

bool TAppOptionsDialog::Apply()
{
    try {
        // Must come first: if it throws, the options in effect and their version stay untouched.
        // The version it returns is kept for the next save, so a second Apply is checked against
        // the first one's result.
        const int version = TAppOptionStore::Save(FConnection, *FEdited, FSet->RowVer);
        FSet->Options->Assign(*FEdited);
        FSet->RowVer = version;
        return true;
    } catch (const ERecordChanged&) {
        if (const auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Warning, LoadResString(rc_OptionsChangedByAnotherUser));
    } catch (const std::exception& e) {
        TDialogs::ShowException(e);
    }
    return false;
}

void TAppOptionsDialog::accept()
{
    if (Apply())
        QDialog::accept();
}
