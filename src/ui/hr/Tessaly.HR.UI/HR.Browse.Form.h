#pragma once
// The base of the HR browse forms: one read-only, multi-select grid named
// "gv" whose columns fit the width, headers centred, the footer counting the
// first shown column, the columns given as a table; a drag source for the
// drag-and-drop actions where the form is one (source "<class>.gv"), and the
// company's added fields of the form's table where it takes them.

#include <QtWidgets/QWidget>

#include "Grid.Column.h"
#include "Report.FormSet.Screens.h"

class QLineEdit;
class TGridDragSource;

// How a browse column shows its field.
enum class THRColumnKind { Text, Check, Date, Centred, Money, Choices, Picture, Note };

struct THRBrowseColumn {
    const char* Caption;
    const char* Field;
    bool Shown = false;
    THRColumnKind Kind = THRColumnKind::Text;
    // The key column the user may neither show nor hide.
    bool Fixed = false;
};

// A new identity card's number: twelve digits shown 6-2-4, stored without
// the dashes.
inline const QString kHRNewICMask = QStringLiteral("000000\\-00\\-0000;0; ");

// Adds the company's own fields to a form of the customisation ID, through
// the customisation package when the build has it.
void HRDecorateForm(QWidget* form, const QString& customisationID);
// Whether the record an entry form's binder shows is being edited (its form
// set in Edit or Insert); actions that change the record wait for it.
bool HREditing(const TEntryFormBinder* binder);
// The numbering picker beside a document's number: it numbers a new
// record only, so it stands there while one is entered and is gone
// beside a saved record's number (which it would show empty).
void HRShowNumbering(QWidget* picker, const TEntryFormBinder* binder);
// Binds a date typed and shown day first ("15/03/2024") to a date field.
void HRBindDate(TEntryFormBinder& binder, QLineEdit* edit, const QString& field);

class THRBrowseForm : public QWidget, public IFormSetBrowseForm {
    Q_OBJECT
public:
    // The form's class name (its drag source's name when draggable), its
    // customisation ID (the added fields' form ID; none: empty).
    THRBrowseForm(QWidget* owner, const QString& formClass, bool draggable, const QString& customisationID = QString());
    TGridView* BrowseGrid() override { return FGrid; }
    TGridColumns BrowseColumns(const IMemDataSetPtr& rows) override;
    void BrowseShown() override;
    TGridView* Grid() const { return FGrid; }
    TGridDragSource* DragSource() const { return FDragSource; }

    // A table row made a grid column: caption, visibility, editor, format.
    static TGridColumn ColumnOf(const THRBrowseColumn& c);

protected:
    // The columns, in form order.
    virtual TGridColumns Columns(const IMemDataSetPtr& rows) = 0;
    static TGridColumns ColumnsOfTable(const THRBrowseColumn* begin, const THRBrowseColumn* end);

private:
    TGridView* FGrid;
    TGridDragSource* FDragSource = nullptr;
    QString FCustomisationID;
};
