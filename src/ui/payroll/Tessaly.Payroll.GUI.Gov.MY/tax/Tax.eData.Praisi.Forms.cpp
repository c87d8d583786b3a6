/*
 * Carries the yearly e-Data Praisi return from the choice of a year to its saved files. The year
 * picks a report setup, whose data form shows the employees; SaveToFile fills a document from the
 * rows shown and opens the write form on it. The write form must be given that document before
 * Save, which picks the writer by the year in the document's header. The three data forms share
 * all their behaviour and differ in layout, columns and object name.
 */
#include "Tax.eData.Praisi.Forms.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.Tax.Return.Columns.h"
#include "Payroll.Trans.Setup.h"
#include "Tax.Audit.Forms.h"
#include "Tax.eData.Praisi.LHDN.h"

TPF_Tax_eData_Praisi::TPF_Tax_eData_Praisi(QWidget* owner)
    : TTaxYearPF(owner, QStringLiteral("Income Tax e-Data Praisi"))
{
    setObjectName(QStringLiteral("PF_Tax_eData_Praisi"));
    // The oldest setup below is that of 2016, so no earlier year can be entered.
    Year()->setMinimum(2016);
}

void TPF_Tax_eData_Praisi::OnGetReportSetup(IReportSetupPtr& setup)
{
    const int year = Year()->value();
    // The setup passed in is replaced whole, without being read. 2018 takes the 2017 setup, and
    // 2022 and later share the last. Six setups lead to three data forms: 2019 and 2020 use the
    // 2017 form, 2022 the 2021 one.
    setup = year <= 2016 ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2016()
        : year <= 2018   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2017()
        : year == 2019   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2019()
        : year == 2020   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2020()
        : year == 2021   ? TSetup_Payroll::NewReport_Tax_eData_Praisi_2021()
                         : TSetup_Payroll::NewReport_Tax_eData_Praisi_2022();
}

TPraisiDataForm::TPraisiDataForm(QWidget* owner, Praisi::TPraisiColumns layout, std::vector<TContribColumn> columns)
    : TContribDF(owner, QStringLiteral("Income Tax e-Data Praisi"), std::move(columns), QStringLiteral("Employee"), true)
    , FLayout(layout)
{
    SetEmployerNumbers({ QStringLiteral("Tax_EmployerNo") });
    // The base constructor has already made the link under its general name. Once renamed, it is
    // found only as lbeDataPraisi.
    if (auto* link = findChild<QLabel*>(QStringLiteral("cxLabel1")))
        link->setObjectName(QStringLiteral("lbeDataPraisi"));
}

void TPraisiDataForm::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    TContribDF::Visit_DataProcessor(processor);
    if (!Model())
        return;
    // The processor's further fields, for the user to show.
    TaxFurtherColumns(*Model());
    // Seventeen captions of the authority's words: each column as wide as
    // its caption, the grid scrolling.
    Grid()->SetColumnsFitWidth(false);
    // Measured last, when the further columns are in the model.
    Grid()->Table()->resizeColumnsToContents();
}

void TPraisiDataForm::DP_To_Praisi(Praisi::TPraisi& doc) const
{
    // The filter and the sorting of the grid decide what is filed: a filter that leaves three
    // employees, sorted by gross from the largest, gives three details in that order.
    Praisi::FillFromDataItems(doc, FLayout, ItemsToSave(), ShownRows());
}

void TPraisiDataForm::SaveToFile()
{
    // A new document is filled for each save, so a later change of filter or order is picked up
    // the next time.
    Praisi::TPraisi doc;
    DP_To_Praisi(doc);
    ShowContribWriteForm<Praisi::TPraisi>(QStringLiteral("Tax.eData.Praisi.WF"), doc);
}

namespace {
// The layout's columns after the employee, as its print states them: the
// deductions as amounts.
std::vector<TContribColumn> PraisiColumns(int layout)
{
    std::vector<TContribColumn> columns { { "Employee", "Employee", false, false } };
    // The kind is reduced to a yes or no: Money makes the column an amount, any other kind does
    // not.
    for (const TTaxReturnColumn& c : TTaxReturnLayouts::Praisi(layout))
        columns.push_back({ c.Caption, c.Field, c.Kind == TTaxReturnColumn::TKind::Money, c.Visible, c.Deduction, c.Pattern, c.CaptionByYear });
    return columns;
}
} // namespace

TDF_Tax_eData_Praisi_2016::TDF_Tax_eData_Praisi_2016(QWidget* owner)
    : TPraisiDataForm(owner, Praisi::TPraisiColumns::Layout2016, PraisiColumns(2016))
{
    setObjectName(QStringLiteral("DF_Tax_eData_Praisi_2016"));
}

TDF_Tax_eData_Praisi_2017::TDF_Tax_eData_Praisi_2017(QWidget* owner)
    : TPraisiDataForm(owner, Praisi::TPraisiColumns::Layout2017, PraisiColumns(2017))
{
    setObjectName(QStringLiteral("DF_Tax_eData_Praisi_2017"));
}

TDF_Tax_eData_Praisi_2021::TDF_Tax_eData_Praisi_2021(QWidget* owner)
    : TPraisiDataForm(owner, Praisi::TPraisiColumns::Layout2021, PraisiColumns(2021))
{
    setObjectName(QStringLiteral("DF_Tax_eData_Praisi_2021"));
}

TWF_Tax_eData_Praisi::TWF_Tax_eData_Praisi(QWidget* owner)
    : TContribWriteForm(owner, QStringLiteral("e-Data Praisi"))
{
    setObjectName(QStringLiteral("WF_Tax_eData_Praisi"));
    auto* v = new QVBoxLayout(this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    v->addWidget(FolderRow(save));
    // The button drops the lines that Save returns; a caller that runs Save directly can read
    // them.
    OnClick(save, [this] { Save(); });
    resize(640, 110);
}

void TWF_Tax_eData_Praisi::SetElement(const IInterfacePtr& element)
{
    // SetPraisi keeps only the address of the document, so the element has to outlive the last
    // Save.
    VisitElement<Praisi::TPraisi>(element, [this](Praisi::TPraisi& doc) { SetPraisi(doc); });
}

QStringList TWF_Tax_eData_Praisi::Save()
{
    if (!FFormat)
        throw EUserError(QStringLiteral("e-Data Praisi was given no return"));
    const Praisi::TPraisi& doc = *FFormat;
    // Saving leaves the form open: the clerk may save again elsewhere.
    return RunFiles(LoadResString(rc_CreateTextFile), [&](TFileRun& run) {
        // Execute returns the files with their contents before SaveSet is called, so a return it
        // refuses, such as one with a blank employer's number, leaves the folder untouched.
        // SaveSet then receives both files in one call.
        const std::unique_ptr<Praisi::TExport_Praisi> writer = Praisi::TExport_Praisi_Factory::New(doc.Header().Year);
        writer->SetPraisi(doc);
        run.SaveSet(writer->Execute());
    });
}
