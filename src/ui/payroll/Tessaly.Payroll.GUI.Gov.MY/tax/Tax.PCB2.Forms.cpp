/*
 * Turns a chosen year into a yearly tax statement on a grid. The year box is read twice:
 * OnGetReportSetup derives the processor's ID from it and GetDataParams sends it on with the
 * selections and the printing date. After the run, Visit_DataProcessor lays a band per month over
 * the columns that PCB2Columns listed when the data form was built. The column list and the bands
 * spell the same field names separately, so a renamed field has to change in both.
 */
#include "Tax.PCB2.Forms.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

#include "App.Clock.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Tax.Audit.Forms.h"
#include "Write.Form.h"
#include "Date.Edit.h"

TPF_Tax_PCB2::TPF_Tax_PCB2(QWidget* owner)
    : TContribSelectionPF(owner, QStringLiteral("Income Tax PCB 2(II)"), QStringLiteral("Year:"), QStringLiteral("Month:"), QStringLiteral("PF_Tax_PCB2"))
{
    // A yearly statement: the printing date takes the month's row.
    QWidget* monthLabel = FLayout->itemAtPosition(1, 0) ? FLayout->itemAtPosition(1, 0)->widget() : nullptr;
    // Taking a widget out of a layout does not hide it or detach it from the form, so it is hidden
    // as well. It stays alive, and Month() still answers a valid widget.
    FLayout->removeWidget(Month());
    Month()->hide();
    if (monthLabel) {
        FLayout->removeWidget(monthLabel);
        monthLabel->hide();
    }
    edPrintingDate = new TDateEdit(this);
    edPrintingDate->setObjectName(QStringLiteral("edPrintingDate"));
    edPrintingDate->setCalendarPopup(true);
    edPrintingDate->setDisplayFormat(TDisplayFormat::Date());
    edPrintingDate->setMinimumWidth(110);
    // The day it is printed, as every other form of the year end dates
    // itself (the EA's date, the listings' "Printed on"), whatever day the
    // clerk works on.
    edPrintingDate->setDate(TAppClock::Today().ToDate());
    auto* label = new QLabel(QStringLiteral("Printing Date:"), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLayout->addWidget(label, 1, 0);
    FLayout->addWidget(edPrintingDate, 1, 1, Qt::AlignLeft);
}

std::vector<std::pair<QString, IValuePtr>> TPF_Tax_PCB2::GetDataParams()
{
    // The base class's selections come first, and the two values of this form are appended after
    // them.
    std::vector<std::pair<QString, IValuePtr>> params = SelectionParams();
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    const QDate d = edPrintingDate->date();
    params.emplace_back(QStringLiteral("PrintingDate"), TValueDate::New(TDateTime::EncodeDate(d.year(), d.month(), d.day())));
    return params;
}

QString TPF_Tax_PCB2::ProcessorOfYear(int year)
{
    // The years are tested upwards, so the second test needs only its upper end: 2008 stops at the
    // first, 2009 and 2015 both take the 2009 processor, and 2016 falls through to the last.
    return year < 2009 ? QStringLiteral("Tax.PCB2.2008.DP") : year <= 2015 ? QStringLiteral("Tax.PCB2.2009.DP") : QStringLiteral("Tax.PCB2.2016.DP");
}

void TPF_Tax_PCB2::OnGetReportSetup(IReportSetupPtr& setup)
{
    // Only the processor is replaced; the setup keeps its other IDs. A null setup stays null.
    if (setup)
        setup->SetDataProcessorID(ProcessorOfYear(Year()->value()));
}

namespace {
const char* const kPCB2Months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

std::vector<TContribColumn> PCB2Columns()
{
    // The texts stay alive with the table: TContribColumn keeps pointers.
    static const std::vector<QByteArray> fields = [] {
        std::vector<QByteArray> f;
        for (int m = 1; m <= 12; ++m) {
            // Each month adds its PCB field and then its CP38 field, and the loop that makes the
            // columns tells them apart by that alternation: index 4 is m3_PCB and index 5 is
            // m3_CP38.
            f.push_back(QByteArray("m") + QByteArray::number(m) + "_PCB");
            f.push_back(QByteArray("m") + QByteArray::number(m) + "_CP38");
        }
        return f;
    }();
    std::vector<TContribColumn> columns { { "Employee", "Employee", false, false } };
    for (size_t i = 0; i < fields.size(); ++i)
        columns.push_back({ i % 2 == 0 ? "PCB" : "CP38", fields[i].constData(), true });
    columns.push_back({ "PCB", "TotalPCB", true });
    columns.push_back({ "CP38", "TotalCP38", true });
    return columns;
}
} // namespace

TDF_Tax_PCB2::TDF_Tax_PCB2(QWidget* owner)
    : TContribDF(owner, QStringLiteral("Income Tax PCB 2(II)"), PCB2Columns(), QStringLiteral("Employee"), false)
{
    setObjectName(QStringLiteral("DF_Tax_PCB2"));
    Grid()->setObjectName(QStringLiteral("gvRestricted"));
    // Twenty-six amounts do not share a screen's width: the grid scrolls.
    Grid()->SetColumnsFitWidth(false);
}

void TDF_Tax_PCB2::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The base class takes the processor first, since the model asked for next may be missing
    // until then.
    TContribDF::Visit_DataProcessor(processor);
    if (!Model())
        return;
    TaxFurtherColumns(*Model());
    // Widths are measured after the further columns are in, so that those are measured too.
    Grid()->Table()->resizeColumnsToContents();
    std::vector<TGridBand> bands;
    // The name column is not in PCB2Columns, so its band is added only when the model has it. With
    // it there are fourteen bands: the name, twelve months and the total.
    if (Model()->ColumnOf(QStringLiteral("Employee.Name")) >= 0)
        bands.push_back({ QString(), QStringLiteral("Employee.Name"), QStringLiteral("Employee.Name") });
    for (int m = 1; m <= 12; ++m)
        bands.push_back({ QLatin1String(kPCB2Months[m - 1]), QStringLiteral("m%1_PCB").arg(m), QStringLiteral("m%1_CP38").arg(m) });
    bands.push_back({ QStringLiteral("Total"), QStringLiteral("TotalPCB"), QStringLiteral("TotalCP38") });
    Grid()->SetBands(bands);
}
