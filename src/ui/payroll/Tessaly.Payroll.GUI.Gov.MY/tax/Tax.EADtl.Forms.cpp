/*
 * Links three grids so that moving in one refills the next. A change of employee moves the record
 * of the main dataset and fetches the boxes again; a change of box does the same for the pay
 * items. Each refill empties the lower grids first and replaces their models. The form owns the
 * three models and deletes them itself.
 */
#include "Tax.EADtl.Forms.h"

#include <QtCore/QLocale>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Splitter.h"

namespace {
TGridColumn EADtlText(const char* field, const QString& caption, bool visible = true)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = caption;
    c.ReadOnly = true;
    c.Visible = visible;
    c.Customisable = visible;
    return c;
}

// The box or pay item, then its twelve months and total, each summed.
TGridColumns EADtlMonths(TGridColumns columns)
{
    const QString format = TAppOptions::Current()->GetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"));
    const QLocale english(QLocale::English);
    // Twelve months and one more turn for the total: 3 gives field M3 with the caption Mar, 13
    // gives Total, since a month name exists only for 1 to 12. The locale is fixed to English, so
    // the captions do not change with the machine's language.
    for (int m = 1; m <= 13; ++m) {
        TGridColumn c = EADtlText("", m <= 12 ? english.standaloneMonthName(m, QLocale::ShortFormat) : QStringLiteral("Total"));
        c.FieldName = m <= 12 ? QStringLiteral("M%1").arg(m) : QStringLiteral("Total");
        c.DisplayFormat = format;
        c.NullAsZero = true;
        c.Footer = TGridFooterKind::Sum;
        columns.push_back(c);
    }
    return columns;
}

TGridView* EADtlGrid(QWidget* parent, const char* name)
{
    auto* grid = new TGridView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetHeaderAlignment(Qt::AlignCenter);
    grid->SetFooterVisible(true);
    return grid;
}

// Takes the model pointer by reference, so that the form's member never keeps the address of a
// deleted model. The grid lets go of the old model before it is deleted. Null rows leave the grid
// empty and the pointer null, which is how the callers clear a grid.
void EADtlShow(TGridView* grid, TDataSetGridModel*& model, const IMemDataSetPtr& rows, const TGridColumns& columns)
{
    grid->SetModel(nullptr);
    delete model;
    model = nullptr;
    if (!rows)
        return;
    model = new TDataSetGridModel(rows);
    model->SetReadOnly(true);
    model->SetColumns(columns);
    grid->SetModel(model);
}
} // namespace

TDF_Tax_EADtl::TDF_Tax_EADtl(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_Tax_EADtl"));
    setWindowTitle(QStringLiteral("Income Tax EA Detail"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    gv = EADtlGrid(this, "gv");
    gv->SetColumnsFitWidth(true);
    auto* panel = new QSplitter(Qt::Vertical, this);
    panel->setObjectName(QStringLiteral("Panel1"));
    gvDtl1 = EADtlGrid(panel, "gvDtl1");
    gvDtl2 = EADtlGrid(panel, "gvDtl2");
    gvDtl1->SetColumnsFitWidth(true);
    gvDtl2->SetColumnsFitWidth(true);
    panel->addWidget(gvDtl1);
    panel->addWidget(gvDtl2);
    panel->setStretchFactor(0, 3);
    panel->setStretchFactor(1, 2);
    panel->setChildrenCollapsible(false);
    v->addWidget(new TSplitterPresenter(gv, panel, this, 260), 1);
    setMinimumSize(900, 560);
}

// The grids are children and are destroyed later, by the base class, so they are detached before
// their models go.
TDF_Tax_EADtl::~TDF_Tax_EADtl()
{
    gvDtl2->SetModel(nullptr);
    gvDtl1->SetModel(nullptr);
    gv->SetModel(nullptr);
    delete FModelDtl2;
    delete FModelDtl1;
    delete FModel;
}

void TDF_Tax_EADtl::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // Set before any row is shown, because ShowBoxesOf and ShowPayItemsOf fetch their datasets
    // from it.
    FDataProcessor = processor;
    EADtlShow(gvDtl2, FModelDtl2, nullptr, {});
    EADtlShow(gvDtl1, FModelDtl1, nullptr, {});
    TGridColumn name = EADtlText("Name", QStringLiteral("Name"));
    name.Footer = TGridFooterKind::Count;
    EADtlShow(gv, FModel, processor->GetDataItems().Get(QStringLiteral("Main")),
        { EADtlText("Employee", QStringLiteral("Employee"), false), name });
    // A Qt view gets a new selection model with each model it is given, so the connection is made
    // after EADtlShow and again after each refill.
    connect(gv->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { ShowBoxesOf(current.isValid() ? current.row() : -1); });
    // Fills the boxes for the starting row without waiting for a move; an empty list passes -1,
    // which leaves both lower grids empty.
    ShowBoxesOf(FModel->RowCount() > 0 ? gv->CurrentRow() : -1);
}

// Both lower grids are emptied before the row is checked, so a row out of range shows nothing
// rather than the previous employee's amounts.
void TDF_Tax_EADtl::ShowBoxesOf(int row)
{
    EADtlShow(gvDtl2, FModelDtl2, nullptr, {});
    EADtlShow(gvDtl1, FModelDtl1, nullptr, {});
    if (!FModel || row < 0 || row >= FModel->RowCount())
        return;
    // The boxes follow the employee row the main rows stand on.
    FModel->Rows()->SetRecNo(FModel->SourceRow(row));
    // Fetched only after the main record has moved, since the dataset follows it; the other order
    // would show another employee's boxes.
    EADtlShow(gvDtl1, FModelDtl1, FDataProcessor->GetDataItems().Get(QStringLiteral("Detail1")), EADtlMonths({ EADtlText("Col", QStringLiteral(" ")) }));
    connect(gvDtl1->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { ShowPayItemsOf(current.isValid() ? current.row() : -1); });
    ShowPayItemsOf(FModelDtl1->RowCount() > 0 ? gvDtl1->CurrentRow() : -1);
}

void TDF_Tax_EADtl::ShowPayItemsOf(int row)
{
    EADtlShow(gvDtl2, FModelDtl2, nullptr, {});
    if (!FModelDtl1 || row < 0 || row >= FModelDtl1->RowCount())
        return;
    // The grid's row is turned into the dataset's row before the record is set, as for the
    // employees above.
    FModelDtl1->Rows()->SetRecNo(FModelDtl1->SourceRow(row));
    EADtlShow(gvDtl2, FModelDtl2, FDataProcessor->GetDataItems().Get(QStringLiteral("Detail2")),
        EADtlMonths({ EADtlText("PICaption", QStringLiteral("Caption")), EADtlText("PICode", QStringLiteral("Code")) }));
}
