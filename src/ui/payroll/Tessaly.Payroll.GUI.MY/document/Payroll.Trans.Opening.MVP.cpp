/*
 * Lists the employees of one pay year beside a tabbed dock site and opens an employee's opening
 * balances as a page there. The constructor builds the grid over a local table, then the dock
 * site, and fills the table last through Reload. A double click passes the row's code to Open,
 * which activates the employee's page or has the factory make one. The hidden Attr column drives
 * the grey rows and is what AttrOf returns.
 */
#include "Payroll.Trans.Opening.MVP.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Grid.View.h"
#include "PaySheet.MVP.AddOn.h"
#include "Payroll.List.h"
#include "Splitter.h"

TPayrollTrans_Opening_Presenter::TPayrollTrans_Opening_Presenter(QWidget* form, int payYear)
    : TMVPPresenter(TMVPModel::New(), TMVPView::New(form))
    , FPayYear(payYear)
{
    form->resize(800, 600);
    form->setWindowTitle(QStringLiteral("Payroll Opening - %1").arg(payYear));
    auto* layout = new QHBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* list = TFormFactoryCatalog::New(QStringLiteral("Employee.Navigator.Form"), nullptr);
    if (list)
        FGrid = list->findChild<TGridView*>(QStringLiteral("gv"));
    // Without the navigator form, or when it has no grid named "gv", a plain grid of the same name
    // takes its place. Deleting a null list does nothing.
    if (!FGrid) {
        delete list;
        list = new QWidget;
        FGrid = new TGridView(list);
        FGrid->setObjectName(QStringLiteral("gv"));
        (new QVBoxLayout(list))->addWidget(FGrid);
    }
    // This table is made once and stays with the model. Reload empties and refills it, so the
    // columns, the styler and the grid's link to the model survive.
    auto rows = TMemDataSet::New(QStringLiteral("Employees"));
    rows->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 30));
    rows->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 160));
    rows->AddField(NewFieldDef(QStringLiteral("Attr"), TFieldType::Integer));
    FModel = new TDataSetGridModel(rows, form);
    TGridColumn code, name, attr;
    code.FieldName = QStringLiteral("Code");
    code.Width = 90;
    code.Footer = TGridFooterKind::Count;
    name.FieldName = QStringLiteral("Name");
    name.Width = 180;
    name.FitText = true;
    attr.FieldName = QStringLiteral("Attr");
    // The styler needs Attr in the model, but the user neither sees the column nor can add it.
    attr.Visible = false;
    attr.Customisable = false;
    FModel->SetColumns({ code, name, attr });
    FModel->SetReadOnly(true);
    // Employees without opening balances of the year in grey.
    FModel->SetCellStyler([](const TGridModel& m, int row, int, TGridCellStyle& style) {
        // Only the lowest bit counts: Attr 0 or 2 is drawn grey, 1 or 3 in the normal colour.
        if (!(m.Value(row, QStringLiteral("Attr")).AsInteger() & 1))
            style.Foreground = QColor(128, 128, 128);
    });
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(false);
    QObject::connect(FGrid->Table(), &QAbstractItemView::doubleClicked, form, [this](const QModelIndex& index) {
        TDialogs::Guard([&] { Open(FModel->Value(index.row(), QStringLiteral("Code")).AsString()); });
    });
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("DockSite"));
    tabs->setDocumentMode(true);
    layout->addWidget(new TSplitterPresenter(list, tabs, form, 300));
    FDockSite = TDockSitePresenter::New(tabs);
    Reload();
}

void TPayrollTrans_Opening_Presenter::Reload()
{
    TDBParams params;
    params.Set(QStringLiteral("PayYear"), TVariant(FPayYear));
    const IMemDataSetPtr read = TPayrollList::Read(TAppSession::Broker(), QStringLiteral("Payroll.Trans.Opening.Employee.OPF"), params);
    // The cast holds because the constructor makes no other kind of model.
    const auto rows = static_cast<TDataSetGridModel*>(FModel)->Rows();
    rows->EmptyDataSet();
    PayrollListCopy(read, rows);
    FModel->Refresh();
}

int TPayrollTrans_Opening_Presenter::AttrOf(const QString& code) const
{
    for (int row = 0; row < FModel->RowCount(); ++row)
        if (FModel->Value(row, QStringLiteral("Code")).AsString() == code)
            return FModel->Value(row, QStringLiteral("Attr")).AsInteger();
    // A code not in the list gives -1, which has the lowest bit set too, so test for -1 before
    // testing the bit.
    return -1;
}

void TPayrollTrans_Opening_Presenter::Open(const QString& code)
{
    // The code is the page's key, here and in DockPresenter below, which is what keeps an employee
    // to one page.
    if (code.isEmpty() || FDockSite->Activate(code))
        return;
    // When the factory gives no presenter, no page is added.
    if (const IMVPPresenterPtr document = TPayrollTrans_Opening_Factory::New(FPayYear, code))
        FDockSite->DockPresenter(code, document, code);
}

void TPayrollTrans_Opening_Presenter::BeforeDestruction()
{
    // The pages are closed while the dock site and this presenter still exist.
    for (const QString& page : FDockSite->Pages())
        FDockSite->ClosePage(page);
}
