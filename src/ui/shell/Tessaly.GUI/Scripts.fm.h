#pragma once
// The company's scripts, as Tools > Scripts... opens them: every kind of
// user script the modules declare (rounding, overtime pay rate, bonus
// wages, the leave and attendance rules), each with the company's scripts
// of the kind (the shipped ones a new company keeps among them). A script
// is opened to edit, or a new one started for the kind chosen; Check
// compiles it with what the kind's hook hands a script, without running
// it, and shows a problem at its line and column; Save checks first and
// writes the script and, for a new one, its filing under the kind,
// through the store's bindings in one transaction. A script that does not
// compile is never saved: a record naming it would fail in the next run.
// Leaving a changed script asks whether to save it.

#include <QtWidgets/QWidget>
#include <optional>

#include "DIY.Scripts.h"
#include "DataSnap.Session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfmScripts : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmScripts(QWidget* owner = nullptr);

    // What a problem of a check says, in the words the screen shows.
    static QString ProblemText(const TDIYProperty_Script& kind, const TDIYScriptProblem& problem);

    // The list: kinds and their scripts, read again.
    void Reload();
    // Opens the script of the GUID (asking first about unsaved changes);
    // false when it is not listed or the user stayed.
    bool OpenScript(const QString& guid);
    // A new script of the kind (an ID of the customisation catalog).
    bool NewScript(const QString& kind);
    // Checks the text; true when it compiles, else the problem is shown
    // and the cursor put where it is.
    bool Check();
    // Checks and saves; false when the check or the store refused.
    bool Save();

    QTreeWidget* List() const { return FList; }
    QComboBox* Kind() const { return FKind; }
    QLineEdit* Description() const { return FDescription; }
    QPlainTextEdit* Text() const { return FText; }
    QListWidget* Messages() const { return FMessages; }
    QLabel* Inputs() const { return FInputs; }
    QPushButton* NewButton() const { return FNew; }
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* CheckButton() const { return FCheck; }
    // The GUID of the script open (empty for a new one not yet saved).
    const QString& OpenGuid() const { return FGuid; }
    bool IsModified() const;

private:
    // Asks about unsaved changes: true when the form may move on.
    bool MayLeave();
    void Show(const QString& kind, const QString& guid, const QString& description, const QString& text);
    void KindChanged();
    void SelectionChanged();
    void ShowProblemAt(int row);
    QString CurrentKind() const;
    QTreeWidgetItem* ItemOf(const QString& guid) const;

    IDataSnapBrokerPtr FBroker;
    QTreeWidget* FList;
    QComboBox* FKind;
    QLineEdit* FDescription;
    QLabel* FInputs;
    QPlainTextEdit* FText;
    QListWidget* FMessages;
    QPushButton* FNew;
    QPushButton* FSave;
    QPushButton* FCheck;
    QString FGuid;
    QString FSavedDescription;
    QString FSavedText;
    bool FCarriageReturns = true;
    bool FOpen = false;
    bool FShowing = false;
    std::optional<TDIYScriptProblem> FProblem;
};
