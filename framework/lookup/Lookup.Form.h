#pragma once
#include <functional>
// A lookup form: the grid a lookup shows its rows in (one grid view,
// "LookupGridView", filling the form, with the grid's column chooser and
// sorting), with columns bound by field name.
// Each lookup package declares one small class per form that gives its
// caption and columns:
//
//   class TLF_HR_Branch : public TLookupForm {
//   public:
//       explicit TLF_HR_Branch(QWidget* owner);  // "Branch", Code, Description, [Default]
//   };
//
// Amounts are shown from their exact values through the column's display
// format; Boolean columns as check boxes. Rows are read only. The editors'
// drop-downs and the multi-lookup's check boxes show the same rows through
// Model().

#include <QtCore/QAbstractTableModel>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include "DB.MemDataSet.h"

class TDataSetGridModel;
class TGridView;

struct TLookupColumn {
    TLookupColumn(QString field, QString caption, bool visible = true, bool check = false)
        : Field(std::move(field))
        , Caption(std::move(caption))
        , Visible(visible)
        , Check(check)
    {
    }
    QString Field;
    QString Caption;
    bool Visible = true;
    // A Boolean field shown as a check box.
    bool Check = false;
    // The display format of a number ("0.00", ",0.00;(,0.00);-"); empty: as
    // its text.
    QString DisplayFormat;
    int Width = 0;
    // Whether the user may show or hide it through the grid's column chooser.
    bool Customisable = true;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Where set, the text a value shows as (a number format shown by what it
    // makes of a number); empty values still show nothing.
    std::function<QString(const TVariant& value)> Text;
    // What an empty value (null or blank text) shows where its absence has a
    // meaning of its own (a pay run of no frequency is one of every
    // frequency).
    QString NullText;
};
using TLookupColumns = std::vector<TLookupColumn>;

// The columns of a code table's lookup: "Code", "Description" and the
// default mark, hidden.
TLookupColumns LookupCodeColumns(const QString& defaultField = QStringLiteral("IsDefault"), const QString& defaultCaption = QStringLiteral("Default"));

// The rows of a lookup as a read-only table: one column per lookup column.
class TLookupRowsModel : public QAbstractTableModel {
public:
    TLookupRowsModel(TLookupColumns columns, QObject* parent = nullptr);

    void SetRows(const IMemDataSetPtr& rows);
    const IMemDataSetPtr& Rows() const { return FRows; }
    const TLookupColumns& Columns() const { return FColumns; }
    // The text of a field in a row (empty outside the rows).
    QString Text(int row, const QString& field) const;
    // The first row whose field equals the text (without trailing blanks),
    // -1 when none does.
    int Find(const QString& field, const QString& text) const;

    // Multi-selection: the first column carries a check box per row, ticked
    // for the rows whose key field is among the chosen keys.
    void SetCheckable(const QString& keyField);
    bool Checkable() const { return !FCheckKey.isEmpty(); }
    // The chosen keys in row order (keys no row holds are dropped).
    QStringList Checked() const;
    void SetChecked(const QStringList& keys);
    // Ticks or unticks the keys, the others as they are; the rows stay
    // where they are (no reset: a view keeps its selection and place).
    void Tick(const QStringList& keys, bool ticked);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    TVariant Value(int row, const QString& field) const;
    QString Display(int row, const TLookupColumn& column) const;
    TLookupColumns FColumns;
    IMemDataSetPtr FRows;
    QString FCheckKey;
    QSet<QString> FChecked;
};

class TLookupForm : public QWidget {
public:
    TLookupForm(QWidget* owner, QString caption, TLookupColumns columns, QSize clientSize = QSize());

    QString Caption() const { return windowTitle(); }
    const TLookupColumns& Columns() const { return FModel->Columns(); }
    TLookupRowsModel* Model() const { return FModel; }
    TGridView* GridView() const { return FView; }
    // The rows to show and the field whose value a row stands for.
    void Bind(const IMemDataSetPtr& rows, const QString& keyField);
    const QString& KeyField() const { return FKeyField; }
    // The key of the current row; empty when none.
    QString CurrentKey() const;
    // Makes the row of the key current; false when no row holds it.
    bool SetCurrentKey(const QString& key);
    // Hides columns marked hidden and sizes the visible ones to the form.
    void ApplyColumns();

private:
    TLookupRowsModel* FModel;
    // The grid's model over the rows bound (nothing before).
    TDataSetGridModel* FGridModel = nullptr;
    TGridView* FView;
    QString FKeyField;
};
