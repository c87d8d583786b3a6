#pragma once
// Setup > Users: the company's users (SY_USER) with their groups, a
// password the administrator sets (typed twice, kept to the sign-in's
// rules) and whether the user is asked for one of his own at his next
// sign-in, which a new user is unless the administrator says otherwise.
// A user's rights and the employees he is restricted to are set on the
// Access Rights screen.

#include "System.Records.fm.h"

class QCheckBox;

class TfmSystemUsers : public TfmSystemRecords {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmSystemUsers(QWidget* owner = nullptr);

    QLineEdit* NameEdit() const { return FName; }
    QLineEdit* PasswordEdit() const { return FPassword; }
    QLineEdit* ConfirmEdit() const { return FConfirm; }
    QCheckBox* ActiveBox() const { return FActive; }
    QCheckBox* ChangePasswordBox() const { return FChangePassword; }
    TGridCheckList* GroupList() const { return FGroups; }

protected:
    void SetListColumns(TDataSetGridModel& model) override;
    void ShowRecord(const IMemDataSetPtr& rows, bool isNew) override;
    void WriteRecord(const IMemDataSetPtr& rows, bool isNew) override;
    QString DeleteQuestion(const QString& code) const override;

private:
    QLineEdit* FName;
    QLineEdit* FEmail;
    QLineEdit* FMobile;
    QCheckBox* FActive;
    TGridCheckList* FGroups;
    QLineEdit* FPassword;
    QLineEdit* FConfirm;
    QCheckBox* FChangePassword;
};
