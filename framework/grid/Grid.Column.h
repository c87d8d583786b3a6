#pragma once
// What a grid shows in a column: the field it reads, its caption and width,
// whether the user may hide it, the format its numbers are shown in, the
// editor it is edited with and the figure its footer shows.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <functional>
#include <memory>
#include <vector>

#include "DB.Intf.h"
#include "Variant.h"

// Cells carry their value as a TVariant (Qt's variant never sees a double
// made of an amount).
Q_DECLARE_METATYPE(TVariant)

class IGridEditorFactory;
using IGridEditorFactoryPtr = std::shared_ptr<IGridEditorFactory>;

// The figure under a column.
enum class TGridFooterKind {
    None,
    Count, // rows shown: "Count = 3"
    Sum,   // exact sum of the column's amounts, in the column's format
    Average, // the sum over the rows that hold a value, per row, at the field's scale
    Min,
    Max,
};

// One choice of an image combo or one bit of a check combo: the stored value
// (for a check combo the bit's mask), its text and its image (none: null).
struct TGridChoice {
    TVariant Value;
    QString Text;
    QIcon Image;
};

// The widest a column that fits its text becomes.
inline constexpr int kGridFitTextMax = 360;

struct TGridColumn {
    // The field the column shows (a dataset field or a business object's
    // field, matched without regard to case).
    QString FieldName;
    // The header text; empty shows the field name.
    QString Caption;
    // Pixels; 0 leaves it to the grid.
    int Width = 0;
    // The column widens to its longest text (up to kGridFitTextMax pixels):
    // a name shown whole, never cut to "Aminah bi...".
    bool FitText = false;
    bool Visible = true;
    // A column that is not customisable keeps its visibility: the column
    // chooser shows it but the user can neither hide nor show it.
    bool Customisable = true;
    bool ReadOnly = false;
    // An empty number shows as zero in the column's format (as an amount
    // column that shows "0.00" for no value).
    bool NullAsZero = false;
    // Text is asked for an empty value too (a code whose absence has a name
    // of its own, "Unassigned").
    bool TextOfNull = false;
    // How numbers are shown (a FormatFloat pattern such as ",0.00"); empty
    // takes the field's named format (TFormatFactory), else the field's
    // own decimals.
    QString DisplayFormat {};
    // Where set, the text a value (and the column's footer) shows as, in place of the number format: a value kept
    // in one unit and read in another, as minutes shown as hours and minutes; over a number field it lines up as a
    // number. The words a number stands for (a reason, a day's type) are Choices, which line up as text.
    std::function<QString(const TVariant& value)> Text {};
    // What an empty cell shows where that is not nothing (a limit left
    // empty reads "Unlimited").
    QString NullText {};
    // The editor of the column's cells: a factory given here, else the one
    // registered under EditorName (TGridEditors), else the plain editor of
    // the field's type.
    IGridEditorFactoryPtr Editor {};
    QString EditorName {};
    // The choices of an image combo or check combo editor; a cell shows
    // the text of its value's choice (a value no choice names as it is).
    std::vector<TGridChoice> Choices {};
    // The choices are bits of a whole number (a check combo): a cell shows
    // the texts of the bits set, in the choices' order, separated by ", ".
    bool ChoiceBits = false;
    // A check box over a flag kept as text: the texts a text field holds
    // ticked and unticked ("T" and "F"); a number field still reads 1 and 0.
    QString CheckedText {};
    QString UncheckedText {};
    // A text shown through an edit mask as the system writes one
    // ("000000\-00\-0000;0; ", TEditMask): twelve stored digits show as
    // 6-2-4.
    QString EditMask {};
    // Where set, whether the cells of a row (in the grid's order) may be
    // edited: a column editable only on some rows.
    std::function<bool(int row)> RowEditable {};
    TGridFooterKind Footer = TGridFooterKind::None;
    // The footer sums the numbers the cells show, not the values stored: a
    // figure the row's rules work out for the screen (the children a child
    // row counts for, before the record is saved).
    bool SumShown = false;
    // A column of another table's row: Lookup answers, from the value of
    // this row's KeyField, the value of the field FieldName names there
    // (null when no row has the key); LookupDef is that field. Such a column
    // is read only, and sorts and sums by what it shows.
    QString KeyField {};
    std::function<TVariant(const TVariant& key)> Lookup {};
    TFieldDef LookupDef {};
    // A column worked out of its row and those before it (a loan's running
    // balance): RowValue answers the value at a source row. Like a lookup
    // column it names in KeyField a field of the rows, is read only, has
    // its LookupDef, and sorts and sums by what it shows.
    std::function<TVariant(int sourceRow)> RowValue {};

    bool IsLookup() const { return bool(Lookup) || bool(RowValue); }
    QString Title() const { return Caption.isEmpty() ? FieldName : Caption; }
};
using TGridColumns = std::vector<TGridColumn>;
