#pragma once
// The pages one kind of pay item is shown and edited on: the pay sheet docks
// one per kind over its detail rows, the transaction grids show the same
// page over their client module's rows. A page holds no data and no rule; it
// says which columns show, which lookups edit them, and the few things it
// draws or edits by a row's values. A member is a small class saying what
// its kind has beside the shared columns.
//
// Employees dropped from the employee list append one row each, through the
// drop action named after the page's class and its grid "gv".

#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Grid.Model.h"
#include "Report.FormSet.Screens.h"
#include "Values.h"

class TGridView;

class TPayrollItemPage : public QWidget, public IGridFormSetForm, public IDropTarget_AppendByKeyField {
    Q_OBJECT
public:
    ~TPayrollItemPage() override;

    // The PCB tax categories a bonus or director fee is taxed under: a
    // single man's, then a married man's with his wife at home and with her
    // working, each with no child up to ten.
    static QStringList TaxCategories();

    TGridView* FormSetGrid() override { return gv; }
    TGridColumns FormSetColumns() override;
    void FormSetModel(TGridModel& model) override;
    void AppendByKeyField(const QString& keyField, const QStringList& values) override;

    // The year the page's year-bound lookups list their codes of.
    Q_INVOKABLE int Year() const { return YearValue()->GetValue(); }

protected:
    // Which contribution flags a kind shows, in the shared column order.
    enum class TFlags { All, None, Custom };
    TPayrollItemPage(const char* objectName, const char* caption, QWidget* owner);

    // The columns between the task and the amount.
    virtual TGridColumns KindColumns() = 0;
    // The flags shown (TFlags::Custom: those of CustomFlags).
    virtual TFlags Flags() const { return TFlags::All; }
    virtual QStringList CustomFlags() const { return {}; }
    // The hours-and-minutes column of the kinds worked or taken by time.
    virtual bool HasTime() const { return true; }
    virtual bool AmountShown() const { return true; }
    // The column whose footer counts the rows.
    virtual QString CountField() const { return QStringLiteral("CODE"); }
    // Where a kind has the shared columns of its own (the pages of a sheet's
    // other rows): every column, the shared ones not added.
    virtual bool OwnColumns() const { return false; }
    // A kind's last touches on the whole list (a column before the employee).
    virtual void AdjustColumns(TGridColumns& columns) { (void)columns; }
    // A cell's own editor, by its row's values (none: the column's).
    virtual IGridEditorFactoryPtr RowEditor(const TGridModel& model, int row, const QString& field)
    {
        (void)model, (void)row, (void)field;
        return nullptr;
    }
    // How a row's cells are drawn, by its values.
    virtual void StyleRow(const TGridModel& model, int row, TGridCellStyle& style) { (void)model, (void)row, (void)style; }
    // The table whose user-defined fields show beside the code (none: none).
    virtual QString CodeTable() const { return QString(); }

    static TGridColumn Column(const char* field, const char* caption, bool visible = true);
    // A column edited through the lookup of the key.
    static TGridColumn LookupColumn(const char* field, const char* caption, const char* lookup, bool visible = true);
    // The same, listing the codes of the page's year.
    TGridColumn YearLookupColumn(const char* field, const char* caption, const char* lookup, bool visible = true);
    // A row's contribution flag (hidden, narrow), and every one in order.
    static TGridColumn FlagColumn(const QString& flag);
    static const QStringList& AllFlags();
    static TGridColumn ChoiceColumn(const char* field, const char* caption, const std::vector<TGridChoice>& choices, bool visible = true);
    // The amount as the payroll's values show.
    static void PayrollValueFormat(TGridColumn& column);
    // A count of days or children: its own decimals (a half day, a child at
    // 50%), nothing shown as the sheet shows a nothing, "-".
    static void CountFormat(TGridColumn& column);
    // The year value starts at the calendar year, or (the child page) at 0.
    void SetYearStartsAtZero() { FYearFromZero = true; }
    void SetPageYear(int value) { YearValue()->SetValue(value); }
    const IValueIntegerPtr& YearValue() const;

    TGridView* gv;

private:
    mutable IValueIntegerPtr FYear;
    bool FYearFromZero = false;
};
