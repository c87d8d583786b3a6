/*
 * Lets a clerk keep a year's tax receipts on a grid and fill the selected months' amounts from the
 * pay runs. The form set asks for the columns through FormSetColumns and passes itself to
 * SetGridFormSet, which keeps a plain pointer to it. From then on a change of selection reaches
 * the button through UpdateCalculate, and a click runs CalculateAmount, which edits the grid's
 * model and leaves saving to the form set.
 */
#include "Tax.Receipt.Forms.h"

#include <QtCore/QLocale>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.h"
#include "DataSnap.Session.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Tax.Reads.h"
#include "Tax.Audit.Forms.h"
#include "UI.Icons.h"

namespace {
TGridColumn ReceiptColumn(const char* field, const char* caption)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    return c;
}
} // namespace

TfmTaxReceipt::TfmTaxReceipt(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmTaxReceipt"));
    setWindowTitle(QStringLiteral("Tax Receipt"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(4, 4, 4, 0);
    edCalcEntitle = new QPushButton(QStringLiteral("Calculate Amount"), this);
    edCalcEntitle->setObjectName(QStringLiteral("edCalcEntitle"));
    edCalcEntitle->setIcon(TUIIcons::ThemeIcon(QStringLiteral("PR.CALCULATOR")));
    // There is no form set yet, so there is nothing to calculate into; UpdateCalculate enables the
    // button later.
    edCalcEntitle->setEnabled(false);
    bar->addWidget(edCalcEntitle);
    bar->addStretch(1);
    v->addLayout(bar);
    gv = new TGridView(this);
    gv->setObjectName(QStringLiteral("gv"));
    gv->SetColumnsFitWidth(true);
    gv->SetMultiSelect(true);
    v->addWidget(gv, 1);
    // CalculateAmount reports trouble by throwing, and Qt does not support exceptions that leave a
    // slot, so the click runs inside TDialogs::Guard.
    connect(edCalcEntitle, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { CalculateAmount(); }); });
}

TGridColumns TfmTaxReceipt::FormSetColumns()
{
    TGridColumn month = ReceiptColumn("PayMonth", "Month");
    month.EditorName = kGridEditor_ImageCombo;
    month.ReadOnly = true;
    // The row holds the month as a number and the choices give it a name, 1 showing as January.
    // The locale is fixed, so the names do not follow the machine's language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int m = 1; m <= 12; ++m)
        month.Choices.push_back({ TVariant(m), english.monthName(m, QLocale::LongFormat), QIcon() });
    TGridColumn status = ReceiptColumn("UpdateStatus", "Update Status");
    // Hidden and not offered to the user, yet the column has to exist: the first band in
    // SetGridFormSet ends at it.
    status.Visible = false;
    status.Customisable = false;
    TGridColumn pcb = TaxAmountColumn(QStringLiteral("PCB_Amount"), QStringLiteral("Amount"));
    TGridColumn cp38 = TaxAmountColumn(QStringLiteral("CP38_Amount"), QStringLiteral("Amount"));
    pcb.ReadOnly = cp38.ReadOnly = false;
    // The order matters to the bands, which are given by their first and last field: each number,
    // date and amount must stay together. The captions repeat, and only the band tells PCB from
    // CP38.
    return { month, status, ReceiptColumn("PCB_DocNo", "Receipt No."), ReceiptColumn("PCB_DocDate", "Receipt Date"), pcb,
        ReceiptColumn("CP38_DocNo", "Receipt No."), ReceiptColumn("CP38_DocDate", "Receipt Date"), cp38 };
}

void TfmTaxReceipt::SetGridFormSet(TGridFormSet& set)
{
    FSet = &set;
    // The twelve months are the document: none is added or removed.
    set.SetOffered(QStringLiteral("Entry.Insert"), false);
    set.SetOffered(QStringLiteral("Entry.Delete"), false);
    gv->SetBands({ { QString(), QStringLiteral("PayMonth"), QStringLiteral("UpdateStatus") },
        { QStringLiteral("PCB"), QStringLiteral("PCB_DocNo"), QStringLiteral("PCB_Amount") },
        { QStringLiteral("CP38"), QStringLiteral("CP38_DocNo"), QStringLiteral("CP38_Amount") } });
    // A Qt table view has no selection model until it is given a model, hence the test.
    if (auto* selection = gv->Table()->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { UpdateCalculate(); });
    UpdateCalculate();
}

void TfmTaxReceipt::UpdateCalculate()
{
    edCalcEntitle->setEnabled(FSet && !gv->SelectedRows().empty());
}

int TfmTaxReceipt::CalculateAmount()
{
    TGridModel* model = gv->Model();
    // The selection is copied before anything is edited, so the loop below works through the rows
    // as they were at the click.
    const std::vector<int> rows = gv->SelectedRows();
    if (!FSet || !model || rows.empty())
        return 0;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("Tax Receipt has no company open"));
    // The year is not a column of the rows but a parameter the document was opened with.
    const IMemDataSetPtr store = FSet->BO()->DataStore()->Rows();
    const TVariant* year = store->Params().Find(QStringLiteral("Year"));
    if (!year || year->IsNull())
        throw EUserError(QStringLiteral("Tax Receipt was opened without its year"));
    // The grid is painted once, when every month has its amounts.
    gv->setUpdatesEnabled(false);
    // The destructor turns painting on again on every way out, including an exception from a read
    // in the middle of the loop.
    struct TRepaint {
        TGridView* Grid;
        ~TRepaint() { Grid->setUpdatesEnabled(true); }
    } repaint { gv };
    // Values are changed in edit mode. A document that is already past Browse is left in its mode,
    // with what was typed.
    if (FSet->Mode() == TFormSetMode::Browse)
        FSet->Execute(QStringLiteral("Entry.Edit"));
    const int monthColumn = model->ColumnOf(QStringLiteral("PayMonth"));
    const int pcbColumn = model->ColumnOf(QStringLiteral("PCB_Amount"));
    const int cp38Column = model->ColumnOf(QStringLiteral("CP38_Amount"));
    int updated = 0;
    for (const int row : rows) {
        // One read per selected month, summed over its runs: tax of 350 and 120 with CP38 of 80
        // gives 470 and 80, which replace whatever the row held.
        const auto [tax, cp38] = ReadTaxPaidInMonth(*broker, year->AsInteger(), model->Value(row, monthColumn).AsInteger());
        // A month counts only when both amounts are taken and the row is posted. The first refusal
        // ends the work on that row, and the loop goes on to the next.
        if (model->SetValue(row, pcbColumn, TVariant(tax)) && model->SetValue(row, cp38Column, TVariant(cp38)) && model->PostEdit())
            ++updated;
    }
    return updated;
}
