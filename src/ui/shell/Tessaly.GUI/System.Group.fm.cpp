/*
 * Supplies the group editor to the shared record screen: a description field and the list of
 * member users. The constructor builds both and only then opens the records; from there the base
 * class calls the overrides to set the columns, fill the editor, write it back and word the delete
 * question.
 */
#include "System.Group.fm.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>

#include "App.Shell.ResStr.h"
#include "App.Users.Names.h"
#include "DataSnap.Catalog.h"
#include "Grid.CheckList.h"
#include "Grid.Model.h"

TfmSystemGroups::TfmSystemGroups(QWidget* owner)
    : TfmSystemRecords(owner, SystemUser::GroupOPF, LoadResString(rc_GroupsTitle), LoadResString(rc_GroupsRecord), LoadResString(rc_GroupsCodeLabel))
{
    setObjectName(QStringLiteral("fmSystemGroups"));
    FDescription = new QLineEdit(this);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setMaxLength(100);
    Fields()->addRow(LoadResString(rc_GroupsDescriptionLabel), FDescription);
    connect(FDescription, &QLineEdit::textEdited, this, [this] { Changed(); });
    FMembers = AddMemberList("clMembers", LoadResString(rc_GroupsMembersLabel), 180, SystemUser::Users, QStringLiteral("Code"),
        SystemUser::UserOPF, QStringLiteral("Name"));
    // Comes last: opening shows the first group at once, which calls ShowRecord and needs
    // FDescription and the member list in place.
    OpenForSignedIn();
}

void TfmSystemGroups::SetListColumns(TDataSetGridModel& model)
{
    TGridColumn code { .FieldName = QStringLiteral("Code"), .Caption = LoadResString(rc_GroupsCodeColumn), .Width = 130 };
    TGridColumn description { .FieldName = QStringLiteral("Description"), .Caption = LoadResString(rc_GroupsDescriptionColumn) };
    model.SetColumns({ code, description });
}

void TfmSystemGroups::ShowRecord(const IMemDataSetPtr& rows, bool isNew)
{
    // For a new group the rows are not read, as they may be empty or stand on another group.
    FDescription->setText(isNew ? QString() : rows->FieldByName(QStringLiteral("Description"))->AsString().trimmed());
}

void TfmSystemGroups::WriteRecord(const IMemDataSetPtr& rows, bool)
{
    rows->SetValue(QStringLiteral("Description"), TVariant(FDescription->text().trimmed()));
}

QString TfmSystemGroups::DeleteQuestion(const QString& code) const
{
    return FormatResString(rc_GroupsDeleteGroup, { code });
}
