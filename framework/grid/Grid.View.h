#pragma once
// A data-aware grid: a table over a TGridModel with a footer row under it,
// a column chooser, the editors its columns name (TGridEditors), a cell's
// own editor where a column holds different kinds by row, and single or
// multiple selection of rows.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <vector>

#include "Grid.Editors.h"
#include "Grid.Model.h"

class QTableView;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class TGridFooterBar;
class TGridBandBar;

// A caption over a run of columns, from the column of one field to the
// column of another (in the grid's order), on a line of the bands above
// the column headers: line 0 is the top one; a band may reach down over
// more lines where nothing stands under it. A band whose columns are all
// hidden is not drawn, one partly hidden spans the columns shown.
struct TGridBand {
    QString Caption;
    QString FirstField;
    QString LastField;
    int Line = 0;
    int Lines = 1;
};

class TGridView : public QWidget {
    Q_OBJECT
public:
    explicit TGridView(QWidget* parent = nullptr);
    ~TGridView() override;

    // The model is not owned (a screen keeps it beside its presenter); a
    // model deleted while set reads as none.
    void SetModel(TGridModel* model);
    TGridModel* Model() const { return FModel; }
    QTableView* Table() const { return FTable; }

    // Whether a cell's editor is open.
    bool Editing() const;
    // Writes the open editor's value into its cell and closes the editor;
    // nothing when none is open. A screen's action calls it first, so that a
    // value chosen and not yet left is taken and no editor outlives the rows
    // the action rebuilds.
    void PostEditor();

    // Columns share the grid's width instead of scrolling sideways (a
    // column given a width keeps it).
    void SetColumnsFitWidth(bool on);
    void SetHeaderAlignment(Qt::Alignment alignment);

    // The footer row: one figure per column that asks for one; shown while
    // a column asks for one, unless hidden here.
    void SetFooterVisible(bool visible);
    bool FooterVisible() const;
    // The text the footer shows under a column (empty for none).
    QString FooterText(int column) const;
    // Widens each column too narrow for its footer's figure (a sum is
    // wider than the amounts it adds up, a count of many rows than the
    // column it stands under), and each column that fits its text (FitText)
    // too narrow for its widest cell. Done by the grid itself soon after its
    // figures or columns change.
    void FitColumnsToFooters();

    // The bands above the column headers (none: no band lines).
    void SetBands(std::vector<TGridBand> bands);
    const std::vector<TGridBand>& Bands() const;
    // Where a band is drawn, in the grid's coordinates (empty: not drawn).
    QRect BandRect(int band) const;

    // The column chooser: a list of the columns to tick. A column that is
    // not customisable is listed but cannot be ticked or unticked. The
    // header's menu (a right click on a column's caption) opens and closes
    // it, as does Escape in it.
    void ShowColumnChooser();
    void HideColumnChooser();
    // The chooser's list, filled with the columns as they stand.
    QListWidget* ColumnChooser() const;
    // What the chooser does for the user: shows or hides a column; false,
    // nothing changed, for a column that is not customisable.
    bool ChooseColumn(int column, bool visible);
    // The header's menu: "Column Chooser", ticked while the chooser is open.
    void FillHeaderMenu(QMenu& menu);

    // A cell's own editor, asked before the column's.
    void SetRowEditor(TGridRowEditor editor);

    // Rows the user may select: one, or several (ctrl and shift).
    void SetMultiSelect(bool on);
    bool MultiSelect() const;
    // The selected rows, in the model's order, ascending.
    std::vector<int> SelectedRows() const;
    // The same as rows of the source.
    std::vector<int> SelectedSourceRows() const;
    void SelectRows(const std::vector<int>& rows);

    // The current row in the model's order (-1: none).
    int CurrentRow() const;
    void SetCurrentRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ColumnsReset();
    void ApplyVisibility();
    void FitColumnsToFootersSoon();
    void FillChooser() const;
    void ChooserItemChanged(QListWidgetItem* item);
    void CurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    QPointer<TGridModel> FModel;
    class TTable;
    QTableView* FTable = nullptr;
    TGridFooterBar* FFooter = nullptr;
    TGridBandBar* FBands = nullptr;
    mutable QListWidget* FChooser = nullptr; // made when first looked at
    class TCellDelegate;
    TCellDelegate* FDelegate = nullptr;
    mutable bool FFillingChooser = false;
    mutable bool FChooserStale = true;
    bool FFitWidth = false;
    bool FHoldingRow = false;
    bool FFooterWanted = true;
    bool FFitPending = false;
};
