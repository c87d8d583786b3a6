#pragma once
// The base of the payroll master-data screens the classic form sets show
// (the item masters, the payment methods): a browse form whose read-only,
// multi-select grid "gv" shows the kind's columns from a table, the footer
// counting the codes; and an entry form of code, description, active and
// default with the kind's own editors added as labelled rows, each bound
// to its field.

#include <QtWidgets/QWidget>
#include <vector>

#include "Grid.Column.h"
#include "Report.FormSet.Screens.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TEntryFormBinder;
class TEntryFormSet;
class TGridModel;
class TLookupEdit;
struct TGridCellStyle;

// How a browse column shows its field.
enum class TMasterColumnKind { Text, Check, Rate, Money, Integer };

struct TMasterColumn {
    const char* Caption;
    const char* Field;
    bool Shown = true;
    TMasterColumnKind Kind = TMasterColumnKind::Text;
    // Neither shown nor hidden by the user.
    bool Fixed = false;
};

class TPayrollMasterBrowse : public QWidget, public IFormSetBrowseForm {
    Q_OBJECT
public:
    TPayrollMasterBrowse(QWidget* owner, const QString& formClass, std::vector<TMasterColumn> columns);
    TGridView* BrowseGrid() override { return FGrid; }
    TGridColumns BrowseColumns(const IMemDataSetPtr& rows) override;
    void BrowseShown() override;

protected:
    // A kind's own display of a column, after the kind's format.
    virtual void ShapeColumn(TGridColumn&) {}
    // A kind's own look of a cell; the default row is bold already.
    virtual void StyleCell(const TGridModel&, int, int, TGridCellStyle&) {}

private:
    TGridView* FGrid;
    std::vector<TMasterColumn> FColumns;
};

class TPayrollMasterEntry : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    TPayrollMasterEntry(QWidget* owner, const QString& formClass, const QString& caption);
    void BindEditors(TEntryFormBinder& binder) override;
    void SetFormSet(TEntryFormSet& set) override;
    // Whether the record is being edited or inserted (actions that change it
    // wait for that).
    bool Editing() const;

protected:
    QLineEdit* AddText(const QString& caption, const char* field, int widthInM = 20);
    QCheckBox* AddCheck(const QString& caption, const char* field);
    // A fixed list whose items store their data ("General" 1).
    QComboBox* AddChoices(const QString& caption, const char* field, const std::vector<std::pair<QString, QVariant>>& items);
    TLookupEdit* AddLookup(const QString& caption, const char* field, const char* lookup, const std::vector<TVariant>& params = {});
    // The contribution switches as one row of check boxes under a caption.
    void AddSwitches(const QString& caption, const std::vector<std::pair<const char*, const char*>>& captionsAndFields);
    // A widget placed by the kind (on a page of its own) bound to its field.
    void BindField(QWidget* widget, const char* field);
    // A row of its own (a note, a grid) under the editors.
    void AddRow(const QString& caption, QWidget* widget);
    void AddRow(QWidget* widget);
    // The label of the row a widget was added with.
    QLabel* LabelOf(QWidget* widget) const;
    QFormLayout* Lines() const { return FLines; }
    TEntryFormBinder* Binder() const { return FBinder; }
    // The kind's own wiring once its editors are bound, and after each
    // record or mode change.
    virtual void Bound() {}
    virtual void Changed() {}

private:
    struct TBound {
        QWidget* Widget;
        QString Field;
        TLookupEdit* Lookup;
    };
    std::vector<TBound> FFields;
    QFormLayout* FLines;
    QPushButton* FDefault;
    TEntryFormBinder* FBinder = nullptr;
    TEntryFormSet* FSet = nullptr;
};
