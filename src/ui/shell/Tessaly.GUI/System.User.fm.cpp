/*
 * Supplies the user editor to the shared record screen: name, contact lines, the active mark, the
 * user's groups, and a new password typed twice. The base class calls ShowRecord whenever it shows
 * a record and WriteRecord during a save, between putting the row in edit or insert and posting
 * it. An exception from WriteRecord therefore stops the save before anything is sent, and the
 * typing stays.
 */
#include "System.User.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "App.Users.Names.h"
#include "DataSnap.Catalog.h"
#include "Grid.CheckList.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"

TfmSystemUsers::TfmSystemUsers(QWidget* owner)
    : TfmSystemRecords(owner, SystemUser::UserOPF, LoadResString(rc_UsersTitle), LoadResString(rc_UsersRecord), LoadResString(rc_UsersCodeLabel))
{
    setObjectName(QStringLiteral("fmSystemUsers"));
    QFormLayout* f = Fields();
    // Each call adds the next form row, so the order of the calls is the order on the screen.
    const auto line = [&](const char* name, const TResStr& label, int length) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(length);
        f->addRow(LoadResString(label), e);
        connect(e, &QLineEdit::textEdited, this, [this] { Changed(); });
        return e;
    };
    FName = line("edName", rc_UsersNameLabel, 100);
    FEmail = line("edEmail", rc_UsersEmailLabel, 200);
    FMobile = line("edMobile", rc_UsersMobileLabel, 200);
    FActive = new QCheckBox(LoadResString(rc_UsersActive), this);
    FActive->setObjectName(QStringLiteral("cbActive"));
    f->addRow(QString(), FActive);
    // toggled fires for setChecked too, unlike textEdited for setText; Changed ignores it while
    // the editor is being filled.
    connect(FActive, &QCheckBox::toggled, this, [this] { Changed(); });
    FGroups = AddMemberList("clGroups", LoadResString(rc_UsersGroupsLabel), 110, SystemUser::Groups, QStringLiteral("UserGroup"),
        SystemUser::GroupOPF, QStringLiteral("Description"));
    FGroups->SetEmptyText(LoadResString(rc_UsersNoGroups));
    FPassword = line("edPassword", rc_UsersPasswordLabel, 128);
    FPassword->setEchoMode(QLineEdit::Password);
    FConfirm = line("edConfirmPassword", rc_UsersConfirmLabel, 128);
    FConfirm->setEchoMode(QLineEdit::Password);
    auto* rules = new QLabel(FormatResString(rc_UsersPasswordNote, { QString::number(TAppSignIn::kMinPasswordLength) }), this);
    rules->setObjectName(QStringLiteral("lbPasswordRules"));
    rules->setWordWrap(true);
    f->addRow(QString(), rules);
    FChangePassword = new QCheckBox(LoadResString(rc_UsersChangePassword), this);
    FChangePassword->setObjectName(QStringLiteral("cbChangePassword"));
    f->addRow(QString(), FChangePassword);
    connect(FChangePassword, &QCheckBox::toggled, this, [this] { Changed(); });
    // Comes last, because opening may call ShowRecord at once and that uses every field made
    // above.
    OpenForSignedIn();
}

void TfmSystemUsers::SetListColumns(TDataSetGridModel& model)
{
    TGridColumn code { .FieldName = QStringLiteral("Code"), .Caption = LoadResString(rc_UsersCodeColumn), .Width = 130 };
    TGridColumn name { .FieldName = QStringLiteral("Name"), .Caption = LoadResString(rc_UsersNameColumn) };
    TGridColumn active { .FieldName = QStringLiteral("IsActive"), .Caption = LoadResString(rc_UsersActiveColumn), .Width = 70, .EditorName = kGridEditor_Check };
    model.SetColumns({ code, name, active });
}

void TfmSystemUsers::ShowRecord(const IMemDataSetPtr& rows, bool isNew)
{
    // Gives empty text for a new user without reading the rows, which may be empty or stand on
    // another user.
    const auto text = [&](const char* field) { return isNew ? QString() : rows->FieldByName(QLatin1String(field))->AsString().trimmed(); };
    FName->setText(text("Name"));
    FEmail->setText(text("Email"));
    FMobile->setText(text("Mobile"));
    // A user whose IsActive is null counts as active; only a stored false clears the tick.
    FActive->setChecked(isNew || rows->FieldByName(QStringLiteral("IsActive"))->IsNull() || rows->FieldByName(QStringLiteral("IsActive"))->AsBoolean());
    // Stored passwords are not shown, and one typed for the user shown before must not carry over
    // to this one.
    FPassword->clear();
    FConfirm->clear();
    // A new user chooses his own password at his first sign-in.
    FChangePassword->setChecked(isNew || rows->FieldByName(SystemUser::ChangePassword)->AsBoolean());
}

void TfmSystemUsers::WriteRecord(const IMemDataSetPtr& rows, bool isNew)
{
    // Checked before any field is set. The two are compared as typed, without trimming, so a
    // trailing space in one of them makes them differ.
    if (FPassword->text() != FConfirm->text())
        RaiseResString(rc_SignInPasswordsDiffer, {});
    // Only a new code is checked, since the code of a stored user is read-only in the editor.
    if (isNew)
        TAppSignIn::CheckUserCode(CodeEdit()->text().trimmed());
    rows->SetValue(QStringLiteral("Name"), TVariant(FName->text().trimmed()));
    rows->SetValue(QStringLiteral("Email"), TVariant(FEmail->text().trimmed()));
    rows->SetValue(QStringLiteral("Mobile"), TVariant(FMobile->text().trimmed()));
    rows->SetValue(QStringLiteral("IsActive"), TVariant(FActive->isChecked()));
    rows->SetValue(SystemUser::ChangePassword, TVariant(FChangePassword->isChecked()));
    // Empty password boxes leave NewPassword unset, so saving a changed name or group sends no
    // password.
    if (!FPassword->text().isEmpty())
        rows->SetValue(SystemUser::NewPassword, TVariant(FPassword->text()));
}

QString TfmSystemUsers::DeleteQuestion(const QString& code) const
{
    return FormatResString(rc_UsersDeleteUser, { code });
}
