#pragma once
// Setup > Access Rights: every right the loaded packages register
// (TAccessRightItem_Repository), by its area and caption, granted or not to
// one user or one user group, chosen at the top. For a user the grid also
// says which of his groups grant a right (he holds his own and theirs), and
// the employees he works with are set there: every employee, or only those
// ticked in the list beside the rights (found by code or name, every one
// shown or selected ticked at once). Granting gives every action the right offers. Saving writes the
// holder's rights (and a user's employees) as one write, which the server
// checks like every change of users: rights take effect at the holder's
// users' next request, signed in or not (the note under the grid says so).
// With nothing changed on it, the screen reads its holders and the
// employees to choose from again once another screen of the program saved
// users, groups, rights or employees; a save refused because another user
// changed the holder since it was read offers to read him again.

#include <QtWidgets/QWidget>

#include "DataSnap.OPF.h"
#include "DataSnap.Session.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDataSetGridModel;
class TGridView;
class TLookupCheckList;

class TfmAccessRights : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmAccessRights(QWidget* owner = nullptr);
    ~TfmAccessRights() override;

    // Reads the users and groups through the broker (the signed-in user's
    // without one) and shows the first user's rights.
    void Open(const IDataSnapBrokerPtr& broker = nullptr);
    // Shows the rights of the user or the group of the code; false when
    // there is none (or the user kept changes he did not want to lose).
    bool ChooseUser(const QString& code);
    bool ChooseGroup(const QString& code);
    // Grants or revokes a right (by its id) in the grid, as a tick does.
    void SetGranted(const QString& rightId, bool granted);
    bool Granted(const QString& rightId) const;
    // The groups of the shown user that grant the right, as the grid shows.
    QString ThroughGroups(const QString& rightId) const;
    // Every right the filter shows granted (denials left alone) or revoked
    // at once.
    void SetAllShown(bool granted);
    // The shown user restricted to these employees (none: every employee).
    void SetEmployees(const QStringList& codes);
    QStringList Employees() const;
    bool Save();
    void Cancel();
    bool HasChanges() const { return FDirty; }

    QComboBox* HolderBox() const { return FHolder; }
    QLineEdit* FilterEdit() const { return FFilter; }
    TGridView* Grid() const { return FGrid; }
    QGroupBox* EmployeeBox() const { return FEmployeeBox; }
    TLookupCheckList* EmployeeList() const { return FEmployees; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct THolder {
        bool IsGroup = false;
        QString Code;
    };
    bool Choose(bool isGroup, const QString& code);
    bool AskBeforeLeaving();
    void Load();
    // Reads the holders again once the program wrote users or employees
    // since, the holder shown kept.
    void Follow();
    void ShowHolder();
    void Changed();
    const IBOPFPtr& BindingOf(bool isGroup) const { return isGroup ? FGroups : FUsers; }
    int RowOf(const QString& rightId) const;
    // The rights (id, actions) the holder's detail rows grant.
    static QHash<QString, int> RightsOf(const IDataSnapClientPtr& client);

    IDataSnapBrokerPtr FBroker;
    IBOPFPtr FUsers, FGroups;
    THolder FShown;
    IMemDataSetPtr FItems;
    TDataSetGridModel* FModel = nullptr;
    QComboBox* FHolder;
    QLineEdit* FFilter;
    TGridView* FGrid;
    QLabel* FNote;
    QPushButton* FGrantAll;
    QPushButton* FRevokeAll;
    QPushButton* FSave;
    QPushButton* FCancel;
    QGroupBox* FEmployeeBox;
    QRadioButton* FEveryEmployee;
    QRadioButton* FSomeEmployees;
    TLookupCheckList* FEmployees;
    bool FDirty = false;
    int FShowing = 0;
    std::vector<std::optional<uint64_t>> FSeen;
};
