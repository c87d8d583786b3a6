#include "System.Group.fm.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>

#include "App.Shell.ResStr.h"
#include "App.Users.Store.h"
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
    FMembers = new TGridCheckList(this);
    FMembers->setObjectName(QStringLiteral("clMembers"));
    FMembers->OnChanged = [this] { Changed(); };
    FMembers->setMinimumHeight(160);
    FMembers->setMaximumHeight(360);
    Fields()->addRow(LoadResString(rc_GroupsMembersLabel), FMembers);
    OpenForSignedIn();
}

void TfmSystemGroups::SetListColumns(TDataSetGridModel& model)
{
    TGridColumn code { .FieldName = QStringLiteral("Code"), .Caption = LoadResString(rc_GroupsCodeColumn), .Width = 130 };
    TGridColumn description { .FieldName = QStringLiteral("Description"), .Caption = LoadResString(rc_GroupsDescriptionColumn) };
    model.SetColumns({ code, description });
}

void TfmSystemGroups::Reload()
{
    std::vector<TGridChoice> users;
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker(), SystemUser::UserOPF);
    pf->Open();
    const IMemDataSetPtr rows = pf->Records();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString code = rows->FieldByName(QStringLiteral("Code"))->AsString().trimmed();
        const QString name = rows->FieldByName(QStringLiteral("Name"))->AsString().trimmed();
        users.push_back({ TVariant(code), name.isEmpty() || name == code ? code : code + QStringLiteral(" - ") + name, QIcon() });
    }
    FMembers->SetChoices(users);
}

void TfmSystemGroups::ShowRecord(const IMemDataSetPtr& rows, bool isNew)
{
    FDescription->setText(isNew ? QString() : rows->FieldByName(QStringLiteral("Description"))->AsString().trimmed());
    std::vector<TVariant> members;
    for (const QString& code : DetailValues(SystemUser::Users, QStringLiteral("Code")))
        members.emplace_back(code);
    FMembers->SetCheckedValues(members);
}

void TfmSystemGroups::WriteRecord(const IMemDataSetPtr& rows, bool)
{
    rows->SetValue(QStringLiteral("Description"), TVariant(FDescription->text().trimmed()));
}

void TfmSystemGroups::WriteDetails()
{
    QStringList members;
    for (const TVariant& v : FMembers->CheckedValues())
        members << v.AsString();
    SetDetailValues(SystemUser::Users, QStringLiteral("Code"), members);
}

QString TfmSystemGroups::DeleteQuestion(const QString& code) const
{
    return FormatResString(rc_GroupsDeleteGroup, { code });
}
