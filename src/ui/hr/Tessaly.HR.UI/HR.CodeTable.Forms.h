/*
 * Splits each code table into a list and an editor that inherit nearly everything from two base
 * classes. The concrete classes are final and add only a constructor taking the parent, marked
 * Q_INVOKABLE so that Qt's meta-object system can create them. A new code table needs such a class
 * here, its constructor in the source file and, to be served by form ID, an entry in the names
 * list that the registration reads.
 */
#pragma once
// The list and editor screens of the HR code tables: each list shows code,
// description and the active flag (the default flag hidden, its row marked
// in bold), each editor code, description, active and default. The members
// differ only in their names, their caption and whether their rows can be
// dragged onto report parameter forms; the branch editor adds the map
// position (Branch.Map.fm.h).

#include <QtWidgets/QWidget>

#include "HR.Browse.Form.h"

// Only pointers to these widgets appear below, so the Qt headers are left to the source file.
class QCheckBox;
class QGridLayout;
class QLineEdit;

// Supplies the columns and the marking of the default row; everything else comes from
// THRBrowseForm.
class THRCodeTableBrowse : public THRBrowseForm {
    Q_OBJECT
public:
    // formClass must be the full class name with its four-character prefix, as the window title is
    // cut from it.
    THRCodeTableBrowse(QWidget* owner, const QString& formClass, bool draggable);

    // Sets the cell styler after the base class has done its part; an override further down must
    // call this one to keep the bold default row.
    void BrowseShown() override;

protected:
    TGridColumns Columns(const IMemDataSetPtr& rows) override;
};

// QWidget has to stay the first base: moc requires the QObject-derived class ahead of plain
// interfaces.
class THRCodeTableEntry : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    // formClass becomes the object name without its first letter; the hints become the tooltips of
    // the two edits.
    THRCodeTableEntry(QWidget* owner, const QString& formClass, const QString& caption, const QString& codeHint = QString(),
        const QString& descriptionHint = QString());
    // Connects the four editors to their fields. A subclass with further editors should call this
    // and then bind its own.
    void BindEditors(TEntryFormBinder& binder) override;
    // The widgets returned here and below are children of the form and are destroyed with it, so
    // callers must not delete them or keep them longer.
    QLineEdit* CodeEdit() const { return FCode; }
    QLineEdit* DescriptionEdit() const { return FDescription; }
    QCheckBox* ActiveBox() const { return FActive; }
    QCheckBox* DefaultBox() const { return FDefault; }

protected:
    // Lets a subclass append rows under the standard ones; taking rowCount() as the next row
    // avoids landing on an occupied cell.
    QGridLayout* Fields() const { return FFields; }

private:
    // These pointers have no initialisers and are set in the constructor, before anything can read
    // them through the accessors.
    QGridLayout* FFields;
    QLineEdit* FCode;
    QLineEdit* FDescription;
    QCheckBox* FActive;
    QCheckBox* FDefault;
};

class TBF_Branch final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Branch(QWidget* owner = nullptr);
};

class TBF_Category final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Category(QWidget* owner = nullptr);
};

class TEF_Category final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Category(QWidget* owner = nullptr);
};

class TBF_Department final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Department(QWidget* owner = nullptr);
};

class TEF_Department final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Department(QWidget* owner = nullptr);
};

class TBF_Group final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Group(QWidget* owner = nullptr);
};

class TEF_Group final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Group(QWidget* owner = nullptr);
};

class TBF_Job final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Job(QWidget* owner = nullptr);
};

class TEF_Job final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Job(QWidget* owner = nullptr);
};

class TBF_Project final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Project(QWidget* owner = nullptr);
};

class TEF_Project final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Project(QWidget* owner = nullptr);
};

class TBF_Race final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Race(QWidget* owner = nullptr);
};

class TEF_Race final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Race(QWidget* owner = nullptr);
};

class TBF_Task final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Task(QWidget* owner = nullptr);
};

class TEF_Task final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Task(QWidget* owner = nullptr);
};

class TBF_HistoryType final : public THRCodeTableBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_HistoryType(QWidget* owner = nullptr);
};

class TEF_HistoryType final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_HistoryType(QWidget* owner = nullptr);
};
