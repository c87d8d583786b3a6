/*
 * Builds the two dialogs that ask for company files and the file name proposed for a backup. Both
 * dialogs make their path rows with the same helper, whose Browse button asks the current dialog
 * service for a file and writes the answer into the edit. The edits hold the paths, and the
 * company dialog adds two flags for making a new company and for leaving the program. Neither
 * dialog opens, makes or restores anything: the caller shows it and then reads the pick or the
 * edits.
 */
#include "Shell.Company.h"

#include <QtCore/QDate>
#include <QtCore/QFileInfo>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Shell.ResStr.h"
#include "DB.Settings.h"
#include "Dialog.Service.h"

namespace {

const QString kCompanyFilter = QStringLiteral("Tessaly company (*.fdb)|*.fdb");
const QString kBackupFilter = QStringLiteral("Company backup (*.fbk)|*.fbk");

// A row with an edit and its Browse button.
QLineEdit* CompanyPathRow(QWidget* owner, QFormLayout* form, const TResStr& label, const char* name, const std::function<QString()>& browse)
{
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(380);
    auto* button = new QPushButton(LoadResString(rc_CompanyBrowse), owner);
    // The button's name follows from the edit's by dropping its two-letter prefix: "edCompany"
    // gives "btnBrowseCompany".
    button->setObjectName(QStringLiteral("btnBrowse") + QLatin1String(name).mid(2));
    // An empty answer leaves what was typed. The dialog is the connection's context, so the
    // handler goes when the dialog does.
    QObject::connect(button, &QPushButton::clicked, owner, [edit, browse] {
        const QString chosen = browse();
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    row->addWidget(edit, 1);
    row->addWidget(button);
    form->addRow(LoadResString(label), row);
    return edit;
}

// With no dialog service the answer is an empty string, which the callers take as nothing chosen.
QString CompanyAsk(const TResStr& caption, const QString& filter, bool forSave)
{
    const auto dialogs = TDialogs::Current();
    return dialogs ? dialogs->ChooseFile(LoadResString(caption), filter, forSave) : QString();
}

} // namespace

// For a database on a server the host is cut off at the first colon before the file name is taken:
// "host:/data/acme.fdb" on 2024-03-31 becomes "/data/acme.fdb" and then "acme-2024-03-31.fbk".
// Only the last extension is dropped, so "acme.old.fdb" keeps "acme.old".
QString ShellBackupFileName(const QString& database, const QDate& day)
{
    TDBConnectionParams p;
    p.Database = database;
    const QString path = p.IsEmbedded() ? database : database.mid(database.indexOf(u':') + 1);
    return QFileInfo(path).completeBaseName() + u'-' + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".fbk");
}

TShellCompanyDialog::TShellCompanyDialog(TCompanyDialogKind kind, const QStringList& recent, QWidget* owner)
    : QDialog(owner)
    , FKind(kind)
{
    setObjectName(QStringLiteral("fmCompany"));
    setWindowTitle(LoadResString(kind == TCompanyDialogKind::New ? rc_CompanyNewTitle : kind == TCompanyDialogKind::Open ? rc_CompanyOpenTitle : rc_CompanyChooseTitle));
    setMinimumWidth(560);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(LoadResString(kind == TCompanyDialogKind::New ? rc_CompanyNewPrompt : rc_CompanyOpenPrompt), this);
    prompt->setObjectName(QStringLiteral("lbPrompt"));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    // A new company has no list to pick from; FRecent then stays null, and later code tests it
    // before use.
    if (kind != TCompanyDialogKind::New) {
        layout->addWidget(new QLabel(LoadResString(rc_CompanyRecent), this));
        FRecent = new QListWidget(this);
        FRecent->setObjectName(QStringLiteral("lwRecent"));
        FRecent->addItems(recent);
        FRecent->setMinimumHeight(150);
        layout->addWidget(FRecent, 1);
    }
    auto* form = new QFormLayout;
    FCompany = CompanyPathRow(this, form, rc_CompanyLabel, "edCompany", [kind] {
        return CompanyAsk(kind == TCompanyDialogKind::New ? rc_CompanyNewTitle : rc_CompanyOpenTitle, kCompanyFilter, kind == TCompanyDialogKind::New);
    });
    layout->addLayout(form);
    if (FRecent) {
        // Connected before the first row is selected below, so that the selection already fills
        // the edit with the first recent company.
        connect(FRecent, &QListWidget::currentTextChanged, FCompany, &QLineEdit::setText);
        connect(FRecent, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
        if (!recent.isEmpty())
            FRecent->setCurrentRow(0);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(LoadResString(kind == TCompanyDialogKind::New ? rc_CompanyMake : rc_CompanyOpen), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    if (kind == TCompanyDialogKind::Choose) {
        // The action role neither accepts nor rejects the dialog, so this button closes it through
        // its own handler.
        QPushButton* make = buttons->addButton(LoadResString(rc_CompanyNewButton), QDialogButtonBox::ActionRole);
        make->setObjectName(QStringLiteral("btnNew"));
        // The list fills the edit by itself, so text equal to the selected entry counts as an
        // existing company and a new file is asked for. With "/data/acme.fdb" selected, New asks;
        // with "/data/beta.fdb" typed over it, that path is taken at once.
        connect(make, &QPushButton::clicked, this, [this] {
            // The name typed (or browsed for) is the new company's.
            if (FCompany->text().trimmed().isEmpty() || (FRecent && FRecent->currentItem() && FRecent->currentItem()->text() == FCompany->text()))
                FCompany->setText(CompanyAsk(rc_CompanyNewTitle, kCompanyFilter, true));
            // No file chosen: the dialog stays open and creation is not marked.
            if (FCompany->text().trimmed().isEmpty())
                return;
            FCreate = true;
            accept();
        });
        QPushButton* exit = buttons->addButton(LoadResString(rc_CompanyExit), QDialogButtonBox::RejectRole);
        exit->setObjectName(QStringLiteral("btnExit"));
        // The reject role already closes the dialog; the flag tells this button from Escape, which
        // rejects too but leaves it false.
        connect(exit, &QPushButton::clicked, this, [this] { FExit = true; });
    } else
        buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // A blank path keeps the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!FCompany->text().trimmed().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The pick does not say whether the dialog was accepted: after a cancel it still holds the edit's
// text, so the caller needs the dialog's result as well.
TCompanyPick TShellCompanyDialog::Pick() const
{
    return { FCompany->text().trimmed(), FCreate || FKind == TCompanyDialogKind::New, FExit };
}

// The open company appears only in the prompt; it is not filled in as the target.
TShellRestoreDialog::TShellRestoreDialog(const QString& openCompany, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmRestore"));
    setWindowTitle(LoadResString(rc_RestoreTitle));
    setMinimumWidth(620);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(FormatResString(rc_RestorePrompt, { openCompany }), this);
    prompt->setObjectName(QStringLiteral("lbPrompt"));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* form = new QFormLayout;
    FBackup = CompanyPathRow(this, form, rc_RestoreBackupLabel, "edBackup", [] { return CompanyAsk(rc_RestoreTitle, kBackupFilter, false); });
    // Asked for as a file to save, since the target is a new company and need not exist yet.
    FTarget = CompanyPathRow(this, form, rc_RestoreTargetLabel, "edTarget", [] { return CompanyAsk(rc_CompanyNewTitle, kCompanyFilter, true); });
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(LoadResString(rc_RestoreButton), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // Both paths are needed; with either one blank the dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!FBackup->text().trimmed().isEmpty() && !FTarget->text().trimmed().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
