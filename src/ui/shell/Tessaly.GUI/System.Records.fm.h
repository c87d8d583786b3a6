#pragma once
// What the Users and the User Groups screens share: the records of one
// binding ("System.User.OPF", "System.Group.OPF") in a list on the left,
// the chosen one in an editor on the right, and New, Save, Delete and
// Cancel. The editor's fields are the member's; a save sends the record
// and its details as one write, which the server checks (the right to
// maintain users, a user holding it left, codes kept): a refusal is told in
// its words and the typing stays to correct or cancel. The list is read
// again after every save, and whenever another screen of the program saved
// users, groups or their rights while this one stands with nothing typed;
// a save refused because another user changed the record since it was read
// offers to read it again.
//
// Only a user holding the right to maintain users is shown these screens
// (the Setup menu's commands ask it first); the server refuses anybody
// else's read or write in any case.

#include <QtWidgets/QWidget>

#include "DataSnap.OPF.h"
#include "DataSnap.Session.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFormLayout;
class TDataSetGridModel;
class TGridCheckList;
class TGridView;

class TfmSystemRecords : public QWidget {
    Q_OBJECT
public:
    ~TfmSystemRecords() override;

    // Reads the records through the broker (the signed-in user's without
    // one) and shows the first.
    void Open(const IDataSnapBrokerPtr& broker = nullptr);
    // Opened as a document of the program: the signed-in user's records,
    // a refusal told.
    void OpenForSignedIn();
    // Shows the record of the code (compared without case); false when the
    // list has none.
    bool Choose(const QString& code);
    // A new record in the editor, nothing written yet.
    void New();
    // Sends the editor's record; false (told) when refused or when the
    // editor's values do not make a record.
    bool Save();
    // Removes the shown record after the user confirmed it.
    bool Delete();
    // Back to the record as read.
    void Cancel();
    bool HasChanges() const { return FDirty; }

    TGridView* List() const { return FList; }
    QLineEdit* CodeEdit() const { return FCode; }
    const IBOPFPtr& Binding() const { return FBinding; }

protected:
    TfmSystemRecords(QWidget* owner, const QString& binding, const QString& title, const QString& recordCaption, const QString& codeLabel);

    // The member's fields under the code (the code row comes first).
    QFormLayout* Fields() const { return FFields; }
    // The list's columns are the member's.
    virtual void SetListColumns(TDataSetGridModel& model) = 0;
    // Fills the editor from the current record of the rows (nothing: a new
    // record).
    virtual void ShowRecord(const IMemDataSetPtr& rows, bool isNew) = 0;
    // Writes the editor into the current record (in edit or insert);
    // refuses (EUserError) what cannot be saved.
    virtual void WriteRecord(const IMemDataSetPtr& rows, bool isNew) = 0;
    // The question before a record is removed.
    virtual QString DeleteQuestion(const QString& code) const = 0;

    // The record's other side (a user's groups, a group's users), added
    // under the fields as a check list named name: the records of the
    // binding choices (each code with its captionField), read again with
    // the list; the checked codes are the values of field in the record's
    // detail, missing rows added and the others removed on a save.
    TGridCheckList* AddMemberList(const char* name, const QString& label, int height, const QString& detail, const QString& field,
        const QString& choices, const QString& captionField);
    // Marks the editor changed (a member's widget was edited).
    void Changed();
    const IDataSnapBrokerPtr& Broker() const { return FBroker; }
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowCurrent();
    void Enable();
    // Reads the records again once the program wrote users since.
    void Follow();
    void ReadMemberChoices();
    void ShowMembers();
    void WriteMembers();

    struct TMemberList {
        TGridCheckList* List = nullptr;
        QString Detail;
        QString Field;
        QString Choices;
        QString CaptionField;
    };

    QString FBindingKey;
    QString FRecordCaption;
    IDataSnapBrokerPtr FBroker;
    IBOPFPtr FBinding;
    TDataSetGridModel* FModel = nullptr;
    TGridView* FList = nullptr;
    QGroupBox* FEditor = nullptr;
    QFormLayout* FFields = nullptr;
    QLineEdit* FCode = nullptr;
    QPushButton* FNew = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FDelete = nullptr;
    QPushButton* FCancel = nullptr;
    bool FIsNew = false;
    bool FDirty = false;
    int FShowing = 0; // the editor being filled: no change of the user's
    TMemberList FMembers;
    std::vector<std::optional<uint64_t>> FSeen;
};
