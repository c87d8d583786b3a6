#pragma once
// Setup > User Groups: the company's user groups (SY_GROUP) with their
// members. A user holds his own rights and his groups'; a group's rights
// are set on the Access Rights screen.

#include "System.Records.fm.h"

class TfmSystemGroups : public TfmSystemRecords {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmSystemGroups(QWidget* owner = nullptr);

    QLineEdit* DescriptionEdit() const { return FDescription; }
    TGridCheckList* MemberList() const { return FMembers; }

protected:
    void SetListColumns(TDataSetGridModel& model) override;
    void ShowRecord(const IMemDataSetPtr& rows, bool isNew) override;
    void WriteRecord(const IMemDataSetPtr& rows, bool isNew) override;
    QString DeleteQuestion(const QString& code) const override;

private:
    QLineEdit* FDescription;
    TGridCheckList* FMembers;
};
