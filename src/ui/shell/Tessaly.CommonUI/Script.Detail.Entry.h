#pragma once
// The entry form of a code whose detail lines name scripts (a leave group's
// lines, an overtime code's rows): the code with its Active flag and
// description above a tool row and the lines' grid. A line's script column
// shows the script's description, the one held for the record first.
//
// What a script dialog gives is held with the record until the record is
// saved (TDIYHeldScripts): the script rows and the record with its lines go
// in one transaction, so a refused save leaves the scripts in force as they
// were, and Cancel writes nothing. A member says which tools it has, the
// lines' columns and what its dialogs write into a line.

#include <QtWidgets/QWidget>
#include <functional>
#include <map>

#include "DIY.Scripts.h"
#include "Grid.Column.h"
#include "Report.FormSet.Screens.h"

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TBOGridModel;
class TGridView;

class TScriptDetailEntry : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    // The lines are the record's detail of that name.
    TScriptDetailEntry(QWidget* owner, const QString& objectName, const QString& title, QString linesName);
    ~TScriptDetailEntry() override;

    // Code, description and Active; the save goes with the held scripts.
    void BindEditors(TEntryFormBinder& binder) override;
    void SetFormSet(TEntryFormSet& set) override;

    void AddLine();
    void DeleteSelectedLines();
    TGridView* Grid() const { return FGrid; }

protected:
    // A push button on the tool row (no image for an empty name).
    QPushButton* AddTool(const char* name, const char* caption, const char* image, const char* hint);
    // The add and delete tools of the lines ("btnAdd", "btnDelete").
    void AddLineTools(const char* addCaption, const char* addImage, const char* addHint, const char* deleteCaption, const char* deleteImage,
        const char* deleteHint);
    QHBoxLayout* Tools() const { return FTools; }
    QPushButton* AddButton() const { return FAdd; }
    QPushButton* DeleteButton() const { return FDelete; }
    TEntryFormBinder* Binder() const { return FBinder; }
    TBOGridModel* Model() const { return FModel; }

    bool Editing() const;
    IBOPtr Lines() const;
    IDataSnapBrokerPtr Broker() const;
    // The columns the lines are shown with (ScriptColumn for a script).
    virtual TGridColumns LineColumns() = 0;
    // After the mode or the record changed (the base has enabled its tools
    // and shown the lines).
    virtual void ModeChanged() {}
    void ShowLines();
    // The tools and lines after a change of mode or record; a member's
    // constructor calls it last.
    void Reshow();
    // A column of the script a line's field names, shown by description.
    TGridColumn ScriptColumn(const QString& field, const QString& caption, bool visible = true);

    // The focused line made current: its field's script, found held or
    // stored. False when there is no line.
    struct TLineScript {
        int Row = -1;
        QString GUID;
        QString Description;
        QString Text;
        bool Found = false;
    };
    bool FocusedScript(const QString& field, TLineScript& script);
    // What a dialog over the line's script gave, held under its kind; the
    // line's field names the script (and `more` writes the rest of the
    // line). A generated script another record names too was given a copy
    // of its own as the field took it: the settings go to that copy, so the
    // other record's rule stays as it was.
    template <class TEditor>
    void KeepScript(const QString& kind, const QString& field, const TLineScript& line, const TEditor& editor,
        const std::function<void(IBO& lines)>& more = nullptr)
    {
        const QString guid = FHeld.Keep(kind, line.GUID, line.Found, editor.IsStandard(), editor.IsOrigCustomScript(), editor.ScriptGUID(),
            editor.Description(), editor.Script());
        NameScript(field, line.Row, guid, more);
    }

private:
    void NameScript(const QString& field, int row, const QString& guid, const std::function<void(IBO& lines)>& more);
    QString DescriptionOf(const QString& guid) const;
    QString FLinesName;
    TEntryFormBinder* FBinder = nullptr;
    TEntryFormSet* FSet = nullptr;
    IBOPtr FShownLines;
    TDIYHeldScripts FHeld;
    mutable std::map<QString, QString> FDescriptions;
    QLineEdit* FCode;
    QLineEdit* FDescription;
    QCheckBox* FActive;
    QHBoxLayout* FTools;
    QPushButton* FAdd = nullptr;
    QPushButton* FDelete = nullptr;
    TGridView* FGrid;
    TBOGridModel* FModel = nullptr;
};
