#pragma once
// Table models for grids: the rows of an in-memory dataset, or of a business
// object's store. Cells answer their display text (formatted from the exact
// value), their editing text and their value (TGridRole::Value); an edit
// goes to the source, a business object's through its field rules. A value
// the source refuses is not taken: the cell keeps its old value and the
// refusal is told through the dialog service.
//
// The model shows the source's rows in its own order (a sort never reorders
// the dataset, which other screens read) and keeps the footer figures of the
// rows it shows.

#include <QtCore/QAbstractTableModel>
#include <QtGui/QColor>
#include <functional>

#include "BO.h"
#include "Grid.Column.h"

class TGridModel;

// Model roles beyond Qt's.
struct TGridRole {
    enum : int {
        Value = Qt::UserRole + 100, // the cell's TVariant
        FieldType,                  // the field's TFieldType, as an int
        SourceRow,                  // the row's number in the source
    };
};

// How one cell is drawn; an invalid colour keeps the grid's own.
struct TGridCellStyle {
    QColor Background;
    QColor Foreground;
    bool Bold = false;
    bool Italic = false;
};
// Styles a cell of a row (in the model's order) and column.
using TGridCellStyler = std::function<void(const TGridModel& model, int row, int column, TGridCellStyle& style)>;

class TGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TGridModel(QObject* parent = nullptr);
    ~TGridModel() override;

    // The columns; setting them resets the model. A column whose field (or
    // key field, for a lookup column) the source lacks raises.
    void SetColumns(TGridColumns columns);
    // Columns set several times over (a page's column creators adding theirs
    // one after another): while a hold lasts the model's views are reset
    // once, when it ends, to the columns as they stand then. Nothing reads
    // the model through a view meanwhile.
    class TColumnsHold {
    public:
        explicit TColumnsHold(TGridModel& model);
        ~TColumnsHold();
        TColumnsHold(const TColumnsHold&) = delete;
        TColumnsHold& operator=(const TColumnsHold&) = delete;

    private:
        TGridModel& FModel;
    };
    const TGridColumns& Columns() const { return FColumns; }
    const TGridColumn& Column(int column) const { return FColumns.at(size_t(column)); }
    // The column of a field (any case), or -1.
    int ColumnOf(const QString& field) const;
    // Shows or hides a column whatever it allows the user (the column
    // chooser asks TGridView::ChooseColumn, which honours Customisable).
    void SetColumnVisible(int column, bool visible);

    // Rows are numbered in the model's order.
    int RowCount() const { return int(FOrder.size()); }
    int SourceRow(int row) const { return FOrder.at(size_t(row)); }
    // The model's row of a source row, or -1.
    int RowOfSource(int sourceRow) const;
    TVariant Value(int row, int column) const;
    // Any field of the row, shown in a column or not.
    TVariant Value(int row, const QString& field) const;
    // Whether the rows carry the field.
    bool HasField(const QString& field) const { return FieldIndex(field) >= 0; }
    // Any field of a row of the source (a row filter reads it); null when
    // the rows do not carry the field.
    TVariant SourceFieldValue(int sourceRow, const QString& field) const
    {
        const int f = FieldIndex(field);
        return f < 0 ? TVariant() : SourceValue(sourceRow, f);
    }
    QString DisplayText(int row, int column) const;
    QString EditText(int row, int column) const;
    TFieldType FieldType(int column) const;
    // The characters a text column's field holds; 0 for a column of
    // another kind, or one whose length is not known.
    int TextLength(int column) const;
    // A value shown as the column shows its cells.
    QString FormatValue(const TVariant& value, int column) const { return FormatCell(value, FFields.at(size_t(column)), Column(column)); }
    // The pattern a column's numbers are shown in: its own, else its
    // field's named format, else the field's decimals (",0.00").
    QString NumberFormat(int column) const;
    // Edits a cell through the source; false, the old value kept and the
    // refusal told through the dialog service, when the source refuses.
    bool SetValue(int row, int column, const TVariant& value);
    // The same from the text the user typed, read in the field's kind
    // exactly (an amount is never read through a double); a text that is no
    // value of the kind is refused likewise.
    bool SetEditText(int row, int column, const QString& text);

    // The footer figure of a column over the rows shown (null for none), and
    // its text: "Count = 3", or a sum or extreme in the column's format.
    TVariant FooterValue(int column) const;
    QString FooterText(int column) const;

    // A read-only model refuses every edit, whatever its columns allow.
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool ReadOnly() const { return FReadOnly; }

    void SetCellStyler(TGridCellStyler styler);
    TGridCellStyle CellStyle(int row, int column) const;

    // Orders the rows by a column (each value in its kind; nulls first,
    // rows of equal values keep their source order); -1 the source's order.
    void SortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);
    int SortColumn() const { return FSortColumn; }
    // Shows only the source rows the filter keeps (all when it is empty),
    // in the order the sort gives; footers count what is shown.
    void SetRowFilter(std::function<bool(int sourceRow)> filter);
    Qt::SortOrder SortOrder() const { return FSortOrder; }

    // Edits of a source that brackets them per row (a business object)
    // stay open while the user is on the row; the grid posts them when the
    // user leaves it. False, the row left in edit and the refusal told
    // through the dialog service, when the source refuses the post.
    virtual bool PostEdit() { return true; }
    // The row (in the model's order) whose edit is open, or -1.
    virtual int EditingRow() const { return -1; }

    // The source's rows changed behind the model's back (rows appended,
    // deleted or read again): everything is read anew, the order kept.
    void Refresh();

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // A column was shown or hidden.
    void ColumnVisibilityChanged(int column, bool visible);
    // The footer figures may have changed.
    void FootersChanged();

protected:
    // The source's fields are read again (setting columns does it: the
    // fields may have been defined after the model was made).
    virtual void ReadFieldDefs() {}
    // The source, by source row and field number (FieldIndex's answer).
    virtual int SourceRowCount() const = 0;
    virtual int FieldIndex(const QString& field) const = 0; // -1: none
    virtual TFieldDef FieldDefAt(int field) const = 0;
    virtual TVariant SourceValue(int sourceRow, int field) const = 0;
    // A field's value in every source row, in source order (a sort or a
    // footer reads a whole column at once).
    virtual std::vector<TVariant> SourceValues(int field) const;
    // Hands a field's value in every source row, in source order, to the
    // visitor without copying it (a footer's sum reads a whole column).
    virtual void VisitSourceValues(int field, const std::function<void(int sourceRow, const TVariant& value)>& visit) const;
    // Stores a value; raises when the source refuses it (nothing taken).
    virtual void SourceSetValue(int sourceRow, int field, const TVariant& value) = 0;
    // The field's named format (TFormatFactory), empty for none.
    virtual QString FormatName(int field) const { return QString(); }
    // The text a cell shows; by default the value formatted in the column's
    // format.
    virtual QString SourceDisplayText(int sourceRow, int field, const TGridColumn& column) const;
    virtual QString SourceEditText(int sourceRow, int field, const TGridColumn& column) const;
    // A value in the column's format: numbers exactly through FormatFloat,
    // dates in the column's QDate pattern (day/month/year by default).
    QString FormatCell(const TVariant& value, int field, const TGridColumn& column) const;
    // Whether the column's cells are a check box (a Boolean, or a flag kept
    // as a whole number or as the column's texts).
    bool IsFlagColumn(int column) const;
    QString NumberFormatOf(int field, const TGridColumn& column) const;
    // Called by a subclass after its source changed a whole row (a rule
    // wrote other fields).
    void SourceRowChanged(int sourceRow);

private:
    bool IsCell(const QModelIndex& index) const;
    // A column's field: the source's, or the looked-up one's.
    TFieldDef ColumnDef(int column) const;
    // A column's values in every source row, in source order.
    std::vector<TVariant> ColumnValues(int column) const;
    void ReadOrder();
    void FootersDirty() const;
    TGridColumns FColumns;
    std::vector<int> FFields; // per column: the source's field number
    std::vector<int> FOrder;  // model row -> source row
    std::function<bool(int)> FRowFilter;
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    TGridCellStyler FStyler;
    bool FReadOnly = false;
    mutable std::vector<TVariant> FFooters;
    mutable bool FFootersValid = false;
    int FColumnsHeld = 0;
    bool FColumnsResetOpen = false;
};

// The rows of an in-memory dataset (those its filter shows). The dataset's
// current row is left where it was after every read and edit.
class TDataSetGridModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDataSetGridModel(IMemDataSetPtr rows, QObject* parent = nullptr);
    // A grid of every field of the dataset, in its order.
    static TGridColumns ColumnsOf(const IDS& rows);
    const IMemDataSetPtr& Rows() const { return FRows; }

protected:
    void ReadFieldDefs() override { FDefs = FRows->FieldDefs(); }
    int SourceRowCount() const override;
    int FieldIndex(const QString& field) const override;
    TFieldDef FieldDefAt(int field) const override;
    TVariant SourceValue(int sourceRow, int field) const override;
    std::vector<TVariant> SourceValues(int field) const override;
    void VisitSourceValues(int field, const std::function<void(int sourceRow, const TVariant& value)>& visit) const override;
    void SourceSetValue(int sourceRow, int field, const TVariant& value) override;
    QString FormatName(int field) const override;

private:
    IMemDataSetPtr FRows;
    TMemDataSet* FMem = nullptr; // the same rows, read without a field object
    TFieldDefs FDefs;
};

// The rows of a business object's store, edited through the object: a cell
// edit moves the object to its row (posting an open edit of another row, as
// the object's cursor does) and sets the field, so the field's rules check,
// adjust and follow it; the display and editing texts are the rules'.
class TBOGridModel : public TGridModel {
    Q_OBJECT
public:
    explicit TBOGridModel(IBOPtr bo, QObject* parent = nullptr);
    const IBOPtr& BO() const { return FBO; }
    bool PostEdit() override;
    int EditingRow() const override;
    // Puts the object on a row, posting an open edit of another row first
    // (raises what the post's rules raise, the object left where it was):
    // a screen's action on the rows the user selected.
    void MoveTo(int sourceRow);

protected:
    void ReadFieldDefs() override { FDefs = Rows()->FieldDefs(); }
    int SourceRowCount() const override;
    int FieldIndex(const QString& field) const override;
    TFieldDef FieldDefAt(int field) const override;
    TVariant SourceValue(int sourceRow, int field) const override;
    void SourceSetValue(int sourceRow, int field, const TVariant& value) override;
    QString FormatName(int field) const override;
    QString SourceDisplayText(int sourceRow, int field, const TGridColumn& column) const override;
    QString SourceEditText(int sourceRow, int field, const TGridColumn& column) const override;

private:
    IMemDataSetPtr Rows() const;
    IBOPtr FBO;
    IDataStoreControllerPtr FCursor;
    TFieldDefs FDefs;
};

// The grid model of a cell's index, or nothing.
const TGridModel* GridModelOf(const QModelIndex& index);

// Two values equal as the grid compares them: numbers by value whatever
// their kind (an integer 1 equals an amount of 1), texts without regard to
// case, a null only to a null.
bool GridSameValue(const TVariant& a, const TVariant& b);
